#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace quorvel {

template <class Signature>
class CallableRef;

// A function, or a function object that outlives the call taking it, to be run before that call
// returns: held by reference, never copied nor stored, so each lambda costs one small thunk
// where std::function would add its copying and destroying (the page's code is sent with it).
template <class Result, class... Args>
class CallableRef<Result(Args...)> {
 public:
  template <class Callable>
    requires(std::is_object_v<std::remove_reference_t<Callable>> &&
             !std::is_same_v<std::remove_cvref_t<Callable>, CallableRef> &&
             std::is_invocable_r_v<Result, std::remove_reference_t<Callable>&, Args...>)
  // Implicit, as std::function's: a lambda is passed as it is. The constraint leaves copies to the
  // copy constructor.
  // cppcheck-suppress noExplicitConstructor
  CallableRef(Callable&& callable) noexcept  // NOLINT(bugprone-forwarding-reference-overload)
      : target_{.object = std::addressof(callable)}, call_(&CallObject<std::remove_reference_t<Callable>>) {}

  // cppcheck-suppress noExplicitConstructor
  CallableRef(Result (*function)(Args...)) noexcept : target_{.function = function}, call_(&CallFunction) {}

  Result operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

 private:
  union Target {
    const void* object;
    Result (*function)(Args...);
  };

  template <class Callable>
  static Result CallObject(Target target, Args... args) {
    return (*static_cast<Callable*>(const_cast<void*>(target.object)))(std::forward<Args>(args)...);
  }
  static Result CallFunction(Target target, Args... args) { return target.function(std::forward<Args>(args)...); }

  Target target_;
  Result (*call_)(Target, Args...);
};

}  // namespace quorvel
