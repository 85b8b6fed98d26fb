#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace corvantis {

// A failure as a value: the module's own code, for callers that branch on
// it, and the words of whatever failed underneath, for people who read it.
template <class Code>
struct Error {
    Code code;
    std::string detail;
};

template <class T, class Code>
using Result = std::expected<T, Error<Code>>;

template <class Code>
std::unexpected<Error<Code>> fail(Code code, std::string detail = {}) {
    return std::unexpected(Error<Code>{code, std::move(detail)});
}

// `describe(Code)` is found by argument-dependent lookup in the module that
// declares the enum.
template <class Code>
std::string message(const Error<Code>& error) {
    std::string text(describe(error.code));
    if (!error.detail.empty()) {
        text += ": ";
        text += error.detail;
    }
    return text;
}

}  // namespace corvantis
