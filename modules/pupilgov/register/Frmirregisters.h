#pragma once
// The screens around the registers of the registration register: the
// overview of an institution's registers (the list the other screens
// follow), the register card, the priority periods, the end of a priority
// period (every registration of the period gets its status), the pupils in
// the registers and the register update with its seven checks.

#include "Irregister.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <memory>

class QComboBox;
class QDateTimeEdit;
class QPushButton;
class TIROmschrijvingen;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// The registers of an institution, one per school year (read only).
class TIRBrowseRegistersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRBrowseRegistersForm)
public:
    explicit TIRBrowseRegistersForm(QWidget* parent = nullptr);
    ~TIRBrowseRegistersForm() override;

    TQumoClientDataSet* CDSRegisters() const { return FCDSRegisters; }

protected:
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void NotifyEvent(TQumoNotifyEvent& event) override;

private:
    void OpenCapaciteiten();

    TQumoClientDataSet* FCDSRegisters = nullptr;
    TQumoClientDataSet* FCDSCapaciteiten = nullptr;
    std::unique_ptr<TIROmschrijvingen> FOmschrijvingen;
};

// The register card: the registers of an institution with their flags; a
// new register is for the school year after the work date's.
class TIRRegisterFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRRegisterFicheForm)
public:
    explicit TIRRegisterFicheForm(QWidget* parent = nullptr);
    ~TIRRegisterFicheForm() override;

    TQumoClientDataSet* CDSRegisters() const { return FCDSRegisters; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }

protected:
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void NieuwRegister(TDataSet& ds);

    TQumoClientDataSet* FCDSRegisters = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    bool FNeedRefresh = false;
};

// The priority periods of the whole institution in a school year.
class TIRVoorrangsperiodesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRVoorrangsperiodesForm)
public:
    explicit TIRVoorrangsperiodesForm(QWidget* parent = nullptr);
    ~TIRVoorrangsperiodesForm() override;

    TQumoClientDataSet* CDSPeriodes() const { return FCDSPeriodes; }
    TQumoClientDataSet* CDSSelCapaciteit() const { return FCDSSelCapaciteit; }

private:
    void PeriodesGeopend();
    void PeriodeBeforePost(TDataSet& ds);

    TQumoClientDataSet* FCDSPeriodes = nullptr;
    TQumoClientDataSet* FCDSSelCapaciteit = nullptr;
    bool FNeedRefresh = false;
    bool FOpening = false;
};

// The end of a priority period: job 370 gives the registrations of the
// period with the status each gets; "Uitvoeren" sends each to job 360.
class TIREindeVoorrangsperiode : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIREindeVoorrangsperiode)
public:
    explicit TIREindeVoorrangsperiode(QWidget* parent = nullptr);
    // Owns: job 370's rows, cleaned when the screen goes.
    ~TIREindeVoorrangsperiode() override;

    TQumoClientDataSet* CDSPeriodes() const { return FCDSPeriodes; }
    TQumoClientDataSet* CDSResultaat() const { return FCDSResultaat; }
    QComboBox* CBVoorrangsperiode() const { return FCBPeriode; }
    QPushButton* BActie() const { return FBActie; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    int IRPID() const { return FIRPID; }
    bool Uitgevoerd() const { return FUitgevoerd; }

    void Ophalen();
    void Uitvoeren();
    void Leegmaken();

protected:
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

private:
    void PeriodesGeopend();
    void PeriodeGekozen();
    void UpdateKnoppen();
    QDate PeriodeTot() const;

    int FJobID = -1;
    int FISID = -1;
    int FSJID = -1;
    int FIRPID = -1;
    bool FUitgevoerd = false;
    QList<Irregister::TEindePeriodeRij> FRijen;
    TQumoClientDataSet* FCDSPeriodes = nullptr;
    TQumoClientDataSet* FCDSResultaat = nullptr;
    QComboBox* FCBPeriode = nullptr;
    QPushButton* FBActie = nullptr;
    QPushButton* FBLeegmaken = nullptr;
};

// The registrations of an institution's school year, by pupil.
class TIRLeerlingenInRegistersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRLeerlingenInRegistersForm)
public:
    explicit TIRLeerlingenInRegistersForm(QWidget* parent = nullptr);
    ~TIRLeerlingenInRegistersForm() override;

    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }

protected:
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

private:
    TQumoClientDataSet* FCDSLeerlingen = nullptr;
};

// The register update: one of seven checks by job 372, its findings per
// pupil.
class TIRBijwerkenRegistersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRBijwerkenRegistersForm)
public:
    explicit TIRBijwerkenRegistersForm(QWidget* parent = nullptr);
    // Owns: job 372's rows, cleaned when the screen goes.
    ~TIRBijwerkenRegistersForm() override;

    // The tasks of the update, by index.
    static QStringList Taken();

    TQumoClientDataSet* CDSResultaat() const { return FCDSResultaat; }
    QComboBox* CBTaak() const { return FCBTaak; }
    QDateTimeEdit* EDTijd() const { return FEDTijd; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }

    void Ophalen();
    void Leegmaken();

protected:
    void showEvent(QShowEvent* event) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

private:
    void LeesMaster();
    void TaakGekozen();
    void SluitResultaat();
    void UpdateKnoppen();

    int FJobId = -1;
    int FISID = -1;
    int FSJID = -1;
    TQumoClientDataSet* FCDSResultaat = nullptr;
    QComboBox* FCBTaak = nullptr;
    QDateTimeEdit* FEDTijd = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBLeegmaken = nullptr;
};
