#!/usr/bin/env python3
"""The screen contract, checked on the sources of the screens.

Reads the C++ sources under the folders given (modules/, client/ and shell/
of the tree; test and benchmark folders are skipped) and reports, as
"file:line: rule: text", every place that breaks the way a screen is written
(docs/SCREENS.md). A screen class is any class below TQumoForm, a dialog or
settings frame base, or any Qt widget class, whatever its name.

  destructor       a screen, frame or dialog class with a destructor that has
                   a body, unless a comment line "// Owns: <reason>" stands
                   directly above it (the screen owns something the base cannot
                   know: a server job, a file, a thread). "= default" is fine.
  owns-destructor  such a destructor, "// Owns:" above it, whose body only
                   silences the data or orders deletions the base makes anyway
                   (SilenceData, unhooking sources and events, resetting,
                   clearing, deleting its own children).
  provider-dataset a client dataset on a provider that does not work on the
                   screen's connection: made with new/make_unique or on the
                   stack without a connection or with a nullptr one, or made
                   empty and given a provider later (SetProvName). Use
                   CreateClientDataSet (AdoptClientDataSet for a kind of its
                   own, TScreenData in a frame or dialog), or pass the
                   connection.
  qdialog          a dialog class deriving from QDialog or QWizard directly
                   (also as ::QDialog or through a using or typedef alias), or a
                   plain QDialog or QWizard made in place, instead of the
                   program's dialog base.
  message-box      a QMessageBox: messages go through Qumodlg, which tests
                   script.
  grid-header      header titles written on a grid that shows a dataset's
                   rows (a data grid, or a table filled from fields; also
                   setHeaderData on its model): the fields carry their
                   titles. A table of data that is no dataset says so with
                   "// Not a dataset: <what>" above the write.
  grid-column      a data grid's column shown, hidden or sized by the screen
                   (SetColumnVisible, SetColumnWidth): that is the field's
                   display setting (TField::SetVisible, SetDisplayWidth,
                   HideFields); the grid's own arrangement is the user's.
  unguarded-handler a button's or action's handler (clicked, triggered) that
                   does work and does not run through the screen's guard
                   (Guarded, RunUserAction): an error would reach the event
                   loop instead of the user.
  bare-settings    a screen writing a shared settings section by name
                   ("Settings", "Prefs", "Periode", or any fixed name) instead
                   of the section its save hook gets (or one below it);
                   settings frames and the main window write the program's
                   own sections.
  text-helper      a file defining its own copy of the text helper S()
                   (rtl/Literal.h): a function that only turns a char
                   literal into a QString.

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
# Qt's dialog classes a dialog of the program never derives from directly.
QT_DIALOGS = {"QDialog", "QWizard"}
SETTINGS_ROOTS = {"TSettingsFrame", "TFormSettingsFrame"}
SKIPPED_FOLDERS = {"tests", "bench", "fuzz"}

DATASET_CLASS = re.compile(r"T\w*ClientData[sS]et")
HEADER_WRITES = ("setHorizontalHeaderLabels", "setHeaderLabels", "setHorizontalHeaderItem", "setHeaderLabel",
                 "setHeaderData")

OWNS_MARK = re.compile(r"^\s*//\s*Owns:\s*\S")
NOT_DATASET_MARK = re.compile(r"^\s*//\s*Not a dataset:\s*\S")


CODE_NOISE = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)|R\"([^(\s\"]*)\(.*?\)\1\"|\"(?:\\.|[^\"\\\n])*\"?"
                        r"|'(?:\\.|[^'\\\n])*'?", re.S)


def _blank(match):
    text = match.group(0)
    if text.startswith("/"):
        return "".join(ch if ch == "\n" else " " for ch in text)
    if text.startswith("R"):
        return 'R"' + "".join(ch if ch == "\n" else " " for ch in text[2:-1]) + '"'
    quote = text[0]
    closed = len(text) >= 2 and text.endswith(quote) and not text.endswith("\\" + quote)
    inner = text[1:-1] if closed else text[1:]
    return quote + "".join(ch if ch == "\n" else " " for ch in inner) + (quote if closed else "")


def strip_code(text):
    """The text with comments and string literals blanked (same length and
    lines), so patterns only see code."""
    return CODE_NOISE.sub(_blank, text)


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
    """The arguments of a call, split at its own commas. Angle brackets nest
    only outside parentheses and braces (template arguments), so a "->" or a
    comparison inside a lambda splits nothing."""
    parts, depth, angle, current = [], 0, 0, []
    args = args.replace("->", "\x00\x01")
    for ch in args:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif ch == "<" and depth == 0:
            angle += 1
        elif ch == ">" and depth == 0 and angle > 0:
            angle -= 1
        if ch == "," and depth == 0 and angle == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(ch)
    parts.append("".join(current))
    return [p.replace("\x00\x01", "->").strip() for p in parts if p.strip()]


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
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:::)?([\w:]+)\s*;|\btypedef\s+(?:::)?([\w:]+)\s+(\w+)\s*;")


def aliases_of(src):
    """The type aliases a file declares: alias -> the last part of the name it stands for."""
    if getattr(src, "aliases", None) is not None:
        return src.aliases
    found = {}
    for m in ALIAS.finditer(src.code):
        alias, target = (m.group(1), m.group(2)) if m.group(1) else (m.group(4), m.group(3))
        found[alias] = target.split("::")[-1]
    src.aliases = found
    return found


def base_names(src, head_bases):
    """The classes a class head names as its bases, aliases resolved."""
    aliases = aliases_of(src)
    names = []
    for part in top_level_args(head_bases):
        part = re.sub(r"\b(public|protected|private|virtual)\b", "", part)
        part = re.sub(r"<.*>", "", part).strip()
        if part:
            name = part.split("::")[-1]
            names.append(aliases.get(name, name))
    return names


def parse_classes(sources):
    bases = {}
    for src in sources:
        for m in CLASS_HEAD.finditer(src.code):
            bases.setdefault(m.group(1), set()).update(base_names(src, m.group(2)))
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
    # A widget class is held to the contract whatever its name says.
    return reaches(name, bases, SCREEN_ROOTS) or reaches(name, bases, QT_WIDGETS)


def enclosing_class(src, pos):
    """The class of the member function a position is in (a .cpp), or of
    the class body around it (a header); empty when none."""
    best = None
    # Definitions start a line: "void TFoo::Bar(", "TFoo::TFoo("; a free
    # function after them belongs to no class.
    for m in re.finditer(r"^(?!\s)(?!(?:return|else|case|using|namespace|typedef|class|struct|template)\b)"
                         r"(?:[\w:<>,*&]+\s+)*(?:(?:\w+::)*(\w+)::)?(~?\w+)\s*\([^;]*?\)\s*(?:const\s*)?"
                         r"(?:noexcept\s*)?(?:->\s*[\w:<>]+\s*)?(?::[^;{]*)?\{", src.code[:pos], re.M):
        best = m.group(1) or ""
    if best:
        return best
    if best == "" and not src.rel.endswith(".h"):
        return ""
    for m in CLASS_HEAD.finditer(src.code[:pos]):
        best = m.group(1)
    return best


BRACES = re.compile(r"[{}]")


def block_at(code, open_pos):
    """The text between the brace at open_pos and its match."""
    depth = 0
    for m in BRACES.finditer(code, open_pos):
        if m.group(0) == "{":
            depth += 1
        else:
            depth -= 1
            if depth == 0:
                return code[open_pos + 1:m.start()]
    return code[open_pos + 1:]


# What the base does anyway when a screen goes: silencing its data and
# unhooking, and deleting or clearing what would go with the screen.
SILENCING = re.compile(r"^(?:SilenceData\s*\(\s*\)"
                       r"|[\w.>\-\[\]()]+?(?:->|\.)\s*(?:SetDataSource|SetMasterSource|SetLookupDataSet|Bind|setModel"
                       r"|SetDataSet)\s*\(\s*nullptr[^;]*\)"
                       r"|[\w.>\-\[\]]+\s*=\s*(?:nullptr|\{\s*\})"
                       r"|[\w.>\-\[\]()]+?(?:->|\.)\s*blockSignals\s*\(\s*true\s*\)"
                       r"|(?:QObject::)?disconnect\s*\(.*\))$", re.S)
ORDERING = re.compile(r"^(?:[\w.>\-\[\]()]+?(?:->|\.)\s*(?:reset|clear|Clear|deleteLater|close|Close)\s*\(\s*\)"
                      r"|(?:qDeleteAll|std::destroy)\s*\(.*\))$", re.S)
DELETE = re.compile(r"^delete\s+(?:\[\]\s*)?([\w>\-.]+?)(?:\.data\(\)|\.get\(\))?$")


def made_as_child(var, texts):
    """Whether the member was made with the screen (or one of its widgets) as parent."""
    name = re.escape(var.split("->")[-1].split(".")[-1])
    for text in texts:
        for m in re.finditer(r"\b" + name + r"\s*=\s*(?:new\s+[\w:]+(?:<[^;]*>)?|Named\s*<[^;]*?>)\s*\(([^;]*)\)\s*;",
                             text):
            if re.search(r"\bthis\b|\bparent\b|\bwidget\b", m.group(1)):
                return True
    return False


def destructor_statements(body):
    """The statements of a destructor body, try blocks opened (their catch parts dropped)."""
    body = re.sub(r"\bcatch\s*\([^)]*\)\s*\{[^{}]*\}", ";", body)
    body = re.sub(r"\btry\s*\{", "{", body)
    # Conditions only guard the work; the statements under them decide.
    body = re.sub(r"\b(?:if|for|while)\s*\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)", ";", body)
    body = re.sub(r"\belse\b", ";", body)
    parts = re.split(r"[;{}]", body)
    return [" ".join(p.split()) for p in parts if p.strip()]


def does_only_what_the_base_does(body, texts):
    statements = destructor_statements(body)
    for statement in statements:
        if SILENCING.match(statement) or ORDERING.match(statement):
            continue
        deleted = DELETE.match(statement)
        if deleted and made_as_child(deleted.group(1), texts):
            continue
        return False
    return True


def check_destructor_body(src, name, line, body, texts, report):
    if not src.marked(line, OWNS_MARK):
        report(src, line, "destructor", name,
               f"destructor of {name} without a reason; the base silences and deletes the screen's data "
               "(mark what it owns with \"// Owns: ...\" above it)")
    elif does_only_what_the_base_does(body, texts):
        report(src, line, "owns-destructor", name,
               f"destructor of {name} only silences its data or orders deletions, which the base does; "
               "an \"// Owns:\" destructor cleans a job or frees what the screen alone owns")


def check_destructors(src, bases, report, texts=()):
    code = src.code
    texts = [code, *texts]
    for m in re.finditer(r"\b(\w+)::~(\w+)\s*\(\s*\)", code):
        if m.group(1) != m.group(2):
            continue
        rest = code[m.end():m.end() + 200]
        if re.match(r"\s*(noexcept\s*)?=\s*default\s*;", rest) or re.match(r"\s*(noexcept\s*)?;", rest):
            continue
        opened = re.match(r"\s*(noexcept\s*)?(\{|:)", rest)
        if not opened:
            continue
        name = m.group(1)
        line = line_of(code, m.start())
        if is_screen_class(name, bases):
            brace = code.find("{", m.end())
            check_destructor_body(src, name, line, block_at(code, brace) if brace >= 0 else "", texts, report)
    for m in re.finditer(r"(?<![:\w])~(\w+)\s*\(\s*\)\s*((?:override|final|noexcept)\s*)*\{", code):
        name = m.group(1)
        line = line_of(code, m.start())
        if is_screen_class(name, bases):
            check_destructor_body(src, name, line, block_at(code, m.end() - 1), texts, report)


def check_provider_datasets(src, bases, report):
    code = src.code
    pattern = re.compile(r"(?:\bnew\s+(" + DATASET_CLASS.pattern + r")\s*\(|make_unique\s*<\s*("
                         + DATASET_CLASS.pattern + r")\s*>\s*\(|\bNamed\s*<\s*(" + DATASET_CLASS.pattern
                         + r")\s*>\s*\()")
    for m in pattern.finditer(code):
        args = top_level_args(balanced(src.text[:len(code)], m.end() - 1))
        if m.group(3):
            # Named<T>(objectName, args...): the object name comes first.
            args = args[1:]
        # None: a dataset of its own rows (unless it gets a provider later);
        # two: the connection is given (not a nullptr); one that names a
        # connection: a kind whose one argument is it.
        if len(args) == 2 and not re.search(r"\bnullptr\b", args[1]):
            continue
        if len(args) == 1 and re.search(r"[Cc]onnection", args[0]):
            continue
        if not args or len(args) > 2:
            continue
        owner = enclosing_class(src, m.start())
        if not is_screen_class(owner, bases):
            continue
        # Adopted by the screen: it sets the screen's connection.
        statement_start = max(code.rfind(";", 0, m.start()), code.rfind("{", 0, m.start()))
        if "AdoptClientDataSet" in code[statement_start:m.start()]:
            continue
        cls = m.group(1) or m.group(2) or m.group(3)
        line = line_of(code, m.start())
        how = "with a nullptr connection" if len(args) == 2 else "without the screen's connection"
        report(src, line, "provider-dataset", owner,
               f"{cls} on provider {args[0]} made {how}; use CreateClientDataSet "
               "(AdoptClientDataSet, TScreenData) or pass the connection")
    check_stack_datasets(src, bases, report)
    check_late_providers(src, bases, report)


STACK_DATASET = re.compile(r"(?<![\w:<*&>])(?:const\s+)?(" + DATASET_CLASS.pattern + r")\s+(\w+)\s*([({;])")


def check_stack_datasets(src, bases, report):
    """A dataset declared as a variable of a screen's function: on a
    provider, it needs the screen's connection like any other."""
    code = src.code
    for m in STACK_DATASET.finditer(code):
        owner = enclosing_class(src, m.start())
        if not is_screen_class(owner, bases) or not inside_function(code, m.start()):
            continue
        if m.group(3) == ";":
            continue
        close = ")" if m.group(3) == "(" else "}"
        end = code.find(close + ";", m.end())
        inner = src.text[m.end():end] if end >= 0 else ""
        args = top_level_args(inner)
        if len(args) == 2 and not re.search(r"\bnullptr\b", args[1]):
            continue
        if len(args) != 1 and len(args) != 2:
            continue
        if len(args) == 1 and re.search(r"[Cc]onnection", args[0]):
            continue
        report(src, line_of(code, m.start()), "provider-dataset", owner,
               f"{m.group(1)} {m.group(2)} on provider {args[0]} made on the stack without the screen's "
               "connection; pass the connection or use CreateClientDataSet")


def check_late_providers(src, bases, report):
    """A dataset made without a provider and given one later reads the
    process-wide connection unless it was made on the screen's."""
    code = src.code
    for m in re.finditer(r"\b(\w+)\s*(?:->|\.)\s*SetProvName\s*\(", code):
        var = re.escape(m.group(1))
        owner = enclosing_class(src, m.start())
        if not is_screen_class(owner, bases):
            continue
        made = re.search(r"\b" + var + r"\s*(?:=|\.reset\s*\()\s*(?:(?:new\s+|Named\s*<\s*)("
                         + DATASET_CLASS.pattern + r")\s*(?:>\s*\([^,;()]*(?:\([^;()]*\))?[^,;()]*\)|\(\s*\)|\{\s*\})?"
                         r"|(?:std::)?make_unique\s*<\s*(" + DATASET_CLASS.pattern + r")\s*>\s*\(\s*\))"
                         r"|(?<![\w:<*&>])(" + DATASET_CLASS.pattern + r")\s+" + var + r"\s*;", code)
        if not made:
            continue
        statement_start = max(code.rfind(";", 0, made.start()), code.rfind("{", 0, made.start()))
        if "AdoptClientDataSet" in code[statement_start:made.end() + 80]:
            continue
        cls = made.group(1) or made.group(2) or made.group(3)
        report(src, line_of(code, m.start()), "provider-dataset", owner,
               f"{cls} {m.group(1)} made without a connection gets its provider here; it would read the "
               "process-wide connection: use CreateClientDataSet or pass the connection")


def inside_function(code, pos):
    """Whether a position lies inside a function body (not a class body)."""
    depth = 0
    opened = []
    for m in re.finditer(r"[{}]", code[:pos]):
        if m.group(0) == "{":
            head = code[max(0, m.start() - 300):m.start()]
            opened.append(bool(re.search(r"\)\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?(?::[^;{}]*)?$", head))
                          or (opened and opened[-1]))
        elif opened:
            opened.pop()
    return bool(opened and opened[-1])


def check_qdialog(src, report):
    code = src.code
    for m in CLASS_HEAD.finditer(code):
        direct = base_names(src, m.group(2))
        qt = [name for name in direct if name in QT_DIALOGS]
        if qt:
            report(src, line_of(code, m.start()), "qdialog", m.group(1),
                   f"dialog class {m.group(1)} derives from {qt[0]} directly; derive from the program's dialog base")
    aliases = aliases_of(src)
    dialog_names = set(QT_DIALOGS) | {a for a, t in aliases.items() if t in QT_DIALOGS}
    if not any(name in code for name in dialog_names):
        return
    names = "|".join(sorted(dialog_names))
    made = re.compile(r"(?:(?:\bnew\s+|\bNamed\s*<\s*)(?:::)?(" + names + r")\s*>?\s*[({]"
                      r"|make_unique\s*<\s*(?:::)?(" + names + r")\s*>"
                      r"|(?<![\w:<*&>])(?:::)?(" + names + r")\s+\w+\s*[({;])")
    for m in made.finditer(code):
        if not inside_function(code, m.start()):
            continue
        which = m.group(1) or m.group(2) or m.group(3)
        report(src, line_of(code, m.start()), "qdialog", enclosing_class(src, m.start()) or "-",
               f"a plain {which} made in place; use the program's dialog base (TQumoDlg) or Qumodlg")


def check_message_boxes(src, report):
    for m in re.finditer(r"\bQMessageBox\b", src.code):
        report(src, line_of(src.code, m.start()), "message-box", enclosing_class(src, m.start()) or "-",
               "a QMessageBox; messages go through Qumodlg (ShowMessage, MessageDlg, QuestionDlg), which "
               "tests script")
        return


def function_bodies(code):
    """The bodies of the functions a file defines (a definition starts a line)."""
    bodies = []
    for m in re.finditer(r"^(?!\s)[^;#{}\n]*\([^;{}]*\)[^;{}]*\{", code, re.M):
        bodies.append(block_at(code, m.end() - 1))
    return bodies


HEADER_WRITE = re.compile(r"(?:\b(\w+)\s*(?:->|\.)\s*(?:(?:model|Model|horizontalHeader)\s*\(\s*\)\s*(?:->|\.)\s*)?)?\b("
                          + "|".join(HEADER_WRITES) + r")\s*\("
                          r"|\b(\w+)\s*->\s*headerItem\s*\(\s*\)\s*->\s*setText\s*\(")
FIELD_READ = re.compile(r"\bFieldByName\s*\(|\bFields\s*\(|\bFindField\s*\(")
DATA_GRID = r"\b(TQumoDBgrid|TQumoTreeList)\s*\*\s*"
# Names declared as data grids per unit (a screen's header declares the
# members its .cpp uses): unit path without suffix -> names.
DATA_GRID_NAMES = {}


def collect_data_grids(sources):
    for src in sources:
        unit = os.path.splitext(src.rel)[0]
        for m in re.finditer(DATA_GRID + r"(\w+)", src.code):
            DATA_GRID_NAMES.setdefault(unit, set()).add(m.group(2))


def data_grid_names(src):
    return DATA_GRID_NAMES.get(os.path.splitext(src.rel)[0], set())


def check_grid_columns(src, report):
    code = src.code
    for m in re.finditer(r"\b(SetColumnVisible|SetColumnWidth)\s*\(", code):
        before = code[max(0, m.start() - 2):m.start()]
        if before.endswith("::"):
            continue
        args = top_level_args(balanced(src.text[:len(code)], m.end() - 1))
        # The grid's calls name a field: (field, value).
        if len(args) != 2:
            continue
        if m.group(1) == "SetColumnWidth" and not re.search(r"S\(|\"|[Nn]aam|[Ff]ield|[Vv]eld|[Kk]olom|name", args[0]):
            continue
        report(src, line_of(code, m.start()), "grid-column", enclosing_class(src, m.start()) or "-",
               f"{m.group(1)}({args[0]}, ...) on a data grid; a column's visibility and width are the field's "
               "display settings (TField::SetVisible, SetDisplayWidth, SetDisplayPixels, HideFields)")


def check_grid_headers(src, report):
    code = src.code
    if not any(name in code for name in HEADER_WRITES) and "headerItem" not in code:
        return
    bodies = function_bodies(code)
    for m in HEADER_WRITE.finditer(code):
        var = m.group(1) or m.group(3) or "this"
        line = line_of(code, m.start())
        if src.marked(line, NOT_DATASET_MARK):
            continue
        declared_grid = var != "this" and (re.search(DATA_GRID + re.escape(var) + r"\b", code)
                                           or var in data_grid_names(src))
        # A model taken from a data grid: auto* model = grid->model();
        model_of = re.search(r"\b" + re.escape(var) + r"\s*=\s*(\w+)\s*->\s*(?:model|Model)\s*\(", code)
        if model_of and (re.search(DATA_GRID + re.escape(model_of.group(1)) + r"\b", code)
                         or model_of.group(1) in data_grid_names(src)):
            declared_grid = True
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


USER_SIGNALS = ("clicked", "triggered")
GUARDS = re.compile(r"\b(Guarded|RunUserAction|GuardedAction|RunAction)\s*\(")
# Calls that cannot fail: a handler made of these alone does no work.
HARMLESS = re.compile(r"^(?:return|(?:[\w\->.()\[\]]+?(?:->|\.))?(?:close|accept|reject|hide|show|done|setEnabled|"
                      r"setVisible|setFocus|raise|activateWindow|update|setCurrentIndex|setCurrentWidget|setChecked|"
                      r"setDisabled|selectAll|clear|showNormal|showMaximized|trigger|click|SetModalResult|"
                      r"ModalResult)\s*\([^;]*\))$")
# Qt's own slots a signal may be forwarded to: the action or button they
# trigger has its own (guarded) handler.
HARMLESS_SLOTS = re.compile(r"^&\s*(?:QAction::trigger|QAbstractButton::click|QAbstractButton::animateClick|"
                            r"QWidget::close|QWidget::hide|QWidget::show|QDialog::accept|QDialog::reject|QMenu::popup|"
                            r"QWidget::setFocus|QWidget::raise|QTreeView::expandAll|QTreeView::collapseAll|QTreeWidget::expandAll|"
                            r"QTreeWidget::collapseAll)$")


def local_guards(code):
    """Names of this file's functions and lambdas that run what they get
    through the guard (a member Run that calls RunUserAction, a local
    guard lambda)."""
    names = set()
    for m in re.finditer(r"(?:\b\w+::(\w+)\s*\([^;{]*\)\s*(?:const\s*)?\{|\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\((?:[^()]|\([^()]*\))*\)\s*(?:->\s*[\w:<>()]+\s*)?\{)",
                         code):
        body = block_at(code, m.end() - 1)
        if GUARDS.search(body):
            names.add(m.group(1) or m.group(2))
    return names


def guarded_callables(code):
    """Names of the callables this file made guarded: const auto run = Guarded(...);"""
    return {m.group(1) for m in re.finditer(r"\b(?:auto|std::function<void\(\)>)\s+(\w+)\s*=\s*(?:\w+::)*"
                                            r"(?:Guarded|GuardedAction)\s*\(", code)}


def lambda_body(arg):
    m = re.search(r"\]\s*(?:\([^)]*\))?\s*(?:mutable\s*)?(?:->\s*[\w:]+\s*)?\{", arg)
    if not m:
        return None
    return block_at(arg, m.end() - 1)


def does_work(handler):
    if HARMLESS_SLOTS.match(handler.strip()):
        return False
    body = lambda_body(handler)
    if body is None:
        # A member function or any other callable: it does work.
        return True
    statements = [" ".join(p.split()) for p in re.split(r"[;{}]", body) if p.strip()]
    return any(not HARMLESS.match(st) for st in statements)


def check_handlers(src, bases, report):
    code = src.code
    guards = local_guards(code)
    guarded = guarded_callables(code)
    guard_call = re.compile(r"^\s*(?:return\s+)?(?:\w+::)*(?:Guarded|RunUserAction|GuardedAction|RunAction"
                            + "".join("|" + re.escape(g) for g in sorted(guards)) + r")\s*\(")
    for m in re.finditer(r"\bconnect\s*\(", code):
        args = top_level_args(balanced(code, m.end() - 1))
        if len(args) < 3 or not re.search(r"::(" + "|".join(USER_SIGNALS) + r")\b", args[1]):
            continue
        handler = args[-1]
        if re.match(r"Qt::\w+", handler) and len(args) >= 4:
            handler = args[-2]
        if GUARDS.search(handler) or guard_call.match(handler) or handler in guarded:
            continue
        body = lambda_body(handler)
        if body is not None and guard_call.match(body):
            continue
        if not does_work(handler):
            continue
        owner = enclosing_class(src, m.start())
        if owner and not is_screen_class(owner, bases) and not reaches(owner, bases, QT_WIDGETS | {"QObject"}):
            continue
        signal = re.search(r"::(\w+)\s*$", args[1]).group(1) if re.search(r"::(\w+)\s*$", args[1]) else args[1]
        report(src, line_of(code, m.start()), "unguarded-handler", owner or "-",
               f"the {signal} handler does work outside the screen's guard; connect it through Guarded "
               "(or RunUserAction) so an error is shown, not passed to the event loop")


SETTINGS_WRITE = re.compile(r"\b(?:Write\w*|EraseSection|DeleteKey)\s*\(\s*(?:S\(\s*|QStringLiteral\(\s*|"
                            r"QString::fromLatin1\(\s*|QLatin1String\(\s*)?\"")


def check_bare_settings(src, bases, report):
    code = src.code
    for m in SETTINGS_WRITE.finditer(code):
        owner = enclosing_class(src, m.start())
        # Settings frames and the main window write the program's own sections.
        if not is_screen_class(owner, bases) or reaches(owner, bases, SETTINGS_ROOTS | {"QMainWindow"}):
            continue
        start = m.end() - 1
        end = src.text.find('"', start + 1)
        section = src.text[start + 1:end]
        if section == owner:
            continue
        report(src, line_of(code, m.start()), "bare-settings", owner,
               f"settings written in the bare section \"{section}\", which other screens may write too; use "
               "the section the save hook gets (or section + \".Prefs\") and MoveOldSettings for what was there")


TEXT_HELPER = re.compile(r"^[ \t]*(?:static\s+|inline\s+)*(?:const\s+)?QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)"
                         r"\s*\{\s*return\s+(?:QString::fromUtf8|QString::fromLatin1|QString|QStringLiteral)\s*\(\s*\2\s*\)\s*;\s*\}",
                         re.M)
TEXT_HELPER_HOME = "rtl/Literal.h"


def check_text_helpers(src, report):
    if src.rel.replace(os.sep, "/").endswith(TEXT_HELPER_HOME):
        return
    for m in TEXT_HELPER.finditer(src.code):
        report(src, line_of(src.code, m.start()), "text-helper", m.group(1),
               f"{m.group(1)}() is a copy of the text helper; include rtl/Literal.h and use S()")


_SOURCES = {}


def collect(base, folders, skip_tests=True):
    sources = []
    for folder in folders:
        root = os.path.join(base, folder)
        for dirpath, dirnames, filenames in os.walk(root):
            dirnames[:] = sorted(d for d in dirnames if not (skip_tests and d in SKIPPED_FOLDERS))
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(dirpath, name)
                    if path not in _SOURCES:
                        _SOURCES[path] = Source(path, os.path.relpath(path, base))
                    sources.append(_SOURCES[path])
    return sources


# The rules whose findings the allow list may hold: a dialog or a grid that
# must stay as it is, a settings section that settings files already
# written by the program name, and the columns of a grid that shows one
# dataset beside another grid with other columns (a field is shown or not
# for both).
ALLOWABLE_RULES = ("qdialog", "grid-header", "bare-settings", "grid-column")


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
    parser.add_argument("--text-helper-in", action="append", default=[],
                        help="further folders (relative to --base, tests included) checked for copies of the text "
                             "helper only")
    parser.add_argument("--pending", action="append", default=[],
                        help="a rule whose findings are listed but do not fail yet (the tree is being converted)")
    args = parser.parse_args(argv)

    sources = collect(args.base, args.folders)
    known = collect(args.base, args.classes_from)
    bases = parse_classes(known + sources)
    collect_data_grids(known + sources)
    helper_sources = collect(args.base, args.folders, skip_tests=False)
    seen = {src.rel for src in helper_sources}
    helper_sources += [src for src in collect(args.base, args.text_helper_in, skip_tests=False) if src.rel not in seen]
    pending = []
    allowed = read_allow_list(args.allow)
    used = set()
    failures = []
    listed = []

    def report(src, line, rule, cls, text):
        key = f"{src.rel}:{cls}"
        message = f"{src.rel}:{line}: {rule}: {text}"
        if rule in ALLOWABLE_RULES and key in allowed:
            used.add(key)
            listed.append(message)
        elif rule in args.pending:
            pending.append(message)
        else:
            failures.append(message)

    headers = {}
    for src in sources:
        if src.rel.endswith(".h"):
            headers[src.rel[:-2]] = src
    for src in sources:
        header = headers.get(os.path.splitext(src.rel)[0]) if src.rel.endswith(".cpp") else None
        check_destructors(src, bases, report, [header.code] if header else [])
        check_provider_datasets(src, bases, report)
        check_qdialog(src, report)
        check_message_boxes(src, report)
        check_grid_headers(src, report)
        check_grid_columns(src, report)
        check_handlers(src, bases, report)
        check_bare_settings(src, bases, report)
    for src in helper_sources:
        check_text_helpers(src, report)

    for message in listed:
        print(f"(allowed) {message}")
    for message in pending:
        print(f"(pending) {message}")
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
