# Inside a function, as idiomatic Python would be (locals are faster than globals).
def main():
    A = {}
    for i in range(1, 300001):
        A[i] = i * 2
    total = 0
    for i in range(1, 300001):
        total = total + A[i]


main()
