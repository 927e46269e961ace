#!/usr/bin/python3
"""Builds the folder that the game loads from the folder that people edit. See docs/content.md."""

import argparse
import sys
from pathlib import Path

import cache
import sprites
import tables
from output import Output
from sources import ContentError, find

LINKED_FOLDERS = ("scenes", "templates", "skeletons", "materials", "settings")
FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")


def link_folders(source, output):
    for name in LINKED_FOLDERS:
        if (source / name).is_dir():
            output.link(name, source / name)


def copy_font(_source, output):
    if not FONT.is_file():
        raise ContentError(FONT, "missing: install the package fonts-quicksand")
    output.copy("fonts/main.ttf", FONT)


def build_sounds(source, output):
    folders, errors = cache.convert_all(["synth", "score", "instruments"], find(source / "sounds", "*.score").values())
    for path, folder in folders.items():
        output.copy(f"sounds/{path.stem}.wav", folder / "sound.wav")
    return errors


# A step raises the mistake that stops it, or returns those that it could work around.
STEPS = (
    link_folders,
    copy_font,
    sprites.build,
    build_sounds,
    tables.build_title_data,
    tables.build_localization,
    tables.copy_plain_texts,
)


def build(source, destination):
    """Builds everything that can be built and returns the mistakes found."""
    output = Output(destination)
    errors = []
    for step in STEPS:
        try:
            errors += step(source, output) or []
        except ContentError as error:
            errors.append(error)
    output.finish(remove_stale=not errors)
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("destination", type=Path)
    options = parser.parse_args()
    errors = build(options.source.resolve(), options.destination.resolve())
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
