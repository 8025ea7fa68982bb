#!/usr/bin/env python3
"""Reads the game's catalogues: Qt Linguist's .ts and gettext's .po and .pot.

catalogue_entries.py entries FILE     the words to translate, one a line,
                                      sorted: what the catalogue is for,
                                      whatever the translations and the
                                      layout of the file
catalogue_entries.py unfinished FILE  the words without a finished
                                      translation, one a line; a
                                      translation that drops a place for
                                      the code's values (%1, %2, ...) or
                                      adds one is not finished, nor one
                                      the same as its English unless the
                                      translator's comment beside it says
                                      why (the word is the same in that
                                      language)
"""
import ast
import re
import sys
import xml.etree.ElementTree as ElementTree


def places(text):
    """The places for the code's values in Qt's words: %1, %2, ..."""
    return sorted(set(re.findall(r"%(\d+)", text)))


def kept_as_english(translations, source, translators_comment):
    """Whether a translation is the English left standing: the same words,
    and no word from the translator that they are that language's too."""
    return any(text == source for text in translations) and not translators_comment.strip()


def ts_messages(path):
    """(key, finished, obsolete) for each message of a .ts file."""
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [form.text or "" for form in forms] if forms else [translation.text or "" if translation is not None else ""]
            source = message.findtext("source", "")
            key = "\t".join([name, source, message.findtext("comment", ""),
                             "plural" if message.get("numerus") == "yes" else ""])
            same_places = all(places(text) == places(source) for text in texts)
            kept = kept_as_english(texts, source, message.findtext("translatorcomment", ""))
            yield key, kind == "" and all(texts) and same_places and not kept, kind in ("obsolete", "vanished")


def po_messages(path):
    """(key, finished, obsolete) for each message of a .po or .pot file, the header left out."""
    def finish(entry):
        if entry and "msgid" in entry and entry["msgid"] != "":
            key = "\t".join([entry.get("msgctxt", ""), entry["msgid"], entry.get("msgid_plural", "")])
            translations = [value for field, value in entry.items() if field.startswith("msgstr")]
            kept = kept_as_english(translations, entry["msgid"], entry.get("comment", ""))
            finished = not entry.get("fuzzy") and bool(translations) and all(translations) and not kept
            return key, finished, entry.get("obsolete", False)
        return None

    entry, field = {}, None
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("#~"):
                entry["obsolete"] = True
                line = line[2:].lstrip()
                if line.startswith("|") or not line:
                    continue
            elif line.startswith("#"):
                if line.startswith("#,") and "fuzzy" in line:
                    entry["fuzzy"] = True
                elif line == "#" or line.startswith("# "):
                    entry["comment"] = entry.get("comment", "") + line[1:].strip() + "\n"
                continue
            if not line.strip():
                done = finish(entry)
                if done:
                    yield done
                entry, field = {}, None
                continue
            if line.startswith('"'):
                entry[field] += ast.literal_eval(line)
                continue
            field, _, text = line.partition(" ")
            entry[field] = ast.literal_eval(text)
    done = finish(entry)
    if done:
        yield done


def messages(path):
    return ts_messages(path) if path.endswith(".ts") else po_messages(path)


def main():
    command, path = sys.argv[1], sys.argv[2]
    if command == "entries":
        lines = [("obsolete: " if obsolete else "") + key for key, _, obsolete in messages(path)]
    elif command == "unfinished":
        lines = [key for key, finished, obsolete in messages(path) if not finished and not obsolete]
    else:
        sys.exit(__doc__)
    for line in sorted(lines):
        print(line.replace("\n", "\\n"))


if __name__ == "__main__":
    main()
