#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "services/crosspromotion/ad_type.h"

// One promoted game: its store link, its promotional image link and, once downloaded, the image.
// The application identifier and the image's file name are cut from the two links when it is
// made. Main thread only.
class CrossPromotionAd {
public:
    using OnImageDownloaded = std::function<void(CrossPromotionAd&)>;

    CrossPromotionAd() = default;
    CrossPromotionAd(std::string url, std::string imageUrl, KxLib::CrossPromotion::AdType adType, int crossPromotionMode);

    // The text after the first "?id=" up to the first white space; empty without "?id=".
    static std::string DestinationPackageOf(std::string_view url);
    // The last path segment of an image link that ends in a jpg, jpeg, gif or png extension.
    static std::string ImageFileNameOf(std::string_view imageUrl);

    engine::Sprite* image() const { return m_Image.get(); }
    const std::string& url() const { return m_Url; }
    const std::string& imageUrl() const { return m_ImageUrl; }
    bool isAvailable() const { return m_IsAvailable; }
    int crossPromotionMode() const { return m_CrossPromotionMode; }
    void SetCrossPromotionMode(const int mode) { m_CrossPromotionMode = mode; }
    KxLib::CrossPromotion::AdType adType() const { return m_AdType; }
    const std::string& imageFileName() const { return m_ImageFileName; }
    const std::string& destinationPackage() const { return m_DestinationPackage; }
    bool isShowed() const { return m_IsShowed; }
    void SetIsShowed(const bool showed) { m_IsShowed = showed; }

    // Image replies larger than this fail.
    static constexpr std::size_t kMaxImageBytes = 4u << 20;

    // A routine: one HTTP GET of imageUrl (http or https only), polled once per frame; a reply
    // that decodes becomes the image. A local image link (IsLocalImage) is read from the game's
    // data instead. The callback then receives the entry in every case.
    engine::Routine DownloadImage(OnImageDownloaded callback);

    // An http or https address.
    static bool IsWebAddress(std::string_view link);
    // An image of the game's own data, the offline ad layer's form: "Sprites/CrossPromotion/"
    // and a plain file name (letters, digits, '_', '-', '.'; no leading '.') ending in ".png".
    static bool IsLocalImage(std::string_view link);

    // Takes the bytes of a downloaded image: decoded, it becomes the image (a sprite over the
    // whole texture, pivot in the centre) and the entry is available; undecodable bytes are
    // logged and change nothing. True when the image was taken.
    bool SetImageBytes(std::string bytes);

private:
    // The local image's bytes from the data folder, logged when missing.
    void ReadLocalImage();

    std::unique_ptr<engine::Texture2D> m_Texture;
    std::unique_ptr<engine::Sprite> m_Image;
    std::string m_Url;
    std::string m_ImageUrl;
    bool m_IsAvailable = false;
    int m_CrossPromotionMode = 0;
    KxLib::CrossPromotion::AdType m_AdType = KxLib::CrossPromotion::AdType::Banner;
    std::string m_ImageFileName;
    std::string m_DestinationPackage;
    bool m_IsShowed = false;
};
