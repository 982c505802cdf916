#pragma once
// A dialog that picks one row of a dataset: a read-only grid of the rows
// with a filter on the display field, OK and Cancel. OK leaves the dataset
// on the chosen row and hands back its key.
//
//     TLookupForm lookup(this, &source, QStringLiteral("MR_Omschrijving"), QStringLiteral("MR_ID"));
//     lookup.setWindowTitle(QStringLiteral("Kies een afdrukmodel"));
//     if (lookup.Execute())
//         id = lookup.KeyValue();

#include "qumogui_export.h"

#include <QDialog>
#include <QString>
#include <QVariant>

#include <functional>

class QLineEdit;
class QPushButton;
class TDataSource;
class TQumoDBgrid;

class QUMOGUI_EXPORT TLookupForm : public QDialog
{
public:
    TLookupForm(QWidget* parent, TDataSource* source, const QString& displayField, const QString& keyField);
    ~TLookupForm() override;

    // Shows the dialog on the dataset's current row; true after OK on a row.
    bool Execute();
    // The chosen row's key; null before a choice.
    QVariant KeyValue() const { return FKey; }

    QLineEdit* EFilter() const { return FFilter; }
    TQumoDBgrid* GLijst() const { return FGrid; }
    QPushButton* BOK() const { return FOK; }

private:
    void ApplyFilter(const QString& text);

    TDataSource* FSource;
    QString FDisplayField;
    QString FKeyField;
    QLineEdit* FFilter;
    TQumoDBgrid* FGrid;
    QPushButton* FOK;
    QVariant FKey;
    bool FOldFiltered = false;
    std::function<void(class TDataSet&, bool&)> FOldFilter;
};
