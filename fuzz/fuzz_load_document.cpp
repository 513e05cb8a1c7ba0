// Any byte string loads without a crash, and whatever it loads saves and loads back unchanged.

#include "docs/docfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Small blocks keep each run fast; the decoder's limits are the same code at any size.
constexpr size_t kFuzzMaxBlockBytes = size_t(1) << 20;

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
    SX_LoadResult first =
        LoadDocument(std::string_view(reinterpret_cast<const char*>(data), size), {}, options);

    StringSink sink;
    SX_VersionStamp version = first.doc.version.value_or(ProgramVersion());
    if (WriteDocument(first.doc, sink, {}, version).status != SX_SaveStatus::Saved) std::abort();
    SX_LoadResult second = LoadDocument(sink.bytes(), {}, options);
    if (second.status != SX_LoadStatus::Loaded || second.doc.version != version) std::abort();
    if (Normalised(second.doc) != Normalised(first.doc)) std::abort();
    return 0;
}
