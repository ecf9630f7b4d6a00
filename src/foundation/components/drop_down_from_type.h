#pragma once

#include <typeindex>

#include "engine/scene/node.h"

namespace zedivi::inline foundation {

/// Says of a text setting that an editor would offer, as its values, the names of a type's members of one type. The
/// running game never reads it.
struct DropDownFromTypeAttribute {
  /// Public and static members.
  static constexpr int kPublicStatic = 24;

  DropDownFromTypeAttribute(std::type_index dropDownType, std::type_index memberType, bool fields, bool properties)
      : DropDownType(dropDownType), MemberType(memberType), Fields(fields), Properties(properties) {}
  DropDownFromTypeAttribute(std::type_index dropDownType, std::type_index memberType, bool fields, bool properties,
                            bool methods, int flags, Ref<Node> reference)
      : DropDownType(dropDownType),
        MemberType(memberType),
        Fields(fields),
        Properties(properties),
        Methods(methods),
        Flags(flags),
        Reference(reference) {}

  /// The type whose members are listed, and the type that they must have.
  std::type_index DropDownType;
  std::type_index MemberType;
  bool Fields;
  bool Properties;
  bool Methods = false;
  /// Which members: their binding flags.
  int Flags = kPublicStatic;
  Ref<Node> Reference;
};

}  // namespace zedivi::inline foundation
