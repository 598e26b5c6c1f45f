# Sourced by the tests that open real windows. Each test has an X server of its own, and a window manager
# if it wants one, and goes on only once each has said that it is ready, as a desktop session does. If one
# ends first, the test ends at once with its last words. The test sets PATIENCE, in seconds, and calls
# end_x_session as it ends.

# Starts a virtual screen of 1600 x 900 and returns once it takes clients, with DISPLAY set. The server
# picks a free display number itself, and so many tests can start at once. -r keeps a held key from
# repeating. Without -noreset the server restarts whenever its last client leaves, and drops one that is
# just connecting. $1 is a folder for its messages.
start_x_server() {
    local number
    exec {x_server_says}< <(
        exec Xvfb -displayfd 3 -screen 0 1600x900x24 -r -noreset 3>&1 >/dev/null 2>"$1/x_server.log"
    )
    x_server_pid=$!
    read -r -t "$PATIENCE" number <&"$x_server_says" ||
        not_started "X server" $? "$(tail -n 1 "$1/x_server.log")"
    export DISPLAY=:$number
}

# Starts openbox with the home $1 and returns once it manages windows. It runs its start-up command only
# then, and its own desktop session starts the applications through that command. A window that is shown
# while the manager is still starting may never be mapped, and SDL then waits for it for ever.
start_window_manager() {
    local said= line=
    exec {manager_says}< <(HOME=$1 exec openbox --sm-disable --startup "echo ready" 2>&1)
    manager_pid=$!
    until [[ $line == ready ]]; do
        [[ -z $line ]] || said=$line
        read -r -t $((SECONDS < PATIENCE ? PATIENCE - SECONDS : 1)) line <&"$manager_says" ||
            not_started "window manager" $? "$said"
    done
}

# Ends the window manager with the signal $1, and returns once the display has none: the window that it
# names on the root, to say that it lives, is gone. Its windows go with it, and the others are back on the
# root, where the manager left them.
end_window_manager() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')
    kill -"$1" "$manager_pid"
    unset manager_pid
    exec {manager_says}<&-
    while xprop -id "$check" >/dev/null 2>&1; do
        ((SECONDS < PATIENCE)) || { echo "The window manager lived on after $PATIENCE s." >&2 && exit 1; }
        sleep 0.1
    done
}

# Ends the test: $1 is what did not start, $2 the status of the wait for it and $3 its last words.
not_started() {
    local why="ended before it was ready"
    (($2 <= 128)) || why="was not ready after $PATIENCE s"
    echo "The $1 $why: $3" >&2
    exit 1
}

# Ends the manager, even one that the test has stopped, and the server.
end_x_session() {
    [[ -z ${manager_pid-} ]] || kill "$manager_pid" 2>/dev/null || true
    [[ -z ${manager_pid-} ]] || kill -CONT "$manager_pid" 2>/dev/null || true
    [[ -z ${x_server_pid-} ]] || kill "$x_server_pid" 2>/dev/null || true
}
