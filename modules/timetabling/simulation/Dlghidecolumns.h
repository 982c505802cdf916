#pragma once
// The dialog in which the user picks the columns of a teaching-load grid to show.
//
//     THideColumnsDialog dialog(this);
//     dialog.initialize(alleKolommen, verborgen, filters);
//     if (dialog.exec() == QDialog::Accepted)
//         for (...) if (!dialog.IsSelected(kolom)) ...
//
// A column on whose property a filter stands cannot be switched here.

#include "widgets/Qumodlg.h"

#include <QList>

class QListWidget;
class TLVKolom;
class TLVKolomLijst;

class THideColumnsDialog : public TQumoDlg
{
public:
    explicit THideColumnsDialog(QWidget* parent = nullptr);

    // One item per column of AllColumns, in its order, with the column's
    // caption: checked unless NotSelected holds a column of that caption,
    // disabled when Filtered holds a filter on the same property.
    void initialize(const TLVKolomLijst& AllColumns, const TLVKolomLijst& NotSelected, const TLVKolomLijst& Filtered);
    // Whether the column's item is checked; false for a column not shown.
    bool IsSelected(const TLVKolom* aKolom) const;

private:
    QListWidget* FKolommen = nullptr;
    QList<const TLVKolom*> FItems;
};
