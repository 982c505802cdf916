/*
 * Shows and edits the absences of one pupil on four tabs: a month calendar, a year grid, a weekly
 * pattern and a detail list, all fed by the one dataset CDSAfwezig. The master browser supplies
 * IU_ID; InitDataModule opens the absences and the careers, and once both are open BothOpened
 * builds the class calendar and shows the tab in front. ShowTab then sets the filter that tab
 * needs and calls its build method. A code picked on the calendar goes through CodeClick to
 * AddToKalender, which plans and applies the changes. FBuilding, FApplying and FChangingTab keep
 * the events these steps set off from starting the same work again.
 */
#include "Frmleerlingafwezig.h"

#include "Adminprefs.h"
#include "Afwezigheidsvelden.h"
#include "Afwscherm.h"
#include "Registratiefiche.h"
#include "Calendargrid.h"
#include "Dlgactionsvraag.h"
#include "Fravantot.h"
#include "Frmkalenderdetails.h"
#include "Qumocal.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr auto cAfwezigProvider = "DSPLeerlingAfwezig";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cLeerplichtigProvider = "DSPLeerplichtig";
constexpr auto cLoopbaanProvider = "DSPLeerlingAfwLoopbaan";
constexpr auto cBriefjeVanProvider = "DSPSelectISParam";
constexpr auto cTelProvider = "DSPTelAfwezigheden";
constexpr auto cTelZProvider = "DSPTelZPeriodes";
// Weekday 0 marks an absence by date, another value one that recurs weekly. Null goes with the
// weekly ones, so a new row on the Periodisch tab stays visible before its weekday is chosen.
// Together the two filters cover all rows without overlap: a value matches one or the other.
constexpr auto cFilterDatum = "AF_VanWeekDag = 0";
constexpr auto cFilterPeriodisch = "(AF_VanWeekDag <> 0) or (AF_VanWeekdag is null)";
// The priority of another institution's code in the views.
constexpr int cVoorrangAndere = 500;
// Width of the first column of the year grid, set when the grid is made and again after each fill.
constexpr int cJaarKolom0 = 112;
constexpr auto cOverzicht = "Overzicht afwezigheden";
constexpr auto cRegVoltijds = "Registratiefiche voltijds";
constexpr auto cRegDeeltijds = "Registratiefiche deeltijds";
constexpr auto cNota = "Afwezigheidsnota ouders";

// The half days used throughout: 1 is the morning, 2 the afternoon. A 0 shows as "?" and any other
// value as nothing.
QString HalfNaam(int uur)
{
    return uur == 1 ? S("VM") : uur == 2 ? S("NM") : uur == 0 ? S("?") : QString();
}

// An insert counts as editing too, so that a row not yet posted gets the same protection as a
// changed one.
bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// The slot of a date in twelve months of 31 days from September.
int Slot(const QDate& date)
{
    // 1 September gives 0; 15 October gives (10 + 12 - 9) % 12 = 1, so 1 * 31 + 14 = 45; 31 August
    // gives 11 * 31 + 30 = 371, the last slot. The year drops out, so a caller must check the
    // range first. Slots of dates that do not exist, such as 30 February, are never returned for a
    // valid date.
    return (date.month() + 12 - 9) % 12 * 31 + date.day() - 1;
}

// The buddy takes the focus when the user presses the letter after the & in the caption, as Alt+C
// for "&Code".
QLabel* Label(const char* caption, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(S(caption), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Sets up the datasets and their events first and the tabs after that. Nothing is opened here: the
// handlers only run once InitDataModule or a master opens the datasets, by which time the widgets
// they touch must exist.
TLeerlingAfwezigForm::TLeerlingAfwezigForm(QWidget* parent)
    : TQumoDBForm(parent), FRangeManager(std::make_unique<TRangeManager>())
{
    SetCaption(S("LL Afwezigheden ingave afwezigheden per leerling."));
    SetGroup(S("Afwezigheden"));
    SetTabCaption(S("Afwezigheden leerling"));
    SetDefaultBrowserForm(S("TAfwBrowseLeerlingenForm"));

    CDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    CDSCodes->Sort(S("AC_CODE"));
    CDSCodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_OMSCHRIJVING", "Omschrijving"}, {"AC_ZEROZU", "Zerozu"},
                                  {"AC_KLEUR", "Kleur"}});
    };
    CDSLeerplichtig = CreateClientDataSet(S(cLeerplichtigProvider), S("CDSLeerplichtig"));
    CDSBriefjeVan = CreateClientDataSet(S(cBriefjeVanProvider), S("CDSBriefjeVan"));
    CDSTel = CreateClientDataSet(S(cTelProvider), S("CDSTel"));
    CDSTelZ = CreateClientDataSet(S(cTelZProvider), S("CDSTelZ"));

    // The three dataset pointers below come from FFiche instead of CreateClientDataSet, so FFiche
    // has to exist before they are set and must outlive their use.
    FFiche = std::make_unique<TRegistratiefiche>(*this);
    CDSLeerling = FFiche->Leerling();
    CDSRegFiche = FFiche->Fiche();
    CDSRegFicheMaanden = FFiche->Maanden();
    AddReportDef(S(cOverzicht), S("ollafw.arf"), true);
    AddReportDef(S(cRegVoltijds), S("regfiche.arf"));
    AddReportDef(S(cRegDeeltijds), S("RegFicheD.arf"));
    AddReportDef(S(cNota), S("llafwnota.arf"));

    CDSLoopbaan = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbaan"));
    // Set at each opening, so that reopening after a change of the work date fetches the careers
    // for the new date.
    CDSLoopbaan->BeforeOpen = [](TDataSet& dataSet) {
        static_cast<TQumoClientDataSet&>(dataSet).ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    };
    // Careers and absences can open in either order. Each sets its flag and calls BothOpened,
    // which does nothing until the other flag is set as well.
    CDSLoopbaan->AfterOpen = [this](TDataSet&) {
        FLoopbaanOpen = true;
        BothOpened();
    };
    CDSLoopbaan->AfterClose = [this](TDataSet&) { FLoopbaanOpen = false; };

    CDSAfwezig = CreateClientDataSet(S(cAfwezigProvider), S("CDSAfwezig"));
    CDSAfwezig->SetIDField(S("AF_ID"));
    CDSAfwezig->SetChangedByField(S("AF_VERANDERDDOOR"));
    CDSAfwezig->SetChangedOnField(S("AF_VERANDERDOP"));
    CDSAfwezig->Sort(S("AF_VAN"));
    // The calculated fields exist only in the client and are filled by CalcFields. AF_CODE is what
    // the grids show, in place of the hidden AC_CODE, because for another institution's absence a
    // different code has to appear.
    CDSAfwezig->AddCalcField(S("AF_CODE"), TFieldType::ftString, 10);
    CDSAfwezig->AddCalcField(S("AF_CodeOmschrijving"), TFieldType::ftString, 80);
    for (const char* name : {"AF_VANAF", "AF_TOTENMET", "AF_VanWeekdagDescr", "AF_TotWeekdagDescr"})
        CDSAfwezig->AddCalcField(S(name), TFieldType::ftString, 30);
    CDSAfwezig->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    CDSAfwezig->BeforeOpen = [this](TDataSet&) { BeforeOpen(); };
    CDSAfwezig->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AF_ID", "ID"},
                                  {"AF_INUIT_FK", "Loopbaan"},
                                  {"AF_VAN", "Van"},
                                  {"AF_VANUUR", "Van uur"},
                                  {"AF_TOT", "Tot"},
                                  {"AF_TOTUUR", "Tot uur"},
                                  {"AF_VANWEEKDAG", "Van weekdag"},
                                  {"AF_TOTWEEKDAG", "Tot weekdag"},
                                  {"AF_CODE_FKP", "Code"},
                                  {"AF_REFERENTIE", "Referentie"},
                                  {"AF_BRIEFJEVAN_FKP", "Briefje van"},
                                  {"AF_COMMENTAAR", "Commentaar"},
                                  {"AF_VERANDERDOP", "Gewijzigd op"},
                                  {"AC_CODE", "Code"},
                                  {"AC_ZEROZU", "Code voor ZEROZU"},
                                  {"AF_CODE", "Code"},
                                  {"AF_CodeOmschrijving", "Omschrijving"},
                                  {"AF_VANAF", "Van"},
                                  {"AF_TOTENMET", "Tot"},
                                  {"AF_VanWeekdagDescr", "Vanaf weekdag"},
                                  {"AF_TotWeekdagDescr", "Tot weekdag"}});
        dataSet.HideFields({"AF_ID", "AF_INUIT_FK", "AF_VANUUR", "AF_TOTUUR", "AF_VANWEEKDAG", "AF_TOTWEEKDAG",
                            "AF_CODE_FKP", "AF_BRIEFJEVAN_FKP", "AF_VERANDERDOP", "AF_VERANDERDDOOR", "AC_CODE",
                            "AC_ZEROZU", "AC_DISCIMUS", "SC_ID", "EIGENSC_ID"});
        for (const char* name : {"AF_VAN", "AF_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The weekday fields are required on dated absences too, which is why NewRecord fills in 0
        // there. On the Periodisch tab they start empty, so the user has to choose.
        for (const char* name : {"AF_VAN", "AF_VANUUR", "AF_TOT", "AF_TOTUUR", "AF_VANWEEKDAG", "AF_TOTWEEKDAG",
                                 "AF_CODE_FKP"})
            dataSet.FieldByName(S(name))->SetRequired(true);
        // Van and Tot follow each other.
        dataSet.FieldByName(S("AF_VAN"))->OnChange = [this](TField& field) {
            // While AddToKalender applies its plan, both dates are taken as written, without one
            // correcting the other.
            if (FApplying)
                return;
            TDataSet& rij = *field.DataSet();
            const QDate tot = rij.FieldByName(S("AF_TOT"))->AsDate();
            // With Tot on 3 March, moving Van to 10 March pulls Tot along to 10 March, up to and
            // including the afternoon. Writing Tot sets off its own OnChange, but Van is then no
            // longer later than Tot, so the two do not keep calling each other. Clearing Van
            // leaves Tot alone.
            if (field.AsDate().isValid() && (!tot.isValid() || tot < field.AsDate())) {
                rij.FieldByName(S("AF_TOT"))->SetAsDate(field.AsDate());
                rij.FieldByName(S("AF_TOTUUR"))->SetAsInteger(2);
            }
        };
        dataSet.FieldByName(S("AF_TOT"))->OnChange = [this](TField& field) {
            if (FApplying)
                return;
            TDataSet& rij = *field.DataSet();
            const QDate van = rij.FieldByName(S("AF_VAN"))->AsDate();
            // The mirror image: with Van on 5 March, setting Tot to 1 March moves Van to 1 March,
            // from the morning on.
            if (field.AsDate().isValid() && (!van.isValid() || van > field.AsDate())) {
                rij.FieldByName(S("AF_VAN"))->SetAsDate(field.AsDate());
                rij.FieldByName(S("AF_VANUUR"))->SetAsInteger(1);
            }
        };
        FAfwezigOpen = true;
        BothOpened();
    };
    CDSAfwezig->AfterClose = [this](TDataSet&) { FAfwezigOpen = false; };
    CDSAfwezig->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    CDSAfwezig->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // Redraws the week only while its tab is in front; otherwise ShowTab does it when the tab is
    // opened. PCAfwezig is tested because these handlers are attached before the tab widget is
    // made. The flags matter because building a view and applying a plan move through the same
    // dataset and would otherwise set off a redraw at each step.
    const auto week = [this](TDataSet&) {
        if (!FApplying && !FBuilding && PCAfwezig && PCAfwezig->currentIndex() == tabPeriodisch)
            RunUserAction([this] { BuildWeekView(); });
    };
    CDSAfwezig->AfterPost = week;
    CDSAfwezig->AfterDelete = week;
    // Whether the current row belongs to this institution can differ from row to row, so each move
    // in the grid also has to choose the panels again.
    CDSAfwezig->AfterScroll = [this, week](TDataSet& dataSet) {
        if (FApplying || FBuilding)
            return;
        ShowPanels();
        week(dataSet);
    };
    DSAfwezig = CreateDataSource(CDSAfwezig);
    SetMainDataSource(DSAfwezig);
    // Both datasets follow the same IU_ID of the master; the class calendar drawn under the
    // absences therefore belongs to the same pupil.
    SetMasterKey(CDSAfwezig, S("IU_ID"));
    SetMasterKey(CDSLoopbaan, S("IU_ID"));
    // Only the own absences change.
    OnCanEdit = [this](TQumoDBForm&) { return Own(); };
    OnCanDelete = [this](TQumoDBForm&) { return Own(); };

    Afwezigheidsvelden::Afwezigheden(*FRangeManager, DSAfwezig);

    PCAfwezig = new QTabWidget(this);
    PCAfwezig->setObjectName(S("PCAfwezig"));

    // --- "&Kalender"
    auto* kalender = new QWidget(PCAfwezig);
    // A choice in the code menu of the calendar arrives in CodeClick, with the id of the code in
    // the item.
    QCKalender = Kalenderdelen::MaandKalender(kalender, PMCodes, [this](TCodeMenuItem& item) { CodeClick(item); });
    QCKalender->SetDateFormat(S("dddd, mmm d, yyyy"));
    QCKalender->OnChange = [this](TQumoCustomCalendar&) { SelectionChange(); };
    // The test on Active matters because the display date is already set in this constructor,
    // before any absence is loaded. FBuilding keeps a build that touches the calendar from
    // starting another one.
    QCKalender->OnChangeMonth = [this](TQumoCustomCalendar&, int, int) {
        if (CDSAfwezig->Active() && !FBuilding)
            RunUserAction([this] { BuildMonthView(); });
    };
    // The frame is more than display: SelectionChange writes the selected range into it and
    // CodeClick reads that range back. Read-only, it cannot drift from what is selected in the
    // calendar.
    FRVanTot = new TVanTotFrame(kalender);
    FRVanTot->SetReadOnly(true);
    CBKlaskalender = Kalenderdelen::LeerlingMaandPagina(kalender, QCKalender, FRVanTot, FTellerLabels);
    // The check box counts for the month, the year and the week alike. Only the tab in front is
    // rebuilt; the others pick up the new state when ShowTab next builds them.
    connect(CBKlaskalender, &QCheckBox::toggled, this, [this] {
        RunUserAction([this] { ShowTab(PCAfwezig->currentIndex()); });
    });
    PCAfwezig->addTab(kalender, S("&Kalender"));

    // --- "JaarOverzicht"
    auto* jaar = new QWidget(PCAfwezig);
    GJaar = Kalenderdelen::JaarGrid(jaar);
    GJaar->setColumnWidth(0, cJaarKolom0);
    auto* jaarLayout = new QVBoxLayout(jaar);
    // The counter labels of this tab go into the same list as those of the month tab, so that
    // RefreshTellers can set both groups in one loop.
    jaarLayout->addLayout(Kalenderdelen::Tellers(jaar, "J", FTellerLabels));
    jaarLayout->addWidget(GJaar, 1);
    PCAfwezig->addTab(jaar, S("JaarOverzicht"));

    // --- the code look-ups: over a copy of the offered codes
    const auto codeEdit = [this](QWidget* parent, const char* name) {
        auto* edit = Named<TQumoLookupEdit>(S(name), parent);
        // The absence stores AC_ID while the user sees AC_CODE. The list offers what FillMenu left
        // open in CDSCodes, so its filter also limits the choice here.
        edit->SetLookupDataSet(CDSCodes, S("AC_ID"), S("AC_CODE"));
        edit->Bind(DSAfwezig, S("AF_CODE_FKP"));
        return edit;
    };
    // For the codes that come along with another institution's absence: they follow the current
    // row but cannot be typed over.
    const auto readOnlyEdit = [this](QWidget* parent, const char* name, const char* field) {
        auto* edit = Named<TQumoDBEdit>(S(name), parent);
        edit->Bind(DSAfwezig, S(field));
        edit->setReadOnly(true);
        return edit;
    };

    // --- "Periodisch"
    auto* periodisch = new QWidget(PCAfwezig);
    GPeriodisch = new TQumoDBgrid(periodisch);
    GPeriodisch->setObjectName(S("GPeriodisch"));
    GPeriodisch->SetDataSource(DSAfwezig);
    auto* periodischForm = new QFormLayout;
    auto* geldigVan = Named<TQumoDBDateEdit>(S("EDGeldigVan"), periodisch);
    geldigVan->Bind(DSAfwezig, S("AF_VAN"));
    auto* geldigTot = Named<TQumoDBDateEdit>(S("EDGeldigTot"), periodisch);
    geldigTot->Bind(DSAfwezig, S("AF_TOT"));
    auto* geldigheid = new QHBoxLayout;
    geldigheid->addWidget(Label("V&an", geldigVan, periodisch));
    geldigheid->addWidget(geldigVan);
    geldigheid->addWidget(Label("&Tot", geldigTot, periodisch));
    geldigheid->addWidget(geldigTot);
    geldigheid->addStretch(1);
    periodischForm->addRow(S("Geldigheid"), geldigheid);
    // The values run from 1 to 7. 0 is not offered, since it would turn the row into a dated
    // absence and the filter of this tab would drop it.
    QStringList weekdagen;
    QStringList weekdagWaarden;
    for (int i = 1; i <= 7; ++i) {
        weekdagen << Kalenderdelen::Weekdag(i);
        weekdagWaarden << QString::number(i);
    }
    const auto weekdag = [&](const char* caption, const char* name, const char* field, const char* halfName,
                             const char* halfField) {
        auto* dag = Named<TQumoDBComboBox>(S(name), periodisch);
        dag->SetItems(weekdagen, weekdagWaarden);
        dag->Bind(DSAfwezig, S(field));
        Kalenderdelen::AddHalfRow(periodischForm, periodisch, caption, dag, DSAfwezig, halfName, halfField);
    };
    // AF_VANUUR and AF_TOTUUR are bound here and again on the Details tab: one pair of fields
    // holds the half days for weekdays as well as for dates.
    weekdag("Va&n", "CBVanWeekdag", "AF_VANWEEKDAG", "CBVanUurPeriodisch", "AF_VANUUR");
    weekdag("T&ot", "CBTotWeekdag", "AF_TOTWEEKDAG", "CBTotUurPeriodisch", "AF_TOTUUR");
    // The panel for own absences and the one for another institution's both stand in the form;
    // ShowPanels shows one of the two for the current row.
    PEigenPeriodisch = new QWidget(periodisch);
    PEigenPeriodisch->setObjectName(S("PEigenPeriodisch"));
    auto* eigenPeriodisch = new QHBoxLayout(PEigenPeriodisch);
    eigenPeriodisch->setContentsMargins(0, 0, 0, 0);
    auto* codePeriodisch = codeEdit(PEigenPeriodisch, "LECodePeriodisch");
    eigenPeriodisch->addWidget(Label("&Code", codePeriodisch, PEigenPeriodisch));
    eigenPeriodisch->addWidget(codePeriodisch);
    eigenPeriodisch->addStretch(1);
    PAnderePeriodisch = new QWidget(periodisch);
    PAnderePeriodisch->setObjectName(S("PAnderePeriodisch"));
    auto* anderePeriodisch = new QHBoxLayout(PAnderePeriodisch);
    anderePeriodisch->setContentsMargins(0, 0, 0, 0);
    auto* discimus = readOnlyEdit(PAnderePeriodisch, "EDCodeDiscimus", "AC_DISCIMUS");
    anderePeriodisch->addWidget(Label("&Code Discimus", discimus, PAnderePeriodisch));
    anderePeriodisch->addWidget(discimus);
    anderePeriodisch->addStretch(1);
    periodischForm->addRow(PEigenPeriodisch);
    periodischForm->addRow(PAnderePeriodisch);
    QLayout* weekRij = Kalenderdelen::WeekGrid(periodisch, GWeek);
    auto* periodischLayout = new QVBoxLayout(periodisch);
    periodischLayout->addWidget(GPeriodisch, 1);
    periodischLayout->addLayout(periodischForm);
    periodischLayout->addLayout(weekRij);
    PCAfwezig->addTab(periodisch, S("Periodisch"));

    // --- "&Details"
    auto* details = new QWidget(PCAfwezig);
    GDetails = new TQumoDBgrid(details);
    GDetails->setObjectName(S("GDetails"));
    // Both grids hang on the same data source. What each lists is decided by the filter ShowTab
    // sets, so changing tabs without ShowTab would leave the wrong kind of absence in the grid.
    GDetails->SetDataSource(DSAfwezig);
    auto* detailForm = new QFormLayout;
    const auto datum = [&](const char* caption, const char* name, const char* field, const char* halfName,
                           const char* halfField) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), details);
        edit->Bind(DSAfwezig, S(field));
        Kalenderdelen::AddHalfRow(detailForm, details, caption, edit, DSAfwezig, halfName, halfField);
    };
    datum("&Van", "EDVan", "AF_VAN", "CBVanUur", "AF_VANUUR");
    datum("&Tot", "EDTot", "AF_TOT", "CBTotUur", "AF_TOTUUR");
    auto* commentaar = Named<TQumoDBEdit>(S("EDCommentaar"), details);
    commentaar->Bind(DSAfwezig, S("AF_COMMENTAAR"));
    detailForm->addRow(Label("Co&mmentaar", commentaar, details), commentaar);
    PEigenDetail = new QWidget(details);
    PEigenDetail->setObjectName(S("PEigenDetail"));
    auto* eigen = new QFormLayout(PEigenDetail);
    eigen->setContentsMargins(0, 0, 0, 0);
    auto* codeDetail = codeEdit(PEigenDetail, "LECodeDetail");
    auto* codeOmschrijving = Named<QLabel>(S("LCodeOmschrijving"), PEigenDetail);
    // Shows the description next to the chosen code. Without a choice (-1), or while CDSCodes is
    // closed, as it is for a moment when the absences are reopened, the text is cleared instead of
    // looked up.
    codeDetail->OnChange = [this, codeDetail, codeOmschrijving] {
        codeOmschrijving->setText(codeDetail->GetLookupID() == -1 || !CDSCodes->Active()
                                      ? QString()
                                      : CDSCodes->Lookup(S("AC_ID"), codeDetail->GetLookupID(), S("AC_OMSCHRIJVING"))
                                            .toString());
    };
    auto* codeRij = new QHBoxLayout;
    codeRij->addWidget(codeDetail);
    codeRij->addWidget(codeOmschrijving, 1);
    eigen->addRow(Label("&Code", codeDetail, PEigenDetail), codeRij);
    auto* referentie = Named<TQumoDBEdit>(S("EDReferentie"), PEigenDetail);
    referentie->Bind(DSAfwezig, S("AF_REFERENTIE"));
    eigen->addRow(Label("&Referentie", referentie, PEigenDetail), referentie);
    auto* briefjeVan = Named<TQumoLookupEdit>(S("LEBriefjeVan"), PEigenDetail);
    // Stores P_ID and shows P_CODE. FillColours opens this list anew, for the institution of the
    // master, at each opening of the absences.
    briefjeVan->SetLookupDataSet(CDSBriefjeVan, S("P_ID"), S("P_CODE"));
    briefjeVan->Bind(DSAfwezig, S("AF_BRIEFJEVAN_FKP"));
    eigen->addRow(Label("&Briefje van", briefjeVan, PEigenDetail), briefjeVan);
    // Importing a text file is not offered.
    auto* import = Named<QPushButton>(S("BImport"), S("Import"), PEigenDetail);
    import->setEnabled(false);
    auto* bestand = Named<QLineEdit>(S("EDImportBestand"), PEigenDetail);
    bestand->setPlaceholderText(S("Text bestanden (*.txt)|*.txt"));
    bestand->setEnabled(false);
    auto* importRij = new QHBoxLayout;
    importRij->addWidget(import);
    importRij->addWidget(bestand, 1);
    eigen->addRow(importRij);
    PAndereDetail = new QWidget(details);
    PAndereDetail->setObjectName(S("PAndereDetail"));
    auto* andere = new QFormLayout(PAndereDetail);
    andere->setContentsMargins(0, 0, 0, 0);
    auto* zerozu = readOnlyEdit(PAndereDetail, "EDCodeZerozu", "AC_ZEROZU");
    andere->addRow(Label("&Code Zerozu", zerozu, PAndereDetail), zerozu);
    andere->addRow(new QLabel(S("Afwezigheid ingebracht door andere instelling"), PAndereDetail));
    detailForm->addRow(PEigenDetail);
    detailForm->addRow(PAndereDetail);
    auto* detailLayout = new QVBoxLayout(details);
    detailLayout->addWidget(GDetails, 1);
    detailLayout->addLayout(detailForm);
    PCAfwezig->addTab(details, S("&Details"));

    // Chosen before the signal is connected, so that the starting tab does not pass through the
    // handler below.
    PCAfwezig->setCurrentIndex(tabKalender);
    connect(PCAfwezig, &QTabWidget::currentChanged, this, [this](int tab) {
        // Set when the handler itself puts the old tab back. That call emits currentChanged again,
        // and without this test it would be treated as a new choice by the user.
        if (FChangingTab)
            return;
        // An absence being edited keeps its tab.
        if ((FLastPage == tabDetails || FLastPage == tabPeriodisch) && Editing(*CDSAfwezig)) {
            // Going on would let ShowTab change the filter underneath the row being edited.
            // FLastPage stays as it was, because the change of tab is undone.
            const QScopedValueRollback<bool> guard(FChangingTab, true);
            PCAfwezig->setCurrentIndex(FLastPage);
            return;
        }
        // The old tab is kept in a local before FLastPage is overwritten; the action below needs
        // both.
        const int from = FLastPage;
        FLastPage = tab;
        RunUserAction([this, tab, from] {
            // Coming from Details, the calendar jumps to the month in which the selected absence
            // begins, or to the work date when there is none. The date is read before ShowTab
            // lifts the Details filter, while the row chosen by the user is still the current one.
            // From the other tabs the calendar keeps its month.
            if (tab == tabKalender && from == tabDetails) {
                const QDate van = CDSAfwezig->Active() && !CDSAfwezig->IsEmpty()
                                      ? CDSAfwezig->FieldByName(S("AF_VAN"))->AsDate()
                                      : Adminprefs::WerkDatum().date();
                QCKalender->SetDisplayDate(van.isValid() ? van : Adminprefs::WerkDatum().date());
            }
            ShowTab(tab);
        });
    });

    auto* tools = Named<QToolBar>(S("TBAfwezig"), this);
    tools->addActions(RecordActions());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(PCAfwezig, 1);
    resize(900, 640);

    // The calendar allows the school year of the work date up to June.
    const QDate start = Adminprefs::StartOfWerkJaar();
    QCKalender->SetCalendarBeginDate(QDateTime(start, QTime()));
    // A school year that starts in September 2023 ends here on 30 June 2024. The year grid and the
    // class calendar run on to the end of August, so they cover more than the user can reach in
    // the month calendar.
    QCKalender->SetCalendarEndDate(QDateTime(QDate(start.year() + 1, 6, 30), QTime()));
    QCKalender->SetDisplayDate(Adminprefs::WerkDatum().date());
    FKalenderBezocht = true;
    // Holds until the stored settings are read; DoRestoreQumoFormSettings falls back on the same
    // date.
    FLastNota = start;
}

// Stands here and not in the header because deleting what the unique_ptr members hold needs their
// complete types.
TLeerlingAfwezigForm::~TLeerlingAfwezigForm() = default;

// --- printing

QVariant TLeerlingAfwezigForm::MasterWaarde(const char* field) const
{
    // Searches from the master of the absences for a source that has the field. The result is an
    // invalid QVariant when there is no master, no source with the field, or no open row in it, so
    // callers can ask without checking first.
    TDataSource* master = CDSAfwezig->MasterSource();
    TDataSource* bron = master ? FindDataSourceWithField(master, S(field)) : nullptr;
    TDataSet* rij = bron ? bron->DataSet() : nullptr;
    if (!rij || !rij->Active() || rij->IsEmpty())
        return QVariant();
    return rij->FieldByName(S(field))->Value();
}

bool TLeerlingAfwezigForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Runs only after the base has agreed to print. An empty name stands for the default report
    // and is replaced by its real name, so that FFiche can tell which report to prepare.
    FFiche->VoorAfdruk(reportName.isEmpty() ? DefaultReportName() : reportName, MasterWaarde("IU_ID"),
                       MasterWaarde("IS_ID"));
    return true;
}

void TLeerlingAfwezigForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Compares only the part before the first "=", without regard to case: a line "iu_id=12"
    // counts as a value for IU_ID.
    const auto heeft = [&params](const QString& naam) {
        for (const QString& regel : std::as_const(params))
            if (regel.section(QLatin1Char('='), 0, 0).compare(naam, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    TDMQumo::SetParamLine(params, S("JobID"), QString::number(FFiche->JobID()));
    // These two are filled in only when the base has not supplied them, so a value that is already
    // there wins over the one of the master.
    for (const char* veld : {"IU_ID", "LL_ID"})
        if (!heeft(S(veld)))
            Afwscherm::ZetParam(params, S(veld), MasterWaarde(veld));
    // IS_ID is set without that test: the institution of the master goes in even when the list
    // already has a line for it.
    Afwscherm::ZetParam(params, S("IS_ID"), MasterWaarde("IS_ID"));
}

QString TLeerlingAfwezigForm::GetReportFileName(const QString& reportName)
{
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}

QList<TDataSet*> TLeerlingAfwezigForm::ExtraReportDataSets() const
{
    // Makes the datasets FFiche prepares in DoBeforePrint available to the reports.
    return FFiche->DataSets();
}

bool TLeerlingAfwezigForm::CanClose()
{
    FFiche->Opruimen();
    return TQumoDBForm::CanClose();
}

void TLeerlingAfwezigForm::InitDataModule()
{
    // Without a master there is no IU_ID to select on, so nothing is opened then. A dataset that
    // is already open is left as it is, which makes a repeated call harmless.
    if (CDSAfwezig->MasterSource() && !CDSAfwezig->Active())
        CDSAfwezig->Open();
    if (CDSLoopbaan->MasterSource() && !CDSLoopbaan->Active())
        CDSLoopbaan->Open();
}

void TLeerlingAfwezigForm::DoSetMasterBrowser(TDataSource* master)
{
    // FillColours reads FISDS whenever the absences open. It is therefore set before the base
    // couples the master, so that an opening that follows from it finds the right institution.
    FISDS = FindDataSourceWithField(master, S("IS_ID"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

bool TLeerlingAfwezigForm::AndereInstelling(const TDataSet& dataSet)
{
    // SC_ID comes with the absence and EIGENSC_ID is compared with it on the same row, so the
    // answer can differ per row and needs a current one.
    return dataSet.FieldByName(S("SC_ID"))->AsInteger() != dataSet.FieldByName(S("EIGENSC_ID"))->AsInteger();
}

bool TLeerlingAfwezigForm::Own() const
{
    // No row at all counts as own, so that an empty list still shows the panel for own absences. A
    // row being inserted does too: NewRecord does not fill SC_ID, so comparing the two ids would
    // say nothing about it yet.
    return !CDSAfwezig->Active() || CDSAfwezig->IsEmpty() || CDSAfwezig->State() == dsInsert
        || !AndereInstelling(*CDSAfwezig);
}

// --- opening

void TLeerlingAfwezigForm::BeforeOpen()
{
    CDSAfwezig->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    // The order counts. FillColours needs the full list of codes and closes it afterwards;
    // FillMenu then reopens it with the narrower choice and leaves it open for the look-ups and
    // CalcFields. FillMenu also relies on the IS_ID that FillColours has set.
    FillColours();
    FillMenu();
}

void TLeerlingAfwezigForm::FillColours()
{
    TDataSet* is = FISDS ? FISDS->DataSet() : nullptr;
    // Without an open row in the master the codes are asked for institution -1.
    const QVariant isID = is && is->Active() && !is->IsEmpty() ? is->FieldByName(S("IS_ID"))->Value() : QVariant(-1);
    CDSCodes->Close();
    // The filter FillMenu left at the previous opening has to go: colours are needed for all
    // codes, also for those this pupil is not offered.
    CDSCodes->SetFiltered(false);
    CDSCodes->ParamByName(S("IS_ID"))->SetValue(isID);
    CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("+"));
    CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
    CDSCodes->Open();
    QStringList kleuren;
    // Makes lines of code and colour number: a code B with colour 255 becomes "B=255". The month,
    // the year and the week all get the same list.
    for (CDSCodes->First(); !CDSCodes->Eof(); CDSCodes->Next())
        kleuren << CDSCodes->FieldByName(S("AC_CODE"))->AsString() + S("=")
                       + QString::number(CDSCodes->FieldByName(S("AC_KLEUR"))->AsInteger());
    QCKalender->SetColorCodes(kleuren);
    // Has to run before the Close below, while the unfiltered codes are still loaded. Afterwards
    // the dataset only holds the choice for the menu.
    FRangeManager->InitLookupList(CDSCodes, true);
    CDSCodes->Close();
    GJaar->ColorCodes() = kleuren;
    GWeek->ColorCodes() = kleuren;
    CDSBriefjeVan->Close();
    CDSBriefjeVan->ParamByName(S("P_TYPE"))->SetValue(S("AFBV"));
    CDSBriefjeVan->ParamByName(S("IS_ID"))->SetValue(isID);
    CDSBriefjeVan->Open();
}

QString TLeerlingAfwezigForm::CodeFilter(int leerplichtig, const QString& hoofdstructuur)
{
    // Builds the filter for the codes that may be given to this pupil. The structure code only
    // adds a letter in the case of 0: with 0 and "311" the list becomes ' ', '-', 'R', 'B', 'Z',
    // 'P', 'N', 'X', 'M', and code A is left out. The trim matters, since the comparison is exact
    // and padding would make it fail.
    const QString hs = hoofdstructuur.trimmed();
    QString extra;
    if (hs == S("311") || hs == S("312") || hs == S("321") || hs == S("315"))
        extra = S(", 'M'");
    else if (hs == S("221"))
        extra = S(", 'H'");
    switch (leerplichtig) {
    case 0:
        return S("AC_DISCIMUS IN (' ', '-', 'R', 'B', 'Z', 'P', 'N', 'X'") + extra + S(") AND AC_CODE <> 'A'");
    case 4:
        return S("AC_DISCIMUS IN (' ', 'A', 'N', 'X') AND AC_CODE <> '#'");
    case 0x10000:
        return S("AC_DISCIMUS IN (' ', 'B', 'P', 'N', 'X') AND NOT (AC_CODE IN ('A', '#'))");
    // Any other value gives an empty filter, which FillMenu takes as no filter: all codes are then
    // offered.
    default:
        return QString();
    }
}

void TLeerlingAfwezigForm::FillMenu()
{
    CDSLeerplichtig->Close();
    CDSLeerplichtig->ParamByName(S("IU_ID"))->SetValue(CDSAfwezig->ParamByName(S("IU_ID"))->Value());
    CDSLeerplichtig->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    CDSLeerplichtig->Open();
    // No row means 0, so the pupil gets the choice of that case and not the unfiltered list. Both
    // values are copied out before the dataset is closed.
    const int leerplichtig =
        CDSLeerplichtig->IsEmpty() ? 0 : CDSLeerplichtig->FieldByName(S("LEERPLICHTIG"))->AsInteger();
    const QString hoofdstructuur =
        CDSLeerplichtig->IsEmpty() ? QString() : CDSLeerplichtig->FieldByName(S("P_CODE"))->AsString();
    CDSLeerplichtig->Close();
    const QString filter = CodeFilter(leerplichtig, hoofdstructuur);
    // Differs from FillColours in this parameter, so the menu is filled from another selection
    // than the colours. IS_ID still has the value set there.
    CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
    CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
    CDSCodes->SetFilter(filter);
    CDSCodes->SetFiltered(!filter.isEmpty());
    // Stays open after this method. The code look-ups and the descriptions in CalcFields and on
    // the Details tab read from it.
    CDSCodes->Open();
    Kalenderdelen::FillCodeMenu(*PMCodes, *CDSCodes);
}

void TLeerlingAfwezigForm::BothOpened()
{
    // Called from both AfterOpen handlers; the first one to arrive stops here. When one dataset is
    // closed and opened again, its flag drops and comes back, and the views are built anew.
    if (!FAfwezigOpen || !FLoopbaanOpen || FBuilding)
        return;
    BuildJaarKalender();
    // Another institution's codes show by their Discimus code.
    {
        // Keeps AfterScroll quiet during the pass over the absences. The block ends before ShowTab
        // is called, because the build methods return at once while FBuilding is set and the tab
        // would stay empty.
        const QScopedValueRollback<bool> guard(FBuilding, true);
        // The pass leaves the dataset at its end, so the current row is remembered and found again
        // afterwards. 0 stands for an empty dataset, where there is nothing to return to.
        const TBookmark bookmark = CDSAfwezig->IsEmpty() ? 0 : CDSAfwezig->GetBookmark();
        CDSAfwezig->DisableControls();
        for (CDSAfwezig->First(); !CDSAfwezig->Eof(); CDSAfwezig->Next())
            if (AndereInstelling(*CDSAfwezig))
                FRangeManager->AddLookup(CDSAfwezig->FieldByName(S("AF_CODE_FKP"))->AsInteger(),
                                         CDSAfwezig->FieldByName(S("AC_DISCIMUS"))->AsString(), cVoorrangAndere);
        if (bookmark && CDSAfwezig->BookmarkValid(bookmark))
            CDSAfwezig->GotoBookmark(bookmark);
        CDSAfwezig->EnableControls();
    }
    // The menu on the calendar adds absences, so it is withheld where inserting is not allowed.
    QCKalender->setContextMenuPolicy(CanInsert() ? Qt::CustomContextMenu : Qt::NoContextMenu);
    ShowTab(PCAfwezig->currentIndex());
}

void TLeerlingAfwezigForm::BuildJaarKalender()
{
    FJaarKalender = KlasJaarKalender(*CDSLoopbaan);
}

// Lays the calendars of the successive classes side by side in one list of 12 * 31 = 372 slots,
// numbered as in Slot. For a pupil who changes class on 1 February, the slots up to 31 January
// come from the first calendar and those from 155 (5 * 31) on from the second. The careers must be
// open and in order of date, because the walk only moves forward.
QStringList TLeerlingAfwezigForm::KlasJaarKalender(TDataSet& loopbaan)
{
    QStringList jaarKalender;
    const QDate start = Adminprefs::StartOfWerkJaar();
    QStringList regels;
    QDate tot;
    bool eerste = true;
    // Hides the member of the same name, so that the code below works on the dataset that was
    // passed in, whichever that is.
    TDataSet* CDSLoopbaan = &loopbaan;
    const TBookmark bookmark = CDSLoopbaan->IsEmpty() ? 0 : CDSLoopbaan->GetBookmark();
    CDSLoopbaan->DisableControls();
    CDSLoopbaan->First();
    // Loads the calendar of the current career: one line for each slot, in the order of Slot.
    // Trimming also removes a carriage return left at the end of a line.
    const auto laad = [&] {
        regels = CDSLoopbaan->FieldByName(S("KA_KalenderDetails"))->AsString().split(QLatin1Char('\n'));
        for (QString& regel : regels)
            regel = regel.trimmed();
        tot = CDSLoopbaan->FieldByName(S("LB_TOT"))->AsDate();
    };
    // Filled with empty strings first, so that all slots can be assigned by index and dates that
    // do not exist, such as 31 November, stay empty.
    for (int slot = 0; slot < 12 * 31; ++slot)
        jaarKalender << QString();
    for (QDate dag = start; dag <= QDate(start.year() + 1, 8, 31); dag = dag.addDays(1)) {
        if (CDSLoopbaan->Eof())
            break;
        // The first calendar is loaded inside the loop, after the test on Eof, so that a pupil
        // without careers never has a field read from an empty dataset.
        if (eerste) {
            laad();
            eerste = false;
        }
        // A loop and not a single step, because several short careers can have ended before this
        // day. A career without an end date is never left: its calendar serves for the rest of the
        // school year.
        while (tot.isValid() && dag > tot && !CDSLoopbaan->Eof()) {
            CDSLoopbaan->Next();
            if (CDSLoopbaan->Eof())
                break;
            laad();
        }
        const int slot = Slot(dag);
        // A calendar with fewer lines than slots, or with none at all, gives an empty day instead
        // of an index out of range.
        jaarKalender[slot] = slot < regels.size() ? regels.at(slot) : QString();
    }
    if (bookmark && CDSLoopbaan->BookmarkValid(bookmark))
        CDSLoopbaan->GotoBookmark(bookmark);
    CDSLoopbaan->EnableControls();
    return jaarKalender;
}

QString TLeerlingAfwezigForm::KlasDag(const QDate& date) const
{
    const QDate start = Adminprefs::StartOfWerkJaar();
    // Slot ignores the year, so without this test 15 October of any year would find slot 45 and
    // show the calendar of this school year.
    if (!date.isValid() || date < start || date > QDate(start.year() + 1, 8, 31))
        return QString();
    return FJaarKalender.value(Slot(date));
}

// --- tabs and views

void TLeerlingAfwezigForm::ShowTab(int tab)
{
    // Can be called early, for instance by the check box when the settings are restored. Nothing
    // is lost then: BothOpened shows the tab once the data is there.
    if (!CDSAfwezig->Active())
        return;
    // The month and the year need dated and weekly absences together, so they run without a
    // filter. The two grid tabs set their own filter below.
    CDSAfwezig->SetFiltered(false);
    switch (tab) {
    case tabDetails:
        CDSAfwezig->SetFilter(S(cFilterDatum));
        CDSAfwezig->SetFiltered(true);
        ShowPanels();
        break;
    case tabPeriodisch:
        CDSAfwezig->SetFilter(S(cFilterPeriodisch));
        CDSAfwezig->SetFiltered(true);
        // Comes after the filter, because the week is drawn from the row that is current once only
        // the weekly absences are left.
        BuildWeekView();
        ShowPanels();
        break;
    case tabKalender:
        BuildMonthView();
        break;
    case tabJaar:
        BuildYearView();
        GJaar->setFocus();
        break;
    default:
        break;
    }
}

// Sets the panels of both grid tabs at once. Own() looks at the current row, so this has to be
// called again after each change of row or filter.
void TLeerlingAfwezigForm::ShowPanels()
{
    const bool eigen = Own();
    PEigenDetail->setVisible(eigen);
    PAndereDetail->setVisible(!eigen);
    PEigenPeriodisch->setVisible(eigen);
    PAnderePeriodisch->setVisible(!eigen);
}

void TLeerlingAfwezigForm::BuildMonthView()
{
    if (!CDSAfwezig->Active() || FBuilding)
        return;
    const QScopedValueRollback<bool> guard(FBuilding, true);
    std::function<QString(const QDate&)> klasDag;
    // Without the check the function stays empty, and the month is filled from the absences alone.
    if (CBKlaskalender->isChecked())
        klasDag = [this](const QDate& datum) { return KlasDag(datum); };
    Kalenderdelen::VulMaand(*QCKalender, *FRangeManager, *CDSAfwezig, klasDag);
    RefreshTellers();
}

void TLeerlingAfwezigForm::BuildYearView()
{
    if (!CDSAfwezig->Active() || FBuilding)
        return;
    const QScopedValueRollback<bool> guard(FBuilding, true);
    const QDate start = Adminprefs::StartOfWerkJaar();
    QStringList codes;
    // The controls are switched on again on both ways out. If MapYear raises an error, the grids
    // would otherwise stay frozen after the message.
    CDSAfwezig->DisableControls();
    try {
        FRangeManager->MapYear(start, codes);
    } catch (...) {
        CDSAfwezig->EnableControls();
        throw;
    }
    CDSAfwezig->EnableControls();
    // Both lists use the same numbering of 31 slots a month, so the index is enough to bring
    // absence and class calendar of one day together. A slot missing from the class calendar
    // counts as empty.
    if (CBKlaskalender->isChecked())
        for (int i = 0; i < codes.size(); ++i)
            codes[i] = FRangeManager->MergeCodes(codes.at(i), FJaarKalender.value(i));
    // Days outside the careers: an empty half is "_".
    QList<std::pair<QDate, QDate>> perioden;
    // Gathers the periods once, so that the loop over the days below does not have to walk the
    // dataset for each day.
    if (CDSLoopbaan->Active())
        for (CDSLoopbaan->First(); !CDSLoopbaan->Eof(); CDSLoopbaan->Next())
            perioden.append({CDSLoopbaan->FieldByName(S("LB_VAN"))->AsDate(),
                             CDSLoopbaan->FieldByName(S("LB_TOT"))->AsDate()});
    for (int i = 0; i < codes.size() && i < 12 * 31; ++i) {
        // The reverse of Slot: i = 45 gives month 45 / 31 = 1 after September and day 45 % 31 + 1
        // = 15, so 15 October. i = 184 would be 30 February; that date is invalid and is skipped.
        const QDate maand = start.addMonths(i / 31);
        const QDate dag(maand.year(), maand.month(), i % 31 + 1);
        if (!dag.isValid())
            continue;
        bool binnen = false;
        // One period that contains the day is enough, and a period without an end date runs on.
        for (const auto& [van, tot] : std::as_const(perioden))
            binnen = binnen || (dag >= van && (!tot.isValid() || dag <= tot));
        if (binnen)
            continue;
        QString voor;
        QString na;
        Rangemanager::GetDayCodes(codes.at(i), voor, na);
        // Only the blank halves are replaced: an empty day becomes "_@_", and a day with B in the
        // morning only becomes "B@_". Codes that fall outside the careers thus stay visible.
        codes[i] = (voor.trimmed().isEmpty() ? S("_") : voor) + S("@") + (na.trimmed().isEmpty() ? S("_") : na);
    }
    Kalenderdelen::FillJaarGrid(*GJaar, start, codes);
    GJaar->setColumnWidth(0, cJaarKolom0);
    RefreshTellers();
}

void TLeerlingAfwezigForm::BuildWeekView()
{
    // A row being edited is left alone, as the build reads from the same dataset. Posting it calls
    // the week handler, so the picture catches up then.
    if (!CDSAfwezig->Active() || FBuilding || Editing(*CDSAfwezig))
        return;
    const QScopedValueRollback<bool> guard(FBuilding, true);
    QDate maandag;
    // Returns the codes of the week and sets maandag to its first day. The class calendar of entry
    // dag is therefore that of maandag plus dag days.
    QStringList codes =
        Kalenderdelen::WeekVanRij(*FRangeManager, *CDSAfwezig, "AF_VAN", Adminprefs::StartOfWerkJaar(), maandag);
    if (CBKlaskalender->isChecked())
        for (int dag = 0; dag < codes.size(); ++dag)
            codes[dag] = FRangeManager->MergeCodes(codes.at(dag), KlasDag(maandag.addDays(dag)));
    Kalenderdelen::FillWeekGrid(*GWeek, codes);
}

void TLeerlingAfwezigForm::RefreshTellers()
{
    // Asks the server for the counts anew at each build of the month or the year. The labels come
    // in groups of four in the order of Tellers, so label 5 shows text 5 % 4 = 1, the second
    // counter.
    FTellers = Tellers(*CDSTel, *CDSTelZ, CDSAfwezig->ParamByName(S("IU_ID"))->Value());
    for (int i = 0; i < FTellerLabels.size(); ++i)
        FTellerLabels.at(i)->setText(FTellers.value(i % 4));
}

// Returns four texts in a fixed order: B, -, L and Z. RefreshTellers counts on that number and
// order. Works only with the datasets and the id it is given, and leaves both datasets closed.
QStringList TLeerlingAfwezigForm::Tellers(TQumoClientDataSet& tel, TQumoClientDataSet& telZ, const QVariant& iuID)
{
    QStringList tellers;
    TQumoClientDataSet* CDSTel = &tel;
    TQumoClientDataSet* CDSTelZ = &telZ;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The counts cover the school year of the work date, whatever month the calendar happens to
    // show.
    const QDate van = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    const QDate tot = Dbchecks::GetSchooljaarEndExtFrom(werkdatum);
    struct TTeller
    {
        const char* Code;
        int Telwijze;
        const char* Tekst;
    };
    for (const TTeller& t : {TTeller{"B", 2, "Aantal B codes voor Discimus: %1"},
                             TTeller{"-", 2, "Aantal - codes voor Discimus: %1"},
                             TTeller{"L", 1, "Aantal L codes: %1"}}) {
        // One dataset serves the three codes in turn, so it is closed before its parameters change
        // and opened again for the next count.
        CDSTel->Close();
        CDSTel->ParamByName(S("CODE"))->SetValue(S(t.Code));
        CDSTel->ParamByName(S("TELWIJZE"))->SetValue(t.Telwijze);
        CDSTel->ParamByName(S("VAN"))->SetValue(van);
        CDSTel->ParamByName(S("TOT"))->SetValue(tot);
        CDSTel->ParamByName(S("IU_ID"))->SetValue(iuID);
        CDSTel->Open();
        // An empty answer is shown as 0, so the list keeps its four entries.
        tellers << S(t.Tekst).arg(CDSTel->IsEmpty() ? 0 : CDSTel->FieldByName(S("AANTAL"))->AsInteger());
        CDSTel->Close();
    }
    CDSTelZ->Close();
    CDSTelZ->ParamByName(S("VAN"))->SetValue(van);
    CDSTelZ->ParamByName(S("TOT"))->SetValue(tot);
    CDSTelZ->ParamByName(S("IU_ID"))->SetValue(iuID);
    CDSTelZ->Open();
    tellers << S("Aantal Z periodes: %1").arg(CDSTelZ->IsEmpty() ? 0 : CDSTelZ->FieldByName(S("AANTAL"))->AsInteger());
    CDSTelZ->Close();
    return tellers;
}

// The texts of the last refresh; nothing is counted here, and before the first month or year view
// the list is empty.
QStringList TLeerlingAfwezigForm::Tellers() const
{
    return FTellers;
}

// --- coding a range

void TLeerlingAfwezigForm::SelectionChange()
{
    Kalenderdelen::ShowSelection(*QCKalender, *FRVanTot);
}

void TLeerlingAfwezigForm::CodeClick(const TCodeMenuItem& item)
{
    TDateHourRange range;
    FRVanTot->GetRange(range);
    // A frame without a selection can hand back an invalid date or a very early one; both count as
    // no selection. The error ends the click before anything is planned.
    if (!range.StartDate.isValid() || range.StartDate < QDate(1900, 1, 1))
        Qumoutils::RaiseClientError(S("Er is geen datum geselecteerd."));
    AddToKalender(range, item.FID);
    // Needed because FApplying silences the dataset events while the changes are made, so the
    // calendar would go on showing the old codes.
    BuildMonthView();
}

void TLeerlingAfwezigForm::AddToKalender(const TDateHourRange& range, int codeID)
{
    // Made at first use and kept after that, so it still holds the previous plan and has to be
    // cleared first.
    if (!ActionsList)
        ActionsList = std::make_unique<TRangeActions>();
    ActionsList->Clear();
    // Only the own absences are planned and changed: another
    // institution's stay as they are.
    const QString filter = CDSAfwezig->Filter();
    const bool filtered = CDSAfwezig->Filtered();
    // Puts back the filter of the tab in front. Filtering is off while the text changes, so that
    // the old text is not applied to the temporary state or the other way round. Both the normal
    // end and the error path call it.
    const auto herstel = [&] {
        CDSAfwezig->SetFiltered(false);
        CDSAfwezig->SetFilter(filter);
        CDSAfwezig->SetFiltered(filtered);
    };
    // Holds for the whole operation: Van and Tot do not correct each other, scrolling redraws
    // nothing, and NewRecord makes dated absences whichever tab is in front.
    const QScopedValueRollback<bool> applying(FApplying, true);
    CDSAfwezig->SetFiltered(false);
    CDSAfwezig->SetFilter(S("SC_ID = EIGENSC_ID"));
    CDSAfwezig->SetFiltered(true);
    try {
        // Only works out what would have to change; nothing is written yet. A codeID of -1 is
        // passed on as a separate flag and does not stand for a real code.
        FRangeManager->DetermineActions(range, Adminprefs::AfwOverschrijven(), *ActionsList, codeID == -1);
        if (ActionsList->Count() > 0) {
            bool doorgaan = true;
            // With this preference on, the user first sees the plan, and refusing it leaves all
            // absences as they were. With it off, the plan is carried out at once.
            if (Adminprefs::AfwVraagVerandering()) {
                TActionsVraagForm vraag(this);
                vraag.ShowActions(*ActionsList);
                doorgaan = vraag.exec() == QDialog::Accepted;
            }
            if (doorgaan)
                Dlgactionsvraag::ApplyActionsAsUnit(*FRangeManager, *CDSAfwezig, *ActionsList, codeID, QString());
        } else if (Adminprefs::AfwVraagVerandering()) {
            // Said only to users who asked to be consulted; for the others a selection that needs
            // no change passes in silence.
            Qumodlg::ShowMessage(S("Er dient niets te veranderen"));
        }
    } catch (...) {
        // The error goes on to the caller, but not before the filter is back; otherwise the tab
        // would go on hiding absences of other institutions.
        herstel();
        throw;
    }
    herstel();
}

// --- editing

void TLeerlingAfwezigForm::BeforePost(TDataSet& dataSet)
{
    // An absence from 20 May 2024 to 10 October 2024 is refused, because the two dates lie in
    // different school years. With one of the dates missing there is nothing to compare; the
    // required fields deal with that.
    const QDate van = dataSet.FieldByName(S("AF_VAN"))->AsDate();
    const QDate tot = dataSet.FieldByName(S("AF_TOT"))->AsDate();
    if (van.isValid() && tot.isValid() && Dbchecks::GetSchooljaarFrom(van) != Dbchecks::GetSchooljaarFrom(tot))
        Qumoutils::RaiseClientError(S("Afwezig van en tot moeten binnen hetzelfde schooljaar vallen"));
}

void TLeerlingAfwezigForm::NewRecord(TDataSet& dataSet)
{
    // Ties the new absence to the pupil for whom the list was opened. From morning (1) to
    // afternoon (2) makes it whole days until the user chooses otherwise.
    dataSet.FieldByName(S("AF_INUIT_FK"))->SetValue(CDSAfwezig->ParamByName(S("IU_ID"))->Value());
    dataSet.FieldByName(S("AF_VANUUR"))->SetAsInteger(1);
    dataSet.FieldByName(S("AF_TOTUUR"))->SetAsInteger(2);
    // Weekday 0 makes it a dated absence, which the filter of the Details tab lets through. When
    // the user adds a row on the Periodisch tab the weekdays stay empty, and the filter there
    // accepts null. A plan from the calendar writes 0 in any case.
    if (FApplying || PCAfwezig->currentIndex() != tabPeriodisch) {
        dataSet.FieldByName(S("AF_VANWEEKDAG"))->SetAsInteger(0);
        dataSet.FieldByName(S("AF_TOTWEEKDAG"))->SetAsInteger(0);
    }
}

void TLeerlingAfwezigForm::CalcFields(TDataSet& dataSet)
{
    // Another institution's absence shows its Discimus code and gets no description, since
    // CDSCodes is asked only for own codes.
    const bool andere = AndereInstelling(dataSet);
    dataSet.FieldByName(S("AF_CODE"))->SetAsString(andere ? dataSet.FieldByName(S("AC_DISCIMUS"))->AsString()
                                                          : dataSet.FieldByName(S("AC_CODE"))->AsString());
    QString omschrijving;
    // Calculated fields can be asked for while FillColours or FillMenu has the codes closed; the
    // description is then left empty.
    if (!andere && CDSCodes->Active())
        omschrijving = CDSCodes->Lookup(S("AC_ID"), dataSet.FieldByName(S("AF_CODE_FKP"))->Value(), S("AC_OMSCHRIJVING"))
                           .toString();
    dataSet.FieldByName(S("AF_CodeOmschrijving"))->SetAsString(omschrijving);
    // Gives a date with its half day, such as "05/10/2023 VM". Half 0 shows as "05/10/2023 ?", and
    // without a date the text is empty, whatever the half.
    const auto datum = [&](const char* date, const char* uur) {
        const QDate d = dataSet.FieldByName(S(date))->AsDate();
        return d.isValid() ? d.toString(S("dd/MM/yyyy")) + S(" ") + HalfNaam(dataSet.FieldByName(S(uur))->AsInteger())
                           : QString();
    };
    dataSet.FieldByName(S("AF_VANAF"))->SetAsString(datum("AF_VAN", "AF_VANUUR"));
    dataSet.FieldByName(S("AF_TOTENMET"))->SetAsString(datum("AF_TOT", "AF_TOTUUR"));
    // Gives the name of the weekday followed by VM or NM. Unlike the dates above, a half that is
    // neither 1 nor 2 adds nothing, not even a question mark.
    const auto weekdag = [&](const char* dag, const char* uur) {
        const int half = dataSet.FieldByName(S(uur))->AsInteger();
        const QString naam = half == 1 ? S("VM") : half == 2 ? S("NM") : QString();
        return Kalenderdelen::Weekdag(dataSet.FieldByName(S(dag))->AsInteger())
            + (naam.isEmpty() ? QString() : S(" ") + naam);
    };
    dataSet.FieldByName(S("AF_VanWeekdagDescr"))->SetAsString(weekdag("AF_VANWEEKDAG", "AF_VANUUR"));
    dataSet.FieldByName(S("AF_TotWeekdagDescr"))->SetAsString(weekdag("AF_TOTWEEKDAG", "AF_TOTUUR"));
}

// --- settings

void TLeerlingAfwezigForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The settings of this window go into a section of their own next to that of the base, so the
    // names cannot clash. Saving and restoring must use the same suffix and keys.
    const QString prefs = section + S(".Prefs");
    ini.WriteBool(prefs, S("ShowKalender"), CBKlaskalender->isChecked());
    ini.WriteDate(prefs, S("LastNota"), Sysutils::QDateToDateTime(FLastNota));
    ini.WriteBool(prefs, S("Telaat"), FTelaat);
}

void TLeerlingAfwezigForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    // Changing the check box sets off its toggled handler, which redraws the tab in front if the
    // absences are already open. Without a stored value the class calendar is shown.
    CBKlaskalender->setChecked(ini.ReadBool(prefs, S("ShowKalender"), true));
    // Without a stored date this is the start of the school year of the work date. The ini file
    // works with its own date type, hence the conversion both ways.
    FLastNota = Sysutils::DateTimeToQDate(
        ini.ReadDate(prefs, S("LastNota"), Sysutils::QDateToDateTime(Adminprefs::StartOfWerkJaar())));
    FTelaat = ini.ReadBool(prefs, S("Telaat"), false);
}
