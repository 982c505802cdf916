#pragma once
// Two help screens that move a batch of enrolled pupils at once through
// server job 2: "Leerlingen in klas plaatsen" places the selected pupils in
// one class group from a date, "Leerlingen toewijzen aan vakkenpakket"
// gives them one subject package from a date. Both collect one job row per
// enrolment ("Extra" tab), ask before a row for another target is
// overwritten, let the server carry the rows out ("Ver&werken") and show
// its remarks; returning to "Details" or closing cleans the job.
//
// TToewijzingLeerlingVakkenpakketForm lives in Frmleerlingnaarvk.h; the
// parts both share are here.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>

class QAction;
class QCheckBox;
class QTabWidget;
class QToolButton;
class QWidget;
class TParam;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TSelectKLasGroepFrame;

// The part the two screens share: institution and date, the available
// pupils, the job table with its tabs and the execution of job 2.
class TKlasplaatsingBasisForm : public TQumoDBForm
{
public:
    static constexpr int JobLeerlingInKlas = 2;

    explicit TKlasplaatsingBasisForm(QWidget* parent = nullptr);
    ~TKlasplaatsingBasisForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectLeerlingInJaar = nullptr;
    TQumoClientDataSet* CDSTempInKlas = nullptr;

    int JobID() const { return FJobID; }
    bool Executed() const { return FExecuted; }
    qint64 InstellingID() const { return FInstellingID; }
    QDate Datum() const;
    void UpdateActions();

protected:
    // Fills the parameters of a dataset from the screen's choices and opens
    // it when none is left null.
    void VulParams(TQumoClientDataSet* dataSet);
    // A parameter only one screen fills (upper-case name).
    virtual void VulEigenParam(TParam* param, const QString& naam) = 0;
    // The lists to refresh on a change of institution or date.
    virtual void InstellingGekozen() = 0;
    virtual void DatumGewijzigd() = 0;
    // Whether the target list has rows.
    virtual bool DoelGekozen() const = 0;
    // Fills a new or overwritten job row of the current available pupil.
    virtual void VulRij() = 0;
    // Whether the existing row of the enrolment already holds the target.
    virtual bool ZelfdeDoel() const = 0;
    // The question before overwriting the existing row.
    virtual QString VervangVraag() const = 0;
    virtual void VoorVerzamelen() {}
    virtual void NaVerzamelen() {}
    // Job data of job 2.
    virtual QVariant JobGegevens() const = 0;
    // Whether a remark of the server counts as an error.
    virtual bool IsFout(const QString& opmerking) const = 0;
    virtual void DetailsVernieuwen();

    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

    void Verzamelen();
    void Verwerken();
    // Cleans job 2 of the held job id; `tabs`: also hides "Extra".
    void CleanHeldJob(bool tabs);
    void OpenJobTable();
    static void SetParam(TQumoClientDataSet* dataSet, const QString& name, const QVariant& value);
    QString DatumTekst() const;

    TDataSource* FDSSelectLeerlingInJaar = nullptr;
    TDataSource* FDSTempInKlas = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QCheckBox* FCBVerwijderen = nullptr;
    TQumoDBgrid* FGRBeschikbaar = nullptr;
    TQumoDBgrid* FGRJob = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSDetails = nullptr;
    QWidget* FTSExtra = nullptr;
    QWidget* FDetailsBoven = nullptr;
    QAction* FAVerzamelen = nullptr;
    QAction* FAServerJob = nullptr;
    QAction* FAVerwijderUitKlas = nullptr;
    int FJobID = -1;
    bool FExecuted = false;
    qint64 FInstellingID = -1;
    bool FWissel = false;
};

class TPlaatsLeerlingInKlasForm : public TKlasplaatsingBasisForm
{
    QUMO_FORM_CLASS(TPlaatsLeerlingInKlasForm)
public:
    explicit TPlaatsLeerlingInKlasForm(QWidget* parent = nullptr);
    ~TPlaatsLeerlingInKlasForm() override;

    TSelectKLasGroepFrame* FSelectKlasGroep = nullptr;
    TQumoClientDataSet* CDSLeerlingVanKlasgroepOpDatum = nullptr;
    TQumoClientDataSet* CDSVakkenpakket = nullptr;
    const QString& Hoofdstructuur() const { return FHoofdstructuur; }

protected:
    void VulEigenParam(TParam* param, const QString& naam) override;
    void InstellingGekozen() override;
    void DatumGewijzigd() override;
    bool DoelGekozen() const override;
    void VulRij() override;
    bool ZelfdeDoel() const override;
    QString VervangVraag() const override;
    QVariant JobGegevens() const override;
    bool IsFout(const QString& opmerking) const override;
    void DetailsVernieuwen() override;

private:
    // The package of the new career (J_INTEGER7).
    int NieuwVakkenpakket();
    int OverdrachtVakkenpakket();
    QString KlasTekst(const QString& klas, const QString& groep) const;

    QCheckBox* FCBBehoudenVK = nullptr;
    TDataSource* FDSLeerlingVanKlasgroepOpDatum = nullptr;
    QString FHoofdstructuur;
};
