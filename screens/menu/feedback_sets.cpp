/*
 * Shows the badge until a stored flag equals 1; finishing the flow stores that 1 and refreshes the
 * badge at once.
 */
#include "screens/menu/feedback_sets.h"

#include "engine/core/game_object.h"
#include "foundation/prefs/file_player_prefs.h"
#include "screens/menu/menu_texts.h"

void FeedbackSets::SetFlowComplete() {
    FilePlayerPrefs::SetInt(MenuTexts::kSetsFlowKey, 1);
    UpdateAlert();
}

void FeedbackSets::UpdateAlert() const {
    if (engine::GameObject* const alert = m_alert.Get()) alert->SetActive(FilePlayerPrefs::GetInt(MenuTexts::kSetsFlowKey, 0) != 1);
}
