#include "docs/docfile.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "docs/bitmap.h"
#include "docs/scan.h"
#include "docs/storeops.h"
#include "lang/linking.h"
#include "lang/program.h"

#include <algorithm>
#include <limits>

namespace {

// Record types; part of the file format, never change them.
constexpr char kTypeEditWindow = 'E';
constexpr char kTypeRunWindow = 'R';
constexpr char kTypeMainWindow = 'W';
constexpr char kTypePicture = 'd';
constexpr char kTypeSound = 'S';
constexpr char kTypeStamp = 'z';
constexpr char kTypeAttached = '3';
constexpr size_t kRecordPrefix = 5; // the marker and the type character

// A picture's first block: anchor x and y, bounds left, top, right, bottom, and the length of
// the bitmap block, as 32-bit little-endian integers.
constexpr size_t kFrameHeaderInts = 7;
constexpr size_t kFrameHeaderBytes = 4 * kFrameHeaderInts;

// The text checksum's seed is ours: it only has to agree between our writer and our reader.
// Changing it makes every file saved before look damaged.
constexpr uint32_t kTextChecksumSeed = 0x53584443;

// The version stamp's inner layout is ours too: "SXv<major>.<minor>.<build>" and a zero byte,
// every byte but the zero XORed with a key taken from the text checksum on the z line.
constexpr std::string_view kStampPrefix = "SXv";

// Where the progress bar stands when loading or saving is done.
constexpr int kProgressDone = 999;
constexpr uint64_t kProgressRange = 1000;

#ifdef SX_PRODUCT_VERSION
constexpr std::string_view kProductVersion = SX_PRODUCT_VERSION;
#else
constexpr std::string_view kProductVersion = "";
#endif
constexpr std::string_view kDefaultVersion = "2.0";

// Rounds to the nearest thousandth by adding half of total first: 2 of 3 gives (2000 + 1) / 3 =
// 667. A total of 0 answers 0 instead of dividing by it.
int Permille(uint64_t done, uint64_t total) {
    if (total == 0) return 0;
    return int(std::min<uint64_t>((done * kProgressRange + total / 2) / total, kProgressRange));
}

uint8_t StampKey(uint32_t checksum) {
    return uint8_t((checksum ^ (checksum >> 8)) & 255);
}

std::vector<uint8_t> EncodeStamp(const SX_VersionStamp& v, uint32_t checksum) {
    std::string text = SX_Format("%s%ld.%ld.%ld", {kStampPrefix, v.major, v.minor, v.build});
    std::vector<uint8_t> block;
    for (char c : text)
        block.push_back(uint8_t(c) ^ StampKey(checksum));
    block.push_back(0);
    return block;
}

// One number of a stamp: an optional "-" and digits, within 32 bits.
bool ReadStampNumber(std::string_view text, int32_t& value) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    int64_t v = 0;
    // The limit is one above the largest int32_t so that the digits of -2147483648 get through;
    // the same digits without the minus are turned away below.
    if (!ReadPlainNumber(text, int64_t(std::numeric_limits<int32_t>::max()) + 1, v)) return false;
    v = negative ? -v : v;
    if (v > std::numeric_limits<int32_t>::max()) return false;
    value = int32_t(v);
    return true;
}

std::optional<SX_VersionStamp> DecodeStamp(const std::vector<uint8_t>& block, uint32_t checksum) {
    if (block.empty() || block.back() != 0) return std::nullopt;
    std::string text;
    // The end comes from the block's size, not from the first zero: a character equal to the key
    // is stored as 0, as '1' is with key 0x31.
    for (size_t i = 0; i + 1 < block.size(); ++i)
        text.push_back(char(block[i] ^ StampKey(checksum)));
    std::string_view rest(text);
    // A key other than the one used for writing changes each character of the prefix, so a z line
    // that yields a wrong key fails here.
    if (rest.substr(0, kStampPrefix.size()) != kStampPrefix) return std::nullopt;
    rest.remove_prefix(kStampPrefix.size());
    int32_t parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        size_t dot = i < 2 ? rest.find('.') : rest.size();
        if (dot == std::string_view::npos || !ReadStampNumber(rest.substr(0, dot), parts[i]))
            return std::nullopt;
        rest.remove_prefix(i < 2 ? dot + 1 : dot);
    }
    return SX_VersionStamp{parts[0], parts[1], parts[2]};
}

int32_t ReadInt32(const std::vector<uint8_t>& b, size_t at) {
    // There is no bounds check: the caller must know that four bytes exist from at on. ReadPicture
    // makes sure by testing the header's size first.
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                   uint32_t(b[at + 3]) << 24);
}

void PutInt32(std::vector<uint8_t>& b, int32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        b.push_back(uint8_t(uint32_t(v) >> shift));
}

// A size limit for a message: in megabytes when it is a whole number of them.
std::string SizeText(uint64_t bytes) {
    constexpr uint64_t kMB = uint64_t(1) << 20;
    if (bytes >= kMB && bytes % kMB == 0) return SX_Format("%ld MB", {int64_t(bytes / kMB)});
    return SX_Format("%ld bytes", {int64_t(bytes)});
}

// Only the major and minor numbers decide whether a file is newer; builds never do.
bool IsNewer(const SX_VersionStamp& file, const SX_VersionStamp& running) {
    // 2.5 and 2.10 compare as 2005 and 2010, so the minor number counts as a whole number, not as
    // a decimal fraction. In 64 bits the product cannot overflow for any 32-bit major.
    return int64_t(running.major) * 1000 + running.minor < int64_t(file.major) * 1000 + file.minor;
}

// {============================== loading

class DocLoader {
public:
    DocLoader(std::string_view file, const SX_DocReporter& reporter, const SX_LoadOptions& options,
              SX_LoadResult& result)
        : m_file(file), m_lines(file), m_reporter(reporter), m_options(options), m_result(result) {}

    void Run() {
        std::string_view line;
        while (m_lines.Next(line)) {
            if (line.size() < kRecordPrefix || line.substr(0, kRecordMarker.size()) != kRecordMarker) {
                // The first line that is no record starts the text, kept with its own line end.
                const size_t start = m_lines.lineStart();
                m_result.doc.text.assign(m_file.substr(start));
                // A file with no header at all comes from outside, from editors that write UTF-8.
                if (start == 0) ReadAsOutsideText();
                break;
            }
            if (!ReadRecord(line)) {
                // Everything after a failed record is dropped, text included; a failure at the
                // very end loses nothing more and goes unmentioned.
                m_result.status = SX_LoadStatus::Salvaged;
                if (!m_lines.AtEnd() && !m_warned) Message(WindowsMsg::DamagedFile);
                break;
            }
        }
        NoticeLeftOut();
        if (m_reporter.progress) m_reporter.progress(kProgressDone);
    }

private:
    void ReadAsOutsideText() {
        SX_OutsideText outside = TextFromOutside(m_result.doc.text);
        if (!outside.utf8) return;
        m_result.doc.text = std::move(outside.text);
        m_result.unmapped = std::move(outside.unmapped);
    }

    // Reads the record on this line together with its blocks. The readers below change the
    // document after their last check has passed, so a failed record leaves nothing of itself in
    // it.
    bool ReadRecord(std::string_view line) {
        std::string_view payload = line.substr(kRecordPrefix);
        SX_DocContents& doc = m_result.doc;
        switch (line[kRecordMarker.size()]) {
        case kTypeEditWindow:
            return ReadWindow(payload, doc.editWindow, SX_DocItem::EditWindow);
        case kTypeRunWindow:
            return ReadWindow(payload, doc.runWindow, SX_DocItem::RunWindow);
        case kTypeMainWindow:
            return ReadWindow(payload, doc.mainWindow, SX_DocItem::MainWindow);
        case kTypePicture:
            return ReadPicture(payload);
        case kTypeSound:
            return ReadSound(payload);
        case kTypeStamp:
            return ReadStamp(payload);
        case kTypeAttached:
            return ReadAttached(payload);
        default:
            // Possibly a record of a newer version: say so rather than call the file damaged.
            Message(WindowsMsg::UnknownRecord);
            return false;
        }
    }

    // "%ld %ld %ld %ld": left, right, top, bottom.
    bool ReadWindow(std::string_view payload, std::optional<SX_Rect>& rect, SX_DocItem kind) {
        SX_Scanner scan(payload);
        SX_Rect r;
        if (!scan.Long(r.left) || !scan.Long(r.right) || !scan.Long(r.top) || !scan.Long(r.bottom))
            return false;
        rect = r;
        m_result.records.push_back({kind});
        return true;
    }

    bool ReadPicture(std::string_view name) {
        std::vector<uint8_t> header, image;
        const Block frame = ReadBlock(header, kFrameHeaderBytes);
        if (!frame.ok) return false;
        const Block bitmap = ReadBlock(image, DataRoom());
        if (!bitmap.ok || !frame.kept || header.size() != kFrameHeaderBytes) return false;
        int32_t v[kFrameHeaderInts];
        for (size_t i = 0; i < kFrameHeaderInts; ++i)
            v[i] = ReadInt32(header, 4 * i);
        if (v[6] < 0 || size_t(v[6]) != bitmap.length || !ParsePictureName(name)) return false;
        if (!bitmap.kept) return LeaveOut("picture", name, WhyNotKept(bitmap));
        if (!ReadBitmap(image)) return false;
        SX_PictureRecord picture{std::string(name), v[0], v[1], {v[2], v[3], v[4], v[5]}, std::move(image)};
        if (std::string problem = FrameHeaderProblem(picture); !problem.empty())
            return LeaveOut("picture", name, problem);
        m_result.doc.pictures.push_back(std::move(picture));
        Took(SX_DocItem::Picture, m_result.doc.pictures.size() - 1, bitmap);
        return true;
    }

    bool ReadSound(std::string_view name) {
        std::vector<uint8_t> wave;
        const Block b = ReadBlock(wave, OpaqueRoom());
        if (!b.ok || name.empty()) return false;
        if (!b.kept && m_options.keepOpaqueData) return LeaveOut("sound", name, WhyNotKept(b));
        m_result.doc.sounds.push_back({std::string(name), std::move(wave)});
        Took(SX_DocItem::Sound, m_result.doc.sounds.size() - 1, b);
        return true;
    }

    // " %lX": the text checksum, which is also the key of the stamp in the block.
    bool ReadStamp(std::string_view payload) {
        SX_Scanner scan(payload);
        uint32_t checksum = 0;
        if (!scan.Hex(checksum)) checksum = 0;
        std::vector<uint8_t> block;
        if (!ReadBlock(block, m_options.maxBlockBytes).kept) return false;
        std::optional<SX_VersionStamp> stamp = DecodeStamp(block, checksum);
        if (!stamp) return false;
        m_result.doc.savedChecksum = checksum;
        m_result.doc.version = stamp;
        m_result.records.push_back({SX_DocItem::Version});
        if (IsNewer(*stamp, m_options.running))
            Message(WindowsMsg::NewerVersion, {stamp->major, stamp->minor, stamp->build});
        return true;
    }

    bool ReadAttached(std::string_view payload) {
        std::vector<uint8_t> block;
        const Block b = ReadBlock(block, OpaqueRoom());
        if (!payload.empty() || !b.ok) return false;
        if (!b.kept && m_options.keepOpaqueData) return LeaveOut("attached data", {}, WhyNotKept(b));
        m_result.doc.attached = std::move(block);
        Took(SX_DocItem::Attached, 0, b);
        return true;
    }

    // A block read; its bytes are kept only when it is no longer than the room it was given
    // and memory did not run out.
    struct Block {
        bool ok = false;
        bool kept = false;
        bool noMemory = false;
        size_t length = 0;
    };

    Block ReadBlock(std::vector<uint8_t>& out, uint64_t room) {
        auto progress = [this](uint64_t) {
            if (m_reporter.progress) m_reporter.progress(Permille(m_lines.position(), m_file.size()));
        };
        SX_BlockReader reader(m_lines);
        Block b;
        if (reader.ReadHeader() != SX_BlockResult::Ok) return b;
        b.length = reader.length();
        b.kept = b.length <= room;
        const SX_BlockResult r = b.kept ? reader.ReadData(out, progress) : reader.SkipData(progress);
        b.noMemory = r == SX_BlockResult::NoMemory;
        b.ok = r == SX_BlockResult::Ok || b.noMemory;
        b.kept = b.kept && r == SX_BlockResult::Ok;
        return b;
    }

    // Why the data of [b] was not kept for lack of room.
    std::string WhyNotKept(const Block& b) const {
        if (b.noMemory) return SX_Format("its %ld bytes do not fit in memory", {int64_t(b.length)});
        if (b.length > m_options.maxBlockBytes)
            return SX_Format("its %ld bytes are more than one record may hold (%s)",
                             {int64_t(b.length), SizeText(m_options.maxBlockBytes)});
        return SX_Format("its %ld bytes would take the document past %s",
                         {int64_t(b.length), SizeText(m_options.maxDocumentBytes)});
    }

    // What the next record's data may take: within one record's limit and what the document
    // has left.
    uint64_t DataRoom() const {
        const uint64_t left = m_options.maxDocumentBytes - std::min(m_keptBytes, m_options.maxDocumentBytes);
        return std::min<uint64_t>(m_options.maxBlockBytes, left);
    }
    // A listing measures sounds and attached data without keeping them.
    uint64_t OpaqueRoom() const { return m_options.keepOpaqueData ? DataRoom() : 0; }

    void Took(SX_DocItem kind, size_t index, const Block& data) {
        m_result.records.push_back({kind, index, data.length});
        if (data.kept) m_keptBytes += data.length;
    }

    // The record goes, the load goes on.
    bool LeaveOut(std::string_view what, std::string_view name, std::string_view why) {
        std::string item(what);
        if (!name.empty()) item += SX_Format(" \"%s\"", {CutText(name, kMaxNameInMessage)});
        m_result.leftOut.push_back(SX_Format("%s left out: %s", {item, why}));
        return true;
    }

    // One notice for all the records left out: the first, and how many more.
    void NoticeLeftOut() {
        const std::vector<std::string>& all = m_result.leftOut;
        if (all.empty() || !m_reporter.notice) return;
        std::string text = all.front();
        if (all.size() > 1) text += SX_Format("\n(and %ld more records left out)", {int64_t(all.size() - 1)});
        m_reporter.notice(text);
    }

    void Message(WindowsMsg m, std::initializer_list<SX_FmtArg> args = {}) {
        // ReadRecord reports an unknown record before Run sees the failure; the flag keeps Run
        // from adding the damage message.
        if (m == WindowsMsg::UnknownRecord || m == WindowsMsg::DamagedFile) m_warned = true;
        if (m_reporter.message) m_reporter.message(m, SX_Format(WindowsText(m), args));
    }

    std::string_view m_file;
    SX_LineReader m_lines;
    const SX_DocReporter& m_reporter;
    const SX_LoadOptions& m_options;
    SX_LoadResult& m_result;
    bool m_warned = false;    // Windows 4 or 30 shown: at most one of them per load
    uint64_t m_keptBytes = 0; // the data of the records kept so far
};

// }==============================

// {============================== saving

// Counts block bytes across a whole save and moves the progress bar.
class SaveProgress {
public:
    SaveProgress(const SX_DocReporter& reporter, uint64_t total) : m_reporter(reporter), m_total(total) {}

    // The progress callback of the next block.
    SX_BlockProgress Block() {
        if (!m_reporter.progress) return {};
        // The callback holds this, so it must not outlive the object. It adds the blocks finished
        // earlier: with a total of 10000 and a 28-byte header done, 3000 bytes of the next block
        // give Permille(3028, 10000) = 303. Finished must therefore be called after each block's
        // encoding, not before.
        return [this](uint64_t done) { m_reporter.progress(Permille(m_done + done, m_total)); };
    }
    void Finished(uint64_t blockBytes) { m_done += blockBytes; }

private:
    const SX_DocReporter& m_reporter;
    uint64_t m_total;
    uint64_t m_done = 0;
};

std::string RecordLine(char type, std::string_view payload) {
    std::string line(kRecordMarker);
    line.push_back(type);
    line.append(payload);
    line.append("\r\n");
    return line;
}

std::string WindowLine(char type, const std::optional<SX_Rect>& rect) {
    // A missing rectangle is written as a default one, so after loading it is present and no
    // longer missing.
    SX_Rect r = rect.value_or(SX_Rect{});
    return RecordLine(type, SX_Format(" %ld %ld %ld %ld", {r.left, r.right, r.top, r.bottom}));
}

// A name goes on its record line up to the line end, so it cannot hold one.
bool IsRecordName(std::string_view name) {
    // A CR is allowed even at the end of a name, because the line reader strips just one, the one
    // that RecordLine adds.
    return !name.empty() && name.find('\n') == std::string_view::npos;
}

// Refuses, before anything is written, what the loader would refuse: a file we cannot read back
// would lose everything after the bad record.
SX_SaveResult CheckWritable(const SX_DocContents& doc) {
    for (const SX_PictureRecord& p : doc.pictures) {
        if (!IsRecordName(p.name) || !ParsePictureName(p.name)) return {SX_SaveStatus::BadName, p.name};
        if (p.image.size() > kMaxBlockBytes) return {SX_SaveStatus::TooLarge, p.name};
        if (!ReadBitmap(p.image) || !FrameHeaderProblem(p).empty())
            return {SX_SaveStatus::BadPicture, p.name};
    }
    for (const SX_SoundRecord& s : doc.sounds) {
        if (!IsRecordName(s.name)) return {SX_SaveStatus::BadName, s.name};
        if (s.wave.size() > kMaxBlockBytes) return {SX_SaveStatus::TooLarge, s.name};
    }
    if (doc.attached && doc.attached->size() > kMaxBlockBytes) return {SX_SaveStatus::TooLarge, ""};
    return {};
}

} // namespace

uint64_t DocumentLoadLimit(int64_t memoryLimitBytes) {
    return uint64_t(std::max<int64_t>(memoryLimitBytes, 0) / 4);
}

std::string FrameHeaderProblem(const SX_PictureRecord& picture) {
    auto inRange = [](std::initializer_list<int32_t> values) {
        return std::all_of(values.begin(), values.end(), [](int32_t v) { return IsFrameCoordinate(v); });
    };
    const SX_Rect& b = picture.bounds;
    if (!inRange({picture.anchorX, picture.anchorY}))
        return SX_Format("its anchor %ld,%ld is out of range (-%ld to %ld)",
                         {picture.anchorX, picture.anchorY, kMaxFrameCoordinate, kMaxFrameCoordinate});
    if (!inRange({b.left, b.top, b.right, b.bottom}))
        return SX_Format("its bounds %ld,%ld,%ld,%ld are out of range (-%ld to %ld)",
                         {b.left, b.top, b.right, b.bottom, kMaxFrameCoordinate, kMaxFrameCoordinate});
    return {};
}

SX_VersionStamp ParseVersionText(std::string_view text) {
    SX_VersionStamp v;
    SX_Scanner scan(text);
    // Stops at the first part that does not fit and leaves the later fields at their initial
    // values: "2.0" has no second dot, so build is not touched.
    if (scan.Long(v.major) && scan.Literal('.') && scan.Long(v.minor) && scan.Literal('.'))
        (void)scan.Long(v.build);
    return v;
}

SX_VersionStamp ProgramVersion() {
    return ParseVersionText(kProductVersion.empty() ? kDefaultVersion : kProductVersion);
}

uint32_t ComputeTextChecksum(std::string_view text) {
    uint32_t c = kTextChecksumSeed;
    // Blanks and the control characters below them are left out, and so are bytes from 128 up,
    // which are negative as int8_t. Changes to spacing or line ends therefore do not alter the
    // checksum.
    for (char ch : text)
        if (int8_t(ch) > ' ') c = ChecksumStep(c, uint8_t(ch));
    // 0 is reserved for "no checksum saved", so a computed 0 becomes 1.
    return c == 0 ? 1 : c;
}

SX_ChecksumState TextChecksumState(const SX_DocContents& doc) {
    if (doc.savedChecksum == 0) return SX_ChecksumState::None;
    return doc.savedChecksum == ComputeTextChecksum(doc.text) ? SX_ChecksumState::Ok
                                                              : SX_ChecksumState::Mismatch;
}

bool CheckTextChecksum(SX_DocContents& doc, const SX_DocReporter& reporter) {
    bool ok = TextChecksumState(doc) != SX_ChecksumState::Mismatch;
    // Cleared after the comparison, so a second call finds nothing to compare and answers true
    // without another message.
    doc.savedChecksum = 0;
    if (!ok && reporter.message)
        reporter.message(WindowsMsg::TextChecksum, WindowsText(WindowsMsg::TextChecksum));
    return ok;
}

SX_LoadResult LoadDocument(std::string_view file, const SX_DocReporter& reporter,
                           const SX_LoadOptions& options) {
    SX_LoadResult result;
    DocLoader(file, reporter, options, result).Run();
    return result;
}

SX_LoadResult LoadDocumentFile(const std::string& path, const SX_DocReporter& reporter,
                               const SX_LoadOptions& options) {
    std::string bytes;
    SX_FileResult read = ReadRegularFile(path, kMaxProgramFileBytes, bytes);
    if (!read.ok) {
        SX_LoadResult result;
        result.status = SX_LoadStatus::Unreadable;
        result.error = read.error;
        return result;
    }
    SX_LoadResult result = LoadDocument(bytes, reporter, options);
    result.readOnly = IsReadOnlyFile(path);
    return result;
}

SX_SaveResult WriteDocument(const SX_DocContents& doc, SX_ByteSink& sink, const SX_DocReporter& reporter,
                            const SX_VersionStamp& version) {
    SX_SaveResult checked = CheckWritable(doc);
    if (checked.status != SX_SaveStatus::Saved) return checked;

    // The total must count what is later passed to Finished, including 28 header bytes for each
    // picture, or the bar would run short or ahead. The stamp is left out, and its block gets no
    // callback.
    uint64_t total = doc.attached ? doc.attached->size() : 0;
    for (const SX_PictureRecord& p : doc.pictures)
        total += kFrameHeaderBytes + p.image.size();
    for (const SX_SoundRecord& s : doc.sounds)
        total += s.wave.size();
    SaveProgress progress(reporter, total);
    const SX_SaveResult failed{SX_SaveStatus::WriteFailed, ""};

    std::string chunk = WindowLine(kTypeEditWindow, doc.editWindow) +
                        WindowLine(kTypeRunWindow, doc.runWindow) +
                        WindowLine(kTypeMainWindow, doc.mainWindow);
    if (!sink.Write(chunk)) return failed;

    for (const SX_PictureRecord& p : doc.pictures) {
        std::vector<uint8_t> header;
        for (int32_t v : {p.anchorX, p.anchorY, p.bounds.left, p.bounds.top, p.bounds.right, p.bounds.bottom})
            PutInt32(header, v);
        // CheckWritable limits the image to 134217728 bytes, so the length fits in a signed 32-bit
        // integer.
        PutInt32(header, int32_t(p.image.size()));
        chunk = RecordLine(kTypePicture, p.name);
        EncodeDataBlock(header, chunk, progress.Block());
        progress.Finished(header.size());
        EncodeDataBlock(p.image, chunk, progress.Block());
        progress.Finished(p.image.size());
        if (!sink.Write(chunk)) return failed;
    }
    for (const SX_SoundRecord& s : doc.sounds) {
        chunk = RecordLine(kTypeSound, s.name);
        EncodeDataBlock(s.wave, chunk, progress.Block());
        progress.Finished(s.wave.size());
        if (!sink.Write(chunk)) return failed;
    }

    // Computed afresh from the text; doc.savedChecksum is not used. The same value must go on the
    // z line and into EncodeStamp, as the loader takes the key from that line.
    const uint32_t checksum = ComputeTextChecksum(doc.text);
    chunk = RecordLine(kTypeStamp, SX_Format(" %lX", {long(checksum)}));
    EncodeDataBlock(EncodeStamp(version, checksum), chunk);
    if (doc.attached) {
        chunk += RecordLine(kTypeAttached, "");
        EncodeDataBlock(*doc.attached, chunk, progress.Block());
        progress.Finished(doc.attached->size());
    }
    // The text goes last and unencoded, because the loader takes the first line that is no record,
    // with all that follows, as text.
    if (!sink.Write(chunk) || !sink.Write(doc.text)) return failed;
    if (reporter.progress) reporter.progress(kProgressDone);
    return {};
}

SX_SaveResult SaveDocument(const std::string& path, const SX_DocContents& doc, const SX_DocReporter& reporter,
                           const SX_VersionStamp& version) {
    SX_SaveResult result;
    SX_FileResult written = WriteFileSafely(path, [&](SX_ByteSink& sink) {
        result = WriteDocument(doc, sink, reporter, version);
        return result.status == SX_SaveStatus::Saved;
    });
    // result is still Saved when the content was written but the file was not completed, or when
    // the callback did not run. If a write failed inside WriteDocument, the error text is added; a
    // refused document keeps its own status and detail.
    if (!written.ok && result.status == SX_SaveStatus::Saved)
        result = {SX_SaveStatus::WriteFailed, written.error};
    else if (!written.ok && result.status == SX_SaveStatus::WriteFailed)
        result.detail = written.error;
    return result;
}
