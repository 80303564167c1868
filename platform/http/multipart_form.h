#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A "multipart/form-data" request body made of file fields. The boundary is random and never
// occurs in a field's contents.
class MultipartForm {
public:
    struct BinaryField {
        std::string name;
        std::string fileName;
        std::string mimeType;
        std::vector<std::uint8_t> contents;
    };

    MultipartForm();

    // Adds a file field; quotes and line breaks in the name and file name are percent-escaped
    // in the body, so they cannot end the part's header.
    void AddBinaryData(std::string name, std::vector<std::uint8_t> contents, std::string fileName, std::string mimeType);

    const std::vector<BinaryField>& fields() const { return m_fields; }
    const std::string& boundary() const { return m_boundary; }
    // "multipart/form-data; boundary=<boundary>", the request's content type.
    std::string contentType() const;
    // The encoded body: one part per field in the order added, then the closing boundary.
    std::vector<std::uint8_t> data() const;

private:
    bool BoundaryInContents() const;

    std::vector<BinaryField> m_fields;
    std::string m_boundary;
};

}  // namespace platform
