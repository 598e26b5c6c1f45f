#!/usr/bin/env bash
# Starts the program $1 on a save folder that is not there yet, under strace, and ends it once it has
# saved its defaults. Every descriptor that it opened in the save folder, its claim on the folder
# included, must be closed on exec, so that a browser started by the game never holds the claim or a
# file. The claim must be open for writing, which a lock over NFS needs. The program has a home of its
# own and no display. No step relies on how fast the machine is: each waits for a file that the program
# writes, or for its end.
set -euo pipefail

readonly PATIENCE=100 # seconds

program=$(realpath "$1")
home=$(mktemp -d)
# Killed, strace would let the game go on without it: the game goes first.
trap '[[ -z ${tracer-} ]] || kill -9 $(ps -o pid= --ppid "$tracer") "$tracer" 2>/dev/null || true
      rm -rf "$home"' EXIT
folder=$home/data/korvanthine

fail() {
    echo "== $home/game.log" >&2 && tail -5 "$home/game.log" >&2
    echo "$1" >&2 && exit 1
}

# One thread a file, so that no call is split over two lines.
(cd "$home" && exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_CACHE_HOME="$home/cache" \
    XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" XDG_DATA_HOME="$home/data" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    strace -ff -qq -e trace=open,openat,openat2,creat -o "$home/trace" "$program" >"$home/game.log" 2>&1) &
tracer=$!

game=
until [[ -n $game && -f $folder/AppConf.xml && -f $folder/LocalData.xml ]]; do
    kill -0 $tracer 2>/dev/null || fail "The game ended before it saved its defaults."
    ((SECONDS < PATIENCE)) || fail "Gave up waiting for the game to save its defaults."
    [[ -n $game ]] || game=$(ps -o pid= --ppid $tracer | tr -d ' ') || true
    sleep 0.1
done
kill -TERM "$game"
wait $tracer || true

# Each call that opened a descriptor in the save folder.
opened=$(cat "$home"/trace.* | grep -F "\"$folder/" | grep -E '\) = [0-9]+$') || fail "No file in $folder was opened."
for name in .lock . AppConf.xml.tmp LocalData.xml.tmp; do
    grep -qF "\"$folder/$name\"" <<<"$opened" || fail "$folder/$name was never opened: $opened"
done
leaking=$(grep -vF O_CLOEXEC <<<"$opened") && fail "Kept open across exec: $leaking"
grep -F "\"$folder/.lock\"" <<<"$opened" | grep -qF O_RDWR || fail "The claim is not open for writing: $opened"
exit 0
