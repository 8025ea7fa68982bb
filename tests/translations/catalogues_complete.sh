#!/bin/sh
# Fails when a catalogue in po/ leaves words untranslated or only guessed
# (fuzzy, unfinished): a player would read two languages at once.
#
# catalogues_complete.sh ROOT   (ROOT: the project's source folder)
set -eu
root="$1"
here="$(dirname "$0")"
incomplete=0
for catalogue in "$root"/po/*.po "$root"/po/*.ts; do
  missing="$(python3 "$here/catalogue_entries.py" unfinished "$catalogue")"
  if [ -n "$missing" ]; then
    echo "po/$(basename "$catalogue") has no finished translation of:"
    echo "$missing" | sed 's/^/  /'
    incomplete=1
  fi
done
[ "$incomplete" -eq 0 ] && echo "Every catalogue in po/ is complete."
exit "$incomplete"
