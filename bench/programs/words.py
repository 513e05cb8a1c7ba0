# At the top level, as the other languages' programs: every variable is a global. The keys are
# walked in sorted order, as indices() gives them.
x = 1
C = {}
for r in range(1, 251):
    W = []
    for k in range(1, 10001):
        x = (x * 1101 + 12345) % 1048576
        W.append("w" + str(x % 5000))
    text = " ".join(W)
    L = text.split(" ")
    for k in range(0, len(L)):
        w = L[k]
        if w not in C:
            C[w] = 1
        else:
            C[w] = C[w] + 1
K = sorted(C)
total = 0
best = 0
bestword = ""
for k in range(0, len(K)):
    c = C[K[k]]
    total = total + c
    if c > best:
        best = c
        bestword = K[k]
