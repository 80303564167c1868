#pragma once

#include <string_view>

// The transaction result pages' extras.
namespace TransactionTexts {

inline constexpr std::string_view kCallbackOnClose = "callbackOnClose";
inline constexpr std::string_view kProduct = "product";

}  // namespace TransactionTexts
