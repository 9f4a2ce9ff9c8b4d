#!/usr/bin/env python3
"""The command-line programs' message catalogues (po/LANG.po), kept in step
with the programs' sources and with the phone's translations.

  po_tool.py check SOURCE_DIR   fails when a message of cli/ has no
                                translation in a catalogue, a catalogue
                                translates a message no program has, or a
                                message the phone shares (the same English in
                                translations/keyspell_LANG.ts) is translated
                                otherwise than the phone translates it
  po_tool.py share SOURCE_DIR   copies the phone's translations of the shared
                                messages into the catalogues

The shared messages are the errors both describe (cli/error_description.cpp
and platform/error_text.cpp): the phone's .ts is where they are translated.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

LANGUAGES = ("de", "fr", "es")
KEYWORDS = ("-k_", "-kN_", "-ktranslatedPlural:1,2")


def unquote(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def quote(text):
    return text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t").replace("\n", "\\n")


def read_po(path):
    """The entries of a .po file: a list of dicts with msgid, msgid_plural,
    msgstr (a list, one per plural form) and the lines of comments."""
    entries, entry, field = [], None, None
    with open(path, encoding="utf-8") as po:
        for line in po.read().splitlines() + [""]:
            if not line.strip():
                if entry is not None:
                    entries.append(entry)
                entry, field = None, None
                continue
            if entry is None:
                entry = {"comments": [], "msgid": "", "msgid_plural": None, "msgstr": []}
            if line.startswith("#"):
                entry["comments"].append(line)
                continue
            match = re.match(r'(msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+"(.*)"$', line)
            if match:
                name, index, text = match.groups()
                if name.startswith("msgstr"):
                    entry["msgstr"].append(unquote(text))
                    field = ("msgstr", len(entry["msgstr"]) - 1)
                else:
                    entry[name] = unquote(text)
                    field = (name, None)
                continue
            match = re.match(r'"(.*)"$', line)
            if match and field:
                name, index = field
                if index is None:
                    entry[name] += unquote(match.group(1))
                else:
                    entry["msgstr"][index] += unquote(match.group(1))
    return entries


def write_po(path, entries):
    out = []
    for entry in entries:
        out += entry["comments"]
        out.append('msgid "%s"' % quote(entry["msgid"]))
        if entry["msgid_plural"] is not None:
            out.append('msgid_plural "%s"' % quote(entry["msgid_plural"]))
            out += ['msgstr[%d] "%s"' % (i, quote(s)) for i, s in enumerate(entry["msgstr"])]
        else:
            out.append('msgstr "%s"' % quote(entry["msgstr"][0] if entry["msgstr"] else ""))
        out.append("")
    with open(path, "w", encoding="utf-8") as po:
        po.write("\n".join(out))


def source_messages(source_dir):
    """The msgids of the programs' sources, as xgettext finds them."""
    sources = sorted(glob.glob(os.path.join(source_dir, "cli", "*.cpp")) +
                     glob.glob(os.path.join(source_dir, "cli", "*.h")))
    with tempfile.TemporaryDirectory() as folder:
        pot = os.path.join(folder, "keyspell.pot")
        subprocess.run(["xgettext", "--from-code=UTF-8", "--language=C++", *KEYWORDS,
                        "-o", pot, *sources], check=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
        return {e["msgid"]: e["msgid_plural"] for e in read_po(pot) if e["msgid"]}


def phone_translations(source_dir, language):
    """English source -> translation, of every message of the phone."""
    tree = ElementTree.parse(os.path.join(source_dir, "translations", "keyspell_%s.ts" % language))
    found = {}
    for message in tree.iter("message"):
        source, translation = message.find("source"), message.find("translation")
        if source is not None and translation is not None and translation.text:
            found[source.text] = translation.text
    return found


def catalogue(source_dir, language):
    return os.path.join(source_dir, "po", language + ".po")


def check(source_dir):
    wanted = source_messages(source_dir)
    faults = []
    for language in LANGUAGES:
        entries = [e for e in read_po(catalogue(source_dir, language)) if e["msgid"]]
        phone = phone_translations(source_dir, language)
        have = {e["msgid"]: e for e in entries}
        for msgid in wanted:
            entry = have.get(msgid)
            if entry is None or not all(entry["msgstr"]) or not entry["msgstr"]:
                faults.append("%s.po: no translation of %r" % (language, msgid))
            elif "#, fuzzy" in " ".join(entry["comments"]):
                faults.append("%s.po: a fuzzy translation of %r" % (language, msgid))
            elif msgid in phone and entry["msgstr"][0] != phone[msgid]:
                faults.append("%s.po: %r is translated %r, the phone says %r" %
                              (language, msgid, entry["msgstr"][0], phone[msgid]))
        for msgid in have:
            if msgid not in wanted:
                faults.append("%s.po: %r is no program's message" % (language, msgid))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


def share(source_dir):
    for language in LANGUAGES:
        path = catalogue(source_dir, language)
        entries = read_po(path)
        phone = phone_translations(source_dir, language)
        for entry in entries:
            if entry["msgid"] in phone and entry["msgid_plural"] is None:
                entry["msgstr"] = [phone[entry["msgid"]]]
        write_po(path, entries)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("check", "share"):
        sys.exit(__doc__)
    sys.exit(check(sys.argv[2]) if sys.argv[1] == "check" else share(sys.argv[2]))
