#!/usr/bin/env bash
# scripts/check-layers on copies of the tree: the untouched copy and copies
# with what the layering allows must pass; a copy with one kind of fault
# planted must fail, naming the file and line of the plant. The check reads
# text only, so no build is needed. Prints one line per case; exit 0 when
# every case went as expected.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the check reads: the sources, the tests, the benchmark, the picture
# generator and every CMake file among them. Each case gets a copy of its own
# whose files are links to these; a file is copied before it is planted in.
mkdir "$work/clean"
cp -R "$root/CMakeLists.txt" "$root/scripts" "$root/src" "$root/tests" "$root/bench" "$root/picgen" "$work/clean/"

# Appends `text` (one or more lines) to `file` of the case's tree and sets
# `planted` to file:line of the text's line `at` (1: its first line).
tree=""
planted=""
plant() {
  local file=$1 text=$2 at=${3:-1}
  local path="$tree/$file"
  [ -f "$path" ] || { echo "no such file to plant in: $file"; exit 2; }
  cp "$path" "$path.copy" && mv "$path.copy" "$path"
  local before
  before=$(wc -l <"$path")
  # A file without a final newline gets one first, so the plant is a line
  # of its own.
  [ -z "$(tail -c 1 "$path")" ] || { echo >>"$path"; before=$((before + 1)); }
  printf '%s\n' "$text" >>"$path"
  planted="$file:$((before + at))"
}

# Runs the check on the case's own copy after `setup` (a function that
# plants) and prints one line, "ok ..." or "FAIL ..." with the check's output.
# expect: pass, or fail (then the check must exit 1 and name $planted).
run_case() {
  local number=$1 name=$2 expect=$3 setup=$4 out status=0
  tree="$work/case$number"
  cp -Rl "$work/clean" "$tree"
  "$setup"
  out=$(bash "$tree/scripts/check-layers" 2>&1) || status=$?
  if [ "$expect" = pass ]; then
    if [ "$status" -eq 0 ]; then
      echo "ok   $name: passes"
    else
      echo "FAIL $name: should pass, but check-layers said:"
      echo "$out" | sed 's/^/       /'
    fi
  elif [ "$status" -eq 1 ] && grep -qF "$planted: " <<<"$out"; then
    echo "ok   $name: fails at $planted"
  else
    echo "FAIL $name: should fail (exit 1) naming $planted; exit $status, output:"
    echo "$out" | sed 's/^/       /'
  fi
}

# The cases run side by side; their lines are printed in order.
cases=0
check_case() {
  cases=$((cases + 1))
  run_case "$cases" "$@" >"$work/result$cases" 2>&1 &
}

# --- What the layering allows ---------------------------------------------
untouched() { :; }
allowed() {
  plant src/lessons/register.cpp '#include "viewer/lesson_screen.h"'
  plant src/speed/speed_screen.cpp '#include <viewer/page_host.h>'
  plant src/quiz/quiz_screen.cpp '#include "quiz/quiz_engine.h"'
  plant CMakeLists.txt 'target_link_libraries(kx_lessons PRIVATE kx_viewer)'
  plant CMakeLists.txt 'target_link_libraries(kx_speed PRIVATE kx_viewer kx_content)'
  plant CMakeLists.txt 'target_link_libraries(korvanex_extra PRIVATE kx_quiz kx_menus)'
  plant src/content/question_bank.cpp '#include "records/lesson_result.h"'
  plant src/app/program.cpp '#include "quiz/quiz_screen.h"'
  plant CMakeLists.txt 'target_link_libraries(kx_records PRIVATE kx_state kx_platform)'
  plant CMakeLists.txt 'target_link_libraries(kx_app PRIVATE kx_tables)'
}
# Words that only look like a link: a comment, a message's text.
look_alikes() {
  plant CMakeLists.txt '# target_link_libraries(kx_quiz PRIVATE kx_menus)'
  plant CMakeLists.txt '#[[ target_link_libraries(kx_quiz PRIVATE kx_menus) ]]'
  plant tests/CMakeLists.txt 'message(STATUS "kx_quiz never links kx_menus")'
}

# --- An include that climbs out of its folder -------------------------------
dotdot_in_src() { plant src/quiz/quiz_screen.cpp '#include "../menus/catalogue.h"'; }
dotdot_in_tests() { plant tests/quiz/quiz_screen_test.cpp '#include <../src/app/program.h>'; }
dotdot_in_bench() { plant bench/bench_main.cpp '  #  include "support/../../src/app/program.h"'; }
dotdot_in_picgen() { plant picgen/kit.h '#include "../src/ui/palette.h"'; }

# --- A screen folder including another screen's header ----------------------
screen_includes_screen() { plant src/quiz/quiz_screen.cpp '#include "menus/catalogue.h"'; }
screen_header_includes_screen() { plant src/tables/tables_screen.h '#include <login/login_screen.h>'; }
viewer_includes_lessons() { plant src/viewer/lesson_screen.cpp '#include "lessons/register.h"'; }
speed_outside_contract() { plant src/speed/speed_screen.cpp '#include "viewer/lesson_screen.h"'; }

# --- A layer including a header of a layer above it or beside it ------------
records_includes_content() { plant src/records/merge.cpp '#include "content/question_bank.h"'; }
tables_includes_records() { plant src/tables/fit_calculator_page.cpp '#include "records/student_file.h"'; }
screen_includes_app() { plant src/menus/navigation.cpp '#include <app/program.h>'; }
ui_includes_state() { plant src/ui/stage.h '#include "state/session.h"'; }

# --- A layer library linking one above it -----------------------------------
records_links_content() { plant CMakeLists.txt 'target_link_libraries(kx_records PRIVATE kx_content)'; }
tables_links_records() { plant CMakeLists.txt 'target_link_libraries(kx_tables PRIVATE kx_records)'; }
screen_links_app() {
  plant CMakeLists.txt 'korvanex_layer(tables
  SOURCES tables_screen.cpp
  PUBLIC kx_ui kx_app)' 3
}
layer_links_tests() { plant tests/CMakeLists.txt 'target_link_libraries(kx_platform PUBLIC kx_test_support)'; }

# --- A folder of src/ the table does not know ---------------------------------
folder_without_row() {
  mkdir "$tree/src/extra"
  echo '// a layer nobody placed' >"$tree/src/extra/extra.h"
  planted=src/extra
}

# --- A screen library linking another ---------------------------------------
link_in_layer_call() {
  plant CMakeLists.txt 'korvanex_layer(quiz
  SOURCES quiz_screen.cpp
  PUBLIC kx_ui
  PRIVATE kx_records kx_menus)' 4
}
link_on_own_line() { plant CMakeLists.txt 'target_link_libraries(kx_quiz PRIVATE kx_menus)'; }
link_over_lines_elsewhere() {
  plant tests/CMakeLists.txt 'TARGET_LINK_LIBRARIES(
  kx_tables
  PUBLIC
    "kx_login")' 4
}
link_by_property() { plant CMakeLists.txt 'set_property(TARGET kx_machining APPEND PROPERTY LINK_LIBRARIES kx_speed)'; }
speed_links_lessons() { plant bench/CMakeLists.txt 'target_link_libraries(kx_speed PRIVATE $<LINK_ONLY:kx_lessons>)'; }

check_case "the tree as it is" pass untouched
check_case "links and includes downwards, lessons -> viewer, speed -> the chapter contract, links of no layer" pass allowed
check_case "links in a comment and in a message" pass look_alikes
check_case "\"..\" in an include of src" fail dotdot_in_src
check_case "\"..\" in an include of tests" fail dotdot_in_tests
check_case "\"..\" in an include of bench" fail dotdot_in_bench
check_case "\"..\" in an include of picgen" fail dotdot_in_picgen
check_case "a screen includes another screen's header" fail screen_includes_screen
check_case "a screen's header includes another screen's header" fail screen_header_includes_screen
check_case "viewer includes lessons (the allowance is one way)" fail viewer_includes_lessons
check_case "speed includes a viewer header outside the chapter contract" fail speed_outside_contract
check_case "a screen library links another in korvanex_layer()" fail link_in_layer_call
check_case "a screen library links another in a target_link_libraries() of its own" fail link_on_own_line
check_case "the same spread over lines, in capitals, in tests/CMakeLists.txt" fail link_over_lines_elsewhere
check_case "a screen library links another by set_property()" fail link_by_property
check_case "speed links lessons (only viewer is allowed)" fail speed_links_lessons
check_case "records includes a content header" fail records_includes_content
check_case "tables includes a records header (it has nothing to do with the student file)" fail tables_includes_records
check_case "a screen includes an app header" fail screen_includes_app
check_case "ui includes a state header (beside it, not below)" fail ui_includes_state
check_case "records links content" fail records_links_content
check_case "tables links records" fail tables_links_records
check_case "a screen library links app in korvanex_layer()" fail screen_links_app
check_case "a layer links a library that is no layer below it" fail layer_links_tests
check_case "a folder of src/ without a row in src/layers.txt" fail folder_without_row

wait
failures=0
for ((n = 1; n <= cases; n++)); do
  cat "$work/result$n"
  grep -q '^ok ' "$work/result$n" || failures=$((failures + 1))
done
if [ "$failures" -ne 0 ]; then
  echo "check-layers self-test: $failures of $cases cases went wrong"
  exit 1
fi
echo "check-layers self-test: all $cases cases as expected"
