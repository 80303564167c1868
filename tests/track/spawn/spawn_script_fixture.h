#pragma once

#include <string>
#include <vector>

#include "track/registry_fixture.h"
#include "track/spawn/spawn_script.h"
#include "track/spawn/spawn_script_element.h"

namespace test {

// Scripts instantiated from templates made in the test, over a registry of city and beach
// streets: city streets allow only city streets after them, beach streets either.
class SpawnScriptTest : public RegistryTest {
protected:
    SpawnScriptTest() { cityOrBeach.Add(beach); }

    static SpawnScriptElement Element(const EnviromentType& mask, int min, int max) {
        SpawnScriptElement element;
        element.enviromentMask = mask;
        element.min = min;
        element.max = max;
        return element;
    }

    StreetController* City(const std::string& name, JetpackInteraction jetpack = JetpackInteraction::Normal) {
        return StreetTemplate(name, city, city, jetpack);
    }
    StreetController* Beach(const std::string& name, JetpackInteraction jetpack = JetpackInteraction::Normal) {
        return StreetTemplate(name, beach, cityOrBeach, jetpack);
    }

    // The template the next script is made from; conditions go on it before Script().
    engine::GameObject& ScriptSource() {
        if (!m_source) m_source = world.CreateTemplateObject("Script");
        return *m_source;
    }
    SpawnScript* Script(std::vector<SpawnScriptElement> elements) {
        engine::GameObject& source = ScriptSource();
        auto* authored = source.GetComponent<SpawnScript>();
        if (!authored) authored = source.AddComponent<SpawnScript>();
        SetField(*authored, "m_elements", std::move(elements));
        return world.Instantiate(source)->GetComponent<SpawnScript>();
    }

    // One answer of GetNextStreet and the element the script stood on after it.
    struct Placed {
        StreetController* street;
        int element;
    };
    static std::vector<Placed> Next(SpawnScript& script, int calls) {
        std::vector<Placed> placed;
        for (int i = 0; i < calls; ++i) {
            StreetController* street = script.GetNextStreet();
            placed.push_back({street, script.currentElement()});
        }
        return placed;
    }

    const EnviromentType city = Generic(EnviromentStyleGeneric::City);
    const EnviromentType beach = Generic(EnviromentStyleGeneric::Beach);
    EnviromentType cityOrBeach = Generic(EnviromentStyleGeneric::City);

private:
    engine::GameObject* m_source = nullptr;
};

}  // namespace test
