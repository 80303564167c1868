#pragma once

#include <string_view>

// The data-asset databases' own texts: the resource folder and log lines.
namespace DataTexts {

// Databases load from "DAO/<class name>".
inline constexpr std::string_view kDatabaseFolder = "DAO/";
// "El <class name> no esta creado en Resources/DAO/".
inline constexpr std::string_view kMissingDatabaseStart = "El ";
inline constexpr std::string_view kMissingDatabaseEnd = " no esta creado en Resources/DAO/";

inline constexpr std::string_view kWrongContentStart = "Asset: the content at \"";
inline constexpr std::string_view kWrongContentMiddle = "\" is not a ";

// Database files: {"m_data": [record, ...]}.
inline constexpr std::string_view kDataMember = "m_data";

}  // namespace DataTexts
