#pragma once
// The count of a boarding school (event 10008): for every boarder an
// identification record (0211) followed by a boarding enrolment (0252) that
// names the school, main structure and register number of the pupil at the
// school he attends.
//
// The message header always writes "000" as main structure and goes to
// "SBTSEC". A boarder of one of the European schools may have no main
// structure at his school; the record then writes "999" there, which reads
// back as no structure.

#include "deptexchange_export.h"

#include "Bericht0211.h"
#include "Dbzerozull.h"
#include "Zerozuleerlingentelling.h"

#include <QString>

class TField;

class DEPTEXCHANGE_EXPORT TInternaatTellingBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TInternaatTellingBericht() override;

    QString BerichtDescription() const override;
    TZendingLijnClass LineTypeClass(const QString& type) override;
    int GetSoortGebeurtenis() const override;
};

// The pupil-count header layout (the shipment's institution number at
// 18-23); the main structure is always written "000".
class DEPTEXCHANGE_EXPORT TInternaatTellingBerichtHeader : public TTellingBerichtHeader
{
public:
    using TTellingBerichtHeader::TTellingBerichtHeader;
    ~TInternaatTellingBerichtHeader() override;

    const TLijnIndeling& Indeling() const override;
    // The destination is "SBTSEC" whatever the structure.
    void SetHoofdStructuur(THoofdStructuur value) override;

private:
    THoofdStructuur GeenHoofdStructuur() const;
};

// Record 0252 after the pupil-count head: establishment, the pupil's school,
// his main structure there and his register number there.
class DEPTEXCHANGE_EXPORT TInternInschrijvingsLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TInternInschrijvingsLijn() override;

    // The European schools, whose boarders need no main structure.
    static bool IsEuropeseSchool(int instellingsNummer);

    int VestigingsPLaats() const { return FVestigingsPLaats; }
    void SetVestigingsPLaats(int value) { FVestigingsPLaats = value; }
    int LeerlingSchool() const { return FLeerlingSchool; }
    void SetLeerlingSchool(int value) { FLeerlingSchool = value; }
    // hsOnbekend: none. "999" is how the file says none, so hs999 is stored
    // as none too.
    THoofdStructuur LeerlingHoofdstructuur() const { return FLeerlingHoofdstructuur; }
    void SetLeerlingHoofdstructuur(THoofdStructuur value);
    int LeerlingStamboekNummer() const { return FLeerlingStamboekNummer; }
    void SetLeerlingStamboekNummer(int value) { FLeerlingStamboekNummer = value; }

    // A new line: establishment -1, school 0, no structure, register number
    // 0.
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FVestigingsPLaats = -1;
    int FLeerlingSchool = 0;
    THoofdStructuur FLeerlingHoofdstructuur = hsOnbekend;
    int FLeerlingStamboekNummer = 0;
};

// Fills a 0252 line. Its four fields are optional: a missing one gives 0 (or
// no structure).
class DEPTEXCHANGE_EXPORT TRecord252Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord252Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FVestigingsPlaats = nullptr;
    TField* FLeerlingSchool = nullptr;
    TField* FLeerlingHoofdstructuur = nullptr;
    TField* FLeerlingStamboekNummer = nullptr;
};

namespace Internaat {

DEPTEXCHANGE_EXPORT void RegisterBerichten();

// The whole number of a text, 0 when it is not one.
DEPTEXCHANGE_EXPORT int GetalOfNul(const QString& tekst);

} // namespace Internaat
