#pragma once

#include <array>
#include <string>

namespace KxLib::IAP {

// A real-money product's identifier in each app store; empty where it is not sold.
struct IAPIdProvider {
    std::string googlePlay{};
    std::string itunes{};
    std::string amazon{};
    std::string samsung{};
    std::string windowsStore{};

    // The five identifiers in the order above, taken when asked for.
    std::array<std::string, 5> all() const;
    // At least one identifier is non-empty.
    bool AnyValidId() const;
};

}  // namespace KxLib::IAP
