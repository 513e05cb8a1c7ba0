#pragma once
// File input and output for documents and exports.
//
// A write never leaves a half-written file under the user's name: the bytes go to a temporary
// file in the same folder, which is flushed to disk and then renamed over the target. A failure
// or a crash at any point before the rename leaves the previous file as it was. Reads go
// through ReadRegularFile (core/wholefile.h), each reader with its own size limit.

#include "core/wholefile.h"

#include <functional>
#include <string>
#include <string_view>

// Where a writer puts its bytes.
class SX_ByteSink {
public:
    virtual ~SX_ByteSink() = default;
    // Appends [bytes]; false once the sink has failed (later writes are ignored).
    [[nodiscard]] virtual bool Write(std::string_view bytes) = 0;
};

// True when the file at [path] has no write permission bits: the read-only attribute.
bool IsReadOnlyFile(const std::string& path);

// Replaces [path] with the bytes that [produce] hands to its sink, or leaves it untouched when
// [produce] returns false or anything fails. A symbolic link is written through; the old file's
// permissions are kept.
SX_FileResult WriteFileSafely(const std::string& path, const std::function<bool(SX_ByteSink&)>& produce);

// Replaces [path] with [bytes] in the same way.
SX_FileResult WriteFileBytes(const std::string& path, std::string_view bytes);
