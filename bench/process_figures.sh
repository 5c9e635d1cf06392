#!/usr/bin/env bash
# Whole-program figures, each against a bare SDL program (bench_bare_sdl) or an earlier point
# of the same run, printed as figure lines for scripts/bench:
#   P3 cold start to the world, headless, and in a window when an X display or Xvfb is there:
#      to the settled world, to the first tap it takes, and the work alone (see start_figures)
#   P6 peak RSS after 10,000 headless frames against after 600
#   P9 idle world in a window against the bare window clearing once a second (share of a core)
#   P6 peak RSS after two walks through the 20 towns against after the first (and the first walk
#      against the first town alone): runs that quit at the end of each, peak RSS at exit
#
#   bench/process_figures.sh [build/bin]
#   RUNS=5 MEASURE_S=30 SKIP_WINDOW=1 bench/process_figures.sh
#   ONLY=P9 bench/process_figures.sh     # only these figures (a list: ONLY=P3,P9)
set -euo pipefail
BIN=${1:-build/bin}
RUNS=${RUNS:-5}
MEASURE_S=${MEASURE_S:-30}
SETTLE_S=${SETTLE_S:-8}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-93}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LP_NUM_THREADS=${LP_NUM_THREADS:-2}
GAME="$BIN/tavotown"
BARE="$BIN/bench_bare_sdl"
work=$(mktemp -d)
xvfb_pid=""
bg_pid=""
cleanup() {
    [[ -n "$bg_pid" ]] && kill $bg_pid 2>/dev/null || true
    # Waited for, so that a run straight after finds the display number free.
    [[ -n "$xvfb_pid" ]] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
    rm -rf "$work"
}
trap cleanup EXIT

# The world's button present and nothing loading, fading or changing scene any more.
printf 'wait-until-object btn_to_avatar 3000\nwait-until-idle 3000\nquit\n' >"$work/to_world.script"

# Seconds of wall time of one command, through python for a clock finer than bash's.
seconds_of() {
    python3 - "$@" <<'PY'
import subprocess, sys, time
t = time.perf_counter()
r = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
d = time.perf_counter() - t
print(f"{d:.4f}" if r.returncode == 0 else "fail")
PY
}
# Peak RSS in KB of one command.
peak_kb() {
    python3 - "$@" <<'PY'
import resource, subprocess, sys
r = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss if r.returncode == 0 else "fail")
PY
}
best_of() {  # best_of CMD...: the least of RUNS wall times, each with its own data folder
    local best="" t i
    for ((i = 0; i < RUNS; ++i)); do
        rm -rf "$work/data"
        t=$(seconds_of "$@")
        [[ "$t" == fail ]] && { echo fail; return; }
        if [[ -z "$best" ]] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    echo "$best"
}
figure() {  # figure NAME OURS FLOOR UNIT AIM
    if [[ "$2" == fail || "$3" == fail ]]; then
        echo "figure | $1 | failed | | |"
        return
    fi
    awk -v n="$1" -v o="$2" -v f="$3" -v u="$4" -v a="$5" \
        'BEGIN { r = f > 0 ? sprintf("%.2f", o / f) : "- (floor 0)"
                 printf "figure | %s | %.3f %s | %.3f %s | %s | %s\n", n, o, u, f, u, r, a }'
}

# P3 cold start, best of RUNS, three ways from one set of runs (each run's own --trace-start):
#   settled      launch to the end of the first frame in which nothing is busy (fade done);
#   first tap    launch to the end of the first frame a tap reaches the world (bar and waiting
#                panel gone, scene change over: only the fade left, which takes no input);
#   work only    settled less the frames in which one of the scene flow's fixed waits ran
#                (the loading bar's closing fill, up to 1 s, and the 1 s fade).
start_figures() {  # start_figures CMD...: "settled first_tap work" in ms, or fail
    python3 - "$RUNS" "$work" "$@" <<'PY'
import os, shutil, subprocess, sys, time
runs, work, cmd = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
best = None
for i in range(runs):
    shutil.rmtree(os.path.join(work, "data"), ignore_errors=True)
    trace = os.path.join(work, "start.trace")
    if os.path.exists(trace): os.remove(trace)
    t = time.perf_counter()
    r = subprocess.run(cmd + ["--trace-start", trace], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    total = (time.perf_counter() - t) * 1000
    if r.returncode != 0 or not os.path.exists(trace):
        print("fail"); sys.exit(0)
    marks = {k: float(v) for k, v in (l.split() for l in open(trace) if l.strip())}
    if "settled_ms" not in marks or "interactive_ms" not in marks:
        print("fail"); sys.exit(0)
    # Marks on the monotonic clock, from the launch: the exit after the script's quit is not
    # start-up.
    host = (marks["host_begin_monotonic_s"] - t) * 1000
    settled = host + marks["settled_ms"]
    row = (settled, host + marks["interactive_ms"], settled - marks["fixed_wait_ms"])
    if best is None or row[0] < best[0]: best = row
print("%.1f %.1f %.1f" % best)
PY
}
start_rows() {  # start_rows WHERE AIM OURS FLOOR_SECONDS
    local where=$1 aim=$2 ours=$3 floor_s=$4 floor
    floor=$(awk -v s="$floor_s" 'BEGIN { print s == "fail" ? "fail" : s * 1000 }')
    if [[ "$ours" == fail ]]; then
        echo "figure | P3 cold start, $where | failed | | |"
        return
    fi
    set -- $ours
    figure "P3 cold start to the settled world (fade done), $where, vs bare SDL start" "$1" "$floor" ms "$aim"
    figure "P3 cold start to the first tap the world takes, $where, vs bare SDL start" "$2" "$floor" ms "$aim"
    figure "P3 cold start, work only (frames of the bar fill and the fade taken out), $where, vs bare SDL start" \
        "$3" "$floor" ms "$aim"
}

wanted() { [[ -z "${ONLY:-}" || ",$ONLY," == *",$1,"* ]]; }

# P3 headless.
if wanted P3; then
    ours=$(SDL_VIDEODRIVER=offscreen start_figures "$GAME" --headless --size 1280x720 \
        --script "$work/to_world.script" --data-dir "$work/data")
    floor=$(SDL_VIDEODRIVER=offscreen best_of "$BARE" start 1280 720)
    start_rows headless "<= 1.5x" "$ours" "$floor"
fi

if wanted P6; then
    # P6 frames: peak RSS of 10,000 headless frames against 600.
    rm -rf "$work/data"
    short=$(SDL_VIDEODRIVER=offscreen peak_kb "$GAME" --headless --size 1280x720 --frames 600 --data-dir "$work/data")
    rm -rf "$work/data"
    long=$(SDL_VIDEODRIVER=offscreen peak_kb "$GAME" --headless --size 1280x720 --frames 10000 --data-dir "$work/data")
    figure "P6 peak RSS after 10000 headless frames vs after 600" \
        "$(awk -v k="$long" 'BEGIN { print k / 1024 }')" "$(awk -v k="$short" 'BEGIN { print k / 1024 }')" MB "<= 1.1x"

    # P6 town walks: the arrows through all 20 towns, world_001 to world_020 (the first walk) and
    # back (the second); each run quits where its walk ends.
    walk_script() {  # walk_script WALKS: the script of the first town and then WALKS walks
        printf 'wait-until-object btn_next_town 600\nwait-until-idle\n'
        local w i arrow
        for ((w = 1; w <= $1; ++w)); do
            arrow=btn_next_town
            ((w % 2 == 0)) && arrow=btn_prev_town
            for ((i = 0; i < 19; ++i)); do printf 'tap-object %s\nwait-until-idle\n' "$arrow"; done
        done
        printf 'quit\n'
    }
    walk_kb() {  # walk_kb WALKS: peak RSS in KB of a first run that walks WALKS times
        walk_script "$1" >"$work/walk.script"
        rm -rf "$work/data"
        SDL_VIDEODRIVER=offscreen peak_kb "$GAME" --headless --size 1280x720 --script "$work/walk.script" \
            --data-dir "$work/data"
    }
    town=$(walk_kb 0)
    walk1=$(walk_kb 1)
    walk2=$(walk_kb 2)
    mb() { awk -v k="$1" 'BEGIN { print k == "fail" ? "fail" : k / 1024 }'; }
    figure "P6 peak RSS after two walks through the 20 towns vs after the first walk" \
        "$(mb "$walk2")" "$(mb "$walk1")" MB "<= 1.1x"
    figure "P6 peak RSS after the first walk through the 20 towns vs after the first town" \
        "$(mb "$walk1")" "$(mb "$town")" MB "none set (a switch holds both towns for a moment)"
fi

# In a window: an X display, or Xvfb when none answers.
[[ -n "${SKIP_WINDOW:-}" ]] && exit 0
if [[ -z "${DISPLAY:-}" ]] || ! xdpyinfo >/dev/null 2>&1; then
    command -v Xvfb >/dev/null || exit 0
    export DISPLAY=":$DISPLAY_NUMBER"
    Xvfb "$DISPLAY" -screen 0 1280x720x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
fi
unset SDL_VIDEODRIVER

if wanted P3; then
    ours=$(start_figures "$GAME" --size 1280x720 --script "$work/to_world.script" --data-dir "$work/data")
    floor=$(best_of "$BARE" start 1280 720)
    start_rows "in a window (Xvfb)" "<= 2x" "$ours" "$floor"
fi

# P9: share of a core over MEASURE_S seconds once settled, the game and the bare window side by
# side in one window of time: every thread's time on a CPU in nanoseconds (thread_cpu.py, from
# /proc/PID/task/*/schedstat), and the main thread's alone (the loop, without the music's mixing
# thread). The per-thread breakdown goes to stderr.
THREAD_CPU="$(dirname "$0")/support/thread_cpu.py"
idle_shares() {  # idle_shares: "game_process game_main bare_process bare_main" in percent, or fail
    local game bare shares
    "$GAME" --size 1280x720 --data-dir "$work/data" >/dev/null 2>&1 &
    game=$!
    bg_pid=$game
    "$BARE" idle 1280 720 $((SETTLE_S + MEASURE_S + 5)) >/dev/null 2>&1 &
    bare=$!
    bg_pid="$game $bare"
    sleep "$SETTLE_S"
    if kill -0 "$game" 2>/dev/null && kill -0 "$bare" 2>/dev/null; then
        shares=$(python3 "$THREAD_CPU" "$MEASURE_S" "$game" "$bare" | tr '\n' ' ')
    fi
    kill "$game" "$bare" 2>/dev/null || true
    wait "$game" "$bare" 2>/dev/null || true
    bg_pid=""
    [[ -z "${shares:-}" || "$shares" == *fail* ]] && { echo fail; return; }
    echo "$shares"
}
wanted P9 || exit 0
rm -rf "$work/data"
shares=$(idle_shares)
if [[ "$shares" == fail ]]; then
    echo "figure | P9 idle world in a window (Xvfb) | failed | | |"
    exit 0
fi
set -- $shares
figure "P9 idle world in a window (Xvfb), the music playing, vs a window clearing once a second" \
    "$1" "$3" "% of a core" "<= 1.5x"
figure "P9 idle world in a window (Xvfb), its main thread (the loop), vs the same of the bare window" \
    "$2" "$4" "% of a core" "<= 1.5x"
