/*
 * Holds one promoted entry: the constructor derives the image file name and the package from the
 * two links, and DownloadImage fetches the picture later. The form of the image link decides
 * between a local file and a web request, and both paths hand their bytes to SetImageBytes, which
 * marks the entry available. Failed reads and downloads are logged and the callback still runs, so
 * its receiver must check whether there is a picture.
 */
#include "services/crosspromotion/cross_promotion_ad.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/file_system.h"
#include "engine/resources/resources.h"
#include "platform/http/http_get_request.h"
#include "services/crosspromotion/cross_promotion_texts.h"

namespace {

constexpr std::chrono::milliseconds kDownloadTimeout{30000};
constexpr std::string_view kIdParameter = "?id=";
constexpr std::array<std::string_view, 4> kImageExtensions{"jpeg", "jpg", "gif", "png"};

// The cast is needed because std::isspace is undefined for negative values, which a plain char can
// hold.
bool IsSpace(const char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The characters RFC 3986 allows in a URI, less '/'.
bool IsSegmentChar(const char c) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) return true;
    constexpr std::string_view kMarks = "-._~:?#[]@!$&'()*+,;=%";
    return kMarks.find(c) != std::string_view::npos;
}

// The match that starts right after the '/' at `slash`: the longest run of segment characters
// followed by any one character and an extension, backing off from the longest run.
std::string MatchAfterSlash(const std::string_view link, const std::size_t slash) {
    // For "/icon.png?v=2" the run first reaches the end of the link, then backs off to "icon"; the
    // dot is the free character, "png" follows, and the result is "icon.png".
    const std::size_t start = slash + 1;
    std::size_t end = start;
    while (end < link.size() && IsSegmentChar(link[end])) ++end;
    for (std::size_t run = end;; --run) {
        // One character of any kind, then the extension.
        for (const std::string_view extension : kImageExtensions) {
            // The length test comes first because substr throws when its start lies past the end.
            if (run + 1 + extension.size() <= link.size() && link.substr(run + 1, extension.size()) == extension) {
                return std::string(link.substr(start, run + 1 + extension.size() - start));
            }
        }
        // Tested before the decrement, so the empty run is still tried and run never drops below
        // start.
        if (run == start) break;
    }
    return {};
}

}  // namespace

// The file name and package are derived from the members, as the parameters have been moved from.
// Members are initialised in declaration order, so the class must declare both links before these
// two.
CrossPromotionAd::CrossPromotionAd(std::string url, std::string imageUrl, const KxLib::CrossPromotion::AdType adType,
                                   const int crossPromotionMode)
    : m_Url(std::move(url)),
      m_ImageUrl(std::move(imageUrl)),
      m_CrossPromotionMode(crossPromotionMode),
      m_AdType(adType),
      m_ImageFileName(ImageFileNameOf(m_ImageUrl)),
      m_DestinationPackage(DestinationPackageOf(m_Url)) {}

// Takes what follows the first "?id=" up to whitespace or the end: "details?id=com.sample.game"
// gives "com.sample.game". Without the marker the result is empty.
std::string CrossPromotionAd::DestinationPackageOf(const std::string_view url) {
    const std::size_t at = url.find(kIdParameter);
    if (at == std::string_view::npos) return {};
    const std::size_t begin = at + kIdParameter.size();
    std::size_t end = begin;
    while (end < url.size() && !IsSpace(url[end])) ++end;
    return std::string(url.substr(begin, end - begin));
}

std::string CrossPromotionAd::ImageFileNameOf(const std::string_view imageUrl) {
    for (std::size_t slash = imageUrl.find('/'); slash != std::string_view::npos; slash = imageUrl.find('/', slash + 1)) {
        std::string match = MatchAfterSlash(imageUrl, slash);
        if (!match.empty()) return match;
    }
    return {};
}

bool CrossPromotionAd::SetImageBytes(std::string bytes) {
    std::unique_ptr<engine::Texture2D> texture = engine::Texture2D::FromText(m_ImageUrl, std::move(bytes));
    // Returns before any member changes, so bytes that cannot be decoded leave an earlier picture
    // in place.
    if (!texture) return false;
    texture->Apply();
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // The sprite is given only a raw pointer, so the texture has to be kept in m_Texture beside
    // it.
    m_Image = engine::Sprite::Create(texture.get(), whole, {0.5f, 0.5f});
    m_Texture = std::move(texture);
    m_IsAvailable = true;
    return true;
}

bool CrossPromotionAd::IsWebAddress(const std::string_view link) {
    return link.starts_with("http://") || link.starts_with("https://");
}

bool CrossPromotionAd::IsLocalImage(const std::string_view link) {
    using CrossPromotionTexts::kLocalImageExtension;
    using CrossPromotionTexts::kLocalImageFolder;
    if (!link.starts_with(kLocalImageFolder)) return false;
    const std::string_view name = link.substr(kLocalImageFolder.size());
    // The length test demands at least one character before the extension and also keeps front()
    // from being called on an empty name.
    if (name.size() <= kLocalImageExtension.size() || !name.ends_with(kLocalImageExtension) || name.front() == '.') {
        return false;
    }
    // No separator is accepted, so the name stays a single file directly in the image folder.
    return std::all_of(name.begin(), name.end(), [](const char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
    });
}

void CrossPromotionAd::ReadLocalImage() {
    const std::optional<std::filesystem::path> file = engine::World::Current().resources().ResolveFile(m_ImageUrl);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (file) bytes = engine::FileSystem::ReadAllBytes(*file);
    // The web request is given the same size limit.
    if (!bytes || bytes->size() > kMaxImageBytes) {
        engine::Log::Warning(std::string(CrossPromotionTexts::kLogLocalImageMissing) + m_ImageUrl);
        return;
    }
    SetImageBytes(std::string(bytes->begin(), bytes->end()));
}

// Members are used again after the waits, so the entry must stay alive until the callback has run.
engine::Routine CrossPromotionAd::DownloadImage(const OnImageDownloaded callback) {
    // Links come from remote data: only web addresses are fetched, and only the ad layer's
    // local form is read from the data folder.
    if (IsLocalImage(m_ImageUrl)) {
        ReadLocalImage();
    } else if (IsWebAddress(m_ImageUrl)) {
        platform::HttpGetRequest request(m_ImageUrl, kDownloadTimeout, {}, kMaxImageBytes);
        while (!request.finished()) co_await engine::WaitForNextFrame();
        platform::HttpGetRequest::Result result = request.Take();
        if (result.ok) {
            SetImageBytes(std::move(result.body));
        } else {
            engine::Log::Warning(std::string(CrossPromotionTexts::kLogDownloadFailed) + m_ImageUrl + " - " + result.error);
        }
    } else {
        engine::Log::Warning(std::string(CrossPromotionTexts::kLogNotWebAddress) + m_ImageUrl);
    }
    // Local and refused links get here without waiting a frame, so the callback may come sooner
    // than for a download.
    if (callback) callback(*this);
}
