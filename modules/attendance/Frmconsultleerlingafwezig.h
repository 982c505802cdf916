#pragma once
// One pupil's absences of the school year, read-only: a month calendar
// (optionally with the class calendar laid over it), the dated absences
// with a text export of those the department knows by a Discimus code, the
// weekly absences, and the year of codes collected per half day, which the
// server can collect again for this enrolment month by month. Counters of
// the school year, the absence overview, the registration sheets (job 80)
// and the note to the parents print from here.
//
// Opened from a list of the follow-up of codes whose row says the pupil
// has no half days in other schools, only the own school's absences show.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TCalendarGrid;
class TDataSet;
class TDataSource;
class TQumoCalendar;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRangeManager;
class TRegistratiefiche;
class TVanTotFrame;

class TConsultLeerlingAfwezigForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TConsultLeerlingAfwezigForm)
public:
    explicit TConsultLeerlingAfwezigForm(QWidget* parent = nullptr);
    ~TConsultLeerlingAfwezigForm() override;

    enum { tabKalender, tabDetails, tabPeriodisch, tabJaar };

    // The months job 129 collects for a work date: the first day of each,
    // from September of its school year to the earlier of 30 June and the
    // work date (30 June itself reaches August).
    static QList<QDate> VerzamelMaanden(const QDate& werkdatum);
    // The file name proposed for the export of a pupil: name, "_", first
    // name and ".txt", with every character a file name cannot hold (path
    // separators among them) replaced by "_".
    static QString ExportNaam(const QString& naam, const QString& voornaam);
    // Writes the export to the file (see the header's rules); the number of
    // absences written.
    int Exporteer(const QString& fileName);
    // "Afwezigheden verzamelen".
    void Verzamelen();
    void ShowTab(int tab);
    bool EnkelEigen() const { return FEnkelEigen; }
    const QStringList& JaarKalender() const { return FJaarKalender; }
    QStringList Tellers() const { return FTellers; }

    QTabWidget* PCAfwezig = nullptr;
    TQumoCalendar* QCKalender = nullptr;
    TVanTotFrame* FRVanTot = nullptr;
    QCheckBox* CBKlaskalender = nullptr;
    TQumoDBgrid* GDetails = nullptr;
    QLineEdit* EDBestand = nullptr;
    QAction* AExport = nullptr;
    TCalendarGrid* GWeek = nullptr;
    TQumoDBgrid* GPeriodisch = nullptr;
    TCalendarGrid* GJaar = nullptr;
    QPushButton* BVerzamelen = nullptr;
    TQumoClientDataSet* CDSAfwezig = nullptr;
    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSLoopbaan = nullptr;
    TQumoClientDataSet* CDSJaar = nullptr;
    // What the shared layouts of the prints read besides the absences.
    TQumoClientDataSet* CDSLeerling = nullptr;
    TQumoClientDataSet* CDSRegFiche = nullptr;
    TQumoClientDataSet* CDSRegFicheMaanden = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void OpenCodes();
    void AfwezigOpened();
    void AllesOpen();
    void BuildMonthView();
    void BuildWeekView();
    void BuildYearView();
    void RefreshTellers();
    void CalcFields(TDataSet& dataSet);
    void UpdateExport();
    void KiesBestand();
    QString KlasDag(const QDate& date) const;
    QVariant MasterWaarde(const char* field) const;

    std::unique_ptr<TRangeManager> FRangeManager;
    TDataSource* DSAfwezig = nullptr;
    TQumoClientDataSet* CDSTel = nullptr;
    TQumoClientDataSet* CDSTelZ = nullptr;
    TDataSource* FISDS = nullptr;
    QList<QLabel*> FTellerLabels;
    QStringList FTellers;
    QStringList FJaarKalender;
    QStringList FKleuren;
    bool FEnkelEigen = false;
    bool FJaarActueel = false;
    bool FBuilding = false;
    bool FChangingTab = false;
    int FLastPage = tabKalender;
    std::unique_ptr<TRegistratiefiche> FFiche;
};
