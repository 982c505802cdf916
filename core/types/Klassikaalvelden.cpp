/*
 * Decides which columns and flag bits of three tables, leerling, Inuit and Loopbaan, are offered.
 * A table name is first brought to its stored spelling, which gives the column prefix and the flag
 * fields. VeldAangeboden then judges whole columns, and FlagBitAangeboden judges the bits of the
 * flag columns that VeldAangeboden refuses. Names are trimmed and compared without regard to case,
 * and an unknown table or field gives an empty or false result. The exclusion sets are built at
 * first use and stay unchanged afterwards.
 */
#include "types/Klassikaalvelden.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSet>

namespace Klassikaalvelden {

namespace {

// Entries must be in upper case, because NooitAangeboden looks up the upper-cased name and the set
// itself compares exactly.
const QSet<QString>& NietAangeboden()
{
    static const QSet<QString> velden = [] {
        QSet<QString> result;
        for (const char* veld :
             {"LL_ID", "LL_VERANDERDDOOR", "LL_VERANDERDOP", "LL_GOK", "LL_NAAM", "LL_NAAMSORT", "LL_SOUNDEXNAAM",
              "LL_VOORNAAM", "LL_VOORNAAMSORT", "LL_SOUNDEXVOORNAAM", "LL_OUDERVERENIGING_FKP", "LL_GESLACHT",
              "LL_RIJKSREGISTERNR", "LL_GEBOORTEDATUM", "LL_GEBOORTEGEMEENTE_FK", "LL_NATIONALITEIT_FK", "LL_FLAGS",
              "LL_FLAGS2", "LL_GUID", "LB_ID", "LB_VERANDERDDOOR", "LB_VERANDERDOP", "LB_VAN", "LB_TOT", "LB_FLAGS",
              "LB_RESERVED1", "LB_RESERVED2", "LB_RESERVED3", "LB_RESERVED4", "LB_RESERVED5", "IU_ID",
              "IU_VERANDERDOP", "IU_VERANDERDDOOR", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING",
              "IU_STAMBOEKNUMMER", "IU_CARRIERE", "IU_DISCIMUSINSCHRIJVING", "IU_DISCIMUSGRPID", "IU_DISCIMUSINSID",
              "IU_LLKENMERKENBESCHIKBAAR", "IU_DISCIMUSLLKENMERKID", "IU_FLAGS"})
            result.insert(S(veld));
        return result;
    }();
    return velden;
}

const QSet<QString>& BitsNietAangeboden()
{
    static const QSet<QString> bits = [] {
        QSet<QString> result;
        // Adds one key per bit, both ends included: LL_FLAGS with 11 to 18 adds "LL_FLAGS_11" up
        // to "LL_FLAGS_18". FlagBitAangeboden builds its key with the same pattern, so the two
        // must stay equal.
        const auto reeks = [&result](const char* veld, int van, int tot) {
            for (int bit = van; bit <= tot; ++bit)
                result.insert(QStringLiteral("%1_%2").arg(S(veld)).arg(bit));
        };
        reeks("LL_FLAGS", 11, 18);
        reeks("LL_FLAGS", 22, 23);
        reeks("LL_FLAGS", 29, 31);
        reeks("LL_FLAGS2", 1, 2);
        // This covers every bit FlagVelden gives for LB_FLAGS, so no bit of that field is offered.
        reeks("LB_FLAGS", 1, 15);
        reeks("IU_FLAGS", 11, 14);
        reeks("IU_FLAGS", 16, 16);
        return result;
    }();
    return bits;
}

} // namespace

const QList<std::pair<QString, QString>>& Tabellen()
{
    static const QList<std::pair<QString, QString>> tabellen = {{S("Leerling Fiche"), S("leerling")},
                                                                {S("Leerling Inschrijving"), S("Inuit")},
                                                                {S("Leerling loopbaan"), S("Loopbaan")}};
    return tabellen;
}

// Matches on the second text of a pair, not on the caption: " INUIT " gives "Inuit", while
// "Leerling Inschrijving" gives an empty string.
QString TabelNaamIn(const QList<std::pair<QString, QString>>& tabellen, const QString& table)
{
    for (const auto& [caption, naam] : tabellen)
        if (naam.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
            return naam;
    return {};
}

QString TabelNaam(const QString& table)
{
    return TabelNaamIn(Tabellen(), table);
}

QString VeldPrefix(const QString& table)
{
    const QString naam = TabelNaam(table).toUpper();
    if (naam == QLatin1String("LEERLING"))
        return S("LL_");
    if (naam == QLatin1String("INUIT"))
        return S("IU_");
    if (naam == QLatin1String("LOOPBAAN"))
        return S("LB_");
    return {};
}

bool NooitAangeboden(const QString& field)
{
    return NietAangeboden().contains(field.trimmed().toUpper());
}

QString ForeignKeyEntry(const QString& field)
{
    static const QHash<QString, QString> entries = {
        {S("LL_VADERNATIONALITEIT_FK"), S("DSPSelectNationaliteit,NA_ID,NA_NISCODE,NA_OMSCHRIJVING")},
        {S("LL_MOEDERNATIONALITEIT_FK"), S("DSPSelectNationaliteit,NA_ID,NA_NISCODE,NA_OMSCHRIJVING")},
        // Listed although the field itself is never offered.
        {S("LL_GEBOORTEGEMEENTE_FK"), S("DSPSelectGemeente,GM_ID,GM_POSTNUMMER,GM_DEELGEMEENTE")}};
    // A field without an entry gives an empty string, which makes VeldAangeboden refuse an _FK
    // column.
    return entries.value(field.trimmed().toUpper());
}

// The number is the last bit in use, counted from 1. A flag field added here also belongs in
// IsFlagVeld, which keeps its own list of names.
QList<TFlagVeld> FlagVelden(const QString& table)
{
    const QString naam = TabelNaam(table).toUpper();
    if (naam == QLatin1String("LEERLING"))
        return {{S("LL_FLAGS"), 31}, {S("LL_FLAGS2"), 6}};
    if (naam == QLatin1String("LOOPBAAN"))
        return {{S("LB_FLAGS"), 15}};
    if (naam == QLatin1String("INUIT"))
        return {{S("IU_FLAGS"), 16}};
    return {};
}

bool IsFlagVeld(const QString& field)
{
    const QString veld = field.trimmed().toUpper();
    return veld == QLatin1String("LL_FLAGS") || veld == QLatin1String("LL_FLAGS2") || veld == QLatin1String("LB_FLAGS")
           || veld == QLatin1String("IU_FLAGS");
}

bool FlagBitAangeboden(const QString& flagField, int bit)
{
    const QString veld = flagField.trimmed().toUpper();
    // The field name alone is given, so the tables are searched for its owner. Bits outside 1 to
    // the last bit are refused: for LL_FLAGS2, 2 is excluded, 3 to 6 are offered and 7 is out of
    // range.
    for (const QString& table : {S("leerling"), S("Inuit"), S("Loopbaan")})
        for (const TFlagVeld& flag : FlagVelden(table))
            if (flag.Veld == veld)
                return bit >= 1 && bit <= flag.LaatsteBit
                       && !BitsNietAangeboden().contains(QStringLiteral("%1_%2").arg(veld).arg(bit));
    return false;
}

bool VeldAangeboden(const QString& table, const QString& field, const QString& paramType)
{
    const QString veld = field.trimmed().toUpper();
    const QString prefix = VeldPrefix(table);
    // The empty prefix needs its own test, since every text starts with an empty string and an
    // unknown table would otherwise pass.
    if (prefix.isEmpty() || !veld.startsWith(prefix) || NooitAangeboden(veld) || IsFlagVeld(veld))
        return false;
    if (veld.endsWith(QLatin1String("_FK")))
        return !ForeignKeyEntry(veld).isEmpty();
    // An _FKP column depends on the caller: it is offered only with a paramType that is not blank.
    if (veld.endsWith(QLatin1String("_FKP")))
        return !paramType.trimmed().isEmpty();
    return true;
}

} // namespace Klassikaalvelden
