#pragma once

namespace zedivi::ui {
class ScreenHost;
}  // namespace zedivi::ui

namespace zedivi::social {

/// The social part of the lobby: the message center with its gifts and friend requests, the gifts to send, the news on
/// the top bar, the friends' invitations, and the toast of friends who come online; their links, what the lobby's
/// start and its notifications ask of them, and the partner's sign-in that the center offers.
void InstallSocial(ui::ScreenHost& host);

}  // namespace zedivi::social
