// The RUN window's document.

#include "runhost/rundoc.h"

#include "core/aarray.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "lang/program.h"
#include "runhost/runthread.h"

#include <QDir>

SX_RunDoc::SX_RunDoc(QObject* parent) : QObject(parent), m_variables(std::make_unique<SX_AArray>()) {}

SX_RunDoc::~SX_RunDoc() = default;

void SX_RunDoc::Attach(SX_EditView& editView, std::unique_ptr<SX_Program> program) {
    m_editView = &editView;
    m_programDoc = &editView.doc();
    m_program = std::move(program);
    if (m_programDoc->hasPath()) QDir::setCurrent(m_programDoc->folder());
}

SX_EditView* SX_RunDoc::editView() const {
    return m_editView;
}

SX_Doc* SX_RunDoc::programDoc() const {
    return m_programDoc;
}

QString SX_RunDoc::programName() const {
    return m_programDoc ? m_programDoc->title() : QString();
}
