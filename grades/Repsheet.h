#pragma once
// The older, hand-made report spreadsheet that classes computed their report
// cards with before points models existed, and that points models marked
// for it still carry: a sparse grid of cells, each holding script code, with
// one number format and one shortage marking for the whole sheet.
//
// Every cell becomes one script function named after it ("D12") in one
// generated unit that starts with the standard source of Dmrapportscripts;
// the unit is compiled and the cells run one at a time for the current pupil
// of the class grade matrix. No compiled code is stored with the sheet, so a
// loaded sheet must be compiled before it computes.
//
// The sheet's classes share their names with those of the newer spreadsheet
// (Rekenblad.h: TCell, TRowInfo, TFontDef, ...), so they live in this unit's
// namespace: Repsheet::TCell is an older-sheet cell, ::TCell a newer one.
//
// Stream (SaveToStream, version 6; versions 3 to 6 are read): Int32
// little-endian integers, texts as an Int32 count of Windows-1252 bytes. The
// design lines of versions 3 to 5 are turned into row and column
// descriptions when they are read.

#include "reportbase_export.h"

#include "Rekenblad.h"

#include "classes/Classes.h"
#include "rtl/Stringlist.h"
#include "script/Scriptvalue.h"

#include <QChar>
#include <QFlags>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class QIODevice;
class TField;
class TKlasPunten;
class TScriptExec;

namespace Repsheet {

// Every error of the older sheet; a kind of the newer engine's error, so a
// caller that handles spreadsheet errors handles both.
class REPORTBASE_EXPORT EReportError : public ::EReportError
{
public:
    using ::EReportError::EReportError;
    ~EReportError() override;
};

enum TRowType : int
{
    rtUnknown = 0,
    rtColHeader = 1,
    rtRapportTotaal = 2,
    rtBlokTotaal = 3,
    rtVakTotaal = 4,
    rtVakOnderdeel = 5,
    rtCustom = 6
};

enum TColType : int
{
    ctUnknown = 0,
    ctRowHeader = 1,
    ctPeriode = 2,
    ctTotaal = 3,
    ctScaledPeriode = 4,
    ctScaledTotaal = 5,
    ctOpmerking = 6,
    ctCustom = 7
};

inline constexpr const char* RowTypeNames[7] = {"?", "Kolomhoofding", "Totaal", "Blok", "Vak", "Ond.", "extra"};
inline constexpr const char* ColTypeNames[8] = {"?", "Rijhoofding", "Per.", "Tot.", "[Per.]", "[Tot.]", "Opm.",
                                                 "Extra"};

// The version SaveToStream writes and the oldest LoadFromStream reads.
inline constexpr int StreamVersion = 6;
inline constexpr int MinStreamVersion = 3;

// ------------------------------------------------------------------ fonts

enum TFontDefStyle : quint8
{
    fdsBold = 0x01,
    fdsItalic = 0x02,
    fdsUnderline = 0x04,
    fdsStrikeOut = 0x08
};
Q_DECLARE_FLAGS(TFontDefStyles, TFontDefStyle)

// A font of the older sheet. Stream: Name, Int32 Size, Int32 Color, Int32
// style bits with bold 8, italic 4, underline 2, strike-out 1.
class REPORTBASE_EXPORT TFontDef
{
public:
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    qint32 Size() const { return FSize; }
    void SetSize(qint32 value) { FSize = value; }
    qint32 Color() const { return FColor; }
    void SetColor(qint32 value) { FColor = value; }
    TFontDefStyles Style() const { return FStyle; }
    void SetStyle(TFontDefStyles value) { FStyle = value; }

    void Assign(const TFontDef& source) { *this = source; }
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

    bool operator==(const TFontDef& other) const = default;

private:
    QString FName;
    qint32 FSize = 0;
    qint32 FColor = 0;
    TFontDefStyles FStyle;
};

// ------------------------------------------------------------------ cells

// Where a compiler message points (rows and columns as the compiler counts,
// from 1).
class REPORTBASE_EXPORT TPosObject
{
public:
    TPosObject() = default;
    TPosObject(int row, int col) : Row(row), Col(col) {}
    int Row = 0;
    int Col = 0;
};

// One compiler message with its place.
struct REPORTBASE_EXPORT TCompileError
{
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

    // The cell's script code. Any change of the lines, also through the
    // list itself, marks the cell modified.
    TStringList& Code() { return FCode; }
    const TStringList& Code() const { return FCode; }
    void SetCode(const QStringList& lines);
    void SetCodeText(const QString& text) { FCode.SetText(text); }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    // -1: none.
    qint32 FontIndex() const { return FFontIndex; }
    void SetFontIndex(qint32 value) { FFontIndex = value; }

    // The first and last line (counted from 1, as compiler messages count)
    // of the cell's function in the generated unit; 0 while not generated.
    int StartLine() const { return FStartLine; }
    void SetStartLine(int value) { FStartLine = value; }
    int StopLine() const { return FStopLine; }
    void SetStopLine(int value) { FStopLine = value; }

    // The single line of code; "(complexe formule)" for more lines; empty
    // for none.
    QString ShortText() const;
    // "D12".
    QString CellName() const;

private:
    qint16 FCol = 0;
    qint16 FRow = 0;
    TStringList FCode;
    bool FModified = false;
    qint32 FFontIndex = -1;
    int FStartLine = 0;
    int FStopLine = 0;
};

// ------------------------------------------------------------------ row and column descriptions

class TInfoColl;

// What a grid row or column stands for. Stream: Int32 ID, Int32 Location,
// text Code, text Omschrijving (the row and column items put their type
// before these).
class REPORTBASE_EXPORT TInfoItem
{
public:
    TInfoItem();
    virtual ~TInfoItem();
    TInfoItem(const TInfoItem&) = delete;
    TInfoItem& operator=(const TInfoItem&) = delete;

    TInfoColl* Collection() const { return FCollection; }
    int Index() const;

    qint32 ID() const { return FID; }
    void SetID(qint32 value) { FID = value; }
    // The grid row or column number.
    qint32 Location() const { return FLocation; }
    void SetLocation(qint32 value) { FLocation = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }

    virtual void LoadFromStream(int version, QIODevice& stream);
    virtual void SaveToStream(QIODevice& stream) const;

private:
    friend class TInfoColl;
    TInfoColl* FCollection = nullptr;
    qint32 FID = 0;
    qint32 FLocation = 0;
    QString FCode;
    QString FOmschrijving;
};

class REPORTBASE_EXPORT TRowInfoItem : public TInfoItem
{
public:
    TRowType RowType() const { return FRowType; }
    void SetRowType(TRowType value) { FRowType = value; }

    void LoadFromStream(int version, QIODevice& stream) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    TRowType FRowType = rtUnknown;
};

class REPORTBASE_EXPORT TColInfoItem : public TInfoItem
{
public:
    TColType ColType() const { return FColType; }
    void SetColType(TColType value) { FColType = value; }

    void LoadFromStream(int version, QIODevice& stream) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    TColType FColType = ctUnknown;
};

// Owns its items. Stream: Int32 count, then each item.
class REPORTBASE_EXPORT TInfoColl
{
public:
    TInfoColl();
    virtual ~TInfoColl();
    TInfoColl(const TInfoColl&) = delete;
    TInfoColl& operator=(const TInfoColl&) = delete;

    int Count() const { return int(FItems.size()); }
    // Raises ERapporten "Interne fout: ..." outside the list.
    TInfoItem* Info(int index) const;
    TInfoItem* AddItem();
    void Delete(int index);
    void Clear();
    int IndexOf(const TInfoItem* item) const;
    // Searching from the last item; -1 when absent.
    int IndexOfLocation(int location) const;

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

class REPORTBASE_EXPORT TRowInfo : public TInfoColl
{
public:
    TRowInfoItem* Items(int index) const { return static_cast<TRowInfoItem*>(Info(index)); }
    TRowInfoItem* Add() { return static_cast<TRowInfoItem*>(AddItem()); }
    // nullptr when no description has the location.
    TRowInfoItem* InfoByLocation(int location) const;
    // Searching from the last item; -1 for id -1 or when absent.
    int IndexOfTypeID(int id, TRowType rowType) const;

protected:
    std::unique_ptr<TInfoItem> CreateItem() const override;
    qint64 MinItemSize() const override;
};

class REPORTBASE_EXPORT TColInfo : public TInfoColl
{
public:
    TColInfoItem* Items(int index) const { return static_cast<TColInfoItem*>(Info(index)); }
    TColInfoItem* Add() { return static_cast<TColInfoItem*>(AddItem()); }
    TColInfoItem* InfoByLocation(int location) const;
    int IndexOfTypeID(int id, TColType colType) const;

protected:
    std::unique_ptr<TInfoItem> CreateItem() const override;
    qint64 MinItemSize() const override;
};

// ------------------------------------------------------------------ custom codes

// An id with a code kept with the sheet; only ID and Code are stored.
class REPORTBASE_EXPORT TCustomCode
{
public:
    qint32 ID() const { return FID; }
    void SetID(qint32 value) { FID = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }

private:
    qint32 FID = 0;
    QString FCode;
    QString FOmschrijving;
};

// Stream: Int32 count; per item Int32 ID, text Code.
class REPORTBASE_EXPORT TCustomCodes
{
public:
    TCustomCodes();
    ~TCustomCodes();
    TCustomCodes(const TCustomCodes&) = delete;
    TCustomCodes& operator=(const TCustomCodes&) = delete;

    int Count() const { return int(FItems.size()); }
    // Raises ERapporten "Interne fout: ..." outside the list.
    TCustomCode* Items(int index) const;
    TCustomCode* Add();
    void Delete(int index);
    void Clear();

    // Empties the list first.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

private:
    std::vector<std::unique_ptr<TCustomCode>> FItems;
};

// ------------------------------------------------------------------ free routines

// The letters of a column counted from 1: A..Z, then AA..ZZ (702); empty
// for 0 or less.
REPORTBASE_EXPORT QString ColIndexName(int col);
// "D12"; a column or row of 0 or less gives only the part that has a name.
REPORTBASE_EXPORT QString ColRowToCellName(int col, int row);
// Leading letters (either case) as the column (0 when none), the rest as
// the row: true when the rest is a whole number above 0.
REPORTBASE_EXPORT bool CellNameToColRow(const QString& name, int& col, int& row);
// "V,12,Wiskunde": type text V, id 12, description Wiskunde. With fewer than
// two commas the type is empty, the id -1 and the description the text after
// the first comma, or the whole text without a comma. An id that is no
// number reads as -1.
REPORTBASE_EXPORT void SplitRowInfo(const QString& text, QString& typeText, QString& description, int& id);
REPORTBASE_EXPORT void SplitColInfo(const QString& text, QString& typeText, QString& description, int& id);
// The type text of such a value.
REPORTBASE_EXPORT QString ExtractColType(const QString& text);

// The point format of the sheet (see TReportSpreadSheet::FormatPunt).
REPORTBASE_EXPORT QString FormatPunt(double value, int digits, bool skipDigits, bool skipZero);

// ------------------------------------------------------------------ the sheet

class REPORTBASE_EXPORT TReportSpreadSheet : public TComponent
{
public:
    explicit TReportSpreadSheet(TComponent* owner = nullptr);
    ~TReportSpreadSheet() override;

    // --- grades
    TKlasPunten& Punten() const { return *FPunten; }

    // --- cells
    // The existing cell or a new one (appended to the list).
    TCell* AddCell(int col, int row);
    TCell* FindCell(int col, int row) const;
    TCell* GetCell(int col, int row) const { return FindCell(col, row); }
    TCell* FindCellByName(const QString& name) const;
    // Raises EReportError "Ongeldige cel naam : \"%s\"." for a malformed
    // name; nullptr for a name no cell has.
    TCell* CellByName(const QString& name) const;
    // The cell whose generated lines hold the message's row; searching from
    // the last cell.
    TCell* FindCellWithPos(const TPosObject& pos) const;
    int CellCount() const { return int(FCells.size()); }
    TCell* Cells(int index) const;
    void DeleteCell(int index);
    // The largest row and column number among the cells.
    qint16 RowCount() const;
    qint16 ColCount() const;

    // --- descriptions
    TRowInfo& RowInfo() { return FRowInfo; }
    const TRowInfo& RowInfo() const { return FRowInfo; }
    TColInfo& ColInfo() { return FColInfo; }
    const TColInfo& ColInfo() const { return FColInfo; }
    TCustomCodes& CustomCodes() { return FCustomCodes; }
    const TCustomCodes& CustomCodes() const { return FCustomCodes; }
    // The Location of the description of that type with the id; -1 when none.
    int ColForPeriodeID(int id) const;
    int ColForTotaalID(int id) const;
    int RowForBlokID(int id) const;
    int RowForVakID(int id) const;
    int RowForVakOnderdeelID(int id) const;

    // --- code
    // Empty: the standard source.
    TStringList& CommonCode() { return FCommonCode; }
    const TStringList& CommonCode() const { return FCommonCode; }
    TStringList& ProgramCode() { return FProgramCode; }
    const TStringList& ProgramCode() const { return FProgramCode; }
    const QList<TCompileError>& CompileErrors() const { return FCompileErrors; }
    void AddStandardDescription(TStringList& lines) const;
    void AddStandardCode(TStringList& lines) const;
    // The unit of every cell, or of `cell`'s function only.
    void CreateUnit(TStringList& lines, const TCell* cell = nullptr) const;
    // True on success; raises EReportError "An error occurred when compiling
    // : \"%s\"." with the messages in CompileErrors.
    bool Compile(const TCell* cell = nullptr);
    void ClearProgram();
    bool Compiled() const { return FExec != nullptr; }

    // --- calculation (columns and rows from 1). A cell that computes longer
    // than the script budget raises EReportError naming it, also with
    // IgnoreCalcErrors, and so does every calculation after it until the
    // sheet is compiled again.
    TScriptValue CalcCell(int col, int row);
    TScriptValue CalcCellByName(const QString& name);
    QString CellResultToString(const TScriptValue& value) const;
    // The sheet's point format over its Digits, SkipDigits and SkipZero.
    QString FormatPunt(double value) const;
    // The host functions' texts: the point text with the shortage marks
    // (and the scale with AppendScale), and the point text with the scale.
    QString PuntenTekort(double value, int scale) const;
    QString AppendPointScale(double value, int scale) const;

    // --- settings
    quint8 Digits() const { return FDigits; }
    // Above 2 raises EReportError "Aantal cijfers na de komma is maximaal 2".
    void SetDigits(quint8 value);
    bool SkipZero() const { return FSkipZero; }
    void SetSkipZero(bool value) { FSkipZero = value; }
    bool SkipDigits() const { return FSkipDigits; }
    void SetSkipDigits(bool value) { FSkipDigits = value; }
    bool SumBlocks() const { return FSumBlocks; }
    void SetSumBlocks(bool value) { FSumBlocks = value; }
    bool ShowShortage() const { return FShowShortage; }
    void SetShowShortage(bool value) { FShowShortage = value; }
    quint8 ShortageLevel() const { return FShortageLevel; }
    // Above 100 raises EReportError "Percent van punten is maximaal 100".
    void SetShortageLevel(quint8 value);
    // QChar() (character 0): none.
    QChar ShortageCharBefore() const { return FShortageCharBefore; }
    void SetShortageCharBefore(QChar value) { FShortageCharBefore = value; }
    QChar ShortageCharAfter() const { return FShortageCharAfter; }
    void SetShortageCharAfter(QChar value) { FShortageCharAfter = value; }
    const QString& DelibIndicator() const { return FDelibIndicator; }
    void SetDelibIndicator(const QString& value) { FDelibIndicator = value; }
    bool AppendScale() const { return FAppendScale; }
    void SetAppendScale(bool value) { FAppendScale = value; }
    const QString& ScaleSeparator() const { return FScaleSeparator; }
    void SetScaleSeparator(const QString& value) { FScaleSeparator = value; }
    bool IgnoreCalcErrors() const { return FIgnoreCalcErrors; }
    void SetIgnoreCalcErrors(bool value) { FIgnoreCalcErrors = value; }

    // --- fonts and sizes
    int FontDefCount() const { return int(FFonts.size()); }
    // Adds a copy; answers its index.
    int AddFont(const TFontDef& fontDef);
    // Raises ERapporten "Interne fout: ..." outside the list.
    TFontDef& GetFont(int index) const;
    void DeleteFont(int index);
    void ClearFonts();
    // -1 beyond the stored entries.
    int GetColWidth(int index) const;
    int GetRowHeight(int index) const;
    // Grows the array to index + 1 entries (new ones -1) when needed.
    void SetColWidth(int index, int value);
    void SetRowHeight(int index, int value);
    // Sets the number of entries (new ones -1).
    void SetColWidthCapacity(int count);
    void SetRowHeightCapacity(int count);
    int ColWidthCount() const { return int(FColWidths.size()); }
    int RowHeightCount() const { return int(FRowHeights.size()); }

    // --- persistence
    // Drops compile messages, cells, fonts, executor, program text, common
    // code, descriptions, custom codes and the grades.
    void Clear();
    virtual void LoadFromStream(QIODevice& stream);
    virtual void SaveToStream(QIODevice& stream) const;
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;
    // Blobs hold the stream as it is.
    void LoadFromBlobField(const TField& field);
    void SaveToBlobField(TField& field) const;

private:
    void ConvertDesignInfo(const TStringList& lines);
    void RegisterHostFunctions(TScriptExec& exec);
    TScriptValue HostPunt(const QString& vak, const QString& periode, int llID, bool current);
    QString HostOpmerking(const QString& vak, const QString& periode, int llID, bool current);
    TScriptValue HostStatistic(int kind, const QString& vak, const QString& periode);
    // Where a run-time row of the generated unit lies as the user wrote it:
    // the cell and the line of its formula, or the common code and its line.
    void FormulaPlace(int programRow, QString& where, int& line) const;

    std::unique_ptr<TKlasPunten> FPunten;
    std::vector<std::unique_ptr<TCell>> FCells;
    std::vector<TFontDef> FFonts;
    std::vector<qint32> FRowHeights;
    std::vector<qint32> FColWidths;
    TRowInfo FRowInfo;
    TColInfo FColInfo;
    TCustomCodes FCustomCodes;
    TStringList FCommonCode;
    TStringList FProgramCode;
    QList<TCompileError> FCompileErrors;
    std::unique_ptr<TScriptExec> FExec;
    // Set when a cell ran out of the script budget: every calculation raises
    // it until the sheet is compiled again.
    QString FBudgetStop;

    quint8 FDigits = 0;
    bool FSkipZero = false;
    bool FSkipDigits = false;
    bool FSumBlocks = false;
    bool FShowShortage = false;
    quint8 FShortageLevel = 50;
    QChar FShortageCharBefore = QLatin1Char('*');
    QChar FShortageCharAfter;
    QString FDelibIndicator;
    bool FAppendScale = false;
    QString FScaleSeparator;
    bool FIgnoreCalcErrors = false;
};

} // namespace Repsheet

Q_DECLARE_OPERATORS_FOR_FLAGS(Repsheet::TFontDefStyles)
