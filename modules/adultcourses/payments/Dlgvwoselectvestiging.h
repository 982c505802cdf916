#pragma once
// The two choices of the payment dialog: "Selecteer een vestiging" (an
// establishment location of the institutions) and "Selecteer een bancontact
// terminal" (a card terminal). Each shows the caller's list read-only; a
// double click closes it with OK.
//
//     TVWOSelectBetaalterminalDialog dialog(this);
//     dialog.SetPaymentTerminals(terminals);
//     dialog.SetSelected(ptID);
//     if (dialog.exec() == QDialog::Accepted) ptID = dialog.GetSelected();

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

class TDataSet;
class TDataSource;
class TQumoDBgrid;

// The shared part: a read-only grid of the caller's dataset keyed on one
// field, with OK and Annuleren.
class TVWOSelectLijstDialog : public TQumoDlg
{
public:
    TQumoDBgrid* Grid() const { return FGrid; }

protected:
    TVWOSelectLijstDialog(QWidget* parent, const QString& caption, const QString& keyField,
                          std::initializer_list<std::pair<const char*, const char*>> columns);
    void SetLijst(TDataSet* dataSet);
    void Select(int id);
    int Selected() const;

private:
    QString FKeyField;
    QList<std::pair<QString, QString>> FColumns;
    TDataSet* FLijst = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TScreenData FData{this};
};

class TVWOSelectVestigingDialog : public TVWOSelectLijstDialog
{
public:
    explicit TVWOSelectVestigingDialog(QWidget* parent = nullptr);
    void SetVestigingen(TDataSet* dataSet) { SetLijst(dataSet); }
    // Locates VP_ID.
    void SetSelected(int id) { Select(id); }
    // VP_ID of the row under the cursor; -1 without rows.
    int GetSelected() const { return Selected(); }
};

class TVWOSelectBetaalterminalDialog : public TVWOSelectLijstDialog
{
public:
    explicit TVWOSelectBetaalterminalDialog(QWidget* parent = nullptr);
    void SetPaymentTerminals(TDataSet* dataSet) { SetLijst(dataSet); }
    // Locates PT_ID.
    void SetSelected(int id) { Select(id); }
    // PT_ID of the row under the cursor; -1 without rows.
    int GetSelected() const { return Selected(); }
};
