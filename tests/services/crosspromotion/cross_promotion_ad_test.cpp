/*
 * Checks how a promotion entry cuts names out of its links and how it judges them, using tables of
 * links with the expected result. The static functions work on the text alone; the constructor
 * applies the two cutting functions once, and an entry becomes available only after its image
 * bytes have been decoded.
 */
#include "services/crosspromotion/cross_promotion_ad.h"

#include <gtest/gtest.h>

namespace {

using KxLib::CrossPromotion::AdType;

TEST(CrossPromotionAd, TheStoreLinkGivesTheTextAfterTheFirstIdParameter) {
    // The search is for the literal text ?id= and the result runs on to a space or the end. A
    // following &hl=es is therefore kept, a second ?id= stays inside the result, and an id that
    // comes after another parameter is not found.
    const struct {
        const char* url;
        const char* expected;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example.game", "com.example.game"},
        {"https://play.google.com/store/apps/details?id=com.example.game&hl=es", "com.example.game&hl=es"},
        {"https://play.google.com/store/apps/details?id=com.a game", "com.a"},
        {"https://x/?id=first?id=second", "first?id=second"},
        {"https://play.google.com/store/apps/details?hl=es&id=com.example.game", ""},
        {"https://example.com/app", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CrossPromotionAd::DestinationPackageOf(c.url), c.expected) << c.url;
}

TEST(CrossPromotionAd, TheImageLinkGivesItsFileNameWithAnImageExtension) {
    // The name has to follow a slash and end in one of the accepted extensions. A query after it
    // is dropped, percent codes stay as they are, and the match need not be the last part of the
    // path: a.png/other.txt gives a.png. Without a match the result is empty.
    const struct {
        const char* imageUrl;
        const char* expected;
    } cases[] = {
        {"https://cdn.example.com/promo/icons/runner_512.png", "runner_512.png"},
        {"https://cdn.example.com/a/b/photo.jpeg", "photo.jpeg"},
        {"https://cdn.example.com/a/b/photo.jpg?v=3", "photo.jpg"},
        {"https://cdn.example.com/anim.gif", "anim.gif"},
        {"https://cdn.example.com/promo/banner%20big.png", "banner%20big.png"},
        {"https://cdn.example.com/a.png/other.txt", "a.png"},
        {"https://cdn.example.com/picture.webp", ""},
        {"https://cdn.example.com/promo/", ""},
        {"no slash.png", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CrossPromotionAd::ImageFileNameOf(c.imageUrl), c.expected) << c.imageUrl;
}

TEST(CrossPromotionAd, OnlyAPlainPngFileOfThePromotionFolderIsALocalImage) {
    // The whole link has to match, from the folder at its start to .png at its end. Dots inside
    // the name are allowed, as in game_2-big.v1.png, but the name may not begin with one or
    // contain a further slash.
    const struct {
        const char* link;
        bool local;
    } cases[] = {
        {"Sprites/CrossPromotion/qv7.png", true},
        {"Sprites/CrossPromotion/game_2-big.v1.png", true},
        {"Sprites/CrossPromotion/../Customization/x.png", false},
        {"Sprites/CrossPromotion/sub/x.png", false},
        {"Sprites/CrossPromotion/.png", false},
        {"Sprites/CrossPromotion/.hidden.png", false},
        {"Sprites/CrossPromotion/qv7.jpg", false},
        {"Sprites/CrossPromotion/qv7.png?x=1", false},
        {"Sprites/Other/qv7.png", false},
        {"/Sprites/CrossPromotion/qv7.png", false},
        {"file:///Sprites/CrossPromotion/qv7.png", false},
        {"https://cdn.example/Sprites/CrossPromotion/qv7.png", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CrossPromotionAd::IsLocalImage(c.link), c.local) << c.link;
}

TEST(CrossPromotionAd, AWebAddressIsAnHttpOrHttpsLink) {
    for (const char* link : {"https://play.google.com/store/apps/details?id=a", "http://example.com/"}) {
        EXPECT_TRUE(CrossPromotionAd::IsWebAddress(link)) << link;
    }
    // The scheme has to stand at the very start, so even a leading space makes the answer false.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "intent://details#Intent;end", "HTTPS//x", "",
                             " https://example.com"}) {
        EXPECT_FALSE(CrossPromotionAd::IsWebAddress(link)) << link;
    }
}

TEST(CrossPromotionAd, TheConstructorCutsBothNamesAndStartsUnshownAndUnavailable) {
    const CrossPromotionAd ad("https://play.google.com/store/apps/details?id=com.example.game",
                              "https://cdn.example.com/p/game.png", AdType::Bubble, 2);
    EXPECT_EQ(ad.destinationPackage(), "com.example.game");
    EXPECT_EQ(ad.imageFileName(), "game.png");
    EXPECT_EQ(ad.adType(), AdType::Bubble);
    EXPECT_EQ(ad.crossPromotionMode(), 2);
    EXPECT_FALSE(ad.isAvailable());
    EXPECT_FALSE(ad.isShowed());
    EXPECT_EQ(ad.image(), nullptr);
    // The default constructor leaves both links empty, so there is nothing to cut names from.
    const CrossPromotionAd empty;
    EXPECT_EQ(empty.url(), "");
    EXPECT_EQ(empty.imageUrl(), "");
}

TEST(CrossPromotionAd, UndecodableBytesLeaveTheEntryUnavailable) {
    CrossPromotionAd ad("u?id=x", "https://cdn.example.com/p/game.png", AdType::Banner, 0);
    // A failed decode is reported by the return value and leaves the entry as it was: unavailable
    // and with a null image.
    EXPECT_FALSE(ad.SetImageBytes("definitely not a png"));
    EXPECT_FALSE(ad.isAvailable());
    EXPECT_EQ(ad.image(), nullptr);
}

}  // namespace
