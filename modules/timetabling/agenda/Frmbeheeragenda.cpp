/*
 * Lets a user grant, view and repair agenda rights for the institution that is current in the
 * master browser. The tab pages choose whose agendas are meant; ShowAgendas turns that choice into
 * a provider and parameters for the two grids below. Actions either add a row to a queue or run
 * job 486 at once, and UpdateActies decides which buttons may be used. FBezigMetReset is shared by
 * nearly all handlers: while it is set, changes made by the code itself fetch and filter nothing.
 */
#include "Frmbeheeragenda.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "comn/Qumoflags.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "types/Agendasettings.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cRights = "TBeheerAgendaForm";
constexpr auto cBeheerdersProvider = "DSPSelectBEHAG";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
// Each grid has two providers with the same kind of rows: one for what an administrator can be
// given, one for what a user has now. ShowAgendas switches between them.
constexpr auto cBehagAgendasProvider = "DSPSelectBEHAGAgendas";
constexpr auto cMijnAgendasProvider = "DSPSelectMijnAgendas";
constexpr auto cBehagOwnerProvider = "DSPSelectBEHAGOwner";
constexpr auto cMijnEigenaarProvider = "DSPSelectMijnEigenaarAgendas";
constexpr auto cPersoneelProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cLeerlingenProvider = "DSPBrowseLLPerInstelling";
constexpr auto cAgendaActieProvider = "DSPInsertAgendaAction";
constexpr auto cAgendaQueueProvider = "DSPInsertAgendaQueuelog";
constexpr auto cLLAgendaQueueProvider = "DSPInsertLLAgendaQueuelog";
constexpr int cJobAgendaNazicht = 486;

// For actions that are put in a queue and carried out later; the text below is for job 486, which
// has run by the time it shows.
constexpr auto cGewachtrijd = "Actie werd in de wachtrij geplaatst en zal verwerkt worden door de agenda scheduler";
constexpr auto cUitgevoerd = "Actie uitgevoerd";

// The rights bits the grid shows, by field.
struct TRechtBit
{
    // The name of the calculated field, its title in the grid and the number of the bit, counted
    // from 0 and not as a mask.
    const char* Veld;
    const char* Titel;
    int Bit;
};
const TRechtBit cRechtBits[] = {
    {"Lezen", "Lezen", 0},
    {"Wijzigen", "Wijzigen", 1},
    {"Verwijderen", "Verwijderen", 2},
    {"ItemToevoegen", "Item toevoegen", 3},
    {"ItemWijzigen", "Item wijzigen", 4},
    {"ItemVerwijderen", "Item verwijderen", 5},
    {"Zichtbaar", "In voorkeurlijst", 7},
};
// Kept out of the table above because it is read from another value: the table's bits come from
// the rights shown, this one from the stored AU_RECHTEN in both modes.
constexpr int cActiefBit = 6;

// The names of the agenda kinds, in the order of TAgendaType.
const char* const cTypeNamen[] = {
    "Vakantie",    "Lessenrooster",   "Uurschema", "Klas",     "Klasgroep", "Leseenheid", "Lokaal",
    "Resource",    "Leerkracht",      "Vrijekalender", "Leerlingprive", "LeerkrachtPrive", "Instelling",
    "Website",     "LeerlingLes",
};

// The type masks of the name check, in the order of its choice.
constexpr int cTypeMasks[] = {1, 2, 4, 8, 16, 32};

// The trim takes away the space that remains when the first name or the surname is empty.
QString VolledigeNaam(const TDataSet& dataSet, const char* voornaam, const char* naam)
{
    return (dataSet.FieldByName(S(voornaam))->AsString() + S(" ") + dataSet.FieldByName(S(naam))->AsString())
        .trimmed();
}

QPushButton* Knop(QWidget* parent, const char* naam, const char* tekst)
{
    auto* knop = Named<QPushButton>(S(naam), S(tekst), parent);
    return knop;
}

} // namespace

// Builds the datasets first, then the pages that show them, then the grids. The closing
// UpdateActies reads lookups and buttons of all pages, so it can't come earlier.
TBeheerAgendaForm::TBeheerAgendaForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Beheer agenda"));
    SetTabCaption(S("Beheer agenda"));
    SetGroup(S("Extra"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    FCDSBeheerders = CreateClientDataSet(S(cBeheerdersProvider), S("CDSBeheerders"));
    FCDSBeheerders->SetReadOnly(true);
    FCDSBeheerders->AddCalcField(S("FullName"), TFieldType::ftString, 101);
    FCDSBeheerders->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("FullName"))->SetAsString(VolledigeNaam(dataSet, "PS_VOORNAAM", "PS_NAAM"));
    };
    // Filled in just before opening, so a reopening caused by another institution also follows the
    // kind of administrator chosen at that moment.
    FCDSBeheerders->BeforeOpen = [this](TDataSet&) {
        FCDSBeheerders->ParamByName(S("IP_CODE"))->SetValue(TypeBeheerder());
    };
    // Another list makes the earlier choice meaningless, so each opening clears the selection and
    // starts again.
    FCDSBeheerders->AfterOpen = [this](TDataSet&) { BeheerdersGeopend(); };
    FDSBeheerders = CreateDataSource(FCDSBeheerders);

    FCDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);

    // What the two grids have in common. The titles are set after each opening, and most fields
    // are looked up with FindField because the owner list has no rights columns and the rights
    // list no calculated school year.
    const auto typeVelden = [](TQumoClientDataSet* dataSet) {
        dataSet->SetReadOnly(true);
        dataSet->AddCalcField(S("TypeDesc"), TFieldType::ftString, 15);
        dataSet->AfterOpen = [](TDataSet& rijen) {
            rijen.SetDisplayLabels({{"TypeDesc", "Type"}, {"A_OMSCHRIJVING", "Agenda"}});
            for (const TRechtBit& bit : cRechtBits)
                if (TField* veld = rijen.FindField(S(bit.Veld)))
                    veld->SetDisplayLabel(S(bit.Titel));
            if (TField* actief = rijen.FindField(S("Actief")))
                actief->SetDisplayLabel(S("Actief"));
            // Needed for calculating but of no use to the reader; the kind and the rights appear
            // through calculated fields instead.
            for (const char* veld : {"A_ID", "A_TYPEAGENDA", "A_SCHOOLJAAR", "AU_RECHTEN", "Recht"})
                if (TField* verborgen = rijen.FindField(S(veld)))
                    verborgen->SetVisible(false);
            rijen.FieldByName(S("A_OMSCHRIJVING"))->SetDisplayWidth(40);
        };
    };
    FCDSRechten = CreateClientDataSet(S(cBehagAgendasProvider), S("CDSRechten"));
    typeVelden(FCDSRechten);
    FCDSRechten->AddCalcField(S("Recht"), TFieldType::ftInteger);
    for (const TRechtBit& bit : cRechtBits)
        FCDSRechten->AddCalcField(S(bit.Veld), TFieldType::ftBoolean);
    FCDSRechten->AddCalcField(S("Actief"), TFieldType::ftBoolean);
    // The provider decides which rights are shown: those stored for the user, or those an
    // administrator would get for this kind of agenda. Rights of 5 have bits 0 and 2 set, so
    // "Lezen" and "Verwijderen" are ticked.
    FCDSRechten->OnCalcFields = [this](TDataSet& dataSet) {
        const int type = dataSet.FieldByName(S("A_TYPEAGENDA"))->AsInteger();
        dataSet.FieldByName(S("TypeDesc"))->SetAsString(TypeDesc(type));
        const int auRechten = dataSet.FieldByName(S("AU_RECHTEN"))->AsInteger();
        const int recht = FCDSRechten->ProvName().compare(S(cMijnAgendasProvider), Qt::CaseInsensitive) == 0
                              ? auRechten
                              : TAgendaSettings::BehagRechten(static_cast<TAgendaType>(type));
        dataSet.FieldByName(S("Recht"))->SetAsInteger(recht);
        for (const TRechtBit& bit : cRechtBits)
            dataSet.FieldByName(S(bit.Veld))->SetAsBoolean(Qumoflags::BitSet(recht, bit.Bit));
        dataSet.FieldByName(S("Actief"))->SetAsBoolean(Qumoflags::BitSet(auRechten, cActiefBit));
    };
    FDSRechten = CreateDataSource(FCDSRechten);

    FCDSEigenaar = CreateClientDataSet(S(cBehagOwnerProvider), S("CDSEigenaar"));
    typeVelden(FCDSEigenaar);
    FCDSEigenaar->AddCalcField(S("Schooljaar"), TFieldType::ftString, 10);
    FCDSEigenaar->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("TypeDesc"))->SetAsString(TypeDesc(dataSet.FieldByName(S("A_TYPEAGENDA"))->AsInteger()));
        const int jaar = dataSet.FieldByName(S("A_SCHOOLJAAR"))->AsInteger();
        // Year 0 marks an agenda that isn't bound to a school year.
        dataSet.FieldByName(S("Schooljaar"))->SetAsString(jaar == 0 ? S("NVT") : QString::number(jaar));
    };
    FDSEigenaar = CreateDataSource(FCDSEigenaar);

    FCDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    FCDSPersoneel->SetReadOnly(true);
    FCDSPersoneel->AddCalcField(S("Fullname"), TFieldType::ftString, 101);
    FCDSPersoneel->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Fullname"))->SetAsString(VolledigeNaam(dataSet, "PS_VOORNAAM", "PS_NAAM"));
    };
    FCDSPersoneel->BeforeOpen = [this](TDataSet&) {
        FCDSPersoneel->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    };
    FCDSPersoneel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetIndexFieldNames(S("PS_NAAM;PS_VOORNAAM"));
        // A fresh list can lack the person chosen before. This is done for the visible page only,
        // as ResetSelectie clears the selection of the page on view, and not while a reset is
        // already running.
        if (!FBezigMetReset && Pagina() == pgPersoneel)
            ResetSelectie();
    };

    FCDSLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    FCDSLeerlingen->SetReadOnly(true);
    FCDSLeerlingen->AddCalcField(S("LL_FullName"), TFieldType::ftString, 101);
    FCDSLeerlingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_FullName"))->SetAsString(VolledigeNaam(dataSet, "LL_VOORNAAM", "LL_NAAM"));
    };
    FCDSLeerlingen->BeforeOpen = [this](TDataSet&) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        // The provider takes the working date under two names; both get the same day.
        FCDSLeerlingen->ParamByName(S("Werkdatum2"))->SetValue(werkdatum);
        FCDSLeerlingen->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    };
    FCDSLeerlingen->AfterOpen = [this](TDataSet&) {
        if (!FBezigMetReset && Pagina() == pgLeerlingen)
            ResetSelectie();
    };

    FCDSAgendaActie = CreateClientDataSet(S(cAgendaActieProvider), S("CDSAgendaActie"));
    FCDSAgendaActie->SetIDField(S("SQA_ID"));
    FCDSAgendaQueue = CreateClientDataSet(S(cAgendaQueueProvider), S("CDSAgendaQueue"));
    FCDSAgendaQueue->SetIDField(S("SQL_ID"));
    FCDSLLAgendaQueue = CreateClientDataSet(S(cLLAgendaQueueProvider), S("CDSLLAgendaQueue"));
    // Read only, unlike the two queues above: no row is added to it, see Ontbrekend.
    FCDSLLAgendaQueue->SetReadOnly(true);

    FLNaam = Named<TQumoDBEdit>(S("LNaam"), this);
    FLNaam->setReadOnly(true);
    FLNaam->setFrame(false);
    QFont vet = FLNaam->font();
    vet.setBold(true);
    FLNaam->setFont(vet);

    FPCPaginas = Named<QTabWidget>(S("PCPaginas"), this);
    // The tabs have to stand in the order of TPagina, as Pagina() casts the index of the tab.
    FPCPaginas->addTab(MaakBeheerdersPagina(), S("Beheerders agenda"));
    FPCPaginas->addTab(MaakPersoneelPagina(), S("Agenda's per personeelslid"));
    FPCPaginas->addTab(MaakLeerlingenPagina(), S("Agenda's per leerling"));
    FPCPaginas->addTab(MaakManuelePagina(), S("Manuele taken uitvoeren"));
    // Connected after the tabs were added: the first addTab already makes a tab current, and
    // PaginaVeranderd uses FPOnder, which is made below.
    connect(FPCPaginas, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { PaginaVeranderd(); }); });

    FPOnder = Named<QWidget>(S("POnder"), this);
    auto* onder = new QVBoxLayout(FPOnder);
    onder->setContentsMargins(0, 0, 0, 0);
    auto* zoeken = new QHBoxLayout();
    zoeken->addWidget(new QLabel(S("Zoeken in actieve lijst:"), FPOnder));
    FEFilter = Named<QLineEdit>(S("EFilter"), FPOnder);
    FEFilter->setToolTip(S("Gebruik 'ESC' om leeg te maken"));
    // Hands the keys of the search field to eventFilter, which catches Escape.
    FEFilter->installEventFilter(this);
    connect(FEFilter, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { FilterVeranderd(); }); });
    zoeken->addWidget(FEFilter, 1);
    onder->addLayout(zoeken);
    FPCGrids = Named<QTabWidget>(S("PCGrids"), FPOnder);
    FGRRechten = Schermdelen::Grid(FPCGrids, "GRRechten", FDSRechten);
    FGREigenaar = Schermdelen::Grid(FPCGrids, "GREigenaar", FDSEigenaar);
    // The rights grid has to stay at index 0: FilterVeranderd and the tab titles in ShowAgendas
    // count on it.
    FPCGrids->addTab(FGRRechten, S("Rechten geven op agenda's"));
    FPCGrids->addTab(FGREigenaar, S("Eigenaar worden van agenda's"));
    connect(FPCGrids, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { FilterVeranderd(); }); });
    onder->addWidget(FPCGrids, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLNaam);
    layout->addWidget(FPCPaginas);
    layout->addWidget(FPOnder, 1);
    resize(980, 700);
    UpdateActies();
}

TBeheerAgendaForm::~TBeheerAgendaForm() = default;

QWidget* TBeheerAgendaForm::MaakBeheerdersPagina()
{
    auto* pagina = new QWidget(FPCPaginas);
    auto* form = new QFormLayout(pagina);

    auto* type = new QGroupBox(S("Type beheerder"), pagina);
    auto* typeLayout = new QVBoxLayout(type);
    FRBBehag = Named<QRadioButton>(S("RBBehag"), S("BEHAG (is eigenaar van agenda's)"), type);
    // Checked before the signal is connected, so that building the page doesn't open the
    // administrators.
    FRBBehag->setChecked(true);
    FRBBehla = Named<QRadioButton>(S("RBBehla"), S("BEHLA (is geen eigenaar van agenda's)"), type);
    typeLayout->addWidget(FRBBehag);
    typeLayout->addWidget(FRBBehla);
    // One of the two buttons is enough: it toggles both when it is chosen and when the other one
    // is, so a change reopens the list once.
    connect(FRBBehag, &QRadioButton::toggled, this, [this] { RunUserAction([this] { OpenBeheerders(); }); });
    form->addRow(type);

    FLUBeheerder = Schermdelen::Keuze(pagina, "LUBeheerder", FCDSBeheerders, "PS_ID", "FullName");
    // Shows the user of the chosen administrator, or nothing without a choice. FLGebruiker is made
    // further down, so the choice may not change before the page is finished.
    FLUBeheerder->OnChange = [this] {
        FLGebruiker->setText(FLUBeheerder->GetLookupID() > 0 && FCDSBeheerders->LocateID(FLUBeheerder->GetLookupID(),
                                                                                            S("PS_ID"))
                                 ? FCDSBeheerders->FieldByName(S("PS_USER_FK"))->AsString()
                                 : QString());
        if (!FBezigMetReset)
            ShowAgendas();
        UpdateActies();
    };
    form->addRow(S("Selectie beheerder:"), FLUBeheerder);
    FLGebruiker = Named<QLabel>(S("LGebruiker"), pagina);
    form->addRow(S("Gekoppeld aan gebruiker ID:"), FLGebruiker);

    FCBActie = Named<QComboBox>(S("CBActie"), pagina);
    // In the order of TActie, as Actie() casts the index; the page starts without a choice.
    FCBActie->addItems({S("Rechten toekennen voor agenda' s schooljaar"), S("Rechten toekennen voor alle agenda' s"),
                        S("Huidige rechten bekijken")});
    FCBActie->setCurrentIndex(-1);
    connect(FCBActie, &QComboBox::currentIndexChanged, this, [this] {
        RunUserAction([this] {
            if (!FBezigMetReset)
                ShowAgendas();
            UpdateActies();
        });
    });
    form->addRow(S("Kies een actie:"), FCBActie);

    FLUSchooljaar = Schermdelen::Keuze(pagina, "LUSchooljaar", FCDSSchooljaren, "SJ_ID", "SJ_CODE");
    // The school year stands on this page, but ShowAgendas also uses it for the staff and pupil
    // pages.
    FLUSchooljaar->OnChange = [this] {
        if (!FBezigMetReset)
            ShowAgendas();
        UpdateActies();
    };
    form->addRow(S("Schooljaar:"), FLUSchooljaar);

    FBUitvoeren = Knop(pagina, "BUitvoeren", "Uitvoeren");
    connect(FBUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));
    form->addRow(FBUitvoeren);
    return pagina;
}

QWidget* TBeheerAgendaForm::MaakPersoneelPagina()
{
    auto* pagina = new QWidget(FPCPaginas);
    auto* form = new QFormLayout(pagina);
    // Looked up by user number, so the chosen ID can be sent as the user directly. The
    // administrators are looked up by PS_ID and need their row to find the user.
    FLUPersoneel = Schermdelen::Keuze(pagina, "LUPersoneel", FCDSPersoneel, "PS_USER_FK", "PS_CODE");
    FLUPersoneel->OnChange = [this] {
        if (!FBezigMetReset)
            ShowAgendas();
        UpdateActies();
    };
    form->addRow(S("Personeelslid:"), FLUPersoneel);
    FCBAndereInstellingen = Named<QCheckBox>(
        S("CBAndereInstellingen"), S("Structuur agenda rechten van andere instellingen tonen"), pagina);
    FCBAndereInstellingen->setChecked(true);
    FCBAndereInstellingen->setToolTip(
        S("Vink dit aan als je ook de rechten van structuur agenda' s van andere instellingen wil zien"));
    // Listens to clicked, which a setChecked from code doesn't raise, so the box fetches only when
    // the user changes it.
    connect(FCBAndereInstellingen, &QCheckBox::clicked, this, Guarded([this] { ShowAgendas(); }));
    form->addRow(FCBAndereInstellingen);
    return pagina;
}

// The order of the dates is fixed by VakantieKeuze and MaandVan, which work with the index.
QComboBox* TBeheerAgendaForm::MaakVakantieKeuze(QWidget* parent, const char* naam)
{
    auto* keuze = Named<QComboBox>(S(naam), parent);
    keuze->addItems({S("30/06"), S("01/09")});
    keuze->setCurrentIndex(-1);
    // Connected last: addItems makes the first date current, and UpdateActies would then touch
    // buttons that don't exist yet.
    connect(keuze, &QComboBox::currentIndexChanged, this, [this] { UpdateActies(); });
    return keuze;
}

QWidget* TBeheerAgendaForm::MaakLeerlingenPagina()
{
    auto* pagina = new QWidget(FPCPaginas);
    auto* form = new QFormLayout(pagina);
    FLULeerling = Schermdelen::Keuze(pagina, "LULeerling", FCDSLeerlingen, "LL_USER_FK", "LL_FullName");
    FLULeerling->OnChange = [this] {
        if (!FBezigMetReset)
            ShowAgendas();
        UpdateActies();
    };
    form->addRow(S("Leerling:"), FLULeerling);
    FBLLRechten = Knop(pagina, "BLLRechten", "Rechten toekennen opnieuw uitvoeren");
    FBLLOverbodig = Knop(pagina, "BLLOverbodig", "Overbodige rechten verwijderen");
    FBLLActief = Knop(pagina, "BLLActief", "Zet actief - niet actief a.d.h.v. systeemdatum");
    FCBLLVakantie = MaakVakantieKeuze(pagina, "CBLLVakantie");
    // The first number is the action bit of job 486: 1 grants rights, 4 removes superfluous ones
    // and 2 sets active or not. These buttons send the chosen pupil's user number and refresh the
    // grids, which show that same pupil.
    connect(FBLLRechten, &QPushButton::clicked, this, Guarded([this] {
                Job486(1, false, -1, FLULeerling->GetLookupID(), 0, true);
            }));
    connect(FBLLOverbodig, &QPushButton::clicked, this, Guarded([this] {
                Job486(4, false, -1, FLULeerling->GetLookupID(), 0, true);
            }));
    connect(FBLLActief, &QPushButton::clicked, this, Guarded([this] {
                // The button is enabled only once a date is chosen, so the month sent is 6 or 9.
                Job486(2, true, MaandVan(FCBLLVakantie), FLULeerling->GetLookupID(), 0, true);
            }));
    form->addRow(FBLLRechten);
    form->addRow(FBLLOverbodig);
    auto* actief = new QHBoxLayout();
    actief->addWidget(FBLLActief);
    actief->addWidget(new QLabel(S("simuleren tijdens grote vakantie"), pagina));
    actief->addWidget(FCBLLVakantie);
    form->addRow(actief);
    return pagina;
}

QWidget* TBeheerAgendaForm::MaakManuelePagina()
{
    auto* pagina = Named<QTabWidget>(S("PCManueel"), FPCPaginas);

    auto* algemeen = new QWidget(pagina);
    auto* algemeenLayout = new QVBoxLayout(algemeen);
    FBAanmaak = Knop(algemeen, "BAanmaak", "Aanmaak agenda's en rechten instellen a.d.h.v. lesverdeling");
    connect(FBAanmaak, &QPushButton::clicked, this, Guarded([this] { Aanmaak(); }));
    algemeenLayout->addWidget(FBAanmaak);
    auto* nakijken = new QHBoxLayout();
    FBNakijken = Knop(algemeen, "BNakijken", "Agenda beschrijvingen nakijken voor agenda's van type");
    FCBNakijkTypes = Named<QComboBox>(S("CBNakijkTypes"), algemeen);
    // In the order of cTypeMasks: the index chosen here picks the mask there.
    FCBNakijkTypes->addItems(
        {S("Alle onderstaande types"), S("Klas"), S("Klasgroep"), S("Leseenheid"), S("Lokaal"), S("Vakantie")});
    FCBNakijkTypes->setCurrentIndex(-1);
    connect(FCBNakijkTypes, &QComboBox::currentIndexChanged, this, [this] { UpdateActies(); });
    connect(FBNakijken, &QPushButton::clicked, this, Guarded([this] { Nakijken(); }));
    nakijken->addWidget(FBNakijken);
    nakijken->addWidget(FCBNakijkTypes);
    algemeenLayout->addLayout(nakijken);
    algemeenLayout->addStretch(1);
    pagina->addTab(algemeen, S("Algemeen"));

    auto* leerlingen = new QWidget(pagina);
    auto* leerlingenLayout = new QVBoxLayout(leerlingen);
    FBAlgRechten = Knop(leerlingen, "BAlgRechten", "Rechten toekennen opnieuw uitvoeren");
    // User -1 stands for no single pupil, while the institution still goes along. There is nothing
    // to refresh, as the grids are hidden on this page.
    connect(FBAlgRechten, &QPushButton::clicked, this, Guarded([this] { Job486(1, false, -1, -1, 0, false); }));
    leerlingenLayout->addWidget(FBAlgRechten);
    auto* actief = new QHBoxLayout();
    FBAlgActief = Knop(leerlingen, "BAlgActief", "Zet actief - niet actief a.d.h.v. systeemdatum");
    FCBAlgVakantie = MaakVakantieKeuze(leerlingen, "CBAlgVakantie");
    connect(FBAlgActief, &QPushButton::clicked, this, Guarded([this] {
                Job486(2, true, MaandVan(FCBAlgVakantie), -1, 0, false);
            }));
    actief->addWidget(FBAlgActief);
    actief->addWidget(new QLabel(S("simuleren tijdens grote vakantie"), leerlingen));
    actief->addWidget(FCBAlgVakantie);
    leerlingenLayout->addLayout(actief);
    FBOntbrekend = Knop(leerlingen, "BOntbrekend", "Ontbrekende leerlingagenda's aanmaken");
    connect(FBOntbrekend, &QPushButton::clicked, this, Guarded([this] { Ontbrekend(); }));
    leerlingenLayout->addWidget(FBOntbrekend);
    leerlingenLayout->addStretch(1);
    pagina->addTab(leerlingen, S("Leerlingen"));
    return pagina;
}

// Agenda kinds come from the database, so a number outside the list gives an empty text instead of
// a read past the end. The 15 characters are the width of the TypeDesc field; "LeerkrachtPrive"
// just fits.
QString TBeheerAgendaForm::TypeDesc(int agendaType)
{
    if (agendaType < 0 || agendaType >= int(std::size(cTypeNamen)))
        return QString();
    return S(cTypeNamen[agendaType]).left(15);
}

// In August the coming 1 September is proposed, in the other months 30 June: 15 August gives index
// 1, 15 July and 15 September give 0.
int TBeheerAgendaForm::VakantieKeuze(const QDate& dag)
{
    return dag.month() == 8 ? 1 : 0;
}

void TBeheerAgendaForm::ZetVakantieKeuzes(const QDate& dag)
{
    FCBLLVakantie->setCurrentIndex(VakantieKeuze(dag));
    FCBAlgVakantie->setCurrentIndex(VakantieKeuze(dag));
}

void TBeheerAgendaForm::InitDataModule()
{
    FCDSSchooljaren->Open();
    FCDSSchooljaren->SetIndexFieldNames(S("SJ_CODE"));
    // The school year of today.
    const QDate vandaag = QDate::currentDate();
    // Both end dates count as part of the school year, and the first match wins. When today lies
    // in none of them, the lookup stays without a choice.
    for (FCDSSchooljaren->First(); !FCDSSchooljaren->Eof(); FCDSSchooljaren->Next()) {
        const QDate van = FCDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        const QDate tot = FCDSSchooljaren->FieldByName(S("SJ_GELDIGEXT"))->AsDate();
        if (van <= vandaag && vandaag <= tot) {
            // Keeps the lookup's OnChange from fetching; ShowAgendas follows once after the loop.
            FBezigMetReset = true;
            FLUSchooljaar->SetLookupID(FCDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger());
            FBezigMetReset = false;
            break;
        }
    }
    ShowAgendas();
}

void TBeheerAgendaForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window
    // returns. It leaves the dates as the user set them.
    if (!event->spontaneous())
        ZetVakantieKeuzes(QDate::currentDate());
}

// Ties the screen to the data source that carries the institution. Without one InstellingID stays
// -1, which keeps the grids empty and the actions that need an institution disabled.
void TBeheerAgendaForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMaster = FindDataSourceWithField(master, S("IS_NAAMGEBRUIKER"));
    if (!FMaster)
        return;
    FLNaam->Bind(FMaster, S("IS_NAAMGEBRUIKER"));
    // From here on these three lists follow the institution's IS_ID.
    FCDSBeheerders->SetMasterdataSource(FMaster, S("IS_ID"));
    FCDSPersoneel->SetMasterdataSource(FMaster, S("IS_ID"));
    FCDSLeerlingen->SetMasterdataSource(FMaster, S("IS_ID"));
    FMasterWatch = std::make_unique<TDataSourceWatch>();
    // Set before the source is attached, so no event passes without a handler. Other events, such
    // as those of a single field, are left alone.
    FMasterWatch->OnEvent = [this](TDataEvent event, TField*) {
        if (event == deDataSetScroll || event == deDataSetChange)
            RunUserAction([this] { MasterVeranderd(); });
    };
    FMasterWatch->SetSource(FMaster);
    // The watch reports later changes; the institution that is current already has to be taken up
    // here.
    MasterVeranderd();
}

// -1 whenever there is no open row, so callers test for a value above 0 instead of checking the
// master themselves.
int TBeheerAgendaForm::InstellingID() const
{
    TDataSet* master = FMaster ? FMaster->DataSet() : nullptr;
    if (!master || !master->Active() || master->IsEmpty())
        return -1;
    return master->FieldByName(S("IS_ID"))->AsInteger();
}

bool TBeheerAgendaForm::GebruiktAgenda() const
{
    TDataSet* master = FMaster ? FMaster->DataSet() : nullptr;
    if (!master || !master->Active() || master->IsEmpty())
        return false;
    return (master->FieldByName(S("IS_FLAGS"))->AsInteger() & AgendaBit) != 0;
}

TBeheerAgendaForm::TPagina TBeheerAgendaForm::Pagina() const
{
    return static_cast<TPagina>(FPCPaginas->currentIndex());
}

TBeheerAgendaForm::TActie TBeheerAgendaForm::Actie() const
{
    return static_cast<TActie>(FCBActie->currentIndex());
}

QString TBeheerAgendaForm::TypeBeheerder() const
{
    return FRBBehla->isChecked() ? S("BEHLA") : S("BEHAG");
}

// The staff and pupil pages show what someone has now, whatever action was left on the first page.
// The administrators' page does so only for the action that views rights.
bool TBeheerAgendaForm::HuidigeRechten() const
{
    return (Pagina() == pgBeheerders && Actie() == acHuidigeRechten) || Pagina() == pgPersoneel
           || Pagina() == pgLeerlingen;
}

void TBeheerAgendaForm::ToonSchooljaar(bool zichtbaar)
{
    // The row with its label.
    if (auto* form = qobject_cast<QFormLayout*>(FLUSchooljaar->parentWidget()->layout()))
        form->setRowVisible(FLUSchooljaar, zichtbaar);
    else
        FLUSchooljaar->setVisible(zichtbaar);
}

// The year itself, read from the text of the lookup and not from its ID: "2025" gives 2025. It is
// 0 without a choice or when the text isn't a number.
int TBeheerAgendaForm::GekozenSchooljaar() const
{
    if (FLUSchooljaar->GetLookupID() <= 0)
        return 0;
    return FLUSchooljaar->Text().toInt();
}

// The month as job 486 expects it: 30/06 gives 6, 01/09 gives 9 and no choice -1.
int TBeheerAgendaForm::MaandVan(const QComboBox* keuze) const
{
    switch (keuze->currentIndex()) {
    case 0:
        return 6;
    case 1:
        return 9;
    default:
        return -1;
    }
}

void TBeheerAgendaForm::MasterVeranderd()
{
    if (InstellingID() <= 0) {
        UpdateActies();
        return;
    }
    // The lists that follow the institution reopen by themselves; the first
    // page opens its administrators once.
    if (Pagina() == pgBeheerders && !FCDSBeheerders->Active())
        OpenBeheerders();
    UpdateActies();
}

void TBeheerAgendaForm::OpenBeheerders()
{
    if (InstellingID() <= 0)
        return;
    // Closing first makes Open a real opening, so that BeforeOpen reads the kind of administrator
    // and AfterOpen clears the old selection.
    FCDSBeheerders->Close();
    FCDSBeheerders->Open();
}

void TBeheerAgendaForm::BeheerdersGeopend()
{
    // Has to come before the choice below, which it would otherwise wipe out.
    ResetSelectie();
    FEenBeheerder = true;
    // An institution may have one BEHAG. With two the flag goes off and ShowAgendas shows nothing
    // on this page; several BEHLA are accepted.
    if (TypeBeheerder() == S("BEHAG") && FCDSBeheerders->RecordCount() > 1) {
        FEenBeheerder = false;
        Qumodlg::MessageDlg(S("Meer dan 1 BEHAG gevonden voor deze instelling.\r\nGelieve dit na te kijken"),
                            mtWarning, {mbOK});
    }
    // A single administrator is chosen at once. The reset is over by now, so the lookup's OnChange
    // runs in full.
    if (FCDSBeheerders->RecordCount() == 1) {
        FCDSBeheerders->First();
        FLUBeheerder->SetLookupID(FCDSBeheerders->FieldByName(S("PS_ID"))->AsInteger());
    }
    UpdateActies();
}

void TBeheerAgendaForm::PaginaVeranderd()
{
    if (InstellingID() <= 0)
        return;
    // The manual tasks have no list, so the search field and the grids disappear with that page.
    FPOnder->setVisible(Pagina() != pgManueel);
    switch (Pagina()) {
    case pgBeheerders:
        // The administrators are read again at each visit; staff and pupils are opened at the
        // first visit and kept, with just their selection cleared.
        OpenBeheerders();
        break;
    case pgPersoneel:
        ResetSelectie();
        if (!FCDSPersoneel->Active())
            FCDSPersoneel->Open();
        break;
    case pgLeerlingen:
        ResetSelectie();
        if (!FCDSLeerlingen->Active())
            FCDSLeerlingen->Open();
        break;
    case pgManueel:
        break;
    }
    UpdateActies();
}

// Brings the visible page back to no choice with empty grids. The chosen school year isn't
// touched, so it still applies to the next selection.
void TBeheerAgendaForm::ResetSelectie()
{
    // Without the flag, clearing the lookups and the search field would start fetching and
    // filtering halfway through the reset.
    FBezigMetReset = true;
    switch (Pagina()) {
    case pgBeheerders:
        FLUBeheerder->SetLookupID(-1);
        FCBActie->setCurrentIndex(-1);
        break;
    case pgPersoneel:
        FLUPersoneel->SetLookupID(-1);
        break;
    case pgLeerlingen:
        FLULeerling->SetLookupID(-1);
        break;
    case pgManueel:
        break;
    }
    for (TQumoClientDataSet* rijen : {FCDSRechten, FCDSEigenaar}) {
        rijen->Close();
        // The filter goes along with the search text; left in place it would hide rows of the next
        // list while the search field is empty.
        rijen->OnFilterRecord = nullptr;
        rijen->SetFiltered(false);
    }
    FEFilter->clear();
    FBezigMetReset = false;
    ToonSchooljaar(Actie() == acSchooljaar);
    UpdateActies();
}

// Fills in the parameters shared by the four grid providers; one that a provider doesn't have is
// skipped. For 2025 it sends 1 September 2025, -1 and 2025; without a school year 1 January 1900,
// 1 and -1, which stands for all years.
void TBeheerAgendaForm::ZetGridParams(TQumoClientDataSet& dataSet, int isID, const QVariant& uid, bool perSchooljaar)
{
    const auto zet = [&dataSet](const char* naam, const QVariant& waarde) {
        if (TParam* param = dataSet.FindParam(S(naam)))
            param->SetValue(waarde);
    };
    if (perSchooljaar) {
        const int jaar = GekozenSchooljaar();
        zet("StartSchooljaar", QDate(jaar, 9, 1));
        zet("AlleSchooljaren", -1);
        zet("Schooljaar", jaar);
    } else {
        zet("StartSchooljaar", QDate(1900, 1, 1));
        zet("AlleSchooljaren", 1);
        zet("Schooljaar", -1);
    }
    zet("IPCODE", TypeBeheerder());
    zet("IS_ID", isID);
    zet("UID", uid);
}

// Works out from page and choices whose agendas to show and opens both grids. The grids are closed
// first, so every early return below leaves them empty rather than showing someone else's rows.
void TBeheerAgendaForm::ShowAgendas()
{
    ToonSchooljaar(Actie() == acSchooljaar);
    const bool huidig = HuidigeRechten();
    FPCGrids->setTabText(0, huidig ? S("Huidige rechten op agenda's") : S("Rechten geven op agenda's"));
    FPCGrids->setTabText(1, huidig ? S("Huidige eigenaar van agenda's") : S("Eigenaar worden van agenda's"));
    FCDSRechten->Close();
    FCDSEigenaar->Close();
    FCDSRechten->SetProvName(huidig ? S(cMijnAgendasProvider) : S(cBehagAgendasProvider));
    FCDSEigenaar->SetProvName(huidig ? S(cMijnEigenaarProvider) : S(cBehagOwnerProvider));
    // The parameters belong to the provider, so they are fetched again after the switch and before
    // ZetGridParams looks for them.
    FCDSRechten->FetchParams();
    FCDSEigenaar->FetchParams();

    const int instelling = InstellingID();
    if (instelling <= 0 || !GebruiktAgenda())
        return;
    int isID = instelling;
    QVariant uid;
    bool perSchooljaar = false;
    switch (Pagina()) {
    case pgBeheerders: {
        if (!FEenBeheerder || !FCDSBeheerders->Active())
            return;
        const TActie actie = Actie();
        // Granting for one school year needs that year; the other two actions do without.
        if (actie == acGeenActie || (actie == acSchooljaar && FLUSchooljaar->GetLookupID() <= 0))
            return;
        // Moves to the chosen administrator's row as well, from which the user number is read
        // below.
        if (FLUBeheerder->GetLookupID() <= 0
            || !FCDSBeheerders->LocateID(FLUBeheerder->GetLookupID(), S("PS_ID")))
            return;
        // The institution the administrators were opened with, so the grids and the list above
        // them belong together.
        isID = FCDSBeheerders->ParamByName(S("IS_ID"))->AsInteger();
        uid = FCDSBeheerders->FieldByName(S("PS_USER_FK"))->Value();
        perSchooljaar = actie == acSchooljaar;
        break;
    }
    case pgPersoneel:
        if (FLUPersoneel->GetLookupID() <= 0)
            return;
        // -1 drops the limit to one institution, which also brings in the rights at other
        // institutions.
        isID = FCBAndereInstellingen->isChecked() ? -1 : instelling;
        uid = FLUPersoneel->GetLookupID();
        perSchooljaar = FLUSchooljaar->GetLookupID() > 0;
        break;
    case pgLeerlingen:
        if (FLULeerling->GetLookupID() <= 0)
            return;
        uid = FLULeerling->GetLookupID();
        perSchooljaar = FLUSchooljaar->GetLookupID() > 0;
        break;
    case pgManueel:
        return;
    }
    for (TQumoClientDataSet* rijen : {FCDSRechten, FCDSEigenaar}) {
        ZetGridParams(*rijen, isID, uid, perSchooljaar);
        // The server gives them by kind and description, as they are shown.
        rijen->Open();
    }
    // Applies the text that may still stand in the search field to the rows just opened.
    FilterVeranderd();
}

// Filters the grid on view; the other one gets the same text when its tab is chosen, as that comes
// here too.
void TBeheerAgendaForm::FilterVeranderd()
{
    if (FBezigMetReset)
        return;
    TQumoClientDataSet* zichtbaar = FPCGrids->currentIndex() == 0 ? FCDSRechten : FCDSEigenaar;
    if (zichtbaar->Active())
        QuickFilter(*zichtbaar, FEFilter->text());
}

bool TBeheerAgendaForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEFilter && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        FEFilter->clear();
        // The key stops here and isn't passed on to the form. Clearing the text raises
        // textChanged, which takes the filter away.
        return true;
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// Has to run after each change of institution, page or choice. The methods behind several buttons
// test isEnabled again, so these conditions guard the actions as well as the look of the screen.
void TBeheerAgendaForm::UpdateActies()
{
    const bool agenda = InstellingID() > 0 && GebruiktAgenda();
    const TActie actie = Actie();
    // Viewing the current rights leaves the button off, as there is nothing to carry out then.
    FBUitvoeren->setEnabled(agenda && FLUBeheerder->GetLookupID() > 0
                            && ((actie == acSchooljaar && FLUSchooljaar->GetLookupID() > 0)
                                || actie == acAlleAgendas));
    FBAanmaak->setEnabled(agenda);
    FBNakijken->setEnabled(agenda && FCBNakijkTypes->currentIndex() >= 0);
    FBAlgRechten->setEnabled(agenda);
    FBAlgActief->setEnabled(agenda && FCBAlgVakantie->currentIndex() >= 0);
    const bool leerling = agenda && FLULeerling->GetLookupID() > 0;
    FBLLRechten->setEnabled(leerling);
    FBLLOverbodig->setEnabled(leerling);
    FBLLActief->setEnabled(leerling && FCBLLVakantie->currentIndex() >= 0);
    // Queueing the missing pupil agendas asks nothing of the institution.
    FBOntbrekend->setEnabled(true);
}

void TBeheerAgendaForm::Uitvoeren()
{
    // Finding the administrator is more than a check: PS_ID is read from that row further down.
    if (!FBUitvoeren->isEnabled() || !FCDSBeheerders->LocateID(FLUBeheerder->GetLookupID(), S("PS_ID")))
        return;
    if (!FCDSAgendaActie->Active())
        FCDSAgendaActie->Open();
    FCDSAgendaActie->Append();
    FCDSAgendaActie->FieldByName(S("SQA_ACTION"))->SetAsString(S("U"));
    FCDSAgendaActie->FieldByName(S("SQA_CHANGES"))->SetAsInteger(0);
    FCDSAgendaActie->FieldByName(S("SQA_CREATETIMESTAMP"))->SetValue(QDateTime::currentDateTime());
    FCDSAgendaActie->FieldByName(S("SQA_EXTRAINT1"))->SetAsInteger(InstellingID());
    // -1 asks for all school years, otherwise the year itself is sent, such as 2025.
    FCDSAgendaActie->FieldByName(S("SQA_EXTRAINT2"))
        ->SetAsInteger(Actie() == acAlleAgendas ? -1 : GekozenSchooljaar());
    FCDSAgendaActie->FieldByName(S("SQA_SCHEDULERTYPE"))->SetAsInteger(16);
    FCDSAgendaActie->FieldByName(S("SQA_SOURCE_FK"))->SetAsInteger(FCDSBeheerders->FieldByName(S("PS_ID"))->AsInteger());
    // The source type tells the two kinds of administrator apart: 14 for BEHAG, 21 for BEHLA.
    FCDSAgendaActie->FieldByName(S("SQA_SOURCETYPE"))->SetAsInteger(TypeBeheerder() == S("BEHAG") ? 14 : 21);
    FCDSAgendaActie->Post();
    // Comes after Post because it clears the action and the administrator that the row was filled
    // from.
    ResetSelectie();
    Qumodlg::ShowMessage(S(cGewachtrijd));
}

// Adds one row for the whole institution to the other queue, so it needs no choice on the page
// beyond an institution that uses agendas.
void TBeheerAgendaForm::Aanmaak()
{
    if (!FBAanmaak->isEnabled())
        return;
    if (!FCDSAgendaQueue->Active())
        FCDSAgendaQueue->Open();
    FCDSAgendaQueue->Append();
    FCDSAgendaQueue->FieldByName(S("SQL_TYPE"))->SetAsString(S("U"));
    FCDSAgendaQueue->FieldByName(S("SQL_SOURCETYPE"))->SetAsInteger(10);
    FCDSAgendaQueue->FieldByName(S("SQL_CHANGES"))->SetAsInteger(8);
    FCDSAgendaQueue->FieldByName(S("SQL_SCHEDULERS"))->SetAsInteger(8);
    FCDSAgendaQueue->FieldByName(S("SQL_SOURCE_FK"))->SetAsInteger(InstellingID());
    FCDSAgendaQueue->FieldByName(S("SQL_TIMESTAMP"))->SetValue(QDateTime::currentDateTime());
    FCDSAgendaQueue->Post();
    Qumodlg::ShowMessage(S(cGewachtrijd));
}

// Opening the dataset is the action itself: its rows aren't read and it is closed again at once.
// The Close at the start makes sure that a new opening takes place with the parameters of now.
void TBeheerAgendaForm::Ontbrekend()
{
    FCDSLLAgendaQueue->Close();
    FCDSLLAgendaQueue->ParamByName(S("werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    FCDSLLAgendaQueue->ParamByName(S("is_id"))->SetValue(InstellingID());
    FCDSLLAgendaQueue->Open();
    FCDSLLAgendaQueue->Close();
    Qumodlg::ShowMessage(S(cGewachtrijd));
}

void TBeheerAgendaForm::Nakijken()
{
    // Also guards the array below: the button is enabled only with a kind chosen, so the index
    // can't be -1. "Klasgroep" at index 2 gives mask 4.
    if (!FBNakijken->isEnabled())
        return;
    Job486(8, false, -1, -1, cTypeMasks[FCBNakijkTypes->currentIndex()], false);
}

// Sends the six values in the order that the scheduled dialog of job 486 uses, with this
// institution and possibly one user where that dialog sends -1.
void TBeheerAgendaForm::Job486(int acties, bool vakantie, int maand, const QVariant& uid, int typeMask,
                               bool vernieuwen)
{
    ExecuteJob(cJobAgendaNazicht, -1,
               CreateJobData({acties, vakantie, maand, InstellingID(), uid, typeMask}));
    // The grids are read again before the message, so the new rights are already visible behind
    // it.
    if (vernieuwen)
        ShowAgendas();
    Qumodlg::ShowMessage(S(cUitgevoerd));
}
