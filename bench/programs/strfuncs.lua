-- Globals, as in the other languages; Lua has no split: a gmatch loop into a table is its usual
-- form. Lua tables are 1-based: piece k of the other programs is L[k + 1] here.
n = 0
for i = 1, 1000000 do
  s = string.format("%05d-%s-%.2f", i, string.char(65 + (i % 26)), i / 8)
  t = s:sub(2, 4)
  L = {}
  for piece in s:gmatch("[^-]+") do
    L[#L + 1] = piece
  end
  n = n + #t + #L[3] + string.byte(L[2]) + #L
end
