#pragma once
// A person's KBI dossier on fourteen pages, as the KBI exchange screens
// show it: the contact data and intake codes (pages 0 and 1) and twelve
// lists that open when their page shows. Its actions queue a consultation
// of the dossier at KBI (a call, or job 439 for a person without a dossier
// on the screen), show the dossier's KBI calls, and fetch the photo, a
// residence or a verification document from KBI (job 400) and open it.
//
// The host screen links the frame to its master chain (SetVeld: "SC_ID",
// "IS_ID", "SC_INSTELLINGSNUMMER", the participant id and the national
// number), gives it the session module and, when it shows, itself as the
// screen that runs the jobs (SetSenderForm: one job id per frame, reused
// for every document and cleaned after each). Each fetched document goes
// to a temporary file of its own (unique name, readable by the user only),
// removed when the frame goes.

#include "db/Db.h"
#include "widgets/Screendata.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QTabWidget;
class QTemporaryFile;
class QToolBar;
class TDMQumo;
class TMakeWebservicecallDatamodule;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoForm;

// A field of the host screen's master chain, read at each use; it lets go
// when its data source goes.
class TKBIVeld
{
public:
    void Set(TDataSource* source, const QString& field);
    void Clear();
    TDataSource* Source() const { return FWatch.Source(); }
    TField* Field() const;
    // Set: its source is there and its dataset has the field.
    bool IsSet() const { return Field() != nullptr; }
    // Null when not set, closed or empty.
    QVariant Value() const;
    bool IsNull() const;

private:
    TDataSourceWatch FWatch;
    QString FVeld;
};

namespace Frakbidossier {

inline constexpr int JobKBIDocument = 400;
inline constexpr int JobRaadpleegDossier = 439;
inline constexpr int CallRaadpleegDossier = 2002;
inline constexpr int IdTypeDossier = 2001;
inline constexpr int OptiesRaadpleegDossier = 3;
inline constexpr int DocumentBron = 2010;

// What the desktop's shell said when it could not open a file, by its
// numbered result; empty for any result above 32 (success) or unknown.
QString ShellFout(int resultaat);

// The live-call data and the fetch of one KBI document, as both KBI
// frames run it: job 400 by the sender with the frame's job id, the list
// "DSPKBISelectDocument", the contents written to a new private file the
// caller keeps (and removes), opened with the desktop's program. The job is
// cleaned and the cursor popped in every case.
struct TDocumentRoute
{
    TDMQumo* DM = nullptr;
    TQumoForm* Sender = nullptr;
    int JobID = -1;
    const TKBIVeld* SCID = nullptr;
    const TKBIVeld* ISID = nullptr;
    TQumoClientDataSet* Document = nullptr;
    std::vector<std::unique_ptr<QTemporaryFile>>* Bestanden = nullptr;
};
// Raises the missing live-call data's message ("Kon de databank niet
// bepalen", "Kon de school niet bepalen", "Kon de instelling niet
// bepalen").
void ControleerLiveCallData(const TDocumentRoute& route);
QVariant DocumentJobData(const TDocumentRoute& route, const QString& documentID);
// The file the document went to.
QString HaalDocument(const TDocumentRoute& route, const QString& documentID);

} // namespace Frakbidossier

class TKBIDossierFrame : public QWidget
{
public:
    explicit TKBIDossierFrame(QWidget* parent = nullptr);
    // Owns: the temporary files of the fetched documents.
    ~TKBIDossierFrame() override;

    // The page captions, in order.
    static QStringList PaginaTitels();

    // --- links of the host screen
    TDMQumo* FDM = nullptr;
    TKBIVeld FSCID;
    TKBIVeld FISID;
    TKBIVeld FSCNR;
    TKBIVeld FLLID;
    TKBIVeld FINSZ;
    void SetSenderForm(TQumoForm* form);
    TQumoForm* SenderForm() const { return FSenderForm; }
    int JobID() const { return fJOBID; }

    TQumoClientDataSet* CDSDossier() const { return FCDSDossier; }
    TDataSource* DSDossier() const { return FDSDossier; }
    // The list of a page (2 to 13); nullptr for pages 0 and 1.
    TQumoClientDataSet* Lijst(int pagina) const;
    TQumoClientDataSet* CodeLijst(const QString& type) const;
    QTabWidget* Paginas() const { return FPaginas; }
    TMakeWebservicecallDatamodule* WSCDM() const { return FWSCDM; }
    // The files of the documents fetched so far (removed with the frame).
    QStringList DocumentBestanden() const;

    // --- actions
    QAction* ARaadpleegDossier = nullptr;
    QAction* AKBICommunicatie = nullptr;
    QAction* ARaadpleegFoto = nullptr;
    QAction* ARaadpleegVerblijfsdocument = nullptr;
    QAction* ARaadpleegVerificatiedocument = nullptr;
    void RaadpleegDossier();
    void KBICommunicatie();
    void RaadpleegDocument(const QString& documentID);
    void UpdateActions();

    // After the dossier opened or reopened: the lists of the pages close
    // and the active page's list opens.
    void DossierGeopend();
    void ToonPagina();
    // Runs after the dossier opened (the host's title line).
    std::function<void()> NaOpenen;

private:
    void MaakPagina0();
    void MaakPagina1();
    void MaakLijstPagina(int pagina, const char* provider);
    QWidget* Veld(QWidget* parent, const char* veld, const char* label);
    QWidget* CodeVeld(QWidget* parent, const char* veld, const char* label, const char* type);
    Frakbidossier::TDocumentRoute Route();
    void ZetLijstVelden(int pagina, TDataSet& ds);

    QTabWidget* FPaginas = nullptr;
    QToolBar* FToolbar = nullptr;
    TQumoForm* FSenderForm = nullptr;
    int fJOBID = -1;
    TMakeWebservicecallDatamodule* FWSCDM = nullptr;
    std::vector<std::unique_ptr<QTemporaryFile>> FBestanden;
    bool FBezig = false;

    TQumoClientDataSet* FCDSDossier = nullptr;
    TDataSource* FDSDossier = nullptr;
    TQumoClientDataSet* FCDSDocument = nullptr;
    QList<TQumoClientDataSet*> FLijsten;
    QList<TDataSource*> FLijstBronnen;
    QHash<QString, TQumoClientDataSet*> FCodeLijsten;
    QList<TDataSource*> FCodeBronnen;
    TScreenData FData{this};
};
