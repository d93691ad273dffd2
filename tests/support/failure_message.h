#pragma once

#include <exception>
#include <string>
#include <utility>

namespace norvek::testing {

// What failureMessage gives when the action returns.
inline constexpr const char* kNoFailure = "<no failure>";

// The message of the `E` that `action` throws, or kNoFailure when it returns. A failure of
// another type is not caught, so an unexpected one fails the test by itself.
template <typename E = std::exception, typename Action>
std::string failureMessage(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const E& failure) {
        return failure.what();
    }
    return kNoFailure;
}

}  // namespace norvek::testing
