-- Lua tables are 1-based: the same values at indices 1 to 5 000 000.
L = {}
for i = 0, 4999999 do
  L[#L + 1] = i
end
total = 0
for i = 1, 5000000 do
  total = total + L[i]
end
