#pragma once
// Two pages of the staff file whose records go to the staff platform: the
// benefits in kind (TPSVoordeelAlleAardForm) and the bicycle leases
// (TPSFietsLeaseForm) of the staff member's service contracts. Only the
// records of the contracts the staff list allows are shown. With the
// platform active a record "In Persona" is checked before it is saved (the
// benefits) and its saved change opens the notification dialog, unless the
// staff member is kept out of the platform (bit 25 of PS_FLAGS); deleting
// a record first reports the deletion to the server (job 516).

#include "Frmdiensverbandselectioninput.h"

#include "persona/PersonaTypes.h"

#include <QHash>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;
class TVoordeelAlleAardChecker;

class TPSPersonaRecordForm : public TDiensverbandSelectionInputForm
{
public:
    static constexpr int JobPersonaVerwijdering = 516;

    TQumoClientDataSet* CDSRecords() const { return FRecords; }
    TDataSource* DSRecords() const { return FRecordsSource; }
    // The values of the last job 516 sent.
    const QVariantList& VerwijderData() const { return FVerwijderData; }
    bool MeldingNodig() const { return FMeldingNodig; }

protected:
    TPSPersonaRecordForm(QWidget* parent, const char* provider, const char* prefix);

    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;

    // The platform's type of notification and id of the current record.
    virtual void MeldingType(TPersonaMeldingTypes& melding, TPersonaIDType& idType) = 0;
    // The id type job 516 reports.
    virtual int VerwijderIDType() = 0;
    // Before a post with the platform active and "In Persona" on.
    virtual void Controleer() {}
    virtual void OpenLijsten() {}
    // The screen's own calculated fields of a record.
    virtual void Bereken(TDataSet& dataSet) { Q_UNUSED(dataSet); }
    // The grid's columns, in order, with their titles.
    void Kolommen(const QList<std::pair<const char*, const char*>>& kolommen);

    TField* Veld(const char* suffix) const;
    QString Prefix() const { return FPrefix; }
    TQumoDBgrid* Grid() const { return FGrid; }
    // A box of the field that is reported to the platform.
    void Persona(std::initializer_list<QWidget*> widgets);

private:
    void ContractenGeopend();
    void VoorPost();
    void NaCommit();
    void VoorVerwijderen();
    QString MasterTekst(const char* field) const;

    QString FPrefix;
    TQumoClientDataSet* FRecords = nullptr;
    TDataSource* FRecordsSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TDataSource* FPSFlagsDS = nullptr;
    // The contract copy: DV_ID to its institution's id, code and name.
    struct TContract
    {
        int ISID = -1;
        QString ISCode;
        QString Naam;
    };
    QHash<int, TContract> FContracten;
    QList<std::pair<const char*, const char*>> FKolommen;
    QVariantList FVerwijderData;
    bool FMeldingNodig = false;
};

class TPSVoordeelAlleAardForm : public TPSPersonaRecordForm
{
    QUMO_FORM_CLASS(TPSVoordeelAlleAardForm)
public:
    explicit TPSVoordeelAlleAardForm(QWidget* parent = nullptr);
    ~TPSVoordeelAlleAardForm() override;

    QStackedWidget* PCVoordeel() const { return FPCVoordeel; }
    // The page shown for the current record: "TSGeen", "TSMultimedia",
    // "TSHuisbewaarder" or "TSBedrijfswagen".
    QString ZichtbarePagina() const;
    void EinddatumOnbepaald();

protected:
    void MeldingType(TPersonaMeldingTypes& melding, TPersonaIDType& idType) override;
    int VerwijderIDType() override;
    void Controleer() override;
    void OpenLijsten() override;
    void Bereken(TDataSet& dataSet) override;

private:
    QString TypeCode() const;
    void KiesPagina();
    void TypeGewijzigd();

    TQumoClientDataSet* FADTS = nullptr;
    TQumoClientDataSet* FVAAT = nullptr;
    TQumoClientDataSet* FVAAMB = nullptr;
    TQumoClientDataSet* FVAASB = nullptr;
    TQumoClientDataSet* FVAAP = nullptr;
    TQumoClientDataSet* FVAATG = nullptr;
    std::unique_ptr<TVoordeelAlleAardChecker> FChecker;
    QStackedWidget* FPCVoordeel = nullptr;
    QWidget* FTSGeen = nullptr;
    QWidget* FTSMultimedia = nullptr;
    QWidget* FTSHuisbewaarder = nullptr;
    QWidget* FTSBedrijfswagen = nullptr;
    TQumoLookupEdit* FLCTypeVoordeel = nullptr;
    TQumoLookupEdit* FLCSoortGebruik = nullptr;
    QLabel* FLSoortGebruik = nullptr;
    QPushButton* FBEinddatumOnbepaald = nullptr;
    bool FKiezen = false;
};

class TPSFietsLeaseForm : public TPSPersonaRecordForm
{
    QUMO_FORM_CLASS(TPSFietsLeaseForm)
public:
    explicit TPSFietsLeaseForm(QWidget* parent = nullptr);

protected:
    void MeldingType(TPersonaMeldingTypes& melding, TPersonaIDType& idType) override;
    int VerwijderIDType() override;
    void DoOnGetPrintParams(QStringList& params) override;
};
