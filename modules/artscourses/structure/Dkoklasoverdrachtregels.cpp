/*
 * Derives school years from dates and builds the filter text and job values for moving classes,
 * without any state; Jaarvoorstel builds on SchooljaarVan and HerverdeelData on IdLijst.
 */
#include "Dkoklasoverdrachtregels.h"

#include "rtl/Literal.h"

#include <QVariant>

namespace Dkoklasoverdrachtregels {

namespace {

// The option bits of job 228: 1 teacher, 16 frequency, 64 location.
constexpr int cHerverdeelOpties = 1 | 16 | 64;

} // namespace

int SchooljaarVan(const QDate& datum)
{
    return datum.month() >= 9 ? datum.year() : datum.year() - 1;
}

TJaarvoorstel Jaarvoorstel(const QDate& werkdatum)
{
    // On 15 June 2024 the work year is 2023, giving 2023 to 2024; on 10 October 2024 it is 2024,
    // which also gives 2023 to 2024.
    const int werkjaar = SchooljaarVan(werkdatum);
    if (werkdatum.month() >= 6 && werkdatum.month() <= 8)
        return {werkjaar, werkjaar + 1};
    return {werkjaar - 1, werkjaar};
}

QString VerbergFilter(const QStringList& codes)
{
    if (codes.isEmpty())
        return {};
    QStringList gequote;
    for (const QString& code : codes)
        gequote << QString(code).replace(u'\'', S("''"));
    // The join supplies only the inner quotes; the outer pair stands in the surrounding text.
    return S("not (KL_Code in ('") + gequote.join(S("', '")) + S("'))");
}

int Aantal(int aantal, bool aangevinkt)
{
    return aangevinkt ? aantal + 1 : qMax(0, aantal - 1);
}

QString IdLijst(const QList<int>& ids)
{
    QStringList delen;
    for (const int id : ids)
        delen << QString::number(id);
    return delen.join(u',');
}

QVariantList HerverdeelData(int naarKlas, const QList<int>& opties, int vanKlas)
{
    return {naarKlas, IdLijst(opties), cHerverdeelOpties, vanKlas};
}

} // namespace Dkoklasoverdrachtregels
