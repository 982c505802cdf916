/*
 * Three screens open one another: the invoice books lead to the pupils of the chosen book, and the
 * pupil list leads to the part payments of the chosen pupil. Each hands its data sources on in
 * DoCreateLinkForm; a screen that received none falls back on its master browser's source. Query
 * parameters are filled just before a dataset opens, so they follow the book and pupil selected at
 * that moment, with -1 standing for a missing key. Printing the settlement has a fixed order: test
 * for unallocated payments, clean the previous job, run the job, then open its result by job id.
 */
#include "payments/Frmspreiding.h"

#include "Screenrights.h"
#include "Veldrijen.h"
#include "payments/Frmbetaalplan.h"
#include "payments/Spreidingregels.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int cJobBetaalplan = 216;
constexpr int cModeVerrekening = 4;
// Size of the value list handed to the job. DoBeforePrint fills indices 0 to 10, so a further
// value needs a larger size here as well.
constexpr int cJobWaarden = 11;
constexpr auto cBoekenProvider = "DSPDetailboekenSelLL";
// This provider and the next one take turns behind CDSLeerlingen, so both must offer the same
// parameter and field names.
constexpr auto cLeerlingenDoelgroep = "DSPAIdenDoc";
constexpr auto cLeerlingenSchooljaar = "DSPAIdenDoc2";
constexpr auto cSchooljaarProvider = "DSPSchooljaarId";
constexpr auto cAfgepuntProvider = "DSPAllesAfgepunt";
constexpr auto cVerrekeningProvider = "DSPJobDataVerrekening";
constexpr auto cDeelbetalingProvider = "DSPDeelbetaling";
constexpr auto cLeerlingAdresProvider = "DSPALeerlingAdres";
constexpr auto cExternAdresProvider = "DSPAExternAdres";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cRapportVerrekening = "Verrekening schoolkosten";
constexpr auto cRapportOverzicht = "Overzichtslijst betaalplan";
constexpr auto cOverzichtProvider = "DSPBetaalplanOverzicht";
constexpr auto cLinkDeelbetalingen = "Deelbetalingen";

// Reads a field of the current row as text. A null or closed dataset, an empty one and an unknown
// field name all give an empty string, so callers cannot tell these cases from a field that is
// really blank.
QString Veld(const TDataSet* dataSet, const char* name)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    const TField* field = dataSet->FindField(S(name));
    return field ? field->AsString() : QString();
}

// Converts the text from Veld to a whole number and returns `leeg` when that fails. "12" gives 12,
// while an empty text or "12.5" gives -1 unless the caller passes another fallback.
qint64 Getal(const TDataSet* dataSet, const char* name, qint64 leeg = -1)
{
    const QString tekst = Veld(dataSet, name);
    bool ok = false;
    const qint64 waarde = tekst.toLongLong(&ok);
    return ok ? waarde : leeg;
}

} // namespace

// --- the invoice books

ToDetailboekSelFacBpForm::ToDetailboekSelFacBpForm(QWidget* parent)
    : ToDetailboekSelFacForm(parent)
{
    Benoem(S("Fact : Betalingen-Spreiding betalingen : overzicht detailboeken"), S("Spreiding betalingen"));
    // The pupils' invoice books of the main group, without the reference file.
    CDSDetailboeken->SetProvName(S(cBoekenProvider));
    CDSDetailboeken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_CODE", "Code"}, {"DB_DESCRIPTION", "Omschrijving"}, {"DSA_CODE", "Deeldossier"},
                                  {"P_OMSCHRIJVING", "Type"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            // Comparing in upper case makes the test independent of how the provider spells its
            // field names.
            const QString naam = field->FieldName().toUpper();
            // Whatever is not named here is hidden, so a column added to the provider stays
            // invisible until it is listed. The part account column depends on the dossier as
            // well: only "-" hides it, an empty setting does not.
            field->SetVisible(naam == S("DB_CODE") || naam == S("DB_DESCRIPTION") || naam == S("P_OMSCHRIJVING")
                              || (naam == S("DSA_CODE") && DossierValue("DS_PARTACC") != QLatin1String("-")));
        }
    };
    AddFormLink(S("Leerlingen"), S("&Leerlingen"), S("ToLLDBForm"), true);
    // Stays closed until the overview report is printed; DoBeforePrint then opens it for the
    // selected book.
    CDSOverzicht = CreateClientDataSet(S(cOverzichtProvider), S("CDSOverzicht"));
    CDSOverzicht->SetReadOnly(true);
    CDSOverzicht->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_CODE", "Detailboek"}, {"NAAM", "Leerling"}, {"BP_DATE", "Datum opstelling"},
                                  {"BP_DATEOK", "Datum goedkeuring"}, {"BPD_DATE", "Datum"}, {"BPD_AMOUNT", "Bedrag"},
                                  {"BPD_BALANCE", "Saldo"}});
        dataSet.HideFields({"BP_ID", "BPD_ID"});
    };
    AddReportDef(S(cRapportOverzicht), S("Overzichtlijstbetaalplan.arf"), true);
}

// Loads the overview for the selected book before the base class continues. Closing first forces a
// fresh fetch; otherwise a second print for another book would still hold the first book's rows.
// Without a selected book the parameter becomes -1.
bool ToDetailboekSelFacBpForm::DoBeforePrint(const QString& reportName)
{
    if (reportName == QLatin1String(cRapportOverzicht)) {
        CDSOverzicht->Close();
        CDSOverzicht->ParamByName(S("DB_ID"))->SetValue(Getal(CDSDetailboeken, "DB_ID"));
        CDSOverzicht->Open();
    }
    return ToDetailboekSelFacForm::DoBeforePrint(reportName);
}

// Gives the report the same dataset that DoBeforePrint has just refilled; other report names are
// left to the base class.
TDataSet* ToDetailboekSelFacBpForm::ListReportDataSet(const QString& reportName)
{
    if (reportName == QLatin1String(cRapportOverzicht))
        return CDSOverzicht;
    return ToDetailboekSelFacForm::ListReportDataSet(reportName);
}

// Passes the book source to a pupil list opened from here, together with the choice between
// selecting by target group and by school year. Any setting other than "-" chooses the target
// group, an empty one included.
void ToDetailboekSelFacBpForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    ToDetailboekSelFacForm::DoCreateLinkForm(form, link);
    if (auto* leerlingen = dynamic_cast<ToLLDBForm*>(&form))
        leerlingen->ZetBoeken(MainDataSource(), DossierValue("DS_USETARGETGROUPIG") != QLatin1String("-"));
}

// --- the unallocated-payments test

bool SpreidingAllesAfgepunt(TQumoClientDataSet& afgepunt, qint64 leerling, qint64 hoofdgroep)
{
    // The dataset is reused for each test, so it is closed first to make the new parameters count
    // at the next open.
    afgepunt.Close();
    afgepunt.ParamByName(S("PDD_IDEN_FK"))->SetValue(leerling);
    afgepunt.ParamByName(S("PDD_TYPEIDEN"))->SetValue(S("L"));
    afgepunt.ParamByName(S("DB_MAINGROUP_FK"))->SetValue(hoofdgroep);
    afgepunt.Open();
    afgepunt.First();
    // The query returns the payments that are not allocated, so no rows means the test has passed.
    if (afgepunt.IsEmpty())
        return true;
    // The message names just the first row found, even when more payments are open. The user may
    // therefore meet another one at the next attempt.
    Qumodlg::ShowMessage(Spreidingregels::NietVerbonden(
        afgepunt.FieldByName(S("DB_CODE"))->AsString(), afgepunt.FieldByName(S("PD_YEAR"))->AsInteger(),
        afgepunt.FieldByName(S("PD_MONTH"))->AsInteger(), afgepunt.FieldByName(S("PD_DOCUMENT"))->AsInteger()));
    return false;
}

// --- the pupils of a book

ToLLDBForm::ToLLDBForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Spreiding betalingen : overzicht leerlingen"));
    SetTabCaption(S("Leerlingen"));
    SetGroup(S("Spreiding betalingen"));
    SetDefaultBrowserForm(S("ToDetailboekSelFacBpForm"));
    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    CDSAfgepunt = CreateClientDataSet(S(cAfgepuntProvider), S("CDSAfgepunt"));
    CDSAfgepunt->SetReadOnly(true);
    CDSVerrekening = CreateClientDataSet(S(cVerrekeningProvider), S("CDSVerrekening"));
    CDSVerrekening->SetReadOnly(true);
    CDSVerrekening->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_CODE", "Detailboek"}, {"CD_YEAR", "Jaar"}, {"CD_MONTH", "Maand"},
                                  {"CD_DOCUMENT", "Document"}, {"CD_DATE", "Datum"}, {"NAAM", "Naam"},
                                  {"TOTAAL", "Totaal"}, {"BETAALD", "Betaald"}, {"SALDO", "Saldo"}});
    };
    // The provider named here fits the initial value of FDoelgroepen, but CDSLeerlingenBeforeOpen
    // sets it again at each open.
    CDSLeerlingen = CreateClientDataSet(S(cLeerlingenSchooljaar), S("CDSLeerlingen"));
    CDSLeerlingen->SetIDField(S("ID_ID"));
    CDSLeerlingen->SetReadOnly(true);
    CDSLeerlingen->SetIndexFieldNames(S("ID_NAME;ID_FIRSTNAME"));
    // The pupils follow the chosen book; the parameters come from the book.
    SetMasterKey(CDSLeerlingen, S("DB_ID"));
    CDSLeerlingen->BeforeOpen = [this](TDataSet&) { CDSLeerlingenBeforeOpen(); };
    CDSLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"ID_NAME", "Naam"}, {"ID_FIRSTNAME", "Voornaam"}, {"ID_CODE", "CompNr"},
                                  {"AD_STREET", "Straat"}, {"AD_NR", "Nr"}, {"AD_BOX", "Bus"},
                                  {"TW_POSTNR", "Postnr"}, {"TW_MUNICIPALITY", "Gemeente"},
                                  {"LL_MOEDERNAAM", "Moeder"}, {"LB_VAN", "Van"}, {"LB_TOT", "Tot"},
                                  {"IG_CODE", "Klasgroep"}});
        dataSet.HideFields({"ID_ID", "IU_ID"});
        dataSet.FieldByName(S("ID_NAME"))->SetDisplayWidth(50);
        dataSet.FieldByName(S("ID_FIRSTNAME"))->SetDisplayWidth(30);
        dataSet.FieldByName(S("ID_CODE"))->SetDisplayWidth(10);
    };
    auto* source = CreateDataSource(CDSLeerlingen);
    SetMainDataSource(source);
    SetStatusFields({S("ID_NAME"), S("ID_FIRSTNAME")});
    Screenrights::NoRecordChanges(*this);
    AddFormLink(S(cLinkDeelbetalingen), S("&Deelbetalingen"), S("TfDeelbetalingForm"), true);
    AddFormLink(S("Betaalplan"), S("&Betaalplan"), S("TfBetaalplanForm"));
    AddFormLink(S("Verminderd tarief"), S("&Verminderd tarief"), S("TfKortingForm"));
    AddReportDef(S(cRapportVerrekening), S("LeerlingVerrekening.arf"), true);

    GRLeerlingen = new TQumoDBgrid(this);
    GRLeerlingen->setObjectName(S("GRLeerlingen"));
    GRLeerlingen->SetDataSource(source);
    GRLeerlingen->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBLeerlingen")));
    layout->addWidget(GRLeerlingen, 1);
    resize(760, 520);
}

// Receives the book source from the books screen. The pupils are reopened only when the selection
// method changes, because that calls for the other provider; a dataset that is still closed picks
// the method up at its first open.
void ToLLDBForm::ZetBoeken(TDataSource* boeken, bool doelgroepen)
{
    // Stored before the early return, so that a new source is kept even when the selection method
    // stays the same.
    FBoeken = boeken;
    if (doelgroepen == FDoelgroepen)
        return;
    FDoelgroepen = doelgroepen;
    if (CDSLeerlingen->Active())
        CDSLeerlingen->Reopen();
}

// Looks up the school year that contains the work date. This has to happen before pupils are
// opened by school year, since FSchooljaar is still -1 until then; it also stays -1 when no school
// year is found.
void ToLLDBForm::InitDataModule()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSSchooljaar->ParamByName(S("DATUM"))->SetValue(werkdatum);
    CDSSchooljaar->Open();
    FSchooljaar = Getal(CDSSchooljaar, "SJ_ID");
}

// Runs just before each open of the pupils and decides which provider is used. Both key parameters
// are always set: the one that does not select gets -1, so no value of an earlier open in the
// other mode is left behind.
void ToLLDBForm::CDSLeerlingenBeforeOpen()
{
    // FBoeken is null when the screen was not opened through the books screen; the master
    // browser's source then supplies the book.
    TDataSource* boeken = FBoeken ? FBoeken : MasterBrowserSource();
    TDataSet* boek = boeken ? boeken->DataSet() : nullptr;
    const qint64 doelgroep = Getal(boek, "DB_TARGETGROUPI_FK");
    // This is today's calendar date, whereas the school year above and the job values follow the
    // work date from Adminprefs.
    const QDate nu = QDate::currentDate();
    if (FDoelgroepen) {
        CDSLeerlingen->SetProvName(S(cLeerlingenDoelgroep));
        CDSLeerlingen->ParamByName(S("DB_TARGETGROUPI_FK"))->SetValue(doelgroep);
        CDSLeerlingen->ParamByName(S("KL_SCHOOLJAAR_FK"))->SetValue(-1);
    } else {
        CDSLeerlingen->SetProvName(S(cLeerlingenSchooljaar));
        CDSLeerlingen->ParamByName(S("DB_TARGETGROUPI_FK"))->SetValue(-1);
        CDSLeerlingen->ParamByName(S("KL_SCHOOLJAAR_FK"))->SetValue(FSchooljaar);
    }
    CDSLeerlingen->ParamByName(S("WERKDATUM1"))->SetValue(nu);
    CDSLeerlingen->ParamByName(S("WERKDATUM2"))->SetValue(nu);
}

void ToLLDBForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A form can be shown many times but takes one job id, which all its later prints reuse.
    if (FJobId == -1) {
        FJobId = GetJobID();
        // Creates the eleven slots up front, because DoBeforePrint assigns them by index and does
        // not append.
        FJobData = QVariantList(cJobWaarden);
    }
}

// Cleans up what the job left under this form's id. It runs before each new run and when the form
// closes, and does nothing while no id has been taken.
void ToLLDBForm::SchoonJob()
{
    if (FJobId != -1)
        CleanJob(cJobBetaalplan, FJobId, CreateJobData(FJobData));
}

// The job is cleaned before the base class is asked, so this also happens when the close is then
// refused. A following print simply runs the job again.
bool ToLLDBForm::CanClose()
{
    SchoonJob();
    return TQumoDBForm::CanClose();
}

// Fills one set of sources and gives it to whichever of the three known screens is being opened;
// other linked forms get only the base class treatment.
void ToLLDBForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    TSpreidingBronnen bronnen;
    bronnen.Boeken = FBoeken ? FBoeken : MasterBrowserSource();
    bronnen.Leerlingen = MainDataSource();
    if (auto* deelbetaling = dynamic_cast<TfDeelbetalingForm*>(&form))
        deelbetaling->ZetBronnen(bronnen);
    if (auto* betaalplan = dynamic_cast<TfBetaalplanForm*>(&form))
        betaalplan->ZetBronnen(bronnen);
    if (auto* korting = dynamic_cast<TfKortingForm*>(&form))
        korting->ZetBronnen(bronnen);
}

// Prepares the settlement of the selected pupil. The report name is not tested, so the job runs
// for each report printed from this screen. A false result means that the unallocated-payments
// test failed and has already shown its message.
bool ToLLDBForm::DoBeforePrint(const QString& reportName)
{
    TDataSource* boeken = FBoeken ? FBoeken : MasterBrowserSource();
    TDataSet* boek = boeken ? boeken->DataSet() : nullptr;
    const qint64 leerling = Getal(CDSLeerlingen, "ID_ID");
    if (!SpreidingAllesAfgepunt(*CDSAfgepunt, leerling, Getal(boek, "DB_MAINGROUP_FK", 0)))
        return false;
    // Printing does not rely on showEvent having run, so the id and the value list are created
    // here when they are still missing.
    if (FJobId == -1) {
        FJobId = GetJobID();
        FJobData = QVariantList(cJobWaarden);
    }
    // Comes before the list is refilled, so CleanJob still receives the values of the previous run
    // under the same job id.
    SchoonJob();
    // The job gets its values by position, so the indices below must not be shifted or reordered.
    FJobData[0] = QDateTime::currentDateTime();
    for (int i = 1; i <= 5; ++i)
        FJobData[i] = 0;
    FJobData[6] = -1;
    FJobData[7] = Getal(boek, "DB_ID");
    FJobData[8] = leerling;
    FJobData[9] = Adminprefs::WerkDatum().date();
    FJobData[10] = cModeVerrekening;
    ExecuteJob(cJobBetaalplan, FJobId, CreateJobData(FJobData));
    // The rows are selected by job id, so they can be read only after the job has run. Closing
    // first drops the settlement of an earlier pupil.
    CDSVerrekening->Close();
    CDSVerrekening->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSVerrekening->Open();
    return TQumoDBForm::DoBeforePrint(reportName);
}

// Adds the job id as a name=value text, for example "J_JobId=57" for job 57. DoBeforePrint must
// have run by then, or the id could still be -1.
void ToLLDBForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("J_JobId=") + QString::number(FJobId);
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* ToLLDBForm::ListReportDataSet(const QString& reportName)
{
    if (reportName == QLatin1String(cRapportVerrekening))
        return CDSVerrekening;
    return TQumoDBForm::ListReportDataSet(reportName);
}

// --- the part payments of a pupil

TfDeelbetalingForm::TfDeelbetalingForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Spreiding betalingen-Leerlingen : deelbetalingen"));
    SetTabCaption(S("Deelbetalingen"));
    SetGroup(S("Spreiding betalingen"));
    SetDefaultBrowserForm(S("ToLLDBForm"));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSLeerlingAdres = CreateClientDataSet(S(cLeerlingAdresProvider), S("CDSLeerlingAdres"));
    CDSLeerlingAdres->SetReadOnly(true);
    // Keeps only addresses flagged "+" for mailing, so the address lookup on this screen offers no
    // others.
    CDSLeerlingAdres->SetFilter(S("LA_MAILING = '+'"));
    CDSLeerlingAdres->SetFiltered(true);
    CDSExternAdres = CreateClientDataSet(S(cExternAdresProvider), S("CDSExternAdres"));
    CDSExternAdres->SetReadOnly(true);
    // A second dataset on the same provider lets Test walk through the rows without moving the
    // cursor of the grid. It has the same index as the grid's dataset, so both show the parties in
    // the same order.
    CDSTest = CreateClientDataSet(S(cDeelbetalingProvider), S("CDSTest"));
    CDSTest->SetReadOnly(true);
    CDSTest->SetIndexFieldNames(S("BT_SERIAL;BT_ID"));
    CDSTest->BeforeOpen = [this](TDataSet&) { ZetParameters(*CDSTest); };

    CDSDeelbetaling = CreateClientDataSet(S(cDeelbetalingProvider), S("CDSDeelbetaling"));
    CDSDeelbetaling->SetIDField(S("BT_ID"));
    CDSDeelbetaling->SetChangedByField(S("BT_CHANGEDBY"));
    CDSDeelbetaling->SetChangedOnField(S("BT_CHANGEDON"));
    CDSDeelbetaling->SetIndexFieldNames(S("BT_SERIAL;BT_ID"));
    SetMasterKey(CDSDeelbetaling, S("ID_ID"));
    CDSDeelbetaling->BeforeOpen = [this](TDataSet&) { ZetParameters(*CDSDeelbetaling); };
    CDSDeelbetaling->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"BT_SERIAL", "Volgnr"}, {"BT_PERCENT", "Procent"}, {"BT_AMOUNT", "Bedrag"},
                                  {"BT_ACTIVE", "Actief"}, {"BT_LEERLINGADRES_FK", "Adres leerling"},
                                  {"BT_EXTERNADRES_FK", "Extern adres"}, {"BT_MEMO", "Memo"},
                                  {"LA_NAAM", "Naam adres leerling"}, {"EA_NAAM", "Naam extern adres"},
                                  {"LA_MAILING", "Mailing"}, {"DB_CODE", "Detailboek"}, {"MG_CODE", "Hoofdgroep"},
                                  {"DSA_CODE", "Deeldossier"}});
        dataSet.HideFields({"BT_ID", "BT_LEERLING_FK", "BT_DETAILBOOK_FK", "BT_LEERLINGADRES_FK",
                            "BT_EXTERNADRES_FK", "BT_MEMO", "BT_CHANGEDBY", "BT_CHANGEDON", "DSA_ID", "MG_ID",
                            "DB_ID", "DB_MAINGROUP_FK", "LA_MAILING"});
        for (const char* name : {"BT_PERCENT", "BT_AMOUNT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("0"));
        // A row holds either a percentage or a fixed amount, so a non-zero entry in one sets the
        // other to 0. With an amount of 50, entering 25 percent sets the amount to 0; the amount's
        // own handler then sees 0 and stops, which leaves the 25 in place.
        dataSet.FieldByName(S("BT_PERCENT"))->OnChange = [](TField& field) {
            if (!field.IsNull() && field.AsFloat() != 0)
                field.DataSet()->FieldByName(S("BT_AMOUNT"))->SetAsFloat(0);
        };
        dataSet.FieldByName(S("BT_AMOUNT"))->OnChange = [](TField& field) {
            if (!field.IsNull() && field.AsFloat() != 0)
                field.DataSet()->FieldByName(S("BT_PERCENT"))->SetAsFloat(0);
        };
        // A row points either to a pupil address or to an external one. Choosing a pupil address
        // copies its name and mailing flag into the row, because the grid and NaBewaren read them
        // there, and clears the external key.
        dataSet.FieldByName(S("BT_LEERLINGADRES_FK"))->OnChange = [this](TField& field) {
            // Clearing this key from the other address handler also arrives here. Returning on
            // null keeps that from wiping the external address that was just chosen.
            if (field.IsNull())
                return;
            TDataSet& rij = *field.DataSet();
            // When the address is not found, the copied texts become empty, so the name of the
            // previous choice does not remain beside the new key.
            const bool gevonden = CDSLeerlingAdres->Active()
                                  && CDSLeerlingAdres->Locate(S("LA_ID"), field.AsLargeInt());
            rij.FieldByName(S("LA_NAAM"))->SetAsString(gevonden ? CDSLeerlingAdres->FieldByName(S("LA_NAAM"))->AsString()
                                                               : QString());
            rij.FieldByName(S("LA_MAILING"))->SetAsString(
                gevonden ? CDSLeerlingAdres->FieldByName(S("LA_MAILING"))->AsString() : QString());
            rij.FieldByName(S("BT_EXTERNADRES_FK"))->Clear();
        };
        dataSet.FieldByName(S("BT_EXTERNADRES_FK"))->OnChange = [this](TField& field) {
            if (field.IsNull())
                return;
            TDataSet& rij = *field.DataSet();
            const bool gevonden = CDSExternAdres->Active() && CDSExternAdres->Locate(S("EA_ID"), field.AsLargeInt());
            rij.FieldByName(S("EA_NAAM"))->SetAsString(gevonden ? CDSExternAdres->FieldByName(S("EA_NAAM"))->AsString()
                                                               : QString());
            rij.FieldByName(S("BT_LEERLINGADRES_FK"))->Clear();
            rij.FieldByName(S("LA_NAAM"))->Clear();
            rij.FieldByName(S("LA_MAILING"))->Clear();
        };
        // When the rows reopen while the test page is in front, its text is rebuilt so that it
        // does not keep showing the previous distribution. The null check is needed because this
        // handler is installed before the tab widget exists.
        if (PCDeelbetaling && PCDeelbetaling->currentIndex() == 1)
            Test();
    };
    // The pupil's rows are counted before the new one joins them.
    CDSDeelbetaling->BeforeInsert = [this](TDataSet& dataSet) { FAantal = dataSet.RecordCount(); };
    CDSDeelbetaling->OnNewRecord = [this](TDataSet& dataSet) { NieuwRecord(dataSet); };
    CDSDeelbetaling->BeforePost = [this](TDataSet& dataSet) { VoorBewaren(dataSet); };
    CDSDeelbetaling->AfterPost = [this](TDataSet& dataSet) { NaBewaren(dataSet); };
    // Shared by BeforeEdit and BeforeDelete, so a change to another book's row is refused whatever
    // starts it. OnCanEdit and OnCanDelete apply the same test beforehand.
    const auto anderBoek = [this](TDataSet&) {
        if (AnderBoek())
            Qumoutils::RaiseClientError(
                S("Deze deelbetaling werd in een ander detailboek aangemaakt en kan hier niet gewijzigd of verwijderd "
                  "worden."));
    };
    CDSDeelbetaling->BeforeEdit = anderBoek;
    CDSDeelbetaling->BeforeDelete = anderBoek;
    auto* source = CreateDataSource(CDSDeelbetaling);
    SetMainDataSource(source);
    source->OnStateChange = [this](TDataSource&) { WerkKnoppenBij(); };
    // A null field means that more than one field changed, such as on a move to another row. Only
    // then can the answer of AnderBoek differ, so edits to a single field are skipped.
    source->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            WerkKnoppenBij();
    };
    SetStatusFields({S("DB_CODE"), S("BT_SERIAL"), S("LA_NAAM"), S("EA_NAAM")});
    OnCanEdit = [this](TQumoDBForm&) { return !AnderBoek(); };
    OnCanDelete = [this](TQumoDBForm&) { return !AnderBoek(); };

    LScope = new QLabel(this);
    LScope->setObjectName(S("LScope"));
    PCDeelbetaling = new QTabWidget(this);
    PCDeelbetaling->setObjectName(S("PCDeelbetaling"));

    auto* ingave = new QWidget(PCDeelbetaling);
    GRDeelbetaling = new TQumoDBgrid(ingave);
    GRDeelbetaling->setObjectName(S("GRDeelbetaling"));
    GRDeelbetaling->SetDataSource(source);
    auto* form = new QFormLayout;
    const auto rij = [&](QWidget* editor, const char* field) {
        Veldrijen::Rij(*form, ingave, source, field, editor);
    };
    const auto edit = [&](const char* name, const char* field) {
        auto* e = Named<TQumoDBEdit>(S(name), ingave);
        e->Bind(source, S(field));
        rij(e, field);
    };
    edit("EVolgnr", "BT_SERIAL");
    edit("EProcent", "BT_PERCENT");
    edit("EBedrag", "BT_AMOUNT");
    auto* actief = Named<TQumoDBCheckBox>(S("CBActief"), ingave);
    actief->Bind(source, S("BT_ACTIVE"));
    rij(actief, "BT_ACTIVE");
    LULeerlingAdres = new TQumoLookupEdit(ingave);
    LULeerlingAdres->setObjectName(S("LULeerlingAdres"));
    LULeerlingAdres->SetLookupDataSet(CDSLeerlingAdres, S("LA_ID"), S("LA_NAAM"));
    LULeerlingAdres->Bind(source, S("BT_LEERLINGADRES_FK"));
    LULeerlingAdres->SetRecordForm(S("TLeerlingAdresForm"));
    rij(LULeerlingAdres, "BT_LEERLINGADRES_FK");
    LUExternAdres = new TQumoLookupEdit(ingave);
    LUExternAdres->setObjectName(S("LUExternAdres"));
    LUExternAdres->SetLookupDataSet(CDSExternAdres, S("EA_ID"), S("EA_NAAM"));
    LUExternAdres->Bind(source, S("BT_EXTERNADRES_FK"));
    LUExternAdres->SetRecordForm(S("TExterneAdressenForm"));
    rij(LUExternAdres, "BT_EXTERNADRES_FK");
    auto* memo = Named<TQumoDBMemo>(S("MMemo"), ingave);
    memo->Bind(source, S("BT_MEMO"));
    memo->setMaximumHeight(80);
    rij(memo, "BT_MEMO");
    BTest = new QPushButton(S("Test"), ingave);
    BTest->setObjectName(S("BTest"));
    connect(BTest, &QPushButton::clicked, this, Guarded([this] {
                // The text is built before the page is switched; if Test raises an error, the user
                // stays on the input page.
                Test();
                PCDeelbetaling->setCurrentIndex(1);
            }));
    auto* ingaveLayout = new QVBoxLayout(ingave);
    ingaveLayout->addWidget(GRDeelbetaling, 1);
    ingaveLayout->addLayout(form);
    ingaveLayout->addWidget(BTest, 0, Qt::AlignLeft);
    PCDeelbetaling->addTab(ingave, S("Ingave"));

    auto* test = new QWidget(PCDeelbetaling);
    MTest = new QPlainTextEdit(test);
    MTest->setObjectName(S("MTest"));
    MTest->setReadOnly(true);
    BTerug = new QPushButton(S("Terug"), test);
    BTerug->setObjectName(S("BTerug"));
    connect(BTerug, &QPushButton::clicked, this, Guarded([this] { PCDeelbetaling->setCurrentIndex(0); }));
    auto* testLayout = new QVBoxLayout(test);
    testLayout->addWidget(MTest, 1);
    testLayout->addWidget(BTerug, 0, Qt::AlignLeft);
    PCDeelbetaling->addTab(test, S("Test"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBDeelbetaling")));
    layout->addWidget(LScope);
    layout->addWidget(PCDeelbetaling, 1);
    resize(720, 600);
}

// Keeps the two source pointers without owning them and rebuilds the scope label from the book and
// the dossier. It can be called before InitDataModule, since Dossierwaarde opens its dataset when
// needed.
void TfDeelbetalingForm::ZetBronnen(const TSpreidingBronnen& bronnen)
{
    FBronnen = bronnen;
    LScope->setText(Spreidingregels::Scopelabel(Boekwaarde("DB_CODE"),
                                                Dossierwaarde("DS_USEMAINGROUP") == QLatin1String("+"),
                                                Dossierwaarde("DS_PARTACC") == QLatin1String("+"),
                                                Boekwaarde("DSA_CODE")));
}

// Reads a field of the selected book. Without a handed source, the master is the pupil list and
// not the book, so the book is searched from there. DB_PARTACC_FK serves as the mark by which its
// source is recognised, whichever field is asked for.
QString TfDeelbetalingForm::Boekwaarde(const char* field) const
{
    TDataSource* boeken = FBronnen.Boeken;
    if (!boeken && MasterBrowserSource())
        boeken = FindDataSourceWithField(MasterBrowserSource(), S("DB_PARTACC_FK"));
    return Veld(boeken ? boeken->DataSet() : nullptr, field);
}

// Reads a dossier setting from the first row. It may have to open the dataset itself, which is why
// it is not const, unlike Boekwaarde.
QString TfDeelbetalingForm::Dossierwaarde(const char* field)
{
    if (!CDSDossier->Active())
        CDSDossier->Open();
    CDSDossier->First();
    return Veld(CDSDossier, field);
}

// External addresses do not depend on the pupil and are opened once here. The pupil's own
// addresses are left to ZetParameters, which loads them again for each pupil.
void TfDeelbetalingForm::InitDataModule()
{
    CDSDossier->Open();
    CDSExternAdres->Open();
}

void TfDeelbetalingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // An empty label means that no sources were handed over before showing. Passing the form its
    // own sources fills the label by way of the master browser.
    if (LScope->text().isEmpty())
        ZetBronnen(FBronnen);
    WerkKnoppenBij();
}

// Runs before each open of the part payments or of the test rows and sets the scope: main group,
// part account and book, with -1 for a missing one. For the part payments it also reloads the
// pupil's addresses, so that the lookup matches the rows.
void TfDeelbetalingForm::ZetParameters(TQumoClientDataSet& dataSet)
{
    const QString hoofdgroep = Boekwaarde("DB_MAINGROUP_FK");
    const qint64 mg = hoofdgroep.isEmpty() ? -1 : hoofdgroep.toLongLong();
    const QString deeldossier = Boekwaarde("DB_PARTACC_FK");
    // The part account counts only when the dossier uses part accounts and the book has one. A
    // book with part account 12 gives 12, but -1 when DS_PARTACC is "-".
    const qint64 dsa = Dossierwaarde("DS_PARTACC") != QLatin1String("-") && !deeldossier.isEmpty()
                           ? deeldossier.toLongLong()
                           : -1;
    const QString boek = Boekwaarde("DB_ID");
    dataSet.ParamByName(S("DB_MAINGROUP_FK"))->SetValue(mg);
    dataSet.ParamByName(S("DB_MAINGROUP_FK2"))->SetValue(mg);
    dataSet.ParamByName(S("DB_PARTACC_FK"))->SetValue(dsa);
    dataSet.ParamByName(S("DB_PARTACC_FK2"))->SetValue(dsa);
    dataSet.ParamByName(S("DB_ID"))->SetValue(boek.isEmpty() ? -1 : boek.toLongLong());
    // CDSTest has no master key, so its pupil is set by hand. It returns before the addresses are
    // reloaded, because a test must not disturb the lookup of the input page.
    if (&dataSet == CDSTest) {
        TDataSource* leerlingen = FBronnen.Leerlingen ? FBronnen.Leerlingen : MasterBrowserSource();
        dataSet.ParamByName(S("ID_ID"))->SetValue(Getal(leerlingen ? leerlingen->DataSet() : nullptr, "ID_ID"));
        return;
    }
    // Stops a nested call when opening the addresses leads back here; the scope parameters have
    // already been set by then.
    if (FBezig)
        return;
    FBezig = true;
    TDataSource* leerlingen = FBronnen.Leerlingen ? FBronnen.Leerlingen : MasterBrowserSource();
    CDSLeerlingAdres->Close();
    CDSLeerlingAdres->ParamByName(S("LL_ID"))->SetValue(Getal(leerlingen ? leerlingen->DataSet() : nullptr, "ID_ID"));
    try {
        CDSLeerlingAdres->Open();
    } catch (...) {
        // Without this reset, a failed open would leave the flag set, and each later call would
        // return before loading any addresses.
        FBezig = false;
        throw;
    }
    FBezig = false;
}

// Gives a new row its pupil and book, along with the codes the grid shows, which otherwise stay
// blank until the rows are fetched again. DB_ID matters most: AnderBoek compares it to decide
// whether the row belongs to this book.
void TfDeelbetalingForm::NieuwRecord(TDataSet& dataSet)
{
    TDataSource* leerlingen = FBronnen.Leerlingen ? FBronnen.Leerlingen : MasterBrowserSource();
    const qint64 leerling = Getal(leerlingen ? leerlingen->DataSet() : nullptr, "ID_ID");
    const QString boek = Boekwaarde("DB_ID");
    dataSet.FieldByName(S("BT_LEERLING_FK"))->SetValue(leerling);
    dataSet.FieldByName(S("BT_DETAILBOOK_FK"))->SetAsString(boek);
    dataSet.FieldByName(S("DB_ID"))->SetAsString(boek);
    dataSet.FieldByName(S("DB_CODE"))->SetAsString(Boekwaarde("DB_CODE"));
    dataSet.FieldByName(S("MG_CODE"))->SetAsString(Boekwaarde("MG_CODE"));
    dataSet.FieldByName(S("DB_MAINGROUP_FK"))->SetAsString(Boekwaarde("DB_MAINGROUP_FK"));
    dataSet.FieldByName(S("DSA_CODE"))->SetAsString(Boekwaarde("DSA_CODE"));
    dataSet.FieldByName(S("BT_AMOUNT"))->SetAsFloat(0);
    dataSet.FieldByName(S("BT_PERCENT"))->SetAsFloat(0);
    // FAantal was counted in BeforeInsert, so with three existing rows the new one gets number 4.
    dataSet.FieldByName(S("BT_SERIAL"))->SetAsInteger(FAantal + 1);
    dataSet.FieldByName(S("BT_ACTIVE"))->SetAsString(S("+"));
}

// Accepts a row with a positive amount and no percentage, or one with a percentage between 0 and
// 100, bounds excluded. An amount of 50 with 0 percent passes, and so does 25 percent; 100 percent
// is refused, and so is a row where both are 0.
void TfDeelbetalingForm::VoorBewaren(TDataSet& dataSet)
{
    TField* bedrag = dataSet.FieldByName(S("BT_AMOUNT"));
    TField* procent = dataSet.FieldByName(S("BT_PERCENT"));
    // Blank entries become 0 first, so that the tests below compare numbers and no null is stored.
    if (bedrag->IsNull())
        bedrag->SetAsFloat(0);
    if (procent->IsNull())
        procent->SetAsFloat(0);
    // A fixed amount is a part payment of its own: its percentage stays 0.
    if (bedrag->AsFloat() > 0 && procent->AsFloat() == 0)
        return;
    if (procent->AsFloat() <= 0 || procent->AsFloat() >= 100)
        Qumoutils::RaiseClientError(S("Het ingeven percentage moet meer dan 0 en minder dan 100 zijn"));
}

// Warns after the row has been saved, so the message does not hold anything back. It appears only
// for an active row with a pupil address whose mailing flag is not "+"; an empty flag counts as
// not set.
void TfDeelbetalingForm::NaBewaren(TDataSet& dataSet)
{
    if (dataSet.FieldByName(S("BT_ACTIVE"))->AsString() == QLatin1String("+")
        && !dataSet.FieldByName(S("BT_LEERLINGADRES_FK"))->IsNull()
        && dataSet.FieldByName(S("LA_MAILING"))->AsString() != QLatin1String("+"))
        Qumodlg::ShowMessage(S("Opgelet : het adres van de leerling is niet als mailingadres aangestipt"));
}

// Tells whether the current row was made in another book of the same scope: a row of book 7 seen
// from book 9 gives true. A row being inserted is never foreign, and neither is one without a book
// id, so both stay editable.
bool TfDeelbetalingForm::AnderBoek() const
{
    if (!CDSDeelbetaling->Active() || CDSDeelbetaling->IsEmpty() || CDSDeelbetaling->State() == dsInsert)
        return false;
    const QString boek = CDSDeelbetaling->FieldByName(S("DB_ID"))->AsString();
    return !boek.isEmpty() && boek != Boekwaarde("DB_ID");
}

void TfDeelbetalingForm::WerkKnoppenBij()
{
    // The data source can report changes while the constructor is still running, before the button
    // has been created.
    if (BTest)
        BTest->setEnabled(CDSDeelbetaling->Active() && CDSDeelbetaling->State() == dsBrowse);
    UpdateRecordActions();
}

// Fetches the pupil's rows afresh, turns each into a party and shows the calculated distribution,
// one result per line. Closing first makes BeforeOpen run again, which picks up the current pupil
// and book.
void TfDeelbetalingForm::Test()
{
    CDSTest->Close();
    CDSTest->Open();
    QList<Spreidingregels::TPartij> partijen;
    for (CDSTest->First(); !CDSTest->Eof(); CDSTest->Next()) {
        Spreidingregels::TPartij partij;
        partij.Volgnr = CDSTest->FieldByName(S("BT_SERIAL"))->AsInteger();
        partij.Procent = CDSTest->FieldByName(S("BT_PERCENT"))->AsFloat();
        partij.Bedrag = CDSTest->FieldByName(S("BT_AMOUNT"))->AsCurrency();
        // Inactive rows are passed along with their flag and not skipped here, so how they count
        // is left to Testverdeling.
        partij.Actief = CDSTest->FieldByName(S("BT_ACTIVE"))->AsString() == QLatin1String("+");
        // Usually only one of the two names is filled, and trimming removes the joining space: an
        // empty pupil name and "Extern" give "Extern". With both blank the name is empty.
        partij.Naam = (CDSTest->FieldByName(S("LA_NAAM"))->AsString() + S(" ")
                       + CDSTest->FieldByName(S("EA_NAAM"))->AsString())
                          .trimmed();
        partijen << partij;
    }
    MTest->setPlainText(Spreidingregels::Testverdeling(partijen).join(QLatin1Char('\n')));
}
