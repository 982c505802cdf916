#pragma once
// Recipients of mass messages (e-mail, text messages).
//
// A recipient type turns records of a screen (pupils, staff, outside
// addresses) into recipients with an id, a name and an address. There are
// two kinds of type, both registered with the recipient manager under a
// code, a description and the kind of message they serve:
//  - a map (TRecipientMap) names the table or query and the four fields of
//    a recipient; each record gives one recipient;
//  - a collection (TRecipients subclass) reads records through a map of its
//    choice and may make several recipients of one record (a pupil's
//    preferred numbers).
//
//     RecipientManager().RegisterRecipientMap<TLeerlingSMSRecipient>(
//         QStringLiteral("LLSMS"), QStringLiteral("Leerling"), TMessageKind::mkSMS);
//     TRecipients out;
//     RecipientManager().CollectRecipients(QStringLiteral("LLSMS"), leerlingen, &selectedIds, out);

#include "qumodata_export.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class TDataSet;
class TField;
class TIDList;
class TRecipientMap;

enum class TMessageKind : quint8 { mkEmail, mkSMS };

// The four fields of a recipient, in this order.
enum TRecipientField : int { rfID, rfFirstName, rfLastName, rfAddress };

// The outcome of sending to one recipient (msSent first, msFailed fifth).
enum TMessageStatus : int { msSent, msQueued, msNotSent, msSkipped, msFailed };

class QUMODATA_EXPORT TRecipient
{
public:
    qint64 GetID() const { return FID; }
    void SetID(qint64 value) { FID = value; }
    const QString& GetFirstName() const { return FFirstName; }
    void SetFirstName(const QString& value) { FFirstName = value; }
    // The name shown for the recipient (last name, or a label after it).
    const QString& GetName() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& GetAddress() const { return FAddress; }
    void SetAddress(const QString& value) { FAddress = value; }
    const QString& GetRemark() const { return FRemark; }
    void SetRemark(const QString& value) { FRemark = value; }
    TMessageStatus GetStatus() const { return FStatus; }
    void SetStatus(TMessageStatus value) { FStatus = value; }
    const QString& GetStatusText() const { return FStatusText; }
    void SetStatusText(const QString& value) { FStatusText = value; }
    // Whether the mail is about this person (not a parent or a copy).
    bool GetMain() const { return FMain; }
    void SetMain(bool value) { FMain = value; }

    // "first name name", trimmed.
    QString FullName() const;
    // Id, first name, name and address from the map's current row.
    void LoadFromMap(const TRecipientMap& map);

private:
    qint64 FID = -1;
    QString FFirstName;
    QString FName;
    QString FAddress;
    QString FRemark;
    TMessageStatus FStatus = msNotSent;
    QString FStatusText;
    bool FMain = true;
};

// Where the recipients of one type come from. Subclasses override the
// virtual operations; the base binds the four fields by GetFieldName.
class QUMODATA_EXPORT TRecipientMap
{
public:
    TRecipientMap();
    virtual ~TRecipientMap();
    TRecipientMap(const TRecipientMap&) = delete;
    TRecipientMap& operator=(const TRecipientMap&) = delete;

    // Binds the fields of the dataset (the current row is read later).
    virtual void InitFields(TDataSet* dataset);
    // The field name of one of the four recipient fields; empty: none.
    virtual QString GetFieldName(TRecipientField field) const = 0;
    virtual QString GetTableName() const { return QString(); }
    // True when the dataset lacks a field the map needs.
    virtual bool MissingFields(const TDataSet& dataset) const;
    // The name of a server query that yields the recipient rows of the ids
    // bound as its parameter IDS (a JSON array of numbers). Empty: the table
    // and the fields are enough.
    virtual QString GetSQL() const { return QString(); }
    // Whether recipients can be taken from this dataset (it has the id field).
    virtual bool HandlesDataset(const TDataSet& dataset) const;

    TDataSet* Dataset() const { return FDataset; }
    // Bound fields (nullptr when the map names none or the dataset lacks it).
    TField* Field(TRecipientField field) const { return FFields[field]; }
    TField* FindBound(const QString& name) const;

    qint64 GetID() const;
    QString GetFirstName() const;
    QString GetLastName() const;
    QString GetAddress() const;

private:
    TDataSet* FDataset = nullptr;
    TField* FFields[4] = {nullptr, nullptr, nullptr, nullptr};
};

// A list of recipients. Subclasses that are registered as a type also say
// which map they read with and how a row becomes recipients.
class QUMODATA_EXPORT TRecipients
{
public:
    using TMapFactory = std::function<std::unique_ptr<TRecipientMap>()>;

    TRecipients();
    virtual ~TRecipients();
    TRecipients(const TRecipients&) = delete;
    TRecipients& operator=(const TRecipients&) = delete;

    // The map the collection reads with; none in the plain list.
    virtual TMapFactory GetFieldMapClass() const { return {}; }
    // Adds the recipients of the map's current row (the plain list: one).
    virtual void MapToRecipients(TRecipientMap& map);
    virtual bool HandlesDataset(const TDataSet& dataset) const;

    int Count() const { return int(FItems.size()); }
    TRecipient* GetRecipient(int index) const;
    TRecipient* Add();
    // One recipient loaded from the map's current row.
    TRecipient* AddFromMap(const TRecipientMap& map);
    TRecipient* AddRecipient(const QString& address, const QString& firstName, const QString& name, bool main);
    // One recipient per non-empty line (an address); id and main as given.
    void AddFromList(const QStringList& addresses, qint64 id, int main);
    void Delete(int index);
    void Clear();

private:
    std::vector<std::unique_ptr<TRecipient>> FItems;
};

// One registered recipient type.
struct TRecipientType
{
    QString Code;
    QString Description;
    TMessageKind Kind = TMessageKind::mkEmail;
    std::type_index Class = typeid(void);
    // Exactly one of the two is set.
    std::function<std::unique_ptr<TRecipientMap>()> MapFactory;
    std::function<std::unique_ptr<TRecipients>()> CollectionFactory;
};

class QUMODATA_EXPORT TRecipientManager
{
public:
    template <class TMap>
    void RegisterRecipientMap(const QString& code, const QString& description, TMessageKind kind)
    {
        TRecipientType type;
        type.Code = code;
        type.Description = description;
        type.Kind = kind;
        type.Class = typeid(TMap);
        type.MapFactory = [] { return std::unique_ptr<TRecipientMap>(new TMap()); };
        Register(std::move(type));
    }
    template <class TColl>
    void RegisterRecipientClass(const QString& code, const QString& description, TMessageKind kind)
    {
        TRecipientType type;
        type.Code = code;
        type.Description = description;
        type.Kind = kind;
        type.Class = typeid(TColl);
        type.CollectionFactory = [] { return std::unique_ptr<TRecipients>(new TColl()); };
        Register(std::move(type));
    }
    // Registering a code again replaces that type (a second run of a
    // registration keeps one entry per code, in the first run's place).
    void Register(TRecipientType type);

    template <class T>
    void UpdateDescription(const QString& description) { UpdateDescription(std::type_index(typeid(T)), description); }
    void UpdateDescription(std::type_index cls, const QString& description);
    void UpdateDescription(const QString& code, const QString& description);

    const QList<TRecipientType>& Types() const { return FTypes; }
    // Codes compared without regard to case; nullptr when absent.
    const TRecipientType* FindType(const QString& code) const;
    // The types of one kind that can take recipients from the dataset.
    QList<const TRecipientType*> TypesForDataset(const TDataSet& dataset, TMessageKind kind) const;
    void Clear() { FTypes.clear(); }

    // Adds the recipients of the dataset's rows (those whose id is in ids,
    // every row when ids is null) to out. When the dataset lacks fields the
    // type needs, the rows are read from the server: the type's named query
    // with the ids of the dataset's rows bound, or its table and fields
    // limited to those ids.
    void CollectRecipients(const QString& code, TDataSet& dataset, const TIDList* ids, TRecipients& out);

private:
    QList<TRecipientType> FTypes;
};

class TQumoClientDataSet;

namespace Recipients {
QUMODATA_EXPORT TRecipientManager& RecipientManager();
// The rows of a named recipient query of the server for the ids (bound as
// its parameter IDS, a JSON array of numbers), opened. Raises the server's
// error for an unknown query.
QUMODATA_EXPORT std::unique_ptr<TQumoClientDataSet> OpenRecipientQuery(const QString& queryName,
                                                                            const QList<qint64>& ids);
} // namespace Recipients

inline TRecipientManager& RecipientManager() { return Recipients::RecipientManager(); }
