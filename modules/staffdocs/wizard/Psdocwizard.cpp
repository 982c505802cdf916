/*
 * Turns the choices made in the document wizard into plain values: arrays of job arguments, filter
 * texts and yes/no answers, with no state that changes between calls. The array builders all start
 * from NieuweJobData, which sizes the array and fills the shared slots, and then write their own
 * slots by fixed index. Type codes are trimmed and put in upper case before they are compared.
 * DOGetoond builds on DOCodes, and SGOvereenkomstFilter on SGOvereenkomstTypes, so a change to
 * either list changes the filter with it.
 */
#include "Psdocwizard.h"

#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Stringlist.h"

#include <cmath>

namespace Psdocwizard {

namespace {

QVariant DatumWaarde(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant Byte(int value)
{
    return QVariant::fromValue<quint8>(quint8(value));
}

// The agreement types of an interruption and the codes of the
// interruptions they cover.
struct TDOCodes
{
    const char* Type;
    QStringList Codes;
};

// Both ends count. Each code is padded to three digits because the codes are compared as texts:
// Reeks(197, 211) gives the 15 codes "197" to "211", and 7 would become "007". With van above tot
// the list is empty.
QStringList Reeks(int van, int tot)
{
    QStringList codes;
    for (int code = van; code <= tot; ++code)
        codes << QString::number(code).rightJustified(3, u'0');
    return codes;
}

const QList<TDOCodes>& DOCodeTabel()
{
    // Built on the first call and shared by reference after that. DOCodes compares a whole
    // upper-case code with Type, so a new row must be written in upper case, and "VVP" does not
    // pick up the row of "VVP55".
    static const QList<TDOCodes> tabel = {
        {"VVPSF", {S("010")}},
        {"VVP50+", {S("011")}},
        {"VVP2K", {S("012")}},
        {"OV", {S("143")}},
        {"AVPPA", {S("013")}},
        {"AVP50+", {S("014")}},
        {"AVP2K", {S("015")}},
        {"GLBO", {S("028"), S("094"), S("151"), S("152"), S("153"), S("182"), S("183")}},
        {"GLBOSM", {S("122"), S("105"), S("154"), S("155"), S("156"), S("089")}},
        {"VLBOSM", {S("104"), S("097"), S("087")}},
        {"TBSPA", {S("098")}},
        {"VTAO", {S("019")}},
        {"ALDFR", {S("022")}},
        {"VLBO", {S("027"), S("088")}},
        {"BDBZ", {S("109")}},
        {"MBOG", {S("113")}},
        {"AZKR", Reeks(197, 211)},
        {"ZOKR", Reeks(197, 211)},
        {"VVP", {S("213"), S("214"), S("215"), S("216")}},
        {"VVP55", {S("217"), S("218"), S("219")}},
        {"AVP", {S("220")}},
    };
    return tabel;
}

} // namespace

QVariantList NieuweJobData(const TKop& kop, int n)
{
    // The last index is n + 6, so a kind that needs a further slot needs a larger n first. The
    // agreement passes 7 and gets 14 values: it fills 5 to 12 itself and slot 13 stays unassigned.
    QVariantList data(n + 7);
    data[0] = kop.Bron;
    data[1] = kop.DocID;
    data[2] = Byte(int(kop.Type));
    data[3] = kop.PSID;
    data[4] = DatumWaarde(kop.Datum);
    return data;
}

QVariantList C131Data(const TKop& kop)
{
    return NieuweJobData(kop, 0);
}

QVariantList C4Data(const TKop& kop, qint64 ondertekenaar, int ondernemingsnummer)
{
    QVariantList data = NieuweJobData(kop, 2);
    data[6] = ondertekenaar;
    data[7] = ondernemingsnummer;
    return data;
}

QVariantList C61Data(const TKop& kop, const QDate& begin, const QDate& einde)
{
    // The type is checked before the array is built, so a wrong type raises and yields no
    // half-filled job. dtRVAC61 gives variant 1 and dtRVAC61SV variant 2, sent as one byte in slot
    // 8.
    int variant = 0;
    if (kop.Type == TDocType::dtRVAC61)
        variant = 1;
    else if (kop.Type == TDocType::dtRVAC61SV)
        variant = 2;
    else
        Qumoutils::RaiseClientError(S("Type C61 niet gevonden"));
    QVariantList data = NieuweJobData(kop, 3);
    data[6] = DatumWaarde(begin);
    data[7] = DatumWaarde(einde);
    data[8] = Byte(variant);
    return data;
}

QVariantList OvereenkomstData(const TKop& kop, const TOvereenkomst& o)
{
    QVariantList data = NieuweJobData(kop, 7);
    data[5] = o.DetailsOverslaan;
    data[6] = o.TypeID;
    data[7] = o.TypeCode;
    data[8] = DatumWaarde(o.Datum);
    data[9] = DatumWaarde(o.MetBegindatum);
    data[10] = o.Ambt;
    data[11] = o.Vertegenwoordiger;
    data[12] = o.VertegenwoordigerPS;
    return data;
}

QVariantList DienstattestData(const TKop& kop, const TDienstattest& a)
{
    QVariantList data = NieuweJobData(kop, 4);
    data[5] = a.GeenDetails;
    data[6] = DatumWaarde(a.Vanaf);
    data[7] = DatumWaarde(a.TotEnMet);
    data[8] = a.Gemandateerde;
    data[9] = a.Handtekening;
    return data;
}

QVariantList AL3Data(const TKop& kop)
{
    QVariantList data = NieuweJobData(kop, 2);
    data[6] = false;
    // Only the bis type gives true; unlike C61Data, nothing here refuses another type, which would
    // go out as a plain AL3.
    data[7] = kop.Type == TDocType::dtAL3bis;
    return data;
}

QVariantList OngevalData(const TKop& kop, const QDate& datum, const QTime& tijd)
{
    QVariantList data = NieuweJobData(kop, 3);
    data[6] = DatumWaarde(datum);
    data[7] = tijd.isValid() ? QVariant(tijd) : QVariant();
    return data;
}

QVariantList AlgemeenData(const TKop& kop, int subtype, const QString& parameters)
{
    QVariantList data = NieuweJobData(kop, 2);
    data[6] = subtype;
    data[7] = parameters;
    return data;
}

QVariantList DOOvereenkomstData(const TKop& kop, const TDOOvereenkomst& o)
{
    QVariantList data = NieuweJobData(kop, 8);
    data[5] = o.DetailsOverslaan;
    data[6] = o.TypeID;
    data[7] = o.TypeCode;
    data[8] = DatumWaarde(o.Datum);
    // A missing interruption date goes out as the number 0, where the other dates of these arrays
    // are left unassigned.
    data[9] = o.DOBegin.isValid() ? QVariant(o.DOBegin) : QVariant(0);
    data[10] = 0;
    data[11] = o.Vertegenwoordiger;
    data[12] = o.VertegenwoordigerPS;
    data[13] = o.DOID;
    return data;
}

QTime TijdUitTekst(const QString& text)
{
    const QStringList delen = text.trimmed().split(u':');
    bool okUur = false;
    // okMin starts as "exactly two parts", and toInt overwrites it only when that holds. "8:5"
    // gives 08:05; "8" has valid hours but one part, so it fails; ":" has two empty parts, so the
    // hours fail; "24:00" converts but makes an invalid QTime.
    bool okMin = delen.size() == 2;
    const int uur = delen.value(0).trimmed().toInt(&okUur);
    const int minuten = okMin ? delen.value(1).trimmed().toInt(&okMin) : 0;
    const QTime result(uur, minuten);
    if (!okUur || !okMin || !result.isValid())
        Qumoutils::RaiseClientError(S("'%s' is geen geldige tijd"), {text});
    return result;
}

QString ParameterTekst(const TParameters& parameters)
{
    TStringList lijnen;
    for (const auto& [naam, waarde] : parameters) {
        QString tekst;
        // The type held by the variant decides the form, not the name of the parameter. A date
        // must therefore be passed as a QDate: given as a text it would go out as that text
        // instead of a day number.
        if (waarde.typeId() == QMetaType::QDate) {
            const QDate datum = waarde.toDate();
            tekst = QString::number(datum.isValid() ? qint64(std::llround(Sysutils::QDateToDateTime(datum))) : 0);
        } else if (waarde.typeId() == QMetaType::Bool) {
            tekst = Qumoutils::Boolchars(waarde.toBool());
        } else {
            tekst = waarde.toString();
        }
        lijnen.Add(naam + u'=' + tekst);
    }
    return lijnen.CommaText();
}

bool BasisKlaar(bool bron, bool soort, const QDate& geldigheid)
{
    // The validity test stands before the conversion, so an invalid date is never converted.
    return bron && soort && geldigheid.isValid() && std::llround(Sysutils::QDateToDateTime(geldigheid)) > 0;
}

bool OvereenkomstKlaar(bool personeelslid, bool vertegenwoordiger, bool type, bool datum, bool metBegindatum,
                       bool overslaan, bool ambt)
{
    // A function is enough without dates. Without one the agreement date is needed, also when
    // details are skipped: date false with overslaan true still gives false.
    return personeelslid && vertegenwoordiger && type && ((datum && (metBegindatum || overslaan)) || ambt);
}

bool DOOvereenkomstKlaar(bool personeelslid, bool dienstonderbreking, bool overslaan, bool type,
                         bool vertegenwoordiger, bool datum)
{
    // Skipping the details replaces only the choice of an interruption; the date stays required.
    return personeelslid && (dienstonderbreking || overslaan) && type && vertegenwoordiger && datum;
}

bool DienstattestKlaar(bool personeelslid, bool vanaf, bool totEnMet, bool geenDetails)
{
    return personeelslid && ((vanaf && totEnMet) || geenDetails);
}

QString HoofdstructuurFilter(const QString& hoofdstructuur)
{
    // This is a comparison of texts, not of numbers: "211" comes before "311" and gets 1, "311"
    // itself gets 2, and "H00" sorts after the digits and so reaches the next test.
    if (hoofdstructuur < S("311"))
        return S("P_Extra = 1");
    if (hoofdstructuur == S("H00"))
        return S("P_Extra = 4");
    return S("P_Extra = 2");
}

TOvereenkomstVorm OvereenkomstVorm(const QString& code)
{
    const QString upper = code.trimmed().toUpper();
    if (upper.startsWith(u'V') || upper.startsWith(u'L'))
        return TOvereenkomstVorm::Ambt;
    if (upper.startsWith(u'W'))
        return TOvereenkomstVorm::Opdrachten;
    Qumoutils::RaiseClientError(S("Er werd geen overeenkomst gevonden"));
}

QStringList DOCodes(const QString& typeCode)
{
    const QString upper = typeCode.trimmed().toUpper();
    for (const TDOCodes& rij : DOCodeTabel())
        if (upper == S(rij.Type))
            return rij.Codes;
    return {};
}

bool DOGetoond(const QString& typeCode, const QString& doCode, const QString& pExtra)
{
    const QString upper = typeCode.trimmed().toUpper();
    const QStringList codes = DOCodes(upper);
    const QString code = doCode.trimmed();
    // A type without a row in the table accepts any code but "001". A type with a row accepts only
    // its listed codes, so "VLBO" with "027" passes here and with "028" does not.
    const bool perCode = codes.isEmpty() ? code != S("001") : codes.contains(code);
    if (!perCode)
        return false;
    // These two types need P_EXTRA "2" on top of a matching code: "VLBO" with "088" and "1" is
    // refused.
    if (upper == S("OV") || upper == S("VLBO"))
        return pExtra.trimmed() == S("2");
    return true;
}

QDate DOVenster(const QDate& geldigheid, bool einde)
{
    // For 10 March the window runs from 3 March to 17 March.
    return geldigheid.addDays(einde ? 7 : -7);
}

QString GeenPersoneelslidWaarschuwing(bool vertegenwoordigerIM)
{
    const QString pad = vertegenwoordigerIM ? S("Schoolstructuur - Inrichtende macht - Contactpersonen")
                                            : S("Schoolstructuur - Scholengemeenschappen - Contactpersonen");
    return S("Er is geen personeelslid gekoppeld aan de contactpersoon.\r\n"
             "De overeenkomst zal niet digitaal ondertekend kunnen worden door de vertegenwoordiger.\r\n")
           + S("Vertegenwoordigers kunnen gekoppeld worden aan een personeelslid via \"") + pad + u'"';
}

QStringList SGOvereenkomstTypes()
{
    return {S("WRP4"),   S("WRP3"),  S("WRP3B"), S("WTBBSO"), S("WTBSSO"), S("WTBWSO"), S("WVBSO"),
            S("WVBBO"),  S("WRP6"),  S("WRP7"),  S("WTBBBO"), S("WTBSBO"), S("WTBWBO")};
}

QString SGOvereenkomstFilter()
{
    QStringList codes;
    for (const QString& code : SGOvereenkomstTypes())
        codes << u'\'' + code + u'\'';
    // The column is put in upper case, so the listed codes must be in upper case too. The result
    // begins with UPPER(P_CODE) IN ('WRP4', 'WRP3', and so on.
    return S("UPPER(P_CODE) IN (") + codes.join(S(", ")) + u')';
}

} // namespace Psdocwizard
