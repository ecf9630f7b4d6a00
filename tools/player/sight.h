#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/draw_list.h"
#include "engine/scene/node.h"

namespace zedivi::drive {

/// A visible node that shows text or takes input.
struct SeenNode {
  Ref<Node> node;
  std::string path;
  std::string text;
  /// In pixels, `min` being the top left corner.
  Rect rect;
  /// A press there would reach it now.
  bool tap = false;
  /// A text's size in canvas units, once shrunk to fit and scaled with its node; and whether it is cut short or spills
  /// out of its rectangle.
  float textSize = 0;
  bool textCut = false;
  /// For a node that takes input: the size within which a press finds it, in canvas units.
  Vec2 hitSize;
};

/// What a player sees at one moment. It is not kept across frames.
class Sight {
 public:
  Sight();

  std::vector<SeenNode> Nodes() const;
  /// The visible nodes that have a press or drag handler, from back to front.
  std::vector<Node*> InputNodes() const;

  /// The visible nodes that a name, the end of a path or a shown text stands for, frontmost first. A node is visible
  /// when something on it or below is.
  std::vector<Node*> Find(const std::string& target) const;

  /// A point of the canvas at which a press would reach the node.
  std::optional<Vec2> TapPoint(Node& node) const;

  /// Every text; and every input, as [Name] if it can be tapped and (Name) if not.
  std::string Describe() const;

 private:
  bool Reaches(Vec2 point, Node& node) const;
  /// What a press on the node would reach, as the input finds it; and the node, this one or a parent, of the nearest
  /// press handler. A look asks both of the same nodes many times, and the scene does not change while it lasts.
  const Node* ReceiverOf(Node& hit) const;
  const Node* PressNodeOf(const Node& node) const;
  /// The node, this one or a parent, of the nearest press or drag handler; the draw items of one node, and the nodes
  /// of one parent, ask the same.
  Node* HandlerNodeOf(Node& node) const;
  Node* InputNodeOf(const Graphic& graphic) const;

  DrawList all_;
  DrawList visible_;
  mutable std::unordered_map<const Node*, const Node*> receivers_;
  mutable std::unordered_map<const Node*, const Node*> press_nodes_;
  mutable std::unordered_map<const Node*, Node*> handler_nodes_;
};

}  // namespace zedivi::drive
