"""Reads a score: a few settings, then tracks of notes on a grid. The notation is in docs/audio.md."""

import re
from dataclasses import dataclass, field
from fractions import Fraction

from instruments import INSTRUMENTS
from sources import ContentError, read_text

_PITCH = re.compile(r"([A-G])([#b]?)([0-8])")
_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_SOFT = 0.55


@dataclass
class Note:
    step: int
    hertz: list
    strength: float
    steps: int = 1


@dataclass
class Track:
    instrument: str
    line: int
    step: Fraction = Fraction(1, 2)  # In beats.
    gain: Fraction = 1
    pan: Fraction = 0
    swing: Fraction = 0  # How late every second step is, in steps.
    notes: list = field(default_factory=list)
    steps: int = 0

    def beat_of(self, step):
        return (step + self.swing * (step % 2)) * self.step


@dataclass
class Score:
    tempo: Fraction = 120
    peak: Fraction = -6  # In dB below full scale.
    room: Fraction = Fraction(1, 10)
    bar: Fraction = 4  # In beats.
    loop: Fraction = 0  # In bars; 0 for a sound that ends.
    tracks: list = field(default_factory=list)

    @property
    def loop_beats(self):
        return self.loop * self.bar


def read_score(path):
    score = Score()
    for number, line in enumerate(read_text(path).splitlines(), 1):
        try:
            _read_line(score, re.sub(r"(^|\s)#.*", "", line).split(), number)
        except (ValueError, ZeroDivisionError) as error:
            raise ContentError(path, str(error), number) from None

    if not score.tracks:
        raise ContentError(path, "there is no track")
    for track in score.tracks:
        if not track.notes:
            raise ContentError(path, "the track has no notes", track.line)
        if score.loop_beats % (track.steps * track.step):
            message = f"the track's {track.steps * track.step} beats do not fit into the loop's {score.loop_beats}"
            raise ContentError(path, message, track.line)
    return score


def _read_line(score, words, number):
    if words[:1] == ["track"]:
        if len(words) < 2 or words[1] not in INSTRUMENTS:
            raise ValueError(f"a track needs one of the instruments {', '.join(INSTRUMENTS)}")
        track = Track(words[1], number)
        _read_settings(track, words[2:], ("step", "gain", "pan", "swing"))
        if track.step <= 0 or track.gain <= 0 or abs(track.pan) > 1 or not 0 <= track.swing < 1:
            raise ValueError("step and gain must be above 0, pan within -1 to 1, and swing from 0 to below 1")
        score.tracks.append(track)
    elif score.tracks:
        for word in words:
            _read_step(score.tracks[-1], word, score.bar)
    else:
        _read_settings(score, words, ("tempo", "peak", "room", "bar", "loop"))
        if score.tempo <= 0 or score.bar <= 0 or score.peak > 0 or score.loop < 0:
            raise ValueError("tempo and bar must be above 0, peak at most 0, and loop at least 0")


def _read_settings(target, words, names):
    if len(words) % 2 or not set(words[::2]) <= set(names):
        raise ValueError(f"expected pairs of a name and a number; the names are {', '.join(names)}")
    for name, value in zip(words[::2], words[1::2]):
        setattr(target, name, Fraction(value))


def _read_step(track, word, bar):
    if word == "|":
        if track.steps * track.step % bar:
            raise ValueError(f"a bar line falls {track.steps * track.step % bar} beats into a bar")
        return
    if word == "-":
        if not track.notes or track.notes[-1].step + track.notes[-1].steps != track.steps:
            raise ValueError("a dash must follow the note that it holds")
        track.notes[-1].steps += 1
    elif word != ".":
        is_soft = word.startswith("(") and word.endswith(")")
        pitches = (word[1:-1] if is_soft else word).split("+")
        track.notes.append(Note(track.steps, [_hertz(pitch) for pitch in pitches], _SOFT if is_soft else 1))
    track.steps += 1


def _hertz(pitch):
    found = _PITCH.fullmatch(pitch)
    if not found:
        raise ValueError(f'"{pitch}" is not a note such as C4, F#5 or Bb3')
    letter, accidental, octave = found.groups()
    semitones = _SEMITONES_FROM_A[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) - 4)
    return 440 * 2 ** (semitones / 12)
