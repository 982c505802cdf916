#pragma once
// The contents of one absence calendar: per half day the calendar code
// (holidays, study days, leave) as rows of coded ranges. "&Kalender" codes
// a selection of days through a menu of codes; "&Jaaroverzicht" shows the
// school year; "&Periodisch" keeps the weekly rows; "&Detail" the dated
// rows, whose changes of code or range go through the range manager, so
// that the calendar never holds two rows on one half day (as the user's
// preference to overwrite says).
//
// Putting a coded range into the calendar (AddToKalender) plans the row
// changes, shows them for confirmation (preference AfwVraagVerandering) and
// applies them as one unit: sent in one ApplyUpdates, so a refusal leaves
// the calendar as it was.

#include "widgets/Qumodbform.h"
#include "types/Rangemanager.h"

#include <QAction>
#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QFormLayout;
class QHBoxLayout;
class QLayout;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class TCalendarGrid;
class TDataSet;
class TDataSource;
class TField;
class TQumoCalendar;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBgrid;
class TQumoLookupEdit;
class TVanTotFrame;

// A code of the calendar's pop-up menu; the clearing item has id -1.
class TCodeMenuItem : public QAction
{
public:
    // Caption: the code, " (", the description and ")".
    TCodeMenuItem(const QString& code, const QString& omschrijving, int id, QObject* parent);
    QString FCode;
    QString Fomschr;
    int FID = -1;
};

// The parts the calendar details share with the absences of a pupil.
namespace Kalenderdelen {

// "Maandag" (1) to "Zondag" (7), "?" for another number (modulo 8).
QString Weekdag(int dag);
// "januari" (1) to "december" (12).
QString Maand(int maand);
// A choice of the half of a day bound to the field: "VM" stores 1, "NM" 2.
TQumoDBComboBox* HalfCombo(QWidget* parent, const char* name, TDataSource* source, const char* field);
// A form row: the caption, the editor and the half of the day beside it.
void AddHalfRow(QFormLayout* form, QWidget* parent, const char* caption, QWidget* editor, TDataSource* source,
                const char* halfName, const char* halfField);
// The month calendar (QCKalender, starting on Monday, Dutch month names)
// with its pop-up menu of codes (PMCodes, object of the calendar): a code
// chosen runs onCode, an error is shown.
TQumoCalendar* MaandKalender(QWidget* parent, QMenu*& menu, std::function<void(TCodeMenuItem&)> onCode);
// The menu: the clearing item (" (< Leegmaken >)", id -1), then a code item
// per row of the codes (AC_CODE, AC_OMSCHRIJVING, AC_ID) in their order.
void FillCodeMenu(QMenu& menu, TDataSet& codes);
// The calendar's selection in the from-to frame (see the details' Part).
void ShowSelection(const TQumoCalendar& kalender, TVanTotFrame& frame);
// The year grid (GJaar): 13 rows, 32 columns, no headers, read-only.
TCalendarGrid* JaarGrid(QWidget* parent);
// Its month names (from the start's month) in column 0 and day numbers
// in row 0, then entry i of the codes at column i mod 31 + 1, row i div 31
// + 1.
void FillJaarGrid(TCalendarGrid& grid, const QDate& start, const QStringList& codes);
// The four counters of a page ("LTeller1<suffix>" to "LTeller4<suffix>")
// in a row, each label also added to `labels`.
QHBoxLayout* Tellers(QWidget* parent, const char* suffix, QList<QLabel*>& labels);
// The month page of one pupil's absences: its counters ("K"), the calendar,
// and under it the from-to frame beside "Klaskalender ook tonen"
// (CBKlaskalender, checked), which it returns.
QCheckBox* LeerlingMaandPagina(QWidget* page, TQumoCalendar* kalender, TVanTotFrame* vanTot, QList<QLabel*>& tellers);
// The month the calendar shows filled from the range manager's rows (their
// controls quiet meanwhile), each day with the class calendar's code of
// `klasDag` merged in when given.
void VulMaand(TQumoCalendar& kalender, const TRangeManager& manager, TDataSet& rijen,
              const std::function<QString(const QDate&)>& klasDag);
// The codes of the week from the first Monday on or after the current row's
// `vanVeld` (`start` without rows or date), mapped by the range manager over
// its rows; the current row stays. `maandag` gets that Monday.
QStringList WeekVanRij(const TRangeManager& manager, TDataSet& rijen, const char* vanVeld, const QDate& start,
                       QDate& maandag);
// The week grid (GWeek) of 7 columns and 2 rows with its label beside it.
QLayout* WeekGrid(QWidget* parent, TCalendarGrid*& grid);
// Row 0 the weekday names, row 1 the day codes.
void FillWeekGrid(TCalendarGrid& grid, const QStringList& codes);

} // namespace Kalenderdelen

class TKalenderDetailsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKalenderDetailsForm)
public:
    explicit TKalenderDetailsForm(QWidget* parent = nullptr);
    ~TKalenderDetailsForm() override;

    // The tabs, in order.
    enum TTab { tabKalender, tabJaaroverzicht, tabPeriodisch, tabDetail };

    // Puts the coded range (code id -1: clears it) into the calendar.
    void AddToKalender(const TDateHourRange& range, int codeID, const QString& omschrijving);
    // Chooses a code of the pop-up menu for the selection of the month view.
    void CodeClick(TCodeMenuItem& item);
    void ShowTab(int tab);
    void BuildMonthView();
    void BuildYearView();
    void BuildWeekView();
    // Adds the texts of a calendar row (KD_VANDESCR "18/11/2026 VM",
    // KD_TOTDESCR and the weekdays) as calculated fields of a dataset on
    // "DSPKalenderDetails".
    static void AddRowTexts(TQumoClientDataSet& dataSet);

    TQumoClientDataSet* CDSDetails = nullptr;
    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoClientDataSet* CDSHoofdstructuur = nullptr;
    TRangeManager RangeManager;
    QTabWidget* PCKalender = nullptr;
    TQumoCalendar* QCKalender = nullptr;
    TVanTotFrame* FRVanTot = nullptr;
    QMenu* PMCodes = nullptr;
    TCalendarGrid* GJaar = nullptr;
    TCalendarGrid* GWeek = nullptr;
    QDate BeginSchooljaar;
    QDate EindSchooljaar;
    bool UseRangeManager = false;
    int FISFlags = 0;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void OpenData();
    void SchooljarenOpened();
    void CodesOpened();
    void DetailsOpened();
    void BeforePost(TDataSet& dataSet);
    void NewRecord(TDataSet& dataSet);
    static void CalcFields(TDataSet& dataSet);
    void ClampDate(TField& field);
    void CodeChange(TField& field);
    void ApplyActions(TRangeActions& actions, int codeID, const QString& omschrijving);
    void SelectionChange();
    void Reopen();
    TDataSet* KalenderRij() const;
    void ShowAgendaEdits();

    std::unique_ptr<TDataSet> FCodesKopie;
    std::unique_ptr<TRangeActions> ActionsList;
    TDataSource* DSDetails = nullptr;
    TDataSource* DSCodes = nullptr;
    TQumoDBgrid* GPeriodisch = nullptr;
    TQumoDBgrid* GDetail = nullptr;
    QList<QWidget*> FAgendaEdits;
    QList<TQumoLookupEdit*> FCodeEdits;
    QString saveKalenderOmschr;
    int saveFlags = 0;
    bool FRedirecting = false;
    bool FApplying = false;
    bool FOpening = false;
    bool FClamping = false;
    bool FInsertPending = false;
    bool FCanBuildWeekOverzicht = false;
    bool FMaandGetoond = false;
    bool FMapping = false;
};
