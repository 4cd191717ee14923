#!/bin/sh
# Eight workstations (save-loop processes) entering, computing and tagging claims on the tests' own database
# server for as long as asked (the suite runs them a minute), then checks every claim and prints the saves per
# second, by kind, and the slowest save. Build test_serverload first; the build folder is build/ unless BUILD
# names another.
#   bench/server_saves.sh [seconds]
set -e
SECONDS_RUN=${1:-300}
cd "$(dirname "$0")/../${BUILD:-build}/tests"
MEDICARE_LOAD_SECONDS=$SECONDS_RUN exec ./test_serverload --gtest_filter='ServerWorkstations.Eight*'
