#pragma once
// Find and Replace on the text as the source view shows it: one character per byte, lines
// separated by QChar::ParagraphSeparator (QTextDocument::toRawText), so an index into the text
// is a position in the document. Plain functions, so the rules are tested without a widget.

#include <QString>
#include <QStringView>

#include <vector>

enum class SX_FindDirection { Down, Up };
enum class SX_FindCase { Ignore, Match };
enum class SX_FindWord { Part, Whole };

struct SX_FindOptions {
    SX_FindCase matchCase = SX_FindCase::Ignore;
    SX_FindWord word = SX_FindWord::Part;
    SX_FindDirection direction = SX_FindDirection::Down;
};

// What Find and Find Next look for; the last one is kept for Find Next.
struct SX_Search {
    QString what;
    SX_FindOptions options;
};

// A match, and whether the search went past the end (or start) of the text to find it.
struct SX_FindHit {
    qsizetype at = -1;
    bool wrapped = false;
};

// [what] can occur in program text: it is not empty and every character has a byte in the
// source view's code page.
bool IsSearchable(const QString& what);

// [text] holds a match of [what] at [at].
bool MatchesAt(QStringView text, QStringView what, qsizetype at, const SX_FindOptions& options);

// The start of a match of [what]: Down, the first one starting at or after [from]; Up, the last
// one ending at or before [from]. -1 when there is none.
qsizetype FindText(QStringView text, QStringView what, qsizetype from, const SX_FindOptions& options);

// The next match after the selection [selStart, selEnd) in the options' direction, going on from
// the other end of the text when there is none before it.
SX_FindHit FindWrapping(QStringView text, QStringView what, qsizetype selStart, qsizetype selEnd,
                        const SX_FindOptions& options);

// The starts of all matches, first to last, none overlapping the one before it.
std::vector<qsizetype> FindAll(QStringView text, QStringView what, const SX_FindOptions& options);
