#pragma once
// Refusals and warnings: modal message boxes owned by the active window, with the application's
// name as caption. Either thread may ask; the box always opens on the user-interface thread.

#include "core/format.h"

#include <QString>

#include <initializer_list>
#include <string_view>

enum class SX_MessageKind { Information, Warning, Error };

// Shows [text] and waits until the user closes the box.
void ShowMessage(const QString& text, SX_MessageKind kind = SX_MessageKind::Warning);

// Catalogue text [index] of [section] filled with [args]. The catalogue is in the Western code
// page; text arguments are UTF-8 (QString::toStdString), as names of files are.
QString CatalogueText(std::string_view section, int index, std::initializer_list<SX_FmtArg> args = {});

// Shows catalogue text [index] of section "Windows" filled with [args] (text arguments in UTF-8).
void ShowWindowsMessage(int index, std::initializer_list<SX_FmtArg> args = {},
                        SX_MessageKind kind = SX_MessageKind::Warning);

// Asks with [text] and the buttons OK (the default) and Cancel; true for OK. User-interface
// thread only.
bool AskMessage(const QString& text);
// Asks with catalogue text [index] of section "Windows" filled with [args].
bool AskWindowsMessage(int index, std::initializer_list<SX_FmtArg> args = {});
