# Reads a nec2c output file of a YAGOPLAN deck and prints one line:
#   forward gain (dBi), E-plane and H-plane -3 dB beam widths (degrees), front-to-back ratio (dB),
#   feed resistance and reactance (ohms) at the design frequency.
# The deck's first pattern is the XY cut (theta 90, phi 0-359), the second the XZ cut (phi 0,
# theta 0-359); forward is +x (phi 0 in the first, theta 90 in the second).

# Width between the -3 dB points around the forward angle, by linear interpolation.
function beamWidth(gain, count, forward,    peak, half, side, step, i, previous, current, a, b) {
  peak = gain[forward]
  half = 0
  for (side = -1; side <= 1; side += 2) {
    previous = peak
    for (step = 1; step < count; step++) {
      i = (forward + side * step + count) % count
      current = gain[i]
      if (current < peak - 3) {
        half += (step - 1) + (previous - (peak - 3)) / (previous - current)
        break
      }
      previous = current
    }
  }
  return half
}

/RADIATION PATTERNS/ { pattern++; row = -4; next }
pattern > 0 && row < 0 { row++; next }
pattern > 0 && row >= 0 {
  if (NF == 0) { pattern_done[pattern] = row; row = -1000000; next }
  if (pattern == 1) { xy[row] = $5 } else if (pattern == 2) { xz[row] = $5 }
  row++
  next
}
/ANTENNA INPUT PARAMETERS/ && !impedance { impedance = 1; inputRow = -3; next }
impedance == 1 && inputRow < 0 { inputRow++; if (inputRow == 0) { resistance = $7; reactance = $8; impedance = 2 } }

END {
  if (pattern_done[1] != 360 || pattern_done[2] != 360 || resistance == "") {
    print "incomplete" > "/dev/stderr"
    exit 1
  }
  printf "%.2f %.1f %.1f %.2f %.1f %.1f\n", xy[0], beamWidth(xy, 360, 0), beamWidth(xz, 360, 90), \
    xy[0] - xy[180], resistance, reactance
}
