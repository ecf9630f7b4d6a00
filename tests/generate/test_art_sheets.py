import sys
import unittest
from io import StringIO
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools" / "generate"))
from rasterise_art import Sheets

SPRITES = """<svg>
  <table id="suits">
    value ink
    16    black
    32    dark red
  </table>
  <table id="ranks">
    number
    8
  </table>
  <each of="suits"><each of="ranks">
    <sprite name="card_${value+number}" viewBox="0 0 10 20" width="30"><use href="#pip" fill="${ink}"/></sprite>
  </each></each>
</svg>"""
DRAWINGS = '<svg><use id="pip" href="#dot"/><circle id="dot" r="1"/><circle id="other" r="2"/></svg>'


def sheets(drawings=DRAWINGS):
    return Sheets([StringIO(SPRITES), StringIO(drawings)], emoji=None)


class ArtSheets(unittest.TestCase):
    def test_nested_tables_name_fill_and_size_the_sprites(self):
        self.assertEqual(list(sheets().sprites), ["card_24", "card_40"])
        self.assertIn(b'fill="dark red"', sheets().document("card_40"))
        self.assertIn(b'width="60" height="120"', sheets().document("card_40"))

    def test_a_sprite_is_redrawn_only_when_something_it_uses_changes(self):
        before = sheets().document("card_24")
        self.assertEqual(before, sheets(DRAWINGS.replace('r="2"', 'r="3"')).document("card_24"))
        self.assertNotEqual(before, sheets(DRAWINGS.replace('r="1"', 'r="3"')).document("card_24"))

    def test_an_unknown_or_repeated_id_stops_the_build(self):
        with self.assertRaisesRegex(SystemExit, "card_24 uses #dot"):
            sheets(DRAWINGS.replace('id="dot"', 'id="spot"')).document("card_24")
        with self.assertRaisesRegex(SystemExit, "dot is defined twice"):
            sheets(DRAWINGS.replace("other", "dot"))


if __name__ == "__main__":
    unittest.main()
