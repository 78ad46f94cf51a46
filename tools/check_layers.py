#!/usr/bin/env python3
"""Holds every #include "..." of the tree to the allowed directions between folders.

Usage: check_layers.py [root]   (exit 1 and one line per fault when any is found)

The table below is the architecture: a folder may include its own files and those of the
folders listed for it; a file belongs to the longest folder of the table its path starts with.
The table has no cycle, so no two folders include each other, editor families included.
Files under tests/, fuzz/ and bench/ are held to their folder's row too, and may also include
the shared test helpers (TEST_HELPERS). An include that names no file of the tree and no
generated file fails. testing/ and demos/ bring the engine and the program together and are
not checked as includers.
"""
import os
import re
import sys

COMMON = ["common/"]
FRAMEWORK = ["platform/framework/"]            # the framework's interface headers
WEBVIEW = ["platform/webview/wke.h"]            # the web view library's interface header
PLATFORM = FRAMEWORK + WEBVIEW
PROGRAM_BASE = ["binding/", "engine/abi/"] + PLATFORM + COMMON
SUBSYSTEMS_BASE = ["forms/", "itemdata/", "skin/"] + PROGRAM_BASE
SUBSYSTEMS = ["dispatch/"] + SUBSYSTEMS_BASE
ED = "editors/"
EN = "engine/"
ENGINE_BASE = [EN + "abi/"] + COMMON
# The engine's areas from the bottom up: each may include the areas below it that it names. The
# shell (the module's Win32 side: DLL entry, images, install of every area) sits on top.
ENGINE_CORE = [EN + "core/"] + ENGINE_BASE
ENGINE_CONTROLS = [EN + "controls/", EN + "skininfo/"] + ENGINE_CORE

# (folder, the folders it may include besides itself).
TABLE = [
    ("common/", []),
    ("engine/abi/", []),
    (EN, ENGINE_BASE),
    (EN + "core/", ENGINE_BASE),
    (EN + "skininfo/", ENGINE_CORE),
    (EN + "builtin/", [EN + "skininfo/"] + ENGINE_CORE),
    (EN + "controls/", [EN + "skininfo/"] + ENGINE_CORE),
    (EN + "browser/", ENGINE_CONTROLS + WEBVIEW),
    (EN + "charts/", ENGINE_CONTROLS),
    (EN + "popups/", ENGINE_CONTROLS),
    (EN + "items/", [EN + "popups/"] + ENGINE_CONTROLS),
    (EN + "shell/", [EN + "items/", EN + "popups/", EN + "charts/", EN + "browser/", EN + "builtin/"]
                    + ENGINE_CONTROLS + WEBVIEW),
    ("platform/webview/wke.h", []),
    ("platform/webview/", WEBVIEW + COMMON),
    ("platform/webview/standin/", WEBVIEW + COMMON),
    ("platform/framework/", COMMON),
    ("platform/framework/standin/", FRAMEWORK + COMMON),
    ("binding/", PROGRAM_BASE),
    ("forms/", PROGRAM_BASE),
    ("itemdata/", PROGRAM_BASE),
    ("skin/", PROGRAM_BASE),
    ("dispatch/", SUBSYSTEMS_BASE),
    ("itemeditor/", SUBSYSTEMS),
    (ED + "common/", SUBSYSTEMS),
    (ED + "library/", [ED + "common/"] + SUBSYSTEMS),
    (ED + "skeleton/", [ED + "library/", ED + "common/"] + SUBSYSTEMS),
    (ED + "web_picture/", [ED + "common/"] + SUBSYSTEMS),
    (ED + "font_colour/", [ED + "skeleton/", ED + "common/"] + SUBSYSTEMS),
    (ED + "values/", [ED + "font_colour/", ED + "web_picture/", ED + "skeleton/", ED + "common/"] + SUBSYSTEMS),
    (ED + "params/", [ED + "values/", ED + "font_colour/", ED + "common/"] + SUBSYSTEMS),
    (ED + "items/", [ED + "params/", ED + "skeleton/", ED + "library/", ED + "common/", "itemeditor/"] + SUBSYSTEMS),
    ("skinpreview/", [ED + "common/"] + SUBSYSTEMS),
    ("skineditor/", [ED + "items/", ED + "params/", ED + "values/", ED + "font_colour/", ED + "web_picture/",
                     ED + "skeleton/", ED + "library/", ED + "common/", "skinpreview/"] + SUBSYSTEMS),
    ("app/", [ED + "items/", ED + "params/", ED + "values/", ED + "font_colour/", ED + "web_picture/",
              ED + "skeleton/", ED + "library/", ED + "common/", "itemeditor/", "skineditor/", "skinpreview/"]
             + SUBSYSTEMS),
    ("testing/", None),   # brings everything together: not checked as an includer
    ("demos/", None),
]
# What every test, fuzz target and benchmark may include besides its folder's row: the shared test
# helpers, the demo windows' layouts, and the stand-ins' automation and test hooks.
TEST_HELPERS = ["testing/", "demos/forms/", "platform/framework/standin/", "platform/webview/standin/"]
# Tests that reach across the layers on purpose, by name (file, include), each with why.
TEST_EXCEPTIONS = {
    # The property numbers of the shared kinds against the engine's kinds and the framework's table.
    ("engine/abi/tests/control_properties_test.cpp", "engine/controls/control_kinds.h"),
    ("engine/abi/tests/control_properties_test.cpp", "platform/framework/kind_table.h"),
    # The program's built-in cursors read by the engine's own reader.
    ("editors/common/tests/program_data_test.cpp", "engine/controls/pointer_bytes.h"),
    # Element lists checked against skins the engine's skin tests build.
    ("skin/tests/element_list_test.cpp", "engine/skininfo/tests/skin_test_util.h"),
    ("skin/tests/skin_info_test.cpp", "engine/skininfo/tests/skin_test_util.h"),
    # The preview's refresh measured against the engine's packed-skin decoder.
    ("skinpreview/bench/preview_refresh_bench.cpp", "engine/skininfo/packed_skin.h"),
    # Packed skins built by the engine's own packer as fixtures.
    ("skinpreview/tests/frame_skins_test.cpp", "engine/skininfo/packed_skin.h"),
    ("skin/tests/skin_info_test.cpp", "engine/skininfo/packed_skin.h"),
    # The engine's exports called through the program's entry table, as the program calls them.
    ("engine/browser/tests/browser_win_test.cpp", "binding/engine_entries.h"),
    ("engine/popups/tests/popup_lists_test.cpp", "binding/engine_entries.h"),
    ("engine/items/tests/items_exports_test.cpp", "binding/engine_entries.h"),
    ("engine/charts/tests/chart_exports_test.cpp", "binding/engine_entries.h"),
    # Pointer and pop-up tests over controls with the item kinds' and pop-ups' views installed, as
    # the module's shell installs them.
    ("engine/controls/tests/control_pointer_test.cpp", "engine/items/win/item_views.h"),
    ("engine/controls/tests/control_pointer_test.cpp", "engine/popups/win/popups_install.h"),
    ("engine/popups/tests/popup_skins_test.cpp", "engine/items/win/item_views.h"),
    ("engine/popups/tests/popup_skins_test.cpp", "engine/shell/win/engine_shell.h"),
    # The built-in pointers checked by the controls' own pointer reader.
    ("engine/builtin/tests/builtin_data_test.cpp", "engine/controls/pointer_bytes.h"),
}
# Files the build writes, by the folder whose rules they follow.
GENERATED = {"engine/engine_export_names.inc": "engine/abi/"}  # from engine/abi/module_exports.h
SKIPPED_FOLDERS = ("build/", ".git/")
TEST_FOLDERS = {"tests", "fuzz", "bench"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path, table):
    best = None
    for folder, _ in table:
        if path.startswith(folder) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def table_cycles(table):
    """Cycles of the table itself, as lists of folders (the table must have none)."""
    allowed = {folder: set(a or []) - {folder} for folder, a in table}
    cycles, state = [], {}

    def visit(folder, trail):
        state[folder] = "open"
        for nxt in sorted(allowed.get(folder, ())):
            if state.get(nxt) == "open":
                cycles.append(trail[trail.index(nxt):] + [nxt] if nxt in trail else [folder, nxt])
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[folder] = "done"

    for folder in allowed:
        if folder not in state:
            visit(folder, [folder])
    return cycles


def include_cycles(edges):
    """Pairs of folders whose files include each other (the table forbids these; named for the reader)."""
    return sorted({tuple(sorted((a, b))) for a, b in edges if (b, a) in edges})


def check(root, table=TABLE):
    faults = [f"layers table: cycle {' -> '.join(c)}" for c in table_cycles(table)]
    rows = dict(table)
    edges = set()
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root).replace(os.sep, "/")
        rel_folder = "" if rel_folder == "." else rel_folder + "/"
        dirs[:] = [d for d in dirs if not (rel_folder + d + "/").startswith(SKIPPED_FOLDERS)]
        for name in files:
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = rel_folder + name
            own = folder_of(path, table)
            if own is None or rows[own] is None:
                continue
            is_test = any(part in TEST_FOLDERS for part in path.split("/")[:-1])
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                if included in GENERATED:
                    target = GENERATED[included]
                elif os.path.isfile(os.path.join(root, included)):
                    target = folder_of(included, table)
                else:
                    faults.append(f"{path}: includes {included}, which is no file of the tree")
                    continue
                if target == own:
                    continue
                if not is_test:
                    edges.add((own, target))
                if target in rows[own] or any(included.startswith(a) for a in rows[own] if a.endswith(".h")):
                    continue
                if is_test and (any(included.startswith(h) for h in TEST_HELPERS) or (path, included) in TEST_EXCEPTIONS):
                    continue
                faults.append(f"{path}: includes {included} ({own} may not include {target})")
    for a, b in include_cycles(edges):
        faults.append(f"cycle: {a} and {b} include each other")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = check(os.path.abspath(root))
    for line in faults:
        print(line)
    if faults:
        print(f"layers: {len(faults)} faults")
        return 1
    print("layers: every include goes an allowed way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
