-- Rows count from 1 here: the same tests on the same numbers. A list argument is a copy in
-- Scribbix, so the call copies it here too.
function place(cols, row)
  if row > N then
    return 1
  end
  local total = 0
  for c = 0, N - 1 do
    local j = 1
    while j < row do
      if cols[j] == c then
        break
      end
      if math.abs(cols[j] - c) == row - j then
        break
      end
      j = j + 1
    end
    if j == row then
      cols[row] = c
      total = total + place({table.unpack(cols, 1, N)}, row + 1)
    end
  end
  return total
end
N = 11
C = {}
for k = 1, N do
  C[k] = 0
end
x = 0
for r = 1, 3 do
  x = x + place(C, 1)
end
