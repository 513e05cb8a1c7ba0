# At the top level, as the other languages' programs: every variable is a global.
s = 0
for i in range(1, 20000001):
    if i % 3 == 0:
        s = s + i
    else:
        s = s - 1
