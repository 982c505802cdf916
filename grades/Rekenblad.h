#pragma once
// The grade spreadsheet's look: font definitions, the style list that style
// formulas index, and the cell format that says how a cell's number is
// written (decimals, zero, scale, shortage marks).
//
// Colours are kept as the original platform's 32-bit colour values, because
// they are stored in that form: red in the low byte, then green and blue; a
// value with the high byte 0xFF is a system colour by number (clWindow).
//
// A cell format reads every field in three steps: its own value when it sets
// the field, else what its source format (supplied through OnSource) reads,
// else the default. The points model derives formats whose scale lives in
// their owner, which is why the scale accessors are virtual.
//
// Streams write little-endian integers and texts as an Int32 length followed
// by Windows-1252 bytes (Streamcoll).
//
// The spreadsheet itself (TRekenBlad, at the end of this header): a grid of
// cells with three script formulas each (value, style, shortage), generated
// into one script program, compiled, stored with its compiled code and
// evaluated per cell for the current pupil of a class grade matrix; and the
// texts, fonts and HTML of computed cells.

#include "reportbase_export.h"

#include "Rapporten.h"

#include "classes/Classes.h"
#include "comn/Streamcoll.h"
#include "rtl/Stringlist.h"
#include "script/Scriptvalue.h"

#include <QByteArray>
#include <QFlags>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <bitset>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QIODevice;
class TField;
class TKlasPunten;
class TScriptCompiler;
class TScriptExec;

namespace Rekenblad {

// The platform's system colour "window background", the background of a new
// style.
inline constexpr qint32 clWindow = qint32(0xFF000005u);

// The fixed indexes of the standard styles; user styles follow from fiCustom.
inline constexpr int fiBlok = 0;
inline constexpr int fiVak = 1;
inline constexpr int fiVakOnderdeel = 2;
inline constexpr int fiPunt = 3;
inline constexpr int fiPeriode = 4;
inline constexpr int fiTotaal = 5;
inline constexpr int fiTekort = 6;
inline constexpr int fiOpmerking = 7;
inline constexpr int fiCustom = 8;

// The name a style has when it was given none: the standard names for 0..7,
// "Gebruikerstijl<index - 7>" from 8 on, empty for a negative index.
REPORTBASE_EXPORT QString DefaultStyleName(int index);

} // namespace Rekenblad

// ------------------------------------------------------------------ fonts

enum TFontDefStyle : quint8
{
    fdsBold = 0x01,
    fdsItalic = 0x02,
    fdsUnderline = 0x04,
    fdsStrikeOut = 0x08
};
Q_DECLARE_FLAGS(TFontDefStyles, TFontDefStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontDefStyles)

// A font as the spreadsheet stores it. Stream: Name, one signed byte Size,
// Int32 Color, one style byte with bold 8, italic 4, underline 2, strike-out 1.
class REPORTBASE_EXPORT TFontDef
{
public:
    TFontDef() = default;
    TFontDef(const TFontDef& other) = default;
    TFontDef& operator=(const TFontDef& other) = default;

    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // Points; 0 or less: not given.
    qint8 Size() const { return FSize; }
    void SetSize(qint8 value) { FSize = value; }
    qint32 Color() const { return FColor; }
    void SetColor(qint32 value) { FColor = value; }
    TFontDefStyles Style() const { return FStyle; }
    void SetStyle(TFontDefStyles value) { FStyle = value; }

    void Assign(const TFontDef& source) { *this = source; }
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

    // "color:#ff; size:10px; font-weight:bold; " and so on: the colour as
    // stored, in hexadecimal; the size when given; one part per style.
    QString AsCssStyle() const;

    bool operator==(const TFontDef& other) const = default;

private:
    QString FName;
    qint8 FSize = 0;
    qint32 FColor = 0;
    TFontDefStyles FStyle;
};

// ------------------------------------------------------------------ styles

class TStyleDefs;

// One entry of a style list: a font and a background colour. Its stream item
// holds the name, the font definition and the colour.
class REPORTBASE_EXPORT TStyleDef : public TStreamCollectionItem
{
public:
    TStyleDef();
    ~TStyleDef() override;

    // The stored name, or the default name of the style's index when empty.
    QString Name() const;
    void SetName(const QString& value) { FName = value; }
    // The stored name only.
    const QString& StoredName() const { return FName; }
    const TFontDef& FontDef() const { return FFontDef; }
    TFontDef& FontDef() { return FFontDef; }
    // Copies the definition.
    void SetFontDef(const TFontDef& value) { FFontDef.Assign(value); }
    // The background colour; Rekenblad::clWindow for a new style.
    qint32 Color() const { return FColor; }
    void SetColor(qint32 value) { FColor = value; }

    // Font definition and colour; the name stays.
    void Assign(const TStyleDef& source);

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    QString FName;
    TFontDef FFontDef;
    qint32 FColor = Rekenblad::clWindow;
};

// The style list of a spreadsheet or points model, as the framework's stream
// collection (stream version 7).
class REPORTBASE_EXPORT TStyleDefs : public TStreamCollectionOf<TStyleDef>
{
public:
    static constexpr int StreamVersion = 7;

    TStyleDefs();
    ~TStyleDefs() override;

    int CurrentVersion() const override;
    int CurrentStreamVersion() const { return CurrentVersion(); }

    TStyleDef* AddDef();
    // A new style with a copy of the font.
    TStyleDef* AddDef(const TFontDef& fontDef);
    // The style of the index; for a missing index the "Punt" style (index
    // fiPunt), nullptr when the list does not reach that far either.
    TStyleDef* DefOrPunt(int index) const;

    // Replaces the styles by copies of those of `source`, names included.
    void Assign(const TStyleDefs& source);

protected:
    qint64 MinItemStreamSize() const override;
};

// ------------------------------------------------------------------ cell format

// The indexes of a cell format's flags (1..6) and texts (7..10); bit 2^index
// of the field set says the format sets the field itself.
enum TCellFormatField : int
{
    cffSkipZero = 1,
    cffSkipDigits = 2,
    cffShowShortage = 3,
    cffFormatShortage = 4,
    cffAppendScale = 5,
    cffShortageAfterRound = 6,
    cffShortageCharAfter = 7,
    cffShortageCharBefore = 8,
    cffDelibIndicator = 9,
    cffScaleSep = 10
};

// How a cell's number is written. Stream: signed byte Decimals, signed byte
// ShortageLevel, Int32 Scale (-1 for each: not set), Int32 field set, then a
// byte per set flag and a text per set text, in index order. Formats stored
// by spreadsheet streams before version 8 and points-model streams before
// version 3 had no ShortageAfterRound: their texts sit at indexes 6..9.
class REPORTBASE_EXPORT TCellFormat : public TPersistent
{
    QUMO_CLASS(TCellFormat)
public:
    // Supplies the format to inherit unset fields from; leaving `source`
    // nullptr means none.
    using TSourceEvent = std::function<void(TCellFormat* sender, TCellFormat*& source)>;

    static constexpr int FirstFlag = cffSkipZero;
    static constexpr int LastFlag = cffShortageAfterRound;
    static constexpr int FirstText = cffShortageCharAfter;
    static constexpr int LastText = cffScaleSep;

    static constexpr int DefaultDecimals = 2;
    static constexpr int DefaultShortageLevel = 100;
    static constexpr int DefaultScale = 100;

    TCellFormat();
    ~TCellFormat() override;

    // Flags and texts by index; an index outside their range raises
    // ERapporten "Interne fout: ...". Writing marks the field set.
    bool Flag(int index) const;
    void SetFlag(int index, bool value);
    QString Text(int index) const;
    void SetText(int index, const QString& value);

    qint32 FieldSet() const { return FFieldSet; }
    bool FieldIsSet(int index) const;
    // Sets or clears the field's bit only; the value stays.
    void SetFieldIsSet(int index, bool value);

    bool SkipZero() const { return Flag(cffSkipZero); }
    void SetSkipZero(bool value) { SetFlag(cffSkipZero, value); }
    bool SkipDigits() const { return Flag(cffSkipDigits); }
    void SetSkipDigits(bool value) { SetFlag(cffSkipDigits, value); }
    bool ShowShortage() const { return Flag(cffShowShortage); }
    void SetShowShortage(bool value) { SetFlag(cffShowShortage, value); }
    bool FormatShortage() const { return Flag(cffFormatShortage); }
    void SetFormatShortage(bool value) { SetFlag(cffFormatShortage, value); }
    bool AppendScale() const { return Flag(cffAppendScale); }
    void SetAppendScale(bool value) { SetFlag(cffAppendScale, value); }
    bool ShortageAfterRound() const { return Flag(cffShortageAfterRound); }
    void SetShortageAfterRound(bool value) { SetFlag(cffShortageAfterRound, value); }
    QString ShortageCharAfter() const { return Text(cffShortageCharAfter); }
    void SetShortageCharAfter(const QString& value) { SetText(cffShortageCharAfter, value); }
    QString ShortageCharBefore() const { return Text(cffShortageCharBefore); }
    void SetShortageCharBefore(const QString& value) { SetText(cffShortageCharBefore, value); }
    QString DelibIndicator() const { return Text(cffDelibIndicator); }
    void SetDelibIndicator(const QString& value) { SetText(cffDelibIndicator, value); }
    QString ScaleSep() const { return Text(cffScaleSep); }
    void SetScaleSep(const QString& value) { SetText(cffScaleSep, value); }

    // Read through the source; -1 stored means not set here.
    int GetDecimals() const;
    int Decimals() const { return GetDecimals(); }
    void SetDecimals(int value) { FDecimals = static_cast<qint8>(value); }
    int OwnDecimals() const { return FDecimals; }
    int GetShortageLevel() const;
    int ShortageLevel() const { return GetShortageLevel(); }
    void SetShortageLevel(int value) { FShortageLevel = static_cast<qint8>(value); }
    int OwnShortageLevel() const { return FShortageLevel; }

    virtual int GetScale() const;
    virtual void SetScale(int value);
    // Whether the stream should hold this format's scale.
    virtual bool SaveScale() const;
    int Scale() const { return GetScale(); }
    int OwnScale() const { return FScale; }

    // A field set, or own decimals or shortage level (the scale does not count).
    bool Modified() const;
    // True when a short value is marked in any way.
    bool CalcTekort() const;

    virtual void SaveToStream(QIODevice& stream) const;
    // `fromSpreadsheet`: the version is a spreadsheet stream's, else a points
    // model's; it decides between the older and the current layout.
    virtual void LoadFromStream(QIODevice& stream, int version, bool fromSpreadsheet);
    // Nothing set: -1 for the numbers, flags false, texts empty.
    virtual void Reset();

    // Copies the own values of another cell format (not the source event).
    void Assign(const TPersistent& source) override;
    // Takes what `other` reads (inherited values included) as own values:
    // flags 1 to 5, the texts, shortage level, decimals and scale. The flag
    // ShortageAfterRound is left as it is.
    void Apply(const TCellFormat& other);

    TSourceEvent OnSource;

protected:
    // The format OnSource supplies, or nullptr.
    TCellFormat* Source() const;

private:
    static void CheckFlagIndex(int index);
    static void CheckTextIndex(int index);

    qint8 FDecimals = -1;
    qint8 FShortageLevel = -1;
    qint32 FScale = -1;
    qint32 FFieldSet = 0;
    bool FFlags[LastFlag + 1] = {};
    QString FTexts[LastText - FirstText + 1];
};

// ====================================================================== the spreadsheet

// Every error the spreadsheet engine raises itself.
class REPORTBASE_EXPORT EReportError : public ERapporten
{
public:
    using ERapporten::ERapporten;
    ~EReportError() override;
};

// The three formulas of a cell.
enum TFormulaType : int
{
    ftPunt = 0,
    ftStyle = 1,
    ftTekort = 2
};

enum TRowType : int
{
    rtUnknown = 0,
    rtColHeader = 1,
    rtRapportTotaal = 2,
    rtBlokTotaal = 3,
    rtVakTotaal = 4,
    rtVakOnderdeel = 5,
    rtCustom = 6,
    rtColCode = 7
};
// A set of row types: bit n is the type of ordinal n.
using TRowTypes = std::bitset<8>;

enum TColType : int
{
    ctUnknown = 0,
    ctRowHeader = 1,
    ctPeriode = 2,
    ctTotaal = 3,
    ctScaledPeriode = 4,
    ctScaledTotaal = 5,
    ctOpmerking = 6,
    ctCustom = 7,
    ctRowCode = 8
};

// A yes/no answer that may not have been given yet.
enum TUnknownBoolean : int
{
    ubUnassigned = 0,
    ubFalse = 1,
    ubTrue = 2
};

class TRekenBlad;

namespace Rekenblad {

// Declarations of a cell's functions, filled with the column letters and the
// row number: "Function %s%d : Variant;" and so on.
inline constexpr const char* FuncDecls[3] = {"Function %s%d : Variant;", "Function Style%s%d : Integer;",
                                              "Function Tekort%s%d : Boolean;"};
// What precedes the cell name in a function's name.
inline constexpr const char* FuncPrefix[3] = {"", "Style", "Tekort"};
// The result of a function whose formula is empty, as script text.
inline constexpr const char* FuncDefaults[3] = {"Null", "3", "False"};
// The style CalcStyle falls back to: the standard grade style.
inline constexpr int DefaultStyleIndex = 3;

inline constexpr const char* RowTypeNames[8] = {"?", "Kolomhoofding", "Totaal", "Blok", "Vak", "Ond.", "extra",
                                                 "Kolom code"};
inline constexpr const char* ColTypeNames[9] = {"?", "Rijhoofding", "Per.", "Tot.", "[Per.]", "[Tot.]", "Opm.",
                                                 "Extra", "Rij code"};

// Boolean to TUnknownBoolean and back (ubUnassigned reads as false).
inline constexpr TUnknownBoolean BSZ[2] = {ubFalse, ubTrue};
inline constexpr bool SZB[3] = {false, false, true};

// The stream version SaveToStream writes and the oldest LoadFromStream reads.
inline constexpr int StreamVersion = 8;
inline constexpr int MinStreamVersion = 7;
// The stream version of the style list inside a spreadsheet stream.
inline constexpr int StyleStreamVersion = 7;

// --- stream primitives, shared with the points model's stream
// Int32 little-endian; one signed byte; one byte (non-zero reads true); an
// Int32 length followed by that many Windows-1252 bytes (nothing after 0).
// Reading past the end raises EQumoError "Ongeldige gegevensstroom: ...".
REPORTBASE_EXPORT void WriteInteger(QIODevice& stream, qint32 value);
REPORTBASE_EXPORT qint32 ReadInteger(QIODevice& stream);
REPORTBASE_EXPORT void WriteShortInt(QIODevice& stream, qint8 value);
REPORTBASE_EXPORT qint8 ReadShortInt(QIODevice& stream);
REPORTBASE_EXPORT void WriteBoolean(QIODevice& stream, bool value);
REPORTBASE_EXPORT bool ReadBoolean(QIODevice& stream);
REPORTBASE_EXPORT void WriteString(QIODevice& stream, const QString& value);
REPORTBASE_EXPORT QString ReadString(QIODevice& stream);
// The same framing for bytes that are no text (compiled code).
REPORTBASE_EXPORT void WriteBytes(QIODevice& stream, const QByteArray& value);
REPORTBASE_EXPORT QByteArray ReadBytes(QIODevice& stream);

// A set of row types as one byte, rtUnknown the most significant bit (128)
// down to rtColCode (1).
REPORTBASE_EXPORT quint8 RowTypesToInt(const TRowTypes& types);
REPORTBASE_EXPORT TRowTypes IntToRowTypes(quint8 value);

// --- names
// The letters of a column counted from 1: A..Z, then AA..ZZ up to 702.
REPORTBASE_EXPORT QString ColIndexName(int col);
// "B3" for column 2, row 3 (both from 1); for a column or row of 0 the text
// "Ongeldige cel naam : \"%s\"." as it stands.
REPORTBASE_EXPORT QString ColRowToCellName(int col, int row);
// Letters (either case) then a whole number above 0: true with the column
// (0 when there are no letters) and the row, both counted from 1.
REPORTBASE_EXPORT bool CellNameToColRow(const QString& name, int& col, int& row);
// The declaration of a cell's function: "Function B3 : Variant;".
REPORTBASE_EXPORT QString FormulaDecl(TFormulaType formulaType, int col, int row);

// Fired once per program line while a spreadsheet compiles, with the
// compiler as sender; unset by default.
using TReportCompileProgressEvent = std::function<void(TScriptCompiler* sender)>;
REPORTBASE_EXPORT extern TReportCompileProgressEvent OnReportCompileProgress;

// The value QUMOADMINREPORTSAVEDIR held when the library was loaded; when
// not empty, every generated program is also written to this value followed
// by "reportprog.txt".
REPORTBASE_EXPORT QString ReportSaveDir();

// The text of a computed value (Null and Unassigned give ""): numbers with
// `digits` decimals (see TRekenBlad::CellResultToString).
REPORTBASE_EXPORT QString NumberText(double value, int digits, bool skipDigits, bool skipZero);
// True for the kinds a cell text treats as a number.
REPORTBASE_EXPORT bool IsNumericResult(const TScriptValue& value);

} // namespace Rekenblad

// ------------------------------------------------------------------ cells

// A place in the generated program (rows and columns as the compiler counts).
class REPORTBASE_EXPORT TPosObject
{
public:
    TPosObject() = default;
    TPosObject(int row, int col) : Row(row), Col(col) {}
    int Row = 0;
    int Col = 0;
};

// One compiler message: its text ("[Error] (12:3): ...") and where it is.
class REPORTBASE_EXPORT TCompileError
{
public:
    QString Text;
    TPosObject Pos;
};

class REPORTBASE_EXPORT TCell
{
public:
    TCell();
    ~TCell();
    TCell(const TCell&) = delete;
    TCell& operator=(const TCell&) = delete;

    // Counted from 1.
    qint16 Col() const { return FCol; }
    void SetCol(qint16 value) { FCol = value; }
    qint16 Row() const { return FRow; }
    void SetRow(qint16 value) { FRow = value; }

    // Value, style and shortage formulas (script text, one or more lines).
    const QString& Code() const { return FCode[ftPunt]; }
    void SetCode(const QString& value) { FCode[ftPunt] = value; }
    const QString& StyleCode() const { return FCode[ftStyle]; }
    void SetStyleCode(const QString& value) { FCode[ftStyle] = value; }
    const QString& TekortCode() const { return FCode[ftTekort]; }
    void SetTekortCode(const QString& value) { FCode[ftTekort] = value; }
    const QString& Formula(TFormulaType formulaType) const { return FCode[formulaType]; }
    void SetFormula(TFormulaType formulaType, const QString& value) { FCode[formulaType] = value; }

    TCellFormat& Formatting() { return FFormatting; }
    const TCellFormat& Formatting() const { return FFormatting; }

    // The lines of the cell's functions in the generated program (0-based).
    int StartLine() const { return FStartLine; }
    void SetStartLine(int value) { FStartLine = value; }
    int StopLine() const { return FStopLine; }
    void SetStopLine(int value) { FStopLine = value; }

    // Procedure numbers in the executor; -1 while unknown.
    int ProcNo(TFormulaType formulaType) const { return FProcNo[formulaType]; }
    void SetProcNo(TFormulaType formulaType, int value) { FProcNo[formulaType] = value; }

    // "B3"; the invalid-name text for a column or row of 0.
    QString CellName() const;

private:
    qint16 FCol = 0;
    qint16 FRow = 0;
    QString FCode[3];
    TCellFormat FFormatting;
    int FStartLine = 0;
    int FStopLine = 0;
    int FProcNo[3] = {-1, -1, -1};
};

// ------------------------------------------------------------------ row and column descriptions

class TInfoCollection;

// What a row or column stands for: the id of a period, subject or other
// object, its code and description, and its height or width.
class REPORTBASE_EXPORT TInfoItem
{
public:
    TInfoItem();
    virtual ~TInfoItem();
    TInfoItem(const TInfoItem&) = delete;
    TInfoItem& operator=(const TInfoItem&) = delete;

    TInfoCollection* Collection() const { return FCollection; }
    int Index() const;

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    int Size() const { return FSize; }
    void SetSize(int value) { FSize = value; }

    // Int32 ID, Int32 Size, string Code, string Omschrijving.
    virtual void LoadFromStream(int version, QIODevice& stream);
    virtual void SaveToStream(QIODevice& stream) const;

private:
    friend class TInfoCollection;
    TInfoCollection* FCollection = nullptr;
    int FID = 0;
    QString FCode;
    QString FOmschrijving;
    int FSize = 0;
};

class REPORTBASE_EXPORT TRowInfoItem : public TInfoItem
{
public:
    TRowType RowType() const { return FRowType; }
    void SetRowType(TRowType value) { FRowType = value; }

    // Int32 RowType first.
    void LoadFromStream(int version, QIODevice& stream) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    TRowType FRowType = rtUnknown;
};

class REPORTBASE_EXPORT TColInfoItem : public TInfoItem
{
public:
    TColInfoItem();
    ~TColInfoItem() override;

    TColType ColType() const { return FColType; }
    void SetColType(TColType value) { FColType = value; }
    // The texts of a list column's codes; made on first use.
    TStringList& PickList();
    bool HasPickList() const { return FPickList != nullptr; }

    // Int32 ColType and the pick list (each line followed by CR LF, empty
    // when there is none) first.
    void LoadFromStream(int version, QIODevice& stream) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    TColType FColType = ctUnknown;
    std::unique_ptr<TStringList> FPickList;
};

// Owns its items. Stream: Int32 count, then each item.
class REPORTBASE_EXPORT TInfoCollection
{
public:
    TInfoCollection();
    virtual ~TInfoCollection();
    TInfoCollection(const TInfoCollection&) = delete;
    TInfoCollection& operator=(const TInfoCollection&) = delete;

    int Count() const { return int(FItems.size()); }
    // Raises ERapporten "Interne fout: ..." outside the list.
    TInfoItem* InfoItems(int index) const;
    TInfoItem* AddItem();
    void Delete(int index);
    void Clear();
    int IndexOf(const TInfoItem* item) const;

    // Empties the collection first.
    virtual void LoadFromStream(int version, QIODevice& stream);
    virtual void SaveToStream(QIODevice& stream) const;

protected:
    virtual std::unique_ptr<TInfoItem> CreateItem() const = 0;
    // The fewest bytes an item takes in a stream.
    virtual qint64 MinItemSize() const = 0;

private:
    std::vector<std::unique_ptr<TInfoItem>> FItems;
};

class REPORTBASE_EXPORT TRowInfo : public TInfoCollection
{
public:
    TRowInfoItem* Items(int index) const { return static_cast<TRowInfoItem*>(InfoItems(index)); }
    TRowInfoItem* Add() { return static_cast<TRowInfoItem*>(AddItem()); }
    // By code without regard to case, from the last row; -1 when none.
    int IndexOfCode(const QString& code) const;
    // From the last row; -1 for id -1 or when none.
    int IndexOfTypeID(int id, TRowType rowType) const;

protected:
    std::unique_ptr<TInfoItem> CreateItem() const override;
    qint64 MinItemSize() const override;
};

class REPORTBASE_EXPORT TColInfo : public TInfoCollection
{
public:
    TColInfoItem* Items(int index) const { return static_cast<TColInfoItem*>(InfoItems(index)); }
    TColInfoItem* Add() { return static_cast<TColInfoItem*>(AddItem()); }
    // By code without regard to case, from the first column; -1 when none.
    int IndexOfCode(const QString& code) const;
    // These search from the last column; -1 for id -1 or when none.
    int IndexOfTypeID(int id, TColType colType) const;
    // Any type.
    int IndexOfID(int id) const;
    // ctScaledPeriode and ctScaledTotaal only.
    int IndexOfScaledID(int id) const;
    // Every other type.
    int IndexOfNonScaledID(int id) const;

protected:
    std::unique_ptr<TInfoItem> CreateItem() const override;
    qint64 MinItemSize() const override;
};

// ------------------------------------------------------------------ TRekenBlad

// The grade spreadsheet. Life cycle: cells allocated (by the points model or
// by loading) -> program generated (CreateUnit) -> compiled (Compile; the
// compiled code is kept as machine code) -> LoadMachineCode (procedures
// resolved) -> CalcCell and friends for the current pupil of Punten().
//
// Values are computed anew at every call; a formula naming another cell
// calls that cell's function. Formulas that name each other in a cycle end
// at the executor's call-depth limit with EReportError naming the cell
// (Null with IgnoreCalcErrors). A formula that computes longer than the
// script budget (TScriptExec::DefaultInstructionBudget) stops with
// EReportError naming the cell, also with IgnoreCalcErrors, and the sheet
// then refuses to calculate until it is compiled or loaded again.
//
// Compiled code is this program's script engine's own; code stored by an
// earlier engine is refused by LoadMachineCode ("Error loading data in
// execution engine"), and Compile followed by LoadMachineCode makes such a
// sheet computable from its formulas.
class REPORTBASE_EXPORT TRekenBlad : public TComponent
{
public:
    explicit TRekenBlad(TComponent* owner = nullptr);
    ~TRekenBlad() override;

    // --- the grade matrix the host functions read
    TKlasPunten* Punten() const { return FPunten; }
    // Attaches an outside matrix (the own one is freed) or, with nullptr,
    // goes back to an own one. When an attached matrix is destroyed the
    // sheet makes a new own matrix.
    void SetPunten(TKlasPunten* value);
    bool OwnsPunten() const { return FOwnPunten; }

    // --- grid
    TRowInfo& RowInfo() { return FRowInfo; }
    const TRowInfo& RowInfo() const { return FRowInfo; }
    TColInfo& ColInfo() { return FColInfo; }
    const TColInfo& ColInfo() const { return FColInfo; }
    int RowCount() const { return FRowInfo.Count(); }
    int ColCount() const { return FColInfo.Count(); }
    // Frees all cells and makes ColCount x RowCount empty ones.
    void AllocateCells();
    // 0-based; raises ERapporten "Interne fout: ..." outside the grid.
    TCell* GetCell(int col, int row) const;
    // 1-based; nullptr outside the grid or for 0.
    TCell* FindCell(int col, int row) const;
    // 0-based indexes of a name; false when it does not parse or has no
    // column.
    bool CellNameToColRowIndex(const QString& name, int& col, int& row) const;
    TCell* FindCellByName(const QString& name) const;
    // Raises EReportError "Ongeldige cel naam : \"%s\"." for a name that does
    // not parse; nullptr for one outside the grid.
    TCell* CellByName(const QString& name) const;
    // The cell whose program lines hold the position's row (a compile
    // message's row counts from 1, the lines from 0).
    TCell* FindCellWithPos(const TPosObject& pos) const;
    // Where a line of the generated program (0-based) lies in what the user
    // wrote: the function ("B3", "StyleB3") and the line of its formula, or
    // "de gemeenschappelijke code" and its line. Both stay as they are for
    // a line of neither.
    void FormulaPlace(int programLine, QString& where, int& line) const;

    // --- program
    TStringList& CommonCode() { return FCommonCode; }
    const TStringList& CommonCode() const { return FCommonCode; }
    TStringList& ProgramCode() { return FProgramCode; }
    const TStringList& ProgramCode() const { return FProgramCode; }
    const QList<TCompileError>& CompileErrors() const { return FCompileErrors; }
    // The message texts, one per line.
    QStringList CompileErrorLines() const;

    // Drops compile messages, cells, styles, executor, program text, machine
    // code and common code; with `clearPunten` also the matrix's maps,
    // grades and remarks. Row and column descriptions stay.
    void Clear(bool clearPunten);
    // Empties the program text and compile messages; cells' line ranges 0..0.
    void ClearProgram();
    // Generates the program for every cell, or only `cell`'s functions.
    void CreateUnit(TStringList& lines, const TCell* cell = nullptr) const;
    void AddStandardCode(TStringList& lines) const;
    void AddStandardDescription(TStringList& lines) const;
    // Compiles the sheet (keeping the machine code), or one cell to check it
    // (keeping none). Raises EReportError "An error occurred when compiling
    // : \"%s\"." with the messages in CompileErrors.
    void Compile(const TCell* cell = nullptr);
    bool HaveMachineCode() const { return !FMachineCode.isEmpty(); }
    const QByteArray& MachineCode() const { return FMachineCode; }
    void SetMachineCode(const QByteArray& value) { FMachineCode = value; }
    void LoadMachineCode();
    bool Compiled() const { return FExec != nullptr; }
    TScriptExec* Exec() const { return FExec.get(); }

    bool IgnoreCalcErrors() const { return FIgnoreCalcErrors; }
    void SetIgnoreCalcErrors(bool value) { FIgnoreCalcErrors = value; }

    // --- evaluation (0-based column and row)
    TScriptValue CalcFunctionByNo(int procNo);
    TScriptValue CalcCell(int col, int row);
    bool CalcCellTekort(int col, int row);
    // An integer within the style list, else 3.
    int CalcStyle(int col, int row);
    // Null for a name that does not parse.
    TScriptValue CalcCellByName(const QString& name);

    // --- texts and output
    // "" for Null and Unassigned; numbers as NumberText; other kinds as the
    // runtime writes them; a failing conversion gives "".
    static QString CellResultToString(const TScriptValue& value, int digits, bool skipDigits, bool skipZero);
    QString CalcCellAsString(int col, int row, bool applyFormatting, bool useShortages);
    QString CalcCellData(int col, int row, TFontDef& fontDef, qint32& color, bool applyFormatting,
                         bool useShortages);
    TFontDef CalcFontDef(int col, int row);
    // A name that does not parse uses style 3.
    TFontDef CalcFontDefByName(const QString& name);
    qint32 CalcColorByName(const QString& name);
    // "<div style=\"...\">text</div>", the text HTML-escaped.
    QString CalcCellAsHtml(int col, int row);
    // "\"INHOUD=...\",\"CELLSTYLING=...\",\"ROWTYPE=...\",\"COLTYPE=...\"",
    // each item quoted as a comma text quotes (inner quotes doubled).
    QString CalcCellAsPreJSON(int col, int row);
    // Every cell, column by column, as string records; a failing cell as
    // "Fout in berekening: " + the message.
    virtual void SaveHTMLtoStream(QIODevice& stream);
    void SavePreJSONtoStream(QIODevice& stream);

    // --- styles
    TStyleDefs& StyleDefs() { return FStyleDefs; }
    const TStyleDefs& StyleDefs() const { return FStyleDefs; }
    int FontDefCount() const { return FStyleDefs.Count(); }
    int AddFont(const TFontDef& fontDef);
    // Raise ERapporten "Interne fout: ..." outside the list.
    TFontDef& GetFont(int index) const;
    void DeleteFont(int index);
    void ClearFonts();
    qint32 Color(int index) const;
    void SetColor(int index, qint32 value);

    // --- persistence
    virtual void LoadFromStream(QIODevice& stream);
    virtual void SaveToStream(QIODevice& stream) const;
    // Blobs hold the stream as zlib at level 9; files hold it as it is.
    void LoadFromBlobField(const TField& field);
    void SaveToBlobField(TField& field) const;
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;

private:
    void FreeCells();
    void AttachPunten(TKlasPunten* value, bool own);
    void DetachPunten();
    void PuntenDestroyed(TKlasPunten* sender);
    void RegisterHostFunctions(TScriptExec& exec);
    TStyleDef* StyleOf(int index) const;
    TScriptValue RunCellFunction(const TCell& cell, TFormulaType formulaType);
    QString CellTextOrError(int col, int row, bool html);

    // Host functions.
    TScriptValue HostPunt(const QString& vak, const QString& periode, int llID, bool current);
    QString HostOpmerking(const QString& vak, const QString& periode, int llID, bool current);
    TScriptValue HostStatistic(int kind, const QString& vak, const QString& periode);

    TKlasPunten* FPunten = nullptr;
    bool FOwnPunten = false;
    TRowInfo FRowInfo;
    TColInfo FColInfo;
    // [col][row]
    std::vector<std::vector<std::unique_ptr<TCell>>> FCells;
    TStringList FCommonCode;
    TStringList FProgramCode;
    TStyleDefs FStyleDefs;
    QByteArray FMachineCode;
    std::unique_ptr<TScriptExec> FExec;
    // Set when a formula ran out of the script budget: every calculation
    // raises it until the program is compiled or loaded again.
    QString FBudgetStop;
    QList<TCompileError> FCompileErrors;
    bool FIgnoreCalcErrors = false;
    // The cell whose function was started from outside, for error texts.
    const TCell* FCalcCell = nullptr;
};
