/*
 * Turns a type's mangled name into readable text for logs, falling back to the raw name when
 * demangling fails.
 */
#include "foundation/data/resource_content.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace DAO {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the buffer with malloc, hence std::free as deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(type.name());
}

}  // namespace DAO
