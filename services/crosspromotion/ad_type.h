#pragma once

namespace KxLib::CrossPromotion {

// The kinds of cross-promotion view and entry (not the ad layer's ad types).
enum class AdType { Banner = 0, Bubble = 1, Interstitial = 2, LoadScreen = 3 };

// The interstitial's size.
enum class InterstitialMode { Small = 0, Medium = 1, Big = 2 };

}  // namespace KxLib::CrossPromotion
