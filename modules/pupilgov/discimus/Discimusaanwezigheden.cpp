/*
 * Turns the "|" separated lines of the register's attendance answers into records, and gives the
 * texts and row filter for showing them. The three readers skip blank lines and split the rest
 * with Velden; Veld and Getal then pick fields by position, so a short line yields empty texts or
 * fallback numbers instead of failing. Only LeesKleuters depends on line order, as its first line
 * is the school year.
 */
#include "discimus/Discimusaanwezigheden.h"

#include "rtl/Literal.h"
#include "types/Departementutils.h"

namespace Discimusaanwezigheden {

namespace {

// QStringList::value gives an empty string past the end, so a missing field needs no check. The
// cut to size comes after trimming, so leading blanks do not use up the width.
QString Veld(const QStringList& fields, int index, int size = -1)
{
    const QString value = fields.value(index).trimmed();
    return size > 0 ? value.left(size) : value;
}

int Getal(const QStringList& fields, int index, int fallback)
{
    bool ok = false;
    const int value = fields.value(index).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QStringList Velden(const QString& line)
{
    return line.split(QLatin1Char('|'));
}

} // namespace

QList<TAanwezigheid> LeesAanwezigheden(const QStringList& lines)
{
    QList<TAanwezigheid> records;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = Velden(line);
        records.append({Veld(f, 0, 36), TDiscimusUtils::DiscimusDateToDateTime(Veld(f, 1)), Veld(f, 2, 2),
                        Veld(f, 3, 1), Veld(f, 4, 6), Veld(f, 5, 1)});
    }
    return records;
}

QList<TTotaal> LeesTotalen(const QStringList& lines)
{
    QList<TTotaal> totalen;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = Velden(line);
        totalen.append({Veld(f, 0, 2), Getal(f, 1, 0)});
    }
    return totalen;
}

TKleuterAntwoord LeesKleuters(const QStringList& lines)
{
    TKleuterAntwoord antwoord;
    // An answer without lines keeps Geldig true, with school year 0 and no pupils; only an
    // unreadable year makes it false.
    if (lines.isEmpty())
        return antwoord;
    bool ok = false;
    antwoord.Schooljaar = Velden(lines.first()).value(0).trimmed().toInt(&ok);
    if (!ok) {
        antwoord.Geldig = false;
        antwoord.Schooljaar = 0;
        return antwoord;
    }
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList f = Velden(lines.at(i));
        const QString llID = Veld(f, 0);
        antwoord.Leerlingen.append({llID, Veld(f, 1), Veld(f, 2), Getal(f, 3, -1)});
        const int scholen = Getal(f, 4, 0);
        for (int n = 0; n < scholen; ++n) {
            // Five fixed fields precede three per school: the second school (n = 1) begins at 8
            // and takes fields 8, 9 and 10. Schools counted but not present on the line get empty
            // texts and -1.
            const int begin = 5 + 3 * n;
            antwoord.Scholen.append({llID, Veld(f, begin, 6), Veld(f, begin + 1), Getal(f, begin + 2, -1)});
        }
    }
    return antwoord;
}

QString SchooljaarTekst(int jaar)
{
    if (jaar <= 1950)
        return S("Ongeldige waarde (") + QString::number(jaar) + S(")");
    return QString::number(jaar - 1) + S(" - ") + QString::number(jaar);
}

QString SoortProgrammaTekst(const QString& soort)
{
    return soort == S("1") ? S("voltijds onderwijs") : soort;
}

bool ToonSchoolKolommen(int overzicht)
{
    return overzicht != 0;
}

QList<TKleuterSchool> ScholenVan(const TKleuterAntwoord& antwoord, const QString& llID)
{
    QList<TKleuterSchool> scholen;
    for (const TKleuterSchool& school : antwoord.Scholen)
        if (school.LLID == llID)
            scholen.append(school);
    return scholen;
}

} // namespace Discimusaanwezigheden
