#pragma once
// Rich text of band-report layouts: the RTF that rich-text objects store,
// read into Qt's rich-text document, and that document measured and painted
// in layout units (96 per inch).
//
//     QTextDocument doc;
//     Reportrichtext::ReadRtf(object.Rtf, doc);   // then fill in fields
//     item.Text = doc.toHtml();                    // what a prepared item keeps
//     double h = Reportrichtext::DocumentHeight(item.Text, width);
//     Reportrichtext::PaintDocument(painter, item.Text, rect);
//
// Qt reads no RTF, and Debian has no library that reads it into Qt, so the
// reader here covers what word processors and rich-edit controls write:
// paragraphs and their alignment and indents, fonts (through
// Preparedreport::ReportFontFamily), sizes, bold, italic, underline,
// strike-out, colours, tabs, line breaks, \'hh and \uN characters in the
// document's code page. Pictures, tables, fields' instructions and other
// destinations are passed over; their text results are kept.

#include "qumodata_export.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

class QPainter;
class QTextDocument;

namespace Reportrichtext {

// Replaces the document's content by the RTF's. Never fails: what cannot be
// read is left out.
QUMODATA_EXPORT void ReadRtf(const QByteArray& rtf, QTextDocument& document);

// Sets a document up for layout units: 96-dpi layout, no margin of its own.
QUMODATA_EXPORT void PrepareDocument(QTextDocument& document);

// The height the HTML of a prepared item needs at that width.
QUMODATA_EXPORT double DocumentHeight(const QString& html, double width);

// Paints the HTML of a prepared item into rect (layout units), clipped to it.
QUMODATA_EXPORT void PaintDocument(QPainter& painter, const QString& html, const QRectF& rect);

} // namespace Reportrichtext
