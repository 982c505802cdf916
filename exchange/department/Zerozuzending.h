#pragma once
// The shipment files exchanged with the department's Zerozu system: lines of
// exactly 210 characters, each ending in CR LF. Line 1 is the shipment header
// (`TZerozuHeader`); then come the messages, each a message header (record
// type 0005, `TBerichtHeader`), its data lines and a message end (9995,
// `TBerichtEinde`).
//
// Every kind of shipment builds on these classes: a message kind derives
// `TZerozuBericht` (its event code, description and line classes), its line
// classes derive `TZerozuLijn` and describe their record in a layout table
// (`Indeling`, see Lijnindeling.h) that starts from the record head
// (`TZerozuLijn::Kop`). A message kind's own header class derives
// `TBerichtHeader` and supplies positions 18-28, which the base header leaves
// out (its 13 fields make 199 characters): its layout is the base's with its
// own rows in that place (`TBerichtHeader::KopMet`).
//
// Reading picks the message class by the event code of each message header
// from the registry (`Zerozuzending::RegisterZerozuBericht`); message kinds
// are added to it in the one list of `Zerozuregistratie`, which runs when
// this library is loaded.
//
// Unset values: numbers -1 (written as zeros), dates a null QDate (written
// "00.00.0000"), times a null QTime (written "00:00:00"), characters code 0
// (written as a blank).
//
// Checks never raise: every failed rule adds an error or warning to its line.
// A number or decimal too long for its field is written cut to the field's
// width so the line keeps its layout, and the line's `Check` reports it.

#include "deptexchange_export.h"

#include "files/Zending.h"
#include "types/Admtypes.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <functional>

class QIODevice;
class TDataSet;
class TLijnIndeling;
class TZerozuZending;
class TZerozuBericht;
class TZerozuHeader;

// A three-valued flag of the files: blank, "N" or "J".
enum TZerozuBoolean : quint8 { ebEmpty, ebFalse, ebTrue };

// What a line asks the shipment's owner about an administrative group.
struct TAdmgroepInfo
{
    int AdmGroepCode = 0;
    THoofdStructuur hoofdstr = hsOnbekend;
    QString Onderwijsvorm;  // at most 5 characters
    QString OPleidingsVorm; // at most 2 characters
    QChar graad;
    QChar leerjaar;
    QChar leerjaaringraad;
    bool AltBeroepsOpl = false;
    bool sense = false;
    int ospopleiding = 0;
    int studierichtingCode = 0;
    int SoortLeerjaar = 0;
};

// The field codecs shared by every line of the files. Writers give the text
// of a field of `len` characters; readers take the field from the whole line
// `s` at the 1-based position `pos`, record an error on this line when the
// text is not a value and give the unset value instead.
class DEPTEXCHANGE_EXPORT TCustomZerozuLijn : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    ~TCustomZerozuLijn() override;

    // Writers.

    // Zero-padded on the left; a negative number gives zeros. A number longer
    // than the field keeps its first `len` digits and is reported by Check.
    QString ZerozuNumber(int nr, int len) const;
    QString ZerozuInt64Number(qint64 nr, int len) const;
    // Cut to `len` or padded with blanks; the one-character text of code 0
    // counts as empty.
    static QString ZerozuString(const QString& s, int len);
    // Code 0 gives a blank.
    static QString ZerozuChar(QChar c);
    static QString Spaces(int len);
    // "dd.mm.yyyy"; "00.00.0000" for no date.
    static QString ZerozuDate(const QDate& d);
    // "00.00.yyyy" for a date whose day and month are unknown.
    static QString ZerozuUnknownDate(const QDate& d, bool unknown);
    // "hh:nn:ss".
    static QString ZerozuTime(const QTime& t);
    // `prec` decimals with a "." whatever the settings, zero-padded on the
    // left to `len`; a value that rounds to -1 (unset) is written as 0. A
    // text longer than the field keeps its first `len` characters and is
    // reported by Check.
    QString ZerozuDecimal(double d, int len, int prec) const;
    QString ZerozuDecimal(double d) const;
    // Blank, "N" or "J".
    static QString ZerozuBool(TZerozuBoolean value);
    // "000" for hsOnbekend.
    static QString HoofdStructuurToStr(THoofdStructuur hs);

    // Readers.

    // -1 with the error "Ongeldig getal ..." when the characters are not a
    // whole number.
    int ZerozuNumberToInt(const QString& s, int pos, int len);
    qint64 ZerozuNumberToInt64(const QString& s, int pos, int len);
    // Trailing blanks removed.
    static QString ZerozuStringToStr(const QString& s, int pos, int len);
    // A blank when the line is shorter.
    static QChar ZerozuStringToChar(const QString& s, int pos);
    // A null date for "00.00.0000" and, with an error, for anything that is
    // not a date.
    QDate ZerozuDateToDate(const QString& s, int pos);
    // As ZerozuDateToDate; a day or month of 0 gives 1 January of the year
    // with `dateUnknown` true, a full date sets it false. Left alone for
    // "00.00.0000" and on errors.
    QDate ZerozuDateToUnknownDate(const QString& s, int pos, bool& dateUnknown);
    // Looks at 10 characters ("hh:nn:ss" and what follows); a null time with
    // an error for anything else.
    QTime ZerozuTimeToTime(const QString& s, int pos);
    // "." is the decimal separator; 0 with an error when not a number.
    double ZerozuDecimalToDouble(const QString& value, int pos, int len);
    double ZerozuDecimalToDouble(const QString& value, int pos);
    // "J"/"j" ebTrue, "N"/"n" ebFalse, else ebEmpty; a position outside the
    // line records an error.
    TZerozuBoolean ZerozuBoolToBool(const QString& value, int pos);
    // An error when the last `len` characters of the line hold more than
    // blanks.
    void CheckTrailer(const QString& s, int len);

    // Reports every number or decimal field that did not fit its width.
    void Check() override;

    // The layout of the line's record (Lijnindeling.h): the fields, the text
    // and the parsing below come from it. An empty layout by default.
    virtual const TLijnIndeling& Indeling() const;
    int GetFieldCount() const override;
    QString GetFieldValues(int index) const override;
    QString GetFieldNames(int index) const override;
    // The fields, then the closing blanks of the layout that are no field.
    QString GetLine() const override;
    // Reads every field of the layout, in its order.
    void SetLine(const QString& line) override;

protected:
    // Stores the text cut to the width of the member's field in the layout
    // (the line's own unless another is given). A member that no row of the
    // layout maps to is an internal error.
    void ZetTekst(QString& lid, const QString& waarde);
    void ZetTekst(QString& lid, const QString& waarde, const TLijnIndeling& indeling);

private:
    struct TOverflow
    {
        QString Value;
        int Len = 0;
    };
    void NoteOverflow(const QString& value, int len) const;

    // Set only while Check asks for the fields.
    mutable QList<TOverflow>* FOverflows = nullptr;
};

// A line with record type (1-4), version (5-6) and sequence number (7-12).
class DEPTEXCHANGE_EXPORT TZerozuLijn : public TCustomZerozuLijn
{
public:
    using TCustomZerozuLijn::TCustomZerozuLijn;
    ~TZerozuLijn() override;

    int RecordType() const { return FRecordType; }
    void SetRecordType(int value) { FRecordType = value; }
    int VersieNummer() const { return FVersieNummer; }
    void SetVersieNummer(int value) { FVersieNummer = value; }
    int VolgNummer() const { return GetVolgNummer(); }
    void SetVolgNummer(int value) { FVolgNummer = value; }
    // The stored number; -1 gives the line's 1-based position in its message.
    int GetVolgNummer() const;

    // nullptr when the line has none (or one of another kind).
    TZerozuZending* ZerozuZending() const;
    TZerozuBericht* ZerozuBericht() const;

    // Record type from LineType, sequence number the line's index in its
    // message (-1 outside one), version 1.
    void InitLine() override;
    // The record head.
    const TLijnIndeling& Indeling() const override;
    // A layout that starts with the record head reads it first: a record's
    // version decides the layout of the rest.
    void SetLine(const QString& line) override;
    // The record head: record type, version and sequence number (1-12), the
    // part every record starts with.
    static const TLijnIndeling& Kop();

    // Errors about the line's values, for the checks of the message kinds.
    void CheckInstellingsNummer(int nr);
    void CheckVersieNummer(int nr);
    void CheckHoofdStructuur(const QString& s, THoofdStructuur hs, THoofdstructuurSet allowed);

protected:
    // Reads positions 1-12.
    void ReadRecordHead(const QString& s);

private:
    int FRecordType = 0;
    int FVersieNummer = 0;
    int FVolgNummer = 0;
};

// The shipment's first line: institution, reference, code page and test
// indicator; no record type, version or sequence number.
class DEPTEXCHANGE_EXPORT TZerozuHeader : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TZerozuHeader() override;

    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    // At most 20 characters; a longer text is cut.
    const QString& ReferentieNummer() const { return FReferentieNummer; }
    void SetReferentieNummer(const QString& value);
    int CodePagina() const { return FCodePagina; }
    void SetCodePagina(int value) { FCodePagina = value; }
    // "N" production, "T" test.
    QChar TestIndicator() const { return FTestIndicator; }
    void SetTestIndicator(QChar value) { FTestIndicator = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FInstellingsNummer = -1;
    QString FReferentieNummer;
    int FCodePagina = -1;
    QChar FTestIndicator;
};

// A message: its header, data lines and end. A message kind gives its event
// code (also its key in the registry), description and line classes.
class DEPTEXCHANGE_EXPORT TZerozuBericht : public TBericht
{
public:
    explicit TZerozuBericht(TZending* zending);
    ~TZerozuBericht() override;

    // The stored code, or the kind's own code while none is stored (0).
    int GebeurtenisCode() const { return GetGebeurtenisCode(); }
    int GetGebeurtenisCode() const;
    void SetGebeurtenisCode(int value) { FGebeurtenisCode = value; }
    int Soortgebeurtenis() const { return GetSoortGebeurtenis(); }

    THoofdStructuur HoofdStructuur() const { return FHoofdStructuur; }
    void SetHoofdStructuur(THoofdStructuur value) { FHoofdStructuur = value; }
    // The count date.
    const QDate& GeldigheidsDatum() const { return FGeldigheidsDatum; }
    void SetGeldigheidsDatum(const QDate& value) { FGeldigheidsDatum = value; }
    // The widths of the header fields the texts below are cut to.
    static constexpr int BestemmingLengte = 7;
    static constexpr int ContactPersoonLengte = 30;
    static constexpr int ContactTelefoonLengte = 15;
    static constexpr int SoftwareLengte = 30;

    // Texts are cut to their field.
    const QString& Bestemming() const { return FBestemming; }
    void SetBestemming(const QString& value);
    const QString& ContactPersoon() const { return FContactPersoon; }
    void SetContactPersoon(const QString& value);
    const QString& ContactTelefoon() const { return FContactTelefoon; }
    void SetContactTelefoon(const QString& value);
    const QString& Software() const { return FSoftware; }
    void SetSoftware(const QString& value);
    const QDate& ZendingsDatum() const { return FZendingsDatum; }
    void SetZendingsDatum(const QDate& value) { FZendingsDatum = value; }
    const QTime& ZendingsTijd() const { return FZendingsTijd; }
    void SetZendingsTijd(const QTime& value) { FZendingsTijd = value; }

    // Positions 1-4; positions 5-6 are kept in FLLTV.
    QString ExtractLineType(const QString& line) override;
    // TBerichtEinde.
    TZendingLijnClass EindeBerichtTypeLijn() const override;

    // The event code of the message kind.
    virtual int GetSoortGebeurtenis() const = 0;
    // The school year of the count date.
    virtual int HuidigSchooljaar() const;

protected:
    // The version (positions 5-6) of the last line whose type was extracted,
    // for kinds whose line layouts differ by version.
    QString FLLTV;

private:
    int FGebeurtenisCode = 0;
    THoofdStructuur FHoofdStructuur = hsOnbekend;
    QDate FGeldigheidsDatum;
    QString FBestemming;
    QString FContactPersoon;
    QString FContactTelefoon;
    QString FSoftware;
    QDate FZendingsDatum;
    QTime FZendingsTijd;
};

// The message header (record type 0005, version 3). Its values are those of
// its message.
class DEPTEXCHANGE_EXPORT TBerichtHeader : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TBerichtHeader() override;

    // Setting it stores the message's GebeurtenisCode.
    int Soortgebeurtenis() const;
    void SetSoortgebeurtenis(int value);
    THoofdStructuur HoofdStructuur() const;
    // Message kinds override it, for example to choose the destination.
    virtual void SetHoofdStructuur(THoofdStructuur value);
    // The message's count date.
    QDate TellingsDatum() const;
    void SetTellingsDatum(const QDate& value);
    QString Bestemming() const;
    void SetBestemming(const QString& value);
    QString ContactPersoon() const;
    void SetContactPersoon(const QString& value);
    QString ContactTelefoon() const;
    void SetContactTelefoon(const QString& value);
    QString Software() const;
    void SetSoftware(const QString& value);
    QDate ZendingsDatum() const;
    void SetZendingsDatum(const QDate& value);
    QTime ZendingsTijd() const;
    void SetZendingsTijd(const QTime& value);

    // Version 3, the message's position in the shipment as sequence number,
    // and this program's version as software.
    void InitLine() override;
    QString LineType() const override;
    // Positions 18-28 left out.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

    // The header's layout with a message kind's own rows in positions 18-28.
    static TLijnIndeling KopMet(const TLijnIndeling& eigen);

private:
    // The event code read is compared with the message's, not stored.
    void LeesSoortgebeurtenis(int code);
};

// The message end (record type 9995, version 3).
class DEPTEXCHANGE_EXPORT TBerichtEinde : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TBerichtEinde() override;

    // The nearest message header before this line; nullptr when none.
    TBerichtHeader* BerichtHeader() const;

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;
};

// A shipment of 210-character lines ending in CR LF. The header line is built
// from InstellingsNummer, ReferentieNummer, CodePagina and TestZending when
// it is first needed; reading a file's header never changes these four.
class DEPTEXCHANGE_EXPORT TZerozuZending : public TZending
{
public:
    using TCheckInstellingEvent = std::function<bool(int nr)>;
    using TGetAdmGroepInfoEvent = std::function<void(TAdmgroepInfo& info)>;

    TZerozuZending();
    ~TZerozuZending() override;

    // What a shipment class reference calls.
    template<class T>
    static T* Create()
    {
        return new T();
    }

    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    // At most 20 characters; a longer text is cut.
    const QString& ReferentieNummer() const { return FReferentieNummer; }
    void SetReferentieNummer(const QString& value);
    int CodePagina() const { return FCodePagina; }
    void SetCodePagina(int value) { FCodePagina = value; }
    bool TestZending() const { return FTestZending; }
    void SetTestZending(bool value) { FTestZending = value; }
    // Read by the line checks of the message kinds: strict checking of
    // national register numbers.
    bool StrictRRCheck() const { return FStrictRRCheck; }
    void SetStrictRRCheck(bool value) { FStrictRRCheck = value; }

    // Asked only for numbers in 1..999999.
    TCheckInstellingEvent OnCheckInstelling;
    TGetAdmGroepInfoEvent OnGetAdmGroepInfo;

    // The header line, made by CreateZendingHeaderLine when there is none.
    TZerozuHeader* ZendingHeader();
    // A new header line of ZendingHeaderClass from the shipment's values.
    TZerozuHeader* CreateZendingHeaderLine();
    // The class of the header line; a descendant of TZerozuHeader.
    virtual TZendingLijnClass ZendingHeaderClass() const;

    // True for a number in 1..999999 that OnCheckInstelling, when assigned,
    // accepts.
    bool CheckInstellingsNummer(int nr) const;
    // The defaults for the group, then what OnGetAdmGroepInfo adds.
    // `leerjaar` and `AltBeroepsOpl` stay as the caller passed them.
    void GetAdmGroepInfo(int admGroep, TAdmgroepInfo& info) const;

    int ReadHeader(QIODevice& stream) override;
    int ReadHeaderFromDataset(TDataSet& dataset) override;
    // Positions 13-17: the event code.
    QString ExtractBerichtType(const QString& line) override;
    // The registered class of the event code; nil when none.
    TBerichtClass BerichtTypeClass(const QString& type) override;
    void SaveToStream(QIODevice& stream) override;

private:
    TZerozuHeader* TakeHeaderLine(TZendingLijn* line);

    int FInstellingsNummer = 0;
    QString FReferentieNummer;
    int FCodePagina = 0;
    bool FTestZending = false;
    bool FStrictRRCheck = false;
};

using TZerozuZendingClass = TClassRef<TZerozuZending>;

namespace Zerozuzending {

// Registers the message class under its event code; a code that already has
// a class keeps it.
DEPTEXCHANGE_EXPORT void RegisterZerozuBericht(const TBerichtClass& berichtClass);
template<class T>
void RegisterZerozuBericht()
{
    RegisterZerozuBericht(BerichtClass<T>());
}
// nil when the code has no class.
DEPTEXCHANGE_EXPORT TBerichtClass FindberichtType(int code);

// The Dutch description of an event code; `unchanged` for a code without one.
DEPTEXCHANGE_EXPORT QString GebeurtenisOmschrijving(int code, const QString& unchanged = QString());

// A record type or event code as a file holds it: the whole number, -1 for
// anything else.
DEPTEXCHANGE_EXPORT int ToCode(const QString& text);
// A main structure read from a field where "999" stands for none.
DEPTEXCHANGE_EXPORT THoofdStructuur GeenStructuurBij999(THoofdStructuur hs);

// "yyyymmdd" followed by the number in at least 9 digits.
DEPTEXCHANGE_EXPORT QString MakeReferentieNr(const QDate& date, int number);
// MakeReferentieNr followed by the suffix.
DEPTEXCHANGE_EXPORT QString MakeReferentie(const QDate& date, int number, const QString& suffix);
// <folder>/<prefix>-yyyymmdd-<number in 9 digits>.<extension>
DEPTEXCHANGE_EXPORT QString MakeReferentieFN(const QDate& date, int number, const QString& folder,
                                             const QString& prefix, const QString& extension);

} // namespace Zerozuzending
