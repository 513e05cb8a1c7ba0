/*
 * Checks saving and loading of documents by writing them to memory and reading them back, and by
 * loading hand-built record text that is damaged, too large, or from another version. The helpers
 * at the top work in pairs: Write turns a document into file bytes through a StringSink, while
 * Rec, Block and FrameHeader build the same format piece by piece, so that a case can spoil one
 * spot. A Recorder collects messages, progress and notices, which are then compared with the
 * returned result. The last cases work with real files in a temporary folder, for what depends on
 * the file system.
 */
#include "docs/docfile.h"

#include "core/format.h"
#include "core/messages.h"
#include "docs/bitmap.h"
#include "docs/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using sxtest::AsBytes;

// Collects what a load or save reports.
struct Recorder {
    // Filled together with texts in one callback, so messages[i] and texts[i] belong to the same
    // report.
    std::vector<WindowsMsg> messages;
    std::vector<std::string> texts;
    // In thousandths, in the order in which they arrived.
    std::vector<int> progress;
    // Kept apart from messages because records left out for size or range are told here, while the
    // load still counts as Loaded.
    std::vector<std::string> notices;
    // The callbacks hold a pointer to this Recorder, so it must outlive the load or save and must
    // not be moved meanwhile. One Recorder may serve several calls, and its lists then go on
    // growing.
    SX_DocReporter reporter() {
        return {[this](WindowsMsg m, const std::string& text) {
                    messages.push_back(m);
                    texts.push_back(text);
                },
                [this](int permille) { progress.push_back(permille); },
                [this](const std::string& text) { notices.push_back(text); }};
    }
};

// A sink that accepts everything, so a save into it can fail only because of the document itself.
class StringSink : public SX_ByteSink {
public:
    bool Write(std::string_view bytes) override {
        bytes_.append(bytes);
        return true;
    }
    std::string bytes_;
};

// A failed save is noted with EXPECT, not ASSERT, so the caller still gets whatever reached the
// sink and goes on with it.
std::string Write(const SX_DocContents& doc, const SX_VersionStamp& version = ProgramVersion()) {
    StringSink sink;
    SX_SaveResult r = WriteDocument(doc, sink, {}, version);
    EXPECT_EQ(r.status, SX_SaveStatus::Saved) << r.detail;
    return sink.bytes_;
}

SX_PictureRecord Picture(std::string name, int32_t w, int32_t h, int bits) {
    SX_PictureRecord p;
    p.name = std::move(name);
    // Integer halving: a picture 5 wide gets anchor 2. The negative y makes the round trip carry a
    // signed value as well.
    p.anchorX = w / 2;
    p.anchorY = -3;
    p.bounds = {0, 0, w, h};
    p.image = CreateBMPFile(sxtest::MakeBitmap(w, h, bits));
    return p;
}

// A document with something of every kind: both picture kinds, a sound with runs and noise,
// attached data, and a text with both kinds of line end, high bytes and no final line end.
SX_DocContents FullDocument() {
    // The three windows differ, and one has a negative edge, so a mix-up of windows or edges shows
    // in the comparison.
    SX_DocContents doc;
    doc.editWindow = SX_Rect{10, 20, 610, 420};
    doc.runWindow = SX_Rect{-5, 0, 300, 200};
    doc.mainWindow = SX_Rect{0, 0, 1024, 768};
    doc.pictures.push_back(Picture("tree", 5, 3, 24));
    doc.pictures.push_back(Picture("walk(0,1,100)", 9, 4, 4));
    doc.pictures.push_back(Picture("walk(90,1,100)", 9, 4, 4));
    std::vector<uint8_t> wave = sxtest::RandomBytes(5000, 1);
    // Turns bytes 100 to 2999 into one run of 2900 equal bytes, with random bytes left on both
    // sides, so the encoder meets both kinds in one sound.
    std::fill(wave.begin() + 100, wave.begin() + 3000, 0x80);
    doc.sounds.push_back({"boing", wave});
    doc.sounds.push_back({"silence", std::vector<uint8_t>(44, 0)});
    // The length 14 is given because the data starts with a zero byte, which would otherwise end
    // the literal at once. It counts 3 control bytes, a blank, 8 letters and the line end.
    doc.attached = AsBytes(std::string_view("\x00\x01\x02 attached\r\n", 14));
    doc.text = "// a program\r\nForward 10\nPrint \"caf\xe9\"\r\n\r\nRight 90";
    return doc;
}

// Building blocks for hand-made files.
std::string Rec(char type, std::string_view payload) {
    // The type letter stands right behind the marker, and the payload follows with no blank added.
    // Callers that need one put it into the payload, as in " 1 2 3 4".
    return std::string(kRecordMarker) + type + std::string(payload) + "\r\n";
}
std::string Block(std::string_view bytes) {
    std::string out;
    EncodeDataBlock(AsBytes(bytes), out);
    return out;
}
std::string Block(const std::vector<uint8_t>& bytes) {
    return Block(sxtest::AsText(bytes));
}
// Gives 28 bytes: seven 32-bit numbers, lowest byte first, so 300 becomes 2C 01 00 00. The edges
// go in as left, top, right, bottom, unlike the window records, which put both x values first.
std::string FrameHeader(int32_t ax, int32_t ay, SX_Rect b, int32_t length) {
    std::string h;
    for (int32_t v : {ax, ay, b.left, b.top, b.right, b.bottom, length})
        for (int s = 0; s < 32; s += 8)
            h.push_back(char(uint32_t(v) >> s));
    // The cast to unsigned before the shift gives negative numbers their two's complement bytes.
    return h;
}
// Takes the length in the header from the image itself. A case that wants the two to disagree has
// to build the record by hand.
std::string PictureRecordText(std::string_view name, const std::vector<uint8_t>& image) {
    return Rec('d', name) + Block(FrameHeader(1, 2, {0, 0, 4, 4}, int32_t(image.size()))) + Block(image);
}

// Builds the expected text from the same message table as the program, so a change of wording
// needs no change here.
std::string Filled(WindowsMsg m, std::initializer_list<SX_FmtArg> args = {}) {
    return SX_Format(WindowsText(m), args);
}

TEST(DocFile, RoundTripIsByteForByte) {
    SX_DocContents doc = FullDocument();
    std::string first = Write(doc);

    Recorder rec;
    SX_LoadResult loaded = LoadDocument(first, rec.reporter());
    EXPECT_EQ(loaded.status, SX_LoadStatus::Loaded);
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(loaded.doc.version, ProgramVersion());
    EXPECT_EQ(TextChecksumState(loaded.doc), SX_ChecksumState::Ok);

    // The version and the saved checksum come into being with the save, so they are taken from the
    // loaded document. Everything else must equal the original, which makes the comparison cover
    // fields added to the document later, provided its equality covers them.
    SX_DocContents expected = doc;
    expected.version = loaded.doc.version;
    expected.savedChecksum = loaded.doc.savedChecksum;
    EXPECT_EQ(loaded.doc, expected);
    // Saving again must give the same bytes, so the encoder may not depend on anything but the
    // document and the version.
    EXPECT_EQ(Write(loaded.doc), first);
}

// A file without a header comes from outside: UTF-8 from any editor is read into the code page.
// A document's text, and a text already in the code page, are read as they are.
TEST(DocFile, TextFromOutsideIsReadAsUtf8WhenItIsUtf8) {
    SX_DocContents document;
    // The same two bytes C3 A9 as in the first case, but inside a saved document. There they must
    // stay two characters and not be joined into E9.
    document.text = "Print \"caf\xC3\xA9\"\n";
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        size_t unmapped;
    };
    // In the code page case E9 is followed by a quote, which is not valid UTF-8, so the bytes are
    // taken as they are. In the second case two characters have no place in the code page: each
    // turns into one question mark and adds one to unmapped.
    const Case cases[] = {
        {"utf8", "Print \"caf\xC3\xA9\"\n", "Print \"caf\xE9\"\n", 0},
        {"utf8_with_unmapped", "// \xE2\x9C\x93\nPrint \"\xC4\x81\"\n", "// ?\nPrint \"?\"\n", 2},
        {"code_page", "Print \"caf\xE9\"\n", "Print \"caf\xE9\"\n", 0},
        {"document_keeps_its_bytes", Write(document), document.text, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SX_LoadResult loaded = LoadDocument(c.file);
        EXPECT_EQ(loaded.status, SX_LoadStatus::Loaded);
        EXPECT_EQ(loaded.doc.text, c.text);
        EXPECT_EQ(loaded.unmapped.size(), c.unmapped);
    }
}

TEST(DocFile, WritesRecordsInOrder) {
    std::string file = Write(FullDocument());
    SX_LineReader lines(file);
    std::string_view line;
    std::string types;
    // Stops at the first line without the marker, which is where the text begins. The lines of
    // type b and + belong to data blocks and are skipped, so one letter remains for each record:
    // three pictures give ddd and two sounds SS.
    while (lines.Next(line) && line.substr(0, 4) == kRecordMarker)
        if (line[4] != 'b' && line[4] != '+') types.push_back(line[4]);
    EXPECT_EQ(types, "ERWdddSSz3");
    EXPECT_NE(file.find(std::string(kRecordMarker) + "E 10 610 20 420\r\n"), std::string::npos)
        << "both x values first";
    // The text closes the file as it is, with its mixed line ends and without a line end added
    // after "Right 90".
    EXPECT_EQ(file.substr(file.size() - FullDocument().text.size()), FullDocument().text);
}

TEST(DocFile, NewDocumentWritesZeroWindowsAndNoAttachedRecord) {
    SX_DocContents doc;
    doc.text = "Forward 10\r\n";
    std::string file = Write(doc);
    // Windows that were not set are still written, as four zeros each, so the three window records
    // have a fixed place at the start.
    std::string windows = Rec('E', " 0 0 0 0") + Rec('R', " 0 0 0 0") + Rec('W', " 0 0 0 0");
    EXPECT_EQ(file.substr(0, windows.size()), windows);
    EXPECT_EQ(file.find(std::string(kRecordMarker) + "3"), std::string::npos);
    SX_LoadResult loaded = LoadDocument(file);
    // No attached data differs from attached data that is empty: the optional must have no value
    // at all.
    EXPECT_FALSE(loaded.doc.attached.has_value());
    EXPECT_EQ(loaded.doc.text, doc.text);
}

// One input of the table below with everything the load should answer.
struct LoadCase {
    const char* name;
    std::string file;
    std::vector<WindowsMsg> messages;
    SX_LoadStatus status;
    std::string text;
    // Counts the records that were read whole, window records among them. The text is not one.
    size_t records;
};

TEST(DocFile, LoadsAndSalvages) {
    const std::string bmp = sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(4, 4, 8)));
    const std::string window = Rec('E', " 1 2 3 4");
    const std::string tail = "Forward 10\r\n";
    // Three rules run through the table. Damage drops the text but keeps the records before it, so
    // a good window followed by a bad one gives 1 record and an empty text. Damage that reaches
    // the last line gives Salvaged without a message, whereas an unknown type is reported even
    // there. One message stands for everything after the first fault, however many bad lines
    // follow. In the row with the unreadable bitmap the header states the shortened length of 60,
    // so that the image itself is at fault and not the length.
    const LoadCase cases[] = {
        {"plain text",
         "Forward 10\r\nRight 90\nHome",
         {},
         SX_LoadStatus::Loaded,
         "Forward 10\r\nRight 90\nHome",
         0},
        {"one line without line end stays as it is",
         "Forward 10",
         {},
         SX_LoadStatus::Loaded,
         "Forward 10",
         0},
        {"empty file", "", {}, SX_LoadStatus::Loaded, "", 0},
        {"short line with a marker prefix is text", "//*\r\nx", {}, SX_LoadStatus::Loaded, "//*\r\nx", 0},
        {"the bare marker is text",
         std::string(kRecordMarker) + "\r\nx",
         {},
         SX_LoadStatus::Loaded,
         std::string(kRecordMarker) + "\r\nx",
         0},
        {"records then text", window + tail, {}, SX_LoadStatus::Loaded, tail, 1},
        {"unknown type shows Windows 4 and drops the text",
         window + Rec('Q', "") + tail,
         {WindowsMsg::UnknownRecord},
         SX_LoadStatus::Salvaged,
         "",
         1},
        {"unknown type as the last line still shows Windows 4",
         Rec('Q', "x"),
         {WindowsMsg::UnknownRecord},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"types are case-sensitive",
         Rec('e', " 1 2 3 4") + tail,
         {WindowsMsg::UnknownRecord},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"three numbers fail the window",
         window + Rec('R', " 1 2 3") + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         1},
        {"failure on the last line goes unmentioned",
         window + Rec('R', " 1 2 3"),
         {},
         SX_LoadStatus::Salvaged,
         "",
         1},
        {"block running to the end goes unmentioned",
         Rec('S', "boing") + Block("0123456789").substr(0, 25),
         {},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"Windows 30 once for all that follows",
         Rec('S', "a") + Rec('S', "b") + Block("x") + tail + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"empty block", Rec('S', "hush") + Block("") + tail, {}, SX_LoadStatus::Loaded, tail, 1},
        {"sound with empty name",
         Rec('S', "") + Block("abc") + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"picture with empty name",
         PictureRecordText("", AsBytes(bmp)) + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"single-frame picture",
         PictureRecordText("my tree", AsBytes(bmp)) + tail,
         {},
         SX_LoadStatus::Loaded,
         tail,
         1},
        {"frame at the ends of its ranges",
         PictureRecordText("w_1(359,32767,1)", AsBytes(bmp)) + tail,
         {},
         SX_LoadStatus::Loaded,
         tail,
         1},
        {"direction out of range",
         PictureRecordText("w(360,1,1)", AsBytes(bmp)) + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"frame 0",
         PictureRecordText("w(0,0,1)", AsBytes(bmp)) + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"time 0",
         PictureRecordText("w(0,1,0)", AsBytes(bmp)) + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"unbalanced name",
         PictureRecordText("w(0,1", AsBytes(bmp)) + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"frame header of 27 bytes",
         Rec('d', "p") + Block(FrameHeader(0, 0, {}, int32_t(bmp.size())).substr(1)) + Block(bmp) + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"bitmap length differs from the header",
         Rec('d', "p") + Block(FrameHeader(0, 0, {}, int32_t(bmp.size()) + 1)) + Block(bmp) + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"unreadable bitmap",
         PictureRecordText("p", AsBytes(bmp.substr(0, 60))) + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
        {"attached data", Rec('3', "") + Block("data") + tail, {}, SX_LoadStatus::Loaded, tail, 1},
        {"attached record with a payload",
         Rec('3', "x") + Block("data") + tail,
         {WindowsMsg::DamagedFile},
         SX_LoadStatus::Salvaged,
         "",
         0},
    };
    for (const auto& c : cases) {
        Recorder rec;
        SX_LoadResult r = LoadDocument(c.file, rec.reporter());
        EXPECT_EQ(rec.messages, c.messages) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.doc.text, c.text) << c.name;
        EXPECT_EQ(r.records.size(), c.records) << c.name;
        // Filled gets no arguments here, so a message that takes some, such as NewerVersion, needs
        // a check of its own.
        for (size_t i = 0; i < rec.messages.size(); ++i)
            EXPECT_EQ(rec.texts[i], Filled(rec.messages[i]));
    }
}

TEST(DocFile, EarlierRecordsSurviveAFailure) {
    // The sound "lost" has its block cut after 20 characters. The sound "after" is whole, yet it
    // goes too, because loading does not pick up again behind a fault.
    std::string file = Rec('E', " 1 2 3 4") + Rec('S', "kept") + Block("wave") + Rec('S', "lost") +
                       Block("x").substr(0, 20) + "\r\n" + Rec('S', "after") + Block("y") + "text\r\n";
    SX_LoadResult r = LoadDocument(file);
    EXPECT_EQ(r.status, SX_LoadStatus::Salvaged);
    // The file gives left, right, top, bottom, so 1 2 3 4 becomes left 1, top 3, right 2, bottom
    // 4.
    EXPECT_EQ(r.doc.editWindow, (SX_Rect{1, 3, 2, 4}));
    ASSERT_EQ(r.doc.sounds.size(), 1u);
    EXPECT_EQ(r.doc.sounds[0].name, "kept");
    EXPECT_TRUE(r.doc.text.empty());
}

// Makes count sounds of the given size, followed by the text that the limit cases expect at the
// end.
std::string Bomb(int count, uint32_t each) {
    return sxtest::SoundBomb(count, each, "Forward 10\r\n");
}

// Unsigned 32 bits hold the largest product used here, 64 * kMB, with room to spare.
constexpr uint32_t kMB = 1 << 20;

// The first limit is for a single record, the second for all that are kept together. Both are
// inclusive: four sounds of 1 MB fit into 4 MB.
SX_LoadOptions Limits(size_t record, uint64_t document) {
    SX_LoadOptions options;
    options.maxBlockBytes = record;
    options.maxDocumentBytes = document;
    return options;
}

TEST(DocFile, LeavesOutRecordsOverTheLoadLimits) {
    const std::string bmp = sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(4, 4, 8)));
    const std::string tail = "Forward 10\r\n";
    const struct {
        const char* name;
        std::string file;
        SX_LoadOptions options;
        size_t kept; // pictures, sounds and attached data
        // Needs to name only the first records left out. With 20 sounds and room for 4, the row
        // lists "boom4" alone, though 16 are left out. The names count from 0, so "boom4" is the
        // fifth. An empty list means that nothing may be left out.
        std::vector<std::string> leftOut;
    } cases[] = {
        {"a bomb fills the document's share, the rest is left out",
         Bomb(20, kMB),
         Limits(kMB, 4 * kMB),
         4,
         {"sound \"boom4\" left out: its 1048576 bytes would take the document past 4 MB"}},
        {"exactly at both limits", Bomb(4, kMB), Limits(kMB, 4 * kMB), 4, {}},
        {"one record over its own limit, smaller ones after it",
         Rec('S', "big") + sxtest::ZeroBlock(kMB + 64) + Bomb(2, 64),
         Limits(kMB, 8 * kMB),
         2,
         {"sound \"big\" left out: its 1048640 bytes are more than one record may hold (1 MB)"}},
        {"pictures and attached data count too",
         PictureRecordText("tree", AsBytes(bmp)) + Rec('3', "") + sxtest::ZeroBlock(128) +
             PictureRecordText("bush", AsBytes(bmp)) + tail,
         Limits(kMB, bmp.size() + 127),
         1,
         {"attached data left out: its 128 bytes would take the document past " +
              std::to_string(bmp.size() + 127) + " bytes",
          "picture \"bush\" left out: its " + std::to_string(bmp.size()) +
              " bytes would take the document past " + std::to_string(bmp.size() + 127) + " bytes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder rec;
        SX_LoadResult r = LoadDocument(c.file, rec.reporter(), c.options);
        // A record over a limit is not damage. It is passed over, and a smaller one behind it can
        // still load, as the two sounds of 64 bytes after "big" show.
        EXPECT_EQ(r.status, SX_LoadStatus::Loaded);
        EXPECT_TRUE(rec.messages.empty()) << "nothing is damaged";
        EXPECT_EQ(r.doc.text, tail) << "the records around the ones left out load";
        // has_value() adds 1 when there is attached data, so the sum covers all three kinds.
        EXPECT_EQ(r.doc.pictures.size() + r.doc.sounds.size() + r.doc.attached.has_value(), c.kept);
        // Adds up the sizes that the loader itself recorded, to show that the kept records stay
        // within the document limit.
        uint64_t kept = 0;
        for (const SX_LoadedRecord& record : r.records)
            kept += record.bytes;
        EXPECT_LE(kept, c.options.maxDocumentBytes);
        // Leaves the loop body early, since the notice below is built from the first entry of
        // leftOut.
        if (c.leftOut.empty()) {
            EXPECT_TRUE(r.leftOut.empty());
            EXPECT_TRUE(rec.notices.empty());
            continue;
        }
        ASSERT_FALSE(r.leftOut.empty());
        for (size_t i = 0; i < c.leftOut.size(); ++i)
            EXPECT_EQ(r.leftOut.at(i), c.leftOut[i]);
        // For 16 records left out, the notice is the first one's sentence and then "(and 15 more
        // records left out)" on a new line.
        const std::string more = r.leftOut.size() > 1 ? "\n(and " + std::to_string(r.leftOut.size() - 1) +
                                                            " more records left out)"
                                                      : "";
        EXPECT_EQ(rec.notices, std::vector<std::string>{r.leftOut[0] + more}) << "one notice per load";
    }
}

TEST(DocFile, ListingMeasuresSoundsWithoutKeepingThem) {
    SX_LoadOptions listing = Limits(kMB, 2 * kMB);
    // With this off, the data is decoded and measured but not stored, so the limits do not count
    // it: 64 MB of attached data and 20 sounds of 1 MB pass under limits of 1 MB and 2 MB.
    listing.keepOpaqueData = false;
    std::string file = Rec('3', "") + sxtest::ZeroBlock(64 * kMB) + Bomb(20, kMB);
    SX_LoadResult r = LoadDocument(file, {}, listing);
    EXPECT_EQ(r.status, SX_LoadStatus::Loaded);
    EXPECT_TRUE(r.leftOut.empty());
    ASSERT_EQ(r.doc.sounds.size(), 20u);
    ASSERT_EQ(r.records.size(), 21u);
    EXPECT_EQ(r.records[0].bytes, 64 * kMB);
    // value() throws if the record was dropped, so this tells "present but not kept" from
    // "absent".
    EXPECT_TRUE(r.doc.attached.value().empty());
    for (size_t i = 0; i < 20; ++i) {
        // Shifted by one, because record 0 is the attached data in front of the sounds.
        EXPECT_EQ(r.records[i + 1].bytes, kMB);
        EXPECT_TRUE(r.doc.sounds[i].wave.empty());
    }
    EXPECT_EQ(r.doc.text, "Forward 10\r\n");

    // Measured blocks are still checked to the last byte.
    file.replace(file.rfind(" 00000000\r\n"), 9, " 00000001");
    // The change above swaps 9 characters for 9, so the file keeps its length and line ends and
    // one digit alone is wrong. The load must notice it although the data is thrown away.
    EXPECT_EQ(LoadDocument(file, {}, listing).status, SX_LoadStatus::Salvaged);
}

// The numbers come straight from the file. Taking kIntMin from kIntMax, as for a width, would
// overflow 32 bits, so the range is checked on each number by itself.
TEST(DocFile, LeavesOutPicturesWithFrameNumbersOutOfRange) {
    const std::vector<uint8_t> bmp = CreateBMPFile(sxtest::MakeBitmap(4, 4, 8));
    constexpr int32_t kMax = kMaxFrameCoordinate, kIntMin = INT32_MIN, kIntMax = INT32_MAX;
    // The range includes both ends: 65536 and -65536 load, 65537 and -65537 do not. Only the range
    // counts, so empty bounds and bounds with right before left are accepted and come back
    // unchanged.
    const struct {
        int32_t ax, ay;
        SX_Rect bounds;
        std::string problem; // empty when the picture loads
    } cases[] = {
        {2, 2, {0, 0, 4, 4}, ""},
        {kMax, -kMax, {-kMax, -kMax, kMax, kMax}, ""},
        {-1, 9, {0, 0, 0, 0}, ""},
        {-1, 9, {30, 20, 10, 5}, ""},
        {kMax + 1, 0, {0, 0, 4, 4}, "its anchor 65537,0 is out of range (-65536 to 65536)"},
        {0, kIntMax, {0, 0, 4, 4}, "its anchor 0,2147483647 is out of range (-65536 to 65536)"},
        {0,
         0,
         {kIntMin, 0, kIntMax, 4},
         "its bounds -2147483648,0,2147483647,4 are out of range (-65536 to 65536)"},
        {0, 0, {0, -kMax - 1, 4, 4}, "its bounds 0,-65537,4,4 are out of range (-65536 to 65536)"},
    };
    for (const auto& c : cases) {
        const std::string file = Rec('d', "p") +
                                 Block(FrameHeader(c.ax, c.ay, c.bounds, int32_t(bmp.size()))) + Block(bmp) +
                                 "Forward 10\r\n";
        Recorder rec;
        SX_LoadResult r = LoadDocument(file, rec.reporter());
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(r.status, SX_LoadStatus::Loaded);
        EXPECT_EQ(r.doc.text, "Forward 10\r\n");
        if (c.problem.empty()) {
            ASSERT_EQ(r.doc.pictures.size(), 1u);
            EXPECT_EQ(r.doc.pictures[0].bounds, c.bounds);
            EXPECT_TRUE(r.leftOut.empty());
        } else {
            EXPECT_TRUE(r.doc.pictures.empty());
            // The single picture is the only record left out, so the notice has no line about
            // further ones and equals the list itself.
            EXPECT_EQ(r.leftOut, std::vector<std::string>{"picture \"p\" left out: " + c.problem});
            EXPECT_EQ(rec.notices, r.leftOut);
        }
    }
}

TEST(DocFile, DocumentLimitIsAQuarterOfTheMemoryLimit) {
    // The cast comes before the shift because 8 << 30 does not fit an int. A quarter of 8 GB is 2
    // GB.
    EXPECT_EQ(DocumentLoadLimit(int64_t(8) << 30), uint64_t(2) << 30);
    EXPECT_EQ(DocumentLoadLimit(64 * kMB), 16 * kMB);
    // A negative limit must give 0. Converted to unsigned first, it would become a huge limit
    // instead.
    EXPECT_EQ(DocumentLoadLimit(-1), 0u);
}

TEST(DocFile, WindowNumbersReadLikeScanf) {
    // Blanks and tabs before a number, a plus sign and words after the fourth number are all
    // accepted. Numbers too large for 32 bits stop at the nearest end, so 99999999999 becomes
    // 2147483647. The rectangles are written left, top, right, bottom, hence the swapped middle
    // values.
    const struct {
        const char* payload;
        SX_Rect rect;
    } cases[] = {
        {" 1 2 3 4", {1, 3, 2, 4}},
        {"-1 -2 +3 4 trailing", {-1, 3, -2, 4}},
        {"\t7   8 9 10", {7, 9, 8, 10}},
        {" 99999999999 0 0 -99999999999", {2147483647, 0, 0, -2147483648}},
    };
    for (const auto& c : cases) {
        SX_LoadResult r = LoadDocument(Rec('W', c.payload));
        EXPECT_EQ(r.status, SX_LoadStatus::Loaded) << c.payload;
        EXPECT_EQ(r.doc.mainWindow, c.rect) << c.payload;
    }
}

TEST(DocFile, NewerMinorVersionWarnsWithoutStopping) {
    // Major counts before minor, and build not at all: 3.0.0 warns under 2.999.0, 1.5.0 does not
    // under 2.0.0, and 2.0.9 does not under 2.0.2.
    const struct {
        SX_VersionStamp file, running;
        bool warns;
    } cases[] = {
        {{2, 1, 0}, {2, 0, 2}, true},  {{2, 0, 9}, {2, 0, 2}, false}, {{3, 0, 0}, {2, 999, 0}, true},
        {{1, 5, 0}, {2, 0, 0}, false}, {{2, 0, 0}, {2, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SX_DocContents doc;
        doc.text = "Forward 1\r\n";
        Recorder rec;
        SX_LoadOptions options;
        // Replaces the version of the running program for this load, so the cases do not depend on
        // the real one.
        options.running = c.running;
        SX_LoadResult r = LoadDocument(Write(doc, c.file), rec.reporter(), options);
        EXPECT_EQ(r.status, SX_LoadStatus::Loaded);
        EXPECT_EQ(r.doc.version, c.file);
        EXPECT_EQ(r.doc.text, doc.text);
        if (c.warns) {
            EXPECT_EQ(rec.messages, std::vector<WindowsMsg>{WindowsMsg::NewerVersion});
            EXPECT_EQ(rec.texts.at(0),
                      Filled(WindowsMsg::NewerVersion, {c.file.major, c.file.minor, c.file.build}));
        } else {
            EXPECT_TRUE(rec.messages.empty());
        }
    }
    EXPECT_NE(Filled(WindowsMsg::NewerVersion, {2, 1, 0}).find("version 2.1.0,"), std::string::npos);
}

TEST(DocFile, VersionStampDependsOnTheChecksumLine) {
    SX_DocContents doc;
    doc.text = "Forward 1\r\n";
    std::string file = Write(doc);
    // Another number on the z line gives another key, so the stamp no longer reads.
    size_t z = file.find(std::string(kRecordMarker) + "z ");
    ASSERT_NE(z, std::string::npos);
    // The digit right before the line end becomes 1, or 2 if it was 1 already. The number is
    // therefore sure to change while the line keeps its length.
    size_t lastDigit = file.find("\r\n", z) - 1;
    file.replace(lastDigit, 1, file[lastDigit] == '1' ? "2" : "1");
    Recorder rec;
    SX_LoadResult r = LoadDocument(file, rec.reporter());
    EXPECT_EQ(r.status, SX_LoadStatus::Salvaged);
    EXPECT_EQ(rec.messages, std::vector<WindowsMsg>{WindowsMsg::DamagedFile});
}

TEST(DocFile, ChangedTextShowsWindows63Once) {
    SX_DocContents doc;
    doc.text = "Forward 10\r\nRight 90\r\n";
    std::string file = Write(doc);
    // Both words have 8 characters, so the text changes without moving anything else in the file.
    file.replace(file.find("Right 90"), 8, "Right 45");
    Recorder rec;
    SX_LoadResult r = LoadDocument(file, rec.reporter());
    EXPECT_EQ(r.status, SX_LoadStatus::Loaded) << "a damaged text still opens";
    EXPECT_EQ(r.doc.text, "Forward 10\r\nRight 45\r\n");
    EXPECT_EQ(TextChecksumState(r.doc), SX_ChecksumState::Mismatch);
    // The first check reports the mismatch and forgets the saved checksum, so the second has
    // nothing to compare and answers true. The state must be read before this call, since it is
    // None afterwards. The one message in rec also shows that loading alone does not report the
    // mismatch.
    EXPECT_FALSE(CheckTextChecksum(r.doc, rec.reporter()));
    EXPECT_TRUE(CheckTextChecksum(r.doc, rec.reporter()));
    EXPECT_EQ(rec.messages, std::vector<WindowsMsg>{WindowsMsg::TextChecksum});
    EXPECT_EQ(rec.texts.at(0), WindowsText(WindowsMsg::TextChecksum));
    EXPECT_EQ(TextChecksumState(r.doc), SX_ChecksumState::None);
}

TEST(DocFile, TextChecksumSkipsBlanksLineEndsAndHighBytes) {
    EXPECT_EQ(ComputeTextChecksum("a b\r\nc\t\xe9\x7f"), ComputeTextChecksum("abc\x7f"));
    // The order of the characters counts, so this is more than a sum of bytes.
    EXPECT_NE(ComputeTextChecksum("ab"), ComputeTextChecksum("ba"));
    EXPECT_NE(ComputeTextChecksum(""), 0u);
    SX_DocContents doc;
    doc.text = "Forward 10\r\n";
    SX_LoadResult r = LoadDocument(Write(doc));
    // One more blank and a bare line feed: both are skipped, so the checksum saved for the
    // original text still fits.
    r.doc.text = "Forward  10\n";
    EXPECT_EQ(TextChecksumState(r.doc), SX_ChecksumState::Ok) << "line ends may change on the way";
}

TEST(DocFile, ProgressMovesAtMostOncePer3000Bytes) {
    SX_DocContents doc;
    doc.sounds.push_back({"noise", sxtest::RandomBytes(30000, 5)});
    Recorder saving;
    StringSink sink;
    ASSERT_EQ(WriteDocument(doc, sink, saving.reporter()).status, SX_SaveStatus::Saved);
    Recorder loading;
    LoadDocument(sink.bytes_, loading.reporter());
    for (const Recorder* r : {&saving, &loading}) {
        ASSERT_FALSE(r->progress.empty());
        // 30000 bytes allow ten steps of 3000, and one more call is granted for the closing value.
        EXPECT_LE(r->progress.size(), 10u + 1u);
        EXPECT_EQ(r->progress.back(), 999);
        // The last value is left out of the comparison, because the closing 999 may follow a step
        // that already reached 1000. The check for an empty list above makes end() - 1 valid.
        EXPECT_TRUE(std::is_sorted(r->progress.begin(), r->progress.end() - 1));
        EXPECT_LE(*std::max_element(r->progress.begin(), r->progress.end()), 1000);
    }
}

TEST(DocFile, RefusesWhatCouldNotBeReadBack) {
    // Wraps one picture in an otherwise empty document, so nothing else can be the cause of a
    // refusal.
    auto withPicture = [](SX_PictureRecord p) {
        SX_DocContents doc;
        doc.pictures.push_back(std::move(p));
        return doc;
    };
    SX_DocContents emptySoundName;
    emptySoundName.sounds.push_back({"", {1, 2}});
    // Each entry would break the reading back: a line feed would split the record line, direction
    // 400 lies beyond 359, and an anchor of 65537 is one past the range that loading accepts.
    const struct {
        const char* name;
        SX_DocContents doc;
        SX_SaveStatus status;
    } cases[] = {
        {"empty picture name", withPicture(Picture("", 2, 2, 24)), SX_SaveStatus::BadName},
        {"line feed in a name", withPicture(Picture("a\nb", 2, 2, 24)), SX_SaveStatus::BadName},
        {"frame out of range", withPicture(Picture("w(400,1,1)", 2, 2, 24)), SX_SaveStatus::BadName},
        {"empty sound name", emptySoundName, SX_SaveStatus::BadName},
        {"unreadable image", withPicture({"p", 0, 0, {}, {1, 2, 3}}), SX_SaveStatus::BadPicture},
        {"anchor out of range",
         withPicture(
             {"p", 0, kMaxFrameCoordinate + 1, {0, 0, 2, 2}, CreateBMPFile(sxtest::MakeBitmap(2, 2, 24))}),
         SX_SaveStatus::BadPicture},
    };
    for (const auto& c : cases) {
        StringSink sink;
        EXPECT_EQ(WriteDocument(c.doc, sink).status, c.status) << c.name;
        // The whole document has to be checked before the first byte goes out, so a refusal leaves
        // the sink untouched.
        EXPECT_TRUE(sink.bytes_.empty()) << c.name;
    }
    // A carriage return at the end of a name survives: the reader strips only one.
    SX_DocContents doc;
    // The line in the file ends with two carriage returns and a line feed. One return belongs to
    // the line end, the other stays in the name.
    doc.sounds.push_back({"odd\r", {1}});
    EXPECT_EQ(LoadDocument(Write(doc)).doc.sounds.at(0).name, "odd\r");
}

// Accepts [limit] bytes, then fails like a full disk.
class FailingSink : public SX_ByteSink {
public:
    explicit FailingSink(size_t limit) : m_limit(limit) {}
    bool Write(std::string_view bytes) override {
        // A write that would pass the limit is refused whole and not counted. With 90 of 100 bytes
        // used, 20 more fail but 5 would still go in, so the writer has to remember the first
        // failure itself.
        if (m_written + bytes.size() > m_limit) return false;
        m_written += bytes.size();
        return true;
    }

private:
    size_t m_limit;
    size_t m_written = 0;
};

TEST(DocFile, SinkFailureMidwayIsReported) {
    SX_DocContents doc = FullDocument();
    size_t full = Write(doc).size();
    // Covers failure at the first write, early on, in the middle and at the very last byte. This
    // relies on each save of the same document having the same size.
    for (size_t limit : {size_t(0), size_t(100), full / 2, full - 1}) {
        FailingSink sink(limit);
        EXPECT_EQ(WriteDocument(doc, sink).status, SX_SaveStatus::WriteFailed) << limit;
    }
    FailingSink enough(full);
    EXPECT_EQ(WriteDocument(doc, enough).status, SX_SaveStatus::Saved);
}

TEST(DocFile, FailedSaveKeepsTheOldFile) {
    sxtest::TempDir dir;
    std::string path = dir.File("prog.SX");
    SX_DocContents good = FullDocument();
    ASSERT_EQ(SaveDocument(path, good).status, SX_SaveStatus::Saved);
    std::string before = sxtest::ReadFile(path);

    SX_DocContents bad = good;
    // The text differs too, so any part of this document that reached the file would show in the
    // comparison.
    bad.text = "something else";
    bad.sounds.push_back({"", {1}});
    EXPECT_EQ(SaveDocument(path, bad).status, SX_SaveStatus::BadName);
    EXPECT_EQ(sxtest::ReadFile(path), before);
    // The folder must hold nothing but the old file, since a leftover would stay beside the user's
    // program.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prog.SX"}) << "no temporary file is left";

    EXPECT_EQ(SaveDocument(dir.File("missing/prog.SX"), good).status, SX_SaveStatus::WriteFailed);
}

TEST(DocFile, LoadFileReadsTheReadOnlyAttribute) {
    sxtest::TempDir dir;
    std::string path = dir.File("ro.SX");
    sxtest::WriteFile(path, "Forward 10\r\n");
    EXPECT_FALSE(LoadDocumentFile(path).readOnly);
    // Clears the write bits for owner, group and others, the three that IsReadOnlyFile looks at,
    // and leaves the file readable for the load below.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    SX_LoadResult r = LoadDocumentFile(path);
    EXPECT_TRUE(r.readOnly);
    EXPECT_EQ(r.doc.text, "Forward 10\r\n");
    SX_LoadResult missing = LoadDocumentFile(dir.File("none.SX"));
    // A file that cannot be opened has its own status and an error text, which sets it apart from
    // an empty file, which loads.
    EXPECT_EQ(missing.status, SX_LoadStatus::Unreadable);
    EXPECT_FALSE(missing.error.empty());
}

TEST(ProgramVersion, ReadsThreeNumbersWithMissingOnesZero) {
    // Reading stops at the first part that is not a number, so "2.x.1" gives 2.0.0 and the 1 is
    // not used.
    const struct {
        const char* text;
        SX_VersionStamp v;
    } cases[] = {
        {"2.0", {2, 0, 0}}, {"2.1.7", {2, 1, 7}}, {"3", {3, 0, 0}}, {"", {0, 0, 0}}, {"2.x.1", {2, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseVersionText(c.text), c.v) << c.text;
    // Bound to the program's present major version, so this line has to change along with it.
    EXPECT_EQ(ProgramVersion().major, 2);
}

} // namespace
