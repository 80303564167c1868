#include "engine/core/type_lineage.h"

#include <cxxabi.h>

#include <algorithm>

namespace engine {

TypeLineage::TypeLineage(const std::type_info& type) { Add(type); }

void TypeLineage::Add(const std::type_info& type) {
    if (std::find(m_types.begin(), m_types.end(), &type) != m_types.end()) return;
    m_types.push_back(&type);
    // One public, non-virtual base at offset 0.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        Add(*single->__base_type);
        return;
    }
    // Several bases, or one that is not public or not at offset 0: only the public ones count.
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned int i = 0; i < multiple->__base_count; ++i) {
            const abi::__base_class_type_info& base = multiple->__base_info[i];
            if (base.__is_public_p()) Add(*base.__base_type);
        }
    }
}

}  // namespace engine
