#!/usr/bin/env bash
# Writes programs/leftsumT.{SX,py,lua} for T = 20, 40 and 80 terms: the left-deep sum
# s + a + a + ... + a with s a string, one statement evaluated in a loop. Every size does
# 40 000 000 terms in all, so the time per evaluation should double from one to the next.
set -eu
dir=$(cd "$(dirname "$0")/programs" && pwd)
for terms in 20 40 80; do
    reps=$((40000000 / terms))
    tail=$(printf ' + a%.0s' $(seq 2 "$terms"))
    cat >"$dir/leftsum$terms.SX" <<SX
// The left-deep sum of $terms terms, s + a + ... + a, with s a string that reads as a number:
// one statement evaluated $reps times. Made by gen_leftsum.sh.
s = "1"
a = 1
Repeat i, 1, $reps
  x = s$tail
SX
    cat >"$dir/leftsum$terms.py" <<PY
# At the top level, as the other languages' programs: every variable is a global. A string is
# no number in Python: float() reads it, once per sum as Scribbix does. Made by gen_leftsum.sh.
s = "1"
a = 1
for i in range(1, $((reps + 1))):
    x = float(s)$tail
PY
    cat >"$dir/leftsum$terms.lua" <<LUA
-- Globals, as in the other languages; Lua reads the string as a number itself. Made by
-- gen_leftsum.sh.
s = "1"
a = 1
for i = 1, $reps do
  x = s$tail
end
LUA
done
