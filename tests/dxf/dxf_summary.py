"""Audits a DXF file with ezdxf and prints what its model space holds, one entity a line.

Exit status 1 and the audit's findings when the file does not read cleanly; otherwise one line
per entity in file order: the type, the layer and the values a test checks (texts decoded).
"""
import sys

import ezdxf


def number(v):
    return "%g" % round(v, 6)


def point(p):
    return "(%s,%s)" % (number(p[0]), number(p[1]))


def main(path):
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


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    sys.exit(main(sys.argv[1]))
