#pragma once
// Named styles of band reports: a style sheet kept beside a layout, with the
// same name and the extension ".fs3", whose styles give their font and fill
// to every object of the layout that names them (the object's "Style").
//
//     TReportStyles styles;
//     TReportStyle& punt = styles.Add(QStringLiteral("Punt"));
//     punt.Font.Name = QStringLiteral("Arial");
//     punt.Font.PointSize = 10;
//     styles.SaveToFile(Reportstyles::StyleFileName(templateFile));
//     ...
//     Reportstyles::ApplyStylesBeside(templateFile, layout);   // when printing
//
// The file is XML, in the number and colour conventions of the layouts:
//
//     <ReportStyles>
//       <item Name="Punt" Color="16777215" Font.Name="Arial" Font.Height="-13"
//             Font.Style="1" Font.Color="0"/>
//     </ReportStyles>
//
// Font.Height is minus the character height in pixels at 96 per inch,
// Font.Style the bits bold 1, italic 2, underline 4, strike-out 8, colours
// 0x00BBGGRR numbers (Color absent: no fill). Style names compare without
// regard to case; the first style of a name wins.

#include "qumodata_export.h"
#include "report/Reportlayout.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

struct QUMODATA_EXPORT TReportStyle
{
    QString Name;
    TReportFont Font;
    // The character height in pixels at 96 per inch, as written; 0: from
    // Font.PointSize.
    int FontHeight = 0;
    QColor FillColor; // invalid: no fill
};

class QUMODATA_EXPORT TReportStyles
{
public:
    int Count() const { return int(FItems.size()); }
    const TReportStyle& Item(int index) const { return FItems.at(index); }
    TReportStyle& Add(const QString& name);
    void Clear() { FItems.clear(); }
    // nullptr when no style has the name.
    const TReportStyle* Find(const QString& name) const;

    QByteArray SaveToData() const;
    // Raises EClientError when the file cannot be written.
    void SaveToFile(const QString& fileName) const;
    // False (the list empty) for what is no style sheet.
    bool LoadFromData(const QByteArray& data);
    bool LoadFromFile(const QString& fileName);

    // Gives each object that names a style of the list the style's font and,
    // when it has one, its fill; the number of objects changed.
    int Apply(TReportLayout& layout) const;

private:
    QList<TReportStyle> FItems;
};

namespace Reportstyles {

// The style file of a template: its name with the extension ".fs3".
QUMODATA_EXPORT QString StyleFileName(const QString& templateFile);
// Applies the style file beside the template when there is one; false when
// there is none or it is no style sheet.
QUMODATA_EXPORT bool ApplyStylesBeside(const QString& templateFile, TReportLayout& layout);

} // namespace Reportstyles
