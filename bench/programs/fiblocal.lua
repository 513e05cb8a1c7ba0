function fib(n)
  local t = n - 1
  if n < 2 then
    return n
  end
  return fib(t) + fib(n - 2)
end
x = fib(35)
