#pragma once
// The equal-opportunity count ("GOK telling", event 10012) of a school on
// 1 February: one line (0270) per pupil with the pupil's school, main
// structure and establishment and five indicators. The line carries no pupil
// identity; its tags tie it to the pupil, registration and career rows it was
// made from.

#include "deptexchange_export.h"

#include "Lijnvuller.h"
#include "Zerozuleerlingentelling.h"

#include <QString>

class TField;

class DEPTEXCHANGE_EXPORT TGOKTellingBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TGOKTellingBericht() override;

    QString BerichtDescription() const override;
    TZendingLijnClass LineTypeClass(const QString& type) override;
    int GetSoortGebeurtenis() const override;
};

// The pupil-count header layout; "111" and "211" go to "SBTBAS", "311" to
// "SBTSEC".
class DEPTEXCHANGE_EXPORT TGOKTellingBerichtHeader : public TTellingBerichtHeader
{
public:
    using TTellingBerichtHeader::TTellingBerichtHeader;
    ~TGOKTellingBerichtHeader() override;

    void SetHoofdStructuur(THoofdStructuur value) override;
    // The count is of nursery, primary or ordinary secondary education, on
    // 1 February.
    void Check() override;
};

// Record 0270: the school head and five J/N indicators.
class DEPTEXCHANGE_EXPORT TGOKTellingLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TGOKTellingLijn() override;

    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    THoofdStructuur HoofdStructuur() const { return FHoofdStructuur; }
    void SetHoofdStructuur(THoofdStructuur value) { FHoofdStructuur = value; }
    int Vestigingsplaats() const { return FVestigingsplaats; }
    void SetVestigingsplaats(int value) { FVestigingsplaats = value; }
    bool Vervangingsinkomen() const { return FVervangingsinkomen; }
    void SetVervangingsinkomen(bool value) { FVervangingsinkomen = value; }
    bool Thuisloos() const { return FThuisloos; }
    void SetThuisloos(bool value) { FThuisloos = value; }
    bool TrekkendeBevolking() const { return FTrekkendeBevolking; }
    void SetTrekkendeBevolking(bool value) { FTrekkendeBevolking = value; }
    bool LageOpleidingMoeder() const { return FLageOpleidingMoeder; }
    void SetLageOpleidingMoeder(bool value) { FLageOpleidingMoeder = value; }
    bool ThuistaalGeenNL() const { return FThuistaalGeenNL; }
    void SetThuistaalGeenNL(bool value) { FThuistaalGeenNL = value; }

    // A new line: institution -1, establishment 0, no structure, every
    // indicator false.
    QString LineType() const override;
    // The indicators are "J" or "N"; any other character reads as false.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FInstellingsNummer = -1;
    THoofdStructuur FHoofdStructuur = hsOnbekend;
    int FVestigingsplaats = 0;
    bool FVervangingsinkomen = false;
    bool FThuisloos = false;
    bool FTrekkendeBevolking = false;
    bool FLageOpleidingMoeder = false;
    bool FThuistaalGeenNL = false;
};

// Fills a 0270 line; every field is required.
class DEPTEXCHANGE_EXPORT TRecord270Vuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    ~TRecord270Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FInstelling = nullptr;
    TField* FHoofdStructuur = nullptr;
    TField* FVestigingsplaats = nullptr;
    TField* FVervangingsinkomen = nullptr;
    TField* FInschrijvingID = nullptr;
    TField* FLeerlingID = nullptr;
    TField* FLoopbaanID = nullptr;
    TField* FGOK = nullptr;
};

namespace Goktelling {

DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Goktelling
