-- Globals, as in the other languages; Lua has no split: a gmatch loop into a table is its usual
-- form. The keys are walked in sorted order, as indices() gives them.
x = 1
C = {}
for r = 1, 250 do
  W = {}
  for k = 1, 10000 do
    x = (x * 1101 + 12345) % 1048576
    W[#W + 1] = "w" .. (x % 5000)
  end
  text = table.concat(W, " ")
  L = {}
  for piece in text:gmatch("[^ ]+") do
    L[#L + 1] = piece
  end
  for k = 1, #L do
    w = L[k]
    if C[w] == nil then
      C[w] = 1
    else
      C[w] = C[w] + 1
    end
  end
end
K = {}
for key in pairs(C) do
  K[#K + 1] = key
end
table.sort(K)
total = 0
best = 0
bestword = ""
for k = 1, #K do
  c = C[K[k]]
  total = total + c
  if c > best then
    best = c
    bestword = K[k]
  end
end
