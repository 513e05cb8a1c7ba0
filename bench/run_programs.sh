#!/usr/bin/env bash
# Times each program of bench/programs with sxrun, the real Python interpreter and, when it is
# installed, Lua 5.4. Sizes are such that each Python run takes half a second or more. Runs
# alternate between the interpreters (ours, theirs, ours, ...), each figure is the median of
# SX_BENCH_RUNS runs (3 by default), and every interpreter's start-up (its empty program) is
# subtracted before the time is divided by the units of work. A ratio below 1: we are faster.
# The programs keep their variables global in every language, as the language's own are.
# check_programs.sh checks that they all end with the same results; gen_leftsum.sh writes the
# leftsum family.
set -u
sxrun=${1:?usage: run_programs.sh PATH/TO/sxrun}
dir=$(cd "$(dirname "$0")/programs" && pwd)
runs=${SX_BENCH_RUNS:-3}

. "$(dirname "$0")/peers.sh"

# case, units of work, name of the unit
cases="loop 20000000 iteration
fib 29860703 call
strings 100000 rep
lists 5000000 element
assoc 1000000 key
search 500778 call
quicksort 800000 element
words 2500000 word
localloop 250000 call
strfuncs 1000000 rep
leftsum20 2000000 sum
leftsum40 1000000 sum
leftsum80 500000 sum
fiblocal 29860703 call"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One run: appends its wall milliseconds to $tmp/$1.ms and its peak resident kilobytes to
# $tmp/$1.kb.
time_once() {
    local tag=$1
    shift
    local start end
    start=$(date +%s%N)
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -f %M -o "$tmp/peak" "$@" >/dev/null 2>"$tmp/err" || { echo "failed: $*" >&2; cat "$tmp/err" >&2; }
    else
        "$@" >/dev/null 2>"$tmp/err" || { echo "failed: $*" >&2; cat "$tmp/err" >&2; }
        echo 0 >"$tmp/peak"
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$tmp/$tag.ms"
    tail -n 1 "$tmp/peak" >>"$tmp/$tag.kb"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { if (NR == 0) print ""; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Alternating runs of one program in every language present.
measure() {
    local name=$1
    for _ in $(seq "$runs"); do
        time_once "$name.sx" "$sxrun" "$dir/$name.SX"
        [ -n "$python" ] && time_once "$name.py" "$python" "$dir/$name.py"
        [ -n "$lua" ] && [ -f "$dir/$name.lua" ] && time_once "$name.lua" "$lua" "$dir/$name.lua"
    done
}

# Per-unit time after start-up, in ns or µs, or "-".
per_unit() {
    local tag=$1 units=$2 lang=${1##*.}
    [ -s "$tmp/$tag.ms" ] || { echo "-"; return; }
    awk -v t="$(median "$tmp/$tag.ms")" -v e="$(median "$tmp/empty.$lang.ms")" -v n="$units" 'BEGIN {
        ns = (t - e) * 1000 / n
        if (ns >= 10000) printf "%.1f µs", ns / 1000; else if (ns >= 1000) printf "%.2f µs", ns / 1000; else printf "%.0f ns", ns }'
}
ratio() {
    local ours=$1 theirs=$2
    [ -s "$tmp/$ours.ms" ] && [ -s "$tmp/$theirs.ms" ] || { echo "-"; return; }
    awk -v a="$(median "$tmp/$ours.ms")" -v ea="$(median "$tmp/empty.sx.ms")" \
        -v b="$(median "$tmp/$theirs.ms")" -v eb="$(median "$tmp/empty.${theirs##*.}.ms")" \
        'BEGIN { if (b - eb > 0) printf "%.2f", (a - ea) / (b - eb); else print "-" }'
}
megabytes() { [ -s "$tmp/$1.kb" ] && awk -v k="$(median "$tmp/$1.kb")" 'BEGIN { printf "%.0f MB", k / 1024 }' || echo "-"; }

echo "sxrun:  $sxrun"
[ -n "$python" ] && echo "python: $python ($("$python" -c 'import platform; print(platform.python_implementation(), platform.python_version())'))" \
    || echo "python: not found"
[ -n "$lua" ] && echo "lua:    $lua ($("$lua" -v 2>&1 | head -n 1))" || echo "lua:    lua5.4 not installed"
echo "load:  $(uptime | sed 's/.*load average/load average/')"
echo "medians of $runs alternating runs, net of start-up, per unit of work"

measure empty
printf '\n%-20s %12s %12s %7s %12s %7s\n' "case (unit)" Scribbix CPython ratio "Lua 5.4" ratio
printf '%-20s %12s %12s %7s %12s %7s\n' "start-up (run)" \
    "$(awk -v t="$(median "$tmp/empty.sx.ms")" 'BEGIN { printf "%.1f ms", t / 1000 }')" \
    "$([ -s "$tmp/empty.py.ms" ] && awk -v t="$(median "$tmp/empty.py.ms")" 'BEGIN { printf "%.1f ms", t / 1000 }' || echo -)" "" \
    "$([ -s "$tmp/empty.lua.ms" ] && awk -v t="$(median "$tmp/empty.lua.ms")" 'BEGIN { printf "%.1f ms", t / 1000 }' || echo -)" ""
while read -r name units unit; do
    measure "$name"
    printf '%-20s %12s %12s %7s %12s %7s\n' "$name ($unit)" "$(per_unit "$name.sx" "$units")" \
        "$(per_unit "$name.py" "$units")" "$(ratio "$name.sx" "$name.py")" \
        "$(per_unit "$name.lua" "$units")" "$(ratio "$name.sx" "$name.lua")"
done <<<"$cases"
printf '%-20s %12s %12s %7s %12s\n' "lists peak memory" "$(megabytes lists.sx)" "$(megabytes lists.py)" "" "$(megabytes lists.lua)"
printf '%-20s %12s %12s %7s %12s\n' "assoc peak memory" "$(megabytes assoc.sx)" "$(megabytes assoc.py)" "" "$(megabytes assoc.lua)"
echo "load:  $(uptime | sed 's/.*load average/load average/')"
