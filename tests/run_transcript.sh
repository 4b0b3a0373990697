#!/usr/bin/env bash
# Types <case>.in into the program and compares its standard output with
# <case>.out byte for byte, showing a diff on mismatch.
#
#   run_transcript.sh [--as-argument] CASE.in CASE.out PROGRAM [ARGS...]
#
# With --as-argument the program gets CASE.in as its argument, and nothing on
# standard input, instead of reading CASE.in on standard input.
# PROGRAM may be an emulator followed by the program (wine64 matcalc.exe).
# For a Windows executable the CRLF line ends are turned into LF, and the
# text that the command processor's "pause" prints after the sign-off line is
# dropped; nothing else is forgiven.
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

case "${!#}" in
  *.exe)
    # Everything after the last "R.Ko." line must be the pause prompt.
    sed 's/\r$//' "$actual.raw" | awk '
      { lines[NR] = $0 }
      $0 == "R.Ko." { last = NR }
      END {
        for (i = 1; i <= last; i++) print lines[i]
        for (i = last + 1; i <= NR; i++)
          if (lines[i] !~ /^(Press any key to continue[ .]*)?$/) print lines[i]
      }' >"$actual"
    ;;
  *)
    cp "$actual.raw" "$actual"
    ;;
esac

if ! cmp -s "$expected" "$actual"; then
  echo "output differs from $expected:"
  diff -u --label expected --label actual "$expected" "$actual" | cat -A | head -200
  exit 1
fi
