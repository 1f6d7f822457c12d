"""The Windows build beside the Linux build, both run here: the command-line tool's
statistics and whole-history back-tests of the demo histories give the same report and
files (TXT with CR LF on Windows, everything else byte for byte); downloads go through
Windows' curl; names with Chinese characters and spaces, names outside every ANSI code
page and paths beyond 260 characters work; an https server whose certificate Windows does
not trust fails with curl's words (skipped where Wine's Schannel takes any certificate);
the window starts and shows its main window, and a portable copy that cannot make its
data folder stops with the reason in a box.

usage: windows_behaviour_test.py --linux-build DIR --windows-build DIR --wine WINE64
                                 [--screenshot FILE]
Prints one line a check and "N passed, M failed" last; exits 1 when any failed.
"""
import argparse
import os
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import http.server

KINDS = ("3D", "P3", "P5")
FEED_NAMES = {"3D": "3d_asc.txt", "P3": "pl3_asc.txt", "P5": "pl5_asc.txt"}


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0
        self.skipped = 0

    def skip(self, name, reason):
        self.skipped += 1
        print(f"skipped {name}: {reason}")

    def expect(self, name, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"ok      {name}")
        else:
            self.failed += 1
            print(f"FAILED  {name}" + (f": {detail}" if detail else ""))


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class DemoServer:
    """The Linux demo draw server on a free loopback port."""

    def __init__(self, executable, work):
        port_file = os.path.join(work, "port")
        self.process = subprocess.Popen([executable, "--port", "0", "--port-file", port_file])
        for _ in range(200):
            if os.path.exists(port_file) and open(port_file).read().strip():
                break
            time.sleep(0.05)
        self.url = "http://127.0.0.1:" + open(port_file).read().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Programs:
    def __init__(self, args, work):
        self.linux_cli = os.path.abspath(os.path.join(args.linux_build, "src", "digit_compass_cli"))
        self.windows_cli = os.path.abspath(os.path.join(args.windows_build, "src", "digit_compass_cli.exe"))
        self.windows_app = os.path.abspath(os.path.join(args.windows_build, "src", "digit_compass.exe"))
        self.wine = args.wine
        # Both read their settings from a folder of their own, so no machine setting leaks in.
        self.environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"))
        for variable in ("DIGIT_COMPASS_SERVER_URL", "DIGIT_COMPASS_NOTICE", "DIGIT_COMPASS_CONTACT"):
            self.environment.pop(variable, None)

    def run(self, windows, arguments, cwd, timeout=600):
        command = [self.wine, self.windows_cli] if windows else [self.linux_cli]
        return subprocess.run(command + arguments, cwd=cwd, env=self.environment, capture_output=True,
                              timeout=timeout)


def read(path):
    with open(path, "rb") as file:
        return file.read()


def windows_text(linux_bytes):
    return linux_bytes.replace(b"\n", b"\r\n")


def without_clock_line(report):
    """The second line of a report is the time of the run, which differs between runs."""
    lines = report.split(b"\n")
    return b"\n".join(lines[:1] + lines[2:])


def compare_runs(checks, programs, work, name, arguments, text_files, byte_files):
    """Runs `arguments` on both builds, each in a folder of its own named with Chinese
    characters and a space, and compares standard output, standard error and files."""
    runs = {}
    for windows in (False, True):
        folder = os.path.join(work, ("windows" if windows else "linux") + " 运行", name)
        os.makedirs(folder)
        for kind, feed in FEED_NAMES.items():
            shutil.copy(os.path.join(work, "feeds", feed), os.path.join(folder, "开奖 " + feed))
        runs[windows] = (programs.run(windows, arguments, folder), folder)
    (linux, linux_dir), (windows, windows_dir) = runs[False], runs[True]
    checks.expect(f"{name}: both end with status 0", linux.returncode == 0 and windows.returncode == 0,
                  f"{linux.returncode} / {windows.returncode}: {windows.stderr.decode(errors='replace')[:300]}")
    checks.expect(f"{name}: the same report on standard output",
                  without_clock_line(linux.stdout) == without_clock_line(windows.stdout) and linux.stdout)
    checks.expect(f"{name}: the same standard error", linux.stderr == windows.stderr,
                  f"{linux.stderr[:200]!r} / {windows.stderr[:200]!r}")
    for file in text_files:
        linux_bytes = without_clock_line(read(os.path.join(linux_dir, file)))
        windows_bytes = read(os.path.join(windows_dir, file))
        # The clock line ends in CR LF on Windows too.
        windows_bytes = b"\r\n".join(windows_bytes.split(b"\r\n")[:1] + windows_bytes.split(b"\r\n")[2:])
        checks.expect(f"{name}: {file} as on Linux, its lines ending in CR LF",
                      windows_bytes == windows_text(linux_bytes) and b"\r\n" in windows_bytes)
    for file in byte_files:
        checks.expect(f"{name}: {file} byte for byte as on Linux",
                      read(os.path.join(linux_dir, file)) == read(os.path.join(windows_dir, file)))


def check_cli_outputs(checks, programs, work, server):
    os.makedirs(os.path.join(work, "feeds"))
    fetched = programs.run(False, ["fetch", "--server", server.url, "--kind", "all", "--out",
                                   os.path.join(work, "feeds")], work)
    checks.expect("the Linux tool fetches the demo histories", fetched.returncode == 0, fetched.stderr.decode())
    for kind in KINDS:
        feed = "开奖 " + FEED_NAMES[kind]
        compare_runs(checks, programs, work, f"stats {kind}",
                     ["stats", "--feed", feed, "--kind", kind, "--details", "--cold", "--table", "--trend",
                      "--custom", "500", "--txt", "统计 结果.txt", "--csv", "统计 结果.csv",
                      "--omission-csv", "遗漏.csv", "--indicators-csv", "指标.csv", "--recommend", "推荐.txt"],
                     text_files=["统计 结果.txt", "推荐.txt"], byte_files=["统计 结果.csv", "遗漏.csv", "指标.csv"])
        compare_runs(checks, programs, work, f"whole-history backtest {kind}",
                     ["backtest", "--feed", feed, "--kind", kind, "--periods", "100000", "--cold",
                      "--chance-csv", "随机 对比.csv"],
                     text_files=[], byte_files=["随机 对比.csv"])
    # A download through Windows' own curl reads as the file does.
    by_file = programs.run(True, ["stats", "--feed", os.path.join(work, "feeds", FEED_NAMES["P5"]), "--kind", "P5"],
                           work)
    by_server = programs.run(True, ["stats", "--server", server.url, "--kind", "P5"], work)
    checks.expect("the Windows tool downloads over http as it reads the file",
                  by_server.returncode == 0 and without_clock_line(by_server.stdout) == without_clock_line(
                      by_file.stdout), by_server.stderr.decode(errors="replace"))
    fetched = programs.run(True, ["fetch", "--server", server.url, "--kind", "all", "--out", "下载 的 数据"], work)
    checks.expect("the Windows tool keeps every download, as sent, in a folder named in Chinese",
                  fetched.returncode == 0 and all(
                      read(os.path.join(work, "下载 的 数据", name)) == read(os.path.join(work, "feeds", name))
                      for name in FEED_NAMES.values()), fetched.stderr.decode(errors="replace"))


def workbook_cells(path):
    """Every cell's value by sheet, but the time of the run, which differs between runs."""
    import openpyxl
    book = openpyxl.load_workbook(path)
    return [(sheet.title, [[None if "时间" in str(cell.value) else cell.value for cell in row]
                           for row in sheet.iter_rows()]) for sheet in book.worksheets]


def check_workbooks(checks, programs, work):
    """Workbooks saved into a folder "我的 数据" under names with Chinese characters and a
    space, through the libraries' own way of opening files, read back as on Linux."""
    feed = os.path.join(work, "feeds", FEED_NAMES["3D"])
    saved = {}
    for windows in (False, True):
        folder = os.path.join(work, "windows" if windows else "linux", "我的 数据")
        os.makedirs(folder)
        run = programs.run(windows, ["stats", "--feed", feed, "--kind", "3D", "--xlsx", "统计 表.xlsx"], folder)
        backtest = programs.run(windows, ["backtest", "--feed", feed, "--kind", "3D", "--periods", "300",
                                          "--xlsx", "验证 表.xlsx"], folder)
        checks.expect(f"{'Windows' if windows else 'Linux'}: both workbooks saved",
                      run.returncode == 0 and backtest.returncode == 0,
                      (run.stderr + backtest.stderr).decode(errors="replace"))
        saved[windows] = folder
    for name in ("统计 表.xlsx", "验证 表.xlsx"):
        paths = [os.path.join(saved[windows], name) for windows in (False, True)]
        if all(os.path.exists(path) for path in paths):
            linux, windows = (workbook_cells(path) for path in paths)
            checks.expect(f"{name}: the Windows workbook reads back as the Linux one", linux == windows and linux)


def check_unusual_paths(checks, programs, work):
    """A folder named with characters no ANSI code page holds, and a path beyond Windows'
    260 characters: every file is saved there, or a workbook gets a clear message."""
    feed = os.path.join(work, "feeds", FEED_NAMES["P3"])
    outside_ansi = os.path.join(work, "데이터 ✓ 😀")
    os.makedirs(outside_ansi)
    run = programs.run(True, ["stats", "--feed", feed, "--kind", "P3", "--txt", "r.txt", "--csv", "r.csv",
                              "--xlsx", "r.xlsx"], outside_ansi)
    checks.expect("names outside any ANSI code page: TXT, CSV and XLSX saved",
                  run.returncode == 0 and all(os.path.exists(os.path.join(outside_ansi, name))
                                              for name in ("r.txt", "r.csv", "r.xlsx")),
                  run.stderr.decode(errors="replace"))
    deep = os.path.join(work, *(["很长的文件夹名称" * 5] * 8))
    os.makedirs(deep)
    long_target = "Z:" + deep.replace("/", "\\")
    checks.expect("the long path is beyond 260 characters", len(long_target) > 260)
    text = programs.run(True, ["stats", "--feed", feed, "--kind", "P3", "--txt", long_target + "\\r.txt",
                               "--csv", long_target + "\\r.csv"], work)
    checks.expect("a path beyond 260 characters: TXT and CSV saved",
                  text.returncode == 0 and os.path.exists(os.path.join(deep, "r.txt"))
                  and os.path.exists(os.path.join(deep, "r.csv")), text.stderr.decode(errors="replace"))
    book = programs.run(True, ["stats", "--feed", feed, "--kind", "P3", "--xlsx", long_target + "\\r.xlsx"], work)
    error = book.stderr.decode(errors="replace")
    saved = book.returncode == 0 and os.path.exists(os.path.join(deep, "r.xlsx"))
    refused_clearly = book.returncode == 1 and "超过了Windows的260个字符上限" in error
    checks.expect("a workbook beyond 260 characters is saved or refused with a clear message",
                  saved or refused_clearly, error)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def check_untrusted_https(checks, programs, work):
    """A server whose certificate no Windows trusts: the download fails with curl's words."""
    key, cert = os.path.join(work, "key.pem"), os.path.join(work, "cert.pem")
    made = subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                           "-days", "2", "-subj", "/CN=127.0.0.1"], capture_output=True)
    if made.returncode != 0:
        checks.expect("a self-signed certificate for the https check", False, made.stderr.decode())
        return
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), QuietHandler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        url = f"https://127.0.0.1:{server.server_address[1]}"
        run = programs.run(True, ["stats", "--server", url, "--kind", "3D"], work, timeout=120)
        error = run.stderr.decode(errors="replace")
        lines = error.splitlines()
        name = "an untrusted https server: status 1 and curl's words in the download's failure box"
        if lines[1:2] and lines[1].startswith("HTTP "):
            # The request got through and the server answered: Wine's Schannel, unlike
            # Windows', takes any server certificate, so nothing here can show the refusal.
            checks.skip(name, "Wine's Schannel does not check server certificates (" + lines[1] + ")")
        else:
            checks.expect(name, run.returncode == 1 and lines[:1] == ["更新3D数据失败："] and len(lines) >= 2
                          and lines[1], error)
    finally:
        server.shutdown()


def wait_for_window(title, environment, app):
    """The first visible X window whose title matches `title` within a minute, or "" when
    none comes or `app` ends first."""
    for _ in range(120):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=environment,
                               capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.strip():
            return found.stdout.split()[0]
        if app.poll() is not None:
            return ""
        time.sleep(0.5)
    return ""


def check_window(checks, programs, work, server, screenshot):
    """The window under Wine on a private X display: its main window is seen."""
    display = f":{90 + os.getpid() % 100}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    environment = dict(programs.environment, DISPLAY=display, DIGIT_COMPASS_SERVER_URL=server.url)
    environment.pop("QT_QPA_PLATFORM", None)
    app = None
    try:
        time.sleep(1)
        # A copy of its own, so its "data" folder is made beside it, not in the build.
        folder = os.path.join(work, "窗口 副本")
        os.makedirs(folder)
        shutil.copy(programs.windows_app, folder)
        app = subprocess.Popen([programs.wine, os.path.join(folder, "digit_compass.exe")], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        seen = wait_for_window("数位罗盘", environment, app)
        checks.expect("the window starts under Wine and shows its main window", bool(seen),
                      app.stderr.read().decode(errors="replace")[-500:] if app.poll() is not None else "not seen")
        checks.expect("the portable copy made its data folder beside the program",
                      os.path.isdir(os.path.join(folder, "data")))
        if seen and screenshot:
            time.sleep(3)
            subprocess.run(["import", "-window", "root", screenshot], env=environment, check=False)
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
    try:
        check_unwritable_data_folder(checks, programs, work, environment)
    finally:
        xvfb.terminate()
        xvfb.wait()


def check_unwritable_data_folder(checks, programs, work, display_environment):
    """A portable copy whose "data" cannot be made beside it: the failure in a box, no main
    window, status 1 once the box is closed."""
    folder = os.path.join(work, "只读 副本")
    os.makedirs(folder)
    shutil.copy(programs.windows_app, folder)
    with open(os.path.join(folder, "data"), "w") as blocker:
        blocker.write("a file where the data folder would go\n")
    app = subprocess.Popen([programs.wine, os.path.join(folder, "digit_compass.exe")], env=display_environment,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    box = wait_for_window("^数位罗盘$", display_environment, app)
    checks.expect("an unwritable data folder: the start-up failure in a box", bool(box))
    if box:
        # No window manager runs here to give the box the keyboard, so it is given directly.
        subprocess.run(["xdotool", "windowfocus", "--sync", box], env=display_environment, capture_output=True)
        subprocess.run(["xdotool", "key", "Return"], env=display_environment, capture_output=True)
    try:
        status = app.wait(timeout=30)
    except subprocess.TimeoutExpired:
        app.kill()
        status = None
    error = app.stderr.read().decode(errors="replace")
    checks.expect("an unwritable data folder: status 1 and the reason on standard error",
                  status == 1 and "无法创建数据目录" in error, f"{status}: {error[-300:]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--linux-build", required=True)
    parser.add_argument("--windows-build", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    checks = Checks()
    work = tempfile.mkdtemp(prefix="digit-compass-wine-")
    programs = Programs(args, work)
    server = DemoServer(os.path.abspath(os.path.join(args.linux_build, "tools", "demo_draw_server")), work)
    try:
        check_cli_outputs(checks, programs, work, server)
        check_workbooks(checks, programs, work)
        check_unusual_paths(checks, programs, work)
        check_untrusted_https(checks, programs, work)
        check_window(checks, programs, work, server, args.screenshot)
    finally:
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{checks.passed} passed, {checks.failed} failed, {checks.skipped} skipped")
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
