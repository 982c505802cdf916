#include "Statistischetelling.h"

#include "types/Admtypes.h"

namespace {

using Zerozuzending::ToCode;

const char* const SecundairLabels[30] = {
    "Aantal Anderstalige Nieuwkomers", "Aantal LJ1A", "Aantal LJ2G1", "Aantal LJ1B",
    "Aantal BeroepsVoorbereidend", "Aantal ASO LJ1G2", "Aantal ASO LJ2G2", "Aantal ASO LJ1G3",
    "Aantal ASO LJ2G3", "Aantal ASO LJ3G3", "Aantal TSO LJ1G2", "Aantal TSO LJ2G2",
    "Aantal TSO LJ1G3", "Aantal TSO LJ2G3", "Aantal TSO LJ3G3", "Aantal BSO LJ1G2",
    "Aantal BSO LJ2G2", "Aantal BSO LJ3G2", "Aantal BSO LJ1G3", "Aantal BSO LJ2G3",
    "Aantal BSO LJ3G3", "Aantal BSO LJ1G4", "Aantal BSO LJ2G4", "Aantal BSO LJ3G4",
    "Aantal BSO Modulair", "Aantal KSO LJ1G2", "Aantal KSO LJ2G2", "Aantal KSO LJ1G3",
    "Aantal KSO LJ2G3", "Aantal KSO LJ3G3"};

const char* const BasisLabels[7] = {"Aantal Kleuters", "Aantal Eerste Leerjaar", "Aantal Tweede Leerjaar",
                                    "Aantal Derde Leerjaar", "Aantal Vierde Leerjaar",
                                    "Aantal Vijfde Leerjaar", "Aantal Zesde Leerjaar"};

} // namespace

namespace Statistischetelling {

void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TLeerlingBST>();
}

} // namespace Statistischetelling

// ------------------------------------------------------------ TLeerlingBST

TLeerlingBST::~TLeerlingBST() = default;

QString TLeerlingBST::BerichtDescription() const
{
    return QStringLiteral("Leerling Beperkte Statistische Telling.");
}

int TLeerlingBST::GetSoortGebeurtenis() const
{
    return 10003;
}

TZendingLijnClass TLeerlingBST::LineTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 5:
        return LijnClass<TLeerlingBSTBerichtHeader>();
    case 170:
        return LijnClass<TBSTBasisOnderwijs>();
    case 171:
        return LijnClass<TBSTBuitengewoonBasisOnderwijs>();
    case 172:
        return LijnClass<TBSTSecundairOnderwijs>();
    case 173:
        return LijnClass<TBSTBuitengewoonSecundairOnderwijs>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ TLeerlingBSTBerichtHeader

TLeerlingBSTBerichtHeader::~TLeerlingBSTBerichtHeader() = default;

// Field 5 fills 18-28; the base's fields 5 to 13 follow as 6 to 14.
QString TLeerlingBSTBerichtHeader::GetFieldValues(int index) const
{
    if (index == 5)
        return Spaces(11);
    return TBerichtHeader::GetFieldValues(index > 5 ? index - 1 : index);
}

QString TLeerlingBSTBerichtHeader::GetFieldNames(int index) const
{
    if (index == 5)
        return QStringLiteral("Blanco's");
    return TBerichtHeader::GetFieldNames(index > 5 ? index - 1 : index);
}

int TLeerlingBSTBerichtHeader::GetFieldCount() const
{
    return TBerichtHeader::GetFieldCount() + 1;
}

// ------------------------------------------------------------ TBSTLijn

TBSTLijn::~TBSTLijn() = default;

int TBSTLijn::Aantal(int index) const
{
    return index >= 0 && index < AantalCount() ? FAantallen[size_t(index)] : -1;
}

void TBSTLijn::SetAantal(int index, int value)
{
    if (index >= 0 && index < AantalCount())
        FAantallen[size_t(index)] = value;
}

int TBSTLijn::OpvullingLengte() const
{
    return 210 - 21 - (HeeftVestiging() ? 4 : 0) - 3 * AantalCount();
}

void TBSTLijn::InitLine()
{
    TZerozuLijn::InitLine();
    FInstellingsNummer = -1;
    FHoofdStructuur = hsOnbekend;
    FVestigingsPlaats = -1;
    FTaalStelsel = -1;
    FAantallen.fill(-1);
}

void TBSTLijn::SetLine(const QString& line)
{
    ReadRecordHead(line);
    FInstellingsNummer = ZerozuNumberToInt(line, 13, 6);
    FHoofdStructuur = Admtypes::StringToHS(ZerozuStringToStr(line, 19, 3));
    int pos = 22;
    if (HeeftVestiging()) {
        FVestigingsPlaats = ZerozuNumberToInt(line, 22, 3);
        FTaalStelsel = ZerozuNumberToInt(line, 25, 1);
        pos = 26;
    }
    for (int i = 0; i < AantalCount(); ++i, pos += 3)
        FAantallen[size_t(i)] = ZerozuNumberToInt(line, pos, 3);
    CheckTrailer(line, OpvullingLengte());
}

int TBSTLijn::GetFieldCount() const
{
    return EersteAantalVeld() + AantalCount();
}

QString TBSTLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 1:
    case 2:
    case 3:
        return TZerozuLijn::GetFieldValues(index);
    case 4:
        return ZerozuNumber(FInstellingsNummer, 6);
    case 5:
        return HoofdStructuurToStr(FHoofdStructuur);
    default:
        break;
    }
    if (HeeftVestiging() && index == 6)
        return ZerozuNumber(FVestigingsPlaats, 3);
    if (HeeftVestiging() && index == 7)
        return ZerozuNumber(FTaalStelsel, 1);
    const int aantal = index - EersteAantalVeld();
    if (aantal >= 0 && aantal < AantalCount())
        return ZerozuNumber(FAantallen[size_t(aantal)], 3);
    if (aantal == AantalCount())
        return Spaces(OpvullingLengte());
    return TZerozuLijn::GetFieldValues(index);
}

QString TBSTLijn::GetFieldNames(int index) const
{
    if (index == 4)
        return QStringLiteral("InstellingsNummer");
    if (index == 5)
        return QStringLiteral("HoofdStructuur");
    if (HeeftVestiging() && index == 6)
        return VestigingLabel();
    if (HeeftVestiging() && index == 7)
        return TaalStelselLabel();
    const int aantal = index - EersteAantalVeld();
    if (index > 5 && aantal >= 0 && aantal < AantalCount())
        return AantalLabel(aantal);
    if (index > 5 && aantal == AantalCount())
        return QStringLiteral("Opvulling");
    return TZerozuLijn::GetFieldNames(index);
}

// ------------------------------------------------------------ TBSTBasisOnderwijs

TBSTBasisOnderwijs::~TBSTBasisOnderwijs() = default;

QString TBSTBasisOnderwijs::LineType() const
{
    return QStringLiteral("0170");
}

QString TBSTBasisOnderwijs::AantalLabel(int index) const
{
    return QString::fromLatin1(BasisLabels[index]);
}

QString TBSTBasisOnderwijs::VestigingLabel() const
{
    return QStringLiteral("VestigingsPlaats");
}

QString TBSTBasisOnderwijs::TaalStelselLabel() const
{
    return QStringLiteral("TaalStelsel");
}

// ------------------------------------------------------------ TBSTBuitengewoonBasisOnderwijs

TBSTBuitengewoonBasisOnderwijs::~TBSTBuitengewoonBasisOnderwijs() = default;

QString TBSTBuitengewoonBasisOnderwijs::LineType() const
{
    return QStringLiteral("0171");
}

QString TBSTBuitengewoonBasisOnderwijs::AantalLabel(int index) const
{
    if (index < 6)
        return QStringLiteral("Aantal Kleuter Type %1").arg(index + 2);
    return QStringLiteral("Aantal Basis Type %1").arg(index - 5);
}

QString TBSTBuitengewoonBasisOnderwijs::VestigingLabel() const
{
    return QStringLiteral("Vestigingsplaats");
}

QString TBSTBuitengewoonBasisOnderwijs::TaalStelselLabel() const
{
    return QStringLiteral("Taalstelsel");
}

// ------------------------------------------------------------ TBSTSecundairOnderwijs

TBSTSecundairOnderwijs::~TBSTSecundairOnderwijs() = default;

QString TBSTSecundairOnderwijs::LineType() const
{
    return QStringLiteral("0172");
}

QString TBSTSecundairOnderwijs::AantalLabel(int index) const
{
    return QString::fromLatin1(SecundairLabels[index]);
}

// ------------------------------------------------------------ TBSTBuitengewoonSecundairOnderwijs

TBSTBuitengewoonSecundairOnderwijs::~TBSTBuitengewoonSecundairOnderwijs() = default;

QString TBSTBuitengewoonSecundairOnderwijs::LineType() const
{
    return QStringLiteral("0173");
}

QString TBSTBuitengewoonSecundairOnderwijs::AantalLabel(int index) const
{
    if (index < 7)
        return QStringLiteral("Aantal Type %1").arg(index + 1);
    return QStringLiteral("Aantal OpleidingsVorm %1").arg(index - 6);
}
