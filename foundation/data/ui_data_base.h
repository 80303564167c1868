#pragma once

#include <string_view>

#include "foundation/data/a_data_base.h"
#include "foundation/data/ui_data.h"

namespace Tovo::DAO {

// Screen templates by screen id.
class UIDataBase : public ::DAO::ADataBase<UIDataBase, UIData> {
public:
    static constexpr std::string_view kClassName = "UIDataBase";
};

}  // namespace Tovo::DAO
