# From a machine-readable debian/copyright: the paragraph of "Files: *" and the stand-alone
# paragraph of the licence it names, as they are written.
#   awk -f dep5_licence.awk debian/copyright
BEGIN { RS = ""; FS = "\n" }
{ paragraph[NR] = $0; first[NR] = $1 }
$1 ~ /^Files: \*[ \t]*$/ {
  main = NR
  for (i = 2; i <= NF; i++)
    if ($i ~ /^License: /) { licence = $i; sub(/[ \t]+$/, "", licence) }
}
END {
  if (!main || licence == "") exit 1
  print paragraph[main]
  for (n = 1; n <= NR; n++) {
    name = first[n]
    sub(/[ \t]+$/, "", name)
    if (n != main && name == licence) { print ""; print paragraph[n]; found = 1 }
  }
  if (!found) exit 1
}
