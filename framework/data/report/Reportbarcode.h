#pragma once
// Barcodes of band-report layouts: the kinds the layouts name, encoded by
// libzint and handed back as vector shapes that print sharp on any device.
//
//     TBarcodeSymbol symbol;
//     QString error;
//     if (Reportbarcode::Encode("bcCodeEAN13", "590123412345", {}, symbol, error))
//         ... symbol.Shapes in symbol.Size units, symbol.Text = "5901234123457"
//
// Kind names are those of the layouts' barcode objects: linear kinds
// ("bcCode128", "bcCode39", "bcCodeEAN13", "bcCode_2_5_interleaved", ...) and
// 2-D kinds ("bcCodeQR", "bcCodeDataMatrix", "bcCodePDF417", "bcCodeAztec",
// "bcCodeMaxiCode"). A kind we do not know is no error here: IsKnownKind
// answers false and the layout reader logs it.

#include "qumodata_export.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Filled shapes in the symbol's own units (origin top-left).
struct QUMODATA_EXPORT TVectorShapes
{
    struct TRing
    {
        QPointF Center;
        double Diameter = 0; // inner edge to inner edge
        double Width = 0;    // 0: a filled disc
        bool Background = false;
    };
    QList<QRectF> Rects;
    QList<QPolygonF> Polygons;
    QList<TRing> Rings;

    bool IsEmpty() const { return Rects.isEmpty() && Polygons.isEmpty() && Rings.isEmpty(); }
    // Scales every shape by (sx, sy) and then moves it by offset.
    void Transform(double sx, double sy, QPointF offset);
};

struct QUMODATA_EXPORT TBarcodeOptions
{
    // Adds the optional check digit of kinds that have one (Code 39,
    // Interleaved 2 of 5); EAN and UPC always carry theirs.
    bool CheckSum = false;
    // QR error correction 0 (L) to 3 (H); -1: the library's choice.
    int ErrorLevel = -1;
};

struct QUMODATA_EXPORT TBarcodeSymbol
{
    TVectorShapes Shapes;
    QSizeF Size;   // of the whole symbol, in its own units
    QString Text;  // the human-readable line (with a computed check digit)
    bool TwoDimensional = false;
};

namespace Reportbarcode {

// Every kind the engine prints, in the order a designer offers them (the
// one list for both). IsKnownKind also knows a few older spellings.
QUMODATA_EXPORT QStringList KindNames();
QUMODATA_EXPORT bool IsKnownKind(const QString& kind);
QUMODATA_EXPORT bool IsTwoDimensional(const QString& kind);

// Encodes `data` as `kind`. False with a Dutch `error` when the kind is
// unknown or the data does not suit it (letters in an EAN, too long).
QUMODATA_EXPORT bool Encode(const QString& kind, const QString& data, const TBarcodeOptions& options,
                            TBarcodeSymbol& symbol, QString& error);

} // namespace Reportbarcode
