#pragma once
// SX_RunSource: what a RUN window needs of the program document it runs. The document lives
// above the RUN window (the editor's SX_Doc implements this), and it may close while the window
// stays, so the window holds it guarded by its QObject.

#include <QString>

#include <string>

class QObject;

class SX_RunSource {
public:
    virtual ~SX_RunSource() = default;
    // The object whose destruction ends the document; the window forgets it then.
    virtual QObject* runSourceObject() = 0;
    // The file name, or the title a new document was given.
    virtual QString title() const = 0;
    virtual bool hasPath() const = 0;
    // The path up to and including its last separator.
    virtual QString folder() const = 0;
    // The document's program runs: its frame cannot close meanwhile.
    virtual void setRunning(bool running) = 0;
    // The program's text as it is now, as its statements' offsets count it.
    virtual std::string programText() const { return {}; }
};
