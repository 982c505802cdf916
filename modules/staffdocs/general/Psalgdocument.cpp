/*
 * Turns the name=value lines of a document into typed values and back, guided by the kind of each
 * field. Decode splits the text into lines and finds each field through Waarde and LeesWaarde;
 * Encode goes the other way through SchrijfWaarde. The fields and the values run in step: value i
 * belongs to field i. RapportParameters formats the same values for people to read, so its dates
 * and times are not in the form LeesWaarde expects. Nothing is kept between calls.
 */
#include "Psalgdocument.h"

#include "rtl/Datetime.h"
#include "rtl/Stringlist.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace Psalgdocument {

namespace {

// These four kinds share one stored form, a floating-point number, so LeesWaarde parses them in
// one place before it tells them apart.
bool IsGetal(TVeldSoort soort)
{
    return soort == TVeldSoort::Getal || soort == TVeldSoort::Datum || soort == TVeldSoort::Tijd ||
           soort == TVeldSoort::DatumTijd;
}

// A number written with "." or "," as its decimal separator.
bool LeesGetal(const QString& tekst, double& getal)
{
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return false;
    // "12,5" and "12.5" both give 12.5, but "1.234,5" becomes "1.234.5" and is refused: a
    // thousands separator makes the text unreadable.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    getal = t.toDouble(&ok);
    return ok && std::isfinite(getal);
}

QString Getal(double value)
{
    // Fifteen significant digits: a moment on day 45000 uses five for the day and leaves ten for
    // the fraction, finer than a millisecond.
    return QString::number(value, 'g', 15);
}

} // namespace

QVariant Waarde(const TVeld& veld, const QStringList& lijnen)
{
    for (const QString& lijn : lijnen) {
        const int is = lijn.indexOf(QLatin1Char('='));
        // The first matching line wins and its value starts after the first "=", so "A=b=c" gives
        // "b=c". A line without "=", or with nothing before it, is skipped.
        if (is > 0 && lijn.left(is).trimmed().compare(veld.Naam, Qt::CaseInsensitive) == 0)
            return LeesWaarde(veld.Soort, lijn.mid(is + 1));
    }
    return QVariant();
}

QVariant LeesWaarde(TVeldSoort soort, const QString& tekst)
{
    if (tekst.isEmpty())
        return QVariant();
    if (IsGetal(soort)) {
        double getal = 0;
        if (!LeesGetal(tekst, getal))
            return QVariant();
        switch (soort) {
        case TVeldSoort::Datum: {
            // The floor drops the time of day: 45000.75 gives the same date as 45000, 15 March
            // 2023.
            const QDate datum = Sysutils::DateTimeToQDate(std::floor(getal));
            return datum.isValid() ? QVariant(datum) : QVariant();
        }
        case TVeldSoort::Tijd:
            return Sysutils::DateTimeToQTime(getal);
        case TVeldSoort::DatumTijd: {
            const QDateTime moment = Sysutils::DateTimeToQDateTime(getal);
            return moment.isValid() ? QVariant(moment) : QVariant();
        }
        default:
            return getal;
        }
    }
    if (soort == TVeldSoort::Geheel) {
        bool ok = false;
        // Only whole numbers pass: "12" gives 12, "12.0" gives null.
        const qlonglong getal = tekst.trimmed().toLongLong(&ok);
        return ok ? QVariant(getal) : QVariant();
    }
    if (soort == TVeldSoort::Memo) {
        TStringList lijnen;
        lijnen.SetCommaText(tekst);
        QStringList items;
        for (int i = 0; i < lijnen.Count(); ++i)
            items << lijnen.Strings(i);
        return items.join(QLatin1Char('\n'));
    }
    return tekst;
}

QString SchrijfWaarde(TVeldSoort soort, const QVariant& waarde)
{
    // Null becomes the empty text, which LeesWaarde turns into null again.
    if (!waarde.isValid() || waarde.isNull())
        return QString();
    switch (soort) {
    case TVeldSoort::Getal:
        return Getal(waarde.toDouble());
    case TVeldSoort::Datum:
        return Getal(Sysutils::QDateToDateTime(waarde.toDate()));
    case TVeldSoort::Tijd:
        return Getal(Sysutils::QTimeToDateTime(waarde.toTime()));
    case TVeldSoort::DatumTijd:
        return Getal(Sysutils::QDateTimeToDateTime(waarde.toDateTime()));
    case TVeldSoort::Geheel:
        return QString::number(waarde.toLongLong());
    case TVeldSoort::Memo: {
        TStringList lijnen;
        for (const QString& lijn : waarde.toString().split(QLatin1Char('\n')))
            lijnen.Add(lijn);
        // Splitting an empty text still gives one empty line, so the text itself is tested to
        // store an empty memo as nothing.
        return waarde.toString().isEmpty() ? QString() : lijnen.CommaText();
    }
    case TVeldSoort::Tekst:
        break;
    }
    return waarde.toString();
}

QVariantList Decode(const QList<TVeld>& velden, const QString& data)
{
    TStringList lijst;
    lijst.SetText(data);
    QStringList lijnen;
    for (int i = 0; i < lijst.Count(); ++i)
        lijnen << lijst.Strings(i);
    QVariantList waarden;
    // A field without a line still adds a null, which keeps the positions equal. Lines that match
    // no field are not returned, so encoding the result again drops them.
    for (const TVeld& veld : velden)
        waarden << Waarde(veld, lijnen);
    return waarden;
}

QString Encode(const QList<TVeld>& velden, const QVariantList& waarden)
{
    TStringList lijnen;
    // value(i) gives an invalid variant past the end of a short list, so the remaining fields are
    // written as "name=".
    for (int i = 0; i < velden.size(); ++i)
        lijnen.Add(velden.at(i).Naam + QLatin1Char('=') + SchrijfWaarde(velden.at(i).Soort, waarden.value(i)));
    return lijnen.Text();
}

QStringList RapportParameters(const QList<TVeld>& velden, const QVariantList& waarden)
{
    QStringList parameters;
    for (int i = 0; i < velden.size(); ++i) {
        const TVeld& veld = velden.at(i);
        const QVariant waarde = waarden.value(i);
        QString tekst;
        if (waarde.isValid() && !waarde.isNull()) {
            switch (veld.Soort) {
            case TVeldSoort::Tijd:
                tekst = waarde.toTime().toString(QStringLiteral("hh:mm"));
                break;
            case TVeldSoort::Memo:
                // The comma text keeps a memo of several lines within one parameter.
                tekst = SchrijfWaarde(veld.Soort, waarde);
                break;
            case TVeldSoort::Datum:
                tekst = waarde.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                break;
            case TVeldSoort::DatumTijd:
                tekst = waarde.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
                break;
            case TVeldSoort::Getal:
                tekst = Getal(waarde.toDouble());
                break;
            default:
                tekst = waarde.toString();
                break;
            }
        }
        parameters << veld.Naam + QLatin1Char('=') + tekst;
    }
    return parameters;
}

QString BijlageType(const QString& andereActiviteit)
{
    // Only a lone "+" counts, with or without spaces around it; an empty text gives "1".
    return andereActiviteit.trimmed() == QLatin1String("+") ? QStringLiteral("2") : QStringLiteral("1");
}

} // namespace Psalgdocument
