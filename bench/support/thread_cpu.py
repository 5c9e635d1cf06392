#!/usr/bin/env python3
"""CPU time of running processes over one wall window, per thread, in nanoseconds.

    thread_cpu.py SECONDS PID [PID...]

Prints one line per process, "PROCESS_PERCENT MAIN_PERCENT" (shares of one core over the
window: all its threads, and its main thread alone), in the order the PIDs were given, and a
breakdown by thread (name, share, times it ran per second) on stderr.

Each thread's time on a CPU comes from /proc/PID/task/TID/schedstat, counted in nanoseconds by
the scheduler: the clock-tick counts of /proc/PID/stat move in steps of 1/CLK_TCK s, which over
30 s of an idle program is a few ticks and so a ratio that jumps by whole steps. Every process is
read at the same moments, so their figures share one window of the machine's load. A thread that
ends inside the window is missed (named on stderr); a thread that starts inside it counts whole.
"""
import os
import sys
import time


def snapshot(pid):
    threads = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                fields = f.read().split()
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
        except OSError:
            continue  # ended between the listing and the read
        threads[tid] = (name, int(fields[0]), int(fields[2]))
    return threads


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: thread_cpu.py SECONDS PID [PID...]")
    seconds = float(sys.argv[1])
    pids = sys.argv[2:]
    before = [snapshot(p) for p in pids]
    start = time.monotonic()
    time.sleep(seconds)
    after = [snapshot(p) for p in pids]
    wall = time.monotonic() - start
    for pid, a, b in zip(pids, before, after):
        if a is None or b is None:
            print("fail")
            continue
        total = main_ns = 0
        print(f"process {pid} over {wall:.1f} s:", file=sys.stderr)
        for tid, (name, ns, runs) in sorted(b.items(), key=lambda kv: int(kv[0])):
            ns0, runs0 = a[tid][1:] if tid in a else (0, 0)
            used = ns - ns0
            total += used
            if tid == pid:
                main_ns = used
            print(f"  {tid:>8} {name:16} {100.0 * used / 1e9 / wall:8.4f} % "
                  f"{(runs - runs0) / wall:7.1f} runs/s", file=sys.stderr)
        for tid in sorted(set(a) - set(b)):
            print(f"  {tid:>8} {a[tid][0]:16} ended inside the window: missed", file=sys.stderr)
        print(f"{100.0 * total / 1e9 / wall:.4f} {100.0 * main_ns / 1e9 / wall:.4f}")


main()
