/*
 * Derives from the Grand Slam's information whether the leaderboard shows its all-trump tab. The
 * running slam's variants and a past result's variants travel separately, each released by its own
 * signal, and meet in one stream of booleans. The tab controller subscribes to that stream and
 * applies each value to the menu.
 */
#include "progression/grand_slam/grand_slam_streams.h"

#include <algorithm>

#include "foundation/streams/bindings.h"

namespace zedivi::progression {

Observable<std::vector<int>> CurrentGrandSlamActiveVariantsStream::Describe() {
  // A null information becomes an empty list, which further down counts as having no all-trump
  // variant.
  return currentGrandSlamInfoStream_->Map([](const std::shared_ptr<GrandSlamInformation>& info) {
    return info ? info->ActiveVariants() : std::vector<int>{};
  });
}

Observable<std::vector<int>> CurrentGrandSlamLeaderboardActiveVariantsStream::Describe() {
  // Only an opening emits; variants that change while the leaderboard is open wait for the next
  // one.
  return wantToDisplayGrandSlamLeaderboardStream_->WithLatestFrom(
      *currentGrandSlamActiveVariantsStream_, [](const Unit&, const std::vector<int>& variants) { return variants; });
}

Observable<std::vector<int>> GrandSlamResultLeaderboardActiveVariantsStream::Describe() {
  // Either side may arrive first: nothing is emitted until both have, so the two setters can be
  // called in any order.
  return grandSlamResultAvailableStream_->CombineLatest(
      *grandSlamResultActiveVariantsStream_, [](const Unit&, const std::vector<int>& variants) { return variants; });
}

bool AllTrumpNoTrumpLeaderboardTabEnabledStream::IsAllTrumpNoTrumpDeclarationVariantEnabled(
    const std::vector<int>& variantIds) {
  // With kAllTrumpVariant at 6, {1, 6} gives true, while {1} and an empty list give false.
  return std::ranges::find(variantIds, kAllTrumpVariant) != variantIds.end();
}

Observable<bool> AllTrumpNoTrumpLeaderboardTabEnabledStream::Describe() {
  // The two leaderboards share one tab menu, so whichever reported last decides.
  return currentGrandSlamLeaderboardActiveVariantsStream_->Merge(*grandSlamResultLeaderboardActiveVariantsStream_)
      .Map([](const std::vector<int>& variants) { return IsAllTrumpNoTrumpDeclarationVariantEnabled(variants); });
}

void GrandSlamLeaderboardTabActivationController::InitializeController() {
  allTrumpNoTrumpLeaderboardTabEnabledStream_->Subscribe(
      *this, [this](bool enable) { EnableAllTrumpNoTrumpDeclarationTab(enable); });
}

void GrandSlamLeaderboardTabActivationController::EnableAllTrumpNoTrumpDeclarationTab(bool enable) {
  // The menu may be bound later than this call, so enable is captured by value.
  exposer_->Use(*this, [enable](GrandSlamLeaderboardTabMenuExposer& exposer) {
    exposer.AtntButton().SetActive(enable);
    exposer.AtntFlexible().SetActive(enable);
    exposer.TriangleManager().GoToPos(0);
  });
}

void GrandSlamInstaller::InstallBindings(Container& container) {
  BindStream<CurrentGrandSlamInfoStream>(container);
  BindStream<GrandSlamResultAvailableStream>(container);
  BindStream<CurrentGrandSlamActiveVariantsStream>(container);
  BindStream<GrandSlamResultActiveVariantsStream>(container);
  BindStream<WantToDisplayGrandSlamLeaderboardStream>(container);
  BindStream<CurrentGrandSlamLeaderboardActiveVariantsStream>(container);
  BindStream<GrandSlamResultLeaderboardActiveVariantsStream>(container);
  BindStream<AllTrumpNoTrumpLeaderboardTabEnabledStream>(container);
  BindController<GrandSlamLeaderboardTabActivationController>(container);
}

}  // namespace zedivi::progression
