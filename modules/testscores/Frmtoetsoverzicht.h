#pragma once
// The overviews of a class's test results: TToetsResultaatOverzichtForm
// shows per pupil a row per learning area and/or domain with a column per
// report period of the year (server job 237) on the tabs "Leerling",
// "Leerdomein" and "Leergebied"; TToetsResultatenPerLeergebiedForm draws the
// results of a period as a grid of pupils and learning areas with a median
// and an average row (server job 432).

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QPointer>

class QAction;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoDrawGrid;

namespace Toetsoverzicht {

inline constexpr int JobToetsOverzicht = 237;
inline constexpr int JobResultatenPerLeergebied = 432;

// The mode of job 237: bit 0 per learning area, bit 1 per learning domain.
int Modus(bool perLeergebied, bool perLeerdomein);
// The filter of the result rows on the pupil tab: with a pupil "LL_ID=" id
// "AND NOT(...)"; without one the filter hiding the domain rows without
// area and domain when both boxes are ticked, else none.
QString LeerlingFilter(qint64 leerling, bool perLeergebied, bool perLeerdomein);
QString DomeinFilter(qint64 domein);
QString GebiedFilter(qint64 gebied);
// "PL_KOLOM01" ... "PL_KOLOM40".
QString Kolom(int nummer);
// The number of grid columns for a header row: 1 + the consecutive
// non-empty captions from the first.
int KolomAantal(const QStringList& kopteksten);

} // namespace Toetsoverzicht

class TToetsResultaatOverzichtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TToetsResultaatOverzichtForm)
public:
    explicit TToetsResultaatOverzichtForm(QWidget* parent = nullptr);

    TQumoCustomLookupEdit* LUKlas() const { return FKlas; }
    QCheckBox* CBPerLeergebied() const { return FPerGebied; }
    QCheckBox* CBPerLeerdomein() const { return FPerDomein; }
    QTabWidget* PCTabs() const { return FTabs; }
    TQumoDBgrid* GridLeerling() const { return FGridLeerling; }
    TQumoDBgrid* GridDomein() const { return FGridDomein; }
    TQumoDBgrid* GridGebied() const { return FGridGebied; }
    TQumoCustomLookupEdit* LUFilterLeerling() const { return FFilterLeerling; }
    TQumoCustomLookupEdit* LUFilterDomein() const { return FFilterDomein; }
    TQumoCustomLookupEdit* LUFilterGebied() const { return FFilterGebied; }
    TQumoClientDataSet* CDSResultaten() const { return FResultaten; }
    TQumoClientDataSet* CDSHeader() const { return FHeader; }
    int JobID() const { return iJobID; }
    // Whether the tab with that caption is shown.
    bool TabZichtbaar(const QString& caption) const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void Ophalen();
    void Leegmaken();
    void TabGewijzigd();
    void ZetTab(int tab);
    void ZetKolommen();
    void BerekenVelden(TDataSet& dataSet);
    void UpdateActies();
    qint64 FilterID() const;

    TQumoClientDataSet* FHeader = nullptr;
    TQumoClientDataSet* FResultaten = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoClientDataSet* FGebieden = nullptr;
    TQumoClientDataSet* FDomeinen = nullptr;
    TQumoCustomLookupEdit* FKlas = nullptr;
    QCheckBox* FPerGebied = nullptr;
    QCheckBox* FPerDomein = nullptr;
    QToolButton* FOphaalKnop = nullptr;
    QAction* FOphalen = nullptr;
    QAction* FLeegmaken = nullptr;
    QTabWidget* FTabs = nullptr;
    QList<QWidget*> FTabPaginas;
    TQumoDBgrid* FGridLeerling = nullptr;
    TQumoDBgrid* FGridDomein = nullptr;
    TQumoDBgrid* FGridGebied = nullptr;
    TQumoCustomLookupEdit* FFilterLeerling = nullptr;
    TQumoCustomLookupEdit* FFilterDomein = nullptr;
    TQumoCustomLookupEdit* FFilterGebied = nullptr;
    bool FBezig = false;
    int iJobID = -1;
    qint64 iIS_ID = -1;
    qint64 iKL_ID = -1;
    qint64 fIS_ID = -1;
};

class TToetsResultatenPerLeergebiedForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TToetsResultatenPerLeergebiedForm)
public:
    explicit TToetsResultatenPerLeergebiedForm(QWidget* parent = nullptr);
    ~TToetsResultatenPerLeergebiedForm() override;

    TQumoCustomLookupEdit* LUKlas() const { return FKlas; }
    TQumoCustomLookupEdit* LUPeriode() const { return FPeriode; }
    TQumoDrawGrid* DGResultaten() const { return FGrid; }
    TQumoClientDataSet* CDSResultaten() const { return FResultaten; }
    QLabel* LBKlas() const { return FKlasLabel; }
    int JobID() const { return FJobID; }
    // The text and boldness a cell is drawn with.
    QString CelTekst(int col, int row) const;
    bool CelVet(int col, int row) const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void VerversPeriodes();
    void Selectiegewijzigd();
    void ToonResultaten();
    void ResultatenGeopend();
    void HerstelBrowser();

    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoClientDataSet* FResultaten = nullptr;
    TQumoCustomLookupEdit* FKlas = nullptr;
    TQumoCustomLookupEdit* FPeriode = nullptr;
    QLabel* FKlasLabel = nullptr;
    TQumoDrawGrid* FGrid = nullptr;
    QAction* FToon = nullptr;
    QPointer<QWidget> FBrowser;
    TDataSource* FInstellingBron = nullptr;
    TDataSet* FBrowserLijst = nullptr;
    TDataSetNotifyEvent OrigineleAfterOpen;
    bool FHandlerVervangen = false;
    int FJobID = -1;
    qint64 FISID = -1;
};
