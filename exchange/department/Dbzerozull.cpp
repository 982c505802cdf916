/*
 * Fills the lines of the department's messages from the current row of a dataset. Each filler
 * works in two steps: BindFields looks up the columns and keeps the field pointers, and DoVullijn
 * converts their values and passes them to the setters of one line class. Derived fillers run the
 * parent's step first, because later code reads values such as the main structure back from the
 * line. The message behind the line supplies the count date, event code and school year that
 * decide versions and formats, so the line must be attached to its message before it is filled.
 * Changing an option that selects columns clears FFieldsBound.
 */
#include "Dbzerozull.h"

#include "Bericht0131.h"
#include "Bericht0140.h"
#include "Bericht0211.h"
#include "Bericht0250.h"
#include "Bericht0251.h"
#include "Bericht0260.h"
#include "Bericht0280.h"
#include "Bericht0330.h"
#include "Probafw.h"
#include "Statistischetelling.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozutekst.h"

#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Textcut.h"
#include "rtl/Textutils.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include <initializer_list>

namespace {

using Zerozutekst::IsIn;

bool IsAsciiDigit(QChar c)
{
    // Compares with the ASCII range on purpose: QChar::isDigit also accepts digits of other
    // scripts, which do not belong in these numbers.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString AlleenCijfers(const QString& tekst)
{
    // Keeps the digits in their order and drops the rest: "1234 AB" becomes "1234". A text without
    // digits gives an empty string, which callers must handle themselves.
    QString cijfers;
    for (QChar c : tekst) {
        if (IsAsciiDigit(c))
            cijfers += c;
    }
    return cijfers;
}

QString ZonderPuntEnKomma(QString tekst)
{
    // The parameter is a copy, so removing the characters in place leaves the caller's text alone.
    return tekst.remove(QLatin1Char('.')).remove(QLatin1Char(','));
}

bool IsLateInschrijving(const TZendingLijn& lijn)
{
    // Decided by the class of the message, not by an event code. A line without a message gives
    // false, since dynamic_cast passes a null pointer through.
    return dynamic_cast<const TLeerlingMeldingLateInschrijvingBericht*>(lijn.Bericht()) != nullptr;
}

// A pupil the department knows already: its identification record has a
// national or bis number.
bool HeeftIdentificatieNummer(const TInschrijvingsLijn& lijn)
{
    // Both a missing identification record and a number of 0 or -1 count as unknown to the
    // department. The answer is only right once the identification record has been filled, so that
    // record must come before the enrolment line.
    const TIdentificatieLijn* identificatie = lijn.Identificatierecord();
    return identificatie && identificatie->IdentificatieNummer() > 0;
}

// The text the columns use for "not applicable". Most codes turn it into a blank or a null
// character, and callers differ in which of the two they send.
const QString NVT = QStringLiteral("NVT");
const QChar Blank = QLatin1Char(' ');

// A code kept as text that should hold a number: 0 when it does not.
int GetalUitTekst(const TField* field)
{
    // Surrounding blanks are ignored, and a null field pointer gives 0 as well. This differs from
    // FieldToInt, where an empty field reads as -1.
    return field ? Sysutils::StrToIntDef(field->AsString().trimmed(), 0) : 0;
}

// "1234ab" as "1234 AB", the form the department knows Dutch postcodes in.
QString NederlandsePostcode(QString postcode)
{
    // Only a text of exactly six characters gets the blank. "1234 ab" already has seven and is
    // merely put in capitals, so applying the function twice does no harm.
    if (postcode.size() == 6)
        postcode.insert(4, Blank);
    return postcode.toUpper();
}

} // namespace

// ------------------------------------------------------------ TTellingVuller

TTellingVuller::~TTellingVuller() = default;

void TTellingVuller::SetUseCurriculum(bool value)
{
    // Setting the same value again keeps the present binding.
    if (FUseCurriculum == value)
        return;
    FUseCurriculum = value;
    // BindFields chooses between CU_ID and LB_ID by this flag, so the pointers found under the old
    // value no longer fit.
    FFieldsBound = false;
}

int TTellingVuller::StamboekNummerVan(const QString& tekst)
{
    // Separators do not matter: "12.345" and "12345" both give 12345.
    const QString cijfers = AlleenCijfers(tekst);
    if (cijfers.isEmpty())
        return -1;
    bool ok = false;
    const int nummer = cijfers.toInt(&ok);
    // toInt fails on a number too large for an int. That gives -1, the same answer as a text
    // without digits, instead of a truncated number.
    return ok ? nummer : -1;
}

void TTellingVuller::BindFields()
{
    // Throughout these fillers FieldByName is used for columns the query has to supply and
    // FindField for columns that may be absent. A pointer from FindField can be null, so new code
    // must test it or hand it to a helper that accepts null.
    FInstelling = FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    FHoofdStructuur = FieldByName(QStringLiteral("AG_HOOFDSTRUCTUUR"));
    FStamboekNummer = FieldByName(QStringLiteral("IU_STAMBOEKNUMMER"));
    FLeerlingID = FieldByName(QStringLiteral("LL_ID"));
    FInschrijvingID = FieldByName(QStringLiteral("IU_ID"));
    FLoopbaanID = FUseCurriculum ? FindField(QStringLiteral("CU_ID")) : FieldByName(QStringLiteral("LB_ID"));
}

void TTellingVuller::DoVullijn(TZendingLijn& lijn)
{
    auto& telling = LijnAls<TTellingLijn>(lijn);
    telling.SetInstellingsNummer(FieldToInt(FInstelling));
    // Must be set before a derived filler continues: several of them read HoofdStructuur back from
    // the line to choose their values.
    telling.SetHoofdStructuur(FieldToHS(*FHoofdStructuur));
    // A null column is kept apart from the parsing, but ends in the same -1 as a text without
    // digits.
    telling.SetStamboekNummer(FStamboekNummer->IsNull() ? -1 : StamboekNummerVan(FStamboekNummer->AsString()));
    telling.SetPrivate(FieldToInt(FLeerlingID), FieldToInt(FInschrijvingID), FieldToInt(FLoopbaanID));
}

int TTellingVuller::Schooljaar(const TZendingLijn& lijn)
{
    // A line whose message is absent or of another class takes the year that GetSchooljaarFrom
    // gives for an invalid date. Callers compare the result with 2005, 2007 and 2008, so they need
    // no test for a missing message.
    const auto* bericht = dynamic_cast<const TZerozuBericht*>(lijn.Bericht());
    return bericht ? bericht->HuidigSchooljaar() : Dbchecks::GetSchooljaarFrom(QDate());
}

QString TTellingVuller::Tekst(const TField* field)
{
    // Accepts a null pointer, so optional columns can be read without a test at each call.
    return field ? field->AsString() : QString();
}

QChar TTellingVuller::EersteTeken(const TField* field)
{
    const QString tekst = Tekst(field);
    // An absent or empty column gives a null QChar, not the blank character. Callers that need a
    // blank must ask for it themselves.
    return tekst.isEmpty() ? QChar() : tekst.at(0);
}

// ------------------------------------------------------------ TBSTVuller

TBSTVuller::~TBSTVuller() = default;

void TBSTVuller::BindFields()
{
    FInstelling = FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    // The school's own column is preferred. When the query lacks it, the one of the administrative
    // group is used, and that one is mandatory.
    FHoofdStructuur = FindField(QStringLiteral("SC_HOOFDSTRUCTUUR"));
    if (!FHoofdStructuur)
        FHoofdStructuur = FieldByName(QStringLiteral("AG_Hoofdstructuur"));
}

void TBSTVuller::DoVullijn(TZendingLijn& lijn)
{
    // Lines of other classes pass through unchanged instead of failing. TBSTAantallenVuller relies
    // on this and sets both values itself on its own line class.
    if (auto* extra = dynamic_cast<TExtraInfoLijn*>(&lijn)) {
        extra->SetInstellingsNummer(FieldToInt(FInstelling));
        extra->SetHoofdStructuur(FieldToHS(*FHoofdStructuur));
    }
}

// ------------------------------------------------------------ TInschrijvingsRecordVuller

TInschrijvingsRecordVuller::~TInschrijvingsRecordVuller() = default;

int TInschrijvingsRecordVuller::gok() const
{
    // A value of 0 or more set on the filler takes precedence over the column. A negative value
    // means that none was set and the row decides.
    return FGok >= 0 ? FGok : FieldToInt(FGOK);
}

int TInschrijvingsRecordVuller::GOKWoord() const
{
    // An empty LL_GOK reads as -1, whose bits would claim every language and
    // the highest education level.
    const int woord = gok();
    // In two's complement -1 has every bit set; 0 has none, so an empty column claims nothing.
    return woord < 0 ? 0 : woord;
}

void TInschrijvingsRecordVuller::BindFields()
{
    TTellingVuller::BindFields();
    FVestigingsPlaats = FieldByName(QStringLiteral("VP_CODE"));
    FAdmGroep = FieldByName(QStringLiteral("AG_CODE"));
    FFinancierbaarheid = FieldByName(QStringLiteral("LB_FINANCIERBAARHEID"));
    FLevensbeschouwing = FieldByName(QStringLiteral("LB_LEVENSBESCHOUWING"));
    FVerblijfsRegeling = FieldByName(QStringLiteral("LB_VERBLIJFSREGELING"));
    FDoelGroepLeerling = FieldByName(QStringLiteral("LB_DOELGROEPLEERLING"));
    // The two columns of the previous school year are optional; VulISAG does nothing beyond its
    // defaults when the group column is absent.
    FVorigeInstelling = FindField(QStringLiteral("SCVJ_INSTELLINGSNUMMER"));
    FVorigeAdmGroep = FindField(QStringLiteral("AGVJ_CODE"));
    FGOK = FieldByName(QStringLiteral("LL_GOK"));
}

void TInschrijvingsRecordVuller::DoVullijn(TZendingLijn& lijn)
{
    // Has to come first: the choice for Levensbeschouwing below reads the main structure that this
    // call puts on the line.
    TTellingVuller::DoVullijn(lijn);
    auto& inschrijving = LijnAls<TInschrijvingsLijn>(lijn);
    inschrijving.SetVestigingsPlaats(qint16(FieldToInt(FVestigingsPlaats)));
    inschrijving.SetHuidigeAdmGroep(FieldToInt(FAdmGroep));
    inschrijving.SetFinancierBaarheid(qint8(FieldToInt(FFinancierbaarheid)));
    // Nursery education gets a fixed 0, whatever the column holds.
    inschrijving.SetLevensbeschouwing(
        Admtypes::HSKleuterOnderwijs.contains(inschrijving.HoofdStructuur()) ? qint16(0)
                                                                            : qint16(FieldToInt(FLevensbeschouwing)));
    inschrijving.SetVerblijfsRegeling(qint8(FieldToInt(FVerblijfsRegeling)));
}

void TInschrijvingsRecordVuller::VulGOKVelden(TInschrijvingsLijn& lijn) const
{
    // One integer carries several answers: bit 0 says whether the data are available, a range of
    // bits holds one language each, and bits 21 to 25 hold the education level. Bits 1 and 2 are
    // read by VulThuisloosTrekkend.
    const int woord = GOKWoord();
    const auto bit = [woord](int nr) { return (woord >> nr) & 1; };
    lijn.SetGOKBeschikbaar(bit(0) ? ebTrue : ebFalse);
    if (lijn.GOKBeschikbaar() != ebTrue) {
        // Without available data the languages become empty rather than false, so that "not asked"
        // stays distinct from "asked and answered no".
        ClearGOKSpreektalen(lijn);
        return;
    }
    for (int nr = TInschrijvingsLijn::bitEersteSpreektaal; nr <= TInschrijvingsLijn::bitLaatsteSpreektaal; ++nr)
        lijn.Setbit(nr, bit(nr) ? ebTrue : ebFalse);
    int niveau = 0;
    // Runs from high to low, so the highest bit wins: with bits 22 and 24 both set the level is 24
    // - 20 = 4. With none of the five set the level stays 0, which differs from the -1 for data
    // that are not available.
    for (int nr = 25; nr >= 21; --nr) {
        if (bit(nr)) {
            niveau = nr - 20;
            break;
        }
    }
    lijn.SetOpleidingsNiveauMoeder(niveau);
}

void TInschrijvingsRecordVuller::ClearGOKSpreektalen(TInschrijvingsLijn& lijn)
{
    // The bit numbers come from the line class, the same limits as in VulGOKVelden, so both
    // methods cover the same range.
    for (int nr = TInschrijvingsLijn::bitEersteSpreektaal; nr <= TInschrijvingsLijn::bitLaatsteSpreektaal; ++nr)
        lijn.Setbit(nr, ebEmpty);
    lijn.SetOpleidingsNiveauMoeder(-1);
}

void TInschrijvingsRecordVuller::ClearGOKVelden(TInschrijvingsLijn& lijn)
{
    // Goes one step further than ClearGOKSpreektalen: availability itself becomes empty too, for
    // lines where the whole group of fields does not apply.
    lijn.SetGOKBeschikbaar(ebEmpty);
    ClearGOKSpreektalen(lijn);
}

void TInschrijvingsRecordVuller::VulThuisloosTrekkend(TInschrijvingsLijn& lijn) const
{
    // For special education both answers are left empty, not false.
    if (Admtypes::HSBuitengewoonOnderwijs.contains(lijn.HoofdStructuur())) {
        lijn.SetThuisloos(ebEmpty);
        lijn.SetTrekkendeBevolking(ebEmpty);
        return;
    }
    const int woord = GOKWoord();
    // Tests bits 1 and 2 of the same word: 2 sets the first answer, 4 the second and 6 both. These
    // two do not depend on the availability bit 0, and an empty column gives false for both.
    lijn.SetThuisloos((woord & 2) ? ebTrue : ebFalse);
    lijn.SetTrekkendeBevolking((woord & 4) ? ebTrue : ebFalse);
}

void TInschrijvingsRecordVuller::VulISAG(TInschrijvingsLijn& lijn) const
{
    // The defaults are set before the tests, so each early return leaves both values at -1 and not
    // at what an earlier fill put there.
    lijn.SetVorigeAdmgroep(-1);
    lijn.SetVorigeInstelling(-1);
    if (!FVorigeAdmGroep)
        return;
    const THoofdStructuur hs = lijn.HoofdStructuur();
    // Outside primary education the previous school is left out when the department can identify
    // the pupil, except in a late enrolment message. In primary education it is filled for
    // identified pupils as well.
    if (!Admtypes::HSBasisOnderwijs.contains(hs) && HeeftIdentificatieNummer(lijn) && !IsLateInschrijving(lijn))
        return;
    int groep = FieldToInt(FVorigeAdmGroep);
    int instelling = FieldToInt(FVorigeInstelling);
    // For these structures 999999 is replaced by -1, group and institution each on their own. For
    // other structures 999999 goes to the line as it stands.
    const bool secundairOfHoger = Admtypes::HSMiddelbaarOnderwijs.contains(hs) || hs == hs411 || hs == hs417;
    if (secundairOfHoger && groep == 999999)
        groep = -1;
    if (secundairOfHoger && instelling == 999999)
        instelling = -1;
    lijn.SetVorigeAdmgroep(groep);
    lijn.SetVorigeInstelling(instelling);
}

std::pair<QChar, int> TInschrijvingsRecordVuller::VroegeUitschrijving(const TZerozuLijn& lijn, const TField* tot,
                                                                       const TField& reden,
                                                                       const TField& situatie) const
{
    const TZerozuBericht* bericht = lijn.ZerozuBericht();
    // Someone whose career ends after the count date was still enrolled on it, so neither a reason
    // nor a situation is given. An end on the count date itself does not stop here.
    if (tot && bericht) {
        const QDate einde = FieldToDate(tot);
        if (einde.isValid() && einde > bericht->GeldigheidsDatum())
            return {Blank, 0};
    }
    // Only event 10006 carries these values; for other events, or without a message, the result is
    // a blank and 0.
    if (!bericht || bericht->GetGebeurtenisCode() != 10006)
        return {Blank, 0};
    // A null column is turned into 0 here, because FieldToInt would not give 0 for it.
    const int situatieNa = situatie.IsNull() ? 0 : FieldToInt(&situatie);
    const int y = bericht->HuidigSchooljaar();
    // In school years 2005 and 2006 situation 7 goes without a reason. The situation itself is
    // still returned, unlike in the returns above.
    if (situatieNa == 7 && y >= 2005 && y <= 2006)
        return {Blank, situatieNa};
    if (reden.AsString() == NVT)
        return {Blank, situatieNa};
    return {FieldToChar(reden), situatieNa};
}

TZerozuBoolean TInschrijvingsRecordVuller::JaNee(const TField& field)
{
    // Keeps three outcomes apart: null stays empty, "J" is true, and another text, including an
    // empty one, is false.
    if (field.IsNull())
        return ebEmpty;
    return field.AsString() == QLatin1String("J") ? ebTrue : ebFalse;
}

// ------------------------------------------------------------ TRecord211Vuller

TRecord211Vuller::~TRecord211Vuller() = default;

void TRecord211Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FBisNummer = FieldByName(QStringLiteral("LL_BISNUMMER"));
    FRijksregisterNr = FieldByName(QStringLiteral("LL_RIJKSREGISTERNR"));
    FGeboortedatum = FieldByName(QStringLiteral("LL_GEBOORTEDATUM"));
    FGeboortedatumOngekend = FieldByName(QStringLiteral("LL_GEBOORTEDATUMONGEKEND"));
    FGeslacht = FieldByName(QStringLiteral("LL_GESLACHT"));
    FNaam = FieldByName(QStringLiteral("LL_NAAM"));
    FVoornaam = FieldByName(QStringLiteral("LL_VOORNAAM"));
    FStraat = FieldByName(QStringLiteral("LA_STRAAT"));
    FStraatNr = FieldByName(QStringLiteral("LA_STRAATNR"));
    FStraatBus = FieldByName(QStringLiteral("LA_STRAATBUS"));
    FGemeente = FieldByName(QStringLiteral("LA_GEMEENTE"));
    FLand = FieldByName(QStringLiteral("LA_LAND"));
    FNationaliteit = FieldByName(QStringLiteral("LL_NATIONALITEIT"));
}

void TRecord211Vuller::DoVullijn(TZendingLijn& lijn)
{
    // Skips the enrolment filler: the identity record needs only the general count columns.
    TTellingVuller::DoVullijn(lijn);
    auto& id = LijnAls<TIdentificatieLijn>(lijn);
    // The school year decides several formats below: names lose their punctuation before 2005, and
    // postcodes change form in 2007.
    const int y = Schooljaar(lijn);

    // The national register number goes first; the bis number serves only when that column is
    // null. It needs 64 bits, since eleven digits do not fit in an int.
    id.SetIdentificatieNummer(FieldToInt64(FRijksregisterNr->IsNull() ? FBisNummer : FRijksregisterNr));
    id.SetGeboortedatum(FieldToDate(FGeboortedatum));
    id.SetGeboorteDatumOnbekend(FieldToBool(*FGeboortedatumOngekend));
    id.SetGeslacht(FieldToChar(*FGeslacht).toUpper());

    const QString naam = FNaam->AsString();
    // The family name may not stay empty, so a fixed word takes its place. The first name below
    // works the other way round: there the placeholder words are removed.
    if (FNaam->IsNull() || naam.isEmpty())
        id.SetFamilieNaam(QStringLiteral("ONBEKEND"));
    else
        id.SetFamilieNaam(y < 2005 ? ZonderPuntEnKomma(naam) : naam);

    QString voornaam = FVoornaam->AsString();
    // Only the comparison uses capitals; a real name keeps its own spelling.
    const QString hoofdletters = voornaam.toUpper();
    if (hoofdletters == QLatin1String("ONBEKEND") || hoofdletters == QLatin1String("GEEN") ||
        hoofdletters == QLatin1String("-")) {
        voornaam.clear();
    } else {
        if (y < 2005)
            voornaam = ZonderPuntEnKomma(voornaam);
        // Unless spaces are allowed, only the part before the first space is kept: "Jan Peter"
        // becomes "Jan".
        if (!FAllowFirstNameSpaces) {
            const qsizetype spatie = voornaam.indexOf(QLatin1Char(' '));
            if (spatie >= 0)
                voornaam = voornaam.left(spatie);
        }
    }
    id.SetVoorNaam(voornaam);

    id.SetStraat(FStraat->AsString());

    const QString straatNr = FStraatNr->AsString();
    // Splits the house number after its leading digits, because the line has a numeric field for
    // it. What follows the digits moves to the box number.
    qsizetype cijfers = 0;
    while (cijfers < straatNr.size() && IsAsciiDigit(straatNr.at(cijfers)))
        ++cijfers;
    bool ok = false;
    // A text without leading digits, or with more digits than an int can hold, leaves ok false,
    // and the number then becomes -1.
    const int huisNummer = cijfers > 0 ? straatNr.left(cijfers).toInt(&ok) : -1;
    id.SetHuisNummer(ok ? huisNummer : -1);
    const QString rest = straatNr.mid(cijfers);
    const QString bus = FStraatBus->AsString();
    // House number "12A" with box "3" gives number 12 and box "A 3"; "12" with box "3" simply
    // gives "3". The joined text is cut to 6 characters, so a long suffix pushes the box itself
    // out.
    id.SetBus(Textcut::Cut(rest.isEmpty() ? bus : (rest + Blank + bus), 6));

    int land = FieldToInt(FLand);
    QString postcode = FGemeente->AsString();
    // Each country decides the form of its postcode, and the list also limits which country codes
    // may leave here.
    switch (land) {
    case 103:
    case 111:
    case 113:
    case 999:
        break;
    case 129:
        // "1234ab" is sent as "1234" before school year 2007 and as "1234 AB" from then on.
        if (y < 2007) {
            postcode = AlleenCijfers(postcode);
        } else {
            postcode = NederlandsePostcode(postcode);
        }
        break;
    case 150:
        // Before 2007 all digits are kept, however many there are; from 2007 the first four
        // characters are taken, digits or not.
        postcode = y < 2007 ? AlleenCijfers(postcode) : postcode.left(4);
        break;
    default:
        // A country outside the list is sent as 999. Its postcode stays as stored, like those of
        // the countries in the first group.
        land = 999;
        break;
    }
    id.SetLand(land);
    id.SetPostcode(postcode);
    id.SetNationaliteit(FieldToInt(FNationaliteit));
}

// ------------------------------------------------------------ TRecord250Vuller

TRecord250Vuller::~TRecord250Vuller() = default;

int TRecord250Vuller::TypeBOVanAdmGroep(int admGroep)
{
    // Maps two ranges of groups to a type: 15065 to 15070 give 2 to 7, and 15072 to 15079 give 1
    // to 8. Type 1 therefore comes only from 15072. The number between the ranges, 15071, and
    // everything outside them give 0.
    if (admGroep >= 15065 && admGroep <= 15070)
        return admGroep - 15063;
    if (admGroep >= 15072 && admGroep <= 15079)
        return admGroep - 15071;
    return 0;
}

void TRecord250Vuller::BindFields()
{
    TInschrijvingsRecordVuller::BindFields();
    FTaalInschrijving = FieldByName(QStringLiteral("IU_TAALINSCHRIJVING"));
    FTweedeTaal = FieldByName(QStringLiteral("VK_TWTL"));
    FAnderstaligeNieuwkomer = FieldByName(QStringLiteral("LB_ANDERSTALIGENIEUWKOMER"));
    FTaalinitiatieAndere = FieldByName(QStringLiteral("LB_TaalinitiatieAndere"));
    FTaalinitiatieFrans = FieldByName(QStringLiteral("LB_TaalinitiatieFrans"));
}

void TRecord250Vuller::DoVullijn(TZendingLijn& lijn)
{
    TInschrijvingsRecordVuller::DoVullijn(lijn);
    auto& bo = LijnAls<TBOInschrijvingsLijn>(lijn);
    // Can only run after the parent's fill, since it reads the main structure from the line.
    VulISAG(bo);

    // The version the line's own check expects for the count date.
    const TZerozuBericht* bericht = bo.ZerozuBericht();
    // Without a message an invalid date is passed, and VersieVoorTellingsDatum decides what that
    // means.
    const int versie = TBOInschrijvingsLijn::VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate());
    bo.SetVersieNummer(versie);

    bo.SetOnderwijsTaal(qint8(FieldToInt(FTaalInschrijving)));
    bo.SetTweedeTaal(qint8(FieldToInt(FTweedeTaal)));
    bo.SetAndersTaligeNieuwkomer(0);

    const THoofdStructuur hs = bo.HoofdStructuur();
    const bool buitengewoon = Admtypes::HSBuitengewoonOnderwijs.contains(hs);
    const bool frans = FieldToBool(*FTaalinitiatieFrans);
    bo.SetTaalInitiatieFrans(frans);

    // Before version 3 special education sends its stored target group and the others a fixed 9.
    // The return leaves the fields filled below untouched, so a line that is filled again must
    // have been initialised first.
    if (versie < 3) {
        bo.SetDoelGroepLeerling(buitengewoon ? qint8(FieldToInt(FDoelGroepLeerling)) : qint8(9));
        bo.SetTaalinitiatieAndere(frans ? FieldToInt(FTaalinitiatieAndere) : 0);
        return;
    }

    bo.SetDoelGroepLeerling(0);
    // With neither the French initiation nor second language 2, the value is a fixed 9999. In the
    // other cases the stored number is sent. This reads TweedeTaal back from the line, so it must
    // stay below SetTweedeTaal.
    bo.SetTaalinitiatieAndere(!frans && bo.TweedeTaal() != 2 ? 9999 : FieldToInt(FTaalinitiatieAndere));
    VulThuisloosTrekkend(bo);
    // Special education has these fields cleared, with two exceptions: groups that
    // TypeBOVanAdmGroep maps to type 1 or 3, such as 15072 and 15074, and five named institutions.
    // Those are filled like ordinary education.
    if (buitengewoon && !IsIn(TypeBOVanAdmGroep(bo.HuidigeAdmGroep()), {1, 3}) &&
        !IsIn(bo.InstellingsNummer(), {3327, 25321, 25379, 25403, 25411}))
        ClearGOKVelden(bo);
    else
        VulGOKVelden(bo);
}

// ------------------------------------------------------------ TRecord251Vuller

TRecord251Vuller::~TRecord251Vuller() = default;

void TRecord251Vuller::BindFields()
{
    TInschrijvingsRecordVuller::BindFields();
    FTaalregime = FieldByName(QStringLiteral("IU_TAALREGIME"));
    // The columns are numbered 1 to 5 and the array 0 to 4, hence the i + 1 here and again where
    // the values are set.
    for (int i = 0; i < 5; ++i)
        FVreemdeTaalVak[i] = FieldByName(QStringLiteral("VK_VREEMDETAALVAK%1").arg(i + 1));
    FTopsportStatuut = FieldByName(QStringLiteral("LB_TOPSPORTSTATUUT"));
    FSoortSport = FieldByName(QStringLiteral("LB_SOORTSPORT"));
    FSoortDeeltijds = FieldByName(QStringLiteral("LB_SOORTDEELTIJDS"));
    FSoortContract = FieldByName(QStringLiteral("LB_SOORTCONTRACT"));
    FTypeBO = FieldByName(QStringLiteral("LB_TYPEBO"));
    FRedenUitschrijving = FieldByName(QStringLiteral("IU_REDENUITSCHRIJVING"));
    FSituatieNaUitschrijving = FieldByName(QStringLiteral("IU_SITUATIENAUITSCHRIJVING"));
    FStatuutVerpleegkunde = FieldByName(QStringLiteral("LB_STATUUTVERPLEEGKUNDE"));
    FSpreidingLesprogramma = FieldByName(QStringLiteral("LB_SPREIDINGLESPROGRAMMA"));
    FOKAN = FieldByName(QStringLiteral("LB_OKAN"));
    FION = FieldByName(QStringLiteral("LB_ION"));
    // These columns may be absent from the query. DoVullijn tests the first itself, and
    // VroegeUitschrijving accepts a null pointer for the end date.
    FVorigeHoofdStructuur = FindField(QStringLiteral("IU_VORIGEHOOFDSTRUCTUUR"));
    FTot = FindField(QStringLiteral("LB_TOT"));
    FThuisTaal = FindField(QStringLiteral("LL_ThuisTaal"));
}

void TRecord251Vuller::DoVullijn(TZendingLijn& lijn)
{
    TInschrijvingsRecordVuller::DoVullijn(lijn);
    auto& so = LijnAls<TSOInschrijvingsLijn>(lijn);
    // A fixed version, where the filler for the older form of this record derives it from the
    // count date.
    so.SetVersieNummer(7);

    so.SetTaalregime(qint8(FieldToInt(FTaalregime)));
    for (int i = 0; i < 5; ++i)
        so.SetVreemdeTaalVak(i + 1, qint16(FieldToInt(FVreemdeTaalVak[i])));
    // "NVT" has to be caught before the conversion, which would otherwise have an 'N' to send.
    so.SetSportStatuut(FTopsportStatuut->AsString() == NVT ? Blank : FieldToChar(*FTopsportStatuut));
    so.SetSoortSport(qint8(FieldToInt(FSoortSport)));
    so.SetTypeBO(FTypeBO->AsString());

    // Both values come from one call, so reason and situation always follow the same rule for the
    // count date and the event.
    const auto [reden, situatie] = VroegeUitschrijving(so, FTot, *FRedenUitschrijving, *FSituatieNaUitschrijving);
    so.SetRedenVroegeUitschrijving(reden);
    so.SetSituatieNaUitschrijving(qint8(situatie));

    const THoofdStructuur hs = so.HoofdStructuur();
    // Only 311 and 312 can answer this question. There an empty column stays empty, while other
    // structures send a definite false. OKAN below works the same way for 312 alone.
    so.SetInclusiefOnderw(hs == hs311 || hs == hs312 ? JaNee(*FION) : ebFalse);
    // "NVT" becomes a null QChar here, not the blank used for the sport statute above.
    so.SetSpreidingLesProgramma(FSpreidingLesprogramma->AsString() == NVT ? QChar()
                                                                          : FieldToChar(*FSpreidingLesprogramma));
    so.SetOKAN(hs == hs312 ? JaNee(*FOKAN) : ebFalse);

    VulThuisloosTrekkend(so);
    // The type is text on this line, so the comparison needs the leading zero: "01" and "03" keep
    // their data, and a plain "1" would be cleared.
    if (hs == hs321 && so.TypeBO() != QLatin1String("01") && so.TypeBO() != QLatin1String("03"))
        ClearGOKVelden(so);
    else
        VulGOKVelden(so);

    // Without the column the previous structure is explicitly unknown, so that no value of an
    // earlier fill remains.
    so.SetVorigeHoofdStructuur(FVorigeHoofdStructuur ? FieldToHS(*FVorigeHoofdStructuur) : hsOnbekend);
}

// ------------------------------------------------------------ TRecordOude251Vuller

TRecordOude251Vuller::~TRecordOude251Vuller() = default;

void TRecordOude251Vuller::SetVulDiplomaFields(bool value)
{
    if (FVulDiplomaFields == value)
        return;
    FVulDiplomaFields = value;
    // The certificate columns are looked up only while this option is on, so a change makes the
    // present binding invalid.
    FFieldsBound = false;
}

void TRecordOude251Vuller::BindFields()
{
    TInschrijvingsRecordVuller::BindFields();
    FTaalregime = FieldByName(QStringLiteral("IU_TAALREGIME"));
    for (int i = 0; i < 5; ++i)
        FVreemdeTaalVak[i] = FieldByName(QStringLiteral("VK_VREEMDETAALVAK%1").arg(i + 1));
    FTopsportStatuut = FieldByName(QStringLiteral("LB_TOPSPORTSTATUUT"));
    FSoortSport = FieldByName(QStringLiteral("LB_SOORTSPORT"));
    FSoortDeeltijds = FieldByName(QStringLiteral("LB_SOORTDEELTIJDS"));
    FSoortContract = FieldByName(QStringLiteral("LB_SOORTCONTRACT"));
    FTypeBO = FieldByName(QStringLiteral("LB_TYPEBO"));
    FRedenUitschrijving = FieldByName(QStringLiteral("IU_REDENUITSCHRIJVING"));
    FSituatieNaUitschrijving = FieldByName(QStringLiteral("IU_SITUATIENAUITSCHRIJVING"));
    FStatuutVerpleegkunde = FieldByName(QStringLiteral("LB_STATUUTVERPLEEGKUNDE"));
    // From here on the columns are optional, and the queries may leave them out.
    FVorigeHoofdStructuur = FindField(QStringLiteral("IU_VORIGEHOOFDSTRUCTUUR"));
    FVorigTypeBO = FindField(QStringLiteral("LB_VORIGTYPEBO"));
    FBehaaldAttestVorig = FindField(QStringLiteral("LB_BEHAALDATTEST"));
    FTot = FindField(QStringLiteral("LB_TOT"));
    FGraad = FindField(QStringLiteral("LB_Graad"));
    FBasisOnderwijsNL = FindField(QStringLiteral("LB_BasisOnderwijsNL"));
    FThuisTaal = FindField(QStringLiteral("LL_ThuisTaal"));
    FStudiebewijsAB = FindField(QStringLiteral("LB_STUDIEBEWIJSAB"));
    if (FVulDiplomaFields) {
        FBehaaldStudiebewijs = FieldByName(QStringLiteral("LB_BEHAALDSTUDIEBEWIJS"));
        FDiplomaVerpleegkundige = FieldByName(QStringLiteral("LB_DIPLOMAVERPLEEGKUNDIGE"));
        FBehaaldCertificaat = FieldByName(QStringLiteral("LB_BEHAALDCERTIFICAAT"));
        FAttest = FieldByName(QStringLiteral("LB_ATTEST"));
        FGetuigschrift2GDBSO = FieldByName(QStringLiteral("LB_GETUIGSCHRIFT2GDBSO"));
        FGetuigschriftBB = FieldByName(QStringLiteral("LB_GETUIGSCHRIFTBB"));
    } else {
        // Clearing the pointers matters when the option is switched off after an earlier binding:
        // they would otherwise still point at fields found for the previous setting.
        FBehaaldStudiebewijs = nullptr;
        FDiplomaVerpleegkundige = nullptr;
        FBehaaldCertificaat = nullptr;
        FAttest = nullptr;
        FGetuigschrift2GDBSO = nullptr;
        FGetuigschriftBB = nullptr;
    }
}

void TRecordOude251Vuller::DoVullijn(TZendingLijn& lijn)
{
    TInschrijvingsRecordVuller::DoVullijn(lijn);
    auto& oud = LijnAls<TOudeSOInschrijvingsLijn>(lijn);
    const TZerozuBericht* bericht = oud.ZerozuBericht();
    // Event code 0 stands for "no message" and matches none of the codes tested below.
    const int e = bericht ? bericht->GetGebeurtenisCode() : 0;
    const int y = Schooljaar(lijn);
    // The version follows the count date, while y is the school year. Both are needed, because
    // some rules below change with the version and others with the year.
    const int versie =
        TOudeSOInschrijvingsLijn::VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate());
    oud.SetVersieNummer(versie);
    const THoofdStructuur hs = oud.HoofdStructuur();
    const bool buitengewoon = Admtypes::HSBuitengewoonOnderwijs.contains(hs);

    oud.SetTaalregime(qint8(FieldToInt(FTaalregime)));
    for (int i = 0; i < 5; ++i)
        oud.SetVreemdeTaalVak(i + 1, qint16(FieldToInt(FVreemdeTaalVak[i])));
    oud.SetSportStatuut(FTopsportStatuut->AsString() == NVT ? Blank : FieldToChar(*FTopsportStatuut));
    oud.SetSoortSport(qint8(FieldToInt(FSoortSport)));
    oud.SetSoortDeeltijdsOnderwijs(qint8(FieldToInt(FSoortDeeltijds)));
    oud.SetSoortContract(qint8(FieldToInt(FSoortContract)));
    oud.SetTypeBO(qint8(FieldToInt(FTypeBO)));
    const auto [reden, situatie] = VroegeUitschrijving(oud, FTot, *FRedenUitschrijving, *FSituatieNaUitschrijving);
    oud.SetRedenVroegeUitschrijving(reden);
    oud.SetSituatieNaUitschrijving(qint8(situatie));

    if (versie < 5) {
        // Before version 5 special education sends its own target group and the others a fixed 2.
        // The fields for the later versions are not touched in this branch.
        oud.SetDoelGroepLeerling(buitengewoon ? qint8(FieldToInt(FDoelGroepLeerling)) : qint8(2));
    } else {
        oud.SetDoelGroepLeerling(0);
        oud.SetDatumEersteInschrijving(QDate());
        VulThuisloosTrekkend(oud);
        // Before school year 2008 all special education goes without these fields. From 2008 only
        // 321 does, and there types 1 and 3 keep them. The type is a number on this line, so no
        // leading zero is involved.
        const bool zonderGOK = y < 2008 ? buitengewoon : hs == hs321 && oud.TypeBO() != 1 && oud.TypeBO() != 3;
        if (zonderGOK)
            ClearGOKVelden(oud);
        else
            VulGOKVelden(oud);
        // With an absent column or "NVT" the setter is not called, and the line keeps the value it
        // had.
        if (FStudiebewijsAB && FStudiebewijsAB->AsString() != NVT)
            oud.SetStudiebewijsAB(EersteTeken(FStudiebewijsAB));
    }

    // Previous career: only for pupils the department does not know yet.
    const THoofdStructuur vorige = FVorigeHoofdStructuur ? FieldToHS(*FVorigeHoofdStructuur) : hsOnbekend;
    // The previous structure is always sent. The four values after it are defaults for pupils
    // whose past is not reported: attest 4, type 0 and no group or institution.
    oud.SetVorigeHoofdStructuur(vorige);
    oud.SetVorigAttest(4);
    oud.SetVorigTypeBO(0);
    oud.SetVorigeAdmgroep(-1);
    oud.SetVorigeInstelling(-1);
    const bool late = IsLateInschrijving(oud);
    // A late enrolment reports the past even for a pupil who has an identification number.
    if (!HeeftIdentificatieNummer(oud) || late) {
        // A previous type has meaning only when the pupil stays within 321; in other cases the 0
        // set above remains.
        if (vorige == hs321 && hs == hs321)
            oud.SetVorigTypeBO(qint8(FieldToInt(FVorigTypeBO)));
        // Only a past in one of these four structures gives a previous school. VulISAG repeats its
        // own test on the identification number, but a pupil who gets this far passes it.
        if (THoofdstructuurSet{hs311, hs312, hs313, hs321}.contains(vorige)) {
            VulISAG(oud);
            if (late) {
                // Late enrolments send a fixed 5 and never read the stored certificate.
                oud.SetVorigAttest(5);
            } else if (vorige == hs311 || vorige == hs321) {
                // The certificate of the year as the career stores it: 5
                // (no certificate) is 4 in the file, the higher codes are
                // the same certificates counted from 6.
                int attest = FieldToInt(FBehaaldAttestVorig);
                // Code 5 must be tested before the subtraction, which would turn it into 0. Code 6
                // becomes 1 and 8 becomes 3; codes below 5 stay as they are.
                if (attest == 5)
                    attest = 4;
                else if (attest > 5)
                    attest -= 5;
                oud.SetVorigAttest(qint8(attest));
            }
        }
    }

    // Certificates.
    if (IsIn(e, {10004, 10007, 10019, 10022}) && (FVulDiplomaFields || e == 10007 || e == 10022)) {
        // Events 10004 and 10019 get here only with the diploma option on; 10007 and 10022 do so
        // regardless of it.
        oud.SetLaatsteStudieBewijs(qint8(FieldToInt(FBehaaldStudiebewijs)));
        oud.SetDiplomaVerpleegkunde(EersteTeken(FDiplomaVerpleegkundige));
        const QString certificaat = Tekst(FBehaaldCertificaat);
        // Before 2008 the first character is sent as it is, so "NVT" goes out as 'N'. From 2008
        // "NVT", "N" and an empty text all become a null character. The test for empty also
        // protects the at(0) in the last branch.
        if (y < 2008)
            oud.SetBehaaldCertificaat(EersteTeken(FBehaaldCertificaat));
        else if (certificaat == NVT || certificaat == QLatin1String("N") || certificaat.isEmpty())
            oud.SetBehaaldCertificaat(QChar());
        else
            oud.SetBehaaldCertificaat(certificaat.at(0));
        oud.SetBehaaldAttest(qint8(FieldToInt(FAttest)));
        oud.SetStatuutVerpleegkunde(qint8(FieldToInt(FStatuutVerpleegkunde)));
        // From school year 2008 this field is blank whatever the column holds.
        if (Tekst(FGetuigschrift2GDBSO) == NVT || y >= 2008)
            oud.SetGetuigSchrift2GDBSO(Blank);
        else
            oud.SetGetuigSchrift2GDBSO(EersteTeken(FGetuigschrift2GDBSO));
        oud.SetGetuigSchriftBB(Tekst(FGetuigschriftBB) == NVT ? Blank : EersteTeken(FGetuigschriftBB));
    } else {
        // For other events the fields get fixed neutral values instead of being skipped, so
        // nothing from an earlier fill is sent. Two of them use 'N' and the last two a blank.
        oud.SetLaatsteStudieBewijs(0);
        oud.SetDiplomaVerpleegkunde(QLatin1Char('N'));
        oud.SetBehaaldCertificaat(QLatin1Char('N'));
        oud.SetBehaaldAttest(0);
        oud.SetStatuutVerpleegkunde(0);
        oud.SetGetuigSchrift2GDBSO(Blank);
        oud.SetGetuigSchriftBB(Blank);
    }

    // Only part-time education has a grade; others send a blank.
    oud.SetGraadDBSO(Admtypes::HSDeeltijdsOnderwijs.contains(hs) ? EersteTeken(FGraad) : Blank);

    if (TOudeSOInschrijvingsLijn::NederlandstaligeAdmGroep(oud.HuidigeAdmGroep())) {
        // The home language is derived only before version 5: the text "Nederlands" in any mix of
        // capitals gives 'J', and anything else, an absent column included, gives 'N'.
        if (versie < 5)
            oud.SetThuisTaalNL(Tekst(FThuisTaal).compare(QLatin1String("Nederlands"), Qt::CaseInsensitive) == 0
                                   ? QLatin1Char('J')
                                   : QLatin1Char('N'));
        oud.SetBasisOnderwijsNL(EersteTeken(FBasisOnderwijsNL));
    } else {
        // For groups outside this set version 3 wants an explicit 'N' and the other versions a
        // blank, the same for both fields.
        const QChar waarde = versie == 3 ? QLatin1Char('N') : Blank;
        oud.SetThuisTaalNL(waarde);
        oud.SetBasisOnderwijsNL(waarde);
    }
}

// ------------------------------------------------------------ TCursistVuller

TCursistVuller::TCursistVuller(TComponent* owner)
    : TTellingVuller(owner)
{
    // Participants have a curriculum where pupils have a career, so the private key comes from
    // CU_ID. This must be set before the columns are bound, and the constructor is the earliest
    // place for it.
    SetUseCurriculum(true);
}

TCursistVuller::~TCursistVuller() = default;

QString TCursistVuller::CursusCodeVan(int kursusID)
{
    // Writes the id as ten hexadecimal digits filled up with zeros: 16 becomes "0000000010".
    return Sysutils::Format(QStringLiteral("%.10x"), {kursusID});
}

void TCursistVuller::BindFields()
{
    // The parent binds the general columns, where UseCurriculum makes it look for CU_ID.
    TTellingVuller::BindFields();
    FKursusID = FieldByName(QStringLiteral("KH_ID"));
    FLesplaats = FieldByName(QStringLiteral("OLP_Nummer"));
    FEenheid = FieldByName(QStringLiteral("OE_Code"));
    FAdmGroep = FieldByName(QStringLiteral("AG_Code"));
}

void TCursistVuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& cursist = LijnAls<TCursistBasisLijn>(lijn);
    // Record 0140 builds its course code with the same function from the same KH_ID column. The
    // two must stay equal, or a participant's line would name a course that the message does not
    // contain.
    cursist.SetCursusCode(CursusCodeVan(FieldToInt(FKursusID)));
    cursist.Setvestigingsplaats(FieldToInt(FLesplaats));
    cursist.SetEenheid(FieldToInt(FEenheid));
    cursist.SetAdmGroep(FieldToInt(FAdmGroep));
}

// ------------------------------------------------------------ TRecord131Vuller

TRecord131Vuller::~TRecord131Vuller() = default;

void TRecord131Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FAdmGroep = FieldByName(QStringLiteral("AG_CODE"));
    FToelatingsVoorwaarde = FieldByName(QStringLiteral("DKV_TOELATINGSVOORWAARDE"));
    FFinancierbaarheid = FieldByName(QStringLiteral("DKV_FINANCIERBAARHEID"));
    FVerificatieOp = FieldByName(QStringLiteral("DKV_VERIFICATIEOP"));
    FRedenWijziging = FieldByName(QStringLiteral("DKV_REDENWIJZIGING"));
    FFlags = FieldByName(QStringLiteral("DKV_FLAGS"));
}

void TRecord131Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& dko = LijnAls<TDKOInschrijvingsLijn>(lijn);
    // These codes are stored as text, so a value that is not a number becomes 0 and not -1.
    dko.SetAdmGroep(GetalUitTekst(FAdmGroep));
    dko.SetToelatingsVoorwaarde(GetalUitTekst(FToelatingsVoorwaarde));
    dko.SetFinancierbaarheid(GetalUitTekst(FFinancierbaarheid));
    // There is no separate flag in the row: a filled verification date is what makes the enrolment
    // verified. A reason for change is passed on only then, so a reason left in the row of an
    // unverified enrolment is sent as 0.
    const bool geverifieerd = !FVerificatieOp->IsNull();
    dko.SetGeverifieerd(geverifieerd ? 1 : 0);
    dko.SetRedenwijziging(geverifieerd ? GetalUitTekst(FRedenWijziging) : 0);
    // Empty flags are no flags (not the -1 of a missing number).
    const int flags = FFlags->IsNull() ? 0 : FieldToInt(FFlags);
    // The bit has the opposite sense of the field: bit 0 set means that this is not the first
    // option. A row without flags therefore counts as a first option.
    dko.SetEersteOptie((flags & 1) ? ebFalse : ebTrue);
}

// ------------------------------------------------------------ TRecord140Vuller

TRecord140Vuller::~TRecord140Vuller() = default;

void TRecord140Vuller::BindFields()
{
    // This line describes a course and not a person, so it starts from the filler that binds only
    // institution and main structure.
    TBSTVuller::BindFields();
    FAdmGroep = FieldByName(QStringLiteral("AG_Code"));
    FEenheid = FieldByName(QStringLiteral("OE_Code"));
    FContractOnderwijs = FieldByName(QStringLiteral("KH_ContractOnderwijs"));
    FLestijden = FieldByName(QStringLiteral("EE_Lestijden"));
    FVan = FieldByName(QStringLiteral("KH_ZEROZUVAN"));
    FTot = FieldByName(QStringLiteral("KH_ZEROZUTOT"));
    FRegistratiemoment = FieldByName(QStringLiteral("KH_REGISTRATIEMOMENT"));
    FLesplaats = FieldByName(QStringLiteral("OLP_Nummer"));
    FKursusID = FieldByName(QStringLiteral("KH_ID"));
    FLesmoment = FieldByName(QStringLiteral("KH_LESMOMENT"));
    FFinancieringsbron = FieldByName(QStringLiteral("KH_Financieringsbron"));
    FOrganisatieVorm = FieldByName(QStringLiteral("KH_ORGANISATIEVORM"));
    FContactlestijden = FieldByName(QStringLiteral("KH_Contactlestijden"));
    FSamenwerkingsverband = FieldByName(QStringLiteral("KH_Samenwerkingsverband"));
    // Kind and number of each partner are two columns with the same index, 1 to 5 in the names and
    // 0 to 4 in the arrays.
    for (int i = 0; i < 5; ++i) {
        FSoortPartner[i] = FieldByName(QStringLiteral("KH_PARTNER%1").arg(i + 1));
        FPartner[i] = FieldByName(QStringLiteral("KH_SAMENWERKINGSPARTNER%1").arg(i + 1));
    }
    FNietVermeldePartners = FieldByName(QStringLiteral("KH_NIETVERMELDEPARTNERS"));
}

void TRecord140Vuller::DoVullijn(TZendingLijn& lijn)
{
    TBSTVuller::DoVullijn(lijn);
    auto& eenheid = LijnAls<TIngEenheidLijn>(lijn);

    // The message takes its school year from this very line, which is not
    // filled yet: the registration moment of the row decides the layout.
    const QDate registratiemoment = FieldToDate(FRegistratiemoment);
    // Must be done before the version is tested further down, where it decides whether the
    // additional fields are filled.
    eenheid.SetVersieNummer(TIngEenheidLijn::VersieVoorSchooljaar(Dbchecks::GetSchooljaarFrom(registratiemoment)));

    eenheid.SetLesplaats(FieldToInt(FLesplaats));
    eenheid.SetAdmGroep(FieldToInt(FAdmGroep));
    eenheid.SetEenheid(FieldToInt(FEenheid));
    // Shares the function with the participants' lines, so that their course codes refer to this
    // line.
    eenheid.SetCursusCode(TCursistVuller::CursusCodeVan(FieldToInt(FKursusID)));

    // The unit number tells the two forms apart: GeenEenheid means a linear course, 1, and a real
    // unit a modular one, 2. It is read back from the line, so SetEenheid must come first.
    eenheid.SetLineairModulair(eenheid.Eenheid() == TIngEenheidLijn::GeenEenheid ? 1 : 2);
    eenheid.SetFinancieringsbron(FieldToInt(FFinancieringsbron));
    const int lestijden = FieldToInt(FLestijden);
    eenheid.SetAantalLestijden(lestijden);
    // The row has one number of lesson periods, which serves for both the total and the used
    // periods.
    eenheid.SetAangewendeLestijden(lestijden);
    eenheid.SetBegindatum(FieldToDate(FVan));
    eenheid.SetEinddatum(FieldToDate(FTot));
    eenheid.SetRegistratiemoment(registratiemoment);

    // Only layout 2 has the fields below; for another version they keep their initial values.
    if (eenheid.VersieNummer() != 2)
        return;
    eenheid.SetIndicatieLesmoment(FieldToInt(FLesmoment));
    const int vorm = FieldToInt(FOrganisatieVorm);
    eenheid.SetOrganisatieVorm(vorm);
    // The rule for contact hours depends on the start of the course, not on the registration
    // moment that chose the version. An invalid start date sorts before the boundary and follows
    // the older rule.
    if (eenheid.Begindatum() >= QDate(2009, 9, 1)) {
        switch (vorm) {
        case 1:
            // With 40 lesson periods form 1 sends 40 contact hours, form 2 sends 0 and form 3 the
            // separately stored number. For another form the value on the line is left alone.
            eenheid.SetAantalContactUren(lestijden);
            break;
        case 2:
            eenheid.SetAantalContactUren(0);
            break;
        case 3:
            eenheid.SetAantalContactUren(FieldToInt(FContactlestijden));
            break;
        default:
            break;
        }
    } else {
        // Before 1 September 2009 form 1 sends 0 as well; only the remaining forms use the stored
        // number.
        eenheid.SetAantalContactUren(vorm == 1 || vorm == 2 ? 0 : FieldToInt(FContactlestijden));
    }
    eenheid.SetSamenwerkingsverband(FieldToInt(FSamenwerkingsverband));
    for (int i = 0; i < 5; ++i) {
        // The setters count partners from 1, the arrays from 0.
        eenheid.SetPartner(i + 1, FieldToInt(FPartner[i]));
        eenheid.SetSoortPartner(i + 1, FieldToInt(FSoortPartner[i]));
    }
    eenheid.SetAantalNietVermeldePartners(FieldToInt(FNietVermeldePartners));
}

// ------------------------------------------------------------ TRecord141Vuller

TRecord141Vuller::TRecord141Vuller(TComponent* owner)
    : TTellingVuller(owner)
{
    // Makes the parent bind CU_ID in place of LB_ID, as for the other participant records.
    SetUseCurriculum(true);
}

TRecord141Vuller::~TRecord141Vuller() = default;

void TRecord141Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FRijksregisterNr = FieldByName(QStringLiteral("LL_Rijksregisternr"));
    FNaam = FieldByName(QStringLiteral("LL_Naam"));
    FVoornaam = FieldByName(QStringLiteral("LL_VoorNaam"));
    FVoornaam2 = FieldByName(QStringLiteral("LL_Voornaam2"));
    FStraat = FieldByName(QStringLiteral("LA_STRAAT"));
    FStraatNr = FieldByName(QStringLiteral("LA_STRAATNR"));
    FStraatBus = FieldByName(QStringLiteral("LA_STRAATBUS"));
    FGemeente = FieldByName(QStringLiteral("LA_GEMEENTE"));
    FLand = FieldByName(QStringLiteral("LA_Land"));
    FNationaliteit = FieldByName(QStringLiteral("LL_Nationaliteit"));
    FGeboortedatum = FieldByName(QStringLiteral("LL_Geboortedatum"));
    FGeboortedatumOngekend = FieldByName(QStringLiteral("LL_GeboorteDatumOngekend"));
    FGeslacht = FieldByName(QStringLiteral("LL_Geslacht"));
}

void TRecord141Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& id = LijnAls<TOSPIdentificatieLijn>(lijn);

    // Null and empty are both tested, since a text column can hold either for "no number". The
    // fixed number that replaces it marks a participant without one.
    const bool geenNummer = FRijksregisterNr->IsNull() || FRijksregisterNr->AsString().isEmpty();
    id.SetIdentificatieNummer(geenNummer ? 99999999998LL : FieldToInt64(FRijksregisterNr));

    id.SetFamilieNaam(FNaam->AsString());
    // The file allows no blank in the first name.
    id.SetVoorNaam(FVoornaam->AsString().replace(Blank, QLatin1Char('-')));
    id.SetAndereVoorNamen(FVoornaam2->AsString());

    id.SetLand(FieldToInt(FLand));
    // The three parts go into one address text: "Kerkstraat", "12" and "3" give "Kerkstraat 12 3".
    // The blanks between them are added even when a part is empty.
    id.SetAdres(FStraat->AsString().trimmed() + Blank + FStraatNr->AsString().trimmed() + Blank +
                FStraatBus->AsString().trimmed());
    id.SetPostcode(FGemeente->AsString());

    id.SetNationaliteit(FieldToInt(FNationaliteit));
    id.SetGeboortedatum(FieldToDate(FGeboortedatum));
    id.SetGeboorteDatumOnbekend(FieldToBool(*FGeboortedatumOngekend));
    id.SetGeslacht(FieldToChar(*FGeslacht));
}

// ------------------------------------------------------------ TRecord142Vuller

TRecord142Vuller::~TRecord142Vuller() = default;

void TRecord142Vuller::BindFields()
{
    // Course code, place, unit and group are bound by the parent, because record 0143 names its
    // course in the same way.
    TCursistVuller::BindFields();
    FFinancierbaarheid = FieldByName(QStringLiteral("CU_FINANCIERBAARHEID"));
    FVestigingsPlaats = FieldByName(QStringLiteral("VP_Code"));
    FOpleidingsNiveau = FieldByName(QStringLiteral("CLL_OpleidingsNiveau"));
    FAanvraagKredieturen = FieldByName(QStringLiteral("CU_AanvraagKredieturen"));
    FSocEcStatuut = FieldByName(QStringLiteral("CLL_SocEcStatuut"));
    FUrenVrijstelling = FieldByName(QStringLiteral("CU_UrenVrijstelling"));
    FLesdag1Aanwezig = FieldByName(QStringLiteral("CU_LESDAG1AANWEZIG"));
    FCreatieDatum = FieldByName(QStringLiteral("CU_CREATIEDATUM"));
    FBedrag = FieldByName(QStringLiteral("CU_ZEROZUBEDRAG"));
    FVrijstelling = FieldByName(QStringLiteral("OVI_Code"));
    // Optional: a query without this column still works through the creation date.
    FInschrijvingOp = FindField(QStringLiteral("OI_INSCHRIJVINGOP"));
}

void TRecord142Vuller::DoVullijn(TZendingLijn& lijn)
{
    TCursistVuller::DoVullijn(lijn);
    auto& inschrijving = LijnAls<TOSPInschrijvingsLijn>(lijn);
    inschrijving.SetSocEcStatuut(FieldToInt(FSocEcStatuut));
    inschrijving.SetOpleidingsNiveau(FieldToInt(FOpleidingsNiveau));
    inschrijving.SetFinancierbaarheid(FieldToInt(FFinancierbaarheid));
    inschrijving.SetUrenVrijstelling(FieldToInt(FUrenVrijstelling));
    inschrijving.SetEersteLesAanwezig(FieldToInt(FLesdag1Aanwezig));
    inschrijving.SetVrijstellingInschrGeld(FieldToInt(FVrijstelling));
    // The line wants a letter, so the boolean is written as 'J' or 'N' and has no empty state.
    inschrijving.SetKredieturen(FieldToBool(*FAanvraagKredieturen) ? QLatin1Char('J') : QLatin1Char('N'));
    inschrijving.SetInschrijvingsbedrag(float(FieldToFloat(FBedrag)));
    // The recorded enrolment date goes first. When the column is absent or null, the date on which
    // the row was created takes its place.
    const bool ingeschrevenOp = FInschrijvingOp && !FInschrijvingOp->IsNull();
    inschrijving.SetInschrijvingsdatum(FieldToDate(ingeschrevenOp ? FInschrijvingOp : FCreatieDatum));
}

// ------------------------------------------------------------ TRecord143Vuller

TRecord143Vuller::~TRecord143Vuller() = default;

void TRecord143Vuller::BindFields()
{
    TCursistVuller::BindFields();
    FEvaluatieResultaat = FieldByName(QStringLiteral("CU_EvaluatieResultaat"));
    FStudiebewijs = FieldByName(QStringLiteral("CU_Studiebewijs"));
}

void TRecord143Vuller::DoVullijn(TZendingLijn& lijn)
{
    // Fills the reference to the course; this record adds only the result and the certificate to
    // it.
    TCursistVuller::DoVullijn(lijn);
    auto& studiebewijs = LijnAls<TOSPStudiebewijsLijn>(lijn);
    studiebewijs.SetEvaluatieResultaat(FieldToInt(FEvaluatieResultaat));
    studiebewijs.SetStudiebewijs(FieldToInt(FStudiebewijs));
}

// ------------------------------------------------------------ TRecord260Vuller

TRecord260Vuller::~TRecord260Vuller() = default;

void TRecord260Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FAdmGroep = FieldByName(QStringLiteral("AG_Code"));
    FVestigingsPlaats = FieldByName(QStringLiteral("VP_Code"));
    FFinancierbaarheid = FieldByName(QStringLiteral("LB_Financierbaarheid"));
    FOrienteringsattest = FieldByName(QStringLiteral("LB_Orienteringsattest"));
    FStudiebewijs = FieldByName(QStringLiteral("LB_Studiebewijs"));
    FDiplomaVerpleegkunde = FieldByName(QStringLiteral("LB_DiplomaVerpleegkunde"));
    FCertificaat = FieldByName(QStringLiteral("LB_Certificaat"));
    FStudiebewijsAB = FieldByName(QStringLiteral("LB_StudiebewijsAB"));
    FGetuigschriftBB = FieldByName(QStringLiteral("LB_GetuigschriftBB"));
}

void TRecord260Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& sb = LijnAls<TStudiebewijzenLijn>(lijn);
    sb.SetHuidigeAdmGroep(FieldToInt(FAdmGroep));
    sb.SetVestigingsPlaats(qint16(FieldToInt(FVestigingsPlaats)));
    sb.SetFinancierBaarheid(qint8(FieldToInt(FFinancierbaarheid)));
    // A constant, not read from the row.
    sb.SetTaalregime(1);
    sb.SetOrienteringsAttest(qint8(FieldToInt(FOrienteringsattest)));
    // The text "?" is not a number, so it is translated to 99 before the numeric conversion gets
    // to see it.
    sb.SetStudieBewijs(FStudiebewijs->AsString() == QLatin1String("?") ? qint8(99)
                                                                       : qint8(FieldToInt(FStudiebewijs)));
    sb.SetDiplomaVerpleegkunde(FieldToChar(*FDiplomaVerpleegkunde));

    // Only the known codes; anything else is sent blank.
    const auto code = [](const TField& field, std::initializer_list<const char*> codes) {
        // The whole text has to match, not just its first character: "D" gives 'D', while "DX" or
        // "NVT" gives a blank. The at(0) is reached only after a match with a code, so the text is
        // never empty there.
        const QString tekst = field.AsString();
        for (const char* c : codes) {
            if (tekst == QLatin1String(c))
                return tekst.at(0);
        }
        return Blank;
    };
    sb.SetCertificaat(code(*FCertificaat, {"D", "M"}));
    sb.SetStudiebewijsAB(code(*FStudiebewijsAB, {"A", "G"}));
    sb.SetGetuigSchriftBB(code(*FGetuigschriftBB, {"J", "N"}));
}

// ------------------------------------------------------------ TRecord280Vuller

TRecord280Vuller::~TRecord280Vuller() = default;

void TRecord280Vuller::BindFields()
{
    TBSTVuller::BindFields();
    FVestigingsPlaats = FieldByName(QStringLiteral("VP_Code"));
    FAdmGroep = FieldByName(QStringLiteral("AG_Code"));
    FGeldigVan = FieldByName(QStringLiteral("VK_GeldigVan"));
    FGeldigTot = FieldByName(QStringLiteral("VK_GeldigTot"));
}

void TRecord280Vuller::DoVullijn(TZendingLijn& lijn)
{
    // The institution and main structure are set by the parent only when the line is a
    // TExtraInfoLijn.
    TBSTVuller::DoVullijn(lijn);
    auto& module = LijnAls<TModuleLijn>(lijn);
    module.SetVestigingsplaats(qint16(FieldToInt(FVestigingsPlaats)));
    module.SetAdmGroep(FieldToInt(FAdmGroep));
    module.SetBegindatum(FieldToDate(FGeldigVan));
    module.SetEinddatum(FieldToDate(FGeldigTot));
    // Language regime and special-education type are fixed; the row has no column for them.
    module.SetTaalregime(1);
    module.SetTypeBuitengOnderwijs(0);
}

// ------------------------------------------------------------ TRecord330Vuller

TRecord330Vuller::~TRecord330Vuller() = default;

QString TRecord330Vuller::PostcodeVoorLand(const QString& postcode, int land)
{
    // Each country has its own form, and a country outside this list gives an empty postcode. That
    // differs from record 0211, which keeps the text and changes the country to 999.
    switch (land) {
    case 129:
        return NederlandsePostcode(postcode);
    case 150:
        return postcode.left(4);
    case 103:
    case 111:
    case 113:
        // Keeps digits only, so a country prefix or separators in the stored text disappear.
        return AlleenCijfers(postcode);
    default:
        return QString();
    }
}

void TRecord330Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FAdmGroep = FieldByName(QStringLiteral("AG_Code"));
    FFinancierbaarheid = FieldByName(QStringLiteral("LB_Financierbaarheid"));
    FOndernemingsnummer = FieldByName(QStringLiteral("BD_Ondernemingsnummer"));
    FNaam = FieldByName(QStringLiteral("BD_Naam"));
    FStraat = FieldByName(QStringLiteral("BD_Straat"));
    FStraatNr = FieldByName(QStringLiteral("BD_StraatNR"));
    FStraatBus = FieldByName(QStringLiteral("BD_StraatBus"));
    FPostnummer = FieldByName(QStringLiteral("GM_Postnummer"));
    FLand = FieldByName(QStringLiteral("LN_NISCode"));
    FParitairComite = FieldByName(QStringLiteral("LC_Paritaircomitee"));
    FNace = FieldByName(QStringLiteral("LC_NACE"));
    FRSZKengetal = FieldByName(QStringLiteral("LC_RSZKENGETAL"));
    FVan = FieldByName(QStringLiteral("LC_Van"));
    FTot = FieldByName(QStringLiteral("LC_Tot"));
    FSoortStage = FieldByName(QStringLiteral("LC_SoortStage"));
    FAantalHalveDagen = FieldByName(QStringLiteral("LC_AantalHalveDagen"));
    FVoortijdigEinde = FieldByName(QStringLiteral("LC_Voortijdigeinde"));
    FGezondheidstoezicht = FieldByName(QStringLiteral("LC_Gezondheidstoezicht"));
    FPermanenteAanwezigheid = FieldByName(QStringLiteral("LC_PERMANENTEAANWEZIGHEID"));
}

void TRecord330Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& stage = LijnAls<TLeerlingStagesLijn>(lijn);
    stage.SetAdmGroep(FieldToInt(FAdmGroep));
    stage.SetFinancierbaarheid(FieldToInt(FFinancierbaarheid));
    stage.SetStagegeverNummer(FieldToInt64(FOndernemingsnummer));
    stage.SetStagegeverNaam(FNaam->AsString());
    stage.SetStagegeverStraat(FStraat->AsString());
    stage.SetStagegeverHuisnummer(FieldToInt(FStraatNr));
    stage.SetStagegeverBusnummer(FStraatBus->AsString());
    // Read once, because the country is sent itself and also decides the form of the postcode.
    const int land = FieldToInt(FLand);
    stage.SetStagegeverLand(land);
    stage.SetStagegeverPostcode(PostcodeVoorLand(FPostnummer->AsString(), land));

    const QString comite = FParitairComite->AsString();
    stage.SetParitairComite(comite);
    const int kengetal = FieldToInt(FRSZKengetal);
    stage.SetRSZwerkgeverskengetal(kengetal);
    // The activity code only counts where the joint committee does not tell
    // the sector: committee 999, or neither committee nor employer code.
    const QString ongekendComite = QStringLiteral("999");
    // An employer code of 0 or -1 counts as none. Committee "200" makes the sector known, an empty
    // one with employer code 12 does too, but "999" does not, even with an employer code.
    // TLeerlingStagesLijn::Check asks for the activity code under the matching condition, so the
    // two must be changed together.
    const bool sectorGekend = (kengetal > 0 || !comite.isEmpty()) && comite != ongekendComite;
    // When the sector is known, a stored activity code is dropped on purpose and the line gets -1.
    stage.SetNace(sectorGekend ? -1 : FieldToInt(FNace));

    stage.SetBegindatum(FieldToDate(FVan));
    stage.SetEinddatum(FieldToDate(FTot));
    stage.SetStagesoort(FieldToChar(*FSoortStage));
    stage.SetAantalHalveDagen(FieldToInt(FAantalHalveDagen));
    stage.SetVoortijdigeStopzetting(FieldToDate(FVoortijdigEinde));
    stage.SetGezondheidstoezicht(FieldToChar(*FGezondheidstoezicht));

    // Relies on the version the line already has; it is not set here. For another version the
    // presence stays as it was on the line, since that layout has no column for it.
    if (stage.VersieNummer() == 3) {
        const QString aanwezig = FPermanenteAanwezigheid->AsString();
        stage.SetPermanenteAanw(aanwezig == NVT ? QString() : aanwezig);
    }
}

// ------------------------------------------------------------ TRecord350Vuller

TRecord350Vuller::~TRecord350Vuller() = default;

void TRecord350Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FAanwezigheden = FieldByName(QStringLiteral("LB_AANWEZIGHEDEN"));
}

void TRecord350Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    // The row already holds the counted attendance, so nothing is calculated here.
    LijnAls<TKleuterAanwezigheidLijn>(lijn).SetAantalHalveDagen(FieldToInt(FAanwezigheden));
}

// ------------------------------------------------------------ TRecord400Vuller

TRecord400Vuller::~TRecord400Vuller() = default;

void TRecord400Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FVan = FieldByName(QStringLiteral("LOH_VAN"));
    FTot = FieldByName(QStringLiteral("LOH_TOT"));
    FVervolg = FieldByName(QStringLiteral("LOH_VERVOLG"));
    FSoort = FieldByName(QStringLiteral("LOH_SOORT"));
    FUren = FieldByName(QStringLiteral("LOH_UREN"));
    FVerblijfplaats = FieldByName(QStringLiteral("LOH_VERBLIJFPLAATS"));
    FStraat = FieldByName(QStringLiteral("LA_STRAAT"));
    FStraatNr = FieldByName(QStringLiteral("LA_STRAATNR"));
    FStraatBus = FieldByName(QStringLiteral("LA_STRAATBUS"));
    FPostnummer = FieldByName(QStringLiteral("GM_POSTNUMMER"));
    FLand = FieldByName(QStringLiteral("LN_NISCODE"));
    FAfstand = FieldByName(QStringLiteral("LOH_AFSTAND"));
}

void TRecord400Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& oah = LijnAls<TLeerlingOnderwijsAanhuisLijn>(lijn);
    oah.SetBeginDatum(FieldToDate(FVan));
    oah.SetEindDatum(FieldToDate(FTot));
    oah.SetVervolg(FieldToChar(*FVervolg));
    oah.SetSoort(FSoort->AsString());
    oah.SetUren(quint8(FieldToInt(FUren)));
    // Kept in a variable, because it also decides whether the address is filled.
    const int verblijfplaats = FieldToInt(FVerblijfplaats);
    oah.SetVerblijfPlaats(quint8(verblijfplaats));
    // At the residence the department knows the address already.
    if (verblijfplaats != 1) {
        // For residence 1 none of the five address setters is called, so the line keeps its
        // initial values there.
        oah.SetStraat(FStraat->AsString());
        oah.SetHuisNummer(FieldToInt(FStraatNr));
        oah.SetBusNummer(FStraatBus->AsString());
        oah.SetPostCode(FPostnummer->AsString());
        oah.SetLandCode(FieldToInt(FLand));
    }
    oah.SetAfstand(FieldToInt(FAfstand));
}

// ------------------------------------------------------------ TRecord410Vuller

TRecord410Vuller::~TRecord410Vuller() = default;

void TRecord410Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FAdmGroep = FieldByName(QStringLiteral("LBC_ADMGROEP"));
    FOnderwijsVorm = FieldByName(QStringLiteral("LBC_ONDERWIJSVORM"));
}

void TRecord410Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& clausule = LijnAls<TLeerlingClausuleringLijn>(lijn);
    const int groep = GetalUitTekst(FAdmGroep);
    // Group 999999 is sent as 0, the same value GetalUitTekst gives for a text without a number.
    clausule.SetAdmGroep(groep == 999999 ? 0 : groep);
    clausule.SetOnderwijsVorm(FOnderwijsVorm->AsString());
}

// ------------------------------------------------------------ TRecord500Vuller

TRecord500Vuller::~TRecord500Vuller() = default;

void TRecord500Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FKCodes = FieldByName(QStringLiteral("KCodes"));
    FMCodes = FieldByName(QStringLiteral("MCodes"));
}

void TRecord500Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& engagement = LijnAls<TVoltijdsEngagementLijn>(lijn);
    // Both columns are plain counts of codes or code words as the row supplies them; they go to
    // the line unchanged.
    engagement.SetKCodes(FieldToInt(FKCodes));
    engagement.SetMCodes(FieldToInt(FMCodes));
}

// ------------------------------------------------------------ TBSTAantallenVuller

TBSTAantallenVuller::~TBSTAantallenVuller() = default;

void TBSTAantallenVuller::BindFields()
{
    TBSTVuller::BindFields();
    // Binding can happen more than once. Without the clear the new pointers would be added behind
    // the old ones, and the positions used in DoVullijn would still lead to the old fields.
    FVelden.clear();
    for (const QString& naam : VeldNamen())
        FVelden.append(FieldByName(naam));
}

void TBSTAantallenVuller::DoVullijn(TZendingLijn& lijn)
{
    TBSTVuller::DoVullijn(lijn);
    // Each derived filler asks for its own line class before any count is written. The counts are
    // set by position, so a line of a sister class would take them without complaint under the
    // wrong headings.
    ControleerLijn(lijn);
    auto& bst = LijnAls<TBSTLijn>(lijn);
    // Repeats what the parent does, because the parent sets these only on a TExtraInfoLijn.
    bst.SetInstellingsNummer(FieldToInt(FInstelling));
    bst.SetHoofdStructuur(FieldToHS(*FHoofdStructuur));
    int veld = 0;
    // Lines with a location have two leading columns, location and language system, and their
    // counts start at position 2. Lines without one start at 0. VeldNamen of the derived filler
    // must follow the same division.
    if (bst.HeeftVestiging()) {
        bst.SetVestigingsPlaats(FieldToInt(FVelden.value(0)));
        // The language system has no property on the base class; both lines
        // that carry it hold it in the same place.
        if (auto* basis = dynamic_cast<TBSTBasisOnderwijs*>(&bst))
            basis->SetTaalStelsel(FieldToInt(FVelden.value(1)));
        else if (auto* buitengewoon = dynamic_cast<TBSTBuitengewoonBasisOnderwijs*>(&bst))
            buitengewoon->SetTaalstelsel(FieldToInt(FVelden.value(1)));
        veld = 2;
    }
    // The line class determines how many counts are read. value() gives a null pointer for a
    // position beyond the list, where an index operator would be invalid.
    for (int i = 0; i < bst.AantalCount(); ++i)
        bst.SetAantal(i, FieldToInt(FVelden.value(veld + i)));
}

TRecord170Vuller::~TRecord170Vuller() = default;

QStringList TRecord170Vuller::VeldNamen() const
{
    // The order is the contract: location, language system, then the seven counts in the order in
    // which the line numbers them. Inserting a name shifts all later counts.
    return {QStringLiteral("VP_CODE"),
            QStringLiteral("BST_TAALSTELSEL"),
            QStringLiteral("BST_AANTALKLEUTERS"),
            QStringLiteral("BST_AANTALEERSTEJAAR"),
            QStringLiteral("BST_AANTALTWEEDEJAAR"),
            QStringLiteral("BST_AANTALDERDEJAAR"),
            QStringLiteral("BST_AANTALVIERDEJAAR"),
            QStringLiteral("BST_AANTALVIJFDEJAAR"),
            QStringLiteral("BST_AANTALZESDEJAAR")};
}

void TRecord170Vuller::ControleerLijn(TZendingLijn& lijn) const
{
    // Called only for its conversion to the line class; the reference it returns is not needed.
    LijnAls<TBSTBasisOnderwijs>(lijn);
}

TRecord171Vuller::~TRecord171Vuller() = default;

QStringList TRecord171Vuller::VeldNamen() const
{
    // After the two leading columns come six nursery counts, types 2 to 7, and then eight primary
    // counts, types 1 to 8. Count 0 of the line is therefore nursery type 2, and count 6 is
    // primary type 1.
    QStringList namen{QStringLiteral("BST_VESTIGINGSPLAATS"), QStringLiteral("BST_TAALSTELSEL")};
    for (int type = 2; type <= 7; ++type)
        namen.append(QStringLiteral("BST_AANTALKLEUTERTYPE%1").arg(type));
    for (int type = 1; type <= 8; ++type)
        namen.append(QStringLiteral("BST_AANTALBASISTYPE%1").arg(type));
    return namen;
}

void TRecord171Vuller::ControleerLijn(TZendingLijn& lijn) const
{
    LijnAls<TBSTBuitengewoonBasisOnderwijs>(lijn);
}

TRecord172Vuller::~TRecord172Vuller() = default;

QStringList TRecord172Vuller::VeldNamen() const
{
    // There is no location or language system in this list: its first name is already count 0. The
    // thirty names must keep the order of the counts on the line, since nothing but the position
    // links them.
    return {QStringLiteral("BST_AANTALAnderstaligeNieuwKomers"),
            QStringLiteral("BST_AANTALLJ1A"),
            QStringLiteral("BST_AANTALLJ2G1"),
            QStringLiteral("BST_AANTALLJ1B"),
            QStringLiteral("BST_AANTALBV"),
            QStringLiteral("BST_AANTALASOLJ1G2"),
            QStringLiteral("BST_AANTALASOLJ2G2"),
            QStringLiteral("BST_AANTALASOLJ1G3"),
            QStringLiteral("BST_AANTALASOLJ2G3"),
            QStringLiteral("BST_AANTALASOLJ3G3"),
            QStringLiteral("BST_AANTALTSOLJ1G2"),
            QStringLiteral("BST_AANTALTSOLJ2G2"),
            QStringLiteral("BST_AANTALTSOLJ1G3"),
            QStringLiteral("BST_AANTALTSOLJ2G3"),
            QStringLiteral("BST_AANTALTSOLJ3G3"),
            QStringLiteral("BST_AANTALBSOLJ1G2"),
            QStringLiteral("BST_AANTALBSOLJ2G2"),
            QStringLiteral("BST_AANTALBSOLJ3G2"),
            QStringLiteral("BST_AANTALBSOLJ1G3"),
            QStringLiteral("BST_AANTALBSOLJ2G3"),
            QStringLiteral("BST_AANTALBSOLJ3G3"),
            QStringLiteral("BST_AANTALBSOLJ1G4"),
            QStringLiteral("BST_AANTALBSOLJ2G4"),
            QStringLiteral("BST_AANTALBSOLJ3G4"),
            QStringLiteral("BST_AANTALBSOModulair"),
            QStringLiteral("BST_AANTALKSOLJ1G2"),
            QStringLiteral("BST_AANTALKSOLJ2G2"),
            QStringLiteral("BST_AANTALKSOLJ1G3"),
            QStringLiteral("BST_AANTALKSOLJ2G3"),
            QStringLiteral("BST_AANTALKSOLJ3G3")};
}

void TRecord172Vuller::ControleerLijn(TZendingLijn& lijn) const
{
    LijnAls<TBSTSecundairOnderwijs>(lijn);
}

TRecord173Vuller::~TRecord173Vuller() = default;

QStringList TRecord173Vuller::VeldNamen() const
{
    // Seven types followed by four forms, eleven counts in all, so the first form is count 7. Like
    // the list of record 172 it starts directly with the counts.
    QStringList namen;
    for (int type = 1; type <= 7; ++type)
        namen.append(QStringLiteral("BST_AANTALType%1").arg(type));
    for (int vorm = 1; vorm <= 4; ++vorm)
        namen.append(QStringLiteral("BST_AANTALOL%1").arg(vorm));
    return namen;
}

void TRecord173Vuller::ControleerLijn(TZendingLijn& lijn) const
{
    LijnAls<TBSTBuitengewoonSecundairOnderwijs>(lijn);
}

// ------------------------------------------------------------ TRecord230Vuller

namespace {

// An optional bit word: a missing or empty field has no bits set (the -1 of
// the conversions would set them all).
int BitWoord(const TField* field)
{
    // An unreadable text gives 0 too, so a wrong value claims nothing.
    if (!field || field->IsNull())
        return 0;
    return Sysutils::StrToIntDef(field->AsString().trimmed(), 0);
}

bool BitGezet(int woord, int bit)
{
    // Shifting a 32-bit value by a negative number or by 32 or more is undefined in C++, hence the
    // range test first. The unsigned type makes bit 31 usable as well.
    return bit >= 0 && bit < 32 && (quint32(woord) & (quint32(1) << bit)) != 0;
}

TZerozuBoolean JN(bool value)
{
    // Gives only true or false; the empty state of TZerozuBoolean has to be set directly.
    return value ? ebTrue : ebFalse;
}

} // namespace

TRecord230Vuller::~TRecord230Vuller() = default;

void TRecord230Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FAfwezigheidsCode = FieldByName(QStringLiteral("LP_AFWEZIGHEIDSCODE"));
    FAantalCodes = FieldByName(QStringLiteral("LP_AantalCodes"));
    FDatumEersteCode = FieldByName(QStringLiteral("LP_DATUMEERSTECODE"));
    FDatumTweedeBCode = FieldByName(QStringLiteral("LP_DATUMTWEEDEBCODE"));
    FDatumDerdeBCode = FieldByName(QStringLiteral("LP_DATUMDERDEBCODE"));
    // These columns matter only for secondary education, so a query for other lines may leave them
    // out; the helpers that read them accept a null pointer.
    FOorzaken = FindField(QStringLiteral("LP_OORZAKEN"));
    FAndereOorzaak = FindField(QStringLiteral("LP_ANDEREOORZAAK"));
    FBetrokkenExternen = FindField(QStringLiteral("LP_BETROKKENEXTERNEN"));
    FAndereExterne1 = FindField(QStringLiteral("LP_ANDEREEXTERNE1"));
    FExtraInfo = FindField(QStringLiteral("LP_EXTRAINFO"));
}

void TRecord230Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& oorzaken = LijnAls<TOorzakenExternenLijn>(lijn);
    oorzaken.SetAfwezigCode(EersteTeken(FAfwezigheidsCode));
    oorzaken.SetAantalCodes(FieldToInt(FAantalCodes));
    oorzaken.SetDatumEersteCode(FieldToDate(FDatumEersteCode));
    // Only code B has a second and a third date. For other codes they are cleared, so that dates
    // still present in the row do not reach the message. The test reads the code back from the
    // line and must stay below its setter.
    if (oorzaken.AfwezigCode() == QLatin1Char('B')) {
        oorzaken.SetDatumTweedeCode(FieldToDate(FDatumTweedeBCode));
        oorzaken.SetDatumDerdeCode(FieldToDate(FDatumDerdeBCode));
    } else {
        oorzaken.SetDatumTweedeCode(QDate());
        oorzaken.SetDatumDerdeCode(QDate());
    }
    // Causes and external parties are filled only for secondary education; for other lines their
    // fields stay as they were.
    if (!oorzaken.IsSecundair())
        return;
    const int oorzaakBits = BitWoord(FOorzaken);
    // Cause n is stored in bit n, counted from 1: a word of 6 has bits 1 and 2 set and so marks
    // causes 1 and 2. A missing word writes false for each cause.
    for (int n = 1; n <= TOorzakenExternenLijn::OorzaakAantal; ++n)
        oorzaken.WriteOorzaak(n, JN(BitGezet(oorzaakBits, n)));
    oorzaken.SetAndereOorzaken(Tekst(FAndereOorzaak));
    const int betrokkenBits = BitWoord(FBetrokkenExternen);
    // The first party is the exception, as its flag is in bit 26; the loop below starts at 2,
    // where number and bit are the same again.
    oorzaken.WriteBetrokken(1, JN(BitGezet(betrokkenBits, 26)));
    for (int n = 2; n <= TOorzakenExternenLijn::BetrokkenAantal; ++n)
        oorzaken.WriteBetrokken(n, JN(BitGezet(betrokkenBits, n)));
    oorzaken.SetAndereExternen(Tekst(FAndereExterne1));
    oorzaken.SetZorgwekkend(JN(BitGezet(betrokkenBits, 3)));
}

// ------------------------------------------------------------ TRecord231Vuller

TRecord231Vuller::~TRecord231Vuller() = default;

void TRecord231Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FNaamSchool = FieldByName(QStringLiteral("LP_LLBEGELEIDERNAAM"));
    FTelefoonSchool = FieldByName(QStringLiteral("LP_LLBEGELEIDERTELEFOON"));
    FNaamCLB = FieldByName(QStringLiteral("LP_LLBEGELEIDERCLBNAAM"));
    FTelefoonCLB = FieldByName(QStringLiteral("LP_LLBEGELEIDERCLBTELEFOON"));
    FDatumOverleg = FieldByName(QStringLiteral("LP_CLBOVERLEGDATUM"));
}

void TRecord231Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& begeleiders = LijnAls<TIdBegeleiders>(lijn);
    // Tekst gives an empty string for null columns, so missing supervisors are sent as empty
    // texts.
    begeleiders.SetNaamVerantwSchool(Tekst(FNaamSchool));
    begeleiders.SetTelefoonVerantwSchool(Tekst(FTelefoonSchool));
    begeleiders.SetNaamVerantwCLB(Tekst(FNaamCLB));
    begeleiders.SetTelefoonVerantwCLB(Tekst(FTelefoonCLB));
    begeleiders.SetDatumOverleg(FieldToDate(FDatumOverleg));
}

// ------------------------------------------------------------ TLeerplichtVerantWVuller

TLeerplichtVerantWVuller::~TLeerplichtVerantWVuller() = default;

void TLeerplichtVerantWVuller::BindFields()
{
    TTellingVuller::BindFields();
    // The same code serves both responsible persons. The derived class supplies the ending of the
    // column names; as a virtual call this works here, but would not reach the derived class from
    // a constructor.
    const QString suffix = Suffix();
    FNaam = FieldByName(QStringLiteral("LP_LPVERANTWNAAM") + suffix);
    FVoornaam = FieldByName(QStringLiteral("LP_LPVERANTWVOORNAAM") + suffix);
    FGeslacht = FieldByName(QStringLiteral("LP_LPVERANTWGESLACHT") + suffix);
    FStraat = FieldByName(QStringLiteral("LP_LPVERANTWSTRAAT") + suffix);
    FHuisNr = FieldByName(QStringLiteral("LP_LPVERANTWHUISNR") + suffix);
    FBusNummer = FieldByName(QStringLiteral("LP_LPVERANTWBUSNUMMER") + suffix);
    FPostcode = FieldByName(QStringLiteral("LP_LPVERANTWPOSTCODE") + suffix);
    FLand = FieldByName(QStringLiteral("LP_LPVERANTWLAND") + suffix);
}

void TLeerplichtVerantWVuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& persoon = LijnAls<TIdLeerplichtVerantwoordelijke>(lijn);
    // The texts are cut here before they reach the line: 50 characters for the family name, 30 for
    // the first name, 33 for the street and 6 for the box number.
    persoon.SetNaam(Textcut::Cut(Tekst(FNaam), 50));
    persoon.SetVoornaam(Textcut::Cut(Tekst(FVoornaam), 30));
    persoon.SetGeslacht(FGeslacht->IsNull() ? Blank : EersteTeken(FGeslacht));
    persoon.SetStraat(Textcut::Cut(Tekst(FStraat), 33));
    // A missing house number becomes 0 here, not the -1 that FieldToInt would give.
    persoon.SetStraatNr(FHuisNr->IsNull() ? 0 : FieldToInt(FHuisNr));
    persoon.SetBusNummer(Textcut::Cut(Tekst(FBusNummer).trimmed(), 6));

    const QString landTekst = Tekst(FLand).trimmed();
    // An empty country counts as 999, the same code that the default branch gives to a country
    // outside the list.
    int land = landTekst.isEmpty() ? 999 : FieldToInt(FLand);
    const QString postcode = Tekst(FPostcode);
    QString code;
    switch (land) {
    case 111:
    case 113:
    case 134:
    case 999:
        code = postcode;
        break;
    case 129:
        // A postcode of six characters grows to seven with its blank, which still fits the limit
        // of 8 applied at the end.
        code = NederlandsePostcode(postcode);
        break;
    case 150:
        code = postcode.left(4);
        break;
    default:
        // The department knows no address of another country here.
        land = 999;
        code = postcode;
        break;
    }
    persoon.SetLand(land);
    // The cut applies to all branches, because most of them pass the stored text on at its full
    // length.
    persoon.SetPostcode(code.left(8));
}

TRecord232Vuller::~TRecord232Vuller() = default;

QString TRecord232Vuller::Suffix() const
{
    // The first responsible person uses the plain column names, such as LP_LPVERANTWNAAM.
    return QString();
}

TRecord233Vuller::~TRecord233Vuller() = default;

QString TRecord233Vuller::Suffix() const
{
    // The second person has the same columns with a 2 behind the name, such as LP_LPVERANTWNAAM2.
    return QStringLiteral("2");
}
