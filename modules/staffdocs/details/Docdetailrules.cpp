/*
 * Decisions and texts for the document detail screens are worked out here from plain values such
 * as a type code, a date or a field's content, so the screens only have to apply the answers. Most
 * code-driven choices go through one case-insensitive list test, and numeric fields through one
 * conversion that treats empty and non-numeric content alike. Apart from the C4 print counter,
 * which lives in an object the caller keeps, nothing is remembered between calls. Input that
 * cannot be handled is reported by raising a client error, which ends the call.
 */
#include "Docdetailrules.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

namespace Docdetailrules {

namespace {

// Only the code is upper-cased, so the entries in the lists must be written in capitals or they
// never match. Spaces around the code are not removed.
bool InLijst(const QString& code, std::initializer_list<const char*> codes)
{
    const QString up = code.toUpper();
    for (const char* c : codes)
        if (up == QLatin1String(c))
            return true;
    return false;
}

// The value as a whole number; false when it is empty or no number.
bool AlsGetal(const QVariant& value, qint64& getal)
{
    if (!value.isValid() || value.isNull())
        return false;
    // Going through text lets a field stored as a string and one stored as a number give the same
    // result. "2" and " 2 " are accepted, "2.5" is not.
    bool ok = false;
    getal = value.toString().trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

QString PsDescription(const QString& code, const QString& stamboeknummer, const QString& voornaam,
                      const QString& naam)
{
    // The four-argument form of arg fills all places in one pass, so a percent sign inside a name
    // is not taken for a placeholder. A code longer than five characters is kept whole.
    return QStringLiteral("%1 - %2 - %3 %4")
        .arg(code.rightJustified(5, u' '), stamboeknummer, voornaam, naam);
}

QString IsOmschrijving(const QString& code, const QString& instellingsnummer, const QString& naamGebruiker)
{
    return code + S(" - ") + instellingsnummer + u' ' + naamGebruiker;
}

int C4AantalFormulieren(int rijen)
{
    // Rounds up: 6 rows need 2 forms, 7 rows need 3, and no rows need none.
    return rijen / 3 + (rijen % 3 ? 1 : 0);
}

// Works in turn with NaAfdruk. With two forms the title reads "1 van 2", NaAfdruk answers true,
// the next title reads "2 van 2", and NaAfdruk then answers false and resets the count. Both calls
// must receive the same total for this to hold.
QString TC4Formulieren::VoorAfdruk(int aantalFormulieren)
{
    if (FTeller >= aantalFormulieren)
        FTeller = 0;
    ++FTeller;
    return QStringLiteral("RVA C4-formulier (%1 van %2)").arg(FTeller).arg(aantalFormulieren);
}

bool TC4Formulieren::NaAfdruk(int aantalFormulieren)
{
    // Fout sets the count to the total, so after a failure this test fails as well and the print
    // loop ends with the count back at 0.
    if (FTeller < aantalFormulieren)
        return true;
    FTeller = 0;
    return false;
}

QString C4FoutTekst(const QString& className, const QString& message)
{
    return className + S(" error raised, with message: ") + message;
}

QString C4Kwartaal(const QVariant& maand, const QVariant& jaar)
{
    qint64 m = 0;
    qint64 j = 0;
    if (!AlsGetal(maand, m) || !AlsGetal(jaar, j))
        return QString();
    // Month 3 of 2024 becomes "03/2024".
    return QStringLiteral("%1/%2").arg(m, 2, 10, QChar(u'0')).arg(j);
}

bool C4RszVanTotActief(const QVariant& rszIngehouden)
{
    qint64 keuze = 0;
    // An empty field counts as no choice, so the fields stay disabled until 2 is really filled in.
    return AlsGetal(rszIngehouden, keuze) && keuze == 2;
}

bool C4TermijnOmschrijvingZichtbaar(const QVariant& termijnGeschorst)
{
    qint64 keuze = 0;
    return AlsGetal(termijnGeschorst, keuze) && keuze == 3;
}

QStringList C4RszKeuzes()
{
    // The leading digit of a text matches the stored value; the second text is the choice
    // C4RszVanTotActief tests for.
    return {S("1 werden ingehouden"), S("2 werden ingehouden van...tot...."),
            S("3 werden niet ingehouden (statutaire leerkracht)"),
            S("4 zullen worden gestort als de statutaire leerkracht voldoet aan art 9 van 20/07/1991")};
}

bool C4IsOndertekenaarType(const QString& contactType)
{
    // This comparison is exact, capitals included, unlike the list test used for type codes.
    return contactType == QLatin1String("VOLMIM") || contactType == QLatin1String("DIR");
}

TUurMinuut C61NaarUurMinuut(const QVariant& minutenPerWeek)
{
    TUurMinuut result;
    qint64 minuten = 0;
    if (!AlsGetal(minutenPerWeek, minuten))
        return result;
    // 150 minutes show as "2" and "30", 120 as "2" and an empty minute field. Zero and negative
    // durations leave both fields empty, just like a missing value.
    if (minuten / 60 > 0)
        result.Uur = QString::number(minuten / 60);
    if (minuten % 60 > 0)
        result.Minuut = QString::number(minuten % 60);
    return result;
}

QVariant C61NaarMinuten(const QString& uur, const QString& minuut)
{
    const QString u = uur.trimmed();
    const QString m = minuut.trimmed();
    // Two blank fields mean that nothing was entered, so the result is null and not 0.
    if (u.isEmpty() && m.isEmpty())
        return QVariant();
    // Both flags start as true because a blank field skips its conversion and counts as 0; only
    // text that was really parsed can make them false.
    bool okU = true;
    bool okM = true;
    const qint64 uren = u.isEmpty() ? 0 : u.toLongLong(&okU);
    const qint64 minuten = m.isEmpty() ? 0 : m.toLongLong(&okM);
    if (!okU || !okM)
        Qumoutils::RaiseClientError(S("Geef de uren en minuten als gehele getallen in."));
    // Minutes are not limited to 59: "1" and "90" give 150, which C61NaarUurMinuut later shows as
    // "2" and "30".
    return QVariant(uren * 60 + minuten);
}

QVariant DienstattestDagen(const QDate& van, const QDate& tot)
{
    if (!van.isValid() || !tot.isValid())
        return QVariant();
    // Both end days count: 1 to 3 March gives 3, and equal dates give 1.
    return QVariant(van.daysTo(tot) + 1);
}

QString DienstattestSjabloon(bool scholengemeenschap)
{
    return scholengemeenschap ? S("DienstattSG.arf") : S("Dienstatt.arf");
}

QStringList AangifteBijlageOpschriften(const QDate& documentDatum)
{
    // Only a valid date before 1 June 2008 selects the older captions; a missing date gets the
    // newer ones. Both lists hold five entries, because a caption's position decides which
    // attachment bit it names.
    if (documentDatum.isValid() && documentDatum < QDate(2008, 6, 1))
        return {S("Les of werkrooster"), S("Lesrooster niet van toepassing - verklaring directie"),
                S("Arbeidsovereenkomst"), S("Reisweg"), S("Formulier verbintenisverklaring")};
    return {S("Bij een ongeval op de weg naar of van het werk: De reisweg van de verblijfplaats naar de "
              "werkplaats "
              "of omgekeerd"),
            S("Bij een verkeersongeval: aanrijdingsformulier of kopie verhoorblad of attest verkeersongeval "
              "van de "
              "politie"),
            S("Voor contractuele personeelsleden: arbeidsovereenkomst"),
            S("Als het werk- of lesrooster niet van toepassing is: verklaring van de directie"),
            S("Als een derde mogelijk aansprakelijk is voor het ongeval: Deel 2")};
}

QList<TBit> AangifteBits(const QString& veld, const QDate& documentDatum)
{
    // Numbers the captions from 0 in the order given, so the position is the stored bit. Inserting
    // or reordering captions would change the meaning of values already saved; new ones belong at
    // the end.
    const auto lijst = [](std::initializer_list<const char*> opschriften) {
        QList<TBit> bits;
        int bit = 0;
        for (const char* opschrift : opschriften)
            bits.append({bit++, S(opschrift)});
        return bits;
    };
    // The caption "Aansprakelijk" occurs twice on purpose of position: the entries are bits 9 and
    // 10, so look them up by bit and not by text.
    if (veld == QLatin1String("AOA_ONGEVALOPTIES"))
        return lijst({"Tijdens gewone functie",
                      "Art. 2 lid 3, 2 - wet 1967",
                      "In eigen instelling",
                      "Op de openbare weg",
                      "Op andere plaats",
                      "&Werk onderbroken",
                      "Werk n&iet onderbroken",
                      "Blijvende, percentage:",
                      "Overli&jden",
                      "Aansprakelijk",
                      "Aansprakelijk",
                      "Een verzekering ten gunste van het slachtoffer werd afgesloten",
                      "Verkeersongeval",
                      "Voor onbepaalde duur",
                      "Voor bepaalde duur",
                      "Voltijds",
                      "Deeltijds",
                      "Gebruikelijke werkplek of lokale eenheid",
                      "Occasionele of mobiele werkplek of onderweg voor rekenig v.d. werkgever",
                      "Andere werkplek",
                      "Arbeidsongeval",
                      "Op weg van/naar het werk",
                      "Geen tijdelijke, geen prothesen",
                      "Geen tijdelijke, wel prothesen",
                      "Tijdelijke"});
    if (veld == QLatin1String("AOA_GETUIGENOPTIES"))
        return lijst({"Re&chtstreekse getuigen", "&Onrechtstreekse getuigen", "&Ondertekende ver&klaringen",
                      "Getuigen ver&hoord", "Proces verbaal opgesteld"});
    if (veld == QLatin1String("AOA_BESCHERMINGSMIDDELEN"))
        return lijst({"Andere:", "Geen", "Helm", "Handschoenen", "Veiligheidsbril", "Aangezichtsscherm",
                      "Beschermingsvest", "Signalisatiekledij", "Gehoorbescherming", "Veiligheidsschoeisel",
                      "Ademhalingsmasker met verse luchttoevoer", "Ademhalingsmasker met filter",
                      "Gewoon mondmasker", "Valbeveiliging"});
    if (veld == QLatin1String("AOA_BIJGEVOEGDEDOCUMENTEN")) {
        // Bit 0 is the same for all document dates; the dated captions follow from bit 1, hence
        // the i + 1 below.
        QList<TBit> bits{{0, S("Getuigenverklaring")}};
        const QStringList opschriften = AangifteBijlageOpschriften(documentDatum);
        for (int i = 0; i < opschriften.size(); ++i)
            bits.append({i + 1, opschriften.at(i)});
        return bits;
    }
    return {};
}

bool BitAan(const QVariant& bits, int bit)
{
    qint64 waarde = 0;
    // A value of 5 has bits 0 and 2 set. Empty or non-numeric content reads as no bits set. The
    // bit number must lie between 0 and 63 for the shift to be defined.
    return AlsGetal(bits, waarde) && (waarde >> bit) & 1;
}

qint64 ZetBit(const QVariant& bits, int bit, bool aan)
{
    qint64 waarde = 0;
    // The outcome can be ignored: empty or unreadable content leaves waarde at 0, so the change
    // starts from an empty set. From 5, switching bit 1 on gives 7 and switching bit 0 off gives
    // 4; the other bits are kept.
    AlsGetal(bits, waarde);
    return aan ? (waarde | (qint64(1) << bit)) : (waarde & ~(qint64(1) << bit));
}

TOvereenkomstDetails OvereenkomstDetails(const QString& code)
{
    const QString up = code.toUpper();
    if (up.startsWith(u'W'))
        return TOvereenkomstDetails::W;
    // The LSC_ codes of the template table start with L and so land here with the V codes.
    if (up.startsWith(u'V') || up.startsWith(u'L'))
        return TOvereenkomstDetails::VL;
    // No return follows, so this function relies on RaiseClientError not coming back.
    Qumoutils::RaiseClientError(S("De overeenkomst werd niet gevonden in de parametertabel"));
}

TOvereenkomstVelden OvereenkomstVelden(const QString& code)
{
    TOvereenkomstVelden velden;
    // Each flag is decided separately, so one code can set several. WRP3B gets the second extra
    // page, both dates and the replacement units, but no mandates; WRP3 differs in losing the
    // replacement units and the second date.
    velden.ExtraPagina1 =
        InLijst(code, {"WTBWSO", "WTBBSO", "TBSSO", "WTBWBO", "WTBBBO", "WTBSBO", "WTBSSO"});
    velden.ExtraPagina2 = InLijst(code, {"VRP6", "WRP6", "VRP7", "WRP7", "WRP3B", "WRP3"});
    velden.DatumWerkingsbudget = InLijst(code, {"WRP3", "WRP3B"});
    velden.DatumVervangingseenheden = InLijst(code, {"WRP3B"});
    velden.Vervangingseenheden = !InLijst(code, {"WRP3"});
    velden.Mandaten = !InLijst(code, {"WRP3", "WRP3B"});
    velden.Bekwaamheidsbewijs = InLijst(code, {"WRP4"});
    // For other codes the two captions keep the defaults of the struct.
    if (InLijst(code, {"VRP6"})) {
        velden.VolumeOpschrift = S("Opdracht en v&olume (uren)");
        velden.TitularisVolumeOpschrift = S("Tit&ularis opdracht en volume (uren)");
    }
    return velden;
}

QString OvereenkomstSjabloon(const QString& code, bool scholengemeenschap)
{
    struct TSjabloon
    {
        std::initializer_list<const char*> Codes;
        const char* Instelling;
        const char* Gemeenschap; // nullptr: the standard template
    };
    // The code lists are initializer lists, whose arrays live as long as this static table because
    // it is initialized directly as an aggregate. Giving TSjabloon a constructor that takes such a
    // list would leave them dangling.
    static const TSjabloon sjablonen[] = {
        {{"VRP3"}, "VRP3.arf", nullptr},
        {{"VRP3B"}, "VRP3Bis.arf", nullptr},
        {{"VRP3T"}, "VRP3Tris.arf", nullptr},
        {{"VRP3ANK"}, "VRP3Ank.arf", nullptr},
        {{"VRP3ANKB"}, "VRP3AnkB.arf", nullptr},
        {{"VRP4"}, "VRP4.arf", nullptr},
        {{"VRP5"}, "VRP5.arf", nullptr},
        {{"VRP5B"}, "VRP5Bis.arf", nullptr},
        {{"VRP6"}, "VRP6.arf", nullptr},
        {{"VRP7"}, "VRP7.arf", nullptr},
        {{"VRP8", "VRP9"}, "VRP8.arf", nullptr},
        {{"WRP3"}, "WRP3.arf", "WRP3SG.arf"},
        {{"WRP3B"}, "WRP3Bis.arf", "WRP3BisSG.arf"},
        {{"WRP4"}, "WRP4.arf", "WRP4SG.arf"},
        {{"WRP6"}, "WRP6.arf", "WRP6SG.arf"},
        {{"WRP7"}, "WRP7.arf", "WRP7SG.arf"},
        {{"WVBSO"}, "WVBSO.arf", "WVBSOSG.arf"},
        {{"WTBWSO", "WTBBSO", "WTBSSO"}, "WTASO.arf", "WTASOSG.arf"},
        {{"WVBBO"}, "WVBBO.arf", "WVBBOSG.arf"},
        {{"WTBWBO", "WTBBBO", "WTBSBO"}, "WTABO.arf", "WTABOSG.arf"},
        {{"LSC_VRP3"}, "LSC_TABD.arf", nullptr},
        {{"LSC_VRP3B"}, "LSC_TADD.arf", nullptr},
        {{"LSC_VRP3T"}, "LSC_TijdelijkeSelectie.arf", nullptr},
        {{"LSC_VRP4"}, "LSC_VasteBenoeming.arf", nullptr},
    };
    for (const TSjabloon& sjabloon : sjablonen)
        if (InLijst(code, sjabloon.Codes)) {
            // A school community never falls back on the institution's template: WRP4 gives
            // WRP4SG.arf, but VRP4 has no second file and gives the standard agreement. A code
            // that is not in the table gets that standard one too.
            const char* file = scholengemeenschap ? sjabloon.Gemeenschap : sjabloon.Instelling;
            return S(file ? file : OvereenkomstStandaard);
        }
    return S(OvereenkomstStandaard);
}

QString BijvoegselSjabloon(const QString& code, bool scholengemeenschap)
{
    if (InLijst(code, {"VRP4", "WRP4"}))
        return scholengemeenschap ? S("RP4BisSG.arf") : S("RP4Bis.arf");
    // The error ends the call for an institution, so the empty result below is reached only for a
    // school community.
    if (!scholengemeenschap)
        Qumoutils::RaiseClientError(S("Bijvoegsel niet mogelijk"));
    return QString();
}

QString AddendumPackageName(const QString& naamOfficieel, const QString& naam, const QString& voornaam)
{
    return QStringLiteral("Addendum arbeidsovereenkomst - %1 - %2 %3").arg(naamOfficieel, naam, voornaam);
}

void DocumentTypeNietOndersteund(const QString& type)
{
    Qumoutils::RaiseClientError(QStringLiteral("Document type %1 niet ondersteund").arg(type));
}

void GeenRapport()
{
    Qumoutils::RaiseClientError(S("Interne fout: CurrentReportDef not assigned"));
}

TDOPagina DOPagina(const QString& code)
{
    if (InLijst(code, {"OV"}))
        return TDOPagina::Ouderschapsverlof;
    if (InLijst(code, {"VLBO", "VLBOSM"}))
        return TDOPagina::Loopbaanonderbreking;
    if (InLijst(code, {"MBOG", "BDBZ"}))
        return TDOPagina::Algemeen2;
    // Codes outside the lists above, an empty one included, get the general page.
    return TDOPagina::Algemeen;
}

QList<TDOTab> DODetailTabs(const QString& code)
{
    const bool vtao = InLijst(code, {"VTAO"});
    // The captions stand in kind order, kind 1 at index 0. For VTAO kinds 2 and 3 trade captions,
    // so kind 2 reads "Verlof TAO voor" there and kind 3 for other codes.
    const QString opschriften[] = {
        S("Momenteel belast met betrekking"), vtao ? S("Verlof TAO voor") : S("Blijft belast met betrekking"),
        vtao ? S("Blijft belast met betrekking") : S("Verlof TAO voor"), S("Eerder genomen VVP")};
    QList<TDOTab> tabs;
    // The upper bound must equal the number of captions, since the kind minus 1 indexes the array.
    // Kinds the code does not need are skipped, so a tab's position is no measure of its kind; use
    // Soort.
    for (int soort = 1; soort <= 4; ++soort)
        if (Admtypes::OKDONeedsDetailType(soort, code))
            tabs.append({soort, opschriften[soort - 1]});
    return tabs;
}

QString DODetailFilter(int soort)
{
    // Takes the Soort of a tab, so that a detail tab shows only the rows of its own kind.
    return QStringLiteral("(OKD_TYPEDETAIL=%1)").arg(soort);
}

bool DOKinderenPaneel(const QString& code)
{
    return InLijst(code, {"VVP2K", "AVP2K"});
}

bool DOKinderenNamenPaneel(const QString& code)
{
    return InLijst(code, {"ALDFR"});
}

QString DOSjabloon(const QString& code)
{
    QString naam;
    // Only unaccented letters and digits survive, which keeps separators out of the file name. A
    // code such as "VVP-2K" would give "okdo-vvp2k.arf", so codes that differ only in punctuation
    // or case share one template.
    for (const QChar c : code.toLower())
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'))
            naam += c;
    return S("okdo-") + naam + S(".arf");
}

QString DOInverseVrijVeld(const QString& vrijveld3)
{
    // Anything other than "-" counts as plus, so an empty field also gives "-".
    return vrijveld3 == QLatin1String("-") ? S("+") : S("-");
}

} // namespace Docdetailrules
