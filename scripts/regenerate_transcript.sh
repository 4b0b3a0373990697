#!/usr/bin/env bash
# Rewrites tests/transcripts/<case>.out from what build/matcalc prints now.
# Use only on purpose, and read `git diff` before committing the result.
#
#   scripts/regenerate_transcript.sh CASE [CASE...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
for name in "$@"; do
  # As the tests run it: with the options of <case>.args, where there is one.
  options=()
  args_file="$root/tests/transcripts/$name.args"
  if [ -f "$args_file" ]; then
    if [ "$(grep -c '' "$args_file")" -gt 1 ]; then
      echo "tests/transcripts/$name.args must be one line of options" >&2
      exit 1
    fi
    read -r -a options <"$args_file" || true
  fi
  "$root/build/matcalc" "${options[@]}" <"$root/tests/transcripts/$name.in" \
    >"$root/tests/transcripts/$name.out"
  echo "wrote tests/transcripts/$name.out"
done
