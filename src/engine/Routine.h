#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning
// Routine that waits with co_await:
//
//   Routine WinCount(int points) {
//     for (int i = 1; i <= 100; ++i) {
//       ShowFill(i / 100.0f);
//       co_await WaitForSeconds{0.01f};  // scaled time
//     }
//     co_await NextFrame{};                // the next frame's routine pass
//     co_await EndOfFrame{};               // after this frame has been drawn
//     co_await WaitUntil{[this] { return _loaded; }};
//     co_await FlyStars();                 // another routine, to its end
//   }
//   _routines.Start(WinCount(_points));   // a RoutineRunner member
//
// Nothing runs until a RoutineRunner starts it. Write routines as member or
// free functions taking arguments by value: a lambda's captures do not live in
// the routine.
//
// GCC 12 copies a lambda or an aggregate made inside a co_await expression bit
// for bit into the routine and destroys both copies. So every awaitable here
// is trivially copyable, and a WaitUntil condition captures only references,
// pointers or plain values: state it shares with a callback lives in a local of
// the routine, captured by reference.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <new>
#include <type_traits>

namespace hl {

class Routines;

namespace detail {
struct RoutineTask;
}

// A callable a routine can keep by value, bit for bit: small, trivially
// copyable, called as a const object.
template <class F>
concept RoutineConditionFn = std::predicate<const F&> && std::is_trivially_copyable_v<F> &&
                             sizeof(F) <= 4 * sizeof(void*) && alignof(F) <= alignof(void*);

// A wait condition held in place, so it never owns anything to free.
class RoutineCondition {
 public:
  RoutineCondition() = default;
  template <RoutineConditionFn F>
  explicit RoutineCondition(const F& f) : call_(&Call<F>) {
    ::new (static_cast<void*>(store_)) F(f);
  }
  bool operator()() const { return call_(store_); }

 private:
  template <class F>
  static bool Call(const void* f) {
    return bool((*std::launder(static_cast<const F*>(f)))());
  }
  alignas(void*) unsigned char store_[4 * sizeof(void*)] = {};
  bool (*call_)(const void*) = nullptr;
};

// What the innermost waiting routine of a task waits for.
struct RoutineWait {
  enum Kind { None, Seconds, NextFrame, EndOfFrame, Until };
  Kind kind = None;
  double until = 0;   // Seconds: scaled time since start to reach
  uint64_t mark = 0;  // NextFrame: frame number; EndOfFrame: pass number
  RoutineCondition condition;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::RoutineTask* task = nullptr;
    Handle caller;  // the routine awaiting this one
    RoutineWait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting a routine runs it at once, inside the caller, to its end. The
  // runner resumes the one handed over: no symmetric transfer, which some
  // targets (WebAssembly without tail calls) cannot do.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  void await_suspend(Handle caller);
  void await_resume() const noexcept {}

 private:
  friend class Routines;
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Resumes on the first routine pass at least `seconds` of scaled time later
// (never in the frame it was asked in, unless seconds <= 0). Time scale 0
// holds it.
struct WaitForSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes on the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes once the frame has been drawn (the next frame's, when asked after
// this frame's end-of-frame pass).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Checks the condition on every update pass, the first one included, and
// goes on in the first pass that finds it true. It always waits for a pass, so
// a loop around it can never spin inside one frame.
struct WaitUntil {
  template <RoutineConditionFn F>
  explicit WaitUntil(const F& f) : condition(f) {}
  RoutineCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace hl
