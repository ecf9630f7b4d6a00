#!/usr/bin/env python3
"""Turns an animator controller's TOML file into its binding: a header, and a source that holds the graph."""
import argparse
import json
import pathlib
import sys
import tomllib
import zlib

sys.dont_write_bytecode = True
from animator_graph import Controller, Fault  # noqa: E402


def operations(parameter, by_name=False):
    name, kind, default = parameter["name"], parameter["kind"], parameter["default"]
    # By name, the engine hashes the name as it is asked, to the same parameter.
    key = f'ParameterId("{name}")' if by_name else f"ParameterId({hash_of(name)})"
    if kind == "trigger":
        yield f"void {name}Set() {{ Target().SetTrigger({key}); }}"
        yield f"void {name}Reset() {{ Target().ResetTrigger({key}); }}"
        yield f"bool {name}Get() const {{ return Target().GetBool({key}); }}"
        return
    literal = {"bool": str(bool(default)).lower(), "int": str(default), "float": f"{default!r}f"}[kind]
    yield f"void {name}Set({kind} v) {{ Target().Set{kind.title()}({key}, v); }}"
    if kind == "bool":
        yield f"void {name}SetTrue() {{ {name}Set(true); }}"
        yield f"void {name}SetFalse() {{ {name}Set(false); }}"
    yield f"void {name}Reset() {{ {name}Set({literal}); }}"
    if kind == "int":
        yield f"void {name}Increment(int v) {{ {name}Set(WrappingSum({name}Get(), v)); }}"
        yield f"void {name}Increment() {{ {name}Increment(1); }}"
        yield f"void {name}Decrement() {{ {name}Increment(-1); }}"
    yield f"{kind} {name}Get() const {{ return Target().Get{kind.title()}({key}); }}"


def clickable(receiver, parameter):
    """The operations of a parameter that a tool may invoke by hand, each with the marker of its argument's kind."""
    name, kind = parameter["name"], parameter["kind"]
    plain, marked = "NVClickableAttribute", f"NVClickable{kind.title()}Attribute"
    if kind == "trigger":
        entries = [("Set", plain, ""), ("Reset", plain, "")]
    else:
        entries = [("Set", marked, kind)]
        entries += [("SetTrue", plain, ""), ("SetFalse", plain, "")] if kind == "bool" else []
        entries += [("Reset", plain, "")]
        entries += [("Increment", marked, kind), ("Increment", plain, ""), ("Decrement", plain, "")] \
            if kind == "int" else []
    for suffix, marker, argument in entries:
        yield (f'{{"{name}{suffix}", {marker}{{}}, '
               f"static_cast<void ({receiver}::*)({argument})>(&{receiver}::{name}{suffix})}}")


def clickable_table(receiver, controller):
    entries = [entry for parameter in controller.parameters for entry in clickable(receiver, parameter)]
    lines = ["", "  /// Every operation that takes no argument, or one bool, int or float, and gives nothing.",
             f"  static constexpr std::array<ClickableOperation<{receiver}>, {len(entries)}> ClickableOperations() {{"]
    if not entries:
        return lines + ["    return {};", "  }"]
    lines += ["    return {{"] + [f"        {entry}," for entry in entries] + ["    }};", "  }"]
    return lines


def hash_of(name):
    return (zlib.crc32(name.encode()) ^ 2**31) - 2**31


def named_triggers(controller):
    """The graph's triggers as values of its own type, each found by its name when the code is built."""
    triggers = [parameter["name"] for parameter in controller.parameters if parameter["kind"] == "trigger"]
    if not controller.trigger_names or not triggers:
        return []
    lines = ["", f"  enum class Trigger : int32_t {{ {', '.join(f'{t} = {hash_of(t)}' for t in triggers)} }};",
             "  /// A name that no trigger of the graph has fails the build.",
             "  static consteval Trigger TriggerNamed(std::string_view name) {"]
    lines += [f'    if (name == "{t}") return Trigger::{t};' for t in triggers]
    lines += ['    throw "the graph has no trigger of that name";', "  }",
              "  void SetTrigger(Trigger trigger) { Target().SetTrigger(ParameterId(static_cast<int32_t>(trigger))); }",
              "  void ResetTrigger(Trigger trigger) { Target().ResetTrigger(ParameterId(static_cast<int32_t>(trigger))); }"]
    return lines


def flags(state):
    values = {"enter": True, "update": False, "exit": True, "move": False, "ik": False} | state["flags"]
    return f", DispatchFlags{{{', '.join(str(v).lower() for v in values.values())}}}" if state["flags"] else ""


def header(controller, origin):
    name = controller.name
    events = [(i, moment, state["key"] + moment) for i, state in enumerate(controller.states)
              for moment in state["events"]]
    lines = [f"// Generated from {origin}; do not edit.", "#pragma once", "",
             *(["#include <string_view>", ""] if named_triggers(controller) else []), '#include "animbind/binding.h"', "",
             "namespace zedivi::animbind {", "", f"extern const char k{name}Graph[];", ""]
    if controller.layers:
        lines += [f"class {name}Dispatcher final : public AnimatorDispatcher {{", " public:"]
        lines += [f"  Event<> On{event};" for _, _, event in events]
        lines += [f"  void {event}() {{ On{event}.Invoke(); }}" for _, _, event in events]
        lines += ["", "  void Dispatch(int state, StateMoment moment) override {"]
        lines += [f"    if (state == {i} && moment == StateMoment::{moment}) return {event}();"
                  for i, moment, event in events]
        lines += ["  }", "};", "", f"class {name}Receiver final : public BaseReceiverScript {{", " public:"]
        lines += [f"  {operation}" for parameter in controller.parameters
                  for operation in operations(parameter, controller.by_name)]
        lines += named_triggers(controller)
        lines += clickable_table(f"{name}Receiver", controller)
        lines += ["};", ""]
    lines += [f"struct {name} {{", f"  static constexpr const char* kGraph = k{name}Graph;"]
    if controller.layers:
        lines += [f"  using Dispatcher = {name}Dispatcher;", f"  using Receiver = {name}Receiver;"]
        lines += [f"  using {state['key']}SB = StateDispatch<Dispatcher, {i}{flags(state)}>;"
                  for i, state in enumerate(controller.states)]
        lines += [f"  using {alias} = {key}SB;" for alias, key in controller.aliases.items()]
        # A state that raises none of the dispatcher's events would pass nothing on: it gets no behaviour.
        dispatching = [state["key"] + "SB" for state in controller.states if state["events"]]
        lines += [f"  using Behaviours = BehaviourList<{', '.join(dispatching)}>;"]
    return "\n".join(lines + ["};", "", "}  // namespace zedivi::animbind", ""])


def source(controller, origin):
    graph = json.dumps(controller.graph(), separators=(",", ":"))
    return (f"// Generated from {origin}; do not edit.\nnamespace zedivi::animbind {{\n"
            f'extern const char k{controller.name}Graph[] = R"json({graph})json";\n}}\n')


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("file", type=pathlib.Path)
    output = parser.add_mutually_exclusive_group(required=True)
    output.add_argument("--out", type=pathlib.Path, help="the folder that receives the header and the source")
    output.add_argument("--clip", help="prints this clip in the form that a skin bundle holds")
    arguments = parser.parse_args()
    try:
        controller = Controller(arguments.file.read_text())
    except (Fault, tomllib.TOMLDecodeError) as fault:
        sys.exit(f"{arguments.file}: error: {fault}")
    except KeyError as key:
        sys.exit(f"{arguments.file}: error: {key} is missing")
    if arguments.clip:
        clips = [clip for clip in controller.clips if clip["name"] == arguments.clip]
        print(json.dumps(clips[0])) if clips else sys.exit(f"{arguments.file}: error: no clip '{arguments.clip}'")
        return
    write_if_changed(arguments.out / f"{arguments.file.stem}.h", header(controller, arguments.file.name))
    write_if_changed(arguments.out / f"{arguments.file.stem}.cpp", source(controller, arguments.file.name))


if __name__ == "__main__":
    main()
