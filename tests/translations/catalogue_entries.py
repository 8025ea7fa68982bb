#!/usr/bin/env python3
"""Reads the game's catalogues: Qt Linguist's .ts and gettext's .po and .pot.

catalogue_entries.py entries FILE     the words to translate, one a line,
                                      sorted: what the catalogue is for,
                                      whatever the translations and the
                                      layout of the file
catalogue_entries.py unfinished FILE  the words without a finished
                                      translation, one a line
"""
import ast
import sys
import xml.etree.ElementTree as ElementTree


def ts_messages(path):
    """(key, finished, obsolete) for each message of a .ts file."""
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [form.text or "" for form in forms] if forms else [translation.text or "" if translation is not None else ""]
            key = "\t".join([name, message.findtext("source", ""), message.findtext("comment", ""),
                             "plural" if message.get("numerus") == "yes" else ""])
            yield key, kind == "" and all(texts), kind in ("obsolete", "vanished")


def po_messages(path):
    """(key, finished, obsolete) for each message of a .po or .pot file, the header left out."""
    def finish(entry):
        if entry and "msgid" in entry and entry["msgid"] != "":
            key = "\t".join([entry.get("msgctxt", ""), entry["msgid"], entry.get("msgid_plural", "")])
            translations = [value for field, value in entry.items() if field.startswith("msgstr")]
            finished = not entry.get("fuzzy") and bool(translations) and all(translations)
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
