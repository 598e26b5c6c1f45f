#!/usr/bin/env bash
# Starts the program $1 on a save folder that is not there yet, and then again on the same folder, as a
# double click would: the second start must say that the game is already running and end at once with a
# failure, having written nothing. Then the first is killed, and a third start must run on the folder.
# Each start has a home, a cache and a working folder of its own, and no display, so that the message
# box fails at once instead of waiting for a click. No step relies on how fast the machine is: each waits
# for a file that the program writes, a line that it logs, or its end.
set -euo pipefail

readonly PATIENCE=100 # seconds

program=$(realpath "$1")
home=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
folder=$home/data/korvanthine

fail() {
    for log in "$home"/*.log; do
        echo "== $log" && tail -5 "$log"
    done >&2
    echo "$1" >&2 && exit 1
}

# Starts the program as $1, in the background.
start() {
    mkdir "$home/$1"
    (cd "$home/$1" && exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home/$1" XDG_CACHE_HOME="$home/$1/cache" \
        XDG_CONFIG_HOME="$home/$1/config" XDG_RUNTIME_DIR="$home/$1" XDG_DATA_HOME="$home/data" \
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$program" >"$home/$1.log" 2>&1) &
}

has_saved_both() { [[ -f $folder/AppConf.xml && -f $folder/LocalData.xml ]]; }
# The sign that a start runs on the folder: it reads the records.
reads_the_records() { grep -qF "File::readTextFile(): $folder/LocalData.xml" "$home/$1.log"; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }
# Every entry below the save folder, with its kind, size, time and mode.
entries() { find "$home/data" -printf '%P %y %s %T@ %m\n' | sort; }

# Waits until the command that follows holds, for as long as the process $1 runs.
wait_while_running() {
    local pid=$1 what=$2
    shift 2
    until "$@"; do
        has_ended "$pid" && ! "$@" && fail "The game ended before $what."
        ((SECONDS < PATIENCE)) || fail "Gave up waiting for $what."
        sleep 0.1
    done
}

start first
first=$!
wait_while_running $first "the first start saved its defaults" has_saved_both
entries >"$home/before"

start second
second=$!
until has_ended $second; do
    ! reads_the_records second || fail "The second start runs beside the first."
    ((SECONDS < PATIENCE)) || fail "Gave up waiting for the second start to end."
    sleep 0.1
done
status=0
wait $second || status=$?
((status == 1)) || fail "The second start ended with status $status."
grep -qF "Korvanthine is already running." "$home/second.log" || fail "The second start did not say why it ended."
entries | diff "$home/before" - || fail "The second start changed the save folder."
[[ -z $(ls -A "$home/second") ]] || fail "The second start wrote $(ls -A "$home/second")."
has_ended $first && fail "The first start ended."

kill -9 $first
wait $first || true
start third
third=$!
wait_while_running $third "the start after the kill read the records" reads_the_records third
