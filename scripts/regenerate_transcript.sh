#!/usr/bin/env bash
# Rewrites tests/transcripts/<case>.out from what build/matcalc prints now.
# Use only on purpose, and read `git diff` before committing the result.
#
#   scripts/regenerate_transcript.sh CASE [CASE...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
for name in "$@"; do
  # As the tests run them: all_steps_* with --all-steps, notation_* with
  # --notation, notation_all_steps_* with both, leading_one_* and integer_*
  # by their route.
  options=()
  case $name in notation_*) options+=(--notation) ;; esac
  case $name in all_steps_* | notation_all_steps_*) options+=(--all-steps) ;; esac
  case $name in leading_one_*) options+=(--elimination=leading-one) ;; esac
  case $name in integer_*) options+=(--elimination=integer) ;; esac
  "$root/build/matcalc" "${options[@]}" <"$root/tests/transcripts/$name.in" \
    >"$root/tests/transcripts/$name.out"
  echo "wrote tests/transcripts/$name.out"
done
