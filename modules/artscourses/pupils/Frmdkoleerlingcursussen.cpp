/*
 * Shows the courses of one pupil in one school on three tabs: the options followed, the subject
 * lines under them and the lesson times of the current line. The master browser supplies
 * institution and pupil. Opening the lines drives the rest: before it the code lists, options and
 * teachers are loaded, because the calculated texts of a line are looked up in them, and after it
 * the field handlers are attached and the detail panel is set. A line hangs on its option through
 * DKB_DKOVERIFICATIE_FK, and a new line is built from the line it was started on. FBezig holds
 * back several handlers while code fills fields or walks the lines; FTabBezig does the same for
 * tab changes made by code.
 */
#include "Frmdkoleerlingcursussen.h"

#include "Schermdelen.h"
#include "Colorbutton.h"
#include "Dlgdkonieuweloopbaan.h"
#include "Iscolor.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkocommon.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Dkoleerlingcursussen;

namespace {

constexpr auto cLoopbaanProvider = "DSPDKOVakkenEigenSchool";
constexpr auto cVerificatieProvider = "DSPDKOVerificatie";
constexpr auto cAdmgroepProvider = "DSPDKOSelectIngAdmGroep";
constexpr auto cVakProvider = "DSPSelectIngVak";
constexpr auto cKlasProvider = "DSPSelectDKOKlas";
constexpr auto cLeerkrachtProvider = "DSPSelectPersoneelInPeriode";
constexpr auto cInuitProvider = "DSPDKOSelectInuitInSchool";
constexpr auto cKlasLesProvider = "DSPDKOBrowseKlasLesmomenten";
constexpr auto cLoopbaanLesProvider = "DSPDKOLoopbaanLesmomenten";
constexpr auto cLokaalProvider = "DSPSelectLokaalPerIS";
constexpr auto cVestigingProvider = "DSPSelectVPPerIS";
constexpr auto cSchoolProvider = "DSPSelectDKOSchool";
constexpr auto cAndereAcademieProvider = "DSPSelectAndereAcademie";
constexpr auto cAfdrukLeerlingProvider = "DSPDKOLeerlingCursussenAfdruk";
constexpr auto cHistoriekProvider = "DSPDKOLeerlingHistoriek";
constexpr auto cOverzichtVakken = "Overzicht vakken";
// The size of the calculated text fields, except for DKB_LEERKRACHT, which gets 100, and
// DKB_Toelatingsperiode, which holds a single + or -.
constexpr int cKolom = 120;

// An insert counts as editing too. The callers use it to write or post only when a row is open for
// changes, and to stay away from a cursor that has unsaved work under it.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// A field that does not exist and a field that is null both give -1, so callers need no separate
// null test. VoorPost and FilterKlassen raise the result to 0 before they use it as flags, because
// -1 has all its bits set.
int Id(const TDataSet& rij, const char* veld)
{
    const TField* field = rij.FindField(S(veld));
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// The way back from Id: -1 and 0 become null, so a choice that was not made is stored as an empty
// foreign key. A copied line without a location has VP = -1, and NieuweRij then leaves
// DKB_VESTIGINGSPLAATS_FK empty.
QVariant IdOfNull(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

} // namespace

// The datasets and their handlers come first and BuildControls last, since the controls bind to
// the data sources and the lookup lists made here. The handlers in turn use the controls, so no
// dataset may be opened before the constructor is done.
TDKOLeerlingCursussenForm::TDKOLeerlingCursussenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("DKO Leerling cursussen"));
    SetTabCaption(S("Cursussen"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOLeerlingenForm"));

    FLoopbaan = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbaan"));
    FLoopbaan->SetIDField(S("DKB_ID"));
    FLoopbaan->SetChangedByField(S("DKB_VERANDERDDOOR"));
    FLoopbaan->SetChangedOnField(S("DKB_VERANDERDOP"));
    // These fields are filled by BerekenLoopbaan and have to be declared before the dataset opens.
    // The comparison goes through string_view because comparing two const char pointers would
    // compare addresses instead of text.
    for (const char* veld : {"DKB_LEERKRACHT", "AGOmschrijving", "DKV_TweedeOptie", "DKV_Financierbaar",
                             "DKV_Toelatingsvoorwaarde", "DKV_Onderwijsbehoeften", "AG_GRAAD", "AG_OPTIE",
                             "AG_OPTIEOMSCHRIJVING", "AG_LEERJAAR", "AG_SECTIE", "IV_CODE", "IV_NAAMGEBRUIKER",
                             "DKB_Vrijstelling"})
        FLoopbaan->AddCalcField(S(veld), TFieldType::ftString, veld == std::string_view("DKB_LEERKRACHT") ? 100 : cKolom);
    FLoopbaan->AddCalcField(S("DKB_Toelatingsperiode"), TFieldType::ftString, 1);
    FLoopbaan->OnCalcFields = [this](TDataSet& dataSet) { BerekenLoopbaan(dataSet); };
    // VoorOpenen opens the options, subjects and code lists before the first line arrives;
    // BerekenLoopbaan skips the texts of a subject or option list that is not active.
    FLoopbaan->BeforeOpen = [this](TDataSet&) { VoorOpenen(); };
    // The field handlers are attached first, then NaOpenen refreshes what depends on the rows.
    // Both run again at each open of the lines.
    FLoopbaan->AfterOpen = [this](TDataSet& dataSet) {
        BeschrijfLoopbaan(dataSet);
        NaOpenen();
    };
    FLoopbaan->BeforeInsert = [this](TDataSet&) { VoorInvoegen(); };
    FLoopbaan->OnNewRecord = [this](TDataSet& dataSet) { NieuweRij(dataSet); };
    FLoopbaan->AfterInsert = [this](TDataSet&) { NaInvoegen(); };
    FLoopbaan->BeforePost = [this](TDataSet& dataSet) { VoorPost(dataSet); };
    FLoopbaan->AfterPost = [this](TDataSet&) { ToonLesmomenten(); };
    // The options are read again after a delete, and the lesson times tab disappears when the last
    // line is gone.
    FLoopbaan->AfterDelete = [this](TDataSet&) {
        FVerificatie->Reopen();
        ToonLesmomenten();
    };
    // The lesson times follow the cursor only while their tab is in front, which saves two queries
    // per scroll on the other tabs. When the user goes to the tab later, TabGewijzigd opens them
    // for the line that is current then.
    FLoopbaan->AfterScroll = [this](TDataSet&) {
        DetailBijwerken();
        if (FTabs->currentWidget() == FTSLesmomenten)
            LesmomentenOpenen();
    };
    FDSLoopbaan = CreateDataSource(FLoopbaan);
    SetMainDataSource(FDSLoopbaan);
    // The lines follow the pupil of the master through LL_ID. The second parameter of the query,
    // SC_ID, is not linked but set by VoorOpenen just before each open.
    SetMasterKey(FLoopbaan, S("LL_ID"));
    SetFieldsToParams({S("DKB_ID")});
    // A new line copies its option, period and location from the current one, so an empty list
    // cannot take an insert. VoorInvoegen applies the same MagInvoegen again and raises an error,
    // for an insert that does not come through this test.
    OnCanInsert = [this](TQumoDBForm&) {
        return FLoopbaan->Active() && !FLoopbaan->IsEmpty() &&
               MagInvoegen(FLoopbaan->FieldByName(S("DKB_VAN"))->AsDate(), WerkjaarBegin(), WerkjaarEind());
    };

    FVerificatie = CreateClientDataSet(S(cVerificatieProvider), S("CDSVerificatie"));
    FVerificatie->SetIDField(S("DKV_ID"));
    FVerificatie->SetChangedByField(S("DKV_VERANDERDDOOR"));
    FVerificatie->SetChangedOnField(S("DKV_VERANDERDOP"));
    for (const char* veld : {"DKV_TWEEDEOPTIE", "DKV_Schooljaar", "DKV_Redenwijziging1", "DKV_Redenwijziging2",
                             "DKV_Toelatingsvoorwaarde", "AG_GRAAD", "AG_LEERJAAR", "AG_OPTIE", "AG_OPTIEOMSCHRIJVING",
                             "AG_SECTIE", "DKV_Financierbaarheid", "DKV_Onderwijsbehoeften",
                             "DKV_Onderwijsbehoeftencode"})
        FVerificatie->AddCalcField(S(veld), TFieldType::ftString, cKolom);
    FVerificatie->OnCalcFields = [this](TDataSet& dataSet) { BerekenVerificatie(dataSet); };
    FVerificatie->AfterOpen = [this](TDataSet& dataSet) { BeschrijfVerificatie(dataSet); };
    // Options are edited here but not created: raising in BeforeInsert stops the insert before a
    // row exists, whichever control asked for it.
    FVerificatie->BeforeInsert = [](TDataSet&) { Qumoutils::RaiseClientError(S("Invoegen is hier niet mogelijk.")); };
    FVerificatie->BeforePost = [this](TDataSet& dataSet) { VerificatieVoorPost(dataSet); };
    FVerificatie->AfterScroll = [this](TDataSet&) { VerificatieNaScroll(); };
    FDSVerificatie = CreateDataSource(FVerificatie);

    FAdmgroep = CreateClientDataSet(S(cAdmgroepProvider), S("CDSAdmgroep"));
    FVak = CreateClientDataSet(S(cVakProvider), S("CDSVak"));
    FKlas = CreateClientDataSet(S(cKlasProvider), S("CDSKlas"));
    FLeerkracht = CreateClientDataSet(S(cLeerkrachtProvider), S("CDSLeerkracht"));
    FSelectInuit = CreateClientDataSet(S(cInuitProvider), S("CDSSelectInuit"));
    FKlasLes = CreateClientDataSet(S(cKlasLesProvider), S("CDSKlasLes"));
    FDSKlasLes = CreateDataSource(FKlasLes);
    FLoopbaanLes = CreateClientDataSet(S(cLoopbaanLesProvider), S("CDSLoopbaanLes"));
    FLoopbaanLes->SetIDField(S("DLL_ID"));
    // Ties the lesson time to the current course line, the same line whose DKB_ID was the
    // parameter when the list was opened.
    FLoopbaanLes->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DLL_DKOLOOPBAAN_FK"))->SetValue(FLoopbaan->FieldByName(S("DKB_ID"))->Value());
        dataSet.FieldByName(S("DLL_DAG"))->SetAsInteger(0);
    };
    // The stored values are date-times; only their clock part goes to the check, so a differing
    // date part cannot influence the comparison of start and end.
    FLoopbaanLes->BeforePost = [](TDataSet& dataSet) {
        ControleerLesmoment(dataSet.FieldByName(S("DLL_VAN"))->Value().toDateTime().time(),
                            dataSet.FieldByName(S("DLL_TOT"))->Value().toDateTime().time());
    };
    FDSLoopbaanLes = CreateDataSource(FLoopbaanLes);
    // One handler serves both lists. The presence of DLL_DAG tells the pupil's own times from
    // those of the class, whose fields start with DKM_, and the prefix then builds the other field
    // names.
    for (TQumoClientDataSet* les : {FKlasLes, FLoopbaanLes})
        les->AfterOpen = [](TDataSet& dataSet) {
            const QString prefix = dataSet.FindField(S("DLL_DAG")) ? S("DLL_") : S("DKM_");
            TField* dag = dataSet.FieldByName(prefix + S("DAG"));
            // Only the shown text becomes the name of the day; the field keeps its number, which
            // is also what the Dag editor works on.
            dag->OnGetText = [](TField& field, QString& text, bool) { text = DagNaam(field.AsInteger()); };
            for (const auto& [veld, titel] : {std::pair{"DAG", "Dag"}, std::pair{"VAN", "Van"}, std::pair{"TOT", "Tot"}})
                dataSet.FieldByName(prefix + S(veld))->SetDisplayLabel(S(titel));
            dataSet.FieldByName(S("LK_CODE"))->SetDisplayLabel(S("Lokaal"));
            for (const QString& tijd : {prefix + S("VAN"), prefix + S("TOT")})
                dataSet.FieldByName(tijd)->SetDisplayFormat(S("hh:nn"));
            // The technical columns are hidden by their names, so a key or change stamp added to
            // either query later stays out of the grid without a change here, as long as it
            // follows the same naming.
            for (int i = 0; i < dataSet.FieldCount(); ++i) {
                TField* field = dataSet.Fields(i);
                const QString naam = field->FieldName();
                if (naam.endsWith(S("_ID")) || naam.endsWith(S("_FK")) || naam.contains(S("VERANDERD")))
                    field->SetVisible(false);
            }
        };
    FLokalen = CreateClientDataSet(S(cLokaalProvider), S("CDSSelectLokaal"));
    FVestigingen = CreateClientDataSet(S(cVestigingProvider), S("CDSSelectVestigingsplaats"));
    FScholen = CreateClientDataSet(S(cSchoolProvider), S("CDSSelectSchool"));
    FAndereAcademie = CreateClientDataSet(S(cAndereAcademieProvider), S("CDSSelectAndereAcademie"));
    FAfdrukLeerling = CreateClientDataSet(S(cAfdrukLeerlingProvider), S("CDSLeerling"));
    FHistoriek = CreateClientDataSet(S(cHistoriekProvider), S("CDSHistoriek"));
    // Creates the code lists in advance, so that VoorOpenen finds them in FCodes and can open them
    // before the lines are calculated. A type missing here would be added to FCodes at its first
    // use, and VoorOpenen loops over that same list.
    for (const char* type : {"FIND", "DKGR", "LSFRQ", "DKOA", "KGLJ", "DKSC", "DKVV", "DKTVW", "DKVRW", "ONDB"})
        Codes(type);

    AddFormLink(S("Inschrijfwizard"), S("Inschrijfwizard"), S("TDKOInschrijfWizardForm"));
    AddFormLink(S("InschrijfwizardND"), S("InschrijfwizardND"), S("TDKOInschrijfWizardNDForm"));
    SetShippedReportFolder(S(":/artscourses/pupils/reports"));
    AddReportDef(S("Overeenkomsrt 50% leerling"), S("DKOOvereenkomst50.arf"));
    AddReportDef(S("Fiche met historiek cursussen"), S("dkollhistoriek.arf"));

    BuildControls();
}

// Returns the one list of a code type, made at the first request and found by name afterwards.
// AdoptClientDataSet takes over the new object and FCodes keeps the plain pointer it returns, so
// callers must not delete it. The list is not opened here.
TQumoParamClientDataset* TDKOLeerlingCursussenForm::Codes(const char* type)
{
    for (const auto& [naam, lijst] : std::as_const(FCodes))
        if (naam == S(type))
            return lijst;
    auto* lijst = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(type), GetConnection()));
    lijst->SetName(S("CDS") + S(type));
    FCodes << qMakePair(S(type), lijst);
    return lijst;
}

// A null id gives an empty text, so callers can compare with a code such as 3 or 4 directly: a
// line without an exemption simply matches none of them.
QString TDKOLeerlingCursussenForm::CodeVan(const char* type, const QVariant& id)
{
    return id.isNull() ? QString() : Codes(type)->CodeFromID(id.toLongLong());
}

// Reads P_EXTRA by moving the cursor of the code list to the id, and therefore opens the list
// itself when needed. A null or unknown id gives an empty text.
QString TDKOLeerlingCursussenForm::ExtraVan(const char* type, const QVariant& id)
{
    TQumoParamClientDataset* lijst = Codes(type);
    if (id.isNull())
        return {};
    if (!lijst->Active())
        lijst->Open();
    return lijst->Locate(S("P_ID"), id) ? lijst->FieldByName(S("P_EXTRA"))->AsString() : QString();
}

QString TDKOLeerlingCursussenForm::OmschrijvingVan(const char* type, const QVariant& id)
{
    return id.isNull() ? QString() : Codes(type)->DescriptionFromID(id.toLongLong());
}

// Both bounds of the work year are derived from Adminprefs::WerkDatum() at each call and not
// stored, so they move along when that date changes.
QDate TDKOLeerlingCursussenForm::WerkjaarBegin() const
{
    return Dbchecks::GetSchooljaarStartFrom(Adminprefs::WerkDatum().date());
}

QDate TDKOLeerlingCursussenForm::WerkjaarEind() const
{
    return Dbchecks::GetSchooljaarEndExtFrom(Adminprefs::WerkDatum().date());
}

void TDKOLeerlingCursussenForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBCursussen"));
    FJaarMenu = Named<QMenu>(S("PMJaarFilter"), this);
    auto* groep = new QActionGroup(this);
    // The position of a text is the filter number: 0 is this year, 1 this and the previous year, 2
    // all years. DoFilterJaren compares it with the data of the actions, passes it to JaarFilter
    // and has it saved in the settings, so changing the order would give saved settings another
    // meaning.
    const char* teksten[] = {"&Huidig  schooljaar", "Huidig en &vorig jaar", "&Alle schooljaren"};
    for (int tag = 0; tag < 3; ++tag) {
        QAction* actie = FJaarMenu->addAction(S(teksten[tag]));
        actie->setObjectName(S("AJaarFilter%1").arg(tag));
        actie->setCheckable(true);
        actie->setData(tag);
        groep->addAction(actie);
        connect(actie, &QAction::triggered, this, Guarded([this, tag] { DoFilterJaren(tag); }));
        FJaarActies << actie;
    }
    auto* jaren = Named<QToolButton>(S("BJaarFilter"), tools);
    jaren->setText(S("Schooljaren"));
    jaren->setMenu(FJaarMenu);
    jaren->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(jaren);
    BouwActies(tools);
    layout->addWidget(tools);

    FTabs = Named<QTabWidget>(S("PCCursussen"), this);
    FTSOpties = BouwOpties(FTabs);
    FTabs->addTab(FTSOpties, S("Gevolgde opties"));
    FTSVakken = BouwVakken(FTabs);
    FTabs->addTab(FTSVakken, S("Gevolgde vakken"));
    FTSLesmomenten = BouwLesmomenten(FTabs);
    FTabs->addTab(FTSLesmomenten, S("Lesmomenten"));
    // The start tab is chosen before currentChanged is connected, so TabGewijzigd does not run on
    // a half-built form. FVorigeTab is therefore set by hand; without it the first real change
    // would not know which tab was left.
    FTabs->setCurrentWidget(FTSVakken);
    FVorigeTab = FTSVakken;
    // TabGewijzigd can throw when an option is refused, and Qt does not support exceptions that
    // leave a slot, so it is called through RunUserAction and not directly.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) {
        RunUserAction([this, index] { TabGewijzigd(index); });
    });
    layout->addWidget(FTabs, 1);
}

QWidget* TDKOLeerlingCursussenForm::BouwOpties(QWidget* parent)
{
    auto* pagina = Named<QWidget>(S("TSOpties"), parent);
    auto* layout = new QVBoxLayout(pagina);
    FLOpties = Named<QLabel>(S("LOpties"), S("Alle opties"), pagina);
    layout->addWidget(FLOpties);
    FGROpties = Schermdelen::Grid(pagina, "GROpties", FDSVerificatie);
    // An option is coloured by the date of its enrolment and a subject line by its own start date,
    // both through RijKleur, so both tabs use the same two colours.
    FGROpties->SetOnGetRowColor([this](const TGridRow& row) {
        return RijKleur(row.Value(S("IU_DATUMINSCHRIJVING")).toDate());
    });
    layout->addWidget(FGROpties, 1);
    auto* velden = new QGridLayout;
    // Counts fields, not grid rows: a field stands on row rij / 2, with its label in column 0 or 2
    // and its editor to the right of it. The admin group is placed by hand as field 0, so
    // Financierbaarheid is field 1 and lands on row 0, columns 2 and 3; Toelatingsvoorwaarde is
    // field 2 and starts row 1.
    int rij = 0;
    const auto code = [&](const char* veld, const char* type, const char* naam, const char* titel) {
        auto* combo = Named<TQumoParamLookupCombo>(S(naam), pagina);
        combo->SetParamType(S(type));
        combo->Bind(FDSVerificatie, S(veld));
        velden->addWidget(new QLabel(S(titel), pagina), rij / 2, (rij % 2) * 2);
        velden->addWidget(combo, rij / 2, (rij % 2) * 2 + 1);
        ++rij;
        return combo;
    };
    auto* groep = Schermdelen::Keuze(pagina, "LUAdmGroep", FAdmgroep, "AG_ID", "AG_OMSCHRIJVING");
    groep->Bind(FDSVerificatie, S("DKV_ADMGROEP_FK"));
    velden->addWidget(new QLabel(S("Adm. groep"), pagina), 0, 0);
    velden->addWidget(groep, 0, 1);
    ++rij;
    FFinancierbaarheid = code("DKV_FINANCIERBAARHEID_FKP", "FIND", "CBFinancierbaarheid", "Financierbaarheid");
    code("DKV_TOELATINGSVOORWAARDE_FKP", "DKTVW", "CBToelatingsvoorwaarde", "Toelatingsvoorwaarde");
    code("DKV_ONDERWIJSBEHOEFTEN_FKP", "ONDB", "CBOnderwijsbehoeften", "Onderwijsbehoeften");
    code("DKV_REDENWIJZIGING1_FKP", "DKVRW", "CBRedenWijziging1", "Reden wijziging oktober");
    code("DKV_REDENWIJZIGING2_FKP", "DKVRW", "CBRedenWijziging2", "Reden wijziging februari");
    // Each box shows one bit of the single field DKV_FLAGS. They stand two to a row from grid row
    // 4 on, below the six fields that take rows 0 to 2: the third box has v = 2 and so comes on
    // row 5, column 0.
    const struct
    {
        int Bit;
        const char* Naam;
        const char* Tekst;
    } vlaggen[] = {{cBitTweedeOptie, "CBTweedeOptie", "Tweede optie"},
                   {cBitNietOfficieel, "CBNietOfficieel", "Niet officiëel"},
                   {cBitGeenControleFinancierbaarheid, "CBGeenControle", "Geen controle op financierbaarheid uitvoeren"},
                   {cBitOptieGeslaagd, "CBOptieGeslaagd", "&Geslaagd"},
                   {cBitWebInschrijving, "CBWebInschrijving", "Web inschrijving"},
                   {cBitWebNietGeverifieerd, "CBWebNietGeverifieerd", "Niet geverifieerde web inschrijving"}};
    int v = 0;
    for (const auto& vlag : vlaggen) {
        auto* box = Named<TQumoDBCheckFlags>(S(vlag.Naam), pagina);
        box->setText(S(vlag.Tekst));
        box->Bind(FDSVerificatie, S("DKV_FLAGS"), vlag.Bit);
        velden->addWidget(box, 4 + v / 2, (v % 2) * 2, 1, 2);
        // Kept because VerificatieNaScroll locks this box for admin groups whose code makes the
        // option unofficial by itself.
        if (vlag.Bit == cBitNietOfficieel)
            FNietOfficieel = box;
        ++v;
    }
    layout->addLayout(velden);
    return pagina;
}

// Gives a points field its own display and input. The typed text is parsed and checked before
// SetValue, so a value that the check refuses with an error does not reach the field. The handlers
// sit on the field objects, so the dataset must be open; BeschrijfLoopbaan calls this after each
// open.
void TDKOLeerlingCursussenForm::PuntenVeld(const char* veld, bool score)
{
    TField* field = FLoopbaan->FieldByName(S(veld));
    field->OnGetText = [](TField& f, QString& text, bool) { text = PuntenTekst(f.Value()); };
    field->OnSetText = [score](TField& f, const QString& text) {
        const QVariant waarde = PuntenUitTekst(text);
        if (score)
            ControleerGetypteScore(waarde);
        else
            ControleerGetyptePunten(waarde);
        f.SetValue(waarde);
    };
}

QWidget* TDKOLeerlingCursussenForm::BouwVakken(QWidget* parent)
{
    auto* pagina = Named<QWidget>(S("TSVakken"), parent);
    auto* layout = new QVBoxLayout(pagina);
    FLVakken = Named<QLabel>(S("LVakken"), S("Alle vakken"), pagina);
    layout->addWidget(FLVakken);
    auto* splitter = new QSplitter(Qt::Vertical, pagina);
    FGRLoopbaan = Schermdelen::Grid(splitter, "GRLoopbaan", FDSLoopbaan);
    FGRLoopbaan->SetOnGetRowColor([this](const TGridRow& row) { return RijKleur(row.Value(S("DKB_VAN")).toDate()); });
    splitter->addWidget(FGRLoopbaan);
    auto* detail = Named<QWidget>(S("PDetail"), splitter);
    auto* velden = new QGridLayout(detail);
    int rij = 0;
    int kolom = 0;
    // Fills the panel from left to right with two label and editor pairs per row. The lambda
    // shares rij and kolom by reference with the code below, so the order of the calls is the
    // layout: Van and Tot take row 0, Vak and Klas row 1.
    const auto plaats = [&](QWidget* label, QWidget* editor) {
        velden->addWidget(label, rij, kolom * 2);
        velden->addWidget(editor, rij, kolom * 2 + 1);
        if (++kolom == 2) {
            kolom = 0;
            ++rij;
        }
    };
    const auto label = [&](const char* tekst) { return new QLabel(S(tekst), detail); };
    const auto edit = [&](const char* veld, const char* naam, const char* tekst) {
        auto* e = Schermdelen::Veld<TQumoDBEdit>(detail, naam, FDSLoopbaan, veld);
        plaats(label(tekst), e);
        return e;
    };
    const auto datum = [&](const char* veld, const char* naam, const char* tekst) {
        auto* e = Basescreens::DateBox(detail, S(naam));
        e->Bind(FDSLoopbaan, S(veld));
        plaats(label(tekst), e);
    };
    const auto lookup = [&](const char* veld, const char* naam, const char* tekst, TQumoClientDataSet* lijst,
                            const char* id, const char* toon) {
        auto* l = Schermdelen::Keuze(detail, naam, lijst, id, toon);
        l->Bind(FDSLoopbaan, S(veld));
        plaats(label(tekst), l);
        return l;
    };
    datum("DKB_VAN", "EDVan", "Van");
    datum("DKB_TOT", "EDTot", "Tot");
    auto* vak = lookup("DKB_INGERICHTVAK_FK", "LUVak", "Vak", FVak, "IV_ID", "IV_NAAMGEBRUIKER");
    // With a class chosen only the class's subject is offered.
    vak->OnDropDown = [this](qint64&) {
        const QVariant klas = FLoopbaan->Active() ? FLoopbaan->FieldByName(S("DKB_KLAS_FK"))->Value() : QVariant();
        if (klas.isNull() || !FKlas->Locate(S("KL_ID"), klas))
            return;
        // The class was just located, so its own subject is the one offered. A class without a
        // subject gives IV_ID = -1, and the list then offers no subject with a real id.
        FVak->SetFilter(S("(IV_ID = %1)").arg(std::max(-1, Id(*FKlas, "IV_ID"))));
        FVak->SetFiltered(true);
    };
    // The filter has to go as soon as the list closes: BerekenLoopbaan and VakGewijzigd look up
    // subjects in the same dataset, and a remaining filter would hide the subjects of the other
    // lines from them.
    vak->OnCloseUp = [this] {
        FVak->SetFiltered(false);
        FVak->SetFilter(QString());
    };
    FLUKlas = lookup("DKB_KLAS_FK", "LUKlas", "Klas", FKlas, "KL_ID", "KL_CODE");
    // The classes offered depend on the line, so the filter is built anew each time the list drops
    // down and taken away when it closes.
    FLUKlas->OnDropDown = [this](qint64&) { FilterKlassen(); };
    FLUKlas->OnCloseUp = [this] { KlassenFilterOpheffen(); };
    auto* klasOud = Named<TQumoDBEdit>(S("EDKlasCode"), detail);
    klasOud->setReadOnly(true);
    klasOud->Bind(FDSLoopbaan, S("KL_CODE"));
    auto* klasOms = Named<TQumoDBEdit>(S("EDKlasOmschrijving"), detail);
    klasOms->setReadOnly(true);
    klasOms->Bind(FDSLoopbaan, S("KL_OMSCHRIJVING"));
    // The class of an earlier year, read only, where the picker of the work
    // year stands.
    FKlasOud = Named<QWidget>(S("PKlasOud"), detail);
    auto* oud = new QHBoxLayout(FKlasOud);
    oud->setContentsMargins(0, 0, 0, 0);
    oud->addWidget(klasOud);
    oud->addWidget(klasOms, 1);
    // Puts the read-only class in the cell of the class picker. Klas was the second pair of its
    // row, so rij has already moved on to 2 and kolom is back at 0; rij - 1 gives row 1, and
    // column 3 is the editor of the second pair. DetailBijwerken shows one of the two at a time.
    velden->addWidget(FKlasOud, rij - (kolom == 0 ? 1 : 0), 3);
    lookup("DKB_LEERKRACHT_FK", "LULeerkracht", "Leerkracht", FLeerkracht, "PS_ID", "PS_NAAM");
    lookup("DKB_VESTIGINGSPLAATS_FK", "LUVestiging", "Vestiging", FVestigingen, "VP_ID", "VP_NAAM");
    auto* vrijstelling = Named<TQumoParamLookupCombo>(S("CBVrijstelling"), detail);
    vrijstelling->SetParamType(S("DKVV"));
    vrijstelling->Bind(FDSLoopbaan, S("DKB_VRIJSTELLING_FKP"));
    plaats(label("Vrijstelling"), vrijstelling);
    auto* frequentie = Named<TQumoParamLookupCombo>(S("CBFrequentie"), detail);
    frequentie->SetParamType(S("LSFRQ"));
    frequentie->Bind(FDSLoopbaan, S("DKB_FREQUENTIE_FKP"));
    plaats(label("Frequentie"), frequentie);
    auto* reden = Named<TQumoDBEdit>(S("EDReden"), detail);
    reden->setMaxLength(50);
    reden->Bind(FDSLoopbaan, S("DKB_REDEN"));
    FReden = reden;
    FLReden = label("Reden vrijstelling");
    FLReden->setObjectName(S("LReden"));
    plaats(FLReden, reden);
    FBSchool = Named<QPushButton>(S("BSchool"), S("School..."), detail);
    connect(FBSchool, &QPushButton::clicked, this, Guarded([this] { SchoolClick(); }));
    plaats(new QLabel(detail), FBSchool);
    auto* toelating = Named<TQumoDBEdit>(S("EDToelatingsReden"), detail);
    toelating->setMaxLength(50);
    // The same field as the exemption reason above, under another label: DKB_REDEN holds either
    // text. DetailBijwerken decides separately for both editors whether they are visible, this one
    // by the toelatingsperiode flag.
    toelating->Bind(FDSLoopbaan, S("DKB_REDEN"));
    FToelatingsReden = toelating;
    FLToelatingsReden = label("Reden toelatingsperiode");
    FLToelatingsReden->setObjectName(S("LToelatingsReden"));
    plaats(FLToelatingsReden, toelating);
    edit("DKB_WEEKNUMMER", "EDWeeknummer", "Weeknummer");
    edit("DKB_LESTIJDEN", "EDLestijden", "Lestijden");
    // Limits the typing to digits and commas for the points and the score; the two maximum fields
    // do not get it. It does not judge the number: a text such as 1,,2 passes here and is left to
    // the parse in PuntenVeld.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(S("[0-9,]*")), this);
    for (const auto& [veld, naam, tekst] :
         {std::tuple{"DKB_PUNTLERAAR", "EDPuntLeraar", "Punten leraar"}, std::tuple{"DKB_MAXLERAAR", "EDMaxLeraar", "Maximum leraar"},
          std::tuple{"DKB_PUNTJURY", "EDPuntJury", "Punten jury"}, std::tuple{"DKB_MAXJURY", "EDMaxJury", "Maximum jury"},
          std::tuple{"DKB_SCORE", "EDScore", "Score"}}) {
        auto* e = edit(veld, naam, tekst);
        if (QString::fromLatin1(veld).startsWith(S("DKB_PUNT")) || QString::fromLatin1(veld) == S("DKB_SCORE"))
            e->setValidator(validator);
    }
    const struct
    {
        int Bit;
        const char* Naam;
        const char* Tekst;
    } vlaggen[] = {{cBitToelatingsperiode, "CBToelatingsperiode", "Toelatingsperiode"},
                   {cBitVestigingHoofdinschrijving, "CBVestigingHoofdinschrijving", "Vestiging hoofdinschrijving"},
                   {cBitGeslaagd, "CBGeslaagd", "&Geslaagd"}};
    for (const auto& vlag : vlaggen) {
        auto* box = Named<TQumoDBCheckFlags>(S(vlag.Naam), detail);
        box->setText(S(vlag.Tekst));
        box->Bind(FDSLoopbaan, S("DKB_FLAGS"), vlag.Bit);
        plaats(new QLabel(detail), box);
    }
    splitter->addWidget(detail);
    splitter->setStretchFactor(0, 1);
    layout->addWidget(splitter, 1);
    return pagina;
}

QWidget* TDKOLeerlingCursussenForm::BouwLesmomenten(QWidget* parent)
{
    auto* pagina = Named<QWidget>(S("TSLesmomenten"), parent);
    auto* layout = new QVBoxLayout(pagina);
    FLesTabs = Named<QTabWidget>(S("PCLesmomenten"), pagina);
    // The class comes first and the pupil second. LesmomentenOpenen chooses between the two pages
    // by index 0 and 1, so their order matters.
    auto* klas = Schermdelen::Grid(FLesTabs, "GRKlasLes", FDSKlasLes);
    FLesTabs->addTab(klas, S("Klas"));
    auto* leerling = new QWidget(FLesTabs);
    auto* ll = new QVBoxLayout(leerling);
    auto* grid = Schermdelen::Grid(leerling, "GRLoopbaanLes", FDSLoopbaanLes);
    ll->addWidget(grid, 1);
    auto* velden = new QFormLayout;
    auto* dagEdit = Schermdelen::Veld<TQumoDBEdit>(leerling, "EDDag", FDSLoopbaanLes, "DLL_DAG");
    velden->addRow(S("Dag (1-7)"), dagEdit);
    for (const auto& [veld, naam] : {std::pair{"DLL_VAN", "EDLesVan"}, std::pair{"DLL_TOT", "EDLesTot"}}) {
        auto* e = Schermdelen::Veld<TQumoDBEdit>(leerling, naam, FDSLoopbaanLes, veld);
        velden->addRow(S(veld == std::string_view("DLL_VAN") ? "Van" : "Tot"), e);
    }
    auto* lokaal = Schermdelen::Keuze(leerling, "LULokaal", FLokalen, "LK_ID", "LK_CODE");
    lokaal->Bind(FDSLoopbaanLes, S("DLL_LOKAAL_FK"));
    velden->addRow(S("Lokaal"), lokaal);
    ll->addLayout(velden);
    FLesTabs->addTab(leerling, S("Leerling"));
    layout->addWidget(FLesTabs, 1);
    return pagina;
}

void TDKOLeerlingCursussenForm::BeschrijfLoopbaan(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DKB_VAN", "Van"},
                              {"DKB_TOT", "Tot"},
                              {"IV_CODE", "Vakcode"},
                              {"IV_NAAMGEBRUIKER", "Vak"},
                              {"KL_CODE", "Klas"},
                              {"DKB_LEERKRACHT", "Leerkracht"},
                              {"AGOmschrijving", "Adm. groep"},
                              {"DKV_TweedeOptie", "Optie"},
                              {"DKB_Vrijstelling", "Vrijstelling"},
                              {"DKB_Toelatingsperiode", "Toelatingsperiode"},
                              {"DKB_PUNTLERAAR", "Punten leraar"},
                              {"DKB_MAXLERAAR", "Max. leraar"},
                              {"DKB_PUNTJURY", "Punten jury"},
                              {"DKB_MAXJURY", "Max. jury"},
                              {"DKB_SCORE", "Score"},
                              {"DKV_Financierbaar", "Financierbaarheid"},
                              {"DKV_Toelatingsvoorwaarde", "Toelatingsvoorwaarde"},
                              {"DKV_Onderwijsbehoeften", "Onderwijsbehoeften"},
                              {"DKB_REDEN", "Reden"}});
    // Hidden from the grid but still in use: the calculated texts, the class filter, the date
    // check and the copy for a new line read many of these fields by name, so they must stay in
    // the query.
    dataSet.HideFields({"DKB_ID", "DKB_DKOVERIFICATIE_FK", "DKB_KLAS_FK", "DKB_OFFICIEELVAK_FK", "DKB_INGERICHTVAK_FK",
                        "DKB_LEERKRACHT_FK", "DKB_VESTIGINGSPLAATS_FK", "DKB_VRIJSTELLING_FKP", "DKB_FREQUENTIE_FKP",
                        "DKB_WEEKNUMMER", "DKB_LESTIJDEN", "DKB_FLAGS", "DKB_VERANDERDDOOR", "DKB_VERANDERDOP", "IU_ID",
                        "DKV_ADMGROEP_FK", "DKV_INUIT_FK", "TWEEDEOPTIE", "AG_CODE", "AG_OMSCHRIJVING", "AG_LEERJAAR_FKP",
                        "AG_DKOSECTIE_FKP", "AG_DKOOPTIE_FKP", "AG_DKOGRAAD_FKP", "AG_DKOOPTIEONDERVERDELING_FKP",
                        "PS_CODE", "PS_NAAM", "PS_VOORNAAM", "KL_OMSCHRIJVING", "AG_GRAAD", "AG_OPTIE",
                        "AG_OPTIEOMSCHRIJVING", "AG_LEERJAAR", "AG_SECTIE"});
    for (const char* veld : {"DKB_VAN", "DKB_TOT"}) {
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S(veld))->SetRequired(true);
    }
    // VoorPost refuses the row while one of these is empty. The official subject has no editor; it
    // is filled by VakGewijzigd or from the dialog, so its absence means that no subject was
    // chosen.
    for (const char* veld : {"DKB_INGERICHTVAK_FK", "DKB_OFFICIEELVAK_FK", "DKB_FLAGS", "DKB_DKOVERIFICATIE_FK"})
        dataSet.FieldByName(S(veld))->SetRequired(true);
    // The joined texts follow the choices made on the row.
    for (const char* veld : {"PS_CODE", "PS_NAAM", "PS_VOORNAAM"})
        dataSet.FieldByName(S(veld))->SetReadOnly(false);
    PuntenVeld("DKB_PUNTLERAAR", false);
    PuntenVeld("DKB_PUNTJURY", false);
    PuntenVeld("DKB_SCORE", true);
    dataSet.FieldByName(S("DKB_SCORE"))->OnValidate = [](TField& f) { ControleerScore(f.Value()); };
    for (const char* veld : {"DKB_MAXLERAAR", "DKB_MAXJURY"})
        dataSet.FieldByName(S(veld))->OnValidate = [](TField& f) { ControleerMaximum(f.Value()); };
    dataSet.FieldByName(S("DKB_VAN"))->OnValidate = [this](TField& f) { DatumControleren(f); };
    dataSet.FieldByName(S("DKB_TOT"))->OnChange = [this](TField& f) { DatumControleren(f); };
    // These handlers build on each other: choosing a class writes the subject and the teacher,
    // which runs VakGewijzigd for the official subject and LeerkrachtGewijzigd for the names. Code
    // that fills the fields itself has to set FBezig to keep the class and subject steps from
    // running.
    dataSet.FieldByName(S("DKB_INGERICHTVAK_FK"))->OnChange = [this](TField& f) { VakGewijzigd(f); };
    dataSet.FieldByName(S("DKB_KLAS_FK"))->OnChange = [this](TField& f) { KlasGewijzigd(f); };
    dataSet.FieldByName(S("DKB_LEERKRACHT_FK"))->OnChange = [this](TField& f) { LeerkrachtGewijzigd(f); };
    dataSet.FieldByName(S("DKB_VRIJSTELLING_FKP"))->OnChange = [this](TField&) { VrijstellingGewijzigd(); };
    // The reason for the toelatingsperiode is visible only while its bit is on, so a tick in one
    // of the flag boxes has to refresh the panel.
    dataSet.FieldByName(S("DKB_FLAGS"))->OnChange = [this](TField&) { DetailBijwerken(); };
}

void TDKOLeerlingCursussenForm::BeschrijfVerificatie(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DKV_Schooljaar", "Schooljaar"},
                              {"DIS_NAAM", "Opleidingsaanbod"},
                              {"AG_CODE", "Adm. groep"},
                              {"AG_OMSCHRIJVING", "Omschrijving"},
                              {"DKV_TWEEDEOPTIE", "Tweede optie"},
                              {"DKV_Financierbaarheid", "Financierbaarheid"},
                              {"DKV_Toelatingsvoorwaarde", "Toelatingsvoorwaarde"},
                              {"DKV_Onderwijsbehoeften", "Onderwijsbehoeften"},
                              {"IU_DATUMINSCHRIJVING", "Inschrijving"},
                              {"IU_DATUMUITSCHRIJVING", "Uitschrijving"},
                              {"DKV_VERIFICATIEOP1", "Verificatie oktober"},
                              {"U_NAAMVOLLEDIG1", "Door"},
                              {"DKV_VERIFICATIEOP2", "Verificatie februari"},
                              {"U_NAAMVOLLEDIG2", "Door"}});
    // Picks the columns to hide by name pattern: keys, flags, change stamps, who verified, and the
    // admin group fields other than code and description. So AG_GRAAD is calculated but stays
    // hidden, while AG_CODE is shown.
    QStringList verborgen;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const QString naam = dataSet.Fields(i)->FieldName();
        if (naam.endsWith(S("_FK")) || naam.endsWith(S("_FKP")) || naam == S("DKV_ID") || naam == S("DKV_FLAGS") ||
            naam.startsWith(S("DKV_VERANDERD")) || naam.startsWith(S("DKV_VERIFICATIEDOOR")) ||
            (naam.startsWith(S("AG_")) && naam != S("AG_CODE") && naam != S("AG_OMSCHRIJVING")) ||
            naam.startsWith(S("DKV_Redenwijziging")) || naam == S("DKV_Onderwijsbehoeftencode"))
            verborgen << naam;
    }
    for (const QString& naam : std::as_const(verborgen))
        dataSet.FieldByName(naam)->SetVisible(false);
    for (const char* veld : {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    // Another admin group can change whether the option may be official, so the choice gets the
    // same treatment as a scroll to another row.
    dataSet.FieldByName(S("DKV_ADMGROEP_FK"))->OnChange = [this](TField&) { VerificatieNaScroll(); };
}

// Fills the texts of one line from the code lists, the subjects and the options. It is called per
// row and again when a row changes, so it works with lookups in datasets that are already loaded
// and not with queries per line.
void TDKOLeerlingCursussenForm::BerekenLoopbaan(TDataSet& d)
{
    const auto tekst = [&d](const char* veld) { return d.FieldByName(S(veld))->AsString(); };
    const auto zet = [&d](const char* veld, const QString& waarde) { d.FieldByName(S(veld))->SetAsString(waarde); };
    zet("DKB_LEERKRACHT", Leerkracht(tekst("PS_CODE"), tekst("PS_NAAM"), tekst("PS_VOORNAAM")));
    zet("DKB_Toelatingsperiode", (Id(d, "DKB_FLAGS") >> cBitToelatingsperiode) & 1 ? S("+") : S("-"));
    zet("AGOmschrijving", AGOmschrijving(tekst("AG_OMSCHRIJVING"), tekst("AG_CODE")));
    zet("DKV_TweedeOptie", tekst("TWEEDEOPTIE") == S("+") ? S("Tweede optie") : S("Eerste optie"));
    zet("AG_GRAAD", CodeVan("DKGR", d.FieldByName(S("AG_DKOGRAAD_FKP"))->Value()));
    zet("AG_OPTIE", ExtraVan("DKOA", d.FieldByName(S("AG_DKOOPTIE_FKP"))->Value()));
    zet("AG_OPTIEOMSCHRIJVING", OmschrijvingVan("DKOA", d.FieldByName(S("AG_DKOOPTIE_FKP"))->Value()));
    zet("AG_LEERJAAR", CodeVan("KGLJ", d.FieldByName(S("AG_LEERJAAR_FKP"))->Value()));
    zet("AG_SECTIE", CodeVan("DKSC", d.FieldByName(S("AG_DKOSECTIE_FKP"))->Value()));
    zet("DKB_Vrijstelling", CodeVan("DKVV", d.FieldByName(S("DKB_VRIJSTELLING_FKP"))->Value()));
    // Code and name of the subject come from the subject list, so they follow a newly chosen
    // subject before the line is saved. With the list closed or the subject not in it, both texts
    // are left unset.
    if (FVak->Active() && FVak->Locate(S("IV_ID"), d.FieldByName(S("DKB_INGERICHTVAK_FK"))->Value())) {
        zet("IV_CODE", FVak->FieldByName(S("IV_CODE"))->AsString());
        zet("IV_NAAMGEBRUIKER", FVak->FieldByName(S("IV_NAAMGEBRUIKER"))->AsString());
    }
    // Stays out while FBezig is set. VierLijst walks the lines under that flag, and
    // VerificatieVoorPost calls it in the middle of posting an option; a Locate on the options at
    // that moment would leave the row that is being posted.
    if (FVerificatie->Active() && !FBezig) {
        // The year filter can hide the option of this line, so it is lifted for the lookup and put
        // back as it was.
        const bool gefilterd = FVerificatie->Filtered();
        FVerificatie->SetFiltered(false);
        if (FVerificatie->Locate(S("DKV_ID"), d.FieldByName(S("DKB_DKOVERIFICATIE_FK"))->Value())) {
            zet("DKV_Financierbaar", OmschrijvingVan("FIND", FVerificatie->FieldByName(S("DKV_FINANCIERBAARHEID_FKP"))->Value()));
            zet("DKV_Toelatingsvoorwaarde",
                OmschrijvingVan("DKTVW", FVerificatie->FieldByName(S("DKV_TOELATINGSVOORWAARDE_FKP"))->Value()));
            zet("DKV_Onderwijsbehoeften",
                OmschrijvingVan("ONDB", FVerificatie->FieldByName(S("DKV_ONDERWIJSBEHOEFTEN_FKP"))->Value()));
        }
        FVerificatie->SetFiltered(gefilterd);
    }
}

void TDKOLeerlingCursussenForm::BerekenVerificatie(TDataSet& d)
{
    const auto zet = [&d](const char* veld, const QString& waarde) { d.FieldByName(S(veld))->SetAsString(waarde); };
    const auto waarde = [&d](const char* veld) { return d.FieldByName(S(veld))->Value(); };
    zet("DKV_TWEEDEOPTIE", (Id(d, "DKV_FLAGS") >> cBitTweedeOptie) & 1 ? S("+") : S("-"));
    // The school year is derived from the enrolment date and not stored: when GetSchooljaarFrom
    // gives 2023, the column shows 2023-2024.
    const int jaar = Dbchecks::GetSchooljaarFrom(d.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate());
    zet("DKV_Schooljaar", S("%1-%2").arg(jaar).arg(jaar + 1));
    zet("DKV_Redenwijziging1", OmschrijvingVan("DKVRW", waarde("DKV_REDENWIJZIGING1_FKP")));
    zet("DKV_Redenwijziging2", OmschrijvingVan("DKVRW", waarde("DKV_REDENWIJZIGING2_FKP")));
    zet("DKV_Toelatingsvoorwaarde", OmschrijvingVan("DKTVW", waarde("DKV_TOELATINGSVOORWAARDE_FKP")));
    // The grade shown here is the extra text of the code, whereas the lines carry the code itself
    // in their AG_GRAAD.
    zet("AG_GRAAD", ExtraVan("DKGR", waarde("AG_DKOGRAAD_FKP")));
    zet("AG_LEERJAAR", CodeVan("KGLJ", waarde("AG_LEERJAAR_FKP")));
    zet("AG_OPTIE", ExtraVan("DKOA", waarde("AG_DKOOPTIE_FKP")));
    zet("AG_OPTIEOMSCHRIJVING", OmschrijvingVan("DKOA", waarde("AG_DKOOPTIE_FKP")));
    zet("AG_SECTIE", CodeVan("DKSC", waarde("AG_DKOSECTIE_FKP")));
    zet("DKV_Financierbaarheid", OmschrijvingVan("FIND", waarde("DKV_FINANCIERBAARHEID_FKP")));
    zet("DKV_Onderwijsbehoeften", OmschrijvingVan("ONDB", waarde("DKV_ONDERWIJSBEHOEFTEN_FKP")));
    zet("DKV_Onderwijsbehoeftencode", CodeVan("ONDB", waarde("DKV_ONDERWIJSBEHOEFTEN_FKP")));
}

// Finds the sources of institution and pupil by the fields they carry, not by form, so a browser
// will do when IS_ID and LL_ID can be found from it. Without a master, or with either field
// missing, it raises before anything is linked.
void TDKOLeerlingCursussenForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstellingBron = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (FInstellingBron == nullptr)
        Qumoutils::RaiseClientError(S("Kan de instelling niet bepalen"));
    FLeerlingBron = FindDataSourceWithField(master, S("LL_ID"));
    if (FLeerlingBron == nullptr)
        Qumoutils::RaiseClientError(S("Kan de leerling niet bepalen"));
    // These lists follow the institution. They are linked before the inherited method attaches the
    // master, so that a load started from there already finds them set up.
    for (TQumoClientDataSet* lijst : {FAdmgroep, FVak, FLokalen, FVestigingen, FLeerkracht})
        lijst->SetMasterdataSource(FInstellingBron, S("IS_ID"));
    // The class list holds the classes of the work year only. That is why DetailBijwerken replaces
    // the picker by read-only fields for a line of another year.
    FKlas->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    FKlas->SetMasterdataSource(FInstellingBron, S("IS_ID"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TDKOLeerlingCursussenForm::InitDataModule()
{
    // The schools depend on neither pupil nor institution, so one open is enough.
    // ZetAndereAcademie and SchoolClick build the reason text from them.
    FScholen->Open();
}

// Loads what a line needs before the lines themselves open: options, the shown period, teachers,
// subjects and code lists. The order counts, since the period comes from the options and the
// teachers are read for that period.
void TDKOLeerlingCursussenForm::VoorOpenen()
{
    if (FBezig)
        return;
    const QVariant school = FInstellingBron && FInstellingBron->DataSet()
                                ? FInstellingBron->DataSet()->FieldByName(S("SC_ID"))->Value()
                                : QVariant();
    const QVariant leerling = FLoopbaan->ParamByName(S("LL_ID"))->Value();
    // Without a school the parameter becomes -1 rather than null, so that the query looks for a
    // school that does not exist and gives no lines. The options below get the same value.
    FLoopbaan->ParamByName(S("SC_ID"))->SetValue(school.isNull() ? QVariant(-1) : school);
    if (FInstellingBron)
        for (TQumoClientDataSet* lijst : {FAdmgroep, FKlas})
            if (!lijst->Active())
                lijst->Open();
    // The options belong to one pupil and one school, so they are closed and read again for each
    // load, unlike the subject and code lists, which stay open once loaded.
    FVerificatie->Close();
    FVerificatie->ParamByName(S("SC_ID"))->SetValue(school.isNull() ? QVariant(-1) : school);
    FVerificatie->ParamByName(S("LL_ID"))->SetValue(leerling);
    FVerificatie->Open();
    // The shown period, from the enrolments of all options.
    const bool gefilterd = FVerificatie->Filtered();
    // The filter goes off because the period has to cover the options of all years, also those the
    // user has filtered out at the moment.
    FVerificatie->SetFiltered(false);
    QList<QVariant> aggregaten;
    if (!FVerificatie->IsEmpty()) {
        // Keeps the earliest enrolment and the latest end; a missing date counts for neither.
        // Enrolments from 01/09/2021 to 30/06/2022 and from 01/09/2022 to 30/06/2023 give
        // 01/09/2021 and 30/06/2023.
        QDate minimum, maximum;
        for (FVerificatie->First(); !FVerificatie->Eof(); FVerificatie->Next()) {
            const QDate in = FVerificatie->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
            const QDate uit = FVerificatie->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate();
            if (in.isValid() && (!minimum.isValid() || in < minimum))
                minimum = in;
            if (uit.isValid() && (!maximum.isValid() || uit > maximum))
                maximum = uit;
        }
        aggregaten << QVariant(minimum) << QVariant(maximum);
        FVerificatie->First();
    }
    FVerificatie->SetFiltered(gefilterd);
    // With the filter back on, the options can look empty although there are enrolments, so a
    // filled list of bounds counts as having rows too. The work date goes along for the case in
    // which there are none.
    FPeriode = ToonPeriode(!FVerificatie->IsEmpty() || !aggregaten.isEmpty(), aggregaten, Adminprefs::WerkDatum().date());
    LeerkrachtenLaden();
    if (!FVak->Active() && FInstellingBron)
        FVak->Open();
    for (const auto& [type, lijst] : std::as_const(FCodes))
        if (!lijst->Active())
            lijst->Open();
}

// Reads the teachers for the shown period, but keeps the loaded list when its period already
// covers the new one, so going through pupils of the same years costs no query. The period is
// recorded only after the open succeeded.
void TDKOLeerlingCursussenForm::LeerkrachtenLaden()
{
    if (FLeerkracht->Active() && PeriodeGedekt(FLeerkrachtPeriode, FPeriode))
        return;
    FLeerkracht->Close();
    FLeerkracht->ParamByName(S("BeginDatum"))->SetValue(FPeriode.Begin);
    FLeerkracht->ParamByName(S("EindDatum"))->SetValue(FPeriode.Eind);
    if (FInstellingBron == nullptr)
        return;
    FLeerkracht->Open();
    FLeerkrachtPeriode = FPeriode;
}

void TDKOLeerlingCursussenForm::NaOpenen()
{
    // Done once per form. Repeated at each open it would undo the columns the user has moved
    // since.
    if (!FKolommenGeordend) {
        // What a line is comes first; the user's own arrangement follows.
        FKolommenGeordend = true;
        FGRLoopbaan->SetColumnOrder({S("DKB_VAN"), S("DKB_TOT"), S("IV_CODE"), S("IV_NAAMGEBRUIKER"), S("KL_CODE"),
                                     S("DKB_LEERKRACHT"), S("AGOmschrijving"), S("DKV_TweedeOptie"),
                                     S("DKB_Vrijstelling"), S("DKB_REDEN")});
        FGROpties->SetColumnOrder({S("DKV_Schooljaar"), S("DIS_NAAM"), S("AG_CODE"), S("AG_OMSCHRIJVING"),
                                   S("DKV_TWEEDEOPTIE"), S("IU_DATUMINSCHRIJVING"), S("IU_DATUMUITSCHRIJVING")});
    }
    ToonLesmomenten();
    // The enrolments of the same pupil in the same school as the lines; DatumControleren looks up
    // the limits for the dates of a line in them, so they are read again after each open of the
    // lines.
    FSelectInuit->Close();
    FSelectInuit->ParamByName(S("LL_ID"))->SetValue(FLoopbaan->ParamByName(S("LL_ID"))->Value());
    FSelectInuit->ParamByName(S("SC_ID"))->SetValue(FLoopbaan->ParamByName(S("SC_ID"))->Value());
    FSelectInuit->Open();
    DetailBijwerken();
}

// Applies one year choice to both tabs: the same TJaarFilter supplies the titles and the filters
// of lines and options. It also runs from the restored settings, when the lines may not be open
// yet; the filters are then already in place for the open.
void TDKOLeerlingCursussenForm::DoFilterJaren(int soort)
{
    FJaarFilter = soort;
    // setChecked does not emit triggered, so marking the right menu item does not call this method
    // again.
    for (QAction* actie : std::as_const(FJaarActies))
        actie->setChecked(actie->data().toInt() == soort);
    const TJaarFilter filter = JaarFilter(soort, Adminprefs::WerkDatum().date());
    FLVakken->setText(filter.VakkenTitel);
    FLOpties->setText(filter.OptiesTitel);
    FLoopbaan->MaybeApplyFilter(filter.Loopbanen);
    FVerificatie->MaybeApplyFilter(filter.Opties);
    if (FLoopbaan->Active())
        FLoopbaan->Refresh();
}

// An invalid QColor leaves the row in the normal colours. That is the answer for a row without a
// date, and also when the chosen colour is clWindow, so such rows keep following the palette of
// the desktop.
QColor TDKOLeerlingCursussenForm::RijKleur(const QDate& datum) const
{
    if (!datum.isValid())
        return {};
    const TColor kleur = KleurIndex(datum) == 1 ? FKleur1 : FKleur2;
    return kleur == Adminprefs::clWindow ? QColor() : Iscolor::ColorToQColor(kleur);
}

void TDKOLeerlingCursussenForm::SetKleuren(TColor kleur1, TColor kleur2)
{
    FKleur1 = kleur1;
    FKleur2 = kleur2;
    // The grids ask for the row colours while painting, so a repaint is all that is needed for the
    // new ones to show.
    FGRLoopbaan->viewport()->update();
    FGROpties->viewport()->update();
}

// Brings the panel in line with the current row: the reason and school button by the exemption,
// the second reason by the flag, and the class control by the year. It runs after scrolls, opens
// and changes of exemption or flags, so it only reads the row and never writes to it.
void TDKOLeerlingCursussenForm::DetailBijwerken()
{
    if (!FLoopbaan->Active())
        return;
    // A first line that is being inserted counts as a row, even though the dataset may still
    // report itself empty.
    const bool rij = !FLoopbaan->IsEmpty() || FLoopbaan->State() == dsInsert;
    // Without a row the panel is drawn as for code 1, the same exemption that VoorInvoegen gives
    // to a new line. For a code that VrijstellingPaneel does not know the controls are left as
    // they were.
    const TVrijstellingPaneel paneel =
        VrijstellingPaneel(rij ? CodeVan("DKVV", FLoopbaan->FieldByName(S("DKB_VRIJSTELLING_FKP"))->Value()) : S("1"));
    if (paneel.Bekend) {
        FReden->setVisible(paneel.RedenZichtbaar);
        FLReden->setVisible(paneel.RedenZichtbaar);
        FReden->setEnabled(paneel.RedenAan);
        FBSchool->setVisible(paneel.SchoolZichtbaar);
    }
    const bool toelating = rij && ((Id(*FLoopbaan, "DKB_FLAGS") >> cBitToelatingsperiode) & 1);
    FToelatingsReden->setVisible(toelating);
    FLToelatingsReden->setVisible(toelating);
    const QDate van = rij ? FLoopbaan->FieldByName(S("DKB_VAN"))->AsDate() : QDate();
    // A line without a start date counts as one of the work year, so the user gets the picker and
    // not the read-only class.
    const bool werkjaar = !van.isValid() || (WerkjaarBegin() <= van && van <= WerkjaarEind());
    FLUKlas->setVisible(werkjaar);
    FKlasOud->setVisible(!werkjaar);
    UpdateRecordActions();
    UpdateActies();
}

// The panel is updated first because the test below looks at the visibility of the school button.
// isVisible() is also false when a parent is hidden, for instance with another tab in front; the
// test on code 3 covers a row that is edited at such a moment.
void TDKOLeerlingCursussenForm::VrijstellingGewijzigd()
{
    DetailBijwerken();
    if (FBSchool->isVisible() || (Bewerkt(*FLoopbaan) && CodeVan("DKVV", FLoopbaan->FieldByName(S("DKB_VRIJSTELLING_FKP"))->Value()) == S("3")))
        ZetAndereAcademie();
}

// Fills the reason with the number and municipality of the other academy recorded with the
// enrolment of this line, replacing what stood there. Without such an academy, or when it is not
// in the school list, the reason stays as it is. It never opens a row for editing itself.
void TDKOLeerlingCursussenForm::ZetAndereAcademie()
{
    if (!Bewerkt(*FLoopbaan))
        return;
    FAndereAcademie->Close();
    FAndereAcademie->ParamByName(S("IU_ID"))->SetValue(FLoopbaan->FieldByName(S("DKV_INUIT_FK"))->Value());
    FAndereAcademie->Open();
    const int academie = FAndereAcademie->IsEmpty() ? -1 : Id(*FAndereAcademie, "DIU_ANDEREACADEMIE_FK");
    if (academie > 0 && FScholen->Locate(S("SC_ID"), academie))
        FLoopbaan->FieldByName(S("DKB_REDEN"))
            ->SetAsString(Dkoiwklasregels::SchoolReden(FScholen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                                       FScholen->FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
}

// Lets the user pick the school for the reason by hand, in the same form as ZetAndereAcademie
// writes it. Cancelling changes nothing; after a choice the row is put in edit mode first if it
// was not already.
void TDKOLeerlingCursussenForm::SchoolClick()
{
    if (!TLookupForm::Execute(this, *FScholen, S("SC_NAAM"), S("Scholen")))
        return;
    if (!Bewerkt(*FLoopbaan))
        FLoopbaan->Edit();
    FLoopbaan->FieldByName(S("DKB_REDEN"))
        ->SetAsString(Dkoiwklasregels::SchoolReden(FScholen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                                   FScholen->FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
}

// Keeps the official subject equal to that of the chosen subject. An emptied subject empties it
// too, and a subject missing from the list raises an error, so an official subject of an earlier
// choice cannot stay behind. Skipped under FBezig, when the dialog supplies both values.
void TDKOLeerlingCursussenForm::VakGewijzigd(TField& field)
{
    if (FBezig)
        return;
    TField* officieel = FLoopbaan->FieldByName(S("DKB_OFFICIEELVAK_FK"));
    if (field.IsNull()) {
        officieel->Clear();
        return;
    }
    if (!FVak->Locate(S("IV_ID"), field.Value()))
        Qumoutils::RaiseClientError(S("Kan officieel vak niet bepalen voor ingericht vak %d"), {field.AsInteger()});
    officieel->SetValue(FVak->FieldByName(S("IV_OFFICIEELVAK_FK"))->Value());
}

// Copies the data of the chosen class to the line. An emptied class returns at once, so the
// subject, teacher and location copied before remain on the line.
void TDKOLeerlingCursussenForm::KlasGewijzigd(TField& field)
{
    if (FBezig || field.IsNull())
        return;
    const bool gefilterd = FKlas->Filtered();
    // The filter is lifted so that the class is found even if the picker filter excludes it. It is
    // put back on both ways out, before the error as well, because RaiseClientError does not
    // return here.
    FKlas->SetFiltered(false);
    if (!FKlas->Locate(S("KL_ID"), field.Value())) {
        FKlas->SetFiltered(gefilterd);
        Qumoutils::RaiseClientError(S("Kan de klas met ID %d niet vinden"), {field.AsInteger()});
    }
    const auto kopieer = [this](const char* doel, const char* bron) {
        FLoopbaan->FieldByName(S(doel))->SetValue(FKlas->FieldByName(S(bron))->Value());
    };
    // Location, subject, teacher and class code always take over the values of the class. Writing
    // subject and teacher runs their own change handlers, which complete the official subject and
    // the names.
    kopieer("DKB_VESTIGINGSPLAATS_FK", "KL_VESTIGINGSPLAATS_FK");
    kopieer("DKB_INGERICHTVAK_FK", "IV_ID");
    kopieer("DKB_LEERKRACHT_FK", "PS_ID");
    kopieer("KL_CODE", "KL_CODE");
    // These are only suggestions and fill empty fields: a line that already has a maximum of 50
    // keeps it when the class says 100, while a line without one gets 100.
    for (const auto& [doel, bron] : {std::pair{"DKB_MAXLERAAR", "KL_PUNTENMAX"}, std::pair{"DKB_MAXJURY", "KL_JURYMAX"},
                                     std::pair{"DKB_LESTIJDEN", "KL_LESTIJDEN"}})
        if (FLoopbaan->FieldByName(S(doel))->IsNull())
            kopieer(doel, bron);
    // The filter comes back only after the copying, since it could move the cursor away from the
    // located class.
    FKlas->SetFiltered(gefilterd);
}

// Refreshes the joined names from which BerekenLoopbaan makes the teacher column. A teacher who is
// not in the loaded list leaves them empty, so the name of the previous one does not stay next to
// the new key. This one does not look at FBezig, so the names follow a choice made in the dialog
// as well.
void TDKOLeerlingCursussenForm::LeerkrachtGewijzigd(TField& field)
{
    const bool gevonden = !field.IsNull() && FLeerkracht->Active() && FLeerkracht->Locate(S("PS_ID"), field.Value());
    for (const char* veld : {"PS_CODE", "PS_NAAM", "PS_VOORNAAM"})
        FLoopbaan->FieldByName(S(veld))->SetValue(gevonden ? FLeerkracht->FieldByName(S(veld))->Value() : QVariant());
}

// Checks a start or end date against the enrolment the line belongs to. When that enrolment is not
// found the check is still called, with false and two invalid dates, and
// ControleerDatumInInschrijving decides what that means.
void TDKOLeerlingCursussenForm::DatumControleren(TField& field)
{
    if (FBezig)
        return;
    const QVariant inuit = FLoopbaan->FieldByName(S("DKV_INUIT_FK"))->Value();
    const bool gevonden = FSelectInuit->Active() && !inuit.isNull() && FSelectInuit->Locate(S("IU_ID"), inuit);
    ControleerDatumInInschrijving(gevonden, field.AsDate(),
                                  gevonden ? FSelectInuit->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate() : QDate(),
                                  gevonden ? FSelectInuit->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate() : QDate());
}

// Narrows the class picker to what suits the line and returns the filter it set. Grade, year and
// section start at -1, which stands for unknown.
QString TDKOLeerlingCursussenForm::FilterKlassen()
{
    int graad = -1;
    int leerjaar = -1;
    int sectie = -1;
    // While the dialog for a new line is open, the grade and year come from the line it was
    // started on. The new row was given the key of its option, but not the joined admin group
    // fields the other branch reads.
    if (FInvoegen) {
        graad = CodeAlsGetal(FKopie.graad);
        leerjaar = FKopie.Leerjaar;
    } else if (!FLoopbaan->IsEmpty()) {
        graad = CodeAlsGetal(CodeVan("DKGR", FLoopbaan->FieldByName(S("AG_DKOGRAAD_FKP"))->Value()));
        leerjaar = CodeAlsGetal(CodeVan("KGLJ", FLoopbaan->FieldByName(S("AG_LEERJAAR_FKP"))->Value()));
    }
    if (!FLoopbaan->IsEmpty() || FInvoegen)
        sectie = Id(*FLoopbaan, "AG_DKOSECTIE_FKP");
    QList<TPickerKlas> klassen;
    // The previous filter has to go before the walk, otherwise KlasPickerFilter would see only the
    // classes that the last drop-down left over. Empty flags count as 0.
    FKlas->SetFiltered(false);
    for (FKlas->First(); !FKlas->Eof(); FKlas->Next())
        klassen << TPickerKlas{Id(*FKlas, "KL_ID"), std::max(0, Id(*FKlas, "KL_DKOFLAGS")),
                               std::max(0, Id(*FKlas, "KL_DKOFLAGSND"))};
    const QString filter = KlasPickerFilter(klassen, graad, leerjaar, FLoopbaan->FieldByName(S("DKB_VAN"))->AsDate(),
                                            sectie, Id(*FLoopbaan, "DKB_INGERICHTVAK_FK"));
    FKlas->SetFilter(filter);
    FKlas->SetFiltered(true);
    return filter;
}

// Clears the text as well as the switch, so that turning filtering on later cannot bring back the
// choice made for another line.
void TDKOLeerlingCursussenForm::KlassenFilterOpheffen()
{
    FKlas->SetFiltered(false);
    FKlas->SetFilter(QString());
}

// Takes a copy of the current line while it is still current; once the insert has begun, the
// fields belong to the new row. NieuweRij, FilterKlassen and the dialog then work from FKopie. An
// insert outside the work year is stopped here, before a row exists.
void TDKOLeerlingCursussenForm::VoorInvoegen()
{
    if (!MagInvoegen(FLoopbaan->IsEmpty() ? QDate() : FLoopbaan->FieldByName(S("DKB_VAN"))->AsDate(), WerkjaarBegin(),
                     WerkjaarEind()))
        Qumoutils::RaiseClientError(S("Een nieuwe cursus kan enkel toegevoegd worden vanuit een cursus van het "
                                      "werkjaar."));
    TInsertKopie k;
    const auto tekst = [this](const char* veld) { return FLoopbaan->FieldByName(S(veld))->AsString(); };
    k.AGCode = tekst("AG_CODE");
    k.AGDESC = tekst("AG_OMSCHRIJVING");
    k.DKV = Id(*FLoopbaan, "DKB_DKOVERIFICATIE_FK");
    k.Freq = Id(*FLoopbaan, "DKB_FREQUENTIE_FKP");
    k.VP = Id(*FLoopbaan, "DKB_VESTIGINGSPLAATS_FK");
    k.van = FLoopbaan->FieldByName(S("DKB_VAN"))->AsDate();
    k.tot = FLoopbaan->FieldByName(S("DKB_TOT"))->AsDate();
    k.graad = CodeVan("DKGR", FLoopbaan->FieldByName(S("AG_DKOGRAAD_FKP"))->Value());
    k.Leerjaar = CodeAlsGetal(CodeVan("KGLJ", FLoopbaan->FieldByName(S("AG_LEERJAAR_FKP"))->Value()));
    k.AGOptieDesc = OmschrijvingVan("DKOA", FLoopbaan->FieldByName(S("AG_DKOOPTIE_FKP"))->Value());
    k.GraadExtraDesc = OmschrijvingVan("DKGR", FLoopbaan->FieldByName(S("AG_DKOGRAAD_FKP"))->Value());
    k.LeerjaarDesc = OmschrijvingVan("KGLJ", FLoopbaan->FieldByName(S("AG_LEERJAAR_FKP"))->Value());
    // A new line starts with the exemption of code 1, not with the one of the line it was copied
    // from.
    k.VrijstellingID = int(Codes("DKVV")->IDFromCode(S("1")));
    // Looks up the name of the training for the dialog. The filter is lifted because the option of
    // the line may be hidden by the year choice.
    const bool gefilterd = FVerificatie->Filtered();
    FVerificatie->SetFiltered(false);
    if (FVerificatie->Locate(S("DKV_ID"), k.DKV))
        k.Opleiding = FVerificatie->FieldByName(S("DIS_NAAM"))->AsString();
    FVerificatie->SetFiltered(gefilterd);
    k.ISID = FInstellingBron ? Id(*FInstellingBron->DataSet(), "IS_ID") : -1;
    // Not each master has to carry the date of birth. Without the field or without a date the age
    // becomes 0, and the insert goes on.
    const QDate geboren = FLeerlingBron && FLeerlingBron->DataSet()->FindField(S("LL_GEBOORTEDATUM"))
                              ? FLeerlingBron->DataSet()->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate()
                              : QDate();
    k.Leeftijd = geboren.isValid() ? Dkocommon::GetLeeftijdOp3112(geboren, k.van) : 0;
    FKopie = k;
}

// Starts the new row with empty flags and the option, location and frequency of the copied line.
// Ids that were missing there stay null through IdOfNull.
void TDKOLeerlingCursussenForm::NieuweRij(TDataSet& d)
{
    d.FieldByName(S("DKB_FLAGS"))->SetAsInteger(0);
    d.FieldByName(S("DKB_VRIJSTELLING_FKP"))->SetValue(IdOfNull(FKopie.VrijstellingID));
    d.FieldByName(S("DKB_DKOVERIFICATIE_FK"))->SetValue(IdOfNull(FKopie.DKV));
    d.FieldByName(S("DKB_VESTIGINGSPLAATS_FK"))->SetValue(IdOfNull(FKopie.VP));
    d.FieldByName(S("DKB_FREQUENTIE_FKP"))->SetValue(IdOfNull(FKopie.Freq));
    // The new row has no DKV_INUIT_FK yet, so DatumControleren would find no enrolment to compare
    // these dates with. FBezig keeps it out; the dates come from a line that already exists.
    FBezig = true;
    d.FieldByName(S("DKB_VAN"))->SetAsDate(FKopie.van);
    d.FieldByName(S("DKB_TOT"))->SetAsDate(FKopie.tot);
    FBezig = false;
}

// Completes the new row through the dialog and saves it at once. When MetNieuweLoopbaanDialoog
// says no for the start date, the row stays open in the panel for the user to fill in and post.
void TDKOLeerlingCursussenForm::NaInvoegen()
{
    if (!MetNieuweLoopbaanDialoog(FKopie.van))
        return;
    TDKONieuweLoopbaanDialog dialoog(this);
    dialoog.Init(FKopie, this);
    // Set only while the dialog runs, so that FilterKlassen takes grade and year from FKopie. It
    // is cleared before the result is looked at, so it is off for a cancel as well.
    FInvoegen = true;
    const bool ok = dialoog.exec() == QDialog::Accepted;
    FInvoegen = false;
    if (!ok) {
        FLoopbaan->Cancel();
        return;
    }
    const TNewLoopbaan& r = dialoog.Resultaat();
    TDataSet& d = *FLoopbaan;
    // The dialog has settled these fields together. Without FBezig, writing the class would run
    // KlasGewijzigd and put the subject and location of the class over the choices made, and the
    // dates would be checked one at a time.
    FBezig = true;
    d.FieldByName(S("DKB_INGERICHTVAK_FK"))->SetValue(IdOfNull(r.IVID));
    d.FieldByName(S("DKB_OFFICIEELVAK_FK"))->SetValue(IdOfNull(r.OVID));
    d.FieldByName(S("DKB_KLAS_FK"))->SetValue(IdOfNull(r.KLID));
    d.FieldByName(S("DKB_LEERKRACHT_FK"))->SetValue(r.GeenLeerkracht ? QVariant() : IdOfNull(r.PSID));
    d.FieldByName(S("DKB_VESTIGINGSPLAATS_FK"))->SetValue(IdOfNull(r.VPID));
    d.FieldByName(S("DKB_VRIJSTELLING_FKP"))->SetValue(IdOfNull(r.Vrijstelling));
    // Written after the exemption on purpose of order: VrijstellingGewijzigd does not heed FBezig
    // and may fill in the reason of another academy for code 3. The reason of the dialog then has
    // the last word, also when it is empty.
    d.FieldByName(S("DKB_REDEN"))->SetValue(r.Reden.isEmpty() ? QVariant() : QVariant(r.Reden));
    d.FieldByName(S("DKB_VAN"))->SetAsDate(r.Van);
    d.FieldByName(S("DKB_TOT"))->SetAsDate(r.Tot);
    FBezig = false;
    d.Post();
    // The id is read before the reopen, which loses the cursor. Reading the lines again brings in
    // the joined fields, such as the admin group, that the new row did not have; then the cursor
    // goes back to the new line.
    const QVariant id = d.FieldByName(S("DKB_ID"))->Value();
    FLoopbaan->Reopen();
    FLoopbaan->Locate(S("DKB_ID"), id);
}

// The last check before a line is saved. The values go into a plain TLoopbaanPost, so the rules of
// ControleerLoopbaan work without a dataset; an exception from here cancels the post and leaves
// the row in edit mode.
void TDKOLeerlingCursussenForm::VoorPost(TDataSet& d)
{
    TLoopbaanPost lijn;
    lijn.Van = d.FieldByName(S("DKB_VAN"))->AsDate();
    lijn.Tot = d.FieldByName(S("DKB_TOT"))->AsDate();
    lijn.VrijstellingCode = CodeVan("DKVV", d.FieldByName(S("DKB_VRIJSTELLING_FKP"))->Value());
    lijn.Flags = std::max(0, Id(d, "DKB_FLAGS"));
    lijn.PuntJury = d.FieldByName(S("DKB_PUNTJURY"))->Value();
    lijn.MaxJury = d.FieldByName(S("DKB_MAXJURY"))->Value();
    lijn.PuntLeraar = d.FieldByName(S("DKB_PUNTLERAAR"))->Value();
    lijn.MaxLeraar = d.FieldByName(S("DKB_MAXLERAAR"))->Value();
    const int voor = lijn.Flags;
    // ControleerLoopbaan may adjust the flags in the struct and still refuse the line. The
    // adjusted flags are then written to the row before the error goes on, so the user sees them
    // while correcting the rest.
    try {
        ControleerLoopbaan(lijn);
    } catch (...) {
        if (lijn.Flags != voor)
            d.FieldByName(S("DKB_FLAGS"))->SetAsInteger(lijn.Flags);
        throw;
    }
    // Written only when they differ, since a write runs the change handler of the flags and marks
    // the field as modified.
    if (lijn.Flags != voor)
        d.FieldByName(S("DKB_FLAGS"))->SetAsInteger(lijn.Flags);
    // Stops at the first required field that is empty and names it by its column title. It comes
    // after the other checks, so a broken rule is reported before a missing value.
    for (int i = 0; i < d.FieldCount(); ++i) {
        const TField* field = d.Fields(i);
        if (field->Required() && field->IsNull())
            Qumoutils::RaiseClientError(S("Veld '%s' moet een waarde hebben"), {field->DisplayName()});
    }
}

// Records per option whether at least one of its lines has exemption code 4. With lines of codes 1
// and 4 under option 7 and one line of code 1 under option 8, the list becomes (7, 1) and (8, 0).
// An option without lines is not in it.
void TDKOLeerlingCursussenForm::VierLijst()
{
    // Read from the lines as stored; a line being edited keeps the list.
    if (!FLoopbaan->Active() || Bewerkt(*FLoopbaan))
        return;
    FVierLijst.clear();
    QHash<int, int> merk;
    const TBookmark plaats = FLoopbaan->GetBookmark();
    const bool gefilterd = FLoopbaan->Filtered();
    // The walk recalculates lines, and under FBezig BerekenLoopbaan leaves the options alone. That
    // matters because an option may be in the middle of its post when this runs.
    FBezig = true;
    // Lines hidden by the year choice count too. Afterwards the filter is restored first and the
    // cursor second, so the bookmark is sought in the same selection it was taken from.
    FLoopbaan->SetFiltered(false);
    for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next()) {
        const int dkv = Id(*FLoopbaan, "DKB_DKOVERIFICATIE_FK");
        const bool vier = CodeVan("DKVV", FLoopbaan->FieldByName(S("DKB_VRIJSTELLING_FKP"))->Value()).trimmed() == S("4");
        merk[dkv] = std::max(merk.value(dkv), vier ? 1 : 0);
    }
    FLoopbaan->SetFiltered(gefilterd);
    FLoopbaan->GotoBookmark(plaats);
    FBezig = false;
    for (auto it = merk.constBegin(); it != merk.constEnd(); ++it)
        FVierLijst << qMakePair(it.key(), it.value());
}

// Refuses an option whose onderwijsbehoeften do not go with the exemptions of its lines. The list
// is refreshed first, because lines may have been changed since; an option that has no lines
// passes, as it is not in the list.
void TDKOLeerlingCursussenForm::VerificatieVoorPost(TDataSet& d)
{
    VierLijst();
    const int id = Id(d, "DKV_ID");
    for (const auto& [dkv, vier] : std::as_const(FVierLijst))
        if (dkv == id && OnderwijsbehoeftenOngeldig(vier == 1, CodeVan("ONDB", d.FieldByName(S("DKV_ONDERWIJSBEHOEFTEN_FKP"))->Value())))
            Qumoutils::RaiseClientError(OnderwijsbehoeftenFout(d.FieldByName(S("DIS_NAAM"))->AsString()));
}

// The same rule as VerificatieVoorPost, but for all options with a line of code 4, whether or not
// they were edited: changing the exemption of a line can make an untouched option wrong. It does
// nothing while an option is being edited, since it has to move the cursor; TabGewijzigd posts
// first.
void TDKOLeerlingCursussenForm::ControleerOnderwijsbehoeften()
{
    VierLijst();
    if (Bewerkt(*FVerificatie))
        return;
    const bool gefilterd = FVerificatie->Filtered();
    const TBookmark plaats = FVerificatie->GetBookmark();
    FVerificatie->SetFiltered(false);
    QString fout;
    for (const auto& [dkv, vier] : std::as_const(FVierLijst)) {
        if (vier != 1 || !FVerificatie->Locate(S("DKV_ID"), dkv))
            continue;
        if (OnderwijsbehoeftenOngeldig(
                true, CodeVan("ONDB", FVerificatie->FieldByName(S("DKV_ONDERWIJSBEHOEFTEN_FKP"))->Value()))) {
            fout = OnderwijsbehoeftenFout(FVerificatie->FieldByName(S("DIS_NAAM"))->AsString());
            break;
        }
    }
    // The old position is restored only when nothing is wrong. After an error the cursor is not
    // sent back, because the user has to correct the option that was found.
    FVerificatie->SetFiltered(gefilterd);
    if (fout.isEmpty()) {
        FVerificatie->GotoBookmark(plaats);
        return;
    }
    // Switching the tab in code also emits currentChanged. FTabBezig makes TabGewijzigd ignore it,
    // so FVorigeTab has to be set by hand here.
    FTabBezig = true;
    FTabs->setCurrentWidget(FTSOpties);
    FVorigeTab = FTSOpties;
    FTabBezig = false;
    Qumoutils::RaiseClientError(fout);
}

// Adjusts the option panel to the current row. It runs on a scroll and on a change of admin group,
// and writes to the row only in edit mode, so that merely looking at an option does not start a
// change.
void TDKOLeerlingCursussenForm::VerificatieNaScroll()
{
    if (!FVerificatie->Active() || FVerificatie->IsEmpty())
        return;
    const QVariant groep = FVerificatie->FieldByName(S("DKV_ADMGROEP_FK"))->Value();
    // After another group is chosen, the joined AG_CODE of the row can still be the old one, so
    // the code is taken from the group list by key. The code of the row serves when the list is
    // closed or lacks the group.
    const QString code = FAdmgroep->Active() && FAdmgroep->Locate(S("AG_ID"), groep)
                             ? FAdmgroep->FieldByName(S("AG_CODE"))->AsString()
                             : FVerificatie->FieldByName(S("AG_CODE"))->AsString();
    // A group code that starts with 99 makes the option unofficial: 9912 sets the flag and locks
    // its box, while 1299 leaves the choice to the user.
    const bool nietOfficieel = code.startsWith(S("99"));
    if (nietOfficieel && Bewerkt(*FVerificatie)) {
        const int flags = std::max(0, Id(*FVerificatie, "DKV_FLAGS"));
        if (!((flags >> cBitNietOfficieel) & 1))
            FVerificatie->FieldByName(S("DKV_FLAGS"))->SetAsInteger(flags | (1 << cBitNietOfficieel));
    }
    FNietOfficieel->setEnabled(!nietOfficieel);
    // The financing can be changed only as long as neither the October nor the February
    // verification has a date.
    FFinancierbaarheid->setEnabled(FVerificatie->FieldByName(S("DKV_VERIFICATIEOP1"))->IsNull() &&
                                   FVerificatie->FieldByName(S("DKV_VERIFICATIEOP2"))->IsNull());
}

// Qt reports the change when the new tab is already in front, so the tab that was left comes from
// FVorigeTab. Leaving the options saves and checks them first; after that the options are placed
// on the current line and the lesson times are opened or closed.
void TDKOLeerlingCursussenForm::TabGewijzigd(int)
{
    if (FTabBezig)
        return;
    QWidget* huidig = FTabs->currentWidget();
    QWidget* vorig = FVorigeTab;
    FVorigeTab = huidig;
    if (vorig == FTSOpties && huidig != FTSOpties) {
        // A wrong option keeps the user on the options.
        try {
            // Determined before the post, because the old values are only meaningful while the row
            // is being edited.
            const bool groepOfVlaggen = Bewerkt(*FVerificatie) &&
                                        (FVerificatie->FieldByName(S("DKV_ADMGROEP_FK"))->Value() !=
                                             FVerificatie->FieldByName(S("DKV_ADMGROEP_FK"))->OldValue() ||
                                         FVerificatie->FieldByName(S("DKV_FLAGS"))->Value() !=
                                             FVerificatie->FieldByName(S("DKV_FLAGS"))->OldValue());
            if (Bewerkt(*FVerificatie))
                FVerificatie->Post();
            ControleerOnderwijsbehoeften();
            // The lines show admin group and second option as joined fields, so a change of those
            // on the option is not visible until they are read again. This is done only when the
            // user goes to the lines, and the current line is found back by its id.
            if (groepOfVlaggen && huidig == FTSVakken) {
                const QVariant id = FLoopbaan->FieldByName(S("DKB_ID"))->Value();
                FLoopbaan->Reopen();
                FLoopbaan->Locate(S("DKB_ID"), id);
            }
        } catch (...) {
            // Puts the user back on the options before passing the error on. FTabBezig keeps this
            // switch from being handled as a new tab change, which would run the same check again.
            FTabBezig = true;
            FTabs->setCurrentWidget(FTSOpties);
            FVorigeTab = FTSOpties;
            FTabBezig = false;
            throw;
        }
    }
    // Moves the options to the one the current line belongs to, so the user arrives at the option
    // of the line just looked at. An option hidden by the year filter is not found this way, as
    // the filter stays on here.
    if (vorig == FTSVakken || huidig == FTSOpties) {
        VierLijst();
        const QVariant dkv = FLoopbaan->Active() && !FLoopbaan->IsEmpty()
                                 ? FLoopbaan->FieldByName(S("DKB_DKOVERIFICATIE_FK"))->Value()
                                 : QVariant();
        if (!dkv.isNull())
            FVerificatie->Locate(S("DKV_ID"), dkv);
    }
    if (huidig == FTSLesmomenten)
        LesmomentenOpenen();
    else
        LesmomentenSluiten();
}

// Lesson times belong to a line, so without lines there is no tab for them.
void TDKOLeerlingCursussenForm::ToonLesmomenten()
{
    FTabs->setTabVisible(FTabs->indexOf(FTSLesmomenten), FLoopbaan->Active() && !FLoopbaan->IsEmpty());
}

// Loads the times of the class and those of the pupil for the current line. A line without a class
// leaves the class list closed, and without a line both stay closed.
void TDKOLeerlingCursussenForm::LesmomentenOpenen()
{
    FKlasLes->Close();
    const QVariant klas = FLoopbaan->Active() && !FLoopbaan->IsEmpty() ? FLoopbaan->FieldByName(S("DKB_KLAS_FK"))->Value()
                                                                        : QVariant();
    if (!klas.isNull()) {
        FKlasLes->ParamByName(S("KL_ID"))->SetValue(klas);
        FKlasLes->Open();
    }
    FLoopbaanLes->Close();
    FLoopbaanLes->ParamByName(S("DKB_ID"))->SetValue(
        FLoopbaan->Active() && !FLoopbaan->IsEmpty() ? FLoopbaan->FieldByName(S("DKB_ID"))->Value() : QVariant(-1));
    if (FLoopbaan->Active() && !FLoopbaan->IsEmpty())
        FLoopbaanLes->Open();
    // Opens on the page that says most: the pupil's own times when there are any, otherwise those
    // of the class.
    FLesTabs->setCurrentIndex(FLoopbaanLes->Active() && !FLoopbaanLes->IsEmpty() ? 1 : 0);
}

void TDKOLeerlingCursussenForm::LesmomentenSluiten()
{
    // A lesson time still being edited is saved first, since closing the dataset would drop it.
    // When the time check refuses it, the exception comes before the two closes and the lists stay
    // open.
    if (Bewerkt(*FLoopbaanLes))
        FLoopbaanLes->Post();
    FKlasLes->Close();
    FLoopbaanLes->Close();
}

// Remembers the name of the report, because DoOnGetPrintParams does not receive it and needs it
// for the period. The two print datasets are read anew for each print, with -1 when there is no
// pupil.
bool TDKOLeerlingCursussenForm::DoBeforePrint(const QString& reportName)
{
    FAfdruk = reportName;
    // The pupil and his stays in every school, for the prints.
    const QVariant leerling = FLoopbaan->ParamByName(S("LL_ID"))->Value();
    for (TQumoClientDataSet* lijst : {FAfdrukLeerling, FHistoriek}) {
        lijst->Close();
        lijst->ParamByName(S("LL_ID"))->SetValue(leerling.isNull() ? QVariant(-1) : leerling);
        lijst->Open();
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

QList<TDataSet*> TDKOLeerlingCursussenForm::ExtraReportDataSets() const
{
    return {FAfdrukLeerling, FHistoriek, FVerificatie};
}

void TDKOLeerlingCursussenForm::DoOnGetPrintParams(QStringList& params)
{
    // The overview of subjects covers all years, so it gets bounds wide enough for any stay,
    // 01/01/1901 to 31/12/2099. The other reports get the work year.
    const bool alles = FAfdruk == S(cOverzichtVakken);
    const QDate begin = alles ? QDate(1901, 1, 1) : Adminprefs::StartOfWerkJaar();
    const QDate eind = alles ? QDate(2099, 12, 31) : Adminprefs::EndOfWerkJaar();
    params << S("Begindatum=") + begin.toString(S("dd/MM/yyyy")) << S("Einddatum=") + eind.toString(S("dd/MM/yyyy"));
    const QVariant dkv = FLoopbaan->Active() && !FLoopbaan->IsEmpty()
                             ? FLoopbaan->FieldByName(S("DKB_DKOVERIFICATIE_FK"))->Value()
                             : QVariant();
    if (!dkv.isNull()) {
        // The option may be outside the chosen years, so the filter is lifted for the lookup.
        // DKV_ID is passed only when the option is really there; a report has to reckon with its
        // absence.
        const bool gefilterd = FVerificatie->Filtered();
        FVerificatie->SetFiltered(false);
        if (FVerificatie->Locate(S("DKV_ID"), dkv))
            params << S("DKV_ID=") + dkv.toString();
        FVerificatie->SetFiltered(gefilterd);
    }
    const int instelling = FInstellingBron && FInstellingBron->DataSet() ? Id(*FInstellingBron->DataSet(), "IS_ID") : -1;
    params << S("IS_ID=%1").arg(instelling) << S("SC_ID=") + FLoopbaan->ParamByName(S("SC_ID"))->Value().toString()
           << S("LL_ID=") + FLoopbaan->ParamByName(S("LL_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

TSettingsFrameClass TDKOLeerlingCursussenForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TCursusSettingsFrame>(S("TCursusSettingsFrame"));
}

void TDKOLeerlingCursussenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S("Kleur1"), FKleur1);
    ini.WriteInteger(section, S("Kleur2"), FKleur2);
    // Saved as the number of the menu item, the same value DoFilterJaren receives when the
    // settings are restored.
    ini.WriteInteger(section, S("JaarFilter"), FJaarFilter);
}

void TDKOLeerlingCursussenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the reads below: it takes values kept under the section Settings to the
    // section of this form, where they are then found.
    MoveOldSettings(ini, S("Settings"), section, {S("Kleur1"), S("Kleur2"), S("JaarFilter")});
    FKleur1 = ini.ReadInteger(section, S("Kleur1"), Adminprefs::clWindow);
    FKleur2 = ini.ReadInteger(section, S("Kleur2"), 0x00FFFF);
    // Comes last and does more than restore a number: it checks the menu item, sets the titles and
    // puts the filters on both datasets. Without a saved choice all years are shown.
    DoFilterJaren(ini.ReadInteger(section, S("JaarFilter"), jfAlle));
}

// --- the settings page

TCursusSettingsFrame::TCursusSettingsFrame(QWidget* parent)
    : TDKOJaarKleurenSettingsFrame(parent, S("TCursusSettingsFrame"))
{
}

QString TCursusSettingsFrame::GetTabCaption()
{
    return S("DKO Leerling cursussen");
}
