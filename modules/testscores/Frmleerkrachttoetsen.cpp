/*
 * Lets the user fetch, filter and edit tests in one screen, and copy ticked tests to another
 * group, period and school year in a dialog. Choosing an institution or year closes the test list;
 * Ophalen then opens the lookup lists, VulNamen caches their names, and the tests open last
 * because their calculated fields read those caches. Scrolling and field changes come back through
 * data set events, which keep domain, area, goal and scores in step. The dialog has its own data
 * sets and runs from source choice through fetch and target choice to Verwerken; the screen
 * refreshes its list afterwards.
 */
#include "Frmleerkrachttoetsen.h"

#include "Adminprefs.h"
#include "Frmtoetsresultaat.h"
#include "Pickerbasis.h"
#include "Toetsgroepregels.h"
#include "Toetsregels.h"
#include "comn/Idlist.h"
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

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cToetsenProvider = "DSPToetsen";
constexpr auto cGroepenProvider = "DSPSelectLeerlingGroep";
constexpr auto cPeriodesProvider = "DSPBrowsePeriodesPerPeriodeModel";
constexpr auto cGebiedenProvider = "DSPSelectIngLeergebied";
constexpr auto cDomeinenProvider = "DSPSelectIngLeerdomein";
constexpr auto cDoelenProvider = "DSPSelectIngLeerdoel";
constexpr auto cResultatenProvider = "DSPToetsResultatenLijst";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cModellenProvider = "DSPSelectToetsenPeriodeModellen";

constexpr auto cRapportToetsen = "Overzicht toetsen";
constexpr auto cRapportResultaten = "Resultaat toetsen";

// Gives -1 for a field that is missing as well as for one that is null. The name caches are read
// with this key, so a test without a period, for instance, looks up -1, finds nothing and shows an
// empty text.
qint64 Id(const TDataSet& dataSet, const char* veld)
{
    const TField* field = dataSet.FindField(S(veld));
    return field && !field->IsNull() ? field->AsLargeInt() : -1;
}

// Must run before the list is opened, because it adds a field to the data set. It takes over
// OnCalcFields entirely, so a list prepared here can't have a second handler for other calculated
// fields.
void PeriodeVelden(TQumoClientDataSet* periodes)
{
    periodes->AddCalcField(S("PE_OMSCHR"), TFieldType::ftString, 50);
    periodes->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PE_OMSCHR"))
            ->SetAsString(Toetsgroepregels::PeriodeOmschrijving(dataSet.FieldByName(S("PE_OMSCHRIJVING"))->AsString(),
                                                                 dataSet.FieldByName(S("PE_OPTIES"))->AsInteger()));
    };
}

// Also claims the list's only OnCalcFields handler, so it can't be combined with PeriodeVelden on
// one data set. The handler keeps naam and bron as bare pointers and uses them long after this
// call returns; pass string literals, not the buffer of a temporary string.
void LeerjaarKortVeld(TQumoClientDataSet* lijst, const char* naam, const char* bron)
{
    lijst->AddCalcField(S(naam), TFieldType::ftString, 3);
    lijst->OnCalcFields = [naam, bron](TDataSet& dataSet) {
        dataSet.FieldByName(S(naam))->SetAsString(Toetsgroepregels::LeerjaarKort(dataSet.FieldByName(S(bron))->Value()));
    };
}

// The filter of a list while its drop-down is open; empty conditions and
// predicates show every row.
void ZetLijstFilter(TDataSet& lijst, std::function<bool(TDataSet&)> predicaat)
{
    // The filter goes off before the handler is replaced, so the list is never filtered by a
    // half-changed condition. Without a predicate it stays off, which is how the drop-downs give
    // the full list back when they close.
    lijst.SetFiltered(false);
    lijst.OnFilterRecord = nullptr;
    if (!predicaat)
        return;
    // The predicate is copied into the handler and runs later, for each row tested. Callers
    // therefore capture plain values such as a grade or a code, not references to their own local
    // variables.
    lijst.OnFilterRecord = [predicaat](TDataSet& dataSet, bool& accept) { accept = predicaat(dataSet); };
    lijst.SetFiltered(true);
}

} // namespace

// ---------------------------------------------------------------- the tests

TLeerkrachtToetsenForm::TLeerkrachtToetsenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets Mijn toetsen"));
    SetTabCaption(S("Mijn toetsen"));
    SetGroup(S("Toetsen"));
    SetFieldsToParams({S("TT_ID")});

    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetReadOnly(true);
    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FPeriodes->SetReadOnly(true);
    PeriodeVelden(FPeriodes);
    FGebieden = CreateClientDataSet(S(cGebiedenProvider), S("CDSLeergebieden"));
    FGebieden->SetReadOnly(true);
    LeerjaarKortVeld(FGebieden, "ILG_LJKort", "ILG_LEERJAAR");
    // A second data set on the same provider as FGebieden. The filter box and the record editor
    // narrow their area lists by different rules, and with one shared data set each would disturb
    // the other's rows.
    FFilterGebieden = CreateClientDataSet(S(cGebiedenProvider), S("CDSFilterLeergebieden"));
    FFilterGebieden->SetReadOnly(true);
    LeerjaarKortVeld(FFilterGebieden, "ILG_LJKort", "ILG_LEERJAAR");
    FDomeinen = CreateClientDataSet(S(cDomeinenProvider), S("CDSDomeinen"));
    FDomeinen->SetReadOnly(true);
    LeerjaarKortVeld(FDomeinen, "ILM_LJkort", "ILM_LEERJAAR");
    FDoelen = CreateClientDataSet(S(cDoelenProvider), S("CDSDoelen"));
    FDoelen->SetReadOnly(true);
    FResultaten = CreateClientDataSet(S(cResultatenProvider), S("CDSResultatenLijst"));
    FResultaten->SetReadOnly(true);

    FToetsen = CreateClientDataSet(S(cToetsenProvider), S("CDSToetsen"));
    FToetsen->SetIDField(S("TT_ID"));
    FToetsen->SetChangedByField(S("TT_VERANDERDDOOR"));
    FToetsen->SetChangedOnField(S("TT_VERANDERDOP"));
    // These six fields exist only on the client. They turn the foreign keys of a test into
    // readable texts for the grid, and carry the options of its period so that Verplaatst can tell
    // whether the test is blocked.
    FToetsen->AddCalcField(S("TT_LEERLINGGROEP"), TFieldType::ftString, 10);
    FToetsen->AddCalcField(S("TT_PERIODE"), TFieldType::ftString, 5);
    FToetsen->AddCalcField(S("TT_PERIODEOPTIES"), TFieldType::ftInteger);
    FToetsen->AddCalcField(S("TT_PERIODEOPTIES0"), TFieldType::ftBoolean);
    FToetsen->AddCalcField(S("TT_LEERGEBIED"), TFieldType::ftString, 80);
    FToetsen->AddCalcField(S("TT_LEERDOMEIN"), TFieldType::ftString, 80);
    // Reads the caches filled by VulNamen instead of searching the lookup lists, which may be
    // filtered or positioned elsewhere at that moment. A key that isn't cached gives an empty
    // text, and for a period also options 0.
    FToetsen->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("TT_LEERLINGGROEP"))->SetAsString(FGroepCodes.value(Id(dataSet, "TT_LEERLINGGROEP_FK")));
        const auto periode = FPeriodeInfo.value(Id(dataSet, "TT_PERIODE_FK"));
        dataSet.FieldByName(S("TT_PERIODE"))->SetAsString(periode.first);
        dataSet.FieldByName(S("TT_PERIODEOPTIES"))->SetAsInteger(periode.second);
        dataSet.FieldByName(S("TT_PERIODEOPTIES0"))->SetAsBoolean(Toetsgroepregels::PeriodeGeblokkeerd(periode.second));
        dataSet.FieldByName(S("TT_LEERGEBIED"))->SetAsString(FGebiedNamen.value(Id(dataSet, "TT_INGLEERGEBIED_FK")));
        dataSet.FieldByName(S("TT_LEERDOMEIN"))->SetAsString(FDomeinNamen.value(Id(dataSet, "TT_INGLEERDOMEIN_FK")));
    };
    FToetsen->OnNewRecord = [this](TDataSet& dataSet) { NieuweToets(dataSet); };
    FToetsen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TT_OMSCHRIJVING", "Omschrijving"},
                                  {"TT_DOELSTELLING_FK", "Doelstelling"},
                                  {"TT_PERIODE_FK", "Periode"},
                                  {"TT_GEWICHT", "Gewicht"},
                                  {"TT_DATUM", "Datum"},
                                  {"TT_TIJD", "Tijd"},
                                  {"TT_LEERLINGGROEP_FK", "Groep"},
                                  {"TT_INGAVEMAX", "Maximum"},
                                  {"TT_GEWENSTESCORE", "Gewenste score"},
                                  {"TT_INGLEERDOMEIN_FK", "Leerdomein"},
                                  {"TT_INGLEERGEBIED_FK", "Leergebied"},
                                  {"TT_LEERLINGGROEP", "Groep"},
                                  {"TT_PERIODE", "Periode"},
                                  {"TT_PERIODEOPTIES0", "B!"},
                                  {"TT_LEERGEBIED", "Leergebied"},
                                  {"TT_LEERDOMEIN", "Leerdomein"}});
        dataSet.HideFields({"TT_ID", "TT_VERANDERDDOOR", "TT_VERANDERDOP", "TT_DOELSTELLING_FK", "TT_PERIODE_FK",
                            "TT_LEERLINGGROEP_FK", "TT_FLAGS", "TT_INGLEERDOMEIN_FK", "TT_INGLEERGEBIED_FK",
                            "TT_PERIODEOPTIES"});
        dataSet.FieldByName(S("TT_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("TT_TIJD"))->SetDisplayFormat(S("hh:nn"));
        // TT_FLAGS is required but has no editor on the form; NieuweToets supplies its value.
        // Goal, time and desired score are left out of the list, so a test can be saved without
        // them.
        for (const char* veld : {"TT_OMSCHRIJVING", "TT_PERIODE_FK", "TT_GEWICHT", "TT_DATUM", "TT_LEERLINGGROEP_FK",
                                 "TT_FLAGS", "TT_INGAVEMAX", "TT_INGLEERDOMEIN_FK", "TT_INGLEERGEBIED_FK"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        // These five fields influence each other. Domain, area and group clear or fill one another
        // when they no longer match, while maximum and desired score are recalculated as a pair. A
        // handler that writes a field can thereby start the handler of that other field.
        dataSet.FieldByName(S("TT_INGLEERDOMEIN_FK"))->OnChange = [this](TField&) { DomeinGewijzigd(); };
        dataSet.FieldByName(S("TT_INGLEERGEBIED_FK"))->OnChange = [this](TField&) { GebiedGewijzigd(); };
        dataSet.FieldByName(S("TT_LEERLINGGROEP_FK"))->OnChange = [this](TField&) { GroepGewijzigd(); };
        dataSet.FieldByName(S("TT_INGAVEMAX"))->OnChange = [this](TField&) { MaximumGewijzigd(); };
        dataSet.FieldByName(S("TT_GEWENSTESCORE"))->OnChange = [this](TField&) { GewenstGewijzigd(); };
        ToetsenGeopend();
    };
    FToetsen->AfterClose = [this](TDataSet&) { ToetsenGesloten(); };
    FToetsen->AfterScroll = [this](TDataSet&) { Verplaatst(); };
    FToetsen->AfterEdit = [this](TDataSet&) {
        // A goal hangs under OLM_ID, while a test stores ILM_ID, the domain as set up for one
        // grade. The domain list translates the one into the other, so that editing starts with
        // only the goals of the test's own domain.
        ZetLijstFilter(*FDoelen, [domein = FDomeinen->Lookup(S("ILM_ID"), FToetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"))->Value(), S("OLM_ID"))](TDataSet& d) {
            return d.FieldByName(S("OLM_ID"))->Value() == domein;
        });
        UpdateActies();
    };
    FToetsen->AfterPost = [this](TDataSet&) { UpdateActies(); };
    // Cancelling can bring back another domain without a scroll, so the visibility of the score
    // fields has to be worked out again; UpdateActies alone wouldn't do that.
    FToetsen->AfterCancel = [this](TDataSet&) { Verplaatst(); };
    FDSToetsen = CreateDataSource(FToetsen);
    SetMainDataSource(FDSToetsen);
    SetStatusFields({S("TT_OMSCHRIJVING")});
    AddReportDef(S(cRapportToetsen), S("otoetsen.arf"), true);
    AddReportDef(S(cRapportResultaten), S("toetsresultaat.arf"));

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBToetsen"));
    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FIngave = Basescreens::NewAction(this, S("&Ingave punten"), S("AIngavePunten"), [this] { Ingave(); });
    FKopieren = Basescreens::NewAction(this, S("Toetsen &kopiëren"), S("AKopieren"), [this] { Kopieren(); });
    tools->addSeparator();
    tools->addActions({FIngave, FKopieren});

    auto* selectie = new QGroupBox(S("  Selectie  "), this);
    auto* selectieLayout = new QFormLayout(selectie);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), selectie);
    FInstelling->SetLookupDataSet(FSelecties.Instellingen(), S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    FSchooljaar = Named<TQumoCustomLookupEdit>(S("LUSchooljaar"), selectie);
    FSchooljaar->SetLookupDataSet(FSelecties.Schooljaren(), S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FSchooljaar->OnChange = [this] { SchooljaarGewijzigd(); };
    selectieLayout->addRow(S("&Instelling"), FInstelling);
    auto* jaarRij = new QHBoxLayout;
    jaarRij->addWidget(FSchooljaar, 1);
    jaarRij->addWidget(Basescreens::ActionButton(selectie, FOphalen, S("BOphalen")));
    selectieLayout->addRow(S("Schooljaar"), jaarRij);

    auto* filter = new QGroupBox(S("  Filter  "), this);
    auto* filterLayout = new QFormLayout(filter);
    // Builds one filter box. All three share FilterGewijzigd, which reads them together, so the
    // order in which the user fills them makes no difference.
    const auto filterLookup = [filter, filterLayout, this](const char* label, const char* naam,
                                                           TDataSet* lijst, const char* id,
                                                           const char* tekst) {
        auto* lookup = Named<TQumoCustomLookupEdit>(S(naam), filter);
        lookup->SetLookupDataSet(lijst, S(id), S(tekst));
        lookup->OnChange = [this] { FilterGewijzigd(); };
        // The filters act on an open test list only. They start disabled, get set up in
        // ToetsenGeopend and are disabled again by ToetsenGesloten.
        lookup->setEnabled(false);
        filterLayout->addRow(S(label), lookup);
        return lookup;
    };
    FFilterGroep = filterLookup("Groep", "LUFilterGroep", FGroepen, "TL_ID", "TL_CODE");
    FFilterPeriode = filterLookup("Periode", "LUFilterPeriode", FPeriodes, "PE_ID", "PE_OMSCHR");
    FFilterGebied = filterLookup("Leergebied", "LUFilterLeergebied", FFilterGebieden, "ILG_ID", "OLG_OMSCHRIJVING");
    // With a current test, the list shows only areas for the grade of that test's group: a test of
    // a group in grade 3 leaves the rows with ILG_LEERJAAR 3. Without a current test, or when the
    // test has no group, all areas stay visible. A group that isn't in the fetched list raises an
    // error before any filter is set.
    FFilterGebied->OnDropDown = [this](qint64&) {
        ZetFilterGebiedLijst();
        bool gevonden = true;
        const QVariant leerjaar = FToetsen->Active() && !FToetsen->IsEmpty() ? GroepLeerjaar(gevonden) : QVariant();
        if (!gevonden)
            Qumoutils::RaiseClientError(Toetsgroepregels::LeerjaarOnbekendTekst());
        if (!leerjaar.isNull())
            ZetLijstFilter(*FFilterGebieden, [leerjaar](TDataSet& d) {
                return d.FieldByName(S("ILG_LEERJAAR"))->AsInteger() == leerjaar.toInt();
            });
    };
    FFilterGebied->OnCloseUp = [this] { ZetLijstFilter(*FFilterGebieden, nullptr); };

    auto* kop = new QHBoxLayout;
    kop->addWidget(selectie, 1);
    kop->addWidget(filter, 1);

    FGrid = Named<TQumoDBgrid>(S("DBGToetsen"), this);
    FGrid->SetDataSource(FDSToetsen);
    FGrid->setToolTip(S("Dubbelklik om ingave punten te starten"));
    FGrid->SetCheckBoxColumn(S("TT_PERIODEOPTIES0"));
    // Goes by the enabled state of the action, so a double-click does nothing while the list is
    // empty or a record is being edited, just like the button.
    FGrid->OnDblClick = Guarded([this] {
        if (FIngave->isEnabled())
            Ingave();
    });

    auto* fiche = new QWidget(this);
    auto* ficheLayout = new QFormLayout(fiche);
    FEditors << Basescreens::FieldEdit(ficheLayout, fiche, FDSToetsen, "TT_OMSCHRIJVING", "EDOmschrijving");
    // Every editor made here joins FEditors. That list is what Verplaatst uses to lock the record
    // of a blocked period, so an editor added in another way must be appended to it by hand.
    const auto lookup = [fiche, ficheLayout, this](const char* veld, const char* naam, TDataSet* lijst,
                                                   const char* id, const char* tekst) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), fiche);
        edit->SetLookupDataSet(lijst, S(id), S(tekst));
        edit->Bind(FDSToetsen, S(veld));
        Basescreens::FieldRow(ficheLayout, fiche, FDSToetsen, veld, edit);
        FEditors << edit;
        return edit;
    };
    FDoel = lookup("TT_DOELSTELLING_FK", "LUDoelstelling", FDoelen, "OTD_ID", "OTD_OMSCHRIJVING");
    FPeriode = lookup("TT_PERIODE_FK", "LUPeriode", FPeriodes, "PE_ID", "PE_OMSCHR");
    FEditors << Basescreens::FieldEdit(ficheLayout, fiche, FDSToetsen, "TT_GEWICHT", "EDGewicht");
    auto* datum = Named<TQumoDBDateEdit>(S("EDDatum"), fiche);
    datum->Bind(FDSToetsen, S("TT_DATUM"));
    Basescreens::FieldRow(ficheLayout, fiche, FDSToetsen, "TT_DATUM", datum);
    FEditors << datum;
    FEditors << Basescreens::FieldEdit(ficheLayout, fiche, FDSToetsen, "TT_TIJD", "EDTijd");
    FGroep = lookup("TT_LEERLINGGROEP_FK", "LUGroep", FGroepen, "TL_ID", "TL_CODE");
    auto* maximum = Basescreens::FieldEdit(ficheLayout, fiche, FDSToetsen, "TT_INGAVEMAX", "EDMaximum");
    FEditors << maximum;
    FDomein = lookup("TT_INGLEERDOMEIN_FK", "LUDomein", FDomeinen, "ILM_ID", "OLM_OMSCHRIJVING");
    auto* gewenst = Basescreens::FieldEdit(ficheLayout, fiche, FDSToetsen, "TT_GEWENSTESCORE", "EDGewensteScore");
    FEditors << gewenst;
    FGebied = lookup("TT_INGLEERGEBIED_FK", "LUGebied", FGebieden, "ILG_ID", "OLG_OMSCHRIJVING");
    // The labels are included so that a hidden score field doesn't leave its caption behind.
    // labelForField returns null for a widget without a label, which is why the loops over this
    // list test each entry.
    FScoreWidgets << maximum << gewenst << ficheLayout->labelForField(maximum) << ficheLayout->labelForField(gewenst);
    // The conditions depend on the record as it is when the list drops down, so the filter is
    // built at that moment and taken off at close. Lookups done elsewhere in the same data set
    // then find rows outside the narrowed choice.
    FGebied->OnDropDown = [this](qint64&) { GebiedLijstOpen(); };
    FGebied->OnCloseUp = [this] { ZetLijstFilter(*FGebieden, nullptr); };
    FDomein->OnDropDown = [this](qint64&) { DomeinLijstOpen(); };
    FDomein->OnCloseUp = [this] { ZetLijstFilter(*FDomeinen, nullptr); };
    // Works the filter out again at each drop-down, because OnCloseUp removes the one that
    // AfterEdit or DomeinGewijzigd had set.
    FDoel->OnDropDown = [this](qint64&) {
        const QVariant domein =
            FDomeinen->Lookup(S("ILM_ID"), FToetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"))->Value(), S("OLM_ID"));
        ZetLijstFilter(*FDoelen, [domein](TDataSet& d) { return d.FieldByName(S("OLM_ID"))->Value() == domein; });
    };
    FDoel->OnCloseUp = [this] { ZetLijstFilter(*FDoelen, nullptr); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(kop);
    layout->addWidget(FGrid, 1);
    layout->addWidget(fiche);
    resize(1000, 700);
    UpdateActies();
}

// The year is chosen before the institution. No tests are fetched here: UpdateActies enables
// Ophalen once both have an id above 0, and the user starts the fetch.
void TLeerkrachtToetsenForm::InitDataModule()
{
    FSelecties.OpenSchooljaren();
    FSchooljaar->SetLookupID(FSelecties.SchooljaarID());
    FInstelling->SetLookupID(FSelecties.OpenInstellingen());
    UpdateActies();
}

void TLeerkrachtToetsenForm::InstellingGewijzigd()
{
    FSelecties.KiesInstelling(FInstelling->GetLookupID());
    // The tests shown belong to the previous institution. Closing the list also disables the
    // filters, through AfterClose, and the user has to fetch again.
    FToetsen->Close();
    UpdateActies();
}

void TLeerkrachtToetsenForm::SchooljaarGewijzigd()
{
    FSelecties.KiesSchooljaar(FSchooljaar->GetLookupID());
    FToetsen->Close();
    UpdateActies();
}

// Runs in a fixed order: period model, lookup lists, name caches, tests. On any early return the
// test list stays closed, since it was closed at the start, so old tests can't remain beside a new
// selection.
void TLeerkrachtToetsenForm::Ophalen()
{
    FToetsen->Close();
    // The periods and the tests are both asked for by the id of this model, so without one there
    // is nothing to fetch.
    if (!FSelecties.ZoekPeriodeModel(Toetsregels::PeriodeModelOntbreektToetsen()))
        return;
    const qint64 instelling = FSelecties.InstellingID();
    for (TQumoClientDataSet* lijst : {FGebieden, FFilterGebieden, FDomeinen, FDoelen})
        lijst->RefreshParam(S("IS_ID"), instelling);
    FPeriodes->RefreshParam(S("MP_ID"), FSelecties.PeriodeModelID());
    // Two parameters change together here, so the list is closed first and opened once both are
    // set; otherwise it would be fetched with a new year and an old DV_ID.
    FGroepen->Close();
    FGroepen->ParamByName(S("SJ_ID"))->SetValue(FSelecties.SchooljaarID());
    FGroepen->ParamByName(S("DV_ID"))->SetValue(FSelecties.DienstverbandID());
    FGroepen->Open();
    // Has to come before FToetsen opens. The calculated fields of the tests are read from these
    // caches, and would show empty names or those of an earlier fetch.
    VulNamen();
    // Each missing list gives its own warning, and only then does the method stop. A user who
    // lacks both groups and periods sees both messages in one go.
    if (FGroepen->IsEmpty())
        Qumodlg::MessageDlg(Toetsgroepregels::GeenGroepenTekst(), mtWarning, {mbOK}, 0);
    if (FPeriodes->IsEmpty())
        Qumodlg::MessageDlg(Toetsgroepregels::GeenPeriodesTekst(), mtWarning, {mbOK}, 0);
    if (FDomeinen->IsEmpty())
        Qumodlg::MessageDlg(Toetsgroepregels::GeenDomeinenTekst(), mtWarning, {mbOK}, 0);
    if (FGroepen->IsEmpty() || FPeriodes->IsEmpty() || FDomeinen->IsEmpty())
        return;
    FToetsen->ParamByName(S("DV_ID"))->SetValue(FSelecties.DienstverbandID());
    FToetsen->ParamByName(S("MP_ID"))->SetValue(FSelecties.PeriodeModelID());
    FToetsen->Open();
}

// Scans the four lists completely, so they must be open and unfiltered; a row hidden by a filter
// would be missing from its cache and its name would stay empty in the grid. The caches are
// emptied first, so nothing remains of an earlier institution or year.
void TLeerkrachtToetsenForm::VulNamen()
{
    FGroepCodes.clear();
    FPeriodeInfo.clear();
    FGebiedNamen.clear();
    FDomeinNamen.clear();
    for (FGroepen->First(); !FGroepen->Eof(); FGroepen->Next())
        FGroepCodes.insert(Id(*FGroepen, "TL_ID"), FGroepen->FieldByName(S("TL_CODE"))->AsString());
    for (FPeriodes->First(); !FPeriodes->Eof(); FPeriodes->Next())
        FPeriodeInfo.insert(Id(*FPeriodes, "PE_ID"), {FPeriodes->FieldByName(S("PE_CODE"))->AsString(),
                                                     FPeriodes->FieldByName(S("PE_OPTIES"))->AsInteger()});
    for (FGebieden->First(); !FGebieden->Eof(); FGebieden->Next())
        FGebiedNamen.insert(Id(*FGebieden, "ILG_ID"), FGebieden->FieldByName(S("OLG_OMSCHRIJVING"))->AsString());
    for (FDomeinen->First(); !FDomeinen->Eof(); FDomeinen->Next())
        FDomeinNamen.insert(Id(*FDomeinen, "ILM_ID"), FDomeinen->FieldByName(S("OLM_OMSCHRIJVING"))->AsString());
    // Each scan leaves its list at the end, so all four are put back on their first row.
    for (TDataSet* lijst : std::initializer_list<TDataSet*>{FGroepen, FPeriodes, FGebieden, FDomeinen})
        lijst->First();
}

void TLeerkrachtToetsenForm::ToetsenGeopend()
{
    for (TQumoCustomLookupEdit* lookup : {FFilterGroep, FFilterPeriode, FFilterGebied})
        Toetsschermen::ZetLookup(*lookup);
    // Called explicitly, so that the reopened list is filtered by what the boxes hold at this
    // point and doesn't depend on one of them reporting a change.
    FilterGewijzigd();
    Verplaatst();
}

void TLeerkrachtToetsenForm::ToetsenGesloten()
{
    for (TQumoCustomLookupEdit* lookup : {FFilterGroep, FFilterPeriode, FFilterGebied})
        lookup->setEnabled(false);
    UpdateActies();
}

// Applies the three boxes together as one filter on the tests. An id of 0 or lower means that
// nothing is chosen.
void TLeerkrachtToetsenForm::FilterGewijzigd()
{
    if (!FToetsen->Active())
        return;
    Toetsschermen::ZetFilter(*FToetsen, Toetsgroepregels::ToetsFilter(FFilterGroep->GetLookupID(),
                                                                       FFilterPeriode->GetLookupID(),
                                                                       FFilterGebied->GetLookupID()));
    // Without an area in the filter box, nothing may keep narrowing the area and domain lists of
    // the editor, so both are opened up again.
    if (FFilterGebied->GetLookupID() <= 0) {
        ZetLijstFilter(*FGebieden, nullptr);
        ZetLijstFilter(*FDomeinen, nullptr);
    }
    // A new filter can put another test under the cursor or leave none, so the editors and actions
    // are brought in line here.
    Verplaatst();
}

void TLeerkrachtToetsenForm::ZetFilterGebiedLijst()
{
    // With no tests yet the list shows the grade too.
    FFilterGebieden->FieldByName(S("ILG_LJKort"))->SetVisible(FToetsen->Active() && FToetsen->IsEmpty());
}

// Has three outcomes that callers must keep apart. A null result with gevonden true means the test
// has no group yet, so no grade condition applies. With gevonden false the group isn't in the
// fetched list. Otherwise the result is the grade, where 0 stands for a group without one; 0 is
// not null, so it still filters. The test list must be open, as the group is read from its current
// record.
QVariant TLeerkrachtToetsenForm::GroepLeerjaar(bool& gevonden) const
{
    gevonden = true;
    const QVariant groep = FToetsen->FieldByName(S("TT_LEERLINGGROEP_FK"))->Value();
    if (groep.isNull())
        return {};
    // Looks up the key itself first. The grade alone can't show whether the group is absent or
    // merely has no grade, as both give null.
    if (FGroepen->Lookup(S("TL_ID"), groep, S("TL_ID")).isNull()) {
        gevonden = false;
        return {};
    }
    const QVariant leerjaar = FGroepen->Lookup(S("TL_ID"), groep, S("TL_LEERJAAR"));
    return leerjaar.isNull() ? QVariant(0) : QVariant(leerjaar.toInt());
}

// Gives a new test the period and group of the filter boxes, so that it falls within what the user
// is looking at. Domain and area are left empty; both are required, so the user must choose them
// before saving.
void TLeerkrachtToetsenForm::NieuweToets(TDataSet& dataSet)
{
    if (FFilterPeriode->GetLookupID() > 0)
        dataSet.FieldByName(S("TT_PERIODE_FK"))->SetValue(FFilterPeriode->GetLookupID());
    dataSet.FieldByName(S("TT_GEWICHT"))->SetAsInteger(1);
    dataSet.FieldByName(S("TT_DATUM"))->SetValue(Adminprefs::WerkDatum().date());
    // 30 December 1899 is day zero of a TDateTime, so the stored value holds a time of day and no
    // real date.
    dataSet.FieldByName(S("TT_TIJD"))->SetValue(QDateTime(QDate(1899, 12, 30), QTime::currentTime()));
    if (FFilterGroep->GetLookupID() > 0)
        dataSet.FieldByName(S("TT_LEERLINGGROEP_FK"))->SetValue(FFilterGroep->GetLookupID());
    dataSet.FieldByName(S("TT_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("TT_INGAVEMAX"))->SetAsInteger(10);
}

// Brings the form in line with the current test. If its period is blocked, the editors are
// disabled and the entry action is renamed to viewing, but it stays usable.
void TLeerkrachtToetsenForm::Verplaatst()
{
    const bool geblokkeerd = FToetsen->Active() && !FToetsen->IsEmpty()
                             && FToetsen->FieldByName(S("TT_PERIODEOPTIES0"))->AsBoolean();
    for (QWidget* editor : std::as_const(FEditors))
        editor->setEnabled(!geblokkeerd);
    FIngave->setText(S(geblokkeerd ? "Bek&ijken punten" : "&Ingave punten"));
    if (FToetsen->Active() && !FToetsen->IsEmpty()) {
        // The domain decides how a test is marked. With marking by symbols a maximum and a desired
        // score have no use, so both disappear. An unknown domain or type keeps them visible,
        // which also covers a new test without a domain. With an empty list the visibility stays
        // as it was.
        const QVariant type = FDomeinen->Lookup(S("ILM_ID"), FToetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"))->Value(),
                                                S("ILM_TYPEQUOTERING"));
        for (QWidget* w : std::as_const(FScoreWidgets))
            if (w)
                w->setVisible(type.isNull() || type.toInt() != Toetsregels::tqSymbool);
    }
    UpdateActies();
}

// Narrows the areas by up to three conditions, and a condition without a value is skipped. Only a
// new test demands an area that has domains; an existing test may keep an area that has none.
void TLeerkrachtToetsenForm::GebiedLijstOpen()
{
    const bool nieuw = FToetsen->State() == dsInsert;
    bool gevonden = true;
    const QVariant leerjaar = GroepLeerjaar(gevonden);
    if (!gevonden)
        Qumoutils::RaiseClientError(Toetsgroepregels::LeerjaarOnbekendTekst());
    // Compares by OLG_CODE and not by ILG_ID, since an ILG_ID belongs to one grade. If the filter
    // box holds the area of grade 3 and the test's group is in grade 4, the row with the same code
    // and ILG_LEERJAAR 4 is offered.
    const QVariant olgCode = FFilterGebied->GetLookupID() > 0
                                 ? FFilterGebieden->Lookup(S("ILG_ID"), FFilterGebied->GetLookupID(), S("OLG_CODE"))
                                 : QVariant();
    if (!nieuw && leerjaar.isNull() && olgCode.isNull()) {
        ZetLijstFilter(*FGebieden, nullptr);
        return;
    }
    ZetLijstFilter(*FGebieden, [nieuw, leerjaar, olgCode](TDataSet& d) {
        if (nieuw && d.FieldByName(S("AANTALLEERDOMEINEN"))->AsInteger() <= 0)
            return false;
        if (!leerjaar.isNull() && d.FieldByName(S("ILG_LEERJAAR"))->AsInteger() != leerjaar.toInt())
            return false;
        return olgCode.isNull() || d.FieldByName(S("OLG_CODE"))->AsString() == olgCode.toString();
    });
}

// Narrows the domains by the group's grade and by the area of the test. The two grades are
// separate conditions: with a group in grade 3 and an area of grade 4 no row can meet both, and
// the list is empty.
void TLeerkrachtToetsenForm::DomeinLijstOpen()
{
    const bool nieuw = FToetsen->State() == dsInsert;
    bool gevonden = true;
    const QVariant leerjaar = GroepLeerjaar(gevonden);
    if (!gevonden)
        Qumoutils::RaiseClientError(Toetsgroepregels::LeerjaarOnbekendTekst());
    const QVariant gebied = FToetsen->FieldByName(S("TT_INGLEERGEBIED_FK"))->Value();
    QVariant gebiedCode;
    QVariant gebiedJaar;
    if (!gebied.isNull()) {
        gebiedCode = FGebieden->Lookup(S("ILG_ID"), gebied, S("OLG_CODE"));
        gebiedJaar = FGebieden->Lookup(S("ILG_ID"), gebied, S("ILG_LEERJAAR"));
        // The test refers to an area that isn't in the fetched list. Going on would drop the area
        // condition and offer the domains of other areas, so the drop-down stops with an error.
        if (gebiedCode.isNull())
            Qumoutils::RaiseClientError(Toetsgroepregels::LeergebiedOnbekendTekst());
    } else if (FFilterGebied->GetLookupID() > 0) {
        gebiedCode = FGebieden->FieldByName(S("OLG_CODE"))->Value();
    }
    ZetLijstFilter(*FDomeinen, [nieuw, leerjaar, gebiedCode, gebiedJaar](TDataSet& d) {
        // For a new test the lowest bit of ILM_FLAGS must be set: flags 5 gives 5 & 1 = 1 and the
        // domain is offered, flags 4 gives 0 and it is hidden. Existing tests skip this condition.
        if (nieuw && (d.FieldByName(S("ILM_FLAGS"))->AsInteger() & 1) == 0)
            return false;
        if (!leerjaar.isNull() && d.FieldByName(S("ILM_LEERJAAR"))->AsInteger() != leerjaar.toInt())
            return false;
        if (!gebiedCode.isNull() && d.FieldByName(S("OLG_CODE"))->AsString() != gebiedCode.toString())
            return false;
        return gebiedJaar.isNull() || d.FieldByName(S("ILM_LEERJAAR"))->AsInteger() == gebiedJaar.toInt();
    });
}

// Makes the rest of the record follow the new domain: the goal list, the area if it was empty, the
// score fields and the goal already chosen. An emptied domain changes nothing, so a domain cleared
// by GebiedGewijzigd or GroepGewijzigd ends here at once.
void TLeerkrachtToetsenForm::DomeinGewijzigd()
{
    if (FBezig)
        return;
    const QVariant domein = FToetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"))->Value();
    if (domein.isNull())
        return;
    const QVariant olm = FDomeinen->Lookup(S("ILM_ID"), domein, S("OLM_ID"));
    ZetLijstFilter(*FDoelen, [olm](TDataSet& d) { return d.FieldByName(S("OLM_ID"))->Value() == olm; });
    TField* gebied = FToetsen->FieldByName(S("TT_INGLEERGEBIED_FK"));
    // Only an empty area is filled in. The write starts GebiedGewijzigd, which finds that the
    // domain belongs to this very area and leaves it alone, so the two handlers don't keep calling
    // each other.
    if (gebied->IsNull())
        gebied->SetValue(FDomeinen->Lookup(S("ILM_ID"), domein, S("ILM_INGLEERGEBIED_FK")));
    const QVariant type = FDomeinen->Lookup(S("ILM_ID"), domein, S("ILM_TYPEQUOTERING"));
    for (QWidget* w : std::as_const(FScoreWidgets))
        if (w)
            w->setVisible(type.isNull() || type.toInt() != Toetsregels::tqSymbool);
    TField* doel = FToetsen->FieldByName(S("TT_DOELSTELLING_FK"));
    if (!doel->IsNull()) {
        const QVariant doelDomein = FDoelen->Lookup(S("OTD_ID"), doel->Value(), S("OLM_ID"));
        // A goal belongs to one domain. If the new domain has OLM_ID 12 and the chosen goal has 9,
        // the goal is cleared and the user is told, since it would otherwise vanish unnoticed.
        if (doelDomein != olm) {
            doel->Clear();
            Qumodlg::MessageDlg(Toetsgroepregels::DoelstellingVerwijderdTekst(), mtWarning, {mbOK}, 0);
        }
    }
}

void TLeerkrachtToetsenForm::GebiedGewijzigd()
{
    if (FBezig)
        return;
    TField* domein = FToetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"));
    const QVariant gebied = FToetsen->FieldByName(S("TT_INGLEERGEBIED_FK"))->Value();
    // A null area counts as 0 in this comparison. Emptying the area therefore clears a domain that
    // belongs to area 5, as 5 differs from 0, just as choosing area 6 does.
    if (!domein->IsNull()
        && FDomeinen->Lookup(S("ILM_ID"), domein->Value(), S("ILM_INGLEERGEBIED_FK")).toLongLong() != gebied.toLongLong())
        domein->Clear();
}

// Domain and area are set up per grade, so another grade makes them invalid. Moving a test from a
// grade 3 group to a grade 4 group clears both; moving it to another grade 3 group keeps both.
void TLeerkrachtToetsenForm::GroepGewijzigd()
{
    if (FBezig)
        return;
    bool gevonden = true;
    const QVariant leerjaar = GroepLeerjaar(gevonden);
    // An unknown group is passed over in silence here, where the drop-downs raise an error.
    // Without a grade there is nothing to compare with, so the choices stand.
    if (!gevonden || leerjaar.isNull())
        return;
    // Each field is compared with the grade by itself. By the time the area is cleared, a domain
    // of the wrong grade is already gone, so GebiedGewijzigd has nothing left to do for it.
    TField* domein = FToetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"));
    if (!domein->IsNull() && FDomeinen->Lookup(S("ILM_ID"), domein->Value(), S("ILM_LEERJAAR")).toInt() != leerjaar.toInt())
        domein->Clear();
    TField* gebied = FToetsen->FieldByName(S("TT_INGLEERGEBIED_FK"));
    if (!gebied->IsNull() && FGebieden->Lookup(S("ILG_ID"), gebied->Value(), S("ILG_LEERJAAR")).toInt() != leerjaar.toInt())
        gebied->Clear();
}

// Hands both scores to the rule in Toetsgroepregels and writes back only what came out different.
// An empty desired score goes in as null, so that the rule can tell it from a score of 0.
void TLeerkrachtToetsenForm::MaximumGewijzigd()
{
    if (FBezig)
        return;
    Toetsgroepregels::TScore score{FToetsen->FieldByName(S("TT_INGAVEMAX"))->AsInteger(),
                                   FToetsen->FieldByName(S("TT_GEWENSTESCORE"))->IsNull()
                                       ? QVariant()
                                       : QVariant(FToetsen->FieldByName(S("TT_GEWENSTESCORE"))->AsFloat())};
    score = Toetsgroepregels::MaximumGewijzigd(score);
    // Writing the desired score starts GewenstGewijzigd, which could adjust the maximum in turn.
    // The flag makes that handler return at once, so one change by the user is worked out once.
    // While it is set, the handlers of domain, area and group are silent too.
    FBezig = true;
    if (!score.Gewenst.isNull() && score.Gewenst.toDouble() != FToetsen->FieldByName(S("TT_GEWENSTESCORE"))->AsFloat())
        FToetsen->FieldByName(S("TT_GEWENSTESCORE"))->SetAsFloat(score.Gewenst.toDouble());
    FBezig = false;
}

void TLeerkrachtToetsenForm::GewenstGewijzigd()
{
    if (FBezig)
        return;
    TField* gewenst = FToetsen->FieldByName(S("TT_GEWENSTESCORE"));
    Toetsgroepregels::TScore score{FToetsen->FieldByName(S("TT_INGAVEMAX"))->AsInteger(),
                                   gewenst->IsNull() ? QVariant() : QVariant(gewenst->AsFloat())};
    score = Toetsgroepregels::GewenstGewijzigd(score);
    // This handler can write its own field as well as the maximum. Without the flag the first
    // would start it again from within, and the second would start MaximumGewijzigd.
    FBezig = true;
    if (score.Maximum != FToetsen->FieldByName(S("TT_INGAVEMAX"))->AsInteger())
        FToetsen->FieldByName(S("TT_INGAVEMAX"))->SetAsInteger(score.Maximum);
    if (!score.Gewenst.isNull() && score.Gewenst.toDouble() != gewenst->AsFloat())
        gewenst->SetAsFloat(score.Gewenst.toDouble());
    FBezig = false;
}

// Checks first that the entry screen is registered, since a negative index means that the form
// manager doesn't know it. The new form gets the data source of this list, so it works on the test
// that is current here.
void TLeerkrachtToetsenForm::Ingave()
{
    if (FormManager().FindFormByName(S("TToetsResultaatForm")) < 0)
        Qumoutils::RaiseClientError(Toetsgroepregels::IngaveSchermOntbreektTekst());
    TQumoForm* form = Mgrdock::NewQumoForm(this, S("TToetsResultaatForm"), FDSToetsen);
    // Tells the entry screen whether the test's period is blocked. It happens before the form is
    // shown, so that it appears in the right mode from the start.
    if (auto* resultaat = dynamic_cast<TToetsResultaatForm*>(form))
        resultaat->SetPuntenBekijken(FToetsen->FieldByName(S("TT_PERIODEOPTIES0"))->AsBoolean());
    Mgrdock::ShowQumoForm(*form);
}

// The dialog takes over the three filters and the year as its source. Initialize must come last,
// because opening the dialog's lists goes through InstellingGewijzigd, which empties the source
// boxes.
void TLeerkrachtToetsenForm::Kopieren()
{
    TCopyToetsenDialog dialoog(this);
    dialoog.SetConnection(GetConnection());
    dialoog.InitializeForm();
    dialoog.Initialize(FFilterPeriode->GetLookupID(), FFilterGebied->GetLookupID(), FFilterGroep->GetLookupID(),
                       FSelecties.SchooljaarID());
    dialoog.ShowModal();
    // The dialog saves through a data set of its own, so copies appear in this list only after a
    // refresh. A list that was never fetched is left closed.
    if (FToetsen->Active())
        FToetsen->Refresh();
}

void TLeerkrachtToetsenForm::UpdateActies()
{
    // FKopieren is the last created of the three actions used here, so as long as it is null the
    // actions aren't all there and an early call does nothing.
    if (!FKopieren)
        return;
    FOphalen->setEnabled(FSelecties.InstellingID() > 0 && FSelecties.SchooljaarID() > 0);
    // Entering points needs a saved test, so the action is off during an edit or an insert.
    // Copying works with a closed list too, since the dialog fetches its own tests, but not while
    // a record is being changed, because Kopieren ends with a refresh.
    FIngave->setEnabled(FToetsen->Active() && FToetsen->State() == dsBrowse && !FToetsen->IsEmpty());
    FKopieren->setEnabled(FToetsen->State() != dsEdit && FToetsen->State() != dsInsert);
}

// Passes the selection as name and value, for instance IS_ID=12. The four values identify the same
// set of tests that Ophalen asks for.
void TLeerkrachtToetsenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(FSelecties.InstellingID())
           << S("SJ_ID=") + QString::number(FSelecties.SchooljaarID())
           << S("DV_ID=") + QString::number(FSelecties.DienstverbandID())
           << S("MP_ID=") + QString::number(FSelecties.PeriodeModelID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The results report has a query of its own, fetched again for every print so that it follows the
// current selection. Any other report prints the list on screen.
TDataSet* TLeerkrachtToetsenForm::ListReportDataSet(const QString& reportName)
{
    if (reportName != S(cRapportResultaten))
        return FToetsen;
    FResultaten->Close();
    FResultaten->ParamByName(S("DV_ID"))->SetValue(FSelecties.DienstverbandID());
    FResultaten->ParamByName(S("MP_ID"))->SetValue(FSelecties.PeriodeModelID());
    FResultaten->Open();
    return FResultaten;
}

// ---------------------------------------------------------------- copying tests

TCopyToetsenDialog::TCopyToetsenDialog(QWidget* parent) : TQumoDBForm(parent)
{
    // The source side and the target side each have their own groups and periods, since both can
    // be open at once for different school years.
    SetCaption(S("Toets: Toetsen kopiëren"));
    setWindowTitle(S("Toets: Toetsen kopiëren"));
    setWindowFlag(Qt::Window);
    FAangevinkt = std::make_unique<TIDList>();

    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetReadOnly(true);
    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FPeriodes->SetReadOnly(true);
    PeriodeVelden(FPeriodes);
    FGebieden = CreateClientDataSet(S(cGebiedenProvider), S("CDSLeergebieden"));
    FGebieden->SetReadOnly(true);
    FDomeinen = CreateClientDataSet(S(cDomeinenProvider), S("CDSDomeinen"));
    FDomeinen->SetReadOnly(true);
    FDoelSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSDoelSchooljaren"));
    FDoelSchooljaren->SetReadOnly(true);
    FDoelGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSDoelGroepen"));
    FDoelGroepen->SetReadOnly(true);
    FDoelModellen = CreateClientDataSet(S(cModellenProvider), S("CDSDoelModellen"));
    FDoelModellen->SetReadOnly(true);
    FDoelPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSDoelPeriodes"));
    FDoelPeriodes->SetReadOnly(true);
    PeriodeVelden(FDoelPeriodes);
    // Unlike the list in the screen, this one has no OnChange handlers. Verwerken can therefore
    // fill area and domain one after the other without either being cleared again.
    FToetsen = CreateClientDataSet(S(cToetsenProvider), S("CDSToetsen"));
    FToetsen->SetIDField(S("TT_ID"));
    FToetsen->SetChangedByField(S("TT_VERANDERDDOOR"));
    FToetsen->SetChangedOnField(S("TT_VERANDERDOP"));
    FToetsen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TT_DATUM", "Datum"}, {"TT_TIJD", "Tijd"}, {"TT_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"TT_ID", "TT_VERANDERDDOOR", "TT_VERANDERDOP", "TT_DOELSTELLING_FK", "TT_FLAGS",
                            "TT_INGAVEMAX", "TT_GEWENSTESCORE", "TT_INGLEERGEBIED_FK", "TT_GEWICHT"});
        dataSet.FieldByName(S("TT_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("TT_TIJD"))->SetDisplayFormat(S("hh:nn"));
    };
    TDataSource* toetsen = CreateDataSource(FToetsen);
    SetMainDataSource(toetsen);

    // One button with two roles. FOpgehaald tells which: the first press fetches the tests, the
    // next one empties the dialog for a new source.
    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] {
        if (FOpgehaald)
            Leegmaken();
        else
            Ophalen();
        UpdateActies();
    });
    FVerwerken = Basescreens::NewAction(this, S("&Verwerken"), S("AVerwerken"), [this] { Verwerken(); });

    auto* bron = new QGroupBox(S("Bron"), this);
    auto* bronLayout = new QFormLayout(bron);
    const auto lookup = [this](QWidget* parent, QFormLayout* layout, const char* label, const char* naam,
                               TDataSet* lijst, const char* id, const char* tekst) {
        auto* edit = Named<TQumoCustomLookupEdit>(S(naam), parent);
        edit->SetLookupDataSet(lijst, S(id), S(tekst));
        layout->addRow(S(label), edit);
        return edit;
    };
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), bron);
    FInstelling->SetLookupDataSet(FSelecties.Instellingen(), S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    bronLayout->addRow(S("&Instelling"), FInstelling);
    FSchooljaar = lookup(bron, bronLayout, "&Schooljaar", "LUSchooljaar", FSelecties.Schooljaren(), "SJ_ID", "SJ_OMSCHRIJVING");
    FGebied = lookup(bron, bronLayout, "&Leergebied", "LUGebied", FGebieden, "ILG_ID", "OLG_OMSCHRIJVING");
    FDomein = lookup(bron, bronLayout, "Leer&domein", "LUDomein", FDomeinen, "ILM_ID", "OLM_OMSCHRIJVING");
    FGroep = lookup(bron, bronLayout, "&Groep", "LUGroep", FGroepen, "TL_ID", "TL_CODE");
    FPeriode = lookup(bron, bronLayout, "&Periode", "LUPeriode", FPeriodes, "PE_ID", "PE_OMSCHR");
    bronLayout->addRow(QString(), Basescreens::ActionButton(bron, FOphalen, S("BOphalen")));
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    FSchooljaar->OnChange = [this] { SchooljaarGewijzigd(); };
    // A domain belongs to one area, so it is emptied before the domain list is narrowed to the new
    // area.
    FGebied->OnChange = [this] {
        FDomein->SetLookupID(-1);
        ZetDomeinFilter();
        UpdateActies();
    };
    // Offers only areas for the grade of the chosen source group. Without a group the grade is 0,
    // so only areas with grade 0 remain; the group is therefore best chosen first.
    FGebied->OnDropDown = [this](qint64&) {
        const qint64 leerjaar = LeerjaarVanGroep(FGroepen, FGroep->GetLookupID());
        ZetLijstFilter(*FGebieden, [leerjaar](TDataSet& d) { return d.FieldByName(S("ILG_LEERJAAR"))->AsInteger() == leerjaar; });
    };
    FGebied->OnCloseUp = [this] { ZetLijstFilter(*FGebieden, nullptr); };
    // There is no OnCloseUp to undo this filter, so it stays on the domain list. Verwerken lifts
    // it before searching for the target domains.
    FDomein->OnDropDown = [this](qint64&) { ZetDomeinFilter(); };
    for (TQumoCustomLookupEdit* edit : {FDomein, FGroep, FPeriode})
        edit->OnChange = [this] { UpdateActies(); };

    auto* doel = new QGroupBox(S("Doel"), this);
    auto* doelLayout = new QFormLayout(doel);
    FDoelSchooljaar = lookup(doel, doelLayout, "Schooljaar", "LUDoelSchooljaar", FDoelSchooljaren, "SJ_ID", "SJ_OMSCHRIJVING");
    FDoelGroep = lookup(doel, doelLayout, "Groep", "LUDoelGroep", FDoelGroepen, "TL_ID", "TL_CODE");
    FDoelPeriode = lookup(doel, doelLayout, "Periode", "LUDoelPeriode", FDoelPeriodes, "PE_ID", "PE_OMSCHR");
    FDoelDatum = Named<TQumoDBDateEdit>(S("EDDoelDatum"), doel);
    doelLayout->addRow(S("Datum"), FDoelDatum);
    FDoelSchooljaar->OnChange = [this] { DoelSchooljaarGewijzigd(); };
    for (TQumoCustomLookupEdit* edit : {FDoelGroep, FDoelPeriode})
        edit->OnChange = [this] { UpdateActies(); };
    connect(FDoelDatum, &QLineEdit::textChanged, this, [this] { UpdateActies(); });
    doelLayout->addRow(QString(), Basescreens::ActionButton(doel, FVerwerken, S("BVerwerken")));

    FGrid = Named<TQumoDBgrid>(S("DBGToetsen"), this);
    FGrid->SetDataSource(toetsen);
    // The grid gets a bare pointer to the list of ticked ids, while the dialog stays the owner.
    // The list is made at the start of this constructor, so it exists by the time the grid needs
    // it.
    FGrid->SetCheckList(FAangevinkt.get(), S("TT_ID"));
    // Ticking a row changes FAangevinkt through the grid's model, so a change in the model is the
    // signal to count again.
    connect(&FGrid->Model(), &QAbstractItemModel::dataChanged, this, [this] {
        FAantal = FAangevinkt->Count();
        UpdateActies();
    });

    auto* kop = new QHBoxLayout;
    kop->addWidget(bron, 1);
    kop->addWidget(doel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kop);
    layout->addWidget(FGrid, 1);
    resize(900, 600);
}

// Defined here because a unique_ptr needs the complete type when it destroys its object, and
// TIDList is complete in this file through Idlist.h.
TCopyToetsenDialog::~TCopyToetsenDialog() = default;

void TCopyToetsenDialog::InitDataModule() { Openen(); }

// Puts the dialog in its starting state, both at the first opening and after Leegmaken. The ticks
// are dropped as well, as they refer to tests of an earlier fetch.
void TCopyToetsenDialog::Openen()
{
    FAantal = 0;
    FAangevinkt->Clear();
    FSelecties.OpenSchooljaren();
    FSchooljaar->SetLookupID(FSelecties.SchooljaarID());
    FInstelling->SetLookupID(FSelecties.OpenInstellingen());
    for (TQumoCustomLookupEdit* edit : {FDoelSchooljaar, FDoelGroep, FDoelPeriode})
        edit->SetLookupID(-1);
    FDoelDatum->SetDate(QDate());
    FOphalen->setText(S("&Ophalen"));
    FOpgehaald = false;
    UpdateActies();
}

// An id of 0 or lower means no choice and becomes -1 in the box; for the year it leaves the one
// set by Openen.
void TCopyToetsenDialog::Initialize(qint64 periode, qint64 leergebied, qint64 groep, qint64 schooljaar)
{
    fPEID = periode;
    fILGID = leergebied;
    fTLID = groep;
    fSJID = schooljaar;
    // The year goes first. SchooljaarGewijzigd empties group and period, and would wipe them out
    // if they had been set before it.
    if (schooljaar > 0)
        FSchooljaar->SetLookupID(schooljaar);
    FGroep->SetLookupID(groep > 0 ? groep : -1);
    FGebied->SetLookupID(leergebied > 0 ? leergebied : -1);
    FPeriode->SetLookupID(periode > 0 ? periode : -1);
    Basescreens::CenterOnScreen(*this);
    UpdateActies();
}

// Stores the ids of the institution and then reloads everything that depends on it.
// SchooljaarGewijzigd comes last, because it asks for the groups with iDV_ID and searches the
// period models that are refreshed just before.
void TCopyToetsenDialog::InstellingGewijzigd()
{
    FSelecties.KiesInstelling(FInstelling->GetLookupID());
    iIS_ID = FSelecties.InstellingID();
    iDV_ID = FSelecties.DienstverbandID();
    for (TQumoCustomLookupEdit* edit : {FGebied, FDomein, FGroep, FPeriode})
        edit->SetLookupID(-1);
    FGebieden->RefreshParam(S("IS_ID"), iIS_ID);
    FDomeinen->RefreshParam(S("IS_ID"), iIS_ID);
    FSelecties.PeriodeModellen()->RefreshParam(S("IS_ID"), iIS_ID);
    FDoelModellen->RefreshParam(S("IS_ID"), iIS_ID);
    SchooljaarGewijzigd();
}

void TCopyToetsenDialog::SchooljaarGewijzigd()
{
    FSelecties.KiesSchooljaar(FSchooljaar->GetLookupID());
    iSJ_ID = FSelecties.SchooljaarID();
    sSJ_CODE = FSelecties.SchooljaarCode();
    FGroep->SetLookupID(-1);
    FPeriode->SetLookupID(-1);
    FGroepen->Close();
    FGroepen->ParamByName(S("SJ_ID"))->SetValue(iSJ_ID);
    FGroepen->ParamByName(S("DV_ID"))->SetValue(iDV_ID);
    FGroepen->Open();
    FPeriodes->Close();
    TQumoClientDataSet* modellen = FSelecties.PeriodeModellen();
    // The period model is found by a code derived from the school year. If there is none, the
    // periods stay closed and no source period can be chosen; the fetch doesn't need one.
    if (modellen->Active() && modellen->Locate(S("MP_CODE"), Toetsregels::PeriodeModelCode(sSJ_CODE)))
        FPeriodes->RefreshParam(S("MP_ID"), modellen->FieldByName(S("MP_ID"))->AsLargeInt());
    UpdateActies();
}

// Gives 0 both for a group that isn't found and for a group without a grade. It serves the source
// and the target groups alike, which is why the list is a parameter.
qint64 TCopyToetsenDialog::LeerjaarVanGroep(TQumoClientDataSet* groepen, qint64 groep) const
{
    const QVariant leerjaar = groepen->Lookup(S("TL_ID"), groep, S("TL_LEERJAAR"));
    return leerjaar.isNull() ? 0 : leerjaar.toLongLong();
}

// Keeps the domains that match the chosen area in code and in grade. In the current working year
// the lowest bit of ILM_FLAGS must be set too: flags 3 passes and flags 2 doesn't. For another
// year that condition is dropped, so domains without the bit can still be chosen for older tests.
void TCopyToetsenDialog::ZetDomeinFilter()
{
    const qint64 gebied = FGebied->GetLookupID();
    const QVariant code = FGebieden->Lookup(S("ILG_ID"), gebied, S("OLG_CODE"));
    const QVariant jaar = FGebieden->Lookup(S("ILG_ID"), gebied, S("ILG_LEERJAAR"));
    const bool werkjaar = iSJ_ID == Adminprefs::WerkJaarID();
    ZetLijstFilter(*FDomeinen, [code, jaar, werkjaar](TDataSet& d) {
        if (d.FieldByName(S("OLG_CODE"))->Value() != code || d.FieldByName(S("ILM_LEERJAAR"))->Value().toInt() != jaar.toInt())
            return false;
        return !werkjaar || (d.FieldByName(S("ILM_FLAGS"))->AsInteger() & 1) != 0;
    });
}

// Fetches all tests for the period model of the source year and then narrows them on the client to
// area, group, domain and period. If no model is found, the query runs with -1.
void TCopyToetsenDialog::Ophalen()
{
    TQumoClientDataSet* modellen = FSelecties.PeriodeModellen();
    qint64 model = -1;
    if (modellen->Active() && modellen->Locate(S("MP_CODE"), Toetsregels::PeriodeModelCode(sSJ_CODE)))
        model = modellen->FieldByName(S("MP_ID"))->AsLargeInt();
    FToetsen->Close();
    FToetsen->ParamByName(S("DV_ID"))->SetValue(iDV_ID);
    FToetsen->ParamByName(S("MP_ID"))->SetValue(model);
    FToetsen->Open();
    // Tested before the filter is set, so the message means that the query returned nothing at
    // all. The dialog then stays in its source phase, with the boxes still usable.
    if (FToetsen->IsEmpty()) {
        FToetsen->Close();
        Qumodlg::MessageDlg(Toetsgroepregels::GeenToetsenTekst(), mtInformation, {mbOK}, 0);
        return;
    }
    Toetsschermen::ZetFilter(*FToetsen, Toetsgroepregels::KopieFilter(FGebied->GetLookupID(), FGroep->GetLookupID(),
                                                                      FDomein->GetLookupID(), FPeriode->GetLookupID()));
    // The tests shown and the later steps of Verwerken rest on these choices, so they are locked
    // until Leegmaken. UpdateActies leaves these boxes alone as long as FOpgehaald is true.
    for (QWidget* w : std::initializer_list<QWidget*>{FInstelling, FSchooljaar, FGebied, FDomein, FGroep, FPeriode})
        w->setEnabled(false);
    FOphalen->setText(S("&Leegmaken"));
    FOpgehaald = true;
    FDoelSchooljaren->Close();
    FDoelSchooljaren->Open();
    // Proposes the school year that contains the working date as target. DoelSchooljaarGewijzigd
    // is then called explicitly, so that the target groups and periods are loaded for it in any
    // case.
    FDoelSchooljaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(FDoelSchooljaren, Adminprefs::WerkDatum().date()));
    DoelSchooljaarGewijzigd();
    FDoelDatum->SetDate(QDate::currentDate());
}

// Undoes the fetch. All six boxes are enabled first; Openen then resets FOpgehaald, and its
// UpdateActies disables those that still lack an earlier choice.
void TCopyToetsenDialog::Leegmaken()
{
    FInstelling->SetLookupID(-1);
    FSelecties.Instellingen()->Close();
    FToetsen->Close();
    for (QWidget* w : std::initializer_list<QWidget*>{FInstelling, FSchooljaar, FGebied, FDomein, FGroep, FPeriode})
        w->setEnabled(true);
    Openen();
}

// Group and period belong to a year, so both are emptied before their lists are closed. Without a
// valid year the lists stay closed. The target groups use iDV_ID of the source side, so copying
// stays within that same id.
void TCopyToetsenDialog::DoelSchooljaarGewijzigd()
{
    FDoelGroep->SetLookupID(-1);
    FDoelPeriode->SetLookupID(-1);
    iTargetSJ_ID = FDoelSchooljaar->GetLookupID();
    sTargetSJ_CODE = FDoelSchooljaren->Lookup(S("SJ_ID"), iTargetSJ_ID, S("SJ_CODE")).toString().trimmed();
    FDoelGroepen->Close();
    FDoelPeriodes->Close();
    if (iTargetSJ_ID > 0) {
        FDoelGroepen->ParamByName(S("SJ_ID"))->SetValue(iTargetSJ_ID);
        FDoelGroepen->ParamByName(S("DV_ID"))->SetValue(iDV_ID);
        FDoelGroepen->Open();
        // Uses the dialog's second list of period models, so that searching for the target year
        // doesn't move the row in the list that serves the source side.
        if (FDoelModellen->Active() && FDoelModellen->Locate(S("MP_CODE"), Toetsregels::PeriodeModelCode(sTargetSJ_CODE)))
            FDoelPeriodes->RefreshParam(S("MP_ID"), FDoelModellen->FieldByName(S("MP_ID"))->AsLargeInt());
    }
    UpdateActies();
}

void TCopyToetsenDialog::UpdateActies()
{
    // FDoelDatum is the last created of the controls used below. Until it exists, a change event
    // during construction must not go any further.
    if (!FVerwerken || !FDoelDatum)
        return;
    const bool instelling = FInstelling->GetLookupID() > 0;
    const bool jaar = instelling && FSchooljaar->GetLookupID() > 0;
    // Opens the source boxes step by step: an institution gives access to the area, an area to the
    // domain, and a year to group and period.
    if (!FOpgehaald) {
        FGebied->setEnabled(instelling);
        FDomein->setEnabled(FGebied->GetLookupID() > 0);
        FGroep->setEnabled(jaar);
        FPeriode->setEnabled(jaar);
    }
    // After a fetch the button serves to empty the dialog, so it must stay usable then. Before
    // that it needs institution, year, area and group; domain and period are optional and only
    // narrow the list.
    FOphalen->setEnabled(FOpgehaald || (jaar && FGebied->GetLookupID() > 0 && FGroep->GetLookupID() > 0));
    const bool open = FToetsen->Active();
    for (QWidget* w : std::initializer_list<QWidget*>{FDoelSchooljaar, FDoelGroep, FDoelPeriode, FDoelDatum})
        w->setEnabled(open);
    FVerwerken->setEnabled(open && FDoelSchooljaar->GetLookupID() > 0 && FDoelGroep->GetLookupID() > 0
                           && FDoelPeriode->GetLookupID() > 0 && FDoelDatum->Date().isValid());
}

// Checks everything before it writes anything: ticks, target area, a target domain for each ticked
// test, and the date. If one check fails, the user gets a message and no copy has been made.
void TCopyToetsenDialog::Verwerken()
{
    FAantal = FAangevinkt->Count();
    if (FAantal == 0) {
        Qumodlg::MessageDlg(Toetsgroepregels::GeenSelectieTekst(), mtInformation, {mbOK}, 0);
        return;
    }
    // 1. the learning area of the target grade.
    const qint64 bronGebied = FGebied->GetLookupID();
    // OLG_ID identifies the area apart from the grade, so it is the link between the source area
    // and its counterpart in the target grade.
    const QVariant olg = FGebieden->Lookup(S("ILG_ID"), bronGebied, S("OLG_ID"));
    const QString gebiedNaam = FGebieden->Lookup(S("ILG_ID"), bronGebied, S("OLG_OMSCHRIJVING")).toString();
    const qint64 doelGroep = FDoelGroep->GetLookupID();
    const qint64 doelLeerjaar = LeerjaarVanGroep(FDoelGroepen, doelGroep);
    const QString doelCode = FDoelGroepen->Lookup(S("TL_ID"), doelGroep, S("TL_CODE")).toString();
    // Searches on grade and area together. For an area with OLG_ID 7, copied from grade 3 to a
    // group in grade 4, it needs the row with ILG_LEERJAAR 4 and OLG_ID 7. Null means that the
    // area isn't set up for that grade, and copying stops.
    const QVariant doelGebied = FGebieden->Lookup(S("ILG_LEERJAAR;OLG_ID"), QVariantList{doelLeerjaar, olg}, S("ILG_ID"));
    if (doelGebied.isNull()) {
        Qumodlg::MessageDlg(Toetsgroepregels::LeergebiedNietIngerichtTekst(gebiedNaam, doelCode), mtWarning, {mbOK}, 0);
        return;
    }
    // 2. the domain of every ticked test in the target grade and area.
    ZetLijstFilter(*FDomeinen, nullptr);
    const QList<int> aangevinkt = FAangevinkt->IDs();
    // Maps the id of each ticked test to its target domain. Further on it also serves as the
    // selection, so a test without an entry isn't copied.
    QHash<qint64, QVariant> doelDomeinen;
    const TBookmark terug = FToetsen->GetBookmark();
    // The filter stays off until the end. A copy gets the target group and period and could fall
    // outside the source filter, and the scans must reach every ticked test. The bookmark is taken
    // first, and each way out from here has to restore both filter and position.
    FToetsen->SetFiltered(false);
    for (FToetsen->First(); !FToetsen->Eof(); FToetsen->Next()) {
        const qint64 toets = FToetsen->FieldByName(S("TT_ID"))->AsLargeInt();
        if (!aangevinkt.contains(int(toets)))
            continue;
        // Translates the domain in two steps: from the test's own ILM_ID to the general OLM_ID,
        // then to the ILM_ID with that OLM_ID in the target grade and area.
        const QVariant olm = FDomeinen->Lookup(S("ILM_ID"), FToetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"))->Value(), S("OLM_ID"));
        const QVariant doelDomein = FDomeinen->Lookup(S("ILM_LEERJAAR;ILM_INGLEERGEBIED_FK;OLM_ID"),
                                                      QVariantList{doelLeerjaar, doelGebied, olm}, S("ILM_ID"));
        if (doelDomein.isNull()) {
            // The message is put together before the filter and bookmark are restored, because it
            // describes the current test and the cursor moves after that.
            const QString tekst = Toetsgroepregels::LeerdomeinNietIngerichtTekst(
                FGroepen->Lookup(S("TL_ID"), FToetsen->FieldByName(S("TT_LEERLINGGROEP_FK"))->Value(), S("TL_CODE")).toString(),
                FPeriodes->Lookup(S("PE_ID"), FToetsen->FieldByName(S("TT_PERIODE_FK"))->Value(), S("PE_CODE")).toString(),
                FToetsen->FieldByName(S("TT_DATUM"))->AsDate(), FToetsen->FieldByName(S("TT_OMSCHRIJVING"))->AsString(),
                doelCode);
            FToetsen->SetFiltered(true);
            FToetsen->GotoBookmark(terug);
            Qumodlg::MessageDlg(tekst, mtWarning, {mbOK}, 0);
            return;
        }
        doelDomeinen.insert(toets, doelDomein);
    }
    // 3. the date within the target school year.
    const QDate datum = FDoelDatum->Date();
    const QDate van = FDoelSchooljaren->Lookup(S("SJ_ID"), iTargetSJ_ID, S("SJ_GELDIGVAN")).toDate();
    const QDate tot = FDoelSchooljaren->Lookup(S("SJ_ID"), iTargetSJ_ID, S("SJ_GELDIGTOT")).toDate();
    // The first and the last day of the target year are both allowed. One date holds for all
    // copies, so a single test is enough.
    if (datum < van || datum > tot) {
        FToetsen->SetFiltered(true);
        FToetsen->GotoBookmark(terug);
        Qumodlg::MessageDlg(Toetsgroepregels::DatumBuitenSchooljaarTekst(), mtWarning, {mbOK}, 0);
        return;
    }
    // The copies, in the order of the list.
    QList<TToets> kopieen;
    // The copies are gathered in a separate list first. Appending during this scan would move the
    // cursor of the same data set and add new rows to the ones being read.
    for (FToetsen->First(); !FToetsen->Eof(); FToetsen->Next()) {
        const qint64 toets = FToetsen->FieldByName(S("TT_ID"))->AsLargeInt();
        if (!doelDomeinen.contains(toets))
            continue;
        TToets t;
        t.Omschrijving = FToetsen->FieldByName(S("TT_OMSCHRIJVING"))->AsString();
        // Here 0 stands for no goal, and the loop that appends leaves the field untouched in that
        // case. A goal is taken over unchanged, since it hangs under OLM_ID, which the target
        // domain shares with the source domain.
        t.Doelstelling = FToetsen->FieldByName(S("TT_DOELSTELLING_FK"))->IsNull()
                             ? 0
                             : FToetsen->FieldByName(S("TT_DOELSTELLING_FK"))->AsLargeInt();
        t.Periode = FDoelPeriode->GetLookupID();
        t.Gewicht = FToetsen->FieldByName(S("TT_GEWICHT"))->AsInteger();
        t.Datum = datum;
        t.LeerlingGroep = doelGroep;
        // Flags start at 0, as they do for a new test; those of the source test aren't taken over.
        t.Flags = 0;
        t.IngaveMax = FToetsen->FieldByName(S("TT_INGAVEMAX"))->AsInteger();
        t.IngLeergebied = doelGebied.toLongLong();
        t.IngLeerDomein = doelDomeinen.value(toets).toLongLong();
        kopieen << t;
    }
    int gekopieerd = 0;
    int mislukt = 0;
    // Each copy has its own try block, so one that fails is counted and shown while the rest go
    // on. With five tests of which one fails, the final message reports 4 copied and 1 failed.
    for (const TToets& t : std::as_const(kopieen)) {
        FToets = t;
        try {
            FToetsen->Append();
            FToetsen->FieldByName(S("TT_OMSCHRIJVING"))->SetAsString(t.Omschrijving);
            // A test without goal stays without one.
            if (t.Doelstelling > 0)
                FToetsen->FieldByName(S("TT_DOELSTELLING_FK"))->SetValue(t.Doelstelling);
            FToetsen->FieldByName(S("TT_PERIODE_FK"))->SetValue(t.Periode);
            FToetsen->FieldByName(S("TT_GEWICHT"))->SetAsInteger(t.Gewicht);
            FToetsen->FieldByName(S("TT_DATUM"))->SetValue(t.Datum);
            FToetsen->FieldByName(S("TT_LEERLINGGROEP_FK"))->SetValue(t.LeerlingGroep);
            FToetsen->FieldByName(S("TT_FLAGS"))->SetAsInteger(t.Flags);
            FToetsen->FieldByName(S("TT_INGAVEMAX"))->SetAsInteger(t.IngaveMax);
            FToetsen->FieldByName(S("TT_INGLEERGEBIED_FK"))->SetValue(t.IngLeergebied);
            FToetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"))->SetValue(t.IngLeerDomein);
            FToetsen->Post();
            ++gekopieerd;
        } catch (const std::exception& e) {
            ++mislukt;
            // A failure while the record is being filled leaves it in insert state, and it must be
            // cancelled before the next Append. CancelUpdates follows in either case.
            if (FToetsen->State() != dsBrowse)
                FToetsen->Cancel();
            FToetsen->CancelUpdates();
            Qumodlg::ShowException(e);
        }
    }
    // Brings back the filter and the row the user was on, now that all the copies have been
    // appended.
    FToetsen->SetFiltered(true);
    FToetsen->GotoBookmark(terug);
    ZetLijstFilter(*FGebieden, nullptr);
    ZetLijstFilter(*FDomeinen, nullptr);
    Qumodlg::MessageDlg(Toetsgroepregels::KopieResultaatTekst(gekopieerd, mislukt), mtInformation, {mbOK}, 0);
    // Empties the target once the copying is done. Verwerken needs both a group and a period, so
    // it stays disabled until a new target is chosen, and a second press can't make the same
    // copies again.
    FDoelPeriode->SetLookupID(-1);
    FDoelGroep->SetLookupID(-1);
}
