# Shared by the tests' DXF checks: ezdxf, an independent reader, opens and audits the
# drawings. Starting Python with ezdxf takes seconds, so one check takes every file of a
# test in one process.
import sys

import ezdxf
from ezdxf.lldxf.const import DXFStructureError


def read(path, problems):
    """The document, or None with the reason added to problems when ezdxf cannot read it."""
    try:
        return ezdxf.readfile(path)
    except (IOError, DXFStructureError) as e:
        problems.append("ezdxf.readfile failed: %s" % e)
        return None


def read_and_audit(path, problems, allowed_fixes=None):
    """As read, with the audit's errors added to problems, and its fixes too unless
    allowed_fixes is None; a fix (code, message) in allowed_fixes is no problem."""
    doc = read(path, problems)
    if doc is None:
        return None
    auditor = doc.audit()
    for e in auditor.errors:
        problems.append("audit error %s: %s" % (e.code, e.message))
    if allowed_fixes is not None:
        for f in auditor.fixes:
            if (f.code, f.message) not in allowed_fixes:
                problems.append("audit fix %s: %s" % (f.code, f.message))
    return doc


def undefined_layers_and_line_types(doc, entities, problems):
    for e in entities:
        if not doc.layers.has_entry(e.dxf.layer):
            problems.append("%s: layer %s undefined" % (e.dxf.handle, e.dxf.layer))
        if e.dxf.hasattr("linetype") and e.dxf.linetype not in doc.linetypes:
            problems.append("%s: line type %s undefined" % (e.dxf.handle, e.dxf.linetype))


def main(check, arguments_per_file, usage):
    """Runs check(problems, FILE, ...) on each group of arguments_per_file command-line
    arguments and prints every problem after its file's name: exits 0 when all is well,
    1 when there are problems, 2 on a wrong command line."""
    args = sys.argv[1:]
    if not args or len(args) % arguments_per_file:
        print("usage:", usage)
        return 2
    failed = False
    for k in range(0, len(args), arguments_per_file):
        problems = []
        check(problems, *args[k:k + arguments_per_file])
        for p in problems:
            print("%s: %s" % (args[k], p))
        failed = failed or bool(problems)
    return 1 if failed else 0
