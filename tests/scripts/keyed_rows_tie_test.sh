#!/usr/bin/env bash
# A table of texts keyed by a cause holds one row per cause, in the causes'
# order, or does not compile: each such table is checked where it is
# written by `static_assert(oneRowPerKey<table, count>(), ...)`
# (src/platform/keyed_rows.h). This compiles the source of every table so
# checked against a copy of src/, as it is and with a fault planted in that
# table, and expects the refusal to name the row at fault:
#   - the keys of its first two rows swapped: the first row, with the key it
#     holds and the key that belongs there ("Row = 0; auto Holds = ...;
#     auto Belongs = ...");
#   - its last row left out: the last key, which has no row ("Missing = ...");
#   - a key appended to the keys' enum, after the last one and before the
#     count that ends the enum, without a row: the key appended ("Missing =
#     ...PlantedKey");
# each at the table's own check. The tables are read from the tree: every
# use of oneRowPerKey in src/, the count it names and the rows of the table,
# one row starting on each line "{<key>, ...". A table's count is the last
# enumerator of its keys' enum (`TextCount`, `FileCause::FileCauseCount`,
# `ui::FontTrouble::CauseCount`, ...), so that a key appended before it
# without a row does not compile. A table counted otherwise fails. Each
# source is compiled once as it is, however many tables it holds, and once
# for each fault, planted in a copy of its own: a few at a time, as many as
# the machine has cores, at most four.
# Usage: keyed_rows_tie_test.sh <c++ compiler> <Qt Widgets include dirs, ";"-separated>
set -euo pipefail
# shellcheck source=compile_test_setup.sh
source "$(dirname "$0")/compile_test_setup.sh"
status=0

# One line "<source> <table> <check line> <count>" for each use of oneRowPerKey.
uses=$(cd "$root/src" && grep -rnoE --include='*.cpp' --include='*.h' \
  'oneRowPerKey<[A-Za-z0-9_]+, *[A-Za-z0-9_:]+>\(\)' . \
  | sed -E 's|^\./([^:]+):([0-9]+):oneRowPerKey<([A-Za-z0-9_]+), *([A-Za-z0-9_:]+)>.*|\1 \3 \2 \4|')
if [ -z "$uses" ]; then
  echo "FAIL: no table in src/ is checked by oneRowPerKey"
  exit 1
fi
# Every other mention of it outside its header is a check this test cannot read.
if others=$(grep -rn --include='*.cpp' --include='*.h' 'oneRowPerKey' "$root/src" \
  | grep -v "^$root/src/platform/keyed_rows.h:" | grep -vE 'oneRowPerKey<[A-Za-z0-9_]+, *[A-Za-z0-9_:]+>\(\)'); then
  echo "FAIL: a use of oneRowPerKey not written as oneRowPerKey<table, count>():"
  echo "$others"
  status=1
fi
mapfile -t checks <<<"$uses"

# rows <source> <table>: one line "<first line> <key>" for each row of the
# table, and a last line "<closing line> -" for its "};".
rows() {
  awk -v table="$2" '
    !inside && match($0, "[ \t*]" table "[ \t]*\\[[^]]*\\][ \t]*=[ \t]*\\{[ \t]*$") { inside = 1; next }
    inside && /^};/ { print NR, "-"; exit }
    inside && match($0, /^[ \t]*\{[A-Za-z_][A-Za-z0-9_:]*,/) {
      key = substr($0, RSTART, RLENGTH)
      sub(/^[ \t]*\{/, "", key)
      sub(/,$/, "", key)
      print NR, key
    }' "$1"
}

# The options of every compile; the toolkit's headers that the sources read
# are parsed once for all of them (parsed_once, compile_test_setup.sh).
flags=(-std=c++20 -fPIC -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB)
sources=()
for c in "${checks[@]}"; do
  read -r source _ <<<"$c"
  sources+=("$source")
done
parsed_once "${sources[@]}"

# compile <copy> <source>: the source against the tree in <copy>, its output
# and status the compiler's.
compile() {
  "$compiler" "${flags[@]}" "${prefix[@]}" -fsyntax-only -I"$1/src" "${includes[@]}" "$1/src/$2" 2>&1
}

# plan <n>: where check n's faults go, as one line "<source> <table> <check
# line> <first line> <first key> <second line> <second key> <last line>
# <last key> <closing line> <enum file> <enum line>", or a line "FAIL: ..."
# and status 1 where its table or its keys' enum cannot be read. Text
# only, so each is read once before anything is compiled.
plan() {
  local source table at count
  read -r source table at count <<<"${checks[$1]}"
  local listed
  mapfile -t listed < <(rows "$root/src/$source" "$table")
  if [ ${#listed[@]} -lt 3 ] || [ "${listed[-1]#* }" != - ]; then
    echo "FAIL: the rows of $table in $source could not be read (a row starts on a line \"{<key>, ...\")"
    return 1
  fi
  local first_line first_key second_line second_key last_line last_key end_line
  read -r first_line first_key <<<"${listed[0]}"
  read -r second_line second_key <<<"${listed[1]}"
  read -r last_line last_key <<<"${listed[-2]}"
  end_line=${listed[-1]% *}
  # The count's enumerator, on a line of its own, and the enum's end after it.
  local name=${count##*:} enumerators enum_file enum_line
  enumerators=$(cd "$root/src" && grep -rnE --include='*.cpp' --include='*.h' \
    "^[[:space:]]*$name[[:space:]]*(,[[:space:]]*)?(//.*)?$" . || true)
  if [ -z "$enumerators" ]; then
    echo "FAIL: the count $count of $table in $source is not the last enumerator of its keys' enum"
    return 1
  fi
  if [ "$(wc -l <<<"$enumerators")" -ne 1 ]; then
    echo "FAIL: the count $count of $table is an enumerator of more than one enum:"
    echo "$enumerators"
    return 1
  fi
  enum_file=$(cut -d: -f1 <<<"$enumerators")
  enum_file=${enum_file#./}
  enum_line=$(cut -d: -f2 <<<"$enumerators")
  if ! sed -n "$((enum_line + 1))p" "$root/src/$enum_file" | grep -qE '^[[:space:]]*}'; then
    echo "FAIL: the count $count of $table is not the last enumerator of its enum ($enum_file:$enum_line)"
    return 1
  fi
  echo "$source $table $at $first_line $first_key $second_line $second_key $last_line $last_key $end_line" \
    "$enum_file $enum_line"
}

# The compiles, each a turn of its own so that they spread over the cores:
# each source once as it is, and each table with each fault planted. A
# turn is "<n> <fault>", <fault> one of as-is, swapped, last-left-out and
# key-appended.
turns=() plans=()
declare -A as_is=()
for n in "${!checks[@]}"; do
  if ! line=$(plan "$n"); then
    echo "$line"
    status=1
    plans+=("")
    continue
  fi
  plans+=("$line")
  read -r source _ <<<"$line"
  if [ -z "${as_is[$source]:-}" ]; then
    as_is[$source]=1
    turns+=("$n as-is")
  fi
  turns+=("$n swapped" "$n last-left-out" "$n key-appended")
done

# fault <turn>: the turn's source against the tree as it is, or its table
# with its fault planted in a copy of src/ of its own; writes a line and
# fails on a fault.
fault() {
  local n kind
  read -r n kind <<<"${turns[$1]}"
  local source table at first_line first_key second_line second_key last_line last_key end_line enum_file enum_line
  read -r source table at first_line first_key second_line second_key last_line last_key end_line enum_file enum_line \
    <<<"${plans[$n]}"
  local copy="$work/$1" out
  if [ "$kind" = as-is ]; then
    if ! out=$(compile "$root" "$source"); then
      echo "FAIL: $source does not compile as it is:"
      echo "$out" | grep -m5 error || true
      return 1
    fi
    echo "ok: $source compiles as it is"
    return 0
  fi
  mkdir -p "$copy"
  cp -r "$root/src" "$copy/src"
  # refused <what> <pattern>: the copy must not compile, and the refusal
  # must match <pattern> and lead to the table's own check.
  refused() {
    local what=$1 pattern=$2
    if out=$(compile "$copy" "$source"); then
      echo "FAIL: $table in $source with $what compiles"
      return 1
    fi
    if grep -qE "$pattern" <<<"$out" && grep -qF "$copy/src/$source:$at:" <<<"$out" \
      && grep -qE "oneRowPerKey<[^>]*\b$table\b" <<<"$out"; then
      echo "ok: $table in $source with $what is refused: $(grep -m1 -oE "$pattern" <<<"$out")"
      return 0
    fi
    echo "FAIL: $table in $source with $what is refused, but not naming it at line $at (\"$pattern\"):"
    echo "$out" | grep -m8 -E "error|required from|In instantiation|expansion" || true
    return 1
  }
  # The last part of a key, as the compiler ends its full name with it.
  local first=${first_key##*:} second=${second_key##*:} last=${last_key##*:}
  case $kind in
    swapped)
      sed -i -E "${first_line}s/\{$first_key,/{$second_key,/; ${second_line}s/\{$second_key,/{$first_key,/" \
        "$copy/src/$source"
      if cmp -s "$root/src/$source" "$copy/src/$source"; then
        echo "FAIL: the keys of the first two rows of $table could not be swapped"
        return 1
      fi
      refused "its first two rows' keys swapped" \
        "Row = 0; auto Holds = [^];]*\b$second; auto Belongs = [^];]*\b$first\]"
      ;;
    last-left-out)
      sed -i "${last_line},$((end_line - 1))d" "$copy/src/$source"
      # The check moves up with the lines left out above it.
      [ "$at" -lt "$last_line" ] || at=$((at - (end_line - last_line)))
      refused "its last row left out" "auto Missing = [^];]*\b$last\]"
      ;;
    key-appended)
      sed -i "${enum_line}i PlantedKey," "$copy/src/$enum_file"
      # The check moves down with the line added above it.
      [ "$enum_file" != "$source" ] || [ "$at" -lt "$enum_line" ] || at=$((at + 1))
      refused "a key appended without a row" "auto Missing = [^];]*\bPlantedKey\]"
      ;;
  esac
}

in_turns fault "${#turns[@]}" || status=1
exit $status
