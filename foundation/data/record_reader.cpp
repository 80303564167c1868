/*
 * Copies the members of one JSON record into fields through chained calls and gathers the outcome
 * for Finish. Each reader call passes through Member, which notes the key as known and returns the
 * value to check. The first fault is kept and turns later reads into no-ops, so Finish must come
 * last, after every field has been asked for.
 */
#include "foundation/data/record_reader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/data/asset.h"
#include "foundation/data/data_relative_path.h"

namespace DAO {

namespace {

// The value must already be known to be an integer. 2147483647 fits, 2147483648 does not.
bool FitsInt(const engine::Json& value) {
    constexpr auto kMax = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<int>::min());
    // Unsigned values are compared unsigned: 18446744073709551615 read as a signed 64-bit number
    // would become -1 and pass.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax);
    const std::int64_t number = value.get<std::int64_t>();
    return number >= kMin && number <= kMax;
}

}  // namespace

const engine::Json* RecordReader::Member(std::string_view key) {
    // Noted even when the member is absent or an earlier fault exists, so that Finish does not
    // take a known key for a stray one.
    m_known.emplace_back(key);
    const auto found = m_object.find(key);
    return (found == m_object.end() || !m_error.empty()) ? nullptr : &*found;
}

void RecordReader::Fail(std::string_view key, std::string_view reason) {
    // Later faults are ignored, which keeps the message on the first one.
    if (m_error.empty()) m_error.append("\"").append(key).append("\" ").append(reason);
}

RecordReader& RecordReader::Int(std::string_view key, int& out) {
    const engine::Json* value = Member(key);
    if (!value) return *this;
    if (!value->is_number_integer()) {
        Fail(key, "must be an integer");
    } else if (!FitsInt(*value)) {
        Fail(key, "is out of the 32-bit range");
    } else {
        out = value->get<int>();
    }
    return *this;
}

RecordReader& RecordReader::Text(std::string_view key, std::string& out) {
    const engine::Json* value = Member(key);
    if (!value) return *this;
    if (value->is_string()) {
        out = value->get<std::string>();
    } else {
        Fail(key, "must be a string");
    }
    return *this;
}

RecordReader& RecordReader::AssetPath(std::string_view key, Asset& out) {
    const engine::Json* value = Member(key);
    if (!value) return *this;
    if (!value->is_string()) {
        Fail(key, "must be a resource path");
        return *this;
    }
    std::string path = value->get<std::string>();
    // An empty path is an empty reference; any other must stay inside the data folder.
    if (!path.empty() && !IsDataRelativePath(path)) {
        Fail(key, "must be a relative resource path inside the data folder");
        return *this;
    }
    out.SetPath(std::move(path));
    return *this;
}

bool RecordReader::Finish(std::string& error) {
    for (const auto& [key, value] : m_object.items()) {
        // Catches misspelt members: "m_bord" would otherwise leave its field at the default
        // unnoticed.
        if (std::find(m_known.begin(), m_known.end(), key) == m_known.end()) Fail(key, "is not a member of the record");
    }
    // Overwrites the caller's text in both cases; it becomes empty on success.
    error = m_error;
    return m_error.empty();
}

}  // namespace DAO
