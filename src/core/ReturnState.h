#pragma once
// Process-wide state that belongs to the return being edited: the return
// record, its form rows and every schedule's records. Each module keeps such
// state in a ReturnStateOf<T> (or a class derived from ReturnStateMember), so
// that one call, ResetReturnState, brings every piece back to its initial
// value: the declaration does so when another return becomes current, and the
// tests between cases of one process.
#include <utility>

namespace rudoru21 {

class ReturnStateMember {
 public:
  ReturnStateMember();
  virtual ~ReturnStateMember();
  ReturnStateMember(const ReturnStateMember&) = delete;
  ReturnStateMember& operator=(const ReturnStateMember&) = delete;

  // Brings the state back to its initial value.
  virtual void ResetState() = 0;
};

// Resets every ReturnStateMember of the process, in the order they were made.
void ResetReturnState();

// A value of type T held as return state; reset means T{} (or the value given
// to the constructor).
template <class T>
class ReturnStateOf final : public ReturnStateMember {
 public:
  ReturnStateOf() = default;
  explicit ReturnStateOf(T initial) : initial_(std::move(initial)), value_(initial_) {}
  T& operator*() { return value_; }
  T* operator->() { return &value_; }
  void ResetState() override { value_ = initial_; }

 private:
  T initial_{};
  T value_{initial_};
};

}  // namespace rudoru21
