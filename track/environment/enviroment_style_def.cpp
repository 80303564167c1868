/*
 * Gives checked access by index to a pair of per-city style masks and prints them as text. Get and
 * Set pass through InRange first, then use the city operators of the class.
 */
#include "track/environment/enviroment_style_def.h"

#include "engine/core/log.h"

namespace {

bool InRange(int index) {
    if (index >= 0 && index < EnviromentStyleDef::Length()) return true;
    engine::Log::Error("EnviromentStyleDef: index " + std::to_string(index) + " is out of range 0..1");
    return false;
}

}  // namespace

std::optional<EnviromentStyle> EnviromentStyleDef::Get(int index) const {
    // The check has to come before the cast: operator[] treats every value but Rio as Generic, so
    // index 5 would otherwise read the generic mask.
    if (!InRange(index)) return std::nullopt;
    return (*this)[static_cast<EnviromentCity>(index)];
}

bool EnviromentStyleDef::Set(int index, EnviromentStyle mask) {
    if (!InRange(index)) return false;
    (*this)[static_cast<EnviromentCity>(index)] = mask;
    return true;
}

std::string EnviromentStyleDef::ToString() const {
    std::string text;
    for (const EnviromentCity city : {EnviromentCity::Generic, EnviromentCity::Rio}) {
        const EnviromentStyle mask = (*this)[city];
        if (mask == EnviromentStyle::None) continue;
        // Added only between lines: masks City and Jungla give "Generic: City", a newline, then
        // "Rio: Jungla".
        if (!text.empty()) text += "\n";
        text += std::string(CityName(city)) + ": " + FormatStyles(city, mask);
    }
    return text;
}

void EnviromentStyleDef::DescribeRecord(engine::RecordBuilder<EnviromentStyleDef>& record) {
    record.Field("m_styleMaskGeneric", &EnviromentStyleDef::m_styleMaskGeneric)
        .Field("m_styleMaskRio", &EnviromentStyleDef::m_styleMaskRio);
}
