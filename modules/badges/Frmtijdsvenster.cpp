/*
 * Builds three screens around time windows: one keeps the windows themselves, one hands detailed
 * windows to classes, one lets the user pick a window. In the first, FType decides the filter, the
 * grid columns and the visible panel, all applied by ToonType, and a row being typed is posted
 * before FType changes. In the second, the master browser brings the institution and the look-up
 * edit the school year; either change ends in HerlaadKlassen, which reopens the classes under the
 * FLaden guard. The third is driven by SetInstelling, which reopens its list when the institution
 * differs.
 */
#include "Frmtijdsvenster.h"

#include "Kaartregels.h"
#include "Regbadges.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cTijdsvensterProvider = "DSPTijdsvenster";
constexpr auto cKlasTijdsvensterProvider = "DSPKlasTijdsVenster";
// Feeds three datasets: the windows to give and the look-up copy on the class screen, and the list
// of the modal choice. Each takes its institution through IS_ID.
constexpr auto cSelectTijdsvensterProvider = "DSPSelectTijdsvenster";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";

// A time editor of a window's field, with its label, in the layout.
TQumoDBEdit* TijdEdit(QWidget* owner, TDataSource* source, const QString& field)
{
    // The first three characters of the field, its TV_ prefix, make way for ED: TV_UURBEGIN gives
    // an editor named EDUURBEGIN.
    auto* edit = Named<TQumoDBEdit>(S("ED") + field.mid(3), owner);
    edit->setInputMask(S(Kaartregels::TijdMasker));
    edit->setMaximumWidth(70);
    edit->Bind(source, field);
    return edit;
}

} // namespace

// ---------------------------------------------------------------- windows

TTijdsvensterform::TTijdsvensterform(QWidget* parent) : TQumoDBForm(parent)
{
    Regbadges::Toepassen(*this, StaticClassName());

    FTijdsvenster = CreateClientDataSet(S(cTijdsvensterProvider), S("CDSTijdsvenster"));
    FTijdsvenster->SetIDField(S("TV_ID"));
    FTijdsvenster->SetChangedByField(S("TV_VERANDERDDOOR"));
    FTijdsvenster->SetChangedOnField(S("TV_VERANDERDOP"));
    FTijdsvenster->Sort(S("TV_CODE"));
    // Runs at each opening. It ends with ToonType because that method skips the filter and the
    // column visibility while the dataset is closed, so a call made before the opening has not set
    // them.
    FTijdsvenster->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TV_CODE", "&Code"},
                                  {"TV_OMSCHRIJVING", "&Omschrijving"},
                                  {"TV_TYPE", "Type"},
                                  {"TV_UURBEGIN", "Begin uur"},
                                  {"TV_UURTELAAT", "Te laat uur"},
                                  {"TV_UUREINDE", "Eind uur"}});
        dataSet.SetGridCaptions({{"TV_CODE", "Code"}, {"TV_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"TV_ID", "TV_INSTELLING_FK", "TV_TYPE", "TV_VERANDERDDOOR", "TV_VERANDERDOP"});
        // The hours are required for both kinds, although a detailed window does not show them;
        // VoorPost fills them in for that kind.
        for (const char* veld : {"TV_CODE", "TV_OMSCHRIJVING", "TV_TYPE", "TV_UURBEGIN", "TV_UURTELAAT", "TV_UUREINDE"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("TV_OMSCHRIJVING"))->SetDisplayWidth(30);
        for (const QString& veld : Kaartregels::AlgemeneVelden())
            Kaartregels::MaakTijdVeld(*dataSet.FieldByName(veld));
        for (const Kaartregels::TDagVeld& dag : Kaartregels::DagVelden()) {
            TField* field = dataSet.FieldByName(dag.Veld);
            field->SetDisplayLabel(dag.Label);
            field->SetGridCaption(dag.GridCaption);
            Kaartregels::MaakTijdVeld(*field);
        }
        ToonType();
    };
    // A new row takes the institution from the parameter the list was opened with and the kind
    // from FType, so it belongs to the list on screen.
    FTijdsvenster->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("TV_INSTELLING_FK"))->SetValue(FTijdsvenster->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("TV_TYPE"))->SetAsInteger(FType);
    };
    // FCode is null until the constructor has built the editors, and not visible while the form is
    // hidden; in both cases the focus stays where it is.
    FTijdsvenster->AfterInsert = [this](TDataSet&) {
        if (FCode && FCode->isVisible())
            FCode->setFocus();
    };
    FTijdsvenster->BeforePost = [this](TDataSet& dataSet) { VoorPost(dataSet); };
    FBron = CreateDataSource(FTijdsvenster);
    SetMainDataSource(FBron);
    SetMasterKey(FTijdsvenster, S("IS_ID"));
    SetStatusFields({S("TV_CODE"), S("TV_UURBEGIN"), S("TV_UURTELAAT"), S("TV_UUREINDE")});

    // --- the kind of window
    FTypeGroep = Named<QGroupBox>(S("RGType"), S("Selectie type tijdsvenster"), this);
    FTypeGroep->setFocusPolicy(Qt::StrongFocus);
    // The filter sits on the group box and on both radio buttons. A mouse press moves the focus
    // before clicked is emitted on release, so GroepFocus can post the typed row while FType still
    // holds the old kind.
    FTypeGroep->installEventFilter(this);
    auto* typeLayout = new QHBoxLayout(FTypeGroep);
    const char* keuzes[] = {"Algemeen (niet gekoppeld aan klas)", "Gedetailleerd (kan gekoppeld worden aan klas)"};
    for (int i = 0; i < 2; ++i) {
        auto* keuze = Named<QRadioButton>(S("RBType%1").arg(i), S(keuzes[i]), FTypeGroep);
        keuze->installEventFilter(this);
        // FType starts at 1, so the second button, the detailed kind, is the one checked at first.
        keuze->setChecked(i == FType);
        typeLayout->addWidget(keuze);
        FKeuzes << keuze;
        // Unlike toggled, clicked is not emitted by setChecked, so putting the check back after a
        // refused post does not lead into TypeGekozen again.
        connect(keuze, &QRadioButton::clicked, this, Guarded([this, i] { TypeGekozen(i); }));
    }
    typeLayout->addStretch(1);

    FGrid = Named<TQumoDBgrid>(S("GRTijdsvenster"), this);
    FGrid->SetDataSource(FBron);
    FGrid->SetReadOnly(true);

    // --- the record: code and description, then the times of its kind
    auto* fiche = new QWidget(this);
    auto* ficheLayout = new QFormLayout(fiche);
    FCode = Basescreens::FieldEdit(ficheLayout, fiche, FBron, "TV_CODE", "EDCode");
    Basescreens::FieldEdit(ficheLayout, fiche, FBron, "TV_OMSCHRIJVING", "EDOmschrijving");

    FAlgemeen = Named<QWidget>(S("PNAlgemeen"), this);
    auto* algemeen = new QHBoxLayout(FAlgemeen);
    for (const QString& veld : Kaartregels::AlgemeneVelden()) {
        auto* label = new TQumoFieldLabel(FAlgemeen);
        label->Bind(FBron, veld);
        TQumoDBEdit* edit = TijdEdit(FAlgemeen, FBron, veld);
        label->setBuddy(edit);
        algemeen->addWidget(label);
        algemeen->addWidget(edit);
    }
    algemeen->addStretch(1);

    FDagen = Named<QWidget>(S("PNDagen"), this);
    auto* dagen = new QGridLayout(FDagen);
    const char* dagNamen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag"};
    for (int dag = 0; dag < 5; ++dag)
        dagen->addWidget(new QLabel(S(dagNamen[dag]), FDagen), dag + 1, 0);
    const char* koppen[] = {"VM registratie vanaf", "VM start 1e lesuur", "VM einde 1e lesuur",
                            "NM registratie vanaf", "NM start 1e lesuur", "NM einde 1e lesuur"};
    for (int kolom = 0; kolom < 6; ++kolom)
        dagen->addWidget(new QLabel(S(koppen[kolom]), FDagen), 0, kolom + 1);
    const QList<Kaartregels::TDagVeld>& velden = Kaartregels::DagVelden();
    // Relies on DagVelden giving six times per weekday, Monday first, in the order of the headings
    // above. Index 8 lands in row 8 / 6 + 1 = 2 and column 8 % 6 + 1 = 3: Tuesday, "VM einde 1e
    // lesuur". Row 0 and column 0 hold the headings, hence the + 1.
    for (int i = 0; i < velden.size(); ++i)
        dagen->addWidget(TijdEdit(FDagen, FBron, velden.at(i).Veld), i / 6 + 1, i % 6 + 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBTijdsvenster")));
    layout->addWidget(FTypeGroep);
    layout->addWidget(FGrid, 1);
    layout->addWidget(fiche);
    layout->addWidget(FAlgemeen);
    layout->addWidget(FDagen);
    resize(900, 600);
    // Shows the panel of the starting kind. The filter and the grid columns follow when AfterOpen
    // calls ToonType again.
    ToonType();
}

// For a watched object that is no radio button the cast gives null, which FKeuzes does not
// contain. The focus event still goes on to the base, so the group handles its focus as usual.
bool TTijdsvensterform::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn
        && (watched == FTypeGroep || FKeuzes.contains(qobject_cast<QRadioButton*>(watched))))
        RunUserAction([this] { GroepFocus(); });
    return TQumoDBForm::eventFilter(watched, event);
}

// A window being typed is stored before the list may switch, with the kind
// chosen while it was typed.
void TTijdsvensterform::GroepFocus()
{
    // Other states have nothing typed to store. The post passes through VoorPost, which writes the
    // FType that is still current.
    if (FTijdsvenster->State() == dsEdit || FTijdsvenster->State() == dsInsert)
        FTijdsvenster->Post();
}

// Stores a pending row under the old kind first, then switches. FType may change only after the
// post, because VoorPost stamps the row with it.
void TTijdsvensterform::TypeGekozen(int type)
{
    // A click without the focus first (or a refused post) still stores or
    // keeps the row before the list switches.
    if (FTijdsvenster->State() == dsEdit || FTijdsvenster->State() == dsInsert) {
        // The click has already moved the check to the new button. When the post is refused, the
        // check goes back to the button of FType, so the group keeps matching the list, and the
        // exception travels on to the Guarded wrapper.
        try {
            FTijdsvenster->Post();
        } catch (...) {
            FKeuzes.value(FType)->setChecked(true);
            throw;
        }
    }
    // Clicking the kind already shown stores a pending row but leaves the list and the panels as
    // they are.
    if (type == FType)
        return;
    FType = type;
    ToonType();
}

// Applies FType to everything that depends on it: the row filter, the columns of the grid and the
// two time panels. The constructor, AfterOpen and TypeGekozen call it, so it has to work with a
// closed dataset and with panels that do not exist yet.
void TTijdsvensterform::ToonType()
{
    FFilter = Kaartregels::TypeFilter(FType);
    const bool gedetailleerd = FType == Kaartregels::VensterGedetailleerd;
    if (FTijdsvenster->Active()) {
        FTijdsvenster->SetFilter(FFilter);
        FTijdsvenster->SetFiltered(true);
        for (const QString& veld : Kaartregels::AlgemeneVelden())
            FTijdsvenster->FieldByName(veld)->SetVisible(!gedetailleerd);
        for (const Kaartregels::TDagVeld& dag : Kaartregels::DagVelden())
            FTijdsvenster->FieldByName(dag.Veld)->SetVisible(gedetailleerd);
    }
    // Null until the constructor reaches the panels. It builds both in one go, so this test covers
    // FDagen too.
    if (FAlgemeen) {
        FAlgemeen->setVisible(!gedetailleerd);
        FDagen->setVisible(gedetailleerd);
    }
}

// Runs before each post, for new and edited rows alike. The kind is written again from FType, and
// a detailed window gets 00:00 in its general hours each time, whatever they held before.
void TTijdsvensterform::VoorPost(TDataSet& dataSet)
{
    dataSet.FieldByName(S("TV_TYPE"))->SetAsInteger(FType);
    // The general hours are required; a detailed window has none of its own.
    if (FType == Kaartregels::VensterGedetailleerd)
        for (const QString& veld : Kaartregels::AlgemeneVelden())
            dataSet.FieldByName(veld)->SetValue(Kaartregels::TijdWaarde(S("00:00")));
}

// ---------------------------------------------------------- class windows

TKlasTijdsvensterForm::TKlasTijdsvensterForm(QWidget* parent)
    : TKlasToekennenForm(parent, {cKlasTijdsvensterProvider, "CDSKlasTijdsvenster", cSelectTijdsvensterProvider,
                                  "CDSSelectTijdsvenster", "KL_TIJDSVENSTER_FK", "TV_ID", "GTijdsvensters", true}),
      FVensterKopie(std::make_unique<TDataSet>())
{
    Regbadges::Toepassen(*this, StaticClassName());

    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSelectSchoolJaar"));
    FSchooljaren->SetReadOnly(true);
    // The preselection needs the school years to be loaded, so it waits for the opening.
    FSchooljaren->AfterOpen = [this](TDataSet&) { SchooljarenOpened(); };

    // The windows the classes' column names; the detailed ones to give are
    // the base's rows.
    FVensterLookup = CreateClientDataSet(S(cSelectTijdsvensterProvider), S("CDSTijdsvensterLookup"));
    FVensterLookup->SetReadOnly(true);
    // FVensterKopie holds the rows that the KL_TIJDVENSTER column looks its codes up in. The
    // classes are read again after the copy is refilled, so that the column shows codes from the
    // new rows.
    FVensterLookup->AfterOpen = [this](TDataSet&) {
        FVensterKopie->Close();
        FVensterKopie->LoadFromPacket(FVensterLookup->ToPacket());
        HerlaadKlassen();
    };
    FKeuzes->SetReadOnly(true);
    FKeuzes->Sort(S("TV_CODE"));
    // The filter leaves only detailed windows to give. FVensterLookup reads from the same provider
    // without a filter, so a class that holds a general window can still show its code.
    FKeuzes->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetFilter(Kaartregels::TypeFilter(Kaartregels::VensterGedetailleerd));
        dataSet.SetFiltered(true);
        dataSet.ShowOnlyFields({{"TV_CODE", "Code"}, {"TV_OMSCHRIJVING", "Omschrijving"}});
        UpdateButtons();
    };
    FKeuzes->AfterClose = [this](TDataSet&) { UpdateButtons(); };

    // Mind the spelling: KL_TIJDVENSTER is the look-up column, KL_TIJDSVENSTER_FK the stored key.
    // A class with key 7 shows the TV_CODE of the row in FVensterKopie whose TV_ID is 7.
    FKlassen->AddLookupField(S("KL_TIJDVENSTER"), TFieldType::ftString, 10, S("KL_TIJDSVENSTER_FK"),
                             FVensterKopie.get(), S("TV_ID"), S("TV_CODE"));
    FKlassen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Omschrijving"},
                                  {"KL_TIJDVENSTER", "Tijdsvenster"}});
        dataSet.HideFields(
            {"KL_ID", "KL_TIJDSVENSTER_FK", "KL_VERANDERDDOOR", "KL_VERANDERDOP", "KL_SELECTED"});
        dataSet.FieldByName(S("KL_CODE"))->SetReadOnly(true);
        dataSet.FieldByName(S("KL_OMSCHRIJVING"))->SetReadOnly(true);
        UpdateButtons();
    };
    FKlassen->AfterClose = [this](TDataSet&) { UpdateButtons(); };

    // --- controls
    FSchooljaar = Named<TQumoCustomLookupEdit>(S("LESchooljaar"), this);
    FSchooljaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    FSchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarChange(); }); };
    auto* schooljaar = new QLabel(S("&Schooljaar"), this);
    schooljaar->setBuddy(FSchooljaar->Editor());

    FKlassenGrid->SetColumnOrder({S("KL_CODE"), S("KL_OMSCHRIJVING"), S("KL_TIJDVENSTER")});
    FKeuzesGrid->SetReadOnly(true);

    FKlassenPaneel = new QWidget(this);
    auto* klassen = new QVBoxLayout(FKlassenPaneel);
    klassen->setContentsMargins(0, 0, 0, 0);
    auto* klassenLabel = new QLabel(S("&Klassen"), FKlassenPaneel);
    klassenLabel->setBuddy(FKlassenGrid);
    klassen->addWidget(klassenLabel);
    klassen->addWidget(FKlassenGrid, 1);
    klassen->addWidget(FAlleKlassen, 0, Qt::AlignLeft);
    auto* vensters = new QVBoxLayout;
    auto* venstersLabel = new QLabel(S("T&ijdsvensters"), this);
    venstersLabel->setBuddy(FKeuzesGrid);
    vensters->addWidget(venstersLabel);
    vensters->addWidget(FKeuzesGrid, 1);
    vensters->addWidget(FToekennen, 0, Qt::AlignRight);

    auto* boven = new QHBoxLayout;
    boven->addWidget(schooljaar);
    boven->addWidget(FSchooljaar);
    boven->addStretch(1);
    auto* midden = new QHBoxLayout;
    // No stretch here: resizeEvent gives this panel a fixed width, and the windows beside it take
    // the rest.
    midden->addWidget(FKlassenPaneel);
    midden->addLayout(vensters, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addLayout(midden, 1);
    UpdateButtons();
    resize(820, 520);
}

// Defined here because the header only forward-declares TDataSet, while the unique_ptr needs the
// complete type to delete it.
TKlasTijdsvensterForm::~TKlasTijdsvensterForm() = default;

// Opens the school years once; a later call finds them active and keeps the year the user chose.
void TKlasTijdsvensterForm::InitDataModule()
{
    if (!FSchooljaren->Active())
        FSchooljaren->Open();
}

void TKlasTijdsvensterForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Both window lists follow the institution of the browse screen; the
    // classes take it when they are read.
    FVensterLookup->SetMasterdataSource(master, S("IS_ID"));
    FKeuzes->SetMasterdataSource(master, S("IS_ID"));
    FKeuzes->Open();
    // Its AfterOpen calls HerlaadKlassen. With no school year chosen yet, FSJ is -1 and the
    // classes wait for SchooljaarChange.
    FVensterLookup->Open();
}

// FKlassenPaneel is null until the constructor has built it. A width of 820 gives the classes 410.
void TKlasTijdsvensterForm::resizeEvent(QResizeEvent* event)
{
    TQumoDBForm::resizeEvent(event);
    // The classes always take half of the screen's width.
    if (FKlassenPaneel)
        FKlassenPaneel->setFixedWidth(event->size().width() / 2);
}

// Tries to select the current working year by its text. When the list has no match the look-up is
// set to -1, the id that HerlaadKlassen takes as no year.
void TKlasTijdsvensterForm::SchooljarenOpened()
{
    const QString werkjaar = QString::number(Adminprefs::WerkJaar());
    if (FSchooljaar->LookupText(werkjaar))
        return;
    FSchooljaar->SetLookupID(-1);
}

void TKlasTijdsvensterForm::SchooljaarChange()
{
    // A change reported while the classes are being reloaded is ignored, and FSJ keeps the year
    // that reload is using.
    if (FLaden)
        return;
    FSJ = FSchooljaar->GetLookupID();
    HerlaadKlassen();
}

// Reads the classes for the chosen year and the institution of the master browser. Both
// SchooljaarChange and the opening of FVensterLookup come here, so it copes with whichever of the
// two arrives first.
void TKlasTijdsvensterForm::HerlaadKlassen()
{
    if (FLaden || FSJ == -1)
        return;
    // Restores FLaden on each way out, exceptions included; otherwise one failed opening would
    // block later reloads.
    const QScopedValueRollback<bool> guard(FLaden, true);
    bool ok = false;
    // The year is the start of the code: "2023-2024" gives 2023, and WerkDatum below becomes 1
    // September 2023. An id that is not in the list gives an empty text, the conversion fails and
    // the method returns before the classes are closed.
    const int jaar = FSchooljaren->Lookup(S("SJ_ID"), FSJ, S("SJ_CODE")).toString().left(4).toInt(&ok);
    if (!ok)
        return;
    // Without a master browser, or without a source that has IS_ID, the parameter becomes -1.
    TDataSource* instelling = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")) : nullptr;
    FKlassen->Close();
    // The ticks belong to the classes of the previous reading and must not carry over to the new
    // list.
    Aangevinkt().Clear();
    FKlassen->ParamByName(S("IS_ID"))->SetValue(
        instelling ? Basescreens::CurrentID(instelling->DataSet(), "IS_ID") : qint64(-1));
    FKlassen->ParamByName(S("WerkDatum"))->SetValue(QDate(jaar, 9, 1));
    FKlassen->Open();
}

// ---------------------------------------------------------- window choice

TSelTijdsvensterform::TSelTijdsvensterform(QWidget* parent) : TQumoDBForm(parent)
{
    Regbadges::Toepassen(*this, StaticClassName());
    setWindowTitle(Caption());

    FTijden = CreateClientDataSet(S(cSelectTijdsvensterProvider), S("CDSTijden"));
    FTijden->SetReadOnly(true);
    FTijden->Sort(S("TV_CODE"));
    // Shows the general hours beside code and description, and prepares them as time fields after
    // each opening.
    FTijden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"TV_CODE", "Code"},
                                {"TV_OMSCHRIJVING", "Omschrijving"},
                                {"TV_UURBEGIN", "Begin uur"},
                                {"TV_UURTELAAT", "Te laat uur"},
                                {"TV_UUREINDE", "Eind uur"}});
        for (const QString& veld : Kaartregels::AlgemeneVelden())
            Kaartregels::MaakTijdVeld(*dataSet.FieldByName(veld));
    };
    TDataSource* bron = CreateDataSource(FTijden);
    SetMainDataSource(bron);

    auto* grid = Named<TQumoDBgrid>(S("GRTijden"), this);
    grid->SetDataSource(bron);
    grid->SetReadOnly(true);
    // A double click closes the dialog with the same result as the Ok button.
    grid->OnDblClick = [this] { SetModalResult(mrOk); };

    FOk = Named<QPushButton>(S("BOk"), S("Ok"), this);
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    FCancel = Named<QPushButton>(S("BCancel"), S("Cancel"), this);
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(FOk);
    knoppen->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(knoppen);
    resize(560, 360);
}

// Reads the parameter itself, so no second copy of the id can drift from the list. Before an id is
// set, an empty value reads as 0.
int TSelTijdsvensterform::Instelling() const
{
    return FTijden->ParamByName(S("IS_ID"))->Value().toInt();
}

void TSelTijdsvensterform::SetInstelling(int isID)
{
    // Both tests count: a closed list must open even when the parameter already holds this id, and
    // an open one for the same institution keeps its current row.
    if (FTijden->Active() && Instelling() == isID)
        return;
    FTijden->Close();
    FTijden->ParamByName(S("IS_ID"))->SetValue(isID);
    FTijden->Open();
}
