/*
 * Gathers file fields and encodes them as one multipart/form-data body. AddBinaryData may replace
 * the boundary, so read contentType(), boundary() and data() after the last field is added, or the
 * header and the body can disagree. data() builds a fresh copy on each call and leaves the form
 * unchanged.
 */
#include "platform/http/multipart_form.h"

#include <algorithm>
#include <random>
#include <utility>

namespace platform {

namespace {

std::string RandomBoundary() {
    static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string boundary = "----FormBoundary";
    // The 16-character prefix and 24 random characters give 40, within the 70 that multipart
    // allows; letters, digits and dashes need no quoting in the header.
    for (int i = 0; i < 24; ++i) boundary += kAlphabet[pick(generator)];
    return boundary;
}

// A header parameter value with the characters that could end it escaped.
std::string Escaped(const std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        if (c == '"') {
            escaped += "%22";
        } else if (c == '\r') {
            escaped += "%0D";
        } else if (c == '\n') {
            escaped += "%0A";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void Append(std::vector<std::uint8_t>& bytes, const std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

}  // namespace

MultipartForm::MultipartForm() : m_boundary(RandomBoundary()) {}

void MultipartForm::AddBinaryData(std::string name, std::vector<std::uint8_t> contents, std::string fileName,
                                  std::string mimeType) {
    // The check that follows covers all fields, not just this one, because a redrawn boundary
    // could occur in an earlier field.
    m_fields.push_back({std::move(name), std::move(fileName), std::move(mimeType), std::move(contents)});
    while (BoundaryInContents()) m_boundary = RandomBoundary();
}

bool MultipartForm::BoundaryInContents() const {
    return std::any_of(m_fields.begin(), m_fields.end(), [this](const BinaryField& field) {
        // An empty field cannot match, since std::search then returns the end.
        return std::search(field.contents.begin(), field.contents.end(), m_boundary.begin(), m_boundary.end()) !=
               field.contents.end();
    });
}

std::string MultipartForm::contentType() const { return "multipart/form-data; boundary=" + m_boundary; }

std::vector<std::uint8_t> MultipartForm::data() const {
    std::vector<std::uint8_t> body;
    for (const BinaryField& field : m_fields) {
        Append(body, "--" + m_boundary + "\r\n");
        Append(body, "Content-Disposition: form-data; name=\"" + Escaped(field.name) + "\"; filename=\"" +
                         Escaped(field.fileName) + "\"\r\n");
        Append(body, "Content-Type: " + Escaped(field.mimeType) + "\r\n\r\n");
        body.insert(body.end(), field.contents.begin(), field.contents.end());
        // This line break belongs to the next delimiter, so the receiver does not count it as file
        // contents.
        Append(body, "\r\n");
    }
    // The trailing dashes mark the end of the body; a form without fields consists of this line
    // alone.
    Append(body, "--" + m_boundary + "--\r\n");
    return body;
}

}  // namespace platform
