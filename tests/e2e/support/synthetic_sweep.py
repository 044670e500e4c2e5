"""A synthetic measurement of a design: the program's own NEC-2 deck with the driven element
(tag 2) longer by DELTA_MM, its feed impedance by nec2c over the band, S11 on 50 ohms with some
noise, seen through a lossless line if one is given, and written as Touchstone in one dialect.

synthetic_sweep.py DECK DELTA_MM START_MHZ STOP_MHZ POINTS DIALECT LINE_M OUT"""
import cmath
import math
import random
import subprocess
import sys
import tempfile

deck_path, delta_mm, start, stop, count, dialect, line_m, out_path = sys.argv[1:9]
delta_m, start, stop, count, line_m = float(delta_mm) / 1000, float(start), float(stop), int(count), float(line_m)
cards = []
for card in open(deck_path).read().splitlines():
    fields = card.split()
    if fields[:2] == ["GW", "2"]:
        fields[4] = "%.6f" % (float(fields[4]) - delta_m / 2)
        fields[7] = "%.6f" % (float(fields[7]) + delta_m / 2)
        card = " ".join(fields)
    if fields[0] in ("FR", "RP", "EN"):
        continue
    cards.append(card)
step = (stop - start) / (count - 1)
cards += ["FR 0 %d 0 0 %.6f %.6f" % (count, start, step), "XQ 0", "EN"]
with tempfile.TemporaryDirectory() as work:
    open(work + "/deck.nec", "w").write("\n".join(cards) + "\n")
    subprocess.run(["nec2c", "-i", work + "/deck.nec", "-o", work + "/deck.out"], check=True, capture_output=True)
    lines = open(work + "/deck.out").read().splitlines()
impedances = [complex(float(lines[i + 3].split()[6]), float(lines[i + 3].split()[7]))
              for i, text in enumerate(lines) if "ANTENNA INPUT PARAMETERS" in text]
assert len(impedances) == count, len(impedances)
random.seed(46)
z0, vf, c = 50.0, 0.66, 299792458.0
rows = []
for k, z in enumerate(impedances):
    mhz = start + k * step
    if line_m > 0:
        t = 1j * math.tan(2 * math.pi * mhz * 1e6 / (vf * c) * line_m)
        z = z0 * (z + z0 * t) / (z0 + z * t)
    s = (z - 50) / (z + 50) + complex(random.gauss(0, 0.004), random.gauss(0, 0.004))
    rows.append((mhz, s))


def pair(value, form):
    if form == "RI":
        return "%.9f %.9f" % (value.real, value.imag)
    if form == "MA":
        return "%.9f %.6f" % (abs(value), math.degrees(cmath.phase(value)))
    return "%.6f %.6f" % (20 * math.log10(abs(value)), math.degrees(cmath.phase(value)))


with open(out_path, "w") as out:
    out.write("! synthetic sweep, driven element %+.1f mm\n" % (delta_m * 1000))
    if dialect == "v1-ri-mhz":
        out.write("# MHz S RI R 50\n")
        out.writelines("%.6f %s\n" % (mhz, pair(s, "RI")) for mhz, s in rows)
    elif dialect == "v1-ma-ghz":
        out.write("# GHz S MA R 50\n")
        out.writelines("%.9f\t%s\n" % (mhz / 1000, pair(s, "MA")) for mhz, s in rows)
    elif dialect == "v1-db-hz":
        out.write("#hz s db r 50\n")
        out.writelines("%d %s\n" % (round(mhz * 1e6), pair(s, "DB")) for mhz, s in rows)
    elif dialect == "v1-z-75":
        # Normalised to 75 ohms: the same impedance, another reference.
        out.write("# MHz Z RI R 75\n")
        out.writelines("%.6f %s\n" % (mhz, pair(50 * (1 + s) / (1 - s) / 75, "RI")) for mhz, s in rows)
    elif dialect == "v1-y-khz":
        out.write("# kHz Y RI R 50\n")
        out.writelines("%.3f %s\n" % (mhz * 1000, pair((1 - s) / (1 + s), "RI")) for mhz, s in rows)
    elif dialect == "v2-z-ohm":
        out.write("[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] %d\n"
                  "[Reference] 50\n[Network Data]\n" % count)
        out.writelines("%.6f %s\n" % (mhz, pair(50 * (1 + s) / (1 - s), "RI")) for mhz, s in rows)
        out.write("[End]\n")
    elif dialect == "v1-s2p":
        out.write("# MHz S RI R 50\n")
        out.writelines("%.6f %s 0.9 0 0.9 0 0.1 0\n" % (mhz, pair(s, "RI")) for mhz, s in rows)
    else:
        sys.exit("unknown dialect " + dialect)
