#!/usr/bin/env python3
"""Fails when an include runs upward between the layers of the architecture.

Each folder of the tree is a layer that may include its own files and the layers listed for it
below, nothing else. A file belongs to the longest folder of the table that holds it; a source
folder that the table does not know is an error too, so a new folder is placed before it is used.

The calculation library is three layers: its records (the structures, enumerations and table
sizes that cross between the program and the library, CALC_RECORDS); its shared rules (inline
definitions over those records that the library computes by and the pages, figures and chapters
check and print by, CALC_RULES), both of which the model and everything above it may include; and
its stages (every other header of calc/: the exports and the library's insides), which only
stages/ calls, and the one report figure named in STAGE_CALLERS. A new header of calc/ is a stage
until it is named a record or a rule here.

    scripts/check-layers.py [ROOT]
"""
import os
import re
import sys

# The headers of calc/ that hold records only; the layer they form.
CALC_RECORDS = {
    "calc/BeamRecords.h",
    "calc/CatalogueRecords.h",
    "calc/Enums.h",
    "calc/Records.h",
    "calc/ResultRecords.h",
    "calc/ShaftRecords.h",
    "calc/SoilRecords.h",
    "calc/TableLimits.h",
}
RECORDS = "calc/records"

# The headers of calc/ that hold the rules the library and the program share: each rule written
# once, inline and without state, so that a page, a figure or a chapter cannot take it otherwise
# than the calculation does. They use the records; a record uses no rule.
CALC_RULES = {
    # Where the members stand: levels, loads along the wale, its length, the strut's clear length
    # and the ring it allows for, the joints of a ring on its sides.
    "calc/MemberLayout.h",
    # What a member must be to stand: the stacks of wale and struts, a zero allowable stress.
    "calc/MemberRules.h",
    # Whole ring pitches, which the outer-frame page checks and the automatic design fits to.
    "calc/RingPitch.h",
    # Where a circular frame's check under bending and compression cannot be made.
    "calc/CircularBendingStress.h",
}
RULES = "calc/rules"

# Files outside stages/ that call a stage of the library, with why.
STAGE_CALLERS = {
    # Draws the vertical beam's moment line with the library's cantilever formula, so that the
    # figure and the calculation cannot differ.
    "report/VerticalBeamFigure.cpp",
}

CORE = ["framework/core"]
MODEL = ["model", RECORDS, RULES] + CORE
WRITERS = ["figuredrawing", "dxf", "report"] + MODEL
WINDOWS = ["framework/ui"] + CORE
DOC = ["document", "model", RECORDS, RULES] + WINDOWS

ALLOWED = {
    "framework/core": [],
    "framework/ui": CORE,
    "framework/headless": WINDOWS,
    # Qt's translations, for the Qt backend and the report viewer alike.
    "framework/qtlocale": [],
    "framework/qt": ["framework/qtlocale"] + WINDOWS,
    RECORDS: CORE,
    RULES: [RECORDS] + CORE,
    "calc": [RULES, RECORDS] + CORE,
    "model": [RULES, RECORDS] + CORE,
    "figuredrawing": ["dxf"] + CORE,
    "dxf": MODEL,
    "report": ["figuredrawing", "dxf"] + MODEL,
    "dxf/shape": WRITERS,
    "report/chapters": WRITERS,
    # The document tells the library the unit system of a project it reads, and has the verdict
    # on stored results judge that project, through their stages.
    "document": ["model", RECORDS, RULES, "stages"] + WINDOWS,
    # The calculation stages: the library's calls, fed from the model or a dialog's own tables.
    "stages": ["calc"] + MODEL,
    "ui": DOC,
    "figures": ["ui", "dxf"] + DOC,
    "reportdriver": ["report/chapters", "dxf/shape"] + WRITERS + DOC,
    "dialogs": ["ui", "figures", "reportdriver", "report/chapters", "dxf/shape", "stages"] + WRITERS + DOC,
    "res": WINDOWS,
    # The build-time tools that write the data files beside the program, through the program's own
    # code: the document's catalogue writers and the report's drawing of its fixed figures.
    "res/data": WRITERS + DOC,
    "app": ["dialogs", "ui", "figures", "reportdriver", "report/chapters", "dxf/shape", "stages", "framework/qt", "res"]
           + WRITERS + DOC,
    "viewer": ["report", "dxf", "figuredrawing", "framework/qtlocale"] + CORE,
    # Programs that measure or test the layers may use any of them.
    "bench": None,
    "fuzz": None,
    "tests": None,
}
PROGRAMS = {"bench", "fuzz", "tests"}
SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SKIP = {".git", "scripts", "cmake", ".ci"}


def layer_of(path):
    if path in CALC_RECORDS:
        return RECORDS
    if path in CALC_RULES:
        return RULES
    best = None
    for layer in ALLOWED:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def table_disagreements(root):
    """The layer table here, the folders the build adds and README's layer table name the same
    folders, so that none of the three drifts from the others."""
    problems = []
    if not os.path.exists(os.path.join(root, "CMakeLists.txt")):
        return problems  # a tree of sources only, such as the check's own test
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        parts = re.search(r"set\(ZELKORA_PARTS(.*?)\)", f.read(), re.S)
    built = set(parts.group(1).split()) if parts else set()
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    section = readme.split("## How the code is layered", 1)[-1].split("\n## ", 1)[0]
    named = set(re.findall(r"`([a-z/]+)`", section))
    for layer in ALLOWED:
        if layer in PROGRAMS or layer in ("res/data", RECORDS, RULES):
            continue
        if layer not in built:
            problems.append(f"{layer}: a layer here, but not in CMakeLists.txt's ZELKORA_PARTS")
        if layer not in named:
            problems.append(f"{layer}: a layer here, but not in README's layer table")
    for part in built:
        if part not in ALLOWED:
            problems.append(f"{part}: built by CMakeLists.txt, but no layer here")
    return problems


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
                if target_layer == "calc" and path in STAGE_CALLERS:
                    continue
                if target_layer == "calc":
                    problems.append(f"{path}: includes {target}, a stage of the calculation library: only stages/ "
                                    "calls the library")
                else:
                    problems.append(f"{path}: includes {target} ({target_layer} is not below {layer})")
    for name in sorted(CALC_RECORDS | CALC_RULES | STAGE_CALLERS):
        if os.path.exists(os.path.join(root, "CMakeLists.txt")) and not os.path.exists(os.path.join(root, name)):
            problems.append(f"{name}: named in scripts/check-layers.py, but no such file")
    problems += table_disagreements(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) with the layers")
        return 1
    print("layers: every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
