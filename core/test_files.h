#pragma once
// What the tests of every whole-file reader share: a temporary folder, the kinds of file no
// reader may take, and a guard that turns a reader which hangs into a failed test instead of a
// blocked suite.

#include "core/sanitized.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace sxtest {

// The start of a shell command that limits the address space of what it runs to [kilobytes];
// nothing in a sanitizer build, where a time limit alone bounds a reader that goes wrong.
inline std::string AddressSpaceLimit(unsigned long kilobytes) {
    return kSanitizedBuild ? std::string() : "ulimit -v " + std::to_string(kilobytes) + "; ";
}

// A temporary folder that goes with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sxtest-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string File(std::string_view name) const { return m_path + "/" + std::string(name); }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_path))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_path;
};

enum class RefusedKind { DevZero, Fifo, LinkToDevZero, Folder, OverLimit };

inline constexpr RefusedKind kRefusedKinds[] = {RefusedKind::DevZero, RefusedKind::Fifo,
                                                RefusedKind::LinkToDevZero, RefusedKind::Folder,
                                                RefusedKind::OverLimit};

// A name for test rows and messages.
inline const char* RefusedKindName(RefusedKind kind) {
    switch (kind) {
    case RefusedKind::DevZero:
        return "DevZero";
    case RefusedKind::Fifo:
        return "FifoWithoutWriter";
    case RefusedKind::LinkToDevZero:
        return "LinkToDevZero";
    case RefusedKind::Folder:
        return "Folder";
    case RefusedKind::OverLimit:
        return "OverTheLimit";
    }
    return "";
}

// The reason a reader is given for [kind] (core/wholefile.h).
inline const char* RefusedReason(RefusedKind kind) {
    return kind == RefusedKind::Folder      ? "Is a directory"
           : kind == RefusedKind::OverLimit ? "File too large"
                                            : "Not a regular file";
}

inline void PrintTo(RefusedKind kind, std::ostream* os) {
    *os << RefusedKindName(kind);
}

// Makes [kind] at [path] and answers the path to give the reader: /dev/zero itself for DevZero,
// else [path]; an over-limit file is sparse, one byte over [limit]. Empty when it could not be
// made.
inline std::string MakeRefused(RefusedKind kind, const std::string& path, uint64_t limit) {
    std::error_code ec;
    switch (kind) {
    case RefusedKind::DevZero:
        return "/dev/zero";
    case RefusedKind::Fifo:
        return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
    case RefusedKind::LinkToDevZero:
        std::filesystem::create_symlink("/dev/zero", path, ec);
        return ec ? std::string() : path;
    case RefusedKind::Folder:
        std::filesystem::create_directory(path, ec);
        return ec ? std::string() : path;
    case RefusedKind::OverLimit: {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return {};
        const bool made = ::ftruncate(::fileno(file), off_t(limit + 1)) == 0;
        std::fclose(file);
        return made ? path : std::string();
    }
    }
    return {};
}

// Ends the test program with a failure when it still lives after [seconds].
class HangGuard {
public:
    HangGuard(std::string what, int seconds)
        : m_watch([this, what = std::move(what), seconds] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) return;
              std::fprintf(stderr, "%s: still running after %d s\n", what.c_str(), seconds);
              std::_Exit(EXIT_FAILURE);
          }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_watch.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch;
};

} // namespace sxtest
