#include "services/ads/kx_ads_web.h"

#include "platform/web/host_page.h"

namespace KxLib::Ads {

namespace {

constexpr std::string_view kWebCountry = "US";

// Sends the browser's primary language (else the user language) to the front-end's object.
constexpr std::string_view kBrowserLanguageScript =
    "var language = window.navigator.language || window.navigator.userLanguage;"
    "gameInstance.SendMessage('KxAds', 'GetBrowserLanguage', language);";

// Shows the game's element (the web template's, else the embedded page's) as a centred block.
constexpr std::string_view kCentreGameScript =
    "var game = document.getElementById('gameContainer') || document.getElementById('embeddedGameContainer');"
    "if (game) {"
    " game.style.display = 'block'; game.style.margin = '0 auto';"
    " if (game.firstElementChild) game.firstElementChild.style.margin = '0 auto';"
    " if (game.parentElement) game.parentElement.style.textAlign = 'center';"
    "}";

}  // namespace

std::string_view KxAdsWeb::BrowserLanguageScript() { return kBrowserLanguageScript; }
std::string_view KxAdsWeb::CentreGameScript() { return kCentreGameScript; }

void KxAdsWeb::Initialize(bool /*ccpa_accepted*/) {
    platform::HostPage& page = platform::HostPage::Current();
    page.RunScript(BrowserLanguageScript());
    page.RunScript(CentreGameScript());
}

std::string KxAdsWeb::GetCountry(std::string_view /*country*/) { return std::string(kWebCountry); }

}  // namespace KxLib::Ads
