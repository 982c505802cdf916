/*
 * Shows and edits the contents of one calendar on four tabs that share a single data set,
 * CDSDetails. Opening it first reads the school years, codes and main structure, which give the
 * date limits, menu, colours and lookups; after that ShowTab sets the filter of the current tab
 * and draws its view. The range manager turns rows into codes per half day for the month, week and
 * year. A code picked in the month, or a dated row posted on the detail tab, goes the other way:
 * it becomes a list of actions, applied as one unit, after which the rows are read again. The
 * flags FOpening, FMapping, FApplying and FClamping keep the event handlers from answering to the
 * form's own moves and edits.
 */
#include "Frmkalenderdetails.h"

#include "Adminprefs.h"
#include "Afwezigheidsvelden.h"
#include "Calendargrid.h"
#include "Dlgactionsvraag.h"
#include "Fravantot.h"
#include "Qumocal.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr auto cDetailsProvider = "DSPKalenderDetails";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cHoofdstructuurProvider = "DSPSelectHoofdstructuur";
// IS_FLAGS: the calendar rows carry a description for the agenda.
constexpr int cAgendaBit = 0x20000000;
// KD_FLAGS bit 0: not in the agenda.
constexpr int cNietInAgendaBit = 0;
// A weekday of 0 marks a dated row, anything else a weekly one. NewRecord follows the same split,
// so a new row passes the filter of the tab it is typed on.
constexpr auto cFilterDatum = "KD_VanWeekDag = 0";
constexpr auto cFilterPeriodisch = "KD_VanWeekdag <> 0";

// Indexed by the weekday number as QDate counts it, 1 for Monday to 7 for Sunday; 0 is the place
// of a dated row, which has no weekday.
const std::array<const char*, 8> cWeekdagen{"?",         "Maandag", "Dinsdag",  "Woensdag",
                                            "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};
const std::array<const char*, 12> cMaanden{"januari", "februari",  "maart",   "april",    "mei",      "juni",
                                           "juli",    "augustus", "september", "oktober", "november", "december"};

// A half day is stored as 1 for the morning and 2 for the afternoon; other values give no text.
QString HalfNaam(int uur)
{
    return uur == 1 ? S("VM") : uur == 2 ? S("NM") : QString();
}

// Lets the field handlers tell a change typed into a row from one outside an edit.
bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

namespace Kalenderdelen {

// The double remainder keeps the index within 0 to 7 for negative numbers too: -1 gives (-1 + 8) %
// 8 = 7, Sunday. The cycle is eight long because of the "?", so 8 gives "?" and 9 gives Monday.
QString Weekdag(int dag)
{
    return S(cWeekdagen[size_t(((dag % 8) + 8) % 8)]);
}

// Takes months counted from 1 and lets them run past December, which a school year needs: 9 gives
// 20 % 12 = 8, September, and 20 gives 31 % 12 = 7, August.
QString Maand(int maand)
{
    return S(cMaanden[size_t((maand + 11) % 12)]);
}

// Shows VM and NM but stores 1 and 2 in the field, the values HalfNaam and the range code work
// with.
TQumoDBComboBox* HalfCombo(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* box = Named<TQumoDBComboBox>(S(name), parent);
    box->SetItems({S("VM"), S("NM")}, {S("1"), S("2")});
    box->Bind(source, S(field));
    return box;
}

// Puts a date or weekday editor and its half-day box on one row. The label's shortcut goes to the
// editor; the half is the next stop.
void AddHalfRow(QFormLayout* form, QWidget* parent, const char* caption, QWidget* editor, TDataSource* source,
                const char* halfName, const char* halfField)
{
    auto* rij = new QHBoxLayout;
    rij->addWidget(editor);
    rij->addWidget(HalfCombo(parent, halfName, source, halfField));
    rij->addStretch(1);
    auto* label = new QLabel(S(caption), parent);
    label->setBuddy(editor);
    form->addRow(label, rij);
}

// Builds the month calendar with its code menu. The menu is handed back empty through the
// reference, for FillCodeMenu to fill once the codes are read; the calendar owns it.
TQumoCalendar* MaandKalender(QWidget* parent, QMenu*& menu, std::function<void(TCodeMenuItem&)> onCode)
{
    auto* kalender = Named<TQumoCalendar>(S("QCKalender"), parent);
    kalender->SetStartOnMonday(true);
    TQumoMonthNames maanden = kalender->MonthNames();
    for (int i = 0; i < 12; ++i)
        maanden.Names[size_t(i)] = S(cMaanden[size_t(i)]);
    kalender->SetMonthNames(maanden);
    menu = Named<QMenu>(S("PMCodes"), kalender);
    QMenu* codes = menu;
    kalender->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(kalender, &QWidget::customContextMenuRequested, codes, [kalender, codes](const QPoint& pos) {
        if (kalender->contextMenuPolicy() == Qt::CustomContextMenu)
            codes->popup(kalender->mapToGlobal(pos));
    });
    // The handler moves into the connection, so it lives as long as the menu. An action that is
    // not a TCodeMenuItem is ignored.
    QObject::connect(codes, &QMenu::triggered, codes, [onCode = std::move(onCode)](QAction* action) {
        if (auto* item = dynamic_cast<TCodeMenuItem*>(action))
            Qumodlg::RunAction([&] { onCode(*item); });
    });
    return kalender;
}

// Replaces the contents of the menu by one item per code, in the order of the data set, which is
// left at its end.
void FillCodeMenu(QMenu& menu, TDataSet& codes)
{
    // The menu may be running the item that read the codes again.
    for (QAction* action : menu.actions()) {
        // Taken out at once, so that the old items are not shown beside the new ones, while the
        // objects themselves live on until the event loop runs again.
        menu.removeAction(action);
        action->deleteLater();
    }
    // The id -1 stands for clearing: AddToKalender passes it on to the range manager as a request
    // to empty the range.
    menu.addAction(new TCodeMenuItem(QString(), S("< Leegmaken >"), -1, &menu));
    for (codes.First(); !codes.Eof(); codes.Next())
        menu.addAction(new TCodeMenuItem(codes.FieldByName(S("AC_CODE"))->AsString(),
                                         codes.FieldByName(S("AC_OMSCHRIJVING"))->AsString(),
                                         codes.FieldByName(S("AC_ID"))->AsInteger(), &menu));
}

// Copies the selection of the calendar to the from-to frame. A start counts as morning unless the
// afternoon is selected, and an end as afternoon unless the morning is, so days without a chosen
// half become whole days. Without an end date the range is the start day alone; without either
// date the frame keeps its own dates.
void ShowSelection(const TQumoCalendar& kalender, TVanTotFrame& frame)
{
    const QDate van = kalender.StartDate().date();
    const QDate tot = kalender.FinishDate().date();
    const int vanUur = kalender.StartSelected() == dsAfterNoon ? 2 : 1;
    const int totUur = kalender.FinishSelected() == dsBeforeNoon ? 1 : 2;
    frame.SetRange(van.isValid() ? van : frame.EVan->date(), vanUur,
                   tot.isValid() ? tot : (van.isValid() ? van : frame.ETot->date()), totUur);
}

// Thirteen rows and 32 columns: row 0 holds the day numbers and column 0 the month names, so the
// grid's own headers are hidden.
TCalendarGrid* JaarGrid(QWidget* parent)
{
    auto* grid = Named<TCalendarGrid>(S("GJaar"), parent);
    grid->setRowCount(13);
    grid->setColumnCount(32);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

// Expects 31 entries for each month, also for shorter months, starting with the month of the start
// date. Entry 35 lands in column 35 % 31 + 1 = 5 and row 35 / 31 + 1 = 2, the fifth day of the
// second month. Entries past 12 * 31 = 372 are ignored.
void FillJaarGrid(TCalendarGrid& grid, const QDate& start, const QStringList& codes)
{
    for (int rij = 1; rij <= 12; ++rij)
        grid.SetCell(0, rij, Maand(start.month() + rij - 1));
    for (int kolom = 1; kolom <= 31; ++kolom)
        grid.SetCell(kolom, 0, QString::number(kolom));
    for (int i = 0; i < codes.size() && i < 12 * 31; ++i)
        grid.SetCell(i % 31 + 1, i / 31 + 1, codes.at(i));
}

// The labels are added to the caller's list in order, so that it can fill them by position. The
// suffix keeps the object names apart when several pages carry counters: "K" gives LTeller1K to
// LTeller4K.
QHBoxLayout* Tellers(QWidget* parent, const char* suffix, QList<QLabel*>& labels)
{
    auto* rij = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* label = Named<QLabel>(S("LTeller%1%2").arg(i + 1).arg(S(suffix)), parent);
        rij->addWidget(label);
        labels << label;
    }
    rij->addStretch(1);
    return rij;
}

QCheckBox* LeerlingMaandPagina(QWidget* page, TQumoCalendar* kalender, TVanTotFrame* vanTot, QList<QLabel*>& tellers)
{
    auto* klaskalender = Named<QCheckBox>(S("CBKlaskalender"), S("Klaskalender &ook tonen"), page);
    // Checked before the caller receives the box, so a handler the caller connects does not run
    // for this first state.
    klaskalender->setChecked(true);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(Tellers(page, "K", tellers));
    layout->addWidget(kalender, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(vanTot);
    onder->addWidget(klaskalender);
    onder->addStretch(1);
    layout->addLayout(onder);
    return klaskalender;
}

// Fills the displayed month of a pupil, with the class calendar merged in when klasDag is given.
// An empty function leaves the pupil's own codes.
void VulMaand(TQumoCalendar& kalender, const TRangeManager& manager, TDataSet& rijen,
              const std::function<QString(const QDate&)>& klasDag)
{
    const QDate maand = kalender.GetDisplayDate();
    QStringList codes;
    // Mapping the month moves through the rows, which bound controls would follow. They are
    // switched on again on failure too, before the error goes on.
    rijen.DisableControls();
    try {
        manager.MapMonth(maand, codes);
    } catch (...) {
        rijen.EnableControls();
        throw;
    }
    rijen.EnableControls();
    // Runs to 31 in any month, so that codes left from a longer month are overwritten. A day
    // beyond the list has an empty code, and a date that does not exist, such as 31 April, is not
    // looked up in the class calendar.
    for (int dag = 1; dag <= 31; ++dag) {
        QString code = codes.value(dag - 1);
        const QDate datum(maand.year(), maand.month(), dag);
        if (klasDag && datum.isValid())
            code = manager.MergeCodes(code, klasDag(datum));
        QString voor;
        QString na;
        // One day's code holds both halves; it is split here because the calendar takes the
        // morning and the afternoon separately.
        Rangemanager::GetDayCodes(code, voor, na);
        kalender.SetBeforeNoonCode(dag, voor);
        kalender.SetAfterNoonCode(dag, na);
    }
}

// Gives the codes of the first full week from the start of the current row, and reports its Monday
// through maandag. Without a row, or with a row without a date, the week is counted from start.
QStringList WeekVanRij(const TRangeManager& manager, TDataSet& rijen, const char* vanVeld, const QDate& start,
                       QDate& maandag)
{
    maandag = rijen.IsEmpty() ? start : rijen.FieldByName(S(vanVeld))->AsDate();
    if (!maandag.isValid())
        maandag = start;
    // Goes forward to the first Monday on or after the date: Wednesday 4 September 2024 becomes
    // Monday 9 September, and a Monday stays as it is. The validity test ends the loop for an
    // invalid date, whose weekday is 0 and would never become 1.
    while (maandag.isValid() && maandag.dayOfWeek() != 1)
        maandag = maandag.addDays(1);
    QStringList codes;
    // Mapping the week moves through the rows, so the current row is marked and found again
    // afterwards; otherwise the user's place in the grid would be lost. An empty set has no row to
    // mark.
    const TBookmark bookmark = rijen.IsEmpty() ? 0 : rijen.GetBookmark();
    rijen.DisableControls();
    manager.MapWeek(maandag, codes);
    if (bookmark && rijen.BookmarkValid(bookmark))
        rijen.GotoBookmark(bookmark);
    rijen.EnableControls();
    return codes;
}

// Two rows, weekday names above codes, and seven columns. Unlike the year grid it has no column of
// names, hence no fixed columns.
QLayout* WeekGrid(QWidget* parent, TCalendarGrid*& grid)
{
    grid = Named<TCalendarGrid>(S("GWeek"), parent);
    grid->setRowCount(2);
    grid->setColumnCount(7);
    grid->SetFixedCols(0);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tied to the font, so that both rows stay readable at other text sizes: a font height of 16
    // allows 4 * 16 + 12 = 76 pixels.
    grid->setMaximumHeight(4 * grid->fontMetrics().height() + 12);
    auto* label = Named<QLabel>(
        S("LWeek"), S("Overzicht van de \r\nperiodische records \r\n(Na Geldig Van datum)"), parent);
    auto* rij = new QHBoxLayout;
    rij->addWidget(label);
    rij->addWidget(grid, 1);
    return rij;
}

// Column 0 is Monday, so the weekday number is one higher than the column. Days without an entry
// are written as empty, which wipes the codes of the week shown before.
void FillWeekGrid(TCalendarGrid& grid, const QStringList& codes)
{
    for (int dag = 0; dag < 7; ++dag) {
        grid.SetCell(dag, 0, Weekdag(dag + 1));
        grid.SetCell(dag, 1, dag < codes.size() ? codes.at(dag) : QString());
    }
    grid.resizeColumnsToContents();
}

} // namespace Kalenderdelen

using Kalenderdelen::AddHalfRow;

// The text is the code followed by the description in brackets; the item for clearing has no code
// and so begins with the bracket. Code, description and id are kept as well, so that a handler
// need not take the text apart.
TCodeMenuItem::TCodeMenuItem(const QString& code, const QString& omschrijving, int id, QObject* parent)
    : QAction(code + S(" (") + omschrijving + S(")"), parent), FCode(code), Fomschr(omschrijving), FID(id)
{
}

TKalenderDetailsForm::TKalenderDetailsForm(QWidget* parent)
    : TQumoDBForm(parent), FCodesKopie(std::make_unique<TDataSet>())
{
    SetCaption(S("LL Afwezigheden kalenders details"));
    SetGroup(S("Kalenders"));
    SetTabCaption(S("Details"));
    SetDefaultBrowserForm(S("TKalenderForm"));
    AddReportDef(S("Fiche"), S("fkal.arf"), true);

    CDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    CDSSchooljaren->Sort(S("SJ_CODE"));
    // The school years, codes and main structure are opened from the BeforeOpen of CDSDetails, so
    // this handler and CodesOpened have done their work before the rows arrive.
    CDSSchooljaren->AfterOpen = [this](TDataSet&) { SchooljarenOpened(); };

    CDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    CDSCodes->AfterOpen = [this](TDataSet&) { CodesOpened(); };
    DSCodes = CreateDataSource(CDSCodes);

    CDSHoofdstructuur = CreateClientDataSet(S(cHoofdstructuurProvider), S("CDSHoofdstructuur"));

    CDSDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSDetails"));
    CDSDetails->SetIDField(S("KD_ID"));
    CDSDetails->SetChangedByField(S("KD_VERANDERDDOOR"));
    CDSDetails->SetChangedOnField(S("KD_VERANDERDOP"));
    CDSDetails->Sort(S("KD_VAN"));
    AddRowTexts(*CDSDetails);
    // Descriptions are looked up in the private copy of the codes, which CodesOpened refreshes,
    // and not in CDSCodes, which the range manager uses for its own list.
    CDSDetails->AddLookupField(S("KD_CODEDESCR"), TFieldType::ftString, 80, S("KD_CODE_FKP"), FCodesKopie.get(),
                               S("AC_ID"), S("AC_OMSCHRIJVING"));
    CDSDetails->BeforeOpen = [this](TDataSet&) { OpenData(); };
    CDSDetails->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KD_ID", "Id"},
                                  {"KD_KALENDER_FK", "Kalender"},
                                  {"KD_CODE_FKP", "Afwezigheidscode"},
                                  {"KD_VAN", "Van dag"},
                                  {"KD_VANUUR", "Van uur"},
                                  {"KD_TOT", "Tot dag"},
                                  {"KD_TOTUUR", "Tot uur"},
                                  {"KD_VANWEEKDAG", "Van weekdag"},
                                  {"KD_TOTWEEKDAG", "Tot weekdag"},
                                  {"KD_AGENDAOMSCHRIJVING", "Omschrijving agenda"},
                                  {"KD_VERANDERDDOOR", "Gewijzigd door"},
                                  {"KD_VERANDERDOP", "Gewijzigd op"},
                                  {"IS_ID", "Instelling"},
                                  {"AC_CODE", "Code"},
                                  {"KD_VANDESCR", "Van"},
                                  {"KD_TOTDESCR", "Tot"},
                                  {"KD_VANWEEKDAGDESCR", "Van weekdag"},
                                  {"KD_TOTWEEKDAGDESCR", "Tot weekdag"},
                                  {"KD_CODEDESCR", "Omschrijving"}});
        dataSet.HideFields({"KD_ID", "KD_KALENDER_FK", "KD_CODE_FKP", "KD_VANUUR", "KD_TOTUUR", "KD_VANWEEKDAG",
                            "KD_TOTWEEKDAG", "KD_AGENDAOMSCHRIJVING", "KD_FLAGS", "KD_VERANDERDDOOR",
                            "KD_VERANDERDOP", "IS_ID"});
        for (const char* name : {"KD_VAN", "KD_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const char* name : {"KD_KALENDER_FK", "KD_CODE_FKP", "KD_VAN", "KD_VANUUR", "KD_TOT", "KD_TOTUUR",
                                 "KD_VANWEEKDAG", "KD_TOTWEEKDAG"})
            dataSet.FieldByName(S(name))->SetRequired(true);
        // These handlers also fire for values the code sets, not just for typing; ClampDate and
        // CodeChange test the flags and the state of the row themselves.
        dataSet.FieldByName(S("KD_VAN"))->OnChange = [this](TField& field) { ClampDate(field); };
        dataSet.FieldByName(S("KD_TOT"))->OnChange = [this](TField& field) { ClampDate(field); };
        dataSet.FieldByName(S("KD_CODE_FKP"))->OnChange = [this](TField& field) { CodeChange(field); };
        DetailsOpened();
    };
    CDSDetails->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // Raised before the new row exists and lowered by a post, a cancel or a redraw. Meanwhile
    // AfterScroll leaves the week alone, because mapping it would move away from the row being
    // typed.
    CDSDetails->BeforeInsert = [this](TDataSet&) { FInsertPending = true; };
    CDSDetails->AfterCancel = [this](TDataSet&) { FInsertPending = false; };
    CDSDetails->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    CDSDetails->AfterPost = [this](TDataSet&) {
        // The insert is over once posted.
        FInsertPending = false;
        // The week is drawn again when the user posts a weekly row. Posts made while actions are
        // applied are skipped; Reopen draws the result once at the end.
        if (!FApplying && !FMapping && PCKalender->currentIndex() == tabPeriodisch)
            BuildWeekView();
    };
    // The week overview starts at the validity date of the current row, so it follows the cursor.
    // FMapping stops BuildWeekView, which moves the cursor itself, from calling itself through
    // this handler. PCKalender is tested because the tabs are made further on in the constructor.
    CDSDetails->AfterScroll = [this](TDataSet&) {
        if (!FApplying && !FOpening && !FMapping && PCKalender && PCKalender->currentIndex() == tabPeriodisch
            && !FInsertPending)
            BuildWeekView();
    };
    DSDetails = CreateDataSource(CDSDetails);
    SetMainDataSource(DSDetails);
    SetMasterKey(CDSDetails, S("AK_ID"));

    // Ties the range manager to the rows of this form, including the field for the agenda
    // description. This comes before any opening, since CodesOpened and the views use the manager.
    Afwezigheidsvelden::Kalenderdetails(RangeManager, DSDetails);
    RangeManager.SetDescription(S("KD_AGENDAOMSCHRIJVING"));

    // --- "&Kalender"
    PCKalender = new QTabWidget(this);
    PCKalender->setObjectName(S("PCKalender"));
    auto* kalender = Named<QWidget>(S("TSKalender"), PCKalender);
    QCKalender = Kalenderdelen::MaandKalender(kalender, PMCodes, [this](TCodeMenuItem& item) { CodeClick(item); });
    TQumoCalendarHeaders koppen = QCKalender->Headers();
    koppen.Week = S("Wk");
    // Sunday first.
    const std::array<const char*, 7> dagen{"zo", "ma", "di", "wo", "do", "vr", "za"};
    for (int i = 0; i < 7; ++i)
        koppen.Days[size_t(i)] = S(dagen[size_t(i)]);
    QCKalender->SetHeaders(koppen);
    QCKalender->SetDateFormat(S("dddd d mmm yyyy"));
    QCKalender->OnChange = [this](TQumoCustomCalendar&) { SelectionChange(); };
    // Another month needs its codes mapped again. During an opening this is left to ShowTab, which
    // draws the month when the rows are there.
    QCKalender->OnChangeMonth = [this](TQumoCustomCalendar&, int, int) {
        if (CDSDetails->Active() && !FOpening)
            RunUserAction([this] { BuildMonthView(); });
    };
    FRVanTot = new TVanTotFrame(kalender);
    // The range follows the selection in the calendar; CodeClick reads it back from here.
    FRVanTot->SetReadOnly(true);
    auto* kalenderLayout = new QVBoxLayout(kalender);
    kalenderLayout->addWidget(QCKalender, 1);
    kalenderLayout->addWidget(FRVanTot);
    PCKalender->addTab(kalender, S("&Kalender"));

    // --- "&Jaaroverzicht"
    GJaar = Kalenderdelen::JaarGrid(PCKalender);
    PCKalender->addTab(GJaar, S("&Jaaroverzicht"));

    // --- the edits of both row tabs
    const auto codeEdit = [this](QWidget* parent, const char* name, QLabel*& omschrijving) {
        auto* edit = Named<TQumoLookupEdit>(S(name), parent);
        edit->SetLookupDataSet(FCodesKopie.get(), S("AC_ID"), S("AC_CODE"));
        edit->Bind(DSDetails, S("KD_CODE_FKP"));
        edit->SetRecordForm(S("TAfwezigheidscodesForm"), {S("IS_ID")});
        FCodeEdits << edit;
        omschrijving = new QLabel(parent);
        // The handler runs long after the constructor has returned, so it keeps the label itself
        // and not the reference to the constructor's local variable.
        QLabel* label = omschrijving;
        // An id of -1 means that no code is chosen; the label is then blank.
        edit->OnChange = [this, edit, label] {
            label->setText(edit->GetLookupID() == -1
                               ? QString()
                               : FCodesKopie->Lookup(S("AC_ID"), edit->GetLookupID(), S("AC_OMSCHRIJVING")).toString());
        };
        return edit;
    };
    // Adds the agenda fields to a row tab. The description and its label are collected in
    // FAgendaEdits for ShowAgendaEdits to show or hide; the check box is not among them. The box
    // writes a single bit of KD_FLAGS.
    const auto agenda = [this](QWidget* parent, QFormLayout* form, const char* suffix) {
        auto* niet = Named<TQumoDBCheckFlags>(S("CBNietInAgenda") + S(suffix), parent);
        niet->setText(S("Niet opnemen in agenda"));
        niet->Bind(DSDetails, S("KD_FLAGS"), cNietInAgendaBit);
        form->addRow(QString(), niet);
        auto* omschrijving = Named<TQumoDBEdit>(S("EDAgenda") + S(suffix), parent);
        omschrijving->Bind(DSDetails, S("KD_AGENDAOMSCHRIJVING"));
        auto* label = new QLabel(S("A&genda omschrijving"), parent);
        label->setBuddy(omschrijving);
        form->addRow(label, omschrijving);
        FAgendaEdits << omschrijving << label;
    };

    // --- "&Periodisch"
    auto* periodisch = Named<QWidget>(S("TSPeriodisch"), PCKalender);
    GPeriodisch = new TQumoDBgrid(periodisch);
    GPeriodisch->setObjectName(S("GPeriodisch"));
    GPeriodisch->SetDataSource(DSDetails);
    GPeriodisch->SetColumnOrder({S("KD_VAN"), S("KD_TOT"), S("KD_VANWEEKDAGDESCR"), S("KD_TOTWEEKDAGDESCR"),
                                 S("AC_CODE"), S("KD_CODEDESCR")});
    auto* periodischForm = new QFormLayout;
    QLabel* periodischCodeOmschrijving = nullptr;
    auto* periodischCode = codeEdit(periodisch, "LECodePeriodisch", periodischCodeOmschrijving);
    auto* periodischCodeRij = new QHBoxLayout;
    periodischCodeRij->addWidget(periodischCode);
    periodischCodeRij->addWidget(periodischCodeOmschrijving, 1);
    auto* codeLabel = new QLabel(S("&Code"), periodisch);
    codeLabel->setBuddy(periodischCode);
    periodischForm->addRow(codeLabel, periodischCodeRij);
    QStringList weekdagen;
    QStringList weekdagWaarden;
    // Starts at 1, so that "?" is not offered: choosing weekday 0 would turn a weekly row into a
    // dated one and drop it from this tab's filter.
    for (int i = 1; i <= 7; ++i) {
        weekdagen << S(cWeekdagen[size_t(i)]);
        weekdagWaarden << QString::number(i);
    }
    const auto weekdag = [&](const char* caption, const char* name, const char* field, const char* halfName,
                             const char* halfField) {
        auto* dag = Named<TQumoDBComboBox>(S(name), periodisch);
        dag->SetItems(weekdagen, weekdagWaarden);
        dag->Bind(DSDetails, S(field));
        AddHalfRow(periodischForm, periodisch, caption, dag, DSDetails, halfName, halfField);
    };
    weekdag("Va&n", "CBVanWeekdag", "KD_VANWEEKDAG", "CBVanUurPeriodisch", "KD_VANUUR");
    weekdag("T&ot", "CBTotWeekdag", "KD_TOTWEEKDAG", "CBTotUurPeriodisch", "KD_TOTUUR");
    // On this tab KD_VAN and KD_TOT are the period in which the weekly row is valid; on the detail
    // tab the same two fields are the days of the absence.
    auto* geldigVan = Named<TQumoDBDateEdit>(S("EDGeldigVan"), periodisch);
    geldigVan->Bind(DSDetails, S("KD_VAN"));
    auto* geldigTot = Named<TQumoDBDateEdit>(S("EDGeldigTot"), periodisch);
    geldigTot->Bind(DSDetails, S("KD_TOT"));
    auto* geldigheid = new QHBoxLayout;
    auto* geldigVanLabel = new QLabel(S("V&an"), periodisch);
    geldigVanLabel->setBuddy(geldigVan);
    auto* geldigTotLabel = new QLabel(S("&Tot"), periodisch);
    geldigTotLabel->setBuddy(geldigTot);
    geldigheid->addWidget(geldigVanLabel);
    geldigheid->addWidget(geldigVan);
    geldigheid->addWidget(geldigTotLabel);
    geldigheid->addWidget(geldigTot);
    geldigheid->addStretch(1);
    periodischForm->addRow(S("Geldigheid"), geldigheid);
    agenda(periodisch, periodischForm, "Periodisch");
    QLayout* week = Kalenderdelen::WeekGrid(periodisch, GWeek);
    auto* periodischLayout = new QVBoxLayout(periodisch);
    periodischLayout->addWidget(GPeriodisch, 1);
    periodischLayout->addLayout(periodischForm);
    periodischLayout->addLayout(week);
    PCKalender->addTab(periodisch, S("&Periodisch"));

    // --- "&Detail"
    auto* detail = Named<QWidget>(S("TSDetail"), PCKalender);
    GDetail = new TQumoDBgrid(detail);
    GDetail->setObjectName(S("GDetail"));
    GDetail->SetDataSource(DSDetails);
    GDetail->SetColumnOrder({S("KD_VANDESCR"), S("KD_TOTDESCR"), S("AC_CODE"), S("KD_CODEDESCR")});
    auto* detailForm = new QFormLayout;
    QLabel* detailCodeOmschrijving = nullptr;
    auto* detailCode = codeEdit(detail, "LECodeDetail", detailCodeOmschrijving);
    auto* detailCodeRij = new QHBoxLayout;
    detailCodeRij->addWidget(detailCode);
    detailCodeRij->addWidget(detailCodeOmschrijving, 1);
    detailForm->addRow(S("Code"), detailCodeRij);
    const auto datum = [&](const char* caption, const char* name, const char* field, const char* halfName,
                           const char* halfField) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), detail);
        edit->Bind(DSDetails, S(field));
        AddHalfRow(detailForm, detail, caption, edit, DSDetails, halfName, halfField);
    };
    datum("V&an", "EDVan", "KD_VAN", "CBVanUur", "KD_VANUUR");
    datum("&Tot", "EDTot", "KD_TOT", "CBTotUur", "KD_TOTUUR");
    agenda(detail, detailForm, "Detail");
    auto* detailLayout = new QVBoxLayout(detail);
    detailLayout->addWidget(GDetail, 1);
    detailLayout->addLayout(detailForm);
    PCKalender->addTab(detail, S("&Detail"));

    // Set before the signal is connected, so that building the form does not run ShowTab.
    PCKalender->setCurrentIndex(tabKalender);
    connect(PCKalender, &QTabWidget::currentChanged, this, [this](int tab) {
        RunUserAction([this, tab] { ShowTab(tab); });
    });

    auto* tools = Named<QToolBar>(S("TBDetails"), this);
    tools->addActions(RecordActions());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(PCKalender, 1);
    resize(860, 640);
}

TKalenderDetailsForm::~TKalenderDetailsForm() = default;

// The rows belong to one calendar, so nothing is read until a master supplies its key.
void TKalenderDetailsForm::InitDataModule()
{
    if (CDSDetails->MasterSource() && !CDSDetails->Active())
        CDSDetails->Open();
}

// Sets the parameters and the flags of the institution before the base class takes over the
// master, so that they are ready for any opening that follows. Without an institution row the id
// is -1 and the flags are 0, which hides the agenda description.
void TKalenderDetailsForm::DoSetMasterBrowser(TDataSource* master)
{
    // The codes and main structure follow the institution of the chain.
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    TDataSet* is = instelling ? instelling->DataSet() : nullptr;
    const QVariant isID = is && is->Active() && !is->IsEmpty() ? is->FieldByName(S("IS_ID"))->Value() : QVariant(-1);
    CDSCodes->ParamByName(S("IS_ID"))->SetValue(isID);
    CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("+"));
    CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("-"));
    CDSHoofdstructuur->ParamByName(S("IS_ID"))->SetValue(isID);
    TDataSource* flags = FindDataSourceWithField(master, S("IS_FLAGS"));
    FISFlags = flags && flags->DataSet() && flags->DataSet()->Active() && !flags->DataSet()->IsEmpty()
        ? flags->DataSet()->FieldByName(S("IS_FLAGS"))->AsInteger()
        : 0;
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Finds the calendar in the chain of masters by its school year field. The result can be null,
// closed or empty; the callers test for that before they read a field.
TDataSet* TKalenderDetailsForm::KalenderRij() const
{
    TDataSource* master = MasterBrowserSource();
    TDataSource* kalender = master ? FindDataSourceWithField(master, S("AK_SCHOOLJAAR_FK"), false) : nullptr;
    return kalender ? kalender->DataSet() : nullptr;
}

// Runs before each opening of the rows. The sets are closed first, because opening one that is
// open already would not read it with the parameters of another institution.
void TKalenderDetailsForm::OpenData()
{
    // The calendar's school years, codes and main structure with it.
    for (TQumoClientDataSet* dataSet : {CDSSchooljaren, CDSCodes, CDSHoofdstructuur}) {
        dataSet->Close();
        dataSet->Open();
    }
    ShowAgendaEdits();
}

void TKalenderDetailsForm::ShowAgendaEdits()
{
    const bool tonen = (FISFlags & cAgendaBit) != 0;
    for (QWidget* widget : std::as_const(FAgendaEdits))
        widget->setVisible(tonen);
}

// Sets the school year that limits the calendar, ClampDate and the defaults of new weekly rows. It
// is the year of the calendar itself, or the work year when there is no calendar row or when that
// row is still being edited. A school year that cannot be found stops the opening.
void TKalenderDetailsForm::SchooljarenOpened()
{
    TDataSet* kalender = KalenderRij();
    if (!kalender || !kalender->Active() || kalender->IsEmpty() || kalender->State() != dsBrowse) {
        BeginSchooljaar = Adminprefs::StartOfWerkJaar();
        EindSchooljaar = Adminprefs::EndOfWerkJaar();
    } else {
        const int sjID = kalender->FieldByName(S("AK_SCHOOLJAAR_FK"))->AsInteger();
        if (!CDSSchooljaren->Locate(S("SJ_ID"), sjID))
            Qumoutils::RaiseClientError(S("Kon het schooljaar van de kalender niet vinden"));
        BeginSchooljaar = CDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        EindSchooljaar = CDSSchooljaren->FieldByName(S("SJ_GELDIGEXT"))->AsDate();
    }
    QCKalender->SetCalendarBeginDate(QDateTime(BeginSchooljaar, QTime()));
    QCKalender->SetCalendarEndDate(QDateTime(EindSchooljaar, QTime()));
    // The month of the work date first; later the month the user chose,
    // while it lies in the school year.
    const QDate getoond = QCKalender->GetDisplayDate();
    // The month on screen is given up when it ends before the school year or starts after it. With
    // a year from 1 September 2024, a display date of 1 August plus one month is 1 September, not
    // later than the start, so it is replaced; 1 September itself stays.
    if (!FMaandGetoond || getoond.addMonths(1) <= BeginSchooljaar || getoond > EindSchooljaar) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        // Brings the work date within the school year: for a year that starts on 1 September 2024,
        // a work date of 20 August 2024 becomes 1 September.
        const QDate dag = werkdatum < BeginSchooljaar ? BeginSchooljaar
            : werkdatum > EindSchooljaar              ? EindSchooljaar
                                                      : werkdatum;
        QCKalender->SetDisplayDate(dag);
        FRVanTot->SetRange(dag, 1, dag, 2);
        FMaandGetoond = true;
    }
}

// Passes newly read codes on to their users. The private copy is renewed before the menu and the
// colours are made from it, and the edits and the description lookup read the same copy.
void TKalenderDetailsForm::CodesOpened()
{
    RangeManager.InitLookupList(CDSCodes, true);
    FCodesKopie->Close();
    FCodesKopie->LoadFromPacket(CDSCodes->ToPacket());
    Kalenderdelen::FillCodeMenu(*PMCodes, *FCodesKopie);
    // The grids take their colours as texts of the form code=number, so a code X with colour 255
    // becomes "X=255".
    QStringList kleuren;
    for (FCodesKopie->First(); !FCodesKopie->Eof(); FCodesKopie->Next())
        kleuren << FCodesKopie->FieldByName(S("AC_CODE"))->AsString() + S("=")
                       + QString::number(FCodesKopie->FieldByName(S("AC_KLEUR"))->AsInteger());
    QCKalender->SetColorCodes(kleuren);
    GJaar->ColorCodes() = kleuren;
    GWeek->ColorCodes() = kleuren;
}

void TKalenderDetailsForm::DetailsOpened()
{
    // Reopen raises FOpening and calls ShowTab itself, so the work is not done twice.
    if (FOpening)
        return;
    const QScopedValueRollback<bool> guard(FOpening, true);
    ShowTab(PCKalender->currentIndex());
    bool getal = false;
    // A main structure below 300 switches the weekly tab off: "211" does, "311" does not. An empty
    // or non-numeric code leaves getal false, and then the tab stays available.
    const int hoofdstructuur = CDSHoofdstructuur->Active() && !CDSHoofdstructuur->IsEmpty()
        ? CDSHoofdstructuur->FieldByName(S("P_CODE"))->AsString().trimmed().toInt(&getal)
        : 0;
    // Nursery and primary education keep no weekly rows.
    PCKalender->setTabEnabled(tabPeriodisch, !(getal && hoofdstructuur < 300));
    FCanBuildWeekOverzicht = true;
}

// Gives the shared data set the filter of the tab and draws its view; also used after a read to
// bring the view up to date. The year has no filter, since it needs both dated and weekly rows.
void TKalenderDetailsForm::ShowTab(int tab)
{
    if (!CDSDetails->Active())
        return;
    // Switched off first, so that the new condition takes effect on the full set and the year tab
    // is left without a filter.
    CDSDetails->SetFiltered(false);
    FInsertPending = false;
    switch (tab) {
    case tabDetail:
        CDSDetails->SetFilter(S(cFilterDatum));
        CDSDetails->SetFiltered(true);
        break;
    case tabPeriodisch:
        CDSDetails->SetFilter(S(cFilterPeriodisch));
        CDSDetails->SetFiltered(true);
        // Comes after the filter, because the week starts from the current row and that has to be
        // a weekly one.
        BuildWeekView();
        break;
    case tabKalender:
        CDSDetails->SetFilter(S(cFilterDatum));
        CDSDetails->SetFiltered(true);
        BuildMonthView();
        break;
    case tabJaaroverzicht:
        BuildYearView();
        break;
    default:
        break;
    }
    // Just on the detail tab does BeforePost send a typed row through the range manager; weekly
    // rows are posted as they are.
    UseRangeManager = tab == tabDetail;
}

// Draws the displayed month. The filter of the tab is lifted while mapping, so that weekly rows
// show in the month too, and is put back on success and on failure alike.
void TKalenderDetailsForm::BuildMonthView()
{
    if (!CDSDetails->Active())
        return;
    // The range manager moves through the rows.
    const QScopedValueRollback<bool> mapping(FMapping, true);
    FInsertPending = false;
    const bool filtered = CDSDetails->Filtered();
    QStringList codes;
    CDSDetails->DisableControls();
    // Up to 62 half days are set one by one; painting waits until the last of them is in place.
    QCKalender->setUpdatesEnabled(false);
    try {
        CDSDetails->SetFiltered(false);
        RangeManager.MapMonth(QCKalender->GetDisplayDate(), codes);
        CDSDetails->SetFiltered(filtered);
    } catch (...) {
        CDSDetails->SetFiltered(filtered);
        CDSDetails->EnableControls();
        QCKalender->setUpdatesEnabled(true);
        throw;
    }
    for (int dag = 1; dag <= 31; ++dag) {
        QString voor;
        QString na;
        // A list shorter than 31 gives empty codes for the remaining days, which clears what an
        // earlier month left there.
        Rangemanager::GetDayCodes(dag - 1 < codes.size() ? codes.at(dag - 1) : QString(), voor, na);
        QCKalender->SetBeforeNoonCode(dag, voor);
        QCKalender->SetAfterNoonCode(dag, na);
    }
    CDSDetails->EnableControls();
    QCKalender->setUpdatesEnabled(true);
}

// Maps the whole year from the first day of the calendar's own school year, or from
// BeginSchooljaar when that year cannot be found. It relies on ShowTab having removed the filter.
void TKalenderDetailsForm::BuildYearView()
{
    if (!CDSDetails->Active())
        return;
    // The range manager moves through the rows.
    const QScopedValueRollback<bool> mapping(FMapping, true);
    FInsertPending = false;
    QDate begin = BeginSchooljaar;
    TDataSet* kalender = KalenderRij();
    if (kalender && kalender->Active() && !kalender->IsEmpty()
        && CDSSchooljaren->Locate(S("SJ_ID"), kalender->FieldByName(S("AK_SCHOOLJAAR_FK"))->AsInteger()))
        begin = CDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
    QStringList codes;
    RangeManager.MapYear(begin, codes);
    Kalenderdelen::FillJaarGrid(*GJaar, begin, codes);
    // The first column must hold the longest month name. With a widest text of 60 and a fitted
    // column of 58 pixels it becomes 65; a column that is wider already keeps its width.
    int breedste = 0;
    for (int rij = 1; rij <= 12; ++rij)
        breedste = std::max(breedste, GJaar->fontMetrics().horizontalAdvance(GJaar->Cell(0, rij)));
    GJaar->resizeColumnToContents(0);
    GJaar->setColumnWidth(0, std::max(GJaar->columnWidth(0), breedste + 5));
}

// Draws the week of the current weekly row, under the filter the tab has set. With no rows, the
// first Monday of the school year is taken.
void TKalenderDetailsForm::BuildWeekView()
{
    if (!CDSDetails->Active())
        return;
    // The range manager moves through the rows.
    const QScopedValueRollback<bool> mapping(FMapping, true);
    FInsertPending = false;
    QDate maandag;
    Kalenderdelen::FillWeekGrid(*GWeek,
                                Kalenderdelen::WeekVanRij(RangeManager, *CDSDetails, "KD_VAN", BeginSchooljaar, maandag));
}

void TKalenderDetailsForm::SelectionChange()
{
    Kalenderdelen::ShowSelection(*QCKalender, *FRVanTot);
}

// Uses the range in the frame, which SelectionChange keeps equal to the selection. No agenda
// description is given here.
void TKalenderDetailsForm::CodeClick(TCodeMenuItem& item)
{
    TDateHourRange range;
    FRVanTot->GetRange(range);
    AddToKalender(range, item.FID, QString());
    BuildMonthView();
}

// Puts a code on a range of half days, or clears it when the code is -1. The range manager first
// works out which rows have to be added, changed or removed; nothing is altered until the user
// agrees, if the preferences ask for that.
void TKalenderDetailsForm::AddToKalender(const TDateHourRange& range, int codeID, const QString& omschrijving)
{
    if (!ActionsList)
        ActionsList = std::make_unique<TRangeActions>();
    ActionsList->Clear();
    RangeManager.DetermineActions(range, Adminprefs::AfwOverschrijven(), *ActionsList, codeID == -1);
    if (ActionsList->Count() > 0) {
        bool doorgaan = true;
        if (Adminprefs::AfwVraagVerandering()) {
            TActionsVraagForm vraag(this);
            vraag.ShowActions(*ActionsList);
            doorgaan = vraag.exec() == QDialog::Accepted;
        }
        if (doorgaan)
            ApplyActions(*ActionsList, codeID, omschrijving);
    } else if (Adminprefs::AfwVraagVerandering()) {
        Qumodlg::ShowMessage(S("Er dient niets te veranderen"));
    }
    // Also done after a refusal or when nothing had to change: BeforePost has cancelled the user's
    // row by then, and the view must show the stored rows again.
    Reopen();
}

void TKalenderDetailsForm::ApplyActions(TRangeActions& actions, int codeID, const QString& omschrijving)
{
    // One unit: nothing reaches the server until every action is in place,
    // and the server takes all of them or none.
    try {
        // While this is set, the handlers for new rows, dates, posts and scrolling leave the rows
        // to the range manager. It is lowered on leaving the try block, so the Reopen after an
        // error already runs with the handlers in their normal state.
        const QScopedValueRollback<bool> applying(FApplying, true);
        Dlgactionsvraag::ApplyActionsAsUnit(RangeManager, *CDSDetails, actions, codeID, omschrijving);
    } catch (...) {
        // Reads the stored rows again, so that a half-applied list does not stay on screen, and
        // passes the error on.
        Reopen();
        throw;
    }
}

// FOpening keeps DetailsOpened and AfterScroll quiet during the read; the view is then drawn once,
// by ShowTab.
void TKalenderDetailsForm::Reopen()
{
    const QScopedValueRollback<bool> guard(FOpening, true);
    CDSDetails->Reopen();
    ShowTab(PCKalender->currentIndex());
}

// Starts a row as a dated one for a whole day: from half 1 to half 2, without weekdays. When the
// range manager adds the row, it goes no further than that.
void TKalenderDetailsForm::NewRecord(TDataSet& dataSet)
{
    dataSet.FieldByName(S("KD_KALENDER_FK"))->SetValue(CDSDetails->ParamByName(S("AK_ID"))->Value());
    dataSet.FieldByName(S("KD_VANUUR"))->SetAsInteger(1);
    dataSet.FieldByName(S("KD_TOTUUR"))->SetAsInteger(2);
    dataSet.FieldByName(S("KD_VANWEEKDAG"))->SetAsInteger(0);
    dataSet.FieldByName(S("KD_TOTWEEKDAG"))->SetAsInteger(0);
    dataSet.FieldByName(S("KD_FLAGS"))->SetAsInteger(0);
    if (FApplying)
        return;
    if (PCKalender->currentIndex() == tabPeriodisch) {
        // A weekly row, valid for the whole school year.
        const QScopedValueRollback<bool> clamping(FClamping, true);
        dataSet.FieldByName(S("KD_VAN"))->SetAsDate(BeginSchooljaar);
        dataSet.FieldByName(S("KD_TOT"))->SetAsDate(EindSchooljaar);
        // With the halves set above, a new weekly row covers Monday morning to Monday afternoon
        // until the user changes it.
        dataSet.FieldByName(S("KD_VANWEEKDAG"))->SetAsInteger(1);
        dataSet.FieldByName(S("KD_TOTWEEKDAG"))->SetAsInteger(1);
    }
}

// Static, because the list of calendars uses the same texts for its print. The handler holds no
// form, so it works for either data set. Call it before the set is opened.
void TKalenderDetailsForm::AddRowTexts(TQumoClientDataSet& dataSet)
{
    for (const char* name : {"KD_VANDESCR", "KD_TOTDESCR", "KD_VANWEEKDAGDESCR", "KD_TOTWEEKDAGDESCR"})
        dataSet.AddCalcField(S(name), TFieldType::ftString, 30);
    dataSet.OnCalcFields = [](TDataSet& rij) { CalcFields(rij); };
}

// Makes the readable texts of a row. Half 2 of 3 September 2024 gives "03/09/2024 NM", and weekday
// 4 with half 1 gives "Donderdag VM". A missing date gives an empty text, while weekday 0 shows as
// "?".
void TKalenderDetailsForm::CalcFields(TDataSet& dataSet)
{
    const auto datum = [&](const char* date, const char* uur) {
        const QDate d = dataSet.FieldByName(S(date))->AsDate();
        if (!d.isValid())
            return QString();
        const int half = dataSet.FieldByName(S(uur))->AsInteger();
        const QString naam = HalfNaam(half);
        return d.toString(S("dd/MM/yyyy")) + (naam.isEmpty() ? QString() : S(" ") + naam);
    };
    const auto weekdag = [&](const char* dag, const char* uur) {
        return S(cWeekdagen[size_t(dataSet.FieldByName(S(dag))->AsInteger() % 8)]) + S(" ")
            + HalfNaam(dataSet.FieldByName(S(uur))->AsInteger());
    };
    dataSet.FieldByName(S("KD_VANDESCR"))->SetAsString(datum("KD_VAN", "KD_VANUUR"));
    dataSet.FieldByName(S("KD_TOTDESCR"))->SetAsString(datum("KD_TOT", "KD_TOTUUR"));
    dataSet.FieldByName(S("KD_VANWEEKDAGDESCR"))->SetAsString(weekdag("KD_VANWEEKDAG", "KD_VANUUR"));
    dataSet.FieldByName(S("KD_TOTWEEKDAGDESCR"))->SetAsString(weekdag("KD_TOTWEEKDAG", "KD_TOTUUR"));
}

// Moves a typed date to the nearest end of the school year: with a year to 31 August 2025, 5
// September 2025 becomes 31 August. Empty dates are left alone, and so are rows the range manager
// writes.
void TKalenderDetailsForm::ClampDate(TField& field)
{
    if (FClamping || FApplying || !Editing(*CDSDetails) || !BeginSchooljaar.isValid() || !EindSchooljaar.isValid())
        return;
    const QDate datum = field.AsDate();
    if (!datum.isValid())
        return;
    // Setting the field fires its OnChange again; the flag makes that second call return at once.
    const QScopedValueRollback<bool> guard(FClamping, true);
    if (datum > EindSchooljaar)
        field.SetAsDate(EindSchooljaar);
    else if (datum < BeginSchooljaar)
        field.SetAsDate(BeginSchooljaar);
}

// AC_CODE arrives with the row from the server and does not follow a change of the key by itself,
// so the grid would go on showing the old code. An unknown key gives an empty text.
void TKalenderDetailsForm::CodeChange(TField& field)
{
    if (!Editing(*CDSDetails))
        return;
    TField* code = CDSDetails->FieldByName(S("AC_CODE"));
    const QVariant tekst = FCodesKopie->Active() ? FCodesKopie->Lookup(S("AC_ID"), field.AsInteger(), S("AC_CODE"))
                                                 : QVariant();
    // The field may be read-only to the user, so the lock is lifted for this one write and put
    // back as it was.
    const bool readOnly = code->ReadOnly();
    code->SetReadOnly(false);
    code->SetAsString(tekst.toString());
    code->SetReadOnly(readOnly);
}

// Checks a row the user posts and, on the detail tab, replaces the post by a range put through
// AddToKalender. Posts made while actions are applied skip the checks.
void TKalenderDetailsForm::BeforePost(TDataSet& dataSet)
{
    if (FApplying) {
        // A row the range manager adds takes the kept flags.
        if (FRedirecting && RangeManager.CurrentAction() && RangeManager.CurrentAction()->Action() == raAdd)
            dataSet.FieldByName(S("KD_FLAGS"))->SetAsInteger(saveFlags);
        return;
    }
    const QDate van = dataSet.FieldByName(S("KD_VAN"))->AsDate();
    const QDate tot = dataSet.FieldByName(S("KD_TOT"))->AsDate();
    // Compares the school years of both dates: 30 August to 2 September is refused, because it
    // crosses from one year into the next. A missing date is not judged here.
    if (van.isValid() && tot.isValid() && Dbchecks::GetSchooljaarFrom(van) != Dbchecks::GetSchooljaarFrom(tot))
        Qumoutils::RaiseClientError(S("Afwezig van en tot moeten binnen hetzelfde schooljaar vallen"));
    if (dataSet.FieldByName(S("KD_CODE_FKP"))->AsInteger() == 0)
        Qumoutils::RaiseClientError(S("Code moet ingevuld zijn"));
    if (!UseRangeManager)
        return;
    // A new row counts as changed. An existing one does when its code, dates or halves differ from
    // the stored values; a change of just the agenda description or flags cannot affect other rows
    // and is posted in the ordinary way.
    bool veranderd = dataSet.State() == dsInsert;
    for (const char* name : {"KD_CODE_FKP", "KD_VAN", "KD_TOT", "KD_VANUUR", "KD_TOTUUR"}) {
        TField* field = dataSet.FieldByName(S(name));
        if (field->OldValue() != field->Value())
            veranderd = true;
    }
    if (!veranderd)
        return;
    // The row goes through the range manager as a new coded range; the
    // post that started it ends here, silently.
    const TDateHourRange range = Rangemanager::GetRange(van, tot, dataSet.FieldByName(S("KD_VANUUR"))->AsInteger(),
                                                        dataSet.FieldByName(S("KD_TOTUUR"))->AsInteger());
    const int code = dataSet.FieldByName(S("KD_CODE_FKP"))->AsInteger();
    // Everything needed is copied out of the row first, since the Cancel below throws the typed
    // values away. The flags wait in saveFlags until a row is added, when the first branch of this
    // method writes them.
    saveKalenderOmschr = dataSet.FieldByName(S("KD_AGENDAOMSCHRIJVING"))->AsString();
    saveFlags = dataSet.FieldByName(S("KD_FLAGS"))->AsInteger();
    UseRangeManager = false;
    // The typed row has to be gone before the range manager walks through the stored rows, or it
    // would stand in the way of its own replacement.
    dataSet.Cancel();
    try {
        const QScopedValueRollback<bool> redirecting(FRedirecting, true);
        AddToKalender(range, code, saveKalenderOmschr);
    } catch (...) {
        saveKalenderOmschr.clear();
        saveFlags = 0;
        // Derived from the tab on screen, so that the next post on the detail tab is redirected
        // again, after a failure as well.
        UseRangeManager = PCKalender->currentIndex() == tabDetail;
        throw;
    }
    saveKalenderOmschr.clear();
    saveFlags = 0;
    UseRangeManager = PCKalender->currentIndex() == tabDetail;
    // The row that was being posted has been cancelled and the set read again, so the post must
    // not go on; this is thrown after success too.
    throw EAbort();
}
