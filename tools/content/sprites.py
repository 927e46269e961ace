"""Sprites: their pictures, their index, and the table that maps the game's keys onto them."""

import json
from collections import namedtuple

import cache
from sources import ContentError, find
from tables import read_rows

Sprite = namedtuple("Sprite", "picture entry")


def rasterise(paths):
    """The sprites of these SVG files by key, and the mistakes found."""
    folders, errors = cache.convert_all(["raster"], paths)
    sprites = {}
    for path, folder in folders.items():
        for number, (part, entry) in enumerate(json.loads((folder / "pictures.json").read_text())):
            sprites[f"{path.stem}/{part}" if part else path.stem] = Sprite(folder / f"{number}.png", entry)
    return sprites, errors


def build(source, output):
    sprites, errors = rasterise(find(source / "art", "*.svg").values())
    for key, sprite in sprites.items():
        output.copy(f"sprites/{key}.png", sprite.picture)
    entries = (f"{json.dumps(key)}: {json.dumps(sprite.entry)}" for key, sprite in sprites.items())
    output.write("sprites/index.json", "{\n" + ",\n".join(entries) + "\n}\n")

    # Content without a mapping of its own, like the tests', must not hide that of the content under it.
    if mapping := _read_mapping(source / "text" / "sprites"):
        lines = list(mapping.values()) + [f"{key},{key}" for key in sprites if key not in mapping]
        output.write("text/Sprites.txt", "\n".join(lines) + "\n")
    return errors


def _read_mapping(folder):
    lines, origins = {}, {}
    for path in sorted(folder.rglob("*.csv")):
        for line, cells in read_rows(path):
            cells = [cell.strip() for cell in cells]
            if len(cells) not in (2, 3) or not all(cells):
                raise ContentError(path, "expected key,sprite or key,sprite,atlas", line)
            key = cells[0]
            if key in lines:
                raise ContentError(path, f'"{key}" is already mapped at {origins[key]}', line)
            lines[key], origins[key] = ",".join(cells), f"{path}:{line}"
    return lines
