"""Plays a score into a 16-bit stereo WAV file."""

import functools
import wave

import numpy as np

from instruments import INSTRUMENTS, RATE, noise, times
from score import read_score

_STRUM = 0.009  # Seconds between the notes of a chord.
_ROOM_DECAY = 0.17  # Seconds for the echo to fall to 1/e.
_SILENCE = 10 ** (-54 / 20)  # A sound is over once it stays this far below its peak.


def convert(path, folder):
    with wave.open(str(folder / "sound.wav"), "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(render(read_score(path)) * 32767).astype("<i2").tobytes())


def render(score):
    """The samples of a score, one row per frame."""
    samples = _add_room(_mix(score), float(score.room))
    samples = _fold(samples, round(score.loop_beats * 60 / score.tempo * RATE)) if score.loop else _trim(samples)
    return samples * (10 ** (float(score.peak) / 20) / np.abs(samples).max())


def _mix(score):
    sounds = [sound for track in score.tracks for sound in _play(track, score)]
    mix = np.zeros((max(start + len(samples) for start, samples, _ in sounds), 2))
    for start, samples, gains in sounds:
        mix[start : start + len(samples)] += np.outer(samples, gains)
    return mix


def _play(track, score):
    """(first frame, samples, gain per channel) for every note, repeating the track to fill a loop."""
    instrument = functools.cache(INSTRUMENTS[track.instrument])
    beat = 60 / score.tempo
    angle = float(track.pan + 1) * np.pi / 4
    gains = float(track.gain) * np.array([np.cos(angle), np.sin(angle)])
    for first_step in range(0, int(score.loop_beats / track.step) or 1, track.steps):
        for note in track.notes:
            start = float(track.beat_of(first_step + note.step) * beat)
            for place, hertz in enumerate(note.hertz):
                samples = instrument(hertz, float(note.steps * track.step * beat))
                yield round((start + place * _STRUM) * RATE), samples, gains * note.strength / len(note.hertz) ** 0.5


def _add_room(dry, amount):
    """Adds the echo of a small warm room, different for each ear."""
    t = times(7 * _ROOM_DECAY)
    envelope = np.exp(-t / _ROOM_DECAY) * np.minimum(t / 0.03, 1)
    count = len(dry) + len(t)
    size = 1 << count.bit_length()
    channels = []
    for channel in range(2):
        echo = np.fft.rfft(noise(len(t), 900, 3, seed=channel) * envelope, size)
        echo /= np.abs(echo).max() / 3  # The strongest resonance is about three times the typical one.
        channels.append(np.fft.irfft(np.fft.rfft(dry[:, channel], size) * (1 + amount * echo))[:count])
    return np.column_stack(channels)


def _fold(samples, length):
    """Lays what rings on past the end over the start, where it would sound on the next round."""
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def _trim(samples):
    level = np.abs(samples).max(axis=1)
    samples = samples[: np.flatnonzero(level > level.max() * _SILENCE)[-1] + 1]
    fade = min(len(samples), RATE // 50)
    samples[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return samples
