#pragma once

#include <memory>
#include <vector>

#include "engine/di/late.h"
#include "engine/scene/node.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "progression/grand_slam.h"
#include "ui/widgets/tabs.h"

namespace zedivi::progression {

/// The current grand slam, each time that the lobby's start tells it.
struct ICurrentGrandSlamInfoStream : virtual IObservable<std::shared_ptr<GrandSlamInformation>> {};
struct ICurrentGrandSlamInfoSetter {
  virtual ~ICurrentGrandSlamInfoSetter() = default;
  virtual void SetInfo(std::shared_ptr<GrandSlamInformation> grandSlamInformation) = 0;
};

/// The result of a past grand slam waits for the player.
struct IGrandSlamResultAvailableStream : virtual IObservable<Unit> {};
struct IGrandSlamResultAvailableSetter {
  virtual ~IGrandSlamResultAvailableSetter() = default;
  virtual void SetResultAvailable(bool isResultAvailable) = 0;
};

struct ICurrentGrandSlamActiveVariantsStream : virtual IObservable<std::vector<int>> {};

/// The running grand slam's leaderboard is being opened.
struct IWantToDisplayGrandSlamLeaderboardStream : virtual IObservable<Unit> {};
struct IWantToDisplayGrandSlamLeaderboardSetter {
  virtual ~IWantToDisplayGrandSlamLeaderboardSetter() = default;
  virtual void SetWantToDisplay() = 0;
};

/// The variants of the running grand slam, once per opening of its leaderboard.
struct ICurrentGrandSlamLeaderboardActiveVariantsStream : virtual IObservable<std::vector<int>> {};

/// The variants of the past result being shown.
struct IGrandSlamResultActiveVariantsStream : virtual IObservable<std::vector<int>> {};
struct IGrandSlamResultActiveVariantsSetter {
  virtual ~IGrandSlamResultActiveVariantsSetter() = default;
  virtual void SetActiveVariants(std::vector<int> variants) = 0;
};

struct IGrandSlamResultLeaderboardActiveVariantsStream : virtual IObservable<std::vector<int>> {};

/// Whether the leaderboard shows the all-trump tab.
struct IAllTrumpNoTrumpLeaderboardTabEnabledStream : virtual IObservable<bool> {};

class CurrentGrandSlamInfoStream final
    : public SubjectStream<std::shared_ptr<GrandSlamInformation>, ICurrentGrandSlamInfoStream,
                           ICurrentGrandSlamInfoSetter> {
 public:
  void SetInfo(std::shared_ptr<GrandSlamInformation> grandSlamInformation) override { OnNext(grandSlamInformation); }
};

class GrandSlamResultAvailableStream final
    : public SubjectStream<Unit, IGrandSlamResultAvailableStream, IGrandSlamResultAvailableSetter> {
 public:
  void SetResultAvailable(bool isResultAvailable) override {
    if (isResultAvailable) OnNext(Unit{});
  }
};

class WantToDisplayGrandSlamLeaderboardStream final
    : public SubjectStream<Unit, IWantToDisplayGrandSlamLeaderboardStream, IWantToDisplayGrandSlamLeaderboardSetter> {
 public:
  void SetWantToDisplay() override { OnNext(Unit{}); }
};

class GrandSlamResultActiveVariantsStream final
    : public SubjectStream<std::vector<int>, IGrandSlamResultActiveVariantsStream,
                           IGrandSlamResultActiveVariantsSetter> {
 public:
  void SetActiveVariants(std::vector<int> variants) override { OnNext(variants); }
};

class CurrentGrandSlamActiveVariantsStream final
    : public AbstractReplayLastStream<std::vector<int>, ICurrentGrandSlamActiveVariantsStream> {
  Observable<std::vector<int>> Describe() override;

  Inject<ICurrentGrandSlamInfoStream> currentGrandSlamInfoStream_;
};

/// The latest variants, sampled at each opening; an opening before any grand slam gives nothing.
class CurrentGrandSlamLeaderboardActiveVariantsStream final
    : public AbstractReplayLastStream<std::vector<int>, ICurrentGrandSlamLeaderboardActiveVariantsStream> {
  Observable<std::vector<int>> Describe() override;

  Inject<IWantToDisplayGrandSlamLeaderboardStream> wantToDisplayGrandSlamLeaderboardStream_;
  Inject<ICurrentGrandSlamActiveVariantsStream> currentGrandSlamActiveVariantsStream_;
};

/// Once a result is known to wait and its variants have come, the latest variants at each of either.
class GrandSlamResultLeaderboardActiveVariantsStream final
    : public AbstractReplayLastStream<std::vector<int>, IGrandSlamResultLeaderboardActiveVariantsStream> {
  Observable<std::vector<int>> Describe() override;

  Inject<IGrandSlamResultAvailableStream> grandSlamResultAvailableStream_;
  Inject<IGrandSlamResultActiveVariantsStream> grandSlamResultActiveVariantsStream_;
};

class AllTrumpNoTrumpLeaderboardTabEnabledStream final
    : public AbstractReplayLastStream<bool, IAllTrumpNoTrumpLeaderboardTabEnabledStream> {
 public:
  static constexpr int kAllTrumpVariant = 6;

  static bool IsAllTrumpNoTrumpDeclarationVariantEnabled(const std::vector<int>& variantIds);

 private:
  Observable<bool> Describe() override;

  Inject<ICurrentGrandSlamLeaderboardActiveVariantsStream> currentGrandSlamLeaderboardActiveVariantsStream_;
  Inject<IGrandSlamResultLeaderboardActiveVariantsStream> grandSlamResultLeaderboardActiveVariantsStream_;
};

inline constexpr char kGrandSlamTabMenu[] = "GrandSlam/Leaderboard/TabMenu";

/// The leaderboard's row of variant tabs.
class GrandSlamLeaderboardTabMenuExposer final : public Component {
 public:
  Node& AtntButton() const { return *atntButton; }
  Node& AtntFlexible() const { return *atntFlexible; }
  ui::TriangleManager& TriangleManager() const { return *triangleManager; }

  Ref<Node> atntButton;
  /// Shown and hidden with the all-trump tab.
  Ref<Node> atntFlexible;
  Ref<ui::TriangleManager> triangleManager;
};

/// Shows the all-trump tab only where the grand slam has that variant, and brings the marker back to the first tab.
/// It listens from the lobby's start; the leaderboard, built at its first opening, takes what it was told before.
class GrandSlamLeaderboardTabActivationController final : public AbstractController {
 public:
  void EnableAllTrumpNoTrumpDeclarationTab(bool enable);

 private:
  void InitializeController() override;

  Inject<IAllTrumpNoTrumpLeaderboardTabEnabledStream> allTrumpNoTrumpLeaderboardTabEnabledStream_;
  Inject<Late<GrandSlamLeaderboardTabMenuExposer>> exposer_{kGrandSlamTabMenu};
};

struct GrandSlamInstaller {
  /// The streams, then the tab controller, which needs the leaderboard's tab menu, bound late by the leaderboard.
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::progression
