#pragma once
// The teacher view of one teaching-load simulation: all its lines held in memory as model lines, shown in an owner-drawn grid of columns the user picks, moves, sizes and sorts on, ticked for bulk work, narrowed by a filter panel, written back in one save and printed on the distribution reports.
//
// The screen opens from the simulations list (link "Leerkrachtverdeling"):
// the list hands it the chosen simulation through SetMasterParams. Nothing
// reaches the server until the user saves ("Sim&ulatie bewaren"); closing
// with changes asks first, printing saves without asking. A locked
// simulation is read only here and on the server.

#include "Frmlesverdelingbasis.h"

#include "rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QTableWidget;
class TLVFilterGepresteerd;
class TLVStatistiek;
class TLVStatistiekPers;
class TQumoMassMailer;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;
class TLesverdelingDetails;
class TLijstenForm;
class TDBSearchControl;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TLVFilterKlas;
class TLVFilterPersoneel;
class TLVFilterReference;
class TLVFilterToegekend;
class TLVKolom;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Frmlesverdelingdetails {

// The default visible columns as the settings keep them ("caption,width").
QStringList DefaultKolommen();

// The grade-2 denominators of the "Extra" tab: per staff member the share of
// his or her grade-3 lines that are not PV (numerator minus extra hours over
// the denominator, summed and rounded to four decimals) sets every grade-2
// line that is not PV to 21 below 0.5 and to 20 from 0.5; a staff member
// without such grade-3 hours keeps his or her denominators, lines without a
// staff member are left alone. Changed lines are marked changed; the result
// is the number of staff members with a changed line.
int PasNoemersGraad2Aan(TLesverdelingDetails& lijnen);

// The hours a staff member still needs for a full assignment under the
// denominators 20, 21, 22, 24, 29 and 32 ("%3.1f/20 - ..."), from his total
// weighting; empty when nothing is missing.
QString UrenNodig(double totaalPonderatie);

// The hours one substitute teacher takes over of a line.
class THourO
{
public:
    explicit THourO(double hours) : FHours(hours) {}
    double FHours;
};

} // namespace Frmlesverdelingdetails

class TLesverdelingSimulatieForm : public TLesverdelingSimulatieBasisForm
{
    QUMO_FORM_CLASS(TLesverdelingSimulatieForm)
public:
    explicit TLesverdelingSimulatieForm(QWidget* parent = nullptr);
    ~TLesverdelingSimulatieForm() override;

    TQumoClientDataSet* CDSSelectTitularis = nullptr;
    TQumoClientDataSet* CDSSelectSoortUur = nullptr;

    // --- the "Extra" tab
    // The server job's twelve values (job 138) for one operation.
    QVariantList JobArgs(int soort, int bron, int vlaggen, int soortUur, bool zelfdeSchooljaar,
                         bool vervangers) const;
    // The kind of hour to set: -1 while "Soort uur instellen op" is cleared;
    // a client error when it is ticked without a choice.
    int KiesSoortUur() const;
    void ImportOpdrachten();
    void CopyLesverdeling();
    void AtoOpvullen();
    void ImportUnivido();
    void EdtExport();
    void Graad2Noemer();
    int JobID() const { return FJobID; }
    const QString& LastUniVidoPath() const { return FLastUniVidoPath; }

    // --- the line editor under the grid
    // Fills the editors from the line (nullptr: empties them).
    void Showdetail(TLesVerdelingDetail* line);
    void ClearEdits();
    // The lines whose main line is `line`, in the order of all lines.
    QList<TLesVerdelingDetail*> CoLeerkrachten(const TLesVerdelingDetail* line) const;
    int CountCoLeerkrachten(const TLesVerdelingDetail* line) const;
    // Asks "Er zijn n co-leerkrachten bij deze lijn. " + the question when
    // the line has co-assignment lines; No ends the operation (EAbort).
    void CheckCoLeerkrachten(const TLesVerdelingDetail* line, const QString& vraag);
    // Gives the line a co-assignment line without staff member, titular,
    // status and plage hours, and selects it.
    TLesVerdelingDetail* MaakColeerkracht(TLesVerdelingDetail* line);
    // Deletes the line's co-assignment lines and selects the line.
    void VerwijderCoLeerkracht(TLesVerdelingDetail* line);

    // --- line operations, in memory until the simulation is saved
    // A new empty line, or a copy of `bron` (not co-taught itself); it
    // stays on show under the filters until another row is chosen.
    TLesVerdelingDetail* AddNewDetail(bool selecteren, const TLesVerdelingDetail* bron = nullptr) override;
    TLesVerdelingDetail* CopyDetail(const TLesVerdelingDetail* line, bool selecteren);
    // Asks about the line's co-assignment lines first (No: EAbort).
    void DeleteDetail(TLesVerdelingDetail* line) override;
    // The first amounts go to selected copies without plage and extra
    // hours, the last one to the line itself.
    void SplitVolume(TLesVerdelingDetail* line, const QList<Currency>& bedragen);
    // One line per part of the line's lesson group.
    void SplitGroep(TLesVerdelingDetail* line);
    // The substitution dialog on the current line.
    void VervangPersoneelslid();
    // The teachers (staff ids) with their hours take the current line, the
    // first the line itself, the others copies of it.
    void CreateVervangingen(const QList<std::pair<int, Frmlesverdelingdetails::THourO>>& leerkrachten,
                            bool titularis);
    // The pupil-group dialog on the current line.
    void ShowLesGroepDialog();
    // Fills the line from the current row of the grid of the last drop.
    void UpdateDetailFromDrop(TLesVerdelingDetail* line);
    // A drop of a row of the lists window on grid row `row` (1 the first
    // line); `rechts`: the drag was made with the right mouse button.
    // False when the drop is refused.
    bool AcceptDrop(TQumoDBgrid* bron, int row, bool rechts) const;
    void DropOp(TQumoDBgrid* bron, int row, bool rechts, const QPoint& globalPos);
    TLijstenForm* Lijsten() const { return FLijsten; }

    // --- the statistics tabs, counted when shown or their box is clicked
    void CalcStatsPers();
    void CalcStatsSchool();
    void CalcStatsIngVak();
    void CalcStatsOffVak();
    // The drill-downs of the selected staff row and subject row.
    void ToonPersDetails();
    void ToonVakDetails(bool officieel);
    // Mails every staff member of the staff statistic the chosen form.
    void Mailen();
    TQumoMassMailer& Mailer() const { return *FMailer; }
    QMenu* PMDragDropMenu() const { return PMDragDrop; }
    // The lists window's grid that made the drag data; nullptr otherwise.
    TQumoDBgrid* DragBron(const QMimeData* data) const;

protected:
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void LesverdelingGeopend() override;
    void LeegFilterEdits() override;
    void UpdateActions() override;
    void ToonDetail() override;
    void ApplyReadOnly() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MaakKolommen();
    void MaakFilters();
    void MaakSchermdelen();
    void MaakFilterPaneel(QWidget* parent) override;
    void MaakExtra(QWidget* extra);
    void InstellingGewijzigd();
    void VestigingGewijzigd();
    void NarrowKlassen();
    void DriestandFilter(QCheckBox* box, TLVFilterToegekend* filter);
    void MaakEditor(QWidget* page) override;
    void MaakLijnActies() override;
    void UpdateLijnActies() override;
    void VoorDelete() override;
    void SaveRefLookupEdit(const QString& property, bool kopieren, TQumoCustomLookupEdit* edit,
                           const char* idVeld, const char* codeVeld, const char* omschrijvingVeld);
    void SaveRefSearch(TLesVerdelingDetail& line, const QString& property, bool kopieren, TQumoCustomLookupEdit* edit,
                       const char* idVeld, const char* codeVeld, const char* omschrijvingVeld);
    void VakGewijzigd();
    void ControleerNieuweWaarde(bool personeel, qint64 id);
    void CoLeerkrachtGeklikt(bool aan);
    void OpenLijsten();
    void VulUitDrop(TLesVerdelingDetail& line);
    void Drop(int mode);
    void MaakStatistieken() override;
    // The report of the chosen form; empty when none is chosen.
    QString MailReport() const;

    QAction* ALijsten = nullptr;
    QAction* ACopyLine = nullptr;
    QAction* ASplitLineByVolume = nullptr;
    QAction* ASplitByGroup = nullptr;
    QAction* AReplace = nullptr;
    QAction* ACoLeerkracht = nullptr;
    QAction* AGoCoopdracht = nullptr;
    QAction* ALeerlingGroepen = nullptr;
    QMenu* PMDragDrop = nullptr;
    QAction* mnuToevoegen = nullptr;
    QAction* mnuWijzigenRecord = nullptr;
    QAction* mnuWijzigenSelectie = nullptr;

    // The editor.
    QWidget* POpdracht = nullptr;
    QWidget* PPersoneel = nullptr;
    QWidget* PCoopdracht = nullptr;
    TQumoLookupEdit* EInstelling = nullptr;
    TQumoLookupEdit* EVestigingsplaats = nullptr;
    TDBSearchControl* EVAK = nullptr;
    TQumoLookupEdit* ESOORTUUR = nullptr;
    QLineEdit* EAANTALUREN = nullptr;
    QLineEdit* EVOLLEDIGEUREN = nullptr;
    QLineEdit* EKlasGroep = nullptr;
    QPushButton* SBKlas = nullptr;
    TQumoLookupEdit* ELEERJAAR = nullptr;
    TQumoLookupEdit* EGRAAD = nullptr;
    TQumoLookupEdit* EONDERWIJSVORM = nullptr;
    QLineEdit* EUrenExtra = nullptr;
    QLineEdit* EUrenPlage = nullptr;
    QLabel* LRubricering = nullptr;
    TQumoLookupEdit* EPersoneelslid = nullptr;
    TQumoLookupEdit* ETitularis = nullptr;
    TQumoLookupEdit* EAdmToestand = nullptr;
    QCheckBox* ECoLeerkracht = nullptr;
    QLabel* LCoPersoneelslid = nullptr;
    QLabel* LCoTitularis = nullptr;

    // The statistics tabs.
    std::unique_ptr<TLVStatistiekPers> FStatPersoneel;
    std::unique_ptr<TLVStatistiek> FStatPersPrest;
    std::unique_ptr<TLVStatistiek> FStatPersNietPrest;
    std::unique_ptr<TLVStatistiek> FStatGraad;
    std::unique_ptr<TLVStatistiek> FStatOndVorm;
    std::unique_ptr<TLVStatistiek> FStatLeerjaar;
    std::unique_ptr<TLVStatistiek> FStatRubricering;
    std::unique_ptr<TLVStatistiek> FStatSoortUur;
    std::unique_ptr<TLVStatistiek> FStatSchool;
    std::unique_ptr<TLVStatistiek> FStatIngVak;
    std::unique_ptr<TLVStatistiek> FStatIngVakDetails;
    std::unique_ptr<TLVStatistiek> FStatOffVak;
    std::unique_ptr<TLVStatistiek> FStatOffVakDetails;
    std::unique_ptr<TLVFilterReference> FFilterPersoneelsLid;
    std::unique_ptr<TLVFilterReference> FFilterTitularis;
    std::unique_ptr<TLVFilterGepresteerd> FFilterGepresteerd;
    std::unique_ptr<TLVFilterGepresteerd> FFilterNietGepresteerd;
    std::unique_ptr<TLVFilterReference> FFilterStatInstelling;
    std::unique_ptr<TLVFilterReference> FFilterIngVak;
    std::unique_ptr<TLVFilterReference> FFilterStatOffVak;
    QTableWidget* GStatPers = nullptr;
    QTableWidget* GStatPersPrest = nullptr;
    QTableWidget* GStatPersNietPrest = nullptr;
    QTableWidget* GStatLeerjaar = nullptr;
    QTableWidget* GStatGraad = nullptr;
    QTableWidget* GStatOndVorm = nullptr;
    QTableWidget* GStatSchool = nullptr;
    QTableWidget* GStatRubricering = nullptr;
    QTableWidget* GStatSoortUur = nullptr;
    QTableWidget* GStatIngvak = nullptr;
    QTableWidget* GStatIngVakDetails = nullptr;
    QTableWidget* GStatOffVak = nullptr;
    QTableWidget* GStatOffVakDetails = nullptr;
    QLabel* LPSSummaryPS_OMSCHRIJVING = nullptr;
    QLabel* LPS_PONDERATIETOTAAL10000 = nullptr;
    QLabel* LPS_URENNODIG = nullptr;
    QLabel* LPS_PONDERATIE10000 = nullptr;
    QLabel* LPS_PONDERATIENG10000 = nullptr;
    QLabel* DBIVOmschrijving = nullptr;
    QLabel* DBIVUren = nullptr;
    QLabel* DBOVomschrijving = nullptr;
    QLabel* DBOVUren = nullptr;
    QCheckBox* CBPerPersFiltered = nullptr;
    QCheckBox* CBPerSchoolFiltered = nullptr;
    QCheckBox* CBPerIngVakFiltered = nullptr;
    QCheckBox* CBPerOffVakFiltered = nullptr;
    QComboBox* CBMailenFormulier = nullptr;
    QAction* AMailen = nullptr;
    QProgressBar* PBTransfer = nullptr;
    std::unique_ptr<TQumoMassMailer> FMailer;

    TLijstenForm* FLijsten = nullptr;
    TQumoDBgrid* FDropFromGrid = nullptr;
    TLesVerdelingDetail* FDroppedOnDetail = nullptr;
    int FDropInstelling = -1;
    QCheckBox* CBImportGelijkstelVak = nullptr;
    QCheckBox* CBSetSoortUur = nullptr;
    TQumoLookupEdit* LESoortUur = nullptr;
    QLabel* LLesuurCurist = nullptr;
    QPushButton* SBGraad2Noemer = nullptr;
    QPushButton* SBATOOpvullen = nullptr;
    QPushButton* SBCopy = nullptr;
    QPushButton* SBImportOpdrachten = nullptr;
    QPushButton* SPImportUniVido = nullptr;
    QPushButton* SBEDTLesverdelingExport = nullptr;
    QRadioButton* rbEDTLesverdelingExportAll = nullptr;
    QRadioButton* rbEDTLesverdelingExportFiltered = nullptr;
    QCheckBox* CBPersoneelslid = nullptr;
    QCheckBox* CBTitularis = nullptr;
    TQumoLookupEdit* LEGraad = nullptr;
    TQumoLookupEdit* LEJaar = nullptr;
    TQumoLookupEdit* LEOnderwijsVorm = nullptr;
    TQumoLookupEdit* LEKlas = nullptr;
    TQumoLookupEdit* LEVak = nullptr;
    TQumoLookupEdit* LEPersoneel = nullptr;
    TQumoLookupEdit* LEinstelling = nullptr;
    TQumoLookupEdit* LEVestigingsplaats = nullptr;
    TDBSearchControl* SEOffVak = nullptr;

    std::unique_ptr<TLVKolom> FDefaultSortKolom;
    std::unique_ptr<TLVFilterPersoneel> FFilterPersoneel;
    std::unique_ptr<TLVFilterKlas> FFilterKlas;
    std::unique_ptr<TLVFilterToegekend> FFilterPersIngevuld;
    std::unique_ptr<TLVFilterToegekend> FFilterTitIngevuld;
    std::unique_ptr<TLVFilterReference> FFilterVak;
    std::unique_ptr<TLVFilterReference> FFilterOndVorm;
    std::unique_ptr<TLVFilterReference> FFilterJaar;
    std::unique_ptr<TLVFilterReference> FFilterGraad;
    std::unique_ptr<TLVFilterReference> FFilterInstelling;
    std::unique_ptr<TLVFilterReference> FFilterVestigingsplaats;
    std::unique_ptr<TLVFilterReference> FFilterOffVak;

    QString FLastUniVidoPath;
    // The copy's job id, taken once per screen.
    int FJobID = -1;
    int FISID = -1;
    int FVPID = -1;
    bool FMail = false;
    int FMailPSID = -1;
};
