#!/usr/bin/env python3
"""Adds interface texts to the translation tables, one file per language.

    tools/translations.py add texts.json   # {"key": {"en": "...", "de": "...", ...}, ...}
    tools/translations.py missing          # keys that some language lacks
    tools/translations.py merge O A B P    # git merge driver: key by key (see below)

Two branches that add texts touch the same sorted lists, which a line merge gets wrong. With
    git config merge.translations.driver "python3 tools/translations.py merge %O %A %B %P"
git merges the tables key by key (.gitattributes names the driver): a key added or changed on
one side is taken, a key removed on one side goes, and where both sides changed one key
differently ours wins. A table that no longer parses is read message by message.

Every key needs a text in all languages; `add` refuses a key that lacks one. The files are
locked while they are rewritten, so several people can add texts at once.
"""
import fcntl
import html
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ["ar", "zh-Hans", "zh-Hant", "en", "fr", "de", "it", "ja", "ko", "ms",
             "pt-PT", "pt-BR", "ru", "es", "th", "tr", "vi"]
FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources",
                      "translations")


def path_of(code):
    return os.path.join(FOLDER, f"quillory_{code}.ts")


def read_table(code):
    return read_table_at(path_of(code))


MESSAGE = re.compile(r'<message id="([^"]+)">\s*<source>[^<]*</source>\s*'
                     r'<translation>(.*?)</translation>', re.S)


def read_table_at(path):
    if not os.path.exists(path):
        return {}
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError:
        with open(path, encoding="utf-8") as source:
            text = source.read()
        return {key: html.unescape(value) for key, value in MESSAGE.findall(text)}
    table = {}
    for message in root.iter("message"):
        table[message.get("id")] = message.findtext("translation") or ""
    return table


def write_table(code, table):
    write_table_at(path_of(code), code, table)


def write_table_at(path, code, table):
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
    with open(path, "w", encoding="utf-8") as out:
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


def merge(base_path, ours_path, theirs_path, name):
    base, ours, theirs = (read_table_at(p) for p in (base_path, ours_path, theirs_path))
    merged = dict(ours)
    for key in set(base) | set(theirs):
        if key not in theirs:
            if key in merged and merged[key] == base.get(key):
                del merged[key]  # removed on their side, unchanged on ours
        elif theirs[key] != base.get(key) and ours.get(key, base.get(key)) == base.get(key):
            merged[key] = theirs[key]  # added or changed on their side only
    code = os.path.basename(name)[len("quillory_"):-len(".ts")]
    write_table_at(ours_path, code, merged)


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
    elif len(sys.argv) == 6 and sys.argv[1] == "merge":
        merge(*sys.argv[2:6])
    elif len(sys.argv) == 2 and sys.argv[1] == "missing":
        sys.exit(1 if missing() else 0)
    else:
        sys.exit(__doc__)
