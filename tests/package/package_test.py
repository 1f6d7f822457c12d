"""The Debian package made from the built tree, and the desktop files it carries.

  * the menu entry and the AppStream metadata pass their validators without a remark,
    and name each other, the icon, the executables and the project's version alike;
  * cpack, run on its own configuration into a temporary directory, makes
    digit-compass_<version>_amd64.deb holding exactly the executables and the three
    desktop files;
  * its Depends line names the declared runtime packages and the package behind every
    shared library the executables load, at start or later by name (libcurl), and no
    executable keeps a search path into the build tree;
  * its executables run from where the package puts them, and its window, seeing the
    metadata beside its bin directory, keeps its data under the home directory.

    package_test.py --packaging-dir DIR --metainfo FILE --cpack-config FILE --build-dir DIR
                    --version X.Y --executables NAME... --depends PACKAGE...
"""

import argparse
import glob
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
TOOLS = ("desktop-file-validate", "appstreamcli", "cpack", "dpkg-deb", "dpkg-shlibdeps", "dpkg", "ldd", "readelf")
ARGS = None
# Far above the second or so a start takes, for a machine busy with other tests.
WINDOW_START_SECONDS = 60


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--packaging-dir", required=True)
    # The metadata as the build made it from its template, the release filled in.
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("--cpack-config", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--executables", nargs="+", required=True)
    parser.add_argument("--depends", nargs="+", required=True)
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


def owning_package(library_path):
    # The dpkg database may know a library by its merged-/usr twin.
    candidates = [library_path, os.path.realpath(library_path)]
    for path in list(candidates):
        if path.startswith("/usr/"):
            candidates.append(path[len("/usr"):])
        else:
            candidates.append("/usr" + path)
    for path in candidates:
        result = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
        if result.returncode == 0:
            return result.stdout.split(":")[0]
    raise AssertionError(f"no installed package holds {library_path}")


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
                # A hint is advice, not a fault: two main categories, as the menu entry
                # is asked to have, always draw one.
                remarks = [line for line in output.splitlines()
                           if line.strip() and not line.startswith("✔") and ": hint: " not in line]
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
            ("menu categories", entry.get("Categories"), "Office;Utility;"),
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
        expected = sorted([f"/usr/bin/{name}" for name in ARGS.executables] + [
            f"/usr/share/applications/{APP_ID}.desktop",
            f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
            f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
        ])
        self.assertEqual(files, expected, listing)

    def test_control_fields(self):
        cases = [("Package", PACKAGE_NAME), ("Version", ARGS.version), ("Architecture", "amd64")]
        for name, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.field(name), expected)

    def test_depends_on_the_declared_runtime_packages(self):
        depends = depends_names(self.field("Depends"))
        for package in ARGS.depends:
            with self.subTest(package):
                self.assertIn(package, depends)

    def test_depends_on_every_loaded_library(self):
        depends = depends_names(self.field("Depends"))
        for name in ARGS.executables:
            executable = os.path.join(self.root, "usr/bin", name)
            for library, path in needed_libraries(executable).items():
                with self.subTest(executable=name, library=library):
                    self.assertIn(owning_package(path), depends)

    def test_depends_on_every_library_opened_later(self):
        # dpkg-shlibdeps sees only what the loader maps at start: a library opened on
        # first use must be named in the declared runtime packages.
        depends = depends_names(self.field("Depends"))
        for name in ARGS.executables:
            executable = os.path.join(self.root, "usr/bin", name)
            started = started_libraries(executable)
            for library, path in opened_libraries(executable).items():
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
        self.assertEqual((result.returncode, result.stdout), (0, f"digit_compass_cli {ARGS.version}\n"),
                         result.stderr)

    def test_packaged_window_keeps_its_data_in_the_home_directory(self):
        home, environment = self.private_home_environment("window_home")
        # Nothing listens on the discard port: the start-up downloads fail at once.
        environment.update(QT_QPA_PLATFORM="offscreen", DIGIT_COMPASS_SERVER_URL="http://127.0.0.1:9")
        data_dir = os.path.join(home, ".local/share/digit-compass")
        window = subprocess.Popen([os.path.join(self.root, "usr/bin/digit_compass")], env=environment,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            deadline = time.monotonic() + WINDOW_START_SECONDS
            while not os.path.isdir(data_dir) and window.poll() is None and time.monotonic() < deadline:
                time.sleep(0.1)
            still_running = window.poll() is None
        finally:
            window.kill()
            _, errors = window.communicate()
        self.assertTrue(still_running, f"the window ended at start with status {window.returncode}:\n{errors}")
        self.assertTrue(os.path.isdir(data_dir), errors)
        self.assertFalse(os.path.exists(os.path.join(self.root, "usr/bin/data")))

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
