"""Runs the real programs as a player would: under Xvfb, with xdotool for a hand.

Usage: window_test.py BUILD_FOLDER [unittest options]
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE = 60


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.1)
    return result


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="pralo-test-")))
        self.environment = {
            name: value
            for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
        }
        self.environment.update(XDG_DATA_HOME=str(self.folder / "xdg"), ALSOFT_DRIVERS="null")

    def run_program(self, *command, script=""):
        return subprocess.run(
            command, input=script, env=self.environment, capture_output=True, text=True, timeout=PATIENCE
        )

    def assert_refused(self, result, reason):
        self.assertGreater(result.returncode, 0)
        self.assertRegex(result.stderr, rf"\Apralo[-a-z]*: .*{reason}.*\n\Z")


class CommandLineTest(ProgramTest):
    def test_help_and_version(self):
        for option, answer in (("--help", "--data-dir"), ("--version", r"pralo \d+\.\d+\.\d+")):
            result = self.run_program(BUILD / "pralo", option)
            self.assertEqual(result.returncode, 0)
            self.assertRegex(result.stdout, answer)

    def test_what_cannot_start_says_why_in_one_line(self):
        (self.folder / "list.json").write_text("[]")
        alone = shutil.copy(BUILD / "pralo", self.folder)
        game, drive = BUILD / "pralo", BUILD / "pralo-drive"
        cases = (
            ((game, "--fast"), "--fast"),
            ((game, "--env", "test"), "--env"),
            ((game, "--settings", self.folder / "none.json"), "none.json"),
            ((game, "--data-dir", self.folder / "list.json"), "list.json"),
            ((game,), "display"),
            ((alone,), "content"),
            ((drive, "--size", "0x9", "-"), "--size"),
            ((drive, "--scene", "nowhere", "-"), "nowhere"),
            ((drive, "--settings", self.folder / "list.json", "-"), "list.json"),
        )
        for command, reason in cases:
            with self.subTest(command=command):
                self.assert_refused(self.run_program(*command), reason)

    def test_drive_exits_with_the_verdict(self):
        # Sprites without their pictures make a screenshot log an error.
        (self.folder / "sprites").mkdir()
        shutil.copy(BUILD / "content/sprites/index.json", self.folder / "sprites")
        shot = f"shot {self.folder}/shot.png"
        roots = ("--content", BUILD / "tests/content", "--content", self.folder)
        drive = (BUILD / "pralo-drive", *roots, "--scene", "driver_targets", "-")
        for script, code in (
            ("expect Buy two", 0),
            ("expect Bought", 1),
            (shot, 1),
            (shot + "\nexpect-error Cannot read the picture", 0),
        ):
            with self.subTest(script=script):
                self.assertEqual(self.run_program(*drive, script=script).returncode, code)


class WindowTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.open_display("1400x1100")

    def open_display(self, size):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset")
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start(self, *command):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, stdout=subprocess.PIPE, text=True))
        self.addCleanup(self.stop, process)
        return process

    @staticmethod
    def stop(process):
        process.terminate()
        try:
            process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            process.kill()
            raise

    def xdotool(self, *words):
        return self.run_program("xdotool", *map(str, words)).stdout.strip()

    def open_window(self, program):
        game = self.start(program)

        def drawn():
            self.assertIsNone(game.poll(), "the game has ended")
            return self.grab(None).getcolors(100) is None

        wait_for("the first frame", drawn)
        return game, self.xdotool("search", "--onlyvisible", "--name", "Pralo Factory")

    def grab(self, box):
        return ImageGrab.grab(box, xdisplay=self.environment["DISPLAY"])

    def install_showcase(self):
        """A copy of the programs, with content whose first scene is the showcase."""
        content = self.folder / "content"
        shutil.copytree(BUILD / "content", content)
        for folder in (BUILD / "tests/content").glob("*/"):
            if folder.name in ("scenes", "templates"):
                shutil.copytree(folder, content / folder.name, dirs_exist_ok=True)
        (content / "scenes/showcase.json").replace(content / "scenes/boot.json")
        return [shutil.copy(BUILD / name, self.folder) for name in ("pralo", "pralo-drive")]

    def test_a_click_reaches_the_button(self):
        program, drive = self.install_showcase()
        tree = self.run_program(drive, "-", script="wait 3\ntree").stdout
        place = r"at +(\d+) +(\d+) +size +(\d+) +(\d+) "
        button = re.search(rf"^tap +{place}.*/Bake$", tree, re.M).groups()
        x, y, width, height = map(int, re.search(rf'{place}.*"Baked: 0"', tree).groups())
        game, window = self.open_window(program)
        self.xdotool("windowmove", "--sync", window, 0, 0)

        def settled_counter():
            box = (x - width // 2, y - height // 2, x + width // 2, y + height // 2)
            first = self.grab(box)
            time.sleep(1)
            return first if ImageChops.difference(first, self.grab(box)).getbbox() is None else None

        before = wait_for("the counter to stand still", settled_counter)
        self.xdotool("mousemove", "--window", window, button[0], button[1], "click", 1)
        wait_for("the counter to change", lambda: (settled_counter() or before) != before)
        self.assertIsNone(game.poll())

    def test_the_window_grows_on_a_dense_screen_and_shrinks_to_fit_a_small_one(self):
        for screen, expected in (("2880x1800", "810x1440"), ("800x688", "360x640")):
            with self.subTest(screen=screen):
                self.open_display(screen)
                game, window = self.open_window(BUILD / "pralo")
                geometry = self.xdotool("getwindowgeometry", window)
                self.stop(game)
                self.assertIn(expected, geometry)

    def test_a_resized_window_lays_the_tab_bar_out_as_a_screen_of_that_size_does(self):
        saves = self.folder / "xdg/pralo"
        made = self.run_program(BUILD / "pralo-drive", "--data-dir", saves, "-", script="skip-tutorials\nquit")
        self.assertEqual(made.returncode, 0, made.stderr)
        kept = shutil.copytree(saves, self.folder / "kept")
        game, window = self.open_window(BUILD / "pralo")
        self.xdotool("windowmove", "--sync", window, 0, 0)
        for step, width in enumerate((540, 720, 540, 432)):
            with self.subTest(width=width):
                bar = (0, 900, width, 960)
                expected = self.drive_shot(kept, step, width).crop(bar)
                self.xdotool("windowsize", "--sync", window, width, 960)

                def same_bar():
                    self.assertIsNone(game.poll(), "the game has ended")
                    differences = ImageChops.difference(self.grab(bar).convert("RGB"), expected)
                    return differences.convert("L").point(lambda v: v > 40).getbbox() is None

                wait_for(f"the tab bar to fit {width} pixels", same_bar)

    def drive_shot(self, saves, step, width):
        """The same save on a screen of that width, from the start."""
        copy = shutil.copytree(saves, self.folder / f"copy-{step}")
        shot = self.folder / f"{step}.png"
        size = ("--size", f"{width}x960")
        drive = self.run_program(BUILD / "pralo-drive", "--data-dir", copy, *size, "-", script=f"wait 3\nshot {shot}")
        self.assertEqual(drive.returncode, 0, drive.stderr)
        return Image.open(shot).convert("RGB")

    def test_signals_end_the_game_in_good_order_even_when_it_is_hidden(self):
        for stop, hidden in ((signal.SIGTERM, False), (signal.SIGINT, False), (signal.SIGTERM, True)):
            with self.subTest(signal=stop, hidden=hidden):
                game, window = self.open_window(BUILD / "pralo")
                if hidden:
                    self.xdotool("windowunmap", "--sync", window)
                game.send_signal(stop)
                self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_second_process_is_refused_until_the_first_is_gone(self):
        game, _ = self.open_window(BUILD / "pralo")
        self.assert_refused(self.run_program(BUILD / "pralo"), "already running")
        game.kill()
        game.wait()
        after = self.run_program(BUILD / "pralo-drive", "--data-dir", self.folder / "xdg/pralo", "-")
        self.assertEqual(after.returncode, 0, after.stderr)


if __name__ == "__main__":
    unittest.main()
