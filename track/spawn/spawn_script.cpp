/*
 * Chooses the next street, obstacle and landing obstacle of a run. The script walks its elements
 * in a circle: GetNextStreet moves on when the current element is finished, draws a street fitting
 * the element's mask and, where the last street does not allow it, hands out a transition first
 * and keeps the drawn street for the next call. Obstacles are chosen to fit the last street handed
 * out, so the street must be asked for first. The pools are working copies of the registry's
 * lists; jetpack mode removes streets from its copy, and leaving it copies afresh.
 */
#include "track/spawn/spawn_script.h"

#include <algorithm>
#include <limits>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/debug_gui/debug_gui.h"
#include "foundation/util/globals.h"
#include "run/rules/game_rules.h"
#include "track/obstacles/obstacle_module.h"
#include "track/registry/prefab_manager.h"
#include "track/registry/random_choice.h"
#include "track/street/street_controller.h"
#include "track/track_texts.h"

namespace {

// Bounds the search in EnterNextElement, which could otherwise circle forever through elements
// that are finished as soon as they are entered.
constexpr int kMaxTries = 1000;
// Transition scores at or above it are never taken.
constexpr int kNoScore = 9999;

// The name without the engine's copy suffix, into a kept string.
void AssignWithoutCloneSuffix(std::string& out, const std::string_view name) {
    // assign can reuse the kept string's capacity.
    out.assign(name);
    // The search resumes where the suffix was cut, so the name of a copy of a copy loses both
    // suffixes.
    for (auto at = out.find(TrackTexts::kCloneSuffix); at != std::string::npos; at = out.find(TrackTexts::kCloneSuffix, at)) {
        out.erase(at, TrackTexts::kCloneSuffix.size());
    }
}

bool IsDontSpawnWhileOnJetpack(const StreetController* street) {
    return street && street->jetpackInteraction() == JetpackInteraction::DontSpawnWhileOnJetpack;
}

template <class T>
bool Holds(const std::span<T* const> list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Removes the first entry referring to item.
template <class T>
void RemoveFirst(std::vector<engine::Ref<T>>& list, const T* item) {
    // Other entries for the same item stay; a caller that wants them gone must pass the item once
    // per entry.
    const auto found = std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& entry) { return entry.Get() == item; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

void SpawnScript::Awake() {
    // Awake goes on without a registry: the three initialisers then leave their pools empty.
    if (!Registry()) engine::Log::Error(engine::FormatText(TrackTexts::kNoRegistry, {gameObject().name()}));
    InitializeStreetDic();
    InitializeObstacleDic();
    InitializeLandingObstacleDic();
}

StreetController* SpawnScript::GetNextStreet() {
    // The street held back behind a transition comes out now. It was counted when drawn, so the
    // pair uses up one count: three draws with one transition give four streets.
    if (StreetController* buffered = m_bufferedNext.Get()) {
        m_bufferedNext = nullptr;
        Remember(*buffered);
        return buffered;
    }
    if (CheckIfPass()) EnterNextElement();
    // Still negative means no element could be entered: there are no elements, no streets, or no
    // street group fitting the first element.
    if (m_currentElement < 0) {
        engine::Log::Error(engine::FormatText(TrackTexts::kNoElements, {gameObject().name()}));
        return nullptr;
    }
    // Counted before the draw, so a draw that finds nothing still brings the element nearer its
    // end.
    ++m_currCount;
    const SpawnScriptElement& element = m_elements[static_cast<std::size_t>(m_currentElement)];
    StreetController* candidate = GetRandomStreet(element.enviromentMask, element.allowRepe ? nullptr : m_lastStreet.Get());
    // Repeating the last street is better than a gap: this second draw matters when the excluded
    // street was the only one that fits.
    if (!candidate) candidate = GetRandomStreet(element.enviromentMask, nullptr);
    if (!candidate) {
        engine::Log::Error(
            engine::FormatText(TrackTexts::kNoStreetForElement, {gameObject().name(), std::to_string(m_currentElement)}));
        return nullptr;
    }
    StreetController* answer = candidate;
    const StreetController* last = m_lastStreet.Get();
    if (last && !last->allowedNextEnviromentTypes().Contains(candidate->enviromentType())) {
        if (StreetController* transition = GetTransitionStreet(last->enviromentType(), candidate->enviromentType())) {
            // The transition goes out first and the candidate waits for the next call.
            m_bufferedNext = candidate;
            answer = transition;
        } else {
            // Without a fitting transition the candidate is used anyway, directly after the last
            // street.
            engine::Log::Warning(TrackTexts::kNoTransition);
        }
    }
    // GetRandomStreet has already noted the candidate's name; this replaces it with the street
    // really handed out.
    Remember(*answer);
    return answer;
}

void SpawnScript::EnterNextElement() {
    int tries = 0;
    // Moves on at least once, and again while the element just entered is already finished, as
    // when its drawn count is 0 or its passOn condition complies at once.
    do {
        AdvanceElement();
        SpawnScriptElement* element = &m_elements[static_cast<std::size_t>(m_currentElement)];
        if (!element->dontLoop) {
            ++tries;
        } else if (!element->used) {
            // A once-only element is marked on entry, so the next time round it is skipped.
            element->used = true;
            ++tries;
        } else {
            // A used once-only element: walk on over the further used ones.
            tries += 2;
            AdvanceElement();
            element = &m_elements[static_cast<std::size_t>(m_currentElement)];
            // With elements 0 and 1 used up and 2 looping, leaving 2 lands on 0, steps to 1 and
            // ends back on 2. If all are used up, the walk stops at kMaxTries and the script stays
            // on the element reached.
            while (tries < kMaxTries && element->dontLoop && element->used) {
                ++tries;
                AdvanceElement();
                element = &m_elements[static_cast<std::size_t>(m_currentElement)];
            }
            if (element->dontLoop) element->used = true;
        }
        // Each element starts with the registry's full obstacle list, dropping changes made
        // through UpdateObstacleList.
        InitializeObstacleDic();
        // The upper bound of Range is exclusive: min 2 and max 4 become Range(2, 5), giving 2, 3
        // or 4. The largest int is left as it is, since adding 1 would overflow.
        const int maxExclusive = element->max < std::numeric_limits<int>::max() ? element->max + 1 : element->max;
        m_maxCount = gameObject().world().random().Range(element->min, maxExclusive);
        m_currCount = 0;
    } while (tries < kMaxTries && CheckIfPass());
    if (tries >= kMaxTries) engine::Log::Error(TrackTexts::kTooManyTries);
}

// From -1 this gives 0; from the last of four, (3 + 1) % 4 is 0 again. The list must not be empty,
// which CheckIfPass has ruled out before EnterNextElement runs.
void SpawnScript::AdvanceElement() { m_currentElement = (m_currentElement + 1) % static_cast<int>(m_elements.size()); }

bool SpawnScript::CheckIfPass() const {
    if (m_elements.empty() || m_streetList.empty()) return false;
    // An element ends when its count is reached or, earlier, when its passOn condition complies.
    // With no current element neither is asked.
    if (m_currCount < m_maxCount && m_currentElement >= 0) {
        const SpawnScriptCondition* condition = m_elements[static_cast<std::size_t>(m_currentElement)].passOn.Get();
        if (!condition || !condition->ConditionComplies(*this)) return false;
    }
    // A finished element is kept while no street group fits the one after it. Group types alone
    // are compared, which is why UpdateStreetList drops emptied groups.
    const std::size_t next = static_cast<std::size_t>(m_currentElement + 1) % m_elements.size();
    const EnviromentType& mask = m_elements[next].enviromentMask;
    return std::any_of(m_streetList.groups().begin(), m_streetList.groups().end(),
                       [&mask](const StreetsByType::Group& group) { return mask.Contains(group.type); });
}

ObstacleModule* SpawnScript::GetNextObstacle() {
    const StreetController* last = m_lastStreet.Get();
    if (!last) return nullptr;
    const bool withoutObstacles =
        m_currentElement >= 0 && m_elements[static_cast<std::size_t>(m_currentElement)].dontSpawnObstacles;
    // While a street is held back, the last one is a transition, and the element's ban on
    // obstacles does not apply to it.
    if (withoutObstacles && !m_bufferedNext) return nullptr;
    return GetRandomObstacle(last->enviromentType());
}

ObstacleModule* SpawnScript::GetLandingObstacle() {
    const StreetController* last = m_lastStreet.Get();
    return last ? GetRandomLandingObstacle(last->enviromentType()) : nullptr;
}

StreetController* SpawnScript::GetRandomStreet(const EnviromentType& type, const StreetController* exclude) {
    m_streetScratch.clear();
    for (const StreetsByType::Group& group : m_streetList.groups()) {
        for (const engine::Ref<StreetController>& street : group.streets) {
            StreetController* live = street.Get();
            // Comparing addresses works because the groups hold templates and Remember keeps the
            // template handed out, not a copy placed in the world.
            if (live && live != exclude && type.Contains(live->enviromentType())) m_streetScratch.push_back(live);
        }
    }
    StreetController* chosen = PickRandom(m_streetScratch, gameObject().world().random());
    if (chosen) AssignWithoutCloneSuffix(m_lastSpawnedStreet, chosen->gameObject().name());
    return chosen;
}

ObstacleModule* SpawnScript::GetRandomObstacle(const EnviromentType& streetType) {
    ObstacleModule* chosen = PickFittingModule(m_obstacleList, streetType, m_moduleScratch, gameObject().world().random());
    if (chosen) AssignWithoutCloneSuffix(m_lastSpawnedObstacle, chosen->gameObject().name());
    return chosen;
}

ObstacleModule* SpawnScript::GetRandomLandingObstacle(const EnviromentType& streetType) {
    ObstacleModule* chosen = PickFittingModule(m_landingObstacleList, streetType, m_moduleScratch, gameObject().world().random());
    if (chosen) AssignWithoutCloneSuffix(m_lastSpawnedObstacle, chosen->gameObject().name());
    return chosen;
}

StreetController* SpawnScript::GetTransitionStreet(const EnviromentType& in, const EnviromentType& out) const {
    const StreetTransition* best = nullptr;
    int bestScore = kNoScore;
    // The smallest positive score wins. Going backwards with a strict comparison lets the later
    // entry win a tie: scores 3, 1, 1 in list order pick the third.
    for (auto transition = m_usableTransitions.rbegin(); transition != m_usableTransitions.rend(); ++transition) {
        const int score = transition->Match(in, out);
        if (score > 0 && score < bestScore) {
            best = &*transition;
            bestScore = score;
        }
    }
    return StreetTransition::ToStreetController(best);
}

void SpawnScript::OnJetpackEnabled() {
    m_jetpackMode = true;
    m_removeScratch.clear();
    for (const engine::Ref<StreetController>& street : m_jetpackRemoveStreets) {
        if (StreetController* live = street.Get()) m_removeScratch.push_back(live);
    }
    // The remove list has one entry per occurrence, so a street listed twice in its group is
    // removed twice.
    UpdateStreetList({}, m_removeScratch);
}

void SpawnScript::OnJetpackOver() {
    m_jetpackMode = false;
    // Copying the lists again restores the removed streets, but also discards other changes made
    // to the street, transition and obstacle lists. The landing list is not touched by jetpack
    // mode and needs no reset.
    InitializeStreetDic();
    InitializeObstacleDic();
}

void SpawnScript::SetJetpackMode(const bool enabled) {
    if (enabled) {
        OnJetpackEnabled();
    } else {
        OnJetpackOver();
    }
}

void SpawnScript::UpdateStreetList(const std::span<StreetController* const> toAdd,
                                   const std::span<StreetController* const> toRemove) {
    for (StreetsByType::Group& group : m_streetList.groups()) {
        for (const StreetController* street : toRemove) RemoveFirst(group.streets, street);
        for (StreetController* street : toAdd) {
            if (street && street->enviromentType() == group.type) group.streets.emplace_back(street);
        }
    }
    // Done after the additions, so a group emptied by toRemove can be refilled by toAdd in the
    // same call.
    m_streetList.RemoveEmpty();
    std::erase_if(m_usableTransitions, [toRemove](const StreetTransition& transition) {
        const StreetController* street = transition.streetController.Get();
        return street && Holds(toRemove, street);
    });
}

void SpawnScript::UpdateObstacleList(const std::span<ObstacleModule* const> toAdd,
                                     const std::span<ObstacleModule* const> toRemove) {
    for (const ObstacleModule* module : toRemove) RemoveFirst(m_obstacleList, module);
    for (ObstacleModule* module : toAdd) m_obstacleList.emplace_back(module);
}

void SpawnScript::InitializeStreetDic() {
    const PrefabManager* registry = Registry();
    if (!registry) {
        m_streetList.Clear();
        m_usableTransitions.clear();
        m_jetpackRemoveStreets.clear();
        return;
    }
    // These are copies, so removing streets here leaves the registry's lists whole for the next
    // reset.
    m_streetList = registry->streetList();
    m_usableTransitions = registry->transitionList();
    m_jetpackRemoveStreets.clear();
    for (const StreetsByType::Group& group : m_streetList.groups()) {
        for (const engine::Ref<StreetController>& street : group.streets) {
            if (IsDontSpawnWhileOnJetpack(street.Get())) m_jetpackRemoveStreets.push_back(street);
        }
    }
    // Transition streets can be barred during jetpack mode too, and UpdateStreetList filters them
    // from m_usableTransitions.
    for (const StreetTransition& transition : m_usableTransitions) {
        if (IsDontSpawnWhileOnJetpack(transition.streetController.Get())) m_jetpackRemoveStreets.push_back(transition.streetController);
    }
}

void SpawnScript::InitializeObstacleDic() {
    const PrefabManager* registry = Registry();
    if (!registry) {
        m_obstacleList.clear();
        return;
    }
    m_obstacleList = registry->obstacleList();
}

void SpawnScript::InitializeLandingObstacleDic() {
    const PrefabManager* registry = Registry();
    if (!registry) {
        m_landingObstacleList.clear();
        return;
    }
    m_landingObstacleList = registry->landingObstacleList();
}

const PrefabManager* SpawnScript::Registry() const {
    // Looked up at each call, so the pools follow the rules object that is current when they are
    // rebuilt.
    const GameRules* rules = GameRules::current();
    return rules ? rules->prefabList() : nullptr;
}

void SpawnScript::Remember(StreetController& street) {
    // Kept for the repeat check, the transition choice and the obstacle's type, so each street
    // handed out must pass through here.
    m_lastStreet = &street;
    AssignWithoutCloneSuffix(m_lastSpawnedStreet, street.gameObject().name());
}

void SpawnScript::OnDebugGui(engine::DebugGui& gui) {
    if (!m_showDebug) return;
    const float width = gui.screenWidth();
    const float height = gui.screenHeight();
    const int fontSize = 16 * (static_cast<int>(height) / Globals::SCREEN_HEIGHT);
    // On a 1920 by 1080 screen the four values are 480, 864, 960 and 216.
    gui.BeginWindow(TrackTexts::kPanelTitle, {width * 0.25f, height * 0.8f, width * 0.5f, height * 0.2f});
    gui.Label(std::string(TrackTexts::kPanelScript) + gameObject().name(), fontSize);
    gui.Label(std::string(TrackTexts::kPanelElement) + std::to_string(m_currentElement), fontSize);
    gui.Label(std::string(TrackTexts::kPanelStreet) + m_lastSpawnedStreet, fontSize);
    gui.Label(std::string(TrackTexts::kPanelObstacle) + m_lastSpawnedObstacle, fontSize);
    gui.EndWindow();
}

void SpawnScript::Describe(engine::TypeBuilder<SpawnScript>& type) {
    // The pools, counters and last street are run-time state and are not described as fields.
    type.Field("m_elements", &SpawnScript::m_elements).Field("m_showDebug", &SpawnScript::m_showDebug);
}
