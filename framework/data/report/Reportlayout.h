#pragma once
// The layout of a band report and its reader.
//
// A layout is a report with pages; a page has a paper size (millimetres), an
// orientation, margins (millimetres) and bands; a band holds objects (memo
// texts, lines, shapes, pictures, sub-reports). Positions and sizes of bands
// and objects are in the layout's pixel units, 96 per inch, relative to the
// printable area of the page (objects: relative to their band's left edge and
// top). This is the form the schools' stored layouts have, in XML:
//
//     <TfrxReport>
//       <Variables><item Name="Titel" Value="'Klaslijst'"/></Variables>
//       <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" LeftMargin="10" ...>
//         <TfrxMasterData Name="MasterData1" Top="100" Height="20" DataSetName="Leerlingen">
//           <TfrxMemoView Name="Memo1" Left="0" Top="0" Width="200" Height="18"
//                         Text="[Leerlingen.&#34;LL_NAAM&#34;]"/>
//         </TfrxMasterData>
//       </TfrxReportPage>
//     </TfrxReport>
//
//     TReportLoadLog log;
//     std::unique_ptr<TReportLayout> layout = Reportlayout::LoadFromFile(fileName, log);
//
// Reading is forgiving where the layout is only richer than we are: an
// unknown object or band is skipped, an unknown or bad property ignored, each
// with a "W - " line in the load log (with the line number of the XML). What
// cannot be a layout at all (not XML, no report element, a damaged container)
// raises EReportLayoutError with a Dutch text; the log then ends with an
// "F - " line saying the same. So does a layout that could never finish
// printing: child bands or sub-reports that lead back to themselves.
//
// Layouts are read as they were saved: numbers with a decimal comma or dot,
// text in UTF-8, in the encoding the XML declaration names, or (bytes that
// are no UTF-8 and no other encoding declared) in Windows-1252; in a UTF-8
// text with a few stray code-page bytes only those are read as Windows-1252
// (with a warning). Objects placed
// on the page outside every band print on every page at their place: behind
// the bands when the layout lists them before its bands (sent to the back),
// else in front; the reader keeps them as overlay bands.
//
// A report definition container (".arf": version, block count, typed blocks)
// is accepted too: its layout block is read.

#include "qumodata_export.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;

// The layout could not be read; the text is for the user.
class QUMODATA_EXPORT EReportLayoutError : public Exception
{
public:
    using Exception::Exception;
    ~EReportLayoutError() override;
};

// What the reader (and later the engine) had to say: "I - ", "W - ", "E - "
// and "F - " lines.
class QUMODATA_EXPORT TReportLoadLog
{
public:
    void Info(const QString& text) { FLines << QStringLiteral("I - ") + text; }
    void Warning(const QString& text) { FLines << QStringLiteral("W - ") + text; }
    void Error(const QString& text) { FLines << QStringLiteral("E - ") + text; }
    void Fatal(const QString& text) { FLines << QStringLiteral("F - ") + text; }
    const QStringList& Lines() const { return FLines; }
    int WarningCount() const;
    void Clear() { FLines.clear(); }

private:
    QStringList FLines;
};

enum class TReportBandType
{
    btReportTitle,
    btPageHeader,
    btColumnHeader,
    btHeader,        // above a data band, once (and again on a new page when asked)
    btMasterData,
    btDetailData,
    btSubDetailData,
    btGroupHeader,
    btGroupFooter,
    btFooter,        // below a data band, after its last row
    btPageFooter,
    btReportSummary,
    btChild,         // printed right after the band that names it as its child
    btColumnFooter,  // at the foot of every column of a multi-column page
    btOverlay        // on every page at its place, behind the bands or (PrintOnTop) in front
};

enum class TReportObjectType
{
    otMemo,
    otLine,
    otShape,
    otPicture,
    otSubReport,
    otBarcode,  // linear and 2-D barcodes (Reportbarcode.h)
    otRichText, // RTF with [expressions], printed through Qt's rich text
    otCheckBox
};

enum class TCheckStyle
{
    csCross,
    csCheck,
    csLineCross,
    csPlus
};

enum class TUncheckStyle
{
    usEmpty,
    usCross,
    usLineCross,
    usMinus
};

enum class TShapeKind
{
    skRectangle,
    skRoundRectangle,
    skEllipse,
    skTriangle,
    skDiamond,
    skDiagonal1,
    skDiagonal2
};

enum class TDisplayFormatKind
{
    fkText,     // no formatting
    fkNumeric,  // a Format pattern ("%2.2n") or a FormatFloat pattern ("#,##0.00")
    fkDateTime, // a FormatDateTime pattern
    fkBoolean   // "false text,true text"
};

enum class TStretchMode
{
    smDontStretch,
    smActualHeight, // the text's height, even when smaller than designed
    smMaxHeight     // at least the designed height
};

// Which sides of an object's frame are drawn.
enum TFrameSide : int
{
    fsLeft = 1,
    fsRight = 2,
    fsTop = 4,
    fsBottom = 8,
    fsAll = 15
};

struct QUMODATA_EXPORT TReportFont
{
    QString Name = QStringLiteral("Arial");
    double PointSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;
};

// A conditional look of a memo: where the condition holds, its font, fill
// and visibility replace the object's own.
struct QUMODATA_EXPORT TReportHighlight
{
    QString Condition;
    bool ApplyFont = true;
    bool ApplyFill = true;
    TReportFont Font;
    QColor FillColor; // invalid: no fill
    bool Visible = true;
};

struct QUMODATA_EXPORT TReportObject
{
    TReportObjectType Type = TReportObjectType::otMemo;
    QString Name;
    // In the band: left from the printable area's left edge, top from the
    // band's top; 96 units per inch.
    QRectF Bounds;
    bool Visible = true;

    // --- memo
    QString Text;              // literal text with [expressions]
    bool AllowExpressions = true;
    TReportFont Font;
    Qt::Alignment HAlign = Qt::AlignLeft;
    Qt::Alignment VAlign = Qt::AlignTop;
    bool WordWrap = true;
    bool HideZeros = false;
    TStretchMode StretchMode = TStretchMode::smDontStretch;
    TDisplayFormatKind FormatKind = TDisplayFormatKind::fkText;
    QString FormatStr;
    double GapX = 2;
    double GapY = 1;
    // Counter-clockwise, 0, 90, 180 or 270 (memo, picture, barcode).
    int Rotation = 0;
    QList<TReportHighlight> Highlights;
    // The named style (Reportstyles.h) whose font and fill replace the
    // object's own when the style sheet beside the layout is applied.
    QString Style;

    // --- frame and fill (memo, shape, line)
    int FrameSides = 0;        // TFrameSide bits; lines and shapes always draw theirs
    double FrameWidth = 1;
    QColor FrameColor = Qt::black;
    QColor FillColor;          // invalid: no fill

    // --- line
    bool Diagonal = false;

    // --- shape
    TShapeKind Shape = TShapeKind::skRectangle;

    // --- picture: from a file (the name may hold [expressions]), from a blob
    // field or stored in the layout
    QString FileLink;
    QString DataSetName;
    QString DataField;
    QByteArray PictureData;
    bool Stretched = true;
    bool KeepAspectRatio = true;
    bool Center = false;

    // --- sub-report: the page whose bands print in its place
    QString SubReportPage;

    // --- barcode: the kind as the layout names it ("bcCode128", "bcCodeQR")
    // and what it encodes: Expression when set, else the field, else Text.
    QString BarcodeKind;
    QString Expression;
    bool ShowText = true;
    bool CalcCheckSum = false;
    // QR error correction: 0 (L) to 3 (H); -1 for the library's choice.
    int ErrorLevel = -1;

    // --- rich text: the RTF as stored
    QByteArray Rtf;

    // --- check box: checked by Expression (or the field) when set, else Checked
    bool Checked = false;
    TCheckStyle CheckStyle = TCheckStyle::csCross;
    TUncheckStyle UncheckStyle = TUncheckStyle::usEmpty;
    QColor CheckColor = Qt::black;
};

struct QUMODATA_EXPORT TReportBand
{
    TReportBandType Type = TReportBandType::btMasterData;
    QString Name;
    // Top only orders the bands of a page; Height is the designed height.
    double Top = 0;
    double Height = 0;
    bool Visible = true;
    // Grows to hold stretched memos.
    bool Stretched = false;
    bool StartNewPage = false;
    // Data and group bands: the band and what belongs to it stay on one page
    // when they fit on a page at all.
    bool KeepTogether = false;
    // Headers and group headers print again at the top of every new page
    // their data continues on.
    bool ReprintOnNewPage = false;
    bool PrintOnFirstPage = true;
    bool PrintOnLastPage = true;
    // Data bands: the dataset by name; without one, RowCount rows.
    QString DataSetName;
    int RowCount = 0;
    // Detail bands with no rows still print their master (and themselves not).
    bool PrintIfDetailEmpty = false;
    // Group headers: the expression whose change starts a new group.
    QString Condition;
    // The child band printed right after this one; empty when none.
    QString ChildName;
    // Data bands printed in columns across the band: rows fill the columns
    // left to right, then go down a row. Widths in layout units.
    int Columns = 0;
    double ColumnWidth = 0;
    double ColumnGap = 0;
    // Overlays: in front of the bands instead of behind them.
    bool PrintOnTop = false;
    // Report summaries: at the foot of the last page, above its page footer.
    bool PrintAtBottom = false;
    std::vector<TReportObject> Objects;
};

struct QUMODATA_EXPORT TReportPage
{
    QString Name;
    double PaperWidth = 210;   // mm, as printed (landscape: the long side)
    double PaperHeight = 297;
    bool Landscape = false;
    double LeftMargin = 10;    // mm
    double RightMargin = 10;
    double TopMargin = 10;
    double BottomMargin = 10;
    bool Visible = true;
    // Multi-column pages: the data flows down the first column, then down
    // the next; page header, footer, title and summary span the page.
    // ColumnWidth and ColumnPositions in millimetres from the printable
    // area's left edge; no positions: side by side, ColumnWidth apart.
    int Columns = 1;
    double ColumnWidth = 0;
    QList<double> ColumnPositions;
    // The report title above the page header on the first page (else below).
    bool TitleBeforeHeader = true;
    std::vector<TReportBand> Bands;

    // The printable area in layout units (96 per inch).
    double PrintableWidth() const;
    double PrintableHeight() const;
    const TReportBand* FindBand(const QString& name) const;
};

struct QUMODATA_EXPORT TReportVariable
{
    QString Name;
    // An expression ("'Klaslijst'", "Date", "12").
    QString Expression;
};

class QUMODATA_EXPORT TReportLayout
{
public:
    QString Name;
    QString Title;
    std::vector<TReportPage> Pages;
    QList<TReportVariable> Variables;
    // The layout's own script: its routines may be called from expressions.
    QString ScriptText;

    const TReportPage* FindPage(const QString& name) const;
    // Millimetres and layout units.
    static double MMToUnits(double mm) { return mm / 25.4 * 96.0; }
    static double UnitsToMM(double units) { return units / 96.0 * 25.4; }
};

namespace Reportlayout {

// Raises EReportLayoutError for what is no layout; the log gets the warnings.
QUMODATA_EXPORT std::unique_ptr<TReportLayout> LoadFromData(const QByteArray& data, TReportLoadLog& log);
// The same without CheckReferences: for the designer, which opens a layout
// whose names or references need mending (the engine refuses it when it
// prints).
QUMODATA_EXPORT std::unique_ptr<TReportLayout> LoadFromData(const QByteArray& data, TReportLoadLog& log,
                                                            bool checkReferences);
QUMODATA_EXPORT std::unique_ptr<TReportLayout> LoadFromStream(QIODevice& device, TReportLoadLog& log);
// Also raises EReportLayoutError when the file cannot be read.
QUMODATA_EXPORT std::unique_ptr<TReportLayout> LoadFromFile(const QString& fileName, TReportLoadLog& log);

// The layout block of a report definition container, or an empty array when
// the bytes are no container. Raises EReportLayoutError for a container cut
// short.
QUMODATA_EXPORT QByteArray ExtractLayoutBlock(const QByteArray& container);

// Where the (last) layout block of a report definition container lies: true
// with its data's offset and size (0 for an empty block); false when the
// bytes are no container or it has no layout block (offset -1). Raises
// EReportLayoutError for a container cut short.
QUMODATA_EXPORT bool LayoutBlockPosition(QByteArrayView container, qsizetype& offset, qsizetype& size);

// A colour as the layouts store it: a number 0x00BBGGRR, the "none" value
// (invalid colour) or a system colour (negative numbers; mapped to black or
// white). False for a text that is no colour.
QUMODATA_EXPORT bool ParseColor(const QString& text, QColor& color);

// A number as the layout writer stores it: with the decimal separator of the
// machine it ran on, a dot or a comma ("22,67718"). False for no number.
QUMODATA_EXPORT bool ParseNumber(const QString& text, double& value);

// A font's style as the layouts store it: a bit set (1 bold, 2 italic, 4
// underline, 8 strike-out) or the names ("[fsBold,fsItalic]"), set on the
// font. False when a name is unknown (the known ones are set).
QUMODATA_EXPORT bool ParseFontStyle(const QString& value, TReportFont& font);

// The text of a stored layout: UTF-8 (with or without byte-order mark), the
// encoding its XML declaration names, or Windows-1252 when the bytes are no
// UTF-8 and nothing else is declared. UTF-8 with a few bytes that are no
// UTF-8 (one text saved in a code page) stays UTF-8: only those bytes are
// read as Windows-1252, and `warnings` gets a line naming where. Raises
// EReportLayoutError naming the line of the first byte that the encoding
// cannot read.
QUMODATA_EXPORT QString DecodeLayoutText(const QByteArray& bytes);
QUMODATA_EXPORT QString DecodeLayoutText(const QByteArray& bytes, QStringList& warnings);

// Raises EReportLayoutError when two bands or two pages share a name (the
// text names them) or child bands or sub-reports refer to each other in a
// circle (the text names the chain); references to bands or
// pages that do not exist are logged as warnings.
QUMODATA_EXPORT void CheckReferences(const TReportLayout& layout, TReportLoadLog& log);

} // namespace Reportlayout
