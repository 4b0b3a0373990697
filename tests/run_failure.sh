#!/usr/bin/env bash
# Runs the program where it cannot finish and checks that it says so on
# standard error, in its last line, with exit status 1.
#
#   run_failure.sh full-output PROGRAM [ARGS...]   standard output is /dev/full
#   run_failure.sh memory PROGRAM                  a product too big for 40 MB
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
if ! tail -n 1 "$work/err" | grep -Eq "$pattern"; then
  echo "the last line of standard error does not match $pattern:"
  tail -n 5 "$work/err" | cat -A
  failed=1
fi
exit $failed
