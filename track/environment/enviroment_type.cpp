/*
 * Works on three bit masks, one style mask for each of two cities and one for lanes, to order,
 * hash, query, merge and subtract environment types. Equality in the header, the hash and the
 * ordering all read the same three masks, which lets a type serve as a dictionary key; a new field
 * would have to join all three. Adding and removing change the masks in place, so a type must not
 * change while it is a key.
 */
#include "track/environment/enviroment_type.h"

namespace {

constexpr EnviromentCity kCities[] = {EnviromentCity::Generic, EnviromentCity::Rio};

// Compares instead of subtracting, since an unsigned difference wraps and would give the wrong
// sign.
int CompareUnsigned(std::uint32_t a, std::uint32_t b) { return a > b ? 1 : (a < b ? -1 : 0); }

}  // namespace

int EnviromentType::CompareStyles(const EnviromentStyleDef& other) const {
    for (const EnviromentCity city : {EnviromentCity::Rio, EnviromentCity::Generic}) {
        if (const int order = CompareUnsigned(Bits(m_style[city]), Bits(other[city])); order != 0) return order;
    }
    return 0;
}

std::int32_t EnviromentType::GetHashCode() const {
    std::uint32_t hash = 0xCADA73FDu;
    // Order matters: the first city ends up weighted by 49 and the second by 7, so swapping their
    // masks normally changes the hash. Unsigned arithmetic wraps without undefined behaviour.
    for (const EnviromentCity city : kCities) hash = 7u * (hash + Bits(m_style[city]));
    return static_cast<std::int32_t>(hash + Bits(m_lanes));
}

int EnviromentType::CompareTo(const EnviromentType& other) const {
    const auto lanes = static_cast<std::int32_t>(m_lanes);
    const auto otherLanes = static_cast<std::int32_t>(other.m_lanes);
    if (lanes != otherLanes) return lanes > otherLanes ? 1 : -1;
    return CompareStyles(other.m_style);
}

bool EnviromentType::ContainsCity(int city) const {
    const std::optional<EnviromentStyle> mask = m_style.Get(city - 1);
    return mask && *mask != EnviromentStyle::None;
}

bool EnviromentType::ContainsStyle(int city, int styles) const {
    const std::optional<EnviromentStyle> mask = m_style.Get(city - 1);
    // Asking for no styles gives false here, whereas ContainsStyles treats an empty request as
    // met.
    return mask && (Bits(*mask) & static_cast<std::uint32_t>(styles)) != 0;
}

void EnviromentType::AddStyle(EnviromentCity city, std::int32_t styles) {
    const int index = static_cast<int>(city);
    // A city without a mask leaves the type unchanged.
    if (const std::optional<EnviromentStyle> mask = m_style.Get(index)) {
        m_style.Set(index, StyleFromBits(Bits(*mask) | static_cast<std::uint32_t>(styles)));
    }
}

void EnviromentType::Add(const EnviromentType& other) {
    for (const EnviromentCity city : kCities) m_style[city] = StyleFromBits(Bits(m_style[city]) | Bits(other.m_style[city]));
    m_lanes = static_cast<EnviromentLaneWidth>(Bits(m_lanes) | Bits(other.m_lanes));
}

void EnviromentType::Remove(const EnviromentType& other) {
    // Clears the shared bits and ignores bits that were not set: 6 minus 3 leaves 4. It does not
    // undo Add, because bits held before the merge go too.
    for (const EnviromentCity city : kCities) m_style[city] = StyleFromBits(Bits(m_style[city]) & ~Bits(other.m_style[city]));
    m_lanes = static_cast<EnviromentLaneWidth>(Bits(m_lanes) & ~Bits(other.m_lanes));
}

void EnviromentType::DescribeRecord(engine::RecordBuilder<EnviromentType>& record) {
    record.Field("m_style", &EnviromentType::m_style).Field("m_lanes", &EnviromentType::m_lanes);
}
