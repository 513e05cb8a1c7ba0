// The sxdoc tool from the outside: it runs the built binary.

#include "core/format.h"
#include "core/messages.h"
#include "docs/docfile.h"
#include "docs/test_support.h"

#include "platform/desktop/qtimage.h"

#include <gtest/gtest.h>

#include "docs/bitmap.h"
#include "lang/program.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <tuple>

namespace {

using sxtest::ReadFile;
using sxtest::TempDir;
using sxtest::WriteFile;

// Runs the built sxdoc and sxrun programs through a shell and checks their exit status, both
// output streams and the files they leave. A test writes its inputs into the fixture's temporary
// folder, packs them into a document and reads that back with the list or extract command, the
// loader or sxrun. A status of 0 stands for success, 1 for input that cannot be used and 64 for a
// wrong command line. The tests for refused files take their tools and expected messages from a
// table and run each one against each kind of refused file.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Single quotes keep the shell from interpreting anything, such as the parentheses in
// "walk(0,1,100)". A quote inside closes the string, adds an escaped quote and opens it again, so
// it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class SxdocTest : public testing::Test {
protected:
    // The programs are taken from the build's own folder, not from the search path.
    void SetUp() override { m_tool = (std::filesystem::path(SX_TEST_BIN_DIR) / "sxdoc").string(); }

    ToolRun Sxdoc(const std::vector<std::string>& args) { return Tool(m_tool, args); }

    // Runs the built program [tool] with [args], its standard error kept apart; [limits] go
    // before it on the shell's command line.
    ToolRun Tool(const std::string& tool, const std::vector<std::string>& args,
                 const std::string& limits = {}) {
        // [limits] goes in unquoted, since it may hold several words or whole shell commands. The
        // quoted tool follows directly, so [limits] must end in a blank or a command separator.
        std::string command = limits + Quote(tool);
        for (const auto& a : args)
            command += " " + Quote(a);
        // popen gives access to one stream only, so standard error goes through a file. The
        // redirection empties that file first, so a run does not see the messages of the run
        // before. Tests must not use the name stderr.txt themselves.
        command += " 2>" + Quote(m_dir.File("stderr.txt"));
        ToolRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        // The status stays -1, which no test expects.
        if (!pipe) return run;
        char buffer[4096];
        size_t n;
        // Reads to the end before pclose, as a program with more output than the pipe holds would
        // otherwise be stuck. Appending by count keeps zero bytes in the output.
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.out.append(buffer, n);
        int status = ::pclose(pipe);
        // pclose returns a wait status, not the exit code itself, so the code has to be taken out
        // of it. An end by signal gives -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read only after pclose, when the program has ended and its messages are complete.
        run.err = ReadFile(m_dir.File("stderr.txt"));
        return run;
    }

    // Returns the full path, so that a call can stand inside an argument list. A second call with
    // the same name replaces the content.
    std::string File(std::string_view name, std::string_view bytes) {
        std::string path = m_dir.File(name);
        WriteFile(path, bytes);
        return path;
    }

    // googletest makes a new fixture object for each test, so tests do not see each other's files.
    TempDir m_dir;
    std::string m_tool;
};

std::string Windows(WindowsMsg m) {
    return WindowsText(m);
}

// A round trip: what extract writes must equal what pack was given, byte for byte.
TEST_F(SxdocTest, PackListExtractKeepEveryByte) {
    // Mixes both kinds of line end, has an empty line and bytes outside ASCII, and ends without a
    // line end, so any tidying of the text would show. It counts as 5 lines in the listing.
    const std::string text = "// walk about\r\nForward 10\nPrint \"\xe9t\xe9\"\r\n\r\nRight 90";
    const std::string tree = sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(5, 3, 24)));
    // Both bitmaps have padded rows: 5 pixels of 24 bits are 15 bytes stored as 16, and 9 pixels
    // of 4 bits are 5 bytes stored as 8.
    const std::string walk = sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(9, 4, 4)));
    // Random bytes under a .wav name: pack has to carry a sound without parsing it.
    const std::string wave = sxtest::AsText(sxtest::RandomBytes(5000, 9));
    std::string out = m_dir.File("walk.SX");
    // "@2,-3" sets an anchor explicitly. The others get the centre, rounded down: 5x3 gives 2,1
    // and 9x4 gives 4,2. The file w.bmp is written twice, with the same bytes, so the order in
    // which the arguments are evaluated does not matter.
    ToolRun pack =
        Sxdoc({"pack", out, File("prog.txt", text), "--picture", "tree=" + File("tree.bmp", tree),
               "--picture", "walk(0,1,100)=" + File("w.bmp", walk) + "@2,-3", "--sound",
               "boing=" + File("b.wav", wave), "--picture", "walk(90,1,100)=" + File("w.bmp", walk)});
    ASSERT_EQ(pack.status, 0) << pack.err;

    // The expected version comes from the program itself, so a new version does not break the
    // test.
    SX_VersionStamp v = ProgramVersion();
    ToolRun list = Sxdoc({"list", out});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "window edit 0 0 0 0\n"
                        "window run 0 0 0 0\n"
                        "window main 0 0 0 0\n"
                        "picture tree 5x3 anchor 2,1\n"
                        "picture walk(0,1,100) 9x4 anchor 2,-3\n"
                        "picture walk(90,1,100) 9x4 anchor 4,2\n"
                        "sound boing 5000\n" +
                            SX_Format("version %ld.%ld.%ld checksum ok\n", {v.major, v.minor, v.build}) +
                            "text 5 " + std::to_string(text.size()) + "\n");

    // Only a path so far: extract has to create the folder.
    std::string dir = m_dir.File("out");
    ToolRun extract = Sxdoc({"extract", out, dir});
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(ReadFile(dir + "/tree.bmp"), tree);
    EXPECT_EQ(ReadFile(dir + "/walk(0,1,100).bmp"), walk);
    EXPECT_EQ(ReadFile(dir + "/walk(90,1,100).bmp"), walk);
    EXPECT_EQ(ReadFile(dir + "/boing.wav"), wave);
    EXPECT_EQ(ReadFile(dir + "/program.txt"), text);
}

// pack saves what the stores hold, in their order: the frames of a multi-frame picture
// together, by sequence in the order the sequences were made and by frame within one, however
// the pictures were given; a later picture of a name replaces the earlier one.
TEST_F(SxdocTest, PackWritesPicturesInTheStoresOrder) {
    // Two sizes tell the two pictures named tree apart: 3x2 has the anchor 1,1 and 7x5 has 3,2.
    const std::string small = sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(3, 2, 24)));
    const std::string large = sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(7, 5, 24)));
    std::string out = m_dir.File("order.SX");
    // The frames are given out of order and with tree between them. Sequence 90 is made first and
    // so comes before sequence 0, while frame 0,1 must move ahead of 0,2 although it is given
    // later.
    ToolRun pack = Sxdoc(
        {"pack", out, File("prog.txt", "Forward 1"), "--picture", "walk(90,1,100)=" + File("a.bmp", small),
         "--picture", "tree=" + File("b.bmp", small), "--picture", "walk(0,2,100)=" + File("c.bmp", small),
         "--picture", "walk(0,1,100)=" + File("d.bmp", small), "--picture", "tree=" + File("e.bmp", large)});
    ASSERT_EQ(pack.status, 0) << pack.err;
    ToolRun list = Sxdoc({"list", out});
    ASSERT_EQ(list.status, 0) << list.err;
    std::vector<std::string> pictures;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("picture ")) pictures.push_back(line);
    const std::vector<std::string> walk = {"picture walk(90,1,100) 3x2 anchor 1,1",
                                           "picture walk(0,1,100) 3x2 anchor 1,1",
                                           "picture walk(0,2,100) 3x2 anchor 1,1"};
    const std::string tree = "picture tree 7x5 anchor 3,2";
    // The order of different pictures among themselves is left open: tree may come before or after
    // walk, but not between its frames.
    std::vector<std::string> treeFirst = {tree}, treeLast = walk;
    treeFirst.insert(treeFirst.end(), walk.begin(), walk.end());
    treeLast.push_back(tree);
    EXPECT_TRUE(pictures == treeFirst || pictures == treeLast) << list.out;
}

// A document's pictures and sounds are in the stores before its program runs.
TEST_F(SxdocTest, PackedPicturesAndSoundsReachTheRunner) {
    // Forward 10 at speed 10 takes one second, which seconds() returns exactly because the run
    // uses virtual time. penPicture() returns "tree" only if the picture was there when the
    // program started.
    const std::string text = "Pen picture=\"tree\", speed=10\nForward 10\nw = penPicture()\nt = seconds()\n"
                             "Sound \"boing\", 0\n";
    const std::string tree = sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(5, 3, 24)));
    const std::string out = m_dir.File("tree.SX");
    ASSERT_EQ(Sxdoc({"pack", out, File("prog.txt", text), "--picture", "tree=" + File("tree.bmp", tree),
                     "--sound", "boing=" + File("b.wav", sxtest::AsText(sxtest::RandomBytes(100, 3)))})
                  .status,
              0);
    const ToolRun run =
        Tool((std::filesystem::path(SX_TEST_BIN_DIR) / "sxrun").string(), {"--virtual-time", "--vars", out});
    // The variables are printed with t before w, although the program sets w first.
    EXPECT_EQ(run.out, "outcome: finished\nt = 1\nw = \"tree\"\n") << run.err;
}

// A packed picture keeps its own width in its frame header, and a program that clears with it
// paints exactly its rectangle, centred, whatever its depth and however its rows are padded.
TEST_F(SxdocTest, PackedPicturesKeepTheirOwnWidth) {
    constexpr int kCanvasWidth = 200, kCanvasHeight = 100, kHeight = 7;
    const std::string sxrun = (std::filesystem::path(SX_TEST_BIN_DIR) / "sxrun").string();
    // The pairs cover rows with different padding: 9 pixels of 1 bit fill 2 bytes of a 4-byte row,
    // 118 pixels of 1 bit fill 15 of 16, and 7 pixels of 24 bits fill 21 of 24.
    for (const int bits : {1, 4, 8, 24}) {
        for (const int width : {1, 7, 9, 13, 118}) {
            SCOPED_TRACE(testing::Message() << width << " px at " << bits << " bits");
            const std::string bmp = sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(width, kHeight, bits)));
            const std::string doc = m_dir.File("sun.SX");
            ASSERT_EQ(Sxdoc({"pack", doc, File("p.txt", "Clear picture=\"sun\", 0, 0, 1\n"), "--picture",
                             "sun=" + File("sun.bmp", bmp)})
                          .status,
                      0);
            // Loaded through the library, since the test needs the stored bounds themselves before
            // it looks at what is drawn.
            const SX_LoadResult loaded = LoadDocumentFile(doc);
            ASSERT_EQ(loaded.doc.pictures.size(), 1u);
            EXPECT_EQ(loaded.doc.pictures[0].bounds, (SX_Rect{0, 0, width, kHeight}));

            const std::string png = m_dir.File("sun.png");
            const ToolRun run = Tool(
                sxrun, {"--size", SX_Format("%ldx%ld", {kCanvasWidth, kCanvasHeight}), "--png", png, doc});
            ASSERT_EQ(run.status, 0) << run.err;
            const SX_Image drawn = LoadImageFile(png);
            ASSERT_EQ(drawn.size(), (SX_Size{kCanvasWidth, kCanvasHeight}));
            // Where anything but the blue background is.
            SX_Rect painted{kCanvasWidth, kCanvasHeight, 0, 0};
            // The rectangle starts inside out, so the first painted pixel sets all four edges.
            // Right and bottom are exclusive, hence the + 1. If nothing is painted it stays inside
            // out and the comparison fails.
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if ((drawn.pixel(x, y) & 0xFFFFFFu) != 0x0000FFu)
                        painted = {std::min(painted.left, x), std::min(painted.top, y),
                                   std::max(painted.right, x + 1), std::max(painted.bottom, y + 1)};
            // Both halves are rounded down before they are subtracted: a width of 7 gives 100 - 3
            // = 97 to 104, and the height of 7 gives 50 - 3 = 47 to 54.
            const int left = kCanvasWidth / 2 - width / 2, top = kCanvasHeight / 2 - kHeight / 2;
            EXPECT_EQ(painted, (SX_Rect{left, top, left + width, top + kHeight}));
        }
    }
}

TEST_F(SxdocTest, NamesNeverWriteOutsideTheFolder) {
    // Built with SaveDocument instead of pack, so the test does not depend on which names pack
    // accepts.
    SX_DocContents doc;
    doc.sounds.push_back({"../escaped", {1, 2, 3}});
    doc.sounds.push_back({"..", {4}});
    // The usable name comes after the refused ones, which shows that extract goes on past them.
    doc.sounds.push_back({"fine", {5}});
    doc.pictures.push_back({"sub/pic", 0, 0, {0, 0, 2, 2}, CreateBMPFile(sxtest::MakeBitmap(2, 2, 24))});
    std::string out = m_dir.File("evil.SX");
    ASSERT_EQ(SaveDocument(out, doc).status, SX_SaveStatus::Saved);
    // "../escaped" seen from out/x leads into this folder. It must exist, or a missing folder
    // alone could keep the file from being written.
    std::filesystem::create_directory(m_dir.File("out"));
    std::filesystem::create_directory(m_dir.File("out/sub"));

    ToolRun extract = Sxdoc({"extract", out, m_dir.File("out/x")});
    // Refused names make the status 1 even though the remaining sound is extracted.
    EXPECT_EQ(extract.status, 1);
    EXPECT_NE(extract.err.find("\"../escaped\" cannot be a file name"), std::string::npos) << extract.err;
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("out/escaped.wav")));
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("out/x/sub/pic.bmp")));
    // The name ".." with ".wav" appended.
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("out/x/...wav")));
    EXPECT_EQ(ReadFile(m_dir.File("out/x/fine.wav")), "\x05");
}

TEST_F(SxdocTest, DamageExitsWithOne) {
    // A record of a kind the loader does not know. The text after it is not taken in, so the
    // listing shows 0 lines and 0 bytes, yet it is still printed.
    std::string unknown = File("q.SX", std::string(kRecordMarker) + "Q\r\nForward 10\r\n");
    ToolRun list = Sxdoc({"list", unknown});
    EXPECT_EQ(list.status, 1);
    EXPECT_EQ(list.out, "text 0 0\n");
    EXPECT_NE(list.err.find(Windows(WindowsMsg::UnknownRecord)), std::string::npos);

    SX_DocContents doc;
    doc.text = "Forward 10\r\n";
    std::string changed = m_dir.File("changed.SX");
    ASSERT_EQ(SaveDocument(changed, doc).status, SX_SaveStatus::Saved);
    std::string bytes = ReadFile(changed);
    // Takes the last "10" in the file, so an earlier record that happens to hold these digits
    // stays as it is. The replacement has the same length, so only the content changes and the
    // size does not.
    bytes.replace(bytes.rfind("10"), 2, "20");
    WriteFile(changed, bytes);
    list = Sxdoc({"list", changed});
    EXPECT_EQ(list.status, 1);
    EXPECT_NE(list.out.find("checksum mismatch"), std::string::npos);
    EXPECT_NE(list.err.find(Windows(WindowsMsg::TextChecksum)), std::string::npos);

    EXPECT_EQ(Sxdoc({"list", m_dir.File("missing.SX")}).status, 1);
    // "BMx" begins like a bitmap but ends within the header.
    ToolRun badBitmap =
        Sxdoc({"pack", m_dir.File("o.SX"), File("t.txt", "x"), "--picture", "p=" + File("p.bmp", "BMx")});
    EXPECT_EQ(badBitmap.status, 1);
    EXPECT_NE(badBitmap.err.find(Windows(WindowsMsg::UnreadableBitmap)), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("o.SX"))) << "nothing half-made is written";
}

// A listing measures sounds without making their bytes: a bomb of a gigabyte lists within a
// quarter of that.
TEST_F(SxdocTest, ListMeasuresSoundsWithoutDecodingThem) {
    // Sanitizers reserve far more address space than the limit below allows.
    if (kSanitizedBuild) GTEST_SKIP() << "needs an address-space limit";
    // Eight sounds of 134217728 bytes make 1 GiB once decoded, while the file itself stays tiny.
    const std::string bomb = File("bomb.SX", sxtest::SoundBomb(8, kMaxBlockBytes, "Forward 10\r\n"));
    // ulimit -v counts in KiB, so 262144 is 256 MiB. After -c the next argument becomes $0, here
    // the tool, and the rest becomes "$@". exec then puts the tool in the shell's place with the
    // limit in force.
    const ToolRun list =
        Tool("/bin/sh", {"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", m_tool, "list", bomb});
    EXPECT_EQ(list.status, 0) << list.err;
    std::string expected;
    for (int i = 0; i < 8; ++i)
        expected += "sound boom" + std::to_string(i) + " 134217728\n";
    // The text has 12 bytes with its line end, and that final line end does not start a second
    // line.
    EXPECT_EQ(list.out, expected + "text 1 12\n");
}

// The runner loads what its memory limit allows and runs the program all the same.
TEST_F(SxdocTest, RunnerLeavesOutSoundsPastItsMemoryLimit) {
    // Twenty sounds of 1 MiB each. With a memory limit of 16 the document may take 4 MB, so boom0
    // to boom3 fit exactly, boom4 is the first left out, and 20 - 4 - 1 = 15 more follow.
    const std::string bomb = File("bomb.SX", sxtest::SoundBomb(20, 1 << 20, "x = 1\r\n"));
    const ToolRun run = Tool((std::filesystem::path(SX_TEST_BIN_DIR) / "sxrun").string(),
                             {"--virtual-time", "--memory-limit", "16", "--vars", bomb});
    EXPECT_EQ(run.out, "outcome: finished\nx = 1\n");
    EXPECT_EQ(run.err, "sound \"boom4\" left out: its 1048576 bytes would take the document past 4 MB\n"
                       "(and 15 more records left out)\n");
}

TEST_F(SxdocTest, PackKeepsAnchorsADocumentCanHold) {
    const std::string text = File("t.txt", "x");
    const std::string bmp = File("p.bmp", sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(2, 2, 24))));
    const std::string out = m_dir.File("a.SX");
    // Both ends of the range are themselves allowed.
    ASSERT_EQ(Sxdoc({"pack", out, text, "--picture", "p=" + bmp + "@65536,-65536"}).status, 0);
    EXPECT_NE(Sxdoc({"list", out}).out.find("picture p 2x2 anchor 65536,-65536\n"), std::string::npos);
    // The first value exceeds 32 bits, the second is one past the range, and the third exceeds
    // even 64 bits.
    for (const std::string anchor : {"99999999999,0", "0,-65537", "-99999999999999999999999,1"}) {
        const ToolRun r = Sxdoc({"pack", m_dir.File("b.SX"), text, "--picture", "p=" + bmp + "@" + anchor});
        EXPECT_EQ(r.status, 64) << anchor;
        // The message repeats the anchor as it was typed, not the number it was clamped to while
        // being read.
        EXPECT_EQ(r.err, "sxdoc: anchor " + anchor + " of \"p\" is out of range (-65536 to 65536)\n");
        EXPECT_FALSE(std::filesystem::exists(m_dir.File("b.SX")));
    }
}

TEST_F(SxdocTest, BadUsageExitsWith64) {
    // Text and bitmap are real, readable files, so a failure below can only come from the form of
    // the arguments.
    std::string text = File("t.txt", "x");
    std::string bmp = File("p.bmp", sxtest::AsText(CreateBMPFile(sxtest::MakeBitmap(2, 2, 24))));
    const std::vector<std::string> cases[] = {
        {},
        {"list"},
        {"list", "a", "b"},
        {"extract", "a.SX"},
        {"pack", "o.SX"},
        {"frobnicate", "a.SX"},
        {"pack", "o.SX", text, "--picture"},
        {"pack", "o.SX", text, "--picture", "noequals"},
        {"pack", "o.SX", text, "--picture", "=" + bmp},
        {"pack", "o.SX", text, "--picture", "w(400,1,1)=" + bmp},
        {"pack", "o.SX", text, "--sound", "=" + bmp},
        {"pack", "o.SX", text, "--colour", "x=" + bmp},
    };
    for (const auto& args : cases) {
        ToolRun r = Sxdoc(args);
        // back() on an empty vector is undefined, so the case without arguments is described by an
        // empty string.
        EXPECT_EQ(r.status, 64) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(r.err.empty());
    }
    // An empty picture name gets the catalogue's message for it, not just the usage status.
    EXPECT_NE(
        Sxdoc({"pack", "o.SX", text, "--picture", "=" + bmp}).err.find(Windows(WindowsMsg::NullPictureName)),
        std::string::npos);
}

// Every whole-file reader of the tools takes regular files only, within its limit: the rest is
// refused at once with the reader's usual message. Each run is bounded in time and address
// space, so a reader that hangs or grows fails its case.
struct RefusingTool {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from row to row.
    const char* name;
    const char* tool;
    // The reader's limit in bytes, from which the file that is too large is made.
    uint64_t limit;
    // The arguments that give it [file], with [dir] for what else it needs.
    std::function<std::vector<std::string>(const std::string& file, const sxtest::TempDir& dir)> args;
    int status;
    // What it says, given [file] and the system's reason [why].
    std::function<std::string(const std::string& file, const std::string& why, sxtest::RefusedKind kind)>
        says;
};

const std::string kPackedText = "Forward 10\n";

// A row runs only if its address is also listed in INSTANTIATE_TEST_SUITE_P below.
const RefusingTool kRefusingTools[] = {
    {"ListDocument", "sxdoc", kMaxProgramFileBytes,
     [](const std::string& file, const sxtest::TempDir&) {
         return std::vector<std::string>{"list", file};
     },
     1,
     [](const std::string& file, const std::string& why, sxtest::RefusedKind) {
         return "sxdoc: " + file + ": " + why + "\n";
     }},
    {"PackText", "sxdoc", kMaxProgramFileBytes,
     [](const std::string& file, const sxtest::TempDir& dir) {
         return std::vector<std::string>{"pack", dir.File("out.SX"), file};
     },
     1,
     [](const std::string& file, const std::string& why, sxtest::RefusedKind) {
         return "sxdoc: " + file + ": " + why + "\n";
     }},
    {"PackPicture", "sxdoc", kMaxMediaFileBytes,
     [](const std::string& file, const sxtest::TempDir& dir) {
         return std::vector<std::string>{"pack", dir.File("out.SX"), dir.File("text.txt"), "--picture",
                                         "p=" + file};
     },
     1,
     [](const std::string& file, const std::string&, sxtest::RefusedKind) {
         // The system's reason is not passed on: a picture that cannot be read gets the same
         // message as one that cannot be decoded.
         return "sxdoc: " + file + ": " + WindowsText(WindowsMsg::UnreadableBitmap) + "\n";
     }},
    {"PackSound", "sxdoc", kMaxMediaFileBytes,
     [](const std::string& file, const sxtest::TempDir& dir) {
         return std::vector<std::string>{"pack", dir.File("out.SX"), dir.File("text.txt"), "--sound",
                                         "s=" + file};
     },
     1,
     [](const std::string& file, const std::string& why, sxtest::RefusedKind) {
         return "sxdoc: " + file + ": " + why + "\n";
     }},
    {"RunProgram", "sxrun", kMaxProgramFileBytes,
     [](const std::string& file, const sxtest::TempDir&) { return std::vector<std::string>{file}; }, 64,
     [](const std::string& file, const std::string&, sxtest::RefusedKind) {
         // The program file is sxrun's own argument, so failing to read it counts as wrong usage,
         // and the message gives no reason.
         return "sxrun: cannot read " + file + "\n";
     }},
    // A library that is no regular file is not there; one over the limit cannot be read.
    {"RunLibrary", "sxrun", kMaxProgramFileBytes,
     [](const std::string& file, const sxtest::TempDir& dir) {
         // The refused file is not on the command line here. A readable program that names it is
         // written first, so the error comes from its Library statement, with a status of its own.
         sxtest::WriteFile(dir.File("uses.SX"), "Library \"" + file + "\"\n");
         return std::vector<std::string>{dir.File("uses.SX")};
     },
     4,
     [](const std::string&, const std::string&, sxtest::RefusedKind kind) {
         return kind == sxtest::RefusedKind::OverLimit ? "The Library file exists, but it could not be read."
                                                       : CompileErrorText(CompileErr::LibraryMissing);
     }},
};

// googletest finds this through the argument's namespace. Without it a failure would print the
// pointer's value, which says nothing about the row.
void PrintTo(const RefusingTool* tool, std::ostream* os) {
    *os << tool->name;
}

class ToolsRefuse : public SxdocTest,
                    public testing::WithParamInterface<std::tuple<const RefusingTool*, sxtest::RefusedKind>> {
};

TEST_P(ToolsRefuse, WhatIsNoRegularFileOrOverTheLimit) {
    const auto [tool, kind] = GetParam();
    // The text that the picture and sound rows pack along, so that the file under test is the only
    // one refused.
    File("text.txt", kPackedText);
    // The returned path is the one to use. It is empty when such a file could not be made.
    const std::string file = sxtest::MakeRefused(kind, m_dir.File("file.SX"), tool->limit);
    ASSERT_FALSE(file.empty());
    // The exec replaces the shell with timeout, which runs the tool and returns 124 after 30
    // seconds, a status no row expects.
    const ToolRun run =
        Tool((std::filesystem::path(SX_TEST_BIN_DIR) / tool->tool).string(), tool->args(file, m_dir),
             sxtest::AddressSpaceLimit(4000000) + "exec timeout 30 ");
    EXPECT_EQ(run.status, tool->status) << run.out << run.err;
    const std::string said = tool->says(file, sxtest::RefusedReason(kind), kind);
    // Searches both streams, as the rows do not say which one carries the message.
    EXPECT_NE((run.out + run.err).find(said), std::string::npos) << said << " in:\n" << run.out << run.err;
}

// Runs every row against every kind of refused file, under names such as PackText_ followed by the
// kind.
INSTANTIATE_TEST_SUITE_P(EveryReader, ToolsRefuse,
                         testing::Combine(testing::Values(&kRefusingTools[0], &kRefusingTools[1],
                                                          &kRefusingTools[2], &kRefusingTools[3],
                                                          &kRefusingTools[4], &kRefusingTools[5]),
                                          testing::ValuesIn(sxtest::kRefusedKinds)),
                         [](const testing::TestParamInfo<ToolsRefuse::ParamType>& info) {
                             return std::string(std::get<0>(info.param)->name) + "_" +
                                    sxtest::RefusedKindName(std::get<1>(info.param));
                         });

} // namespace

// Both tools answer --help and --version on standard output with success; an unknown option is
// named on standard error with a pointer to --help, and status 64.
TEST_F(SxdocTest, ToolsAnswerHelpAndVersion) {
    for (const std::string tool : {"sxrun", "sxdoc"}) {
        SCOPED_TRACE(tool);
        const std::string path = (std::filesystem::path(SX_TEST_BIN_DIR) / tool).string();
        ToolRun help = Tool(path, {"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.starts_with("usage: " + tool + " ")) << help.out;
        EXPECT_EQ(help.err, "");

        ToolRun version = Tool(path, {"--version"});
        EXPECT_EQ(version.status, 0);
        // The blank, the version macro and the line end are adjacent literals and join at compile
        // time.
        EXPECT_EQ(version.out, tool + " " SX_TEST_VERSION "\n");
        EXPECT_EQ(version.err, "");

        ToolRun wrong = Tool(path, {"--no-such-option=1"});
        EXPECT_EQ(wrong.status, 64);
        EXPECT_EQ(wrong.out, "");
        // The option is named without its "=1".
        EXPECT_EQ(wrong.err, tool + ": unknown option '--no-such-option'\nTry '" + tool + " --help'.\n");
    }
}
