#pragma once
// Reads a PDF back with the poppler tools, for tests of printed output.
//
// Compare what a PDF says by content, order and position, never by the
// spaces of `pdftotext -layout`: those are pdftotext's guess at a character
// grid from the glyph widths, and change with the fonts and the poppler
// version of the machine.
//
//   const QList<TPdfLine> lines = Pdftext::Lines(fileName);
//   EXPECT_EQ(lines.at(2).Text, "Klas 5A");
//   EXPECT_GT(lines.at(3).Left, lines.at(2).Left + 5); // indented
//   EXPECT_TRUE(Pdftext::Text(fileName).contains("Pagina 1 van 2"));

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

// One line of a page: the words whose vertical middles lie within half a
// word's height of each other, left to right, joined by one space. Words of
// texts side by side on the page (columns) share a line.
struct TPdfLine
{
    int Page = 0; // from 1
    double Left = 0; // points from the page's left edge
    double Top = 0; // points from the page's top edge
    QString Text;
};

namespace Pdftext {

// Runs a tool and answers what it wrote; empty when it failed.
inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text in pdftotext's reading order.
inline QString Text(const QString& fileName)
{
    return Run(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
}

// The page count pdfinfo reads; -1 when it cannot read the file.
inline int Pages(const QString& fileName)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {fileName});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The lines of every page, top to bottom, from the word boxes of
// `pdftotext -bbox`; empty when the file cannot be read.
inline QList<TPdfLine> Lines(const QString& fileName)
{
    struct TWord
    {
        int Page;
        double Left, Top, Bottom;
        QString Text;
        double Middle() const { return (Top + Bottom) / 2; }
    };
    QList<TWord> words;
    QXmlStreamReader xml(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            TWord w{page, a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble(),
                    a.value(QLatin1String("yMax")).toDouble(), QString()};
            w.Text = xml.readElementText();
            words << w;
        }
    }
    std::stable_sort(words.begin(), words.end(), [](const TWord& a, const TWord& b) {
        return a.Page != b.Page ? a.Page < b.Page : a.Middle() < b.Middle();
    });
    QList<TPdfLine> lines;
    for (qsizetype i = 0; i < words.size();) {
        const TWord& first = words.at(i);
        qsizetype end = i + 1;
        while (end < words.size() && words.at(end).Page == first.Page &&
               std::abs(words.at(end).Middle() - first.Middle()) <= (first.Bottom - first.Top) / 2)
            ++end;
        QList<TWord> line(words.begin() + i, words.begin() + end);
        std::stable_sort(line.begin(), line.end(), [](const TWord& a, const TWord& b) { return a.Left < b.Left; });
        TPdfLine out{first.Page, line.first().Left, first.Top, QString()};
        for (const TWord& w : line) {
            out.Top = std::min(out.Top, w.Top);
            out.Text += (out.Text.isEmpty() ? QString() : QStringLiteral(" ")) + w.Text;
        }
        lines << out;
        i = end;
    }
    return lines;
}

} // namespace Pdftext
