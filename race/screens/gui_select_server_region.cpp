/*
 * Keeps the chosen server region as an index in the player prefs and shows it in the list. That
 * one number serves as the saved value, the position of the child to highlight and the
 * ServerRegion value that GetRegionName turns into a code, so the three orders must agree.
 */
#include "race/screens/gui_select_server_region.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/gui_manager.h"
#include "race/screens/race_screens_texts.h"

namespace ZK::UI {
namespace {

namespace Texts = RaceScreensTexts;

// Indexed by the ServerRegion value, so entries may not be reordered alone: asia_tokyo is 8 and
// finds "ap-northeast-1".
constexpr std::array<std::string_view, 14> kRegionCodes = {
    "us-east-2",      "us-east-1",      "us-west-1",    "us-west-2",    "",          "ap-northeast-2", "ap-southeast-1",
    "ap-southeast-2", "ap-northeast-1", "ca-central-1", "eu-central-1", "eu-west-1", "eu-west-2",      "sa-east-1"};

}  // namespace

void GUISelectServerRegion::Describe(engine::TypeBuilder<GUISelectServerRegion>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_regionContent", &GUISelectServerRegion::m_regionContent)
        .Method("SelectRegionOnClick", &GUISelectServerRegion::SelectRegionOnClick)
        .Method("OnCancel", &GUISelectServerRegion::OnCancel);
}

void GUISelectServerRegion::Start() {
    GUIBase::Start();
    // With nothing saved the first child is highlighted; this path writes nothing to the prefs.
    SelectRegion(FilePlayerPrefs::GetInt(Texts::kServerRegionKey, 0));
}

void GUISelectServerRegion::SelectRegionOnClick(const int index) {
    FilePlayerPrefs::SetInt(Texts::kServerRegionKey, index);
    SelectRegion(index);
}

void GUISelectServerRegion::SelectRegion(const int index) const {
    const engine::ui::RectTransform* const content = m_regionContent.Get();
    if (!content) return;
    const engine::Transform& list = content->transform();
    // Goes through the whole list so that the earlier highlight is switched off. An index outside
    // the list leaves no child highlighted.
    for (int i = 0; i < list.childCount(); ++i) {
        if (engine::Transform* const glow = list.GetChild(i)->Find(Texts::kRegionSelected)) {
            glow->gameObject().SetActive(i == index);
        }
    }
}

std::string_view GUISelectServerRegion::GetRegionName(const ServerRegion region) {
    const auto index = static_cast<std::size_t>(region);
    // One test covers both ends: a negative value such as -1 becomes a huge size_t and also gives
    // an empty view.
    return index < kRegionCodes.size() ? kRegionCodes[index] : std::string_view();
}

void GUISelectServerRegion::OnCancel() {
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

}  // namespace ZK::UI
