// sxhelpc: compiles the language reference into the help folder that SX_Help reads.
//
//   sxhelpc SOURCE_DIR HELP_DIR EXAMPLES_DIR
//
// Every SOURCE_DIR/**/*.md is one topic: a header of "key: value" lines (kind, topic, group,
// syntax, and language for a translation) ended by "---", then a body in a small markup:
//   ## Heading          a heading
//   - item              a bullet item (indented lines continue it)
//   ```                 a block of program text, shown as it stands
//   ```example          a program that the tests run and that must finish
//   ```example halted   a program that must end by Halt
//   ```example error: T a program that must end with the run-time or compile error T
//   `code` **bold** *italic* [[Topic]] [[Topic|text]]   inside a paragraph or item
// Other lines form paragraphs, separated by blank lines.
//
// HELP_DIR receives 0.SXH (the rich-text beginning every topic shares), one scrambled
// C<keyword>.SXH, B<name>.SXH or T<name>.SXH per topic and topics.idx, the viewer's list of
// topics by group. A translation of a topic (a "language" line in its header) goes to
// HELP_DIR/<language>/ under the same name. Every example is shown with its picture,
// HELP_DIR/pictures/<topic>_<n>.png (drawn from it after this step), the message it ends with if it expects
// an error, and a link "Open in editor" to HELP_DIR/examples/<topic>_<n>.SX, which is written here.
// EXAMPLES_DIR receives every example as a program and manifest.txt, one "file<TAB>expectation" line each.
// Output depends on the sources alone, so a build is reproducible. A link to a missing topic, a duplicate
// topic or a malformed header is an error.
//
//   sxhelpc --html SOURCE_DIR HTML_FILE
//
// writes the same topics instead as one UTF-8 file of HTML articles, in the side panel's order,
// for the web page: the same reading of the markup, another output.

#include "core/wholefile.h"
#include "help/scramble.h"
#include "tools/htmltext.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Kind {
    std::string_view name, prefix, title;
};
constexpr Kind kKinds[] = {
    {"Topic", "T", "Scribbix Reference"},
    {"Statement", "C", "Scribbix Statements"},
    {"BI", "B", "Scribbix Built-In Functions"},
};

// The groups of the side panel, in order; a topic's group must be one of them.
constexpr std::string_view kGroups[] = {
    "Reference",
    "Statements: Basic Drawing",
    "Statements: Advanced Drawing",
    "Statements: Program Control",
    "Statements: Miscellaneous",
    "Built-In Functions: Math",
    "Built-In Functions: Strings",
    "Built-In Functions: State",
    "Built-In Functions: Pen",
    "Built-In Functions: Variables",
    "Built-In Functions: Lists",
    "Built-In Functions: Input and Output",
    "Built-In Functions: Miscellaneous",
};

// The beginning every topic shares: fonts, colours and the body style.
// Colours: 1 titles, 2 links, 3 notes, 4 program-text background, 5 errors.
constexpr std::string_view kCommonHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
    "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
    "{\\colortbl;\\red0\\green0\\blue128;\\red0\\green0\\blue255;\\red96\\green96\\blue96;"
    "\\red238\\green240\\blue244;\\red160\\green0\\blue0;}"
    "\\viewkind4\\pard\\plain\\f0\\fs21\n";

struct Topic {
    fs::path source;
    const Kind* kind = nullptr;
    std::string name, group, syntax;
    std::string language; // a translation's language ("de"); empty for the English topic
    std::vector<std::string> body;
    int bodyLine = 0; // line number of the body's first line, for messages
};

// A topic's source is a page or two of markup; anything this long is no topic.
constexpr uint64_t kMaxSourceBytes = uint64_t(16) << 20;

[[noreturn]] void Fail(const fs::path& file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.string().c_str(), line, what.c_str());
    std::exit(1);
}

std::string Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

const Kind* FindKind(std::string_view name) {
    for (const Kind& k : kKinds)
        if (k.name == name) return &k;
    return nullptr;
}

int GroupIndex(std::string_view group) {
    for (size_t i = 0; i < std::size(kGroups); ++i)
        if (kGroups[i] == group) return int(i);
    return -1;
}

Topic ReadTopic(const fs::path& file) {
    std::string text;
    if (!ReadRegularFile(file.string(), kMaxSourceBytes, text).ok) Fail(file, 0, "cannot read");
    std::istringstream in(std::move(text));
    Topic t;
    t.source = file;
    std::string line;
    int number = 0;
    bool inHeader = true;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!inHeader) {
            t.body.push_back(line);
            continue;
        }
        if (line == "---") {
            inHeader = false;
            t.bodyLine = number + 1;
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos) Fail(file, number, "header line without a colon");
        const std::string key = Trim(std::string_view(line).substr(0, colon));
        const std::string value = Trim(std::string_view(line).substr(colon + 1));
        if (key == "kind")
            t.kind = FindKind(value);
        else if (key == "topic")
            t.name = value;
        else if (key == "group")
            t.group = value;
        else if (key == "syntax")
            t.syntax = value;
        else if (key == "language")
            t.language = value;
        else
            Fail(file, number, "unknown header key " + key);
    }
    if (inHeader) Fail(file, number, "no \"---\" after the header");
    if (!t.kind) Fail(file, 1, "kind must be Topic, Statement or BI");
    if (t.name.empty() || t.name.find_first_of("/\\\t") != std::string::npos) Fail(file, 1, "bad topic name");
    if (GroupIndex(t.group) < 0) Fail(file, 1, "unknown group " + t.group);
    if (t.language.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_") !=
        std::string::npos)
        Fail(file, 1, "bad language " + t.language);
    return t;
}

// ---- rich text

// Text as 7-bit rich text: the three special characters escaped, anything beyond ASCII as \uN.
std::string Escape(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            if (c == '\\' || c == '{' || c == '}') out += '\\';
            if (c >= 0x20 || c == '\t') out += char(c);
            ++i;
            continue;
        }
        // Decode one UTF-8 sequence; a malformed one becomes "?".
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        uint32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
        bool ok = extra > 0 && i + size_t(extra) < utf8.size() + 1;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + size_t(k) >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += ok ? size_t(extra) + 1 : 1;
        if (!ok) {
            out += '?';
            continue;
        }
        auto unit = [&out](uint32_t u) {
            out += "\\u" + std::to_string(u > 32767 ? int(u) - 65536 : int(u)) + "?";
        };
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

// How each piece of a topic is written: the help folder's rich text and the web page's HTML are
// two of these, so one reading of the markup serves both.
// The folders of the help folder that hold the examples' programs and their pictures.
constexpr std::string_view kExampleFolder = "examples";
constexpr std::string_view kPictureFolder = "pictures";

// The expectation of an example that ends with an error, before the message's beginning.
constexpr std::string_view kErrorExpectation = "error: ";

class Markup {
public:
    virtual ~Markup() = default;
    // Prose, as it stands in the source (UTF-8).
    virtual std::string Text(std::string_view utf8) const = 0;
    virtual std::string InlineCode(std::string_view utf8) const = 0;
    virtual std::string Link(const Topic& target, const std::string& text) const = 0;
    virtual std::string Bold(const std::string& inner) const = 0;
    virtual std::string Italic(const std::string& inner) const = 0;
    // The topic's name, its kind's title and the part of its group after the colon.
    virtual std::string Title(const Topic& t, std::string_view groupTail) const = 0;
    virtual std::string Syntax(std::string_view syntax) const = 0;
    virtual std::string Heading(const std::string& inner) const = 0;
    virtual std::string Paragraph(const std::string& inner) const = 0;
    virtual std::string Bullet(const std::string& inner) const = 0;
    // A block of program text; an example is preceded by its label.
    virtual std::string ExampleLabel() const = 0;
    virtual std::string CodeBlock(const std::vector<std::string>& lines, bool example) const = 0;
    // What follows the program of the example [name] (<topic>_<n>) that ends as [expectation].
    virtual std::string ExampleResult(std::string_view name, std::string_view expectation) const = 0;
    virtual std::string End() const = 0;
};

class RichText final : public Markup {
public:
    std::string Text(std::string_view utf8) const override { return Escape(utf8); }
    std::string InlineCode(std::string_view utf8) const override {
        return "{\\f1\\fs20 " + Escape(utf8) + "}";
    }
    std::string Link(const Topic& target, const std::string& text) const override {
        return "{\\field{\\*\\fldinst HYPERLINK \"sxhelp:" + std::string(target.kind->name) + "/" +
               target.name + "\"}{\\fldrslt{\\ul\\cf2 " + Escape(text) + "}}}";
    }
    std::string Bold(const std::string& inner) const override { return "{\\b " + inner + "}"; }
    std::string Italic(const std::string& inner) const override { return "{\\i " + inner + "}"; }
    std::string Title(const Topic& t, std::string_view groupTail) const override {
        return "\\pard\\sa60{\\b\\fs34\\cf1 " + Escape(t.name) + "}\\par\n" +
               "\\pard\\sa200{\\i\\fs18\\cf3 " + Escape(std::string(t.kind->title)) + " \\endash  " +
               Escape(groupTail) + "}\\par\n";
    }
    std::string Syntax(std::string_view syntax) const override {
        return "\\pard\\sa40{\\b Syntax}\\par\n\\pard\\li360\\sa200{\\f1\\fs20 " + Escape(syntax) +
               "}\\par\n";
    }
    std::string Heading(const std::string& inner) const override {
        return "\\pard\\sb160\\sa80{\\b\\fs24\\cf1 " + inner + "}\\par\n";
    }
    std::string Paragraph(const std::string& inner) const override {
        return "\\pard\\sa120 " + inner + "\\par\n";
    }
    std::string Bullet(const std::string& inner) const override {
        return "\\pard\\li540\\fi-220\\sa60 \\bullet  " + inner + "\\par\n";
    }
    std::string ExampleLabel() const override { return "\\pard\\sb60\\sa40{\\b\\cf3 Example}\\par\n"; }
    std::string CodeBlock(const std::vector<std::string>& lines, bool) const override {
        std::string out;
        for (size_t k = 0; k < lines.size(); ++k) {
            const bool first = k == 0, last = k + 1 == lines.size();
            out += "\\pard\\li360\\ri360";
            out += first ? "\\sb60" : "";
            out += last ? "\\sa160" : "\\sa0";
            // An empty line keeps its height with a blank.
            out += "\\cbpat4{\\f1\\fs20 " + (lines[k].empty() ? std::string(" ") : Escape(lines[k])) +
                   "}\\par\n";
        }
        return out;
    }
    // The picture of what it draws, the message it ends with when it ends with an error, and the
    // link that opens it in the environment as a new program.
    std::string ExampleResult(std::string_view name, std::string_view expectation) const override {
        std::string out = "\\pard\\li360\\sa40{\\field{\\*\\fldinst INCLUDEPICTURE \"" +
                          std::string(kPictureFolder) + "/" + Escape(name) + ".png\"}{\\fldrslt }}\\par\n";
        if (expectation.starts_with(kErrorExpectation))
            out += "\\pard\\li360\\sa40{\\i\\cf3 Message:} {\\cf5 " +
                   Escape(expectation.substr(kErrorExpectation.size())) + "}\\par\n";
        return out + "\\pard\\li360\\sa200{\\field{\\*\\fldinst HYPERLINK \"sxexample:" + Escape(name) +
               "\"}{\\fldrslt{\\ul\\cf2 Open in editor}}}\\par\n";
    }
    std::string End() const override { return "}\n"; }
};

// The element id of a topic in the page: kinds keep topics of the same name apart.
std::string HtmlId(const Topic& t) {
    return "topic-" + std::string(t.kind->name) + "-" + EscapeHtml(t.name);
}

class Html final : public Markup {
public:
    std::string Text(std::string_view utf8) const override { return EscapeHtml(utf8); }
    std::string InlineCode(std::string_view utf8) const override {
        return "<code>" + EscapeHtml(utf8) + "</code>";
    }
    std::string Link(const Topic& target, const std::string& text) const override {
        return "<a class=\"topic-link\" href=\"#" + HtmlId(target) + "\">" + EscapeHtml(text) + "</a>";
    }
    std::string Bold(const std::string& inner) const override { return "<strong>" + inner + "</strong>"; }
    std::string Italic(const std::string& inner) const override { return "<em>" + inner + "</em>"; }
    std::string Title(const Topic& t, std::string_view groupTail) const override {
        return "<h2 class=\"topic-title\">" + EscapeHtml(t.name) + "</h2>\n<p class=\"topic-kind\">" +
               EscapeHtml(t.kind->title) + " \xE2\x80\x93 " + EscapeHtml(groupTail) + "</p>\n";
    }
    std::string Syntax(std::string_view syntax) const override {
        return "<h3>Syntax</h3>\n<p class=\"syntax\"><code>" + EscapeHtml(syntax) + "</code></p>\n";
    }
    std::string Heading(const std::string& inner) const override { return "<h3>" + inner + "</h3>\n"; }
    std::string Paragraph(const std::string& inner) const override { return "<p>" + inner + "</p>\n"; }
    std::string Bullet(const std::string& inner) const override {
        return "<ul><li>" + inner + "</li></ul>\n";
    }
    std::string ExampleLabel() const override { return "<h4 class=\"example-label\">Example</h4>\n"; }
    std::string CodeBlock(const std::vector<std::string>& lines, bool example) const override {
        std::string text;
        for (const std::string& line : lines)
            text += EscapeHtml(line) + "\n";
        if (!example) return "<pre class=\"program\">" + text + "</pre>\n";
        return "<div class=\"example\"><pre class=\"program\">" + text +
               "</pre><button type=\"button\" class=\"open-example\">Open in editor</button></div>\n";
    }
    // The page's example carries its own button (CodeBlock).
    std::string ExampleResult(std::string_view, std::string_view) const override { return {}; }
    std::string End() const override { return {}; }
};

class Writer {
public:
    Writer(const std::map<std::string, const Topic*>& topics, const Topic& topic, const Markup& markup)
        : m_topics(topics), m_topic(topic), m_markup(markup) {}

    std::string Link(const std::string& target, const std::string& text, int line) {
        auto it = m_topics.find(target);
        if (it == m_topics.end()) Fail(m_topic.source, line, "link to a missing topic: " + target);
        return m_markup.Link(*it->second, text);
    }

    // **bold**, *italic*, `code` and [[links]] inside a line of prose.
    std::string Inline(std::string_view s, int line) {
        std::string out;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '`') {
                const size_t end = s.find('`', i + 1);
                if (end == std::string_view::npos) Fail(m_topic.source, line, "unclosed `");
                out += m_markup.InlineCode(s.substr(i + 1, end - i - 1));
                i = end + 1;
            } else if (s.substr(i, 2) == "[[") {
                const size_t end = s.find("]]", i + 2);
                if (end == std::string_view::npos) Fail(m_topic.source, line, "unclosed [[");
                const std::string inside(s.substr(i + 2, end - i - 2));
                const size_t bar = inside.find('|');
                out += bar == std::string::npos ? Link(inside, inside, line)
                                                : Link(inside.substr(0, bar), inside.substr(bar + 1), line);
                i = end + 2;
            } else if (s.substr(i, 2) == "**") {
                const size_t end = s.find("**", i + 2);
                if (end == std::string_view::npos) Fail(m_topic.source, line, "unclosed **");
                out += m_markup.Bold(Inline(s.substr(i + 2, end - i - 2), line));
                i = end + 2;
            } else if (s[i] == '*' && i + 1 < s.size() && s[i + 1] != ' ' &&
                       s.find('*', i + 1) != std::string_view::npos) {
                const size_t end = s.find('*', i + 1);
                out += m_markup.Italic(Inline(s.substr(i + 1, end - i - 1), line));
                i = end + 1;
            } else if (s[i] == '*') {
                // A lone star is only a star.
                out += '*';
                ++i;
            } else {
                size_t next = s.find_first_of("`[*", i + 1);
                if (next == std::string_view::npos) next = s.size();
                out += m_markup.Text(s.substr(i, next - i));
                i = next;
            }
        }
        return out;
    }

private:
    const std::map<std::string, const Topic*>& m_topics;
    const Topic& m_topic;
    const Markup& m_markup;
};

struct Example {
    std::string name; // in the help folder: <topic>_<n>
    std::string file, expectation;
    std::vector<std::string> lines;
};

// The topic's own text in [markup] (for rich text, what follows the common beginning); its
// examples are collected.
std::string CompileTopic(const std::map<std::string, const Topic*>& topics, const Topic& t,
                         const Markup& markup, std::vector<Example>& examples) {
    Writer w(topics, t, markup);
    std::string out;
    out += markup.Title(t, std::string_view(t.group).substr(
                               t.group.find(':') == std::string::npos ? 0 : t.group.find(':') + 2));
    if (!t.syntax.empty()) out += markup.Syntax(t.syntax);

    std::string paragraph;
    auto flushParagraph = [&](bool bullet) {
        if (paragraph.empty()) return;
        out += bullet ? markup.Bullet(paragraph) : markup.Paragraph(paragraph);
        paragraph.clear();
    };
    bool inBullet = false;
    int topicExamples = 0;
    for (size_t k = 0; k < t.body.size(); ++k) {
        const int line = t.bodyLine + int(k);
        const std::string& raw = t.body[k];
        const std::string text = Trim(raw);
        if (text.starts_with("```")) {
            flushParagraph(inBullet);
            inBullet = false;
            const std::string info = Trim(std::string_view(text).substr(3));
            std::vector<std::string> code;
            size_t j = k + 1;
            for (; j < t.body.size() && Trim(t.body[j]) != "```"; ++j)
                code.push_back(t.body[j]);
            if (j == t.body.size()) Fail(t.source, line, "unclosed ```");
            const bool example = info.starts_with("example");
            if (example) {
                Example ex;
                ex.name = t.name + "_" + std::to_string(++topicExamples);
                ex.file = std::string(t.kind->prefix) + ex.name + ".SX";
                const std::string rest = Trim(std::string_view(info).substr(7));
                if (rest.empty())
                    ex.expectation = "finished";
                else if (rest == "halted")
                    ex.expectation = "halted";
                else if (rest.starts_with("error:"))
                    ex.expectation = std::string(kErrorExpectation) + Trim(std::string_view(rest).substr(6));
                else
                    Fail(t.source, line, "an example expects nothing, \"halted\" or \"error: TEXT\"");
                ex.lines = code;
                examples.push_back(ex);
                out += markup.ExampleLabel();
            } else if (!info.empty()) {
                Fail(t.source, line, "unknown block kind " + info);
            }
            out += markup.CodeBlock(code, example);
            if (example) out += markup.ExampleResult(examples.back().name, examples.back().expectation);
            k = j;
            continue;
        }
        if (text.empty()) {
            flushParagraph(inBullet);
            inBullet = false;
        } else if (text.starts_with("## ")) {
            flushParagraph(inBullet);
            inBullet = false;
            out += markup.Heading(w.Inline(text.substr(3), line));
        } else if (text.starts_with("- ")) {
            flushParagraph(inBullet);
            inBullet = true;
            paragraph = w.Inline(text.substr(2), line);
        } else {
            if (!paragraph.empty()) paragraph += " ";
            paragraph += w.Inline(text, line);
        }
    }
    flushParagraph(inBullet);
    return out + markup.End();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", path.string().c_str());
        std::exit(1);
    }
}

void WriteFile(const fs::path& path, const std::string& bytes, bool scramble) {
    std::string data = bytes;
    for (char& c : data) {
        if (static_cast<unsigned char>(c) & 0x80) {
            std::fprintf(stderr, "%s: rich text must be 7-bit\n", path.string().c_str());
            std::exit(1);
        }
        if (scramble) c = ScrambleByte(c);
    }
    WriteBytes(path, data);
}

// The topics in the order of the viewer's side panel: by group, the contents first in theirs,
// then by name regardless of case.
std::vector<const Topic*> IndexOrder(const std::vector<Topic>& topics) {
    // The English topics; a translation is shown in its topic's place.
    std::vector<const Topic*> order;
    for (const Topic& t : topics)
        if (t.language.empty()) order.push_back(&t);
    auto lower = [](std::string s) {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::stable_sort(order.begin(), order.end(), [&](const Topic* a, const Topic* b) {
        const int ga = GroupIndex(a->group), gb = GroupIndex(b->group);
        if (ga != gb) return ga < gb;
        if ((a->name == "Contents") != (b->name == "Contents")) return a->name == "Contents";
        return lower(a->name) < lower(b->name);
    });
    return order;
}

// The help folder and the example programs.
void WriteHelpFolder(const std::vector<Topic>& topics, const std::map<std::string, const Topic*>& byName,
                     const fs::path& helpDir, const fs::path& examplesDir) {
    // Old topics of renamed sources must not linger: the folder holds what the sources say.
    const fs::path helpExamples = helpDir / kExampleFolder;
    std::vector<fs::path> outputs = {helpDir, examplesDir, helpExamples};
    for (const Topic& t : topics)
        if (!t.language.empty()) outputs.push_back(helpDir / t.language);
    for (const fs::path& dir : outputs) {
        fs::create_directories(dir);
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".SXH" || ext == ".SX" || ext == ".idx" || ext == ".txt") fs::remove(entry.path());
        }
    }

    WriteFile(helpDir / "0.SXH", std::string(kCommonHeader), true);
    std::vector<Example> examples;
    const RichText rtf;
    for (const Topic& t : topics) {
        // A translation shows its topic's examples, which are written and run already.
        std::vector<Example> translatedExamples;
        WriteFile(helpDir / t.language / (std::string(t.kind->prefix) + t.name + ".SXH"),
                  CompileTopic(byName, t, rtf, t.language.empty() ? examples : translatedExamples), true);
    }

    std::string index;
    for (const Topic* t : IndexOrder(topics))
        index += t->group + "\t" + std::string(t->kind->name) + "\t" + t->name + "\n";
    WriteFile(helpDir / "topics.idx", index, false);

    std::string manifest;
    for (const Example& ex : examples) {
        std::string program;
        for (const std::string& line : ex.lines)
            program += line + "\n";
        WriteFile(examplesDir / ex.file, program, false);
        WriteFile(helpExamples / (ex.name + ".SX"), program, false);
        manifest += ex.file + "\t" + ex.expectation + "\n";
    }
    WriteFile(examplesDir / "manifest.txt", manifest, false);
}

// Every topic as an HTML article, in the side panel's order, in one UTF-8 file for the web page.
void WriteHtml(const std::vector<Topic>& topics, const std::map<std::string, const Topic*>& byName,
               const fs::path& file) {
    const Html html;
    std::vector<Example> examples;
    std::string out;
    for (const Topic* t : IndexOrder(topics)) {
        std::string body = CompileTopic(byName, *t, html, examples);
        // Neighbouring bullet items make one list.
        for (size_t at; (at = body.find("</li></ul>\n<ul><li>")) != std::string::npos;)
            body.replace(at, 19, "</li>\n<li>");
        out += "<article class=\"topic\" id=\"" + HtmlId(*t) + "\" data-kind=\"" +
               std::string(t->kind->name) + "\" data-topic=\"" + EscapeHtml(t->name) + "\" data-group=\"" +
               EscapeHtml(t->group) + "\">\n" + body + "</article>\n";
    }
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    WriteBytes(file, out);
}

} // namespace

int main(int argc, char** argv) {
    const bool html = argc == 4 && std::string_view(argv[1]) == "--html";
    if (argc != 4) {
        std::fprintf(stderr, "usage: sxhelpc SOURCE_DIR HELP_DIR EXAMPLES_DIR\n"
                             "       sxhelpc --html SOURCE_DIR HTML_FILE\n");
        return 64;
    }
    const fs::path sourceDir = argv[html ? 2 : 1];

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir))
        if (entry.is_regular_file() && entry.path().extension() == ".md") files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::vector<Topic> topics;
    for (const fs::path& file : files)
        topics.push_back(ReadTopic(file));
    // Links resolve to the English topics; a translation needs one of its name.
    std::map<std::string, const Topic*> byName;
    std::set<std::pair<std::string, std::string>> translated;
    for (const Topic& t : topics)
        if (t.language.empty() && !byName.emplace(t.name, &t).second)
            Fail(t.source, 1, "a second topic named " + t.name);
    for (const Topic& t : topics) {
        if (t.language.empty()) continue;
        if (!byName.contains(t.name)) Fail(t.source, 1, "a translation of no topic: " + t.name);
        if (!translated.emplace(t.language, t.name).second)
            Fail(t.source, 1, "a second " + t.language + " topic named " + t.name);
    }

    if (html)
        WriteHtml(topics, byName, argv[3]);
    else
        WriteHelpFolder(topics, byName, argv[2], argv[3]);
    return 0;
}
