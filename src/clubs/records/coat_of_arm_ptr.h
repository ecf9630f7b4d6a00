#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace zedivi::clubs {

class CoatOfArm;
/// A shared coat of arms, whose record counts its holders.
using CoatOfArmPtr = boost::intrusive_ptr<CoatOfArm>;

}  // namespace zedivi::clubs
