#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace DAO {

class Asset;

// Reads the members of one record of a database file into the record's fields. Members left
// out keep the field's value; a member of the wrong type, a number out of range, a resource
// path that leaves the data folder, or a member no field reads is an error.
class RecordReader {
public:
    explicit RecordReader(const engine::Json& object) : m_object(object) {}

    RecordReader& Int(std::string_view key, int& out);
    RecordReader& Text(std::string_view key, std::string& out);
    // A relative resource path, without "." or ".." segments.
    RecordReader& AssetPath(std::string_view key, Asset& out);

    // True when every member was read; otherwise `error` names the first fault.
    bool Finish(std::string& error);

private:
    const engine::Json* Member(std::string_view key);
    void Fail(std::string_view key, std::string_view reason);

    const engine::Json& m_object;
    std::vector<std::string> m_known;
    std::string m_error;
};

}  // namespace DAO
