#pragma once
// The two wizards that remove records from the department's pupil register
// (Discimus) through the server, which calls the register live. Jobs 446 and
// 484 remove one record per run.
//
//   TLeerlingUitDiscimusWizardForm  every record of one pupil in one
//                                   institution (the pupil card opens it);
//   TInuitUitDiscimusWizardForm     one enrolment with its records (the
//                                   enrolments tab and the transfers open it,
//                                   or run it unseen with DeleteInschrijving).
//
// Fetching prepares the job, whose rows are the records to remove, grouped
// by kind. "Start verwijdering" walks the rows from the last to the first,
// so the kinds go from the highest to the registered person (0), showing
// "Totale voortgang %d/%d" and "<kind> %d/%d". "Onderbreek verwijdering"
// stops the walk between two rows: the rows left are fetched again and the
// removal does not count as done. An error of a row stops the walk the same
// way and is shown. A complete walk says so and closes the rows.
//
// DeleteLeerling and DeleteInschrijving run a wizard without showing it and
// answer true when everything was removed or there was nothing to remove.

#include "widgets/Qumodbform.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBgrid;

class TDiscimusVerwijderWizardBase : public TQumoDBForm
{
public:
    explicit TDiscimusVerwijderWizardBase(QWidget* parent = nullptr);
    ~TDiscimusVerwijderWizardBase() override;

    // The rows the prepared job found ("DSPDiscnewDelWiz").
    TQumoClientDataSet* CDSJobData = nullptr;

    int JobID() const { return FJobID; }
    int LLID() const { return FLLID; }
    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }
    bool Running() const { return FRunning; }
    bool VerwijderingGeslaagd() const { return FVerwijderingGeslaagd; }
    // Record type and its number of rows.
    const QMap<int, int>& Count() const { return FCount; }

    // Fetches the records to remove again (cleans the job, prepares it with
    // row -1, reads the rows).
    void getDiscimusKeys();
    // Whether a fetch failed only because the register knows nothing to
    // remove.
    static bool IsNietsTeVerwijderen(const std::exception& error);
    // Starts over with a new job id and reads the header again.
    virtual void InitExecute();

    // The grid text and the progress text of a record type.
    virtual QString TypeText(int type) const = 0;
    virtual QString ProgressText(int type) const { return TypeText(type); }

    // Called after each progress step (after the texts were set, before the
    // row is removed); a test or a caller may stop the walk from here.
    std::function<void(TDiscimusVerwijderWizardBase& wizard)> OnVoortgang;
    QString TotaleVoortgangText() const;
    QString DetailVoortgangText() const;

    void UpdateActions();
    QAction* AGetDeleteData = nullptr;
    QAction* AStartDelete = nullptr;
    QAction* AStopDelete = nullptr;

protected:
    virtual int JobType() const = 0;
    // The job data with the row to remove (-1 when preparing).
    virtual QVariant JobData(qint64 rowID) = 0;
    virtual QString SuccessText() const = 0;
    virtual bool CanFetch() const;
    // The header of the wizard (labels above the grid).
    virtual void ReadHeader() = 0;
    virtual void BeforeFetch() {}

    void InitWizard(TDMQumo* dataModule);
    void AStartDeleteExecute();
    // The class functions' run: init, then fetch and remove without
    // messages; true when all went or there was nothing to remove.
    bool VerwijderOnzichtbaar(const std::function<void()>& init);
    QVariantList BasisJobData(qint64 rowID) const;
    // Adds a header line (a label with its value) above the grid.
    QLabel* AddHeaderLine(const QString& caption, const QString& objectName);
    QWidget* ButtonPanel() const { return FPButtons; }
    QVBoxLayout* HeaderLayout() const { return FHeader; }
    bool CanClose() override;

    int FJobID = -1;
    int FLLID = -1;
    int FISID = -1;
    int FSCID = -1;
    bool FRunning = false;
    bool FStopExecuting = false;
    bool FVerwijderingGeslaagd = false;
    bool FBackground = false;
    TDMQumo* FDataModule = nullptr;

private:
    void ClearJobdata();
    void ShowJobdata();
    void InitJob();

    QMap<int, int> FCount;
    QVBoxLayout* FHeader = nullptr;
    QWidget* FPButtons = nullptr;
    QWidget* FPProgress = nullptr;
    QLabel* FLTotaal = nullptr;
    QLabel* FLDetail = nullptr;
    QLabel* FLAantallen = nullptr;
    QProgressBar* FPBTotaal = nullptr;
    QProgressBar* FPBDetail = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};

class TLeerlingUitDiscimusWizardForm : public TDiscimusVerwijderWizardBase
{
    QUMO_FORM_CLASS(TLeerlingUitDiscimusWizardForm)
public:
    static constexpr int JobVerwijderLeerling = 446;

    explicit TLeerlingUitDiscimusWizardForm(QWidget* parent = nullptr);
    ~TLeerlingUitDiscimusWizardForm() override;

    // The pupil card's call: the pupil, its institution and school, and the
    // pupil's description ("first name name (national number)").
    void Init(TDMQumo* dataModule, int llid, int isid, int scid, const QString& leerling);
    // Removes the pupil's records without showing a wizard.
    static bool DeleteLeerling(TDMQumo* dataModule, int llid, int isid, int scid);

    TQumoClientDataSet* CDSISFiche = nullptr;
    QString TypeText(int type) const override;
    QString ProgressText(int type) const override;

protected:
    int JobType() const override { return JobVerwijderLeerling; }
    QVariant JobData(qint64 rowID) override;
    QString SuccessText() const override;
    void ReadHeader() override;

private:
    QString FLeerling;
    QLabel* FLInstelling = nullptr;
    QLabel* FLLeerling = nullptr;
};

class TInuitUitDiscimusWizardForm : public TDiscimusVerwijderWizardBase
{
    QUMO_FORM_CLASS(TInuitUitDiscimusWizardForm)
public:
    static constexpr int JobVerwijderInschrijving = 484;

    explicit TInuitUitDiscimusWizardForm(QWidget* parent = nullptr);
    ~TInuitUitDiscimusWizardForm() override;

    void Init(TDMQumo* dataModule, int iuid);
    // Removes the enrolment's records without showing a wizard (no deletion
    // type chosen).
    static bool DeleteInschrijving(TDMQumo* dataModule, int iuid);

    TQumoClientDataSet* CDSLeerlinggegevens = nullptr;
    QString TypeText(int type) const override;
    QString ProgressText(int type) const override;
    void InitExecute() override;
    int IUID() const { return FIUID; }
    // The chosen deletion type, -1 when none.
    int TypeVerwijdering() const;
    void SetTypeVerwijdering(int index);

    // Start the removal as soon as the screen shows with rows fetched, then
    // close it.
    bool FAutoStartDeleteOnShow = false;

protected:
    int JobType() const override { return JobVerwijderInschrijving; }
    QVariant JobData(qint64 rowID) override;
    QString SuccessText() const override;
    void ReadHeader() override;
    bool CanFetch() const override;
    void BeforeFetch() override;
    void showEvent(QShowEvent* event) override;

private:
    int FIUID = -1;
    QGroupBox* FGRTypeVerwijdering = nullptr;
    QRadioButton* FRBNietOpdagen = nullptr;
    QRadioButton* FRBVergissing = nullptr;
    QLabel* FLLeerling = nullptr;
    QLabel* FLSchool = nullptr;
    QLabel* FLInstapdatum = nullptr;
};
