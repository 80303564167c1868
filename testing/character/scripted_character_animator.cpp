/*
 * Keeps integers in a map and layer weights in a vector that grows when a weight is set. Reading
 * an unknown name or layer returns a default and adds nothing.
 */
#include "testing/character/scripted_character_animator.h"

#include "engine/core/game_object.h"
#include "foundation/character_seams/step_event_receiver.h"

int ScriptedCharacterAnimator::GetInteger(std::string_view name) const {
    const auto found = m_integers.find(std::string(name));
    return found == m_integers.end() ? 0 : found->second;
}

float ScriptedCharacterAnimator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(m_layerWeights.size())) return 0.0f;
    return m_layerWeights[static_cast<std::size_t>(layerIndex)];
}

void ScriptedCharacterAnimator::SetInteger(std::string_view name, int value) { m_integers[std::string(name)] = value; }

void ScriptedCharacterAnimator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0) return;
    const auto index = static_cast<std::size_t>(layerIndex);
    // Setting layer 3 on a new animator grows the list from one entry to four, leaving layers 1
    // and 2 at 0.
    if (index >= m_layerWeights.size()) m_layerWeights.resize(index + 1, 0.0f);
    m_layerWeights[index] = weight;
}

void ScriptedCharacterAnimator::RaiseStep(int layer) const {
    // Collected anew for each step, so receivers added since the last one are included.
    std::vector<IStepEventReceiver*> receivers;
    gameObject().GetComponents(receivers);
    for (IStepEventReceiver* receiver : receivers) receiver->PlayStep(layer);
}
