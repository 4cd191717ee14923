#!/bin/sh
# Kills the save-loop child many more times than the test suite does (500 by default), checking the data
# folder after each kill. Build test_crash first; the build folder is build/ unless BUILD names another.
#   bench/crash_saves.sh [kills]
set -e
KILLS=${1:-500}
cd "$(dirname "$0")/../${BUILD:-build}/tests"
MEDICARE_CRASH_KILLS=$KILLS exec ./test_crash --gtest_filter='SavesOnAFolder.AKilledSave*'
