#pragma once
// The points model: the editable design of a report card's grade sheet.
//
// Columns come from the period model (one per period or total, plus a scaled
// column behind each point column and each total that is not a weight
// total), rows from the subject model (report total, blocks, subjects,
// subject parts, plus optional header rows). Every grid position has a cell
// definition that may carry its own formulas, format, scale and weight; an
// empty formula is generated from the row, the column and the options.
//
// Which rows and columns exist, and where, is steered by the options
// (TPuntenModelOptions); a school can keep one set of options in a file of
// its own and reuse it for several models.
//
// The model is stored as a stream (version 4) compressed with zlib at the
// default level. Its rows' parent-child structure is not stored: after a load
// it is rebuilt from the row order by three scans (report total, blocks,
// subjects). Texts in the streams are Windows-1252.
//
// Values resolve in chains: a row's or column's code, description and scale
// fall back to its bound subject-model item or period; a cell's format falls
// back to its column's format, which falls back to the model's default
// format; a cell's scale falls back to the scale of its grid position.

#include "reportbase_export.h"

#include "Rapporten.h"
#include "Rekenblad.h"

#include "classes/Classes.h"
#include "rtl/Enumset.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <memory>
#include <vector>

class QIODevice;
class TField;
class TStringList;

// ------------------------------------------------------------------ options

enum TVakOption : int
{
    voTotaal = 0,
    voTotaalFromVakonderdelen = 1,
    voTotaalOnderaan = 2,
    voTotaalIgnorePeriodeSchaal = 3,
    voFormatTotaalAsText = 4,
    voBlok = 5,
    voBlokNoTotaal = 6,
    voBlokFromVakonderdelen = 7,
    voBlokOnderaan = 8,
    VoFormatBlokAsText = 9,
    voVak = 10,
    voVakNoTotaal = 11,
    // Kept in the set; nothing in the build or the formulas reads it.
    voVakFromVakonderdelen = 12,
    voVakOnderaan = 13,
    VoFormatVakAsText = 14,
    voCodeCol = 15,
    voOmschrijvingCol = 16,
    voOpmerkingInVak = 17,
    voOpmerkinginVakOnderdeel = 18,
    voTotaalHorizontaal = 19,
    voVertikaalMetWegingModel = 20,
    voVertikaalMetVakEnModelWeging = 21
};
inline constexpr int VakOptionCount = 22;
using TVakOptions = TEnumSet<TVakOption, VakOptionCount>;

enum TPeriodeOption : int
{
    poCodeRow = 0,
    poOmschrijvingRow = 1
};
inline constexpr int PeriodeOptionCount = 2;
using TPeriodeOptions = TEnumSet<TPeriodeOption, PeriodeOptionCount>;

namespace Puntenmodel {

// The version the model stream and an options file are written with.
inline constexpr int StreamVersion = 4;

// Packing of the options in a stream: ordinal n ends in bit (count - 1 - n),
// so the first option is the most significant bit (voTotaal alone: 2097152).
REPORTBASE_EXPORT qint32 VakOptionsToInt(const TVakOptions& options);
// `missing`: how many of the last options the stored value lacks (older
// streams held fewer options); bit 0 is then ordinal 21 - missing. Higher bits
// are ignored.
REPORTBASE_EXPORT TVakOptions IntToVakOptions(qint32 value, int missing);
REPORTBASE_EXPORT qint32 PeriodeOptionsToInt(const TPeriodeOptions& options);
REPORTBASE_EXPORT TPeriodeOptions IntToPeriodeOptions(qint32 value);
// How many options a block of this stream version lacks.
REPORTBASE_EXPORT int MissingVakOptions(int version);

// The script constant of a standard style: "fiBlok" .. "fiOpmerking" for
// 0..7, "fiPunt" for any other index.
REPORTBASE_EXPORT QString StdStyleIndexNames(int index);

// A text constant of the script language: between single quotes, every
// single quote doubled.
REPORTBASE_EXPORT QString CreateStringFormula(const QString& text);

} // namespace Puntenmodel

// The choices that steer how a points model builds its grid and generates
// its formulas. Stands inside the model stream, and in an options file of
// its own (Int32 version 4, then the same block; no header, no compression).
class REPORTBASE_EXPORT TPuntenModelOptions : public TPersistent
{
    QUMO_CLASS(TPuntenModelOptions)
public:
    // Defaults: {voOmschrijvingCol}, {poCodeRow}, the default format and the
    // eight standard styles.
    TPuntenModelOptions();
    ~TPuntenModelOptions() override;

    const TVakOptions& VakOptions() const { return FVakOptions; }
    void SetVakOptions(const TVakOptions& value) { FVakOptions = value; }
    bool Has(TVakOption option) const { return FVakOptions.contains(option); }
    const TPeriodeOptions& PeriodeOptions() const { return FPeriodeOptions; }
    void SetPeriodeOptions(const TPeriodeOptions& value) { FPeriodeOptions = value; }
    bool Has(TPeriodeOption option) const { return FPeriodeOptions.contains(option); }

    // The model's default number format: shortage level 50, scale 100, two
    // decimals, "***" and "/".
    TCellFormat& Formatting() { return *FFormatting; }
    const TCellFormat& Formatting() const { return *FFormatting; }
    // Copies the format's own values.
    void SetFormatting(const TCellFormat& value);

    TStyleDefs& StyleDefs() { return *FStyleDefs; }
    const TStyleDefs& StyleDefs() const { return *FStyleDefs; }

    // Script code placed before the generated cell functions.
    const QString& CommonCode() const { return FCommonCode; }
    void SetCommonCode(const QString& value) { FCommonCode = value; }
    // The own scale the report-total row gets when the rows are built.
    qint32 TotaalSchaal() const { return FTotaalSchaal; }
    void SetTotaalSchaal(qint32 value) { FTotaalSchaal = value; }

    // The styles' fonts and background colours; an index outside the style
    // list raises.
    int FontCount() const;
    TFontDef& GetFont(int index) const;
    TFontDef& Fonts(int index) const { return GetFont(index); }
    qint32 GetColor(int index) const;
    void SetColor(int index, qint32 value);
    qint32 Colors(int index) const { return GetColor(index); }
    void ClearFonts();
    // Appends a style and answers its font definition.
    TFontDef& AddFont();
    // Empties the style list and adds the eight standard styles (Arial).
    void CreateDefaultFonts();

    // From another options object: option sets, format, total scale, common
    // code and styles, all by value.
    void Assign(const TPersistent& source) override;

    // The options block, read with the version of the enclosing stream.
    void LoadFromStream(QIODevice& stream, int version);
    // Always the current layout (22 options, current format layout).
    void SaveToStream(QIODevice& stream) const;
    // A missing file raises "Cannot open file ..."; a short file the
    // stream's read error.
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;

private:
    TVakOptions FVakOptions;
    TPeriodeOptions FPeriodeOptions;
    std::unique_ptr<TCellFormat> FFormatting;
    std::unique_ptr<TStyleDefs> FStyleDefs;
    QString FCommonCode;
    qint32 FTotaalSchaal = 0;
};

// ------------------------------------------------------------------ the model's parts

class TPuntenModel;
class TAxisDefs;
class TRowDefs;
class TColDefs;
class TRowDef;
class TColDef;
class TCellDef;

// Every error of the points model.
class REPORTBASE_EXPORT EPuntenModel : public ERapporten
{
public:
    using ERapporten::ERapporten;
    ~EPuntenModel() override;
};

enum TRowDefType : int
{
    rdtUnknown = 0,
    rdtColHeader = 1,
    rdtRapportTotaal = 2,
    rdtBlokTotaal = 3,
    rdtVakTotaal = 4,
    rdtVakOnderdeel = 5,
    rdtCustom = 6,
    rdtColCode = 7
};

enum TColDefType : int
{
    cdtUnknown = 0,
    cdtRowHeader = 1,
    cdtPeriode = 2,
    cdtTotaal = 3,
    cdtScaledPeriode = 4,
    cdtScaledTotaal = 5,
    cdtOpmerking = 6,
    cdtCustom = 7,
    cdtRowCode = 8
};
using TColDefTypes = TEnumSet<TColDefType, 9>;

// A row or column. Code and description are own texts that fall back to the
// bound period or subject-model item when empty; the formula is kept only
// for custom rows and columns.
class REPORTBASE_EXPORT TAxisDef
{
public:
    explicit TAxisDef(TAxisDefs* collection);
    TAxisDef(const TAxisDef&) = delete;
    TAxisDef& operator=(const TAxisDef&) = delete;
    virtual ~TAxisDef();

    TAxisDefs* Collection() const { return FCollection; }
    int Index() const;

    // The id of the bound period or subject-model item; -1 after creation.
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }

    // Resolved texts, and the own ones.
    QString Code() const { return GetCode(); }
    QString Omschrijving() const { return GetDescr(); }
    const QString& OwnCode() const { return FCode; }
    const QString& OwnOmschrijving() const { return FOmschrijving; }
    void SetCode(const QString& value) { FCode = value; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }

    const QString& Formula() const { return FFormula; }
    void SetFormula(const QString& value) { FFormula = value; }

    int Schaal() const { return GetSchaal(); }

    virtual QString GetCode() const;
    virtual QString GetDescr() const;
    virtual int GetSchaal() const = 0;
    virtual void SetSchaal(int value) = 0;
    virtual void SaveToStream(QIODevice& stream) const = 0;
    virtual void LoadFromStream(QIODevice& stream, int version) = 0;
    // An own code or description.
    virtual bool Modified() const;

protected:
    QString FCode;
    QString FOmschrijving;
    QString FFormula;

private:
    friend class TAxisDefs;
    TAxisDefs* FCollection;
    int FID = -1;
};

// The owned, ordered rows or columns of a model.
class REPORTBASE_EXPORT TAxisDefs
{
public:
    explicit TAxisDefs(TPuntenModel* puntenModel);
    TAxisDefs(const TAxisDefs&) = delete;
    TAxisDefs& operator=(const TAxisDefs&) = delete;
    virtual ~TAxisDefs();

    TPuntenModel* PuntenModel() const { return FPuntenModel; }

    int Count() const { return int(FItems.size()); }
    // Raises ERapporten "Interne fout: ..." outside the list.
    TAxisDef* AxisItems(int index) const;
    int IndexOf(const TAxisDef* item) const;
    // Moves the item to the index (its pointers stay valid).
    void Move(int fromIndex, int toIndex);
    void Delete(int index);
    void Clear();

protected:
    TAxisDef* Append(std::unique_ptr<TAxisDef> item);
    // Takes every item of `other` over (which ends up empty).
    void TakeItems(TAxisDefs& other);

private:
    TPuntenModel* FPuntenModel;
    std::vector<std::unique_ptr<TAxisDef>> FItems;
};

class TWeighedRows;

// One row of the grid.
class REPORTBASE_EXPORT TRowDef : public TAxisDef
{
public:
    explicit TRowDef(TRowDefs* collection);
    ~TRowDef() override;

    TRowDefs* Rows() const;

    TRowDefType RowType() const { return FRowType; }
    void SetRowType(TRowDefType value) { FRowType = value; }

    // The parent and the children (non-owning, in the order they were added).
    TRowDef* Parent() const { return FParent; }
    // Leaves the old parent's children and joins the end of the new one's.
    void SetParent(TRowDef* value);
    int ItemCount() const { return int(FChildren.size()); }
    TRowDef* Items(int index) const;
    const QList<TRowDef*>& Children() const { return FChildren; }
    // Only the child lists; SetParent keeps the parent pointer in step.
    void AddChild(TRowDef* row);
    void RemoveChild(TRowDef* row);
    // Adds the listed rows as children, from the last entry to the first,
    // points them to this row and empties the list. A row that an earlier
    // scan already gave to another parent stays in that parent's children
    // too: a report total that adds up the subject parts keeps them when the
    // subject rows claim them as well.
    void SetChildItems(QList<TRowDef*>& list);

    // The bound block, subject or subject part.
    TVakRijDef* VakDef() const { return FVakDef; }
    void SetVakDef(TVakRijDef* value) { FVakDef = value; }
    // The row's totals come from the subject parts below it.
    bool FromVakOnderdelen() const { return FFromVakOnderdelen; }
    void SetFromVakOnderdelen(bool value) { FFromVakOnderdelen = value; }
    bool UseAllWeights() const { return FUseAllWeights; }
    void SetUseAllWeights(bool value) { FUseAllWeights = value; }
    // Pixels, 0 = default; not stored in the model stream.
    int Height() const { return FHeight; }
    void SetHeight(int value) { FHeight = value; }
    // -1: none.
    int OwnSchaal() const { return FSchaal; }

    // Index + 1, as cell references count rows.
    int RowNr() const { return Index() + 1; }

    // Every child, with weight 1.
    void GetSubRows(TWeighedRows& list) const;
    // Every subject-part row below (itself, for a part row), with its part's
    // weight, times `weight` unless that is -1; a row above multiplies
    // `weight` (unless -1) by its item's weight first.
    void GetVakOnderdeelRows(TWeighedRows& list, int weight) const;

    // Clears own code, description and scale; report-total and custom rows
    // keep theirs.
    void ResetRow();
    void AssignToRowInfo(TRowInfoItem& item) const;

    QString GetCode() const override;
    QString GetDescr() const override;
    // Own, else the bound item's, else 100.
    int GetSchaal() const override;
    void SetSchaal(int value) override { FSchaal = value; }
    void SaveToStream(QIODevice& stream) const override;
    void LoadFromStream(QIODevice& stream, int version) override;
    bool Modified() const override;

private:
    friend class TRowDefs;
    TRowDefType FRowType = rdtUnknown;
    TRowDef* FParent = nullptr;
    QList<TRowDef*> FChildren;
    TVakRijDef* FVakDef = nullptr;
    bool FFromVakOnderdelen = false;
    bool FUseAllWeights = false;
    int FHeight = 0;
    int FSchaal = -1;
};

// A format whose scale is its column's: reading gives the column's resolved
// scale; writing stores an own column scale only when it differs from the
// resolved one or is 100. The column writes its scale itself, so the format
// never does. Unset fields come from the model's default format.
class REPORTBASE_EXPORT TColFormat : public TCellFormat
{
public:
    explicit TColFormat(TColDef* colDef);
    ~TColFormat() override;

    TColDef* ColDef() const { return FColDef; }

    int GetScale() const override;
    void SetScale(int value) override;
    bool SaveScale() const override;

private:
    TColDef* FColDef;
};

// One column of the grid.
class REPORTBASE_EXPORT TColDef : public TAxisDef
{
public:
    explicit TColDef(TColDefs* collection);
    ~TColDef() override;

    TColDefs* Cols() const;

    TPeriodeDef* PeriodeDef() const { return FPeriodeDef; }
    void SetPeriodeDef(TPeriodeDef* value) { FPeriodeDef = value; }
    TColDefType ColType() const { return FColType; }
    void SetColType(TColDefType value) { FColType = value; }

    // Own, else the period's, else 64 (0 counts as none).
    int Width() const;
    int OwnWidth() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }

    // Own when assigned, else the period's, else false.
    bool Relatief() const;
    TUnknownBoolean OwnRelatief() const { return FRelatief; }
    void SetOwnRelatief(TUnknownBoolean value) { FRelatief = value; }
    void SetRelatief(bool value) { FRelatief = Rekenblad::BSZ[value ? 1 : 0]; }

    // -1: none.
    int OwnSchaal() const { return FSchaal; }

    TColFormat& Formatting() { return FFormatting; }
    const TColFormat& Formatting() const { return FFormatting; }

    // The column letters: A for the first column.
    QString ColStr() const;
    // A total or scaled-total column of a deliberation total.
    bool DeliberatiePunt() const;

    // Clears own code, description, width, scale, relative flag and format.
    void ResetCol();
    void AssignToColInfo(TColInfoItem& item) const;

    QString GetCode() const override;
    QString GetDescr() const override;
    // Own, else the period's; without a period 1 for a relative column, else
    // 100.
    int GetSchaal() const override;
    void SetSchaal(int value) override { FSchaal = value; }
    void SaveToStream(QIODevice& stream) const override;
    void LoadFromStream(QIODevice& stream, int version) override;
    bool Modified() const override;

private:
    TPeriodeDef* FPeriodeDef = nullptr;
    TColDefType FColType = cdtUnknown;
    int FWidth = 0;
    TUnknownBoolean FRelatief = ubUnassigned;
    int FSchaal = -1;
    TColFormat FFormatting;
};

class REPORTBASE_EXPORT TRowDefs : public TAxisDefs
{
public:
    explicit TRowDefs(TPuntenModel* puntenModel);
    ~TRowDefs() override;

    TRowDef* Items(int index) const { return static_cast<TRowDef*>(AxisItems(index)); }
    TRowDef* AddRow();

    // The subject model the rows are built from and bound to (not owned).
    TVakkenModel* VakkenModel() const { return FVakkenModel; }
    void SetVakkenModel(TVakkenModel* value) { FVakkenModel = value; }

    // Binds block, subject and part rows by id; an unknown id gives none, or
    // with `check` raises "Interne fout: kon vakdef niet vinden voor rij met
    // ID %d: %s %s".
    void BindVakken(bool check);

    // The highest index of a row of that type with the item's id; -1 when
    // none.
    int IndexOfBlokDef(const TVakkenBlokDef* def) const;
    int IndexOfVakDef(const TVakDef* def) const;
    int IndexOfVakOnderdeelDef(const TVakOnderdeelDef* def) const;
    TRowDef* FindRowByBlokDef(const TVakkenBlokDef* def) const;
    TRowDef* FindRowByVakDef(const TVakDef* def) const;
    TRowDef* FindRowByVakOnderdeelDef(const TVakOnderdeelDef* def) const;

    // The scans that rebuild the parent-child structure after a load: walk
    // down from `from` + 1 (or up from `from` - 1), collecting every row of
    // `childType`, until a row of `stopType`; answer its index, Count (down)
    // or -1 (up) when there is none.
    int GetNextDefIndex(int from, TRowDefType stopType, TRowDefType childType, QList<TRowDef*>& list) const;
    int GetPreviousDefIndex(int from, TRowDefType stopType, TRowDefType childType, QList<TRowDef*>& list) const;
    // The same for blocks, subjects and the report total, with the child
    // type the options give.
    int GetNextBlokIndex(int from, QList<TRowDef*>& list) const;
    int GetPreviousBlokIndex(int from, QList<TRowDef*>& list) const;
    int GetNextVakIndex(int from, QList<TRowDef*>& list) const;
    int GetPreviousVakIndex(int from, QList<TRowDef*>& list) const;
    int GetNextTotaalIndex(int from, QList<TRowDef*>& list) const;
    int GetPreviousTotaalIndex(int from, QList<TRowDef*>& list) const;

private:
    friend class TPuntenModel;
    int IndexOfType(TRowDefType rowType, int id) const;
    TRowDefType TotaalChildType() const;
    TRowDefType BlokChildType() const;
    // Report total, blocks, subjects, each when the options have them.
    void BindRows();

    TVakkenModel* FVakkenModel = nullptr;
};

class REPORTBASE_EXPORT TColDefs : public TAxisDefs
{
public:
    explicit TColDefs(TPuntenModel* puntenModel);
    ~TColDefs() override;

    TColDef* Items(int index) const { return static_cast<TColDef*>(AxisItems(index)); }
    TColDef* AddCol();

    // The period model the columns are built from and bound to (not owned).
    TPeriodeDefs* PeriodeDefs() const { return FPeriodeDefs; }
    void SetPeriodeDefs(TPeriodeDefs* value) { FPeriodeDefs = value; }

    // Binds the period, total and remark columns by id; an unknown id gives
    // none, or with `check` raises "Internet fout: Geen periodedef voor
    // kolom ID %d: %s %s".
    void BindPeriodes(bool check);

    // The highest index of a column bound to the period whose type is in
    // `allowTypes` (empty: any type); -1 when none or for no period.
    int IndexOfPeriode(const TPeriodeDef* periode, const TColDefTypes& allowTypes = {}) const;
    TColDef* FindColByPeriode(const TPeriodeDef* periode, const TColDefTypes& allowTypes = {}) const;
    // Raises the plain Exception "Geen kolom voor periode %s gevonden." (the
    // period's code, "<NIL>" without one).
    TColDef* ColByPeriode(const TPeriodeDef* periode, const TColDefTypes& allowTypes = {}) const;

private:
    friend class TPuntenModel;
    TPeriodeDefs* FPeriodeDefs = nullptr;
};

// A cell's format: unset fields come from its column's format; its scale is
// the cell's own scale, else the scale of its grid position. Setting the
// scale stores an own scale only when it differs from what the cell resolves
// to or is 100; the stream holds it only when the cell has one.
class REPORTBASE_EXPORT TCellDefFormat : public TCellFormat
{
public:
    explicit TCellDefFormat(TCellDef* cellDef);
    ~TCellDefFormat() override;

    TCellDef* CellDef() const { return FCellDef; }

    int GetScale() const override;
    void SetScale(int value) override;
    bool SaveScale() const override;
    // Reads the stored own scale as it stands.
    void LoadFromStream(QIODevice& stream, int version, bool fromSpreadsheet) override;
    // Also drops the cell's own scale.
    void Reset() override;

private:
    TCellDef* FCellDef;
    bool FLoading = false;
};

// One grid position.
class REPORTBASE_EXPORT TCellDef : public TPersistent
{
    QUMO_CLASS(TCellDef)
public:
    TCellDef(TPuntenModel* puntenModel, int col, int row);
    ~TCellDef() override;

    TPuntenModel* PuntenModel() const { return FPuntenModel; }
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    TColDef* ColDef() const;
    TRowDef* RowDef() const;

    // The formulas the spreadsheet gets: the own text, else the generated
    // one.
    QString Formula() const;
    QString StyleFormula() const;
    QString TekortFormula() const;
    const QString& OwnFormula() const { return FFormula; }
    const QString& OwnStyleFormula() const { return FStyleFormula; }
    const QString& OwnTekortFormula() const { return FTekortFormula; }
    void SetFormula(const QString& value) { FFormula = value; }
    void SetStyleFormula(const QString& value) { FStyleFormula = value; }
    void SetTekortFormula(const QString& value) { FTekortFormula = value; }

    TCellDefFormat& Formatting() { return FFormatting; }
    const TCellDefFormat& Formatting() const { return FFormatting; }

    // Own, else the grid position's scale.
    int Scale() const;
    int OwnScale() const { return FScale; }
    // Stores the own scale as given (-1: none).
    void SetScale(int value) { FScale = value; }
    // Own, else the row's item's, else 1.
    int Weging() const;
    int OwnWeging() const { return FWeging; }
    void SetWeging(int value) { FWeging = value; }

    TPeriodeDef* Periode() const;
    TVakRijDef* Vak() const;

    void ResetFormulas();
    // Own scale, weight and format.
    void ResetProperties();
    void ResetCell();
    bool FormulasModified() const;
    // A modified format, an own scale or an own weight.
    bool PropsModified() const;
    bool Modified() const;

    // An own formula, else the model's rule for its period and item.
    bool HavePunt() const;
    bool NumerischPunt() const;

    // "D7".
    QString CellStr() const;
    // Appends the body of one formula (own or generated) to `lines`, as the
    // formula editors show it: a text of several lines as it is, else
    // "Begin", the statement and "End;". Answers the index of the last line,
    // or the line count for a text of several lines.
    int GetFullCode(TStringList& lines, TFormulaType formulaType) const;
    // Copies the three formulas and the resolved format into a spreadsheet
    // cell; outside a deliberation column without the deliberation indicator.
    void AssignToCell(TCell& cell) const;

    virtual void SaveToStream(QIODevice& stream) const;
    virtual void LoadFromStream(QIODevice& stream, int version, bool fromSpreadsheet);

private:
    friend class TCellDefFormat;
    friend class TPuntenModel;
    TPuntenModel* FPuntenModel;
    int FCol;
    int FRow;
    QString FFormula;
    QString FStyleFormula;
    QString FTekortFormula;
    int FScale = -1;
    int FWeging = -1;
    TCellDefFormat FFormatting;
};

// A row with a weight, as the formula generation collects them.
class REPORTBASE_EXPORT TWeighedRow
{
public:
    TWeighedRow(TRowDef* rowDef, int weight) : FRowDef(rowDef), FWeight(weight) {}
    TRowDef* RowDef() const { return FRowDef; }
    void SetRowDef(TRowDef* value) { FRowDef = value; }
    int Weight() const { return FWeight; }
    void SetWeight(int value) { FWeight = value; }

private:
    TRowDef* FRowDef;
    int FWeight;
};

class REPORTBASE_EXPORT TWeighedRows : public TRapportList<TWeighedRow>
{
public:
    TWeighedRow* Add(TRowDef* rowDef, int weight);
};

// ------------------------------------------------------------------ TPuntenModel

// The caller's order: set Cols().SetPeriodeDefs, Rows().SetVakkenModel, the
// weighting lists and the options; CheckOptions; BuildCols; BuildRows;
// BuildCells; edit; save; CreateRekenBlad.
class REPORTBASE_EXPORT TPuntenModel : public TComponent
{
    QUMO_CLASS(TPuntenModel)
public:
    explicit TPuntenModel(TComponent* owner = nullptr);
    ~TPuntenModel() override;

    TColDefs& Cols() { return FCols; }
    const TColDefs& Cols() const { return FCols; }
    TRowDefs& Rows() { return FRows; }
    const TRowDefs& Rows() const { return FRows; }
    TPuntenModelOptions& Options() { return FOptions; }
    const TPuntenModelOptions& Options() const { return FOptions; }
    // Filled by the caller.
    TWegingDefs& WegingModel() { return FWegingModel; }
    const TWegingDefs& WegingModel() const { return FWegingModel; }
    TPeriodeWegingen& PeriodeWegingen() { return FPeriodeWegingen; }
    const TPeriodeWegingen& PeriodeWegingen() const { return FPeriodeWegingen; }

    // --- building
    void BuildCols();
    void BuildRows();
    // Frees every cell and makes a fresh one per column and row; the list is
    // not used.
    void BuildCells(QList<TCellDef*>* list = nullptr);
    void ClearCells();
    int CellCount() const { return int(FCells.size()); }
    // A period model with a buis-point total needs block and subject rows,
    // and a report-total row when there is more than one block.
    void CheckOptions() const;

    // --- grid
    // Raises "Kolom %d ligt niet in het bereik van geldige waarden [0..%d]."
    // or the same for "Rij" outside the grid, and "Interne fout: ..." when
    // the cells were not built for it.
    TCellDef* GetCell(int col, int row) const;
    // The scale of a grid position.
    int GetSchaal(int col, int row) const;
    // Whether a period has a point for a subject-model item.
    static bool HavePunt(const TPeriodeDef* periode, const TVakRijDef* vakDef);
    bool HavePunt(int col, int row) const;

    bool ColFormulasModified(int col) const;
    bool CellFormulasModified() const;
    bool ColPropsModified(int col) const;
    bool CellPropsModified() const;
    bool ColModified(int col) const;
    bool CellsModified() const;

    // The cell whose value is the report's result; (-1, -1) for none.
    QPoint ResultaatCel() const { return FResultaatCel; }
    // Only a cell of a total, block, subject or part row in a point, total
    // or scaled column whose period allows shortages; else raises "Cell %s
    // is geen geldige cel voor het totaal". (-1, -1) clears it.
    void SetResultaatCel(const QPoint& value);

    // --- styles, through the options
    int FontCount() const { return FOptions.FontCount(); }
    TFontDef& AddFont() { return FOptions.AddFont(); }
    void ClearFonts() { FOptions.ClearFonts(); }
    TFontDef& GetFont(int index) const { return FOptions.GetFont(index); }

    // --- generated formulas and the spreadsheet
    // Built anew at every call, never kept. Codes go into the script as text
    // constants (quotes doubled). Errors of the model raise EPuntenModel; a
    // total naming a period without a column raises ColByPeriode's message.
    QString GetFormula(const TCellDef& cell) const;
    QString GetStyleFormula(const TCellDef& cell) const;
    QString GetTekortFormula(const TCellDef& cell) const;
    // 0..7, the standard styles.
    int GetDefaultStyleIndex(const TCellDef& cell) const;
    // Clears the sheet (grades included) and fills it: common code, rows,
    // columns, cells with their formulas and formats, styles. The caller
    // compiles it; after an error it is partly filled and to be discarded.
    void CreateRekenBlad(TRekenBlad& rekenBlad) const;
    // The weight of a period in the weighting model of a row's item (1
    // without one).
    int GetModelWeging(const TPeriodeDef* periode, const TRowDef* rowDef) const;
    // The vertical sum of a row in a column.
    QString SumRows(int col, int row) const;

    // --- stream
    void SaveToStream(QIODevice& stream) const;
    // A load that fails part-way leaves the model partly filled.
    void LoadFromStream(QIODevice& stream);
    // zlib at the default level.
    void SaveToBlobField(TField& field) const;
    void LoadFromBlobField(const TField& field);

private:
    void FreeCells();
    void CheckCol(int col) const;
    void CheckRow(int row) const;
    bool ValidResultaatCel(int col, int row) const;
    TRowDef* AddBuildRow(TRowDefType rowType, TVakRijDef* vakDef, TRowDef* parent);
    // Takes the options, axes, cells and result cell of a model just read.
    void TakeOver(TPuntenModel& other);

    TColDefs FCols;
    TRowDefs FRows;
    TPuntenModelOptions FOptions;
    TWegingDefs FWegingModel;
    TPeriodeWegingen FPeriodeWegingen;
    // Row-major: index = column + row * column count.
    std::vector<std::unique_ptr<TCellDef>> FCells;
    QPoint FResultaatCel{0, 0};
};
