/*
 * Answers the manager's questions from public maps and fields that a test can change, and makes
 * the bytes of single-colour PNG pictures.
 */
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/png_image.h"
#include "services/crosspromotion/cross_promotion_ad.h"
#include "services/crosspromotion/i_cross_promotion_proxy.h"

namespace test {

// Answers remote values from its maps (0 and "" otherwise) and counts the banner calls.
class FakeCrossPromotionProxy final : public ICrossPromotionProxy {
public:
    std::vector<std::shared_ptr<CrossPromotionAd>> GetCrossPromotionAds() override { return {}; }
    // The lookup uses find, so asking for a key does not add it. A key spelt differently silently
    // reads as 0, so spellings such as "insterstitial" must be kept.
    int GetIntProperty(const std::string_view property) override {
        const auto found = ints.find(std::string(property));
        return found != ints.end() ? found->second : 0;
    }
    std::string GetStringProperty(const std::string_view property) override {
        const auto found = strings.find(std::string(property));
        return found != strings.end() ? found->second : std::string();
    }
    std::string GetApplicationLanguage() override { return language; }
    std::string GetCountry() override { return country; }
    bool IsShowAdsLastInterstitial() override { return lastInterstitialShown; }
    void ShowBanner() override { ++bannerShown; }
    void HideBanner() override { ++bannerHidden; }

    // Starting values that a test may overwrite. cross_promo_interstial_mode, for instance, is
    // absent and reads 0 until a test sets it.
    std::map<std::string, int> ints{{"cross_promotion_number_insterstitial_to_show", 1},
                                    {"cross_promotion_refresh_rate_banner", -1},
                                    {"cross_promotion_auto_reset", 1}};
    std::map<std::string, std::string> strings;
    std::string language = "en";
    std::string country = "ES";
    bool lastInterstitialShown = true;
    int bannerShown = 0;
    int bannerHidden = 0;
};

// The bytes of a PNG file of one colour, written through `folder`.
inline std::string PngBytes(const std::filesystem::path& folder, const int width, const int height,
                            const std::array<std::uint8_t, 3> rgb) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height * 4));
    // Four bytes per pixel, the last a fully opaque alpha: a 2 by 6 picture takes 12 passes and 48
    // bytes.
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {rgb[0], rgb[1], rgb[2], 255});
    // The name is fixed, so calls that share a folder overwrite the same file and must not
    // overlap.
    const std::filesystem::path file = folder / "image.png";
    engine::WritePng(file, width, height, pixels);
    // Binary mode keeps the bytes unchanged on platforms that translate line endings. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace test
