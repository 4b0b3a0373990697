#!/usr/bin/env bash
# Runs the program with arguments of its own and checks its exit status and
# both of its output streams exactly.
#
#   run_command_line.sh STATUS STDOUT STDERR PROGRAM [ARGS...]
#
# STDOUT and STDERR are the expected texts, with printf's backslash escapes
# (\n), or @FILE for the contents of FILE. PROGRAM may be an emulator followed
# by the program (wine64 matcalc.exe); the CRLF line ends of a Windows
# executable are turned into LF, and nothing else is forgiven.
set -u
expected_status=$1
expected_out=$2
expected_err=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect() {
  case "$1" in
    @*) cat "${1#@}" ;;
    *) printf '%b' "$1" ;;
  esac
}
expect "$expected_out" >"$work/expected_out"
expect "$expected_err" >"$work/expected_err"

"$@" </dev/null >"$work/out.raw" 2>"$work/err.raw"
status=$?
sed 's/\r$//' "$work/out.raw" >"$work/out"
sed 's/\r$//' "$work/err.raw" >"$work/err"

failed=0
if [ "$status" -ne "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
for stream in out err; do
  if ! cmp -s "$work/expected_$stream" "$work/$stream"; then
    echo "standard $stream differs:"
    diff -u --label expected --label actual "$work/expected_$stream" "$work/$stream" | cat -A | head -60
    failed=1
  fi
done
exit $failed
