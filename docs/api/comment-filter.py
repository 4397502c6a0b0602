#!/usr/bin/env python3
"""Doxygen's input filter: the headers' plain comments as doc comments.

The headers are written for people: a block at the top says what the class
does, what it supports and what it does not; a comment line above a member
says what it does, one beside it what it holds. Doxygen reads only its own
comment forms, so this filter gives it the same text in them, line for
line (the line numbers of warnings stay right):
- the top block becomes the description of the class the header is named
  after, or of the file when it holds no such class (the "#pragma once"
  after it gives its line to the command that says which);
- a comment above a declaration becomes its description ("///");
- a comment after code on its line describes that member ("///<").
- a comment above a run of declarations (no blank line between them)
  describes each of them, as the headers mean it ("Properties of the same
  names; each setter announces a change"): the run becomes a member group
  whose documentation doxygen gives to every member (DISTRIBUTE_GROUP_DOC).
Comments inside function bodies of inline functions become doc lines of
that function, which is what doxygen does with them anyway.
"""
import os
import re
import sys

TRAILING = re.compile(r'^(?P<code>.*?\S)(?P<space>\s*)//(?!/)\s?(?P<text>.*)$')
LEADING = re.compile(r'^(?P<indent>\s*)//(?!/)\s?(?P<text>.*)$')


def code_part_is_real(code):
    # A "//" inside a string literal is no comment: count the quotes before it.
    return code.count('"') % 2 == 0


def indent_of(line):
    return len(line) - len(line.lstrip())


def mark_groups(lines, out):
    """Opens a member group on the first line of each comment that stands
    above two or more declarations, and closes it on the last of them."""
    at = 0
    while at < len(lines):
        if not LEADING.match(lines[at]) or at == 0:
            at += 1
            continue
        first = at
        while at < len(lines) and LEADING.match(lines[at]):
            at += 1
        run_start, depth, ends, braces, own = at, indent_of(lines[at]) if at < len(lines) else 0, 0, 0, False
        while at < len(lines) and lines[at].strip() and not LEADING.match(lines[at]) \
                and indent_of(lines[at]) >= depth and not lines[at].strip().endswith(':'):
            stripped = lines[at].split('//')[0].rstrip()
            braces += stripped.count('{') - stripped.count('}')
            if braces < 0:
                # The brace of the enclosing scope ("}  // namespace X"):
                # the run ended on the line before it.
                break
            if indent_of(lines[at]) == depth and (stripped.endswith(';') or stripped.endswith('}')):
                ends += 1
            own = own or '///<' in out[at]
            at += 1
        # A run whose members say what each is (a comment beside each) is no
        # group: the comment above describes the first alone.
        if ends >= 2 and not own and out[first].lstrip().startswith('///') \
                and not out[first].lstrip().startswith('///<'):
            # The group opens at the end of its comment, so that the whole
            # comment, not its first line alone, is the members' brief.
            out[run_start - 1] = out[run_start - 1] + ' @{'
            out[at - 1] = close_group(out[at - 1])


def close_group(line):
    """The group's close after the code of its last line, before a
    trailing comment, which would otherwise swallow it."""
    code, mark, text = line.partition('///<')
    if not mark:
        return line + ' /** @} */'
    return code.rstrip() + ' /** @} */ ' + mark + text


def main(path):
    with open(path, encoding='utf-8') as source:
        lines = source.read().split('\n')
    name = os.path.splitext(os.path.basename(path))[0]
    text = '\n'.join(lines)
    owner = ('\\class ' + name) if re.search(r'^\s*(class|struct)\s+' + re.escape(name) + r'\b[^;]*$', text, re.M) \
        else '\\file'
    out = []
    at_top = True
    for line in lines:
        leading = LEADING.match(line)
        if at_top and leading:
            out.append('/// ' + leading.group('text'))
            continue
        if at_top and out:
            # The block names what it describes on the line after it, which
            # is "#pragma once" in these headers (doxygen needs no guard).
            if line.strip() == '#pragma once':
                out.append('/// ' + owner)
                at_top = False
                continue
            out.append('/// ' + owner)
        at_top = False
        if leading:
            out.append(leading.group('indent') + '/// ' + leading.group('text'))
            continue
        trailing = TRAILING.match(line)
        # A comment beside a lone closing brace ("}  // namespace X") names
        # the scope it closes, and describes nothing.
        if trailing and code_part_is_real(trailing.group('code')) and not trailing.group('code').lstrip().startswith('#') \
                and not trailing.group('code').strip().startswith('}'):
            out.append(trailing.group('code') + trailing.group('space') + '///< ' + trailing.group('text'))
            continue
        out.append(line)
    mark_groups(lines, out)
    sys.stdout.write('\n'.join(out))


if __name__ == '__main__':
    main(sys.argv[1])
