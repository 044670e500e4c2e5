#!/usr/bin/env bash
# Prints the program's version as CMakeLists.txt's project() gives it (the one place it is written).
root=$(cd "$(dirname "$0")/.." && pwd)
sed -n 's/^project(yagoplan VERSION \([0-9][0-9.]*\) .*/\1/p' "$root/CMakeLists.txt"
