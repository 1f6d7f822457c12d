"""Closing the window while workers run ends the real program at once.

  1. three downloads from a server that accepts them and never answers;
  2. a back-test over the whole 3D history, with cold codes;
  3. the workbook export of that back-test, while the workbook is being written.

Each time the window gets a real close request (WM_DELETE_WINDOW, what a window
manager's close button sends) while the work is still running; the program must end
with status 0 long before the 15 s fetch time-outs and print no sanitizer report. The
interrupted export leaves nothing in the exports directory: neither a file under the
chosen name nor a temporary one beside it.

    window_close_test.py --app PATH --server PATH --output-dir DIR
"""

import argparse
import os
import re
import sys
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, HERE)
import desktop_session as ds  # noqa: E402
from feed_server import FeedServer, Stall  # noqa: E402

FEED_PATHS = ("/3d_asc.txt", "/pl3_asc.txt", "/pl5_asc.txt")
# Well under the fetch time-outs (15 s): the close must not wait for any worker.
MAX_EXIT_SECONDS = 3.0
# The demo history is over in a moment; a longer one keeps the back-test busy until
# the close arrives.
BACKTEST_DRAWS = 40000


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--output-dir", required=True)
    return parser.parse_args()


def close_and_check(app, desktop, shot, what, still_running):
    if shot:
        desktop.screenshot(shot)
    assert still_running(), f"{what}: the work ended before the close could be sent"
    app.close_window()
    status, seconds = app.wait_exit(30)
    findings = ds.sanitizer_findings(app.stderr())
    print(f"{what}: status {status}, ended {seconds:.2f} s after the close", flush=True)
    assert status == 0, f"{what}: exit status {status}\n{app.stderr()}"
    assert seconds < MAX_EXIT_SECONDS, f"{what}: took {seconds:.2f} s to end"
    assert not findings, f"{what}: sanitizer report:\n" + "\n".join(findings)


def close_during_downloads(program, desktop, work, out):
    with FeedServer() as server:
        for path in FEED_PATHS:
            server.set(path, Stall())
        app = ds.App(desktop, program, server.url, work)
        try:
            app.click_button("更新全部数据")
            ds.wait_until(lambda: server.request_count() == 3, 15, "three requests at the server")
            ds.wait_until(lambda: app.status().startswith("正在更新"), 5, "a download status")
            close_and_check(app, desktop, os.path.join(out, "downloads_before_close.png"),
                            "close during three stalled downloads",
                            lambda: app.status().startswith("正在更新"))
        except BaseException:
            print("program stderr:\n" + app.stderr(), file=sys.stderr)
            raise
        finally:
            app.kill()


def long_history(demo_url, draws):
    """The demo 3D draws repeated under fresh issue numbers, `draws` lines in all."""
    lines = urllib.request.urlopen(demo_url + "/3d_asc.txt", timeout=30).read().split(b"\n")
    lines = [line.split(b" ", 1)[1] for line in lines if line.strip()]
    return b"".join(b"%d %s\n" % (1000000 + i, lines[i % len(lines)]) for i in range(draws))


def close_during_backtest(program, desktop, work, out, demo_url):
    with FeedServer() as server:
        server.set("/3d_asc.txt", long_history(demo_url, BACKTEST_DRAWS))
        # Once while the worker computes, once while its report is being filled in.
        for report_shown in (False, True):
            app = ds.App(desktop, program, server.url, work)
            try:
                backtest_then_close(app, report_shown)
            except BaseException:
                print("program stderr:\n" + app.stderr(), file=sys.stderr)
                raise
            finally:
                app.kill()


def backtest_then_close(app, report_shown):
    app.click_button("更新3D数据")
    _, text = app.answer_box("成功", timeout=60)
    rows = int(re.search(r"成功更新 (\d+) 条", text).group(1))
    app.replace_entry("验证期数", str(rows))
    app.set_checked("同时验证冷码（出现次数最少的号码）")
    area = app.widget("text", "统计结果")
    app.click_button("开始历史验证")
    running = "正在进行历史验证，请稍候..."
    ds.wait_until(lambda: app.status() == running, 30, f"the status '{running}'")
    if report_shown:
        ds.wait_until(lambda: area.queryText().characterCount > 0, 30, "the report to appear")
    shown = area.queryText().characterCount
    phase = "computing" if shown == 0 else f"filling in its report ({shown} characters shown)"
    # No screenshot first: the run would go on meanwhile and might end.
    close_and_check(app, None, None, f"close during a back-test of all {rows} draws, {phase}",
                    lambda: app.status() == running)


def close_during_export(program, desktop, work, out, demo_url):
    with FeedServer() as server:
        server.set("/3d_asc.txt", long_history(demo_url, BACKTEST_DRAWS))
        app = ds.App(desktop, program, server.url, work)
        try:
            export_then_close(app, os.path.join(os.path.dirname(program), "data", "exports"), out)
        except BaseException:
            print("program stderr:\n" + app.stderr(), file=sys.stderr)
            raise
        finally:
            app.kill()


def export_then_close(app, exports, out):
    app.click_button("更新3D数据")
    _, text = app.answer_box("成功", timeout=60)
    rows = int(re.search(r"成功更新 (\d+) 条", text).group(1))
    app.replace_entry("验证期数", str(rows))
    app.set_checked("同时验证冷码（出现次数最少的号码）")
    app.click_button("开始历史验证")
    done = f"历史验证完成，共验证{rows}期"
    ds.wait_until(lambda: app.status() == done, 120, f"the status '{done}'")
    export = app.button("导出验证结果")
    app.click_button("导出验证结果")
    # The picker proposes a name in the exports directory; its save button takes it.
    picker = ds.wait_until(lambda: app.find("dialog", "导出验证结果", depth=1), 15, "the save picker")
    save = ds.wait_until(lambda: next((b for b in app.find_all("push button", within=picker)
                                       if b.name.startswith("保存")), None), 10, "the picker's save button")
    app.click(save, in_page=False)
    ds.wait_until(lambda: not app.is_enabled(export), 10, "the export to start writing")
    close_and_check(app, None, None, f"close while the workbook of all {rows} draws is written",
                    lambda: not app.is_enabled(export))
    left = sorted(os.listdir(exports))
    assert not left, f"the interrupted export left files in {exports}: {left}"


def main():
    args = parse_args()
    ds.require_desktop_tools()
    os.makedirs(args.output_dir, exist_ok=True)
    with ds.scratch_directory("compass_close_") as work:
        demo, demo_url = ds.start_demo_server(args.server, work)
        try:
            with ds.Desktop(work) as desktop:
                program = ds.copy_program(args.app, os.path.join(work, "app"))
                close_during_downloads(program, desktop, work, args.output_dir)
                close_during_backtest(program, desktop, work, args.output_dir, demo_url)
                close_during_export(program, desktop, work, args.output_dir, demo_url)
        finally:
            ds.stop_process(demo)
    print("PASS")


if __name__ == "__main__":
    main()
