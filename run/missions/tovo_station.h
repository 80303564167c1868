#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/missions/set_part_prize.h"
#include "run/missions/tovo_prize.h"
#include "run/missions/tovo_station_data.h"
#include "track/chance/random_game_object_getter.h"

// A station of the missions map, the component of a template found under "TovoStations/" by
// the station's id. It holds a weighted list of prize display objects, one of which is drawn
// once per player and remembered, an optional outfit-part prize, and its saved state.
class TovoStation : public engine::Component {
    ENGINE_COMPONENT(TovoStation)
public:
    static void Describe(engine::TypeBuilder<TovoStation>& type);

    // A live copy of the station template with that id, its saved state read again; null when
    // there is no such station or the id would leave the data folder.
    static TovoStation* Insantiate(std::string_view tovoStationId);
    // The same on the template itself, without a copy.
    static TovoStation* Load(std::string_view tovoStationId);

    int tovoStationNumber() const { return m_tovoStationNumber; }
    void SetTovoStationNumber(int number) { m_tovoStationNumber = number; }
    const std::string& tovoStationName() const { return m_tovoStationName; }
    void SetTovoStationName(std::string name) { m_tovoStationName = std::move(name); }
    const std::string& tovoStationId() const { return m_tovoStationId; }
    Chance::RandomGameObjectGetter& prizes() { return m_prizes; }

    // The saved state, made (and read) on first use.
    TovoStationData& tovoStationData();
    void ReloadData() { tovoStationData().LoadTovoStationData(); }
    // Writes the changed entries and flushes the store when one wrote.
    void SaveData() { tovoStationData().SaveTovoStationData(); }

    bool unlocked() { return tovoStationData().unlocked(); }
    bool activated() { return tovoStationData().activated(); }
    // Reads the saved claim again first, so a claim made through another instance shows.
    bool claimed();
    void Unlock();
    void Activate();
    int prizeIndex() { return tovoStationData().prizeIndex(); }
    void SetPrizeIndex(int index) { tovoStationData().SetPrizeIndex(index); }

    // The prize this instance shows: drawn once per player, replaced in list order by the next
    // one that can still be given; null when the list holds no prize.
    TovoPrize* prize();
    // A product below its maximum stock, or a currency.
    static bool CheckPrize(std::string_view id);
    // Gives the prize into the inventory and marks the station claimed; false (nothing changed)
    // when there is no prize or its id names neither a product nor a currency.
    bool Claim();

    // The outfit-part prize when it names a set, else null.
    SetPartPrize* setPartPrize();
    bool ConstainSetPartPrize() const { return m_setPartPrize.ContainSetPartPrize(); }

    // Binds the part prize to this station; an unlocked station becomes active (and saves).
    void Awake() override;
    // Saves the changed entries.
    void OnDestroy() override;

private:
    // The template of that station; null (logged when refused) otherwise.
    static engine::GameObject* LoadTemplate(std::string_view tovoStationId);
    // The prize of the list element at index; null when it carries none.
    TovoPrize* PrizeAt(int index) const;
    void MarkClaimed();

    int m_tovoStationNumber = 0;
    std::string m_tovoStationName;
    std::string m_tovoStationId;
    Chance::RandomGameObjectGetter m_prizes;
    SetPartPrize m_setPartPrize;
    engine::Ref<TovoPrize> m_prize;
    std::unique_ptr<TovoStationData> m_tovoStationData;
};
