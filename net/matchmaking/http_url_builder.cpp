/*
 * Collects query pairs and joins them to an address, leaving validation and escaping to
 * CanonicalAbsoluteUri.
 */
#include "net/matchmaking/http_url_builder.h"

#include <algorithm>

#include "net/matchmaking/absolute_uri.h"

namespace KxGamelift {

HttpUrlBuilder::HttpUrlBuilder(std::string url, const Parameters& parameters) : m_url(std::move(url)) {
    for (const auto& [key, value] : parameters) Parameter(key, value);
}

HttpUrlBuilder& HttpUrlBuilder::Url(std::string url) {
    m_url = std::move(url);
    return *this;
}

HttpUrlBuilder& HttpUrlBuilder::Parameter(const std::string_view key, const std::string_view value) {
    // An empty value neither adds the key nor clears a value set earlier.
    if (value.empty()) return *this;
    const auto found = std::find_if(m_parameters.begin(), m_parameters.end(),
                                    [key](const auto& pair) { return pair.first == key; });
    if (found != m_parameters.end()) {
        // Setting a=1, b=2, then a=3 gives "a=3&b=2".
        found->second = value;
    } else {
        m_parameters.emplace_back(key, value);
    }
    return *this;
}

std::optional<std::string> HttpUrlBuilder::Build() const {
    std::string text = m_url;
    for (const auto& [key, value] : m_parameters) {
        // The pair is known to be the first by the address of its key, not its text. The address
        // in m_url is expected to have no query yet, since the first pair brings the "?".
        text.push_back(&key == &m_parameters.front().first ? '?' : '&');
        text.append(key).push_back('=');
        text.append(value);
    }
    return CanonicalAbsoluteUri(text);
}

}  // namespace KxGamelift
