# At the top level, as the other languages' programs: every variable is a global. A string is
# no number in Python: float() reads it, once per sum as Scribbix does. Made by gen_leftsum.sh.
s = "1"
a = 1
for i in range(1, 1000001):
    x = float(s) + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a
