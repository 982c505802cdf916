#pragma once
// A participant's KBI dossier consulted live through MAGDA, the tab "MAGDA
// KBI uitwisseling" below a participant or an HVN registration: "Raadpleeg
// KBI" runs job 513 on a worker thread (the button stays disabled while it
// runs), reports how it went ("Laatste resultaat": "Geslaagd", "Geslaagd
// met uitzonderingen" with the reply's message and the page
// "Uitzonderingen", "Mislukt"), and the 25 pages show the stored dossier
// (the newest of the participant on the service in use, or the one the HVN
// row points at). A page opens its lists when it becomes active; a list
// below another follows that list's row. Moving in the master list or the
// institution list shows the page again. The service (production or test,
// the database option) chooses the dossier and the address shown. A screen
// closed during a consultation lets the worker go on alone: its job is
// cleaned when the worker ends. Read-only; the print "KBI Dossier".

#include "db/Db.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TDataSource;
class TJobThread;
class TQumoClientDataSet;

class TVWOCursistMAGDAKBIForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistMAGDAKBIForm)
public:
    static constexpr int JobMAGDAKBI = 513;
    static constexpr int PaginaUitzonderingen = 24;

    struct TLijstDef;

    explicit TVWOCursistMAGDAKBIForm(QWidget* parent = nullptr);
    // Owns: the worker of a running consultation, let go to finish alone.
    ~TVWOCursistMAGDAKBIForm() override;

    // 0 production, 1 test; -1 before the master is set.
    int URLLocation() const { return FURLLocation; }
    int JobID() const { return FJobID; }
    bool IsHVN() const { return !FHAIDVeld.isEmpty(); }
    bool Running() const { return FJobThread != nullptr; }
    bool ExceptionRaised() const { return FExceptionRaised; }
    QString LaatsteResultaat() const { return FLaatsteResultaat; }
    QString URL() const;
    QTabWidget* Paginas() const { return FPaginas; }
    // The dossier id the HVN row points at (0 for a participant).
    int MKDID() const;
    TQumoClientDataSet* CDSMAGDAKBIDossier() const { return FCDSMAGDAKBIDossier; }
    TQumoClientDataSet* CDSRepliek() const { return FCDSRepliek; }
    // A list of a page by its name ("Personalia", "Contract", ...).
    TQumoClientDataSet* Lijst(const QString& naam) const;
    QStringList PaginaTitels() const;

    // "Raadpleeg KBI".
    void RaadpleegKBI();
    // Shows the active page (step 6): the dossier and the page's lists.
    void ToonPagina();
    // The job data of job 513; raises when the participant has no INSZ.
    QVariant GetJobdata() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

private:
    struct TLijst;
    struct TKoppeling;

    void MaakPaginas();
    void ZetMaster(TDataSource* master);
    void Ontkoppel();
    void MasterBewogen();
    QString MasterSleutel() const;
    void ToonURL();
    void DoAfterJob();
    void JobFout(const QString& message);
    void ToonResultaat(const QString& tekst);
    void SluitAlles();
    void OpenDossier();
    void OpenLijst(TLijst& lijst);
    void OpenDetails(const TLijst& master);
    QVariant MasterWaarde(const QString& veld) const;
    QVariant ISWaarde() const;
    void Sluiten();

    // The master list and, where it is another one, the institution list
    // above it.
    TDataSourceWatch FMasterWatch;
    TDataSourceWatch FISWatch;
    bool FISIsMaster = false;
    TDataSource* ISBron() const { return FISIsMaster ? FMasterWatch.Source() : FISWatch.Source(); }
    QString FSleutel;
    QString FLLIDVeld;
    QString FRRNrVeld;
    QString FBisNrVeld;
    QString FISIDVeld;
    QString FHAIDVeld;
    QString FMKDTestVeld;
    QString FMKDProdVeld;
    QString FMKDVeld;
    int FURLLocation = -1;
    int FJobID = -1;
    TJobThread* FJobThread = nullptr;
    std::shared_ptr<TKoppeling> FKoppeling;
    bool FExceptionRaised = false;
    bool FGesloten = false;
    bool FGetoond = false;
    QString FLaatsteResultaat;

    TQumoClientDataSet* FCDSDossierLL = nullptr;
    TQumoClientDataSet* FCDSDossierHVN = nullptr;
    TQumoClientDataSet* FCDSMAGDAKBIDossier = nullptr;
    TQumoClientDataSet* FCDSRepliek = nullptr;
    TQumoClientDataSet* FCDSURL = nullptr;
    TDataSource* FPersonalia = nullptr;
    // Per page its lists, in the order they open.
    std::vector<std::vector<std::shared_ptr<TLijst>>> FLijsten;

    QCheckBox* CBMutatiesContext = nullptr;
    QPushButton* BRaadpleegKBI = nullptr;
    QLabel* LBURL = nullptr;
    QLabel* LBTestomgeving = nullptr;
    QLabel* LBLaatsteResultaat = nullptr;
    QProgressBar* PBVoortgang = nullptr;
    QTabWidget* FPaginas = nullptr;
};
