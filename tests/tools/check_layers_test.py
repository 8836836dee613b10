#!/usr/bin/env python3
"""The layer check finds each kind of fault in a small made-up tree, and passes a sound one.

Usage: check_layers_test.py REPOSITORY
"""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(sys.argv.pop(1)) / "scripts"))
import check_layers  # noqa: E402

SOUND_TABLE = "base:\nmid: base\ntop: mid base\n"
SOUND_FILES = {
    "base/a.h": "",
    "mid/b.h": '#include "base/a.h"\n',
    "mid/b.cpp": '#include "mid/b.h"\n',
    "top/c.cpp": '#include "mid/b.h"\n#include "base/a.h"\n',
}

# name, table, files changed from the sound tree, words the fault must contain
CASES = [
    ("upward include", SOUND_TABLE, {"base/a.h": '#include "mid/b.h"\n'},
     ["base/a.h", "mid/b.h", "may include only"]),
    ("include of a layer not listed", SOUND_TABLE, {"mid/b.cpp": '#include "top/c.h"\n'},
     ["mid/b.cpp", "top/c.h"]),
    ("listed layer never included", "base:\nmid: base\ntop: mid base\n",
     {"top/c.cpp": '#include "mid/b.h"\n'}, ["top lists base but includes none of it"]),
    ("folder missing from the table", "base:\nmid: base\n", {}, ["src/top/", "no line"]),
    ("table names a layer with no folder", SOUND_TABLE + "ghost: base\n", {},
     ["ghost has no folder"]),
    ("cycle between layers", "base: mid\nmid: base\ntop: mid base\n",
     {"base/a.h": '#include "mid/b.h"\n'}, ["layers include each other", "base -> mid"]),
    ("cycle between files of a layer", SOUND_TABLE,
     {"mid/b.h": '#include "base/a.h"\n#include "mid/d.h"\n', "mid/d.cpp": '#include "mid/b.h"\n'},
     ["files include each other", "src/mid/b", "src/mid/d"]),
    ("include without a layer folder", SOUND_TABLE, {"top/c.cpp": '#include "b.h"\n'},
     ["names no layer folder"]),
]


def make_tree(root, table, files):
    (root / "src").mkdir()
    (root / "src" / "layers.txt").write_text(table)
    for name, text in files.items():
        path = root / "src" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


class CheckLayersTest(unittest.TestCase):
    def faults(self, table, files):
        with tempfile.TemporaryDirectory() as folder:
            make_tree(Path(folder), table, files)
            return check_layers.check(Path(folder))

    def test_sound_tree_passes(self):
        self.assertEqual(self.faults(SOUND_TABLE, SOUND_FILES), [])

    def test_each_fault_is_reported(self):
        for name, table, changes, words in CASES:
            with self.subTest(name):
                faults = self.faults(table, {**SOUND_FILES, **changes})
                self.assertTrue(any(all(w in f for w in words) for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
