/*
 * Pure functions that decide and format for the adult-education screens: they take plain values,
 * keep no state and open no data set, so they can be called in any order. Only ModuleCode refuses
 * its input, with a client error; the others answer with a boolean or a text, where an empty text
 * can mean that there is nothing to show.
 */
#include "Cvoregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace Cvoregels {

bool RegelE(const QString& recordType, int userID)
{
    // The record type is trimmed, so a padded "U " still counts as the school's own.
    return recordType.trimmed() == QLatin1String("U") || userID == 0;
}

QString ModuleCode(const QString& code)
{
    // Compares with '0' to '9' itself because QChar::isDigit also accepts the digits of other
    // scripts. An empty code is refused as well.
    const bool numeriek = !code.isEmpty() && std::all_of(code.cbegin(), code.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!numeriek)
        Qumoutils::RaiseClientError(S("De module code moet numeriek zijn. \"%s\" is geen numerieke code."), {code});
    // "123" becomes "00000123"; a code of nine digits is kept whole, not cut.
    return code.size() < 8 ? code.rightJustified(8, QLatin1Char('0')) : code;
}

bool OpleidingZichtbaar(TGeldigheid keuze, const QDate& van, const QDate& tot, const QDate& werkdatum)
{
    // Both bounds are inclusive: a course that ends on the work date is still valid that day.
    const bool begonnen = !van.isValid() || van <= werkdatum;
    const bool lopend = !tot.isValid() || tot >= werkdatum;
    switch (keuze) {
    case TGeldigheid::gGeldig:
        return begonnen && lopend;
    case TGeldigheid::gAlle:
        return true;
    case TGeldigheid::gNietGeldig:
        return !begonnen || !lopend;
    }
    return true;
}

QString TariefCodes(const QString& ids, const std::function<QString(int id)>& code)
{
    QSet<QString> codes;
    const QStringList delen = ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& deel : delen) {
        bool ok = false;
        int id = deel.trimmed().toInt(&ok);
        if (!ok)
            id = -1;
        const QString gevonden = code(id);
        if (!gevonden.isEmpty())
            codes.insert(gevonden);
    }
    // The set drops duplicates but has no fixed order, hence the sort. It sorts as text, so "10"
    // comes before "9".
    QStringList lijst(codes.cbegin(), codes.cend());
    lijst.sort();
    return lijst.join(QLatin1Char(','));
}

QString OfficieleOpleidingCode(const QString& vwoCode)
{
    bool ok = false;
    const int nummer = vwoCode.trimmed().toInt(&ok);
    // "42" gives "0042"; "12345", "-1" and "A1" give an empty text.
    if (!ok || nummer < 0 || nummer >= 10000)
        return {};
    return S("%1").arg(nummer, 4, 10, QLatin1Char('0'));
}

bool ParamCodeBewerkbaar(const QString& recordType)
{
    return recordType == QLatin1String("U") || recordType == QLatin1String("V");
}

bool ParamOmschrijvingBewerkbaar(const QString& recordType)
{
    static const QStringList types = {S("A"), S("E"), S("U"), S("V")};
    return types.contains(recordType);
}

bool ParamVerwijderbaar(const QString& recordType) { return recordType == QLatin1String("U"); }

bool ParamToevoegbaar(const QString& typeRecordType) { return typeRecordType != QLatin1String("X"); }

QString ParamFilterVeld(const QString& code, const QString& omschrijving)
{
    return (code + QLatin1Char(' ') + omschrijving).toLower();
}

bool ParamCodePast(const QString& code, const QString& begin)
{
    return code.startsWith(begin, Qt::CaseInsensitive);
}

bool IsCvoHoofdstructuur(const QString& code)
{
    // "317" passes, while "17" and "0317" fail on their length.
    return code.size() == 3 && code.endsWith(QLatin1String("17"));
}

bool EenheidFilterPast(const QString& admGroep, const QString& omschrijving, const QString& agCode,
                       const QString& agOmschrijving, const QString& naam)
{
    const bool groep = admGroep.isEmpty() || agCode.contains(admGroep) || agOmschrijving.contains(admGroep);
    const bool oms = omschrijving.isEmpty() || naam.contains(omschrijving);
    return groep && oms;
}

bool GroepTypePast(const QString& type, const QString& typeCode)
{
    return type.isEmpty() || typeCode == type;
}

QString VoorvereisteRecordType(bool opGroep, bool groepVereist)
{
    // The group screen adds 2 and a required group adds 1, so a group required on a group is "3".
    return QString::number((opGroep ? 2 : 0) + (groepVereist ? 1 : 0));
}

QString VoorvereisteTitel(bool opGroep, const QString& code, const QString& naam, int id)
{
    const QString soort = opGroep ? S("groep") : S("eenheid");
    if (code.isEmpty() && naam.isEmpty())
        return S("V&oorvereisten voor %1 met ID %2").arg(soort).arg(id);
    // Code and name are appended after arg, so a "%1" inside a name is left as it is.
    return S("V&oorvereisten voor %1: ").arg(soort) + code + S(" - ") + naam;
}

} // namespace Cvoregels
