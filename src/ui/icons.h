#pragma once

/// Pictograms, as the text to set in `Font::Icons`. The comments give their names in Material Icons.
namespace zedivi::ui::icons {

// Getting about.
inline constexpr char kHome[] = "\ue88a";      // home
inline constexpr char kMenu[] = "\ue5d2";      // menu
inline constexpr char kClose[] = "\ue5cd";     // close
inline constexpr char kBack[] = "\ue5c4";      // arrow_back
inline constexpr char kForward[] = "\ue5c8";   // arrow_forward
inline constexpr char kPrevious[] = "\ue5cb";  // chevron_left
inline constexpr char kNext[] = "\ue5cc";      // chevron_right
inline constexpr char kExpand[] = "\ue5cf";    // expand_more
inline constexpr char kCollapse[] = "\ue5ce";  // expand_less
inline constexpr char kUp[] = "\ue5c7";        // arrow_drop_up
inline constexpr char kDown[] = "\ue5c5";      // arrow_drop_down
inline constexpr char kExit[] = "\ue9ba";      // logout
inline constexpr char kOpenLink[] = "\ue89e";  // open_in_new

// Actions.
inline constexpr char kPlay[] = "\ue037";      // play_arrow
inline constexpr char kReplay[] = "\ue042";    // replay
inline constexpr char kRefresh[] = "\ue5d5";   // refresh
inline constexpr char kShuffle[] = "\ue043";   // shuffle
inline constexpr char kCheck[] = "\ue5ca";     // check
inline constexpr char kAdd[] = "\ue145";       // add
inline constexpr char kRemove[] = "\ue15b";    // remove
inline constexpr char kEdit[] = "\ue3c9";      // edit
inline constexpr char kDelete[] = "\ue872";    // delete
inline constexpr char kSearch[] = "\ue8b6";    // search
inline constexpr char kSend[] = "\ue163";      // send
inline constexpr char kShare[] = "\ue80d";     // share
inline constexpr char kCopy[] = "\ue14d";      // content_copy
inline constexpr char kDownload[] = "\uf090";  // download
inline constexpr char kLink[] = "\ue157";      // link

// Settings.
inline constexpr char kSettings[] = "\ue8b8";       // settings
inline constexpr char kMusic[] = "\ue405";          // music_note
inline constexpr char kMusicOff[] = "\ue440";       // music_off
inline constexpr char kSound[] = "\ue050";          // volume_up
inline constexpr char kSoundOff[] = "\ue04f";       // volume_off
inline constexpr char kLanguage[] = "\ue894";       // language
inline constexpr char kNotifications[] = "\ue7f4";  // notifications
inline constexpr char kHelp[] = "\ue887";           // help
inline constexpr char kTutorial[] = "\ue80c";       // school
inline constexpr char kPrivacy[] = "\uf0dc";        // privacy_tip

// States.
inline constexpr char kInfo[] = "\ue88e";         // info
inline constexpr char kWarning[] = "\ue002";      // warning
inline constexpr char kError[] = "\ue000";        // error
inline constexpr char kDone[] = "\ue86c";         // check_circle
inline constexpr char kChecked[] = "\ue834";      // check_box
inline constexpr char kUnchecked[] = "\ue835";    // check_box_outline_blank
inline constexpr char kLock[] = "\ue897";         // lock
inline constexpr char kUnlocked[] = "\ue898";     // lock_open
inline constexpr char kTimer[] = "\ue425";        // timer
inline constexpr char kWaiting[] = "\uea5b";      // hourglass_top
inline constexpr char kOnline[] = "\ue63e";       // wifi
inline constexpr char kOffline[] = "\ue648";      // wifi_off
inline constexpr char kMaintenance[] = "\ue869";  // build
inline constexpr char kUpdate[] = "\ue62a";       // system_update
inline constexpr char kVisible[] = "\ue8f4";      // visibility
inline constexpr char kHidden[] = "\ue8f5";       // visibility_off

// People.
inline constexpr char kPerson[] = "\ue7fd";        // person
inline constexpr char kFriends[] = "\ue7ef";       // group
inline constexpr char kClub[] = "\uf233";          // groups
inline constexpr char kAddFriend[] = "\ue7fe";     // person_add
inline constexpr char kRemoveFriend[] = "\uef66";  // person_remove
inline constexpr char kRobot[] = "\uf06c";         // smart_toy
inline constexpr char kChat[] = "\ue0bf";          // forum
inline constexpr char kChatOff[] = "\ue92a";       // speaker_notes_off
inline constexpr char kEmoji[] = "\uea22";         // emoji_emotions
inline constexpr char kMail[] = "\ue158";          // mail
inline constexpr char kReport[] = "\ue153";        // flag
inline constexpr char kBlock[] = "\ue14b";         // block

// Signing in: neutral signs stand for the partners.
inline constexpr char kGuest[] = "\ue7ff";          // person_outline
inline constexpr char kSocialAccount[] = "\uea21";  // people_alt
inline constexpr char kWebAccount[] = "\ue853";     // account_circle
inline constexpr char kDeviceAccount[] = "\ue32c";  // smartphone
inline constexpr char kGamesAccount[] = "\uea28";   // sports_esports

// The game.
inline constexpr char kCards[] = "\ue41d";      // style
inline constexpr char kPalette[] = "\ue40a";    // palette
inline constexpr char kHistory[] = "\ue889";    // history
inline constexpr char kTrophy[] = "\uea23";     // emoji_events
inline constexpr char kRanking[] = "\uf20c";    // leaderboard
inline constexpr char kStar[] = "\ue838";       // star
inline constexpr char kStarEmpty[] = "\ue83a";  // star_border
inline constexpr char kHeart[] = "\ue87d";      // favorite
inline constexpr char kLike[] = "\ue8dc";       // thumb_up
inline constexpr char kDislike[] = "\ue8db";    // thumb_down
inline constexpr char kShop[] = "\uea12";       // storefront
inline constexpr char kGift[] = "\ue8f6";       // card_giftcard
inline constexpr char kMissions[] = "\ue85d";   // assignment
inline constexpr char kEvent[] = "\ue878";      // event
inline constexpr char kVideo[] = "\ue63a";      // ondemand_video

}  // namespace zedivi::ui::icons
