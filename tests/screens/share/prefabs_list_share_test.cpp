/*
 * Loads a chooser component from a JSON template and checks which child object it returns for an
 * environment tag. Each entry pairs a style mask for one city with a child, and a tag without a
 * matching entry gives null.
 */
#include "screens/share/prefabs_list_share.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "screens/register_types.h"
#include "support/data_folder.h"

namespace {

// The chooser with the track's own tags, read from a template as the share screen holds it.
TEST(PrefabsListShare, ATemplateChoosesTheBackgroundByTheTracksEnvironmentTag) {
    // The types must be registered before the template is loaded, because the JSON names the
    // component by its registered type.
    RegisterScreensTypes();
    test::DataFolder data;
    data.Write("Prefabs/Share.json", R"({"name": "Share",
        "children": [{"name": "Generic"}, {"name": "Rio"}],
        "components": [{"type": "UI.PrefabsListShare", "fields": {"envsShare": [
            {"m_type": {"m_style": {"m_styleMaskGeneric": 1}}, "m_objEnv": {"ref": "Generic"}},
            {"m_type": {"m_style": {"m_styleMaskRio": 2}}, "m_objEnv": {"ref": "Rio"}}]}}]})");
    engine::World world;
    engine::GameObject* const share = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Share"));
    ASSERT_NE(share, nullptr);
    const auto* const chooser = share->GetComponent<PrefabsListShare>();
    ASSERT_NE(chooser, nullptr);

    EnviromentType rio;
    rio.style()[EnviromentCity::Rio] = static_cast<EnviromentStyle>(2);
    EnviromentType generic;
    generic.style()[EnviromentCity::Generic] = static_cast<EnviromentStyle>(1);
    EnviromentType elsewhere;
    // Same city as the first entry but another style: 4 shares no bit with that entry's mask 1, so
    // nothing matches.
    elsewhere.style()[EnviromentCity::Generic] = static_cast<EnviromentStyle>(4);

    // The result must be the child of this instance, so the template's references have to point
    // into the created copy.
    EXPECT_EQ(chooser->GetUI(rio), &share->transform().Find("Rio")->gameObject());
    EXPECT_EQ(chooser->GetUI(generic), &share->transform().Find("Generic")->gameObject());
    EXPECT_EQ(chooser->GetUI(elsewhere), nullptr);
}

}  // namespace
