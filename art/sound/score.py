"""Writes a piece as MIDI and renders it as a seamless loop. Lengths are in beats, four to a bar."""

import random
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
DRUMS = 9
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def number(name):
    """Of a note such as "F#4" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + name.count("#") - name.count("b")


def chord_tones(symbol):
    """Root, third, fifth, octave and tenth of a chord such as "Dm", with the root between F2 and E3."""
    root = 41 + (number(symbol.removesuffix("m") + "0") - 5) % 12
    third = 3 if symbol.endswith("m") else 4
    return [root + step for step in (0, third, 7, 12, 12 + third)]


class Score:
    def __init__(self, tempo, chords):
        """`chords` has one for each bar."""
        self.tempo = tempo
        self.chords = [chord_tones(symbol) for symbol in chords.split()]
        self.events = []
        self.channels = iter(channel for channel in range(16) if channel != DRUMS)
        self.chance = random.Random(tempo)

    def player(self, program, volume, pan=64):
        channel = next(self.channels)
        for message in ([0xC0 | channel, program], [0xB0 | channel, 7, volume], [0xB0 | channel, 10, pan],
                        [0xB0 | channel, 91, 80]):
            self.events.append((0, bytes(message)))
        return channel

    def note(self, channel, beat, length, pitch, force):
        force += self.chance.randint(-6, 6)
        self.events.append((beat, bytes([0x90 | channel, pitch, force])))
        self.events.append((beat + length * 0.97, bytes([0x80 | channel, pitch, 0])))

    def bars(self, bars):
        return bars or range(len(self.chords))

    def pad(self, channel, octave, bars=None):
        for bar in self.bars(bars):
            for pitch in self.chords[bar][:3]:
                # Kept within one octave, so that the voices move little from chord to chord.
                self.note(channel, 4 * bar, 4, 12 * (octave + 1) + (pitch - 5) % 12 + 5, 62)

    def figure(self, channel, pattern, octaves, bars=None, ring=1):
        """`pattern` divides a bar evenly: a digit is one of the chord's tones, a dot a rest."""
        step = 4 / len(pattern)
        for bar in self.bars(bars):
            for index, mark in enumerate(pattern):
                if mark != ".":
                    pitch = self.chords[bar][int(mark)] + 12 * octaves
                    self.note(channel, 4 * bar + index * step, step * ring, pitch, 84 if index * step % 1 == 0 else 68)

    def drums(self, patterns, bars=None, force=70):
        """From drum to pattern: X is a strong stroke, x a light one."""
        for drum, pattern in patterns.items():
            for bar in self.bars(bars):
                for index, mark in enumerate(pattern):
                    if mark != ".":
                        self.note(DRUMS, 4 * (bar + index / len(pattern)), 0.2, drum, force - (0 if mark == "X" else 22))

    def melody(self, channel, bar, text):
        """Notes such as "A4:1.5", or "-:2" for a rest; bars are divided by "|"."""
        for offset, measure in enumerate(text.split("|")):
            beat = 0
            for name, length in (word.split(":") for word in measure.split()):
                if name != "-":
                    self.note(channel, 4 * (bar + offset) + beat, float(length), number(name), 84)
                beat += float(length)
            assert beat == 4, measure

    def midi(self):
        track = b"\0\xff\x51\3" + round(60e6 / self.tempo).to_bytes(3, "big")
        last = 0
        # Two silent bars at the end let everything ring out.
        closing = (4 * len(self.chords) + 8, b"\xff\x2f\0")
        for beat, message in sorted(self.events, key=lambda event: event[0]) + [closing]:
            wait, last = round(beat * TICKS) - last, round(beat * TICKS)
            track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track

    def render(self):
        """What rings on past the end is laid over the beginning."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self.midi())
            subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-O", "float", "-T", "raw", "-F", raw, SOUND_FONT, midi],
                           check=True)
            sound = np.fromfile(raw, "<f4").reshape(-1, 2)
        length = round(4 * len(self.chords) * 60 / self.tempo * RATE)
        loop, tail = sound[:length].copy(), sound[length:2 * length]
        loop[:len(tail)] += tail
        return loop
