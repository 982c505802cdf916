/*
 * Reads and writes the column lists of report forms as byte streams, fills a form from a dataset's
 * current record, and moves standard forms to and from an ini file. A blob reaches a column list
 * through LoadFromBlobField and then LoadFromStream, where each column checks its own byte. Lists
 * own their items and hand out plain pointers, which survive growth of the list but not removal of
 * the item. Stream loading appends, so a caller that wants replacement clears first.
 */
#include "Rapportformulier.h"

#include "Blobstream.h"
#include "Rapporten.h"

#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"


namespace Rapportformulier {

TKolomType StrToKolomType(const QString& text)
{
    // A type's number is also its place in ColTypeNames, so the enum and that array must keep the
    // same order: "ATTITUDE" matches at t = 2 and gives ktAttitude.
    for (int t = ktPunt; t <= ktAttitude; ++t) {
        if (text.compare(QLatin1String(ColTypeNames[t]), Qt::CaseInsensitive) == 0)
            return TKolomType(t);
    }
    throw ERapporten(QStringLiteral("Ongeldig kolom type:"));
}

} // namespace Rapportformulier

// ====================================================================== columns

void TKolombeschrijving::LoadFromStream(QIODevice& stream, int version)
{
    Q_UNUSED(version);
    // Read as signed, a byte of 0xFF becomes -1 and fails the lower bound below; a byte of 3 fails
    // the upper one.
    const qint8 type = static_cast<qint8>(Streamcoll::ColReadByte(stream));
    if (type < ktPunt || type > ktAttitude)
        throw ERapporten(Sysutils::Format(QStringLiteral("Ongeldig kolom type in de kolombeschrijving: %d"), {int(type)}));
    FKolomType = TKolomType(type);
}

void TKolombeschrijving::SaveToStream(QIODevice& stream) const
{
    Streamcoll::ColWriteByte(stream, static_cast<quint8>(static_cast<qint8>(FKolomType)));
}

TKolombeschrijvingen::TKolombeschrijvingen() = default;
TKolombeschrijvingen::~TKolombeschrijvingen() = default;

TKolombeschrijving* TKolombeschrijvingen::Kolom(int index) const
{
    if (index < 0 || index >= Count())
        Rapporten::RaiseIndexError(index, Count());
    return FItems[size_t(index)].get();
}

TKolombeschrijving* TKolombeschrijvingen::AddKolom(TKolomType kolomType)
{
    FItems.push_back(std::make_unique<TKolombeschrijving>());
    FItems.back()->SetKolomType(kolomType);
    return FItems.back().get();
}

void TKolombeschrijvingen::Delete(int index)
{
    // Called for its range check alone: erasing at an iterator outside the list is undefined.
    Kolom(index);
    FItems.erase(FItems.begin() + index);
}

void TKolombeschrijvingen::Clear()
{
    FItems.clear();
}

void TKolombeschrijvingen::Assign(const TKolombeschrijvingen& source)
{
    // Without this test Clear would empty the source before it is copied.
    if (&source == this)
        return;
    Clear();
    for (const auto& item : source.FItems)
        AddKolom()->Assign(*item);
}

void TKolombeschrijvingen::LoadFromStream(QIODevice& stream)
{
    const qint32 version = Streamcoll::ColReadInteger(stream);
    const qint32 count = Streamcoll::ColReadInteger(stream);
    // A column takes one byte, so a count above the bytes left cannot be met: with 3 bytes left, a
    // count of 5 is refused before memory is reserved. A sequential device cannot tell its full
    // length, so there only the sign is tested.
    if (count < 0 || (!stream.isSequential() && count > stream.bytesAvailable()))
        throw ERapporten(Sysutils::Format(QStringLiteral("Ongeldige kolombeschrijving: %d kolommen"), {count}));
    // Read into a list of our own first, so a bad column adds nothing.
    std::vector<std::unique_ptr<TKolombeschrijving>> loaded;
    loaded.reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        loaded.push_back(std::make_unique<TKolombeschrijving>());
        loaded.back()->LoadFromStream(stream, version);
    }
    for (auto& item : loaded)
        FItems.push_back(std::move(item));
}

void TKolombeschrijvingen::SaveToStream(QIODevice& stream) const
{
    // The order must match LoadFromStream. The columns ktPunt and ktAttitude take 10 bytes:
    // version 4, count 4, then one byte 0 and one byte 2.
    Streamcoll::ColWriteInteger(stream, Rapportformulier::KolomStreamVersion);
    Streamcoll::ColWriteInteger(stream, Count());
    for (const auto& item : FItems)
        item->SaveToStream(stream);
}

void TKolombeschrijvingen::LoadFromBlobField(const TField& field)
{
    QByteArray bytes = field.AsBytes();
    if (bytes.isEmpty())
        return;
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

void TKolombeschrijvingen::SaveToBlobField(TField& field) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    field.SetAsBytes(bytes);
}

// ====================================================================== forms

TRapportFormulierFieldMap::TRapportFormulierFieldMap(TDataSet* dataSet) : TFieldMap(dataSet)
{
    // While the base constructor runs, a virtual call cannot reach this override, so the fields
    // are looked up here.
    TRapportFormulierFieldMap::InitFields();
}

TRapportFormulierFieldMap::~TRapportFormulierFieldMap() = default;

void TRapportFormulierFieldMap::InitFields()
{
    TFieldMap::InitFields();
    IDField = FieldByName(QStringLiteral("RF_ID"));
    CodeField = FieldByName(QStringLiteral("RF_CODE"));
    OmschrijvingField = FieldByName(QStringLiteral("RF_OMSCHRIJVING"));
    // This field and the two below may stay nullptr; test them before use, as LoadFromDataset
    // does.
    KolomBeschrijvingField = FindField(QStringLiteral("RF_KOLOM"));
    FormulierField = FindField(QStringLiteral("RF_FORMULIER"));
    OptiesField = FindField(QStringLiteral("RF_OPTIES"));
}

TRapportFormulier::TRapportFormulier() = default;
TRapportFormulier::~TRapportFormulier() = default;

void TRapportFormulier::LoadFromDataset(TDataSet& dataSet, const TRapportFormulierFieldMap& fieldMap)
{
    Q_UNUSED(dataSet);
    try {
        FID = fieldMap.IDField->IsNull() ? -1 : fieldMap.IDField->AsInteger();
    } catch (const Exception&) {
        FID = -1;
    }
    // Unlike the id and the description, a code that cannot be read raises to the caller.
    FCode = fieldMap.CodeField->AsString();
    try {
        FOmschrijving = fieldMap.OmschrijvingField->AsString();
    } catch (const Exception&) {
        FOmschrijving.clear();
    }
    if (fieldMap.KolomBeschrijvingField) {
        // The record's columns replace the form's: a form read again (or
        // from another record) must not keep the columns it had.
        FKolommen.Clear();
        // An empty blob leaves the form without columns. A refused column type raises from here,
        // before the template is touched.
        FKolommen.LoadFromBlobField(*fieldMap.KolomBeschrijvingField);
    }
    if (fieldMap.FormulierField) {
        ClearFormulier();
        FFormulier = fieldMap.FormulierField->AsBytes();
    }
}

TRapportFormulieren::TRapportFormulieren() = default;
TRapportFormulieren::~TRapportFormulieren() = default;

TRapportFormulier* TRapportFormulieren::Formulieren(int index) const
{
    if (index < 0 || index >= Count())
        Rapporten::RaiseIndexError(index, Count());
    return FItems[size_t(index)].get();
}

TRapportFormulier* TRapportFormulieren::Add()
{
    FItems.push_back(std::make_unique<TRapportFormulier>());
    return FItems.back().get();
}

void TRapportFormulieren::Delete(int index)
{
    Formulieren(index);
    FItems.erase(FItems.begin() + index);
}

void TRapportFormulieren::Clear()
{
    FItems.clear();
}

// ====================================================================== standard forms

void TStandardRapportFormulier::LoadFromIni(TCustomIniFile& ini, const QString& section)
{
    // The code is the section name itself, not a key, so SaveToIni writes it only through the
    // section it is given.
    FCode = section;
    FOmschrijving = ini.ReadString(section, QStringLiteral("Beschrijving"), QString());
    FFileName = ini.ReadString(section, QStringLiteral("Path"), QString());
}

void TStandardRapportFormulier::SaveToIni(TCustomIniFile& ini, const QString& section) const
{
    ini.WriteString(section, QStringLiteral("Beschrijving"), FOmschrijving);
    ini.WriteString(section, QStringLiteral("Path"), FFileName);
}

// The first name is the list section, the second the prefix of its numbered keys: Rapport1=ATTEST
// leads to section ATTEST, whose name becomes the form's code.
TStandardRapportFormulieren::TStandardRapportFormulieren()
    : TIniCollectionOf<TStandardRapportFormulier>(QStringLiteral("Rapporten"), QStringLiteral("Rapport"))
{
}

TStandardRapportFormulieren::~TStandardRapportFormulieren() = default;
