/*
 * Builds, resolves and stores a grid of grade columns and rows, in which a cell takes what it does
 * not set itself from its column, its row or the model options. TPuntenModel owns the options,
 * FCols, FRows and FCells; BuildCols and BuildRows derive the axes from the options and the bound
 * definitions, after which BuildCells must lay out the matching cells. An empty text, -1, 0 or
 * ubUnassigned marks a setting as not filled in, and the getters then look one level further.
 * Streams hold definition IDs and no parent links, so loading restores the row tree with BindRows
 * and the definitions with BindPeriodes and BindVakken.
 */
#include "Puntenmodel.h"

#include "Blobstream.h"
#include "Rapporten.h"
#include "Rekenblad.h"

#include "compress/Compression.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>

using Rekenblad::ReadBoolean;
using Rekenblad::ReadInteger;
using Rekenblad::ReadShortInt;
using Rekenblad::ReadString;
using Rekenblad::WriteBoolean;
using Rekenblad::WriteInteger;
using Rekenblad::WriteShortInt;
using Rekenblad::WriteString;

namespace {

// A stored model unpacks to far less; a blob claiming more is damaged.
constexpr qint64 MaxModelSize = qint64(512) * 1024 * 1024;

// Last fallback for row and column scales. Both SetScale methods below treat this value as a
// special case and store it even when it equals the scale already in force.
constexpr int StandaardSchaal = 100;
// Column width in use when neither the column nor its period gives one.
constexpr int StandaardBreedte = 64;

[[noreturn]] void RaisePuntenModel(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EPuntenModel(Sysutils::Format(format, args));
}

// Takes the text as it is, without running it through Format, so a percent sign in it has no
// special meaning.
[[noreturn]] void RaisePuntenModel(const QString& text)
{
    throw EPuntenModel(text);
}

bool IsWaardeRij(TRowDefType rowType)
{
    return rowType == rdtRapportTotaal || rowType == rdtBlokTotaal || rowType == rdtVakTotaal ||
           rowType == rdtVakOnderdeel;
}

bool IsPuntKolom(TColDefType colType)
{
    return colType == cdtPeriode || colType == cdtTotaal || colType == cdtScaledPeriode ||
           colType == cdtScaledTotaal;
}

// Tests the period type before looking at TotaalDef, so a period of another type answers false, as
// does a null period.
bool IsTotaalVanType(const TPeriodeDef* periode, TTotaalType totaalType)
{
    return periode != nullptr && periode->PeriodeType() == ptTotaal &&
           periode->TotaalDef().TotaalType() == totaalType;
}

} // namespace

// ====================================================================== option packing

namespace Puntenmodel {

// Shifting left for each option puts ordinal 0 in the highest used bit and the last ordinal in bit
// 0. With three options of which just ordinal 1 is set, result runs 0, 1, 2. An option added at
// the end therefore moves the older ones up one bit, which is why reading needs to know how many
// options a stream lacks.
qint32 VakOptionsToInt(const TVakOptions& options)
{
    quint32 result = 0;
    for (int ordinal = 0; ordinal < VakOptionCount; ++ordinal)
        result = (result << 1) | (options.contains(TVakOption(ordinal)) ? 1u : 0u);
    return qint32(result);
}

// Reverses VakOptionsToInt for a stream that knew fewer options; missing is the number of ordinals
// at the end that it did not know. With 22 options and missing 3, last is 18: bit 18 gives ordinal
// 0, bit 0 gives ordinal 18, and ordinals 19 to 21 stay out. Bits above last are ignored.
TVakOptions IntToVakOptions(qint32 value, int missing)
{
    // When missing equals VakOptionCount, last becomes -1, the loop does not run and the set stays
    // empty.
    missing = std::clamp(missing, 0, VakOptionCount);
    const int last = VakOptionCount - 1 - missing;
    TVakOptions result;
    for (int bit = 0; bit <= last; ++bit)
        if ((quint32(value) & (quint32(1) << bit)) != 0)
            result.insert(TVakOption(last - bit));
    return result;
}

qint32 PeriodeOptionsToInt(const TPeriodeOptions& options)
{
    quint32 result = 0;
    for (int ordinal = 0; ordinal < PeriodeOptionCount; ++ordinal)
        result = (result << 1) | (options.contains(TPeriodeOption(ordinal)) ? 1u : 0u);
    return qint32(result);
}

// Takes bit 0 as the last current ordinal, with no allowance for streams that knew fewer options.
// Raising PeriodeOptionCount would shift the meaning of values already stored unless a correction
// like the one in IntToVakOptions comes with it.
TPeriodeOptions IntToPeriodeOptions(qint32 value)
{
    TPeriodeOptions result;
    for (int bit = 0; bit < PeriodeOptionCount; ++bit)
        if ((quint32(value) & (quint32(1) << bit)) != 0)
            result.insert(TPeriodeOption(PeriodeOptionCount - 1 - bit));
    return result;
}

// The results are relative to the present 22 options: 19 + 3 and 20 + 2. When TVakOption grows,
// the counts for the existing versions must grow along with it, and version 4 can no longer answer
// 0.
int MissingVakOptions(int version)
{
    // Version 1 knew 19 options, versions 2 and 3 knew 20.
    if (version >= 4)
        return 0;
    if (version == 1)
        return 3;
    return 2;
}

// The position in the table is the style index, in the same order as the fonts in
// CreateDefaultFonts. An index outside the table gives the name for fiPunt instead of an error.
QString StdStyleIndexNames(int index)
{
    static const char* const names[] = {"fiBlok", "fiVak",    "fiVakOnderdeel", "fiPunt",
                                        "fiPeriode", "fiTotaal", "fiTekort",   "fiOpmerking"};
    if (index < 0 || index >= int(std::size(names)))
        return QStringLiteral("fiPunt");
    return QString::fromLatin1(names[index]);
}

} // namespace Puntenmodel

// ====================================================================== TPuntenModelOptions

QUMO_BEGIN_CLASS(TPuntenModelOptions, TPersistent)
QUMO_END_CLASS

TPuntenModelOptions::TPuntenModelOptions()
    : FVakOptions{voOmschrijvingCol},
      FPeriodeOptions{poCodeRow},
      FFormatting(std::make_unique<TCellFormat>()),
      FStyleDefs(std::make_unique<TStyleDefs>())
{
    // This format is the end of the fallback chain: a cell format names its column's format as
    // source, and a column format names this one. Values set here thus reach the cells that have
    // none of their own.
    FFormatting->SetShortageLevel(50);
    FFormatting->SetScale(100);
    FFormatting->SetDecimals(2);
    FFormatting->SetDelibIndicator(QStringLiteral("***"));
    FFormatting->SetScaleSep(QStringLiteral("/"));
    CreateDefaultFonts();
}

TPuntenModelOptions::~TPuntenModelOptions() = default;

void TPuntenModelOptions::SetFormatting(const TCellFormat& value)
{
    FFormatting->Assign(value);
}

int TPuntenModelOptions::FontCount() const
{
    return FStyleDefs->Count();
}

// Although const, this hands out the stored font itself and not a copy, so a change through the
// reference changes these options. An index outside the list raises an index error.
TFontDef& TPuntenModelOptions::GetFont(int index) const
{
    if (index < 0 || index >= FStyleDefs->Count())
        Rapporten::RaiseIndexError(index, FStyleDefs->Count());
    return FStyleDefs->Items(index)->FontDef();
}

qint32 TPuntenModelOptions::GetColor(int index) const
{
    if (index < 0 || index >= FStyleDefs->Count())
        Rapporten::RaiseIndexError(index, FStyleDefs->Count());
    return FStyleDefs->Items(index)->Color();
}

void TPuntenModelOptions::SetColor(int index, qint32 value)
{
    if (index < 0 || index >= FStyleDefs->Count())
        Rapporten::RaiseIndexError(index, FStyleDefs->Count());
    FStyleDefs->Items(index)->SetColor(value);
}

void TPuntenModelOptions::ClearFonts()
{
    FStyleDefs->Clear();
}

TFontDef& TPuntenModelOptions::AddFont()
{
    return FStyleDefs->AddDef()->FontDef();
}

void TPuntenModelOptions::CreateDefaultFonts()
{
    struct TStandaard
    {
        qint8 Size;
        TFontDefStyles Style;
    };
    // The position in this table becomes the index in FStyleDefs, so inserting or reordering
    // entries would give existing indexes another font. The order must stay equal to that of
    // StdStyleIndexNames.
    static const TStandaard standaard[] = {
        {14, TFontDefStyles(fdsBold) | fdsItalic}, // fiBlok
        {12, TFontDefStyles(fdsBold)},             // fiVak
        {11, TFontDefStyles(fdsBold)},             // fiVakOnderdeel
        {11, TFontDefStyles()},                    // fiPunt
        {12, TFontDefStyles()},                    // fiPeriode
        {16, TFontDefStyles(fdsBold)},             // fiTotaal
        {11, TFontDefStyles(fdsBold)},             // fiTekort
        {11, TFontDefStyles(fdsItalic)},           // fiOpmerking
    };
    // Without clearing first, a second call would put the defaults at index 8 and up, behind the
    // old fonts, and the lower indexes would keep their old look.
    ClearFonts();
    for (const TStandaard& s : standaard) {
        TFontDef& font = AddFont();
        font.SetName(QStringLiteral("Arial"));
        font.SetSize(s.Size);
        font.SetColor(0);
        font.SetStyle(s.Style);
    }
}

// Copies the contents of the format and the styles into the objects this instance already owns.
// Formatting() thus stays the same object, which matters because column formats point to it as
// their source.
void TPuntenModelOptions::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TPuntenModelOptions*>(&source);
    // A source of another class is left to the base class.
    if (other == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    FVakOptions = other->FVakOptions;
    FPeriodeOptions = other->FPeriodeOptions;
    FFormatting->Assign(*other->FFormatting);
    FTotaalSchaal = other->FTotaalSchaal;
    FCommonCode = other->FCommonCode;
    FStyleDefs->Assign(*other->FStyleDefs);
}

void TPuntenModelOptions::LoadFromStream(QIODevice& stream, int version)
{
    // Read into a copy so that a short stream leaves these options whole.
    TPuntenModelOptions gelezen;
    // The reads follow the order in which SaveToStream writes. The stream does not name its
    // fields, so a field added or moved on one side needs the same change on the other, and a
    // version test for older streams.
    gelezen.FStyleDefs->LoadFromStream(stream);
    gelezen.FVakOptions =
        Puntenmodel::IntToVakOptions(ReadInteger(stream), Puntenmodel::MissingVakOptions(version));
    // A version 1 stream yields at most its first 19 options; this one is then switched on
    // whatever the stored bits say.
    if (version < 2)
        gelezen.FVakOptions.insert(voTotaalHorizontaal);
    gelezen.FPeriodeOptions = Puntenmodel::IntToPeriodeOptions(ReadInteger(stream));
    gelezen.FCommonCode = ReadString(stream);
    gelezen.FTotaalSchaal = ReadInteger(stream);
    gelezen.FFormatting->LoadFromStream(stream, version, false);
    Assign(gelezen);
}

void TPuntenModelOptions::SaveToStream(QIODevice& stream) const
{
    FStyleDefs->SaveToStream(stream);
    WriteInteger(stream, Puntenmodel::VakOptionsToInt(FVakOptions));
    WriteInteger(stream, Puntenmodel::PeriodeOptionsToInt(FPeriodeOptions));
    WriteString(stream, FCommonCode);
    WriteInteger(stream, FTotaalSchaal);
    FFormatting->SaveToStream(stream);
}

void TPuntenModelOptions::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(Sysutils::Format(QStringLiteral("Cannot open file \"%s\". %s"), {fileName, file.errorString()}));
    // In a file the version precedes the options. In a model stream TPuntenModel reads it once for
    // all parts, which is why LoadFromStream takes it as an argument instead of reading it.
    const int version = ReadInteger(file);
    LoadFromStream(file, version);
}

void TPuntenModelOptions::SaveToFile(const QString& fileName) const
{
    // The bytes are complete before the file is opened. Opening truncates it, so an exception
    // while writing the options to memory leaves an existing file as it was.
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) {
        WriteInteger(stream, Puntenmodel::StreamVersion);
        SaveToStream(stream);
    });

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(
            Sysutils::Format(QStringLiteral("Cannot create file \"%s\". %s"), {fileName, file.errorString()}));
    // QFile buffers its writes, so a full disk may show up only at the flush; testing both reports
    // that failure here instead of losing it when the file closes.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw Exception(
            Sysutils::Format(QStringLiteral("Cannot write file \"%s\". %s"), {fileName, file.errorString()}));
}

// ====================================================================== errors

EPuntenModel::~EPuntenModel() = default;

// ====================================================================== TAxisDef

TAxisDef::TAxisDef(TAxisDefs* collection) : FCollection(collection) {}

TAxisDef::~TAxisDef() = default;

// Searches the collection on each call instead of keeping a number, so the answer stays right
// after Move and Delete. The cost grows with the number of items; without a collection the result
// is -1.
int TAxisDef::Index() const
{
    return FCollection != nullptr ? FCollection->IndexOf(this) : -1;
}

QString TAxisDef::GetCode() const
{
    return FCode;
}

QString TAxisDef::GetDescr() const
{
    return FOmschrijving;
}

// A plain axis item has nothing to report; TRowDef and TColDef answer by their own texts.
bool TAxisDef::Modified() const
{
    return false;
}

// ====================================================================== TAxisDefs

TAxisDefs::TAxisDefs(TPuntenModel* puntenModel) : FPuntenModel(puntenModel) {}

TAxisDefs::~TAxisDefs() = default;

TAxisDef* TAxisDefs::AxisItems(int index) const
{
    if (index < 0 || index >= Count())
        Rapporten::RaiseIndexError(index, Count());
    return FItems[size_t(index)].get();
}

int TAxisDefs::IndexOf(const TAxisDef* item) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item)
            return int(i);
    return -1;
}

// Here toIndex is the position the item has afterwards, counted with the item already taken out.
// From A, B, C, D, Move(1, 3) first leaves A, C, D and then gives A, C, D, B; Move(3, 1) gives A,
// D, B, C.
void TAxisDefs::Move(int fromIndex, int toIndex)
{
    // Called for the range check alone: both indexes must be valid before anything moves, so a bad
    // toIndex cannot cost an item that was already taken out.
    AxisItems(fromIndex);
    AxisItems(toIndex);
    if (fromIndex == toIndex)
        return;
    std::unique_ptr<TAxisDef> item = std::move(FItems[size_t(fromIndex)]);
    FItems.erase(FItems.begin() + fromIndex);
    FItems.insert(FItems.begin() + toIndex, std::move(item));
}

void TAxisDefs::Delete(int index)
{
    AxisItems(index);
    FItems.erase(FItems.begin() + index);
}

void TAxisDefs::Clear()
{
    FItems.clear();
}

// Replaces the own items by those of the other list, which ends up empty. Just the owning pointers
// move; the items keep their address, so parent and child links between rows stay valid. The
// collection pointer must be reset, as it would otherwise still name the list the items came from.
void TAxisDefs::TakeItems(TAxisDefs& other)
{
    if (&other == this)
        return;
    FItems = std::move(other.FItems);
    other.FItems.clear();
    for (auto& item : FItems)
        item->FCollection = this;
}

// The list becomes the owner and the caller gets a borrowed pointer. It stays valid when the list
// grows, because growth moves the unique_ptr and not the item, until the item is deleted or
// cleared.
TAxisDef* TAxisDefs::Append(std::unique_ptr<TAxisDef> item)
{
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

// ====================================================================== TRowDef

TRowDef::TRowDef(TRowDefs* collection) : TAxisDef(collection) {}

TRowDef::~TRowDef() = default;

// The cast relies on rows being made with a TRowDefs as their collection, which the constructor's
// parameter type enforces.
TRowDefs* TRowDef::Rows() const
{
    return static_cast<TRowDefs*>(Collection());
}

// Keeps both ends of the link equal: the old parent drops this row before the new one adds it.
// Null just detaches the row, and setting the same parent again moves the row to the end of the
// children instead of listing it twice.
void TRowDef::SetParent(TRowDef* value)
{
    if (FParent != nullptr)
        FParent->RemoveChild(this);
    FParent = value;
    if (FParent != nullptr)
        FParent->AddChild(this);
}

TRowDef* TRowDef::Items(int index) const
{
    if (index < 0 || index >= FChildren.size())
        Rapporten::RaiseIndexError(index, int(FChildren.size()));
    return FChildren[index];
}

void TRowDef::AddChild(TRowDef* row)
{
    FChildren.append(row);
}

void TRowDef::RemoveChild(TRowDef* row)
{
    FChildren.removeAll(row);
}

// Appends from the end of the list to the front, so children collected while walking up the grid
// come out in top-to-bottom order. FParent is set directly: unlike SetParent, this does not take
// the row out of an earlier parent's list. The list is emptied for the next scan.
void TRowDef::SetChildItems(QList<TRowDef*>& list)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        TRowDef* row = list[i];
        AddChild(row);
        row->FParent = this;
    }
    list.clear();
}

bool TRowDef::Modified() const
{
    return !FCode.isEmpty() || !FOmschrijving.isEmpty();
}

// Gives the direct children with weight 1, whatever weight their definitions carry.
void TRowDef::GetSubRows(TWeighedRows& list) const
{
    for (TRowDef* child : FChildren)
        list.Add(child, 1);
}

// Collects the rdtVakOnderdeel rows below this row, or the row itself if it is one. With a weight
// other than -1 the weights multiply on the way down: started with 1 on a row weighing 2, via a
// child weighing 3 to a leaf weighing 4, the leaf gets 1 * 2 * 3 * 4 = 24. With -1 the levels
// above do not count and the same leaf gets 4. A row without a definition weighs 1.
void TRowDef::GetVakOnderdeelRows(TWeighedRows& list, int weight) const
{
    const int eigen = FVakDef != nullptr ? FVakDef->Weging() : 1;
    if (FRowType == rdtVakOnderdeel) {
        list.Add(const_cast<TRowDef*>(this), weight != -1 ? eigen * weight : eigen);
        return;
    }
    if (weight != -1)
        weight *= eigen;
    for (TRowDef* child : FChildren)
        child->GetVakOnderdeelRows(list, weight);
}

void TRowDef::ResetRow()
{
    // The report total's code and scale and a custom row's texts are the
    // row's only source: there is nothing to fall back to.
    if (FRowType == rdtRapportTotaal || FRowType == rdtCustom)
        return;
    // Empty texts and -1 make GetCode, GetDescr and GetSchaal fall back on the bound definition
    // again.
    FCode.clear();
    FOmschrijving.clear();
    FSchaal = -1;
}

void TRowDef::AssignToRowInfo(TRowInfoItem& item) const
{
    item.SetID(ID());
    item.SetCode(GetCode());
    item.SetOmschrijving(GetDescr());
    // Converts by ordinal, so TRowDefType and TRowType must list their values in the same order.
    item.SetRowType(TRowType(int(FRowType)));
    item.SetSize(FHeight);
}

// An own text goes before that of the definition. An empty text means not filled in, so a row
// cannot hide its definition's code by setting an empty one.
QString TRowDef::GetCode() const
{
    if (!FCode.isEmpty() || FVakDef == nullptr)
        return FCode;
    return FVakDef->Code();
}

QString TRowDef::GetDescr() const
{
    if (!FOmschrijving.isEmpty() || FVakDef == nullptr)
        return FOmschrijving;
    return FVakDef->Omschrijving();
}

// Own scale, then the definition's, then 100. Only -1 means not set here; a stored 0 counts as an
// own scale.
int TRowDef::GetSchaal() const
{
    if (FSchaal != -1)
        return FSchaal;
    if (FVakDef != nullptr)
        return FVakDef->Schaal();
    return StandaardSchaal;
}

// The parent, the definition and the height are not written. The ID and row type are enough for
// BindVakken to find the definition, and BindRows derives the parent from the row order and the
// options.
void TRowDef::SaveToStream(QIODevice& stream) const
{
    WriteInteger(stream, ID());
    WriteString(stream, FCode);
    WriteString(stream, FOmschrijving);
    WriteInteger(stream, FRowType);
    WriteBoolean(stream, FFromVakOnderdelen);
    WriteBoolean(stream, FUseAllWeights);
    WriteInteger(stream, FSchaal);
    if (FRowType == rdtCustom)
        WriteString(stream, FFormula);
}

void TRowDef::LoadFromStream(QIODevice& stream, int /*version*/)
{
    SetID(ReadInteger(stream));
    FCode = ReadString(stream);
    FOmschrijving = ReadString(stream);
    FRowType = TRowDefType(ReadInteger(stream));
    FFromVakOnderdelen = ReadBoolean(stream);
    FUseAllWeights = ReadBoolean(stream);
    FSchaal = ReadInteger(stream);
    // Clears a formula left from before, since the stream holds one just for rdtCustom. The row
    // type has to be read earlier, because it decides whether another string follows.
    FFormula.clear();
    if (FRowType == rdtCustom)
        FFormula = ReadString(stream);
}

// ====================================================================== TColFormat

TColFormat::TColFormat(TColDef* colDef) : FColDef(colDef)
{
    // Names the format in the model options as the one to fall back on. Source stays as it came in
    // while the column is in no collection or the collection has no model.
    OnSource = [this](TCellFormat*, TCellFormat*& source) {
        TColDefs* cols = FColDef->Cols();
        if (cols != nullptr && cols->PuntenModel() != nullptr)
            source = &cols->PuntenModel()->Options().Formatting();
    };
}

TColFormat::~TColFormat() = default;

int TColFormat::GetScale() const
{
    return FColDef->GetSchaal();
}

// Does not store a scale the column already resolves to, so the column keeps following its period:
// with 20 from the period, setting 20 leaves FSchaal at -1. The value 100 is stored even then,
// which pins the column to 100 when the period later changes.
void TColFormat::SetScale(int value)
{
    if (value != FColDef->GetSchaal() || value == StandaardSchaal)
        FColDef->SetSchaal(value);
}

// The column writes FSchaal in its own stream, so the format has no scale of its own to store.
bool TColFormat::SaveScale() const
{
    return false;
}

// ====================================================================== TColDef

TColDef::TColDef(TColDefs* collection) : TAxisDef(collection), FFormatting(this) {}

TColDef::~TColDef() = default;

TColDefs* TColDef::Cols() const
{
    return static_cast<TColDefs*>(Collection());
}

// Zero means not set, both for the column and for its period.
int TColDef::Width() const
{
    if (FWidth != 0)
        return FWidth;
    if (FPeriodeDef != nullptr && FPeriodeDef->Breedte() != 0)
        return FPeriodeDef->Breedte();
    return StandaardBreedte;
}

// The tri-state is used as an index only after ubUnassigned is ruled out, so just the two real
// values reach the table. An unset column follows its period, and is not relative without one.
bool TColDef::Relatief() const
{
    if (FRelatief != ubUnassigned)
        return Rekenblad::SZB[FRelatief];
    if (FPeriodeDef != nullptr)
        return FPeriodeDef->Relatief();
    return false;
}

QString TColDef::ColStr() const
{
    // Index counts from 0 and ColIndexName gets a number counted from 1.
    return Rekenblad::ColIndexName(Index() + 1);
}

bool TColDef::DeliberatiePunt() const
{
    return (FColType == cdtTotaal || FColType == cdtScaledTotaal) && IsTotaalVanType(FPeriodeDef, ttdeliberatiePunt);
}

bool TColDef::Modified() const
{
    return !FCode.isEmpty() || !FOmschrijving.isEmpty();
}

// Returns the settings to their "not set" marks, so the getters follow the period again. ID,
// column type, formula and period binding stay, as they say which column this is.
void TColDef::ResetCol()
{
    FCode.clear();
    FOmschrijving.clear();
    FWidth = 0;
    FSchaal = -1;
    FRelatief = ubUnassigned;
    FFormatting.Reset();
}

void TColDef::AssignToColInfo(TColInfoItem& item) const
{
    item.SetID(ID());
    item.SetCode(GetCode());
    item.SetOmschrijving(GetDescr());
    item.SetColType(TColType(int(FColType)));
    item.SetSize(Width());
    // The item's pick list is replaced only when the period has entries; otherwise the item keeps
    // what it already held.
    if (FPeriodeDef != nullptr && FPeriodeDef->Picklist().Count() > 0)
        item.PickList().Assign(FPeriodeDef->Picklist());
}

QString TColDef::GetCode() const
{
    if (!FCode.isEmpty() || FPeriodeDef == nullptr)
        return FCode;
    return FPeriodeDef->Code();
}

QString TColDef::GetDescr() const
{
    if (!FOmschrijving.isEmpty() || FPeriodeDef == nullptr)
        return FOmschrijving;
    return FPeriodeDef->Omschrijving();
}

// Own scale, then the period's. Without either, a relative column gets 1, because
// TPuntenModel::GetSchaal multiplies it by the row scale and 1 leaves that scale as it is.
int TColDef::GetSchaal() const
{
    if (FSchaal != -1)
        return FSchaal;
    if (FPeriodeDef != nullptr)
        return FPeriodeDef->Schaal();
    return Relatief() ? 1 : StandaardSchaal;
}

void TColDef::SaveToStream(QIODevice& stream) const
{
    WriteInteger(stream, ID());
    WriteString(stream, FCode);
    WriteString(stream, FOmschrijving);
    WriteInteger(stream, FColType);
    WriteInteger(stream, FWidth);
    WriteShortInt(stream, qint8(FRelatief));
    WriteInteger(stream, FSchaal);
    if (FColType == cdtCustom)
        WriteString(stream, FFormula);
    FFormatting.SaveToStream(stream);
}

void TColDef::LoadFromStream(QIODevice& stream, int version)
{
    SetID(ReadInteger(stream));
    FCode = ReadString(stream);
    FOmschrijving = ReadString(stream);
    FColType = TColDefType(ReadInteger(stream));
    FWidth = ReadInteger(stream);
    const qint8 relatief = ReadShortInt(stream);
    // A stored value other than ubFalse or ubTrue becomes ubUnassigned, so Relatief cannot index
    // its table with a stray number from the stream.
    FRelatief = relatief == ubFalse || relatief == ubTrue ? TUnknownBoolean(relatief) : ubUnassigned;
    FSchaal = ReadInteger(stream);
    FFormula.clear();
    if (FColType == cdtCustom)
        FFormula = ReadString(stream);
    FFormatting.LoadFromStream(stream, version, false);
}

// ====================================================================== TRowDefs

TRowDefs::TRowDefs(TPuntenModel* puntenModel) : TAxisDefs(puntenModel) {}

TRowDefs::~TRowDefs() = default;

TRowDef* TRowDefs::AddRow()
{
    return static_cast<TRowDef*>(Append(std::make_unique<TRowDef>(this)));
}

// Looks up the definition by the stored ID in the collection that belongs to the row type, so the
// same ID may occur for a blok and a vak. With check an unknown ID raises an error; without it the
// row is bound to null and falls back on its own texts and defaults.
void TRowDefs::BindVakken(bool check)
{
    if (FVakkenModel == nullptr)
        return;
    const TVakkenblokDefs& blokken = FVakkenModel->VakkenBlokken();
    for (int i = 0; i < Count(); ++i) {
        TRowDef* row = Items(i);
        TVakRijDef* def = nullptr;
        switch (row->RowType()) {
        case rdtBlokTotaal:
            def = blokken.FindVakkenBlokByID(row->ID());
            break;
        case rdtVakTotaal:
            def = blokken.FindVakByID(row->ID());
            break;
        case rdtVakOnderdeel:
            def = blokken.FindVakOnderdeelByID(row->ID());
            break;
        default:
            // Header, report total and custom rows have no definition and are passed over.
            continue;
        }
        if (def == nullptr && check)
            RaisePuntenModel(QStringLiteral("Interne fout: kon vakdef niet vinden voor rij met ID %d: %s %s"),
                             {row->ID(), row->GetCode(), row->GetDescr()});
        row->SetVakDef(def);
    }
}

// Type and ID must both match, as IDs are looked up per type. Searches from the end, so with
// duplicates the lowest row in the grid wins; -1 means not found.
int TRowDefs::IndexOfType(TRowDefType rowType, int id) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        const TRowDef* row = Items(i);
        if (row->RowType() == rowType && row->ID() == id)
            return i;
    }
    return -1;
}

int TRowDefs::IndexOfBlokDef(const TVakkenBlokDef* def) const
{
    return def != nullptr ? IndexOfType(rdtBlokTotaal, def->ID()) : -1;
}

int TRowDefs::IndexOfVakDef(const TVakDef* def) const
{
    return def != nullptr ? IndexOfType(rdtVakTotaal, def->ID()) : -1;
}

int TRowDefs::IndexOfVakOnderdeelDef(const TVakOnderdeelDef* def) const
{
    return def != nullptr ? IndexOfType(rdtVakOnderdeel, def->ID()) : -1;
}

TRowDef* TRowDefs::FindRowByBlokDef(const TVakkenBlokDef* def) const
{
    const int index = IndexOfBlokDef(def);
    return index >= 0 ? Items(index) : nullptr;
}

TRowDef* TRowDefs::FindRowByVakDef(const TVakDef* def) const
{
    const int index = IndexOfVakDef(def);
    return index >= 0 ? Items(index) : nullptr;
}

TRowDef* TRowDefs::FindRowByVakOnderdeelDef(const TVakOnderdeelDef* def) const
{
    const int index = IndexOfVakOnderdeelDef(def);
    return index >= 0 ? Items(index) : nullptr;
}

// Walks down from the row after from, so -1 starts at the first row. Collects rows of childType
// until one of stopType is met and returns that index, or Count() if there is none; what was
// collected then has no parent below it.
int TRowDefs::GetNextDefIndex(int from, TRowDefType stopType, TRowDefType childType, QList<TRowDef*>& list) const
{
    int index = from + 1;
    while (index < Count()) {
        TRowDef* row = Items(index);
        if (row->RowType() == stopType)
            return index;
        if (row->RowType() == childType)
            list.append(row);
        ++index;
    }
    return Count();
}

// Mirror of GetNextDefIndex: starts one above from, with Count() meaning the last row, and returns
// -1 when the top is passed. The children end up in the list from bottom to top.
int TRowDefs::GetPreviousDefIndex(int from, TRowDefType stopType, TRowDefType childType,
                                  QList<TRowDef*>& list) const
{
    int index = std::min(from, Count()) - 1;
    while (index >= 0) {
        TRowDef* row = Items(index);
        if (row->RowType() == stopType)
            return index;
        if (row->RowType() == childType)
            list.append(row);
        --index;
    }
    return -1;
}

// The report total takes onderdeel rows directly only when it adds those up and no blok rows are
// asked for; otherwise its children are the blok rows.
TRowDefType TRowDefs::TotaalChildType() const
{
    const TPuntenModelOptions& options = PuntenModel()->Options();
    if (options.Has(voTotaalFromVakonderdelen) && !options.Has(voBlok))
        return rdtVakOnderdeel;
    return rdtBlokTotaal;
}

// Same choice one level lower: onderdeel rows only when the blok adds those up and no vak rows are
// asked for.
TRowDefType TRowDefs::BlokChildType() const
{
    const TPuntenModelOptions& options = PuntenModel()->Options();
    if (options.Has(voBlokFromVakonderdelen) && !options.Has(voVak))
        return rdtVakOnderdeel;
    return rdtVakTotaal;
}

int TRowDefs::GetNextBlokIndex(int from, QList<TRowDef*>& list) const
{
    return GetNextDefIndex(from, rdtBlokTotaal, BlokChildType(), list);
}

int TRowDefs::GetPreviousBlokIndex(int from, QList<TRowDef*>& list) const
{
    return GetPreviousDefIndex(from, rdtBlokTotaal, BlokChildType(), list);
}

int TRowDefs::GetNextVakIndex(int from, QList<TRowDef*>& list) const
{
    return GetNextDefIndex(from, rdtVakTotaal, rdtVakOnderdeel, list);
}

int TRowDefs::GetPreviousVakIndex(int from, QList<TRowDef*>& list) const
{
    return GetPreviousDefIndex(from, rdtVakTotaal, rdtVakOnderdeel, list);
}

int TRowDefs::GetNextTotaalIndex(int from, QList<TRowDef*>& list) const
{
    return GetNextDefIndex(from, rdtRapportTotaal, TotaalChildType(), list);
}

int TRowDefs::GetPreviousTotaalIndex(int from, QList<TRowDef*>& list) const
{
    return GetPreviousDefIndex(from, rdtRapportTotaal, TotaalChildType(), list);
}

// Rebuilds the parent links after loading, from the row order and the options, so the options must
// have been read first and must match the stored order. With vak totals below, rows o1, o2, V1,
// o3, V2 give a scan from -1 that stops at 2 and hands o1 and o2 to V1; the next, from 2, stops at
// 4 and hands o3 to V2; the third returns 5, the row count, and ends the loop.
void TRowDefs::BindRows()
{
    using TScan = int (TRowDefs::*)(int, QList<TRowDef*>&) const;
    // A parent standing below its children is found walking down, one
    // standing above them walking up; each scan hands what it collected to
    // the parent it stops at.
    const auto bind = [this](TScan scan, bool omlaag) {
        QList<TRowDef*> list;
        int index = omlaag ? -1 : Count();
        for (;;) {
            list.clear();
            index = (this->*scan)(index, list);
            if (index < 0 || index >= Count())
                break;
            Items(index)->SetChildItems(list);
        }
    };
    const TPuntenModelOptions& options = PuntenModel()->Options();
    if (options.Has(voTotaal)) {
        const bool omlaag = options.Has(voTotaalOnderaan);
        bind(omlaag ? &TRowDefs::GetNextTotaalIndex : &TRowDefs::GetPreviousTotaalIndex, omlaag);
    }
    if (options.Has(voBlok)) {
        const bool omlaag = options.Has(voBlokOnderaan);
        bind(omlaag ? &TRowDefs::GetNextBlokIndex : &TRowDefs::GetPreviousBlokIndex, omlaag);
    }
    if (options.Has(voVak)) {
        const bool omlaag = options.Has(voVakOnderaan);
        bind(omlaag ? &TRowDefs::GetNextVakIndex : &TRowDefs::GetPreviousVakIndex, omlaag);
    }
}

// ====================================================================== TColDefs

TColDefs::TColDefs(TPuntenModel* puntenModel) : TAxisDefs(puntenModel) {}

TColDefs::~TColDefs() = default;

TColDef* TColDefs::AddCol()
{
    return static_cast<TColDef*>(Append(std::make_unique<TColDef>(this)));
}

void TColDefs::BindPeriodes(bool check)
{
    for (int i = 0; i < Count(); ++i) {
        TColDef* col = Items(i);
        // The comparison relies on the enum listing the period-bound column types without a gap
        // from cdtPeriode to cdtOpmerking. A new type of that sort must go between them, or its
        // columns stay unbound.
        if (col->ColType() < cdtPeriode || col->ColType() > cdtOpmerking)
            continue;
        TPeriodeDef* periode = FPeriodeDefs != nullptr ? FPeriodeDefs->FindPeriodeByID(col->ID()) : nullptr;
        if (periode == nullptr && check)
            RaisePuntenModel(QStringLiteral("Internet fout: Geen periodedef voor kolom ID %d: %s %s"),
                             {col->ID(), col->GetCode(), col->GetDescr()});
        col->SetPeriodeDef(periode);
    }
}

// An empty allowTypes admits all column types. The search runs from the end, which matters because
// BuildCols gives one period a plain and a scaled column: with these at 2 and 3 an open search
// returns 3, and one for cdtPeriode returns 2.
int TColDefs::IndexOfPeriode(const TPeriodeDef* periode, const TColDefTypes& allowTypes) const
{
    // No period is no binding: a column whose period is missing must not
    // stand in for a term whose period is missing.
    if (periode == nullptr)
        return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        const TColDef* col = Items(i);
        if (col->PeriodeDef() == periode && (allowTypes.isEmpty() || allowTypes.contains(col->ColType())))
            return i;
    }
    return -1;
}

TColDef* TColDefs::FindColByPeriode(const TPeriodeDef* periode, const TColDefTypes& allowTypes) const
{
    const int index = IndexOfPeriode(periode, allowTypes);
    return index >= 0 ? Items(index) : nullptr;
}

// For callers that cannot go on without the column: raises an error where FindColByPeriode returns
// null. A null period is also reported this way, as <NIL>.
TColDef* TColDefs::ColByPeriode(const TPeriodeDef* periode, const TColDefTypes& allowTypes) const
{
    TColDef* col = FindColByPeriode(periode, allowTypes);
    if (col == nullptr)
        throw Exception(Sysutils::Format(QStringLiteral("Geen kolom voor periode %s gevonden."),
                                         {periode != nullptr ? periode->Code() : QStringLiteral("<NIL>")}));
    return col;
}

// ====================================================================== TCellDefFormat

TCellDefFormat::TCellDefFormat(TCellDef* cellDef) : FCellDef(cellDef)
{
    // Names the column's format as the one to fall back on; that format in turn names the model
    // options. The range test keeps a cell whose column index no longer fits from reaching for a
    // column that is not there.
    OnSource = [this](TCellFormat*, TCellFormat*& source) {
        TPuntenModel* model = FCellDef->PuntenModel();
        if (model != nullptr && FCellDef->Col() >= 0 && FCellDef->Col() < model->Cols().Count())
            source = &model->Cols().Items(FCellDef->Col())->Formatting();
    };
}

TCellDefFormat::~TCellDefFormat() = default;

int TCellDefFormat::GetScale() const
{
    return FCellDef->Scale();
}

void TCellDefFormat::SetScale(int value)
{
    // A stored own scale comes back as it was, whatever the columns resolve
    // to while the model is still being read.
    if (FLoading || value != FCellDef->Scale() || value == StandaardSchaal)
        FCellDef->FScale = value;
}

// The own scale lives in the cell and not in this format, so the format has to ask the cell
// whether there is one to store.
bool TCellDefFormat::SaveScale() const
{
    return FCellDef->FScale != -1;
}

void TCellDefFormat::LoadFromStream(QIODevice& stream, int version, bool fromSpreadsheet)
{
    FLoading = true;
    try {
        TCellFormat::LoadFromStream(stream, version, fromSpreadsheet);
    } catch (...) {
        // The flag must drop on failure too; left on, later calls of SetScale would store scales
        // equal to the resolved one and cut the cell off from its column.
        FLoading = false;
        throw;
    }
    FLoading = false;
}

void TCellDefFormat::Reset()
{
    TCellFormat::Reset();
    // The base class does not hold the cell's scale, so it is cleared separately.
    FCellDef->FScale = -1;
}

// ====================================================================== TCellDef

QUMO_BEGIN_CLASS(TCellDef, TPersistent)
QUMO_END_CLASS

TCellDef::TCellDef(TPuntenModel* puntenModel, int col, int row)
    : FPuntenModel(puntenModel), FCol(col), FRow(row), FFormatting(this)
{
}

TCellDef::~TCellDef() = default;

TColDef* TCellDef::ColDef() const
{
    return FPuntenModel->Cols().Items(FCol);
}

TRowDef* TCellDef::RowDef() const
{
    return FPuntenModel->Rows().Items(FRow);
}

// A scale of -1 means the cell follows its column and row through TPuntenModel::GetSchaal.
int TCellDef::Scale() const
{
    if (FScale != -1)
        return FScale;
    return FPuntenModel->GetSchaal(FCol, FRow);
}

// Own weight, then that of the row's definition, then 1. An own weight of 0 counts as set, since
// only -1 means not set.
int TCellDef::Weging() const
{
    if (FWeging != -1)
        return FWeging;
    if (const TVakRijDef* vak = Vak())
        return vak->Weging();
    return 1;
}

TPeriodeDef* TCellDef::Periode() const
{
    return ColDef()->PeriodeDef();
}

TVakRijDef* TCellDef::Vak() const
{
    return RowDef()->VakDef();
}

void TCellDef::ResetFormulas()
{
    FFormula.clear();
    FStyleFormula.clear();
    FTekortFormula.clear();
}

void TCellDef::ResetProperties()
{
    FFormatting.Reset();
    FScale = -1;
    FWeging = -1;
}

void TCellDef::ResetCell()
{
    ResetFormulas();
    ResetProperties();
}

bool TCellDef::FormulasModified() const
{
    return !FFormula.isEmpty() || !FStyleFormula.isEmpty() || !FTekortFormula.isEmpty();
}

bool TCellDef::PropsModified() const
{
    return FFormatting.Modified() || FScale != -1 || FWeging != -1;
}

bool TCellDef::Modified() const
{
    return FormulasModified() || PropsModified();
}

// An own formula gives the cell a grade even where the period and the row's definition would leave
// it out.
bool TCellDef::HavePunt() const
{
    if (!FFormula.isEmpty())
        return true;
    return TPuntenModel::HavePunt(Periode(), Vak());
}

bool TCellDef::NumerischPunt() const
{
    // Asks the model and not the cell's own HavePunt, so an own formula does not turn a cell that
    // is left out into a numeric one.
    if (!FPuntenModel->HavePunt(FCol, FRow))
        return false;
    const TPeriodeDef* periode = Periode();
    if (periode == nullptr)
        return false;
    switch (periode->PeriodeType()) {
    case ptPunt:
    case ptPuntenboekBerekendTotaal:
        return true;
    case ptTotaal:
        // A total of type ttOpmerking holds a remark and not a number.
        return periode->TotaalDef().TotaalType() != ttOpmerking;
    default:
        return false;
    }
}

QString TCellDef::CellStr() const
{
    return Sysutils::Format(QStringLiteral("%s%d"), {ColDef()->ColStr(), RowDef()->RowNr()});
}

void TCellDef::SaveToStream(QIODevice& stream) const
{
    WriteString(stream, FFormula);
    WriteString(stream, FStyleFormula);
    WriteString(stream, FTekortFormula);
    // The weight is written even when it is -1, so the mark for "not set" survives storing. FScale
    // is not written here, as the format takes care of it through SaveScale.
    WriteInteger(stream, FWeging);
    FFormatting.SaveToStream(stream);
}

void TCellDef::LoadFromStream(QIODevice& stream, int version, bool fromSpreadsheet)
{
    FFormula = ReadString(stream);
    FStyleFormula = ReadString(stream);
    FTekortFormula = ReadString(stream);
    FWeging = ReadInteger(stream);
    FFormatting.LoadFromStream(stream, version, fromSpreadsheet);
}

// ====================================================================== TWeighedRows

TWeighedRow* TWeighedRows::Add(TRowDef* rowDef, int weight)
{
    return Append(std::make_unique<TWeighedRow>(rowDef, weight));
}

// ====================================================================== TPuntenModel

QUMO_BEGIN_CLASS(TPuntenModel, TComponent)
QUMO_END_CLASS

TPuntenModel::TPuntenModel(TComponent* owner) : TComponent(owner), FCols(this), FRows(this) {}

TPuntenModel::~TPuntenModel()
{
    // The body of a destructor runs before the members go, so the cells, which look up their
    // column and row through this model, disappear while FCols and FRows still exist.
    FreeCells();
}

// Starts from scratch, so own column settings are lost. A grade period gives cdtPeriode and
// cdtScaledPeriode, a total gives cdtTotaal and cdtScaledTotaal, while a remark or a
// ttGewichtWeging total gives one column. The existing cells no longer fit when the column count
// changes, so BuildCells must follow.
void TPuntenModel::BuildCols()
{
    FCols.Clear();
    if (FOptions.Has(voCodeCol))
        FCols.AddCol()->SetColType(cdtRowCode);
    if (FOptions.Has(voOmschrijvingCol))
        FCols.AddCol()->SetColType(cdtRowHeader);
    TPeriodeDefs* periodes = FCols.PeriodeDefs();
    // Without period definitions the grid has just the optional code and description columns.
    if (periodes == nullptr)
        return;
    for (int i = 0; i < periodes->Count(); ++i) {
        TPeriodeDef* periode = periodes->Items(i);
        TColDefType colType = cdtPeriode;
        if (periode->PeriodeType() == ptTotaal)
            colType = periode->TotaalDef().TotaalType() == ttOpmerking ? cdtOpmerking : cdtTotaal;
        const auto add = [&](TColDefType type) {
            TColDef* col = FCols.AddCol();
            col->SetColType(type);
            col->SetID(periode->ID());
            col->SetPeriodeDef(periode);
        };
        add(colType);
        if (colType == cdtPeriode)
            add(cdtScaledPeriode);
        else if (colType == cdtTotaal && periode->TotaalDef().TotaalType() != ttGewichtWeging)
            add(cdtScaledTotaal);
    }
}

// Takes the ID from the definition, because that is what the stream keeps and what BindVakken
// later searches by. Rows without a definition get no ID here.
TRowDef* TPuntenModel::AddBuildRow(TRowDefType rowType, TVakRijDef* vakDef, TRowDef* parent)
{
    TRowDef* row = FRows.AddRow();
    row->SetRowType(rowType);
    row->SetVakDef(vakDef);
    if (vakDef != nullptr)
        row->SetID(vakDef->ID());
    if (parent != nullptr)
        row->SetParent(parent);
    return row;
}

// Adds each parent row before its children, so that the children can link to it, and moves it
// below them afterwards if the options say so. The links survive the move because rows keep their
// address.
void TPuntenModel::BuildRows()
{
    FRows.Clear();
    if (FOptions.Has(poCodeRow))
        AddBuildRow(rdtColCode, nullptr, nullptr);
    if (FOptions.Has(poOmschrijvingRow))
        AddBuildRow(rdtColHeader, nullptr, nullptr);

    TRowDef* totaal = nullptr;
    if (FOptions.Has(voTotaal)) {
        totaal = AddBuildRow(rdtRapportTotaal, nullptr, nullptr);
        totaal->SetCode(QStringLiteral("TOTRPT"));
        totaal->SetOmschrijving(QStringLiteral("Totaal rapport"));
        totaal->SetFromVakOnderdelen(FOptions.Has(voTotaalFromVakonderdelen));
        totaal->SetSchaal(FOptions.TotaalSchaal());
    }

    // A parent that adds up its direct children needs a row per child, so it
    // forces the level below it into the grid.
    const auto nodig = [](bool optie, const TRowDef* parent) {
        // With the report total shown but adding up its direct children, blok rows appear even
        // when voBlok is off. If the total adds up onderdeel rows instead, and voBlok and voVak
        // are off, the onderdeel rows hang directly under it.
        return optie || (parent != nullptr && !parent->FromVakOnderdelen());
    };

    if (TVakkenModel* vakkenModel = FRows.VakkenModel()) {
        TVakkenblokDefs& blokken = vakkenModel->VakkenBlokken();
        for (int b = 0; b < blokken.Count(); ++b) {
            TVakkenBlokDef* blok = blokken.GetBlok(b);
            TRowDef* blokRij = nullptr;
            if (nodig(FOptions.Has(voBlok), totaal)) {
                blokRij = AddBuildRow(rdtBlokTotaal, blok, totaal);
                blokRij->SetFromVakOnderdelen(FOptions.Has(voBlokFromVakonderdelen));
            }
            // A level that is left out is skipped in the tree: its children go to the nearest row
            // above that does exist, or to none.
            TRowDef* vakParent = blokRij != nullptr ? blokRij : totaal;
            for (int v = 0; v < blok->Vakken().Count(); ++v) {
                TVakDef* vak = blok->Vakken().GetVak(v);
                TRowDef* vakRij = nullptr;
                if (nodig(FOptions.Has(voVak), vakParent))
                    vakRij = AddBuildRow(rdtVakTotaal, vak, vakParent);
                TRowDef* onderdeelParent = vakRij != nullptr ? vakRij : vakParent;
                for (int o = 0; o < vak->VakOnderdelen().Count(); ++o)
                    AddBuildRow(rdtVakOnderdeel, vak->VakOnderdelen().GetVakOnderdeel(o), onderdeelParent);
                // Must happen before the next vak is added, while the last row is still this vak's
                // last child. For a blok at 0, its vak at 1 and onderdelen at 2 and 3, this moves
                // the vak to 3; the move after the loop then puts the blok at 3 and the vak at 2.
                if (vakRij != nullptr && FOptions.Has(voVakOnderaan))
                    FRows.Move(vakRij->Index(), FRows.Count() - 1);
            }
            if (blokRij != nullptr && FOptions.Has(voBlokOnderaan))
                FRows.Move(blokRij->Index(), FRows.Count() - 1);
        }
    }
    // Can only be done after all blokken are in, as the total has to end up below them.
    if (totaal != nullptr && FOptions.Has(voTotaalOnderaan))
        FRows.Move(totaal->Index(), FRows.Count() - 1);
}

// Replaces the cells by new, empty ones, stored row by row: with 2 columns the cell at column 1,
// row 2 has index 1 + 2 * 2 = 5. GetCell computes the same index, so both must change together.
// The list argument is not used.
void TPuntenModel::BuildCells(QList<TCellDef*>* /*list*/)
{
    FreeCells();
    const int cols = FCols.Count();
    const int rows = FRows.Count();
    FCells.reserve(size_t(cols) * size_t(rows));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            FCells.push_back(std::make_unique<TCellDef>(this, col, row));
}

void TPuntenModel::ClearCells()
{
    FreeCells();
}

void TPuntenModel::FreeCells()
{
    FCells.clear();
}

// Buispunten need the vak and blok rows in the grid, and the report total as well once there is
// more than one blok. One period of that type is enough to apply the rules; without period
// definitions there is nothing to check.
void TPuntenModel::CheckOptions() const
{
    const TPeriodeDefs* periodes = FCols.PeriodeDefs();
    if (periodes == nullptr)
        return;
    bool buisPunten = false;
    for (int i = 0; i < periodes->Count() && !buisPunten; ++i)
        buisPunten = IsTotaalVanType(periodes->Items(i), ttBuisPunt);
    if (!buisPunten)
        return;
    if (!FOptions.Has(voBlok) || !FOptions.Has(voVak))
        RaisePuntenModel(QStringLiteral("Bij gebruik van buispunten moeten vak en vakkenblok getoond worden"));
    const TVakkenModel* vakkenModel = FRows.VakkenModel();
    if (!FOptions.Has(voTotaal) && vakkenModel != nullptr && vakkenModel->VakkenBlokken().Count() > 1)
        RaisePuntenModel(QStringLiteral(
            "Bij gebruik van buispunten moet rapporttotaal getoond worden indien meer dan 1 vakkenblok"));
}

// With no columns at all, any index is refused and the message shows the range as [0..-1].
void TPuntenModel::CheckCol(int col) const
{
    if (col < 0 || col >= FCols.Count())
        RaisePuntenModel(QStringLiteral("Kolom %d ligt niet in het bereik van geldige waarden [0..%d]."),
                         {col, FCols.Count() - 1});
}

void TPuntenModel::CheckRow(int row) const
{
    if (row < 0 || row >= FRows.Count())
        RaisePuntenModel(QStringLiteral("Rij %d ligt niet in het bereik van geldige waarden [0..%d]."),
                         {row, FRows.Count() - 1});
}

TCellDef* TPuntenModel::GetCell(int col, int row) const
{
    CheckCol(col);
    CheckRow(row);
    const size_t index = size_t(col) + size_t(row) * size_t(FCols.Count());
    // The index only means something when the cells were laid out for the present number of
    // columns and rows. After a change of either axis this raises an error until BuildCells has
    // run, instead of returning the wrong cell.
    if (FCells.size() != size_t(FCols.Count()) * size_t(FRows.Count()))
        RaisePuntenModel(QStringLiteral("Interne fout: de cellen van het puntenmodel zijn niet aangemaakt "
                                        "voor %d kolommen en %d rijen."),
                         {FCols.Count(), FRows.Count()});
    return FCells[index].get();
}

// A relative column multiplies: column scale 2 with row scale 50 gives 100, and column scale 1
// gives the row scale itself. Other columns ignore the row. With voTotaalIgnorePeriodeSchaal the
// report total keeps its own scale in every column.
int TPuntenModel::GetSchaal(int col, int row) const
{
    const TColDef* colDef = FCols.Items(col);
    const TRowDef* rowDef = FRows.Items(row);
    if (rowDef->RowType() == rdtRapportTotaal && FOptions.Has(voTotaalIgnorePeriodeSchaal))
        return rowDef->GetSchaal();
    const int schaal = colDef->GetSchaal();
    return colDef->Relatief() ? schaal * rowDef->GetSchaal() : schaal;
}

// The answer is false in one case: the period has BeperkteEvaluatie and the definition is an
// onderdeel that has it too. Blok and vak definitions fail the cast and so keep their grade, as do
// calls with a null argument.
bool TPuntenModel::HavePunt(const TPeriodeDef* periode, const TVakRijDef* vakDef)
{
    if (periode == nullptr || vakDef == nullptr || !periode->BeperkteEvaluatie())
        return true;
    const auto* onderdeel = dynamic_cast<const TVakOnderdeelDef*>(vakDef);
    return onderdeel == nullptr || !onderdeel->BeperkteEvaluatie();
}

// Needs both a period and a definition to apply the rule above. Failing one of them, only the
// report total row has a grade, so a vak cell in a header column answers false.
bool TPuntenModel::HavePunt(int col, int row) const
{
    const TColDef* colDef = FCols.Items(col);
    const TRowDef* rowDef = FRows.Items(row);
    if (colDef->PeriodeDef() != nullptr && rowDef->VakDef() != nullptr)
        return HavePunt(colDef->PeriodeDef(), rowDef->VakDef());
    return rowDef->RowType() == rdtRapportTotaal;
}

bool TPuntenModel::ColFormulasModified(int col) const
{
    for (int row = 0; row < FRows.Count(); ++row)
        if (GetCell(col, row)->FormulasModified())
            return true;
    return false;
}

// Looks at the cells that exist and so gives false when none were built, where the variant for one
// column goes through GetCell and raises an error.
bool TPuntenModel::CellFormulasModified() const
{
    return std::any_of(FCells.begin(), FCells.end(), [](const auto& cell) { return cell->FormulasModified(); });
}

bool TPuntenModel::ColPropsModified(int col) const
{
    for (int row = 0; row < FRows.Count(); ++row)
        if (GetCell(col, row)->PropsModified())
            return true;
    return false;
}

bool TPuntenModel::CellPropsModified() const
{
    return std::any_of(FCells.begin(), FCells.end(), [](const auto& cell) { return cell->PropsModified(); });
}

bool TPuntenModel::ColModified(int col) const
{
    return ColFormulasModified(col) || ColPropsModified(col);
}

bool TPuntenModel::CellsModified() const
{
    return CellFormulasModified() || CellPropsModified();
}

// The result cell must lie on a total or onderdeel row, in a grade column whose bound period
// allows a tekort. Indexes out of range answer false, so callers need not check them first.
bool TPuntenModel::ValidResultaatCel(int col, int row) const
{
    if (col < 0 || col >= FCols.Count() || row < 0 || row >= FRows.Count())
        return false;
    const TColDef* colDef = FCols.Items(col);
    return IsWaardeRij(FRows.Items(row)->RowType()) && IsPuntKolom(colDef->ColType()) &&
           colDef->PeriodeDef() != nullptr && colDef->PeriodeDef()->AllowTekort();
}

void TPuntenModel::SetResultaatCel(const QPoint& value)
{
    // The pair (-1, -1) means that no result cell is chosen and is accepted without a check; a
    // pair with just one -1 is refused.
    if (value.x() == -1 && value.y() == -1) {
        FResultaatCel = value;
        return;
    }
    if (!ValidResultaatCel(value.x(), value.y()))
        RaisePuntenModel(QStringLiteral("Cell %s is geen geldige cel voor het totaal"),
                         {Rekenblad::ColRowToCellName(value.x() + 1, value.y() + 1)});
    FResultaatCel = value;
}

// ---------------------------------------------------------------------- stream

void TPuntenModel::SaveToStream(QIODevice& stream) const
{
    // The stream holds the version, options, columns, rows, cells and result cell, in this order.
    // The version comes first because the reading of the other parts depends on it, and
    // LoadFromStream must follow the same order.
    WriteInteger(stream, Puntenmodel::StreamVersion);
    FOptions.SaveToStream(stream);

    WriteInteger(stream, FCols.Count());
    for (int i = 0; i < FCols.Count(); ++i)
        FCols.Items(i)->SaveToStream(stream);

    WriteInteger(stream, FRows.Count());
    for (int i = 0; i < FRows.Count(); ++i)
        FRows.Items(i)->SaveToStream(stream);

    // Widened before multiplying, so a large grid cannot overflow int in the comparison with the
    // number of cells.
    const qint64 cellCount = qint64(FCols.Count()) * FRows.Count();
    if (qint64(FCells.size()) != cellCount)
        RaisePuntenModel(QStringLiteral("Interne fout: het puntenmodel heeft %d cellen voor %d kolommen en %d rijen."),
                         {int(FCells.size()), FCols.Count(), FRows.Count()});
    WriteInteger(stream, qint32(cellCount));
    // Cells are written column by column, although FCells holds them row by row. With 2 columns
    // and 3 rows, column 1 of row 0 is second in memory and fourth in the stream, so FCells cannot
    // simply be written from front to back.
    for (int col = 0; col < FCols.Count(); ++col)
        for (int row = 0; row < FRows.Count(); ++row)
            GetCell(col, row)->SaveToStream(stream);

    WriteInteger(stream, FResultaatCel.x());
    WriteInteger(stream, FResultaatCel.y());
}

void TPuntenModel::LoadFromStream(QIODevice& stream)
{
    // Read into a model of its own and take its parts over only when the
    // whole stream was read, so that a damaged stream leaves this model as
    // it was.
    TPuntenModel gelezen;
    // The definitions are not in the stream; the temporary model borrows those of this model so
    // that it can bind its columns and rows before they are taken over.
    gelezen.FCols.SetPeriodeDefs(FCols.PeriodeDefs());
    gelezen.FRows.SetVakkenModel(FRows.VakkenModel());

    const int version = ReadInteger(stream);
    gelezen.FOptions.LoadFromStream(stream, version);

    const int colCount = ReadInteger(stream);
    if (colCount < 0)
        RaisePuntenModel(QStringLiteral("Ongeldige gegevensstroom: %d kolommen."), {colCount});
    for (int i = 0; i < colCount; ++i)
        gelezen.FCols.AddCol()->LoadFromStream(stream, version);

    const int rowCount = ReadInteger(stream);
    if (rowCount < 0)
        RaisePuntenModel(QStringLiteral("Ongeldige gegevensstroom: %d rijen."), {rowCount});
    for (int i = 0; i < rowCount; ++i)
        gelezen.FRows.AddRow()->LoadFromStream(stream, version);
    // The scans use the options and the row types, both read by now.
    gelezen.FRows.BindRows();

    const int cellCount = ReadInteger(stream);
    const qint64 verwacht = qint64(colCount) * rowCount;
    if (cellCount != verwacht)
        RaisePuntenModel(QStringLiteral("Stream bevat %d cellen, verwacht aantal cellen is %d"),
                         {cellCount, verwacht});
    // Has to wait until both axes are complete, as it creates the cells by their counts and
    // GetCell refuses a grid that does not match.
    gelezen.BuildCells();
    for (int col = 0; col < colCount; ++col)
        for (int row = 0; row < rowCount; ++row)
            gelezen.GetCell(col, row)->LoadFromStream(stream, version, false);

    const int resultaatCol = ReadInteger(stream);
    const int resultaatRow = ReadInteger(stream);
    // Taken as stored. SetResultaatCel would refuse a chosen cell here, since its check asks for
    // the column's period and the columns are not bound until BindPeriodes below.
    gelezen.FResultaatCel = QPoint(resultaatCol, resultaatRow);

    // Passing false lets a model load whose definitions have since disappeared: such a column or
    // row stays in the grid, unbound, with its own texts.
    if (gelezen.FCols.PeriodeDefs() != nullptr)
        gelezen.FCols.BindPeriodes(false);
    if (gelezen.FRows.VakkenModel() != nullptr)
        gelezen.FRows.BindVakken(false);

    TakeOver(gelezen);
}

// Moves the contents of the other model into this one and leaves the other without columns, rows
// and cells. The options are copied, the rest changes owner. The definitions behind FCols and
// FRows are not taken over, so both models must use the same ones, as LoadFromStream arranges.
void TPuntenModel::TakeOver(TPuntenModel& other)
{
    FOptions.Assign(other.FOptions);
    FCols.TakeItems(other.FCols);
    FRows.TakeItems(other.FRows);
    FCells = std::move(other.FCells);
    other.FCells.clear();
    // Each cell finds its column, row and scale through this pointer, which would otherwise still
    // name the other model after that one is gone.
    for (auto& cell : FCells)
        cell->FPuntenModel = this;
    FResultaatCel = other.FResultaatCel;
}

void TPuntenModel::SaveToBlobField(TField& field) const
{
    // The whole model is written to memory first, so the field is not touched when SaveToStream
    // raises an error.
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    field.SetAsBytes(Compression::Deflate(bytes, Compression::DefaultCompression));
}

void TPuntenModel::LoadFromBlobField(const TField& field)
{
    // The limit stops the unpacking of a damaged blob before it can claim an absurd amount of
    // memory. Errors here or in LoadFromStream leave the present model unchanged.
    QByteArray bytes = Compression::Inflate(field.AsBytes(), MaxModelSize);
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}
