#!/usr/bin/python3
"""Wall time of the command-line tool's whole-history back-test: from starting
`digit_compass_cli backtest` over the demo P5 history (every draw, cold codes on, the
report thrown away) to its exit, over several runs. The feed is fetched once from the
demo draw server with the tool itself. Beside it, the same number of `--version` runs:
the process's start and exit alone (loading its libraries), the floor under the figure.

usage: cli_backtest.py <path to digit_compass_cli> <path to demo_draw_server> [runs]"""

import os
import statistics
import subprocess
import sys
import tempfile
import time


def start_demo_server(executable: str, workdir: str):
    port_file = os.path.join(workdir, "demo_server.port")
    server = subprocess.Popen([executable, "--port", "0", "--port-file", port_file],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 15
    while not (os.path.exists(port_file) and os.path.getsize(port_file) > 0):
        if time.monotonic() > deadline or server.poll() is not None:
            server.kill()
            raise RuntimeError("the demo draw server did not start")
        time.sleep(0.05)
    with open(port_file) as f:
        return server, f"http://127.0.0.1:{int(f.read().strip())}"


def fetch_p5_feed(cli: str, server_path: str, workdir: str) -> str:
    server, url = start_demo_server(server_path, workdir)
    try:
        subprocess.run([cli, "fetch", "--server", url, "--kind", "P5", "--out", workdir],
                       check=True, capture_output=True, timeout=60)
    finally:
        server.terminate()
        server.wait(5)
    return os.path.join(workdir, "pl5_asc.txt")


def draw_count(feed: str) -> int:
    with open(feed, "rb") as f:
        return sum(1 for line in f if line.strip())


def one_run(command: list) -> float:
    started = time.monotonic_ns()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = (time.monotonic_ns() - started) / 1e6
    if done.returncode != 0:
        raise RuntimeError(f"status {done.returncode}: {done.stderr.decode()}")
    return elapsed


def summary(times: list) -> str:
    times = sorted(times)
    return f"median {statistics.median(times):.0f} ms, min {times[0]:.0f} ms, max {times[-1]:.0f} ms"


def main() -> int:
    cli, server_path = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    with tempfile.TemporaryDirectory(prefix="compass_cli_bench_") as work:
        feed = fetch_p5_feed(cli, server_path, work)
        draws = draw_count(feed)
        command = [cli, "backtest", "--feed", feed, "--kind", "P5", "--periods", str(draws), "--cold",
                   "--out", "/dev/null"]
        one_run(command)  # warms the file cache
        times = [one_run(command) for _ in range(runs)]
        start_and_exit = [one_run([cli, "--version"]) for _ in range(runs)]
    print(f"digit_compass_cli backtest, whole P5 history ({draws} draws), cold on, over {runs} runs: "
          f"{summary(times)}")
    print(f"of which start and exit alone (--version), over {runs} runs: {summary(start_and_exit)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
