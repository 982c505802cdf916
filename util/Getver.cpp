#include "Getver.h"

#include "comn/Mgrapp.h"
#include "comn/Qumovers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <optional>

namespace {

// Larger files are no helper programs; the limit keeps a stray path from
// reading gigabytes.
constexpr qint64 MaxFileSize = 256LL * 1024 * 1024;
constexpr quint32 RtVersion = 16;
constexpr quint32 FixedFileInfoSignature = 0xFEEF04BD;

// Little-endian reads that fail instead of reading past the end.
class TReader
{
public:
    explicit TReader(const QByteArray& data) : FData(data) {}

    qint64 Size() const { return FData.size(); }
    bool Has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= FData.size() && length <= FData.size() - offset;
    }
    std::optional<quint16> U16(qint64 offset) const
    {
        if (!Has(offset, 2))
            return std::nullopt;
        const auto* p = reinterpret_cast<const uchar*>(FData.constData() + offset);
        return quint16(p[0] | (p[1] << 8));
    }
    std::optional<quint32> U32(qint64 offset) const
    {
        if (!Has(offset, 4))
            return std::nullopt;
        const auto* p = reinterpret_cast<const uchar*>(FData.constData() + offset);
        return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
    }
    QByteArray Mid(qint64 offset, qint64 length) const
    {
        return Has(offset, length) ? FData.mid(offset, length) : QByteArray();
    }

private:
    const QByteArray& FData;
};

struct TSection
{
    quint32 VirtualAddress = 0;
    quint32 VirtualSize = 0;
    quint32 RawSize = 0;
    quint32 RawOffset = 0;
};

// The file offset of a relative virtual address, when a section holds it.
std::optional<qint64> RvaToOffset(const QList<TSection>& sections, quint32 rva)
{
    for (const TSection& s : sections) {
        const quint32 size = qMax(s.VirtualSize, s.RawSize);
        if (rva >= s.VirtualAddress && rva - s.VirtualAddress < size) {
            const quint32 delta = rva - s.VirtualAddress;
            if (delta >= s.RawSize)
                return std::nullopt;
            return qint64(s.RawOffset) + delta;
        }
    }
    return std::nullopt;
}

// The version block of a PE file: the data of the first language of the
// first RT_VERSION resource.
QByteArray FindVersionResource(const QByteArray& data)
{
    const TReader r(data);
    if (r.U16(0) != quint16(0x5A4D)) // "MZ"
        return {};
    const auto peOffset = r.U32(0x3C);
    if (!peOffset || r.U32(*peOffset) != quint32(0x00004550)) // "PE\0\0"
        return {};
    const qint64 coff = qint64(*peOffset) + 4;
    const auto sectionCount = r.U16(coff + 2);
    const auto optionalSize = r.U16(coff + 16);
    if (!sectionCount || !optionalSize)
        return {};
    const qint64 optional = coff + 20;
    const auto magic = r.U16(optional);
    qint64 dirCountAt = 0;
    if (magic == quint16(0x10B))
        dirCountAt = optional + 92;
    else if (magic == quint16(0x20B))
        dirCountAt = optional + 108;
    else
        return {};
    const auto dirCount = r.U32(dirCountAt);
    if (!dirCount || *dirCount < 3 || dirCountAt + 4 + 3 * 8 > optional + *optionalSize)
        return {};
    const auto resourceRva = r.U32(dirCountAt + 4 + 2 * 8);
    if (!resourceRva || *resourceRva == 0)
        return {};

    QList<TSection> sections;
    const qint64 table = optional + *optionalSize;
    for (int i = 0; i < *sectionCount; ++i) {
        const qint64 at = table + qint64(i) * 40;
        const auto vsize = r.U32(at + 8), vaddr = r.U32(at + 12), rsize = r.U32(at + 16), roff = r.U32(at + 20);
        if (!vsize || !vaddr || !rsize || !roff)
            return {};
        sections.append({*vaddr, *vsize, *rsize, *roff});
    }
    const auto root = RvaToOffset(sections, *resourceRva);
    if (!root)
        return {};

    // Offsets inside the resource tree are relative to its root; the walk
    // goes three levels deep (type, name, language), so no loop can form.
    const auto findEntry = [&](qint64 dir, std::optional<quint32> id) -> std::optional<quint32> {
        const auto named = r.U16(dir + 12), ids = r.U16(dir + 14);
        if (!named || !ids)
            return std::nullopt;
        const int total = *named + *ids;
        for (int i = 0; i < total; ++i) {
            const qint64 entry = dir + 16 + qint64(i) * 8;
            const auto name = r.U32(entry), target = r.U32(entry + 4);
            if (!name || !target)
                return std::nullopt;
            if (!id || (!(*name & 0x80000000u) && *name == *id))
                return *target;
        }
        return std::nullopt;
    };
    const auto subdir = [&](std::optional<quint32> target) -> std::optional<qint64> {
        if (!target || !(*target & 0x80000000u))
            return std::nullopt;
        const qint64 at = *root + (*target & 0x7FFFFFFFu);
        return r.Has(at, 16) ? std::optional<qint64>(at) : std::nullopt;
    };
    const auto typeDir = subdir(findEntry(*root, RtVersion));
    if (!typeDir)
        return {};
    const auto nameDir = subdir(findEntry(*typeDir, std::nullopt));
    if (!nameDir)
        return {};
    const auto leaf = findEntry(*nameDir, std::nullopt);
    if (!leaf || (*leaf & 0x80000000u))
        return {};
    const qint64 dataEntry = *root + *leaf;
    const auto dataRva = r.U32(dataEntry), dataSize = r.U32(dataEntry + 4);
    if (!dataRva || !dataSize)
        return {};
    const auto dataOffset = RvaToOffset(sections, *dataRva);
    if (!dataOffset)
        return {};
    return r.Mid(*dataOffset, *dataSize);
}

// One block of the version resource: a key, a value and child blocks.
struct TVersionBlock
{
    QString Key;
    quint16 ValueLength = 0; // words for text values, bytes for binary ones
    quint16 Type = 0;        // 1 text, 0 binary
    QByteArray Value;
    QList<TVersionBlock> Children;
};

qint64 Align4(qint64 offset)
{
    return (offset + 3) & ~qint64(3);
}

// Parses the block at offset (within end); depth limits nesting in a
// hostile file.
std::optional<TVersionBlock> ParseBlock(const TReader& r, qint64 offset, qint64 end, int depth)
{
    if (depth > 8)
        return std::nullopt;
    const auto length = r.U16(offset), valueLength = r.U16(offset + 2), type = r.U16(offset + 4);
    if (!length || !valueLength || !type || *length < 6 || offset + *length > end)
        return std::nullopt;
    const qint64 blockEnd = offset + *length;
    TVersionBlock block;
    block.ValueLength = *valueLength;
    block.Type = *type;
    qint64 at = offset + 6;
    for (;;) {
        const auto c = r.U16(at);
        if (!c || at + 2 > blockEnd)
            return std::nullopt;
        at += 2;
        if (*c == 0)
            break;
        block.Key.append(QChar(*c));
    }
    at = Align4(at);
    const qint64 valueBytes = block.Type == 1 ? qint64(block.ValueLength) * 2 : block.ValueLength;
    if (valueBytes > 0) {
        // Some writers count the text's bytes instead of its words; never
        // read past the block.
        const qint64 take = qMin(valueBytes, blockEnd - at);
        if (take < 0)
            return std::nullopt;
        block.Value = r.Mid(at, take);
        at = Align4(at + take);
    }
    while (at + 6 <= blockEnd) {
        const auto child = ParseBlock(r, at, blockEnd, depth + 1);
        if (!child)
            break;
        const auto childLength = r.U16(at);
        block.Children.append(*child);
        at = Align4(at + *childLength);
    }
    return block;
}

const TVersionBlock* Child(const TVersionBlock& block, const QString& key)
{
    for (const TVersionBlock& child : block.Children) {
        if (child.Key.compare(key, Qt::CaseInsensitive) == 0)
            return &child;
    }
    return nullptr;
}

QString BlockText(const TVersionBlock& block)
{
    QString text;
    for (qsizetype i = 0; i + 1 < block.Value.size(); i += 2) {
        const ushort c = ushort(uchar(block.Value.at(i)) | (uchar(block.Value.at(i + 1)) << 8));
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

} // namespace

TGetVersionInfoFromFile::TGetVersionInfoFromFile(QObject* owner)
    : QObject(owner)
{
}

TGetVersionInfoFromFile::~TGetVersionInfoFromFile() = default;

QStringList TGetVersionInfoFromFile::VersionNames()
{
    return {QStringLiteral("CompanyName"),      QStringLiteral("FileDescription"),
            QStringLiteral("FileVersion"),      QStringLiteral("InternalName"),
            QStringLiteral("LegalCopyright"),   QStringLiteral("OriginalFilename"),
            QStringLiteral("ProductName"),      QStringLiteral("ProductVersion")};
}

void TGetVersionInfoFromFile::SetfileName(const QString& value)
{
    FVersionCategories.Clear();
    FVersionStrings.Clear();
    const QFileInfo info(value);
    // exists() follows links: a dangling link counts as missing.
    if (value.isEmpty() || !info.exists() || !info.isFile()) {
        FFileName.clear();
        return;
    }
    FFileName = value;
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (!own.isEmpty() && info.canonicalFilePath() == own)
        readOwnVersion();
    else
        readVersionFromFile();
}

QString TGetVersionInfoFromFile::getVersionSetting(const QString& name) const
{
    for (int i = 0; i < FVersionCategories.Count(); ++i) {
        if (FVersionCategories.Strings(i).compare(name, Qt::CaseInsensitive) == 0)
            return FVersionStrings.Strings(i);
    }
    return QString();
}

void TGetVersionInfoFromFile::AddSetting(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return;
    FVersionCategories.Add(name);
    FVersionStrings.Add(value);
}

TGetVersionInfoFromFile::TVersionRead TGetVersionInfoFromFile::ReadFileVersion(const QString& fileName, quint32& versionMS,
                                                                                quint32& versionLS)
{
    versionMS = versionLS = 0;
    QFile file(fileName);
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return vrNoResource;
    const QByteArray data = file.readAll();
    const QByteArray resource = FindVersionResource(data);
    if (resource.isEmpty())
        return vrNoResource;
    const TReader r(resource);
    const auto root = ParseBlock(r, 0, resource.size(), 0);
    if (!root || root->Key != QLatin1String("VS_VERSION_INFO") || root->Value.size() < 52
        || TReader(root->Value).U32(0) != FixedFileInfoSignature)
        return vrNoFixedInfo;
    const TReader fixed(root->Value);
    versionMS = *fixed.U32(8);
    versionLS = *fixed.U32(12);
    return vrOK;
}

void TGetVersionInfoFromFile::readVersionFromFile()
{
    QFile file(FFileName);
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    const QByteArray resource = FindVersionResource(data);
    if (resource.isEmpty())
        return;
    const TReader r(resource);
    const auto root = ParseBlock(r, 0, resource.size(), 0);
    // The root block must hold the fixed file information.
    if (!root || root->Key != QLatin1String("VS_VERSION_INFO") || root->Value.size() < 52
        || TReader(root->Value).U32(0) != FixedFileInfoSignature)
        return;

    const TVersionBlock* varInfo = Child(*root, QStringLiteral("VarFileInfo"));
    const TVersionBlock* translation = varInfo ? Child(*varInfo, QStringLiteral("Translation")) : nullptr;
    if (!translation || translation->Value.size() < 4)
        return;
    const TReader t(translation->Value);
    const quint16 language = *t.U16(0);
    const quint16 codePage = *t.U16(2);
    const QString tableKey = QStringLiteral("%1%2")
                                 .arg(language, 4, 16, QLatin1Char('0'))
                                 .arg(codePage, 4, 16, QLatin1Char('0'))
                                 .toUpper();

    const TVersionBlock* stringInfo = Child(*root, QStringLiteral("StringFileInfo"));
    const TVersionBlock* table = stringInfo ? Child(*stringInfo, tableKey) : nullptr;
    if (!table)
        return;
    for (const QString& name : VersionNames()) {
        if (const TVersionBlock* entry = Child(*table, name))
            AddSetting(name, BlockText(*entry));
    }
}

void TGetVersionInfoFromFile::readOwnVersion()
{
    int a = 0, b = 0, c = 0, d = 0;
    Qumovers::ExtractVersionQuad(Qumovers::GetProgramVersion(), a, b, c, d);
    const QString version = QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
    const TApplicationManager& app = Mgrapp::ApplicationManager();
    const QFileInfo info(FFileName);
    AddSetting(QStringLiteral("FileDescription"), app.Title());
    AddSetting(QStringLiteral("FileVersion"), version);
    AddSetting(QStringLiteral("InternalName"), info.completeBaseName());
    AddSetting(QStringLiteral("OriginalFilename"), info.fileName());
    AddSetting(QStringLiteral("ProductName"), app.ProductName());
    AddSetting(QStringLiteral("ProductVersion"), version);
}
