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
#include "Frmfotobasis.h"

#include <memory>

class QMimeData;
class TPersoneelFotoManager;
class TQumoClientDataSet;
class TQumoDBgrid;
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

class TPersoneelFotoForm : public TFotoToekennenBasisForm
{
    QUMO_FORM_CLASS(TPersoneelFotoForm)
public:
    explicit TPersoneelFotoForm(QWidget* parent = nullptr);
    ~TPersoneelFotoForm() override;

    TQumoClientDataSet* CDSPersoneel() const { return Houders(); }
    TQumoDBgrid* PersoneelGrid() const { return HouderGrid(); }
    TPersoneelFotoManager* FotoManager() const;
    // "name=owner" per picture, sorted.
    const QStringList& Fotos() const { return Pictures(); }
    // The picture of a cell (-1 when the cell shows none).
    int FotoIndex(int col, int row) const { return PictureIndexFromColRow(col, row); }
    // Gives the current staff member the picture of the current cell.
    void KenFotoToe() { SetPictureName(); }
    bool DropOpPersoneel(const QMimeData* data, const QPoint& viewportPos) { return DropOpHouder(data, viewportPos); }
    QMimeData* PersoneelDragData(const QPoint& viewportPos) const { return HouderDragData(viewportPos); }
    void UitKast() { AUitKastExecute(); }
    void NaarKast() { ANaarKastExecute(); }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TSettingsFrameClass SettingsFrameClass() const override;
    void HoudersGeopend(TDataSet& dataSet) override;
    void SetKeuzeEnabled(bool enabled) override;

private:
    void InstellingChanged();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    std::unique_ptr<Pstabs::TInstellingKeuze> FKeuze;
};

// The page "Fotos toekennen" of the preferences: the column width, row
// height and stretching of the picture grid.
class TPSFotoSettingsFrame : public TFotoBasisSettingsFrame
{
public:
    explicit TPSFotoSettingsFrame(QWidget* parent = nullptr);
};
