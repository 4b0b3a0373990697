#!/usr/bin/env bash
# Writes one dialogue as a LaTeX document, with the options of its CASE.args
# where there is one, and compiles it with pdflatex; the document must
# compile without an error and give a PDF.
#
#   check_latex.sh PROGRAM CASE.in
set -u
program=$1
input=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
options=()
if [ -f "${input%.in}.args" ]; then read -r -a options <"${input%.in}.args"; fi

if ! "$program" --format=latex "${options[@]}" <"$input" >"$work/steps.tex" 2>"$work/dialogue.txt"; then
  echo "matcalc --format=latex failed"
  exit 1
fi
if ! (cd "$work" && pdflatex -halt-on-error -interaction=nonstopmode steps.tex >pdflatex.out 2>&1); then
  grep -A12 "^!" "$work/steps.log" | head -40
  exit 1
fi
if [ ! -s "$work/steps.pdf" ]; then
  echo "pdflatex made no PDF"
  exit 1
fi
