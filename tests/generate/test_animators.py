"""The animator generator refuses the mistakes that would otherwise hang a flow."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "generate"))
from animator import header  # noqa: E402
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
            ('[BaseLayer.Played]\nplayed = "yes"', "'played' must be true or false"),
        ]:
            with self.subTest(text), self.assertRaisesRegex(Fault, message):
                Controller(START + text)
        with self.assertRaisesRegex(Fault, "'trigger_names' must be true or false"):
            Controller("trigger_names = 1\n" + START)

    def test_named_triggers_are_values_of_the_graph_found_when_the_code_is_built(self):
        graph = 'trigger_names = true\nname = "Sample"\n[parameters]\nGo = "trigger"\nOn = false\nStop = "trigger"\n'
        text = header(Controller(graph + "[BaseLayer.Idle]\n"), "sample.toml")
        # The hashes by which the engine knows the names.
        self.assertIn("enum class Trigger : int32_t { Go = 602716148, Stop = 426031496 };", text)
        self.assertIn('if (name == "Stop") return Trigger::Stop;', text)
        self.assertNotIn('"On"', text)
        self.assertIn("#include <string_view>", text)
        self.assertNotIn("enum class Trigger", header(Controller(START), "sample.toml"))

    def test_a_played_state_and_what_follows_it_need_no_way_in(self):
        played = Controller(START + '[BaseLayer.Page]\nplayed = true\nto = "Slide"\n[BaseLayer.Slide]\nto = "Idle"')
        self.assertEqual(["BaseLayer.Idle", "BaseLayer.Page", "BaseLayer.Slide"], [s["path"] for s in played.states])
        self.assertNotIn("played", played.graph()["states"][1])
        # What only a played state would reach is reached; what nothing reaches still is not.
        with self.assertRaisesRegex(Fault, "nothing leads to BaseLayer.Lost$"):
            Controller(START + '[BaseLayer.Page]\nplayed = true\n[BaseLayer.Lost]\nto = "Page"')


if __name__ == "__main__":
    unittest.main()
