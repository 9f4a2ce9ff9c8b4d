#!/usr/bin/env python3
"""The translated help says what the English says.

help_translations_test.py HELP_FOLDER: each help/LANG/KEYSPELL.HLP has the
English file's topics, with the same context numbers, and topic by topic the
same numbers and file names (each as often as it likes) and as many table rows. A translation may add examples spelt in its own
language: a number that the topic itself spells out as a word of capitals
(4287 beside HAUS) and that the English topic does not have. File names are
compared without their language's part (KEYSPELL-E161-de.DAT is the German
KEYSPELL-E161.DAT). Links to a heading lead to one. Numbers are compared as digits: 59,049, 59.049 and
59 049 are one number.
"""
import os, re, sys

KEYS = {c: d for d, letters in {"2": "ABC", "3": "DEF", "4": "GHI", "5": "JKL", "6": "MNO",
                                 "7": "PQRS", "8": "TUV", "9": "WXYZ"}.items() for c in letters}
FILE_NAME = re.compile(r"[A-Za-z0-9_~./-]*[A-Za-z0-9_-]\.(?:DAT|LVL|INI|TXT|HLP)\b")
# Digits, with groups of three after a comma, a dot or a (narrow) no-break space.
NUMBER = re.compile(r"(?<![\w.,])\d{1,3}(?:[,.\u00a0\u202f ]\d{3})+(?![\d])|(?<![^\W\d_])\d+")


def topics(path):
    found, current = {}, None
    for line in open(path, encoding="utf-8"):
        match = re.match(r"@topic\s+(\d+)\s", line)
        if match:
            current = int(match.group(1))
            found[current] = ""
        elif current is not None:
            found[current] += line
    return found


def numbers(text):
    text = FILE_NAME.sub(" ", text)
    return sorted(re.sub(r"\D", "", n) for n in NUMBER.findall(text))


def file_names(text, lang):
    return sorted(re.sub(rf"-{lang}(?=\.)", "", name) for name in FILE_NAME.findall(text))


def spelt_words(text):
    return {"".join(KEYS.get(c, "") for c in word) for word in re.findall(r"\b[A-Z]{2,}\b", text)}


folder = sys.argv[1]
english = topics(os.path.join(folder, "KEYSPELL.HLP"))
problems = []
for lang in ("de", "fr", "es"):
    translated = topics(os.path.join(folder, lang, "KEYSPELL.HLP"))
    if sorted(translated) != sorted(english):
        problems.append(f"{lang}: topics {sorted(translated)}, English {sorted(english)}")
    for context in sorted(set(english) & set(translated)):
        ours, theirs = translated[context], english[context]
        wanted = set(numbers(theirs))
        own = spelt_words(ours)
        got = {n for n in numbers(ours) if n in wanted or n not in own}
        if got != wanted:
            problems.append(f"{lang} topic {context}: numbers missing {sorted(wanted - got)}, extra {sorted(got - wanted)}")
        rows = lambda text: len(re.findall(r"^\|", text, re.M))
        if rows(ours) != rows(theirs):
            problems.append(f"{lang} topic {context}: {rows(ours)} table rows, English {rows(theirs)}")
        if sorted(set(file_names(ours, lang))) != sorted(set(file_names(theirs, "en"))):
            problems.append(f"{lang} topic {context}: file names {sorted(set(file_names(ours, lang)))}, "
                            f"English {sorted(set(file_names(theirs, 'en')))}")
# Links to a heading ("[text](#Heading)") lead to a heading of their topic.
for lang in ("", "de", "fr", "es"):
    for context, text in topics(os.path.join(folder, lang, "KEYSPELL.HLP")).items():
        headings = {h.strip() for h in re.findall(r"^#+ (.*)$", text, re.M)}
        for target in re.findall(r"\]\(#([^)]*)\)", text):
            if target.strip() not in headings:
                problems.append(f"{lang or 'en'} topic {context}: a link to #{target}, which is no heading")
print("\n".join(problems) or "the translations hold together")
sys.exit(1 if problems else 0)
