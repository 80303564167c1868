#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/string_language_settings.h"

// The current level's best stars (empty or filled look of each of three) and its objective as
// a localised text with the quantity of the next star.
class ObjectiveContainer : public engine::Component {
    ENGINE_COMPONENT(ObjectiveContainer)
public:
    static void Describe(engine::TypeBuilder<ObjectiveContainer>& type) {
        type.Field("m_stars", &ObjectiveContainer::m_stars)
            .Field("m_starsCompleted", &ObjectiveContainer::m_starsCompleted)
            .Field("m_descriptionString", &ObjectiveContainer::m_descriptionString);
    }

    void Start() override;

private:
    static constexpr int kStars = 3;

    void ShowStar(int star, bool completed) const;

    std::vector<engine::Ref<engine::GameObject>> m_stars;
    std::vector<engine::Ref<engine::GameObject>> m_starsCompleted;
    engine::Ref<StringLanguageSettings> m_descriptionString;
};
