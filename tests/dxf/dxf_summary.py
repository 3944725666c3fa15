"""Audits DXF files with ezdxf and prints what each one's model space holds, one entity a line.

For each file named on the command line, in order: the audit's findings when it does not read
cleanly, otherwise one line per entity in file order (the type, the layer and the values a test
checks, texts decoded); then a line "#END" and the file's status (0: clean, 1: not). One
interpreter reads them all, as starting one takes longer than reading a drawing. Exit status 1
when any file is not clean.
"""
import sys
import traceback

import ezdxf


def number(v):
    return "%g" % round(v, 6)


def point(p):
    return "(%s,%s)" % (number(p[0]), number(p[1]))


def summarize(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors or auditor.has_fixes:
        for e in auditor.errors:
            print("AUDIT-ERROR", e)
        for f in auditor.fixes:
            print("AUDIT-FIX", f)
        return 1
    print("VERSION", doc.dxfversion, doc.encoding)
    for e in doc.modelspace():
        kind = e.dxftype()
        head = "%s %s" % (kind, e.dxf.layer)
        if kind == "LINE":
            print(head, point(e.dxf.start), point(e.dxf.end))
        elif kind == "CIRCLE":
            print(head, point(e.dxf.center), number(e.dxf.radius))
        elif kind == "ARC":
            print(head, point(e.dxf.center), number(e.dxf.radius), number(e.dxf.start_angle), number(e.dxf.end_angle))
        elif kind == "TEXT":
            print(head, point(e.dxf.insert), number(e.dxf.height), number(e.dxf.rotation), e.dxf.text)
        elif kind == "3DFACE":
            print(head, " ".join(point(e.dxf.get("vtx%d" % i)) for i in range(4)))
        elif kind == "LWPOLYLINE":
            print(head, "closed" if e.closed else "open", " ".join(point(p) for p in e.get_points("xy")))
        else:
            print(head)
    return 0


def main(paths):
    worst = 0
    for path in paths:
        try:
            status = summarize(path)
        except Exception:
            # A file the reader cannot take at all: its message, in place of the summary.
            print(traceback.format_exc(), end="")
            status = 1
        print("#END", status, flush=True)
        worst = max(worst, status)
    return worst


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    # Warnings the reader logs belong to the file being read: in the same stream, in order.
    sys.stderr = sys.stdout
    sys.exit(main(sys.argv[1:]))
