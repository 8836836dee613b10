#!/usr/bin/env python3
"""Start-up of the window to idle: starts the program (offscreen unless told otherwise) a
number of times and reports the median wall time from the start to the moment it last used
the processor before a quiet spell, i.e. until its window is up and it waits for input,
and the processor time it used until then (less stretched by other work on the machine).

    python3 scripts/startup_to_idle.py [build/bin/zorvenka] [runs]

The program's own 100 ms tick ends a quiet spell, so a spell of QUIET seconds is taken as
idle. Machine load stretches the figures; the load average is printed with them.
"""
import os
import statistics
import subprocess
import sys
import time

QUIET = 0.04   # seconds without processor use that count as idle
POLL = 0.001
LIMIT = 10.0   # give up on a run after this long


def scheduler_times(pid):
    """Nanoseconds the process has run and has waited to run, summed over its threads (Qt
    starts a few). A process that waits for a processor is not idle, only one that waits
    for nothing but input."""
    ran = waited = 0
    for thread in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{thread}/schedstat") as stat:
                fields = stat.read().split()
        except FileNotFoundError:
            continue  # a thread that has just ended
        ran += int(fields[0])
        waited += int(fields[1])
    return ran, waited


def one_run(program):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    start = time.monotonic()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        last, last_busy = None, start
        while True:
            now = time.monotonic()
            times = scheduler_times(proc.pid)
            if times != last:
                last, last_busy = times, now
            elif now - last_busy >= QUIET and times[0] > 0:
                return last_busy - start, times[0] / 1e9
            if now - start > LIMIT:
                raise RuntimeError("the program never went idle")
            time.sleep(POLL)
    finally:
        proc.kill()
        proc.wait()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "bin", "zorvenka")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    results = [one_run(program) for _ in range(runs)]
    times = sorted(wall * 1000 for wall, _ in results)
    cpu = statistics.median(used * 1000 for _, used in results)
    load = os.getloadavg()[0]
    print(f"start-up to idle: median {statistics.median(times):.0f} ms, "
          f"min {times[0]:.0f} ms, max {times[-1]:.0f} ms over {runs} runs; "
          f"processor time {cpu:.0f} ms (load average {load:.2f}, {os.cpu_count()} cores)")


if __name__ == "__main__":
    main()
