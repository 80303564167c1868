#pragma once

namespace KxLib::CrossPromotion {

// The kinds of cross-promotion view and entry (not the ad layer's ad types).
enum class AdType { Banner = 0, Bubble = 1, Interstitial = 2, LoadScreen = 3 };

// The interstitial's size.
enum class InterstitialMode { Small = 0, Medium = 1, Big = 2 };

// The look of a bubble: plain, with a ring 1.5 times as large, or without ring.
enum class BubbleMode { small = 0, big = 1, empty = 2 };

}  // namespace KxLib::CrossPromotion
