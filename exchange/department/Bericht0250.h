#pragma once
// The enrolment records of primary and secondary pupils. `TInschrijvingsLijn`
// holds what all of them carry (establishment, administrative group,
// fundability, philosophy-of-life course, residence arrangement, previous
// school and group) and the pupil's GOK data (homeless, travelling
// population, the languages spoken at home, the mother's education level),
// kept as an array of three-valued flags that the tree view and the fillers
// address by position. `TBOInschrijvingsLijn` is record 0250 of primary
// education; it follows the pupil's identification record 0211.
//
// Layout versions of 0250: 1 (18 fields, no flags), 2 (20 fields, language
// initiation but no flags) and 3 (40 fields). Which one a line takes follows
// the count date, by the same rule for new lines and for the check
// (VersieVoorTellingsDatum).

#include "deptexchange_export.h"

#include "Bericht0211.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

class DEPTEXCHANGE_EXPORT TInschrijvingsLijn : public TTellingLijn
{
public:
    static constexpr int BitCount = 32;

    // Positions of the used flags; 3, 4 and 21 to 31 are unused.
    enum : int
    {
        bitGOKBeschikbaar = 0,
        bitThuisloos = 1,
        bitTrekkendeBevolking = 2,
        // Mother, father, brothers and sisters, friends; each Dutch, French,
        // other, none.
        bitEersteSpreektaal = 5,
        bitLaatsteSpreektaal = 20,
    };

    using TTellingLijn::TTellingLijn;
    ~TInschrijvingsLijn() override;

    qint16 VestigingsPlaats() const { return FVestigingsPlaats; }
    void SetVestigingsPlaats(qint16 value) { FVestigingsPlaats = value; }
    int HuidigeAdmGroep() const { return FHuidigeAdmGroep; }
    void SetHuidigeAdmGroep(int value) { FHuidigeAdmGroep = value; }
    qint8 FinancierBaarheid() const { return FFinancierBaarheid; }
    void SetFinancierBaarheid(qint8 value) { FFinancierBaarheid = value; }
    qint16 Levensbeschouwing() const { return FLevensbeschouwing; }
    void SetLevensbeschouwing(qint16 value) { FLevensbeschouwing = value; }
    qint8 DoelGroepLeerling() const { return FDoelGroepLeerling; }
    void SetDoelGroepLeerling(qint8 value) { FDoelGroepLeerling = value; }
    int VorigeInstelling() const { return FVorigeInstelling; }
    void SetVorigeInstelling(int value) { FVorigeInstelling = value; }
    int VorigeAdmgroep() const { return FVorigeAdmgroep; }
    void SetVorigeAdmgroep(int value) { FVorigeAdmgroep = value; }
    qint8 VerblijfsRegeling() const { return FVerblijfsRegeling; }
    void SetVerblijfsRegeling(qint8 value) { FVerblijfsRegeling = value; }
    int OpleidingsNiveauMoeder() const { return FOpleidingsNiveauMoeder; }
    void SetOpleidingsNiveauMoeder(int value) { FOpleidingsNiveauMoeder = value; }

    // One flag by its 0-based position; a position outside 0..31 raises
    // EQumoError.
    TZerozuBoolean GetBit(int index) const;
    void Setbit(int index, TZerozuBoolean value);

    TZerozuBoolean GOKBeschikbaar() const { return GetBit(0); }
    void SetGOKBeschikbaar(TZerozuBoolean value) { Setbit(0, value); }
    TZerozuBoolean Thuisloos() const { return GetBit(1); }
    void SetThuisloos(TZerozuBoolean value) { Setbit(1, value); }
    TZerozuBoolean TrekkendeBevolking() const { return GetBit(2); }
    void SetTrekkendeBevolking(TZerozuBoolean value) { Setbit(2, value); }
    TZerozuBoolean SpreektaalMoederNederlands() const { return GetBit(5); }
    void SetSpreektaalMoederNederlands(TZerozuBoolean value) { Setbit(5, value); }
    TZerozuBoolean SpreektaalMoederFrans() const { return GetBit(6); }
    void SetSpreektaalMoederFrans(TZerozuBoolean value) { Setbit(6, value); }
    TZerozuBoolean SpreektaalMoederAndere() const { return GetBit(7); }
    void SetSpreektaalMoederAndere(TZerozuBoolean value) { Setbit(7, value); }
    TZerozuBoolean SpreektaalMoederGeen() const { return GetBit(8); }
    void SetSpreektaalMoederGeen(TZerozuBoolean value) { Setbit(8, value); }
    TZerozuBoolean SpreektaalVaderNederlands() const { return GetBit(9); }
    void SetSpreektaalVaderNederlands(TZerozuBoolean value) { Setbit(9, value); }
    TZerozuBoolean SpreektaalVaderFrans() const { return GetBit(10); }
    void SetSpreektaalVaderFrans(TZerozuBoolean value) { Setbit(10, value); }
    TZerozuBoolean SpreektaalVaderAndere() const { return GetBit(11); }
    void SetSpreektaalVaderAndere(TZerozuBoolean value) { Setbit(11, value); }
    TZerozuBoolean SpreektaalVaderGeen() const { return GetBit(12); }
    void SetSpreektaalVaderGeen(TZerozuBoolean value) { Setbit(12, value); }
    TZerozuBoolean SpreektaalBroerZusNederlands() const { return GetBit(13); }
    void SetSpreektaalBroerZusNederlands(TZerozuBoolean value) { Setbit(13, value); }
    TZerozuBoolean SpreektaalBroerZusFrans() const { return GetBit(14); }
    void SetSpreektaalBroerZusFrans(TZerozuBoolean value) { Setbit(14, value); }
    TZerozuBoolean SpreektaalBroerZusAndere() const { return GetBit(15); }
    void SetSpreektaalBroerZusAndere(TZerozuBoolean value) { Setbit(15, value); }
    TZerozuBoolean SpreektaalBroerZusGeen() const { return GetBit(16); }
    void SetSpreektaalBroerZusGeen(TZerozuBoolean value) { Setbit(16, value); }
    TZerozuBoolean SpreektaalVriendenNederlands() const { return GetBit(17); }
    void SetSpreektaalVriendenNederlands(TZerozuBoolean value) { Setbit(17, value); }
    TZerozuBoolean SpreektaalVriendenFrans() const { return GetBit(18); }
    void SetSpreektaalVriendenFrans(TZerozuBoolean value) { Setbit(18, value); }
    TZerozuBoolean SpreektaalVriendenAndere() const { return GetBit(19); }
    void SetSpreektaalVriendenAndere(TZerozuBoolean value) { Setbit(19, value); }
    TZerozuBoolean SpreektaalVriendenGeen() const { return GetBit(20); }
    void SetSpreektaalVriendenGeen(TZerozuBoolean value) { Setbit(20, value); }

    // A new line has every number -1 and every flag empty.
    void Check() override;

    // The line whose index is this line's sequence number minus 1: the
    // pupil's identification record in a message built in order; nullptr
    // when that line is missing or of another kind.
    TIdentificatieLijn* Identificatierecord() const;

    // No spoken-language flag and no mother's education level may be filled.
    void CheckGOKEmpty();
    // The spoken-language flags and the mother's education level as the GOK
    // availability flag asks: all filled when available, none when not.
    void CheckGOKvelden();

protected:
    // The GOK fields the enrolment records end with: homeless, travelling
    // population, GOK data available, the sixteen spoken languages and the
    // mother's education level.
    static const TLijnIndeling& GOK();

private:
    qint16 FVestigingsPlaats = -1;
    int FHuidigeAdmGroep = -1;
    qint8 FFinancierBaarheid = -1;
    qint16 FLevensbeschouwing = -1;
    qint8 FDoelGroepLeerling = -1;
    int FVorigeInstelling = -1;
    int FVorigeAdmgroep = -1;
    qint8 FVerblijfsRegeling = -1;
    int FOpleidingsNiveauMoeder = -1;
    std::array<TZerozuBoolean, BitCount> FBits{};
};

// Record 0250: the enrolment of a primary-school pupil (main structures 111,
// 121, 211, 221).
class DEPTEXCHANGE_EXPORT TBOInschrijvingsLijn : public TInschrijvingsLijn
{
public:
    using TInschrijvingsLijn::TInschrijvingsLijn;
    ~TBOInschrijvingsLijn() override;

    qint8 OnderwijsTaal() const { return FOnderwijsTaal; }
    void SetOnderwijsTaal(qint8 value) { FOnderwijsTaal = value; }
    qint8 TweedeTaal() const { return FTweedeTaal; }
    void SetTweedeTaal(qint8 value) { FTweedeTaal = value; }
    qint8 AndersTaligeNieuwkomer() const { return FAndersTaligeNieuwkomer; }
    void SetAndersTaligeNieuwkomer(qint8 value) { FAndersTaligeNieuwkomer = value; }
    bool TaalInitiatieFrans() const { return FTaalInitiatieFrans; }
    void SetTaalInitiatieFrans(bool value) { FTaalInitiatieFrans = value; }
    // Language code; -1 (written "9999") when none.
    int TaalinitiatieAndere() const { return FTaalinitiatieAndere; }
    void SetTaalinitiatieAndere(int value) { FTaalinitiatieAndere = value; }

    // The layout version for a count date: 1 before 1 October 2006, 2 up to
    // 31 August 2007, 3 from 1 September 2007 (and without a date).
    static int VersieVoorTellingsDatum(const QDate& tellingsDatum);

    // The version of the message's count date.
    void InitLine() override;
    QString LineType() const override;
    // 18, 20 or 40 fields by version.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

    // Whether the GOK data are required: always outside special education,
    // in special education only for a few groups and institutions.
    bool GOKVerplichting() const;

private:
    // Written only in the versions that have them, as 0 in the others.
    int AndersTaligeNieuwkomerInLijn() const;
    int DoelGroepInLijn() const;

    qint8 FOnderwijsTaal = -1;
    qint8 FTweedeTaal = -1;
    qint8 FAndersTaligeNieuwkomer = -1;
    bool FTaalInitiatieFrans = false;
    int FTaalinitiatieAndere = -1;
};
