/*
 * Lets the user pick a training variant and a period, fetches its participants into a tick grid
 * and prints the results of those ticked. The choices narrow downwards: institution and dates open
 * the variants, and a variant opens its classes. Fetching prepares a job on the server and reads
 * its rows by job number; it then locks the choices and turns the main button from fetch into
 * print. Printing collects the ticks, runs the job with them and opens the report rows under the
 * same number. Emptying cleans the job and unlocks the choices, so a new selection has to pass
 * through it.
 */
#include "Frmvwoafdrukresultaten.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "widgets/Searchcontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cVariantenProvider = "DSPBrowseVWOIngerichteOpleidingsVar";
constexpr auto cKlassenProvider = "DSPSelectVWOKlasIngOplVar";
// This provider and the next are both read by JOBID: this one gives the participants to tick, the
// next the rows the report prints.
constexpr auto cCursistenProvider = "DSPVWOAfdrukResultaten";
constexpr auto cRapportProvider = "DSPVWOAfdrukResultatenRapport";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingKlasHulpschermenForm";
constexpr auto cRapport = "Resultaten";
constexpr auto cRapportBestand = "vwooresultperopl.arf";
// Tick column shared by the dataset, the grid and the select-all actions; VerzamelIDs reads "+" as
// ticked.
constexpr auto cSelected = "LL_SELECTED";
constexpr auto cVariantTekst = "CIO_TEKST";

using namespace Vwoafdrukresultaten;

} // namespace

namespace Vwoafdrukresultaten {

// First day of the half school year that holds the working date. A school year starts in
// September, so January to August count with the year before. 15 October 2023 gives jaar 2023 and
// falls before 31 January 2024, so the answer is 1 September 2023; 10 March 2024 also gives jaar
// 2023 but lies past that date, so it is 1 February 2024.
QDate VoorstelVan(const QDate& werkdatum)
{
    const int jaar = werkdatum.month() >= 9 ? werkdatum.year() : werkdatum.year() - 1;
    return werkdatum <= QDate(jaar + 1, 1, 31) ? QDate(jaar, 9, 1) : QDate(jaar + 1, 2, 1);
}

// Last day of the same half, split at the same date as VoorstelVan; the two must change together.
// 15 October 2023 gives 31 January 2024, and 10 March 2024 gives 31 August 2024. 31 January itself
// still belongs to the first half.
QDate VoorstelTot(const QDate& werkdatum)
{
    const int jaar = werkdatum.month() >= 9 ? werkdatum.year() : werkdatum.year() - 1;
    return werkdatum <= QDate(jaar + 1, 1, 31) ? QDate(jaar + 1, 1, 31) : QDate(jaar + 1, 8, 31);
}

} // namespace Vwoafdrukresultaten

TVWOAfdrukResultatenForm::TVWOAfdrukResultatenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal afdruk resultaten"));
    SetTabCaption(S("Afdruk resultaten"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterBrowser));
    // Rows carry a class as well as a participant, so one LL_ID can be ticked on several rows.
    FIDs.SetDuplicates(dupIgnore);

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FVarianten = CreateClientDataSet(S(cVariantenProvider), S("CDSVarianten"));
    FVarianten->SetReadOnly(true);
    FVarianten->AddCalcField(S(cVariantTekst), TFieldType::ftString, 400);
    // Builds the text the variant lookup shows: code "A", description "B" and place "C" give "A -
    // B (C)". A blank place leaves the brackets out.
    FVarianten->OnCalcFields = [](TDataSet& ds) {
        QString tekst = ds.FieldByName(S("VOO_CODE"))->AsString() + S(" - ")
                        + ds.FieldByName(S("VOO_OMSCHRIJVING"))->AsString();
        const QString plaats = ds.FieldByName(S("VVP_GEOGRAFIE"))->AsString().trimmed();
        if (!plaats.isEmpty())
            tekst += S(" (%1)").arg(plaats);
        ds.FieldByName(S(cVariantTekst))->SetAsString(tekst);
    };
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FDSKlassen = CreateDataSource(FKlassen);

    FCursisten = CreateClientDataSet(S(cCursistenProvider), S("CDSCursisten"));
    FCursisten->SetCheckField(S(cSelected));
    // Captions, hidden columns and read-only flags are set again at each opening, which also
    // brings the actions in line with the new rows.
    FCursisten->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_SELECTED", "Afdrukken"},
                             {"VWK_CODE", "Klas"},
                             {"VWK_OMSCHRIJVING", "Omschrijving klas"},
                             {"VWK_VAN", "Van"},
                             {"VWK_TOT", "Tot"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"VO_CODE", "Opleiding"},
                             {"VO_OMSCHRIJVING", "Omschrijving opleiding"},
                             {"VOO_CODE", "Opleidingsvariant"},
                             {"VOO_OMSCHRIJVING", "Omschrijving opleidingsvariant"}});
        // The tick shows in the grid's check column, headed by its title.
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "LL_SELECTED", "CIO_ID", "VWK_ID", "LL_ID", "VO_ID",
                       "VOO_ID"});
        for (const char* veld : {"VWK_VAN", "VWK_TOT", "LL_GEBOORTEDATUM"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The tick stays the one editable field; the rest of a row is for reading.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetReadOnly(ds.Fields(i)->FieldName() != QLatin1String(cSelected));
        UpdateActions();
    };
    FCursisten->AfterClose = [this](TDataSet&) { UpdateActions(); };
    // A posted tick can change the checked count, on which the print action depends.
    FCursisten->AfterPost = [this](TDataSet&) { UpdateActions(); };
    FDSCursisten = CreateDataSource(FCursisten);
    SetMainDataSource(FDSCursisten);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    Screenrights::NoInsertOrDelete(*this);

    // The rows the layout prints.
    FRapport = CreateClientDataSet(S(cRapportProvider), S("CDSResultaten"));
    FRapport->SetReadOnly(true);
    AddReportDef(S(cRapport), S(cRapportBestand), true);

    FAFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { Ophalen(); });
    FAPrintSelected = Basescreens::NewAction(this, S("Af&drukken"), S("APrintSelected"), [this] { Afdrukken(); });
    FAClear = Basescreens::NewAction(this, S("Lee&gmaken"), S("AClear"), [this] { Leegmaken(); });
    FASelectAll = Basescreens::NewAction(this, S("Selecteer &alles"), S("ASelectAll"), [this] { AllesSelecteren(true); });
    FASelectNone = Basescreens::NewAction(this, S("Selecteer &niets"), S("ASelectNone"),
                                          [this] { AllesSelecteren(false); });

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout();
    layout->addLayout(kop);
    using Buddylabel::Label;
    FLUInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FLUInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FLUInstelling->OnChange = [this] { InstellingGewijzigd(); };
    FDEVan = Basescreens::DateBox(this, S("DEVan"));
    FDETot = Basescreens::DateBox(this, S("DETot"));
    // This fires at each keystroke, so DatumGewijzigd has to cope with unfinished dates.
    for (TQumoDBDateEdit* d : {FDEVan, FDETot})
        connect(d, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    FLUVariant = Named<TQumoLookupEdit>(S("LUIngOpleiding"), this);
    FLUVariant->SetLookupDataSet(FVarianten, S("CIO_ID"), S(cVariantTekst));
    FLUVariant->SetSearchTitle(S("Ingerichte opleidingsvarianten"));
    FLUVariant->OnChange = [this] { VariantGewijzigd(); };
    FSCKlas = Named<TDBSearchControl>(S("SCKlas"), this);
    FSCKlas->SetDataSource(FDSKlassen, S("VWK_ID"), S("VWK_CODE"));
    FSCKlas->SetDialogTitle(S("Selecteer een klas"));
    FSCKlas->OnChange = [this] { UpdateActions(); };
    FCBEnkelVariant = Named<QCheckBox>(S("CBEnkelIngOpleiding"),
                                       S("Afdruk enkel voor de geselecteerde Ing. opleiding"), this);
    FCBVerbergNietGeslaagd =
        Named<QCheckBox>(S("CBVerbergNietGeslaagd"), S("Niet geslaagde cursussen verbergen"), this);
    FCBTweedeZit = Named<QCheckBox>(S("CBTweedeZit"), S("Toon enkel cursisten met tweede zit"), this);
    FCMBActie = Named<QComboBox>(S("CMBActie"), this);
    // Afdrukken compares the chosen index with the Actie constants, so the order of these items
    // must match them.
    FCMBActie->addItems({S("Afdruk naar printer"), S("Afdrukvoorbeeld op scherm"), S("Export naar PDF")});
    // Starts with no choice made and disabled; SchermVergrendeld enables it once participants are
    // fetched.
    FCMBActie->setCurrentIndex(-1);
    FCMBActie->setEnabled(false);

    int r = 0;
    kop->addWidget(Label(S("&Instelling"), FLUInstelling, this), r, 0);
    kop->addWidget(FLUInstelling, r, 1);
    kop->addWidget(Label(S("&Datum van"), FDEVan, this), r, 2);
    kop->addWidget(FDEVan, r, 3);
    kop->addWidget(Label(S("&tot"), FDETot, this), r, 4);
    kop->addWidget(FDETot, r++, 5);
    kop->addWidget(Label(S("Ing. opleiding"), FLUVariant, this), r, 0);
    kop->addWidget(FLUVariant, r, 1, 1, 3);
    kop->addWidget(Label(S("Klas"), FSCKlas, this), r, 4);
    kop->addWidget(FSCKlas, r++, 5);
    kop->addWidget(FCBEnkelVariant, r++, 1, 1, 3);
    kop->addWidget(FCBVerbergNietGeslaagd, r++, 1, 1, 3);
    kop->addWidget(FCBTweedeZit, r, 1, 1, 3);
    kop->addWidget(Label(S("A&ctie"), FCMBActie, this), r, 4);
    kop->addWidget(FCMBActie, r, 5);
    // One button serves two actions: Ophalen switches it to printing and Leegmaken back to
    // fetching.
    FBHoofd = Basescreens::ActionButton(this, FAFetch, S("BOphalen"));
    kop->addWidget(FBHoofd, r, 6);
    kop->addWidget(Basescreens::ActionButton(this, FAClear, S("BLeegmaken")), r, 7);
    kop->setColumnStretch(1, 1);

    FGrid = Named<TQumoDBgrid>(S("GRCursisten"), this);
    FGrid->SetDataSource(FDSCursisten);
    FGrid->SetCheckField(S(cSelected));
    layout->addWidget(FGrid, 1);

    auto* onder = new QHBoxLayout();
    onder->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelecteerAlles")));
    onder->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelecteerNiets")));
    onder->addStretch(1);
    layout->addLayout(onder);
    resize(1000, 600);
    UpdateActions();
}

// --- the choices above

void TVWOAfdrukResultatenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FInstellingen->Active())
        FInstellingen->Open();
    {
        // The dates first, so the institution opens its variants once.
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        // With the signals blocked, DatumGewijzigd does not run halfway, when one date is new and
        // the other still old.
        const QSignalBlocker van(FDEVan);
        const QSignalBlocker tot(FDETot);
        FDEVan->SetDate(VoorstelVan(werkdatum));
        FDETot->SetDate(VoorstelTot(werkdatum));
    }
    if (master)
        Adminprefs::InitInstellingLookup(FLUInstelling, master);
    UpdateActions();
}

int TVWOAfdrukResultatenForm::InstellingID() const
{
    return int(FLUInstelling->GetLookupID());
}

int TVWOAfdrukResultatenForm::VariantID() const
{
    return int(FLUVariant->GetLookupID());
}

// No chosen class comes back as -1, whatever non-positive value the control holds.
int TVWOAfdrukResultatenForm::KlasID() const
{
    const qint64 id = FSCKlas->GetLookupID();
    return id > 0 ? int(id) : -1;
}

// Reads the variants organised for the institution in the period. Closing comes first, so with no
// institution or an invalid date the lookup is left without variants rather than with those of an
// earlier choice.
void TVWOAfdrukResultatenForm::OpenVarianten()
{
    FVarianten->Close();
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    if (InstellingID() <= 0 || !van.isValid() || !tot.isValid())
        return;
    FVarianten->FetchParams();
    FVarianten->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    FVarianten->ParamByName(S("BeginDatum"))->SetAsDate(van);
    FVarianten->ParamByName(S("EindDatum"))->SetAsDate(tot);
    FVarianten->Open();
}

void TVWOAfdrukResultatenForm::InstellingGewijzigd()
{
    // The same institution again leaves the chosen variant and class alone.
    if (InstellingID() == FInstelling)
        return;
    FInstelling = InstellingID();
    // Classes and variant belong to the previous institution, so both choices are dropped before
    // the new variants are read.
    FKlassen->Close();
    FSCKlas->SetLookupID(-1);
    FLUVariant->SetLookupID(-1);
    OpenVarianten();
    UpdateActions();
}

void TVWOAfdrukResultatenForm::DatumGewijzigd()
{
    // A date half typed changes nothing yet; a new period reads the
    // variants again, the chosen one staying while the period lists it.
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    // The parameters of the open dataset tell which period was last read. Typing that ends on the
    // same two dates therefore causes no new read.
    if (van.isValid() && tot.isValid()
        && (!FVarianten->Active() || FVarianten->ParamByName(S("BeginDatum"))->AsDate() != van
            || FVarianten->ParamByName(S("EindDatum"))->AsDate() != tot)) {
        // Kept aside before the variants are closed and read again, to be chosen once more
        // afterwards.
        const int variant = VariantID();
        OpenVarianten();
        if (variant > 0)
            FLUVariant->SetLookupID(variant);
    }
    UpdateActions();
}

// A class belongs to one variant, so its choice is cleared first. Without a variant the class list
// stays closed.
void TVWOAfdrukResultatenForm::VariantGewijzigd()
{
    FSCKlas->SetLookupID(-1);
    FKlassen->Close();
    if (VariantID() > 0) {
        FKlassen->FetchParams();
        FKlassen->ParamByName(S("CIO_ID"))->SetAsInteger(VariantID());
        FKlassen->Open();
    }
    UpdateActions();
}

void TVWOAfdrukResultatenForm::UpdateActions()
{
    // Dataset and control events can call this while the constructor is still running, before the
    // actions exist.
    if (!FAFetch)
        return;
    const bool open = FCursisten->Active();
    const bool rijen = open && !FCursisten->IsEmpty();
    // Only looks for some text in the dates; whether they are valid is checked in Ophalen, which
    // raises a message.
    FAFetch->setEnabled(!FOpgehaald && VariantID() > 0 && !FDEVan->text().trimmed().isEmpty()
                        && !FDETot->text().trimmed().isEmpty());
    FAPrintSelected->setEnabled(FOpgehaald && rijen && FCursisten->GetCheckedCount() > 0);
    // Needs an open dataset but no rows, since a fetch that found nobody must also be undone to
    // unlock the choices.
    FAClear->setEnabled(open);
    FASelectAll->setEnabled(rijen);
    FASelectNone->setEnabled(rijen);
}

// Freezes the choices after a fetch, because JobData reads these controls again when printing and
// must describe the same selection. The print action works the other way round and is enabled only
// while they are locked.
void TVWOAfdrukResultatenForm::SchermVergrendeld(bool vast)
{
    for (QWidget* w : std::initializer_list<QWidget*>{FLUInstelling, FDEVan, FDETot, FLUVariant, FSCKlas, FCBEnkelVariant,
                                                     FCBVerbergNietGeslaagd, FCBTweedeZit})
        w->setEnabled(!vast);
    FCMBActie->setEnabled(vast);
}

// --- the job

QVariant TVWOAfdrukResultatenForm::JobData(int klas) const
{
    // The values go by position. The first checkbox travels as "+" or "-", the other two as
    // booleans.
    return CreateJobData({VariantID(), klas, FIDs.GetAsString(), FDEVan->Date(), FDETot->Date(),
                          S(FCBEnkelVariant->isChecked() ? "+" : "-"), FCBVerbergNietGeslaagd->isChecked(),
                          FCBTweedeZit->isChecked()});
}

// Checks the choices, prepares the job and shows its participants. The screen is locked only after
// the dataset has opened, so an error on the way leaves the choices editable.
void TVWOAfdrukResultatenForm::Ophalen()
{
    if (VariantID() <= 0)
        Qumoutils::RaiseClientError(S("Kies eerst een ingerichte opleidingsvariant."));
    if (!FDEVan->Date().isValid() || !FDETot->Date().isValid())
        Qumoutils::RaiseClientError(S("Geef een geldige datum van en tot."));
    TCursorGuard wacht;
    // The number is asked for once and kept, also after Leegmaken, so later fetches reuse it.
    if (FJobID == -1)
        FJobID = GetJobID();
    // Must come before the opening below, which reads the rows by this job number. Without a class
    // the job gets 0.
    PrepareJob(JobAfdrukResultaten, FJobID, JobData(KlasID() > 0 ? KlasID() : 0));
    FCursisten->Close();
    FCursisten->ParamByName(S("JOBID"))->SetValue(FJobID);
    FCursisten->Open();
    FOpgehaald = true;
    SchermVergrendeld(true);
    Basescreens::SwitchAction(FBHoofd, FAPrintSelected);
    // The update made on opening still saw FOpgehaald as false, so printing is enabled here.
    UpdateActions();
}

// The ticked participants, each once; the cursor back on the first row.
void TVWOAfdrukResultatenForm::VerzamelIDs()
{
    // A tick still being edited is posted first, so that the loop below reads it.
    if (FCursisten->State() == dsEdit || FCursisten->State() == dsInsert)
        FCursisten->Post();
    FIDs.Clear();
    for (FCursisten->First(); !FCursisten->Eof(); FCursisten->Next())
        if (FCursisten->FieldByName(S(cSelected))->AsString() == QLatin1String("+"))
            FIDs.Add(FCursisten->FieldByName(S("LL_ID"))->AsInteger());
    FCursisten->First();
}

void TVWOAfdrukResultatenForm::Afdrukken()
{
    if (!FCursisten->Active())
        return;
    {
        // This block ends the wait cursor before any print or preview starts.
        TCursorGuard wacht;
        VerzamelIDs();
        ExecuteJob(JobAfdrukResultaten, FJobID, JobData(KlasID()));
    }
    // With no action chosen the index is -1 and nothing is printed.
    switch (FCMBActie->currentIndex()) {
    case ActiePrinter:
        Print(S(cRapport));
        break;
    case ActieVoorbeeld:
        Preview(S(cRapport));
        break;
    case ActiePDF:
        PrintAction(2, S(cRapport));
        break;
    default:
        break;
    }
}

// Returns to the state before the fetch but keeps institution, period, variant and class, so one
// of them can be changed and fetched again.
void TVWOAfdrukResultatenForm::Leegmaken()
{
    if (FJobID > 0)
        CleanJob(JobAfdrukResultaten, FJobID);
    FCursisten->Close();
    FRapport->Close();
    FOpgehaald = false;
    SchermVergrendeld(false);
    Basescreens::SwitchAction(FBHoofd, FAFetch);
    UpdateActions();
}

void TVWOAfdrukResultatenForm::AllesSelecteren(bool aan)
{
    if (!FCursisten->Active() || FCursisten->IsEmpty())
        return;
    if (FCursisten->State() == dsEdit)
        FCursisten->Post();
    FCursisten->SetSelectedField(S(cSelected), aan);
    UpdateActions();
}

// --- printing

bool TVWOAfdrukResultatenForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The report rows hang on a job number, so printing without a fetch stops with a message.
    if (!FCursisten->Active() || FJobID <= 0)
        Qumoutils::RaiseClientError(S("Haal eerst de cursisten op."));
    TCursorGuard wacht;
    SaveFormSettings();
    // Gathers the ticks and runs the job right before the report reads its rows, so the print
    // follows the ticks as they stand now.
    VerzamelIDs();
    ExecuteJob(JobAfdrukResultaten, FJobID, JobData(KlasID() > 0 ? KlasID() : 0));
    // Closed and opened again because the job has just run; an already open dataset would still
    // hold the rows of an earlier print.
    FRapport->Close();
    FRapport->ParamByName(S("JOBID"))->SetValue(FJobID);
    FRapport->Open();
    return true;
}

void TVWOAfdrukResultatenForm::DoOnGetPrintParams(QStringList& params)
{
    // Job 12 for institution 3 gives "jobid=12" and "is_id=3", placed before whatever the base
    // class adds.
    params << S("jobid=%1").arg(FJobID) << S("is_id=%1").arg(InstellingID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TVWOAfdrukResultatenForm::ExtraReportDataSets() const
{
    // Hands the report the rows that DoBeforePrint opened, beside the grid's own dataset.
    return {FRapport};
}

QString TVWOAfdrukResultatenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Without a print manager the base class's file name is returned unchanged.
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/results/reports")) : fileName;
}
