"""The Debian package made from the built tree, and the desktop files it carries.

  * the menu entry and the AppStream metadata pass their validators without a remark,
    and name each other, the icon, the executables and the project's version alike;
  * cpack, run on its own configuration into a temporary directory, makes
    digit-compass_<version>_amd64.deb holding exactly the executables and the three
    desktop files;
  * the executables load the libraries they are built on (Qt, libxlsxwriter) and open
    libcurl by name; its Depends line names the package behind every library they
    load, at start or later, and brings in, directly or through the packages it
    names, every package whose files the running window maps: Qt's platform plugin,
    Qt's Chinese texts, the CJK and emoji fonts. Both are found on the built files
    and the running window, not taken from the list that builds the field. No
    executable keeps a search path into the build tree;
  * its executables run from where the package puts them, and its window, seeing the
    metadata beside its bin directory, keeps its data under the home directory;
  * it carries the copyright file (machine-readable, the metadata's licence under
    Debian's name for it, with the paragraph pointing to Debian's full text), the
    changelog naming this version and a manual page for each program, the command
    line's made from its --help, and lintian finds no error and no warning in it.

    package_test.py --packaging-dir DIR --metainfo FILE --cpack-config FILE --build-dir DIR
                    --version X.Y --executables NAME...
"""

import argparse
import glob
import gzip
import itertools
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

APP_ID = "io.github.digit_compass"
PACKAGE_NAME = "digit-compass"
TOOLS = ("desktop-file-validate", "appstreamcli", "cpack", "dpkg-deb", "dpkg-shlibdeps", "dpkg", "dpkg-query", "ldd",
         "readelf", "lintian")
ARGS = None
# Far above the second or so a start takes, for a machine busy with other tests.
WINDOW_START_SECONDS = 60
# The libraries each executable is built on, by name without the version; a scan that
# finds none of them has read the file wrong, not found it free of them.
LINKED_LIBRARIES = {
    "digit_compass": {"libQt6Core", "libQt6Gui", "libQt6Widgets", "libQCustomPlotQt6", "libxlsxwriter"},
    "digit_compass_cli": {"libQt6Core", "libxlsxwriter"},
}
# The metadata's SPDX licence, as Debian's copyright format names it and where Debian
# keeps its full text.
DEBIAN_LICENSE_NAMES = {
    "GPL-3.0-or-later": ("GPL-3+", "/usr/share/common-licenses/GPL-3"),
}
# What --version prints after its first line, the name and the version.
CLI_LICENSE_LINES = ("许可证：GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
                     "本程序是自由软件：你可以在 GNU 通用公共许可证第 3 版或（你选择的）任何更新版本的条款下"
                     "重新发布和修改它。本程序不提供任何担保。\n")
# Opened by name when the first download starts (src/draws/curl_library.h).
OPENED_LIBRARIES = {"libcurl"}
# What the window maps once it shows its texts and that no scan of the executable sees.
WINDOW_FILES = {
    "platform plugin": r"/qt6/plugins/platforms/lib\w+\.so$",
    "Qt's Chinese texts": r"/qtbase_zh_CN\.qm$",
    "CJK font": r"/NotoSansCJK[\w-]*\.tt[cf]$",
    "emoji font": r"/NotoColorEmoji\.ttf$",
}


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--packaging-dir", required=True)
    # The metadata as the build made it from its template, the release filled in.
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("--cpack-config", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--executables", nargs="+", required=True)
    return parser.parse_known_args()


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(command)} failed with status {result.returncode}:\n"
                             f"{result.stdout}{result.stderr}")
    return result.stdout


def source_file(suffix):
    return os.path.join(ARGS.packaging_dir, APP_ID + suffix)


def read_desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep and not line.startswith("#"):
                entry[key] = value
    return entry


def depends_names(depends_line):
    """Package names of a Depends field, alternatives included, versions dropped."""
    names = set()
    for clause in depends_line.split(","):
        for alternative in clause.split("|"):
            names.add(re.sub(r"\s*\(.*\)", "", alternative).strip())
    return names


def owning_packages(paths):
    """The installed package holding each of the files, by path; a file that no package
    holds (a cache, the test's own copy of an executable) is left out. One dpkg call
    for all: it reads its whole file list each time."""
    # The dpkg database may know a file by its merged-/usr twin.
    forms = {}
    for path in paths:
        names = [path, os.path.realpath(path)]
        names += [name[len("/usr"):] if name.startswith("/usr/") else "/usr" + name for name in names]
        forms[path] = list(dict.fromkeys(names))
    queried = sorted(set(itertools.chain.from_iterable(forms.values())))
    if not queried:
        return {}
    # The status is not 0 when some file has no package; those are simply not listed.
    listing = subprocess.run(["dpkg", "-S", *queried], capture_output=True, text=True).stdout
    holders = {}
    for line in listing.splitlines():
        packages, sep, path = line.partition(": ")
        if sep and not line.startswith("diversion "):
            holders[path] = packages.split(",")[0].split(":")[0].strip()
    return {path: holders[name] for path, names in forms.items() for name in names if name in holders}


def owning_package(path):
    package = owning_packages([path]).get(path)
    if package is None:
        raise AssertionError(f"no installed package holds {path}")
    return package


def dependency_closure(roots):
    """The installed packages that come with `roots`: the essential ones every system
    has, and the Depends and Pre-Depends of each, transitively. Of a choice between
    packages the first one installed counts, a virtual name through its provider."""
    listing = run(["dpkg-query", "-W", "-f",
                   "${db:Status-Status}\t${Package}\t${Essential}\t${Pre-Depends},${Depends}\t${Provides}\n"])
    relations, essential, providers = {}, set(), {}
    for line in listing.splitlines():
        status, name, is_essential, depends, provides = line.split("\t")
        if status != "installed":
            continue
        relations[name] = depends
        if is_essential == "yes":
            essential.add(name)
        for virtual in provides.split(","):
            providers.setdefault(re.sub(r"\s*\(.*\)", "", virtual).strip(), name)

    def installed(alternative):
        name = re.sub(r"\s*\(.*\)", "", alternative).strip().split(":")[0]
        return name if name in relations else providers.get(name)

    closure, pending = set(), list(roots) + sorted(essential)
    while pending:
        package = pending.pop()
        if package in closure or package not in relations:
            continue
        closure.add(package)
        for clause in filter(str.strip, relations[package].split(",")):
            chosen = next(filter(None, map(installed, clause.split("|"))), None)
            if chosen:
                pending.append(chosen)
    return closure


def library_stem(file_name):
    """libQt6Core.so.6 -> libQt6Core"""
    return file_name.split(".so")[0]


def mapped_files(pid):
    """The files a running process maps, by path."""
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as f:
        paths = {line.split(None, 5)[5].strip() for line in f if len(line.split(None, 5)) == 6}
    return {path for path in paths if path.startswith("/") and os.path.isfile(path)}


def needed_libraries(executable):
    """Each library the executable names itself, with the path the loader resolves."""
    dynamic = run(["readelf", "-d", executable])
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", dynamic)
    resolved = {}
    for line in run(["ldd", executable]).splitlines():
        match = re.match(r"\s*(\S+) => (/\S+)", line) or re.match(r"\s*(/\S+) \(", line)
        if match:
            name = match.group(1)
            resolved[os.path.basename(name)] = match.group(match.lastindex)
    missing = [name for name in needed if os.path.basename(name) not in resolved]
    if missing:
        raise AssertionError(f"{executable}: the loader finds no {', '.join(missing)}")
    return {name: resolved[os.path.basename(name)] for name in needed}


def started_libraries(executable):
    """The file name of each library the loader maps at start, its own and theirs."""
    return {os.path.basename(match.group(1))
            for match in re.finditer(r"^\s*(\S+)(?: => \S+)? \(", run(["ldd", executable]), re.MULTILINE)}


def loader_cache():
    """The x86-64 libraries the loader's cache knows, by file name, with their paths."""
    ldconfig = shutil.which("ldconfig") or shutil.which("ldconfig", path="/usr/sbin:/sbin")
    if ldconfig is None:
        raise AssertionError("no ldconfig to resolve the libraries opened by name")
    cache = {}
    for line in run([ldconfig, "-p"]).splitlines():
        match = re.match(r"\s*(\S+) \(([^)]*)\) => (\S+)", line)
        if match and "x86-64" in match.group(2):
            cache.setdefault(match.group(1), match.group(3))
    return cache


def opened_libraries(executable):
    """Each library the executable opens by name when it needs it (dlopen): the file
    names its read-only data holds, with the path the loader's cache resolves."""
    sections = run(["readelf", "-S", "--wide", executable])
    match = re.search(r"\s\.rodata\s+PROGBITS\s+[0-9a-f]+\s+([0-9a-f]+)\s+([0-9a-f]+)\s", sections)
    if not match:
        raise AssertionError(f"{executable} has no read-only data section:\n{sections}")
    with open(executable, "rb") as f:
        f.seek(int(match.group(1), 16))
        data = f.read(int(match.group(2), 16))
    names = {name.decode() for name in re.findall(rb"(?<![\w+.-])(lib[\w+-]+\.so\.\d+)\0", data)}
    cache = loader_cache()
    missing = sorted(name for name in names if name not in cache)
    if missing:
        raise AssertionError(f"{executable}: the loader finds no {', '.join(missing)}")
    return {name: cache[name] for name in names}


class DesktopFiles(unittest.TestCase):
    """The files a desktop and a software centre read, as the package takes them."""

    def test_validators_find_no_fault(self):
        cases = [
            ("desktop entry", ["desktop-file-validate", source_file(".desktop")]),
            ("metadata", ["appstreamcli", "validate", "--no-net", ARGS.metainfo]),
        ]
        for name, command in cases:
            with self.subTest(name):
                output = run(command)
                # Hints count too: one of them is a menu entry listed twice, under two
                # main categories.
                remarks = [line for line in output.splitlines() if line.strip() and not line.startswith("✔")]
                self.assertEqual(remarks, [], output)

    def test_files_name_each_other(self):
        entry = read_desktop_entry(source_file(".desktop"))
        metadata = ElementTree.parse(ARGS.metainfo).getroot()
        releases = [release.get("version") for release in metadata.iter("release")]
        provided = {binary.text for binary in metadata.iter("binary")}
        cases = [
            ("metadata id", metadata.findtext("id"), APP_ID),
            ("launchable", metadata.findtext("launchable"), APP_ID + ".desktop"),
            ("newest release", releases[0] if releases else None, ARGS.version),
            ("menu icon", entry.get("Icon"), APP_ID),
            ("menu categories", entry.get("Categories"), "Utility;"),
            ("menu command is packaged", entry.get("Exec", "").split(" ")[0] in ARGS.executables, True),
            ("packaged executables are provided", set(ARGS.executables) <= provided, True),
        ]
        for name, actual, expected in cases:
            with self.subTest(name):
                self.assertEqual(actual, expected)


class Package(unittest.TestCase):
    """The .deb that cpack makes from the built executables."""

    @classmethod
    def setUpClass(cls):
        cls.work_dir = tempfile.mkdtemp(prefix="package_test_")
        run(["cpack", "-G", "DEB", "--config", ARGS.cpack_config, "-B", cls.work_dir])
        debs = glob.glob(os.path.join(cls.work_dir, "*.deb"))
        if len(debs) != 1:
            shutil.rmtree(cls.work_dir, ignore_errors=True)
            raise AssertionError(f"cpack made {len(debs)} packages instead of one: {debs}")
        cls.deb = debs[0]
        cls.root = os.path.join(cls.work_dir, "root")
        run(["dpkg-deb", "-x", cls.deb, cls.root])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work_dir, ignore_errors=True)

    def field(self, name):
        return run(["dpkg-deb", "-f", self.deb, name]).strip()

    def test_file_name(self):
        self.assertEqual(os.path.basename(self.deb), f"{PACKAGE_NAME}_{ARGS.version}_amd64.deb")

    def test_holds_exactly_the_installed_files(self):
        listing = run(["dpkg-deb", "-c", self.deb])
        files = sorted(line.split()[-1].removeprefix(".") for line in listing.splitlines()
                       if not line.startswith("d"))
        expected = sorted([f"/usr/bin/{name}" for name in ARGS.executables] +
                          [f"/usr/share/man/man1/{name}.1.gz" for name in ARGS.executables] + [
            f"/usr/share/applications/{APP_ID}.desktop",
            f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
            f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
            f"/usr/share/doc/{PACKAGE_NAME}/copyright",
            f"/usr/share/doc/{PACKAGE_NAME}/changelog.gz",
        ])
        self.assertEqual(files, expected, listing)

    def packaged_text(self, path):
        with open(os.path.join(self.root, path.lstrip("/")), "rb") as f:
            data = f.read()
        if path.endswith(".gz"):
            # As gzip -9n writes it: no file name, no time, so the bytes depend on the text alone.
            self.assertEqual(data[3], 0, f"{path} stores a file name")
            self.assertEqual(data[4:8], b"\0\0\0\0", f"{path} stores a time")
            data = gzip.decompress(data)
        return data.decode("utf-8")

    def test_copyright_is_machine_readable(self):
        copyright_text = self.packaged_text(f"/usr/share/doc/{PACKAGE_NAME}/copyright")
        paragraphs = [dict(re.findall(r"^([\w-]+): ?(.*)$", paragraph, re.MULTILINE))
                      for paragraph in copyright_text.strip().split("\n\n")]
        self.assertEqual(paragraphs[0].get("Format"),
                         "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        self.assertEqual(paragraphs[0].get("Upstream-Contact"), self.field("Maintainer"))
        files = [paragraph for paragraph in paragraphs if paragraph.get("Files") == "*"]
        self.assertEqual(len(files), 1, copyright_text)
        # The licence of the files is the metadata's, by Debian's short name, written out in
        # a paragraph of its own that points to the full text Debian keeps.
        project_license = ElementTree.parse(ARGS.metainfo).getroot().findtext("project_license")
        self.assertIn(project_license, DEBIAN_LICENSE_NAMES)
        debian_name, full_text = DEBIAN_LICENSE_NAMES[project_license]
        self.assertEqual(files[0].get("License"), debian_name)
        stand_alone = [paragraph for paragraph in copyright_text.strip().split("\n\n")
                       if paragraph.startswith(f"License: {debian_name}\n")]
        self.assertEqual(len(stand_alone), 1, copyright_text)
        self.assertIn(f'"{full_text}"', stand_alone[0])
        self.assertTrue(os.path.getsize(full_text) > 0, full_text)

    def test_changelog_names_this_version_first(self):
        changelog = self.packaged_text(f"/usr/share/doc/{PACKAGE_NAME}/changelog.gz")
        self.assertRegex(changelog.splitlines()[0],
                         rf"^{re.escape(PACKAGE_NAME)} \({re.escape(ARGS.version)}\) \w+; urgency=\w+$")
        self.assertRegex(changelog, r"\n -- .+ <.+>  \w{3}, \d{2} \w{3} \d{4} \d{2}:\d{2}:\d{2} [+-]\d{4}\n")

    def test_each_program_has_a_manual_page(self):
        for name in ARGS.executables:
            with self.subTest(name):
                page = self.packaged_text(f"/usr/share/man/man1/{name}.1.gz")
                # man-db reads a page as the locale's encoding unless its first line says otherwise.
                self.assertEqual(page.splitlines()[0], "'\\\" -*- coding: UTF-8 -*-")
                self.assertRegex(page.splitlines()[1], rf'^\.TH {name.upper()} 1 ')
                self.assertIn(f"\n.SH NAME\n{name} \\- ", page)

    def test_each_manual_page_shows_its_chinese_words(self):
        if shutil.which("man") is None:
            self.skipTest("man is not installed")
        environment = {key: value for key, value in os.environ.items() if not key.startswith("LC_")}
        environment.update(LANG="C.UTF-8", MANPAGER="cat", PAGER="cat")
        for name in ARGS.executables:
            with self.subTest(name):
                page = os.path.join(self.root, f"usr/share/man/man1/{name}.1.gz")
                shown = subprocess.run(["man", "-l", page], capture_output=True, env=environment)
                self.assertEqual(shown.returncode, 0, shown.stderr.decode(errors="replace"))
                self.assertIn("数位罗盘", shown.stdout.decode("utf-8", errors="replace"))

    def test_command_line_page_shows_its_usage(self):
        if "digit_compass_cli" not in ARGS.executables:
            self.skipTest("no command-line tool in this build")
        page = self.packaged_text("/usr/share/man/man1/digit_compass_cli.1.gz")
        usage = run([os.path.join(self.root, "usr/bin/digit_compass_cli"), "--help"])
        # Every option and subcommand line of --help is on the page, in roff's spelling.
        for line in usage.splitlines():
            if line.strip() and line != "usage:":
                with self.subTest(line=line):
                    self.assertIn(line.replace("\\", "\\e").replace("-", "\\-"), page)

    def test_lintian_finds_no_error_or_warning(self):
        # Informational remarks stay; what Debian counts as a fault does not.
        result = subprocess.run(["lintian", "--fail-on", "error,warning", self.deb], capture_output=True, text=True)
        faults = [line for line in result.stdout.splitlines() if re.match(r"^[EW]: ", line)]
        self.assertEqual((result.returncode, faults), (0, []), result.stdout + result.stderr)

    def test_control_fields(self):
        cases = [("Package", PACKAGE_NAME), ("Version", ARGS.version), ("Architecture", "amd64")]
        for name, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.field(name), expected)

    def test_depends_on_every_loaded_library(self):
        depends = depends_names(self.field("Depends"))
        for name in ARGS.executables:
            executable = os.path.join(self.root, "usr/bin", name)
            libraries = needed_libraries(executable)
            with self.subTest(executable=name, found="the libraries it is built on"):
                self.assertLessEqual(LINKED_LIBRARIES.get(name, set()), set(map(library_stem, libraries)))
                self.assertTrue(libraries)
            holders = owning_packages(libraries.values())
            for library, path in libraries.items():
                with self.subTest(executable=name, library=library):
                    self.assertIn(holders.get(path), depends, path)

    def test_depends_on_every_library_opened_later(self):
        # dpkg-shlibdeps sees only what the loader maps at start: a library opened on
        # first use must be named in the declared runtime packages.
        depends = depends_names(self.field("Depends"))
        for name in ARGS.executables:
            executable = os.path.join(self.root, "usr/bin", name)
            started = started_libraries(executable)
            opened = opened_libraries(executable)
            with self.subTest(executable=name, found="the libraries it opens by name"):
                self.assertLessEqual(OPENED_LIBRARIES, set(map(library_stem, opened)))
            for library, path in opened.items():
                with self.subTest(executable=name, library=library):
                    self.assertIn(owning_package(path), depends)
                    # Else the later opening saves nothing at start.
                    self.assertNotIn(library, started)

    def private_home_environment(self, name):
        # A home of its own: an installed copy keeps its settings and data there.
        home = os.path.join(self.work_dir, name)
        os.makedirs(home)
        environment = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        return home, dict(environment, HOME=home)

    def test_packaged_command_line_tool_runs(self):
        if "digit_compass_cli" not in ARGS.executables:
            self.skipTest("no command-line tool in this build")
        _, environment = self.private_home_environment("cli_home")
        result = subprocess.run([os.path.join(self.root, "usr/bin/digit_compass_cli"), "--version"],
                                capture_output=True, text=True, env=environment)
        expected = f"digit_compass_cli {ARGS.version}\n" + CLI_LICENSE_LINES
        self.assertEqual((result.returncode, result.stdout), (0, expected), result.stderr)

    def watch_packaged_window(self, name, done):
        """Starts the packaged window with a home of its own and asks done(home, pid)
        until it answers yes, the window ends or the time is up; then ends the window.
        Returns the home, whether the window was still running, and what it wrote to
        standard error."""
        home, environment = self.private_home_environment(name)
        # Nothing listens on the discard port: the start-up downloads fail at once.
        environment.update(QT_QPA_PLATFORM="offscreen", DIGIT_COMPASS_SERVER_URL="http://127.0.0.1:9")
        window = subprocess.Popen([os.path.join(self.root, "usr/bin/digit_compass")], env=environment,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            deadline = time.monotonic() + WINDOW_START_SECONDS
            while window.poll() is None and not done(home, window.pid) and time.monotonic() < deadline:
                time.sleep(0.1)
            still_running = window.poll() is None
        finally:
            window.kill()
            _, errors = window.communicate()
        if not still_running:
            errors = f"the window ended at start with status {window.returncode}:\n{errors}"
        return home, still_running, errors

    def test_packaged_window_keeps_its_data_in_the_home_directory(self):
        def data_dir(home):
            return os.path.join(home, ".local/share/digit-compass")

        home, still_running, errors = self.watch_packaged_window(
            "window_home", lambda home, _: os.path.isdir(data_dir(home)))
        self.assertTrue(still_running, errors)
        self.assertTrue(os.path.isdir(data_dir(home)), errors)
        self.assertFalse(os.path.exists(os.path.join(self.root, "usr/bin/data")))

    def test_depends_brings_every_package_the_window_maps(self):
        # dpkg-shlibdeps sees neither the plugins and texts Qt loads nor the fonts the
        # texts are drawn in: watch what the window maps until each of them shows.
        mapped = set()

        def mapped_all(_, pid):
            try:
                mapped.update(mapped_files(pid))
            except OSError:  # ended meanwhile
                return False
            return all(any(re.search(pattern, path) for path in mapped) for pattern in WINDOW_FILES.values())

        _, still_running, errors = self.watch_packaged_window("maps_home", mapped_all)
        self.assertTrue(still_running, errors)
        holders = owning_packages(mapped)
        for name, pattern in WINDOW_FILES.items():
            with self.subTest(found=name):
                self.assertTrue([path for path in holders if re.search(pattern, path)],
                                "mapped from packages:\n" + "\n".join(sorted(holders)))
        depends_line = self.field("Depends")
        closure = dependency_closure(depends_names(depends_line))
        for path, package in sorted(holders.items()):
            with self.subTest(path=path, package=package):
                self.assertTrue(package in closure, f"{package} comes with nothing in Depends: {depends_line}")

    def test_executables_keep_no_build_tree_search_path(self):
        build_dir = os.path.realpath(ARGS.build_dir)
        for name in ARGS.executables:
            with self.subTest(name):
                dynamic = run(["readelf", "-d", os.path.join(self.root, "usr/bin", name)])
                paths = re.findall(r"\((?:RPATH|RUNPATH)\)\s+Library (?:rpath|runpath): \[(.*)\]", dynamic)
                self.assertFalse([p for p in paths if build_dir in p], dynamic)


def main():
    global ARGS
    ARGS, rest = parse_args()
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"missing {', '.join(missing)}: run scripts/install_deps.sh", file=sys.stderr)
        return 1
    program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
