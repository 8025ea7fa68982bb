#!/bin/sh
# The checks of po/ catch each way a catalogue goes out of date or is left
# incomplete: each case spoils a copy of the project's sources and
# catalogues, and the check must fail on it naming the catalogue.
#
# stale_catalogues_test.sh ROOT   (ROOT: the project's source folder)
set -eu
root="$1"
here="$(realpath "$(dirname "$0")")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# The languages the cases spoil; the update of every other one would only
# take time.
languages="de fr es sv"

# fresh_copy: the sources and catalogues the update reads, in $scratch/root,
# with the catalogues of $languages alone (the guide's too, where they have one).
fresh_copy() {
  rm -rf "$scratch/root"
  mkdir "$scratch/root" "$scratch/root/po"
  cp -R "$root/game" "$root/ui" "$root/packaging" "$root/scripts" "$scratch/root/"
  cp "$root/po/tavrilo.pot" "$scratch/root/po/"
  for language in $languages; do
    cp "$root/po/$language.po" "$root/po/tavrilo_$language.ts" "$scratch/root/po/"
    echo "$language" >>"$scratch/root/po/LINGUAS"
  done
  # The guide's catalogues, for the languages that have one.
  for language in $languages; do
    site="$root/po/tavrilo_site_$language.ts"
    if [ -f "$site" ]; then cp "$site" "$scratch/root/po/"; fi
  done
}

# expect_failure CASE CHECK TEXT: the check fails on the spoilt copy and its
# report holds TEXT.
expect_failure() {
  status=0
  "$here/$2" "$scratch/root" >"$scratch/report" 2>&1 || status=$?
  if [ "$status" -eq 0 ] || ! grep -q -F -- "$3" "$scratch/report"; then
    echo "FAIL: $1: $2 did not report \"$3\" (status $status):"
    sed 's/^/  /' "$scratch/report"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

fresh_copy
cat >"$scratch/root/ui/new_words.cpp" <<'CODE'
#include <QCoreApplication>
QString NewWords() { return QCoreApplication::translate("Tavrilo", "Words nobody has translated yet"); }
CODE
expect_failure "words new in the code" catalogues_up_to_date.sh \
  "po/tavrilo_de.ts is out of date with the sources:"

# The guide's words go to the site's catalogues, which only the web
# window's helper carries, and never to the game's own.
fresh_copy
cat >"$scratch/root/ui/web/site/new_words.cpp" <<'CODE'
#include "ui/web/site/site_words.h"
QString NewWords(const tavrilo::SiteWords& words) { return words.translate("GuidePage", "A rule nobody has translated yet"); }
CODE
expect_failure "words new in the guide" catalogues_up_to_date.sh \
  "po/tavrilo_site_fr.ts is out of date with the sources:"
if grep -q -F "po/tavrilo_de.ts" "$scratch/report"; then
  echo "FAIL: the guide's words reached the game's own catalogue:"
  sed 's/^/  /' "$scratch/report"
  failures=$((failures + 1))
fi

fresh_copy
sed -i '0,/<translation>[^<]/s|<translation>[^<]*</translation>|<translation type="unfinished"></translation>|' \
  "$scratch/root/po/tavrilo_site_de.ts"
expect_failure "an untranslated entry of the guide" catalogues_complete.sh \
  "po/tavrilo_site_de.ts has no finished translation of:"

fresh_copy
sed -i 's|</TS>|<context><name>Tavrilo</name><message><source>Words the code dropped</source><translation>Weg</translation></message></context></TS>|' \
  "$scratch/root/po/tavrilo_fr.ts"
expect_failure "words the code dropped" catalogues_up_to_date.sh \
  "held, not in the sources: Tavrilo	Words the code dropped"

fresh_copy
printf '\n#~ msgid "Old words"\n#~ msgstr "Alte Worte"\n' >>"$scratch/root/po/de.po"
expect_failure "an obsolete entry" catalogues_up_to_date.sh "held, not in the sources: obsolete: "

fresh_copy
sed -i 's|^Comment=.*|Comment=New words for the menu|' "$scratch/root/packaging/org.tavrilo.Tavrilo.desktop.in"
expect_failure "the menu entry's words changed" catalogues_up_to_date.sh \
  "in the sources, not held: 	New words for the menu"

fresh_copy
echo eo >>"$scratch/root/po/LINGUAS"
expect_failure "a language without its catalogues" catalogues_up_to_date.sh "po/eo.po is missing"

fresh_copy
python3 - "$scratch/root/po/fr.po" <<'CODE'
import sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
text = text.replace('msgstr "Jeu de logique"', 'msgstr ""')
open(path, "w", encoding="utf-8").write(text)
CODE
expect_failure "an untranslated entry" catalogues_complete.sh "po/fr.po has no finished translation of:"

fresh_copy
sed -i 's|^msgid "Logic Game"|#, fuzzy\n&|' "$scratch/root/po/de.po"
expect_failure "a guessed entry" catalogues_complete.sh "po/de.po has no finished translation of:"

fresh_copy
sed -i 's|<translation>Zeile %1, Spalte %2</translation>|<translation>Zeile %1</translation>|' \
  "$scratch/root/po/tavrilo_de.ts"
expect_failure "a translation without a value's place" catalogues_complete.sh \
  "po/tavrilo_de.ts has no finished translation of:"

# English left standing is no translation, unless the translator says the
# words are the same in that language.
fresh_copy
sed -i 's|<translation>Fila %1, columna %2</translation>|<translation>Row %1, column %2</translation>|' \
  "$scratch/root/po/tavrilo_es.ts"
expect_failure "English left in a window's words" catalogues_complete.sh \
  "po/tavrilo_es.ts has no finished translation of:"

fresh_copy
sed -i 's|^msgstr "Logikspel"|msgstr "Logic Game"|' "$scratch/root/po/sv.po"
expect_failure "English left in the menu entry" catalogues_complete.sh "po/sv.po has no finished translation of:"

fresh_copy
sed -i '/<translatorcomment>The same in German/d' "$scratch/root/po/tavrilo_de.ts"
expect_failure "words the same as the English without the translator's word" catalogues_complete.sh \
  "po/tavrilo_de.ts has no finished translation of:"

[ "$failures" -eq 0 ]
