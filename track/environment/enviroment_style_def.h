#pragma once

#include <optional>
#include <string>

#include "engine/core/field_codec.h"
#include "track/environment/enviroment_city.h"
#include "track/environment/enviroment_style.h"

// The style masks of one environment type, one per city: index 0 Generic, index 1 Rio.
class EnviromentStyleDef {
public:
    static constexpr int Length() { return 2; }

    // Reading or writing an index outside 0..1 is an error: logged, nothing read or written.
    std::optional<EnviromentStyle> Get(int index) const;
    bool Set(int index, EnviromentStyle mask);

    EnviromentStyle operator[](EnviromentCity city) const { return city == EnviromentCity::Rio ? m_styleMaskRio : m_styleMaskGeneric; }
    EnviromentStyle& operator[](EnviromentCity city) { return city == EnviromentCity::Rio ? m_styleMaskRio : m_styleMaskGeneric; }

    // "" when both masks are 0; else one "City: Styles" line per non-zero mask, Generic first.
    std::string ToString() const;

    bool operator==(const EnviromentStyleDef&) const = default;

    static void DescribeRecord(engine::RecordBuilder<EnviromentStyleDef>& record);

private:
    EnviromentStyle m_styleMaskGeneric = EnviromentStyle::None;
    EnviromentStyle m_styleMaskRio = EnviromentStyle::None;
};
