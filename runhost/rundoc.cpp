// The RUN window's document.

#include "runhost/rundoc.h"

#include "core/aarray.h"
#include "lang/program.h"
#include "runhost/runsource.h"
#include "runhost/runthread.h"

#include <QDir>

SX_RunDoc::SX_RunDoc(QObject* parent) : QObject(parent), m_variables(std::make_unique<SX_AArray>()) {}

// Defaulted here because the header only forward-declares the types its unique_ptr members delete.
SX_RunDoc::~SX_RunDoc() = default;

void SX_RunDoc::Attach(SX_RunSource& source, std::unique_ptr<SX_Program> program) {
    m_source = &source;
    m_sourceObject = source.runSourceObject();
    m_program = std::move(program);
    // A copy of the text as it is at Go, so later edits to the document do not shift the
    // statements' offsets.
    m_programText = source.programText();
    if (source.hasPath()) QDir::setCurrent(source.folder());
}

SX_RunSource* SX_RunDoc::source() const {
    // The QPointer turns null when the document object is destroyed; the plain pointer would
    // dangle.
    return m_sourceObject ? m_source : nullptr;
}

QString SX_RunDoc::programName() const {
    const SX_RunSource* program = source();
    return program ? program->title() : QString();
}
