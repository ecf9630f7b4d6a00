"""The layering check fails on an include that points down the order, and on a folder that the order leaves out."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"
ORDER = """| Folders of `src/` | What they are |
|---|---|
| `engine/` | the bottom |
| `web/`, `users/` | services |
| `shop/` | a feature |
| `app/` | the top |
"""


class CheckLayersTest(unittest.TestCase):
    def check(self, files, order=ORDER):
        with tempfile.TemporaryDirectory() as root:
            (pathlib.Path(root) / "docs").mkdir()
            (pathlib.Path(root) / "docs" / "architecture.md").write_text(order)
            for name, text in files.items():
                path = pathlib.Path(root) / "src" / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            run = subprocess.run([sys.executable, "-B", SCRIPT, root], capture_output=True, text=True)
            return run.returncode, run.stderr

    def test_includes_up_and_sideways_pass(self):
        code, errors = self.check({
            "engine/a.h": "#pragma once\n",
            "web/b.h": '#include "engine/a.h"\n#include "users/c.h"\n',
            "users/c.h": '#include "web/b.h"\n',
            "app/d.cpp": '#include "shop/e.h"\n#include "engine/a.h"\n',
            "shop/e.h": '#include "web/b.h"\n#include <vector>\n',
        })
        self.assertEqual((code, errors), (0, ""))

    def test_a_wrong_way_include_fails_naming_it(self):
        for name, include in [("web/b.cpp", "shop/e.h"), ("engine/a.h", "web/b.h"), ("shop/e.h", "app/d.h")]:
            with self.subTest(name):
                files = {"shop/e.h": "", "app/d.h": "", "web/b.h": ""}
                files[name] = f'#include "{include}"\n'
                code, errors = self.check(files)
                self.assertNotEqual(code, 0)
                self.assertIn(f"{name}: {name.split('/')[0]}/ includes {include}, which is below it", errors)

    def test_a_folder_without_a_row_fails(self):
        code, errors = self.check({"chat/f.h": '#include "engine/a.h"\n', "engine/a.h": ""})
        self.assertNotEqual(code, 0)
        self.assertIn("chat/: a folder of src/ with no row", errors)


if __name__ == "__main__":
    unittest.main()
