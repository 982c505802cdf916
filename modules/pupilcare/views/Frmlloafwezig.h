#pragma once
// The absences view of a pupil ("LLvolg Afwezigheden"): the pupil's
// absences of the work year, read only, as a month calendar with the code
// menu, a year overview, the dated and the periodic absences with the week
// of the current periodic one, the half days per code (collected again on
// "&Verzamelen" by server job 129, month by month), and the actions taken
// on the pupil's B-codes, which are kept here. The class calendar of the
// pupil's careers can be laid over the calendars.

#include "Frallobase.h"
#include "Lloafwezigregels.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TCalendarGrid;
class TDataSource;
class TQumoCalendar;
class TQumoClientDataSet;
class TRangeManager;

class TLLOAfwezigFrame : public TLLOBaseFrame
{
public:
    enum { tabKalender, tabJaar, tabDetails, tabPeriodisch, tabTelling, tabActies };

    TLLOAfwezigFrame(TQumoDBForm* form, QWidget* parent);
    ~TLLOAfwezigFrame() override;

    TQumoClientDataSet* CDSLeerlingAfwezig() const { return FAfwezig; }
    TDataSource* DSLeerlingAfwezig() const { return FDSAfwezig; }
    TQumoClientDataSet* CDSSelectCode() const { return FCodes; }
    TQumoClientDataSet* CDSLeerlingAfwLoopBaan() const { return FLoopbaan; }
    TQumoClientDataSet* CDSLLOAfwActies() const { return FActies; }
    TDataSource* DSLLOAfwActies() const { return FDSActies; }
    TQumoClientDataSet* CDSLLOAfwTellingCodes() const { return FTelling; }
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoClientDataSet* CDSCLB() const { return FCLB; }
    QTabWidget* Paginas() const { return FPaginas; }
    TQumoCalendar* CDetails() const { return FKalender; }
    TCalendarGrid* COverzicht() const { return FJaar; }
    TCalendarGrid* CPeriodisch() const { return FWeek; }
    QMenu* CodeMenu() const { return FCodeMenu; }
    QCheckBox* CBKlaskalender() const { return FKlaskalender; }
    const QStringList& KlasKalender() const { return FKlasKalender; }
    TRangeManager* RangeManager() const { return FRangeManager.get(); }

    // The careers, actions, centre contacts, staff and counts follow the
    // master; the codes and note writers the source of the chain with IS_ID.
    void SetMasterBrowser(TDataSource* master);
    void SetWerkDatum(const QDateTime& datum) override;
    int InstellingID() const;
    void SetInstellingID(int id);
    // The host's way to run a server job (its ExecuteJob).
    std::function<void(int jobType, int jobID, const QVariant& jobData)> ExecJob;
    // Whether the "&CLB" and "Per&s" buttons show.
    void SetPersoonKnoppenZichtbaar(bool zichtbaar);

    // --- building the pages
    void BuildPage();
    void BuildMonthPage();
    void BuildYearPage();
    void BuildWeekPage();
    // "&Verzamelen": job 129 for every month of the period, then the counts.
    void Verzamelen();
    // "Per&s" and "&CLB": the person of the current action from a list.
    void KiesPersoneel();
    void KiesCLB();
    // The school year of the frame's work date.
    int Werkjaar() const;
    QLabel* LTeldatum() const { return FTeldatum; }

private:
    void LaadKleurenEnMenu();
    void BouwKlasKalender();
    void PaginaGewijzigd(int pagina);
    void AfwezigBerekend(TDataSet& dataSet);
    void KiesPersoon(TQumoClientDataSet& lijst, const QString& zoekVeld, const QString& titel,
                     const QString& naamVeld, const QString& voornaamVeld);
    QVariant MasterWaarde(const char* veld) const;

    TQumoClientDataSet* FAfwezig;
    TDataSource* FDSAfwezig;
    TQumoClientDataSet* FCodes;
    TQumoClientDataSet* FBriefjeVan;
    TQumoClientDataSet* FLoopbaan;
    TDataSource* FDSLoopbaan;
    TQumoClientDataSet* FActies;
    TDataSource* FDSActies;
    TQumoClientDataSet* FTelling;
    TDataSource* FDSTelling;
    TQumoClientDataSet* FPersoneel;
    TQumoClientDataSet* FCLB;
    std::unique_ptr<TRangeManager> FRangeManager;
    QStringList FKlasKalender;
    QTabWidget* FPaginas = nullptr;
    TQumoCalendar* FKalender = nullptr;
    QMenu* FCodeMenu = nullptr;
    TCalendarGrid* FJaar = nullptr;
    TCalendarGrid* FWeek = nullptr;
    QLabel* FTeldatum = nullptr;
    QPushButton* FCLBKnop = nullptr;
    QPushButton* FPersKnop = nullptr;
    QCheckBox* FKlaskalender = nullptr;
    TDataSource* FMaster = nullptr;
    int FVorigePagina = -1;
    bool FWeekBouwen = true;
};

class TLLOAfwezigForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TLLOAfwezigForm)
public:
    explicit TLLOAfwezigForm(QWidget* parent = nullptr);

    TLLOAfwezigFrame* Frame() const { return FFrame; }
    // The card, the frame's institution, then the frame.
    void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum) override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    TLLOAfwezigFrame* FFrame;
    TField* FMasterSCID = nullptr;
    TField* FMasterLLID = nullptr;
    TField* FMasterISID = nullptr;
};
