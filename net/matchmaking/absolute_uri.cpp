#include "net/matchmaking/absolute_uri.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>

namespace KxGamelift {

namespace {

bool IsAsciiAlpha(const unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(const unsigned char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(const unsigned char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The unreserved and reserved characters of a URI.
bool MayStandInUri(const unsigned char c) {
    // "%" is not among the marks: AppendEscaped decides about it by what follows, and a host that
    // holds one is refused.
    constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=";
    return IsAsciiAlpha(c) || IsAsciiDigit(c) || kMarks.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsSchemeChar(const unsigned char c) { return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.'; }

char ToLower(const char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

void AppendEscaped(std::string& out, const std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A "%" with two hex digits after it is kept, or "%20" would turn into "%2520". The length
        // test comes before the digits are read, so a "%" at the end is a plain character: "5%"
        // becomes "5%25".
        const bool isEscape = c == '%' && i + 2 < text.size() && IsHexDigit(static_cast<unsigned char>(text[i + 1])) &&
                              IsHexDigit(static_cast<unsigned char>(text[i + 2]));
        if (isEscape || (c != '%' && MayStandInUri(c))) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High half first: a space, 0x20, gives the indices 2 and 0.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
}

}  // namespace

std::optional<std::string> CanonicalAbsoluteUri(const std::string_view text) {
    const std::size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view scheme = text.substr(0, colon);
    if (!IsAsciiAlpha(static_cast<unsigned char>(scheme.front())) ||
        !std::all_of(scheme.begin(), scheme.end(), [](const char c) { return IsSchemeChar(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(colon + 3);
    // With no path, query or fragment the search gives npos, which min turns into the size,
    // leaving the part after the authority empty.
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    // The user information, when given, stays as it is; the host follows it.
    const std::size_t at = authority.rfind('@');
    // Includes the "@", so the output needs no separator before the host.
    const std::string_view userInfo = at == std::string_view::npos ? std::string_view{} : authority.substr(0, at + 1);
    const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    const std::size_t portColon = hostPort.rfind(':');
    const bool bracketedHost = hostPort.starts_with('[');
    // Colons inside a bracketed IPv6 host do not start a port: in "[::1]:80" the last colon, at 5,
    // follows the "]" at 4, while in "[::1]" it is at 2.
    const bool hasPort = portColon != std::string_view::npos && (!bracketedHost || portColon > hostPort.rfind(']'));
    const std::string_view host = hasPort ? hostPort.substr(0, portColon) : hostPort;
    const std::string_view port = hasPort ? hostPort.substr(portColon + 1) : std::string_view{};
    // An empty port passes, and "host:" keeps its colon.
    if (host.empty() || !std::all_of(port.begin(), port.end(), [](const char c) { return IsAsciiDigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    if (std::any_of(host.begin(), host.end(), [](const char c) { return !MayStandInUri(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }

    std::string out;
    out.reserve(text.size() + 16);
    std::transform(scheme.begin(), scheme.end(), std::back_inserter(out), ToLower);
    out += "://";
    AppendEscaped(out, userInfo);
    std::transform(host.begin(), host.end(), std::back_inserter(out), ToLower);
    if (hasPort) out.append(":").append(port);
    AppendEscaped(out, rest.substr(authorityEnd));
    return out;
}

}  // namespace KxGamelift
