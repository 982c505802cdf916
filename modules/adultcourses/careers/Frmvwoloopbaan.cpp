/*
 * Shows the career lines of one participant in a grid, with the current line on pages below it,
 * and guards what may be changed there. Scrolling runs Gescrold and from there UpdateActies, which
 * derive from line, master and rights what is enabled; a post passes the numbered checks of
 * BeforePost. The actions work through dialogs, jobs or a small update dataset of their own, and
 * end in Herlaad where the server may have changed the line. Code lists are shared through
 * Codelijst, so a filter set for one drop-down holds for every user of that list until it is taken
 * off. InitDataModule must run before these lists can open. A class change spans two forms and
 * keeps its job number in FBeheerderJobID until the wizard reports success or the form is
 * destroyed.
 */
#include "Frmvwoloopbaan.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dlgfloatinputbox.h"
#include "Dlgvwocanceluitschrijving.h"
#include "Dlgvwoloopbaanbeheerder.h"
#include "Dmmakewebservicecall.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Frmvwoinschrijfwizard.h"
#include "Frmvwoloopbaanparticipaties.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwoloopbaan.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Vwocommon.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cRightsKey = "TVWOLoopbaanForm";
constexpr auto cLoopbaanProvider = "DSPVWOLoopbaan";
constexpr auto cTeBetalenProvider = "DSPVWOTebetalenPerLoopbaan";
constexpr auto cTariefProvider = "DSPSelectVWOTarief";
constexpr auto cCaptionProvider = "DSPSelectISParam";
constexpr auto cExportRefProvider = "DSPGetExportTallixRefID";
constexpr auto cVWIBEVProvider = "DSPUpdateVWIBEV";
constexpr auto cUpdateIGProvider = "DSPUpdateVWOLoopbaanIG";
constexpr auto cModulesProvider = "DSPVWOMODULES";
constexpr auto cModuleCursistProvider = "DSPVWOModuleCursist";
constexpr auto cParamsProvider = "DSPSelectVWOParamsForCDS";
constexpr auto cDavinciLoopbaan = "DSPDavinciLoopbaan";
constexpr auto cDavinciParticipaties = "DSPDavinciLoopbaanParticipaties";
constexpr auto cCaptionType = "VLFVC";
constexpr auto cLinkParticipaties = "Participaties";
constexpr auto cLinkWizard = "InschrijfWizard";
// The settings key of AddbetalingKlaswissel.
constexpr auto cKlaswisselSleutel = "AddbetalingKlaswissel";
constexpr auto cFiche = "Fiche";
constexpr auto cVerlof = "Betaald educatief/vormings verlof";
constexpr auto cBedragFormaat = "€ ,0.0;€ -,0.0";
// Keeps lines that were not stopped, or were stopped on or after their own start, and that begin
// no earlier than IMV_VAN. A line from 10 September stopped on 5 September drops out.
constexpr auto cHideExpressie =
    "((VL_STOPZETTINGSDATUM is null) or (VL_STOPZETTINGSDATUM >= VL_VAN)) and (VL_VAN >= IMV_VAN)";
// Marks the menu entry that stands for the whole expression above. PasFilterToe compares with it
// and does not build a term from it.
constexpr auto cHideVeld = "VL_STOPZETTINGSDATUM";

constexpr int cJobAfwezigheden = 315;
constexpr int cJobMaximumFactuur = 318;
constexpr int cJobInschrijfwizard = 347;

const QString cCallUitleg = QStringLiteral(
    "Deze knoppen zijn enkel te gebruiken in uitzonderlijke gevallen als\r\nde normale synchronisatie met Davinci "
    "niet lukt.\r\nGebruik deze knoppen in eerste instantie\r\nENKEL IN OVERLEG MET DE QUMO HELPDESK\r\nen dit zolang "
    "je niet vertrouwd bent met de foutmelingen\r\ndie de normale communicatie veroorzaakt hebben.");

const QString cEvaluatieVraag = QStringLiteral(
    "Indien je het evaluatieresultaat en/ of datum wijzigt bij een uitgeschreven loopbaan,\r\ngeeft dit fouten bij "
    "Davinci indien je de curist terug wil inschrijven voor deze loopbaan.\r\nBeter is het evaluatieresultaat in te "
    "vullen via het scherm 'resultaten - ingave punten'\r\nop het einde van de cursus en daar de optie\r\n'Voortijdig "
    "uitgeschreven cursisten ook tonen' aan te vinken.\r\nBen je zeker dat je het resultaat wil wijzigen?");

// One button of the page with calls. Plaatsing decides which id of the line is sent and must be
// filled in, and Soort adds a condition that UpdateActies tests.
struct TCall
{
    const char* Caption;
    int Type;
    bool Plaatsing;
    int Opties;
    int Soort; // 0 plain, 1 registration without HVN bit, 2 placement: HVN bit clear or user 0
};

// The order is binding: the constructor makes the buttons in this order and UpdateActies pairs
// button i with entry i. Type and Opties together form the object name (BCall1020_0 and
// BCall1020_16), so a pair must not occur twice.
const TCall cCalls[] = {
    {"Raadpleeg aanmelding", 1020, false, 0, 0},
    {"Raadpleeg aanmelding en schrijf data", 1020, false, 16, 0},
    {"Wijzig aanmelding", 1018, false, 0, 0},
    {"Creëer aanmelding", 1017, false, 0, 1},
    {"Delete aanmelding", 1019, false, 0, 1},
    {"Raadpleeg plaatsing", 1024, true, 0, 0},
    {"Raadpleeg plaatsing en schrijf data", 1024, true, 16, 0},
    {"Wijzig plaatsing", 1022, true, 0, 0},
    {"Creëer Plaatsing", 1021, true, 0, 2},
    {"Delete plaatsing", 1023, true, 0, 2},
};

// An invalid date gives an empty text.
QString Kort(const QDate& datum)
{
    return datum.toString(S("dd/MM/yyyy"));
}

// A field that is missing, null or an empty text counts as empty, so callers need no separate test
// on null pointers.
bool Leeg(const TField* veld)
{
    return veld == nullptr || veld->IsNull() || veld->AsString().isEmpty();
}

} // namespace

// --- the filter entries

TFilterMenuItem::TFilterMenuItem(const QString& caption, const QString& fieldName, const QString& term, QObject* parent)
    : QAction(caption, parent), FieldName(fieldName), Term(term)
{
    // A click flips the tick before triggered is emitted, so PasFilterToe can read the new state
    // straight from the entries.
    setCheckable(true);
}

// --- the screen

TVWOLoopbaanForm::TVWOLoopbaanForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Loopbaan"));
    SetTabCaption(S("VWO Loopbaan"));
    SetGroup(S("Cursisten"));
    SetRightsKey(S(cRightsKey));
    SetSaveOnPrint(true);

    FLoopbaan = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbaan"));
    FLoopbaan->SetIDField(S("VL_ID"));
    FLoopbaan->SetChangedByField(S("VL_VERANDERDDOOR"));
    // These fields do not exist on the server; CalcFields fills them for each row. SJ_ID, KLAS and
    // SCHOOLCODE also feed the filter menu, and MODULE the curricula.
    FLoopbaan->AddCalcField(S("SCHOOLJAAR"), TFieldType::ftString, 9);
    FLoopbaan->AddCalcField(S("SJ_ID"), TFieldType::ftInteger);
    FLoopbaan->AddCalcField(S("KLAS"), TFieldType::ftString, 120);
    FLoopbaan->AddCalcField(S("SCHOOLCODE"), TFieldType::ftString, 40);
    FLoopbaan->AddCalcField(S("MODULE"), TFieldType::ftString, 250);
    FLoopbaan->OnCalcFields = [this](TDataSet& ds) { CalcFields(ds); };
    FLoopbaan->BeforePost = [this](TDataSet& ds) { BeforePost(ds); };
    FLoopbaan->AfterPost = [this](TDataSet&) { AfterPost(); };
    FLoopbaan->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"SCHOOLJAAR", "Schooljaar"},
                             {"SCHOOLCODE", "School"},
                             {"KLAS", "Klas"},
                             {"VOM_OMSCHRIJVING", "Module"},
                             {"VL_VAN", "Van"},
                             {"VL_TOT", "Tot"},
                             {"VL_STOPZETTINGSDATUM", "Stopzetting"},
                             {"VP_NAAM", "Vestiging"},
                             {"VL_VWOTARIEF_FK", "Tarief"},
                             {"VL_INSCHRIJVINGSGELD", "Inschrijvingsgeld"},
                             {"VL_EVALUATIERESULTAAT_FK", "Evaluatieresultaat"},
                             {"VL_EVALUATIERESULTAATDATUM", "Datum evaluatieresultaat"},
                             {"VL_VERBLIJFSDOCUMENT_FK", "Verblijfsdocument"},
                             {"VL_PLAATSINGSSTATUS_FK", "Plaatsingsstatus"},
                             {"VL_STOPZETTINGSMOTIVATIE_FK", "Stopzettingsmotivatie"},
                             {"VL_WERKSITUATIE1_FK", "Werksituatie 1"},
                             {"VL_WERKSITUATIE2_FK", "Werksituatie 2"},
                             {"VL_VERLOFTYPE_FKP", "Type verlof"},
                             {"VL_INSCHRIJVINGSDATUM", "Inschrijvingsdatum"}});
        // The grid shows eight fields. The others are hidden but stay in the dataset, where the
        // pages, the checks and the actions read them.
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* veld = ds.Fields(i);
            if (!QStringList{S("SCHOOLJAAR"), S("SCHOOLCODE"), S("KLAS"), S("VOM_OMSCHRIJVING"), S("VL_VAN"),
                             S("VL_TOT"), S("VL_STOPZETTINGSDATUM"), S("VP_NAAM")}
                     .contains(veld->FieldName()))
                veld->SetVisible(false);
        }
        ds.FieldByName(S("VL_INSCHRIJVINGSGELD"))->SetDisplayFormat(S(cBedragFormaat));
        // Reopening can bring other classes or school years, so the menu is built again at each
        // open. The ticks start off again, except the one for stopped careers, which is remembered
        // in VerbergStopgezetteLoopbanen.
        BouwFilterMenu();
    };
    FDSLoopbaan = CreateDataSource(FLoopbaan);
    SetMainDataSource(FDSLoopbaan);
    SetMasterKey(FLoopbaan, S("LL_ID"));
    // Without a field the change concerns the whole record, as when scrolling or opening. An edit
    // of a single field does not need Gescrold.
    FDSLoopbaan->OnDataChange = [this](TDataSource&, TField* field) {
        if (field == nullptr)
            Gescrold();
    };

    FTeBetalen = CreateClientDataSet(S(cTeBetalenProvider), S("CDSTeBetalen"));
    // The amounts follow the current line through its VL_ID.
    FTeBetalen->SetMasterdataSource(FDSLoopbaan, S("VL_ID"));
    FTeBetalen->AfterOpen = [](TDataSet& ds) {
        for (const char* veld : {"INSCHRIJVGELD", "MAXFACTUUR", "EXTRA", "MATERIALEN", "ADMKOST", "SALDOOFF"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S(cBedragFormaat));
    };
    FDSTeBetalen = CreateDataSource(FTeBetalen);
    FTarieven = CreateClientDataSet(S(cTariefProvider));
    FTarieven->AddCalcField(S("VTACODE"), TFieldType::ftInteger);
    FTarieven->AddCalcField(S("VTAAANVANGSDATUM"), TFieldType::ftInteger);
    FTarieven->AddCalcField(S("VTAEINDDATUM"), TFieldType::ftInteger);
    // Gives tariff code and period as whole numbers. A code that is not numeric becomes -1 and a
    // missing date 0; other dates count the days since 30 December 1899, so 1 January 1900 is 2.
    FTarieven->OnCalcFields = [](TDataSet& ds) {
        bool ok = false;
        const int code = ds.FieldByName(S("VTA_CODE"))->AsString().toInt(&ok);
        ds.FieldByName(S("VTACODE"))->SetAsInteger(ok ? code : -1);
        const QDate basis(1899, 12, 30);
        const QDate van = ds.FieldByName(S("VTA_AANVANGSDATUM"))->AsDate();
        const QDate tot = ds.FieldByName(S("VTA_EINDDATUM"))->AsDate();
        ds.FieldByName(S("VTAAANVANGSDATUM"))->SetAsInteger(van.isValid() ? int(basis.daysTo(van)) : 0);
        ds.FieldByName(S("VTAEINDDATUM"))->SetAsInteger(tot.isValid() ? int(basis.daysTo(tot)) : 0);
    };
    // The tariffs depend on the participant's age in whole years at the start of the working year.
    // Born on 15 October 2000 with a start on 1 September 2023: 23 by the years, less 1 because
    // the birthday is still to come, so 22. An empty birth date gives -1; a master without that
    // field stops the open with an error.
    FTarieven->BeforeOpen = [this](TDataSet&) {
        TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("LL_GEBOORTEDATUM")) : nullptr;
        if (bron == nullptr || bron->DataSet() == nullptr)
            Qumoutils::RaiseClientError(S("Geboortedatum leerling kon niet worden opgehaald"));
        const QDate geboren = bron->DataSet()->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
        const QDate start = Adminprefs::StartOfWerkJaar();
        int jaren = start.year() - geboren.year();
        if (geboren.isValid() && (start.month() < geboren.month() || (start.month() == geboren.month() && start.day() < geboren.day())))
            --jaren;
        FTarieven->ParamByName(S("LEEFTIJD"))->SetAsInteger(geboren.isValid() ? jaren : -1);
    };
    FCaptions = CreateClientDataSet(S(cCaptionProvider));
    FExportRef = CreateClientDataSet(S(cExportRefProvider));
    FVWIBEV = CreateClientDataSet(S(cVWIBEVProvider));
    FUpdateIG = CreateClientDataSet(S(cUpdateIGProvider));
    FModules = CreateClientDataSet(S(cModulesProvider));
    FModuleCursist = CreateClientDataSet(S(cModuleCursistProvider));
    FParams = CreateClientDataSet(S(cParamsProvider));
    FVerloftypes = CreateClientDataSet(S("ParmDropDown"));

    // The attendance list keeps its own rights: it may edit the attendance
    // of the browser's institution, which the line's flag tells it.
    AddFormLink(S(cLinkParticipaties), S("Participaties"), S("TVWOLoopbaanParticipatiesForm"));
    AddFormLink(S(cLinkWizard), S("InschrijfWizard"), S("TVWOInschrijfWizardForm"));
    // The wizard is opened from LaunchLoopbaanBeheerder after an accepted class change, with a
    // date and a job it needs. Hence the link is hidden.
    if (TQumoFormLink* link = FindFormLink(S(cLinkWizard))) {
        link->Hidden = true;
        link->Snapshot = true;
    }
    AddReportDef(S(cFiche), S("VWOLoopbaanFiche.arf"), true);
    AddReportDef(S(cVerlof), S("vwoeducverlof.arf"));

    // The actions.
    const auto actie = [this](const char* caption, const char* naam, std::function<void()> doe) {
        auto* a = Named<QAction>(S(naam), S(caption), this);
        connect(a, &QAction::triggered, this, [this, doe] { RunUserAction(doe); });
        return a;
    };
    // GetJobID is inside the lambda, so a number is drawn at each click and not once when the form
    // is made.
    AUitschrijven = actie("&Uitschrijven", "AUitschrijven",
                          [this] { LaunchLoopbaanBeheerder(TVWOLoopbaanBeheerderForm::ActieUitschrijven, GetJobID()); });
    AKlaswissel = actie("Klaswissel", "AKlaswissel",
                        [this] { LaunchLoopbaanBeheerder(TVWOLoopbaanBeheerderForm::ActieKlaswissel, GetJobID()); });
    ATenietDoen = actie("&Uitschrijving teniet doen", "ATenietDoen", [this] { TenietDoen(); });
    AToegewezenNaarIngeschreven = actie("Status van toegewezen naar ingeschreven", "AToegewezenNaarIngeschreven",
                                        [this] { ToegewezenNaarIngeschreven(); });
    AHerbereken = actie("Herbereken gevolgde lestijden en afwezigheden", "AHerbereken", [this] { Herbereken(); });
    AWijzigIG = actie("Wijzig inschrijvingsgeld", "AWijzigIG", [this] { WijzigInschrijvingsgeld(); });
    AWijzigIG->setToolTip(S("Wijzig het berekend inschrijvingsgeld"));
    ADavinciLoopbaan = actie("&Davinci communicatie loopbaan", "ADavinciLoopbaan", [this] { DavinciCommunicatie(false); });
    ADavinciParticipaties = actie("Davinci communicatie participaties loopbaan", "ADavinciParticipaties",
                                  [this] { DavinciCommunicatie(true); });

    auto* tools = CreateRecordToolBar(S("TBLoopbaan"));
    tools->addAction(AUitschrijven);
    tools->addAction(AKlaswissel);
    FFilterKnop = Named<QToolButton>(S("BFilterLoopbanen"), this);
    FFilterKnop->setText(S("Filter loopbanen"));
    FFilterKnop->setPopupMode(QToolButton::InstantPopup);
    FFilterMenu = Named<QMenu>(S("PMFilter"), FFilterKnop);
    FFilterKnop->setMenu(FFilterMenu);
    tools->addWidget(FFilterKnop);
    FFilterLabel = Named<QLabel>(S("LFilter"), S("Alle loopbanen"), this);

    FGrid = Named<TQumoDBgrid>(S("GLoopbanen"), this);
    FGrid->SetDataSource(FDSLoopbaan);
    FGrid->SetReadOnly(true);
    FGrid->SetOnGetRowColor([this](const TGridRow& row) -> QColor { return Iscolor::SetISColorScheme(*FGrid, row, false); });
    // Italic marks a line with a reason for stopping other than the code "?", bold a line whose
    // period contains the working date, first and last day included. A line can be both; one that
    // is neither returns an empty value and keeps the grid's own font.
    FGrid->Model().OnGetRowFont = [this](const TGridRow& row) -> QVariant {
        const QVariant reden = row.Value(S("VL_STOPZETTINGSMOTIVATIE_FK"));
        bool cursief = !reden.isNull() && reden.toInt() > 0 && ParamCode("VWSM", reden.toInt()) != S("?");
        const QDate werk = Adminprefs::WerkDatum().date();
        const QDate van = row.Value(S("VL_VAN")).toDate();
        const QDate tot = row.Value(S("VL_TOT")).toDate();
        const bool vet = van.isValid() && tot.isValid() && van <= werk && werk <= tot;
        if (!cursief && !vet)
            return {};
        QFont font;
        font.setItalic(cursief);
        font.setBold(vet);
        return font;
    };

    // The pages of the current line.
    FPages = Named<QTabWidget>(S("PCLoopbaan"), this);
    const QString davinci = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name());
    // Returns the page's layout. The helpers below find the page again through parentWidget, so
    // they need just the layout as argument.
    const auto pagina = [this](const char* titel, const char* naam) {
        auto* w = Named<QWidget>(S(naam), FPages);
        FPages->addTab(w, S(titel));
        return new QFormLayout(w);
    };
    const auto edit = [this, davinci](QFormLayout* f, const char* veld, const char* naam, bool kleur) {
        auto* e = Named<TQumoDBEdit>(S(naam), f->parentWidget());
        e->Bind(FDSLoopbaan, S(veld));
        if (kleur)
            e->setStyleSheet(davinci);
        auto* l = new TQumoFieldLabel(f->parentWidget());
        l->Bind(FDSLoopbaan, S(veld));
        f->addRow(l, e);
        return e;
    };
    const auto datum = [this, davinci](QFormLayout* f, const char* veld, const char* naam, bool kleur) {
        auto* e = Named<TQumoDBDateEdit>(S(naam), f->parentWidget());
        e->Bind(FDSLoopbaan, S(veld));
        if (kleur)
            e->setStyleSheet(davinci);
        auto* l = new TQumoFieldLabel(f->parentWidget());
        l->Bind(FDSLoopbaan, S(veld));
        f->addRow(l, e);
        return e;
    };
    // Binds a lookup to a field of the line and to the list of the given type. Two editors of one
    // type, such as both work situations, share the dataset.
    const auto code = [this, davinci](QFormLayout* f, const char* veld, const char* naam, const char* type) {
        auto* lijst = Codelijst(type);
        auto* e = Named<TQumoLookupEdit>(S(naam), f->parentWidget());
        e->SetLookupDataSet(lijst, S("P_ID"), S("P_OMSCHRIJVING"));
        e->Bind(FDSLoopbaan, S(veld));
        e->setStyleSheet(davinci);
        auto* l = new TQumoFieldLabel(f->parentWidget());
        l->Bind(FDSLoopbaan, S(veld));
        f->addRow(l, e);
        return e;
    };

    QFormLayout* fiche = pagina("Fiche", "TSFiche");
    edit(fiche, "VOM_OMSCHRIJVING", "EDModule", true)->setReadOnly(true);
    auto* tarief = Named<TQumoLookupEdit>(S("LUTarief"), fiche->parentWidget());
    tarief->SetLookupDataSet(FTarieven, S("VTA_ID"), S("VTA_NAAM"));
    tarief->Bind(FDSLoopbaan, S("VL_VWOTARIEF_FK"));
    tarief->setStyleSheet(davinci);
    tarief->SetDropDownWidth(960);
    tarief->SetDropDownColumnWidths({60, 700, 100, 100});
    // While the list is down it is limited to the tariffs for the start of the module variant.
    // Closing takes the filter off again, as a line may carry a tariff outside that selection and
    // its name must still be found.
    tarief->OnDropDown = [this](qint64&) {
        Vwocommon::FilterTarief(*FTarieven, QDateTime(FLoopbaan->FieldByName(S("IMV_VAN"))->AsDate(), QTime()));
    };
    tarief->OnCloseUp = [this] {
        FTarieven->SetFilter(QString());
        FTarieven->SetFiltered(false);
    };
    fiche->addRow(S("Tarief"), tarief);
    auto* ig = edit(fiche, "VL_INSCHRIJVINGSGELD", "EDInschrijvingsgeld", true);
    // The amount is changed through WijzigInschrijvingsgeld, which writes it outside this dataset.
    ig->setReadOnly(true);
    auto* igKnop = Named<QToolButton>(S("BWijzigIG"), fiche->parentWidget());
    igKnop->setDefaultAction(AWijzigIG);
    fiche->addRow(QString(), igKnop);
    code(fiche, "VL_EVALUATIERESULTAAT_FK", "LUEvaluatieresultaat", Vwoloopbaan::LijstEvaluatieresultaat);
    datum(fiche, "VL_EVALUATIERESULTAATDATUM", "EDEvaluatiedatum", true);
    TQumoLookupEdit* verblijf = code(fiche, "VL_VERBLIJFSDOCUMENT_FK", "LUVerblijfsdocument", Vwoloopbaan::LijstVerblijfsdocument);
    // Only the documents valid on the enrolment date or the class start.
    verblijf->OnDropDown = [this](qint64&) {
        const QString inschrijving = Sysutils::DateToStr(Sysutils::QDateToDateTime(FLoopbaan->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate()));
        const QString start = Sysutils::DateToStr(Sysutils::QDateToDateTime(FLoopbaan->FieldByName(S("VWK_VAN"))->AsDate()));
        TQumoClientDataSet* lijst = Codelijst(Vwoloopbaan::LijstVerblijfsdocument);
        // Leaves out the code "?" and keeps a document if the enrolment date or the class start
        // falls in its period. One that ends on 31 August still fits an enrolment on 1 September
        // if the class started on 25 August. Check 9 of BeforePost tests the same two dates again
        // when posting.
        lijst->SetFilter(S("(P_CODE <> '?') and (('%1' >= P_AANVANGSDATUM AND '%2' <= P_EINDDATUM) or "
                           "('%3' >= P_AANVANGSDATUM AND '%4' <= P_EINDDATUM))")
                             .arg(inschrijving, inschrijving, start, start));
        lijst->SetFiltered(true);
    };
    // The list is shared, so the filter goes off as soon as the drop-down closes. Otherwise a
    // document outside the selection could not be found by its id.
    verblijf->OnCloseUp = [this] { Codelijst(Vwoloopbaan::LijstVerblijfsdocument)->SetFiltered(false); };
    code(fiche, "VL_WERKSITUATIE1_FK", "LUWerksituatie1", Vwoloopbaan::LijstWerksituatie);
    code(fiche, "VL_WERKSITUATIE2_FK", "LUWerksituatie2", Vwoloopbaan::LijstWerksituatie);
    datum(fiche, "VL_STOPZETTINGSDATUM", "EDStopzettingsdatum", true);
    auto* teniet = Named<QToolButton>(S("BTenietDoen"), fiche->parentWidget());
    teniet->setDefaultAction(ATenietDoen);
    fiche->addRow(QString(), teniet);
    code(fiche, "VL_STOPZETTINGSMOTIVATIE_FK", "LUStopzettingsmotivatie", Vwoloopbaan::LijstStopzettingsmotivatie);
    auto* nietMelden = Named<TQumoDBCheckFlags>(S("CBNietMelden"), fiche->parentWidget());
    nietMelden->setText(S("Niet melden"));
    // This box, Financierbaar and Bestaande module each stand for another part of the one field
    // VL_FLAGS, which also carries flags without a box here.
    nietMelden->Bind(FDSLoopbaan, S("VL_FLAGS"), 4);
    fiche->addRow(nietMelden);
    auto* financierbaar = Named<TQumoDBCheckFlags>(S("CBFinancierbaar"), fiche->parentWidget());
    financierbaar->setText(S("Financierbaar"));
    financierbaar->Bind(FDSLoopbaan, S("VL_FLAGS"), 3);
    fiche->addRow(financierbaar);

    QFormLayout* dv = pagina("Da Vinci", "TSDavinci");
    TQumoLookupEdit* plaatsing = code(dv, "VL_PLAATSINGSSTATUS_FK", "LUPlaatsingsstatus", Vwoloopbaan::LijstPlaatsingsstatus);
    plaatsing->OnDropDown = [this](qint64&) {
        TQumoClientDataSet* lijst = Codelijst(Vwoloopbaan::LijstPlaatsingsstatus);
        // Three statuses can be chosen by hand. A line may have another one, and that keeps its
        // description because the filter is dropped on closing.
        lijst->SetFilter(S("((P_CODE = 'GERESERVEERD') OR (P_CODE = 'INGESCHREVEN') OR (P_CODE = 'UITGESCHREVEN'))"));
        lijst->SetFiltered(true);
    };
    plaatsing->OnCloseUp = [this] { Codelijst(Vwoloopbaan::LijstPlaatsingsstatus)->SetFiltered(false); };
    datum(dv, "VL_INSCHRIJVINGSDATUM", "EDInschrijvingsdatum", true);
    datum(dv, "VL_TOEWIJZINGSDATUM", "EDToewijzingsdatum", true);
    datum(dv, "VL_RESERVATIEDATUM", "EDReservatiedatum", true);
    auto* dvKnop = Named<QToolButton>(S("BDavinciLoopbaan"), dv->parentWidget());
    dvKnop->setDefaultAction(ADavinciLoopbaan);
    // A click on the button itself runs its default action; the arrow opens the menu with that
    // action and the two others.
    dvKnop->setPopupMode(QToolButton::MenuButtonPopup);
    auto* dvMenu = Named<QMenu>(S("PMDavinci"), dvKnop);
    dvMenu->addAction(ADavinciLoopbaan);
    dvMenu->addAction(ADavinciParticipaties);
    dvMenu->addAction(AToegewezenNaarIngeschreven);
    dvKnop->setMenu(dvMenu);
    dv->addRow(dvKnop);

    auto* betalen = Named<QWidget>(S("TSTeBetalen"), FPages);
    auto* betalenForm = new QFormLayout(betalen);
    for (const auto& [veld, caption] : {std::pair{"INSCHRIJVGELD", "Officieel inschrijfgeld:"},
                                        std::pair{"MAXFACTUUR", "Korting max factuur:"},
                                        std::pair{"EXTRA", "Extra inschrijfgeld:"},
                                        std::pair{"MATERIALEN", "Materialen:"},
                                        std::pair{"ADMKOST", "Administratieve kost:"},
                                        std::pair{"SALDOOFF", "Saldo off. inschrijfgeld:"}}) {
        // The field name serves three times: to bind the editor, to name it, and to set the amount
        // format when FTeBetalen opens.
        auto* e = Named<TQumoDBEdit>(S("ED") + S(veld), betalen);
        e->Bind(FDSTeBetalen, S(veld));
        e->setReadOnly(true);
        betalenForm->addRow(S(caption), e);
    }
    FPages->addTab(betalen, S("Te betalen"));

    QFormLayout* vrij = pagina("Vrije velden", "TSVrijeVelden");
    // The order fixes the captions: OpenCaptions gives the label at index 0 the caption with code
    // 1, so VL_VRIJVELD1 is 1 and VL_EXTRADATUM1 is 4. Until then the labels show the field names.
    for (const char* veld : {"VL_VRIJVELD1", "VL_VRIJVELD2", "VL_VRIJVELD3", "VL_EXTRADATUM1", "VL_EXTRADATUM2",
                             "VL_EXTRADATUM3"}) {
        auto* l = Named<QLabel>(S("L") + S(veld), S(veld), vrij->parentWidget());
        FVrijeVeldLabels << l;
        QWidget* e = nullptr;
        // The name decides the kind of editor: a field with DATUM in it gets a date box, another
        // one a text box.
        if (S(veld).contains(S("DATUM"))) {
            auto* d = new TQumoDBDateEdit(vrij->parentWidget());
            d->Bind(FDSLoopbaan, S(veld));
            e = d;
        } else {
            auto* t = new TQumoDBEdit(vrij->parentWidget());
            t->Bind(FDSLoopbaan, S(veld));
            e = t;
        }
        e->setObjectName(S("ED") + S(veld));
        vrij->addRow(l, e);
    }

    QFormLayout* verlof = pagina("Educatief verlof", "TSVerlof");
    auto* verloftype = Named<TQumoLookupEdit>(S("LUVerloftype"), verlof->parentWidget());
    verloftype->SetLookupDataSet(FVerloftypes, S("P_ID"), S("P_OMSCHRIJVING"));
    verloftype->Bind(FDSLoopbaan, S("VL_VERLOFTYPE_FKP"));
    verloftype->setStyleSheet(davinci);
    verlof->addRow(S("Type verlof"), verloftype);
    // The field names are put together from kind and number, as in VL_GEVOLGDELESTIJDEN2. All
    // twelve are read-only; the action under them has the server compute them again.
    for (int i = 1; i <= 4; ++i) {
        for (const char* soort : {"VL_GEVOLGDELESTIJDEN", "VL_GEWETTIGDAFWEZIG", "VL_ONGEWETTIGDAFWEZIG"}) {
            auto* e = new TQumoDBEdit(verlof->parentWidget());
            const QString veld = S(soort) + QString::number(i);
            e->setObjectName(S("ED") + veld);
            e->Bind(FDSLoopbaan, veld);
            e->setReadOnly(true);
            verlof->addRow(veld, e);
        }
    }
    auto* herbereken = Named<QToolButton>(S("BHerbereken"), verlof->parentWidget());
    herbereken->setDefaultAction(AHerbereken);
    verlof->addRow(herbereken);

    auto* calls = Named<QWidget>(S("TSCalls"), FPages);
    auto* callLayout = new QVBoxLayout(calls);
    FCallUitleg = Named<QLabel>(S("LCallUitleg"), calls);
    callLayout->addWidget(FCallUitleg);
    // Appends one button for each table entry, in table order, which UpdateActies relies on. The
    // lambda holds its own copy of the entry.
    for (const TCall& c : cCalls) {
        auto* knop = Named<QPushButton>(S("BCall%1_%2").arg(c.Type).arg(c.Opties), S(c.Caption), calls);
        connect(knop, &QPushButton::clicked, this,
                [this, c] { RunUserAction([this, c] { MaakCall(c.Type, c.Plaatsing, c.Opties); }); });
        CallKnoppen << knop;
        callLayout->addWidget(knop);
    }
    callLayout->addStretch(1);
    FPages->addTab(calls, S("Davinci extra"));

    QFormLayout* gelijk = pagina("Gelijktijdig geïntegreerd aanbod", "TSGelijktijdig");
    auto* bestaand = Named<TQumoDBCheckFlags>(S("CBBestaandeModule"), gelijk->parentWidget());
    bestaand->setText(S("Bestaande module"));
    bestaand->Bind(FDSLoopbaan, S("VL_FLAGS"), 15);
    gelijk->addRow(bestaand);
    auto* module = Named<TQumoLookupEdit>(S("LUGelijktijdigModule"), gelijk->parentWidget());
    module->SetLookupDataSet(FModules, S("VOM_ID"), S("VOM_OMSCHRIJVING"));
    module->Bind(FDSLoopbaan, S("VL_GELIJKTIJDIGMODULE_FK"));
    module->setStyleSheet(davinci);
    gelijk->addRow(S("Module"), module);
    auto* alle = Named<QCheckBox>(S("CBToonAlleModules"), S("Toon alle modules"), gelijk->parentWidget());
    gelijk->addRow(alle);
    // Clicked: the participant's own modules unless all are asked for;
    // left: all modules again, so the chosen one keeps its name.
    module->OnDropDown = [this, module, alle](qint64&) {
        // Asked anew at each drop-down, because the participant in the master may have changed
        // since the last time.
        FModuleCursist->Close();
        FModuleCursist->ParamByName(S("llid"))->SetAsInteger(MasterInt("LL_ID"));
        FModuleCursist->Open();
        module->SetLookupDataSet(alle->isChecked() ? FModules : FModuleCursist, S("VOM_ID"), S("VOM_OMSCHRIJVING"));
    };
    module->OnCloseUp = [this, module] { module->SetLookupDataSet(FModules, S("VOM_ID"), S("VOM_OMSCHRIJVING")); };
    edit(gelijk, "VL_GELIJKTIJDIGMODULELESTIJDEN", "EDGelijktijdigLestijden", true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FFilterLabel);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FPages);
    // Sets the starting state. No line is open yet, so the actions that need one are disabled from
    // the start.
    UpdateActies();
}

// Owns: the class-change job of the career manager (job 347) until the wizard completes it.
TVWOLoopbaanForm::~TVWOLoopbaanForm()
{
    SilenceData();
    // Still positive when a class change was begun and the wizard did not complete it;
    // KlaswisselOK sets -1 after cleaning.
    if (FBeheerderJobID > 0) {
        // An exception that leaves a destructor ends the program, so a failing clean-up is dropped
        // here.
        try {
            CleanJob(cJobInschrijfwizard, FBeheerderJobID, QVariant());
        } catch (...) {
        }
    }
}

TSettingsFrameClass TVWOLoopbaanForm::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TVWOLoopbaanPrefsFrame(parent); }));
}

void TVWOLoopbaanForm::InitDataModule()
{
    // With no session, or with parameters of another kind, the pointer is null and FDoExportTallix
    // is false; the career manager then gets -1 as export reference.
    const auto* params = DMQumo() ? dynamic_cast<const TQumoadminDBParams*>(&DMQumo()->GetQumoDBParams()) : nullptr;
    FDoExportTallix = params != nullptr && params->DoExportTallix();
    // Asked of the form whenever editing is considered, so the answer follows the current line: a
    // line of another institution than the browser's can be viewed but not changed.
    OnCanEdit = [](TQumoDBForm& form) {
        auto& scherm = static_cast<TVWOLoopbaanForm&>(form);
        return scherm.EigenInstelling();
    };
    Screenrights::NoInsertOrDelete(*this);
    // From here on Codelijst opens a list when it is first asked for. Before this point it hands
    // the lists out closed, as the constructor needs them for binding.
    FGereed = true;
    FParams->Close();
    // The parameters must be fetched before one can be found by name and filled in.
    FVerloftypes->FetchParams();
    FVerloftypes->ParamByName(S("P_TYPE"))->SetAsString(S(Vwoloopbaan::LijstVerloftype));
    FVerloftypes->Open();
    FModules->Open();
}

// Demands both an institution and a school in the master's chain. The test comes before the
// inherited call, so an unsuitable master is refused before it is attached. Without a master both
// steps are skipped.
void TVWOLoopbaanForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        TDataSource* is = FindDataSourceWithField(master, S("IS_ID"));
        TDataSource* sc = FindDataSourceWithField(master, S("SC_ID"));
        if (is == nullptr || sc == nullptr)
            Qumoutils::RaiseClientError(S("Kon instelling ID niet vinden"));
        // SC_ID is only required to be there; EigenSchool and the print parameters read it later
        // through MasterInt.
        Q_UNUSED(sc);
        FCaptions->SetMasterdataSource(is, S("IS_ID"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Gives -1 when there is no master, no such field, a closed dataset or a null value. Callers
// therefore test on greater than 0 before they trust an id.
int TVWOLoopbaanForm::MasterInt(const char* field) const
{
    // The master's chain is searched anew: its lists may be read again
    // (a change applied here refreshes them).
    TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S(field)) : nullptr;
    const TDataSet* ds = bron ? bron->DataSet() : nullptr;
    if (ds == nullptr || !ds->Active())
        return -1;
    const TField* veld = ds->FindField(S(field));
    return veld && !veld->IsNull() ? veld->AsInteger() : -1;
}

// Reads the current line with the same -1 for nothing there. With flags this needs care, as -1 has
// all bits set.
int TVWOLoopbaanForm::Int(const char* field) const
{
    if (!FLoopbaan->Active() || FLoopbaan->IsEmpty())
        return -1;
    const TField* veld = FLoopbaan->FindField(S(field));
    return veld && !veld->IsNull() ? veld->AsInteger() : -1;
}

// The test on greater than 0 matters: without a line and without a master both sides are -1 and
// would count as equal.
bool TVWOLoopbaanForm::EigenInstelling() const
{
    const int lijn = Int("IS_ID");
    return lijn > 0 && lijn == MasterInt("IS_ID");
}

// Stricter in another way than EigenInstelling: it compares the school, and guards the
// recalculation and the screens that show outside communication.
bool TVWOLoopbaanForm::EigenSchool() const
{
    const int lijn = Int("SC_ID");
    return lijn > 0 && lijn == MasterInt("SC_ID");
}

// One of the three rights is enough; recalculating asks for the edit right in particular.
bool TVWOLoopbaanForm::WijzigRecht() const
{
    return (RightsMask() & (RightInsert | RightEdit | RightDelete)) != 0;
}

int TVWOLoopbaanForm::GebruikerID() const
{
    return DMQumo() ? DMQumo()->GetUserID() : 0;
}

// Runs for each row, also for rows that are not current, so it reads from ds and not through Int.
// Caption and id of the school year both come from VL_VAN, which keeps the menu text and the
// filter value in step.
void TVWOLoopbaanForm::CalcFields(TDataSet& ds)
{
    const QDate van = ds.FieldByName(S("VL_VAN"))->AsDate();
    ds.FieldByName(S("SCHOOLJAAR"))->SetAsString(Vwoloopbaan::Schooljaar(van));
    ds.FieldByName(S("SJ_ID"))->SetAsInteger(Vwoloopbaan::SchooljaarID(van));
    ds.FieldByName(S("KLAS"))->SetAsString(
        Vwoloopbaan::Klas(ds.FieldByName(S("VWK_CODE"))->AsString(), ds.FieldByName(S("VWK_OMSCHRIJVING"))->AsString()));
    ds.FieldByName(S("SCHOOLCODE"))->SetAsString(Vwoloopbaan::Schoolcode(
        ds.FieldByName(S("IS_CODE"))->AsString(), ds.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString()));
    ds.FieldByName(S("MODULE"))->SetAsString(Vwoloopbaan::Module(
        ds.FieldByName(S("VOM_CODE"))->AsString(), ds.FieldByName(S("VOM_OMSCHRIJVING"))->AsString(),
        ds.FieldByName(S("IMV_VAN"))->AsDate(), ds.FieldByName(S("IMV_TOT"))->AsDate(),
        ds.FieldByName(S("IMV_REGISTRATIEMOMENT"))->AsDate(), ds.FieldByName(S("IMV_ID"))->AsLargeInt()));
}

// --- code lists

TQumoClientDataSet* TVWOLoopbaanForm::Codelijst(const char* type)
{
    // Makes one dataset for each type on first use and returns that same one from then on. Cursor
    // and filter are thus common to all who ask for the type.
    const QString naam = S(type);
    if (!FCodelijsten.contains(naam))
        FCodelijsten.insert(naam, AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(naam)));
    TQumoClientDataSet* lijst = FCodelijsten.value(naam);
    // The lists open once the screen works on its connection.
    if (!lijst->Active() && FGereed)
        lijst->Open();
    return lijst;
}

// Looks a code up by its text and returns -1 if it is not there. A filter left by a drop-down
// could hide the code, so it is off during the search and then put back as it was. The cursor of
// the shared list moves.
int TVWOLoopbaanForm::ParamID(const char* type, const char* code)
{
    TQumoClientDataSet* lijst = Codelijst(type);
    const bool gefilterd = lijst->Filtered();
    lijst->SetFiltered(false);
    const int id = lijst->Locate(S("P_CODE"), S(code)) ? lijst->FieldByName(S("P_ID"))->AsInteger() : -1;
    lijst->SetFiltered(gefilterd);
    return id;
}

// Turns an id into its code. An id of 0 or less, as well as an unknown one, gives an empty text,
// which differs from the code "?".
QString TVWOLoopbaanForm::ParamCode(const char* type, int id)
{
    if (id <= 0)
        return {};
    // Painting asks for every row: the codes are read once per list.
    QHash<int, QString>& codes = FCodes[S(type)];
    if (codes.isEmpty()) {
        TQumoClientDataSet* lijst = Codelijst(type);
        // Without lifting the filter the cache would keep just the codes that some drop-down
        // happens to show, and keep them for good.
        const bool gefilterd = lijst->Filtered();
        lijst->SetFiltered(false);
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            codes.insert(lijst->FieldByName(S("P_ID"))->AsInteger(), lijst->FieldByName(S("P_CODE"))->AsString());
        lijst->SetFiltered(gefilterd);
        // An empty list gets an entry under -1, an id that is never looked up. The cache is then
        // no longer empty, and painting does not read the list again for each row.
        if (codes.isEmpty())
            codes.insert(-1, QString());
    }
    return codes.value(id);
}

// --- scrolling and enabling

void TVWOLoopbaanForm::Gescrold()
{
    // Brings everything that depends on the current line up to date. It runs for each scroll and
    // once more at the end of showEvent, and must cope with having no line.
    const bool eigen = EigenInstelling();
    FLaatsteISID = Int("IS_ID");
    // Kept for VoorVerlofAfdruk, which refuses the leave form for a line of another institution.
    FVerlofMogelijk = eigen;
    // The attendance list, once opened, stays open while the user scrolls, so its right to edit
    // has to move along with the line.
    if (FParticipaties)
        FParticipaties->SetCanEditParticipaties(eigen);
    // The editors are found by the object names given in the constructor. Renaming one there
    // without changing it here would silently leave it out, since a name that is not found is
    // skipped.
    if (auto* status = findChild<QWidget*>(S("LUPlaatsingsstatus")))
        status->setEnabled((Int("VL_FLAGS") & Vwoloopbaan::VlagPlaatsingsstatusWijzigbaar) != 0);
    // Date and reason of stopping can be edited while the line has the withdrawn status, and are
    // locked for any other.
    const bool uitgeschreven =
        ParamCode(Vwoloopbaan::LijstPlaatsingsstatus, Int("VL_PLAATSINGSSTATUS_FK")) == S(Vwoloopbaan::PlaatsingUitgeschreven);
    for (const char* naam : {"EDStopzettingsdatum", "LUStopzettingsmotivatie"})
        if (auto* w = findChild<QWidget*>(S(naam)))
            w->setEnabled(uitgeschreven);
    if (auto* w = findChild<QWidget*>(S("EDInschrijvingsdatum")))
        w->setEnabled(Vwoloopbaan::InschrijvingsdatumBewerkbaar(Int("PLAATSINGSTATUS")));
    // For two codes in VMV_CODE the evaluation result cannot be entered. Without a line the code
    // is empty and the editor stays enabled.
    if (auto* w = findChild<QWidget*>(S("LUEvaluatieresultaat"))) {
        const QString vmv = FLoopbaan->Active() && !FLoopbaan->IsEmpty() ? FLoopbaan->FieldByName(S("VMV_CODE"))->AsString() : QString();
        w->setEnabled(vmv != S("70003374") && vmv != S("70003376"));
    }
    UpdateActies();
}

// Searches by the caption as shown, ampersands and capitals included, and returns null if no
// button has it. The captions in cCalls are all different, so at most one matches.
QPushButton* TVWOLoopbaanForm::CallKnop(const QString& caption) const
{
    for (QPushButton* knop : CallKnoppen)
        if (knop->text() == caption)
            return knop;
    return nullptr;
}

// Derives each action from line, dataset state and rights. Nothing is remembered between calls, so
// it can be run at any time, and has to be run after each change of one of these.
void TVWOLoopbaanForm::UpdateActies()
{
    const bool lijnen = FLoopbaan->Active() && !FLoopbaan->IsEmpty();
    // Withdrawing, changing class and changing the fee wait until an edit is finished: they end in
    // Herlaad, which closes the dataset under the edit.
    const bool bewerken = FLoopbaan->Active() && (FLoopbaan->State() == dsEdit || FLoopbaan->State() == dsInsert);
    const bool recht = WijzigRecht();
    const bool inschrijving = lijnen && !Leeg(FLoopbaan->FieldByName(S("VL_VWOINSCHRIJVING_FK")));
    AUitschrijven->setEnabled(lijnen && !bewerken && inschrijving && recht);
    // Without lines or an enrolment the career manager has nothing to move.
    AKlaswissel->setEnabled(lijnen && !bewerken && inschrijving && recht);
    // Undoing a withdrawal needs a date of stopping on the line.
    ATenietDoen->setEnabled(lijnen && !Leeg(FLoopbaan->FieldByName(S("VL_STOPZETTINGSDATUM"))));
    AToegewezenNaarIngeschreven->setEnabled(
        lijnen && ParamCode(Vwoloopbaan::LijstPlaatsingsstatus, Int("VL_PLAATSINGSSTATUS_FK")) == S(Vwoloopbaan::PlaatsingToegewezen));
    AHerbereken->setEnabled(lijnen && (RightsMask() & RightEdit) != 0 && EigenSchool());
    AWijzigIG->setEnabled(lijnen && !bewerken);
    ADavinciLoopbaan->setEnabled(lijnen && recht && EigenSchool());
    ADavinciParticipaties->setEnabled(lijnen && recht && EigenSchool());
    const int flags = Int("VL_FLAGS");
    // Int gives -1 when there is no value, and -1 has every bit set. Testing on greater than 0
    // first keeps that from passing for a flag.
    const bool hvn = flags > 0 && (flags & Vwoloopbaan::VlagHVN) != 0;
    const bool aanmelding = lijnen && !Leeg(FLoopbaan->FieldByName(S("VL_DAVINCIAANMELDINGID")));
    const bool plaatsing = lijnen && !Leeg(FLoopbaan->FieldByName(S("VL_DAVINCIPLAATSINGID")));
    for (int i = 0; i < CallKnoppen.size(); ++i) {
        const TCall& c = cCalls[i];
        // A button needs the right to change and the id that MaakCall will send: that of the
        // placement or that of the registration.
        bool aan = recht && (c.Plaatsing ? plaatsing : aanmelding);
        if (c.Soort == 1)
            aan = aan && !hvn;
        // With the HVN flag set, creating and deleting a placement are left to user 0; the same
        // two calls for a registration are off for everyone.
        if (c.Soort == 2)
            aan = aan && (!hvn || GebruikerID() == 0);
        CallKnoppen[i]->setEnabled(aan);
    }
    // Enabled just while the flag is set, so the user can take it off but not put it on. A flag on
    // the class can block even that.
    if (auto* w = findChild<QWidget*>(S("CBNietMelden")))
        w->setEnabled(lijnen && (flags & Vwoloopbaan::VlagNietMelden) != 0
                      && (Int("VWK_FLAGS") & Vwoloopbaan::KlasVlagNietMeldenUit) == 0);
    // Module and lesson hours have a meaning with the existing-module flag alone. BeforePost
    // empties both when it is off.
    const bool bestaand = (flags > 0 && (flags & Vwoloopbaan::VlagBestaandeModule) != 0);
    for (const char* naam : {"LUGelijktijdigModule", "EDGelijktijdigLestijden", "CBToonAlleModules"})
        if (auto* w = findChild<QWidget*>(S(naam)))
            w->setEnabled(bestaand);
}

// --- the filter menu

QList<TFilterMenuItem*> TVWOLoopbaanForm::FilterItems() const
{
    // Collects the entries from the menu and its submenus in the order in which they are shown.
    // PasFilterToe needs that order, as it takes neighbours with the same field as one group.
    // Separators are no TFilterMenuItem and fall away.
    QList<TFilterMenuItem*> items;
    std::function<void(QMenu*)> loop = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                loop(a->menu());
            else if (auto* item = dynamic_cast<TFilterMenuItem*>(a))
                items << item;
        }
    };
    loop(FFilterMenu);
    return items;
}

// Builds the menu from the values that occur in the lines, then applies the filter again.
void TVWOLoopbaanForm::BouwFilterMenu()
{
    // The entries have to come from all lines. With the old filter on, a value it hides would
    // vanish from the menu.
    FLoopbaan->SetFiltered(false);
    struct TLijst
    {
        const char* Caption;
        const char* Veld;
        // The key in capitals sorts the entries and makes captions that differ in case one entry,
        // which keeps the spelling and the value of the first line found.
        QMap<QString, std::pair<QString, int>> Items; // upper caption -> caption, value
    };
    TLijst lijsten[] = {{"SCHOOLJAAR", "SJ_ID", {}}, {"VOO_OMSCHRIJVING", "VOO_ID", {}}, {"KLAS", "VWK_ID", {}},
                        {"SCHOOLCODE", "IS_ID", {}}, {"VP_NAAM", "VP_ID", {}}};
    if (FLoopbaan->Active()) {
        // The loop runs through all lines; the bookmark brings the user back to where he was.
        const TBookmark plaats = FLoopbaan->GetBookmark();
        for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next()) {
            for (TLijst& l : lijsten) {
                const QString caption = FLoopbaan->FieldByName(S(l.Caption))->AsString();
                // Lines without a caption give no entry, so they cannot be picked through this
                // menu.
                if (caption.isEmpty() || l.Items.contains(caption.toUpper()))
                    continue;
                TFilterItem item{S(l.Veld), FLoopbaan->FieldByName(S(l.Veld))->AsInteger()};
                l.Items.insert(caption.toUpper(), {caption, item.FilterValue});
            }
        }
        FLoopbaan->GotoBookmark(plaats);
    }
    FFilterMenu->clear();
    // The entry holds field and value as text, the two halves of the term that PasFilterToe will
    // write.
    const auto voeg = [this](QMenu* menu, const TLijst& l) {
        for (const auto& [caption, waarde] : l.Items) {
            auto* item = new TFilterMenuItem(caption, S(l.Veld), QString::number(waarde), menu);
            connect(item, &QAction::triggered, this, [this] { RunUserAction([this] { PasFilterToe(); }); });
            menu->addAction(item);
        }
    };
    voeg(FFilterMenu, lijsten[0]);
    FFilterMenu->addSeparator();
    voeg(FFilterMenu, lijsten[1]);
    FFilterMenu->addSeparator();
    // The classes have a submenu of their own; FilterItems goes into it as well.
    QMenu* klas = FFilterMenu->addMenu(S("Klas"));
    klas->setObjectName(S("PMKlas"));
    voeg(klas, lijsten[2]);
    FFilterMenu->addSeparator();
    voeg(FFilterMenu, lijsten[3]);
    FFilterMenu->addSeparator();
    voeg(FFilterMenu, lijsten[4]);
    FFilterMenu->addSeparator();
    // Carries a field name as its mark and an empty term, since its condition is the fixed
    // expression.
    auto* verberg = Named<TFilterMenuItem>(S("MIVerberg"), S("Verberg stopgezette loopbanen voor aanvang"),
                                           S(cHideVeld), QString(), FFilterMenu);
    // The tick comes from the remembered setting, as the old entry has gone with the old menu.
    verberg->setChecked(VerbergStopgezetteLoopbanen);
    connect(verberg, &QAction::triggered, this, [this] { RunUserAction([this] { PasFilterToe(); }); });
    FFilterMenu->addAction(verberg);
    PasFilterToe();
}

// Ticks for the same field widen the selection, ticks for different fields narrow it. School years
// 12 and 13 with class 7 become ((SJ_ID=12) OR (SJ_ID=13)) AND ((VWK_ID=7)).
void TVWOLoopbaanForm::PasFilterToe()
{
    QStringList groepen;
    QString veld;
    QStringList termen;
    QString label = S("Alle loopbanen");
    bool eerste = true;
    // Closes the running group: its terms become one part between brackets. With no terms it adds
    // nothing, so it may be called at any point.
    const auto sluit = [&] {
        if (!termen.isEmpty())
            groepen << S("(") + termen.join(S(" OR ")) + S(")");
        termen.clear();
    };
    for (TFilterMenuItem* item : FilterItems()) {
        if (item->FieldName == S(cHideVeld)) {
            // Stored also when the tick is off, because the setting is saved with the form and
            // used when the menu is built again.
            VerbergStopgezetteLoopbanen = item->isChecked();
            if (!item->isChecked())
                continue;
        }
        if (!item->isChecked())
            continue;
        QString zin;
        if (item->FieldName == S(cHideVeld)) {
            // The expression is a group by itself. The terms collected so far are closed off
            // first, and clearing veld makes a following entry start a new group.
            sluit();
            groepen << S("(") + S(cHideExpressie) + S(")");
            veld.clear();
            zin = S(" zonder stopzettingen");
        } else {
            // Another field than that of the previous entry means another group.
            if (item->FieldName != veld) {
                sluit();
                veld = item->FieldName;
            }
            termen << S("(%1=%2)").arg(item->FieldName, item->Term);
            if (item->FieldName == S("SJ_ID"))
                zin = S(" tijdens schooljaar: %1").arg(item->text());
            else if (item->FieldName == S("VOO_ID"))
                zin = S(" in opleiding: %1").arg(item->text());
            else if (item->FieldName == S("IS_ID"))
                zin = S(" Schoolomschrijving") + item->text();
            else if (item->FieldName == S("VP_ID"))
                zin = S(" in vestiging: %1").arg(item->text());
            else if (item->FieldName == S("VWK_ID"))
                zin = S(" in klas: %1").arg(item->text());
        }
        // Each phrase begins with a space, so only the comma is added here: "Alle loopbanen
        // tijdens schooljaar: 2023-2024, in klas: A".
        label += (eerste ? QString() : S(",")) + zin;
        eerste = false;
    }
    // The last group has no successor to close it.
    sluit();
    const QString filter = groepen.join(S(" AND "));
    // No tick at all means no filter; an empty expression is not switched on.
    if (filter.isEmpty()) {
        FLoopbaan->SetFiltered(false);
        FLoopbaan->SetFilter(QString());
    } else {
        FLoopbaan->SetFilter(filter);
        FLoopbaan->SetFiltered(true);
    }
    FFilterLabel->setText(label);
}

// --- checks before a post

void TVWOLoopbaanForm::BeforePost(TDataSet& ds)
{
    // An error raised here stops the post. The steps that correct values come before the checks
    // that read them: step 1 can put the evaluation back, and steps 5 and 6 judge the outcome.
    const auto veld = [&ds](const char* n) { return ds.FieldByName(S(n)); };
    // 1.
    if (ParamCode(Vwoloopbaan::LijstPlaatsingsstatus, veld("VL_PLAATSINGSSTATUS_FK")->AsInteger())
            == S(Vwoloopbaan::PlaatsingUitgeschreven)
        && (veld("VL_EVALUATIERESULTAATDATUM")->Value() != veld("VL_EVALUATIERESULTAATDATUM")->OldValue()
            || veld("VL_EVALUATIERESULTAAT_FK")->Value() != veld("VL_EVALUATIERESULTAAT_FK")->OldValue())) {
        // Asked when result or date of a withdrawn career has changed. Anything but Yes puts both
        // old values back, and the post goes on with the other changes.
        const TModalResult antwoord = Qumodlg::QuestionDlg(S("Wijziging evaluatieresultaat"), cEvaluatieVraag,
                                                            mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Nee")}}, 0);
        if (antwoord != mrYes) {
            veld("VL_EVALUATIERESULTAATDATUM")->SetValue(veld("VL_EVALUATIERESULTAATDATUM")->OldValue());
            veld("VL_EVALUATIERESULTAAT_FK")->SetValue(veld("VL_EVALUATIERESULTAAT_FK")->OldValue());
        }
    }
    const int flags = veld("VL_FLAGS")->AsInteger();
    // 2.
    if ((flags & Vwoloopbaan::VlagBestaandeModule) == 0) {
        // Module and hours belong to the flag. Switching it off empties them, also if they were
        // filled in before.
        veld("VL_GELIJKTIJDIGMODULE_FK")->Clear();
        veld("VL_GELIJKTIJDIGMODULELESTIJDEN")->Clear();
    }
    // 3.
    FTariefGewijzigd = veld("VL_VWOTARIEF_FK")->Value() != veld("VL_VWOTARIEF_FK")->OldValue();
    // A second dataset is used so that cursor and filter of FTarieven stay as they are. The check
    // looks at a tariff that has just been changed; one that was already on the line is left
    // alone.
    if (FTariefGewijzigd && !veld("VL_VWOTARIEF_FK")->IsNull()) {
        TQumoClientDataSet tarieven(S(cTariefProvider), GetConnection());
        tarieven.Open();
        if (tarieven.Locate(S("VTA_ID"), veld("VL_VWOTARIEF_FK")->AsInteger())) {
            bool ok = false;
            const QString code = tarieven.FieldByName(S("VTA_CODE"))->AsString();
            const int nummer = code.toInt(&ok);
            // Six codes are closed to the user. Code 51 is refused, 54 passes, and a code that is
            // no number passes too, because ok is then false.
            if (ok && QList<int>{50, 51, 52, 53, 58, 59}.contains(nummer))
                Qumoutils::RaiseClientError(S("Tariefcode %1 mag niet geselecteerd worden door een centrum").arg(code));
        }
    }
    // 4.
    if (!veld("VL_WERKSITUATIE1_FK")->IsNull()
        && veld("VL_WERKSITUATIE1_FK")->AsInteger() == veld("VL_WERKSITUATIE2_FK")->AsInteger()
        && !veld("VL_WERKSITUATIE2_FK")->IsNull())
        Qumoutils::RaiseClientError(S("Werksituatie 1 moet verschillend zijn van werksituatie 2"));
    // 5.
    const QString resultaat = ParamCode(Vwoloopbaan::LijstEvaluatieresultaat, veld("VL_EVALUATIERESULTAAT_FK")->AsInteger());
    // Null, the code "?" and an id without a code all count as no result. With "?" the date must
    // therefore be empty.
    const bool geenResultaat = veld("VL_EVALUATIERESULTAAT_FK")->IsNull() || resultaat == S("?") || resultaat.isEmpty();
    const bool geenDatum = veld("VL_EVALUATIERESULTAATDATUM")->IsNull();
    // Unequal means that one of the two is filled in and the other is not.
    if (geenResultaat != geenDatum)
        Qumoutils::RaiseClientError(S("Evaluatieresultaat en datum evaluatieresultaat moeten beide ingevuld of leeg."));
    // 6.
    if (!geenDatum && veld("VL_EVALUATIERESULTAATDATUM")->AsDate() > QDate::currentDate())
        Qumoutils::RaiseClientError(S("Datum evaluatieresultaat mag niet na vandaag liggen"));
    // 7.
    const QDate inschrijving = veld("VWI_INSCHRIJVINGOP")->AsDate();
    // Both dates must be known for this check. An enrolment on the day of registration itself is
    // still accepted.
    const QDate registratie = veld("IMV_REGISTRATIEMOMENT")->AsDate();
    if ((flags & Vwoloopbaan::VlagFinancierbaar) != 0 && inschrijving.isValid() && registratie.isValid()
        && inschrijving > registratie)
        Qumoutils::RaiseClientError(S("Financierbaar mag niet aangevinkt zijn als de inschrijfdatum (%1)\r\nvalt na het "
                                      "registratiemoment (%2)")
                                        .arg(Kort(inschrijving), Kort(registratie)));
    // 8.
    if ((veld("IMV_FLAGS")->AsInteger() & Vwoloopbaan::IMVVlagGeenVerlof) != 0 && !veld("VL_VERLOFTYPE_FKP")->IsNull()) {
        // The type "?" counts as no leave and passes. A type that is not found leaves the code
        // empty and is refused like a real one.
        QString verlofCode;
        if (FVerloftypes->Active() && FVerloftypes->Locate(S("P_ID"), veld("VL_VERLOFTYPE_FKP")->AsInteger()))
            verlofCode = FVerloftypes->FieldByName(S("P_CODE"))->AsString();
        if (verlofCode != S("?"))
            Qumoutils::RaiseClientError(S("Voor deze ingerichte modulevariant is geen educatief verlof toegelaten"));
    }
    // 9.
    if (!veld("VL_VERBLIJFSDOCUMENT_FK")->IsNull()) {
        TQumoClientDataSet& documenten = *Codelijst(Vwoloopbaan::LijstVerblijfsdocument);
        // A drop-down may have left its selection on; the document on the line has to be found
        // whatever its period.
        documenten.SetFiltered(false);
        if (documenten.Locate(S("P_ID"), veld("VL_VERBLIJFSDOCUMENT_FK")->AsInteger())) {
            const QDate van = documenten.FieldByName(S("P_AANVANGSDATUM"))->AsDate();
            const QDate tot = documenten.FieldByName(S("P_EINDDATUM"))->AsDate();
            // A missing bound leaves that side open, and the bounds themselves belong to the
            // period. An invalid date is not inside, so it cannot make the check succeed.
            const auto binnen = [&](const QDate& d) {
                return d.isValid() && (!van.isValid() || van <= d) && (!tot.isValid() || d <= tot);
            };
            // One of the two dates is enough: enrolment or start of the class.
            if (!binnen(inschrijving) && !binnen(veld("VWK_VAN")->AsDate())) {
                // The editor gets the focus before the error, so the user is at the right place
                // once the message is gone.
                if (auto* w = findChild<QWidget*>(S("LUVerblijfsdocument")))
                    w->setFocus();
                Qumoutils::RaiseClientError(S("Verblijfsdocument is niet (meer) geldig op inschrijfdatum of startdatum cursus"));
            }
        }
    }
    // 10.
    const QDate stop = veld("VL_STOPZETTINGSDATUM")->AsDate();
    // Compared only if both dates are known; stopping on the last day itself passes.
    if (stop.isValid() && veld("IMV_TOT")->AsDate().isValid() && stop > veld("IMV_TOT")->AsDate())
        Qumoutils::RaiseClientError(S("De stopzettingsdatum moet voor de einddatum van de ingerichte modulevariant liggen"));
}

// FTariefGewijzigd carries the finding of BeforePost across the post, when old and new value can
// no longer be compared.
void TVWOLoopbaanForm::AfterPost()
{
    // 11. The server computes the fee from a new tariff.
    if (FTariefGewijzigd) {
        // Taken down before the reload, so that a later post with the same tariff does not read
        // everything again.
        FTariefGewijzigd = false;
        Herlaad(Int("VL_ID"));
    }
    UpdateActies();
}

// Closes and opens the lines so that values set by the server appear, then returns to the given
// one. Opening also rebuilds the filter menu. With an id of 0 or less, or one that is not among
// the lines, the position stays where opening left it.
void TVWOLoopbaanForm::Herlaad(int vlID)
{
    FLoopbaan->Close();
    FLoopbaan->Open();
    if (vlID > 0)
        FLoopbaan->Locate(S("VL_ID"), vlID);
}

// --- the actions

void TVWOLoopbaanForm::LaunchLoopbaanBeheerder(int actie, int jobID)
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr)
        return;
    // Read before the dialog starts, as the ids are needed again afterwards for the job and for
    // the reload.
    const int vl = Int("VL_ID");
    const int vwi = Int("VL_VWOINSCHRIJVING_FK");
    TVWOLoopbaanBeheerderForm beheerder(this);
    // Stored before the dialog runs: should the form be destroyed halfway, the destructor knows
    // which job to clean.
    FBeheerderJobID = jobID;
    FBeheerderVWIID = vwi;
    // Handed over as a function, so a reference is drawn when it is called and not for a dialog
    // that is cancelled at once. Without export it gives -1.
    const auto referentie = [this] {
        FExportReferentie = FDoExportTallix ? Loopbaanvoorkeuren::NieuweExportReferentie(*FExportRef) : -1;
        return FExportReferentie;
    };
    Loopbaanvoorkeuren::BereidBeheerderVoor(beheerder, *sessie, *this, actie, {QString::number(vl)}, jobID, vwi, *this,
                                            referentie);
    if (beheerder.exec() != QDialog::Accepted) {
        // A cancelled class change keeps its number, so the destructor still cleans that job. For
        // the other actions the number is dropped here.
        if (actie != TVWOLoopbaanBeheerderForm::ActieKlaswissel)
            FBeheerderJobID = -1;
        return;
    }
    // An accepted class change is not finished yet: the wizard does the enrolment in the new
    // class. The date is set before the link is opened, because DoCreateLinkForm passes it on.
    if (actie == TVWOLoopbaanBeheerderForm::ActieKlaswissel) {
        FKlaswisselDatum = beheerder.KlaswisselDatum();
        OpenFormLink(S(cLinkWizard));
        return;
    }
    FBeheerderJobID = -1;
    // The maximum invoice after a withdrawal.
    const QVariant data = CreateJobData({FLoopbaan->FieldByName(S("IMV_VAN"))->AsDate(), Int("VO_ID"),
                                         MasterInt("LL_ID"), MasterInt("SC_ID"), vwi});
    // The data come from the line as it was, so they are gathered before Herlaad. The job runs
    // before it too, and the reload then shows its outcome.
    ExecuteJob(cJobMaximumFactuur, -1, data);
    Herlaad(vl);
}

// Gives a linked form what it cannot find by itself: the wizard the data of the class change, the
// attendance list its right to edit.
void TVWOLoopbaanForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name.compare(S(cLinkWizard), Qt::CaseInsensitive) == 0) {
        if (auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(&form)) {
            // The participant is taken from the parameter with which the lines were opened, which
            // is there even when no line is current.
            const TParam* ll = FLoopbaan->FindParam(S("LL_ID"));
            Loopbaanvoorkeuren::TKlaswissel klaswissel;
            klaswissel.LeerlingID = ll ? ll->AsInteger() : -1;
            klaswissel.InschrijfDatum = FLoopbaan->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate();
            klaswissel.KlaswisselDatum = FKlaswisselDatum;
            // The wizard works on with the job that the career manager started; the number stays
            // in this form as well, for cleaning.
            klaswissel.JobID = FBeheerderJobID;
            klaswissel.InstellingID = MasterInt("IS_ID");
            // The careers are read again when the wizard closes, whatever its outcome.
            const int vl = Int("VL_ID");
            Loopbaanvoorkeuren::KoppelKlaswisselWizard(*this, *wizard, klaswissel, [this] { KlaswisselOK(); },
                                                       [this, vl] { Herlaad(vl); });
        }
    } else if (link.Name == S(cLinkParticipaties)) {
        // Remembered so that Gescrold can pass the right on at each change of line. It is also set
        // at once, as no scroll needs to follow the opening.
        FParticipaties = dynamic_cast<TVWOLoopbaanParticipatiesForm*>(&form);
        if (FParticipaties)
            FParticipaties->SetCanEditParticipaties(EigenInstelling());
    }
}

// The wizard has completed the change. Setting -1 after cleaning keeps the destructor from
// cleaning the same job once more.
void TVWOLoopbaanForm::KlaswisselOK()
{
    if (FBeheerderJobID > 0)
        CleanJob(cJobInschrijfwizard, FBeheerderJobID, QVariant());
    FBeheerderJobID = -1;
}

// Undoes a withdrawal for the current line alone, hence a list with one id and a count of 1.
// Without a session or a line nothing happens.
void TVWOLoopbaanForm::TenietDoen()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || Int("VL_ID") <= 0)
        return;
    const int vl = Int("VL_ID");
    TVWOCancelUitschrijvingForm dialoog(this);
    dialoog.SetLoopbanen(QList<int>{vl});
    dialoog.SetVanuitLoopbaan(true);
    dialoog.InitDataModule(*sessie);
    dialoog.SetAantal(1);
    dialoog.SetVWIID(Int("VL_VWOINSCHRIJVING_FK"));
    dialoog.SetExportReferentie(-1);
    // Lines are read again after acceptance; a cancelled dialog leaves them as they are.
    if (dialoog.exec() == QDialog::Accepted)
        Herlaad(vl);
}

void TVWOLoopbaanForm::ToegewezenNaarIngeschreven()
{
    TVWOToegewezenNaarIngeschrevenForm dialoog(this);
    // The lower limit for the date. It is set before the date, because SetDatum shows at once
    // whether the date is allowed.
    dialoog.SetToewijzingsdatum(FLoopbaan->FieldByName(S("VL_TOEWIJZINGSDATUM"))->AsDate());
    dialoog.SetDatum(QDate());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    try {
        const int id = ParamID(Vwoloopbaan::LijstPlaatsingsstatus, Vwoloopbaan::PlaatsingIngeschreven);
        // An ordinary edit of the line, so the post goes through all checks of BeforePost.
        FLoopbaan->Edit();
        FLoopbaan->FieldByName(S("VL_PLAATSINGSSTATUS_FK"))->SetAsInteger(id);
        FLoopbaan->FieldByName(S("VL_INSCHRIJVINGSDATUM"))->SetAsDate(dialoog.Datum());
        FLoopbaan->Post();
    } catch (const std::exception&) {
        // Whether the edit is still open depends on the step that failed. Cancelling puts status
        // and date back together, so the line does not keep one without the other. The user sees
        // one general message in place of the cause.
        if (FLoopbaan->State() == dsEdit)
            FLoopbaan->Cancel();
        Qumoutils::RaiseClientError(S("Er liep iets fout bij het aanpassen van de status"));
    }
}

void TVWOLoopbaanForm::Herbereken()
{
    const int vl = Int("VL_ID");
    // The job gets its own kind, negated, as number (-315), so none is drawn with GetJobID. The
    // new hours and absences are on the server, hence the reload.
    ExecuteJob(cJobAfwezigheden, -cJobAfwezigheden, CreateJobData({vl, 2, 4, 0}));
    Herlaad(vl);
}

// Writes the fee through a dataset of one career, beside FLoopbaan. The checks of BeforePost do
// not run for it, and the lines show the amount after Herlaad.
void TVWOLoopbaanForm::WijzigInschrijvingsgeld()
{
    const int vl = Int("VL_ID");
    TFloatInputBoxDlg dialoog(this);
    dialoog.SetValue(FLoopbaan->FieldByName(S("VL_INSCHRIJVINGSGELD"))->AsFloat());
    dialoog.SetTitle(S("Aanpassen inschrijvingsgeld"));
    dialoog.SetMessage(S("Geef een nieuwe waarde voor inschrijvingsgeld"));
    dialoog.SetColor(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()));
    Qumodlg::CenterOnScreen(dialoog);
    if (dialoog.ShowModal() != mrOk)
        return;
    try {
        FUpdateIG->Close();
        FUpdateIG->ParamByName(S("VL_ID"))->SetAsInteger(vl);
        FUpdateIG->Open();
        FUpdateIG->Edit();
        FUpdateIG->FieldByName(S("VL_INSCHRIJVINGSGELD"))->SetAsFloat(dialoog.GetValue());
        // FLoopbaan has its field for the user set up in the constructor; this dataset has not, so
        // user and time are filled in by hand.
        FUpdateIG->FieldByName(S("VL_VERANDERDDOOR"))->SetAsString(DMQumo() ? DMQumo()->GetUserName() : QString());
        FUpdateIG->FieldByName(S("VL_VERANDERDOP"))->SetValue(QDateTime::currentDateTime());
        FUpdateIG->Post();
        FUpdateIG->ApplyUpdates(0);
    } catch (...) {
        // Leaves the dataset closed and without a half-made edit, ready for a next attempt, and
        // passes the error on to RunUserAction.
        if (FUpdateIG->State() == dsEdit)
            FUpdateIG->Cancel();
        FUpdateIG->Close();
        throw;
    }
    FUpdateIG->Close();
    Herlaad(vl);
}

void TVWOLoopbaanForm::DavinciCommunicatie(bool participaties)
{
    // The dialog has no parent and deletes itself when it closes, so the pointer must not be used
    // after ShowModal.
    auto* dialoog = new TDepartementCallsDialog(nullptr);
    dialoog->setAttribute(Qt::WA_DeleteOnClose);
    dialoog->SetConnection(GetConnection());
    const QString formaat = participaties ? S("Davinci communicatie participaties voor loopbaan van %s tot %s in klas %s")
                                          : S("Davinci communicatie voor loopbaan van %s tot %s in klas %s");
    // The texts are made now, from the current line; the dialog gets plain strings for the three
    // places in the format.
    dialoog->SetHeader(formaat, {Kort(FLoopbaan->FieldByName(S("VL_VAN"))->AsDate()),
                                 Kort(FLoopbaan->FieldByName(S("VL_TOT"))->AsDate()),
                                 FLoopbaan->FieldByName(S("VWK_CODE"))->AsString()});
    // Provider and condition together decide what is listed: one and the same dialog shows the
    // career or its attendance.
    dialoog->InitData(DMQumo(), S(participaties ? cDavinciParticipaties : cDavinciLoopbaan),
                      S("VL_ID=") + QString::number(Int("VL_ID")));
    Qumodlg::CenterOnScreen(*dialoog);
    dialoog->ShowModal();
}

void TVWOLoopbaanForm::MaakCall(int callType, bool plaatsing, int opties)
{
    // Made at the first call and kept for the following ones, as most users of the screen need no
    // calls.
    if (!FWSC) {
        FWSC = std::make_unique<TMakeWebservicecallDatamodule>();
        FWSC->initDatamodule(DMQumo(), FLoopbaan->FieldByName(S("IS_ID")), FLoopbaan->FieldByName(S("SC_ID")));
    }
    // The kind of call decides which id goes along. UpdateActies enables a button when that same
    // field is filled in.
    const TField* id = FLoopbaan->FieldByName(S(plaatsing ? "VL_DAVINCIPLAATSINGID" : "VL_DAVINCIAANMELDINGID"));
    FWSC->InsertWebserviceCall(callType, id->AsLargeInt(), opties);
}

// Hands over the lines that pass the current filter. Int reads the current record, so the cursor
// really has to move; the bookmark puts it back afterwards.
void TVWOLoopbaanForm::FillCurricula(TCurriculumDef& curricula)
{
    if (!FLoopbaan->Active())
        return;
    const TBookmark plaats = FLoopbaan->GetBookmark();
    for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next())
        curricula.AddCurriculum(Int("VL_ID"), Int("VWK_ID"), FLoopbaan->FieldByName(S("VL_VAN"))->AsDate(),
                                FLoopbaan->FieldByName(S("VL_TOT"))->AsDate(),
                                FLoopbaan->FieldByName(S("MODULE"))->AsString());
    FLoopbaan->GotoBookmark(plaats);
}

// --- captions, settings and printing

void TVWOLoopbaanForm::OpenCaptions()
{
    // The captions belong to an institution, and without a master there is none.
    if (MasterBrowserSource() == nullptr)
        return;
    FCaptions->Close();
    FCaptions->FetchParams();
    FCaptions->ParamByName(S("P_TYPE"))->SetAsString(S(cCaptionType));
    FCaptions->ParamByName(S("IS_ID"))->SetAsInteger(MasterInt("IS_ID"));
    FCaptions->Open();
    // Codes run from 1 and labels from 0, hence the shift by one.
    for (int i = 1; i <= 6; ++i)
        FVrijeVeldLabels[i - 1]->setText(LabelCaption(i));
}

// A missing caption is an error and not an empty label: the list has to contain the codes 1 to 6.
// Open the captions first, as a closed dataset raises the same error.
QString TVWOLoopbaanForm::LabelCaption(int nummer) const
{
    if (!FCaptions->Active() || !FCaptions->Locate(S("P_CODE"), QString::number(nummer)))
        Qumoutils::RaiseClientError(S("Interne fout: geen caption voor %1").arg(nummer));
    return FCaptions->FieldByName(S("P_OMSCHRIJVING"))->AsString();
}

void TVWOLoopbaanForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FCallUitleg->setText(cCallUitleg);
    // Opens what the constructor could not. Each list is opened only while it is closed, so
    // showing the form again does not read everything anew.
    RunUserAction([this] {
        if (MasterBrowserSource() && !FCaptions->Active())
            OpenCaptions();
        // Needs a master, because the tariffs ask for the birth date before they open.
        if (MasterBrowserSource() && !FTarieven->Active())
            FTarieven->Open();
        for (TQumoClientDataSet* lijst : std::as_const(FCodelijsten))
            if (!lijst->Active())
                lijst->Open();
        // Comes last: it compares statuses through the code lists opened above.
        Gescrold();
    });
}

void TVWOLoopbaanForm::resizeEvent(QResizeEvent* event)
{
    TQumoDBForm::resizeEvent(event);
    // The pages get 66 percent of the height, rounded down, and the grid what is left: of 601
    // pixels the pages take 396.
    FPages->setFixedHeight(int(height() * 0.66));
}

void TVWOLoopbaanForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    TLoopbaanVoorkeuren::Bewaar(ini, section, S(cKlaswisselSleutel));
    // Goes with the form's section and comes from the menu tick through PasFilterToe.
    ini.WriteBool(section, S("VerbergStopgezetteLoopbanen"), VerbergStopgezetteLoopbanen);
}

void TVWOLoopbaanForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Settings from the older section are moved before anything is read. In the other order the
    // first start would find the defaults.
    MoveOldSettings(ini, S("Settings"), section,
                    Sleutels(S(cKlaswisselSleutel)) << S("VerbergStopgezetteLoopbanen"));
    TLoopbaanVoorkeuren::Lees(ini, section, S(cKlaswisselSleutel));
    // Without a stored value stopped careers are hidden.
    VerbergStopgezetteLoopbanen = ini.ReadBool(section, S("VerbergStopgezetteLoopbanen"), true);
    // The tick in the menu is set when the menu is built. With the lines already open that has to
    // be done again; otherwise opening them will do it.
    if (FLoopbaan->Active())
        BouwFilterMenu();
}

// The inherited check comes first and can refuse. For the leave report an error from
// VoorVerlofAfdruk also stops the printing.
bool TVWOLoopbaanForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (reportName == S(cVerlof))
        VoorVerlofAfdruk();
    return true;
}

// Checks whether the leave form may be printed and marks the enrolment as printed. Both refusals
// come before the update, so a refused print leaves no mark.
void TVWOLoopbaanForm::VoorVerlofAfdruk()
{
    if (!FVerlofMogelijk)
        Qumoutils::RaiseClientError(S("Het verlof kan enkel afgedrukt worden voor een loopbaan van de eigen instelling"));
    if ((Int("IMV_FLAGS") & Vwoloopbaan::IMVVlagGeenVerlof) != 0)
        Qumoutils::RaiseClientError(S("Voor deze modulevariant kan geen educatief verlof verkregen worden"));
    FVWIBEV->Close();
    FVWIBEV->ParamByName(S("VWI_ID"))->SetAsInteger(Int("VWI_ID"));
    FVWIBEV->Open();
    // Without an enrolment row there is nothing to mark, and the printing goes on.
    if (FVWIBEV->IsEmpty())
        return;
    FVWIBEV->Edit();
    // The mark is added with a bitwise or, which keeps the other flags of the enrolment; printing
    // a second time changes nothing more.
    FVWIBEV->FieldByName(S("VWI_FLAGS"))
        ->SetAsInteger(FVWIBEV->FieldByName(S("VWI_FLAGS"))->AsInteger() | Vwoloopbaan::InschrijvingVlagVerlofAfgedrukt);
    FVWIBEV->Post();
    FVWIBEV->ApplyUpdates(0);
    FVWIBEV->Close();
}

void TVWOLoopbaanForm::DoOnGetPrintParams(QStringList& params)
{
    // Flags count when greater than 0, since -1 stands for no value and would switch both on. Ids
    // that are missing go to the report as -1, and the institution is passed along only if the
    // master also has a school.
    const int flags = Int("VL_FLAGS");
    params << S("LL_ID=%1").arg(MasterInt("LL_ID"))
           << S("IsVorming=%1").arg(flags > 0 && (flags & Vwoloopbaan::VlagVormingsEducatiefVerlof) ? 1 : 0)
           << S("IS_ID=%1").arg(MasterInt("SC_ID") > 0 ? MasterInt("IS_ID") : -1)
           << S("IsSemester=%1").arg(flags > 0 && (flags & Vwoloopbaan::VlagSemester) ? 1 : 0) << S("#COPIES=1")
           << S("VWK_ID=%1").arg(Int("VWK_ID")) << S("IMV_ID=%1").arg(Int("IMV_ID")) << S("IU_ID=%1").arg(Int("IU_ID"))
           << S("VWI_ID=%1").arg(Int("VWI_ID"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOLoopbaanForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // The print manager is asked for after this call, which gives it a chance to be set up. If
    // there is none, the inherited file name is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/careers/reports")) : fileName;
}

// --- the participant search's tab

TVWOSearchCursistLoopbaanForm::TVWOSearchCursistLoopbaanForm(QWidget* parent) : TVWOLoopbaanForm(parent)
{
    // Differs from the base screen in its caption alone; data, checks and actions are inherited.
    SetCaption(S("VWOSearchCursistLoopbaanForm"));
}

// --- assigned to enrolled

TVWOToegewezenNaarIngeschrevenForm::TVWOToegewezenNaarIngeschrevenForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOToegewezenNaarIngeschrevenForm"));
    setWindowTitle(S("Status loopbaan van toegewezen naar ingeschreven"));
    auto* layout = new QVBoxLayout(this);
    auto* rij = new QHBoxLayout;
    rij->addWidget(new QLabel(S("Inschrijvingsdatum"), this));
    FDatum = Basescreens::DateBox(this, S("EDInschrijvingsdatum"));
    rij->addWidget(FDatum);
    auto* wis = Named<QPushButton>(S("BWissen"), S("Wissen"), this);
    auto* vandaag = Named<QPushButton>(S("BVandaag"), S("Vandaag"), this);
    rij->addWidget(wis);
    rij->addWidget(vandaag);
    layout->addLayout(rij);
    FWaarschuwing = Named<QLabel>(S("LWaarschuwing"), this);
    layout->addWidget(FWaarschuwing);
    // The button stays enabled and tests the date on the click. With a date that is not allowed
    // the dialog remains open, and the warning tells why.
    FKnop = AddButton(S("Status op ingeschreven zetten"), S("BStatus"), [this] {
        if (DatumOK())
            accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    connect(FDatum, &QLineEdit::textChanged, this, [this] { DatumGewijzigd(); });
    connect(wis, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { SetDatum(QDate()); }));
    connect(vandaag, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { SetDatum(QDate::currentDate()); }));
    SetPlacement(TDialogPlacement::Screen);
    // Fills the warning before the first change; connecting alone would leave it empty until then.
    DatumGewijzigd();
}

// Judges the date explicitly as well. Setting an empty date in an empty box changes no text and
// gives no signal, yet the limit may have changed in the meantime.
void TVWOToegewezenNaarIngeschrevenForm::SetDatum(const QDate& datum)
{
    FDatum->SetDate(datum);
    DatumGewijzigd();
}

QDate TVWOToegewezenNaarIngeschrevenForm::Datum() const
{
    return FDatum->Date();
}

// Both limits belong to the range: assigned on 3 March and today 10 March, then 3 and 10 March
// pass and 11 March does not. Without a known date of assignment no date is accepted.
bool TVWOToegewezenNaarIngeschrevenForm::DatumOK() const
{
    const QDate d = FDatum->Date();
    return d.isValid() && FToewijzing.isValid() && FToewijzing <= d && d <= QDate::currentDate();
}

void TVWOToegewezenNaarIngeschrevenForm::DatumGewijzigd()
{
    FWaarschuwing->setText(DatumOK() ? S("Datum OK") : S("De inschrijvingsdatum moet tussen de toewijzingsdatum en vandaag liggen"));
}

// --- the preference page

TVWOLoopbaanPrefsFrame::TVWOLoopbaanPrefsFrame(QWidget* parent)
    : TLoopbaanVoorkeurenFrame(S("TVWOLoopbaanPrefsFrame"), parent)
{
}
