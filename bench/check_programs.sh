#!/usr/bin/env bash
# Checks that each program of bench/programs ends with the same results in sxrun as its twins
# in Python and, when it is installed, Lua 5.4: a timing is only worth comparing when all three
# did the same work. Prints one line per program and exits 1 when any result differs.
set -u
sxrun=${1:?usage: check_programs.sh PATH/TO/sxrun}
dir=$(cd "$(dirname "$0")/programs" && pwd)

. "$(dirname "$0")/peers.sh"

# case, the global variables that hold its result
cases="loop s
fib x
strings n
lists total
assoc total
search x
quicksort bad check
words total best bestword
localloop total
strfuncs n
leftsum20 x
leftsum40 x
leftsum80 x
fiblocal x"

# Each prints the variables' values, one a line, strings without quotes.
sx_values() {
    local out
    out=$("$sxrun" --vars "$dir/$1.SX" 2>&1) || { echo "sxrun failed"; return; }
    shift
    for v in "$@"; do
        awk -v v="$v" 'index($0, v " = ") == 1 {
                s = substr($0, length(v) + 4); gsub(/^"|"$/, "", s); print s; found = 1 }
            END { if (!found) print "(unset)" }' <<<"$out"
    done
}
py_values() {
    local file=$dir/$1.py
    shift
    SX_CHECK_FILE=$file "$python" -c 'import os, sys
exec(open(os.environ["SX_CHECK_FILE"]).read())
for v in sys.argv[1:]:
    print(globals().get(v, "(unset)"))' "$@" 2>&1 || echo "python failed"
}
lua_values() {
    local file=$dir/$1.lua
    shift
    SX_CHECK_FILE=$file SX_CHECK_VARS="$*" "$lua" -e 'dofile(os.getenv("SX_CHECK_FILE"))
for v in os.getenv("SX_CHECK_VARS"):gmatch("%S+") do
  local x = _G[v]
  print(x == nil and "(unset)" or tostring(x))
end' 2>&1 || echo "lua failed"
}

# Two lists of values agree when each pair is the same number (20 and 20.0 are) or the same text.
same() {
    paste -d '\t' <(echo "$1") <(echo "$2") | awk -F '\t' '
        function num(s) { return s ~ /^-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?$/ }
        { if (num($1) && num($2) ? $1 + 0 != $2 + 0 : $1 != $2) bad = 1 }
        END { exit bad }'
}

# The values on one line.
flat() { paste -s -d ' ' <<<"$1"; }

status=0
while read -r name vars; do
    # shellcheck disable=SC2086
    ours=$(sx_values "$name" $vars)
    line="$name: $(flat "$ours")"
    if [ -n "$python" ]; then
        # shellcheck disable=SC2086
        theirs=$(py_values "$name" $vars)
        same "$ours" "$theirs" || { line="$line; CPython differs: $(flat "$theirs")"; status=1; }
    fi
    if [ -n "$lua" ] && [ -f "$dir/$name.lua" ]; then
        # shellcheck disable=SC2086
        theirs=$(lua_values "$name" $vars)
        same "$ours" "$theirs" || { line="$line; Lua differs: $(flat "$theirs")"; status=1; }
    fi
    echo "$line"
done <<<"$cases"
exit $status
