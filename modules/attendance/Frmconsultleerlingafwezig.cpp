/*
 * Shows one pupil's absences in a month calendar, a list of dated absences, a weekly grid and a
 * year grid, and exports, prints or recollects them. The master browser supplies the keys;
 * CDSLoopbaan, CDSJaar and CDSAfwezig open on them, and AllesOpen draws nothing until all three
 * are active. From there ShowTab filters CDSAfwezig for the current page and calls the matching
 * Build method. Both grids and these methods share that one dataset and its cursor, so FBuilding
 * is set during loops and redraws to keep scroll and month events from starting another.
 * FJaarActueel tells whether the year grid still matches CDSJaar.
 */
#include "Frmconsultleerlingafwezig.h"

#include "Adminprefs.h"
#include "Afwezigheidsvelden.h"
#include "Afwscherm.h"
#include "Registratiefiche.h"
#include "Calendargrid.h"
#include "Fravantot.h"
#include "Frmkalenderdetails.h"
#include "Frmleerlingafwezig.h"
#include "Qumocal.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Win1252.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Passed to ExecuteJob as both of its first two arguments in Verzamelen.
constexpr int cJobVerzamelen = 129;
constexpr int cVoorrangAndere = 500;
constexpr int cJaarKolom0 = 112;
constexpr auto cOverzicht = "Overzicht afwezigheden";
constexpr auto cRegVoltijds = "Registratiefiche voltijds";
constexpr auto cRegDeeltijds = "Registratiefiche deeltijds";
constexpr auto cNota = "Afwezigheidsnota ouders";
// The filter form of "not AndereSchool"; the two must keep comparing the same fields.
constexpr auto cEigen = "(EIGENSC_ID = SC_ID)";

// Any value other than 1 or 2 gives "?", so an unexpected half day stays visible in the grid.
QString HalfNaam(int uur)
{
    return uur == 1 ? S("VM") : uur == 2 ? S("NM") : S("?");
}

// Index of a day in a school year of twelve rows of 31, starting in September: 1 September gives
// 0, 15 January gives 4 * 31 + 14 = 138 and 31 August gives 11 * 31 + 30 = 371. The year plays no
// part, so 1 September of the next year also gives 0; callers check the date range first.
int Slot(const QDate& date)
{
    return (date.month() + 12 - 9) % 12 * 31 + date.day() - 1;
}

// Compares the school of the absence with the pupil's own school on the same row; both fields must
// be in the dataset.
bool AndereSchool(const TDataSet& dataSet)
{
    return dataSet.FieldByName(S("SC_ID"))->AsInteger() != dataSet.FieldByName(S("EIGENSC_ID"))->AsInteger();
}

} // namespace

TConsultLeerlingAfwezigForm::TConsultLeerlingAfwezigForm(QWidget* parent)
    : TQumoDBForm(parent), FRangeManager(std::make_unique<TRangeManager>())
{
    SetCaption(S("LL Afwezigheden consultatie per leerling"));
    SetGroup(S("Consultatie afwezigheden"));
    SetTabCaption(S("Afwezigheden leerling"));
    SetDefaultBrowserForm(S("TAfwConsultBrowseLeerlingenForm"));
    SetReadOnly(true);

    CDSCodes = CreateClientDataSet(S("DSPSelectAfwezigheidsCode"), S("CDSCodes"));
    // Runs on each real opening of the codes: it rebuilds the lookup list and the colours before
    // anything is drawn with them.
    CDSCodes->AfterOpen = [this](TDataSet& codes) {
        FRangeManager->InitLookupList(&codes, true);
        // Cleared first, or a reopening for another institution would add its entries to the old
        // ones. Each entry reads "code=colour", such as "B=255".
        FKleuren.clear();
        for (codes.First(); !codes.Eof(); codes.Next())
            FKleuren << codes.FieldByName(S("AC_CODE"))->AsString() + S("=")
                            + QString::number(codes.FieldByName(S("AC_KLEUR"))->AsInteger());
        AllesOpen();
    };
    // The work date is read in BeforeOpen, so a changed preference takes effect at the next
    // opening.
    CDSLoopbaan = CreateClientDataSet(S("DSPLeerlingAfwLoopbaan"), S("CDSLoopbaan"));
    CDSLoopbaan->BeforeOpen = [this](TDataSet&) {
        CDSLoopbaan->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    };
    CDSLoopbaan->AfterOpen = [this](TDataSet& loopbaan) {
        // The class calendar is derived once per opening and kept as a list indexed by Slot, which
        // KlasDag reads. It has to be set before AllesOpen, as that call may draw the month.
        FJaarKalender = TLeerlingAfwezigForm::KlasJaarKalender(loopbaan);
        AllesOpen();
    };
    // Reads the whole school year up to its extended end, the same end VerzamelMaanden can reach,
    // so every month it collects falls within the range shown.
    CDSJaar = CreateClientDataSet(S("DSPAfwezigVerzamelJaar"), S("CDSJaar"));
    CDSJaar->BeforeOpen = [this](TDataSet&) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        CDSJaar->ParamByName(S("VANDATUM"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        CDSJaar->ParamByName(S("TOTDATUM"))->SetValue(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
        CDSJaar->ParamByName(S("LL_ID"))->SetValue(MasterWaarde("LL_ID"));
    };
    CDSJaar->AfterOpen = [this](TDataSet&) {
        // Without this reset BuildYearView would return early and leave the previous pupil's year
        // in the grid.
        FJaarActueel = false;
        AllesOpen();
    };
    CDSTel = CreateClientDataSet(S("DSPTelAfwezigheden"), S("CDSTel"));
    CDSTelZ = CreateClientDataSet(S("DSPTelZPeriodes"), S("CDSTelZ"));
    // The fiche creates its datasets on this form; the three pointers below are borrowed from it.
    FFiche = std::make_unique<TRegistratiefiche>(*this);
    CDSLeerling = FFiche->Leerling();
    CDSRegFiche = FFiche->Fiche();
    CDSRegFicheMaanden = FFiche->Maanden();

    CDSAfwezig = CreateClientDataSet(S("DSPLeerlingAfwezig"), S("CDSAfwezig"));
    CDSAfwezig->SetIDField(S("AF_ID"));
    CDSAfwezig->Sort(S("AF_VAN"));
    // Calculated columns that CalcFields fills: date and half day in one text, and the code as
    // this screen shows it.
    CDSAfwezig->AddCalcField(S("AF_VANAF"), TFieldType::ftString, 30);
    CDSAfwezig->AddCalcField(S("AF_TOTENMET"), TFieldType::ftString, 30);
    CDSAfwezig->AddCalcField(S("AF_Code"), TFieldType::ftString, 10);
    CDSAfwezig->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    CDSAfwezig->BeforeOpen = [this](TDataSet&) {
        CDSAfwezig->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
        // The codes are opened first, because AfwezigOpened adds the codes of other schools to the
        // list that the opening of CDSCodes initialises.
        OpenCodes();
    };
    CDSAfwezig->AfterOpen = [this](TDataSet& dataSet) {
        // Done after each opening, when the fields exist. AC_CODE and AF_Code share a label, but
        // the first is hidden below.
        dataSet.SetDisplayLabels({{"AF_VANAF", "Van"},
                                  {"AF_TOTENMET", "Tot"},
                                  {"AC_CODE", "Code"},
                                  {"AF_Code", "Code"},
                                  {"AF_REFERENTIE", "Referentie"},
                                  {"AF_COMMENTAAR", "Commentaar"},
                                  {"AF_VAN", "Geldig van"},
                                  {"AF_TOT", "Geldig tot"}});
        // Hidden fields stay readable: the filters, AndereSchool and the export still use them.
        dataSet.HideFields({"AF_ID", "AF_INUIT_FK", "AF_VANUUR", "AF_TOTUUR", "AF_VANWEEKDAG", "AF_TOTWEEKDAG",
                            "AF_CODE_FKP", "AF_BRIEFJEVAN_FKP", "AF_VERANDERDOP", "AF_VERANDERDDOOR", "AC_ZEROZU",
                            "AC_DISCIMUS", "SC_ID", "EIGENSC_ID", "AC_CODE"});
        for (const char* name : {"AF_VAN", "AF_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Both grids show the code as this screen shows it; the dated ones
        // their halves, the weekly ones their validity.
        for (const char* name : {"AF_VAN", "AF_TOT"})
            GDetails->SetColumnVisible(S(name), false);
        GDetails->SetColumnOrder({S("AF_VANAF"), S("AF_TOTENMET"), S("AF_Code"), S("AF_REFERENTIE"), S("AF_COMMENTAAR")});
        for (const char* name : {"AF_VANAF", "AF_TOTENMET", "AF_REFERENTIE", "AF_COMMENTAAR"})
            GPeriodisch->SetColumnVisible(S(name), false);
        GPeriodisch->SetColumnOrder({S("AF_VAN"), S("AF_TOT"), S("AF_Code")});
        AfwezigOpened();
    };
    // On the weekly page the week grid follows the selected row. Loops over the dataset set
    // FBuilding, otherwise each Next would redraw the grid; the check on PCAfwezig covers the time
    // before the pages exist.
    CDSAfwezig->AfterScroll = [this](TDataSet&) {
        if (!FBuilding && PCAfwezig && PCAfwezig->currentIndex() == tabPeriodisch)
            RunUserAction([this] { BuildWeekView(); });
    };
    // Both grids share this source, so the filter that ShowTab sets decides which rows either of
    // them shows.
    DSAfwezig = CreateDataSource(CDSAfwezig);
    SetMainDataSource(DSAfwezig);
    SetMasterKey(CDSAfwezig, S("IU_ID"));
    SetMasterKey(CDSLoopbaan, S("IU_ID"));
    SetMasterKey(CDSJaar, S("IU_ID"));

    Afwezigheidsvelden::Afwezigheden(*FRangeManager, DSAfwezig);

    AddReportDef(S(cOverzicht), S("ollafw.arf"), true);
    AddReportDef(S(cRegVoltijds), S("regfiche.arf"));
    AddReportDef(S(cRegDeeltijds), S("RegFicheD.arf"));
    AddReportDef(S(cNota), S("llafwnota.arf"));

    PCAfwezig = new QTabWidget(this);
    PCAfwezig->setObjectName(S("PCAfwezig"));

    // --- "&Kalender": read-only, so without the menu of codes
    auto* kalender = new QWidget(PCAfwezig);
    QMenu* geenMenu = nullptr;
    QCKalender = Kalenderdelen::MaandKalender(kalender, geenMenu, [](TCodeMenuItem&) {});
    QCKalender->setContextMenuPolicy(Qt::NoContextMenu);
    QCKalender->SetDateFormat(S("dddd, mmm d, yyyy"));
    // FRVanTot is disabled and merely displays the period selected in the calendar.
    QCKalender->OnChange = [this](TQumoCustomCalendar&) { Kalenderdelen::ShowSelection(*QCKalender, *FRVanTot); };
    // Can fire before the data is there, as the constructor itself sets a display date; hence the
    // check on an active dataset.
    QCKalender->OnChangeMonth = [this](TQumoCustomCalendar&, int, int) {
        if (CDSAfwezig->Active() && !FBuilding)
            RunUserAction([this] { BuildMonthView(); });
    };
    FRVanTot = new TVanTotFrame(kalender);
    FRVanTot->setEnabled(false);
    CBKlaskalender = Kalenderdelen::LeerlingMaandPagina(kalender, QCKalender, FRVanTot, FTellerLabels);
    // Redraws just the page in view. From the other pages nothing is needed, since ShowTab builds
    // the month again when that page is chosen.
    connect(CBKlaskalender, &QCheckBox::toggled, this, [this] {
        RunUserAction([this] {
            if (PCAfwezig->currentIndex() == tabJaar) {
                FJaarActueel = false;
                BuildYearView();
            } else if (PCAfwezig->currentIndex() == tabKalender) {
                BuildMonthView();
            }
        });
    });
    PCAfwezig->addTab(kalender, S("&Kalender"));

    // --- "&Details"
    auto* details = new QWidget(PCAfwezig);
    GDetails = new TQumoDBgrid(details);
    GDetails->setObjectName(S("GDetails"));
    GDetails->SetDataSource(DSAfwezig);
    EDBestand = new QLineEdit(details);
    EDBestand->setObjectName(S("EDBestand"));
    EDBestand->setPlaceholderText(S("Text bestanden (*.txt)"));
    // The text of this edit is part of the condition for AExport, so each change evaluates it
    // again.
    connect(EDBestand, &QLineEdit::textChanged, this, [this] { UpdateExport(); });
    auto* kies = Named<QToolButton>(S("BKiesBestand"), details);
    kies->setText(S("..."));
    connect(kies, &QToolButton::clicked, this, Guarded([this] { KiesBestand(); }));
    AExport = new QAction(S("&Export"), this);
    AExport->setObjectName(S("AExport"));
    AExport->setEnabled(false);
    connect(AExport, &QAction::triggered, this, Guarded([this] { Exporteer(EDBestand->text()); }));
    auto* export_ = new QToolButton(details);
    export_->setDefaultAction(AExport);
    auto* bestandRij = new QHBoxLayout;
    bestandRij->addWidget(EDBestand, 1);
    bestandRij->addWidget(kies);
    bestandRij->addWidget(export_);
    auto* detailLayout = new QVBoxLayout(details);
    detailLayout->addWidget(GDetails, 1);
    detailLayout->addLayout(bestandRij);
    PCAfwezig->addTab(details, S("&Details"));

    // --- "&Periodisch"
    auto* periodisch = new QWidget(PCAfwezig);
    QLayout* weekRij = Kalenderdelen::WeekGrid(periodisch, GWeek);
    GPeriodisch = new TQumoDBgrid(periodisch);
    GPeriodisch->setObjectName(S("GPeriodisch"));
    GPeriodisch->SetDataSource(DSAfwezig);
    auto* periodischLayout = new QVBoxLayout(periodisch);
    periodischLayout->addLayout(weekRij);
    periodischLayout->addWidget(GPeriodisch, 1);
    PCAfwezig->addTab(periodisch, S("&Periodisch"));

    // --- "JaarOverzicht"
    auto* jaar = new QWidget(PCAfwezig);
    GJaar = Kalenderdelen::JaarGrid(jaar);
    GJaar->setColumnWidth(0, cJaarKolom0);
    BVerzamelen = new QPushButton(S("Afwezigheden verzamelen"), jaar);
    BVerzamelen->setObjectName(S("BVerzamelen"));
    connect(BVerzamelen, &QPushButton::clicked, this, Guarded([this] { Verzamelen(); }));
    auto* jaarLayout = new QVBoxLayout(jaar);
    // Adds a second set of counters to FTellerLabels, after those of the month page;
    // RefreshTellers relies on sets of four in the same order.
    jaarLayout->addLayout(Kalenderdelen::Tellers(jaar, "J", FTellerLabels));
    jaarLayout->addWidget(GJaar, 1);
    jaarLayout->addWidget(BVerzamelen, 0, Qt::AlignLeft);
    PCAfwezig->addTab(jaar, S("JaarOverzicht"));

    // Connected after the pages are added: QTabWidget makes the first added page current and emits
    // this signal, which would call ShowTab too early.
    connect(PCAfwezig, &QTabWidget::currentChanged, this, [this](int tab) {
        if (FChangingTab)
            return;
        // The details are left only while no absence is in edit.
        if (FLastPage == tabDetails && CDSAfwezig->Active() && CDSAfwezig->State() != dsBrowse) {
            // The signal comes after the switch, so staying means switching back. That emits the
            // signal again, and FChangingTab stops the second pass; FLastPage still names the
            // details.
            const QScopedValueRollback<bool> guard(FChangingTab, true);
            PCAfwezig->setCurrentIndex(tabDetails);
            return;
        }
        FLastPage = tab;
        RunUserAction([this, tab] { ShowTab(tab); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCAfwezig, 1);
    resize(900, 640);

    const QDate start = Adminprefs::StartOfWerkJaar();
    QCKalender->SetCalendarBeginDate(QDateTime(start, QTime()));
    // A working year that starts on 1 September 2024 gives a calendar up to 30 June 2025. The
    // limits are set before the display date.
    QCKalender->SetCalendarEndDate(QDateTime(QDate(start.year() + 1, 6, 30), QTime()));
    QCKalender->SetDisplayDate(Adminprefs::WerkDatum().date());
}

// Defaulted here, where TRangeManager and TRegistratiefiche are complete types, as unique_ptr
// needs to delete them.
TConsultLeerlingAfwezigForm::~TConsultLeerlingAfwezigForm() = default;

// --- master and opening

QVariant TConsultLeerlingAfwezigForm::MasterWaarde(const char* field) const
{
    // Prefers the source CDSAfwezig is linked to and falls back on the master browser, then looks
    // from there for the source that has the field.
    TDataSource* master = CDSAfwezig->MasterSource() ? CDSAfwezig->MasterSource() : MasterBrowserSource();
    TDataSource* bron = master ? FindDataSourceWithField(master, S(field)) : nullptr;
    TDataSet* rij = bron ? bron->DataSet() : nullptr;
    // Without a current row the result is a null QVariant; callers test for it or pass it on as a
    // null value.
    if (!rij || !rij->Active() || rij->IsEmpty())
        return QVariant();
    return rij->FieldByName(S(field))->Value();
}

void TConsultLeerlingAfwezigForm::DoSetMasterBrowser(TDataSource* master)
{
    // FISDS and FEnkelEigen are set before the base class handles the master, because an opening
    // of the absences reads both: OpenCodes the first, CalcFields the second.
    FISDS = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    // A row of the follow-up of codes without half days elsewhere shows the
    // own school only; decided once, here.
    TDataSource* opvolging = master ? FindDataSourceWithField(master, S("AantalEigen")) : nullptr;
    TDataSet* rij = opvolging ? opvolging->DataSet() : nullptr;
    // True when the master row has a count of absences elsewhere and it is 0. A master without
    // these fields, or without a row, leaves it false and shows all schools.
    FEnkelEigen = rij && rij->Active() && !rij->IsEmpty() && rij->FindField(S("AantalAndere"))
                  && rij->FieldByName(S("AantalAndere"))->AsInteger() == 0;
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TConsultLeerlingAfwezigForm::OpenCodes()
{
    // The codes of the institution in the master chain, before the
    // absences they describe.
    TDataSet* is = FISDS ? FISDS->DataSet() : nullptr;
    // Without an institution row the parameter becomes -1 rather than null, so the comparison
    // below still works.
    const QVariant isID = is && is->Active() && !is->IsEmpty() ? is->FieldByName(S("IS_ID"))->Value() : QVariant(-1);
    // Called from InitDataModule and before each opening of the absences; with the same
    // institution the open codes, the lookup list and the colours are kept.
    if (CDSCodes->Active() && CDSCodes->ParamByName(S("IS_ID"))->Value() == isID)
        return;
    CDSCodes->Close();
    CDSCodes->ParamByName(S("IS_ID"))->SetValue(isID);
    CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("+"));
    CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
    CDSCodes->Open();
}

void TConsultLeerlingAfwezigForm::InitDataModule()
{
    OpenCodes();
    // Opens what has a master and is still closed. The absences come last, so the class calendar
    // and the year rows can already be there when AfwezigOpened runs.
    for (TQumoClientDataSet* dataSet : {CDSLoopbaan, CDSJaar, CDSAfwezig})
        if (dataSet->MasterSource() && !dataSet->Active())
            dataSet->Open();
}

void TConsultLeerlingAfwezigForm::AfwezigOpened()
{
    {
        // First and Next fire AfterScroll, which must not build a week for each row. The block
        // ends before AllesOpen, which returns while FBuilding is set.
        const QScopedValueRollback<bool> guard(FBuilding, true);
        CDSAfwezig->DisableControls();
        // CDSCodes is opened for one institution. Absences in another school therefore bring their
        // own code: AC_DISCIMUS is added under the key AF_CODE_FKP.
        for (CDSAfwezig->First(); !CDSAfwezig->Eof(); CDSAfwezig->Next())
            if (AndereSchool(*CDSAfwezig))
                FRangeManager->AddLookup(CDSAfwezig->FieldByName(S("AF_CODE_FKP"))->AsInteger(),
                                         CDSAfwezig->FieldByName(S("AC_DISCIMUS"))->AsString(), cVoorrangAndere);
        CDSAfwezig->First();
        CDSAfwezig->EnableControls();
    }
    // With an empty class calendar the drawing is left to the AfterOpen of CDSLoopbaan, which
    // fills it and calls AllesOpen itself.
    if (!FJaarKalender.isEmpty()) {
        FJaarActueel = false;
        AllesOpen();
    }
    // The file name belonged to the previous set of absences; clearing it disables the export
    // until a new one is chosen.
    EDBestand->clear();
    UpdateExport();
}

void TConsultLeerlingAfwezigForm::AllesOpen()
{
    // Each AfterOpen calls this method, in whatever order the datasets open; the call that finds
    // all three active does the drawing.
    if (!CDSAfwezig->Active() || !CDSLoopbaan->Active() || !CDSJaar->Active() || FBuilding)
        return;
    // Colours go in before ShowTab, which draws with them.
    QCKalender->SetColorCodes(FKleuren);
    GJaar->ColorCodes() = FKleuren;
    GWeek->ColorCodes() = FKleuren;
    ShowTab(PCAfwezig->currentIndex());
}

void TConsultLeerlingAfwezigForm::CalcFields(TDataSet& dataSet)
{
    // The code stays empty for another school's absence when FEnkelEigen is set; otherwise such a
    // row shows AC_DISCIMUS instead of the school's own AC_CODE.
    QString code;
    if (!AndereSchool(dataSet))
        code = dataSet.FieldByName(S("AC_CODE"))->AsString();
    else if (!FEnkelEigen)
        code = dataSet.FieldByName(S("AC_DISCIMUS"))->AsString();
    dataSet.FieldByName(S("AF_Code"))->SetAsString(code);
    const auto datum = [&](const char* date, const char* uur) {
        const QDate d = dataSet.FieldByName(S(date))->AsDate();
        // 3 September 2024 with half day 1 becomes "03/09/2024 VM"; a missing date gives an empty
        // text, without a half day.
        return d.isValid() ? d.toString(S("dd/MM/yyyy")) + S(" ") + HalfNaam(dataSet.FieldByName(S(uur))->AsInteger())
                           : QString();
    };
    dataSet.FieldByName(S("AF_VANAF"))->SetAsString(datum("AF_VAN", "AF_VANUUR"));
    dataSet.FieldByName(S("AF_TOTENMET"))->SetAsString(datum("AF_TOT", "AF_TOTUUR"));
}

// --- views

void TConsultLeerlingAfwezigForm::ShowTab(int tab)
{
    if (!CDSAfwezig->Active())
        return;
    QString filter;
    // Weekday 0 marks a dated absence, any other value a weekly one. The calendar and year pages
    // take both kinds. On the details page with FEnkelEigen the result is "AF_VANWEEKDAG = 0 AND
    // (EIGENSC_ID = SC_ID)".
    if (tab == tabDetails)
        filter = S("AF_VANWEEKDAG = 0");
    else if (tab == tabPeriodisch)
        filter = S("AF_VANWEEKDAG <> 0");
    if (FEnkelEigen)
        filter = filter.isEmpty() ? S(cEigen) : filter + S(" AND ") + S(cEigen);
    {
        // A new filter can move the current row, and AfterScroll would then build the week in the
        // middle of the change. The guard ends before the Build methods, which refuse to run under
        // it.
        const QScopedValueRollback<bool> guard(FBuilding, true);
        CDSAfwezig->MaybeApplyFilter(filter);
    }
    switch (tab) {
    case tabKalender: {
        // Opens the calendar at the month in which the current absence starts, or at the work date
        // when there is none.
        const QDate van = !CDSAfwezig->IsEmpty() ? CDSAfwezig->FieldByName(S("AF_VAN"))->AsDate() : QDate();
        QCKalender->SetDisplayDate(van.isValid() ? van : Adminprefs::WerkDatum().date());
        // Called explicitly, so the page is also drawn when the displayed month does not change.
        BuildMonthView();
        break;
    }
    case tabPeriodisch:
        BuildWeekView();
        break;
    case tabJaar:
        BuildYearView();
        GJaar->setFocus();
        break;
    default:
        break;
    }
    // The filter may have emptied the dataset or filled it again, and AExport depends on that.
    UpdateExport();
}

QString TConsultLeerlingAfwezigForm::KlasDag(const QDate& date) const
{
    const QDate start = Adminprefs::StartOfWerkJaar();
    // Slot ignores the year, so a day outside 1 September to 31 August would otherwise get the
    // class code of the same day in this school year.
    if (!date.isValid() || date < start || date > QDate(start.year() + 1, 8, 31))
        return QString();
    return FJaarKalender.value(Slot(date));
}

void TConsultLeerlingAfwezigForm::BuildMonthView()
{
    if (!CDSAfwezig->Active() || FBuilding)
        return;
    // Filling the calendar may move the dataset or the month; under the guard those events do not
    // start a second build.
    const QScopedValueRollback<bool> guard(FBuilding, true);
    // Left empty when the box is off, so VulMaand gets no class calendar to draw.
    std::function<QString(const QDate&)> klasDag;
    if (CBKlaskalender->isChecked())
        klasDag = [this](const QDate& datum) { return KlasDag(datum); };
    Kalenderdelen::VulMaand(*QCKalender, *FRangeManager, *CDSAfwezig, klasDag);
    RefreshTellers();
}

void TConsultLeerlingAfwezigForm::BuildWeekView()
{
    if (!CDSAfwezig->Active() || FBuilding)
        return;
    // WeekVanRij works from the current row, so a scroll event during the build must not start
    // another.
    const QScopedValueRollback<bool> guard(FBuilding, true);
    QDate maandag;
    const QStringList codes =
        Kalenderdelen::WeekVanRij(*FRangeManager, *CDSAfwezig, "AF_VAN", Adminprefs::StartOfWerkJaar(), maandag);
    Kalenderdelen::FillWeekGrid(*GWeek, codes);
}

void TConsultLeerlingAfwezigForm::BuildYearView()
{
    // The grid is filled again only after something has reset FJaarActueel; going back to the page
    // costs nothing.
    if (FJaarActueel || !CDSJaar->Active())
        return;
    const QDate start = Adminprefs::StartOfWerkJaar();
    QStringList codes;
    // 372 cells, including days that do not exist such as 30 February; "@" alone means an empty
    // morning and afternoon.
    for (int i = 0; i < 12 * 31; ++i)
        codes << S("@");
    for (CDSJaar->First(); !CDSJaar->Eof(); CDSJaar->Next()) {
        const QDate datum = CDSJaar->FieldByName(S("DATUM"))->AsDate();
        // Dates outside the school year are skipped, as Slot would put them on a day of this year.
        if (!datum.isValid() || datum < start || datum > QDate(start.year() + 1, 8, 31))
            continue;
        // Morning and afternoon are joined around "@": a morning "B" with a free afternoon gives
        // "B@", the reverse "@B".
        codes[Slot(datum)] = CDSJaar->FieldByName(S("EIGENVM"))->AsString().trimmed() + S("@")
                             + CDSJaar->FieldByName(S("EIGENNM"))->AsString().trimmed();
    }
    Kalenderdelen::FillJaarGrid(*GJaar, start, codes);
    GJaar->setColumnWidth(0, cJaarKolom0);
    FJaarActueel = true;
    RefreshTellers();
}

void TConsultLeerlingAfwezigForm::RefreshTellers()
{
    // Uses the IU_ID parameter rather than a field, so the counters also work for a pupil without
    // absences.
    FTellers = TLeerlingAfwezigForm::Tellers(*CDSTel, *CDSTelZ, CDSAfwezig->ParamByName(S("IU_ID"))->Value());
    // The labels of the month and year pages stand one after the other in sets of four: label 5
    // shows counter 5 % 4 = 1, as label 1 does.
    for (int i = 0; i < FTellerLabels.size(); ++i)
        FTellerLabels.at(i)->setText(FTellers.value(i % 4));
}

// --- collecting

QList<QDate> TConsultLeerlingAfwezigForm::VerzamelMaanden(const QDate& werkdatum)
{
    const QDate start = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    const QDate juni = Dbchecks::GetSchooljaarEndFrom(werkdatum);
    // The run stops at the work date, but from the end of the school year on it goes to the
    // extended end. With a year from 1 September to 30 June, a work date of 15 November gives 1
    // September, 1 October and 1 November; 30 June or later adds the months up to the extended
    // end.
    QDate einde = werkdatum < juni ? werkdatum : juni;
    if (einde == juni)
        einde = Dbchecks::GetSchooljaarEndExtFrom(werkdatum);
    QList<QDate> maanden;
    for (QDate maand = start; maand <= einde; maand = maand.addMonths(1))
        maanden << maand;
    return maanden;
}

void TConsultLeerlingAfwezigForm::Verzamelen()
{
    const QVariant iuID = CDSAfwezig->ParamByName(S("IU_ID"))->Value();
    // Checked before the cursor changes and before any job starts.
    if (iuID.isNull() || iuID.toInt() <= 0)
        Qumoutils::RaiseClientError(S("Er is geen inschrijving gekozen."));
    // Takes the work date the absences on screen were opened with, so the jobs use the same date
    // even if the preference has changed since; the preference is the fallback.
    const QDate gegeven = CDSAfwezig->ParamByName(S("WERKDATUM"))->Value().toDate();
    const QDate werkdatum = gegeven.isValid() ? gegeven : Adminprefs::WerkDatum().date();
    const QVariant isID = MasterWaarde("IS_ID");
    Qumostatus::PushCursor();
    try {
        // The first month that fails stops the run; the months before stay
        // collected.
        for (const QDate& maand : VerzamelMaanden(werkdatum))
            ExecuteJob(cJobVerzamelen, cJobVerzamelen,
                       QVariantList{maand, 1, iuID.toInt(), werkdatum, isID.isNull() ? -1 : isID.toInt()});
    } catch (...) {
        // A failed run restores the cursor and rereads the year as well, because earlier months
        // may have been changed; then the error goes on to the caller.
        Qumostatus::PopCursor();
        FJaarActueel = false;
        CDSJaar->Close();
        CDSJaar->Open();
        throw;
    }
    Qumostatus::PopCursor();
    FJaarActueel = false;
    CDSJaar->Close();
    CDSJaar->Open();
    // The reopening may already have drawn the grid through AllesOpen; in that case FJaarActueel
    // is true and this call returns at once.
    BuildYearView();
}

// --- export

QString TConsultLeerlingAfwezigForm::ExportNaam(const QString& naam, const QString& voornaam)
{
    // Control characters and characters that Windows forbids in file names become "_": "A/B" and
    // "C" give "A_B_C.txt".
    QString result = naam + S("_") + voornaam;
    for (QChar& c : result)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return result + S(".txt");
}

void TConsultLeerlingAfwezigForm::UpdateExport()
{
    // Needs a file name that is not blank and at least one row under the current filter.
    AExport->setEnabled(!EDBestand->text().trimmed().isEmpty() && CDSAfwezig->Active() && !CDSAfwezig->IsEmpty());
}

void TConsultLeerlingAfwezigForm::KiesBestand()
{
    QString voorstel = EDBestand->text();
    if (voorstel.isEmpty())
        voorstel = ExportNaam(MasterWaarde("LL_NAAM").toString(), MasterWaarde("LL_VOORNAAM").toString());
    const QString bestand =
        QFileDialog::getSaveFileName(this, S("Exporteren"), voorstel, S("Text bestanden (*.txt)"), nullptr);
    if (bestand.isEmpty())
        return;
    // ".txt" is added when the chosen name has no extension; another extension is kept. Setting
    // the text also updates AExport.
    EDBestand->setText(QFileInfo(bestand).suffix().isEmpty() ? bestand + S(".txt") : bestand);
}

int TConsultLeerlingAfwezigForm::Exporteer(const QString& fileName)
{
    QFile file(fileName);
    // Opened before the rows are read, so an unusable path is reported first; an existing file is
    // emptied at this point, even if no row qualifies later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(S("Het bestand %1 kan niet aangemaakt worden: %2").arg(fileName, file.errorString()));
    Qumostatus::PushCursor();
    int aantal = 0;
    QByteArray inhoud;
    {
        const QScopedValueRollback<bool> guard(FBuilding, true);
        // 0 stands for no bookmark. The row the user was on is restored after the loop, before the
        // controls are enabled again.
        const TBookmark bookmark = CDSAfwezig->IsEmpty() ? 0 : CDSAfwezig->GetBookmark();
        CDSAfwezig->DisableControls();
        for (CDSAfwezig->First(); !CDSAfwezig->Eof(); CDSAfwezig->Next()) {
            // Exports dated absences of the own school that have an AC_DISCIMUS code. The active
            // filter applies too, as the loop sees the rows it lets through.
            if (AndereSchool(*CDSAfwezig) || CDSAfwezig->FieldByName(S("AF_VANWEEKDAG"))->AsInteger() != 0)
                continue;
            const QString discimus = CDSAfwezig->FieldByName(S("AC_DISCIMUS"))->AsString().trimmed();
            if (discimus.isEmpty())
                continue;
            // The header is written with the first exported row, so without rows the file stays
            // empty.
            if (aantal == 0)
                inhoud += "AF_VAN;AF_VANUUR;AF_TOT;AF_TOTUUR;AC_DISCIMUS\r\n";
            const QStringList velden{
                Sysutils::DateToStr(Sysutils::QDateToDateTime(CDSAfwezig->FieldByName(S("AF_VAN"))->AsDate())),
                QString::number(CDSAfwezig->FieldByName(S("AF_VANUUR"))->AsInteger()),
                Sysutils::DateToStr(Sysutils::QDateToDateTime(CDSAfwezig->FieldByName(S("AF_TOT"))->AsDate())),
                QString::number(CDSAfwezig->FieldByName(S("AF_TOTUUR"))->AsInteger()), discimus};
            // The file is opened without text mode, so this explicit CR LF reaches the disk
            // unchanged.
            inhoud += Win1252::Encode(velden.join(QLatin1Char(';'))) + "\r\n";
            ++aantal;
        }
        if (bookmark && CDSAfwezig->BookmarkValid(bookmark))
            CDSAfwezig->GotoBookmark(bookmark);
        CDSAfwezig->EnableControls();
    }
    // The file is closed and the cursor restored before a short write is raised as an error.
    const bool geschreven = file.write(inhoud) == inhoud.size();
    file.close();
    Qumostatus::PopCursor();
    if (!geschreven)
        Qumoutils::RaiseClientError(S("Het bestand %1 kan niet geschreven worden.").arg(fileName));
    if (aantal == 0)
        Qumodlg::ShowMessage(S("Er werden geen records gevonden om te exporteren"));
    else
        Qumodlg::ShowMessage(S("Er werden %1 records geëxporteerd naar bestand %2").arg(aantal).arg(fileName));
    return aantal;
}

// --- printing

bool TConsultLeerlingAfwezigForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The enrolment of the current absence goes first; without a row, or with a null key, the
    // master supplies it.
    QVariant iuID = CDSAfwezig->Active() && !CDSAfwezig->IsEmpty() ? CDSAfwezig->FieldByName(S("AF_INUIT_FK"))->Value()
                                                                   : QVariant();
    if (iuID.isNull())
        iuID = MasterWaarde("IU_ID");
    // An empty report name stands for the default report, so the fiche always gets an actual name
    // to decide on.
    FFiche->VoorAfdruk(reportName.isEmpty() ? DefaultReportName() : reportName, iuID, MasterWaarde("IS_ID"));
    return true;
}

void TConsultLeerlingAfwezigForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const auto zet = [&params](const QString& naam, const QVariant& waarde) {
        Afwscherm::ZetParam(params, naam, waarde);
    };
    // Chooses IU_ID the same way as DoBeforePrint, so the report gets the enrolment that was
    // handed to the fiche. Without a current row AF_ID is passed as null.
    const bool rij = CDSAfwezig->Active() && !CDSAfwezig->IsEmpty();
    QVariant iuID = rij ? CDSAfwezig->FieldByName(S("AF_INUIT_FK"))->Value() : QVariant();
    if (iuID.isNull())
        iuID = MasterWaarde("IU_ID");
    zet(S("JobID"), FFiche->JobID());
    zet(S("IU_ID"), iuID);
    zet(S("LL_ID"), MasterWaarde("LL_ID"));
    zet(S("IS_ID"), MasterWaarde("IS_ID"));
    zet(S("AF_ID"), rij ? CDSAfwezig->FieldByName(S("AF_ID"))->Value() : QVariant());
}

QString TConsultLeerlingAfwezigForm::GetReportFileName(const QString& reportName)
{
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}

QList<TDataSet*> TConsultLeerlingAfwezigForm::ExtraReportDataSets() const
{
    return FFiche->DataSets();
}

bool TConsultLeerlingAfwezigForm::CanClose()
{
    // Runs before the base class decides whether the form may close.
    FFiche->Opruimen();
    return TQumoDBForm::CanClose();
}

// --- settings

void TConsultLeerlingAfwezigForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(".Prefs"), S("ShowKalender"), CBKlaskalender->isChecked());
}

void TConsultLeerlingAfwezigForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // On when nothing has been saved yet. A changed state fires the toggled handler, and
    // BuildMonthView returns there as long as the absences are not open.
    CBKlaskalender->setChecked(ini.ReadBool(section + S(".Prefs"), S("ShowKalender"), true));
}
