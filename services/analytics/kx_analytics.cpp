/*
 * Passes analytics calls to static methods of one native class and, with m_debug on, writes a
 * matching log line. The Save methods and SetExperimentId pack their arguments in order, format
 * the line and hand both to Forward, the only place here that touches the native side. No remote
 * switch is read and no value is remembered, so whether a report should go out has to be decided
 * by the caller.
 */
#include "services/analytics/kx_analytics.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "platform/native/native_class.h"
#include "services/analytics/analytics_texts.h"

namespace {

namespace Texts = AnalyticsTexts;

// Copies the view into an owned string, so the argument does not depend on the caller's buffer.
platform::NativeArgument Text(const std::string_view text) { return std::string(text); }

// Log lines after the prefix; {0}… are the arguments in order.
constexpr std::string_view kSaveScreen = "SaveScreen {0}";
constexpr std::string_view kSaveEvent = "SaveEvent  {0}, {1}, {2}, {3}";
constexpr std::string_view kSaveCustomDimension = "SaveCustomDimension -  {0}, {1}";
constexpr std::string_view kSaveScreenDimension = "SaveCustomDimension - {0} dimension: {1} dimensionvalue: {2}";
// The method name fills {0}, which lets several methods share the pattern: SaveLevelStart("3")
// logs "SaveLevelStart: 3".
constexpr std::string_view kNamed = "{0}: {1}";
constexpr std::string_view kSaveLevelRevive = "SaveLevelRevive: {0} reviveType: {1}";
// Has no placeholder, so it is passed on without FormatText.
constexpr std::string_view kSaveBackButtonPress = "SaveBackButtonPress: ";
constexpr std::string_view kItemPrice = "{0}: {1} amount: {2} price: {3}";
// Carries its method name in the text, unlike the item patterns around it, so {0} is the item
// here.
constexpr std::string_view kTryBuy = "SaveInAppItemTryBuy: {0} Amount: {1} Price: {2}";
constexpr std::string_view kItemAmount = "{0}: {1} amount: {2}";

}  // namespace

KxAnalytics* KxAnalytics::instance() { return engine::SceneService<KxAnalytics>::Find(); }

// The method is named by a string, which the C++ compiler cannot check against the native class: a
// renamed method has to be changed in both places. The arguments go in the order given.
void KxAnalytics::Forward(const std::string_view method, const std::initializer_list<platform::NativeArgument> arguments,
                          const std::string_view line) const {
    platform::NativeClass(std::string(Texts::kKxAnalyticsClass)).CallStatic(method, arguments);
    // The native call has already been made, so m_debug decides only about the log. The caller has
    // formatted the line by now, whether or not it gets used.
    if (!m_debug) return;
    std::string text(Texts::kKxAnalyticsPrefix);
    text.append(line);
    engine::Log::Info(text);
}

void KxAnalytics::SaveScreen(const std::string_view screen) const {
    Forward("SaveScreen", {Text(screen)}, engine::FormatText(kSaveScreen, {screen}));
}

void KxAnalytics::SaveEvent(const std::string_view category, const std::string_view action,
                            const std::string_view label, const std::int64_t value) const {
    // The value crosses as a 64-bit integer and becomes text only for the log line.
    Forward("SaveEvent", {Text(category), Text(action), Text(label), value},
            engine::FormatText(kSaveEvent, {category, action, label, std::to_string(value)}));
}

void KxAnalytics::SaveCustomDimension(const int dimension, const std::string_view dimensionvalue) const {
    Forward("SaveCustomDimension", {dimension, Text(dimensionvalue)},
            engine::FormatText(kSaveCustomDimension, {std::to_string(dimension), dimensionvalue}));
}

void KxAnalytics::SaveCustomDimension(const std::string_view screen, const int dimension,
                                      const std::string_view dimensionvalue) const {
    // Uses the same native method name as the two-argument form, with the screen in front, so only
    // the argument list tells the two apart.
    Forward("SaveCustomDimension", {Text(screen), dimension, Text(dimensionvalue)},
            engine::FormatText(kSaveScreenDimension, {screen, std::to_string(dimension), dimensionvalue}));
}

void KxAnalytics::SaveLevelStart(const std::string_view level) const {
    Forward("SaveLevelStart", {Text(level)}, engine::FormatText(kNamed, {"SaveLevelStart", level}));
}

void KxAnalytics::SaveLevelDie(const std::string_view level) const {
    Forward("SaveLevelDie", {Text(level)}, engine::FormatText(kNamed, {"SaveLevelDie", level}));
}

void KxAnalytics::SaveLevelComplete(const std::string_view level) const {
    Forward("SaveLevelComplete", {Text(level)}, engine::FormatText(kNamed, {"SaveLevelComplete", level}));
}

void KxAnalytics::SaveLevelRevive(const std::string_view level, const std::string_view reviveType) const {
    Forward("SaveLevelRevive", {Text(level), Text(reviveType)}, engine::FormatText(kSaveLevelRevive, {level, reviveType}));
}

void KxAnalytics::SaveButtonPress(const std::string_view button) const {
    Forward("SaveButtonPress", {Text(button)}, engine::FormatText(kNamed, {"SaveButtonPress", button}));
}

void KxAnalytics::SaveBackButtonPress() const { Forward("SaveBackButtonPress", {}, kSaveBackButtonPress); }

void KxAnalytics::SaveEnterScreen(const std::string_view screen) const {
    Forward("SaveEnterScreen", {Text(screen)}, engine::FormatText(kNamed, {"SaveEnterScreen", screen}));
}

void KxAnalytics::SaveItemBuy(const std::string_view item, const int amount, const std::string_view price) const {
    // The amount is handed over as an int and the price as the text received, with no parsing or
    // rounding. For "sword", 2 and "1.5" the line ends in "SaveItemBuy: sword amount: 2 price:
    // 1.5".
    Forward("SaveItemBuy", {Text(item), amount, Text(price)},
            engine::FormatText(kItemPrice, {"SaveItemBuy", item, std::to_string(amount), price}));
}

void KxAnalytics::SaveInAppItemBuy(const std::string_view item, const int amount, const std::string_view price) const {
    Forward("SaveInAppItemBuy", {Text(item), amount, Text(price)},
            engine::FormatText(kItemPrice, {"SaveInAppItemBuy", item, std::to_string(amount), price}));
}

void KxAnalytics::SaveInAppItemTryBuy(const std::string_view item, const int amount,
                                      const std::string_view price) const {
    // Takes the same arguments as a completed purchase; the method name is what marks it as an
    // attempt.
    Forward("SaveInAppItemTryBuy", {Text(item), amount, Text(price)},
            engine::FormatText(kTryBuy, {item, std::to_string(amount), price}));
}

void KxAnalytics::SaveItemWin(const std::string_view item, const int amount) const {
    Forward("SaveItemWin", {Text(item), amount},
            engine::FormatText(kItemAmount, {"SaveItemWin", item, std::to_string(amount)}));
}

void KxAnalytics::SaveItemSpend(const std::string_view item, const int amount) const {
    // The amount is passed as given: spending 5 is sent as 5, not -5, and the method name alone
    // separates it from a win.
    Forward("SaveItemSpend", {Text(item), amount},
            engine::FormatText(kItemAmount, {"SaveItemSpend", item, std::to_string(amount)}));
}

void KxAnalytics::SaveItemEquip(const std::string_view item) const {
    Forward("SaveItemEquip", {Text(item)}, engine::FormatText(kNamed, {"SaveItemEquip", item}));
}

void KxAnalytics::SaveStartSession(const std::string_view userId) const {
    Forward("SaveStartSession", {Text(userId)}, engine::FormatText(kNamed, {"SaveStartSession", userId}));
}

void KxAnalytics::SetExperimentId(const std::string_view id) const {
    Forward("SetExperimentId", {Text(id)}, engine::FormatText(kNamed, {"SetExperimentId", id}));
}

void KxAnalytics::SaveGPSSpender(const std::int64_t value) const {
    // The braces make a one-element list holding the number itself; std::to_string serves the log
    // line only.
    Forward("SaveGPSSpender", {value}, engine::FormatText(kNamed, {"SaveGPSSpender", std::to_string(value)}));
}
