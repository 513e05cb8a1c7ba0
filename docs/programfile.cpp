/*
 * Turns a loaded document into program text and passes the rest on. Both entry points load first
 * and share one helper for handing over the result; only the file route can report failure.
 */
#include "docs/programfile.h"

namespace {

// The text is moved out before the sink runs, so a sink must not rely on doc.text.
void Take(SX_LoadResult& loaded, SX_ProgramText* read, const SX_DocContentsSink& sink) {
    read->text = std::move(loaded.doc.text);
    read->unmapped = std::move(loaded.unmapped);
    if (sink) sink(loaded.doc);
}

} // namespace

void ReadProgramBytes(std::string_view bytes, SX_ProgramText* read, const SX_DocReporter& reporter,
                      const SX_DocContentsSink& sink, const SX_LoadOptions& options) {
    SX_LoadResult loaded = LoadDocument(bytes, reporter, options);
    Take(loaded, read, sink);
}

bool ReadProgramDocument(const std::filesystem::path& path, SX_ProgramText* read,
                         const SX_DocReporter& reporter, const SX_DocContentsSink& sink,
                         const SX_LoadOptions& options) {
    SX_LoadResult loaded = LoadDocumentFile(path.string(), reporter, options);
    // Returns before the helper, so read is untouched and the sink is not called.
    if (loaded.status == SX_LoadStatus::Unreadable) return false;
    Take(loaded, read, sink);
    return true;
}
