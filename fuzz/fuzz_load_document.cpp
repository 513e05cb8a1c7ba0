// Any byte string loads without a crash, and whatever it loads saves and loads back unchanged.
// A listing, which checks sounds and attached data without keeping them, finds the same records.

#include "docs/docfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Small limits keep each run fast; the loader's limits are the same code at any size. The
// seeds have records at and just past them.
constexpr size_t kFuzzMaxBlockBytes = size_t(1) << 20;
constexpr uint64_t kFuzzMaxDocumentBytes = uint64_t(4) << 20;

class StringSink : public SX_ByteSink {
public:
    bool Write(std::string_view bytes) override {
        m_bytes.append(bytes);
        return true;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// What a save does not carry over as it was: absent windows become zero, and the checksum and
// stamp are written afresh.
SX_DocContents Normalised(SX_DocContents doc) {
    for (auto* rect : {&doc.editWindow, &doc.runWindow, &doc.mainWindow})
        *rect = rect->value_or(SX_Rect{});
    doc.savedChecksum = 0;
    doc.version.reset();
    return doc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SX_LoadOptions options;
    options.maxBlockBytes = kFuzzMaxBlockBytes;
    options.maxDocumentBytes = kFuzzMaxDocumentBytes;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    SX_LoadResult first = LoadDocument(file, {}, options);

    // With nothing left out, sounds and attached data took no room a listing could give to
    // a later record.
    SX_LoadOptions listing = options;
    listing.keepOpaqueData = false;
    SX_LoadResult listed = LoadDocument(file, {}, listing);
    if (first.leftOut.empty() &&
        (listed.status != first.status || listed.records != first.records || !listed.leftOut.empty()))
        std::abort();

    StringSink sink;
    SX_VersionStamp version = first.doc.version.value_or(ProgramVersion());
    if (WriteDocument(first.doc, sink, {}, version).status != SX_SaveStatus::Saved) std::abort();
    SX_LoadResult second = LoadDocument(sink.bytes(), {}, options);
    if (second.status != SX_LoadStatus::Loaded || !second.leftOut.empty() || second.doc.version != version)
        std::abort();
    if (Normalised(second.doc) != Normalised(first.doc)) std::abort();
    return 0;
}
