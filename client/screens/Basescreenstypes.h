#pragma once
// Types of the mail settings frames: the content type of a template, the
// catalogue of merge fields with their sets, and a mail template.
//
//     TMailFieldsSet velden = cMailFieldsInterventie;
//     if (Basescreenstypes::Contains(velden, mfKlCode)) ...
//     QString veld = Basescreenstypes::MergeFieldText(mfLLNaam);   // "[:mfLLNaam:]"

#include "basescreens_export.h"

#include <QString>

#include <cstdint>

enum TContentType
{
    ctTextPlain,
    ctTextHTML
};

enum TMailFieldTypes
{
    mfLLNaam,
    mfLLVoornaam,
    mfLLGeboorteDatum,
    mfKlCode,
    mfInstelling,
    mfLVSInleiding,
    mfILIOnderwerp,
    mfILIOpmerking,
    mfILIDatum,
    mfILiTijd,
    mfILIType,
    mfILIStatus,
    mfILIMotief,
    mfILIBetrokkenPersonen,
    mfILIDerden,
    mfILiBegeleiding,
    mfILIPlaats,
    mfNaamVoornaamVerzender,
    mfEmailVerzender,
    mfBegOnderwerp,
    mfBegDatum,
    mfBegTijd,
    mfBegType,
    mfBegSubtype,
    mfBegIntMotief,
    mfBegStatus,
    mfBegProbleem,
    mfBegOpmerking,
    mfBegPers1,
    mfBegPers2,
    mfBegPers3,
    mfBegExtIden
};

inline constexpr int cMailFieldCount = 32;

// A set of merge fields: bit n for the member with ordinal n.
using TMailFieldsSet = std::uint32_t;

// The fields of intervention mails (ordinals 0 to 18) and of guidance
// mails (0 to 5 and 17 to 31).
inline constexpr TMailFieldsSet cMailFieldsInterventie = 0x0007FFFFu;
inline constexpr TMailFieldsSet cMailFieldsBegeleiding = 0xFFFE003Fu;

namespace Basescreenstypes {

constexpr bool Contains(TMailFieldsSet set, TMailFieldTypes field)
{
    return (set >> unsigned(field)) & 1u;
}

// "ctTextPlain", "ctTextHTML".
BASESCREENS_EXPORT QString ContentTypeName(TContentType type);
// The member's name as written in the code ("mfLLNaam").
BASESCREENS_EXPORT QString MailFieldName(TMailFieldTypes field);
// How a merge field stands in a template: "[:" + name + ":]".
BASESCREENS_EXPORT QString MergeFieldText(TMailFieldTypes field);

} // namespace Basescreenstypes

// One mail template; the caller owns it, the template frame reads and writes it.
class BASESCREENS_EXPORT TMailConfig
{
public:
    const QString& Subject() const { return FSubject; }
    void SetSubject(const QString& value) { FSubject = value; }
    const QString& Msg() const { return FMsg; }
    void SetMsg(const QString& value) { FMsg = value; }
    TContentType ContentType() const { return FContentType; }
    void SetContentType(TContentType value) { FContentType = value; }
    bool MailInBCC() const { return FMailInBCC; }
    void SetMailInBCC(bool value) { FMailInBCC = value; }

private:
    QString FSubject;
    QString FMsg;
    TContentType FContentType = ctTextPlain;
    bool FMailInBCC = false;
};
