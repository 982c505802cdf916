#pragma once
// What the two editors of a simulation's lines share: the lines read from the simulation into model lines,
// the owner-drawn grid of the columns the user picks, moves, sizes and sorts on, the selection ticked in its
// first column, the filter list, the settings of the columns and the save of the changed lines.
//
// The teacher view (TLesverdelingSimulatieForm) and the hour view
// (TUurverdelingSimulatieForm) derive from it; each builds its own column
// catalogue, filter panel, pages and dataset rules.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>

class QIcon;
class QToolBar;
class QAction;
class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TIDList;
class TLesVerdelingDetail;
class TLesverdelingDetails;
class TLVFilterDetail;
class TLVFilterReference;
class TLVKolom;
class TLVKolomLijst;
class TLVStatistiek;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDrawGrid;
class TQumoLookupEdit;
class TReference;
class TSelectLesVerdelingForm;
class TSortList;
class TdmLesVerdeling;

// How SorteerKolom orders the column.
enum class TSorteerRichting : quint8
{
    srToggle,
    srOpgaand,
    srNeergaand
};

namespace Frmlesverdelingdetails {

// The restored column list with the old caption "klas/groep" turned into
// "Groep type" (60) and "Groep omschrijving" (its own width).
void ConverteerKlasGroep(QStringList& kolommen);
// The width of an item "caption,width": 70 when not a whole number.
int KolomBreedte(const QString& item);

} // namespace Frmlesverdelingdetails

// One column of a view's catalogue: its kind (0 reference code,
// 1 reference description, 2 currency, 3 currency or empty, 4 text,
// 5 co-lesson, 6 yes/no, 7 integer), caption, size and line property.
struct TKolomDef
{
    const char* Caption;
    int Soort;
    int Size;
    const char* Property;
};

// Every column a line of a simulation has, in catalogue order.
std::span<const TKolomDef> LijnCatalogus();

class TLesverdelingBasisForm : public TQumoDBForm
{
public:
    ~TLesverdelingBasisForm() override;

    using TQumoDBForm::SetReadOnly;

    TQumoClientDataSet* CDSLesVerdeling = nullptr;
    TQumoClientDataSet* CDSOpmerkingen = nullptr;
    // Only the teacher view reads which lines have a score sheet.
    TQumoClientDataSet* CDSCheckExistingPuntenblad = nullptr;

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
    virtual void DeleteDetail(TLesVerdelingDetail* line);
    // Appends a new line (id below 1) and places it by filter and sort.
    TLesVerdelingDetail* AddDetail();
    bool AutoSave() const { return FAutoSave; }
    TLesVerdelingDetail* NewDetail() const { return FNewDetail; }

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
    // `beheertCoOpdracht`: the view writes the co-lesson link, the co-teacher
    // bit and the extra and plage hours of a line; the other view keeps them
    // as stored.
    TLesverdelingBasisForm(QWidget* parent, bool beheertCoOpdracht);

    TCloseQueryResult CloseQuery() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

    // --- what a view adds
    // The simulation's record is read; the lines follow.
    virtual void LesverdelingGeopend() {}
    // Empties the view's filter controls without their change events.
    virtual void LeegFilterEdits() = 0;
    // Fills the editor pages from the current line (none: empties them).
    virtual void ToonDetail();
    virtual void UpdateActions();
    virtual void ApplyReadOnly();

    // --- building blocks of the views
    // All columns of the view, in catalogue order; "ID" for the user 0.
    void MaakCatalogus(std::span<const TKolomDef> catalogus);
    // The grid with its drawing, mouse handling and row changes.
    void MaakGrid(QWidget* parent);
    // The submenu "Sortering" of the grid's pop-up menu.
    void MaakSorteerMenu(QMenu* menu);
    // The remark page's editor, writing into the current line.
    void MaakOpmerking(QWidget* page);
    // A filter look-up in the filter panel.
    TQumoLookupEdit* FilterLookup(QWidget* parent, const char* naam, TQumoClientDataSet* data, const char* id,
                                  const char* display, TLVFilterReference* filter);
    void FilterAan(TLVFilterDetail* filter, bool aan);
    void LookupFilter(TQumoLookupEdit* edit, TLVFilterReference* filter);
    void SorteerMenu(TSorteerRichting richting, bool toevoegen);
    void KiesKolommen();
    void SetRowCount();
    // Sets the grid's shown and sort columns from saved lists.
    void BouwKolommen(const QStringList& kolommen, const QStringList& sortering);
    // The column and sort lists of the settings, converted, with the
    // defaults when none were saved.
    void LeesKolomInstellingen(TCustomIniFile& ini, const QString& section,
                               const QStringList& defaultKolommen, const QStringList& defaultSortering,
                               QStringList& kolommen, QStringList& sortering);
    void SchrijfKolomInstellingen(TCustomIniFile& ini, const QString& section);
    // Sets a print parameter "naam=waarde", replacing one of that name.
    static void ZetParam(QStringList& params, const QString& naam, const QString& waarde);
    // --- the line editors
    // Runs a change of the current line while the user edits (not while the
    // editors are filled): the line is then marked changed and repainted.
    void Wijzig(const std::function<void(TLesVerdelingDetail& line)>& wijziging);
    // The reference from the look-up's chosen row (none chosen: emptied); a
    // list without that row is refused with "Ingestelde waarde niet
    // teruggevonden" and the reference stays.
    static void ZetReferentie(TReference& ref, TQumoCustomLookupEdit* edit, const char* idVeld,
                              const char* codeVeld, const char* omschrijvingVeld);
    // Puts the module's subject list on the subject (its current row when
    // it is not found); a client error when the list is empty.
    void ZoekVak(qint64 id) const;
    // The official subject, organised subject and rubric of the subject row
    // the list stands on; an id below 0 empties the three.
    void SchrijfVak(TLesVerdelingDetail& line, qint64 id) const;
    // The part of a lesson group the dataset stands on as the line's group.
    static void SchrijfGroepDeel(TLesVerdelingDetail& line, TDataSet& delen);
    // The lines of the line's lesson group (kind 3), the line included; 0
    // for a group of another kind.
    int CountGroep(const TLesVerdelingDetail& line) const;
    // The pupil-group dialog on the line: true on OK, the line (and, when
    // asked, every line of its former lesson group) then has the new group.
    bool KiesLeerlingGroep(TLesVerdelingDetail& line);
    // One line per part of the line's lesson group (every id above 0): the
    // first part into the line, each further part into `kopie` of it.
    void SplitsPerGroep(TLesVerdelingDetail* line,
                        const std::function<TLesVerdelingDetail*(TLesVerdelingDetail& line)>& kopie);
    // --- statistics pages
    // A string grid of a statistic: one header row, rows of 21 pixels,
    // columns the user can size.
    static QTableWidget* MaakStatGrid(QWidget* parent, const char* naam);
    // The statistic in the grid: a header of its columns' captions, "Uren"
    // and its extras; per row the columns' display values, the hours as
    // decimal text and each extra ("%.5g", empty when 0); one empty row when
    // there is none.
    static void ShowStatistiek(QTableWidget& grid, TLVStatistiek& stat);
    // Paints red every row whose "Toegekende uren" are below its hours, the
    // two compared as decimals.
    static void KleurToegekend(QTableWidget& grid, TLVStatistiek& stat);
    // After the count: each row's "Toegekende uren" from the hour package of
    // its institution (column 0) and kind of hour (column 1), or of its
    // institution as a whole.
    void ToegekendPerSoortUur(TLVStatistiek& stat);
    void ToegekendPerSchool(TLVStatistiek& stat);
    // The lines a statistics page counts: those on show when its box is
    // ticked (a filter is set), else all.
    const TLesverdelingDetails& StatLijnen(const QCheckBox* box) const;
    // Fills a line from the current row of the lines dataset.
    void VulLijn(TLesVerdelingDetail& line);
    void SchrijfLijn(TLesVerdelingDetail& line);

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
    QList<QCheckBox*> FStatistiekChecks;
    QList<QPushButton*> FImportKnoppen;

    std::unique_ptr<TLesverdelingDetails> FAlleDetails;
    std::unique_ptr<TLesverdelingDetails> FFilterDetails;
    TLesverdelingDetails* FToonDetails = nullptr;
    std::unique_ptr<TSortList> FSortedDetails;
    QList<TLesVerdelingDetail*> FSelection;
    std::unique_ptr<TLVKolomLijst> FAlleKolommen;
    std::unique_ptr<TLVKolomLijst> FUserKolommen;
    std::unique_ptr<TLVKolomLijst> FSortKolommen;
    std::unique_ptr<TLVKolomLijst> FFilterList;
    std::unique_ptr<TIDList> FReadCoopdrachten;
    QList<std::pair<int, TLesVerdelingDetail*>> FCoopdrachten;

    const bool FBeheertCoOpdracht;
    int FAantalDeletes = 0;
    bool FSavingSimulatie = false;
    bool FUserIsChanging = true;
    TLesVerdelingDetail* FNewDetail = nullptr;
    // The line added last keeps its row while it is the selected one.
    bool FNieuweLijnTotAndereRij = false;
    int FNieuwID = 0;
    QString FSchooljaar;
    bool FHeeftSchooljaar = false;
    QDate FWerkdatum;
    bool FAutoSave = false;
    bool LLgroepenZonderIS = false;
    int FLastClickedX = -1;
    int FLastClickedY = -1;
    int FLastClickedRow = -1;
    int FLastClickedCol = -1;
    int FDragKolom = -1;
    bool FDragging = false;
    int FCheckSize = 30;
    // A line whose extra and plage hours exceed its numerator is read with
    // its stored hours (and named in one message) instead of stopping the
    // reading; the views that edit lines keep the model's refusal.
    bool FOpgeslagenUrenTonen = false;
    QStringList FFouteUrenLijnen;

private:
    void TakeMaster(TDataSource* master, bool alsParams);
    void TekenCel(QPainter& painter, int col, int row, const QRect& rect);
    void MouseDown(Qt::MouseButton button, const QPoint& pos);
    void MouseMove(Qt::MouseButtons buttons, const QPoint& pos);
    void MouseUp(Qt::MouseButton button, const QPoint& pos);
};

// What the two simulation screens (the teaching-load lines and the hours
// per subject) add to the base: new lines of their own, their delete
// question and saving before a print.
class TLesverdelingSimulatieBasisForm : public TLesverdelingBasisForm
{
public:
    // A new line as the screen makes it (from `bron` when given), selected
    // when asked.
    virtual TLesVerdelingDetail* AddNewDetail(bool selecteren, const TLesVerdelingDetail* bron = nullptr) = 0;
    // "Nieuw": a new line, after the question when the preferences ask it.
    void VoorInsert();

protected:
    using TLesverdelingBasisForm::TLesverdelingBasisForm;
    // The filter's look-up emptied without its change handler running
    // (`stil`: nor its signals).
    static void WisFilterKeuze(TQumoCustomLookupEdit* edit, bool stil = true);
    // The simulation to copy from, chosen in "TSelectLesVerdelingForm" (this
    // one left out; `anderSchooljaar` lets another school year be chosen);
    // null when cancelled. The screen saves first.
    std::unique_ptr<TSelectLesVerdelingForm> KiesBronLesverdeling(bool anderSchooljaar);
    // Printing saves the simulation first, without asking.
    bool DoBeforePrint(const QString& reportName) override;
    // The lines' delete asks its own question.
    bool ConfirmDelete(TDataSet& dataSet) override;

    // The screen from the top: the tool bar (`werkbalk`; `acties` adds the
    // screen's own actions before the record actions), the filter panel
    // (hidden), the pages (`paginas`) with "Simulatie" (the grid with its
    // menu of line actions and sorting above the line's editor and remark)
    // and the statistics pages. The screen adds its "Extra" page.
    void MaakSchermBasis(const QString& werkbalk, const QString& paginas,
                         const std::function<void(QToolBar* tools)>& acties);
    // An action of the tool bar, run as a user action.
    QAction* WerkbalkActie(QToolBar* tools, const char* naam, const char* caption, const QIcon& glyph,
                           std::function<void()> handler);
    // The navigation's changes of the lines dataset become line operations
    // (VoorInsert, VoorDelete) and are then cancelled without a message;
    // only the screen's own writes reach the dataset. A locked simulation
    // takes no insert or delete (`opSlot`: not even the operations).
    void BewaakLijnen(bool opSlot);
    virtual void VoorDelete() = 0;
    // A statistic grouped per institution, then on a reference's code.
    static std::unique_ptr<TLVStatistiek> PerInstelling(int breedte, const char* caption = nullptr,
                                                        const char* property = nullptr, int size = 10);
    // An item of the lines' pop-up menu, acting on the line last clicked.
    QAction* LijnActie(const char* naam, const char* caption, std::function<void(TLesVerdelingDetail*)> werk);
    // The items follow the line clicked and the menu as it opens.
    void VolgLijnKlikken();
    virtual void UpdateLijnActies() = 0;
    virtual void MaakFilterPaneel(QWidget* parent) = 0;
    virtual void MaakLijnActies() = 0;
    virtual void MaakEditor(QWidget* page) = 0;
    virtual void MaakStatistieken() = 0;
};
