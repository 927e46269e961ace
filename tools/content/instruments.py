"""The instruments. Each makes the mono samples of one note from its pitch and the seconds it is held."""

import numpy as np

RATE = 44100
_INAUDIBLE = 7  # A decay has fallen by 60 dB after this many time constants.


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def noise(count, hertz, octaves, seed=0):
    """Repeatable noise of unit power in a band about `octaves` wide around `hertz`."""
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(count))
    distance = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / hertz) / octaves
    samples = np.fft.irfft(spectrum * np.exp(-2 * distance**2), count)
    return samples / samples.std()


def _envelope(t, attack, release):
    """Starts and ends at zero, so that no note clicks."""
    return np.sin(np.pi / 2 * np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1)) ** 2


def _struck(hertz, modes, attack, damped_after=np.inf):
    """A body ringing in its modes: (multiple of the pitch, strength, seconds to decay to 1/e)."""
    release = 0.08
    t = times(min(_INAUDIBLE * max(decay for _, _, decay in modes), damped_after + release))
    ringing = sum(
        strength * np.exp(-t / decay) * np.sin(2 * np.pi * hertz * multiple * t)
        for multiple, strength, decay in modes
        if hertz * multiple < 0.4 * RATE
    )
    return ringing * _envelope(t, attack, release)


def marimba(hertz, held):
    """A wooden bar under a soft mallet. Low bars ring longer; a short note is damped."""
    decay = 0.26 * (440 / hertz) ** 0.6
    return _struck(hertz, [(1, 1, decay), (4, 0.22, decay / 5), (10, 0.04, decay / 16)], 0.003, 0.15 + 4 * held)


def pluck(hertz, held):
    """A nylon string, plucked a fifth of the way along."""
    modes = [(n, np.sin(n * np.pi / 5) / n**1.6, 0.4 / n**0.9) for n in range(1, 10)]
    return _struck(hertz, modes, 0.004, held + 0.12)


def bell(hertz, held):
    """The tine of a music box."""
    return _struck(hertz, [(1, 1, 0.42), (2, 0.14, 0.2), (3, 0.05, 0.1), (6.27, 0.04, 0.03)], 0.002, 0.3 + 4 * held)


def bass(hertz, held):
    """A round plucked bass, with enough overtones to carry on a phone's speaker."""
    return _struck(hertz, [(1, 1, 0.6), (2, 0.5, 0.35), (3, 0.22, 0.2), (4, 0.1, 0.1)], 0.008, held)


def wood(hertz, _held):
    """A wood block."""
    return _struck(hertz, [(1, 1, 0.022), (2.45, 0.35, 0.011), (4.1, 0.1, 0.006)], 0.001)


def pad(hertz, held):
    """A soft reed chord that swells in and overlaps the next."""
    t = times(held + 0.7)
    partials = ((1, 0.6), (1.003, 0.2), (0.997, 0.2), (2, 0.16), (3, 0.05))
    return sum(share * np.sin(2 * np.pi * hertz * multiple * t) for multiple, share in partials) * _envelope(t, 0.6, 0.9)


def pop(hertz, _held):
    """A bubble: slides up an octave into its pitch."""
    t = times(0.2)
    phase = 2 * np.pi * np.cumsum(hertz * (1 - 0.5 * np.exp(-t / 0.014))) / RATE
    return np.sin(phase) * np.exp(-t / 0.04) * _envelope(t, 0.004, 0.05)


def shaker(hertz, _held):
    """A brush of noise around the pitch."""
    t = times(0.14)
    return 0.4 * noise(len(t), hertz, 1) * np.exp(-t / 0.028) * _envelope(t, 0.012, 0.03)


def air(hertz, held):
    """A breath of noise around the pitch, swelling and fading over twice its length."""
    t = times(2 * held)
    return 0.3 * noise(len(t), hertz, 1.2) * np.sin(np.pi * t / t[-1]) ** 2


INSTRUMENTS = {play.__name__: play for play in (marimba, pluck, bell, bass, wood, pad, pop, shaker, air)}
