/*
 * Puts friends' pictures beside one level button. SetUsers walks the pivots in order, clones the
 * template under each, draws one random record for it and asks the social manager for that user's
 * picture. The answer arrives through a callback that ends in SetPicture. The caller's vector
 * shrinks by one for each clone, so one call never draws the same record twice.
 */
#include "screens/missions/level_indicator_fb.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/random.h"
#include "run/rules/levels/level.h"
#include "screens/missions/button_level_sl.h"
#include "services/social/tovo_facebook_manager.h"

namespace ZK::UI {

void LevelIndicatorFB::Describe(engine::TypeBuilder<LevelIndicatorFB>& type) {
    type.Field("m_userFriendFacebookTemplate", &LevelIndicatorFB::m_userFriendFacebookTemplate)
        .Field("m_LevelButton", &LevelIndicatorFB::m_LevelButton)
        .Field("m_userFriendsPivot", &LevelIndicatorFB::m_userFriendsPivot);
}

int LevelIndicatorFB::level() const {
    ButtonLevelSL* const button = m_LevelButton.Get();
    const Level* const data = button ? button->level() : nullptr;
    return data ? data->levelNumber() : 0;
}

void LevelIndicatorFB::SetUsers(std::vector<Facebook::TovoUserData>& users) {
    const engine::GameObject* const source = m_userFriendFacebookTemplate.Get();
    if (!source) return;
    engine::World& world = gameObject().world();
    Facebook::TovoFacebookManager* const social = Facebook::TovoFacebookManager::Instance();
    for (std::size_t slot = 0; slot < m_userFriendsPivot.size() && !users.empty(); ++slot) {
        engine::ui::RectTransform* const pivot = m_userFriendsPivot[slot].Get();
        // An empty pivot is passed over before the draw, so it uses up no user.
        if (!pivot) continue;
        engine::GameObject* const made = world.Instantiate(*source, &pivot->transform(), false);
        // The callback keeps a Ref, not a raw pointer, because the picture may arrive after the
        // image is gone; SetPicture then gets null and returns.
        const engine::Ref<engine::ui::Image> image(made->GetComponent<engine::ui::Image>());
        const int pick = world.random().Range(0, static_cast<int>(users.size()));
        // Copied before the erase, which would leave a reference into the vector pointing at
        // another element or past the end.
        const Facebook::TovoUserData user = users[static_cast<std::size_t>(pick)];
        users.erase(users.begin() + pick);
        if (!social) continue;
        social->GetUserPicture(user.userId(), [image](engine::Sprite* picture) { SetPicture(image.Get(), picture); });
    }
}

void LevelIndicatorFB::SetPicture(engine::ui::Image* const image, const engine::Sprite* const picture) {
    if (!image) return;
    image->SetEnabled(picture != nullptr);
    // The UI draws sprites by name: a received picture is named after its resource.
    if (picture) image->sprite = picture->name();
}

}  // namespace ZK::UI
