#pragma once
// The design both course-participant statistics screens of adult education
// share: one institution ("&Instelling") over a date range ("&Vanaf", "&Tot
// en met"); "&Ophalen" (AFetch) reads one row per enrolment and counts it
// into every grouping on the client (Cursiststat); per grouping a grid of
// its counts and a bar chart of the chosen statistic type ("Grafische
// voorstelling:" switches the pages), with the totals line under them; a
// print stores the chosen grouping as job rows (type -1) under the screen's
// job id, which the template reads, and removes them after the print.
//
// A screen of one course model gives its design (groupings, types, print
// keywords), makes its look-up datasets, opens them in its order
// (OpenDatasets), describes a group from them (Beschrijf) and asks which
// grouping to print when the template's description does not say
// (KiesDialoog).

#include "Cursiststat.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TBarChart;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

class TStatCursistenBasisForm : public TQumoDBForm
{
public:
    ~TStatCursistenBasisForm() override;

    // The pixels a bar takes when a chart grows.
    static constexpr int BarHoogte = 26;
    // Yellow, as the program's colours are written (blue, green, red from
    // the high byte down).
    static constexpr unsigned BarKleur = 0x00FFFFu;
    // The job type of the print rows: plain job rows no server job handles.
    static constexpr int PrintJobType = -1;

    TQumoLookupEdit* LEInstelling = nullptr;
    QLabel* LInstellingNaam = nullptr;
    TQumoDBDateEdit* DEVanaf = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    QAction* AFetch = nullptr;
    QPushButton* BOphalen = nullptr;
    QCheckBox* CBGrafisch = nullptr;
    QComboBox* CBStatType = nullptr;
    QStackedWidget* PCMain = nullptr;
    QTabWidget* PCGrids = nullptr;
    QTabWidget* PCCharts = nullptr;
    QLabel* LTotalen = nullptr;

    TQumoClientDataSet* CDSSelectInstelling = nullptr;
    TQumoClientDataSet* CDSAllStats = nullptr;
    TQumoClientDataSet* CDSVestiging = nullptr;
    TQumoClientDataSet* CDSPrint = nullptr;

    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }
    int JobID() const { return FJobID; }
    const QDate& Vanaf() const { return FVanaf; }
    const QDate& Tot() const { return FTot; }
    const Cursiststat::TTelling& Telling() const { return FTelling; }
    // The result datasets and the charts in the order of the tabs.
    const QList<TQumoClientDataSet*>& Resultaten() const { return FResultaten; }
    const QList<TBarChart*>& BarCharts() const { return FCharts; }
    bool ChartPageShown() const;

    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

protected:
    // One grouping as the screen shows it: the name of its dataset
    // ("CDSStat" + name), grid ("GRStat" + name) and chart ("BCStat" +
    // name), its tab captions and the telling's grouping it shows.
    struct TTab
    {
        const char* Naam;
        const char* GridTab;
        const char* ChartTab;
        int Groepering;
        bool ChartZichtbaar = true;
    };
    // What a course model's screen differs in.
    struct TOntwerp
    {
        const char* AllStatsProvider = nullptr;   // one row per enrolment
        const char* PrintProvider = nullptr;      // the print rows
        const Cursiststat::TModel* Model = nullptr;
        Cursiststat::TRij (*Rij)(const Cursiststat::TVeld&) = nullptr;
        QStringList Types;              // the statistic types' captions
        bool Krediet = false;           // a credit-request count (CountKrediet, J_INTEGER8)
        bool SchooljaarID = false;      // the print parameter SJ_ID
        QStringList Sleutelwoorden;     // of the template descriptions, in the order tested
        QList<int> WoordGroepering;     // the telling's grouping per keyword
        QList<int> DialoogGroepering;   // the telling's grouping per item of the dialog
    };

    TStatCursistenBasisForm(QWidget* parent, TOntwerp ontwerp);

    // The grids and charts, in the order of their tabs.
    void MaakTabs(std::initializer_list<TTab> tabs);
    // The rows of the institution and the dates, for controls of a screen's own.
    QFormLayout* SelectieLayout() const { return FSelectie; }

    // Closes the enrolments and the look-ups and opens them again with the
    // institution, school and range.
    virtual void OpenDatasets() = 0;
    // The code and description of a group from its look-up; false when the
    // id is not found.
    virtual bool Beschrijf(int groepering, int id, QString& code, QString& omschrijving) = 0;
    // The item of the selection dialog the user chose; -1 when cancelled.
    virtual int KiesDialoog() = 0;
    // The totals line of the counted sums.
    virtual QString Totaalregel(const QList<Cursiststat::TTotaal>& totalen);

    // Locates the id in the look-up and reads its code and description.
    static bool ZoekIn(TDataSet* lookup, const char* key, int id, const char* codeVeld, const char* omschrijvingVeld,
                       QString& code, QString& omschrijving);
    // Gives the dataset the values of the parameters it declares.
    static void ZetParams(TQumoClientDataSet* dataSet, const QList<std::pair<QString, QVariant>>& params);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    // A print that fails removes its rows too.
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

    void SetVanaf(const QDate& datum);
    void SetTot(const QDate& datum);
    void UpdateFetch();

    int FJobID = -1;
    int FSCID = -1;
    int FISID = -1;
    QDate FVanaf;
    QDate FTot;

private:
    TOntwerp FOntwerp;
    Cursiststat::TTelling FTelling;
    QList<TTab> FTabs;
    QList<TQumoClientDataSet*> FResultaten;
    QList<TBarChart*> FCharts;
    QFormLayout* FSelectie = nullptr;

    void Fetch();
    void VulResultaat(TQumoClientDataSet& dataSet, const Cursiststat::TStatLijst& lijst);
    void DisplayCharts();
    void ShowChartData(TBarChart& chart, const QString& tab, const Cursiststat::TStatLijst& lijst);
    void CheckView();
    void MaakTotaalregel();
    void BewaarPrintRijen(const Cursiststat::TStatLijst& lijst);
    void RuimPrintRijenOp();
    void InstellingChange();
};
