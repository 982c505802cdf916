#include "Repsheet.h"

#include "Blobstream.h"
#include "Dmrapportscripts.h"
#include "Rapporten.h"

#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Win1252.h"
#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <span>

namespace Repsheet {

EReportError::~EReportError() = default;

namespace {

// The oldest and largest a stored sheet may be before we call it damaged.
constexpr qint64 MaxSheetSize = qint64(512) * 1024 * 1024;

[[noreturn]] void RaiseReport(const QString& text)
{
    throw EReportError(text);
}

[[noreturn]] void RaiseReport(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EReportError(Sysutils::Format(format, args));
}

[[noreturn]] void RaiseStream(const QString& detail)
{
    RaiseReport(QStringLiteral("Ongeldige gegevensstroom: ") + detail);
}

// A count read from a stream must fit in the bytes that are left.
qint32 ReadCount(QIODevice& stream, qint64 minItemSize, const char* what)
{
    const qint32 count = Rekenblad::ReadInteger(stream);
    if (count < 0)
        RaiseStream(Sysutils::Format(QStringLiteral("ongeldig aantal %s (%d)"), {what, count}));
    if (!stream.isSequential() && qint64(count) * minItemSize > stream.bytesAvailable())
        RaiseStream(Sysutils::Format(QStringLiteral("%d %s passen niet in de gegevensstroom"), {count, what}));
    return count;
}

// Characters are stored as their Windows-1252 code, 0 for none.
qint32 CharCode(QChar c)
{
    if (c.isNull())
        return 0;
    const QByteArray bytes = Win1252::Encode(QString(c));
    return bytes.isEmpty() ? 0 : qint32(quint8(bytes.at(0)));
}

QChar CodeChar(qint32 code)
{
    if (code <= 0 || code > 255)
        return QChar();
    return Win1252::Decode(QByteArray(1, char(code))).at(0);
}

void WriteLines(QIODevice& stream, const TStringList& lines)
{
    Rekenblad::WriteInteger(stream, lines.Count());
    for (int i = 0; i < lines.Count(); ++i)
        Rekenblad::WriteString(stream, lines.Strings(i));
}

void ReadLines(QIODevice& stream, TStringList& lines, const char* what)
{
    const qint32 count = ReadCount(stream, 4, what);
    lines.Clear();
    for (qint32 i = 0; i < count; ++i)
        lines.Add(Rekenblad::ReadString(stream));
}

void WriteSizes(QIODevice& stream, const std::vector<qint32>& sizes)
{
    Rekenblad::WriteInteger(stream, qint32(sizes.size()));
    for (qint32 size : sizes)
        Rekenblad::WriteInteger(stream, size);
}

void ReadSizes(QIODevice& stream, std::vector<qint32>& sizes, const char* what)
{
    const qint32 count = ReadCount(stream, 4, what);
    sizes.assign(size_t(count), -1);
    for (qint32 i = 0; i < count; ++i)
        sizes[size_t(i)] = Rekenblad::ReadInteger(stream);
}

// Fonts store their style with bold as the highest of four bits.
qint32 StyleToBits(TFontDefStyles style)
{
    qint32 bits = 0;
    if (style & fdsBold)
        bits |= 8;
    if (style & fdsItalic)
        bits |= 4;
    if (style & fdsUnderline)
        bits |= 2;
    if (style & fdsStrikeOut)
        bits |= 1;
    return bits;
}

TFontDefStyles BitsToStyle(qint32 bits)
{
    TFontDefStyles style;
    if (bits & 8)
        style |= fdsBold;
    if (bits & 4)
        style |= fdsItalic;
    if (bits & 2)
        style |= fdsUnderline;
    if (bits & 1)
        style |= fdsStrikeOut;
    return style;
}

void SplitInfo(const QString& text, QString& typeText, QString& description, int& id)
{
    typeText.clear();
    id = -1;
    const qsizetype first = text.indexOf(QLatin1Char(','));
    if (first < 0) {
        description = text;
        return;
    }
    const qsizetype second = text.indexOf(QLatin1Char(','), first + 1);
    if (second < 0) {
        description = text.mid(first + 1);
        return;
    }
    typeText = text.left(first);
    bool ok = false;
    const int value = text.mid(first + 1, second - first - 1).trimmed().toInt(&ok);
    id = ok ? value : -1;
    description = text.mid(second + 1);
}

TRowType RowTypeOfText(const QString& typeText)
{
    if (typeText.startsWith(QLatin1Char('B')))
        return rtBlokTotaal;
    if (typeText.startsWith(QLatin1Char('O')))
        return rtVakOnderdeel;
    if (typeText.startsWith(QLatin1Char('T')))
        return rtRapportTotaal;
    if (typeText.startsWith(QLatin1Char('V')))
        return rtVakTotaal;
    return rtUnknown;
}

TColType ColTypeOfText(const QString& typeText)
{
    if (typeText == QLatin1String("P"))
        return ctPeriode;
    if (typeText == QLatin1String("PS"))
        return ctScaledPeriode;
    if (typeText == QLatin1String("T"))
        return ctTotaal;
    if (typeText == QLatin1String("TS"))
        return ctScaledTotaal;
    return ctUnknown;
}

// The function body of a cell: code of several lines as it stands, a single
// line wrapped into an assignment to Result unless it assigns Result itself.
void AddBody(TStringList& lines, const TStringList& code)
{
    if (code.Count() > 1) {
        lines.AddStrings(code);
        return;
    }
    lines.Add(QStringLiteral("Begin"));
    const QString line = code.Count() == 1 ? code.Strings(0) : QString();
    if (line.isEmpty()) {
        lines.Add(QStringLiteral("  Result:=Null;"));
    } else {
        const qsizetype resultPos = line.indexOf(QLatin1String("result"), 0, Qt::CaseInsensitive);
        if (resultPos >= 0 && line.indexOf(QLatin1String(":="), resultPos + 6) >= 0)
            lines.Add(line);
        else
            lines.Add(QStringLiteral("  Result:=") + line + QLatin1Char(';'));
    }
    lines.Add(QStringLiteral("End;"));
}

void WriteProgramFile(const TStringList& lines)
{
    // A developer's aid: a file that cannot be written does not stop the
    // compilation.
    QSaveFile file(Rekenblad::ReportSaveDir() + QStringLiteral("reportprog.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray bytes;
    for (int i = 0; i < lines.Count(); ++i) {
        bytes += Win1252::Encode(lines.Strings(i));
        bytes += "\r\n";
    }
    file.write(bytes);
    file.commit();
}

QString FunctionDecl(const TCell& cell)
{
    return Sysutils::Format(QStringLiteral("Function %s%d : Variant;"), {ColIndexName(cell.Col()), int(cell.Row())});
}

} // namespace

// ====================================================================== free routines

QString ColIndexName(int col)
{
    // Bijective base 26, so that every name CellNameToColRow reads back
    // names the same column: A..Z, AA..ZZ (702) and on.
    QString name;
    while (col > 0) {
        name.prepend(QChar(u'A' + (col - 1) % 26));
        col = (col - 1) / 26;
    }
    return name;
}

QString ColRowToCellName(int col, int row)
{
    return ColIndexName(col) + (row > 0 ? QString::number(row) : QString());
}

bool CellNameToColRow(const QString& name, int& col, int& row)
{
    col = 0;
    row = 0;
    qsizetype i = 0;
    while (i < name.size() && ((name[i] >= u'A' && name[i] <= u'Z') || (name[i] >= u'a' && name[i] <= u'z'))) {
        col = col * 26 + (name[i].toUpper().unicode() - 64);
        ++i;
        // No grid is that wide; stop before the number overflows.
        if (col > 0xFFFFFF)
            return false;
    }
    const QString rest = name.mid(i);
    if (rest.isEmpty() || !std::all_of(rest.begin(), rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    const int value = rest.toInt(&ok);
    if (!ok || value <= 0)
        return false;
    row = value;
    return true;
}

void SplitRowInfo(const QString& text, QString& typeText, QString& description, int& id)
{
    SplitInfo(text, typeText, description, id);
}

void SplitColInfo(const QString& text, QString& typeText, QString& description, int& id)
{
    SplitInfo(text, typeText, description, id);
}

QString ExtractColType(const QString& text)
{
    QString typeText;
    QString description;
    int id = -1;
    SplitInfo(text, typeText, description, id);
    return typeText;
}

QString FormatPunt(double value, int digits, bool skipDigits, bool skipZero)
{
    if (std::isnan(value) || value < 0.01)
        return skipZero ? QString() : QStringLiteral("0");
    const double fraction = value - std::trunc(value);
    if (digits > 0 && (fraction >= 0.01 || !skipDigits))
        return Sysutils::FloatToStrF(value, Sysutils::ffFixed, 5, qBound(0, digits, 18));
    // Halves to even, as the runtime's Round does.
    const double rounded = std::nearbyint(value);
    if (rounded == 0 && skipZero)
        return QString();
    return QString::number(qint64(rounded));
}

// ====================================================================== fonts

void TFontDef::LoadFromStream(QIODevice& stream)
{
    FName = Rekenblad::ReadString(stream);
    FSize = Rekenblad::ReadInteger(stream);
    FColor = Rekenblad::ReadInteger(stream);
    FStyle = BitsToStyle(Rekenblad::ReadInteger(stream));
}

void TFontDef::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteString(stream, FName);
    Rekenblad::WriteInteger(stream, FSize);
    Rekenblad::WriteInteger(stream, FColor);
    Rekenblad::WriteInteger(stream, StyleToBits(FStyle));
}

// ====================================================================== cells

TCell::TCell()
{
    FCode.OnChange = [this](TStringList&) { FModified = true; };
}

TCell::~TCell()
{
    FCode.OnChange = nullptr;
}

void TCell::SetCode(const QStringList& lines)
{
    FCode.BeginUpdate();
    FCode.Clear();
    FCode.AddStrings(lines);
    FCode.EndUpdate();
    FModified = true;
}

QString TCell::ShortText() const
{
    if (FCode.Count() == 0)
        return QString();
    if (FCode.Count() > 1)
        return QStringLiteral("(complexe formule)");
    return FCode.Strings(0);
}

QString TCell::CellName() const
{
    return ColRowToCellName(FCol, FRow);
}

// ====================================================================== descriptions

TInfoItem::TInfoItem() = default;
TInfoItem::~TInfoItem() = default;

int TInfoItem::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TInfoItem::LoadFromStream(int version, QIODevice& stream)
{
    Q_UNUSED(version);
    FID = Rekenblad::ReadInteger(stream);
    FLocation = Rekenblad::ReadInteger(stream);
    FCode = Rekenblad::ReadString(stream);
    FOmschrijving = Rekenblad::ReadString(stream);
}

void TInfoItem::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, FID);
    Rekenblad::WriteInteger(stream, FLocation);
    Rekenblad::WriteString(stream, FCode);
    Rekenblad::WriteString(stream, FOmschrijving);
}

void TRowInfoItem::LoadFromStream(int version, QIODevice& stream)
{
    const qint32 type = Rekenblad::ReadInteger(stream);
    FRowType = (type >= rtUnknown && type <= rtCustom) ? TRowType(type) : rtUnknown;
    TInfoItem::LoadFromStream(version, stream);
}

void TRowInfoItem::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, FRowType);
    TInfoItem::SaveToStream(stream);
}

void TColInfoItem::LoadFromStream(int version, QIODevice& stream)
{
    const qint32 type = Rekenblad::ReadInteger(stream);
    FColType = (type >= ctUnknown && type <= ctCustom) ? TColType(type) : ctUnknown;
    TInfoItem::LoadFromStream(version, stream);
}

void TColInfoItem::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, FColType);
    TInfoItem::SaveToStream(stream);
}

TInfoColl::TInfoColl() = default;
TInfoColl::~TInfoColl() = default;

TInfoItem* TInfoColl::Info(int index) const
{
    if (index < 0 || index >= Count())
        Rapporten::RaiseIndexError(index, Count());
    return FItems[size_t(index)].get();
}

TInfoItem* TInfoColl::AddItem()
{
    std::unique_ptr<TInfoItem> item = CreateItem();
    item->FCollection = this;
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

void TInfoColl::Delete(int index)
{
    Info(index);
    FItems.erase(FItems.begin() + index);
}

void TInfoColl::Clear()
{
    FItems.clear();
}

int TInfoColl::IndexOf(const TInfoItem* item) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems[size_t(i)].get() == item)
            return i;
    }
    return -1;
}

int TInfoColl::IndexOfLocation(int location) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (FItems[size_t(i)]->Location() == location)
            return i;
    }
    return -1;
}

void TInfoColl::LoadFromStream(int version, QIODevice& stream)
{
    Clear();
    const qint32 count = ReadCount(stream, MinItemSize(), "beschrijvingen");
    for (qint32 i = 0; i < count; ++i)
        AddItem()->LoadFromStream(version, stream);
}

void TInfoColl::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, Count());
    for (const auto& item : FItems)
        item->SaveToStream(stream);
}

TRowInfoItem* TRowInfo::InfoByLocation(int location) const
{
    const int i = IndexOfLocation(location);
    return i >= 0 ? Items(i) : nullptr;
}

int TRowInfo::IndexOfTypeID(int id, TRowType rowType) const
{
    if (id == -1)
        return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        if (Items(i)->ID() == id && Items(i)->RowType() == rowType)
            return i;
    }
    return -1;
}

std::unique_ptr<TInfoItem> TRowInfo::CreateItem() const
{
    return std::make_unique<TRowInfoItem>();
}

qint64 TRowInfo::MinItemSize() const
{
    return 5 * 4;
}

TColInfoItem* TColInfo::InfoByLocation(int location) const
{
    const int i = IndexOfLocation(location);
    return i >= 0 ? Items(i) : nullptr;
}

int TColInfo::IndexOfTypeID(int id, TColType colType) const
{
    if (id == -1)
        return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        if (Items(i)->ID() == id && Items(i)->ColType() == colType)
            return i;
    }
    return -1;
}

std::unique_ptr<TInfoItem> TColInfo::CreateItem() const
{
    return std::make_unique<TColInfoItem>();
}

qint64 TColInfo::MinItemSize() const
{
    return 5 * 4;
}

// ====================================================================== custom codes

TCustomCodes::TCustomCodes() = default;
TCustomCodes::~TCustomCodes() = default;

TCustomCode* TCustomCodes::Items(int index) const
{
    if (index < 0 || index >= Count())
        Rapporten::RaiseIndexError(index, Count());
    return FItems[size_t(index)].get();
}

TCustomCode* TCustomCodes::Add()
{
    FItems.push_back(std::make_unique<TCustomCode>());
    return FItems.back().get();
}

void TCustomCodes::Delete(int index)
{
    Items(index);
    FItems.erase(FItems.begin() + index);
}

void TCustomCodes::Clear()
{
    FItems.clear();
}

void TCustomCodes::LoadFromStream(QIODevice& stream)
{
    Clear();
    const qint32 count = ReadCount(stream, 8, "extra codes");
    for (qint32 i = 0; i < count; ++i) {
        TCustomCode* code = Add();
        code->SetID(Rekenblad::ReadInteger(stream));
        code->SetCode(Rekenblad::ReadString(stream));
    }
}

void TCustomCodes::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, Count());
    for (const auto& code : FItems) {
        Rekenblad::WriteInteger(stream, code->ID());
        Rekenblad::WriteString(stream, code->Code());
    }
}

// ====================================================================== the sheet

TReportSpreadSheet::TReportSpreadSheet(TComponent* owner)
    : TComponent(owner)
    , FPunten(std::make_unique<TKlasPunten>())
{
}

TReportSpreadSheet::~TReportSpreadSheet()
{
    // The executor's host functions point at this sheet.
    FExec.reset();
}

// --- cells

TCell* TReportSpreadSheet::AddCell(int col, int row)
{
    if (TCell* cell = FindCell(col, row))
        return cell;
    auto cell = std::make_unique<TCell>();
    cell->SetCol(qint16(col));
    cell->SetRow(qint16(row));
    cell->SetModified(false);
    FCells.push_back(std::move(cell));
    return FCells.back().get();
}

TCell* TReportSpreadSheet::FindCell(int col, int row) const
{
    for (const auto& cell : FCells) {
        if (cell->Col() == col && cell->Row() == row)
            return cell.get();
    }
    return nullptr;
}

TCell* TReportSpreadSheet::FindCellByName(const QString& name) const
{
    int col = 0;
    int row = 0;
    if (!CellNameToColRow(name, col, row))
        return nullptr;
    return FindCell(col, row);
}

TCell* TReportSpreadSheet::CellByName(const QString& name) const
{
    int col = 0;
    int row = 0;
    if (!CellNameToColRow(name, col, row))
        RaiseReport(QStringLiteral("Ongeldige cel naam : \"%s\"."), {name});
    return FindCell(col, row);
}

TCell* TReportSpreadSheet::FindCellWithPos(const TPosObject& pos) const
{
    for (auto it = FCells.rbegin(); it != FCells.rend(); ++it) {
        if ((*it)->StartLine() <= pos.Row && pos.Row <= (*it)->StopLine())
            return it->get();
    }
    return nullptr;
}

void TReportSpreadSheet::FormulaPlace(int programRow, QString& where, int& line) const
{
    if (const TCell* cell = FindCellWithPos(TPosObject(programRow, 0))) {
        // The declaration, then the formula's own lines, or a one-line
        // formula wrapped in three.
        where = cell->CellName();
        line = cell->Code().Count() > 1 ? std::max(1, programRow - cell->StartLine()) : 1;
        return;
    }
    // The common code follows the unit's heading line.
    if (FCommonCode.Count() > 0 && programRow >= 2 && programRow < 2 + FCommonCode.Count()) {
        where = QStringLiteral("de gemeenschappelijke code");
        line = programRow - 1;
    }
}

TCell* TReportSpreadSheet::Cells(int index) const
{
    if (index < 0 || index >= CellCount())
        Rapporten::RaiseIndexError(index, CellCount());
    return FCells[size_t(index)].get();
}

void TReportSpreadSheet::DeleteCell(int index)
{
    Cells(index);
    FCells.erase(FCells.begin() + index);
}

qint16 TReportSpreadSheet::RowCount() const
{
    qint16 result = 0;
    for (const auto& cell : FCells)
        result = std::max(result, cell->Row());
    return result;
}

qint16 TReportSpreadSheet::ColCount() const
{
    qint16 result = 0;
    for (const auto& cell : FCells)
        result = std::max(result, cell->Col());
    return result;
}

// --- descriptions

int TReportSpreadSheet::ColForPeriodeID(int id) const
{
    const int i = FColInfo.IndexOfTypeID(id, ctPeriode);
    return i >= 0 ? FColInfo.Items(i)->Location() : -1;
}

int TReportSpreadSheet::ColForTotaalID(int id) const
{
    const int i = FColInfo.IndexOfTypeID(id, ctTotaal);
    return i >= 0 ? FColInfo.Items(i)->Location() : -1;
}

int TReportSpreadSheet::RowForBlokID(int id) const
{
    const int i = FRowInfo.IndexOfTypeID(id, rtBlokTotaal);
    return i >= 0 ? FRowInfo.Items(i)->Location() : -1;
}

int TReportSpreadSheet::RowForVakID(int id) const
{
    const int i = FRowInfo.IndexOfTypeID(id, rtVakTotaal);
    return i >= 0 ? FRowInfo.Items(i)->Location() : -1;
}

int TReportSpreadSheet::RowForVakOnderdeelID(int id) const
{
    const int i = FRowInfo.IndexOfTypeID(id, rtVakOnderdeel);
    return i >= 0 ? FRowInfo.Items(i)->Location() : -1;
}

// --- code

void TReportSpreadSheet::AddStandardDescription(TStringList& lines) const
{
    lines.Add(QStringLiteral("{ ---------------------------------------------------------------------"));
    lines.Add(QStringLiteral("  Standaard gekende functies : "));
    lines.Add(QString());
    for (const QString& declaration : Dmrapportscripts::HostDeclarations())
        lines.Add(QStringLiteral("  ") + declaration);
    lines.Add(QString());
    lines.Add(QStringLiteral("  ---------------------------------------------------------------------}"));
}

void TReportSpreadSheet::AddStandardCode(TStringList& lines) const
{
    if (FCommonCode.Count() > 0) {
        lines.AddStrings(FCommonCode);
        return;
    }
    Dmrapportscripts::RapportScripts().GetStandardSource(lines, FAppendScale, FDelibIndicator, FShortageLevel,
                                                         FShowShortage);
}

void TReportSpreadSheet::CreateUnit(TStringList& lines, const TCell* cell) const
{
    lines.Clear();
    lines.Add(QStringLiteral("{ Report code generated automatically. Do not edit.}"));
    AddStandardCode(lines);
    for (const auto& c : FCells)
        lines.Add(FunctionDecl(*c) + QStringLiteral("Forward;"));
    lines.Add(QString());
    for (const auto& c : FCells) {
        if (cell && c.get() != cell)
            continue;
        lines.Add(FunctionDecl(*c));
        c->SetStartLine(lines.Count());
        AddBody(lines, c->Code());
        c->SetStopLine(lines.Count());
    }
    if (!Rekenblad::ReportSaveDir().isEmpty())
        WriteProgramFile(lines);
}

void TReportSpreadSheet::ClearProgram()
{
    FProgramCode.Clear();
    FCompileErrors.clear();
    for (const auto& cell : FCells) {
        cell->SetStartLine(0);
        cell->SetStopLine(0);
    }
}

bool TReportSpreadSheet::Compile(const TCell* cell)
{
    std::unique_ptr<TStringList> temp;
    TStringList* text = &FProgramCode;
    if (cell) {
        temp = std::make_unique<TStringList>();
        text = temp.get();
    }
    if (text->Count() == 0)
        CreateUnit(*text, cell);

    QString source = text->ToQStringList().join(QLatin1Char('\n'));
    if (cell) {
        // Our compiler wants a body for every forward declaration; the other
        // cells get empty ones after the unit, so message rows still point
        // into the generated lines.
        for (const auto& c : FCells) {
            if (c.get() != cell)
                source += QLatin1Char('\n') + FunctionDecl(*c) + QStringLiteral(" Begin End;");
        }
    }
    // The unit is 8-bit text: what Windows-1252 cannot hold becomes '?'.
    source = Win1252::Decode(Win1252::Encode(source));

    TScriptCompiler compiler;
    compiler.OnUses = [](TScriptCompiler& c, const QString& unitName) {
        if (unitName.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0) {
            for (const QString& declaration : Dmrapportscripts::HostDeclarations())
                c.AddFunction(declaration);
        }
        return true;
    };
    compiler.OnLine = [](TScriptCompiler& c, int) {
        if (Rekenblad::OnReportCompileProgress)
            Rekenblad::OnReportCompileProgress(&c);
        return false;
    };
    FCompileErrors.clear();

    if (compiler.Compile(source)) {
        const QByteArray output = compiler.GetOutput();
        FExec.reset();
        FBudgetStop.clear();
        try {
            FExec = std::make_unique<TScriptExec>();
            RegisterHostFunctions(*FExec);
            if (!FExec->LoadData(output))
                RaiseReport(QStringLiteral("Error loading data in execution engine"));
        } catch (...) {
            FExec.reset();
            throw;
        }
        return true;
    }
    QString lastError;
    for (const TScriptMessage& m : compiler.Messages()) {
        FCompileErrors.append(TCompileError{m.ToString(), TPosObject(m.Row, m.Col)});
        if (m.IsError)
            lastError = m.Text;
    }
    RaiseReport(QStringLiteral("An error occurred when compiling : \"%s\"."), {lastError});
}

void TReportSpreadSheet::RegisterHostFunctions(TScriptExec& exec)
{
    using Args = std::span<TScriptValue>;
    const QStringList& d = Dmrapportscripts::HostDeclarations();
    exec.RegisterFunction(d[0], [this](Args a) { return HostPunt(a[0].RawString(), a[1].RawString(), -1, true); });
    exec.RegisterFunction(d[1], [this](Args a) {
        return HostPunt(a[1].RawString(), a[2].RawString(), a[0].RawInteger(), false);
    });
    exec.RegisterFunction(d[2], [this](Args a) {
        return TScriptValue(HostOpmerking(a[0].RawString(), a[1].RawString(), -1, true));
    });
    exec.RegisterFunction(d[3], [this](Args a) {
        return TScriptValue(HostOpmerking(a[1].RawString(), a[2].RawString(), a[0].RawInteger(), false));
    });
    const TStatisticalData kinds[] = {sdGemiddelde, sdMediaan, sdMin, sdMax, sdCount, sdSum};
    for (int i = 0; i < 6; ++i) {
        const int kind = kinds[i];
        exec.RegisterFunction(d[4 + i], [this, kind](Args a) {
            return HostStatistic(kind, a[0].RawString(), a[1].RawString());
        });
    }
    exec.RegisterFunction(d[10], [this](Args a) {
        try {
            return TScriptValue(PuntenTekort(a[0].ToDouble(), a[1].ToInteger()));
        } catch (...) {
            return TScriptValue(QString());
        }
    });
    exec.RegisterFunction(d[11], [this](Args a) {
        try {
            return TScriptValue(AppendPointScale(a[0].ToDouble(), a[1].ToInteger()));
        } catch (...) {
            return TScriptValue(QString());
        }
    });
}

TScriptValue TReportSpreadSheet::HostPunt(const QString& vak, const QString& periode, int llID, bool current)
{
    try {
        const int value = current ? FPunten->Punt(periode, vak) : FPunten->LeerlingPunt(llID, periode, vak);
        if (value >= 0)
            return TScriptValue(value);
        if (value <= -65 && value >= -90)
            return TScriptValue(QString(QChar(char16_t(-value))));
    } catch (...) {
    }
    return TScriptValue::Null();
}

QString TReportSpreadSheet::HostOpmerking(const QString& vak, const QString& periode, int llID, bool current)
{
    try {
        return current ? FPunten->Opmerking(vak, periode) : FPunten->LeerlingOpmerking(llID, vak, periode);
    } catch (...) {
        return QString();
    }
}

TScriptValue TReportSpreadSheet::HostStatistic(int kind, const QString& vak, const QString& periode)
{
    try {
        const qint32 value = FPunten->GetStatistics(TStatisticalData(kind), vak, periode);
        if (value != -1)
            return TScriptValue(int(value));
    } catch (...) {
    }
    return TScriptValue::Null();
}

// --- calculation

TScriptValue TReportSpreadSheet::CalcCell(int col, int row)
{
    return CalcCellByName(ColRowToCellName(col, row));
}

TScriptValue TReportSpreadSheet::CalcCellByName(const QString& name)
{
    if (!FExec) {
        if (FIgnoreCalcErrors)
            return TScriptValue::Null();
        RaiseReport(QStringLiteral("Execute engine not assigned."));
    }
    if (!FBudgetStop.isEmpty())
        RaiseReport(FBudgetStop);
    try {
        return FExec->RunProcByName(name);
    } catch (const EScriptRuntimeError& e) {
        QString where = e.ProcName();
        int line = e.Row();
        if (e.Row() > 0)
            FormulaPlace(e.Row(), where, line);
        if (e.Kind() == TScriptErrorKind::BudgetExhausted) {
            // Never ignored, and kept until the next compilation: a cell that
            // does not end would otherwise keep every further cell busy.
            FBudgetStop = Sysutils::Format(QStringLiteral("De berekening van cel %s is gestopt: ze duurde langer dan %.0n "
                                                          "stappen (in %s, regel %d). Kijk na of elke lus in de "
                                                          "cellen eindigt."),
                                           {name, double(FExec->InstructionBudget()), where, line});
            RaiseReport(FBudgetStop);
        }
        // Nor is a formula that takes more memory than a calculation may;
        // the next calculation runs again.
        if (e.Kind() == TScriptErrorKind::MemoryExceeded)
            RaiseReport(QStringLiteral("De berekening van cel %s is gestopt (in %s, regel %d): %s"),
                        {name, where, line, e.ErrorText()});
        if (FIgnoreCalcErrors)
            return TScriptValue::Null();
        throw;
    } catch (const Exception&) {
        if (FIgnoreCalcErrors)
            return TScriptValue::Null();
        throw;
    }
}

QString TReportSpreadSheet::CellResultToString(const TScriptValue& value) const
{
    try {
        switch (value.Kind()) {
        case TScriptKind::Null:
        case TScriptKind::Unassigned:
            return QString();
        case TScriptKind::Integer:
        case TScriptKind::Double:
        case TScriptKind::Currency:
            return FormatPunt(value.ToDouble());
        default:
            return value.ToString();
        }
    } catch (const Exception&) {
        return QString();
    }
}

QString TReportSpreadSheet::FormatPunt(double value) const
{
    return Repsheet::FormatPunt(value, FDigits, FSkipDigits, FSkipZero);
}

QString TReportSpreadSheet::PuntenTekort(double value, int scale) const
{
    QString text = FormatPunt(value);
    if (!FShortageCharBefore.isNull())
        text.prepend(FShortageCharBefore);
    if (!FShortageCharAfter.isNull())
        text.append(FShortageCharAfter);
    if (FAppendScale)
        text += FScaleSeparator + QString::number(scale);
    return text;
}

QString TReportSpreadSheet::AppendPointScale(double value, int scale) const
{
    return FormatPunt(value) + FScaleSeparator + QString::number(scale);
}

// --- settings

void TReportSpreadSheet::SetDigits(quint8 value)
{
    if (value > 2)
        RaiseReport(QStringLiteral("Aantal cijfers na de komma is maximaal 2"));
    FDigits = value;
}

void TReportSpreadSheet::SetShortageLevel(quint8 value)
{
    if (value > 100)
        RaiseReport(QStringLiteral("Percent van punten is maximaal 100"));
    FShortageLevel = value;
}

// --- fonts and sizes

int TReportSpreadSheet::AddFont(const TFontDef& fontDef)
{
    FFonts.push_back(fontDef);
    return FontDefCount() - 1;
}

TFontDef& TReportSpreadSheet::GetFont(int index) const
{
    if (index < 0 || index >= FontDefCount())
        Rapporten::RaiseIndexError(index, FontDefCount());
    return const_cast<TFontDef&>(FFonts[size_t(index)]);
}

void TReportSpreadSheet::DeleteFont(int index)
{
    GetFont(index);
    FFonts.erase(FFonts.begin() + index);
}

void TReportSpreadSheet::ClearFonts()
{
    FFonts.clear();
}

namespace {

int SizeAt(const std::vector<qint32>& sizes, int index)
{
    return (index >= 0 && size_t(index) < sizes.size()) ? sizes[size_t(index)] : -1;
}

void SetSizeAt(std::vector<qint32>& sizes, int index, int value)
{
    if (index < 0)
        Rapporten::RaiseIndexError(index, int(sizes.size()));
    if (size_t(index) >= sizes.size())
        sizes.resize(size_t(index) + 1, -1);
    sizes[size_t(index)] = value;
}

} // namespace

int TReportSpreadSheet::GetColWidth(int index) const
{
    return SizeAt(FColWidths, index);
}

int TReportSpreadSheet::GetRowHeight(int index) const
{
    return SizeAt(FRowHeights, index);
}

void TReportSpreadSheet::SetColWidth(int index, int value)
{
    SetSizeAt(FColWidths, index, value);
}

void TReportSpreadSheet::SetRowHeight(int index, int value)
{
    SetSizeAt(FRowHeights, index, value);
}

void TReportSpreadSheet::SetColWidthCapacity(int count)
{
    FColWidths.resize(size_t(std::max(0, count)), -1);
}

void TReportSpreadSheet::SetRowHeightCapacity(int count)
{
    FRowHeights.resize(size_t(std::max(0, count)), -1);
}

// --- persistence

void TReportSpreadSheet::Clear()
{
    FCompileErrors.clear();
    FCells.clear();
    FFonts.clear();
    FExec.reset();
    FBudgetStop.clear();
    FProgramCode.Clear();
    FCommonCode.Clear();
    FRowInfo.Clear();
    FColInfo.Clear();
    FCustomCodes.Clear();
    FPunten->ClearMaps();
    FPunten->ClearPunten();
    FPunten->ClearOpmerkingen();
}

void TReportSpreadSheet::LoadFromStream(QIODevice& stream)
{
    Clear();
    const qint32 version = Rekenblad::ReadInteger(stream);
    if (version < MinStreamVersion)
        RaiseReport(QStringLiteral("Ongeldige versie van rapport stream: %d"), {version});
    if (version > StreamVersion)
        RaiseReport(QStringLiteral("Het rapport werd bewaard met een nieuwere versie (%d) van het programma."),
                    {version});

    const qint32 flags = Rekenblad::ReadInteger(stream);
    FSumBlocks = (flags & 1) != 0;
    FShowShortage = version >= 4 && (flags & 2) != 0;
    FAppendScale = (flags & 4) != 0;
    if (version >= 4) {
        const qint32 level = Rekenblad::ReadInteger(stream);
        if (level < 0)
            RaiseStream(Sysutils::Format(QStringLiteral("ongeldig tekortniveau %d"), {level}));
        SetShortageLevel(quint8(std::min(level, 255)));
        FShortageCharBefore = CodeChar(Rekenblad::ReadInteger(stream));
        FShortageCharAfter = CodeChar(Rekenblad::ReadInteger(stream));
    }
    if (version >= 5) {
        FDelibIndicator = Rekenblad::ReadString(stream);
        FScaleSeparator = Rekenblad::ReadString(stream);
    }
    ReadLines(stream, FCommonCode, "regels code");
    TStringList design;
    if (version >= 6) {
        FRowInfo.LoadFromStream(version, stream);
        FColInfo.LoadFromStream(version, stream);
        FCustomCodes.LoadFromStream(stream);
    } else {
        ReadLines(stream, design, "ontwerpregels");
    }

    const qint32 cellCount = ReadCount(stream, 16, "cellen");
    for (qint32 i = 0; i < cellCount; ++i) {
        const qint32 row = Rekenblad::ReadInteger(stream);
        const qint32 col = Rekenblad::ReadInteger(stream);
        const qint32 fontIndex = Rekenblad::ReadInteger(stream);
        const QString code = Rekenblad::ReadString(stream);
        if (row < 0 || row > 0x7FFF || col < 0 || col > 0x7FFF)
            RaiseStream(Sysutils::Format(QStringLiteral("ongeldige cel (kolom %d, rij %d)"), {col, row}));
        TCell* cell = AddCell(col, row);
        cell->SetFontIndex(fontIndex);
        cell->SetCodeText(code);
        cell->SetModified(false);
    }
    const qint32 fontCount = ReadCount(stream, 16, "lettertypes");
    for (qint32 i = 0; i < fontCount; ++i) {
        TFontDef font;
        font.LoadFromStream(stream);
        AddFont(font);
    }
    ReadSizes(stream, FRowHeights, "rijhoogtes");
    ReadSizes(stream, FColWidths, "kolombreedtes");

    if (version < 6)
        ConvertDesignInfo(design);
}

void TReportSpreadSheet::ConvertDesignInfo(const TStringList& lines)
{
    TRowInfoItem* header = FRowInfo.Add();
    header->SetID(-1);
    header->SetLocation(1);
    header->SetRowType(rtColHeader);

    QString typeText;
    QString description;
    int id = -1;
    for (int i = 2; lines.IndexOfName(QStringLiteral("Row") + QString::number(i)) >= 0; ++i) {
        SplitRowInfo(lines.Values(QStringLiteral("Row") + QString::number(i)), typeText, description, id);
        TRowInfoItem* item = FRowInfo.Add();
        item->SetRowType(RowTypeOfText(typeText));
        item->SetID(id);
        item->SetLocation(i);
        item->SetOmschrijving(description);
        item->SetCode(lines.Values(QStringLiteral("RowCode") + QString::number(i)));
    }
    for (int i = 2; lines.IndexOfName(QStringLiteral("Col") + QString::number(i)) >= 0; ++i) {
        SplitColInfo(lines.Values(QStringLiteral("Col") + QString::number(i)), typeText, description, id);
        TColInfoItem* item = FColInfo.Add();
        item->SetColType(ColTypeOfText(typeText));
        item->SetID(id);
        item->SetLocation(i);
        item->SetOmschrijving(description);
        item->SetCode(lines.Values(QStringLiteral("ColCode") + QString::number(i)));
    }
}

void TReportSpreadSheet::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, StreamVersion);
    qint32 flags = 0;
    if (FSumBlocks)
        flags |= 1;
    if (FShowShortage)
        flags |= 2;
    if (FAppendScale)
        flags |= 4;
    Rekenblad::WriteInteger(stream, flags);
    Rekenblad::WriteInteger(stream, FShortageLevel);
    Rekenblad::WriteInteger(stream, CharCode(FShortageCharBefore));
    Rekenblad::WriteInteger(stream, CharCode(FShortageCharAfter));
    Rekenblad::WriteString(stream, FDelibIndicator);
    Rekenblad::WriteString(stream, FScaleSeparator);
    WriteLines(stream, FCommonCode);
    FRowInfo.SaveToStream(stream);
    FColInfo.SaveToStream(stream);
    FCustomCodes.SaveToStream(stream);
    Rekenblad::WriteInteger(stream, CellCount());
    for (const auto& cell : FCells) {
        Rekenblad::WriteInteger(stream, cell->Row());
        Rekenblad::WriteInteger(stream, cell->Col());
        Rekenblad::WriteInteger(stream, cell->FontIndex());
        Rekenblad::WriteString(stream, cell->Code().Text());
    }
    Rekenblad::WriteInteger(stream, FontDefCount());
    for (const TFontDef& font : FFonts)
        font.SaveToStream(stream);
    WriteSizes(stream, FRowHeights);
    WriteSizes(stream, FColWidths);
}

void TReportSpreadSheet::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        RaiseReport(QStringLiteral("Kan het rapport \"%s\" niet openen: %s"), {fileName, file.errorString()});
    if (file.size() > MaxSheetSize)
        RaiseStream(QStringLiteral("het bestand is te groot"));
    QByteArray bytes = file.readAll();
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

void TReportSpreadSheet::SaveToFile(const QString& fileName) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        RaiseReport(QStringLiteral("Kan het rapport \"%s\" niet bewaren: %s"), {fileName, file.errorString()});
}

void TReportSpreadSheet::LoadFromBlobField(const TField& field)
{
    QByteArray bytes = field.AsBytes();
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

void TReportSpreadSheet::SaveToBlobField(TField& field) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    field.SetAsBytes(bytes);
}

} // namespace Repsheet
