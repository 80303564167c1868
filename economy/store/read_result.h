#pragma once

#include <string>
#include <utility>

namespace KxLib::Store {

// The outcome of reading stored state: the operation's own truth value, or a format failure
// that stopped it part way. What was applied before a failure stays applied.
class ReadResult {
public:
    static ReadResult Done(const bool value) { return ReadResult(value, false, {}); }
    static ReadResult FormatError(std::string error) { return ReadResult(false, true, std::move(error)); }

    // The operation's result; false after a format failure.
    bool value() const { return m_value; }
    bool IsFormatError() const { return m_formatError; }
    // What did not parse; empty unless IsFormatError().
    const std::string& error() const { return m_error; }

    explicit operator bool() const { return m_value; }

private:
    ReadResult(const bool value, const bool formatError, std::string error)
        : m_value(value), m_formatError(formatError), m_error(std::move(error)) {}

    bool m_value;
    bool m_formatError;
    std::string m_error;
};

}  // namespace KxLib::Store
