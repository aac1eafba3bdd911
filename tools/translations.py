#!/usr/bin/env python3
"""Adds interface texts to the translation tables, one file per language.

    tools/translations.py add texts.json   # {"key": {"en": "...", "de": "...", ...}, ...}
    tools/translations.py missing          # keys that some language lacks

Every key needs a text in all languages; `add` refuses a key that lacks one. The files are
locked while they are rewritten, so several people can add texts at once.
"""
import fcntl
import json
import os
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ["ar", "zh-Hans", "zh-Hant", "en", "fr", "de", "it", "ja", "ko", "ms",
             "pt-PT", "pt-BR", "ru", "es", "th", "tr", "vi"]
FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources",
                      "translations")


def path_of(code):
    return os.path.join(FOLDER, f"quillory_{code}.ts")


def read_table(code):
    path = path_of(code)
    if not os.path.exists(path):
        return {}
    root = ET.parse(path).getroot()
    table = {}
    for message in root.iter("message"):
        table[message.get("id")] = message.findtext("translation") or ""
    return table


def write_table(code, table):
    root = ET.Element("TS", version="2.1", language=code.replace("-", "_"))
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = "Quillory"
    for key in sorted(table):
        message = ET.SubElement(context, "message", id=key)
        ET.SubElement(message, "source").text = key
        ET.SubElement(message, "translation").text = table[key]
    ET.indent(root)
    text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
    text += ET.tostring(root, encoding="unicode") + "\n"
    with open(path_of(code), "w", encoding="utf-8") as out:
        out.write(text)


def add(json_path):
    with open(json_path, encoding="utf-8") as source:
        texts = json.load(source)
    for key, by_language in texts.items():
        lacking = [code for code in LANGUAGES if not by_language.get(code)]
        if lacking:
            sys.exit(f"{key}: no text for {', '.join(lacking)}")
    os.makedirs(FOLDER, exist_ok=True)
    with open(os.path.join(FOLDER, ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for code in LANGUAGES:
            table = read_table(code)
            for key, by_language in texts.items():
                table[key] = by_language[code]
            write_table(code, table)
    print(f"added {len(texts)} keys to {len(LANGUAGES)} languages")


def missing():
    tables = {code: read_table(code) for code in LANGUAGES}
    keys = set().union(*tables.values())
    gaps = 0
    for key in sorted(keys):
        lacking = [code for code, table in tables.items() if not table.get(key)]
        if lacking:
            gaps += 1
            print(f"{key}: {', '.join(lacking)}")
    return gaps


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "add":
        add(sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] == "missing":
        sys.exit(1 if missing() else 0)
    else:
        sys.exit(__doc__)
