# At the top level, as the other languages' programs: every variable is a global.
L = []
for i in range(0, 5000000):
    L.append(i)
total = 0
for i in range(0, 5000000):
    total = total + L[i]
