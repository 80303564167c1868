#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>

namespace test {

// Counts the completed writes of one file in a folder from the folder's inotify events: a file
// closed after writing, or another file renamed over it (an atomic write).
class FileWriteCounter {
public:
    FileWriteCounter(const std::filesystem::path& folder, std::string name)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(std::move(name)) {
        if (m_fd >= 0) ::inotify_add_watch(m_fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FileWriteCounter() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    bool watching() const { return m_fd >= 0; }

    // Writes seen since the counter was made.
    int Count() {
        alignas(inotify_event) std::array<char, 16 * 1024> buffer{};
        ssize_t length = 0;
        while ((length = ::read(m_fd, buffer.data(), buffer.size())) > 0) {
            for (ssize_t offset = 0; offset < length;) {
                inotify_event event;
                std::memcpy(&event, buffer.data() + offset, sizeof event);
                const char* const name = buffer.data() + offset + sizeof(inotify_event);
                if (event.len > 0 && m_name == name) ++m_count;
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            }
        }
        return m_count;
    }

private:
    int m_fd;
    std::string m_name;
    int m_count = 0;
};

}  // namespace test
