#!/usr/bin/env bash
# What the game costs while nothing happens: starts it in a window on an X display (Xvfb),
# lets it settle, and reports the share of one core its process used (every thread's time on a
# CPU in nanoseconds, from /proc/PID/task/*/schedstat: bench/support/thread_cpu.py) and its main
# thread's alone over a fixed wall time, for three cases: the idle world, the world with the
# settings popup open, and the window unmapped (hidden). The popup is opened by
# a script, and a scripted run steps every frame (it never idles), so that case shows the
# loop at its frame rate; the other two show the idle loop. The world plays its music, whose
# mixing thread is part of every figure. The breakdown by thread goes to stderr.
#
#   bench/idle_cpu.sh [build/bin/tavotown]
#   DISPLAY_NUMBER=91 SETTLE_S=8 MEASURE_S=10 bench/idle_cpu.sh
#
# An Xvfb is started on :DISPLAY_NUMBER when none answers there, and stopped afterwards.
set -euo pipefail

GAME=${1:-build/bin/tavotown}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-91}
SETTLE_S=${SETTLE_S:-8}
MEASURE_S=${MEASURE_S:-10}
export DISPLAY=":${DISPLAY_NUMBER}"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if ! xdpyinfo >/dev/null 2>&1 && ! xdotool getmouselocation >/dev/null 2>&1; then
    Xvfb "$DISPLAY" -screen 0 1280x720x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
fi

THREAD_CPU="$(dirname "$0")/support/thread_cpu.py"

# start_game NAME [SCRIPT_TEXT]: starts the game with its own data folder.
start_game() {
    local args=(--data-dir "$work/$1")
    if [[ -n "${2:-}" ]]; then
        printf '%s\n' "$2" >"$work/$1.script"
        args+=(--script "$work/$1.script")
    fi
    "$GAME" "${args[@]}" >"$work/$1.log" 2>&1 &
    game_pid=$!
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

# measure NAME: the shares of one core used over MEASURE_S seconds, in percent.
measure() {
    local name=$1 shares
    shares=$(python3 "$THREAD_CPU" "$MEASURE_S" "$game_pid")
    set -- $shares
    printf '%-16s %8.3f %% of a core, main thread %8.3f %%\n' "$name" "$1" "$2"
}

run_case() {
    local name=$1 script=${2:-} hide=${3:-}
    start_game "$name" "$script"
    sleep "$SETTLE_S"
    if ! kill -0 "$game_pid" 2>/dev/null; then
        echo "$name: the game ended early:" >&2
        cat "$work/$name.log" >&2
        exit 1
    fi
    if [[ -n "$hide" ]]; then
        local window
        window=$(xdotool search --sync --pid "$game_pid" | head -n 1)
        xdotool windowunmap --sync "$window"
        sleep 1
    fi
    measure "$name"
    stop_game
}

run_case idle_world
run_case settings_popup $'wait-until-object btn_to_avatar 600\nwait 90\ntap-object btn_setting\nwait-until-object popup_setting 120\nwait 100000000'
run_case hidden_window "" hide
