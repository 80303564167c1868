#pragma once

namespace UI {
class GUIBase;
}

namespace SocialConnect {

// The invitation pages' connect button: ignored while `page` takes no input; otherwise input
// off and the social network's login, whose failure closes the popup. On success the manager
// shows the reward page itself.
void Connect(UI::GUIBase& page);

}  // namespace SocialConnect
