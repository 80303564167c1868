#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

// Measures the mean frame rate of each run in real time, from GameStart to GameOver or
// GameAborted, and reports its category (editor data) as custom dimension 2 and as the event
// "FPS". Main thread only.
class AnalyticsFPS : public engine::Component {
    ENGINE_COMPONENT(AnalyticsFPS)

public:
    // One row of the category table: frame rates lowerLimit..upperLimit, both inclusive.
    struct FPSCategory {
        int lowerLimit = 0;
        int upperLimit = 0;
        std::string categoryName;

        static void DescribeRecord(engine::RecordBuilder<FPSCategory>& record) {
            record.Field("lowerLimit", &FPSCategory::lowerLimit)
                .Field("upperLimit", &FPSCategory::upperLimit)
                .Field("categoryName", &FPSCategory::categoryName);
        }
    };

    static void Describe(engine::TypeBuilder<AnalyticsFPS>& type) {
        type.Field("m_categoryDefinitions", &AnalyticsFPS::m_categoryDefinitions);
    }

    void Start() override;
    void OnDestroy() override;

    // Zeroes the sums and (re)starts the per-frame count.
    void StartFPSMeter();
    // Stops the count and reports the category of the mean.
    void StopFPSMeter();
    // The name of the last row holding `fps`; empty when none does.
    std::string GetCategory(int fps) const;
    // The mean rounded to the nearest integer, halves to even; +infinity (and any other value
    // out of range) gives the lowest integer, NaN gives 0.
    static int RoundMean(float mean);

    void SetCategoryDefinitions(std::vector<FPSCategory> rows) { m_categoryDefinitions = std::move(rows); }
    int fpsSum() const { return FPSSum; }
    float elapsedSeconds() const { return elapsedTimeSum; }

private:
    engine::Routine CountFrames();
    void Subscribe(bool subscribe);

    std::vector<FPSCategory> m_categoryDefinitions;
    int FPSSum = 0;
    float elapsedTimeSum = 0.0f;
    engine::Coroutine updateFPSRoutine;
};
