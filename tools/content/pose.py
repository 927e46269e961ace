"""Poses a skeleton for the preview, by the rules of docs/art.md."""

import math

import numpy as np

from sources import ContentError, read_json


def _out_bounce(t):
    for limit, centre, floor in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375)):
        if t * 2.75 < limit:
            return (t * 2.75 - centre) ** 2 + floor


_EASE_IN = {
    "Sine": lambda t: 1 - math.cos(t * math.pi / 2),
    "Quad": lambda t: t**2,
    "Cubic": lambda t: t**3,
    "Quart": lambda t: t**4,
    "Expo": lambda t: 2 ** (10 * t - 10) if t else 0,
    "Back": lambda t: t * t * (2.70158 * t - 1.70158),
    "Elastic": lambda t: -(2 ** (10 * t - 10)) * math.sin((10 * t - 10.75) * math.tau / 3) if t else 0,
    "Bounce": lambda t: 1 - _out_bounce(1 - t),
}
_EASES = {"Linear": lambda t: t}
for _name, _in in _EASE_IN.items():
    _EASES["In" + _name] = _in
    _EASES["Out" + _name] = lambda t, f=_in: 1 - f(1 - t)
    _EASES["InOut" + _name] = lambda t, f=_in: f(2 * t) / 2 if t < 0.5 else 1 - f(2 - 2 * t) / 2


def move(x, y):
    return np.array([[1, 0, x], [0, 1, y], [0, 0, 1]], float)


def scale(x, y):
    return np.diag([x, y, 1.0])


def _rotate(degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return np.array([[cos, -sin, 0], [sin, cos, 0], [0, 0, 1]])


class Skeleton:
    def __init__(self, path):
        self.path = path
        self._data = read_json(path)
        self.art = self.look_up(self._data, "Art", "member")
        self.animations = self._data.get("Animations", {})

    def look_up(self, table, name, kind):
        if name not in table:
            raise ContentError(self.path, f'no {kind} named "{name}"')
        return table[name]

    def pose(self, animation, time, skin, pivot):
        """(part, matrix, alpha) from back to front. A matrix moves a point of the sheet to its posed place."""
        bones = self._pose_bones(animation.get("Bones", {}), time, pivot)
        slots = {slot["Name"]: slot for slot in self._data.get("Slots", [])}
        skin_parts = self._data.get("Skins", {}).get(skin, {})
        for name in [*animation.get("Slots", {}), *skin_parts]:
            self.look_up(slots, name, "slot")

        for name, slot in slots.items():
            tracks = animation.get("Slots", {}).get(name, {})
            part = skin_parts.get(name, slot.get("Part", name))
            if keys := tracks.get("Part"):
                part = ([keys[0]] + [key for key in keys if key[0] <= time])[-1][1]
            (alpha,) = self._sample(tracks.get("Alpha"), time, [slot.get("Alpha", 1)])
            if part:
                yield part, self.look_up(bones, slot.get("Bone", "root"), "bone"), min(max(alpha, 0), 1)

    def _pose_bones(self, tracks_by_bone, time, pivot):
        def local(name, x, y):
            tracks = tracks_by_bone.get(name, {})
            dx, dy = self._sample(tracks.get("Move"), time, [0, 0])
            turn = _rotate(*self._sample(tracks.get("Rotate"), time, [0]))
            return move(x + dx, y + dy) @ turn @ scale(*self._sample(tracks.get("Scale"), time, [1, 1])) @ move(-x, -y)

        bones = {"root": local("root", *pivot)}
        for bone in self._data.get("Bones", []):
            parent = self.look_up(bones, bone.get("Parent", "root"), "earlier bone")
            bones[bone["Name"]] = parent @ local(bone["Name"], *self.look_up(bone, "At", "member"))
        for name in tracks_by_bone:
            self.look_up(bones, name, "bone")
        return bones

    def _sample(self, keys, time, rest):
        if not keys:
            return rest
        values = np.s_[1 : 1 + len(rest)]
        if time <= keys[0][0]:
            return keys[0][values]
        for before, after in zip(keys, keys[1:]):
            if time < after[0]:
                ease = self.look_up(_EASES, after[-1] if isinstance(after[-1], str) else "InOutSine", "ease")
                share = ease((time - before[0]) / (after[0] - before[0]))
                return [a + (b - a) * share for a, b in zip(before[values], after[values])]
        return keys[-1][values]
