/*
 * Draws the gift rows, scrolls them, builds the gift list from the server's answer and runs the
 * window that holds the tabs. A fetch passes through GetMessagesTask to InitAllGifts, which
 * replaces allGifts_, refills the rows and reports the counts. GiftsExposer shows one gift at a
 * time and is reused, so each drawing begins with Reset and ends in SetGiftView. Taps from the
 * rows go into one throttled stream, and CanvasMessagesCenterScript passes events between the
 * panels, the counters and the graph that opens and closes it.
 */
#include "social/message_center/message_center.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/account_links.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/rx_extensions.h"
#include "sdk/store.h"
#include "shop/chips/canvas_shop.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "social/friends/friend_invitations.h"
#include "social/gift_services.h"
#include "social/send_gifts/send_gifts.h"
#include "ui/chips_amount_animator.h"
#include "ui/icons.h"
#include "users/profile_services.h"

namespace zedivi::social {
namespace {

using Kind = Gift::GiftEnum;

constexpr Seconds kColorFade{0.3};
constexpr Seconds kGainTime{0.3};
// Pause after the gain has appeared, so that it can be read before the row is redrawn.
constexpr Seconds kGainRest{0.15};
constexpr Vec2 kGainFrom{10, 0}, kGainTo{10, 40};
/// Half a second between two taps on the rows, whichever they are.
constexpr Seconds kClickThrottle{0.5};
/// A wheel with nothing to say of its next spin counts down a day.
constexpr int kDefaultWheelWait = 86400;

}  // namespace

// Google and Apple rows keep their own colours at any position; the rest alternate, index 0 taking
// the even colours and index 1 the odd ones.
const GiftRowColors& GiftsExposer::ColorsFor(Gift::GiftEnum kind, int index) {
  if (kind == Kind::GoogleConnect) return GoogleConnectColors;
  if (kind == Kind::AppleConnect) return AppleConnectColors;
  return index % 2 != 0 ? OddColors : EvenColors;
}

void GiftsExposer::MyInitialize() {
  // Without a wheel service a wheel row can still be drawn, but its button stays hidden.
  wheelReachable = static_cast<bool>(wheelOfFortuneService_);
  MyInitialized(*avatarSpriteInfoUpdatedStream_, *singleUserUpdatedStream_);
}

// Subscribes once for the life of the row and compares with the gift shown at that moment, because
// a reused row changes gift without subscribing again.
void GiftsExposer::MyInitialized(const users::IAvatarSpriteInfoStream& avatarUpdates,
                                 const users::ISingleUserUpdatedStream& singleUserUpdatedStream) {
  // Each row picks the updates of the sender of its gift.
  singleUserUpdatedStream.Subscribe(Disposable, [this](const users::UserInformationPtr& user) {
    if (currentExposedGift_ && user->UId == currentExposedGift_->Uid()) SetGiverInfos(user);
  });
  avatarUpdates.Subscribe(Disposable, [this](const users::AvatarSpriteInfoPtr& info) {
    if (currentExposedGift_ && info->Uid == currentExposedGift_->Uid()) SetGiverImage(info);
  });
}

void GiftsExposer::SetExposedGift(std::shared_ptr<Gift> exposed, int index) {
  // EndAnimation sets IsAnimationOver, so it has to come before the flag is lowered for the new
  // gift.
  EndAnimation();
  IsAnimationOver = false;
  currentGiftIndex_ = index;
  currentExposedGift_ = std::move(exposed);
  Reset();
  SetGiftView();
}

void GiftsExposer::GiftClickedHandler() {
  // A tap anywhere on the row is its claim button's while it shows.
  if (btn->IsActiveInHierarchy()) button->ClickAnimationAndSound();
  // Sent even when the button is hidden; HandleSendRequestGifts ignores gifts that are not
  // available.
  sendGiftClicked_.Invoke(*this);
}

// Closes the animation and redraws the row from the gift's present state, which an answer may have
// changed since the row was last drawn.
void GiftsExposer::EndAnimationHandler() {
  if (isDestroyed) return;
  EndAnimation();
  if (!currentExposedGift_) return;
  Reset();
  SetGiftView();
}

void GiftsExposer::EndAnimation() {
  if (isDestroyed) return;
  IsAnimationOver = true;
  if (GetNode().IsActiveInHierarchy()) exposedTransform->SetSiblingIndex(0);
}

void GiftsExposer::OnDisabled() {
  // An unfinished animation is closed while the gift is still there, since the redraw needs it.
  // PlayGiftsAnimation may be waiting on this row.
  if (!IsAnimationOver) EndAnimationHandler();
  currentExposedGift_.reset();
}

void GiftsExposer::OnDestroyed() {
  colorAnimationToken_.Renew();
  ComponentDisposable::OnDestroyed();
}

// The positions are the RowNode values by which Show, shown_ and SetGiftView index, so a change of
// order here must be made there too. Nodes that have not been built yet are null.
std::array<Node*, GiftsExposer::kRowNodes> GiftsExposer::GiftNodes() const {
  return {btn.Get(),       iconChips.Get(),    iconGift.Get(),       iconVideo.Get(),     nbChips.Get(),   apple.Get(),
          google.Get(),    facebook.Get(),     giver.Get(),          vavuReminder.Get(),  multiPass.Get(), video.Get(),
          wheelFree.Get(), wheelPremium.Get(), timerContainer.Get(), dailyGiftTimer.Get()};
}

// Opens a drawing: until SetGiftView closes it, Show only notes its choice. A node shown both
// before and after is therefore not switched off in between.
void GiftsExposer::Reset() {
  shown_.fill(false);
  // The row's own nodes, which last as long as it: gathered once, and again as one is made.
  if (!drawnNodes_.front()) drawnNodes_ = GiftNodes();
  drawing_ = true;
}

// Makes a node's content the first time it is needed. The pending flag is cleared first, so later
// calls return at once, and the node array is gathered again because it held null for what has
// just been made.
void GiftsExposer::Build(RowNode node) {
  if (!std::exchange(pending_[node], false)) return;
  Instantiate([&] { buildRowNode(*this, node); });
  if (drawnNodes_.front()) drawnNodes_ = GiftNodes();
}

// Outside a drawing the switch is immediate. Hiding a node that was never built does nothing and
// does not build it.
void GiftsExposer::Show(RowNode node, bool shown) {
  if (drawing_) {
    shown_[node] = shown;
    return;
  }
  if (shown) Build(node);
  if (Node* made = GiftNodes()[node]) made->SetActive(shown);
}

// Compares the text as given, before upper-casing, so an unchanged title costs neither the
// conversion nor a new layout of the text.
void GiftsExposer::SetTitle(std::string text) {
  if (text == titleSource_) return;
  titleSource_ = std::move(text);
  textTitle->SetText(ToUpper(titleSource_));
}

void GiftsExposer::SetColors() {
  const GiftRowColors& colors = ColorsFor(currentExposedGift_->GiftType, currentGiftIndex_);
  // A fade under way begins again, towards the new colours from those that it then finds, as a new fade would; one
  // that has not begun only goes elsewhere.
  if (colorFade_.IsActive()) {
    fadeTo_ = &colors;
    if (std::exchange(fadeBegun_, false)) colorFade_.Restart();
    return;
  }
  ColorChangeTask(colors, colorAnimationToken_);
}

void GiftsExposer::ColorChangeTask(const GiftRowColors& colors, Lifetime& token) {
  // Keeps a pointer, not a copy, so the colours must outlive the fade. SetColors relies on this
  // pointer to redirect a fade that is already running.
  fadeTo_ = &colors;
  fadeBegun_ = false;
  // One fade for the four colours, each from the colour that it finds as the fade begins.
  colorFade_ = TweenValue(token, 0, 1, kColorFade, [this](float t) {
    if (!std::exchange(fadeBegun_, true)) {
      fadeFrom_ = {backgroundGift->GetColor(), middleGift->GetColor(), textTitle->GetColor(), textName->GetColor()};
    }
    const GiftRowColors& to = *fadeTo_;
    // The last step takes the target itself, so rounding in Lerp cannot leave a colour slightly
    // off.
    const auto between = [t](Color from, Color to) { return t == 1 ? to : Lerp(from, to, t); };
    backgroundGift->SetColor(between(fadeFrom_.back, to.back));
    middleGift->SetColor(between(fadeFrom_.middle, to.middle));
    textTitle->SetColor(between(fadeFrom_.title, to.title));
    textName->SetColor(between(fadeFrom_.text, to.text));
  });
}

// Builds first, because the label and the timer belong to the countdown's content. The timer
// starts from the gift's reception and not from the drawing: a wait of 600 seconds received at
// second 100 still ends at 700 if the row is redrawn at 400.
void GiftsExposer::ShowCountdown(std::string_view textKey, int seconds) {
  Build(kCountdown);
  textTimer->SetText(Localize(textKey));
  timer->Initialize(Seconds(seconds), Seconds(currentExposedGift_->ReceivedTime));
}

void GiftsExposer::SetGameAsGiver(std::string_view nameKey) {
  textName->SetText(Localize(nameKey));
  imageGiver->SetAvatar(spriteVavu);
  imageGiver->SetDefaultFrame();
}

void GiftsExposer::SetGiftView() {
  SetColors();
  // GainChipsAnimation fades both icons to 0, so a reused row would show neither without this.
  canvasGroupIconGift->SetAlpha(1);
  canvasGroupIconVideo->SetAlpha(1);
  SetKindView(*currentExposedGift_);
  // After a reset, each node is switched once, to what the kind chose.
  if (!std::exchange(drawing_, false)) return;
  // Build comes before the switch in each turn, since it is what puts a new node into drawnNodes_.
  // Nodes that were not chosen are hidden without being built.
  for (size_t i = 0; i < drawnNodes_.size(); ++i) {
    if (shown_[i]) Build(static_cast<RowNode>(i));
    if (drawnNodes_[i]) drawnNodes_[i]->SetActive(shown_[i]);
  }
}

// Each kind sets its texts and names the nodes it wants; after a Reset those not named end up
// hidden. An unrecognized kind therefore leaves the row without any of these nodes.
void GiftsExposer::SetKindView(const Gift& gift) {
  const auto show = [this](std::initializer_list<RowNode> nodes) {
    for (const RowNode node : nodes) Show(node);
  };
  // Shared by the three connection rows, which differ in texts, icon and the config key that holds
  // the chips offered.
  const auto partner = [&](std::string_view title, std::string_view text, const char* amountKey, RowNode icon) {
    SetTitle(Localize(title));
    textName->SetText(Localize(text, {{"%NB_CHIPS%", LocalizeNumber(config->GetInt(amountKey))}}));
    show({kButton, kGiftIcon, icon});
  };
  switch (gift.GiftType) {
    case Kind::FacebookConnect:
      return partner("MC_FACEBOOK_GIFT_TITLE", "MC_FACEBOOK_GIFT_TEXT", FacebookIncentiveKey, kFacebook);
    case Kind::GoogleConnect:
      return partner("MC_GOOGLE_GIFT_TITLE", "MC_GOOGLE_GIFT_TEXT", GoogleIncentiveKey, kGoogle);
    case Kind::AppleConnect: return partner("MC_APPLE_GIFT_TITLE", "MC_APPLE_GIFT_TEXT", AppleIncentiveKey, kApple);
    case Kind::DailyGift:
      SetTitle(Localize("MC_DAILY_GIFT"));
      SetGameAsGiver("MC_DAILY_GIFT_USER_NAME");
      // The countdown is built only for a daily gift that is not ready, so a claimable one never
      // needs it.
      if (gift.IsAvailable) {
        show({kButton});
      } else {
        show({kCountdown});
        ShowCountdown("MC_DAILY_GIFT_NEXT", gift.NextInSeconds);
      }
      return show({kGiftIcon, kGiver});
    case Kind::WheelOfFortune: return SetWheelOfFortune();
    case Kind::MultipassGift:
      SetTitle(Localize("MC_MULTIPASS_GIFT", {{"%NB_CLAIM%", LocalizeNumber(gift.TotalClaimCount)}}));
      textName->SetText(LocalizeNumber(gift.RemainingClaimCount) + "/" + LocalizeNumber(gift.TotalClaimCount));
      // Prepared even when the gift is available, while the line below shows either the button or
      // the countdown. This also builds the countdown's content.
      ShowCountdown("MC_MULTIPASS_NEXT", gift.NextInSeconds);
      show({gift.IsAvailable ? kButton : kCountdown, kGiftIcon, kMultipass});
      return;
    case Kind::ReminderGift:
      SetTitle(Localize("MC_REMINDER_GIFT_TITLE"));
      textName->SetText(Localize("MC_REMINDER_GIFT_NAME"));
      return show({kButton, kGiftIcon, kReminder});
    case Kind::MysteryGift:
    case Kind::InviteFriendGift:
      SetTitle(Localize(gift.GiftType == Kind::MysteryGift ? "MC_MYSTERY_GIFT_TITLE" : "MC_INVITE_FRIEND_GIFT_TITLE"));
      // What the services know now is drawn at once; if the sender's details arrive later, the
      // subscriptions of MyInitialized fill them in.
      SetGiverInfos(usersInformationService_->GetUserInformation(gift.Uid()));
      SetGiverImage(usersAvatarService_->GetUserAvatarInfo(gift.Uid()));
      return show({kButton, kGiftIcon, kGiver});
    case Kind::RefundGift:
      SetTitle(Localize("MC_REFUND_GIFT_TITLE"));
      SetGameAsGiver("MC_REFUND_GIFT_USER_NAME");
      return show({kButton, kGiftIcon, kGiver});
    case Kind::MovieTicket:
      SetTitle(Localize("MC_VIDEO_GIFT_TITLE"));
      textName->SetText(Localize("MC_VIDEO_GIFT_TEXT"));
      return show({kButton, kVideoIcon, kVideo});
    case Kind::FacebookShareGift:
      SetTitle(Localize("MC_FACEBOOK_SHARE_GIFT_TITLE"));
      textName->SetText(Localize("MC_FACEBOOK_SHARE_GIFT_TEXT"));
      return show({kButton, kGiftIcon, kFacebook});
  }
  LogWarning("Gift Type Not Recognized : {0}", static_cast<int>(gift.GiftType));
}

// An available free spin wins over a premium one, and with neither the row counts down to the next
// free spin. LaunchAnimationClicked also calls this outside a drawing, where each Show takes
// effect immediately.
void GiftsExposer::SetWheelOfFortune() {
  const auto* wheel = dynamic_cast<const WheelOfFortuneGift*>(currentExposedGift_.get());
  if (!wheel) {
    LogWarning("Gift Type Not Recognized : {0}", static_cast<int>(currentExposedGift_->GiftType));
    return;
  }
  // Has to come first: the timer's label belongs to the countdown, which may not have been built
  // yet, even if this row will not show it.
  Build(kCountdown);
  textTimer->SetText(Localize("MC_WHEEL_OF_FORTUNE_NEXT_SPIN"));
  if (wheel->Free && wheel->Free->IsAvailable) {
    SetTitle(Localize("MC_WHEEL_OF_FORTUNE_TITLE"));
    textName->SetText(Localize("MC_WHEEL_OF_FORTUNE_SPIN"));
    for (const RowNode node : {kGiftIcon, kWheelFree}) Show(node);
    Show(kButton, wheelReachable);
    return;
  }
  if (wheel->Premium && wheel->Premium->IsAvailable) {
    const auto& premium = *wheel->Premium;
    SetTitle(Localize("MC_WHEEL_OF_FORTUNE_PREMIUM_TITLE"));
    // The count appears only when more than one premium spin is on offer: with 2 of 3 left, {0}
    // becomes 2 and {1} becomes 3.
    textName->SetText(premium.MaxCount < 2 ? Localize("MC_WHEEL_OF_FORTUNE_PREMIUM_SPIN")
                                           : Localize("MC_WHEEL_OF_FORTUNE_PREMIUM_SPIN_MULTIPLE",
                                                      {{"{0}", LocalizeNumber(premium.RemainingCount)},
                                                       {"{1}", LocalizeNumber(premium.MaxCount)}}));
    for (const RowNode node : {kGiftIcon, kWheelPremium}) Show(node);
    Show(kButton, wheelReachable);
    return;
  }
  // The wait comes from the free wheel alone; with only an unavailable premium wheel the default
  // of 86400 seconds is used.
  int next = kDefaultWheelWait;
  if (wheel->Free) {
    next = wheel->Free->NextInSeconds;
  } else {
    LogDebug("No next wheel of fortune to show, set next to 24h");
  }
  SetTitle(Localize("MC_WHEEL_OF_FORTUNE_TITLE"));
  textName->SetText(Localize("MC_WHEEL_OF_FORTUNE_SPIN"));
  for (const RowNode node : {kGiftIcon, kWheelFree, kCountdown}) Show(node);
  timer->Initialize(Seconds(next), Seconds(wheel->ReceivedTime));
}

// Called once the gift has been answered. A wheel that can be spun again is just redrawn, without
// a gain; any other gift shows the chips it has received.
Task<> GiftsExposer::LaunchAnimationClicked(CancellationToken token) {
  if (!currentExposedGift_) {
    LogError("Launch animation clicked called, but no currentExposed gift!");
    co_return;
  }
  if (currentExposedGift_->GiftType == Kind::WheelOfFortune && currentExposedGift_->IsAvailable) {
    SetWheelOfFortune();
    co_return;
  }
  // The amount's text is part of this content, so it has to exist before the text is set.
  Build(kGain);
  textNbChips->SetText("+" + LocalizeNumber(currentExposedGift_->ChipsAmount));
  co_await GainChipsAnimation(std::move(token));
}

Task<> GiftsExposer::GainChipsAnimation(CancellationToken token) {
  // The starting values are set before the nodes are shown, so the gain does not flash at its
  // former place or at full strength.
  canvasGroupNbChips->SetAlpha(0);
  canvasGroupIconChips->SetAlpha(0);
  transformNbChips->SetAnchoredPosition(kGainFrom);
  nbChips->SetActive(true);
  iconChips->SetActive(true);
  // A cancelled move goes to its end value, so the row is not left half faded.
  constexpr auto jump = OnCancel::JumpToEnd;
  std::vector<Task<>> moves;
  moves.push_back(TweenAlpha(*this, *canvasGroupIconChips, 1, kGainTime).Wait(token, jump));
  moves.push_back(TweenAlpha(*this, *canvasGroupIconGift, 0, kGainTime).Wait(token, jump));
  moves.push_back(TweenAlpha(*this, *canvasGroupIconVideo, 0, kGainTime).Wait(token, jump));
  moves.push_back(TweenAlpha(*this, *canvasGroupNbChips, 1, kGainTime).Wait(token, jump));
  moves.push_back(TweenAnchoredPosition(*this, *transformNbChips, kGainTo, kGainTime).Wait(token, jump));
  co_await WhenAll(std::move(moves));
  co_await DelayUnscaled(kGainRest);
  // Redraws the row: this hides the gain again and gives the icons back the alpha taken from them
  // above.
  EndAnimationHandler();
}

// In other kinds the name line holds text of their own, which a late update about a user must not
// overwrite.
bool GiftsExposer::ShowsSender() const {
  return currentExposedGift_ && (currentExposedGift_->GiftType == Kind::InviteFriendGift ||
                                 currentExposedGift_->GiftType == Kind::MysteryGift);
}

// An unknown sender blanks the name, so the reused row does not keep that of the previous gift's
// sender.
void GiftsExposer::SetGiverInfos(const users::UserInformationPtr& user) {
  if (!ShowsSender()) return;
  if (!user) LogWarning("User null in Gifts exposer for {0}", static_cast<int>(currentExposedGift_->GiftType));
  textName->SetText(user ? user->Name : "");
}

void GiftsExposer::SetGiverImage(const users::AvatarSpriteInfoPtr& info) {
  if (ShowsSender() && info) imageGiver->SetAvatarInfo(*info);
}

void GiftsScrollScript::OnEnabled() { ToStart(); }

// Clears the drag, the easing and the coasting along with the position; an easing left on would
// pull the strip away again at the next update.
void GiftsScrollScript::ToStart() {
  content->SetAnchoredPosition({});
  StopMovement();
  dragging_ = lerpH_ = coasting_ = false;
}

void GiftsScrollScript::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  // The base class may refuse the drag, and an easing under way then goes on.
  if (!IsDragging()) return;
  dragging_ = true;
  lerpH_ = false;
}

void GiftsScrollScript::OnEndDrag(const PointerEvent& event) {
  // Read before the base class handles the release, after which the drag can no longer be
  // recognized.
  const bool dragged = IsDragging();
  ScrollView::OnEndDrag(event);
  if (dragged) AdjustPosition();
}

void GiftsScrollScript::OnWheel(const PointerEvent& event) {
  ScrollView::OnWheel(event);
  // The wheel moves the strip as a drag and its release would.
  AdjustPosition();
}

// Total width from one template row: five rows of 200 make 1000. Without a template it is 0, which
// AdjustPosition treats as a strip that fits.
float GiftsScrollScript::RowsWidth() const {
  return (ItemTransform ? ItemTransform->Size().x : 0) * static_cast<float>(nbItems_);
}

// Finds the nearest allowed position and eases towards it. With a view of 800 and a RightOffset of
// 50, the room is 750; rows of 1000 may then lie from -250 to 0, so a strip at -300 returns to
// -250. A strip that fits goes back to 0.
void GiftsScrollScript::AdjustPosition() {
  dragging_ = false;
  const float x = content->AnchoredPosition().x, room = ScrollTransform->Size().x - RightOffset;
  const float total = RowsWidth();
  const float target = total <= room ? 0 : std::clamp(x, room - total, 0.f);
  // An exact comparison is enough here, since clamp hands back x unchanged when it is within
  // range. The fling then continues undisturbed.
  if (target == x) return;
  lerpH_ = true;
  targetH_ = target;
  // The easing takes the content from the fling.
  StopMovement();
}

// Handles one kind of motion per frame: an easing first, then a drag, which is left alone, then a
// fling. The order keeps the easing and the fling from moving the content together.
void GiftsScrollScript::OnUpdate() {
  float x = content->AnchoredPosition().x;
  if (lerpH_) {
    const auto elapsed = static_cast<float>(DeltaTime().count());
    // Moves by a share of the remaining distance: with an elasticity of 0.1 and a frame of 0.02
    // seconds, one fifth of it. The clamp stops a long frame from overshooting the target.
    x = Lerp(x, targetH_, std::clamp(elasticity * 100 * elapsed, 0.f, 1.f));
    // Each step covers only part of the way, so the position is snapped to the target once it is
    // close; otherwise the easing would drag on.
    if (std::abs(x - targetH_) <= RepositionTolerance) {
      lerpH_ = false;
      x = targetH_;
    }
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    // The easing depends on another update, so it asks for a frame as long as it runs.
    RequestFrame();
    return;
  }
  if (dragging_) return;
  if (Velocity() == Vec2{}) {
    // A fling that died beyond an end would leave the rows there.
    if (std::exchange(coasting_, false)) AdjustPosition();
    return;
  }
  coasting_ = true;
  const float view = ScrollTransform->Size().x, reach = view * elasticity;
  // Lets the fling run a little past the far end before it is called back. With a view of 800, an
  // elasticity of 0.1 and rows of 1000, the strip is caught at -280, where 800 - 1000 + 280
  // reaches 80. For a position within range the call changes nothing.
  if (std::abs(view - RowsWidth() - x) >= reach || x >= reach) AdjustPosition();
}

void GiftsManagerList::ApplyConversion(GiftsExposer& view, int index) {
  ADismissibleCollectionManagerScript::ApplyConversion(view, index);
  const bool shown = HasModel(index);
  // A row beyond the last gift is hidden. The node is switched on before the gift is set, because
  // EndAnimation moves the row only while it is active.
  view.GetNode().SetActive(shown);
  if (shown) view.SetExposedGift(Items[index], index);
}

void GiftsManagerList::CheckScrollSize() {
  ARefillableDismissibleCollectionManagerScript::CheckScrollSize();
  rowsCounted.Invoke(Count());
}

void GiftsDismissableList::RewindScroll() { list->scrollRect->ToStart(); }

// Merges the taps of all rows before throttling, so a quick tap on a second row is dropped as
// well. Taps at 0, 0.3 and 0.6 seconds let the first and the third through.
Observable<Ref<GiftsExposer>> GiftClickedStream::Describe() {
  giftsExposer_->Use(*this, [this](GiftsDismissableList& strip) {
    for (const Ref<GiftsExposer>& row : strip.items) {
      // A row's event tells only of that row.
      row->SendGiftClicked().Connect(*this, [this, clicked = row](GiftsExposer&) { clicked_.OnNext(clicked); });
    }
  });
  return ThrottleFirstUnscaled(clicked_, kClickThrottle);
}

void GiftsActionsScript::EnableAcceptAllButton() {
  acceptAllButton->GetNode().SetActive(true);
  sendGiftsButton->GetNode().SetActive(false);
  buttonPanel->SetActive(true);
}

void GiftsActionsScript::EnableSendGiftsButton() {
  sendGiftsButton->GetNode().SetActive(true);
  acceptAllButton->GetNode().SetActive(false);
  buttonPanel->SetActive(true);
}

// Builds the list in display order: wheel, daily, multipass, reminders, mystery gifts, refunds,
// invitations, videos, shares. A negative count adds no row, and the max in the reservation keeps
// it from turning into a huge size.
std::vector<std::shared_ptr<Gift>> OrderGifts(const GiftsCollection& c, float receivedTime, int videos, int shares) {
  std::vector<std::shared_ptr<Gift>> gifts;
  // Room for every row at once: the wheel, the daily gift, the multipass and a partner's row at most, and the lists.
  gifts.reserve(4 + c.ReminderGifts.size() + c.Mysterys.size() + c.Refunds.size() + c.InviteFriend.size() +
                static_cast<size_t>(std::max(videos, 0)) + static_cast<size_t>(std::max(shares, 0)));
  auto wheel = std::make_shared<WheelOfFortuneGift>();
  // A free wheel without an id is still kept while it has a wait to show. The premium one needs
  // both a product and rewards. If neither makes the wheel active, there is no row for it.
  if (!c.WheelOfFortuneFree->IdGift.empty() || c.WheelOfFortuneFree->NextInSeconds > 0) {
    wheel->Free = c.WheelOfFortuneFree;
  }
  if (c.WheelOfFortunePremium->ProductId > 0 && !c.WheelOfFortunePremium->Rewards.empty()) {
    wheel->Premium = c.WheelOfFortunePremium;
  }
  if (wheel->IsActive()) {
    wheel->InitReceivedTime(receivedTime);
    wheel->InitAvailability();
    gifts.push_back(wheel);
  }
  for (const std::shared_ptr<Gift>& recurring : {std::shared_ptr<Gift>(c.Daily), std::shared_ptr<Gift>(c.Multipass)}) {
    // A daily gift without an id stays while it counts down, for instance with 3600 seconds left;
    // a multipass without an id is dropped.
    const bool held = !recurring->IdGift.empty() || (recurring == c.Daily && recurring->NextInSeconds > 0);
    if (!held) continue;
    recurring->InitReceivedTime(receivedTime);
    gifts.push_back(recurring);
  }
  const auto append = [&gifts](const auto& list) { gifts.insert(gifts.end(), list.begin(), list.end()); };
  append(c.ReminderGifts);
  append(c.Mysterys);
  append(c.Refunds);
  append(c.InviteFriend);
  for (int video = 0; video < videos; ++video) gifts.push_back(std::make_shared<MovieTicketGift>());
  for (int share = 0; share < shares; ++share) gifts.push_back(std::make_shared<social::FacebookShareGift>());
  return gifts;
}

// The Google row goes in front of everything else, the wheel included.
std::vector<std::shared_ptr<Gift>> GiftsOfAnswer(const GiftsCollection& c, float receivedTime, int videos, int shares,
                                                 bool googleRow) {
  auto gifts = OrderGifts(c, receivedTime, videos, shares);
  if (googleRow) gifts.insert(gifts.begin(), std::make_shared<GoogleConnectGift>());
  return gifts;
}

// The row needs a visible login button, a reward above zero and an account not yet linked to
// Google.
bool OffersGoogleRow(const signin::IPartnerButtonVisibilityService& partnerButtons, const AbstractConfigAsset& config) {
  const auto linkTypes = static_cast<UserAccountLinkType>(config.GetInt(GiftsScript::UserAccountLinkTypesKey));
  return partnerButtons.GoogleLoginVisible() && config.GetInt(GiftsScript::GoogleIncentiveKey) > 0 &&
         !UserAccountLinkTypeExtensions::HasLinkTypes(linkTypes, UserAccountLinkType::Google);
}

namespace {

/// As many movie tickets as there are videos: those there already stay when their count is right.
void UpdateMovieTickets(std::vector<std::shared_ptr<Gift>>& gifts, int count) {
  const auto isVideo = [](const auto& gift) { return GiftsScript::FuncGiftVideo(*gift); };
  if (std::ranges::count_if(gifts, isVideo) == count) return;
  // A different count replaces every ticket and puts the new ones at the end, so a caller that
  // needs them in their place must sort afterwards, as SetMovieTickets does.
  std::erase_if(gifts, isVideo);
  for (int video = 0; video < count; ++video) gifts.push_back(std::make_shared<MovieTicketGift>());
}

}  // namespace

void SetMovieTickets(std::vector<std::shared_ptr<Gift>>& gifts, int count) {
  UpdateMovieTickets(gifts, count);
  std::ranges::stable_sort(gifts, GiftsScript::SortGiftFunction);
}

int CountAvailable(const std::vector<std::shared_ptr<Gift>>& gifts) {
  return static_cast<int>(std::ranges::count_if(gifts, [](const auto& gift) { return gift->IsAvailable; }));
}

void GiftsScript::GetMessages() {
  // Also while the panel is closed, for the counts.
  GetMessagesTask(Token()).Forget(Disposable);
}

// Runs one fetch at a time: a call made during another is dropped, not queued.
Task<> GiftsScript::GetMessagesTask(CancellationToken token) {
  if (getMessageOnGoing_) co_return;
  showSpinner.Invoke(true);
  getMessageOnGoing_ = true;
  // Cancellation is turned into an empty result, so the flag and the spinner are reset before it
  // is thrown again. A flag left on would block every later fetch.
  const bool fetched = (co_await UnlessCanceled(GetMessagesSubTask(token))).has_value();
  getMessageOnGoing_ = false;
  showSpinner.Invoke(false);
  if (!fetched) throw OperationCanceled();
}

Task<> GiftsScript::GetMessagesSubTask(CancellationToken token) {
  const auto answer = co_await webservice_->GetMessages(token);
  if (answer.IsErr()) {
    LogWarning("The gifts could not be fetched: {0}", answer.Error().Message());
    // The former list is kept, but the end is still reported, so the counts are sent and the gifts
    // tab is not left waiting.
    co_return EndGiftReceived();
  }
  // Taken before the store is asked about the premium wheel, so time spent waiting there is
  // counted in the gifts' countdowns.
  const auto receivedTime = static_cast<float>(UnscaledTime().count());
  co_await CheckWheelPremium(answer.Value(), token);
  InitAllGifts(answer.Value(), receivedTime);
}

// Asks the store only when the premium wheel claims to be available. The change is made through a
// shared pointer, so InitAllGifts sees it in the same collection.
Task<> GiftsScript::CheckWheelPremium(const GiftsCollection& c, CancellationToken token) {
  const auto& premium = c.WheelOfFortunePremium;
  if (premium && premium->IsAvailable && !co_await IsWheelPremiumProductAvailable(premium->ProductId, token)) {
    premium->SetUnavailable();
  }
}

// True at once for a product that the store already knows; otherwise the product is added, and the
// result tells whether that worked.
Task<bool> GiftsScript::IsWheelPremiumProductAvailable(int productId, CancellationToken token) {
  const std::string storeId = iapHelper_->GetProductThirdPartyId(productId);
  if (iapManager_->GetProduct(storeId)) co_return true;
  // Waited for from before the request, which may answer at once.
  auto added = initShopStream_.FirstAsync(token);
  InitWheelPremiumProduct(storeId);
  co_return co_await added;
}

// Both outcomes send a value, since IsWheelPremiumProductAvailable waits for one and would hang
// after a failure without it.
void GiftsScript::InitWheelPremiumProduct(const std::string& storeId) {
  iapManager_->AddAdditionalProduct(
      {{storeId, sdk::StoreProductType::Consumable}}, [this] { initShopStream_.OnNext(true); },
      [this, storeId](sdk::InitializationFailureReason reason) {
        LogError("#WheelOfFortuneController# -  Error while adding product \"{0}\": {1}", storeId, sdk::NameOf(reason));
        initShopStream_.OnNext(false);
      });
}

// Takes an answer fetched elsewhere along the same path as GetMessagesSubTask. On an error the
// gift to open is forgotten, so a later fetch does not open it unexpectedly.
Task<> GiftsScript::Receive(Result<GiftsCollection> answer) {
  if (answer.IsErr()) {
    toOpen_.reset();
    co_return EndGiftReceived();
  }
  const auto receivedTime = static_cast<float>(UnscaledTime().count());
  co_await CheckWheelPremium(answer.Value(), Token());
  InitAllGifts(answer.Value(), receivedTime);
}

void GiftsScript::InitAllGifts(const GiftsCollection& c, float receivedTime) {
  // Taken out at once, so the request serves this answer only, even if the panel turns out to be
  // closed.
  const auto toOpen = std::exchange(toOpen_, std::nullopt);
  // Asks for no videos and no shares: they are appended further down, once their counts are up to
  // date.
  allGifts_ = GiftsOfAnswer(c, receivedTime, 0, 0, OffersGoogleRow(*partnerButtonVisibilityService_, *config));
  acceptAllEnabled_ = c.AcceptAllEnable;
  piggyBank->InitPiggyBank(c.AcceptedGiftCount, c.PiggyBankQuota, c.NextPiggyBankPendingGiftCount, c.NextPiggyBank,
                           Seconds(receivedTime));
  // Without a Facebook user or share data, the counts known so far stay in use.
  if (config->GetBoolean(FacebookUserKey) && c.Share) {
    facebookGiftRemaining_ = c.Share->RemainingShareCount;
    facebookGiftRewardAmount_ = c.Share->RewardAmount;
  }
  // The new list holds no tickets yet, so this appends one per known video. The shares follow,
  // which keeps the order of OrderGifts.
  UpdateVideoAds(nbVideosAds_);
  for (int share = 0; share < facebookGiftRemaining_; ++share)
    allGifts_.push_back(std::make_shared<FacebookShareGift>());
  if (IsActiveAndEnabled()) {
    UpdateActionsMenu();
    managerGiftList->ResetAllItems(allGifts_);
  }
  EndGiftReceived();
  if (!toOpen || !IsActiveAndEnabled()) return;
  const auto gift =
      std::ranges::find_if(allGifts_, [&](const auto& each) { return each->GiftType == *toOpen && each->IsAvailable; });
  // Claims the requested gift as a tap on its row would, provided that one of that kind is
  // available in the new list.
  if (gift != allGifts_.end()) HandleSendRequestGifts({*gift});
}

void GiftsScript::UpdateVideoAds(int nbVideo) {
  nbVideosAds_ = nbVideo;
  UpdateMovieTickets(allGifts_, nbVideo);
}

void GiftsScript::EndGiftReceived() {
  SetNbGifts();
  canvasMessagesCenter->GiftsReceived();
}

// Takes over a state prepared earlier without drawing rows or sending counts; OnEnabled draws the
// list when the panel is shown. The piggy bank is left alone if nothing is known of it.
void GiftsScript::Adopt(KeptGifts kept) {
  allGifts_ = std::move(kept.gifts);
  acceptAllEnabled_ = kept.acceptAllEnabled;
  if (kept.piggyBankKnown) {
    piggyBank->InitPiggyBank(kept.piggyTaken, kept.piggyQuota, kept.piggyWaiting, kept.piggyTimeLeft, kept.piggyStart);
  }
  nbVideosAds_ = kept.videos;
  facebookGiftRemaining_ = kept.shareRemaining;
  facebookGiftRewardAmount_ = kept.shareReward;
}

void GiftsScript::SetNbGifts() { nbGiftsChanged.Invoke(AvailableCount()); }

int GiftsScript::AvailableCount() const { return CountAvailable(allGifts_); }

void GiftsPiggyBankDesc::InitPiggyBank(int currentTaken, int maxToTake, int waiting, int timeLeft, Seconds start) {
  if (isDestroyed) return;
  timer->Initialize(Seconds(timeLeft), start);
  // The quota and the waiting count are stored before SetPiggyBank, which uses the first for the
  // text and the bar and may need the second for the popup.
  maxPiggyBank_ = maxToTake;
  nbWaitingGifts_ = waiting;
  SetPiggyBank(currentTaken);
}

// 3 taken of 12 fill a quarter, and 15 of 12 stop at 1. A quota of zero or less gives an empty bar
// instead of a division by zero.
float GiftsPiggyBankDesc::PiggyBankFill(int taken, int quota) {
  return quota <= 0 ? 0 : std::clamp(static_cast<float>(taken) / static_cast<float>(quota), 0.f, 1.f);
}

void GiftsPiggyBankDesc::SetPiggyBank(int n) {
  currentPiggyBank_ = n;
  nbGiftsToTake->SetText(Localize("MC_PIGGY_BANK_REMAINING_GIFTS",
                                  {{"%TAKEN%", LocalizeNumber(n)}, {"%TOTAL%", LocalizeNumber(maxPiggyBank_)}}));
  progressBarTransform->SetScale({PiggyBankFill(n, maxPiggyBank_), 1});
  CheckIsFull();
}

void GiftsPiggyBankDesc::UpdatePiggyBank(int increase) {
  if (isDestroyed) return;
  // Stops at the quota: 9 plus 3 with a quota of 10 gives 10. The inner max keeps the upper bound
  // from falling below 0, which std::clamp requires.
  SetPiggyBank(std::clamp(currentPiggyBank_ + increase, 0, std::max(0, maxPiggyBank_)));
}

// Shows the popup once each time the bank fills up: dropping below the quota arms it again. While
// inactive it returns before touching the flag, so the popup is not used up unseen.
void GiftsPiggyBankDesc::CheckIsFull() {
  if (!IsActiveAndEnabled()) return;
  if (currentPiggyBank_ < maxPiggyBank_) {
    fullAlreadyShown_ = false;
    return;
  }
  if (std::exchange(fullAlreadyShown_, true)) return;
  popupPiggyBankFull->BottomText =
      Localize("POPUP_PIGGY_BANK_FULL_DESC", {{"%NB_GIFTS%", std::to_string(nbWaitingGifts_)}});
  giftsMain->ShowPopup(*popupPiggyBankFull);
}

void CanvasMessagesCenterScript::MyInitialize() {
  // Each of these acts once its button's squeeze is over.
  giftsButton->OnClickAsObservable().Subscribe(Disposable, [this] { ToGifts(); });
  friendsRequestsButton->OnClickAsObservable().Subscribe(Disposable, [this] { ToFriendsRequests(); });
  friendInviteButton->OnClickAsObservable().Subscribe(Disposable, [this] { OnInviteFriendsClicked(); });
  sendGiftsButton->OnClickAsObservable().Subscribe(Disposable, [this] { RequestGoToSendGifts(); });
  infoButton->Clicked().Connect(Disposable, [this] { OnShowMessagesCenterGiftsInfo(); });
  giftsScript->nbGiftsChanged.Connect(Disposable, [this](int nb) { SetNbGifts(nb); });
  giftsScript->showSpinner.Connect(Disposable, [this](bool show) { ShowSpinnerhandler(show); });
  friendInvitationsPanelScript->showProfile.Connect(Disposable, [this](const std::string& uid) { ShowProfile(uid); });
}

void CanvasMessagesCenterScript::OnEnabled() {
  giftsScript->GetMessages();
  friendInvitationsPanelScript->GetMessages();
  askSendGiftsPossible.Invoke();
  // Opens on the tab asked for. OnDisabled sets startState_ back to Gifts, so such a request lasts
  // for one opening.
  SetState(startState_);
  messagesCenterReceiver->OpenSetTrue();
  // Ends a former wait before starting the new one, so that a click on the quit button is not
  // handled by two loops.
  CancelQuit();
  quitToken_ = std::make_unique<CancellationSource>();
  WaitForQuit(quitToken_->Token()).Forget(*this);
}

// Carries out what the exit buttons only noted: the move to the shop happens here, once the window
// has closed.
void CanvasMessagesCenterScript::OnDisabled() {
  ShowSpinnerhandler(false);
  switch (destination_) {
    case GoToOnClose::Shop: canvasShopScript_->GoToShop(); break;
    case GoToOnClose::None: break;
    default:
      LogError("Unknown destination CanvasMessageCenter {0} - Default to GameMode", static_cast<int>(destination_));
  }
  if (checkInterstitialAdsMessageCenter_) checkInterstitialAdsMessageCenter_->CheckInterstialAds();
  startState_ = MessagesCenterState::Gifts;
  CancelQuit();
}

void CanvasMessagesCenterScript::OnDestroyed() {
  ComponentDisposable::OnDestroyed();
  CancelQuit();
}

// Can be called repeatedly, as closing and destruction both do; the source is dropped after the
// first call.
void CanvasMessagesCenterScript::CancelQuit() {
  if (!quitToken_) return;
  quitToken_->Cancel();
  quitToken_.reset();
}

void CanvasMessagesCenterScript::GetMessages() {
  if (!config->GetBoolean(OnlineModeKey)) return;
  giftsScript->GetMessages();
  friendInvitationsPanelScript->GetMessages();
}

void CanvasMessagesCenterScript::RequestFriendInvitations(web::RequestCallback callback) {
  webservice_->GetFriends(std::move(callback));
}

users::UserInformationPtr CanvasMessagesCenterScript::RequestUserInformation(const users::UserInformation& user) {
  return usersInformationService_->GetUserInformation(user.UId);
}

Sprite CanvasMessagesCenterScript::RequestUserAvatar(const users::UserInformation& user) {
  return usersAvatarService_->GetUserAvatar(user.UId);
}

void CanvasMessagesCenterScript::UpdateChipsAmount(int newNbChips) {
  chipsAmountController_->AnimateChipsAmount(newNbChips);
}

void CanvasMessagesCenterScript::SetNbAvailableAdsVideo(int nbVideo) { giftsScript->SetNbAvailableAdsVideo(nbVideo); }

void CanvasMessagesCenterScript::OnMovieTicketChipsEarned(int nbChipsGain) {
  giftsScript->OnMovieTicketChipsEarned(nbChipsGain);
}

void CanvasMessagesCenterScript::OnMovieTicketValidationFailed() { giftsScript->OnMovieTicketValidationFailed(); }

void CanvasMessagesCenterScript::OnMovieTicketSkippedOrFailedToLoadOnClick() {
  giftsScript->OnMovieTicketSkippedOrFailedToLoadOnClick();
}

void CanvasMessagesCenterScript::RequestGoToSendGifts() { sendGiftsScript_->Open(); }

void CanvasMessagesCenterScript::ShowProfile(const std::string& uid) { wantToShowPlayerProfileSetter_->Show(uid); }

void CanvasMessagesCenterScript::ReplyFriendInvitation(users::FriendInvitationReplyCallback callback,
                                                       const std::string& id, bool accept) {
  replyService_->ReplyFriendInvitation(std::move(callback), id, accept);
}

void CanvasMessagesCenterScript::IncreaseCriticalAnimation() { increaseCriticalAnimationEvent.Invoke(); }

void CanvasMessagesCenterScript::DecreaseCriticalAnimation() { decreaseCriticalAnimationEvent.Invoke(); }

void CanvasMessagesCenterScript::SetNbGifts(int nb) {
  nbGifts_ = nb;
  UpdateNbMessages();
}

void CanvasMessagesCenterScript::SetNbFriendInvitations(int nb) {
  nbFriendsRequest_ = nb;
  UpdateNbMessages();
}

void CanvasMessagesCenterScript::SetNbSuggestions(int nb) {
  nbFriendsSuggestions_ = nb;
  UpdateNbMessages();
}

void CanvasMessagesCenterScript::FriendInvitationsReceived() {
  if (IsActiveAndEnabled()) messagesCenterReceiver->FriendsRequestsSetTrue();
}

void CanvasMessagesCenterScript::GiftsReceived() {
  if (IsActiveAndEnabled()) messagesCenterReceiver->GiftsSetTrue();
}

// Sets the three counts before sending, so listeners get one complete total instead of three
// partial ones.
void CanvasMessagesCenterScript::SeedCounts(int gifts, int requests, int suggestions) {
  nbGifts_ = gifts;
  nbFriendsRequest_ = requests;
  nbFriendsSuggestions_ = suggestions;
  UpdateNbMessages();
}

// The answer is stored even while the window is closed, but passed on only when it is open; each
// opening asks again.
void CanvasMessagesCenterScript::OnAnswerSendGiftPossible(bool possible) {
  sendGiftsPossible_ = possible;
  if (!IsActiveAndEnabled()) return;
  giftsScript->SendGiftPossible(possible);
  messagesCenterReceiver->SendGiftsReceiveSetTrue();
}

// Only asks the graph to close. The destination is set first because OnDisabled reads it when the
// window goes away.
void CanvasMessagesCenterScript::RequestExitMessageCenter() {
  destination_ = GoToOnClose::None;
  messagesCenterReceiver->OpenSetFalse();
}

void CanvasMessagesCenterScript::RequestExitAndGoToShop() {
  destination_ = GoToOnClose::Shop;
  messagesCenterReceiver->OpenSetFalse();
}

void CanvasMessagesCenterScript::SetState(MessagesCenterState state) {
  SetHeader(state);
  state_ = state;
  // The graph shows the tab's panel.
  messagesCenterReceiver->StateSet(static_cast<int>(state));
  // The tab on display cannot be clicked again; it is marked as selected instead.
  giftsButton->SetInteractable(state != MessagesCenterState::Gifts);
  friendsRequestsButton->SetInteractable(state != MessagesCenterState::FriendsRequests);
  giftsButton->SetSelected(state == MessagesCenterState::Gifts);
  friendsRequestsButton->SetSelected(state == MessagesCenterState::FriendsRequests);
}

void CanvasMessagesCenterScript::SetHeader(MessagesCenterState state) {
  switch (state) {
    case MessagesCenterState::FriendsRequests:
      titleText->SetText(Localize(PopupTitleFriendRequestsKey));
      titleIcon->SetText(titleInviteSprite);
      return;
    case MessagesCenterState::Gifts:
      titleText->SetText(Localize(PopupTitleGiftsKey));
      titleIcon->SetText(titleGiftSprite);
      return;
    default: LogError("MessagesCenterState not supported: {0}", static_cast<int>(state));
  }
}

// Suggestions count as friend requests: 2 gifts, 3 requests and 1 suggestion send 2, 4 and 6.
void CanvasMessagesCenterScript::UpdateNbMessages() {
  sendNbGifts.Invoke(nbGifts_);
  sendNbFriendsRequest.Invoke(nbFriendsSuggestions_ + nbFriendsRequest_);
  sendNbMessages.Invoke(nbFriendsSuggestions_ + nbFriendsRequest_ + nbGifts_);
}

// Waits for whichever comes first of the fullscreen popup's closing, the quit button and the shop
// button. It loops after each request and ends when CancelQuit cancels the token.
Task<> CanvasMessagesCenterScript::WaitForQuit(CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    CancellationSource waits(token);
    // The position in this list is the index tested below, where 2 means the shop, so the order
    // must be kept.
    const auto index = co_await UnlessCanceled(
        WhenAny(fullscreenPopupScript->onCloseFullscreenPopup.NextAsync(waits.Token()),
                quitButton->OnClickAsync(waits.Token()), shopButton->OnClickAsync(waits.Token())));
    // Drops the two waits that lost, which would otherwise pile up with each turn of the loop.
    waits.Cancel();
    if (!index) co_return;
    *index == 2 ? RequestExitAndGoToShop() : RequestExitMessageCenter();
  }
}

void MessagesCenterInstaller::InstallBindings(Container& container) { BindStream<GiftClickedStream>(container); }

}  // namespace zedivi::social
