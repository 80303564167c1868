#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class GameObject;
}
namespace KxLib::Store {
class Product;
}

// Shows at most one promotional panel of the menu: the first category of the remote priority
// list whose condition holds for the player, chosen again after every purchase.
class PromotionalPanelsLogic : public engine::Component {
    ENGINE_COMPONENT(PromotionalPanelsLogic)
public:
    enum class PanelCategory { SetPelmin = 0, OneTimeOffer = 1, WeekendOffer = 2, StarterPack = 3, Subscription = 4, MostPopularPack = 5 };

    struct PromotionalPanel {
        PanelCategory category = PanelCategory::SetPelmin;
        engine::Ref<engine::GameObject> panel;
        // Hidden while the panel is shown; may be absent.
        engine::Ref<engine::GameObject> button;

        template <class B>
        static void DescribeRecord(B& record) {
            record.Field("category", &PromotionalPanel::category)
                .Field("panel", &PromotionalPanel::panel)
                .Field("button", &PromotionalPanel::button);
        }
    };

    static void Describe(engine::TypeBuilder<PromotionalPanelsLogic>& type);

    // The categories of a priority text in order: pieces split at ";" and trimmed, read as names
    // or as decimal values; values outside the enumeration are passed over and any other piece
    // counts as SetPelmin.
    static std::vector<PanelCategory> ParsePriority(std::string_view priority);
    // The first category of `priority` that qualifies; MostPopularPack when none does.
    static PanelCategory ChooseCategory(std::string_view priority, const std::function<bool(PanelCategory)>& qualifies);
    // Whether the player's state asks for the category's panel now.
    static bool Qualifies(PanelCategory category);

    void Start() override;
    void OnDestroy() override;

    void UpdatePanel(KxLib::Store::Product* product);
    PanelCategory CheckPanelPriority() const;

private:
    void DisableAllPanels() const;

    std::vector<PromotionalPanel> m_promotionalPanels;
    bool m_listens = false;
};
