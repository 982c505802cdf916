#pragma once
// The panel on which a submission screen shows the department submission
// file it made or read: the readable tree of the submission, and under it
// the remarks of the selected line, a button to the next line with errors
// and a button that lists every remark of the submission in a window.
//
//     auto* frame = new TZerozuZendingFrame(resultTab);
//     frame->SetZendingOmschrijving(QStringLiteral("Telling ... - Instelling 123456"));
//     frame->OnSelectLine = [this](TZerozuZendingFrame&, TCustomZerozuLijn* line) { ShowRow(line); };
//     frame->SetZending(&zending);     // the screen keeps the submission
//
// The state images: 1 a line without remarks, 2 a line with errors, 3 a
// line with warnings only (image 0 marks nothing). The error window is made
// on the first "&Alle fouten", refilled on every later one and forgotten
// when the user closes it. Errors of the tree reach the caller of
// SetZending and of the buttons' handlers.

#include "basescreens_export.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;
class TCustomZerozuLijn;
class TErrorListForm;
class TZendingTreeMediator;
class TZerozuZending;

class BASESCREENS_EXPORT TZerozuZendingFrame : public QWidget
{
public:
    using TSelectLineEvent = std::function<void(TZerozuZendingFrame& sender, TCustomZerozuLijn* line)>;
    // The name the form manager knows the frame by.
    static constexpr const char* ClassName = "TZerozuZendingFrame";

    explicit TZerozuZendingFrame(QWidget* parent = nullptr);
    ~TZerozuZendingFrame() override;

    TZerozuZending* Zerozuzending() const { return FZending; }
    // Shows the submission (not owned) as a tree.
    void SetZending(TZerozuZending* zending);
    // Made on first use.
    TZendingTreeMediator* Mediator() { return GetMediator(); }
    TZendingTreeMediator* GetMediator();
    bool ShowErrorPane() const;
    void SetShowErrorPane(bool value);
    // The lines of the remarks pane.
    QStringList Errors() const;
    void SetErrors(const QStringList& lines);
    // The caption of the error window.
    const QString& ZendingOmschrijving() const { return FZendingOMschrijving; }
    void SetZendingOmschrijving(const QString& value) { FZendingOMschrijving = value; }

    TSelectLineEvent OnSelectLine;

    // The remarks of the selected line in the pane.
    void ShowErrors();
    // Every remark of the submission in the error window, shown without
    // waiting; warnings when "&Waarschuwingen" is checked.
    void ShowAllErrors();
    // Makes the error window when there is none, captions it and clears it.
    void CheckErrorForm();

    // --- components
    QTreeWidget* TVZending() const { return FTVZending; }
    QWidget* PErrors() const { return FPErrors; }
    QPlainTextEdit* MErrors() const { return FMErrors; }
    QPushButton* BNextError() const { return FBNextError; }
    QPushButton* BAllErrors() const { return FBAllErrors; }
    QCheckBox* CBWarnings() const { return FCBWarnings; }
    const QList<QIcon>& ILMain() const { return FILMain; }
    // nullptr until "&Alle fouten" made it, and again once it is closed.
    TErrorListForm* ErrorForm() const { return FErrorForm; }

private:
    void TVZendingChange();
    void BNextErrorClick();
    void BAllErrorsClick();

    TZerozuZending* FZending = nullptr;
    TZendingTreeMediator* FMediator = nullptr;
    QString FZendingOMschrijving;
    QPointer<TErrorListForm> FErrorForm;
    QList<QIcon> FILMain;

    QSplitter* FQumoSplitter1 = nullptr;
    QTreeWidget* FTVZending = nullptr;
    QWidget* FPErrors = nullptr;
    QLabel* FLErrors = nullptr;
    QPlainTextEdit* FMErrors = nullptr;
    QPushButton* FBNextError = nullptr;
    QPushButton* FBAllErrors = nullptr;
    QCheckBox* FCBWarnings = nullptr;
};
