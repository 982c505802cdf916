/*
 * Turns a barcode kind name and its data into vector shapes with the zint library. A table links
 * each name to a zint symbology and to the options that apply to it; the name list for the
 * designer and the lookup by name both come from that table. Encode configures a zint symbol, lets
 * zint encode and draw it, and copies the shapes, size and readable text into the caller's result.
 * Transform can then scale and move those shapes to where they are needed.
 */
#include "report/Reportbarcode.h"

#include "rtl/Format.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

#include <zint.h>

namespace {

struct TKind
{
    int Symbology;
    bool TwoDimensional;
    // The check digit of CheckSum goes in option_2 (1).
    bool OptionalCheck;
};

struct TKindEntry
{
    const char* Name;
    TKind Kind;
};

// Every kind the engine prints, in the order the designer offers them.
constexpr TKindEntry KindTable[] = {
    {"bcCode_2_5_interleaved", {BARCODE_C25INTER, false, true}},
    {"bcCode_2_5_industrial", {BARCODE_C25IND, false, true}},
    {"bcCode_2_5_matrix", {BARCODE_C25STANDARD, false, true}},
    {"bcCodeITF14", {BARCODE_ITF14, false, false}},
    {"bcCode39", {BARCODE_CODE39, false, true}},
    {"bcCode39Extended", {BARCODE_EXCODE39, false, true}},
    {"bcCode128", {BARCODE_CODE128, false, false}},
    {"bcCode128A", {BARCODE_CODE128, false, false}},
    {"bcCode128B", {BARCODE_CODE128B, false, false}},
    {"bcCode128C", {BARCODE_CODE128, false, false}},
    {"bcCodeEAN128", {BARCODE_GS1_128, false, false}},
    {"bcCodeEAN128A", {BARCODE_GS1_128, false, false}},
    {"bcCodeEAN128B", {BARCODE_GS1_128, false, false}},
    {"bcCodeEAN128C", {BARCODE_GS1_128, false, false}},
    {"bcGS1Code128", {BARCODE_GS1_128, false, false}},
    {"bcCode93", {BARCODE_CODE93, false, false}},
    {"bcCode93Extended", {BARCODE_CODE93, false, false}},
    {"bcCodeMSI", {BARCODE_MSI_PLESSEY, false, false}},
    {"bcCodePostNet", {BARCODE_POSTNET, false, false}},
    {"bcCodeCodabar", {BARCODE_CODABAR, false, false}},
    {"bcCodeEAN8", {BARCODE_EANX, false, false}},
    {"bcCodeEAN13", {BARCODE_EANX, false, false}},
    {"bcCodeUPC_A", {BARCODE_UPCA, false, false}},
    {"bcCodeUPC_E0", {BARCODE_UPCE, false, false}},
    {"bcCodeUPC_E1", {BARCODE_UPCE, false, false}},
    {"bcCodeUPC_Supp2", {BARCODE_EANX, false, false}},
    {"bcCodeUPC_Supp5", {BARCODE_EANX, false, false}},
    {"bcCodeUSPSIntelligentMail", {BARCODE_USPS_IMAIL, false, false}},
    {"bcCodePDF417", {BARCODE_PDF417, true, false}},
    {"bcCodeDataMatrix", {BARCODE_DATAMATRIX, true, false}},
    {"bcCodeQR", {BARCODE_QRCODE, true, false}},
    {"bcCodeMicroQR", {BARCODE_MICROQR, true, false}},
    {"bcCodeAztec", {BARCODE_AZTEC, true, false}},
    {"bcCodeMaxiCode", {BARCODE_MAXICODE, true, false}},
};

// Kinds stored under another name by older versions of the designer: read,
// never offered.
constexpr TKindEntry KindAliases[] = {
    {"bcCode2_5interleaved", {BARCODE_C25INTER, false, true}},
};

// Built once, on first use, from both tables. Names are matched with case, and an alias is found
// here although KindNames leaves it out.
const QHash<QString, TKind>& Kinds()
{
    static const QHash<QString, TKind> kinds = [] {
        QHash<QString, TKind> all;
        for (const TKindEntry& e : KindTable)
            all.insert(QString::fromLatin1(e.Name), e.Kind);
        for (const TKindEntry& e : KindAliases)
            all.insert(QString::fromLatin1(e.Name), e.Kind);
        return all;
    }();
    return kinds;
}

// Lets unique_ptr free the zint symbol, and the vector data it owns, on every way out of Encode.
struct TSymbolDeleter
{
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

QPolygonF Hexagon(const zint_vector_hexagon& h)
{
    // Corners on the vertical axis at 0 and 180 degrees of rotation, on the
    // horizontal axis at 90 and 270.
    const double r = h.diameter / 2.0;
    // With diameter 2 and rotation 0 the first corner is at 90 degrees, (x, y + 1); with rotation
    // 90 it is at 0 degrees, (x + 1, y). The others follow in steps of 60.
    const double start = (h.rotation == 90 || h.rotation == 270) ? 0.0 : 90.0;
    QPolygonF polygon;
    for (int k = 0; k < 6; ++k) {
        const double a = (start + 60.0 * k) * M_PI / 180.0;
        polygon << QPointF(h.x + r * std::cos(a), h.y + r * std::sin(a));
    }
    return polygon;
}

} // namespace

// Scales about the origin first and moves afterwards, so the offset is in target units. With sx 2,
// sy 3 and offset (10, 20), a rectangle at (1, 1) of 4 by 5 becomes one at (12, 23) of 8 by 15.
void TVectorShapes::Transform(double sx, double sy, QPointF offset)
{
    for (QRectF& r : Rects)
        r = QRectF(r.left() * sx + offset.x(), r.top() * sy + offset.y(), r.width() * sx, r.height() * sy);
    for (QPolygonF& p : Polygons)
        for (QPointF& point : p)
            point = QPointF(point.x() * sx + offset.x(), point.y() * sy + offset.y());
    // A ring has one diameter and cannot become an ellipse, so it takes the smaller factor and
    // stays within its scaled space; its centre still moves by both factors.
    const double s = std::min(sx, sy);
    for (TRing& ring : Rings) {
        ring.Center = QPointF(ring.Center.x() * sx + offset.x(), ring.Center.y() * sy + offset.y());
        ring.Diameter *= s;
        ring.Width *= s;
    }
}

namespace Reportbarcode {

QStringList KindNames()
{
    QStringList names;
    // Taken from the table and not from the hash, which has no fixed order.
    for (const TKindEntry& e : KindTable)
        names << QString::fromLatin1(e.Name);
    return names;
}

bool IsKnownKind(const QString& kind)
{
    return Kinds().contains(kind);
}

bool IsTwoDimensional(const QString& kind)
{
    const auto it = Kinds().find(kind);
    // An unknown kind answers false, just like a linear one; IsKnownKind tells them apart.
    return it != Kinds().end() && it->TwoDimensional;
}

bool Encode(const QString& kind, const QString& data, const TBarcodeOptions& options, TBarcodeSymbol& result,
            QString& error)
{
    // Cleared first, so that a failed call never leaves the shapes of an earlier one. `error` is
    // written only on failure.
    result = TBarcodeSymbol();
    const auto it = Kinds().find(kind);
    if (it == Kinds().end()) {
        error = Sysutils::Format(QStringLiteral("onbekende soort streepjescode '%s'"), {kind});
        return false;
    }
    if (data.isEmpty()) {
        error = QStringLiteral("er is niets om te coderen");
        return false;
    }
    std::unique_ptr<zint_symbol, TSymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        error = QStringLiteral("onvoldoende geheugen");
        return false;
    }
    symbol->symbology = it->Symbology;
    // Keeps the readable line out of the drawing, which would otherwise also take up room in the
    // symbol's height; the text is handed over separately in result.Text.
    symbol->show_hrt = 0;
    symbol->input_mode = UNICODE_MODE;
    if (it->Symbology == BARCODE_GS1_128) {
        symbol->input_mode = GS1_MODE;
        // GS1 mode by itself expects application identifiers in square brackets, "[10]ABC"; this
        // flag makes zint accept "(10)ABC".
        if (data.contains(QLatin1Char('(')))
            symbol->input_mode |= GS1PARENS_MODE;
    }
    if (it->OptionalCheck && options.CheckSum)
        symbol->option_2 = 1;
    // Text beyond ASCII goes as UTF-8, announced by its ECI: readers guess
    // wrongly at the Latin-1 a 2-D code otherwise implies.
    const bool ascii = std::all_of(data.cbegin(), data.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // The capability is asked per symbology because not every 2-D code can carry an ECI; for those
    // the field stays unset.
    if (it->TwoDimensional && !ascii && (ZBarcode_Cap(it->Symbology, ZINT_CAP_ECI) & ZINT_CAP_ECI))
        symbol->eci = 26;
    // Levels 0 to 3 become zint's 1 to 4, from L to H. Any other value leaves the choice to zint.
    if (it->Symbology == BARCODE_QRCODE && options.ErrorLevel >= 0 && options.ErrorLevel <= 3)
        symbol->option_1 = options.ErrorLevel + 1;
    const QByteArray bytes = data.toUtf8();
    // The length is in bytes, not characters: "é" counts as 2.
    int status = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                 int(bytes.size()));
    // Codes below ZINT_ERROR are warnings with a usable symbol. The vector can only be made after
    // encoding, and its own status then decides below.
    if (status < ZINT_ERROR)
        status = ZBarcode_Buffer_Vector(symbol.get(), 0);
    if (status >= ZINT_ERROR || !symbol->vector) {
        error = QString::fromLatin1(symbol->errtxt);
        // "Error 800: ..." is the library's; the reason after it is enough.
        const qsizetype colon = error.indexOf(QLatin1String(": "));
        // In "Error 800: Bad" the colon is at 9, so the text from 11 on, "Bad", remains.
        if (error.startsWith(QLatin1String("Error ")) && colon > 0)
            error = error.mid(colon + 2);
        error = Sysutils::Format(QStringLiteral("'%s' kan niet als %s gecodeerd worden (%s)"), {data, kind, error});
        return false;
    }
    // The vector belongs to the symbol and goes with it on return, hence the copies of plain
    // values below.
    const zint_vector& vector = *symbol->vector;
    for (const zint_vector_rect* r = vector.rectangles; r; r = r->next)
        if (r->colour <= 0 || r->colour == 7) // the foreground, or black
            result.Shapes.Rects << QRectF(r->x, r->y, r->width, r->height);
    for (const zint_vector_hexagon* h = vector.hexagons; h; h = h->next)
        result.Shapes.Polygons << Hexagon(*h);
    // Unlike rectangles, circles of every colour are kept; the last field records whether the
    // colour is non-zero.
    for (const zint_vector_circle* c = vector.circles; c; c = c->next)
        result.Shapes.Rings << TVectorShapes::TRing{QPointF(c->x, c->y), c->diameter, c->width, c->colour != 0};
    // In zint's own units, the same as the shapes before any Transform.
    result.Size = QSizeF(vector.width, vector.height);
    result.TwoDimensional = it->TwoDimensional;
    result.Text = QString::fromUtf8(reinterpret_cast<const char*>(symbol->text));
    if (it->Symbology == BARCODE_CODE39 || it->Symbology == BARCODE_EXCODE39) {
        // The start and stop characters are not part of what is read.
        if (result.Text.startsWith(QLatin1Char('*')) && result.Text.endsWith(QLatin1Char('*')) && result.Text.size() >= 2)
            result.Text = result.Text.mid(1, result.Text.size() - 2);
    }
    // Where zint gives no readable text, or only the two stars were there, the data itself serves
    // as the text.
    if (result.Text.isEmpty())
        result.Text = data;
    return true;
}

} // namespace Reportbarcode
