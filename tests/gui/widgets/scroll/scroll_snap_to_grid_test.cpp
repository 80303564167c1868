/*
 * Checks how a row of cells comes to rest: a release is caught or left running, the target is
 * rounded and clamped to a cell, and the view moves there over frames. The fixture opens the
 * template, keeps pointers to the scroll parts and collects the raised cell indexes in one list
 * that grows through the whole test. ReleaseAt sets up the end of a drag; after it a direct Update
 * checks a single decision, while Frames runs the whole world.
 */
#include "gui/widgets/scroll/scroll_snap_to_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/events/pointer_event_data.h"
#include "scroll_screen.h"
#include "support/log_capture.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::ScrollRect;

constexpr float kCell = 120.0f;        // cell 100 + spacing 20
// Eight cells of 120, so cell i sits at the normalised position i / 8 and cell 7 at 0.875.
constexpr float kContentWidth = 960.0f;

// Eight cells in one row under a 600-unit view.
class ScrollSnapToGridScreen : public ::testing::Test {
protected:
    ScrollSnapToGridScreen() {
        s.Open("Prefabs/GUI/Test/ScrollSnapToGridTest");
        snap = &s.Get<ScrollSnapToGrid>("Scroll");
        scroll = &s.Get<ScrollRect>("Scroll");
        content = &s.Get<RectTransform>("Scroll/Content");
        snap->m_onSelectedChanged.AddListener([this](int cell) { raised.push_back(cell); });
    }

    // The finger lifts with the content `cells` cells along and the view still moving.
    void ReleaseAt(float cells, float velocity) {
        // Moving along the row shifts the content to negative x: 2.5 cells become -300. Position
        // and velocity are set first so that OnEndDrag sees the state at the moment of release.
        content->SetAnchoredPosition({-cells * kCell, 0.0f});
        scroll->SetVelocity({velocity, 0.0f});
        engine::ui::PointerEventData data(nullptr);
        snap->OnEndDrag(data);
    }
    static float CellPosition(int cell) { return kCell * static_cast<float>(cell) / kContentWidth; }

    test::ScrollScreen s;
    ScrollSnapToGrid* snap = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> raised;
};

// Instantiates by hand because Open would also step the world. The target has to be right without
// that step: 3 * 120 / 960 = 0.375.
TEST(ScrollSnapToGridBeforeTheFirstFrame, ASnapRightAfterCreationAimsAtTheCell) {
    test::ScrollScreen s;
    const engine::GameObject* source = s.scene.world.resources().LoadTemplate("Prefabs/GUI/Test/ScrollSnapToGridTest");
    s.screen = s.scene.world.Instantiate(*source, &s.scene.root().transform(), false);
    ScrollSnapToGrid& snap = s.Get<ScrollSnapToGrid>("Scroll");
    snap.ForceSnap(3);
    EXPECT_FLOAT_EQ(snap.snapEndPosition(), kCell * 3.0f / kContentWidth);
}

TEST_F(ScrollSnapToGridScreen, ASlowReleaseSnapsToTheNearestCellRoundingHalvesToEven) {
    struct Case {
        float cells;
        int selected;
    };
    // 2.5 goes down to 2 and 3.5 up to 4, the even neighbours; -1 and 12 lie outside the row and
    // clamp to 0 and 7. Successive cases select different cells, so each adds one entry to raised.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{-1.0f, 0}, Case{12.0f, 7}}) {
        ReleaseAt(c.cells, 200.0f);
        snap->Update();
        EXPECT_EQ(snap->selectedItem(), c.selected) << c.cells << " cells";
        EXPECT_EQ(scroll->velocity().x, 0.0f);
        EXPECT_TRUE(snap->isSnapping());
        EXPECT_FLOAT_EQ(snap->snapEndPosition(), CellPosition(c.selected));
    }
    EXPECT_EQ(raised, (std::vector<int>{2, 4, 2, 0, 7}));
}

TEST_F(ScrollSnapToGridScreen, AFastFlingRunsOnUntouched) {
    // At 600 the release is not caught, while 200 is, so the selection keeps its starting value of
    // -1.
    ReleaseAt(2.5f, 600.0f);
    snap->Update();
    EXPECT_EQ(scroll->velocity().x, 600.0f);
    EXPECT_EQ(snap->selectedItem(), -1);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ScrollSnapToGridScreen, WithTheDefaultStepTheSnapArrivesOnTheFirstStillFrame) {
    ReleaseAt(2.5f, 200.0f);
    s.Frames(1);  // caught: the velocity is zeroed
    ASSERT_TRUE(snap->isSnapping());
    s.Frames(1);
    EXPECT_FALSE(snap->isSnapping());
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), CellPosition(2), 1e-4f);
}

TEST_F(ScrollSnapToGridScreen, ASmallerStepGlidesAndEndsWithinHalfAThousandth) {
    snap->m_timeCenterItem = 0.1f;
    snap->ForceSnap(7);
    const float target = CellPosition(7);
    int frames = 0;
    // Eight steps of 0.1 cover 0.8 and the ninth the last 0.075. The cap of 100 frames stops the
    // loop if the glide does not end.
    while (snap->isSnapping() && frames < 100) {
        const float before = scroll->horizontalNormalizedPosition();
        s.Frames(1);
        ++frames;
        EXPECT_LE(std::abs(scroll->horizontalNormalizedPosition() - before), 0.1f + 1e-4f);
    }
    EXPECT_EQ(frames, 9) << "0.875 in steps of at most 0.1";
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), target, 1e-4f);
}

TEST_F(ScrollSnapToGridScreen, PastEitherEndTheVelocityHalvesEveryFrame) {
    for (const float x : {100.0f, -2000.0f}) {
        content->SetAnchoredPosition({x, 0.0f});
        scroll->SetVelocity({800.0f, 40.0f});
        // Update is called directly, so no world frame can change the velocity as well. Only x is
        // halved, 800 to 400; y stays at 40.
        snap->Update();
        EXPECT_EQ(scroll->velocity(), glm::vec2(400.0f, 40.0f)) << x;
        EXPECT_TRUE(raised.empty()) << "not snapping";
    }
    content->SetAnchoredPosition({-100.0f, 0.0f});
    scroll->SetVelocity({800.0f, 0.0f});
    snap->Update();
    EXPECT_EQ(scroll->velocity().x, 800.0f) << "inside the ends";
}

TEST_F(ScrollSnapToGridScreen, ForceSnapClampsAndRaisesOnlyANewSelectionForceSnapInstantAlwaysRaises) {
    scroll->SetVelocity({300.0f, 0.0f});
    snap->ForceSnap(20);
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    EXPECT_EQ(snap->selectedItem(), 7);
    EXPECT_FLOAT_EQ(snap->snapEndPosition(), CellPosition(7));
    // Cell 20 was clamped to 7, so asking for 7 again is no new selection and the list keeps one
    // entry.
    snap->ForceSnap(7);
    EXPECT_EQ(raised, (std::vector<int>{7}));

    snap->ForceSnapInstant(7);
    snap->ForceSnapInstant(3);
    EXPECT_EQ(raised, (std::vector<int>{7, 7, 3}));
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), CellPosition(3), 1e-4f);
    snap->ForceSnapInstant(9);
    EXPECT_EQ(snap->selectedItem(), 9) << "not clamped";
}

TEST_F(ScrollSnapToGridScreen, ABeginDragStopsSnappingAndTestCallbackLogs) {
    snap->ForceSnap(3);
    engine::ui::PointerEventData data(nullptr);
    snap->OnBeginDrag(data);
    EXPECT_FALSE(snap->isSnapping());
    EXPECT_EQ(snap->GetContent(), &content->transform());
    test::LogCapture log;
    snap->TestCallback(5);
    EXPECT_TRUE(log.Contains("TestCallback 5"));
}

}  // namespace
