#pragma once
// Finds a brother or sister of a new pupil by name ("Broer/zus opzoeken"):
//
//     TIWSearchBroerZusDialog dlg(this);
//     dlg.SetDataModule(DMQumo());
//     dlg.LLID = nieuweLeerling;                        // never listed
//     if (dlg.ShowModal() == mrOk) broerZus = dlg.GetBroerZusID();
//
// "&Zoek" (more than 2 characters typed) lists the pupils whose sort name
// contains the sort form of the text (named query "InschrWSelectBroerZus");
// OK needs a row.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TIWSearchBroerZusDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIWSearchBroerZusDialog)
public:
    explicit TIWSearchBroerZusDialog(QWidget* parent = nullptr);
    ~TIWSearchBroerZusDialog() override;

    // The new pupil (left out of the results) and its name.
    int LLID = -1;
    QString LLNAAM;

    TDMQumo* DataModule() const { return FDataModule; }
    // Every dataset of the dialog reads on the module's connection.
    void SetDataModule(TDMQumo* dataModule);

    // Searches with the typed text.
    void FillBroerZusParams();
    // The chosen pupil; -1 when the list is empty.
    int GetBroerZusID() const;
    // "first name name (ID id)"; empty when the list is empty.
    QString GetBroerZusDescription() const;

    TQumoClientDataSet* CDSSelectBroerzus() const { return FList; }
    QLineEdit* ESearchBroerZus() const { return FSearchEdit; }
    QAction* AZoek() const { return FZoek; }
    QPushButton* BZoek() const { return FZoekButton; }
    TQumoDBgrid* DBGBroerZus() const { return FGrid; }
    QLabel* LUitleg() const { return FUitleg; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    void UpdateActions();

    TDMQumo* FDataModule = nullptr;
    TQumoClientDataSet* FList = nullptr;
    QLineEdit* FSearchEdit = nullptr;
    QAction* FZoek = nullptr;
    QPushButton* FZoekButton = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLabel* FUitleg = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
