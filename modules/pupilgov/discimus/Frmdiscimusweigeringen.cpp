/*
 * Manages the refused enrolments of one institution in one school year, from choosing the pupil to
 * printing the notice. A change of either selection runs ToonWeigeringen, which decides whether
 * editing is allowed, reloads the dependent lists and opens the refusals. Moving to another row
 * runs ToonAdres and then PasVeldenToe, which enables, bolds or clears the editors by the rules of
 * VeldenVanToepassing; ControleerVoorBewaren applies the same rules before a post. FEditable is
 * shared by the record actions, the editors and the address change. The code tables opened in
 * InitDataModule have to be open before a selection is made, because reasons and structures are
 * compared by code, not by id.
 */
#include "Frmdiscimusweigeringen.h"

#include "Adminprefs.h"
#include "Codetabellen.h"
#include "Dlgweigeringnieuweleerling.h"
#include "Dlgweigeringwijzigadres.h"
#include "Dlgdepartementcalls.h"
#include "Frminstellingendepartement.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTimeEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cWeigeringenProvider = "DSPDiscimusGeweigerdeInschrijvingen";
constexpr auto cAdresProvider = "DSPSelectOfficieelAdres";
constexpr auto cOptiesProvider = "DSPIRSelOpties";
constexpr auto cRegisterTekst =
    "Voor deze instelling en schooljaar bestaat er een inschrijvingsregister. Gelieve voor het aanmaken, aanpassen "
    "en verwijderen van weigeringen te werken met de inschrijfwizard, de leerlingfiche van het inschrijvingsregister "
    "en het scherm voor het uitschrijven van zittende leerlingen.";

} // namespace

namespace Discimusweigeringen {

// Chooses which reasons and kinds of capacity the lookups offer, by the institution's main
// structure. "121" gets the reason filter and the capacity list with TYPE, "111" the same reasons
// without TYPE. "321" gets no reason filter but adds TYPE, OV and PED_EENH to the capacity kinds,
// and "311" keeps only the three basic ones. Any other start, or an empty text, leaves both
// filters empty.
TCodeFilters CodeFilters(const QString& hoofdstructuur)
{
    TCodeFilters filters;
    if (hoofdstructuur.startsWith(QLatin1Char('1')) || hoofdstructuur.startsWith(QLatin1Char('2'))) {
        filters.Redenen = S("P_CODE IN ('DU', 'ONTB_H', 'VERSLAG', 'CAP', 'AFW', 'TVW')");
        if (hoofdstructuur == S("121") || hoofdstructuur == S("221"))
            filters.Capaciteitsoorten =
                S("P_CODE IN ('CAMPUS', 'SCHOOL', 'VPL', 'LAGER', 'KLEUTER', 'GEBJ', 'LJ', 'AN', 'TYPE')");
        else
            filters.Capaciteitsoorten = S("P_CODE IN ('CAMPUS', 'SCHOOL', 'VPL', 'LAGER', 'KLEUTER', 'GEBJ', 'LJ', 'AN')");
    } else if (hoofdstructuur.startsWith(QLatin1Char('3'))) {
        // Redenen stays empty in this branch, which ToonWeigeringen takes as "do not filter the
        // reasons".
        if (hoofdstructuur == S("321"))
            filters.Capaciteitsoorten = S("P_CODE IN ('SCHOOL', 'VPL', 'STR_OND', 'TYPE', 'OV', 'PED_EENH')");
        else
            filters.Capaciteitsoorten = S("P_CODE IN ('SCHOOL', 'VPL', 'STR_OND')");
    }
    return filters;
}

// Decides which optional fields belong to a refusal; both the screen and the check before saving
// use it, so a rule changed here changes both. The structure is that of the administrative group,
// not of the institution. Reason "cap" with capacity kind "PED_EENH" gives Capaciteit and
// PedagogischeEenheid; reason "DU" with the same kind gives only StartUitsluiting.
TVeldenVanToepassing VeldenVanToepassing(const QString& agHoofdstructuur, const QString& reden,
                                         const QString& capaciteitsoort)
{
    // Only the reason is compared without regard to case; the structure and the capacity kind have
    // to match exactly.
    const QString r = reden.toUpper();
    TVeldenVanToepassing v;
    v.TypeBO = agHoofdstructuur == S("321");
    v.StartUitsluiting = r == S("DU") || r == S("VERSLAG");
    v.Capaciteit = r == S("CAP");
    v.PedagogischeEenheid = v.Capaciteit && capaciteitsoort == S("PED_EENH");
    return v;
}

} // namespace Discimusweigeringen

using namespace Discimusweigeringen;

TDiscimusGeweigerdeInschrijvingenForm::TDiscimusGeweigerdeInschrijvingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Discimus geweigerde inschrijvingen"));
    SetTabCaption(S("Discimus geweigerde inschrijvingen"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(TInstellingenDepartementForm::StaticClassName());
    AddReportDef(S("Mededeling niet gerealiseerd"), S("MNGI.arf"), true);

    FCDSInstellingen = CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSSites = CreateClientDataSet(S("DSPSelectVPDiscimusSchool"), S("CDSSites"));
    FCDSSites->SetReadOnly(true);
    FCDSAG = CreateClientDataSet(S("DSPSelectISAdmGroep"), S("CDSAG"));
    FCDSAG->SetReadOnly(true);
    FCDSKlasgroepen = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSKlasgroepen"));
    FCDSKlasgroepen->SetReadOnly(true);
    // A unit shows as its class and group code, and its descriptions.
    FCDSKlasgroepen->AddCalcField(S("TeTonenCode"), TFieldType::ftString, 40);
    FCDSKlasgroepen->AddCalcField(S("TeTonenOmschrijving"), TFieldType::ftString, 200);
    // Class code "3A" and group code "1" show as "3A - 1". The description is that of the group
    // with the class behind it in brackets, or the group's alone when the class has none. Both
    // texts go into one arg call, so a "%2" inside a description is not taken for a placeholder.
    FCDSKlasgroepen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("TeTonenCode"))
            ->SetAsString(S("%1 - %2").arg(ds.FieldByName(S("KL_CODE"))->AsString(),
                                           ds.FieldByName(S("KG_CODE"))->AsString()));
        const QString klas = ds.FieldByName(S("KL_OMSCHRIJVING"))->AsString();
        const QString groep = ds.FieldByName(S("KG_OMSCHRIJVING"))->AsString();
        ds.FieldByName(S("TeTonenOmschrijving"))
            ->SetAsString(klas.isEmpty() ? groep : S("%1 (%2)").arg(groep, klas));
    };
    FCDSOpties = CreateClientDataSet(S(cOptiesProvider), S("CDSOpties"));
    FCDSOpties->SetReadOnly(true);
    FCDSHoof = Codetabellen::Codes(*this, "HOOF");
    FCDSRedenen = Codetabellen::Codes(*this, "WEIG");
    FCDSCaso = Codetabellen::Codes(*this, "CASO");
    FCDSWaso = Codetabellen::Codes(*this, "WASO");
    FCDSTpbo = Codetabellen::Codes(*this, "TPBO");

    // The notice prints the current refusal.
    FCDSMededeling = CreateClientDataSet(S("DSPDiscimusWeigeringMededeling"), S("CDSMededeling"));
    FCDSMededeling->SetReadOnly(true);
    FCDSAdres = CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    FCDSAdres->SetReadOnly(true);
    FDSAdres = CreateDataSource(FCDSAdres);

    FCDSWeigeringen = CreateClientDataSet(S(cWeigeringenProvider), S("CDSWeigeringen"));
    FCDSWeigeringen->SetIDField(S("DWE_ID"));
    // The check raises an error to refuse, which keeps the record in edit with what the user
    // typed.
    FCDSWeigeringen->BeforePost = [this](TDataSet& ds) { ControleerVoorBewaren(ds); };
    // ToonAdres goes first: PasVeldenToe looks at the opened address to decide whether the address
    // may be changed.
    FCDSWeigeringen->AfterScroll = [this](TDataSet&) {
        ToonAdres();
        PasVeldenToe();
    };
    // Labels and visibility are set at each opening, because ToonWeigeringen closes and reopens
    // this set for every selection.
    FCDSWeigeringen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"DWE_TIJDSTIP", "Weigeringstijdstip"},
                             {"DWE_REDEN", "Reden"},
                             {"DWE_VESTIGINGSPLAATS_FK", "Vestigingsplaats"},
                             {"DWE_ADMGROEP_FK", "Administratieve groep"},
                             {"DWE_TYPEBO_FKP", "Type buitengewoon"},
                             {"DWE_REDEN_FKP", "Reden"},
                             {"DWE_STARTUITSLUITING", "Start tuchtmaatregel"},
                             {"DWE_CAPACITEITSOORT_FKP", "Capaciteitsoort"},
                             {"DWE_CAPACITEIT", "Capaciteit"},
                             {"DWE_WACHTRIJSOORT_FKP", "Wachtrijsoort"},
                             {"DWE_WACHTRIJPLAATS", "Wachtrijplaats"},
                             {"DWE_PEDAGOGISCHEEENHEID_FK", "Pedagogische eenheid"}});
        // The list shows the pupil, the moment and the reason.
        const QStringList kolommen = {S("LL_NAAM"), S("LL_VOORNAAM"), S("LL_GEBOORTEDATUM"), S("DWE_TIJDSTIP"),
                                      S("DWE_REDEN")};
        // DWE_REDEN is the readable reason in the list; DWE_REDEN_FKP, which the editor binds to,
        // stays hidden here. Names are compared without regard to case.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(kolommen.contains(ds.Fields(i)->FieldName(), Qt::CaseInsensitive));
    };
    // An insert from the toolbar arrives here as an empty row; NieuweWeigering replaces it with
    // one for a chosen pupil.
    FCDSWeigeringen->AfterInsert = [this](TDataSet&) { NieuweWeigering(); };
    FDSWeigeringen = CreateDataSource(FCDSWeigeringen);
    // The time editor is not bound to the field, so it has to be refreshed by hand: on a change of
    // the moment itself and on a change reported without a field.
    FDSWeigeringen->OnDataChange = [this](TDataSource&, TField* field) {
        if (field == nullptr || field->FieldName() == S("DWE_TIJDSTIP"))
            ToonTijd();
    };
    SetMainDataSource(FDSWeigeringen);
    // All three ask the same flag, which ToonWeigeringen sets for each selection. With an
    // enrolment register nothing can be added, changed or deleted here.
    OnCanEdit = [this](TQumoDBForm&) { return FEditable; };
    OnCanInsert = [this](TQumoDBForm&) { return FEditable; };
    OnCanDelete = [this](TQumoDBForm&) { return FEditable; };

    // the selection
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { ToonWeigeringen(); };
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), this);
    FLESchooljaar->SetLookupDataSet(FCDSSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->OnChange = [this] { ToonWeigeringen(); };
    FLBRegister = Named<QLabel>(S("LBRegister"), this);
    FLBRegister->setWordWrap(true);

    FGrid = Named<TQumoDBgrid>(S("GRWeigeringen"), this);
    FGrid->SetDataSource(FDSWeigeringen);

    // the official address
    FAdres = Named<QWidget>(S("PNAdres"), this);
    auto* adres = new QFormLayout(FAdres);
    // Makes a read-only editor on the address set, named after its field: "LA_STRAAT" gives
    // EDLA_STRAAT. The address is changed only through the dialog of WijzigAdres.
    const auto adresVeld = [this, adres](const char* caption, const char* veld) {
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(veld), FAdres);
        edit->setReadOnly(true);
        edit->Bind(FDSAdres, S(veld));
        adres->addRow(S(caption), edit);
    };
    adresVeld("Naam", "LL_NAAM");
    adresVeld("Voornaam", "LL_VOORNAAM");
    // The national number, or the bis number of a pupil without one.
    FEDNummer = Named<QLineEdit>(S("EDRijksregisternummer"), FAdres);
    FEDNummer->setReadOnly(true);
    adres->addRow(S("Rijksregisternummer"), FEDNummer);
    adresVeld("Geboortedatum", "LL_GEBOORTEDATUM");
    auto* ongekend = Named<TQumoDBCheckBox>(S("CBLL_GEBOORTEDATUMONGEKEND"), FAdres);
    ongekend->Bind(FDSAdres, S("LL_GEBOORTEDATUMONGEKEND"));
    ongekend->setEnabled(false);
    adres->addRow(S("Geboortedatum ongekend"), ongekend);
    adresVeld("Straat", "LA_STRAAT");
    adresVeld("Huisnummer", "LA_STRAATNR");
    adresVeld("Bus", "LA_STRAATBUS");
    adresVeld("Gemeente", "GM_DEELGEMEENTE");
    adresVeld("Postcode", "GM_POSTNUMMER");
    // The country's name beside its code.
    auto* landcode = Named<TQumoDBEdit>(S("EDLN_NISCODE"), FAdres);
    landcode->setReadOnly(true);
    landcode->Bind(FDSAdres, S("LN_NISCODE"));
    auto* landnaam = Named<TQumoDBEdit>(S("EDLN_NAAM"), FAdres);
    landnaam->setReadOnly(true);
    landnaam->Bind(FDSAdres, S("LN_NAAM"));
    auto* land = new QHBoxLayout;
    land->addWidget(landcode);
    land->addWidget(landnaam, 2);
    adres->addRow(S("Landcode"), land);
    adresVeld("Tel. Ouders", "LA_TELEFOON");

    // the refusal
    auto* velden = new QFormLayout;
    // Registers the label and the editor under the field name. PasVeldenToe fetches both by that
    // key without a null check, so a key in its table must be registered here or, as for the time,
    // by hand.
    const auto label = [this, velden](const QString& veld, const char* caption, QWidget* editor) {
        auto* lb = Named<QLabel>(S("LB") + veld, S(caption), this);
        FLabels.insert(veld, lb);
        FEditors.insert(veld, editor);
        velden->addRow(lb, editor);
    };
    // The helper refers to label by reference, which holds because it is only called inside this
    // constructor. The OnChange handler lives longer and therefore captures only the form.
    const auto lookup = [this, &label](const char* veld, const char* caption, TDataSet* codes, const char* id,
                                       const char* tekst) {
        auto* le = Named<TQumoLookupEdit>(S("LE") + S(veld), this);
        le->SetLookupDataSet(codes, S(id), S(tekst));
        le->Bind(FDSWeigeringen, S(veld));
        // Another reason, group or capacity kind can change which fields apply, so every lookup
        // works out the rules again.
        le->OnChange = [this] { PasVeldenToe(); };
        label(S(veld), caption, le);
    };
    const auto edit = [this, &label](const char* veld, const char* caption) {
        auto* ed = Named<TQumoDBEdit>(S("ED") + S(veld), this);
        ed->Bind(FDSWeigeringen, S(veld));
        label(S(veld), caption, ed);
    };
    auto* datum = Named<TQumoDBDateEdit>(S("EDDWE_TIJDSTIP"), this);
    datum->Bind(FDSWeigeringen, S("DWE_TIJDSTIP"));
    label(S("DWE_TIJDSTIP"), "Weigeringsdatum", datum);
    // The time of the moment, edited on its own.
    FTETijdstip = Named<QTimeEdit>(S("TEDWE_TIJDSTIP"), this);
    FTETijdstip->setDisplayFormat(S("HH:mm"));
    // Writes the typed time into the moment and keeps its date. Without a date there is nothing to
    // attach the time to, and the entry is not stored. With 1 September 10:00 in the field and
    // 11:30 typed, the field becomes 1 September 11:30.
    connect(FTETijdstip, &QTimeEdit::editingFinished, this, [this] {
        RunUserAction([this] {
            if (FLadenTijd || !FCDSWeigeringen->Active())
                return;
            TField* field = FCDSWeigeringen->FieldByName(S("DWE_TIJDSTIP"));
            const QDate dag = field->IsNull() ? QDate() : field->Value().toDateTime().date();
            // An unchanged time returns here, so that merely leaving the editor does not put the
            // record in edit.
            if (!dag.isValid() || field->Value().toDateTime().time() == FTETijdstip->time())
                return;
            // An insert or a running edit is left as it is; only a record that is being browsed
            // needs Edit before its field can be set.
            if (FCDSWeigeringen->State() == dsBrowse)
                FCDSWeigeringen->Edit();
            field->SetValue(QDateTime(dag, FTETijdstip->time()));
        });
    });
    auto* tijdLabel = Named<QLabel>(S("LBWeigeringstijdstip"), S("Weigeringstijdstip"), this);
    // The moment has two editors on one field. The date takes the key DWE_TIJDSTIP, so the time
    // gets a key of its own that is not a field name.
    FLabels.insert(S("Weigeringstijdstip"), tijdLabel);
    FEditors.insert(S("Weigeringstijdstip"), FTETijdstip);
    velden->addRow(tijdLabel, FTETijdstip);
    FBNu = Named<QPushButton>(S("BNu"), S("Nu"), this);
    connect(FBNu, &QPushButton::clicked, this, [this] { RunUserAction([this] { ZetNu(); }); });
    velden->addRow(QString(), FBNu);
    lookup("DWE_VESTIGINGSPLAATS_FK", "Vestigingsplaats", FCDSSites, "VP_ID", "VP_CODE");
    lookup("DWE_ADMGROEP_FK", "Administratieve groep", FCDSAG, "AG_ID", "AG_CODE");
    lookup("DWE_TYPEBO_FKP", "Type buitengewoon", FCDSTpbo, "P_ID", "P_CODE");
    lookup("DWE_REDEN_FKP", "Reden", FCDSRedenen, "P_ID", "P_CODE");
    auto* start = Named<TQumoDBDateEdit>(S("EDDWE_STARTUITSLUITING"), this);
    start->Bind(FDSWeigeringen, S("DWE_STARTUITSLUITING"));
    label(S("DWE_STARTUITSLUITING"), "Start tuchtmaatregel", start);
    // Kept apart because PasVeldenToe changes its text with the reason.
    FLBStart = FLabels.value(S("DWE_STARTUITSLUITING"));
    lookup("DWE_CAPACITEITSOORT_FKP", "Capaciteitsoort", FCDSCaso, "P_ID", "P_CODE");
    edit("DWE_CAPACITEIT", "Capaciteit");
    lookup("DWE_WACHTRIJSOORT_FKP", "Wachtrijsoort", FCDSWaso, "P_ID", "P_CODE");
    edit("DWE_WACHTRIJPLAATS", "Wachtrijplaats");
    // The list shows the calculated code, while the refusal stores KG_ID.
    lookup("DWE_PEDAGOGISCHEEENHEID_FK", "Pedagogische eenheid", FCDSKlasgroepen, "KG_ID", "TeTonenCode");

    FBCommunicatie = new QToolButton(this);
    FBCommunicatie->setText(S("Discimus communicatie"));
    FBCommunicatie->setObjectName(S("BDiscimusCommunicatie"));
    // With this mode a click on the button itself opens the overview at once and only the arrow
    // opens the menu, so both signals are connected.
    FBCommunicatie->setPopupMode(QToolButton::MenuButtonPopup);
    FMNCommunicatie = Named<QMenu>(S("PMCommunicatie"), FBCommunicatie);
    auto* overzicht = FMNCommunicatie->addAction(S("Overzicht communicatie"));
    overzicht->setObjectName(S("AOverzichtCommunicatie"));
    connect(overzicht, &QAction::triggered, this, [this] { RunUserAction([this] { OverzichtCommunicatie(); }); });
    FBCommunicatie->setMenu(FMNCommunicatie);
    connect(FBCommunicatie, &QToolButton::clicked, this, [this] { RunUserAction([this] { OverzichtCommunicatie(); }); });
    velden->addRow(QString(), FBCommunicatie);
    FBWijzigAdres = Named<QPushButton>(S("BWijzigAdres"), S("Wijzig adres"), this);
    connect(FBWijzigAdres, &QPushButton::clicked, this, [this] { RunUserAction([this] { WijzigAdres(); }); });
    velden->addRow(QString(), FBWijzigAdres);

    auto* top = new QFormLayout;
    top->addRow(S("Instelling"), FLEInstelling);
    top->addRow(S("Schooljaar"), FLESchooljaar);
    auto* onder = new QHBoxLayout;
    onder->addWidget(FAdres);
    onder->addLayout(velden);
    auto* tools = new QToolBar(this);
    // Insert, edit and delete come from the base form and reach this screen through the OnCan
    // handlers and the events of the data set.
    tools->addActions(RecordActions());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(top);
    layout->addWidget(FLBRegister);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);
}

TDiscimusGeweigerdeInschrijvingenForm::~TDiscimusGeweigerdeInschrijvingenForm() = default;

void TDiscimusGeweigerdeInschrijvingenForm::InitDataModule()
{
    // Only sets that need no parameters open here. The sites, groups, units and options depend on
    // the selection, and ToonWeigeringen opens those.
    for (TQumoClientDataSet* ds : {FCDSInstellingen, FCDSSchooljaren, FCDSHoof, FCDSRedenen, FCDSCaso, FCDSWaso,
                                   FCDSTpbo})
        ds->Open();
}

// Takes the institution from the browser the screen was opened from. Both errors are raised before
// the lookup is touched: without IS_ID no institution can be found, and SC_HOOFDSTRUCTUUR_FKP is
// the field from which ToonWeigeringen derives the main structure. Without a master the selection
// stays as it is.
void TDiscimusGeweigerdeInschrijvingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    if (!master->DataSet() || !master->DataSet()->FindField(S("IS_ID")))
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    TDataSource* instelling = FindDataSourceInChain(master, S("IS_ID"));
    if (!instelling || !instelling->DataSet() || !instelling->DataSet()->FindField(S("SC_HOOFDSTRUCTUUR_FKP")))
        Qumoutils::RaiseClientError(S("Kon veld SC_HOOFDSTRUCTUUR_FKP niet bepalen"));
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

void TDiscimusGeweigerdeInschrijvingenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The defaults are set only at the first showing; later ones would otherwise overwrite the
    // user's selection.
    if (FShown)
        return;
    FShown = true;
    FSelectingLeerling = false;
    // Of the communication menu only its first item is offered.
    const QList<QAction*> items = FMNCommunicatie->actions();
    // The loop walks over a copy of the action list, so removing an action does not shift the ones
    // still to come.
    for (int i = 1; i < items.size(); ++i)
        FMNCommunicatie->removeAction(items.at(i));
    if (Adminprefs::VoorkeurInstelling() > 0)
        FLEInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
    // The school year after the work year: the one whose code is one higher.
    const QVariant werkCode = FCDSSchooljaren->Lookup(S("SJ_ID"), Adminprefs::WerkJaarID(), S("SJ_CODE"));
    // With work year code 2026 the school year with code "2027" is looked up. If either lookup
    // finds nothing, the school year is left as it is.
    if (!werkCode.isNull()) {
        const QVariant volgend =
            FCDSSchooljaren->Lookup(S("SJ_CODE"), QString::number(werkCode.toInt() + 1), S("SJ_ID"));
        // This comes after the institution, so when both are found this change is the one that
        // loads the refusals.
        if (!volgend.isNull())
            FLESchooljaar->SetLookupID(volgend.toLongLong());
    }
}

// Gives the code behind an id field of the current refusal, or an empty text when there is no row,
// no value or no match. The rules compare codes, while the record holds ids.
QString TDiscimusGeweigerdeInschrijvingenForm::CodeVan(TQumoClientDataSet* codes, const QString& veld) const
{
    // During an insert the set may still count as empty, so an empty set is turned down only while
    // browsing.
    if (!FCDSWeigeringen->Active() || (FCDSWeigeringen->IsEmpty() && FCDSWeigeringen->State() == dsBrowse))
        return QString();
    const TField* field = FCDSWeigeringen->FindField(veld);
    if (field == nullptr || field->IsNull())
        return QString();
    return codes->Lookup(S("P_ID"), field->Value(), S("P_CODE")).toString();
}

// The structure of the chosen administrative group, read from the group list itself. It can differ
// from FHoofdstructuur, which belongs to the institution and only drives the filters. Without a
// group it is empty, and then the type of special education does not apply.
QString TDiscimusGeweigerdeInschrijvingenForm::AGHoofdstructuur() const
{
    const TField* field = FCDSWeigeringen->Active() ? FCDSWeigeringen->FindField(S("DWE_ADMGROEP_FK")) : nullptr;
    if (field == nullptr || field->IsNull() || !FCDSAG->Active())
        return QString();
    return FCDSAG->Lookup(S("AG_ID"), field->Value(), S("P_CODE")).toString();
}

// Loads everything that depends on the selection. The old refusals and address are closed before
// the ids are checked, so an incomplete selection shows an empty screen and not the rows of the
// previous one.
void TDiscimusGeweigerdeInschrijvingenForm::ToonWeigeringen()
{
    FIS_ID = int(FLEInstelling->GetLookupID());
    FSJ_ID = int(FLESchooljaar->GetLookupID());
    FCDSAdres->Close();
    FCDSWeigeringen->Close();
    if (FIS_ID <= 0 || FSJ_ID <= 0)
        return;
    // The main structure of the institution: the code of the master's
    // SC_HOOFDSTRUCTUUR_FKP.
    TDataSet* master = FLEInstelling->LookupDataSet();
    if (master && master->Active() && master->FindField(S("SC_HOOFDSTRUCTUUR_FKP"))) {
        // The master holds the id of the structure, so it takes a second lookup, in FCDSHoof, to
        // get the code that CodeFilters expects.
        const QVariant fkp = master->Lookup(S("IS_ID"), FIS_ID, S("SC_HOOFDSTRUCTUUR_FKP"));
        FHoofdstructuur = fkp.isNull() ? QString() : FCDSHoof->Lookup(S("P_ID"), fkp, S("P_CODE")).toString();
    } else {
        // In this set SC_HOOFDSTRUCTUUR already holds the code, so the step through FCDSHoof is
        // not needed.
        FCDSInstellingen->Close();
        FCDSInstellingen->Open();
        FHoofdstructuur = FCDSInstellingen->Lookup(S("IS_ID"), FIS_ID, S("SC_HOOFDSTRUCTUUR")).toString();
    }
    FCDSOpties->Close();
    FCDSOpties->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FCDSOpties->ParamByName(S("SJ_ID"))->SetValue(FSJ_ID);
    FCDSOpties->Open();
    // One row from the options query is enough to close the screen for editing; the text in
    // FLBRegister then tells the user where to work instead.
    FEditable = FCDSOpties->IsEmpty();

    // The groups are fetched for the whole period of the school year, the units as they are on its
    // first day.
    const QVariant van = FCDSSchooljaren->Lookup(S("SJ_ID"), FSJ_ID, S("SJ_GELDIGVAN"));
    const QVariant tot = FCDSSchooljaren->Lookup(S("SJ_ID"), FSJ_ID, S("SJ_GELDIGTOT"));
    FCDSSites->Close();
    FCDSSites->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FCDSSites->Open();
    FCDSAG->Close();
    FCDSAG->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FCDSAG->ParamByName(S("van"))->SetValue(van);
    FCDSAG->ParamByName(S("tot"))->SetValue(tot);
    FCDSAG->Open();
    FCDSKlasgroepen->Close();
    FCDSKlasgroepen->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FCDSKlasgroepen->ParamByName(S("WerkDatum"))->SetValue(van);
    FCDSKlasgroepen->Open();

    // An empty reason filter is switched off explicitly. Going from a "121" institution to a "311"
    // one would otherwise leave the reasons of the first in force.
    const TCodeFilters filters = CodeFilters(FHoofdstructuur);
    if (FHoofdstructuur.startsWith(QLatin1Char('1')) || FHoofdstructuur.startsWith(QLatin1Char('2'))
        || FHoofdstructuur.startsWith(QLatin1Char('3'))) {
        FCDSRedenen->SetFilter(filters.Redenen);
        FCDSRedenen->SetFiltered(!filters.Redenen.isEmpty());
        FCDSCaso->SetFilter(filters.Capaciteitsoorten);
        FCDSCaso->SetFiltered(true);
    }

    FCDSWeigeringen->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FCDSWeigeringen->ParamByName(S("SJ_ID"))->SetValue(FSJ_ID);
    FCDSWeigeringen->Open();
    // The order is set after opening, when the columns of the new result exist.
    FGrid->SetColumnOrder({S("LL_NAAM"), S("LL_VOORNAAM"), S("LL_GEBOORTEDATUM"), S("DWE_TIJDSTIP"), S("DWE_REDEN")});
    FLBRegister->setText(FEditable ? QString() : S(cRegisterTekst));
    // Both also run for an empty list: the address fields then become blank and the editors are
    // disabled.
    ToonAdres();
    PasVeldenToe();
    if (FEditable && !FCDSWeigeringen->IsEmpty())
        if (QWidget* datum = FEditors.value(S("DWE_TIJDSTIP")))
            datum->setFocus();
}

// Brings the address panel and the notice in line with the current refusal. Without a pupil the
// address set stays closed and the fields are blank. NieuweWeigering calls it as well, as soon as
// the pupil is filled in, and then copies the name from the set opened here.
void TDiscimusGeweigerdeInschrijvingenForm::ToonAdres()
{
    FCDSAdres->Close();
    const TField* leerling = FCDSWeigeringen->Active() ? FCDSWeigeringen->FindField(S("DWE_LEERLING_FK")) : nullptr;
    const bool rij = leerling != nullptr && !leerling->IsNull();
    if (rij) {
        FCDSAdres->ParamByName(S("LL_ID"))->SetValue(FCDSWeigeringen->FieldByName(S("DWE_LEERLING_FK"))->Value());
        FCDSAdres->Open();
    }
    // The notice prints the current refusal.
    FCDSMededeling->Close();
    FCDSMededeling->ParamByName(S("DWE_ID"))->SetValue(HuidigeWeigering());
    // HuidigeWeigering gives -1 when there is no saved refusal, and the notice then stays closed.
    if (HuidigeWeigering() > 0)
        FCDSMededeling->Open();
    // A closed set or a missing field gives an empty text. Spaces are trimmed, so a number of only
    // blanks also falls back to the bis number.
    const auto nummer = [this](const char* veld) {
        const TField* field = FCDSAdres->Active() ? FCDSAdres->FindField(S(veld)) : nullptr;
        return field ? field->AsString().trimmed() : QString();
    };
    FEDNummer->setText(nummer("LL_RIJKSREGISTERNR").isEmpty() ? nummer("LL_BISNUMMER") : nummer("LL_RIJKSREGISTERNR"));
    // The panel takes the preference colour only when a pupil is shown, and the plain button
    // colour otherwise.
    const QColor kleur = rij ? Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()) : palette().color(QPalette::Button);
    FAdres->setStyleSheet(S("QLineEdit { background-color: %1; }").arg(kleur.name()));
}

// Applies the field rules to the editors. An editor is enabled when there is a row, editing is
// allowed and its field applies; its label is bold when the field applies, even if editing is
// closed. Changing the reason from CAP to DU during an edit enables the start date and empties the
// capacity, queue and unit fields.
void TDiscimusGeweigerdeInschrijvingenForm::PasVeldenToe()
{
    // A first insert may leave the set empty by count, so the insert state counts as a row too.
    const bool rij = FCDSWeigeringen->Active() && (!FCDSWeigeringen->IsEmpty() || FCDSWeigeringen->State() == dsInsert);
    const QString reden = CodeVan(FCDSRedenen, S("DWE_REDEN_FKP"));
    const TVeldenVanToepassing v = VeldenVanToepassing(AGHoofdstructuur(), reden, CodeVan(FCDSCaso, S("DWE_CAPACITEITSOORT_FKP")));
    FLBStart->setText(reden.toUpper() == S("VERSLAG") ? S("Datum verslag") : S("Start tuchtmaatregel"));
    const QHash<QString, bool> toepassing = {
        {S("DWE_TIJDSTIP"), true},
        {S("Weigeringstijdstip"), true},
        {S("DWE_VESTIGINGSPLAATS_FK"), true},
        {S("DWE_ADMGROEP_FK"), true},
        {S("DWE_REDEN_FKP"), true},
        {S("DWE_TYPEBO_FKP"), v.TypeBO},
        {S("DWE_STARTUITSLUITING"), v.StartUitsluiting},
        {S("DWE_CAPACITEITSOORT_FKP"), v.Capaciteit},
        {S("DWE_CAPACITEIT"), v.Capaciteit},
        {S("DWE_WACHTRIJSOORT_FKP"), v.Capaciteit},
        {S("DWE_WACHTRIJPLAATS"), v.Capaciteit},
        {S("DWE_PEDAGOGISCHEEENHEID_FK"), v.PedagogischeEenheid},
    };
    // Values are cleared only in a record that is already being edited. Scrolling through old
    // refusals also comes here and must not change them.
    const bool bewerkt = FCDSWeigeringen->State() == dsEdit || FCDSWeigeringen->State() == dsInsert;
    for (auto it = toepassing.constBegin(); it != toepassing.constEnd(); ++it) {
        QWidget* editor = FEditors.value(it.key());
        editor->setEnabled(rij && FEditable && it.value());
        if (bewerkt && !it.value() && FCDSWeigeringen->FindField(it.key())) {
            TField* field = FCDSWeigeringen->FieldByName(it.key());
            // Fields that are already empty are left alone, so they cause no needless change
            // event.
            if (!field->IsNull())
                field->Clear();
        }
        QFont font = FLabels.value(it.key())->font();
        font.setBold(rij && it.value());
        FLabels.value(it.key())->setFont(font);
    }
    FBNu->setEnabled(rij && FEditable);
    const TField* leerling = rij ? FCDSWeigeringen->FindField(S("DWE_LEERLING_FK")) : nullptr;
    FBCommunicatie->setEnabled(leerling != nullptr && !leerling->IsNull());
    // The dialog needs the id of an existing address, so a pupil without one cannot be edited from
    // here.
    FBWijzigAdres->setEnabled(FEditable && FCDSAdres->Active() && !FCDSAdres->IsEmpty()
                              && !FCDSAdres->FieldByName(S("LA_ID"))->IsNull());
    ToonTijd();
}

void TDiscimusGeweigerdeInschrijvingenForm::ToonTijd()
{
    // The flag tells the handler of the time editor that the form is filling it. The guard resets
    // it on every way out, also after an exception, or later entries by the user would be ignored.
    FLadenTijd = true;
    const auto klaar = qScopeGuard([this] { FLadenTijd = false; });
    const TField* field = FCDSWeigeringen->Active() ? FCDSWeigeringen->FindField(S("DWE_TIJDSTIP")) : nullptr;
    // A missing moment shows as 00:00, the same value that ControleerVoorBewaren refuses as not
    // filled in.
    FTETijdstip->setTime(field && !field->IsNull() ? field->Value().toDateTime().time() : QTime(0, 0));
}

// Sets date and time together, so it also works on a refusal that has no date yet, where the time
// editor alone stores nothing.
void TDiscimusGeweigerdeInschrijvingenForm::ZetNu()
{
    if (FCDSWeigeringen->State() == dsBrowse)
        FCDSWeigeringen->Edit();
    const QDateTime nu = QDateTime::currentDateTime();
    // Milliseconds are dropped: 14:05:09.731 is stored as 14:05:09.
    FCDSWeigeringen->FieldByName(S("DWE_TIJDSTIP"))
        ->SetValue(QDateTime(nu.date(), QTime(nu.time().hour(), nu.time().minute(), nu.time().second())));
    ToonTijd();
}

// Refuses the post at the first required field that is missing, with the cursor in its editor. The
// error ends the method, so the later checks may rely on the earlier ones, and the user gets one
// message at a time.
void TDiscimusGeweigerdeInschrijvingenForm::ControleerVoorBewaren(TDataSet& ds)
{
    // A text of only spaces counts as empty too.
    const auto leeg = [&ds](const char* veld) {
        const TField* field = ds.FieldByName(S(veld));
        return field->IsNull() || field->AsString().trimmed().isEmpty();
    };
    const auto fout = [this](const char* veld, const QString& tekst) {
        if (QWidget* editor = FEditors.value(S(veld)))
            editor->setFocus();
        Qumoutils::RaiseClientError(tekst);
    };
    if (leeg("DWE_TIJDSTIP"))
        fout("DWE_TIJDSTIP", S("Gelieve de weigeringsdatum in te vullen."));
    // Midnight stands for "no time given", because choosing only a date leaves the time at 00:00.
    // A refusal at exactly midnight can therefore not be saved.
    if (ds.FieldByName(S("DWE_TIJDSTIP"))->Value().toDateTime().time() == QTime(0, 0))
        fout("DWE_TIJDSTIP", S("Gelieve het weigeringstijdstip in te vullen."));
    if (leeg("DWE_VESTIGINGSPLAATS_FK"))
        fout("DWE_VESTIGINGSPLAATS_FK", S("Gelieve de vestigingsplaats in te vullen."));
    if (leeg("DWE_ADMGROEP_FK"))
        fout("DWE_ADMGROEP_FK", S("Gelieve de administratieve groep in te vullen."));
    const QString reden = CodeVan(FCDSRedenen, S("DWE_REDEN_FKP"));
    const TVeldenVanToepassing v = VeldenVanToepassing(AGHoofdstructuur(), reden, CodeVan(FCDSCaso, S("DWE_CAPACITEITSOORT_FKP")));
    // The type depends on the group alone, so it can be checked before the reason. The checks
    // below the reason depend on it and apply only to the fields that PasVeldenToe enables.
    if (v.TypeBO && leeg("DWE_TYPEBO_FKP"))
        fout("DWE_TYPEBO_FKP", S("Gelieve het type buitengewoon onderwijs in te vullen."));
    if (leeg("DWE_REDEN_FKP"))
        fout("DWE_REDEN_FKP", S("Gelieve de reden tot weigering in te vullen."));
    if (v.StartUitsluiting && leeg("DWE_STARTUITSLUITING"))
        fout("DWE_STARTUITSLUITING", reden.toUpper() == S("VERSLAG")
                                         ? S("Gelieve de datum van het verslag in te vullen")
                                         : S("Gelieve de start van de tuchtmaatregel in te vullen."));
    if (v.Capaciteit && leeg("DWE_CAPACITEITSOORT_FKP"))
        fout("DWE_CAPACITEITSOORT_FKP", S("Gelieve het soort capaciteit waarop geweigerd wordt in te vullen."));
    if (v.Capaciteit && leeg("DWE_CAPACITEIT"))
        fout("DWE_CAPACITEIT",
             S("Gelieve de beschikbare capaciteit, op het niveau waarop geweigerd wordt, in te vullen."));
    if (v.Capaciteit && leeg("DWE_WACHTRIJSOORT_FKP"))
        fout("DWE_WACHTRIJSOORT_FKP", S("Gelieve het soort wachtrij waarmee gewerkt wordt in te vullen."));
    if (v.Capaciteit && leeg("DWE_WACHTRIJPLAATS"))
        fout("DWE_WACHTRIJPLAATS", S("Gelieve de plaats in de wachtrij in te vullen"));
    if (v.PedagogischeEenheid && leeg("DWE_PEDAGOGISCHEEENHEID_FK"))
        fout("DWE_PEDAGOGISCHEEENHEID_FK",
             S("Gelieve de pedagogische eenheid, waarvoor de leerling geweigerd wordt, in te vullen."));
}

// Shows the calls about this pupil at this institution, not just those of the current refusal.
// Institution 12 and pupil 345 give the parameters "IS_ID=12,LL_ID=345".
void TDiscimusGeweigerdeInschrijvingenForm::OverzichtCommunicatie()
{
    if (!FCDSWeigeringen->Active() || FCDSWeigeringen->IsEmpty())
        return;
    const auto adres = [this](const char* veld) {
        const TField* field = FCDSAdres->Active() ? FCDSAdres->FindField(S(veld)) : nullptr;
        // Without an open address the header simply lacks the name; the overview itself needs only
        // the ids of the refusal.
        return field ? field->AsString() : QString();
    };
    TDepartementCallsDialog dialoog(this);
    dialoog.setObjectName(S("DepartementCallsDialog"));
    dialoog.SetHeader(S("Discimus communicatie voor weigering leerling %s %s"),
                      {adres("LL_VOORNAAM"), adres("LL_NAAM")});
    dialoog.InitData(DMQumo(), S("DSPDiscimusWeigering"),
                     S("IS_ID=%1,LL_ID=%2")
                         .arg(FCDSWeigeringen->FieldByName(S("DWE_INSTELLING_FK"))->AsInteger())
                         .arg(FCDSWeigeringen->FieldByName(S("DWE_LEERLING_FK"))->AsInteger()));
    Qumodlg::CenterOnScreen(dialoog);
    dialoog.ShowModal();
}

// Turns a plain insert into choosing a pupil first. The Insert below fires AfterInsert again,
// which comes back into this method; FSelectingLeerling makes that second call return at once
// instead of opening the dialog again.
void TDiscimusGeweigerdeInschrijvingenForm::NieuweWeigering()
{
    // The insert of the framework becomes the choice of the pupil.
    if (FSelectingLeerling)
        return;
    FSelectingLeerling = true;
    const auto klaar = qScopeGuard([this] { FSelectingLeerling = false; });
    // The empty row of the framework is dropped before the dialog opens, so when the user cancels
    // there, no half-filled refusal is left.
    FCDSWeigeringen->Cancel();
    TWeigeringNieuweLeerlingDialog dialoog(this);
    dialoog.InitConnection(GetConnection());
    if (dialoog.exec() != QDialog::Accepted || dialoog.LeerlingID() < 1)
        return;
    FCDSWeigeringen->Insert();
    FCDSWeigeringen->FieldByName(S("DWE_INSTELLING_FK"))->SetValue(FIS_ID);
    FCDSWeigeringen->FieldByName(S("DWE_SCHOOLJAAR_FK"))->SetValue(FSJ_ID);
    FCDSWeigeringen->FieldByName(S("DWE_LEERLING_FK"))->SetValue(dialoog.LeerlingID());
    // Has to come after the pupil's id and before the copying: it opens the address set from which
    // the names are taken. They are copied into the row so that the list shows the pupil before
    // the refusal is saved.
    ToonAdres();
    for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "LL_GEBOORTEDATUM"})
        FCDSWeigeringen->FieldByName(S(veld))->SetValue(FCDSAdres->FieldByName(S(veld))->Value());
    FCDSWeigeringen->FieldByName(S("DWE_FLAGS"))->SetAsInteger(0);
    // Run again because the earlier calls came before the pupil was known, and the buttons for
    // communication and address depend on the pupil.
    PasVeldenToe();
    if (QWidget* datum = FEditors.value(S("DWE_TIJDSTIP")))
        datum->setFocus();
}

void TDiscimusGeweigerdeInschrijvingenForm::WijzigAdres()
{
    // The same conditions as for the button, checked again so that the method does not depend on
    // the button's state.
    if (!FEditable || !FCDSAdres->Active() || FCDSAdres->IsEmpty() || FCDSAdres->FieldByName(S("LA_ID"))->IsNull())
        return;
    TWeigeringWijzigAdresDialog dialoog(this);
    dialoog.InitData(GetConnection(), FDSAdres, FCDSAdres->FieldByName(S("LL_ID"))->AsInteger(),
                     FCDSAdres->FieldByName(S("LA_ID"))->AsInteger());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // Reopening with the same pupil parameter fetches the address as the dialog saved it.
    FCDSAdres->Close();
    FCDSAdres->Open();
    // The refusal goes to the department again with the new address.
    if (FCDSWeigeringen->State() == dsBrowse)
        FCDSWeigeringen->Edit();
    TField* flags = FCDSWeigeringen->FieldByName(S("DWE_FLAGS"));
    // The bit is added and the others are kept: 4 becomes 5, and 5 stays 5. It is stored only when
    // the refusal is posted, so that post also goes through ControleerVoorBewaren.
    flags->SetAsInteger(flags->AsInteger() | 1);
}

bool TDiscimusGeweigerdeInschrijvingenForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The notice is fetched again right before printing, even if ToonAdres already opened it, so
    // changes saved since then are in the print.
    FCDSMededeling->Close();
    FCDSMededeling->ParamByName(S("DWE_ID"))->SetValue(HuidigeWeigering());
    FCDSMededeling->Open();
    return true;
}

void TDiscimusGeweigerdeInschrijvingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Fetches the notice only if it is closed or belongs to another refusal; after DoBeforePrint
    // for the same row nothing needs to be reloaded.
    if (FCDSMededeling->ParamByName(S("DWE_ID"))->Value().toInt() != HuidigeWeigering() || !FCDSMededeling->Active()) {
        FCDSMededeling->Close();
        FCDSMededeling->ParamByName(S("DWE_ID"))->SetValue(HuidigeWeigering());
        FCDSMededeling->Open();
    }
    params << S("DWE_ID=%1").arg(HuidigeWeigering());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TDiscimusGeweigerdeInschrijvingenForm::GetReportFileName(const QString& reportName)
{
    // The shipped layout unless the report folder has one of that name.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}

// The id of the current refusal, or -1 when the list is closed or empty or the row has no id yet.
// Callers use -1 as a parameter value or test for more than 0.
int TDiscimusGeweigerdeInschrijvingenForm::HuidigeWeigering() const
{
    const TField* id = FCDSWeigeringen->Active() && !FCDSWeigeringen->IsEmpty() ? FCDSWeigeringen->FindField(S("DWE_ID"))
                                                                                 : nullptr;
    return id && !id->IsNull() ? id->AsInteger() : -1;
}

QList<TDataSet*> TDiscimusGeweigerdeInschrijvingenForm::ExtraReportDataSets() const
{
    // The report reads the notice and the address beside the main set; ToonAdres keeps both on the
    // current refusal.
    return {FCDSMededeling, FCDSAdres};
}
