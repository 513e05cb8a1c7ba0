#!/usr/bin/env bash
# Grades a generated class of house drawings with sxgrade on all cores and checks every verdict:
# right, backwards and in pieces pass; shifted, a wall missing, an endless loop, a memory bomb,
# a compile error and a program writing outside its folder fail, and nothing lands outside.
# Prints the wall time, the processor time and how many cores that kept busy.
set -u
bin=${1:?usage: grade_class.sh PATH/TO/bin [COUNT]}
count=${2:-1000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/class" "$tmp/tmp"

model='Function Wall(n)
  Repeat n
    Forward 200
    Left 90
Up
Goto -100, -100, 0
Down
Wall(4)
Up
Goto -100, 100, 0
Down
Goto 0, 180
Goto 100, 100
Up
Goto -20, -100, 90
Down
Fill 1, 0, 0
  Forward 60
  Right 90
  Forward 40
  Right 90
  Forward 60
Up
Goto -60, -160, 0
Print "Home"'
backwards='Up
Goto -60, -160, 0
Print "Home"
Goto -20, -100, 90
Down
Fill 1, 0, 0
  Forward 60
  Right 90
  Forward 40
  Right 90
  Forward 60
Up
Goto 100, 100, 0
Down
Goto 0, 180
Goto -100, 100
Goto 100, 100
Goto 100, -100
Goto -100, -100
Goto -100, 100'
printf '%s\n' "$model" >"$tmp/model.SX"
"$bin/sxgrade" target "$tmp/model.SX" -o "$tmp/house.target" || exit 1

# kind, verdict, program
variant() {
    case $1 in
    right) printf '%s\n' "$model" ;;
    backwards) printf '%s\n' "$backwards" ;;
    pieces) printf '%s\n' "$model" | sed 's/^Wall(4)$/Repeat 4\n  Forward 100\n  Forward 100\n  Left 90/' ;;
    shifted) printf '%s\n' "$model" | sed 's/^Goto -100, -100, 0$/Goto -90, -100, 0/' ;;
    nowall) printf '%s\n' "$model" | sed 's/^Wall(4)$/Wall(3)/' ;;
    loop) printf '%s\n' "$model" | sed 's/^Wall(4)$/Wall(4)\nRepeat\n  x = 1/' ;;
    bomb) printf '%s\n' "$model" | sed 's/^Wall(4)$/Wall(4)\nL[0] = 0\nRepeat\n  push(L, 1)/' ;;
    broken) printf '%s\n' "$model" | sed 's/^Wall(4)$/Wal 4/' ;;
    escape) printf '%s\n' "$model" | sed 's/^Wall(4)$/Wall(4)\nh = openFile("..\/..\/escaped", ">")\nwriteFile(h, "x")/' ;;
    esac
}
kinds=(right backwards pieces shifted nowall loop bomb broken escape)
for ((i = 0; i < count; ++i)); do
    k=${kinds[i % ${#kinds[@]}]}
    variant "$k" >"$tmp/class/$(printf '%04d' "$i")-$k.SX"
done

start=$(date +%s.%N)
/usr/bin/time -f '%U %S' -o "$tmp/cpu" env TMPDIR="$tmp/tmp" \
    "$bin/sxgrade" class "$tmp/house.target" "$tmp/class" --report "$tmp/report/class.html" --timeout 1 >/dev/null
end=$(date +%s.%N)

wrong=0
while IFS=, read -r program score verdict rest; do
    [[ $program == program ]] && continue
    case $program in
    *-right.SX\" | *-backwards.SX\" | *-pieces.SX\") want=pass ;;
    *) want=fail ;;
    esac
    if [[ $verdict != "$want" ]]; then
        echo "wrong verdict: $program $verdict ($score)"
        wrong=$((wrong + 1))
    fi
done <"$tmp/report/class.csv"
graded=$(($(wc -l <"$tmp/report/class.csv") - 1))
[[ -e $tmp/escaped || -e $tmp/tmp/escaped ]] && { echo "a program wrote outside its folder"; wrong=$((wrong + 1)); }
read -r user sys <"$tmp/cpu"
awk -v n="$graded" -v w="$wrong" -v s="$start" -v e="$end" -v u="$user" -v y="$sys" -v c="$(nproc)" 'BEGIN {
    wall = e - s
    printf "sxgrade class: %d submissions, %d wrong verdicts, %.1f s wall, %.1f s processor, %.1f of %d cores busy\n",
           n, w, wall, u + y, (u + y) / wall, c
}'
[[ $wrong == 0 && $graded == "$count" ]]
