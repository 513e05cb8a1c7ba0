#pragma once
// SX_MediaCommands: the IDE's picture and sound commands around the shared stores. Import a
// Picture and Import a Sound with their dialogs, the Sounds and Pictures wizard, and the
// delete, export and rename actions the wizard offers.
//
// An import marks every open program document modified, since each of them carries the whole
// stores when it is saved; delete and rename do not. Names of pictures and sounds are program
// text (Western code page); paths are UTF-8.

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class SX_Environment;
class SX_MediaStores;
class SX_SoundPlayer;
class QWidget;

class SX_MediaCommands {
public:
    // [markAllModified] sets the modified flag of every open program document.
    SX_MediaCommands(SX_MediaStores& media, SX_Environment& env, std::function<void()> markAllModified);

    // "PLAY the sound" plays through [player]; without one it does nothing.
    void setSoundPlayer(SX_SoundPlayer* player) { m_player = player; }

    // Import a Picture: a bitmap file chosen with a file dialog, then ImportPicture.
    void ChoosePicture();
    // Imports the bitmap file [path] under the name and anchor the picture import dialog asks for.
    void ImportPicture(const QString& path);
    // Imports the wave file [path], or, when it is empty, one chosen with a file dialog.
    void ImportSound(const QString& path = {});
    // Sounds && Pictures: shows the wizard; the statement it inserts, or nothing.
    std::optional<QString> SoundsPictures();

    // At least one picture or sound exists: the wizard has something to list.
    bool HasPicturesOrSounds() const;

    struct PictureEntry {
        std::string name;
        bool multiFrame = false;
    };
    // The stores' contents in the stores' order.
    std::vector<PictureEntry> Pictures() const;
    std::vector<std::string> Sounds() const;
    // The picture [name]'s frames side by side (each direction's in turn), each [height] pixels
    // high at most; null for an unknown name.
    QImage Thumbnail(const std::string& name, int height) const;
    // Plays the sound [name] once.
    void PlaySound(const std::string& name);

    // The wizard's actions on the selected names; true when the wizard closes afterwards.
    bool DeleteSounds(const std::vector<std::string>& names);
    bool DeletePictures(const std::vector<std::string>& names);
    bool ExportSound(const std::string& name);
    bool ExportPicture(const std::string& name);
    bool RenameSound(const std::string& name);
    bool RenamePicture(const std::string& name);

    // The pictures and sounds whose names, compared without case, appear in none of [texts].
    struct Unused {
        std::vector<std::string> pictures;
        std::vector<std::string> sounds;
    };
    Unused UnusedIn(const std::vector<std::string>& texts) const;
    // Remove Unused Pictures and Sounds: lists those UnusedIn [texts], each marked to go, and
    // deletes the ones still marked when the learner confirms. True when something went.
    bool RemoveUnused(const std::vector<std::string>& texts);

private:
    enum class Store { Pictures, Sounds };
    bool Rename(const std::string& name, Store store);

    SX_MediaStores& m_media;
    SX_Environment& m_env;
    std::function<void()> m_markAllModified;
    SX_SoundPlayer* m_player = nullptr;
};

// What Save tells in the status bar: "saved with 2 pictures and 1 sound".
QString SavedWithText(size_t pictures, size_t sounds);

// The window the commands' dialogs belong to: the modal dialog in front, or the active window.
QWidget* MediaDialogOwner();
