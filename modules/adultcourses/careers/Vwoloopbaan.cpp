/*
 * Packs wished lesson moments into an integer and composes the display fields of a career line
 * from its joined records. The lesson moment functions share the bit layout of LesmomentBit, so
 * reading and writing stay in step. The text functions only join what they receive; dates pass
 * through KorteDatum and school years come from Dbchecks.
 */
#include "Vwoloopbaan.h"

#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

using namespace Sysutils;

namespace {

QString KorteDatum(const QDate& datum)
{
    // An empty date must not reach the conversion, so it yields empty text.
    return datum.isValid() ? DateToStr(QDateToDateTime(datum)) : QString();
}

} // namespace

namespace Vwoloopbaan {

int LesmomentBit(TDagdeel dagdeel, int dag)
{
    // Wednesday afternoon is 1 * 7 + 2 = 9 and Sunday evening 2 * 7 + 6 = 20. The day is not
    // checked here; HeeftLesmoment and ZetLesmoment do that first.
    return int(dagdeel) * AantalDagen + dag;
}

bool HeeftLesmoment(int vlag, TDagdeel dagdeel, int dag)
{
    // Without this check day 7 of the morning would land on bit 7, which is Monday afternoon.
    if (dag < 0 || dag >= AantalDagen)
        return false;
    return (vlag & (1 << LesmomentBit(dagdeel, dag))) != 0;
}

int ZetLesmoment(int vlag, TDagdeel dagdeel, int dag, bool aan)
{
    if (dag < 0 || dag >= AantalDagen)
        return vlag;
    const int bit = 1 << LesmomentBit(dagdeel, dag);
    // Changes just the one bit, so other moments in the value survive; an invalid day returned the
    // value untouched above.
    return aan ? (vlag | bit) : (vlag & ~bit);
}

QString DagdeelCode(TDagdeel dagdeel)
{
    switch (dagdeel) {
    case TDagdeel::Voormiddag:
        return S("VM");
    case TDagdeel::Namiddag:
        return S("NM");
    case TDagdeel::Avond:
        return S("AV");
    }
    return QString();
}

QString DagCode(int dag)
{
    static const char* const codes[AantalDagen] = {"MA", "DI", "WO", "DO", "VR", "ZA", "ZO"};
    return dag >= 0 && dag < AantalDagen ? QString::fromLatin1(codes[dag]) : QString();
}

bool InschrijvingsdatumBewerkbaar(int plaatsingstatus)
{
    return plaatsingstatus == 0 || plaatsingstatus == 2 || plaatsingstatus == 6;
}

QString Schoolcode(const QString& isCode, const QString& instellingsnummer)
{
    return isCode + S(" (") + instellingsnummer + S(")");
}

QString Opleidingcode(const QString& voCode, const QString& vooCode)
{
    return voCode + S(" (") + vooCode + S(")");
}

QString Opleidingomschrijving(const QString& voOmschrijving, const QString& vooOmschrijving)
{
    return voOmschrijving + S(" (") + vooOmschrijving + S(")");
}

QString Schooljaar(const QDate& van)
{
    if (!van.isValid())
        return QString();
    const int jaar = Dbchecks::GetSchooljaarFrom(van);
    return Format(S("%d-%d"), {jaar, jaar + 1});
}

int SchooljaarID(const QDate& van)
{
    // The -1 stands for no school year, so callers must not take it for a real id.
    return van.isValid() ? Dbchecks::GetSchooljaarIDFrom(van) : -1;
}

QString Cursusnummer(qint64 imvID)
{
    // 1234 is 4 * 256 + 13 * 16 + 2, hence 4D2, padded with zeros to ten digits.
    return Format(S("%.10x"), {imvID});
}

QString Module(const QString& vomCode, const QString& vomOmschrijving, const QDate& imvVan, const QDate& imvTot,
               const QDate& registratiemoment, qint64 imvID)
{
    // The punctuation is fixed: two empty period dates still leave "(-)" in the text.
    return vomCode + S(" ") + vomOmschrijving + S(" (") + KorteDatum(imvVan) + S("-") + KorteDatum(imvTot) + S(") ")
           + KorteDatum(registratiemoment) + S(" - ") + Cursusnummer(imvID);
}

QString Klas(const QString& vwkCode, const QString& vwkOmschrijving)
{
    return vwkCode + S(" ") + vwkOmschrijving;
}

QString NaamVoornaam(const QString& naam, const QString& voornaam)
{
    return naam + S(" ") + voornaam;
}

QString WerkzoekendeStatusOmsExt(const QString& code, const QString& omschrijving)
{
    // The code decides alone, so a description without a code is not shown.
    return code.isEmpty() ? QString() : code + S(": ") + omschrijving;
}

} // namespace Vwoloopbaan
