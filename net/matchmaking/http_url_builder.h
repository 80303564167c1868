#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KxGamelift {

// A service address and its query: the keys keep the order in which each was first set, and
// setting a key again replaces its value in place.
class HttpUrlBuilder {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    HttpUrlBuilder() = default;
    explicit HttpUrlBuilder(std::string url) : m_url(std::move(url)) {}
    // Takes each pair of `parameters` in order as Parameter does.
    HttpUrlBuilder(std::string url, const Parameters& parameters);

    HttpUrlBuilder& Url(std::string url);
    // Sets `key` unless `value` is empty.
    HttpUrlBuilder& Parameter(std::string_view key, std::string_view value);

    // The address, then "?" and the pairs "key=value" joined with "&" when there are any, put in
    // as they are and then made a canonical absolute URI (characters a URI may not hold are
    // percent-encoded; "=" and "&" stay). None when the text is not an absolute URI.
    std::optional<std::string> Build() const;

    const std::string& url() const { return m_url; }
    const Parameters& parameters() const { return m_parameters; }

private:
    std::string m_url;
    Parameters m_parameters;
};

}  // namespace KxGamelift
