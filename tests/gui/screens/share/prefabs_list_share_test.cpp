/*
 * Checks how a list of templates is searched by environment, using a small tag of two bit masks in
 * place of a real environment. Each test fills the share component's lists and asks GetUI for a
 * tag: the first entry whose styles match decides, and a vertical entry may pass the choice on to
 * the second list.
 */
#include "gui/screens/share/prefabs_list_share.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/world.h"

namespace {

// A stand-in environment tag: one style mask and one lane mask, contained as the track's are
// (a mask asked for is 0 or shares a bit).
struct Styles {
    std::uint32_t mask = 0;
};
struct Env {
    Styles styles;
    std::uint32_t lanes = 0;

    const Styles& style() const { return styles; }
    // One shared bit is enough: 0b11 contains 0b10, while 0b01 does not. Asking for 0 asks for
    // nothing and so matches.
    bool Contains(const Styles& other) const { return other.mask == 0 || (styles.mask & other.mask) != 0; }
    bool Contains(const Env& other) const {
        // Styles and lanes must both match.
        return Contains(other.styles) && (other.lanes == 0 || (lanes & other.lanes) != 0);
    }
    static void DescribeRecord(engine::RecordBuilder<Env>& record) { record.Field("lanes", &Env::lanes); }
};

using Share = UI::PrefabsListShareOf<Env>;

class PrefabsListShareTest : public ::testing::Test {
protected:
    PrefabsListShareTest() { share = world.CreateGameObject("Share")->AddComponent<Share>(); }

    engine::GameObject* Template(const char* name) { return world.CreateTemplateObject(name); }
    static Share::GUIEnvsShare Entry(std::uint32_t styles, std::uint32_t lanes, engine::GameObject* object,
                                     bool vertical = false) {
        return {{{styles}, lanes}, object, vertical};
    }

    engine::World world;
    Share* share = nullptr;
};

TEST_F(PrefabsListShareTest, TheFirstEntryContainingTheStylesDecides) {
    engine::GameObject* city = Template("City");
    engine::GameObject* sewer = Template("Sewer");
    share->envsShare = {Entry(0b01, 0, city), Entry(0b11, 0, sewer)};
    // Both entries hold style 0b01, so the order decides. The lanes 0b100 are in neither entry,
    // which shows that only styles count in this list.
    EXPECT_EQ(share->GetUI({{0b01}, 0b100}), city);
    EXPECT_EQ(share->GetUI({{0b10}, 0}), sewer);
    EXPECT_EQ(share->GetUI({{0b100}, 0}), nullptr);
}

TEST_F(PrefabsListShareTest, AVerticalEntryPrefersTheVerticalLanesTemplateWhenThereIsOne) {
    engine::GameObject* own = Template("Own");
    engine::GameObject* wide = Template("Wide");
    share->envsShare = {Entry(0b01, 0, own, true)};
    share->recShare = {Entry(0b01, 0b10, wide)};
    // The entry is vertical, so recShare is searched with the full tag; style 0b01 and lanes 0b10
    // both match and `wide` wins over `own`.
    EXPECT_EQ(share->GetUI({{0b01}, 0b10}), wide);
    // No recShare entry holds these lanes: the entry's own template.
    EXPECT_EQ(share->GetUI({{0b01}, 0b01}), own);
    // The lanes match but the style does not, and the direct lookup has no template to fall back
    // on.
    EXPECT_EQ(share->GetUIVerticalLanes({{0b10}, 0b10}), nullptr);
}

}  // namespace
