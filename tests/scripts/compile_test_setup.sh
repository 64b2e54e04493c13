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

# A compiler reading the toolkit's headers takes a core and a few hundred MB
# for some seconds, and these tests run beside other tests: they start at
# most this many at once, one per core and never more than four (two on a
# machine of two cores, as CI's).
most_at_once=$(nproc)
[ "$most_at_once" -le 4 ] || most_at_once=4

# in_turns <function> <count>: runs `<function> i` for each i from 0 to
# count - 1, at most $most_at_once at a time, each in a shell of its own
# with its output kept apart; then prints the outputs in the order of i,
# and fails when any of them failed.
in_turns() {
  local run=$1 count=$2 i status=0
  for ((i = 0; i < count; ++i)); do
    while [ "$(jobs -rp | wc -l)" -ge "$most_at_once" ]; do
      wait -n || true
    done
    { set +e; (set -e; "$run" "$i") >"$work/turn$i" 2>&1; echo $? >"$work/turn$i.status"; } &
  done
  wait
  for ((i = 0; i < count; ++i)); do
    cat "$work/turn$i"
    [ "$(cat "$work/turn$i.status")" = 0 ] || status=1
  done
  return $status
}

# The toolkit's and the standard library's headers take most of each
# compile, and every compile of a test reads the same ones: they are parsed
# once, into a precompiled header, and each compile starts from it.
# parsed_once <source>...: writes the headers that the sources under src/
# include, directly or through the headers of src/ they include, to
# $work/prefix.h and compiles it with the options in `flags`; sets
# `prefix` to the options that start a compile from it. Headers of src/
# stay out of it, since the tests plant their faults there. Where the
# headers do not compile alone, `prefix` stays empty and each compile reads
# them itself.
parsed_once() {
  local -A seen=()
  local queue=("$@") file include
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[-1]}
    unset 'queue[-1]'
    [ -z "${seen[$file]:-}" ] || continue
    seen[$file]=1
    while read -r include; do
      case $include in
        \<*) echo "#include $include" ;;
        *) [ ! -f "$root/src/$include" ] || queue+=("$include") ;;
      esac
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*("([^"]+)"|(<[^>]+>)).*/\2\3/p' "$root/src/$file")
  done | sort -u >"$work/prefix.h"
  prefix=()
  if "$compiler" "${flags[@]}" "${includes[@]}" -x c++-header "$work/prefix.h" -o "$work/prefix.h.gch" 2>/dev/null; then
    prefix=(-include "$work/prefix.h" -Winvalid-pch)
  fi
}
