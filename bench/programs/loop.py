# Inside a function, as idiomatic Python would be (locals are faster than globals).
def main():
    total = 0
    for i in range(1, 3000001):
        x = i * 2 + 1
        if x % 3 == 0:
            total = total + x


main()
