/*
 * Keeps the list of absence calendars in step with the institution of its master and the school
 * year of the work date, and starts the server jobs that fill a new calendar. Opening the list
 * first looks up the school year and hands its key to the query. Typed and copied calendars both
 * end in a post of CDSKalenders; FUserInsert and FInserted tell them apart, so that a typed one
 * gets the holiday job and a copy gets the rows of its source. Printing the fiche reads the rows
 * of the current calendar just before the report asks for its data set.
 */
#include "Frmkalender.h"

#include "Adminprefs.h"
#include "Dlgovernamekalender.h"
#include "Frmkalenderdetails.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cKalendersProvider = "DSPKalendersInJaar";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cDetailsProvider = "DSPKalenderDetails";
constexpr auto cFicheReport = "Fiche";
constexpr int cJobKopieerKalender = 11;
constexpr int cJobSchoolvakanties = 341;

} // namespace

TKalenderForm::TKalenderForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden overzicht kalenders "));
    SetGroup(S("Kalenders"));
    SetTabCaption(S("Kalenders"));
    SetDefaultBrowserForm(S("TAfwKalBrowseInstForm"));
    AddFormLink(S("Details"), S("Details"), S("TKalenderDetailsForm"), true);
    SetFieldsToParams({S("IS_ID"), S("AK_ID")});
    AddReportDef(S(cFicheReport), S("fkal.arf"), true);
    AddReportDef(S("Overzicht"), S("okals.arf"));

    CDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));

    CDSKalenders = CreateClientDataSet(S(cKalendersProvider), S("CDSKalenders"));
    CDSKalenders->SetIDField(S("AK_ID"));
    CDSKalenders->SetChangedByField(S("AK_VERANDERDDOOR"));
    CDSKalenders->SetChangedOnField(S("AK_VERANDERDOP"));
    CDSKalenders->Sort(S("AK_CODE"));
    CDSKalenders->BeforeOpen = [this](TDataSet&) { BeforeOpenKalenders(); };
    CDSKalenders->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AK_ID", "Id"},
                                  {"AK_CODE", "Code"},
                                  {"AK_OMSCHRIJVING", "Omschrijving"},
                                  {"AK_AANTALUREN", "Aantal uren"},
                                  {"AK_INSTELLING_FK", "Instelling"},
                                  {"AK_SCHOOLJAAR_FK", "Schooljaar"},
                                  {"AK_VERANDERDOP", "Gewijzigd op"},
                                  {"AK_VERANDERDDOOR", "Gewijzigd door"}});
        dataSet.HideFields({"AK_ID", "AK_AANTALUREN", "AK_INSTELLING_FK", "AK_SCHOOLJAAR_FK", "AK_VERANDERDOP",
                            "AK_VERANDERDDOOR"});
        // Institution, school year and number of hours are required although they are hidden or
        // have no edit: OnNewRecord fills them, which leaves the code and the description for the
        // user to type.
        for (const char* name : {"AK_CODE", "AK_OMSCHRIJVING", "AK_AANTALUREN", "AK_INSTELLING_FK",
                                 "AK_SCHOOLJAAR_FK"})
            dataSet.FieldByName(S(name))->SetRequired(true);
        CheckGeenKalenders();
    };
    // Both keys come from the parameters the list was opened with, so a new row belongs to the
    // list on screen. CopyKalender relies on this for the school year: it overwrites the
    // institution but leaves AK_SCHOOLJAAR_FK as set here.
    CDSKalenders->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AK_INSTELLING_FK"))->SetValue(CDSKalenders->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("AK_SCHOOLJAAR_FK"))->SetValue(CDSKalenders->ParamByName(S("SJ_ID"))->Value());
        dataSet.FieldByName(S("AK_AANTALUREN"))->SetAsInteger(2);
    };
    // The insert state is gone once the row is posted, so it is remembered here for
    // KalenderApplied.
    CDSKalenders->BeforePost = [this](TDataSet& dataSet) { FInserted = dataSet.State() == dsInsert; };
    CDSKalenders->AfterDelete = [this](TDataSet&) { CheckGeenKalenders(); };
    CDSKalenders->AddAppliedNotification([this](TQumoClientDataSet&) { KalenderApplied(); });
    // The rows of the current calendar, read when "Fiche" prints.
    CDSKalenderDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSKalenderDetails"));
    // Adds the same calculated texts the details form shows; the labels set in AfterOpen count on
    // these fields.
    TKalenderDetailsForm::AddRowTexts(*CDSKalenderDetails);
    CDSKalenderDetails->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"},
                                  {"KD_VANDESCR", "Van"},
                                  {"KD_TOTDESCR", "Tot"},
                                  {"KD_VANWEEKDAGDESCR", "Van weekdag"},
                                  {"KD_TOTWEEKDAGDESCR", "Tot weekdag"},
                                  {"KD_AGENDAOMSCHRIJVING", "Omschrijving agenda"}});
        dataSet.HideFields({"KD_ID", "KD_KALENDER_FK", "KD_CODE_FKP", "KD_VAN", "KD_VANUUR", "KD_TOT", "KD_TOTUUR",
                            "KD_VANWEEKDAG", "KD_TOTWEEKDAG", "KD_FLAGS", "KD_VERANDERDDOOR", "KD_VERANDERDOP",
                            "IS_ID"});
    };

    DSKalenders = CreateDataSource(CDSKalenders);
    SetMainDataSource(DSKalenders);
    SetMasterKey(CDSKalenders, S("IS_ID"));

    // --- controls
    LSchooljaar = new QLabel(this);
    LSchooljaar->setObjectName(S("LSchooljaar"));
    auto* tools = Named<QToolBar>(S("TBKalenders"), this);
    tools->addActions(RecordActions());
    BOvernemen = new QPushButton(S("Overnemen"), this);
    BOvernemen->setObjectName(S("BOvernemen"));
    // Stays off until CheckGeenKalenders finds a row to copy.
    BOvernemen->setEnabled(false);
    connect(BOvernemen, &QPushButton::clicked, this, Guarded([this] { BOvernemenClick(); }));
    auto* top = new QHBoxLayout;
    top->addWidget(LSchooljaar, 1);
    top->addWidget(tools);
    top->addWidget(BOvernemen);

    GKalenders = new TQumoDBgrid(this);
    GKalenders->setObjectName(S("GKalenders"));
    GKalenders->SetDataSource(DSKalenders);
    GKalenders->SetColumnOrder({S("AK_CODE"), S("AK_OMSCHRIJVING")});
    GKalenders->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* form = new QFormLayout;
    EDCode = new TQumoDBEdit(this);
    EDCode->setObjectName(S("EDCode"));
    EDCode->Bind(DSKalenders, S("AK_CODE"));
    auto* code = new QLabel(S("&Code"), this);
    code->setBuddy(EDCode);
    form->addRow(code, EDCode);
    EDOmschrijving = new TQumoDBEdit(this);
    EDOmschrijving->setObjectName(S("EDOmschrijving"));
    EDOmschrijving->Bind(DSKalenders, S("AK_OMSCHRIJVING"));
    auto* omschrijving = new QLabel(S("&Omschrijving"), this);
    omschrijving->setBuddy(EDOmschrijving);
    form->addRow(omschrijving, EDOmschrijving);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GKalenders, 1);
    layout->addLayout(form);
    resize(640, 480);
}

TKalenderForm::~TKalenderForm() = default;

// Without a master there is no institution to list, so the calendars wait for one; a list that is
// open already is not read twice.
void TKalenderForm::InitDataModule()
{
    CDSSchooljaren->Open();
    if (CDSKalenders->MasterSource() && !CDSKalenders->Active())
        CDSKalenders->Open();
}

// An empty name stands for the default report, so it is resolved before the comparison.
bool TKalenderForm::IsFiche(const QString& reportName) const
{
    return (reportName.isEmpty() ? DefaultReportName() : reportName) == S(cFicheReport);
}

bool TKalenderForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Closed first, so that the rows of a calendar printed earlier cannot end up in this report.
    // ListReportDataSet takes the closed state as the sign to fall back on the base class, which
    // is what happens for another report or an empty list.
    CDSKalenderDetails->Close();
    if (!IsFiche(reportName) || !CDSKalenders->Active() || CDSKalenders->IsEmpty())
        return true;
    CDSKalenderDetails->ParamByName(S("AK_ID"))->SetValue(CDSKalenders->FieldByName(S("AK_ID"))->AsInteger());
    CDSKalenderDetails->Open();
    return true;
}

TDataSet* TKalenderForm::ListReportDataSet(const QString& reportName)
{
    if (IsFiche(reportName) && CDSKalenderDetails->Active())
        return CDSKalenderDetails;
    return TQumoDBForm::ListReportDataSet(reportName);
}

QList<TDataSet*> TKalenderForm::ExtraReportDataSets() const
{
    return {CDSKalenderDetails};
}

// The query needs SJ_ID, so the school year is settled before the list is read; the school years
// are opened here if InitDataModule has not done so yet. With work year 2024 the label reads "2024
// - 2025".
void TKalenderForm::BeforeOpenKalenders()
{
    if (!CDSSchooljaren->Active())
        CDSSchooljaren->Open();
    FSJID = Dbchecks::GetSchooljaarIDFrom(CDSSchooljaren, Adminprefs::WerkDatum().date());
    CDSKalenders->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    LSchooljaar->setText(S("Kalenders in schooljaar %1 - %2.").arg(Adminprefs::WerkJaar()).arg(Adminprefs::WerkJaar() + 1));
}

// Called after opening, deleting, applying and copying, the moments at which the number of rows
// can change. A closed list counts as empty.
void TKalenderForm::CheckGeenKalenders()
{
    FGeenKalenders = !CDSKalenders->Active() || CDSKalenders->IsEmpty();
    BOvernemen->setEnabled(!FGeenKalenders);
}

// Asked for once and kept while it is positive; after a zero or negative answer the next job asks
// again.
int TKalenderForm::JobID()
{
    if (FJobID <= 0)
        FJobID = GetJobID();
    return FJobID;
}

void TKalenderForm::KalenderApplied()
{
    CheckGeenKalenders();
    const bool gegeven = FUserInsert && FInserted;
    // Cleared before the job starts, so that an apply without a new insert cannot ask for the
    // holidays again, even when the job fails.
    FInserted = false;
    // A calendar the user typed gets the school holidays of its year.
    if (gegeven)
        ExecuteJob(cJobSchoolvakanties, JobID(),
                   CreateJobData({CDSKalenders->FieldByName(S("AK_ID"))->AsInteger()}));
}

// The dialog proposes the description of the current calendar and leaves the code empty. An
// institution of -1 is treated like a cancelled dialog.
void TKalenderForm::BOvernemenClick()
{
    if (FGeenKalenders)
        return;
    TOvernameKalenderForm dialog(this);
    dialog.SetISID(CDSKalenders->FieldByName(S("AK_INSTELLING_FK"))->AsInteger());
    dialog.SetOmschrijving(CDSKalenders->FieldByName(S("AK_OMSCHRIJVING"))->AsString());
    dialog.SetCode(QString());
    dialog.SetOudeKalender(CDSKalenders->FieldByName(S("AK_CODE"))->AsString() + S(": ")
                           + CDSKalenders->FieldByName(S("AK_OMSCHRIJVING"))->AsString());
    if (dialog.exec() != QDialog::Accepted || dialog.ISID() == -1)
        return;
    CopyKalender(dialog.ISID(), FSJID, dialog.Code(), dialog.Omschrijving());
}

void TKalenderForm::CopyKalender(int instelling, int, const QString& code, const QString& omschrijving)
{
    // Read before Insert, because from then on AK_ID belongs to the new row. The key of the copy
    // is read after Post for the same job.
    const int bron = CDSKalenders->FieldByName(S("AK_ID"))->AsInteger();
    int nieuw = 0;
    // Keeps KalenderApplied from starting the holiday job for this post, since job 11 supplies the
    // rows. Both ways out set the flag again, or calendars typed later would miss their holidays.
    FUserInsert = false;
    try {
        CDSKalenders->Insert();
        CDSKalenders->FieldByName(S("AK_CODE"))->SetAsString(code);
        CDSKalenders->FieldByName(S("AK_INSTELLING_FK"))->SetAsInteger(instelling);
        CDSKalenders->FieldByName(S("AK_OMSCHRIJVING"))->SetAsString(omschrijving);
        CDSKalenders->FieldByName(S("AK_AANTALUREN"))->SetAsInteger(2);
        CDSKalenders->Post();
        nieuw = CDSKalenders->FieldByName(S("AK_ID"))->AsInteger();
    } catch (...) {
        // A row that is still open is dropped, so that a failed post leaves no half-filled
        // calendar in the list; the error itself goes on to the caller.
        if (CDSKalenders->State() == dsInsert || CDSKalenders->State() == dsEdit)
            CDSKalenders->Cancel();
        FUserInsert = true;
        throw;
    }
    FUserInsert = true;
    ExecuteJob(cJobKopieerKalender, JobID(), CreateJobData({bron, nieuw}));
    CDSKalenders->Reopen();
    CheckGeenKalenders();
}
