s = 0
for i = 1, 20000000 do
  if i % 3 == 0 then
    s = s + i
  else
    s = s - 1
  end
end
