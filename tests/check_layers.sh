#!/usr/bin/env bash
# Fails on every #include "folder/..." in src/ and web/ that src/layers.txt
# does not allow, and on a folder of src/ that the table does not place.
#
#   tests/check_layers.sh ROOT
set -u
root=$1
declare -A allowed
while read -r line; do
  case $line in '#'* | '') continue ;; esac
  folder=${line%%:*}
  allowed[$folder]=" $folder ${line#*:} "
done <"$root/src/layers.txt"

status=0
for dir in "$root"/src/*/; do
  folder=$(basename "$dir")
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "src/$folder/ has no line in src/layers.txt"
    status=1
  fi
done

check() {  # FILE FOLDER
  local file=$1 folder=$2 included
  while IFS= read -r included; do
    if [[ ${allowed[$folder]} != *" $included "* ]]; then
      echo "${file#"$root"/} includes $included/, which $folder/ may not include"
      status=1
    fi
  done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)/.*|\1|p' "$file")
}

for file in "$root"/src/*/*; do
  folder=$(basename "$(dirname "$file")")
  [[ -n ${allowed[$folder]+set} ]] && check "$file" "$folder"
done
for file in "$root"/web/*.cpp "$root"/web/*.h; do
  [[ -e $file ]] && check "$file" web
done
exit $status
