// The reader is one pass over the bytes with a stack of group states, as RTF itself is defined:
// "{" saves the state, "}" restores it, control words change it, and text is emitted in the
// state in force. Each destination (body text, font table, colour table, field instruction,
// skipped) decides what its text means. Every loop consumes at least one input byte, every
// table is capped and every number is clamped, so hostile input costs no more than its length.

#include "help/rtfreader.h"

#include <QColor>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Groups nested deeper than this are skipped whole; real documents stay far below it.
constexpr size_t kMaxDepth = 200;
// RTF control words have at most 32 letters; longer ones are read but match nothing.
constexpr size_t kMaxWordLength = 32;
// Numeric parameters are clamped to this magnitude (RTF's are 16- or 32-bit).
constexpr long long kMaxParam = 1'000'000'000;
// Caps on the tables a document declares, so a hostile one cannot grow them without bound.
constexpr size_t kMaxFonts = 1024;
// The size test in Byte lets the table reach exactly this many entries; later ones are dropped,
// and TableColor answers their indexes with no colour.
constexpr size_t kMaxColors = 1024;
constexpr int kMaxFontName = 128;
constexpr int kMaxFieldInstruction = 2048;
// A \ucN above this is nonsense; clamping keeps a stray one from eating the text.
constexpr int kMaxUnicodeSkip = 8;
// Point sizes are kept within what a view can lay out.
constexpr int kMaxHalfPoints = 400;
// Indents and spacing beyond 22 inches are clamped.
constexpr int kMaxTwips = 31680;
// Sizes are in half-points, as \fs gives them, so 24 is 12 points; CharFormat does the halving.
constexpr int kDefaultHalfPoints = 24;

// The upper half of Windows-1252 from 0x80 to 0x9F; 0 marks an unassigned byte.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The destination is part of the group state, so the closing brace of a font table or a skipped
// group brings back the destination of the text around it without further work.
enum class Dest { Text, Skip, FontTable, ColorTable, FieldInstruction };

// Character formatting in force. A font of -1 means that no \f has been seen, and CharFormat then
// takes the document's default font at the time the text is emitted.
struct CharState {
    bool bold = false, italic = false, underline = false, strike = false;
    int halfPoints = kDefaultHalfPoints;
    int font = -1;
    int foreground = 0; // colour table index; 0 is the automatic colour
    int background = 0;
};

// Paragraph formatting in force, lengths in twips (1440 to the inch). It carries over from one
// paragraph to the next until \pard puts these defaults back.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndent = 0, rightIndent = 0, firstIndent = 0, spaceBefore = 0, spaceAfter = 0;
    int shading = 0; // colour table index of the paragraph's background; 0 is none
};

// Everything a brace saves and restores. What is kept in Reader's own members instead, such as the
// font and colour tables, the code page and the default font, outlives the group that set it.
struct GroupState {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int unicodeSkip = 1;
    QString link; // the target of the HYPERLINK field whose result this is
};

// Destinations whose content is never shown.
bool IsSkippedDestination(std::string_view word) {
    // Compared exactly, case included. A destination missing from this list is still skipped when
    // \* stands before it; without the \* its words go to the handling of the current destination
    // and its text is shown in the body.
    static constexpr std::string_view kSkipped[] = {
        "annotation",
        "atnid",
        "author",
        "bkmkend",
        "bkmkstart",
        "comment",
        "datastore",
        "doccomm",
        "falt",
        "filetbl",
        "fldtype",
        "footer",
        "footerf",
        "footerl",
        "footerr",
        "footnote",
        "generator",
        "header",
        "headerf",
        "headerl",
        "headerr",
        "info",
        "keywords",
        "latentstyles",
        "listoverridetable",
        "listtable",
        "nonshppict",
        "object",
        "operator",
        "panose",
        "pict",
        "revtbl",
        "rsidtbl",
        "shp",
        "shppict",
        "stylesheet",
        "subject",
        "themedata",
        "title",
        "xmlnstbl",
        "colorschememapping",
    };
    return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// Decodes single bytes of the document's code page.
class CodePage {
public:
    // Drops the old decoder first, so a code page Qt has no decoder for falls back to the
    // Windows-1252 table in decode. Pages 1252 and 28591 need no decoder; 1251, for example, asks
    // Qt for "windows-1251".
    void set(int codePage) {
        m_codePage = codePage;
        m_decoder.reset();
        if (codePage == 1252 || codePage == 28591) return;
        const QByteArray name =
            codePage == 65001 ? QByteArray("UTF-8") : "windows-" + QByteArray::number(codePage);
        QStringDecoder decoder(name.constData());
        if (decoder.isValid()) m_decoder.emplace(std::move(decoder));
    }

    // May return an empty string. The decoder keeps its state between calls, so in UTF-8 the bytes
    // E2 82 AC give nothing, nothing and then the euro sign; Emit ignores the empty pieces.
    QString decode(unsigned char byte) {
        if (byte < 0x80) return QString(QChar(byte));
        if (m_decoder) return m_decoder->decode(QByteArrayView(reinterpret_cast<const char*>(&byte), 1));
        // Only 0x80 to 0x9F differ between Windows-1252 and Latin-1. Byte 0x93 is entry 19 of the
        // table, the left double quote 0x201C; outside this range the byte value is the code
        // point.
        if (m_codePage != 28591 && byte < 0xA0) {
            const char16_t c = kCp1252High[byte - 0x80];
            return c ? QString(QChar(c)) : QString();
        }
        return QString(QChar(byte));
    }

private:
    int m_codePage = 1252;
    std::optional<QStringDecoder> m_decoder;
};

// Good for one Run: position, tables and group stack start fresh with the object and are not
// reset. It views the input without copying it, so the bytes must outlive the reader.
class Reader {
public:
    Reader(std::string_view in, QTextDocument& doc) : m_in(in), m_cursor(&doc) {}

    void Run() {
        while (m_pos < m_in.size() && !m_finished) {
            const auto c = static_cast<unsigned char>(m_in[m_pos]);
            // Tested before the position moves on, because SkipOverflow advances it itself.
            if (m_overflow > 0) {
                SkipOverflow(c);
                continue;
            }
            ++m_pos;
            switch (c) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                ReadControl();
                break;
            case '\r':
            case '\n':
            case 0:
                break;
            case '\t':
                // Sent through ControlWord so that a raw tab obeys the same destination and
                // fallback rules as \tab.
                ControlWord("tab", false, 0);
                break;
            default:
                Byte(c);
                break;
            }
        }
        // A document cut short ends in the state of its open groups.
        if (!m_finished) FinishParagraph();
    }

private:
    // ---- groups

    void OpenGroup() {
        m_skipChars = 0;
        // With 200 groups open the next brace is counted, not pushed. Its closing brace brings the
        // count back to 0, so the stack and the state are just as they were before it.
        if (m_stack.size() >= kMaxDepth) {
            m_overflow = 1;
            return;
        }
        // The new group goes on with a copy of the state: it inherits formatting, link and
        // destination, and may change them freely.
        m_stack.push_back(m_state);
        m_formatDirty = true;
    }

    void CloseGroup() {
        m_skipChars = 0;
        // A \* with no control word before the brace must not mark the first word after the group.
        m_starred = false;
        if (m_stack.empty()) return;
        // Catches an entry that lacks its semicolon, as in {\f0 Arial}. When the entry was already
        // stored the name is empty and StoreFont does nothing.
        if (m_state.dest == Dest::FontTable) StoreFont();
        // The last paragraph, without a \par of its own, keeps the formatting in force inside
        // the document's group.
        if (m_stack.size() == 1) FinishParagraph();
        // Must come after StoreFont and FinishParagraph, which both work with the state of the
        // group being closed.
        m_state = m_stack.back();
        m_stack.pop_back();
        m_formatDirty = true;
        // The document ends with its outermost group; anything after it is not rich text.
        if (m_stack.empty()) m_finished = true;
    }

    // Inside groups beyond the depth cap: only braces count, escaped ones excluded.
    void SkipOverflow(unsigned char c) {
        ++m_pos;
        // The byte after a backslash is passed over unseen, so \{ and \} do not count. This may
        // step one past the end of the input, which the loop test in Run allows for.
        if (c == '\\')
            ++m_pos;
        else if (c == '{')
            ++m_overflow;
        else if (c == '}')
            --m_overflow;
    }

    // ---- control words and symbols

    void ReadControl() {
        // A lone backslash as the last byte is ignored.
        if (m_pos >= m_in.size()) return;
        const auto c = static_cast<unsigned char>(m_in[m_pos]);
        if (IsLetter(c)) {
            std::string word;
            while (m_pos < m_in.size() && IsLetter(static_cast<unsigned char>(m_in[m_pos]))) {
                // Keeps up to 33 letters, one more than a valid word can have, so an overlong word
                // cannot be mistaken for the word it starts with. The remaining letters are still
                // consumed and do not turn into text.
                if (word.size() <= kMaxWordLength) word += m_in[m_pos];
                ++m_pos;
            }
            bool negative = false, hasParam = false;
            long long param = 0;
            // A minus sign belongs to the word only when a digit follows; in \emdash-x it stays in
            // the input and is read as text.
            if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && IsDigit(m_in[m_pos + 1])) {
                negative = true;
                ++m_pos;
            }
            while (m_pos < m_in.size() && IsDigit(m_in[m_pos])) {
                hasParam = true;
                // Clamped at every digit, not at the end, so the product cannot overflow however
                // many digits follow, and the result fits the int passed on.
                param = std::min(param * 10 + (m_in[m_pos] - '0'), kMaxParam);
                ++m_pos;
            }
            // One space ends the word and is part of it; a second one is text.
            if (m_pos < m_in.size() && m_in[m_pos] == ' ') ++m_pos;
            ControlWord(word, hasParam, static_cast<int>(negative ? -param : param));
            return;
        }
        ++m_pos;
        switch (c) {
        case '\'':
            HexByte();
            break;
        case '*':
            // Holds until the next control word, which takes it and clears it.
            m_starred = true;
            break;
        case '{':
        case '}':
        case '\\':
            Symbol(QChar(c));
            break;
        case '~':
            Symbol(QChar(0x00A0));
            break;
        case '-':
            Symbol(QChar(0x00AD));
            break;
        case '_':
            Symbol(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            ControlWord("par", false, 0);
            break;
        case '\t':
            ControlWord("tab", false, 0);
            break;
        default:
            break;
        }
    }

    // Reads \'hh: \'e9 is 14 * 16 + 9 = 233, which is é in Windows-1252. At a character that is
    // not a hex digit it gives up without consuming it, so in \'4g the 4 is lost and g is read as
    // text.
    void HexByte() {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            if (m_pos >= m_in.size()) return;
            const int digit = HexDigit(m_in[m_pos]);
            if (digit < 0) return;
            value = value * 16 + digit;
            ++m_pos;
        }
        // Asked only after both digits are read, so the whole escape counts as one fallback
        // character; asked earlier, the digits would be left behind as text.
        if (ConsumeSkip()) return;
        const QString text = m_codePage.decode(static_cast<unsigned char>(value));
        switch (m_state.dest) {
        case Dest::Text:
            Emit(text);
            break;
        case Dest::FontTable:
            AppendBounded(m_fontName, text, kMaxFontName);
            break;
        case Dest::FieldInstruction:
            AppendBounded(m_fieldInstruction, text, kMaxFieldInstruction);
            break;
        default:
            break;
        }
    }

    // Field instructions need the escaped backslash: their switches are written \\l in the file
    // and must reach FieldTarget as \l.
    void Symbol(QChar c) {
        if (ConsumeSkip()) return;
        if (m_state.dest == Dest::Text)
            Emit(QString(c));
        else if (m_state.dest == Dest::FieldInstruction)
            AppendBounded(m_fieldInstruction, QString(c), kMaxFieldInstruction);
    }

    // The order of the tests matters: binary data first, then skipped groups, then fallback
    // characters, then words that open a destination, and last the words whose meaning depends on
    // the current destination.
    void ControlWord(std::string_view word, bool hasParam, int param) {
        const bool starred = m_starred;
        m_starred = false;
        if (word == "bin") {
            // Binary data is never text, whatever the destination.
            const size_t n = hasParam && param > 0 ? static_cast<size_t>(param) : 0;
            // The data has to be jumped over even in a skipped group, because its bytes may look
            // like braces and upset the nesting. A length beyond the end of the input stops at the
            // end.
            m_pos += std::min(n, m_in.size() - m_pos);
            return;
        }
        if (m_state.dest == Dest::Skip) return;
        // A whole control word counts as one fallback character and has no effect when it is
        // skipped.
        if (ConsumeSkip()) return;

        // Destinations.
        if (word == "fonttbl") return SetDest(Dest::FontTable);
        if (word == "colortbl") {
            // A second colour table replaces the first instead of adding to it, so indexes count
            // from its own start.
            m_colors.clear();
            m_red = m_green = m_blue = 0;
            m_colorGiven = false;
            return SetDest(Dest::ColorTable);
        }
        if (word == "field") {
            // Keeps a field without an instruction from taking over the target of the field before
            // it.
            m_fieldInstruction.clear();
            return;
        }
        if (word == "fldinst") return SetDest(Dest::FieldInstruction);
        if (word == "fldrslt") {
            // The instruction was collected in an earlier group beside this one. The link lives in
            // the group state, so it covers the result text and its nested groups and ends with
            // the closing brace; for another kind of field it becomes empty.
            m_state.link = FieldTarget(m_fieldInstruction, QStringLiteral("HYPERLINK"));
            if (const QString picture = FieldTarget(m_fieldInstruction, QStringLiteral("INCLUDEPICTURE"));
                SafePictureName(picture))
                InsertPicture(picture);
            m_formatDirty = true;
            return SetDest(Dest::Text);
        }
        // Comes after the destinations handled above, so the usual {\*\fldinst ...} is read
        // although it is starred. Other starred words are extensions a reader may ignore, and
        // their group is skipped.
        if (starred || IsSkippedDestination(word)) return SetDest(Dest::Skip);

        if (m_state.dest == Dest::FontTable) {
            if (word == "f" && hasParam) {
                // A new \f number ends the entry before it, so the name gathered so far is stored
                // under the old number first.
                StoreFont();
                m_fontNumber = param;
            }
            return;
        }
        if (m_state.dest == Dest::ColorTable) {
            // Keeps each component in the range QColor accepts; \red300 counts as 255.
            const int component = std::clamp(param, 0, 255);
            if (word == "red")
                m_red = component, m_colorGiven = true;
            else if (word == "green")
                m_green = component, m_colorGiven = true;
            else if (word == "blue")
                m_blue = component, m_colorGiven = true;
            return;
        }
        // Formatting words inside the instruction are not part of its text.
        if (m_state.dest == Dest::FieldInstruction) return;
        TextControlWord(word, hasParam, param);
    }

    // A control word in the body text.
    void TextControlWord(std::string_view word, bool hasParam, int param) {
        CharState& ch = m_state.ch;
        ParaState& para = m_state.para;
        // The rule for toggles: \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || param != 0;
        const int twips = std::clamp(param, -kMaxTwips, kMaxTwips);
        // Set for every word, even one that changes no formatting. The cost is one comparison in
        // AppendRun, and a new formatting word cannot be forgotten.
        m_formatDirty = true;
        if (word == "plain")
            ch = CharState{.font = m_defaultFont};
        else if (word == "b")
            ch.bold = on;
        else if (word == "i")
            ch.italic = on;
        else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash")
            ch.underline = on;
        else if (word == "ulnone")
            ch.underline = false;
        else if (word == "strike")
            ch.strike = on;
        else if (word == "fs")
            ch.halfPoints = hasParam && param > 0 ? std::min(param, kMaxHalfPoints) : kDefaultHalfPoints;
        else if (word == "f" && hasParam)
            ch.font = param;
        else if (word == "cf")
            ch.foreground = std::max(param, 0);
        else if (word == "highlight" || word == "cb")
            ch.background = std::max(param, 0);
        else if (word == "pard")
            para = ParaState{};
        else if (word == "ql")
            para.align = Qt::AlignLeft;
        else if (word == "qc")
            para.align = Qt::AlignHCenter;
        else if (word == "qr")
            para.align = Qt::AlignRight;
        else if (word == "qj")
            para.align = Qt::AlignJustify;
        else if (word == "li")
            para.leftIndent = twips;
        else if (word == "ri")
            para.rightIndent = twips;
        else if (word == "fi")
            para.firstIndent = twips;
        else if (word == "sb")
            para.spaceBefore = std::max(twips, 0);
        else if (word == "sa")
            para.spaceAfter = std::max(twips, 0);
        else if (word == "cbpat")
            para.shading = std::max(param, 0);
        else if (word == "par" || word == "sect" || word == "row")
            EndParagraph(false);
        else if (word == "page")
            EndParagraph(true);
        else if (word == "line")
            Emit(QString(QChar::LineSeparator));
        else if (word == "tab" || word == "cell")
            Emit(QStringLiteral("\t"));
        else if (word == "emdash")
            Emit(QString(QChar(0x2014)));
        else if (word == "endash")
            Emit(QString(QChar(0x2013)));
        else if (word == "bullet")
            Emit(QString(QChar(0x2022)));
        else if (word == "lquote")
            Emit(QString(QChar(0x2018)));
        else if (word == "rquote")
            Emit(QString(QChar(0x2019)));
        else if (word == "ldblquote")
            Emit(QString(QChar(0x201C)));
        else if (word == "rdblquote")
            Emit(QString(QChar(0x201D)));
        else if (word == "u" && hasParam)
            Unicode(param);
        else if (word == "uc")
            m_state.unicodeSkip = std::clamp(param, 0, kMaxUnicodeSkip);
        else if (word == "ansicpg" && hasParam)
            m_codePage.set(param);
        else if (word == "deff" && hasParam)
            m_defaultFont = param;
    }

    // Changes the current group only. The buffers are emptied so that nothing gathered earlier
    // runs into the new font name or instruction.
    void SetDest(Dest dest) {
        m_state.dest = dest;
        if (dest == Dest::FontTable) {
            m_fontNumber = -1;
            m_fontName.clear();
        }
        if (dest == Dest::FieldInstruction) m_fieldInstruction.clear();
    }

    // After \uN the next N characters are the fallback for readers without Unicode.
    bool ConsumeSkip() {
        // Each caller asks once per unit, whether byte, hex escape, symbol or control word, and
        // drops the unit on true.
        if (m_skipChars == 0) return false;
        --m_skipChars;
        return true;
    }

    void Unicode(int value) {
        // Values above 32767 are written negative.
        if (value < 0) value += 65536;
        const auto unit = static_cast<char16_t>(std::clamp(value, 0, 0xFFFF));
        if (QChar::isHighSurrogate(unit)) {
            // A first half still waiting here has lost its partner and becomes a replacement
            // character.
            FlushSurrogate();
            m_highSurrogate = unit;
        } else if (QChar::isLowSurrogate(unit)) {
            if (m_highSurrogate) {
                const QChar pair[2] = {QChar(m_highSurrogate), QChar(unit)};
                // Cleared before Emit, which would otherwise flush the half as a replacement
                // character in front of the finished pair.
                m_highSurrogate = 0;
                Emit(QString(pair, 2));
            } else {
                Emit(QString(QChar::ReplacementCharacter));
            }
        } else if (unit != 0) {
            Emit(QString(QChar(unit)));
        }
        m_skipChars = m_state.unicodeSkip;
    }

    void FlushSurrogate() {
        if (!m_highSurrogate) return;
        m_highSurrogate = 0;
        // Goes to AppendRun directly, because Emit itself calls this function.
        AppendRun(QString(QChar::ReplacementCharacter));
    }

    // ---- plain bytes

    void Byte(unsigned char c) {
        if (ConsumeSkip()) return;
        switch (m_state.dest) {
        case Dest::Text:
            if (c >= 0x20) Emit(m_codePage.decode(c));
            break;
        case Dest::FontTable:
            if (c == ';')
                StoreFont();
            else if (c >= 0x20)
                AppendBounded(m_fontName, m_codePage.decode(c), kMaxFontName);
            break;
        case Dest::ColorTable:
            // The semicolon ends an entry, even an empty one. In ";\red255\green0\blue0;" entry 0
            // is an invalid colour, meaning automatic, and entry 1 is red, so \cf1 is red.
            if (c == ';' && m_colors.size() < kMaxColors) {
                m_colors.push_back(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorGiven = false;
            }
            break;
        case Dest::FieldInstruction:
            if (c >= 0x20) AppendBounded(m_fieldInstruction, m_codePage.decode(c), kMaxFieldInstruction);
            break;
        case Dest::Skip:
            break;
        }
    }

    // Called at a semicolon, at the next \f and at a closing brace, so it must bear having nothing
    // to store. A full table still accepts a new name for a number it already has.
    void StoreFont() {
        const QString name = m_fontName.trimmed();
        if (m_fontNumber >= 0 && !name.isEmpty() &&
            (m_fonts.size() < kMaxFonts || m_fonts.count(m_fontNumber)))
            m_fonts[m_fontNumber] = name;
        m_fontName.clear();
    }

    static void AppendBounded(QString& to, const QString& text, int limit) {
        // A piece that does not fit is dropped whole, so the limit holds exactly.
        if (to.size() + text.size() <= limit) to += text;
    }

    // The target of [field] "target", HYPERLINK or INCLUDEPICTURE (switches such as \l are
    // passed over), or empty.
    static QString FieldTarget(const QString& instruction, const QString& field) {
        // HYPERLINK \l "Print" loses the field name, then the switch up to its blank, then the
        // quotes, leaving Print. A longer word such as HYPERLINKS does not match. Without a
        // closing quote the rest is the target; without quotes it ends at the first blank.
        QString rest = instruction.trimmed();
        if (!rest.startsWith(field, Qt::CaseInsensitive) ||
            (rest.size() > field.size() && rest[field.size()].isLetterOrNumber()))
            return {};
        rest = rest.mid(field.size()).trimmed();
        while (rest.startsWith(u'\\')) {
            const qsizetype blank = rest.indexOf(u' ');
            rest = blank < 0 ? QString() : rest.mid(blank + 1).trimmed();
        }
        if (rest.startsWith(u'"')) {
            const qsizetype end = rest.indexOf(u'"', 1);
            return end < 0 ? rest.mid(1) : rest.mid(1, end - 1);
        }
        return rest.section(u' ', 0, 0);
    }

    // A picture is named relative to where the document's resources are looked up, and never
    // leaves that folder.
    static bool SafePictureName(const QString& name) {
        // The colon rules out URL schemes and drive letters. "img/a.png" passes, while "../a.png"
        // and "a//b.png" fail on their parts below.
        if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
            return false;
        const QStringList parts = name.split(u'/');
        return std::none_of(parts.begin(), parts.end(), [](const QString& part) {
            return part.isEmpty() || part == QStringLiteral("..");
        });
    }

    // ---- output

    void InsertPicture(const QString& name) {
        // Text still waiting in the run must go in first, or the picture would land in front of
        // it. The surrogate comes before the run because it is added to the run. Only the name is
        // stored here; the picture is looked up by the document later.
        FlushSurrogate();
        Flush();
        QTextImageFormat image;
        image.setName(name);
        m_cursor.insertImage(image);
    }

    void Emit(const QString& text) {
        // Empty text returns before the surrogate is flushed, so a byte that decodes to nothing
        // yet does not break a pair.
        if (m_state.dest != Dest::Text || text.isEmpty()) return;
        FlushSurrogate();
        AppendRun(text);
    }

    void AppendRun(const QString& text) {
        if (m_formatDirty) {
            QTextCharFormat format = CharFormat();
            // Formats are compared by value, so neighbouring groups with equal formatting, as in
            // {\b a}{\b b}, share one run and one insertion.
            if (format != m_runFormat) {
                // The old run is written before the format is replaced, as Flush uses m_runFormat.
                Flush();
                m_runFormat = format;
            }
            m_formatDirty = false;
        }
        m_run += text;
    }

    void Flush() {
        if (m_run.isEmpty()) return;
        m_cursor.insertText(m_run, m_runFormat);
        m_run.clear();
    }

    void FinishParagraph() {
        FlushSurrogate();
        Flush();
        // Formats the current block without opening another, so the end of the document adds no
        // empty paragraph.
        m_cursor.setBlockFormat(BlockFormat());
    }

    void EndParagraph(bool pageBreak) {
        FlushSurrogate();
        Flush();
        // RTF formats a paragraph by the state in force at its end, so the block is formatted now
        // and not when it was opened.
        m_cursor.setBlockFormat(BlockFormat());
        QTextBlockFormat next = BlockFormat();
        if (pageBreak) next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // The new block starts with the same paragraph format, and with the character format of
        // the last run, which sets the height of a paragraph left empty.
        m_cursor.insertBlock(next, m_runFormat);
    }

    QTextCharFormat CharFormat() const {
        const CharState& ch = m_state.ch;
        QTextCharFormat f;
        f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(ch.italic);
        f.setFontUnderline(ch.underline || !m_state.link.isEmpty());
        f.setFontStrikeOut(ch.strike);
        // Odd values are kept: \fs23 is 11.5 points.
        f.setFontPointSize(ch.halfPoints / 2.0);
        const int font = ch.font >= 0 ? ch.font : m_defaultFont;
        // For a number the font table lacks, no family is set and the view's own font applies.
        if (auto it = m_fonts.find(font); it != m_fonts.end()) f.setFontFamilies(QStringList{it->second});
        // A colour given by the document wins over the blue of links.
        if (QColor c = TableColor(ch.foreground); c.isValid())
            f.setForeground(c);
        else if (!m_state.link.isEmpty())
            f.setForeground(QColor(0, 0, 255));
        if (QColor c = TableColor(ch.background); c.isValid()) f.setBackground(c);
        if (!m_state.link.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(m_state.link);
        }
        return f;
    }

    QTextBlockFormat BlockFormat() const {
        const ParaState& p = m_state.para;
        QTextBlockFormat f;
        f.setAlignment(p.align);
        f.setLeftMargin(TwipsToPixels(p.leftIndent));
        f.setRightMargin(TwipsToPixels(p.rightIndent));
        // A negative first-line indent passes through and gives a hanging indent.
        f.setTextIndent(TwipsToPixels(p.firstIndent));
        f.setTopMargin(TwipsToPixels(p.spaceBefore));
        f.setBottomMargin(TwipsToPixels(p.spaceAfter));
        if (QColor c = TableColor(p.shading); c.isValid()) f.setBackground(c);
        return f;
    }

    // Index 0 is the automatic colour, as is any index the table does not have.
    QColor TableColor(int index) const {
        // Index 0 is refused even if the table gives it a colour. Callers test isValid and set no
        // colour when it fails.
        if (index <= 0 || static_cast<size_t>(index) >= m_colors.size()) return {};
        return m_colors[static_cast<size_t>(index)];
    }

    static bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    std::string_view m_in;
    size_t m_pos = 0;
    bool m_finished = false;
    int m_overflow = 0; // groups open beyond the depth cap
    std::vector<GroupState> m_stack;
    GroupState m_state;
    bool m_starred = false;
    int m_skipChars = 0;
    // First half of a pair waiting for its second; 0 when there is none.
    char16_t m_highSurrogate = 0;
    CodePage m_codePage;

    int m_defaultFont = 0;
    std::map<int, QString> m_fonts;
    int m_fontNumber = -1;
    QString m_fontName;
    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    // Tells an empty entry from black, since \red0\green0\blue0 leaves the same three zeros.
    bool m_colorGiven = false;
    // Kept outside the group state because the instruction's group closes before the result's
    // group reads it.
    QString m_fieldInstruction;

    QTextCursor m_cursor;
    QString m_run;
    // The format of the text in m_run, which may lag behind the state until the next text arrives.
    QTextCharFormat m_runFormat;
    bool m_formatDirty = true;
};

} // namespace

// Replaces the content of doc. The signature must be the very first bytes; otherwise the call
// fails and leaves doc empty. Past that test it reports success even for input that is cut short,
// with whatever text was read.
SX_RtfResult ReadRtf(std::string_view rtf, QTextDocument& doc) {
    doc.clear();
    if (!rtf.starts_with("{\\rtf")) return {false, QStringLiteral("The file is not rich text.")};
    // Keeps the many small insertions from being recorded as undo steps; it stays off afterwards.
    doc.setUndoRedoEnabled(false);
    Reader(rtf, doc).Run();
    return {true, {}};
}
