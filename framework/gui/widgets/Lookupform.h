#pragma once
// The look-up dialog: the rows of an open dataset in a grid, with a search
// field that moves to the first row whose search field starts with the
// text typed (case ignored). OK (or a double click, or Enter) accepts the
// current row; the dataset stays on it for the caller to read.
//
//     if (TLookupForm::Execute(this, *CDSPersoneel, "PS_NAAM", "Personeel"))
//         naam = CDSPersoneel->FieldByName("PS_NAAM")->AsString();
//
// The dataset is sorted by no one here: the caller opens it in the order it
// wants shown. An empty dataset still shows; OK is then disabled. Keys
// without a caption (ids, links, flags) are no columns of the dialog's
// grid (TQumoDBgrid::HideKeyColumns): the user picks by what the row says.

#include "qumogui_export.h"

#include "Qumodlg.h"
#include <QString>

#include <memory>

class QLineEdit;
class QPushButton;
class TDataSet;
class TDataSource;
class TQumoDBgrid;

class QUMOGUI_EXPORT TLookupForm : public TQumoDlg
{
public:
    TLookupForm(QWidget* parent, TDataSet& dataSet, const QString& searchField, const QString& caption);
    ~TLookupForm() override;

    // Shows the dialog modally; true when a row was accepted.
    static bool Execute(QWidget* parent, TDataSet& dataSet, const QString& searchField, const QString& caption);

    // Moves to the first row whose search field starts with the text;
    // false (the row kept) when none does.
    bool Search(const QString& text);

    TQumoDBgrid* Grid() const { return FGrid; }
    QLineEdit* SearchEdit() const { return FSearch; }
    // "&OK" (BOK) and "&Annuleren" (BAnnuleren).
    QPushButton* OkButton() const { return FOK; }

private:
    TDataSet& FDataSet;
    QString FSearchField;
    std::unique_ptr<TDataSource> FSource;
    TQumoDBgrid* FGrid = nullptr;
    QLineEdit* FSearch = nullptr;
    QPushButton* FOK = nullptr;
};
