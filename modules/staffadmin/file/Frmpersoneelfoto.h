#pragma once
// Staff photos: the picture files of a folder below the photo folder, each
// with the staff member whose PS_FOTO names it, beside the staff of an
// institution in service on the work date. A double click on either grid,
// or dragging a picture onto a staff member (or a staff member onto a
// picture), gives the member the picture of the picture grid's current
// cell; his earlier picture is free again. "&Uit kast" and "&Naar kast"
// copy the photos between the photo folder and the photo cabinet.
//
// The pictures show as a grid of pictures (rows and columns of the
// configured size, about as many columns as rows) or as a list of file and
// owner; the choice and the sizes are kept in the section "FotoGrid".

#include "Fotogrid.h"
#include "widgets/Qumodbform.h"

#include <memory>
#include "widgets/Settingsframe.h"

#include <QStringList>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QSpinBox;
class TPersoneelFotoManager;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoDrawGrid;
class TQumoLookupEdit;

namespace Pstabs {
class TInstellingKeuze;
}

namespace Frmpersoneelfoto {

// The grid's columns and rows in picture mode for a number of pictures.
using TFotoGridMaat = Fotogrid::TGridMaat;
TFotoGridMaat FotoGridMaat(int aantal);

// Whether a folder (with a trailing separator) lies in the photo folder,
// compared without regard to case over the photo folder's length.
bool InFotoMap(const QString& folder, const QString& fotoMap);

} // namespace Frmpersoneelfoto

class TPersoneelFotoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelFotoForm)
public:
    explicit TPersoneelFotoForm(QWidget* parent = nullptr);
    ~TPersoneelFotoForm() override;

    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoDBgrid* PersoneelGrid() const { return FGRPersoneel; }
    TQumoDrawGrid* FotoGrid() const { return FGRFotos; }
    TPersoneelFotoManager* FotoManager() const { return FFotoMgr; }
    // "name=owner" per picture, sorted.
    const QStringList& Fotos() const { return FFotos; }
    QString Map() const;
    void SetMap(const QString& folder);

    bool ShowPictures() const { return FShowPictures; }
    void SetShowPictures(bool value);
    int RowHeight() const { return FRowHeight; }
    int ColWidth() const { return FColWidth; }
    bool UseMaxSize() const { return FUseMaxSize; }
    // Sizes of picture mode, applied to the grid at once.
    void SetGridMaten(int rowHeight, int colWidth, bool useMaxSize);

    // The picture of a cell (-1 when the cell shows none).
    int FotoIndex(int col, int row) const;
    // Gives the current staff member the picture of the current cell.
    void KenFotoToe();
    // The drops as the mouse makes them, at a point of the viewport.
    bool DropOpPersoneel(const QMimeData* data, const QPoint& viewportPos);
    bool DropOpFoto(const QMimeData* data, const QPoint& viewportPos);
    // What a drag from the grid carries (nullptr where no drag starts).
    QMimeData* FotoDragData(const QPoint& viewportPos) const;
    QMimeData* PersoneelDragData(const QPoint& viewportPos) const;
    // Starts a drag (the default runs it); tests replace it.
    std::function<void(QMimeData* data)> OnStartDrag;

    void UitKast();
    void NaarKast();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TSettingsFrameClass SettingsFrameClass() const override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void InstellingChanged();
    void LaadFotos();
    void KoppelEigenaars();
    void ZetGridLayout();
    void TekenCel(QPainter& painter, int col, int row, const QRect& rect);
    void UpdateActions();
    void KastRun(bool naarKast);

    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    std::unique_ptr<Pstabs::TInstellingKeuze> FKeuze;
    QLineEdit* FEDMap = nullptr;
    QCheckBox* FCBShowPictures = nullptr;
    TQumoDBgrid* FGRPersoneel = nullptr;
    TQumoDrawGrid* FGRFotos = nullptr;
    QAction* FAUitKast = nullptr;
    QAction* FANaarKast = nullptr;
    TPersoneelFotoManager* FFotoMgr = nullptr;
    QStringList FFotos;
    QPoint FDragStart;
    QObject* FDragBron = nullptr;
    bool FShowPictures = true;
    int FRowHeight = 128;
    int FColWidth = 128;
    bool FUseMaxSize = false;
    bool FBusy = false;
    bool FShown = false;
};

// The page "Fotos toekennen" of the preferences: the column width, row
// height and stretching of the picture grid.
class TPSFotoSettingsFrame : public TFotoGridSettingsFrame
{
public:
    explicit TPSFotoSettingsFrame(QWidget* parent = nullptr);

protected:
    bool LeesMaten(TMaten& maten) const override;
    void ZetMaten(const TMaten& maten) override;
};
