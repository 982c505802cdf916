// The grade spreadsheet: grid, program generation, compilation, evaluation
// and persistence. Cell texts and HTML are in RekenbladOutput.cpp.
#include "Dmrekenbladscripts.h"
#include "Blobstream.h"
#include "Rapporten.h"
#include "Rekenblad.h"

#include "compress/Compression.h"
#include "comn/Qumoutils.h"
#include "comn/Streamcoll.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Win1252.h"
#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

EReportError::~EReportError() = default;

namespace {

const QString InvalidCellName = QStringLiteral("Ongeldige cel naam : \"%s\".");

// Read once when the library is loaded.
const QString SaveDir = qEnvironmentVariable("QUMOADMINREPORTSAVEDIR");

// Largest stored spreadsheet we unpack from a blob.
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
void CheckCount(QIODevice& stream, qint64 count, qint64 minItemSize, const char* what)
{
    if (count < 0)
        RaiseStream(Sysutils::Format(QStringLiteral("ongeldig aantal %s (%d)"), {what, count}));
    if (!stream.isSequential() && count * minItemSize > stream.bytesAvailable())
        RaiseStream(Sysutils::Format(QStringLiteral("%d %s passen niet in de gegevensstroom"), {count, what}));
}

} // namespace

// ====================================================================== free routines

namespace Rekenblad {

TReportCompileProgressEvent OnReportCompileProgress;

QString ReportSaveDir()
{
    return SaveDir;
}

void WriteInteger(QIODevice& stream, qint32 value)
{
    Streamcoll::ColWriteInteger(stream, value);
}

qint32 ReadInteger(QIODevice& stream)
{
    return Streamcoll::ColReadInteger(stream);
}

void WriteShortInt(QIODevice& stream, qint8 value)
{
    Streamcoll::ColWriteByte(stream, static_cast<quint8>(value));
}

qint8 ReadShortInt(QIODevice& stream)
{
    return static_cast<qint8>(Streamcoll::ColReadByte(stream));
}

void WriteBoolean(QIODevice& stream, bool value)
{
    Streamcoll::ColWriteByte(stream, value ? 1 : 0);
}

bool ReadBoolean(QIODevice& stream)
{
    return Streamcoll::ColReadByte(stream) != 0;
}

void WriteString(QIODevice& stream, const QString& value)
{
    Streamcoll::ColWriteString(stream, value);
}

QString ReadString(QIODevice& stream)
{
    return Streamcoll::ColReadString(stream);
}

void WriteBytes(QIODevice& stream, const QByteArray& value)
{
    WriteInteger(stream, qint32(value.size()));
    if (!value.isEmpty() && stream.write(value) != value.size())
        RaiseStream(QStringLiteral("schrijven mislukt"));
}

QByteArray ReadBytes(QIODevice& stream)
{
    const qint32 length = ReadInteger(stream);
    if (length < 0 || length > Streamcoll::MaxStringLength ||
        (!stream.isSequential() && length > stream.bytesAvailable()))
        RaiseStream(Sysutils::Format(QStringLiteral("ongeldige lengte %d"), {length}));
    const QByteArray bytes = stream.read(length);
    if (bytes.size() != length)
        RaiseStream(QStringLiteral("onverwacht einde"));
    return bytes;
}

quint8 RowTypesToInt(const TRowTypes& types)
{
    quint8 value = 0;
    for (int t = rtUnknown; t <= rtColCode; ++t) {
        if (types.test(size_t(t)))
            value |= quint8(0x80u >> t);
    }
    return value;
}

TRowTypes IntToRowTypes(quint8 value)
{
    TRowTypes types;
    for (int t = rtUnknown; t <= rtColCode; ++t)
        types.set(size_t(t), (value & (0x80u >> t)) != 0);
    return types;
}

QString ColIndexName(int col)
{
    // Bijective base 26: the two-letter names of columns 27..702 are the
    // first letter 64 + (col - 1) div 26 and the second 65 + (col - 1) mod 26.
    QString name;
    while (col > 0) {
        const int rest = (col - 1) % 26;
        name.prepend(QChar(u'A' + rest));
        col = (col - 1) / 26;
    }
    return name;
}

QString ColRowToCellName(int col, int row)
{
    if (col <= 0 || row <= 0)
        return InvalidCellName;
    return ColIndexName(col) + QString::number(row);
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
    bool ok = false;
    const int value = name.mid(i).toInt(&ok);
    if (!ok || value <= 0)
        return false;
    row = value;
    return true;
}

QString FormulaDecl(TFormulaType formulaType, int col, int row)
{
    return Sysutils::Format(QString::fromLatin1(FuncDecls[formulaType]), {ColIndexName(col), row});
}

} // namespace Rekenblad

// ====================================================================== TCell

TCell::TCell() = default;
TCell::~TCell() = default;

QString TCell::CellName() const
{
    return Rekenblad::ColRowToCellName(FCol, FRow);
}

// ====================================================================== row and column descriptions

TInfoItem::TInfoItem() = default;
TInfoItem::~TInfoItem() = default;

int TInfoItem::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TInfoItem::LoadFromStream(int, QIODevice& stream)
{
    FID = Rekenblad::ReadInteger(stream);
    FSize = Rekenblad::ReadInteger(stream);
    FCode = Rekenblad::ReadString(stream);
    FOmschrijving = Rekenblad::ReadString(stream);
}

void TInfoItem::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, FID);
    Rekenblad::WriteInteger(stream, FSize);
    Rekenblad::WriteString(stream, FCode);
    Rekenblad::WriteString(stream, FOmschrijving);
}

void TRowInfoItem::LoadFromStream(int version, QIODevice& stream)
{
    FRowType = static_cast<TRowType>(Rekenblad::ReadInteger(stream));
    TInfoItem::LoadFromStream(version, stream);
}

void TRowInfoItem::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, FRowType);
    TInfoItem::SaveToStream(stream);
}

TColInfoItem::TColInfoItem() = default;
TColInfoItem::~TColInfoItem() = default;

TStringList& TColInfoItem::PickList()
{
    if (!FPickList)
        FPickList = std::make_unique<TStringList>();
    return *FPickList;
}

void TColInfoItem::LoadFromStream(int version, QIODevice& stream)
{
    FColType = static_cast<TColType>(Rekenblad::ReadInteger(stream));
    const QString pickList = Rekenblad::ReadString(stream);
    if (!pickList.isEmpty())
        PickList().SetText(pickList);
    else
        FPickList.reset();
    TInfoItem::LoadFromStream(version, stream);
}

void TColInfoItem::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, FColType);
    Rekenblad::WriteString(stream, FPickList ? FPickList->Text() : QString());
    TInfoItem::SaveToStream(stream);
}

TInfoCollection::TInfoCollection() = default;
TInfoCollection::~TInfoCollection() = default;

TInfoItem* TInfoCollection::InfoItems(int index) const
{
    if (index < 0 || index >= Count())
        Rapporten::RaiseIndexError(index, Count());
    return FItems[size_t(index)].get();
}

TInfoItem* TInfoCollection::AddItem()
{
    FItems.push_back(CreateItem());
    FItems.back()->FCollection = this;
    return FItems.back().get();
}

void TInfoCollection::Delete(int index)
{
    InfoItems(index);
    FItems.erase(FItems.begin() + index);
}

void TInfoCollection::Clear()
{
    FItems.clear();
}

int TInfoCollection::IndexOf(const TInfoItem* item) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems[size_t(i)].get() == item)
            return i;
    }
    return -1;
}

void TInfoCollection::LoadFromStream(int version, QIODevice& stream)
{
    Clear();
    const qint32 count = Rekenblad::ReadInteger(stream);
    CheckCount(stream, count, MinItemSize(), "beschrijvingen");
    for (qint32 i = 0; i < count; ++i)
        AddItem()->LoadFromStream(version, stream);
}

void TInfoCollection::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, Count());
    for (const auto& item : FItems)
        item->SaveToStream(stream);
}

int TRowInfo::IndexOfCode(const QString& code) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (Items(i)->Code().compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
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
    return 20;
}

int TColInfo::IndexOfCode(const QString& code) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->Code().compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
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

int TColInfo::IndexOfID(int id) const
{
    if (id == -1)
        return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        if (Items(i)->ID() == id)
            return i;
    }
    return -1;
}

int TColInfo::IndexOfScaledID(int id) const
{
    if (id == -1)
        return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        const TColType t = Items(i)->ColType();
        if (Items(i)->ID() == id && (t == ctScaledPeriode || t == ctScaledTotaal))
            return i;
    }
    return -1;
}

int TColInfo::IndexOfNonScaledID(int id) const
{
    if (id == -1)
        return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        const TColType t = Items(i)->ColType();
        if (Items(i)->ID() == id && t != ctScaledPeriode && t != ctScaledTotaal)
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
    return 24;
}

// ====================================================================== TRekenBlad: life cycle

TRekenBlad::TRekenBlad(TComponent* owner) : TComponent(owner)
{
    AttachPunten(new TKlasPunten(nullptr), true);
}

TRekenBlad::~TRekenBlad()
{
    FExec.reset();
    FreeCells();
    DetachPunten();
}

void TRekenBlad::AttachPunten(TKlasPunten* value, bool own)
{
    FPunten = value;
    FOwnPunten = own;
    if (!own)
        value->FreeNotification(this, [this](TKlasPunten* sender) { PuntenDestroyed(sender); });
}

void TRekenBlad::DetachPunten()
{
    if (!FPunten)
        return;
    if (FOwnPunten)
        delete FPunten;
    else
        FPunten->RemoveFreeNotification(this);
    FPunten = nullptr;
    FOwnPunten = false;
}

void TRekenBlad::SetPunten(TKlasPunten* value)
{
    if (value == FPunten)
        return;
    DetachPunten();
    if (value)
        AttachPunten(value, false);
    else
        AttachPunten(new TKlasPunten(nullptr), true);
}

void TRekenBlad::PuntenDestroyed(TKlasPunten* sender)
{
    if (sender != FPunten)
        return;
    FPunten = nullptr;
    FOwnPunten = false;
    AttachPunten(new TKlasPunten(nullptr), true);
}

// ====================================================================== grid

void TRekenBlad::FreeCells()
{
    FCells.clear();
}

void TRekenBlad::AllocateCells()
{
    FreeCells();
    const int cols = ColCount();
    const int rows = RowCount();
    if (cols > 0x7FFF || rows > 0x7FFF)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: een rekenblad van %d kolommen en %d rijen is te groot."),
                                  {cols, rows});
    FCells.resize(size_t(cols));
    for (int c = 0; c < cols; ++c) {
        auto& column = FCells[size_t(c)];
        column.reserve(size_t(rows));
        for (int r = 0; r < rows; ++r) {
            auto cell = std::make_unique<TCell>();
            cell->SetCol(qint16(c + 1));
            cell->SetRow(qint16(r + 1));
            column.push_back(std::move(cell));
        }
    }
}

TCell* TRekenBlad::GetCell(int col, int row) const
{
    if (col < 0 || col >= int(FCells.size()))
        Rapporten::RaiseIndexError(col, int(FCells.size()));
    const auto& column = FCells[size_t(col)];
    if (row < 0 || row >= int(column.size()))
        Rapporten::RaiseIndexError(row, int(column.size()));
    return column[size_t(row)].get();
}

TCell* TRekenBlad::FindCell(int col, int row) const
{
    if (col <= 0 || row <= 0 || col > int(FCells.size()))
        return nullptr;
    const auto& column = FCells[size_t(col - 1)];
    if (row > int(column.size()))
        return nullptr;
    return column[size_t(row - 1)].get();
}

bool TRekenBlad::CellNameToColRowIndex(const QString& name, int& col, int& row) const
{
    if (!Rekenblad::CellNameToColRow(name, col, row) || col == 0)
        return false;
    --col;
    --row;
    return true;
}

TCell* TRekenBlad::FindCellByName(const QString& name) const
{
    int col = 0;
    int row = 0;
    if (!Rekenblad::CellNameToColRow(name, col, row))
        return nullptr;
    return FindCell(col, row);
}

TCell* TRekenBlad::CellByName(const QString& name) const
{
    int col = 0;
    int row = 0;
    if (!Rekenblad::CellNameToColRow(name, col, row))
        RaiseReport(InvalidCellName, {name});
    return FindCell(col, row);
}

namespace {

// The lines AddBody writes for a formula.
QStringList FormulaLines(const QString& code)
{
    return code.split(QStringLiteral("\r\n")).join(QLatin1Char('\n')).split(QLatin1Char('\n'));
}

} // namespace

void TRekenBlad::FormulaPlace(int programLine, QString& where, int& line) const
{
    if (const TCell* cell = FindCellWithPos(TPosObject(programLine + 1, 0))) {
        // The cell's three functions follow each other: the declaration, then
        // the formula's own lines, or a one-line formula wrapped in three.
        int at = cell->StartLine();
        for (int ft = ftPunt; ft <= ftTekort; ++ft) {
            const QStringList lines = FormulaLines(cell->Formula(TFormulaType(ft)));
            const bool own = lines.size() >= 2;
            const int count = 1 + (own ? int(lines.size()) : 3);
            if (programLine < at + count) {
                where = QLatin1String(Rekenblad::FuncPrefix[ft]) + cell->CellName();
                line = own ? std::max(1, programLine - at) : 1;
                return;
            }
            at += count;
        }
        return;
    }
    // The common code follows the heading, the standard code and the
    // forward declarations of every cell's three functions.
    TStringList standard;
    AddStandardCode(standard);
    int cells = 0;
    for (const auto& column : FCells)
        cells += int(column.size());
    const int commonStart = 1 + standard.Count() + 3 * cells;
    if (programLine >= commonStart && programLine < commonStart + FCommonCode.Count()) {
        where = QStringLiteral("de gemeenschappelijke code");
        line = programLine - commonStart + 1;
    }
}

TCell* TRekenBlad::FindCellWithPos(const TPosObject& pos) const
{
    // Compiler rows count from 1, program lines from 0.
    const int line = pos.Row - 1;
    for (const auto& column : FCells) {
        for (const auto& cell : column) {
            if (cell->StartLine() <= line && line <= cell->StopLine())
                return cell.get();
        }
    }
    return nullptr;
}

// ====================================================================== program

QStringList TRekenBlad::CompileErrorLines() const
{
    QStringList lines;
    for (const TCompileError& e : FCompileErrors)
        lines.append(e.Text);
    return lines;
}

void TRekenBlad::Clear(bool clearPunten)
{
    FCompileErrors.clear();
    FreeCells();
    FStyleDefs.Clear();
    FExec.reset();
    FBudgetStop.clear();
    FProgramCode.Clear();
    FCommonCode.Clear();
    FMachineCode.clear();
    if (clearPunten && FPunten) {
        FPunten->ClearMaps();
        FPunten->ClearPunten();
        FPunten->ClearOpmerkingen();
    }
}

void TRekenBlad::ClearProgram()
{
    FProgramCode.Clear();
    FCompileErrors.clear();
    for (const auto& column : FCells) {
        for (const auto& cell : column) {
            cell->SetStartLine(0);
            cell->SetStopLine(0);
        }
    }
}

void TRekenBlad::AddStandardCode(TStringList& lines) const
{
    Dmrekenbladscripts::RekenbladScripts().GetStandardSource(lines);
}

void TRekenBlad::AddStandardDescription(TStringList& lines) const
{
    Dmrekenbladscripts::AddStandardDescription(lines);
}

namespace {

void AddBody(TStringList& lines, const QString& code, TFormulaType formulaType)
{
    const QStringList codeLines = code.split(QStringLiteral("\r\n")).join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    if (codeLines.size() >= 2) {
        lines.AddStrings(codeLines);
        return;
    }
    lines.Add(QStringLiteral("Begin"));
    const QString line = codeLines.isEmpty() ? QString() : codeLines.first();
    if (!line.isEmpty()) {
        const qsizetype resultPos = line.indexOf(QLatin1String("result"), 0, Qt::CaseInsensitive);
        const qsizetype assignPos = line.indexOf(QLatin1String(":="));
        if (resultPos >= 0 && assignPos > resultPos)
            lines.Add(line);
        else
            lines.Add(QStringLiteral("  Result:=") + line + QLatin1Char(';'));
    } else {
        lines.Add(QStringLiteral("  Result:=") + QString::fromLatin1(Rekenblad::FuncDefaults[formulaType]) +
                  QLatin1Char(';'));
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

} // namespace

void TRekenBlad::CreateUnit(TStringList& lines, const TCell* cell) const
{
    lines.Clear();
    lines.Add(QStringLiteral("{ Report code generated automatically. Do not edit.}"));
    AddStandardCode(lines);
    for (const auto& column : FCells) {
        for (const auto& c : column) {
            for (int ft = ftPunt; ft <= ftTekort; ++ft)
                lines.Add(Rekenblad::FormulaDecl(TFormulaType(ft), c->Col(), c->Row()) + QStringLiteral("Forward;"));
        }
    }
    lines.AddStrings(FCommonCode);
    lines.Add(QString());
    for (const auto& column : FCells) {
        for (const auto& c : column) {
            if (cell && c.get() != cell)
                continue;
            for (int ft = ftPunt; ft <= ftTekort; ++ft) {
                if (ft == ftPunt)
                    c->SetStartLine(lines.Count());
                lines.Add(Rekenblad::FormulaDecl(TFormulaType(ft), c->Col(), c->Row()));
                AddBody(lines, c->Formula(TFormulaType(ft)), TFormulaType(ft));
            }
            c->SetStopLine(lines.Count() - 1);
        }
    }
    if (!Rekenblad::ReportSaveDir().isEmpty())
        WriteProgramFile(lines);
}

void TRekenBlad::RegisterHostFunctions(TScriptExec& exec)
{
    using Args = std::span<TScriptValue>;
    const QStringList& d = Dmrekenbladscripts::HostDeclarations();
    exec.RegisterFunction(d[0], [this](Args a) { return HostPunt(a[0].RawString(), a[1].RawString(), -1, true); });
    exec.RegisterFunction(d[1], [this](Args a) {
        return HostPunt(a[1].RawString(), a[2].RawString(), a[0].ToInteger(), false);
    });
    exec.RegisterFunction(d[2], [this](Args a) {
        return TScriptValue(HostOpmerking(a[0].RawString(), a[1].RawString(), -1, true));
    });
    exec.RegisterFunction(d[3], [this](Args a) {
        return TScriptValue(HostOpmerking(a[1].RawString(), a[2].RawString(), a[0].ToInteger(), false));
    });
    const TStatisticalData kinds[] = {sdGemiddelde, sdMediaan, sdMin, sdMax, sdCount, sdSum};
    for (int i = 0; i < 6; ++i) {
        const int kind = kinds[i];
        exec.RegisterFunction(d[4 + i], [this, kind](Args a) {
            return HostStatistic(kind, a[0].RawString(), a[1].RawString());
        });
    }
    // AppendPointScale (d[10]) is declared to the compiler only.
    exec.RegisterFunction(d[11], [](Args) { return TScriptValue(); });
    exec.RegisterFunction(d[12], [](Args) { return TScriptValue(); });
}

TScriptValue TRekenBlad::HostPunt(const QString& vak, const QString& periode, int llID, bool current)
{
    int value = 0;
    try {
        if (!FPunten)
            return TScriptValue::Null();
        value = current ? FPunten->Punt(periode, vak) : FPunten->LeerlingPunt(llID, periode, vak);
    } catch (...) {
        return TScriptValue::Null();
    }
    if (value >= 0)
        return TScriptValue(value);
    if (value == Rapporten::GeenPunt)
        return TScriptValue::Null();
    if (value <= -65 && value >= -90)
        return TScriptValue(QString(QChar(char16_t(-value))));
    const int col = FColInfo.IndexOfCode(periode);
    if (col >= 0 && FColInfo.Items(col)->HasPickList()) {
        const TStringList& pickList = FColInfo.Items(col)->PickList();
        const int i = -value - 1000;
        if (i >= 0 && i < pickList.Count())
            return TScriptValue(pickList.Strings(i));
        return TScriptValue(QStringLiteral("?") + QString::number(-i));
    }
    return TScriptValue(QStringLiteral("?") + QString::number(value));
}

QString TRekenBlad::HostOpmerking(const QString& vak, const QString& periode, int llID, bool current)
{
    try {
        if (!FPunten)
            return QString();
        return current ? FPunten->Opmerking(vak, periode) : FPunten->LeerlingOpmerking(llID, vak, periode);
    } catch (...) {
        return QString();
    }
}

TScriptValue TRekenBlad::HostStatistic(int kind, const QString& vak, const QString& periode)
{
    try {
        if (!FPunten)
            return TScriptValue::Null();
        // 32-bit, so a class sum above 32767 comes out right.
        const qint32 value = FPunten->GetStatistics(TStatisticalData(kind), vak, periode);
        if (value == -1)
            return TScriptValue::Null();
        return TScriptValue(int(value));
    } catch (...) {
        return TScriptValue::Null();
    }
}

void TRekenBlad::Compile(const TCell* cell)
{
    std::unique_ptr<TStringList> temp;
    TStringList* text = &FProgramCode;
    if (cell) {
        temp = std::make_unique<TStringList>();
        text = temp.get();
    }
    if (text->Count() == 0)
        CreateUnit(*text, cell);

    QString source;
    {
        QStringList parts;
        parts.reserve(text->Count());
        for (int i = 0; i < text->Count(); ++i)
            parts.append(text->Strings(i));
        source = parts.join(QLatin1Char('\n'));
    }
    if (cell) {
        // The check compile holds one cell's bodies; the other cells'
        // forward declarations get empty bodies after it (so the messages'
        // rows still point into the generated text), as our compiler does
        // not accept a forward declaration without a body.
        for (const auto& column : FCells) {
            for (const auto& c : column) {
                if (c.get() == cell)
                    continue;
                for (int ft = ftPunt; ft <= ftTekort; ++ft) {
                    source += QLatin1Char('\n') + Rekenblad::FormulaDecl(TFormulaType(ft), c->Col(), c->Row()) +
                              QStringLiteral(" Begin End;");
                }
            }
        }
    }
    // The program is 8-bit text: what Windows-1252 cannot hold becomes '?'.
    source = Win1252::Decode(Win1252::Encode(source));

    TScriptCompiler compiler;
    compiler.OnUses = [](TScriptCompiler& c, const QString& unitName) {
        if (unitName.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0) {
            for (const QString& declaration : Dmrekenbladscripts::HostDeclarations())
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

    struct TDropCheckCode
    {
        TRekenBlad* Sheet;
        bool Active;
        ~TDropCheckCode()
        {
            if (Active)
                Sheet->FMachineCode.clear();
        }
    } dropCheckCode{this, cell != nullptr};

    if (compiler.Compile(source)) {
        const QByteArray output = compiler.GetOutput();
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
        FMachineCode = output;
        return;
    }
    QString lastError;
    for (const TScriptMessage& m : compiler.Messages()) {
        FCompileErrors.append(TCompileError{m.ToString(), TPosObject(m.Row, m.Col)});
        if (m.IsError) {
            // Named by the cell and the line of its formula.
            QString where;
            int line = 0;
            if (m.Row > 0)
                FormulaPlace(m.Row - 1, where, line);
            lastError = where.isEmpty() ? m.Text : Sysutils::Format(QStringLiteral("%s, regel %d: %s"), {where, line, m.Text});
        }
    }
    RaiseReport(QStringLiteral("An error occurred when compiling : \"%s\"."), {lastError});
}

void TRekenBlad::LoadMachineCode()
{
    if (FMachineCode.isEmpty())
        RaiseReport(QStringLiteral("No machine code. Compile report program first"));
    FBudgetStop.clear();
    try {
        if (!FExec) {
            FExec = std::make_unique<TScriptExec>();
            RegisterHostFunctions(*FExec);
        }
        if (!FExec->LoadData(FMachineCode))
            RaiseReport(QStringLiteral("Error loading data in execution engine"));
        for (const auto& column : FCells) {
            for (const auto& cell : column) {
                const QString name = cell->CellName();
                for (int ft = ftPunt; ft <= ftTekort; ++ft)
                    cell->SetProcNo(TFormulaType(ft), FExec->GetProcNo(QLatin1String(Rekenblad::FuncPrefix[ft]) + name));
            }
        }
    } catch (...) {
        FExec.reset();
        throw;
    }
}

// ====================================================================== evaluation

TScriptValue TRekenBlad::CalcFunctionByNo(int procNo)
{
    if (procNo == -1)
        return TScriptValue::Null();
    if (!FExec) {
        if (FIgnoreCalcErrors)
            return TScriptValue::Null();
        RaiseReport(QStringLiteral("Execute engine not assigned."));
    }
    if (!FBudgetStop.isEmpty())
        RaiseReport(FBudgetStop);
    try {
        return FExec->RunProc(procNo);
    } catch (const EScriptRuntimeError& e) {
        const QString name = FCalcCell ? FCalcCell->CellName() : FExec->GetProcName(procNo);
        // Where it happened as the user wrote it: the cell whose formula
        // holds the line and the line within that formula (or within the
        // common code), not the line of the generated program.
        QString where = e.ProcName();
        int line = e.Row();
        if (e.Row() > 0)
            FormulaPlace(e.Row() - 1, where, line);
        if (e.Kind() == TScriptErrorKind::BudgetExhausted) {
            // Not a calculation error to ignore: the sheet stops until it is
            // compiled or loaded again, or a formula that does not end would
            // keep every further cell busy for the whole budget.
            FBudgetStop = Sysutils::Format(QStringLiteral("De berekening van cel %s is gestopt: ze duurde langer dan %.0n "
                                                          "stappen (in %s, regel %d). Kijk na of elke lus in de "
                                                          "formules eindigt."),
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
        if (e.Kind() != TScriptErrorKind::CallDepthExceeded) {
            if (line > 0)
                RaiseReport(QStringLiteral("De berekening van cel %s faalt (in %s, regel %d): %s"),
                            {name, where, line, Scriptexec::DutchErrorText(e.ErrorText())});
            RaiseReport(QStringLiteral("De berekening van cel %s faalt: %s"),
                        {name, Scriptexec::DutchErrorText(e.ErrorText())});
        }
        RaiseReport(QStringLiteral("De formules van cel %s verwijzen in een kring naar elkaar (of zijn te diep "
                                   "genest); de berekening is gestopt."),
                    {name});
    } catch (const Exception&) {
        if (FIgnoreCalcErrors)
            return TScriptValue::Null();
        throw;
    }
}

TScriptValue TRekenBlad::RunCellFunction(const TCell& cell, TFormulaType formulaType)
{
    const TCell* previous = FCalcCell;
    FCalcCell = &cell;
    struct TRestore
    {
        const TCell*& Target;
        const TCell* Value;
        ~TRestore() { Target = Value; }
    } restore{FCalcCell, previous};
    return CalcFunctionByNo(cell.ProcNo(formulaType));
}

TScriptValue TRekenBlad::CalcCell(int col, int row)
{
    return RunCellFunction(*GetCell(col, row), ftPunt);
}

bool TRekenBlad::CalcCellTekort(int col, int row)
{
    const TScriptValue v = RunCellFunction(*GetCell(col, row), ftTekort);
    return v.IsBoolean() && v.RawBoolean();
}

int TRekenBlad::CalcStyle(int col, int row)
{
    const TScriptValue v = RunCellFunction(*GetCell(col, row), ftStyle);
    if (v.IsOrdinal()) {
        const qint64 index = v.Kind() == TScriptKind::Integer ? v.RawInteger() : v.RawInt64();
        if (index >= 0 && index < FontDefCount())
            return int(index);
    }
    return Rekenblad::DefaultStyleIndex;
}

TScriptValue TRekenBlad::CalcCellByName(const QString& name)
{
    int col = 0;
    int row = 0;
    if (!CellNameToColRowIndex(name, col, row))
        return TScriptValue::Null();
    return CalcCell(col, row);
}

// ====================================================================== styles

int TRekenBlad::AddFont(const TFontDef& fontDef)
{
    return FStyleDefs.AddDef(fontDef)->Index();
}

TStyleDef* TRekenBlad::StyleOf(int index) const
{
    if (index < 0 || index >= FStyleDefs.Count())
        Rapporten::RaiseIndexError(index, FStyleDefs.Count());
    return static_cast<TStyleDef*>(FStyleDefs.Items(index));
}

TFontDef& TRekenBlad::GetFont(int index) const
{
    return StyleOf(index)->FontDef();
}

void TRekenBlad::DeleteFont(int index)
{
    StyleOf(index);
    FStyleDefs.Delete(index);
}

void TRekenBlad::ClearFonts()
{
    FStyleDefs.Clear();
}

qint32 TRekenBlad::Color(int index) const
{
    return StyleOf(index)->Color();
}

void TRekenBlad::SetColor(int index, qint32 value)
{
    StyleOf(index)->SetColor(value);
}

// ====================================================================== persistence

void TRekenBlad::SaveToStream(QIODevice& stream) const
{
    const int cols = ColCount();
    const int rows = RowCount();
    bool fits = int(FCells.size()) == cols;
    for (const auto& column : FCells)
        fits = fits && int(column.size()) == rows;
    if (!fits)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: de cellen van het rekenblad passen niet bij zijn %d "
                                                 "kolommen en %d rijen (AllocateCells ontbreekt)."),
                                  {cols, rows});
    Rekenblad::WriteInteger(stream, Rekenblad::StreamVersion);
    Rekenblad::WriteInteger(stream, FCommonCode.Count());
    for (int i = 0; i < FCommonCode.Count(); ++i)
        Rekenblad::WriteString(stream, FCommonCode.Strings(i));
    FRowInfo.SaveToStream(stream);
    FColInfo.SaveToStream(stream);
    for (const auto& column : FCells) {
        for (const auto& cell : column) {
            Rekenblad::WriteInteger(stream, cell->Row());
            Rekenblad::WriteInteger(stream, cell->Col());
            Rekenblad::WriteString(stream, cell->Code());
            Rekenblad::WriteString(stream, cell->StyleCode());
            Rekenblad::WriteString(stream, cell->TekortCode());
            cell->Formatting().SaveToStream(stream);
        }
    }
    FStyleDefs.SaveToStream(stream);
    Rekenblad::WriteBytes(stream, FMachineCode);
}

void TRekenBlad::LoadFromStream(QIODevice& stream)
{
    Clear(true);
    const qint32 version = Rekenblad::ReadInteger(stream);
    if (version < Rekenblad::MinStreamVersion)
        RaiseReport(QStringLiteral("Ongeldige versie van rapport stream: %d"), {version});
    const qint32 lines = Rekenblad::ReadInteger(stream);
    CheckCount(stream, lines, 4, "regels");
    for (qint32 i = 0; i < lines; ++i)
        FCommonCode.Add(Rekenblad::ReadString(stream));
    FRowInfo.LoadFromStream(version, stream);
    FColInfo.LoadFromStream(version, stream);
    // Row, column, three formulas and the smallest cell format.
    CheckCount(stream, qint64(ColCount()) * qint64(RowCount()), 30, "cellen");
    AllocateCells();
    for (const auto& column : FCells) {
        for (const auto& cell : column) {
            cell->SetRow(qint16(Rekenblad::ReadInteger(stream)));
            cell->SetCol(qint16(Rekenblad::ReadInteger(stream)));
            cell->SetCode(Rekenblad::ReadString(stream));
            cell->SetStyleCode(Rekenblad::ReadString(stream));
            cell->SetTekortCode(Rekenblad::ReadString(stream));
            cell->Formatting().LoadFromStream(stream, version, true);
        }
    }
    FStyleDefs.LoadFromStream(stream);
    FMachineCode = Rekenblad::ReadBytes(stream);
}

void TRekenBlad::LoadFromBlobField(const TField& field)
{
    QByteArray bytes = Compression::Inflate(field.AsBytes(), MaxSheetSize);
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

void TRekenBlad::SaveToBlobField(TField& field) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    field.SetAsBytes(Compression::Deflate(bytes, Compression::BestCompression));
}

void TRekenBlad::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        RaiseReport(QStringLiteral("Kan het rekenblad \"%s\" niet openen: %s"), {fileName, file.errorString()});
    QByteArray bytes = file.readAll();
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

void TRekenBlad::SaveToFile(const QString& fileName) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        RaiseReport(QStringLiteral("Kan het rekenblad \"%s\" niet bewaren: %s"), {fileName, file.errorString()});
}
