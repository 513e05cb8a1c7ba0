#include "docs/datablock.h"

#include "docs/scan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <numeric>

namespace {

constexpr size_t kGroupsPerLine = 20;
constexpr size_t kGroupChars = 4;
constexpr char kBlockHeaderType = 'b';
constexpr char kDataLineType = '+';
constexpr uint8_t kCodeBase = '0';            // a character is '0' plus a six-bit value
constexpr uint8_t kCodeLast = kCodeBase + 63; // 'o'
constexpr uint8_t kRunBase = 115;             // a run start character is 115 + P
constexpr int kMaxPattern = 4;
// A run must cover more bytes than this; shorter repeats cost less as literal groups.
constexpr int64_t kRunThreshold = 9;
// A count stops growing past this, so that L >> 16 always fits the third group of a run.
constexpr int64_t kMaxCount = 0x7FFF000;
// The header line's prefix (marker and type) and the smallest header line that can hold numbers.
constexpr size_t kLinePrefix = 5;
constexpr size_t kMinHeaderLine = 7;
// The decoder reserves at most this much ahead; larger blocks grow as their bytes arrive.
constexpr size_t kReserveLimit = size_t(1) << 20;

char Code(uint32_t value) {
    return char(kCodeBase + (value & 63));
}

// Collects groups into data lines of kGroupsPerLine groups.
class GroupWriter {
public:
    explicit GroupWriter(std::string& out) : m_out(out) {}

    void Group(char a, char b, char c, char d) {
        if (m_inLine == 0) {
            m_out.append(kRecordMarker);
            m_out.push_back(kDataLineType);
        }
        const char group[kGroupChars] = {a, b, c, d};
        m_out.append(group, kGroupChars);
        if (++m_inLine == kGroupsPerLine) {
            m_out.append("\r\n");
            m_inLine = 0;
        }
    }

    void Value(uint32_t v) { Group(Code(v >> 18), Code(v >> 12), Code(v >> 6), Code(v)); }

    void Finish() {
        if (m_inLine != 0) m_out.append("\r\n");
        m_inLine = 0;
    }

private:
    std::string& m_out;
    size_t m_inLine = 0;
};

// How many bytes from [w] repeat the P bytes at [w]. No byte past [last] is compared, for any P:
// a run never reaches into the last three bytes, so ten equal bytes need three more behind them.
template <int P> int64_t CountRepeats(const uint8_t* d, int64_t w, int64_t last) {
    int64_t count = P;
    for (int64_t j = w + P; j + P - 1 <= last && count <= kMaxCount && std::memcmp(d + j, d + w, P) == 0;
         j += P)
        count += P;
    return count;
}

// Calls [progress] when [done] has passed another kProgressStep bytes since the last call.
class ProgressTicker {
public:
    explicit ProgressTicker(const SX_BlockProgress& progress) : m_progress(progress) {}
    void Update(uint64_t done) {
        if (!m_progress || done / kProgressStep <= m_ticks) return;
        m_ticks = done / kProgressStep;
        m_progress(done);
    }

private:
    const SX_BlockProgress& m_progress;
    uint64_t m_ticks = 0;
};

// The six-bit value of a code character, or -1 for a character outside the code.
int CodeValue(char c) {
    uint8_t u = uint8_t(c);
    return u >= kCodeBase && u <= kCodeLast ? u - kCodeBase : -1;
}

// The 24 bits of a literal group; false when a character is outside the code.
bool GroupValue(const char* g, uint32_t& value) {
    uint32_t v = 0;
    for (size_t i = 0; i < kGroupChars; ++i) {
        int six = CodeValue(g[i]);
        if (six < 0) return false;
        v = (v << 6) | uint32_t(six);
    }
    value = v;
    return true;
}

// Appends up to [want] bytes of the repeated [pattern] of [p] bytes.
void AppendRun(std::vector<uint8_t>& out, size_t want, const uint8_t* pattern, int p) {
    size_t start = out.size();
    out.resize(start + want);
    uint8_t* dst = out.data() + start;
    if (p == 1) {
        std::memset(dst, pattern[0], want);
        return;
    }
    size_t filled = std::min(size_t(p), want);
    std::memcpy(dst, pattern, filled);
    // Doubling copies keep the pattern's phase: filled stays a multiple of p until the tail.
    while (filled < want) {
        size_t chunk = std::min(filled, want - filled);
        std::memcpy(dst + filled, dst, chunk);
        filled += chunk;
    }
}

// A run token whose three groups are being read; the state survives line ends.
struct PendingRun {
    int groupsSeen = 0; // 0: no run pending; 1: start read; 2: b0..b2 read
    int p = 0;
    uint32_t lowLength = 0;
    uint8_t pattern[kMaxPattern] = {};
};

// The checksum after [count] more bytes that repeat the [p] bytes of [pattern]. A step rotates
// the checksum by one bit and XORs in a value, so after a multiple of 32 steps only a constant
// has been XORed in: a run of any length costs at most two periods of steps.
uint32_t RunChecksum(uint32_t c, const uint8_t* pattern, int p, uint64_t count) {
    const uint64_t period = uint64_t(32 * p / std::gcd(32, p)); // whole patterns, whole rotations
    if ((count / period) % 2 == 1) {
        uint32_t once = 0;
        for (uint64_t i = 0; i < period; ++i)
            once = ChecksumStep(once, pattern[i % uint64_t(p)]);
        c ^= once;
    }
    for (uint64_t i = 0; i < count % period; ++i)
        c = ChecksumStep(c, pattern[i % uint64_t(p)]);
    return c;
}

// Where a block's bytes go: every byte into the checksum, and into [out] when there is one.
// When memory runs out, the bytes kept so far are dropped and the rest is only checked.
class BlockBytes {
public:
    BlockBytes(std::vector<uint8_t>* out, size_t length) : m_out(out) {
        Keep([&] { m_out->reserve(std::min(length, kReserveLimit)); });
    }
    void Literal(const uint8_t* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i)
            m_sum = ChecksumStep(m_sum, bytes[i]);
        Keep([&] { m_out->insert(m_out->end(), bytes, bytes + count); });
    }
    void Run(const uint8_t* pattern, int p, size_t count) {
        m_sum = RunChecksum(m_sum, pattern, p, count);
        Keep([&] { AppendRun(*m_out, count, pattern, p); });
    }
    uint32_t checksum() const { return m_sum; }
    bool lost() const { return m_lost; }

private:
    template <class F> void Keep(F append) {
        if (!m_out) return;
        try {
            append();
        } catch (const std::bad_alloc&) {
            std::vector<uint8_t>().swap(*m_out);
            m_out = nullptr;
            m_lost = true;
        }
    }

    std::vector<uint8_t>* m_out;
    uint32_t m_sum = 0;
    bool m_lost = false;
};

bool IsDataLine(std::string_view line) {
    return line.size() > kLinePrefix && line.substr(0, kRecordMarker.size()) == kRecordMarker &&
           line[kRecordMarker.size()] == kDataLineType && (line.size() - kLinePrefix) % kGroupChars == 0;
}

} // namespace

bool SX_LineReader::Next(std::string_view& line) {
    if (m_pos >= m_data.size()) return false;
    m_lineStart = m_pos;
    size_t end = m_data.find('\n', m_pos);
    if (end == std::string_view::npos) {
        line = m_data.substr(m_pos);
        m_pos = m_data.size();
        return true;
    }
    line = m_data.substr(m_pos, end - m_pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    m_pos = end + 1;
    return true;
}

uint32_t BlockChecksum(std::span<const uint8_t> data) {
    uint32_t c = 0;
    for (uint8_t x : data)
        c = ChecksumStep(c, x);
    return c;
}

void EncodeDataBlock(std::span<const uint8_t> data, std::string& out, const SX_BlockProgress& progress) {
    char header[48];
    int len = std::snprintf(header, sizeof header, "%c %lld %08X\r\n", kBlockHeaderType,
                            (long long)data.size(), unsigned(BlockChecksum(data)));
    out.append(kRecordMarker);
    out.append(header, size_t(len));

    const uint8_t* d = data.data();
    const int64_t n = int64_t(data.size());
    // Runs are only counted up to here, so that a run token always has its four pattern bytes.
    const int64_t last = n - 4;
    GroupWriter groups(out);
    ProgressTicker ticker(progress);
    int64_t w = 0;
    while (w < n) {
        const int64_t counts[kMaxPattern] = {CountRepeats<1>(d, w, last), CountRepeats<2>(d, w, last),
                                             CountRepeats<3>(d, w, last), CountRepeats<4>(d, w, last)};
        int64_t length = 0;
        int p = 0;
        // Ties go to the shorter pattern.
        for (int i = 0; i < kMaxPattern; ++i) {
            if (counts[i] > length) {
                length = counts[i];
                p = i + 1;
            }
        }
        if (length > kRunThreshold) {
            uint32_t l = uint32_t(length);
            groups.Group(char(kRunBase + p), Code((l >> 12) & 15), Code(l >> 6), Code(l));
            groups.Value(uint32_t(d[w]) << 16 | uint32_t(d[w + 1]) << 8 | d[w + 2]);
            groups.Value(uint32_t(d[w + 3]) << 16 | (l >> 16));
            w += length;
        } else {
            // Bytes past the end are written as 0 and ignored by the reader.
            uint32_t b0 = d[w];
            uint32_t b1 = w + 1 < n ? d[w + 1] : 0;
            uint32_t b2 = w + 2 < n ? d[w + 2] : 0;
            groups.Value(b0 << 16 | b1 << 8 | b2);
            w += 3;
        }
        ticker.Update(uint64_t(std::min(w, n)));
    }
    groups.Finish();
}

SX_BlockResult SX_BlockReader::ReadHeader() {
    // The header line: marker, "b", then "%ld %08X".
    std::string_view line;
    if (!m_lines.Next(line)) return SX_BlockResult::MissingLine;
    if (line.size() < kMinHeaderLine || line.substr(0, kRecordMarker.size()) != kRecordMarker ||
        line[kRecordMarker.size()] != kBlockHeaderType)
        return SX_BlockResult::BadHeader;
    SX_Scanner scan(line.substr(kLinePrefix));
    int32_t length = 0;
    if (!scan.Long(length) || !scan.Hex(m_checksum, 8) || length < 0) return SX_BlockResult::BadHeader;
    m_length = size_t(length);
    return SX_BlockResult::Ok;
}

SX_BlockResult SX_BlockReader::ReadData(std::vector<uint8_t>& out, const SX_BlockProgress& progress) {
    out.clear();
    return ReadLines(&out, progress);
}

SX_BlockResult SX_BlockReader::SkipData(const SX_BlockProgress& progress) {
    return ReadLines(nullptr, progress);
}

SX_BlockResult SX_BlockReader::ReadLines(std::vector<uint8_t>* out, const SX_BlockProgress& progress) {
    // Bytes arrive in order; whatever a line carries past n is dropped.
    const size_t n = m_length;
    BlockBytes bytes(out, n);
    uint64_t made = 0;
    auto left = [&] { return n - size_t(std::min<uint64_t>(made, n)); };

    // Data lines until n bytes exist; a run may span lines.
    PendingRun run;
    ProgressTicker ticker(progress);
    std::string_view line;
    while (made < n) {
        if (!m_lines.Next(line)) return SX_BlockResult::MissingLine;
        if (!IsDataLine(line)) return SX_BlockResult::BadLine;
        for (size_t g = kLinePrefix; g < line.size(); g += kGroupChars) {
            const char* group = line.data() + g;
            uint8_t first = uint8_t(group[0]);
            if (first >= kRunBase + 1) {
                int p = first - kRunBase;
                if (p > kMaxPattern || run.groupsSeen != 0) return SX_BlockResult::BadRun;
                int hi = CodeValue(group[1]), mid = CodeValue(group[2]), lo = CodeValue(group[3]);
                if (hi < 0 || hi > 15 || mid < 0 || lo < 0) return SX_BlockResult::BadLine;
                run.p = p;
                run.lowLength = uint32_t(hi) << 12 | uint32_t(mid) << 6 | uint32_t(lo);
                run.groupsSeen = 1;
                continue;
            }
            uint32_t v = 0;
            if (!GroupValue(group, v)) return SX_BlockResult::BadLine;
            const uint8_t three[3] = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
            if (run.groupsSeen == 0) {
                bytes.Literal(three, std::min<size_t>(3, left()));
                made += 3;
            } else if (run.groupsSeen == 1) {
                std::memcpy(run.pattern, three, 3);
                run.groupsSeen = 2;
            } else {
                run.pattern[3] = three[0];
                uint64_t l = uint64_t(v & 0xFFFF) << 16 | run.lowLength;
                bytes.Run(run.pattern, run.p, size_t(std::min<uint64_t>(l, left())));
                made += l;
                run = PendingRun{};
            }
        }
        ticker.Update(std::min<uint64_t>(made, n));
    }

    // The checksum over exactly n bytes.
    if (bytes.checksum() != m_checksum) return SX_BlockResult::BadChecksum;
    return bytes.lost() ? SX_BlockResult::NoMemory : SX_BlockResult::Ok;
}

SX_BlockResult DecodeDataBlock(SX_LineReader& lines, std::vector<uint8_t>& out, size_t maxBytes,
                               const SX_BlockProgress& progress) {
    SX_BlockReader reader(lines);
    out.clear();
    if (SX_BlockResult header = reader.ReadHeader(); header != SX_BlockResult::Ok) return header;
    if (reader.length() > maxBytes) return SX_BlockResult::TooLarge;
    return reader.ReadData(out, progress);
}
