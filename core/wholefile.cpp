#include "core/wholefile.h"

#include "core/budget.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one read asks for; a Stop is looked for between pieces.
constexpr size_t kReadPiece = size_t(1) << 20;

constexpr const char* kNotRegular = "Not a regular file";

std::string SystemError(int error) {
    return std::strerror(error);
}

class FdCloser {
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser() { ::close(m_fd); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int m_fd;
};

template <typename Bytes>
SX_FileResult ReadInto(const std::string& path, uint64_t maxBytes, Bytes& bytes, const SX_ReadGoOn& goOn) {
    bytes.clear();
    std::string error;
    const int fd = OpenRegularFile(path, O_RDONLY, &error);
    if (fd < 0) return {false, error};
    FdCloser closer(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {false, SystemError(errno)};
    const uint64_t size = uint64_t(std::max<off_t>(info.st_size, 0));
    auto tooLarge = [&bytes] {
        bytes = Bytes();
        return SX_FileResult{false, SystemError(EFBIG), true};
    };
    if (size > maxBytes) return tooLarge();
    // One byte over what is there, or over the limit, finds the end (or a file grown past the
    // limit) without moving the bytes.
    const uint64_t bound = std::min<uint64_t>(maxBytes, std::numeric_limits<size_t>::max() - 1) + 1;
    auto failed = [&bytes](int code) {
        bytes = Bytes();
        return SX_FileResult{false, SystemError(code)};
    };
    if (!ReserveBytes(bytes, size_t(std::min(size + 1, bound)))) return failed(ENOMEM);
    for (;;) {
        if (goOn && !goOn()) return failed(EINTR);
        const size_t have = bytes.size();
        if (have == bytes.capacity() &&
            !ReserveBytes(bytes,
                          size_t(std::min<uint64_t>(uint64_t(have) + std::max(have, kReadPiece), bound))))
            return failed(ENOMEM);
        const size_t piece = std::min(kReadPiece, bytes.capacity() - have);
        bytes.resize(have + piece);
        const ssize_t n = ::read(fd, bytes.data() + have, piece);
        if (n < 0) {
            bytes.resize(have);
            if (errno == EINTR) continue;
            return failed(errno);
        }
        bytes.resize(have + size_t(n));
        if (n == 0) return {};
        if (bytes.size() > maxBytes) return tooLarge();
    }
}

// The folder that this thread's files are confined to, or -1.
constinit thread_local int t_confinedFolder = -1;

// Opens [path] beneath [folder] with [flags], one component at a time without following any
// link, so that nothing outside the folder is reached whatever the path holds.
int OpenBeneath(int folder, const std::string& path, int flags) {
    if (path.empty() || path.front() == '/') {
        errno = EACCES;
        return -1;
    }
    // ".." is taken lexically; with no link followed on the way that is where it leads.
    std::vector<std::string> parts;
    for (size_t from = 0; from <= path.size();) {
        size_t slash = path.find('/', from);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(from, slash - from);
        from = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part != "..") {
            parts.push_back(std::move(part));
        } else if (parts.empty()) {
            errno = EACCES;
            return -1;
        } else {
            parts.pop_back();
        }
    }
    if (parts.empty()) {
        errno = EISDIR;
        return -1;
    }
    int dir = folder;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const int next = ::openat(dir, parts[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int saved = errno;
        if (dir != folder) ::close(dir);
        if (next < 0) {
            errno = saved == ENOTDIR ? EACCES : saved;
            return -1;
        }
        dir = next;
    }
    const int fd = ::openat(dir, parts.back().c_str(), flags | O_NOFOLLOW, 0666);
    const int saved = errno;
    if (dir != folder) ::close(dir);
    errno = fd < 0 && saved == ELOOP ? EACCES : saved;
    return fd;
}

} // namespace

void ConfineFilesTo(int folder) {
    t_confinedFolder = folder;
}

int OpenRegularFile(const std::string& path, int flags, std::string* error) {
    // Truncating waits until the file is known to be regular: O_TRUNC on a device is undefined.
    const bool truncate = (flags & O_TRUNC) != 0;
    const int openFlags = (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = t_confinedFolder >= 0 ? OpenBeneath(t_confinedFolder, path, openFlags)
                                         : ::open(path.c_str(), openFlags, 0666);
    if (fd < 0) {
        if (error) *error = SystemError(errno);
        return -1;
    }
    struct stat info {};
    int fault = 0;
    if (::fstat(fd, &info) != 0)
        fault = errno;
    else if (S_ISDIR(info.st_mode))
        fault = EISDIR;
    else if (!S_ISREG(info.st_mode))
        fault = -1;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
             (truncate && ::ftruncate(fd, 0) != 0))
        fault = errno;
    if (fault == 0) return fd;
    ::close(fd);
    if (error) *error = fault < 0 ? kNotRegular : SystemError(fault);
    return -1;
}

SX_FileResult ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string& bytes,
                              const SX_ReadGoOn& goOn) {
    return ReadInto(path, maxBytes, bytes, goOn);
}

SX_FileResult ReadRegularFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                              const SX_ReadGoOn& goOn) {
    return ReadInto(path, maxBytes, bytes, goOn);
}
