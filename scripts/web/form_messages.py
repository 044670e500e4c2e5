#!/usr/bin/env python3
"""The design form's catalogs: from each po/LANGUAGE.po, form/messages-LANGUAGE.js (an ES module
whose default export maps each French message of web/ to its translation), and form/messages.js,
which gathers them by language. Untranslated and fuzzy messages are left out (the page shows the
French).
    scripts/web/form_messages.py PO_DIR FORM_DIR
"""
import ast
import json
import pathlib
import sys


def entries(po_text):
    """(references, fuzzy, msgid, msgstr) of each message of a .po file."""
    found = []
    refs, flags, fields, key = [], [], {}, None

    def close():
        if 'msgid' in fields:
            found.append((refs, 'fuzzy' in flags, fields['msgid'], fields.get('msgstr', '')))

    for line in po_text.splitlines() + ['']:
        line = line.strip()
        if not line:
            close()
            refs, flags, fields, key = [], [], {}, None
        elif line.startswith('#:'):
            refs += line[2:].split()
        elif line.startswith('#,'):
            flags += [flag.strip() for flag in line[2:].split(',')]
        elif line.startswith('#'):
            continue
        elif line.startswith('"'):
            fields[key] += ast.literal_eval(line)
        else:
            key, _, value = line.partition(' ')
            fields[key] = ast.literal_eval(value)
    return found


def main():
    po_dir, form_dir = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    languages = []
    for po in sorted(po_dir.glob('*.po')):
        messages = {msgid: msgstr for refs, fuzzy, msgid, msgstr in entries(po.read_text(encoding='utf-8'))
                    if msgid and msgstr and not fuzzy and any(ref.startswith('web/') for ref in refs)}
        (form_dir / f'messages-{po.stem}.js').write_text(
            f'export default {json.dumps(messages, ensure_ascii=False, indent=0, sort_keys=True)};\n',
            encoding='utf-8')
        languages.append(po.stem)
    imports = ''.join(f"import catalog{i} from './messages-{name}.js';\n" for i, name in enumerate(languages))
    by_name = ', '.join(f'{json.dumps(name)}: catalog{i}' for i, name in enumerate(languages))
    (form_dir / 'messages.js').write_text(f'{imports}export default {{{by_name}}};\n', encoding='utf-8')


if __name__ == '__main__':
    main()
