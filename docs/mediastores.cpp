/*
 * Moves pictures and sounds between the environment's stores, document records and files. Incoming
 * bitmaps, from a loaded document or an import, all pass through DefineFrame; outgoing frames are
 * drawn on white and turned into 24-bit bitmaps. Changes to the picture store run as work handed
 * to OnStoreThread, while reads of it and the work on sounds run on the calling thread. The stores
 * belong to the environment, so an object of this class can be short-lived.
 */
#include "docs/mediastores.h"

#include "docs/fileio.h"
#include "docs/storeops.h"
#include "engine/picture.h"
#include "engine/sound.h"
#include "lang/program.h"
#include "platform/image.h"

#include <algorithm>

namespace {

// The top byte of each word is forced to FF, which makes the pixel opaque: colour 0x0000FF becomes
// 0xFF0000FF. The white fill is overwritten in full.
SX_Image ImageOf(const SX_Bitmap& bitmap) {
    SX_Image image({bitmap.width, bitmap.height}, kRgbWhite);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        std::uint32_t* row = image.row(y);
        for (int32_t x = 0; x < bitmap.width; ++x)
            row[x] = 0xFF000000u | bitmap.Colour(x, y);
    }
    return image;
}

// The reverse of ImageOf: the top byte is masked off again, so 0xFF0000FF is stored as 0x0000FF.
// Pixels are appended row by row from the top, which puts (x, y) at index y * width + x.
SX_Bitmap BitmapOf(const SX_Image& image) {
    const SX_Image rgb = image.ConvertedTo(SX_Image::Format::Opaque);
    SX_Bitmap bitmap;
    bitmap.width = rgb.width();
    bitmap.height = rgb.height();
    bitmap.bitsPerPixel = 24;
    // Both factors are widened first, so the product is not computed in 32-bit int.
    bitmap.pixels.reserve(size_t(bitmap.width) * size_t(bitmap.height));
    for (int y = 0; y < rgb.height(); ++y) {
        const std::uint32_t* row = rgb.row(y);
        for (int x = 0; x < rgb.width(); ++x)
            bitmap.pixels.push_back(row[x] & 0xFFFFFFu);
    }
    return bitmap;
}

// The record keeps the frame's full store name, such as walk(0,1,100), so Take can hand it back to
// StoreFrame unchanged. The image is a complete BMP file held in memory.
SX_PictureRecord RecordOf(const SX_NamedFrame& f) {
    return {.name = f.name,
            .anchorX = f.frame->anchor().x,
            .anchorY = f.frame->anchor().y,
            .bounds = f.frame->bounds(),
            .image = CreateBMPFile(BitmapOf(f.frame->onWhite()))};
}

// The frames of the picture [name], in the store's order.
std::vector<SX_NamedFrame> FramesNamed(SX_PictureStore& store, std::string_view name) {
    std::vector<SX_NamedFrame> frames;
    for (SX_NamedFrame& f : store.Frames()) {
        // A frame's name carries its keys in brackets: walk(0,1,100) has the base walk. Names that
        // do not parse are passed over.
        const std::optional<SX_PictureName> parsed = ParsePictureName(f.name);
        if (parsed && parsed->base == name) frames.push_back(std::move(f));
    }
    return frames;
}

SX_StoreResult WriteError() {
    return {SX_StoreStatus::WriteError, {}};
}

} // namespace

SX_MediaStores::SX_MediaStores(SX_Environment& env, StoreThread onStoreThread)
    : m_env(env), m_onStoreThread(std::move(onStoreThread)) {}

// The work captures its caller's locals by reference, so a supplied function must finish it before
// returning. Its result is passed on as the outcome of the store operation.
bool SX_MediaStores::OnStoreThread(const std::function<bool()>& work) {
    return m_onStoreThread ? m_onStoreThread(work) : work();
}

// The image and frame are built on the calling thread; just the store call is handed over. The
// frame's size comes from the bounds, not from the bitmap.
bool SX_MediaStores::DefineFrame(const std::string& name, const SX_Bitmap& bitmap, SX_Point anchor,
                                 const SX_Rect& bounds) {
    const SX_Image image = ImageOf(bitmap);
    SX_FramePtr frame = FrameFromImage(image, anchor, bounds.width(), bounds.height());
    SX_PictureStore& store = PictureStore(m_env);
    return OnStoreThread([&] { return store.StoreFrame(name, frame); });
}

// Worked out anew on each call, so a changed limit counts from the next call on: 64 MiB gives a
// document limit of 16 MiB.
SX_LoadOptions SX_MediaStores::LoadOptions() const {
    SX_LoadOptions options;
    options.maxDocumentBytes = DocumentLoadLimit(m_memoryLimit.load());
    return options;
}

// Each picture is a separate request to the store thread. Wave bytes are moved out, not copied,
// and both lists are then cleared; the document's text stays for the caller.
void SX_MediaStores::Take(SX_DocContents& doc) {
    for (SX_PictureRecord& p : doc.pictures) {
        // The loader has read every image back already; a record it kept always decodes.
        if (std::optional<SX_Bitmap> bitmap = ReadBitmap(p.image))
            DefineFrame(p.name, *bitmap, {p.anchorX, p.anchorY}, p.bounds);
    }
    for (SX_SoundRecord& s : doc.sounds)
        SetSound(s.name, std::move(s.wave));
    doc.pictures.clear();
    doc.sounds.clear();
}

// Both lists are emptied first, so a reused document keeps no records from an earlier save.
void SX_MediaStores::Give(SX_DocContents& doc) const {
    doc.pictures.clear();
    for (const SX_NamedFrame& f : PictureStore(m_env).Frames())
        doc.pictures.push_back(RecordOf(f));
    doc.sounds.clear();
    // The names are gathered before the lookups, so no lookup happens in the middle of an
    // iteration. The wave is copied because the store keeps its own.
    for (std::string& name : SoundNames())
        if (const std::vector<uint8_t>* wave = FindSound(m_env.sounds, name))
            doc.sounds.push_back({std::move(name), *wave});
}

std::optional<SX_Bitmap> SX_MediaStores::ReadPictureFile(const std::string& path) {
    return ReadBitmapFile(path);
}

SX_StoreResult SX_MediaStores::ImportPicture(const std::string& path, const std::string& name,
                                             SX_Point anchor) {
    const std::optional<SX_Bitmap> bitmap = ReadBitmapFile(path);
    if (!bitmap) return {SX_StoreStatus::UnreadableBitmap, {}};
    // The bounds span the whole bitmap, so the frame takes the file's own size.
    if (!DefineFrame(name, *bitmap, anchor, {0, 0, bitmap->width, bitmap->height}))
        return {SX_StoreStatus::IllegalName, name};
    return {};
}

SX_StoreResult SX_MediaStores::ImportSound(const std::string& path, const std::string& name) {
    std::vector<uint8_t> bytes;
    const SX_FileResult read = ReadRegularFile(path, kMaxMediaFileBytes, bytes);
    // Returning before SetSound leaves an existing sound of that name as it was.
    if (!read.ok) return {SX_StoreStatus::UnreadableFile, read.error};
    SetSound(name, std::move(bytes));
    return {};
}

void SX_MediaStores::SetSound(const std::string& name, std::vector<uint8_t> wave) {
    PutSound(m_env.sounds, name, std::move(wave));
}

SX_StoreResult SX_MediaStores::ExportSound(const std::string& name, const std::string& path) const {
    const std::vector<uint8_t>* wave = FindSound(m_env.sounds, name);
    if (!wave) return {SX_StoreStatus::Missing, name};
    // A view of the store's own bytes, valid while the sound stays there. The explicit length
    // keeps zero bytes within the wave.
    const std::string_view bytes(reinterpret_cast<const char*>(wave->data()), wave->size());
    return WriteFileBytes(path, bytes).ok ? SX_StoreResult{} : WriteError();
}

// An unknown name has no frames and gives 0.
int SX_MediaStores::ExportFileCount(const std::string& name) const {
    return int(FramesNamed(PictureStore(m_env), name).size());
}

SX_StoreResult SX_MediaStores::ExportPicture(const std::string& name, const std::string& chosenPath) const {
    SX_PictureStore& store = PictureStore(m_env);
    const SX_PicturePtr picture = store.Find(name);
    if (!picture) return {SX_StoreStatus::Missing, name};
    // A single picture goes to exactly the chosen path. A multi-frame one uses the path just as a
    // base: walk.bmp leads to walk(0,1,1).bmp and its siblings.
    if (picture->kind == SX_Picture::Kind::Single)
        return CreateBMPFile(chosenPath, BitmapOf(picture->frame->onWhite())).ok ? SX_StoreResult{}
                                                                                 : WriteError();
    const std::string base = ExportBase(chosenPath);
    for (const SX_NamedFrame& f : FramesNamed(store, name)) {
        // The dereference relies on FramesNamed, which keeps only frames whose names parse.
        const SX_PictureName keys = *ParsePictureName(f.name);
        // The first failure ends the export; files written before it stay on disk.
        if (!CreateBMPFile(FrameExportFileName(base, keys), BitmapOf(f.frame->onWhite())).ok)
            return WriteError();
    }
    return {};
}

SX_StoreResult SX_MediaStores::DeletePictures(const std::vector<std::string>& names) {
    SX_PictureStore& store = PictureStore(m_env);
    const bool all = OnStoreThread([&] {
        bool every = true;
        // Remove stands left of && so that it runs for every name: with "gone" before "c", c is
        // still deleted although the result is already false. The whole list is one request to the
        // store thread.
        for (const std::string& name : names)
            every = store.Remove(name) && every;
        return every;
    });
    return all ? SX_StoreResult{} : SX_StoreResult{SX_StoreStatus::NotAllDeleted, {}};
}

void SX_MediaStores::DeleteSounds(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        m_env.sounds.Remove(name);
}

bool SX_MediaStores::RenamePicture(const std::string& oldName, const std::string& newName) {
    SX_PictureStore& store = PictureStore(m_env);
    return OnStoreThread([&] { return store.Rename(oldName, newName); });
}

bool SX_MediaStores::RenameSound(const std::string& oldName, const std::string& newName) {
    if (newName.empty()) return false;
    return m_env.sounds.Rename(oldName, newName);
}

std::vector<std::string> SX_MediaStores::PictureNames() const {
    return PictureStore(m_env).Names();
}

// The array holds the iteration position itself, so this const method still moves shared state and
// must not run inside another iteration of the sounds. Keys are copied because Next hands out
// views.
std::vector<std::string> SX_MediaStores::SoundNames() const {
    std::vector<std::string> names;
    SX_AArray& sounds = m_env.sounds;
    sounds.StartIteration();
    std::string_view key;
    SX_Var* value = nullptr;
    while (sounds.Next(&key, &value))
        names.emplace_back(key);
    return names;
}
