/*
 * Maps the numbers in a Matrix sending to classes, lays out the columns of the header and record
 * lines, and checks their values. A message number selects a message class, and a record type
 * selects the line class for a line within it. A line class then supplies its type text, a column
 * table that ties columns to members for reading and writing, and a Check. The tables are built on
 * first use and shared by the objects of a class. Check runs the base class's checks first and
 * then collects errors and warnings without stopping at the first. Several checks compare a line
 * with its message or sending, and the institution number lives in the sending itself.
 */
#include "Zerozumatrix.h"

#include "Lijnindeling.h"
#include "Zerozutekst.h"

#include "checks/Insz.h"
#include "rtl/Format.h"

#include <QLatin1StringView>

#include <array>
#include <limits>

namespace {

using Zerozutekst::TextToInt;

// The characters from the 1-based position, as the files count them.
QString Copy(const QString& s, int pos, int len)
{
    // A position below 1 would become a negative index, and mid takes a negative length as "up to
    // the end", so both give an empty string instead.
    if (len <= 0 || pos < 1)
        return QString();
    // Position 3 with length 2 in "abcdef" gives "cd". Near the end of the string mid returns only
    // what is left, so the result can be shorter than len; a caller that needs the full width has
    // to test the size.
    return s.mid(pos - 1, len);
}

// "A code of n digits": without its surrounding blanks exactly n characters
// long and a whole number.
bool IsCode(const QString& text, int digits)
{
    // Both tests are needed: the size refuses "100" as a code of four digits, the conversion
    // refuses "10a0". The number itself is not used, only whether the conversion succeeds. Blanks
    // around the code do not count towards its length.
    const QString t = text.trimmed();
    int value = 0;
    return t.size() == digits && TextToInt(t, value);
}

// The diploma levels the department knows.
bool IsOpleidingsNiveau(int niveau)
{
    return (niveau >= 1 && niveau <= 4) || (niveau >= 6 && niveau <= 12) || niveau == 19 || niveau == 20
           || niveau == 22 || (niveau >= 100 && niveau <= 104) || (niveau >= 106 && niveau <= 116);
}

// A character field that may be blank: code 0 is written as a blank too.
bool IsBlankChar(QChar c)
{
    return c.unicode() == 0 || c == QLatin1Char(' ');
}

// Keeps a null character out of the messages by showing it as a blank. The INSZ check trims the
// result, so an unset sex reaches it as an empty string.
QString CharText(QChar c)
{
    return c.unicode() == 0 ? QStringLiteral(" ") : QString(c);
}

// The three day tables share one index, 0 for Monday up to 6 for Sunday, which is also the first
// index of FTijden. Changing the order in one of them would put times under the wrong day.
// DagCodes holds the text written in the line, DagNamen the name of that column, and DagPrefixen
// the start of the names of the time columns.
const std::array<QLatin1StringView, TMatrixLesMomenten::DagCount> DagCodes = {
    QLatin1StringView("ma"), QLatin1StringView("di"), QLatin1StringView("wo"), QLatin1StringView("do"),
    QLatin1StringView("vr"), QLatin1StringView("za"), QLatin1StringView("zo")};
const std::array<QLatin1StringView, TMatrixLesMomenten::DagCount> DagNamen = {
    QLatin1StringView("Ma"), QLatin1StringView("Di"), QLatin1StringView("Wo"), QLatin1StringView("Do"),
    QLatin1StringView("Vr"), QLatin1StringView("Za"), QLatin1StringView("Zo")};
const std::array<QLatin1StringView, TMatrixLesMomenten::DagCount> DagPrefixen = {
    QLatin1StringView("MA"), QLatin1StringView("DI"), QLatin1StringView("WO"), QLatin1StringView("DO"),
    QLatin1StringView("VR"), QLatin1StringView("ZA"), QLatin1StringView("ZO")};


} // namespace

// ------------------------------------------------------------ TMatrixZending

TMatrixZending::TMatrixZending()
{
    SetDatasetFieldNames(QStringLiteral("MZD_ID"), QStringLiteral("MZD_LIJN"), QStringLiteral("MZD_VOLGNUMMER"),
                         QStringLiteral("MZD_PRIVATE1"), QStringLiteral("MZD_PRIVATE2"),
                         QStringLiteral("MZD_PRIVATE3"));
}

TMatrixZending::~TMatrixZending() = default;

// Leaves the line exactly as it was built; this kind of sending adds nothing to it before it is
// written.
void TMatrixZending::PrepareWriteLine(QString& line)
{
    Q_UNUSED(line);
}

// Finds the message class for the number in the text. Text that is no number and a number that is
// not listed both give nullptr, so the caller has to test the result before using it.
TBerichtClass TMatrixZending::BerichtTypeClass(const QString& type)
{
    int code = 0;
    if (!TextToInt(type, code))
        return nullptr;
    // These numbers must stay equal to what GetSoortGebeurtenis of the chosen class returns.
    // Otherwise a message would be written under one number and read back as another kind, or not
    // be recognised.
    switch (code) {
    case 10000:
        return BerichtClass<TMatrixBerichtIntake>();
    case 10001:
        return BerichtClass<TMatrixBerichtCursus>();
    case 10018:
        return BerichtClass<TMatrixBerichtSchrapping>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ message kinds

TMatrixBericht::~TMatrixBericht() = default;

// Finds the line class for a record type, with nullptr for text that is no number or a type not
// listed. The three message kinds share this one table, so it does not test whether a line belongs
// in a particular kind of message.
TZendingLijnClass TMatrixBericht::LineTypeClass(const QString& type)
{
    int recordType = 0;
    if (!TextToInt(type, recordType))
        return nullptr;
    // The comparison is on the number, so the "0140" that LineType returns arrives here as 140. A
    // new record needs both a case here and a LineType with the same number.
    switch (recordType) {
    case 5:
        return LijnClass<TMatrixBerichtHeader>();
    case 140:
        return LijnClass<TMatrixCursusIdentificatie>();
    case 141:
        return LijnClass<TMatrixCursistIdentificatie>();
    case 142:
        return LijnClass<TMatrixCursistInschrijving>();
    case 150:
        return LijnClass<TMatrixCursusIdentificatieAanvulling>();
    case 151:
        return LijnClass<TMatrixCursistIdentificatieAanvulling>();
    case 152:
        return LijnClass<TMatrixCursistInschrijvingAanvulling>();
    case 153:
        return LijnClass<TMatrixReservatie>();
    case 154:
        return LijnClass<TMatrixLesMomenten>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

TMatrixBerichtIntake::~TMatrixBerichtIntake() = default;

QString TMatrixBerichtIntake::BerichtDescription() const
{
    return QStringLiteral("Matrix decentrale intake");
}

int TMatrixBerichtIntake::GetSoortGebeurtenis() const
{
    // The same number as the case in BerichtTypeClass that selects this class.
    return 10000;
}

TMatrixBerichtCursus::~TMatrixBerichtCursus() = default;

QString TMatrixBerichtCursus::BerichtDescription() const
{
    return QStringLiteral("Matrix melding cursus");
}

int TMatrixBerichtCursus::GetSoortGebeurtenis() const
{
    return 10001;
}

TMatrixBerichtSchrapping::~TMatrixBerichtSchrapping() = default;

QString TMatrixBerichtSchrapping::BerichtDescription() const
{
    return QStringLiteral("Matrix schrapping cursus");
}

int TMatrixBerichtSchrapping::GetSoortGebeurtenis() const
{
    return 10018;
}

// ------------------------------------------------------------ TMatrixBerichtHeader

TMatrixBerichtHeader::~TMatrixBerichtHeader() = default;

// The header keeps no institution number of its own but passes on that of the sending. Without a
// sending the answer is -1, which Check then hands to CheckInstellingsNummer.
int TMatrixBerichtHeader::InstellingsNummer() const
{
    const TZerozuZending* zending = ZerozuZending();
    return zending ? zending->InstellingsNummer() : -1;
}

// Reading a header line stores the number in the sending through this setter. Later lines compare
// their own number with it, so the header has to be read before they are checked. Without a
// sending the value is dropped.
void TMatrixBerichtHeader::SetInstellingsNummer(int value)
{
    if (TZerozuZending* zending = ZerozuZending())
        zending->SetInstellingsNummer(value);
}

const TLijnIndeling& TMatrixBerichtHeader::Indeling() const
{
    using L = TMatrixBerichtHeader;
    // A static local: the table is built at the first call and then shared by the objects of the
    // class. It refers to members through pointers to members, so it holds no values of a
    // particular line. Columns are given by width and not by position, which means that inserting
    // or widening one shifts the columns after it.
    static const TLijnIndeling indeling = KopMet({
        Veld::Getal<&L::InstellingsNummer, &L::SetInstellingsNummer>("InstellingsNummer", 6),
        Veld::Blanco("Blanco's", 5),
    });
    return indeling;
}

void TMatrixBerichtHeader::Check()
{
    TBerichtHeader::Check();
    CheckInstellingsNummer(InstellingsNummer());
    if (HoofdStructuur() != hs317)
        AddtoErrors(QStringLiteral("Alleen hoofdstructuur 317 is toegelaten"));
    // The sequence number counts the messages in the sending, so a value other than 1 means that
    // there is more than one.
    if (VolgNummer() != 1)
        AddtoErrors(QStringLiteral("Er mag maar 1 bericht in de zending voorkomen"));
    const QString bestemming = Bestemming();
    if (bestemming != QLatin1String("CVO") && bestemming != QLatin1String("HVN"))
        AddtoErrors(QStringLiteral("Foutieve bestemming, alleen CVO en HVN is toegelaten"));
}

// ------------------------------------------------------------ line bases

TMatrixLijn::~TMatrixLijn() = default;

TMatrixLijnInstelling::~TMatrixLijnInstelling() = default;

// Extends the head of TMatrixLijn with the columns for institution and main structure. Layouts
// that start from this Kop get those columns before their own.
const TLijnIndeling& TMatrixLijnInstelling::Kop()
{
    static const TLijnIndeling kop = TMatrixLijn::Kop().Plus(Veld::InstellingEnHoofdStructuur<TMatrixLijnInstelling>());
    return kop;
}

// Compares the line with what surrounds it: the institution number with the sending, the main
// structure with the message. A comparison is skipped when the line has no sending or no message
// to compare with.
void TMatrixLijnInstelling::Check()
{
    TMatrixLijn::Check();
    if (const TZerozuZending* zending = ZerozuZending(); zending && FInstellingsNummer != zending->InstellingsNummer())
        AddtoErrorsFmt(QStringLiteral("InstellingsNummer (%d) stemt niet overeen met instellingsnummer verzender (%d)"),
                       {FInstellingsNummer, zending->InstellingsNummer()});
    if (const TZerozuBericht* bericht = ZerozuBericht()) {
        const THoofdStructuur berichtHS = bericht->HoofdStructuur();
        // Only the split between 317 and the rest counts. A 317 line in a 417 message is reported,
        // and so is the reverse, but two different structures that are both not 317 pass here.
        if ((FHoofdStructuur == hs317) != (berichtHS == hs317))
            AddtoErrorsFmt(QStringLiteral("Hoofdstructuur (%s) komt niet overeen met bericht hoofdstructuur (%s)"),
                           {Admtypes::HSToString(FHoofdStructuur), Admtypes::HSToString(berichtHS)});
    }
}

TMatrixLijnCursist::~TMatrixLijnCursist() = default;

void TMatrixLijnCursist::Check()
{
    TMatrixLijnInstelling::Check();
    if (FStamboekNummer <= 0)
        AddtoErrors(QStringLiteral("Stamboeknummer niet gekend"));
}

// ------------------------------------------------------------ 0140

TMatrixCursusIdentificatie::~TMatrixCursusIdentificatie() = default;

QString TMatrixCursusIdentificatie::LineType() const
{
    return QStringLiteral("0140");
}

// The course code is kept with its blanks: it is compared as the department
// holds it.
const TLijnIndeling& TMatrixCursusIdentificatie::Indeling() const
{
    using L = TMatrixCursusIdentificatie;
    // The columns for the course unit come from a shared block, and those particular to this
    // record follow it. The text passed to Velden names the Normaal/Contract column.
    static const TLijnIndeling indeling = Kop().Plus(Veld::TCursusEenheid::Velden<L>("Normaal/Contract")).Plus({
        Veld::Getal<&L::FWachtlijst>("Wachtcursus", 5),
        Veld::Tekst<&L::FCursuscode>("Cursusnummer", 6).BlancosBewaard(),
        Veld::Getal<&L::FMaxDeelnemers>("Max. aantal deelnemers", 3),
        Veld::Getal<&L::FUitbestedingVDAB>("Uitbesteding VDAB", 1),
        Veld::Blanco("Blanco's"),
    });
    return indeling;
}

void TMatrixCursusIdentificatie::Check()
{
    TMatrixLijnInstelling::Check();
    CheckVersieNummer(1);
    const THoofdStructuur hs = HoofdStructuur();
    if (!Admtypes::HSSocialePromotie.contains(hs))
        AddtoErrors(QStringLiteral("Alleen hoofdstructuur 317 en 417 toegelaten"));
    // The group can only be looked up when a handler is attached to the sending. Without one, both
    // group checks below are skipped and the line is judged on its other values.
    if (const TZerozuZending* zending = ZerozuZending(); zending && zending->OnGetAdmGroepInfo) {
        TAdmgroepInfo info;
        zending->GetAdmGroepInfo(FAdmGroep, info);
        // The two group tests are independent: a group from a structure outside HSSocialePromotie
        // that also differs from the line's own structure gives both messages.
        if (info.hoofdstr != hs)
            AddtoErrorsFmt(QStringLiteral("Administratieve groep %.6d komt niet voor in hoofdstructuur %s"),
                           {FAdmGroep, Admtypes::HSToString(hs)});
        if (!Admtypes::HSSocialePromotie.contains(info.hoofdstr))
            AddtoErrors(QStringLiteral("Administratieve groep is niet toegelaten in Onderwijs voor Sociale Promotie"));
    }
    // Value 1 is the linear system, which has no modules; its unit must then be 999999. With value
    // 2 the unit is not restricted here.
    if (FLineairModulair == 1 && FEenheid != 999999)
        AddtoErrors(QStringLiteral("Lineair stelsel mag geen module hebben"));
    if (FLineairModulair != 1 && FLineairModulair != 2)
        OngeldigeWaarde(QStringLiteral("Lineair/Modulair"), FLineairModulair);
    if (FNormaalContract < -1 || FNormaalContract > 2)
        OngeldigeWaarde(QStringLiteral("Normaal/Contract"), FNormaalContract);
    // No date counts as the earliest, as the stored day 0 would.
    const auto voor = [](const QDate& a, const QDate& b) {
        // A missing date becomes day 0, while 1 January 2000 is day 2451545. A course that begins
        // on that day and has no end date therefore compares as ending before it begins, and is
        // reported.
        const qint64 da = a.isValid() ? a.toJulianDay() : 0;
        const qint64 db = b.isValid() ? b.toJulianDay() : 0;
        return da < db;
    };
    // Together the three comparisons demand begin date, registration moment and end date in that
    // order. They are strict, so equal dates are accepted: a course of one day may have all three
    // on that day.
    if (voor(FEinddatum, FBegindatum))
        AddtoErrors(QStringLiteral("Begindatum moet voor einddatum liggen"));
    if (voor(FRegistratiemoment, FBegindatum))
        AddtoErrors(QStringLiteral("Registratiemoment moet na de begindatum vallen"));
    if (voor(FEinddatum, FRegistratiemoment))
        AddtoErrors(QStringLiteral("Registratiemoment moet voor de einddatum vallen"));
    if (FWachtlijst != 0 && FWachtlijst != 99999)
        AddtoErrors(QStringLiteral("Wachtlijst mag alleen 00000 of 99999 bevatten"));
    if (FCursuscode.isEmpty())
        AddtoErrors(QStringLiteral("Cursuscode is verplicht"));
    if (FMaxDeelnemers == 0)
        AddtoErrors(QStringLiteral("Maximum deelnemers is verplicht in te vullen"));
    if (FUitbestedingVDAB != 0 && FUitbestedingVDAB != 1)
        AddtoErrors(QStringLiteral("Uitbesteding VDAB mag alleen de waarden 0 en 1 bevatten"));
}

// ------------------------------------------------------------ 0141

TMatrixCursistIdentificatie::~TMatrixCursistIdentificatie() = default;

QString TMatrixCursistIdentificatie::LineType() const
{
    return QStringLiteral("0141");
}

const TLijnIndeling& TMatrixCursistIdentificatie::Indeling() const
{
    using L = TMatrixCursistIdentificatie;
    // Takes the shared identity columns and swaps the birth date for a version that also carries
    // the "unknown" flag and is read by LeesGeboortedatum. Vervang finds the column by its name,
    // so the text must match the name used in the shared block.
    static const TLijnIndeling indeling =
        Kop().Plus(Veld::TCursistIdentiteit::Velden<L>())
            .Vervang("Geboortedatum",
                     Veld::OnbekendeDatum<&L::FGeboortedatum, &L::FGeboorteDatumOnbekend>("Geboortedatum")
                         .GelezenDoor<&L::LeesGeboortedatum>());
    return indeling;
}

// Reads a birth date written as dd.mm.yyyy in which the day or month may be 00 when it is not
// known. Such a date is stored as 1 January of the year with FGeboorteDatumOnbekend set:
// "00.00.1980" and "15.00.1980" both become 1 January 1980, unknown.
void TMatrixCursistIdentificatie::LeesGeboortedatum(const QString& line, int pos, const TVeld&)
{
    const QString datum = Copy(line, pos, 10);
    int dag = 0;
    int maand = 0;
    int jaar = 0;
    QDate geboortedatum;
    bool onbekend = false;
    // The size is tested first because at(2) and at(5) need those characters to exist; the &&
    // chain stops there when the line is too short. The year must be at least 1, as QDate has no
    // year 0.
    if (datum.size() == 10 && datum.at(2) == QLatin1Char('.') && datum.at(5) == QLatin1Char('.')
        && TextToInt(datum.mid(0, 2), dag) && TextToInt(datum.mid(3, 2), maand) && TextToInt(datum.mid(6, 4), jaar)
        && dag >= 0 && maand >= 0 && jaar >= 1) {
        onbekend = dag == 0 || maand == 0;
        // With an unknown part the given day and month are dropped, so their upper limits are
        // tested by hand: "00.13.1980" stays invalid. A complete date is left to QDate, which
        // refuses 31.02.1980.
        geboortedatum = onbekend ? (maand <= 12 && dag <= 31 ? QDate(jaar, 1, 1) : QDate()) : QDate(jaar, maand, dag);
    }
    // A text that gives no date is reported with its position and the stored date is cleared.
    // Check will then also report the birth date as missing.
    if (!geboortedatum.isValid()) {
        AddtoErrorsFmt(QStringLiteral("Ongeldige datum \"%s\" op positie %d"), {datum, pos});
        FGeboortedatum = QDate();
    } else {
        FGeboortedatum = geboortedatum;
        FGeboorteDatumOnbekend = onbekend;
    }
}

// Problems with the national number and names given as ONBEKEND only lead to warnings; the other
// rules here give errors.
void TMatrixCursistIdentificatie::Check()
{
    TMatrixLijnCursist::Check();
    CheckVersieNummer(1);

    // 99999999999 and 99999999998 go through without a check or a warning; the text below names
    // the latter as the substitute for a missing number. Zero and negative values count as
    // missing.
    if (FIdentificatieNummer > 0 && FIdentificatieNummer != 99999999999LL && FIdentificatieNummer != 99999999998LL) {
        // The number is held as an integer and has lost its leading zeros, so they are put back to
        // reach eleven digits: 12345 becomes 00000012345.
        const QString nummer = QString::number(FIdentificatieNummer).rightJustified(11, QLatin1Char('0'));
        const TInszresult result =
            TINSZ::ControleINSZNummer(nummer, FGeboortedatum, CharText(FGeslacht).trimmed(), FGeboorteDatumOnbekend);
        // Each message of the result comes after a line break; the first
        // one would only push the warning down a line.
        const QString fout = result.Foutcode.trimmed();
        if (!fout.isEmpty())
            AddtoWarnings(fout);
    } else if (FIdentificatieNummer <= 0) {
        AddtoWarnings(QStringLiteral("Rijksregisternummer ontbreekt (vervangen door 99999999998)"));
    }

    const int schooljaar = ZerozuBericht() ? ZerozuBericht()->HuidigSchooljaar() : 0;
    // Commas and points in names are refused up to and including school year 2004; from 2005 on
    // they are accepted.
    const auto kommaOfPunt = [](const QString& s) {
        return s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('.'));
    };
    if (FFamilieNaam.isEmpty())
        AddtoErrors(QStringLiteral("Familienaam is niet ingevuld"));
    else if (FFamilieNaam == QLatin1String("ONBEKEND"))
        AddtoWarnings(QStringLiteral("Familienaam is niet gekend"));
    else if (schooljaar <= 2004 && kommaOfPunt(FFamilieNaam))
        AddtoErrors(QStringLiteral("Famillienaam mag geen komma's of punten bevatten"));

    if (FVoorNaam.isEmpty()) {
        AddtoErrors(QStringLiteral("Voornaam is niet ingevuld"));
    } else if (FVoorNaam == QLatin1String("ONBEKEND")) {
        AddtoWarnings(QStringLiteral("Voornaam is niet gekend"));
    } else {
        // These two tests stand apart, so a first name with both a space and a comma can give two
        // messages.
        if (FVoorNaam.contains(QLatin1Char(' ')))
            AddtoErrors(QStringLiteral("Voornaam mag geen spatie bevatten"));
        if (schooljaar <= 2004 && kommaOfPunt(FVoorNaam))
            AddtoErrors(QStringLiteral("Voornaam mag geen komma's of punten bevatten"));
    }

    // The country decides what the postcode must look like: 111, 113 and 134 need one of any form,
    // 129 and 999 ask nothing, and 150 is Belgium with its own lengths. A value of -1 means that
    // no official address was found; other codes are refused.
    switch (FLand) {
    case 111:
    case 113:
    case 134:
        if (FPostcode.isEmpty())
            AddtoErrors(QStringLiteral("Postcode mag niet leeg zijn"));
        break;
    case 129:
    case 999:
        break;
    case 150:
        // Only the length is tested, so an empty postcode fails here too and needs no separate
        // message.
        if (FPostcode.size() != 4 && FPostcode.size() != 6)
            AddtoErrors(QStringLiteral("Foutieve lengte Belgische postcode"));
        break;
    case -1:
        AddtoErrors(QStringLiteral("Geen officieel adres gevonden"));
        break;
    default:
        AddtoErrorsFmt(QStringLiteral("Ongeldige landcode: %5.5d"), {FLand});
        break;
    }

    if (FNationaliteit <= 0)
        AddtoErrors(QStringLiteral("Nationaliteitscode is niet ingevuld"));

    if (!FGeboortedatum.isValid()) {
        // The date must lie from 1 January 1900 up to the last day of the year twelve years before
        // the school year. For school year 2010 the latest accepted date is 31 December 1998.
        AddtoErrors(QStringLiteral("Geboortedatum is verplicht"));
    } else if (FGeboortedatum < QDate(1900, 1, 1) || FGeboortedatum > QDate(schooljaar - 12, 12, 31)) {
        AddtoErrorsFmt(QStringLiteral("Ongeldige geboortedatum: %s"),
                       {FGeboortedatum.toString(QStringLiteral("dd/MM/yyyy"))});
    }

    if (FGeslacht != QLatin1Char('M') && FGeslacht != QLatin1Char('V'))
        AddtoErrors(QStringLiteral("Ongeldig geslacht: ") + CharText(FGeslacht));
}

// ------------------------------------------------------------ 0142

TMatrixCursistInschrijving::~TMatrixCursistInschrijving() = default;

QString TMatrixCursistInschrijving::LineType() const
{
    return QStringLiteral("0142");
}

const TLijnIndeling& TMatrixCursistInschrijving::Indeling() const
{
    using L = TMatrixCursistInschrijving;
    // The "nvt" blanks carry no member but keep the later columns in place. The columns before
    // them take 27 characters and the blanks 8, so FPersoonID starts at the 36th character after
    // the head. The student number goes through its getter and setter, and TMatrixLijnCursist
    // tests it.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FVestigingsplaats>("Vestigingsplaats", 3),
        Veld::Getal<&L::FAdmGroep>("Adm. groep", 6),
        Veld::Getal<&L::FEenheid>("Module", 6),
        Veld::Getal<&L::StamboekNummer, &L::SetStamboekNummer>("Stamnummer", 7),
        Veld::Getal<&L::FInkomenSituatie>("Inkomensituatie", 2),
        Veld::Getal<&L::FOpleidingsNiveau>("LaatstBehaaldDiploma", 3),
        Veld::Blanco("nvt", 2),
        Veld::Blanco("nvt", 2),
        Veld::Blanco("nvt", 1),
        Veld::Blanco("nvt", 3),
        Veld::Tekst<&L::FPersoonID>("PerssonID HvN", 36),
        Veld::Tekst<&L::FCursusCode>("Cursuscode", 6),
        Veld::Blanco("Blanco's"),
    });
    return indeling;
}

void TMatrixCursistInschrijving::Check()
{
    TMatrixLijnCursist::Check();
    CheckVersieNummer(1);
    if (FVestigingsplaats < 1)
        AddtoErrors(QStringLiteral("Vestigingsplaats is niet ingevuld"));
    if (FInkomenSituatie > 12)
        AddtoErrorsFmt(QStringLiteral("Ongeldig inkomensituatie: %.2d"), {FInkomenSituatie});
    if (!IsOpleidingsNiveau(FOpleidingsNiveau))
        AddtoErrorsFmt(QStringLiteral("Opleidingsniveau: %.2d"), {FOpleidingsNiveau});
}

// ------------------------------------------------------------ 0150

TMatrixCursusIdentificatieAanvulling::~TMatrixCursusIdentificatieAanvulling() = default;

QString TMatrixCursusIdentificatieAanvulling::LineType() const
{
    return QStringLiteral("0150");
}

// The price is right-aligned in its text.
const TLijnIndeling& TMatrixCursusIdentificatieAanvulling::Indeling() const
{
    using L = TMatrixCursusIdentificatieAanvulling;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FCursusCode>("Cursuscode", 6),
        Veld::Tekst<&L::FCursusOmschrijving>("Omschrijving", 50),
        Veld::Tekst<&L::FBegeleider>("Begeleider", 20),
        Veld::Tekst<&L::FLesPlaats>("Lesplaats", 20),
        Veld::Tekst<&L::FCursusPrijs>("Cursusprijs", 7),
        Veld::Getal<&L::FAantalEffectiefInschr>("Effectieve inschr.", 3),
        Veld::Blanco("Blanco's"),
    });
    return indeling;
}

void TMatrixCursusIdentificatieAanvulling::Check()
{
    TMatrixLijn::Check();
    if (FCursusCode.isEmpty())
        AddtoErrors(QStringLiteral("Cursuscode is verplicht"));
    if (FCursusOmschrijving.isEmpty())
        AddtoErrors(QStringLiteral("Cursusomschrijving is verplicht"));
    if (FLesPlaats.isEmpty())
        AddtoErrors(QStringLiteral("Lesplaats is verplicht"));
    // Zero is a valid count, a course without enrolments yet; only a negative value stands for
    // "not filled in".
    if (FAantalEffectiefInschr < 0)
        AddtoErrors(QStringLiteral("Aantal effectieve inschrijvingen is verplicht"));
}

// ------------------------------------------------------------ 0151

TMatrixCursistIdentificatieAanvulling::~TMatrixCursistIdentificatieAanvulling() = default;

namespace {

// Fifteen zeros and three blanks: the department's "no telephone".
const QString GeenTelefoon = QString(15, QLatin1Char('0')) + QString(3, QLatin1Char(' '));

} // namespace

QString TMatrixCursistIdentificatieAanvulling::LineType() const
{
    return QStringLiteral("0151");
}

// Gives the text for the telephone column: an empty number is written as the department's
// placeholder of 15 zeros and 3 blanks, which fills the column of 18 exactly. LeesTelefoon turns
// that placeholder back into an empty string, so the member itself never needs to hold it.
QString TMatrixCursistIdentificatieAanvulling::TelefoonInLijn() const
{
    return FTelefoon.isEmpty() ? GeenTelefoon : FTelefoon;
}

void TMatrixCursistIdentificatieAanvulling::LeesTelefoon(const QString& line, int pos, const TVeld& veld)
{
    // The comparison uses the raw characters of the column, with the three blanks at the end, and
    // therefore comes before the conversion to a normal string.
    FTelefoon = Copy(line, pos, veld.Breedte) == GeenTelefoon ? QString() : ZerozuStringToStr(line, pos, veld.Breedte);
}

// An unset target group, held as a negative value, is written as 3. The member is not changed, so
// Check still sees the negative value and reports it. Reading stores the digit straight in
// FDoelgroep.
int TMatrixCursistIdentificatieAanvulling::DoelgroepInLijn() const
{
    return FDoelgroep < 0 ? 3 : FDoelgroep;
}

// The fields the department no longer uses ("nvt") are written as it
// expects them; the dates of tests not taken are blank.
const TLijnIndeling& TMatrixCursistIdentificatieAanvulling::Indeling() const
{
    using L = TMatrixCursistIdentificatieAanvulling;
    // The fixed and blank "nvt" columns must stay even though they have no member, since the
    // columns after them depend on their widths. The two test dates are marked BlancoIsOngezet
    // because a test may not have been taken; Check uses an invalid date as the sign for that.
    // Telephone and target group are written through a function that fills in the value for
    // "unset".
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Datum<&L::FAankomstBelgie>("Aankomst Belgie"),
        Veld::Getal<&L::FOpleidingsNiveau>("LaatstBehaaldDiploma", 3),
        Veld::Getal<&L::FPlaatsDiploma>("Plaats Diploma", 5),
        Veld::Vast("nvt", "0", 1),
        Veld::Getal<&L::FLandHerkomst>("Land Herkomst", 5),
        Veld::Vast("nvt", "0000", 4),
        Veld::Vast("nvt", "000", 3),
        Veld::Tekst<&L::FVerblijfsdocument>("Verblijfsdocument", 20),
        Veld::Blanco("nvt", 10),
        Veld::Vast("nvt", "00", 2),
        Veld::Tekst<&L::FKennisAlfabet>("Kennis Alfabet", 2),
        Veld::Vast("nvt", "00", 2),
        Veld::Getal<&L::FWerksituatie>("Werksituatie", 2),
        Veld::Getal<&L::FCovaarPunten>("Punten Covaar", 3),
        Veld::Getal<&L::FCovaarMaximum>("Maximum Covaar", 3),
        Veld::Datum<&L::FCovaarDatum>("Datum Covaar").BlancoIsOngezet(),
        Veld::Getal<&L::FNiveaubepalingstest>("Niveaubepalingstest", 2),
        Veld::Datum<&L::FDatumNivBepalingstest>("Datum Niv.bepalingstest").BlancoIsOngezet(),
        Veld::Getal<&L::FScholingsgraad>("Scholingsgraad", 2),
        Veld::Blanco("nvt", 1),
        Veld::Teken<&L::FKennisNedInformeel>("Kennis Ned. informeel"),
        Veld::Tekst<&L::TelefoonInLijn, &L::FTelefoon>("Telefoon", 18).GelezenDoor<&L::LeesTelefoon>(),
        Veld::Tekst<&L::FGeboorteplaats>("Geboorteplaats", 10),
        Veld::Getal<&L::FGeboorteland>("Geboorteland", 5),
        Veld::Getal<&L::FToekomstperspectief>("Toekomstperspectief", 2),
        Veld::Teken<&L::FNogInOnderwijs>("Nog in onderwijs"),
        Veld::Getal<&L::FVoorkeurLesmoment>("Voorkeur lesmoment", 2),
        Veld::Tekst<&L::FVoorkeurplaats>("Voorkeurplaats", 10),
        Veld::Getal<&L::FJarenScholing>("Jaren scholing", 2),
        Veld::Getal<&L::FMoedertaal>("Moedertaal", 5),
        Veld::Getal<&L::FContacttaal>("Contacttaal", 5),
        Veld::Getal<&L::DoelgroepInLijn, &L::FDoelgroep>("Doelgroep", 1),
        Veld::Tekst<&L::FPersoonID>("PersoonID HvN", 36),
    });
    return indeling;
}

void TMatrixCursistIdentificatieAanvulling::Check()
{
    TMatrixLijn::Check();

    if (!FAankomstBelgie.isValid())
        AddtoErrors(QStringLiteral("Datum aankomst België is verplicht"));

    if (FOpleidingsNiveau <= 0)
        AddtoErrors(QStringLiteral("Opleidingsniveau is verplcht"));
    else if (!IsOpleidingsNiveau(FOpleidingsNiveau))
        AddtoErrorsFmt(QStringLiteral("Opleidingsniveau: %.3d"), {FOpleidingsNiveau});

    // Level 1 is the one that stands for no diploma, so only there may the place be left out.
    if (FOpleidingsNiveau != 1 && FPlaatsDiploma <= 0)
        AddtoErrors(QStringLiteral("Plaats diploma is verplicht indien er een diploma behaald is"));

    if (FLandHerkomst <= 0)
        AddtoErrors(QStringLiteral("Land herkomst is verplicht"));

    if (FVerblijfsdocument.isEmpty()) {
        AddtoErrors(QStringLiteral("Verblijfsdocument is verplicht"));
    } else {
        // The document is free text, so only a text that reads as the number 0, such as "000", is
        // refused. Text that is no number passes, and the start value -1 cannot be mistaken for a
        // zero.
        int nummer = -1;
        if (TextToInt(FVerblijfsdocument, nummer) && nummer == 0)
            AddtoErrors(QStringLiteral("Verblijfsdocument is verplicht en mag niet 000 zijn."));
    }

    // The code is compared as text with its leading zero: "01" is accepted, "1" is not.
    if (FKennisAlfabet.isEmpty())
        AddtoErrors(QStringLiteral("Kennis alfabet is verplicht"));
    else if (FKennisAlfabet != QLatin1String("01") && FKennisAlfabet != QLatin1String("02")
             && FKennisAlfabet != QLatin1String("03"))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor kennis alfabet, alleen 01,02,03 toegelaten"),
                       {FKennisAlfabet});

    if (FWerksituatie <= 0)
        AddtoErrors(QStringLiteral("Werksituatie is verplicht"));
    else if (!((FWerksituatie >= 1 && FWerksituatie <= 8) || FWerksituatie == 98 || FWerksituatie == 99))
        AddtoErrorsFmt(QStringLiteral("Foutive waarde (%d) voor werksituatie"), {FWerksituatie});

    // The date tells whether the test was taken. With a date both the points and the maximum must
    // be above zero; without one neither may be.
    if (FCovaarDatum.isValid()) {
        if (FCovaarPunten <= 0)
            AddtoErrors(QStringLiteral("Behaalde punten Covaar is verplicht indien test is afgenomen"));
        if (FCovaarMaximum <= 0)
            AddtoErrors(QStringLiteral("Behaalde punten Covaar is verplicht indien test is afgenomen"));
    } else {
        if (FCovaarPunten > 0)
            AddtoErrors(QStringLiteral("Behaalde punten Covaar mag maar ingevuld worden indien test is afgenomen."));
        if (FCovaarMaximum > 0)
            AddtoErrors(QStringLiteral("Behaalde punten Covaar mag maar ingevuld worden indien test is afgenomen."));
    }

    // The same rule as for Covaar: the date decides. A result with a date must lie from 1 to 10,
    // and a result above zero without a date is refused.
    if (FDatumNivBepalingstest.isValid()) {
        if (FNiveaubepalingstest <= 0)
            AddtoErrors(QStringLiteral("Resultaat niveaubepalingstest is verplicht indien test is afgenomen"));
        else if (FNiveaubepalingstest > 10)
            AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor resultaat niveaubepalingstest"),
                           {FNiveaubepalingstest});
    } else if (FNiveaubepalingstest > 0) {
        AddtoErrors(QStringLiteral("Resultaat niveaubepalingstestmag maar ingevuld worden indien test is afgenomen."));
    }

    if (FScholingsgraad <= 0)
        AddtoErrors(QStringLiteral("Scholingsgraad is verplicht"));
    else if (FScholingsgraad > 4)
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor scholingsgraad"), {FScholingsgraad});

    // This answer is optional: blank, an unset character, J and N are accepted.
    if (!IsBlankChar(FKennisNedInformeel) && FKennisNedInformeel != QLatin1Char('J')
        && FKennisNedInformeel != QLatin1Char('N'))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor kennis nederlands door informele wijze"),
                       {CharText(FKennisNedInformeel)});

    if (FGeboorteland <= 0) {
        AddtoErrors(QStringLiteral("Geboorteland is verplicht"));
    } else {
        // The birthplace is only tested for countries 150 and 129; for another country any text
        // passes, an empty one included.
        bool goed = true;
        if (FGeboorteland == 150)
            goed = FGeboorteplaats.size() == 4 ? IsCode(FGeboorteplaats, 4) : IsCode(FGeboorteplaats, 6);
        else if (FGeboorteland == 129)
            goed = IsCode(FGeboorteplaats, 4);
        if (!goed)
            AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor geboorteplaats"), {FGeboorteplaats});
    }

    if (FToekomstperspectief <= 0)
        AddtoErrors(QStringLiteral("Toekomstperspectief is verplicht"));
    else if (FToekomstperspectief > 10)
        AddtoErrors(QStringLiteral("Foutive waarde voor toekomstperspectief"));

    if (!IsBlankChar(FNogInOnderwijs) && FNogInOnderwijs != QLatin1Char('J') && FNogInOnderwijs != QLatin1Char('N'))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor nog bezig met onderwijs"), {CharText(FNogInOnderwijs)});

    if (!((FVoorkeurLesmoment >= 1 && FVoorkeurLesmoment <= 10) || FVoorkeurLesmoment == 99))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor voorkeur lesmoment"), {FVoorkeurLesmoment});

    // The preferred place may be empty; when it is filled in it follows the same rule of four or
    // six digits as a Belgian birthplace.
    if (!FVoorkeurplaats.isEmpty()) {
        const bool goed = FVoorkeurplaats.size() == 4 ? IsCode(FVoorkeurplaats, 4) : IsCode(FVoorkeurplaats, 6);
        if (!goed)
            AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor voorkeurplaats"), {FVoorkeurplaats});
    }

    if (FMoedertaal <= 0)
        AddtoErrors(QStringLiteral("Moedertaal is verplicht"));

    if (FDoelgroep < 0 || FDoelgroep > 3)
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor doelgroep"), {FDoelgroep});
}

// ------------------------------------------------------------ 0152

TMatrixCursistInschrijvingAanvulling::~TMatrixCursistInschrijvingAanvulling() = default;

QString TMatrixCursistInschrijvingAanvulling::LineType() const
{
    return QStringLiteral("0152");
}

const TLijnIndeling& TMatrixCursistInschrijvingAanvulling::Indeling() const
{
    using L = TMatrixCursistInschrijvingAanvulling;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Datum<&L::FInstapdatum>("Instapdatum"),
        Veld::Datum<&L::FUitstapdatum>("Uitstapdatum"),
        Veld::Getal<&L::FUitstapReden>("Uitstapreden", 2),
        Veld::Teken<&L::FGeslaagd>("Geslaagd"),
        Veld::Getal<&L::Fafwezigaantal>("Aantal afwezigheden", 3),
        Veld::Datum<&L::Fafwezigdoorsturing>("Datum doorsturing afwezigheden"),
        Veld::Blanco("Blanco's"),
    });
    return indeling;
}

void TMatrixCursistInschrijvingAanvulling::Check()
{
    TMatrixLijn::Check();
    if (!FInstapdatum.isValid())
        AddtoErrors(QStringLiteral("Instapdatum is verplicht"));
    if (FGeslaagd != QLatin1Char('J') && FGeslaagd != QLatin1Char('N'))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor geslaagd"), {CharText(FGeslaagd)});
}

// ------------------------------------------------------------ 0153

TMatrixReservatie::~TMatrixReservatie() = default;

QString TMatrixReservatie::LineType() const
{
    return QStringLiteral("0153");
}

const TLijnIndeling& TMatrixReservatie::Indeling() const
{
    using L = TMatrixReservatie;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FVestigingsplaats>("Vestigingsplaats", 3),
        Veld::Getal<&L::FAdmGroep>("Adm. groep", 6),
        Veld::Getal<&L::FEenheid>("Module", 6),
        Veld::Getal<&L::FStamnummer>("Stamnr. cursist", 7),
        Veld::Tekst<&L::FPersoonId>("PersoonsID HvN", 36),
        Veld::Teken<&L::FReservatiestatus>("Reservatiestatus"),
        Veld::Getal<&L::FAnnulatiereden>("Reden annulatie", 2),
        Veld::Tekst<&L::FCursusCode>("Cursuscode", 6),
        Veld::Blanco("Blanco's"),
    });
    return indeling;
}

void TMatrixReservatie::Check()
{
    TMatrixLijnInstelling::Check();
    if (FAdmGroep < 1)
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));
    if (FEenheid < 1)
        AddtoErrors(QStringLiteral("Module is verplicht"));
    if (FVestigingsplaats < 1)
        AddtoErrors(QStringLiteral("Vestigingsplaats is verplicht"));
    if (FReservatiestatus != QLatin1Char('A') && FReservatiestatus != QLatin1Char('R'))
        AddtoErrorsFmt(QStringLiteral("Foutive waarde (%s) voor Reservatiestatus"), {CharText(FReservatiestatus)});
    // A reason belongs only to a cancelled reservation, status A, and must then be 1 to 4 or 99.
    // With another status a reason above zero is refused; zero or less counts as no reason.
    if (FReservatiestatus == QLatin1Char('A')) {
        if (!((FAnnulatiereden >= 1 && FAnnulatiereden <= 4) || FAnnulatiereden == 99))
            AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor annulatiereden"), {FAnnulatiereden});
    } else if (FAnnulatiereden > 0) {
        AddtoErrors(QStringLiteral("Annulatiereden mag alleen ingevuld indien reservatiestatus = A (annulatie)"));
    }
    if (FCursusCode.isEmpty())
        AddtoErrors(QStringLiteral("Cursuscode is verplicht"));
}

// ------------------------------------------------------------ 0154

TMatrixLesMomenten::~TMatrixLesMomenten() = default;

// Day and time both count from 0. An index outside the table gives an empty string rather than
// reading beyond FTijden.
QString TMatrixLesMomenten::Tijd(int dag, int tijd) const
{
    if (dag < 0 || dag >= DagCount || tijd < 0 || tijd >= TijdenPerDag)
        return QString();
    return FTijden[dag][tijd];
}

// Ignores an index outside the table and keeps at most four characters, the width of the time
// column: "0830" is half past eight.
void TMatrixLesMomenten::SetTijd(int dag, int tijd, const QString& value)
{
    if (dag < 0 || dag >= DagCount || tijd < 0 || tijd >= TijdenPerDag)
        return;
    FTijden[dag][tijd] = value.left(4);
}

QString TMatrixLesMomenten::LineType() const
{
    return QStringLiteral("0154");
}

// Lets the layout address the whole week with one number, counting through the times of Monday
// first, then Tuesday. With six times a day, index 15 is day 2 and time 3: Wednesday, end of the
// second moment. A negative index leaves a negative day or time, which Tijd refuses.
QString TMatrixLesMomenten::WeekTijd(int index) const
{
    return Tijd(index / TijdenPerDag, index % TijdenPerDag);
}

void TMatrixLesMomenten::SetWeekTijd(int index, const QString& value)
{
    SetTijd(index / TijdenPerDag, index % TijdenPerDag, value);
}

// Per day its code ("ma") and the start and end of three moments ("MA 1
// start" .. "MA 3 einde").
const TLijnIndeling& TMatrixLesMomenten::Indeling() const
{
    using L = TMatrixLesMomenten;
    // The layout below is given bare pointers into these names, so they are static, complete
    // before the layout is built, and not changed afterwards. A local list would leave those
    // pointers dangling once the function returned.
    static const std::vector<QByteArray> tijdNamen = [] {
        std::vector<QByteArray> namen;
        for (int dag = 0; dag < DagCount; ++dag) {
            for (int tijd = 0; tijd < TijdenPerDag; ++tijd)
                namen.push_back(Sysutils::Format(QStringLiteral("%s %d %s"),
                                                 {QString(DagPrefixen[dag]), tijd / 2 + 1,
                                                  tijd % 2 == 0 ? QStringLiteral("start") : QStringLiteral("einde")})
                                    .toUtf8());
        }
        return namen;
    }();
    static const TLijnIndeling indeling =
        Kop()
            .Plus({
                Veld::Getal<&L::Fadmgroep>("Adm. groep", 6),
                Veld::Getal<&L::Feenheid>("Module", 6),
            })
            .Plus(Veld::Reeks(DagCount,
                              [](int dag) {
                                  // The day code is a fixed text of two characters ahead of the
                                  // six times of four, so a day takes 26 characters and the seven
                                  // days 182. The data() pointers need an end mark, which the
                                  // string literals in the day tables have.
                                  std::vector<TVeld> rijen{Veld::Vast(DagNamen[dag].data(), DagCodes[dag].data(), 2)};
                                  for (int tijd = 0; tijd < TijdenPerDag; ++tijd) {
                                      // The reverse of the division in WeekTijd and SetWeekTijd;
                                      // Element passes this index to them. The three have to use
                                      // the same order, or a time would be read into another slot
                                      // than its column name says.
                                      const int index = dag * TijdenPerDag + tijd;
                                      rijen.push_back(Veld::Tekst<&L::WeekTijd, &L::SetWeekTijd>(
                                                          tijdNamen[std::size_t(index)].constData(), 4)
                                                          .Element(index));
                                  }
                                  return rijen;
                              }))
            .Plus({Veld::Blanco("blanco's")});
    return indeling;
}

void TMatrixLesMomenten::Check()
{
    TMatrixLijn::Check();
    if (Fadmgroep < 1)
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));
    if (Feenheid < 1)
        AddtoErrors(QStringLiteral("Module is verplicht"));
    for (int dag = 0; dag < DagCount; ++dag) {
        for (int tijd = 0; tijd < TijdenPerDag; ++tijd) {
            // The text is split into two characters for the hour and two for the minute: "0830"
            // gives 8 and 30 and passes, while "2460" fails on the hour. The start values of -1
            // lie outside both ranges, so a part that was not converted cannot count as a correct
            // time.
            const QString& text = FTijden[dag][tijd];
            int uren = -1;
            int minuten = -1;
            const bool goed = TextToInt(text.mid(0, 2), uren) && TextToInt(text.mid(2, 2), minuten) && uren >= 0
                              && uren <= 23 && minuten >= 0 && minuten <= 59;
            if (!goed)
                AddtoErrors(text + QStringLiteral("is geen correcte tijdsaanduiding"));
        }
    }
}
