#pragma once

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <stdexcept>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "foundation/localization/visual_state_localization.h"

// Maps from the values of an enumeration, described with `BOOST_DESCRIBE_ENUM`, to a look. The builder fills one in
// (`mute[Mute::On].sceneObjects = {cross}`), and the script calls `SetVisualState`.

namespace zedivi::ui {

/// One descriptor for each value, in ascending order.
template <class TEnumType, class TDescriptor>
class VisualStateMap {
 public:
  /// The record of one value: `itemType` and the map's look.
  using Descriptor = TDescriptor;

  VisualStateMap() {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<TEnumType>>(
        [this](auto described) { internalList.push_back({described.value}); });
    std::ranges::sort(internalList, {}, &Descriptor::itemType);
  }

  /// Throws for a value that the enumeration does not name.
  Descriptor& operator[](TEnumType type) {
    const auto found = std::ranges::find(internalList, type, &Descriptor::itemType);
    if (found == internalList.end()) throw std::logic_error("No visual state matches that value");
    return *found;
  }

 protected:
  std::vector<Descriptor> internalList;
};

template <class TEnumType>
struct NodesDescriptor {
  bool IsToActivate(TEnumType enumType, bool isFlagged) const {
    const auto own = static_cast<uint64_t>(itemType), asked = static_cast<uint64_t>(enumType);
    return isFlagged ? (asked & own) == own : asked == own;
  }
  void SetSceneObjectsActive(bool active) const {
    for (const auto& node : sceneObjects) node->SetActive(active);
  }

  TEnumType itemType;
  std::vector<Ref<Node>> sceneObjects;
};

/// Shows the nodes of a value and hides the others. With flags it shows those of every value contained in the state,
/// and none for the state 0.
template <class TEnumType>
class VisualStateSceneObject : public VisualStateMap<TEnumType, NodesDescriptor<TEnumType>> {
 public:
  explicit VisualStateSceneObject(bool isFlagged = false) : enumIsFlagged_(isFlagged) {}

  void SetVisualState(TEnumType type) const {
    if (enumIsFlagged_ && static_cast<uint64_t>(type) == 0) {
      for (const auto& descriptor : this->internalList) descriptor.SetSceneObjectsActive(false);
      return;
    }
    // Hiding comes first, since a node may be listed under several values.
    for (const bool active : {false, true}) {
      for (const auto& descriptor : this->internalList) {
        if (descriptor.IsToActivate(type, enumIsFlagged_) == active) descriptor.SetSceneObjectsActive(active);
      }
    }
  }

 private:
  bool enumIsFlagged_;
};

template <class TEnumType>
struct SpriteDescriptor {
  TEnumType itemType;
  Sprite sprite;
};

/// A value with no sprite disables the image.
template <class TEnumType>
struct VisualStateSpriteChange : VisualStateMap<TEnumType, SpriteDescriptor<TEnumType>> {
  void SetVisualState(TEnumType type) {
    const Sprite& sprite = (*this)[type].sprite;
    image->SetEnabled(static_cast<bool>(sprite));
    if (sprite) image->SetSprite(sprite);
  }

  Ref<Image> image;
};

template <class TEnumType>
struct TextDescriptor {
  TEnumType itemType;
  /// A localization key.
  std::string text;
};

/// A value with no key blanks the label.
template <class TEnumType>
struct VisualStateTextChange : VisualStateMap<TEnumType, TextDescriptor<TEnumType>> {
  void SetVisualState(TEnumType type, IVisualStateLocalizationManager& visualStateLocalizationManager,
                      const std::vector<std::string>& parameters = {}) {
    const std::string& key = (*this)[type].text;
    text->SetText(key.empty() ? "" : visualStateLocalizationManager.Get(key, parameters));
  }

  Ref<Text> text;
};

}  // namespace zedivi::ui
