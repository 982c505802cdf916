#pragma once
// "Curs CVO inschrijvingen" (tab "Inschrijfmomenten"): the enrolment
// moments of the participant chosen in the older module's participant list.
// A moment is one act of enrolment in one training through one enrolment in
// a school; it carries what is to be paid and what was paid, and groups the
// curricula it created (tab "Curricula", read only and read only while it is
// the tab shown).
//
// Opened under an institution (a data source with "SC_ID" in the master
// chain) the screen shows the moments in that school, the trainings the
// institution organises and the institution's free-field captions; the
// school of a moment is then the participant's enrolment in that school.
// Without one it shows every moment, every official training, and the
// school is chosen. A new moment starts now, entered by the current user.
//
// From a moment: "&Maximumfactuur" (server job 191), "Vrijstelling
// insc&hrijfgeld" (the exemption dialog), "&Uitschrijven" (early withdrawal)
// and "Klaswissel" (class change), the last two only for a browsed moment
// not withdrawn early (bit 16 of OI_FLAGS). Deleting a moment deletes its
// curricula and payment data (the server does it).

#include "widgets/Qumodbform.h"

#include <QList>

class QAction;
class QShowEvent;
class QTabWidget;
class QToolButton;
class TDataSource;
class TInstellingParamClientDataset;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;
class QLabel;

class TCursistOSPInschrijvingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCursistOSPInschrijvingenForm)
public:
    explicit TCursistOSPInschrijvingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInschrijvingen() const { return FCDS; }
    TQumoClientDataSet* CDSInuit() const { return FInuit; }
    TQumoClientDataSet* CDSCurricula() const { return FCurricula; }
    TQumoCachedClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoCachedClientDataSet* CDSOffOpleidingen() const { return FOffOpleidingen; }
    TQumoLookupEdit* SchoolCombo() const { return FSchool; }
    TQumoLookupEdit* OpleidingCombo() const { return FOpleiding; }
    QTabWidget* Tabs() const { return FTabs; }
    QToolButton* CaptionKnop() const { return FCaptionKnop; }
    // The data source with "SC_ID" in the master chain; nullptr when none.
    TDataSource* SchoolMaster() const { return FSchoolMaster; }
    QLabel* VrijVeldLabel(int nummer) const;
    TQumoDBCheckFlags* Vlag(int bit) const;

    // Whether "&Uitschrijven" and "Klaswissel" may run now.
    bool MagUitschrijven() const;
    // Reads the captions of the free fields and flags of the institution.
    void LaadCaptions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool ConfirmDelete(TDataSet& dataSet) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

private:
    void BerekenVelden(TDataSet& d);
    void NieuwMoment(TDataSet& d);
    void ZetActies();
    void TabGewisseld();
    void VolgCurricula();
    int SchoolID() const;
    int InstellingID() const;
    void Maximumfactuur();
    void Vrijstelling();
    void Uitschrijven();
    void Klaswissel();
    void Herlees(int oiID);

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FInuit = nullptr;
    TQumoCachedClientDataSet* FOpleidingen = nullptr;
    TQumoCachedClientDataSet* FOffOpleidingen = nullptr;
    TQumoClientDataSet* FCurricula = nullptr;
    TQumoClientDataSet* FCurriculaMax = nullptr;
    TInstellingParamClientDataset* FVeldCaptions = nullptr;
    TInstellingParamClientDataset* FVlagCaptions = nullptr;
    TDataSource* FSchoolMaster = nullptr;
    TDataSource* FNaamMaster = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBgrid* FGridCurricula = nullptr;
    QTabWidget* FTabs = nullptr;
    TQumoLookupEdit* FSchool = nullptr;
    TQumoLookupEdit* FOpleiding = nullptr;
    QToolButton* FCaptionKnop = nullptr;
    QList<QLabel*> FVeldLabels;
    QList<TQumoDBCheckFlags*> FVlaggen;
    QAction* FMaximum = nullptr;
    QAction* FVrijstelling = nullptr;
    QAction* FUitschrijven = nullptr;
    QAction* FKlaswissel = nullptr;
};
