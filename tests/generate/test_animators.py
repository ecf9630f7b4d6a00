"""The animator generator refuses the mistakes that would otherwise hang a flow."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "generate"))
from animator_graph import Controller, Fault  # noqa: E402

START = 'name = "Sample"\n[parameters]\nGo = "trigger"\n[BaseLayer.Idle]\n'


class AnimatorFileTest(unittest.TestCase):
    def test_mistakes_are_named(self):
        for text, message in [
            ('to = "Nowhere"', "unknown state 'Nowhere'"),
            ('to = "Idle if Went"', "unknown parameter 'Went'"),
            ('to = "Idle if Go > 1"', "'Go' must be a int or float"),
            ('to = "Idle when Go"', "cannot read the transition"),
            ('to = "Other.Idle"\n[Other.Idle]', "unknown state 'Other.Idle'"),
            ('[BaseLayer.Lost]\nto = "Lost"', "nothing leads to BaseLayer.Lost"),
            ("lenght = 1", "unknown key 'lenght'"),
            ('events = "Leave"', "unknown event 'Leave'"),
            ('clip = "None"', "unknown clip 'None'"),
            ("animate.self.opacity = 1", "unknown key 'opacity'"),
            ('animate.self.x = { to = 1, ease = "wobble" }', "unknown ease 'wobble'"),
            ("animate.self.x = { keys = [[1, 0]] }", "within the length"),
            ("clip_events = { Late = 1 }", "outside the length"),
        ]:
            with self.subTest(text), self.assertRaisesRegex(Fault, message):
                Controller(START + text)


if __name__ == "__main__":
    unittest.main()
