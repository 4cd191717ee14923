#!/bin/sh
# Kills the save-loop child many more times than the test suite does (500 by default), checking the data
# folder after each kill: run from the build folder, after building test_crash.
#   ../bench/crash_saves.sh [kills]
set -e
KILLS=${1:-500}
MEDICARE_CRASH_KILLS=$KILLS exec ./tests/test_crash --gtest_filter='SavesOnAFolder.AKilledSave*'
