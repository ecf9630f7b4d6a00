"""Each rule of the layering check, on a small tree of its own: what it lets through and what it fails, naming."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"
sys.path.insert(0, str(SCRIPT.parent))
import check_layers  # noqa: E402

ORDER = """| Folders of `src/` | What they are |
|---|---|
| `engine/` | the bottom |
| `web/`, `users/`, `localserver/` | services |
| `ui/`, `lobby/` | views |
| `shop/`, `ads/`, `clubs/` | features |
| `app/` | the top |
"""


class CheckLayersTest(unittest.TestCase):
    def check(self, files, known=()):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            return check_layers.check(root, known)

    def assertFaults(self, files, expected, known=()):
        """The check finds exactly the expected lines, or, for a fault, at least them."""
        found = self.check(files, known)
        if not expected:
            self.assertEqual(found, [])
        for line in expected:
            self.assertIn(line, found)

    def test_includes_up_and_one_way_sideways_pass(self):
        self.assertFaults({
            "engine/a.h": "#pragma once\n#include <vector>\n",
            "web/b.h": '#include "engine/a.h"\n#include "users/c.h"\n',
            "users/c.h": '#include "engine/a.h"\n',
            "app/d.cpp": '#include "shop/e.h"\n#include "engine/a.h"\n',
            "shop/e.h": '#include "web/b.h"\n#include "ads/f.h"\n#include "shop/g.h"\n',
            "ads/f.h": '#include "clubs/h.h"\n',
            "clubs/h.h": "",
            "shop/g.cpp": '#include "shop/e.h"\n', "shop/g.h": "",
        }, [])

    def test_an_include_down_the_order_fails(self):
        for name, include in [("web/b.cpp", "shop/e.h"), ("engine/a.h", "web/b.h"), ("shop/e.h", "app/d.h"),
                              ("web/b.h", "../shop/e.h")]:
            with self.subTest(name=name, include=include):
                files = {"shop/e.h": "", "app/d.h": "", "web/b.h": "", "engine/a.h": ""}
                files[name] = f'#include "{include}"\n'
                header = include.removeprefix("../")
                self.assertFaults(files, [f"{SRC}{name}: {name.split('/')[0]}/ includes {header}, which is below it"])

    def test_a_folder_without_a_row_fails(self):
        self.assertFaults({"chat/f.h": '#include "engine/a.h"\n', "engine/a.h": ""},
                          ["chat/: a folder of src/ with no row in architecture.md"])

    def test_a_project_header_in_another_form_fails(self):
        cases = [
            ("shop/deep/e.cpp", '#include "../../web/b.h"', '"../../web/b.h"', "web/b.h"),
            ("shop/e.cpp", '#include "../shop/g.h"', '"../shop/g.h"', "shop/g.h"),
            ("shop/e.cpp", "#include <web/b.h>", "<web/b.h>", "web/b.h"),
        ]
        for name, line, form, header in cases:
            with self.subTest(line):
                found = self.check({"web/b.h": "", "shop/g.h": "", name: line + "\n"})
                self.assertIn(f'{SRC}{name}: includes {form}: write "{header}"', found)

    def test_folders_of_one_row_that_include_each_other_fail(self):
        cases = {
            "two folders": ({"shop/e.h": '#include "ads/f.h"\n', "ads/f.cpp": '#include "shop/e.h"\n'},
                            "ads/ -> shop/ -> ads/ (ads/f.cpp includes shop/e.h; shop/e.h includes ads/f.h)"),
            "three folders": ({"shop/e.h": '#include "ads/f.h"\n', "ads/f.h": '#include "clubs/h.h"\n',
                               "clubs/h.cpp": '#include "shop/e.h"\n'},
                              "ads/ -> clubs/ -> shop/ -> ads/ (ads/f.h includes clubs/h.h; "
                              "clubs/h.cpp includes shop/e.h; shop/e.h includes ads/f.h)"),
            "a relative include": ({"ui/a/b.cpp": '#include "../../lobby/c.h"\n', "lobby/c.h": '#include "ui/d.h"\n',
                                    "ui/d.h": ""},
                                   "lobby/ -> ui/ -> lobby/ (lobby/c.h includes ui/d.h; ui/a/b.cpp includes lobby/c.h)"),
        }
        for case, (files, cycle) in cases.items():
            with self.subTest(case):
                self.assertFaults(files, [f"a cycle between folders of one row: {cycle}"])

    def test_headers_that_include_each_other_fail(self):
        self.assertFaults({"shop/a.h": '#include "shop/b.h"\n', "shop/b.h": '#include "shop/c/d.h"\n',
                           "shop/c/d.h": '#include "../a.h"\n', "shop/a.cpp": '#include "shop/a.h"\n'},
                          ["headers that include each other: shop/a.h -> shop/b.h -> shop/c/d.h -> shop/a.h"])
        # A source file that includes its own header closes no cycle.
        self.assertFaults({"shop/a.h": '#include "shop/b.h"\n', "shop/b.h": "", "shop/b.cpp": '#include "shop/a.h"\n'},
                          [])

    def test_a_known_cycle_is_let_through_until_it_is_gone(self):
        cycle = {"shop/e.h": '#include "ads/f.h"\n', "ads/f.cpp": '#include "shop/e.h"\n'}
        self.assertFaults(cycle, [], known={("ads", "shop"): "why"})
        self.assertFaults({"shop/e.h": '#include "ads/f.h"\n', "ads/f.cpp": ""},
                          ["ads/ and shop/ no longer include each other: take them off the known cycles"],
                          known={("ads", "shop"): "why"})
        # Letting one pair through does not hide another cycle.
        other = dict(cycle, **{"ads/f.h": '#include "clubs/h.h"\n', "clubs/h.cpp": '#include "ads/f.h"\n'})
        self.assertFaults(other, ["a cycle between folders of one row: ads/ -> clubs/ -> ads/ "
                                  "(ads/f.h includes clubs/h.h; clubs/h.cpp includes ads/f.h)"],
                          known={("ads", "shop"): "why"})

    def test_the_local_server_the_test_equipment_and_wrapped_libraries(self):
        cases = [
            ({"localserver/a.cpp": '#include "ui/b.h"\n', "ui/b.h": ""},
             "localserver/a.cpp: the local server includes the view ui/b.h"),
            ({"shop/a.cpp": '#include "standin/world.h"\n'}, "shop/a.cpp: the game includes the test equipment standin/world.h"),
            ({"web/a.h": "#include <curl/curl.h>\n", "shop/b.cpp": '#include "web/a.h"\n'},
             "web/a.h: a header includes <curl/curl.h>"),
        ]
        for files, fault in cases:
            with self.subTest(fault):
                self.assertFaults(files, [SRC + fault])
        # A header of a wrapped library that only the .cpp files beside it include stays private.
        self.assertFaults({"web/a.h": "#include <curl/curl.h>\n", "web/a.cpp": '#include "web/a.h"\n'}, [])

    def test_the_script_fails_with_its_faults(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {"engine/a.h": '#include "web/b.h"\n', "web/b.h": ""})
            run = subprocess.run([sys.executable, "-B", SCRIPT, root], capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("src/engine/a.h: engine/ includes web/b.h, which is below it", run.stderr)


SRC = "src/"


def write_tree(root, files, order=ORDER):
    (pathlib.Path(root) / "docs").mkdir()
    (pathlib.Path(root) / "docs" / "architecture.md").write_text(order)
    for name, text in files.items():
        path = pathlib.Path(root) / "src" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


if __name__ == "__main__":
    unittest.main()
