#pragma once
// The picture and sound stores as documents and imports see them: a loaded document's pictures
// and sounds go into the stores, a saved one takes the stores' whole content, and the store
// operations of import, export, rename and delete (their dialogs live with the IDE).
//
// The picture store changes only on the thread that runs programs: every change goes through
// [onStoreThread], which the IDE points at a request to its run thread (waiting for it) and the
// headless runner leaves to run the work at once.

#include "docs/bitmap.h"
#include "docs/docfile.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SX_Environment;

// Outcomes of the store operations, for the messages the IDE shows.
enum class SX_StoreStatus {
    Done,
    UnreadableBitmap, // the bitmap file cannot be read
    IllegalName,      // the picture store refuses the name
    UnreadableFile,   // a sound file cannot be read; the detail says why
    WriteError,       // an export could not write its file
    Missing,          // no such picture or sound
    NotAllDeleted,    // some of the pictures were not deleted
};

struct SX_StoreResult {
    SX_StoreStatus status = SX_StoreStatus::Done;
    std::string detail;
    bool ok() const { return status == SX_StoreStatus::Done; }
};

class SX_MediaStores {
public:
    using StoreThread = std::function<bool(const std::function<bool()>& work)>;
    explicit SX_MediaStores(SX_Environment& env, StoreThread onStoreThread = {});

    // How much a document loaded for the stores may bring: a share of [memoryLimitBytes], the
    // memory limit of runs. It may change while a run loads libraries.
    void SetMemoryLimit(int64_t memoryLimitBytes) { m_memoryLimit.store(memoryLimitBytes); }
    SX_LoadOptions LoadOptions() const;

    // Loading: [doc]'s pictures and sounds go into the stores, replacing same-named ones, and
    // leave [doc].
    void Take(SX_DocContents& doc);
    // Saving: [doc] carries the whole content of both stores, in the stores' order.
    void Give(SX_DocContents& doc) const;

    // A .BMP file becomes the single-frame picture [name] with [anchor] (from its top-left).
    SX_StoreResult ImportPicture(const std::string& path, const std::string& name, SX_Point anchor);
    // The bitmap of the file at [path], for the import's proposals.
    static std::optional<SX_Bitmap> ReadPictureFile(const std::string& path);
    // A .WAV file's bytes become the sound [name], as they are.
    SX_StoreResult ImportSound(const std::string& path, const std::string& name);
    // [wave] (the bytes of a whole .WAV file) becomes the sound [name], replacing one of that name.
    void SetSound(const std::string& name, std::vector<uint8_t> wave);
    SX_StoreResult ExportSound(const std::string& name, const std::string& path) const;
    // A single-frame picture to [path]; a multi-frame one to one file per frame beside it.
    SX_StoreResult ExportPicture(const std::string& name, const std::string& chosenPath) const;
    // How many files ExportPicture writes for [name]: 1, or the frames of a multi-frame picture.
    int ExportFileCount(const std::string& name) const;
    SX_StoreResult DeletePictures(const std::vector<std::string>& names);
    void DeleteSounds(const std::vector<std::string>& names);
    bool RenamePicture(const std::string& oldName, const std::string& newName);
    bool RenameSound(const std::string& oldName, const std::string& newName);

    // Names in the stores' order, for lists.
    std::vector<std::string> PictureNames() const;
    std::vector<std::string> SoundNames() const;

private:
    bool OnStoreThread(const std::function<bool()>& work);
    bool DefineFrame(const std::string& name, const SX_Bitmap& bitmap, SX_Point anchor,
                     const SX_Rect& bounds);

    SX_Environment& m_env;
    StoreThread m_onStoreThread;
    std::atomic<int64_t> m_memoryLimit{SX_MemoryBudget::DefaultLimit()};
};
