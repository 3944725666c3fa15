#!/usr/bin/env python3
"""Fails when an include runs upward between the layers of the architecture.

Each folder of the tree is a layer that may include its own files and the layers listed for it
below, nothing else. A file belongs to the longest folder of the table that holds it; a source
folder that the table does not know is an error too, so a new folder is placed before it is used.

    scripts/check-layers.py [ROOT]
"""
import os
import re
import sys

CORE = ["framework/core"]
MODEL = ["model", "calc"] + CORE
WRITERS = ["figuredrawing", "dxf", "report"] + MODEL
WINDOWS = ["framework/ui"] + CORE
DOC = ["doc", "model", "calc"] + WINDOWS

ALLOWED = {
    "framework/core": [],
    "framework/ui": CORE,
    "framework/headless": WINDOWS,
    # Qt's translations, for the Qt backend and the report viewer alike.
    "framework/qtlocale": [],
    "framework/qt": ["framework/qtlocale"] + WINDOWS,
    "calc": CORE,
    "model": ["calc"] + CORE,
    "figuredrawing": CORE,
    "dxf": ["figuredrawing"] + MODEL,
    "report": ["figuredrawing", "dxf"] + MODEL,
    "dxf/shape": WRITERS,
    "report/chapters": WRITERS,
    "doc": ["model", "calc"] + WINDOWS,
    "ui": DOC,
    "figures": ["ui", "dxf"] + DOC,
    "report/driver": ["report/chapters", "dxf/shape"] + WRITERS + DOC,
    "dialogs": ["ui", "figures", "report/driver", "report/chapters", "dxf/shape"] + WRITERS + DOC,
    "res": WINDOWS,
    # The build-time tools that write the data files beside the program.
    "res/data": WRITERS + DOC,
    "app": ["dialogs", "ui", "figures", "report/driver", "report/chapters", "dxf/shape", "framework/qt", "res"]
           + WRITERS + DOC,
    "viewer": ["report", "dxf", "figuredrawing", "framework/qtlocale"] + CORE,
    # Programs that measure or test the layers may use any of them.
    "bench": None,
    "fuzz": None,
    "tests": None,
}
SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SKIP = {".git", "scripts", "cmake", ".ci"}


def layer_of(path):
    best = None
    for layer in ALLOWED:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        top = rel_folder.split(os.sep)[0]
        if top in SKIP or top.startswith("build"):
            dirs[:] = []
            continue
        for name in sorted(files):
            if not SOURCE.search(name):
                continue
            path = os.path.normpath(os.path.join(rel_folder, name)).replace(os.sep, "/")
            layer = layer_of(path)
            if layer is None:
                problems.append(f"{path}: folder belongs to no layer; place it in scripts/check-layers.py")
                continue
            allowed = ALLOWED[layer]
            if allowed is None:
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                if "/" not in target:
                    continue  # a file of the same folder
                target_layer = layer_of(target)
                if target_layer is None or target_layer == layer or target_layer in allowed:
                    continue
                problems.append(f"{path}: includes {target} ({target_layer} is not below {layer})")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layers")
        return 1
    print("layers: every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
