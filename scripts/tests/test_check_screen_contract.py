#!/usr/bin/env python3
"""The screen contract check finds each forbidden pattern in a small fixture,
naming file and line, lets the allowed forms pass, and honours its
allow-list."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(os.path.dirname(HERE), "check_screen_contract.py")
FIXTURES = os.path.join(HERE, "screen_contract")


def run(tree, *extra):
    command = [sys.executable, SCRIPT, "--base", os.path.join(FIXTURES, tree), *extra, "modules", "client", "shell"]
    result = subprocess.run(command, capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines()


class ScreenContractCheck(unittest.TestCase):
    def test_each_forbidden_pattern_is_named_with_file_and_line(self):
        code, lines = run("bad")
        self.assertEqual(code, 1)
        expected = [
            ("modules/demo/Frmdemo.cpp:3:", "destructor", "TDemoForm"),
            ("modules/demo/Frmdemo.h:22:", "destructor", "TDemoFrame"),
            ("modules/demo/Frmdemo.cpp:10:", "provider-dataset", 'S("DSPCodes")'),
            ("modules/demo/Frmdemo.cpp:11:", "provider-dataset", 'S("TPAD")'),
            ("modules/demo/Frmdemo.h:26:", "qdialog", "TDemoDialog"),
            ("modules/demo/Frmdemo.cpp:16:", "grid-header", "FGrid"),
        ]
        for where, rule, what in expected:
            with self.subTest(rule=rule, where=where):
                hits = [l for l in lines if l.startswith(where) and f" {rule}: " in l and what in l]
                self.assertEqual(len(hits), 1, "\n".join(lines))
        self.assertEqual(len(lines), len(expected), "\n".join(lines))

    def test_each_loophole_and_newer_rule_is_named_with_file_and_line(self):
        code, lines = run("loopholes", "--text-helper-in", "modules")
        self.assertEqual(code, 1)
        expected = [
            # An "Owns:" destructor that only silences, or only orders what
            # the base deletes anyway; a widget whatever its name.
            ("modules/demo/Frmdestructors.cpp:4:", "owns-destructor", "TStilForm only silences"),
            ("modules/demo/Frmdestructors.cpp:15:", "owns-destructor", "TVolgordeForm only silences"),
            ("modules/demo/Frmdestructors.cpp:23:", "destructor", "TStatusOverzicht without a reason"),
            # A dataset given its provider later, a nullptr connection (also through Named), one on the stack.
            ("modules/demo/Frmdatasets.cpp:12:", "provider-dataset", "FRows made without a connection"),
            ("modules/demo/Frmdatasets.cpp:13:", "provider-dataset", 'S("DSPCodes") made with a nullptr'),
            ("modules/demo/Frmdatasets.cpp:14:", "provider-dataset", 'types on provider S("DSPTypes") made on the stack'),
            ("modules/demo/Frmdatasets.cpp:15:", "provider-dataset", 'S("DSPSoorten") made with a nullptr'),
            # ::QDialog, an alias, QWizard, a QDialog made in place (also through Named), a message box.
            ("modules/demo/Dlgdialogs.h:4:", "qdialog", "TGekwalificeerdDialog derives from QDialog"),
            ("modules/demo/Dlgdialogs.h:9:", "qdialog", "TAliasDialog derives from QDialog"),
            ("modules/demo/Dlgdialogs.h:13:", "qdialog", "TStappenWizard derives from QWizard"),
            ("modules/demo/Dlgdialogs.h:21:", "qdialog", "a plain QDialog made in place"),
            ("modules/demo/Dlgdialogs.h:22:", "message-box", "QMessageBox"),
            ("modules/demo/Dlgdialogs.h:23:", "qdialog", "a plain QDialog made in place"),
            # A data grid's model titles and columns, an unguarded handler, a bare section.
            ("modules/demo/Frmgrids.cpp:13:", "grid-header", "GRLeerlingen"),
            ("modules/demo/Frmgrids.cpp:14:", "grid-column", 'SetColumnVisible(S("LL_ID")'),
            ("modules/demo/Frmgrids.cpp:15:", "grid-column", 'SetColumnWidth(S("LL_NAAM")'),
            ("modules/demo/Frmgrids.cpp:17:", "unguarded-handler", "clicked handler"),
            ("modules/demo/Frmgrids.cpp:22:", "bare-settings", '"Settings"'),
            # A copy of the text helper, in a test file too; the program's own folder.
            ("modules/demo/tests/test_Tekst.cpp:5:", "text-helper", "T() is a copy"),
            ("shell/Hoofdvenster.cpp:9:", "destructor", "THoofdvensterForm"),
        ]
        for where, rule, what in expected:
            with self.subTest(rule=rule, where=where):
                hits = [l for l in lines if l.startswith(where) and f" {rule}: " in l and what in l]
                self.assertEqual(len(hits), 1, "\n".join(lines))
        self.assertEqual(len(lines), len(expected), "\n".join(lines))

    def test_a_pending_rule_is_listed_without_failing(self):
        rules = ["destructor", "owns-destructor", "provider-dataset", "qdialog", "message-box", "grid-header", "grid-column",
                 "unguarded-handler", "bare-settings", "text-helper"]
        code, lines = run("loopholes", "--text-helper-in", "modules", *[f"--pending={r}" for r in rules])
        self.assertEqual(code, 0, "\n".join(lines))
        self.assertTrue(lines and all(l.startswith("(pending) ") for l in lines), "\n".join(lines))

    def test_the_allowed_forms_pass(self):
        code, lines = run("good")
        self.assertEqual((code, lines), (0, []))

    def test_the_allow_list_holds_dialogs_and_grid_headers_but_not_the_rest(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as allow:
            allow.write("# known\nmodules/demo/Frmdemo.h:TDemoDialog\nmodules/demo/Frmdemo.cpp:TDemoFrame\n"
                        "modules/demo/Frmdemo.cpp:TDemoForm\nmodules/gone/Frmgone.h:TGoneDialog\n")
        try:
            code, lines = run("bad", "--allow", allow.name)
        finally:
            os.unlink(allow.name)
        self.assertEqual(code, 1)
        failing = [l for l in lines if not l.startswith(("(allowed)", "note:"))]
        # The dialog and the grid are allowed; destructors and datasets never are.
        self.assertEqual(sorted(l.split(": ")[1] for l in failing),
                         ["destructor", "destructor", "provider-dataset", "provider-dataset"])
        self.assertEqual(len([l for l in lines if l.startswith("(allowed)")]), 2)
        self.assertIn("note: allow-list entry modules/gone/Frmgone.h:TGoneDialog has no finding any more; remove it",
                      lines)


    def test_the_allow_list_holds_a_settings_section_by_its_screen(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as allow:
            allow.write("modules/demo/Frmgrids.cpp:TGridsForm\n")
        try:
            code, lines = run("loopholes", "--allow", allow.name)
        finally:
            os.unlink(allow.name)
        allowed = [l for l in lines if l.startswith("(allowed)") and "bare-settings" in l]
        self.assertEqual(len(allowed), 1)
        self.assertIn("modules/demo/Frmgrids.cpp:22:", allowed[0])
        self.assertFalse(any("bare-settings" in l for l in lines if not l.startswith("(allowed)")))
        # So are the columns its grid chooses (a grid beside another on one dataset).
        columns = [l for l in lines if l.startswith("(allowed)") and "grid-column" in l]
        self.assertEqual([l.split(": ")[0].split(":", 2)[-1] for l in columns], ["14", "15"])


if __name__ == "__main__":
    unittest.main()
