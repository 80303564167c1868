/*
 * Plays visits to the main menu and checks whether the multiplayer button is locked. The condition
 * is a string such as "true;3", a switch and a level, which can come from the remote values or
 * from the copy the button stores. StartMenu builds a new button while the saved values stay, so a
 * second call within a test acts as a later visit. After each start the tests compare the button's
 * answers, the stored copy and the look of its images.
 */
#include "screens/menu/multiplayer_button_lock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "menu_fixture.h"

namespace {

// The multiplayer button: one image taking the lock material, one the lock colour, a
// highlight and an opening clip.
class MultiplayerButtonLockTest : public test::MenuTest {
protected:
    // A new start of the main menu: the button is made again.
    MultiplayerButtonLock* StartMenu() {
        // The button is null on the first call. Later the old one goes at once, not at the end of
        // a frame, so two buttons never answer the same event.
        if (button) world->DestroyImmediate(&button->gameObject());
        engine::GameObject* const object = world->CreateGameObject("Multiplayer");
        // The object stays inactive while the fields are filled, so the button's start-up code
        // first runs at SetActive(true) below, with every reference in place.
        object->SetActive(false);
        material = world->CreateGameObject("Frame")->AddComponent<engine::ui::Image>();
        colour = world->CreateGameObject("Icon")->AddComponent<engine::ui::Image>();
        light = world->CreateGameObject("Light");
        // The light starts off and the clip does not play by itself, so Highlighted() can only
        // become true through the button.
        light->SetActive(false);
        animation = object->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        animation->AddClip(&opening, "Open");
        button = object->AddComponent<MultiplayerButtonLock>();
        test::SetField(*button, "m_LockMaterial", std::string("Locked"));
        test::SetField(*button, "m_LockColor", kGrey);
        test::SetField(*button, "m_GraphicChangeMaterial", Graphics(material));
        test::SetField(*button, "m_GraphicChangeColor", Graphics(colour));
        test::SetField(*button, "m_Animation", engine::Ref<engine::Animation>(animation));
        test::SetField(*button, "m_AnimationName", std::string("Open"));
        test::SetField(*button, "m_Lightings", std::vector<engine::Ref<engine::GameObject>>{light});
        object->SetActive(true);
        // One frame lets the start finish, and is short enough that the 0.5 s clip is still
        // playing when a test looks.
        world->Step();
        return button;
    }
    static std::vector<engine::Ref<engine::ui::Graphic>> Graphics(engine::ui::Graphic* graphic) { return {graphic}; }

    // LooksLocked and LooksOpen are not opposites: a button with only one of its two images
    // changed is neither, and fails both checks.
    bool LooksLocked() const { return material->material == "Locked" && colour->color == kGrey; }
    bool LooksOpen() const { return material->material.empty() && colour->color == engine::Color::white(); }
    bool Highlighted() const { return light->activeSelf() && animation->IsPlaying("Open"); }
    static std::string Stored() { return FilePlayerPrefs::GetString("multiplayer_lock_condition_local", ""); }

    const engine::Color kGrey{0.5F, 0.5F, 0.5F, 1.0F};
    engine::AnimationClip opening{"Open", 0.5F, {}, engine::AnimationWrapMode::Once};
    MultiplayerButtonLock* button = nullptr;
    engine::ui::Image* material = nullptr;
    engine::ui::Image* colour = nullptr;
    engine::GameObject* light = nullptr;
    engine::Animation* animation = nullptr;
};

TEST_F(MultiplayerButtonLockTest, TheDefaultConditionOpensMultiplayerFromTheFirstStart) {
    StartMenu();
    // With no remote value set, the default is applied and also written, so later starts find
    // "false;1" in the store.
    EXPECT_TRUE(button->IsUnlock());
    EXPECT_FALSE(button->isLockCloud());
    EXPECT_EQ(Stored(), "false;1");
    EXPECT_TRUE(LooksOpen());
    EXPECT_FALSE(Highlighted()) << "no lock was lifted";
}

TEST_F(MultiplayerButtonLockTest, ALockUntilLevelThreeOpensOnceLevelTwoHasAStar) {
    SetRemote({{"multiplayer_lock_condition", "true;3"}});
    StartMenu();
    EXPECT_FALSE(button->IsUnlock());
    EXPECT_EQ(button->levelToUnlock(), 3);
    EXPECT_TRUE(LooksLocked());
    EXPECT_EQ(Stored(), "true;3");

    SetStars("A001", 3.0F);
    StartMenu();
    EXPECT_FALSE(button->IsUnlock()) << "level 1 is not the one before level 3";

    SetStars("A002", 1.0F);
    // Two starts show that the first highlight does not use itself up; only the play count set
    // below ends it.
    for (int start = 0; start < 2; ++start) {
        StartMenu();
        EXPECT_TRUE(button->IsUnlock());
        EXPECT_TRUE(LooksOpen());
        EXPECT_TRUE(Highlighted()) << "every start while multiplayer was never played";
        EXPECT_EQ(Stored(), "true;3") << "a completed level leaves the condition";
    }
    Configuration::SetPlayMultiplayerCount(1);
    StartMenu();
    EXPECT_TRUE(LooksOpen());
    EXPECT_FALSE(Highlighted());
}

TEST_F(MultiplayerButtonLockTest, TheStoredConditionOutlivesARemoteChangeOfLevel) {
    SetRemote({{"multiplayer_lock_condition", "true;3"}});
    StartMenu();
    SetRemote({{"multiplayer_lock_condition", "true;5"}});
    // The star on level 2 satisfies the stored level 3. Under the remote level 5 it would be level
    // 4 that needed the star.
    SetStars("A002", 1.0F);
    StartMenu();
    EXPECT_EQ(button->levelToUnlock(), 3);
    EXPECT_TRUE(button->IsUnlock());
    EXPECT_EQ(Stored(), "true;3");
}

TEST_F(MultiplayerButtonLockTest, ARemoteSwitchOffLiftsAStoredLockAndASwitchOnDoesNot) {
    SetRemote({{"multiplayer_lock_condition", "true;3"}});
    StartMenu();
    // The capital F is deliberate input: the switch is read whatever its case. The stored level
    // falls back to 1 as well, not to the 3 sent here.
    SetRemote({{"multiplayer_lock_condition", "False;3"}});
    StartMenu();
    EXPECT_TRUE(button->IsUnlock());
    EXPECT_EQ(Stored(), "false;1");
    SetRemote({{"multiplayer_lock_condition", "true;4"}});
    StartMenu();
    EXPECT_TRUE(button->IsUnlock());
    EXPECT_EQ(Stored(), "false;1");
}

TEST_F(MultiplayerButtonLockTest, ACloudLoadShowingProgressLiftsTheLockWithoutHighlights) {
    const struct {
        const char* name;
        void (*progress)();
    } cases[] = {
        {"a star on level 2", [] { SetStars("A002", 1.5F); }},
        {"multiplayer played", [] {
             Configuration::SetPlayMultiplayerCount(2);
             Configuration::SaveValues();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is emptied before Configuration reloads, so neither the lifted lock nor a play
        // count reaches the next case.
        FilePlayerPrefs::DeleteAll();
        Configuration::Reset();
        Configuration::LoadValues();
        SetRemote({{"multiplayer_lock_condition", "true;3"}});
        StartMenu();
        // This first broadcast must leave the lock alone, which ties the opening after the second
        // one to c.progress().
        Messenger::Broadcast<bool>(TovoEvent::CloudEvents::LoadFromCloud, true);
        EXPECT_FALSE(button->IsUnlock()) << "no progress yet";
        c.progress();
        Messenger::Broadcast<bool>(TovoEvent::CloudEvents::LoadFromCloud, false);
        EXPECT_TRUE(button->IsUnlock());
        EXPECT_FALSE(button->isLockCloud());
        EXPECT_EQ(button->levelToUnlock(), 1);
        EXPECT_EQ(Stored(), "false;1");
        EXPECT_TRUE(LooksOpen());
        EXPECT_FALSE(Highlighted());
    }
}

TEST_F(MultiplayerButtonLockTest, MalformedConditionsStandForTheOpenDefault) {
    for (const char* condition : {"true", "x;y", "true;3;4", "true;"}) {
        SCOPED_TRACE(condition);
        // A stored condition wins over the remote one, so without this the first string's result
        // would decide the later cases.
        FilePlayerPrefs::DeleteAll();
        SetRemote({{"multiplayer_lock_condition", condition}});
        StartMenu();
        EXPECT_TRUE(button->IsUnlock());
        EXPECT_FALSE(button->isLockCloud());
        EXPECT_EQ(button->levelToUnlock(), 1);
    }
}

TEST_F(MultiplayerButtonLockTest, ALockWithoutALevelNeverOpensByProgress) {
    // "true;0" is well formed, so it does not fall back to the open default, and stars on level 1
    // do not lift it.
    SetRemote({{"multiplayer_lock_condition", "true;0"}});
    SetStars("A001", 3.0F);
    StartMenu();
    EXPECT_FALSE(button->IsUnlock());
    EXPECT_TRUE(LooksLocked());
}

}  // namespace
