#pragma once
// The small remoting layer the event-service contract runs on: value types
// that write and read themselves field by field, messages that record what is
// written and give back what is read, channels that carry a message, and the
// proxy bases that drive a call.
//
// The maker's remoting platform and its binary format are not available here.
// A message of this layer keeps a request as a tree of named, typed nodes,
// and reads its answer from such a tree; a channel decides where a request
// goes. The only channel the program ships refuses every call (see
// TUnavailableEventChannel); tests put a recording channel in its place.

#include "schoolcore_export.h"

#include "comn/Qumoutils.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TROComplexType;
class TROArray;
class IROMessage;
class IROTransportChannel;

// A set of parameter attributes, one bit per member: member 0 marks a date-
// time, member 3 a text carried as a legacy string.
using TParamAttributes = quint32;
constexpr TParamAttributes paNone = 0;
constexpr TParamAttributes paMember0 = 1u << 0;
constexpr TParamAttributes paMember3 = 1u << 3;

// --- Errors ---------------------------------------------------------------

// An array index outside 0 .. Count - 1.
class SCHOOLCORE_EXPORT EROArrayIndexError : public EQumoError
{
public:
    explicit EROArrayIndexError(int index);
    ~EROArrayIndexError() override;
    int Index() const { return FIndex; }

private:
    int FIndex;
};

// Delete of an index that holds no item.
class SCHOOLCORE_EXPORT EROInvalidIndex : public EQumoError
{
public:
    explicit EROInvalidIndex(int index);
    ~EROInvalidIndex() override;
    int Index() const { return FIndex; }

private:
    int FIndex;
};

// The peer no longer knows the session the call was made in.
class SCHOOLCORE_EXPORT EROSessionNotFound : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~EROSessionNotFound() override;
};

// An asynchronous proxy asked to start a call while one is outstanding.
class SCHOOLCORE_EXPORT EROProxyBusy : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~EROProxyBusy() override;
};

// A message or channel could not do what was asked (no answer, wrong type).
class SCHOOLCORE_EXPORT EROMessageError : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~EROMessageError() override;
};

// --- Serializer -------------------------------------------------------------

// What a value type writes itself to and reads itself from.
class SCHOOLCORE_EXPORT IROSerializer
{
public:
    virtual ~IROSerializer();

    // Strict order: base fields first, a class-change notice before each
    // class's own fields. Otherwise one alphabetical run, no notices.
    virtual bool StrictOrder() const = 0;
    virtual void ChangeClass(const QString& className) = 0;

    virtual void WriteInteger(const QString& name, qint32 value, TParamAttributes attributes = paNone) = 0;
    virtual void WriteLegacyString(const QString& name, const QString& value, TParamAttributes attributes = paNone) = 0;
    virtual void WriteDateTime(const QString& name, const QDateTime& value, TParamAttributes attributes = paNone) = 0;
    virtual void WriteBoolean(const QString& name, bool value, TParamAttributes attributes = paNone) = 0;
    virtual void WriteStruct(const QString& name, const TROComplexType* value, const QString& className,
                             TParamAttributes attributes = paNone) = 0;
    virtual void WriteArray(const QString& name, const TROArray* value, const QString& className,
                            TParamAttributes attributes = paNone) = 0;
    // Values of the framework's own server operations (lists, packets).
    virtual void WriteVariant(const QString& name, const QVariant& value, TParamAttributes attributes = paNone) = 0;

    virtual qint32 ReadInteger(const QString& name, TParamAttributes attributes = paNone) = 0;
    virtual QString ReadLegacyString(const QString& name, TParamAttributes attributes = paNone) = 0;
    virtual QDateTime ReadDateTime(const QString& name, TParamAttributes attributes = paNone) = 0;
    virtual bool ReadBoolean(const QString& name, TParamAttributes attributes = paNone) = 0;
    // May hand back another object than the one passed in; the caller then
    // frees the one it held. A missing value hands back nullptr.
    virtual TROComplexType* ReadStruct(const QString& name, TROComplexType* value, const QString& className,
                                       TParamAttributes attributes = paNone) = 0;
    virtual TROArray* ReadArray(const QString& name, TROArray* value, const QString& className,
                                TParamAttributes attributes = paNone) = 0;
    virtual QVariant ReadVariant(const QString& name, TParamAttributes attributes = paNone) = 0;

    // The element name of one array item.
    virtual QString ItemElementName(const QString& itemType, int index) const = 0;
};

// --- Values -------------------------------------------------------------------

class SCHOOLCORE_EXPORT TROValue
{
public:
    virtual ~TROValue();
    virtual QString ClassName() const = 0;
};

// One field of a structure: how it is written, read and copied.
struct SCHOOLCORE_EXPORT TROField
{
    QString Name;
    std::function<void(const TROComplexType&, IROSerializer&)> Write;
    std::function<void(TROComplexType&, IROSerializer&)> Read;
    std::function<void(TROComplexType&, const TROComplexType&)> Copy;
};

// The fields one class adds to its base, in declaration order.
struct TROFieldLevel
{
    QString ClassName;
    const QList<TROField>* Fields = nullptr;
};

class SCHOOLCORE_EXPORT TROComplexType : public TROValue
{
public:
    ~TROComplexType() override;

    virtual void WriteComplex(IROSerializer& serializer) const;
    virtual void ReadComplex(IROSerializer& serializer);
    // Copies the fields of every level the source shares with this value.
    virtual void Assign(const TROComplexType& source);
    // Frees the nested values this structure owns.
    virtual void FreeInternalProperties() {}
    // A new value of the same class holding a copy.
    TROComplexType* Clone() const;
    // A new, empty value of the same class.
    virtual TROComplexType* NewInstance() const = 0;

    // The levels from the first base down to this class; a class that adds
    // no field adds no level.
    virtual void CollectLevels(QList<TROFieldLevel>& levels) const = 0;
    // Every field of every level, sorted by name without regard to case.
    QList<const TROField*> AlphabeticalFields() const;
};

// The common part of every array: a count and a store that may be longer.
class SCHOOLCORE_EXPORT TROArray : public TROValue
{
public:
    ~TROArray() override;

    int Count() const { return FCount; }
    int StoreLength() const { return StoreLengthImpl(); }
    virtual QString ItemType() const = 0;
    int GetItemSize() const { return 4; }
    virtual void IntResize(int newCount, bool createItems) = 0;
    virtual void Clear() = 0;
    virtual void Delete(int index) = 0;
    virtual void WriteComplex(IROSerializer& serializer) const = 0;
    virtual void ReadComplex(IROSerializer& serializer) = 0;
    virtual TROArray* NewInstance() const = 0;

    // Store growth: by 4 up to a length of 8, by 16 up to 64, then a quarter.
    static int GrowthFor(int storeLength);

protected:
    virtual int StoreLengthImpl() const = 0;
    void CheckIndex(int index) const;
    int FCount = 0;
};

// An array of owned structure items.
template <typename TItem>
class TROObjectArray : public TROArray
{
public:
    ~TROObjectArray() override { Clear(); }

    QString ItemType() const override { return TItem::StaticClassName(); }

    TItem* Items(int index) const
    {
        CheckIndex(index);
        return FStore[size_t(index)].get();
    }
    // Frees the replaced item when another object takes its place.
    void SetItems(int index, TItem* item)
    {
        CheckIndex(index);
        if (FStore[size_t(index)].get() != item)
            FStore[size_t(index)].reset(item);
    }
    TItem* GetItemRef(int index) const { return Items(index); }
    void SetItemRef(int index, TItem* item) { SetItems(index, item); }

    // Appends an item this array then owns; the index of the new item.
    int Add(TItem* item)
    {
        if (FCount == int(FStore.size()))
            Grow();
        FStore[size_t(FCount)].reset(item);
        return FCount++;
    }
    // Appends an empty item and hands it back.
    TItem* Add()
    {
        auto* item = new TItem;
        Add(item);
        return item;
    }
    void Grow() { FStore.resize(FStore.size() + size_t(GrowthFor(int(FStore.size())))); }

    void Delete(int index) override
    {
        if (index < 0 || index >= FCount)
            throw EROInvalidIndex(index);
        FStore.erase(FStore.begin() + index);
        --FCount;
        FStore.resize(size_t(FCount));
    }
    void Clear() override
    {
        FStore.clear();
        FCount = 0;
    }
    void IntResize(int newCount, bool createItems) override
    {
        if (newCount < FCount) {
            for (int i = FCount - 1; i >= newCount; --i)
                FStore[size_t(i)].reset();
            FStore.resize(size_t(newCount));
        } else {
            FStore.resize(size_t(newCount));
            for (int i = FCount; i < newCount; ++i)
                if (createItems)
                    FStore[size_t(i)].reset(new TItem);
        }
        FCount = newCount;
    }
    // Clear, then a clone of every source item (or an empty slot).
    void Assign(const TROObjectArray& source)
    {
        if (&source == this)
            return;
        Clear();
        for (int i = 0; i < source.Count(); ++i) {
            const TItem* item = source.Items(i);
            Add(item ? static_cast<TItem*>(item->Clone()) : nullptr);
        }
    }

    void WriteComplex(IROSerializer& serializer) const override
    {
        serializer.ChangeClass(ClassName());
        for (int i = 0; i < FCount; ++i)
            serializer.WriteStruct(serializer.ItemElementName(ItemType(), i), FStore[size_t(i)].get(), ItemType());
    }
    void ReadComplex(IROSerializer& serializer) override
    {
        for (int i = 0; i < FCount; ++i) {
            TItem* held = FStore[size_t(i)].get();
            TROComplexType* read = serializer.ReadStruct(serializer.ItemElementName(ItemType(), i), held, ItemType());
            SetItems(i, static_cast<TItem*>(read));
        }
    }

    // Walks the items: starts before the first, MoveNext steps while an item
    // follows.
    class Enumerator
    {
    public:
        explicit Enumerator(const TROObjectArray* array) : FArray(array) {}
        bool MoveNext()
        {
            if (FIndex >= FArray->Count() - 1)
                return false;
            ++FIndex;
            return true;
        }
        TItem* GetCurrent() const { return FArray->Items(FIndex); }

    private:
        const TROObjectArray* FArray;
        int FIndex = -1;
    };
    Enumerator GetEnumerator() const { return Enumerator(this); }

protected:
    int StoreLengthImpl() const override { return int(FStore.size()); }

private:
    std::vector<std::unique_ptr<TItem>> FStore;
};

// --- Class registry -------------------------------------------------------

using TROClassFactory = std::function<TROValue*()>;

struct TROClassRegistration
{
    QString ClassName;
    QString Namespace;
    TROClassFactory Create;
};

SCHOOLCORE_EXPORT void RegisterROClass(const QString& className, const QString& nameSpace, TROClassFactory factory);
SCHOOLCORE_EXPORT void UnregisterROClass(const QString& className);
// The registered classes in registration order.
SCHOOLCORE_EXPORT QList<TROClassRegistration> RegisteredROClasses();
// A new value of a registered class; nullptr when the class is unknown.
SCHOOLCORE_EXPORT TROValue* CreateROValue(const QString& className);

// --- Messages -----------------------------------------------------------------

// One node of a message tree: a scalar, a structure or array with children,
// or a class-change notice.
struct SCHOOLCORE_EXPORT TROMessageNode
{
    enum class TKind { Integer, String, DateTime, Boolean, Struct, Array, Variant, Null, ClassChange };

    TKind Kind = TKind::Null;
    QString Name;
    QString TypeName; // the class of a structure or array, the class of a notice
    TParamAttributes Attributes = paNone;
    QVariant Value;   // scalars
    QList<TROMessageNode> Children;

    // The first child of that name, nullptr when there is none.
    const TROMessageNode* Child(const QString& name) const;
    // The children that are values (notices left out).
    QList<const TROMessageNode*> ValueChildren() const;
};

class SCHOOLCORE_EXPORT IROMessage : public IROSerializer
{
public:
    ~IROMessage() override;

    virtual void SetDefaultNamespaces(const QString& namespaces) = 0;
    virtual QString DefaultNamespaces() const = 0;
    // Starts a request: library, service and message (operation) name.
    virtual void InitializeRequestMessage(IROTransportChannel* channel, const QString& libraryName,
                                          const QString& interfaceName, const QString& messageName) = 0;
    // Closes the request; it is then ready to be dispatched.
    virtual void Finalize() = 0;
    // The answer to read from; reading starts at its first child.
    virtual void SetAnswer(const TROMessageNode& answer) = 0;
    virtual bool HasAnswer() const = 0;
    // The answer as received (an empty node when there is none).
    virtual TROMessageNode Answer() const = 0;
    // The channel's own clean-up after a call, then the release of the data.
    virtual void CleanupForChannel(IROTransportChannel* channel) = 0;
    virtual void FreeStream() = 0;
};

// The message of this layer: records the request as a tree, reads the answer
// from one.
class SCHOOLCORE_EXPORT TROTreeMessage : public IROMessage
{
public:
    TROTreeMessage();
    ~TROTreeMessage() override;

    void SetStrictOrder(bool strict) { FStrictOrder = strict; }
    bool StrictOrder() const override { return FStrictOrder; }

    // IROMessage
    void SetDefaultNamespaces(const QString& namespaces) override { FDefaultNamespaces = namespaces; }
    QString DefaultNamespaces() const override { return FDefaultNamespaces; }
    void InitializeRequestMessage(IROTransportChannel* channel, const QString& libraryName,
                                  const QString& interfaceName, const QString& messageName) override;
    void Finalize() override;
    void SetAnswer(const TROMessageNode& answer) override;
    bool HasAnswer() const override { return FHasAnswer; }
    TROMessageNode Answer() const override { return FHasAnswer ? FAnswer : TROMessageNode(); }
    void CleanupForChannel(IROTransportChannel* channel) override;
    void FreeStream() override;

    // The request as written: library, service and operation, the root node
    // holding the parameters.
    QString LibraryName() const { return FLibraryName; }
    QString InterfaceName() const { return FInterfaceName; }
    QString MessageName() const { return FMessageName; }
    const TROMessageNode& Request() const { return FRequest; }
    bool IsFinalized() const { return FFinalized; }
    int CleanupCount() const { return FCleanups; }
    int FreeCount() const { return FFrees; }

    // IROSerializer
    void ChangeClass(const QString& className) override;
    void WriteInteger(const QString& name, qint32 value, TParamAttributes attributes = paNone) override;
    void WriteLegacyString(const QString& name, const QString& value, TParamAttributes attributes = paNone) override;
    void WriteDateTime(const QString& name, const QDateTime& value, TParamAttributes attributes = paNone) override;
    void WriteBoolean(const QString& name, bool value, TParamAttributes attributes = paNone) override;
    void WriteStruct(const QString& name, const TROComplexType* value, const QString& className,
                     TParamAttributes attributes = paNone) override;
    void WriteArray(const QString& name, const TROArray* value, const QString& className,
                    TParamAttributes attributes = paNone) override;
    void WriteVariant(const QString& name, const QVariant& value, TParamAttributes attributes = paNone) override;
    qint32 ReadInteger(const QString& name, TParamAttributes attributes = paNone) override;
    QString ReadLegacyString(const QString& name, TParamAttributes attributes = paNone) override;
    QDateTime ReadDateTime(const QString& name, TParamAttributes attributes = paNone) override;
    bool ReadBoolean(const QString& name, TParamAttributes attributes = paNone) override;
    TROComplexType* ReadStruct(const QString& name, TROComplexType* value, const QString& className,
                               TParamAttributes attributes = paNone) override;
    TROArray* ReadArray(const QString& name, TROArray* value, const QString& className,
                        TParamAttributes attributes = paNone) override;
    QVariant ReadVariant(const QString& name, TParamAttributes attributes = paNone) override;
    QString ItemElementName(const QString& itemType, int index) const override;

    // Writes a value into a node tree on its own (for answers built in tests
    // or by a peer).
    static TROMessageNode StructNode(const QString& name, const TROComplexType& value, bool strictOrder);
    static TROMessageNode ArrayNode(const QString& name, const TROArray& value, bool strictOrder);

private:
    void Append(TROMessageNode node);
    template <typename TValue>
    void WriteNested(TROMessageNode::TKind kind, const QString& name, const TValue* value, const QString& className,
                     TParamAttributes attributes);
    const TROMessageNode& Take(const QString& name, TROMessageNode::TKind kind);
    // Reads the children of a structure or array node.
    void ReadChildren(const TROMessageNode& node, const std::function<void()>& read);

    bool FStrictOrder = true;
    QString FDefaultNamespaces;
    QString FLibraryName;
    QString FInterfaceName;
    QString FMessageName;
    TROMessageNode FRequest;
    QList<TROMessageNode*> FWriteStack;
    TROMessageNode FAnswer;
    bool FHasAnswer = false;
    bool FFinalized = false;
    int FCleanups = 0;
    int FFrees = 0;
    // Reading: the node being read and the children already taken from it.
    struct TReadLevel
    {
        const TROMessageNode* Node = nullptr;
        QList<bool> Taken;
    };
    QList<TReadLevel> FReadStack;
};

// --- Channels -----------------------------------------------------------------

class SCHOOLCORE_EXPORT IROTransportChannel
{
public:
    virtual ~IROTransportChannel();
    // Sends the finalised request and puts the answer in the message; blocks
    // until it is there. Errors pass to the caller.
    virtual void Dispatch(IROMessage& message) = 0;
    // The session was lost: may log in again. True when that dealt with it.
    virtual bool OnLoginNeeded(IROMessage& message, const std::exception& error);
    virtual void CleanupMessage(IROMessage& message);
};

// The channel the program uses: the maker's event service cannot be reached
// from this program, so every call is refused and nothing is sent.
class SCHOOLCORE_EXPORT TUnavailableEventChannel : public IROTransportChannel
{
public:
    static const QString NotAvailableText;
    void Dispatch(IROMessage& message) override;
};

// --- Proxies ------------------------------------------------------------------

// An address of a service.
struct TROUri
{
    QString Url;
};

// The common part of a synchronous proxy: its message and channel.
class SCHOOLCORE_EXPORT TROProxy
{
public:
    // Without a message a tree message is used; without a channel the
    // unavailable channel.
    TROProxy(std::shared_ptr<IROMessage> message, std::shared_ptr<IROTransportChannel> channel);
    virtual ~TROProxy();

    IROMessage& __GetMessage() const { return *FMessage; }
    IROTransportChannel& GetTransportChannel() const { return *FChannel; }
    QString GetInterfaceName() const { return __GetInterfaceName(); }

protected:
    virtual QString __GetInterfaceName() const = 0;
    // Steps 2 and 3 of a call: the namespaces, then the request.
    void StartRequest(const QString& libraryName, const QString& namespaces, const QString& operation);
    // One synchronous call: start the request, write the parameters, send,
    // read the answer; the message is cleaned up in every case.
    void Call(const QString& libraryName, const QString& namespaces, const QString& operation,
              const std::function<void(IROMessage&)>& writeParameters,
              const std::function<void(IROMessage&)>& readAnswer);
    // Step 7 of every call: the channel's clean-up, then the message's data.
    void CleanupMessage();

    std::shared_ptr<IROMessage> FMessage;
    std::shared_ptr<IROTransportChannel> FChannel;
};

// What an asynchronous proxy answers about its one outstanding call.
class SCHOOLCORE_EXPORT IROAsyncInterface
{
public:
    virtual ~IROAsyncInterface();
    virtual bool GetBusy() const = 0;
    virtual QString GetMessageID() const = 0;
    virtual bool GetAnswerReceived() const = 0;
    virtual void SetOnAnswerReceived(std::function<void()> handler) = 0;
};

class SCHOOLCORE_EXPORT IROAsyncInterfaceEx
{
public:
    virtual ~IROAsyncInterfaceEx();
};

// One call at a time; the answer is kept under the operation name until it is
// retrieved.
class SCHOOLCORE_EXPORT TROAsyncProxy : public TROProxy, public virtual IROAsyncInterface
{
public:
    using TROProxy::TROProxy;
    ~TROAsyncProxy() override;

    bool GetBusy() const override { return FBusy; }
    QString GetMessageID() const override { return FMessageID; }
    bool GetAnswerReceived() const override { return FAnswer != nullptr; }
    void SetOnAnswerReceived(std::function<void()> handler) override { FOnAnswerReceived = std::move(handler); }

protected:
    void __AssertProxyNotBusy(const QString& operation) const;
    void __DispatchAsyncRequest(const QString& operation, bool expectAnswer);
    // The answer kept for the operation; raises when none is there.
    std::unique_ptr<TROMessageNode> __RetrieveAsyncResponse(const QString& operation);
    // Invoke_: busy check, steps 2 to 4, dispatch; the channel's clean-up
    // afterwards.
    void Invoke(const QString& libraryName, const QString& namespaces, const QString& operation,
                const std::function<void(IROMessage&)>& writeParameters);
    // Retrieve_: the kept answer read into the message, then read by the
    // caller. A lost session goes to the channel's login handling; when that
    // dealt with it, false is returned and the outputs stay empty.
    bool Retrieve(const QString& operation, const std::function<void(IROMessage&)>& readAnswer);

private:
    bool FBusy = false;
    QString FMessageID;
    QString FPendingOperation;
    std::unique_ptr<TROMessageNode> FAnswer;
    std::function<void()> FOnAnswerReceived;
};

// A call started with Begin...; holds its message and, once there, the answer.
class SCHOOLCORE_EXPORT IROAsyncRequest
{
public:
    IROAsyncRequest(std::shared_ptr<IROMessage> message, QVariant userData);
    virtual ~IROAsyncRequest();

    bool Done() const { return FAnswer != nullptr; }
    QVariant UserData() const { return FUserData; }
    IROMessage& Message() const { return *FMessage; }
    // Puts the answer into the request's message, ready to be read.
    void ReadMessage();
    void SetAnswer(std::unique_ptr<TROMessageNode> answer);

private:
    std::shared_ptr<IROMessage> FMessage;
    QVariant FUserData;
    std::unique_ptr<TROMessageNode> FAnswer;
};

using TROAsyncRequestPtr = std::shared_ptr<IROAsyncRequest>;
// The platform's callback: a plain function.
using TROAsyncCallback = void (*)(const TROAsyncRequestPtr& request);
// The method form of the callback.
using TROAsyncCallbackMethod = std::function<void(const TROAsyncRequestPtr& request)>;

class SCHOOLCORE_EXPORT TROAsyncProxyEx : public TROProxy, public virtual IROAsyncInterfaceEx
{
public:
    using TROProxy::TROProxy;
    ~TROAsyncProxyEx() override;

protected:
    // Begin...: steps 2 to 4, then the message goes out with the callback.
    TROAsyncRequestPtr Begin(const QString& libraryName, const QString& namespaces, const QString& operation,
                             const std::function<void(IROMessage&)>& writeParameters,
                             TROAsyncCallbackMethod callback, const QVariant& userData);
    // End...: the request's answer, with the namespaces, read by the caller.
    void End(const TROAsyncRequestPtr& request, const QString& namespaces,
             const std::function<void(IROMessage&)>& readAnswer);
};

// --- Proxy registry ---------------------------------------------------------------

using TROProxyFactory = std::function<std::shared_ptr<TROProxy>(std::shared_ptr<IROMessage>,
                                                                std::shared_ptr<IROTransportChannel>)>;

SCHOOLCORE_EXPORT void RegisterProxyClass(const QString& interfaceID, const QString& proxyClassName,
                                          TROProxyFactory factory);
SCHOOLCORE_EXPORT void UnregisterProxyClass(const QString& interfaceID);
// The registered proxy class names, in registration order.
SCHOOLCORE_EXPORT QStringList RegisteredProxyClasses();
// The synchronous proxy registered for an interface id; nullptr when none is.
SCHOOLCORE_EXPORT std::shared_ptr<TROProxy> CreateRegisteredProxy(const QString& interfaceID,
                                                                  std::shared_ptr<IROMessage> message,
                                                                  std::shared_ptr<IROTransportChannel> channel);

// --- Field helpers for value types ----------------------------------------------

namespace Eventtransport {

template <typename T>
TROField IntegerField(const QString& name, qint32 T::*member)
{
    return {name,
            [name, member](const TROComplexType& v, IROSerializer& s) {
                s.WriteInteger(name, static_cast<const T&>(v).*member);
            },
            [name, member](TROComplexType& v, IROSerializer& s) { static_cast<T&>(v).*member = s.ReadInteger(name); },
            [member](TROComplexType& v, const TROComplexType& src) {
                static_cast<T&>(v).*member = static_cast<const T&>(src).*member;
            }};
}

template <typename T>
TROField StringField(const QString& name, QString T::*member)
{
    return {name,
            [name, member](const TROComplexType& v, IROSerializer& s) {
                s.WriteLegacyString(name, static_cast<const T&>(v).*member, paMember3);
            },
            [name, member](TROComplexType& v, IROSerializer& s) {
                static_cast<T&>(v).*member = s.ReadLegacyString(name, paMember3);
            },
            [member](TROComplexType& v, const TROComplexType& src) {
                static_cast<T&>(v).*member = static_cast<const T&>(src).*member;
            }};
}

template <typename T>
TROField DateTimeField(const QString& name, QDateTime T::*member)
{
    return {name,
            [name, member](const TROComplexType& v, IROSerializer& s) {
                s.WriteDateTime(name, static_cast<const T&>(v).*member);
            },
            [name, member](TROComplexType& v, IROSerializer& s) { static_cast<T&>(v).*member = s.ReadDateTime(name); },
            [member](TROComplexType& v, const TROComplexType& src) {
                static_cast<T&>(v).*member = static_cast<const T&>(src).*member;
            }};
}

template <typename T>
TROField BooleanField(const QString& name, bool T::*member)
{
    return {name,
            [name, member](const TROComplexType& v, IROSerializer& s) {
                s.WriteBoolean(name, static_cast<const T&>(v).*member);
            },
            [name, member](TROComplexType& v, IROSerializer& s) { static_cast<T&>(v).*member = s.ReadBoolean(name); },
            [member](TROComplexType& v, const TROComplexType& src) {
                static_cast<T&>(v).*member = static_cast<const T&>(src).*member;
            }};
}

// Copies one owned nested value: none in the source empties the field; a
// held value takes the source's by Assign; otherwise a clone is taken.
template <typename TNested, typename TAssign>
void CopyNested(std::unique_ptr<TNested>& target, const TNested* source, TAssign assign)
{
    if (!source)
        target.reset();
    else if (target)
        assign(*target, *source);
    else
    {
        target.reset(static_cast<TNested*>(source->NewInstance()));
        assign(*target, *source);
    }
}

template <typename T, typename TNested>
TROField StructField(const QString& name, std::unique_ptr<TNested> T::*member)
{
    return {name,
            [name, member](const TROComplexType& v, IROSerializer& s) {
                s.WriteStruct(name, (static_cast<const T&>(v).*member).get(), TNested::StaticClassName());
            },
            [name, member](TROComplexType& v, IROSerializer& s) {
                auto& held = static_cast<T&>(v).*member;
                TROComplexType* read = s.ReadStruct(name, held.get(), TNested::StaticClassName());
                if (read != held.get())
                    held.reset(static_cast<TNested*>(read));
            },
            [member](TROComplexType& v, const TROComplexType& src) {
                CopyNested(static_cast<T&>(v).*member, (static_cast<const T&>(src).*member).get(),
                           [](TNested& t, const TNested& s) { t.Assign(s); });
            }};
}

template <typename T, typename TArr>
TROField ArrayField(const QString& name, std::unique_ptr<TArr> T::*member)
{
    return {name,
            [name, member](const TROComplexType& v, IROSerializer& s) {
                s.WriteArray(name, (static_cast<const T&>(v).*member).get(), TArr::StaticClassName());
            },
            [name, member](TROComplexType& v, IROSerializer& s) {
                auto& held = static_cast<T&>(v).*member;
                TROArray* read = s.ReadArray(name, held.get(), TArr::StaticClassName());
                if (read != held.get())
                    held.reset(static_cast<TArr*>(read));
            },
            [member](TROComplexType& v, const TROComplexType& src) {
                CopyNested(static_cast<T&>(v).*member, (static_cast<const T&>(src).*member).get(),
                           [](TArr& t, const TArr& s) { t.Assign(s); });
            }};
}

} // namespace Eventtransport
