#include "game/chat.h"

#include <set>

#include "foundation/streams/streams.h"
#include "game/handlers/table_handler.h"

namespace zedivi::game {
namespace {

class ChatMuteService final : public SubjectStream<ChatMuteUpdate, IChatMuteService> {
 public:
  bool IsMute(const std::string& uid) const override { return mutedId_.contains(uid); }

  void Mute(const std::string& uid, bool mute) override {
    mutedId_.erase(uid);
    if (mute) mutedId_.insert(uid);
    OnNext({uid, mute});
  }

 private:
  std::set<std::string> mutedId_;
};

template <class Message>
class ChatHandler final : public TableHandler<Message, IMessageStream<Message>> {
  void HandleTypedMessage(const Message& message) override {
    if (!chatMuteService_->IsMute(message.Uid)) this->Publish(message);
  }

  Inject<IChatMuteService> chatMuteService_;
};

using UserMessageActionScript = ChatHandler<protocol::UserMessageNotification>;
using PredefinedUserMessageActionScript = ChatHandler<protocol::PredefinedUserMessageNotification>;

}  // namespace

void ChatMuteInstaller::InstallBindings(Container& container) {
  container.Bind<ChatMuteService>().As<IObservable<ChatMuteUpdate>>();
}

void AddChatMessaging(Node& node, net::AbstractMessengerSO& messenger) {
  Container& context = node.Context();
  ChatMuteInstaller::InstallBindings(context);
  context.BindInstance(net::AddFor<UserMessageRequestActionScript>(node, messenger));
  context.BindInstance(net::AddFor<PredefinedUserMessageRequestActionScript>(node, messenger));
  AddHandlers<UserMessageActionScript, PredefinedUserMessageActionScript>(node, messenger);
}

}  // namespace zedivi::game
