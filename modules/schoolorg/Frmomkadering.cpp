/*
 * Manages the staffing allocation of an institution per school year and the transfers that move
 * hours between kinds and schools, with a dialog for quick entry and two simpler screens for hour
 * packages. Choosing a school year reopens the allocation, and its AfterOpen opens the three
 * transfer lists for the same institution and year. Herberekenen adds those lists up per kind into
 * FNetto, from which the computed columns and the labels with available hours are read. Applied
 * changes in the allocation or a transfer list lead back to Herberekenen, so these figures follow
 * what was stored. The hour packages come from the same provider but are kept apart by their
 * flags.
 */
#include "Frmomkadering.h"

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
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

using Schoolorgutils::Keuze;

// Serves the four allocation lists as well as the hour packages. Which lines belong to which list
// is decided by the filters on IT_FLAGS.
constexpr auto cUrenPakketProvider = "DSPInstellingUrenPakket";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cSchoolProvider = "DSPSelectSchool";
constexpr auto cParmProvider = "ParmDropDown";

// Paints the "Totaal" cells of rows without focus red below zero, cream
// otherwise.
class TTotaalDelegate final : public QStyledItemDelegate
{
public:
    // The grid is also the Qt parent and deletes the delegate with itself. The dataset is only
    // referred to and must stay alive as long as the grid paints.
    TTotaalDelegate(TQumoDBgrid* grid, TDataSet* dataSet) : QStyledItemDelegate(grid), FGrid(grid), FDataSet(dataSet) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The row with focus is left to the standard painting, so that its selection colour stays
        // visible.
        if (index.row() != FGrid->currentIndex().row()) {
            TField* field = FDataSet->FindField(S("TOTAAL"));
            QVariant value = index.data(Qt::EditRole);
            if (!value.isValid() && field)
                value = index.data(Qt::DisplayRole);
            // The background goes first, because the base call draws the text over it; the other
            // way round the fill would cover the number.
            painter->fillRect(option.rect, TOmkaderingBasisOnderwijsForm::TotaalKleur(value));
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TQumoDBgrid* FGrid;
    TDataSet* FDataSet;
};

// An ampersand in the text makes a shortcut key that moves the focus to the buddy, which is why
// the control is passed along.
QLabel* Label(QWidget* parent, const char* text, QWidget* buddy)
{
    auto* label = new QLabel(S(text), parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

TQumoDBEdit* Edit(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* edit = Named<TQumoDBEdit>(S(name), parent);
    edit->Bind(source, S(field));
    return edit;
}

// Text of only spaces counts as empty too, not just null.
bool Leeg(TField* field)
{
    return field->IsNull() || field->AsString().trimmed().isEmpty();
}

} // namespace

// --- TOmkaderingBasisOnderwijsForm

TOmkaderingBasisOnderwijsForm::TOmkaderingBasisOnderwijsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Keuzelijsten Omkadering basisonderwijs"));
    SetTabCaption(S("Omkadering basisonderwijs"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));
    setWindowTitle(S("Beheer Omkadering"));

    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    CDSSchooljaar->SetIndexFieldNames(S("SJ_CODE"));
    CDSSoort = CreateClientDataSet(S(cParmProvider), S("CDSSoort"));
    CDSSoort->SetReadOnly(true);
    CDSSoort->SetIndexFieldNames(S("P_OMSCHRIJVING"));
    // Only the kinds that are still valid.
    CDSSoort->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("P_GELDIGTOT"))->IsNull();
    };
    CDSSoort->SetFiltered(true);
    CDSSchool = CreateClientDataSet(S(cSchoolProvider), S("CDSSchool"));
    CDSSchool->SetReadOnly(true);

    // MaakLijst hands CDSSoort, CDSSchool and CDSSchooljaar to its look-up fields, so those three
    // must have been created before this call.
    CDSInstellingUrenPakket = MaakLijst("CDSInstellingUrenPakket", FlagOmkadering);
    CDSInstellingUrenPakket->AddCalcField(S("OVERDRACHT"), TFieldType::ftFloat);
    CDSInstellingUrenPakket->AddCalcField(S("TOTAAL"), TFieldType::ftFloat);
    // Reads the net transfers from FNetto and does not walk the transfer lists for each row, so
    // the result is as recent as the last Herberekenen. With 20 hours and a net of -3, OVERDRACHT
    // is -3 and TOTAAL 17. A kind without transfers counts as 0.
    CDSInstellingUrenPakket->OnCalcFields = [this](TDataSet& dataSet) {
        const qint64 soort = dataSet.FieldByName(S("IT_SOORTUUR_FKP"))->AsLargeInt();
        const double netto = FNetto.value(soort, 0.0);
        dataSet.FieldByName(S("OVERDRACHT"))->SetAsFloat(netto);
        dataSet.FieldByName(S("TOTAAL"))->SetAsFloat(dataSet.FieldByName(S("IT_UREN"))->AsFloat() + netto);
    };
    CDSInstellingUrenPakket->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"Soort", "Soort"}, {"IT_UREN", "Aantal"}, {"OVERDRACHT", "Overdrachten"},
                                {"TOTAAL", "Totaal"}});
        // The transfer lists follow the allocation's institution and year.
        for (TQumoClientDataSet* lijst : {CDSHerverdeling, CDSAfgestaan, CDSOntvangen}) {
            // Closed even when no year is chosen, so that no transfers of an earlier choice stay
            // on screen.
            lijst->Close();
            if (LESchooljaar->GetLookupID() >= 0) {
                lijst->ParamByName(S("IS_ID"))->SetValue(CDSInstellingUrenPakket->ParamByName(S("IS_ID"))->Value());
                lijst->ParamByName(S("SJ_ID"))->SetValue(LESchooljaar->GetLookupID());
                lijst->Open();
            }
        }
        // Comes after the loop, because Herberekenen skips lists that are not open and would leave
        // their hours out of the totals.
        Herberekenen();
        // The column number depends on the fields shown, so it is looked up after ShowOnlyFields.
        // It is below 0 when the column is absent.
        const int kolom = GROmkadering->Model().ColumnOfField(S("TOTAAL"));
        if (kolom >= 0)
            GROmkadering->setItemDelegateForColumn(kolom, new TTotaalDelegate(GROmkadering, &dataSet));
        UpdateActions();
    };
    // The transfers belong to the allocation and close with it; UpdateActions then switches off
    // both buttons, which need an open allocation.
    CDSInstellingUrenPakket->AfterClose = [this](TDataSet&) {
        for (TQumoClientDataSet* lijst : {CDSHerverdeling, CDSAfgestaan, CDSOntvangen})
            lijst->Close();
        UpdateActions();
    };
    // A line needs a kind, because totals, searches and transfer checks all find it by its kind,
    // and it needs a number to add up.
    CDSInstellingUrenPakket->BeforePost = [](TDataSet& dataSet) {
        if (Leeg(dataSet.FieldByName(S("IT_SOORTUUR_FKP"))))
            Qumoutils::RaiseClientError(S("Soort uur moet ingevuld zijn"));
        if (Leeg(dataSet.FieldByName(S("IT_UREN"))))
            Qumoutils::RaiseClientError(S("Aantal moet ingevuld zijn"));
    };
    CDSHerverdeling = MaakLijst("CDSHerverdeling", FlagHerverdeling);
    CDSAfgestaan = MaakLijst("CDSAfgestaan", FlagAfgestaan);
    CDSOntvangen = MaakLijst("CDSOntvangen", FlagOntvangen);
    // Choosing the from kind shows its allocation line; a kind without one
    // is refused.
    const auto volgVan = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IT_SOORTUUR_FKP"))->OnChange = [this](TField& field) {
            // Clearing the field is not a choice, so nothing is searched and no error is raised.
            if (!field.IsNull())
                GaNaarSoort(field.Value(), true);
        };
    };
    CDSHerverdeling->AfterOpen = [volgVan](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"SCHOOLJAAR", "Schooljaar"}, {"VanSoort", "Van"}, {"NaarSoort", "Naar"},
                                {"IT_UREN", "Aantal"}});
        volgVan(dataSet);
    };
    CDSAfgestaan->AfterOpen = [volgVan](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"SCHOOLJAAR", "Schooljaar"}, {"NaarOntvangendeSCNummer", "SchoolNr"},
                                {"NaarOntvangendeSCNaam", "Ontvangende school"}, {"IT_UREN", "Aantal"},
                                {"VanSoort", "Van soort"}, {"NaarSoort", "Naar soort"}});
        volgVan(dataSet);
    };
    // The from kind of a received line belongs to the giving school and need not occur in the own
    // allocation. That is why volgVan is not used here, as it would refuse such a kind.
    CDSOntvangen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"SCHOOLJAAR", "Schooljaar"}, {"VanOverdragendeScNr", "SchoolNr"},
                                {"VanOverdragendeSchool", "Van school"}, {"IT_UREN", "Aantal"},
                                {"VanSoort", "Van soort"}, {"NaarSoort", "Naar soort"}});
    };
    const std::pair<TQumoClientDataSet*, int> transfers[] = {
        {CDSHerverdeling, FlagHerverdeling}, {CDSAfgestaan, FlagAfgestaan}, {CDSOntvangen, FlagOntvangen}};
    for (const auto& [lijst, flag] : transfers) {
        // Before C++20 a lambda cannot capture a structured binding, hence the plain copies of
        // flag and list.
        const int f = flag;
        TQumoClientDataSet* l = lijst;
        lijst->BeforePost = [this, f](TDataSet& dataSet) { TransferBeforePost(dataSet, f); };
        // Recalculating comes first, so that the labels GaNaarSoort fills already include the
        // change just applied. For a received line there is no own allocation line to go to by its
        // from kind.
        lijst->AddAppliedNotification([this, l, f](TQumoClientDataSet&) {
            Herberekenen();
            if (f != FlagOntvangen)
                GaNaarSoort(l->FieldByName(S("IT_SOORTUUR_FKP"))->Value(), false);
        });
        if (f != FlagOntvangen) {
            lijst->AfterScroll = [this, l](TDataSet&) {
                // Herberekenen walks through these lists itself. Without the test on FBerekenen
                // each step would move the allocation line and fill the labels from half-finished
                // sums. During an edit the allocation line stays where it is.
                if (!FBerekenen && l->State() == dsBrowse)
                    GaNaarSoort(l->FieldByName(S("IT_SOORTUUR_FKP"))->Value(), false);
            };
        }
    }
    // Changed hours in the allocation alter no transfer, but they do alter the totals and the
    // available hours in the labels.
    CDSInstellingUrenPakket->AddAppliedNotification([this](TQumoClientDataSet&) { Herberekenen(); });

    DSOmkadering = CreateDataSource(CDSInstellingUrenPakket);
    DSHerverdeling = CreateDataSource(CDSHerverdeling);
    DSAfgestaan = CreateDataSource(CDSAfgestaan);
    DSOntvangen = CreateDataSource(CDSOntvangen);
    for (TDataSource* ds : {DSOmkadering, DSHerverdeling, DSAfgestaan, DSOntvangen})
        ds->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(DSOmkadering);
    // A new record copies its school year from the list's parameter, so without a chosen year
    // there is nothing valid to insert.
    OnCanInsert = [this](TQumoDBForm&) { return LESchooljaar->GetLookupID() >= 0; };

    AHerberekenen = Basescreens::NewAction(this, S("Herberekenen"), S("AHerberekenen"), [this] { Herberekenen(); });
    ASnelleIngave = Basescreens::NewAction(this, S("Snelle ingave"), S("ASnelleIngave"), [this] { SnelleIngave(); });

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBOmkadering"));
    auto* boven = new QFormLayout();
    LESchooljaar = Keuze(this, "LESchooljaar", CDSSchooljaar, "SJ_ID", "SJ_CODE", nullptr, nullptr);
    LESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarGekozen(); }); };
    auto* jaarOmschrijving = Named<QLabel>(S("LSchooljaarOmschrijving"), this);
    auto* jaarRij = new QHBoxLayout();
    jaarRij->addWidget(LESchooljaar);
    jaarRij->addWidget(jaarOmschrijving, 1);
    boven->addRow(Label(this, "&Schooljaar", LESchooljaar), jaarRij);
    // The text goes by the year in the look-up and not by the current record, because
    // DoSetMasterBrowser walks through all years and would otherwise show their descriptions one
    // after another.
    CDSSchooljaar->AfterScroll = [jaarOmschrijving, this](TDataSet&) {
        jaarOmschrijving->setText(
            LESchooljaar->GetLookupID() >= 0
                ? CDSSchooljaar->Lookup(S("SJ_ID"), QVariant(LESchooljaar->GetLookupID()), S("SJ_OMSCHRIJVING")).toString()
                : QString());
    };

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    auto* overzicht = Named<QWidget>(S("TSOverzicht"), PCMain);
    GROmkadering = Schermdelen::Grid(overzicht, "GROmkadering", DSOmkadering);
    // The grids on this screen are read only; a line is edited in the fields below its grid.
    GROmkadering->SetReadOnly(true);
    auto* overzichtFiche = new QFormLayout();
    overzichtFiche->addRow(S("Soort"), Keuze(overzicht, "LESoort", CDSSoort, "P_ID", "P_OMSCHRIJVING", DSOmkadering,
                                             "IT_SOORTUUR_FKP"));
    overzichtFiche->addRow(S("Aantal"), Edit(overzicht, "EDAantal", DSOmkadering, "IT_UREN"));
    auto* overzichtKnoppen = new QHBoxLayout();
    overzichtKnoppen->addWidget(Basescreens::ActionButton(overzicht, AHerberekenen, S("BHerberekenen")));
    overzichtKnoppen->addWidget(Basescreens::ActionButton(overzicht, ASnelleIngave, S("BSnelleIngave")));
    overzichtKnoppen->addStretch(1);
    auto* overzichtLayout = new QVBoxLayout(overzicht);
    overzichtLayout->addWidget(GROmkadering, 1);
    overzichtLayout->addLayout(overzichtFiche);
    overzichtLayout->addLayout(overzichtKnoppen);
    PCMain->addTab(overzicht, S("Overzicht omkadering"));

    auto* overdrachten = Named<QWidget>(S("TSOverdrachten"), PCMain);
    PCOverdrachten = new QTabWidget(overdrachten);
    PCOverdrachten->setObjectName(S("PCOverdrachten"));
    auto* overdrachtenLayout = new QVBoxLayout(overdrachten);
    overdrachtenLayout->addWidget(PCOverdrachten);
    // Makes a label that GaNaarSoort fills. Only the redistribution and given pages have one,
    // since received hours do not draw on the own allocation.
    const auto beschikbaar = [this](QWidget* parent, const char* name) {
        auto* label = Named<QLabel>(S(name), parent);
        return label;
    };
    // Redistribution.
    auto* herverdeling = new QWidget(PCOverdrachten);
    auto* grHerverdeling = Schermdelen::Grid(herverdeling, "GRHerverdeling", DSHerverdeling);
    grHerverdeling->SetReadOnly(true);
    auto* herFiche = new QFormLayout();
    herFiche->addRow(S("Van"), Keuze(herverdeling, "LEHerVan", CDSSoort, "P_ID", "P_OMSCHRIJVING", DSHerverdeling,
                                     "IT_SOORTUUR_FKP"));
    herFiche->addRow(S("Naar"), Keuze(herverdeling, "LEHerNaar", CDSSoort, "P_ID", "P_OMSCHRIJVING", DSHerverdeling,
                                      "IT_NAARSOORTUUR_FKP"));
    herFiche->addRow(S("Aantal"), Edit(herverdeling, "EDHerAantal", DSHerverdeling, "IT_UREN"));
    LBeschikbaarHerverdeling = beschikbaar(herverdeling, "LBeschikbaarHerverdeling");
    herFiche->addRow(S("Beschikbaar aantal"), LBeschikbaarHerverdeling);
    auto* herLayout = new QVBoxLayout(herverdeling);
    herLayout->addWidget(grHerverdeling, 1);
    herLayout->addLayout(herFiche);
    // The page order, redistribution 0, given 1 and received 2, is used as an index in
    // TabGewijzigd. Another order here needs the same change in the arrays there.
    PCOverdrachten->addTab(herverdeling, S("Herverdeling"));
    // Given.
    auto* afgestaan = new QWidget(PCOverdrachten);
    auto* grAfgestaan = Schermdelen::Grid(afgestaan, "GRAfgestaan", DSAfgestaan);
    grAfgestaan->SetReadOnly(true);
    auto* afFiche = new QFormLayout();
    afFiche->addRow(S("Ontvangende school"), Keuze(afgestaan, "LENaarSchool", CDSSchool, "SC_ID", "SC_INSTELLINGSNUMMER",
                                                   DSAfgestaan, "IT_NAARSCHOOL_FK"));
    afFiche->addRow(S("Van"), Keuze(afgestaan, "LEAfVan", CDSSoort, "P_ID", "P_OMSCHRIJVING", DSAfgestaan,
                                    "IT_SOORTUUR_FKP"));
    afFiche->addRow(S("Naar"), Keuze(afgestaan, "LEAfNaar", CDSSoort, "P_ID", "P_OMSCHRIJVING", DSAfgestaan,
                                     "IT_NAARSOORTUUR_FKP"));
    afFiche->addRow(S("Aantal"), Edit(afgestaan, "EDAfAantal", DSAfgestaan, "IT_UREN"));
    LBeschikbaarAfgestaan = beschikbaar(afgestaan, "LBeschikbaarAfgestaan");
    afFiche->addRow(S("Beschikbaar aantal"), LBeschikbaarAfgestaan);
    auto* afLayout = new QVBoxLayout(afgestaan);
    afLayout->addWidget(grAfgestaan, 1);
    afLayout->addLayout(afFiche);
    PCOverdrachten->addTab(afgestaan, S("Afgestane omkadering"));
    // Received.
    auto* ontvangen = new QWidget(PCOverdrachten);
    auto* grOntvangen = Schermdelen::Grid(ontvangen, "GROntvangen", DSOntvangen);
    grOntvangen->SetReadOnly(true);
    auto* onFiche = new QFormLayout();
    onFiche->addRow(S("Overdragende school"), Keuze(ontvangen, "LEVanSchool", CDSSchool, "SC_ID", "SC_INSTELLINGSNUMMER",
                                                    DSOntvangen, "IT_VANSCHOOL_FK"));
    onFiche->addRow(S("Van"), Keuze(ontvangen, "LEOnVan", CDSSoort, "P_ID", "P_OMSCHRIJVING", DSOntvangen,
                                    "IT_SOORTUUR_FKP"));
    onFiche->addRow(S("Naar"), Keuze(ontvangen, "LEOnNaar", CDSSoort, "P_ID", "P_OMSCHRIJVING", DSOntvangen,
                                     "IT_NAARSOORTUUR_FKP"));
    onFiche->addRow(S("Aantal"), Edit(ontvangen, "EDOnAantal", DSOntvangen, "IT_UREN"));
    auto* onLayout = new QVBoxLayout(ontvangen);
    onLayout->addWidget(grOntvangen, 1);
    onLayout->addLayout(onFiche);
    PCOverdrachten->addTab(ontvangen, S("Ontvangen omkadering"));
    PCMain->addTab(overdrachten, S("Overdrachten"));

    // Connected only after the pages have been added, because a QTabWidget already reports a page
    // change when it gets its first page, and TabGewijzigd needs the whole screen.
    connect(PCMain, &QTabWidget::currentChanged, this, [this](int) { TabGewijzigd(); });
    connect(PCOverdrachten, &QTabWidget::currentChanged, this, [this](int) { TabGewijzigd(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(boven);
    layout->addWidget(PCMain, 1);
    UpdateActions();
}

TOmkaderingBasisOnderwijsForm::~TOmkaderingBasisOnderwijsForm() = default;

// Makes one of the four lists on the shared provider. The flag decides which lines are visible,
// what a new line is marked as and which look-up columns it gets. The list comes back closed;
// opening it needs values for IS_ID and SJ_ID.
TQumoClientDataSet* TOmkaderingBasisOnderwijsForm::MaakLijst(const char* name, int flag)
{
    TQumoClientDataSet* lijst = CreateClientDataSet(S(cUrenPakketProvider), S(name));
    lijst->SetIDField(S("IT_ID"));
    // Tests a bit and not the whole value, so other bits in IT_FLAGS do not hide a line.
    lijst->OnFilterRecord = [flag](TDataSet& dataSet, bool& accept) {
        accept = (dataSet.FieldByName(S("IT_FLAGS"))->AsInteger() & flag) != 0;
    };
    lijst->SetFiltered(true);
    // Without its flag a new line would fall outside the filter above. Institution and year are
    // those the list was opened with, so the line belongs to what is on screen.
    lijst->OnNewRecord = [lijst, flag](TDataSet& dataSet) {
        dataSet.FieldByName(S("IT_FLAGS"))->SetAsInteger(flag);
        dataSet.FieldByName(S("IT_INSTELLING_FK"))->SetValue(lijst->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("IT_SCHOOLJAAR_FK"))->SetValue(lijst->ParamByName(S("SJ_ID"))->Value());
    };
    lijst->AddLookupField(S("Soort"), TFieldType::ftString, 80, S("IT_SOORTUUR_FKP"), CDSSoort, S("P_ID"),
                          S("P_OMSCHRIJVING"));
    if (flag != FlagOmkadering) {
        // VanSoort reads the same key as Soort; the second name lets the transfer lists show it as
        // the counterpart of NaarSoort.
        lijst->AddLookupField(S("VanSoort"), TFieldType::ftString, 80, S("IT_SOORTUUR_FKP"), CDSSoort, S("P_ID"),
                              S("P_OMSCHRIJVING"));
        lijst->AddLookupField(S("NaarSoort"), TFieldType::ftString, 80, S("IT_NAARSOORTUUR_FKP"), CDSSoort, S("P_ID"),
                              S("P_OMSCHRIJVING"));
        lijst->AddLookupField(S("SCHOOLJAAR"), TFieldType::ftString, 10, S("IT_SCHOOLJAAR_FK"), CDSSchooljaar,
                              S("SJ_ID"), S("SJ_CODE"));
    }
    // The other school is held in a different field for each direction: the receiving one in
    // IT_NAARSCHOOL_FK for given hours, the giving one in IT_VANSCHOOL_FK for received hours.
    if (flag == FlagAfgestaan) {
        lijst->AddLookupField(S("NaarOntvangendeSCNummer"), TFieldType::ftString, 10, S("IT_NAARSCHOOL_FK"), CDSSchool,
                              S("SC_ID"), S("SC_INSTELLINGSNUMMER"));
        lijst->AddLookupField(S("NaarOntvangendeSCNaam"), TFieldType::ftString, 80, S("IT_NAARSCHOOL_FK"), CDSSchool,
                              S("SC_ID"), S("SC_NAAM"));
        lijst->SetIndexFieldNames(S("IT_ID"));
    } else if (flag == FlagOntvangen) {
        lijst->AddLookupField(S("VanOverdragendeScNr"), TFieldType::ftString, 10, S("IT_VANSCHOOL_FK"), CDSSchool,
                              S("SC_ID"), S("SC_INSTELLINGSNUMMER"));
        lijst->AddLookupField(S("VanOverdragendeSchool"), TFieldType::ftString, 80, S("IT_VANSCHOOL_FK"), CDSSchool,
                              S("SC_ID"), S("SC_NAAM"));
    }
    return lijst;
}

// Ties the screen to the institution of the master and proposes the school year that follows the
// work year. A master without IS_ID raises an error, because nothing here can be queried without
// an institution.
void TOmkaderingBasisOnderwijsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Interne fout: Datasource met veld IS_ID niet gevonden"));
    if (!CDSSchool->Active())
        CDSSchool->Open();
    CDSSchooljaar->Close();
    CDSSchooljaar->Open();
    // The school year after the work year: the first that begins after the
    // work year has ended (record ids need not follow each other).
    qint64 volgend = -1;
    const int werkID = Adminprefs::WerkJaarID();
    // If the work year is not found or has no end date, volgend stays -1 and no year is chosen;
    // OpenOmkadering then leaves the lists closed.
    const QVariant einde = CDSSchooljaar->Lookup(S("SJ_ID"), QVariant(werkID), S("SJ_GELDIGTOT"));
    if (!einde.isNull()) {
        const QDate werkEinde = einde.toDate();
        QDate beste;
        for (CDSSchooljaar->First(); !CDSSchooljaar->Eof(); CDSSchooljaar->Next()) {
            const QDate begin = CDSSchooljaar->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
            // Keeps the earliest start after the end of the work year. If that ends on 31 August
            // and years start on 1 September and on 1 September a year later, the first of the two
            // wins, whatever the order of the records.
            if (begin > werkEinde && (!beste.isValid() || begin < beste)) {
                beste = begin;
                volgend = CDSSchooljaar->FieldByName(S("SJ_ID"))->AsLargeInt();
            }
        }
    }
    // When the look-up already holds this year, the lists are loaded directly, because the
    // institution may be new while the year is not. Otherwise loading is left to the look-up's
    // OnChange.
    if (LESchooljaar->GetLookupID() == volgend)
        SchooljaarGekozen();
    else
        LESchooljaar->SetLookupID(volgend);
    // The search above left the dataset at its end, so it is put back on the chosen year.
    if (volgend >= 0)
        CDSSchooljaar->LocateID(volgend, S("SJ_ID"));
}

// Loads the kinds of hours that fit the institution. The first character of SC_HOOFDSTRUCTUUR
// decides: 1 gives SKBO and 2 gives SKBBO, so 211 leads to SKBBO. A missing field, an empty value
// or another first character raises an error.
void TOmkaderingBasisOnderwijsForm::LaadSoorten()
{
    TDataSet* instelling = FInstelling ? FInstelling->DataSet() : nullptr;
    QString hoofd;
    if (instelling) {
        if (TField* veld = instelling->FindField(S("SC_HOOFDSTRUCTUUR")))
            hoofd = veld->AsString();
    }
    QString type;
    if (hoofd.startsWith(QLatin1Char('1')))
        type = S("SKBO");
    else if (hoofd.startsWith(QLatin1Char('2')))
        type = S("SKBBO");
    else
        Qumoutils::RaiseClientError(S("Niet de verwachte hoofdstructuur"));
    // The kinds are already there for an institution of the same type, so the query is not
    // repeated.
    if (CDSSoort->Active() && CDSSoort->ParamByName(S("P_Type"))->AsString() == type)
        return;
    CDSSoort->Close();
    CDSSoort->ParamByName(S("P_Type"))->SetValue(type);
    CDSSoort->Open();
}

// Puts the year dataset on the chosen year, which lets its AfterScroll show the description, and
// then loads the allocation.
void TOmkaderingBasisOnderwijsForm::SchooljaarGekozen()
{
    if (CDSSchooljaar->Active() && LESchooljaar->GetLookupID() >= 0)
        CDSSchooljaar->LocateID(LESchooljaar->GetLookupID(), S("SJ_ID"));
    OpenOmkadering();
}

// Closes first in every case, and through AfterClose the transfer lists close as well. Without an
// institution or year the screen thus stays empty and does not show the previous choice.
void TOmkaderingBasisOnderwijsForm::OpenOmkadering()
{
    CDSInstellingUrenPakket->Close();
    if (!FInstelling || !FInstelling->DataSet() || LESchooljaar->GetLookupID() < 0) {
        UpdateActions();
        return;
    }
    // The kinds are loaded before the allocation, whose Soort column looks them up. If LaadSoorten
    // raises an error, the lists are already closed and stay so.
    LaadSoorten();
    CDSInstellingUrenPakket->ParamByName(S("IS_ID"))->SetValue(FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value());
    CDSInstellingUrenPakket->ParamByName(S("SJ_ID"))->SetValue(LESchooljaar->GetLookupID());
    // AfterOpen takes it from here: it opens the transfer lists with these parameters and
    // recalculates.
    CDSInstellingUrenPakket->Open();
}

// Builds FNetto, the net hours per kind, from the open transfer lists. Redistributing 5 hours from
// kind A to kind B gives A -5 and B +5; giving away 2 of A makes A -7, and receiving 3 in B makes
// B +8. It then refreshes the computed columns and the labels.
void TOmkaderingBasisOnderwijsForm::Herberekenen()
{
    if (!CDSInstellingUrenPakket->Active())
        return;
    // Tells the AfterScroll handlers of the transfer lists that the movements below are not the
    // user's.
    FBerekenen = true;
    FNetto.clear();
    const QVariant jaar = CDSInstellingUrenPakket->ParamByName(S("SJ_ID"))->Value();
    const QVariant instelling = CDSInstellingUrenPakket->ParamByName(S("IS_ID"))->Value();
    try {
        for (TQumoClientDataSet* lijst : {CDSHerverdeling, CDSAfgestaan, CDSOntvangen}) {
            if (!lijst->Active())
                continue;
            // The walk moves the current record, so its ID is remembered to return to afterwards;
            // an empty list has none.
            const QVariant bewaard = lijst->IsEmpty() ? QVariant() : lijst->FieldByName(S("IT_ID"))->Value();
            lijst->DisableControls();
            for (lijst->First(); !lijst->Eof(); lijst->Next()) {
                if (lijst->FieldByName(S("IT_SCHOOLJAAR_FK"))->Value().toLongLong() != jaar.toLongLong()
                    || lijst->FieldByName(S("IT_INSTELLING_FK"))->Value().toLongLong() != instelling.toLongLong())
                    break;
                const int flags = lijst->FieldByName(S("IT_FLAGS"))->AsInteger();
                const double aantal = lijst->FieldByName(S("IT_UREN"))->AsFloat();
                // A redistribution passes both this test and the next one, so it lowers one kind
                // and raises the other. Given hours only lower, received hours only raise. A side
                // without a kind is skipped.
                if ((flags & (FlagHerverdeling | FlagAfgestaan)) != 0
                    && !lijst->FieldByName(S("IT_SOORTUUR_FKP"))->IsNull())
                    FNetto[lijst->FieldByName(S("IT_SOORTUUR_FKP"))->AsLargeInt()] -= aantal;
                if ((flags & (FlagHerverdeling | FlagOntvangen)) != 0
                    && !lijst->FieldByName(S("IT_NAARSOORTUUR_FKP"))->IsNull())
                    FNetto[lijst->FieldByName(S("IT_NAARSOORTUUR_FKP"))->AsLargeInt()] += aantal;
            }
            if (!bewaard.isNull())
                lijst->LocateID(bewaard.toLongLong(), S("IT_ID"));
            lijst->EnableControls();
        }
        // The lines read their computed fields anew.
        const QVariant bewaard = CDSInstellingUrenPakket->IsEmpty()
            ? QVariant()
            : CDSInstellingUrenPakket->FieldByName(S("IT_ID"))->Value();
        // Only while browsing, since moving the record would disturb a line that is being entered
        // or changed.
        if (CDSInstellingUrenPakket->State() == dsBrowse) {
            CDSInstellingUrenPakket->DisableControls();
            CDSInstellingUrenPakket->First();
            if (!bewaard.isNull())
                CDSInstellingUrenPakket->LocateID(bewaard.toLongLong(), S("IT_ID"));
            CDSInstellingUrenPakket->EnableControls();
        }
    } catch (...) {
        // The flag must also be cleared after an error, or the transfer lists would no longer take
        // the allocation line along when the user scrolls.
        FBerekenen = false;
        throw;
    }
    FBerekenen = false;
    // With a null kind the allocation line does not move; only the labels with available hours are
    // filled again.
    GaNaarSoort(QVariant(), false);
}

// Asks for the IT_ID of the line with this kind; if one comes back, the kind has an allocation. A
// null kind or a closed allocation gives false.
bool TOmkaderingBasisOnderwijsForm::HeeftOmkadering(const QVariant& soort) const
{
    if (soort.isNull() || !CDSInstellingUrenPakket->Active())
        return false;
    return !CDSInstellingUrenPakket->Lookup(S("IT_SOORTUUR_FKP"), soort, S("IT_ID")).isNull();
}

// Moves the allocation to the line of the kind and then refills both labels with available hours.
// With "fout" a kind without a line raises an error, and the labels then keep their old text.
void TOmkaderingBasisOnderwijsForm::GaNaarSoort(const QVariant& soort, bool fout)
{
    // While an allocation line is being edited nothing moves, and a missing kind is not reported
    // either.
    if (!soort.isNull() && CDSInstellingUrenPakket->Active() && CDSInstellingUrenPakket->State() == dsBrowse) {
        if (!CDSInstellingUrenPakket->Locate(S("IT_SOORTUUR_FKP"), soort) && fout)
            Qumoutils::RaiseClientError(S("Soort uur niet gevonden"));
    }
    // The hours still free for the from kind of the list's current line: its allocation plus its
    // net transfers. With 20 hours and a net of -7 the label shows 13. The net already contains
    // this line once it has been applied, so the figure is what remains after it. Without an
    // allocation line for the kind the label is empty.
    const auto totaalVan = [this](TQumoClientDataSet* lijst) -> QString {
        if (!lijst->Active() || lijst->IsEmpty() || !CDSInstellingUrenPakket->Active())
            return QString();
        const QVariant van = lijst->FieldByName(S("IT_SOORTUUR_FKP"))->Value();
        if (!HeeftOmkadering(van))
            return QString();
        const qint64 kind = van.toLongLong();
        const double uren = CDSInstellingUrenPakket->Lookup(S("IT_SOORTUUR_FKP"), van, S("IT_UREN")).toDouble();
        return QString::number(uren + FNetto.value(kind, 0.0));
    };
    LBeschikbaarHerverdeling->setText(totaalVan(CDSHerverdeling));
    LBeschikbaarAfgestaan->setText(totaalVan(CDSAfgestaan));
}

// Red needs a number below zero: -0.5 is red, while 0 and a value that is not a number get the
// cream colour.
QColor TOmkaderingBasisOnderwijsForm::TotaalKleur(const QVariant& totaal)
{
    bool ok = false;
    const double waarde = totaal.toDouble(&ok);
    if (ok && waarde < 0)
        return QColor(Qt::red);
    return QColor(255, 251, 240);
}

// Checks a transfer before it is stored and stops at the first rule broken by raising an error.
// The rules depend on the flag, because a list knows only the allocation of its own institution.
void TOmkaderingBasisOnderwijsForm::TransferBeforePost(TDataSet& dataSet, int flag)
{
    if (Leeg(dataSet.FieldByName(S("IT_SOORTUUR_FKP"))))
        Qumoutils::RaiseClientError(S("Soort uur moet ingevuld zijn"));
    if (Leeg(dataSet.FieldByName(S("IT_UREN"))))
        Qumoutils::RaiseClientError(S("Aantal moet ingevuld zijn"));
    if (Leeg(dataSet.FieldByName(S("IT_NAARSOORTUUR_FKP"))))
        Qumoutils::RaiseQumoError(S("Naar moet ingevuld zijn"));
    if (Leeg(dataSet.FieldByName(S("IT_SOORTUUR_FKP"))))
        Qumoutils::RaiseQumoError(S("Van en naar moeten beiden ingevuld"));
    const QVariant van = dataSet.FieldByName(S("IT_SOORTUUR_FKP"))->Value();
    const QVariant naar = dataSet.FieldByName(S("IT_NAARSOORTUUR_FKP"))->Value();
    // Only the side that touches the own allocation has to exist there: both kinds for a
    // redistribution, the from kind for given hours and the to kind for received hours. The other
    // side belongs to the other school.
    if ((flag == FlagHerverdeling || flag == FlagAfgestaan) && !HeeftOmkadering(van))
        Qumoutils::RaiseQumoError(S("Van soort  niet gevonden in omkadering"));
    if ((flag == FlagHerverdeling || flag == FlagOntvangen) && !HeeftOmkadering(naar))
        Qumoutils::RaiseQumoError(S("Naar soort uur niet gevonden in omkadering"));
    // Moving 5 hours from a kind to itself would give -5 and +5, so nothing. Between two schools
    // equal kinds are allowed, since the hours do change owner.
    if (flag == FlagHerverdeling && van.toLongLong() == naar.toLongLong())
        Qumoutils::RaiseClientError(S("Van en naar mogen niet gelijk zijn"));
    // The institution's own school.
    QVariant eigen;
    // If the master has no SC_ID, eigen stays null and the comparisons with the own school below
    // are skipped; the other school must still be filled in.
    if (FInstelling && FInstelling->DataSet())
        if (TField* sc = FInstelling->DataSet()->FindField(S("SC_ID")))
            eigen = sc->Value();
    if (flag == FlagAfgestaan) {
        TField* school = dataSet.FieldByName(S("IT_NAARSCHOOL_FK"));
        if (school->IsNull())
            Qumoutils::RaiseClientError(S("Ontvangende school moet ingevuld zijn."));
        if (!eigen.isNull() && school->AsLargeInt() == eigen.toLongLong())
            Qumoutils::RaiseClientError(S("Ontvangende school mag niet de instelling zijn."));
    }
    if (flag == FlagOntvangen) {
        TField* school = dataSet.FieldByName(S("IT_VANSCHOOL_FK"));
        if (school->IsNull())
            Qumoutils::RaiseClientError(S("Overdragende school moet ingevuld zijn."));
        if (!eigen.isNull() && school->AsLargeInt() == eigen.toLongLong())
            Qumoutils::RaiseClientError(S("Overdragende school mag niet de instelling zijn."));
    }
}

// Runs after either tab control has changed page. It turns the change back if the page just left
// has an edit in progress; otherwise it points the record toolbar at the list now in view.
void TOmkaderingBasisOnderwijsForm::TabGewijzigd()
{
    // Set while the pages are being put back below, because each setCurrentIndex there reports a
    // change again.
    if (FTabTerug)
        return;
    const auto bezig = [](TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; };
    TQumoClientDataSet* subLijsten[] = {CDSHerverdeling, CDSAfgestaan, CDSOntvangen};
    // Leaving a page while its list is being edited is refused.
    const bool vanOverzicht = FTabIndex == 0 && PCMain->currentIndex() != 0;
    // FTabIndex and FSubTabIndex still hold the last accepted page, while the controls already
    // show the new one. A transfer page is left either by going to the overview or by going to
    // another transfer page.
    const bool vanSub = FTabIndex == 1 && (PCMain->currentIndex() != 1 || PCOverdrachten->currentIndex() != FSubTabIndex);
    if ((vanOverzicht && bezig(CDSInstellingUrenPakket)) || (vanSub && bezig(subLijsten[FSubTabIndex]))) {
        FTabTerug = true;
        PCMain->setCurrentIndex(FTabIndex);
        PCOverdrachten->setCurrentIndex(FSubTabIndex);
        FTabTerug = false;
        return;
    }
    // The change is accepted. From here both fields name the page in view, and the next change is
    // compared with them.
    FTabIndex = PCMain->currentIndex();
    FSubTabIndex = PCOverdrachten->currentIndex();
    TDataSource* bronnen[] = {DSHerverdeling, DSAfgestaan, DSOntvangen};
    // Inserting, editing and deleting from the toolbar work on the main data source, so it has to
    // follow the visible list.
    SetMainDataSource(FTabIndex == 0 ? DSOmkadering : bronnen[FSubTabIndex]);
    if (FTabIndex == 1) {
        if (QWidget* grid = PCOverdrachten->currentWidget()->findChild<TQumoDBgrid*>())
            grid->setFocus();
        // Index 2, the received hours, is left out: its from kind belongs to the other school and
        // points to no line in the own allocation.
        if (FSubTabIndex < 2 && subLijsten[FSubTabIndex]->Active() && !subLijsten[FSubTabIndex]->IsEmpty())
            RunUserAction([this, subLijsten] {
                GaNaarSoort(subLijsten[FSubTabIndex]->FieldByName(S("IT_SOORTUUR_FKP"))->Value(), false);
            });
    }
    UpdateRecordActions();
    UpdateActions();
}

void TOmkaderingBasisOnderwijsForm::UpdateActions()
{
    // State changes of the datasets can call this while the constructor is still busy.
    // ASnelleIngave is the second of the two actions to be made, so once it exists AHerberekenen
    // does too.
    if (!ASnelleIngave)
        return;
    const bool open = CDSInstellingUrenPakket->Active();
    // Recalculating needs at least one line and no edit in progress. Quick entry is the opposite
    // case, as it only fills an allocation that is still empty.
    AHerberekenen->setEnabled(open && !CDSInstellingUrenPakket->IsEmpty() && CDSInstellingUrenPakket->State() == dsBrowse);
    ASnelleIngave->setEnabled(open && CDSInstellingUrenPakket->IsEmpty());
}

// Fills an empty allocation in one go from the numbers entered per kind in the dialog. It does
// nothing when there are lines already, so a kind that is present is not added a second time.
void TOmkaderingBasisOnderwijsForm::SnelleIngave()
{
    if (!CDSInstellingUrenPakket->Active() || !CDSInstellingUrenPakket->IsEmpty())
        return;
    // A new line that was started but not stored is dropped, because the dialog supplies the
    // lines.
    if (CDSInstellingUrenPakket->State() == dsEdit || CDSInstellingUrenPakket->State() == dsInsert)
        CDSInstellingUrenPakket->Cancel();
    TOmkaderingBODialog dialog;
    dialog.SetConnection(GetConnection());
    dialog.Init(*CDSSoort);
    if (dialog.ShowModal() != mrOk)
        return;
    TDataSet* aantallen = dialog.Aantallen();
    for (aantallen->First(); !aantallen->Eof(); aantallen->Next()) {
        TField* aantal = aantallen->FieldByName(S("Aantal"));
        // Kinds left blank, and those with 0 or less, get no line.
        if (aantal->IsNull() || aantal->AsFloat() <= 0)
            continue;
        // Append triggers OnNewRecord from MaakLijst, which fills in the institution and the
        // school year; kind and hours come from the dialog.
        CDSInstellingUrenPakket->Append();
        CDSInstellingUrenPakket->FieldByName(S("IT_SOORTUUR_FKP"))->SetValue(aantallen->FieldByName(S("P_ID"))->Value());
        CDSInstellingUrenPakket->FieldByName(S("IT_UREN"))->SetAsFloat(aantal->AsFloat());
        CDSInstellingUrenPakket->FieldByName(S("IT_FLAGS"))->SetAsInteger(FlagOmkadering);
        CDSInstellingUrenPakket->Post();
    }
    // With the new lines present the totals can be worked out, and UpdateActions then switches
    // quick entry off.
    Herberekenen();
    UpdateActions();
}

// --- TOmkaderingBODialog

TOmkaderingBODialog::TOmkaderingBODialog(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QString());
    // The numbers live in a dataset in memory, owned by the dialog. Aantallen() can therefore be
    // read only while the dialog exists, as SnelleIngave does with its local variable.
    FAantallen = std::make_unique<TDataSet>();
    FAantallen->SetName(S("MemAantallen"));
    FAantallen->FieldDefs().Add(S("P_ID"), TFieldType::ftInteger);
    FAantallen->FieldDefs().Add(S("P_CODE"), TFieldType::ftString, 10);
    FAantallen->FieldDefs().Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 80);
    FAantallen->FieldDefs().Add(S("P_EXTRA"), TFieldType::ftString, 80);
    FAantallen->FieldDefs().Add(S("Aantal"), TFieldType::ftFloat);
    FAantallen->CreateDataSet();
    FAantallen->SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}, {"Aantal", "Aantal"}});
    FAantallen->HideFields({"P_ID", "P_EXTRA"});
    DSAantallen = CreateDataSource(FAantallen.get());
    auto* grid = Schermdelen::Grid(this, "GRAantallen", DSAantallen);
    auto* aantal = Schermdelen::Veld<TQumoDBEdit>(this, "EDAantal", DSAantallen, "Aantal");
    auto* ok = Named<QPushButton>(S("BOK"), S("OK"), this);
    connect(ok, &QPushButton::clicked, this, Guarded([this] {
                // A number still being typed has not been posted yet. Without this step the number
                // entered last would be missing when the caller reads the dataset.
                if (FAantallen->State() == dsEdit)
                    FAantallen->Post();
                SetModalResult(mrOk);
            }));
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    auto* fiche = new QFormLayout();
    fiche->addRow(S("Aantal"), aantal);
    layout->addLayout(fiche);
    layout->addLayout(knoppen);
    resize(480, 420);
}

TOmkaderingBODialog::~TOmkaderingBODialog() = default;

// Copies each kind into the dataset in memory with an empty number. It follows the filter of the
// source, so kinds that are no longer valid do not appear. It expects to be called once per
// dialog, as it appends without clearing.
void TOmkaderingBODialog::Init(TDataSet& soorten)
{
    // The source is the same dataset the look-ups on the form use, so its current record is
    // remembered and restored, and its controls are switched off during the walk.
    const QVariant bewaard = soorten.IsEmpty() ? QVariant() : soorten.FieldByName(S("P_ID"))->Value();
    soorten.DisableControls();
    for (soorten.First(); !soorten.Eof(); soorten.Next()) {
        FAantallen->Append();
        for (const char* veld : {"P_ID", "P_CODE", "P_OMSCHRIJVING", "P_EXTRA"})
            FAantallen->FieldByName(S(veld))->SetValue(soorten.FieldByName(S(veld))->Value());
        FAantallen->Post();
    }
    if (!bewaard.isNull())
        soorten.Locate(S("P_ID"), bewaard);
    soorten.EnableControls();
    FAantallen->SetIndexFieldNames(S("P_EXTRA"));
    FAantallen->First();
    // Only the number is the user's.
    FAantallen->FieldByName(S("P_CODE"))->SetReadOnly(true);
    // The fields are locked only now, because the copying above has to write to them.
    FAantallen->FieldByName(S("P_OMSCHRIJVING"))->SetReadOnly(true);
}

// --- hour packages

TUrenPakketBaseForm::TUrenPakketBaseForm(QWidget* parent, bool basis) : TQumoDBForm(parent), FBasis(basis)
{
    // Both hour package screens share this constructor. With basis true only part of the kinds is
    // offered and the field for extra hours is left out.
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));
    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    CDSSchooljaar->SetIndexFieldNames(S("SJ_CODE"));
    CDSSoort = CreateClientDataSet(S(cParmProvider), S("CDSSoort"));
    CDSSoort->SetReadOnly(true);
    CDSSoort->ParamByName(S("P_Type"))->SetValue(S("SOUR"));
    CDSSoort->SetIndexFieldNames(S("P_CODE"));
    if (basis) {
        CDSSoort->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
            // The basic screen offers only the kinds marked B in P_EXTRA; spaces around the mark
            // are ignored.
            accept = dataSet.FieldByName(S("P_EXTRA"))->AsString().trimmed() == S("B");
        };
        CDSSoort->SetFiltered(true);
    }
    CDSUrenPakket = CreateClientDataSet(S(cUrenPakketProvider), S("CDSUrenPakket"));
    CDSUrenPakket->SetIDField(S("IT_ID"));
    CDSUrenPakket->AddLookupField(S("Soort"), TFieldType::ftString, 80, S("IT_SOORTUUR_FKP"), CDSSoort, S("P_ID"),
                                  S("P_OMSCHRIJVING"));
    CDSUrenPakket->AddLookupField(S("SoortCode"), TFieldType::ftString, 10, S("IT_SOORTUUR_FKP"), CDSSoort, S("P_ID"),
                                  S("P_CODE"));
    // The hour packages are the lines without a staffing-allocation kind.
    CDSUrenPakket->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        // 15 covers the four lowest bits. A line with flags 0 or 16 is shown; one with 4 or 17 is
        // not.
        accept = (dataSet.FieldByName(S("IT_FLAGS"))->AsInteger() & 15) == 0;
    };
    CDSUrenPakket->SetFiltered(true);
    CDSUrenPakket->AfterOpen = [basis](TDataSet& dataSet) {
        if (basis)
            dataSet.ShowOnlyFields({{"SoortCode", "Code"}, {"Soort", "Soort uur"}, {"IT_UREN", "Aantal"}});
        else
            dataSet.ShowOnlyFields({{"SoortCode", "Code"}, {"Soort", "Soort uur"}, {"IT_UREN", "Aantal uren"},
                                    {"IT_EXTRA", "Extra uren (simulatie)"}});
    };
    CDSUrenPakket->OnNewRecord = [this](TDataSet& dataSet) {
        // Flags 0 keep the new line inside the filter above; with one of the four lowest bits set
        // it would not show here.
        dataSet.FieldByName(S("IT_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("IT_INSTELLING_FK"))->SetValue(CDSUrenPakket->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("IT_SCHOOLJAAR_FK"))->SetValue(CDSUrenPakket->ParamByName(S("SJ_ID"))->Value());
    };
    auto* ds = CreateDataSource(CDSUrenPakket);
    SetMainDataSource(ds);
    // As the new record takes its year from the query parameter, inserting needs a chosen year.
    OnCanInsert = [this](TQumoDBForm&) { return LESchooljaar->GetLookupID() >= 0; };

    auto* tools = CreateRecordToolBar(S("TBUrenPakket"));
    LESchooljaar = Keuze(this, "LESchooljaar", CDSSchooljaar, "SJ_ID", "SJ_CODE", nullptr, nullptr);
    LESchooljaar->OnChange = [this] { RunUserAction([this] { Heropen(); }); };
    auto* grid = Schermdelen::Grid(this, "GRUrenPakket", ds);
    auto* fiche = new QFormLayout();
    fiche->addRow(Label(this, "&Schooljaar", LESchooljaar), LESchooljaar);
    auto* soort = Keuze(this, "LESoort", CDSSoort, "P_ID", "P_CODE", ds, "IT_SOORTUUR_FKP");
    fiche->addRow(Label(this, "Soort &uur", soort), soort);
    auto* uren = Edit(this, "EDUren", ds, "IT_UREN");
    fiche->addRow(Label(this, basis ? "&Aantal" : "&Aantal uren", uren), uren);
    if (!basis) {
        auto* extra = Edit(this, "EDExtra", ds, "IT_EXTRA");
        fiche->addRow(Label(this, "Extra uren (&simulatie)", extra), extra);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(fiche);
    layout->addWidget(grid, 1);
}

TUrenPakketBaseForm::~TUrenPakketBaseForm() = default;

void TUrenPakketBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Interne fout: Datasource met veld IS_ID niet gevonden"));
    // The type of the kinds is fixed in the constructor, so one load serves every institution.
    if (!CDSSoort->Active())
        CDSSoort->Open();
    // Only the first time is the work year proposed. When the master is set again later, the year
    // the user chose stays.
    const bool eerste = !CDSSchooljaar->Active();
    if (eerste) {
        CDSSchooljaar->Open();
        LESchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    }
    // Also needed when the year does not change, because the institution may be another one.
    Heropen();
}

// Reads the hour packages for the institution's current record and the chosen year. Closing comes
// first, since the new parameters count from the next Open. Without an institution dataset nothing
// happens and the list stays as it is.
void TUrenPakketBaseForm::Heropen()
{
    if (!FInstelling || !FInstelling->DataSet())
        return;
    CDSUrenPakket->Close();
    CDSUrenPakket->ParamByName(S("IS_ID"))->SetValue(FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value());
    CDSUrenPakket->ParamByName(S("SJ_ID"))->SetValue(LESchooljaar->GetLookupID());
    CDSUrenPakket->Open();
}

TInstellingUrenPakketForm::TInstellingUrenPakketForm(QWidget* parent) : TUrenPakketBaseForm(parent, false)
{
    SetCaption(S("Struc Keuzelijsten Instelling urenpakket"));
    SetTabCaption(S("Urenpakket"));
}

TUrenpakketBasisForm::TUrenpakketBasisForm(QWidget* parent) : TUrenPakketBaseForm(parent, true)
{
    SetCaption(S("Struc Keuzelijsten urenpakket basis"));
    SetTabCaption(S("Urenpakketten basis"));
}
