#!/usr/bin/env bash
# Times two runs that write much console text, each with its output
# to /dev/null, to a pipe and to a file, and prints the medians and their
# ratios to /dev/null: the 80x80 determinant of 30-digit entries (some 15 GB
# of text) and the 40x40 Gauss-Jordan elimination of entries -99..99 (some
# 77 MB). Beside them, as the floor that no writer can go below, dd writing
# as many bytes in 64 KiB blocks to the same place. Where strace is
# installed it also counts the write calls of each run into a pipe.
#
#   bench/output_speed.sh PROGRAM [RUNS]
#
# RUNS (default 5) is the number of timed runs of the determinant, five
# times as many of the elimination; hyperfine is used where it is installed,
# otherwise the runs are timed here.
set -eu
program=$(realpath "$1")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The inputs, the same on every machine: awk's generator with a fixed seed.
awk 'BEGIN {
  srand(1)
  print "determinans"
  for (i = 0; i < 80; i++) {
    line = ""
    for (j = 0; j < 80; j++) {
      entry = (rand() < 0.5 ? "-" : "") (1 + int(rand() * 9))
      for (k = 1; k < 30; k++) entry = entry int(rand() * 10)
      line = line (j ? " " : "") entry
    }
    print line
  }
  print "end"
}' >"$work/determinant.in"
awk 'BEGIN {
  srand(2)
  print "Gauss-Jordan"
  for (i = 0; i < 40; i++) {
    line = ""
    for (j = 0; j < 40; j++) line = line (j ? " " : "") (int(rand() * 199) - 99)
    print line
  }
  print "end"
}' >"$work/gauss_jordan.in"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The median wall time in seconds of $3 runs of the program on input $1
# (or, with $1 "--floor=N", of dd writing N bytes) with its output going to
# $2: null (/dev/null), pipe (through cat to /dev/null) or file (a file
# truncated first).
time_run() {
  local input=$1 where=$2 count=$3 command
  command="$program $input"
  case "$input" in
    --floor=*) command="dd if=/dev/zero bs=64k count=$(((${input#--floor=} + 65535) / 65536)) status=none" ;;
  esac
  case "$where" in
    null) command="$command >/dev/null" ;;
    pipe) command="$command | cat >/dev/null" ;;
    file) command="$command >$work/out.txt" ;;
  esac
  if command -v hyperfine >/dev/null; then
    hyperfine --style none --runs "$count" --export-json "$work/times.json" "$command" >/dev/null 2>&1
    grep -o '"median": *[0-9.e+-]*' "$work/times.json" | head -n 1 | sed 's/.*: *//'
  else
    for _ in $(seq "$count"); do
      local start end
      start=$(date +%s.%N)
      sh -c "$command"
      end=$(date +%s.%N)
      echo "$end - $start" | bc
    done | median
  fi
}

printf '%-14s %8s %8s %8s %9s %9s %8s %8s %8s %12s\n' run null/s pipe/s file/s pipe/null \
  file/null dd-null dd-pipe dd-file writes/pipe
for name in determinant gauss_jordan; do
  input="$work/$name.in"
  # The elimination takes milliseconds: more runs steady its median.
  count=$runs
  [ "$name" = gauss_jordan ] && count=$((runs * 5))
  null=$(time_run "$input" null "$count")
  pipe=$(time_run "$input" pipe "$count")
  file=$(time_run "$input" file "$count")
  bytes=$("$program" "$input" | wc -c)
  floor_null=$(time_run "--floor=$bytes" null "$count")
  floor_pipe=$(time_run "--floor=$bytes" pipe "$count")
  floor_file=$(time_run "--floor=$bytes" file "$count")
  writes=-
  if command -v strace >/dev/null; then
    writes=$(strace -f -c -e trace=write -o "$work/strace.txt" "$program" "$input" | cat >/dev/null &&
      awk '$NF == "write" { print $4 }' "$work/strace.txt")
  fi
  awk -v n="$name" -v a="$null" -v b="$pipe" -v c="$file" -v d="$floor_null" -v e="$floor_pipe" \
    -v f="$floor_file" -v w="$writes" 'BEGIN {
      printf "%-14s %8.3f %8.3f %8.3f %9.2f %9.2f %8.3f %8.3f %8.3f %12s\n", n, a, b, c, b / a, c / a, d, e, f, w
    }'
done
