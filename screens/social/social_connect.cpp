/*
 * Starts the login for an invitation page, using the page's input flag as a lock: it is cleared
 * before the request, so repeated presses start only one.
 */
#include "screens/social/social_connect.h"

#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "services/social/tovo_facebook_manager.h"

namespace SocialConnect {

void Connect(UI::GUIBase& page) {
    if (!page.inputActive()) return;
    page.SetInputActive(false);
    ZK::Facebook::TovoFacebookManager* const facebook = ZK::Facebook::TovoFacebookManager::Instance();
    if (!facebook) return;
    // The callback captures nothing, so it stays valid if the page closes before the login
    // answers.
    facebook->Login([](const bool success) {
        if (success) return;
        if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
    });
}

}  // namespace SocialConnect
