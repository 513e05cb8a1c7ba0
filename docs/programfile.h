#pragma once
// Program files as the interpreter reads them (the runner's programs and every library): a
// document whose header is loaded and whose text is the program.

#include "docs/docfile.h"
#include "lang/program.h"

#include <filesystem>
#include <functional>
#include <string>

// Receives what the document carried besides its text (pictures and sounds for the stores).
using SX_DocContentsSink = std::function<void(SX_DocContents&)>;

// Reads the bytes of a program document (a file's, or standard input's) as ReadProgramDocument
// reads a file's.
void ReadProgramBytes(std::string_view bytes, SX_ProgramText* read, const SX_DocReporter& reporter,
                      const SX_DocContentsSink& sink = {}, const SX_LoadOptions& options = {});

// Reads [path] as a program document: its text into [read], its messages through [reporter],
// the rest to [sink] when given. False when the file cannot be read at all.
bool ReadProgramDocument(const std::filesystem::path& path, SX_ProgramText* read,
                         const SX_DocReporter& reporter, const SX_DocContentsSink& sink = {},
                         const SX_LoadOptions& options = {});
