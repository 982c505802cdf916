#pragma once
// The base screen that runs one server job per class over the classes of a
// school that have lessons in a chosen period: the user picks the
// institution and the period, "Voorbereiden" lists the classes (all
// ticked), "Uitvoeren" runs the derived screen's job with job id 0 once for
// every ticked class, in the list's order, with a progress bar.
//
//     class TVerwerkKlassenForm : public TKlasJobExecutorForm
//     {
//         QUMO_FORM_CLASS(TVerwerkKlassenForm)
//     public:
//         using TKlasJobExecutorForm::TKlasJobExecutorForm;
//     protected:
//         void MakeJobData(QVariant& jobData) override   // the current class row
//         { jobData = CreateJobData({CDSKlassen->FieldByName("KL_ID")->AsInteger(), DatumVan()}); }
//         int GetJobtype() override { return 123; }
//     };
//
// The institution look-up lists "DSPBrowseOSPInstellingen"; on a master
// browser it lists the master's institutions (Adminprefs::InitInstellingLookup)
// and choosing one moves the master. An error of a class's job stops the
// run and is shown by the framework; TVWOKlasJobExecutorForm
// (Frmvwoklasjobexecutor.h), the adult-education variant, reports the
// outcome itself.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QToolButton;
class QWidget;
class TField;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmklasjobexecutor {

// The choices of "Periode", in this order.
enum TPeriodeKeuze
{
    pkPeriode,
    pkSemester1,
    pkSemester2,
    pkHuidigSchooljaar,
    pkHuidigeWerkdatum
};

BASESCREENS_EXPORT QStringList PeriodeKeuzes();

// The dates of a fixed choice around the work date: the school year from
// 1 September to 30 June; the first semester ends on 31 January of the work
// date's year (of the next year after August), the second begins the day
// after. pkPeriode leaves both as they are.
BASESCREENS_EXPORT void GetPeriodeDatums(TPeriodeKeuze keuze, const QDate& werkdatum, QDate& van, QDate& tot);

} // namespace Frmklasjobexecutor

class BASESCREENS_EXPORT TKlasJobExecutorForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlasJobExecutorForm)
public:
    explicit TKlasJobExecutorForm(QWidget* parent = nullptr);
    ~TKlasJobExecutorForm() override;

    // The class list: the current row is the class MakeJobData is asked for.
    TQumoClientDataSet* CDSKlassen = nullptr;

    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }
    const QDate& DatumVan() const { return FDatumVan; }
    const QDate& DatumTot() const { return FDatumTot; }
    // Selecting (false) or prepared (true: the list is open, the selection locked).
    bool Voorbereid() const { return FVoorbereid; }

    // Re-evaluates which actions are enabled (also done after every step).
    void UpdateActions();

    // --- what a derived screen supplies, in this order
    // Called by "Leegmaken" before the selection opens again.
    virtual void DoClear();
    // The job data for the class row that is current in CDSKlassen.
    virtual void MakeJobData(QVariant& jobData) = 0;
    // The server job run for each class.
    virtual int GetJobtype() = 0;
    // "Uitvoeren" needs this besides a ticked class.
    virtual bool AllowExecute();

protected:
    // What tells the two variants apart: the class list's provider, whether
    // it lists the classes of the school (parameter SC_ID) or of the
    // institution (IS_ID), the id and tick fields and the columns' titles.
    struct TVariant
    {
        QString Provider;
        bool PerSchool = true;
        QString IDField;
        QString CheckField;
        QList<std::pair<QString, QString>> Labels;
        QStringList Hidden;
    };
    TKlasJobExecutorForm(QWidget* parent, const TVariant& variant);

    // Runs the job of every ticked class with the progress bar; an error
    // stops the run (the status panel is hidden) and is raised.
    void VoerJobsUit();
    // "Uitvoeren": the part-time variant lets errors reach the framework.
    virtual void UitvoerenClick();
    // A class is ticked, the list prepared and AllowExecute agrees.
    bool CanUitvoeren();

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

    // The institution-id and school-id fields of the master's data source
    // with SC_ID; nullptr without a master.
    TField* FIS_ID = nullptr;
    TField* FSC_ID = nullptr;

private:
    void BuildLayout();
    void InstellingChanged();
    void PeriodeChanged();
    void DatumChanged();
    void VoorbereidenClick();
    void LeegmakenClick();
    void SelecteerAlles(bool selected);
    void SetVoorbereid(bool value);
    bool CanVoorbereiden() const;
    int AantalAangevinkt() const;

    TVariant FVariant;
    int FISID = -1;
    int FSCID = -1;
    QDate FDatumVan;
    QDate FDatumTot;
    bool FVoorbereid = false;
    bool FLoadingPeriode = false;

    TQumoCachedClientDataSet* FCDSInstellingen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    QWidget* FPSelectie = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLNaam = nullptr;
    QComboBox* FCBPeriode = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoDBgrid* FDBGKlassen = nullptr;
    QWidget* FPStatus = nullptr;
    QLabel* FLStatus = nullptr;
    QProgressBar* FPBVoortgang = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAUitvoeren = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAllesSelecteren = nullptr;
    QAction* FANietsSelecteren = nullptr;
};
