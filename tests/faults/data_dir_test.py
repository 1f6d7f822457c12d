"""A data directory that cannot be created stops the real program at start.

The program's data directory is "data" beside the executable, so each case copies
the executable into a directory of its own and spoils that place:
  * "data" is a regular file;
  * "data" is a symbolic link to a place below a regular file;
  * the executable's directory is read-only (skipped when running as root, which
    ignores permission bits; the other cases fail for root as well).
Expected: the system's description of the failure on standard error, a non-zero
status, and no window left open (the process ends by itself).

    data_dir_test.py --app PATH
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


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server")       # accepted for a uniform command line
    parser.add_argument("--output-dir")   # likewise
    return parser.parse_args()


def data_is_a_file(directory):
    with open(os.path.join(directory, "data"), "w") as f:
        f.write("not a directory\n")
    return errno.ENOTDIR


def data_links_below_a_file(directory):
    blocker = os.path.join(directory, "blocker")
    with open(blocker, "w") as f:
        f.write("x")
    os.symlink(os.path.join(blocker, "data"), os.path.join(directory, "data"))
    return errno.EEXIST, errno.ENOTDIR


def directory_is_read_only(directory):
    os.chmod(directory, stat.S_IRUSR | stat.S_IXUSR)
    probe = os.path.join(directory, "probe")
    try:
        os.mkdir(probe)
    except PermissionError:
        return errno.EACCES
    os.rmdir(probe)
    os.chmod(directory, stat.S_IRWXU)
    return None  # permission bits do not bind this user (root)


CASES = [
    ("data is a file", data_is_a_file),
    ("data links below a file", data_links_below_a_file),
    ("read-only directory", directory_is_read_only),
]


def run_case(app, name, spoil):
    with tempfile.TemporaryDirectory(prefix="compass_datadir_") as root:
        directory = os.path.join(root, "app")
        os.mkdir(directory)
        program = os.path.join(directory, os.path.basename(app))
        shutil.copy2(app, program)
        try:
            expected = spoil(directory)
            if expected is None:
                print(f"{name}: skipped, this user ignores permission bits (root)")
                return False
            expected = expected if isinstance(expected, tuple) else (expected,)
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
            # A window that stayed open would keep the process alive into the time-out.
            done = subprocess.run([program], env=env, capture_output=True, timeout=30,
                                  cwd=root)
        finally:
            os.chmod(directory, stat.S_IRWXU)
        stderr = done.stderr.decode(errors="replace")
        data_dir = os.path.join(directory, "data")
        print(f"{name}: status {done.returncode}, stderr {stderr.strip()!r}")
        assert done.returncode != 0, f"{name}: status 0"
        assert data_dir in stderr, f"{name}: the message does not name {data_dir}"
        assert any(os.strerror(e) in stderr for e in expected), \
            f"{name}: no system description among {[os.strerror(e) for e in expected]}"
        return True


def main():
    args = parse_args()
    ran = [run_case(args.app, name, spoil) for name, spoil in CASES]
    if not any(ran):
        sys.exit(SKIP)
    print("PASS")


if __name__ == "__main__":
    main()
