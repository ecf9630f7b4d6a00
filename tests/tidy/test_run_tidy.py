"""The clang-tidy runner fails on a finding in the project's sources, passes once it is mended, looks again at a file
only when what it includes has changed, comments included, and leaves alone what the build generates; whether the
build recorded what each file read or not."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "tools" / "run_tidy.py"
FAULTY = """#pragma once
#include <string>
#include <utility>
inline std::string Twice(std::string text) {
  std::string kept = std::move(text);
  return kept + text;
}
"""
MENDED = FAULTY.replace("return kept + text;", "return kept + kept;")
EXCUSED = FAULTY.replace("return kept + text;", "return kept + text;  // NOLINT(bugprone-use-after-move)")
# A build that records what each object read, as the project's does.
NINJA = """rule cc
  command = clang++-19 -std=c++20 -I{src} -MD -MF $out.d -c $in -o $out
  depfile = $out.d
  deps = gcc
build twice.cpp.o: cc {src}/twice.cpp
"""


class RunTidyTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name) / "checkout"
        self.build = self.root / "build"
        self.cache = pathlib.Path(self.folder.name) / "cache"
        (self.root / "src").mkdir(parents=True)
        self.build.mkdir()
        (self.root / ".clang-tidy").write_text((ROOT / ".clang-tidy").read_text())
        (self.root / "src" / "twice.h").write_text(FAULTY)
        (self.root / "src" / "twice.cpp").write_text('#include "twice.h"\n')
        # What the build writes is not the project's to mend.
        (self.build / "generated.cpp").write_text(FAULTY)
        (self.build / "CMakeCache.txt").write_text(f"CMAKE_HOME_DIRECTORY:INTERNAL={self.root}\n")
        entries = [f'{{"directory": "{self.build}", "file": "{path}", '
                   f'"command": "clang++-19 -std=c++20 -I{self.root}/src -c {path} -o {path.name}.o"}}'
                   for path in (self.root / "src" / "twice.cpp", self.build / "generated.cpp")]
        (self.build / "compile_commands.json").write_text("[" + ",".join(entries) + "]")

    def tearDown(self):
        self.folder.cleanup()

    def run_tidy(self):
        # From a folder outside the checkout, whose configuration the runner must find by itself.
        if self.recorded:
            subprocess.run(["ninja", "-C", self.build, "twice.cpp.o"], check=True, capture_output=True)
        run = subprocess.run([sys.executable, "-B", SCRIPT, self.build, "2"], capture_output=True, text=True,
                             cwd=self.folder.name, env={"XDG_CACHE_HOME": str(self.cache), "PATH": "/usr/bin:/bin"})
        return run.returncode, run.stdout

    def test_a_finding_fails_until_mended_and_a_clean_file_is_looked_at_again_only_once_changed(self):
        for self.recorded in (False, True):
            with self.subTest(recorded=self.recorded):
                self.setUp()
                if self.recorded:
                    (self.build / "build.ninja").write_text(NINJA.format(src=self.root / "src"))
                self.check_runs()
                self.tearDown()

    def check_runs(self):
        code, output = self.run_tidy()
        self.assertEqual(code, 1, output)
        self.assertIn("src/twice.h:6:", output)
        self.assertIn("bugprone-use-after-move", output)
        self.assertNotIn("generated.cpp", output)
        self.assertIn("1 files, 0 unchanged since they were found clean, 1 with findings", output)

        (self.root / "src" / "twice.h").write_text(MENDED)
        self.assertEqual(self.run_tidy(), (0, "clang-tidy: 1 files, 0 unchanged since they were found clean, "
                                              "0 with findings\n"))
        self.assertEqual(self.run_tidy()[1], "clang-tidy: 1 files, 1 unchanged since they were found clean, "
                                             "0 with findings\n")

        # The header changed and the source did not: the file is looked at again.
        (self.root / "src" / "twice.h").write_text(FAULTY)
        self.assertEqual(self.run_tidy()[0], 1)

        # A finding excused in a comment, then the excuse taken back: only the comment changed, and the finding is back.
        (self.root / "src" / "twice.h").write_text(EXCUSED)
        self.assertEqual(self.run_tidy()[0], 0)
        (self.root / "src" / "twice.h").write_text(FAULTY)
        self.assertEqual(self.run_tidy()[0], 1)


if __name__ == "__main__":
    unittest.main()
