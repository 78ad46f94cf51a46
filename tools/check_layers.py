#!/usr/bin/env python3
"""Holds every #include "..." of the tree to the allowed directions between folders.

Usage: check_layers.py [root]   (exit 1 and one line per wrong-way include when any is found)

The table below is the architecture: a folder may include its own files and those of the
folders listed for it. Files under tests/, fuzz/ and bench/ folders, and testing/, may include
what they test and are not checked; demos/ shows the engine and the program together.
"""
import os
import re
import sys

COMMON = ["common/"]
FRAMEWORK = ["platform/framework/"]            # the framework's interface headers
WEBVIEW = ["platform/webview/wke.h"]            # the web view library's interface header
PLATFORM = FRAMEWORK + WEBVIEW
PROGRAM_BASE = ["binding/", "engine/abi/"] + PLATFORM + COMMON
SUBSYSTEMS = ["forms/", "dispatch/", "itemdata/", "skin/"]
EDITORS = ["editors/", "itemeditor/", "skineditor/", "skinpreview/"]

# (folder prefix, what it may include besides itself); the longest matching prefix holds.
RULES = [
    ("common/", COMMON),
    ("engine/abi/", ["engine/abi/"]),
    ("engine/", ["engine/"] + COMMON + WEBVIEW),
    ("binding/", PROGRAM_BASE),
    ("platform/framework/standin/", FRAMEWORK + COMMON),
    ("platform/framework/", FRAMEWORK + COMMON),
    ("platform/webview/standin/", ["platform/webview/"] + COMMON),
    ("platform/webview/", ["platform/webview/"] + COMMON),
    ("forms/", SUBSYSTEMS + PROGRAM_BASE),
    ("dispatch/", SUBSYSTEMS + PROGRAM_BASE),
    ("itemdata/", SUBSYSTEMS + PROGRAM_BASE),
    ("skin/", SUBSYSTEMS + PROGRAM_BASE),
    ("editors/", EDITORS + SUBSYSTEMS + PROGRAM_BASE),
    ("itemeditor/", EDITORS + SUBSYSTEMS + PROGRAM_BASE),
    ("skineditor/", EDITORS + SUBSYSTEMS + PROGRAM_BASE),
    ("skinpreview/", EDITORS + SUBSYSTEMS + PROGRAM_BASE),
    ("app/", ["app/"] + EDITORS + SUBSYSTEMS + PROGRAM_BASE),
]
UNCHECKED = ("testing/", "demos/", "build/", ".git/")
TEST_FOLDERS = {"tests", "fuzz", "bench"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def rule_for(path):
    best = None
    for prefix, allowed in RULES:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, allowed)
    return best


def own_area(path, prefix):
    # A file may include its own area: the rule's folder, or for the engine its own tree.
    return [prefix]


def check(root):
    wrong = []
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root).replace(os.sep, "/")
        rel_folder = "" if rel_folder == "." else rel_folder + "/"
        dirs[:] = [d for d in dirs if not (rel_folder + d + "/").startswith(UNCHECKED) and d not in TEST_FOLDERS]
        for name in files:
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = rel_folder + name
            rule = rule_for(path)
            if rule is None:
                continue
            prefix, allowed = rule
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                if "/" not in included:
                    continue  # a file beside it, or a generated file
                if not os.path.exists(os.path.join(root, included)):
                    continue  # generated in the build tree
                if any(included.startswith(a) for a in own_area(path, prefix) + allowed):
                    continue
                wrong.append(f"{path}: includes {included}")
    return wrong


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    wrong = check(os.path.abspath(root))
    for line in wrong:
        print(line)
    if wrong:
        print(f"layers: {len(wrong)} wrong-way includes")
        return 1
    print("layers: every include goes an allowed way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
