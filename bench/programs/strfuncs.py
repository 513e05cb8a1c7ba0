# At the top level, as the other languages' programs: every variable is a global.
n = 0
for i in range(1, 1000001):
    s = "%05d-%s-%.2f" % (i, chr(65 + (i % 26)), i / 8)
    t = s[1:4]
    L = s.split("-")
    n = n + len(t) + len(L[2]) + ord(L[1]) + len(L)
