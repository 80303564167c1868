#pragma once

#include <functional>

namespace engine {
class GameObject;
}
class CameraShare;
namespace UI {
class GUIBase;
}

// What both share pages do alike.
namespace SharePageCalls {

// The button sound and a read-back of the page's camera; when the picture arrives, the
// image-share popup (41) opens a second later with it, and once shown the page's buttons hide
// and the page loses focus.
void ShareScreenShot(UI::GUIBase& page, CameraShare* camera, engine::GameObject* buttons);
// The button sound and a fade; at black the popup closes, `atBlack` runs, and the fade goes on.
void GoBack(const std::function<void()>& atBlack);

}  // namespace SharePageCalls
