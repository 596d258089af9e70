#!/usr/bin/env python3
"""Sorts the thread sanitizer's reports: those that are no fault of ours, by cmake/thread_races.txt, from the others.

    scripts/thread-races.py REPORT_FILE ...    prints the reports that are kept; exits 1 if there are any
    scripts/thread-races.py --run COMMAND ...  runs COMMAND, which a thread sanitizer build may be, and then sorts
                                               what it and its children reported; exits with COMMAND's status, or 1
    --rules FILE                               another list of libraries than cmake/thread_races.txt

The sanitizer's own suppressions match a frame anywhere in either access of a race (`race:`), or the top frame of
either (`race_top:`). A race between our code and a library that hid because its other side was in the library
would so be hidden too, and the top frame of an access made inside a library is the sanitizer's own copy of memcpy,
memset or free. So the file names, with `inside:`, the libraries whose own races are no fault, and a data race is
hidden here only when both of its accesses were made inside them: for each, the first frame that is neither the
sanitizer's own nor the C library's lies in such a library. When the earlier access has gone from the sanitizer's
history, the report is hidden only if the other access was inside them, on memory that they allocated or that is
mapped from a file that a `mapping:` line names. Every other report is kept: a race with a side in our code, and any other
kind of report. The count of hidden reports of each library goes to standard error.
"""
import os
import re
import subprocess
import sys
import tempfile

rules = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake", "thread_races.txt")
SEPARATOR = "=================="
ACCESS = re.compile(r"^  (Previous )?(atomic )?(read|write) of size \d+ at ", re.IGNORECASE)
FRAME = re.compile(r"^\s+#\d+ (?P<where>.*?)\s*\((?P<module>[^()]*?)\+0x[0-9a-f]+\)\s*$")
# What the sanitizer itself runs (its copies of the C library's functions and its entry points), and the C library,
# which a library calls on its way to them (strdup to malloc): an access is made where the first other frame lies.
RUNTIME_FILES = ("sanitizer_common_interceptors", "tsan_interceptors", "tsan_interface")
RUNTIME_MODULES = ("libtsan.so", "libclang_rt.tsan", "libc.so")
ALLOCATION = re.compile(r"^  Location is heap block .* allocated by ")
MAPPED = re.compile(r"^  Location is global .* \((?P<module>[^()]*?)\+0x[0-9a-f]+\)\s*$")
# What the sanitizer writes for an earlier access that has gone from its history.
LOST = "[failed to restore the stack]"


def libraries():
    """The libraries of `inside:` lines, and the files of `mapping:` lines."""
    with open(rules) as file:
        lines = [line.split("#", 1)[0].strip() for line in file]
    names, mappings = [], []
    for line in lines:
        if not line:
            continue
        kind, _, name = line.partition(":")
        if kind not in ("inside", "mapping") or not name:
            sys.exit(f"{rules}: '{line}' is neither 'inside:LIBRARY' nor 'mapping:FILE'")
        (names if kind == "inside" else mappings).append(name)
    return names, mappings


def reports(text):
    """Each report: from its WARNING line up to the separator or the next report."""
    found, current = [], None
    for line in text.splitlines():
        if "WARNING: ThreadSanitizer:" in line:
            current = [line]
            found.append(current)
        elif line.strip() == SEPARATOR:
            current = None
        elif current is not None:
            current.append(line)
    return found


def accesses(report):
    """The frames of each access, as (where, module) from the top; those of the allocation of the memory, if the
    report names one (or None); and the file that the memory is mapped from, if it names one (or None)."""
    stacks, frames, allocation, mapped = [], None, None, None
    for line in report[1:]:
        if ACCESS.match(line):
            frames = []
            stacks.append(frames)
        elif ALLOCATION.match(line):
            frames = allocation = []
        elif match := MAPPED.match(line):
            mapped = os.path.basename(match["module"])
            frames = None
        elif frames is not None and LOST in line:
            frames.append((LOST, ""))
        elif frames is not None and line.strip().startswith("#"):
            # A frame of no known module lies in none of the libraries.
            match = FRAME.match(line)
            frames.append((match["where"], os.path.basename(match["module"])) if match else (line, ""))
        else:
            frames = None
    return stacks, allocation, mapped


def inside(frames, names):
    """The listed library that the access was made in, or None."""
    for where, module in frames:
        if module.startswith(RUNTIME_MODULES) or any(name in where for name in RUNTIME_FILES):
            continue
        return next((name for name in names if module.startswith(name)), None)
    return None


def hidden_by(report, lists):
    names, mappings = lists
    if not re.search(r"ThreadSanitizer: data race \(", report[0]):
        return None
    stacks, allocation, mapped = accesses(report)
    sides = [inside(frames, names) for frames in stacks]
    # An earlier access whose stack is lost counts as inside the libraries only when the other one is, on memory that
    # they made and keep to themselves: allocated inside them, or mapped from one of their files.
    known = [side for side, frames in zip(sides, stacks) if frames[:1] != [(LOST, "")]]
    maker = inside(allocation, names) if allocation else None
    if not maker and mapped:
        maker = next((f"a mapping of {name}" for name in mappings if name in mapped), None)
    if len(stacks) == 2 and len(known) == 1 and known[0] and maker:
        return " and ".join(sorted({known[0], maker}))
    if len(sides) != 2 or None in sides:
        return None
    return " and ".join(sorted(set(sides)))


def sort(files):
    lists = libraries()
    kept, hidden = [], {}
    for path in files:
        with open(path, errors="replace") as file:
            text = file.read()
        found = reports(text)
        if not found and text.strip():
            # Not the thread sanitizer's: another sanitizer's report, kept whole.
            kept.append(text.rstrip("\n").splitlines())
        for report in found:
            library = hidden_by(report, lists)
            if library:
                hidden[library] = hidden.get(library, 0) + 1
            else:
                kept.append(report)
    for library, count in sorted(hidden.items()):
        print(f"hidden: {count} race(s) inside {library}", file=sys.stderr)
    for report in kept:
        print(SEPARATOR)
        print("\n".join(report))
    if kept:
        print(SEPARATOR)
    return kept


def run(command):
    with tempfile.TemporaryDirectory(prefix="thread-races-") as folder:
        env = dict(os.environ)
        # Each process of the command writes to a file of its own, and goes on after a report to find more.
        options = f"log_path={folder}/report:halt_on_error=0:exitcode=0:history_size=6"
        env["TSAN_OPTIONS"] = ":".join(filter(None, [env.get("TSAN_OPTIONS"), options]))
        status = subprocess.call(command, env=env)
        files = sorted(os.path.join(folder, name) for name in os.listdir(folder))
        kept = sort(files)
    if kept:
        print(f"the thread sanitizer reported {len(kept)} race(s) or fault(s) above", file=sys.stderr)
    return status or (1 if kept else 0)


def main():
    global rules
    args = sys.argv[1:]
    if args[:1] == ["--rules"] and len(args) > 1:
        rules, args = args[1], args[2:]
    if not args or args[0] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if args else 2
    if args[0] == "--run":
        return run(args[1:])
    return 1 if sort(args) else 0


if __name__ == "__main__":
    sys.exit(main())
