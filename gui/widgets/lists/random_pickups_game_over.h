/*
 * Holds a prize table whose index is the finishing place, so the order of the records matters.
 * With three records, places 0 to 2 have a prize and place 3 gives null.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/record_codec.h"
#include "engine/core/type_registry.h"

// The race prizes by finishing place (0 = first).
class RandomPickupsGameOver : public engine::Component {
    ENGINE_COMPONENT(RandomPickupsGameOver)
public:
    struct Prize {
        float m_coinsQuantity = 0.0f;
        float m_pickupsBoxQuantity = 0.0f;

        float coinsQuantity() const { return m_coinsQuantity; }
        float pickupsBoxQuantity() const { return m_pickupsBoxQuantity; }

        static void DescribeRecord(engine::RecordBuilder<Prize>& record) {
            record.Field("m_coinsQuantity", &Prize::m_coinsQuantity)
                .Field("m_pickupsBoxQuantity", &Prize::m_pickupsBoxQuantity);
        }
    };

    static void Describe(engine::TypeBuilder<RandomPickupsGameOver>& type) {
        type.Field("m_prizes", &RandomPickupsGameOver::m_prizes);
    }

    // The prize of a place; null (and logged) for a place outside the table.
    const Prize* GetPrize(int position) const;

    // Inserting or removing a record here shifts the places after it and can invalidate pointers
    // that GetPrize returned earlier.
    std::vector<Prize>& prizes() { return m_prizes; }
    const std::vector<Prize>& prizes() const { return m_prizes; }

private:
    std::vector<Prize> m_prizes;
};
