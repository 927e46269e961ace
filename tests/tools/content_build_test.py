#!/usr/bin/python3
"""Runs the content build on small source folders, as the real build does."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np
from PIL import Image

BUILD = Path(__file__).resolve().parents[2] / "tools" / "content" / "build.py"
HEADER = "KEY,English,German\n"


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80" viewBox="0 0 100 80" {attributes}>{body}</svg>'


SQUARE = svg('<rect width="9" height="9"/>')
SHEET = svg(
    '<g data-part="body"><rect id="box" x="20" y="40" width="40" height="20" fill="#ff0000"/></g>'
    '<g data-part="lid" data-hidden="true"><use href="#box" y="-30"/></g>',
    'data-pivot="50 70" data-resolution="0.5"',
)


class ContentBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.built = self.root / "source", self.root / "built"

    def run_build(self, files):
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text)
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        command = [sys.executable, BUILD, self.source, self.built]
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def build(self, files):
        result = self.run_build(files)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_parts_are_trimmed_and_keep_the_sheets_pivot(self):
        self.build({"art/machines/oven.svg": SHEET})
        index = json.loads((self.built / "sprites/index.json").read_text())
        self.assertEqual((index["oven/body"]["Size"], index["oven/body"]["Pivot"]), ([48, 28], [34, 34]))
        self.assertEqual(index["oven/lid"]["Pivot"], [34, 64])

        body = Image.open(self.built / "sprites/oven/body.png")
        self.assertEqual(body.size, (24, 14))
        self.assertEqual(body.getpixel((1, 1)), (255, 0, 0, 0), "colour lies under the padding")
        whole = Image.open(self.built / "sprites/oven.png")
        self.assertEqual(whole.getchannel("A").getbbox(), (10, 20, 30, 30), "the hidden part is left out")

    def test_texts_are_joined(self):
        self.build(
            {
                "art/gem.svg": SQUARE,
                "art/coin.svg": SQUARE,
                "text/sprites/a.csv": "coin, gem\n",
                "balance/live/ads.json": '// Why.\n{"Url": "a://b", /* c */ "Cost": 1e300}',
                "text/localization/a.csv": HEADER + '# Why.\n\nhello,"Hi, ""you""","Zwei\nZeilen"\n',
                "text/localization/b.csv": HEADER + "bye,Bye,Tschüs\n",
            }
        )
        text = self.built / "text"
        self.assertEqual((text / "Sprites.txt").read_text(), "coin,gem\ngem,gem\n")
        self.assertEqual(json.loads((text / "TitleData.txt").read_text()), {"ads": {"Url": "a://b", "Cost": 1e300}})
        expected = HEADER + 'hello,"Hi, ""you""",Zwei\\nZeilen\nbye,Bye,Tschüs\n'
        self.assertEqual((text / "Localization.txt").read_text(), expected)

    def test_a_second_run_changes_only_what_changed(self):
        self.build({"art/kept.svg": SQUARE, "art/edited.svg": SQUARE, "art/gone.svg": SHEET, "scenes/a.json": "{}"})
        sprites = self.built / "sprites"
        kept = (sprites / "kept.png").stat().st_ino
        (self.source / "art/gone.svg").unlink()
        self.build({"art/edited.svg": SHEET})
        self.assertEqual((sprites / "kept.png").stat().st_ino, kept)
        with Image.open(sprites / "edited.png") as edited:
            self.assertEqual(edited.size, (50, 40))
        self.assertEqual(list(sprites.glob("gone*")), [])
        self.assertTrue((self.built / "scenes/a.json").is_file())

    def test_a_mistake_is_one_line_that_names_its_place(self):
        cases = [
            ("art/a.svg:2:", {"art/a.svg": "<svg>\n<g></svg>"}),
            ("art/a.svg:", {"art/a.svg": svg("", 'data-pivot="3"')}),
            ("art/a.svg:", {"art/a.svg": svg('<g><g data-part="deep"/></g>')}),
            ("art/y/a.svg:", {"art/x/a.svg": SQUARE, "art/y/a.svg": SQUARE}),
            ("balance/a.json:4:", {"balance/a.json": '/* a\nb */\n{"A": 1,\n}'}),
            ("balance/a.json:", {"balance/a.json": '{"A": 1, "A": 2}'}),
            ("text/localization/a.csv:2:", {"text/localization/a.csv": HEADER + "k,Hi, you,Hallo\n"}),
            ("text/localization/b.csv:2:", {f"text/localization/{n}.csv": HEADER + "k,a,b\n" for n in "ab"}),
            ("text/TitleData.json:", {"balance/a.json": "1", "text/TitleData.json": "{}"}),
            ("sounds/a.score:2:", {"sounds/a.score": "track bell\nC4 H4"}),
            ("sounds/a.score:2:", {"sounds/a.score": "track bell step 1\nC4 . . |"}),
            ("sounds/a.score:2:", {"sounds/a.score": "loop 1\ntrack bell step 1\nC4 . ."}),
        ]
        for number, (place, files) in enumerate(cases):
            with self.subTest(files):
                self.source = self.root / f"source{number}"
                result = self.run_build(files)
                self.assertEqual((result.returncode, result.stderr.count("\n")), (1, 1), result.stderr)
                self.assertTrue(result.stderr.startswith(f"{self.source}/{place} error: "), result.stderr)

    def test_a_loop_is_in_tune_and_rings_on_across_its_seam(self):
        self.build({"sounds/a.score": "tempo 120 loop 1 peak -6\ntrack bell step 1\n. . . A4"})
        with wave.open(str(self.built / "sounds/a.wav")) as file:
            rate = file.getframerate()
            left = np.frombuffer(file.readframes(file.getnframes()), "<i2")[::2] / 32768
        self.assertEqual(len(left), 2 * rate)
        self.assertEqual(np.abs(np.fft.rfft(left)).argmax() / 2, 440)
        self.assertAlmostEqual(np.abs(left).max(), 0.5, delta=0.1)
        self.assertGreater(np.abs(left[:200]).max(), 0.05)
        self.assertLessEqual(abs(left[0] - left[-1]), 1.1 * np.abs(np.diff(left[-200:])).max())


if __name__ == "__main__":
    unittest.main()
