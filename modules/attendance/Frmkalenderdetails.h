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

#include <memory>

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
