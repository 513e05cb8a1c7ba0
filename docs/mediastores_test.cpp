// The stores as documents see them: a document saved from the stores loads them back whole,
// and import, export, delete and rename do what their dialogs promise.

#include "docs/mediastores.h"

#include "builtins/commands.h"
#include "docs/test_support.h"
#include "engine/picture.h"
#include "engine/sound.h"
#include "lang/program.h"

#include <gtest/gtest.h>

namespace {

using sxtest::TempDir;

SX_FramePtr Frame(std::uint32_t colour, int width, int height, SX_Point anchor) {
    SX_Image image({width, height}, colour);
    image.setPixel(0, 0, SX_Image::WordOf({255, 255, 255})); // white corners are transparent, and kept
    return std::make_shared<SX_Frame>(image, anchor);
}

// Compares the frames as drawn on white, so a transparent pixel equals a white one. The anchor is
// compared separately because the drawing does not show it.
bool SameImage(const SX_Frame& a, const SX_Frame& b) {
    return a.onWhite() == b.onWhite() && a.anchor() == b.anchor();
}

// Loads into the stores take a share of the memory limit of runs, which may change.
TEST(MediaStores, LoadsTakeAShareOfTheMemoryLimit) {
    SX_Environment env{TheCmdTable()};
    SX_MediaStores stores(env);
    EXPECT_EQ(stores.LoadOptions().maxDocumentBytes, DocumentLoadLimit(SX_MemoryBudget::DefaultLimit()));
    stores.SetMemoryLimit(int64_t(64) << 20);
    const SX_LoadOptions options = stores.LoadOptions();
    // A quarter of the 64 MiB limit.
    EXPECT_EQ(options.maxDocumentBytes, uint64_t(16) << 20);
    // Twenty sounds of 1 MiB (1 << 20 bytes) against a limit of 16 MiB: sixteen fit and the other
    // four are reported as left out.
    const SX_LoadResult r = LoadDocument(sxtest::SoundBomb(20, 1 << 20, "Forward 10\r\n"), {}, options);
    EXPECT_EQ(r.doc.sounds.size(), 16u);
    EXPECT_EQ(r.leftOut.size(), 4u);
}

TEST(MediaStores, SavedStoresLoadBackWhole) {
    SX_Environment saved{TheCmdTable()};
    SX_PictureStore& pictures = PictureStore(saved);
    // In a picture of 21 by 30, the anchor {10, 29} is the middle of the bottom row.
    ASSERT_TRUE(pictures.StoreFrame("tree", Frame(SX_Image::WordOf({0, 128, 0}), 21, 30, {10, 29})));
    // The three walk frames form one picture. The first key selects the sequence, so 0 gets two
    // frames and 90 gets one; the second orders the frames; the third is the time in milliseconds.
    ASSERT_TRUE(pictures.StoreFrame("walk(0,1,100)", Frame(SX_Image::WordOf({255, 0, 0}), 8, 8, {4, 4})));
    ASSERT_TRUE(pictures.StoreFrame("walk(0,2,50)", Frame(SX_Image::WordOf({0, 0, 255}), 8, 8, {4, 4})));
    ASSERT_TRUE(pictures.StoreFrame("walk(90,1,100)", Frame(SX_Image::WordOf({0, 0, 0}), 16, 3, {0, 0})));
    PutSound(saved.sounds, "boing", sxtest::AsBytes("RIFF....WAVE bytes as they came"));

    SX_DocContents doc;
    doc.text = "Forward 10\r\n";
    // A temporary is enough, since the stores live in the environment.
    SX_MediaStores(saved).Give(doc);
    // Records are per frame, not per picture: one for tree and three for walk.
    ASSERT_EQ(doc.pictures.size(), 4u);
    TempDir dir;
    ASSERT_EQ(SaveDocument(dir.File("p.SX"), doc).status, SX_SaveStatus::Saved);

    // A second environment, so whatever is found in it must have come through the file.
    SX_Environment loaded{TheCmdTable()};
    SX_LoadResult result = LoadDocumentFile(dir.File("p.SX"));
    ASSERT_EQ(result.status, SX_LoadStatus::Loaded);
    SX_MediaStores(loaded).Take(result.doc);
    // Take empties the picture list but leaves the text.
    EXPECT_TRUE(result.doc.pictures.empty());
    EXPECT_EQ(result.doc.text, doc.text);

    SX_PictureStore& back = PictureStore(loaded);
    ASSERT_TRUE(back.Find("tree"));
    EXPECT_TRUE(SameImage(*back.Find("tree")->frame, *pictures.Find("tree")->frame));
    const SX_PicturePtr walk = back.Find("walk");
    ASSERT_TRUE(walk && walk->kind == SX_Picture::Kind::Multi);
    ASSERT_EQ(walk->sequences.size(), 2u);
    EXPECT_EQ(walk->sequences[0].frames.size(), 2u);
    // The second frame was stored as walk(0,2,50), so its time proves both the order and the third
    // key.
    EXPECT_EQ(walk->sequences[0].frames[1].timeMs, 50);
    // The frame of sequence 90 is 16 by 3 while the others are 8 by 8, so a mix-up between
    // sequences would show.
    EXPECT_TRUE(
        SameImage(*walk->sequences[1].frames[0].frame, *pictures.Find("walk")->sequences[1].frames[0].frame));
    ASSERT_TRUE(FindSound(loaded.sounds, "boing"));
    EXPECT_EQ(*FindSound(loaded.sounds, "boing"), sxtest::AsBytes("RIFF....WAVE bytes as they came"));
}

TEST(MediaStores, MultiFramePicturesExportOneFilePerFrame) {
    SX_Environment env{TheCmdTable()};
    PictureStore(env).StoreFrame("walk(0,1,1)", Frame(SX_Image::WordOf({255, 0, 0}), 8, 8, {4, 4}));
    PictureStore(env).StoreFrame("walk(90,1,1)", Frame(SX_Image::WordOf({0, 0, 255}), 8, 8, {4, 4}));
    PictureStore(env).StoreFrame("dot", Frame(SX_Image::WordOf({0, 0, 255}), 5, 2, {0, 0}));
    SX_MediaStores media(env);
    TempDir dir;
    // Two frames under one base name mean two files.
    EXPECT_EQ(media.ExportFileCount("walk"), 2);
    EXPECT_TRUE(media.ExportPicture("walk", dir.File("walk.bmp")).ok());
    EXPECT_TRUE(media.ExportPicture("dot", dir.File("dot.bmp")).ok());
    // No walk.bmp appears: for a multi-frame picture the chosen path lends only its folder and
    // base name.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"dot.bmp", "walk(0,1,1).bmp", "walk(90,1,1).bmp"}));
    const std::optional<SX_Bitmap> dot = ReadBitmapFile(dir.File("dot.bmp"));
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->width, 5);
    // Pixel (0, 0) is white in these frames, so the blue is checked at (1, 1).
    EXPECT_EQ(dot->Colour(1, 1), 0x0000FFu);
    EXPECT_EQ(media.ExportPicture("none", dir.File("x.bmp")).status, SX_StoreStatus::Missing);
    // The picture exists, so the call gets past the name check and fails at the file, whose folder
    // is not there.
    EXPECT_EQ(media.ExportPicture("dot", dir.File("no/such/folder.bmp")).status, SX_StoreStatus::WriteError);
}

// A picture's width is its own however many bytes its rows take: imported at every depth, saved
// as the IDE saves and loaded back, single frames and frames of a multi-frame picture alike.
TEST(MediaStores, PicturesKeepTheirOwnWidthThroughImportSaveAndLoad) {
    // BMP rows are padded to a multiple of 4 bytes, so the row size does not give the width. At 24
    // bits, 7 pixels take 21 bytes padded to 24, which has room for 8; at 1 bit, 118 pixels take
    // 15 bytes padded to 16, which has room for 128.
    for (const int bits : {1, 4, 8, 24}) {
        for (const int width : {1, 7, 9, 13, 118}) {
            SCOPED_TRACE(testing::Message() << width << " px at " << bits << " bits");
            const int height = 3;
            TempDir dir;
            const SX_Bitmap bitmap = sxtest::MakeBitmap(width, height, bits);
            ASSERT_TRUE(CreateBMPFile(dir.File("p.bmp"), bitmap).ok);
            SX_Environment env{TheCmdTable()};
            SX_MediaStores media(env);
            ASSERT_TRUE(media.ImportPicture(dir.File("p.bmp"), "sun", {width / 2, 1}).ok());
            // The keys in the name make this a multi-frame picture, so both kinds take the same
            // trip.
            ASSERT_TRUE(media.ImportPicture(dir.File("p.bmp"), "walk(0,1,100)", {0, 0}).ok());

            SX_DocContents doc;
            media.Give(doc);
            ASSERT_EQ(doc.pictures.size(), 2u);
            TempDir saved;
            ASSERT_EQ(SaveDocument(saved.File("p.SX"), doc).status, SX_SaveStatus::Saved);
            SX_LoadResult result = LoadDocumentFile(saved.File("p.SX"));
            ASSERT_EQ(result.status, SX_LoadStatus::Loaded);
            ASSERT_EQ(result.doc.pictures.size(), 2u);
            for (const SX_PictureRecord& record : result.doc.pictures) {
                // Checks the record before any store sees it, so a width lost in saving or loading
                // is told apart from one lost in Take.
                EXPECT_EQ(record.bounds, (SX_Rect{0, 0, width, height})) << record.name;
                const std::optional<SX_Bitmap> image = ReadBitmap(record.image);
                ASSERT_TRUE(image);
                EXPECT_EQ(image->width, width) << record.name;
            }

            SX_Environment loaded{TheCmdTable()};
            SX_MediaStores(loaded).Take(result.doc);
            const SX_PicturePtr sun = PictureStore(loaded).Find("sun");
            const SX_PicturePtr walk = PictureStore(loaded).Find("walk");
            ASSERT_TRUE(sun && walk && walk->kind == SX_Picture::Kind::Multi);
            // A single picture holds its frame directly, a multi-frame one inside a sequence.
            for (const SX_Frame* frame : {sun->frame.get(), walk->sequences[0].frames[0].frame.get()}) {
                EXPECT_EQ(frame->size(), (SX_Size{width, height}));
                // The far corner is the pixel most easily displaced by a wrong width or row order.
                // The mask drops the top byte, which Colour does not carry.
                EXPECT_EQ(frame->onWhite().pixel(width - 1, height - 1) & 0xFFFFFFu,
                          bitmap.Colour(width - 1, height - 1));
            }
            // The anchor is (width / 2, 1), so placing it at (50, 50) puts the top at 49 and, with
            // a height of 3, the bottom at 52. For width 7 the left edge is 50 - 3 = 47 and the
            // right edge 54.
            EXPECT_EQ(sun->frame->PlacedAt({50, 50}),
                      (SX_Rect{50 - width / 2, 49, 50 - width / 2 + width, 52}));
        }
    }
}

TEST(MediaStores, ImportsKeepWhatTheFilesHold) {
    TempDir dir;
    const SX_Bitmap bitmap = sxtest::MakeBitmap(101, 51, 24);
    ASSERT_TRUE(CreateBMPFile(dir.File("tree.bmp"), bitmap).ok);
    sxtest::WriteFile(dir.File("junk.bmp"), "not a bitmap");
    // The length 12 is needed because of the zero bytes: without it the string would end after
    // RIFF.
    sxtest::WriteFile(dir.File("s.wav"), std::string("RIFF\0\0\0\0WAVE", 12));

    SX_Environment env{TheCmdTable()};
    SX_MediaStores media(env);
    // The two refusals come from different stages: junk.bmp fails when read, while tree.bmp reads
    // well and the store then refuses the name.
    EXPECT_EQ(media.ImportPicture(dir.File("junk.bmp"), "junk", {0, 0}).status,
              SX_StoreStatus::UnreadableBitmap);
    EXPECT_EQ(media.ImportPicture(dir.File("tree.bmp"), "a(", {0, 0}).status, SX_StoreStatus::IllegalName);
    ASSERT_TRUE(media.ImportPicture(dir.File("tree.bmp"), "tree", {50, 25}).ok());
    const SX_PicturePtr tree = PictureStore(env).Find("tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->frame->anchor(), (SX_Point{50, 25}));
    EXPECT_EQ(tree->frame->onWhite().pixel(7, 3) & 0xFFFFFFu, bitmap.Colour(7, 3));

    ASSERT_TRUE(media.ImportSound(dir.File("s.wav"), "s").ok());
    EXPECT_EQ(sxtest::AsText(*FindSound(env.sounds, "s")), std::string("RIFF\0\0\0\0WAVE", 12));
    EXPECT_EQ(media.ImportSound(dir.File("missing.wav"), "m").status, SX_StoreStatus::UnreadableFile);
    EXPECT_TRUE(media.ExportSound("s", dir.File("out.wav")).ok());
    // Completes the trip from file to store to file, with the zero bytes intact.
    EXPECT_EQ(sxtest::ReadFile(dir.File("out.wav")), std::string("RIFF\0\0\0\0WAVE", 12));
}

TEST(MediaStores, DeleteAndRename) {
    SX_Environment env{TheCmdTable()};
    SX_MediaStores media(env);
    PictureStore(env).StoreFrame("a", Frame(SX_Image::WordOf({1, 2, 3}), 8, 8, {0, 0}));
    PictureStore(env).StoreFrame("b", Frame(SX_Image::WordOf({1, 2, 3}), 8, 8, {0, 0}));
    PutSound(env.sounds, "x", sxtest::AsBytes("x"));
    PutSound(env.sounds, "y", sxtest::AsBytes("y"));

    EXPECT_TRUE(media.RenamePicture("a", "c"));
    // The name b is taken, so the rename is refused and c keeps its name for the deletion below.
    EXPECT_FALSE(media.RenamePicture("c", "b"));
    // The refused empty name leaves x in place, which the next rename depends on.
    EXPECT_FALSE(media.RenameSound("x", ""));
    EXPECT_TRUE(media.RenameSound("x", "z"));
    // One missing name makes the whole result NotAllDeleted, yet c is deleted all the same, as the
    // remaining list shows.
    EXPECT_EQ(media.DeletePictures({"c", "gone"}).status, SX_StoreStatus::NotAllDeleted);
    EXPECT_EQ(media.PictureNames(), std::vector<std::string>{"b"});
    media.DeleteSounds({"z", "y"});
    EXPECT_TRUE(media.SoundNames().empty());
}

TEST(MediaStores, ChangesGoThroughTheStoreThread) {
    SX_Environment env{TheCmdTable()};
    int calls = 0;
    // Counts each request and runs the work at once on the test's own thread.
    SX_MediaStores media(env, [&](const std::function<bool()>& work) {
        ++calls;
        return work();
    });
    SX_DocContents doc;
    doc.pictures.push_back(
        {.name = "p", .bounds = {0, 0, 4, 4}, .image = CreateBMPFile(sxtest::MakeBitmap(4, 4, 24))});
    media.Take(doc);
    media.RenamePicture("p", "q");
    media.DeletePictures({"q"});
    // One call each for the single picture in Take, the rename and the deletion. Take makes a call
    // per picture, DeletePictures one per list.
    EXPECT_EQ(calls, 3);
}

} // namespace
