/*
 * Checks that PushUtils::GetInstante attaches its object to the given transform and brings the
 * expected settings: one offer of 24 hours, an interval of 4 and one entry for page 0.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/push/push_utils.h"
#include "services/register_types.h"

namespace {

TEST(PushUtils, IsMadeFromItsTemplateUnderTheGivenParent) {
    RegisterServicesTypes();
    engine::World world;
    engine::GameObject* const button = world.CreateGameObject("StarterPackButton");
    const PushUtils* const utils = PushUtils::GetInstante(&button->transform());
    ASSERT_NE(utils, nullptr);
    EXPECT_EQ(utils->gameObject().transform().parent(), &button->transform());
    // ASSERT ends the test on a wrong size, so the [0] reads below cannot touch an empty list.
    ASSERT_EQ(utils->offersPush().size(), 1U);
    EXPECT_EQ(utils->offersPush()[0].productId, "starterpack1");
    EXPECT_EQ(utils->offersPush()[0].durationHours, 24);
    EXPECT_EQ(utils->timeInvertalPushIap(), 4);
    ASSERT_EQ(utils->pushIap().size(), 1U);
    EXPECT_EQ(utils->pushIap()[0].guiIndex, 0);
}

}  // namespace
