#include "docs/fileio.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Attempts at a fresh temporary name before giving up; clashes only come from leftovers.
constexpr int kTempNameAttempts = 100;

std::string SystemError(int error) {
    return std::strerror(error);
}

// Writes to an open descriptor and remembers the first failure.
class FdSink : public SX_ByteSink {
public:
    explicit FdSink(int fd) : m_fd(fd) {}

    bool Write(std::string_view bytes) override {
        while (m_error == 0 && !bytes.empty()) {
            ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno != EINTR) m_error = errno;
                continue;
            }
            bytes.remove_prefix(size_t(n));
        }
        return m_error == 0;
    }

    int error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
};

// Creates an unused temporary file beside [target]; answers its descriptor or -1 with errno set.
int CreateTempBeside(const std::filesystem::path& target, std::string& tempPath) {
    static std::atomic<unsigned> s_counter{0};
    std::filesystem::path dir = target.parent_path();
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(s_counter.fetch_add(1));
        tempPath = (dir / name).string();
        // 0666 so that the user's umask decides, as for any new file.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes the rename itself durable; a failure here cannot be undone and is not reported.
void SyncFolder(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

bool IsReadOnlyFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

SX_FileResult WriteFileSafely(const std::string& path, const std::function<bool(SX_ByteSink&)>& produce) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // Renaming over a link would replace the link; write the file it points to instead.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    struct stat old {};
    bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) return {false, SystemError(S_ISDIR(old.st_mode) ? EISDIR : EINVAL)};

    // 1. A fresh temporary file in the target's folder, so that the rename cannot cross devices.
    std::string tempPath;
    int fd = CreateTempBeside(target, tempPath);
    if (fd < 0) return {false, SystemError(errno)};
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return SX_FileResult{false, error ? SystemError(error) : std::string()};
    };

    // 2. The content.
    FdSink sink(fd);
    bool produced = produce(sink);
    if (sink.error() != 0) return abandon(sink.error());
    if (!produced) return abandon(0);

    // 3. The old file's owner and permissions (best effort for the owner: only root may give
    // a file away), then the bytes on disk before the name moves.
    if (hadOld) {
        // Kept, not ignored with (void): fortified builds warn of that all the same.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0) return abandon(errno);
    }
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(tempPath.c_str());
        return {false, SystemError(error)};
    }

    // 4. The switch: atomic on POSIX file systems.
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(tempPath.c_str());
        return {false, SystemError(error)};
    }
    SyncFolder(target.parent_path());
    return {};
}

SX_FileResult WriteFileBytes(const std::string& path, std::string_view bytes) {
    return WriteFileSafely(path, [bytes](SX_ByteSink& sink) { return sink.Write(bytes); });
}
