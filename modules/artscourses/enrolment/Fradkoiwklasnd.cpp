/*
 * Fills the selection of one option in a memory dataset, cdsLoopbanen, with rows for required
 * subjects and for free choices; three tabs supply a class, a subject with teacher and
 * establishment, or an exemption for the current row. LoadData builds the rows from the required
 * subjects and the option's career lines. Scrolling to a row refilters the lists and picks a tab.
 * A confirmed choice goes into the current row first and is copied from there to a new
 * TDKOLoopbaan, so that row must stay current until AddRecordToLoopbanen ran. FDoNotFilter and
 * FInsertingExtraKlas silence refiltering during cursor moves in code.
 */
#include "Fradkoiwklasnd.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using namespace Dkoiwklasregels;

constexpr auto cTeVolgenVakkenProvider = "DSPDKOIWTeVolgenVakken";
constexpr auto cKlassenProvider = "DSPDKOIWSelectKlas";
constexpr auto cVakkenProvider = "DSPDKOIWSelectIngVak";
constexpr auto cLeerkrachtenProvider = "DSPDKOIWSelectPersoneel";
constexpr auto cVestigingsplaatsProvider = "DSPSelectVPPerIS";
constexpr auto cVakkengroepProvider = "DSPDKOIWVakkengroepDetails";
constexpr auto cSchoolProvider = "DSPSelectDKOSchool";
constexpr auto cVrijstellingType = "DKVV";
constexpr auto cFinancierbaarheidType = "FIND";
// The code of a subject that is simply followed. It is the fallback for a normal choice, it cannot
// be granted on the exemption tab, and CheckCapaciteit asks the capacity just for rows that carry
// it.
constexpr auto cGeenVrijstelling = "1";
constexpr int cJobCapaciteit = 453;

QDate Datum(TDateTime waarde)
{
    return Sysutils::DateTimeToQDate(waarde);
}

// Folds null into -1, so one comparison is enough for a missing id: a null KL_DKOKLASSENGROEP_FK
// gives -1 and fails a "> 0" test the same way 0 does.
int IdVan(const TDataSet& ds, const char* veld)
{
    TField* field = ds.FieldByName(S(veld));
    return field->IsNull() ? -1 : field->AsInteger();
}

QString TekstVan(const TDataSet& ds, const char* veld)
{
    return ds.FieldByName(S(veld))->AsString();
}

// Sets the field; an id below 1 and an empty text leave it null.
void Zet(TDataSet& ds, const char* veld, int waarde)
{
    // Not usable for DODID: free choices have negative DODIDs, which would be lost here. That
    // column is therefore written with SetAsInteger.
    Fradkoinschrijving::CopyField(ds.FieldByName(S(veld)), waarde, true);
}

void Zet(TDataSet& ds, const char* veld, const QString& waarde)
{
    Fradkoinschrijving::CopyField(ds.FieldByName(S(veld)), waarde, true);
}

// A copy of a field, null included.
void Kopieer(TDataSet& ds, const char* veld, const QVariant& waarde)
{
    // Null has to stay null rather than become 0 or an empty text, because InitLB and the
    // colouring of the rows test columns such as LBKLID and LBOVID with IsNull.
    if (waarde.isNull())
        ds.FieldByName(S(veld))->Clear();
    else
        ds.FieldByName(S(veld))->SetValue(waarde);
}

void Ref(TReference* ref, int id, const QString& omschrijving, const QString& code)
{
    ref->SetID(id);
    ref->SetDescription(omschrijving);
    ref->SetCode(code);
}

QCheckBox* Vak(QWidget* parent, const char* naam, const char* tekst)
{
    auto* box = Named<QCheckBox>(S(naam), S(tekst), parent);
    return box;
}

QPushButton* Knop(QWidget* parent, const char* naam, const char* tekst)
{
    auto* knop = Named<QPushButton>(S(naam), S(tekst), parent);
    return knop;
}

// The required-subject columns an extra class row copies.
const char* const cTeVolgenVelden[] = {"Omschrijving", "TypeOmschr", "Code", "Lestijden", "Volgorde",
                                       "AGID", "DODID", "IVID", "DIVGID"};

} // namespace

TDKOKlasNDFrame::TDKOKlasNDFrame(QWidget* parent) : TDKOInschrijvingNDFrame(parent)
{
    // No provider feeds this dataset; its rows are made in CopyTeVolgenVakken, AddEmptykeuzevak
    // and bExtraKlasClick. IVID, DIVGID and DODID say what has to be chosen, the LB columns what
    // was chosen.
    cdsLoopbanen = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    cdsLoopbanen->SetName(S("cdsLoopbanen"));
    auto& defs = cdsLoopbanen->FieldDefs();
    // Taken from FRijTeller, which keeps counting when the rows are rebuilt. It is the key to find
    // a row again, since the DODID is shared by a subject and its extra classes.
    defs.Add(S("RijNummer"), TFieldType::ftInteger);
    defs.Add(S("Lestijden"), TFieldType::ftCurrency);
    defs.Add(S("Omschrijving"), TFieldType::ftString, 80);
    defs.Add(S("Code"), TFieldType::ftString, 15);
    defs.Add(S("TypeOmschr"), TFieldType::ftString, 15);
    defs.Add(S("Volgorde"), TFieldType::ftInteger);
    defs.Add(S("AGID"), TFieldType::ftInteger);
    defs.Add(S("DODID"), TFieldType::ftInteger);
    defs.Add(S("IVID"), TFieldType::ftInteger);
    defs.Add(S("DIVGID"), TFieldType::ftInteger);
    defs.Add(S("LBKLID"), TFieldType::ftInteger);
    defs.Add(S("LBKlassengroepID"), TFieldType::ftInteger);
    defs.Add(S("LBKlasCode"), TFieldType::ftString, 10);
    defs.Add(S("LBKlasOmschrijving"), TFieldType::ftString, 80);
    defs.Add(S("LBIVID"), TFieldType::ftInteger);
    defs.Add(S("LBIVCode"), TFieldType::ftString, 10);
    defs.Add(S("LBIVNaamgebruiker"), TFieldType::ftString, 80);
    // Doubles as the sign that a choice was made: the buttons, the colours and the completeness
    // test look at whether this column is filled, whichever tab the choice came from.
    defs.Add(S("LBOVID"), TFieldType::ftInteger);
    defs.Add(S("LBOVCode"), TFieldType::ftString, 10);
    defs.Add(S("LBOVOmschrijving"), TFieldType::ftString, 80);
    defs.Add(S("LBLKID"), TFieldType::ftInteger);
    defs.Add(S("LBLKCode"), TFieldType::ftString, 5);
    defs.Add(S("LBLKOmschrijving"), TFieldType::ftString, 101);
    defs.Add(S("LBVPID"), TFieldType::ftInteger);
    defs.Add(S("LBVPCode"), TFieldType::ftString, 3);
    defs.Add(S("LBVPNaam"), TFieldType::ftString, 80);
    defs.Add(S("LBMaxLeraar"), TFieldType::ftInteger);
    defs.Add(S("LBMaxJury"), TFieldType::ftInteger);
    defs.Add(S("LBVrijstellingID"), TFieldType::ftInteger);
    defs.Add(S("LBVrijstellingCode"), TFieldType::ftString, 10);
    defs.Add(S("LBvrijstellingDesc"), TFieldType::ftString, 80);
    defs.Add(S("LBRedenVrijstelling"), TFieldType::ftString, 50);
    defs.Add(S("LBVrijstellingSCID"), TFieldType::ftInteger);
    defs.Add(S("LBNietGevolgd"), TFieldType::ftBoolean);
    // A column to paint, without text of its own; the grid derives its colour from DODID, LBOVID
    // and LBNietGevolgd.
    defs.Add(S("OK"), TFieldType::ftString, 2);
    cdsLoopbanen->CreateDataSet();
    // An extra class copies the Volgorde of its subject and so sorts beside it. Free choices are
    // numbered from 2001 and come after required subjects with a lower number.
    cdsLoopbanen->SetIndexFieldNames(S("Volgorde"));
    cdsLoopbanen->SetDisplayLabels({{"Lestijden", "Lestijden"}, {"Omschrijving", "Omschrijving"}, {"Code", "Code"},
                                    {"TypeOmschr", "Type"}, {"LBKlasCode", "Klas"},
                                    {"LBKlasOmschrijving", "Klas omschrijving"}, {"LBIVCode", "Vak"},
                                    {"LBIVNaamgebruiker", "Vak naam"}, {"LBOVCode", "Off. code"},
                                    {"LBOVOmschrijving", "Off. omschrijving"}, {"LBLKCode", "Leerkracht"},
                                    {"LBLKOmschrijving", "Leerkracht naam"}, {"LBVPCode", "Vestiging"},
                                    {"LBvrijstellingDesc", "Vrijstelling"},
                                    {"LBRedenVrijstelling", "Reden vrijstelling"},
                                    {"LBNietGevolgd", "Niet gevolgd"}, {"OK", "OK"}});
    cdsLoopbanen->HideFields({"RijNummer", "Volgorde", "AGID", "DODID", "IVID", "DIVGID", "LBKLID",
                              "LBKlassengroepID", "LBIVID", "LBOVID", "LBLKID", "LBVPID", "LBVPNaam", "LBMaxLeraar",
                              "LBMaxJury", "LBVrijstellingID", "LBVrijstellingCode", "LBVrijstellingSCID"});
    // Both flags must be down before a scroll refreshes the page. Otherwise code that walks or
    // appends rows would refilter the class list halfway, and the class the user had selected
    // could be lost before it is copied.
    cdsLoopbanen->AfterScroll = [this](TDataSet&) {
        if (!FInsertingExtraKlas && !FDoNotFilter)
            LoopbanenAfterScroll();
    };
    DSLoopbanen = FData.CreateDataSource(cdsLoopbanen);

    CDSTeVolgenVakken = FData.CreateClientDataSet(S(cTeVolgenVakkenProvider), S("CDSTeVolgenVakken"));

    CDSKlassen = FData.CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    // Packs the record into a TKlas and leaves the verdict to ToonKlas. The criteria come from
    // FKlasFilter, a snapshot made by RefilterKLassen, so a changed check box or another row has
    // no effect until that method has run.
    CDSKlassen->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        TKlas klas;
        klas.KlasID = IdVan(ds, "KL_ID");
        klas.KlassengroepID = IdVan(ds, "KL_DKOKLASSENGROEP_FK");
        klas.IVID = IdVan(ds, "IV_ID");
        klas.IVFlags = ds.FieldByName(S("IV_FLAGS"))->AsInteger();
        klas.FlagsND = ds.FieldByName(S("KL_DKOFLAGSND"))->AsInteger();
        klas.VestigingsplaatsID = IdVan(ds, "KL_VESTIGINGSPLAATS_FK");
        klas.OptieFilterID = IdVan(ds, "KL_DKOOPTIEFILTER_FKP");
        klas.LeertrajectID = IdVan(ds, "KL_DKOLEERTRAJECT_FKP");
        klas.StudierichtingID = IdVan(ds, "KL_DKOSTUDIERICHTING_FKP");
        klas.SectieID = IdVan(ds, "KL_DKOSECTIE_FKP");
        klas.Code = TekstVan(ds, "KL_CODE");
        klas.Omschrijving = TekstVan(ds, "KL_OMSCHRIJVING");
        klas.IVCode = TekstVan(ds, "IV_CODE");
        klas.IVNaam = TekstVan(ds, "IV_NAAMGEBRUIKER");
        // Missing age bounds and a missing maximum reach the rule as -1, not as 0.
        klas.LeeftijdVan = IdVan(ds, "KL_LEEFTIJDVAN");
        klas.LeeftijdTot = IdVan(ds, "KL_LEEFTIJDTOT");
        klas.MaxLeerlingen = IdVan(ds, "KL_MAXLEERLINGEN");
        klas.AantalLeerlingen = ds.FieldByName(S("KL_COUNTLEERLINGEN"))->AsInteger();
        accept = ToonKlas(klas, FKlasFilter);
    };
    CDSKlassen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VP_CODE", "Vestiging"}, {"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"},
                           {"KL_Titularis", "Titularis"}, {"IV_NAAMGEBRUIKER", "Vak"}, {"DKLG_CODE", "Klassengroep"},
                           {"KL_MAXLEERLINGEN", "Max. leerlingen"}, {"KL_COUNTLEERLINGEN", "Aant. leerlingen"}});
    };
    DSKlassen = FData.CreateDataSource(CDSKlassen);

    CDSVakken = FData.CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    // Unlike the class filter, this one reads the page live: the open tab decides which search box
    // counts, and the current row and the subjects of its group are fetched again for the record
    // being tested.
    CDSVakken->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        TVak vak;
        vak.IVID = IdVan(ds, "IV_ID");
        vak.IVFlags = ds.FieldByName(S("IV_FLAGS"))->AsInteger();
        vak.IVCode = TekstVan(ds, "IV_CODE");
        vak.IVNaam = TekstVan(ds, "IV_NAAMGEBRUIKER");
        vak.OVCode = TekstVan(ds, "OV_CODE");
        vak.OVOmschrijving = TekstVan(ds, "OV_OMSCHRIJVING");
        // Pages does not exist until Bouw has made it; until then the first tab is assumed and no
        // search box is touched.
        const TTab tab = static_cast<TTab>(Pages ? Pages->currentIndex() : 0);
        const QString zoek = tab == tabVrijstelling ? ESearchVakVrijstelling->text()
                             : tab == tabVakLeerkracht ? ESearchVak->text()
                                                       : QString();
        accept = ToonVak(vak, tab, zoek, FCurrentOptie != nullptr, FInKlassengroepLoop, HuidigeRij(), GroepVakken());
    };
    CDSVakken->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"IV_CODE", "Vak"}, {"IV_NAAMGEBRUIKER", "Omschrijving"}, {"OV_CODE", "Vak nummer"},
                             {"OV_OMSCHRIJVING", "Officieel vak"}});
        ds.HideFields({"IV_ID", "IV_FLAGS", "OV_ID"});
    };
    DSVakken = FData.CreateDataSource(CDSVakken);

    CDSLeerkrachten = FData.CreateClientDataSet(S(cLeerkrachtenProvider), S("CDSLeerkrachten"));
    CDSLeerkrachten->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"PS_CODE", "Code"}, {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}});
        ds.HideFields({"PS_ID"});
    };
    DSLeerkrachten = FData.CreateDataSource(CDSLeerkrachten);
    CDSSelectVestigingsplaats =
        FData.CreateClientDataSet(S(cVestigingsplaatsProvider), S("CDSSelectVestigingsplaats"));
    CDSVakkengroepdetails = FData.CreateClientDataSet(S(cVakkengroepProvider), S("CDSVakkengroepdetails"));
    // A row without a subject group sets FFilterDIVGID to -1. No record passes then, so
    // GroepVakken returns an empty list.
    CDSVakkengroepdetails->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = FFilterDIVGID > 0 && IdVan(ds, "DIVD_DKOINGVAKKENGROEP_FK") == FFilterDIVGID;
    };
    CDSDKVV = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cVrijstellingType)));
    CDSDKVV->SetName(S("CDSDKVV"));
    CDSFinancierbaarheid =
        FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cFinancierbaarheidType)));
    CDSFinancierbaarheid->SetName(S("CDSFinancierbaarheid"));
    CDSSelectSchool = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cSchoolProvider)));
    CDSSelectSchool->SetName(S("CDSSelectSchool"));
    Bouw();
}

TDKOKlasNDFrame::~TDKOKlasNDFrame() = default;

// Called last in the constructor, because the grids and lookup fields are given the datasets and
// data sources created there.
void TDKOKlasNDFrame::Bouw()
{
    auto* layout = new QVBoxLayout(Inhoud);
    LSelectieBand = new QLabel(S("Uw selectie"), Inhoud);
    LSelectieBand->setObjectName(S("LSelectieBand"));
    layout->addWidget(LSelectieBand);
    DBGTeVolgenVakken = Basescreens::NewReadOnlyGrid(Inhoud, "DBGTeVolgenVakken", DSLoopbanen);
    DBGTeVolgenVakken->Model().OnGetCellDecoration = [](const TGridRow& row, const TField& field) -> QVariant {
        if (field.FieldName() != S("OK"))
            return {};
        // The rule gets three facts of the row: its DODID, whether an official subject is filled
        // in, and the not-followed flag. A free choice shows orange, a subject still to be chosen
        // salmon, and okInOrde leaves the switch to return the green below.
        switch (OkKleur(row.Value(S("DODID")).toInt(), !row.Value(S("LBOVID")).isNull(),
                        row.Value(S("LBNietGevolgd")).toBool())) {
        case TOkKleur::okKeuzevak:
            return QColor(255, 165, 0);
        case TOkKleur::okTeKiezen:
            return QColor(250, 128, 114);
        case TOkKleur::okInOrde:
            break;
        }
        return QColor(143, 188, 143);
    };
    layout->addWidget(DBGTeVolgenVakken, 2);

    auto* knoppen = new QHBoxLayout;
    BBevestiging = Knop(Inhoud, "BBevestiging", "Keuze bevestigen");
    BVerwijderen = Knop(Inhoud, "BVerwijderen", "Keuze verwijderen");
    BVrijstelling = Knop(Inhoud, "BVrijstelling", "Vrijstelling toekennen");
    bNietGevolgd = Knop(Inhoud, "bNietGevolgd", "Vak wordt niet gevolgd");
    bExtraKlas = Knop(Inhoud, "bExtraKlas", "Extra klas toevoegen");
    QObject::connect(BBevestiging, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BBevestigingClick(); }));
    QObject::connect(BVerwijderen, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BVerwijderenClick(); }));
    QObject::connect(BVrijstelling, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BVrijstellingClick(); }));
    QObject::connect(bNietGevolgd, &QPushButton::clicked, this, TQumoForm::Guarded([this] { bNietGevolgdClick(); }));
    QObject::connect(bExtraKlas, &QPushButton::clicked, this, TQumoForm::Guarded([this] { bExtraKlasClick(); }));
    for (QPushButton* knop : {BBevestiging, BVerwijderen, BVrijstelling, bNietGevolgd, bExtraKlas})
        knoppen->addWidget(knop);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    pKeuzetitel = new QLabel(Inhoud);
    pKeuzetitel->setObjectName(S("pKeuzetitel"));
    layout->addWidget(pKeuzetitel);

    Pages = Named<QTabWidget>(S("Pages"), Inhoud);
    layout->addWidget(Pages, 3);

    // "Keuze klas"
    TSKlas = new QWidget(Pages);
    TSKlas->setObjectName(S("TSKlas"));
    auto* klasLayout = new QHBoxLayout(TSKlas);
    DBGKlassen = Basescreens::NewReadOnlyGrid(TSKlas, "DBGKlassen", DSKlassen);
    // A double click on a row that already has an official subject does nothing, as that choice
    // has to be removed first. BBevestigingClick checks the remaining conditions itself.
    DBGKlassen->OnDblClick = TQumoForm::Guarded([this] {
        if (RijInt("LBOVID") < 1 && !CDSKlassen->IsEmpty())
            BBevestigingClick();
    });
    klasLayout->addWidget(DBGKlassen, 3);
    auto* filter = Named<QGroupBox>(S("GBFilterKlassen"), S("Filter klassen..."), TSKlas);
    auto* filterLayout = new QFormLayout(filter);
    CBIgnoreOptieFilter = Vak(filter, "CBIgnoreOptieFilter", "Optie filter negeren");
    LEFilterVP = Schermdelen::Keuze(filter, "LEFilterVP", CDSSelectVestigingsplaats, "VP_ID", "VP_NAAM");
    LEFilterVP->OnChange = [this] { RefilterKLassen(); };
    CBIgnoreLeeftijd = Vak(filter, "CBIgnoreLeeftijd", "Leeftijd filter negeren");
    cbIgnoreLeertraject = Vak(filter, "cbIgnoreLeertraject", "Leertraject filter negeren");
    cbIgnoreStudierichting = Vak(filter, "cbIgnoreStudierichting", "Studierichting filter negeren");
    ETextFilter = Named<QLineEdit>(S("ETextFilter"), filter);
    cbShowVolleKlassen = Vak(filter, "cbShowVolleKlassen", "Volle klassen ook tonen");
    cbIgnoreSectieFilter = Vak(filter, "cbIgnoreSectieFilter", "Sectie filter negeren");
    filterLayout->addRow(CBIgnoreOptieFilter);
    filterLayout->addRow(S("Filter op ve&stigingsplaats"), LEFilterVP);
    filterLayout->addRow(CBIgnoreLeeftijd);
    filterLayout->addRow(cbIgnoreLeertraject);
    filterLayout->addRow(cbIgnoreStudierichting);
    filterLayout->addRow(S("Vrije filter"), ETextFilter);
    filterLayout->addRow(cbShowVolleKlassen);
    filterLayout->addRow(cbIgnoreSectieFilter);
    for (QCheckBox* box : {CBIgnoreOptieFilter, CBIgnoreLeeftijd, cbIgnoreLeertraject, cbIgnoreStudierichting,
                           cbShowVolleKlassen, cbIgnoreSectieFilter})
        QObject::connect(box, &QCheckBox::toggled, this, TQumoForm::Guarded([this] { RefilterKLassen(); }));
    // The signal also fires when ResetData clears the box, but FDoNotFilter is up at that moment,
    // so the list is refiltered once at the end of the reset and not per control.
    QObject::connect(ETextFilter, &QLineEdit::textChanged, this, TQumoForm::Guarded([this] { RefilterKLassen(); }));
    klasLayout->addWidget(filter, 1);
    // The order of the addTab calls fixes the tab indexes, and the code compares
    // Pages->currentIndex() with tabKlas, tabVakLeerkracht and tabVrijstelling and casts it to
    // TTab. Moving or inserting a tab means changing those values too.
    Pages->addTab(TSKlas, S("Keuze klas"));

    // "Keuze vak / leerkracht/ vestiging"
    TSVakLeerkracht = new QWidget(Pages);
    TSVakLeerkracht->setObjectName(S("TSVakLeerkracht"));
    auto* vakLayout = new QHBoxLayout(TSVakLeerkracht);
    auto* links = new QVBoxLayout;
    auto* vest = new QFormLayout;
    LEVestigingsPlaats = Schermdelen::Keuze(TSVakLeerkracht, "LEVestigingsPlaats", CDSSelectVestigingsplaats,
                                            "VP_ID", "VP_NAAM");
    // BevestigenMogelijk looks at the establishment, so choosing one can enable the confirm
    // button.
    LEVestigingsPlaats->OnChange = [this] { UpdateButtons(); };
    vest->addRow(S("Ve&stigingsplaats"), LEVestigingsPlaats);
    links->addLayout(vest);
    DBGLeerkrachten = Basescreens::NewReadOnlyGrid(TSVakLeerkracht, "DBGLeerkrachten", DSLeerkrachten);
    links->addWidget(DBGLeerkrachten, 1);
    // Ticked, it allows a choice while the teacher list is empty, and it keeps the teacher who
    // happens to be selected in the grid out of the row.
    CBNoLeerkracht = Vak(TSVakLeerkracht, "CBNoLeerkracht", "Nog &geen leerkracht");
    QObject::connect(CBNoLeerkracht, &QCheckBox::toggled, this, TQumoForm::Guarded([this] { UpdateButtons(); }));
    links->addWidget(CBNoLeerkracht);
    vakLayout->addLayout(links, 1);
    PVakken = new QWidget(TSVakLeerkracht);
    PVakken->setObjectName(S("PVakken"));
    auto* vakken = new QVBoxLayout(PVakken);
    vakken->setContentsMargins(0, 0, 0, 0);
    DBGVakken = Basescreens::NewReadOnlyGrid(PVakken, "DBGVakken", DSVakken);
    vakken->addWidget(DBGVakken, 1);
    auto* zoek = new QFormLayout;
    ESearchVak = Named<QLineEdit>(S("ESearchVak"), PVakken);
    QObject::connect(ESearchVak, &QLineEdit::textChanged, this, TQumoForm::Guarded([this] { RefilterVakken(); }));
    zoek->addRow(S("Zoek vak"), ESearchVak);
    vakken->addLayout(zoek);
    // The subject panel takes half the tab's width.
    vakLayout->addWidget(PVakken, 1);
    // Shared by the teacher and the subject grid. It needs an unfilled row, a subject, an
    // establishment and either a teacher or the ticked box, because a double click in one grid
    // says nothing about the other.
    const auto dubbelklik = TQumoForm::Guarded([this] {
        if (RijInt("LBOVID") < 1 && !CDSVakken->IsEmpty() && LEVestigingsPlaats->GetLookupID() >= 0 &&
            (!CDSLeerkrachten->IsEmpty() || CBNoLeerkracht->isChecked()))
            BBevestigingClick();
    });
    DBGLeerkrachten->OnDblClick = dubbelklik;
    DBGVakken->OnDblClick = dubbelklik;
    Pages->addTab(TSVakLeerkracht, S("Keuze vak / leerkracht/ vestiging"));

    // "Vrijstelling toekennen"
    TSVrijstelling = new QWidget(Pages);
    TSVrijstelling->setObjectName(S("TSVrijstelling"));
    auto* vrijLayout = new QHBoxLayout(TSVrijstelling);
    auto* vrijVakken = new QVBoxLayout;
    // Shares DSVakken with the grid on the second tab, so both have the same current subject. As
    // the two tabs have separate search boxes, a change of tab must refilter the list, which
    // PagesChange does.
    DBGVakkenVrijstelling = Basescreens::NewReadOnlyGrid(TSVrijstelling, "DBGVakkenVrijstelling", DSVakken);
    vrijVakken->addWidget(DBGVakkenVrijstelling, 1);
    auto* zoekVrij = new QFormLayout;
    ESearchVakVrijstelling = Named<QLineEdit>(S("ESearchVakVrijstelling"), TSVrijstelling);
    QObject::connect(ESearchVakVrijstelling, &QLineEdit::textChanged, this,
                     TQumoForm::Guarded([this] { RefilterVakken(); }));
    zoekVrij->addRow(S("Zoek vak"), ESearchVakVrijstelling);
    vrijVakken->addLayout(zoekVrij);
    vrijLayout->addLayout(vrijVakken, 1);
    auto* vrijForm = new QFormLayout;
    LEVrijstelling = Schermdelen::Keuze(TSVrijstelling, "LEVrijstelling", CDSDKVV, "P_ID", "P_OMSCHRIJVING");
    // No exemption is no choice here.
    LEVrijstelling->OnDropDown = [this](qint64&) { CDSDKVV->MaybeApplyFilter(S("P_CODE <> '1'")); };
    // The filter may last only while the list is open: ZetStandaardVrijstelling looks up code "1"
    // in this same dataset, and a filter left behind would hide it.
    LEVrijstelling->OnCloseUp = [this] { CDSDKVV->MaybeApplyFilter(QString()); };
    // A reason belongs to the exemption it was typed for, so another exemption clears it. The code
    // then decides whether a reason and a school may be entered; with nothing chosen the code is
    // empty.
    LEVrijstelling->OnChange = [this] {
        EREDEN->clear();
        const QString code = GekozenVrijstellingCode();
        EREDEN->setEnabled(RedenMogelijk(code));
        BSchool->setEnabled(SchoolKnopMogelijk(code));
        UpdateButtons();
    };
    vrijForm->addRow(S("&Vrijstelling"), LEVrijstelling);
    auto* reden = new QHBoxLayout;
    EREDEN = Named<QLineEdit>(S("EREDEN"), TSVrijstelling);
    // Equal to the size of the LBRedenVrijstelling column.
    EREDEN->setMaxLength(50);
    EREDEN->setEnabled(false);
    BSchool = Knop(TSVrijstelling, "BSchool", "...");
    BSchool->setEnabled(false);
    QObject::connect(BSchool, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BSchoolClick(); }));
    reden->addWidget(EREDEN, 1);
    reden->addWidget(BSchool);
    vrijForm->addRow(S("&Reden"), reden);
    vrijLayout->addLayout(vrijForm, 1);
    Pages->addTab(TSVrijstelling, S("Vrijstelling toekennen"));

    // Connected after the tabs are in place, because adding the first tab already makes it current
    // and would run PagesChange on a half-built page.
    QObject::connect(Pages, &QTabWidget::currentChanged, this, TQumoForm::Guarded([this] { PagesChange(); }));
    // There are no rows yet, so this first call disables all five buttons.
    UpdateButtons();
}

// --- the page base's operations

void TDKOKlasNDFrame::InitFrame()
{
    TDKOInschrijvingNDFrame::InitFrame();
}

// The date goes into the class and teacher queries, the fallback for the school year and the start
// date of new career lines, so it has to be known before LoadData runs.
void TDKOKlasNDFrame::SetInschrijfDatum(const QDate& datum)
{
    TDKOIWKlasRol::SetInschrijfDatum(datum);
    FInschrijfdatum = datum;
}

// Empties the page for another enrolment. Clearing the controls fires their change handlers; the
// raised FDoNotFilter makes those return early, and the three refilter calls at the end do the
// work once.
void TDKOKlasNDFrame::ResetData()
{
    TDKOInschrijvingNDFrame::ResetData();
    FDoNotFilter = true;
    for (TQumoClientDataSet* ds : {CDSKlassen, CDSLeerkrachten, CDSVakken})
        if (ds->Active())
            ds->First();
    LEVestigingsPlaats->SetLookupID(-1);
    LEFilterVP->SetLookupID(-1);
    ETextFilter->clear();
    ESearchVak->clear();
    ESearchVakVrijstelling->clear();
    LEVrijstelling->SetLookupID(-1);
    EREDEN->clear();
    CBNoLeerkracht->setChecked(false);
    // Removes just the rows on screen; the career lines of the option are not touched here.
    cdsLoopbanen->EmptyDataSet();
    CDSTeVolgenVakken->Close();
    FDoNotFilter = false;
    RefilterKLassen();
    RefilterVakken();
    RefilterVakkengroepDetails();
    FSettingTabInCode = true;
    Pages->setCurrentIndex(tabKlas);
    FSettingTabInCode = false;
    UpdateButtons();
}

// Needs a current option and an enrolment, and stops with a client error without them. The lookup
// lists are opened before GetTeVolgenVakken builds the rows, and the page is refreshed once after
// that.
void TDKOKlasNDFrame::LoadData()
{
    TDKOInschrijvingNDFrame::LoadData();
    if (!FCurrentOptie || !FInschrijving)
        Qumoutils::RaiseClientError(S("Interne fout : current optie not assigned"));
    LSelectieBand->setText(S("Uw selectie voor %1, leerjaar %2")
                               .arg(FCurrentOptie->IngerichtOplAanbod()->Description(),
                                    FCurrentOptie->Leerjaar()->Description()));
    // Building the rows scrolls cdsLoopbanen many times. With the flag up those scrolls do not
    // refilter the lists that are being opened here.
    FDoNotFilter = true;
    CDSKlassen->DisableControls();
    try {
        GetVestigingsPlaatsen();
        GetLeerkrachten();
        CDSVakkengroepdetails->Close();
        CDSVakkengroepdetails->ParamByName(S("IS_ID"))->SetAsInteger(FInschrijving->Instelling()->ID());
        CDSVakkengroepdetails->Open();
        CDSVakkengroepdetails->SetFiltered(true);
        getKlassen();
        CDSVakken->Close();
        CDSVakken->ParamByName(S("IS_ID"))->SetAsInteger(FInschrijving->Instelling()->ID());
        CDSVakken->ParamByName(S("SJ_ID"))->SetAsInteger(SchooljaarID());
        CDSVakken->Open();
        CDSVakken->SetFiltered(true);
        // The exemption types get no parameter, unlike the lists above, so once open they are kept
        // for the next load.
        if (!CDSDKVV->Active())
            CDSDKVV->Open();
        GetTeVolgenVakken();
    } catch (...) {
        // A failed load, such as a year without required subjects, must still give back the grid
        // and the filtering. The title and buttons are set for whatever rows remain before the
        // error goes on to the caller.
        CDSKlassen->EnableControls();
        FDoNotFilter = false;
        SetTitel();
        UpdateButtons();
        throw;
    }
    CDSKlassen->EnableControls();
    FDoNotFilter = false;
    // The option may have lost its lines since the page was last shown.
    CheckOptieVolledig();
    // The rows were loaded with scrolling silenced, so title, filters, tab and buttons are brought
    // in line with the first row here.
    LoopbanenAfterScroll();
}

// Relies on the flag CheckOptieVolledig puts on the option after loading and after a choice is
// added or removed; a new way to change the rows has to call it too, or the wizard judges an old
// state.
bool TDKOKlasNDFrame::GetNextOK()
{
    return FCurrentOptie && FCurrentOptie->VoldoetCriteria();
}

bool TDKOKlasNDFrame::GetPreviousOK()
{
    return true;
}

// The capacity check follows the checks of the base. A reached capacity gives a warning and does
// not stop the user; an error from the server job does pass on.
void TDKOKlasNDFrame::CheckData()
{
    TDKOInschrijvingNDFrame::CheckData();
    CheckCapaciteit();
}

// The financing code is worked out after the base has saved its part, and is set on the current
// option.
void TDKOKlasNDFrame::SaveData()
{
    TDKOInschrijvingNDFrame::SaveData();
    CalculateNDFinancierbaarheid();
}

// Refreshes lists that are open; a closed one is left for LoadData, which sets its parameters
// before opening it.
void TDKOKlasNDFrame::ReloadFromServer()
{
    TDKOInschrijvingNDFrame::ReloadFromServer();
    for (TQumoClientDataSet* ds :
         {CDSKlassen, CDSVakken, CDSLeerkrachten, CDSSelectVestigingsplaats, CDSTeVolgenVakken, CDSVakkengroepdetails})
        if (ds->Active())
            Reload(ds);
}

bool TDKOKlasNDFrame::SetCapaciteitVisible()
{
    return true;
}

// Describes the current row for the capacity job, with -1 for what is not known. Without an
// enrolment the date and the establishment keep the values the caller passed in, so callers must
// initialise them.
void TDKOKlasNDFrame::GetCapaciteitParams(QDate& datum, int& instelling, int& domein, int& optie, int& graad,
                                          int& studierichting, int& cursus)
{
    domein = optie = graad = studierichting = cursus = -1;
    if (!FInschrijving)
        return;
    datum = Datum(FInschrijving->Van());
    instelling = FInschrijving->Instelling()->ID();
    if (!FCurrentOptie)
        return;
    domein = FInschrijving->Domein()->ID();
    optie = FCurrentOptie->OptieParam()->ID();
    graad = FCurrentOptie->Graad()->IsEmpty() ? -1 : FCurrentOptie->Graad()->ID();
    studierichting = FCurrentOptie->Studierichting()->IsEmpty() ? -1 : FCurrentOptie->Studierichting()->ID();
    // The chosen subject goes before the required one, since a row for a subject group has no IVID
    // of its own. A group row without a choice leaves the course at -1.
    if (RijInt("LBIVID") > 0)
        cursus = RijInt("LBIVID");
    else if (RijInt("IVID") > 0)
        cursus = RijInt("IVID");
}

// --- loading

void TDKOKlasNDFrame::GetTeVolgenVakken()
{
    // Reads the required subjects of the option's year through its DOAID and turns them into rows.
    CDSTeVolgenVakken->Close();
    CDSTeVolgenVakken->ParamByName(S("DOA_ID"))->SetAsInteger(FCurrentOptie->DOAID());
    CDSTeVolgenVakken->Open();
    // The old rows are removed before the error is raised, so the page does not go on showing the
    // subjects of an earlier option. LoadData catches the error, resets its flags and raises it
    // again.
    if (CDSTeVolgenVakken->IsEmpty()) {
        cdsLoopbanen->EmptyDataSet();
        Qumoutils::RaiseClientError(S("Er werden geen te volgen vakken gevonden voor dit leerjaar"));
    }
    PrepareLoopbanen();
}

void TDKOKlasNDFrame::GetVestigingsPlaatsen()
{
    CDSSelectVestigingsplaats->Close();
    CDSSelectVestigingsplaats->ParamByName(S("IS_ID"))->SetAsInteger(FInschrijving->Instelling()->ID());
    CDSSelectVestigingsplaats->Open();
}

// The query depends on establishment, school year and enrolment date. The filter is switched on
// here, but its criteria are not set until RefilterKLassen runs.
void TDKOKlasNDFrame::getKlassen()
{
    CDSKlassen->Close();
    CDSKlassen->ParamByName(S("IS_ID"))->SetAsInteger(FInschrijving->Instelling()->ID());
    CDSKlassen->ParamByName(S("SJ_ID"))->SetAsInteger(SchooljaarID());
    CDSKlassen->ParamByName(S("inschrijfdatum"))->SetValue(FInschrijfdatum);
    CDSKlassen->Open();
    CDSKlassen->SetFiltered(true);
}

void TDKOKlasNDFrame::GetLeerkrachten()
{
    const int instelling = FInschrijving->Instelling()->ID();
    // The teachers are kept when the open list was fetched for the same establishment and
    // enrolment date, which saves a server call when the user moves between options of one
    // enrolment.
    if (CDSLeerkrachten->Active() && CDSLeerkrachten->ParamByName(S("IS_ID"))->AsInteger() == instelling &&
        CDSLeerkrachten->ParamByName(S("Inschrijfdatum"))->Value().toDate() == FInschrijfdatum)
        return;
    CDSLeerkrachten->Close();
    CDSLeerkrachten->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
    CDSLeerkrachten->ParamByName(S("Inschrijfdatum"))->SetValue(FInschrijfdatum);
    CDSLeerkrachten->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    CDSLeerkrachten->Open();
}

void TDKOKlasNDFrame::PrepareLoopbanen()
{
    CopyTeVolgenVakken();
}

// Rebuilds the rows from two sources: the required subjects, matched by DODID with the career
// lines the option already has, and the lines with a negative DODID, which are free choices. An
// empty row for a next free choice closes the list unless those are hidden.
void TDKOKlasNDFrame::CopyTeVolgenVakken()
{
    const bool vorige = FDoNotFilter;
    FDoNotFilter = true;
    // Free choices start above this number, so they sort behind the required subjects that have a
    // lower DOD_VOLGORDE.
    FKeuzevakVolgorde = 2000;
    // Lowest DODID given to a free choice so far. Counting down from 0 keeps these numbers apart
    // from the positive ones of required subjects.
    FKeuzeVakDODID = 0;
    cdsLoopbanen->EmptyDataSet();
    TDKOLoopbanen* lijnen = FCurrentOptie->Loopbanen();
    for (CDSTeVolgenVakken->First(); !CDSTeVolgenVakken->Eof(); CDSTeVolgenVakken->Next()) {
        const int dodid = IdVan(*CDSTeVolgenVakken, "DOD_ID");
        QList<TDKOLoopbaan*> eigen;
        // Collects the lines of this subject in their own order; the first fills the subject's row
        // and later ones may add a row.
        for (int i = 0; i < lijnen->Count(); ++i)
            if (lijnen->GetLoopbaan(i)->DODID() == dodid)
                eigen << lijnen->GetLoopbaan(i);
        // One row for the required subject, one more for every other line
        // of it (an extra class).
        for (int n = 0; n < qMax(1, static_cast<int>(eigen.size())); ++n) {
            // A second line gets a row only if its class was not seen before. Lines with classes
            // 5, 5 and 7 give two rows, for 5 and 7; a subject without lines gives one empty row,
            // because the loop runs at least once.
            if (n > 0) {
                const TDKOLoopbaan* lijn = eigen.at(n);
                bool alGetoond = false;
                for (int m = 0; m < n && !alGetoond; ++m)
                    alGetoond = eigen.at(m)->Klas()->ID() == lijn->Klas()->ID();
                if (alGetoond)
                    continue;
            }
            cdsLoopbanen->Append();
            VulTeVolgenRij();
            // False only for a subject without a line, whose row keeps empty choice columns and so
            // counts as still to be chosen.
            if (n < eigen.size())
                ChoiceFieldsFromLoopbaan(*eigen.at(n));
            cdsLoopbanen->Post();
        }
    }
    for (int i = 0; i < lijnen->Count(); ++i) {
        const TDKOLoopbaan* lijn = lijnen->GetLoopbaan(i);
        // Lines of required subjects were handled above; the negative ones are left.
        if (lijn->DODID() >= 0)
            continue;
        cdsLoopbanen->Append();
        cdsLoopbanen->FieldByName(S("RijNummer"))->SetAsInteger(++FRijTeller);
        cdsLoopbanen->FieldByName(S("DODID"))->SetAsInteger(lijn->DODID());
        cdsLoopbanen->FieldByName(S("Volgorde"))->SetAsInteger(FKeuzevakVolgorde + 1);
        cdsLoopbanen->FieldByName(S("TypeOmschr"))->SetAsString(S("keuzevak"));
        cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->SetAsBoolean(false);
        ChoiceFieldsFromLoopbaan(*lijn);
        cdsLoopbanen->Post();
        // Remembers the lowest number in use. With free lines -1 and -2 it ends at -2, and the
        // next empty row gets -3, so a new choice cannot share a DODID with an existing one.
        FKeuzeVakDODID = qMin(FKeuzeVakDODID, lijn->DODID());
    }
    if (!FHideKeuzevakken)
        AddEmptykeuzevak();
    cdsLoopbanen->First();
    // Put back to the former value and not to false: LoadData raised the flag itself and still
    // needs it after this call.
    FDoNotFilter = vorige;
}

// Fills the part of a row that says what is required. The row must be in insert mode, and the
// caller posts it, so the choice columns can be added in the same step.
void TDKOKlasNDFrame::VulTeVolgenRij()
{
    TQumoClientDataSet& t = *CDSTeVolgenVakken;
    TDataSet& r = *cdsLoopbanen;
    r.FieldByName(S("RijNummer"))->SetAsInteger(++FRijTeller);
    r.FieldByName(S("DODID"))->SetAsInteger(IdVan(t, "DOD_ID"));
    Kopieer(r, "IVID", t.FieldByName(S("IV_ID"))->Value());
    Kopieer(r, "DIVGID", t.FieldByName(S("DIVG_ID"))->Value());
    Kopieer(r, "AGID", t.FieldByName(S("DOD_DKOINGOPLEIDINGSAANBODAG_FK"))->Value());
    r.FieldByName(S("Volgorde"))->SetAsInteger(t.FieldByName(S("DOD_VOLGORDE"))->AsInteger());
    r.FieldByName(S("Lestijden"))->SetValue(t.FieldByName(S("DOD_LESTIJDEN"))->Value());
    // Without IV_ID the school requires some subject out of a group: name and code then come from
    // the group, and the choice is made among the subjects of DIVGID.
    if (t.FieldByName(S("IV_ID"))->IsNull()) {
        r.FieldByName(S("Omschrijving"))->SetAsString(TekstVan(t, "DIVG_OMSCHRIJVING"));
        r.FieldByName(S("TypeOmschr"))->SetAsString(S("vak uit groep"));
        r.FieldByName(S("Code"))->SetAsString(TekstVan(t, "DIVG_CODE"));
    } else {
        r.FieldByName(S("Omschrijving"))->SetAsString(TekstVan(t, "IV_NAAMGEBRUIKER"));
        r.FieldByName(S("TypeOmschr"))->SetAsString(S("vak"));
        r.FieldByName(S("Code"))->SetAsString(TekstVan(t, "IV_CODE"));
    }
    r.FieldByName(S("LBNietGevolgd"))->SetAsBoolean(false);
}

// The counterpart of InitLB: it copies a career line back into the current row. Ids of 0 become
// null through Zet, so an absent class or teacher reads as -1 in RijInt. A new LB column has to be
// added in both methods.
void TDKOKlasNDFrame::ChoiceFieldsFromLoopbaan(const TDKOLoopbaan& lijn)
{
    TDataSet& r = *cdsLoopbanen;
    Zet(r, "LBKLID", lijn.Klas()->ID());
    Zet(r, "LBKlasCode", lijn.Klas()->Code());
    Zet(r, "LBKlasOmschrijving", lijn.Klas()->Description());
    Zet(r, "LBKlassengroepID", lijn.KlasGroep());
    Zet(r, "LBIVID", lijn.IngVak()->ID());
    Zet(r, "LBIVCode", lijn.IngVak()->Code());
    Zet(r, "LBIVNaamgebruiker", lijn.IngVak()->Description());
    Zet(r, "LBOVID", lijn.OffVak()->ID());
    Zet(r, "LBOVOmschrijving", lijn.OffVak()->Description());
    Zet(r, "LBOVCode", lijn.OffVak()->Code());
    Zet(r, "LBLKID", lijn.Leerkracht()->ID());
    Zet(r, "LBLKCode", lijn.Leerkracht()->Code());
    Zet(r, "LBLKOmschrijving", lijn.Leerkracht()->Description());
    Zet(r, "LBVPID", lijn.VestigingsPlaats()->ID());
    Zet(r, "LBVPCode", lijn.VestigingsPlaats()->Code());
    Zet(r, "LBVPNaam", lijn.VestigingsPlaats()->Description());
    Zet(r, "LBMaxLeraar", lijn.MaxLeraar());
    Zet(r, "LBMaxJury", lijn.MaxJury());
    Zet(r, "LBVrijstellingID", lijn.Vrijstelling()->ID());
    Zet(r, "LBVrijstellingCode", lijn.Vrijstelling()->Code());
    Zet(r, "LBvrijstellingDesc", lijn.Vrijstelling()->Description());
    Zet(r, "LBRedenVrijstelling", lijn.Reden());
    // The school is kept on the enrolment and not on the line, so the rows filled here get the
    // same value.
    Zet(r, "LBVrijstellingSCID", FInschrijving ? FInschrijving->AndereAcademie()->ID() : -1);
    r.FieldByName(S("LBNietGevolgd"))->SetAsBoolean(lijn.NietGevolgd());
}

// Adds the open row for a next free choice and leaves the cursor on it. With FKeuzeVakDODID at -2
// and FKeuzevakVolgorde at 2001, the row gets DODID -3 and Volgorde 2002.
void TDKOKlasNDFrame::AddEmptykeuzevak()
{
    const bool vorige = FDoNotFilter;
    FDoNotFilter = true;
    --FKeuzeVakDODID;
    ++FKeuzevakVolgorde;
    cdsLoopbanen->Append();
    cdsLoopbanen->FieldByName(S("RijNummer"))->SetAsInteger(++FRijTeller);
    cdsLoopbanen->FieldByName(S("DODID"))->SetAsInteger(FKeuzeVakDODID);
    cdsLoopbanen->FieldByName(S("Volgorde"))->SetAsInteger(FKeuzevakVolgorde);
    cdsLoopbanen->FieldByName(S("TypeOmschr"))->SetAsString(S("keuzevak"));
    cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->SetAsBoolean(false);
    cdsLoopbanen->Post();
    FDoNotFilter = vorige;
}

// --- the current row

void TDKOKlasNDFrame::LoopbanenAfterScroll()
{
    // The order matters. The group details come first, because both lists are filtered with
    // GroepVakken; the classes come before the tab, because SetActiveTabsheet looks whether a
    // class is left.
    SetTitel();
    RefilterVakkengroepDetails();
    RefilterKLassen();
    RefilterVakken();
    SetActiveTabsheet();
    UpdateButtons();
}

// Also called when loading failed, when there may be no row to name.
void TDKOKlasNDFrame::SetTitel()
{
    if (cdsLoopbanen->IsEmpty())
        pKeuzetitel->setText(S("Geen vakken gevonden"));
    else
        pKeuzetitel->setText(S("Selectie maken voor %1 %2")
                                 .arg(RijTekst("TypeOmschr").toLower(), RijTekst("Omschrijving").toLower()));
}

// Shows the tab the choice of the row came from: a class, else a subject, else an official subject
// alone. For a row without a choice the class tab opens if the filter leaves a class, and
// otherwise the subject tab.
void TDKOKlasNDFrame::SetActiveTabsheet()
{
    int tab = tabKlas;
    if (!cdsLoopbanen->IsEmpty()) {
        if (RijInt("LBKLID") > 0)
            tab = tabKlas;
        else if (RijInt("LBIVID") > 0)
            tab = tabVakLeerkracht;
        else if (RijInt("LBOVID") > 0)
            tab = tabVrijstelling;
        else
            tab = CDSKlassen->Active() && !CDSKlassen->IsEmpty() ? tabKlas : tabVakLeerkracht;
    }
    FSettingTabInCode = true;
    Pages->setCurrentIndex(tab);
    FSettingTabInCode = false;
    // The subject filter depends on the open tab, which may just have changed.
    RefilterVakken();
}

void TDKOKlasNDFrame::PagesChange()
{
    RefilterVakken();
    UpdateButtons();
}

// Gathers the option, the current row and the filter controls into one TKlasFilter and applies it.
// It does nothing while FDoNotFilter is up, so code that needs a fresh list must lower that flag
// first.
void TDKOKlasNDFrame::RefilterKLassen()
{
    if (FDoNotFilter || !CDSKlassen->Active())
        return;
    FFilterGraad = FCurrentOptie ? CodeAlsGetal(FCurrentOptie->Graad()->Code()) : -1;
    FFilterLeerjaar = FCurrentOptie ? CodeAlsGetal(FCurrentOptie->Leerjaar()->Code()) : -1;
    TKlasFilter f;
    f.HeeftOptie = FCurrentOptie != nullptr;
    f.SelectieLeeg = cdsLoopbanen->IsEmpty();
    // Without an option there is no grade or year to match, and the mask is -1.
    f.Masker = FCurrentOptie ? GraadLeerjaarMasker(FCurrentOptie->Graad()->Code(), FCurrentOptie->Leerjaar()->Code())
                             : -1;
    f.Rij = HuidigeRij();
    f.GroepVakken = GroepVakken();
    f.FilterVestigingsplaats = static_cast<int>(LEFilterVP->GetLookupID());
    f.NegeerOptie = CBIgnoreOptieFilter->isChecked();
    f.NegeerLeertraject = cbIgnoreLeertraject->isChecked();
    f.NegeerStudierichting = cbIgnoreStudierichting->isChecked();
    f.NegeerSectie = cbIgnoreSectieFilter->isChecked();
    if (FCurrentOptie) {
        f.OptieID = FCurrentOptie->OptieParam()->ID();
        f.LeertrajectID = FCurrentOptie->Leertraject()->ID();
        f.StudierichtingID = FCurrentOptie->Studierichting()->ID();
        f.SectieID = FCurrentOptie->Sectie()->ID();
    }
    f.VrijeFilter = ETextFilter->text();
    f.NegeerLeeftijd = CBIgnoreLeeftijd->isChecked();
    f.Leeftijd = Leeftijd();
    f.ToonVolleKlassen = cbShowVolleKlassen->isChecked();
    // These three let the rule work for the classes of one class group, starting from the class
    // just chosen, while AddKlassenFromKlassengroep runs.
    f.InKlassengroepLoop = FInKlassengroepLoop;
    f.SourceKlasID = FSourceKlasID;
    f.SourceKlassengroepID = FSourceKlassengroupID;
    // Has to be assigned before RefreshFilter, as the filter handler reads this member for the
    // records it tests.
    FKlasFilter = f;
    CDSKlassen->RefreshFilter();
    // An empty class tab offers nothing to confirm, so the page moves on to subject and teacher.
    // While a class group is being added the list may well be empty, and the tab is then left
    // alone.
    if (Pages->currentIndex() == tabKlas && CDSKlassen->IsEmpty() && !FInKlassengroepLoop) {
        FSettingTabInCode = true;
        Pages->setCurrentIndex(tabVakLeerkracht);
        FSettingTabInCode = false;
    }
    UpdateButtons();
}

void TDKOKlasNDFrame::RefilterVakken()
{
    if (FDoNotFilter || !CDSVakken->Active())
        return;
    CDSVakken->RefreshFilter();
    UpdateButtons();
}

void TDKOKlasNDFrame::RefilterVakkengroepDetails()
{
    // Stored even when the details are closed, because GroepVakken tests this value as well.
    FFilterDIVGID = cdsLoopbanen->IsEmpty() ? -1 : RijInt("DIVGID");
    if (CDSVakkengroepdetails->Active())
        CDSVakkengroepdetails->RefreshFilter();
}

bool TDKOKlasNDFrame::VakInVakkengroep(int ivID)
{
    return GroepVakken().contains(ivID);
}

// Lists the subjects of the current row's group. It is const but does move the cursor of the
// details dataset, and the bookmark puts it back.
QList<int> TDKOKlasNDFrame::GroepVakken() const
{
    QList<int> vakken;
    // Closed details or a row without a group mean no group subjects.
    if (!CDSVakkengroepdetails->Active() || FFilterDIVGID < 1)
        return vakken;
    const TBookmark plaats = CDSVakkengroepdetails->GetBookmark();
    for (CDSVakkengroepdetails->First(); !CDSVakkengroepdetails->Eof(); CDSVakkengroepdetails->Next())
        vakken << IdVan(*CDSVakkengroepdetails, "DIVD_INGVAK_FK");
    if (CDSVakkengroepdetails->BookmarkValid(plaats))
        CDSVakkengroepdetails->GotoBookmark(plaats);
    return vakken;
}

// Without rows the default TSelectieRij is returned, so the filters can be asked on an empty page.
TSelectieRij TDKOKlasNDFrame::HuidigeRij() const
{
    TSelectieRij rij;
    if (cdsLoopbanen->IsEmpty())
        return rij;
    rij.DODID = RijInt("DODID");
    rij.IVID = RijInt("IVID");
    rij.DIVGID = RijInt("DIVGID");
    return rij;
}

// Gives -1 for a null field and for an empty dataset, so callers can write "> 0" for filled and "<
// 1" for not filled. For DODID a value below 0 is also a real one: that of a free choice.
int TDKOKlasNDFrame::RijInt(const char* veld) const
{
    if (cdsLoopbanen->IsEmpty())
        return -1;
    TField* field = cdsLoopbanen->FieldByName(S(veld));
    return field->IsNull() ? -1 : field->AsInteger();
}

QString TDKOKlasNDFrame::RijTekst(const char* veld) const
{
    return cdsLoopbanen->IsEmpty() ? QString() : cdsLoopbanen->FieldByName(S(veld))->AsString();
}

// Reads the selected class, with -1 if the list is closed or filtered down to nothing.
int TDKOKlasNDFrame::KlasInt(const char* veld) const
{
    return CDSKlassen->Active() && !CDSKlassen->IsEmpty() ? IdVan(*CDSKlassen, veld) : -1;
}

// Worked out from the birth date and the start of the enrolment, not from today; 0 if either the
// pupil or the enrolment is unknown.
int TDKOKlasNDFrame::Leeftijd() const
{
    if (!FCurrentLeerling || !FInschrijving)
        return 0;
    return Dkocommon::GetLeeftijdOp3112(Datum(FCurrentLeerling->GeboorteDatum()), Datum(FInschrijving->Van()));
}

// An enrolment without a school year of its own gets the one its date falls in: the date of the
// wizard if valid, otherwise the start of the enrolment.
int TDKOKlasNDFrame::SchooljaarID() const
{
    if (FInschrijving->Schooljaar()->ID() > 0)
        return FInschrijving->Schooljaar()->ID();
    return Dbchecks::GetSchooljaarIDFrom(FInschrijfdatum.isValid() ? FInschrijfdatum : Datum(FInschrijving->Van()));
}

// Takes a copy of what the completeness rule needs from the rows, then returns to the row the user
// was on.
QList<TRijStaat> TDKOKlasNDFrame::Rijen() const
{
    QList<TRijStaat> rijen;
    const TBookmark plaats = cdsLoopbanen->GetBookmark();
    for (cdsLoopbanen->First(); !cdsLoopbanen->Eof(); cdsLoopbanen->Next())
        rijen << TRijStaat{cdsLoopbanen->FieldByName(S("DODID"))->AsInteger(),
                           !cdsLoopbanen->FieldByName(S("LBOVID"))->IsNull(),
                           cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->AsBoolean()};
    if (cdsLoopbanen->BookmarkValid(plaats))
        cdsLoopbanen->GotoBookmark(plaats);
    return rijen;
}

bool TDKOKlasNDFrame::LocateRij(int rijNummer)
{
    return cdsLoopbanen->Locate(S("RijNummer"), rijNummer);
}

// Next does not move when the last row is current, so the page is refreshed explicitly to show the
// new state of that row as well.
void TDKOKlasNDFrame::NaarVolgendeRij()
{
    cdsLoopbanen->Next();
    LoopbanenAfterScroll();
}

// Searches the subjects with the filter off, because the filter of the current row and tab may
// hide the one wanted, and then restores the filter as it was.
QVariant TDKOKlasNDFrame::VakLookup(const QString& sleutel, const QVariant& waarde, const QString& veld)
{
    const bool gefilterd = CDSVakken->Filtered();
    CDSVakken->SetFiltered(false);
    const QVariant resultaat = CDSVakken->Lookup(sleutel, waarde, veld);
    CDSVakken->SetFiltered(gefilterd);
    return resultaat;
}

// --- the buttons

Dkoiwklasregels::TOkKleur TDKOKlasNDFrame::OkKleur(int dodid, bool heeftOffVak, bool nietGevolgd)
{
    return Dkoiwklasregels::OkKleur(TRijStaat{dodid, heeftOffVak, nietGevolgd});
}

// Empty when nothing is chosen in the lookup field, which the callers treat as no exemption.
QString TDKOKlasNDFrame::GekozenVrijstellingCode() const
{
    const qint64 id = LEVrijstelling->GetLookupID();
    return id > 0 ? CDSDKVV->CodeFromID(id) : QString();
}

bool TDKOKlasNDFrame::BevestigenMogelijk() const
{
    // A row that has a subject or is marked as not followed must be freed with the remove button
    // before it can get another choice.
    if (cdsLoopbanen->IsEmpty() || RijInt("LBOVID") > 0 || cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->AsBoolean())
        return false;
    switch (Pages->currentIndex()) {
    case tabKlas:
        return CDSKlassen->Active() && !CDSKlassen->IsEmpty();
    case tabVakLeerkracht:
        // An establishment id of -1 means none chosen. The teacher may be left open only by
        // ticking the box; an empty teacher list alone is not enough.
        return CDSVakken->Active() && !CDSVakken->IsEmpty() && LEVestigingsPlaats->GetLookupID() >= 0 &&
               ((CDSLeerkrachten->Active() && !CDSLeerkrachten->IsEmpty()) || CBNoLeerkracht->isChecked());
    default:
        return false;
    }
}

bool TDKOKlasNDFrame::VrijstellingMogelijk() const
{
    // Exemptions go to required subjects, which have a positive DODID; a free choice can simply be
    // left out.
    if (Pages->currentIndex() != tabVrijstelling || cdsLoopbanen->IsEmpty() || RijInt("DODID") < 1)
        return false;
    const QString code = GekozenVrijstellingCode();
    return CDSVakken->Active() && !CDSVakken->IsEmpty() && RijInt("LBOVID") < 1 &&
           !cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->AsBoolean() && !code.isEmpty() &&
           code != S(cGeenVrijstelling);
}

// As with exemptions, this is for a required subject without a choice. The not-followed flag then
// keeps the button from adding a second line.
bool TDKOKlasNDFrame::NietGevolgdMogelijk() const
{
    return !cdsLoopbanen->IsEmpty() && RijInt("DODID") > 0 && RijInt("LBOVID") < 1 &&
           !cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->AsBoolean();
}

// An extra class comes next to a class already chosen for a required subject. Classes from a class
// group are refused here; AddKlassenFromKlassengroep adds those together.
bool TDKOKlasNDFrame::ExtraKlasMogelijk() const
{
    return Pages->currentIndex() == tabKlas && !cdsLoopbanen->IsEmpty() && RijInt("LBKLID") > 0 &&
           RijInt("DODID") > 0 && CDSKlassen->Active() && !CDSKlassen->IsEmpty() &&
           KlasInt("KL_DKOKLASSENGROEP_FK") < 1;
}

// A not-followed subject has no LBOVID but does have a career line, so it can be removed too.
bool TDKOKlasNDFrame::VerwijderenMogelijk() const
{
    return !cdsLoopbanen->IsEmpty() &&
           (RijInt("LBOVID") > 0 || cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->AsBoolean());
}

void TDKOKlasNDFrame::UpdateButtons()
{
    // Controls can ask for an update while Bouw is still at work; this is the last of the five
    // buttons to be made.
    if (!bExtraKlas)
        return;
    BBevestiging->setEnabled(BevestigenMogelijk());
    BVrijstelling->setEnabled(VrijstellingMogelijk());
    bNietGevolgd->setEnabled(NietGevolgdMogelijk());
    bExtraKlas->setEnabled(ExtraKlasMogelijk());
    BVerwijderen->setEnabled(VerwijderenMogelijk());
}

// Confirms the choice on the open tab, then moves to the next row. A refused question leaves the
// row as it was.
void TDKOKlasNDFrame::BBevestigingClick()
{
    if (!BevestigenMogelijk())
        return;
    // Noted beforehand, as adding a class group or an empty free-choice row moves the cursor. The
    // row is found again by this number.
    const int rij = RijInt("RijNummer");
    const bool keuzevak = RijInt("DODID") <= 0;
    if (Pages->currentIndex() == tabKlas) {
        if (!CheckVakReedsToegevoegdOK(KlasInt("IV_ID")) || !AddKlasLoopbaan())
            return;
    } else {
        if (!CheckVakReedsToegevoegdOK(IdVan(*CDSVakken, "IV_ID")))
            return;
        AddVakLKVestLoopbaan();
    }
    // The open free-choice row has just been used, so a new one is added for the next choice.
    if (keuzevak)
        AddEmptykeuzevak();
    FDoNotFilter = true;
    LocateRij(rij);
    FDoNotFilter = false;
    NaarVolgendeRij();
}

// Asks for confirmation when the subject is already among the chosen ones, and returns true at
// once when it is not. The walk runs with filtering off, so the selected class or subject is still
// the same when the caller copies it.
bool TDKOKlasNDFrame::CheckVakReedsToegevoegdOK(int ivID)
{
    const bool vorige = FDoNotFilter;
    FDoNotFilter = true;
    const TBookmark plaats = cdsLoopbanen->GetBookmark();
    bool dubbel = false;
    // An unknown subject, with id -1, is not compared: rows without a choice also read as -1 and
    // would look like duplicates.
    for (cdsLoopbanen->First(); !cdsLoopbanen->Eof() && !dubbel; cdsLoopbanen->Next())
        dubbel = ivID > 0 && RijInt("LBIVID") == ivID;
    if (cdsLoopbanen->BookmarkValid(plaats))
        cdsLoopbanen->GotoBookmark(plaats);
    FDoNotFilter = vorige;
    if (!dubbel)
        return true;
    return Qumodlg::MessageDlg(S("Is het de bedoeling om dit vak een tweede keer toe te voegen ?"), mtConfirmation,
                               {mbYes, mbNo}) == mrYes;
}

bool TDKOKlasNDFrame::CheckMaxLeerlingenOK()
{
    // A maximum of 0 means no limit. With a maximum of 20, the question comes at 20 pupils and not
    // yet at 19.
    const int maximum = CDSKlassen->FieldByName(S("KL_MAXLEERLINGEN"))->AsInteger();
    if (maximum == 0 || CDSKlassen->FieldByName(S("KL_COUNTLEERLINGEN"))->AsInteger() < maximum)
        return true;
    return Qumodlg::MessageDlg(S("Het maximum aantal leerlingen in de klas (%1) is reeds bereikt.").arg(maximum) +
                                   S("\r\n") + S("Deze leerling toch inschrijven ?"),
                               mtConfirmation, {mbYes, mbNo}) == mrYes;
}

// Writes the selected class to the row and the option, followed by the rest of its class group.
// False means the user declined a full class and nothing was changed.
bool TDKOKlasNDFrame::AddKlasLoopbaan()
{
    if (!CheckMaxLeerlingenOK())
        return false;
    AddKlasToCDSLoopbanen();
    AddRecordToLoopbanen();
    if (RijInt("LBKlassengroepID") > 0 && !FInKlassengroepLoop) {
        // The class filter uses these two to find the other classes of the group, so they are set
        // before the group is added.
        FSourceKlasID = RijInt("LBKLID");
        FSourceKlassengroupID = RijInt("LBKlassengroepID");
        AddKlassenFromKlassengroep();
    }
    CheckOptieVolledig();
    return true;
}

void TDKOKlasNDFrame::AddKlasToCDSLoopbanen()
{
    // The class record gives the id of the official subject, and its name and code are looked up
    // among the subjects. This happens before Edit, so a failure leaves the row unchanged.
    const QVariant ovID = CDSKlassen->FieldByName(S("OV_ID"))->Value();
    const QVariant officieel = VakLookup(S("OV_ID"), ovID, S("OV_ID;OV_OMSCHRIJVING;OV_CODE"));
    if (officieel.isNull())
        Qumoutils::RaiseClientError(S("Interne fout: officieel vak niet gevonden"));
    const QVariantList ov = officieel.toList();
    TQumoClientDataSet& k = *CDSKlassen;
    TDataSet& r = *cdsLoopbanen;
    const bool vorige = FDoNotFilter;
    FDoNotFilter = true;
    r.Edit();
    Kopieer(r, "LBKLID", k.FieldByName(S("KL_ID"))->Value());
    Kopieer(r, "LBKlassengroepID", k.FieldByName(S("KL_DKOKLASSENGROEP_FK"))->Value());
    Kopieer(r, "LBKlasCode", k.FieldByName(S("KL_CODE"))->Value());
    Kopieer(r, "LBKlasOmschrijving", k.FieldByName(S("KL_OMSCHRIJVING"))->Value());
    Kopieer(r, "LBIVID", k.FieldByName(S("IV_ID"))->Value());
    Kopieer(r, "LBIVCode", k.FieldByName(S("IV_CODE"))->Value());
    Kopieer(r, "LBIVNaamgebruiker", k.FieldByName(S("IV_NAAMGEBRUIKER"))->Value());
    Kopieer(r, "LBOVID", ov.value(0));
    Kopieer(r, "LBOVOmschrijving", ov.value(1));
    Kopieer(r, "LBOVCode", ov.value(2));
    Kopieer(r, "LBLKID", k.FieldByName(S("PS_ID"))->Value());
    Kopieer(r, "LBLKCode", k.FieldByName(S("PS_CODE"))->Value());
    // Without a teacher id the name is left out as well, so a row does not show a teacher whom
    // InitLB would not put on the line.
    Kopieer(r, "LBLKOmschrijving", k.FieldByName(S("PS_ID"))->IsNull() ? QVariant()
                                                                           : k.FieldByName(S("KL_Titularis"))->Value());
    Kopieer(r, "LBVPID", k.FieldByName(S("VP_ID"))->Value());
    Kopieer(r, "LBVPCode", k.FieldByName(S("VP_CODE"))->Value());
    Kopieer(r, "LBVPNaam", CDSSelectVestigingsplaats->Lookup(S("VP_ID"), k.FieldByName(S("VP_ID"))->Value(),
                                                             S("VP_NAAM")));
    // Without a maximum the column stays null and InitLB passes -1 to the career line.
    if (!k.FieldByName(S("KL_PUNTENMAX"))->IsNull())
        r.FieldByName(S("LBMaxLeraar"))->SetAsInteger(k.FieldByName(S("KL_PUNTENMAX"))->AsInteger());
    if (!k.FieldByName(S("KL_JURYMAX"))->IsNull())
        r.FieldByName(S("LBMaxJury"))->SetAsInteger(k.FieldByName(S("KL_JURYMAX"))->AsInteger());
    ZetStandaardVrijstelling();
    r.Post();
    FDoNotFilter = vorige;
}

// Takes the default exemption type, or the one with code "1" if there is no default. If neither is
// found the columns stay null. The row must be in edit mode.
void TDKOKlasNDFrame::ZetStandaardVrijstelling()
{
    TDataSet& r = *cdsLoopbanen;
    qint64 id = CDSDKVV->GetDefaultID();
    if (id < 0)
        id = CDSDKVV->IDFromCode(S(cGeenVrijstelling));
    Zet(r, "LBVrijstellingID", static_cast<int>(id));
    Zet(r, "LBVrijstellingCode", id > 0 ? CDSDKVV->CodeFromID(id) : QString());
    Zet(r, "LBvrijstellingDesc", id > 0 ? CDSDKVV->DescriptionFromID(id) : QString());
}

void TDKOKlasNDFrame::AddKlassenFromKlassengroep()
{
    // While this flag is up the class list is limited to the group and RefilterKLassen does not
    // switch tabs.
    FInKlassengroepLoop = true;
    try {
        RefilterKLassen();
        RefilterVakken();
        // The ids are collected first, so the work below does not depend on the position in the
        // class list.
        QList<int> klassen;
        for (CDSKlassen->First(); !CDSKlassen->Eof(); CDSKlassen->Next())
            klassen << IdVan(*CDSKlassen, "KL_ID");
        // Not earlier: RefilterKLassen and RefilterVakken return at once while this flag is up.
        // From here on, moving through the rows must leave the group list as it is.
        FDoNotFilter = true;
        for (const int klas : std::as_const(klassen)) {
            if (!CDSKlassen->Locate(S("KL_ID"), klas))
                continue;
            const int vak = KlasInt("IV_ID");
            // A class is added only where a required row asks for its subject and is still free.
            // If the group has classes for subjects 11 and 12 and 12 already has a choice, only
            // the class for 11 is added.
            if (!cdsLoopbanen->Locate(S("IVID"), vak) || RijInt("LBOVID") > 0)
                continue;
            // Declining a full class skips that one; the others in the group are still offered.
            if (!CheckMaxLeerlingenOK())
                continue;
            AddKlasToCDSLoopbanen();
            AddRecordToLoopbanen();
        }
    } catch (...) {
        FDoNotFilter = false;
        FInKlassengroepLoop = false;
        throw;
    }
    FDoNotFilter = false;
    FInKlassengroepLoop = false;
    // Both lists go back to the normal filter once the flags are down.
    RefilterKLassen();
    RefilterVakken();
}

void TDKOKlasNDFrame::AddVakLKVestLoopbaan()
{
    AddVakLkVestToCdsLoopbanen();
    AddRecordToLoopbanen();
    CheckOptieVolledig();
}

void TDKOKlasNDFrame::AddVakLkVestToCdsLoopbanen()
{
    TDataSet& r = *cdsLoopbanen;
    const bool vorige = FDoNotFilter;
    FDoNotFilter = true;
    // AddVakToCdsLoopbanen and ZetStandaardVrijstelling write into this same edit, so the row is
    // posted once, complete.
    r.Edit();
    AddVakToCdsLoopbanen();
    // When skipped, the teacher columns stay null and InitLB clears the teacher of the line.
    if (!CBNoLeerkracht->isChecked() && CDSLeerkrachten->Active() && !CDSLeerkrachten->IsEmpty()) {
        Kopieer(r, "LBLKID", CDSLeerkrachten->FieldByName(S("PS_ID"))->Value());
        Kopieer(r, "LBLKCode", CDSLeerkrachten->FieldByName(S("PS_CODE"))->Value());
        r.FieldByName(S("LBLKOmschrijving"))
            ->SetAsString(TekstVan(*CDSLeerkrachten, "PS_NAAM") + S(" ") + TekstVan(*CDSLeerkrachten, "PS_VOORNAAM"));
    }
    const qint64 vp = LEVestigingsPlaats->GetLookupID();
    r.FieldByName(S("LBVPID"))->SetAsInteger(static_cast<int>(vp));
    const QVariant plaats = CDSSelectVestigingsplaats->Lookup(S("VP_ID"), vp, S("VP_CODE;VP_NAAM"));
    if (!plaats.isNull()) {
        Kopieer(r, "LBVPCode", plaats.toList().value(0));
        Kopieer(r, "LBVPNaam", plaats.toList().value(1));
    }
    ZetStandaardVrijstelling();
    r.Post();
    FDoNotFilter = vorige;
}

// Copies the selected subject with its official subject. It neither edits nor posts, so the caller
// must have the row in edit mode.
void TDKOKlasNDFrame::AddVakToCdsLoopbanen()
{
    TDataSet& r = *cdsLoopbanen;
    TQumoClientDataSet& v = *CDSVakken;
    Kopieer(r, "LBIVID", v.FieldByName(S("IV_ID"))->Value());
    Kopieer(r, "LBIVCode", v.FieldByName(S("IV_CODE"))->Value());
    Kopieer(r, "LBIVNaamgebruiker", v.FieldByName(S("IV_NAAMGEBRUIKER"))->Value());
    Kopieer(r, "LBOVID", v.FieldByName(S("OV_ID"))->Value());
    Kopieer(r, "LBOVOmschrijving", v.FieldByName(S("OV_OMSCHRIJVING"))->Value());
    Kopieer(r, "LBOVCode", v.FieldByName(S("OV_CODE"))->Value());
}

void TDKOKlasNDFrame::BVrijstellingClick()
{
    if (!VrijstellingMogelijk())
        return;
    AddVrijstelling();
}

// Fills the row with the subject and the chosen exemption. No class, teacher or establishment is
// set, which is how SetActiveTabsheet can tell how the choice was made.
void TDKOKlasNDFrame::AddVrijstelling()
{
    TDataSet& r = *cdsLoopbanen;
    const qint64 id = LEVrijstelling->GetLookupID();
    FDoNotFilter = true;
    r.Edit();
    AddVakToCdsLoopbanen();
    r.FieldByName(S("LBVrijstellingID"))->SetAsInteger(static_cast<int>(id));
    r.FieldByName(S("LBVrijstellingCode"))->SetAsString(CDSDKVV->CodeFromID(id));
    r.FieldByName(S("LBvrijstellingDesc"))->SetAsString(CDSDKVV->DescriptionFromID(id));
    Zet(r, "LBRedenVrijstelling", Reden50(EREDEN->text()));
    r.FieldByName(S("LBVrijstellingSCID"))
        ->SetAsInteger(CDSSelectSchool->Active() && !CDSSelectSchool->IsEmpty() ? IdVan(*CDSSelectSchool, "SC_ID")
                                                                                 : 0);
    r.Post();
    FDoNotFilter = false;
    AddRecordToLoopbanen();
    CheckOptieVolledig();
    NaarVolgendeRij();
}

// Opens the list of schools at the first use. A picked school fills in the reason; cancelling
// leaves the reason as it is.
void TDKOKlasNDFrame::BSchoolClick()
{
    if (!CDSSelectSchool->Active())
        CDSSelectSchool->Open();
    if (TLookupForm::Execute(this, *CDSSelectSchool, S("SC_NAAM"), S("Scholen")))
        EREDEN->setText(SchoolReden(TekstVan(*CDSSelectSchool, "SC_INSTELLINGSNUMMER"),
                                    TekstVan(*CDSSelectSchool, "GM_DEELGEMEENTE")));
    UpdateButtons();
}

void TDKOKlasNDFrame::AddRecordToLoopbanen()
{
    // The list of the option creates the line; InitLB then fills it from the current row, so the
    // choice must already be written there.
    TDKOLoopbaan* lijn = FCurrentOptie->Loopbanen()->Add();
    InitLB(lijn);
}

// Copies the current row to a career line. The line runs from the enrolment date of the wizard to
// the end of the enrolment.
void TDKOKlasNDFrame::InitLB(TDKOLoopbaan* lijn)
{
    TDataSet& r = *cdsLoopbanen;
    lijn->SetVan(Sysutils::QDateToDateTime(FInschrijfdatum));
    lijn->SetTot(FInschrijving->Tot());
    lijn->SetDKOOptie(FCurrentOptie);
    lijn->SetDKOInschrijving(FInschrijving);
    lijn->SetDODID(RijInt("DODID"));
    lijn->SetProef(false);
    if (r.FieldByName(S("LBKLID"))->IsNull()) {
        lijn->Klas()->Clear();
        lijn->SetKlasGroep(0);
    } else {
        const QString code = RijTekst("LBKlasCode");
        const QString omschrijving = RijTekst("LBKlasOmschrijving");
        // A class without a description is shown by its code.
        Ref(lijn->Klas(), RijInt("LBKLID"), omschrijving.isEmpty() ? code : omschrijving, code);
        lijn->SetKlasGroep(qMax(0, RijInt("LBKlassengroepID")));
    }
    // Turns the -1 of an empty column into 0, the way a line holds an absent id;
    // ChoiceFieldsFromLoopbaan turns 0 back into null.
    const auto id0 = [this](const char* veld) { return qMax(0, RijInt(veld)); };
    Ref(lijn->IngVak(), id0("LBIVID"), RijTekst("LBIVNaamgebruiker"), RijTekst("LBIVCode"));
    Ref(lijn->OffVak(), id0("LBOVID"), RijTekst("LBOVOmschrijving"), RijTekst("LBOVCode"));
    Ref(lijn->Vrijstelling(), id0("LBVrijstellingID"), RijTekst("LBvrijstellingDesc"), RijTekst("LBVrijstellingCode"));
    Ref(lijn->VestigingsPlaats(), id0("LBVPID"), RijTekst("LBVPNaam"), RijTekst("LBVPCode"));
    if (r.FieldByName(S("LBLKID"))->IsNull())
        lijn->Leerkracht()->Clear();
    else
        Ref(lijn->Leerkracht(), RijInt("LBLKID"), RijTekst("LBLKOmschrijving"), RijTekst("LBLKCode"));
    lijn->SetMaxLeraar(RijInt("LBMaxLeraar"));
    lijn->SetMaxJury(RijInt("LBMaxJury"));
    lijn->SetReden(RijTekst("LBRedenVrijstelling"));
    // The other academy follows the last line added.
    TReference* andere = FInschrijving->AndereAcademie();
    const int school = RijInt("LBVrijstellingSCID");
    if (RijTekst("LBVrijstellingCode") == S("3") && school > 0)
        andere->SetID(school);
    else
        andere->Clear();
}

void TDKOKlasNDFrame::bNietGevolgdClick()
{
    if (!NietGevolgdMogelijk())
        return;
    FDoNotFilter = true;
    cdsLoopbanen->Edit();
    cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->SetAsBoolean(true);
    cdsLoopbanen->Post();
    FDoNotFilter = false;
    // The line gets the DODID, the option, the enrolment and the flag, without a subject or class.
    // The DODID is enough for CopyTeVolgenVakken to find it again when the page is next loaded.
    TDKOLoopbaan* lijn = FCurrentOptie->Loopbanen()->Add();
    lijn->SetDODID(RijInt("DODID"));
    lijn->SetDKOOptie(FCurrentOptie);
    lijn->SetDKOInschrijving(FInschrijving);
    lijn->SetNietGevolgd(true);
    CheckOptieVolledig();
    LoopbanenAfterScroll();
}

void TDKOKlasNDFrame::bExtraKlasClick()
{
    if (!ExtraKlasMogelijk())
        return;
    if (!CheckVakReedsToegevoegdOK(KlasInt("IV_ID")) || !CheckMaxLeerlingenOK())
        return;
    // Read before Append, which makes the new, empty row the current one.
    QList<QVariant> waarden;
    for (const char* veld : cTeVolgenVelden)
        waarden << cdsLoopbanen->FieldByName(S(veld))->Value();
    // Keeps Append from refiltering the classes: AddKlasToCDSLoopbanen still has to read the class
    // the user selected.
    FInsertingExtraKlas = true;
    try {
        cdsLoopbanen->Append();
        cdsLoopbanen->FieldByName(S("RijNummer"))->SetAsInteger(++FRijTeller);
        int i = 0;
        for (const char* veld : cTeVolgenVelden)
            Kopieer(*cdsLoopbanen, veld, waarden.at(i++));
        cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->SetAsBoolean(false);
        cdsLoopbanen->Post();
        // Works on the row just posted, which has the same DODID as the first one. That shared
        // number is how DeleteLoopbaan knows there is more than one class.
        AddKlasToCDSLoopbanen();
        AddRecordToLoopbanen();
        CheckOptieVolledig();
    } catch (...) {
        FInsertingExtraKlas = false;
        throw;
    }
    FInsertingExtraKlas = false;
    LoopbanenAfterScroll();
}

void TDKOKlasNDFrame::BVerwijderenClick()
{
    if (!VerwijderenMogelijk())
        return;
    DeleteLoopbaan();
}

// Removes one career line and then either the row or just its choice. A required subject keeps at
// least one row, so that it can be chosen again.
void TDKOKlasNDFrame::DeleteLoopbaan()
{
    const int dodid = RijInt("DODID");
    const int klas = RijInt("LBKLID");
    TDKOLoopbanen* lijnen = FCurrentOptie->Loopbanen();
    // Counted before the line is deleted. For two classes under DODID 12 this gives 2, and the row
    // goes; for the class that is left it gives 1, and the row is only cleared.
    const int aantal = FCurrentOptie->AantalLoopbanenVoorDODID(dodid);
    for (int i = 0; i < lijnen->Count(); ++i) {
        const TDKOLoopbaan* lijn = lijnen->GetLoopbaan(i);
        // With a class in the row its line is matched on the class too, as an extra class has the
        // same DODID. Without one the first line of the DODID is taken. The loop ends after the
        // delete, since the indexes have shifted.
        if (lijn->DODID() == dodid && (klas < 1 || lijn->Klas()->ID() == klas)) {
            lijnen->Delete(i);
            break;
        }
    }
    FDoNotFilter = true;
    if (dodid <= 0 || aantal > 1)
        cdsLoopbanen->Delete();
    else
        ClearLoopbaan();
    FDoNotFilter = false;
    // The line removed may have been the one for which another academy was recorded.
    CheckVrijstellingSCID();
    CheckOptieVolledig();
    LoopbanenAfterScroll();
}

// Empties the choice and keeps what is required, so the row counts as still to be chosen. A new LB
// column must be added to this list, or its value would outlive the choice.
void TDKOKlasNDFrame::ClearLoopbaan()
{
    TDataSet& r = *cdsLoopbanen;
    r.Edit();
    for (const char* veld :
         {"LBKLID", "LBKlassengroepID", "LBKlasCode", "LBKlasOmschrijving", "LBIVID", "LBIVCode", "LBIVNaamgebruiker",
          "LBOVID", "LBOVCode", "LBOVOmschrijving", "LBLKID", "LBLKCode", "LBLKOmschrijving", "LBVPID", "LBVPCode",
          "LBVPNaam", "LBMaxLeraar", "LBMaxJury", "LBVrijstellingID", "LBVrijstellingCode", "LBvrijstellingDesc",
          "LBRedenVrijstelling", "LBVrijstellingSCID"})
        r.FieldByName(S(veld))->Clear();
    r.FieldByName(S("LBNietGevolgd"))->SetAsBoolean(false);
    r.Post();
}

// Puts the verdict on the option, where GetNextOK reads it. OptieVolledig judges the DODID, the
// presence of an official subject and the not-followed flag of the rows.
void TDKOKlasNDFrame::CheckOptieVolledig()
{
    if (FCurrentOptie)
        FCurrentOptie->SetVoldoetCriteria(OptieVolledig(Rijen()));
}

// Works out the other academy of the enrolment again from the rows that remain: the first one with
// a school decides, and without one it is cleared.
void TDKOKlasNDFrame::CheckVrijstellingSCID()
{
    int school = -1;
    const TBookmark plaats = cdsLoopbanen->GetBookmark();
    FDoNotFilter = true;
    for (cdsLoopbanen->First(); !cdsLoopbanen->Eof() && school < 1; cdsLoopbanen->Next())
        if (RijInt("LBVrijstellingSCID") > 0)
            school = RijInt("LBVrijstellingSCID");
    if (cdsLoopbanen->BookmarkValid(plaats))
        cdsLoopbanen->GotoBookmark(plaats);
    FDoNotFilter = false;
    if (school > 0)
        FInschrijving->AndereAcademie()->SetID(school);
    else
        FInschrijving->AndereAcademie()->Clear();
}

// Asks the server, for the rows with a normal choice, whether the capacity is reached. It needs
// FExecjob and does nothing without it. The cursor really moves, because GetCapaciteitParams
// describes the current row.
void TDKOKlasNDFrame::CheckCapaciteit()
{
    if (!FExecjob || !cdsLoopbanen->Active())
        return;
    const TBookmark plaats = cdsLoopbanen->GetBookmark();
    FDoNotFilter = true;
    cdsLoopbanen->DisableControls();
    try {
        for (cdsLoopbanen->First(); !cdsLoopbanen->Eof(); cdsLoopbanen->Next()) {
            // Exempted and not-followed subjects take no place. A row without a choice has an
            // empty code and is skipped here as well.
            if (RijTekst("LBVrijstellingCode") != S(cGeenVrijstelling) ||
                cdsLoopbanen->FieldByName(S("LBNietGevolgd"))->AsBoolean())
                continue;
            QDate datum;
            int instelling = -1, domein = -1, optie = -1, graad = -1, studierichting = -1, cursus = -1;
            GetCapaciteitParams(datum, instelling, domein, optie, graad, studierichting, cursus);
            const QString resultaat = FExecjob(
                cJobCapaciteit, -1,
                Serverjobs::CreateJobData({instelling, datum, domein, optie, graad, studierichting, cursus, false}));
            // A non-empty answer counts as reached. One warning is enough: if the second of three
            // rows gives it, the third is not asked.
            if (!resultaat.isEmpty()) {
                Qumodlg::MessageDlg(S("Opgelet, capaciteit is bereikt. Check de capaciteiten!"), mtWarning, {mbOK});
                break;
            }
        }
    } catch (...) {
        cdsLoopbanen->EnableControls();
        FDoNotFilter = false;
        throw;
    }
    if (cdsLoopbanen->BookmarkValid(plaats))
        cdsLoopbanen->GotoBookmark(plaats);
    cdsLoopbanen->EnableControls();
    FDoNotFilter = false;
}

void TDKOKlasNDFrame::CalculateNDFinancierbaarheid()
{
    if (!FCurrentOptie)
        return;
    // The code the option arrives at is first put through the rules and then looked up, as the
    // option needs the id and description too.
    const QString code = FinancierbaarheidCode(FCurrentOptie->GetFinancierbaarheidCode());
    if (!CDSFinancierbaarheid->Active())
        CDSFinancierbaarheid->Open();
    const QVariant rij = CDSFinancierbaarheid->Lookup(S("P_CODE"), code, S("P_ID;P_OMSCHRIJVING;P_CODE"));
    // An unknown code leaves the financing of the option as it was.
    if (rij.isNull())
        return;
    const QVariantList waarden = rij.toList();
    Ref(FCurrentOptie->Financierbaarheid(), waarden.value(0).toInt(), waarden.value(1).toString(),
        waarden.value(2).toString());
}
