A = {}
for i = 1, 1000000 do
  A["k" .. i] = i
end
total = 0
for i = 1, 1000000 do
  total = total + A["k" .. i]
end
