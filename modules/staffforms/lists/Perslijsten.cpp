/*
 * Turns a PERS type ordinal into a caption, a screen class and a filter condition, proposes the
 * period of a PERS 4 in group and builds the positional job data of one form. Both data builders
 * take their leading slots from Kop and then fill their own from index 6. No state is kept except
 * the filter captions, which are built on first use.
 */
#include "Perslijsten.h"

#include "Perswizard.h"
#include "rtl/Literal.h"

#include <QVariant>

namespace Perslijsten {

namespace {

QVariant Klein(int value)
{
    // The variant holds a 16-bit integer rather than an int, so a value outside -32768 to 32767
    // would not survive the cast.
    return QVariant::fromValue(qint16(value));
}

QVariantList Kop(const TGroepKop& kop, TPersType type, int n)
{
    // Index 6 also belongs to the caller: n = 5 gives 12 slots, 0 to 11.
    QVariantList data(n + 7);
    data[0] = kop.ISID;
    data[1] = Klein(-1);
    data[2] = kop.PersID;
    data[3] = Klein(int(type));
    data[4] = kop.PSID;
    data[5] = kop.Gemandateerde;
    return data;
}

bool Geldig(int ordinal)
{
    return ordinal >= 0 && ordinal < PersTypeCount;
}

} // namespace

QString PersType(int ordinal)
{
    return Geldig(ordinal) ? Admtypes::PersTypeToString(TPersType(ordinal)) : QString();
}

QString DetailForm(int ordinal)
{
    return Geldig(ordinal) ? Admtypes::PersTypeToFormName(TPersType(ordinal)) : QString();
}

const QStringList& FilterNamen()
{
    static const QStringList namen = [] {
        QStringList lijst = Perswizard::TypeCaptions();
        lijst[int(TPersType::ptPers3)] = S("Pers 3 - Begin/Einde dienstonderbreking");
        lijst[int(TPersType::ptPers11)] = S("Pers 11 - Aanvraag immatriculatie");
        return lijst;
    }();
    return namen;
}

QString FilterConditie(int ordinal)
{
    return S("PR_TYPE = %1").arg(ordinal);
}

TPeriode Pers4Periode(TPersoneelType type, const QDate& werkdatum)
{
    if (!werkdatum.isValid())
        return {};
    if (type == TPersoneelType::Vast) {
        // Work date 14 July gives 30 June, so the first half; 15 July gives 1 July, so the second.
        const QDate ref = werkdatum.addDays(-14);
        if (ref.month() < 7)
            return {QDate(ref.year(), 1, 1), QDate(ref.year(), 6, 30)};
        return {QDate(ref.year(), 7, 1), QDate(ref.year(), 12, 31)};
    }
    const QDate ref = werkdatum.addDays(-7);
    int begin = 0;
    switch (ref.month()) {
    case 1:
    case 2:
        begin = 1;
        break;
    case 3:
    case 4:
        begin = 3;
        break;
    case 9:
    case 10:
        begin = 9;
        break;
    case 11:
    case 12:
        begin = 11;
        break;
    default:
        // May and June, and the summer months that lie in no block.
        begin = 5;
        break;
    }
    const QDate eerste(ref.year(), begin, 1);
    // The day before the next block starts, so January-February ends on 28 or 29 February by
    // itself.
    return {eerste, eerste.addMonths(2).addDays(-1)};
}

QVariantList Pers4Data(const TGroepKop& kop, const QDate& begin, const QDate& eind)
{
    QVariantList data = Kop(kop, TPersType::ptPers4, 5);
    data[6] = eind;
    data[7] = begin;
    data[8] = eind;
    data[10] = Klein(0);
    data[11] = false;
    return data;
}

QVariantList Pers5Data(const TGroepKop& kop, const QDate& datum, qint64 hoofdstructuur, bool admGroep, bool eenheid)
{
    QVariantList data = Kop(kop, TPersType::ptPers5, 6);
    data[6] = datum;
    data[7] = false;
    data[8] = Klein(-1);
    data[9] = Klein(-1);
    data[10] = Klein(-1);
    data[11] = hoofdstructuur;
    // Both mentions together give 3.
    data[12] = (admGroep ? 1 : 0) + (eenheid ? 2 : 0);
    return data;
}

QString Resultaat(int job, int aangemaakt, int gezien)
{
    return S("PERS %1 records toegevoegd: %2 (van %3)").arg(job == JobPers4 ? 4 : 5).arg(aangemaakt).arg(gezien);
}

} // namespace Perslijsten
