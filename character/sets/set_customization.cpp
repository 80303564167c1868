/*
 * Keeps the runner's look in step with the outfit set worn. Events about the equipped set or a
 * changed part lead to CheckSet, which compares the worn set with the current one and, on a
 * change, undoes the old set, instantiates the new set's template and applies it through
 * Configure. The undoing goes in two steps, ResetSet and then DestroySetObject, because the first
 * still reads the controller that the second destroys.
 */
#include "character/sets/set_customization.h"

#include <array>
#include <vector>

#include "character/customization/character_customization.h"
#include "character/sets/set_detection.h"
#include "character/sets/sets_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/runner/zorvik_character.h"

namespace ZK {

namespace {
using ::UI::ConstGUI;
// Screens on which a set's menu items are attached as well.
constexpr std::array kMenuScreens{ConstGUI::customizerStore, ConstGUI::gameoverEndless, ConstGUI::shareScreenshot,
                                  ConstGUI::multiplayerHome, ConstGUI::sets};

// Without a GUI manager no menu screen counts as current.
bool IsMenuScreenCurrent() {
    const ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return false;
    const int current = manager->currentGUIId();
    return std::ranges::find(kMenuScreens, current) != kMenuScreens.end();
}

CharacterCustomization* CustomizationOf(const ZorvikCharacter* runner) { return runner ? runner->customization() : nullptr; }
}  // namespace

void SetCustomization::Describe(engine::TypeBuilder<SetCustomization>& type) {
    type.Field("m_defaultAnimator", &SetCustomization::m_defaultAnimator);
}

// The character has to be found first, since Subscribe reaches the part-change event through it.
void SetCustomization::Awake() {
    m_character = gameObject().GetComponentInParent<ZorvikCharacter>();
    Subscribe(true);
}

void SetCustomization::Start() { CheckCurrentString(); }

void SetCustomization::OnDestroy() { Subscribe(false); }

// Adds or removes both listeners. The callbacks are built the same way, from the same methods and
// object, in either case, so that a removal names what was added.
void SetCustomization::Subscribe(const bool add) {
    const Callback<> equipped = Callback<>::Bind<&SetCustomization::CheckCurrentString>(this);
    const Callback<std::string> changed = Callback<std::string>::Bind<&SetCustomization::CheckSet>(this);
    CharacterCustomization* const customization = CustomizationOf(m_character.Get());
    if (add) {
        Messenger::AddListener(TovoEvent::CustomizationEvents::ChangeEquippedSet, equipped);
        if (customization) customization->onPartChanged().Add(changed);
    } else {
        Messenger::RemoveListener(TovoEvent::CustomizationEvents::ChangeEquippedSet, equipped);
        if (customization) customization->onPartChanged().Remove(changed);
    }
}

// Checks with the settings in use now, for Start and for the event that carries no settings;
// without a customization nothing happens.
void SetCustomization::CheckCurrentString() {
    if (const CharacterCustomization* const customization = CustomizationOf(m_character.Get())) {
        CheckSet(customization->currentPlayerCustomizationSettings());
    }
}

void SetCustomization::CheckSet(const std::string& customization) {
    const CharacterCustomizationSet worn = Sets::WornSet(Store::TovoInventory::Instance(), customization);
    // Changing a part without changing the worn set ends here, so the set is not rebuilt.
    if (worn == m_currentSetType) return;
    ResetSet();
    DestroySetObject();
    // Recorded before the template is loaded, so a missing template is warned about once and not
    // tried again until the worn set changes.
    m_currentSetType = worn;
    if (worn == CharacterCustomizationSet::None) return;
    const std::string path = Sets::TemplatePath(worn);
    const engine::GameObject* const source = gameObject().world().resources().LoadTemplate(path);
    if (!source || !source->GetComponent<SetController>()) {
        engine::Log::Warning(engine::FormatText(SetsTexts::kNoTemplate, {path}));
        return;
    }
    // Created beneath this object, so the set moves with it.
    m_currentSetObj = gameObject().world().Instantiate(*source, &transform())->GetComponent<SetController>();
    Configure();
}

// Takes the applied set's effects on the runner back: sounds, animator controller and attached
// items. Each part is skipped if the runner lacks it, and nothing happens when no set is applied.
void SetCustomization::ResetSet() {
    SetController* const applied = m_currentSet.Get();
    if (!applied) return;
    const ZorvikCharacter* const runner = m_character.Get();
    if (ZK2::Sound::SoundCharacter* const sounds = runner ? runner->soundCharacter() : nullptr) {
        sounds->ReplaceDefaultSoundDataBase(nullptr);
    }
    CharacterArmature* const armature = runner ? runner->armature() : nullptr;
    engine::Animator* const animator = armature ? armature->animator() : nullptr;
    if (animator && m_defaultAnimator) animator->SetController(m_defaultAnimator.Get());
    applied->DestroyItemInstances();
    // Lets Configure apply the next set, as it skips a type equal to this one.
    m_currentEquipSetType = CharacterCustomizationSet::None;
}

void SetCustomization::DestroySetObject() {
    SetController* const set = m_currentSetObj.Get();
    if (!set) return;
    // The effects are reached through the set's own list, so they have to go before the set object
    // does.
    for (const FX& fx : set->effects()) {
        if (Effect* const effect = fx.effect.Get()) effect->Destroy();
    }
    gameObject().world().DestroyImmediate(&set->gameObject());
    m_currentSetObj = nullptr;
}

// Makes the new set object the applied one and gives the runner its sounds, animator controller
// and items. The type compared is the one authored in the template, not the one CheckSet worked
// out.
void SetCustomization::Configure() {
    m_currentSet = m_currentSetObj;
    SetController* const set = m_currentSet.Get();
    if (!set || set->setType() == m_currentEquipSetType) return;
    const ZorvikCharacter* const runner = m_character.Get();
    if (ZK2::Sound::SoundCharacter* const sounds = runner ? runner->soundCharacter() : nullptr) {
        sounds->ReplaceSoundDataBase(set->characterSoundDatabase());
    }
    CharacterArmature* const armature = runner ? runner->armature() : nullptr;
    engine::Animator* const animator = armature ? armature->animator() : nullptr;
    // A set without a controller of its own leaves the runner's current one in place.
    if (animator && set->animator()) animator->SetController(set->animator());
    AttachItems(*set);
    m_currentEquipSetType = set->setType();
}

void SetCustomization::AttachItems(SetController& set) const {
    // Has to come first: `attach` overwrites the instance arrays, and the old objects could no
    // longer be found through them.
    set.DestroyItemInstances();
    const ZorvikCharacter* const runner = m_character.Get();
    CharacterArmature* const armature = runner ? runner->armature() : nullptr;
    // Items take the runner's layer, or this object's own if there is no runner.
    const int layer = runner ? runner->gameObject().layer() : gameObject().layer();
    const auto attach = [&](const std::vector<engine::Ref<Attachment::CharacterAttachment>>& templates,
                            std::vector<engine::Ref<engine::GameObject>>& instances) {
        // Instances match templates by index. With three templates of which the second is missing,
        // entry 1 stays null and the others keep their places.
        instances.assign(templates.size(), nullptr);
        for (std::size_t i = 0; i < templates.size(); ++i) {
            const Attachment::CharacterAttachment* const item = templates[i].Get();
            if (!item) continue;
            engine::GameObject* const made = gameObject().world().Instantiate(item->gameObject());
            ExtensionMethods::SetLayerRecursive(*made, layer);
            const auto& children = made->transform().children();
            // The first child is recorded as the item's visible object; an item without children
            // leaves its entry null but is still attached.
            if (!children.empty()) instances[i] = &children.front()->gameObject();
            if (auto* const attachment = made->GetComponent<Attachment::CharacterAttachment>()) attachment->Attach(armature);
        }
    };
    // The screen is read at this moment only. On a menu screen the menu items are added to the
    // normal items, not put in their place.
    if (IsMenuScreenCurrent() && !set.itemMenus().empty()) attach(set.itemMenus(), set.itemMenuInstances());
    if (!set.items().empty()) attach(set.items(), set.itemInstances());
}

}  // namespace ZK
