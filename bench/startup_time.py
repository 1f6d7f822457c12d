#!/usr/bin/python3
"""Start-up time of the real program: from launching the process to its window first
being exposed on screen, over several launches on a virtual display. The program is the
one shipped; the start-up probe (bench/startup_probe, built as a library) is loaded into
it with LD_PRELOAD, reports the exposure and ends it.

usage: startup_time.py <path to digit_compass> <path to libcompass_startup_probe.so> [launches]
Needs Xvfb (xvfb-run starts one display for all launches)."""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def one_launch(executable: str, probe: str) -> float:
    env = dict(os.environ, LD_PRELOAD=probe)
    started = time.monotonic_ns()
    done = subprocess.run([executable], env=env, capture_output=True, text=True, timeout=60)
    for line in done.stdout.splitlines():
        if line.startswith("window shown at "):
            return (int(line.split()[-1]) - started) / 1e6
    raise RuntimeError(f"no exposure reported (status {done.returncode}): {done.stderr}")


def main() -> int:
    executable = os.path.abspath(sys.argv[1])
    probe = os.path.abspath(sys.argv[2])
    launches = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    with tempfile.TemporaryDirectory() as scratch:
        # The program makes its data directory beside itself; keep the build tree clean.
        copy = os.path.join(scratch, "digit_compass")
        shutil.copy2(executable, copy)
        one_launch(copy, probe)  # warms the file cache and the font cache
        times = sorted(one_launch(copy, probe) for _ in range(launches))
    print(f"start-up to first exposed window over {launches} launches: "
          f"median {statistics.median(times):.0f} ms, min {times[0]:.0f} ms, max {times[-1]:.0f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
