# Sourced by the tests that compile small files against a copy of src/:
# from their two arguments, the compiler and the toolkit's include folders
# (";"-separated, as CMake gives them), it sets `root` (the tree),
# `compiler`, `includes` (each folder as -I) and `work`, a folder of their
# own that goes when they end.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
compiler=$1
includes=()
IFS=';' read -ra dirs <<<"$2"
for d in "${dirs[@]}"; do
  [ -n "$d" ] && includes+=("-I$d")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
