#!/usr/bin/env bash
# Types <case>.in into the program and compares its standard output with
# <case>.out byte for byte, showing a diff on mismatch.
#
#   run_transcript.sh [--as-argument] CASE.in CASE.out PROGRAM [ARGS...]
#
# With --as-argument the program gets CASE.in as its argument, and nothing on
# standard input, instead of reading CASE.in on standard input.
# PROGRAM may be an emulator followed by the program (wine64 matcalc.exe).
# The CRLF line ends of a Windows executable are turned into LF.
set -u
as_argument=false
if [ "$1" = "--as-argument" ]; then
  as_argument=true
  shift
fi
input=$1
expected=$2
shift 2

actual=$(mktemp)
trap 'rm -f "$actual" "$actual.raw"' EXIT

if $as_argument; then
  "$@" "$input" </dev/null >"$actual.raw"
else
  "$@" <"$input" >"$actual.raw"
fi
status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status, expected 0"
  exit 1
fi

# A Windows executable writes CRLF line ends; nothing else is forgiven. In
# particular nothing may follow the sign-off: with standard output in a file
# the program must not wait for a key.
sed 's/\r$//' "$actual.raw" >"$actual"

if ! cmp -s "$expected" "$actual"; then
  echo "output differs from $expected:"
  diff -u --label expected --label actual "$expected" "$actual" | cat -A | head -200
  exit 1
fi
