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
// topics by group. A translation of a topic goes to HELP_DIR/<language>/, under the same name.
// EXAMPLES_DIR receives every example as a program and manifest.txt, one
// "file<TAB>expectation" line each. Output depends on the sources alone, so a build is
// reproducible. A link to a missing topic, a duplicate topic or a malformed header is an error.

#include "core/wholefile.h"
#include "help/scramble.h"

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

class Writer {
public:
    Writer(const std::map<std::string, const Topic*>& topics, const Topic& topic)
        : m_topics(topics), m_topic(topic) {}

    std::string Link(const std::string& target, const std::string& text, int line) {
        auto it = m_topics.find(target);
        if (it == m_topics.end()) Fail(m_topic.source, line, "link to a missing topic: " + target);
        return "{\\field{\\*\\fldinst HYPERLINK \"sxhelp:" + std::string(it->second->kind->name) + "/" +
               target + "\"}{\\fldrslt{\\ul\\cf2 " + Escape(text) + "}}}";
    }

    // **bold**, *italic*, `code` and [[links]] inside a line of prose.
    std::string Inline(std::string_view s, int line) {
        std::string out;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '`') {
                const size_t end = s.find('`', i + 1);
                if (end == std::string_view::npos) Fail(m_topic.source, line, "unclosed `");
                out += "{\\f1\\fs20 " + Escape(s.substr(i + 1, end - i - 1)) + "}";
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
                out += "{\\b " + Inline(s.substr(i + 2, end - i - 2), line) + "}";
                i = end + 2;
            } else if (s[i] == '*' && i + 1 < s.size() && s[i + 1] != ' ' &&
                       s.find('*', i + 1) != std::string_view::npos) {
                const size_t end = s.find('*', i + 1);
                out += "{\\i " + Inline(s.substr(i + 1, end - i - 1), line) + "}";
                i = end + 1;
            } else if (s[i] == '*') {
                // A lone star is only a star.
                out += '*';
                ++i;
            } else {
                size_t next = s.find_first_of("`[*", i + 1);
                if (next == std::string_view::npos) next = s.size();
                out += Escape(s.substr(i, next - i));
                i = next;
            }
        }
        return out;
    }

    std::string Code(const std::vector<std::string>& lines) {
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

private:
    const std::map<std::string, const Topic*>& m_topics;
    const Topic& m_topic;
};

struct Example {
    std::string file, expectation;
    std::vector<std::string> lines;
};

// The topic's own rich text, after the common beginning; its examples are collected.
std::string CompileTopic(const std::map<std::string, const Topic*>& topics, const Topic& t,
                         std::vector<Example>& examples) {
    Writer w(topics, t);
    std::string out;
    out += "\\pard\\sa60{\\b\\fs34\\cf1 " + Escape(t.name) + "}\\par\n";
    out += "\\pard\\sa200{\\i\\fs18\\cf3 " + Escape(std::string(t.kind->title)) + " \\endash  " +
           Escape(t.group.substr(t.group.find(':') == std::string::npos ? 0 : t.group.find(':') + 2)) +
           "}\\par\n";
    if (!t.syntax.empty()) {
        out += "\\pard\\sa40{\\b Syntax}\\par\n";
        out += "\\pard\\li360\\sa200{\\f1\\fs20 " + Escape(t.syntax) + "}\\par\n";
    }

    std::string paragraph;
    auto flushParagraph = [&](bool bullet) {
        if (paragraph.empty()) return;
        if (bullet)
            out += "\\pard\\li540\\fi-220\\sa60 \\bullet  " + paragraph + "\\par\n";
        else
            out += "\\pard\\sa120 " + paragraph + "\\par\n";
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
            if (info.starts_with("example")) {
                Example ex;
                ex.file =
                    std::string(t.kind->prefix) + t.name + "_" + std::to_string(++topicExamples) + ".SX";
                const std::string rest = Trim(std::string_view(info).substr(7));
                if (rest.empty())
                    ex.expectation = "finished";
                else if (rest == "halted")
                    ex.expectation = "halted";
                else if (rest.starts_with("error:"))
                    ex.expectation = "error: " + Trim(std::string_view(rest).substr(6));
                else
                    Fail(t.source, line, "an example expects nothing, \"halted\" or \"error: TEXT\"");
                ex.lines = code;
                examples.push_back(ex);
                out += "\\pard\\sb60\\sa40{\\b\\cf3 Example}\\par\n";
            } else if (!info.empty()) {
                Fail(t.source, line, "unknown block kind " + info);
            }
            out += w.Code(code);
            k = j;
            continue;
        }
        if (text.empty()) {
            flushParagraph(inBullet);
            inBullet = false;
        } else if (text.starts_with("## ")) {
            flushParagraph(inBullet);
            inBullet = false;
            out += "\\pard\\sb160\\sa80{\\b\\fs24\\cf1 " + w.Inline(text.substr(3), line) + "}\\par\n";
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
    return out + "}\n";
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
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), std::streamsize(data.size()));
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", path.string().c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: sxhelpc SOURCE_DIR HELP_DIR EXAMPLES_DIR\n");
        return 64;
    }
    const fs::path sourceDir = argv[1], helpDir = argv[2], examplesDir = argv[3];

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

    // Old topics of renamed sources must not linger: the folder holds what the sources say.
    std::vector<fs::path> outputs = {helpDir, examplesDir};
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
    for (const Topic& t : topics) {
        // A translation's examples are its topic's, which the tests run already.
        std::vector<Example> translatedExamples;
        const std::string rtf = CompileTopic(byName, t, t.language.empty() ? examples : translatedExamples);
        WriteFile(helpDir / t.language / (std::string(t.kind->prefix) + t.name + ".SXH"), rtf, true);
    }

    // The viewer lists the English topics and shows a translation in their place.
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
        // The contents come first in their group.
        if ((a->name == "Contents") != (b->name == "Contents")) return a->name == "Contents";
        return lower(a->name) < lower(b->name);
    });
    std::string index;
    for (const Topic* t : order)
        index += t->group + "\t" + std::string(t->kind->name) + "\t" + t->name + "\n";
    WriteFile(helpDir / "topics.idx", index, false);

    std::string manifest;
    for (const Example& ex : examples) {
        std::string program;
        for (const std::string& line : ex.lines)
            program += line + "\n";
        WriteFile(examplesDir / ex.file, program, false);
        manifest += ex.file + "\t" + ex.expectation + "\n";
    }
    WriteFile(examplesDir / "manifest.txt", manifest, false);
    return 0;
}
