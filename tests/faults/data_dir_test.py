"""Where the real program keeps its data, and when it cannot start at all.

The data directory is "data" beside the executable when that place can be written,
else the per-user directory XDG_DATA_HOME/digit-compass; an installed copy (in
"<prefix>/bin" with the program's metadata file in "<prefix>/share/metainfo") always
uses the per-user directory. Each case copies the executable into a directory of its
own, points XDG_DATA_HOME and XDG_CONFIG_HOME into the case's directory, and spoils
places:
  * nothing spoiled: "data" is made beside the executable;
  * "data" is a regular file;
  * "data" is a symbolic link to a place below a regular file;
  * the executable's directory is read-only (skipped when running as root, which
    ignores permission bits);
  * an installed copy, whose own directory root could write;
  * "data" is a regular file and XDG_DATA_HOME lies below a regular file.
Expected: in the first case "data" beside and no per-user directory; in the next four
the per-user directory and nothing written beside the executable; a start that works
shows its window (the start-up probe, loaded with LD_PRELOAD, then ends it with status
0). In the last case the per-user path and the system's description of the failure on
standard error, a non-zero status, and no window left open (the process ends by itself).

    data_dir_test.py --app PATH --probe PATH_TO_THE_PROBE_LIBRARY
"""

import argparse
import errno
import os
import shutil
import stat
import subprocess
import sys
import tempfile

SKIP = 77
METADATA = "io.github.digit_compass.metainfo.xml"
BESIDE, PER_USER = "beside", "per-user"


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--probe", required=True)  # bench/startup_probe, built as a library
    parser.add_argument("--server")       # accepted for a uniform command line
    parser.add_argument("--output-dir")   # likewise
    return parser.parse_args()


def write_file(path, text):
    with open(path, "w") as f:
        f.write(text)


# Each spoiler gets the case's root and the executable's directory and returns False
# when it cannot spoil for this user.

def nothing(root, directory):
    return True


def data_is_a_file(root, directory):
    write_file(os.path.join(directory, "data"), "not a directory\n")
    return True


def data_links_below_a_file(root, directory):
    blocker = os.path.join(directory, "blocker")
    write_file(blocker, "x")
    os.symlink(os.path.join(blocker, "data"), os.path.join(directory, "data"))
    return True


def directory_is_read_only(root, directory):
    os.chmod(directory, stat.S_IRUSR | stat.S_IXUSR)
    probe = os.path.join(directory, "probe")
    try:
        os.mkdir(probe)
    except PermissionError:
        return True
    os.rmdir(probe)
    return False  # permission bits do not bind this user (root)


def installed(root, directory):
    metainfo = os.path.join(os.path.dirname(directory), "share", "metainfo")
    os.makedirs(metainfo)
    write_file(os.path.join(metainfo, METADATA), "<component/>\n")
    return True


def neither_place(root, directory):
    data_is_a_file(root, directory)
    write_file(os.path.join(root, "home"), "not a directory\n")  # XDG_DATA_HOME's parent
    return True


# (name, the executable's directory below the root, spoiler, expected place or the
# errno values of which one must describe the start-up failure)
CASES = [
    ("portable copy", "app", nothing, BESIDE),
    ("data is a file", "app", data_is_a_file, PER_USER),
    ("data links below a file", "app", data_links_below_a_file, PER_USER),
    ("read-only directory", "app", directory_is_read_only, PER_USER),
    ("installed copy", "usr/bin", installed, PER_USER),
    ("neither place", "app", neither_place, (errno.ENOTDIR,)),
]


def place_state(path):
    """What stands at `path`, to tell whether the program touched it."""
    if os.path.islink(path):
        return ("link", os.readlink(path))
    if os.path.isdir(path):
        return ("directory", sorted(os.listdir(path)))
    if os.path.exists(path):
        with open(path, "rb") as f:
            return ("file", f.read())
    return None


def check_started(name, done, expected, beside, per_user, beside_before):
    stdout = done.stdout.decode(errors="replace")
    stderr = done.stderr.decode(errors="replace")
    assert done.returncode == 0, f"{name}: status {done.returncode}\n{stderr}"
    assert "window shown at" in stdout, f"{name}: no window was shown"
    if expected == BESIDE:
        assert os.path.isdir(beside), f"{name}: {beside} was not made"
        assert not os.path.exists(per_user), f"{name}: {per_user} was made as well"
    else:
        assert os.path.isdir(per_user), f"{name}: {per_user} was not made"
        assert place_state(beside) == beside_before, \
            f"{name}: {beside} was changed: {place_state(beside)!r}"


def check_failed(name, done, expected, per_user):
    stderr = done.stderr.decode(errors="replace")
    assert done.returncode != 0, f"{name}: status 0"
    assert per_user in stderr, f"{name}: the message does not name {per_user}"
    assert any(os.strerror(e) in stderr for e in expected), \
        f"{name}: no system description among {[os.strerror(e) for e in expected]}"


def run_case(app, probe, name, where, spoil, expected):
    with tempfile.TemporaryDirectory(prefix="compass_datadir_") as root:
        directory = os.path.join(root, where)
        os.makedirs(directory)
        program = os.path.join(directory, os.path.basename(app))
        shutil.copy2(app, program)
        beside = os.path.join(directory, "data")
        data_home = os.path.join(root, "home", "share")
        per_user = os.path.join(data_home, "digit-compass")
        try:
            if not spoil(root, directory):
                print(f"{name}: skipped, this user ignores permission bits (root)")
                return False
            beside_before = place_state(beside)
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8",
                       XDG_DATA_HOME=data_home,
                       XDG_CONFIG_HOME=os.path.join(root, "config"),
                       LD_PRELOAD=probe)
            # A window that stayed open would keep the process alive into the time-out.
            done = subprocess.run([program], env=env, capture_output=True, timeout=60,
                                  cwd=root)
        finally:
            os.chmod(directory, stat.S_IRWXU)
        stderr = done.stderr.decode(errors="replace")
        print(f"{name}: status {done.returncode}, stderr {stderr.strip()!r}")
        if isinstance(expected, tuple):
            check_failed(name, done, expected, per_user)
        else:
            check_started(name, done, expected, beside, per_user, beside_before)
        return True


def main():
    args = parse_args()
    probe = os.path.abspath(args.probe)
    ran = [run_case(args.app, probe, *case) for case in CASES]
    if not any(ran):
        sys.exit(SKIP)
    print("PASS")


if __name__ == "__main__":
    main()
