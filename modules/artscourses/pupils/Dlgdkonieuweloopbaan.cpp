/*
 * Collects the data for one new course line of a pupil: from an existing class, from a subject
 * with teacher and establishment, or as an exemption. Init copies the pupil's data into FKopie,
 * opens the lists and builds the choices of LULoopbaan. From then on a change in a filter control
 * runs FilterKlassen or FilterVakken, whose settings the OnFilterRecord callbacks read for each
 * row. Both end in UpdateOK, which enables OK for the current tab. OKClick reads the current row
 * or the lookups of that tab into FResultaat. The two subject grids share one dataset, so they
 * share its filter and its current row.
 */
#include "Dlgdkonieuweloopbaan.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkocommon.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Dkoleerlingcursussen;
using Dkoiwklasregels::TTab;

namespace {

constexpr auto cTeVolgenVakken = "DSPDKOSelectVakkenVerificatie";
constexpr auto cKlassen = "DSPDKOSelectKlasNieuweLB";
constexpr auto cVakken = "DSPDKOIWSelectIngVak";
constexpr auto cVakkengroepdetails = "DSPDKOIWVakkengroepDetails";
constexpr auto cLeerkrachten = "DSPDKOIWSelectPersoneel";
constexpr auto cVestigingen = "DSPSelectVPPerIS";
constexpr auto cScholen = "DSPSelectDKOSchool";

// Gives -1 both for a missing field and for a null one, while a stored 0 stays 0. That is why
// tests for a value here read >= 0.
int Id(const TDataSet& rij, const char* veld)
{
    const TField* field = rij.FindField(S(veld));
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// A missing field gives an empty text, so a row without that column can still be read.
QString Tekst(const TDataSet& rij, const char* veld)
{
    const TField* field = rij.FindField(S(veld));
    return field == nullptr ? QString() : field->AsString();
}

} // namespace

TDKONieuweLoopbaanDialog::TDKONieuweLoopbaanDialog(QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("DKO Nieuwe loopbaan"));
    setObjectName(S("TDKONieuweLoopbaanDialog"));

    FTeVolgenVakken = FData.CreateClientDataSet(S(cTeVolgenVakken), S("CDSTeVolgenVakken"));
    // Has no provider: BouwCriteria fills it in memory, so its fields are declared here.
    FLoopbanen = FData.CreateClientDataSet(QString(), S("cdsLoopbanen"));
    for (const char* veld : {"Omschrijving", "TypeOmschr", "Code", "Tekst"})
        FLoopbanen->FieldDefs().Add(S(veld), TFieldType::ftString, 120);
    FLoopbanen->FieldDefs().Add(S("Lestijden"), TFieldType::ftFloat);
    for (const char* veld : {"Volgorde", "AGID", "DODID", "IVID", "DIVGID"})
        FLoopbanen->FieldDefs().Add(S(veld), TFieldType::ftInteger);
    FKlassen = FData.CreateClientDataSet(S(cKlassen), S("CDSKlassen"));
    FKlassen->AddCalcField(S("KL_Titularis"), TFieldType::ftString, 161);
    FKlassen->OnCalcFields = [](TDataSet& rij) {
        rij.FieldByName(S("KL_Titularis"))->SetAsString(Tekst(rij, "PS_NAAM") + S(" ") + Tekst(rij, "PS_VOORNAAM"));
    };
    // Reads FFilter for each row, so FilterKlassen must complete FFilter before it switches the
    // filter on.
    FKlassen->OnFilterRecord = [this](TDataSet& rij, bool& accept) { accept = ToonKlas(KlasVanRij(rij), FFilter); };
    FKlassen->AfterOpen = [](TDataSet& rij) {
        rij.SetDisplayLabels({{"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"}, {"IV_NAAMGEBRUIKER", "Vak"},
                              {"VP_CODE", "Vestiging"}, {"KL_Titularis", "Leerkracht"},
                              {"KL_MAXLEERLINGEN", "Max."}, {"KL_COUNTLEERLINGEN", "Aantal"}});
        // Hidden from the grid but still needed: the filter and OKClick read several of these
        // fields from the row.
        rij.HideFields({"KL_ID", "KL_VESTIGINGSPLAATS_FK", "VP_NAAM", "PS_ID", "PS_CODE", "PS_NAAM", "PS_VOORNAAM",
                        "IV_ID", "IV_CODE", "IV_FLAGS", "OV_ID", "KL_DKOSECTIE_FKP", "KL_DKOOPTIEFILTER_FKP",
                        "KL_DKOLEERTRAJECT_FKP", "KL_DKOSTUDIERICHTING_FKP", "KL_DKOKLASSENGROEP_FK",
                        "KL_LEEFTIJDVAN", "KL_LEEFTIJDTOT", "KL_PUNTENMAX", "KL_JURYMAX", "KL_LESTIJDEN",
                        "KL_DKOFLAGSND"});
    };
    FDSKlassen = FData.CreateDataSource(FKlassen);
    FVakken = FData.CreateClientDataSet(S(cVakken), S("CDSVakken"));
    // FVakTab decides which of the two search boxes counts, as the grids on both tabs show this
    // dataset.
    FVakken->OnFilterRecord = [this](TDataSet& rij, bool& accept) {
        const QString zoek = FVakTab == Dkoiwklasregels::tabVrijstelling ? EDZoekVrijstelling->text()
                                                                          : EDZoekVak->text();
        accept = ToonVak(VakVanRij(rij), FVakTab, zoek, Criterium(), FGroepVakken);
    };
    FVakken->AfterOpen = [](TDataSet& rij) {
        rij.SetDisplayLabels({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Vak"}, {"OV_CODE", "Off. code"},
                              {"OV_OMSCHRIJVING", "Officieel vak"}});
        rij.HideFields({"IV_ID", "IV_FLAGS", "OV_ID"});
    };
    FDSVakken = FData.CreateDataSource(FVakken);
    FVakkengroepdetails = FData.CreateClientDataSet(S(cVakkengroepdetails), S("CDSVakkengroepdetails"));
    FLeerkrachten = FData.CreateClientDataSet(S(cLeerkrachten), S("CDSLeerkrachten"));
    FVestigingen = FData.CreateClientDataSet(S(cVestigingen), S("CDSSelectVestigingsplaats"));
    FDKVV = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKVV")));
    FDKVV->SetName(S("CDSDKVV"));
    FScholen = FData.CreateClientDataSet(S(cScholen), S("CDSSelectSchool"));

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout;
    // Each header item takes two grid columns: column 1 puts its title in 2 and its text in 3.
    const auto kopLabel = [&](QLabel*& label, const char* naam, const char* titel, int rij, int kolom) {
        label = Named<QLabel>(S(naam), this);
        kop->addWidget(new QLabel(S(titel), this), rij, kolom * 2);
        kop->addWidget(label, rij, kolom * 2 + 1);
    };
    kopLabel(LOpleiding, "LOpleiding", "Opleiding:", 0, 0);
    kopLabel(LAdmGroep, "LAdmGroep", "Adm. groep:", 0, 1);
    kopLabel(LOptie, "LOptie", "Optie:", 1, 0);
    kopLabel(LGraad, "LGraad", "Graad:", 1, 1);
    kopLabel(LLeerjaar, "LLeerjaar", "Leerjaar:", 2, 0);
    DEVan = Basescreens::DateBox(this, S("DEVan"));
    DETot = Basescreens::DateBox(this, S("DETot"));
    kop->addWidget(new QLabel(S("&Van"), this), 3, 0);
    kop->addWidget(DEVan, 3, 1);
    kop->addWidget(new QLabel(S("&Tot"), this), 3, 2);
    kop->addWidget(DETot, 3, 3);
    LULoopbaan = new TQumoCustomLookupEdit(this);
    LULoopbaan->setObjectName(S("LULoopbaan"));
    LULoopbaan->SetLookupDataSet(FLoopbanen, S("DODID"), S("Tekst"));
    // FilterKlassen goes first because it may switch the tab, and FilterVakken filters for the tab
    // that is then current. The second call is needed as well, since no tab signal comes when the
    // tab stays the same.
    LULoopbaan->OnChange = [this] {
        FilterKlassen();
        FilterVakken();
    };
    kop->addWidget(new QLabel(S("Loopbaan toevoegen voor:"), this), 4, 0);
    kop->addWidget(LULoopbaan, 4, 1, 1, 3);
    layout->addLayout(kop);

    PCKeuze = Named<QTabWidget>(S("PCKeuze"), this);
    // The class tab.
    TSKlas = new QWidget(PCKeuze);
    TSKlas->setObjectName(S("TSKlas"));
    auto* klas = new QVBoxLayout(TSKlas);
    auto* filters = new QGridLayout;
    LUFilterVestiging = new TQumoCustomLookupEdit(TSKlas);
    LUFilterVestiging->setObjectName(S("LUFilterVestiging"));
    LUFilterVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_NAAM"));
    LUFilterVestiging->OnChange = [this] { FilterKlassen(); };
    filters->addWidget(new QLabel(S("Filter op ve&stigingsplaats"), TSKlas), 0, 0);
    filters->addWidget(LUFilterVestiging, 0, 1);
    EDVrijeFilter = Named<QLineEdit>(S("EDVrijeFilter"), TSKlas);
    connect(EDVrijeFilter, &QLineEdit::textChanged, this, Guarded([this] { FilterKlassen(); }));
    filters->addWidget(new QLabel(S("Vrije filter"), TSKlas), 0, 2);
    filters->addWidget(EDVrijeFilter, 0, 3);
    // One helper for all the boxes, so each of them refilters the classes as soon as it is ticked
    // or cleared.
    const auto vink = [&](QCheckBox*& box, const char* naam, const char* tekst, int rij, int kolom) {
        box = Named<QCheckBox>(S(naam), S(tekst), TSKlas);
        connect(box, &QCheckBox::toggled, this, Guarded([this] { FilterKlassen(); }));
        filters->addWidget(box, rij, kolom, 1, 2);
    };
    vink(CBKlassengroep, "CBKlassengroep", "Klassengroep filter negeren", 1, 0);
    vink(CBOptie, "CBOptie", "Optie filter negeren", 1, 2);
    vink(CBLeertraject, "CBLeertraject", "Leertraject filter negeren", 2, 0);
    vink(CBStudierichting, "CBStudierichting", "Studierichting filter negeren", 2, 2);
    vink(CBSectie, "CBSectie", "Sectie filter negeren", 3, 0);
    vink(CBLeeftijd, "CBLeeftijd", "Leeftijd filter negeren", 3, 2);
    vink(CBVolleKlassen, "CBVolleKlassen", "Volle klassen ook tonen", 4, 0);
    klas->addLayout(filters);
    GRKlassen = Schermdelen::Grid(TSKlas, "GRKlassen", FDSKlassen);
    klas->addWidget(GRKlassen, 1);
    PCKeuze->addTab(TSKlas, S("Keuze klas"));

    // The subject, teacher and establishment tab.
    TSVak = new QWidget(PCKeuze);
    TSVak->setObjectName(S("TSVak"));
    auto* vak = new QHBoxLayout(TSVak);
    PVakken = new QWidget(TSVak);
    PVakken->setObjectName(S("PVakken"));
    auto* vakken = new QVBoxLayout(PVakken);
    EDZoekVak = Named<QLineEdit>(S("EDZoekVak"), PVakken);
    EDZoekVak->setPlaceholderText(S("Zoek vak"));
    connect(EDZoekVak, &QLineEdit::textChanged, this, Guarded([this] { FilterVakken(); }));
    vakken->addWidget(EDZoekVak);
    GRVakken = Schermdelen::Grid(PVakken, "GRVakken", FDSVakken);
    vakken->addWidget(GRVakken, 1);
    vak->addWidget(PVakken, 1);
    auto* keuze = new QFormLayout;
    LULeerkracht = new TQumoCustomLookupEdit(TSVak);
    LULeerkracht->setObjectName(S("LULeerkracht"));
    LULeerkracht->SetLookupDataSet(FLeerkrachten, S("PS_ID"), S("PS_NAAM"));
    LULeerkracht->OnChange = [this] { UpdateOK(); };
    keuze->addRow(S("Leerkracht"), LULeerkracht);
    CBGeenLeerkracht = Named<QCheckBox>(S("CBGeenLeerkracht"), S("Nog &geen leerkracht"), TSVak);
    connect(CBGeenLeerkracht, &QCheckBox::toggled, this, Guarded([this] { UpdateOK(); }));
    keuze->addRow(QString(), CBGeenLeerkracht);
    LUVestiging = new TQumoCustomLookupEdit(TSVak);
    LUVestiging->setObjectName(S("LUVestiging"));
    LUVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_NAAM"));
    LUVestiging->OnChange = [this] { UpdateOK(); };
    keuze->addRow(S("Vestiging"), LUVestiging);
    vak->addLayout(keuze, 1);
    PCKeuze->addTab(TSVak, S("Keuze vak / leerkracht/ vestiging"));

    // The exemption tab.
    TSVrijstelling = new QWidget(PCKeuze);
    TSVrijstelling->setObjectName(S("TSVrijstelling"));
    auto* vrij = new QHBoxLayout(TSVrijstelling);
    auto* vrijVakken = new QVBoxLayout;
    EDZoekVrijstelling = Named<QLineEdit>(S("EDZoekVrijstelling"), TSVrijstelling);
    EDZoekVrijstelling->setPlaceholderText(S("Zoek vak"));
    connect(EDZoekVrijstelling, &QLineEdit::textChanged, this, Guarded([this] { FilterVakken(); }));
    vrijVakken->addWidget(EDZoekVrijstelling);
    // The same source as GRVakken: moving in one grid moves the other, and OKClick needs only the
    // current row of FVakken.
    GRVrijstellingVakken = Schermdelen::Grid(TSVrijstelling, "GRVrijstellingVakken", FDSVakken);
    vrijVakken->addWidget(GRVrijstellingVakken, 1);
    vrij->addLayout(vrijVakken, 1);
    auto* vrijKeuze = new QFormLayout;
    LUVrijstelling = new TQumoCustomLookupEdit(TSVrijstelling);
    LUVrijstelling->setObjectName(S("LUVrijstelling"));
    LUVrijstelling->SetLookupDataSet(FDKVV, S("P_ID"), S("P_OMSCHRIJVING"));
    // The exemptions valid in the line's school year while the list is open.
    LUVrijstelling->OnDropDown = [this](qint64&) {
        FDKVV->SetFilterDates(FKopie.van, FKopie.tot, Adminprefs::WerkDatum().date());
    };
    // Lifts the date limit when the list closes, so it applies only while the user is choosing.
    LUVrijstelling->OnCloseUp = [this] { FDKVV->ClearFilterDates(); };
    LUVrijstelling->OnChange = [this] { VrijstellingGewijzigd(); };
    vrijKeuze->addRow(S("Vrijstelling"), LUVrijstelling);
    EDReden = Named<QLineEdit>(S("EDReden"), TSVrijstelling);
    // The limit holds for text set by code too: a longer reason from SchoolClick is cut at 50
    // characters.
    EDReden->setMaxLength(50);
    vrijKeuze->addRow(S("Reden"), EDReden);
    BSchool = Named<QPushButton>(S("BSchool"), S("School..."), TSVrijstelling);
    connect(BSchool, &QPushButton::clicked, this, Guarded([this] { SchoolClick(); }));
    vrijKeuze->addRow(QString(), BSchool);
    vrij->addLayout(vrijKeuze, 1);
    PCKeuze->addTab(TSVrijstelling, S("Vrijstelling toekennen"));
    // Connected after the pages are added, because adding the first page already changes the
    // current tab.
    connect(PCKeuze, &QTabWidget::currentChanged, this, Guarded([this] { FilterVakken(); }));
    layout->addWidget(PCKeuze, 1);

    BOK = AddOkButton(S("&OK"), S("BOK"), [this] { OKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    // Sets the first state of the reason, the school button and OK. It comes last because it needs
    // all of them to exist.
    VrijstellingGewijzigd();
}

TDKONieuweLoopbaanDialog::~TDKONieuweLoopbaanDialog() = default;

// Loads everything for one pupil and one start date. The order matters: the subject groups and the
// criteria must be known before the first filtering, so both filters run at the very end.
void TDKONieuweLoopbaanDialog::Init(const TInsertKopie& kopie, QWidget* owner)
{
    // A copy of its own, since the school year and the ids from the subjects to follow are written
    // into it below.
    FKopie = kopie;
    if (owner) {
        // An owner of 1200 by 800 gives a dialog of 900 by 600, and the subject panel then gets at
        // least 450.
        resize(int(owner->width() * 0.75), int(owner->height() * 0.75));
        PVakken->setMinimumWidth(width() / 2);
    }
    LOpleiding->setText(FKopie.Opleiding);
    LAdmGroep->setText(S("%1 - %2").arg(FKopie.AGDESC, FKopie.AGCode));
    LOptie->setText(FKopie.AGOptieDesc);
    LGraad->setText(FKopie.GraadExtraDesc);
    LLeerjaar->setText(FKopie.LeerjaarDesc);
    DEVan->SetDate(FKopie.van);
    DETot->SetDate(FKopie.tot);
    // Worked out once from the start date given. A later change in DEVan does not reload the
    // lists.
    FKopie.SchooljaarID = Dbchecks::GetSchooljaarIDFrom(FKopie.van);

    // Makes both filter methods return at once, so handlers that fire while the datasets open do
    // not filter half-loaded data.
    FBezig = true;
    FVakken->ParamByName(S("IS_ID"))->SetValue(FKopie.ISID);
    FVakken->ParamByName(S("SJ_ID"))->SetValue(FKopie.SchooljaarID);
    FVakken->Open();
    FVestigingen->ParamByName(S("IS_ID"))->SetValue(FKopie.ISID);
    FVestigingen->Open();
    FLeerkrachten->ParamByName(S("IS_ID"))->SetValue(FKopie.ISID);
    FLeerkrachten->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    FLeerkrachten->ParamByName(S("Inschrijfdatum"))->SetValue(FKopie.van);
    FLeerkrachten->Open();
    FVakkengroepdetails->ParamByName(S("IS_ID"))->SetValue(FKopie.ISID);
    FVakkengroepdetails->Open();
    FGroepVakken.clear();
    // Gathers the subjects that belong to some subject group, once, for both filters to use.
    for (FVakkengroepdetails->First(); !FVakkengroepdetails->Eof(); FVakkengroepdetails->Next())
        FGroepVakken.insert(FVakkengroepdetails->FieldByName(S("DIVD_INGVAK_FK"))->AsInteger());
    FDKVV->Open();
    FTeVolgenVakken->ParamByName(S("DKV_ID"))->SetValue(FKopie.DKV);
    FTeVolgenVakken->Open();
    // Needs FTeVolgenVakken open, and must precede the filtering, which takes the option, track,
    // direction and section ids from FKopie.
    BouwCriteria();
    // A negative outcome is replaced by grade 0 before the class flags are computed.
    int graad = CodeAlsGetal(FKopie.graad);
    if (graad < 0)
        graad = 0;
    FKlassen->ParamByName(S("SJ_ID"))->SetValue(FKopie.SchooljaarID);
    FKlassen->ParamByName(S("IS_ID"))->SetValue(FKopie.ISID);
    FKlassen->ParamByName(S("GraadLeerjaarFlag"))
        ->SetValue(Dkocommon::DKONDGraadLeerjaarToKlasFlags(graad, FKopie.Leerjaar, false));
    FKlassen->ParamByName(S("Inschrijfdatum"))->SetValue(FKopie.van);
    FKlassen->Open();
    FBezig = false;
    // The free choice is the row chosen first.
    LULoopbaan->SetLookupID(0);
    // Called directly because whatever fired during loading was held back by FBezig.
    FilterKlassen();
    FilterVakken();
}

// Rebuilds the rows of LULoopbaan: one for each subject to follow, in the order of the query, and
// a free choice at the end. That last row is there even when nothing is left to follow.
void TDKONieuweLoopbaanDialog::BouwCriteria()
{
    FLoopbanen->Close();
    FLoopbanen->CreateDataSet();
    bool eerste = true;
    for (FTeVolgenVakken->First(); !FTeVolgenVakken->Eof(); FTeVolgenVakken->Next()) {
        const TDataSet& rij = *FTeVolgenVakken;
        // These ids come from the first row alone. Without any row FKopie keeps the values Init
        // was given.
        if (eerste) {
            FKopie.StudierichtingID = Id(rij, "DIS_DKOSTUDIERICHTING_FKP");
            FKopie.OptieID = Id(rij, "DIS_DKOOPTIE_FKP");
            FKopie.LeertracjectID = Id(rij, "DIS_DKOLEERTRAJECT_FKP");
            FKopie.SectieID = Id(rij, "DIS_DKOSECTIE_FKP");
            eerste = false;
        }
        // A row stands for one subject when it has an IV_ID and otherwise for a choice from a
        // group; this decides where the code and the description come from.
        const bool vak = Id(rij, "IV_ID") >= 0;
        const QString type = vak ? S("vak") : S("vak uit groep");
        const QString code = vak ? Tekst(rij, "IV_CODE") : Tekst(rij, "DIVG_CODE");
        const QString omschrijving = vak ? Tekst(rij, "IV_NAAMGEBRUIKER") : Tekst(rij, "DIVG_OMSCHRIJVING");
        FLoopbanen->Append();
        FLoopbanen->FieldByName(S("DODID"))->SetValue(Id(rij, "DOD_ID"));
        // Left null when absent, which Id() turns into -1 again when Criterium reads the row.
        if (vak)
            FLoopbanen->FieldByName(S("IVID"))->SetValue(Id(rij, "IV_ID"));
        if (Id(rij, "DIVG_ID") >= 0)
            FLoopbanen->FieldByName(S("DIVGID"))->SetValue(Id(rij, "DIVG_ID"));
        FLoopbanen->FieldByName(S("AGID"))->SetValue(Id(rij, "DOD_DKOINGOPLEIDINGSAANBODAG_FK"));
        FLoopbanen->FieldByName(S("Volgorde"))->SetValue(Id(rij, "DOD_VOLGORDE"));
        FLoopbanen->FieldByName(S("Lestijden"))->SetValue(rij.FieldByName(S("DOD_LESTIJDEN"))->AsFloat());
        FLoopbanen->FieldByName(S("TypeOmschr"))->SetAsString(type);
        FLoopbanen->FieldByName(S("Code"))->SetAsString(code);
        FLoopbanen->FieldByName(S("Omschrijving"))->SetAsString(omschrijving);
        // The text the user sees in the list, such as "vak: Piano" for a subject named Piano.
        FLoopbanen->FieldByName(S("Tekst"))->SetAsString(type + S(": ") + omschrijving);
        FLoopbanen->Post();
    }
    FLoopbanen->Append();
    // 0 is the id of the free choice. IVID and DIVGID stay null, so its criterium names no subject
    // and no group.
    FLoopbanen->FieldByName(S("DODID"))->SetValue(0);
    FLoopbanen->FieldByName(S("TypeOmschr"))->SetAsString(S("keuzevak"));
    FLoopbanen->FieldByName(S("Tekst"))->SetAsString(S("keuzevak"));
    FLoopbanen->Post();
    // Makes the added rows the plain content of the dataset, with no pending inserts left in its
    // change log.
    FLoopbanen->MergeChangeLog();
}

// Gives the default criterium when nothing is chosen or the row is not found. Only a negative id
// means no choice, as 0 is the free one. Locate moves the cursor of FLoopbanen, so do not call
// this while looping over that dataset.
TCriterium TDKONieuweLoopbaanDialog::Criterium() const
{
    TCriterium criterium;
    const qint64 id = LULoopbaan->GetLookupID();
    if (id < 0 || !FLoopbanen->Active() || !FLoopbanen->Locate(S("DODID"), id))
        return criterium;
    criterium.DODID = int(id);
    criterium.IVID = Id(*FLoopbanen, "IVID");
    criterium.DIVGID = Id(*FLoopbanen, "DIVGID");
    return criterium;
}

// Copies the row into a plain structure, so that ToonKlas can judge it without a dataset. An
// absent id arrives there as -1.
Dkoiwklasregels::TKlas TDKONieuweLoopbaanDialog::KlasVanRij(TDataSet& rij) const
{
    Dkoiwklasregels::TKlas klas;
    klas.KlasID = Id(rij, "KL_ID");
    klas.KlassengroepID = Id(rij, "KL_DKOKLASSENGROEP_FK");
    klas.IVID = Id(rij, "IV_ID");
    // Raised to 0 because -1 has all its bits set, and a row without flags would then seem to have
    // every flag.
    klas.IVFlags = std::max(0, Id(rij, "IV_FLAGS"));
    klas.FlagsND = std::max(0, Id(rij, "KL_DKOFLAGSND"));
    klas.VestigingsplaatsID = Id(rij, "KL_VESTIGINGSPLAATS_FK");
    klas.OptieFilterID = Id(rij, "KL_DKOOPTIEFILTER_FKP");
    klas.LeertrajectID = Id(rij, "KL_DKOLEERTRAJECT_FKP");
    klas.StudierichtingID = Id(rij, "KL_DKOSTUDIERICHTING_FKP");
    klas.SectieID = Id(rij, "KL_DKOSECTIE_FKP");
    klas.Code = Tekst(rij, "KL_CODE");
    klas.Omschrijving = Tekst(rij, "KL_OMSCHRIJVING");
    klas.IVCode = Tekst(rij, "IV_CODE");
    klas.IVNaam = Tekst(rij, "IV_NAAMGEBRUIKER");
    klas.LeeftijdVan = Id(rij, "KL_LEEFTIJDVAN");
    klas.LeeftijdTot = Id(rij, "KL_LEEFTIJDTOT");
    // A missing maximum stays -1 and so differs from a maximum of 0, while a missing count becomes
    // 0.
    klas.MaxLeerlingen = Id(rij, "KL_MAXLEERLINGEN");
    klas.AantalLeerlingen = std::max(0, Id(rij, "KL_COUNTLEERLINGEN"));
    return klas;
}

// The counterpart of KlasVanRij for ToonVak, with the same treatment of absent values and flags.
Dkoiwklasregels::TVak TDKONieuweLoopbaanDialog::VakVanRij(TDataSet& rij) const
{
    Dkoiwklasregels::TVak vak;
    vak.IVID = Id(rij, "IV_ID");
    vak.IVFlags = std::max(0, Id(rij, "IV_FLAGS"));
    vak.IVCode = Tekst(rij, "IV_CODE");
    vak.IVNaam = Tekst(rij, "IV_NAAMGEBRUIKER");
    vak.OVCode = Tekst(rij, "OV_CODE");
    vak.OVOmschrijving = Tekst(rij, "OV_OMSCHRIJVING");
    return vak;
}

// The page index is cast directly, so the pages must be added in the order of the TTab values.
// Moving a tab without the enum would make OKClick read the wrong fields.
TTab TDKONieuweLoopbaanDialog::Tab() const
{
    return TTab(PCKeuze->currentIndex());
}

// Takes all settings from the controls into FFilter and lets the rows pass the filter again. It
// may also change the tab the user is on.
void TDKONieuweLoopbaanDialog::FilterKlassen()
{
    if (FBezig || !FKlassen->Active())
        return;
    FFilter.Criterium = Criterium();
    FFilter.GroepVakken = FGroepVakken;
    FFilter.Vestigingsplaats = int(LUFilterVestiging->GetLookupID());
    FFilter.NegeerKlassengroep = CBKlassengroep->isChecked();
    FFilter.NegeerOptie = CBOptie->isChecked();
    FFilter.OptieID = FKopie.OptieID;
    FFilter.NegeerLeertraject = CBLeertraject->isChecked();
    FFilter.LeertrajectID = FKopie.LeertracjectID;
    FFilter.NegeerStudierichting = CBStudierichting->isChecked();
    FFilter.StudierichtingID = FKopie.StudierichtingID;
    FFilter.NegeerSectie = CBSectie->isChecked();
    FFilter.SectieID = FKopie.SectieID;
    FFilter.VrijeFilter = EDVrijeFilter->text();
    FFilter.NegeerLeeftijd = CBLeeftijd->isChecked();
    FFilter.Leeftijd = FKopie.Leeftijd;
    FFilter.VolleKlassen = CBVolleKlassen->isChecked();
    // Switching the filter off and on makes the dataset judge its rows anew; the settings sit
    // outside the dataset, which cannot notice that they changed.
    FKlassen->SetFiltered(false);
    FKlassen->SetFiltered(true);
    FKlassen->First();
    // With no class left the user is taken to the subject tab, otherwise to the class tab. If that
    // changes the tab, the signal also runs FilterVakken.
    PCKeuze->setCurrentWidget(FKlassen->IsEmpty() ? TSVak : TSKlas);
    UpdateOK();
}

void TDKONieuweLoopbaanDialog::FilterVakken()
{
    if (FBezig || !FVakken->Active())
        return;
    // Fixed before the filter goes on, because the callback picks the search box and the rule for
    // the tab from it.
    FVakTab = Tab();
    FVakken->SetFiltered(false);
    FVakken->SetFiltered(true);
    // Puts the cursor on a visible row, as OKClick takes the subject from the current one.
    FVakken->First();
    UpdateOK();
}

QString TDKONieuweLoopbaanDialog::VrijstellingCode() const
{
    const qint64 id = LUVrijstelling->GetLookupID();
    return id < 0 ? QString() : FDKVV->CodeFromID(id);
}

// The reason belonged to the former exemption and is cleared first. The new code then decides
// whether a reason may be typed and whether a school may be picked; without an exemption the code
// is empty.
void TDKONieuweLoopbaanDialog::VrijstellingGewijzigd()
{
    EDReden->clear();
    const QString code = VrijstellingCode();
    EDReden->setEnabled(Dkoiwklasregels::RedenMogelijk(code));
    BSchool->setEnabled(Dkoiwklasregels::SchoolKnopMogelijk(code));
    UpdateOK();
}

// Lets the user pick a school and turns its number and municipality into the reason. The list is
// opened at the first click and kept for later ones.
void TDKONieuweLoopbaanDialog::SchoolClick()
{
    if (!FScholen->Active())
        FScholen->Open();
    // Cancelling the list leaves the reason as it was.
    if (!TLookupForm::Execute(this, *FScholen, S("SC_NAAM"), S("Scholen")))
        return;
    EDReden->setText(Dkoiwklasregels::SchoolReden(FScholen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                                  FScholen->FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
}

void TDKONieuweLoopbaanDialog::UpdateOK()
{
    // A handler that fires while the constructor is still building finds no button yet.
    if (BOK == nullptr)
        return;
    // Describes the state of all tabs at once; OkMogelijk decides which parts count for the
    // current one.
    TOkStaat staat;
    staat.Tab = Tab();
    staat.Klassen = FKlassen->Active() && !FKlassen->IsEmpty();
    staat.Vestiging = LUVestiging->GetLookupID() >= 0;
    staat.Vakken = FVakken->Active() && !FVakken->IsEmpty();
    staat.Leerkracht = LULeerkracht->GetLookupID() >= 0;
    staat.GeenLeerkracht = CBGeenLeerkracht->isChecked();
    staat.Vrijstelling = LUVrijstelling->GetLookupID() >= 0;
    BOK->setEnabled(OkMogelijk(staat));
}

void TDKONieuweLoopbaanDialog::OKClick()
{
    // Nothing is done with a return value, so this check can stop the click only by raising.
    // FResultaat then stays as it was and the dialog remains open.
    ControleerDialoogDatums(DEVan->Date(), DETot->Date(), FKopie.van);
    TNewLoopbaan r;
    r.Van = DEVan->Date();
    r.Tot = DETot->Date();
    // The lists use -1 for none and the result uses 0, so a class without a teacher gives PSID 0.
    const auto nul = [](int id) { return std::max(0, id); };
    switch (Tab()) {
    case Dkoiwklasregels::tabKlas:
        // Returning without accept() keeps the dialog open, as there is no row to read.
        if (FKlassen->IsEmpty())
            return;
        // On this tab the class row supplies everything: subject, teacher and establishment come
        // with the class.
        r.IVID = nul(Id(*FKlassen, "IV_ID"));
        r.OVID = nul(Id(*FKlassen, "OV_ID"));
        r.KLID = nul(Id(*FKlassen, "KL_ID"));
        r.PSID = nul(Id(*FKlassen, "PS_ID"));
        r.VPID = nul(Id(*FKlassen, "KL_VESTIGINGSPLAATS_FK"));
        // An exemption the pupil's data already had goes along here and on the subject tab; only
        // the exemption tab takes a newly chosen one.
        r.Vrijstelling = nul(FKopie.VrijstellingID);
        break;
    case Dkoiwklasregels::tabVakLeerkracht:
        if (FVakken->IsEmpty())
            return;
        // KLID keeps its default here, as a subject is chosen without a class.
        r.IVID = nul(Id(*FVakken, "IV_ID"));
        r.OVID = nul(Id(*FVakken, "OV_ID"));
        r.PSID = nul(int(LULeerkracht->GetLookupID()));
        r.VPID = nul(int(LUVestiging->GetLookupID()));
        r.Vrijstelling = nul(FKopie.VrijstellingID);
        // Goes along beside PSID, which is 0 when no teacher was chosen.
        r.GeenLeerkracht = CBGeenLeerkracht->isChecked();
        break;
    case Dkoiwklasregels::tabVrijstelling:
        if (FVakken->IsEmpty())
            return;
        // Class, teacher and establishment keep their defaults for an exemption; only the subject,
        // the reason and the exemption are filled.
        r.IVID = nul(Id(*FVakken, "IV_ID"));
        r.OVID = nul(Id(*FVakken, "OV_ID"));
        r.Reden = EDReden->text();
        r.Vrijstelling = nul(int(LUVrijstelling->GetLookupID()));
        break;
    }
    // Stored only once the tab is read in full, so a click that stopped earlier leaves no partial
    // result.
    FResultaat = r;
    accept();
}
