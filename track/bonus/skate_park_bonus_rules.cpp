// The skate park's way in and out: the runner's power-ups, look, sounds and board, the event
// subscriptions, the skybox and the intro cut-scene.
#include "track/bonus/skate_park_bonus_rules.h"

#include <vector>

#include "character/armature/character_armature.h"
#include "character/attachment/character_attachment.h"
#include "character/effects/skybox_lighting_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/keys/board_type.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/extension_methods.h"
#include "run/boards/board.h"
#include "run/boards/common_board_handler.h"
#include "run/boards/super_board_handler.h"
#include "run/camera/camera_controller.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/magnet_handler.h"
#include "run/rules/game_rules.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/bonus_texts.h"
#include "track/bonus/skate_park_bonus_setting.h"
#include "track/registry/prefab_manager.h"

namespace {

// Skybox settings of the street and of the park.
constexpr int kStreetSkybox = 0;
constexpr int kParkSkybox = 1;
// The park's lanes.
constexpr int kMinLane = -1;
// Lanes run from -1 to 1 and a lane's x is lane times kLaneWidth, so the three lanes lie at x =
// -3, 0 and 3.
constexpr int kMaxLane = 1;
// The runner's height back on the street.
constexpr float kExitHeight = 35.0f;
// The music's fade-in when the tracks change.
constexpr float kMusicFade = 0.5f;
// The intro: real seconds until the runner stops under the cut-scene, scaled seconds from the
// cut-scene's end to the skate intro, and on to the controls.
constexpr double kStopDelay = 0.5;
constexpr double kIntroDelay = 0.3;
// Counted from the end of the wait before it: the runner moves 0.3 s after the cut-scene and
// swipes open at 1.3 s, both stretched by the time scale.
constexpr double kControlsDelay = 1.0;

// The caller owns the clone, which keeps the replaced sounds available until the exit; a null
// database gives a null copy.
std::unique_ptr<Tovo::DAO::SoundDataBase> CopyOf(const Tovo::DAO::SoundDataBase* database) {
    return database ? database->Clone() : nullptr;
}

// An instance of the effect template under parent, at its origin and hidden; none (logged)
// without the template.
engine::GameObject* HiddenEffect(engine::World& world, const std::string_view path, engine::Transform& parent) {
    const engine::GameObject* source = world.resources().LoadTemplate(path);
    if (!source) {
        engine::Log::Warning(engine::FormatText(BonusTexts::kNoEffectTemplate, {path}));
        return nullptr;
    }
    engine::GameObject* effect = world.Instantiate(*source, &parent);
    engine::Transform& placed = effect->transform();
    placed.SetLocalPosition(engine::Vec3::zero);
    placed.SetLocalRotation(engine::Quat::identity);
    placed.SetLocalScale(engine::Vector3(1.0f));
    effect->SetActive(false);
    return effect;
}

}  // namespace

// ---- Entering -------------------------------------------------------------------------------

void SkateParkBonusRules::Initialize(GameRules* gameRules, ABonusSetting* bonusSetting) {
    m_GameRules = gameRules;
    ZorvikCharacter* runner = gameRules ? gameRules->character() : nullptr;
    m_character = runner;
    // Only the lane limits and the power-ups need a runner with a motor; without one the rest of
    // the setup still runs, so the subscriptions and EnterBonus go out either way.
    if (runner && runner->motor()) {
        runner->motor()->SetMinLaneRestraint(kMinLane);
        runner->motor()->SetMaxLaneRestraint(kMaxLane);
        EndPowerUps(*runner);
    } else {
        engine::Log::Warning(BonusTexts::kNoRunner);
    }
    // With another kind of setting the three references stay as they are; while m_newAnimator is
    // empty, AttackCustomatization leaves the runner's controller in place.
    if (const auto* setting = dynamic_cast<const SkateParkBonusSetting*>(bonusSetting)) {
        m_newAnimator = setting->playerAnimator();
        m_NewPlayerSoundDataBase = setting->playerSoundDataBase();
        m_NewMusicDataBase = setting->musicDataBase();
    }
    // Subscribed before the broadcast, so the park's handlers already replace the run's when
    // listeners of EnterBonus react.
    OnAddListener();
    Messenger::Broadcast<>(TovoEvent::BonusEvents::EnterBonus);
    // Swipes stay off through the intro; WaitStopDirectorTutorial opens them, or the tutorial
    // opens them one move at a time.
    ReadControls::SetInputCheck(ReadControls::InputFlag::None);
    if (!TutorialFinished()) InsertTutorialOverlay();
    ReportAnalytics(BonusTexts::kBonusInitialized);
}

// The board handlers go too: the common one for good (the run gives a new one at the exit),
// the super board's stays, unequipped.
void SkateParkBonusRules::EndPowerUps(ZorvikCharacter& runner) {
    const engine::GameObject& root = runner.gameObject();
    if (auto* boots = root.GetComponentInChildren<BootsHandler>()) boots->UnequipBoots();
    if (auto* magnet = root.GetComponentInChildren<MagnetHandler>()) magnet->StopMagnet();
    if (auto* multiplier = root.GetComponentInChildren<CoinMultiplierHandler>()) multiplier->StopMultiplier();
    if (auto* common = root.GetComponentInChildren<ZK::CommonBoardHandler>()) {
        common->UnequipBoard();
        gameObject().world().Destroy(common);
    }
    if (auto* super = root.GetComponentInChildren<ZK::SuperBoardHandler>()) super->UnequipBoard();
}

void SkateParkBonusRules::OnPrepareEnter() {
    ABonusRules::OnPrepareEnter();
    // Kept for the exit and OnDestroy, which set the street index through it. The lookup has to
    // come before SelectSkybox, which does nothing while the reference is empty.
    m_SkyboxLightingController = gameObject().world().FindObjectOfType<SkyboxLightingController>();
    if (!m_SkyboxLightingController) engine::Log::Warning(BonusTexts::kNoSkybox);
    SelectSkybox(kParkSkybox);
    AttackCustomatization();
    // Started before the routines below, since WaitStopDirectorTutorial first waits for the player
    // to report that it is playing.
    if (engine::PlayableDirector* cutscene = Cutscene()) {
        cutscene->Play();
    } else {
        engine::Log::Warning(BonusTexts::kNoCutscene);
    }
    SetPauseButtonVisible(false);
    AttachSkate();
    // The two routines run side by side: this one goes by real time, the other by the cut-scene's
    // play state.
    StartCoroutine(WaitSetPositionAndStopGame());
    StartCoroutine(WaitStopDirectorTutorial());
}

void SkateParkBonusRules::SelectSkybox(const int index) const {
    if (SkyboxLightingController* skybox = m_SkyboxLightingController.Get()) skybox->SetSkyboxSettingIndex(index);
}

// Each original is saved before its replacement goes in, for DeattachCustomatization to put back.
// Calls must alternate with that method: a second call in a row would save the park's controller
// and sounds as the originals.
void SkateParkBonusRules::AttackCustomatization() {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    engine::Animator* animator = runner->armature() ? runner->armature()->animator() : nullptr;
    // The swap needs both the runner's animator and the park's controller; if either is missing,
    // nothing is saved and the exit has no controller to restore.
    if (animator && m_newAnimator) {
        // The controller is a shared asset that animators only read; it is kept to be set back.
        m_savedAnimator = const_cast<engine::AnimatorController*>(animator->runtimeAnimatorController());
        animator->SetController(m_newAnimator.Get());
    }
    if (ZK2::Sound::SoundCharacter* sounds = runner->soundCharacter()) {
        m_PlayerSoundDataBase = CopyOf(sounds->soundDatabase());
        sounds->ReplaceSoundDataBase(m_NewPlayerSoundDataBase.Get());
    }
    if (ZK::SoundManager* music = ZK::SoundManager::Instance()) {
        m_SkateParkMusicDataBase = CopyOf(music->musicDataBase());
        music->ReplaceMusicDataBase(m_NewMusicDataBase.Get());
        music->PlayInGame(kMusicFade);
    }
}

void SkateParkBonusRules::AttachSkate() {
    ZorvikCharacter* runner = m_character.Get();
    const PrefabManager* registry = m_GameRules ? m_GameRules->prefabList() : nullptr;
    const engine::GameObject* source = registry ? registry->GetBoard(BoardType::SkateBoard) : nullptr;
    if (!runner || !source) {
        engine::Log::Warning(BonusTexts::kNoBoard);
        return;
    }
    engine::World& world = gameObject().world();
    engine::GameObject* instance = world.Instantiate(*source);
    Board* board = instance->GetComponent<Board>();
    ZK::Attachment::CharacterAttachment* attachment = board ? board->characterAttachment() : nullptr;
    if (!attachment || !attachment->Attach(runner->armature())) {
        engine::Log::Warning(BonusTexts::kBoardNotAttached);
        // The board is already in the world at this point, so one that cannot be attached is
        // destroyed to keep it from staying there.
        world.Destroy(instance);
        return;
    }
    m_skate = board;
    AttachEffects(*board);
}

// The grind sparks under the bone the board hangs from, the ramp trail under the board.
void SkateParkBonusRules::AttachEffects(Board& board) {
    engine::World& world = gameObject().world();
    ZK::CharacterArmature* armature = m_character ? m_character->armature() : nullptr;
    // The attachment is used unchecked: AttachSkate calls this only after finding it and attaching
    // the board.
    const ZK::Attachment::AttachmentBoneRootProvider* provider = board.characterAttachment()->boneRootProvider();
    engine::Transform* bone = provider && armature ? provider->GetRootBone(*armature) : nullptr;
    if (bone) {
        m_fistParticles = HiddenEffect(world, BonusTexts::kSparksPath, *bone);
    } else {
        engine::Log::Warning(BonusTexts::kNoSparksBone);
    }
    m_trailRamp = HiddenEffect(world, BonusTexts::kTrailPath, board.transform());
}

// Takes the first player that fits and caches it. A returned player had a parent when it was
// found, which the two intro routines rely on when they go through parent() without a check. Once
// the cached object is gone the search runs again, and null means the scene has none.
engine::PlayableDirector* SkateParkBonusRules::Cutscene() {
    if (engine::PlayableDirector* cached = m_cutscene.Get()) return cached;
    std::vector<engine::PlayableDirector*> players;
    gameObject().world().FindObjectsOfType(players);
    for (engine::PlayableDirector* player : players) {
        const engine::Transform* parent = player->transform().parent();
        if (parent && parent->Find(BonusTexts::kFinalCameraName)) {
            m_cutscene = player;
            return player;
        }
    }
    return nullptr;
}

engine::Routine SkateParkBonusRules::WaitSetPositionAndStopGame() {
    co_await engine::WaitForSecondsRealtime(kStopDelay);
    if (ZorvikCharacter* runner = m_character.Get()) runner->StopMovement();
    const engine::PlayableDirector* cutscene = Cutscene();
    const engine::Camera* camera = engine::Camera::main();
    if (!cutscene || !camera) co_return;
    if (engine::Transform* target = cutscene->transform().parent()->Find(BonusTexts::kFinalCameraName)) {
        const engine::Transform& view = camera->transform();
        // Gives the cut-scene's final camera the pose the main camera has at this moment, half a
        // second after the start.
        target->SetPositionAndRotation(view.position(), view.rotation());
    }
}

// Without a cut-scene the intro goes straight on to the overlay and the skate intro.
engine::Routine SkateParkBonusRules::WaitStopDirectorTutorial() {
    // A Ref rather than a bare pointer, because the object may be destroyed between frames; each
    // loop tests it again before use.
    const engine::Ref<engine::PlayableDirector> cutscene = Cutscene();
    // Two waits: first for playback to begin, as a player that has not begun yet would look
    // finished, then for it to end.
    if (cutscene) {
        while (cutscene && !cutscene->isPlaying()) co_await engine::WaitForNextFrame();
        while (cutscene && cutscene->isPlaying()) co_await engine::WaitForNextFrame();
        if (engine::PlayableDirector* ended = cutscene.Get()) {
            // Destroys the parent, which takes both the player and the final camera below it.
            gameObject().world().Destroy(&ended->transform().parent()->gameObject());
        }
    }
    InsertTutorialOverlay();
    co_await engine::WaitForSeconds(kIntroDelay);
    if (ZorvikCharacter* runner = m_character.Get()) {
        if (ZK::CharacterArmature* armature = runner->armature()) armature->PlayIntroSkateAnimation();
        runner->StartMovement();
    }
    co_await engine::WaitForSeconds(kControlsDelay);
    // With the tutorial pending, swipes and pause button stay as they are; OnTutorialPhaseStart
    // opens single moves and, at Completed, everything.
    if (!TutorialFinished()) co_return;
    ReadControls::SetInputCheck(ReadControls::kAllGestures);
    SetPauseButtonVisible(true);
}

// ---- Subscriptions --------------------------------------------------------------------------

void SkateParkBonusRules::OnAddListener() {
    // The flag keeps adds and removes in pairs, since SetListening also switches the run rules'
    // handlers. OnPrepareExit and OnDestroy both remove, and the second of them finds the flag
    // cleared.
    if (m_IsListenerAdded) return;
    m_IsListenerAdded = true;
    SetListening(true);
}

void SkateParkBonusRules::OnRemoveListener() {
    if (!m_IsListenerAdded) return;
    m_IsListenerAdded = false;
    SetListening(false);
}

// The run rules' own front, side and landing handlers stand aside while the park's listen.
void SkateParkBonusRules::SetListening(const bool add) {
    if (GameRules* rules = m_GameRules.Get()) {
        for (const ID id : {TovoEvent::CollisionEvents::Front, TovoEvent::CollisionEvents::Side,
                            TovoEvent::CharacterEvents::Grounded}) {
            // The opposite of the park's own state: with add true the run rules stop hearing
            // Front, Side and Grounded, with add false they hear them again.
            add ? rules->RemoveListener(id) : rules->AddListener(id);
        }
    }
    m_front.Set(add);
    m_side.Set(add);
    m_grounded.Set(add);
    m_movedLeft.Set(add);
    m_movedRight.Set(add);
    m_crouched.Set(add);
    m_jumped.Set(add);
    m_phaseStarted.Set(add);
}

// ---- Leaving --------------------------------------------------------------------------------

void SkateParkBonusRules::OnPrepareExit() {
    ABonusRules::OnPrepareExit();
    engine::World& world = gameObject().world();
    SelectSkybox(kStreetSkybox);
    if (CameraController* camera = world.FindObjectOfType<CameraController>()) camera->ResetCameraIndex();
    ZorvikCharacter* runner = m_character.Get();
    if (runner) {
        // Undoes OnLose, which turned collisions off, stopped the runner and marked it dead; after
        // a finish without a crash these calls set the normal state again.
        runner->SetIsDead(false);
        if (runner->motor()) runner->motor()->SetCollisionsEnabled(true);
        runner->ResetCrashState();
    }
    OnRemoveListener();
    // A crash while a tutorial step slowed time would otherwise leave the run frozen.
    StopAllCoroutines();
    // Set after the coroutines are stopped, because a StopTimeScale still running would write its
    // own scale in the next frame.
    world.time().timeScale = 1.0;
    DettachSkate();
    DeattachCustomatization();
    if (runner) {
        runner->StopMovement();
        const engine::Vector3 at = runner->transform().position();
        // Only the height changes: a runner at (3, 1, 200) goes to (3, 35, 200).
        runner->transform().SetPosition({at.x, kExitHeight, at.z});
    }
    ReadControls::SetInputCheck(ReadControls::kAllGestures);
    SetPauseButtonVisible(true);
    if (runner) runner->StartMovement();
}

void SkateParkBonusRules::DettachSkate() {
    Board* board = m_skate.Get();
    ZK::Attachment::CharacterAttachment* attachment = board ? board->characterAttachment() : nullptr;
    ZK::CharacterArmature* armature = m_character ? m_character->armature() : nullptr;
    if (!attachment || !attachment->Dettach(armature)) return;
    // Read again, so a board destroyed during Dettach is not destroyed a second time. After a
    // failed detach the method has already returned, with the board and m_skate left as they were.
    if (Board* kept = m_skate.Get()) gameObject().world().Destroy(&kept->gameObject());
    m_skate = nullptr;
}

void SkateParkBonusRules::DeattachCustomatization() {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    if (ZK::CharacterArmature* armature = runner->armature()) {
        ExtensionMethods::ResetTransformation(armature->transform());
        engine::Animator* animator = armature->animator();
        if (animator && m_savedAnimator) animator->SetController(m_savedAnimator.Get());
    }
    if (ZK2::Sound::SoundCharacter* sounds = runner->soundCharacter()) sounds->ReplaceSoundDataBase(m_PlayerSoundDataBase.get());
    if (ZK::SoundManager* music = ZK::SoundManager::Instance()) {
        music->ReplaceMusicDataBase(m_SkateParkMusicDataBase.get());
        music->PlayInGame(kMusicFade);
    }
}

void SkateParkBonusRules::OnExitBonus() {
    if (ZorvikCharacter* runner = m_character.Get(); runner && runner->motor()) {
        // Back to 0 and 0 from the -1 and 1 that Initialize set. The broadcast below goes out even
        // without a runner.
        runner->motor()->SetMinLaneRestraint(0);
        runner->motor()->SetMaxLaneRestraint(0);
    }
    Messenger::Broadcast<>(TovoEvent::BonusEvents::ExitBonus);
}

// After a normal exit both steps only repeat what OnPrepareExit did; they matter when the park is
// torn down midway.
void SkateParkBonusRules::OnDestroy() {
    SelectSkybox(kStreetSkybox);
    OnRemoveListener();
}
