#pragma once
// "DKO Leerling studiebewijzen": the certificates an arts-school pupil was
// awarded in the school, opened from the pupil lists and the group award.
// Adding one asks the school year and administrative group in "Studiebewijs
// toekennen" and lets server job 236 award what the pupil's results
// qualify for; cancelled, the new row stays for manual entry. A
// certificate prints on the form of its type.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

class QCheckBox;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOLeerlingStudiebewijzenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLeerlingStudiebewijzenForm)
public:
    static constexpr int JobStudiebewijzenInGroep = 236;
    // The stand-by template of "Studiebewijs".
    static constexpr auto StandaardFormulier = "vraagteken.arf";

    explicit TDKOLeerlingStudiebewijzenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSStudiebewijzen() const { return FStudiebewijzen; }
    TQumoClientDataSet* CDSSelectAttest() const { return FAttesten; }
    TQumoClientDataSet* CDSSelectInUit() const { return FInUit; }
    TQumoClientDataSet* CDSSelectIngAdmgroep() const { return FAdmGroepen; }
    TQumoClientDataSet* CDSSelectingEindscore() const { return FEindscores; }
    TQumoLookupEdit* LUAttest() const { return FLUAttest; }
    int SchoolID() const;
    int InstellingID() const;
    int LeerlingID() const;
    // The report file "Studiebewijs" prints the current certificate on.
    QString StudiebewijsBestand() { return GetReportFileName(QString::fromLatin1("Studiebewijs")); }
    // The last job data the award sent (empty before).
    const QVariantList& LaatsteJobData() const { return FLaatsteJobData; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void Toekennen();
    void StudiebewijzenGeopend(TDataSet& dataSet);

    TQumoClientDataSet* FStudiebewijzen = nullptr;
    TDataSource* FDSStudiebewijzen = nullptr;
    TQumoClientDataSet* FAttesten = nullptr;
    TQumoClientDataSet* FAdmGroepen = nullptr;
    TQumoClientDataSet* FEindscores = nullptr;
    TQumoClientDataSet* FInUit = nullptr;
    TField* FISID = nullptr;
    TField* FSCID = nullptr;
    TField* FLLID = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FLUAttest = nullptr;
    QVariantList FLaatsteJobData;
    bool FToekennenBezig = false;
};

// "Studiebewijs toekennen": the school year (one of the pupil's enrolments)
// and the administrative group the certificate is for, and whether it is
// provisional.
class TDKOStudiebewijsToekennenForm : public TQumoDlg
{
public:
    TDKOStudiebewijsToekennenForm(QWidget* parent, int school, int leerling, TDataSet* inschrijvingen);

    TQumoLookupEdit* LESchooljaar() const { return FSchooljaar; }
    TQumoLookupEdit* EAdmGroep() const { return FAdmGroep; }
    QCheckBox* CBVoorlopig() const { return FVoorlopig; }
    TQumoClientDataSet* CDSSelectIngAdmGroep() const { return FAdmGroepen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int FSCID = -1;
    int FLLID = -1;
    TQumoLookupEdit* FSchooljaar = nullptr;
    TQumoLookupEdit* FAdmGroep = nullptr;
    QCheckBox* FVoorlopig = nullptr;
    TQumoClientDataSet* FAdmGroepen = nullptr;
    TScreenData FData{this};
};
