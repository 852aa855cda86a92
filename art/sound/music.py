"""The four loops. Each opens sparsely, carries its tune in the middle, and leads back to its start."""

from score import Score
from synth import save

# General MIDI programs and drums.
ELECTRIC_PIANO, CELESTA, MARIMBA, BASS, SYNTH_BASS, CELLO, PIZZICATO, HARP, TIMPANI = 4, 8, 12, 32, 38, 42, 45, 46, 47
STRINGS, SLOW_STRINGS, VOICES, MUTED_TRUMPET, HORN, FLUTE, PAN_FLUTE, WARM_PAD, KALIMBA = 48, 49, 52, 59, 60, 73, 75, 89, 108
KICK, RIM, SNARE, LOW_TOM, HAT, HIGH_BONGO, CONGA, LOW_CONGA, SHAKER = 36, 37, 38, 41, 42, 60, 63, 64, 70


def menu():
    score = Score(100, "Dm Bb F C  Dm Bb Gm A  " * 2 + "Bb C Dm F  Gm Bb A A")
    score.pad(score.player(SLOW_STRINGS, 84), 3)
    score.figure(score.player(HARP, 88, 40), "02342342", 1, ring=3)
    score.figure(score.player(CELLO, 84, 76), "0..00.2.", 0, range(4, 24))
    score.figure(score.player(TIMPANI, 84), "0......0", 0, range(8, 24, 2), ring=2)
    score.drums({LOW_TOM: "X..x..x.", SNARE: "....x.......x.xx"}, range(8, 23), 54)
    score.melody(score.player(HORN, 104, 58), 8,
                 "D4:1.5 A4:0.5 A4:2 | Bb4:1 A4:0.5 G4:0.5 F4:2 | A4:1.5 C5:0.5 C5:1 A4:1 | G4:3 E4:1 |"
                 "D4:1.5 A4:0.5 A4:1 D5:1 | D5:1.5 C5:0.5 Bb4:2 | G4:1 Bb4:1 A4:1 G4:1 | A4:4")
    score.melody(score.player(STRINGS, 96, 70), 16,
                 "F5:2 D5:1 F5:1 | G5:2 E5:1 G5:1 | A5:3 G5:0.5 F5:0.5 | C5:2 F5:2 |"
                 "G5:1.5 F5:0.5 D5:2 | F5:1.5 E5:0.5 D5:2 | E5:4 | C#5:2 -:2")
    return score


def jungle():
    score = Score(108, "Dm Dm C C  Dm Dm G G  " * 2 + "F C Dm Dm  F G Am Am  Dm Dm C C  Dm G Dm C")
    score.figure(score.player(MARIMBA, 92, 44), "0..2..3.2..4..3.", 1, ring=2)
    score.figure(score.player(BASS, 100), "0..0..2.", 0, ring=2)
    score.figure(score.player(KALIMBA, 66, 92), "..3...2..4....3.", 2, range(24, 32), ring=3)
    score.pad(score.player(WARM_PAD, 58), 3, range(8, 24))
    score.drums({SHAKER: "XxxxXxxxXxxxXxxx"}, force=44)
    score.drums({LOW_CONGA: "X.....x...X.....", CONGA: "...x....x....x..", HIGH_BONGO: "....X.......X..x"}, range(4, 32), 62)
    score.melody(score.player(PAN_FLUTE, 84, 72), 8,
                 "A4:1.5 C5:0.5 D5:2 | -:1 F5:0.5 E5:0.5 D5:1 A4:1 | C5:1.5 D5:0.5 G4:2 | -:4 |"
                 "A4:1.5 C5:0.5 D5:1 F5:1 | G5:0.5 F5:0.5 D5:3 | B4:1.5 D5:0.5 G4:2 | -:4 |"
                 "A5:2 G5:1 F5:1 | G5:1.5 E5:0.5 C5:2 | D5:3 F5:0.5 E5:0.5 | D5:2 -:2 |"
                 "C5:1 F5:1 A5:2 | G5:1.5 D5:0.5 B4:2 | C5:1 D5:1 E5:2 | A4:2 -:2")
    return score


def frozen():
    score = Score(76, "Bm G D A  Bm G Em F#m  G D Em Bm  G A Bm F#m  Bm G Em F#m")
    score.pad(score.player(WARM_PAD, 82), 3)
    score.pad(score.player(VOICES, 54), 4, range(8, 16))
    score.figure(score.player(CELESTA, 76, 42), "0.23.4.3", 2, ring=4)
    score.figure(score.player(PIZZICATO, 86, 80), "0..2..0.", 0, range(4, 18))
    score.drums({LOW_TOM: "X.......x.x....."}, range(8, 16), 48)
    score.melody(score.player(FLUTE, 78, 74), 4,
                 "F#5:3 D5:1 | B4:2 D5:1 E5:1 | G5:2 F#5:1 E5:1 | C#5:3 -:1 | D5:1 G5:1 B5:2 | A5:3 F#5:1 |"
                 "G5:1.5 F#5:0.5 E5:2 | F#5:3 -:1 | B4:1 D5:1 G5:2 | E5:2 C#5:2 | D5:1.5 C#5:0.5 B4:2 | C#5:2 -:2")
    return score


def urban():
    score = Score(104, "Dm Dm Bb Am  " * 4 + "Gm Am Bb C  Gm Am Dm Am  Dm Dm Bb Am")
    score.figure(score.player(SYNTH_BASS, 84), "0..0..3...0.2.3.", -1)
    score.figure(score.player(ELECTRIC_PIANO, 80, 42), "2..3..4...3.2...", 1, ring=3)
    score.pad(score.player(WARM_PAD, 68), 3)
    score.drums({HAT: "X.x.X.x.X.x.X.xx"}, force=52)
    score.drums({KICK: "X.....x...X.....", RIM: "....X.......X..."}, range(4, 27), 72)
    score.melody(score.player(MUTED_TRUMPET, 80, 78), 8,
                 "-:1 A4:0.5 C5:0.5 D5:1.5 F5:0.5 | D5:2 -:2 | -:1 F5:0.5 G5:0.5 F5:1 D5:1 | E5:1.5 C5:0.5 A4:1 -:1 |"
                 "-:1 A4:0.5 C5:0.5 D5:1 A5:1 | G5:0.5 F5:0.5 D5:2 -:1 | F5:1.5 D5:0.5 Bb4:2 | A4:2 -:2 |"
                 "Bb4:1.5 D5:0.5 G5:2 | E5:1.5 C5:0.5 A4:2 | D5:1.5 F5:0.5 Bb5:2 | G5:3 -:1 |"
                 "G5:1.5 F5:0.5 D5:2 | E5:1.5 D5:0.5 C5:2 | D5:4")
    return score


# The maps' loops stay well under the action.
for piece, peak in ((menu, 0.5), (jungle, 0.32), (frozen, 0.28), (urban, 0.32)):
    save(f"music/{piece.__name__}", piece().render(), peak, quality=2)
    print(f"wrote music/{piece.__name__}")
