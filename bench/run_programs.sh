#!/usr/bin/env bash
# Times each bench/programs/*.SX with sxrun and, when python3 is there, the equivalent
# Python program; prints the best of three wall times and the ratio (below 1: we are faster).
set -u
sxrun=${1:?usage: run_programs.sh PATH/TO/sxrun}
dir=$(cd "$(dirname "$0")/programs" && pwd)
best_of_three() {
    local best=""
    for _ in 1 2 3; do
        local start end ms
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; echo 0; return; }
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}
printf '%-10s %10s %10s %8s\n' program sxrun_ms python_ms ratio
for sx in "$dir"/*.SX; do
    name=$(basename "$sx" .SX)
    ours=$(best_of_three "$sxrun" "$sx")
    theirs="-"; ratio="-"
    if command -v python3 >/dev/null && [ -f "$dir/$name.py" ]; then
        theirs=$(best_of_three python3 "$dir/$name.py")
        if [ "$theirs" -gt 0 ]; then ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }'); fi
    fi
    printf '%-10s %10s %10s %8s\n' "$name" "$ours" "$theirs" "$ratio"
done
