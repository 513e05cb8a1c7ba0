# At the top level, as the other languages' programs: every variable is a global.
A = {}
for i in range(1, 1000001):
    A["k" + str(i)] = i
total = 0
for i in range(1, 1000001):
    total = total + A["k" + str(i)]
