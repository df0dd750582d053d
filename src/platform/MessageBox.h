#pragma once
#include <functional>
#include <string>

namespace rudoru21::platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
// The answers, numbered as the platform numbers them (vbOK = 1 ... vbNo = 7).
enum class MsgAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
enum class MsgDefault { First, Second, Third };

struct MessageBoxRequest {
  std::string text;
  std::string caption;  // empty: the default caption
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  MsgDefault defaultButton = MsgDefault::First;
};

using MessageBoxHandler = std::function<MsgAnswer(const MessageBoxRequest&)>;

// Installs the front end's handler; an empty handler restores the default,
// which prints the text to standard error and answers the default button.
void SetMessageBoxHandler(MessageBoxHandler handler);
// Shows a message through the installed handler and returns the answer.
MsgAnswer ShowMessageBox(const MessageBoxRequest& request);
// The answer the default button of a request stands for.
MsgAnswer DefaultAnswer(const MessageBoxRequest& request);

}  // namespace rudoru21::platform
