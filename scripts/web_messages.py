#!/usr/bin/env python3
"""Writes a gettext template of the form pages' texts: each element with a data-i18n attribute
gives its text (data-i18n="") or the named attribute's value (data-i18n="placeholder")."""
import html.parser
import pathlib
import sys


class Texts(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.found = []  # (message, line)
        self.open = []   # [tag, text parts, line] of elements whose text is a message

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if 'data-i18n' not in attributes:
            if self.open:
                self.open[-1][1].append(None)  # nested markup: a message may not contain it
            return
        for name in (attributes['data-i18n'] or '').split():
            if attributes.get(name):
                self.found.append((attributes[name], self.getpos()[0]))
        if attributes.get('data-i18n-text', '1') != '0' and not attributes['data-i18n']:
            self.open.append([tag, [], self.getpos()[0]])

    def handle_endtag(self, tag):
        if self.open and self.open[-1][0] == tag:
            _, parts, line = self.open.pop()
            if None in parts:
                raise SystemExit(f'line {line}: markup inside a data-i18n text')
            text = ' '.join(''.join(parts).split())
            if text:
                self.found.append((text, line))

    def handle_data(self, data):
        if self.open:
            self.open[-1][1].append(data)


def quoted(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def main():
    root = pathlib.Path(sys.argv[1])
    seen = {}
    for page in sorted(root.glob('*.html')):
        parser = Texts()
        parser.feed(page.read_text(encoding='utf-8'))
        for text, _ in parser.found:
            seen.setdefault(text, set()).add(f'web/{page.name}')
    print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
    for text, files in seen.items():
        print(f'#: {" ".join(sorted(files))}\nmsgid {quoted(text)}\nmsgstr ""\n')


if __name__ == '__main__':
    main()
