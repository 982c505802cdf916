/*
 * Defines the boarding count message: which line class belongs to which record type, how the
 * header and the 0252 line are laid out, and when a 0252 line is in error. A 0252 line gets its
 * values in two ways, from a text through the rows of Indeling or from dataset fields through
 * TRecord252Vuller. Both end in the same members, so Check judges them alike. A pupil without a
 * main structure is hsOnbekend throughout and becomes "999" just in the written record.
 */
#include "Internaat.h"

#include "Lijnindeling.h"

#include "db/Db.h"
#include "types/Admtypes.h"

namespace {

using Zerozuzending::ToCode;

} // namespace

namespace Internaat {

void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TInternaatTellingBericht>();
}

// Blanks around the digits are dropped first, so " 12 " gives 12. An empty text, "12a" and a
// number too large for an int fail the conversion and give 0, which Check reports for an
// establishment.
int GetalOfNul(const QString& tekst)
{
    bool ok = false;
    const int value = tekst.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace Internaat

// ------------------------------------------------------------ TInternaatTellingBericht

TInternaatTellingBericht::~TInternaatTellingBericht() = default;

QString TInternaatTellingBericht::BerichtDescription() const
{
    return QStringLiteral("Internaat telling");
}

int TInternaatTellingBericht::GetSoortGebeurtenis() const
{
    return 10008;
}

TZendingLijnClass TInternaatTellingBericht::LineTypeClass(const QString& type)
{
    // The cases are plain numbers because ToCode has turned the type text into one; 252 belongs to
    // the line whose LineType is "00252". A type outside these four gets nullptr.
    switch (ToCode(type)) {
    case 5:
        return LijnClass<TInternaatTellingBerichtHeader>();
    case 211:
        return LijnClass<TIdentificatieLijn>();
    case 252:
        return LijnClass<TInternInschrijvingsLijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ TInternaatTellingBerichtHeader

TInternaatTellingBerichtHeader::~TInternaatTellingBerichtHeader() = default;

THoofdStructuur TInternaatTellingBerichtHeader::GeenHoofdStructuur() const
{
    return hsOnbekend;
}

// The boarders come from every kind of school: the message has no main
// structure of its own, and "000" is written whatever was read.
const TLijnIndeling& TInternaatTellingBerichtHeader::Indeling() const
{
    using L = TInternaatTellingBerichtHeader;
    // Built once, on the first call, and shared by all header lines, since a layout holds no
    // values of a line. Vervang finds the row by its name, so the base layout must keep a row
    // called "HoofdStructuur". The getter yields hsOnbekend while the setter still receives what
    // was read.
    static const TLijnIndeling indeling = TTellingBerichtHeader::Indeling().Vervang(
        "HoofdStructuur", Veld::HoofdStructuur<&L::GeenHoofdStructuur, &L::SetHoofdStructuur>("HoofdStructuur"));
    return indeling;
}

void TInternaatTellingBerichtHeader::SetHoofdStructuur(THoofdStructuur value)
{
    TBerichtHeader::SetHoofdStructuur(value);
    // Set after the base call, so that this destination is the one that remains.
    SetBestemming(QStringLiteral("SBTSEC"));
}

// ------------------------------------------------------------ TInternInschrijvingsLijn

TInternInschrijvingsLijn::~TInternInschrijvingsLijn() = default;

bool TInternInschrijvingsLijn::IsEuropeseSchool(int instellingsNummer)
{
    return instellingsNummer == 107052 || instellingsNummer == 107061 || instellingsNummer == 107078 ||
           instellingsNummer == 115998;
}

void TInternInschrijvingsLijn::SetLeerlingHoofdstructuur(THoofdStructuur value)
{
    // Reading a record and filling from the dataset can both deliver hs999; turning it into none
    // here lets Check test for hsOnbekend alone.
    FLeerlingHoofdstructuur = Zerozuzending::GeenStructuurBij999(value);
}

QString TInternInschrijvingsLijn::LineType() const
{
    return QStringLiteral("00252");
}

const TLijnIndeling& TInternInschrijvingsLijn::Indeling() const
{
    using L = TInternInschrijvingsLijn;
    // These four fields take 3 + 6 + 3 + 9 = 21 characters after the head, and Opvulling takes
    // what is left of the record.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FVestigingsPLaats>("VestigingsPlaats", 3),
        Veld::Getal<&L::FLeerlingSchool>("InstellingsNummer", 6),
        Veld::HoofdStructuurOf999<&L::FLeerlingHoofdstructuur>("HoofdStructuur"),
        Veld::Getal<&L::FLeerlingStamboekNummer>("Stamboeknummer", 9),
        Veld::Opvulling(),
    });
    return indeling;
}

void TInternInschrijvingsLijn::Check()
{
    TTellingLijn::Check();
    // Structure and register number go together: school 107052 without a structure needs number 0,
    // while a pupil with a structure needs a number other than 0. One line can collect several of
    // these errors.
    const bool geenStructuur = FLeerlingHoofdstructuur == hsOnbekend;
    if (geenStructuur && !IsEuropeseSchool(FLeerlingSchool))
        AddtoErrors(QStringLiteral("Hoofdstructuur 999 kan maar voor de europese scholen"));
    if (geenStructuur && FLeerlingStamboekNummer != 0)
        AddtoErrors(QStringLiteral("Stamboeknummer moet 0 zijn voor onbekende hoofdstructuur"));
    if (!geenStructuur && FLeerlingStamboekNummer == 0)
        AddtoErrors(QStringLiteral("Stamboeknummer in de school is verplicht"));
    // Catches both the -1 of a new line and the 0 that the filler stores for a missing code.
    if (FVestigingsPLaats <= 0)
        AddtoErrors(QStringLiteral("Vestigingsplaats is verplicht"));
}

// ------------------------------------------------------------ TRecord252Vuller

TRecord252Vuller::~TRecord252Vuller() = default;

void TRecord252Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FVestigingsPlaats = FindField(QStringLiteral("VP_CODE"));
    FLeerlingSchool = FindField(QStringLiteral("LL_INSTELLINGSNUMMER"));
    FLeerlingHoofdstructuur = FindField(QStringLiteral("LL_HOOFDSTRUCTUUR"));
    FLeerlingStamboekNummer = FindField(QStringLiteral("LL_STAMBOEKNUMMER"));
}

void TRecord252Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& intern = LijnAls<TInternInschrijvingsLijn>(lijn);
    intern.SetVestigingsPLaats(Internaat::GetalOfNul(Tekst(FVestigingsPlaats)));
    intern.SetLeerlingSchool(Internaat::GetalOfNul(Tekst(FLeerlingSchool)));
    // Goes through the setter, so a "999" in the dataset also ends as no structure.
    intern.SetLeerlingHoofdstructuur(Admtypes::StringToHS(Tekst(FLeerlingHoofdstructuur).trimmed()));
    intern.SetLeerlingStamboekNummer(Internaat::GetalOfNul(Tekst(FLeerlingStamboekNummer)));
}
