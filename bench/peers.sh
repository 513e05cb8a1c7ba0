# Sourced by the bench scripts: the interpreters ours is compared with, each empty when it is
# not installed. Python is the interpreter itself, never a version manager's shim in front of it.
python=""
if [ -x /usr/bin/python3 ]; then
    python=/usr/bin/python3
elif command -v python3 >/dev/null; then
    python=$(python3 -c 'import sys; print(sys.executable)')
fi
lua=$(command -v lua5.4 || true)
