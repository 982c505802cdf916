#pragma once
// The teacher view of one teaching-load simulation: all its lines held in memory as model lines, shown in an owner-drawn grid of columns the user picks, moves, sizes and sorts on, ticked for bulk work, narrowed by a filter panel, written back in one save and printed on the distribution reports.
//
// The screen opens from the simulations list (link "Leerkrachtverdeling"):
// the list hands it the chosen simulation through SetMasterParams. Nothing
// reaches the server until the user saves ("Sim&ulatie bewaren"); closing
// with changes asks first, printing saves without asking. A locked
// simulation is read only here and on the server.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TDBSearchControl;
class TIDList;
class TLesVerdelingDetail;
class TLesverdelingDetails;
class TLVFilterDetail;
class TLVFilterKlas;
class TLVFilterPersoneel;
class TLVFilterReference;
class TLVFilterToegekend;
class TLVKolom;
class TLVKolomLijst;
class TQumoClientDataSet;
class TQumoDrawGrid;
class TQumoLookupEdit;
class TReference;
class TSortList;
class TStringList;
class TdmLesVerdeling;

// How SorteerKolom orders the column.
enum class TSorteerRichting : quint8 { srToggle, srOpgaand, srNeergaand };

namespace Frmlesverdelingdetails {

// The default visible columns as the settings keep them ("caption,width").
QStringList DefaultKolommen();
// The restored column list with the old caption "klas/groep" turned into
// "Groep type" (60) and "Groep omschrijving" (its own width).
void ConverteerKlasGroep(QStringList& kolommen);
// The width of an item "caption,width": 70 when not a whole number.
int KolomBreedte(const QString& item);

} // namespace Frmlesverdelingdetails

class TLesverdelingSimulatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesverdelingSimulatieForm)
public:
    explicit TLesverdelingSimulatieForm(QWidget* parent = nullptr);
    // Owns: the model's lines, columns and filters that the grid shows
    ~TLesverdelingSimulatieForm() override;

    using TQumoDBForm::SetReadOnly;

    TQumoClientDataSet* CDSLesVerdeling = nullptr;
    TQumoClientDataSet* CDSOpmerkingen = nullptr;
    TQumoClientDataSet* CDSCheckExistingPuntenblad = nullptr;
    TQumoClientDataSet* CDSSelectTitularis = nullptr;
    TQumoClientDataSet* CDSSelectSoortUur = nullptr;

    TdmLesVerdeling* DM() const { return FDM; }

    // --- opening
    // The simulation of the master chain's row (LT_ID, IS_ID, LT_SCHOOLJAAR):
    // the screen reads it at once.
    void SetMasterParams(TDataSource* master);
    // Reads everything again: look-ups, datasets, header and lines.
    void OpenLesverdeling();
    // Reads the lines, filters, sorts and selects the first.
    void ReadLesverderling();
    // The date server jobs get: the master's school year, else the stored
    // start date, else the work date.
    QDate GetWerkDatum() const;

    // --- saving
    void SaveSimulatie();
    // Saves the changes (with the question when asking); false when the
    // user said no or there was nothing to save.
    bool MaybeSave(bool vragen);
    int AantalDeletes() const { return FAantalDeletes; }
    // Removes a line from memory; a stored one is deleted with the next save.
    void DeleteDetail(TLesVerdelingDetail* line);
    // Appends a new line (id below 1) and places it by filter and sort.
    TLesVerdelingDetail* AddDetail();
    bool AutoSave() const { return FAutoSave; }

    // --- the lines
    TLesverdelingDetails& AlleDetails() const { return *FAlleDetails; }
    TLesverdelingDetails& ToonDetails() const { return *FToonDetails; }
    TSortList& SortedDetails() const { return *FSortedDetails; }
    const QList<TLesVerdelingDetail*>& Selection() const { return FSelection; }
    // The line of the grid's selected row; nullptr when none.
    TLesVerdelingDetail* CurrentDetail() const;
    // The line shown in a grid row (row 1 the first); nullptr for the
    // header and rows past the end.
    TLesVerdelingDetail* RowDetail(int row) const;
    void SelectDetail(TLesVerdelingDetail* line);
    void InvalidateRow();
    bool Versleuteld() const;

    // --- columns, sort and filters
    TLVKolomLijst& AlleKolommen() const { return *FAlleKolommen; }
    TLVKolomLijst& UserKolommen() const { return *FUserKolommen; }
    TLVKolomLijst& SortKolommen() const { return *FSortKolommen; }
    TLVKolomLijst& FilterList() const { return *FFilterList; }
    TQumoDrawGrid* Grid() const { return GDetails; }
    // How the header of grid column `col` is drawn: the arrow image of its
    // sort key (1 ascending, 0 descending, -1 when it is none) and its
    // sort rank (-1 when none; the colour is Qumodbgrid::SortColors(rank)).
    int HeaderSortImage(int col) const;
    int HeaderSortRank(int col) const;
    void SorteerKolom(int positie, TSorteerRichting richting, bool toevoegen);
    void FilterDetails();
    void DoSortDetails();
    void Refilter();
    void FilterLeegmaken();
    void HintFilterChecks();
    // Moves the visible column at `van` to `naar` (positions from 0); every
    // column keeps its width.
    void MoveKolom(int van, int naar);
    // The hide-columns dialog's answer: the ticked columns are hidden.
    void KolommenVerbergen(const QList<const TLVKolom*>& verborgen);

    // Makes every control inside the container read only (or editable);
    // disabled editors keep the colours of enabled ones.
    static void SetReadOnly(QWidget* container, bool readOnly);

protected:
    TCloseQueryResult CloseQuery() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

private:
    void MaakKolommen();
    void MaakFilters();
    void MaakSchermdelen();
    void MaakFilterPaneel(QWidget* parent);
    void TakeMaster(TDataSource* master, bool alsParams);
    void VulLijn(TLesVerdelingDetail& line);
    void SchrijfLijn(TLesVerdelingDetail& line);
    void ApplyReadOnly();
    void UpdateActions();
    void BouwKolommen(const QStringList& kolommen, const QStringList& sortering);
    void TekenCel(QPainter& painter, int col, int row, const QRect& rect);
    void MouseDown(Qt::MouseButton button, const QPoint& pos);
    void MouseMove(Qt::MouseButtons buttons, const QPoint& pos);
    void MouseUp(Qt::MouseButton button, const QPoint& pos);
    void ToonDetail();
    void SetRowCount();
    void FilterAan(TLVFilterDetail* filter, bool aan);
    void LookupFilter(TQumoLookupEdit* edit, TLVFilterReference* filter);
    void InstellingGewijzigd();
    void VestigingGewijzigd();
    void NarrowKlassen();
    void DriestandFilter(QCheckBox* box, TLVFilterToegekend* filter);
    void SorteerMenu(TSorteerRichting richting, bool toevoegen);
    void KiesKolommen();

    TdmLesVerdeling* FDM = nullptr;
    TDataSource* DSLesverdeling = nullptr;
    TQumoDrawGrid* GDetails = nullptr;
    QWidget* PTop = nullptr;
    QTabWidget* PCLesverdeling = nullptr;
    QTabWidget* PCDetail = nullptr;
    QWidget* TSOpdracht = nullptr;
    QWidget* TSOpmerking = nullptr;
    QPlainTextEdit* MOpmerking = nullptr;
    QMenu* PMLijnen = nullptr;
    QAction* ABewaren = nullptr;
    QAction* AFilter = nullptr;
    QAction* AFilterLeegmaken = nullptr;
    QAction* ALijsten = nullptr;
    QList<QCheckBox*> FStatistiekChecks;
    QList<QPushButton*> FImportKnoppen;
    QCheckBox* CBGelijkgesteldVak = nullptr;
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

    std::unique_ptr<TLesverdelingDetails> FAlleDetails;
    std::unique_ptr<TLesverdelingDetails> FFilterDetails;
    TLesverdelingDetails* FToonDetails = nullptr;
    std::unique_ptr<TSortList> FSortedDetails;
    QList<TLesVerdelingDetail*> FSelection;
    std::unique_ptr<TLVKolomLijst> FAlleKolommen;
    std::unique_ptr<TLVKolomLijst> FUserKolommen;
    std::unique_ptr<TLVKolomLijst> FSortKolommen;
    std::unique_ptr<TLVKolomLijst> FFilterList;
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
    std::unique_ptr<TIDList> FReadCoopdrachten;
    QList<std::pair<int, TLesVerdelingDetail*>> FCoopdrachten;

    int FAantalDeletes = 0;
    bool FSavingSimulatie = false;
    bool FUserIsChanging = true;
    TLesVerdelingDetail* FNewDetail = nullptr;
    int FNieuwID = 0;
    QString FSchooljaar;
    bool FHeeftSchooljaar = false;
    QDate FWerkdatum;
    bool FAutoSave = false;
    bool LLgroepenZonderIS = false;
    QString FLastUniVidoPath;
    int FISID = -1;
    int FVPID = -1;
    int FLastClickedX = -1;
    int FLastClickedY = -1;
    int FLastClickedRow = -1;
    int FLastClickedCol = -1;
    int FDragKolom = -1;
    bool FDragging = false;
    bool FMail = false;
    int FMailPSID = -1;
    int FCheckSize = 30;
};
