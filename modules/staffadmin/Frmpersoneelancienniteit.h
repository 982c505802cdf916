#pragma once
// The seniority tab of the staff file ("Ancienniteiten"): the service and
// TBS seniority on the staff record, TADD per office, per subject and per
// partition, permanent-appointment seniority per governing body and per
// school community, and the adult-education reference days. The values are
// computed by the server ("&Berekenen": job 99, and job 301 for the
// partitions) or entered by hand.
//
// "Toon details" rebuilds the value of the current row year by year with
// Ancienselectie from the staff member's assignments and interruptions and
// shows it as a tree: a head with the totals, the school years, their
// periods and under each period its assignments and interruptions. The
// nodes that carry figures are backed by a display object (TShowVolgnummer
// and its descendants, one letter per kind); the report "Details" prints
// them from job-data rows, one per such node.

#include "widgets/Qumodbform.h"

#include "rtl/Currency.h"
#include "staff/Ancienselectie.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <tuple>
#include <vector>

class QAction;
class QCloseEvent;
class QLabel;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TAncienTimeLine;
class TBeoordelingsDictionary;
class TJaarTimeline;
class TPeriodeAncien;
class TPeriodeDienstOnderbreking;
class TPeriodeOpdracht;
class TQumoPeriodeList;
class TperiodeAncienJaar;

// --- the display family: what a node of the details shows and prints
class TShowVolgnummer
{
public:
    virtual ~TShowVolgnummer() = default;
    // The record-type letter; empty for the three abstract levels.
    virtual QString RecordType() const = 0;
    QTreeWidgetItem* FNode = nullptr;
};

class TShowTotaal : public TShowVolgnummer
{
public:
    Currency FTotaal;
};

class TShowEffectief : public TShowTotaal
{
public:
    Currency FEffectief;
};

class TShowJaar : public TShowEffectief
{
public:
    QString RecordType() const override { return QStringLiteral("J"); }
    int FJaar = 0;
};

class TShowPeriode : public TShowEffectief
{
public:
    QString RecordType() const override { return QStringLiteral("P"); }
    int FPonderatie = 0;
    float FFactor = 1.0f;
    QDate FTot;
    QDate FVan;
};

class TShowDienstAnc : public TShowEffectief
{
public:
    QString RecordType() const override { return QStringLiteral("R"); }
};

class TShowTBS : public TShowEffectief
{
public:
    QString RecordType() const override { return QStringLiteral("T"); }
};

class TShowAmbt : public TShowEffectief
{
public:
    QString RecordType() const override { return QStringLiteral("A"); }
    QString FOmschrijving;
    QString FAmbtCode;
    QString FAmbtOmschrijving;
    QString FCode;
};

class TShowIM : public TShowAmbt
{
public:
    QString RecordType() const override { return QStringLiteral("B"); }
};

class TShowSG : public TShowAmbt
{
public:
    QString RecordType() const override { return QStringLiteral("S"); }
};

class TShowVak : public TShowAmbt
{
public:
    QString RecordType() const override { return QStringLiteral("V"); }
    QString FVakOmschrijving;
    QString FVakCode;
};

class TShowOpleiding : public TShowEffectief
{
public:
    QString RecordType() const override { return QStringLiteral("L"); }
    QString FOmschrijving;
    QString FOpleidingCode;
    QString FOpleidingOmschrijving;
    QString FCode;
};

class TShowModule : public TShowOpleiding
{
public:
    QString RecordType() const override { return QStringLiteral("M"); }
    QString FModuleOmschrijving;
    QString FModuleCode;
};

class TShowOpdracht : public TShowVolgnummer
{
public:
    QString RecordType() const override { return QStringLiteral("O"); }
    int FNoemer = 0;
    int FATO = -1;
    float FTeller = 0.0f;
    QString FOmschrijving;
    QString FAmbtCode;
    QString FVakOmschrijving;
    QString FCode;
    QString FAmbtOmschrijving;
    QString FVakCode;
    QDate FTot;
    QDate FVan;
};

class TShowDO : public TShowVolgnummer
{
public:
    QString RecordType() const override { return QStringLiteral("D"); }
    QString FOmschrijving;
    QString FCode;
    QDate FTot;
    QDate FVan;
    QDate FMutualiteit;
};

namespace Frmpersoneelancienniteit {
inline constexpr const char* SettingsSection = "Ancienniteit";
// The period node's text for a load (1 = full time), days and factor.
QString PeriodeTekst(Currency dagen, Currency effectief, const QDate& van, const QDate& tot, double uren,
                     Currency factor);
// Load times 10000 rounded, and as shown (4991 to 5009 show as 5000).
int Ponderatie(double uren);
int PonderatieGetoond(double uren);
// "%g" of a day count.
QString G(Currency value);
} // namespace Frmpersoneelancienniteit

class TPersoneelAncienniteitForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelAncienniteitForm)
public:
    explicit TPersoneelAncienniteitForm(QWidget* parent = nullptr);
    ~TPersoneelAncienniteitForm() override;

    TQumoClientDataSet* CDSDienstAncienniteit() const { return FDienst; }
    TQumoClientDataSet* CDSAncienniteitADD() const { return FADD; }
    TQumoClientDataSet* CDSAncienniteitADDP() const { return FADDP; }
    TQumoClientDataSet* CDSAncienniteitVak() const { return FVak; }
    TQumoClientDataSet* CDSAncienniteitVB() const { return FVB; }
    TQumoClientDataSet* CDSAncienniteitVBSG() const { return FVBSG; }
    TQumoClientDataSet* CDSAncienniteitOpleiding() const { return FOpleiding; }
    TQumoClientDataSet* CDSAncienniteitModule() const { return FModule; }
    TQumoClientDataSet* CDSAfdruk() const { return FAfdruk; }
    QTabWidget* Pages() const { return FPages; }

    // The tree the details went to last (null before any).
    QTreeWidget* TVPeriodes() const { return FTVPeriodes; }
    int JobID() const { return FJobID; }
    int SGID() const { return FSGID; }
    // The datasets refreshed by the last recalculation, in their order.
    const QStringList& Vernieuwd() const { return FVernieuwd; }
    bool ToonDetailsADD() const { return FToonDetailsADD; }
    const TJaarTimeline& JaarList() const { return *FJaarList; }

    // --- actions
    void ACalcExecute();
    void Details(Ancienselectie::TAncSoort soort);
    // The link of a transitional measure: "" when none is shown.
    static QString LinkVoor(const QString& code);

    // --- the tree (public for the print and its tests)
    QTreeWidgetItem* ShowPeriode(QTreeWidgetItem* parent, TPeriodeAncien& periode);
    QTreeWidgetItem* ShowOpdracht(QTreeWidgetItem* parent, TPeriodeOpdracht& opdracht, TPeriodeAncien& periode);
    QTreeWidgetItem* ShowDienstOnderbreking(QTreeWidgetItem* parent, TPeriodeDienstOnderbreking& onderbreking);
    void CheckDetails();
    void AfdrukNodes();
    void ClearJobData();
    QString GetAmbtOmschrijving(int id);
    QString GetSGOmschrijving(int id);
    QString GetPartitieOmschrijving(int id);
    QString GetVakOmschrijving(int id);
    QString GetIMOmschrijving(int id);
    // The detail datasets as the last request left them.
    TQumoClientDataSet* CDSOpdrachten() const { return FOpdrachten; }
    TQumoClientDataSet* CDSDienstonderbrekingen() const { return FDO; }
    TQumoClientDataSet* CDSTBSPA() const { return FTBSPA; }

protected:
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    QString GetReportFileName(const QString& reportName) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TTab;
    QWidget* BuildDienstPage();
    QWidget* BuildRowPage(TTab& tab, TQumoClientDataSet* dataSet, const QStringList& hidden);
    // The record panel of an editable row tab: its own record actions and
    // an editor per field ("ambt", "sg", "im", "vak", "partitie", "ancom",
    // "flag", "datum", "tekst", "vast").
    void BuildRecordPanel(QWidget* page, TQumoClientDataSet* dataSet,
                          const QList<std::tuple<const char*, const char*, const char*>>& velden);
    TQumoClientDataSet* LookupDataSet(const char* provider);
    void MaakDatasets();
    void OpenLookups();
    void LookupsOpenAndReset();
    void AmbtCalcFields(TDataSet& dataSet, const char* prefix, const char* codeVeld, const char* omschrijvingVeld,
                        const char* reserveVeld);
    void NieuweRij(TDataSet& dataSet, const char* prefix, bool& volg);
    void VolgRij(TDataSet& dataSet, bool volg, Ancienselectie::TAncSoort soort);
    void DienstBeforePost(TDataSet& dataSet);
    void UpdateLinkButtons();
    void OpenLink(TQumoClientDataSet* dataSet);
    QTreeWidget* TreeVoor(Ancienselectie::TAncSoort soort) const;

    // --- the rebuild
    void ClearLists();
    void ClearDetailLists();
    void ClearTrees();
    void CheckOpdrachtList(bool partitie);
    void CheckMutualiteit();
    void CheckTBSPA();
    void CheckDOList();
    void CheckGeboortedatum();
    QDate Referentie() const;
    QDate WerkDatumDetails() const;
    Currency GetLimiet(int ambtID);
    Currency GetLimietEffectiefDO(const QString& code) const;
    QTreeWidgetItem* Head(QTreeWidget* tree, TShowEffectief* show, const QString& text);
    void ShowJaarList(QTreeWidgetItem* parent);
    QTreeWidgetItem* Node(QTreeWidgetItem* parent, const QString& text, int image, TShowVolgnummer* show);
    void AfdrukNode(QTreeWidgetItem* node, int& volgnummer);

    TQumoClientDataSet* FDienst = nullptr;
    TDataSource* FDSDienst = nullptr;
    TQumoClientDataSet* FADD = nullptr;
    TQumoClientDataSet* FADDP = nullptr;
    TQumoClientDataSet* FVak = nullptr;
    TQumoClientDataSet* FVB = nullptr;
    TQumoClientDataSet* FVBSG = nullptr;
    TQumoClientDataSet* FOpleiding = nullptr;
    TQumoClientDataSet* FModule = nullptr;
    TQumoClientDataSet* FOpdrachten = nullptr;
    TQumoClientDataSet* FDO = nullptr;
    TQumoClientDataSet* FTBSPA = nullptr;
    TQumoClientDataSet* FGeboorte = nullptr;
    TQumoClientDataSet* FAmbtProps = nullptr;
    TQumoClientDataSet* FBeoordelingen = nullptr;
    TQumoClientDataSet* FBeoordelingenP = nullptr;
    TQumoClientDataSet* FAfdruk = nullptr;
    TQumoClientDataSet* FSelectAmbt = nullptr;
    TQumoClientDataSet* FSelectSG = nullptr;
    TQumoClientDataSet* FSelectIM = nullptr;
    TQumoClientDataSet* FSelectVak = nullptr;
    TQumoClientDataSet* FSelectSJ = nullptr;
    TQumoClientDataSet* FSelectPartitie = nullptr;

    QTabWidget* FPages = nullptr;
    QWidget* FTSPartitie = nullptr;
    QTabWidget* FTADDPages = nullptr;
    QTabWidget* FVBPages = nullptr;
    QTreeWidget* FTVDienst = nullptr;
    QTreeWidget* FTVTBS = nullptr;
    QTreeWidget* FTVADD = nullptr;
    QTreeWidget* FTVVak = nullptr;
    QTreeWidget* FTVVBIM = nullptr;
    QTreeWidget* FTVVBSG = nullptr;
    QTreeWidget* FTVPartitie = nullptr;
    QTreeWidget* FTVOpleiding = nullptr;
    QTreeWidget* FTVModule = nullptr;
    QTreeWidget* FTVPeriodes = nullptr;
    QToolButton* FLinkADD = nullptr;
    QToolButton* FLinkVak = nullptr;
    QToolButton* FLinkADDP = nullptr;
    QAction* FACalc = nullptr;

    std::unique_ptr<TQumoPeriodeList> FOpdrachtList;
    std::unique_ptr<TQumoPeriodeList> FDOList;
    std::unique_ptr<TQumoPeriodeList> FTBSPAList;
    std::unique_ptr<TQumoPeriodeList> FMutualiteitList;
    std::unique_ptr<TBeoordelingsDictionary> FBeoordelingsDictionary;
    std::unique_ptr<TAncienTimeLine> FAncienList;
    std::unique_ptr<TJaarTimeline> FJaarList;
    std::vector<std::unique_ptr<TShowVolgnummer>> FViewItems;
    int FPSID_old = -1;
    int FBeoordelingsMode = -1;
    int FUsedPart = -1;
    int FLoadedPSID = -1;
    int FJobID = -1;
    int FSGID = -1;
    bool FToonDetailsADD = false;
    bool FToonDetailsVak = false;
    bool FToonDetailsVBIM = false;
    bool FToonDetailsVBSG = false;
    bool FBouwt = false;
    QDate FEOS;
    QDate FEOS2022;
    QStringList FVernieuwd;
};
