#pragma once
// The picture grid of the photo assignment screens (pupils, participants,
// staff): the picture files of a folder below the photo folder, shown as a
// grid of pictures (about as many columns as rows, cells of the configured
// size) or as a list of file and holder with a header row.

#include "basescreens_export.h"
#include "widgets/Settingsframe.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QSpinBox;
class TQumoDrawGrid;

namespace Fotogrid {

struct TGridMaat
{
    int Cols = 1;
    int Rows = 1;
};
// Columns: the rounded square root of the number of pictures (at least 1);
// rows: enough for all, at least 1.
BASESCREENS_EXPORT TGridMaat GridMaat(int aantal);

// Whether a folder (trailing separator added) begins with the photo folder,
// without regard to case.
BASESCREENS_EXPORT bool InFotoMap(const QString& folder, const QString& fotoMap);

// The picture files (bmp, jpg, jpeg) of the folder as "name=" with the name
// relative to the photo folder, sorted without regard to case; none for an
// empty folder name.
BASESCREENS_EXPORT QStringList FotoBestanden(const QString& folder, const QString& fotoMap);

// Lays the grid out for `aantal` pictures: in picture mode cells of the
// given size, else two columns (file, holder) below a header row.
BASESCREENS_EXPORT void ZetLayout(TQumoDrawGrid& grid, int aantal, bool fotos, int rijHoogte, int kolomBreedte);

// The picture a cell shows; -1 for none (the header row of the list).
BASESCREENS_EXPORT int FotoIndex(const TQumoDrawGrid& grid, int aantal, bool fotos, int col, int row);

} // namespace Fotogrid

// The preference page "Fotos toekennen" of a photo assignment screen: the
// column width, row height and stretching of its picture grid, within the
// range the screen allows.
class BASESCREENS_EXPORT TFotoGridSettingsFrame : public TFormSettingsFrame
{
public:
    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

protected:
    struct TMaten
    {
        int Kolombreedte = 0;
        int RijHoogte = 0;
        bool Maximaal = false;
    };
    TFotoGridSettingsFrame(QWidget* parent, int minimum, int maximum);
    // The screen's sizes; false when the frame sits on no such screen.
    virtual bool LeesMaten(TMaten& maten) const = 0;
    virtual void ZetMaten(const TMaten& maten) = 0;

private:
    QSpinBox* FKolombreedte = nullptr;
    QSpinBox* FRijHoogte = nullptr;
    QCheckBox* FMaximaal = nullptr;
};
