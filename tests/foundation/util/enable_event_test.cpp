/*
 * Loads a panel from a JSON template and counts how often its EnableEvent calls back when the
 * object or the component is switched. The template names the counter's type and methods as text,
 * so the counter has to be registered before a panel is spawned.
 */
#include "foundation/util/enable_event.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "util_world.h"

namespace {

class Counter : public engine::Component {
    ENGINE_COMPONENT_NAMED(Counter, "EnableEventCounter")
public:
    int enables = 0;
    int disables = 0;
    static void Describe(engine::TypeBuilder<Counter>& type) {
        // These names are what the template's "method" entries refer to; renaming one here means
        // changing the JSON in SpawnPanel too.
        type.Method("OnShown", &Counter::OnShown).Method("OnHidden", &Counter::OnHidden);
    }
    void OnShown() { ++enables; }
    void OnHidden() { ++disables; }
};

class EnableEvents : public util_test::UtilWorld {
protected:
    EnableEvents() { engine::RegisterComponent<Counter>(); }

    // A panel whose EnableEvent calls its own counter, live from the template.
    engine::GameObject* SpawnPanel(bool ignoreFirstEnable) {
        data.Write("Prefabs/Panel.json", std::string(R"({"name": "Panel", "components": [
            {"type": "EnableEventCounter"},
            {"type": "EnableEvent", "fields": {
                "m_IgnoreFirstEnable": )") + (ignoreFirstEnable ? "true" : "false") + R"(,
                "m_EnableCallback": {"calls": [{"target": {"ref": ""}, "component": "EnableEventCounter", "method": "OnShown"}]},
                "m_DisableCallback": {"calls": [{"target": {"ref": ""}, "component": "EnableEventCounter", "method": "OnHidden"}]}}}]})");
        return world.Instantiate(*world.resources().LoadTemplate("Prefabs/Panel"));
    }

    test::DataFolder data;
};

TEST_F(EnableEvents, TheFirstEnableIsIgnoredAndEveryLaterOneRaised) {
    engine::GameObject* panel = SpawnPanel(true);
    const Counter& counter = *panel->GetComponent<Counter>();
    // Instantiate has already enabled the component once, and that is the call being ignored.
    EXPECT_EQ(counter.enables, 0);
    panel->SetActive(false);
    EXPECT_EQ(counter.disables, 1);
    panel->SetActive(true);
    EXPECT_EQ(counter.enables, 1);
    // Switching only the component, with the object still active, raises both events as well, so
    // each counter goes from 1 to 2.
    panel->GetComponent<EnableEvent>()->SetEnabled(false);
    panel->GetComponent<EnableEvent>()->SetEnabled(true);
    EXPECT_EQ(counter.disables, 2);
    EXPECT_EQ(counter.enables, 2);
}

TEST_F(EnableEvents, WithoutIgnoringTheFirstEnableIsRaisedToo) {
    const engine::GameObject* panel = SpawnPanel(false);
    // The single call comes from the instantiation itself, as nothing is switched afterwards.
    EXPECT_EQ(panel->GetComponent<Counter>()->enables, 1);
}

}  // namespace
