/*
 * Maintains what an institution offers: its organised subjects, its subject groups with their
 * subjects, its curricula, and the links between curricula and subjects seen from either side.
 * Each form opens its main list by a key of the master record, and new records take their foreign
 * key from that same parameter. The pickers need a list of their own, limited to the institution,
 * which DoSetMasterBrowser opens once the master is known. The two link forms share a base that
 * holds the dataset and the grade switches; they add their own key and picker and then have the
 * base build the screen. One table of switch fields drives the defaults, the column titles and the
 * check boxes.
 */
#include "Frmstudieaanbod.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

using Schoolorgutils::Keuze;

constexpr auto cOffVakProvider = "DSPSelectISOffVak";
constexpr auto cDKOOffVakProvider = "DSPSelectDKOISOffVak";
// Compared with the institution's main-structure code to decide which of the two providers above
// lists the official subjects.
constexpr auto cDKOHoofdstructuur = "316";

// The text serves as tool tip too. The parent is the context of the connection, so the action is
// no longer called once the parent is gone.
QPushButton* Knop(QWidget* parent, const char* name, const char* text, std::function<void()> action)
{
    auto* button = Named<QPushButton>(S(name), S(text), parent);
    button->setToolTip(S(text));
    QObject::connect(button, &QPushButton::clicked, parent, TQumoForm::Guarded(std::move(action)));
    return button;
}

// Copies the parameter the list was opened with into the foreign key of a new record, so the
// record belongs to the master on screen. When the list has no such parameter the field is left
// alone.
void VulVanMaster(TDataSet& dataSet, const char* field, TQumoClientDataSet* lijst, const char* param)
{
    if (TParam* p = lijst->FindParam(S(param)))
        dataSet.FieldByName(S(field))->SetValue(p->Value());
}

} // namespace

// --- organised subjects

TIngVakForm::TIngVakForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Ingerichte vakken overzicht"));
    SetTabCaption(S("Ingerichte vakken"));
    SetGroup(S("Organisatie"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));
    AddReportDef(S("Overzicht ingerichte vakken"), S("oiv.arf"), true);
    AddReportDef(S("Fiche met leerplannen"), S("fiv.arf"));
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        // Taken from the parameter and not from a record, so the report also has its institution
        // when the list is empty.
        params << S("IS_ID=") + CDSIngVak->ParamByName(S("IS_ID"))->AsString();
    };

    CDSHoofd = CreateClientDataSet(S("DSPSelectISHoof"), S("CDSHoofd"));
    CDSHoofd->SetReadOnly(true);
    CDSOffVak = CreateClientDataSet(S(cOffVakProvider), S("CDSOffVak"));
    CDSOffVak->SetReadOnly(true);
    CDSOffVak->SetIndexFieldNames(S("OV_CODE"));
    CDSOffVak->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"OV_CODE", "Code"},
                                {"OV_OMSCHRIJVING", "Omschrijving"},
                                {"OV_RUBRICERING", "Rubricering"},
                                {"OV_TAALVAK", "Taalvak"},
                                {"OV_HOOFDSTRUCTUUR", "Hoofdstructuur"}});
    };
    CDSIngVak = CreateClientDataSet(S("DSPIngVak"), S("CDSIngVak"));
    CDSIngVak->SetIDField(S("IV_ID"));
    CDSIngVak->SetIndexFieldNames(S("IV_CODE"));
    CDSIngVak->SetConfirmDelete(true);
    // Runs for records added by hand as well as for those VoegToe appends, which is why VoegToe
    // sets neither the flags nor the institution.
    CDSIngVak->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IV_FLAGS"))->SetAsInteger(0);
        VulVanMaster(dataSet, "IV_INSTELLING_FK", CDSIngVak, "IS_ID");
    };
    CDSIngVak->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IV_CODE", "Code"},
                                {"IV_NAAMGEBRUIKER", "Gebruikersnaam"},
                                {"IV_RUBRICERING", "Rubricering"},
                                {"OV_CODE", "Officieel vak"},
                                {"OV_OMSCHRIJVING", "Omschrijving officieel vak"}});
        Schoolorgutils::SetRequired(dataSet, {"IV_CODE", "IV_OFFICIEELVAK_FK"});
    };
    // The filter on main structure holds for both lists.
    const auto filter = [this](TDataSet& dataSet, bool& accept) {
        // The combo box is made further down, hence the test on null. The code is read at each
        // call, so a new choice needs no new handler; the empty first item lets every record
        // through.
        const QString code = CBFilter ? CBFilter->currentData().toString() : QString();
        accept = code.isEmpty() || dataSet.FieldByName(S("OV_HOOFDSTRUCTUUR"))->AsString() == code;
    };
    CDSIngVak->OnFilterRecord = filter;
    CDSOffVak->OnFilterRecord = filter;
    DSIngVak = CreateDataSource(CDSIngVak);
    DSOffVak = CreateDataSource(CDSOffVak);
    SetMainDataSource(DSIngVak);
    SetMasterKey(CDSIngVak, S("IS_ID"));
    SetFieldsToParams({S("IV_ID")});
    AddFormLink(S("Leerplannen"), S("Leerplannen"), S("TLeerplanPerIVForm"));

    auto* tools = CreateRecordToolBar(S("TBIngVak"));
    CBFilter = new QComboBox(this);
    CBFilter->setObjectName(S("CBFilter"));
    // The blank item stands for no filter. It is added before the signal is connected, because the
    // first item changes the current index and would already run FilterGekozen.
    CBFilter->addItem(QString(), QString());
    connect(CBFilter, &QComboBox::currentIndexChanged, this, Guarded([this] { FilterGekozen(); }));
    auto* filterRij = new QHBoxLayout();
    auto* filterLabel = new QLabel(S("&Filter"), this);
    filterLabel->setBuddy(CBFilter);
    filterRij->addWidget(filterLabel);
    filterRij->addWidget(CBFilter);
    filterRij->addStretch(1);

    PCIngVak = new QTabWidget(this);
    PCIngVak->setObjectName(S("PCIngVak"));
    auto* fiche = Named<QWidget>(S("TSFiche"), PCIngVak);
    auto* ficheGrid = Schermdelen::Grid(fiche, "GRIngVak", DSIngVak);
    auto* ficheVorm = new QFormLayout();
    Schoolorgutils::AddEdit(ficheVorm, fiche, "EDCode", DSIngVak, "IV_CODE", "&Code");
    // The picker searches by OV_CODE and keeps the chosen OV_ID in IV_OFFICIEELVAK_FK.
    auto* offVak = Keuze(fiche, "LEOffVak", CDSOffVak, "OV_ID", "OV_CODE", DSIngVak, "IV_OFFICIEELVAK_FK");
    offVak->SetSearchTitle(S("Selecteer een officieel vak"));
    offVak->OnChange = [this, offVak] {
        // The fields below may only be written while the record is being edited or inserted; in
        // any other state the change is ignored.
        if (CDSIngVak->State() != dsEdit && CDSIngVak->State() != dsInsert)
            return;
        const qint64 id = offVak->GetLookupID();
        // These columns describe the official subject, not the organised one. Copying them keeps
        // the grid in step with the choice before the list is read again, and OV_HOOFDSTRUCTUUR is
        // also what the filter tests. With no choice, an id below 0, they are emptied.
        for (const char* veld : {"OV_CODE", "OV_OMSCHRIJVING", "OV_HOOFDSTRUCTUUR"})
            CDSIngVak->FieldByName(S(veld))->SetValue(
                id >= 0 ? CDSOffVak->Lookup(S("OV_ID"), QVariant(id), S(veld)) : QVariant());
        // The rubric is stored with the organised subject itself but follows the official one, so
        // its edit box below is read-only.
        CDSIngVak->FieldByName(S("IV_RUBRICERING"))
            ->SetValue(id >= 0 ? CDSOffVak->Lookup(S("OV_ID"), QVariant(id), S("OV_RUBRICERING")) : QVariant());
    };
    ficheVorm->addRow(S("&Officieel vak"), offVak);
    Schoolorgutils::AddEdit(ficheVorm, fiche, "EDGebruikersnaam", DSIngVak, "IV_NAAMGEBRUIKER", "&Gebruikersnaam");
    auto* rubricering = Schoolorgutils::AddEdit(ficheVorm, fiche, "EDRubricering", DSIngVak, "IV_RUBRICERING", "Rubricering");
    rubricering->setReadOnly(true);
    auto* ficheLayout = new QVBoxLayout(fiche);
    ficheLayout->addWidget(ficheGrid, 1);
    ficheLayout->addLayout(ficheVorm);
    PCIngVak->addTab(fiche, S("Fiche"));

    auto* keuze = Named<QWidget>(S("TSKeuzelijst"), PCIngVak);
    auto* grOff = Schermdelen::Grid(keuze, "GROffVak", DSOffVak);
    grOff->SetReadOnly(true);
    // Shares its data source with the grid on the first tab, so both tabs stand on the same record
    // and the edits under this grid change that record.
    auto* grIng = Schermdelen::Grid(keuze, "GRIngVakKeuze", DSIngVak);
    auto* knoppen = new QVBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(Knop(keuze, "BOffVakToevoegen", "Officiëel vak toevoegen", [this] { OffVakToevoegen(); }));
    knoppen->addWidget(
        Knop(keuze, "BAlleOffVakkenToevoegen", "Alle officiële vakken toevoegen", [this] { AlleOffVakkenToevoegen(); }));
    knoppen->addWidget(Knop(keuze, "BIngVakVerwijderen", "Ingericht vak verwijderen", [this] { IngVakVerwijderen(); }));
    knoppen->addWidget(
        Knop(keuze, "BAlleIngVakkenVerwijderen", "Alle ingerichte vakken verwijderen", [this] { AlleIngVakkenVerwijderen(); }));
    knoppen->addStretch(1);
    auto* editor = new QFormLayout();
    Schoolorgutils::AddEdit(editor, keuze, "EDKeuzeCode", DSIngVak, "IV_CODE", "Code");
    Schoolorgutils::AddEdit(editor, keuze, "EDKeuzeNaam", DSIngVak, "IV_NAAMGEBRUIKER", "Naam");
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(grIng, 1);
    rechts->addLayout(editor);
    auto* keuzeLayout = new QHBoxLayout(keuze);
    keuzeLayout->addWidget(grOff, 1);
    keuzeLayout->addLayout(knoppen);
    keuzeLayout->addLayout(rechts, 1);
    PCIngVak->addTab(keuze, S("Keuzelijst"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(filterRij);
    layout->addWidget(PCIngVak, 1);
}

TIngVakForm::~TIngVakForm() = default;

// The institution's main-structure code, from whichever field its dataset offers: the code itself,
// or a key that is looked up in CDSHoofd. With key 12 and a row with P_ID 12 and P_CODE "316" the
// result is "316". Empty when there is no institution, neither field exists, or CDSHoofd is not
// open for the lookup.
QString TIngVakForm::Hoofdstructuur() const
{
    if (!FInstelling || !FInstelling->DataSet())
        return QString();
    TDataSet* instelling = FInstelling->DataSet();
    if (TField* veld = instelling->FindField(S("SC_HOOFDSTRUCTUUR")))
        return veld->AsString();
    if (TField* veld = instelling->FindField(S("SC_HOOFDSTRUCTUUR_FKP")))
        if (CDSHoofd->Active())
            return CDSHoofd->Lookup(S("P_ID"), veld->Value(), S("P_CODE")).toString();
    return QString();
}

// Points the two helper lists at the institution of the new master. The main structures come
// first, because they fill the filter box and because Hoofdstructuur may need them to choose the
// provider of the official subjects.
void TIngVakForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!FInstelling || !FInstelling->DataSet())
        return;
    const QVariant is = FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value();
    CDSHoofd->Close();
    CDSHoofd->ParamByName(S("IS_ID"))->SetValue(is);
    CDSHoofd->Open();
    {
        // Emptying and refilling the box changes its index several times; without the blocker each
        // change would run FilterGekozen on a half-filled list.
        const QSignalBlocker blocker(CBFilter);
        CBFilter->clear();
        CBFilter->addItem(QString(), QString());
        // The user sees code and description, but the item's data is the code alone, since that is
        // what the filter compares with OV_HOOFDSTRUCTUUR.
        for (CDSHoofd->First(); !CDSHoofd->Eof(); CDSHoofd->Next())
            CBFilter->addItem(CDSHoofd->FieldByName(S("P_CODE"))->AsString() + S(" ")
                                  + CDSHoofd->FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                              CDSHoofd->FieldByName(S("P_CODE"))->AsString());
    }
    // Arts schools choose among the arts-education subjects.
    CDSOffVak->Close();
    // Provider and parameter are both set while the list is closed, so that the opening below uses
    // the new pair.
    CDSOffVak->SetProvName(Hoofdstructuur() == S(cDKOHoofdstructuur) ? S(cDKOOffVakProvider) : S(cOffVakProvider));
    CDSOffVak->ParamByName(S("IS_ID"))->SetValue(is);
    CDSOffVak->Open();
}

void TIngVakForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Tab 1 is the pick list, tab 0 the detail tab. This runs at every show event, so a tab chosen
    // earlier is not kept when the form is shown again.
    PCIngVak->setCurrentIndex(Adminprefs::TypeSchool() == tsDKO ? 1 : 0);
}

void TIngVakForm::FilterGekozen()
{
    // An empty code switches the filter off on both lists, so they always show the same main
    // structure.
    const bool aan = !CBFilter->currentData().toString().isEmpty();
    for (TQumoClientDataSet* lijst : {CDSIngVak, CDSOffVak}) {
        lijst->SetFiltered(aan);
        // Going from one code to another leaves the filter switched on, so the records have to be
        // tested again explicitly.
        if (aan)
            lijst->RefreshFilter();
    }
}

// Makes an organised subject from the current official one and posts it at once. Both the single
// and the add-all button come here; the caller sees to it that both lists are open and that there
// is a current official subject.
void TIngVakForm::VoegToe()
{
    const QVariant ov = CDSOffVak->FieldByName(S("OV_ID"))->Value();
    // An official subject already organised is not added again.
    if (!CDSIngVak->Lookup(S("IV_OFFICIEELVAK_FK"), ov, S("IV_ID")).isNull())
        return;
    // Appending runs OnNewRecord, which fills the flags and the institution before the fields
    // below are set.
    CDSIngVak->Append();
    CDSIngVak->FieldByName(S("IV_OFFICIEELVAK_FK"))->SetValue(ov);
    // The official code and description serve as first values for the own code and user name,
    // which stay editable.
    CDSIngVak->FieldByName(S("IV_CODE"))->SetValue(CDSOffVak->FieldByName(S("OV_CODE"))->Value());
    CDSIngVak->FieldByName(S("OV_CODE"))->SetValue(CDSOffVak->FieldByName(S("OV_CODE"))->Value());
    CDSIngVak->FieldByName(S("IV_RUBRICERING"))->SetValue(CDSOffVak->FieldByName(S("OV_RUBRICERING"))->Value());
    CDSIngVak->FieldByName(S("OV_OMSCHRIJVING"))->SetValue(CDSOffVak->FieldByName(S("OV_OMSCHRIJVING"))->Value());
    CDSIngVak->FieldByName(S("IV_NAAMGEBRUIKER"))->SetValue(CDSOffVak->FieldByName(S("OV_OMSCHRIJVING"))->Value());
    // Without this value the new record would fail the filter whenever a main structure is chosen.
    CDSIngVak->FieldByName(S("OV_HOOFDSTRUCTUUR"))->SetValue(CDSOffVak->FieldByName(S("OV_HOOFDSTRUCTUUR"))->Value());
    CDSIngVak->Post();
}

void TIngVakForm::OffVakToevoegen()
{
    // Both lists must be open and there must be an official subject to copy; otherwise the button
    // does nothing.
    if (!CDSOffVak->Active() || CDSOffVak->IsEmpty() || !CDSIngVak->Active())
        return;
    VoegToe();
}

void TIngVakForm::AlleOffVakkenToevoegen()
{
    // An empty list needs no test here, as the loop then ends at once.
    if (!CDSOffVak->Active() || !CDSIngVak->Active())
        return;
    // The grid is held still while the loop walks through the list it shows.
    CDSOffVak->DisableControls();
    try {
        // The walk follows the filter, so with a main structure chosen only its subjects are
        // added. VoegToe passes over those already present: of five official subjects with two
        // organised, three are appended, and a second run adds none.
        for (CDSOffVak->First(); !CDSOffVak->Eof(); CDSOffVak->Next())
            VoegToe();
    } catch (...) {
        // Display must be switched on again on this path too, or the grid would stay frozen.
        // Subjects posted before the error remain in the list.
        CDSOffVak->EnableControls();
        throw;
    }
    CDSOffVak->EnableControls();
}

void TIngVakForm::IngVakVerwijderen()
{
    // Works on the current record of the shared data source, whichever tab it was selected on.
    if (!CDSIngVak->Active() || CDSIngVak->IsEmpty())
        return;
    CDSIngVak->Delete();
}

void TIngVakForm::AlleIngVakkenVerwijderen()
{
    if (!CDSIngVak->Active())
        return;
    // Goes back to the first record each time, because a deletion shifts the rest and a plain step
    // forward could pass over a record.
    while (!CDSIngVak->IsEmpty()) {
        CDSIngVak->First();
        CDSIngVak->Delete();
    }
}

// --- subject groups

TVGOverzichtForm::TVGOverzichtForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Vakkengroepen"));
    SetTabCaption(S("Vakkengroepen"));
    SetGroup(S("Organisatie"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));
    AddReportDef(S("Lijst van vakkengoepen in een instelling"), S("OVakG.arf"), true);
    AddReportDef(S("Fiche Vakgroep"), S("Fvakg.arf"));
    CDSVakkenGroep = CreateClientDataSet(S("DSPVakkenGroep"), S("CDSVakkenGroep"));
    CDSVakkenGroep->SetIDField(S("VG_ID"));
    // The group's institution comes from the parameter the list was opened with.
    CDSVakkenGroep->OnNewRecord = [this](TDataSet& dataSet) {
        VulVanMaster(dataSet, "VG_INSTELLING_FK", CDSVakkenGroep, "IS_ID");
    };
    CDSVakkenGroep->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VG_CODE", "Code"}, {"VG_NAAM", "Omschrijving"}});
        Schoolorgutils::SetRequired(dataSet, {"VG_CODE", "VG_NAAM"});
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IS_ID=") + CDSVakkenGroep->ParamByName(S("IS_ID"))->AsString();
        // The record's key is passed only when there is a record; the list report then still has
        // the institution.
        if (CDSVakkenGroep->Active() && !CDSVakkenGroep->IsEmpty())
            params << S("VG_ID=") + CDSVakkenGroep->FieldByName(S("VG_ID"))->AsString();
    };
    auto* ds = CreateDataSource(CDSVakkenGroep);
    SetMainDataSource(ds);
    SetMasterKey(CDSVakkenGroep, S("IS_ID"));
    SetFieldsToParams({S("VG_ID")});
    AddFormLink(S("Vakken in groep"), S("Vakken in groep"), S("TIngVakkenPerVGForm"), true);
    auto* tools = CreateRecordToolBar(S("TBVakkenGroep"));
    auto* grid = Schermdelen::Grid(this, "GRVakkenGroep", ds);
    auto* fiche = new QWidget(this);
    auto* vorm = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(vorm, fiche, "EDCode", ds, "VG_CODE", "&Code");
    Schoolorgutils::AddEdit(vorm, fiche, "EDOmschrijving", ds, "VG_NAAM", "&Omschrijving");
    Schoolorgutils::StackLayout(this, {tools, grid, fiche});
}

TIngVakkenPerVGForm::TIngVakkenPerVGForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Ingerichte vakken per vakkengroep"));
    SetTabCaption(S("Vakken in groep"));
    SetGroup(S("Organisatie"));
    SetDefaultBrowserForm(S("TVGOverzichtForm"));
    AddReportDef(S("Vakgroep Fiche : Bevat lijst van de vakken in deze vakkengroep"), S("Fvakg.arf"), true);
    CDSSelectIngVak = CreateClientDataSet(S("DSPSelectIngVak"), S("CDSSelectIngVak"));
    // Serves the picker only. It is opened by BindInstelling and not together with the main list.
    CDSSelectIngVak->SetReadOnly(true);
    CDSVakken = CreateClientDataSet(S("DSPVakkenGroepVakken"), S("CDSVakken"));
    CDSVakken->SetIDField(S("GI_ID"));
    // A new subject in the group starts as a basic subject, "+" being the value for Ja in the
    // combo box below, and with one hour.
    CDSVakken->OnNewRecord = [this](TDataSet& dataSet) {
        VulVanMaster(dataSet, "GI_VAKKENGROEP_FK", CDSVakken, "VG_ID");
        dataSet.FieldByName(S("GI_BASISVAK"))->SetAsString(S("+"));
        dataSet.FieldByName(S("GI_UREN"))->SetAsFloat(1);
    };
    CDSVakken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IngerichtVakCode", "Vak"},
                                {"IngerichtVakOmschrijving", "Omschrijving"},
                                {"GI_BASISVAK", "Basisvak"},
                                {"GI_UREN", "Aantal uren"}});
        Schoolorgutils::SetRequired(dataSet, {"GI_INGERICHTVAK_FK"});
        // A second chance to open the picker's list: when the master was set, the group's dataset
        // may not have been open yet, and BindInstelling then returned without doing anything.
        BindInstelling();
    };
    // The limits themselves are allowed: 0 and 999 pass, 999.5 does not. The error is raised
    // before posting, so the record is not posted, and the check also covers values that did not
    // come through the edit box.
    CDSVakken->BeforePost = [](TDataSet& dataSet) {
        const double uren = dataSet.FieldByName(S("GI_UREN"))->AsFloat();
        if (uren < 0 || uren > 999)
            Qumoutils::RaiseClientError(S("Het aantal uren moet liggen tussen 0 en 999."));
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("VG_ID=") + CDSVakken->ParamByName(S("VG_ID"))->AsString();
        const QVariant is = CDSSelectIngVak->ParamByName(S("IS_ID"))->Value();
        // A picker list that has not been given an institution yet yields 0 instead of an empty
        // value.
        params << S("IS_ID=%1").arg(is.isNull() ? 0 : is.toLongLong());
        params << S("SJ_ID=%1").arg(Adminprefs::WerkJaarID());
    };
    auto* ds = CreateDataSource(CDSVakken);
    SetMainDataSource(ds);
    SetMasterKey(CDSVakken, S("VG_ID"));
    auto* tools = CreateRecordToolBar(S("TBVakken"));
    auto* grid = Schermdelen::Grid(this, "GRVakken", ds);
    auto* fiche = new QWidget(this);
    auto* vorm = new QFormLayout(fiche);
    auto* vak = Keuze(fiche, "LEIngVak", CDSSelectIngVak, "IV_ID", "IV_CODE", ds, "GI_INGERICHTVAK_FK");
    auto* naam = Named<QLabel>(S("LIngVakNaam"), fiche);
    // The label next to the picker shows the user name that goes with the chosen code. It is read
    // from the picker's list, so it stays empty while that list is closed or nothing is chosen.
    vak->OnChange = [this, vak, naam] {
        const qint64 id = vak->GetLookupID();
        naam->setText(id >= 0 && CDSSelectIngVak->Active()
                          ? CDSSelectIngVak->Lookup(S("IV_ID"), QVariant(id), S("IV_NAAMGEBRUIKER")).toString()
                          : QString());
    };
    auto* vakRij = new QHBoxLayout();
    vakRij->addWidget(vak);
    vakRij->addWidget(naam, 1);
    vorm->addRow(S("&Ingericht vak"), vakRij);
    auto* basis = Named<TQumoDBComboBox>(S("CBBasisvak"), fiche);
    // The user sees Ja and Nee; the record holds "+" and "-".
    basis->SetItems({S("Ja"), S("Nee")}, {S("+"), S("-")});
    basis->Bind(ds, S("GI_BASISVAK"));
    vorm->addRow(S("&Basisvak"), basis);
    auto* uren = Schermdelen::Veld<TQumoDBEdit>(fiche, "EDUren", ds, "GI_UREN");
    // Only digits and a decimal sign: "+" and "-" are ignored.
    uren->setValidator(new QDoubleValidator(0, 999, 3, uren));
    vorm->addRow(S("&Aantal uren"), uren);
    Schoolorgutils::StackLayout(this, {tools, grid, fiche});
}

void TIngVakkenPerVGForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // This form's own key is the group, but the picker needs the institution. That is found
    // through the master's data source that carries the group's foreign key.
    FGroep = FindDataSourceWithField(master, S("VG_INSTELLING_FK"));
    BindInstelling();
}

// Opens the picker's list for the institution of the current group. Called both when the master is
// set and after the main list opens, in whichever order the data becomes available.
void TIngVakkenPerVGForm::BindInstelling()
{
    if (!FGroep || !FGroep->DataSet() || !FGroep->DataSet()->Active())
        return;
    const QVariant is = FGroep->DataSet()->FieldByName(S("VG_INSTELLING_FK"))->Value();
    // Groups of the same institution share the list, so moving between them does not fetch it
    // again.
    if (CDSSelectIngVak->Active() && CDSSelectIngVak->ParamByName(S("IS_ID"))->Value() == is)
        return;
    CDSSelectIngVak->Close();
    CDSSelectIngVak->ParamByName(S("IS_ID"))->SetValue(is);
    CDSSelectIngVak->Open();
}

// --- curricula

TleerplanForm::TleerplanForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Leerplannen"));
    SetTabCaption(S("Leerplannen"));
    SetGroup(S("Organisatie"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));
    AddReportDef(S("Overzicht leerplannen"), S("olp.arf"), true);
    AddReportDef(S("Fiche & ingerichte vakken in een leerplan"), S("flp.arf"));
    CDSLeerplan = CreateClientDataSet(S("DSPLeerplan"), S("CDSLeerplan"));
    CDSLeerplan->SetIDField(S("LP_ID"));
    // The curriculum is tied to the institution whose list is open.
    CDSLeerplan->OnNewRecord = [this](TDataSet& dataSet) {
        VulVanMaster(dataSet, "LP_INSTELLING_FK", CDSLeerplan, "IS_ID");
    };
    CDSLeerplan->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LP_CODE", "Code"}, {"LP_OMSCHRIJVING", "Omschrijving"}});
        Schoolorgutils::SetRequired(dataSet, {"LP_CODE"});
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IS_ID=") + CDSLeerplan->ParamByName(S("IS_ID"))->AsString();
        // The key of the curriculum is left out on an empty list; reading the field there would
        // have no record behind it.
        if (CDSLeerplan->Active() && !CDSLeerplan->IsEmpty())
            params << S("LP_ID=") + CDSLeerplan->FieldByName(S("LP_ID"))->AsString();
    };
    auto* ds = CreateDataSource(CDSLeerplan);
    SetMainDataSource(ds);
    SetMasterKey(CDSLeerplan, S("IS_ID"));
    SetFieldsToParams({S("LP_ID")});
    AddFormLink(S("IngVak"), S("IngVak"), S("TIVPerLeerplanForm"), true);
    auto* tools = CreateRecordToolBar(S("TBLeerplan"));
    auto* grid = Schermdelen::Grid(this, "GRLeerplan", ds);
    auto* fiche = new QWidget(this);
    auto* vorm = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(vorm, fiche, "EDCode", ds, "LP_CODE", "&Code");
    Schoolorgutils::AddEdit(vorm, fiche, "EDOmschrijving", ds, "LP_OMSCHRIJVING", "&Omschrijving");
    Schoolorgutils::StackLayout(this, {tools, grid, fiche});
}

namespace {

// One box of check boxes: its title and, per switch, the field name with its caption. The
// initializer_list does not own its elements; they live as long as the static table below, so a
// group should not be built from temporaries elsewhere.
struct TSwitchGroep
{
    const char* Titel;
    std::initializer_list<std::pair<const char*, const char*>> Velden;
};

// The one place where the switches are listed. A field added here has to exist in the datasets of
// both link forms, since the defaults, titles and check boxes all look it up by name. Names start
// with "IP_", because those three characters are cut off for column titles and object names. The
// order decides the place on screen.
const TSwitchGroep cSwitchGroepen[] = {
    {"1ste Graad (1G)", {{"IP_1G1A", "1A"}, {"IP_1G1B", "1B"}, {"IP_1G2", "2"}, {"IP_1GBLV", "BVL"}}},
    {"2de Graad (2G)",
     {{"IP_2G1ASO", "1 ASO"}, {"IP_2G1TSO", "1 TSO"}, {"IP_2G1KSO", "1 KSO"}, {"IP_2G1BSO", "1 BSO"},
      {"IP_2G2ASO", "2 ASO"}, {"IP_2G2TSO", "2 TSO"}, {"IP_2G2KSO", "2 KSO"}, {"IP_2G2BSO", "2 BSO"},
      {"IP_2G3BSO", "3 BSO"}}},
    {"3de Graad (3G)",
     {{"IP_3G1ASO", "1 ASO"}, {"IP_3G1TSO", "1 TSO"}, {"IP_3G1KSO", "1 KSO"}, {"IP_3G1BSO", "1 BSO"},
      {"IP_3G2ASO", "2 ASO"}, {"IP_3G2TSO", "2 TSO"}, {"IP_3G2KSO", "2 KSO"}, {"IP_3G2BSO", "2 BSO"},
      {"IP_3G3ASOV", "3 ASO V"}, {"IP_3G3TSOV", "3 TSO V"}, {"IP_3G3KSOV", "3 KSO V"}, {"IP_3G3BSOV", "3 BSO V"},
      {"IP_3G3BSOS", "3 BSO S"}, {"IP_3G3KSOS", "3 KSO S"}}},
    {"4de Graad (4G)", {{"IP_4G1BSO", "1 BSO"}, {"IP_4G2BSO", "2 BSO"}, {"IP_4G3BSO", "3 BSO"}}},
};

} // namespace

// Flattens the groups into one list of field names, in the order of the table.
QStringList TLeerplanPerForm::SwitchFields()
{
    QStringList velden;
    for (const TSwitchGroep& groep : cSwitchGroepen)
        for (const auto& [veld, titel] : groep.Velden)
            velden << S(veld);
    return velden;
}

// Sets up only what both link forms have in common. The derived constructor sets the master key
// and picker, wraps OnNewRecord and calls Bouw last, because the detail panel differs between
// them.
TLeerplanPerForm::TLeerplanPerForm(QWidget* parent, const char* provider) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Leerplannen per ingericht vak"));
    SetGroup(S("Organisatie"));
    CDSLinks = CreateClientDataSet(S(provider), S("CDSLinks"));
    CDSLinks->SetIDField(S("IP_ID"));
    // Every switch starts as "-", so a new link holds for no grade until a box is ticked. The
    // derived forms keep this handler and add their own key after it.
    CDSLinks->OnNewRecord = [](TDataSet& dataSet) {
        for (const QString& veld : SwitchFields())
            dataSet.FieldByName(veld)->SetAsString(S("-"));
    };
    CDSLinks->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Vak"}, {"LP_CODE", "Leerplan"}, {"LP_OMSCHRIJVING", "Omschrijving"}});
        // Keys and change data stay available to the code but get no column.
        dataSet.HideFields({"IP_ID", "IP_INGERICHTVAK_FK", "IP_LEERPLAN_FK", "IV_NAAMGEBRUIKER", "IP_VERANDERDDOOR",
                            "IP_VERANDERDOP"});
        // The switch columns are titled after their field ("2G1ASO").
        for (const QString& veld : SwitchFields())
            dataSet.FieldByName(veld)->SetDisplayLabel(veld.mid(3));
        Schoolorgutils::SetRequired(dataSet, {"IP_INGERICHTVAK_FK", "IP_LEERPLAN_FK"});
    };
    DSLinks = CreateDataSource(CDSLinks);
    SetMainDataSource(DSLinks);
}

TLeerplanPerForm::~TLeerplanPerForm() = default;

// Builds the screen around the detail panel of the derived form: toolbar, grid, that panel and, at
// the bottom, one box per grade with its switches bound to the current link.
void TLeerplanPerForm::Bouw(QWidget* fiche)
{
    auto* tools = CreateRecordToolBar(S("TBLinks"));
    auto* grid = Schermdelen::Grid(this, "GRLinks", DSLinks);
    auto* switches = new QWidget(this);
    auto* rij = new QHBoxLayout(switches);
    for (const TSwitchGroep& groep : cSwitchGroepen) {
        auto* box = new QGroupBox(S(groep.Titel), switches);
        auto* boxLayout = new QGridLayout(box);
        int i = 0;
        for (const auto& [veld, titel] : groep.Velden) {
            // The object name drops the "IP_" prefix: IP_2G1ASO becomes CB2G1ASO.
            auto* cb = Named<TQumoDBCheckBox>(S("CB") + S(veld).mid(3), box);
            cb->setText(S(titel));
            cb->Bind(DSLinks, S(veld));
            // Fills downwards, five to a column. In the second-grade box IP_2G2BSO has index 7 and
            // lands in row 2 of column 1, counted from 0; the fourteen switches of the third grade
            // take three columns.
            boxLayout->addWidget(cb, i % 5, i / 5);
            ++i;
        }
        rij->addWidget(box);
    }
    Schoolorgutils::StackLayout(this, {tools, grid, fiche, switches});
}

// The links seen from one organised subject: the subject is fixed by the master and the user picks
// the curriculum.
TLeerplanPerIVForm::TLeerplanPerIVForm(QWidget* parent) : TLeerplanPerForm(parent, "DSPOverzichtIVLeerplan")
{
    SetCaption(S("Struc Organisatie Ingerichte vakken leerplannen"));
    SetTabCaption(S("Leerplannen"));
    SetDefaultBrowserForm(S("TIngVakForm"));
    AddReportDef(S("Overzicht leerplannen"), S("olp.arf"));
    AddReportDef(S("Leerplannen per ingericht vak"), S("ivopl.arf"), true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IV_ID=") + CDSLinks->ParamByName(S("iv_id"))->AsString();
    };
    CDSSelectLeerplan = CreateClientDataSet(S("DSPSelectLeerplan"), S("CDSSelectLeerplan"));
    CDSSelectLeerplan->SetReadOnly(true);
    // Left the parameter of the links, right the master's field it is filled from.
    SetMasterKey(CDSLinks, S("iv_id=IV_ID"));
    // The base handler is copied first, because the assignment below replaces it; without the call
    // to the copy the switches of a new link would stay without their "-".
    const auto vulVak = CDSLinks->OnNewRecord;
    CDSLinks->OnNewRecord = [this, vulVak](TDataSet& dataSet) {
        vulVak(dataSet);
        VulVanMaster(dataSet, "IP_INGERICHTVAK_FK", CDSLinks, "iv_id");
    };
    auto* fiche = new QWidget(this);
    auto* vorm = new QFormLayout(fiche);
    auto* leerplan = Keuze(fiche, "LELeerplan", CDSSelectLeerplan, "LP_ID", "LP_OMSCHRIJVING", DSLinks, "IP_LEERPLAN_FK");
    vorm->addRow(S("&Leerplan"), leerplan);
    Bouw(fiche);
}

// Opens the list of curricula for the institution the subject belongs to.
void TLeerplanPerIVForm::DoSetMasterBrowser(TDataSource* master)
{
    TLeerplanPerForm::DoSetMasterBrowser(master);
    // The subject's own foreign key comes first. Only when no usable data source has it is the
    // institution's record itself tried; when neither is found the parameter becomes null.
    TDataSource* instelling = FindDataSourceWithField(master, S("IV_INSTELLING_FK"));
    QVariant is;
    if (instelling && instelling->DataSet())
        is = instelling->DataSet()->FieldByName(S("IV_INSTELLING_FK"))->Value();
    else if (TDataSource* andere = FindDataSourceWithField(master, S("IS_ID")); andere && andere->DataSet())
        is = andere->DataSet()->FieldByName(S("IS_ID"))->Value();
    CDSSelectLeerplan->Close();
    CDSSelectLeerplan->ParamByName(S("IS_ID"))->SetValue(is);
    CDSSelectLeerplan->Open();
}

// The same links seen from the curriculum: this time the curriculum is fixed and the user picks
// the organised subject.
TIVPerLeerplanForm::TIVPerLeerplanForm(QWidget* parent) : TLeerplanPerForm(parent, "DSPOverzichtLPVakken")
{
    SetCaption(S("Struc Organisatie Ingerichte vakken per leerplan"));
    SetTabCaption(S("Ingerichte vakken"));
    SetDefaultBrowserForm(S("TleerplanForm"));
    AddReportDef(S("Overzicht leerplannen"), S("olp.arf"));
    AddReportDef(S("Ingerichte vakken in een leerplan"), S("flp.arf"), true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("LP_ID=") + CDSLinks->ParamByName(S("lp_id"))->AsString();
        // The institution is read from the picker's list, where DoSetMasterBrowser has put it.
        params << S("IS_ID=") + CDSSelectIngVak->ParamByName(S("IS_ID"))->AsString();
    };
    CDSSelectIngVak = CreateClientDataSet(S("DSPSelectIngVak"), S("CDSSelectIngVak"));
    CDSSelectIngVak->SetReadOnly(true);
    // The links take two parameters here, both from the curriculum's record: its institution and
    // its own key.
    SetMasterKey(CDSLinks, S("is_id=LP_INSTELLING_FK;lp_id=LP_ID"));
    // As in the form above, the base handler runs first for the switches, and then the key of the
    // curriculum is added.
    const auto vulVak = CDSLinks->OnNewRecord;
    CDSLinks->OnNewRecord = [this, vulVak](TDataSet& dataSet) {
        vulVak(dataSet);
        VulVanMaster(dataSet, "IP_LEERPLAN_FK", CDSLinks, "lp_id");
    };
    auto* fiche = new QWidget(this);
    auto* vorm = new QFormLayout(fiche);
    auto* vak = Keuze(fiche, "LEIngVak", CDSSelectIngVak, "IV_ID", "IV_CODE", DSLinks, "IP_INGERICHTVAK_FK");
    // Copies code and user name of the chosen subject into the link, so the grid shows the new
    // subject before the record is posted. Outside edit and insert nothing is written, and without
    // a choice both fields are emptied.
    vak->OnChange = [this, vak] {
        if (CDSLinks->State() != dsEdit && CDSLinks->State() != dsInsert)
            return;
        const qint64 id = vak->GetLookupID();
        for (const char* veld : {"IV_CODE", "IV_NAAMGEBRUIKER"})
            CDSLinks->FieldByName(S(veld))->SetValue(
                id >= 0 ? CDSSelectIngVak->Lookup(S("IV_ID"), QVariant(id), S(veld)) : QVariant());
    };
    vorm->addRow(S("Ingericht vak"), vak);
    Bouw(fiche);
}

void TIVPerLeerplanForm::DoSetMasterBrowser(TDataSource* master)
{
    TLeerplanPerForm::DoSetMasterBrowser(master);
    // The curriculum's record names the institution directly, so there is one route only. When it
    // is not found the list is opened with a null parameter.
    TDataSource* leerplan = FindDataSourceWithField(master, S("LP_INSTELLING_FK"));
    QVariant is;
    if (leerplan && leerplan->DataSet())
        is = leerplan->DataSet()->FieldByName(S("LP_INSTELLING_FK"))->Value();
    CDSSelectIngVak->Close();
    CDSSelectIngVak->ParamByName(S("IS_ID"))->SetValue(is);
    CDSSelectIngVak->Open();
}
