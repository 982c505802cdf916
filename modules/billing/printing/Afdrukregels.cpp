/*
 * Holds the checks and conversions between what is typed on a print screen and what the print job,
 * the report and the PDF export take. Weigering judges the typed texts, JobWaarden lays the
 * converted values out for the job, and the filter and file name functions work on the rows of the
 * print job. Apart from DocumentIds, which runs a query on the dataset it is given, the functions
 * keep no state and change nothing of their caller.
 */
#include "printing/Afdrukregels.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QDir>
#include <QStringList>

namespace Afdrukregels {

namespace {

// Text that is no integer counts as 0, which lies outside the months 1 to 12, so an empty month is
// refused as an incorrect month.
int AlsGetal(const QString& text)
{
    bool ok = false;
    const int waarde = text.trimmed().toInt(&ok);
    return ok ? waarde : 0;
}

// Path separators and ".." cannot lead the file out of the folder.
QString Veilig(QString deel)
{
    deel.replace(QLatin1Char('/'), QLatin1Char('_'));
    deel.replace(QLatin1Char('\\'), QLatin1Char('_'));
    deel.replace(S(".."), S("_"));
    return deel;
}

} // namespace

std::optional<QString> Weigering(const Keuze& keuze)
{
    const int maandVan = AlsGetal(keuze.MaandVan);
    const int maandTot = AlsGetal(keuze.MaandTot);
    if (maandVan < 1 || maandVan > 12 || maandTot < 1 || maandTot > 12)
        return S(MaandNietCorrect);
    // Periods compare as a count of months: December 2023 is 12 + 12 * 2023 = 24288 and January
    // 2024 is 24289, so that range passes. Equal periods pass too.
    if (maandTot + 12 * AlsGetal(keuze.JaarTot) < maandVan + 12 * AlsGetal(keuze.JaarVan))
        return S(VanGroterDanTot);
    // An empty month has been refused above. An empty "from" year counts as 0, passes the
    // comparison and is caught here.
    for (const QString* veld : {&keuze.Detailboek, &keuze.JaarVan, &keuze.MaandVan, &keuze.JaarTot, &keuze.MaandTot,
                                &keuze.VanDocument, &keuze.TotDocument})
        if (veld->trimmed().isEmpty())
            return S(VeldenInvullen);
    return std::nullopt;
}

QVariantList JobWaarden(const JobKeuze& keuze, const QDateTime& werkdatum)
{
    // Parentheses make 19 invalid variants; braces would make a list holding the single value 19.
    // The values are known by their position, so an index must not shift.
    QVariantList w(19);
    w[0] = keuze.TypeDetailboek;
    w[1] = keuze.Detailboek;
    w[2] = keuze.JaarVan;
    w[3] = keuze.MaandVan;
    w[4] = keuze.JaarTot;
    w[5] = keuze.MaandTot;
    w[6] = keuze.VanDocument;
    w[7] = keuze.TotDocument;
    w[8] = keuze.Rekeningperiode;
    w[9] = 1;
    w[10] = 0;
    w[11] = 0;
    w[12] = keuze.Mededeling;
    w[13] = werkdatum;
    w[15] = keuze.Openstaande;
    w[16] = keuze.Criterium;
    w[18] = keuze.TypeLijst;
    return w;
}

qint64 Documentnummer(const QString& text)
{
    // Empty text fails the conversion as well, so it raises the error instead of giving 0.
    bool ok = false;
    const qint64 nummer = text.trimmed().toLongLong(&ok);
    if (!ok)
        Qumoutils::RaiseClientError(S("'%s' is geen geldige integer waarde."), {text.trimmed()});
    return nummer;
}

bool PomStap(const QString& verkoopAankoop, const QString& typeDetailboek, int pomAfzender,
             const QString& begunstigde)
{
    return verkoopAankoop == QLatin1String("C") && typeDetailboek == QLatin1String("5") && pomAfzender != 0
           && !begunstigde.isEmpty();
}

// Ids 4 and 9 give "4;9"; an empty list gives an empty text.
QString IdLijst(const QList<qint64>& ids)
{
    QStringList delen;
    for (const qint64 id : ids)
        delen << QString::number(id);
    return delen.join(QLatin1Char(';'));
}

// The text starts with "AND" because it continues an existing condition, and "AND 1=1" keeps that
// valid where nothing is left out. During an export the row id decides and the last argument has
// no effect.
QString RapportFilter(bool export_, qint64 tnID, bool elektronischOokAfdrukken)
{
    if (export_)
        return S("AND TN_ID = '%1'").arg(tnID);
    return elektronischOokAfdrukken ? S("AND 1=1") : S("AND TN_EMAIL <> '+'");
}

// A dataset filter stands alone, so there is no leading "AND", and an empty text stands for no
// restriction.
QString RapportFilterRijen(bool export_, qint64 tnID, bool elektronischOokAfdrukken)
{
    if (export_)
        return S("TN_ID = %1").arg(tnID);
    return elektronischOokAfdrukken ? QString() : S("TN_EMAIL <> '+'");
}

QString Formaat(int decimalen)
{
    switch (decimalen) {
    case 0:
        return S("##,###,###,##0");
    case 1:
        return S("##,###,###,##0.0");
    case 2:
        return S("##,###,###,##0.00");
    case 3:
        return S("##,###,###,##0.000");
    // A negative count lands here too and prints four decimals.
    default:
        return S("##,###,###,##0.0000");
    }
}

QString ExportBestand(const QString& map, const QString& naam, const QString& voornaam, const QString& document)
{
    // The parts are cleaned one by one, before the underscores and the extension join them:
    // "De/Wit", "An" and "2024..7" give De_Wit_An_2024_7.pdf. The folder is just trimmed.
    const QString bestand = Veilig(naam) + QLatin1Char('_') + Veilig(voornaam) + QLatin1Char('_') + Veilig(document)
                            + S(".pdf");
    return QDir(map.trimmed()).filePath(bestand);
}

QString ExportBestand(const QString& map, const TDataSet& rij)
{
    return ExportBestand(map, rij.FieldByName(S("TN_NAME"))->AsString(), rij.FieldByName(S("TN_FIRSTNAME"))->AsString(),
                         rij.FieldByName(S("TN_DOCUMENT"))->AsString());
}

QList<qint64> DocumentIds(TQumoClientDataSet& selIds, qint64 boek, const JobKeuze& periode)
{
    QList<qint64> ids;
    selIds.Close();
    try {
        // The book comes from `boek`; the Detailboek inside `periode` is not read.
        selIds.ParamByName(S("CD_DETAILBOOK_FK"))->SetValue(boek);
        selIds.ParamByName(S("JAARVAN"))->SetValue(periode.JaarVan);
        selIds.ParamByName(S("MAANDVAN"))->SetValue(periode.MaandVan);
        selIds.ParamByName(S("JAARTOT"))->SetValue(periode.JaarTot);
        selIds.ParamByName(S("MAANDTOT"))->SetValue(periode.MaandTot);
        selIds.ParamByName(S("VANDOC"))->SetValue(periode.VanDocument);
        selIds.ParamByName(S("TOTDOC"))->SetValue(periode.TotDocument);
        selIds.Open();
        for (selIds.First(); !selIds.Eof(); selIds.Next())
            ids << selIds.FieldByName(S("CD_ID"))->AsLargeInt();
    } catch (...) {
        // Closed here too, so a failed query does not leave the caller's dataset open; the error
        // itself goes on to the caller.
        selIds.Close();
        throw;
    }
    selIds.Close();
    return ids;
}

} // namespace Afdrukregels
