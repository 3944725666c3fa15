#!/usr/bin/env python3
"""The layer check on small planted trees: what it must refuse and what it must let through.

    scripts/check-layers-test.py
"""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")

# (file planted, the line it holds, whether the check passes)
CASES = [
    ("model/Bad.cpp", '#include "document/ZelkoDoc.h"', False),
    # The library's records serve every layer from the model up...
    ("model/Good.h", '#include "calc/Records.h"', True),
    ("report/chapters/Good.cpp", '#include "calc/ResultRecords.h"', True),
    ("dialogs/Good.cpp", '#include "calc/Enums.h"', True),
    # ...its stages only stages/ and the one figure that draws with the cantilever formula.
    ("stages/Good.cpp", '#include "calc/Mevanto.h"', True),
    ("report/VerticalBeamFigure.cpp", '#include "calc/Mevanto.h"', True),
    ("dialogs/Bad.cpp", '#include "calc/Mevanto.h"', False),
    ("app/Bad.cpp", '#include "calc/Mevanto.h"', False),
    ("document/Bad.cpp", '#include "calc/Mevanto.h"', False),
    ("report/OtherFigure.cpp", '#include "calc/Mevanto.h"', False),
    ("model/Bad.cpp", '#include "calc/UnitSystem.h"', False),
    # A header of calc/ not named a record is a stage.
    ("model/Bad.cpp", '#include "calc/NewHeader.h"', False),
    # A record that pulled in a stage would hand it to every layer.
    ("calc/Records.h", '#include "calc/Mevanto.h"', False),
    # The shared rules serve the library and every layer from the model up, as the records do...
    ("model/Good.cpp", '#include "calc/MemberRules.h"', True),
    ("report/chapters/Good.cpp", '#include "calc/MemberLayout.h"', True),
    ("calc/Good.cpp", '#include "calc/MemberRules.h"', True),
    # ...stand on the records, never on a stage...
    ("calc/MemberRules.h", '#include "calc/ResultRecords.h"', True),
    ("calc/MemberLayout.h", '#include "calc/Numerics.h"', False),
    # ...and a record stands on no rule.
    ("calc/ResultRecords.h", '#include "calc/MemberRules.h"', False),
]


def run(path, line):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(line + "\n")
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failures = 0
    for path, line, passes in CASES:
        code, out = run(path, line)
        if (code == 0) != passes:
            failures += 1
            print(f"FAIL {path} with {line}: exit {code}, expected {'0' if passes else 'non-zero'}\n{out}")
    print(f"{len(CASES) - failures} of {len(CASES)} planted trees judged right")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
