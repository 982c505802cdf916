/*
 * Builds the filter texts, order numbers and job values of the attitude screens and keeps the
 * period choice in a class list. The filter functions return text only, and an empty text means no
 * restriction; ZetFilter puts such a text on a dataset. ZetPeriode, VerspreidPeriode and
 * KlasZonderPeriode work on the caller's open datasets: the first writes a period into the current
 * class, the second repeats that for classes still without one, the third names a ticked class
 * left over.
 */
#include "Attituderegels.h"

#include "reportfunctions/Schoolcore.Rapportutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"

namespace Attituderegels {

QString GroepFilter(qint64 groep)
{
    // Only -1 drops the filter here: 0 still gives "OT_GROEP_FKP = 0", while MotivatieFilter drops
    // it for 0 as well.
    return groep == -1 ? QString() : QStringLiteral("OT_GROEP_FKP = ") + QString::number(groep);
}

QString VeldFilter(const QString& field, qint64 groep)
{
    return groep == -1 ? QString() : QStringLiteral("(%1=%2)").arg(field).arg(groep);
}

QString MotivatieFilter(qint64 attitude)
{
    return attitude > 0 ? QStringLiteral("(OM_OFFATTITUDE_FK=%1)").arg(attitude) : QString();
}

void ZetFilter(TDataSet& dataSet, const QString& filter)
{
    // Filtering is off while the text changes, so the new expression takes effect in one step; an
    // empty one leaves it off.
    dataSet.SetFiltered(false);
    dataSet.SetFilter(filter);
    dataSet.SetFiltered(!filter.isEmpty());
}

int VolgendeVolgorde(const QVariant& hoogste)
{
    return (hoogste.isNull() ? 0 : hoogste.toInt()) + 1;
}

QList<std::pair<QString, int>> Quoteringen()
{
    QList<std::pair<QString, int>> items;
    for (int i = 0; i < TRapportUtils::AttitudeQuoteringItemCount(); ++i) {
        int value = 0;
        const QString text = TRapportUtils::GetAttitudeQuoteringItem(i, value);
        items.append({text, value});
    }
    return items;
}

QString QuoteringTekst(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    for (const auto& [text, waarde] : Quoteringen())
        if (waarde == value.toInt())
            return text;
    return QString();
}

QString PeriodeAttitudeVlag(int opties)
{
    return (opties & PeriodeAttitude) != 0 ? S("+") : QString();
}

QString AttitudePeriodeFilter()
{
    return S("PE_ATTITUDE <> ''");
}

QString AttitudeMotivatieFilter(qint64 offAttitude, const QVariant& quotering)
{
    QString filter = S("OM_OFFATTITUDE_FK = ") + QString::number(offAttitude);
    if (!quotering.isNull() && quotering.isValid())
        filter += S(" AND OM_QUOTERING = ") + QString::number(quotering.toInt());
    return filter;
}

QString QuoteringFilter(const QVariant& quotering)
{
    if (quotering.isNull() || !quotering.isValid())
        return QString();
    return S("OM_QUOTERING = ") + QString::number(quotering.toInt());
}

QVariantList IngaveJobData(qint64 klas, qint64 periode, qint64 personeel, const QDateTime& werkdatum,
                           qint64 keuze)
{
    return {klas, periode, personeel, werkdatum, 0, 0, keuze};
}

int AfdrukOpties(bool motivaties, bool personeel)
{
    return (motivaties ? 1 : 0) | (personeel ? 2 : 0);
}

QString Vlag(bool value)
{
    return value ? S("1") : S("0");
}

QString KlasPeriodeFilter(qint64 klas)
{
    return QStringLiteral("KL_ID = %1").arg(klas);
}

namespace {

bool HeeftPeriode(TDataSet& klassen)
{
    const TField* periode = klassen.FieldByName(S("KL_PERIODEID"));
    return !periode->IsNull() && periode->AsInteger() > 0;
}

} // namespace

// Id and code are written in one edit, so the code shown stays that of the stored id. Both
// datasets must stand on a row.
void ZetPeriode(TDataSet& klassen, TDataSet& periodes)
{
    klassen.Edit();
    klassen.FieldByName(S("KL_PERIODEID"))->SetValue(periodes.FieldByName(S("PE_ID"))->Value());
    klassen.FieldByName(S("KL_PERIODECODE"))->SetAsString(periodes.FieldByName(S("PE_CODE"))->AsString());
    klassen.Post();
}

int VerspreidPeriode(TDataSet& klassen, TDataSet& periodes, const QString& code)
{
    int gekregen = 0;
    const TBookmark positie = klassen.GetBookmark();
    for (klassen.First(); !klassen.Eof(); klassen.Next()) {
        // A period chosen earlier stays. With A on P1 and B and C empty, code "p2" leaves A alone,
        // goes to B if B has a P2 and skips C if C has none, which gives 1.
        if (HeeftPeriode(klassen))
            continue;
        // Classes can share a code under different PE_IDs, so Locate may see only this class's
        // periods.
        ZetFilter(periodes, KlasPeriodeFilter(klassen.FieldByName(S("KL_ID"))->AsLargeInt()));
        if (periodes.Locate(S("PE_CODE"), code, loCaseInsensitive)) {
            ZetPeriode(klassen, periodes);
            ++gekregen;
        }
    }
    ZetFilter(periodes, QString());
    if (klassen.BookmarkValid(positie))
        klassen.GotoBookmark(positie);
    return gekregen;
}

QString KlasZonderPeriode(TDataSet& klassen)
{
    QString result;
    const TBookmark positie = klassen.GetBookmark();
    for (klassen.First(); !klassen.Eof(); klassen.Next()) {
        if (klassen.FieldByName(S("KL_SELECTED"))->AsString() == S("+") && !HeeftPeriode(klassen)) {
            result = klassen.FieldByName(S("KL_OMSCHRIJVING"))->AsString();
            // An empty result means that every ticked class has a period, so a class without a
            // description answers with its code.
            if (result.isEmpty())
                result = klassen.FieldByName(S("KL_CODE"))->AsString();
            break;
        }
    }
    if (klassen.BookmarkValid(positie))
        klassen.GotoBookmark(positie);
    return result;
}

} // namespace Attituderegels
