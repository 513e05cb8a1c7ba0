#pragma once
// SX_Inspector: the dock beside the edit windows that shows what a paused or finished program
// holds: its variables (the globals, then each active call's parameters and locals, innermost
// first), its chain of calls, and its pens. It shows what it is given; the application reads
// the run only while the program waits, through the Expression Evaluator's context.

#include "engine/inspect.h"

#include <QDockWidget>

#include <functional>

class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class SX_Inspector final : public QDockWidget {
public:
    explicit SX_Inspector(QWidget* parent = nullptr);

    // Reads the page of rows from [from] on below the row at [path] of what is shown; an empty
    // page when that is gone.
    using Pager = std::function<SX_InspectPage(const SX_InspectPath& path, int64_t from)>;

    // Shows [inspection] under the heading [state] ("Paused at line 12", "Last run"); rows not
    // listed in it come from [pager] when they are opened.
    void Show(const SX_Inspection& inspection, const QString& state, Pager pager = {});
    // Shows nothing: no run to look at.
    void Clear(const QString& state);
    // The program runs: what is shown is from before, greyed, until the next pause or the end.
    void MarkRunning();

    QTreeWidget* variables() const { return m_variables; }
    QTreeWidget* calls() const { return m_calls; }
    QTreeWidget* pens() const { return m_pens; }

    // A call was double-clicked: its calling statement is to be shown.
    std::function<void(const SX_SourceRange&)> onCallActivated;

protected:
    // Another language was installed.
    void changeEvent(QEvent* e) override;

private:
    void Retranslate();
    void AddRows(QTreeWidgetItem* parent, const std::vector<SX_InspectRow>& rows);
    // The row under [parent] that stands for its positions from [next] on, if any are left.
    void AddMore(QTreeWidgetItem* parent, int64_t next, int64_t size);
    // Replaces the row [more] with the next page.
    void ShowMore(QTreeWidgetItem* more);

    QLabel* m_state;
    QTabWidget* m_tabs;
    QTreeWidget* m_variables;
    QTreeWidget* m_calls;
    QTreeWidget* m_pens;
    std::vector<SX_SourceRange> m_callPlaces; // by row of the calls
    Pager m_pager;
};
