#pragma once
// Helpers of the report tests: fixture files, small datasets and reading a
// PDF back with the poppler tools.

#include "db/Db.h"
#include "rtl/Currency.h"
#include "Testpaths.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>

namespace Reporttesting {

inline QString DataFile(const QString& name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + name;
}

// Runs a tool and answers what it wrote; empty when it failed.
inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF as pdftotext reads it, in reading order.
inline QString PdfText(const QString& fileName)
{
    return Run(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
}

inline int PdfPages(const QString& fileName)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {fileName});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Pupils of three classes, sorted by class: every class has `perClass`
// pupils; pupil i of class k has the amount 10 * i + k (euros, with cents
// from the class).
inline std::unique_ptr<TDataSet> MakePupils(int perClass)
{
    auto ds = std::make_unique<TDataSet>();
    ds->SetName(QStringLiteral("Leerlingen"));
    ds->FieldDefs().Add(QStringLiteral("KLAS"), TFieldType::ftString, 10);
    ds->FieldDefs().Add(QStringLiteral("NAAM"), TFieldType::ftString, 30);
    ds->FieldDefs().Add(QStringLiteral("VOORNAAM"), TFieldType::ftString, 30);
    ds->FieldDefs().Add(QStringLiteral("BEDRAG"), TFieldType::ftCurrency);
    ds->FieldDefs().Add(QStringLiteral("GEBOREN"), TFieldType::ftDate);
    ds->FieldDefs().Add(QStringLiteral("ACTIEF"), TFieldType::ftBoolean);
    ds->CreateDataSet();
    const QStringList klassen = {QStringLiteral("1A"), QStringLiteral("1B"), QStringLiteral("2A")};
    for (int k = 0; k < klassen.size(); ++k) {
        for (int i = 1; i <= perClass; ++i) {
            ds->Append();
            ds->FieldByName(QStringLiteral("KLAS"))->SetAsString(klassen.at(k));
            ds->FieldByName(QStringLiteral("NAAM"))->SetAsString(QStringLiteral("Naam%1%2").arg(klassen.at(k)).arg(i, 2, 10, QLatin1Char('0')));
            ds->FieldByName(QStringLiteral("VOORNAAM"))->SetAsString(QStringLiteral("Voornaam%1").arg(i));
            ds->FieldByName(QStringLiteral("BEDRAG"))->SetAsCurrency(Currency::FromRaw((10 * i + k) * 10000LL + 2500));
            ds->FieldByName(QStringLiteral("GEBOREN"))->SetAsDate(QDate(2010, 1 + k, i));
            ds->FieldByName(QStringLiteral("ACTIEF"))->SetAsBoolean(i % 2 == 1);
            ds->Post();
        }
    }
    ds->First();
    return ds;
}

} // namespace Reporttesting
