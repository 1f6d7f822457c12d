"""One user session in the real window, driven only from outside.

Downloads every kind from the demo draw server, runs the statistics with every
period (a pasted custom one included) and every report section, reads the tab
"指标检验" and opens the trend chart in a window of its own, runs a back-test
of 300 draws with cold codes, adds a ticket and freezes a rule in "投注跟踪", exports TXT, CSV and Excel from the export menu,
then checks the files on disk and that closing the window ends the program.

    user_session_test.py --app PATH --server PATH --output-dir DIR

Screenshots go to DIR. Exit status 77 means the desktop tools are missing.
"""

import argparse
import csv
import glob
import json
import os
import re
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_session as ds  # noqa: E402

CUSTOM_PERIOD_TYPED = "５０"  # full-width digits, as an input method would give them
CUSTOM_PERIOD = 50
PERIODS_IN_RUN = [30, 100, 300, 1000, CUSTOM_PERIOD]
VALIDATION_DRAWS = 300
NAME_PATTERN = r"数位罗盘3码_3D_30_50_100_300_1000期_\d{8}_\d{6}\.%s"


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--output-dir", required=True)
    return parser.parse_args()


class Session:
    def __init__(self, app, desktop, shots):
        self.app = app
        self.desktop = desktop
        self.shots = shots
        self.started = time.monotonic()

    def step(self, text):
        print(f"[{time.monotonic() - self.started:6.1f} s] {text}", flush=True)

    def shot(self, name, results=True):
        """The main window, scrolled to the result notebook unless `results` is off."""
        if results:
            self.app.show(self.app.widget("panel", "统计结果"))
        self.desktop.screenshot(os.path.join(self.shots, name + ".png"), self.app.window_id)

    def update_all(self):
        self.step("更新全部数据")
        self.app.click_button("更新全部数据")
        rows = {}
        # Three workers answer independently; their boxes stack, the last one on top.
        ds.wait_until(lambda: len(self.app.alerts()) == 3, 60, "a box from each download")
        for _ in range(3):
            _, text = self.app.answer_box("成功")
            match = re.fullmatch(r"成功更新 (\d+) 条(3D|P3|P5)数据记录！", text)
            assert match, f"unexpected download box: {text!r}"
            rows[match.group(2)] = int(match.group(1))
        assert sorted(rows) == ["3D", "P3", "P5"], rows
        status = self.app.status()
        assert re.fullmatch(r"(3D|P3|P5)数据更新成功，共\d+条记录", status), status
        self.step(f"downloaded {rows}")
        return rows

    def run_statistics(self):
        self.step("统计: every period, a pasted custom period, every section")
        for label in ("30期", "100期", "300期", "1000期", "自定义", "显示详细信息", "显示冷码",
                      "显示统计表格", "趋势对比"):
            self.app.set_checked(label)
        self.app.replace_entry("自定义期数", CUSTOM_PERIOD_TYPED)
        self.app.click_button("开始统计")
        report = ds.wait_until(lambda: self._report_starting("【3D数据统计结果】- 3码热码模式"), 30,
                               "the statistics report")
        for section in ["【%d期内统计 - 3码热码】" % p for p in PERIODS_IN_RUN] + [
                "冷码分析：", "详细统计表格：", "【趋势对比分析】"]:
            assert section in report, f"report lacks {section}"
        for label in ("导出结果", "号码推荐"):
            assert self.app.is_enabled(self.app.button(label)), f"'{label}' stayed disabled"
        self.shot("01_statistics")
        self.app.select_tab("图表分析")
        time.sleep(0.5)
        self.shot("02_charts")
        self.app.select_tab("统计结果")

    def check_indicators(self):
        """The tab 指标检验 over the run's smallest period (30 draws): a row per indicator
        in 分布检验, and a row per omission bucket in 遗漏回补检验."""
        self.step("指标检验: the tables of the smallest period")
        self.app.select_tab("指标检验")
        tests = self.app.widget("table", "分布检验")
        ds.wait_until(lambda: self.app.table_cell(tests, 0, 1) == str(PERIODS_IN_RUN[0]), 15,
                      "分布检验 over the smallest period")
        names = [self.app.table_cell(tests, r, 0) for r in range(7)]
        assert names == ["和值", "跨度", "奇偶比", "大小比", "质合比", "012路比", "形态"], names
        overdue = self.app.widget("table", "遗漏回补检验")
        buckets = [self.app.table_cell(overdue, r, 0) for r in range(7)]
        assert buckets == ["0", "1-4", "5-9", "10-19", "20-29", "30-49", "50以上"], buckets
        self.shot("02_indicators")

    def check_zoomed_trend(self):
        """放大查看 opens the trend chart of the run's smallest period in its own window."""
        self.step("遗漏走势: 放大查看")
        self.app.select_tab("遗漏走势")
        self.app.click_button("放大查看")
        title = f"号码走势 — 3D\u3000最近{PERIODS_IN_RUN[0]}期"
        window_id = ds.wait_until(lambda: self.app.window_named(title), 15, f"the window '{title}'")
        time.sleep(0.5)
        self.desktop.screenshot(os.path.join(self.shots, "02_zoomed_trend.png"), window_id)
        ds.send_window_close(int(window_id))
        ds.wait_until(lambda: self.app.window_named(title) is None, 15, "the zoomed trend to close")
        self.app.select_tab("统计结果")

    def _report_starting(self, head):
        text = self.app.result_text()
        return text if text.startswith(head) else None

    def run_backtest(self):
        self.step(f"历史验证: {VALIDATION_DRAWS} draws with cold codes")
        self.app.replace_entry("验证期数", str(VALIDATION_DRAWS))
        self.app.set_checked("同时验证冷码（出现次数最少的号码）")
        self.app.click_button("开始历史验证")
        done = f"历史验证完成，共验证{VALIDATION_DRAWS}期"
        ds.wait_until(lambda: self.app.status() == done, 60, f"the status '{done}'")
        report = self.app.result_text()
        assert report.startswith("【3D历史验证结果】\n"), report[:80]
        assert f"验证期数：{VALIDATION_DRAWS}期（从最新期开始往前验证）\n" in report
        assert "验证模式：热码 + 冷码\n" in report and "3码冷码命中统计：" in report
        assert self.app.is_enabled(self.app.button("导出验证结果"))
        self.shot("03_backtest")
        return report

    def track(self):
        """投注跟踪: a 直选单式 ticket for the draw after the newest one waits for it, and
        the rule 30期3码热码 frozen now has no draw to score yet."""
        self.step("投注跟踪: a ticket for the next draw, a rule frozen")
        self.app.select_tab("投注跟踪")
        self.app.replace_entry("投注号码", "258")
        self.app.click_button("添加投注")
        tickets = self.app.widget("table", "投注记录")
        ds.wait_until(lambda: self.app.table_cell(tickets, 0, 7) == "待开奖", 15, "the ticket to wait for its draw")
        row = [self.app.table_cell(tickets, 0, c) for c in range(8)]
        assert row[0] == "3D" and row[2:] == ["直选单式", "258", "1", "1", "2", "待开奖"], row
        self.app.press_button("冻结规则")
        self.app.answer_box("冻结规则", contains="确定冻结3D规则“30期3码热码”吗？", button="是")
        rules = self.app.widget("table", "冻结的规则")
        ds.wait_until(lambda: self.app.table_cell(rules, 0, 0) == "30期3码热码", 15, "the frozen rule")
        assert self.app.table_cell(rules, 0, 4) == "0", self.app.table_cell(rules, 0, 4)
        self.shot("03_tracking", results=False)
        self.app.select_tab("统计结果")

    def export(self, entry, box_title="成功"):
        self.step(f"导出结果 menu: {entry}")
        self.app.open_menu_and_choose("导出结果", entry)
        _, text = self.app.answer_box(box_title)
        match = re.fullmatch(r"统计结果已导出到：\n(.+)\n\n文件已自动命名并保存到exports目录", text)
        assert match, f"unexpected export box: {text!r}"
        return match.group(1)


def check_files(data_dir, txt_path, csv_path, xlsx_path, result_area):
    exports = os.path.join(data_dir, "exports")
    for path, extension in ((txt_path, "txt"), (csv_path, "csv"), (xlsx_path, "xlsx")):
        assert os.path.dirname(path) == exports, path
        assert re.fullmatch(NAME_PATTERN % extension, os.path.basename(path)), path
    assert sorted(os.listdir(exports)) == sorted(os.path.basename(p) for p in
                                                 (txt_path, csv_path, xlsx_path))

    # The TXT export writes the result area, which by then holds the back-test report.
    with open(txt_path, "rb") as f:
        assert f.read() == (result_area + "\n").encode(), "TXT differs from the result area"

    with open(csv_path, "rb") as f:
        raw = f.read()
    lines = raw.split(b"\r\n")
    assert lines[-1] == b"" and b"\n" not in raw.replace(b"\r\n", b""), "CSV rows must end in CR LF"
    rows = list(csv.reader(raw.decode("utf-8").splitlines()))
    assert len(rows) == 1 + len(PERIODS_IN_RUN) * 30, len(rows)
    assert rows[0] == ["期数", "位置", "号码", "出现次数", "频率(%)", "类型"], rows[0]
    assert [int(r[0]) for r in rows[1::30]] == sorted(PERIODS_IN_RUN)

    with zipfile.ZipFile(xlsx_path) as book:
        assert book.testzip() is None and "xl/workbook.xml" in book.namelist()
    try:
        import openpyxl
    except ImportError:
        openpyxl = None  # the zip check above still stands
    if openpyxl is not None:
        book = openpyxl.load_workbook(xlsx_path, read_only=True)
        assert book.sheetnames == ["汇总表", "详细统计"], book.sheetnames
        assert book["汇总表"]["A1"].value == "3D数据统计结果 - 3码热码模式"

    with open(os.path.join(data_dir, "statistics_history.json"), encoding="utf-8") as f:
        history = json.load(f)
    assert len(history) == 1, history
    record = history[0]
    assert list(record) == ["timestamp", "data_type", "periods", "combinations"], list(record)
    assert record["data_type"] == "3D" and record["periods"] == PERIODS_IN_RUN, record
    assert list(record["combinations"]) == [str(p) for p in PERIODS_IN_RUN], record
    return len(rows)


def main():
    args = parse_args()
    ds.require_desktop_tools()
    os.makedirs(args.output_dir, exist_ok=True)
    for old in glob.glob(os.path.join(args.output_dir, "*.png")):
        os.remove(old)
    began = time.monotonic()
    with ds.scratch_directory("compass_e2e_") as work:
        server, url = ds.start_demo_server(args.server, work)
        try:
            with ds.Desktop(work) as desktop:
                program = ds.copy_program(args.app, os.path.join(work, "app"))
                app = ds.App(desktop, program, url, work)
                session = Session(app, desktop, args.output_dir)
                try:
                    session.shot("00_start", results=False)
                    assert app.status() == "请先更新数据"
                    session.update_all()
                    session.run_statistics()
                    session.check_indicators()
                    session.check_zoomed_trend()
                    backtest_report = session.run_backtest()
                    session.track()
                    txt = session.export("快速导出（自动命名）")
                    csv_path = session.export("导出CSV")
                    xlsx = session.export("导出Excel")
                    session.shot("04_exported")
                    area = app.result_text()
                    assert area == backtest_report
                    data_dir = os.path.join(os.path.dirname(program), "data")
                    csv_lines = check_files(data_dir, txt, csv_path, xlsx, area)
                    with open(os.path.join(data_dir, "tracking.json"), encoding="utf-8") as kept:
                        book = json.load(kept)
                    assert [t["numbers"] for t in book["tickets"]] == ["258"], book
                    assert [r["selection"]["period"] for r in book["rules"]] == [30], book
                    session.step(f"files checked: CSV {csv_lines} lines, history 1 record")

                    app.close_window()
                    status, seconds = app.wait_exit(10)
                    assert status == 0, f"exit status {status}"
                    findings = ds.sanitizer_findings(app.stderr())
                    assert not findings, findings
                    session.step(f"window closed; the program ended in {seconds:.2f} s")
                except BaseException:
                    desktop.screenshot(os.path.join(args.output_dir, "failure.png"))
                    print("program stderr:\n" + app.stderr(), file=sys.stderr)
                    raise
                finally:
                    app.kill()
        finally:
            ds.stop_process(server)
    print(f"PASS in {time.monotonic() - began:.1f} s; screenshots in {args.output_dir}")


if __name__ == "__main__":
    main()
