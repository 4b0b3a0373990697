#!/usr/bin/env bash
# Runs the program where it cannot finish and checks that it says so on
# standard error, in its last line, with exit status 1.
#
#   run_failure.sh full-output PROGRAM [ARGS...]   standard output is /dev/full
#   run_failure.sh full-dialogue PROGRAM [ARGS...] standard error is /dev/full
#   run_failure.sh memory PROGRAM                  a product too big for 40 MB
#   run_failure.sh long-line PROGRAM [ARGS...]     a line too long for 40 MB
#   run_failure.sh input-directory PROGRAM         standard input is a directory
#   run_failure.sh input-closed PROGRAM            standard input is closed
#   run_failure.sh input-error PROGRAM             reading standard input fails (EIO)
#   run_failure.sh file-error PROGRAM              reading FILE fails (EIO)
#
# Where the input is read, standard error must be exactly its line, and
# standard output must hold what came before the read: the introduction.
set -u
kind=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case "$kind" in
  full-output)
    "$@" </dev/null >/dev/full 2>"$work/err"
    status=$?
    pattern='^matcalc: nem sikerult irni: .+$'
    ;;
  memory)
    # Two 3-million-digit numbers: their product needs more than the limit.
    digits=$(head -c 3000000 /dev/zero | tr '\0' '7')
    printf 'matrix szorzas\n%s\nend\n%s\nend\n' "$digits" "$digits" >"$work/in"
    (ulimit -v 40000 && exec "$@" "$work/in" >/dev/null 2>"$work/err")
    status=$?
    pattern='^matcalc: nincs eleg memoria$'
    ;;
  full-dialogue)
    # Nothing can say why, and no line is asked for: only the status.
    "$@" </dev/null >/dev/null 2>/dev/full
    status=$?
    pattern=
    ;;
  long-line)
    # One line of 50 million digits: the line alone needs more than the limit.
    { echo rang; head -c 50000000 /dev/zero | tr '\0' '7'; printf '\nend\n'; } >"$work/in"
    (ulimit -v 40000 && exec "$@" <"$work/in" >"$work/out" 2>"$work/err")
    status=$?
    expected_err='matcalc: nincs eleg memoria'
    ;;
  input-directory)
    "$@" </ >"$work/out" 2>"$work/err"
    status=$?
    expected_err='matcalc: a szabvanyos bemenet nem olvashato'
    ;;
  input-closed)
    "$@" <&- >"$work/out" 2>"$work/err"
    status=$?
    expected_err='matcalc: a szabvanyos bemenet nem olvashato'
    ;;
  input-error)
    # This shell's own memory, read from address 0, which is never mapped: the
    # read fails with EIO, also for the program that inherits the descriptor.
    exec 3</proc/self/mem
    "$@" <&3 >"$work/out" 2>"$work/err"
    status=$?
    exec 3<&-
    expected_err='matcalc: a szabvanyos bemenet nem olvashato'
    ;;
  file-error)
    # The program's own memory from address 0: it opens, and its read fails.
    "$@" /proc/self/mem </dev/null >"$work/out" 2>"$work/err"
    status=$?
    expected_err="matcalc: a fajl nem olvashato: '/proc/self/mem'"
    ;;
  *)
    echo "unknown kind $kind"
    exit 2
    ;;
esac

failed=0
if [ "$status" -ne 1 ]; then
  echo "exit status $status, expected 1"
  failed=1
fi
if [ -n "${expected_err+set}" ]; then
  if [ "$(cat "$work/err")" != "$expected_err" ] || [ "$(tail -c 1 "$work/err" | od -An -c)" != '  \n' ]; then
    echo "standard error is not the line $expected_err:"
    head -c 2000 "$work/err" | cat -A
    failed=1
  fi
  if [ "$(head -n 1 "$work/out")" != '=====ZEM PUL=====' ]; then
    echo "standard output does not start with the introduction:"
    head -n 3 "$work/out" | cat -A
    failed=1
  fi
elif [ -n "$pattern" ] && ! tail -n 1 "$work/err" | grep -Eq "$pattern"; then
  echo "the last line of standard error does not match $pattern:"
  tail -n 5 "$work/err" | cat -A
  failed=1
fi
exit $failed
