"""Every sound effect: its name, how loud its peak is, and its recipe. The tuneful ones share the key of D."""

from synth import (bell, brass, driven, echoing, late, metal, mix, noise, run, save, scatter, struck, sweep, swelling,
                   thump, tone, wood)

REEDY = (1, 0, 0.33, 0, 0.2, 0, 0.1)


def blip(start, end, seconds=0.09, harmonics=(1, 0.25)):
    return struck(tone(seconds, start, end, harmonics=harmonics))


def whoosh(seconds, *centres):
    return swelling(sweep(seconds, *centres), 0.4)


def coins(count, seconds):
    return scatter(count, seconds, lambda base: metal(base, 0.22), 2300, 3900)


def sparkle(count, seconds):
    return scatter(count, seconds, lambda base: struck(tone(0.25, base, base)), 2500, 7000)


def splinters(count, seconds, low=180, high=900):
    return scatter(count, seconds, wood, low, high)


def step(weight):
    return mix(weight * thump(0.09, 150, 70), 0.7 * struck(noise(0.08, 400, 2600), 0.006),
               late(0.03, 0.3 * struck(noise(0.06, 1500, 6000))))


def blast(seconds, depth):
    return driven(mix(1.2 * thump(seconds * 0.6, depth * 4, depth), struck(noise(seconds, 40, 500)),
                      0.8 * struck(noise(seconds * 0.3, 400, 3500)), 0.6 * struck(noise(0.05, 1500, 9000))))


def chord(notes, seconds):
    return mix(*(brass(note, seconds) for note in notes))


def fanfare(lead_in, gap, last, seconds):
    return echoing(mix(run(lead_in, gap, brass, gap * 1.1), late(gap * len(lead_in), 0.7 * chord(last, seconds))), 1.4)


def hum(seconds, base, flutter):
    """Loops when `seconds` holds whole periods of both."""
    return tone(seconds, base, base, harmonics=(1, 0.5, 0.25)) * (1 + 0.3 * tone(seconds, flutter, flutter))


EFFECTS = {
    "ui/click": (0.45, mix(blip(880, 590, 0.07), 0.4 * wood(1400, 0.04))),
    "ui/change": (0.35, mix(blip(1175, 1320, 0.06), 0.3 * wood(2200, 0.03))),
    "ui/warning": (0.5, mix(blip(587, 587, 0.25, REEDY), late(0.13, blip(440, 440, 0.4, REEDY)))),
    "ui/error": (0.5, mix(blip(196, 185, 0.2, REEDY), late(0.12, blip(147, 139, 0.35, REEDY)))),
    "ui/buy": (0.6, echoing(mix(0.6 * wood(500), late(0.05, run((81, 86, 90), 0.07))))),
    "ui/cash": (0.55, mix(coins(12, 0.5), 0.8 * run((93, 98), 0.08))),
    "ui/equip": (0.55, mix(thump(0.12, 220, 110), 0.5 * metal(900, 0.2), late(0.07, 0.6 * metal(1350, 0.3)))),
    "ui/drag": (0.3, mix(blip(330, 660, 0.1), 0.6 * whoosh(0.12, 900, 2500))),
    "ui/whoosh": (0.25, whoosh(0.28, 400, 1500, 2600)),
    "ui/claim": (0.6, echoing(mix(run((74, 81, 86), 0.06), late(0.15, 0.4 * coins(7, 0.35))))),
    "ui/reward": (0.65, echoing(mix(run((74, 78, 81, 86), 0.09, bell, 0.9), late(0.3, 0.25 * sparkle(12, 0.7))))),
    "ui/level_up": (0.75, mix(fanfare((62, 66, 69), 0.1, (62, 69, 74, 78), 1.0), late(0.3, 0.3 * sparkle(18, 1.0)))),
    "ui/penalty": (0.5, echoing(run((69, 65, 62), 0.17, bell, 0.8))),
    "ui/crate_open": (0.65, mix(splinters(6, 0.5, 150, 350), 0.7 * swelling(sweep(1.9, 200, 900, 5000), 0.92),
                                0.3 * swelling(tone(1.9, 147, 587, vibrato=(11, 0.03), harmonics=(1, 0.5)), 0.92))),
    "ui/crate_reveal": (0.75, echoing(mix(thump(0.4, 200, 60), run((74, 81, 86, 90, 93), 0.035, bell, 1.2),
                                          0.3 * sparkle(24, 1.0)), 1.3)),

    "match/ready": (0.55, mix(thump(0.15, 200, 90), run((74, 81), 0.08))),
    "match/step": (0.5, echoing(mix(thump(0.4, 150, 73), 0.35 * struck(noise(0.1, 300, 2500)), 0.15 * bell(62)))),
    "match/turn_start": (0.4, echoing(mix(0.5 * whoosh(0.3, 500, 2000), late(0.12, bell(69, 0.7))))),
    "match/your_turn": (0.65, fanfare((69,), 0.13, (62, 69, 74), 0.5)),
    "match/timer_tick": (0.4, mix(wood(1100, 0.07), 0.4 * blip(1760, 1760))),
    "match/victory": (0.8, mix(fanfare((62, 62, 62, 69, 66, 69), 0.14, (50, 62, 69, 74, 78), 1.8),
                               late(0.84, mix(thump(0.8, 140, 73), 0.4 * struck(noise(1.8, 4000, 14000)))))),
    "match/defeat": (0.65, fanfare((65, 64, 61), 0.36, (38, 50, 57, 62, 65), 1.9)),

    "character/walk": (0.22, step(0.6)),
    "character/run": (0.32, step(1.1)),
    "character/jump": (0.35, mix(step(0.6), 0.7 * whoosh(0.25, 400, 1400), 0.3 * blip(190, 380, 0.2))),
    "character/land": (0.5, mix(thump(0.2, 140, 50), step(0.5), late(0.05, 0.6 * step(0.5)))),
    "character/hit": (0.75, driven(mix(thump(0.2, 240, 70), 0.8 * struck(noise(0.1, 500, 3000)),
                                       late(0.03, 0.45 * blip(330, 170, 0.25, (1, 0.7, 0.6, 0.3)))), 2)),
    "character/death": (0.75, echoing(mix(struck(tone(1.2, 370, 290, 70, vibrato=(9, 0.05), harmonics=(1, 0.6, 0.4)), 0.02),
                                          late(0.5, mix(thump(0.35, 120, 45), step(1)))))),
    "character/shield_hit": (0.6, mix(metal(620, 0.5), 0.6 * blip(2400, 500, 0.2), 0.5 * struck(noise(0.06, 3000)))),
    "character/heal": (0.55, echoing(mix(run((74, 78, 81, 85), 0.08), 0.3 * whoosh(0.6, 1500, 6000)))),
    "character/shield_up": (0.55, echoing(mix(swelling(tone(0.4, 147, 440, harmonics=REEDY), 0.8), late(0.3, metal(880, 0.6))))),

    "weapons/rifle": (0.85, echoing(driven(mix(struck(noise(0.16, 600, 7000)), thump(0.18, 320, 70),
                                               0.5 * blip(2600, 300, 0.12))), 0.7, 0.3)),
    "weapons/sword": (0.6, mix(whoosh(0.32, 500, 2800, 900), late(0.08, 0.12 * metal(2100, 0.5)))),
    "weapons/dagger": (0.5, mix(whoosh(0.16, 1600, 5200, 2500), late(0.04, 0.1 * metal(3400, 0.2)))),
    "weapons/axe": (0.7, mix(whoosh(0.45, 180, 1000, 300), 0.25 * swelling(tone(0.4, 80, 130, 60)))),
    "weapons/grenade": (0.5, mix(0.5 * metal(2600, 0.15), 0.4 * wood(900, 0.05), late(0.06, whoosh(0.3, 350, 1300, 600)))),
    "weapons/mortar": (0.9, echoing(mix(blast(0.5, 55), 0.6 * blip(260, 170, 0.3),
                                        late(0.1, 0.08 * swelling(tone(0.9, 1100, 2100), 0.2))), 1.0)),
    "weapons/ranged_axe": (0.6, mix(*(late(0.14 * turn, 0.7 ** turn * whoosh(0.17, 300, 1100, 400)) for turn in range(5)))),
    "weapons/ranged_dagger": (0.5, mix(*(late(0.07 * turn, 0.7 ** turn * whoosh(0.1, 1500, 4200)) for turn in range(5)))),
    "weapons/equip": (0.45, mix(0.5 * whoosh(0.15, 1200, 3500), late(0.08, wood(700, 0.06)), late(0.16, 0.6 * metal(1500, 0.16)))),
    "weapons/impact": (0.6, mix(thump(0.14, 260, 90), struck(noise(0.12, 900, 6000)), 0.25 * splinters(4, 0.2, 700, 1800))),
    "weapons/melee_hit": (0.85, driven(mix(thump(0.22, 200, 55), struck(noise(0.14, 700, 5000)), 0.35 * metal(1100, 0.35)), 2)),
    "weapons/bounce": (0.45, mix(wood(330, 0.1), 0.4 * metal(1250, 0.14))),
    "weapons/explosion": (0.95, echoing(mix(blast(1.8, 38), late(0.25, 0.14 * splinters(16, 1.1))), 1.5, 0.3)),

    "abilities/fly": (0.55, mix(whoosh(0.8, 200, 900, 2200), 0.3 * swelling(tone(0.8, 147, 440, harmonics=(1, 0.4))))),
    "abilities/hover": (0.25, mix(0.5 * hum(2, 110, 6), noise(2, 300, 1400))),
    "abilities/camouflage": (0.5, echoing(mix(whoosh(0.8, 6000, 2000, 500), 0.25 * run((93, 88, 81, 76), 0.1)))),
    "abilities/resist": (0.7, echoing(mix(thump(0.4, 160, 60), 0.7 * metal(294, 1.1), 0.3 * chord((50, 57), 0.6)))),
    "abilities/teleport": (0.6, echoing(mix(0.6 * swelling(tone(0.8, 200, 600, 3000, vibrato=(24, 0.1)), 0.8),
                                            0.5 * whoosh(0.8, 500, 7000), late(0.65, 0.4 * sparkle(10, 0.5))))),
    "abilities/xray": (0.5, echoing(mix(0.6 * swelling(hum(0.9, 73, 14), 0.3), bell(93, 0.9), late(0.3, 0.35 * bell(93, 0.9))), 1.3)),
    "abilities/phasing": (0.55, echoing(mix(*(swelling(tone(0.8, 294, end, vibrato=(8, 0.02), harmonics=(1, 0.3)), 0.25)
                                              for end in (220, 298, 440))), 1.1, 0.4)),
    "abilities/zipline_shoot": (0.65, mix(thump(0.12, 300, 110), 0.6 * blip(180, 150, 0.4, (1, 0.7, 0.5, 0.4)),
                                          0.6 * whoosh(0.5, 4000, 1800))),
    "abilities/zipline_ride": (0.3, mix(0.3 * hum(1, 620, 31), noise(1, 1800, 5000))),

    "world/crate_drop": (0.45, mix(0.4 * swelling(tone(1.3, 1700, 1200, 600), 0.3), whoosh(1.3, 1200, 400))),
    "world/crate_land": (0.7, mix(thump(0.3, 130, 50), wood(170, 0.22), late(0.1, 0.3 * splinters(3, 0.15)))),
    "world/crate_break": (0.75, mix(struck(noise(0.15, 600, 5000)), thump(0.2, 170, 80), 0.7 * splinters(14, 0.55, 250, 1100))),
    "world/pickup": (0.55, echoing(mix(blip(440, 1175, 0.12), late(0.06, run((86, 93), 0.07))))),
    "world/buff": (0.5, echoing(mix(0.6 * swelling(tone(0.45, 220, 587, harmonics=REEDY), 0.7), late(0.25, bell(81))))),
    "world/burn": (0.4, mix(swelling(noise(0.6, 200, 1800), 0.15),
                            scatter(10, 0.5, lambda low: struck(noise(0.02, low)), 1500, 4000))),
    "world/prop_hit": (0.6, mix(wood(210, 0.2), 0.6 * struck(noise(0.1, 500, 3000)), 0.25 * splinters(4, 0.25))),
    "world/prop_break": (0.85, echoing(mix(0.7 * blast(0.7, 50), 0.6 * splinters(26, 1.0, 110, 700)))),
    "world/fall": (0.55, echoing(mix(0.5 * swelling(tone(1.1, 1100, 650, 180, vibrato=(7, 0.02)), 0.15), whoosh(1.1, 1500, 250)))),
}

for name, (peak, sound) in EFFECTS.items():
    save(name, sound, peak)
print(f"wrote {len(EFFECTS)} effects")
