/*
 * Reads and replaces whole files through POSIX calls and handles folders and deletion through
 * std::filesystem. The public read and write functions are thin wrappers over ReadAll and
 * WriteAtomic, which hold the descriptor in an owner that closes it on every return path. Errors
 * from the system come back as results, not as exceptions from std::filesystem.
 */
#include "engine/io/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine::FileSystem {

namespace {

// Takes the error code as a value, so the caller picks up errno before the string work here can
// change it.
void LogFailure(std::string_view operation, const std::filesystem::path& path, int error) {
    Log::Error("FileSystem: cannot " + std::string(operation) + " " + path.string() + ": " + std::strerror(error));
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now so the caller sees the error of the close.
    bool Close() {
        // The member is cleared before closing so the destructor does not close the same number
        // again, which might by then belong to another file.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Reads until the system reports the end instead of asking for the size first, so a file that
// grows or reports no size is still read through. Buffer needs only an insert at its end, which
// both strings and byte vectors have.
template <class Buffer>
std::optional<Buffer> ReadAll(const std::filesystem::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        LogFailure("open", path, errno);
        return std::nullopt;
    }
    Buffer content;
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        if (count == 0) return content;
        if (count < 0) {
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            LogFailure("read", path, errno);
            return std::nullopt;
        }
        content.insert(content.end(), chunk, chunk + count);
    }
}

// One write may accept only part of the data, so the loop advances by what was taken until nothing
// is left.
bool WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t count = ::write(fd, data, size);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

bool WriteAtomic(const std::filesystem::path& path, const char* data, std::size_t size) {
    // A bare file name has no parent, and there is then no folder to create.
    if (path.has_parent_path() && !CreateDirectories(path.parent_path())) return false;
    std::filesystem::path temporary = path;
    // Appends to the full name, so "save.json" becomes "save.json.tmp". Staying in the same folder
    // keeps the rename within one file system.
    temporary += ".tmp";
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        LogFailure("create", temporary, errno);
        return false;
    }
    // The order matters: the data must reach the disk before the rename makes it visible under the
    // real name. Evaluation stops at the first failure, so errno belongs to that step.
    if (!WriteFully(file.get(), data, size) || ::fsync(file.get()) != 0 || !file.Close()) {
        // Logged before the unlink, which could overwrite errno.
        LogFailure("write", temporary, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        LogFailure("replace", path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadAllText(const std::filesystem::path& path) { return ReadAll<std::string>(path); }

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteAtomic(path, text.data(), text.size());
}

bool WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool Delete(const std::filesystem::path& path) {
    std::error_code error;
    // The returned bool is ignored because it is also false for a missing file; only the error
    // code tells a real failure.
    std::filesystem::remove(path, error);
    if (error) {
        LogFailure("delete", path, error.value());
        return false;
    }
    return true;
}

bool CreateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        LogFailure("create folder", path, error.value());
        return false;
    }
    return true;
}

}  // namespace engine::FileSystem
