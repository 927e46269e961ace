#!/usr/bin/python3
"""What the emulators' runner says when the machine cannot give it all that they need."""

import contextlib
import importlib.util
import io
import os
import tempfile
import unittest
from pathlib import Path
from unittest import mock

RUNNER = Path(__file__).resolve().parent / "emulators.py"


def load_runner():
    found = importlib.util.spec_from_file_location("emulators", RUNNER)
    runner = importlib.util.module_from_spec(found)
    found.loader.exec_module(runner)
    return runner


class Runner(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.runner = load_runner()
        # A machine that has all the programs, and whose npm registry cannot be reached.
        programs = {"node": "echo v20.11.0", "java": "exit 0", "npm": "echo 'npm error network' >&2; exit 1"}
        for name, body in programs.items():
            program = self.root / "bin" / name
            program.parent.mkdir(exist_ok=True)
            program.write_text(f"#!/bin/sh\n{body}\n")
            program.chmod(0o755)
        firestore = self.root / "cloud_firestore_emulator"
        firestore.touch()
        self.enterContext(mock.patch.object(self.runner, "FIRESTORE", firestore))

    def run_runner(self, environment):
        environment = {"PATH": f"{self.root / 'bin'}:/usr/bin:/bin", "XDG_CACHE_HOME": str(self.root)} | environment
        said = io.StringIO()
        with mock.patch.dict(os.environ, environment, clear=True), contextlib.redirect_stdout(said):
            status = self.runner.main(["true"])
        return status, said.getvalue().splitlines()

    def test_a_failed_npm_install_is_one_line_and_not_a_traceback(self):
        for environment, status, verdict in (({}, 77, "are skipped"),
                                             ({"PRALO_REQUIRE_EMULATORS": "1"}, 1, "may not be skipped")):
            with self.subTest(verdict):
                said_status, lines = self.run_runner(environment)
                self.assertEqual(said_status, status)
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(verdict, lines[0])
                self.assertRegex(lines[0], r"They need the npm packages firebase-tools [0-9.]+, .*which npm could "
                                           r"not install\.$")


if __name__ == "__main__":
    unittest.main()
