/*
 * Turns the choices of the wizard into the positional array that a server job reads, checks
 * whether those choices are complete, and words the labels and mail texts around them. One
 * constant table, indexed by type ordinal, supplies both the combo captions and the job numbers.
 * JobData and Pers16trisData both start from Basis, which fills the seven shared values, after
 * which JobData adds those of the type. Neither calls KanAanmaken, so completeness has to be
 * checked beforehand. Apart from two constant lists built on first use, nothing is kept between
 * calls.
 */
#include "Perswizard.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QVariant>

namespace Perswizard {

namespace {

// A row carries no ordinal of its own: its position in cTypes is the ordinal, so a row inserted or
// moved shifts the caption and job of the types after it.
struct TTypeRij
{
    const char* Caption;
    // 0 means no job, which makes JobData raise for the type.
    int Job;
};

// The types in ordinal order.
const TTypeRij cTypes[PersTypeCount] = {
    {"Pers 1 - Dienststaat", 43},
    {"Pers 2 - Kennisgeving opdrachten", 44},
    {"Pers 3 - Begin/Einde dienstonderbreking ", 45},
    {"Pers 4 - Verzamelstaat ziekte", 46},
    {"Pers 5 - Kennisgeving opdrachten van korte duur", 47},
    {"Pers 6 - Wijziging persoonlijke toestand", 48},
    {"Pers 7 - Verzamellijst terbeschikkingstelling", 49},
    {"Pers 8 - Reaffectatie of wedertewerkstelling", 50},
    {"Pers 9 - Vacatures", 51},
    {"Pers 10 - Vacatures", 52},
    {"Pers 11- Aanvraag immatriculatie", 53},
    {"Pers 12 - Cumulatieverklaring", 54},
    {"Pers 13 - Mededeling vaste benoeming (gemeenschapsonderwijs)", 55},
    {"Pers 14 - Mededeling vaste benoeming (vrij onderwijs)", 56},
    {"Pers 15 - Pensioenaanvraag", 57},
    {"Pers 16 - Afwezigheidsattest", 58},
    {"Pers 16bis - Aanvraagformulier medische controle", 62},
    {"Pers 16tris - Collectieve afdruk afwezigheidsattest", 0},
    {"Pers 17  - ? ", 59},
    {"Pers 18 - Verzamellijst formulieren pers 8", 60},
    {"Pers 19 - ?", 0},
    {"Pers 19bis - Verzamellijst tijdelijke reaffectatievrije personeelsleden", 63},
};

[[noreturn]] void OngeldigType()
{
    Qumoutils::RaiseClientError(S("Interne fout : Ongeldig Pers type"));
}

// A date of the type's own values: 0 when empty.
QVariant Datum(const QDate& date)
{
    // The empty case is an integer 0, not a null variant, so the value's type differs between the
    // two cases.
    return date.isValid() ? QVariant(date) : QVariant(0);
}

// Makes the variant hold a 16-bit integer instead of an int; the value must fit in -32768 to
// 32767.
QVariant Klein(int value)
{
    return QVariant::fromValue(qint16(value));
}

// Packs the two boxes into one number from 0 to 3: only the unit ticked gives 2, both give 3.
int Vermeld(const TDetails& d)
{
    return (d.VermeldAdmGroep ? 1 : 0) + (d.VermeldEenheid ? 2 : 0);
}

// n is the number of values the type adds. It must match the highest index the caller fills: with
// n = 5 the array has 12 places, so data[11] is the last valid one.
QVariantList Basis(const TKop& kop, int n)
{
    QVariantList data(n + 7);
    data[0] = kop.ISID;
    data[1] = Klein(-1);
    data[2] = kop.PersID;
    data[3] = Klein(int(kop.Type));
    data[4] = kop.PSID;
    data[5] = kop.Gemandateerde;
    data[6] = kop.Geldigheid;
    return data;
}

} // namespace

const QStringList& TypeCaptions()
{
    // Built once, on the first call; the returned reference stays valid afterwards.
    static const QStringList captions = [] {
        QStringList list;
        for (const TTypeRij& rij : cTypes)
            list << QString::fromUtf8(rij.Caption);
        return list;
    }();
    return captions;
}

int JobVanType(TPersType type)
{
    // The range check lets an ordinal such as -1 (nothing chosen) yield 0 instead of reading
    // outside the table.
    const int ordinal = int(type);
    return ordinal >= 0 && ordinal < PersTypeCount ? cTypes[ordinal].Job : 0;
}

const QList<TWijziging>& Wijzigingen()
{
    // Each value is a separate power of two, so a sum identifies its boxes: 9 can only be 1 + 8,
    // "Adm. toestand" and "Diploma(s)".
    static const QList<TWijziging> lijst = {
        {"Adm. toestand", 1},         {"Woonplaats", 2},       {"Veblijfsplaats", 4},
        {"Diploma(s)", 8},            {"Rekeningnummer", 16},  {"Kinderen ten laste", 32},
        {"Overlijdensdatum", 64},     {"Burgerlijke staat", 128}, {"Partner", 256},
        {"Partner mindervalide", 512}, {"Mindervalide", 1024},
    };
    return lijst;
}

QString GemandateerdeNaam(TPersType type, const QString& naam, const QString& voornaam)
{
    if (naam.isEmpty() && voornaam.isEmpty())
        return QString();
    // With just one of the two names filled, the separating blank remains.
    return type == TPersType::ptPers15 ? voornaam + u' ' + naam : naam + u' ' + voornaam;
}

QVariantList JobData(const TKop& kop, const TDetails& d)
{
    if (JobVanType(kop.Type) == 0)
        OngeldigType();
    using enum TPersType;
    QVariantList data;
    switch (kop.Type) {
    case ptPers2:
        data = Basis(kop, 5);
        data[7] = Datum(d.DatumVorige);
        data[8] = d.Weken;
        data[9] = d.GeenOpdrachtlijn;
        data[10] = d.Hoofdstructuur;
        data[11] = Vermeld(d);
        break;
    case ptPers3:
        data = Basis(kop, 2);
        data[7] = Datum(d.Einddatum);
        // Here no state becomes 0, whereas Pers 5 and 6 pass -1 on unchanged.
        data[8] = d.AdmToestand == -1 ? 0 : d.AdmToestand;
        break;
    case ptPers4:
        data = Basis(kop, 5);
        data[7] = Datum(d.BeginPeriode);
        data[8] = Datum(d.EindPeriode);
        data[9] = Datum(d.VorigePeriode);
        data[10] = d.TotaalVorige;
        data[11] = d.GeenDetails;
        break;
    case ptPers5:
        data = Basis(kop, 6);
        data[7] = d.DetailsOverslaan;
        data[8] = d.Vervanging1;
        data[9] = d.Vervanging2;
        data[10] = d.AdmToestand;
        data[11] = d.Hoofdstructuur;
        data[12] = Vermeld(d);
        break;
    case ptPers6:
        data = Basis(kop, 2);
        data[7] = d.Wijzigingen;
        data[8] = d.AdmToestand;
        break;
    case ptPers7:
    case ptPers8:
    case ptPers12:
        data = Basis(kop, 1);
        data[7] = d.GeenDetails;
        break;
    case ptPers9:
    case ptPers10:
        data = Basis(kop, 5);
        data[7] = d.GeenDetails;
        data[8] = d.Ambt;
        data[9] = d.Vak;
        data[10] = Datum(d.DatumOrigineel);
        data[11] = Klein(-1);
        break;
    case ptPers13:
    case ptPers14:
        data = Basis(kop, 2);
        data[7] = d.GeenDetails;
        data[8] = d.Ambt;
        break;
    case ptPers18:
    case ptPers19bis:
        data = Basis(kop, 2);
        data[7] = d.GeenDetails;
        data[8] = Datum(d.Startdatum);
        break;
    default:
        // Types without values of their own, such as Pers 1 and Pers 16, send just the seven
        // shared ones.
        data = Basis(kop, 0);
        break;
    }
    return data;
}

QVariantList Pers16trisData(const TKop& kop, qint64 persID, qint64 psID)
{
    // Works on a copy, so the same kop can serve the whole run; institution, mandated person and
    // date carry over. Basis is called directly because JobData would raise for the type of the
    // run itself, which has no job.
    TKop eigen = kop;
    eigen.PersID = persID;
    eigen.Type = TPersType::ptPers16;
    eigen.PSID = psID;
    return Basis(eigen, 0);
}

bool KanAanmaken(int typeOrdinal, bool instelling, bool personeelslid, const QDate& geldigheid, const TDetails& d)
{
    if (typeOrdinal >= PersTypeCount)
        OngeldigType();
    if (typeOrdinal < 0 || !instelling || !personeelslid || !geldigheid.isValid())
        return false;
    using enum TPersType;
    switch (TPersType(typeOrdinal)) {
    case ptPers2:
        // The previous date is optional; an equal date is accepted.
        return !d.DatumVorige.isValid() || geldigheid >= d.DatumVorige;
    case ptPers3:
        return d.Einddatum.isValid() && d.AdmToestand != -1;
    case ptPers4:
        // The periods may touch: a start on the end date or on the previous period's date passes.
        return d.BeginPeriode.isValid() && d.EindPeriode.isValid() && d.EindPeriode >= d.BeginPeriode
               && (!d.VorigePeriode.isValid() || d.BeginPeriode >= d.VorigePeriode);
    case ptPers5:
        // The first replacement may be missing only when details are skipped; the second is never
        // required.
        return d.AdmToestand != -1 && (d.Vervanging1 != -1 || d.DetailsOverslaan);
    case ptPers13:
    case ptPers14:
        return d.Ambt != -1;
    case ptPers18:
    case ptPers19bis:
        return d.GeenDetails || d.Startdatum.isValid();
    default:
        return true;
    }
}

QString PersoneelOmschrijving(const QString& code, const QString& stamboeknummer, const QString& voornaam,
                              const QString& naam)
{
    // An empty part still gets its blank, so a missing register number shows as two blanks. The
    // cut at 120 takes from the end, thus from the name first.
    return QStringList{code, stamboeknummer, voornaam, naam}.join(u' ').left(120);
}

bool VraagtDirecteur(TPersType type)
{
    using enum TPersType;
    return type == ptPers7 || type == ptPers9 || type == ptPers10 || type == ptPers16tris || type == ptPers18
           || type == ptPers19bis;
}

QString PersoneelLabel(TPersType type)
{
    return VraagtDirecteur(type) ? S("D&irecteur") : S("&Personeelslid");
}

QDate Pers7Geldigheid(const QDate& geldigheid)
{
    // 15 March 2024 and 20 November 2024 both give 1 September 2024.
    return geldigheid.isValid() ? QDate(geldigheid.year(), 9, 1) : geldigheid;
}

bool VermeldMogelijk(const QString& hoofdstructuurCode)
{
    return hoofdstructuurCode.trimmed() == S("417");
}

TMailTekst MailTekst(bool pers16, bool certimed)
{
    // Both must be tested first, since the next test would also match and leave out the Pers 16.
    if (pers16 && certimed)
        return {S("Pers 16 en Certimed formulier"), S("Pers16_Certimed")};
    if (certimed)
        return {S("Certimed formulier"), S("Certimed")};
    return {S("Pers 16"), S("Pers16")};
}

QString MailOnderwerp(const QString& tekst, const QString& naam, const QString& voornaam)
{
    return tekst + u' ' + naam.trimmed() + u' ' + voornaam.trimmed();
}

QStringList MailBody(const QString& tekst, const QString& naam, const QString& voornaam)
{
    // The three values go in with one arg call, so a "%2" inside a text or name is not itself
    // replaced.
    return {S("Beste,"), QString(),
            S("Gelieve in bijlage %1 te vinden voor %2 %3").arg(tekst, naam.trimmed(), voornaam.trimmed()), QString()};
}

QString Pers16Bijlage(const QString& naam, const QString& voornaam)
{
    return S("Pers16-%1-%2.pdf").arg(naam, voornaam);
}

QString CertimedBijlage(const QString& naam, const QString& voornaam)
{
    return S("Certimed-%1-%2.pdf").arg(naam, voornaam);
}

} // namespace Perswizard
