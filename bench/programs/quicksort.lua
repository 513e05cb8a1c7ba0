-- Lua tables are 1-based: element k of the other programs is L[k + 1] here, and the bounds
-- and the checksum shift with it.
function qsort(lo, hi)
  local i, j, p, t = lo, hi
  p = L[(lo + hi) // 2]
  while i <= j do
    while L[i] < p do
      i = i + 1
    end
    while L[j] > p do
      j = j - 1
    end
    if i <= j then
      t = L[i]
      L[i] = L[j]
      L[j] = t
      i = i + 1
      j = j - 1
    end
  end
  if lo < j then
    qsort(lo, j)
  end
  if i < hi then
    qsort(i, hi)
  end
end
n = 800000
L = {}
x = 1
for k = 1, n do
  x = (x * 1101 + 12345) % 1048576
  L[#L + 1] = x
end
qsort(1, n)
check = 0
bad = 0
for k = 1, n - 1 do
  if L[k] > L[k + 1] then
    bad = bad + 1
  end
  check = check + L[k] * ((k - 1) % 10)
end
