/*
 * Walks the user through four pages of one hidden-tab widget to enrol a group of pupils for the
 * next school year. GaNaar drives the forward steps: it loads the data of the new page, shows that
 * page, sets the buttons and, on the last page, starts the enrolment. Each step leaves its result
 * in a member that the next one reads: FKlasID, then FSelectie with the FLast... values, then
 * FDoel, then FResults. UpdateKnoppen decides when Volgende is enabled, and VolgendeClick relies
 * on that state as its check. FVulling is set while code moves through the target grids, so that
 * their scroll events are not taken for a choice by the user. The master browser must be set
 * before the classes can load, because the institution comes from it.
 */
#include "Frmdkoklassikaalinschrijven.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkonaamsortering.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkocommon.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumostatus.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QMap>
#include <QScopeGuard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPBrowseDKOKlassen";
constexpr auto cLeerlingenProvider = "DSPDKOKlassikaalInschrijvenLeerlingen";
constexpr auto cAdmGroepenProvider = "DSPDKOSelectIngAdmGroep";
constexpr auto cDoelKlasProvider = "DSPDKOIWSelectKlas";
constexpr auto cKlasVerwerkt = "DSPDKOMarkeerKlasverwerkt";

// Indexed by TStap, so the order and number of titles must match that enum.
const char* const cTitels[] = {"Stap 1 : Keuze klas", "Stap 2 : Keuze leerlingen", "Stap 3 : Keuze doelklas",
                               "Verwerking"};

namespace Regels = Dkoklassikaalregels;

// A field the dataset lacks gives an invalid QVariant instead of an error, so optional columns can
// be read without a test at the call.
QVariant Waarde(TDataSet& ds, const char* veld)
{
    TField* field = ds.FindField(S(veld));
    return field ? field->Value() : QVariant();
}

// Returns anders both for a missing field and for a null one. The default of -1 fits the tests in
// this form, where an ID counts as chosen when it is above 0.
int Getal(TDataSet& ds, const char* veld, int anders = -1)
{
    TField* field = ds.FindField(S(veld));
    return field && !field->IsNull() ? field->AsInteger() : anders;
}

// Escape in a filter combo clears it.
class TEscapeFilter : public QObject
{
public:
    TEscapeFilter(QObject* parent, std::function<void()> actie) : QObject(parent), FActie(std::move(actie)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true swallows the Escape key, so neither the combo nor a parent widget gets to
        // handle it. Other events go on as usual.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            FActie();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FActie;
};

// The library's own Exception carries its text as a QString; for other exceptions what() is read
// as UTF-8.
QString Melding(const std::exception& e)
{
    if (const auto* fout = dynamic_cast<const Exception*>(&e))
        return fout->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

// Builds in a fixed order: datasets first, since the grids bind to their data sources, then the
// pages, then the buttons, and the event handlers last. No dataset is opened here; that waits
// until DoSetMasterBrowser.
TDKOKlassikaalInschrijven::TDKOKlassikaalInschrijven(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Klassikaal inschrijven"));
    SetTabCaption(S("Leerlingen klassikaal herinschrijven"));
    SetGroup(S("DKO leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseInstellingenForm"));

    FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"VP_CODE", "Vestiging"},
                             {"KL_CODE", "Klas"},
                             {"KL_OMSCHRIJVING", "Omschrijving"},
                             {"LK_CODE", "Lokaal"},
                             {"PS_NAAM", "Leerkracht"},
                             {"PS_VOORNAAM", "Voornaam"},
                             {"IV_CODE", "Vak"},
                             {"IV_NAAMGEBRUIKER", "Vak omschrijving"},
                             {"AANTALVAKKEN", "Aantal vakken"},
                             {"KL_OVERGEZET", "Overgezet"}});
        ds.HideFields({"KL_ID", "KL_DKOFLAGS"});
        // AfterOpen passes a plain TDataSet, but the handler is set on FKlassen alone, so the cast
        // to its real type holds. Sorting here repeats the order at each reopening.
        static_cast<TQumoClientDataSet&>(ds).Sort(S("KL_CODE"));
    };
    FDSKlassen = CreateDataSource(FKlassen);
    FLeerlingen = Basescreens::NewReadOnlyDataSet(*this, S(cLeerlingenProvider), S("CDSLeerlingen"));
    // A calculated column, filled on the client from FResults by course line. A pupil without an
    // error gets an empty text, because QHash::value returns an empty string for an unknown key.
    FLeerlingen->AddCalcField(S("DKB_RESULTAAT"), TFieldType::ftString, 255);
    FLeerlingen->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("DKB_RESULTAAT"))->SetAsString(FResults.value(ds.FieldByName(S("DKB_ID"))->AsLargeInt()));
    };
    FLeerlingen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"IU_STAMBOEKNUMMER", "Stamboeknr"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"AG_CODE", "Adm. groep"},
                             {"AG_OMSCHRIJVING", "Omschrijving"},
                             {"AGLEERJAARGRAAD", "Leerjaar/Graad"},
                             {"DKB_TOT", "Einde op"},
                             {"DKB_RESULTAAT", "Resultaat"}});
        ds.HideFields({"DKB_ID", "IU_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "AG_ID", "AG_DKOGRAAD_FKP",
                       "AG_LEERJAAR_FKP", "AG_DKOOPTIE_FKP", "AG_DKOOPTIEONDERVERDELING_FKP", "AG_DKOSECTIE_FKP",
                       "AG_DKODOMEIN_FKP"});
    };
    FDSLeerlingen = CreateDataSource(FLeerlingen);
    FAdmGroepen = Basescreens::NewReadOnlyDataSet(*this, S(cAdmGroepenProvider), S("CDSAdmGroepen"));
    FAdmGroepen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"AG_CODE", "Code"}, {"AG_OMSCHRIJVING", "Omschrijving"}, {"AG_DKOOPTIE", "Optie"},
                             {"AG_DOMEIN", "Domein"}});
        // Works from a list of names to show, so a column added to the provider stays hidden. The
        // hidden columns are still needed: KiesDoelGroep reads the grade, year, option and domain
        // keys from them.
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const QString naam = ds.Fields(i)->FieldName();
            ds.Fields(i)->SetVisible(naam == QLatin1String("AG_CODE") || naam == QLatin1String("AG_OMSCHRIJVING")
                                     || naam == QLatin1String("AG_DKOOPTIE") || naam == QLatin1String("AG_DOMEIN"));
        }
    };
    auto* dsAdmGroepen = CreateDataSource(FAdmGroepen);
    FDoelKlas = Basescreens::NewReadOnlyDataSet(*this, S(cDoelKlasProvider), S("CDSDoelKlas"));
    FDoelKlas->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"}, {"VP_CODE", "Vestiging"},
                             {"PS_NAAM", "Leerkracht"}, {"KL_MAXLEERLINGEN", "Max."},
                             {"KL_COUNTLEERLINGEN", "Ingeschreven"}});
        // Same approach as for the groups: KiesDoelKlas reads hidden columns such as VP_ID, OV_ID
        // and PS_ID from the row.
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const QString naam = ds.Fields(i)->FieldName();
            ds.Fields(i)->SetVisible(QStringList{S("KL_CODE"), S("KL_OMSCHRIJVING"), S("VP_CODE"), S("PS_NAAM"),
                                                 S("KL_MAXLEERLINGEN"), S("KL_COUNTLEERLINGEN")}
                                         .contains(naam));
        }
    };
    auto* dsDoelKlas = CreateDataSource(FDoelKlas);
    SetMainDataSource(FDSKlassen);
    Screenrights::NoRecordChanges(*this);

    FTitel = Named<QLabel>(S("LTitel"), this);
    QFont vet = FTitel->font();
    vet.setBold(true);
    FTitel->setFont(vet);

    FPaginas = Named<QTabWidget>(S("PCStappen"), this);
    // Step 1: the class.
    FGridKlassen = Basescreens::NewReadOnlyGrid(FPaginas, "GRKlassen", FDSKlassen);
    // A double click on a class counts as Volgende, but does nothing for a class that may not be
    // chosen.
    FGridKlassen->OnDblClick = Guarded([this] {
        if (FVolgende->isEnabled())
            VolgendeClick();
    });
    FPaginas->addTab(FGridKlassen, S("Klassen"));
    // Step 2: the pupils.
    auto* leerlingen = new QWidget(FPaginas);
    auto* filters = new QHBoxLayout();
    FCBGraadLeerjaar = Named<QComboBox>(S("CBGraadLeerjaar"), leerlingen);
    FCBAdmGroep = Named<QComboBox>(S("CBAdmGroep"), leerlingen);
    auto* lGraad = Buddylabel::Label(S("Graad/Leerjaar"), FCBGraadLeerjaar, leerlingen);
    auto* lGroep = Buddylabel::Label(S("Adm. groep"), FCBAdmGroep, leerlingen);
    filters->addWidget(lGraad);
    filters->addWidget(FCBGraadLeerjaar, 1);
    filters->addWidget(lGroep);
    filters->addWidget(FCBAdmGroep, 2);
    FGridLeerlingen = Schermdelen::Grid(leerlingen, "GRLeerlingen", FDSLeerlingen);
    // The grid keeps its ticks in FSelectie as DKB_ID values, so ticks are tied to course lines
    // and not to row positions. Code that changes FSelectie directly must repaint the grid itself.
    FGridLeerlingen->SetCheckList(&FSelectie, S("DKB_ID"));
    FGridLeerlingen->OnGetSortField = Dkonaamsortering::NaamSortering;
    auto* lLeerlingen = new QVBoxLayout(leerlingen);
    lLeerlingen->addLayout(filters);
    lLeerlingen->addWidget(FGridLeerlingen, 1);
    FPaginas->addTab(leerlingen, S("Leerlingen"));
    // Step 3: the target group and class.
    auto* doel = new QWidget(FPaginas);
    FGridAdmGroepen = Basescreens::NewReadOnlyGrid(doel, "GRAdmGroepen", dsAdmGroepen);
    FGridDoelKlas = Basescreens::NewReadOnlyGrid(doel, "GRDoelKlas", dsDoelKlas);
    auto* lDoel = new QHBoxLayout(doel);
    lDoel->addWidget(FGridAdmGroepen, 1);
    lDoel->addWidget(FGridDoelKlas, 1);
    FPaginas->addTab(doel, S("Doelklas"));
    // Step 4: the processing.
    auto* verwerking = new QWidget(FPaginas);
    FBezig = Named<QLabel>(S("LBezig"), verwerking);
    FResultaat = Named<QLabel>(S("LResultaat"), verwerking);
    // Shares the data source of the pupils page. The filter that BinnenDoelklas puts on
    // FLeerlingen therefore makes this grid list just the ticked pupils.
    FGridVerwerking = Basescreens::NewReadOnlyGrid(verwerking, "GRVerwerking", FDSLeerlingen);
    auto* vraag = new QLabel(S("Wat wilt U nu doen ?"), verwerking);
    FNieuweKlas = Named<QRadioButton>(S("RBNieuweKlas"), S("&Nieuwe klas starten"), verwerking);
    FAndereLeerlingen = Named<QRadioButton>(S("RBAndereLeerlingen"),
                                            S("Andere leerlingen in deze klas overzetten ?"), verwerking);
    FTweedeKlas = Named<QRadioButton>(S("RBTweedeKlas"),
                                      S("Dezelfde leerlingen voor een tweede klas inschrijven"), verwerking);
    FAfgewerkt = Named<QCheckBox>(S("CBAfgewerkt"), S("Huidige klas als afgewerkt aanduiden"), verwerking);
    auto* lVerwerking = new QVBoxLayout(verwerking);
    lVerwerking->addWidget(FBezig);
    lVerwerking->addWidget(FGridVerwerking, 1);
    lVerwerking->addWidget(FResultaat);
    lVerwerking->addWidget(vraag);
    lVerwerking->addWidget(FNieuweKlas);
    lVerwerking->addWidget(FAfgewerkt);
    lVerwerking->addWidget(FAndereLeerlingen);
    lVerwerking->addWidget(FTweedeKlas);
    FPaginas->addTab(verwerking, S("Verwerking"));
    // Without visible tabs the user can't jump to a page whose data has not been loaded; pages
    // change through the buttons.
    FPaginas->tabBar()->hide();

    FVorige = Named<QPushButton>(S("BVorige"), S("Vo&rige"), this);
    FVolgende = Named<QPushButton>(S("BVolgende"), S("Vol&gende"), this);
    FAlles = Named<QPushButton>(S("BAllesSelecteren"), S("A&lles selecteren"), this);
    FNiets = Named<QPushButton>(S("BNietsSelecteren"), S("&Niets selecteren"), this);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FAlles);
    knoppen->addWidget(FNiets);
    knoppen->addStretch();
    knoppen->addWidget(FVorige);
    knoppen->addWidget(FVolgende);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitel);
    layout->addWidget(FPaginas, 1);
    layout->addLayout(knoppen);

    connect(FVolgende, &QPushButton::clicked, this, Guarded([this] { VolgendeClick(); }));
    connect(FVorige, &QPushButton::clicked, this, Guarded([this] { VorigeClick(); }));
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    // QComboBox emits activated for a choice by the user and not for setCurrentIndex. The handlers
    // can therefore reset each other's combo without setting one another off.
    connect(FCBGraadLeerjaar, &QComboBox::activated, this, Guarded([this] { GraadLeerjaarGekozen(); }));
    connect(FCBAdmGroep, &QComboBox::activated, this, Guarded([this] { AdmGroepGekozen(); }));
    const auto wis = [this](QComboBox* combo) {
        return [this, combo] {
            RunUserAction([this, combo] {
                combo->setCurrentIndex(-1);
                ZetLeerlingFilter(QString());
            });
        };
    };
    // The filter object is a child of the combo it watches, so Qt deletes it along with that
    // combo.
    FCBGraadLeerjaar->installEventFilter(new TEscapeFilter(FCBGraadLeerjaar, wis(FCBGraadLeerjaar)));
    FCBAdmGroep->installEventFilter(new TEscapeFilter(FCBAdmGroep, wis(FCBAdmGroep)));
    for (QRadioButton* knop : {FNieuweKlas, FAndereLeerlingen, FTweedeKlas})
        connect(knop, &QRadioButton::toggled, this, [this] { UpdateKnoppen(); });
    // Whether Volgende is allowed depends on the current class row, so each scroll has to check it
    // again.
    FKlassen->AfterScroll = [this](TDataSet&) { UpdateKnoppen(); };
    // Scrolling with the keyboard or mouse chooses the group at once. Scrolls made by code are
    // kept out by FVulling, and those on other pages by the step test; a closed or empty dataset
    // has no AG_ID to read.
    FAdmGroepen->AfterScroll = [this](TDataSet& ds) {
        if (!FVulling && Stap() == stDoelklas && ds.Active() && !ds.IsEmpty())
            RunUserAction([this, &ds] { KiesDoelGroep(ds.FieldByName(S("AG_ID"))->AsInteger()); });
    };
    FDoelKlas->AfterScroll = [this](TDataSet& ds) {
        if (!FVulling && Stap() == stDoelklas && ds.Active() && !ds.IsEmpty())
            RunUserAction([this, &ds] { KiesDoelKlas(ds.FieldByName(S("KL_ID"))->AsInteger()); });
    };
    // On the pupils page Volgende depends on FSelectie.Count(), which the grid changes by itself.
    // The model's dataChanged is the signal here to look at that count again.
    connect(FGridLeerlingen->model(), &QAbstractItemModel::dataChanged, this, [this] { UpdateKnoppen(); });
    // A click on the row that is already current chooses it too.
    connect(FGridAdmGroepen, &QAbstractItemView::clicked, this, Guarded([this] {
                if (FAdmGroepen->Active() && !FAdmGroepen->IsEmpty())
                    KiesDoelGroep(FAdmGroepen->FieldByName(S("AG_ID"))->AsInteger());
            }));
    connect(FGridDoelKlas, &QAbstractItemView::clicked, this, Guarded([this] {
                if (FDoelKlas->Active() && !FDoelKlas->IsEmpty())
                    KiesDoelKlas(FDoelKlas->FieldByName(S("KL_ID"))->AsInteger());
            }));

    // GaNaar has not run yet, so the title and buttons of the first page are set by hand.
    FTitel->setText(S(cTitels[0]));
    UpdateKnoppen();
}

TDKOKlassikaalInschrijven::~TDKOKlassikaalInschrijven() = default;

// The tab index doubles as the step number, so the pages must be added in the order of TStap.
int TDKOKlassikaalInschrijven::Stap() const { return FPaginas->currentIndex(); }

// Asks the rules whether the school year of the work date allows this screen and raises their text
// if not. After that it gives the processing object its connection and shows its status texts in
// the label of the last page.
void TDKOKlassikaalInschrijven::InitDataModule()
{
    const QString weigering =
        Regels::Weigering(Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date()));
    if (!weigering.isEmpty())
        Qumoutils::RaiseClientError(weigering);
    FVerwerking.SetConnection(GetConnection());
    FVerwerking.OnStatus = [this](const QString& tekst) { FBezig->setText(tekst); };
}

void TDKOKlassikaalInschrijven::DoSetMasterBrowser(TDataSource* master)
{
    // The inherited call comes first, because BinnenKlassen needs the institution and InstellingID
    // searches for it from the master browser's source.
    TQumoDBForm::DoSetMasterBrowser(master);
    BinnenKlassen(true);
}

// Returns -1 when there is no source with IS_ID, or when its dataset is missing, closed or empty.
// Callers pass that -1 on as a parameter or search value, so no institution does not raise an
// error here.
int TDKOKlassikaalInschrijven::InstellingID() const
{
    TDataSource* bron = FindDataSourceWithField(MasterBrowserSource(), S("IS_ID"));
    if (!bron || !bron->DataSet() || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return -1;
    return bron->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
}

// Sets the buttons from the current page and data. Run it after each change to the page, FSelectie
// or FDoel, because VolgendeClick goes by the enabled state and does not repeat these tests.
void TDKOKlassikaalInschrijven::UpdateKnoppen()
{
    // FNiets is the last widget created of those used below, so once it is set the others exist
    // too.
    if (!FNiets)
        return;
    const int stap = Stap();
    FVorige->setEnabled(stap == stLeerlingen || stap == stDoelklas);
    FAlles->setVisible(stap == stLeerlingen);
    FNiets->setVisible(stap == stLeerlingen);
    const bool leerlingen = FLeerlingen->Active() && !FLeerlingen->IsEmpty();
    FAlles->setEnabled(leerlingen);
    FNiets->setEnabled(leerlingen);
    switch (stap) {
    case stKlassen:
        // A missing or null AANTALVAKKEN is passed to the rule as 0.
        FVolgende->setEnabled(FKlassen->Active() && !FKlassen->IsEmpty()
                              && Regels::KlasKiesbaar(Getal(*FKlassen, "AANTALVAKKEN", 0)));
        break;
    case stLeerlingen:
        FVolgende->setEnabled(FSelectie.Count() > 0);
        break;
    case stDoelklas:
        // Both halves of the target are required. KiesDoelGroep and KiesDoelKlas put -1 in their
        // part before they check anything, so a refused choice keeps the button disabled.
        FVolgende->setEnabled(FDoel.AdmGroep > 0 && FDoel.Klas > 0);
        break;
    default:
        FVolgende->setEnabled(true);
        // Marking the class as finished goes only with starting a new class. The tick is removed
        // as soon as another choice is made, so it can't come back unseen when the user returns to
        // the first option.
        FAfgewerkt->setEnabled(FNieuweKlas->isChecked());
        if (!FNieuweKlas->isChecked())
            FAfgewerkt->setChecked(false);
        break;
    }
}

// With volgende true the page is loaded afresh; with false its earlier state is restored where the
// page supports that. Loading comes before the page switch, so if it raises an error the user
// stays on the old page. Verwerken comes last, so that its progress appears on a page already
// shown.
void TDKOKlassikaalInschrijven::GaNaar(TStap stap, bool volgende)
{
    switch (stap) {
    case stKlassen:
        BinnenKlassen(volgende);
        break;
    case stLeerlingen:
        BinnenLeerlingen(volgende);
        break;
    case stDoelklas:
        BinnenDoelklas(volgende);
        break;
    case stVerwerking:
        break;
    }
    {
        // Holds back the signals of the tab widget itself; the page still changes.
        const QSignalBlocker stil(FPaginas);
        FPaginas->setCurrentIndex(stap);
    }
    FTitel->setText(S(cTitels[stap]));
    // Has to follow the page switch, because UpdateKnoppen takes the step from the current tab.
    UpdateKnoppen();
    if (stap == stVerwerking)
        Verwerken();
}

// Stores what the current page yields and moves on. The enabled test is needed because the method
// is public and a double click in the class grid also leads here.
void TDKOKlassikaalInschrijven::VolgendeClick()
{
    if (!FVolgende->isEnabled())
        return;
    switch (Stap()) {
    case stKlassen:
        // Kept apart from the grid's current row, since later steps and a return to the pupils
        // page need the same class again.
        FKlasID = FKlassen->FieldByName(S("KL_ID"))->AsInteger();
        GaNaar(stLeerlingen, true);
        break;
    case stLeerlingen:
        // Must be saved before GaNaar, because BinnenDoelklas replaces this filter with one on the
        // ticked pupils. BinnenLeerlingen puts it back on the way back, and the two combo indexes
        // also determine which target groups are offered.
        FLastLeerlingFilter = FLeerlingen->Filtered() ? FLeerlingen->Filter() : QString();
        FLastLGII = FCBGraadLeerjaar->currentIndex();
        FLastAGII = FCBAdmGroep->currentIndex();
        GaNaar(stDoelklas, true);
        break;
    case stDoelklas:
        GaNaar(stVerwerking, true);
        break;
    default:
        // The three choices differ in what they keep. A new class starts over from the class list,
        // other pupils reload the class in FKlasID with an empty selection, and a second class
        // keeps FSelectie and asks only for a new target.
        if (FNieuweKlas->isChecked()) {
            if (FAfgewerkt->isChecked()) {
                // Runs before the class list is queried again, so the reload comes after the mark.
                // If the command raises an error, the user stays on this page. The user ID is -1
                // when there is no DMQumo.
                GetConnection()->AppServer()->ExecuteCommand(
                    S(cKlasVerwerkt),
                    {{S("KL_ID"), FKlasID}, {S("UID"), DMQumo() ? DMQumo()->GetUserID() : -1}});
            }
            GaNaar(stKlassen, true);
        } else if (FAndereLeerlingen->isChecked()) {
            GaNaar(stLeerlingen, true);
        } else if (FTweedeKlas->isChecked()) {
            GaNaar(stDoelklas, true);
        }
        break;
    }
}

void TDKOKlassikaalInschrijven::VorigeClick()
{
    if (!FVorige->isEnabled())
        return;
    // Going back to the classes only switches the page: the list is still open on its row. The
    // ticks and filter left behind do no harm, since the next Volgende clears them in
    // BinnenLeerlingen.
    if (Stap() == stLeerlingen) {
        const QSignalBlocker stil(FPaginas);
        FPaginas->setCurrentIndex(stKlassen);
        FTitel->setText(S(cTitels[stKlassen]));
    } else if (Stap() == stDoelklas) {
        GaNaar(stLeerlingen, false);
        return;
    }
    UpdateKnoppen();
}

// Queries the classes of the institution for the working year. Going back needs no reload, hence
// the early return.
void TDKOKlassikaalInschrijven::BinnenKlassen(bool volgende)
{
    if (!volgende)
        return;
    FLeerlingen->MaybeApplyFilter(QString());
    FKlassen->Close();
    FKlassen->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    FKlassen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    FKlassen->Open();
    // Puts the user back on the class handled last. FKlasID is -1 until a first class has been
    // chosen, and then the cursor is left alone.
    if (FKlasID > 0)
        FKlassen->Locate(S("KL_ID"), FKlasID);
}

// Forward means a new start: no ticks, no filter, and the pupils of FKlasID. Backward keeps the
// ticks and brings back the filter and combo positions that VolgendeClick saved.
void TDKOKlassikaalInschrijven::BinnenLeerlingen(bool volgende)
{
    if (volgende) {
        FSelectie.Clear();
        FLeerlingen->Close();
        // The filter must be off before VulFilterCombos runs, because it builds its items from the
        // rows it can walk through.
        FLeerlingen->MaybeApplyFilter(QString());
        FLeerlingen->ParamByName(S("KL_ID"))->SetValue(FKlasID);
        FLeerlingen->Open();
        VulFilterCombos();
        return;
    }
    FLeerlingen->MaybeApplyFilter(FLastLeerlingFilter);
    const QSignalBlocker stil1(FCBGraadLeerjaar);
    const QSignalBlocker stil2(FCBAdmGroep);
    FCBGraadLeerjaar->setCurrentIndex(FLastLGII);
    FCBAdmGroep->setCurrentIndex(FLastAGII);
}

// Collects the distinct grade/year labels and groups of the loaded pupils. The maps remove
// duplicates and sort by label: rows labelled B, A, B give two items, A at index 0 and B at index
// 1. List and combo are filled in the same loop, so a combo index is also the index in
// FGraadLeerjaren or FAdmgroepItems.
void TDKOKlassikaalInschrijven::VulFilterCombos()
{
    FGraadLeerjaren.clear();
    FAdmgroepItems.clear();
    FCBGraadLeerjaar->clear();
    FCBAdmGroep->clear();
    QMap<QString, TGraadLeerjaar> graden;
    QMap<QString, TAdmgroep> groepen;
    for (FLeerlingen->First(); !FLeerlingen->Eof(); FLeerlingen->Next()) {
        const QString gl = FLeerlingen->FieldByName(S("AGLEERJAARGRAAD"))->AsString();
        graden.insert(gl, TGraadLeerjaar{Getal(*FLeerlingen, "AG_DKOGRAAD_FKP"), Getal(*FLeerlingen, "AG_LEERJAAR_FKP"), gl});
        const QString groep = FLeerlingen->FieldByName(S("AG_CODE"))->AsString() + QLatin1Char(' ')
                              + FLeerlingen->FieldByName(S("AG_OMSCHRIJVING"))->AsString();
        groepen.insert(groep, TAdmgroep{Getal(*FLeerlingen, "AG_ID"), FLeerlingen->FieldByName(S("AG_CODE"))->AsString(),
                                        FLeerlingen->FieldByName(S("AG_OMSCHRIJVING"))->AsString()});
    }
    // The loop left the cursor at the end; the grid should start at the top.
    FLeerlingen->First();
    for (auto it = graden.constBegin(); it != graden.constEnd(); ++it) {
        FGraadLeerjaren << *it;
        FCBGraadLeerjaar->addItem(it.key());
    }
    for (auto it = groepen.constBegin(); it != groepen.constEnd(); ++it) {
        FAdmgroepItems << *it;
        FCBAdmGroep->addItem(it.key());
    }
    // QComboBox makes the first item current when it is added to an empty combo, which would
    // suggest a filter that is not applied.
    FCBGraadLeerjaar->setCurrentIndex(-1);
    FCBAdmGroep->setCurrentIndex(-1);
}

// Drops the ticks before filtering, so that a pupil hidden by the new filter can't stay selected
// and be enrolled unseen. The repaint is needed because FSelectie changed outside the grid's
// model.
void TDKOKlassikaalInschrijven::ZetLeerlingFilter(const QString& filter)
{
    FSelectie.Clear();
    FLeerlingen->MaybeApplyFilter(filter);
    FGridLeerlingen->viewport()->update();
    UpdateKnoppen();
}

// The two filter combos exclude each other, so choosing here empties the other one. As a result at
// most one of FLastLGII and FLastAGII is 0 or higher, which BinnenDoelklas relies on. An index
// outside the list removes the filter.
void TDKOKlassikaalInschrijven::GraadLeerjaarGekozen()
{
    const int index = FCBGraadLeerjaar->currentIndex();
    FCBAdmGroep->setCurrentIndex(-1);
    if (index < 0 || index >= FGraadLeerjaren.size()) {
        ZetLeerlingFilter(QString());
        return;
    }
    const TGraadLeerjaar& item = FGraadLeerjaren.at(index);
    ZetLeerlingFilter(Regels::GraadLeerjaarFilter(item.FGraad, item.FLeerJaar));
}

void TDKOKlassikaalInschrijven::AdmGroepGekozen()
{
    const int index = FCBAdmGroep->currentIndex();
    FCBGraadLeerjaar->setCurrentIndex(-1);
    if (index < 0 || index >= FAdmgroepItems.size()) {
        ZetLeerlingFilter(QString());
        return;
    }
    ZetLeerlingFilter(Regels::AdmGroepFilter(FAdmgroepItems.at(index).FID));
}

// Selects the rows the dataset shows, not the whole class: with 25 pupils and a filter that leaves
// 8, the selection gets 8 IDs.
void TDKOKlassikaalInschrijven::Selecteer(bool alles)
{
    if (!FLeerlingen->Active())
        return;
    FSelectie.Clear();
    if (alles) {
        for (FLeerlingen->First(); !FLeerlingen->Eof(); FLeerlingen->Next())
            FSelectie.Add(FLeerlingen->FieldByName(S("DKB_ID"))->AsInteger());
        FLeerlingen->First();
    }
    FGridLeerlingen->viewport()->update();
    UpdateKnoppen();
}

// Narrows the pupils to the ticked ones, then loads next year's classes and the groups, and
// proposes groups that follow on from the chosen combo item.
void TDKOKlassikaalInschrijven::BinnenDoelklas(bool volgende)
{
    QList<qint64> ids;
    for (int i = 0; i < FSelectie.Count(); ++i)
        ids << FSelectie.GetID(i);
    FLeerlingen->MaybeApplyFilter(Regels::SelectieFilter(ids));
    if (!volgende)
        return;
    FVulling = true;
    // The scope guard resets the flag on each way out, also when a query raises an error;
    // otherwise later clicks on a row would scroll without choosing anything.
    const auto klaar = qScopeGuard([this] { FVulling = false; });
    // Drops the target of an earlier round, which matters when the same pupils are enrolled for a
    // second class.
    FDoel = TDKOKlassikaalVerwerking::TDoel();
    FKlasFlags = -1;
    const int instelling = InstellingID();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FDoelKlas->Close();
    FDoelKlas->MaybeApplyFilter(QString());
    FDoelKlas->ParamByName(S("IS_ID"))->SetValue(instelling);
    // The target classes belong to the school year after that of the work date: year N gives N +
    // 1.
    FDoelKlas->ParamByName(S("SJ_ID"))->SetValue(Dbchecks::GetSchooljaarIDFrom(Dbchecks::GetSchooljaarFrom(werkdatum) + 1));
    FDoelKlas->ParamByName(S("inschrijfdatum"))->SetValue(werkdatum);
    // This parameter is optional for the provider, unlike the ones above, so it is looked up
    // without insisting on it.
    if (TParam* wd = FDoelKlas->FindParam(S("werkdatum")))
        wd->SetValue(werkdatum);
    FDoelKlas->Open();
    FAdmGroepen->Close();
    FAdmGroepen->ParamByName(S("IS_ID"))->SetValue(instelling);
    FAdmGroepen->Open();
    // The groups of the grade and year after the pupils' present ones.
    if (FGraden.isEmpty())
        FGraden = FVerwerking.Codes(S("DKGR"));
    // The grade and year codes are fetched once and kept as long as the form lives. KiesDoelGroep
    // looks up its IDs in the same two lists.
    if (FJaren.isEmpty())
        FJaren = FVerwerking.Codes(S("KGLJ"));
    // Stays empty when neither combo was used, and then the groups are shown unfiltered.
    QString filter;
    if (FLastLGII >= 0 && FLastLGII < FGraadLeerjaren.size()) {
        const TGraadLeerjaar& item = FGraadLeerjaren.at(FLastLGII);
        filter = Regels::VolgendeGraadLeerjaarFilter(FGraden, FJaren, item.FGraad, item.FLeerJaar, 1, 1);
    } else if (FLastAGII >= 0 && FLastAGII < FAdmgroepItems.size() && FLeerlingen->Active()
               && FLeerlingen->Locate(S("AG_ID"), FAdmgroepItems.at(FLastAGII).FID)) {
        int domein = 1;
        int sectie = 1;
        // The domain number comes from the pupils' present group. It stays 1 when that group is
        // not in the list, and 1 is also the fallback passed to CodeNummer.
        if (FAdmGroepen->Locate(S("AG_ID"), FAdmgroepItems.at(FLastAGII).FID)) {
            domein = Regels::CodeNummer(FAdmGroepen->FieldByName(S("AG_DOMEIN"))->AsString(), 1);
        }
        // The Locate in the condition above has put FLeerlingen on a pupil of the chosen group, so
        // these two fields give that group's grade and year.
        filter = Regels::VolgendeGraadLeerjaarFilter(FGraden, FJaren, Getal(*FLeerlingen, "AG_DKOGRAAD_FKP"),
                                                     Getal(*FLeerlingen, "AG_LEERJAAR_FKP"), domein, sectie);
    }
    FAdmGroepen->MaybeApplyFilter(filter);
    // FVulling is still set, so landing on the first row highlights it without choosing it.
    FAdmGroepen->First();
}

// Makes a group the target and limits the class grid to classes for its grade and year. An earlier
// class choice is dropped, because it may not fit the new group. A group that can't be found
// leaves the target empty without an error.
void TDKOKlassikaalInschrijven::KiesDoelGroep(int agID)
{
    FDoel.AdmGroep = -1;
    FDoel.Klas = -1;
    bool gevonden = false;
    {
        // Locate can scroll the grid, and AfterScroll would then call this method again. The inner
        // block releases the flag as soon as the search is done.
        FVulling = true;
        const auto klaar = qScopeGuard([this] { FVulling = false; });
        gevonden = (FAdmGroepen->Active() && !FAdmGroepen->IsEmpty()
                    && FAdmGroepen->FieldByName(S("AG_ID"))->AsInteger() == agID)
                   || FAdmGroepen->Locate(S("AG_ID"), agID);
    }
    if (!gevonden) {
        FDoelKlas->MaybeApplyFilter(QString());
        UpdateKnoppen();
        return;
    }
    const QString domein = FAdmGroepen->FieldByName(S("AG_DOMEIN"))->AsString();
    bool ok = false;
    const int domeinNummer = domein.trimmed().toInt(&ok);
    // The text has to be a whole number: " 3 " gives 3, while "3a" or an empty text is refused.
    // The buttons are updated first, because raising the error leaves the method.
    if (!ok) {
        UpdateKnoppen();
        Qumoutils::RaiseClientError(S("Domein \"%s\" is geen herkend domein."), {domein});
    }
    FDoel.AdmGroep = agID;
    // DomeinID holds the database key and Domein the number read from the code; the two are not
    // interchangeable.
    FDoel.DomeinID = Getal(*FAdmGroepen, "AG_DKODOMEIN_FKP");
    FDoel.Domein = domeinNummer;
    FDoel.Optie = Getal(*FAdmGroepen, "AG_DKOOPTIE_FKP");
    FDoel.Tijdelijk = false;
    // The classes of the group's grade and year.
    const int graadID = Getal(*FAdmGroepen, "AG_DKOGRAAD_FKP");
    const int jaarID = Getal(*FAdmGroepen, "AG_LEERJAAR_FKP");
    // Turns the group's keys into plain numbers by way of the code lists. A key that is not in the
    // list leaves 0.
    int graad = 0;
    int jaar = 0;
    for (const Regels::TCode& g : FGraden)
        if (g.ID == graadID)
            graad = Regels::CodeNummer(g.Code, 0);
    for (const Regels::TCode& j : FJaren)
        if (j.ID == jaarID)
            jaar = Regels::CodeNummer(j.Code, 0);
    FKlasFlags = Dkocommon::DKOGraadLeerjaarToKlasFlags(graad, jaar);
    const int flags = FKlasFlags;
    // Stays set until the method returns, because filtering moves the cursor of FDoelKlas and
    // would otherwise choose whichever class it lands on.
    FVulling = true;
    const auto klaar = qScopeGuard([this] { FVulling = false; });
    // One shared bit is enough. With flags 4, a class with KL_DKOFLAGS 6 is shown and one with 3
    // is not. The lambda holds its own copy of the flags, as it stays on the dataset after this
    // method ends.
    FDoelKlas->OnFilterRecord = [flags](TDataSet& ds, bool& accept) {
        accept = (ds.FieldByName(S("KL_DKOFLAGS"))->AsLargeInt() & flags) != 0;
    };
    // Switching off and on again makes the dataset apply the new test, also when the filter of an
    // earlier group was still active.
    FDoelKlas->SetFiltered(false);
    FDoelKlas->SetFiltered(true);
    UpdateKnoppen();
}

// Completes the target with a class. The fields of FDoel are filled only after the class has been
// found and has passed the capacity rule; until then Klas is -1 and Volgende stays disabled.
void TDKOKlassikaalInschrijven::KiesDoelKlas(int klID)
{
    FDoel.Klas = -1;
    bool gevonden = false;
    {
        FVulling = true;
        const auto klaar = qScopeGuard([this] { FVulling = false; });
        gevonden = (FDoelKlas->Active() && !FDoelKlas->IsEmpty()
                    && FDoelKlas->FieldByName(S("KL_ID"))->AsInteger() == klID)
                   || FDoelKlas->Locate(S("KL_ID"), klID);
    }
    if (!gevonden) {
        UpdateKnoppen();
        Qumoutils::RaiseClientError(S("Interne fout: kan de gekozen klas niet terugvinden"));
    }
    // Checks the whole selection at once. With 6 ticked pupils and a class holding 15 of at most
    // 20, the rule receives 6, 20 and 15. Missing or null numbers count as 0.
    const QString fout = Regels::CapaciteitFout(FSelectie.Count(), Getal(*FDoelKlas, "KL_MAXLEERLINGEN", 0),
                                                Getal(*FDoelKlas, "KL_COUNTLEERLINGEN", 0));
    if (!fout.isEmpty()) {
        UpdateKnoppen();
        Qumoutils::RaiseClientError(fout);
    }
    FDoel.Klas = klID;
    FDoel.Vestiging = Getal(*FDoelKlas, "VP_ID");
    FDoel.OffVak = Getal(*FDoelKlas, "OV_ID");
    FDoel.IngVak = Getal(*FDoelKlas, "IV_ID");
    FDoel.Leerkracht = Getal(*FDoelKlas, "PS_ID");
    // Kept as QVariant, so that a missing maximum stays empty instead of turning into a number
    // such as -1.
    FDoel.Maxleraar = Waarde(*FDoelKlas, "KL_PUNTENMAX");
    FDoel.Maxjury = Waarde(*FDoelKlas, "KL_JURYMAX");
    UpdateKnoppen();
}

// Enrols the ticked pupils one by one. Problems that concern the whole run raise an error before
// the first pupil; a problem with one pupil is stored under that pupil's course line and the loop
// goes on.
void TDKOKlassikaalInschrijven::Verwerken()
{
    // Lets the page that was just switched to paint itself before the loop occupies the GUI
    // thread.
    QCoreApplication::processEvents();
    Qumostatus::TCursorGuard wacht;
    // Moving the work date one year ahead makes the start, end and ID of the school year below
    // those of the next year.
    const QDate werkdatum = Adminprefs::WerkDatum().date().addYears(1);
    FDoel.Van = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    FDoel.Tot = Dbchecks::GetSchooljaarEndFrom(werkdatum);
    TDataSource* scholen = FindDataSourceWithField(MasterBrowserSource(), S("SC_ID"));
    if (!scholen || !scholen->DataSet())
        Qumoutils::RaiseClientError(S("interne fout: dataset met scholen niet gevonden."));
    const int instelling = InstellingID();
    // SC_ID is read from the current row, so the dataset must first stand on the institution the
    // classes were loaded for.
    if (!scholen->DataSet()->Locate(S("IS_ID"), instelling))
        Qumoutils::RaiseClientError(S("Interne fout: instelling met ID %d niet gevonden."), {instelling});
    FDoel.SCID = scholen->DataSet()->FieldByName(S("SC_ID"))->AsInteger();
    // A false result stops the run with the message that next year's amounts have not been filled
    // in, before any enrolment is tried.
    if (!FVerwerking.Open(instelling, Dbchecks::GetSchooljaarIDFrom(Dbchecks::GetSchooljaarFrom(werkdatum))))
        Qumoutils::RaiseClientError(S("De inschrijvingsbedragen voor het volgend jaar zijn nog niet ingevuld."));

    FResults.clear();
    // The IDs are copied first, so the loop works on a fixed list.
    QList<qint64> ids;
    for (int i = 0; i < FSelectie.Count(); ++i)
        ids << FSelectie.GetID(i);
    for (const qint64 id : ids) {
        QString melding;
        // Two levels, so the text tells where it went wrong: the inner one covers the enrolment
        // itself, the outer one finding and reading the pupil's row.
        try {
            if (!FLeerlingen->Locate(S("DKB_ID"), id))
                Qumoutils::RaiseClientError(S("Interne fout: Loopbaan met ID %d niet gevonden."), {id});
            FBezig->setText(S("%1 %2").arg(FLeerlingen->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                           FLeerlingen->FieldByName(S("LL_NAAM"))->AsString()));
            try {
                FVerwerking.Inschrijven(FDoel, FLeerlingen->FieldByName(S("LL_ID"))->AsInteger(),
                                        FLeerlingen->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString(),
                                        FLeerlingen->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate());
            } catch (const std::exception& e) {
                melding += S("Fout bij het inschrijven: ") + Melding(e);
            }
        } catch (const std::exception& e) {
            melding += S("Fout: ") + Melding(e);
        }
        // Only failures are stored, so the size of FResults is the number of errors.
        if (!melding.isEmpty())
            FResults.insert(id, melding);
    }
    FBezig->clear();
    FResultaat->setText(Sysutils::Format(S("%d leerlingen ingeschreven, %d fouten."), {int(ids.size()), int(FResults.size())}));
    // Preselects an option, so that Volgende has something to carry out. The toggled signal also
    // updates the checkbox that depends on it.
    FNieuweKlas->setChecked(true);
    // The results show in the grid's "Resultaat" column.
    FLeerlingen->Refresh();
    FLeerlingen->First();
    UpdateKnoppen();
}
