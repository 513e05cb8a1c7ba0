# At the top level, as the other languages' programs: the caller's variables are globals, the
# function's Locals are its locals.
def f(n):
    i = 0
    s = 0
    while i < n:
        s = s + i
        i = i + 1
    return s


total = 0
for k in range(1, 250001):
    total = total + f(160)
