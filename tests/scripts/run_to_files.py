"""Runs a Python script (or -c CODE) with the given arguments and leaves what it printed and
its exit status in files: the Windows build's tests run under Wine, which starts a host
program without waiting for it, so they wait for the status file, written last, instead.

usage: run_to_files.py OUT ERR STATUS (SCRIPT | -c CODE) ARGUMENT...
"""
import os
import runpy
import sys
import traceback


def run(arguments):
    if arguments[0] == "-c":
        sys.argv = ["-c", *arguments[2:]]
        exec(compile(arguments[1], "<string>", "exec"), {"__name__": "__main__"})
    else:
        sys.argv = list(arguments)
        runpy.run_path(arguments[0], run_name="__main__")


def main():
    out_path, err_path, status_path = sys.argv[1:4]
    arguments = sys.argv[4:]
    status = 0
    with open(out_path, "w", encoding="utf-8") as out, open(err_path, "w", encoding="utf-8") as err:
        sys.stdout, sys.stderr = out, err
        try:
            run(arguments)
        except SystemExit as leaving:
            status = leaving.code if isinstance(leaving.code, int) else (0 if leaving.code is None else 1)
        except BaseException:  # reported like an uncaught exception, as python3 would
            traceback.print_exc()
            status = 1
        finally:
            sys.stdout, sys.stderr = sys.__stdout__, sys.__stderr__
    # Renamed into place whole, so the waiting side never reads half a number.
    with open(status_path + ".part", "w", encoding="ascii") as marker:
        marker.write(str(status))
    os.replace(status_path + ".part", status_path)


if __name__ == "__main__":
    main()
