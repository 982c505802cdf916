/*
 * Enters, checks and runs the points of arts-school pupils through a server job, on two screens:
 * one per subject and one per teacher. The shared base form builds the widgets, prepares the job,
 * shows its rows in a grid and later runs or cleans that job; the two subclasses supply the key,
 * the lists that depend on it, one calculated column and the filter terms. Control goes from
 * choosing a key (FSleutel) to Voorbereiden, which locks the inputs and opens FPunten on FJobID,
 * then to Uitvoeren, which can be repeated, and Leegmaken, which unlocks the screen. FSleutel,
 * FJobID and FVoorbereid are the state these steps share, and UpdateActies turns it into enabled
 * and disabled actions. Most job data is read from the widgets at the moment of the call, so the
 * lock keeps the later calls in line with the prepared rows.
 */
#include "Frmdkoingavepunten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Newparts.h"
#include "types/Dbchecks.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPuntenProvider = "DSPDKOIngavePunten";
constexpr auto cVakkenProvider = "DSPSelectIngVak";
// The class list has one provider per screen because it is asked by a different key: IV_ID for the
// subject screen, PS_ID for the teacher screen.
constexpr auto cKlassenVakProvider = "DSPDKOKlassenVak";
constexpr auto cKlassenLeerkrachtProvider = "DSPDKOKlassenLeerkracht";
constexpr auto cLeerkrachtenProvider = "DSPSelectPersoneelIndienst";
constexpr auto cLeerlingenProvider = "DSPSelectLeerlingInInst";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cVakkenLeerkrachtProvider = "DSPDKOVakkenLeerkracht";
constexpr auto cCodesProvider = "ParmDropDown";
constexpr auto cVakBrowser = "TDKOBrowseVakkenForm";
constexpr auto cLeerkrachtBrowser = "TDKOBrowseLeerkrachtenInJaarForm";
constexpr auto cGroep = "DKO Punten";
// Bit 5 of DKB_FLAGS: the course line is passed.
constexpr int cBitGeslaagd = 1 << 5;

using Dkopuntenregels::TFilterTerm;
using Dkopuntenregels::TModus;

// Turns a missing lookup into -1, so filter terms and print parameters can be built without a null
// test.
qint64 ID(const TQumoLookupEdit* lookup)
{
    return lookup ? lookup->GetLookupID() : -1;
}

// Joins the fields of the row in lijst whose sleutel equals waarde, so a class with code "3A" and
// description "Piano" gives "3A; Piano". A closed list or a null key gives an empty text, which is
// why the lists must be open before rows are calculated.
QString Opzoeken(TDataSet* lijst, const char* sleutel, const QVariant& waarde, const QStringList& velden)
{
    if (!lijst || !lijst->Active() || waarde.isNull())
        return {};
    QStringList delen;
    for (const QString& veld : velden) {
        const QVariant gevonden = lijst->Lookup(S(sleutel), waarde, veld);
        // One field that can't be found empties the whole result, so a column never shows half a
        // name.
        if (!gevonden.isValid())
            return {};
        delen << gevonden.toString();
    }
    return delen.join(S("; "));
}

} // namespace

TDKOIngavePuntenForm::TDKOIngavePuntenForm(QWidget* parent, bool leerkracht)
    : TQumoDBForm(parent), FLeerkrachtScherm(leerkracht)
{
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(S(leerkracht ? cLeerkrachtBrowser : cVakBrowser));

    FPunten = CreateClientDataSet(S(cPuntenProvider), S("CDSPunten"));
    FPunten->SetIDField(S("J_ID"));
    // Edits stay in the dataset as pending changes until Uitvoeren applies them; UpdateActies
    // counts them to decide whether there is something to run.
    FPunten->SetAutoCommit(false);
    FPunten->AddCalcField(S("J_KLAS"), TFieldType::ftString, 120);
    // Just one of J_VAK and J_LEERKRACHT exists on a given screen: the one that isn't the key.
    // Code in this base form that touches either must use FindField and accept null.
    FPunten->AddCalcField(S(leerkracht ? "J_VAK" : "J_LEERKRACHT"), TFieldType::ftString, 120);
    FPunten->AddCalcField(S("J_LEERLING"), TFieldType::ftString, 160);
    // A separate sort text for the pupil; the grid sorts on this one when the J_LEERLING column is
    // chosen.
    FPunten->AddCalcField(S("J_LEERLINGSORT"), TFieldType::ftString, 160);
    FPunten->AddCalcField(S("DKB_GESLAAGD"), TFieldType::ftBoolean);
    FPunten->OnCalcFields = [this](TDataSet& dataSet) { BerekenVelden(dataSet); };
    // The lists that BerekenVelden searches have to be open before the first row is calculated.
    // The class and pupil lists are not opened here: Voorbereiden does that just before it opens
    // the rows.
    FPunten->BeforeOpen = [this](TDataSet&) {
        OpenCodes();
        OpenRijLookups();
    };
    FPunten->AfterOpen = [this](TDataSet& dataSet) { PuntenGeopend(dataSet); };
    FPunten->AfterPost = [this](TDataSet&) { UpdateActies(); };
    FPunten->AfterScroll = [this](TDataSet&) { UpdateActies(); };
    FDSPunten = CreateDataSource(FPunten);
    SetMainDataSource(FDSPunten);
    // The rows are those the job prepared: none are added.
    OnCanInsert = [](TQumoDBForm&) { return false; };

    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakkenProvider), S("CDSSelectVak"));
    // Which provider is used decides which key parameter HeropenKlassen must fill, so this choice
    // and the name passed by SleutelGewijzigd belong together.
    FKlassen = CreateClientDataSet(S(leerkracht ? cKlassenLeerkrachtProvider : cKlassenVakProvider),
                                   S("CDSSelectKlas"));
    FKlassen->SetReadOnly(true);
    FLeerkrachten =
        Basescreens::NewReadOnlyDataSet(*this, S(cLeerkrachtenProvider), S("CDSSelectLeerkracht"));
    FLeerlingen = Basescreens::NewReadOnlyDataSet(*this, S(cLeerlingenProvider), S("CDSSelectLL"));
    FVestigingen =
        Basescreens::NewReadOnlyDataSet(*this, S(cVestigingenProvider), S("CDSSelectVestigingsplaats"));
    // The code lists share one provider and differ in P_TYPE alone. They are sorted on P_CODE
    // after opening.
    const auto code = [this](const char* naam, const char* type) {
        TQumoClientDataSet* ds = Basescreens::NewReadOnlyDataSet(*this, S(cCodesProvider), S(naam));
        ds->ParamByName(S("P_TYPE"))->SetAsString(S(type));
        ds->AfterOpen = [](TDataSet& dataSet) { dataSet.SetIndexFieldNames(S("P_CODE")); };
        return ds;
    };
    FGraad = code("CDSSelectGraad", "DKGR");
    FLeerjaar = code("CDSSelectLeerjaar", "KGLJ");
    FOptie = code("CDSSelectOptie", "DKOA");
    FSectie = code("CDSSelectSectie", "DKSC");
    FDomein = code("CDSSelectDomein", "DKDO");
    FStudierichting = code("CDSSelectStudierichtingen", "DKRI");
    // This assignment replaces the handler set by the lambda above, so the index has to be set
    // here again before the filter on the institution's domains is added.
    FDomein->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetIndexFieldNames(S("P_CODE"));
        FDomein->MaybeApplyFilter(Dkopuntenregels::DomeinFilter(InstellingFlags()));
    };

    if (leerkracht)
        AddReportDef(S("Overzicht ingegeven punten"), S("odkopuntl.arf"), true);
    else
        AddReportDef(S("Overzicht ingegeven punten"), S("odkopuntv.arf"), true);
    AddReportDef(S("Puntenlijst"), S(leerkracht ? "dkoIngavePuntenPerLeerkracht.arf" : "dkoIngavePuntenPerVak.arf"));
    AddReportDef(S("Puntenlijst leeg op 100"),
                 S(leerkracht ? "dkoIngavePuntenPerLeerkrachtLeeg.arf" : "dkoIngavePuntenPerVakLeeg.arf"));
    if (leerkracht)
        AddReportDef(S("Scorelijst"), S("dkoScorelijstPerLeerkracht.arf"));
    SetSaveOnPrint(true);

    FAPrepare = Basescreens::NewAction(this, S("&Voorbereiden"), S("APrepare"), [this] { Voorbereiden(); });
    FAExecute = Basescreens::NewAction(this, S("&Uitvoeren"), S("AExecute"), [this] { Uitvoeren(); });
    FAClear = Basescreens::NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Leegmaken(); });
    // J_BOOLEAN1 is the "Aanpassen" tick used in the maximum check, J_BOOLEAN2 the "Geslaagd"
    // tick. UpdateActies follows because the ticks are changes that can make Uitvoeren available.
    FAAlles = Basescreens::NewAction(this, S("Alle&s selecteren"), S("AAllesSelecteren"),
                                     [this] { FPunten->SetSelectedField(S("J_BOOLEAN1"), true); UpdateActies(); });
    FANiets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"),
                                     [this] { FPunten->SetSelectedField(S("J_BOOLEAN1"), false); UpdateActies(); });
    FAAllesGeslaagd = Basescreens::NewAction(this, S("Alles Geslaagd"), S("AAllesGeslaagd"),
                                             [this] { FPunten->SetSelectedField(S("J_BOOLEAN2"), true); UpdateActies(); });
    // Comes last, since the widgets are bound to the datasets and actions created above.
    Bouw();
}

// The list may be null: the teacher screen creates its key lookup that way and supplies the list
// once a master browser is set.
TQumoLookupEdit* TDKOIngavePuntenForm::NieuweLookup(const QString& naam, TDataSet* lijst, const QString& id,
                                                     const QString& toon)
{
    auto* lookup = Named<TQumoLookupEdit>(naam, this);
    lookup->SetLookupDataSet(lijst, id, toon);
    return lookup;
}

// Builds the screen with its starting choices first and connects the mode and maximum signals
// last, so the handlers don't run while widgets they use are still missing. The closing
// UpdateActies then sets the first state of the actions.
void TDKOIngavePuntenForm::Bouw()
{
    auto* bar = Named<QToolBar>(S("TBPunten"), this);
    // One button serves two actions: it starts as Voorbereiden, becomes Uitvoeren once the rows
    // are prepared, and is switched back by Leegmaken.
    FBVoorbereiden = Basescreens::ActionButton(bar, FAPrepare, S("BVoorbereiden"));
    bar->addWidget(FBVoorbereiden);
    bar->addAction(FAClear);

    auto* boven = new QWidget(this);
    auto* bovenRij = new QHBoxLayout(boven);

    auto* algemeen = new QWidget(boven);
    auto* form = new QFormLayout(algemeen);
    FWerkDatum = Named<QDateEdit>(S("EWerkDatum"), algemeen);
    FWerkDatum->setCalendarPopup(true);
    FWerkDatum->setDisplayFormat(S("dd/MM/yyyy"));
    FWerkDatum->setDate(Adminprefs::WerkDatum().date());
    form->addRow(S("&Werkdatum"), FWerkDatum);
    // Stays empty here; the teacher screen puts its key lookup in this row.
    FSleutelRij = new QWidget(algemeen);
    auto* sleutelRij = new QHBoxLayout(FSleutelRij);
    sleutelRij->setContentsMargins(0, 0, 0, 0);
    form->addRow(FSleutelRij);

    auto* modus = new QGroupBox(S("Modus"), boven);
    auto* modusRij = new QVBoxLayout(modus);
    FRBPunten = Named<QRadioButton>(S("RBIngavePunten"), S("Ingave &punten"), modus);
    FRBControle = Named<QRadioButton>(S("RBControleMaximum"), S("Controle maximum"), modus);
    FRBGeslaagd = Named<QRadioButton>(S("RBIngaveGeslaagd"), S("Ingave &geslaagd"), modus);
    FRBPunten->setChecked(true);
    modusRij->addWidget(FRBPunten);
    modusRij->addWidget(FRBControle);
    modusRij->addWidget(FRBGeslaagd);
    auto* maxRij = new QHBoxLayout;
    maxRij->addWidget(new QLabel(S("Ma&x. instellen op"), modus));
    FEMax = Named<QSpinBox>(S("EMax"), modus);
    FEMax->setRange(0, Dkopuntenregels::MaxPunten);
    FEMax->setEnabled(false);
    maxRij->addWidget(FEMax);
    modusRij->addLayout(maxRij);
    FCBOnlyEmpty = Named<QCheckBox>(S("CBOnlyEmpty"), S("Alleen lege maxima &invullen"), modus);
    FCBOnlyEmpty->setChecked(true);
    FCBOnlyEmpty->setEnabled(false);
    modusRij->addWidget(FCBOnlyEmpty);
    auto* modi = new QButtonGroup(modus);
    modi->addButton(FRBPunten);
    modi->addButton(FRBControle);
    modi->addButton(FRBGeslaagd);

    auto* wie = new QGroupBox(S("Punten"), boven);
    auto* wieRij = new QVBoxLayout(wie);
    FRBLeerkracht = Named<QRadioButton>(S("RBLeerkracht"), S("P&unten van leerkracht"), wie);
    FRBJury = Named<QRadioButton>(S("RBJury"), S("Jur&y"), wie);
    FRBLeerkracht->setChecked(true);
    wieRij->addWidget(FRBLeerkracht);
    wieRij->addWidget(FRBJury);
    FCBPLPV = Named<QCheckBox>(S("CBPLPV"), S("Puntenlijst gebruiken als proces-verbaal"), wie);
    wieRij->addWidget(FCBPLPV);

    auto* filter = new QGroupBox(S("&Filter"), boven);
    FFilterGroep = filter;
    auto* filterRooster = new QGridLayout(filter);
    FEVak = NieuweLookup(S("EVak"), FVakken, S("IV_ID"), S("IV_CODE"));
    FEKlas = NieuweLookup(S("EKlas"), FKlassen, S("KL_ID"), S("KL_CODE"));
    // Disabled until HeropenKlassen has opened a class list for a key.
    FEKlas->setEnabled(false);
    FELeerjaar = NieuweLookup(S("ELeerjaar"), FLeerjaar, S("P_ID"), S("P_CODE"));
    FEGraad = NieuweLookup(S("EGraad"), FGraad, S("P_ID"), S("P_CODE"));
    FEDomein = NieuweLookup(S("EDomein"), FDomein, S("P_ID"), S("P_OMSCHRIJVING"));
    FESectie = NieuweLookup(S("ESectie"), FSectie, S("P_ID"), S("P_CODE"));
    FEVestiging = NieuweLookup(S("EVestiging"), FVestigingen, S("VP_ID"), S("VP_NAAM"));
    FEOptie = NieuweLookup(S("EOptie"), FOptie, S("P_ID"), S("P_CODE"));
    FEStudierichting = NieuweLookup(S("EStudierichting"), FStudierichting, S("P_ID"), S("P_CODE"));
    const QList<std::pair<const char*, TQumoLookupEdit*>> filters = {
        {"Va&k", FEVak},         {"&Klas", FEKlas},       {"Leer&jaar", FELeerjaar},
        {"&Graad", FEGraad},     {"&Domein", FEDomein},   {"Sect&ie", FESectie},
        {"Ves&tiging", FEVestiging}, {"&Optie", FEOptie}, {"&Studierichting", FEStudierichting}};
    int plaats = 0;
    for (const auto& [caption, lookup] : filters) {
        auto* label = Buddylabel::Label(S(caption), lookup, filter);
        // Three filters to a row, each taking two columns, label and field. Number 4, the domain,
        // lands in row 4 / 3 = 1 with its label in column (4 % 3) * 2 = 2 and its field in column
        // 3.
        filterRooster->addWidget(label, plaats / 3, (plaats % 3) * 2);
        filterRooster->addWidget(lookup, plaats / 3, (plaats % 3) * 2 + 1);
        ++plaats;
        // On the subject screen the subject is the key and not a filter, so its lookup gets no
        // filter handler here; that screen's constructor gives it one that changes FSleutel.
        if (lookup != FEVak || Leerkracht())
            lookup->OnChange = [this] { PasFilterToe(); };
    }
    // The domains the institution organises, each time the list is entered.
    FEDomein->OnDropDown = [this](qint64&) {
        if (FDomein->Active())
            FDomein->MaybeApplyFilter(Dkopuntenregels::DomeinFilter(InstellingFlags()));
    };

    bovenRij->addWidget(algemeen);
    bovenRij->addWidget(modus);
    bovenRij->addWidget(wie);
    bovenRij->addWidget(filter, 1);

    // This panel chooses the scale on which points are shown and typed. It appears only after
    // preparing in the points mode and is not part of the job data.
    FPMaximum = Named<QWidget>(S("PMaximum"), this);
    auto* maxPaneel = new QHBoxLayout(FPMaximum);
    FRBMaxIndividueel = Named<QRadioButton>(S("RBMaxIndividueel"), S("Individueel maximum"), FPMaximum);
    FRBMaxOpgegeven = Named<QRadioButton>(S("RBMaxOpgegeven"), S("Ingave maximum"), FPMaximum);
    FRBMaxIndividueel->setChecked(true);
    FEMaxIngeven = Named<QSpinBox>(S("EMaxIngeven"), FPMaximum);
    FEMaxIngeven->setRange(0, 999);
    FEMaxIngeven->setValue(100);
    maxPaneel->addWidget(FRBMaxIndividueel);
    maxPaneel->addWidget(FRBMaxOpgegeven);
    maxPaneel->addWidget(FEMaxIngeven);
    maxPaneel->addStretch(1);
    FPMaximum->setVisible(false);

    FPButtons = Named<QWidget>(S("PButtons"), this);
    auto* knoppen = new QHBoxLayout(FPButtons);
    knoppen->addWidget(Basescreens::ActionButton(FPButtons, FAAlles, S("BAllesSelecteren")));
    knoppen->addWidget(Basescreens::ActionButton(FPButtons, FANiets, S("BNietsSelecteren")));
    knoppen->addStretch(1);
    FPButtons->setVisible(false);

    FBAllesGeslaagd = Named<QPushButton>(S("BAllesGeslaagd"), S("Alles Geslaagd"), this);
    // This push button only passes its click on to the action, so UpdateActies has to enable and
    // disable the button and the action separately.
    connect(FBAllesGeslaagd, &QPushButton::clicked, FAAllesGeslaagd, &QAction::trigger);

    FGrid = Schermdelen::Grid(this, "GRPunten", FDSPunten);
    // The maximum of a row is not typed in the grid.
    FGrid->Model().OnCanEditColumn = [this](int column) {
        const TField* veld = FGrid->Model().ColumnField(column);
        return !veld || veld->FieldName().compare(S("J_CURRENCY2"), Qt::CaseInsensitive) != 0;
    };
    // Sorting on the pupil column is redirected to the sort text. The index then holds
    // J_LEERLINGSORT, and that name is also what the print order is made from.
    FGrid->OnGetSortField = [](QString& fieldName) {
        if (fieldName.compare(S("J_LEERLING"), Qt::CaseInsensitive) == 0)
            fieldName = S("J_LEERLINGSORT");
    };

    auto* onder = new QHBoxLayout;
    onder->addWidget(FPMaximum);
    onder->addWidget(FPButtons);
    onder->addStretch(1);
    onder->addWidget(FBAllesGeslaagd);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(boven);
    layout->addLayout(onder);
    layout->addWidget(FGrid, 1);

    const auto modusGewijzigd = [this] {
        const bool controle = FRBControle->isChecked();
        FEMax->setEnabled(controle);
        FCBOnlyEmpty->setEnabled(controle);
        UpdateActies();
    };
    // toggled fires both when this radio is checked and when it is unchecked, so one connection
    // covers entering and leaving the maximum check. A switch between the other two modes changes
    // nothing that the lambda reads.
    connect(FRBControle, &QRadioButton::toggled, this, modusGewijzigd);
    // A new date only refreshes the actions; the lists that depend on the date are reopened by
    // Voorbereiden.
    connect(FWerkDatum, &QDateEdit::dateChanged, this, [this](const QDate&) { UpdateActies(); });
    connect(FEMaxIngeven, qOverload<int>(&QSpinBox::valueChanged), this, [this](int) { IngaveMaxGewijzigd(); });
    connect(FRBMaxOpgegeven, &QRadioButton::toggled, this, [this](bool) { IngaveMaxGewijzigd(); });
    UpdateActies();
}

void TDKOIngavePuntenForm::InitDataModule()
{
    OpenCodes();
}

void TDKOIngavePuntenForm::DoSetMasterBrowser(TDataSource* master)
{
    // These point to fields of the former master's datasets, so they are cleared before the new
    // master is searched. A field that isn't found stays null, and the getters below then give
    // their default.
    FISIDField = nullptr;
    FSCIDField = nullptr;
    FISFlagsField = nullptr;
    if (master) {
        if (TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID")))
            FISIDField = instelling->DataSet()->FieldByName(S("IS_ID"));
        if (TDataSource* school = FindDataSourceWithField(master, S("SC_ID")))
            FSCIDField = school->DataSet()->FindField(S("SC_ID"));
        if (TDataSource* flags = FindDataSourceWithField(master, S("IS_FLAGS")))
            FISFlagsField = flags->DataSet()->FindField(S("IS_FLAGS"));
    }
    // The rows are selected by JobID and not by the master's current record, so FPunten gets no
    // master link.
    FPunten->SetMasterdataSource(nullptr, QString());
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Gives -1 when there is no master, no such field or a null value. Callers pass that on as a
// parameter, so it must not be taken for a real id.
int TDKOIngavePuntenForm::InstellingID() const
{
    return FISIDField && !FISIDField->IsNull() ? FISIDField->AsInteger() : -1;
}

int TDKOIngavePuntenForm::SchoolID() const
{
    return FSCIDField && !FSCIDField->IsNull() ? FSCIDField->AsInteger() : -1;
}

// Without a master or a value no flag counts as set, and the domain filter is then built from 0.
int TDKOIngavePuntenForm::InstellingFlags() const
{
    return FISFlagsField && !FISFlagsField->IsNull() ? FISFlagsField->AsInteger() : 0;
}

// Fills only the parameters the dataset has, so the same call serves providers with and without a
// work date. It must come before Open, and before code that wants another value in one of these
// parameters.
void TDKOIngavePuntenForm::ZetInstelling(TQumoClientDataSet* dataSet) const
{
    if (TParam* is = dataSet->FindParam(S("IS_ID")))
        is->SetAsInteger(InstellingID());
    if (TParam* datum = dataSet->FindParam(S("WERKDATUM")))
        datum->SetAsDate(FWerkDatum->date());
}

// Can be called repeatedly, and runs again before the rows open. The code lists don't depend on
// the institution and are opened once.
void TDKOIngavePuntenForm::OpenCodes()
{
    for (TQumoClientDataSet* ds : {FGraad, FLeerjaar, FOptie, FSectie, FDomein, FStudierichting})
        if (!ds->Active())
            ds->Open();
    // The locations belong to an institution, so the IS_ID with which the list was last opened is
    // compared with the current one; a difference forces a reopening.
    if (!FVestigingen->Active() || FVestigingen->ParamByName(S("IS_ID"))->AsInteger() != InstellingID()) {
        FVestigingen->Close();
        ZetInstelling(FVestigingen);
        FVestigingen->Open();
    }
}

// Loads the classes for the current key, with sleutelParam naming the parameter the provider of
// this screen expects. Without a key the list stays closed and the class filter disabled, so
// classes of an earlier key can't be picked.
void TDKOIngavePuntenForm::HeropenKlassen(const QString& sleutelParam)
{
    FKlassen->Close();
    if (FSleutel > 0) {
        // Also puts the plain work date in WERKDATUM, which is overwritten below with the start of
        // the school year; the two steps can't be swapped.
        ZetInstelling(FKlassen);
        FKlassen->ParamByName(sleutelParam)->SetAsInteger(FSleutel);
        // The classes of the school year of the work date.
        FKlassen->ParamByName(S("WERKDATUM"))->SetAsDate(Dbchecks::GetSchooljaarStartFrom(FWerkDatum->date()));
        FKlassen->Open();
    }
    FEKlas->setEnabled(FKlassen->Active());
}

TModus TDKOIngavePuntenForm::Modus() const
{
    if (FRBControle->isChecked())
        return TModus::mdControleMaximum;
    if (FRBGeslaagd->isChecked())
        return TModus::mdGeslaagd;
    return TModus::mdPunten;
}

// Collects the job data from the widgets as they stand now. Voorbereiden, Uitvoeren and Leegmaken
// each call it anew, so a widget that changes in between changes what the later job call receives.
QVariantList TDKOIngavePuntenForm::JobWaarden() const
{
    Dkopuntenregels::TJobWaarden waarden;
    waarden.Leerkracht = Leerkracht();
    waarden.Sleutel = FSleutel;
    waarden.Jury = FRBJury->isChecked();
    waarden.Instelling = InstellingID();
    waarden.School = SchoolID();
    waarden.Werkdatum = FWerkDatum->date();
    waarden.Modus = Modus();
    waarden.AlleenLeeg = FCBOnlyEmpty->isChecked();
    waarden.Max = FEMax->value();
    return Dkopuntenregels::JobData(waarden);
}

QString TDKOIngavePuntenForm::RijFilter() const
{
    return Dkopuntenregels::RijFilter(FilterTermen());
}

// Freezes the inputs that determine which rows were prepared: key, mode, teacher or jury, and
// date. The filters stay usable because they only narrow the rows on screen.
void TDKOIngavePuntenForm::ZetVergrendeld(bool vergrendeld)
{
    SleutelLookup()->setEnabled(!vergrendeld);
    for (QRadioButton* radio : {FRBPunten, FRBControle, FRBGeslaagd, FRBLeerkracht, FRBJury})
        radio->setEnabled(!vergrendeld);
    FWerkDatum->setEnabled(!vergrendeld);
}

// Locks the inputs, reopens the lists for the current date, has the server prepare the rows and
// opens them. FVoorbereid becomes true only when all that has succeeded.
void TDKOIngavePuntenForm::Voorbereiden()
{
    if (FSleutel <= 0 || !FWerkDatum->date().isValid())
        return;
    ZetVergrendeld(true);
    // The teacher screen keeps the maximum free in "Controle maximum".
    if (!Leerkracht())
        FEMax->setEnabled(false);
    FPButtons->setVisible(Modus() == TModus::mdControleMaximum);
    // Always reopened, since the institution or date may have changed. It has to happen before
    // FPunten opens, as the pupil columns are looked up in this list.
    FLeerlingen->Close();
    ZetInstelling(FLeerlingen);
    FLeerlingen->Open();
    // The date can have changed after the key was chosen, and the date handler doesn't reload
    // anything. This call brings the class list, and on the teacher screen the subject list, in
    // line with the date used for the job.
    SleutelGewijzigd();
    try {
        // -1 means that no job number was fetched yet. Once fetched it is kept, also by Leegmaken,
        // so a later preparation works under the same number.
        if (FJobID == -1)
            FJobID = GetJobID();
        PrepareJob(JobIngavePunten, FJobID, CreateJobData(JobWaarden()));
        FPunten->Close();
        FPunten->ParamByName(S("JobID"))->SetAsInteger(FJobID);
        FPunten->Open();
    } catch (...) {
        // After a failure the user must be able to correct the inputs and try again. The maximum
        // follows the mode again, and the error goes on to the caller.
        ZetVergrendeld(false);
        FEMax->setEnabled(FRBControle->isChecked());
        throw;
    }
    FVoorbereid = true;
    ZetKolommen();
    // A filter may have been chosen while the rows were closed, when PasFilterToe does nothing;
    // here it takes effect.
    PasFilterToe();
    Basescreens::SwitchAction(FBVoorbereiden, FAExecute);
    FPMaximum->setVisible(Modus() == TModus::mdPunten);
    UpdateActies();
}

// Sends the edits to the server and then runs the job on the prepared rows. FVoorbereid stays true
// and the inputs stay locked, so the user can correct points and run again until Leegmaken.
void TDKOIngavePuntenForm::Uitvoeren()
{
    // A row still being edited is posted first; otherwise its last value would not be among the
    // changes applied below, and the job would run without it.
    if (FPunten->State() != dsBrowse)
        FPunten->Post();
    if (FPunten->ChangeCount() > 0)
        FPunten->ApplyUpdates(0);
    ExecuteJob(JobIngavePunten, FJobID, CreateJobData(JobWaarden()));
    // The rows as the server has them now; the job stays for a next run.
    FPunten->Reopen();
    // The filter is set again on the freshly read rows.
    PasFilterToe();
    UpdateActies();
}

// Closes the rows, cleans the job on the server and brings the screen back to its starting
// choices. Pending edits are not applied here.
void TDKOIngavePuntenForm::Leegmaken()
{
    FPunten->Close();
    // Must come before the radio buttons are reset below: JobWaarden reads them, and the clean-up
    // would otherwise get another mode or another choice of teacher or jury than the preparation.
    // Without a job number there is nothing to clean.
    if (FJobID != -1)
        CleanJob(JobIngavePunten, FJobID, CreateJobData(JobWaarden()));
    FVoorbereid = false;
    ZetVergrendeld(false);
    FPButtons->setVisible(false);
    FRBPunten->setChecked(true);
    FRBLeerkracht->setChecked(true);
    FEMax->setEnabled(false);
    Basescreens::SwitchAction(FBVoorbereiden, FAPrepare);
    FRBMaxIndividueel->setChecked(true);
    FEMaxIngeven->setValue(100);
    FPMaximum->setVisible(false);
    UpdateActies();
}

// The one place that derives the actions from the state, so code that changes the key, date, mode,
// rows or FVoorbereid has to call it afterwards.
void TDKOIngavePuntenForm::UpdateActies()
{
    const bool open = FPunten->Active();
    const bool rijen = open && !FPunten->IsEmpty();
    const bool controle = FRBControle->isChecked();
    FAPrepare->setEnabled(!FVoorbereid && FSleutel > 0 && FWerkDatum->date().isValid());
    // A row in edit or insert state counts as a change too, so Uitvoeren is available before that
    // row is posted. The test on open comes first so that a closed dataset isn't asked for its
    // changes.
    const bool wijzigingen = open && (FPunten->ChangeCount() > 0 || FPunten->State() != dsBrowse);
    // "Ma&x. instellen op" is a spin box: it always holds a maximum.
    if (Leerkracht())
        FAExecute->setEnabled(FVoorbereid && (wijzigingen || controle));
    else
        FAExecute->setEnabled(FVoorbereid && wijzigingen);
    FAClear->setEnabled(open);
    FAAlles->setEnabled(rijen);
    FANiets->setEnabled(rijen);
    FAAllesGeslaagd->setEnabled(rijen);
    FBAllesGeslaagd->setEnabled(rijen);
}

void TDKOIngavePuntenForm::PasFilterToe()
{
    if (FPunten->Active())
        FPunten->MaybeApplyFilter(RijFilter());
}

// Sets up the fields after each opening: labels, visibility, read-only state and the handlers that
// guard and rescale the points. It ends with ZetKolommen, which adjusts the columns to the mode.
void TDKOIngavePuntenForm::PuntenGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Aanpassen"},
                              {"J_BOOLEAN2", "Geslaagd"},
                              {"J_CURRENCY1", "Punten"},
                              {"J_CURRENCY2", "Max. punten"},
                              {"J_KLAS", "Klas"},
                              {"J_LEERLING", "Leerling"},
                              {"AG_DKOGRAAD", "Graad"},
                              {"AG_LEERJAAR", "Leerjaar"},
                              {"AG_DKOOPTIE", "Optie"},
                              {"AG_SECTIE", "Sectie"},
                              {"AG_DKODOMEIN", "Domein"},
                              {"AG_DKOSTUDIERICHTING", "Studierichting"},
                              {"DKB_VESTIGINGSPLAATS", "Vestigingsplaats"},
                              {"DKB_GESLAAGD", "Lijn geslaagd"}});
    // The subject screen shows the teacher of a row, the teacher screen the
    // subject.
    if (TField* leerkracht = dataSet.FindField(S("J_LEERKRACHT")))
        leerkracht->SetDisplayLabel(S("Leerkracht"));
    if (TField* vak = dataSet.FindField(S("J_VAK")))
        vak->SetDisplayLabel(S("Vak"));
    // Hidden from the grid but still in use: the _FKP and _FK fields carry the filter terms,
    // J_INTEGER2 and its neighbours are the keys for the calculated names, and DKB_FLAGS feeds
    // DKB_GESLAAGD.
    dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                        "J_INTEGER4", "J_INTEGER5", "J_INTEGER6", "J_INTEGER7", "J_CURRENCY3", "AG_DKOGRAAD_FKP",
                        "AG_LEERJAAR_FKP", "AG_DKOOPTIE_FKP", "AG_DKOSECTIE_FKP", "AG_DKODOMEIN_FKP",
                        "AG_DKOSTUDIERICHTING_FKP", "DKB_VESTIGINGSPLAATS_FK", "DKB_FLAGS", "J_LEERLINGSORT",
                        "DKB_GESLAAGD"});
    // FindField and not FieldByName, because J_LEERKRACHT and J_VAK are never both present.
    for (const char* naam : {"J_KLAS", "J_LEERKRACHT", "J_VAK", "J_LEERLING", "AG_DKOGRAAD", "AG_LEERJAAR",
                             "AG_DKOOPTIE", "AG_SECTIE", "AG_DKODOMEIN", "AG_DKOSTUDIERICHTING",
                             "DKB_VESTIGINGSPLAATS"})
        if (TField* veld = dataSet.FindField(S(naam)))
            veld->SetReadOnly(true);
    TField* punten = dataSet.FieldByName(S("J_CURRENCY1"));
    TField* maximum = dataSet.FieldByName(S("J_CURRENCY2"));
    punten->SetDisplayFormat(S("0.00"));
    maximum->SetDisplayFormat(S("0.00"));
    punten->OnGetText = [this](TField& field, QString& text, bool display) { text = PuntenTekst(field, display); };
    punten->OnSetText = [this](TField& field, const QString& tekst) { PuntenGetypt(field, tekst); };
    // Compares on the row's own scale, since PuntenGetypt converts typed text before it is stored.
    // Points equal to the maximum pass, 12 on a maximum of 10 raises an error, and with a null on
    // either side there is no limit.
    punten->OnValidate = [maximum](TField& field) {
        if (field.IsNull() || maximum->IsNull())
            return;
        if (field.AsCurrency() > maximum->AsCurrency())
            Qumoutils::RaiseClientError(S("%s moet kleiner of gelijk zijn aan %s."),
                                        {field.DisplayLabel(), maximum->DisplayLabel()});
    };
    punten->OnChange = [](TField& field) {
        // The points keep 2 decimals.
        if (!field.IsNull()) {
            const Currency twee = Dkopuntenregels::OpTweeDecimalen(field.AsCurrency());
            // Writes only when rounding changes the value, so an already rounded value is not
            // assigned again from within its own change handler.
            if (twee != field.AsCurrency())
                field.SetAsCurrency(twee);
        }
    };
    // A maximum above MaxPunten is quietly lowered to it, unlike points that are too high, which
    // are refused with an error.
    maximum->OnChange = [](TField& field) {
        const Currency grens = Currency::FromDouble(Dkopuntenregels::MaxPunten);
        if (!field.IsNull() && field.AsCurrency() > grens)
            field.SetAsCurrency(grens);
    };
    for (const char* naam : {"J_BOOLEAN1", "J_BOOLEAN2"})
        dataSet.FieldByName(S(naam))->OnChange = [this](TField&) { UpdateActies(); };
    ZetKolommen();
}

// Fits the columns to the mode: points in the points mode, the "Aanpassen" tick in the maximum
// check. It is called after opening and when the scale changes; on closed rows it does nothing, as
// AfterOpen will call it.
void TDKOIngavePuntenForm::ZetKolommen()
{
    if (!FPunten->Active())
        return;
    const TModus modus = Modus();
    const bool opgegeven = FRBMaxOpgegeven->isChecked();
    FPunten->FieldByName(S("J_CURRENCY1"))->SetVisible(modus == TModus::mdPunten);
    // With an entered maximum the points are shown on that scale, so the row's own maximum is
    // hidden to keep the two scales from standing side by side.
    FPunten->FieldByName(S("J_CURRENCY2"))->SetVisible(modus == TModus::mdPunten && !opgegeven);
    FPunten->FieldByName(S("J_BOOLEAN1"))->SetVisible(modus == TModus::mdControleMaximum);
    FPunten->FieldByName(S("J_BOOLEAN1"))->SetReadOnly(modus != TModus::mdControleMaximum);
    FPunten->FieldByName(S("J_BOOLEAN2"))->SetReadOnly(modus == TModus::mdControleMaximum);
    FPunten->FieldByName(S("J_CURRENCY1"))->SetReadOnly(modus != TModus::mdPunten);
}

// FIngaveMax is the scale that PuntenTekst and PuntenGetypt work with. Changing it leaves the
// stored points alone; only their text differs, hence the repaint.
void TDKOIngavePuntenForm::IngaveMaxGewijzigd()
{
    FIngaveMax = FEMaxIngeven->value();
    ZetKolommen();
    // The points are shown on the new scale.
    FGrid->viewport()->update();
}

// Gives the text of the points for showing and for editing. With an entered maximum in the points
// mode, both are converted from the row's maximum to FIngaveMax; this branch comes before the null
// test, so ToonOpSchaal also receives null points.
QString TDKOIngavePuntenForm::PuntenTekst(const TField& field, bool display) const
{
    if (FRBMaxOpgegeven->isChecked() && Modus() == TModus::mdPunten)
        return Dkopuntenregels::ToonOpSchaal(field.Value(), FPunten->FieldByName(S("J_CURRENCY2"))->Value(),
                                              FIngaveMax);
    if (field.IsNull())
        return {};
    // Shown points have two decimals, while the edit text leaves out padding zeros: 7.5 is shown
    // with a second decimal but edited without it.
    return display ? Sysutils::FormatCurr(S("0.00"), field.AsCurrency()) : Sysutils::CurrToStr(field.AsCurrency());
}

// The way back from PuntenTekst. Both must test the same condition, or a text shown on one scale
// would be read on the other.
void TDKOIngavePuntenForm::PuntenGetypt(TField& field, const QString& tekst)
{
    std::optional<Currency> waarde;
    if (FRBMaxOpgegeven->isChecked() && Modus() == TModus::mdPunten)
        waarde = Dkopuntenregels::UitSchaal(tekst, FPunten->FieldByName(S("J_CURRENCY2"))->Value(), FIngaveMax);
    else
        waarde = Dkopuntenregels::LeesPunten(tekst);
    // Text that yields no value clears the field, so a row without points stays null and differs
    // from a row with 0 points.
    if (waarde)
        field.SetAsCurrency(*waarde);
    else
        field.Clear();
}

// Fills the calculated columns of one row from its keys: J_INTEGER2 is searched among the classes,
// J_INTEGER6 among the pupils. The column that differs per screen is left to BerekenSleutelKolom.
void TDKOIngavePuntenForm::BerekenVelden(TDataSet& dataSet)
{
    dataSet.FieldByName(S("J_KLAS"))
        ->SetAsString(Opzoeken(FKlassen, "KL_ID", dataSet.FieldByName(S("J_INTEGER2"))->Value(),
                               {S("KL_CODE"), S("KL_OMSCHRIJVING")}));
    const QVariant leerling = dataSet.FieldByName(S("J_INTEGER6"))->Value();
    dataSet.FieldByName(S("J_LEERLING"))
        ->SetAsString(Opzoeken(FLeerlingen, "LL_ID", leerling,
                               {S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER")}));
    dataSet.FieldByName(S("J_LEERLINGSORT"))
        ->SetAsString(Opzoeken(FLeerlingen, "LL_ID", leerling, {S("LL_NAAMSORT"), S("LL_VOORNAAMSORT")}));
    // Tests one bit, with value 32: flags 33 (32 + 1) give true, flags 31 give false, whatever the
    // other bits are.
    dataSet.FieldByName(S("DKB_GESLAAGD"))
        ->SetAsBoolean((dataSet.FieldByName(S("DKB_FLAGS"))->AsInteger() & cBitGeslaagd) != 0);
    BerekenSleutelKolom(dataSet);
}

bool TDKOIngavePuntenForm::AllowsPrint() const
{
    return FPunten->Active() && !FPunten->IsEmpty() && !FRBControle->isChecked();
}

// Tests the same conditions as AllowsPrint, but tells the user which one fails, and does so before
// the base class goes on with the print.
bool TDKOIngavePuntenForm::DoBeforePrint(const QString& reportName)
{
    if (FRBControle->isChecked())
        Qumoutils::RaiseClientError(S("Afdrukken kan niet in de modus Controle maximum."));
    if (!FPunten->Active() || FPunten->IsEmpty())
        Qumoutils::RaiseClientError(S("Er zijn geen punten om af te drukken."));
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TDKOIngavePuntenForm::DoOnGetPrintParams(QStringList& params)
{
    // Without an active filter the report gets a condition that is always true, so its Filter
    // parameter is never empty.
    const QString filter =
        FPunten->Filtered() && !FPunten->Filter().trimmed().isEmpty() ? FPunten->Filter() : S("(1=1)");
    const QString orderBy = Dkopuntenregels::OrderBy(FPunten->IndexFieldNames(), Leerkracht());
    // The report takes the filter and order only as known terms.
    QStringList velden;
    // The names of the fields actually in the dataset, calculated ones included, are the list
    // against which the sort order is checked.
    for (int i = 0; i < FPunten->FieldCount(); ++i)
        velden << FPunten->Fields(i)->FieldName();
    // The accepted filter fields differ per screen, so a field added to FilterTermen must also be
    // in the matching list, or printing with that filter stops with this error.
    if (!Dkopuntenregels::IsVeiligFilter(filter, Leerkracht() ? Dkopuntenregels::FilterVeldenLeerkracht()
                                                               : Dkopuntenregels::FilterVeldenVak()))
        Qumoutils::RaiseClientError(S("De filter '%s' kan niet afgedrukt worden."), {filter});
    if (!Dkopuntenregels::IsVeiligeSortering(orderBy, velden))
        Qumoutils::RaiseClientError(S("De sortering '%s' kan niet afgedrukt worden."), {orderBy});
    // Yes and no go to the report as -1 and 0: with the jury chosen, PuntenLeerkracht=0.
    // SleutelParam and NaFilterParams let each screen add its own key and extra filter.
    params << S("JobID=%1").arg(FJobID) << S("IS_ID=%1").arg(InstellingID()) << S("SC_ID=%1").arg(SchoolID())
           << SleutelParam() << S("Filter=") + filter << NaFilterParams()
           << S("KL_ID=%1").arg(ID(FEKlas)) << S("LJ_ID=%1").arg(ID(FELeerjaar))
           << S("DKDO_ID=%1").arg(ID(FEDomein)) << S("VE_ID=%1").arg(ID(FEVestiging))
           << S("GR_ID=%1").arg(ID(FEGraad)) << S("SE_ID=%1").arg(ID(FESectie)) << S("OP_ID=%1").arg(ID(FEOptie))
           << S("PuntenLeerkracht=") + (FRBLeerkracht->isChecked() ? S("-1") : S("0"))
           << S("OpDatum=") + FWerkDatum->date().toString(S("dd/MM/yyyy"))
           << S("PLPV=") + (FCBPLPV->isChecked() ? S("-1") : S("0")) << S("OrderBy=") + orderBy;
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the subject screen

TDKOIngavePuntenPerVakForm::TDKOIngavePuntenPerVakForm(QWidget* parent) : TDKOIngavePuntenForm(parent, false)
{
    SetCaption(S("DKO Ingave punten per vak"));
    SetTabCaption(S("Ingave punten per vak"));
    SetRightsKey(StaticClassName());
    // The chosen subject is the key of this screen. The classes are reloaded for it, and
    // UpdateActies follows because Voorbereiden requires a key above 0.
    FEVak->OnChange = [this] {
        FSleutel = int(FEVak->GetLookupID());
        SleutelGewijzigd();
        UpdateActies();
    };
}

// Replaces the list given to the lookup in Bouw. Without a master dataset the lookup keeps the
// list it had.
void TDKOIngavePuntenPerVakForm::DoSetMasterBrowser(TDataSource* master)
{
    TDKOIngavePuntenForm::DoSetMasterBrowser(master);
    // The subjects are the master list's.
    if (master && master->DataSet())
        FEVak->SetLookupDataSet(master->DataSet(), S("IV_ID"), S("IV_CODE"));
}

// Only the classes depend on the subject here. Runs when the subject changes and again from
// Voorbereiden.
void TDKOIngavePuntenPerVakForm::SleutelGewijzigd()
{
    HeropenKlassen(S("IV_ID"));
}

// Called just before the rows open, because BerekenSleutelKolom needs the teachers for
// J_LEERKRACHT.
void TDKOIngavePuntenPerVakForm::OpenRijLookups()
{
    if (!FLeerkrachten->Active()) {
        ZetInstelling(FLeerkrachten);
        FLeerkrachten->Open();
    }
}

// J_INTEGER3 holds the teacher's PS_ID; an id that isn't in the list gives an empty name.
void TDKOIngavePuntenPerVakForm::BerekenSleutelKolom(TDataSet& rij)
{
    rij.FieldByName(S("J_LEERKRACHT"))
        ->SetAsString(Opzoeken(FLeerkrachten, "PS_ID", rij.FieldByName(S("J_INTEGER3"))->Value(),
                               {S("PS_NAAM"), S("PS_VOORNAAM")}));
}

// Pairs each filter field with the chosen id. There is no term for the subject, as the rows were
// prepared for one subject. The class is filtered on J_INTEGER2, the key behind J_KLAS.
QList<TFilterTerm> TDKOIngavePuntenPerVakForm::FilterTermen() const
{
    return {{S("AG_DKOGRAAD_FKP"), ID(FEGraad)},
            {S("AG_LEERJAAR_FKP"), ID(FELeerjaar)},
            {S("AG_DKOSECTIE_FKP"), ID(FESectie)},
            {S("AG_DKOOPTIE_FKP"), ID(FEOptie)},
            {S("AG_DKODOMEIN_FKP"), ID(FEDomein)},
            {S("DKB_Vestigingsplaats_FK"), ID(FEVestiging)},
            {S("J_INTEGER2"), ID(FEKlas)},
            {S("AG_DKOSTUDIERICHTING_FKP"), ID(FEStudierichting)}};
}

QString TDKOIngavePuntenPerVakForm::SleutelParam() const
{
    return S("IV_ID=%1").arg(FSleutel);
}

// --- the teacher screen

TDKOIngavePuntenPerLeerkrachtForm::TDKOIngavePuntenPerLeerkrachtForm(QWidget* parent)
    : TDKOIngavePuntenForm(parent, true)
{
    SetCaption(S("DKO Ingave punten per leerkracht"));
    SetTabCaption(S("Ingave punten per leerkracht"));
    SetRightsKey(StaticClassName());
    // The subjects of the chosen teacher, for the filter only. The names in the J_VAK column come
    // from FVakken, which is opened per institution.
    FVakkenLeerkracht =
        Basescreens::NewReadOnlyDataSet(*this, S(cVakkenLeerkrachtProvider), S("CDSVakkenLeerkracht"));
    FEVak->SetLookupDataSet(FVakkenLeerkracht, S("IV_ID"), S("IV_CODE"));
    FEVak->setEnabled(false);
    // Created without a list: the teachers come from the master browser, which isn't known yet in
    // the constructor.
    FELeerkracht = NieuweLookup(S("ELeerkracht"), nullptr, S("PS_ID"), S("PS_NAAM"));
    auto* label = Buddylabel::Label(S("&Leerkracht"), FELeerkracht, FSleutelRij);
    FSleutelRij->layout()->addWidget(label);
    FSleutelRij->layout()->addWidget(FELeerkracht);
    // Here the teacher is the key. FSleutel must be set before SleutelGewijzigd, which loads the
    // subjects and classes by it.
    FELeerkracht->OnChange = [this] {
        FSleutel = int(FELeerkracht->GetLookupID());
        SleutelGewijzigd();
        UpdateActies();
    };
}

void TDKOIngavePuntenPerLeerkrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TDKOIngavePuntenForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // This screen refuses a master without an institution, since its lists are asked by IS_ID.
    // Setting no master at all is allowed and returns above.
    if (!FindDataSourceWithField(master, S("IS_ID")))
        Qumoutils::RaiseClientError(S("Geen instelling ID gevonden!"));
    if (TDataSet* leerkrachten = master->DataSet()) {
        FELeerkracht->SetLookupDataSet(leerkrachten, S("PS_ID"), S("PS_NAAM"));
        if (TField* naam = leerkrachten->FindField(S("PS_NAAM")))
            naam->SetDisplayWidth(15);
        if (TField* voornaam = leerkrachten->FindField(S("PS_VOORNAAM")))
            voornaam->SetDisplayWidth(10);
    }
}

// Reloads the two lists that depend on the teacher, subjects and classes. Without a teacher both
// stay closed and their filters disabled.
void TDKOIngavePuntenPerLeerkrachtForm::SleutelGewijzigd()
{
    FVakkenLeerkracht->Close();
    if (FSleutel > 0) {
        ZetInstelling(FVakkenLeerkracht);
        FVakkenLeerkracht->ParamByName(S("PS_ID"))->SetAsInteger(FSleutel);
        FVakkenLeerkracht->Open();
    }
    FEVak->setEnabled(FVakkenLeerkracht->Active());
    HeropenKlassen(S("PS_ID"));
}

void TDKOIngavePuntenPerLeerkrachtForm::OpenRijLookups()
{
    // The subject names belong to an institution, so the list is reopened when its last IS_ID
    // differs from the current one.
    if (!FVakken->Active() || FVakken->ParamByName(S("IS_ID"))->AsInteger() != InstellingID()) {
        FVakken->Close();
        ZetInstelling(FVakken);
        FVakken->Open();
    }
    if (!FLeerkrachten->Active()) {
        ZetInstelling(FLeerkrachten);
        FLeerkrachten->Open();
    }
}

// J_INTEGER4 holds the subject's IV_ID, the same key on which the subject filter of this screen
// works.
void TDKOIngavePuntenPerLeerkrachtForm::BerekenSleutelKolom(TDataSet& rij)
{
    rij.FieldByName(S("J_VAK"))->SetAsString(Opzoeken(FVakken, "IV_ID", rij.FieldByName(S("J_INTEGER4"))->Value(),
                                                      {S("IV_CODE"), S("IV_NAAMGEBRUIKER")}));
}

// Has one term more than the subject screen: a teacher's rows can cover several subjects, so
// J_Integer4 narrows them to one.
QList<TFilterTerm> TDKOIngavePuntenPerLeerkrachtForm::FilterTermen() const
{
    return {{S("J_Integer4"), ID(FEVak)},
            {S("AG_DKOGRAAD_FKP"), ID(FEGraad)},
            {S("AG_LEERJAAR_FKP"), ID(FELeerjaar)},
            {S("AG_DKOSECTIE_FKP"), ID(FESectie)},
            {S("AG_DKOOPTIE_FKP"), ID(FEOptie)},
            {S("AG_DKOSTUDIERICHTING_FKP"), ID(FEStudierichting)},
            {S("AG_DKODomein_FKP"), ID(FEDomein)},
            {S("DKB_Vestigingsplaats_FK"), ID(FEVestiging)},
            {S("J_Integer2"), ID(FEKlas)}};
}

QString TDKOIngavePuntenPerLeerkrachtForm::SleutelParam() const
{
    return S("PS_ID=%1").arg(FSleutel);
}

// The subject is only a filter here, so the report gets it apart from the key, which SleutelParam
// already passes as PS_ID.
QStringList TDKOIngavePuntenPerLeerkrachtForm::NaFilterParams() const
{
    return {S("VAK_ID=%1").arg(ID(FEVak))};
}
