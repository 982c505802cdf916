#pragma once
// What the designer reads from and writes to a layout's elements: the page's
// geometry, fonts, colours and frames as stored, and the properties the
// object inspector offers for each kind of page, band and object.

#include "qumogui_export.h"
#include "report/Reportlayout.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class TReportXmlNode;

namespace Designprops {

// The drag-and-drop format of an expression (a field, a variable).
inline constexpr char cExpressionMime[] = "application/x-qumo-report-expression";

struct TPageGeometry
{
    // Layout units (96 per inch); paper as printed (landscape: wide).
    double PaperWidth = 0;
    double PaperHeight = 0;
    double LeftMargin = 0;
    double TopMargin = 0;
    double BottomMargin = 0;
    double PrintableWidth = 0;
};

QUMOGUI_EXPORT TPageGeometry PageGeometry(const TReportXmlNode& page);
QUMOGUI_EXPORT QColor ColorOf(const TReportXmlNode& node, const QString& attribute, const QColor& fallback);
// The stored form of a colour: 0x00BBGGRR as a number; "536870911" for none.
QUMOGUI_EXPORT QString ColorText(const QColor& color);
QUMOGUI_EXPORT int FrameSidesOf(const TReportXmlNode& node);
QUMOGUI_EXPORT TReportFont FontOf(const TReportXmlNode& node);
QUMOGUI_EXPORT QString MemoText(const TReportXmlNode& node);
QUMOGUI_EXPORT Qt::Alignment AlignmentOf(const TReportXmlNode& node);
// The words of an RTF text, without its control words (for the drawing).
QUMOGUI_EXPORT QString RtfPlainText(const QString& rtf);

enum class TPropKind
{
    pkText,
    pkMemo,     // longer text, edited in the memo editor
    pkNumber,   // a plain number
    pkMM,       // a length stored in layout units, shown in millimetres
    pkFlag,
    pkChoice,   // one of Choices (stored as is)
    pkColor,
    pkDataSet,  // a dataset name (the bound datasets offered)
    pkPage      // a page name of the layout
};

struct TPropDef
{
    // The attribute, or a virtual one the designer maps: "@FontSize",
    // "@Bold", "@Italic", "@Underline", "@Frame", "@Orientation".
    QString Attribute;
    QString Caption;
    TPropKind Kind = TPropKind::pkText;
    QStringList Choices;
};

// The properties the inspector offers for an element (page, band, object);
// empty for an element the designer does not know.
QUMOGUI_EXPORT QList<TPropDef> PropertiesOf(const TReportXmlNode& node);
// The property's value as the inspector shows it.
QUMOGUI_EXPORT QString PropertyValue(const TReportXmlNode& node, const TPropDef& prop);
// Sets it; a text the property cannot take (no number) is refused with
// false and changes nothing.
QUMOGUI_EXPORT bool SetPropertyValue(TReportXmlNode& node, const TPropDef& prop, const QString& value);

} // namespace Designprops
