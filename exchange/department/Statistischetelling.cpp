/*
 * Turns the limited pupil count into fixed-position lines. The message maps a record type to its
 * line class, and each line class supplies a layout joining a common head, its count fields and a
 * closing filler; two of them put establishment and language system before the counts. The label
 * arrays drive everything: their length sets how many counts a line accepts and how many fields it
 * has, and their order ties each field to an index in the shared count array of the base line.
 * Layouts are built on first use and shared by all lines of a class, so they cannot depend on one
 * line's values.
 */
#include "Statistischetelling.h"

#include "Lijnindeling.h"

#include "types/Admtypes.h"

namespace {

using Zerozuzending::ToCode;

// The order fixes both the position in the record and the index used by the accessors in the
// header, so a label moved here silently shifts counts. Thirty labels fill MaxAantallen exactly;
// one more would let an index past the end of FAantallen through the range check.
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

// Nursery types 2 to 7 take indexes 0 to 5 and primary types 1 to 8 take 6 to 13, so a type number
// is not its index.
const char* const BuitengewoonBasisLabels[14] = {
    "Aantal Kleuter Type 2", "Aantal Kleuter Type 3", "Aantal Kleuter Type 4", "Aantal Kleuter Type 5",
    "Aantal Kleuter Type 6", "Aantal Kleuter Type 7", "Aantal Basis Type 1",   "Aantal Basis Type 2",
    "Aantal Basis Type 3",   "Aantal Basis Type 4",   "Aantal Basis Type 5",   "Aantal Basis Type 6",
    "Aantal Basis Type 7",   "Aantal Basis Type 8"};

const char* const BuitengewoonSecundairLabels[11] = {
    "Aantal Type 1", "Aantal Type 2", "Aantal Type 3", "Aantal Type 4",
    "Aantal Type 5", "Aantal Type 6", "Aantal Type 7", "Aantal OpleidingsVorm 1",
    "Aantal OpleidingsVorm 2", "Aantal OpleidingsVorm 3", "Aantal OpleidingsVorm 4"};

// One count of three digits per label, in the order of the labels.
template<std::size_t N>
std::vector<TVeld> Aantallen(const char* const (&labels)[N])
{
    // The same i selects the label and the element read or written through Aantal and SetAantal,
    // which keeps name and value paired.
    return Veld::Reeks(int(N), [&labels](int i) {
        return Veld::Getal<&TBSTLijn::Aantal, &TBSTLijn::SetAantal>(labels[i], 3).Element(i);
    });
}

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
    // The type is compared as a number, so "0170" matches 170. Keep leading zeros out of the
    // cases: 0170 in C++ is octal and means 120.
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

// Positions 18-28 are blank.
const TLijnIndeling& TLeerlingBSTBerichtHeader::Indeling() const
{
    // Eleven blanks cover 18 up to and including 28; another width would shift whatever follows.
    static const TLijnIndeling indeling = KopMet({Veld::Blanco("Blanco's", 11)});
    return indeling;
}

// ------------------------------------------------------------ TBSTLijn

TBSTLijn::~TBSTLijn() = default;

int TBSTLijn::Aantal(int index) const
{
    // The limit is the line's own count, not the array size: index 7 on a 0170 line gives -1
    // although the array has 30 slots.
    return index >= 0 && index < AantalCount() ? FAantallen[size_t(index)] : -1;
}

void TBSTLijn::SetAantal(int index, int value)
{
    if (index >= 0 && index < AantalCount())
        FAantallen[size_t(index)] = value;
}

void TBSTLijn::InitLine()
{
    TZerozuLijn::InitLine();
    // The array's initialiser leaves zeros, which would read as real counts of nobody; -1 marks
    // them as unknown.
    FAantallen.fill(-1);
}

const TLijnIndeling& TBSTLijn::Kop()
{
    // The qualified call is needed: plain Kop() would call this function again while its static is
    // still being built.
    static const TLijnIndeling kop = TZerozuLijn::Kop().Plus(Veld::InstellingEnHoofdStructuur<TBSTLijn>());
    return kop;
}

// ------------------------------------------------------------ TBSTBasisOnderwijs

TBSTBasisOnderwijs::~TBSTBasisOnderwijs() = default;

QString TBSTBasisOnderwijs::LineType() const
{
    return QStringLiteral("0170");
}

int TBSTBasisOnderwijs::AantalCount() const
{
    return int(std::size(BasisLabels));
}

const TLijnIndeling& TBSTBasisOnderwijs::Indeling() const
{
    using L = TBSTBasisOnderwijs;
    // FTaalStelsel is protected in the base, so its member pointer has to be formed through this
    // class. The counts start at 26, after the language system, and count i begins at 26 + 3 * i;
    // the seventh ends at 46.
    static const TLijnIndeling indeling = Kop()
        .Plus({
            Veld::Getal<&L::VestigingsPlaats, &L::SetVestigingsPlaats>("VestigingsPlaats", 3),
            Veld::Getal<&L::FTaalStelsel>("TaalStelsel", 1),
        })
        .Plus(Aantallen(BasisLabels))
        .Plus({Veld::Opvulling()});
    return indeling;
}

// ------------------------------------------------------------ TBSTBuitengewoonBasisOnderwijs

TBSTBuitengewoonBasisOnderwijs::~TBSTBuitengewoonBasisOnderwijs() = default;

QString TBSTBuitengewoonBasisOnderwijs::LineType() const
{
    return QStringLiteral("0171");
}

int TBSTBuitengewoonBasisOnderwijs::AantalCount() const
{
    return int(std::size(BuitengewoonBasisLabels));
}

const TLijnIndeling& TBSTBuitengewoonBasisOnderwijs::Indeling() const
{
    using L = TBSTBuitengewoonBasisOnderwijs;
    // Fourteen counts run from 26 to 67; primary type 1, index 6, stands at 44-46.
    static const TLijnIndeling indeling = Kop()
        .Plus({
            Veld::Getal<&L::VestigingsPlaats, &L::SetVestigingsPlaats>("Vestigingsplaats", 3),
            Veld::Getal<&L::FTaalStelsel>("Taalstelsel", 1),
        })
        .Plus(Aantallen(BuitengewoonBasisLabels))
        .Plus({Veld::Opvulling()});
    return indeling;
}

// ------------------------------------------------------------ TBSTSecundairOnderwijs

TBSTSecundairOnderwijs::~TBSTSecundairOnderwijs() = default;

QString TBSTSecundairOnderwijs::LineType() const
{
    return QStringLiteral("0172");
}

int TBSTSecundairOnderwijs::AantalCount() const
{
    return int(std::size(SecundairLabels));
}

const TLijnIndeling& TBSTSecundairOnderwijs::Indeling() const
{
    // Without establishment and language system the counts start at 22, so the thirtieth stands at
    // 109-111.
    static const TLijnIndeling indeling = Kop().Plus(Aantallen(SecundairLabels)).Plus({Veld::Opvulling()});
    return indeling;
}

// ------------------------------------------------------------ TBSTBuitengewoonSecundairOnderwijs

TBSTBuitengewoonSecundairOnderwijs::~TBSTBuitengewoonSecundairOnderwijs() = default;

QString TBSTBuitengewoonSecundairOnderwijs::LineType() const
{
    return QStringLiteral("0173");
}

int TBSTBuitengewoonSecundairOnderwijs::AantalCount() const
{
    return int(std::size(BuitengewoonSecundairLabels));
}

const TLijnIndeling& TBSTBuitengewoonSecundairOnderwijs::Indeling() const
{
    // Eleven counts from 22 to 54, the seven types before the four training forms; the first form,
    // index 7, stands at 43-45.
    static const TLijnIndeling indeling =
        Kop().Plus(Aantallen(BuitengewoonSecundairLabels)).Plus({Veld::Opvulling()});
    return indeling;
}
