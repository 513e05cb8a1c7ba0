# Inside a function, as idiomatic Python would be (locals are faster than globals).
def main():
    L = []
    for i in range(0, 300000):
        L.append(i)
    total = 0
    for i in range(0, 300000):
        total = total + L[i]


main()
