/*
 * Checks what a PrefabManager answers once it has been instantiated from a template with filled
 * fields: street groups, lookups by index, id, type and name, random obstacle choice and the order
 * of its lists. Most cases make their content with the helpers of RegistryTest, pass it to
 * MakeRegistry and compare the answers with the template pointers they put in. The power-up case
 * fills a source template by hand, since RegistryContent has no list for power-ups. The database
 * case uses no fixture and loads the registry with its two databases from JSON.
 */
#include <map>

#include "run/pickups/power_up.h"
#include "run/register_types.h"
#include "run/runner/zorvik_character.h"
#include "support/data_folder.h"
#include "track/registry_fixture.h"

namespace {

using test::Generic;

class PrefabManagerTest : public test::RegistryTest {
protected:
    const EnviromentType city = Generic(EnviromentStyleGeneric::City);
    const EnviromentType beach = Generic(EnviromentStyleGeneric::Beach);
};

TEST_F(PrefabManagerTest, GroupsStreetsOfEqualTypesInAuthoredOrderKeyedByTheFirst) {
    StreetController* first = StreetTemplate("first", city, city);
    // Differs from the other two in lane width alone, and is authored between them, so grouping
    // has to look past it to join first and second.
    StreetController* wide = StreetTemplate("wide", Generic(EnviromentStyleGeneric::City, EnviromentLaneWidth::Five), city);
    // Built from a separately made but equal type, so the group key must be compared by value.
    StreetController* second = StreetTemplate("second", Generic(EnviromentStyleGeneric::City), city);
    PrefabManager* registry = MakeRegistry({.streets = {first, wide, second}});

    const auto& groups = registry->streetList().groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].type, first->enviromentType());
    ASSERT_EQ(groups[0].streets.size(), 2u);
    EXPECT_EQ(groups[0].streets[0].Get(), first);
    EXPECT_EQ(groups[0].streets[1].Get(), second);
    ASSERT_EQ(groups[1].streets.size(), 1u);
    EXPECT_EQ(groups[1].streets[0].Get(), wide) << "another lane width is another type";
}

TEST_F(PrefabManagerTest, StreetAtIndexWrapsOverTheAuthoredList) {
    StreetController* streets[] = {StreetTemplate("a", city, city), StreetTemplate("b", beach, beach),
                                    StreetTemplate("c", city, city)};
    PrefabManager* registry = MakeRegistry({.streets = {streets[0], streets[1], streets[2]}});
    // With three streets the index is taken modulo the size: 5 % 3 = 2 gives the third street and
    // 6 % 3 = 0 the first. A negative index is not wrapped but answered with null.
    const struct {
        int index;
        StreetController* expected;
    } cases[] = {{0, streets[0]}, {1, streets[1]}, {2, streets[2]}, {5, streets[2]}, {6, streets[0]}, {-1, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(registry->GetStreetAtIndex(c.index), c.expected) << c.index;

    // An empty list has no size to wrap by, so even index 0 must give null.
    PrefabManager* empty = MakeRegistry({});
    EXPECT_EQ(empty->GetStreetAtIndex(0), nullptr);
}

TEST_F(PrefabManagerTest, StreetByIdIsTheLastMatchInGroupOrder) {
    StreetController* cityX = StreetTemplate("cityX", city, city);
    StreetController* beachX = StreetTemplate("beachX", beach, beach);
    StreetController* cityY = StreetTemplate("cityY", city, city);
    // StreetTemplate has already set each id to the template name; these calls replace it so that
    // two streets share the id x.
    cityX->SetStreetId("x");
    beachX->SetStreetId("x");
    cityY->SetStreetId("y");
    // Groups: city [cityX, cityY], then beach [beachX].
    PrefabManager* registry = MakeRegistry({.streets = {cityX, beachX, cityY}});
    // The search does not stop at its first match: cityX matches in the first group, then beachX
    // in the second group takes its place.
    EXPECT_EQ(registry->GetStreet("x"), beachX);
    EXPECT_EQ(registry->GetStreet("y"), cityY);
    EXPECT_EQ(registry->GetStreet("z"), nullptr);
}

TEST_F(PrefabManagerTest, RandomObstacleIsUniformAmongModulesWhoseTypeContainsTheStreetType) {
    ObstacleModule* cityOnly = ModuleTemplate("cityOnly", city);
    ObstacleModule* beachOnly = ModuleTemplate("beachOnly", beach);
    // A copy of city that is widened, so this module's type contains both the city and the beach
    // type.
    EnviromentType cityAndBeach = city;
    cityAndBeach.Add(beach);
    ObstacleModule* both = ModuleTemplate("both", cityAndBeach);
    PrefabManager* registry = MakeRegistry({.obstacles = {cityOnly, beachOnly, both}});
    world.random().InitState(7);

    std::map<const ObstacleModule*, int> picks;
    // Indexing the map creates an entry for whatever was returned. The checks for unwanted results
    // therefore use count, which adds nothing.
    for (int i = 0; i < 400; ++i) ++picks[registry->GetRandomObstacle(city)];
    EXPECT_EQ(picks.count(beachOnly), 0u);
    EXPECT_EQ(picks.count(nullptr), 0u);
    // Two modules fit a city street, so about 200 of the 400 draws should go to each; the bound of
    // 150 leaves room for chance but not for a strong bias.
    EXPECT_GT(picks[cityOnly], 150);
    EXPECT_GT(picks[both], 150);
    EXPECT_EQ(registry->GetRandomObstacle(Generic(EnviromentStyleGeneric::Forest)), nullptr);
}

TEST_F(PrefabManagerTest, FirstPowerUpOfATypeWinsAndTheAuthoredListIsDropped) {
    const auto powerUp = [this](const char* name, PowerUpType type) {
        auto* template_ = world.CreateTemplateObject(name)->AddComponent<PowerUp>();
        test::SetField(*template_, "m_powerUpType", type);
        return template_;
    };
    // SetField finds m_powerUpType through the component's type info, so PowerUp is registered
    // before the lambda is first called.
    engine::RegisterComponent<PowerUp>();
    PowerUp* firstMagnet = powerUp("magnet1", PowerUpType::Magnet);
    PowerUp* secondMagnet = powerUp("magnet2", PowerUpType::Magnet);
    PowerUp* jetpack = powerUp("jetpack", PowerUpType::Jetpack);

    // The same steps as in MakeRegistry, for a field it does not fill. The instance is not handed
    // to the rules, as the test asks it directly.
    engine::GameObject* source = world.CreateTemplateObject("Registry");
    auto* authored = source->AddComponent<PrefabManager>();
    test::SetField(*authored, "m_selializedPowerUp", std::vector<engine::Ref<PowerUp>>{firstMagnet, secondMagnet, jetpack});
    auto* registry = world.Instantiate(*source)->GetComponent<PrefabManager>();

    EXPECT_EQ(registry->GetPowerUp(PowerUpType::Magnet), firstMagnet);
    EXPECT_EQ(registry->GetPowerUp(PowerUpType::Jetpack), jetpack);
    EXPECT_EQ(registry->GetPowerUp(PowerUpType::Boots), nullptr);
    // On the instance the list is empty after instantiation, so a power-up has to be asked for
    // through GetPowerUp and not read from this field.
    EXPECT_TRUE((test::GetField<std::vector<engine::Ref<PowerUp>>>(*registry, "m_selializedPowerUp").empty()));
}

TEST_F(PrefabManagerTest, PrefabByNameIsNoneUntilSomethingFillsTheNameTable) {
    PrefabManager* registry = MakeRegistry({});
    EXPECT_EQ(registry->GetPrefabByName("Coin"), nullptr);
    EXPECT_TRUE(registry->AllPrefabs().empty());
    engine::GameObject* coin = world.CreateTemplateObject("Coin");
    // AllPrefabs gives access to the table itself and not to a copy, so the entry added here is
    // found by the next lookup.
    registry->AllPrefabs().emplace("Coin", coin);
    EXPECT_EQ(registry->GetPrefabByName("Coin"), coin);
    // Names are matched with their case: coin and Coin are different keys.
    EXPECT_EQ(registry->GetPrefabByName("coin"), nullptr);
}

TEST_F(PrefabManagerTest, TransitionsAndModuleListsKeepTheirAuthoredOrder) {
    StreetController* joint = StreetTemplate("joint", city, beach);
    ObstacleModule* one = ModuleTemplate("one", city);
    ObstacleModule* two = ModuleTemplate("two", city);
    // The obstacles go in as two, one, against both their creation order and their alphabetical
    // order, so any sorting would show. The second transition has no street and must still be kept
    // in the list.
    PrefabManager* registry = MakeRegistry(
        {.transitions = {Transition(city, beach, joint), Transition(beach, city, nullptr)}, .obstacles = {two, one}, .landing = {one}});
    ASSERT_EQ(registry->transitionList().size(), 2u);
    EXPECT_EQ(registry->transitionList()[0].streetController.Get(), joint);
    ASSERT_EQ(registry->obstacleList().size(), 2u);
    EXPECT_EQ(registry->obstacleList()[0].Get(), two);
    ASSERT_EQ(registry->landingObstacleList().size(), 1u);
    EXPECT_EQ(registry->landingObstacleList()[0].Get(), one);
}

TEST(PrefabManagerDatabases, CharactersAndBoardsComeFromTheReferencedDatabases) {
    // The files below name their components by type, so both sets of types are registered before
    // anything is loaded.
    RegisterTrackTypes();
    RegisterRunTypes();
    test::DataFolder data;
    data.Write("Prefabs/Runners/Zorvik.json", R"({"name": "Zorvik", "components": [{"type": "ZorvikCharacter"}]})");
    data.Write("Prefabs/Boards/Hover.json", R"({"name": "Hover"})");
    // The row with id 4 is the one that CharacterType::Verir finds below; the board row with id 4
    // is likewise found by BoardType::Hover.
    data.Write("DAO/CharacterDataBase.json", R"({"m_data": [{"id": 4, "m_character": "Prefabs/Runners/Zorvik"}]})");
    data.Write("DAO/BoardDataBase.json", R"({"m_data": [{"id": 4, "m_board": "Prefabs/Boards/Hover"}]})");
    // Assets are referred to by their path without the .json ending, here as well as in the rows
    // of the databases.
    data.Write("Registry.json", R"({"name": "Registry", "components": [{"type": "PrefabManager", "fields": {
        "m_characterDataBase": {"asset": "DAO/CharacterDataBase"}, "m_boardDataBase": {"asset": "DAO/BoardDataBase"}}}]})");
    engine::World world;
    engine::GameObject* source = world.resources().LoadTemplate("Registry");
    // The template is dereferenced on the next line, so a failed load has to end the test here.
    ASSERT_NE(source, nullptr);
    auto* registry = world.Instantiate(*source)->GetComponent<PrefabManager>();

    const ZorvikCharacter* runner = registry->GetCharacter(CharacterType::Verir);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject().name(), "Zorvik");
    // Ruv has no row in the database, and the answer is null instead of some default runner.
    EXPECT_EQ(registry->GetCharacter(CharacterType::Ruv), nullptr);
    ASSERT_NE(registry->GetBoard(BoardType::Hover), nullptr);
    EXPECT_EQ(registry->GetBoard(BoardType::Hover)->name(), "Hover");
    EXPECT_EQ(registry->GetBoard(BoardType::Tron), nullptr);

    // Added directly to an object, with no fields filled in, so neither database is referenced.
    auto* bare = world.CreateGameObject("bare")->AddComponent<PrefabManager>();
    EXPECT_EQ(bare->GetCharacter(CharacterType::Verir), nullptr) << "no database, no runner";
    EXPECT_EQ(bare->GetBoard(BoardType::Hover), nullptr);
}

}  // namespace
