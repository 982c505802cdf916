#!/usr/bin/env python3
"""The screen contract, checked on the sources of the screens.

Reads the C++ sources under the folders given (modules/ and client/ of the
tree; test folders are skipped) and reports, as "file:line: rule: text",
every place that breaks the way a screen is written (docs/SCREENS.md):

  destructor       a screen, frame or dialog class with a destructor that has
                   a body, unless a comment line "// Owns: <reason>" stands
                   directly above it (the screen owns something the base cannot
                   know: a server job, a file, a thread). "= default" is fine.
  provider-dataset a client dataset made on a provider with new/make_unique
                   and no connection: it would read the process-wide
                   connection instead of the screen's. Use CreateClientDataSet
                   (AdoptClientDataSet for a kind of its own, TScreenData in
                   a frame or dialog), or pass the connection.
  qdialog          a dialog class deriving from QDialog directly instead of
                   the program's dialog base.
  grid-header      header titles written on a grid that shows a dataset's
                   rows (a data grid, or a table filled from fields): the
                   fields carry their titles. A table of data that is no
                   dataset says so with "// Not a dataset: <what>" above the
                   write.

An allow-list file ("--allow") names findings that are known and still to
be converted, one "file:class" a line ("#" starts a comment); they are
listed but do not fail the check. Exit status 1 when anything else is found.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h")

# Classes whose descendants are screens, frames or dialogs.
SCREEN_ROOTS = {"TQumoForm", "TQumoDBForm", "QDialog", "TQumoDlg", "TSettingsFrame", "TFormSettingsFrame"}
# Qt widget classes: a class below one of these whose name says it is a
# frame, form or dialog is a screen class too.
QT_WIDGETS = {
    "QWidget", "QFrame", "QDialog", "QMainWindow", "QScrollArea", "QGroupBox", "QTabWidget", "QStackedWidget",
    "QSplitter", "QWizard", "QWizardPage", "QDockWidget", "QLabel", "QTableWidget", "QTreeWidget", "QTableView",
    "QTreeView", "QListWidget", "QToolBar", "QMdiSubWindow",
}
SCREEN_NAME = re.compile(r"(Frame|Form|Dialog|Dlg|Wizard)$")

DATASET_CLASS = re.compile(r"T\w*ClientData[sS]et")
HEADER_WRITES = ("setHorizontalHeaderLabels", "setHeaderLabels", "setHorizontalHeaderItem", "setHeaderLabel",
                 "setHeaderData")

OWNS_MARK = re.compile(r"^\s*//\s*Owns:\s*\S")
NOT_DATASET_MARK = re.compile(r"^\s*//\s*Not a dataset:\s*\S")


def strip_code(text):
    """The text with comments and string literals blanked (same length and
    lines), so patterns only see code."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == '"' or c == "'":
            if c == '"' and i > 0 and text[i - 1] == "R":
                m = re.match(r'"([^(]*)\(', text[i:])
                if m:
                    end = text.find(")" + m.group(1) + '"', i)
                    end = n if end < 0 else end + len(m.group(1)) + 2
                    out.append('"' + "".join(ch if ch == "\n" else " " for ch in text[i + 1:end - 1]) + '"')
                    i = end
                    continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * max(0, j - i - 2) + (c if j - i >= 2 else ""))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def balanced(text, open_pos):
    """The text between the parenthesis at open_pos and its match."""
    depth = 0
    for j in range(open_pos, len(text)):
        if text[j] == "(":
            depth += 1
        elif text[j] == ")":
            depth -= 1
            if depth == 0:
                return text[open_pos + 1:j]
    return text[open_pos + 1:]


def top_level_args(args):
    parts, depth, current = [], 0, []
    for ch in args:
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(ch)
    parts.append("".join(current))
    return [p.strip() for p in parts if p.strip()]


class Source:
    def __init__(self, path, rel):
        self.path = path
        self.rel = rel
        with open(path, encoding="utf-8", errors="replace") as f:
            self.text = f.read()
        self.code = strip_code(self.text)
        self.lines = self.text.split("\n")

    def marked(self, line, mark):
        """Whether the comment block directly above the line holds the mark."""
        k = line - 2
        while k >= 0 and self.lines[k].strip().startswith("//"):
            if mark.match(self.lines[k]):
                return True
            k -= 1
        return False


CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:\w+_EXPORT\s+)?(\w+)\s*(?:final\s*)?:\s*([^;{]*)\{")


def parse_classes(sources):
    bases = {}
    for src in sources:
        for m in CLASS_HEAD.finditer(src.code):
            names = []
            for part in top_level_args(m.group(2)):
                part = re.sub(r"\b(public|protected|private|virtual)\b", "", part)
                part = re.sub(r"<.*>", "", part).strip()
                if part:
                    names.append(part.split("::")[-1])
            bases.setdefault(m.group(1), set()).update(names)
    return bases


def reaches(name, bases, targets, seen=None):
    seen = seen or set()
    if name in targets:
        return True
    if name in seen:
        return False
    seen.add(name)
    return any(reaches(b, bases, targets, seen) for b in bases.get(name, ()))


def is_screen_class(name, bases):
    if reaches(name, bases, SCREEN_ROOTS):
        return True
    return bool(SCREEN_NAME.search(name)) and reaches(name, bases, QT_WIDGETS)


def enclosing_class(src, pos):
    """The class of the member function a position is in (a .cpp), or of
    the class body around it (a header); empty when none."""
    best = ""
    # Definitions start a line: "void TFoo::Bar(", "TFoo::TFoo(".
    for m in re.finditer(r"^(?!\s)(?:[\w:<>,*&]+\s+)*(?:\w+::)*(\w+)::(~?\w+)\s*\(", src.code[:pos], re.M):
        best = m.group(1)
    if best:
        return best
    for m in CLASS_HEAD.finditer(src.code[:pos]):
        best = m.group(1)
    return best


def check_destructors(src, bases, report):
    code = src.code
    for m in re.finditer(r"\b(\w+)::~(\w+)\s*\(\s*\)", code):
        if m.group(1) != m.group(2):
            continue
        rest = code[m.end():m.end() + 200]
        if re.match(r"\s*(noexcept\s*)?=\s*default\s*;", rest) or re.match(r"\s*(noexcept\s*)?;", rest):
            continue
        if not re.match(r"\s*(noexcept\s*)?(\{|:)", rest):
            continue
        name = m.group(1)
        line = line_of(code, m.start())
        if is_screen_class(name, bases) and not src.marked(line, OWNS_MARK):
            report(src, line, "destructor", name,
                   f"destructor of {name} without a reason; the base silences and deletes the screen's data "
                   "(mark what it owns with \"// Owns: ...\" above it)")
    for m in re.finditer(r"(?<![:\w])~(\w+)\s*\(\s*\)\s*((?:override|final|noexcept)\s*)*\{", code):
        name = m.group(1)
        line = line_of(code, m.start())
        if is_screen_class(name, bases) and not src.marked(line, OWNS_MARK):
            report(src, line, "destructor", name,
                   f"destructor of {name} without a reason; the base silences and deletes the screen's data "
                   "(mark what it owns with \"// Owns: ...\" above it)")


def check_provider_datasets(src, bases, report):
    code = src.code
    pattern = re.compile(r"(?:\bnew\s+(" + DATASET_CLASS.pattern + r")\s*\(|make_unique\s*<\s*("
                         + DATASET_CLASS.pattern + r")\s*>\s*\()")
    for m in pattern.finditer(code):
        args = top_level_args(balanced(src.text[:len(code)], m.end() - 1))
        # None: a dataset of its own rows; two: the connection is given; one
        # that names a connection: a kind whose one argument is it.
        if len(args) != 1 or re.search(r"[Cc]onnection", args[0]):
            continue
        owner = enclosing_class(src, m.start())
        if not is_screen_class(owner, bases):
            continue
        # Adopted by the screen: it sets the screen's connection.
        statement_start = max(code.rfind(";", 0, m.start()), code.rfind("{", 0, m.start()))
        if "AdoptClientDataSet" in code[statement_start:m.start()]:
            continue
        cls = m.group(1) or m.group(2)
        line = line_of(code, m.start())
        report(src, line, "provider-dataset", owner,
               f"{cls} on provider {args[0]} made without the screen's connection; use CreateClientDataSet "
               "(AdoptClientDataSet, TScreenData) or pass the connection")


def check_qdialog(src, report):
    for m in CLASS_HEAD.finditer(src.code):
        direct = [re.sub(r"\b(public|protected|private|virtual)\b", "", p).strip()
                  for p in top_level_args(m.group(2))]
        if "QDialog" in direct:
            report(src, line_of(src.code, m.start()), "qdialog", m.group(1),
                   f"dialog class {m.group(1)} derives from QDialog directly; derive from the program's dialog base")


def function_bodies(code):
    """The bodies of the functions a file defines (a definition starts a line)."""
    bodies = []
    for m in re.finditer(r"^(?!\s)[^;#{}\n]*\([^;{}]*\)[^;{}]*\{", code, re.M):
        depth, j = 0, m.end() - 1
        while j < len(code):
            if code[j] == "{":
                depth += 1
            elif code[j] == "}":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        bodies.append(code[m.end():j])
    return bodies


HEADER_WRITE = re.compile(r"(?:\b(\w+)\s*(?:->|\.)\s*)?\b(" + "|".join(HEADER_WRITES) + r")\s*\("
                          r"|\b(\w+)\s*->\s*headerItem\s*\(\s*\)\s*->\s*setText\s*\(")
FIELD_READ = re.compile(r"\bFieldByName\s*\(|\bFields\s*\(|\bFindField\s*\(")
DATA_GRID = r"\b(TQumoDBgrid|TQumoTreeList)\s*\*\s*"


def check_grid_headers(src, report):
    code = src.code
    bodies = function_bodies(code)
    for m in HEADER_WRITE.finditer(code):
        var = m.group(1) or m.group(3) or "this"
        line = line_of(code, m.start())
        if src.marked(line, NOT_DATASET_MARK):
            continue
        declared_grid = var != "this" and re.search(DATA_GRID + re.escape(var) + r"\b", code)
        if var == "this":
            fills = re.compile(r"(?<![\w>.])(setItem|addTopLevelItem|insertTopLevelItem)\s*\("
                               r"|QTreeWidgetItem\s*\(\s*this\b")
        else:
            v = re.escape(var)
            fills = re.compile(r"\b" + v + r"\s*->\s*(setItem|addTopLevelItem|insertTopLevelItem)\s*\("
                               r"|QTreeWidgetItem\s*\(\s*" + v + r"\b")
        # The table shows a dataset's rows: a function puts rows in it and
        # reads fields.
        filled = any(fills.search(body) and FIELD_READ.search(body) for body in bodies)
        if declared_grid or filled:
            report(src, line, "grid-header", enclosing_class(src, m.start()),
                   f"header titles written on {var}, which shows a dataset's rows; the fields carry the titles "
                   "(or say \"// Not a dataset: ...\" above it)")


def collect(base, folders, skip_tests=True):
    sources = []
    for folder in folders:
        root = os.path.join(base, folder)
        for dirpath, dirnames, filenames in os.walk(root):
            dirnames[:] = sorted(d for d in dirnames if not (skip_tests and d == "tests"))
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(dirpath, name)
                    sources.append(Source(path, os.path.relpath(path, base)))
    return sources


def read_allow_list(path):
    allowed = set()
    if not path:
        return allowed
    with open(path, encoding="utf-8") as f:
        for raw in f:
            entry = raw.split("#", 1)[0].strip()
            if entry:
                allowed.add(entry)
    return allowed


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="+", help="folders to check, relative to --base")
    parser.add_argument("--base", default=".", help="the tree the folders and reported paths are relative to")
    parser.add_argument("--allow", help="file of known findings (file:class a line)")
    parser.add_argument("--classes-from", action="append", default=[],
                        help="further folders (relative to --base) whose classes count as bases, not checked")
    args = parser.parse_args(argv)

    sources = collect(args.base, args.folders)
    known = collect(args.base, args.classes_from)
    bases = parse_classes(known + sources)
    allowed = read_allow_list(args.allow)
    used = set()
    failures = []
    listed = []

    def report(src, line, rule, cls, text):
        key = f"{src.rel}:{cls}"
        message = f"{src.rel}:{line}: {rule}: {text}"
        if rule in ("qdialog", "grid-header") and key in allowed:
            used.add(key)
            listed.append(message)
        else:
            failures.append(message)

    for src in sources:
        check_destructors(src, bases, report)
        check_provider_datasets(src, bases, report)
        check_qdialog(src, report)
        check_grid_headers(src, report)

    for message in listed:
        print(f"(allowed) {message}")
    for entry in sorted(allowed - used):
        print(f"note: allow-list entry {entry} has no finding any more; remove it")
    for message in failures:
        print(message)
    if failures:
        print(f"{len(failures)} place(s) break the screen contract (docs/SCREENS.md)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
