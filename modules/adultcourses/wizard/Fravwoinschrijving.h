#pragma once
// The contract between the enrolment wizard of adult education and its five
// pages (participant, courses, payment, confirmation, execution): every page
// derives from TVWOInschrijvingFrame, which itself shows nothing and does
// nothing.
//
// The wizard asks a page whether Next and Previous are enabled (NextOK,
// PreviousOK, asked continually), what they say (NextCaption,
// PreviousCaption) and whether Next is the default button (NextIsDefault;
// SetNextDefault tells the page before the button changes). It calls
// InitFrame once, ResetData for a new participant, LoadData when the page
// becomes current, CheckData (raises to stop the step), SaveData and
// ReloadFromServer.
//
// The wizard fills the state the pages share: the datasets and events are
// the owning screen's; a page keeps references to them and owns none. The
// job calls (ExecuteJob, PrepareJob, ClearJob, GetJobId) go through the
// owning screen's events and do nothing while those are unset.
//
//     page->ExecJob = [form](int type, int id, const QVariant& data) {
//         return form->ExecuteJob(type, id, data); };
//     page->PrepareJob(347, page->GetJobId(), TQumoForm::CreateJobData({...}));

#include "types/Admtypescodes.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TCustomSearchControl;

// How a participant search ended.
enum class TSearchCursistResult
{
    scCancelled, // the user cancelled
    scFound,     // an existing participant was chosen
    scNew        // the person is to be created
};

// A server-job call of the owning screen (execute, prepare or clean): job
// type, job id and job data; the answer is the job's text.
using TServerJobEvent = std::function<QString(int jobType, int jobID, const QVariant& jobData)>;
// A new server-job id of the owning screen.
using TGetIDFunction = std::function<int()>;
// The page's participant id was set; true when the participant is new.
using TSettingCursistIDEvent = std::function<void(bool nieuweCursist)>;
// An enrolment that started from an HVN registration has gone through.
using TCorrectVerlopenEvent = std::function<void(const THVNRecord& hvnRecord)>;
// A class change has gone through.
using TKlasWisselOKEvent = std::function<void()>;
// An enrolment from the waiting list has gone through.
using TWachtlijstVerwerkingOKEvent = std::function<void()>;

class TVWOInschrijvingFrame : public QWidget
{
public:
    explicit TVWOInschrijvingFrame(QWidget* parent = nullptr);
    ~TVWOInschrijvingFrame() override;

    // --- what the wizard asks
    bool NextOK() { return GetNextOK(); }
    bool PreviousOK() { return GetPreviousOK(); }
    QString NextCaption() { return GetNextCaption(); }
    QString PreviousCaption() { return GetPreviousCaption(); }
    bool NextIsDefault() { return GetNextDefault(); }
    QString NextMissing() { return GetNextMissing(); }

    // --- the page's operations, in the order of their slots
    virtual bool GetNextOK();
    virtual bool GetPreviousOK();
    virtual QString GetNextCaption();
    virtual QString GetPreviousCaption();
    virtual bool GetNextDefault();
    virtual void SetUserID(int userID);
    virtual void SetMasterBrowser(TDataSource* master);
    virtual void InitFrame();
    virtual void LoadData();
    virtual void ResetData();
    virtual void CheckData();
    virtual void SaveData();
    virtual void ReloadFromServer();
    virtual void SetNextDefault(bool value);
    // What keeps Next disabled, in a sentence for the user; empty when
    // nothing or the page does not say.
    virtual QString GetNextMissing();

    // --- the owning screen's job calls: each calls its event with the same
    // values when the event is set (the text it answers is dropped), and
    // does nothing otherwise.
    void ExecuteJob(int jobType, int jobID, const QVariant& jobData);
    void PrepareJob(int jobType, int jobID, const QVariant& jobData);
    void ClearJob(int jobType, int jobID, const QVariant& jobData);
    // OnGetJobid's id; -1 without it.
    int GetJobId();

    // --- the participant
    int CursistID() const { return FCursistID; }
    // Tells OnSettingCursistID, with "new" exactly when the id is 0 or less.
    void SetCursistID(int value);
    // "first name surname - birth date (age jaar)" from the dataset's
    // j_text1, j_text2 and j_date1, the age in whole years on
    // Inschrijfdatum, the date in the workstation's short format.
    void SetCursistCaption(QLabel* panel, TDataSet* dataSet) const;
    // The age in whole years on `op` of someone born on `geboorte`.
    static int Leeftijd(const QDate& geboorte, const QDate& op);

    // --- datasets
    // The client dataset behind the look-up editor's (or the search
    // control's) list, opened when it is closed; nullptr when it has none.
    static TQumoClientDataSet* GetCDS(TQumoCustomLookupEdit* editor);
    static TQumoClientDataSet* GetCDS(TCustomSearchControl* control);
    // A cached dataset refreshes its cache; any other closes and opens
    // again, an error of the reopening ignored.
    static void Reload(TQumoClientDataSet* dataSet);

    // --- the state the wizard hands from page to page
    int UserID = 0;
    TServerJobEvent ExecJob;
    TServerJobEvent PrepJob;
    TServerJobEvent ClrJob;
    TGetIDFunction OnGetJobid;
    // The owning screen's datasets: referenced, not owned.
    TQumoClientDataSet* Cursist = nullptr;
    TQumoClientDataSet* Inschrijvingen = nullptr;
    TQumoClientDataSet* StopCursussen = nullptr;
    TQumoClientDataSet* TeBetalen = nullptr;
    TQumoClientDataSet* Betalingen = nullptr;
    TQumoClientDataSet* KBIFormlinkDataSet = nullptr;
    TQumoClientDataSet* BegeleidingenFormLinkDataSet = nullptr;
    int ISID = 0;
    TSettingCursistIDEvent OnSettingCursistID;
    int JobID = 0;
    THVNRecord HVNRecord;
    bool CallFromHVN = false;
    TCorrectVerlopenEvent OnCorrectVerlopen;
    bool Klaswissel = false;
    QDate KlaswisselDatum;
    TKlasWisselOKEvent OnKlasWisselOK;
    bool WachtlijstVerwerking = false;
    TWachtlijstVerwerkingOKEvent OnWachtlijstVerwerkingOK;
    QDate Inschrijfdatum;
    QDate ServerDatum;

protected:
    // A check box of the page with its object name and caption.
    QCheckBox* NewCheckBox(const char* name, const char* caption);
    // An action of the page (its shortcut works on the page) with its object
    // name and caption.
    QAction* NewPageAction(const char* name, const char* caption);

private:
    int FCursistID = -1;
};
