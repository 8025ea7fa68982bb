#!/bin/sh
# Fails when a catalogue in po/ is out of date with the sources: words the
# sources have that it lacks, or words it holds that they no longer have
# (obsolete ones too). Line numbers and translations do not count. The
# catalogues are brought up to date in a copy, and their words compared.
#
# catalogues_up_to_date.sh ROOT   (ROOT: the project's source folder)
set -eu
root="$1"
here="$(dirname "$0")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cp -R "$root/po" "$scratch/po"
"$root/scripts/update-translations" --catalogues "$scratch/po" >/dev/null

stale=0
for updated in "$scratch"/po/*.ts "$scratch"/po/*.po "$scratch"/po/*.pot; do
  name="$(basename "$updated")"
  if [ ! -f "$root/po/$name" ]; then
    echo "po/$name is missing: its language is in po/LINGUAS"
    stale=1
    continue
  fi
  python3 "$here/catalogue_entries.py" entries "$root/po/$name" >"$scratch/held"
  python3 "$here/catalogue_entries.py" entries "$updated" >"$scratch/wanted"
  if ! cmp -s "$scratch/held" "$scratch/wanted"; then
    echo "po/$name is out of date with the sources:"
    diff "$scratch/held" "$scratch/wanted" | sed -n -e 's/^< /  held, not in the sources: /p' -e 's/^> /  in the sources, not held: /p'
    stale=1
  fi
done
if [ "$stale" -ne 0 ]; then
  echo "Run scripts/update-translations and commit po/ (po/README.md)."
  exit 1
fi
echo "Every catalogue in po/ is up to date with the sources."
