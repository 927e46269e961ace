#!/usr/bin/python3
"""Draws art without running the game: a contact sheet of sprites, or a skeleton's animations as strips of poses."""

import argparse
import sys
from fnmatch import fnmatch
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from build import FONT
from pose import Skeleton, move, scale
from sources import ContentError, find
from sprites import rasterise

INK, CORAL = "#33264a", "#ff8659"
SHEET_WIDTH, GAP, CAPTION = 1800, 12, 22


def load_sprites(paths):
    sprites, errors = rasterise(paths)
    if errors:
        sys.exit("\n".join(map(str, errors)))
    return sprites


def sprite_rows(options):
    """One row of (caption, image): the sprites whose name or folder matches a pattern."""
    art = options.content / "art"

    def is_wanted(path):
        names = (path.stem, *path.relative_to(art).parts[:-1])
        return any(fnmatch(name, pattern) for name in names for pattern in options.patterns)

    sprites = load_sprites(filter(is_wanted, find(art, "*.svg").values()))
    if not sprites:
        raise ContentError(art, f"nothing matches {' '.join(options.patterns)}")
    return [[(key, thumbnail(sprite, options)) for key, sprite in sprites.items() if options.parts or "/" not in key]]


def thumbnail(sprite, options):
    size, pivot = np.array(sprite.entry["Size"]), np.array(sprite.entry["Pivot"])
    zoom = min(1, options.size / size.max())
    image = Image.open(sprite.picture).resize(tuple(np.ceil(size * zoom).astype(int)), Image.LANCZOS)
    if options.pivots:
        ImageDraw.Draw(image).ellipse([*(pivot * zoom - 4), *(pivot * zoom + 4)], CORAL, INK)
    return image


def skeleton_rows(options):
    """A row of poses per animation, all framed alike so that motion can be read across them."""
    skeletons = find(options.content / "skeletons", "*.json")
    if options.name not in skeletons:
        raise ContentError(options.content / "skeletons", f'no skeleton named "{options.name}"')
    skeleton = Skeleton(skeletons[options.name])
    sprites = load_sprites([skeleton.look_up(find(options.content / "art", "*.svg"), skeleton.art, "sheet")])

    rows = []
    for name in options.animations or skeleton.animations or ["rest"]:
        animation = {} if name == "rest" else skeleton.look_up(skeleton.animations, name, "animation")
        times = np.linspace(0, animation.get("Duration", 0), options.frames if animation else 1)
        rows.append([(f"{name} {t:.2f}", list(layers(skeleton, sprites, animation, t, options.skin))) for t in times])

    view, size = frame([layer for row in rows for _, pose in row for layer in pose], options.size)
    return [[(caption, draw_pose(pose, view, size)) for caption, pose in row] for row in rows]


def layers(skeleton, sprites, animation, time, skin):
    """(image, matrix from its pixels to the sheet, alpha) for every part of one pose."""
    pivot = np.array(sprites[skeleton.art].entry["Pivot"])
    for part, matrix, alpha in skeleton.pose(animation, time, skin, pivot):
        sprite = skeleton.look_up(sprites, f"{skeleton.art}/{part}", "part")
        image = Image.open(sprite.picture).convert("RGBA")
        place = move(*(pivot - sprite.entry["Pivot"])) @ scale(*np.divide(sprite.entry["Size"], image.size))
        yield image, matrix @ place, alpha


def frame(all_layers, longest_side):
    """The matrix and the picture size that hold every layer."""
    corners = np.array(
        [matrix @ (x, y, 1) for image, matrix, _ in all_layers for x in (0, image.width) for y in (0, image.height)]
    )[:, :2]
    low, extent = corners.min(axis=0), np.ptp(corners, axis=0)
    zoom = min(1, longest_side / extent.max())
    return scale(zoom, zoom) @ move(*-low), np.ceil(extent * zoom).astype(int)


def draw_pose(pose, view, size):
    canvas = Image.new("RGBA", tuple(size * 2))  # Drawn at twice the size, as an affine transform does not filter.
    for image, matrix, alpha in pose:
        if abs(np.linalg.det(matrix)) < 1e-9:
            continue
        inverse = np.linalg.inv(scale(2, 2) @ view @ matrix)
        layer = image.transform(canvas.size, Image.AFFINE, tuple(inverse[:2].flat), Image.BILINEAR)
        layer.putalpha(layer.getchannel("A").point(lambda value, share=alpha: round(value * share)))
        canvas.alpha_composite(layer)
    return canvas.reduce(2)


def lay_out(rows, background):
    """Sets the pictures out like words on a page; each row starts a new line."""
    font = ImageFont.truetype(str(FONT), 15)
    placed, right, bottom = [], 0, 0
    for row in rows:
        x, y = GAP, bottom + GAP
        for caption, image in row:
            width = max(image.width, round(font.getlength(caption)))
            if x > GAP and x + width > SHEET_WIDTH:
                x, y = GAP, bottom + GAP
            placed.append((x, y, caption, image))
            x += width + GAP
            right, bottom = max(right, x), max(bottom, y + CAPTION + image.height)

    sheet = Image.new("RGBA", (right, bottom + GAP), background)
    for x, y, caption, image in placed:
        ImageDraw.Draw(sheet).text((x, y), caption, INK, font)
        sheet.alpha_composite(image, (x, y + CAPTION))
    return sheet.convert("RGB")


def parse_options():
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("-o", "--output", type=Path, required=True, help="the PNG to write")
    common.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "content")
    common.add_argument("--size", type=int, default=280, help="the longest side of one picture")
    common.add_argument("--background", default="#f6dfb8")
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True, dest="command")

    sheet = commands.add_parser("sprites", parents=[common])
    sheet.add_argument("patterns", nargs="*", default=["*"], help="names of sprites or folders, with * and ?")
    sheet.add_argument("--parts", action="store_true", help="show the parts of sheets too")
    sheet.add_argument("--pivots", action="store_true", help="mark the pivots")
    sheet.set_defaults(rows=sprite_rows)

    strip = commands.add_parser("skeleton", parents=[common])
    strip.add_argument("name")
    strip.add_argument("animations", nargs="*", help='all if none is named; "rest" is the rest pose')
    strip.add_argument("--skin")
    strip.add_argument("--frames", type=int, default=6)
    strip.set_defaults(rows=skeleton_rows)
    return parser.parse_args()


def main():
    options = parse_options()
    try:
        lay_out(options.rows(options), options.background).save(options.output)
    except ContentError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
