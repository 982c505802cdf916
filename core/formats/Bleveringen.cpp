/*
 * Reads and writes a batch of deliveries as one binary stream, each class handling its own fields
 * and passing nested collections on to their own LoadItems and SaveItems. TLeveringen holds the
 * only version number; below it come bare counts followed by items, down to the quantities of an
 * identification. The stream carries no field tags, so each load must read exactly the fields, in
 * the order and types, that the matching save writes. Counts pass through ReadCount before items
 * are made, and loading appends to what a collection already holds.
 */
#include "formats/Bleveringen.h"

#include "rtl/Format.h"

#include <QIODevice>

#include <algorithm>

using namespace Streamcoll;

namespace Bleveringen {

namespace {

// The fewest bytes each kind of item takes in the stream: a count that
// cannot fit in what is left is corrupt, and is refused before any item
// is made for it.
constexpr qint64 MinLeveringSize = 4 + 4;
// Two Int32 fields, a Currency of 8 bytes and the 4-byte length of an empty string: 20 bytes. A
// field added to a stream layout has to be added to its minimum here too.
constexpr qint64 MinArtikelSize = 4 + 4 + 8 + 4;
constexpr qint64 MinIdentificatieSize = 4 + 4 + 1 + 4;
constexpr qint64 MinArtikelAantalSize = 4 + 8 + 8 + 4 + 4;

// Reads an item count and raises when it is negative or cannot be met by the stream. With 50 bytes
// left and items of at least 20 bytes, 2 is the highest count accepted, since the division drops
// the part of a third item.
qint32 ReadCount(QIODevice& stream, qint64 minItemSize)
{
    const qint32 count = ColReadInteger(stream);
    bool fits;
    // A sequential device cannot tell how much is still to come, so a fixed ceiling replaces the
    // comparison with the remaining bytes.
    if (stream.isSequential())
        fits = count <= MaxSequentialCount;
    else
        fits = count <= std::max<qint64>(0, stream.size() - stream.pos()) / minItemSize;
    // A negative count passes both comparisons above, so it needs its own test.
    if (count < 0 || !fits)
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal %d"), {count});
    return count;
}

} // namespace

ELeveringen::~ELeveringen() = default;

// ---------------------------------------------------------------- TArtikel

TArtikel::~TArtikel() = default;

void TArtikel::LoadFromStream(QIODevice& stream, int version)
{
    Q_UNUSED(version);
    FJ_ID = ReadInteger(stream);
    FAR_ID = ReadInteger(stream);
    FPrijs = ReadCurrency(stream);
    FKenmerk = ReadString(stream);
}

void TArtikel::SaveToStream(QIODevice& stream) const
{
    WriteInteger(stream, FJ_ID);
    WriteInteger(stream, FAR_ID);
    WriteCurrency(stream, FPrijs);
    WriteString(stream, FKenmerk);
}

// ---------------------------------------------------------------- TArtikelAantal

TArtikelAantal::~TArtikelAantal() = default;

void TArtikelAantal::LoadFromStream(QIODevice& stream, int version)
{
    Q_UNUSED(version);
    FCDD_ID = ReadInteger(stream);
    FOudAantal = ReadCurrency(stream);
    FNieuwAantal = ReadCurrency(stream);
    FAfwVM = ReadString(stream);
    FAfwNM = ReadString(stream);
}

void TArtikelAantal::SaveToStream(QIODevice& stream) const
{
    WriteInteger(stream, FCDD_ID);
    WriteCurrency(stream, FOudAantal);
    WriteCurrency(stream, FNieuwAantal);
    WriteString(stream, FAfwVM);
    WriteString(stream, FAfwNM);
}

// ---------------------------------------------------------------- nested collections

namespace {

// Appends the counted items. Add comes before the load, so when an item raises halfway it is
// already in the collection, with the fields read so far.
template <class TCollection>
void LoadInto(TCollection& collection, QIODevice& stream, int version, qint64 minItemSize)
{
    const qint32 count = ReadCount(stream, minItemSize);
    for (qint32 i = 0; i < count; ++i)
        collection.Add()->LoadFromStream(stream, version);
}

template <class TCollection>
void SaveFrom(const TCollection& collection, QIODevice& stream)
{
    ColWriteInteger(stream, collection.Count());
    for (int i = 0; i < collection.Count(); ++i)
        collection.Items(i)->SaveToStream(stream);
}

} // namespace

TArtikelen::~TArtikelen() = default;

void TArtikelen::LoadItems(QIODevice& stream, int version)
{
    LoadInto(*this, stream, version, MinArtikelSize);
}

void TArtikelen::SaveItems(QIODevice& stream) const
{
    SaveFrom(*this, stream);
}

TArtikelAantallen::~TArtikelAantallen() = default;

void TArtikelAantallen::LoadItems(QIODevice& stream, int version)
{
    LoadInto(*this, stream, version, MinArtikelAantalSize);
}

void TArtikelAantallen::SaveItems(QIODevice& stream) const
{
    SaveFrom(*this, stream);
}

TIdentificaties::~TIdentificaties() = default;

void TIdentificaties::LoadItems(QIODevice& stream, int version)
{
    LoadInto(*this, stream, version, MinIdentificatieSize);
}

void TIdentificaties::SaveItems(QIODevice& stream) const
{
    SaveFrom(*this, stream);
}

// ---------------------------------------------------------------- TIdentificatie

TIdentificatie::TIdentificatie()
    : FArtikelAantallen(std::make_unique<TArtikelAantallen>())
{
}

TIdentificatie::~TIdentificatie() = default;

void TIdentificatie::LoadFromStream(QIODevice& stream, int version)
{
    FJ_ID = ReadInteger(stream);
    FID_ID = ReadInteger(stream);
    FModified = ReadBoolean(stream);
    // Appends, so an identification that already holds quantities keeps them in front of the
    // loaded ones.
    FArtikelAantallen->LoadItems(stream, version);
}

void TIdentificatie::SaveToStream(QIODevice& stream) const
{
    WriteInteger(stream, FJ_ID);
    WriteInteger(stream, FID_ID);
    WriteBoolean(stream, FModified);
    FArtikelAantallen->SaveItems(stream);
}

// ---------------------------------------------------------------- TLevering

TLevering::TLevering()
    : FArtikelen(std::make_unique<TArtikelen>())
    , FIdentificaties(std::make_unique<TIdentificaties>())
{
}

TLevering::~TLevering() = default;

// Articles come first and identifications second; both are bare counted lists, so nothing in the
// stream would reveal a swap.
void TLevering::LoadFromStream(QIODevice& stream, int version)
{
    FArtikelen->LoadItems(stream, version);
    FIdentificaties->LoadItems(stream, version);
}

void TLevering::SaveToStream(QIODevice& stream) const
{
    FArtikelen->SaveItems(stream);
    FIdentificaties->SaveItems(stream);
}

// ---------------------------------------------------------------- TLeveringen

TLeveringen::TLeveringen() = default;

TLeveringen::~TLeveringen() = default;

void TLeveringen::LoadFromStream(QIODevice& stream)
{
    const qint32 version = ColReadInteger(stream);
    // Version 0 was written with the same layout; a negative one is corrupt.
    if (version < 0 || version > 1) {
        throw ELeveringen(Sysutils::Format(QStringLiteral("Ongeldige gegevensstroom: %d is geen geldig versienummer."),
                                           {version}));
    }
    // The smallest delivery is two counts of zero, 8 bytes.
    const qint32 count = ReadCount(stream, MinLeveringSize);
    for (qint32 i = 0; i < count; ++i)
        Add()->LoadFromStream(stream, 1);
}

// An empty batch still writes the version and a count of 0.
void TLeveringen::SaveToStream(QIODevice& stream) const
{
    ColWriteInteger(stream, 1);
    SaveFrom(*this, stream);
}

} // namespace Bleveringen
