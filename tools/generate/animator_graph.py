"""Reads an animator controller's TOML file (docs/animators.md) into the flat graph that the engine plays."""
import re
import tomllib

MOMENTS = ["Enter", "Update", "Exit", "Move", "IK"]
EASES = ["linear", "step", "in", "out", "pop", "smooth", "in_quad", "out_quad", "in_out_quad", "in_cubic", "out_cubic",
         "in_out_cubic", "out_quart", "in_out_sine", "out_expo", "in_back", "out_back", "out_bounce"]
# Each property is one or more of the engine's scalar channels.
PROPERTIES = {
    "position": ["x", "y"], "offset": ["offset_x", "offset_y"], "scale": ["scale_x", "scale_y"],
    "size": ["width", "height"], "pivot": ["pivot_x", "pivot_y"], "color": ["red", "green", "blue", "opacity"],
    "anchor_min": ["min_x", "min_y"], "anchor_max": ["max_x", "max_y"],
    "anchors_x": ["min_x", "max_x"], "anchors_y": ["min_y", "max_y"], "anchors": ["min_x", "min_y", "max_x", "max_y"],
    **{name: [name] for name in ["x", "y", "offset_x", "offset_y", "scale_x", "scale_y", "width", "height", "pivot_x",
                                 "pivot_y", "rotation", "alpha", "fill", "active", "interactable"]}}
SWITCHES = ("active", "interactable")
CLIP_KEYS = {"length", "loop", "ease", "animate", "clip_events"}
STATE_KEYS = CLIP_KEYS | {"clip", "speed", "to", "events", "flags", "set", "reset", "ignore", "played"}
MACHINE_KEYS = {"default", "any", "show_hide"}
SHOW_HIDE_KEYS = {"when", "show", "hide", "states", "show_length", "hide_length", "show_ease", "hide_ease", "animate"}


class Fault(Exception):
    """A mistake in the file."""


def require(condition, message):
    if not condition:
        raise Fault(message)


def check_keys(table, known, where):
    require(isinstance(table, dict), f"{where}: a table is expected")
    for key in table:
        require(key in known, f"{where}: unknown key '{key}'")


def as_list(value):
    return value if isinstance(value, list) else [value]


def substitute(value, mark, text):
    if isinstance(value, dict):
        return {substitute(k, mark, text): substitute(v, mark, text) for k, v in value.items()}
    if isinstance(value, list):
        return [substitute(item, mark, text) for item in value]
    return value.replace(mark, text) if isinstance(value, str) else value


def repeat(name, body, each):
    """Yields (name, body) once for every value of the {marks} in the name."""
    mark = re.search(r"\{(\w+)\}", name)
    if not mark:
        yield name, body
        return
    require(mark[1] in each, f"'{name}': {mark[0]} is not in [each]")
    for value in each[mark[1]]:
        yield from repeat(name.replace(mark[0], str(value)), substitute(body, mark[0], str(value)), each)


def merge(base, extra):
    """Lays one table over another; the transitions of `extra` come first."""
    merged = dict(base)
    for key, value in extra.items():
        if key == "to":
            merged[key] = as_list(value) + as_list(base.get(key, []))
        elif isinstance(value, dict) and isinstance(base.get(key), dict) and not {"to", "keys"} & value.keys():
            merged[key] = merge(base[key], value)
        else:
            merged[key] = value
    return merged


def expand_show_hide(shape, where):
    check_keys(shape, SHOW_HIDE_KEYS, where)
    names = shape.get("states", ["Hidden", "Showing", "Shown", "Hiding"])
    require(len(names) == 4, f"{where}: 'states' names the hidden, showing, shown and hiding states")
    hidden, showing, shown, hiding = names
    triggered = "when" not in shape
    show, hide = (shape["show"], shape["hide"]) if triggered else (shape["when"], f"not {shape['when']}")
    stale_show, stale_hide = ([show], [hide]) if triggered and show != hide else ([], [])

    def pose(side, moving):
        nodes = {}
        for path, properties in shape.get("animate", {}).items():
            for name, ends in properties.items():
                check_keys(ends, {"hidden", "shown"}, f"{where}: {path}.{name}")
                # What is switched off with the hidden pose stays on for the whole of the way there.
                value = ends["shown" if moving and name == "active" else side]
                nodes.setdefault(path, {})[name] = {"keys": [[0, value]]} if name in SWITCHES else value
        return nodes

    states = {
        hidden: {"animate": pose("hidden", False), "to": [f"{showing} if {show}"], "ignore": stale_hide},
        showing: {"animate": pose("shown", True), "length": shape.get("show_length", 0.22), "ignore": stale_show,
                  "ease": shape.get("show_ease", "pop"), "to": [f"{hiding} if {hide}"] + ([shown] if shown else [])},
        shown: {"animate": pose("shown", False), "to": [f"{hiding} if {hide}"], "ignore": stale_show},
        hiding: {"animate": pose("hidden", True), "length": shape.get("hide_length", 0.14), "ignore": stale_hide,
                 "ease": shape.get("hide_ease", "in"),
                 "to": ([f"{showing} if {show}"] if show != hide else []) + [hidden]}}
    states.pop("", None)
    return states


def components(name, value, where):
    """A property's value as one number for each of its channels."""
    count = len(PROPERTIES[name])
    if name == "color":
        require(isinstance(value, str) and re.fullmatch(r"#([0-9a-fA-F]{2}){3,4}", value), f"{where}: bad colour")
        return [int((value + "ff")[i:i + 2], 16) / 255 for i in (1, 3, 5, 7)]
    values = value if isinstance(value, list) else [value] * count
    require(len(values) == count and all(isinstance(v, (int, float)) for v in values), f"{where}: bad value {value}")
    return [float(v) for v in values]


def read_keys(motion, length, ease, where):
    """The [time, value, ease] keys of one property, in any of its three forms."""
    if not isinstance(motion, dict):
        return [[length, motion, ease]]
    check_keys(motion, {"from", "to", "start", "end", "ease", "keys"}, where)
    ease = motion.get("ease", ease)
    if "keys" in motion:
        return [(key + [ease])[:3] for key in motion["keys"]]
    first = [[motion.get("start", 0), motion["from"], "step"]] if "from" in motion else []
    require(first or "start" not in motion, f"{where}: 'start' needs 'from'")
    if first and first[0][0] > 0:
        first.insert(0, [0, motion["from"], "step"])
    return first + [[motion.get("end", length), motion["to"], ease]]


def read_clip(name, table, where):
    length = table.get("length", 0)
    require(length > 0 or length == 0 and not table.get("loop"), f"{where}: bad length")
    tracks = []
    for path, properties in table.get("animate", {}).items():
        check_keys(properties, PROPERTIES, f"{where}: {path}")
        for prop, motion in properties.items():
            here = f"{where}: {path}.{prop}"
            keys = read_keys(motion, length, table.get("ease", "out"), here)
            if prop == "active" and motion is True:
                # A node that a state switches on shows, and stops the pointer, for the whole of the state's clip.
                keys = [[0, True, "step"]]
            times = [key[0] for key in keys]
            require(times and times == sorted(times) and 0 <= times[0] and times[-1] <= length,
                    f"{here}: the keys must be in order and within the length")
            for key in keys:
                require(key[2] in EASES, f"{here}: unknown ease '{key[2]}'")
            node = path.rstrip("?")
            for i, channel in enumerate(PROPERTIES[prop]):
                tracks.append({"path": "" if node == "self" else node, "optional": path != node, "channel": channel,
                               "keys": [[time, components(prop, value, here)[i], "step" if prop in SWITCHES else ease]
                                        for time, value, ease in keys]})
    events = sorted(([length if time == "end" else time, event] for event, times in table.get("clip_events", {}).items()
                     for time in as_list(times)), key=lambda pair: pair[0])
    require(all(0 <= time <= length for time, _ in events), f"{where}: a clip event lies outside the length")
    return {"name": name, "length": length, "loop": table.get("loop", False), "tracks": tracks, "events": events}


class Controller:
    """A checked controller. States, clips and parameters refer to each other by index."""

    def __init__(self, text):
        source = tomllib.loads(text)
        self.name = source.pop("name", "")
        require(re.fullmatch(r"[A-Za-z]\w*", self.name), "'name' must be the controller's class name")
        self.each = source.pop("each", {})
        self.aliases = source.pop("aliases", {})
        self.by_name = source.pop("parameters_by_name", False)
        require(isinstance(self.by_name, bool), "'parameters_by_name' must be true or false")
        self.trigger_names = source.pop("trigger_names", False)
        require(isinstance(self.trigger_names, bool), "'trigger_names' must be true or false")
        require(not (self.trigger_names and self.by_name), "'trigger_names' goes with hashes, not 'parameters_by_name'")
        self.parameters = [self.read_parameter(name, value) for key, body in source.pop("parameters", {}).items()
                           for name, value in repeat(key, body, self.each)]
        self.clips = []
        for name, table in source.pop("clips", {}).items():
            check_keys(table, CLIP_KEYS, f"clips.{name}")
            self.clips.append(read_clip(name, table, f"clips.{name}"))
        self.shared_clips = {clip["name"]: i for i, clip in enumerate(self.clips)}

        self.tables = {}  # By path: (layer, machines..., state).
        self.machines = {}
        for layer, table in source.items():
            require(isinstance(table, dict), f"unknown key '{layer}'")
            self.collect((layer,), table)
        self.index = {path: i for i, path in enumerate(self.tables)}
        self.states = [self.read_state(path, table) for path, table in self.tables.items()]
        self.layers = [{"name": layer, "default": self.entry((layer,))} for layer in source]
        keys = [state["key"] for state in self.states]
        require(len(set(keys)) == len(keys), "two states have the same key")
        for key in self.aliases.values():
            require(key in keys, f"aliases: unknown state '{key}'")
        self.check_reachable()

    @staticmethod
    def read_parameter(name, value):
        kind = "trigger" if value == "trigger" else {bool: "bool", int: "int", float: "float"}.get(type(value))
        require(kind and re.fullmatch(r"[A-Za-z]\w*", name), f"parameters: bad parameter '{name}'")
        return {"name": name, "kind": kind, "default": 0 if kind == "trigger" else value + 0}

    def parameter(self, name, kinds, where):
        found = [i for i, parameter in enumerate(self.parameters) if parameter["name"] == name]
        require(found, f"{where}: unknown parameter '{name}'")
        require(self.parameters[found[0]]["kind"] in kinds, f"{where}: '{name}' must be a {' or '.join(kinds)}")
        return found[0]

    def collect(self, path, table):
        where = ".".join(path)
        members = expand_show_hide(table["show_hide"], f"{where}.show_hide") if "show_hide" in table else {}
        for key, value in table.items():
            if key not in MACHINE_KEYS:
                require(isinstance(value, dict), f"{where}: unknown key '{key}'")
                for name, body in repeat(key, value, self.each):
                    require(re.fullmatch(r"\w+", name), f"{where}: bad name '{name}'")
                    members[name] = merge(members.get(name, {}), body)
        require(members, f"{where}: no states")
        self.machines[path] = {"default": table.get("default", next(iter(members))), "any": table.get("any", [])}
        for name, body in members.items():
            nested = any(isinstance(value, dict) and key not in STATE_KEYS for key, value in body.items())
            if nested and not body.keys() & STATE_KEYS:
                self.collect(path + (name,), body)
            else:
                self.tables[path + (name,)] = body

    def entry(self, machine):
        return self.resolve(self.machines[machine]["default"], machine, ".".join(machine))

    def resolve(self, name, machine, where):
        """Looks for a state or sub-machine in the given machine, then in those around it."""
        for depth in range(len(machine), -1, -1):
            path = machine[:depth] + tuple(name.split("."))
            if path in self.index and path[0] == machine[0]:
                return self.index[path]
            if path in self.machines and path[0] == machine[0]:
                return self.entry(path)
        raise Fault(f"{where}: unknown state '{name}'")

    def read_condition(self, text, where):
        if match := re.fullmatch(r"(\w+) *(==|!=|<=|>=|<|>) *(-?[\d.]+)", text):
            return [self.parameter(match[1], ("int", "float"), where), match[2], float(match[3])]
        if text.startswith("not "):
            return [self.parameter(text[4:], ("bool",), where), "==", 0]
        return [self.parameter(text, ("bool", "trigger"), where), "!=", 0]

    def read_transitions(self, texts, machine, where):
        for pattern in as_list(texts):
            for text, _ in repeat(pattern, None, self.each):
                match = re.fullmatch(r"([\w.]+)(?: at (end|[\d.]+))?(?: if (.+))?", text)
                require(match, f"{where}: cannot read the transition '{text}'")
                at = match[2] or ("0" if match[3] else "end")
                yield {"to": self.resolve(match[1], machine, where), "at": 1 if at == "end" else float(at),
                       "if": [self.read_condition(c, where) for c in match[3].split(" and ")] if match[3] else []}

    def read_state(self, path, table):
        where = ".".join(path)
        check_keys(table, STATE_KEYS, where)
        if "clip" in table:
            require(table["clip"] in self.shared_clips, f"{where}: unknown clip '{table['clip']}'")
            require(not table.keys() & CLIP_KEYS, f"{where}: a state has a shared clip or its own, not both")
            clip = self.shared_clips[table["clip"]]
        else:
            clip = len(self.clips)
            self.clips.append(read_clip(path[-1], table, where))

        transitions = []
        for depth in range(1, len(path)):
            for transition in self.read_transitions(self.machines[path[:depth]]["any"], path[:depth], where):
                triggered = any(self.parameters[c[0]]["kind"] == "trigger" for c in transition["if"])
                if triggered or transition["to"] != self.index[path]:
                    transitions.append(transition)
        transitions += self.read_transitions(table.get("to", []), path[:-1], where)

        events = MOMENTS if table.get("events") == "all" else as_list(table.get("events", []))
        for event in events:
            require(event in MOMENTS, f"{where}: unknown event '{event}'")
        check_keys(table.get("flags", {}), [moment.lower() for moment in MOMENTS], f"{where}: flags")
        speed = table.get("speed", 1)
        by_parameter = isinstance(speed, str)
        writes = [[self.parameter(name, ("trigger",), where), 0] for name in as_list(table.get("reset", []))]
        writes += [[self.parameter(name, ("trigger", "bool", "int", "float"), where), value + 0]
                   for key, body in table.get("set", {}).items() for name, value in repeat(key, body, self.each)]
        require(isinstance(table.get("played", False), bool), f"{where}: 'played' must be true or false")
        return {"path": where, "key": "".join(path), "clip": clip, "speed": 1 if by_parameter else speed,
                "speedParameter": self.parameter(speed, ("float",), where) if by_parameter else -1,
                "transitions": transitions, "set": writes, "flags": table.get("flags", {}),
                "ignore": [self.parameter(name, ("trigger",), where) for name in as_list(table.get("ignore", []))],
                "events": [moment for moment in MOMENTS if moment in events], "played": table.get("played", False)}

    def check_reachable(self):
        # A state that the code plays needs nothing in the graph to lead to it.
        reached = set()
        pending = [layer["default"] for layer in self.layers] + [i for i, s in enumerate(self.states) if s["played"]]
        while pending:
            if (state := pending.pop()) not in reached:
                reached.add(state)
                pending += [transition["to"] for transition in self.states[state]["transitions"]]
        lost = [state["path"] for i, state in enumerate(self.states) if i not in reached]
        require(not lost, f"nothing leads to {', '.join(lost)}")

    def graph(self):
        """The form that `AnimatorGraph::Load` reads."""
        states = [{k: v for k, v in state.items() if k not in ("key", "events", "flags", "played")} for state in self.states]
        return {"name": self.name, "parameters": self.parameters, "clips": self.clips, "states": states,
                "layers": self.layers}
