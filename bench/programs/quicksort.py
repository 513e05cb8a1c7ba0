# At the top level, as the other languages' programs: the list and the counters are globals.
def qsort(lo, hi):
    i = lo
    j = hi
    p = L[(lo + hi) // 2]
    while i <= j:
        while L[i] < p:
            i = i + 1
        while L[j] > p:
            j = j - 1
        if i <= j:
            t = L[i]
            L[i] = L[j]
            L[j] = t
            i = i + 1
            j = j - 1
    if lo < j:
        qsort(lo, j)
    if i < hi:
        qsort(i, hi)


n = 800000
L = []
x = 1
for k in range(1, n + 1):
    x = (x * 1101 + 12345) % 1048576
    L.append(x)
qsort(0, n - 1)
check = 0
bad = 0
for k in range(0, n - 1):
    if L[k] > L[k + 1]:
        bad = bad + 1
    check = check + L[k] * (k % 10)
