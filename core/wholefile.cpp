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

} // namespace

int OpenRegularFile(const std::string& path, int flags, std::string* error) {
    // Truncating waits until the file is known to be regular: O_TRUNC on a device is undefined.
    const bool truncate = (flags & O_TRUNC) != 0;
    const int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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
