#include "support/MessageBoxRecorder.h"

namespace rudoru21::test {

MessageBoxRecorder::MessageBoxRecorder(std::optional<platform::MsgAnswer> fixedAnswer) : fixed_(fixedAnswer) {
  platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& request) { return Answer(request); });
}

MessageBoxRecorder::~MessageBoxRecorder() { platform::SetMessageBoxHandler(nullptr); }

void MessageBoxRecorder::QueueAnswers(std::initializer_list<platform::MsgAnswer> answers) {
  queue_.insert(queue_.end(), answers.begin(), answers.end());
}

std::vector<std::string> MessageBoxRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const auto& r : requests_) texts.push_back(r.text);
  return texts;
}

platform::MsgAnswer MessageBoxRecorder::Answer(const platform::MessageBoxRequest& request) {
  requests_.push_back(request);
  if (!queue_.empty()) {
    const auto answer = queue_.front();
    queue_.pop_front();
    return answer;
  }
  return fixed_.value_or(platform::DefaultAnswer(request));
}

}  // namespace rudoru21::test
