/*
 * Gives the wizard pages their default answers and the helpers they share. A page that overrides
 * nothing refuses both Next and Previous, and its load, reset, check and save steps do nothing.
 * Job calls go through function members that are filled from outside and tested before each call,
 * so a page also works without them. The helpers compute the participant's age and caption and
 * open or refresh datasets that belong to others.
 */
#include "Fravwoinschrijving.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

TVWOInschrijvingFrame::TVWOInschrijvingFrame(QWidget* parent) : QWidget(parent) {}

TVWOInschrijvingFrame::~TVWOInschrijvingFrame() = default;

// --- the root's answers

bool TVWOInschrijvingFrame::GetNextOK() { return false; }

bool TVWOInschrijvingFrame::GetPreviousOK() { return false; }

QString TVWOInschrijvingFrame::GetNextCaption() { return S("Volge&nde"); }

QString TVWOInschrijvingFrame::GetPreviousCaption() { return S("Vo&rige"); }

bool TVWOInschrijvingFrame::GetNextDefault() { return false; }

void TVWOInschrijvingFrame::SetUserID(int userID) { UserID = userID; }

void TVWOInschrijvingFrame::SetMasterBrowser(TDataSource* master) { Q_UNUSED(master); }

void TVWOInschrijvingFrame::InitFrame() {}

void TVWOInschrijvingFrame::LoadData() {}

void TVWOInschrijvingFrame::ResetData() {}

void TVWOInschrijvingFrame::CheckData() {}

void TVWOInschrijvingFrame::SaveData() {}

void TVWOInschrijvingFrame::ReloadFromServer() {}

void TVWOInschrijvingFrame::SetNextDefault(bool value) { Q_UNUSED(value); }
QString TVWOInschrijvingFrame::GetNextMissing() { return {}; }

// --- job calls

void TVWOInschrijvingFrame::ExecuteJob(int jobType, int jobID, const QVariant& jobData)
{
    if (ExecJob)
        ExecJob(jobType, jobID, jobData);
}

void TVWOInschrijvingFrame::PrepareJob(int jobType, int jobID, const QVariant& jobData)
{
    if (PrepJob)
        PrepJob(jobType, jobID, jobData);
}

void TVWOInschrijvingFrame::ClearJob(int jobType, int jobID, const QVariant& jobData)
{
    if (ClrJob)
        ClrJob(jobType, jobID, jobData);
}

int TVWOInschrijvingFrame::GetJobId()
{
    return OnGetJobid ? OnGetJobid() : -1;
}

// --- the participant

void TVWOInschrijvingFrame::SetCursistID(int value)
{
    // The id is stored before the event runs, so a handler that reads CursistID() sees the new
    // value. Setting the same id again raises the event again.
    FCursistID = value;
    if (OnSettingCursistID)
        OnSettingCursistID(value <= 0);
}

int TVWOInschrijvingFrame::Leeftijd(const QDate& geboorte, const QDate& op)
{
    // An unknown date gives age 0, so the caption of a participant without a birth date ends in
    // "(0 jaar)".
    if (!geboorte.isValid() || !op.isValid())
        return 0;
    int jaren = op.year() - geboorte.year();
    // The year difference is one too high until the birthday is reached: born 15-05-2000, the age
    // is 23 on 14-05-2024 and 24 on 15-05-2024.
    if (op.month() < geboorte.month() || (op.month() == geboorte.month() && op.day() < geboorte.day()))
        --jaren;
    return jaren;
}

void TVWOInschrijvingFrame::SetCursistCaption(QLabel* panel, TDataSet* dataSet) const
{
    if (!panel || !dataSet)
        return;
    const QDate geboorte = dataSet->FieldByName(S("j_date1"))->AsDate();
    const QString datum =
        geboorte.isValid() ? Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(geboorte)) : QString();
    // The three texts are filled in by one arg() call; the age is a number and needs a call of its
    // own, which takes the remaining %4.
    panel->setText(S("%1 %2 - %3 (%4 jaar)")
                       .arg(dataSet->FieldByName(S("j_text1"))->AsString(),
                            dataSet->FieldByName(S("j_text2"))->AsString(), datum)
                       .arg(Leeftijd(geboorte, Inschrijfdatum)));
}

// --- datasets

TQumoClientDataSet* TVWOInschrijvingFrame::GetCDS(TQumoCustomLookupEdit* editor)
{
    // The cast also gives nullptr for a list that is another kind of dataset, so callers must test
    // the result.
    auto* dataSet = editor ? dynamic_cast<TQumoClientDataSet*>(editor->LookupDataSet()) : nullptr;
    if (dataSet && !dataSet->Active())
        dataSet->Open();
    return dataSet;
}

TQumoClientDataSet* TVWOInschrijvingFrame::GetCDS(TCustomSearchControl* control)
{
    // The cast selects the overload for the editor; without it this function would call itself
    // without end.
    return GetCDS(static_cast<TQumoCustomLookupEdit*>(control));
}

void TVWOInschrijvingFrame::Reload(TQumoClientDataSet* dataSet)
{
    if (!dataSet)
        return;
    // Tested first because a cached dataset is a client dataset too and would otherwise be closed
    // and reopened below.
    if (auto* cached = dynamic_cast<TQumoCachedClientDataSet*>(dataSet)) {
        cached->RefreshCache();
        return;
    }
    try {
        dataSet->Close();
        dataSet->Open();
    } catch (const Exception&) {
        // The list stays closed; the page goes on without it.
    }
}

QCheckBox* TVWOInschrijvingFrame::NewCheckBox(const char* name, const char* caption)
{
    auto* box = Named<QCheckBox>(S(name), S(caption), this);
    return box;
}

QAction* TVWOInschrijvingFrame::NewPageAction(const char* name, const char* caption)
{
    auto* action = Named<QAction>(S(name), S(caption), this);
    addAction(action);
    return action;
}
