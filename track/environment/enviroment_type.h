#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/field_codec.h"
#include "track/environment/enviroment_city.h"
#include "track/environment/enviroment_lane_width.h"
#include "track/environment/enviroment_style.h"
#include "track/environment/enviroment_style_def.h"

// The environment tag of a street, an obstacle module or a transition end: styles per city
// and lane layouts. Types are compared by containment (not a superset test, not symmetric) and
// serve as dictionary keys, so equality, hash and ordering agree.
class EnviromentType {
public:
    const EnviromentStyleDef& style() const { return m_style; }
    EnviromentStyleDef& style() { return m_style; }
    void SetStyle(const EnviromentStyleDef& style) { m_style = style; }
    EnviromentLaneWidth lanes() const { return m_lanes; }
    void SetLanes(EnviromentLaneWidth lanes) { m_lanes = lanes; }

    // Shares a style in every city where other names styles, and a lane layout if other names any.
    bool Contains(const EnviromentType& other) const {
        return ContainsStyles(other.m_style) && Shares(Bits(m_lanes), Bits(other.m_lanes));
    }
    bool Contains(const EnviromentStyleDef& other) const { return ContainsStyles(other); }
    bool ContainsStyles(const EnviromentStyleDef& other) const {
        return Shares(Bits(m_style[EnviromentCity::Generic]), Bits(other[EnviromentCity::Generic])) &&
               Shares(Bits(m_style[EnviromentCity::Rio]), Bits(other[EnviromentCity::Rio]));
    }
    bool EqualsStyles(const EnviromentStyleDef& other) const { return m_style == other; }
    // Rio mask first, then Generic, both unsigned.
    int CompareStyles(const EnviromentStyleDef& other) const;

    bool Equals(const EnviromentType& other) const { return m_lanes == other.m_lanes && EqualsStyles(other.m_style); }
    // False for none.
    bool Equals(const EnviromentType* other) const { return other && Equals(*other); }
    std::int32_t GetHashCode() const;
    // Lanes (signed) first, then the style masks.
    int CompareTo(const EnviromentType& other) const;
    // 1 for none.
    int CompareTo(const EnviromentType* other) const { return other ? CompareTo(*other) : 1; }

    bool operator==(const EnviromentType& other) const { return Equals(other); }
    bool operator<(const EnviromentType& other) const { return CompareTo(other) < 0; }
    bool operator>(const EnviromentType& other) const { return CompareTo(other) > 0; }

    // True when flags and value share a bit, or when value is 0.
    static bool HasFlag(std::uint32_t flags, std::uint32_t value) { return (flags & value) != 0 || value == 0; }
    // Cities counted from 1 here (1 Generic, 2 Rio); other numbers are an error (logged, false).
    bool ContainsCity(int city) const;
    bool ContainsStyle(int city, int styles) const;
    bool ContainsLanes(int lanes) const { return (static_cast<std::uint32_t>(lanes) & Bits(m_lanes)) != 0; }
    bool ContainsCity(EnviromentCity city) const { return ContainsCity(static_cast<int>(city) + 1); }
    bool ContainsStyle(EnviromentCity city, EnviromentStyle styles) const {
        return ContainsStyle(static_cast<int>(city) + 1, static_cast<int>(styles));
    }
    bool ContainsLanes(EnviromentLaneWidth lanes) const { return ContainsLanes(static_cast<int>(lanes)); }

    void AddStyle(EnviromentCity city, std::int32_t styles);
    void AddStyle(EnviromentCity city, EnviromentStyle styles) { AddStyle(city, static_cast<std::int32_t>(styles)); }
    void AddStyle(EnviromentCity city, EnviromentStyleGeneric styles) { AddStyle(city, static_cast<std::int32_t>(styles)); }
    void AddStyle(EnviromentCity city, EnviromentStyleRio styles) { AddStyle(city, static_cast<std::int32_t>(styles)); }
    template <class Styles>
    void Add(EnviromentCity city, Styles styles, EnviromentLaneWidth lanes) {
        AddStyle(city, styles);
        m_lanes = static_cast<EnviromentLaneWidth>(Bits(m_lanes) | Bits(lanes));
    }
    void Add(const EnviromentType& other);
    void Remove(const EnviromentType& other);

    static void DescribeRecord(engine::RecordBuilder<EnviromentType>& record);

private:
    // Nothing asked, or a bit in common.
    static bool Shares(std::uint32_t mine, std::uint32_t asked) { return asked == 0 || (mine & asked) != 0; }

    EnviromentStyleDef m_style;
    EnviromentLaneWidth m_lanes = EnviromentLaneWidth::None;
};

template <>
struct std::hash<EnviromentType> {
    std::size_t operator()(const EnviromentType& type) const noexcept {
        return static_cast<std::uint32_t>(type.GetHashCode());
    }
};
