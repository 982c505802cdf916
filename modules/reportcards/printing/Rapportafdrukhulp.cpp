/*
 * Turns a report print job into what a report run needs, and then carries the job out. Text
 * helpers build SQL conditions and Name=value parameters from ids, dates and the print model.
 * BeperkDataFile can cut a data file down to chosen ids before printing. VoerJobUit sends the
 * finished report to the printer, the preview, the kast or a PDF file, and MeldExportMap tells the
 * user afterwards where PDFs ended up. The functions keep no state of their own between calls.
 */
#include "printing/Rapportafdrukhulp.h"

#include "Dmafdrukken.h"
#include "db/Db.h"
#include "report/Printmanager.h"
#include "report/Appqumoglue.h"
#include "devices/Desktop.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QSet>

namespace Rapportafdrukhulp {

QString RedenTekst(int reden)
{
    // The order must follow RedenBits: text i belongs to bit i, and the loop bound of 5 covers
    // both tables. Several set bits give their texts in this order, joined by commas; zero or a
    // negative value gives an empty string.
    static const char* const teksten[] = {"Nog geen punten verzameld.", "Nieuwe punten ingegeven/verbeterd",
                                          "Periodemodel werd gewijzigd", "Vakkenmodel werd gewijzigd",
                                          "Puntenmodel werd gewijzigd"};
    QStringList delen;
    for (int i = 0; i < 5; ++i)
        if (reden > 0 && (reden & RedenBits[i]) != 0)
            delen << S(teksten[i]);
    return delen.join(S(", "));
}

QString KorteDatum(const QDate& datum)
{
    return datum.isValid() ? datum.toString(S("dd/MM/yyyy")) : QString();
}

QString SQLDatum(const QDate& datum)
{
    return datum.isValid() ? datum.toString(S("MM/dd/yyyy")) : QString();
}

// All or nothing: "12, 15,,7" gives 12, 15 and 7, but "12,x" gives an empty list, the same result
// as empty input.
QList<int> Getallen(const QString& lijst)
{
    QList<int> result;
    for (const QString& deel : lijst.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int getal = deel.trimmed().toInt(&ok);
        if (!ok)
            return {};
        result << getal;
    }
    return result;
}

QString LeerlingFilter(const TReportPrintJob& job)
{
    // An empty or unreadable list yields no condition at all, so the query is then not narrowed on
    // LL_ID.
    const QList<int> ids = Getallen(job.LLIDS());
    if (ids.isEmpty())
        return QString();
    return QStringLiteral("AND (LL_ID = %1)").arg(ids.first());
}

QString LoopbaanFilter(const QList<int>& lbIDs)
{
    QStringList delen;
    for (int id : lbIDs)
        delen << QString::number(id);
    return QStringLiteral("AND (LB_ID IN (%1))").arg(delen.join(QLatin1Char(',')));
}

QStringList OpmerkingParams(const TReportPrintJob& job)
{
    // Without a print model the id is -1, which gives PrintRapportOpmerking=0 and TPLBMID=-1.
    const int memo = job.AfdrukModel() ? job.AfdrukModel()->MemoID() : -1;
    return {QStringLiteral("PrintRapportOpmerking=%1").arg(memo > 0 ? 1 : 0), QStringLiteral("TPLBMID=%1").arg(memo)};
}

QStringList AfwezigheidParams(const TAfwezigheden& afwezig)
{
    // Each date goes out twice, day first for display and month first for SQL: 3 May 2024 becomes
    // 03/05/2024 and 05/03/2024. An invalid date leaves nothing after the equals sign.
    return {QStringLiteral("PrintAfwezigheden=%1").arg(afwezig.Afdrukken ? 1 : 0),
            S("PrintAfwezighedenVanaf=") + KorteDatum(afwezig.Van),
            S("PrintAfwezighedenTot=") + KorteDatum(afwezig.Tot),
            S("SQLPrintAfwezighedenVanaf=") + SQLDatum(afwezig.Van),
            S("SQLPrintAfwezighedenTot=") + SQLDatum(afwezig.Tot)};
}

// Callers must go on with the returned name: it is the original file when there is nothing to
// filter on or the field is missing, otherwise a new temporary file.
QString BeperkDataFile(const QString& dataFile, const QString& veld, const QList<int>& ids)
{
    if (dataFile.isEmpty() || ids.isEmpty())
        return dataFile;
    TDataSet data;
    data.LoadFromFile(dataFile);
    TField* field = data.FindField(veld);
    if (!field)
        return dataFile;
    const QSet<int> houden(ids.begin(), ids.end());
    data.First();
    while (!data.Eof()) {
        // Delete already brings the following row into place, so Next is called only for a kept
        // row; calling it after both would skip rows. Rows with a null field are dropped.
        if (!field->IsNull() && houden.contains(field->AsInteger()))
            data.Next();
        else
            data.Delete();
    }
    Appqumoglue::MaybeInitAppPrint();
    const QString result = Printmanager::PrintManager()->TempDataFilename();
    data.SaveToFile(result);
    return result;
}

void MeldExportMap(const QString& map, const QStringList& bestanden)
{
    // Counts only files that really exist, so an export that wrote nothing shows no message.
    int aantal = 0;
    for (const QString& bestand : bestanden)
        if (QFileInfo::exists(bestand))
            ++aantal;
    if (aantal == 0)
        return;
    const QString pad = QDir::toNativeSeparators(QDir(map).absolutePath());
    // Both placeholders in one go: the folder could hold a "%2" itself.
    const QString tekst = aantal == 1 ? S("Het PDF-bestand werd weggeschreven in de map\r\n%1\r\nWil je deze map openen?")
                                            .arg(pad)
                                      : S("De %2 PDF-bestanden werden weggeschreven in de map\r\n%1\r\nWil je deze "
                                          "map openen?")
                                            .arg(pad, QString::number(aantal));
    if (Qumodlg::MessageDlg(tekst, mtInformation, mbYesNo) == mrYes)
        Desktop::OpenFolder(pad);
}

void VoerJobUit(TQumoForm& form, const QString& rapport, const TReportPrintJob& job, TMgrJobNaarKast& kast)
{
    switch (job.Mode()) {
    case TJobMode::jmPrint:
        form.Print(rapport);
        break;
    case TJobMode::jmPreview:
        form.Preview(rapport);
        break;
    case TJobMode::jmNaarKast:
        form.ReportExport(rapport, QStringLiteral("pdf"), job.ExportFile(), false);
        // The PDF is only a carrier here: it is removed once PlaatsInKast has returned, whereas
        // jmExport leaves it on disk.
        kast.PlaatsInKast(&job, form.GetUID());
        if (QFile::exists(job.ExportFile()))
            QFile::remove(job.ExportFile());
        break;
    case TJobMode::jmExport:
        form.ReportExport(rapport, QStringLiteral("pdf"), job.ExportFile(), false);
        break;
    }
}

} // namespace Rapportafdrukhulp
