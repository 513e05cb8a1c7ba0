#include "docs/programfile.h"

bool ReadProgramDocument(const std::filesystem::path& path, SX_ProgramText* read,
                         const SX_DocReporter& reporter, const SX_DocContentsSink& sink,
                         const SX_LoadOptions& options) {
    SX_LoadResult loaded = LoadDocumentFile(path.string(), reporter, options);
    if (loaded.status == SX_LoadStatus::Unreadable) return false;
    read->text = std::move(loaded.doc.text);
    read->unmapped = std::move(loaded.unmapped);
    if (sink) sink(loaded.doc);
    return true;
}
