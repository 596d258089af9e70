#!/usr/bin/env python3
"""scripts/thread-races.py hides a thread sanitizer report only when both of its accesses lie inside the libraries
that cmake/thread_races.txt names, and keeps every race with a side in our code."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "thread-races.py")

RUNTIME = "../../../../src/libsanitizer/sanitizer_common/sanitizer_common_interceptors.inc:799 (libtsan.so.2+0x5cbc4)"
FREE = "free ../../../../src/libsanitizer/tsan/tsan_interceptors_posix.cpp:706 (libtsan.so.2+0x47e82)"
MALLOC = "malloc ../../../../src/libsanitizer/tsan/tsan_interceptors_posix.cpp:647 (libtsan.so.2+0x3ebb8)"
PAINTING = "operator() src/engine/render/draw/texture.cpp:64 (panmelody+0x3f4a30)"


def access(header, *frames):
    return [f"  {header}:"] + [f"    #{n} {frame}" for n, frame in enumerate(frames)] + [""]


def race(first, second, *rest):
    return "\n".join(["==================", "WARNING: ThreadSanitizer: data race (pid=1)", *first, *second, *rest,
                      "SUMMARY: ThreadSanitizer: data race", "=================="]) + "\n"


def in_library(library, function="memset"):
    return [f"{function} {RUNTIME}", f"<null> <null> ({library}+0x54e978)", PAINTING]


LOST = ["  Previous write of size 8 at 0x7b0400005b70 by thread T16:", "    [failed to restore the stack]", ""]
CASES = [
    # name, report, whether it is kept
    ("both sides inside librsvg", race(access("Write of size 8 at 0x7b1c00036fd0 by thread T6", *in_library("librsvg-2.so.2")),
                                       access("Previous write of size 8 at 0x7b1c00036fd0 by thread T5", *in_library("librsvg-2.so.2"))), False),
    ("our code against cairo", race(access("Write of size 1 at 0x7b140002f064 by main thread", PAINTING),
                                    access("Previous read of size 1 at 0x7b140002f064 by thread T16", *in_library("libcairo.so.2", "memcpy"))), True),
    ("cairo against our code", race(access("Read of size 1 at 0x7b140002f064 by thread T16", *in_library("libcairo.so.2", "memcpy")),
                                    access("Previous write of size 1 at 0x7b140002f064 by main thread", PAINTING)), True),
    ("fontconfig through the C library", race(
        access("Read of size 1 at 0x7b0400003800 by thread T2", f"strcmp {RUNTIME}", "<null> <null> (libfontconfig.so.1+0x22723)"),
        access("Previous write of size 8 at 0x7b0400003800 by main thread", MALLOC, "__GI___strdup string/strdup.c:42 (libc.so.6+0x9e9a9)",
               "<null> <null> (libfontconfig.so.1+0x22779)", "BalanceLines src/engine/render/text/text_block.cpp:61 (panmelody+0x2bce0a)")), False),
    ("a lost side, on memory that a library allocated", race(
        access("Read of size 8 at 0x7bbc000384e0 by main thread", f"strlen {RUNTIME}", "g_str_has_suffix <null> (libglib-2.0.so.0+0x76c88)",
               "BalanceLines src/engine/render/text/text_block.cpp:61 (panmelody+0x42792a)"), LOST,
        *access("Location is heap block of size 52256 at 0x7bbc00038000 allocated by thread T3", MALLOC, "<null> <null> (libfontconfig.so.1+0xa344)")), False),
    ("a lost side, on a file that fontconfig maps", race(
        access("Read of size 8 at 0x7f3a28dee4e0 by main thread", f"strlen {RUNTIME}", "g_str_has_suffix <null> (libglib-2.0.so.0+0x76c88)"),
        LOST, "  Location is global '<null>' at 0x000000000000 (e13b20fdb08344e0e664864cc2ede53d-le64.cache-8+0x4e0)", ""), False),
    ("a lost side, on memory that we allocated", race(
        access("Read of size 1 at 0x7b140002f064 by main thread", *in_library("libcairo.so.2", "memcpy")), LOST,
        *access("Location is heap block of size 72 at 0x7b140002f030 allocated by thread T22", MALLOC, PAINTING)), True),
    ("a lost side, on memory of no known origin", race(
        access("Write of size 8 at 0x7b0400005b70 by main thread", FREE, "<null> <null> (librsvg-2.so.2+0x5d4ccd)", PAINTING), LOST), True),
    ("both sides in our code", race(
        access("Write of size 8 at 0x7b0800001e60 by main thread", "operator delete(void*, unsigned long) (libtsan.so.2+0x86c3d)",
               "std::vector<std::string>::~vector() /usr/include/c++/12/bits/stl_vector.h:730 (panmelody+0x374a11)"),
        access("Previous read of size 1 at 0x7b0800001e64 by thread T12", f"memcmp {RUNTIME}",
               "Load src/engine/audio/speaker.cpp:125 (panmelody+0x378937)")), True),
    ("another kind of report", "==================\nWARNING: ThreadSanitizer: lock-order-inversion (potential deadlock) "
     "(pid=1)\n  Mutex M1 acquired here while holding mutex M0 in thread T1:\n    #0 pthread_mutex_lock (libtsan.so.2+0x1)\n"
     "    #1 <null> <null> (libcairo.so.2+0x2)\n==================\n", True),
    ("another sanitizer's report", "=================================================================\n"
     "==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010\n", True),
]


class ThreadRacesTest(unittest.TestCase):
    def test_each_report_is_kept_unless_both_its_accesses_lie_inside_the_libraries(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, report, kept in CASES:
                with self.subTest(name):
                    path = os.path.join(folder, "report")
                    with open(path, "w") as file:
                        file.write(report)
                    result = subprocess.run([sys.executable, SCRIPT, path], capture_output=True, text=True)
                    self.assertEqual(result.returncode, 1 if kept else 0, result.stdout + result.stderr)
                    self.assertEqual("Sanitizer" in result.stdout, kept, result.stdout)
                    self.assertEqual("hidden:" in result.stderr, not kept, result.stderr)

    def test_a_command_is_run_and_fails_only_for_what_is_kept(self):
        with tempfile.TemporaryDirectory() as folder:
            # A stand-in for a thread sanitizer build: it writes its reports where TSAN_OPTIONS says.
            writer = ("import os, sys; options = dict(o.split('=', 1) for o in os.environ['TSAN_OPTIONS'].split(':'));"
                      "open(options['log_path'] + '.1', 'w').write(sys.argv[1]); sys.exit(int(sys.argv[2]))")
            for name, report, kept in CASES[:2]:
                for status in (0, 3):
                    with self.subTest(name, status=status):
                        result = subprocess.run([sys.executable, SCRIPT, "--run", sys.executable, "-c", writer, report,
                                                 str(status)], capture_output=True, text=True, cwd=folder)
                        self.assertEqual(result.returncode, status or (1 if kept else 0), result.stderr)


if __name__ == "__main__":
    unittest.main()
