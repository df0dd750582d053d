#include "core/ReturnState.h"

#include <algorithm>
#include <vector>

namespace rudoru21 {
namespace {

std::vector<ReturnStateMember*>& Members() {
  static std::vector<ReturnStateMember*> members;
  return members;
}

}  // namespace

ReturnStateMember::ReturnStateMember() { Members().push_back(this); }

ReturnStateMember::~ReturnStateMember() {
  auto& members = Members();
  members.erase(std::remove(members.begin(), members.end(), this), members.end());
}

void ResetReturnState() {
  for (ReturnStateMember* member : Members()) member->ResetState();
}

}  // namespace rudoru21
