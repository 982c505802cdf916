#pragma once
// The staff RL shipment: one staff document per message (an appointment, a
// service interruption, an address, a civil-status change, a bank-account
// change, ...). A message's real event code is the one its header line
// stores, together with the staff member's register number at positions
// 18-28; every message is read as a `TRLBericht` whatever that code.
//
// This unit holds the shipment, the message, its header and the smaller
// record types; the five larger ones (2020, 2040, 2071, 2100, 2110) are in
// `Zerozurldetail.h`.
//
// Amounts (premium) are fixed-point values with four decimals, written with
// two and read back rounded to four. Other decimals are doubles, -1 unset.

#include "deptexchange_export.h"

#include "Zerozuzending.h"

#include "rtl/Currency.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

class DEPTEXCHANGE_EXPORT TRLZending : public TZerozuZending
{
public:
    TRLZending();
    ~TRLZending() override;

    // Every message of a staff shipment is a TRLBericht.
    TBerichtClass BerichtTypeClass(const QString& type) override;
    // Whether a nationality code exists; every code passes here.
    virtual bool CheckNationaliteit(int valie) const;
};

class DEPTEXCHANGE_EXPORT TRLBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TRLBericht() override;

    // The date from which the school exchanges with the department; a null
    // date when unknown.
    const QDate& SchoolZerozuSinds() const { return FSchoolZerozuSinds; }
    void SetSchoolZerozuSinds(const QDate& value) { FSchoolZerozuSinds = value; }

    // 0: the real code is the one the header stores.
    int GetSoortGebeurtenis() const override;
    QString BerichtDescription() const override;
    TZendingLijnClass LineTypeClass(const QString& type) override;

private:
    QDate FSchoolZerozuSinds;
};

// The message header with the register number inserted as field 5
// (positions 18-28); 14 fields.
class DEPTEXCHANGE_EXPORT TRLBerichtHeader : public TBerichtHeader
{
public:
    using TBerichtHeader::TBerichtHeader;
    ~TRLBerichtHeader() override;

    static constexpr int AanvraagImmatriculatie = 21009;

    // -1 unset; written as zeros for an application for registration.
    qint64 StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(qint64 value) { FStamboekNummer = value; }

    const TLijnIndeling& Indeling() const override;
    // Stores the event code read as the message's code first, so the base's
    // comparison agrees.
    void SetLine(const QString& line) override;
    void Check() override;

private:
    qint64 StamboekInKop() const;

    qint64 FStamboekNummer = -1;
};

// Base of every staff data line: record type, version (3 unless the record
// type sets another) and sequence number.
class DEPTEXCHANGE_EXPORT TRLLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TRLLijn() override;

    void InitLine() override;

protected:
    // The values of the line's message; 0, a null date and hsOnbekend
    // without one.
    int GebeurtenisCode() const;
    QDate GeldigheidsDatum() const;
    THoofdStructuur BerichtHoofdStructuur() const;
    TRLBericht* RLBericht() const;
    TRLZending* RLZending() const;
};

// 2120: a remark, version 3.
class DEPTEXCHANGE_EXPORT TRL3Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL3Lijn() override;

    // At most 198 characters.
    const QString& Opmerking() const { return FOpmerking; }
    void SetOpmerking(const QString& value);

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString FOpmerking;
};

// 2130: the dismissal code, version 3.
class DEPTEXCHANGE_EXPORT TRL4Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL4Lijn() override;

    qint16 OntSlagcode() const { return FOntSlagcode; }
    void SetOntSlagcode(qint16 value) { FOntSlagcode = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    qint16 FOntSlagcode = -1;
};

// The address part of 2010 and 2011 (positions 13-59), version 3.
class DEPTEXCHANGE_EXPORT TRLALijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRLALijn() override;

    // Cut to 32, 5, 4 and 6 characters.
    const QString& Straat() const { return FStraat; }
    void SetStraat(const QString& value);
    const QString& Nummer() const { return FNummer; }
    void SetNummer(const QString& value);
    const QString& Bus() const { return FBus; }
    void SetBus(const QString& value);
    const QString& Postcode() const { return FPostcode; }
    void SetPostcode(const QString& value);

    const TLijnIndeling& Indeling() const override;

protected:
    // The address (13-59) that 2010 and 2011 start with.
    static const TLijnIndeling& Adres();

private:
    QString FStraat;
    QString FNummer;
    QString FBus;
    QString FPostcode;
};

// 2010: an address in the country.
class DEPTEXCHANGE_EXPORT TRL5Lijn : public TRLALijn
{
public:
    using TRLALijn::TRLALijn;
    ~TRL5Lijn() override;

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;
};

// 2011: an address, possibly abroad; country "00150" is Belgium.
class DEPTEXCHANGE_EXPORT TRL6Lijn : public TRLALijn
{
public:
    using TRLALijn::TRLALijn;
    ~TRL6Lijn() override;

    static constexpr QLatin1StringView LandBelgie{"00150"};

    // Cut to 15, 40 and 5 characters.
    const QString& PostcodeBuitenland() const { return FPostcodeBuitenland; }
    void SetPostcodeBuitenland(const QString& value);
    const QString& GemeenteNaam() const { return FGemeenteNaam; }
    void SetGemeenteNaam(const QString& value);
    const QString& LandCode() const { return FLandCode; }
    void SetLandCode(const QString& value);

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString FPostcodeBuitenland;
    QString FGemeenteNaam;
    QString FLandCode;
};

// 2030: cumulation, version 3. An institution of 0 or less is a
// cumulation outside education.
class DEPTEXCHANGE_EXPORT TRL8Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL8Lijn() override;

    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    THoofdStructuur HoofdStructuur() const { return FHoofdStructuur; }
    void SetHoofdStructuur(THoofdStructuur value) { FHoofdStructuur = value; }
    TZerozuBoolean Grensbedrag() const { return FGrensbedrag; }
    void SetGrensbedrag(TZerozuBoolean value) { FGrensbedrag = value; }
    TZerozuBoolean VolledigePrestatie() const { return FVolledigePrestatie; }
    void SetVolledigePrestatie(TZerozuBoolean value) { FVolledigePrestatie = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FInstellingsNummer = -1;
    THoofdStructuur FHoofdStructuur = hsOnbekend;
    TZerozuBoolean FGrensbedrag = ebEmpty;
    TZerozuBoolean FVolledigePrestatie = ebEmpty;
};

// 2050: plage hours, version 1.
class DEPTEXCHANGE_EXPORT TRL10Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL10Lijn() override;

    double PlageUren() const { return FPlageUren; }
    void SetPlageUren(double value) { FPlageUren = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    double FPlageUren = -1;
};

// 2060: date out of service, version 1.
class DEPTEXCHANGE_EXPORT TRL11Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL11Lijn() override;

    const QDate& DatumUitdienst() const { return FDatumUitdienst; }
    void SetDatumUitdienst(const QDate& value) { FDatumUitdienst = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    // Only the rules of this record: the common line checks do not run.
    void Check() override;

private:
    QDate FDatumUitdienst;
};

// 2070: premium, version 1.
class DEPTEXCHANGE_EXPORT TRL13Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL13Lijn() override;

    int AdmToestand() const { return FAdmToestand; }
    void SetAdmToestand(int value) { FAdmToestand = value; }
    Currency BedragPremie() const { return FBedragPremie; }
    void SetBedragPremie(Currency value) { FBedragPremie = value; }
    int TypePremie() const { return FTypePremie; }
    void SetTypePremie(int value) { FTypePremie = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FAdmToestand = -1;
    Currency FBedragPremie = -1;
    int FTypePremie = -1;
};

// 2080: IBAN and BIC, version 1.
class DEPTEXCHANGE_EXPORT TRL14Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL14Lijn() override;

    // Cut to 34 and 11 characters.
    const QString& IBAN() const { return FIBAN; }
    void SetIBAN(const QString& value);
    const QString& BIC() const { return FBIC; }
    void SetBIC(const QString& value);

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString FIBAN;
    QString FBIC;
};

// 2005: end date of part-time employment, version 1.
class DEPTEXCHANGE_EXPORT TRL16Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL16Lijn() override;

    // 31 December 2999 for a new line.
    const QDate& Datum() const { return FDatum; }
    void SetDatum(const QDate& value) { FDatum = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QDate FDatum;
};

// 2072: end of a benefit in kind, version 1.
class DEPTEXCHANGE_EXPORT TRL18Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL18Lijn() override;

    // At most 2 characters.
    const QString& RedenStopzetting() const { return FRedenStopzetting; }
    void SetRedenStopzetting(const QString& value);

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString FRedenStopzetting;
};

namespace Zerozurl {

// Registers the RL message kind; called once from the central list.
DEPTEXCHANGE_EXPORT void RegisterBerichten();

// Whether a date is filled: neither null nor the day-0 date.
DEPTEXCHANGE_EXPORT bool IsDatum(const QDate& date);

} // namespace Zerozurl
