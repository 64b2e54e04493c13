#!/usr/bin/env bash
# The student file's shape is held together by the compiler: the record
# length is one number (platform::kRecordBytes), the student record's fields
# must add up to it, and every table by quiz topic takes exactly one value
# per topic. This compiles small files against a copy of src/state and the
# record length, changed as a maintainer might change them, and expects each
# change to be refused with its own message; the unchanged copy must
# compile.
# Usage: record_length_tie_test.sh <c++ compiler> <Qt Core include dirs, ";"-separated>
set -euo pipefail
# shellcheck source=compile_test_setup.sh
source "$(dirname "$0")/compile_test_setup.sh"
status=0

# The options of every compile; the toolkit's headers that the probes read
# are parsed once for all of them (parsed_once, compile_test_setup.sh).
flags=(-std=c++20 -fPIC)
parsed_once state/student_record.h

# copy <n>: a fresh copy of the headers the shape lives in, for case n.
copy() {
  mkdir -p "$work/$1/src/platform"
  cp -r "$root/src/state" "$work/$1/src/state"
  cp "$root/src/platform/record_length.h" "$work/$1/src/platform/"
}

# compile <n> <what> <expected message, empty: must compile> <code after the
# include>: a probe of that code against case n's copy; writes a line and
# fails on a fault.
compile() {
  local n=$1 what=$2 expected=$3 out
  printf '#include "state/student_record.h"\n#include <QStringView>\n%s\nint main() {}\n' "$4" >"$work/$n/probe.cpp"
  if out=$("$compiler" "${flags[@]}" "${prefix[@]}" -fsyntax-only -I"$work/$n/src" "${includes[@]}" \
    "$work/$n/probe.cpp" 2>&1); then
    if [ -n "$expected" ]; then
      echo "FAIL: $what compiled"
      return 1
    fi
    echo "ok: $what compiles"
  elif [ -z "$expected" ]; then
    echo "FAIL: $what does not compile:"
    echo "$out" | head -20
    return 1
  elif grep -qF "$expected" <<<"$out"; then
    echo "ok: $what is refused: $expected"
  else
    echo "FAIL: $what is refused, but not with \"$expected\":"
    echo "$out" | grep -m5 error || true
    return 1
  fi
}

eleven_values='{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}'

# probe <n>: case n, each against a copy of its own, a few at a time.
probe() {
  copy "$1"
  case $1 in
    0)
      compile 0 "the tree as it is, and a table of one value per topic" "" \
        "const auto table = state::byTopic<int>($eleven_values);"
      ;;
    1)
      compile 1 "a table by topic one value short" "exactly one value per topic" \
        "const auto table = state::byTopic<QStringView>({u\"a\", u\"b\", u\"c\", u\"d\", u\"e\", u\"f\", u\"g\", u\"h\", u\"i\", u\"j\"});"
      ;;
    2)
      compile 2 "a table by topic filled by a list of its own" "no matching" \
        "const state::ByTopic<int> table {{1, 2, 3}};"
      ;;
    3)
      # A twelfth quiz topic, with the record length left as it is.
      sed -i 's/^\(\s*\)IsoFits = 11,/&\n\1Twelfth = 12,/' "$work/3/src/state/keys.h"
      sed -i -e 's/kQuizTopicCount = 11;/kQuizTopicCount = 12;/' \
        -e 's/topicNumber(QuizTopic::IsoFits) == kQuizTopicCount/topicNumber(QuizTopic::Twelfth) == kQuizTopicCount/' \
        "$work/3/src/state/student_record.h"
      grep -q 'Twelfth = 12' "$work/3/src/state/keys.h" && grep -q 'kQuizTopicCount = 12;' "$work/3/src/state/student_record.h" \
        || { echo "FAIL: the twelfth topic could not be planted"; return 1; }
      compile 3 "a twelfth quiz topic" "the fields must fill the student file's record exactly" ""
      ;;
    4)
      # The record length changed alone, the fields left as they are.
      sed -i 's/kRecordBytes = [0-9]*;/kRecordBytes = 240;/' "$work/4/src/platform/record_length.h"
      grep -q 'kRecordBytes = 240;' "$work/4/src/platform/record_length.h" \
        || { echo "FAIL: the record length could not be changed"; return 1; }
      compile 4 "another record length" "the fields must fill the student file's record exactly" ""
      ;;
  esac
}

in_turns probe 5 || status=1
exit $status
