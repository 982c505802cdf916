#pragma once
// The pupil-count family of department messages: the counts of pupils on a
// count date, the notifications of late enrolments and early unenrolments,
// GOK data, study certificates, internships, toddler attendance, home
// education, full-time engagement, the nursing-module variants, the
// adult-education course and participant messages and the part-time arts
// count, most with a deletion ("Schrapping") counterpart.
//
// Every kind shares the header class `TLeerlingTellingBerichtHeader` (which
// carries the sender's institution number in positions 18-23 and derives the
// destination from the main structure) and one table from record type to
// line class (`TLeerlingTellingBericht::LineTypeClass`); which record types
// belong in which message is left to the lines' checks.
//
// Several kinds share an event code; the registry keeps the first registered
// (see `Zerozuleerlingentelling::RegisterBerichten`), so a plain shipment
// reads 10004 as `TLeerlingTellingSoBericht` and 10013 as
// `TLeerlingSchrappingTellingBOBericht`. `TBasisZending` reads 10004 as the
// primary-school count; the other kinds of a shared code are made by name.

#include "deptexchange_export.h"

#include "Zerozuzending.h"

#include "comn/Idlist.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QString>

// What the adult-education messages need of their course-unit line (record
// 0140, the message's line 1): the registration moment fixes their school
// year. The course-unit line class implements it.
class DEPTEXCHANGE_EXPORT ICursusEenheidLijn
{
public:
    virtual ~ICursusEenheidLijn();
    virtual QDate Registratiemoment() const = 0;
};

// The base of the family; not registered itself.
class DEPTEXCHANGE_EXPORT TLeerlingTellingBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TLeerlingTellingBericht() override;

    QString BerichtDescription() const override;
    // The one table of record types of the family; nil for a record type
    // that has no line class (yet).
    TZendingLijnClass LineTypeClass(const QString& type) override;
    int GetSoortGebeurtenis() const override;
};

// The header line of every pupil-count message: the 13 fields of the message
// header with the shipment's institution number (18-23, "InstellingsNummer")
// and five blanks (24-28, "Blankos") inserted as fields 5 and 6.
class DEPTEXCHANGE_EXPORT TTellingBerichtHeader : public TBerichtHeader
{
public:
    using TBerichtHeader::TBerichtHeader;
    ~TTellingBerichtHeader() override;

    // The shipment's institution number; the header keeps no copy. -1
    // without a shipment.
    int InstellingsNummer() const;
    void SetInstellingsNummer(int value);

    const TLijnIndeling& Indeling() const override;
    void Check() override;
    // Stores the main structure and sets the destination from it.
    void SetHoofdStructuur(THoofdStructuur value) override;

    // The destination of a message of the main structure: "SBTOSP",
    // "SBTVO", "SBTDKO", "SBTBAS", "SBTSEC" or "??????".
    static QString BestemmingVoor(THoofdStructuur hs, int lineCount, int schooljaar);
};

// Adds the checks of the count date against event code and main structure.
class DEPTEXCHANGE_EXPORT TLeerlingTellingBerichtHeader : public TTellingBerichtHeader
{
public:
    using TTellingBerichtHeader::TTellingBerichtHeader;
    ~TLeerlingTellingBerichtHeader() override;

    void Check() override;
};

// The adult-education messages: their school year is that of the
// registration moment of the course-unit line (line 1). A message without
// one answers the school year of its count date; its header check reports
// the missing line.
class DEPTEXCHANGE_EXPORT TCVOTellingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TCVOTellingBericht() override;

    int HuidigSchooljaar() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingTellingSoBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingTellingSoBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingTellingBOBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingTellingBOBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TDKOTellingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TDKOTellingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TCursistenOSPTellingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TCursistenOSPTellingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
    int HuidigSchooljaar() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingMeldingLateInschrijvingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingMeldingLateInschrijvingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingMeldingVroegeUitschrijvingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingMeldingVroegeUitschrijvingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingTellingStudieBewijzenBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingTellingStudieBewijzenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingTellingBOBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingTellingBOBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingTellingStudieBewijzenBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingTellingStudieBewijzenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingMeldingVroegeUitschrijvingBericht
    : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingMeldingVroegeUitschrijvingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingMeldingLateInschrijvingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingMeldingLateInschrijvingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingModuleVerplTellingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingModuleVerplTellingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingModuleVerplLateInschrijvingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingModuleVerplLateInschrijvingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingModuleVerplVroegeUitschrijvingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingModuleVerplVroegeUitschrijvingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingModuleVerplStudieBewijzenBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingModuleVerplStudieBewijzenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingModuleVerplTellingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingModuleVerplTellingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingModuleVerplLateInschrijvingBericht
    : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingModuleVerplLateInschrijvingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingModuleVerplVroegeUitschrijvingBericht
    : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingModuleVerplVroegeUitschrijvingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingModuleVerplStudieBewijzenBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingModuleVerplStudieBewijzenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingStagesZendingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingStagesZendingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TCVOPlanningCursussenBericht : public TCVOTellingBericht
{
public:
    using TCVOTellingBericht::TCVOTellingBericht;
    ~TCVOPlanningCursussenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TCVOSchrappingCursussenBericht : public TCVOTellingBericht
{
public:
    using TCVOTellingBericht::TCVOTellingBericht;
    ~TCVOSchrappingCursussenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TCVOCursistenBericht : public TCVOTellingBericht
{
public:
    using TCVOTellingBericht::TCVOTellingBericht;
    ~TCVOCursistenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TCVOEindeCursusBericht : public TCVOTellingBericht
{
public:
    using TCVOTellingBericht::TCVOTellingBericht;
    ~TCVOEindeCursusBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingTellingOnderwijsAanHuisBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingTellingOnderwijsAanHuisBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingKleuterAanwezighedenZendingBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingKleuterAanwezighedenZendingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingMeldingGOKBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingMeldingGOKBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingVoltijdsEngagementBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingVoltijdsEngagementBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingVoltijdsEngagementBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingVoltijdsEngagementBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingStudiebewijzenBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingStudiebewijzenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TLeerlingSchrappingStudiebewijzenBericht : public TLeerlingTellingBericht
{
public:
    using TLeerlingTellingBericht::TLeerlingTellingBericht;
    ~TLeerlingSchrappingStudiebewijzenBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

// A shipment of primary-school counts: event 10004 is read as
// `TLeerlingTellingBOBericht`, every other code through the registry.
class DEPTEXCHANGE_EXPORT TBasisZending : public TZerozuZending
{
public:
    TBasisZending();
    ~TBasisZending() override;

    TBerichtClass BerichtTypeClass(const QString& type) override;
};

// The part-time arts shipment. The screen that builds it sets the four
// official fees and the experimenting groups before the lines are checked.
class DEPTEXCHANGE_EXPORT TDKOZending : public TZerozuZending
{
public:
    TDKOZending();
    ~TDKOZending() override;

    Currency IGJongeren() const { return FIGJongeren; }
    void SetIGJongeren(Currency value) { FIGJongeren = value; }
    Currency IGVolwassenen() const { return FIGVolwassenen; }
    void SetIGVolwassenen(Currency value) { FIGVolwassenen = value; }
    Currency ReducIGJongeren() const { return FReducIGJongeren; }
    void SetReducIGJongeren(Currency value) { FReducIGJongeren = value; }
    Currency ReducIGVolwassenen() const { return FReducIGVolwassenen; }
    void SetReducIGVolwassenen(Currency value) { FReducIGVolwassenen = value; }
    // The administrative groups that run an experiment.
    TIDList& Experimenten() { return FExperimenten; }
    const TIDList& Experimenten() const { return FExperimenten; }

    bool AdmgroepIsExperiment(int admgroep) const;
    // One of the four fees, or 0.
    bool CheckInschrijvingsGeld(Currency bedrag) const;
    // One of the two reduced fees, or 0.
    bool IsReducInschrijvingsGeld(Currency bedrag) const;

private:
    TIDList FExperimenten;
    Currency FIGJongeren;
    Currency FIGVolwassenen;
    Currency FReducIGJongeren;
    Currency FReducIGVolwassenen;
};

namespace Zerozuleerlingentelling {

// Registers the kinds of the family in their fixed order; runs before the
// other message units.
DEPTEXCHANGE_EXPORT void RegisterBerichten();

// The message's line 1 when it is a course-unit line (record 0140);
// nullptr otherwise.
DEPTEXCHANGE_EXPORT const ICursusEenheidLijn* CursusEenheidLijn(const TZerozuBericht& bericht);

} // namespace Zerozuleerlingentelling
