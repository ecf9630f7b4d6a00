/*
 * Finds the reader for a tag in one map shared by the whole program and runs it on the payload.
 */
#include "protocol/codec/message_dictionary.h"

#include "engine/core/log.h"

namespace zedivi::protocol {

std::unordered_map<int32_t, ProtocolMessageDelegate>& MessageDictionary::AllMessages() {
  // Built on the first call, so code that runs during static initialisation can use it.
  static std::unordered_map<int32_t, ProtocolMessageDelegate> readers;
  return readers;
}

std::shared_ptr<IFromServerMessage> MessageDictionary::GetMessage(int32_t tagId, ByteReader& payload) {
  const auto& readers = AllMessages();
  const auto found = readers.find(tagId);
  if (found != readers.end()) return found->second(payload);
  LogWarning("Unknown tagId : {}", tagId);
  return nullptr;
}

}  // namespace zedivi::protocol
