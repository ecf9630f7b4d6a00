#pragma once

#include <string>
#include <vector>

#include "engine/di/container.h"
#include "engine/scene/node.h"

namespace zedivi {

/// What is wrong with the views and objects that a build reached by id: a member of one object that found none or
/// several (an optional one may find none where another lookup of its id found it), an id that names more than one
/// object in one context where no member gathers all that it names, and an id in the form of a path that is not the
/// path of the node that it names, unless `writtenOnce` says that it is a constant written once. Reads the contexts of
/// every node below `root`, and the lookups noted while it was built.
std::vector<std::string> IdWiringFaults(const Node& root, const IdLookups& lookups,
                                        const Function<bool(const std::string&)>& writtenOnce);

}  // namespace zedivi
