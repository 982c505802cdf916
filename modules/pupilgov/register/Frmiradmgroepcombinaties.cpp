/*
 * Lets a user put together named combinations of administrative groups for an institution. The
 * upper grid holds the combinations; the two lists below it hold the groups on offer and the
 * members of the current combination. Scrolling through the combinations filters the member list
 * again, and both ways of adding first post a pending combination, so that new members have an ID
 * to point to. FSelectie moves rows between the lists by copying fields. The splitter sizes are
 * kept with the form's settings.
 */
#include "Frmiradmgroepcombinaties.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

// The datasets and their data sources come first, then the selection manager that links two of
// them, then the widgets. The grids, edits and FSelectie take the data sources made above them, so
// this order has to stay.
TIRAdmGroepCombinatiesForm::TIRAdmGroepCombinatiesForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FSelectie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("LL Inschrijvingsregister Adm Groep Combinaties"));
    SetGroup(S("Inschrijvingsregister"));
    SetDefaultBrowserForm(S("TIRBrowseRegistersForm"));

    FCDSCombinaties = CreateClientDataSet(S("DSPIRAGCombinaties"), S("CDSCombinaties"));
    FCDSCombinaties->SetIDField(S("IRA_ID"));
    // A new combination takes its institution from the IS_ID parameter of its own dataset, so that
    // it lands under the institution whose combinations are on screen.
    FCDSCombinaties->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(S("IRA_INSTELLING_FK"))->SetValue(FCDSCombinaties->ParamByName(S("IS_ID"))->Value());
    };
    // The texts are trimmed before the test, so a code of three spaces is refused like an empty
    // one. The error leaves the post undone, also when the post was started by BewaarCombinatie.
    FCDSCombinaties->BeforePost = [](TDataSet& ds) {
        if (ds.FieldByName(S("IRA_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de combinatie is verplicht."));
        if (ds.FieldByName(S("IRA_OMSCHRIJVING"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving van de combinatie is verplicht."));
    };
    FCDSCombinaties->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"IRA_CODE", "Code"}, {"IRA_OMSCHRIJVING", "Omschrijving"}});
    };
    FCDSCombinaties->AfterScroll = [this](TDataSet&) { FilterLeden(); };
    TDataSource* combinaties = CreateDataSource(FCDSCombinaties);
    SetMainDataSource(combinaties);
    SetMasterKey(FCDSCombinaties, S("IS_ID"));

    FCDSLeden = CreateClientDataSet(S("DSPIRAGCombinatieDetails"), S("CDSLeden"));
    FCDSLeden->SetIDField(S("IRD_ID"));
    // The fields copied by FSelectie do not include the combination, so the link to it is filled
    // in here. This counts on a current combination with an ID, which BewaarCombinatie checks
    // before members are added.
    FCDSLeden->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(S("IRD_AGCOMBINATIE_FK"))->SetValue(FCDSCombinaties->FieldByName(S("IRA_ID"))->Value());
    };
    FCDSLeden->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"AG_CODE", "Code"}, {"AG_OMSCHRIJVING", "Omschrijving"}});
        FilterLeden();
    };
    TDataSource* leden = CreateDataSource(FCDSLeden);
    // The key is the institution, not the combination: the members of all its combinations are
    // loaded together and FilterLeden narrows them to the current one.
    SetMasterKey(FCDSLeden, S("IS_ID"));
    FCDSBeschikbaar = CreateClientDataSet(S("DSPIRBeschikbareAG"), S("CDSBeschikbaar"));
    FCDSBeschikbaar->SetReadOnly(true);
    FCDSBeschikbaar->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"AG_CODE", "Code"}, {"AG_OMSCHRIJVING", "Omschrijving"}});
    };
    TDataSource* beschikbaar = CreateDataSource(FCDSBeschikbaar);
    SetMasterKey(FCDSBeschikbaar, S("IS_ID"));
    FCDSGraden = CreateClientDataSet(S("ParmDropDown"), S("CDSGraden"));
    FCDSGraden->SetReadOnly(true);
    FCDSGraden->ParamByName(S("P_TYPE"))->SetValue(S("KGGR"));

    FSelectie->SetListDatasource(beschikbaar);
    FSelectie->SetSelectionDatasource(leden);
    // The ID of the group gets another field name in the member row. Code and description are
    // copied as well because the member grid shows just those two; without them an added row would
    // look blank.
    FSelectie->AddCopyField(S("AG_ID"), S("IRD_ADMGROEP_FK"));
    FSelectie->AddCopyField(S("AG_CODE"), S("AG_CODE"));
    FSelectie->AddCopyField(S("AG_OMSCHRIJVING"), S("AG_OMSCHRIJVING"));
    FSelectie->SetUniqueListKey(S("AG_ID"));

    // the master grid and the record panel
    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* grid = Named<TQumoDBgrid>(S("GRCombinaties"), this);
    grid->SetDataSource(combinaties);
    auto* code = Named<TQumoDBEdit>(S("EDCode"), this);
    code->Bind(combinaties, S("IRA_CODE"));
    auto* omschrijving = Named<TQumoDBEdit>(S("EDOmschrijving"), this);
    omschrijving->Bind(combinaties, S("IRA_OMSCHRIJVING"));
    auto* fiche = new QWidget(this);
    auto* velden = new QFormLayout(fiche);
    velden->addRow(S("Code"), code);
    velden->addRow(S("Omschrijving"), omschrijving);

    // the two lists
    FCBGraad = Named<QComboBox>(S("CBGraad"), this);
    connect(FCBGraad, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { FilterGraad(); }); });
    auto* beschikbaarGrid = Named<TQumoDBgrid>(S("GRBeschikbaar"), this);
    beschikbaarGrid->SetDataSource(beschikbaar);
    beschikbaarGrid->OnDblClick = Guarded([this] { Toevoegen(); });
    auto* ledenGrid = Named<TQumoDBgrid>(S("GRGeselecteerd"), this);
    ledenGrid->SetDataSource(leden);
    // Makes a button that runs one of the four transfer methods. The click handler captures the
    // method pointer by value, since the parameter is gone by the time of the click.
    const auto knop = [this](const char* name, const char* tekst,
                             void (TIRAdmGroepCombinatiesForm::*slot)()) {
        auto* b = Named<QPushButton>(S(name), S(tekst), this);
        connect(b, &QPushButton::clicked, this, Guarded([this, slot] { (this->*slot)(); }));
        return b;
    };
    auto* links = new QWidget(this);
    auto* ll = new QVBoxLayout(links);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(S("Beschikbare Administratieve groepen"), links));
    auto* filter = new QHBoxLayout();
    auto* filterLabel = new QLabel(S("Filter op graad"), links);
    filterLabel->setBuddy(FCBGraad);
    filter->addWidget(filterLabel);
    filter->addWidget(FCBGraad, 1);
    ll->addLayout(filter);
    ll->addWidget(beschikbaarGrid, 1);
    auto* midden = new QWidget(this);
    auto* ml = new QVBoxLayout(midden);
    ml->addStretch(1);
    ml->addWidget(knop("BToevoegen", "Toevoegen", &TIRAdmGroepCombinatiesForm::Toevoegen));
    ml->addWidget(knop("BVerwijderen", "Verwijderen", &TIRAdmGroepCombinatiesForm::Verwijderen));
    ml->addWidget(knop("BAllesToevoegen", "Alle klassen toevoegen", &TIRAdmGroepCombinatiesForm::AllesToevoegen));
    ml->addWidget(knop("BAllesVerwijderen", "Alle klassen verwijderen", &TIRAdmGroepCombinatiesForm::AllesVerwijderen));
    ml->addStretch(1);
    auto* rechts = new QWidget(this);
    auto* rl = new QVBoxLayout(rechts);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(new QLabel(S("Geselecteerde administratieve groepen"), rechts));
    rl->addWidget(ledenGrid, 1);
    FLijsten = Named<QSplitter>(S("SPLijsten"), this);
    FLijsten->addWidget(links);
    FLijsten->addWidget(midden);
    FLijsten->addWidget(rechts);
    auto* boven = new QWidget(this);
    auto* bl = new QVBoxLayout(boven);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(grid, 1);
    bl->addWidget(fiche);
    FVertical = Named<QSplitter>(S("SPFiche"), Qt::Vertical, this);
    FVertical->addWidget(boven);
    FVertical->addWidget(FLijsten);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FVertical, 1);
    resize(900, 600);
}

// Defined here and not in the header, because the header merely declares TRecSelectionManager and
// the unique_ptr needs the complete type to destroy it.
TIRAdmGroepCombinatiesForm::~TIRAdmGroepCombinatiesForm() = default;

void TIRAdmGroepCombinatiesForm::InitDataModule()
{
    FCDSGraden->Open();
    // The first item added to an empty combo box changes its current index, which would run
    // FilterGraad while the list is still being filled.
    const QSignalBlocker stil(FCBGraad);
    // The blank first entry carries -1, which FilterGraad takes as no filter.
    FCBGraad->addItem(QString(), -1);
    for (FCDSGraden->First(); !FCDSGraden->Eof(); FCDSGraden->Next())
        FCBGraad->addItem(FCDSGraden->FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                          FCDSGraden->FieldByName(S("P_ID"))->AsInteger());
    FCBGraad->setCurrentIndex(0);
}

// Shows the members of the current combination. With ID 42 the filter reads "IRD_AGCOMBINATIE_FK =
// 42"; without a combination, or with one that has no ID yet, it compares with -1. Called on each
// scroll of the combinations, when the members open and after a save.
void TIRAdmGroepCombinatiesForm::FilterLeden()
{
    if (!FCDSLeden->Active())
        return;
    const bool met = FCDSCombinaties->Active() && !FCDSCombinaties->IsEmpty()
                     && !FCDSCombinaties->FieldByName(S("IRA_ID"))->IsNull();
    FCDSLeden->SetFilter(S("IRD_AGCOMBINATIE_FK = ")
                         + (met ? FCDSCombinaties->FieldByName(S("IRA_ID"))->AsString() : S("-1")));
    FCDSLeden->SetFiltered(true);
}

void TIRAdmGroepCombinatiesForm::FilterGraad()
{
    // A grade with ID 7 gives the filter "AG_GRAAD_FKP = 7". The blank entry (-1) or no selection
    // switches filtering off, so that all available groups show.
    const int graad = FCBGraad->currentIndex() >= 0 ? FCBGraad->currentData().toInt() : -1;
    FCDSBeschikbaar->SetFilter(graad > 0 ? S("AG_GRAAD_FKP = %1").arg(graad) : QString());
    FCDSBeschikbaar->SetFiltered(graad > 0);
}

// Brings the form in the state that adding members needs: the combination posted, an ID present,
// the member dataset open and filtered on that ID. The post comes before the ID test, as a
// combination still being typed may not have one.
void TIRAdmGroepCombinatiesForm::BewaarCombinatie()
{
    if (FCDSCombinaties->State() == dsEdit || FCDSCombinaties->State() == dsInsert)
        FCDSCombinaties->Post();
    if (!FCDSCombinaties->Active() || FCDSCombinaties->IsEmpty() || FCDSCombinaties->FieldByName(S("IRA_ID"))->IsNull())
        Qumoutils::RaiseClientError(S("Bewaar eerst de combinatie."));
    // The members shown are those of the saved combination.
    if (!FCDSLeden->Active()) {
        FCDSLeden->ParamByName(S("IS_ID"))->SetValue(FCDSCombinaties->ParamByName(S("IS_ID"))->Value());
        FCDSLeden->Open();
    }
    FilterLeden();
}

void TIRAdmGroepCombinatiesForm::Toevoegen()
{
    BewaarCombinatie();
    FSelectie->SelectCurrent();
}

void TIRAdmGroepCombinatiesForm::Verwijderen()
{
    // No save is needed first: this works on member rows that are already there.
    FSelectie->UnSelectCurrent();
}

void TIRAdmGroepCombinatiesForm::AllesToevoegen()
{
    BewaarCombinatie();
    FSelectie->SelectAll();
}

void TIRAdmGroepCombinatiesForm::AllesVerwijderen()
{
    FSelectie->UnSelectAll();
}

void TIRAdmGroepCombinatiesForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Index 1 is the height of the lower pane and, on the next line, index 2 the width of the
    // selected list. QList::value gives 0 when a pane is missing.
    ini.WriteInteger(section, S("Fiche"), FVertical->sizes().value(1));
    ini.WriteInteger(section, S("Right"), FLijsten->sizes().value(2));
}

void TIRAdmGroepCombinatiesForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to run before the two reads below, which look in the new section only.
    MoveOldSettings(ini, S("Settings"), section, {S("Fiche"), S("Right")});
    const int fiche = ini.ReadInteger(section, S("Fiche"), 0);
    // Without a stored height the splitter keeps its own division. With a height of 600 and 250
    // stored, the panes get 350 and 250; the upper one is asked for at least 100.
    if (fiche > 0)
        FVertical->setSizes({qMax(100, FVertical->height() - fiche), fiche});
    // The selected list takes half of the data panel unless kept.
    const int totaal = qMax(300, FLijsten->width());
    // The button column gets a fixed 160. With a width of 900 and nothing stored the right list
    // gets 450, which leaves 900 - 450 - 160 = 290 for the left one; the left is asked for at
    // least 50.
    const int rechts = ini.ReadInteger(section, S("Right"), totaal / 2);
    FLijsten->setSizes({qMax(50, totaal - rechts - 160), 160, rechts});
}
