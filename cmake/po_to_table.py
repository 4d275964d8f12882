#!/usr/bin/env python3
"""Turns a gettext catalog (.po) into a C++ table of {msgid, msgstr} pairs,
sorted by the msgid's UTF-8 bytes so the program can look texts up by binary
search. The header entry, fuzzy entries and untranslated ones are left out:
the program then shows the source text.

    po_to_table.py en.po english_catalog.inc kEnglish
"""
import sys


def unquote(token, where):
    if len(token) < 2 or token[0] != '"' or token[-1] != '"':
        sys.exit(f"{where}: expected a quoted string")
    out, i, body = [], 0, token[1:-1]
    escapes = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', '\\': '\\'}
    while i < len(body):
        c = body[i]
        if c == '\\':
            i += 1
            if i == len(body) or body[i] not in escapes:
                sys.exit(f"{where}: unknown escape")
            out.append(escapes[body[i]])
        else:
            out.append(c)
        i += 1
    return ''.join(out)


def entries(path):
    current, field, fuzzy = {}, None, False
    with open(path, encoding='utf-8') as po:
        lines = po.read().splitlines() + ['']
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        line = line.strip()
        if not line:
            if 'msgid' in current:
                yield current, fuzzy
            current, field, fuzzy = {}, None, False
        elif line.startswith('#,'):
            fuzzy = fuzzy or 'fuzzy' in [flag.strip() for flag in line[2:].split(',')]
        elif line.startswith('#'):
            continue
        elif line.startswith('"'):
            if field is None:
                sys.exit(f"{where}: a continuation without a keyword")
            current[field] += unquote(line, where)
        else:
            keyword, _, rest = line.partition(' ')
            if keyword not in ('msgctxt', 'msgid', 'msgstr'):
                sys.exit(f"{where}: {keyword} is not supported here")
            field = keyword
            current[field] = unquote(rest.strip(), where)


def cpp(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, target, name = sys.argv[1:]
    table = {}
    for entry, fuzzy in entries(source):
        msgid, msgstr = entry['msgid'], entry.get('msgstr', '')
        if 'msgctxt' in entry:
            sys.exit(f"{source}: msgctxt is not used by this program ({msgid!r})")
        if not msgid or fuzzy or not msgstr:
            continue
        if msgid in table:
            sys.exit(f"{source}: {msgid!r} twice")
        table[msgid] = msgstr
    rows = sorted(table.items(), key=lambda item: item[0].encode('utf-8'))
    with open(target, 'w', encoding='utf-8') as out:
        out.write(f"// Made from {source.split('/')[-1]} by po_to_table.py at build time.\n")
        out.write(f"constexpr CatalogEntry {name}[] = {{\n")
        for msgid, msgstr in rows:
            out.write(f"    {{{cpp(msgid)}, {cpp(msgstr)}}},\n")
        out.write("};\n")


main()
