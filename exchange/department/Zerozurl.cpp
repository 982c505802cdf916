/*
 * Turns the lines of RL messages into typed line objects and checks their contents. TRLZending
 * gives TRLBericht for its messages, and TRLBericht picks a line class from the record number.
 * Each line class names its record type, describes its columns once in a shared layout (Indeling)
 * and collects errors, or in one case a warning, in Check. Many checks depend on the event code,
 * validity date or main structure of the surrounding message, which TRLLijn fetches, so a line is
 * only judged properly once it belongs to a message.
 */
#include "Zerozurl.h"

#include "Lijnindeling.h"

#include "Zerozurldetail.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include <cmath>

namespace {

// Event codes that the checks below compare with GebeurtenisCode. Each one switches a rule: an
// annulment must be empty, a plage report has a limited number of hours, and 21018 takes no
// leaving date.
constexpr int CumulAnnulatie = 21007;
constexpr int PlageUrenMelding = 21014;
constexpr int Uitdiensttreding = 21018;

// A whole number with blanks around it allowed; false for anything else.
bool TextToInt(const QString& text, int& value)
{
    bool ok = false;
    // Base 10 is fixed, so leading zeros do no harm: "02005" gives 2005. On failure toInt stores 0
    // in value, so callers must look at the result and not at the number.
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

} // namespace

namespace Zerozurl {

// Has no guard of its own against a second run; Zerozuregistratie::RegisterBerichten, which calls
// it at its place in the list, runs its body only once.
void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TRLBericht>();
}

bool IsDatum(const QDate& date)
{
    // 30 December 1899 is day zero of the Delphi date type and stands for an empty date. QDate
    // finds it valid, so isValid alone would take an empty field for a filled one.
    return date.isValid() && date != QDate(1899, 12, 30);
}

} // namespace Zerozurl

using Zerozurl::IsDatum;

// ------------------------------------------------------------ TRLZending

TRLZending::TRLZending() = default;
TRLZending::~TRLZending() = default;

TBerichtClass TRLZending::BerichtTypeClass(const QString& /*type*/)
{
    // The type text plays no part: whatever it says, the message becomes a TRLBericht.
    return BerichtClass<TRLBericht>();
}

bool TRLZending::CheckNationaliteit(int /*valie*/) const
{
    return true;
}

// ------------------------------------------------------------ TRLBericht

TRLBericht::~TRLBericht() = default;

int TRLBericht::GetSoortGebeurtenis() const
{
    return 0;
}

QString TRLBericht::BerichtDescription() const
{
    return QStringLiteral("RL bericht");
}

// Finds the line class by number and not by text, so leading zeros or blanks in the record type
// make no difference. Text that is no number and an unknown number both give nullptr. The digits
// in the class names do not follow the record numbers (2005 is TRL16Lijn), so a new line class
// needs its case here and the same number in its LineType.
TZendingLijnClass TRLBericht::LineTypeClass(const QString& type)
{
    int recordType = 0;
    if (!TextToInt(type, recordType))
        return nullptr;
    switch (recordType) {
    case 5:
        return LijnClass<TRLBerichtHeader>();
    case 2005:
        return LijnClass<TRL16Lijn>();
    case 2010:
        return LijnClass<TRL5Lijn>();
    case 2011:
        return LijnClass<TRL6Lijn>();
    case 2020:
        return LijnClass<TRL7Lijn>();
    case 2030:
        return LijnClass<TRL8Lijn>();
    case 2040:
        return LijnClass<TRL9Lijn>();
    case 2050:
        return LijnClass<TRL10Lijn>();
    case 2060:
        return LijnClass<TRL11Lijn>();
    case 2070:
        return LijnClass<TRL13Lijn>();
    case 2071:
        return LijnClass<TRL17Lijn>();
    case 2072:
        return LijnClass<TRL18Lijn>();
    case 2080:
        return LijnClass<TRL14Lijn>();
    case 2100:
        return LijnClass<TRL1Lijn>();
    case 2110:
        return LijnClass<TRL2Lijn>();
    case 2120:
        return LijnClass<TRL3Lijn>();
    case 2130:
        return LijnClass<TRL4Lijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ TRLBerichtHeader

TRLBerichtHeader::~TRLBerichtHeader() = default;

// Indeling pairs this getter with FStamboekNummer, so an application shows 0 in the header while
// the field itself keeps its value.
qint64 TRLBerichtHeader::StamboekInKop() const
{
    // An application for registration is made before there is a number.
    return Soortgebeurtenis() == AanvraagImmatriculatie ? 0 : FStamboekNummer;
}

const TLijnIndeling& TRLBerichtHeader::Indeling() const
{
    using L = TRLBerichtHeader;
    // Built at the first call and then shared by all headers. That works because the layout refers
    // to members of the class and holds no values of one object; the other layouts below rely on
    // the same.
    static const TLijnIndeling indeling =
        KopMet({Veld::Getal<&L::StamboekInKop, &L::FStamboekNummer>("StamboekNummer", 11)});
    return indeling;
}

void TRLBerichtHeader::SetLine(const QString& line)
{
    // Stored quietly: the base reads the same characters again and reports
    // them once when they are not a number.
    int code = 0;
    // The event code is in characters 13 to 17. A line that is too short gives an empty text here,
    // which fails like any other non-number and becomes -1, so that it differs from a real code 0.
    if (!TextToInt(line.mid(12, 5), code))
        code = -1;
    SetSoortgebeurtenis(code);
    TBerichtHeader::SetLine(line);
}

void TRLBerichtHeader::Check()
{
    TBerichtHeader::Check();
    if (Bestemming() == QLatin1String("00"))
        AddtoErrors(QStringLiteral("Werkstation personeel is niet ingevuld bij de instelling"));
    // Here -1 means that no number is known. An application is exempt because it is what asks for
    // the number.
    if (FStamboekNummer == -1 && Soortgebeurtenis() != AanvraagImmatriculatie)
        AddtoErrors(QStringLiteral("Stamboeknummer is verplicht voor niet RL-9 zending"));
}

// ------------------------------------------------------------ TRLLijn

TRLLijn::~TRLLijn() = default;

void TRLLijn::InitLine()
{
    // The base goes first because the version set here must be the last one. Line classes with
    // another version call this method and then set their own in the same way.
    TZerozuLijn::InitLine();
    SetVersieNummer(3);
}

TRLBericht* TRLLijn::RLBericht() const
{
    // Gives nullptr for a line without a message and for one in a message of another class, so
    // callers must test the result.
    return dynamic_cast<TRLBericht*>(Bericht());
}

TRLZending* TRLLijn::RLZending() const
{
    return dynamic_cast<TRLZending*>(Zending());
}

int TRLLijn::GebeurtenisCode() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    // Without a message the code is 0, which matches none of the event codes above; the checks
    // then take their branch for an ordinary event.
    return bericht ? bericht->GetGebeurtenisCode() : 0;
}

QDate TRLLijn::GeldigheidsDatum() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    // A null date sorts before every real date. A line without a message therefore passes a test
    // for "from this day on" but fails one that asks for a minimum date, as in TRL11Lijn.
    return bericht ? bericht->GeldigheidsDatum() : QDate();
}

THoofdStructuur TRLLijn::BerichtHoofdStructuur() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->HoofdStructuur() : hsOnbekend;
}

// ------------------------------------------------------------ 2120 remark

TRL3Lijn::~TRL3Lijn() = default;

void TRL3Lijn::SetOpmerking(const QString& value)
{
    ZetTekst(FOpmerking, value);
}

QString TRL3Lijn::LineType() const
{
    return QStringLiteral("2120");
}

const TLijnIndeling& TRL3Lijn::Indeling() const
{
    using L = TRL3Lijn;
    // Plus appends the columns to the common head of the lines, so their order here is their order
    // in the text.
    static const TLijnIndeling indeling = Kop().Plus({Veld::Tekst<&L::FOpmerking>("Opmerking", 198)});
    return indeling;
}

void TRL3Lijn::Check()
{
    TRLLijn::Check();
    if (FOpmerking.isEmpty())
        AddtoErrors(QStringLiteral("Lege opmerkingen zijn niet toegestaan."));
}

// ------------------------------------------------------------ 2130 dismissal

TRL4Lijn::~TRL4Lijn() = default;

QString TRL4Lijn::LineType() const
{
    return QStringLiteral("2130");
}

const TLijnIndeling& TRL4Lijn::Indeling() const
{
    using L = TRL4Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FOntSlagcode>("Onstlagcode", 2),
        Veld::Opvulling(),
    });
    return indeling;
}

void TRL4Lijn::Check()
{
    TRLLijn::Check();
    // The column has room for two digits, but only 1 to 8 are reasons for dismissal; 0 is refused
    // as well.
    if (FOntSlagcode < 1 || FOntSlagcode > 8)
        OngeldigeWaarde(QStringLiteral("Ontslagcode"), int(FOntSlagcode));
}

// ------------------------------------------------------------ address part

TRLALijn::~TRLALijn() = default;

void TRLALijn::SetStraat(const QString& value)
{
    ZetTekst(FStraat, value);
}

void TRLALijn::SetNummer(const QString& value)
{
    ZetTekst(FNummer, value);
}

void TRLALijn::SetBus(const QString& value)
{
    ZetTekst(FBus, value);
}

void TRLALijn::SetPostcode(const QString& value)
{
    ZetTekst(FPostcode, value);
}

// The address columns shared by records 2010 and 2011: 32 + 5 + 4 + 6 = 47 characters after the
// head. Both layouts build on this one, so a changed width here moves each column that follows in
// both records.
const TLijnIndeling& TRLALijn::Adres()
{
    using L = TRLALijn;
    static const TLijnIndeling adres = Kop().Plus({
        Veld::Tekst<&L::FStraat>("Straat", 32),
        Veld::Tekst<&L::FNummer>("Nummer", 5),
        Veld::Tekst<&L::FBus>("Bus", 4),
        Veld::Tekst<&L::FPostcode>("Postcode", 6),
    });
    return adres;
}

const TLijnIndeling& TRLALijn::Indeling() const
{
    // Only the shared part; the derived lines override this to add their own columns and the
    // filler.
    return Adres();
}

// ------------------------------------------------------------ 2010 address

TRL5Lijn::~TRL5Lijn() = default;

QString TRL5Lijn::LineType() const
{
    return QStringLiteral("2010");
}

const TLijnIndeling& TRL5Lijn::Indeling() const
{
    static const TLijnIndeling indeling = Adres().Plus({Veld::Opvulling()});
    return indeling;
}

void TRL5Lijn::Check()
{
    TRLALijn::Check();
    if (Postcode().isEmpty())
        AddtoErrors(QStringLiteral("Bij binnenlands adres, postcode verplicht"));
}

// ------------------------------------------------------------ 2011 address

TRL6Lijn::~TRL6Lijn() = default;

void TRL6Lijn::SetPostcodeBuitenland(const QString& value)
{
    ZetTekst(FPostcodeBuitenland, value);
}

void TRL6Lijn::SetGemeenteNaam(const QString& value)
{
    ZetTekst(FGemeenteNaam, value);
}

void TRL6Lijn::SetLandCode(const QString& value)
{
    ZetTekst(FLandCode, value);
}

QString TRL6Lijn::LineType() const
{
    return QStringLiteral("2011");
}

const TLijnIndeling& TRL6Lijn::Indeling() const
{
    using L = TRL6Lijn;
    static const TLijnIndeling indeling = Adres().Plus({
        Veld::Tekst<&L::FPostcodeBuitenland>("Postcode buitenland", 15),
        Veld::Tekst<&L::FGemeenteNaam>("Gemeente buitenland", 40),
        Veld::Tekst<&L::FLandCode>("Landcode", 5),
        Veld::Opvulling(),
    });
    return indeling;
}

void TRL6Lijn::Check()
{
    TRLALijn::Check();
    // The country code decides which half of the address must be filled. For Belgium both foreign
    // fields must be empty and the domestic postcode present. For another code both foreign fields
    // are needed, so a foreign town without a postcode is refused, and the domestic postcode is
    // not looked at.
    if (FLandCode == LandBelgie) {
        if (!FPostcodeBuitenland.isEmpty() || !FGemeenteNaam.isEmpty())
            AddtoErrors(QStringLiteral("Bij binnenlands adres, geen postcode of gemeente buitenland"));
        if (Postcode().isEmpty())
            AddtoErrors(QStringLiteral("Bij binnenlands adres, postcode verplicht"));
    } else if (FPostcodeBuitenland.isEmpty() || FGemeenteNaam.isEmpty()) {
        AddtoErrors(QStringLiteral("Bij buitenlands adres, postcode en gemeente buitenland verplicht"));
    }
}

// ------------------------------------------------------------ 2030 cumulation

TRL8Lijn::~TRL8Lijn() = default;

QString TRL8Lijn::LineType() const
{
    return QStringLiteral("2030");
}

const TLijnIndeling& TRL8Lijn::Indeling() const
{
    using L = TRL8Lijn;
    static const TLijnIndeling indeling = Kop().Plus(Veld::InstellingEnHoofdStructuur<L>()).Plus({
        Veld::JaNee<&L::FGrensbedrag>("Grensbedrag"),
        Veld::JaNee<&L::FVolledigePrestatie>("Voll. Prestaties"),
        Veld::Opvulling("opvulling"),
    });
    return indeling;
}

void TRL8Lijn::Check()
{
    TRLLijn::Check();
    const int code = GebeurtenisCode();
    // Stands outside the test on the event code, so an annulment dated 1 September 2009 or later
    // is reported too.
    if (GeldigheidsDatum() >= QDate(2009, 9, 1))
        AddtoErrors(QStringLiteral("Vanaf 1/9/2009 kan geen cumulatie meer worden gemeld."));
    if (code != CumulAnnulatie) {
        // An institution number of 0 or less means a second job outside education: no main
        // structure, but both yes/no answers are required. With a positive number the main
        // structure is required and the two answers are free.
        if (FInstellingsNummer <= 0) {
            if (FHoofdStructuur != hsOnbekend)
                AddtoErrors(QStringLiteral("Hoofdstructuur niet toegelaten bij cumul buiten onderwijs."));
            // ebEmpty is a third state beside yes and no, so an explicit "no" satisfies this check
            // and only an unanswered question is reported.
            if (FGrensbedrag == ebEmpty)
                AddtoErrors(QStringLiteral("Grensbedrag is vereist bij cumul buiten onderwijs."));
            if (FVolledigePrestatie == ebEmpty)
                AddtoErrors(QStringLiteral("Volledige prestatie is vereist bij cumul buiten onderwijs."));
        } else if (FHoofdStructuur == hsOnbekend) {
            AddtoErrors(QStringLiteral("Hoofdstructuur is verplicht bij cumul binnen het onderwijs."));
        }
    } else if (FInstellingsNummer != 0 || FHoofdStructuur != hsOnbekend || FGrensbedrag != ebEmpty
               || FVolledigePrestatie != ebEmpty) {
        AddtoErrors(QStringLiteral("RL8 Annulatie moet lege lijn bevatten"));
    }
}

// ------------------------------------------------------------ 2050 plage hours

TRL10Lijn::~TRL10Lijn() = default;

void TRL10Lijn::InitLine()
{
    TRLLijn::InitLine();
    // Must follow the inherited InitLine, which sets version 3.
    SetVersieNummer(1);
}

QString TRL10Lijn::LineType() const
{
    return QStringLiteral("2050");
}

const TLijnIndeling& TRL10Lijn::Indeling() const
{
    using L = TRL10Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Decimaal<&L::FPlageUren>("Plage-uren", 9, 3),
        Veld::Opvulling(),
    });
    return indeling;
}

void TRL10Lijn::Check()
{
    TRLLijn::Check();
    const THoofdStructuur hs = BerichtHoofdStructuur();
    if (GebeurtenisCode() == PlageUrenMelding) {
        // Two plage hours were allowed until the school year 2011-2012, one
        // since; nursery and primary schools may also report three.
        QList<double> toegelaten;
        // The validity date decides, not the day of sending: 31 August 2011 still allows 1 and 2,
        // 1 September 2011 only 1. A primary school may then report 1 or 3, but no longer 2.
        if (GeldigheidsDatum() < QDate(2011, 9, 1))
            toegelaten = {1, 2};
        else
            toegelaten = {1};
        if (Admtypes::HSKleuterOnderwijs.contains(hs) || Admtypes::HSLagerOnderWijs.contains(hs))
            toegelaten.append(3);
        // Rounding to a whole number first makes the comparison of doubles exact. The message
        // shows the unrounded value with three decimals, as in the column.
        if (!toegelaten.contains(std::nearbyint(FPlageUren)))
            AddtoErrorsFmt(QStringLiteral("Incorrect aantal plage-uren: %.3f"), {FPlageUren});
    }
    // Holds for each event code, not just the plage report. The first digit of the main structure
    // gives the level: 1 to 3 pass, 4 and higher are refused.
    if (HoofdStructuurToStr(hs).at(0) > QLatin1Char('3'))
        AddtoErrors(QStringLiteral("Plage uren mogen alleen gemeld worden bij basis en secundair onderwijs"));
}

// ------------------------------------------------------------ 2060 out of service

TRL11Lijn::~TRL11Lijn() = default;

void TRL11Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
}

QString TRL11Lijn::LineType() const
{
    return QStringLiteral("2060");
}

const TLijnIndeling& TRL11Lijn::Indeling() const
{
    using L = TRL11Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Datum<&L::FDatumUitdienst>("Datum uit dienst"),
        Veld::Opvulling(),
    });
    return indeling;
}

void TRL11Lijn::Check()
{
    const QDate d = GeldigheidsDatum();
    const int code = GebeurtenisCode();
    if (d < QDate(2003, 1, 1))
        AddtoErrors(QStringLiteral("RL 11 kan slechts na 1/1/2003"));
    // Code 21018 must come without a leaving date and the other codes must have one. IsDatum
    // counts day zero as not filled in, so such a date satisfies 21018 and is reported as missing
    // for the others.
    if (IsDatum(FDatumUitdienst)) {
        if (code == Uitdiensttreding)
            AddtoErrors(QStringLiteral("Datum uit dienst kan maar bij gebeurteniscode 21016 en 21017"));
        if (d > FDatumUitdienst)
            AddtoErrors(QStringLiteral("Datum uit dienst moet na geldigheidsdatum"));
    } else if (code != Uitdiensttreding) {
        AddtoErrors(QStringLiteral("Datum uit dienst verplicht bij gebeurteniscode 21016 en 21017"));
    }
}

// ------------------------------------------------------------ 2070 premium

TRL13Lijn::~TRL13Lijn() = default;

void TRL13Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
}

QString TRL13Lijn::LineType() const
{
    return QStringLiteral("2070");
}

const TLijnIndeling& TRL13Lijn::Indeling() const
{
    using L = TRL13Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FAdmToestand>("Administratieve toestand", 1),
        Veld::Decimaal<&L::FBedragPremie>("Bedrag premie", 9, 2),
        Veld::Getal<&L::FTypePremie>("Type premie", 2),
        Veld::Opvulling(),
    });
    return indeling;
}

void TRL13Lijn::Check()
{
    TRLLijn::Check();
    // A negative amount is refused in the same way as an empty one.
    if (FBedragPremie <= Currency(0))
        AddtoErrors(QStringLiteral("Bedrag premie moet ingevuld zijn"));
    const THoofdStructuur hs = BerichtHoofdStructuur();
    // The main structure of the message fixes which administrative states and premium types are
    // allowed. State and type are tested separately, so one line can report both.
    switch (hs) {
    case hs411:
    case hs511:
        if (FAdmToestand != 1 && FAdmToestand != 2 && FAdmToestand != 4)
            AddtoErrors(QStringLiteral("Adm. Toestand moet 1,2 of 4 zijn"));
        if (FTypePremie != 1 && FTypePremie != 2)
            AddtoErrors(QStringLiteral("Type premie moet 1 of 2 zijn voor deze hoofdstructuur"));
        break;
    case hs311:
    case hs312:
    case hs321:
        if (FAdmToestand != 2)
            AddtoErrors(QStringLiteral("Adm. Toestand moet 2 zijn"));
        // Secondary schools know only premium type 3; any other type, an
        // unset one included, is refused.
        if (FTypePremie != 3)
            AddtoErrors(QStringLiteral("Type premie moet 3 zijn voor deze hoofdstructuur"));
        break;
    // Also reached by a line without a message, because its main structure is hsOnbekend.
    default:
        AddtoErrorsFmt(QStringLiteral("Premie is niet mogelijk voor hoofdstructuur %s"), {Admtypes::HSToString(hs)});
        break;
    }
}

// ------------------------------------------------------------ 2080 IBAN

TRL14Lijn::~TRL14Lijn() = default;

void TRL14Lijn::SetIBAN(const QString& value)
{
    ZetTekst(FIBAN, value);
}

void TRL14Lijn::SetBIC(const QString& value)
{
    ZetTekst(FBIC, value);
}

void TRL14Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
}

QString TRL14Lijn::LineType() const
{
    return QStringLiteral("2080");
}

const TLijnIndeling& TRL14Lijn::Indeling() const
{
    using L = TRL14Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FIBAN>("IBAN nummer", 34),
        Veld::Tekst<&L::FBIC>("BIC code", 11),
        Veld::Opvulling("Spaces"),
    });
    return indeling;
}

void TRL14Lijn::Check()
{
    TRLLijn::Check();
    // InitLine gives new lines version 1, but a line that was read may carry another number.
    CheckVersieNummer(1);
    if (FIBAN.isEmpty() || FBIC.isEmpty()) {
        AddtoErrors(QStringLiteral("IBAN en BIC zijn verplichte velden"));
        // With one of the two missing only that error is reported, and the account number inside
        // the IBAN is not examined.
        return;
    }
    // IBANs of other countries are accepted as they are, since only the Belgian account number can
    // be checked here.
    if (!FIBAN.startsWith(QLatin1String("BE")))
        return;
    // A Belgian IBAN carries the old account number (bank code, account,
    // check digits) in characters 5 to 16.
    try {
        // Skips the country code and the two IBAN check digits and takes the 12 digits after them.
        Dbchecks::CheckAccountNumber(FIBAN.mid(4, 12), QStringLiteral("IBAN bevat een ongeldig bankrekeningnummer"));
    } catch (const EQumoError& error) {
        // The check reports a bad number by an exception. It is caught here and kept as a warning,
        // so a wrong account number adds no error to the line and does not stop the checking of
        // the rest.
        AddtoWarnings(error.Message());
    }
}

// ------------------------------------------------------------ 2005 end of part-time employment

TRL16Lijn::~TRL16Lijn() = default;

void TRL16Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
    // A new line starts with a valid date far in the future instead of an empty one, until a real
    // end date replaces it.
    FDatum = QDate(2999, 12, 31);
}

QString TRL16Lijn::LineType() const
{
    return QStringLiteral("2005");
}

const TLijnIndeling& TRL16Lijn::Indeling() const
{
    using L = TRL16Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Datum<&L::FDatum>("Einddatum deeltijdse tewerkstelling"),
        Veld::Opvulling("Spaces"),
    });
    return indeling;
}

void TRL16Lijn::Check()
{
    TRLLijn::Check();
    CheckVersieNummer(1);
}

// ------------------------------------------------------------ 2072 end of a benefit in kind

TRL18Lijn::~TRL18Lijn() = default;

void TRL18Lijn::SetRedenStopzetting(const QString& value)
{
    ZetTekst(FRedenStopzetting, value);
}

void TRL18Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
}

QString TRL18Lijn::LineType() const
{
    return QStringLiteral("2072");
}

const TLijnIndeling& TRL18Lijn::Indeling() const
{
    using L = TRL18Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FRedenStopzetting>("Reden stopzetting", 2),
        Veld::Opvulling("Spaces"),
    });
    return indeling;
}

void TRL18Lijn::Check()
{
    TRLLijn::Check();
    CheckVersieNummer(1);
    int reden = 0;
    // The reason is stored as text, so it is read as a number first: "01" and "1" both pass, while
    // "02", an empty text or letters are refused.
    if (!TextToInt(FRedenStopzetting, reden) || reden != 1)
        AddtoErrors(QStringLiteral("Reden stopzetting moet 01 zijn"));
    // The day of a null date is 0, so a line without a message or a message without a valid date
    // is reported here too.
    if (GeldigheidsDatum().day() != 1)
        AddtoErrors(QStringLiteral("Geldigheidsdatum moet 1ste van de maand zijn"));
}
