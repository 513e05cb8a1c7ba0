#pragma once
// Reading files whole, for every reader of documents, libraries, help topics, pictures and
// sounds, and opening the files a program reads and writes.
//
// Only a regular file is taken. A pipe without a writer would block the open and a device
// such as /dev/zero never ends, so a file is opened without waiting and refused once fstat
// shows what it is; a link is followed to what it names. A file over the reader's size limit
// is refused before anything is read, and what is read is charged to the thread's memory
// budget (core/budget.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The outcome of a file operation; [error] holds the system's text when [ok] is false.
struct SX_FileResult {
    bool ok = true;
    std::string error;
    bool tooLarge = false; // the file is over the reader's size limit
};

// Confines what OpenRegularFile opens on the calling thread to the folder open as the
// descriptor [folder], which the caller keeps open; -1 lifts it. A confined path is taken from
// the folder and must stay beneath it: an absolute path, a ".." above the folder and any
// symbolic link on the way are refused, as a file that cannot be opened.
void ConfineFilesTo(int folder);

// Opens [path] with the open(2) [flags] (a new file gets 0666 less the umask) without waiting
// for a writer or a device, and keeps it only when it is a regular file; the descriptor then
// blocks as usual. Answers -1 otherwise, with the reason in [error] when given.
int OpenRegularFile(const std::string& path, int flags, std::string* error = nullptr);

// Asked between the pieces of a read; false ends the read (a Stop).
using SX_ReadGoOn = std::function<bool()>;

// Reads the whole regular file at [path], at most [maxBytes] of it, into [bytes]. Refused when
// [goOn] answers false, and then [bytes] is left empty.
SX_FileResult ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string& bytes,
                              const SX_ReadGoOn& goOn = {});
SX_FileResult ReadRegularFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                              const SX_ReadGoOn& goOn = {});
