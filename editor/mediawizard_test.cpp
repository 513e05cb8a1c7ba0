// The Sound and Picture Wizard over real stores: its lists, the statements it composes, the
// buttons that follow the selection, and the delete, export and rename actions with their
// questions. Also the picture import dialog's checks and the sound import's "select another
// sound".

#include "builtins/commands.h"
#include "docs/mediastores.h"
#include "editor/mediacommands.h"
#include "editor/mediadialogs.h"
#include "editor/mediawizard.h"
#include "editor/test_support.h"
#include "engine/picture.h"
#include "lang/program.h"
#include "platform/desktop/qtimage.h"
#include "platform/desktop/soundplayer.h"
#include "platform/test_wave.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stores with pictures and sounds, and the commands around them; imports are counted.
struct Stores {
    // The initialisers rely on the declaration order below: media is built over env, and commands
    // over both. The callback holds this, so a Stores has to stay where it was built.
    Stores() : media(env), commands(media, env, [this] { ++modifiedMarks; }) {
        AddPicture("tree");
        AddPicture("Apple");
        AddPicture("walk(0,1,1)");
        // Both frames belong to the one name "walk", so the four pictures stored here show as
        // three lines in the wizard's list.
        AddPicture("walk(90,1,1)");
        media.SetSound("zap", TestWaveOfMs(10));
        media.SetSound("beep", TestWaveOfMs(10));
    }
    // Each frame is a plain red 5 by 4 image. A failed QVERIFY leaves only this helper: the
    // failure is recorded, but the caller runs on.
    void AddPicture(std::string_view name) {
        QImage image(5, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(PictureStore(env).StoreFrame(name, FrameFromImage(ImageFromQImage(image), {2, 2}, 5, 4)));
    }

    // Has to stay the first member, since media and commands are built with it and are destroyed
    // before it.
    SX_Environment env{TheCmdTable()};
    SX_MediaStores media;
    SX_MediaCommands commands;
    int modifiedMarks = 0;
};

QStringList Lines(const QListWidget& list) {
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines.append(list.item(row)->text());
    return lines;
}

// Selects the lines [texts] of [list], one after the other as a learner would extend a selection.
void Select(QListWidget& list, const QStringList& texts) {
    // Each setSelected(true) adds to what is selected and is a selection change of its own, so
    // selecting two lines takes the wizard through the one-line state first.
    for (const QString& text : texts) {
        // The whole line is compared, prefix included, so a picture is asked for as "<SF> tree". A
        // missing or doubled line fails with its text, but the test that called goes on.
        const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(text));
        found[0]->setSelected(true);
    }
}

} // namespace

// QTest runs each slot by itself and feeds the rows of a _data slot to its namesake. Tests that
// change a store build their own Stores, so none depends on what another left behind.
class MediaWizardTest : public QObject {
    Q_OBJECT
private slots:
    void listsAreSortedWithTheirPrefixes();
    void picturesShowThumbnailsAndASoundPlays();
    void composesThePictureStatement_data();
    void composesThePictureStatement();
    void composesTheSoundStatement();
    void selectingASoundClearsThePictures();
    void buttonsFollowTheSelection_data();
    void buttonsFollowTheSelection();
    void soundExportProposesItsNameAndKeepsTheBytes();
    void multiFrameExportAsksFirst();
    void deletingSoundsAsksWithTheCount();
    void rename_data();
    void rename();
    void pictureImportChecksItsFields_data();
    void pictureImportChecksItsFields();
    void anotherSoundStartsTheImportAgain();
};

void MediaWizardTest::picturesShowThumbnailsAndASoundPlays() {
    Stores s;
    // Third direction for "walk", numbered 2 although there is no (180,1,1). That hole is the gap
    // the thumbnail has to leave out.
    s.AddPicture("walk(180,2,1)");
    QImage pole(4, 100, QImage::Format_RGB32);
    pole.fill(Qt::blue);
    QVERIFY(PictureStore(s.env).StoreFrame("pole", FrameFromImage(ImageFromQImage(pole), {2, 2}, 4, 100)));
    // A multi-frame picture is its frames side by side, each direction's in turn, gaps left out.
    const QImage walk = s.commands.Thumbnail("walk", 32);
    // Three frames 5 wide with two separators of 2 between them make 19 by 4. An empty place kept
    // for (180,1,1) would make it wider.
    QCOMPARE(walk.size(), QSize(5 + 2 + 5 + 2 + 5, 4));
    // The frames start every 5 + 2 = 7 pixels, at 0, 7 and 14.
    for (const int x : {0, 7, 14})
        QCOMPARE(walk.pixelColor(x, 0), QColor(Qt::red));
    // Column 5 is the first one after the first frame, so it shows the separator's colour.
    QCOMPARE(walk.pixelColor(5, 0), QColor(Qt::lightGray));
    QCOMPARE(s.commands.Thumbnail("tree", 32).size(), QSize(5, 4));
    // A tall one is made smaller, never a small one larger.
    QCOMPARE(s.commands.Thumbnail("pole", 32).height(), 32);
    // An unknown name gives a null image, which a caller can test for, and no error.
    QVERIFY(s.commands.Thumbnail("nothing", 32).isNull());

    // The player is handed to the commands before the wizard is built, so the wizard has it from
    // the start.
    SX_SoundPlayer player;
    s.commands.setSoundPlayer(&player);
    SX_MediaWizard wizard(s.commands);
    for (int row = 0; row < wizard.pictureList()->count(); ++row)
        QVERIFY2(!wizard.pictureList()->item(row)->icon().isNull(),
                 qPrintable(wizard.pictureList()->item(row)->text()));
    QVERIFY(!wizard.playButton()->isEnabled());
    Select(*wizard.pictureList(), {"<SF> tree"});
    QVERIFY(!wizard.playButton()->isEnabled());
    Select(*wizard.soundList(), {"zap"});
    QVERIFY(wizard.playButton()->isEnabled());
    // Selecting a sound must not play it; only the click below may.
    QVERIFY(!player.Audible());
    // No event loop runs between the click and the check after it, so the player has to report the
    // sound as audible by the time click() returns.
    wizard.playButton()->click();
    // Asked for; without a sound device it is over soon after.
    QVERIFY(player.Audible());
    // "zap" is still selected, so this makes two selected sounds, and playing needs exactly one.
    Select(*wizard.soundList(), {"beep"});
    QVERIFY(!wizard.playButton()->isEnabled());
}

void MediaWizardTest::listsAreSortedWithTheirPrefixes() {
    Stores s;
    SX_MediaWizard wizard(s.commands);
    // The order is that of the whole line, prefix included: "<MF>" comes before "<SF>", so walk
    // stands above Apple.
    QCOMPARE(Lines(*wizard.pictureList()), (QStringList{"<MF> walk", "<SF> Apple", "<SF> tree"}));
    QCOMPARE(Lines(*wizard.soundList()), (QStringList{"beep", "zap"}));
    QVERIFY(wizard.soundList()->isEnabled());

    Stores picturesOnly;
    // The sounds go before the wizard is built. An empty list is disabled, and the other list is
    // not affected by it.
    picturesOnly.media.DeleteSounds({"zap", "beep"});
    SX_MediaWizard other(picturesOnly.commands);
    QVERIFY(!other.soundList()->isEnabled());
    QVERIFY(other.pictureList()->isEnabled());
}

void MediaWizardTest::composesThePictureStatement_data() {
    QTest::addColumn<QString>("typedSpeed");
    // The three option columns are combo box indexes, not statement values. Index 0 leaves the
    // argument out and index n writes n - 1, so trail index 2 gives trail=1 and end index 3 gives
    // end=2.
    QTest::addColumn<int>("trail");
    QTest::addColumn<int>("above");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("statement");
    QTest::newRow("speed, trail pen, end leave a copy")
        << "50" << 2 << 0 << 3 << R"(Pen picture="tree", speed=50, trail=1, end=2)";
    // With all options at index 0 and no speed, no argument but the picture is written.
    QTest::newRow("defaults and no speed") << "" << 0 << 0 << 0 << R"(Pen picture="tree")";
    // Index 1 writes an explicit 0, which has to stay different from index 0, where the argument
    // is missing altogether.
    QTest::newRow("the first entries give 0")
        << "" << 1 << 1 << 1 << R"(Pen picture="tree", trail=0, above=0, end=0)";
    // The x is refused as it is typed while the digits around it stay, so the field reads 50.
    QTest::newRow("letters are not typed")
        << "5x0" << 0 << 2 << 0 << R"(Pen picture="tree", speed=50, above=1)";
    // Eleven digits are more than a 32-bit int holds. The statement must then carry 100, and
    // neither a wrapped number nor no speed at all.
    QTest::newRow("speed too large to read")
        << "99999999999" << 0 << 0 << 0 << R"(Pen picture="tree", speed=100)";
}

void MediaWizardTest::composesThePictureStatement() {
    QFETCH(QString, typedSpeed);
    QFETCH(int, trail);
    QFETCH(int, above);
    QFETCH(int, end);
    QFETCH(QString, statement);
    Stores s;
    SX_MediaWizard wizard(s.commands);
    Select(*wizard.pictureList(), {"<SF> tree"});
    // The selection alone composes the short statement, before any option is touched.
    QCOMPARE(wizard.statementEdit()->text(), QStringLiteral(R"(Pen picture="tree")"));
    // The options change the statement after the selection, as a learner sets them.
    QTest::keyClicks(wizard.speedEdit(), typedSpeed);
    wizard.trailBox()->setCurrentIndex(trail);
    wizard.aboveBox()->setCurrentIndex(above);
    wizard.endBox()->setCurrentIndex(end);
    QCOMPARE(wizard.statementEdit()->text(), statement);
    // With no edit by hand, the accessor gives the same text as the field.
    QCOMPARE(wizard.statement(), statement);
}

void MediaWizardTest::composesTheSoundStatement() {
    Stores s;
    SX_MediaWizard wizard(s.commands);
    Select(*wizard.soundList(), {"zap"});
    QCOMPARE(wizard.statementEdit()->text(), QStringLiteral(R"(Sound "zap")"));
    // The same shift as for pictures: index 2 writes 1. Here the value follows the name by
    // position, without an argument name.
    wizard.syncBox()->setCurrentIndex(2);
    QCOMPARE(wizard.statementEdit()->text(), QStringLiteral(R"(Sound "zap", 1)"));
    // Going back to index 0 has to take the argument away again, so the statement is composed anew
    // and not added to.
    wizard.syncBox()->setCurrentIndex(0);
    QCOMPARE(wizard.statementEdit()->text(), QStringLiteral(R"(Sound "zap")"));
}

void MediaWizardTest::selectingASoundClearsThePictures() {
    Stores s;
    SX_MediaWizard wizard(s.commands);
    // Two pictures, so that the sound selected next has to clear a whole selection and not just
    // one line.
    Select(*wizard.pictureList(), {"<SF> tree", "<SF> Apple"});
    Select(*wizard.soundList(), {"beep"});
    QVERIFY(wizard.pictureList()->selectedItems().isEmpty());
    QCOMPARE(wizard.soundList()->selectedItems().size(), 1);
    // Speed and trail belong to the Pen statement and sync to the Sound statement, so the enabled
    // options change sides with the selection.
    QVERIFY(!wizard.speedEdit()->isEnabled());
    QVERIFY(!wizard.trailBox()->isEnabled());
    QVERIFY(wizard.syncBox()->isEnabled());
    QCOMPARE(wizard.deleteButton()->text(), QStringLiteral("delete the sound"));
    QCOMPARE(wizard.statementEdit()->text(), QStringLiteral(R"(Sound "beep")"));

    // And back: a picture clears the sound.
    Select(*wizard.pictureList(), {"<MF> walk"});
    QVERIFY(wizard.soundList()->selectedItems().isEmpty());
    QVERIFY(!wizard.syncBox()->isEnabled());
    QCOMPARE(wizard.statementEdit()->text(), QStringLiteral(R"(Pen picture="walk")"));
}

void MediaWizardTest::buttonsFollowTheSelection_data() {
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<bool>>("enabled"); // delete, export, rename, INSERT
    QTest::newRow("nothing") << true << QStringList()
                             << QStringList{"(nothing to delete)", "(nothing to export)",
                                            "(nothing to rename)"}
                             << QList<bool>{false, false, false, false};
    QTest::newRow("one picture") << true << QStringList{"<SF> Apple"}
                                 << QStringList{"delete the picture", "export the picture",
                                                "rename the picture"}
                                 << QList<bool>{true, true, true, true};
    // The caption counts selected lines, not frames: Apple and walk have three frames between
    // them, yet the text says 2.
    QTest::newRow("two pictures") << true << QStringList{"<SF> Apple", "<MF> walk"}
                                  << QStringList{"delete the 2 selected pictures",
                                                 "(can export only one picture at a time)",
                                                 "(can rename only one picture at a time)"}
                                  << QList<bool>{true, false, false, false};
    QTest::newRow("one sound") << false << QStringList{"zap"}
                               << QStringList{"delete the sound", "export the sound", "rename the sound"}
                               << QList<bool>{true, true, true, true};
    QTest::newRow("two sounds") << false << QStringList{"zap", "beep"}
                                << QStringList{"delete the 2 selected sounds",
                                               "(can export only one sound at a time)",
                                               "(can rename only one sound at a time)"}
                                << QList<bool>{true, false, false, false};
}

void MediaWizardTest::buttonsFollowTheSelection() {
    QFETCH(bool, pictures);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, captions);
    QFETCH(QList<bool>, enabled);
    Stores s;
    SX_MediaWizard wizard(s.commands);
    // A statement from an earlier single selection must not survive a wider one.
    Select(*wizard.pictureList(), {"<SF> tree"});
    // Clearing is a selection change too. It has to empty the statement left by "tree", or the
    // "nothing" row would still find text in the field.
    wizard.pictureList()->clearSelection();
    Select(pictures ? *wizard.pictureList() : *wizard.soundList(), selected);

    QCOMPARE((QStringList{wizard.deleteButton()->text(), wizard.exportButton()->text(),
                          wizard.renameButton()->text()}),
             captions);
    QCOMPARE((QList<bool>{wizard.deleteButton()->isEnabled(), wizard.exportButton()->isEnabled(),
                          wizard.renameButton()->isEnabled(), wizard.insertButton()->isEnabled()}),
             enabled);
    // Exactly one selected line is what allows a statement. Its kind then decides which options
    // are open: speed for a picture, sync for a sound.
    const bool one = selected.size() == 1;
    QCOMPARE(wizard.statementEdit()->isEnabled(), one);
    QCOMPARE(wizard.statementEdit()->text().isEmpty(), !one);
    QCOMPARE(wizard.speedEdit()->isEnabled(), one && pictures);
    QCOMPARE(wizard.syncBox()->isEnabled(), one && !pictures);
}

void MediaWizardTest::soundExportProposesItsNameAndKeepsTheBytes() {
    Stores s;
    QTemporaryDir folder;
    SX_MediaWizard wizard(s.commands);
    // A window that was never shown is not visible either, so without this the closing check at
    // the end would pass whatever the button did.
    wizard.show();
    Select(*wizard.soundList(), {"zap"});
    QString proposed;
    const QStringList shown =
        AnswerModals([&] { wizard.exportButton()->click(); }, QMessageBox::NoButton,
                     [&](QDialog& dialog) {
                         if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                             // The handler may meet the same dialog again, so only the first name
                             // is kept, the one offered before ChooseFile changes the selection.
                             if (proposed.isEmpty())
                                 proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
                             // Without an extension the dialog adds its default one.
                             ChooseFile(dialog, folder.filePath(QStringLiteral("saved")));
                         }
                     });
    // A sound is exported without a question or a message; only the file dialog came up.
    QVERIFY(shown.isEmpty());
    QCOMPARE(proposed, QStringLiteral("zap.wav"));
    const std::vector<uint8_t> wave = TestWaveOfMs(10);
    // The expected bytes come from the same call that filled the store, so the file has to hold
    // the stored wave unchanged, header included.
    QCOMPARE(ReadBytes(folder.filePath(QStringLiteral("saved.wav"))),
             QByteArray(reinterpret_cast<const char*>(wave.data()), qsizetype(wave.size())));
    QVERIFY(!wizard.isVisible());
}

void MediaWizardTest::multiFrameExportAsksFirst() {
    Stores s;
    QTemporaryDir folder;
    // This name is only chosen, never written: the files made from it carry the frame numbers, as
    // in "walk(0,1,1).bmp".
    const QString chosen = folder.filePath(QStringLiteral("walk.bmp"));
    SX_MediaWizard wizard(s.commands);
    wizard.show();
    Select(*wizard.pictureList(), {"<MF> walk"});

    // Cancel: nothing is written and the wizard stays.
    QStringList asked = AnswerModals([&] { wizard.exportButton()->click(); }, QMessageBox::Cancel,
                                     [&](QDialog& dialog) { ChooseFile(dialog, chosen); });
    QCOMPARE(asked,
             QStringList{QStringLiteral(
                 "This is a multi-frame picture, and it will be saved in 2 files, one per frame, each of the "
                 "form \"walk(p1,p2,p3).bmp\".  Is that OK?")});
    // Neither the chosen file nor a frame file may exist after Cancel.
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(wizard.isVisible());

    asked = AnswerModals([&] { wizard.exportButton()->click(); }, QMessageBox::Ok,
                         [&](QDialog& dialog) { ChooseFile(dialog, chosen); });
    QCOMPARE(asked.size(), 1);
    // entryList sorts by name, which puts the 0 frame before the 90 one. The exact list also shows
    // that no plain "walk.bmp" was made.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             (QStringList{"walk(0,1,1).bmp", "walk(90,1,1).bmp"}));
    QVERIFY(!wizard.isVisible());
    // Closing after an export counts as Rejected, so a caller that tests for Accepted does not
    // take it for INSERT.
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
}

void MediaWizardTest::deletingSoundsAsksWithTheCount() {
    Stores s;
    SX_MediaWizard wizard(s.commands);
    wizard.show();
    Select(*wizard.soundList(), {"zap", "beep"});
    const QStringList asked = AnswerModals([&] { wizard.deleteButton()->click(); }, QMessageBox::Ok);
    QCOMPARE(asked, QStringList{QStringLiteral(
                        "You are about to delete 2 sounds.  The deletion cannot be un-done.  Delete?")});
    // Both sounds go after a single question, and the wizard closes without being asked to.
    QVERIFY(s.media.SoundNames().empty());
    QVERIFY(!wizard.isVisible());
    // Deleting changes no document's flag.
    QCOMPARE(s.modifiedMarks, 0);
}

void MediaWizardTest::rename_data() {
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("pictures");
    QTest::newRow("free name") << "oak" << QStringList() << QStringList{"Apple", "walk", "oak"};
    // A refused name gives one message and leaves both pictures in place: "Apple" is not
    // overwritten and "tree" is not lost.
    QTest::newRow("name taken") << "Apple" << QStringList{"error -- could not rename"}
                                << QStringList{"tree", "Apple", "walk"};
    QTest::newRow("empty name") << "" << QStringList{"error -- could not rename"}
                                << QStringList{"tree", "Apple", "walk"};
}

void MediaWizardTest::rename() {
    QFETCH(QString, newName);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, pictures);
    Stores s;
    SX_MediaWizard wizard(s.commands);
    wizard.show();
    Select(*wizard.pictureList(), {"<SF> tree"});
    QString prompt;
    const QStringList shown =
        AnswerModals([&] { wizard.renameButton()->click(); }, QMessageBox::NoButton,
                     [&](QDialog& dialog) {
                         if (auto* rename = qobject_cast<SX_RenameDlg*>(&dialog)) {
                             prompt = rename->findChild<QLabel*>(QStringLiteral("prompt"))->text();
                             // The field starts empty instead of holding the old name, so
                             // accepting without typing is the "empty name" row.
                             QVERIFY(rename->nameEdit()->text().isEmpty());
                             rename->nameEdit()->setText(newName);
                             rename->accept();
                         }
                     });
    QCOMPARE(prompt, QStringLiteral("rename picture \"tree\" to"));
    QCOMPARE(shown, messages);
    QStringList names;
    for (const std::string& name : s.media.PictureNames())
        names.append(QString::fromStdString(name));
    // Both lists are sorted before they are compared, so the rows state which pictures remain and
    // not the order the store gives them in.
    names.sort();
    pictures.sort();
    QCOMPARE(names, pictures);
    // The wizard closes after a rename whether or not it worked.
    QVERIFY(!wizard.isVisible());
}

void MediaWizardTest::pictureImportChecksItsFields_data() {
    QTest::addColumn<QString>("anchorX");
    QTest::addColumn<QStringList>("messages");
    // Both ends of the range are allowed, so 1000 passes and 1001 does not.
    QTest::newRow("upper end") << "1000" << QStringList();
    // The leading blank is deliberate: it is trimmed, and the field reads as -1000.
    QTest::newRow("lower end") << " -1000" << QStringList();
    QTest::newRow("above the range") << "1001"
                                     << QStringList{"Please enter an integer between -1000 and 1000."};
    QTest::newRow("below the range") << "-1001"
                                     << QStringList{"Please enter an integer between -1000 and 1000."};
    // Text that is not a whole number gets its own message, without the range. "12a" is refused
    // and not read as 12.
    QTest::newRow("not a number") << "12a" << QStringList{"Please enter an integer."};
    QTest::newRow("empty") << "" << QStringList{"Please enter an integer."};
}

void MediaWizardTest::pictureImportChecksItsFields() {
    QFETCH(QString, anchorX);
    QFETCH(QStringList, messages);
    SX_PictureImportDlg dialog(QStringLiteral("tree"), 101, 51, 50, 25);
    dialog.show();
    dialog.anchorXEdit()->setText(anchorX);
    // An empty list of messages means that OK accepted the fields, and the dialog then closes.
    QCOMPARE(AnswerModals([&] { dialog.okButton()->click(); }), messages);
    // A refused field keeps the dialog open.
    QCOMPARE(dialog.isVisible(), !messages.isEmpty());
    if (messages.isEmpty()) QCOMPARE(dialog.anchorX(), anchorX.trimmed().toInt());

    // OK waits for a name.
    SX_PictureImportDlg unnamed(QStringLiteral("tree"), 1, 1, 0, 0);
    QVERIFY(unnamed.okButton()->isEnabled());
    // The name given to the constructor fills the field, which is why OK starts enabled. Clearing
    // it has to disable the button at once, without a click.
    unnamed.nameEdit()->clear();
    QVERIFY(!unnamed.okButton()->isEnabled());
}

void MediaWizardTest::anotherSoundStartsTheImportAgain() {
    Stores s;
    QTemporaryDir folder;
    const std::vector<uint8_t> wave = TestWaveOfMs(20);
    const std::string bytes(wave.begin(), wave.end());
    const QString first = folder.filePath(QStringLiteral("first.wav"));
    const QString second = folder.filePath(QStringLiteral("ding.WAV"));
    // Four bytes are enough for the first round: the file only has to reach the import dialog,
    // since "select another sound" drops it.
    QVERIFY(WriteBytes(first, "RIFF"));
    QVERIFY(WriteBytes(second, bytes));

    QStringList titles, names, sizes;
    AnswerModals([&] { s.commands.ImportSound(); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                         // Counted once answered: a dialog may be seen by more than one tick.
                         const QString title = files->windowTitle();
                         // The first round picks the short file and later ones the real wave. The
                         // title is added only when ChooseFile reports success, so the number of
                         // titles tells the round.
                         if (ChooseFile(dialog, titles.isEmpty() ? first : second)) titles.append(title);
                     } else if (auto* sound = qobject_cast<SX_SoundImportDlg*>(&dialog)) {
                         names.append(sound->nameEdit()->text());
                         sizes.append(sound->findChild<QLabel*>(QStringLiteral("size"))->text());
                         QVERIFY(sound->anotherButton()->isEnabled());
                         // The name was added just above, so a size of 1 means the first sound,
                         // which is sent back for another; the second one is imported.
                         if (names.size() == 1)
                             sound->anotherButton()->click();
                         else
                             sound->importButton()->click();
                     }
                 });
    QCOMPARE(titles, (QStringList{"Select a sound (*.WAV) file", "Select a sound (*.WAV) file"}));
    // The proposed name is the file name without its extension, also when that is written in
    // capitals: "ding.WAV" gives "ding".
    QCOMPARE(names, (QStringList{"first", "ding"}));
    QCOMPARE(sizes, (QStringList{"4 bytes", QStringLiteral("%1 bytes").arg(bytes.size())}));
    // The two sounds from Stores and "ding" make 3; the dropped "first" must not be stored.
    QCOMPARE(s.media.SoundNames().size(), size_t(3));
    const std::vector<std::string> sounds = s.media.SoundNames();
    QVERIFY(std::find(sounds.begin(), sounds.end(), "ding") != sounds.end());
    // Only the completed import marks the document as modified, so two rounds still give one mark.
    QCOMPARE(s.modifiedMarks, 1);
}

// The class with Q_OBJECT stands in this .cpp file, so moc's output for it has to be included
// below, after the class.
QTEST_MAIN(MediaWizardTest)
#include "mediawizard_test.moc"
