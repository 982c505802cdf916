/*
 * Turns one class-wide change request into a single UPDATE. ExecuteKlassikaal checks the request
 * and builds the SET clause, the record condition and the career subquery as text, while the
 * values go into one shared parameter list under the names used in that text. For an ordinary
 * field it calls LeesDoelveld, LeesVeldSoort, AlsSoort and RecordVoorwaarde in that order, because
 * the field's kind decides how values are converted and compared. The refusals are raised before
 * the UPDATE is sent.
 */
#include "pupils/Klassikaaljobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoflags.h"
#include "comn/Qumoutils.h"
#include "types/Klassikaalvelden.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

using namespace Klassikaaljobs;

constexpr auto cRightsKey = "TWijzigKlassikaalForm";
// The 31 bits below the sign bit, so that masks stay positive in a signed integer.
constexpr int cAlleBits = 0x7FFFFFFF;

using Builtinjobs::DateOf;

// Must not return, as callers go on to use the value they have just checked; it relies on
// RaiseServerError throwing.
[[noreturn]] void Weiger(const QString& text)
{
    Qumoutils::RaiseServerError(text);
}

// The one bit (1 to 31) a mask names, -1 when it names none or several.
int EnigeBit(int mask)
{
    // Subtracting 1 flips the lowest set bit and those below it, so the AND is zero only for a
    // single bit: 8 & 7 is 0 and passes, 6 & 5 is 4 and gives -1.
    if (mask <= 0 || (mask & (mask - 1)) != 0)
        return -1;
    for (int bit = 0; bit < 31; ++bit)
        if (mask == Qumoflags::SetBit(0, bit))
            return bit;
    return -1;
}

TJobResult ExecuteKlassikaal(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The size test covers the fixed positions up to 7 read below. The job id is needed because
    // the ticked class groups are looked up under it.
    if (data.size() < 8 || jobID <= 0)
        Weiger(S("Serverjob %1: ongeldige jobgegevens").arg(JobKlassikaalWijzigen));
    const int instelling = data.at(0).toInt();
    const QDate datum = DateOf(data.at(1));
    if (!datum.isValid())
        Weiger(S("Serverjob %1: geen geldige datum").arg(JobKlassikaalWijzigen));
    const auto [tabel, veld, keuze] = LeesDoelveld(data, Klassikaalvelden::TabelNaam(data.at(2).toString()));

    QString zet;
    QString voorwaarde;
    TParamValues params;
    if (Klassikaalvelden::IsFlagVeld(veld)) {
        bool hoort = false;
        // IsFlagVeld looks at the field name alone, so this loop makes sure that the flag field
        // belongs to the chosen table.
        for (const Klassikaalvelden::TFlagVeld& flag : Klassikaalvelden::FlagVelden(tabel))
            hoort = hoort || flag.Veld == veld;
        bool ok = false;
        const int mask = data.at(4).toString().toInt(&ok);
        const bool aan = data.at(7).toBool();
        // To switch off, the mask is inverted first: 0x7FFFFFFB becomes 4, one bit. The AND with
        // cAlleBits drops the sign bit that the inversion sets. A mask that is no number yields
        // -1.
        const int bit = ok ? (aan ? EnigeBit(mask) : EnigeBit(~mask & cAlleBits)) : -1;
        if (!hoort || !Klassikaalvelden::FlagBitAangeboden(veld, bit))
            Weiger(S("Vlag %1 van veld %2 kan niet klassikaal gewijzigd worden").arg(bit).arg(veld));
        if (keuze != 0)
            Weiger(S("Een vlag wordt in alle records aangepast"));
        // COALESCE lets a NULL flag field count as 0; without it the result would stay NULL and
        // the bit would not be set.
        zet = aan ? S("%1 = COALESCE(%1, 0) | :MASK").arg(veld) : S("%1 = COALESCE(%1, 0) & :MASK").arg(veld);
        params.append({S("MASK"), aan ? Qumoflags::SetBit(0, bit) : Qumoflags::ClearBit(cAlleBits, bit)});
    } else {
        // The field must be one the data dictionary lists for the table and
        // the screen offers.
        const TVeldSoort soort = LeesVeldSoort(session, tabel, veld);
        const QString& paramType = soort.ParamType;
        const int contents = soort.Contents;
        const bool bekend = soort.Bekend;
        const bool sleutel = veld.endsWith(QLatin1String("_FK")) || veld.endsWith(QLatin1String("_FKP"));
        // The field name becomes part of the SQL text, so it has to pass here first. Key fields
        // may have any contents kind because AlsSoort converts them to integers by their suffix;
        // other fields need one of the kinds 0 to 3 it can convert.
        if (!bekend || !Klassikaalvelden::VeldAangeboden(tabel, veld, paramType) || (!sleutel && (contents < 0 || contents > 3)))
            Weiger(S("Veld \"%1\" kan niet klassikaal gewijzigd worden").arg(data.at(3).toString()));
        zet = S("%1 = :WAARDE").arg(veld);
        params.append({S("WAARDE"), AlsSoort(data.at(4), veld, contents)});
        voorwaarde = RecordVoorwaarde(keuze, veld, contents, data.at(6), params);
    }
    // The careers on the date in the ticked class groups of the institution.
    const QString loopbanen =
        S("SELECT LB_ID FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "WHERE KL_INSTELLING_FK = :IS_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM AND KG_ID IN "
          "(SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 13 AND J_JOBID = :JOBID AND J_BOOLEAN1 = '+')");
    // Both date bounds in the subquery are inclusive, so a career that starts or ends on the date
    // itself takes part.
    params.append({S("IS_ID"), instelling});
    params.append({S("DATUM"), datum});
    params.append({S("JOBID"), jobID});
    // The prefix decides how far to walk from the careers: career rows directly, enrolments
    // through LB_INUIT_FK, pupils one step further through IU_LEERLING_FK. IN makes a pupil with
    // two matching careers change once.
    const QString prefix = Klassikaalvelden::VeldPrefix(tabel);
    QString records;
    if (prefix == QLatin1String("LB_"))
        records = S("LB_ID IN (%1)").arg(loopbanen);
    else if (prefix == QLatin1String("IU_"))
        records = S("IU_ID IN (SELECT LB_INUIT_FK FROM LOOPBAAN WHERE LB_ID IN (%1))").arg(loopbanen);
    else
        records = S("LL_ID IN (SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID IN "
                    "(SELECT LB_INUIT_FK FROM LOOPBAAN WHERE LB_ID IN (%1)))")
                      .arg(loopbanen);
    // The condition already begins with " AND " or is empty, so it follows the record filter
    // without a separator.
    session.Exec(S("UPDATE %1 SET %2, %3VERANDERDDOOR = :QUMO_USER, %3VERANDERDOP = :QUMO_NOW WHERE %4%5")
                     .arg(tabel.toUpper(), zet, prefix, records, voorwaarde),
                 params);
    return TJobResult{};
}

} // namespace

namespace Klassikaaljobs {

// Expects at least six values in the list; the caller checks that. The field name comes back
// trimmed and in upper case, which the later suffix and prefix comparisons depend on.
TDoelveld LeesDoelveld(const QVariantList& data, const QString& tabel)
{
    if (tabel.isEmpty())
        Weiger(S("Tabel \"%1\" kan niet klassikaal gewijzigd worden").arg(data.at(2).toString()));
    const QString veld = data.at(3).toString().trimmed().toUpper();
    static const QRegularExpression naam(S("^[A-Z][A-Z0-9_]*$"));
    if (!naam.match(veld).hasMatch())
        Weiger(S("Veld \"%1\" kan niet klassikaal gewijzigd worden").arg(data.at(3).toString()));
    const int keuze = data.at(5).isNull() ? 0 : data.at(5).toInt();
    if (keuze < 0 || keuze > 2)
        Weiger(S("Ongeldige keuze van de aan te passen records: %1").arg(keuze));
    return {tabel, veld, keuze};
}

// The dictionary holds several rows per field, one for each sort of fact, and the loop merges
// them. A row of another sort than T or C still marks the field as known.
TVeldSoort LeesVeldSoort(TEmbeddedSession& session, const QString& table, const QString& field)
{
    TVeldSoort soort;
    QSqlQuery q = session.Exec(S("SELECT DD_SOORT, DD_WAARDE FROM DATADICTIONARY "
                                 "WHERE UPPER(DD_TABEL) = :TABEL AND UPPER(DD_NAAM) = :VELD"),
                               {{S("TABEL"), table.toUpper()}, {S("VELD"), field.toUpper()}});
    while (q.next()) {
        soort.Bekend = true;
        const QString kind = q.value(0).toString().toUpper();
        if (kind == QLatin1String("T"))
            soort.ParamType = q.value(1).toString();
        else if (kind == QLatin1String("C"))
            soort.Contents = q.value(1).toString().toInt();
    }
    return soort;
}

QVariant AlsSoort(const QVariant& value, const QString& field, int contents)
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    bool ok = true;
    QVariant result;
    // The key suffix goes before the contents kind. An empty text is no integer and is refused, so
    // only a null value clears a key.
    if (field.endsWith(QLatin1String("_FK")) || field.endsWith(QLatin1String("_FKP")) || contents == 0) {
        result = value.toString().trimmed().toLongLong(&ok);
    } else if (contents == 1) {
        result = value.toString();
    } else if (contents == 2) {
        const QDate date = DateOf(value);
        ok = date.isValid();
        result = date;
    } else if (contents == 3) {
        // Accepts a decimal comma: "12,5" becomes 12.5. A thousands point does not pass, since
        // "1.234,5" turns into "1.234.5" and the conversion fails.
        result = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    }
    if (!ok)
        Weiger(S("Ongeldige waarde \"%1\" voor veld %2").arg(value.toString(), field));
    return result;
}

QString RecordVoorwaarde(int keuze, const QString& field, int contents, const QVariant& selectieWaarde,
                         TParamValues& params)
{
    // A text field counts as empty both when NULL and when it holds an empty string; other kinds
    // can only be NULL.
    if (keuze == 1)
        return contents == 1 ? S(" AND (%1 IS NULL OR %1 = '')").arg(field) : S(" AND %1 IS NULL").arg(field);
    if (keuze != 2)
        return {};
    const QVariant selectie = AlsSoort(selectieWaarde, field, contents);
    // In SQL a comparison with NULL is never true, so a null selection needs IS NULL to find the
    // empty records.
    if (selectie.isNull())
        return S(" AND %1 IS NULL").arg(field);
    params.append({S("SELECTIE"), selectie});
    return S(" AND %1 = :SELECTIE").arg(field);
}

void RegisterKlassikaalJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobKlassikaalWijzigen,
                              {.Execute = &ExecuteKlassikaal, .RightsKey = S(cRightsKey)});
}

} // namespace Klassikaaljobs
