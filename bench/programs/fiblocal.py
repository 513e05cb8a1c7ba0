def fib(n):
    t = n - 1
    if n < 2:
        return n
    return fib(t) + fib(n - 2)


x = fib(35)
