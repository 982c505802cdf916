#pragma once
// The language test results of a person at KBI, as the KBI exchange
// screens show them: a list, the result on three pages ("Fiche", "Extra
// resultaten info", "Heroriënteringsdocument"), a new result of the
// centre, and the checks of a result against the validity of the KBI code
// lists on its test date before it is saved. Its actions queue a
// consultation of a result at KBI, show the result's KBI calls, fetch its
// scanned document (job 400, as the dossier frame does) and cancel a
// result the centre entered (job 401 through the cancel dialog).
//
// The reorientation document of a result (one per result) lives in the
// cabinet "KBIHD" (THerorienteringsDocFrame); bit 2 of "KBR_FLAGS" says
// that it is there.

#include "Frakbidossier.h"

#include "db/Db.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTemporaryFile;
class QToolBar;
class TDMQumo;
class TDocumentsFrame;
class TKast;
class TKasten;
class TMakeWebservicecallDatamodule;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoForm;
class TQumoLookupEdit;

namespace Frakbitestresultaat {

inline constexpr int CallRaadpleegTestresultaat = 2006;
inline constexpr int CallAnnuleerTestresultaat = 2005;
inline constexpr int IdTypeTestresultaat = 2002;
inline constexpr int ObjectTypeTestresultaat = 2002;
inline constexpr int OptiesRaadpleegTestresultaat = 1;
inline constexpr auto Kast = "KBIHD";

// Bits of KBR_FLAGS.
inline constexpr int BitVerwijderdInKBI = 0;
inline constexpr int BitNietDeelgenomen = 1;
inline constexpr int BitHerorienteringsdocument = 2;

// Whether a code row is valid on the date: its start not after it and its
// end not before it, an empty date counting as 0 (so an empty end date is
// before every date).
bool GeldigOp(const QDate& van, const QDate& tot, const QDate& datum);

} // namespace Frakbitestresultaat

// The reorientation documents of a test result.
class THerorienteringsDocFrame : public QWidget
{
public:
    explicit THerorienteringsDocFrame(QWidget* parent = nullptr);
    ~THerorienteringsDocFrame() override;

    void InitFrame(TDataSource* testresultaat);
    void SetCanEdit(bool value);
    bool MagToevoegen() const { return FMagToevoegen; }
    TDocumentsFrame* Documenten() const { return FDocumenten; }
    TKast* KastHD() const { return FKast; }
    QProgressBar* Voortgang() const { return FVoortgang; }
    // What the documents frame asks by name.
    QVariant ExtraParameter(const QString& naam) const;
    // Reads the list of the current result again.
    void Herlaad();

private:
    bool KanToevoegen() const;
    void NaWijziging();
    void Voortgangsstap(int soort, int waarde);

    TDataSourceWatch FBron;
    TDocumentsFrame* FDocumenten = nullptr;
    QProgressBar* FVoortgang = nullptr;
    std::unique_ptr<TKasten> FKasten;
    TKast* FKast = nullptr;
    bool FMagToevoegen = false;
    bool FCanEdit = false;
    qint64 FGeladen = -2;
};

class TKBITestresultaatFrame : public QWidget
{
public:
    explicit TKBITestresultaatFrame(QWidget* parent = nullptr);
    // Owns: the temporary files of the fetched documents.
    ~TKBITestresultaatFrame() override;

    // --- links of the host screen
    TDMQumo* FDM = nullptr;
    TKBIVeld FSCID;
    TKBIVeld FISID;
    TKBIVeld FSCNR;
    TKBIVeld FRRNR;
    TKBIVeld FBisNR;
    void SetSenderForm(TQumoForm* form);
    TQumoForm* SenderForm() const { return FSenderForm; }
    int JobID() const { return FJobID; }
    void SetCanEdit(bool value);
    bool CanEdit() const { return FCanEdit; }

    TQumoClientDataSet* CDSTestresultaat() const { return FCDSTestresultaat; }
    TDataSource* DSTestresultaat() const { return FDSTestresultaat; }
    // The code lists by their description ("Testcode", "Testversie",
    // "Spreekresultaat", ...) or name ("Testtypes", "Contactpersonen",
    // "Loopbanen").
    TQumoClientDataSet* Lijst(const QString& naam) const;
    TQumoLookupEdit* Picker(const QString& veld) const { return FPickers.value(veld); }
    QTabWidget* Paginas() const { return FPaginas; }
    QWidget* PaginaHerorientering() const { return FPaginaHD; }
    THerorienteringsDocFrame* HDFrame() const { return FHDFrame; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QStringList DocumentBestanden() const;

    // --- actions
    QAction* ARaadpleegTestresultaat = nullptr;
    QAction* AKBICommunicatie = nullptr;
    QAction* ARaadpleegDocument = nullptr;
    QAction* AAnnuleerTestresultaat = nullptr;
    void RaadpleegTestresultaat();
    void KBICommunicatie();
    void RaadpleegDocument();
    void AnnuleerTestresultaat();
    void UpdateActions();
    // Runs after the actions followed the current result (the host passes
    // its edit right on).
    std::function<void()> NaUpdate;
    // Whether the current result is the centre's: its centre number is the
    // institution number or the institution entered it.
    bool VanHetCentrum() const;

    // The filter a picker's list gets while it is open, and its end.
    void OpenPicker(const QString& veld);
    void SluitPicker(const QString& veld);
    // The checks before a result is saved (raise with the first failure).
    void Controleer(TDataSet& ds);
    void NieuwResultaat(TDataSet& ds);
    void ZetTestresultaatVelden(TDataSet& ds);

private:
    struct TPickerDef;
    void MaakLijsten();
    void MaakFiche(QWidget* pagina);
    void MaakExtra(QWidget* pagina);
    TQumoLookupEdit* MaakPicker(QWidget* parent, const char* veld, TQumoClientDataSet* lijst, const char* id,
                                const char* tekst);
    void KopieerNiveaus();
    void OpenLijsten();
    void HerlaadLoopbanen();
    void TestTypeGewijzigd();
    void TestGewijzigd();
    void WisNiveaus();
    int Institutie() const;
    QString Instellingsnummer() const;
    QDate Testdatum() const;
    Frakbidossier::TDocumentRoute Route();

    QTabWidget* FPaginas = nullptr;
    QWidget* FPaginaHD = nullptr;
    QToolBar* FToolbar = nullptr;
    QMenu* FMenu = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    THerorienteringsDocFrame* FHDFrame = nullptr;
    TQumoForm* FSenderForm = nullptr;
    int FJobID = -1;
    bool FCanEdit = false;
    bool FBezig = false;
    TMakeWebservicecallDatamodule* FWSCDM = nullptr;
    std::vector<std::unique_ptr<QTemporaryFile>> FBestanden;

    TQumoClientDataSet* FCDSTestresultaat = nullptr;
    TDataSource* FDSTestresultaat = nullptr;
    TQumoClientDataSet* FCDSDocument = nullptr;
    QHash<QString, TQumoClientDataSet*> FLijsten;
    QHash<QString, TQumoLookupEdit*> FPickers;
    QHash<QString, std::function<bool(TDataSet&)>> FPickerFilters;
    TScreenData FData{this};
};
