"""Oversized and junk feeds give a clear error, bounded memory and keep the old table.

After a good 3D download and a statistics run, the 3D feed is replaced in turn by
  * 50 MiB of junk lines (no digit anywhere, stray UTF-8 continuation bytes),
  * one line of 50 MiB,
  * an endless-looking body sent chunked, without a length, past the download limit.
Each time the real program must show the red failure status and the error box with
the reason, stay within a memory bound (peak resident set, VmHWM, is measured per
case and printed), and still compute the same statistics from the previous table.

    big_feed_test.py --app PATH --server PATH --output-dir DIR
"""

import argparse
import os
import random
import re
import sys
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, HERE)
import desktop_session as ds  # noqa: E402
from feed_server import FeedServer, Stream  # noqa: E402

MIB = 1 << 20
FEED = "/3d_asc.txt"
NO_ROWS = "未获取到有效数据"
# The downloader's body limit (FetchLimits::max_body_bytes) and its message.
BODY_LIMIT = 64 * MIB
OVER_LIMIT = f"响应内容超过 {BODY_LIMIT} 字节的上限"
# A 50 MiB feed becomes 100 MiB of UTF-16 text besides its bytes; anything near this
# bound means copies pile up.
MAX_GROWTH_MIB = 400


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--output-dir", required=True)
    return parser.parse_args()


def junk(size, alphabet, seed):
    """`size` bytes drawn from `alphabet`, repeating a random 1 MiB block."""
    table = bytes(alphabet[i % len(alphabet)] for i in range(256))
    block = random.Random(seed).randbytes(MIB).translate(table)
    return (block * (size // MIB + 1))[:size]


LETTERS = b"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&()*+,-./:;=?@[]^_{|}~"
# No digit of any script can arise: no ASCII digit and no UTF-8 lead byte.
JUNK_LINES = LETTERS + b"  \t\n" + bytes(range(0x80, 0xC0))
ONE_LINE = LETTERS + b"  "


def without_clock(report):
    return re.sub(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d", "<time>", report)


def reset_peak(pid):
    """Sets VmHWM back to the current resident set, so each case gets its own peak.
    Returns False where the kernel does not allow it (the peak then accumulates)."""
    try:
        with open(f"/proc/{pid}/clear_refs", "w") as f:
            f.write("5")
        return True
    except OSError:
        return False


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS")


def run_statistics(app):
    # Emptied first: two runs within one second write the very same text.
    app.clear_result_area()
    app.click_button("开始统计")
    ds.wait_until(lambda: app.result_text().startswith("【3D数据统计结果】"), 30,
                  "the statistics report")
    return without_clock(app.result_text())


def failing_download(app, server, out, name, answer, reason):
    server.set(FEED, answer)
    per_case = reset_peak(app.pid)
    rss_before = resident_kib(app.pid)
    app.click_button("更新3D数据")
    ds.wait_until(lambda: app.alerts(), 120, f"{name}: the download's box")
    status = app.status()
    app.desktop.screenshot(os.path.join(out, f"{name}.png"))
    peak = ds.peak_rss_kib(app.pid)
    title, text = app.answer_box()
    print(f"{name}: box {title!r} {text!r}; peak RSS {peak / 1024:.0f} MiB "
          f"({'this case' if per_case else 'since start'}), "
          f"{(peak - rss_before) / 1024:.0f} MiB above the {rss_before / 1024:.0f} MiB before",
          flush=True)
    assert status == "3D数据更新失败", f"{name}: status {status!r}"
    assert (title, text) == ("错误", "更新3D数据失败：\n" + reason), f"{name}: {title!r} {text!r}"
    assert (peak - rss_before) / 1024 < MAX_GROWTH_MIB, f"{name}: memory grew too much"


def main():
    args = parse_args()
    ds.require_desktop_tools()
    os.makedirs(args.output_dir, exist_ok=True)
    with ds.scratch_directory("compass_feed_") as work:
        demo, demo_url = ds.start_demo_server(args.server, work)
        try:
            good = urllib.request.urlopen(demo_url + FEED, timeout=30).read()
        finally:
            ds.stop_process(demo)
        cases = [
            ("junk_50MiB", junk(50 * MIB, JUNK_LINES, 1), NO_ROWS),
            ("one_line_50MiB", junk(50 * MIB, ONE_LINE, 2), NO_ROWS),
            ("stream_past_limit", Stream(2 * BODY_LIMIT, b"abc def\n"), OVER_LIMIT),
        ]
        with FeedServer() as server, ds.Desktop(work) as desktop:
            server.set(FEED, good)
            program = ds.copy_program(args.app, os.path.join(work, "app"))
            app = ds.App(desktop, program, server.url, work)
            try:
                app.click_button("更新3D数据")
                _, text = app.answer_box("成功", timeout=60)
                print(f"good feed: {text}; RSS {resident_kib(app.pid) / 1024:.0f} MiB", flush=True)
                report = run_statistics(app)
                for name, answer, reason in cases:
                    failing_download(app, server, args.output_dir, name, answer, reason)
                    assert app.is_enabled(app.button("开始统计")), f"{name}: the table is gone"
                    assert run_statistics(app) == report, f"{name}: the statistics changed"
                app.close_window()
                status, _ = app.wait_exit(10)
                assert status == 0, f"exit status {status}"
                findings = ds.sanitizer_findings(app.stderr())
                assert not findings, findings
            except BaseException:
                desktop.screenshot(os.path.join(args.output_dir, "failure.png"))
                print("program stderr:\n" + app.stderr(), file=sys.stderr)
                raise
            finally:
                app.kill()
    print("PASS")


if __name__ == "__main__":
    main()
