/*
 * Shows a pupil's absences as month, year and week calendars, beside grids with the records, the
 * half days per code and the actions on B-codes. Opening the absences sets off the rest:
 * BeforeOpen loads the colours and opens the careers, whose AfterOpen makes the class calendar,
 * and then the page in view is painted. The Build methods have FRangeManager turn the records into
 * day codes; the month and year also merge in the class calendar. The form supplies the master
 * fields and the job runner, and makes the actions its main data source while their tab is in
 * front.
 */
#include "Frmlloafwezig.h"

#include "Adminprefs.h"
#include "Afwezigheidsvelden.h"
#include "Calendargrid.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Qumocal.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cAfwezigProvider = "DSPLeerlingAfwezig";
constexpr auto cCodeProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cBriefjeProvider = "DSPSelectISParam";
constexpr auto cLoopbaanProvider = "DSPLeerlingAfwLoopbaan";
constexpr auto cActiesProvider = "DSPLLOAfwActies";
constexpr auto cTellingProvider = "DSPLLOAfwTellingCodes";
constexpr auto cPersoneelProvider = "DSPLLOSelectPSIndienst";
constexpr auto cCLBProvider = "DSPLLOSelectISCP";
constexpr int cJobVerzamelen = 129;
// Width of the year grid's first column, which holds the month's full name and its year.
constexpr int cJaarKolom0 = 112;

// In Qt's format only capital MM is the month, unlike the dd/mm/yyyy given to the dataset fields
// below. 5 March 2024 becomes 05/03/2024; an invalid date gives an empty string.
QString Datum(const QDate& datum)
{
    return datum.toString(S("dd/MM/yyyy"));
}

} // namespace

// Makes the datasets with their events first and the pages after them, as the grids and editors
// bind to the data sources made here. The order of the addTab calls matters: it gives the page
// indexes that are compared with the tab constants elsewhere.
TLLOAfwezigFrame::TLLOAfwezigFrame(TQumoDBForm* form, QWidget* parent)
    : TLLOBaseFrame(form, parent)
    , FRangeManager(std::make_unique<TRangeManager>())
{
    // --- the absences, read only
    FAfwezig = form->CreateClientDataSet(S(cAfwezigProvider), S("CDSLeerlingAfwezig"));
    FAfwezig->SetIDField(S("AF_ID"));
    FAfwezig->SetChangedByField(S("AF_VERANDERDDOOR"));
    FAfwezig->SetChangedOnField(S("AF_VERANDERDOP"));
    FAfwezig->SetReadOnly(true);
    FAfwezig->SetIndexFieldNames(S("AF_VAN"));
    FAfwezig->AddCalcField(S("AF_CODE"), TFieldType::ftString, 10);
    FAfwezig->AddCalcField(S("AF_VANAF"), TFieldType::ftString, 20);
    FAfwezig->AddCalcField(S("AF_TOTENMET"), TFieldType::ftString, 20);
    FAfwezig->AddCalcField(S("AF_VanWeekdagDescr"), TFieldType::ftString, 20);
    FAfwezig->AddCalcField(S("AF_TotWeekDagDescr"), TFieldType::ftString, 20);
    FAfwezig->OnCalcFields = [this](TDataSet& dataSet) { AfwezigBerekend(dataSet); };
    // Made in the middle of the absences' setup because the lookup field AF_BRIEFJEVAN needs this
    // dataset as its source.
    FBriefjeVan = form->CreateClientDataSet(S(cBriefjeProvider), S("CDSBriefjeVan"));
    FBriefjeVan->SetReadOnly(true);
    FBriefjeVan->ParamByName(S("P_TYPE"))->SetValue(S("AFBV"));
    FAfwezig->AddLookupField(S("AF_BRIEFJEVAN"), TFieldType::ftString, 255, S("AF_BRIEFJEVAN_FKP"), FBriefjeVan,
                             S("P_ID"), S("P_OMSCHRIJVING"));
    // The careers are opened from here, while the absences are not yet active. Their AfterOpen
    // therefore makes the class calendar without painting, and the absences' own AfterOpen paints
    // once with that calendar ready. An InstellingID of -1 means no institution is known, and the
    // note writers then stay closed.
    FAfwezig->BeforeOpen = [this](TDataSet&) {
        FAfwezig->ParamByName(S("WERKDATUM"))->SetValue(WerkDatum().date());
        LaadKleurenEnMenu();
        if (!FBriefjeVan->Active() && InstellingID() >= 0)
            FBriefjeVan->Open();
        if (!FLoopbaan->Active() && FMaster != nullptr)
            FLoopbaan->Open();
    };
    FAfwezig->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AF_VANAF", "Van"}, {"AF_TOTENMET", "Tot"}, {"AF_CODE", "Code"},
                                  {"AF_REFERENTIE", "Referentie"}, {"AF_COMMENTAAR", "Commentaar"},
                                  {"AF_VAN", "Geldig van"}, {"AF_TOT", "Geldig tot"},
                                  {"AF_VanWeekdagDescr", "Vanaf weekdag"}, {"AF_TotWeekDagDescr", "Tot weekdag"}});
        for (const char* veld : {"AF_VAN", "AF_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        // With an empty class calendar the painting is left to the careers' AfterOpen, which does
        // it when the absences are active by then.
        if (!FKlasKalender.isEmpty())
            BuildPage();
    };
    FAfwezig->AfterScroll = [this](TDataSet& dataSet) {
        // A walk over the rows (a print, a loop to the end) is left alone:
        // the week keeps the current row, which would undo its end.
        if (FPaginas->currentIndex() == tabPeriodisch && !dataSet.Eof() && !dataSet.Bof())
            TQumoForm::RunUserAction([this] { BuildWeekPage(); });
    };
    FDSAfwezig = form->CreateDataSource(FAfwezig);
    // Ties the range manager to this data source, which is why MapMonth, MapYear and MapWeek are
    // later called without a dataset.
    Afwezigheidsvelden::Afwezigheden(*FRangeManager, FDSAfwezig);

    // --- the codes and who wrote the notes (of the institution)
    FCodes = form->CreateClientDataSet(S(cCodeProvider), S("CDSSelectCode"));
    FCodes->SetReadOnly(true);
    FCodes->SetIndexFieldNames(S("AC_CODE"));

    // --- the careers with their class calendars
    FLoopbaan = form->CreateClientDataSet(S(cLoopbaanProvider), S("CDSLeerlingAfwLoopBaan"));
    FLoopbaan->SetReadOnly(true);
    FLoopbaan->BeforeOpen = [this](TDataSet&) { FLoopbaan->ParamByName(S("WERKDATUM"))->SetValue(WerkDatum().date()); };
    FLoopbaan->AfterOpen = [this](TDataSet&) {
        // The calendar has to be remade before the painting, since the month and year pages merge
        // their codes with it. When the careers are opened again under open absences, this is also
        // what refreshes the page.
        BouwKlasKalender();
        if (FAfwezig->Active())
            BuildPage();
    };
    FDSLoopbaan = form->CreateDataSource(FLoopbaan);

    // --- the actions on B-codes
    FActies = form->CreateClientDataSet(S(cActiesProvider), S("CDSLLOAfwActies"));
    FActies->SetIDField(S("AO_ID"));
    FActies->SetChangedByField(S("AO_VERANDERDDOOR"));
    FActies->SetChangedOnField(S("AO_VERANDERDOP"));
    FActies->SetIndexFieldNames(S("AO_DATUM DESC"));
    FActies->BeforeOpen = [this](TDataSet&) { FActies->ParamByName(S("WERKDATUM"))->SetValue(WerkDatum().date()); };
    FActies->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"AO_DATUM", "&Datum"}, {"AO_ACTIE", "&Actie"}, {"AO_PERSOON", "&Persoon"}});
        dataSet.FieldByName(S("AO_LEERLING_FK"))->SetDisplayLabel(S("LeerlingID"));
        dataSet.FieldByName(S("AO_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Set at each open, on the field of the opened dataset. An empty date passes; a date
        // outside the work year raises an error that quotes it.
        dataSet.FieldByName(S("AO_DATUM"))->OnValidate = [this](TField& field) {
            if (!field.IsNull() && !Lloafwezigregels::InWerkjaar(field.AsDate(), Werkjaar()))
                Qumoutils::RaiseClientError(S("Datum \"%1\" ligt niet in huidig schooljaar!").arg(Datum(field.AsDate())));
        };
    };
    // The pupil comes from the LL_ID parameter the list itself was opened with, so a new action
    // belongs to the pupil whose actions are shown.
    FActies->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AO_LEERLING_FK"))->SetValue(FActies->ParamByName(S("LL_ID"))->Value());
    };
    FDSActies = form->CreateDataSource(FActies);

    // --- the half days per code
    FTelling = form->CreateClientDataSet(S(cTellingProvider), S("CDSLLOAfwTellingCodes"));
    FTelling->SetReadOnly(true);
    // The period is worked out again at each open, so the end follows today's date. ISID and LLID
    // are not filled in here: the form wraps this handler and adds them after it.
    FTelling->BeforeOpen = [this](TDataSet&) {
        FTelling->ParamByName(S("TELWIJZE"))->SetValue(1);
        FTelling->ParamByName(S("DATUMVAN"))->SetValue(Lloafwezigregels::WerkjaarStart(Werkjaar()));
        FTelling->ParamByName(S("DATUMTOT"))->SetValue(Lloafwezigregels::TelTot(QDate::currentDate(), Werkjaar()));
    };
    FTelling->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"CODE", "Code"}, {"AANTAL", "Aantal halve dagen"}});
    };
    FDSTelling = form->CreateDataSource(FTelling);

    // --- who may be the person of an action
    FPersoneel = form->CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    FPersoneel->SetReadOnly(true);
    FPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"PS_CODE", "Code"},
                                {"IS_CODE", "Instelling"}});
    };
    FCLB = form->CreateClientDataSet(S(cCLBProvider), S("CDSCLB"));
    FCLB->SetReadOnly(true);
    FCLB->ParamByName(S("TYPECP"))->SetValue(S("MCLB"));
    FCLB->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IC_NAAM", "Naam"}, {"IC_VOORNAAM", "Voornaam"}, {"IC_TELEFOON", "Telefoon"}});
    };

    // --- the pages
    FPaginas = Named<QTabWidget>(S("PCAfwezig"), this);

    FKalender = Named<TQumoCalendar>(S("CDetails"), FPaginas);
    FKalender->SetStartOnMonday(true);
    FKalender->OnChangeMonth = [this](TQumoCustomCalendar&, int, int) {
        if (FAfwezig->Active())
            TQumoForm::RunUserAction([this] { BuildMonthPage(); });
    };
    FCodeMenu = Named<QMenu>(S("PMCodes"), FKalender);
    FKalender->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FKalender, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punt) { FCodeMenu->popup(FKalender->mapToGlobal(punt)); });
    FPaginas->addTab(FKalender, S("&Kalender"));

    FJaar = Named<TCalendarGrid>(S("COverzicht"), FPaginas);
    // One column of month names plus 31 days, and one heading row plus 12 months. BuildYearPage
    // relies on these sizes when it adds 1 to both indexes.
    FJaar->setColumnCount(32);
    FJaar->setRowCount(13);
    FPaginas->addTab(FJaar, S("&Jaaroverzicht"));

    auto* details = Named<TQumoDBgrid>(S("GRDetails"), FPaginas);
    details->SetDataSource(FDSAfwezig);
    details->SetReadOnly(true);
    FPaginas->addTab(details, S("&Details"));

    auto* periodisch = new QWidget(FPaginas);
    auto* periodischLayout = new QVBoxLayout(periodisch);
    auto* periodischGrid = Named<TQumoDBgrid>(S("GRPeriodisch"), periodisch);
    periodischGrid->SetDataSource(FDSAfwezig);
    periodischGrid->SetReadOnly(true);
    periodischLayout->addWidget(periodischGrid, 1);
    auto* week = new QHBoxLayout();
    auto* weekLabel = Named<QLabel>(
        S("LPeriodisch"), S("Overzicht van de \nperiodische records \n(Na Geldig Van datum)"), periodisch);
    week->addWidget(weekLabel);
    FWeek = Named<TCalendarGrid>(S("CPeriodisch"), periodisch);
    // Seven days across, with the names in row 0 and the codes in row 1. There is no column of
    // headings, so no column is fixed and column 0 is already a day.
    FWeek->setColumnCount(7);
    FWeek->setRowCount(2);
    FWeek->SetFixedCols(0);
    week->addWidget(FWeek, 1);
    periodischLayout->addLayout(week);
    FPaginas->addTab(periodisch, S("&Periodisch"));

    auto* telling = new QWidget(FPaginas);
    auto* tellingLayout = new QVBoxLayout(telling);
    auto* tellingBoven = new QHBoxLayout();
    auto* verzamelen = Named<QPushButton>(S("BVerzamelen"), S("&Verzamelen"), telling);
    verzamelen->setToolTip(S("Verzamelen van de afwezigheden"));
    connect(verzamelen, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Verzamelen(); }));
    tellingBoven->addWidget(verzamelen);
    FTeldatum = Named<QLabel>(S("LTeldatum"), telling);
    tellingBoven->addWidget(FTeldatum, 1);
    tellingLayout->addLayout(tellingBoven);
    auto* tellingGrid = Named<TQumoDBgrid>(S("GRTelling"), telling);
    tellingGrid->SetDataSource(FDSTelling);
    tellingGrid->SetReadOnly(true);
    tellingLayout->addWidget(tellingGrid, 1);
    FPaginas->addTab(telling, S("&Telling codes"));

    auto* acties = new QWidget(FPaginas);
    auto* actiesLayout = new QVBoxLayout(acties);
    auto* actiesTools = Named<QToolBar>(S("TBActies"), acties);
    actiesLayout->addWidget(actiesTools);
    auto* actiesGrid = Named<TQumoDBgrid>(S("GRActies"), acties);
    actiesGrid->SetDataSource(FDSActies);
    actiesLayout->addWidget(actiesGrid, 1);
    auto* actieVelden = new QFormLayout();
    auto* datum = Named<TQumoDBDateEdit>(S("EDDatum"), acties);
    datum->Bind(FDSActies, S("AO_DATUM"));
    actieVelden->addRow(S("&Datum"), datum);
    auto* actie = Named<TQumoDBMemo>(S("MEActie"), acties);
    actie->Bind(FDSActies, S("AO_ACTIE"));
    actie->setMaximumHeight(80);
    actieVelden->addRow(S("&Actie"), actie);
    auto* persoonRij = new QHBoxLayout();
    auto* persoon = Named<TQumoDBEdit>(S("EDPersoon"), acties);
    persoon->Bind(FDSActies, S("AO_PERSOON"));
    persoonRij->addWidget(persoon, 1);
    FCLBKnop = Named<QPushButton>(S("BCLB"), S("&CLB"), acties);
    connect(FCLBKnop, &QPushButton::clicked, this, TQumoForm::Guarded([this] { KiesCLB(); }));
    FPersKnop = Named<QPushButton>(S("BPers"), S("Per&s"), acties);
    connect(FPersKnop, &QPushButton::clicked, this, TQumoForm::Guarded([this] { KiesPersoneel(); }));
    persoonRij->addWidget(FCLBKnop);
    persoonRij->addWidget(FPersKnop);
    actieVelden->addRow(S("&Persoon"), persoonRij);
    actiesLayout->addLayout(actieVelden);
    FPaginas->addTab(acties, S("Acties &B-codes"));
    // Both buttons start hidden and appear when a caller asks for them. The call has to follow
    // their creation, as it uses both pointers.
    SetPersoonKnoppenZichtbaar(false);

    FKlaskalender = Named<QCheckBox>(S("CBKlaskalender"), S("Klaskalender &ook tonen"), this);
    FKlaskalender->setChecked(true);
    // Only the month and year pages merge the class calendar, so the other pages need no repaint.
    // clicked, unlike toggled, is not emitted by setChecked, so restoring the setting does not
    // paint.
    connect(FKlaskalender, &QCheckBox::clicked, this, TQumoForm::Guarded([this] {
                if (FPaginas->currentIndex() == tabKalender)
                    BuildMonthPage();
                else if (FPaginas->currentIndex() == tabJaar)
                    BuildYearPage();
            }));
    // Connected after the last addTab: a QTabWidget already emits currentChanged when its first
    // tab is added, and the handler would then run on a half-built frame.
    connect(FPaginas, &QTabWidget::currentChanged, this,
            [this](int pagina) { TQumoForm::RunUserAction([this, pagina] { PaginaGewijzigd(pagina); }); });

    // The counts run to today, or to the end of the work year when that
    // is over.
    FTeldatum->setText(S("Geteld tot ") + Datum(Lloafwezigregels::TelTot(QDate::currentDate(),
                                                                          Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date()))));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPaginas, 1);
    layout->addWidget(FKlaskalender);
}

// Defined here and not in the class because the unique_ptr can delete its TRangeManager only where
// that type is complete.
TLLOAfwezigFrame::~TLLOAfwezigFrame() = default;

// Links the detail datasets to the master's key fields. A null master is just stored; while it is
// null, neither BeforeOpen nor a page change opens the careers, counts or actions. The absences
// are not linked here but by the form through SetMasterKey, and the counts get their IDs as
// parameters.
void TLLOAfwezigFrame::SetMasterBrowser(TDataSource* master)
{
    FMaster = master;
    if (master == nullptr)
        return;
    FLoopbaan->SetMasterdataSource(master, S("IU_ID"));
    FActies->SetMasterdataSource(master, S("LL_ID"));
    for (TQumoClientDataSet* lijst : {FPersoneel, FCLB})
        lijst->SetMasterdataSource(master, S("SC_ID"));
    // IS_ID may belong to a dataset higher up the master chain, so the source that has it is
    // looked up first. When none has it, the codes and note writers keep the ID given by
    // SetInstellingID.
    if (TDataSource* instelling = TQumoDBForm::FindDataSourceInChain(master, S("IS_ID"))) {
        FCodes->SetMasterdataSource(instelling, S("IS_ID"));
        FBriefjeVan->SetMasterdataSource(instelling, S("IS_ID"));
    }
}

void TLLOAfwezigFrame::SetWerkDatum(const QDateTime& datum)
{
    TLLOBaseFrame::SetWerkDatum(datum);
    // BeforeOpen sets these parameters too, but Verzamelen reads WERKDATUM straight from the
    // absences' parameter and so needs it up to date between opens.
    FAfwezig->ParamByName(S("WERKDATUM"))->SetValue(datum.date());
    FLoopbaan->ParamByName(S("WERKDATUM"))->SetValue(datum.date());
}

// The institution has no field of its own: the IS_ID parameter of the codes holds it. Null becomes
// -1, which callers can tell from a real ID by its sign.
int TLLOAfwezigFrame::InstellingID() const
{
    const QVariant id = FCodes->ParamByName(S("IS_ID"))->Value();
    return id.isNull() ? -1 : id.toInt();
}

void TLLOAfwezigFrame::SetInstellingID(int id)
{
    FCodes->ParamByName(S("IS_ID"))->SetValue(id);
    FBriefjeVan->ParamByName(S("IS_ID"))->SetValue(id);
}

void TLLOAfwezigFrame::SetPersoonKnoppenZichtbaar(bool zichtbaar)
{
    FCLBKnop->setVisible(zichtbaar);
    FPersKnop->setVisible(zichtbaar);
}

// The year in which the school year starts, as showEvent shows by taking 1 September of it. Before
// the frame has a valid work date, the date of the preferences is used.
int TLLOAfwezigFrame::Werkjaar() const
{
    const QDate datum = WerkDatum().isValid() ? WerkDatum().date() : Adminprefs::WerkDatum().date();
    return Dbchecks::GetSchooljaarFrom(datum);
}

// Looks for the field up the whole master chain and returns an empty QVariant when there is no
// master, no source with the field, or no open dataset with a row. The caller's toDate() turns
// that into an invalid QDate, so a missing date raises no error.
QVariant TLLOAfwezigFrame::MasterWaarde(const char* veld) const
{
    TDataSource* bron = FMaster != nullptr ? TQumoDBForm::FindDataSourceInChain(FMaster, S(veld)) : nullptr;
    if (bron == nullptr || bron->DataSet() == nullptr || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return {};
    return bron->DataSet()->FieldByName(S(veld))->Value();
}

// Fills the calculated fields for one row. The hour fields AF_VANUUR and AF_TOTUUR count twice,
// once for the text of the date and once for that of the weekday. AF_CODE is not a plain copy:
// GetoondeCode decides from SC_ID and EIGENSC_ID together with both codes of the row.
void TLLOAfwezigFrame::AfwezigBerekend(TDataSet& dataSet)
{
    const auto geheel = [&dataSet](const char* veld) { return dataSet.FieldByName(S(veld))->AsInteger(); };
    dataSet.FieldByName(S("AF_VANAF"))
        ->SetAsString(Lloafwezigregels::DatumHalf(dataSet.FieldByName(S("AF_VAN"))->AsDate(), geheel("AF_VANUUR")));
    dataSet.FieldByName(S("AF_TOTENMET"))
        ->SetAsString(Lloafwezigregels::DatumHalf(dataSet.FieldByName(S("AF_TOT"))->AsDate(), geheel("AF_TOTUUR")));
    dataSet.FieldByName(S("AF_CODE"))
        ->SetAsString(Lloafwezigregels::GetoondeCode(geheel("SC_ID"), geheel("EIGENSC_ID"),
                                                     dataSet.FieldByName(S("AC_CODE"))->AsString(),
                                                     dataSet.FieldByName(S("AC_DISCIMUS"))->AsString()));
    dataSet.FieldByName(S("AF_VanWeekdagDescr"))
        ->SetAsString(Lloafwezigregels::WeekdagHalf(geheel("AF_VANWEEKDAG"), geheel("AF_VANUUR")));
    dataSet.FieldByName(S("AF_TotWeekDagDescr"))
        ->SetAsString(Lloafwezigregels::WeekdagHalf(geheel("AF_TOTWEEKDAG"), geheel("AF_TOTUUR")));
}

// Reads the one codes dataset twice, with KALENDER "+" for the colours and "-" for the menu. It is
// closed before each change because a parameter takes effect at the next open, and it is left
// closed at the end.
void TLLOAfwezigFrame::LaadKleurenEnMenu()
{
    // Colours and priorities from the calendar codes.
    FCodes->Close();
    FCodes->ParamByName(S("KALENDER"))->SetValue(S("+"));
    FCodes->Open();
    // Emptied first, as this runs at each open of the absences and the lines would pile up. Each
    // line has the form code=colour: code X with colour 255 becomes "X=255".
    FKalender->ColorCodes().clear();
    for (FCodes->First(); !FCodes->Eof(); FCodes->Next())
        FKalender->ColorCodes() << FCodes->FieldByName(S("AC_CODE"))->AsString() + u'='
                                       + FCodes->FieldByName(S("AC_KLEUR"))->AsString();
    // Has to come before Close, while the calendar codes are still the open set; after the second
    // open the dataset holds the pupil codes.
    FRangeManager->InitLookupList(FCodes, true);
    FCodes->Close();
    // A copy, so it is taken after the loop has completed the list.
    FJaar->ColorCodes() = FKalender->ColorCodes();

    // The code menu from the pupil codes.
    FCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
    FCodes->Open();
    // QMenu deletes the actions it owns here, and their connections go with them, so opening the
    // absences again does not double the items.
    FCodeMenu->clear();
    const auto item = [this](const QString& code, const QString& omschrijving, int id, const QString& caption) {
        QAction* actie = FCodeMenu->addAction(caption);
        actie->setData(QVariantList{code, omschrijving, id});
        connect(actie, &QAction::triggered, this, TQumoForm::Guarded([this] { BuildMonthPage(); }));
    };
    item(QString(), S("< Leegmaken >"), -1, S("< Leegmaken >"));
    for (FCodes->First(); !FCodes->Eof(); FCodes->Next()) {
        const QString code = FCodes->FieldByName(S("AC_CODE"))->AsString();
        const QString omschrijving = FCodes->FieldByName(S("AC_OMSCHRIJVING"))->AsString();
        item(code, omschrijving, FCodes->FieldByName(S("AC_ID"))->AsInteger(), code + S(" (") + omschrijving + u')');
    }
    FCodes->Close();
}

// Collects each career's period and calendar text and has them made into one list for the work
// year. That list has 31 places per month, counted from the start of the year; the month and year
// pages index it by that rule. The careers must be open.
void TLLOAfwezigFrame::BouwKlasKalender()
{
    QList<Lloafwezigregels::TLoopbaan> loopbanen;
    for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next())
        loopbanen.append({FLoopbaan->FieldByName(S("LB_VAN"))->AsDate(), FLoopbaan->FieldByName(S("LB_TOT"))->AsDate(),
                          FLoopbaan->FieldByName(S("KA_KalenderDetails"))->AsString()});
    FKlasKalender = Lloafwezigregels::KlasJaarKalender(loopbanen, Werkjaar());
}

// Paints the page in front. The details, counts and actions are grids on a data source and follow
// their dataset without help, so they fall under default.
void TLLOAfwezigFrame::BuildPage()
{
    switch (FPaginas->currentIndex()) {
    case tabKalender:
        BuildMonthPage();
        break;
    case tabJaar:
        BuildYearPage();
        break;
    case tabPeriodisch:
        BuildWeekPage();
        break;
    default:
        break;
    }
}

void TLLOAfwezigFrame::BuildMonthPage()
{
    if (!FAfwezig->Active())
        return;
    const QDate maand = FKalender->GetDisplayDate();
    QStringList codes;
    // The bound grids would otherwise follow the cursor while the records are mapped. The guard
    // switches the source on again even when MapMonth throws.
    FDSAfwezig->SetEnabled(false);
    const auto weer = qScopeGuard([this] { FDSAfwezig->SetEnabled(true); });
    FRangeManager->MapMonth(maand, codes);
    for (int dag = 1; dag <= 31; ++dag) {
        // value() gives an empty string for a day that is missing from the list, so the loop can
        // run to 31 in shorter months too.
        QString code = codes.value(dag - 1);
        // The place of the month's first day in the class calendar. For the second month of the
        // work year that is 31, so day 5 takes its class code from 31 + 5 - 1 = 35. A month with a
        // negative slot shows the absences alone.
        const int slot = Lloafwezigregels::Slot(QDate(maand.year(), maand.month(), 1), Werkjaar());
        if (FKlaskalender->isChecked() && slot >= 0)
            code = FRangeManager->MergeCodes(code, FKlasKalender.value(slot + dag - 1));
        // The part before the @ is the morning, the part after it the afternoon: "X@Y" gives X
        // before noon and Y after. Without an @ both halves are set to empty, which also wipes
        // what the previously shown month had on that day.
        const qsizetype apestaart = code.indexOf(u'@');
        FKalender->SetBeforeNoonCode(dag, apestaart < 0 ? QString() : code.left(apestaart));
        FKalender->SetAfterNoonCode(dag, apestaart < 0 ? QString() : code.mid(apestaart + 1));
    }
}

// Maps the absences of the work year, merges the class calendar, marks the days without enrolment
// and then fills the grid. The codes lie in one flat list of 31 places per month, so the list of
// the class calendar fits it index for index.
void TLLOAfwezigFrame::BuildYearPage()
{
    if (!FAfwezig->Active())
        return;
    const int werkjaar = Werkjaar();
    QStringList codes;
    FDSAfwezig->SetEnabled(false);
    {
        // The inner block ends the guard right after the mapping, so the source is on again before
        // the rest of the work.
        const auto weer = qScopeGuard([this] { FDSAfwezig->SetEnabled(true); });
        FRangeManager->MapYear(Lloafwezigregels::WerkjaarStart(werkjaar), codes);
    }
    if (FKlaskalender->isChecked())
        for (int i = 0; i < codes.size(); ++i)
            codes[i] = FRangeManager->MergeCodes(codes.at(i), FKlasKalender.value(i));
    QList<Lloafwezigregels::TLoopbaan> loopbanen;
    // Only the periods count for the marking, so the calendar text stays empty. The walk leaves
    // the careers at their end.
    if (FLoopbaan->Active())
        for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next())
            loopbanen.append({FLoopbaan->FieldByName(S("LB_VAN"))->AsDate(), FLoopbaan->FieldByName(S("LB_TOT"))->AsDate(), {}});
    // Comes after the merge, so the marks are put on the final codes and no class code is merged
    // over them.
    codes = Lloafwezigregels::MarkeerNietIngeschreven(codes, loopbanen, werkjaar);

    // Not a dataset: a year of day codes, months down and days across.
    FJaar->setColumnWidth(0, cJaarKolom0);
    for (int dag = 1; dag <= 31; ++dag)
        FJaar->SetCell(dag, 0, QString::number(dag));
    const QLocale locale;
    for (int m = 0; m < 12; ++m) {
        const QDate eerste = Lloafwezigregels::WerkjaarStart(werkjaar).addMonths(m);
        FJaar->SetCell(0, m + 1, locale.monthName(eerste.month(), QLocale::LongFormat) + u' '
                                     + QString::number(eerste.year()));
    }
    // The 1 added to both skips the headings. Place 40 gives column 40 % 31 + 1 = 10 and row 40 /
    // 31 + 1 = 2, which is day 10 of the second month. The second limit keeps a longer list from
    // writing below the last month.
    for (int i = 0; i < codes.size() && i < Lloafwezigregels::cSlotsPerJaar; ++i)
        FJaar->SetCell(i % 31 + 1, i / 31 + 1, codes.at(i));
}

// Shows the week that goes with the current absence, or with the work date when there are none. It
// does nothing while the absences are closed or while it is already running.
void TLLOAfwezigFrame::BuildWeekPage()
{
    if (!FAfwezig->Active() || !FWeekBouwen)
        return;
    // Moving through the absences fires AfterScroll, which calls this method again on the periodic
    // page. The flag stops that inner call and gets its old value back on each way out.
    const QScopedValueRollback<bool> bezig(FWeekBouwen, false);
    QDate maandag = FAfwezig->IsEmpty() ? WerkDatum().date() : FAfwezig->FieldByName(S("AF_VAN"))->AsDate();
    maandag = Lloafwezigregels::EersteMaandag(maandag);
    QStringList codes;
    // Remembers the user's row, as the mapping may move the cursor; 0 stands for no row.
    const TBookmark rij = FAfwezig->IsEmpty() ? 0 : FAfwezig->GetBookmark();
    FDSAfwezig->SetEnabled(false);
    {
        // The row is put back before the source is switched on, so the grids never see the moves
        // in between.
        const auto weer = qScopeGuard([this, rij] {
            if (rij && FAfwezig->BookmarkValid(rij))
                FAfwezig->GotoBookmark(rij);
            FDSAfwezig->SetEnabled(true);
        });
        FRangeManager->MapWeek(maandag, codes);
    }
    // Not a dataset: the days of one week and their codes.
    for (int dag = 0; dag < 7; ++dag) {
        // Weekdays are numbered from 1 for Monday, columns from 0, so column 0 asks for the name
        // of day 1.
        FWeek->SetCell(dag, 0, Lloafwezigregels::WeekdagNaam(dag + 1));
        FWeek->SetCell(dag, 1, codes.value(dag));
    }
}

// Prepares the page the user goes to: it sets the filter on the shared absences, paints the
// calendar or opens the list. FVorigePagina still holds the page that was left, on which both the
// refusal below and the month to show depend.
void TLLOAfwezigFrame::PaginaGewijzigd(int pagina)
{
    const int vorige = FVorigePagina;
    // A record that is not in browse state keeps the user on the details, as the other pages would
    // change the filter under it. The blocker stops setCurrentIndex from calling this handler
    // again, and FVorigePagina stays on the details.
    if (vorige == tabDetails && FAfwezig->Active() && FAfwezig->State() != TDataSetState::dsBrowse) {
        const QSignalBlocker stil(FPaginas);
        FPaginas->setCurrentIndex(tabDetails);
        return;
    }
    FVorigePagina = pagina;
    switch (pagina) {
    case tabKalender:
        // Coming from the details, the calendar goes to the month in which the chosen absence
        // starts; without a previous page it takes the work date, and from other pages it keeps
        // its month. The date is read before the filter is dropped, since that can change the
        // current row.
        if (vorige == tabDetails)
            FKalender->SetDisplayDate(FAfwezig->Active() && !FAfwezig->IsEmpty()
                                          ? FAfwezig->FieldByName(S("AF_VAN"))->AsDate()
                                          : WerkDatum().date());
        else if (vorige < 0)
            FKalender->SetDisplayDate(WerkDatum().date());
        FAfwezig->SetFiltered(false);
        BuildMonthPage();
        break;
    case tabJaar:
        FAfwezig->SetFiltered(false);
        BuildYearPage();
        FJaar->setFocus();
        break;
    case tabPeriodisch:
        // Both grids show the same dataset, so the filter tells them apart: a weekday other than 0
        // marks a periodic record, 0 one with plain dates. It is set before the painting, because
        // the week is taken from the current row. The month and year pages drop it to map both
        // kinds.
        FAfwezig->SetFilter(S("AF_VANWEEKDAG <> 0"));
        FAfwezig->SetFiltered(true);
        BuildWeekPage();
        break;
    case tabDetails:
        FAfwezig->SetFilter(S("AF_VANWEEKDAG = 0"));
        FAfwezig->SetFiltered(true);
        break;
    case tabTelling:
        // Opened at the first visit and then kept; Verzamelen refreshes the counts after its jobs.
        if (!FTelling->Active() && FMaster != nullptr)
            FTelling->Open();
        break;
    case tabActies:
        if (!FActies->Active() && FMaster != nullptr)
            FActies->Open();
        break;
    default:
        break;
    }
}

// Sends one job for each month to collect and then reads the counts again. Without a chosen
// enrolment it stops with an error before any job is sent.
void TLLOAfwezigFrame::Verzamelen()
{
    const QVariant werkDatum = FAfwezig->ParamByName(S("WERKDATUM"))->Value();
    const QVariant inschrijving = FAfwezig->ParamByName(S("IU_ID"))->Value();
    if (inschrijving.isNull() || inschrijving.toInt() <= 0)
        Qumoutils::RaiseClientError(S("Er is geen inschrijving gekozen."));
    const QDate datum = werkDatum.toDate().isValid() ? werkDatum.toDate() : WerkDatum().date();
    // The enrolment dates come from the master chain and are invalid when missing there, for
    // instance the end date of a pupil who is still enrolled.
    const QList<QDate> maanden = Lloafwezigregels::VerzamelMaanden(datum, MasterWaarde("IU_DatumInschrijving").toDate(),
                                                                   MasterWaarde("IU_Datumuitschrijving").toDate(),
                                                                   WerkDatum().date());
    // ExecJob is set by the form; without it no job is sent, but the counts are still read again.
    // The job data is a list without names, so the order of its values must stay as it is. The
    // institution in it is -1 when none is known.
    if (ExecJob)
        for (const QDate& maand : maanden)
            ExecJob(cJobVerzamelen, cJobVerzamelen,
                    QVariantList{maand, 1, inschrijving.toInt(), werkDatum, InstellingID()});
    if (FTelling->Active())
        FTelling->Refresh();
    else if (FMaster != nullptr)
        FTelling->Open();
}

// Lets the user pick a row from `lijst` and writes the name and first name, with a space between,
// as text in AO_PERSOON; no key is kept. The list must have its parameters before the call, since
// it is opened here.
void TLLOAfwezigFrame::KiesPersoon(TQumoClientDataSet& lijst, const QString& zoekVeld, const QString& titel,
                                   const QString& naamVeld, const QString& voornaamVeld)
{
    if (!FActies->Active())
        FActies->Open();
    // A field can be written only in edit or insert state. A new action that is being entered is
    // already in one and is left alone.
    if (FActies->State() == TDataSetState::dsBrowse)
        FActies->Edit();
    if (!lijst.Active())
        lijst.Open();
    // Runs when the method ends, so the names are read while the list is still open. As the list
    // is closed after each choice, the next one opens it with its parameters of that moment.
    const auto sluit = qScopeGuard([&lijst] { lijst.Close(); });
    if (TLookupForm::Execute(this, lijst, zoekVeld, titel))
        FActies->FieldByName(S("AO_PERSOON"))
            ->SetAsString(lijst.FieldByName(naamVeld)->AsString() + u' ' + lijst.FieldByName(voornaamVeld)->AsString());
}

void TLLOAfwezigFrame::KiesPersoneel()
{
    // Set before KiesPersoon, which opens the list with it.
    FPersoneel->ParamByName(S("DATUM"))->SetValue(WerkDatum().date());
    KiesPersoon(*FPersoneel, S("PS_NAAM"), S("Lijst personeelsleden"), S("PS_NAAM"), S("PS_VOORNAAM"));
}

void TLLOAfwezigFrame::KiesCLB()
{
    KiesPersoon(*FCLB, S("IC_NAAM"), S("CLB"), S("IC_NAAM"), S("IC_VOORNAAM"));
}

// --- the screen ----------------------------------------------------------------------------------

TLLOAfwezigForm::TLLOAfwezigForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLvolg Afwezigheden"));
    SetTabCaption(S("Afwezigheden"));
    AddReportDef(S("Overzicht acties leerling"), S("oafwact.arf"), true);
    AddReportDef(S("Fiche actie"), S("fafwact.arf"));
    FFrame = Named<TLLOAfwezigFrame>(S("LLOAfwezigFr"), this, this);
    layout()->addWidget(FFrame);
    SetMainDataSource(FFrame->DSLeerlingAfwezig());
    SetMasterKey(FFrame->CDSLeerlingAfwezig(), S("IU_ID"));
    // Only the actions on B-codes change here.
    OnCanEdit = [this](TQumoDBForm&) { return MainDataSource() == FFrame->DSLLOAfwActies(); };
    OnCanInsert = [this](TQumoDBForm&) { return MainDataSource() == FFrame->DSLLOAfwActies(); };
    OnCanDelete = [this](TQumoDBForm&) { return MainDataSource() == FFrame->DSLLOAfwActies(); };
    // Qt calls slots in the order of connection, so the frame's own page handler goes first.
    // Changing the main data source changes the answers of the three handlers above, and
    // UpdateRecordActions makes the buttons follow.
    connect(FFrame->Paginas(), &QTabWidget::currentChanged, this, [this](int pagina) {
        SetMainDataSource(pagina == TLLOAfwezigFrame::tabActies ? FFrame->DSLLOAfwActies() : FFrame->DSLeerlingAfwezig());
        UpdateRecordActions();
    });
    if (QToolBar* tools = FFrame->findChild<QToolBar*>(S("TBActies")))
        tools->addActions(RecordActions());
    // The capture copies the frame's handler before the assignment replaces it. Without the call
    // to base the labels would not be set and the page would not be painted.
    FFrame->CDSLeerlingAfwezig()->AfterOpen = [this, base = FFrame->CDSLeerlingAfwezig()->AfterOpen](TDataSet& dataSet) {
        LLOleerlingFicheFr()->ShowDataFor(IDOf(FMasterLLID), IDOf(FMasterSCID), Adminprefs::WerkDatum());
        base(dataSet);
    };
    // Wrapped in the same way: base sets the period, after which the IDs are added. They are read
    // from the master fields at each open, so the counts go with the current pupil.
    FFrame->CDSLLOAfwTellingCodes()->BeforeOpen = [this, base = FFrame->CDSLLOAfwTellingCodes()->BeforeOpen](TDataSet& dataSet) {
        base(dataSet);
        FFrame->CDSLLOAfwTellingCodes()->ParamByName(S("ISID"))->SetValue(IDOf(FMasterISID));
        FFrame->CDSLLOAfwTellingCodes()->ParamByName(S("LLID"))->SetValue(IDOf(FMasterLLID));
    };
    FFrame->ExecJob = [this](int jobType, int jobID, const QVariant& jobData) { ExecuteJob(jobType, jobID, jobData); };
}

void TLLOAfwezigForm::ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum)
{
    TLLOBaseForm::ShowDataFor(leerlingID, schoolID, datum);
    // Comes before the frame's ShowDataFor, because opening the absences loads the codes of this
    // institution and tests its ID.
    FFrame->SetInstellingID(IDOf(FMasterISID));
    FFrame->ShowDataFor(leerlingID, schoolID, datum);
}

// The order matters: the master fields are looked up first because ShowDataFor reads its IDs from
// them, and the frame gets its master before the data is shown, as the careers open only with a
// master. The cast gives null when the data module is of another type.
void TLLOAfwezigForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    FMasterSCID = FindMasterField(master, S("SC_ID"));
    FMasterLLID = FindMasterField(master, S("LL_ID"));
    FMasterISID = FindMasterField(master, S("IS_ID"));
    FFrame->SetMasterBrowser(master);
    ShowDataFor(IDOf(FMasterLLID), IDOf(FMasterSCID), Adminprefs::WerkDatum());
    TLLOBaseForm::DoSetMasterBrowser(master);
}

// Adds the report parameters as name=value texts. AO_ID is added only when the actions are open,
// with -1 when there are none; a null enrolment gives an empty value after IU_ID=.
void TLLOAfwezigForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("LL_ID=") + QString::number(IDOf(FMasterLLID)) << S("IS_ID=") + QString::number(IDOf(FMasterISID))
           << S("IU_ID=") + FFrame->CDSLeerlingAfwezig()->ParamByName(S("IU_ID"))->Value().toString()
           << S("WerkDatum=") + Datum(FFrame->WerkDatum().date());
    TQumoClientDataSet* acties = FFrame->CDSLLOAfwActies();
    if (acties->Active())
        params << S("AO_ID=") + (acties->IsEmpty() ? S("-1") : acties->FieldByName(S("AO_ID"))->AsString());
    TLLOBaseForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TLLOAfwezigForm::ExtraReportDataSets() const
{
    QList<TDataSet*> sets = TLLOBaseForm::ExtraReportDataSets();
    // With the actions as main data source they are left out here, so they are not listed a second
    // time as an extra set.
    if (MainDataSource() != FFrame->DSLLOAfwActies())
        sets << FFrame->CDSLLOAfwActies();
    return sets;
}

// The range is set at each show, so it follows a work date changed in the meantime. Work year 2023
// gives 1 September 2023 to 30 June 2024; QDateTime turns the empty time into midnight.
void TLLOAfwezigForm::showEvent(QShowEvent* event)
{
    TLLOBaseForm::showEvent(event);
    const int werkjaar = FFrame->Werkjaar();
    FFrame->CDetails()->SetCalendarBeginDate(QDateTime(QDate(werkjaar, 9, 1), QTime()));
    FFrame->CDetails()->SetCalendarEndDate(QDateTime(QDate(werkjaar + 1, 6, 30), QTime()));
}

void TLLOAfwezigForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLLOBaseForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(".Prefs"), S("ShowKalender"), FFrame->CBKlaskalender()->isChecked());
}

void TLLOAfwezigForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLLOBaseForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the read, so that a value still stored under the old section is found in
    // the new one. When neither has it, the class calendar is shown.
    MoveOldSettings(ini, S("Prefs"), section + S(".Prefs"), {S("ShowKalender")});
    FFrame->CBKlaskalender()->setChecked(ini.ReadBool(section + S(".Prefs"), S("ShowKalender"), true));
}
