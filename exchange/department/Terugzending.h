#pragma once
// The department's return files ("terugzending"): after processing a
// shipment the department sends back confirmations, errors, the national
// register numbers or staff registration numbers it assigned and, for
// pupils, the equal-opportunity details it holds.
//
// A return file is a row of fixed 210-character records without line
// separator: the shipment header (`TTerugZendingHeader`), then messages, each
// a message header (0006), its data records and a message footer (9996).
// The screens store every line again as the text `GetLine` regenerates from
// the fields, so every record class writes back exactly what it read.
//
// `TTerugzending` reads staff returns, `TLeerlingTerugzending` pupil returns;
// each chooses its message classes by its own table, not by the registry.

#include "deptexchange_export.h"

#include "Zerozuzending.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

// The shipment header of a return file: institution, reference, EIC, date
// and sequence number; no record head. It derives the engine's header class
// so the shipment can hold it as its header line.
class DEPTEXCHANGE_EXPORT TTerugZendingHeader : public TZerozuHeader
{
public:
    using TZerozuHeader::TZerozuHeader;
    ~TTerugZendingHeader() override;

    // Empty, -1 and no date until read.
    const QString& Referentie() const { return FReferentie; }
    void SetReferentie(const QString& value) { FReferentie = value; }
    int EIC() const { return FEIC; }
    void SetEIC(int value) { FEIC = value; }
    const QDate& Datum() const { return FDatum; }
    void SetDatum(const QDate& value) { FDatum = value; }
    int VolgNummer() const { return FVolgNummer; }
    void SetVolgNummer(int value) { FVolgNummer = value; }

    const TLijnIndeling& Indeling() const override;
    // Finds nothing wrong with a header as read.
    void Check() override;

private:
    QString FReferentie;
    int FEIC = -1;
    QDate FDatum;
    int FVolgNummer = -1;
};

// The base of every record of a return message: the common head.
class DEPTEXCHANGE_EXPORT TTerugZendingLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TTerugZendingLijn() override;
};

// Record 0006: the event code of the message and its date.
class DEPTEXCHANGE_EXPORT TTerugberichtHeader : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TTerugberichtHeader() override;

    int Soortgebeurtenis() const { return FSoortgebeurtenis; }
    void SetSoortgebeurtenis(int value) { FSoortgebeurtenis = value; }
    const QDate& Datum() const { return FDatum; }
    void SetDatum(const QDate& value) { FDatum = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    // An event code of no return message, and a missing date.
    void Check() override;

private:
    int FSoortgebeurtenis = -1;
    QDate FDatum;
};

// Record 9996: the common head; positions 13-210 are blank and no field. The
// screens store the whole record and read it back as 210 characters.
class DEPTEXCHANGE_EXPORT TTerugberichtFooter : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TTerugberichtFooter() override;

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
};

// Record 9000: one accepted message.
class DEPTEXCHANGE_EXPORT TBevestigingLijn : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TBevestigingLijn() override;

    int BerichtVolgNummer() const { return FBerichtVolgNummer; }
    void SetBerichtVolgNummer(int value) { FBerichtVolgNummer = value; }
    qint64 StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(qint64 value) { FStamboekNummer = value; }
    int SoortGebeurtenis() const { return FSoortGebeurtenis; }
    void SetSoortGebeurtenis(int value) { FSoortGebeurtenis = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;

private:
    int FBerichtVolgNummer = -1;
    qint64 FStamboekNummer = -1;
    int FSoortGebeurtenis = -1;
};

// Record 9011: where an error lies.
class DEPTEXCHANGE_EXPORT TFoutReferentieLijn : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TFoutReferentieLijn() override;

    int VolgNummerFoutInhoud() const { return FVolgNummerFoutInhoud; }
    void SetVolgNummerFoutInhoud(int value) { FVolgNummerFoutInhoud = value; }
    int FoutBerichtVolgNummer() const { return FFoutBerichtVolgNummer; }
    void SetFoutBerichtVolgNummer(int value) { FFoutBerichtVolgNummer = value; }
    int FoutRecordType() const { return FFoutRecordType; }
    void SetFoutRecordType(int value) { FFoutRecordType = value; }
    int FoutRecordNummer() const { return FFoutRecordNummer; }
    void SetFoutRecordNummer(int value) { FFoutRecordNummer = value; }
    int FoutRecordLijn() const { return FFoutRecordLijn; }
    void SetFoutRecordLijn(int value) { FFoutRecordLijn = value; }
    int FoutRecordField() const { return FFoutRecordField; }
    void SetFoutRecordField(int value) { FFoutRecordField = value; }
    const QString& FoutRecordFieldName() const { return FFoutRecordFieldName; }
    void SetFoutRecordFieldName(const QString& value) { FFoutRecordFieldName = value; }
    int FoutCode() const { return FFoutCode; }
    void SetFoutCode(int value) { FFoutCode = value; }
    const QString& FoutOmschrijving() const { return FFoutOmschrijving; }
    void SetFoutOmschrijving(const QString& value) { FFoutOmschrijving = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;

private:
    int FVolgNummerFoutInhoud = -1;
    int FFoutBerichtVolgNummer = -1;
    int FFoutRecordType = -1;
    int FFoutRecordNummer = -1;
    int FFoutRecordLijn = -1;
    int FFoutRecordField = -1;
    QString FFoutRecordFieldName;
    int FFoutCode = -1;
    QString FFoutOmschrijving;
};

// Record 9012: the content an error refers to.
class DEPTEXCHANGE_EXPORT TFoutInhoudLijn : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TFoutInhoudLijn() override;

    // The reference (120 characters).
    const QString& StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(const QString& value) { FStamboekNummer = value; }
    const QString& inhoud() const { return FInhoud; }
    void Setinhoud(const QString& value) { FInhoud = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;

private:
    QString FStamboekNummer;
    QString FInhoud;
};

// Record 9013 of a staff return: a staff member's national register number.
class DEPTEXCHANGE_EXPORT TRijksRegisterLijn : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TRijksRegisterLijn() override;

    const QString& RijksRegisterNummer() const { return FRijksRegisterNummer; }
    void SetRijksRegisterNummer(const QString& value) { FRijksRegisterNummer = value; }
    int Stamnummer() const { return FStamnummer; }
    void SetStamnummer(int value) { FStamnummer = value; }
    const QString& Familienaam() const { return FFamilienaam; }
    void SetFamilienaam(const QString& value) { FFamilienaam = value; }
    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& value) { FVoornaam = value; }
    const QString& AndereVoornaam() const { return FAndereVoornaam; }
    void SetAndereVoornaam(const QString& value) { FAndereVoornaam = value; }
    // Code 0 (written as a blank) when unset; a blank read is code 0.
    QChar Geslacht() const { return FGeslacht; }
    void SetGeslacht(QChar value) { FGeslacht = value; }
    const QDate& GeboorteDatum() const { return FGeboorteDatum; }
    void SetGeboorteDatum(const QDate& value) { FGeboorteDatum = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;

private:
    QString FRijksRegisterNummer;
    int FStamnummer = -1;
    QString FFamilienaam;
    QString FVoornaam;
    QString FAndereVoornaam;
    QChar FGeslacht;
    QDate FGeboorteDatum;
};

// Record 9056: the registration number assigned to a staff member.
class DEPTEXCHANGE_EXPORT TStamboeknummerLijn : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TStamboeknummerLijn() override;

    qint64 INSZNummer() const { return FINSZNummer; }
    void SetINSZNummer(qint64 value) { FINSZNummer = value; }
    qint64 StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(qint64 value) { FStamboekNummer = value; }
    const QString& FamilieNaam() const { return FFamilieNaam; }
    void SetFamilieNaam(const QString& value) { FFamilieNaam = value; }
    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& value) { FVoornaam = value; }
    const QDate& GeboorteDatum() const { return FGeboorteDatum; }
    void SetGeboorteDatum(const QDate& value) { FGeboorteDatum = value; }
    const QDate& DatumImmatriculatie() const { return FDatumImmatriculatie; }
    void SetDatumImmatriculatie(const QDate& value) { FDatumImmatriculatie = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;

private:
    qint64 FINSZNummer = -1;
    qint64 FStamboekNummer = -1;
    QString FFamilieNaam;
    QString FVoornaam;
    QDate FGeboorteDatum;
    QDate FDatumImmatriculatie;
};

// Record 9013 of a pupil return: a pupil's national register number.
class DEPTEXCHANGE_EXPORT TLeerlingTerugzendingLijn : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TLeerlingTerugzendingLijn() override;

    const QString& RijksRegisterNummer() const { return FRijksRegisterNummer; }
    void SetRijksRegisterNummer(const QString& value) { FRijksRegisterNummer = value; }
    const QString& StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(const QString& value) { FStamboekNummer = value; }
    const QString& Familienaam() const { return FFamilienaam; }
    void SetFamilienaam(const QString& value) { FFamilienaam = value; }
    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& value) { FVoornaam = value; }
    const QString& AndereVoornamen() const { return FAndereVoornamen; }
    void SetAndereVoornamen(const QString& value) { FAndereVoornamen = value; }
    // Code 0 (written as a blank) when unset; a blank read is code 0.
    QChar Geslacht() const { return FGeslacht; }
    void SetGeslacht(QChar value) { FGeslacht = value; }
    const QDate& GeboorteDatum() const { return FGeboorteDatum; }
    void SetGeboorteDatum(const QDate& value) { FGeboorteDatum = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;

private:
    QString FRijksRegisterNummer;
    QString FStamboekNummer;
    QString FFamilienaam;
    QString FVoornaam;
    QString FAndereVoornamen;
    QChar FGeslacht;
    QDate FGeboorteDatum;
};

// Record 9062: the department's equal-opportunity details of one pupil. Its
// closing blanks are not checked.
class DEPTEXCHANGE_EXPORT TLeerlingGOKDetailLijn : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TLeerlingGOKDetailLijn() override;

    // The sixteen home-language flags SPMN .. SPKG, in file order.
    enum TVlag {
        vBG, vSPMN, vSPMF, vSPMA, vSPMG, vSPVN, vSPVF, vSPVA, vSPVG,
        vSPBN, vSPBF, vSPBA, vSPBG, vSPKN, vSPKF, vSPKA, vSPKG,
        vGewijzigd, vTHL, vTRB, VlagAantal
    };

    int AdmGroepNr() const { return FAdmGroepNr; }
    void SetAdmGroepNr(int value) { FAdmGroepNr = value; }
    const QString& AdmGroepNaam() const { return FAdmGroepNaam; }
    void SetAdmGroepNaam(const QString& value) { FAdmGroepNaam = value; }
    const QString& StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(const QString& value) { FStamboekNummer = value; }
    const QString& RijksRegisterNummer() const { return FRijksRegisterNummer; }
    void SetRijksRegisterNummer(const QString& value) { FRijksRegisterNummer = value; }
    const QString& Familienaam() const { return FFamilienaam; }
    void SetFamilienaam(const QString& value) { FFamilienaam = value; }
    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& value) { FVoornaam = value; }
    int OplM() const { return FOplM; }
    void SetOplM(int value) { FOplM = value; }

    TZerozuBoolean Vlag(TVlag vlag) const { return FVlaggen[vlag]; }
    void SetVlag(TVlag vlag, TZerozuBoolean value) { FVlaggen[vlag] = value; }
    TZerozuBoolean BG() const { return FVlaggen[vBG]; }
    void SetBG(TZerozuBoolean v) { FVlaggen[vBG] = v; }
    TZerozuBoolean SPMN() const { return FVlaggen[vSPMN]; }
    void SetSPMN(TZerozuBoolean v) { FVlaggen[vSPMN] = v; }
    TZerozuBoolean SPMF() const { return FVlaggen[vSPMF]; }
    void SetSPMF(TZerozuBoolean v) { FVlaggen[vSPMF] = v; }
    TZerozuBoolean SPMA() const { return FVlaggen[vSPMA]; }
    void SetSPMA(TZerozuBoolean v) { FVlaggen[vSPMA] = v; }
    TZerozuBoolean SPMG() const { return FVlaggen[vSPMG]; }
    void SetSPMG(TZerozuBoolean v) { FVlaggen[vSPMG] = v; }
    TZerozuBoolean SPVN() const { return FVlaggen[vSPVN]; }
    void SetSPVN(TZerozuBoolean v) { FVlaggen[vSPVN] = v; }
    TZerozuBoolean SPVF() const { return FVlaggen[vSPVF]; }
    void SetSPVF(TZerozuBoolean v) { FVlaggen[vSPVF] = v; }
    TZerozuBoolean SPVA() const { return FVlaggen[vSPVA]; }
    void SetSPVA(TZerozuBoolean v) { FVlaggen[vSPVA] = v; }
    TZerozuBoolean SPVG() const { return FVlaggen[vSPVG]; }
    void SetSPVG(TZerozuBoolean v) { FVlaggen[vSPVG] = v; }
    TZerozuBoolean SPBN() const { return FVlaggen[vSPBN]; }
    void SetSPBN(TZerozuBoolean v) { FVlaggen[vSPBN] = v; }
    TZerozuBoolean SPBF() const { return FVlaggen[vSPBF]; }
    void SetSPBF(TZerozuBoolean v) { FVlaggen[vSPBF] = v; }
    TZerozuBoolean SPBA() const { return FVlaggen[vSPBA]; }
    void SetSPBA(TZerozuBoolean v) { FVlaggen[vSPBA] = v; }
    TZerozuBoolean SPBG() const { return FVlaggen[vSPBG]; }
    void SetSPBG(TZerozuBoolean v) { FVlaggen[vSPBG] = v; }
    TZerozuBoolean SPKN() const { return FVlaggen[vSPKN]; }
    void SetSPKN(TZerozuBoolean v) { FVlaggen[vSPKN] = v; }
    TZerozuBoolean SPKF() const { return FVlaggen[vSPKF]; }
    void SetSPKF(TZerozuBoolean v) { FVlaggen[vSPKF] = v; }
    TZerozuBoolean SPKA() const { return FVlaggen[vSPKA]; }
    void SetSPKA(TZerozuBoolean v) { FVlaggen[vSPKA] = v; }
    TZerozuBoolean SPKG() const { return FVlaggen[vSPKG]; }
    void SetSPKG(TZerozuBoolean v) { FVlaggen[vSPKG] = v; }
    TZerozuBoolean Gewijzigd() const { return FVlaggen[vGewijzigd]; }
    void SetGewijzigd(TZerozuBoolean v) { FVlaggen[vGewijzigd] = v; }
    TZerozuBoolean THL() const { return FVlaggen[vTHL]; }
    void SetTHL(TZerozuBoolean v) { FVlaggen[vTHL] = v; }
    TZerozuBoolean TRB() const { return FVlaggen[vTRB]; }
    void SetTRB(TZerozuBoolean v) { FVlaggen[vTRB] = v; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;

private:
    int FAdmGroepNr = -1;
    QString FAdmGroepNaam;
    QString FStamboekNummer;
    QString FRijksRegisterNummer;
    QString FFamilienaam;
    QString FVoornaam;
    TZerozuBoolean FVlaggen[VlagAantal] = {};
    int FOplM = 0;
};

// Any other record inside a pupil GOK details message, kept as read.
class DEPTEXCHANGE_EXPORT TLeerlingOngekendLijn : public TTerugZendingLijn
{
public:
    using TTerugZendingLijn::TTerugZendingLijn;
    ~TLeerlingOngekendLijn() override;

    // Positions 13-210 as read.
    const QString& Inhoud() const { return FInhoud; }
    void SetInhoud(const QString& value) { FInhoud = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    // Positions 1-12 come back as read, whatever they hold.
    QString GetFieldValues(int index) const override;
    // Kept unparsed: no errors about the head, no blanks checked.
    void SetLine(const QString& line) override;

private:
    QString FKop;
    QString FInhoud;
};

// The base of the return messages; ends at a 9996 record.
class DEPTEXCHANGE_EXPORT TTerugZendingBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TTerugZendingBericht() override;

    // 0006, 9000, 9011, 9012, 9013 (staff), 9056 and 9996.
    TZendingLijnClass LineTypeClass(const QString& type) override;
    TZendingLijnClass EindeBerichtTypeLijn() const override;
};

class DEPTEXCHANGE_EXPORT TBevestigingBericht : public TTerugZendingBericht
{
public:
    using TTerugZendingBericht::TTerugZendingBericht;
    ~TBevestigingBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

// The staff platform's model has a TFoutBericht of its own (the error
// lines of its answers); both libraries export their classes, and a program
// loads both, so this one lives in the unit's namespace to keep the two
// apart (one vtable each).
namespace Terugzending {

class DEPTEXCHANGE_EXPORT TFoutBericht : public TTerugZendingBericht
{
public:
    using TTerugZendingBericht::TTerugZendingBericht;
    ~TFoutBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

} // namespace Terugzending

class DEPTEXCHANGE_EXPORT TRijksRegisterBericht : public TTerugZendingBericht
{
public:
    using TTerugZendingBericht::TTerugZendingBericht;
    ~TRijksRegisterBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TStamboeknummerBericht : public TTerugZendingBericht
{
public:
    using TTerugZendingBericht::TTerugZendingBericht;
    ~TStamboeknummerBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

// 9013 is a pupil's record here.
class DEPTEXCHANGE_EXPORT TLeerlingRijksRegisterBericht : public TTerugZendingBericht
{
public:
    using TTerugZendingBericht::TTerugZendingBericht;
    ~TLeerlingRijksRegisterBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
    TZendingLijnClass LineTypeClass(const QString& type) override;
};

// 9062 records; any record other than 0006, 9062 and 9996 is kept as an
// unknown line.
class DEPTEXCHANGE_EXPORT TLeerlingGOKDetailsBericht : public TTerugZendingBericht
{
public:
    using TTerugZendingBericht::TTerugZendingBericht;
    ~TLeerlingGOKDetailsBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
    TZendingLijnClass LineTypeClass(const QString& type) override;
};

// A staff return file.
class DEPTEXCHANGE_EXPORT TTerugzending : public TZerozuZending
{
public:
    TTerugzending();
    ~TTerugzending() override;

    TZendingLijnClass ZendingHeaderClass() const override;
    // 90000, 90001, 90002 and 90005.
    TBerichtClass BerichtTypeClass(const QString& type) override;
};

// A pupil return file.
class DEPTEXCHANGE_EXPORT TLeerlingTerugzending : public TZerozuZending
{
public:
    TLeerlingTerugzending();
    ~TLeerlingTerugzending() override;

    TZendingLijnClass ZendingHeaderClass() const override;
    // 90001, 90002 and 90004.
    TBerichtClass BerichtTypeClass(const QString& type) override;
};

namespace Terugzending {

// Enters the six return messages in the registry.
DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Terugzending
