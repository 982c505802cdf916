#pragma once
// The statistical documents of an arts school ("DKO leerling statistieken"):
// the regular pupils on 1 October (document A) or the fundable ones on 1
// February (F) per administrative group, the pupils per age group (E) and
// the enrolment fees per tariff and reduction (D). Server job 244 counts
// them into job rows; the screen shows them on tabs, prints the documents
// and lists the pupils behind a count in TDKOStatistiekLLForm.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>

class QAction;
class QLabel;
class QRadioButton;
class QTabBar;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// The pupils behind one count, sorted by name.
class TDKOStatistiekLLForm : public TQumoDlg
{
public:
    static constexpr qint64 GeenBedrag = -10000; // -1.00

    explicit TDKOStatistiekLLForm(QWidget* parent = nullptr);

    // The list of the provider: `sc_id` and `werkdatum` always, `ag_id`,
    // `attest_id` (not -1) and `bedrag` (not -1.00, in 1/10000) when given.
    void Init(const QString& provider, const QString& title, int scID, int agID, int attestID,
              const QDate& werkdatum, qint64 bedrag);

    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    QLabel* LAantal() const { return FAantal; }

private:
    QLabel* FAantal = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TScreenData FData{this};
};

class TDKOStatistiekForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOStatistiekForm)
public:
    static constexpr int JobStatistieken = 244;

    explicit TDKOStatistiekForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDocAF() const { return FDocAF; }
    TQumoClientDataSet* CDSDocE() const { return FDocE; }
    TQumoClientDataSet* CDSDocD() const { return FDocD; }
    TQumoLookupEdit* EInstelling() const { return FEInstelling; }
    TQumoLookupEdit* ESchooljaar() const { return FESchooljaar; }
    QRadioButton* RBOktober() const { return FRBOktober; }
    QRadioButton* RBFebruari() const { return FRBFebruari; }
    QAction* AOphalen() const { return FAOphalen; }
    QTabWidget* PCDocumenten() const { return FTabs; }
    QTabBar* TCDocD() const { return FDocDTabs; }
    QLabel* LTitelAF() const { return FTitelAF; }
    TQumoDBgrid* GDocAF() const { return FGDocAF; }
    TQumoDBgrid* GDocE() const { return FGDocE; }
    TQumoDBgrid* GDocD() const { return FGDocD; }

    int SchoolID() const { return FSchoolID; }
    QDate Werkdatum() const { return FWerkdatum; }
    int JobID() const { return FJobID; }
    bool Opgehaald() const { return FOpgehaald; }
    // Whether the report may print in the present choice.
    bool RapportActief(const QString& reportName) const;
    // The job data of job 244: the school and the reference date.
    QVariantList JobWaarden() const;

    // "&Ophalen" or "&Leegmaken", as the button stands.
    void OphalenOfLeegmaken();
    void Ophalen();
    void Leegmaken();
    // The pupil list of the current row of the current tab (none on
    // document E); the dialog is shown modally.
    void ToonLeerlingen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    bool AllowsPrint() const override;
    bool CanClose() override;

private:
    void InstellingGewijzigd();
    void KeuzeGewijzigd();
    void UpdateActies();
    void FilterDocD();
    int InstellingID() const;

    int FSchoolID = -1;
    QDate FWerkdatum;
    int FJobID = 0;
    bool FOpgehaald = false;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FDocAF = nullptr;
    TQumoClientDataSet* FDocE = nullptr;
    TQumoClientDataSet* FDocD = nullptr;
    TQumoClientDataSet* FNamenlijstF = nullptr;
    TQumoLookupEdit* FEInstelling = nullptr;
    TQumoLookupEdit* FESchooljaar = nullptr;
    QRadioButton* FRBOktober = nullptr;
    QRadioButton* FRBFebruari = nullptr;
    QAction* FAOphalen = nullptr;
    QTabWidget* FTabs = nullptr;
    QTabBar* FDocDTabs = nullptr;
    QLabel* FTitelAF = nullptr;
    TQumoDBgrid* FGDocAF = nullptr;
    TQumoDBgrid* FGDocE = nullptr;
    TQumoDBgrid* FGDocD = nullptr;
};
