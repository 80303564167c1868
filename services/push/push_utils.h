#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_registry.h"

// The settings of a starter-pack pop-up timer, made from its template and placed under the
// starter-pack store button. Only its data is used: nothing runs a timer on it.
class PushUtils : public engine::Component {
    ENGINE_COMPONENT(PushUtils)

public:
    static constexpr const char* kResourcePath = "StarterPack/PushUtils";
    static constexpr const char* kNextShowKey = "nextshow_pushiap";
    static constexpr const char* kIsShowedKey = "isshowed_pushiap";

    struct OfferSetting {
        std::string productId;
        std::int32_t durationHours = 24;
        // Local ticks; 0 before the offer starts.
        std::int64_t finishDate = 0;
        bool offerInitialized = false;

        static void DescribeRecord(engine::RecordBuilder<OfferSetting>& record) {
            record.Field("productId", &OfferSetting::productId)
                .Field("durationHours", &OfferSetting::durationHours)
                .Field("finishDate", &OfferSetting::finishDate)
                .Field("offerInitialized", &OfferSetting::offerInitialized);
        }
    };

    struct PushSettings {
        std::string productId;
        std::int32_t guiType = 0;
        std::int32_t guiIndex = -1;

        static void DescribeRecord(engine::RecordBuilder<PushSettings>& record) {
            record.Field("productId", &PushSettings::productId)
                .Field("guiType", &PushSettings::guiType)
                .Field("guiIndex", &PushSettings::guiIndex);
        }
    };

    static void Describe(engine::TypeBuilder<PushUtils>& type);

    // A copy of the template under `parent`; null (logged by the resources) when it is missing.
    static PushUtils* GetInstante(engine::Transform* parent);

    std::int32_t numberRunToShow() const { return m_numberRunToShow; }
    const std::vector<OfferSetting>& offersPush() const { return m_offersPush; }
    const std::vector<PushSettings>& pushIap() const { return m_pushIap; }
    std::int32_t timeInvertalPushIap() const { return m_timeInvertalPushIap; }

private:
    std::int32_t m_numberRunToShow = 0;
    std::vector<OfferSetting> m_offersPush;
    std::vector<PushSettings> m_pushIap;
    // Hours.
    std::int32_t m_timeInvertalPushIap = 4;
};

// A component whose start and per-frame hooks do nothing.
class OneTimeOfferPackManager : public engine::Component {
    ENGINE_COMPONENT(OneTimeOfferPackManager)
};
