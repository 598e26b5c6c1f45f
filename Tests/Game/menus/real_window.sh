#!/usr/bin/env bash
# Plays the program $1 with the mouse and the keyboard, under a window manager: it reaches the lobby, F11
# pressed twice before the manager answers leaves the window as it was, and F11 follows the full screen
# that the manager gives and takes by itself. Then it mutes the music in full screen, leaves it, goes full
# screen from a maximised window and back to it, and quits through the dialog.
source "$(dirname "$0")/game_window.sh"

# The window's first size, at which a pixel is a point of the picture.
readonly PICTURE_WIDTH=1334 PICTURE_HEIGHT=750

# Full screen is the window manager's to give. This one keeps a window's maximised state apart from its
# full screen, and gives it back afterwards.
start_window_manager "$home"
start_game "$1"

has_browsed_since_key() { [[ $(<log) == *onKeyPressed*@(xdg-open|no social page)* ]]; }
is_full() { [[ $(geometry) == "0 0 $(xdotool getdisplaygeometry)" ]] && has_state FULLSCREEN; }
is_as_before() { [[ $(geometry) == "$windowed" ]] && ! has_state FULLSCREEN; }
is_maximised() { has_state MAXIMIZED_VERT && has_state MAXIMIZED_HORZ && ! has_state FULLSCREEN; }
is_maximised_as_before() { is_maximised && [[ $(geometry) == "$maximised" ]]; }
# How often the game has asked the manager to switch full screen, which it logs once the display holds
# the request.
requests() { grep -c 'asks the window manager to switch' log || true; }
has_asked_twice() { (($(requests) == asked + 2)); }

# The same point of the picture in full screen, where it fills the width or the height and is centred.
click_full() {
    local width height
    read -r width height < <(xdotool getdisplaygeometry)
    if ((width * PICTURE_HEIGHT <= height * PICTURE_WIDTH)); then
        click $(($1 * width / PICTURE_WIDTH)) \
            $(((height - PICTURE_HEIGHT * width / PICTURE_WIDTH) / 2 + $2 * width / PICTURE_WIDTH))
    else
        click $(((width - PICTURE_WIDTH * height / PICTURE_HEIGHT) / 2 + $1 * height / PICTURE_HEIGHT)) \
            $(($2 * height / PICTURE_HEIGHT))
    fi
}
click_social_button_full() { click_full 1254 65; }

repeat_until has_window
xdotool windowfocus "$window"
repeat_until has_browsed click_social_button
windowed=$(geometry)

# Two presses that a busy manager comes to only afterwards: each switches from the state that the window
# has when the manager comes to it, and so the window ends as it was. The manager takes the test's own
# request after the game's two, and so once the window is above the others, it has answered all three.
asked=$(requests)
kill -STOP "$manager_pid"
xdotool key F11 key F11
repeat_until has_asked_twice
manager add above
kill -CONT "$manager_pid"
repeat_until is_above
! has_state FULLSCREEN || fail "F11 pressed twice before the manager answered left the window in full screen."
repeat_until is_as_before
manager remove above

# Whichever of the manager and F11 made the last change, F11 switches from the window's real state.
manager add fullscreen
repeat_until is_full
xdotool key F11
repeat_until is_as_before
xdotool key F11
repeat_until is_full
manager remove fullscreen
repeat_until is_as_before
xdotool key F11
repeat_until is_full
click_full 80 670 # Options.
# The key acts only when it is let go. Its line in the log sets the earlier clicks apart from the later.
xdotool keydown Escape
repeat_until has_browsed_since_key click_social_button_full
click_full 80 510 # Music.
xdotool keyup Escape

xdotool key F11
repeat_until is_as_before

# As the manager's own full screen does, F11's comes back to the maximised window.
manager add maximized_vert,maximized_horz
repeat_until is_maximised
maximised=$(geometry)
xdotool key F11
repeat_until is_full
xdotool key F11
repeat_until is_maximised_as_before
manager remove maximized_vert,maximized_horz
repeat_until is_as_before
repeat_until has_ended click 777 425 # Yes.
wait $game

# Of the two volumes, this is the music's key.
grep 'key="84357380" type="float">0.000000<' korvanthine/AppConf.xml
grep '>1.000000<' korvanthine/AppConf.xml
