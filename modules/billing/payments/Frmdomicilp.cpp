/*
 * Lets a user type one number per staff member of the chosen book, with job rows on the server as
 * the working copy. Opening the row set drives the work: its BeforeOpen finishes the job of the
 * previous book and then prepares the new book's rows under the same job id. FBoek and FDoelgroep
 * hold what the job was last prepared for, and FGewijzigd tells whether its rows still have to be
 * written. CanClose does the last write and clean-up.
 */
#include "payments/Frmdomicilp.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "checks/Controles.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int cJobDomicilNr = 227;
constexpr int cTypeRecord = 2;
constexpr auto cRijenProvider = "DSPJobDataDomicilNr";
constexpr auto cDossierProvider = "DSPSelDossier";

// The digits of a typed number up to its first blank.
QString Cijfers(const QString& tekst)
{
    // Takes the part before the first blank and drops everything but digits: " 735-0012 oud" gives
    // "7350012". Text without a digit gives an empty string.
    const QString voorBlanco = tekst.trimmed().section(QLatin1Char(' '), 0, 0);
    QString cijfers;
    for (const QChar ch : voorBlanco)
        if (ch.isDigit())
            cijfers += ch;
    return cijfers;
}

} // namespace

ToDetailboekSelDomPForm::ToDetailboekSelDomPForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("9"), S("9"), S("9"))
{
    SetCaption(S("Fact : Basisgegevens-Domiciliëringsnummers personeel : Detailboeken"));
    SetGroup(S("Domiciliëringsnummers personeel"));
    AddFormLink(S("Personeelsleden"), S("&Personeelsleden"), S("ToDomicilPForm"), true);
}

ToDomicilPForm::ToDomicilPForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Organisatie-Domiciliëringsnummers personeel : personeelsleden"));
    SetGroup(S("Domiciliëringsnummers personeel"));
    SetDefaultBrowserForm(S("ToDetailboekSelDomPForm"));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSDomicilNr = CreateClientDataSet(S(cRijenProvider), S("CDSDomicilNr"));
    CDSDomicilNr->SetIDField(S("J_ID"));
    // The rows follow the chosen book: each book's rows are prepared before
    // they open.
    SetMasterKey(CDSDomicilNr, S("DB_ID"));
    CDSDomicilNr->BeforeOpen = [this](TDataSet&) { CDSDomicilNrBeforeOpen(); };
    CDSDomicilNr->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"J_TEXT1", "Domiciliëringsnr"},
                                  {"PS_CODE", "Code"}});
        dataSet.HideFields({"J_ID"});
        for (const char* name : {"PS_NAAM", "PS_VOORNAAM", "PS_CODE"})
            dataSet.FieldByName(S(name))->SetReadOnly(true);
        // Only a changed J_TEXT1 marks the rows as to be written; a book that was merely looked at
        // is cleaned without ExecuteJob.
        dataSet.FieldByName(S("J_TEXT1"))->OnChange = [this](TField&) { FGewijzigd = true; };
    };
    CDSDomicilNr->BeforePost = [this](TDataSet& dataSet) { CDSDomicilNrBeforePost(dataSet); };
    auto* source = CreateDataSource(CDSDomicilNr);
    SetMainDataSource(source);
    Screenrights::NoInsertOrDelete(*this);

    GRDomicilNr = new TQumoDBgrid(this);
    GRDomicilNr->setObjectName(S("GRDomicilNr"));
    GRDomicilNr->SetDataSource(source);
    GRDomicilNr->SetReadOnly(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBDomicilNr")));
    layout->addWidget(GRDomicilNr, 1);
    resize(640, 520);
}

void ToDomicilPForm::InitDataModule()
{
    CDSDossier->Open();
}

// Describes the book last prepared, not the one now selected, because it reads FBoek and
// FDoelgroep.
QVariantList ToDomicilPForm::JobData() const
{
    return {FBoek, FDoelgroep, Adminprefs::WerkDatum().date(), 1};
}

void ToDomicilPForm::CDSDomicilNrBeforeOpen()
{
    // A nested open while the job is being prepared returns at once instead of starting the job a
    // second time.
    if (FBezig)
        return;
    TDataSource* master = MasterBrowserSource();
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    if (!boeken || !boeken->Active() || boeken->IsEmpty()) {
        // Without a book the set still opens, under job id -1.
        CDSDomicilNr->ParamByName(S("J_JobId"))->SetValue(-1);
        return;
    }
    FBezig = true;
    try {
        if (FJobID == -1)
            FJobID = GetJobID();
        else {
            // Executing comes before cleaning, and both come before FBoek moves on. Another order
            // would lose the typed numbers or hand the job the wrong book.
            if (FGewijzigd)
                ExecuteJob(cJobDomicilNr, FJobID, CreateJobData(JobData()));
            CleanJob(cJobDomicilNr, FJobID, CreateJobData(JobData()));
        }
        FGewijzigd = false;
        FBoek = boeken->FieldByName(S("DB_ID"))->AsInteger();
        TField* doelgroep = boeken->FindField(S("DB_TARGETGROUPA_FK"));
        if (!CDSDossier->Active())
            CDSDossier->Open();
        const bool gebruikt = !CDSDossier->IsEmpty()
                              && CDSDossier->FieldByName(S("DS_USETARGETGROUPIG"))->AsString() == S("+");
        // The target group counts only if DS_USETARGETGROUPIG is "+" and the book has one;
        // otherwise the job gets -1.
        FDoelgroep = gebruikt && doelgroep && !doelgroep->IsNull() ? doelgroep->AsInteger() : -1;
        PrepareJob(cJobDomicilNr, FJobID, CreateJobData(JobData()));
    } catch (...) {
        FBezig = false;
        throw;
    }
    FBezig = false;
    CDSDomicilNr->ParamByName(S("J_JobId"))->SetValue(FJobID);
    CDSDomicilNr->ParamByName(S("J_TypeRecord"))->SetValue(cTypeRecord);
}

void ToDomicilPForm::CDSDomicilNrBeforePost(TDataSet& dataSet)
{
    TField* nummer = dataSet.FieldByName(S("J_TEXT1"));
    const QString cijfers = Cijfers(nummer->AsString());
    // Set only when cleaning changed something, so a number that is already clean does not fire
    // OnChange again.
    if (cijfers != nummer->AsString())
        nummer->SetAsString(cijfers);
    Controles::ControleBankrekening(cijfers, S("BE"), S("D"), true);
}

bool ToDomicilPForm::CanClose()
{
    // A number still in edit is posted first, so that it is among the rows the job writes back.
    if (CDSDomicilNr->Active() && (CDSDomicilNr->State() == dsEdit))
        CDSDomicilNr->Post();
    if (FJobID != -1) {
        if (FGewijzigd)
            ExecuteJob(cJobDomicilNr, FJobID, CreateJobData(JobData()));
        FGewijzigd = false;
        CleanJob(cJobDomicilNr, FJobID, CreateJobData(JobData()));
    }
    return TQumoDBForm::CanClose();
}
