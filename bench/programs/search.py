# A list argument is a copy in Scribbix, so the call copies it here too.
def place(cols, row):
    if row == N:
        return 1
    total = 0
    for c in range(0, N):
        j = 0
        while j < row:
            if cols[j] == c:
                break
            if abs(cols[j] - c) == row - j:
                break
            j = j + 1
        if j == row:
            cols[row] = c
            total = total + place(cols[:], row + 1)
    return total


N = 11
C = [0] * N
x = 0
for r in range(1, 4):
    x = x + place(C, 0)
