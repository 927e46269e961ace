"""Turns one SVG into its pictures: the whole drawing and, for a sheet, each of its parts."""

import copy
import io
import json
import re
import subprocess
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from sources import ContentError

PADDING = 2  # Transparent pixels around a part, because the edges of a quad are not anti-aliased.
BLEED = 4  # How far colour spreads under transparent pixels.

_SVG = "{http://www.w3.org/2000/svg}"
ElementTree.register_namespace("", _SVG[1:-1])
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def convert(path, folder):
    """Writes N.png for every picture, and pictures.json: [part or "", index entry] in that order."""
    drawing = Drawing(path)
    pictures = [("", *drawing.whole())] + [(name, *drawing.part(name)) for name in drawing.parts]
    for number, (_, image, _) in enumerate(pictures):
        _bleed(image).save(folder / f"{number}.png", compress_level=3)
    (folder / "pictures.json").write_text(json.dumps([[name, entry] for name, _, entry in pictures]))


class Drawing:
    def __init__(self, path):
        self._path = path
        try:
            self._root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise ContentError(path, str(error).split(":")[0], error.position[0]) from None
        if self._root.tag != _SVG + "svg":
            raise ContentError(path, f'the root must be <svg xmlns="{_SVG[1:-1]}">')

        self._size = width, height = self._numbers("width", 1) + self._numbers("height", 1)
        self._pivot = self._numbers("data-pivot", 2, [width / 2, height / 2])
        self._border = self._numbers("data-border", 4, [0, 0, 0, 0])
        (self._resolution,) = self._numbers("data-resolution", 1, [1])
        self._pixels = [round(side * self._resolution) for side in self._size]
        self._check_geometry()
        self.parts = self._part_names()

    def whole(self):
        image = self._render(lambda child: child.get("data-hidden") != "true")
        return image, self._entry(self._size, self._pivot, self._border)

    def part(self, name):
        image = self._render(lambda child: child.get("data-part") == name)
        box = image.getchannel("A").getbbox()
        if not box:
            raise ContentError(self._path, f'the part "{name}" draws nothing inside the sheet')
        corner = np.array(box[:2]) - PADDING
        image = image.crop((*corner, box[2] + PADDING, box[3] + PADDING))
        unit = np.divide(self._size, self._pixels)
        return image, self._entry(image.size * unit, self._pivot - corner * unit, [0, 0, 0, 0])

    def _numbers(self, attribute, count, default=None):
        text = self._root.get(attribute)
        if text is None and default is not None:
            return default
        try:
            numbers = [float(word) for word in re.split(r"[\s,]+", (text or "").strip().removesuffix("px"))]
        except ValueError:
            numbers = []
        if len(numbers) != count:
            raise ContentError(self._path, f"<svg> needs {count} plain number(s) in {attribute}")
        return numbers

    def _check_geometry(self):
        width, height = self._size
        left, top, right, bottom = self._border
        if self._numbers("viewBox", 4) != [0, 0, width, height]:
            raise ContentError(self._path, f'viewBox must be "0 0 {width:g} {height:g}"')
        if left + right > width or top + bottom > height:
            raise ContentError(self._path, "the margins of data-border overlap")
        if not all(1 <= side <= 8192 for side in self._pixels):
            raise ContentError(self._path, "a side must come to between 1 and 8192 pixels")

    def _part_names(self):
        names = [child.get("data-part") for child in self._root if "data-part" in child.attrib]
        for name in (element.get("data-part") for element in self._root.iterfind(".//*[@data-part]")):
            if name not in names:
                raise ContentError(self._path, f'the part "{name}" is not a direct child of <svg>')
            if names.count(name) > 1 or not re.fullmatch(r"[\w-]+", name):
                raise ContentError(self._path, f'the part "{name}" needs a unique name of letters, digits, _ and -')
        return names

    def _render(self, is_shown):
        # What is left out moves into <defs>, where a <use> can still reach it.
        root = ElementTree.Element(self._root.tag, self._root.attrib)
        unseen = ElementTree.SubElement(root, _SVG + "defs")
        for child in map(copy.copy, self._root):
            if "data-part" in child.attrib:
                child.attrib = {name: value for name, value in child.items() if name != "display"}
            (root if is_shown(child) else unseen).append(child)

        width, height = map(str, self._pixels)
        command = ["rsvg-convert", "--width", width, "--height", height]
        result = subprocess.run(command, input=ElementTree.tostring(root), capture_output=True, check=False)
        if result.returncode != 0:
            raise ContentError(self._path, " ".join(result.stderr.decode().split()))
        return Image.open(io.BytesIO(result.stdout)).convert("RGBA")

    def _entry(self, size, pivot, border):
        def tidy(numbers):
            return [round(float(number), 3) for number in numbers]

        return {"Size": tidy(size), "Pivot": tidy(pivot), "Border": tidy(border), "Resolution": self._resolution}


def _bleed(image):
    """Gives transparent pixels their neighbours' colour, so that filtering mixes in no black."""
    pixels = np.array(image)
    alpha = pixels[..., 3].copy()
    packed = pixels.view(np.uint32)[..., 0]
    known = alpha > 0
    for _ in range(BLEED):
        for colours, filled in ((packed, known), (packed.T, known.T)):
            for to, source in ((np.s_[1:], np.s_[:-1]), (np.s_[:-1], np.s_[1:])):
                reached = filled[source] & ~filled[to]
                colours[to][reached] = colours[source][reached]
                filled[to] |= reached
    pixels[..., 3] = alpha
    return Image.fromarray(pixels)
