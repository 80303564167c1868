#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace UI {

using Action = std::function<void()>;
using BoolAction = std::function<void(bool)>;

// One value of a screen's extras: a value of any type, or absent. Texts are kept as
// std::string and callables as Action (no argument) or BoolAction (a truth value), so that
// readers ask for one type whatever form the opener wrote.
class ExtraValue {
public:
    ExtraValue() = default;
    ExtraValue(std::nullptr_t) {}
    ExtraValue(const char* text) : m_value(std::string(text)) {}
    ExtraValue(std::string_view text) : m_value(std::string(text)) {}
    ExtraValue(std::string text) : m_value(std::move(text)) {}
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, ExtraValue> && !std::is_convertible_v<T, std::string_view> &&
                 !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>)
    ExtraValue(T&& value) : m_value(Stored(std::forward<T>(value))) {}

    bool HasValue() const { return m_value.has_value(); }
    // The value when it is exactly of type T (an int is not a float), else null.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&m_value);
    }
    const std::any& value() const { return m_value; }

private:
    template <class T>
    static std::any Stored(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_invocable_v<Plain&> && !std::is_same_v<Plain, Action>) {
            return Action(std::forward<T>(value));
        } else if constexpr (std::is_invocable_v<Plain&, bool> && !std::is_same_v<Plain, BoolAction>) {
            return BoolAction(std::forward<T>(value));
        } else {
            return std::any(std::forward<T>(value));
        }
    }

    std::any m_value;
};

// The extras of a screen: named values handed over by its opener. Shared, never copied: the
// opener and the screen hold the same dictionary.
using ExtrasDictionary = std::unordered_map<std::string, ExtraValue>;
using Extras = std::shared_ptr<ExtrasDictionary>;
// A flat pair list: key, value, key, value ... Keys are texts.
using ExtraPairs = std::vector<ExtraValue>;

// A new dictionary from a pair list. An odd last element is ignored; a key that is not a text
// or that is given again is logged and its pair skipped (the first value of a key is kept).
Extras MakeExtras(std::span<const ExtraValue> pairs);

}  // namespace UI
