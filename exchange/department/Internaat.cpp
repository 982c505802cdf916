#include "Internaat.h"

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

QString TInternaatTellingBerichtHeader::GetFieldValues(int index) const
{
    // The boarders come from every kind of school: the message has no main
    // structure of its own.
    if (index == 7)
        return QStringLiteral("000");
    return TTellingBerichtHeader::GetFieldValues(index);
}

void TInternaatTellingBerichtHeader::SetHoofdStructuur(THoofdStructuur value)
{
    TBerichtHeader::SetHoofdStructuur(value);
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
    FLeerlingHoofdstructuur = Zerozuzending::GeenStructuurBij999(value);
}

void TInternInschrijvingsLijn::InitLine()
{
    TTellingLijn::InitLine();
    FVestigingsPLaats = -1;
    FLeerlingSchool = 0;
    FLeerlingHoofdstructuur = hsOnbekend;
    FLeerlingStamboekNummer = 0;
}

QString TInternInschrijvingsLijn::LineType() const
{
    return QStringLiteral("00252");
}

int TInternInschrijvingsLijn::GetFieldCount() const
{
    return 11;
}

void TInternInschrijvingsLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FVestigingsPLaats = ZerozuNumberToInt(line, 31, 3);
    FLeerlingSchool = ZerozuNumberToInt(line, 34, 6);
    // "999" in the school fields of this record stands for no structure.
    FLeerlingHoofdstructuur =
        Zerozuzending::GeenStructuurBij999(Admtypes::StringToHS(ZerozuStringToStr(line, 40, 3)));
    FLeerlingStamboekNummer = ZerozuNumberToInt(line, 43, 9);
    CheckTrailer(line, 159);
}

QString TInternInschrijvingsLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 7:
        return ZerozuNumber(FVestigingsPLaats, 3);
    case 8:
        return ZerozuNumber(FLeerlingSchool, 6);
    case 9:
        return FLeerlingHoofdstructuur == hsOnbekend ? QStringLiteral("999")
                                                     : HoofdStructuurToStr(FLeerlingHoofdstructuur);
    case 10:
        return ZerozuNumber(FLeerlingStamboekNummer, 9);
    case 11:
        return Spaces(159);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TInternInschrijvingsLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 7:
        return QStringLiteral("VestigingsPlaats");
    case 8:
        return QStringLiteral("InstellingsNummer");
    case 9:
        return QStringLiteral("HoofdStructuur");
    case 10:
        return QStringLiteral("Stamboeknummer");
    case 11:
        return QStringLiteral("Opvulling");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TInternInschrijvingsLijn::Check()
{
    TTellingLijn::Check();
    const bool geenStructuur = FLeerlingHoofdstructuur == hsOnbekend;
    if (geenStructuur && !IsEuropeseSchool(FLeerlingSchool))
        AddtoErrors(QStringLiteral("Hoofdstructuur 999 kan maar voor de europese scholen"));
    if (geenStructuur && FLeerlingStamboekNummer != 0)
        AddtoErrors(QStringLiteral("Stamboeknummer moet 0 zijn voor onbekende hoofdstructuur"));
    if (!geenStructuur && FLeerlingStamboekNummer == 0)
        AddtoErrors(QStringLiteral("Stamboeknummer in de school is verplicht"));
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
    intern.SetLeerlingHoofdstructuur(Admtypes::StringToHS(Tekst(FLeerlingHoofdstructuur).trimmed()));
    intern.SetLeerlingStamboekNummer(Internaat::GetalOfNul(Tekst(FLeerlingStamboekNummer)));
}
