-- Globals, as in the other languages; Lua reads the string as a number itself. Made by
-- gen_leftsum.sh.
s = "1"
a = 1
for i = 1, 1000000 do
  x = s + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a + a
end
