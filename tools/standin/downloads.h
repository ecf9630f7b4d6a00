#pragma once

namespace zedivi::standin {

class StandIn;

/// What the loading can be sent to fetch: skin 6 (`startup skinId 6`), and the texts of version "next"
/// (`startup locVersion next`).
void InstallDownloads(StandIn& standIn);

}  // namespace zedivi::standin
