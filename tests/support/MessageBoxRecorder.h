#pragma once
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace rudoru21::test {

// Installs a message-box handler that records every request instead of
// showing it, and answers from a queue, then with a fixed answer, then with
// the request's default button. Restores the default handler on destruction.
class MessageBoxRecorder {
 public:
  explicit MessageBoxRecorder(std::optional<platform::MsgAnswer> fixedAnswer = std::nullopt);
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  // Answers for the next requests, in order.
  void QueueAnswers(std::initializer_list<platform::MsgAnswer> answers);
  // The answer once the queue is empty (nullopt: the default button).
  void SetFixedAnswer(std::optional<platform::MsgAnswer> answer) { fixed_ = answer; }

  const std::vector<platform::MessageBoxRequest>& Requests() const { return requests_; }
  std::size_t Count() const { return requests_.size(); }
  // The texts shown, in order.
  std::vector<std::string> Texts() const;
  void Clear() { requests_.clear(); }

 private:
  platform::MsgAnswer Answer(const platform::MessageBoxRequest& request);

  std::vector<platform::MessageBoxRequest> requests_;
  std::deque<platform::MsgAnswer> queue_;
  std::optional<platform::MsgAnswer> fixed_;
};

}  // namespace rudoru21::test
