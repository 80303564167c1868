#include "foundation/util/mavri_son.h"

#include <cstddef>
#include <utility>

namespace KxLib {

namespace {

constexpr char kAssign = '=';
constexpr char kSeparator = ',';
constexpr char kOpen = '[';
constexpr char kClose = ']';

bool IsSpecial(const char c) { return c == kAssign || c == kSeparator || c == kOpen || c == kClose; }

}  // namespace

MavriSON::Dictionary MavriSON::Parse(const std::string_view data) {
    Dictionary result;
    // Wide enough that no text can overflow it.
    std::ptrdiff_t depth = 0;
    std::string key;
    std::string buffer;
    const auto store = [&result](const std::string& k, const std::string& value) { result.insert_or_assign(k, value); };
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == kAssign && depth == 0) {
            key = std::exchange(buffer, {});
            store(key, {});
        } else if (c == kSeparator && depth == 0) {
            if (!key.empty()) store(key, buffer);
            key.clear();
            buffer.clear();
        } else if (c == kOpen) {
            // The outer pair of brackets only quotes the value.
            if (++depth >= 2) buffer.push_back(c);
        } else if (c == kClose) {
            if (--depth == 0) {
                store(key, buffer);
                key.clear();
                buffer.clear();
            } else {
                buffer.push_back(c);
            }
        } else {
            buffer.push_back(c);
            if (!IsSpecial(c) && i + 1 == data.size() && !key.empty()) store(key, buffer);
        }
    }
    return result;
}

std::vector<std::string> MavriSON::ParseArray(const std::string_view data) {
    std::vector<std::string> result;
    std::ptrdiff_t depth = 0;
    std::string buffer;
    for (const char c : data) {
        if (c == kSeparator && depth == 0) continue;
        if (c == kOpen) {
            if (++depth >= 2) buffer.push_back(c);
        } else if (c == kClose && depth == 1) {
            result.push_back(std::exchange(buffer, {}));
            depth = 0;
        } else if (c == kClose) {
            --depth;
            buffer.push_back(c);
        } else {
            buffer.push_back(c);
        }
    }
    return result;
}

}  // namespace KxLib
