#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <type_traits>

namespace norvek::testing {
namespace detail {

template <typename T>
QCoro::Task<std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>> catching(QCoro::Task<T> task,
                                                                                    std::exception_ptr* error) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            co_return true;
        } else {
            co_return co_await task;
        }
    } catch (...) {
        *error = std::current_exception();
        co_return std::nullopt;
    }
}

}  // namespace detail

// Like QCoro::waitFor, but a failing task rethrows its failure here (QCoro::waitFor would spin
// for ever), so EXPECT_THROW works on tasks.
template <typename T>
T waitForResult(QCoro::Task<T> task) {
    std::exception_ptr error;
    auto outcome = QCoro::waitFor(detail::catching(std::move(task), &error));
    if (error) std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome);
}

}  // namespace norvek::testing
