// sxdoc: lists, unpacks and builds program documents without the IDE.
//
// Names inside a document become file names when it is unpacked. A name that could reach
// outside the chosen folder ("/", "..") is refused, whatever the document says.

#include "builtins/commands.h"
#include "core/format.h"
#include "core/messages.h"
#include "docs/bitmap.h"
#include "docs/docfile.h"
#include "docs/mediastores.h"
#include "docs/scan.h"
#include "docs/storeops.h"
#include "lang/program.h"
#include "tools/toolargs.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kExitOk = 0;
// Also the status for a file that cannot be read or written, so a script sees one value for
// everything that went wrong with the data.
constexpr int kExitDamaged = 1;
constexpr int kExitUsage = 64;

// Extract writes the program text under this name, beside the pictures and sounds.
constexpr std::string_view kProgramFile = "program.txt";

constexpr const char* kUsage =
    "usage: sxdoc list FILE.SX\n"
    "       sxdoc extract FILE.SX DIR\n"
    "       sxdoc pack OUT.SX TEXTFILE [--picture NAME=FILE.bmp[@AX,AY]]... [--sound NAME=FILE.wav]...\n"
    "       sxdoc --help | --version\n";

// The view need not end in a zero byte, so the precision bounds what is printed.
void Error(std::string_view text) {
    std::fprintf(stderr, "sxdoc: %.*s\n", int(text.size()), text.data());
}

// Written by length, so a name holding a zero byte is not cut short there.
void Out(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

// Borrows the bytes without copying; the vector must outlive the view and stay unchanged while it
// is used.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The load's messages go to standard error, as the IDE would show them in boxes.
SX_DocReporter StderrReporter() {
    // The message number is dropped, since the text alone is printed; the second callback is left
    // empty.
    return {[](WindowsMsg, const std::string& text) { Error(text); },
            {},
            [](const std::string& text) { Error(text); }};
}

// Loads [path]; false when the file could not be read at all.
bool Load(const std::string& path, SX_LoadResult& result, const SX_LoadOptions& options = {}) {
    result = LoadDocumentFile(path, StderrReporter(), options);
    // Only an unreadable file stops a command. A salvaged one loads, and Damaged turns its state
    // into the exit status once the command has done its work.
    if (result.status == SX_LoadStatus::Unreadable) {
        Error(path + ": " + result.error);
        return false;
    }
    return true;
}

// Counts line ends, and one more for a last line without one: "a\nb" gives 1 + 1 = 2, "a\n" gives
// 1 and empty text gives 0.
size_t CountLines(std::string_view text) {
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    if (!text.empty() && text.back() != '\n') ++lines;
    return lines;
}

// A rectangle the document lacks is printed as four zeros, so the line always has the same number
// of fields.
std::string WindowLine(std::string_view which, const std::optional<SX_Rect>& rect) {
    SX_Rect r = rect.value_or(SX_Rect{});
    return SX_Format("window %s %ld %ld %ld %ld", {which, r.left, r.top, r.right, r.bottom});
}

const char* ChecksumWord(SX_ChecksumState state) {
    switch (state) {
    case SX_ChecksumState::None:
        return "none";
    case SX_ChecksumState::Ok:
        return "ok";
    case SX_ChecksumState::Mismatch:
        return "mismatch";
    }
    // Reached only by a value outside the three states above.
    return "";
}

// The damage a load found, told on standard error; true when there was any, or when records
// were left out.
bool Damaged(SX_LoadResult& result) {
    bool damaged = result.status == SX_LoadStatus::Salvaged || !result.leftOut.empty();
    // Called even when damage is already known, because the call also prints the checksum's own
    // message.
    if (!CheckTextChecksum(result.doc, StderrReporter())) damaged = true;
    return damaged;
}

int List(const std::string& path) {
    // Sizes are all a listing needs of sounds and attached data.
    SX_LoadOptions options;
    // The sizes then have to come from the loaded records' byte counts, not from the sound data in
    // the document.
    options.keepOpaqueData = false;
    SX_LoadResult result;
    if (!Load(path, result, options)) return kExitDamaged;
    const SX_DocContents& doc = result.doc;
    // The listing follows the order of the loader's records; r.index picks the entry in the
    // document's vector for that kind.
    for (const SX_LoadedRecord& r : result.records) {
        switch (r.kind) {
        case SX_DocItem::EditWindow:
            Out(WindowLine("edit", doc.editWindow));
            break;
        case SX_DocItem::RunWindow:
            Out(WindowLine("run", doc.runWindow));
            break;
        case SX_DocItem::MainWindow:
            Out(WindowLine("main", doc.mainWindow));
            break;
        case SX_DocItem::Picture: {
            const SX_PictureRecord& p = doc.pictures[r.index];
            // A picture that does not decode is listed as 0x0 rather than left out.
            std::optional<SX_Bitmap> b = ReadBitmap(p.image); // the loader has read it once already
            Out(SX_Format("picture %s %ldx%ld anchor %ld,%ld",
                          {p.name, b ? b->width : 0, b ? b->height : 0, p.anchorX, p.anchorY}));
            break;
        }
        case SX_DocItem::Sound:
            Out(SX_Format("sound %s %ld", {doc.sounds[r.index].name, long(r.bytes)}));
            break;
        case SX_DocItem::Version: {
            SX_VersionStamp v = doc.version.value_or(SX_VersionStamp{});
            Out(SX_Format("version %ld.%ld.%ld checksum %s",
                          {v.major, v.minor, v.build, ChecksumWord(TextChecksumState(doc))}));
            break;
        }
        case SX_DocItem::Attached:
            Out(SX_Format("attached %ld", {long(r.bytes)}));
            break;
        }
    }
    // Lines first, then bytes: the text "a\nb" is listed as "text 2 3".
    Out(SX_Format("text %ld %ld", {long(CountLines(doc.text)), long(doc.text.size())}));
    // Comes after the output, so a damaged document is still listed as far as it was loaded.
    return Damaged(result) ? kExitDamaged : kExitOk;
}

// Writes [bytes] to [dir]/[file], [file] being made from [name], unless the name could lead
// out of the folder; false on failure.
bool WriteInto(const std::string& dir, std::string_view name, const std::string& file,
               std::string_view bytes) {
    // Both are checked because an ending can hide a bad name: the name ".." with ".bmp" added
    // gives "...bmp", which no longer shows what it was made from.
    if (!IsPlainFileName(name) || !IsPlainFileName(file)) {
        Error(SX_Format("\"%s\" cannot be a file name; skipped", {name}));
        return false;
    }
    std::string path = dir + "/" + file;
    SX_FileResult r = WriteFileBytes(path, bytes);
    if (!r.ok) Error(SX_Format("%s: %s (%s)", {path, WindowsText(WindowsMsg::WriteError), r.error}));
    return r.ok;
}

// Carries on past an item that cannot be written, so one bad name does not cost the others; the
// failure only shows in the exit status.
int Extract(const std::string& path, const std::string& dir) {
    SX_LoadResult result;
    // The default load options apply here, unlike in List, because the sound data itself is
    // written out.
    if (!Load(path, result)) return kExitDamaged;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A folder that exists already is no error. When it cannot be made, the writes below are still
    // tried and each reports its own failure.
    bool ok = !ec;
    if (ec) Error(dir + ": " + ec.message());
    const SX_DocContents& doc = result.doc;
    for (const SX_PictureRecord& p : doc.pictures) {
        // Frames are named as an export names them; the loader has checked every name.
        std::optional<SX_PictureName> name = ParsePictureName(p.name);
        // For a frame the base name is what WriteInto checks, as the file name is built from it; a
        // name that does not parse is treated as a plain picture.
        bool frame = name && name->isFrame;
        std::string file = frame ? FrameExportFileName(name->base, *name) : p.name + ".bmp";
        // The write stands before "&& ok" so that it happens even after an earlier failure; the
        // other way round, the first failure would skip all later items.
        ok = WriteInto(dir, frame ? name->base : p.name, file, AsText(p.image)) && ok;
    }
    for (const SX_SoundRecord& s : doc.sounds)
        ok = WriteInto(dir, s.name, s.name + ".wav", AsText(s.wave)) && ok;
    ok = WriteInto(dir, kProgramFile, std::string(kProgramFile), doc.text) && ok;
    // Damaged comes first so that its messages are printed even when a write has failed too.
    return Damaged(result) || !ok ? kExitDamaged : kExitOk;
}

// {============================== pack

// NAME=FILE with an optional @AX,AY at the end of FILE.
struct PackItem {
    std::string name;
    std::string file;
    // Empty when none was given; Pack then takes the one ProposeAnchor works out from the
    // picture's size.
    std::optional<SX_Anchor> anchor;
    std::string badAnchor; // an anchor beyond what a document holds, as given
};

// Splits "tree=oak.bmp@10,20" into the name "tree", the file "oak.bmp" and the anchor 10,20. False
// without a "=" or without a file; an empty name passes, for Pack to refuse with a message of its
// own.
bool SplitItem(std::string_view arg, PackItem& item, bool withAnchor) {
    // The first "=" divides, so the file name may hold more of them but the item's name cannot.
    size_t eq = arg.find('=');
    if (eq == std::string_view::npos) return false;
    item.name = std::string(arg.substr(0, eq));
    std::string_view file = arg.substr(eq + 1);
    size_t at = file.rfind('@');
    if (withAnchor && at != std::string_view::npos) {
        SX_Scanner scan(file.substr(at + 1));
        // Read as 64-bit values and checked against the range before they are narrowed to 32 bits;
        // a large number is then reported instead of wrapping into a valid one.
        int64_t x = 0, y = 0;
        // Only a well-formed anchor is one; otherwise the "@" belongs to the file name.
        if (scan.Long(x) && scan.Literal(',') && scan.Long(y) && scan.rest().empty()) {
            if (IsFrameCoordinate(x) && IsFrameCoordinate(y))
                item.anchor = SX_Anchor{int32_t(x), int32_t(y)};
            else
                item.badAnchor = std::string(file.substr(at + 1));
            // Cut off for an anchor out of range as well, since it was well formed and so is no
            // part of the file name.
            file = file.substr(0, at);
        }
    }
    item.file = std::string(file);
    return !item.file.empty();
}

// The options come as a flat list, each option followed by its value. All items are checked before
// any file is read, and the output is written last, so a refused item leaves the output file
// untouched.
int Pack(const std::string& out, const std::string& textFile, const std::vector<std::string_view>& options) {
    std::vector<PackItem> pictures, sounds;
    for (size_t i = 0; i < options.size(); ++i) {
        std::string_view opt = options[i];
        bool picture = opt == "--picture", sound = opt == "--sound";
        // An option in the last place has no value after it and is refused here, which keeps the
        // step to the next entry below within the list.
        if ((!picture && !sound) || i + 1 == options.size())
            return ToolUsageError("sxdoc", "give --picture NAME=FILE.bmp[@AX,AY] or --sound NAME=FILE.wav");
        PackItem item;
        // Steps i on to the value, so options[i] in the message below is the item and opt still
        // the option before it.
        if (!SplitItem(options[++i], item, picture))
            return ToolUsageError(
                "sxdoc", SX_Format("%s %s: give %s",
                                   {opt, options[i], picture ? "NAME=FILE.bmp[@AX,AY]" : "NAME=FILE.wav"}));
        if (!item.badAnchor.empty()) {
            Error(SX_Format("anchor %s of \"%s\" is out of range (-%ld to %ld)",
                            {item.badAnchor, item.name, kMaxFrameCoordinate, kMaxFrameCoordinate}));
            return kExitUsage;
        }
        // Tested before the name is parsed, so that an empty name gets its own message.
        if (picture && item.name.empty()) {
            Error(WindowsText(WindowsMsg::NullPictureName));
            return kExitUsage;
        }
        if (picture && (!ParsePictureName(item.name) || item.name.find('\n') != std::string::npos)) {
            Error(RunText(RunErr::IllegalPictureName, {item.name}));
            return kExitUsage;
        }
        // A sound's name has no grammar to pass, only that it is not empty and stays on one line.
        if (sound && (item.name.empty() || item.name.find('\n') != std::string::npos)) {
            Error(SX_Format("\"%s\" cannot name a sound", {item.name}));
            return kExitUsage;
        }
        (picture ? pictures : sounds).push_back(std::move(item));
    }

    std::string text;
    SX_FileResult read = ReadRegularFile(textFile, kMaxProgramFileBytes, text);
    if (!read.ok) {
        Error(textFile + ": " + read.error);
        return kExitDamaged;
    }
    // Through the stores, as the IDE saves: a later item replaces an earlier one of its name,
    // and the document holds the stores' content in the stores' own order.
    SX_Environment env{TheCmdTable()};
    SX_MediaStores stores(env);
    // Runs parallel to pictures: entry i holds the file of item i. Every failure in the loop
    // returns, so the two cannot get out of step, which the search after Give relies on.
    std::vector<std::vector<uint8_t>> pictureBytes;
    for (const PackItem& item : pictures) {
        std::vector<uint8_t>& bytes = pictureBytes.emplace_back();
        std::optional<SX_Bitmap> bitmap;
        // A file that cannot be read and one that is no bitmap both leave this empty and end in
        // the same message.
        if (ReadRegularFile(item.file, kMaxMediaFileBytes, bytes).ok) bitmap = ReadBitmap(bytes);
        if (!bitmap) {
            Error(item.file + ": " + WindowsText(WindowsMsg::UnreadableBitmap));
            return kExitDamaged;
        }
        SX_Anchor anchor = item.anchor.value_or(ProposeAnchor(bitmap->width, bitmap->height));
        // Takes the path, not the bytes read above, so it can still find the bitmap unreadable and
        // that status is handled again.
        SX_StoreResult stored = stores.ImportPicture(item.file, item.name, {anchor.x, anchor.y});
        if (stored.status == SX_StoreStatus::UnreadableBitmap) {
            Error(item.file + ": " + WindowsText(WindowsMsg::UnreadableBitmap));
            return kExitDamaged;
        }
        // Whatever else the store refuses is put down to the name, hence the usage status.
        if (!stored.ok()) {
            Error(RunText(RunErr::IllegalPictureName, {item.name}));
            return kExitUsage;
        }
    }
    for (const PackItem& item : sounds) {
        SX_StoreResult stored = stores.ImportSound(item.file, item.name);
        if (!stored.ok()) {
            Error(item.file + ": " + stored.detail);
            return kExitDamaged;
        }
    }
    SX_DocContents doc;
    doc.text = std::move(text);
    // Fills the document from the stores; the records below exist only after this.
    stores.Give(doc);
    // Each picture keeps the bytes of its file (the stores hold decoded frames); the last file
    // given for a name is the one the stores kept.
    for (SX_PictureRecord& record : doc.pictures) {
        const std::optional<SX_PictureName> stored = ParsePictureName(record.name);
        // Searches from the back because a later item replaces an earlier one: with a=1.bmp and
        // a=2.bmp, item 1 matches first and the record gets the bytes of 2.bmp.
        for (size_t i = pictures.size(); i-- > 0;) {
            // Compares parsed names, not their spelling, so that a record matches however the
            // store writes its name.
            if (ParsePictureName(pictures[i].name) != stored) continue;
            record.image = pictureBytes[i];
            break;
        }
    }

    SX_SaveResult saved = SaveDocument(out, doc);
    switch (saved.status) {
    case SX_SaveStatus::Saved:
        return kExitOk;
    case SX_SaveStatus::TooLarge:
        Error(SX_Format("%s: \"%s\" is too large for a document", {out, saved.detail}));
        return kExitDamaged;
    // Every status but the two above is told as a write error, with the detail as the reason.
    default:
        Error(SX_Format("%s: %s (%s)", {out, WindowsText(WindowsMsg::WriteError), saved.detail}));
        return kExitDamaged;
    }
}

// }==============================

} // namespace

int main(int argc, char** argv) {
    // Set before anything else, so that an internal error in the argument reading is reported too.
    SetInternalErrorReporter([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    constexpr SX_ToolOption kOptions[] = {{"picture", true}, {"sound", true}};
    SX_ToolArguments args;
    // A status here means the program is to end at once, before any command is looked at.
    if (std::optional<int> status = ReadToolArguments(argc, argv, "sxdoc", kUsage, kOptions, args))
        return *status;
    const std::vector<std::string>& words = args.operands;
    const std::string_view command = words.empty() ? std::string_view() : std::string_view(words[0]);
    // Comes before the test that refuses options, as pack is the one command that takes them.
    if (command == "pack" && words.size() == 3) {
        // Pack reads its items as they were given, each option before its value.
        std::vector<std::string_view> items;
        for (const auto& [name, value] : args.options) {
            items.push_back(name);
            items.push_back(value);
        }
        return Pack(words[1], words[2], items);
    }
    if (!args.options.empty()) return ToolUsageError("sxdoc", "--picture and --sound go with pack");
    if (command == "list" && words.size() == 2) return List(words[1]);
    if (command == "extract" && words.size() == 3) return Extract(words[1], words[2]);
    if (command.empty()) return ToolUsageError("sxdoc", "give a command: list, extract or pack");
    // A known command falls through to the last message, which is then about its number of
    // operands.
    if (command != "list" && command != "extract" && command != "pack")
        return ToolUsageError("sxdoc", SX_Format("unknown command '%s'", {command}));
    return ToolUsageError("sxdoc",
                          SX_Format("%s takes %s", {command, command == "list"      ? "FILE.SX"
                                                             : command == "extract" ? "FILE.SX DIR"
                                                                                    : "OUT.SX TEXTFILE"}));
}
