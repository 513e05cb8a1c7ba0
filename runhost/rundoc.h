#pragma once
// SX_RunDoc: the document of a RUN window. It knows the program document it runs, owns
// the program compiled at that Go (Go (Rerun) runs it again), the request of the run in
// progress and the global variables of the last run.

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class SX_AArray;
class SX_Program;
class SX_RunSource;
struct SX_RunRequest;

class SX_RunDoc : public QObject {
    Q_OBJECT
public:
    explicit SX_RunDoc(QObject* parent = nullptr);
    ~SX_RunDoc() override;

    // Go: the program document and the program compiled from it. The document's folder becomes
    // the current directory.
    void Attach(SX_RunSource& source, std::unique_ptr<SX_Program> program);

    // The program document; null once it has closed.
    SX_RunSource* source() const;
    SX_Program* program() const { return m_program.get(); }
    // The text the program was compiled from, which its statements' offsets count in.
    const std::string& programText() const { return m_programText; }
    // The file name of the program document, or its title when it has no file.
    QString programName() const;

    // A run is in progress in this window exactly when it has a request.
    SX_RunRequest* request() const { return m_request.get(); }
    // The global variables of the last run (empty before the first).
    SX_AArray& variables() const { return *m_variables; }

private:
    friend class SX_RunView;

    // m_source is valid while m_sourceObject lives.
    SX_RunSource* m_source = nullptr;
    QPointer<QObject> m_sourceObject;
    std::unique_ptr<SX_Program> m_program;
    std::string m_programText;
    std::unique_ptr<SX_RunRequest> m_request;
    std::unique_ptr<SX_AArray> m_variables;
};
