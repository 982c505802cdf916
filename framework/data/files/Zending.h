#pragma once
// Base classes of the line files exchanged with outside parties (department
// shipments, bank files, payment listings): a shipment `TZending` holds
// messages `TBericht`, a message holds lines `TZendingLijn`, line 0 being the
// message's own header. A kind of file derives all three and answers the
// questions the reader asks: which message class a header line opens
// (`ExtractBerichtType`, `BerichtTypeClass`), which line class a line has
// (`ExtractLineType`, `LineTypeClass`) and which class closes a message
// (`EindeBerichtTypeLijn`). A line tells its fields by number
// (`GetFieldCount`, `GetFieldNames`, `GetFieldValues`); its text is the join
// of fields 1 to `GetFieldCount`, and `SetLine` parses one.
//
// Class references. Where the original passed a class ("class of TBericht"),
// these classes pass a `TBerichtClass` or `TZendingLijnClass` value: made by
// `BerichtClass<T>()` / `LijnClass<T>()`, empty (nil) by default. It creates
// an instance of exactly T and answers "is this object a T or a descendant"
// (`IsInstance`), which is what `FindBefore` and the end-of-message test use;
// so a message kind whose header derives from a common header class is found
// by a search for the common class. Compare two references with `==`.
//
// Creating. A message appends itself to its shipment in its constructor
// (`new TMijnBericht(zending)` is enough; the shipment owns it). A line must
// be made through `TZendingLijn::Create<T>(zending, bericht)` (or a class
// reference): it appends itself to its message, which owns it, and `InitLine`
// then runs on the complete object, so overrides see the derived class.
// A line made without a message belongs to whoever made it, except the
// shipment's header line, which `SetHeaderLine` hands to the shipment.
//
// File layout. Lines are Windows-1252 bytes. `LineSeparator` follows each
// written line (CR LF unless the derived constructor chooses otherwise).
// When reading, a separator holding LF means line ends: CR LF and LF are both
// accepted and the last line may lack one; any other separator is looked for
// as it is; an empty separator means fixed records of `LineLength` bytes
// without line ends (CR and LF bytes between records are skipped). Empty
// lines are skipped. With `LineLength` above 0 every line read must have that
// length, and `PrepareWriteLine` pads a shorter line with blanks on writing.
//
// Errors. Reading never stops on bad content: a line of the wrong length, an
// unknown message or line type, a message without its closing line and any
// Exception raised while a line is parsed become reading errors of the
// shipment ("Lijn 12: ..."; `GetErrorCount`, `GetError`). Errors found while
// parsing or checking a line belong to that line (`AddtoErrors`, ...).
// `Check` runs every line's check and counts what the lines and messages
// hold; checks add to the lists and never clear them, so run it once.

#include "qumodata_export.h"
#include "rtl/Format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

class QIODevice;
class TDataSet;
class TZending;
class TBericht;
class TZendingLijn;

namespace Zending {

// The class's name as written in the code ("TBerichtHeader").
QUMODATA_EXPORT QString ClassNameOf(const std::type_info& type);
// Raised when a class reference that cannot create is asked to.
[[noreturn]] QUMODATA_EXPORT void RaiseCannotCreate(const std::type_info* type);

} // namespace Zending

// A reference to Base or one of its descendants, able to create it from
// Args (through Base::Create<T>) and to test objects against it.
template<class Base, class... Args>
class TClassRef
{
public:
    constexpr TClassRef() noexcept = default;
    constexpr TClassRef(std::nullptr_t) noexcept {} // NOLINT(google-explicit-constructor)

    template<class T>
    static TClassRef Of() noexcept
    {
        static_assert(std::is_base_of_v<Base, T>, "not a descendant of the referenced base class");
        TClassRef ref;
        ref.FType = &typeid(T);
        ref.FIsInstance = [](const Base* object) { return dynamic_cast<const T*>(object) != nullptr; };
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, Args...>)
            ref.FCreate = [](Args... args) -> Base* { return Base::template Create<T>(args...); };
        return ref;
    }

    explicit operator bool() const noexcept { return FType != nullptr; }
    bool IsNil() const noexcept { return FType == nullptr; }
    // Same class (not: one derived from the other).
    bool operator==(const TClassRef& other) const noexcept
    {
        if (!FType || !other.FType)
            return FType == other.FType;
        return *FType == *other.FType;
    }

    // A new instance of the referenced class; an empty reference or an
    // abstract class raises EQumoError.
    Base* Create(Args... args) const
    {
        if (!FCreate)
            Zending::RaiseCannotCreate(FType);
        return FCreate(args...);
    }
    // The object is of the referenced class or a descendant; false for a
    // null object or an empty reference.
    bool IsInstance(const Base* object) const
    {
        return object && FIsInstance && FIsInstance(object);
    }
    // Empty for an empty reference.
    QString ClassName() const { return FType ? Zending::ClassNameOf(*FType) : QString(); }

private:
    const std::type_info* FType = nullptr;
    bool (*FIsInstance)(const Base*) = nullptr;
    Base* (*FCreate)(Args...) = nullptr;
};

using TBerichtClass = TClassRef<TBericht, TZending*>;
using TZendingLijnClass = TClassRef<TZendingLijn, TZending*, TBericht*>;

template<class T>
TBerichtClass BerichtClass()
{
    return TBerichtClass::Of<T>();
}

template<class T>
TZendingLijnClass LijnClass()
{
    return TZendingLijnClass::Of<T>();
}

// The errors and warnings that a shipment, a message and a line each keep.
class QUMODATA_EXPORT TZendingLog
{
public:
    int GetErrorCount() const { return int(FErrors.size()); }
    QString GetError(int index) const;
    int GetWarningCount() const { return int(FWarnings.size()); }
    QString GetWarning(int index) const;
    const QStringList& Errors() const { return FErrors; }
    const QStringList& Warnings() const { return FWarnings; }
    void AddtoErrors(const QString& text);
    void AddtoErrorsFmt(const QString& format, std::initializer_list<Sysutils::FormatArg> args);
    void AddtoWarnings(const QString& text);
    void AddtoWarningsFmt(const QString& format, std::initializer_list<Sysutils::FormatArg> args);

protected:
    void ClearLog();

private:
    QStringList FErrors;
    QStringList FWarnings;
};

class QUMODATA_EXPORT TZending : public TZendingLog
{
public:
    TZending();
    virtual ~TZending();
    TZending(const TZending&) = delete;
    TZending& operator=(const TZending&) = delete;

    // 0: lines of any length.
    int LineLength() const { return FLineLength; }
    void SetLineLength(int value) { FLineLength = value; }
    const QByteArray& LineSeparator() const { return FLineSeparator; }
    void SetLineSeparator(const QByteArray& value) { FLineSeparator = value; }

    // Written before the messages when there is one; nullptr until a derived
    // class sets it.
    TZendingLijn* HeaderLine() const { return FHeaderLine.get(); }

    // Names of the fields of the dataset rows a shipment is read from.
    const QString& IDFieldName() const { return FIDFieldName; }
    const QString& LijnFieldName() const { return FLijnFieldName; }
    const QString& VolgnummerFieldName() const { return FVolgnummerFieldName; }
    const QString& Private1FieldName() const { return FPrivateFieldNames[0]; }
    const QString& Private2FieldName() const { return FPrivateFieldNames[1]; }
    const QString& Private3FieldName() const { return FPrivateFieldNames[2]; }
    void SetDatasetFieldNames(const QString& id, const QString& lijn, const QString& volgnummer,
                              const QString& private1, const QString& private2, const QString& private3);

    int GetBerichtCount() const { return int(FBerichten.size()); }
    // From 0; an index out of range raises EQumoError.
    TBericht* GetBericht(int index) const;
    // -1 when the message is not in this shipment.
    int IndexOf(const TBericht* bericht) const;

    // The writing hooks, in the order SaveToStream calls them: the line's
    // text (the default pads it with blanks to LineLength), then its
    // Windows-1252 bytes (the default leaves them).
    virtual void PrepareWriteLine(QByteArray& line);
    virtual void PrepareWriteLine(QString& line);
    // Reads the shipment's own header lines before the messages and gives
    // how many it read; the default reads none.
    virtual int ReadHeader(QIODevice& stream);
    // The header from the rows a shipment is read from; the default reads none.
    virtual int ReadHeaderFromDataset(TDataSet& dataset);
    // The message type of a line that opens a message; empty by default.
    virtual QString ExtractBerichtType(const QString& line);
    // The message class of a type; nil by default (nothing can be read).
    virtual TBerichtClass BerichtTypeClass(const QString& type);
    // The header line and every line of every message, each followed by the
    // separator. A device that refuses the bytes raises EQumoError.
    virtual void SaveToStream(QIODevice& stream);
    // Reads the lines from dataset rows (one line each, in the order of the
    // sequence-number field, private values copied into each line), the
    // caller's sort order kept; a dataset without the line field raises and
    // leaves the shipment as it was. ReadHeaderFromDataset starts at the first
    // row in that order; the messages are read from where it left the cursor.
    virtual void ReadFromDataset(TDataSet& dataset);

    // Replaces the file as a whole; a file that cannot be written raises
    // EQumoError and leaves an existing file unchanged.
    void SaveToFile(const QString& fileName);
    // Writes the shipment as the one entry (named as fileName's file) of a
    // ZIP archive next to fileName with the extension ".zip"; the plain file
    // is not written. Gives the archive's path; a failure raises EQumoError
    // and leaves an existing archive unchanged.
    QString SaveToZipFile(const QString& fileName);
    // Drops the messages and reading errors, then reads. A file that cannot
    // be opened raises EQumoError; bad content gives reading errors.
    void LoadFromFile(const QString& fileName);
    void LoadFromStream(QIODevice& stream);
    // The next line without its line end, false at the end of the data.
    // Counts the lines (ReadLineNr) and records a wrong length as a reading
    // error.
    bool ReadLine(QIODevice& stream, QByteArray& line);
    // The number of the last line ReadLine gave, from 1; 0 before the first.
    int ReadLineNr() const { return FReadLineNr; }

    // Frees the messages and forgets reading errors and warnings; the header
    // line stays.
    void Clear();

    // Reading errors and what derived classes add about the whole shipment.

    // Runs Check on the header line and on every line of every message, in
    // file order, then counts the errors and warnings of all lines and
    // messages (not those of the shipment itself). Gives the error count.
    int Check();
    int CheckErrorCount() const { return FCheckErrorCount; }
    int CheckWarningCount() const { return FCheckWarningCount; }

protected:
    // The shipment takes the line (made without a message) and frees the
    // previous one.
    void SetHeaderLine(TZendingLijn* line);
    // Copies the private values of the dataset's current row into the line's
    // tags (0 for a field the rows lack or leave empty).
    void SetPrivate(TZendingLijn& line, const TDataSet& dataset) const;

private:
    friend class TBericht;

    // The line made from the text, nullptr when its type is unknown.
    TZendingLijn* ReadBerichtLine(const QString& line, TBericht*& current);
    void CheckLineLength(qsizetype length);
    void CheckMessageClosed(const TBericht* current);
    void WriteLine(QIODevice& stream, const TZendingLijn& line);

    int FLineLength = 0;
    QByteArray FLineSeparator;
    std::unique_ptr<TZendingLijn> FHeaderLine;
    std::vector<std::unique_ptr<TBericht>> FBerichten;
    QString FIDFieldName;
    QString FLijnFieldName;
    QString FVolgnummerFieldName;
    QString FPrivateFieldNames[3];
    int FReadLineNr = 0;
    int FCheckErrorCount = 0;
    int FCheckWarningCount = 0;
};

class QUMODATA_EXPORT TBericht : public TZendingLog
{
public:
    // Appends the message to the shipment, which then owns it; without a
    // shipment the caller owns it.
    explicit TBericht(TZending* zending);
    virtual ~TBericht();
    TBericht(const TBericht&) = delete;
    TBericht& operator=(const TBericht&) = delete;

    // What a class reference calls.
    template<class T>
    static T* Create(TZending* zending)
    {
        return new T(zending);
    }

    TZending* Zending() const { return FZending; }
    QString ClassName() const;

    int GetLineCount() const { return int(FLines.size()); }
    // From 0, line 0 being the message's header; an index out of range raises
    // EQumoError.
    TZendingLijn* GetLine(int index) const;
    // -1 when the line is not in this message.
    int IndexOf(const TZendingLijn* line) const;

    virtual QString BerichtDescription() const = 0;
    // The line type of a line of this message; empty by default.
    virtual QString ExtractLineType(const QString& line);
    // The line class of a type, nil for a type the message does not know.
    virtual TZendingLijnClass LineTypeClass(const QString& type) = 0;
    // The class of the line that closes the message; nil (the default): the
    // message runs to the end of the file.
    virtual TZendingLijnClass EindeBerichtTypeLijn() const;

    // The nearest line before `line` in this message that is of class
    // `lijnClass` or derived from it; nullptr when there is none or when
    // `line` is not in this message.
    TZendingLijn* FindBefore(const TZendingLijn* line, const TZendingLijnClass& lijnClass) const;
    template<class T>
    T* FindBefore(const TZendingLijn* line) const
    {
        return static_cast<T*>(FindBefore(line, LijnClass<T>()));
    }

    // Errors about the message as a whole (its lines keep their own).

private:
    friend class TZendingLijn;

    TZending* FZending;
    std::vector<std::unique_ptr<TZendingLijn>> FLines;
};

class QUMODATA_EXPORT TZendingLijn : public TZendingLog
{
public:
    // Appends the line to the message when there is one. Public so that
    // derived classes may inherit it, but make lines through Create.
    TZendingLijn(TZending* zending, TBericht* bericht);
    virtual ~TZendingLijn();
    TZendingLijn(const TZendingLijn&) = delete;
    TZendingLijn& operator=(const TZendingLijn&) = delete;

    // The way to make a line: constructs T, which appends itself to the
    // message when there is one, then runs InitLine on the whole object.
    template<class T>
    static T* Create(TZending* zending, TBericht* bericht)
    {
        T* line = new T(zending, bericht);
        static_cast<TZendingLijn*>(line)->InitLine();
        return line;
    }

    TZending* Zending() const { return FZending; }
    TBericht* Bericht() const { return FBericht; }
    QString ClassName() const;

    // Sets every field to its value for a new line.
    virtual void InitLine() = 0;
    // GetFieldValues 1 to GetFieldCount joined.
    virtual QString GetLine() const;
    virtual void SetLine(const QString& line) = 0;
    // Has SetLine parse a line's text.
    void SetAsString(const QString& line);
    // Field `index` (from 1) as written; "?" for a number the line does not
    // have.
    virtual QString GetFieldValues(int index) const;
    // 0 by default.
    virtual int GetFieldCount() const;
    virtual QString LineType() const = 0;
    // "Veld <index>" by default.
    virtual QString GetFieldNames(int index) const;
    // Records what is wrong with the line's values; the default finds nothing.
    virtual void Check();


    // Errors for a field holding a value it may not hold:
    // "Ongeldige waarde voor <veld>: <waarde>", the three-part form followed
    // by ". <uitleg>". Callers format numbers that need it ("%.2d") and quote
    // texts themselves.
    void OngeldigeWaarde(const QString& veld, int waarde);
    void OngeldigeWaarde(const QString& veld, const QString& waarde);
    void OngeldigeWaarde(const QString& veld, QChar waarde);
    void OngeldigeWaarde(const QString& veld, const QString& waarde, const QString& uitleg);
    // A char would pass as its code; use QChar or QString.
    void OngeldigeWaarde(const QString& veld, char waarde) = delete;

    // Ids of the records the line was made from.
    int Private1() const { return FPrivate[0]; }
    int Private2() const { return FPrivate[1]; }
    int Private3() const { return FPrivate[2]; }
    void SetPrivate1(int value) { FPrivate[0] = value; }
    void SetPrivate2(int value) { FPrivate[1] = value; }
    void SetPrivate3(int value) { FPrivate[2] = value; }
    void SetPrivate(int private1, int private2, int private3);

private:
    TZending* FZending;
    TBericht* FBericht;
    int FPrivate[3] = {0, 0, 0};
};
