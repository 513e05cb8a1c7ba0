# Inside a function, as idiomatic Python would be (locals are faster than globals).
def main():
    s = ""
    for i in range(1, 1000001):
        s = s + "ab"
    n = 0
    for i in range(1, 200001):
        t = "item " + str(i) + ";"


main()
