#pragma once

#include <string_view>

#include "foundation/data/a_data_base.h"
#include "foundation/data/part_custom_data.h"

namespace Tovo::DAO {

// A database of customisation parts of one kind.
template <class C>
class PartCustomDataBase : public ::DAO::ADataBase<C, PartCustomData> {
public:
    // Loads every record's part template, last record first, so no load happens during play.
    void LoadItem() {
        for (auto record = this->m_data.rbegin(); record != this->m_data.rend(); ++record) {
            record->clothCharacterAttachment();
        }
    }
};

// The four part kinds, each its own data file.
class HeadCustomDataBase : public PartCustomDataBase<HeadCustomDataBase> {
public:
    static constexpr std::string_view kClassName = "HeadCustomDataBase";
};
class ChestCustomDataBase : public PartCustomDataBase<ChestCustomDataBase> {
public:
    static constexpr std::string_view kClassName = "ChestCustomDataBase";
};
class LegCustomDataBase : public PartCustomDataBase<LegCustomDataBase> {
public:
    static constexpr std::string_view kClassName = "LegCustomDataBase";
};
class BootsCustomDataBase : public PartCustomDataBase<BootsCustomDataBase> {
public:
    static constexpr std::string_view kClassName = "BootsCustomDataBase";
};

}  // namespace Tovo::DAO
