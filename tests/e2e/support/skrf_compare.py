"""Compares yagoplan sweep's CSV and JSON of a Touchstone file with Debian's scikit-rf reading of it:
S11 and the impedance z0 (1 + S11) / (1 - S11) at every frequency, to 1e-4."""
import csv
import json
import sys

import numpy

numpy.complex = complex  # scikit-rf 0.15 still names it
import skrf  # noqa: E402

path, csv_path, json_path = sys.argv[1:4]
network = skrf.Network(path)
s11 = network.s[:, 0, 0]
z0 = network.z0[:, 0].real
frequencies = network.f / 1e6
rows = list(csv.DictReader(open(csv_path)))
points = json.load(open(json_path))["points"]
if not (len(rows) == len(points) == len(frequencies)):
    sys.exit(f"{path}: {len(rows)} CSV rows, {len(points)} JSON points, scikit-rf {len(frequencies)}")
for row, point, mhz, s, z0_ohm in zip(rows, points, frequencies, s11, z0):
    z = z0_ohm * (1 + s) / (1 - s)
    pairs = [
        (float(row["frequencyMhz"]), mhz, "frequency", 1e-9 * mhz),
        (float(row["s11Real"]), s.real, "S11 real", 1e-4),
        (float(row["s11Imaginary"]), s.imag, "S11 imaginary", 1e-4),
        (point["impedanceOhm"]["real"], z.real, "R", 1e-4),
        (point["impedanceOhm"]["imaginary"], z.imag, "X", 1e-4),
        (point["frequencyMhz"], mhz, "JSON frequency", 1e-9 * mhz),
    ]
    for got, want, what, tolerance in pairs:
        if abs(got - want) > tolerance:
            sys.exit(f"{path}: {what} at {mhz} MHz: {got}, scikit-rf {want}")
print(f"{path}: {len(rows)} points agree with scikit-rf")
