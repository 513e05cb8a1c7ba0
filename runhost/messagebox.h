#pragma once
// Refusals and warnings: modal message boxes owned by the active window, with the application's
// name as caption. Either thread may ask; the box always opens on the user-interface thread.

#include "core/format.h"
#include "core/messages.h"

#include <QString>

#include <initializer_list>
#include <string_view>

enum class SX_MessageKind { Information, Warning, Error };

// Shows [text] and waits until the user closes the box.
void ShowMessage(const QString& text, SX_MessageKind kind = SX_MessageKind::Warning);

// Catalogue text [index] of [section] filled with [args]. The catalogue is in the Western code
// page; text arguments are UTF-8 (QString::toStdString), as names of files are.
QString CatalogueText(std::string_view section, int index, std::initializer_list<SX_FmtArg> args = {});
inline QString CatalogueText(MiscMsg m, std::initializer_list<SX_FmtArg> args = {}) {
    return CatalogueText(kSectionMisc, static_cast<int>(m), args);
}
inline QString CatalogueText(WindowsMsg m, std::initializer_list<SX_FmtArg> args = {}) {
    return CatalogueText(kSectionWindows, static_cast<int>(m), args);
}
inline QString CatalogueText(RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return CatalogueText(kSectionRunTimeErrors, static_cast<int>(e), args);
}

// Shows catalogue text [m] of section "Windows" filled with [args] (text arguments in UTF-8).
void ShowWindowsMessage(WindowsMsg m, std::initializer_list<SX_FmtArg> args = {},
                        SX_MessageKind kind = SX_MessageKind::Warning);

// Asks with [text] and the buttons OK (the default) and Cancel; true for OK. User-interface
// thread only.
bool AskMessage(const QString& text);
// Asks with catalogue text [m] of section "Windows" filled with [args].
bool AskWindowsMessage(WindowsMsg m, std::initializer_list<SX_FmtArg> args = {});
