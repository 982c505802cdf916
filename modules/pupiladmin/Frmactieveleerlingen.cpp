/*
 * Builds three pupil screens on the shared browse and form classes: a read-only list of active
 * pupils, a list of former pupils per institution and a helper screen that marks the eldest of a
 * family. The former pupils' list depends on a server job whose rows must exist before its query
 * opens, so it keeps one job id from the first opening until the screen closes. The helper screen
 * works in two steps with one action: it first fetches the list for an institution and a date,
 * then computes the marks for that same choice.
 */
#include "Frmactieveleerlingen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QDate Werkdatum()
{
    // The work date is read anew at each call and loses its time part, so a list that is reopened
    // follows a work date changed in the meantime.
    return Adminprefs::WerkDatum().date();
}

} // namespace

// --- active pupils

TActieveLeerlingenForm::TActieveLeerlingenForm(QWidget* parent)
    : TBrowseLeerlingPerInstellingsGroepForm(parent, S("DSPBrowseActieveLeerling"), true)
{
    SetCaption(S("LL Overzicht Actieve leerlingen"));
    SetTabCaption(S("Actieve leerlingen"));
    CDSBrowse()->SetReadOnly(true);
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("IS_ID")});
    AddReportDef(S("Actieve leerlingen"), S("oactlln.arf"), true);
}

// --- former pupils

TOudLeerlingenForm::TOudLeerlingenForm(QWidget* parent)
    : TLLLeerlingenBrowseForm(parent, S("DSPOudLeerlingen"), S("LL_ID"))
{
    SetCaption(S("LL Steekkaart Oud leerlingen per instelling"));
    SetTabCaption(S("Oud leerlingen"));
    SetDefaultBrowserForm(S("TLLBrowseInstellingenForm"));
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetSortField(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("IU_DATUMINSCHRIJVING"), S("Datum inschrijving")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uitschrijving")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("KG_CODE"), S("Klasgroep")},
                {S("KL_CODE"), S("Klas")}});
    SetStatusFields({S("LL_VOORNAAM"), S("LL_NAAM"), S("IU_STAMBOEKNUMMER")});
    QStringList links = AdresVoorGezin(Zonder(KaartLinks(), {S("Verslagen"), S("Modules"), S("Office 365"), S("Groepen"),
                                                              S("Opvolging Discimus Aanwezigheden"), S("Onderwijs aan huis"),
                                                              S("Tuchtmeldingen")}));
    AddKaartLinks(links);
    // The link can only be found once AddKaartLinks has added it. A missing link is skipped.
    if (TQumoFormLink* kenmerken = FindFormLink(S("Leerlingkenmerken")))
        kenmerken->ReadOnly = true;
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("IS_ID")});
    AddReportDef(S("Overzicht"), S("ooudlln.arf"), true);
    AddReportDef(S("overzicht - groepering per jaar"), S("ooudllnj.arf"));
    ShowLinkBar();
}

// The list leaves out the institution's current pupils, which job 110
// lists anew before every opening under the screen's one job id.
void TOudLeerlingenForm::DoBeforeOpen()
{
    // The first opening takes a job id. Later openings keep it and first remove the rows of the
    // previous run, or pupils of an earlier institution would stay listed under the same id.
    if (FLijstJobID == -1)
        FLijstJobID = GetJobID();
    else
        CleanJob(JobHuidigeLeerlingen, FLijstJobID, QVariant());
    TQumoClientDataSet* cds = CDSBrowse();
    // The institution the list follows (its parameter takes it only as the
    // list opens).
    QVariant instelling = cds->ParamByName(S("IS_ID"))->Value();
    // A master with a current row overrules the parameter, which can still hold the previous
    // institution at this point. Without such a row the parameter's value stands.
    if (TDataSource* master = FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")))
        if (master->DataSet() != nullptr && master->DataSet()->Active() && !master->DataSet()->IsEmpty())
            instelling = master->DataSet()->FieldByName(S("IS_ID"))->Value();
    // A null institution goes to the job as -1. The job has to run before the query opens, because
    // the query reads its rows through the JobID parameter set below.
    ExecuteJob(JobHuidigeLeerlingen, FLijstJobID,
               CreateJobData({instelling.isNull() ? QVariant(-1) : instelling, QVariant(Werkdatum()), QVariant(0)}));
    cds->ParamByName(S("Werkdatum"))->SetValue(Werkdatum());
    cds->ParamByName(S("JobID"))->SetValue(FLijstJobID);
}

void TOudLeerlingenForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TLLLeerlingenBrowseForm::NotifyEvent(event);
    TQumoClientDataSet* cds = CDSBrowse();
    // Closing and reopening, rather than refreshing, runs DoBeforeOpen again and so renews the
    // job's rows and the work date. A list that isn't open is left closed.
    if (cds->Active()) {
        cds->Close();
        cds->Open();
    }
}

void TOudLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* cds = CDSBrowse();
    params << S("JobID=%1").arg(FLijstJobID) << S("IS_ID=") + cds->ParamByName(S("IS_ID"))->AsString();
    // LL_ID is passed only when there is a current row to read it from. JobID and IS_ID are passed
    // in any case, with JobID=-1 if the list was never opened.
    if (cds->Active() && !cds->IsEmpty())
        params << S("LL_ID=") + cds->FieldByName(S("LL_ID"))->AsString();
    TLLLeerlingenBrowseForm::DoOnGetPrintParams(params);
}

bool TOudLeerlingenForm::CanClose()
{
    // The base class decides first: if it refuses, the screen stays open and its list still needs
    // the job's rows.
    if (!TLLLeerlingenBrowseForm::CanClose())
        return false;
    if (FLijstJobID != -1)
        RunUserAction([this] { CleanJob(JobHuidigeLeerlingen, FLijstJobID, QVariant()); });
    return true;
}

// --- the eldest of the family

TGezinsOudsteForm::TGezinsOudsteForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Gezinsoudste aanduiden"));
    SetTabCaption(S("Oudste van het gezin"));
    SetGroup(S("Hulpschermen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    Screenrights::NoInsertOrDelete(*this);

    CDSOudste = CreateClientDataSet(S("DSPOudsteInInstelling"), S("CDSOudste"));
    CDSOudste->SetIDField(S("IU_ID"));
    CDSOudste->SetIndexFieldNames(S("LL_NAAM;LL_GEBOORTEDATUM"));
    CDSOudste->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IU_GEZINSOUDSTE", "Oudste"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr."},
                                  {"KL_CODE", "Klas"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        dataSet.HideFields({"LL_ID", "IU_ID", "IU_VERANDERDDOOR", "IU_VERANDERDOP"});
    };
    FDSOudste = CreateDataSource(CDSOudste);
    // This handler can run before the constructor has made FAOphalen, which is why UpdateActions
    // tests that pointer.
    FDSOudste->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSOudste);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] {
        RunUserAction([this] {
            FInstelling = FLEInstelling->GetLookupID();
            // The school is reset first, so a cleared or unknown institution, or one without
            // SC_ID, can't keep the school of the previous choice. It is only needed later, as
            // input for the computing job.
            FSchool = -1;
            TDataSet* instellingen = FLEInstelling->LookupDataSet();
            if (FInstelling >= 0 && instellingen != nullptr && instellingen->Active()
                && instellingen->Locate(S("IS_ID"), FInstelling)) {
                if (TField* school = instellingen->FindField(S("SC_ID")))
                    FSchool = school->IsNull() ? -1 : school->AsLargeInt();
            }
            KeuzeGewijzigd();
        });
    };
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    // The date is set before textChanged is connected: KeuzeGewijzigd uses FAOphalen, which
    // doesn't exist yet.
    FDEDatum->SetDate(Werkdatum());
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { KeuzeGewijzigd(); }); });

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenOfBerekenen(); });

    FGROudste = Named<TQumoDBgrid>(S("GROudste"), this);
    FGROudste->SetDataSource(FDSOudste);
    FGROudste->SetReadOnly(true);
    FGROudste->SetCheckField(S("IU_GEZINSOUDSTE"));

    auto* keuze = new QFormLayout();
    auto* instelling = new QLabel(S("&Instelling"), this);
    instelling->setBuddy(FLEInstelling);
    keuze->addRow(instelling, FLEInstelling);
    keuze->addRow(new QLabel(S("Datum"), this), FDEDatum);
    auto* boven = new QHBoxLayout();
    boven->addLayout(keuze, 1);
    boven->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FGROudste, 1);
    resize(760, 560);
    UpdateActions();
}

TGezinsOudsteForm::~TGezinsOudsteForm() = default;

void TGezinsOudsteForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TGezinsOudsteForm::UpdateActions()
{
    if (!FAOphalen)
        return;
    // After fetching, the action computes and needs at least one row. Before that it fetches and
    // needs only an institution. An institution without pupils on the date therefore leaves it
    // disabled until the choice changes.
    if (FOpgehaald)
        FAOphalen->setEnabled(CDSOudste->Active() && !CDSOudste->IsEmpty());
    else
        FAOphalen->setEnabled(FInstelling >= 0);
}

// Another institution or date: the list waits for "&Ophalen".
void TGezinsOudsteForm::KeuzeGewijzigd()
{
    // This also runs for each keystroke in the date box, so the list disappears as soon as the
    // date differs from the one it was opened with.
    CDSOudste->Close();
    FOpgehaald = false;
    FAOphalen->setText(S("&Ophalen"));
    UpdateActions();
}

// FOpgehaald tells which of the two steps a click performs. An invalid date or no institution ends
// the first step without any change, so the next click tries to fetch again.
void TGezinsOudsteForm::OphalenOfBerekenen()
{
    TCursorGuard wacht;
    const QDate datum = FDEDatum->Date();
    if (!FOpgehaald) {
        if (FInstelling < 0 || !datum.isValid())
            return;
        CDSOudste->Close();
        CDSOudste->ParamByName(S("WerkDatum"))->SetValue(datum);
        CDSOudste->ParamByName(S("IS_ID"))->SetValue(FInstelling);
        CDSOudste->Open();
        // Set only after Open has succeeded: if opening throws, the action still fetches at the
        // next click.
        FOpgehaald = true;
        FAOphalen->setText(S("Bere&kenen"));
    } else {
        // The date box still holds the date of the list here, since a change to it would have put
        // the action back to fetching. The refresh then shows the marks the job computed.
        ExecuteJob(JobGezinsoudste, -1, CreateJobData({datum, -1, FSchool}));
        CDSOudste->Refresh();
    }
    UpdateActions();
}
