#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A 32-bit hierarchical id: a child is its parent shifted left with the child's index or'ed in.
// Event ids and sound ids are built this way, grouped in registry classes.
class ID {
public:
    static const ID none;

    constexpr ID() = default;
    // The unchecked constructor: ID(0u) is `none`.
    constexpr explicit ID(std::uint32_t id) : m_id(id) {}

    // The encoded value (read-only).
    constexpr std::uint32_t mID() const { return m_id; }

    // The checked conversion of a plain integer: 0 is not a valid top-level id (see kZeroError).
    static constexpr std::optional<ID> From(std::uint32_t value) {
        if (value == 0) return std::nullopt;
        return ID(value);
    }
    static constexpr std::optional<ID> From(std::int32_t value) { return From(static_cast<std::uint32_t>(value)); }
    static constexpr std::string_view kZeroError = "top level id cannot be 0";

    constexpr ID operator[](std::uint32_t childID) const { return ID((m_id << 8) | childID); }

    // The signed indexer shifts by 8 * (1 + index / 256) bits, reduced modulo 32: 8 for 0..255,
    // 16 for 256..511, 24 for 512..767 and 0 for 768..1023. Masking keeps negative shifts defined.
    constexpr ID operator[](std::int32_t childID) const {
        const auto shift = static_cast<std::uint32_t>(8 * (1 + childID / 256)) & 31U;
        return ID((m_id << shift) | static_cast<std::uint32_t>(childID));
    }

    constexpr ID super() const { return ID(m_id >> 8); }

    // True exactly when `ancestor` is a proper ancestor (parent, grandparent, ...) of this id.
    constexpr bool isa(ID ancestor) const {
        for (std::uint32_t value = m_id; value != 0; value >>= 8) {
            if ((value >> 8) == ancestor.m_id) return true;
        }
        return false;
    }

    constexpr operator std::uint32_t() const { return m_id; }
    constexpr explicit operator std::int32_t() const { return static_cast<std::int32_t>(m_id); }

    constexpr bool operator==(const ID&) const = default;
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(m_id); }
    constexpr int CompareTo(ID other) const { return m_id < other.m_id ? -1 : (m_id > other.m_id ? 1 : 0); }

private:
    std::uint32_t m_id = 0;
};

inline constexpr ID ID::none{0U};
