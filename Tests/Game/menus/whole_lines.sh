#!/usr/bin/env bash
# Runs the program $1 through its splash and loading with standard output and the log on standard error
# in one pipe, as a terminal or a service's journal combines them, and checks that every name of a frame
# that the loading prints arrives there as a line of its own. $2 is the folder of the sprite sheets.
set -euo pipefail

readonly PATIENCE=100 # seconds

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

cd "$home"
mkfifo pipe
touch combined
cat pipe >combined &
reader=$!
XDG_DATA_HOME=$home XDG_CACHE_HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$1" >pipe 2>&1 &
game=$!

# The fonts are loaded after the last sheet.
until grep -q '^File::loadResourceFile(): font_.*\.xml$' combined; do
    kill -0 $game 2>/dev/null || { cat combined && echo "The game ended before the loading did." >&2 && exit 1; }
    ((SECONDS < PATIENCE)) || { tail combined && echo "Gave up waiting for the loading." >&2 && exit 1; }
    sleep 0.1
done
kill -TERM $game
status=0
wait $game || status=$?
wait $reader
((status == 0)) || { tail combined && echo "The game ended with status $status." >&2 && exit 1; }

# A sheet's frames, in its order, as the loading prints them.
for sheet in $(sed -n 's/^InitScene::initTextureCache(): //p' combined); do
    grep -oE '<key>[a-zA-Z0-9_]+\.png</key>' "$2/$sheet" | sed 's/<key>//; s/<\/key>//'
done >expected
[[ -s expected ]] || { echo "The loading named no sheet." >&2 && exit 1; }
grep -E '^[a-zA-Z0-9_]+\.png$' combined >printed || true
diff expected printed
