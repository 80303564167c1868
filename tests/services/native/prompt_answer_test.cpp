/*
 * Plays the native side of a yes/no prompt by calling OnPromptResult with text, once on the prompt
 * service and once on the static utilities. Each keeps the callback of its latest prompt, turns
 * the text into a bool and calls it, or logs a format error.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "services/native/kx_native_prompt_service.h"
#include "services/native/kx_utils_native.h"
#include "support/log_capture.h"
#include "../ads/ads_fixture.h"

namespace {

struct AnswerCase {
    const char* answer;
    std::optional<bool> expected;
};

// Blanks, tabs and line ends around the word are ignored and case does not matter. A space inside
// the word, extra letters or "1" make it invalid.
const std::vector<AnswerCase> kAnswers = {
    {"True", true}, {"False", false}, {"true", true}, {"FALSE", false}, {"  tRuE \t", true}, {" false\n", false},
    {"yes", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt}, {"Tru e", std::nullopt}, {"Truely", std::nullopt},
};

class PromptAnswerTest : public test::AdsFixture {
protected:
    KxNativePromptService* m_prompt = m_world.CreateGameObject("Prompt")->AddComponent<KxNativePromptService>();
};

TEST_F(PromptAnswerTest, AnswersAreTruthValuesInAnyCaseAndOthersAreFormatErrors) {
    for (const AnswerCase& c : kAnswers) {
        std::vector<bool> service;
        std::vector<bool> utils;
        // The callbacks refer to vectors that live for one pass only and stay stored after the
        // answer, so every pass must register new ones before it answers.
        m_prompt->Prompt("t", "m", [&service](bool accepted) { service.push_back(accepted); });
        KxUtilsNative::Prompt("t", "m", [&utils](bool accepted) { utils.push_back(accepted); });
        test::LogCapture capture;
        m_prompt->OnPromptResult(c.answer);
        KxUtilsNative::OnPromptResult(c.answer);
        // No expected value becomes an empty list: on a format error the callback is not called at
        // all, not even with false.
        const std::vector<bool> expected = c.expected ? std::vector<bool>{*c.expected} : std::vector<bool>{};
        EXPECT_EQ(service, expected) << '"' << c.answer << '"';
        EXPECT_EQ(utils, expected) << '"' << c.answer << '"';
        EXPECT_EQ(capture.Contains("is not a truth value"), !c.expected) << '"' << c.answer << '"';
    }
}

TEST_F(PromptAnswerTest, ANewPromptReplacesTheKeptCallbackWhichIsNeverCleared) {
    std::vector<std::string> calls;
    m_prompt->Prompt("t", "m", [&calls](bool) { calls.push_back("first"); });
    m_prompt->Prompt("t", "m", [&calls](bool accepted) { calls.push_back(accepted ? "second yes" : "second no"); });
    m_prompt->OnPromptResult("True");
    m_prompt->OnPromptResult("False");
    EXPECT_EQ(calls, (std::vector<std::string>{"second yes", "second no"}));
}

TEST_F(PromptAnswerTest, AnAnswerWithoutAPromptCallsNothing) {
    test::LogCapture capture;
    // Both answers are valid words, so the empty log shows that a missing callback is passed over
    // silently.
    m_prompt->OnPromptResult("True");
    KxUtilsNative::OnPromptResult("False");
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
