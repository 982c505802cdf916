/*
 * Lets the user search classes by institution, period, day part and text, and turns a chosen class
 * into one job row per module in FGeselecteerd. InitFrame binds the row sets and LoadData opens
 * them under FJobID; choosing an institution resets the locations, the entry record and the class
 * list that depend on it. KlasInschrijven asks its questions, settles the training and passes the
 * remaining modules to ModuleInschrijven, after which rows for an HVN participant are linked to
 * the registrations. CheckData raises an error at the first rule a row breaks, and SaveData
 * applies the rows before it prepares job 347. UpdateActions turns the shared state, such as
 * bCanSearch and the capacity flags, into enabled buttons, so it has to run after that state
 * changes.
 */
#include "Fravwocursussen.h"

#include "Pickerbasis.h"
#include "db/Datasetplaats.h"
#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int cJobInschrijfwizard = 347;
constexpr int cRecordCursus = 1;
// No maximum: a class without VWK_MAX has this many places.
constexpr int cGeenMaximum = 54321;
// Class flags: not reported to the registers.
constexpr int cNietMelden = 0x2000000;
// Entry-record flags: a medical certificate is present.
constexpr int cMedischAttest = 0x800;

// The position is both the grid column and the day number given to DagBit, so another order here
// would tie the boxes to other bits of the day mask.
const char* const cDagen[] = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
const char* const cDagdelen[] = {"VM", "NM", "AV"};

const char* const cNietGevonden = "De cursus van de HVN plaatsing werd niet gevonden.\r\n"
                                  "Er kan gezocht worden in de andere cursussen.";
const char* const cMaxDerden = "Het maximum aantal inschrijvingen plaatsen voor derden voor deze cursus is reeds "
                               "bereikt.\r\nWat wil je doen ?";
const char* const cMaxTotaal =
    "Het maximum aantal inschrijvingen voor deze cursus is reeds bereikt.\r\nModule(s):\r\n%1\r\nWat wil je doen ?";
const char* const cMaxEigen = "Het maximum aantal inschrijvingen eigen plaatsen voor deze cursus is reeds "
                              "bereikt.\r\nWat wil je doen ?";
const char* const cReedsIngeschreven = "De cursist is reeds ingeschreven voor een aantal modules in deze klas.\r\n"
                                       "Wilt u de cursist inschrijven voor de overige modules?";
const char* const cReedsWachtlijst = "De cursist staat reeds op de wachtlijst voor een aantal modules in deze "
                                     "klas.\r\nWilt u deze cursist vanuit de wachtlijst verwerken?";
const char* const cEinddatum = "Kan niet inschrijven voor de volgende modules omdat de einddatum\r\nvan de cursus "
                               "ligt voor de inschrijfdatum:\r\n%1\r\nDe cursist inschrijven voor de overige "
                               "modules ?";
const char* const cLaatEen = "Het registratiemoment voor de volgende module is verstreken:\r\n%1\r\nDe cursist is "
                             "niet financierbaar voor deze module(s)\r\nWenst u toch in te schrijven voor deze "
                             "cursus ?";
const char* const cLaatMeer = "Het registratiemoment voor de volgende %1 modules is verstreken:\r\n%2\r\nDe "
                              "cursist is niet financierbaar voor deze module(s)\r\nWenst u toch in te schrijven "
                              "voor deze cursus ?";
const char* const cGeenOpleiding = "Er werd geen opleiding geselecteerd. Inschrijving wordt stopgezet.";
const char* const cMedisch = "Voor deze module is een medisch geschiktheidsattest vereist.\r\n"
                             "Klik op Ja indien u dit attest reeds bezit.";
const char* const cLeeftijd = "voor het tarief \"%1\"\r\nis er een minimumleeftijd van %2 en een maximumleeftijd "
                              "van %3 jaar";
const char* const cToelating = "Toelatingsvoorwaarde moet ingevuld zijn bij opleidingstypes HBO en SLO\r\n"
                               "Dubbelklik op de cursuslijn zodat de toelatingsvoorwaarde aangepast kan worden.";
const char* const cHVNPlaatsing = "Voor deze cursus %1 is een plaatsing via HVN binnen gekomen.\r"
                                  "Gelieve in te schrijven vanuit de plaatsingen HVN";
const char* const cCombinatie = "Ingerichte modulevariant met afkorting %1 behoort niet tot de opleidingsvariant "
                                "%2.\r\nMogelijke oplossingen zijn:\r\n-Foute cursus verwijderen en wizard 2e maal "
                                "doorlopen\r\n-Cache van de inschrijfwizard vernieuwen\r\n-Taxonomie opnieuw "
                                "inlezen\r\n-Klas opnieuw inrichten met juiste combinaties";

// The J_BOOLEAN fields of the job rows hold their truth values as this text.
QString Plus(bool value) { return value ? S("+") : S("-"); }

// A date is set when it lies after 30 December 1899 (the empty date).
bool DatumGezet(const QDate& date) { return date.isValid() && date > QDate(1899, 12, 30); }

// The values 0, 1 and -1 of job data travel as one-byte integers.
QVariant Byte(int value) { return QVariant::fromValue<qint8>(static_cast<qint8>(value)); }
QVariant Int32(int value) { return QVariant::fromValue<qint32>(value); }

// The copied columns of a course row, from the class details.
const char* const cKopieKolommen[] = {
    "VWK_ID",      "VWK_CODE",       "VWK_OMSCHRIJVING",
    "VWK_FLAGS",   "IMV_ID",         "IMV_AFKORTING",
    "IMV_OMSCHRIJVING", "IMV_VAN",   "IMV_TOT",
    "IMV_AANTALLEERLINGEN", "VMV_ID", "VMV_CODE",
    "VMV_LESTIJDENINSCHRIJVINGSGELD", "VMV_LESTIJDENORGANISATIE", "VMV_STUDIEPUNTEN",
    "VOM_ID",      "VOM_CODE",       "VOM_OMSCHRIJVING",
    "VOO_CODE",    "VOO_OMSCHRIJVING", "PS_NAAM",
    "PS_VOORNAAM"};

} // namespace

// --- TOplObjectList

TOplObjectList::TOplObjectList()
{
    // Sorted on the training's id with duplicates ignored. AddOpl still tests for a duplicate
    // itself, because an ignored object would have no owner left.
    SetSorted(true);
    SetDuplicates(dupIgnore);
}

// The list owns its objects, so a pointer obtained from Opl or FindOpl is valid no longer than the
// list.
TOplObjectList::~TOplObjectList()
{
    for (int i = 0; i < Count(); ++i)
        delete Opl(i);
}

void TOplObjectList::Clear()
{
    // The objects are deleted first, while the list can still hand them out; after the inherited
    // Clear their pointers would be gone.
    for (int i = 0; i < Count(); ++i)
        delete Opl(i);
    TIDList::Clear();
}

// Takes ownership in either case: an object whose id is already listed is deleted at once. The
// caller must therefore not use its pointer after the call.
void TOplObjectList::AddOpl(TOplObject* object)
{
    if (Contains(object->CIO_ID())) {
        delete object;
        return;
    }
    AddObject(object->CIO_ID(), object);
}

// Returns null for an id that is not in the list; the object stays the list's.
TOplObject* TOplObjectList::FindOpl(int cioID) const
{
    const int index = IndexOf(cioID);
    return index >= 0 ? Opl(index) : nullptr;
}

// The job rows show the columns of the list, in its order, under their
// captions; the others are hidden.
static void ToonRijkolommen(TDataSet* rijen, std::initializer_list<std::pair<const char*, const char*>> kolommen)
{
    // Hiding everything first means that a column the provider adds later stays out of the grid
    // until it is named in the list.
    for (int i = 0; i < rijen->FieldCount(); ++i)
        rijen->Fields(i)->SetVisible(false);
    // FindField is used so that a named column the data set lacks is skipped.
    for (const auto& [naam, titel] : kolommen)
        if (TField* veld = rijen->FindField(S(naam))) {
            veld->SetVisible(true);
            veld->SetDisplayLabel(S(titel));
        }
}

// --- the page

QString TVWOCursussenFrame::Titel() { return S("Cursist inschrijven stap 2  -  Selectie cursussen"); }

// Builds the widgets, then the connections, then the data sets, and calls UpdateActions last, when
// all it reads exists. The two row sets are not made here: InitFrame binds them, so FGeselecteerd
// and FStop can still be null during this first call.
TVWOCursussenFrame::TVWOCursussenFrame(QWidget* parent) : TVWOInschrijvingFrame(parent)
{
    setObjectName(S("TVWOCursussenFrame"));
    auto* layout = new QVBoxLayout(this);
    LTitel = new QLabel(Titel(), this);
    LTitel->setObjectName(S("LTitel"));
    layout->addWidget(LTitel);
    LCursist = new QLabel(this);
    LCursist->setObjectName(S("LCursist"));
    layout->addWidget(LCursist);

    // The button takes its text, enabled state and click from the action, so UpdateActions only
    // has to switch the action.
    const auto button = [this](QAction* a, const char* name) {
        auto* b = Named<QToolButton>(S(name), this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };

    AInschrijving = NewPageAction("AInschrijving", "In&schrijving");
    AWachtlijst = NewPageAction("AWachtlijst", "W&achtlijst");
    AMeerDetails = NewPageAction("AMeerDetails", "Meer d&etails");
    AZoeken = NewPageAction("AZoeken", "Zoeken");
    AVorigSemester = NewPageAction("AVorigSemester", "Vorig semester");
    AVolgendSemester = NewPageAction("AVolgendSemester", "Volgend semester");
    ADagenLeegMaken = NewPageAction("ADagenLeegMaken", "Dagen leeg maken");
    AVerwijderen = NewPageAction("AVerwijderen", "Ver&wijderen");
    AMelden = NewPageAction("AMelden", "Melden/Niet melden");
    AMelden->setToolTip(S("Melden/Niet melden bij DaVinci"));
    ACursusVerwijderen = NewPageAction("ACursusVerwijderen", "Cursus verwijderen");

    // The filter panel.
    auto* filter = new QGridLayout;
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEVestiging = new TQumoLookupEdit(this);
    LEVestiging->setObjectName(S("LEVestiging"));
    DEBegindatum = Basescreens::DateBox(this, S("DEBegindatum"));
    DEEinddatum = Basescreens::DateBox(this, S("DEEinddatum"));
    EZoek = new QLineEdit(this);
    EZoek->setObjectName(S("EZoek"));
    auto* instelling = new QLabel(S("Instelling"), this);
    QFont vet = instelling->font();
    vet.setBold(true);
    instelling->setFont(vet);
    instelling->setBuddy(LEInstelling);
    filter->addWidget(instelling, 0, 0);
    filter->addWidget(LEInstelling, 0, 1);
    filter->addWidget(new QLabel(S("Vestiging"), this), 1, 0);
    filter->addWidget(LEVestiging, 1, 1);
    filter->addWidget(new QLabel(S("Begindatum"), this), 2, 0);
    filter->addWidget(DEBegindatum, 2, 1);
    filter->addWidget(new QLabel(S("Einddatum"), this), 3, 0);
    filter->addWidget(DEEinddatum, 3, 1);
    filter->addWidget(new QLabel(S("Zoek"), this), 4, 0);
    filter->addWidget(EZoek, 4, 1);
    auto* in = new QHBoxLayout;
    CBOpleiding = NewCheckBox("CBOpleiding", "Opleiding");
    CBKlas = NewCheckBox("CBKlas", "Klas");
    CBModule = NewCheckBox("CBModule", "Module");
    CBStudiegebied = NewCheckBox("CBStudiegebied", "Studiegebied");
    CBPersoneel = NewCheckBox("CBPersoneel", "Personeel");
    for (QCheckBox* c : {CBOpleiding, CBKlas, CBModule, CBStudiegebied, CBPersoneel})
        in->addWidget(c);
    filter->addLayout(in, 5, 1);
    auto* dagen = new QGridLayout;
    for (int d = 0; d < 7; ++d)
        dagen->addWidget(new QLabel(S(cDagen[d]), this), 0, d + 1);
    for (int p = 0; p < 3; ++p) {
        dagen->addWidget(new QLabel(S(cDagdelen[p]), this), p + 1, 0);
        for (int d = 0; d < 7; ++d) {
            // The object name joins day part and day: d = 0 and p = 0 give "CBVMMa". The box is
            // stored under its bit number, which lets DagMasker and SetDagMasker work without
            // knowing days or parts.
            auto* c = Named<QCheckBox>(S("CB%1%2").arg(S(cDagdelen[p]), S(cDagen[d])), this);
            CBDagen[DagBit(d, p)] = c;
            dagen->addWidget(c, p + 1, d + 1);
        }
    }
    filter->addLayout(dagen, 0, 2, 5, 1);
    auto* knoppen = new QHBoxLayout;
    for (auto [a, n] : {std::pair{AZoeken, "BZoeken"}, {AVorigSemester, "BVorigSemester"},
                        {AVolgendSemester, "BVolgendSemester"}, {ADagenLeegMaken, "BDagenLeegMaken"}})
        knoppen->addWidget(button(a, n));
    filter->addLayout(knoppen, 5, 2);
    layout->addLayout(filter);

    // The class list.
    auto* klassen = new QLabel(S("Lijst met beschikbare &klassen:"), this);
    layout->addWidget(klassen);
    GRKlassen = new TQumoDBgrid(this);
    GRKlassen->setObjectName(S("GRKlassen"));
    klassen->setBuddy(GRKlassen);
    layout->addWidget(GRKlassen);
    auto* klasknoppen = new QHBoxLayout;
    for (auto [a, n] :
         {std::pair{AInschrijving, "BInschrijving"}, {AWachtlijst, "BWachtlijst"}, {AMeerDetails, "BMeerDetails"}})
        klasknoppen->addWidget(button(a, n));
    klasknoppen->addStretch();
    layout->addLayout(klasknoppen);

    // The three tabs.
    PCCursussen = new QTabWidget(this);
    PCCursussen->setObjectName(S("PCCursussen"));
    const auto tab = [this](const char* name, TQumoDBgrid*& grid, const char* gridName) {
        auto* page = Named<QWidget>(S(name), PCCursussen);
        auto* l = new QVBoxLayout(page);
        grid = Named<TQumoDBgrid>(S(gridName), page);
        l->addWidget(grid);
        return page;
    };
    TSGeselecteerd = tab("TSGeselecteerd", GRGeselecteerd, "GRGeselecteerd");
    auto* rijknoppen = new QHBoxLayout;
    rijknoppen->addWidget(button(AVerwijderen, "BVerwijderen"));
    rijknoppen->addWidget(button(AMelden, "BMelden"));
    rijknoppen->addStretch();
    static_cast<QVBoxLayout*>(TSGeselecteerd->layout())->addLayout(rijknoppen);
    TSVorige = tab("TSVorige", GRVorige, "GRVorige");
    TSStop = tab("TSStop", GRStop, "GRStop");
    GRStop->setContextMenuPolicy(Qt::ActionsContextMenu);
    GRStop->addAction(ACursusVerwijderen);
    PCCursussen->addTab(TSGeselecteerd, S("Geselecteerde cursussen (modules) voor inschrijving"));
    PCCursussen->addTab(TSVorige, S("Reeds eerder gevolgde cursussen"));
    PCCursussen->addTab(TSStop, S("Af te breken cursussen"));
    layout->addWidget(PCCursussen, 1);

    // The methods report refusals by raising, as KlasInschrijven does without a chosen training.
    // Running them inside RunAction means such an exception reaches that function before Qt's
    // signal code.
    const auto guard = [](std::function<void()> f) {
        return [f] { Qumodlg::RunAction(f); };
    };
    connect(AInschrijving, &QAction::triggered, this, guard([this] { KlasInschrijven(false); }));
    connect(AWachtlijst, &QAction::triggered, this, guard([this] { KlasInschrijven(true); }));
    connect(AMeerDetails, &QAction::triggered, this, guard([this] {
                if (OnMeerDetails)
                    OnMeerDetails();
            }));
    connect(AZoeken, &QAction::triggered, this, guard([this] { Zoeken(); }));
    connect(AVorigSemester, &QAction::triggered, this, guard([this] { VorigSemester(); }));
    connect(AVolgendSemester, &QAction::triggered, this, guard([this] { VolgendSemester(); }));
    connect(ADagenLeegMaken, &QAction::triggered, this, guard([this] { DagenLeegMaken(); }));
    connect(AVerwijderen, &QAction::triggered, this, guard([this] { Verwijderen(); }));
    connect(AMelden, &QAction::triggered, this, guard([this] { MeldenNietMelden(); }));
    connect(ACursusVerwijderen, &QAction::triggered, this, guard([this] { CursusVerwijderen(); }));
    // The earlier courses are read only when their tab is opened; LaadVorige returns at once when
    // they are already there for this participant.
    connect(PCCursussen, &QTabWidget::currentChanged, this, guard([this] {
                if (PCCursussen->currentWidget() == TSVorige)
                    LaadVorige();
                UpdateActions();
            }));
    // The search and semester buttons need two valid dates, so each edit of a date sets their
    // state again.
    connect(DEBegindatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    connect(DEEinddatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    GRKlassen->OnDblClick = [this] { Qumodlg::RunAction([this] { KlasDubbelklik(); }); };
    // The row's properties open only when a handler is set and there is a row to show.
    GRGeselecteerd->OnDblClick = [this] {
        if (OnRijEigenschappen && FGeselecteerd && !FGeselecteerd->IsEmpty())
            OnRijEigenschappen();
    };
    GRKlassen->SetOnGetRowColor([this](const TGridRow& row) {
        return KlasKleur(row.Value(S("VWK_LAATSTEREGISTRATIE")).toDate());
    });
    LEInstelling->OnChange = [this] { InstellingGekozen(); };
    LEVestiging->OnChange = [this] { VestigingGekozen(); };

    // The lists of the page.
    CDSInstellingen = FData.CreateClientDataSet(S("DSPBrowseVWOInstellingen"), S("CDSInstellingen"));
    LEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    CDSVestigingen = FData.CreateClientDataSet(S("DSPSelectVPPerIS"), S("CDSVestigingen"));
    LEVestiging->SetLookupDataSet(CDSVestigingen, S("VP_ID"), S("VP_NAAM"));
    CDSKlassen = FData.CreateClientDataSet(S("DSPIWVWOZoekCursus"), S("CDSKlassen"));
    // Set as an AfterOpen handler because the set is closed and opened for each search, so labels
    // and hidden columns are applied again every time.
    CDSKlassen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"VWK_CODE", "Code"},
                            {"VWK_OMSCHRIJVING", "Omschrijving"},
                            {"VWK_AANTAL", "Aantal klas"},
                            {"VWK_MAX", "Max aantal klas"},
                            {"VWK_AANTALPLAATSENDERDEN", "Leerlingen derden"},
                            {"VWK_MAXPLAATSENDERDEN", "Max plaatsen derden"},
                            {"VWK_EIGENPLAATSINGEN", "Eigen plaatsingen"},
                            {"VWK_MAXEIGENPLAATSEN", "Max eigen plaatsen"},
                            {"VWK_VAN", "Les van"},
                            {"VWK_TOT", "Les tot"},
                            {"VP_NAAM", "Vestiging"},
                            {"LK_CODE", "Lokaal"},
                            {"VWK_LAATSTEREGISTRATIE", "Laatste registratiemoment"}});
        d.SetGridCaptions({{"VWK_AANTAL", "Leerlingen"}, {"VWK_MAX", "Max leerlingen"}});
        d.HideFields({"VWK_ID", "VWK_FLAGS", "VWK_INSTELLING_FK", "SC_ID", "IS_ID", "VP_CODE",
                      "VWK_KALENDEROMSCHRIJVING", "LK_OMSCHRIJVING"});
    };
    DSKlassen = FData.CreateDataSource(CDSKlassen);
    // A null field means that the record as a whole changed, for instance by moving to another
    // class. The capacity then has to be judged anew; an edit of one field does not call for that.
    DSKlassen->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateActions();
    };
    GRKlassen->SetDataSource(DSKlassen);
    CDSDetails = FData.CreateClientDataSet(S("DSPIWVWOCursusDetails"), S("CDSDetails"));
    CDSModuleDetails = FData.CreateClientDataSet(S("DSPIWVWOKlasModuleDetails"), S("CDSModuleDetails"));
    CDSVorige = FData.CreateClientDataSet(S("DSPIWVWOVorigeCurricula"), S("CDSVorige"));
    CDSVorige->AfterOpen = [](TDataSet& d) {
        ToonRijkolommen(&d, {{"SC_NAAM", "School"},
                             {"VWK_CODE", "Klas"},
                             {"VOM_OMSCHRIJVING", "Module"},
                             {"VOO_OMSCHRIJVING", "Opleiding"},
                             {"VL_VAN", "Van"},
                             {"VL_TOT", "Tot"},
                             {"VL_EVALUATIERESULTAAT", "Resultaat"},
                             {"LESGEVER", "Lesgever"}});
    };
    FDSVorige = FData.CreateDataSource(CDSVorige);
    GRVorige->SetDataSource(FDSVorige);
    CDSWachtlijst = FData.CreateClientDataSet(S("DSPIWVWOWachtlijstData"), S("CDSWachtlijst"));
    CDSInuit = FData.CreateClientDataSet(S("DSPIWVWOFindInuit"), S("CDSInuit"));
    CDSHVNPlaatsingen = FData.CreateClientDataSet(S("DSPIWSelectHVNPlaatsingen"), S("CDSHVNPlaatsingen"));
    CDSCombinaties = FData.CreateClientDataSet(S("DSPVWOIWSelectModuleVarInOplVar"), S("CDSCombinaties"));
    CDSVlottend = FData.CreateClientDataSet(S("DSPVWOModuleStudiegebiedCombinaties"), S("CDSVlottend"));
    CDSMemos = FData.CreateClientDataSet(S("DSPSelectVWOKlasMemo"), S("CDSMemos"));
    // This list and the next come from the same provider; InitFrame tells them apart through
    // P_TYPE.
    CDSToelating = FData.CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSToelating"));
    CDSVerlof = FData.CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSVerlof"));
    CDSTarieven = FData.CreateClientDataSet(S("DSPVWOTARIEVEN"), S("CDSTarieven"));
    InitTarieven();
    UpdateActions();
}

void TVWOCursussenFrame::SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FData.SetConnection(connection);
}

// --- the page contract

bool TVWOCursussenFrame::GetNextOK()
{
    // Rows to stop are enough to go on, so a participant can leave courses without choosing a new
    // one.
    return (FGeselecteerd && FGeselecteerd->Active() && !FGeselecteerd->IsEmpty())
           || (FStop && FStop->Active() && !FStop->IsEmpty());
}

bool TVWOCursussenFrame::GetPreviousOK() { return true; }

void TVWOCursussenFrame::SetMasterBrowser(TDataSource* master)
{
    TVWOInschrijvingFrame::SetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(LEInstelling, master);
}

// Clears the ids of the previous use and binds the row sets. A set handed over in Inschrijvingen
// or StopCursussen is used as it is; otherwise the page creates its own. The rows themselves are
// read in LoadData, once the job is known.
void TVWOCursussenFrame::InitFrame()
{
    TVWOInschrijvingFrame::InitFrame();
    FISID = -1;
    FSCID = -1;
    FVPID = -1;
    // The look-up shows no institution until one is chosen.
    LEInstelling->SetLookupID(-1);
    FGeselecteerd = Inschrijvingen;
    if (!FGeselecteerd) {
        FGeselecteerd = FData.CreateClientDataSet(S("DSPIWVWOCurricula"), S("CDSCurricula"));
        // Without automatic commit the page's changes stay in the data set until SaveData applies
        // them, so leaving the wizard earlier writes nothing from this set.
        FGeselecteerd->SetAutoCommit(false);
    }
    FStop = StopCursussen;
    if (!FStop) {
        FStop = FData.CreateClientDataSet(S("DSPIWVWOStopCursus"), S("CDSStopCursus"));
        FStop->SetAutoCommit(false);
    }
    // The linking methods read J_ID right after posting a row and keep it in the registration's
    // JID.
    FGeselecteerd->SetIDField(S("J_ID"));
    FDSGeselecteerd = FData.CreateDataSource(FGeselecteerd);
    FDSGeselecteerd->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateActions();
    };
    GRGeselecteerd->SetDataSource(FDSGeselecteerd);
    FDSStop = FData.CreateDataSource(FStop);
    GRStop->SetDataSource(FDSStop);
    CDSToelating->ParamByName(S("P_TYPE"))->SetAsString(S("VWTV"));
    CDSVerlof->ParamByName(S("P_TYPE"))->SetAsString(S("VERL"));
    try {
        CDSCombinaties->Close();
        CDSCombinaties->Open();
    } catch (const Exception&) {
        // The check on save reads it again.
    }
    ProposeInstelling();
    // A class change starts from the course to be left, so its tab comes up first.
    PCCursussen->setCurrentWidget(Klaswissel ? TSStop : TSGeselecteerd);
    UpdateActions();
}

// Settles DefaultISID only and does not select it in the look-up; LoadData does that for a class
// change or for waiting-list processing.
void TVWOCursussenFrame::ProposeInstelling()
{
    auto* lijst = GetCDS(LEInstelling);
    // Locate moves the list's cursor as a side effect, so the caller cannot count on the list's
    // position afterwards.
    const auto listed = [lijst](int id) { return lijst && lijst->Locate(S("IS_ID"), id); };
    if (DefaultISID <= 0)
        DefaultISID = Adminprefs::VoorkeurInstelling();
    const bool voorgesteld = DefaultISID > 0;
    // A proposed institution that is not listed gives way to the current one if that is listed,
    // and else to 0. For example, a preference of 12 that is absent while FISID is -1 gives 0.
    if (voorgesteld) {
        if (!listed(DefaultISID))
            DefaultISID = (FISID > 0 && listed(FISID)) ? FISID : 0;
    }
    // The only listed institution is taken just when nothing was proposed; a preference that
    // proved unlisted does not lead here.
    if (!voorgesteld && lijst && lijst->RecordCount() == 1) {
        lijst->First();
        DefaultISID = lijst->FieldByName(S("IS_ID"))->AsInteger();
    }
    bCanSearch = true;
}

// Selecting the same institution again goes through InstellingGekozen, which closes the class list
// and so drops the old search result.
void TVWOCursussenFrame::ResetData()
{
    TVWOInschrijvingFrame::ResetData();
    if (FISID > 0)
        KiesInstelling(FISID);
    bCanSearch = true;
    UpdateActions();
}

// The order matters: the institution comes before the participant's data, the job id before the
// row sets that take it as parameter, and the tariffs before LaadTarieven. The exact HVN search
// comes after the institution, because it sends FISID along.
void TVWOCursussenFrame::LoadData()
{
    TVWOInschrijvingFrame::LoadData();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // 2. the begin date, the day parts and the institution
    if (CallFromHVN) {
        // Without a valid desired start the begin date keeps the value it had; no semester start
        // is filled in for HVN.
        if (HVNRecord.HoogsteGewensteStartDatum.isValid())
            DEBegindatum->SetDate(HVNRecord.HoogsteGewensteStartDatum);
        // Wanted day parts are taken from the first registration, and only when it is not a
        // placement, since a placement is searched by its class id.
        if (!HVNRecord.IsPlaatsing && !HVNRecord.AanmeldRecords.isEmpty()
            && HVNRecord.AanmeldRecords.first().GewensteLesmomentenVlag > 0)
            SetDagMasker(HVNRecord.AanmeldRecords.first().GewensteLesmomentenVlag);
        KiesInstelling(HVNRecord.ISID);
    } else
        DEBegindatum->SetDate(Dbchecks::GetSemesterStartFrom(werkdatum));
    // 3.
    DEEinddatum->SetDate(Dbchecks::GetSemesterEndFrom(werkdatum));
    // 4. the job and the participant
    if (Cursist && Cursist->Active()) {
        // The rows are kept under the participant's own job, so both steps of the wizard share one
        // job id.
        if (auto* p = Cursist->FindParam(S("jobid")))
            FJobID = p->Value().toInt();
        // -1 stands for a participant without a record yet; the tab with earlier courses is then
        // hidden below.
        FCursistID = Cursist->IsEmpty() ? -1 : Cursist->FieldByName(S("J_INTEGER1"))->AsInteger();
        SetCursistCaption(LCursist, Cursist);
    }
    PCCursussen->setTabVisible(PCCursussen->indexOf(TSVorige), FCursistID > 0);
    // Closing both sets makes LaadVorige read them again, even when the participant's id is
    // unchanged.
    CDSVorige->Close();
    CDSWachtlijst->Close();
    // 5. the rows, the tariffs, the stop rows and the entry record
    FGeselecteerd->Close();
    FGeselecteerd->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FGeselecteerd->Open();
    ToonRijkolommen(FGeselecteerd,
                    {{"VWK_CODE", "Klas"},
                     {"IMV_AFKORTING", "Module"},
                     {"IMV_OMSCHRIJVING", "Omschrijving"},
                     {"VOO_OMSCHRIJVING", "Opleiding"},
                     {"J_DATE1", "Les van"},
                     {"J_DATE2", "Les tot"},
                     {"J_BOOLEAN1", "Wachtlijst"},
                     {"J_BOOLEAN2", "Wachtlijst verplicht"},
                     {"J_BOOLEAN3", "Financierbaar"},
                     {"J_BOOLEAN4", "Niet melden DaVinci"},
                     {"VTA_NAAM", "Tarief"},
                     {"J_TOELATINGDOOR", "Toelating door"},
                     {"PS_NAAM", "Lesgever"}});
    try {
        CDSTarieven->Close();
        CDSTarieven->Open();
    } catch (const Exception&) {
        // Without tariffs no row gets one.
    }
    FStop->Close();
    FStop->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FStop->Open();
    ToonRijkolommen(FStop, {{"VOM_CODE", "Module"},
                            {"VOM_OMSCHRIJVING", "Omschrijving"},
                            {"VOO_OMSCHRIJVING", "Opleiding"},
                            {"VL_VAN", "Van"},
                            {"VL_TOT", "Tot"},
                            {"J_DATE1", "Datum onderbreking"},
                            {"TOTAALBEDRAG", "Terug te betalen"}});
    PCCursussen->setTabVisible(PCCursussen->indexOf(TSStop), !FStop->IsEmpty());
    LaadTarieven();
    // Done again here because choosing the institution above ran before FCursistID was known, and
    // the entry record needs both ids.
    HerlaadInuit();
    // 6. the exact search of a placement
    if (CallFromHVN && HVNRecord.IsPlaatsing) {
        // A class that is found locks the search button, so the user stays with the placed class;
        // when it is not found the button is released for a search among the others.
        ZoekUitvoeren(true);
        if (CDSKlassen->IsEmpty()) {
            Qumodlg::QumoMessage(S(cNietGevonden));
            bCanSearch = true;
        } else
            bCanSearch = false;
    } else if (CDSKlassen->Active())
        ZoekUitvoeren(false);
    // 7. and 8.
    if (Klaswissel || WachtlijstVerwerking)
        KiesInstelling(DefaultISID);
    // In these three modes the institution is fixed by the case being handled, so the user cannot
    // change it.
    LEInstelling->setEnabled(!CallFromHVN && !Klaswissel && !WachtlijstVerwerking);
    UpdateActions();
}

void TVWOCursussenFrame::ReloadFromServer()
{
    TVWOInschrijvingFrame::ReloadFromServer();
    // A set that was never opened stays closed and is read when it is first needed.
    for (TQumoClientDataSet* d : {CDSVestigingen, CDSVorige, CDSWachtlijst, CDSKlassen, CDSCombinaties})
        if (d->Active())
            Reload(d);
}

// --- the institution and the location

void TVWOCursussenFrame::KiesInstelling(int isID)
{
    // Ids of 0 or less are shown as -1, no choice. InstellingGekozen is called even when the
    // look-up already held the id, so the dependent data is refreshed in every case.
    if (LEInstelling->GetLookupID() != isID)
        LEInstelling->SetLookupID(isID > 0 ? isID : -1);
    InstellingGekozen();
}

// FISID, FSCID and FISFLAGS always change together: the last two are cleared first and filled only
// when the institution is in the list, so no school or flags of the previous one remain.
void TVWOCursussenFrame::InstellingGekozen()
{
    const int id = int(LEInstelling->GetLookupID());
    FISID = id > 0 ? id : -1;
    FSCID = -1;
    FISFLAGS = 0;
    if (FISID > 0) {
        auto* lijst = GetCDS(LEInstelling);
        if (lijst && lijst->Locate(S("IS_ID"), FISID)) {
            FSCID = lijst->FieldByName(S("SC_ID"))->AsInteger();
            FISFLAGS = lijst->FieldByName(S("IS_FLAGS"))->AsInteger();
        }
    }
    HerlaadVestigingen();
    HerlaadInuit();
    // The classes found belong to the previous institution and could otherwise still be enrolled
    // in.
    CDSKlassen->Close();
    if (BegeleidingenFormLinkDataSet && BegeleidingenFormLinkDataSet->Active()) {
        BegeleidingenFormLinkDataSet->Close();
        BegeleidingenFormLinkDataSet->Open();
    }
    UpdateActions();
}

// The list is kept while the institution stays the same, and with it the chosen location. For
// another institution the choice is cleared first, because its id would not fit the new list.
void TVWOCursussenFrame::HerlaadVestigingen()
{
    if (FVestigingenVoor == FISID && CDSVestigingen->Active())
        return;
    FVestigingenVoor = FISID;
    CDSVestigingen->Close();
    LEVestiging->SetLookupID(-1);
    FVPID = -1;
    if (FISID <= 0)
        return;
    CDSVestigingen->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    CDSVestigingen->Open();
}

void TVWOCursussenFrame::VestigingGekozen()
{
    const qint64 id = LEVestiging->GetLookupID();
    FVPID = id > 0 ? int(id) : -1;
}

void TVWOCursussenFrame::HerlaadInuit()
{
    CDSInuit->Close();
    // An entry record belongs to a participant in a school, so without both ids the set stays
    // closed. ModuleInschrijven then writes -1 for it.
    if (FCursistID <= 0 || FSCID <= 0)
        return;
    CDSInuit->ParamByName(S("LL_ID"))->SetAsInteger(FCursistID);
    CDSInuit->ParamByName(S("SC_ID"))->SetAsInteger(FSCID);
    CDSInuit->Open();
}

// --- the day parts

int TVWOCursussenFrame::DagMasker() const
{
    // One bit per box, 7 days times 3 parts: boxes 0 and 2 checked give 1 + 4 = 5.
    int masker = 0;
    for (int bit = 0; bit < 21; ++bit)
        if (CBDagen[bit]->isChecked())
            masker |= 1 << bit;
    return masker;
}

void TVWOCursussenFrame::SetDagMasker(int masker)
{
    // The reverse of DagMasker: 5 checks boxes 0 and 2 and clears the others. Bits above 20 have
    // no box and are ignored.
    for (int bit = 0; bit < 21; ++bit)
        CBDagen[bit]->setChecked((masker & (1 << bit)) != 0);
}

void TVWOCursussenFrame::DagenLeegMaken() { SetDagMasker(0); }

// --- the search

void TVWOCursussenFrame::Zoeken()
{
    // Tested here as well, so a direct call cannot get past the institution, the dates and the
    // lock of an HVN placement.
    if (!AZoeken->isEnabled())
        return;
    ZoekUitvoeren(false);
    UpdateActions();
}

// Fills every parameter anew on each call, since the data set keeps the values of the last search.
// The exact form finds one class by id, the other follows the filter panel; both leave the set
// open, sorted on code and on its first row.
void TVWOCursussenFrame::ZoekUitvoeren(bool exact)
{
    CDSKlassen->Close();
    const auto zet = [this](const char* naam, const QVariant& waarde) {
        CDSKlassen->ParamByName(S(naam))->SetValue(waarde);
    };
    zet("IS_ID", FISID);
    zet("FilterOpleidingsgebied", -1);
    zet("VWK_ID", -1);
    if (exact) {
        // The class id decides alone here: the period is stretched from 1900 to 2999, and the
        // filters are set to 0 or empty so that nothing from the panel can hide the placed class.
        zet("VWK_ID", HVNRecord.VWKID);
        zet("BEGINDATUM", QDate(1900, 1, 1));
        zet("EINDDATUM", QDate(2999, 12, 31));
        zet("VP_ID", -1);
        for (const char* n : {"FILTERVP", "FILTERDAGEN", "DAGFILTER", "FILTERKLAS", "FILTEROPL", "FILTERVOM",
                              "FILTERVSG", "FILTERPS"})
            zet(n, 0);
        for (const char* n :
             {"KLASFILTER", "KLASCODEFILTER", "OPLFILTER", "VOMSFILTER", "VSGFILTER", "PSNFILTER", "PSVNFILTER"})
            zet(n, QString());
    } else {
        if (CallFromHVN && !HVNRecord.AanmeldRecords.isEmpty())
            zet("FilterOpleidingsgebied", HVNRecord.AanmeldRecords.first().Opleidingsgebied);
        zet("BEGINDATUM", DEBegindatum->Date());
        zet("EINDDATUM", DEEinddatum->Date());
        zet("VP_ID", FVPID);
        // No location (-1) switches the filter off with 0; otherwise the parameter carries the
        // location's id.
        zet("FILTERVP", FVPID == -1 ? 0 : FVPID);
        const int masker = DagMasker();
        // Without a checked box the day filter is off, so an empty panel means any day and not no
        // day.
        zet("FILTERDAGEN", masker == 0 ? 0 : 1);
        zet("DAGFILTER", masker);
        // The same text goes to each filter, cut to that filter's own length; the check boxes
        // further down decide which filters take part.
        const QString t = EZoek->text().trimmed().toUpper();
        zet("KLASFILTER", t.left(150));
        zet("KLASCODEFILTER", t.left(25));
        zet("OPLFILTER", t.left(100));
        zet("VOMSFILTER", t.left(150));
        zet("VSGFILTER", t.left(80));
        // Staff are compared by sort name, so the text is converted in the same way. The "%" signs
        // let it match anywhere in the name.
        const QString naam = S("%") + Dbchecks::MakeSortName(EZoek->text().trimmed()) + S("%");
        zet("PSNFILTER", naam);
        zet("PSVNFILTER", naam);
        zet("FILTERKLAS", CBKlas->isChecked() ? 1 : 0);
        zet("FILTEROPL", CBOpleiding->isChecked() ? 1 : 0);
        zet("FILTERVOM", CBModule->isChecked() ? 1 : 0);
        zet("FILTERVSG", CBStudiegebied->isChecked() ? 1 : 0);
        zet("FILTERPS", CBPersoneel->isChecked() ? 1 : 0);
    }
    CDSKlassen->Open();
    CDSKlassen->Sort(S("VWK_CODE"));
    CDSKlassen->First();
}

void TVWOCursussenFrame::VolgendSemester()
{
    if (!DEBegindatum->Date().isValid() || !DEEinddatum->Date().isValid())
        return;
    // The end date leads: one month past it lies in the next semester, and the begin date is then
    // derived from the new end. addMonths stays within the month, so 31 January becomes the last
    // day of February. Setting the begin date first would derive it from the old end.
    DEEinddatum->SetDate(Dbchecks::GetSemesterEndFrom(DEEinddatum->Date().addMonths(1)));
    DEBegindatum->SetDate(Dbchecks::GetSemesterStartFrom(DEEinddatum->Date()));
}

void TVWOCursussenFrame::VorigSemester()
{
    if (!DEBegindatum->Date().isValid() || !DEEinddatum->Date().isValid())
        return;
    // The mirror of VolgendSemester: the begin date goes back one month, from 1 February to 1
    // January for example, and the end date follows from the new begin.
    DEBegindatum->SetDate(Dbchecks::GetSemesterStartFrom(DEBegindatum->Date().addMonths(-1)));
    DEEinddatum->SetDate(Dbchecks::GetSemesterEndFrom(DEBegindatum->Date()));
}

QColor TVWOCursussenFrame::KlasKleur(const QDate& laatsteRegistratie) const
{
    if (!laatsteRegistratie.isValid())
        return QColor();
    // A class whose last registration date is the enrolment date itself is still in time and stays
    // white. Without a date the colour is invalid, which leaves the row without one of its own.
    return laatsteRegistratie < Inschrijfdatum ? LaatKleur() : QColor(Qt::white);
}

// --- the actions' states

void TVWOCursussenFrame::UpdateCapaciteit()
{
    // Without a class nothing counts as full; UpdateActions tests separately whether there is a
    // class.
    bMaxDerdenOK = bTotaalAantalOK = bEigenPlaatsenOK = true;
    if (!CDSKlassen->Active() || CDSKlassen->IsEmpty())
        return;
    const auto v = [this](const char* n) { return CDSKlassen->FieldByName(S(n)); };
    const int max = v("VWK_MAX")->IsNull() ? cGeenMaximum : v("VWK_MAX")->AsInteger();
    const int aantal = v("VWK_AANTAL")->AsInteger();
    const int derden = v("VWK_AANTALPLAATSENDERDEN")->AsInteger();
    const int maxDerden = v("VWK_MAXPLAATSENDERDEN")->AsInteger();
    // Places for third parties matter only to an enrolment from HVN, and not when that check is
    // switched off.
    bMaxDerdenOK = !CallFromHVN || GeenControlePlaatsenDerden || derden < maxDerden;
    bTotaalAantalOK = aantal < max;
    // Own places are what remains after the share of third parties. With a maximum of 20, 5 of
    // them for third parties, and 18 enrolled of whom 3 are third parties, the total still fits
    // (18 < 20), but the own places are full: 15 is not below 15.
    bEigenPlaatsenOK = CallFromHVN || (aantal - derden) < (max - maxDerden);
}

// Derives every state from the current data and keeps nothing itself, so an extra call does no
// harm. Code that opens, closes or moves the sets has to see that it runs afterwards.
void TVWOCursussenFrame::UpdateActions()
{
    // The actions are made together, so testing the first is enough to see whether the page has
    // been built.
    if (!AInschrijving)
        return;
    const bool klas = CDSKlassen && CDSKlassen->Active() && !CDSKlassen->IsEmpty();
    UpdateCapaciteit();
    // A full class blocks this action only. The waiting list stays open to it, and a double click
    // still offers to enrol.
    AInschrijving->setEnabled(klas && !WachtlijstVerwerking && bMaxDerdenOK && bTotaalAantalOK && bEigenPlaatsenOK);
    AWachtlijst->setEnabled(klas && !WachtlijstVerwerking);
    AMeerDetails->setEnabled(klas);
    const bool datums = DEBegindatum->Date().isValid() && DEEinddatum->Date().isValid();
    AZoeken->setEnabled(FISID > 0 && datums && bCanSearch);
    AVorigSemester->setEnabled(datums);
    AVolgendSemester->setEnabled(datums);
    const bool rij = FGeselecteerd && FGeselecteerd->Active() && !FGeselecteerd->IsEmpty();
    AVerwijderen->setEnabled(rij && PCCursussen->currentWidget() == TSGeselecteerd);
    // When the class itself is flagged as not reported, its row cannot be switched to reporting.
    AMelden->setEnabled(rij && FGeselecteerd->FindField(S("VWK_FLAGS"))
                        && (FGeselecteerd->FieldByName(S("VWK_FLAGS"))->AsInteger() & cNietMelden) == 0);
    // In a class change the course to stop is part of the operation, so it cannot be removed.
    ACursusVerwijderen->setEnabled(!Klaswissel && FStop && FStop->Active() && !FStop->IsEmpty());
    UpdateTariefActions();
}

// --- a class

QString TVWOCursussenFrame::MaximumTekst()
{
    // Tests the limits in a fixed order and names the first one that is exceeded; the own places
    // remain as the last possibility. It relies on the flags of the latest UpdateCapaciteit for
    // the current class.
    if (!bMaxDerdenOK && !GeenControlePlaatsenDerden)
        return S(cMaxDerden);
    if (!bTotaalAantalOK) {
        QStringList lijnen;
        CDSModuleDetails->Close();
        CDSModuleDetails->ParamByName(S("VWK_ID"))->SetAsInteger(CDSKlassen->FieldByName(S("VWK_ID"))->AsInteger());
        CDSModuleDetails->Open();
        for (CDSModuleDetails->First(); !CDSModuleDetails->Eof(); CDSModuleDetails->Next()) {
            const QString omschrijving = CDSModuleDetails->FieldByName(S("IMV_OMSCHRIJVING"))->AsString();
            const int aantal = CDSModuleDetails->FieldByName(S("IMV_AANTALLEERLINGEN"))->AsInteger();
            const int max = CDSModuleDetails->FieldByName(S("IMV_MAXLEERLINGEN"))->AsInteger();
            // With 22 enrolled for 20 places the line says that the maximum is exceeded by 2; with
            // 18 it says 2 places are free, and with exactly 20 it says 0.
            if (aantal > max)
                lijnen << S("%1 %2/%3 (max. met %4 overschreden)").arg(omschrijving).arg(aantal).arg(max).arg(aantal - max);
            else
                lijnen << S("%1 %2/%3: %4 vrije plaats(en)").arg(omschrijving).arg(aantal).arg(max).arg(max - aantal);
        }
        return S(cMaxTotaal).arg(lijnen.join(S("\r\n")));
    }
    return S(cMaxEigen);
}

// Enrols at once when the button would allow it. Otherwise the user chooses between another
// course, the waiting list and enrolling anyway; during waiting-list processing nothing happens.
void TVWOCursussenFrame::KlasDubbelklik()
{
    // Refreshed first, because the decision below rests on the action's enabled state and on the
    // capacity flags behind it.
    UpdateActions();
    if (AInschrijving->isEnabled()) {
        KlasInschrijven(false);
        return;
    }
    if (!CDSKlassen->Active() || CDSKlassen->IsEmpty() || WachtlijstVerwerking)
        return;
    const TModalResult antwoord = Qumodlg::QuestionDlgDefault(
        S("Maximum plaatsen bereikt"), MaximumTekst(), mtConfirmation,
        {{TModalResult(mrAndereCursus), S("Andere cursus zoeken")},
         {TModalResult(mrWachtlijst), S("Op wachtlijst plaatsen")},
         {TModalResult(mrInschrijven), S("Toch inschrijven in cursus")}},
        TModalResult(mrAndereCursus));
    // KlasInschrijven computes the capacity again, so enrolling anyway gives rows with "-" for
    // waiting list but "+" for waiting list required.
    if (antwoord == TModalResult(mrInschrijven))
        KlasInschrijven(false);
    else if (antwoord == TModalResult(mrWachtlijst))
        KlasInschrijven(true);
    else {
        // Searching for another course must be possible even where an HVN placement had locked the
        // search.
        bCanSearch = true;
        UpdateActions();
    }
}

// A set that is missing, closed or empty, or lacks the field, counts as not containing the value.
// Callers can therefore ask without first checking which sets are open.
bool TVWOCursussenFrame::Bevat(TQumoClientDataSet* dataSet, const QString& veld, const QVariant& waarde)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty() || !dataSet->FindField(veld))
        return false;
    // Locate moves the cursor and the callers may be working on the current row, so its place is
    // taken down first.
    const TDataSetPlaats w(dataSet);
    return dataSet->Locate(veld, waarde);
}

// Both sets are kept per participant and read again when the id differs or one of them has been
// closed, as LoadData does on purpose.
void TVWOCursussenFrame::LaadVorige()
{
    if (FVorigeVoor == FCursistID && CDSVorige->Active() && CDSWachtlijst->Active())
        return;
    FVorigeVoor = FCursistID;
    for (TQumoClientDataSet* d : {CDSVorige, CDSWachtlijst}) {
        d->Close();
        d->ParamByName(S("LL_ID"))->SetAsInteger(FCursistID);
        d->Open();
    }
}

// Runs from the questions to the linked rows, and a "no" to a question ends it before any row is
// added. The numbered steps depend on each other: the details give the trainings, the training
// selects the modules, and the modules give the rows that the HVN step links.
void TVWOCursussenFrame::KlasInschrijven(bool wachtlijst)
{
    if (!CDSKlassen->Active() || CDSKlassen->IsEmpty() || FBezig)
        return;
    // The dialogs below keep processing events, so a second click or double click could start
    // another enrolment while this one is waiting.
    FBezig = true;
    UpdateCapaciteit();
    // Recorded on each row as waiting list required, whichever button the user chose.
    const bool verplicht = !(bMaxDerdenOK && bTotaalAantalOK && bEigenPlaatsenOK);
    // ModuleInschrijven reaches the list through this member, while the unique_ptr on the next
    // line owns it.
    SLOpleidingen = new TOplObjectList;
    const std::unique_ptr<TOplObjectList> lijst(SLOpleidingen);
    // Cleans up on every way out, the early returns and exceptions included. It is declared after
    // the owning pointer and so is destroyed before it: the member is null by the time the list is
    // deleted.
    struct TEinde
    {
        TVWOCursussenFrame* F;
        ~TEinde()
        {
            F->SLOpleidingen = nullptr;
            F->FBezig = false;
            F->UpdateActions();
        }
    } einde{this};

    const int vwkID = CDSKlassen->FieldByName(S("VWK_ID"))->AsInteger();
    const QDate datum = Inschrijfdatum;
    // The earlier courses and the waiting list must be loaded before the tests below, since Bevat
    // answers false for a closed set.
    LaadVorige();
    // 1. and 2.
    if (Bevat(FGeselecteerd, S("VWK_ID"), vwkID) || Bevat(CDSVorige, S("VWK_ID"), vwkID)) {
        if (Qumodlg::MessageDlg(S(cReedsIngeschreven), mtWarning, mbYesNo) != mrYes)
            return;
    }
    if (Bevat(FGeselecteerd, S("VWK_ID"), vwkID) || Bevat(CDSWachtlijst, S("VWK_ID"), vwkID)) {
        if (Qumodlg::MessageDlg(S(cReedsWachtlijst), mtWarning, mbYesNo) != mrYes)
            return;
        // The waiting-list processing screen, non-modal, when a module
        // brought it; the enrolment goes on either way.
        if (FormManager().FindFormDef(S("TVWOVerwerkWachtlijstForm"))) {
            try {
                if (TQumoForm* form = FormManager().CreateForm(nullptr, S("TVWOVerwerkWachtlijstForm")))
                    FormManager().ShowForm(*form);
            } catch (const EClientError&) {
                // Registered by name only: no screen to open yet.
            }
        }
    }
    // 3.
    CDSDetails->Close();
    CDSDetails->ParamByName(S("VWK_ID"))->SetAsInteger(vwkID);
    CDSDetails->Open();
    // 4.
    QStringList beeindigd;
    // The names are for the question, the ids for step 8, where these modules are left out.
    QList<int> beeindigdIDs;
    QStringList laat;
    const auto d = [this](const char* n) { return CDSDetails->FieldByName(S(n)); };
    for (CDSDetails->First(); !CDSDetails->Eof(); CDSDetails->Next()) {
        // A module whose last lesson falls on the enrolment date itself is still open.
        if (!d("IMV_LESTOT")->IsNull() && d("IMV_LESTOT")->AsDate() < datum) {
            beeindigd << d("IMV_OMSCHRIJVING")->AsString();
            beeindigdIDs << d("IMV_ID")->AsInteger();
        }
        // A late module is not left out: after a "yes" it is enrolled, and ModuleInschrijven marks
        // it as not fundable.
        if (!d("IMV_REGISTRATIEMOMENT")->IsNull() && d("IMV_REGISTRATIEMOMENT")->AsDate() < datum)
            laat << S("(%1) %2 : %3")
                        .arg(d("VOM_CODE")->AsString(), d("IMV_OMSCHRIJVING")->AsString(),
                             d("IMV_REGISTRATIEMOMENT")->AsDate().toString(S("dd/MM/yyyy")));
        // Each module brings its training along. AddOpl keeps one object per CIO_ID, so three
        // modules of one training leave one entry and no question about the training.
        SLOpleidingen->AddOpl(new TOplObject(d("CIO_ID")->AsInteger(), d("VOO_ID")->AsInteger(),
                                             d("VOO_OMSCHRIJVING")->AsString(), d("VO_CODE")->AsString()));
    }
    // 5.
    if (!beeindigd.isEmpty()
        && Qumodlg::MessageDlg(S(cEinddatum).arg(beeindigd.join(S(","))), mtWarning, mbYesNo) != mrYes)
        return;
    // 6.
    if (!laat.isEmpty()) {
        const QString tekst = laat.size() == 1 ? S(cLaatEen).arg(laat.first())
                                               : S(cLaatMeer).arg(laat.size()).arg(laat.join(S(",\r\n")));
        if (Qumodlg::MessageDlg(tekst, mtWarning, mbYesNo) != mrYes)
            return;
    }
    // 7.
    if (SLOpleidingen->Count() == 0)
        return;
    // A single training is taken without asking; from two on, the user has to choose.
    if (SLOpleidingen->Count() < 2)
        FCIOID = SLOpleidingen->GetID(0);
    else {
        // Without a handler the answer is -1, which raises the same error as a cancelled choice.
        // An id that is not in the list is refused too, so FCIOID always comes from this class.
        const int gekozen = OnKiesOpleiding ? OnKiesOpleiding(*SLOpleidingen) : -1;
        if (gekozen <= 0 || !SLOpleidingen->FindOpl(gekozen))
            Qumoutils::RaiseClientError(S(cGeenOpleiding));
        FCIOID = gekozen;
    }
    const TOplObject* opl = SLOpleidingen->FindOpl(FCIOID);
    // ModuleInschrijven compares this id with the courses to stop in a class change.
    FVOOID = opl ? opl->VOO_ID() : -1;
    // 8.
    QList<int> modules;
    // The ids are gathered first because ModuleInschrijven moves CDSDetails with Locate, which
    // would disturb this loop. Modules of another training, ended ones and those already selected,
    // followed earlier or on the waiting list are passed over.
    for (CDSDetails->First(); !CDSDetails->Eof(); CDSDetails->Next()) {
        const int imvID = d("IMV_ID")->AsInteger();
        if (d("CIO_ID")->AsInteger() != FCIOID || beeindigdIDs.contains(imvID))
            continue;
        if (Bevat(FGeselecteerd, S("IMV_ID"), imvID) || Bevat(CDSVorige, S("IMV_ID"), imvID)
            || Bevat(CDSWachtlijst, S("IMV_ID"), imvID))
            continue;
        // Cancelled on or before the enrolment date means left out: for 10 September a
        // cancellation on the 10th excludes the module, one on the 11th does not.
        if (!d("IMV_AFGELASTOP")->IsNull() && d("IMV_AFGELASTOP")->AsDate() <= datum)
            continue;
        modules << imvID;
    }
    for (int imvID : std::as_const(modules))
        ModuleInschrijven(imvID, wachtlijst, verplicht);
    // 9.
    CDSMemos->Close();
    CDSMemos->ParamByName(S("VWK_ID"))->SetAsInteger(vwkID);
    CDSMemos->ParamByName(S("P_CODE"))->SetAsString(S("IWM"));
    CDSMemos->Open();
    if (!CDSMemos->IsEmpty()) {
        // Copied out of the data set, so the handler gets plain texts and needs no access to the
        // page's data.
        QList<std::pair<QString, QString>> memos;
        for (CDSMemos->First(); !CDSMemos->Eof(); CDSMemos->Next())
            memos << std::pair{CDSMemos->FieldByName(S("VKM_OMSCHRIJVING"))->AsString(),
                               CDSMemos->FieldByName(S("VKM_MEMO"))->AsString()};
        const QString code = CDSKlassen->FieldByName(S("VWK_CODE"))->AsString();
        if (OnToonMemos)
            OnToonMemos(code, memos);
        else {
            QStringList tekst{code};
            for (const auto& [omschrijving, memo] : memos)
                tekst << omschrijving + S(":\r\n") + memo;
            Qumodlg::QumoMessage(tekst.join(S("\r\n")));
        }
    }
    // 10.
    if (CallFromHVN) {
        if (HVNRecord.IsPlaatsing)
            KoppelPlaatsingen();
        else
            KoppelAanmeldingen();
    }
}

// Returns -1 for an unknown code. The list is opened at first use, so a page that never needs it
// does not read it.
int TVWOCursussenFrame::CodeID(TQumoClientDataSet* lijst, const QString& code) const
{
    if (!lijst->Active())
        lijst->Open();
    const TDataSetPlaats w(lijst);
    return lijst->Locate(S("P_CODE"), code) ? lijst->FieldByName(S("P_ID"))->AsInteger() : -1;
}

// The counterpart of CodeID; an unknown id gives an empty text.
QString TVWOCursussenFrame::CodeOmschrijving(TQumoClientDataSet* lijst, qint64 id) const
{
    if (!lijst->Active())
        lijst->Open();
    const TDataSetPlaats w(lijst);
    return lijst->Locate(S("P_ID"), id) ? lijst->FieldByName(S("P_OMSCHRIJVING"))->AsString() : QString();
}

// A module can have several rows, one per field of study, so the search goes on until a row
// matches on both columns.
bool TVWOCursussenFrame::HeeftVoeding(int vomID)
{
    try {
        if (!CDSVlottend->Active())
            CDSVlottend->Open();
    } catch (const Exception&) {
        // If the combinations cannot be read the module counts as not belonging to Voeding. The
        // enrolment goes on, and only the training's own field can still lead to the question
        // about the certificate.
        return false;
    }
    const TDataSetPlaats w(CDSVlottend);
    for (CDSVlottend->First(); !CDSVlottend->Eof(); CDSVlottend->Next())
        if (CDSVlottend->FieldByName(S("VMS_VWOMODULE_FK"))->AsInteger() == vomID
            && CDSVlottend->FieldByName(S("VSG_OMSCHRIJVING"))->AsString() == S("Voeding"))
            return true;
    return false;
}

// Adds one row for one module. Checks, questions and look-ups come before Append, so a refusal or
// an open dialog never leaves a half-filled row behind. It expects CDSDetails and CDSKlassen to be
// on the class being enrolled, and FCIOID and FVOOID to be set.
void TVWOCursussenFrame::ModuleInschrijven(int imvID, bool wachtlijst, bool verplicht)
{
    // 1.
    const TDataSetPlaats detail(CDSDetails);
    if (!CDSDetails->Locate(S("IMV_ID"), imvID))
        Qumoutils::RaiseClientError(S("Interne fout: Kon de ingerichte modulevariant %1 niet terugvinden").arg(imvID));
    // 2. and 3.
    if (CallFromHVN && !FGeselecteerd->IsEmpty() && !Bevat(FGeselecteerd, S("J_INTEGER5"), FCIOID))
        Qumoutils::RaiseClientError(S("Interne fout: Cursus zit in een andere opleiding"));
    // A class change stays within the training that is being left, so one of the courses to stop
    // must have the same VOO_ID.
    if (Klaswissel && FStop->Active() && !FStop->IsEmpty() && !Bevat(FStop, S("VOO_ID"), FVOOID))
        Qumoutils::RaiseClientError(S("Interne fout: Cursus zit in een andere opleiding"));
    const auto d = [this](const char* n) { return CDSDetails->FieldByName(S(n)); };
    // 4.
    const QDate lesvan = d("IMV_LESVAN")->AsDate();
    QDate eersteLes;
    // In a class change a course that already started begins on the change date: lessons from 1
    // September and a change on 1 February give 1 February. In the other cases it is the later of
    // lesson start and enrolment date.
    if (Klaswissel && lesvan.isValid() && lesvan < KlaswisselDatum)
        eersteLes = KlaswisselDatum;
    else
        eersteLes = (lesvan.isValid() && lesvan > Inschrijfdatum) ? lesvan : Inschrijfdatum;
    // 5.
    int iuID = -1;
    int iuFlags = 0;
    // The first entry record is used. Without one the id stays -1 and the flags 0, so a
    // certificate counts as absent.
    if (CDSInuit->Active() && !CDSInuit->IsEmpty()) {
        CDSInuit->First();
        iuID = CDSInuit->FieldByName(S("IU_ID"))->AsInteger();
        iuFlags = CDSInuit->FieldByName(S("IU_FLAGS"))->AsInteger();
    }
    // 6.
    bool attest = (iuFlags & cMedischAttest) != 0;
    // Asked only when the entry record shows no certificate and the training or the module belongs
    // to Voeding; the module search runs only if the training's text does not settle it. Answering
    // "no" does not stop the enrolment but is stored with the row.
    if (!attest
        && (d("VOG_OMSCHRIJVING")->AsString() == S("Voeding") || HeeftVoeding(d("VOM_ID")->AsInteger())))
        attest = Qumodlg::MessageDlg(S(cMedisch), mtWarning, mbYesNo) == mrYes;
    // 7.
    const TOplObject* opl = SLOpleidingen ? SLOpleidingen->FindOpl(FCIOID) : nullptr;
    const TTarief tarief = GeldigTarief(eersteLes, -1);
    const bool hogerOnderwijs = d("VWA_CODE")->AsString() == S("HBO") || d("VWA_CODE")->AsString() == S("SLO");
    // HBO and SLO start with a real condition, the others with "?". CheckData refuses "?" for
    // those two, so when STUDIEBEWIJS is not in the list the field stays empty and the user has to
    // fill it in.
    const int toelating = CodeID(CDSToelating, hogerOnderwijs ? S("STUDIEBEWIJS") : S("?"));
    // J_INTEGER10 is not filled below: KoppelPlaatsingen takes a row without it as free to link.
    FGeselecteerd->Append();
    try {
        const auto r = [this](const char* n) { return FGeselecteerd->FieldByName(S(n)); };
        r("J_JOBID")->SetAsInteger(FJobID);
        r("J_JOBTYPE")->SetAsInteger(cJobInschrijfwizard);
        r("J_TYPERECORD")->SetAsInteger(cRecordCursus);
        r("J_INTEGER1")->SetAsInteger(FCursistID);
        r("J_INTEGER2")->SetAsInteger(iuID);
        r("J_INTEGER3")->SetAsInteger(-1);
        r("J_INTEGER4")->SetAsInteger(imvID);
        r("J_INTEGER5")->SetAsInteger(FCIOID);
        if (toelating != -1) {
            r("J_INTEGER7")->SetAsInteger(toelating);
            r("J_TOELATINGDOOR")->SetAsString(CodeOmschrijving(CDSToelating, toelating));
        }
        if (VerblijfsDocumentID != -1)
            r("J_INTEGER9")->SetAsInteger(VerblijfsDocumentID);
        // The same default that the linking methods use when a registration gives no lessons per
        // week.
        r("J_INTEGER11")->SetAsInteger(1);
        r("J_INTEGER15")->SetAsInteger(d("IMV_FLAGS")->AsInteger());
        r("J_INTEGER16")->SetAsInteger(FISID);
        r("J_BOOLEAN1")->SetAsString(Plus(wachtlijst));
        r("J_BOOLEAN2")->SetAsString(Plus(verplicht));
        const bool laat =
            !d("IMV_REGISTRATIEMOMENT")->IsNull() && d("IMV_REGISTRATIEMOMENT")->AsDate() < Inschrijfdatum;
        // Fundable unless the registration date has passed or the funding source says "N"; an
        // empty source therefore counts as fundable.
        r("J_BOOLEAN3")->SetAsString(Plus(!laat && d("FINBRON_FINANCIERBAAR")->AsString() != S("N")));
        r("J_BOOLEAN4")->SetAsString(Plus((d("VWK_FLAGS")->AsInteger() & cNietMelden) != 0));
        r("J_BOOLEAN5")->SetAsString(Plus(attest));
        r("J_TEXT1")->SetAsString(d("VWA_CODE")->AsString());
        r("J_DATE1")->SetAsDate(eersteLes);
        if (!d("IMV_LESTOT")->IsNull())
            r("J_DATE2")->SetAsDate(d("IMV_LESTOT")->AsDate());
        r("J_DATE3")->SetAsDate(Inschrijfdatum);
        // The dates 5 to 8 start from the page's own values. Linking to a registration replaces
        // them, and VulRij keeps these defaults for dates a registration does not have.
        r("J_DATE5")->SetAsDate(eersteLes);
        r("J_DATE6")->SetAsDate(Inschrijfdatum);
        r("J_DATE7")->SetAsDate(Inschrijfdatum);
        r("J_DATE8")->SetAsDate(Inschrijfdatum);
        // A column that the job rows lack is skipped; the details, on the other hand, must have
        // every column in the list.
        for (const char* kolom : cKopieKolommen)
            if (TField* doel = FGeselecteerd->FindField(S(kolom)))
                doel->SetValue(d(kolom)->Value());
        // Taken from the class list because it is not among the columns copied from the details,
        // so CDSKlassen must still be on this class.
        r("VWK_INSTELLING_FK")->SetValue(CDSKlassen->FieldByName(S("VWK_INSTELLING_FK"))->Value());
        r("VOO_ID")->SetAsInteger(opl ? opl->VOO_ID() : d("VOO_ID")->AsInteger());
        r("VO_CODE")->SetAsString(opl ? opl->VO_CODE() : d("VO_CODE")->AsString());
        // Writes into the row being inserted, so it has to come before Post.
        SchrijfTarief(tarief);
        FGeselecteerd->Post();
    } catch (...) {
        // Takes the unfinished row out again, so a later Append or SaveData does not meet it.
        FGeselecteerd->Cancel();
        throw;
    }
}

// --- HVN

void TVWOCursussenFrame::KoppelAanmeldingen()
{
    auto& aanmeldingen = HVNRecord.AanmeldRecords;
    int n = 0;
    const auto r = [this](const char* naam) { return FGeselecteerd->FieldByName(S(naam)); };
    const TDataSetPlaats w(FGeselecteerd);
    // Rows and registrations are paired by position, the first with the first. With three rows and
    // two registrations the third row stays unlinked. Each enrolled class starts the pairing over
    // from the first row.
    for (FGeselecteerd->First(); !FGeselecteerd->Eof() && n < aanmeldingen.size(); FGeselecteerd->Next(), ++n) {
        THVNAanmeldrecord& a = aanmeldingen[n];
        FGeselecteerd->Edit();
        try {
            r("J_INTEGER10")->SetAsInteger(a.HVNID);
            r("J_BIGINT1")->SetAsLargeInt(a.AanmeldingIDID);
            r("J_DATE5")->SetAsDate(a.GewensteStartDatum);
            r("J_DATE6")->SetAsDate(a.Aanmelddatum);
            r("J_DATE7")->SetAsDate(Inschrijfdatum);
            r("J_DATE8")->SetAsDate(Inschrijfdatum);
            r("J_INTEGER14")->SetAsInteger(a.OpleidingsVariant);
            // A registration without a number of lessons counts as one per week.
            r("J_INTEGER11")->SetAsInteger(a.LessenPerweek > 0 ? a.LessenPerweek : 1);
            if (!a.GewenstCentrum.isEmpty())
                r("J_EXTRALONGTEXT1")->SetAsString(a.GewenstCentrum);
            if (!a.GewenstCrab.isEmpty())
                r("J_EXTRALONGTEXT2")->SetAsString(a.GewenstCrab);
            if (a.GewensteLesmomentenVlag > 0)
                r("J_INTEGER12")->SetAsInteger(a.GewensteLesmomentenVlag);
            if (a.WerkRitme > 0)
                r("J_INTEGER13")->SetAsInteger(a.WerkRitme);
            FGeselecteerd->Post();
        } catch (...) {
            FGeselecteerd->Cancel();
            throw;
        }
        a.Gekoppeld = true;
        // Read after Post, while the cursor is still on the row that was just linked.
        a.JID = r("J_ID")->AsInteger();
    }
}

// Fills the current row of FGeselecteerd, so the caller has to put the cursor on it first. Values
// the registration lacks mostly leave the row's own value alone; plaatsing tells that the row is
// another module than the registration names.
void TVWOCursussenFrame::VulRij(const THVNAanmeldrecord& a, bool plaatsing)
{
    const auto r = [this](const char* naam) { return FGeselecteerd->FieldByName(S(naam)); };
    FGeselecteerd->Edit();
    try {
        r("J_INTEGER10")->SetAsInteger(a.HVNID);
        r("J_BIGINT1")->SetAsLargeInt(a.AanmeldingIDID);
        r("J_BIGINT2")->SetAsLargeInt(a.PlaatsingIDID);
        // An empty date must not overwrite the value from ModuleInschrijven, hence the test on
        // this date and the next two.
        if (DatumGezet(a.GewensteStartDatum))
            r("J_DATE5")->SetAsDate(a.GewensteStartDatum);
        if (DatumGezet(a.Aanmelddatum))
            r("J_DATE6")->SetAsDate(a.Aanmelddatum);
        if (DatumGezet(a.Reservatiedatum))
            r("J_DATE7")->SetAsDate(a.Reservatiedatum);
        // The assignment date is always written and falls back to the enrolment date.
        r("J_DATE8")->SetAsDate(DatumGezet(a.Toewijzingsdatum) ? a.Toewijzingsdatum : Inschrijfdatum);
        r("J_INTEGER11")->SetAsInteger(a.LessenPerweek > 0 ? a.LessenPerweek : 1);
        r("J_INTEGER14")->SetAsInteger(a.OpleidingsVariant);
        if (!a.GewenstCentrum.isEmpty())
            r("J_EXTRALONGTEXT1")->SetAsString(a.GewenstCentrum);
        if (!a.GewenstCrab.isEmpty())
            r("J_EXTRALONGTEXT2")->SetAsString(a.GewenstCrab);
        if (a.ToelatingsVoorwaarde > 0)
            r("J_INTEGER7")->SetAsInteger(a.ToelatingsVoorwaarde);
        if (a.WerkRitme > 0)
            r("J_INTEGER13")->SetAsInteger(a.WerkRitme);
        if (a.EducatiefVerlof) {
            // The registration only says yes or no, so the id is looked up by code; when the code
            // is missing from the list the field is left as it was.
            const int edu = CodeID(CDSVerlof, S("EDU"));
            if (edu != -1)
                r("J_INTEGER8")->SetAsInteger(edu);
        }
        if (!a.DerdeBetalerRegeling.isEmpty())
            r("J_TEXT2")->SetAsString(a.DerdeBetalerRegeling);
        r("J_CURRENCY2")->SetAsFloat(a.BetaaldViaDerde);
        if (!a.ExtraInfo.isEmpty())
            r("J_MEMO")->SetAsString(a.ExtraInfo);
        if (a.Tarief > 0) {
            // The tariff asked for replaces the one ModuleInschrijven proposed and is judged on
            // the module's start date, not on the first lesson.
            const TTarief tarief = GeldigTarief(r("IMV_VAN")->AsDate(), a.Tarief);
            SchrijfTarief(tarief);
            SetTariefKeuze(tarief.ID);
        }
        if (a.Verblijfsdocument > 0)
            r("J_INTEGER9")->SetAsInteger(a.Verblijfsdocument);
        if (a.GewensteLesmomentenVlag > 0)
            r("J_INTEGER12")->SetAsInteger(a.GewensteLesmomentenVlag);
        // Another training than the one registered is marked with today's date.
        if (r("J_INTEGER5")->AsInteger() != a.INGOplVariant)
            r("J_DATE9")->SetAsDate(QDate::currentDate());
        // Set only in the second pass of KoppelPlaatsingen, where the module differs from the
        // registered one.
        if (plaatsing)
            r("J_DATE4")->SetAsDate(QDate::currentDate());
        FGeselecteerd->Post();
    } catch (...) {
        FGeselecteerd->Cancel();
        throw;
    }
}

// Works in two passes. With registrations for modules 7 and 9 and rows for 9 and 12, the first
// pass links the second registration to row 9, and the second pass gives row 12 to the other. In a
// single pass the registration for 7 could have taken row 9.
void TVWOCursussenFrame::KoppelPlaatsingen()
{
    auto& aanmeldingen = HVNRecord.AanmeldRecords;
    const TDataSetPlaats w(FGeselecteerd);
    // 1. the row of the registration's own module variant
    for (THVNAanmeldrecord& a : aanmeldingen) {
        // J_INTEGER4 holds the module variant that ModuleInschrijven wrote. A registration already
        // linked is handled again when its row is still there, which writes the same values once
        // more.
        if (!FGeselecteerd->Locate(S("J_INTEGER4"), a.INGModuleVariant))
            continue;
        VulRij(a, false);
        a.Gekoppeld = true;
        a.JID = FGeselecteerd->FieldByName(S("J_ID"))->AsInteger();
    }
    // 2. the first row not linked yet
    for (THVNAanmeldrecord& a : aanmeldingen) {
        if (a.Gekoppeld)
            continue;
        bool gevonden = false;
        // Breaking out leaves the cursor on the free row, and that is the row VulRij fills.
        for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next())
            if (FGeselecteerd->FieldByName(S("J_INTEGER10"))->IsNull()) {
                gevonden = true;
                break;
            }
        // No free row for this registration means none for the following ones either.
        if (!gevonden)
            break;
        VulRij(a, true);
        // Records that the module was changed from the registered one, next to the J_DATE4 that
        // VulRij sets.
        a.WijzigdatumIMV = QDate::currentDate();
        a.Gekoppeld = true;
        a.JID = FGeselecteerd->FieldByName(S("J_ID"))->AsInteger();
    }
}

// --- leaving the page

void TVWOCursussenFrame::CheckData()
{
    // The checks raise at the first row that fails, so the user sees one problem at a time. With
    // only courses to stop there are no rows to test and they are skipped.
    TVWOInschrijvingFrame::CheckData();
    if (!FGeselecteerd->Active() || FGeselecteerd->IsEmpty())
        return;
    const auto r = [this](const char* naam) { return FGeselecteerd->FieldByName(S(naam)); };
    const TDataSetPlaats w(FGeselecteerd);
    // 1. the age on every row's tariff
    const QDate geboorte = Cursist && Cursist->Active() && !Cursist->IsEmpty()
                               ? Cursist->FieldByName(S("J_DATE1"))->AsDate()
                               : QDate();
    const int leeftijd = Leeftijd(geboorte, Inschrijfdatum);
    // Without a known date of birth the age limits cannot be judged, so they are left out.
    if (geboorte.isValid()) {
        if (!CDSTarieven->Active())
            CDSTarieven->Open();
        for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next()) {
            // A row without a tariff has no age limits, and a tariff that is no longer in the list
            // is passed over in the same way.
            if (r("J_INTEGER6")->IsNull())
                continue;
            const TDataSetPlaats t(CDSTarieven);
            if (!CDSTarieven->Locate(S("VTA_ID"), r("J_INTEGER6")->AsInteger()))
                continue;
            const int min = CDSTarieven->FieldByName(S("VTA_MINIMUMLEEFTIJD"))->AsInteger();
            int max = CDSTarieven->FieldByName(S("VTA_MAXIMUMLEEFTIJD"))->AsInteger();
            // A maximum of 0 means no upper limit: with a minimum of 18 and a maximum of 0, an age
            // of 40 passes, and the message for someone of 17 mentions 18 and 999.
            if (max == 0)
                max = 999;
            if (leeftijd > max || leeftijd < min)
                Qumoutils::RaiseClientError(
                    S(cLeeftijd).arg(r("VTA_NAAM")->AsString()).arg(min).arg(max));
        }
    }
    // 2. the admission condition
    for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next()) {
        // ModuleInschrijven stored VWA_CODE in this field.
        const QString gebied = r("J_TEXT1")->AsString();
        if (gebied != S("HBO") && gebied != S("SLO"))
            continue;
        QString code;
        if (!r("J_INTEGER7")->IsNull()) {
            if (!CDSToelating->Active())
                CDSToelating->Open();
            const TDataSetPlaats t(CDSToelating);
            if (CDSToelating->Locate(S("P_ID"), r("J_INTEGER7")->AsInteger()))
                code = CDSToelating->FieldByName(S("P_CODE"))->AsString();
        }
        // An empty field and an id missing from the list both arrive here as an empty code, so
        // they are refused just like "?" and "NVT".
        if (code.isEmpty() || code == S("?") || code == S("NVT"))
            Qumoutils::RaiseClientError(S(cToelating));
    }
    // 3. an HVN placement
    if (!CallFromHVN && Cursist && Cursist->Active() && !Cursist->IsEmpty()) {
        CDSHVNPlaatsingen->Close();
        CDSHVNPlaatsingen->ParamByName(S("RRNR"))->SetAsString(Cursist->FieldByName(S("J_TEXT4"))->AsString());
        CDSHVNPlaatsingen->Open();
        for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next())
            if (Bevat(CDSHVNPlaatsingen, S("HA_VWOINGMODULEVARIANT_FK"), r("IMV_ID")->AsInteger()))
                Qumoutils::RaiseClientError(S(cHVNPlaatsing).arg(r("IMV_AFKORTING")->AsString()));
    }
    // 4. the module variant in its training variant
    if (!CDSCombinaties->Active())
        CDSCombinaties->Open();
    for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next()) {
        // A class that is not reported needs no valid combination of module and training.
        if ((r("VWK_FLAGS")->AsInteger() & cNietMelden) != 0)
            continue;
        const TDataSetPlaats t(CDSCombinaties);
        // Both keys must be in one row: the module variant and the training variant may each exist
        // without belonging together.
        if (!CDSCombinaties->Locate(S("MIO_MODULEVARIANT_FK;MIO_OPLEIDINGSVARIANT_FK"),
                                    QVariantList{r("VMV_ID")->AsInteger(), r("VOO_ID")->AsInteger()}))
            Qumoutils::RaiseClientError(
                S(cCombinatie).arg(r("IMV_AFKORTING")->AsString(), r("VOO_OMSCHRIJVING")->AsString()));
    }
}

// The handlers come first because they may still change rows, then the changes are applied, and
// the job is prepared last, for the FJobID under which those rows are stored.
void TVWOCursussenFrame::SaveData()
{
    TVWOInschrijvingFrame::SaveData();
    // 1.
    if (FGeselecteerd->Active() && !FGeselecteerd->IsEmpty()) {
        if (AlwaysCheckVoorvereisten && OnControleerVoorvereisten)
            OnControleerVoorvereisten();
        if (Alwaystariefsuggestie && OnTariefsuggestie)
            OnTariefsuggestie();
        if (AlwaysCheckAantalInschrijvingen && OnControleerAantalInschrijvingen)
            OnControleerAantalInschrijvingen();
    }
    // 2.
    for (TQumoClientDataSet* d : {FGeselecteerd, FStop}) {
        if (!d->Active())
            continue;
        // A row still being edited is posted first, so its changes are among those applied.
        if (d->State() == dsEdit || d->State() == dsInsert)
            d->Post();
        // The 0 allows no errors: the update stops at the first row that fails.
        if (d->ChangeCount() > 0)
            d->ApplyUpdates(0);
    }
    // 3.
    QVariant loopbaan;
    // Passed for waiting-list processing only and read from the row the cursor is on; in other
    // cases the job gets an empty value in this position.
    if (WachtlijstVerwerking && FGeselecteerd->Active() && !FGeselecteerd->IsEmpty())
        loopbaan = Int32(FGeselecteerd->FieldByName(S("J_INTEGER17"))->AsInteger());
    // The job reads its data by position, so the empty values have to stay in place. Eight values
    // are sent, and the whole numbers are given as one-byte or 32-bit integers on purpose.
    PrepareJob(cJobInschrijfwizard, FJobID,
               TQumoForm::CreateJobData({Byte(1), Byte(WachtlijstVerwerking ? 1 : 0), Int32(FCursistID),
                                         QVariant(Adminprefs::WerkDatum().date()),
                                         WachtlijstVerwerking ? Byte(-1) : QVariant(), loopbaan, QVariant(),
                                         Int32(TallixRefID)}));
}

// --- the rows

void TVWOCursussenFrame::Verwijderen()
{
    // The action is enabled only on the tab with the selected courses, which prevents a row being
    // deleted while another tab is in view.
    if (!AVerwijderen->isEnabled())
        return;
    FGeselecteerd->Delete();
    UpdateActions();
}

// Changes this one row; the class's own flag is not touched. Classes that are never reported are
// kept out by the action's state in UpdateActions, not here.
void TVWOCursussenFrame::MeldenNietMelden()
{
    if (!FGeselecteerd->Active() || FGeselecteerd->IsEmpty())
        return;
    FGeselecteerd->Edit();
    try {
        TField* melden = FGeselecteerd->FieldByName(S("J_BOOLEAN4"));
        // Anything but "+" becomes "+", so an empty field turns to not reported at the first
        // click.
        melden->SetAsString(Plus(melden->AsString() != S("+")));
        FGeselecteerd->Post();
    } catch (...) {
        FGeselecteerd->Cancel();
        // The exception is passed on after Cancel, so the row shows its old value and the caller
        // still learns of the failure.
        throw;
    }
}

void TVWOCursussenFrame::CursusVerwijderen()
{
    // The action's state carries the rule that a class change keeps its course to stop, so the
    // test also covers a direct call.
    if (!ACursusVerwijderen->isEnabled())
        return;
    FStop->Delete();
    if (CDSVorige->Active())
        CDSVorige->First();
    UpdateActions();
}
