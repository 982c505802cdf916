#pragma once
// The expense allowances of staff members over a period, computed by
// server job 166 from their remuneration records: per school
// (TOnkostenVergoedingPerSchoolForm), per governing body
// (TOnkostenvergoedingPerIMForm) and per staff member
// (TOnkostenvergoedingForm, from the pay overview's link). One base holds
// the selection, the fetch under one job id (cleaned before the next run
// and when the screen closes), clearing, marking paid and the reports; the
// members say what they select and what they add (the payment file, the
// 281.10 Belcotax file, the payment restriction of the screen per school).

#include "Codagegevens.h"
#include "Onkostenregels.h"
#include "db/Db.h"
#include "widgets/Qumodbform.h"

#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TOnkostenVergoedingBaseForm : public TQumoDBForm
{
public:
    // "&Ophalen", "&Leegmaken", "Als betaald aand&uiden op:".
    void Ophalen();
    void Leegmaken();
    void AlsBetaald();
    // The selection as it stands.
    Onkostenregels::TSelectie Selectie() const;
    int JobID() const { return FJobID; }
    bool Opgehaald() const { return FOpgehaald; }
    // "Bestand voor Belcotax" and "Mailen" of "Fiches 2&81.10".
    void BelcotaxBestand();
    void Mailen();
    // Whether a report is offered now.
    virtual bool RapportAangeboden(const QString& reportName) const;
    // Re-evaluates which actions may run.
    void UpdateActions();

    TQumoClientDataSet* CDSSelectie = nullptr;
    TQumoParamClientDataset* CDSTypes = nullptr;
    TQumoClientDataSet* CDSRijen = nullptr;
    TDataSource* DSRijen = nullptr;
    TQumoLookupEdit* LESelectie = nullptr;
    TQumoDBDateEdit* DEBegindatum = nullptr;
    TQumoDBDateEdit* DEEinddatum = nullptr;
    TQumoDBDateEdit* DEBetaaldOP = nullptr;
    QListWidget* LBTypes = nullptr;
    QStringList SLTypes;
    QCheckBox* CBAlleenNietBetaald = nullptr;
    QCheckBox* CBOpsplitsen = nullptr;
    QCheckBox* CBPlaffoneren = nullptr;
    QCheckBox* CBAlleenBetaald = nullptr;
    QCheckBox* CBNMBS = nullptr;
    QCheckBox* CBDeLijn = nullptr;
    QWidget* PNTop = nullptr;
    QToolButton* BExecute = nullptr;
    QAction* AExecute = nullptr;
    QAction* AClear = nullptr;
    QAction* APay = nullptr;
    QAction* ACoda = nullptr;
    QAction* AEnableFiches28110 = nullptr;
    QAction* AFiche28110 = nullptr;
    QAction* AMail = nullptr;
    QProgressBar* PBProgress = nullptr;
    TQumoClientDataSet* CDSBedrijf = nullptr;
    TQumoClientDataSet* CDSFiches = nullptr;
    TQumoParamClientDataset* CDSAdresTypes = nullptr;
    TQumoDBgrid* DBGRijen = nullptr;

protected:
    struct TSoort
    {
        const char* Provider;   // the look-up of the selection
        const char* Key;        // SC_ID, IM_ID or PS_ID
        const char* Display;
        int Mode;
        bool PerPersoneel;
    };
    TOnkostenVergoedingBaseForm(QWidget* parent, const TSoort& soort);
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    // The codes of the checked types, and whether one of the code is checked.
    QStringList AangevinkteCodes() const;
    bool Aangevinkt(const QString& code) const;
    bool TypeAanwezig(const QString& code) const;
    virtual bool OphalenMogelijk() const;
    virtual Onkostenregels::TBetaalrechten Betaalrechten() const;
    // The id of the selection (school, governing body or staff member).
    virtual int SelectieID() const;
    // The declaring body's row for the fiches, opened on the selection.
    virtual void OpenBedrijf() {}
    // The database parameters ("DBPAR"), opened.
    TQumoParamClientDataset* DbPar();
    TQumoParamClientDataset* FDbPar = nullptr;
    // The institution number the mails and their files name (per school).
    virtual QString Instellingsnummer() const { return QString(); }
    const TSoort& Soort() const { return FSoort; }
    TCodaGegevens FCoda;
    QStringList FOpgehaaldeCodes;
    int FOpgehaaldID = -1;
    // The staff member whose statement is being mailed (-1: the current row's).
    int FMailPS = -1;
    // While a personal statement prints, the rows show only that person.
    void ZonderPersoonFilter();
    bool FPersoonFilter = false;

private:
    void TypesGeopend();
    void OpenFiches();
    TSoort FSoort;
    int FJobID = -1;
    bool FOpgehaald = false;
    QVariantList FJobData;
};

class TOnkostenVergoedingPerSchoolForm : public TOnkostenVergoedingBaseForm
{
    QUMO_FORM_CLASS(TOnkostenVergoedingPerSchoolForm)
public:
    explicit TOnkostenVergoedingPerSchoolForm(QWidget* parent = nullptr);
    bool RapportAangeboden(const QString& reportName) const override;
    // The user is an administrator (the payment restriction).
    bool Fbeheerder = false;
    TQumoParamClientDataset* CDSTveb = nullptr;

protected:
    void InitDataModule() override;
    Onkostenregels::TBetaalrechten Betaalrechten() const override;
    void DoOnGetPrintParams(QStringList& params) override;
    void OpenBedrijf() override;
    QString Instellingsnummer() const override;
};

class TOnkostenvergoedingPerIMForm : public TOnkostenVergoedingBaseForm
{
    QUMO_FORM_CLASS(TOnkostenvergoedingPerIMForm)
public:
    explicit TOnkostenvergoedingPerIMForm(QWidget* parent = nullptr);
    bool RapportAangeboden(const QString& reportName) const override;
    QComboBox* CMBType = nullptr;

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    void OpenBedrijf() override;
};

class TOnkostenvergoedingForm : public TOnkostenVergoedingBaseForm
{
    QUMO_FORM_CLASS(TOnkostenvergoedingForm)
public:
    explicit TOnkostenvergoedingForm(QWidget* parent = nullptr);
    bool RapportAangeboden(const QString& reportName) const override;

protected:
    bool OphalenMogelijk() const override;
    int SelectieID() const override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TDataSource* FMaster = nullptr;
    TDataSetEventHook FMasterScroll{&TDataSet::AfterScroll};
};
