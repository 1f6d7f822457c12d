#!/usr/bin/python3
"""Peak memory of the real program after a whole-history back-test: downloads the P5
history from the demo draw server, back-tests every draw with cold codes, and reads the
process's peak resident set (VmHWM). Driven from outside on a private virtual desktop,
with the end-to-end tests' harness.

usage: peak_memory.py <path to digit_compass> <path to demo_draw_server>"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import desktop_session as ds  # noqa: E402


def main() -> int:
    app_path, server_path = sys.argv[1], sys.argv[2]
    ds.require_desktop_tools()
    with ds.scratch_directory("compass_peak_") as work:
        server, url = ds.start_demo_server(server_path, work)
        try:
            with ds.Desktop(work) as desktop:
                program = ds.copy_program(app_path, os.path.join(work, "app"))
                app = ds.App(desktop, program, url, work)
                try:
                    at_start = ds.peak_rss_kib(app.pid)
                    app.click(app.widget("radio button", "P5"))
                    app.click_button("更新P5数据")
                    app.answer_box("成功")
                    app.replace_entry("验证期数", "100000")
                    app.set_checked("同时验证冷码（出现次数最少的号码）")
                    app.click_button("开始历史验证")
                    app.answer_box("警告")  # the request is capped to the whole history
                    ds.wait_until(lambda: app.status().startswith("历史验证完成"), 120,
                                  "the back-test to finish")
                    print(f"peak RSS: {at_start / 1024:.0f} MiB at start, "
                          f"{ds.peak_rss_kib(app.pid) / 1024:.0f} MiB after a whole-history "
                          f"P5 back-test with cold codes ({app.status()})")
                finally:
                    app.kill()
        finally:
            ds.stop_process(server)
    return 0


if __name__ == "__main__":
    sys.exit(main())
