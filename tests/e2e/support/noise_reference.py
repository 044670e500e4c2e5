#!/usr/bin/env python3
# The antenna temperature of a NEC-2 deck, worked out on its own: the deck's wires and feeds run
# by nec2c at the first frequency with the whole sphere at 1 degree steps, then
#   Ta = sum(G T sin(theta)) / sum(G sin(theta))
# over those directions, T the sky above the horizon and the earth below it, the beam (+x) raised
# by the elevation about the elements' axis (y). A direction on the horizon counts half of each.
# Usage: noise_reference.py DECK SKY_K EARTH_K ELEVATION_DEG [ELEVATION_DEG...]
# Prints one line per elevation: the elevation and Ta in kelvin to four decimals.
import math
import os
import subprocess
import sys
import tempfile


def sphere_deck(deck_text):
    cards, frequency = [], None
    for card in deck_text.splitlines():
        kind = card[:2]
        if kind == "FR":
            if frequency is None:
                frequency = card
            continue
        if kind in ("RP", "EN"):
            continue
        cards.append(card)
    cards += [frequency, "RP 0 181 360 1000 0.0 0.0 1.0 1.0", "EN"]
    return "\n".join(cards) + "\n"


def far_field(deck_text):
    with tempfile.TemporaryDirectory() as folder:
        deck = os.path.join(folder, "sphere.nec")
        out = os.path.join(folder, "sphere.out")
        with open(deck, "w") as f:
            f.write(sphere_deck(deck_text))
        subprocess.run(["nec2c", "-i", deck, "-o", out], check=True, stdout=subprocess.DEVNULL)
        with open(out) as f:
            lines = f.read().splitlines()
    rows = []
    at = next(i for i, line in enumerate(lines) if "RADIATION PATTERNS" in line) + 5
    while at < len(lines) and lines[at].strip():
        column = lines[at].split()
        rows.append((float(column[0]), float(column[1]), float(column[4])))
        at += 1
    if len(rows) != 181 * 360:
        sys.exit("noise_reference: %d directions, not 181 x 360" % len(rows))
    return rows


def antenna_temperature(rows, sky, earth, elevation):
    e = math.radians(elevation)
    weighted = total = 0.0
    for theta, phi, gain_db in rows:
        t, p = math.radians(theta), math.radians(phi)
        x = math.sin(t) * math.cos(p)
        z = math.cos(t)
        height = x * math.sin(e) + z * math.cos(e)
        if abs(height) < 1e-9:
            temperature = (sky + earth) / 2
        else:
            temperature = sky if height > 0 else earth
        g = 10 ** (gain_db / 10) * math.sin(t)
        weighted += g * temperature
        total += g
    return weighted / total


def main():
    with open(sys.argv[1]) as f:
        rows = far_field(f.read())
    sky, earth = float(sys.argv[2]), float(sys.argv[3])
    for elevation in sys.argv[4:]:
        print("%s %.4f" % (elevation, antenna_temperature(rows, sky, earth, float(elevation))))


main()
