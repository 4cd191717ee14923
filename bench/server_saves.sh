#!/bin/sh
# Workstations (save-loop processes, eight unless asked) entering, computing and tagging claims on the tests'
# own database server for as long as asked (the suite runs eight a minute), then checks every claim and prints
# the saves per second, by kind, the 95th percentile and the slowest save, and the server's durability settings.
# MEDICARE_SERVER_SETTINGS=hospital starts that server as the README sets a hospital's up (every commit on
# disk); without it, it trades durability for speed. Build test_serverload first; the build folder is build/
# unless BUILD names another.
#   bench/server_saves.sh [seconds] [workstations]
set -e
SECONDS_RUN=${1:-300}
WORKSTATIONS=${2:-8}
cd "$(dirname "$0")/../${BUILD:-build}/tests"
MEDICARE_LOAD_SECONDS=$SECONDS_RUN MEDICARE_LOAD_WORKSTATIONS=$WORKSTATIONS \
    exec ./test_serverload --gtest_filter='ServerWorkstations.Eight*'
