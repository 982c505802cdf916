#pragma once
// The calendar items of one record in a month planner: add an item with a
// double click on a day, change it with a double click on the item (both
// through TItemKalenderForm), move or stretch it by dragging, delete the
// selected item with the Delete key.
//
//     FKalender = new TKalenderFrame(this, this);          // on a TQumoDBForm
//     FKalender->SetTypeID(typeID);                         // the calendar type's code row
//     FKalender->SetTypeKalender(QStringLiteral("KE"));     // its code: "E" as second character: units
//     FKalender->SetSourceID(instellingID);
//     FKalender->init();
//
// The items are those of provider "DSPKalender" for the type, the owner and
// the months the planner shows; they are read again when the planner shows
// other months (CDSReopen). Moving or resizing writes the new dates without
// a dialog.

#include "basescreens_export.h"

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class TDataSource;
class TItemKalenderForm;
class TPlannerItem;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoPlanner;

class BASESCREENS_EXPORT TKalenderFrame : public QWidget
{
public:
    // The frame's datasets belong to the screen and use its connection.
    explicit TKalenderFrame(TQumoDBForm* form, QWidget* parent = nullptr);
    ~TKalenderFrame() override;

    int TypeID() const { return FTypeID; }
    void SetTypeID(int value) { FTypeID = value; }
    int SourceID() const { return FSourceID; }
    void SetSourceID(int value) { FSourceID = value; }
    const QString& TypeKalender() const { return FTypeKalender; }
    void SetTypeKalender(const QString& value) { FTypeKalender = value; }
    // Items of this calendar type count units.
    bool HasUnits() const;

    // Allows the dialog, reads the items again and selects none.
    void init();
    // Reads the items of the months now shown.
    void CDSReopen();
    // An item is selected.
    bool CanEditDelete() const;
    bool ShowDialog() const { return showdialog; }

    TQumoPlanner* Planner() const { return FPlanner; }
    TQumoClientDataSet* CDSKalender() const { return FCDSKalender; }

    // What a double click on a day and on an item do.
    void PlannerInsertItem(const QDate& day);
    void PlannerEditItem(TPlannerItem& item);

private:
    void ShowMonth();
    // The dialog's values into the current row.
    void StoreDialog(const TItemKalenderForm& dialog);

    TQumoPlanner* FPlanner = nullptr;
    TQumoClientDataSet* FCDSKalender = nullptr;
    TDataSource* FDSKalender = nullptr;
    QLabel* FMonth = nullptr;
    int FTypeID = -1;
    int FSourceID = -1;
    QString FTypeKalender;
    bool showdialog = true;
};
