/*
 * Applies a remote value to the button's position and visibility once, in Awake.
 */
#include "gui/widgets/menu/change_state_menu_button.h"

#include "engine/core/game_object.h"
#include "platform/remote_config/remote_config_reads.h"

void ChangeStateMenuButton::Awake() {
    if (m_VarServer.empty()) return;
    const std::string value = platform::RemoteConfigReads::GetValueString(m_VarServer);
    // Checked before parsing: "true" alone changes nothing, while "maybe;3" has two parts and
    // falls back to the default, shown at -1.
    if (FlagAndNumber::PartCount(value) != 2) return;
    const FlagAndNumber state = FlagAndNumber::Parse(value).value_or(kDefaultState);
    serverPos = state.number;
    gameObject().SetActive(state.flag);
}
