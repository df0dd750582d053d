#include "platform/MessageBox.h"

#include <iostream>
#include <utility>
#include <vector>

namespace rudoru21::platform {

namespace {

struct MessageBoxState {
  MessageBoxHandler handler;
};

MessageBoxState& State() {
  static MessageBoxState state;
  return state;
}

std::vector<MsgAnswer> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return {MsgAnswer::Ok};
    case MsgButtons::OkCancel: return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
  }
  return {MsgAnswer::Ok};
}

MsgAnswer PrintAndAnswerDefault(const MessageBoxRequest& request) {
  std::cerr << (request.caption.empty() ? std::string("RUDORU21") : request.caption) << ": " << request.text << std::endl;
  return DefaultAnswer(request);
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { State().handler = std::move(handler); }

MsgAnswer ShowMessageBox(const MessageBoxRequest& request) {
  // A copy, so that a handler may replace itself while it runs.
  const MessageBoxHandler handler = State().handler;
  return handler ? handler(request) : PrintAndAnswerDefault(request);
}

MsgAnswer DefaultAnswer(const MessageBoxRequest& request) {
  const auto buttons = ButtonsOf(request.buttons);
  const auto index = static_cast<std::size_t>(request.defaultButton);
  // A default beyond the buttons shown falls back to the first, as the platform does.
  return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace rudoru21::platform
