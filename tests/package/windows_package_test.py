"""The 64-bit Windows copy that scripts/windows_package.sh makes from the Windows build.

  * the zip holds one folder digit-compass-<version>-win64/ with both programs at its
    top, qt.conf pointing Qt into the folder, the platform plugin, Qt's Chinese texts
    (every catalogue they name along), the README and a non-empty text of each
    licence, the right one under each name; no "data" folder and no uninstall.exe,
    which would make a portable copy behave as an installed one;
  * every DLL that a shipped executable or DLL imports is shipped beside the programs
    or is one of Windows' own (objdump reads the import tables again here), and the
    command line, run under Wine with nothing but the folder to load from, prints its
    version (Wine has builtin stand-ins of a few DLLs such as zlib1.dll, so only the
    import tables vouch for those);
  * the setup program is a 64-bit PE file carrying the version; run silently under Wine
    in a copy of the Wine prefix it installs exactly the zip's files, uninstall.exe,
    both shortcuts and the entry in the list of installed programs, and its uninstaller
    takes all of them away again but leaves the user's data in
    %LOCALAPPDATA%\\digit-compass and a file it did not install.

    windows_package_test.py --build-dir DIR [--output-dir DIR] [--source-dir DIR]

Wine is /usr/lib/wine/wine64 (COMPASS_WINE64 names another); without it the checks that
run Windows programs are skipped. Prints "N passed, M failed" last; exits 1 on a failure.
"""

import argparse
import configparser
import getpass
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

ARGS = None
OBJDUMP = "x86_64-w64-mingw32-objdump"
PROGRAMS = ("digit_compass.exe", "digit_compass_cli.exe")
# Windows' own DLLs that the programs, Qt and the libraries import; anything else must be
# shipped. api-ms-win-* and ext-ms-* are the names of Windows' API sets.
SYSTEM_DLLS = {
    "advapi32.dll", "authz.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "d2d1.dll",
    "d3d11.dll", "d3d9.dll", "dnsapi.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll",
    "iphlpapi.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll", "ncrypt.dll", "netapi32.dll", "normaliz.dll",
    "ole32.dll", "oleaut32.dll", "rpcrt4.dll", "secur32.dll", "setupapi.dll", "shcore.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winhttp.dll", "winmm.dll",
    "winspool.drv", "wldap32.dll", "ws2_32.dll", "wtsapi32.dll",
}
SYSTEM_DLL_PATTERN = re.compile(r"^(api|ext)-ms-win-[\w-]+\.dll$")
# What the folder must hold beyond the programs, and why.
REQUIRED_FILES = {
    "qt.conf": "Qt's paths into the folder",
    "README.txt": "what the folder is",
    "plugins/platforms/qwindows.dll": "Qt's platform plugin, without which no window opens",
    "plugins/styles/qwindowsvistastyle.dll": "the native look",
    "translations/qtbase_zh_CN.qm": "the Chinese texts the window loads",
    "libcurl.dll": "opened by name for downloads, so in no import table",
}
# Each licence text by its name in licenses/, with words only the right text has.
LICENSES = {
    "digit-compass-GPL-3.0-or-later.txt": "GNU GENERAL PUBLIC LICENSE\n                       Version 3",
    "Qt-LGPL-3.0-only.txt": "GNU LESSER GENERAL PUBLIC LICENSE",
    "Qt-GPL-3.0-only.txt": "GNU GENERAL PUBLIC LICENSE",
    "QCustomPlot-GPL-3.0.txt": "GNU GENERAL PUBLIC LICENSE",
    "curl.txt": "Daniel Stenberg",
    "libxlsxwriter.txt": "libxlsxwriter",
    "libzip.txt": "Dieter Baron and Thomas Klausner",
    "zlib.txt": "Jean-loup Gailly and Mark Adler",
    "GCC-runtime-GPL-3.0-with-exception.txt": "GCC RUNTIME LIBRARY EXCEPTION",
    "mingw-w64-winpthreads.txt": "winpthreads",
}
QT_CONF_PATHS = {"prefix": ".", "plugins": "plugins", "translations": "translations"}
UNINSTALL_KEY = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\digit-compass"
# Where the silent installation goes inside the Wine prefix's C: drive. NSIS reads /D= to
# the end of the command line unquoted, and Wine quotes an argument with a space, so the
# path has none; the Chinese name checks the installer's Unicode paths.
INSTALL_DIR_PARTS = ("dc-package-test", "数位罗盘")
WINE_SECONDS = 60


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--output-dir", help="where windows_package.sh put the zip and the setup program "
                                             "(default: the build folder)")
    parser.add_argument("--source-dir", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    return parser.parse_known_args()


def project_version(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as f:
        match = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.+)$", f.read(), re.MULTILINE)
    if not match:
        raise AssertionError(f"no project version in {build_dir}/CMakeCache.txt")
    return match.group(1)


def artefact(suffix):
    output_dir = ARGS.output_dir or ARGS.build_dir
    return os.path.join(output_dir, f"digit-compass-{project_version(ARGS.build_dir)}-win64{suffix}")


def imported_dlls(path):
    listing = subprocess.run([OBJDUMP, "-p", path], capture_output=True, text=True, check=True).stdout
    return [line.split(":", 1)[1].strip() for line in listing.splitlines() if line.strip().startswith("DLL Name:")]


def qm_dependencies(path):
    """The catalogues a .qm file names as its dependencies (its section 0x96)."""
    with open(path, "rb") as f:
        data = f.read()
    position, names = 16, []
    while position + 5 <= len(data):
        tag, length = data[position], struct.unpack(">I", data[position + 1:position + 5])[0]
        body = data[position + 5:position + 5 + length]
        if tag == 0x96:
            while body:
                size = struct.unpack(">I", body[:4])[0]
                names.append(body[4:4 + size].decode("utf-16-be"))
                body = body[4 + size:]
        position += 5 + length
    return names


def wine64():
    path = os.environ.get("COMPASS_WINE64", "/usr/lib/wine/wine64")
    return path if os.access(path, os.X_OK) else None


def wine_environment(prefix):
    environment = dict(os.environ, WINEPREFIX=prefix, WINEARCH="win64", WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
    # Nothing but the folder itself to find the DLLs in.
    environment.pop("WINEPATH", None)
    return environment


def wineserver_wait(prefix):
    """Waits until the prefix's programs have ended and Wine has written its registry."""
    wineserver = os.path.join(os.path.dirname(wine64()), "wineserver")
    subprocess.run([wineserver, "-w"], env=wine_environment(prefix), timeout=WINE_SECONDS, check=False)


class PortableZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.version = project_version(ARGS.build_dir)
        cls.zip_path = artefact(".zip")
        cls.work_dir = tempfile.mkdtemp(prefix="windows_package_test.")
        cls.top = f"digit-compass-{cls.version}-win64"
        with zipfile.ZipFile(cls.zip_path) as archive:
            cls.names = archive.namelist()
            archive.extractall(cls.work_dir)
        cls.folder = os.path.join(cls.work_dir, cls.top)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work_dir, ignore_errors=True)

    def shipped(self, *suffixes):
        found = []
        for directory, _, files in os.walk(self.folder):
            found += [os.path.join(directory, name) for name in files if name.lower().endswith(suffixes)]
        return sorted(found)

    def test_everything_is_inside_one_folder_named_by_the_version(self):
        outside = [name for name in self.names if not name.startswith(self.top + "/")]
        self.assertEqual(outside, [])

    def test_holds_the_programs_and_what_they_need_at_start(self):
        for name, why in {**{program: "a program" for program in PROGRAMS}, **REQUIRED_FILES}.items():
            with self.subTest(name, why=why):
                self.assertTrue(os.path.isfile(os.path.join(self.folder, name)), name)
                self.assertGreater(os.path.getsize(os.path.join(self.folder, name)), 0, name)

    def test_leaves_out_what_an_installation_or_a_first_start_makes(self):
        # A "data" folder is made at first start, and uninstall.exe would send the data to
        # %LOCALAPPDATA%; Windows compares names regardless of case.
        for name in self.names:
            with self.subTest(name):
                parts = [part.lower() for part in name.rstrip("/").split("/")]
                self.assertNotIn("data", parts[1:])
                self.assertNotEqual(parts[-1], "uninstall.exe")
        programs = sorted(os.path.relpath(path, self.folder) for path in self.shipped(".exe"))
        self.assertEqual(programs, sorted(PROGRAMS))

    def test_qt_conf_points_into_the_folder(self):
        conf = configparser.ConfigParser()
        with open(os.path.join(self.folder, "qt.conf"), encoding="utf-8") as f:
            conf.read_string(f.read())
        self.assertEqual(dict(conf["Paths"]), QT_CONF_PATHS)
        for key in ("plugins", "translations"):
            self.assertTrue(os.path.isdir(os.path.join(self.folder, QT_CONF_PATHS[key])), key)

    def test_each_translation_comes_with_the_catalogues_it_names(self):
        shipped = {os.path.basename(path)[:-len(".qm")] for path in self.shipped(".qm")}
        for path in self.shipped(".qm"):
            with self.subTest(os.path.basename(path)):
                self.assertLessEqual(set(qm_dependencies(path)), shipped)

    def test_each_licence_is_the_right_text(self):
        licences = os.path.join(self.folder, "licenses")
        for name, words in LICENSES.items():
            with self.subTest(name):
                with open(os.path.join(licences, name), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                self.assertIn(words, text)
        with open(os.path.join(ARGS.source_dir, "LICENSE"), "rb") as own, \
                open(os.path.join(licences, "digit-compass-GPL-3.0-or-later.txt"), "rb") as shipped:
            self.assertEqual(shipped.read(), own.read())
        empty = [name for name in os.listdir(licences) if os.path.getsize(os.path.join(licences, name)) == 0]
        self.assertEqual(empty, [])

    def test_readme_is_chinese_text_notepad_reads(self):
        with open(os.path.join(self.folder, "README.txt"), "rb") as f:
            data = f.read()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "no byte order mark")
        text = data[3:].decode("utf-8")
        self.assertNotIn("\n", text.replace("\r\n", ""), "a line end without CR")
        for words in (f"数位罗盘 {self.version}", "data 文件夹", "digit_compass.exe", "GNU 通用公共许可证第 3 版"):
            with self.subTest(words):
                self.assertIn(words, text)

    def test_every_import_is_shipped_or_windows_own(self):
        top_level = {name.lower() for name in os.listdir(self.folder) if name.lower().endswith(".dll")}
        files = self.shipped(".exe", ".dll")
        self.assertGreater(len(files), len(PROGRAMS))
        for path in files:
            imports = imported_dlls(path)
            # Every Windows program imports KERNEL32; none found means objdump read it wrong.
            self.assertIn("kernel32.dll", [name.lower() for name in imports], path)
            missing = [name for name in imports
                       if name.lower() not in top_level and name.lower() not in SYSTEM_DLLS
                       and not SYSTEM_DLL_PATTERN.match(name.lower())]
            with self.subTest(os.path.relpath(path, self.folder)):
                self.assertEqual(missing, [])

    def test_command_line_runs_from_the_folder_alone(self):
        wine = wine64()
        prefix = os.environ.get("WINEPREFIX")
        if not wine or not prefix or not os.path.isdir(prefix):
            self.skipTest("no Wine or no Wine prefix (source scripts/windows_env.sh)")
        result = subprocess.run([wine, os.path.join(self.folder, "digit_compass_cli.exe"), "--version"],
                                capture_output=True, env=wine_environment(prefix), timeout=WINE_SECONDS,
                                cwd=self.folder)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode("utf-8").splitlines()[0], f"digit_compass_cli {self.version}")


class SetupProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.version = project_version(ARGS.build_dir)
        cls.setup_path = artefact("-setup.exe")
        with open(cls.setup_path, "rb") as f:
            cls.data = f.read()

    def test_is_a_64_bit_windows_program(self):
        self.assertEqual(self.data[:2], b"MZ")
        pe_offset = struct.unpack("<I", self.data[0x3C:0x40])[0]
        self.assertEqual(self.data[pe_offset:pe_offset + 4], b"PE\0\0")
        machine = struct.unpack("<H", self.data[pe_offset + 4:pe_offset + 6])[0]
        self.assertEqual(machine, 0x8664)

    def test_carries_the_version_details(self):
        for key, value in (("ProductName", "数位罗盘"), ("ProductVersion", self.version),
                           ("LegalCopyright", "GPL-3.0-or-later")):
            with self.subTest(key):
                self.assertIn(f"{key}\0".encode("utf-16-le"), self.data)
                self.assertIn(f"{value}\0".encode("utf-16-le"), self.data)


class SilentInstallation(unittest.TestCase):
    """One installation and its removal, in a copy of the Wine prefix so that the shared
    one keeps no trace and two runs do not meet."""

    @classmethod
    def setUpClass(cls):
        cls.wine = wine64()
        shared_prefix = os.environ.get("WINEPREFIX")
        if not cls.wine or not shared_prefix or not os.path.isdir(os.path.join(shared_prefix, "drive_c")):
            raise unittest.SkipTest("no Wine or no Wine prefix (source scripts/windows_env.sh)")
        cls.version = project_version(ARGS.build_dir)
        cls.work_dir = tempfile.mkdtemp(prefix="windows_setup_test.")
        cls.prefix = os.path.join(cls.work_dir, "prefix")
        wineserver_wait(shared_prefix)
        shutil.copytree(shared_prefix, cls.prefix, symlinks=True)
        cls.drive_c = os.path.join(cls.prefix, "drive_c")
        cls.install_dir = os.path.join(cls.drive_c, *INSTALL_DIR_PARTS)
        cls.windows_install_dir = "C:\\" + "\\".join(INSTALL_DIR_PARTS)
        cls.local_app_data = os.path.join(cls.drive_c, "users", getpass.getuser(), "AppData", "Local")
        with zipfile.ZipFile(artefact(".zip")) as archive:
            top = f"digit-compass-{cls.version}-win64/"
            cls.zip_files = {name[len(top):]: archive.read(name) for name in archive.namelist()
                             if not name.endswith("/")}
        cls.installed = cls.run_windows(artefact("-setup.exe"), "/S", "/D=" + cls.windows_install_dir)
        cls.installed_files = cls.files_under(cls.install_dir)
        cls.registry_after_install = cls.uninstall_entry()
        cls.shortcuts_after_install = cls.shortcuts()
        # What the uninstaller must not take: the user's data, and a file it did not put there.
        cls.history = os.path.join(cls.local_app_data, "digit-compass", "statistics_history.json")
        os.makedirs(os.path.dirname(cls.history), exist_ok=True)
        with open(cls.history, "w", encoding="utf-8") as f:
            f.write('{"runs": []}\n')
        cls.foreign_file = os.path.join(cls.install_dir, "notes.txt")
        if os.path.isdir(cls.install_dir):
            with open(cls.foreign_file, "w", encoding="utf-8") as f:
                f.write("mine\n")
        # _?= keeps the uninstaller in place, so it runs to its end before Wine returns.
        cls.uninstalled = cls.run_windows(os.path.join(cls.install_dir, "uninstall.exe"), "/S",
                                          "_?=" + cls.windows_install_dir)

    @classmethod
    def tearDownClass(cls):
        wineserver = os.path.join(os.path.dirname(cls.wine), "wineserver")
        subprocess.run([wineserver, "-k"], env=wine_environment(cls.prefix), check=False)
        shutil.rmtree(cls.work_dir, ignore_errors=True)

    @classmethod
    def run_windows(cls, program, *arguments):
        result = subprocess.run([cls.wine, program, *arguments], capture_output=True,
                                env=wine_environment(cls.prefix), timeout=WINE_SECONDS, cwd=cls.work_dir)
        wineserver_wait(cls.prefix)
        return result

    @classmethod
    def files_under(cls, directory):
        found = {}
        for root, _, files in os.walk(directory):
            for name in files:
                path = os.path.join(root, name)
                with open(path, "rb") as f:
                    found[os.path.relpath(path, directory).replace(os.sep, "/")] = f.read()
        return found

    @classmethod
    def shortcuts(cls):
        places = (("users", "Public", "Desktop"), ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs"))
        return {os.path.join(*place): os.path.isfile(os.path.join(cls.drive_c, *place, "数位罗盘.lnk"))
                for place in places}

    @classmethod
    def uninstall_entry(cls):
        """The values of the uninstall key in the 64-bit machine registry, as Wine saved
        them; None when there is no such key."""
        with open(os.path.join(cls.prefix, "system.reg"), encoding="utf-8", errors="replace") as f:
            text = f.read()
        match = re.search(r"^\[" + re.escape(UNINSTALL_KEY) + r"\][^\n]*\n(.*?)(?:\n\n|\Z)", text,
                          re.MULTILINE | re.DOTALL | re.IGNORECASE)
        if not match:
            return None
        values = {}
        for line in match.group(1).splitlines():
            pair = re.match(r'^"([^"]+)"=(.*)$', line)
            if pair:
                value = pair.group(2)
                if value.startswith('"'):
                    value = re.sub(r"\\x([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), value[1:-1])
                    value = value.replace('\\"', '"').replace("\\\\", "\\")
                values[pair.group(1)] = value
        return values

    def test_installer_and_uninstaller_succeed(self):
        self.assertEqual(self.installed.returncode, 0, self.installed.stderr)
        self.assertEqual(self.uninstalled.returncode, 0, self.uninstalled.stderr)

    def test_installs_the_zips_files_and_the_uninstaller(self):
        self.assertEqual(sorted(self.installed_files), sorted([*self.zip_files, "uninstall.exe"]))
        differing = [name for name, data in self.zip_files.items() if self.installed_files.get(name) != data]
        self.assertEqual(differing, [])

    def test_makes_both_shortcuts(self):
        self.assertEqual(self.shortcuts_after_install, {place: True for place in self.shortcuts_after_install})

    def test_lists_itself_among_the_installed_programs(self):
        entry = self.registry_after_install
        self.assertIsNotNone(entry, "no uninstall key")
        expected = {
            "DisplayName": "数位罗盘",
            "DisplayVersion": self.version,
            "Publisher": "Digit Compass maintainers",
            "DisplayIcon": self.windows_install_dir + "\\digit_compass.exe,0",
            "UninstallString": f'"{self.windows_install_dir}\\uninstall.exe"',
            "QuietUninstallString": f'"{self.windows_install_dir}\\uninstall.exe" /S',
            "InstallLocation": self.windows_install_dir,
            "NoModify": "dword:00000001",
            "NoRepair": "dword:00000001",
        }
        self.assertEqual({key: entry.get(key) for key in expected}, expected)
        size_kb = int(entry.get("EstimatedSize", "dword:0").split(":")[1], 16)
        zip_kb = sum(len(data) for data in self.zip_files.values()) // 1024
        self.assertTrue(zip_kb <= size_kb <= zip_kb + 1024, (size_kb, zip_kb))

    def test_uninstaller_takes_away_exactly_what_was_installed(self):
        # Running in place (_?=), the uninstaller cannot delete its own file.
        left = sorted(self.files_under(self.install_dir))
        self.assertEqual(left, ["notes.txt", "uninstall.exe"])
        self.assertEqual(self.shortcuts(), {place: False for place in self.shortcuts_after_install})
        self.assertIsNone(self.uninstall_entry())

    def test_uninstaller_leaves_the_users_data(self):
        with open(self.history, encoding="utf-8") as f:
            self.assertEqual(f.read(), '{"runs": []}\n')


def main():
    global ARGS
    ARGS, rest = parse_args()
    ARGS.build_dir = os.path.abspath(ARGS.build_dir)
    ARGS.source_dir = os.path.abspath(ARGS.source_dir)
    if not shutil.which(OBJDUMP):
        print(f"no {OBJDUMP}: run scripts/install_deps.sh", file=sys.stderr)
        return 1
    program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    result = program.result
    # By test, not by subtest: one test with three bad cases is one failed test.
    failing = {getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors}
    failed = len(failing) + len(result.unexpectedSuccesses)
    skipped = len(result.skipped)
    print(f"{result.testsRun - failed - skipped} passed, {failed} failed" + (f", {skipped} skipped" if skipped else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
