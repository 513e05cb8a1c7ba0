#pragma once
// Select the Pen's Font and Select a Color: statement text written from the standard font and
// colour dialogs, in place of the edit view's selection.

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

class SX_EditView;

// The Pen statement that selects [font]: its face in double quotes when it has one, its size
// in points to a tenth, bold for weight 700, italic and underline as 0 or 1.
QString PenFontStatement(const QFont& font);
// Where the colour dialog starts for [selection] (program bytes): a colour written as three
// numbers from 0 to 1 separated by commas, else black.
QColor ColorDialogStart(const std::string& selection);
// [color] as three numbers from 0 to 1, "r,g,b".
QString ColorText(const QColor& color);

// The commands: each opens its dialog and, on OK, inserts the text as the tool dialogs do.
void ChoosePenFont(SX_EditView& view);
void ChooseColor(SX_EditView& view);
