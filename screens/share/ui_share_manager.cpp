/*
 * Fills the labels once, in Start, from the rules that are current at that moment; later changes
 * to the rules are not followed. The type of those rules picks the branch, and each branch hides
 * the other one's objects.
 */
#include "screens/share/ui_share_manager.h"

#include <string>

#include "run/rules/game_rules.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "screens/share/share_texts.h"

void UIShareManager::Describe(engine::TypeBuilder<UIShareManager>& type) {
    type.Field("m_stars", &UIShareManager::m_stars)
        .Field("m_numberLevel", &UIShareManager::m_numberLevel)
        .Field("m_objStars", &UIShareManager::m_objStars)
        .Field("m_distanceTxt", &UIShareManager::m_distanceTxt)
        .Field("m_objDist", &UIShareManager::m_objDist);
}

void UIShareManager::Start() {
    // A dynamic_cast of null gives null, so having no rules at all takes the distance branch,
    // which tests the rules again before reading them.
    const ZK::MissionGameRules* const mission = dynamic_cast<const ZK::MissionGameRules*>(GameRules::current());
    if (mission) {
        if (engine::GameObject* const distance = m_objDist.Get()) distance->SetActive(false);
        const Level* const level = mission->currentLevel();
        // Without a level the distance is already hidden, while title and stars stay as the scene
        // has them.
        if (!level) return;
        if (StringTMSettings* const title = m_numberLevel.Get()) {
            title->SetIdString(ShareTexts::kLevelTitleId, {Language::FormatValue(std::to_string(level->levelNumber()))});
        }
        for (std::size_t i = 0; i < m_stars.size(); ++i) {
            // Star i needs a progress of at least i + 1: a progress of 2 shows stars 0 and 1 and
            // hides star 2.
            if (engine::GameObject* const star = m_stars[i].Get()) star->SetActive(level->progress() >= static_cast<float>(i + 1));
        }
        return;
    }
    if (engine::GameObject* const stars = m_objStars.Get()) stars->SetActive(false);
    const GameRules* const rules = GameRules::current();
    engine::ui::MeshText* const distance = m_distanceTxt.Get();
    // The cast drops the fraction, so 1234.9 is written as 1234.
    if (rules && distance) distance->text = std::to_string(static_cast<int>(rules->distanceValue()));
}
