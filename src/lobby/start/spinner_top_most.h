/*
 * Reduces many club, profile, league and shop events to two streams without payload, one that asks
 * for the spinner and one that takes it away. The two classes share no state; only the two
 * spinner-info sources feed both, split by their flag. A request added to the showing class needs
 * both its success and its failure in the hiding class, or the spinner stays up until some other
 * hiding event arrives.
 */
#pragma once

#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/coat_of_arms/creation/club_creation.h"
#include "clubs/coat_of_arms/editor/editor_streams.h"
#include "clubs/config/config_controllers.h"
#include "clubs/config/config_streams.h"
#include "clubs/discovery/club_information_contracts.h"
#include "clubs/discovery/join_history.h"
#include "clubs/discovery/search_requests.h"
#include "clubs/my_club/contracts.h"
#include "clubs/records/joining.h"
#include "clubs/requests/join_requests.h"
#include "clubs/requests/recruit_requests.h"
#include "clubs/shops/boosters_shop.h"
#include "clubs/shops/contracts.h"
#include "clubs/shops/licence_shop.h"
#include "clubs/top/top.h"
#include "foundation/streams/streams.h"
#include "progression/leagues/leagues_controller.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/iap/iap_records.h"
#include "shop/iap/purchase_start.h"
#include "shop/transaction_history.h"
#include "ui/widgets/spinner_top_most.h"
#include "users/profile_requests.h"

// The lobby's requests that show the spinner over everything, and the answers that hide it. Each source's payload is
// dropped: the last event wins, with no pairing and no counting.

namespace zedivi::lobby {

// Two requests in a row emit two signals here, and the first hiding event after them ends the wait
// for both, even if the other is still running.
class ShowSpinnerTopMostStream final : public AbstractHotStream<Unit, ui::IShowSpinnerTopMostStream> {
  Observable<Unit> Describe() override {
    // The sources carry different payload types, and AsUnit gives them the single type that the
    // vector needs. A filter that reads the payload must therefore come before AsUnit.
    return rx::Merge(std::vector<Observable<Unit>>{
        clubsWantToUpdateConfigStream_->AsUnit(),
        clubsWantToUnlockStream_->AsUnit(),
        searchWebRequestSend_->AsUnit(),
        clubsMembersRequestStream_->AsUnit(),
        clubsInformationsWebrequestStream_->AsUnit(),
        wantToRequestClubsTopStream_->AsUnit(),
        wantToCreateClubStream_->AsUnit(),
        clubsCoatOfArmEditorRequestSaveCoatOfArmStream_->AsUnit(),
        joinRequestAnswerStream_->AsUnit(),
        wantToOpenBoostersShopStream_->AsUnit(),
        wantToOpenLicencePackShopStream_->AsUnit(),
        playerProfileRecruitPlayerStream_->AsUnit(),
        recruitRequestUserAnswerStream_->AsUnit(),
        wantToGoToUserClubJoinHistoryStream_->AsUnit(),
        playerProfileShowSpinnerStream_->Filter([](const users::PlayerProfilesSpinnerInfo& info) { return info.Show; })
            .AsUnit(),
        leaguesSpinnerInfoStream_->Filter([](const progression::LeaguesSpinnerInfo& info) { return info.Show; })
            .AsUnit(),
        startPurchaseStream_->AsUnit(),
    });
  }

  Inject<clubs::IClubsWantToUpdateConfigStream> clubsWantToUpdateConfigStream_;
  Inject<clubs::IClubsWantToUnlockStream> clubsWantToUnlockStream_;
  Inject<clubs::discovery::ISearchWebRequestSend> searchWebRequestSend_;
  Inject<clubs::IClubsMembersRequestStream> clubsMembersRequestStream_;
  Inject<clubs::IClubsInformationsWebrequestStream> clubsInformationsWebrequestStream_;
  Inject<clubs::IWantToRequestClubsTopStream> wantToRequestClubsTopStream_;
  Inject<clubs::creation::IWantToCreateClubStream> wantToCreateClubStream_;
  Inject<clubs::editor::IClubsCoatOfArmEditorRequestSaveCoatOfArmStream>
      clubsCoatOfArmEditorRequestSaveCoatOfArmStream_;
  // An answer by name, yet it begins a wait: the player's reply is itself sent off, and the hiding
  // class listens for validateJoinRequestAnswerStream_.
  Inject<clubs::IJoinRequestAnswerStream> joinRequestAnswerStream_;
  Inject<clubs::IWantToOpenBoostersShopStream> wantToOpenBoostersShopStream_;
  Inject<clubs::IWantToOpenLicencePackShopStream> wantToOpenLicencePackShopStream_;
  Inject<users::IPlayerProfileRecruitPlayerStream> playerProfileRecruitPlayerStream_;
  // This reply begins a wait as well. In the hiding class, validateRecruitUserRequestAnswerStream_
  // or a false verdict ends it.
  Inject<clubs::IRecruitRequestUserAnswerStream> recruitRequestUserAnswerStream_;
  // The history's request, not its successful answer: the answer also hides the spinner, and must leave it hidden
  // whichever of the two is heard first.
  Inject<clubs::discovery::IWantToGoToUserClubJoinHistoryStream> wantToGoToUserClubJoinHistoryStream_;
  // Carries both directions. An event with Show true passes the filter here and one with Show
  // false passes the filter in the hiding class, so each event drives exactly one of the two
  // streams.
  Inject<users::IPlayerProfileShowSpinnerStream> playerProfileShowSpinnerStream_;
  // Split by its Show flag in the same way, but injected by payload type, as it has no interface
  // of its own here.
  Inject<IObservable<progression::LeaguesSpinnerInfo>> leaguesSpinnerInfoStream_;
  // A started purchase can end in three ways in the hiding class: confirmed, failed or deferred.
  Inject<shop::IStartPurchaseStream> startPurchaseStream_;
};

// Has more sources than the showing class, because one wait can end in several ways. A hiding
// event needs no earlier request: it is sent on whether or not the spinner is up.
class HideSpinnerTopMostStream final : public AbstractHotStream<Unit, ui::IHideSpinnerTopMostStream> {
  Observable<Unit> Describe() override {
    // The order of this list gives no source priority; events pass through as they arrive.
    return rx::Merge(std::vector<Observable<Unit>>{
        clubsUnlockStream_->AsUnit(),
        searchClubResultStream_->AsUnit(),
        clubsInformationsStream_->AsUnit(),
        clubsMembersAnswerStream_->AsUnit(),
        getClubsTopAnswerStream_->AsUnit(),
        clubsCoatOfArmEditorSaveAnswerStream_->AsUnit(),
        createClubAnswerStream_->AsUnit(),
        validateJoinRequestAnswerStream_->AsUnit(),
        allBoostersListInfoReceivedStream_->AsUnit(),
        allLicencePackListInfoReceivedStream_->AsUnit(),
        sendRecruitUserAnswerStream_->AsUnit(),
        validateRecruitUserRequestAnswerStream_->AsUnit(),
        getTransactionHistoryAnswerStream_->AsUnit(),
        getUserAchievementsAnswerStream_->AsUnit(),
        getUserClubJoinHistoryRequestAnswerStream_->AsUnit(),
        playerProfileShowSpinnerStream_->Filter([](const users::PlayerProfilesSpinnerInfo& info) { return !info.Show; })
            .AsUnit(),
        leaguesSpinnerInfoStream_->Filter([](const progression::LeaguesSpinnerInfo& info) { return !info.Show; })
            .AsUnit(),
        purchaseFailedProductStream_->AsUnit(),
        confirmedTransactionParametersStream_->AsUnit(),
        // A request that fails gives no answer: its failure ends the wait too.
        clubsConfigFetchFailedStream_->AsUnit(),
        clubsMembersFetchEndedStream_->AsUnit(),
        clubsInformationsFetchFailedStream_->AsUnit(),
        recruitRequestVerdictStream_->Filter([](const clubs::RecruitRequestVerdict& v) { return !v.verdict; }).AsUnit(),
        boostersListFailedStream_->AsUnit(),
        licencePackListFailedStream_->AsUnit(),
        deferredPurchaseStream_->AsUnit(),
    });
  }

  Inject<clubs::IClubsUnlockStream> clubsUnlockStream_;
  Inject<clubs::discovery::ISearchClubResultStream> searchClubResultStream_;
  Inject<clubs::IClubsInformationsStream> clubsInformationsStream_;
  Inject<clubs::IClubsMembersAnswerStream> clubsMembersAnswerStream_;
  Inject<clubs::IGetClubsTopAnswerStream> getClubsTopAnswerStream_;
  Inject<clubs::editor::IClubsCoatOfArmEditorSaveAnswerStream> clubsCoatOfArmEditorSaveAnswerStream_;
  Inject<clubs::ICreateClubAnswerStream> createClubAnswerStream_;
  Inject<clubs::IValidateJoinRequestAnswerStream> validateJoinRequestAnswerStream_;
  Inject<clubs::IAllBoostersListInfoReceivedStream> allBoostersListInfoReceivedStream_;
  Inject<clubs::IAllLicencePackListInfoReceivedStream> allLicencePackListInfoReceivedStream_;
  Inject<clubs::ISendRecruitUserAnswerStream> sendRecruitUserAnswerStream_;
  Inject<clubs::IValidateRecruitUserRequestAnswerStream> validateRecruitUserRequestAnswerStream_;
  // The showing class has no source for transaction history, so this answer hides a spinner that
  // something else raised.
  Inject<shop::IGetTransactionHistoryAnswerStream> getTransactionHistoryAnswerStream_;
  Inject<users::IGetUserAchievementsAnswerStream> getUserAchievementsAnswerStream_;
  Inject<clubs::discovery::IGetUserClubJoinHistoryRequestAnswerStream> getUserClubJoinHistoryRequestAnswerStream_;
  // The other half of the flag: only events with Show false get through. Both filters must stay
  // exact opposites, or one event would show and hide at once, or do neither.
  Inject<users::IPlayerProfileShowSpinnerStream> playerProfileShowSpinnerStream_;
  Inject<IObservable<progression::LeaguesSpinnerInfo>> leaguesSpinnerInfoStream_;
  Inject<IObservable<shop::PurchaseFailedProduct>> purchaseFailedProductStream_;
  Inject<shop::IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
  Inject<clubs::IClubsConfigFetchFailedStream> clubsConfigFetchFailedStream_;
  // Signals the end of the fetch, not only a failure. Should the members' answer arrive as well,
  // the stream merely emits a second hide.
  Inject<clubs::IClubsMembersFetchEndedStream> clubsMembersFetchEndedStream_;
  Inject<clubs::IClubsInformationsFetchFailedStream> clubsInformationsFetchFailedStream_;
  // Only a false verdict hides the spinner. A true one is filtered out and leaves it to the other
  // sources.
  Inject<clubs::IRecruitRequestVerdictStream> recruitRequestVerdictStream_;
  Inject<clubs::shops::IBoostersListFailedStream> boostersListFailedStream_;
  Inject<clubs::shops::ILicencePackListFailedStream> licencePackListFailedStream_;
  // A deferred purchase is neither confirmed nor failed yet, so without this source the spinner
  // would stay up while it is pending.
  Inject<IObservable<shop::DeferredPurchase>> deferredPurchaseStream_;
};

}  // namespace zedivi::lobby
