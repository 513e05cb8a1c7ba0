/*
 * Checks the data block encoder and decoder against each other and against blocks built by hand.
 * Encode and Decode wrap the calls under test, and Tokens turns encoded text into a short string,
 * so that a test can state which runs the encoder chose. Header, DataLine, Lit, RunStart and
 * RunRest build text piece by piece without validating it, which lets the error tests feed the
 * decoder shapes that the encoder does not write. ReadAndSkip sends one text through both the
 * keeping and the skipping path, so that their answers and end positions can be compared.
 */
#include "docs/datablock.h"

#include "docs/test_support.h"

#include <gtest/gtest.h>

namespace {

using sxtest::AsBytes;
using sxtest::RandomBytes;

std::string Encode(const std::vector<uint8_t>& data) {
    std::string out;
    EncodeDataBlock(data, out);
    return out;
}

struct Decoded {
    SX_BlockResult result;
    std::vector<uint8_t> bytes;
    size_t position; // where the reader stopped
};

// The result owns its bytes and keeps no view of the text, so a caller may pass a temporary string
// such as the one Encode returns.
Decoded Decode(std::string_view text, size_t maxBytes = kMaxBlockBytes) {
    SX_LineReader lines(text);
    Decoded d{SX_BlockResult::Ok, {}, 0};
    d.result = DecodeDataBlock(lines, d.bytes, maxBytes);
    d.position = lines.position();
    return d;
}

// The groups of an encoded block as tokens: "L" for a literal group, "R<P>x<L>" for a run.
std::string Tokens(const std::string& encoded) {
    SX_LineReader lines(encoded);
    std::string_view line;
    std::string groups;
    lines.Next(line); // the header
    // Joining the groups of all data lines first lets a run token that is split over a line end be
    // read as three adjacent groups.
    while (lines.Next(line))
        groups.append(line.substr(5));
    std::string tokens;
    for (size_t g = 0; g < groups.size(); g += 4) {
        if (!tokens.empty()) tokens += ' ';
        // Literal characters end at 'o' (111) and run starts begin at 't' (116), so the first
        // character alone tells the two apart.
        if (uint8_t(groups[g]) >= 116) {
            uint32_t low = uint32_t(groups[g + 1] - '0') << 12 | uint32_t(groups[g + 2] - '0') << 6 |
                           uint32_t(groups[g + 3] - '0');
            const char* third = groups.data() + g + 8;
            // The third group holds b3 and then the upper 16 bits of the length, so third[1] also
            // carries the two low bits of b3. They land in bits 16 and 17 here, and the 32-bit
            // shift by 16 below pushes them out. A length of 100000 gives high 1 and low 34464.
            uint32_t high =
                uint32_t(third[1] - '0') << 12 | uint32_t(third[2] - '0') << 6 | uint32_t(third[3] - '0');
            tokens += "R" + std::to_string(groups[g] - 115) + "x" + std::to_string(high << 16 | low);
            // Together with the loop's own step of 4 this passes the twelve characters of the
            // token.
            g += 8;
        } else {
            tokens += "L";
        }
    }
    return tokens;
}

// Counts whole patterns, not bytes: "abc" four times gives 12 bytes.
std::vector<uint8_t> Repeat(std::string_view pattern, size_t times) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < times; ++i)
        out.insert(out.end(), pattern.begin(), pattern.end());
    return out;
}

std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<uint8_t> Cat(std::vector<uint8_t> a, std::string_view b) {
    return Cat(std::move(a), AsBytes(b));
}

// Hand-made lines for the decoder's error paths.
std::string Header(long n, uint32_t checksum) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "b %ld %08X\r\n", n, checksum);
    return std::string(kRecordMarker) + buf;
}
std::string DataLine(std::string_view groups) {
    return std::string(kRecordMarker) + "+" + std::string(groups) + "\r\n";
}
// Packs three bytes into 24 bits and writes them six at a time, highest first. 'a', 'b', 'c' is
// 0x616263, which splits into 24, 22, 9 and 35 and gives "HF9S".
std::string Lit(uint8_t b0, uint8_t b1, uint8_t b2) {
    uint32_t v = uint32_t(b0) << 16 | uint32_t(b1) << 8 | b2;
    return {char('0' + (v >> 18 & 63)), char('0' + (v >> 12 & 63)), char('0' + (v >> 6 & 63)),
            char('0' + (v & 63))};
}
// Carries only the low 16 bits of the length, split 4, 6 and 6; RunRest must get the same length
// to supply the upper 16. For 60000 the parts are 14, 41 and 32.
std::string RunStart(int p, uint32_t length) {
    return {char(115 + p), char('0' + (length >> 12 & 15)), char('0' + (length >> 6 & 63)),
            char('0' + (length & 63))};
}
// The pattern must have at least four characters, because all four are sent whatever P is. The
// decoder repeats only the first P, so tests fill the others with '?'.
std::string RunRest(std::string_view pattern4, uint32_t length) {
    return Lit(uint8_t(pattern4[0]), uint8_t(pattern4[1]), uint8_t(pattern4[2])) +
           Lit(uint8_t(pattern4[3]), uint8_t(length >> 24), uint8_t(length >> 16));
}
uint32_t Sum(std::string_view bytes) {
    return BlockChecksum(AsBytes(bytes));
}

TEST(BlockChecksum, ShiftsInTheInverseOfTheLostBit) {
    EXPECT_EQ(BlockChecksum({}), 0u);
    // From 0 (not negative) the first step shifts in a 1.
    EXPECT_EQ(BlockChecksum(AsBytes(std::string_view("\0", 1))), 1u);
    EXPECT_EQ(BlockChecksum(AsBytes("A")), 1u ^ 'A');
    // A set top bit shifts in a 0.
    EXPECT_EQ(ChecksumStep(0x80000000u, 0), 0u);
    // The top bit is still clear before the shift, so a 1 comes in at the bottom: 0x80000001, and
    // 0x8000000E after the byte is folded in.
    EXPECT_EQ(ChecksumStep(0x40000000u, 0x0F), 0x80000001u ^ 0x0F);
}

TEST(EncodeDataBlock, WritesHeaderAndLinesOfTwentyGroups) {
    EXPECT_EQ(Encode({}), std::string(kRecordMarker) + "b 0 00000000\r\n");
    // The sizes below hold only if these bytes contain no repeat long enough for a run. Twenty
    // groups take 60 bytes, and the last group carries one byte and two zeros of padding.
    std::vector<uint8_t> data = RandomBytes(61, 7); // 21 literal groups: one full line and one group
    std::string text = Encode(data);
    SX_LineReader lines(text);
    std::string_view line;
    ASSERT_TRUE(lines.Next(line));
    char header[32];
    std::snprintf(header, sizeof header, "b 61 %08X", BlockChecksum(data));
    // The line reader has already removed CR and LF, so the expected text has neither.
    EXPECT_EQ(line, std::string(kRecordMarker) + header);
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line.size(), 5u + 80u);
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line.size(), 5u + 4u);
    EXPECT_FALSE(lines.Next(line));
    EXPECT_NE(text.find("\r\n"), std::string::npos);
}

struct TokenCase {
    const char* name;
    std::vector<uint8_t> data;
    const char* tokens;
};

TEST(EncodeDataBlock, ChoosesRunsAndLiterals) {
    // Repeats are counted only up to index n - 4. Ten equal bytes and three more make n = 13, so
    // all ten count and exceed the threshold of 9. With two more, n = 12 and only nine count,
    // which leaves literals. Twenty equal bytes count to 17, and the last three go into a literal
    // group.
    const TokenCase cases[] = {
        {"nine equal bytes stay literal", Cat(Repeat("a", 9), "bcde"), "L L L L L"},
        {"ten equal bytes and three more form a run", Cat(Repeat("a", 10), "bcd"), "R1x10 L"},
        {"ten equal bytes and only two more stay literal", Cat(Repeat("a", 10), "bc"), "L L L L"},
        {"ten equal bytes and more data", Cat(Repeat("a", 10), "bcdefg"), "R1x10 L L"},
        {"twelve alternating bytes take P = 2", Cat(Repeat("ab", 6), "wxyz"), "R2x12 L L"},
        {"twelve equal bytes take P = 1 on a tie", Cat(Repeat("a", 12), "wxyz"), "R1x12 L L"},
        {"three-byte pattern", Cat(Repeat("abc", 4), "wxyz"), "R3x12 L L"},
        {"four-byte pattern", Cat(Repeat("abcd", 3), "wxyz"), "R4x12 L L"},
        {"a run at the end leaves its last three bytes", Repeat("a", 20), "R1x17 L"},
        {"a run longer than 16 bits", Cat(Repeat(std::string_view("\0", 1), 100000), "wxyz"),
         "R1x100000 L L"},
        {"the longer pattern wins", Cat(Repeat("ab", 8), Cat(Repeat("a", 11), "xyz1")), "R2x16 R1x11 L L"},
        {"empty", {}, ""},
    };
    for (const auto& c : cases) {
        std::string encoded = Encode(c.data);
        EXPECT_EQ(Tokens(encoded), c.tokens) << c.name;
        // Decoding the same text shows that the chosen tokens also restore the data, not merely
        // that they look right.
        Decoded d = Decode(encoded);
        EXPECT_EQ(d.result, SX_BlockResult::Ok) << c.name;
        EXPECT_EQ(d.bytes, c.data) << c.name;
    }
}

// Every short mixture of runs and literals, at every position up to the end of the data.
TEST(DataBlock, RoundTripsRunsAtEveryOffset) {
    const std::string_view patterns[] = {"a", "ab", "abc", "abcd", "\xff\x00"};
    for (auto pattern : patterns) {
        for (size_t before = 0; before < 6; ++before) {
            // Lengths 8 to 15 lie on both sides of the run threshold, and the 0 to 5 bytes behind
            // them on both sides of the tail that a run may not enter. The bytes in front shift
            // the run against the three-byte steps of the literal groups.
            for (size_t runLength = 8; runLength < 16; ++runLength) {
                for (size_t after = 0; after < 6; ++after) {
                    std::vector<uint8_t> data = RandomBytes(before, uint32_t(before));
                    auto run = Repeat(pattern, runLength);
                    // Repeat returned runLength whole patterns; cutting to runLength bytes lets a
                    // run end inside its pattern, as "abcabcab" does for 8.
                    run.resize(runLength);
                    data.insert(data.end(), run.begin(), run.end());
                    auto tail = RandomBytes(after, uint32_t(100 + after));
                    data.insert(data.end(), tail.begin(), tail.end());
                    Decoded d = Decode(Encode(data));
                    ASSERT_EQ(d.result, SX_BlockResult::Ok);
                    ASSERT_EQ(d.bytes, data)
                        << pattern.size() << " " << before << " " << runLength << " " << after;
                }
            }
        }
    }
    std::vector<uint8_t> big = RandomBytes(100000, 3);
    // A stretch of 65000 equal bytes between random ones makes the encoder change from literals to
    // a run and back.
    std::fill(big.begin() + 5000, big.begin() + 70000, 0xFF);
    EXPECT_EQ(Decode(Encode(big)).bytes, big);
}

TEST(DecodeDataBlock, EmptyBlockReadsNoDataLine) {
    std::string text = Header(0, 0) + DataLine(Lit('x', 'y', 'z'));
    Decoded d = Decode(text);
    EXPECT_EQ(d.result, SX_BlockResult::Ok);
    EXPECT_TRUE(d.bytes.empty());
    EXPECT_EQ(d.position, Header(0, 0).size()) << "the next line belongs to someone else";
}

// For any result other than Ok the bytes field is not compared, since the decoder may leave part
// of a block in its output.
struct DecodeCase {
    const char* name;
    std::string text;
    SX_BlockResult result;
    std::string bytes; // when Ok
};

TEST(DecodeDataBlock, AcceptsOrRejectsLines) {
    const std::string marker(kRecordMarker);
    // Some characters sit just outside a limit: 'p' is one past the last code character 'o', "x"
    // means 115 + 5, and '@' is the value 16 where a run start allows 15. In the first case the
    // second group has room for one byte only, so 'd' is kept and the two 9s enter neither output
    // nor checksum. The marker ending in \x03 is a separate literal because a 'b' directly behind
    // it would be read as another hex digit.
    const DecodeCase cases[] = {
        {"literal groups, padding dropped",
         Header(4, Sum("abcd")) + DataLine(Lit('a', 'b', 'c') + Lit('d', 9, 9)), SX_BlockResult::Ok, "abcd"},
        {"run split across lines",
         Header(6, Sum("xyxyxy")) + DataLine(RunStart(2, 6)) + DataLine(RunRest("xy??", 6)),
         SX_BlockResult::Ok, "xyxyxy"},
        {"run of length 0 produces nothing",
         Header(3, Sum("abc")) + DataLine(RunStart(1, 0) + RunRest("zzzz", 0) + Lit('a', 'b', 'c')),
         SX_BlockResult::Ok, "abc"},
        {"run longer than the block is cut at its end",
         Header(5, Sum("qqqqq")) + DataLine(RunStart(1, 60000) + RunRest("q???", 60000)), SX_BlockResult::Ok,
         "qqqqq"},
        {"header too short", marker + "b 0\r\n", SX_BlockResult::BadHeader, ""},
        {"header of another type", marker + "c 0 00000000\r\n", SX_BlockResult::BadHeader, ""},
        {"header without marker",
         "//*\x03"
         "b 0 00000000\r\n",
         SX_BlockResult::BadHeader, ""},
        {"negative length", Header(-3, 0), SX_BlockResult::BadHeader, ""},
        {"length over the limit", Header(1 << 20, 0), SX_BlockResult::TooLarge, ""},
        {"groups not a multiple of four", Header(3, Sum("abc")) + DataLine(Lit('a', 'b', 'c') + "0"),
         SX_BlockResult::BadLine, ""},
        {"data line with nothing after the plus", Header(3, 0) + DataLine(""), SX_BlockResult::BadLine, ""},
        {"data line of another type", Header(3, Sum("abc")) + marker + "-" + Lit('a', 'b', 'c') + "\r\n",
         SX_BlockResult::BadLine, ""},
        {"character outside the code", Header(3, 0) + DataLine("00p0"), SX_BlockResult::BadLine, ""},
        {"blank inside a group", Header(3, 0) + DataLine("00 0"), SX_BlockResult::BadLine, ""},
        {"run marker P = 5", Header(12, 0) + DataLine("x00<" + RunRest("aaaa", 12)), SX_BlockResult::BadRun,
         ""},
        {"run start while a run is pending", Header(12, 0) + DataLine(RunStart(1, 12) + RunStart(1, 12)),
         SX_BlockResult::BadRun, ""},
        {"run start in the third group",
         Header(12, 0) + DataLine(RunStart(1, 12) + Lit('a', 'a', 'a') + RunStart(1, 1)),
         SX_BlockResult::BadRun, ""},
        {"length character above 15", Header(12, 0) + DataLine("t@00" + RunRest("aaaa", 0)),
         SX_BlockResult::BadLine, ""},
        {"missing line", Header(6, Sum("abcdef")) + DataLine(Lit('a', 'b', 'c')), SX_BlockResult::MissingLine,
         ""},
        {"missing header", "", SX_BlockResult::MissingLine, ""},
        {"wrong checksum", Header(3, Sum("abc") ^ 1) + DataLine(Lit('a', 'b', 'c')),
         SX_BlockResult::BadChecksum, ""},
        {"empty block with a checksum", Header(0, 1), SX_BlockResult::BadChecksum, ""},
    };
    for (const auto& c : cases) {
        // The limit of 65536 is far below the default, so a header that gives 1 << 20 is already
        // TooLarge here.
        Decoded d = Decode(c.text, 1 << 16);
        EXPECT_EQ(d.result, c.result) << c.name;
        if (c.result == SX_BlockResult::Ok) {
            EXPECT_EQ(sxtest::AsText(d.bytes), c.bytes) << c.name;
        }
    }
}

// What reading and skipping make of a block: skipping checks the same without the bytes.
std::pair<SX_BlockResult, SX_BlockResult> ReadAndSkip(std::string_view text) {
    // Each path needs its own line reader, because reading moves the position.
    SX_LineReader reading(text), skipping(text);
    SX_BlockReader reader(reading), skipper(skipping);
    std::vector<uint8_t> out;
    SX_BlockResult read = reader.ReadHeader(), skipped = skipper.ReadHeader();
    // The data lines are read only after a good header, which supplies the length and checksum
    // they are measured against.
    if (read == SX_BlockResult::Ok) read = reader.ReadData(out);
    if (skipped == SX_BlockResult::Ok) skipped = skipper.SkipData();
    // Skipping must consume exactly the same lines, or whatever follows the block would be read
    // from the wrong place.
    EXPECT_EQ(reading.position(), skipping.position());
    return {read, skipped};
}

TEST(SX_BlockReader, SkippingChecksRunsAsReadingDoes) {
    // Runs of every pattern length, around the 32 and 96 bytes after which a run's checksum
    // repeats, and far beyond them.
    for (int p = 1; p <= 4; ++p) {
        for (size_t length : {10, 31, 32, 33, 63, 64, 95, 96, 97, 191, 193, 1000, 100001, 1 << 20}) {
            // The extra repeat rounds the run up past length: 31 gives 32 bytes for P = 1, and 95
            // gives 96 for P = 3. The four bytes of "tail" let the encoder count the run to its
            // very end.
            const std::vector<uint8_t> data =
                Cat(Repeat(std::string_view("\x81\x7e\x01\xff", size_t(p)), length / size_t(p) + 1), "tail");
            const std::string text = Encode(data);
            const auto [read, skipped] = ReadAndSkip(text);
            EXPECT_EQ(read, SX_BlockResult::Ok) << p << " x " << length;
            EXPECT_EQ(skipped, SX_BlockResult::Ok) << p << " x " << length;
            std::string damaged = text;
            char& digit = damaged[damaged.find("\r\n") - 1]; // the checksum's last one
            // The digit always changes and stays a valid hex digit, so the header still parses and
            // the fault shows only when the checksum is compared.
            digit = digit == '0' ? '1' : '0';
            EXPECT_EQ(ReadAndSkip(damaged),
                      std::make_pair(SX_BlockResult::BadChecksum, SX_BlockResult::BadChecksum))
                << p << " x " << length;
        }
    }
    for (const std::string& text : {Header(6, Sum("abcdef")) + DataLine(Lit('a', 'b', 'c')),
                                    Header(3, 0) + DataLine("00p0"), Header(12, 0) + DataLine("x00<")}) {
        const auto [read, skipped] = ReadAndSkip(text);
        EXPECT_EQ(read, skipped) << text;
        EXPECT_NE(read, SX_BlockResult::Ok) << text;
    }
}

TEST(SX_BlockReader, SkipsABlockOfGigabytesInOneRun) {
    // 32 zero bytes take a checksum of 0 to all ones and 32 more back, whatever the length.
    const uint32_t even = 0x7FFFFFC0, odd = 0x7FFFFFE0;
    const struct {
        uint32_t length;
        uint32_t checksum;
        SX_BlockResult result;
    } cases[] = {
        {even, 0, SX_BlockResult::Ok},
        {even, 0xFFFFFFFF, SX_BlockResult::BadChecksum},
        {odd, 0xFFFFFFFF, SX_BlockResult::Ok},
        {odd + 1, 0xFFFFFFFF ^ 1, SX_BlockResult::Ok},
    };
    for (const auto& c : cases) {
        // The text is built by hand because the encoder stops counting a run soon after 0x7FFF000,
        // well below these lengths. One token holds the whole block.
        const std::string text =
            Header(long(c.length), c.checksum) +
            DataLine(RunStart(1, c.length) + RunRest(std::string_view("\0\0\0\0", 4), c.length));
        SX_LineReader lines(text);
        SX_BlockReader reader(lines);
        ASSERT_EQ(reader.ReadHeader(), SX_BlockResult::Ok);
        EXPECT_EQ(reader.length(), c.length);
        EXPECT_EQ(reader.SkipData(), c.result) << c.length;
    }
    std::vector<uint8_t> out;
    // No data line follows, so the answer would be MissingLine if the decoder went on to the data
    // before testing the length against its default limit of 1 << 27.
    const std::string header = Header(long(even), 0);
    SX_LineReader lines(header);
    EXPECT_EQ(DecodeDataBlock(lines, out), SX_BlockResult::TooLarge) << "nothing is reserved for it";
}

TEST(DecodeDataBlock, LineEndsMayBeBareLineFeeds) {
    std::string text = Encode(AsBytes("hello, world"));
    std::string bare;
    // Dropping every CR is enough, since the code characters and run starts are printable and a CR
    // occurs only in line ends.
    for (char c : text)
        if (c != '\r') bare.push_back(c);
    EXPECT_EQ(sxtest::AsText(Decode(bare).bytes), "hello, world");
}

TEST(DataBlock, ReportsProgressAtMostOncePer3000Bytes) {
    std::vector<uint8_t> data = RandomBytes(30000, 11);
    // The first pass reports from the encoder; the second encodes silently and reports from the
    // decoder.
    for (int direction = 0; direction < 2; ++direction) {
        std::vector<uint64_t> calls;
        SX_BlockProgress progress = [&](uint64_t done) { calls.push_back(done); };
        std::string text;
        EncodeDataBlock(data, text, direction == 0 ? progress : SX_BlockProgress{});
        if (direction == 1) {
            SX_LineReader lines(text);
            std::vector<uint8_t> out;
            ASSERT_EQ(DecodeDataBlock(lines, out, kMaxBlockBytes, progress), SX_BlockResult::Ok);
        }
        ASSERT_FALSE(calls.empty());
        // A call needs the count of finished 3000-byte steps to have grown, and 30000 bytes hold
        // ten such steps. So call i, counted from 0, comes no earlier than byte 3000 * (i + 1).
        EXPECT_LE(calls.size(), 10u);
        for (size_t i = 0; i < calls.size(); ++i)
            EXPECT_GE(calls[i], 3000 * (i + 1)) << "call " << i;
    }
}

} // namespace
