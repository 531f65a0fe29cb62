#!/bin/sh
# Our acceptance host opens the instrument's editor in each built format (VST3, LV2,
# VST 2 interface) on a private Xvfb display with twm, automates every parameter while
# audio plays, closes it and opens it again.
#
# usage: hosted-editor.sh ACCEPTANCE_TEST_PROGRAM
set -eu

tests=$1

. "$(dirname "$0")/host-test-helpers.sh"
need_tools timeout
make_work_folder tavok-hosted-editor
start_display

export HOME="$work"
timeout 240 "$tests" --gtest_filter='Formats/HostedEditor.*' > "$work/editor-tests.log" 2>&1 \
  || fail "the hosted editor tests failed: $(grep -E 'FAILED|Failure' "$work/editor-tests.log" | head -n 5)"
grep -q '\[  PASSED  \] 3 tests' "$work/editor-tests.log" || fail "not every format ran: $(tail -n 3 "$work/editor-tests.log")"
echo "PASS: the editor opens, follows automation and closes in every format"
