#pragma once
// The absences of one pupil's enrolment: coded half-day ranges, dated or
// weekly, shown in a month calendar, a year overview, a tab of the weekly
// absences and a tab of the dated ones. A code chosen from the month
// calendar's menu is put on the selected range as the calendar details do
// (overwriting or filling, one unit on the server). The class calendar of
// the pupil's classes can be laid over the views; the codes offered follow
// the pupil's compulsory-schooling situation; four counters count codes of
// the school year. Absences another institution of the pupil entered show
// by their Discimus code and cannot be changed (the server refuses too).

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class TCalendarGrid;
class TCodeMenuItem;
class TDataSet;
class TDataSource;
class TQumoCalendar;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRangeActions;
class TRangeManager;
class TRegistratiefiche;
class TVanTotFrame;
struct TDateHourRange;

class TLeerlingAfwezigForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingAfwezigForm)
public:
    explicit TLeerlingAfwezigForm(QWidget* parent = nullptr);
    ~TLeerlingAfwezigForm() override;

    enum { tabKalender, tabJaar, tabPeriodisch, tabDetails };

    // The filter of the offered codes for a compulsory-schooling value and
    // a main structure.
    static QString CodeFilter(int leerplichtig, const QString& hoofdstructuur);
    // Puts the code (-1: clears) on the range as the calendar details do.
    void AddToKalender(const TDateHourRange& range, int codeID);
    // The menu item's code on the from-to frame's range.
    void CodeClick(const TCodeMenuItem& item);
    // The counters' texts, in order.
    QStringList Tellers() const;
    // Whether the row is another institution's.
    static bool AndereInstelling(const TDataSet& dataSet);
    const QStringList& JaarKalender() const { return FJaarKalender; }
    // The class calendar of the pupil's career periods (DSPLeerlingAfwLoopbaan)
    // over the work year: 372 day codes, 31 per month from September; a day
    // after a period's end takes the next period's calendar.
    static QStringList KlasJaarKalender(TDataSet& loopbaan);
    // The four counters of the enrolment's school year of the work date,
    // through the two counting providers.
    static QStringList Tellers(TQumoClientDataSet& tel, TQumoClientDataSet& telZ, const QVariant& iuID);

    QTabWidget* PCAfwezig = nullptr;
    TQumoCalendar* QCKalender = nullptr;
    QMenu* PMCodes = nullptr;
    TVanTotFrame* FRVanTot = nullptr;
    QCheckBox* CBKlaskalender = nullptr;
    TCalendarGrid* GJaar = nullptr;
    TCalendarGrid* GWeek = nullptr;
    TQumoDBgrid* GPeriodisch = nullptr;
    TQumoDBgrid* GDetails = nullptr;
    QWidget* PEigenDetail = nullptr;
    QWidget* PAndereDetail = nullptr;
    QWidget* PEigenPeriodisch = nullptr;
    QWidget* PAnderePeriodisch = nullptr;
    TQumoClientDataSet* CDSAfwezig = nullptr;
    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSLeerplichtig = nullptr;
    TQumoClientDataSet* CDSLoopbaan = nullptr;
    // What the prints read besides the absences: the pupil's heading, and
    // the registration sheet's heading and months (job 80).
    TQumoClientDataSet* CDSLeerling = nullptr;
    TQumoClientDataSet* CDSRegFiche = nullptr;
    TQumoClientDataSet* CDSRegFicheMaanden = nullptr;

protected:
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    bool CanClose() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BeforeOpen();
    void FillColours();
    void FillMenu();
    void BothOpened();
    void BuildJaarKalender();
    void ShowTab(int tab);
    void ShowPanels();
    void BuildMonthView();
    void BuildYearView();
    void BuildWeekView();
    void RefreshTellers();
    void SelectionChange();
    void BeforePost(TDataSet& dataSet);
    void NewRecord(TDataSet& dataSet);
    void CalcFields(TDataSet& dataSet);
    QString KlasDag(const QDate& date) const;
    bool Own() const;

    std::unique_ptr<TRangeManager> FRangeManager;
    std::unique_ptr<TRangeActions> ActionsList;
    TDataSource* DSAfwezig = nullptr;
    TQumoClientDataSet* CDSBriefjeVan = nullptr;
    TQumoClientDataSet* CDSTel = nullptr;
    TQumoClientDataSet* CDSTelZ = nullptr;
    QList<QLabel*> FTellerLabels;
    QStringList FTellers;
    QStringList FJaarKalender;
    TDataSource* FISDS = nullptr;
    int FLastPage = tabKalender;
    bool FKalenderBezocht = false;
    bool FAfwezigOpen = false;
    bool FLoopbaanOpen = false;
    bool FChangingTab = false;
    bool FBuilding = false;
    bool FApplying = false;
    QDate FLastNota;
    bool FTelaat = false;
    std::unique_ptr<TRegistratiefiche> FFiche;
    QVariant MasterWaarde(const char* field) const;
};
