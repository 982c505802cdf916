#pragma once
// A free filter that the user writes on a dataset, and the dialog in which
// he edits it.
//
//     TEditFilter filter;                                   // owned by a screen
//     if (filter.Execute(this, *CDSGemeente))               // the user confirmed
//         CDSGemeente->MaybeApplyFilter(filter.Text());
//
// The filter is a text of the filter-expression language (Filterexpr.h).
// The dialog lists the dataset's fields (double click puts one in the text),
// offers the operators and checks the text against the dataset before it
// closes with OK: a text that does not parse or names an unknown field is
// shown ("Ongeldige filter: ...") and the dialog stays open with it. An
// empty text is a valid filter: no filter. Cancelling leaves the filter as it
// was.

#include "qumogui_export.h"

#include "Qumodlg.h"
#include <QString>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TDataSet;

class QUMOGUI_EXPORT TEditFilter
{
public:
    const QString& Text() const { return FText; }
    void SetText(const QString& text) { FText = text; }
    bool IsEmpty() const { return FText.trimmed().isEmpty(); }
    void Clear() { FText.clear(); }

    // Shows the dialog on the dataset's fields; true when the user
    // confirmed a valid text, which is then this filter's text.
    bool Execute(QWidget* parent, TDataSet& dataSet);

    // Raises EFilterError when the text is no filter on the dataset's
    // fields; an empty text passes.
    static void Check(const QString& text, const TDataSet& dataSet);

private:
    QString FText;
};

class QUMOGUI_EXPORT TEditFilterDialog : public TQumoDlg
{
public:
    TEditFilterDialog(QWidget* parent, TDataSet& dataSet);
    ~TEditFilterDialog() override;

    QString FilterText() const;
    void SetFilterText(const QString& text);
    // Puts a field or operator into the text at the cursor.
    void InsertText(const QString& text);

    QListWidget* LBVelden() const { return FVelden; }
    QPlainTextEdit* MFilter() const { return FFilter; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BWissen() const { return FWissen; }

    void accept() override;

private:
    TDataSet& FDataSet;
    QListWidget* FVelden = nullptr;
    QPlainTextEdit* FFilter = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FWissen = nullptr;
};
