#pragma once
// The photo screens of persons (pupils, adult-education participants,
// staff, arts-school pupils) on one base each.
//
// TFotoGridBasisForm: the picture files of a folder below the photo folder
// as a grid of pictures (about as many columns as rows, cells of the
// configured size) or as a list of file and holder; the choice and the
// sizes are kept in the screen's section + ".FotoGrid" (once read from the
// old shared section "FotoGrid").
//
// TFotoToekennenBasisForm: the persons of a choice beside the picture
// grid. A double click on either grid, or dragging a picture onto a person
// (or a person onto a picture), gives the person the picture of the
// picture grid's current cell and frees his earlier one. "&Uit kast" /
// "&Naar kast" copy the persons' photos between the photo folder and the
// photo cabinet.
//
// TFotoInKastBasisForm: the photos of the persons of an institution (on
// the work date or in its school year) to and from the photo cabinet,
// every step a line of the log and a run ending with its statistics.

#include "Fotogrid.h"
#include "Fotokast.h"
#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QPoint>
#include <QStringList>

#include <functional>

class QAction;
class QCheckBox;
class QFormLayout;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TCustomFotoManager;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoDrawGrid;
class TQumoLookupEdit;

namespace Frmfotobasis {

// The warning for a folder outside the photo folder, its lines joined by
// `scheiding`.
BASESCREENS_EXPORT QString MapWaarschuwing(const QString& fotoMap, const QString& scheiding);

} // namespace Frmfotobasis

class BASESCREENS_EXPORT TFotoGridBasisForm : public TQumoDBForm
{
public:
    // What the screens' picture grids differ in.
    struct TGridOpzet
    {
        // The caption of the holder column in list mode.
        QString HouderKop;
        // The lines of the warning for a folder outside the photo folder.
        QString WaarschuwingScheiding;
        // List mode shows the name relative to the photo folder (else the
        // file's own name).
        bool LijstMetPad = false;
    };

    ~TFotoGridBasisForm() override;

    TQumoDrawGrid* FotoGrid() const { return DGPics; }
    // "relative path=holder" per picture file, sorted.
    const QStringList& Pictures() const { return FPictures; }
    QString Map() const;
    void SetMap(const QString& folder);
    void LoadPictureList();
    void SetRowCols();
    // -1 when the cell shows no picture.
    int PictureIndexFromColRow(int col, int row) const;
    QString PictureFileName(int index) const;

    bool ShowPictures() const { return FShowPictures; }
    void SetShowPictures(bool value);
    int RowHeight() const { return FDefaultRowHeight; }
    int ColWidth() const { return FDefaultColWidth; }
    bool UseMaxSize() const { return FuseMaxSize; }
    // The size of the picture cells of the drawn grid (no dataset behind it).
    void SetRowHeight(int value);
    void SetColumnWidth(int value);
    void SetUseMaxSize(bool value);
    // All three sizes, applied to the grid at once.
    void SetGridMaten(int rowHeight, int colWidth, bool useMaxSize);

protected:
    TFotoGridBasisForm(QWidget* parent, const TGridOpzet& opzet);
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void showEvent(QShowEvent* event) override;
    virtual void AfterLoadPictures() {}
    // The choice above the tools, then the persons' grid beside the pictures.
    void ZetIndeling(QWidget* selectie, QWidget* tools, QWidget* personen);
    // The folder box, its "..." button and "&Foto's tonen." in one row;
    // without `metToonKnop` the screen places the check box itself.
    QWidget* MapRow(QWidget* parent, bool metToonKnop = true);

    QStringList FPictures;
    TQumoDrawGrid* DGPics = nullptr;
    QLineEdit* DEpics = nullptr;
    QPushButton* BKiesMap = nullptr;
    QCheckBox* CBShowPictures = nullptr;
    bool bVerwerkenFotos = false;

private:
    void DGPicsDrawCell(QPainter& painter, int col, int row, const QRect& rect);

    TGridOpzet FGridOpzet;
    bool FShowPictures = true;
    int FDefaultRowHeight = 128;
    int FDefaultColWidth = 128;
    bool FuseMaxSize = false;
    bool FShown = false;
};

// The preference page "Fotos toekennen" of a photo screen, within the
// range of sizes the screen allows.
class BASESCREENS_EXPORT TFotoBasisSettingsFrame : public TFotoGridSettingsFrame
{
protected:
    using TFotoGridSettingsFrame::TFotoGridSettingsFrame;
    bool LeesMaten(TMaten& maten) const override;
    void ZetMaten(const TMaten& maten) override;
};

class BASESCREENS_EXPORT TFotoToekennenBasisForm : public TFotoGridBasisForm
{
public:
    // What the assignment screens differ in, beside their grid.
    struct TToekenOpzet
    {
        // The columns' prefix ("LL_", "PS_"): ID, NAAM, VOORNAAM, FOTO.
        QString Veld;
        // What a dragged picture and a dragged person carry.
        QString FotoMime;
        QString HouderMime;
        // A dragged picture carries its name (else its place in the list).
        bool SleepOpNaam = false;
        // A cabinet run ends with what it copied and what failed, and a run
        // from the cabinet reads the folder again.
        bool KastVerslag = false;
    };

    ~TFotoToekennenBasisForm() override;

    TQumoClientDataSet* Houders() const { return FHouders; }
    TQumoDBgrid* HouderGrid() const { return FHouderGrid; }
    TCustomFotoManager* FotoBeheer() const { return FFotoMgr; }
    QAction* AUitKast = nullptr;
    QAction* ANaarKast = nullptr;

    // Marks the holder of every picture.
    void MatchPics();
    // Gives the current person the picture of the picture grid's current cell.
    void SetPictureName();
    // The drops as the mouse makes them, at a point of the viewport.
    bool DropOpHouder(const QMimeData* data, const QPoint& viewportPos);
    bool DropOpFoto(const QMimeData* data, const QPoint& viewportPos);
    // What a drag from a grid carries (nullptr where no drag starts).
    QMimeData* FotoDragData(const QPoint& viewportPos) const;
    QMimeData* HouderDragData(const QPoint& viewportPos) const;
    // Starts a drag (the default runs it); tests replace it.
    std::function<void(QMimeData* data)> OnStartDrag;
    void AUitKastExecute();
    void ANaarKastExecute();
    void UpdateActions();

protected:
    TFotoToekennenBasisForm(QWidget* parent, const TGridOpzet& grid, const TToekenOpzet& opzet);
    // Makes the persons' list (its provider and dataset name) and gives it
    // to the manager of their cabinet.
    void MaakHouders(const QString& provider, const QString& dataSetName, TCustomFotoManager* manager);
    // The actions, the persons' grid (its object name) beside the pictures
    // and the drag and drop, laid out below the screen's choice.
    void MaakScherm(QWidget* selectie, const QString& gridNaam);
    // The list's labels and hidden columns, after it opened.
    virtual void HoudersGeopend(TDataSet& dataSet) = 0;
    // The person choice is closed while a cabinet run is busy.
    virtual void SetKeuzeEnabled(bool enabled) = 0;
    bool eventFilter(QObject* object, QEvent* event) override;
    void AfterLoadPictures() override { MatchPics(); }

    TQumoClientDataSet* FHouders = nullptr;
    TQumoDBgrid* FHouderGrid = nullptr;
    TCustomFotoManager* FFotoMgr = nullptr;

private:
    QString Veld(const char* naam) const;
    QString VolledigeNaam() const;
    void KastRun(bool naarKast);

    TToekenOpzet FOpzet;
    QPoint FDragStart;
    QObject* FDragBron = nullptr;
};

class BASESCREENS_EXPORT TFotoInKastBasisForm : public TQumoDBForm
{
public:
    // What the transfer screens differ in, beside their words.
    struct TKastOpzet
    {
        QString Provider;
        QString DataSetName;
        // The columns' prefix ("LL_", "PS_").
        QString Veld;
        // The parameter the chosen institution's key goes to.
        QString KeuzeParam;
        // The object names of the grid, the log and the three actions.
        QString GridNaam, LogNaam, AOphalenNaam, ANaarKastNaam, AUitKastNaam;
    };

    ~TFotoInKastBasisForm() override;

    TQumoClientDataSet* Personen() const { return FPersonen; }
    TCustomFotoManager* FotoBeheer() const { return FFotoMgr; }
    QStringList Meldingen() const;
    QRadioButton* RBWerkdatum = nullptr;
    QRadioButton* RBJaar = nullptr;
    QAction* AOphalen = nullptr;
    QAction* ANaarKast = nullptr;
    QAction* AUitKast = nullptr;
    void Ophalen();
    void NaarKast();
    void UitKast();
    void UpdateActions();

protected:
    TFotoInKastBasisForm(QWidget* parent, const TKastOpzet& opzet, const Fotokast::TTeksten& teksten);
    // Makes the persons' list and gives it to the manager of their cabinet.
    void MaakPersonen(TCustomFotoManager* manager);
    // Adds the situation row to the choice `form`, then lays out the
    // actions, the grid, the log and the progress bar below `selectie`;
    // `keuze` is the chosen institution.
    void MaakScherm(QWidget* selectie, QFormLayout* form, TQumoLookupEdit* keuze);
    // The list's labels and hidden columns, after it opened.
    virtual void PersonenLabels(TDataSet& dataSet) = 0;

    bool FBusy = false;

private:
    void PersonenOpen();
    void Run(bool naarKast);
    Fotokast::TScherm Scherm();

    TKastOpzet FOpzet;
    Fotokast::TTeksten FTeksten;
    TQumoClientDataSet* FPersonen = nullptr;
    TCustomFotoManager* FFotoMgr = nullptr;
    TQumoLookupEdit* FKeuze = nullptr;
    QPlainTextEdit* FLog = nullptr;
    QProgressBar* FProgress = nullptr;
};
