# At the top level, as the other languages' programs: every variable is a global. split() without
# a separator drops empty pieces, as the language's split does.
n = 0
for r in range(1, 100001):
    s = ""
    for i in range(1, 101):
        s = s + str(i) + " "
    L = s.split()
    t = ",".join(L)
    n = n + len(t) + len(L)
