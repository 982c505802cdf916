/*
 * Builds a chain of browse screens in which a list follows the current row of the list above it,
 * ending in the invoice fiche. The party kind given to a constructor picks the providers,
 * captions, linked screens and reports, so the staff classes only pass "P". The document lists
 * follow their master through a mapping of parameters to fields. The school years work
 * differently: a watch on the person's row starts a job, and the rows it wrote are then read back
 * by job number. Both the queries and the report parameters take their month range from Periodes,
 * so screen and paper cover the same months.
 */
#include "payments/Frmopvraging.h"

#include "Screenrights.h"
#include "Ficheoverzicht.h"
#include "documents/Frmfdocument.h"
#include "documents/Frmodocumenten.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCloseEvent>
#include <QDate>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPInstellingen";
constexpr auto cLeerlingenProvider = "DSPLLPerInstelling";
constexpr auto cPersoneelProvider = "DSPPersoneelsleden";
constexpr auto cSchooljarenProvider = "DSPJBSchooljaren";
constexpr auto cDocumentenProvider = "DSPIdenDoc";
constexpr auto cFacturenProvider = "DSPIdenFac";
constexpr auto cOpenProvider = "DSPIdenFacOpen";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cFicheForm = "TfDDocSCv5Form";
constexpr auto cLinkFiche = "Fiche";
constexpr int cJobOpvraging = 207;
// Goes to the job as the last of its values and comes back as the J_TYPERECORD parameter when the
// rows are read. The two uses must stay equal, or the school-year list finds none of the rows the
// job wrote.
constexpr int cTypeRecord = 1;
// Three sections, for positive, negative and zero amounts: 12.5 is shown with two decimals, -3
// with a minus sign and two decimals, and zero as a bare 0.
constexpr auto cBedragFormaat = "0.00;'-'0.00;0";
// The name is both the title under which the report is registered and the key DoBeforePrint
// compares to choose a provider, so both must use this constant.
constexpr auto cRapportDocumenten = "Documenten";
constexpr auto cRapportSaldo = "Facturen met betalingen en saldo";

// The test is exact and case-sensitive. A value other than "P" is handled as a pupil, so there is
// no third kind and no error for an unknown one.
bool Personeel(const QString& typeIden)
{
    return typeIden == QLatin1String("P");
}

// Gives an empty string when the data set is null, closed or empty, or lacks the field. Callers
// can therefore read optional columns without checks, but can't tell a missing field from a blank
// value.
QString Waarde(TDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    TField* veld = dataSet->FindField(S(field));
    return veld ? veld->AsString() : QString();
}

// Accepts a null source, which lets the print methods pass on the master they get even when the
// screen has none.
QString Waarde(TDataSource* source, const char* field)
{
    return source ? Waarde(source->DataSet(), field) : QString();
}

// Report ids go through here so that a parameter is never sent without a value: with no current
// row the report gets "LL_ID=-1" instead of "LL_ID=".
QString OfMinEen(const QString& waarde)
{
    return waarde.isEmpty() ? S("-1") : waarde;
}

// Names the data set doesn't have are skipped, here and in Labels and Verberg. That is why one
// list of names can serve providers with different columns.
void Bedragen(TDataSet& dataSet, std::initializer_list<const char*> fields)
{
    for (const char* name : fields)
        if (TField* field = dataSet.FindField(S(name)))
            field->SetDisplayFormat(S(cBedragFormaat));
}

void Labels(TDataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> labels)
{
    for (const auto& [name, label] : labels)
        if (TField* field = dataSet.FindField(S(name)))
            field->SetDisplayLabel(S(label));
}

void Verberg(TDataSet& dataSet, std::initializer_list<const char*> fields)
{
    for (const char* name : fields)
        if (TField* field = dataSet.FindField(S(name)))
            field->SetVisible(false);
}

// Puts a layout on the form itself, with the grid as its stretching content. Call it once per
// form: Qt doesn't replace a layout that a widget already has.
TQumoDBgrid* Lijst(TQumoDBForm& form, TDataSource* source, const char* name)
{
    auto* grid = Named<TQumoDBgrid>(S(name), &form);
    grid->SetDataSource(source);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(grid, 1);
    return grid;
}

void AlleenLezen(TQumoDBForm& form)
{
    Screenrights::NoRecordChanges(form);
}

// The screens of one party kind share this text as their group, the two institution selections
// included, so a change here moves them together.
QString Groep(const QString& typeIden)
{
    return Personeel(typeIden) ? S("Opvraging facturen en betalingen per personeelslid")
                               : S("Opvraging facturen en betalingen per leerling");
}

QString Kop(const QString& typeIden)
{
    return S("Fact : ") + Groep(typeIden);
}

} // namespace

namespace Opvragingregels {

// School year 2023 gives 2023 × 12 + 9 = 24285 for September 2023 and 2023 × 12 + 20 = 24296,
// which equals 2024 × 12 + 8, August 2024. An empty text fails the conversion and returns the
// struct's defaults.
TPeriodes Periodes(const QString& schooljaar)
{
    bool ok = false;
    const int jaar = schooljaar.trimmed().toInt(&ok);
    // The flag has to be tested because toInt returns 0 on failure; without it a blank school year
    // would become the range 9 to 20 instead of every period.
    if (!ok || jaar == -1)
        return {};
    return {jaar * 12 + 9, jaar * 12 + 20};
}

// Repeats the test of Periodes on purpose: the two results are sent to the same report, and a text
// naming one year beside a range covering all of them would mislead. Change both together.
QString PeriodeTekst(const QString& schooljaar)
{
    bool ok = false;
    const int jaar = schooljaar.trimmed().toInt(&ok);
    if (!ok || jaar == -1)
        return S(" ");
    return QString::number(jaar) + S("-09") + S(" - ") + QString::number(jaar + 1) + S("-08");
}

} // namespace Opvragingregels

// --- institutions

ToInstellingForm::ToInstellingForm(QWidget* parent)
    : ToInstellingForm(parent, S("Overzicht instellingen"))
{
}

ToInstellingForm::ToInstellingForm(QWidget* parent, const QString& caption)
    : TQumoDBForm(parent)
{
    SetCaption(caption);
    SetTabCaption(S("Instellingen"));
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetIDField(S("IS_ID"));
    CDSInstellingen->SetReadOnly(true);
    CDSInstellingen->Sort(S("IS_CODE"));
    CDSInstellingen->AddNamedFilter(S("Geen onbekende instelling"), S("IS_ID <> 0"), true, 0, true);
    CDSInstellingen->AfterOpen = [](TDataSet& dataSet) {
        Labels(dataSet, {{"IS_CODE", "Code"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"SC_NAAM", "Naam"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"GM_DEELGEMEENTE", "Gemeente"}});
        Verberg(dataSet, {"IS_ID", "SC_GEMEENTE_FK", "IS_NAAMGEBRUIKER"});
    };
    auto* source = CreateDataSource(CDSInstellingen);
    SetMainDataSource(source);
    SetStatusFields({S("IS_CODE"), S("SC_NAAM")});
    AlleenLezen(*this);
    GRInstellingen = Lijst(*this, source, "GRInstellingen");
    Iscolor::UseISColorScheme(*GRInstellingen);
}

// The data set is fully set up in the constructor and read only here, so sort order, filter and
// labels are in place before the first rows arrive.
void ToInstellingForm::InitDataModule()
{
    CDSInstellingen->Open();
}

ToInstellingLLForm::ToInstellingLLForm(QWidget* parent)
    : ToInstellingForm(parent, S("Fact : Selectie instellingen leerlingen"))
{
    SetGroup(Groep(S("L")));
}

ToInstellingPSForm::ToInstellingPSForm(QWidget* parent)
    : ToInstellingForm(parent, S("Fact : Selectie instellingen personeel"))
{
    SetGroup(Groep(S("P")));
}

// --- persons

ToLeerlingForm::ToLeerlingForm(QWidget* parent)
    : ToLeerlingForm(parent, S("L"))
{
}

// Serves both kinds with one data set. The kind decides the provider, the row key, the sort order
// and the linked screens; only the pupil list is tied to an institution and has the work-date
// parameters.
ToLeerlingForm::ToLeerlingForm(QWidget* parent, const QString& typeIden)
    : TQumoDBForm(parent)
    , FTypeIden(typeIden)
{
    const bool personeel = Personeel(typeIden);
    SetCaption(Kop(typeIden) + (personeel ? S(" : personeelsleden") : S(" : leerlingen")));
    SetTabCaption(personeel ? S("Personeelsleden") : S("Leerlingen"));
    SetGroup(Groep(typeIden));
    CDSPersonen = CreateClientDataSet(S(personeel ? cPersoneelProvider : cLeerlingenProvider), S("CDSPersonen"));
    CDSPersonen->SetReadOnly(true);
    // A pupil is listed once per career line: the line is the row's key.
    CDSPersonen->SetIDField(personeel ? S("ID_ID") : S("LB_ID"));
    // A person can't appear twice under the staff key, so ID_ID serves there as the last sort
    // field and gives people with the same name a fixed order.
    if (personeel) {
        CDSPersonen->Sort(S("LL_NAAM;LL_VOORNAAM;ID_ID"));
    } else {
        CDSPersonen->Sort(S("LL_NAAM;LL_VOORNAAM"));
        CDSPersonen->AddUserFilter(S("Tijdelijke filter"), QString(), false);
        // The work date when the list is made; the second date follows it
        // before every read.
        CDSPersonen->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
        CDSPersonen->BeforeOpen = [this](TDataSet&) {
            CDSPersonen->ParamByName(S("WERKDATUM2"))->SetValue(CDSPersonen->ParamByName(S("WERKDATUM"))->Value());
        };
    }
    // One set of labels covers both providers: the class and enrolment columns belong to pupils,
    // the PS_ columns to staff, and the ones absent from the open data set are passed over.
    CDSPersonen->AfterOpen = [](TDataSet& dataSet) {
        Labels(dataSet, {{"KL_CODE", "Klas"},
                                  {"KG_CODE", "Klasgroep"},
                                  {"LB_KLASNUMMER", "Klasnummer"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_DATUMINSCHRIJVING", "Inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Uitschrijving"},
                                  {"SJ_CODE", "Schooljaar"},
                                  {"PS_CODE", "Code"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"PS_GESLACHT", "Geslacht"}});
        // Hidden is not unused. The screens below and the reports read ID_ID, IS_ID, IS_CODE and
        // IS_NAAMGEBRUIKER from this row by name, so these columns must stay in the data set.
        Verberg(dataSet, {"IU_ID", "LB_ID", "ID_ID", "LL_ID", "PS_ID", "IS_ID", "IS_CODE", "IS_NAAMGEBRUIKER"});
    };
    auto* source = CreateDataSource(CDSPersonen);
    SetMainDataSource(source);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    AlleenLezen(*this);
    // Target screens are named as text and chosen per kind, so the compiler won't notice when a
    // class is renamed; adapt these strings along with it.
    AddFormLink(S("Schooljaren"), S("&Schooljaren"), personeel ? S("ToLLSjrPSForm") : S("ToLLSjrForm"), true);
    AddFormLink(S("Openstaande facturen"), S("&Openstaande facturen"),
                personeel ? S("ToLLFacOpenPSForm") : S("ToLLFacOpenForm"));
    GRPersonen = Lijst(*this, source, "GRPersonen");
    GRPersonen->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    if (!personeel) {
        // The pupils of the institution chosen in the list above.
        SetDefaultBrowserForm(S("ToInstellingLLForm"));
        SetMasterKey(CDSPersonen, S("IS_ID"));
        Iscolor::UseISColorScheme(*GRPersonen);
    }
}

void ToLeerlingForm::InitDataModule()
{
    // The staff list stands alone; the pupils open with the institution above.
    if (Personeel(FTypeIden))
        CDSPersonen->Open();
}

// The report's LL_ID is filled from ID_ID, the id the screens below also work with, and not from
// the column LL_ID that this list hides.
void ToLeerlingForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("LL_ID=") + OfMinEen(Waarde(CDSPersonen, "ID_ID"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

ToPersoneelForm::ToPersoneelForm(QWidget* parent)
    : ToLeerlingForm(parent, S("P"))
{
}

// --- school years

ToLLSjrForm::ToLLSjrForm(QWidget* parent)
    : ToLLSjrForm(parent, S("L"))
{
}

// Sets up two data sets: CDSSchooljaren for the grid and CDSRapport for the reports. Neither is
// opened here, since there is no person yet; the first read comes from DoSetMasterBrowser or from
// an event of the watch.
ToLLSjrForm::ToLLSjrForm(QWidget* parent, const QString& typeIden)
    : TQumoDBForm(parent)
    , FTypeIden(typeIden)
{
    const bool personeel = Personeel(typeIden);
    SetCaption(Kop(typeIden) + S(" : schooljaren"));
    SetTabCaption(S("Schooljaren"));
    SetGroup(Groep(typeIden));
    CDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    CDSSchooljaren->SetIDField(S("J_ID"));
    CDSSchooljaren->SetReadOnly(true);
    CDSSchooljaren->Sort(S("SCHOOLJAAR"));
    CDSSchooljaren->AfterOpen = [](TDataSet& dataSet) {
        Labels(dataSet, {{"SCHOOLJAAR", "Schooljaar"},
                                  {"BEDRAG", "Bedrag"},
                                  {"BETAALD", "Betaald"},
                                  {"CUMUL", "Saldo"},
                                  {"J_TEXT1", "Naam"},
                                  {"J_TEXT2", "Voornaam"}});
        // The period and id columns are the master values for the lists below. ToLLSjrDocForm maps
        // its parameters to all of them except J_ID, so they are hidden and not dropped.
        Verberg(dataSet, {"PERIODEVANAF", "PERIODETOT", "PERIODEVANAF2", "PERIODETOT2", "J_ID", "ID_ID", "ID_ID2"});
        Bedragen(dataSet, {"BEDRAG", "BETAALD", "CUMUL"});
    };
    auto* source = CreateDataSource(CDSSchooljaren);
    SetMainDataSource(source);
    SetStatusFields({S("J_TEXT1"), S("J_TEXT2"), S("SCHOOLJAAR")});
    AlleenLezen(*this);
    // The provider given here is only a start value; DoBeforePrint sets the one that fits the
    // chosen report before each print.
    CDSRapport = CreateClientDataSet(S(cDocumentenProvider), S("CDSRapport"));
    CDSRapport->SetReadOnly(true);
    AddFormLink(S("Documenten"), S("&Documenten"), personeel ? S("ToLLSjrDocPSForm") : S("ToLLSjrDocForm"), true);
    AddFormLink(S("Enkel facturen"), S("&Enkel facturen"), personeel ? S("ToLLSjrFacPSForm") : S("ToLLSjrFacForm"));
    AddReportDef(S(cRapportDocumenten), S("oFacturenPSchjLL.arf"), true);
    AddReportDef(S(cRapportSaldo), S("OFacturenPerSJLLSaldoBetaling.arf"));
    GRSchooljaren = Lijst(*this, source, "GRSchooljaren");
    GRSchooljaren->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    // These events also arrive when the person stays the same, for example on a refresh. They are
    // passed on without checks because MasterGewijzigd compares the id itself.
    FPersoon.OnEvent = [this](TDataEvent event, TField*) {
        if (event == deDataSetScroll || event == deDataSetChange || event == deRecordChange)
            Qumodlg::RunAction([this] { MasterGewijzigd(); });
    };
}

// The watch only tells of later changes, so the person already current in the new master is taken
// by calling MasterGewijzigd directly.
void ToLLSjrForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FPersoon.SetSource(master);
    MasterGewijzigd();
}

// Compares the person above with the one last built. FIdID starts at -2, so a first master without
// a row, which gives -1, still counts as a change and builds an empty list. After that, moving
// from id 15 to 18 rebuilds, while moving between two career lines of pupil 15 does not.
void ToLLSjrForm::MasterGewijzigd()
{
    TDataSet* persoon = FPersoon.DataSet();
    // A closed master says nothing about the person, so the rows already built stay as they are
    // until it is open again.
    if (!persoon || !persoon->Active())
        return;
    const QString id = Waarde(persoon, "ID_ID");
    const qint64 nieuw = id.isEmpty() ? -1 : id.toLongLong();
    if (nieuw == FIdID)
        return;
    // The fields are filled before Bouw is called because Bouw takes no arguments and reads id and
    // names from them.
    FIdID = nieuw;
    FNaam = Waarde(persoon, "LL_NAAM");
    FVoornaam = Waarde(persoon, "LL_VOORNAAM");
    const QString instelling = Waarde(persoon, "IS_ID");
    // The condition is the whole "staff or empty" test: staff members get -1 whatever the row
    // holds. The value is used only as the report's IS_ID.
    FISID = Personeel(FTypeIden) || instelling.isEmpty() ? -1 : instelling.toLongLong();
    Bouw();
}

// Fills and reads the school years in a fixed order: clean the old rows, run the job, reopen the
// data set. The job number is fetched once, at the first build, and kept for the life of the
// screen, so later builds must clean it first or the previous person's rows would mix with the new
// ones.
void ToLLSjrForm::Bouw()
{
    ++FOpbouwen;
    if (FJobID == 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobOpvraging, FJobID);
    // The values are passed by position, so their order is part of the agreement with the job: id,
    // name, first name, kind, record type.
    FJobData = {FIdID, FNaam, FVoornaam, FTypeIden, cTypeRecord};
    ExecuteJob(cJobOpvraging, FJobID, CreateJobData(FJobData));
    // Closed and opened again so that the new parameters are used and the rows just written are
    // read. This must stay after ExecuteJob, since the list is read from what the job leaves
    // behind.
    CDSSchooljaren->Close();
    CDSSchooljaren->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSSchooljaren->ParamByName(S("J_TYPERECORD"))->SetValue(cTypeRecord);
    CDSSchooljaren->ParamByName(S("ID_ID"))->SetValue(FIdID);
    CDSSchooljaren->Open();
}

void ToLLSjrForm::closeEvent(QCloseEvent* event)
{
    // The screen stops listening; the base cleans job 207 as the screen closes.
    FPersoon.SetSource(nullptr);
    // With the watch already detached, a scroll of the list above during closing can't start
    // another build under a job number that is being cleaned.
    TQumoDBForm::closeEvent(event);
}

// Loads CDSRapport afresh for each print, from the current person and school year. The report
// named "Documenten" gets the documents provider, in any letter case; another name gets the
// invoices.
bool ToLLSjrForm::DoBeforePrint(const QString& reportName)
{
    const bool documenten = reportName.compare(S(cRapportDocumenten), Qt::CaseInsensitive) == 0;
    // Without a current school year the text is empty, so the report runs over every period, 1 to
    // 99999.
    const Opvragingregels::TPeriodes periodes = Opvragingregels::Periodes(Waarde(CDSSchooljaren, "SCHOOLJAAR"));
    CDSRapport->Close();
    // The provider comes before the parameters because the two providers don't take the same ones,
    // and it is changed while the data set is closed.
    CDSRapport->SetProvName(S(documenten ? cDocumentenProvider : cFacturenProvider));
    CDSRapport->ParamByName(S("CD_IDEN_FK"))->SetValue(FIdID);
    CDSRapport->ParamByName(S("CD_TYPEIDEN"))->SetValue(FTypeIden);
    CDSRapport->ParamByName(S("PERIODEVANAF"))->SetValue(periodes.Vanaf);
    CDSRapport->ParamByName(S("PERIODETOT"))->SetValue(periodes.Tot);
    // Only the documents provider has this second group of parameters. It gets the same person and
    // months as the first, so both halves of the result cover the same school year.
    if (documenten) {
        CDSRapport->ParamByName(S("PDD_IDEN_FK"))->SetValue(FIdID);
        CDSRapport->ParamByName(S("PDD_TYPEIDEN"))->SetValue(FTypeIden);
        CDSRapport->ParamByName(S("PERIODEVANAF2"))->SetValue(periodes.Vanaf);
        CDSRapport->ParamByName(S("PERIODETOT2"))->SetValue(periodes.Tot);
    }
    // This data set has no AfterOpen handler, unlike the ones behind the grids, so labels, hidden
    // columns and formats are applied by hand after each open.
    CDSRapport->Open();
    Labels(*CDSRapport, {{"DB_CODE", "Detailboek"},
                                  {"CD_YEAR", "Jaar"},
                                  {"CD_MONTH", "Maand"},
                                  {"CD_DOCUMENT", "Document"},
                                  {"CD_DATE", "Datum"},
                                  {"CD_SUMTOTAL", "Bedrag"},
                                  {"BETAALD", "Betaald"},
                                  {"FDB_CODE", "Factuurboek"},
                                  {"FCD_DOCUMENT", "Factuur"}});
    Verberg(*CDSRapport, {"MG_ID", "CD_ID", "PD_ID", "DB_SHAREPAYMENT", "FCD_YEAR", "FCD_MONTH", "FSORTERING",
                            "TYPEDETAILBOEK", "MG_CODE"});
    Bedragen(*CDSRapport, {"CD_SUMTOTAL", "BETAALD"});
    return TQumoDBForm::DoBeforePrint(reportName);
}

// Both reports print from the same data set; what differs is its content, which DoBeforePrint has
// chosen by name.
TDataSet* ToLLSjrForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSRapport;
}

// Sends one person id under four names and the months under two pairs, as the report definitions
// don't share one set of names. For 2023 this includes PeriodeVanaf=24285, PeriodeTot=24296 and
// Periode=2023-09 - 2024-08. SchooljaarParams builds the same set from the master row, so keep the
// two in step.
void ToLLSjrForm::DoOnGetPrintParams(QStringList& params)
{
    const QString id = QString::number(FIdID);
    params << S("CD_Iden_FK=") + id << S("PDD_Iden_FK=") + id << S("LL_ID=") + id << S("PS_ID=") + id;
    params << S("CD_TypeIden=") + FTypeIden << S("PDD_TypeIden=") + FTypeIden;
    const QString schooljaar = Waarde(CDSSchooljaren, "SCHOOLJAAR");
    const Opvragingregels::TPeriodes periodes = Opvragingregels::Periodes(schooljaar);
    params << S("PeriodeVanaf=") + QString::number(periodes.Vanaf) << S("PeriodeTot=") + QString::number(periodes.Tot)
           << S("PeriodeVanaf2=") + QString::number(periodes.Vanaf)
           << S("PeriodeTot2=") + QString::number(periodes.Tot);
    params << S("Periode=") + Opvragingregels::PeriodeTekst(schooljaar);
    params << S("IS_ID=") + QString::number(FISID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

ToLLSjrPSForm::ToLLSjrPSForm(QWidget* parent)
    : ToLLSjrForm(parent, S("P"))
{
}

// --- the lists that open the invoice fiche

ToOpvragingFicheForm::ToOpvragingFicheForm(QWidget* parent)
    : ToOpvragingFicheForm(parent, Kop(S("L")), S(cFacturenProvider), S("L"), S("CD_IDEN_FK=ID_ID"))
{
}

// The derived lists differ mainly in provider and masterKey. That key is a row of pairs separated
// by semicolons, each with a parameter of this list on the left and a field of the list above on
// the right.
ToOpvragingFicheForm::ToOpvragingFicheForm(QWidget* parent, const QString& caption, const QString& provider,
                                           const QString& typeIden, const QString& masterKey)
    : TQumoDBForm(parent)
    , FTypeIden(typeIden)
{
    SetCaption(caption);
    SetGroup(Groep(typeIden));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSDocumenten = CreateClientDataSet(provider, S("CDSDocumenten"));
    CDSDocumenten->SetReadOnly(true);
    // The key mapping carries only ids and periods, so the party kind is set once here and holds
    // for every read. Without it an id alone would not say whether a pupil or a staff member is
    // meant.
    CDSDocumenten->ParamByName(S("CD_TYPEIDEN"))->SetValue(typeIden);
    if (CDSDocumenten->FindParam(S("PDD_TYPEIDEN")))
        CDSDocumenten->ParamByName(S("PDD_TYPEIDEN"))->SetValue(typeIden);
    // Adds the balance for the invoice providers unless they already deliver a field of that name.
    // An invoice of 120.00 with 45.50 paid shows 74.50. The documents list is left out because it
    // mixes invoices and payments, where such a difference per row has no meaning.
    if (!CDSDocumenten->FindField(S("Saldo")) && provider.compare(S(cDocumentenProvider), Qt::CaseInsensitive) != 0) {
        CDSDocumenten->AddCalcField(S("Saldo"), TFieldType::ftCurrency);
        CDSDocumenten->OnCalcFields = [](TDataSet& dataSet) {
            dataSet.FieldByName(S("Saldo"))->SetValue(QVariant::fromValue(
                dataSet.FieldByName(S("CD_SUMTOTAL"))->AsCurrency() - dataSet.FieldByName(S("BETAALD"))->AsCurrency()));
        };
    }
    CDSDocumenten->AfterOpen = [](TDataSet& dataSet) {
        Labels(dataSet, {{"DB_CODE", "Detailboek"},
                                  {"CD_YEAR", "Jaar"},
                                  {"CD_MONTH", "Maand"},
                                  {"CD_DOCUMENT", "Document"},
                                  {"CD_DATE", "Datum"},
                                  {"CD_SUMTOTAL", "Bedrag"},
                                  {"BETAALD", "Betaald"},
                                  {"MG_CODE", "Hoofdgroep"},
                                  {"FDB_CODE", "Factuurboek"},
                                  {"FCD_YEAR", "Factuurjaar"},
                                  {"FCD_MONTH", "Factuurmaand"},
                                  {"FCD_DOCUMENT", "Factuur"}});
        Verberg(dataSet, {"MG_ID", "CD_ID", "PD_ID", "DB_SHAREPAYMENT", "FSORTERING", "TYPEDETAILBOEK",
                            "DB_PARTACC_FK", "CD_DELIVERYADDRESS_FK", "DB_PLANPAYMENT"});
        Bedragen(dataSet, {"CD_SUMTOTAL", "BETAALD", "Saldo"});
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSDocumenten, masterKey);
    SetStatusFields({S("DB_CODE"), S("CD_YEAR"), S("CD_MONTH"), S("CD_DOCUMENT")});
    AlleenLezen(*this);
    AddFormLink(S(cLinkFiche), S("&Fiche"), S(cFicheForm), true);
    GRDocumenten = Lijst(*this, source, "GRDocumenten");
    GRDocumenten->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
}

// Prepares the fiche after the base has done its part. A linked form of another type is left as
// the base made it.
void ToOpvragingFicheForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    auto* fiche = dynamic_cast<TfDDocSCvForm*>(&form);
    if (!fiche)
        return;
    // The dossier is read again for each fiche, so a switch changed since the last one is picked
    // up without reopening this list.
    CDSDossier->Close();
    CDSDossier->Open();
    CDSDossier->First();
    TDocumentDoorgave waarden;
    waarden.Boek.TypeDetailboek = S("5");
    waarden.Boek.OpenAutomatisch = false;
    // A switch is on only when the trimmed text is exactly "+". A blank, another text or an empty
    // dossier all count as off.
    waarden.Boek.UseTargetGroupIG = Waarde(CDSDossier, "DS_USETARGETGROUPIG").trimmed() == QLatin1String("+");
    waarden.Boek.UseTargetGroupAR = Waarde(CDSDossier, "DS_USETARGETGROUPAR").trimmed() == QLatin1String("+");
    fiche->ZetDocumentWaarden(waarden);
    // Only the staff kind is passed on; for pupils the fiche keeps the kind it has by itself.
    if (Personeel(FTypeIden))
        fiche->ZetTypeIden(FTypeIden);
}

// Reads everything from the school-year row above and keeps no copy. Without a master the id
// becomes -1 and the months run from 1 to 99999.
void ToOpvragingFicheForm::SchooljaarParams(QStringList& params)
{
    TDataSource* master = MasterBrowserSource();
    const QString id = OfMinEen(Waarde(master, "ID_ID"));
    params << S("CD_Iden_FK=") + id << S("PDD_Iden_FK=") + id << S("LL_ID=") + id << S("PS_ID=") + id;
    params << S("CD_TypeIden=") + FTypeIden << S("PDD_TypeIden=") + FTypeIden;
    const QString schooljaar = Waarde(master, "SCHOOLJAAR");
    const Opvragingregels::TPeriodes periodes = Opvragingregels::Periodes(schooljaar);
    params << S("PeriodeVanaf=") + QString::number(periodes.Vanaf) << S("PeriodeTot=") + QString::number(periodes.Tot)
           << S("PeriodeVanaf2=") + QString::number(periodes.Vanaf)
           << S("PeriodeTot2=") + QString::number(periodes.Tot);
    params << S("Periode=") + Opvragingregels::PeriodeTekst(schooljaar);
    // The school-year list has no institution column, so the search starts at the master and looks
    // for a source that does have IS_ID. When none is found, Waarde takes the null and the report
    // gets -1.
    TDataSource* persoon = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    params << S("IS_ID=") + (Personeel(FTypeIden) ? S("-1") : OfMinEen(Waarde(persoon, "IS_ID")));
}

ToLLSjrDocForm::ToLLSjrDocForm(QWidget* parent)
    : ToLLSjrDocForm(parent, S("L"))
{
}

// Each parameter is paired with a master field of its own, including the second id and period
// columns of the school-year list. Both groups must be mapped, or one half of the documents would
// not follow the row above.
ToLLSjrDocForm::ToLLSjrDocForm(QWidget* parent, const QString& typeIden)
    : ToOpvragingFicheForm(parent, Kop(typeIden) + S(" : documenten"), S(cDocumentenProvider), typeIden,
                           S("CD_IDEN_FK=ID_ID;PDD_IDEN_FK=ID_ID2;PERIODEVANAF=PERIODEVANAF;PERIODETOT=PERIODETOT;"
                             "PERIODEVANAF2=PERIODEVANAF2;PERIODETOT2=PERIODETOT2"))
{
    SetTabCaption(S("Documenten"));
}

ToLLSjrDocPSForm::ToLLSjrDocPSForm(QWidget* parent)
    : ToLLSjrDocForm(parent, S("P"))
{
}

ToLLSjrFacForm::ToLLSjrFacForm(QWidget* parent)
    : ToLLSjrFacForm(parent, S("L"))
{
}

// Maps the id and the period range only; the second group that the documents list needs is not
// part of this provider.
ToLLSjrFacForm::ToLLSjrFacForm(QWidget* parent, const QString& typeIden)
    : ToOpvragingFicheForm(parent,
                           (Personeel(typeIden) ? S("Fact : Opvraging facturen en betalngen per personeelslid")
                                                : S("Fact : Opvraging facturen en betalngen per leerling"))
                               + S(" : facturen"),
                           S(cFacturenProvider), typeIden,
                           S("CD_IDEN_FK=ID_ID;PERIODEVANAF=PERIODEVANAF;PERIODETOT=PERIODETOT"))
{
    SetTabCaption(S("Facturen"));
    // The same report definition is offered on the school-year screen, so both screens must supply
    // it with the same parameter names.
    AddReportDef(S(cRapportSaldo), S("OFacturenPerSJLLSaldoBetaling.arf"), true);
}

void ToLLSjrFacForm::DoOnGetPrintParams(QStringList& params)
{
    SchooljaarParams(params);
    TQumoDBForm::DoOnGetPrintParams(params);
}

ToLLSjrFacPSForm::ToLLSjrFacPSForm(QWidget* parent)
    : ToLLSjrFacForm(parent, S("P"))
{
}

ToLLFacOpenForm::ToLLFacOpenForm(QWidget* parent)
    : ToLLFacOpenForm(parent, S("L"))
{
}

// Only the person's id is mapped, with no periods: the master here is the list of persons, which
// has no school-year range to pass on.
ToLLFacOpenForm::ToLLFacOpenForm(QWidget* parent, const QString& typeIden)
    : ToOpvragingFicheForm(parent, Kop(typeIden) + S(" : openstaande facturen"), S(cOpenProvider), typeIden,
                           S("CD_IDEN_FK=ID_ID"))
{
    SetTabCaption(S("Openstaande facturen"));
    // Staff and pupils each have their own report definition, so the choice can't be made by a
    // parameter.
    if (Personeel(typeIden))
        AddReportDef(S("Openstaande facturen/betalingen per personeelslid"), S("PSFacOpen.arf"), true);
    else
        AddReportDef(S("Openstaande facturen leerling"), S("LLFacOpen.arf"), true);
}

// The master is the person row itself, so name, class and institution are read straight from it.
// SchooljaarParams is not used, because this report has no school year.
void ToLLFacOpenForm::DoOnGetPrintParams(QStringList& params)
{
    const bool personeel = Personeel(TypeIden());
    TDataSource* persoon = MasterBrowserSource();
    // Takes the calendar date of today and not the work date by which the pupil list is selected.
    params << S("Datum=") + QDate::currentDate().toString(S("dd/MM/yyyy"));
    params << S("Instelling=") + (personeel ? S(" ") : Waarde(persoon, "IS_NAAMGEBRUIKER"));
    params << S("CD_Iden_FK=") + OfMinEen(Waarde(persoon, "ID_ID")) << S("CD_TypeIden=") + TypeIden();
    QString naam = Waarde(persoon, "LL_NAAM") + S(" ") + Waarde(persoon, "LL_VOORNAAM");
    // Pupils get their institution, school year, class and class group behind the name, as in
    // "NAAM VOORNAAM (IS-SJ-KL-KG)". Empty fields keep their dashes, so without a row the addition
    // reads "(---)".
    if (!personeel)
        naam += S(" (") + Waarde(persoon, "IS_CODE") + S("-") + Waarde(persoon, "SJ_CODE") + S("-")
                + Waarde(persoon, "KL_CODE") + S("-") + Waarde(persoon, "KG_CODE") + S(")");
    params << S("Naam=") + naam;
    params << S("FrmAmt=##,###,###,##0.00");
    TQumoDBForm::DoOnGetPrintParams(params);
}

ToLLFacOpenPSForm::ToLLFacOpenPSForm(QWidget* parent)
    : ToLLFacOpenForm(parent, S("P"))
{
}
