#pragma once
// The page bases of the two arts-school enrolment wizards: every page of
// the new-decree wizard derives from TDKOInschrijvingNDFrame, every page of
// the old-decree wizard from TDKOInschrijvingFrame. Both share
// TDKOIWPaginaFrame: a title bar (PTitle), the pupil's line under it
// (PLeerlingNaam), the state the wizard sets before a page is used (the
// pupil, all pupils of the run, the enrolment, the user, the session
// module, the screen's pupil search and job calls) and the operations the
// wizard calls, each with the behaviour of a page that does nothing.
//
// A page changes only the in-memory enrolment model (Dkoinschrijving.h)
// and refuses a step by raising a client error from CheckData or SaveData;
// only the execute page's commit stores.
//
//     class TMijnPagina : public TDKOInschrijvingNDFrame
//     {
//         bool GetNextOK() override { return FCurrentLeerling != nullptr; }
//         void CheckData() override { if (...) Qumoutils::RaiseClientError(S("...")); }
//     };

#include "pupils/Dkoinschrijving.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;
class TDataSource;
class TField;
class TQumoAdminDataModule;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TCustomSearchControl;
class TDataSet;

// How a pupil search ended.
enum class TSearchLeerlingResult
{
    scCancelled,
    scFound,
    scNew
};

// The screen's pupil search: the page's pupil is filled when one is found;
// the result comes preset to scCancelled.
using TSearchLeerlingEvent =
    std::function<void(QObject* sender, TDKOLeerling* leerling, TSearchLeerlingResult& searchResult)>;
// A server-job call of the screen (execute, prepare or clean).
using TServerJobEvent = std::function<QString(int jobType, int jobID, const QVariant& jobData)>;
// A new job id of the screen.
using TGetIDFunction = std::function<int()>;
// The current option changed (new decree).
using TSetCurrentOptieEvent = std::function<void(TDKOOptie* currentOptie)>;

class TDKOIWPaginaFrame : public QWidget
{
public:
    explicit TDKOIWPaginaFrame(QWidget* parent = nullptr);
    ~TDKOIWPaginaFrame() override;

    // --- the operations the wizard calls, in the order of their slots
    virtual bool GetNextOK();
    virtual bool GetPreviousOK();
    virtual bool GetSpecialOK();
    virtual bool GetSpecialVisible();
    virtual void GetNextCaption(QString& text);
    virtual void GetPreviousCaption(QString& text);
    virtual void GetSpecialCaption(QString& text);
    virtual bool GetNextDefault();
    virtual void SetUserID(int id);
    virtual void SetMasterBrowser(TDataSource* master);
    virtual void InitFrame();
    // The pupil line shows GetDescription.
    virtual void LoadData();
    virtual void ResetData();
    virtual void CheckData();
    virtual void SaveData();
    virtual void ReloadFromServer();
    // "Inschrijving voor ..." (Dkoiwregels::Beschrijving); empty without a
    // pupil.
    virtual void GetDescription(QString& text);
    virtual void SetNextDefault(bool value);

    // --- helpers of the pages
    // The screen's search with the result preset to scCancelled; raises
    // "Interne fout: geen zoekfunctie voor Leerlingen" without one.
    TSearchLeerlingResult SearchLeerling(TDKOLeerling* leerling);
    // "%s %s - %s (%d j)" (first name, name, reference date, age), or
    // "Onbekende Leerling" without a pupil.
    void SetLeerlingCaption(QLabel* panel, const TDKOLeerling* leerling) const;
    // The client dataset behind the editor's (or the control's) list,
    // opened when closed; nullptr when it is none.
    static TQumoClientDataSet* GetCDS(TQumoCustomLookupEdit* editor);
    static TQumoClientDataSet* GetCDS(TCustomSearchControl* control);
    // From the code-table row whose P_ID is the reference's id: its code and
    // description; no such row: id -1, code and description empty.
    static void ParamToRef(TDataSet& parameters, TReference& reference);
    // From the fields; a field not given leaves code or description empty.
    static void SaveRef(TReference& reference, const TField* idField, const TField* codeField = nullptr,
                        const TField* descriptionField = nullptr);
    // A cached list refreshes its cache; any other closes and opens again,
    // an error of the reopening ignored.
    static void Reload(TQumoClientDataSet* dataSet);
    // The screen's job calls; nothing without them (the text is dropped).
    void ExecuteJob(int jobType, int jobID, const QVariant& jobData);
    void PrepareJob(int jobType, int jobID, const QVariant& jobData);
    void ClearJob(int jobType, int jobID, const QVariant& jobData);
    // -1 without the screen's function.
    int GetJobId();
    // Calendar years from a to b (Dkoiwregels::GetLeeftijd).
    static int GetLeeftijd(const QDate& a, const QDate& b);

    // --- state the wizard sets
    TDKOLeerling* FCurrentLeerling = nullptr;
    TDKOLeerlingen* FAlleLeerlingen = nullptr;
    TDKOInschrijving* FInschrijving = nullptr;
    int FUID = 0;
    TQumoAdminDataModule* FDataModule = nullptr;
    TSearchLeerlingEvent FSearchLeerling;
    TServerJobEvent FExecjob;
    TServerJobEvent FPrepJob;
    TServerJobEvent fClrJob;
    TGetIDFunction FGetJobid;

    QLabel* PTitle = nullptr;
    QLabel* PLeerlingNaam = nullptr;
    // Where a page puts its own controls, under the two lines.
    QWidget* Inhoud = nullptr;
};

// A page of the old-decree wizard. Pages that need the option being filled
// get it in FOptie.
class TDKOInschrijvingFrame : public TDKOIWPaginaFrame
{
public:
    explicit TDKOInschrijvingFrame(QWidget* parent = nullptr);
    ~TDKOInschrijvingFrame() override;

    TDKOOptie* FOptie = nullptr;
};

// A page of the new-decree wizard: also the current option, the capacity
// view and the debug log.
class TDKOInschrijvingNDFrame : public TDKOIWPaginaFrame
{
public:
    explicit TDKOInschrijvingNDFrame(QWidget* parent = nullptr);
    ~TDKOInschrijvingNDFrame() override;

    virtual void DebugLog();
    // The current option becomes none.
    void ResetData() override;
    virtual bool SetCapaciteitVisible();
    // Date and institution of the enrolment, the five others -1.
    virtual void GetCapaciteitParams(QDate& datum, int& instelling, int& domein, int& optie, int& graad,
                                     int& studierichting, int& cursus);

    TDKOOptie* CurrentOptie() const { return FCurrentOptie; }
    // A value equal to the current option is ignored; else it is stored
    // and FSetCurrentOptieEvent told.
    void SetCurrentOptie(TDKOOptie* optie);

    TDKOOptie* FCurrentOptie = nullptr;
    TSetCurrentOptieEvent FSetCurrentOptieEvent;
};

namespace Fradkoinschrijving {

// Sets the field; with `clear` set the field is cleared again when the
// integer read back is below 1 or the text read back is empty.
void CopyField(TField* field, int value, bool clear);
void CopyField(TField* field, const QString& value, bool clear);

} // namespace Fradkoinschrijving
