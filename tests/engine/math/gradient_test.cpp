/*
 * Checks a gradient that keeps colour keys and alpha keys in two independent lists and merges them
 * on evaluation. The cases cover unsorted keys, times outside the keyed span, a single key and
 * empty lists.
 */
#include "engine/math/gradient.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Gradient;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(Gradient, StartsOpaqueWhite) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::white());
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient gradient;
    // Given out of order; colour keys' own alpha is ignored.
    gradient.SetKeys({{{0.0f, 0.0f, 1.0f, 0.0f}, 1.0f}, {{1.0f, 0.0f, 0.0f, 0.0f}, 0.0f}},
                     {{0.0f, 0.5f}, {1.0f, 1.0f}});
    // The first alpha key sits at 0.5, so its value 0 holds for earlier times.
    ExpectColor(gradient.Evaluate(0.0f), {1.0f, 0.0f, 0.0f, 0.0f});
    ExpectColor(gradient.Evaluate(0.5f), {0.5f, 0.0f, 0.5f, 0.0f});
    // Colour is three quarters of the way from red to blue, while alpha is halfway between its
    // keys at 0.5 and 1.
    ExpectColor(gradient.Evaluate(0.75f), {0.25f, 0.0f, 0.75f, 0.5f});
    ExpectColor(gradient.Evaluate(1.0f), {0.0f, 0.0f, 1.0f, 1.0f});
}

TEST(Gradient, HoldsEndKeysAndClampsT) {
    Gradient gradient;
    // A lone alpha key applies at each sampled time, before and after its own position.
    gradient.SetKeys({{{0.2f, 0.2f, 0.2f, 1.0f}, 0.25f}, {{0.8f, 0.8f, 0.8f, 1.0f}, 0.75f}}, {{0.4f, 0.5f}});
    ExpectColor(gradient.Evaluate(0.1f), {0.2f, 0.2f, 0.2f, 0.4f});
    ExpectColor(gradient.Evaluate(-3.0f), {0.2f, 0.2f, 0.2f, 0.4f});
    ExpectColor(gradient.Evaluate(0.9f), {0.8f, 0.8f, 0.8f, 0.4f});
    ExpectColor(gradient.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.4f});
}

TEST(Gradient, NoKeysMeansOpaqueWhite) {
    Gradient gradient;
    gradient.SetKeys({}, {});
    ExpectColor(gradient.Evaluate(0.5f), Color::white());
}

}  // namespace
