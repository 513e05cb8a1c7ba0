-- The caller's variables are globals, as in the other languages; the function's Locals are locals.
function f(n)
  local i, s = 0, 0
  while i < n do
    s = s + i
    i = i + 1
  end
  return s
end
total = 0
for k = 1, 250000 do
  total = total + f(160)
end
