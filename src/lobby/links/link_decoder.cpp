/*
 * Reduces an address to a code and its arguments. DecodeLink first tries the shapes that need no
 * request: a canvas page inside one of Facebook's app links, then the app's own scheme. Failing
 * those, it fetches a page, either the address itself on our domain or an app link's target, and
 * looks there for an own-scheme link. Read splits whichever matched; with no match the result is
 * an empty link, which calls for nothing.
 */
#include "lobby/links/link_decoder.h"

#include "engine/core/log.h"
#include "engine/io/regex.h"
#include "engine/io/text.h"
#include "engine/io/url.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "lobby/setting_keys.h"
#include "web/client.h"

namespace zedivi::lobby {
namespace {

using Match = std::optional<RegexMatch>;

/// The pattern of one of Facebook's app links, whose target runs up to the first `stop`.
std::string TargetPattern(const AbstractConfigAsset& config, char stop) {
  return fmt::format("^fb{0}://.*target_url=(?<url>[^{1}]+)(.*|)$", config.GetString(kFacebookApplicationIDKey), stop);
}

Match TargetOf(const std::string& url, const AbstractConfigAsset& config, char stop) {
  return Regex(TargetPattern(config, stop)).Match(url);
}

Match MatchCanvasLink(const std::string& url, const AbstractConfigAsset& config) {
  // Cut at & while still escaped: unescaping first would turn a %26 inside the target into & and
  // end it early. A target ending in /leaguegift/?postId=7&userId=9 then gives the code leaguegift
  // and both arguments.
  const Match target = TargetOf(url, config, '&');
  if (!target) return {};
  return Regex(fmt::format(R"((http|https)://(m|www)\.{0}/apps/{1}/(?<code>[^/]+)/\?(?<arguments>.*)$)",
                           Regex::Escape(config.GetString(lobby::kFacebookWebDomainKey)),
                           config.GetString(kBaseFacebookProductNameKey)))
      .Match(UnescapeUrl(target->Group("url")));
}

Match MatchOwnScheme(const std::string& url, const AbstractConfigAsset& config) {
  const auto pattern = fmt::format(R"(^{0}://(?<code>[^/]+)/\?(?<arguments>.*)$)", config.GetString(kBundleIDKey));
  LogDebug("Trying to match Classic deep Link : {0}", pattern);
  return Regex(pattern).Match(url);
}

/// On our domain or a true sub-domain: a host that merely contains its name is someone else's.
bool IsOwnPage(const std::string& url, const AbstractConfigAsset& config) {
  // Each label before the domain must end in a dot, so for a domain D the hosts D and a.D pass
  // while aD does not.
  const auto pattern = fmt::format(R"(^https?://([A-Za-z0-9-]+\.)*{0}(:[0-9]+)?/og/.*$)",
                                   Regex::Escape(config.GetString(lobby::kWebDomainKey)));
  LogDebug("Trying to match OG deep Link on Android : {0}", pattern);
  return Regex(pattern).IsMatch(url);
}

Task<Match> MatchInPage(std::string address, const AbstractConfigAsset* config, web::TaskClient* client,
                        CancellationToken token) {
  // A target may be any text. An escaped one is cut at its first %, leaving just https, and stops
  // here without a request.
  if (!address.starts_with("http://") && !address.starts_with("https://")) co_return Match();
  LogDebug("Trying to get data from : {}", address);
  const auto page = (co_await client->Get(address, token)).LogIfException();
  if (page.IsErr()) co_return Match();
  LogDebug("Data obtained : {}", page.Value());
  const Regex search("^.*deep_link=(?<deeplink>.*)fallback");
  for (const std::string& line : Split(page.Value(), '\n')) {
    // The first line with both marks decides, even if its link is not in the app's own scheme.
    if (const Match found = search.Match(line))
      co_return MatchOwnScheme(UnescapeUrl(found->Group("deeplink")), *config);
  }
  co_return Match();
}

DecodedLink Read(const RegexMatch& match) {
  DecodedLink link{.code = match.Group("code")};
  for (const std::string& argument : Split(match.Group("arguments"), '&')) {
    const std::vector<std::string> pair = Split(argument, '=');
    // Exactly one = is needed: a=b=c makes three pieces and is skipped, while the link's other
    // arguments still count.
    if (pair.size() != 2) {
      LogWarning("Deeplink Decoder : Arguments are not correctly formatted : {}", pair.size());
      continue;
    }
    LogDebug("Trying to match Classic deep Link - KeyValue : {} = {}", pair[0], pair[1]);
    // Which of two values the sender meant is anyone's guess: such a link ends its handling with an error.
    if (!link.allParams.emplace(pair[0], pair[1]).second) {
      LogError("Deeplink Decoder : A link repeats {}, it is refused", pair[0]);
      return {};
    }
  }
  return link;
}

}  // namespace

// config and client are held as bare pointers across the waits, so they must live until the task
// ends.
Task<DecodedLink> DecodeLink(std::string url, const AbstractConfigAsset* config, web::TaskClient* client,
                             CancellationToken token) {
  Match match = MatchCanvasLink(url, *config);
  if (!match) match = MatchOwnScheme(url, *config);
  if (!match && IsOwnPage(url, *config)) match = co_await MatchInPage(url, config, client, token);
  if (!match) {
    LogDebug("Trying to match OG deep Link : {}", TargetPattern(*config, '%'));
    const Match target = TargetOf(url, *config, '%');
    if (target) match = co_await MatchInPage(target->Group("url"), config, client, token);
  }
  co_return match ? Read(*match) : DecodedLink();
}

}  // namespace zedivi::lobby
