-- Globals, as in the other languages; Lua has no split: a gmatch loop into a table is its usual
-- form, and it makes no empty pieces, as the language's split does not.
n = 0
for r = 1, 100000 do
  s = ""
  for i = 1, 100 do
    s = s .. i .. " "
  end
  L = {}
  for piece in s:gmatch("[^ ]+") do
    L[#L + 1] = piece
  end
  t = table.concat(L, ",")
  n = n + #t + #L
end
