/*
 * Reads and writes report definitions: a little-endian version and block count, then blocks that
 * each carry a type, a size and their bytes. TReportFile keeps the whole definition in memory,
 * sends each block read to the part that owns it, and writes the blocks back with a count that
 * must match. Parameters, data sources and options stream themselves in binary, the customisation
 * as object text. The free routines take one block out of a stream without loading the rest, and
 * TReportFileInfos lists folders by reading little more than the options of each definition.
 * Malformed input ends in an exception, which the listing turns into a damaged mark.
 */
#include "Reportengine.Appreport.h"
#include "rtl/Literal.h"

#include "Reportengine.Appmsg.h"
#include "Reportengine.Wrpreportinfo.h"

#include "classes/Componentstream.h"
#include "classes/Componenttext.h"
#include "rtl/Format.h"
#include "rtl/Win1252.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <utility>

EReportFileError::~EReportFileError() = default;
ECustomization::~ECustomization() = default;
EFOpenError::~EFOpenError() = default;
EFCreateError::~EFCreateError() = default;

namespace {

// Malformed or truncated definition data ends here as an EReadError, while trouble on the writing
// side is raised as EFCreateError. Being noreturn, it lets a check stand as a plain if without a
// return after it.
[[noreturn]] void RaiseStreamError(const QString& detail)
{
    throw EReadError(QStringLiteral("Fout bij het lezen van de rapportdefinitie: %1").arg(detail));
}

[[noreturn]] void RaiseTruncated()
{
    RaiseStreamError(QStringLiteral("onverwacht einde van de gegevens"));
}

// Bytes between the position and the end, -1 when the device cannot tell.
qint64 BytesLeft(const QIODevice& stream)
{
    // A sequential device has no usable size or position, so the callers take -1 as unknown and
    // rely on ReadExact to notice the end.
    if (stream.isSequential())
        return -1;
    return std::max<qint64>(0, stream.size() - stream.pos());
}

// Fills the whole buffer or throws. A size of 0 returns at once without touching the device.
void ReadExact(QIODevice& stream, char* data, qint64 size)
{
    qint64 done = 0;
    // A device may hand over less than was asked, so the loop goes on from where the last read
    // stopped. Zero bytes counts as the end just like an error, otherwise the loop would spin on
    // an exhausted device.
    while (done < size) {
        const qint64 n = stream.read(data + done, size - done);
        if (n <= 0)
            RaiseTruncated();
        done += n;
    }
}

qint32 ReadInt32(QIODevice& stream)
{
    char bytes[4];
    ReadExact(stream, bytes, 4);
    // The byte order is fixed by the format and not by the machine; WriteInt32 is the counterpart,
    // and the two must change together.
    return qFromLittleEndian<qint32>(bytes);
}

void WriteExact(QIODevice& stream, const QByteArray& bytes)
{
    // A short write counts as a failure as well, so a full disk cannot leave a cut-off definition
    // unnoticed.
    if (stream.write(bytes) != bytes.size())
        throw EFCreateError(QStringLiteral("Fout bij het schrijven van de rapportdefinitie: %1").arg(stream.errorString()));
}

void WriteInt32(QIODevice& stream, qint32 value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    WriteExact(stream, QByteArray(bytes, 4));
}

// Refuses a size before anything is allocated or skipped for it. With 120 bytes left, a size of
// 500 throws here; on a sequential device only the sign can be checked.
void CheckBlockSize(const QIODevice& stream, qint32 size)
{
    if (size < 0)
        RaiseStreamError(QStringLiteral("ongeldige bloklengte %1").arg(size));
    const qint64 left = BytesLeft(stream);
    if (left >= 0 && size > left)
        RaiseStreamError(QStringLiteral("bloklengte %1 voorbij het einde van de gegevens").arg(size));
}

// Exactly size bytes of block data. The size was checked against what the
// device holds; a device that cannot tell is read piece by piece, so a false
// size costs no more memory than the data that really arrives.
QByteArray ReadBlockBytes(QIODevice& stream, qint32 size)
{
    CheckBlockSize(stream, size);
    QByteArray bytes;
    constexpr qint64 chunk = 1024 * 1024;
    // Each round grows the array by one chunk at most and fills it before growing again. A block
    // of 2.5 MiB takes three rounds: 1 MiB, 1 MiB and 0.5 MiB.
    while (bytes.size() < size) {
        const qint64 part = std::min<qint64>(chunk, size - bytes.size());
        const qsizetype at = bytes.size();
        bytes.resize(at + part);
        ReadExact(stream, bytes.data() + at, part);
    }
    return bytes;
}

void SkipBytes(QIODevice& stream, qint32 size)
{
    // Needed even though seek reports failure: a QFile can be positioned past its end without an
    // error, so a false size would otherwise show up only at a later read.
    CheckBlockSize(stream, size);
    if (!stream.isSequential()) {
        if (!stream.seek(stream.pos() + size))
            RaiseTruncated();
        return;
    }
    // A sequential device cannot seek, so the bytes are read and dropped through a small fixed
    // buffer, however large the block is.
    char buffer[4096];
    qint64 left = size;
    while (left > 0) {
        const qint64 part = std::min<qint64>(left, sizeof buffer);
        ReadExact(stream, buffer, part);
        left -= part;
    }
}

// Gives an open buffer that stands at position 0. The data must be set before opening, because
// QBuffer refuses setData while it is open.
std::unique_ptr<QBuffer> MemoryStream(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

// The whole content of a stream, from its start, whatever its position; the
// position is kept.
QByteArray WholeContent(QIODevice& stream)
{
    // A QBuffer gives its bytes without being opened or moved. Any other device must be able to
    // seek, since the content is read from position 0.
    if (auto* buffer = qobject_cast<QBuffer*>(&stream))
        return buffer->data();
    // A closed device is opened here and stays open afterwards.
    if (!stream.isOpen() && !stream.open(QIODevice::ReadOnly))
        throw EFCreateError(QStringLiteral("Fout bij het lezen van een blok: %1").arg(stream.errorString()));
    const qint64 pos = stream.pos();
    if (!stream.seek(0))
        throw EFCreateError(QStringLiteral("Fout bij het lezen van een blok: %1").arg(stream.errorString()));
    QByteArray bytes = stream.readAll();
    stream.seek(pos);
    return bytes;
}

void WriteBlock(QIODevice& stream, qint32 type, const QByteArray& bytes)
{
    // The size field holds 32 bits with a sign, so a larger block cannot be described. The check
    // comes before the type is written, so no half block precedes the exception.
    if (bytes.size() > std::numeric_limits<qint32>::max())
        throw EFCreateError(QStringLiteral("Fout bij het schrijven van de rapportdefinitie: blok %1 is te groot").arg(type));
    WriteInt32(stream, type);
    WriteInt32(stream, static_cast<qint32>(bytes.size()));
    WriteExact(stream, bytes);
}

// Collects in memory what the callback writes. WriteBlock needs this because the size stands
// before the data, and is not known until everything has been produced.
template <class F>
QByteArray Serialise(F&& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return buffer.data();
}

// Reads the header of a definition: the version (any) and the block count.
qint32 ReadHeader(QIODevice& stream, qint32* version = nullptr)
{
    const qint32 v = ReadInt32(stream);
    if (version)
        *version = v;
    const qint32 count = ReadInt32(stream);
    if (count < 0)
        RaiseStreamError(QStringLiteral("ongeldig aantal blokken %1").arg(count));
    return count;
}

// Shared by LoadBlock and ExtractRTF, so both read the text in the code page that SaveToStream
// encodes it in.
QString RTFText(const QByteArray& bytes)
{
    return Win1252::Decode(bytes);
}

template <class TItem, class TColl>
int IndexOfName(const TColl& coll, const QString& name)
{
    // Searches from the back without regard to case, so when two items carry the same name the
    // last one is found.
    for (int i = coll.Count() - 1; i >= 0; --i) {
        if (coll.Items(i)->Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The collection header and the items that are stored with the definition.
template <class TColl>
void SaveStreamable(const TColl& coll, QIODevice& stream)
{
    // The count stands before the items, so it takes a pass of its own. With three items of which
    // one does not allow streaming, 2 is written and two items follow; AllowStream must give the
    // same answer in both passes.
    int count = 0;
    for (int i = 0; i < coll.Count(); ++i) {
        if (coll.Items(i)->AllowStream())
            ++count;
    }
    Streamcoll::ColWriteInteger(stream, coll.CurrentVersion());
    Streamcoll::ColWriteInteger(stream, count);
    for (int i = 0; i < coll.Count(); ++i) {
        if (coll.Items(i)->AllowStream())
            coll.Items(i)->SaveToStream(stream);
    }
}

} // namespace

// ---------------------------------------------------------------- TReportParam

TReportParam::TReportParam() = default;

TReportParam::~TReportParam() = default;

// Switching the type throws away the value, because it was entered for the old type. Setting the
// same type again returns early and keeps everything.
void TReportParam::SetParamType(TParamType value)
{
    if (value == FParamType)
        return;
    // These checks look at the old type, so they have to run before FParamType is overwritten
    // below.
    if (FParamType == ptLookup)
        FLookupName.clear();
    if (FParamType == ptCombo)
        FElements.Clear();
    FValue.clear();
    FParamType = value;
}

void TReportParam::SetElements(const TStringList& value)
{
    FElements.Assign(value);
}

void TReportParam::SetElements(const QStringList& value)
{
    // AddStrings appends, so the list is emptied first to make this a replacement.
    FElements.Clear();
    FElements.AddStrings(value);
}

void TReportParam::Assign(const TReportParam& source)
{
    if (&source == this)
        return;
    FParamType = source.FParamType;
    FName = source.FName;
    FDescription = source.FDescription;
    FValue = source.FValue;
    FLookupName = source.FLookupName;
    FElements.Assign(source.FElements);
    FFromTemplate = source.FFromTemplate;
}

// Recognises a parameter by a fixed set of names, without regard to case, so "customfields" counts
// as well. The parameter type plays no part.
bool TReportParam::IsCustomization() const
{
    static constexpr const char* names[] = {"CustomFields", "CustomTables", "CustomWhereClause", "CustomOrderBy"};
    return std::any_of(std::begin(names), std::end(names), [this](const char* n) {
        return FName.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    });
}

// Reads in exactly the order in which SaveToStream writes. The type comes first because it decides
// which optional text follows: a lookup name for ptSearch and ptLookup, the elements for ptCombo,
// nothing for the others.
void TReportParam::LoadFromStream(QIODevice& stream, int version)
{
    TStreamCollectionItem::LoadFromStream(stream, version);
    FParamType = static_cast<TParamType>(ReadInteger(stream));
    FName = ReadString(stream);
    FDescription = ReadString(stream);
    FValue = ReadString(stream);
    if (FParamType == ptSearch || FParamType == ptLookup)
        FLookupName = ReadString(stream);
    if (FParamType == ptCombo)
        FElements.SetText(ReadString(stream));
}

void TReportParam::SaveToStream(QIODevice& stream) const
{
    TStreamCollectionItem::SaveToStream(stream);
    WriteInteger(stream, FParamType);
    WriteString(stream, FName);
    WriteString(stream, FDescription);
    WriteString(stream, FValue);
    if (FParamType == ptSearch || FParamType == ptLookup)
        WriteString(stream, FLookupName);
    // The elements go out as one text with line breaks and are split again by SetText on loading.
    // The condition must stay equal to the one in LoadFromStream, or all later items are read from
    // the wrong position.
    if (FParamType == ptCombo)
        WriteString(stream, FElements.Text());
}

TReportParams::TReportParams() = default;

TReportParams::~TReportParams() = default;

int TReportParams::IndexOfParam(const QString& name) const
{
    return IndexOfName<TReportParam>(*this, name);
}

TReportParam* TReportParams::FindParam(const QString& name) const
{
    const int i = IndexOfParam(name);
    return i < 0 ? nullptr : Params(i);
}

// For callers that cannot go on without the parameter: an unknown name throws, where FindParam
// gives null.
TReportParam* TReportParams::ParamByName(const QString& name) const
{
    TReportParam* p = FindParam(name);
    if (!p)
        throw EReportFileError(Sysutils::Format(S(Reportengine::Appmsg::SErrNoSuchParam), {name}));
    return p;
}

void TReportParams::SaveToStream(QIODevice& stream) const
{
    SaveStreamable(*this, stream);
}

qint64 TReportParams::MinItemStreamSize() const
{
    // type, then the lengths of name, description and value
    return 4 * sizeof(qint32);
}

// ---------------------------------------------------------------- TReportData

TReportData::TReportData() = default;

TReportData::~TReportData() = default;

// The source is dropped with the old type, so a source set before the type is lost. Set the type
// first and the source after it.
void TReportData::SetDataType(TReportDataType value)
{
    if (value == FDataType)
        return;
    FSource.clear();
    FDataType = value;
}

void TReportData::Assign(const TReportData& source)
{
    if (&source == this)
        return;
    FDataType = source.FDataType;
    FName = source.FName;
    FDescription = source.FDescription;
    FSource = source.FSource;
    FMaster = source.FMaster;
    FData = source.FData;
    FSortFields = source.FSortFields;
    FSortDescFields = source.FSortDescFields;
    FFilterFields = source.FFilterFields;
    FEnabled = source.FEnabled;
    FFromTemplate = source.FFromTemplate;
}

// Reads both layouts. The version is the one SaveStreamable puts in the collection header, while
// SaveToStream writes just the newest layout.
void TReportData::LoadFromStream(QIODevice& stream, int version)
{
    TStreamCollectionItem::LoadFromStream(stream, version);
    FDataType = static_cast<TReportDataType>(ReadInteger(stream));
    FName = ReadString(stream);
    FDescription = ReadString(stream);
    FSource = ReadString(stream);
    FMaster = ReadString(stream);
    // Version 0 stored no enabled flag and no sort or filter fields, so the item ends after the
    // master. Such a data source counts as enabled.
    if (version < 1) {
        FEnabled = true;
        return;
    }
    FEnabled = ReadBoolean(stream);
    if (FDataType == rdtFile) {
        FSortFields = ReadString(stream);
        FSortDescFields = ReadString(stream);
        FFilterFields = ReadString(stream);
    }
}

void TReportData::SaveToStream(QIODevice& stream) const
{
    TStreamCollectionItem::SaveToStream(stream);
    WriteInteger(stream, FDataType);
    WriteString(stream, FName);
    WriteString(stream, FDescription);
    WriteString(stream, FSource);
    WriteString(stream, FMaster);
    WriteBoolean(stream, FEnabled);
    // Sort and filter fields are stored for rdtFile alone. For other types they exist in memory
    // but do not survive a save and load.
    if (FDataType == rdtFile) {
        WriteString(stream, FSortFields);
        WriteString(stream, FSortDescFields);
        WriteString(stream, FFilterFields);
    }
}

TReportDatas::TReportDatas() = default;

TReportDatas::~TReportDatas() = default;

int TReportDatas::IndexOfData(const QString& name) const
{
    return IndexOfName<TReportData>(*this, name);
}

TReportData* TReportDatas::FindData(const QString& name) const
{
    const int i = IndexOfData(name);
    return i < 0 ? nullptr : Data(i);
}

// Throws on an unknown name, where FindData gives null.
TReportData* TReportDatas::DataByName(const QString& name) const
{
    TReportData* d = FindData(name);
    if (!d)
        throw EReportFileError(Sysutils::Format(S(Reportengine::Appmsg::SErrNoSuchDataSource), {name}));
    return d;
}

void TReportDatas::SaveToStream(QIODevice& stream) const
{
    SaveStreamable(*this, stream);
}

qint64 TReportDatas::MinItemStreamSize() const
{
    // type, then the lengths of name, description, source and master
    return 5 * sizeof(qint32);
}

// ---------------------------------------------------------------- TReportOptions

TReportOptions::TReportOptions() = default;

TReportOptions::~TReportOptions() = default;

void TReportOptions::Assign(const TReportOptions& source)
{
    if (&source == this)
        return;
    FDataTypes = source.FDataTypes;
    FName = source.FName;
    FAuthor = source.FAuthor;
    FVersion = source.FVersion;
    FDescription = source.FDescription;
    FSingleDataSource = source.FSingleDataSource;
    FCode = source.FCode;
}

// Everything is read into locals before the first member is set, so a read that throws halfway
// leaves the options as they were.
void TReportOptions::LoadFromStream(QIODevice& stream)
{
    Streamcoll::ColReadInteger(stream); // the options version tells nothing yet
    const quint32 mask = static_cast<quint32>(Streamcoll::ColReadInteger(stream));
    const QString name = Streamcoll::ColReadString(stream);
    const QString author = Streamcoll::ColReadString(stream);
    const QString version = Streamcoll::ColReadString(stream);
    const QString description = Streamcoll::ColReadString(stream);
    // The set of data types travels as a bit mask in one integer, so the bit that belongs to a
    // type is part of the stored format.
    FDataTypes = TReportDataTypes::FromMask(mask);
    FName = name;
    FAuthor = author;
    FVersion = version;
    FDescription = description;
}

void TReportOptions::SaveToStream(QIODevice& stream) const
{
    // The options version, which LoadFromStream reads and passes over. It still has to be written,
    // since the mask is expected right after it.
    Streamcoll::ColWriteInteger(stream, 1);
    Streamcoll::ColWriteInteger(stream, static_cast<qint32>(FDataTypes.Mask()));
    Streamcoll::ColWriteString(stream, FName);
    Streamcoll::ColWriteString(stream, FAuthor);
    Streamcoll::ColWriteString(stream, FVersion);
    Streamcoll::ColWriteString(stream, FDescription);
}

// ---------------------------------------------------------------- customisation

QUMO_BEGIN_CLASS(TCustomReportField, TCollectionItem)
    .String("DisplayName", &TCustomReportField::DisplayName, &TCustomReportField::SetDisplayName)
    .String("FieldNames", &TCustomReportField::FieldNames, &TCustomReportField::SetFieldNames)
    .String("Category", &TCustomReportField::Category, &TCustomReportField::SetCategory)
    .String("Formula", &TCustomReportField::Formula, &TCustomReportField::SetFormula)
    .String("TableNames", &TCustomReportField::TableNames, &TCustomReportField::SetTableNames)
    .Curr("Width", &TCustomReportField::Width, &TCustomReportField::SetWidth)
    .String("Header", &TCustomReportField::Header, &TCustomReportField::SetHeader)
    .String("WhereClause", &TCustomReportField::WhereClause, &TCustomReportField::SetWhereClause)
QUMO_END_CLASS

TCustomReportField::TCustomReportField() = default;

TCustomReportField::~TCustomReportField() = default;

// Refuses an expression name that another field of the collection already has, provided the
// collection asks for the check. If another field holds "a.Code, b.Naam", setting "c.Code" here
// throws on Code. An empty or unchanged value is not checked, and neither is a field outside such
// a collection.
void TCustomReportField::SetFieldNames(const QString& value)
{
    if (value != FFieldNames && !value.isEmpty()) {
        const auto* fields = dynamic_cast<const TCustomReportFields*>(Collection());
        if (fields && fields->CheckDuplicates()) {
            for (const QString& name : ExpressionNames(value)) {
                // The field itself is skipped, so it may keep names it already had. The exception
                // comes before the assignment below, which leaves the old value in place.
                if (fields->IndexOfFieldNames(name, this) >= 0)
                    throw ECustomization(Sysutils::Format(QStringLiteral("Veld komt 2 maal voor: %s"), {name}));
            }
        }
    }
    FFieldNames = value;
}

QString TCustomReportField::Header() const
{
    // The display name stands in for an absent header. CustomHeader builds on this, so the order
    // of preference is custom header, header, display name.
    return FHeader.isEmpty() ? DisplayName() : FHeader;
}

Currency TCustomReportField::CustomWidth() const
{
    // Only a custom width above zero overrides the normal width; zero means that none was chosen.
    return FCustomWidth > Currency() ? FCustomWidth : FWidth;
}

QString TCustomReportField::CustomHeader() const
{
    return FCustomHeader.isEmpty() ? Header() : FCustomHeader;
}

// The members are copied directly and not through the setters, so the duplicate check of
// SetFieldNames does not run. A source of another class is left to the base class.
void TCustomReportField::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TCustomReportField*>(&source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    if (other == this)
        return;
    FCategory = other->FCategory;
    FDisplayName = other->FDisplayName;
    FFieldNames = other->FFieldNames;
    FFormula = other->FFormula;
    FHeader = other->FHeader;
    FTableNames = other->FTableNames;
    FWhereClause = other->FWhereClause;
    FWidth = other->FWidth;
}

// Reduces a list of SQL field expressions to the names they come out under: the alias if there is
// one, and without the table prefix. "a.Naam as Klant, b.Code" splits in two; the first has " as "
// at 6 and keeps the text from 10, "Klant", the second loses "b." and gives "Code". Empty pieces
// are dropped.
QStringList TCustomReportField::ExpressionNames(const QString& fieldNames)
{
    QStringList result;
    for (QString piece : fieldNames.split(QLatin1Char(','))) {
        // The alias is searched in a lower-case copy so that AS matches too, while the name itself
        // is cut from the original piece and keeps its case.
        const qsizetype as = piece.toLower().indexOf(QLatin1String(" as "));
        if (as >= 0)
            piece = piece.mid(as + 4);
        const qsizetype dot = piece.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            piece = piece.mid(dot + 1);
        piece = piece.trimmed();
        if (!piece.isEmpty())
            result.append(piece);
    }
    return result;
}

TCustomReportFields::TCustomReportFields() = default;

TCustomReportFields::~TCustomReportFields() = default;

int TCustomReportFields::IndexOfDisplayName(const QString& name, const TCustomReportField* skip) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        const TCustomReportField* f = Fields(i);
        if (f != skip && f->DisplayName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TCustomReportField* TCustomReportFields::FindByDisplayName(const QString& name) const
{
    const int i = IndexOfDisplayName(name);
    return i < 0 ? nullptr : Fields(i);
}

// Finds the last field whose names include all the wanted ones, without regard to case or order.
// Wanted "Code" matches a field with "a.Code, b.Naam", but wanted "Code, Prijs" does not, because
// Prijs is absent there.
int TCustomReportFields::IndexOfFieldNames(const QString& fieldNames, const TCustomReportField* skip) const
{
    const QStringList wanted = TCustomReportField::ExpressionNames(fieldNames);
    for (int i = Count() - 1; i >= 0; --i) {
        const TCustomReportField* f = Fields(i);
        if (f == skip)
            continue;
        const QStringList own = TCustomReportField::ExpressionNames(f->FieldNames());
        const bool all = std::all_of(wanted.begin(), wanted.end(),
                                     [&own](const QString& n) { return own.contains(n, Qt::CaseInsensitive); });
        if (all)
            return i;
    }
    return -1;
}

TCustomReportField* TCustomReportFields::FindByFieldNames(const QString& fieldNames) const
{
    const int i = IndexOfFieldNames(fieldNames);
    return i < 0 ? nullptr : Fields(i);
}

QUMO_BEGIN_CLASS(TCustomSortField, TCollectionItem)
    .String("DisplayName", &TCustomSortField::DisplayName, &TCustomSortField::SetDisplayName)
    .String("FieldNames", &TCustomSortField::FieldNames, &TCustomSortField::SetFieldNames)
QUMO_END_CLASS

TCustomSortField::TCustomSortField() = default;

TCustomSortField::~TCustomSortField() = default;

void TCustomSortField::SetDisplayName(const QString& value)
{
    // Only a rename is compared with the other items; the first name given to an item without one
    // is taken as it is. As the check precedes the assignment, a refused name leaves the old one
    // standing.
    if (value != FDisplayName && !FDisplayName.isEmpty()) {
        if (const auto* fields = dynamic_cast<const TCustomSortFields*>(Collection())) {
            for (int i = 0; i < fields->Count(); ++i) {
                const TCustomSortField* f = fields->Fields(i);
                if (f != this && f->DisplayName().compare(value, Qt::CaseInsensitive) == 0)
                    throw ECustomization(Sysutils::Format(QStringLiteral("Dubbele naam: %s"), {value}));
            }
        }
    }
    FDisplayName = value;
}

void TCustomSortField::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TCustomSortField*>(&source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    FDisplayName = other->FDisplayName;
    FFieldNames = other->FFieldNames;
}

TCustomSortFields::TCustomSortFields() = default;

TCustomSortFields::~TCustomSortFields() = default;

int TCustomSortFields::IndexOfDisplayName(const QString& name) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (Fields(i)->DisplayName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TCustomSortField* TCustomSortFields::FindDisplayName(const QString& name) const
{
    const int i = IndexOfDisplayName(name);
    return i < 0 ? nullptr : Fields(i);
}

QUMO_BEGIN_CLASS(TReportCustomization, TComponent)
    .Collection<TCustomReportFields>("CustomFields",
                                     [](TReportCustomization& c) { return &c.CustomFields(); })
    .Collection<TCustomSortFields>("SortFields", [](TReportCustomization& c) { return &c.SortFields(); })
    .Bool("AddOrderBy", &TReportCustomization::AddOrderBy, &TReportCustomization::SetAddOrderBy)
    .Bool("AddComma", &TReportCustomization::AddComma, &TReportCustomization::SetAddComma)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TReportCustomization)

TReportCustomization::TReportCustomization(TComponent* owner)
    : TComponent(owner)
    , FCustomFields(std::make_unique<TCustomReportFields>())
    , FSortFields(std::make_unique<TCustomSortFields>())
{
}

TReportCustomization::~TReportCustomization() = default;

void TReportCustomization::SetCustomFields(const TCustomReportFields& value)
{
    FCustomFields->Assign(value);
}

void TReportCustomization::SetSortFields(const TCustomSortFields& value)
{
    FSortFields->Assign(value);
}

// Empties both lists and leaves AddOrderBy and AddComma as they are.
void TReportCustomization::Clear()
{
    FCustomFields->Clear();
    FSortFields->Clear();
}

bool TReportCustomization::CanCustomize() const
{
    return FCustomFields->Count() > 0 || FSortFields->Count() > 0;
}

// The block holds object text, which goes to binary form and from there into this object. The
// lists are emptied first, so they stay empty if the conversion throws.
void TReportCustomization::LoadFromStream(QIODevice& stream)
{
    Clear();
    const QByteArray binary = Componenttext::ObjectTextToBinary(stream.readAll());
    Componentstream::BytesToObject(binary, this);
}

void TReportCustomization::SaveToStream(QIODevice& stream) const
{
    // The reverse of LoadFromStream: the object becomes binary first and then readable text.
    const QByteArray text = Componenttext::ObjectBinaryToText(Componentstream::ObjectToBytes(*this));
    WriteExact(stream, text);
}

// Each expression gets a comma in front, so the result can be put straight after an existing field
// list. "a.Code" and "b.Naam" give " , a.Code , b.Naam"; without fields the result is empty and
// adds nothing.
QString TReportCustomization::GetFieldsSQL(const QList<TCustomReportField*>& fields) const
{
    QString result;
    for (const TCustomReportField* f : fields)
        result += QLatin1String(" , ") + f->FieldNames();
    return result;
}

namespace {

// Joins the distinct texts with a space and nothing else, so a comma or AND that the SQL needs has
// to be in the texts themselves. ", Klant", ", artikel" and ", klant " give ", artikel , Klant":
// the third is trimmed, equals the first apart from case, and is dropped.
QString DistinctSorted(const QList<TCustomReportField*>& fields, const QString& (TCustomReportField::*get)() const)
{
    QStringList texts;
    for (const TCustomReportField* f : fields) {
        const QString t = (f->*get)().trimmed();
        if (!t.isEmpty() && !texts.contains(t, Qt::CaseInsensitive))
            texts.append(t);
    }
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return texts.join(QLatin1Char(' '));
}

} // namespace

QString TReportCustomization::GetTablesSQL(const QList<TCustomReportField*>& fields) const
{
    return DistinctSorted(fields, &TCustomReportField::TableNames);
}

QString TReportCustomization::GetWhereClauseSQL(const QList<TCustomReportField*>& fields) const
{
    return DistinctSorted(fields, &TCustomReportField::WhereClause);
}

// ---------------------------------------------------------------- TReportFile

TReportFile::TReportFile(TComponent* owner)
    : TComponent(owner)
    , FParams(std::make_unique<TReportParams>())
    , FReportData(std::make_unique<TReportDatas>())
    , FOptions(std::make_unique<TReportOptions>())
    , FCustomization(new TReportCustomization(this))
{
    // From here on SetFieldNames refuses a name that another field of this list has. LoadBlock
    // lifts the check while it loads a customisation.
    FCustomization->CustomFields().SetCheckDuplicates(true);
}

TReportFile::~TReportFile() = default;

void TReportFile::SetReportStream(std::unique_ptr<QIODevice> stream)
{
    FReportStream = std::move(stream);
}

void TReportFile::SetPictureData(std::unique_ptr<QIODevice> stream)
{
    FPictureData = std::move(stream);
}

// The file name is taken over last, so a load that throws keeps the old name. Blocks read before
// the failure have already replaced their parts by then.
void TReportFile::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(Sysutils::Format(QStringLiteral("Kan bestand \"%s\" niet openen: %s"),
                                           {fileName, file.errorString()}));
    }
    LoadFromStream(file);
    FFileName = fileName;
}

void TReportFile::SaveToFile(const QString& fileName)
{
    // Written aside and put in place at the end, so a failure leaves the old
    // definition as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EFCreateError(Sysutils::Format(QStringLiteral("Kan bestand \"%s\" niet aanmaken: %s"),
                                             {fileName, file.errorString()}));
    }
    // When this throws, commit is not reached and QSaveFile discards what was written so far.
    // FFileName changes only after a successful commit.
    SaveToStream(file);
    if (!file.commit()) {
        throw EFCreateError(Sysutils::Format(QStringLiteral("Kan bestand \"%s\" niet schrijven: %s"),
                                             {fileName, file.errorString()}));
    }
    FFileName = fileName;
}

// The stream must stand at the start of a definition. Parts whose block is absent keep what they
// had, except the report and picture streams.
void TReportFile::LoadFromStream(QIODevice& stream)
{
    // These two may have no block in the new definition, so they are dropped first; otherwise the
    // picture of the previous report would be saved with this one.
    FReportStream.reset();
    FPictureData.reset();
    const qint32 count = ReadHeader(stream, &FFileVersion);
    for (qint32 i = 0; i < count; ++i) {
        const qint32 type = ReadInt32(stream);
        const qint32 size = ReadInt32(stream);
        // Each block is taken from the stream in full and handled from its own buffer. A reader
        // that leaves bytes unread, or runs past its data, therefore cannot shift the position of
        // the next block.
        LoadBlock(type, MemoryStream(ReadBlockBytes(stream, size)));
    }
}

// Takes ownership of the data, so the picture and report blocks can be kept without a copy. For
// the other blocks the buffer is gone when this returns.
void TReportFile::LoadBlock(qint32 blockType, std::unique_ptr<QIODevice> data)
{
    switch (blockType) {
    case BlockParams:
        FParams->LoadFromStream(*data);
        break;
    case BlockPicture:
        FPictureData = std::move(data);
        break;
    case BlockRTF:
        // Without a list to fill, the object makes one of its own and points FRTF at it. A list
        // that FRTF already refers to is reused and its lines are replaced.
        if (!FRTF) {
            if (!FOwnRTF)
                FOwnRTF = std::make_unique<TStringList>();
            FRTF = FOwnRTF.get();
        }
        FRTF->SetText(RTFText(data->readAll()));
        break;
    case BlockReport:
        FReportStream = std::move(data);
        break;
    case BlockOptions:
        FOptions->LoadFromStream(*data);
        break;
    case BlockData:
        FReportData->LoadFromStream(*data);
        break;
    case BlockCustomization: {
        // A stored definition may hold fields that share an expression (older
        // files were never checked); they load, and the check comes back after.
        TCustomReportFields& fields = FCustomization->CustomFields();
        const bool check = fields.CheckDuplicates();
        fields.SetCheckDuplicates(false);
        // The check has to come back on both ways out; without the catch, a customisation that
        // fails to load would leave duplicates allowed for later edits.
        try {
            FCustomization->LoadFromStream(*data);
        } catch (...) {
            fields.SetCheckDuplicates(check);
            throw;
        }
        fields.SetCheckDuplicates(check);
        break;
    }
    default:
        // The handler gets the data for the length of the call only. Without a handler the block
        // is passed over, and as it is not kept it will be absent from the next save.
        if (OnUnknownBlock)
            OnUnknownBlock(*this, blockType, *data);
        break;
    }
}

// Writes the header and then the blocks. Everything that influences the count is settled before
// the first byte goes out, because the count cannot be corrected afterwards on a stream that does
// not seek.
void TReportFile::SaveToStream(QIODevice& stream)
{
    // Decided once and used for both the count and the block, so the two cannot disagree.
    const bool withRTF = FRTF && FRTF->Count() > 0;
    qint32 extra = 0;
    if (OnExtraBlockCount)
        OnExtraBlockCount(*this, extra);
    // A handler may leave a negative number behind, which would make the count lower than the
    // blocks really written.
    extra = std::max<qint32>(extra, 0);

    // Five blocks are written whatever the content: parameters, report, options, data and
    // customisation. With a picture, no RTF text and two extra blocks the count becomes 5 + 1 + 0
    // + 2 = 8.
    const qint32 count = 5 + (FPictureData ? 1 : 0) + (withRTF ? 1 : 0) + extra;
    WriteInt32(stream, WrittenFileVersion);
    WriteInt32(stream, count);
    WriteBlock(stream, BlockParams, Serialise([this](QIODevice& d) { FParams->SaveToStream(d); }));
    if (FPictureData)
        WriteBlock(stream, BlockPicture, WholeContent(*FPictureData));
    if (withRTF)
        WriteBlock(stream, BlockRTF, Win1252::Encode(FRTF->Text()));
    // The report block is written even without a report, with size 0, as it is one of the five
    // counted above.
    WriteBlock(stream, BlockReport, FReportStream ? WholeContent(*FReportStream) : QByteArray());
    WriteBlock(stream, BlockOptions, Serialise([this](QIODevice& d) { FOptions->SaveToStream(d); }));
    WriteBlock(stream, BlockData, Serialise([this](QIODevice& d) { FReportData->SaveToStream(d); }));
    WriteBlock(stream, BlockCustomization, Serialise([this](QIODevice& d) { FCustomization->SaveToStream(d); }));
    QBuffer scratch;
    for (qint32 k = 0; k < extra; ++k) {
        // The buffer is reused, and setData works only on a closed one. Without closing, the bytes
        // of the previous extra block would remain.
        scratch.close();
        scratch.setData(QByteArray());
        scratch.open(QIODevice::ReadWrite);
        qint32 type = -1;
        if (OnExtraBlock)
            OnExtraBlock(*this, k, type, scratch);
        // Written even when the handler supplied nothing, then as an empty block of type -1,
        // because the header has already promised it. The whole buffer is taken, wherever the
        // handler left its position.
        WriteBlock(stream, type, scratch.data());
    }
}

// ---------------------------------------------------------------- catalogue

TReportFileInfo::TReportFileInfo() = default;

TReportFileInfo::~TReportFileInfo() = default;

TReportFileInfos::TReportFileInfos() = default;

TReportFileInfos::~TReportFileInfos() = default;

TReportFileInfo* TReportFileInfos::Infos(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index (%1) out of bounds").arg(index));
    return FItems.at(static_cast<size_t>(index)).get();
}

// The list owns the entry and hands out a plain pointer. Entries are allocated one by one, so the
// pointer stays valid while the list grows, until Delete or Clear removes the entry.
TReportFileInfo* TReportFileInfos::Add()
{
    auto info = std::make_unique<TReportFileInfo>();
    info->FCollection = this;
    FItems.push_back(std::move(info));
    return FItems.back().get();
}

void TReportFileInfos::Delete(int index)
{
    // Called for its range check alone: a bad index throws here before it is used in the iterator
    // arithmetic.
    Infos(index);
    FItems.erase(FItems.begin() + index);
}

void TReportFileInfos::Clear()
{
    FItems.clear();
}

void TReportFileInfos::SetBaseDir(const QString& value)
{
    FBaseDir = value;
    // The closing separator makes the prefix test in NewInfo stop at a folder name. Without it,
    // base "rapporten" would also match "rapportenOud/x.arf". An empty value stays empty and means
    // no base folder.
    if (!FBaseDir.isEmpty() && !FBaseDir.endsWith(QLatin1Char('/')) && !FBaseDir.endsWith(QDir::separator()))
        FBaseDir += QDir::separator();
}

// Adds to the entries already present; call Clear first for a fresh list. Without a chosen kind,
// only .arf files are listed.
void TReportFileInfos::LoadFromDir(const QString& dir, bool recurse)
{
    SetBaseDir(dir);
    const TReportKinds kinds = FReportKinds.isEmpty() ? TReportKinds{rkArf} : FReportKinds;
    ListDir(dir, recurse, kinds);
}

void TReportFileInfos::ListDir(const QString& dir, bool recurse, TReportKinds kinds)
{
    // A folder reached twice (through a link back up the tree) is listed once,
    // so a link loop cannot make the listing endless.
    QSet<QString> visited;
    // Held in a std::function because the lambda calls itself by name. Subfolders are handled
    // before the files of the folder itself, so the deepest files come first in the list.
    std::function<void(const QString&)> list = [&](const QString& path) {
        const QDir folder(path);
        const QString canonical = folder.canonicalPath();
        if (!canonical.isEmpty()) {
            if (visited.contains(canonical))
                return;
            visited.insert(canonical);
        }
        if (recurse) {
            const QStringList subdirs = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
            for (const QString& sub : subdirs)
                list(folder.filePath(sub));
        }
        if (kinds.contains(rkArf)) {
            for (const QString& f : folder.entryList({QStringLiteral("*.arf")}, QDir::Files, QDir::Unsorted))
                AddFromFile(folder.filePath(f));
        }
        if (kinds.contains(rkWrp)) {
            for (const QString& f : folder.entryList({QStringLiteral("*.wrp")}, QDir::Files, QDir::Unsorted))
                AddFromWrpFile(folder.filePath(f));
        }
    };
    list(dir);
}

// Adds an entry with what the path alone tells, before the file is opened. The category is the
// folder below the base: with base "rapporten/", the file "rapporten/verkoop/maand.arf" gives
// "verkoop", and a file directly in the base gives an empty category.
TReportFileInfo* TReportFileInfos::NewInfo(TReportKind kind, const QString& fileName)
{
    TReportFileInfo* info = Add();
    info->SetReportKind(kind);
    info->SetFileName(QFileInfo(fileName).fileName());
    QString relative = fileName;
    if (!FBaseDir.isEmpty() && relative.startsWith(FBaseDir))
        relative = relative.mid(FBaseDir.size());
    else if (!FBaseDir.isEmpty())
        relative = QDir(FBaseDir).relativeFilePath(fileName);
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    info->SetCategory(slash < 0 ? QString() : relative.left(slash));
    return info;
}

// The entry stays in the list when reading fails, marked as damaged and with whatever was filled
// in before the failure. One unreadable file therefore does not end the listing of a folder.
TReportFileInfo* TReportFileInfos::AddFromFile(const QString& fileName)
{
    TReportFileInfo* info = NewInfo(rkArf, fileName);
    try {
        FillInfoFromFile(*info, fileName);
    } catch (...) {
        info->SetDamaged(true);
    }
    return info;
}

TReportFileInfo* TReportFileInfos::AddFromWrpFile(const QString& fileName)
{
    TReportFileInfo* info = NewInfo(rkWrp, fileName);
    try {
        // The file is read into a local first, so an entry that fails during extraction has just
        // its kind, file name and category.
        TWRPReportInfo wrp;
        Reportengine::Wrpreportinfo::ExtractReportInfo(fileName, wrp);
        info->SetDescription(wrp.Description);
        info->SetCode(wrp.ReportCode);
        info->SetName(wrp.Title);
        info->SetPassword(wrp.Password);
    } catch (...) {
        info->SetDamaged(true);
    }
    return info;
}

bool TReportFileInfos::FillInfoFromFile(TReportFileInfo& info, const QString& fileName)
{
    return Reportengine::Appreport::GetReportInfoFromFile(info, fileName);
}

// ---------------------------------------------------------------- free routines

namespace Reportengine::Appreport {

QString ReportParamTypeDescription(TParamType type)
{
    using namespace Reportengine::Appmsg;
    switch (type) {
    case ptInteger: return S(SIntegerParam);
    case ptSearch: return S(SSearchParam);
    case ptString: return S(SStringParam);
    case ptDate: return S(SDateParam);
    case ptsqlDate: return S(SSQLDateParam);
    case ptLookup: return S(SLookupParam);
    case ptCombo: return S(SComboParam);
    case ptBoolean: return S(SBooleanParam);
    }
    // Reached for a number that matches none of the types. The switch has no default, which lets a
    // compiler warn when a type is added without a description.
    return QString();
}

QString ReportDataTypeDescription(TReportDataType type)
{
    using namespace Reportengine::Appmsg;
    switch (type) {
    case rdtSimple: return S(SSimpleData);
    case rdtSQL: return S(SSQLData);
    case rdtProvider: return S(SProvider);
    case rdtFile: return S(SFileName);
    }
    return QString();
}

// Leaves the stream at the first data byte of the first block of the type and returns its size, or
// -1 if there is none; 0 is a block that exists but is empty. The stream must stand at the start
// of the definition, so rewind it before looking for another block.
qint32 SkipToBlock(QIODevice& stream, qint32 blockType)
{
    const qint32 count = ReadHeader(stream);
    for (qint32 i = 0; i < count; ++i) {
        const qint32 type = ReadInt32(stream);
        const qint32 size = ReadInt32(stream);
        if (type == blockType) {
            CheckBlockSize(stream, size);
            return size;
        }
        SkipBytes(stream, size);
    }
    return -1;
}

namespace {

// The data of the first block of the type, or nothing.
std::unique_ptr<QBuffer> ExtractBlock(QIODevice& stream, qint32 blockType)
{
    const qint32 size = SkipToBlock(stream, blockType);
    // Null means that the block is absent. An empty block gives an empty buffer instead, and
    // callers can tell the two apart.
    if (size < 0)
        return nullptr;
    return MemoryStream(ReadBlockBytes(stream, size));
}

// An empty dest simply takes over the buffer, which stands at its start. An existing device gets
// the bytes at its current position, and without a block dest is left untouched.
void ExtractBytes(QIODevice& stream, qint32 blockType, std::unique_ptr<QIODevice>& dest)
{
    std::unique_ptr<QBuffer> block = ExtractBlock(stream, blockType);
    if (!block)
        return;
    if (!dest) {
        dest = std::move(block);
        return;
    }
    WriteExact(*dest, block->data());
}

} // namespace

void ExtractReportOptions(QIODevice& stream, std::unique_ptr<TReportOptions>& options)
{
    if (!options)
        options = std::make_unique<TReportOptions>();
    ExtractReportOptions(stream, *options);
}

// Without an options block the given object keeps its values. The overload above differs only in
// creating the object when there is none, so it hands back an object even then.
void ExtractReportOptions(QIODevice& stream, TReportOptions& options)
{
    if (std::unique_ptr<QBuffer> block = ExtractBlock(stream, TReportFile::BlockOptions))
        options.LoadFromStream(*block);
}

void ExtractRTF(QIODevice& stream, TStringList* lines)
{
    if (!lines)
        return;
    if (std::unique_ptr<QBuffer> block = ExtractBlock(stream, TReportFile::BlockRTF))
        lines->SetText(RTFText(block->data()));
}

void ExtractPictureData(QIODevice& stream, std::unique_ptr<QIODevice>& dest)
{
    ExtractBytes(stream, TReportFile::BlockPicture, dest);
}

void ExtractReportStream(QIODevice& stream, std::unique_ptr<QIODevice>& dest)
{
    ExtractBytes(stream, TReportFile::BlockReport, dest);
}

void ExtractReportParams(QIODevice& stream, std::unique_ptr<TReportParams>& params)
{
    if (!params)
        params = std::make_unique<TReportParams>();
    // Without the block a newly made collection stays empty, and one passed in keeps its items. In
    // both cases the caller gets a collection, not null.
    if (std::unique_ptr<QBuffer> block = ExtractBlock(stream, TReportFile::BlockParams))
        params->LoadFromStream(*block);
}

void ExtractReportData(QIODevice& stream, std::unique_ptr<TReportDatas>& datas)
{
    if (!datas)
        datas = std::make_unique<TReportDatas>();
    if (std::unique_ptr<QBuffer> block = ExtractBlock(stream, TReportFile::BlockData))
        datas->LoadFromStream(*block);
}

// Walks all blocks but reads only the options into memory and skips over the data of the rest,
// which keeps listing a folder quick. Failure comes as an exception and not as false. Values whose
// block is absent are left as the entry had them.
bool GetReportInfoFromFile(TReportFileInfo& info, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(Sysutils::Format(QStringLiteral("Kan bestand \"%s\" niet openen: %s"),
                                           {fileName, file.errorString()}));
    }
    const qint32 count = ReadHeader(file);
    for (qint32 i = 0; i < count; ++i) {
        const qint32 type = ReadInt32(file);
        const qint32 size = ReadInt32(file);
        switch (type) {
        case TReportFile::BlockParams:
            // An empty parameter collection still stores its version and item count, two integers
            // of 4 bytes. Only a block larger than those 8 bytes can hold a parameter.
            info.SetHasParams(size > 8);
            SkipBytes(file, size);
            break;
        case TReportFile::BlockPicture:
            info.SetPreviewImage(size > 0);
            SkipBytes(file, size);
            break;
        case TReportFile::BlockRTF:
            info.SetHasText(size > 0);
            SkipBytes(file, size);
            break;
        case TReportFile::BlockOptions:
            if (size > 0) {
                std::unique_ptr<QBuffer> block = MemoryStream(ReadBlockBytes(file, size));
                TReportOptions options;
                options.LoadFromStream(*block);
                info.SetAuthor(options.Author());
                info.SetDescription(options.Description());
                info.SetVersion(options.Version());
                info.SetCode(options.Code());
                info.SetName(options.Name());
            } else {
                // Size 0 moves nothing. A negative size also ends up here and is refused by the
                // check in SkipBytes.
                SkipBytes(file, size);
            }
            break;
        default:
            // Skipping blocks of no interest, or of an unknown type, is what brings the position
            // to the next type and size.
            SkipBytes(file, size);
            break;
        }
    }
    return true;
}

} // namespace Reportengine::Appreport
