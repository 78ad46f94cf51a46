#!/usr/bin/env python3
"""Writes engine/controls/combining_marks.cpp: the combining marks of the Basic Multilingual Plane
(general categories Mn, Mc and Me) and the Unicode blocks they lie in, from Python's Unicode
database and the Blocks.txt beside Perl's (both Unicode 14 on Debian 12).
Usage: python3 tools/make_combining_marks.py [Blocks.txt] > engine/controls/combining_marks.cpp"""
import re
import sys
import unicodedata

blocks_path = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/perl/5.36.0/unicore/Blocks.txt'
blocks = []
for line in open(blocks_path, encoding='utf-8'):
    m = re.match(r'([0-9A-F]+)\.\.([0-9A-F]+); (.*)', line)
    if m and int(m.group(1), 16) < 0x10000:
        blocks.append((int(m.group(1), 16), int(m.group(2), 16), m.group(3).strip()))


def block_of(c):
    return next(b for b in blocks if b[0] <= c <= b[1])


marks = []
for c in range(0x10000):
    if 0xD800 <= c <= 0xDFFF or unicodedata.category(chr(c)) not in ('Mn', 'Mc', 'Me'):
        continue
    b = block_of(c)
    if marks and marks[-1][1] == c - 1 and marks[-1][2] == b:
        marks[-1][1] = c
    else:
        marks.append([c, c, b])
used = sorted({m[2] for m in marks})

out = sys.stdout
out.write('// Written by tools/make_combining_marks.py from Unicode %s; do not edit.\n' % unicodedata.unidata_version)
out.write('#include "engine/controls/combining_marks.h"\n\n#include <algorithm>\n#include <iterator>\n\n')
out.write('namespace lumo::engine {\nnamespace {\n\nstruct UnitRange {\n  char16_t first;\n  char16_t last;\n};\n\n')
out.write('// The blocks that hold combining marks.\nconstexpr UnitRange kBlocks[] = {\n')
for a, b, name in used:
    out.write('    {0x%04X, 0x%04X},  // %s\n' % (a, b, name))
out.write('};\n\n// The combining marks, in order.\nconstexpr UnitRange kMarks[] = {\n')
row = []
for a, b, _ in marks:
    row.append('{0x%04X, 0x%04X}' % (a, b))
    if len(row) == 5:
        out.write('    ' + ', '.join(row) + ',\n')
        row = []
if row:
    out.write('    ' + ', '.join(row) + ',\n')
out.write('''};

}  // namespace

std::optional<CombiningMarkBlock> BlockOfCombiningMark(char16_t unit) {
  const auto mark = std::upper_bound(std::begin(kMarks), std::end(kMarks), unit,
                                     [](char16_t u, const UnitRange& r) { return u < r.first; });
  if (mark == std::begin(kMarks) || unit > std::prev(mark)->last) return std::nullopt;
  const auto block = std::upper_bound(std::begin(kBlocks), std::end(kBlocks), unit,
                                      [](char16_t u, const UnitRange& r) { return u < r.first; });
  if (block == std::begin(kBlocks)) return std::nullopt;
  return CombiningMarkBlock{std::prev(block)->first, std::prev(block)->last};
}

}  // namespace lumo::engine
''')
