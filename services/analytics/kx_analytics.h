#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "platform/native/native_bridge.h"

// Forwards analytics reports to the app's native layer: each operation is one static call of
// the same name on the native ad class, followed by a log line while `m_debug` is on.
// Main thread only.
class KxAnalytics : public engine::Component {
    ENGINE_COMPONENT(KxAnalytics)

public:
    // The bridge of the current world: the first one found in its loaded scenes, kept.
    static KxAnalytics* instance();

    static void Describe(engine::TypeBuilder<KxAnalytics>& type) { type.Field("m_debug", &KxAnalytics::m_debug); }

    bool debug() const { return m_debug; }
    void SetDebug(bool debug) { m_debug = debug; }

    void SaveScreen(std::string_view screen) const;
    void SaveEvent(std::string_view category, std::string_view action, std::string_view label, std::int64_t value) const;
    void SaveCustomDimension(int dimension, std::string_view dimensionvalue) const;
    void SaveCustomDimension(std::string_view screen, int dimension, std::string_view dimensionvalue) const;
    void SaveLevelStart(std::string_view level) const;
    void SaveLevelDie(std::string_view level) const;
    void SaveLevelComplete(std::string_view level) const;
    void SaveLevelRevive(std::string_view level, std::string_view reviveType) const;
    void SaveButtonPress(std::string_view button) const;
    void SaveBackButtonPress() const;
    void SaveEnterScreen(std::string_view screen) const;
    void SaveItemBuy(std::string_view item, int amount, std::string_view price) const;
    void SaveInAppItemBuy(std::string_view item, int amount, std::string_view price) const;
    void SaveInAppItemTryBuy(std::string_view item, int amount, std::string_view price) const;
    void SaveItemWin(std::string_view item, int amount) const;
    void SaveItemSpend(std::string_view item, int amount) const;
    void SaveItemEquip(std::string_view item) const;
    void SaveStartSession(std::string_view userId) const;
    void SetExperimentId(std::string_view id) const;
    void SaveGPSSpender(std::int64_t value) const;

private:
    // The static call, then `line` after the log prefix while debugging.
    void Forward(std::string_view method, std::initializer_list<platform::NativeArgument> arguments,
                 std::string_view line) const;

    bool m_debug = false;
};
