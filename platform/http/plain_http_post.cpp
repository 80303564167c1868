/*
 * Sends one HTTP POST over a non-blocking socket and parses the answer once the peer has closed
 * the connection. PlainHttpPost checks the request and builds its text, then runs Connect, SendAll
 * and ReceiveAll against one shared deadline. The "Connection: close" header is what lets
 * ReceiveAll take the end of the stream as the end of the answer. ParsePlainHttpReply works on
 * text alone and needs no socket. A failure at any stage becomes a reply with status -1 and
 * `error` set, even if the peer had sent a status.
 */
#include "platform/http/plain_http_post.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

PlainHttpReply Failure(std::string error) { return PlainHttpReply{.error = std::move(error)}; }

bool HasLineBreak(const std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool EqualsIgnoringCase(const std::string_view a, const std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the program's locale cannot change how header names
        // compare.
        const auto lower = [](const char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

template <typename Number>
std::optional<Number> ParseNumber(const std::string_view text, const int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12"
    // gives 12, while "12a", an empty text and an overflowing number give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The chunked body's data, or nothing when the chunks are cut short or malformed.
std::optional<std::string> Unchunked(std::string_view chunks) {
    std::string body;
    for (;;) {
        const std::size_t lineEnd = chunks.find("\r\n");
        if (lineEnd == std::string_view::npos) return std::nullopt;
        // A chunk size may carry extensions after ';'.
        const std::string_view sizeText = Trimmed(chunks.substr(0, std::min(lineEnd, chunks.find(';'))));
        // Chunk sizes are hexadecimal: the line "1A;x=y" leaves "1A", which is 26 bytes.
        const std::optional<std::size_t> size = ParseNumber<std::size_t>(sizeText, 16);
        if (!size) return std::nullopt;
        chunks.remove_prefix(lineEnd + 2);
        // A chunk of size 0 ends the body; whatever follows it, such as trailer lines, is ignored.
        if (*size == 0) return body;
        // The data must be followed by its own line break. For "4\r\nWiki\r\n0\r\n\r\n", 4 + 2 = 6
        // bytes are needed after the first size line; "Wiki" is appended, 6 bytes are removed and
        // the next line reads 0.
        if (chunks.size() < *size + 2 || chunks.substr(*size, 2) != "\r\n") return std::nullopt;
        body.append(chunks.substr(0, *size));
        chunks.remove_prefix(*size + 2);
    }
}

// Milliseconds left before the deadline, at least 0.
int MillisecondsLeft(const Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // poll takes a negative time-out as "wait forever", so a passed deadline has to become 0,
    // which makes it return at once.
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until the socket is ready for the events or the deadline passes.
bool WaitFor(const int socket, const short events, const Clock::time_point deadline) {
    for (;;) {
        // The time left is worked out anew on each turn, so a wait interrupted by a signal does
        // not start over in full.
        pollfd entry{socket, events, 0};
        const int ready = ::poll(&entry, 1, MillisecondsLeft(deadline));
        // Errors and hang-ups also count as ready; the caller's next socket call reports them.
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// A socket descriptor closed with its owner.
class Socket {
public:
    Socket() = default;
    explicit Socket(const int descriptor) : m_descriptor(descriptor) {}
    // Leaves -1 behind so that only the new owner closes the descriptor.
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        // The old descriptor passes to `other`, whose destructor closes it.
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Socket() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }
    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    // Zero is a valid descriptor, so -1 stands for none.
    int m_descriptor = -1;
};

// A connected non-blocking socket to the first address that answers in time.
Socket Connect(const std::string& host, const int port, const Clock::time_point deadline, std::string& error) {
    addrinfo hints{};
    // Accepts both IPv4 and IPv6 addresses.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int code = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); code != 0) {
        error = std::string("Cannot resolve ") + host + ": " + ::gai_strerror(code);
        return {};
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    // Set in advance for the case where every address fails. It stays set on success too, so
    // callers must test the socket and not this text.
    error = "Could not establish connection";
    for (const addrinfo* address = found; address; address = address->ai_next) {
        Socket socket(
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol));
        if (!socket) continue;
        if (::connect(socket.get(), address->ai_addr, address->ai_addrlen) != 0) {
            // A non-blocking connect normally reports EINPROGRESS. The deadline is shared by all
            // addresses, so a slow one leaves less time for those after it.
            if (errno != EINPROGRESS || !WaitFor(socket.get(), POLLOUT, deadline)) continue;
            int failure = 0;
            socklen_t length = sizeof(failure);
            // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded.
            if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &failure, &length) != 0 || failure != 0) continue;
        }
        return socket;
    }
    return {};
}

bool SendAll(const int socket, std::string_view data, const Clock::time_point deadline) {
    while (!data.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; a SIGPIPE would
        // by default end the process.
        const ssize_t sent = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // send may take only part of the data, so the loop goes on with the remainder.
            data.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else if (!WaitFor(socket, POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

// Reads until the peer closes (the request asked it to), the cap or the deadline.
std::optional<std::string> ReceiveAll(const int socket, const std::size_t maxBytes, const Clock::time_point deadline,
                                      std::string& error) {
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t received = ::recv(socket, buffer, sizeof(buffer), 0);
        if (received == 0) return answer;
        if (received > 0) {
            answer.append(buffer, static_cast<std::size_t>(received));
            // The cap counts the whole answer, including the status line, headers and chunk sizes,
            // not just the body.
            if (answer.size() > maxBytes) {
                error = "The answer is longer than " + std::to_string(maxBytes) + " bytes";
                return std::nullopt;
            }
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN || !WaitFor(socket, POLLIN, deadline)) {
            error = errno == EAGAIN ? "Read timed out" : std::string("Read failed: ") + std::strerror(errno);
            return std::nullopt;
        }
    }
}

}  // namespace

PlainHttpReply ParsePlainHttpReply(const std::string_view answer) {
    const std::size_t headEnd = answer.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return Failure("The answer has no complete header");
    std::string_view head = answer.substr(0, headEnd);
    const std::string_view rest = answer.substr(headEnd + 4);
    const std::size_t statusEnd = head.find("\r\n");
    const std::string_view statusLine = head.substr(0, statusEnd);
    // What remains is the header lines. The last one has no line break, because the cut at headEnd
    // removed it, hence the npos cases here and in the loop.
    head.remove_prefix(statusEnd == std::string_view::npos ? head.size() : statusEnd + 2);
    // "HTTP/1.1 200 OK"
    if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ') {
        return Failure("The answer's status line is malformed");
    }
    // In "HTTP/1.1 200 OK" the space is at index 8 and the code fills 9 to 11, which is why at
    // least 12 characters are required.
    const std::optional<int> status = ParseNumber<int>(statusLine.substr(9, 3));
    if (!status) return Failure("The answer's status line is malformed");

    std::optional<std::size_t> contentLength;
    bool chunked = false;
    while (!head.empty()) {
        const std::size_t lineEnd = head.find("\r\n");
        const std::string_view line = head.substr(0, lineEnd);
        head.remove_prefix(lineEnd == std::string_view::npos ? head.size() : lineEnd + 2);
        const std::size_t colon = line.find(':');
        // A line without a colon is skipped and does not fail the answer.
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trimmed(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Content-Length")) {
            // If the header is repeated, the last value counts.
            contentLength = ParseNumber<std::size_t>(value);
            if (!contentLength) return Failure("The answer's Content-Length is malformed");
        } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
            chunked = EqualsIgnoringCase(value, "chunked");
        }
    }
    PlainHttpReply reply{.status = *status};
    // Chunked coding takes precedence over Content-Length, as HTTP/1.1 requires.
    if (chunked) {
        std::optional<std::string> body = Unchunked(rest);
        if (!body) return Failure("The answer's chunked body is cut short or malformed");
        reply.body = std::move(*body);
    } else if (contentLength) {
        // With a Content-Length of 5, 3 bytes received are a failure, and of 7 received only the
        // first 5 are kept.
        if (rest.size() < *contentLength) return Failure("The answer is shorter than its Content-Length");
        reply.body = std::string(rest.substr(0, *contentLength));
    } else {
        // With neither header, the body is everything up to the peer's close.
        reply.body = std::string(rest);
    }
    return reply;
}

PlainHttpReply PlainHttpPost(const PlainHttpPostRequest& request) {
    // These values go into the request text as they are, so a line break in one would start a new
    // header line.
    if (HasLineBreak(request.host) || HasLineBreak(request.path) || HasLineBreak(request.contentType) ||
        !request.path.starts_with('/')) {
        return Failure("The request's host, path or content type is malformed");
    }
    std::string text = "POST " + request.path + " HTTP/1.1\r\nHost: " + request.host + ":" +
                       std::to_string(request.port) + "\r\nConnection: close\r\nContent-Type: " + request.contentType +
                       "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n";
    for (const auto& [name, value] : request.headers) {
        // A colon inside a name would move the point where the receiver splits name from value. An
        // empty value is allowed.
        if (name.empty() || HasLineBreak(name) || name.find(':') != std::string::npos || HasLineBreak(value)) {
            return Failure("The header \"" + name + "\" is malformed");
        }
        text += name + ": " + value + "\r\n";
    }
    text += "\r\n";
    text += request.body;

    // The steady clock is not affected by changes to the system time during the request.
    const Clock::time_point deadline = Clock::now() + request.timeout;
    std::string error;
    const Socket socket = Connect(request.host, request.port, deadline, error);
    if (!socket) return Failure(error);
    if (!SendAll(socket.get(), text, deadline)) return Failure("Write failed or timed out");
    const std::optional<std::string> answer = ReceiveAll(socket.get(), request.maxReplyBytes, deadline, error);
    if (!answer) return Failure(error);
    return ParsePlainHttpReply(*answer);
}

}  // namespace platform
