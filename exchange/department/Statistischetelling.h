#pragma once
// The limited statistical count of pupils ("Leerling Beperkte Statistische
// Telling.", event 10003): one message per school whose lines give head
// counts per grade or type for one establishment of one institution. The
// lines carry no pupil: after the common head come the institution, the main
// structure and then counts of three digits (an unknown count, -1, is
// written 000).

#include "deptexchange_export.h"

#include "Zerozuzending.h"

#include <QString>

#include <array>

class DEPTEXCHANGE_EXPORT TLeerlingBST : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TLeerlingBST() override;

    QString BerichtDescription() const override;
    // 0005 header, 0170 to 0173, 9995 end.
    TZendingLijnClass LineTypeClass(const QString& type) override;
    int GetSoortGebeurtenis() const override;
};

// The plain message header. Positions 18-28 hold no field here; they are
// written as blanks so the record keeps its 210 positions.
class DEPTEXCHANGE_EXPORT TLeerlingBSTBerichtHeader : public TBerichtHeader
{
public:
    using TBerichtHeader::TBerichtHeader;
    ~TLeerlingBSTBerichtHeader() override;

    const TLijnIndeling& Indeling() const override;
};

// The base of the count lines: institution (13-18) and main structure
// (19-21), an optional establishment and language system, then the counts.
class DEPTEXCHANGE_EXPORT TBSTLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TBSTLijn() override;

    static constexpr int MaxAantallen = 30;

    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    THoofdStructuur HoofdStructuur() const { return FHoofdStructuur; }
    void SetHoofdStructuur(THoofdStructuur value) { FHoofdStructuur = value; }
    int VestigingsPlaats() const { return FVestigingsPlaats; }
    void SetVestigingsPlaats(int value) { FVestigingsPlaats = value; }

    // The counts in line order, from 0; -1 outside the line's counts.
    int Aantal(int index) const;
    // A count outside the line's counts is ignored.
    void SetAantal(int index, int value);
    // How many counts the line has.
    virtual int AantalCount() const = 0;
    // Whether establishment (22-24) and language system (25) precede the
    // counts.
    virtual bool HeeftVestiging() const { return false; }

    // Institution -1, no main structure, establishment and language system
    // -1, every count -1.
    void InitLine() override;

protected:
    // The record head with institution and main structure (1-21).
    static const TLijnIndeling& Kop();

    int FTaalStelsel = -1;

private:
    int FInstellingsNummer = -1;
    THoofdStructuur FHoofdStructuur = hsOnbekend;
    int FVestigingsPlaats = -1;
    std::array<int, MaxAantallen> FAantallen{};
};

#define QUMO_BST_AANTAL(Name, index)                                                                               \
    int Name() const { return Aantal(index); }                                                                     \
    void Set##Name(int value) { SetAantal(index, value); }

// 0170: ordinary primary education.
class DEPTEXCHANGE_EXPORT TBSTBasisOnderwijs : public TBSTLijn
{
public:
    using TBSTLijn::TBSTLijn;
    ~TBSTBasisOnderwijs() override;

    int TaalStelsel() const { return FTaalStelsel; }
    void SetTaalStelsel(int value) { FTaalStelsel = value; }
    QUMO_BST_AANTAL(AantalKleuters, 0)
    QUMO_BST_AANTAL(AantalEersteLeerjaar, 1)
    QUMO_BST_AANTAL(AantalTweedeLeerjaar, 2)
    QUMO_BST_AANTAL(AantalDerdeLeerjaar, 3)
    QUMO_BST_AANTAL(AantalVierdeLeerjaar, 4)
    QUMO_BST_AANTAL(AantalVijfdeLeerjaar, 5)
    QUMO_BST_AANTAL(AantalZesdeLeerjaar, 6)

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    int AantalCount() const override;
    bool HeeftVestiging() const override { return true; }
};

// 0171: special primary education.
class DEPTEXCHANGE_EXPORT TBSTBuitengewoonBasisOnderwijs : public TBSTLijn
{
public:
    using TBSTLijn::TBSTLijn;
    ~TBSTBuitengewoonBasisOnderwijs() override;

    int Taalstelsel() const { return FTaalStelsel; }
    void SetTaalstelsel(int value) { FTaalStelsel = value; }
    QUMO_BST_AANTAL(AantalKleuterType2, 0)
    QUMO_BST_AANTAL(AantalKleuterType3, 1)
    QUMO_BST_AANTAL(AantalKleuterType4, 2)
    QUMO_BST_AANTAL(AantalKleuterType5, 3)
    QUMO_BST_AANTAL(AantalKleuterType6, 4)
    QUMO_BST_AANTAL(AantalKleuterType7, 5)
    QUMO_BST_AANTAL(AantalBasisType1, 6)
    QUMO_BST_AANTAL(AantalBasisType2, 7)
    QUMO_BST_AANTAL(AantalBasisType3, 8)
    QUMO_BST_AANTAL(AantalBasisType4, 9)
    QUMO_BST_AANTAL(AantalBasisType5, 10)
    QUMO_BST_AANTAL(AantalBasisType6, 11)
    QUMO_BST_AANTAL(AantalBasisType7, 12)
    QUMO_BST_AANTAL(AantalBasisType8, 13)

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    int AantalCount() const override;
    bool HeeftVestiging() const override { return true; }
};

// 0172: ordinary secondary education; no establishment.
class DEPTEXCHANGE_EXPORT TBSTSecundairOnderwijs : public TBSTLijn
{
public:
    using TBSTLijn::TBSTLijn;
    ~TBSTSecundairOnderwijs() override;

    QUMO_BST_AANTAL(AantalAnderstaligeNieuwKomers, 0)
    QUMO_BST_AANTAL(AantalLJ1A, 1)
    QUMO_BST_AANTAL(AantalLJ2G1, 2)
    QUMO_BST_AANTAL(AantalLJ1B, 3)
    QUMO_BST_AANTAL(AantalBeroepsVoorbereidend, 4)
    QUMO_BST_AANTAL(AantalASOLJ1G2, 5)
    QUMO_BST_AANTAL(AantalASOLJ2G2, 6)
    QUMO_BST_AANTAL(AantalASOLJ1G3, 7)
    QUMO_BST_AANTAL(AantalASOLJ2G3, 8)
    QUMO_BST_AANTAL(AantalASOLJ3G3, 9)
    QUMO_BST_AANTAL(AantalTSOLJ1G2, 10)
    QUMO_BST_AANTAL(AantalTSOLJ2G2, 11)
    QUMO_BST_AANTAL(AantalTSOLJ1G3, 12)
    QUMO_BST_AANTAL(AantalTSOLJ2G3, 13)
    QUMO_BST_AANTAL(AantalTSOLJ3G3, 14)
    QUMO_BST_AANTAL(AantalBSOLJ1G2, 15)
    QUMO_BST_AANTAL(AantalBSOLJ2G2, 16)
    QUMO_BST_AANTAL(AantalBSOLJ3G2, 17)
    QUMO_BST_AANTAL(AantalBSOLJ1G3, 18)
    QUMO_BST_AANTAL(AantalBSOLJ2G3, 19)
    QUMO_BST_AANTAL(AantalBSOLJ3G3, 20)
    QUMO_BST_AANTAL(AantalBSOLJ1G4, 21)
    QUMO_BST_AANTAL(AantalBSOLJ2G4, 22)
    QUMO_BST_AANTAL(AantalBSOLJ3G4, 23)
    QUMO_BST_AANTAL(AantalBSOModulair, 24)
    QUMO_BST_AANTAL(AantalKSOLJ1G2, 25)
    QUMO_BST_AANTAL(AantalKSOLJ2G2, 26)
    QUMO_BST_AANTAL(AantalKSOLJ1G3, 27)
    QUMO_BST_AANTAL(AantalKSOLJ2G3, 28)
    QUMO_BST_AANTAL(AantalKSOLJ3G3, 29)

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    int AantalCount() const override;
};

// 0173: special secondary education; no establishment.
class DEPTEXCHANGE_EXPORT TBSTBuitengewoonSecundairOnderwijs : public TBSTLijn
{
public:
    using TBSTLijn::TBSTLijn;
    ~TBSTBuitengewoonSecundairOnderwijs() override;

    QUMO_BST_AANTAL(AantalType1, 0)
    QUMO_BST_AANTAL(AantalType2, 1)
    QUMO_BST_AANTAL(AantalType3, 2)
    QUMO_BST_AANTAL(AantalType4, 3)
    QUMO_BST_AANTAL(AantalType5, 4)
    QUMO_BST_AANTAL(AantalType6, 5)
    QUMO_BST_AANTAL(AantalType7, 6)
    QUMO_BST_AANTAL(AantalOpleidingsVorm1, 7)
    QUMO_BST_AANTAL(AantalOpleidingsVorm2, 8)
    QUMO_BST_AANTAL(AantalOpleidingsVorm3, 9)
    QUMO_BST_AANTAL(AantalOpleidingsVorm4, 10)

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    int AantalCount() const override;
};

#undef QUMO_BST_AANTAL

namespace Statistischetelling {

// Enters TLeerlingBST in the registry.
DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Statistischetelling
