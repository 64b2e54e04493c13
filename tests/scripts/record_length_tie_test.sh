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

# A fresh copy of the headers the shape lives in.
fresh_copy() {
  rm -rf "$work/src"
  mkdir -p "$work/src/platform"
  cp -r "$root/src/state" "$work/src/state"
  cp "$root/src/platform/record_length.h" "$work/src/platform/"
}

# compile <what> <expected message, empty: must compile> <code after the include>
compile() {
  local what=$1 expected=$2 out
  printf '#include "state/student_record.h"\n#include <QStringView>\n%s\nint main() {}\n' "$3" >"$work/probe.cpp"
  if out=$("$compiler" -std=c++20 -fPIC -fsyntax-only -I"$work/src" "${includes[@]}" "$work/probe.cpp" 2>&1); then
    if [ -n "$expected" ]; then
      echo "FAIL: $what compiled"
      status=1
    else
      echo "ok: $what compiles"
    fi
  elif [ -z "$expected" ]; then
    echo "FAIL: $what does not compile:"
    echo "$out" | head -20
    status=1
  elif grep -qF "$expected" <<<"$out"; then
    echo "ok: $what is refused: $expected"
  else
    echo "FAIL: $what is refused, but not with \"$expected\":"
    echo "$out" | grep -m5 error || true
    status=1
  fi
}

eleven_values='{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}'

fresh_copy
compile "the tree as it is, and a table of one value per topic" "" \
  "const auto table = state::byTopic<int>($eleven_values);"
compile "a table by topic one value short" "exactly one value per topic" \
  "const auto table = state::byTopic<QStringView>({u\"a\", u\"b\", u\"c\", u\"d\", u\"e\", u\"f\", u\"g\", u\"h\", u\"i\", u\"j\"});"
compile "a table by topic filled by a list of its own" "no matching" \
  "const state::ByTopic<int> table {{1, 2, 3}};"

# A twelfth quiz topic, with the record length left as it is.
sed -i 's/^\(\s*\)IsoFits = 11,/&\n\1Twelfth = 12,/' "$work/src/state/keys.h"
sed -i -e 's/kQuizTopicCount = 11;/kQuizTopicCount = 12;/' \
  -e 's/topicNumber(QuizTopic::IsoFits) == kQuizTopicCount/topicNumber(QuizTopic::Twelfth) == kQuizTopicCount/' \
  "$work/src/state/student_record.h"
grep -q 'Twelfth = 12' "$work/src/state/keys.h" && grep -q 'kQuizTopicCount = 12;' "$work/src/state/student_record.h" \
  || { echo "FAIL: the twelfth topic could not be planted"; exit 1; }
compile "a twelfth quiz topic" "the fields must fill the student file's record exactly" ""

# The record length changed alone, the fields left as they are.
fresh_copy
sed -i 's/kRecordBytes = [0-9]*;/kRecordBytes = 240;/' "$work/src/platform/record_length.h"
grep -q 'kRecordBytes = 240;' "$work/src/platform/record_length.h" \
  || { echo "FAIL: the record length could not be changed"; exit 1; }
compile "another record length" "the fields must fill the student file's record exactly" ""

exit $status
