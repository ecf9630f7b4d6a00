#pragma once

namespace zedivi::standin {

class StandIn;

/// The players' partner pictures, and the catalogs of custom avatars and frames.
void InstallPictures(StandIn& standIn);

}  // namespace zedivi::standin
