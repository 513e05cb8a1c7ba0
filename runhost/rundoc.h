#pragma once
// SX_RunDoc: the document of a RUN window. It knows the edit view whose program it runs, owns
// the program compiled at that Go (Go (Rerun) runs it again), the request of the run in
// progress and the global variables of the last run.

#include <QObject>
#include <QPointer>

#include <memory>

class SX_AArray;
class SX_Doc;
class SX_EditView;
class SX_Program;
struct SX_RunRequest;

class SX_RunDoc : public QObject {
    Q_OBJECT
public:
    explicit SX_RunDoc(QObject* parent = nullptr);
    ~SX_RunDoc() override;

    // Go: the edit view and the program it compiled. The program's folder becomes the current
    // directory.
    void Attach(SX_EditView& editView, std::unique_ptr<SX_Program> program);

    SX_EditView* editView() const;
    SX_Doc* programDoc() const;
    SX_Program* program() const { return m_program.get(); }
    // The file name of the program document, or its title when it has no file.
    QString programName() const;

    // A run is in progress in this window exactly when it has a request.
    SX_RunRequest* request() const { return m_request.get(); }
    // The global variables of the last run (empty before the first).
    SX_AArray& variables() const { return *m_variables; }

private:
    friend class SX_RunView;

    QPointer<SX_EditView> m_editView;
    QPointer<SX_Doc> m_programDoc;
    std::unique_ptr<SX_Program> m_program;
    std::unique_ptr<SX_RunRequest> m_request;
    std::unique_ptr<SX_AArray> m_variables;
};
