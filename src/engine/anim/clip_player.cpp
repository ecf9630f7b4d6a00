/*
 * Applies a clip to the nodes below a root and hands out the clip's events as their times pass.
 * `Start` must come first: it finds each track's node and component and notes the value they have
 * at that moment. `MoveTo` then writes every track's value for a time, and `TakeEvent` gives the
 * events up to that time, one per call. Reading and writing go through `Target`, which sends each
 * channel to the node's placement, the node itself or a component.
 */
#include "engine/anim/clip_player.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace {

/// The number of a placement that a channel moves, or null.
float* FieldOf(Placement& placement, Channel channel) {
  // An offset channel moves the same number as its plain one; `OriginOf` makes the difference
  // between them.
  switch (channel) {
    case Channel::X:
    case Channel::OffsetX: return &placement.position.x;
    case Channel::Y:
    case Channel::OffsetY: return &placement.position.y;
    case Channel::Width: return &placement.size.x;
    case Channel::Height: return &placement.size.y;
    case Channel::PivotX: return &placement.pivot.x;
    case Channel::PivotY: return &placement.pivot.y;
    case Channel::MinX: return &placement.anchorMin.x;
    case Channel::MinY: return &placement.anchorMin.y;
    case Channel::MaxX: return &placement.anchorMax.x;
    case Channel::MaxY: return &placement.anchorMax.y;
    // Null tells the callers to look for the channel elsewhere.
    default: return nullptr;
  }
}

float* FieldOf(Color& color, Channel channel) {
  switch (channel) {
    case Channel::Red: return &color.r;
    case Channel::Green: return &color.g;
    case Channel::Blue: return &color.b;
    case Channel::Opacity: return &color.a;
    default: return nullptr;
  }
}

float OriginOf(Channel channel, Vec2 rest) {
  return channel == Channel::OffsetX ? rest.x : channel == Channel::OffsetY ? rest.y : 0;
}

/// Nothing for a channel of the node itself; null when the node lacks what the channel needs.
std::optional<Component*> ComponentFor(Node& node, Channel channel) {
  // The group is added when it is missing, so these two channels do not fail for lack of a
  // component.
  if (channel == Channel::Alpha || channel == Channel::Interactable) return &node.GetOrAdd<CanvasGroup>();
  if (channel == Channel::Fill) return node.Get<Image>();
  // The colour is a mere probe: a field in it means that the channel is one of the four that need
  // a `Graphic`.
  if (Color any; FieldOf(any, channel)) return node.Get<Graphic>();
  return std::nullopt;
}

}  // namespace

float ClipPlayer::Target::Read() const {
  const Channel channel = track->channel;
  Placement placement = node->GetPlacement();
  // The inverse of `Write`: with a rest of 100 and the node at 130, an offset reads as 30, and
  // writing 30 puts the node back at 130.
  if (const float* field = FieldOf(placement, channel)) return *field - OriginOf(channel, rest);
  switch (channel) {
    case Channel::ScaleX: return node->Scale().x;
    case Channel::ScaleY: return node->Scale().y;
    case Channel::Rotation: return node->Rotation();
    case Channel::Active: return node->IsActiveSelf();
    case Channel::Alpha: return static_cast<CanvasGroup*>(component)->Alpha();
    case Channel::Interactable: return static_cast<CanvasGroup*>(component)->interactable;
    case Channel::Fill: return static_cast<Image*>(component)->FillAmount();
    // Only the colour channels are left here, so `FieldOf` finds a field, and `ComponentFor` has
    // chosen a `Graphic`.
    default: {
      Color color = static_cast<Graphic*>(component)->GetColor();
      return *FieldOf(color, channel);
    }
  }
}

void ClipPlayer::Target::Write(float value) const {
  const Channel channel = track->channel;
  // A whole placement is read, changed in one number and set again, so that the other numbers stay
  // as they are.
  Placement placement = node->GetPlacement();
  if (float* field = FieldOf(placement, channel)) {
    *field = value + OriginOf(channel, rest);
    return node->SetPlacement(placement);
  }
  // An ease may overshoot.
  const float fraction = std::clamp(value, 0.f, 1.f);
  switch (channel) {
    case Channel::ScaleX: return node->SetScale({value, node->Scale().y});
    case Channel::ScaleY: return node->SetScale({node->Scale().x, value});
    case Channel::Rotation: return node->SetRotation(value);
    // Anything above 0 is active, so an ease from 0 to 1 switches the node on as soon as it leaves
    // 0.
    case Channel::Active: return node->SetActive(value > 0);
    case Channel::Alpha: return static_cast<CanvasGroup*>(component)->SetAlpha(fraction);
    case Channel::Fill: return static_cast<Image*>(component)->SetFillAmount(fraction);
    case Channel::Interactable: {
      auto& group = *static_cast<CanvasGroup*>(component);
      group.interactable = group.takesPointer = value > 0;
      return;
    }
    default: {
      auto& graphic = *static_cast<Graphic*>(component);
      Color color = graphic.GetColor();
      *FieldOf(color, channel) = fraction;
      graphic.SetColor(color);
    }
  }
}

void ClipPlayer::Start(std::shared_ptr<const AnimationClip> clip, Node& root, RestPositions& rests) {
  clip_ = std::move(clip);
  time_ = 0;
  finalPoseSet_ = false;
  eventsTaken_ = 0;
  targets_.clear();
  for (const AnimationClip::Track& track : clip_->tracks) {
    Node* node = track.path.empty() ? &root : root.Find(track.path);
    const auto component = node ? ComponentFor(*node, track.channel) : nullptr;
    // A missing node and a missing component both arrive here as a null pointer inside the
    // optional. An empty optional means that the node itself is enough, and passes.
    if (component && !*component) {
      if (!track.optional) LogError("The clip {} cannot move '{}' under {}", clip_->name, track.path, root.Path());
      continue;
    }
    // The first position seen for a path is kept for all later clips that share `rests`, so
    // offsets do not add up when a clip starts while the node is displaced.
    const Vec2 rest = rests.try_emplace(track.path, node->AnchoredPosition()).first->second;
    // The target points into the clip's track list, which `clip_` keeps alive.
    Target& target = targets_.emplace_back(Target{&track, node, component.value_or(nullptr), rest});
    target.start = target.Read();
  }
}

void ClipPlayer::MoveTo(double time) {
  // Noted even after the final pose, as events and the reported time still depend on it.
  time_ = time;
  if (finalPoseSet_) return;
  // The call that reaches the end still writes its pose; later ones write nothing, which leaves
  // the nodes free for others to move.
  finalPoseSet_ = !clip_->loop && time >= clip_->length;
  // In a looping 2 s clip, 4.5 s shows the pose at 0.5 s.
  const double at = clip_->loop ? std::fmod(time, clip_->length) : time;
  for (const Target& target : targets_) {
    if (target.node) target.Write(target.track->ValueAt(at, target.start));
  }
}

const std::string* ClipPlayer::TakeEvent() {
  const auto& events = clip_->events;
  if (events.empty()) return nullptr;
  // The running count gives both lap and place. With events at 0.5 s and 1.5 s in a looping 2 s
  // clip and 2 taken, the next is the first of lap 1, due at 2.5 s. At 2.6 s it is returned, and
  // the one after, due at 3.5 s, is not.
  const size_t lap = eventsTaken_ / events.size();
  const AnimationClip::Cue& next = events[eventsTaken_ % events.size()];
  if ((lap > 0 && !clip_->loop) || lap * clip_->length + next.time > time_) return nullptr;
  ++eventsTaken_;
  return &next.name;
}

}  // namespace zedivi::inline engine
