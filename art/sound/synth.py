"""A small synthesiser. A sound is a numpy array of samples; times are seconds and pitches hertz."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[2] / "content" / "sounds"

_chance = np.random.default_rng(7)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def pitch(note):
    """Of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def glide(seconds, *points):
    """Passes through evenly spaced positive values, evenly to the ear."""
    return np.exp(np.interp(times(seconds), np.linspace(0, seconds, len(points)), np.log(points)))


def tone(seconds, *pitches, harmonics=(1,), vibrato=(0, 0)):
    rate, depth = vibrato
    frequency = glide(seconds, *pitches) * (1 + depth * np.sin(2 * np.pi * rate * times(seconds)))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(weight * np.sin(phase * (index + 1)) for index, weight in enumerate(harmonics))


def filtered(sound, low, high):
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low=20, high=18000):
    """It repeats without a seam."""
    sound = filtered(_chance.standard_normal(len(times(seconds))), low, high)
    return sound / (3 * sound.std())


def sweep(seconds, *centres):
    """A band of noise whose centre moves."""
    centre = np.log2(glide(seconds, *centres))
    bands = np.arange(centre.min() - 0.5, centre.max() + 1, 0.5)
    return sum(noise(seconds, 2 ** band * 0.8, 2 ** band * 1.25) * np.exp(-4 * (centre - band) ** 2) for band in bands)


def struck(sound, attack=0.002):
    """Starts at once and dies away over its length."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.exp(-5.5 * t / t[-1]) * np.minimum((t[-1] - t) / 0.01, 1)


def swelling(sound, peak=0.5):
    share = np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, 0.5, 1])
    return sound * np.sin(np.pi * share) ** 2


def partials(seconds, base, ratios):
    """Higher ones are weaker and die sooner, as in anything that is struck."""
    return mix(*(struck(tone(seconds / (1 + 0.5 * index), base * ratio, base * ratio)) / (1 + index * 0.9)
                 for index, ratio in enumerate(ratios) if base * ratio < 18000))


def bell(note, seconds=0.6):
    return partials(seconds, pitch(note), (1, 2, 3.01, 4.2))


def metal(base, seconds=0.4):
    return partials(seconds, base, (1, 1.47, 2.09, 2.76, 3.93, 5.4))


def wood(base, seconds=0.14):
    return mix(partials(seconds, base, (1, 2.3, 3.9)), 0.5 * struck(noise(0.03, base * 2, base * 10)))


def thump(seconds, start, end):
    return struck(tone(seconds, start, end * 1.2, end, harmonics=(1, 0.3, 0.1)))


def brass(note, seconds):
    """Brightens as it is blown."""
    t = times(seconds)
    bright = sum(tone(seconds, pitch(note) * detune, pitch(note) * detune, vibrato=(5.5, 0.003),
                      harmonics=[1 / n for n in range(1, 12)]) for detune in (0.997, 1.003))
    opening = np.minimum(t / 0.07, 1) * (0.45 + 0.55 * np.exp(-3 * t))
    blown = bright * opening + filtered(bright, 20, pitch(note) * 2) * (1 - opening)
    return 0.4 * blown * np.minimum(t / 0.02, 1) * np.minimum((seconds - t) / (0.35 * seconds), 1)


def late(seconds, sound):
    return np.concatenate([np.zeros(int(seconds * RATE)), sound])


def mix(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def run(notes, gap, voice=bell, seconds=0.6):
    return mix(*(late(index * gap, voice(note, seconds)) for index, note in enumerate(notes)))


def scatter(count, seconds, voice, low, high):
    """Debris or coins: strikes at random pitches that thin out and fade."""
    moments = np.sort(_chance.random(count) ** 1.7)
    return mix(*(late(moment * seconds, voice(_chance.uniform(low, high))) * (1 - 0.8 * moment) for moment in moments))


def driven(sound, amount=3):
    return np.tanh(sound * amount) / np.tanh(amount)


def echoing(sound, seconds=0.8, wet=0.25):
    room = struck(noise(seconds, 200, 5000), 0.015)
    size = len(sound) + len(room)
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room / np.linalg.norm(room), size), size)
    return mix(sound, wet * tail)


def save(name, sound, peak, quality=3):
    """`sound` has one column for each channel; its loudest sample becomes `peak`."""
    path = SOUNDS / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = (sound * (peak / np.abs(sound).max())).astype("<f4")
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-", "-C", str(quality),
                    "--comment", "", path], input=samples.tobytes(), check=True)
