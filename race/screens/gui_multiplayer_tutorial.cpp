/*
 * Plays a tutorial in steps over a picture of a separately created scene, then replaces itself
 * with the multiplayer lobby. Start makes the first FinishTutorialOnClick call itself, and later
 * calls advance the step held in m_numberTaps. Each call turns input off, and the callback of an
 * animated step turns it on again, so a click cannot cut a running animation short.
 */
#include "race/screens/gui_multiplayer_tutorial.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/raw_image.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/animation_extensions.h"
#include "race/screens/race_screens_texts.h"
#include "race/screens/rig_picture.h"

namespace ZK::UI {
namespace {

namespace Texts = RaceScreensTexts;

void PlayDefault(engine::Animation* const animation) {
    if (animation && animation->clip()) animation->Play();
}

}  // namespace

void GUIMultiplayerTutorial::Describe(engine::TypeBuilder<GUIMultiplayerTutorial>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_prefabScene", &GUIMultiplayerTutorial::m_prefabScene)
        .Field("m_sceneView", &GUIMultiplayerTutorial::m_sceneView)
        .Field("m_interfaceAnimation", &GUIMultiplayerTutorial::m_interfaceAnimation)
        .Field("m_pickupsBoxsAnimation", &GUIMultiplayerTutorial::m_pickupsBoxsAnimation)
        .Field("m_pickupButtonAnimation", &GUIMultiplayerTutorial::m_pickupButtonAnimation)
        .Method("FinishTutorialOnClick", &GUIMultiplayerTutorial::FinishTutorialOnClick);
}

GUIMultiplayerTutorial::~GUIMultiplayerTutorial() = default;

void GUIMultiplayerTutorial::Start() {
    GUIBase::Start();
    if (const engine::GameObject* const scene = m_prefabScene.Get()) {
        // glm takes w first, so this quaternion means no rotation; the instance is only moved to
        // its height.
        m_instancePrefabScene = gameObject().world().Instantiate(*scene, {0.0f, Texts::kTutorialSceneHeight, 0.0f},
                                                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        m_sceneTexture = DrawRigInPicture(*m_instancePrefabScene, m_sceneView.Get());
    }
    FinishTutorialOnClick();
}

void GUIMultiplayerTutorial::OnDestroy() {
    // The instance was created in the world by Start, so this screen has to destroy it.
    if (engine::GameObject* const scene = m_instancePrefabScene.Get()) gameObject().world().Destroy(scene);
    m_sceneTexture.reset();
}

void GUIMultiplayerTutorial::PlayThen(const engine::Ref<engine::Animation>& animation, const std::string_view clip,
                                      ::UI::Action then) {
    // When the animation or the clip is missing, the follow-up runs at once. Otherwise input would
    // stay off and the tutorial could not go on.
    if (animation && animation->GetState(clip)) {
        StartCoroutine(AnimationExtensions::Play(animation, std::string(clip), false, std::move(then)));
    } else if (then) {
        then();
    }
}

void GUIMultiplayerTutorial::ReplaceWithLobby() {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (manager) manager->ReplaceUI(::UI::ConstGUI::multiplayerLobby);
}

void GUIMultiplayerTutorial::FinishTutorialOnClick() {
    SetInputActive(false);
    // The callbacks may run after the screen is gone, so they hold this reference and test it
    // instead of capturing this.
    const engine::Ref<GUIMultiplayerTutorial> self(this);
    switch (m_numberTaps) {
        case 0:
            PlayThen(m_interfaceAnimation, Texts::kTutorialFirst, [self] {
                GUIMultiplayerTutorial* const tutorial = self.Get();
                if (!tutorial) return;
                tutorial->SetInputActive(true);
                for (const auto& animation : tutorial->m_pickupsBoxsAnimation) PlayDefault(animation.Get());
            });
            break;
        case 1:
            PlayThen(m_interfaceAnimation, Texts::kTutorialSecond, [self] {
                GUIMultiplayerTutorial* const tutorial = self.Get();
                if (!tutorial) return;
                PlayDefault(tutorial->m_pickupButtonAnimation.Get());
                tutorial->SetInputActive(true);
            });
            break;
        case 2:
            // Input stays off here, because the screen is about to be replaced.
            ReplaceWithLobby();
            break;
        default:
            break;
    }
    // Counts steps started, not finished. Once the count is past 2, further calls only turn input
    // off.
    ++m_numberTaps;
}

}  // namespace ZK::UI
