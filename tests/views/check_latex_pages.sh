#!/usr/bin/env bash
# Writes one dialogue as a LaTeX document, compiles it and reads the PDF
# back: no page may be overfull in height (a matrix taller than the page
# would be, and run off its foot), no line may run past the margin (a long
# number that cannot break, which the PDF would cut), and no page may end
# with a step's label while its matrix starts the next one, nor with a line
# that introduces what follows (one ending in a colon: "A - I:", a minor's
# line, "P:") or an eigenvalue's heading and its multiplicity. A page's text is read in its
# visual order (pdftotext -layout), accents taken off; a page ends with such
# a line when it is the last line with letters on it and fewer than five
# lines (the pieces of a fraction in the notation, the page number) follow.
# Where CASE.pages exists, the document may have at most that many pages.
#
#   check_latex_pages.sh PROGRAM CASE.in
set -u
program=$1
input=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$program" --format=latex <"$input" >"$work/steps.tex" 2>/dev/null || { echo "matcalc failed"; exit 1; }
if ! (cd "$work" && pdflatex -halt-on-error -interaction=nonstopmode steps.tex >pdflatex.out 2>&1); then
  grep -A12 "^!" "$work/steps.log" | head -40
  exit 1
fi
status=0
overfull=$(grep -c 'Overfull \\vbox' "$work/steps.log")
if [ "$overfull" -ne 0 ]; then
  echo "$overfull overfull vertical boxes"
  status=1
fi
wide=$(grep -c 'Overfull \\hbox' "$work/steps.log")
if [ "$wide" -ne 0 ]; then
  echo "$wide lines past the margin:"
  grep -A1 'Overfull \\hbox' "$work/steps.log" | head -12
  status=1
fi
pages=$(pdfinfo "$work/steps.pdf" 2>/dev/null | awk '/^Pages:/{print $2}')
[ -z "$pages" ] && pages=$(grep -o 'Output written on steps.pdf ([0-9]* page' "$work/steps.log" | grep -o '[0-9]* page' | grep -o '[0-9]*')
ending=""
for page in $(seq 1 "$pages"); do
  pdftotext -layout -f "$page" -l "$page" "$work/steps.pdf" - | LC_ALL=C sed 's/\xcc[\x80-\xbf]//g; s/\f//g' |
    awk -v page="$page" '
      NF == 0 { next }
      { lines[++count] = $0 }
      END {
        last = 0
        for (i = 1; i <= count; ++i) if (lines[i] ~ /[a-z]/) last = i
        if (last > 0 && count - last < 5 &&
            (lines[last] ~ /^ *(Skalazas|Eliminacio|Sorcsere|Kiemeles|Hozzaadas|Sorm[^ ]*velet):/ ||
             lines[last] ~ /: *$/ || lines[last] ~ /^ *(\xce\xbb =|algebrai multiplicitas:)/))
          print page
      }' >"$work/ending"
  if [ -s "$work/ending" ]; then ending="$ending $page"; fi
done
most="${input%.in}.pages"
if [ -f "$most" ] && [ "$pages" -gt "$(cat "$most")" ]; then
  echo "$pages pages, at most $(cat "$most") expected"
  status=1
fi
if [ -n "$ending" ]; then
  echo "pages ending with a step's label or a line parted from what it introduces:$ending (of $pages)"
  status=1
fi
exit $status
