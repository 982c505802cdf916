/*
 * Turns rows of a dataset into message recipients. The manager looks up a registered type by its
 * code, creates a map or a collection from that type's factory, binds the map to a row source and
 * walks the rows, while the map reads its four bound fields from whatever row is current. The
 * source is the caller's dataset when it has the fields the map names, and otherwise rows fetched
 * from the server for the same ids. Registration must come before collecting, and InitFields
 * before a map's getters are of use.
 */
#include "messaging/Recipients.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QJsonArray>
#include <QJsonDocument>

// --- TRecipient

QString TRecipient::FullName() const
{
    // Trimming drops the joining space when one part is empty: "A" and "B" give "A B", while an
    // empty first name and "B" give " B" and then "B".
    return (FFirstName + QLatin1Char(' ') + FName).trimmed();
}

// Remark, status, status text and the main flag keep their values, so a newly added recipient
// stays msNotSent with main set.
void TRecipient::LoadFromMap(const TRecipientMap& map)
{
    FID = map.GetID();
    FFirstName = map.GetFirstName();
    FName = map.GetLastName();
    FAddress = map.GetAddress();
}

// --- TRecipientMap

TRecipientMap::TRecipientMap() = default;
TRecipientMap::~TRecipientMap() = default;

// Overwrites all four slots, so a map can be bound again to another dataset and a null dataset
// unbinds it. The map borrows the dataset and its fields, which must live as long as the getters
// are used.
void TRecipientMap::InitFields(TDataSet* dataset)
{
    FDataset = dataset;
    for (int f = rfID; f <= rfAddress; ++f) {
        const QString name = GetFieldName(TRecipientField(f));
        FFields[f] = (dataset != nullptr && !name.isEmpty()) ? dataset->FindField(name) : nullptr;
    }
}

// A field the map leaves unnamed does not count as missing; its getter then gives an empty text,
// or -1 for the id.
bool TRecipientMap::MissingFields(const TDataSet& dataset) const
{
    for (int f = rfID; f <= rfAddress; ++f) {
        const QString name = GetFieldName(TRecipientField(f));
        if (!name.isEmpty() && dataset.FindField(name) == nullptr)
            return true;
    }
    return false;
}

// The id field alone decides, because CollectRecipients can fetch the other fields from the server
// once it knows the ids.
bool TRecipientMap::HandlesDataset(const TDataSet& dataset) const
{
    const QString id = GetFieldName(rfID);
    return !id.isEmpty() && dataset.FindField(id) != nullptr;
}

TField* TRecipientMap::FindBound(const QString& name) const
{
    return FDataset != nullptr ? FDataset->FindField(name) : nullptr;
}

// An unbound id gives -1, the same value a new TRecipient starts with.
qint64 TRecipientMap::GetID() const
{
    return FFields[rfID] != nullptr ? FFields[rfID]->AsLargeInt() : -1;
}

QString TRecipientMap::GetFirstName() const
{
    return FFields[rfFirstName] != nullptr ? FFields[rfFirstName]->AsString().trimmed() : QString();
}

QString TRecipientMap::GetLastName() const
{
    return FFields[rfLastName] != nullptr ? FFields[rfLastName]->AsString().trimmed() : QString();
}

QString TRecipientMap::GetAddress() const
{
    return FFields[rfAddress] != nullptr ? FFields[rfAddress]->AsString().trimmed() : QString();
}

// --- TRecipients

TRecipients::TRecipients() = default;
TRecipients::~TRecipients() = default;

void TRecipients::MapToRecipients(TRecipientMap& map)
{
    AddFromMap(map);
}

// Creates a map just for the question. The plain list has an empty factory and therefore answers
// false without calling it.
bool TRecipients::HandlesDataset(const TDataSet& dataset) const
{
    const TMapFactory factory = GetFieldMapClass();
    return factory && factory()->HandlesDataset(dataset);
}

TRecipient* TRecipients::GetRecipient(int index) const
{
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(QStringLiteral("Ontvanger %d bestaat niet"), {index});
    return FItems.at(size_t(index)).get();
}

// The list owns the recipient. Since it stores pointers, the returned address stays valid while
// the list grows, until that recipient is deleted, the list is cleared or the list itself is
// destroyed.
TRecipient* TRecipients::Add()
{
    FItems.push_back(std::make_unique<TRecipient>());
    return FItems.back().get();
}

TRecipient* TRecipients::AddFromMap(const TRecipientMap& map)
{
    TRecipient* recipient = Add();
    recipient->LoadFromMap(map);
    return recipient;
}

// Trims the address alone; both name parts are stored as given.
TRecipient* TRecipients::AddRecipient(const QString& address, const QString& firstName, const QString& name, bool main)
{
    TRecipient* recipient = Add();
    recipient->SetAddress(address.trimmed());
    recipient->SetFirstName(firstName);
    recipient->SetName(name);
    recipient->SetMain(main);
    return recipient;
}

// Gives all added recipients the same id and does not merge duplicates. For example "a", " ", "a"
// adds two recipients, and a main of 0 marks them as not main.
void TRecipients::AddFromList(const QStringList& addresses, qint64 id, int main)
{
    for (const QString& address : addresses) {
        if (address.trimmed().isEmpty())
            continue;
        TRecipient* recipient = AddRecipient(address, QString(), QString(), main != 0);
        recipient->SetID(id);
    }
}

void TRecipients::Delete(int index)
{
    // Called for its range check alone, so that erase is not reached with a bad index.
    GetRecipient(index);
    FItems.erase(FItems.begin() + index);
}

void TRecipients::Clear()
{
    FItems.clear();
}

// --- manager

void TRecipientManager::Register(TRecipientType type)
{
    for (TRecipientType& existing : FTypes) {
        // Codes are unique without regard to case, so registering "llsms" after "LLSMS" overwrites
        // the first entry and keeps its place in the list.
        if (existing.Code.compare(type.Code, Qt::CaseInsensitive) == 0) {
            existing = std::move(type);
            return;
        }
    }
    FTypes.append(std::move(type));
}

// One class may be registered under several codes; all its entries get the description. A class
// that is not registered changes nothing.
void TRecipientManager::UpdateDescription(std::type_index cls, const QString& description)
{
    for (TRecipientType& type : FTypes)
        if (type.Class == cls)
            type.Description = description;
}

void TRecipientManager::UpdateDescription(const QString& code, const QString& description)
{
    for (TRecipientType& type : FTypes)
        if (type.Code.compare(code, Qt::CaseInsensitive) == 0)
            type.Description = description;
}

// The pointer refers to an element inside FTypes, so it should not be kept across a later Register
// or Clear.
const TRecipientType* TRecipientManager::FindType(const QString& code) const
{
    for (const TRecipientType& type : FTypes)
        if (type.Code.compare(code, Qt::CaseInsensitive) == 0)
            return &type;
    return nullptr;
}

// Keeps the order of registration. The pointers have the same lifetime as those from FindType.
QList<const TRecipientType*> TRecipientManager::TypesForDataset(const TDataSet& dataset, TMessageKind kind) const
{
    QList<const TRecipientType*> result;
    for (const TRecipientType& type : FTypes) {
        if (type.Kind != kind)
            continue;
        // A type without a map factory must have a collection factory. Either way a temporary
        // object is created, asked and dropped.
        const bool handles = type.MapFactory ? type.MapFactory()->HandlesDataset(dataset)
                                             : type.CollectionFactory()->HandlesDataset(dataset);
        if (handles)
            result.append(&type);
    }
    return result;
}

namespace {

// The ids of the rows to take: the selection, or every row of the dataset.
QList<qint64> SelectedIDs(TDataSet& dataset, const QString& idField, const TIDList* ids)
{
    QList<qint64> result;
    // A given but empty list selects nothing; a null pointer is what selects all rows.
    if (ids != nullptr) {
        for (int i = 0; i < ids->Count(); ++i)
            result.append(ids->GetID(i));
        return result;
    }
    TField* field = dataset.FieldByName(idField);
    // The walk moves the dataset's cursor, so the row the caller was on is marked first and
    // restored after it.
    const TBookmark mark = dataset.GetBookmark();
    for (dataset.First(); !dataset.Eof(); dataset.Next())
        result.append(field->AsLargeInt());
    if (dataset.BookmarkValid(mark))
        dataset.GotoBookmark(mark);
    return result;
}

QString IDText(const QList<qint64>& ids)
{
    QStringList parts;
    for (const qint64 id : ids)
        parts << QString::number(id);
    // An empty list becomes "-1", since IN () is not valid standard SQL. The ids 4 and 7 become
    // "4,7".
    return parts.isEmpty() ? QStringLiteral("-1") : parts.join(QLatin1Char(','));
}

// The ids as the one parameter of a named query: a JSON array of numbers.
QString IDsParam(const QList<qint64>& ids)
{
    QJsonArray array;
    for (const qint64 id : ids)
        array.append(id);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The rows of the type read from the server: its named query with the ids
// bound, or its table and fields (names of the registered type; the ids are
// numbers), so nothing a user typed reaches a statement.
std::unique_ptr<TQumoClientDataSet> ServerRows(const TRecipientMap& map, const QList<qint64>& ids)
{
    // A named query takes precedence over the table and field names.
    const QString query = map.GetSQL();
    if (!query.isEmpty())
        return Recipients::OpenRecipientQuery(query, ids);
    QStringList fields;
    for (int f = rfID; f <= rfAddress; ++f) {
        const QString name = map.GetFieldName(TRecipientField(f));
        if (!name.isEmpty())
            fields << name;
    }
    // Unnamed fields are left out of the select list. With the fields ID and Mail, table T and the
    // ids 4 and 7 the text becomes SELECT ID, Mail FROM T WHERE ID IN (4,7).
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                            .arg(fields.join(QLatin1String(", ")), map.GetTableName(), map.GetFieldName(rfID),
                                 IDText(ids));
    auto cds = std::make_unique<TQumoClientDataSet>(QStringLiteral("DSPReports"));
    cds->SetCommandText(sql);
    cds->Open();
    return cds;
}

} // namespace

// Appends to out without clearing it. If reading fails halfway, a map type has already added the
// earlier rows to out, while a collection type has added nothing, because its results are copied
// over at the end.
void TRecipientManager::CollectRecipients(const QString& code, TDataSet& dataset, const TIDList* ids, TRecipients& out)
{
    const TRecipientType* type = FindType(code);
    if (type == nullptr)
        Qumoutils::RaiseClientError(QStringLiteral("Onbekend type ontvangers \"%s\""), {code});
    std::unique_ptr<TRecipients> collection;
    std::unique_ptr<TRecipientMap> map;
    if (type->CollectionFactory) {
        collection = type->CollectionFactory();
        // A registered collection must override GetFieldMapClass; calling the empty factory of the
        // plain list would throw.
        map = collection->GetFieldMapClass()();
    } else {
        map = type->MapFactory();
    }
    const QString idField = map->GetFieldName(rfID);
    // Needed even when the rows come from the server, because the ids of the dataset's rows are
    // read through this field.
    if (dataset.FindField(idField) == nullptr)
        Qumoutils::RaiseClientError(QStringLiteral("De ontvangers \"%s\" kunnen niet uit deze lijst gehaald worden"),
                                    {type->Description});
    const QList<qint64> wanted = SelectedIDs(dataset, idField, ids);

    std::unique_ptr<TQumoClientDataSet> serverRows;
    TDataSet* source = &dataset;
    // One missing field is enough to take all values from the server instead of mixing two
    // sources. serverRows owns those rows until the method ends; source merely points at them.
    if (map->MissingFields(dataset)) {
        serverRows = ServerRows(*map, wanted);
        source = serverRows.get();
    }
    map->InitFields(source);
    TField* idf = source->FieldByName(idField);
    const TBookmark mark = source->GetBookmark();
    source->DisableControls();
    try {
        for (source->First(); !source->Eof(); source->Next()) {
            // Server rows pass this test too, so extra rows from a named query are dropped.
            // Duplicate ids in wanted do not add a row twice.
            if (!wanted.contains(idf->AsLargeInt()))
                continue;
            // The collection gathers into its own list, as its override may add several recipients
            // for a row or none.
            if (collection)
                collection->MapToRecipients(*map);
            else
                out.AddFromMap(*map);
        }
    } catch (...) {
        // Balances DisableControls when a row fails, before the error goes on to the caller.
        source->EnableControls();
        throw;
    }
    if (source->BookmarkValid(mark))
        source->GotoBookmark(mark);
    source->EnableControls();
    if (collection) {
        // Copies the values, since the collection and the recipients it owns are destroyed when
        // this method returns.
        for (int i = 0; i < collection->Count(); ++i) {
            const TRecipient* r = collection->GetRecipient(i);
            TRecipient* copy = out.Add();
            *copy = *r;
        }
    }
}

namespace Recipients {

// Created at the first call, so registrations that run during start-up do not depend on the order
// in which static objects are built.
TRecipientManager& RecipientManager()
{
    static TRecipientManager manager;
    return manager;
}

std::unique_ptr<TQumoClientDataSet> OpenRecipientQuery(const QString& queryName, const QList<qint64>& ids)
{
    // The server's packet fills the dataset, so no command text is set here, unlike in the table
    // route of ServerRows.
    auto cds = std::make_unique<TQumoClientDataSet>();
    cds->LoadFromPacket(
        cds->GetConnection()->RequireServer()->OpenQuery(queryName, {{QStringLiteral("IDS"), IDsParam(ids)}}));
    return cds;
}

} // namespace Recipients
