/*
 * Carries remote calls as trees of named nodes. A proxy starts a request on its message, lets a
 * callback write the parameters, finalizes it, hands it to the channel's Dispatch and then reads
 * the answer that the channel left in the message. Structures and arrays write and read themselves
 * through the serializer interface, which the tree message implements with one stack of open nodes
 * for writing and another for reading. A process-wide registry behind a mutex maps class names and
 * interface identifiers to the factories that create values and proxies. The asynchronous proxies
 * keep their own copy of an answer, so it can be read after Dispatch has returned.
 */
#include "exchange/eventservice/Eventtransport.h"

#include "rtl/Format.h"

#include <QMutex>
#include <QMutexLocker>
#include <QUuid>

#include <algorithm>

// --- Errors -----------------------------------------------------------------------

EROArrayIndexError::EROArrayIndexError(int index)
    : EQumoError(Sysutils::Format(QStringLiteral("Index %d ligt buiten de grenzen van de array"), {index}))
    , FIndex(index)
{
}
EROArrayIndexError::~EROArrayIndexError() = default;

EROInvalidIndex::EROInvalidIndex(int index)
    : EQumoError(Sysutils::Format(QStringLiteral("Ongeldige index %d"), {index}))
    , FIndex(index)
{
}
EROInvalidIndex::~EROInvalidIndex() = default;
EROSessionNotFound::~EROSessionNotFound() = default;
EROProxyBusy::~EROProxyBusy() = default;
EROMessageError::~EROMessageError() = default;

IROSerializer::~IROSerializer() = default;
TROValue::~TROValue() = default;
IROMessage::~IROMessage() = default;
IROTransportChannel::~IROTransportChannel() = default;

// --- Structures -------------------------------------------------------------------

TROComplexType::~TROComplexType() = default;

// With StrictOrder the fields go out class by class in the order CollectLevels gives, each level
// preceded by a ChangeClass marker. Otherwise all levels are merged into one list sorted by name
// and no markers are written.
void TROComplexType::WriteComplex(IROSerializer& serializer) const
{
    if (serializer.StrictOrder()) {
        QList<TROFieldLevel> levels;
        CollectLevels(levels);
        for (const TROFieldLevel& level : levels) {
            serializer.ChangeClass(level.ClassName);
            for (const TROField& field : *level.Fields)
                field.Write(*this, serializer);
        }
        return;
    }
    for (const TROField* field : AlphabeticalFields())
        field->Write(*this, serializer);
}

// Must visit the fields in the same order as WriteComplex, for serializers that depend on
// position. ChangeClass has no counterpart here: the tree message skips those markers when it
// looks up a child.
void TROComplexType::ReadComplex(IROSerializer& serializer)
{
    if (serializer.StrictOrder()) {
        QList<TROFieldLevel> levels;
        CollectLevels(levels);
        for (const TROFieldLevel& level : levels)
            for (const TROField& field : *level.Fields)
                field.Read(*this, serializer);
        return;
    }
    for (const TROField* field : AlphabeticalFields())
        field->Read(*this, serializer);
}

void TROComplexType::Assign(const TROComplexType& source)
{
    if (&source == this)
        return;
    QList<TROFieldLevel> mine;
    QList<TROFieldLevel> theirs;
    CollectLevels(mine);
    source.CollectLevels(theirs);
    // Level by level from the first base: a level is copied when the source
    // has it too, that is when the source is of that class or a descendant.
    for (const TROFieldLevel& level : mine) {
        // Levels are matched by the address of their field table, not by class name, so a class
        // has to report the same table each time. Example: if B has descendants D1 and D2,
        // assigning a D2 to a D1 copies the fields of B and leaves those of D1 as they were.
        const bool shared = std::any_of(theirs.cbegin(), theirs.cend(),
                                        [&](const TROFieldLevel& l) { return l.Fields == level.Fields; });
        if (!shared)
            continue;
        for (const TROField& field : *level.Fields)
            field.Copy(*this, source);
    }
}

// NewInstance supplies the object and Assign fills it, so only fields listed in the field tables
// are carried over. The caller owns the returned object.
TROComplexType* TROComplexType::Clone() const
{
    TROComplexType* copy = NewInstance();
    copy->Assign(*this);
    return copy;
}

// The returned pointers refer to elements of the field tables, not to the local list of levels, so
// those tables must outlive the result.
QList<const TROField*> TROComplexType::AlphabeticalFields() const
{
    QList<TROFieldLevel> levels;
    CollectLevels(levels);
    QList<const TROField*> fields;
    for (const TROFieldLevel& level : levels)
        for (const TROField& field : *level.Fields)
            fields.append(&field);
    // Names are compared without regard to case. The stable sort keeps fields with equal names in
    // level order, which makes the sequence the same for writing and reading.
    std::stable_sort(fields.begin(), fields.end(), [](const TROField* a, const TROField* b) {
        return QString::compare(a->Name, b->Name, Qt::CaseInsensitive) < 0;
    });
    return fields;
}

// --- Arrays -------------------------------------------------------------------------

TROArray::~TROArray() = default;

// Returns the number of slots to add, not the new length. Examples: 8 gives 4, 9 gives 16, 64
// gives 16 and 100 gives 25. At 65 the division also yields 16, so the step does not shrink where
// the proportional rule takes over.
int TROArray::GrowthFor(int storeLength)
{
    if (storeLength <= 8)
        return 4;
    if (storeLength <= 64)
        return 16;
    return storeLength / 4;
}

void TROArray::CheckIndex(int index) const
{
    // The bound is the number of items in use, FCount; an index in spare storage beyond it is
    // rejected too.
    if (index < 0 || index >= FCount)
        throw EROArrayIndexError(index);
}

// --- Class registry -------------------------------------------------------------------

namespace {

// Lock guards both lists. Code that touches Classes or Proxies has to hold it for the whole search
// or change.
struct TRegistry
{
    QMutex Lock;
    QList<TROClassRegistration> Classes;
    struct TProxy
    {
        QString InterfaceID;
        QString ClassName;
        TROProxyFactory Create;
    };
    QList<TProxy> Proxies;
};

TRegistry& Registry()
{
    // A function-local static is built on first use, and that construction is thread-safe, so
    // registration also works from static initialisers in other source files.
    static TRegistry registry;
    return registry;
}

} // namespace

// Duplicates are not refused. CreateROValue takes the first match, so an earlier registration of
// the same name wins until it is removed.
void RegisterROClass(const QString& className, const QString& nameSpace, TROClassFactory factory)
{
    TRegistry& r = Registry();
    QMutexLocker locker(&r.Lock);
    r.Classes.append({className, nameSpace, std::move(factory)});
}

// Removes only the first entry with this name; a second registration of the same name then becomes
// the one that is found. An unknown name is ignored.
void UnregisterROClass(const QString& className)
{
    TRegistry& r = Registry();
    QMutexLocker locker(&r.Lock);
    for (int i = 0; i < r.Classes.size(); ++i)
        if (r.Classes[i].ClassName == className) {
            r.Classes.removeAt(i);
            return;
        }
}

// Returns a copy of the list, so the caller can walk it without the lock while other threads
// register or unregister classes.
QList<TROClassRegistration> RegisteredROClasses()
{
    TRegistry& r = Registry();
    QMutexLocker locker(&r.Lock);
    return r.Classes;
}

TROValue* CreateROValue(const QString& className)
{
    // The factory is copied under the lock and called after the lock is released. QMutex is not
    // recursive by default, so a factory that used the registry while the lock was held would
    // deadlock.
    TROClassFactory factory;
    {
        TRegistry& r = Registry();
        QMutexLocker locker(&r.Lock);
        for (const TROClassRegistration& c : r.Classes)
            if (c.ClassName == className) {
                factory = c.Create;
                break;
            }
    }
    // An unregistered name gives a null pointer instead of an exception. The caller takes
    // ownership of a created value.
    return factory ? factory() : nullptr;
}

void RegisterProxyClass(const QString& interfaceID, const QString& proxyClassName, TROProxyFactory factory)
{
    TRegistry& r = Registry();
    QMutexLocker locker(&r.Lock);
    r.Proxies.append({interfaceID, proxyClassName, std::move(factory)});
}

void UnregisterProxyClass(const QString& interfaceID)
{
    TRegistry& r = Registry();
    QMutexLocker locker(&r.Lock);
    // The identifier is compared exactly, including case, and only the first matching entry is
    // removed.
    for (int i = 0; i < r.Proxies.size(); ++i)
        if (r.Proxies[i].InterfaceID == interfaceID) {
            r.Proxies.removeAt(i);
            return;
        }
}

QStringList RegisteredProxyClasses()
{
    TRegistry& r = Registry();
    QMutexLocker locker(&r.Lock);
    QStringList names;
    for (const auto& p : r.Proxies)
        names.append(p.ClassName);
    return names;
}

std::shared_ptr<TROProxy> CreateRegisteredProxy(const QString& interfaceID, std::shared_ptr<IROMessage> message,
                                                std::shared_ptr<IROTransportChannel> channel)
{
    // Uses the same copy-then-call pattern as CreateROValue, to keep the factory outside the lock.
    // The identifier is matched without regard to case, and the result is null when no proxy is
    // registered for it.
    TROProxyFactory factory;
    {
        TRegistry& r = Registry();
        QMutexLocker locker(&r.Lock);
        for (const auto& p : r.Proxies)
            if (QString::compare(p.InterfaceID, interfaceID, Qt::CaseInsensitive) == 0) {
                factory = p.Create;
                break;
            }
    }
    return factory ? factory(std::move(message), std::move(channel)) : nullptr;
}

// --- Message nodes ----------------------------------------------------------------------

const TROMessageNode* TROMessageNode::Child(const QString& name) const
{
    // Returns the first child with the name, or null. The pointer goes into Children, so it is
    // valid only as long as that list is not changed.
    for (const TROMessageNode& child : Children)
        if (child.Kind != TKind::ClassChange && child.Name == name)
            return &child;
    return nullptr;
}

// Leaves out the class markers, which are not values. ReadArray relies on this count as the number
// of items.
QList<const TROMessageNode*> TROMessageNode::ValueChildren() const
{
    QList<const TROMessageNode*> values;
    for (const TROMessageNode& child : Children)
        if (child.Kind != TKind::ClassChange)
            values.append(&child);
    return values;
}

// --- Tree message -------------------------------------------------------------------------

TROTreeMessage::TROTreeMessage()
{
    FRequest.Kind = TROMessageNode::TKind::Struct;
}

TROTreeMessage::~TROTreeMessage() = default;

void TROTreeMessage::InitializeRequestMessage(IROTransportChannel*, const QString& libraryName,
                                              const QString& interfaceName, const QString& messageName)
{
    FLibraryName = libraryName;
    FInterfaceName = interfaceName;
    FMessageName = messageName;
    FRequest = TROMessageNode();
    FRequest.Kind = TROMessageNode::TKind::Struct;
    FRequest.Name = messageName;
    // The stack starts with the root, so the parameters become its direct children. It stores a
    // pointer to the member FRequest, which is why the root has to be reset before it and not
    // replaced afterwards.
    FWriteStack = {&FRequest};
    FAnswer = TROMessageNode();
    FHasAnswer = false;
    FFinalized = false;
    // The read levels point into the previous answer, which has just been replaced.
    FReadStack.clear();
}

void TROTreeMessage::Finalize()
{
    // With an empty stack Append throws, so nothing can be added to a finalized request until
    // InitializeRequestMessage starts a new one.
    FWriteStack.clear();
    FFinalized = true;
}

void TROTreeMessage::SetAnswer(const TROMessageNode& answer)
{
    FAnswer = answer;
    FHasAnswer = true;
    FReadStack.clear();
    // The level points to the message's own copy, so the caller's node may be destroyed after this
    // call. Each child gets a flag that starts as false and is set once Take has handed the child
    // out.
    FReadStack.append({&FAnswer, QList<bool>(FAnswer.Children.size(), false)});
}

void TROTreeMessage::CleanupForChannel(IROTransportChannel* channel)
{
    ++FCleanups;
    if (channel)
        channel->CleanupMessage(*this);
}

// Drops only the read and write positions; the request and answer trees stay available. Further
// reading needs a new SetAnswer, further writing a new InitializeRequestMessage.
void TROTreeMessage::FreeStream()
{
    ++FFrees;
    FReadStack.clear();
    FWriteStack.clear();
}

void TROTreeMessage::Append(TROMessageNode node)
{
    if (FWriteStack.isEmpty())
        throw EROMessageError(QStringLiteral("Er is geen aanvraag gestart om in te schrijven."));
    FWriteStack.last()->Children.append(std::move(node));
}

// The marker carries only a type name and takes its place among the fields. Child, ValueChildren
// and Take all pass over it.
void TROTreeMessage::ChangeClass(const QString& className)
{
    TROMessageNode node;
    node.Kind = TROMessageNode::TKind::ClassChange;
    node.TypeName = className;
    Append(std::move(node));
}

namespace {

TROMessageNode Scalar(TROMessageNode::TKind kind, const QString& name, const QVariant& value,
                      TParamAttributes attributes)
{
    TROMessageNode node;
    node.Kind = kind;
    node.Name = name;
    node.Value = value;
    node.Attributes = attributes;
    return node;
}

} // namespace

void TROTreeMessage::WriteInteger(const QString& name, qint32 value, TParamAttributes attributes)
{
    Append(Scalar(TROMessageNode::TKind::Integer, name, value, attributes));
}

void TROTreeMessage::WriteLegacyString(const QString& name, const QString& value, TParamAttributes attributes)
{
    Append(Scalar(TROMessageNode::TKind::String, name, value, attributes));
}

void TROTreeMessage::WriteDateTime(const QString& name, const QDateTime& value, TParamAttributes attributes)
{
    Append(Scalar(TROMessageNode::TKind::DateTime, name, value, attributes));
}

void TROTreeMessage::WriteBoolean(const QString& name, bool value, TParamAttributes attributes)
{
    Append(Scalar(TROMessageNode::TKind::Boolean, name, value, attributes));
}

void TROTreeMessage::WriteVariant(const QString& name, const QVariant& value, TParamAttributes attributes)
{
    Append(Scalar(TROMessageNode::TKind::Variant, name, value, attributes));
}

// A structure or array node: its children are what the value writes.
template <typename TValue>
void TROTreeMessage::WriteNested(TROMessageNode::TKind kind, const QString& name, const TValue* value,
                                 const QString& className, TParamAttributes attributes)
{
    TROMessageNode node;
    node.Name = name;
    node.TypeName = className;
    node.Attributes = attributes;
    // A null value still gets a node with its name and type, but the node keeps its default kind
    // and has no children.
    if (value)
        node.Kind = kind;
    Append(std::move(node));
    if (!value)
        return;
    // The pointer to the new child stays valid because, while it is on top, Append adds only to
    // its own Children; the list that holds it does not grow until it is popped.
    FWriteStack.append(&FWriteStack.last()->Children.last());
    try {
        value->WriteComplex(*this);
    } catch (...) {
        // Popping here too keeps the stack balanced, so a caller that handles the exception does
        // not go on writing inside the abandoned node.
        FWriteStack.removeLast();
        throw;
    }
    FWriteStack.removeLast();
}

void TROTreeMessage::WriteStruct(const QString& name, const TROComplexType* value, const QString& className,
                                 TParamAttributes attributes)
{
    WriteNested(TROMessageNode::TKind::Struct, name, value, className, attributes);
}

void TROTreeMessage::WriteArray(const QString& name, const TROArray* value, const QString& className,
                                TParamAttributes attributes)
{
    WriteNested(TROMessageNode::TKind::Array, name, value, className, attributes);
}

// Finds the first child of the current level that has this name and was not taken yet. Differently
// named children may therefore arrive in any order, while equally named ones come out in sequence:
// three items called "Item" are returned first, second, third by three calls. The reference points
// into the answer tree and lasts as long as that tree is unchanged.
const TROMessageNode& TROTreeMessage::Take(const QString& name, TROMessageNode::TKind kind)
{
    if (FReadStack.isEmpty())
        throw EROMessageError(QStringLiteral("Er is geen antwoord om te lezen."));
    TReadLevel& level = FReadStack.last();
    const QList<TROMessageNode>& children = level.Node->Children;
    for (int i = 0; i < children.size(); ++i) {
        const TROMessageNode& child = children[i];
        if (level.Taken[i] || child.Kind == TROMessageNode::TKind::ClassChange || child.Name != name)
            continue;
        // A Null node is accepted for any requested kind, leaving the caller to deal with it. Any
        // other mismatch throws at once, without looking for a later child of the same name, and
        // leaves the child untaken.
        if (child.Kind != kind && child.Kind != TROMessageNode::TKind::Null)
            throw EROMessageError(
                Sysutils::Format(QStringLiteral("Het antwoord bevat \"%s\" niet in de verwachte vorm."), {name}));
        level.Taken[i] = true;
        return child;
    }
    throw EROMessageError(Sysutils::Format(QStringLiteral("Het antwoord bevat geen \"%s\"."), {name}));
}

qint32 TROTreeMessage::ReadInteger(const QString& name, TParamAttributes)
{
    // QVariant conversion does not throw: a node whose value is unset, or cannot be converted,
    // reads as 0. The string, date and boolean readers likewise yield an empty string, an invalid
    // date or false.
    return Take(name, TROMessageNode::TKind::Integer).Value.toInt();
}

QString TROTreeMessage::ReadLegacyString(const QString& name, TParamAttributes)
{
    return Take(name, TROMessageNode::TKind::String).Value.toString();
}

QDateTime TROTreeMessage::ReadDateTime(const QString& name, TParamAttributes)
{
    return Take(name, TROMessageNode::TKind::DateTime).Value.toDateTime();
}

bool TROTreeMessage::ReadBoolean(const QString& name, TParamAttributes)
{
    return Take(name, TROMessageNode::TKind::Boolean).Value.toBool();
}

QVariant TROTreeMessage::ReadVariant(const QString& name, TParamAttributes)
{
    return Take(name, TROMessageNode::TKind::Variant).Value;
}

void TROTreeMessage::ReadChildren(const TROMessageNode& node, const std::function<void()>& read)
{
    // Opens a new level with its own taken flags, so names inside the node cannot be confused with
    // names around it. The level is removed on success and on failure, which returns reading to
    // the parent.
    FReadStack.append({&node, QList<bool>(node.Children.size(), false)});
    try {
        read();
    } catch (...) {
        FReadStack.removeLast();
        throw;
    }
    FReadStack.removeLast();
}

namespace {

// A new value of a registered class, of the kind the caller reads.
template <typename TValue>
std::unique_ptr<TValue> CreateValueOf(const QString& className)
{
    std::unique_ptr<TROValue> created(CreateROValue(className));
    // The cast gives null both when the class is not registered and when it is registered but of
    // another kind, for example an array where a structure is expected. Both cases throw, and a
    // created object is still freed by its owner.
    auto* value = dynamic_cast<TValue*>(created.get());
    if (!value)
        throw EROMessageError(Sysutils::Format(QStringLiteral("Onbekend type \"%s\" in het antwoord."), {className}));
    // Ownership moves only after the cast has succeeded, so exactly one pointer owns the object.
    created.release();
    return std::unique_ptr<TValue>(value);
}

} // namespace

TROComplexType* TROTreeMessage::ReadStruct(const QString& name, TROComplexType*, const QString& className,
                                           TParamAttributes)
{
    // The class created is the one the caller names; the type name stored in the node is not
    // consulted. A Null node yields a null pointer.
    const TROMessageNode& node = Take(name, TROMessageNode::TKind::Struct);
    if (node.Kind == TROMessageNode::TKind::Null)
        return nullptr;
    // Like the maker's binary messages, a structure is read into a new value
    // of its class; the caller lets it replace the one it held.
    std::unique_ptr<TROComplexType> value = CreateValueOf<TROComplexType>(className);
    // The value stays in the unique_ptr while its fields are read, so it is freed if one of them
    // is missing or has the wrong kind. On success the caller becomes the owner.
    ReadChildren(node, [&] { value->ReadComplex(*this); });
    return value.release();
}

// Unlike ReadStruct, this fills the array passed in and returns that same pointer; a new one is
// created only when none was given. For a Null node it returns null and does not touch or free the
// array passed in, so the caller still has to dispose of it.
TROArray* TROTreeMessage::ReadArray(const QString& name, TROArray* value, const QString& className,
                                    TParamAttributes)
{
    const TROMessageNode& node = Take(name, TROMessageNode::TKind::Array);
    if (node.Kind == TROMessageNode::TKind::Null)
        return nullptr;
    std::unique_ptr<TROArray> created;
    if (!value) {
        created = CreateValueOf<TROArray>(className);
        value = created.get();
    }
    // The array is sized before its items are read.
    value->IntResize(int(node.ValueChildren().size()), false);
    ReadChildren(node, [&] { value->ReadComplex(*this); });
    // Gives up ownership of a newly created array only after all items were read. If the caller
    // supplied the array, created is empty and this does nothing.
    created.release();
    return value;
}

// The index plays no part, so all items of a type share one name. Take tells them apart by their
// order.
QString TROTreeMessage::ItemElementName(const QString& itemType, int) const
{
    return itemType;
}

TROMessageNode TROTreeMessage::StructNode(const QString& name, const TROComplexType& value, bool strictOrder)
{
    // A temporary message does the writing, so the node has the same shape as a parameter in a
    // real request. The root then holds exactly one child, which is returned by value because the
    // writer ends with this function.
    TROTreeMessage writer;
    writer.SetStrictOrder(strictOrder);
    writer.InitializeRequestMessage(nullptr, QString(), QString(), QString());
    writer.WriteStruct(name, &value, value.ClassName());
    return writer.Request().Children.first();
}

TROMessageNode TROTreeMessage::ArrayNode(const QString& name, const TROArray& value, bool strictOrder)
{
    TROTreeMessage writer;
    writer.SetStrictOrder(strictOrder);
    writer.InitializeRequestMessage(nullptr, QString(), QString(), QString());
    writer.WriteArray(name, &value, value.ClassName());
    return writer.Request().Children.first();
}

// --- Channels -------------------------------------------------------------------------

bool IROTransportChannel::OnLoginNeeded(IROMessage&, const std::exception&)
{
    // False means the login was not restored, which makes TROAsyncProxy::Retrieve rethrow the
    // session error. A channel that can log in again overrides this and returns true.
    return false;
}

void IROTransportChannel::CleanupMessage(IROMessage&) {}

const QString TUnavailableEventChannel::NotAvailableText = QStringLiteral(
    "De evenementendienst van QUMO is niet bereikbaar vanuit dit programma: er werd niets verzonden.");

// Fails only at dispatch, so a proxy on this channel can still be created and can still build its
// request before the exception appears.
void TUnavailableEventChannel::Dispatch(IROMessage&)
{
    throw EQumoError(NotAvailableText);
}

// --- Proxies ------------------------------------------------------------------------------

TROProxy::TROProxy(std::shared_ptr<IROMessage> message, std::shared_ptr<IROTransportChannel> channel)
    : FMessage(std::move(message))
    , FChannel(std::move(channel))
{
    // Null arguments are replaced by defaults, so the other proxy methods can use FMessage and
    // FChannel without checking them. Without a channel, calls end in the exception of
    // TUnavailableEventChannel.
    if (!FMessage)
        FMessage = std::make_shared<TROTreeMessage>();
    if (!FChannel)
        FChannel = std::make_shared<TUnavailableEventChannel>();
}

TROProxy::~TROProxy() = default;

void TROProxy::StartRequest(const QString& libraryName, const QString& namespaces, const QString& operation)
{
    FMessage->SetDefaultNamespaces(namespaces);
    FMessage->InitializeRequestMessage(FChannel.get(), libraryName, GetInterfaceName(), operation);
}

// The whole exchange is synchronous: Dispatch must have placed the answer in the message by the
// time it returns, since readAnswer runs straight after it. Either callback may be empty.
void TROProxy::Call(const QString& libraryName, const QString& namespaces, const QString& operation,
                    const std::function<void(IROMessage&)>& writeParameters,
                    const std::function<void(IROMessage&)>& readAnswer)
{
    try {
        StartRequest(libraryName, namespaces, operation);
        if (writeParameters)
            writeParameters(*FMessage);
        FMessage->Finalize();
        FChannel->Dispatch(*FMessage);
        if (readAnswer)
            readAnswer(*FMessage);
    } catch (...) {
        // Cleanup runs once on each path, also when a parameter cannot be written or the answer
        // cannot be read, and the original exception continues to the caller.
        CleanupMessage();
        throw;
    }
    CleanupMessage();
}

void TROProxy::CleanupMessage()
{
    // The channel gets its turn before FreeStream drops the message's positions.
    FMessage->CleanupForChannel(FChannel.get());
    FMessage->FreeStream();
}

IROAsyncInterface::~IROAsyncInterface() = default;
IROAsyncInterfaceEx::~IROAsyncInterfaceEx() = default;
TROAsyncProxy::~TROAsyncProxy() = default;

void TROAsyncProxy::__AssertProxyNotBusy(const QString& operation) const
{
    if (FBusy)
        throw EROProxyBusy(Sysutils::Format(
            QStringLiteral("De oproep %s kan niet starten: een vorige oproep is nog niet beantwoord."), {operation}));
}

void TROAsyncProxy::__DispatchAsyncRequest(const QString& operation, bool expectAnswer)
{
    FMessage->Finalize();
    // The call is marked as pending before Dispatch because FOnAnswerReceived may call Retrieve
    // from inside this method, and that needs the operation name. If Dispatch throws, the marks
    // are undone so the proxy can be used again.
    FBusy = true;
    FPendingOperation = operation;
    FMessageID = QUuid::createUuid().toString();
    FAnswer.reset();
    try {
        FChannel->Dispatch(*FMessage);
    } catch (...) {
        FBusy = false;
        FPendingOperation.clear();
        throw;
    }
    // A call without an answer has nothing to retrieve, so the proxy is released at once;
    // otherwise it would stay busy.
    if (!expectAnswer) {
        FBusy = false;
        FPendingOperation.clear();
        return;
    }
    // The answer is copied out of the message and stored before the notification, so a handler can
    // fetch it immediately.
    FAnswer = std::make_unique<TROMessageNode>(FMessage->Answer());
    if (FOnAnswerReceived)
        FOnAnswerReceived();
}

std::unique_ptr<TROMessageNode> TROAsyncProxy::__RetrieveAsyncResponse(const QString& operation)
{
    // A wrong operation name throws without changing the state, so the answer can still be fetched
    // under the right name.
    if (!FAnswer || FPendingOperation != operation)
        throw EROMessageError(
            Sysutils::Format(QStringLiteral("Er is geen antwoord op de oproep %s."), {operation}));
    FBusy = false;
    FPendingOperation.clear();
    // The answer leaves the proxy here, so it can be fetched only once. The explicit move is
    // needed because FAnswer is a member, which a return statement does not move by itself.
    return std::move(FAnswer);
}

void TROAsyncProxy::Invoke(const QString& libraryName, const QString& namespaces, const QString& operation,
                           const std::function<void(IROMessage&)>& writeParameters)
{
    // Checked before the try block and before StartRequest: a refused call must not reset or clean
    // up the message.
    __AssertProxyNotBusy(operation);
    try {
        StartRequest(libraryName, namespaces, operation);
        if (writeParameters)
            writeParameters(*FMessage);
        __DispatchAsyncRequest(operation, true);
    } catch (...) {
        FMessage->CleanupForChannel(FChannel.get());
        throw;
    }
    FMessage->CleanupForChannel(FChannel.get());
}

// Returns true when the answer was read. False means the session was lost but the channel handled
// the login; the answer has been consumed by then, so the caller has to Invoke the operation
// again.
bool TROAsyncProxy::Retrieve(const QString& operation, const std::function<void(IROMessage&)>& readAnswer)
{
    // The fetched answer is freed once read, and when reading fails.
    std::unique_ptr<TROMessageNode> answer = __RetrieveAsyncResponse(operation);
    try {
        FMessage->SetAnswer(*answer);
        readAnswer(*FMessage);
    } catch (const EROSessionNotFound& error) {
        if (!FChannel->OnLoginNeeded(*FMessage, error))
            throw;
        return false;
    }
    return true;
}

IROAsyncRequest::IROAsyncRequest(std::shared_ptr<IROMessage> message, QVariant userData)
    : FMessage(std::move(message))
    , FUserData(std::move(userData))
{
}

IROAsyncRequest::~IROAsyncRequest() = default;

void IROAsyncRequest::SetAnswer(std::unique_ptr<TROMessageNode> answer)
{
    FAnswer = std::move(answer);
}

// Puts this request's stored answer back into the shared message, which may meanwhile have served
// other requests. The stored copy is kept, so reading can start again from the beginning.
void IROAsyncRequest::ReadMessage()
{
    if (!FAnswer)
        throw EROMessageError(QStringLiteral("Het antwoord op deze oproep is nog niet ontvangen."));
    FMessage->SetAnswer(*FAnswer);
}

TROAsyncProxyEx::~TROAsyncProxyEx() = default;

// There is no busy check, since each request object holds its own answer. After Begin for A and
// then for B, End may be called for A first: ReadMessage reloads A's answer over that of B.
TROAsyncRequestPtr TROAsyncProxyEx::Begin(const QString& libraryName, const QString& namespaces,
                                          const QString& operation,
                                          const std::function<void(IROMessage&)>& writeParameters,
                                          TROAsyncCallbackMethod callback, const QVariant& userData)
{
    StartRequest(libraryName, namespaces, operation);
    if (writeParameters)
        writeParameters(*FMessage);
    FMessage->Finalize();
    auto request = std::make_shared<IROAsyncRequest>(FMessage, userData);
    FChannel->Dispatch(*FMessage);
    request->SetAnswer(std::make_unique<TROMessageNode>(FMessage->Answer()));
    // The callback runs before Begin returns, so it must use the request it receives and not the
    // caller's variable for the result. It may call End, because the answer has already been
    // stored.
    if (callback)
        callback(request);
    return request;
}

void TROAsyncProxyEx::End(const TROAsyncRequestPtr& request, const QString& namespaces,
                          const std::function<void(IROMessage&)>& readAnswer)
{
    if (!request)
        throw EROMessageError(QStringLiteral("Er is geen oproep om af te ronden."));
    // The answer has to be loaded before readAnswer runs; this throws if none was stored in the
    // request.
    request->ReadMessage();
    request->Message().SetDefaultNamespaces(namespaces);
    readAnswer(request->Message());
}
