#pragma once
// "DKO Studiebewijzen": the certificate types of an arts-school institution
// (attests, final attests, certificates of the middle and higher grade,
// learning records), each with the report form it prints on and its
// validity. An empty list offers the institution's standard types.

#include "widgets/Qumodbform.h"

class QAction;
class QPushButton;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;

class TDKOStudiebewijzenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOStudiebewijzenForm)
public:
    explicit TDKOStudiebewijzenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDKOAttesten() const { return FAttesten; }
    QAction* AStandaardAttesten() const { return FAStandaard; }
    QPushButton* BFormulier() const { return FBFormulier; }
    int InstellingFlags() const;
    int InstellingID() const;

    // "&Standaard attesten": the standard types the list lacks (by code).
    void StandaardAttesten();
    // The form file chosen in the file dialog: its name goes to the row.
    void KiesFormulier(const QString& bestand);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void AttestenGeopend(TDataSet& dataSet);

    TQumoClientDataSet* FAttesten = nullptr;
    TDataSource* FDSAttesten = nullptr;
    TField* FISFlags = nullptr;
    TField* FISID = nullptr;
    QAction* FAStandaard = nullptr;
    QPushButton* FBFormulier = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    bool FVraagBezig = false;
};
