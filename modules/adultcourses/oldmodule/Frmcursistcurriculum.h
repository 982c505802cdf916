#pragma once
// "Curs Cursist Curriculum in eigen school" (tab "Curriculum"): the
// curricula of the participant chosen in the older module's lists in the
// own school (the school and institution of the master chain). A curriculum
// is one class unit followed: class, unit, administrative group, period,
// result, admission, funding and Zerozu data, attendance and free fields.
//
// The rules while editing: a curriculum on the waiting list (bit 0 of
// CU_FLAGS) cannot be edited; the admission test's score and remark belong
// to "P", the motivation to "V"; a free participant gets funding code "11"
// and may not keep code "12"; the score gives its text; the certificate box
// sets the evaluation result to "04" or "03"; changing the fee exemption of
// a curriculum adjusted for the maximum invoice warns once per opening; the
// moment is chosen only on a new or empty curriculum.
//
// From a curriculum: the class unit (the class-unit dialog, its "Datums
// overnemen op curriculum" remembered), "&Uitschrijven" and "Klaswissel"
// (not after a class change, bit 15) for its moment, both hidden on a
// read-only screen. The enrolment proofs print the curricula of the moment,
// or, without one, those chosen in the curricula dialog.

#include "widgets/Qumodbform.h"

#include <QHash>

class QAction;
class QLabel;
class QShowEvent;
class QStackedWidget;
class QTabWidget;
class QWidget;
class TDataSource;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TCursistEigenCurriculumForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCursistEigenCurriculumForm)
public:
    explicit TCursistEigenCurriculumForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCurricula() const { return FCDS; }
    TQumoClientDataSet* CDSMomenten() const { return FMomenten; }
    TQumoClientDataSet* CDSTebetalen() const { return FTebetalen; }
    TQumoClientDataSet* CDSAfdruk() const { return FAfdruk; }
    QTabWidget* Tabs() const { return FTabs; }
    QAction* KlaseenheidActie() const { return FKlaseenheid; }
    QAction* UitschrijvenActie() const { return FUitschrijven; }
    QAction* KlaswisselActie() const { return FKlaswissel; }
    QWidget* Editor(const QString& fieldName) const;
    QLabel* ResultaatTitel() const { return FResultaatTitel; }
    TQumoDBgrid* Grid() const { return FGrid; }
    // The id of funding code "11", found after opening.
    qint64 NietFinancierbaarID() const { return FNietFinancierbaar; }
    // The remembered state of "Datums overnemen op curriculum".
    bool CopyDates() const { return FCopyDates; }
    // The ids the last print covered ("CU_IDS"); empty for the moment's.
    const QString& CurriculaIDs() const { return FCurriculaIDs; }

    void KiesKlaseenheid();
    bool MagKlaseenheidKiezen() const;
    bool MagUitschrijven() const;
    bool MagKlaswisselen() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void BerekenVelden(TDataSet& d);
    void NieuwCurriculum(TDataSet& d);
    void NaOpenen();
    void KoppelVelden(TDataSet& d);
    void ZetActies();
    void VolgTebetalen();
    int SchoolID() const;
    int InstellingID() const;
    int MasterLeerling() const;
    qint64 CodeID(TQumoParamClientDataset* tabel, const char* code, bool verversen = false);
    QString Omschrijving(TDataSet& d) const;
    void Uitschrijven();
    void Klaswissel();
    void Herlees();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FInuit = nullptr;
    TQumoClientDataSet* FMomenten = nullptr;
    TQumoCachedClientDataSet* FVrijstellingen = nullptr;
    TQumoClientDataSet* FTebetalen = nullptr;
    TQumoClientDataSet* FAfdruk = nullptr;
    TQumoParamClientDataset* FFinanciering = nullptr;
    TQumoParamClientDataset* FEvaluatie = nullptr;
    TQumoParamClientDataset* FStudiebewijs = nullptr;
    TDataSource* FSchoolMaster = nullptr;
    TDataSource* FInstellingMaster = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FTebetalenPagina = nullptr;
    QStackedWidget* FResultaatPagina = nullptr;
    QLabel* FResultaatTitel = nullptr;
    QAction* FKlaseenheid = nullptr;
    QAction* FUitschrijven = nullptr;
    QAction* FKlaswissel = nullptr;
    QHash<QString, QWidget*> FEditors;
    qint64 FNietFinancierbaar = -1;
    bool FMaximumGemeld = false;
    bool FCopyDates = false;
    bool FRegelBezig = false;
    QString FCurriculaIDs;
    QString FRapport;
};
