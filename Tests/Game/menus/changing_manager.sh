#!/usr/bin/env bash
# Plays the program $1 while the window manager ends and another starts, as when a session's manager is
# restarted or crashes. The manager is killed, and so leaves everything as it was: the window in its
# place, the frame's extents and the states on the window, and its name on the root. Without a live
# manager F11 covers the display exactly, and F11 again brings the window back, as often as it is
# pressed. Whichever manager, or none, was there when the window went into full screen, F11 gives back
# the size and the place that it had before: after the manager that took it in has ended, after one
# started while it covered the display, and after one took over a full screen that another had given.
# The window opens at its first size, and the player does not change it.
source "$(dirname "$0")/game_window.sh"

start_window_manager "$home"
start_game "$1"

# The window's inside, without any frame: "X Y WIDTH HEIGHT" from the display's upper left corner.
placement() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                                  /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
display="0 0 $(xdotool getdisplaygeometry)"
is_full() { [[ $(placement) == "$display" ]] && has_state FULLSCREEN; }
# What the game did for each F11, which it logs once the display holds it.
answers() { grep -E 'GlWindow: (asks|no window manager|the window went)' log || true; }
count_answers() { answers | wc -l; }
has_answered() { (($(count_answers) > answered)); }
press_f11() {
    answered=$(count_answers)
    xdotool key F11
    repeat_until has_answered
}
# The manager takes the test's own request after the game's, and so once the window is above the others,
# it has answered the game.
press_f11_managed() {
    press_f11
    manager add above
    repeat_until is_above
    manager remove above
}
# The manager's focus goes with it, and a new one does not take it over at once.
focus() { xdotool windowfocus "$window"; }
is_back() {
    [[ $(placement) == "$windowed" ]] && ! has_state FULLSCREEN ||
        fail "$1, F11 left the window at $(placement) ($(states)), not back at $windowed."
}
covers_unmanaged() {
    [[ $(answers | tail -n 1) == *"no window manager"* ]] || fail "F11 asked a window manager that has ended."
    [[ $(placement) == "$display" ]] ||
        fail "Without a window manager, F11 put the window at $(placement), not over the display."
}

repeat_until has_window
focus
repeat_until has_browsed click_social_button
windowed=$(placement)

end_window_manager KILL
focus
for _ in 1 2; do
    press_f11
    covers_unmanaged
    press_f11
    is_back "After the window manager ended"
done

press_f11
covers_unmanaged
start_window_manager "$home"
focus
press_f11_managed
is_back "After a window manager started while the window covered the display"

press_f11
repeat_until is_full
end_window_manager KILL
start_window_manager "$home"
focus
press_f11_managed
is_back "After a window manager took over the full screen that another had given"

press_f11
repeat_until is_full
end_window_manager KILL
focus
press_f11
is_back "After the window manager ended in full screen"

# Of a full screen that the manager gave by itself, F11 saw nothing begin. Without the manager, it gives
# back the first size, in the middle of the display.
start_window_manager "$home"
manager add fullscreen
repeat_until is_full
end_window_manager KILL
focus
press_f11
read -r _ _ width height <<<"$windowed"
read -r _ _ display_width display_height <<<"$display"
windowed="$(((display_width - width) / 2)) $(((display_height - height) / 2)) $width $height"
is_back "After the window manager ended in a full screen of its own"

kill -TERM $game
wait $game
