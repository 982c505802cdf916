// The event-service contract: value types in both field orders, arrays and
// collections, and the operations as they go out through a channel.

#include "exchange/eventservice/Qumoevent_intf.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

using namespace Qumoevent_intf;
// The event service's parameters, not the datasets' ones of the same names.
using Qumoevent_intf::TParam;
using Qumoevent_intf::TParams;

namespace {

// What a request node holds, flattened: "notice:Class" for a class-change
// notice, the name for a scalar, "Name{...}" for a structure or array.
QStringList Flatten(const TROMessageNode& node)
{
    QStringList items;
    // Values are left out, so the result shows only which names are written and in what order. A
    // null node counts as a scalar: a nested value that is not held shows up as its bare name,
    // while an empty array still has braces around its notice.
    for (const TROMessageNode& child : node.Children) {
        if (child.Kind == TROMessageNode::TKind::ClassChange)
            items.append(QStringLiteral("notice:") + child.TypeName);
        else if (child.Kind == TROMessageNode::TKind::Struct || child.Kind == TROMessageNode::TKind::Array)
            items.append(child.Name + QLatin1Char('{') + Flatten(child).join(QLatin1Char(',')) + QLatin1Char('}'));
        else
            items.append(child.Name);
    }
    return items;
}

// Writes the value by itself and lists its fields. The node name "v" never appears in the result,
// because Flatten starts at the children.
QStringList Written(const TROComplexType& value, bool strict)
{
    return Flatten(TROTreeMessage::StructNode(QStringLiteral("v"), value, strict));
}

// A channel of the test: keeps every request it is given and answers with
// what the test prepared for the operation.
class TRecordingChannel : public IROTransportChannel
{
public:
    // A copy of what the message held at the moment of sending. It has to be a copy, since the
    // message's own data is freed after the call.
    struct TRequest
    {
        QString Library;
        QString Service;
        QString Operation;
        QString Namespaces;
        TROMessageNode Parameters;
    };

    // Answers at once, inside the call, so even the asynchronous proxies have their answer before
    // Invoke or Begin returns. The cast is by reference and throws std::bad_cast for another kind
    // of message; only TROTreeMessage can be looked into here.
    void Dispatch(IROMessage& message) override
    {
        auto& tree = dynamic_cast<TROTreeMessage&>(message);
        // A proxy must finalize the message before it sends it; the check runs for every request
        // of every test that uses this channel.
        EXPECT_TRUE(tree.IsFinalized());
        Requests.append({tree.LibraryName(), tree.InterfaceName(), tree.MessageName(), tree.DefaultNamespaces(),
                         tree.Request()});
        // The answer starts as a structure without children. A test adds a child for the result
        // and one for each parameter that comes back; without an Answer function it stays empty.
        TROMessageNode answer;
        answer.Kind = TROMessageNode::TKind::Struct;
        if (Answer)
            Answer(tree.MessageName(), answer);
        message.SetAnswer(answer);
    }
    void CleanupMessage(IROMessage&) override { ++Cleanups; }

    QList<TRequest> Requests;
    std::function<void(const QString& operation, TROMessageNode& answer)> Answer;
    int Cleanups = 0;
};

// Makes one leaf of an answer. The name is that of the value the proxy reads, "Result" for a
// return value.
TROMessageNode ScalarNode(TROMessageNode::TKind kind, const QString& name, const QVariant& value)
{
    TROMessageNode node;
    node.Kind = kind;
    node.Name = name;
    node.Value = value;
    return node;
}

// The in-out parameter as a server would send it back: a whole array under the parameter's own
// name, with a person for each name given.
TROMessageNode PersonenNode(const QStringList& names)
{
    TInschrijvingPersonen personen;
    for (const QString& name : names)
        personen.Add()->SetNaam(name);
    return TROTreeMessage::ArrayNode(QStringLiteral("Personen"), personen, true);
}

} // namespace

// --- Value types ------------------------------------------------------------------

TEST(QumoeventTypes, StrictOrderWritesBaseFieldsFirstWithClassNotices)
{
    // Each case makes its value through a function, because the classes differ and a list cannot
    // hold them by value. Every level that has fields of its own begins with a notice, the base
    // level first: TDoelgroep has three such levels, so three notices.
    const QList<std::pair<std::function<TROComplexType*()>, QString>> cases{
        {[] { return new TLeerlingenAantal; },
         "notice:TLeerlingenAantal,InstellingsNummer,HoofdStructuur,Naam,Aantal,Email"},
        {[] { return new TDoelgroep; },
         "notice:TBaseParam,ID,Code,Omschrijving,notice:TParam,Extra,notice:TDoelgroep,ProjectID"},
        {[] { return new TBaseEvent; },
         "notice:TBaseEvent,ID,Date,Vanuur,Totuur,Titel,Cluster,Doelgroep,Niveau,Project,Locatie,Lesgever,Onderwerp,"
         "onderwerpHTML"},
        // A level adds nothing of its own: no notice names it.
        {[] { return new TNiveau; }, "notice:TBaseParam,ID,Code,Omschrijving,notice:TParam,Extra"},
    };
    for (const auto& [make, expected] : cases) {
        std::unique_ptr<TROComplexType> value(make());
        EXPECT_EQ(Written(*value, true).join(QLatin1Char(',')), expected) << value->ClassName().toStdString();
    }
}

TEST(QumoeventTypes, AlphabeticalOrderRunsOverAllFieldsIgnoringCaseWithoutNotices)
{
    // The levels are mixed here: ID comes after Extra although it belongs to a lower class.
    // Ignoring case matters for onderwerpHTML, which would end up behind Vanuur if capitals sorted
    // first.
    EXPECT_EQ(Written(TLeerlingenAantal(), false).join(QLatin1Char(',')),
              "Aantal,Email,HoofdStructuur,InstellingsNummer,Naam");
    EXPECT_EQ(Written(TBaseEvent(), false).join(QLatin1Char(',')),
              "Cluster,Date,Doelgroep,ID,Lesgever,Locatie,Niveau,Onderwerp,onderwerpHTML,Project,Titel,Totuur,Vanuur");
    EXPECT_EQ(Written(TDoelgroep(), false).join(QLatin1Char(',')), "Code,Extra,ID,Omschrijving,ProjectID");
    EXPECT_EQ(Written(TNiveau(), false).join(QLatin1Char(',')), "Code,Extra,ID,Omschrijving");
}

TEST(QumoeventTypes, TextsCarryAttributeMemberThreeAndNestedValuesAreWrittenInPlace)
{
    TOnderwerp onderwerp;
    onderwerp.SetCode(QStringLiteral("X1"));
    // Niveau() creates the nested value when it is first read, which is enough to have it written.
    // The expected text below also shows that TOnderwerp follows TBaseParam directly, so it has no
    // Extra.
    onderwerp.Niveau()->SetCode(QStringLiteral("N"));
    onderwerp.Doelgroepen()->Add()->SetCode(QStringLiteral("D"));
    const TROMessageNode node = TROTreeMessage::StructNode(QStringLiteral("v"), onderwerp, true);
    // The text field carries the attribute, the integer field beside it does not.
    EXPECT_EQ(node.Child(QStringLiteral("Code"))->Attributes, paMember3);
    EXPECT_EQ(node.Child(QStringLiteral("ID"))->Attributes, paNone);
    // Cluster and Project were never read, so none is held and none is sent.
    EXPECT_EQ(Flatten(node).join(QLatin1Char(',')),
              "notice:TBaseParam,ID,Code,Omschrijving,notice:TOnderwerp,"
              "Doelgroepen{notice:TDoelgroepen,TDoelgroep{notice:TBaseParam,ID,Code,Omschrijving,notice:TParam,"
              "Extra,notice:TDoelgroep,ProjectID}},"
              "Niveau{notice:TBaseParam,ID,Code,Omschrijving,notice:TParam,Extra},Cluster,LangeOmschrijving,"
              "LangeOmschrijvingHTML,Project");
    // A nested value that is not held keeps its place in the structure as a null node, so the
    // number and order of the fields stay the same.
    EXPECT_EQ(node.Child(QStringLiteral("Cluster"))->Kind, TROMessageNode::TKind::Null);
}

TEST(QumoeventTypes, ReadingReplacesTheHeldNestedValueAndKeepsEveryField)
{
    // Both field orders must give the same values back. The order used for writing the source is
    // also set on each message that reads it.
    for (bool strict : {true, false}) {
        TEvent source;
        source.SetID(7);
        source.SetVolzet(true);
        source.SetDatum(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        source.Onderwerp()->SetCode(QStringLiteral("EHBO"));
        source.Onderwerp()->Niveau()->SetExtra(QStringLiteral("basis"));
        source.Lesgever()->SetNaam(QStringLiteral("Peeters"));

        TROMessageNode answer;
        answer.Kind = TROMessageNode::TKind::Struct;
        answer.Children.append(TROTreeMessage::StructNode(QStringLiteral("Result"), source, strict));

        TEvent target;
        // Only kept to compare the pointer later. Reading frees this object, so it must not be
        // followed after ReadComplex.
        TOnderwerp* held = target.Onderwerp();
        held->SetCode(QStringLiteral("oud"));
        TROTreeMessage message;
        message.SetStrictOrder(strict);
        message.SetAnswer(answer);
        // A structure result comes back as a new value of its class.
        std::unique_ptr<TROComplexType> result(
            message.ReadStruct(QStringLiteral("Result"), nullptr, TEvent::StaticClassName()));
        // Stops the test when the class is wrong, because the next line casts without a check.
        ASSERT_NE(dynamic_cast<TEvent*>(result.get()), nullptr);
        EXPECT_EQ(static_cast<TEvent*>(result.get())->ID(), 7);
        // Read into a value of our own through its fields.
        TROTreeMessage again;
        again.SetStrictOrder(strict);
        // Here the structure itself is the answer, not the node around it: ReadComplex looks for
        // the fields directly under the answer, without the "Result" level.
        again.SetAnswer(answer.Children.first());
        target.ReadComplex(again);

        EXPECT_NE(target.OnderwerpIfAny(), held); // the held one was freed and replaced
        EXPECT_EQ(target.Onderwerp()->Code(), QStringLiteral("EHBO"));
        EXPECT_EQ(target.Onderwerp()->Niveau()->Extra(), QStringLiteral("basis"));
        EXPECT_EQ(target.Lesgever()->Naam(), QStringLiteral("Peeters"));
        EXPECT_EQ(target.ID(), 7);
        EXPECT_TRUE(target.Volzet());
        EXPECT_EQ(target.Datum(), source.Datum());
        // Asked through LocatieIfAny, because Locatie() would create the very value whose absence
        // is checked.
        EXPECT_EQ(target.LocatieIfAny(), nullptr); // none was sent
    }
}

TEST(QumoeventTypes, AssignCopiesFieldsAndFollowsTheNestedRules)
{
    TEvent source;
    source.SetOpmerkingen(QStringLiteral("Zaal 2"));
    source.Onderwerp()->SetCode(QStringLiteral("EHBO"));
    source.Onderwerp()->Doelgroepen()->Add()->SetCode(QStringLiteral("LK"));

    // Nothing held: the target takes a clone.
    TEvent empty;
    empty.Assign(source);
    // The clone is deep: the target groups inside the subject are copied along, as the checks
    // below show.
    ASSERT_NE(empty.OnderwerpIfAny(), nullptr);
    EXPECT_NE(empty.OnderwerpIfAny(), source.OnderwerpIfAny());
    EXPECT_EQ(empty.Onderwerp()->Code(), QStringLiteral("EHBO"));
    EXPECT_EQ(empty.Onderwerp()->Doelgroepen()->Items(0)->Code(), QStringLiteral("LK"));
    EXPECT_EQ(empty.Opmerkingen(), QStringLiteral("Zaal 2"));

    // A held value is kept and assigned into.
    TEvent holding;
    TOnderwerp* held = holding.Onderwerp();
    // Gives the target something that the source lacks, to see what Assign does with it.
    holding.Locatie()->SetGemeente(QStringLiteral("Gent"));
    holding.Assign(source);
    // The object stays the same, so a pointer obtained before Assign remains usable. Reading from
    // a message differs: it replaces the object.
    EXPECT_EQ(holding.OnderwerpIfAny(), held);
    EXPECT_EQ(held->Code(), QStringLiteral("EHBO"));
    // The source has no location: the held one is freed.
    EXPECT_EQ(holding.LocatieIfAny(), nullptr);

    // From a base-class source only the shared levels are copied.
    TParam param;
    param.SetCode(QStringLiteral("P"));
    param.SetExtra(QStringLiteral("x"));
    TDoelgroep doelgroep;
    doelgroep.SetProjectID(4);
    doelgroep.Assign(param);
    EXPECT_EQ(doelgroep.Code(), QStringLiteral("P"));
    EXPECT_EQ(doelgroep.Extra(), QStringLiteral("x"));
    // TParam has no project, so the 4 that was set before stays.
    EXPECT_EQ(doelgroep.ProjectID(), 4);
}

TEST(QumoeventTypes, NestedGettersCreateAnEmptyValueOnFirstRead)
{
    TEvent event;
    EXPECT_EQ(event.OnderwerpIfAny(), nullptr);
    // The plain getter is no innocent read: it creates the value and the event keeps it. Code that
    // only wants to know whether there is one must ask OnderwerpIfAny, or the empty value will be
    // written along.
    TOnderwerp* onderwerp = event.Onderwerp();
    ASSERT_NE(onderwerp, nullptr);
    EXPECT_EQ(event.Onderwerp(), onderwerp);
    EXPECT_TRUE(onderwerp->Code().isEmpty());
    // Frees the nested values, so the pointer obtained above is no longer valid after this line.
    event.FreeInternalProperties();
    EXPECT_EQ(event.OnderwerpIfAny(), nullptr);
}

// --- Arrays and collections ---------------------------------------------------------

TEST(QumoeventArrays, StoreGrowsByFourThenSixteenThenAQuarter)
{
    TLeerlingenAantallenArray array;
    QList<int> lengths;
    // Up to length 8 the store grows by 4, then by 16, and above 64 by a quarter: 4, 8, 12, 28,
    // 44, 60, 76, and 76 + 19 = 95. The 77th item is the first that no longer fits in 76, which is
    // why the loop runs that far.
    for (int i = 0; i < 77; ++i) {
        const int before = array.StoreLength();
        array.Add();
        if (array.StoreLength() != before)
            lengths.append(array.StoreLength());
    }
    EXPECT_EQ(lengths, (QList<int>{4, 8, 12, 28, 44, 60, 76, 95}));
    EXPECT_EQ(array.Count(), 77);
}

TEST(QumoeventArrays, DeleteLeavesTheStoreExactlyCountLong)
{
    TParams params;
    for (const char* code : {"a", "b", "c", "d"})
        params.Add()->SetCode(QString::fromLatin1(code));
    // Deleting gives up all spare room. The store is 3 long afterwards, so the next Add finds it
    // full and grows it by 4, to 7.
    params.Delete(3);
    EXPECT_EQ(params.Count(), 3);
    EXPECT_EQ(params.StoreLength(), 3);
    params.Add();
    EXPECT_EQ(params.StoreLength(), 7);

    TIntegerArray ints;
    for (int v : {5, 6, 7})
        ints.Add(v);
    // Removing the first item moves the others down. Three items had a store of 4; after the
    // delete it is 2.
    ints.Delete(0);
    EXPECT_EQ(ints.Items(0), 6);
    EXPECT_EQ(ints.StoreLength(), 2);
}

TEST(QumoeventArrays, IntResizeShrinksAndGrowsWithOrWithoutItems)
{
    TProjects projects;
    for (int i = 0; i < 5; ++i)
        projects.Add()->SetID(i);
    // Shrinking drops the items from the end and also cuts the store to the new length, so the
    // projects with ID 0 and 1 remain.
    projects.IntResize(2, false);
    EXPECT_EQ(projects.Count(), 2);
    EXPECT_EQ(projects.StoreLength(), 2);
    EXPECT_EQ(projects.Items(1)->ID(), 1);
    // With false the new slots hold null, so whoever walks the array afterwards must expect that.
    projects.IntResize(4, false);
    EXPECT_EQ(projects.Items(3), nullptr);
    // With true only the slots this call adds, 4 and 5, get an object. Slots 2 and 3 stem from the
    // call before and stay null.
    projects.IntResize(6, true);
    EXPECT_EQ(projects.Items(3), nullptr); // slots that were there stay as they are
    ASSERT_NE(projects.Items(5), nullptr);
    EXPECT_EQ(projects.Items(5)->ID(), 0);

    TIntegerArray ints;
    ints.Add(9);
    // Integers have no empty slot: the added places hold 0.
    ints.IntResize(3, true);
    EXPECT_EQ(ints.Count(), 3);
    EXPECT_EQ(ints.Items(2), 0);
    ints.IntResize(0, false);
    EXPECT_EQ(ints.Count(), 0);
}

TEST(QumoeventArrays, IndexErrorsNameTheIndexAndChangeNothing)
{
    TClusters clusters;
    clusters.Add();
    // The array holds one item, so index 0 is the only valid one; these are its nearest neighbours
    // on both sides.
    for (int index : {-1, 1}) {
        try {
            clusters.Items(index);
            // Reached only when nothing was thrown. ADD_FAILURE records the error and goes on, so
            // the other index is still tried.
            ADD_FAILURE() << "no error for " << index;
        } catch (const EROArrayIndexError& e) {
            EXPECT_EQ(e.Index(), index);
            EXPECT_TRUE(e.Message().contains(QString::number(index)));
        }
        EXPECT_THROW(clusters.SetItems(index, new TCluster), EROArrayIndexError);
        // Deleting reports a bad index with an exception class of its own, EROInvalidIndex, so
        // code that catches errors must name the right one for each operation.
        try {
            clusters.Delete(index);
            ADD_FAILURE() << "no delete error for " << index;
        } catch (const EROInvalidIndex& e) {
            EXPECT_EQ(e.Index(), index);
        }
    }
    // Neither the refused assignments nor the refused deletes have touched the single item.
    EXPECT_EQ(clusters.Count(), 1);
    TIntegerArray ints;
    EXPECT_THROW(ints.Items(0), EROArrayIndexError);
    EXPECT_THROW(ints.Delete(0), EROInvalidIndex);
}

TEST(QumoeventArrays, IntegerArraySearches)
{
    TIntegerArray ints;
    EXPECT_EQ(ints.IndexOf(3, 0), -1);
    for (int v : {3, 4, 3})
        ints.Add(v);
    // The second argument is where the search begins. From 0 the 3 at the front is found, from 1
    // the one at index 2.
    EXPECT_EQ(ints.IndexOf(3, 0), 0);
    EXPECT_EQ(ints.IndexOf(3, 1), 2);
    EXPECT_EQ(ints.GetIndex(3, 1), 2);
    // A start beyond the end gives -1 and no index error.
    EXPECT_EQ(ints.IndexOf(3, 5), -1);
    // The form that searches by field name finds nothing, although 3 is in the array: plain
    // integers have no fields.
    EXPECT_EQ(ints.GetIndex(QStringLiteral("ID"), 3), -1);
}

TEST(QumoeventArrays, EnumeratorWalksEveryItem)
{
    TNiveaus niveaus;
    niveaus.Add()->SetCode(QStringLiteral("a"));
    niveaus.Add()->SetCode(QStringLiteral("b"));
    QStringList codes;
    auto e = niveaus.GetEnumerator();
    // The enumerator starts before the first item, so MoveNext has to come before each GetCurrent
    // and returns false after the last one.
    while (e.MoveNext())
        codes.append(e.GetCurrent()->Code());
    EXPECT_EQ(codes, (QStringList{"a", "b"}));
}

TEST(QumoeventCollections, LoadSkipsEmptySlotsAndSaveWritesClones)
{
    TLeerlingenAantallenArray array;
    array.Add()->SetNaam(QStringLiteral("Eerste"));
    // An explicit null makes an empty slot, whereas Add() without an argument makes an object.
    array.Add(nullptr);
    array.Add()->SetNaam(QStringLiteral("Derde"));

    TLeerlingenAantalCollection collection;
    collection.LoadFromArray(array);
    // Three slots give two items, so indexes in the collection and in the array need not agree:
    // "Derde" moves from 2 to 1.
    ASSERT_EQ(collection.Count(), 2);
    EXPECT_EQ(collection.Items(1)->Naam(), QStringLiteral("Derde"));
    // The collection holds its own copies; changing one side does not affect the other.
    EXPECT_NE(collection.Items(0), array.Items(0));

    TLeerlingenAantallenArray saved;
    saved.Add();
    // Saving replaces what the array held. The item added just before is gone, otherwise the count
    // would be 3.
    collection.SaveToArray(saved);
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_NE(saved.Items(0), nullptr);
    EXPECT_NE(saved.Items(1), nullptr);
    EXPECT_EQ(saved.Items(0)->Naam(), QStringLiteral("Eerste"));

    // Setting an item copies into the one that is there.
    TLeerlingenAantal* first = collection.Items(0);
    TLeerlingenAantal other;
    other.SetAantal(12);
    // The argument is only read: the caller keeps its object, and the collection keeps the item it
    // had. This differs from SetItems of an array, which is given a pointer.
    collection.SetItems(0, other);
    EXPECT_EQ(collection.Items(0), first);
    EXPECT_EQ(first->Aantal(), 12);

    // A collection of a base class made for a derived item class.
    TBaseParamCollection params(TDoelgroep::StaticClassName());
    EXPECT_EQ(params.Add()->ClassName(), QStringLiteral("TDoelgroep"));
}

// --- Library identity and registration ------------------------------------------------

TEST(QumoeventLibrary, IdentityAndRegistrationOrder)
{
    EXPECT_EQ(TLibraryAttributes::LibraryName(), QStringLiteral("QumoEvent"));
    EXPECT_EQ(TLibraryAttributes::RodlName(), QStringLiteral("QumoEvent.RODL"));
    EXPECT_EQ(TLibraryAttributes::LibraryUID(), QStringLiteral("{E0DF6FA6-39D1-4868-BB00-E6D7A520A5B8}"));
    EXPECT_EQ(TLibraryAttributes::GetAttributeCount(), 0);
    EXPECT_TRUE(Qumoevent_intf::DefaultNamespaces().startsWith(QStringLiteral("QumoEvent;")));

    QStringList names;
    // The registration list is not bound to one library. Filtering on the namespace keeps classes
    // registered elsewhere out of the count.
    for (const TROClassRegistration& c : RegisteredROClasses())
        if (c.Namespace == QStringLiteral("QumoEvent"))
            names.append(c.ClassName);
    // Stops the test on a wrong count, because the fixed positions below would otherwise be read
    // beyond the end. A class added to the library changes this number and perhaps the positions
    // too.
    ASSERT_EQ(names.size(), 27);
    EXPECT_EQ(names.first(), QStringLiteral("TLeerlingenAantal"));
    EXPECT_EQ(names.at(15), QStringLiteral("TBaseEvent"));
    EXPECT_EQ(names.at(16), QStringLiteral("TBaseEvents"));
    EXPECT_EQ(names.last(), QStringLiteral("TProjects"));
    EXPECT_EQ(RegisteredProxyClasses(),
              (QStringList{"TQumoEvent_Proxy", "TSvcLeerlingenAantallen_Proxy", "TOpleidingen_Proxy"}));

    auto channel = std::make_shared<TRecordingChannel>();
    // The interface's identifier selects the proxy class. No message is passed, and a proxy is
    // still made.
    auto proxy = CreateRegisteredProxy(Qumoevent_intf::IOpleidingen_IID, nullptr, channel);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetInterfaceName(), QStringLiteral("Opleidingen"));
}

// --- Operations -----------------------------------------------------------------------

TEST(QumoeventOperations, PupilCountsGoOutInParameterOrderEvenWhenEmpty)
{
    auto channel = std::make_shared<TRecordingChannel>();
    channel->Answer = [](const QString&, TROMessageNode& answer) {
        answer.Children.append(ScalarNode(TROMessageNode::TKind::String, QStringLiteral("Result"), "ok"));
    };
    auto message = std::make_shared<TROTreeMessage>();
    auto service = CoSvcLeerlingenAantallen::Create(message, channel);
    // An empty array is not the same as none: it goes out as an array with just its notice, while
    // a null pointer goes out as a bare name, as FilterClusters does in
    // GetEventsWritesItsParametersInOrderWhateverTheFieldOrder.
    TLeerlingenAantallenArray leeg;
    EXPECT_EQ(service->ReportleerlingenAantallen(2026, QStringLiteral("demo"), &leeg), QStringLiteral("ok"));

    ASSERT_EQ(channel->Requests.size(), 1);
    const auto& request = channel->Requests.first();
    EXPECT_EQ(request.Library, QStringLiteral("QumoEvent"));
    EXPECT_EQ(request.Service, QStringLiteral("SvcLeerlingenAantallen"));
    EXPECT_EQ(request.Operation, QStringLiteral("ReportleerlingenAantallen"));
    EXPECT_EQ(request.Namespaces, Qumoevent_intf::DefaultNamespaces());
    // The order is that of the operation's parameters, not the alphabet: Schooljaar comes before
    // Databank and Aantallen.
    EXPECT_EQ(Flatten(request.Parameters).join(QLatin1Char(',')),
              "Schooljaar,Databank,Aantallen{notice:TLeerlingenAantallenArray}");
    EXPECT_EQ(request.Parameters.Child(QStringLiteral("Databank"))->Attributes, paMember3);
    EXPECT_EQ(request.Parameters.Child(QStringLiteral("Schooljaar"))->Attributes, paNone);
    // The clean-up ran: the channel's first, then the message's data.
    EXPECT_EQ(channel->Cleanups, 1);
    EXPECT_EQ(message->FreeCount(), 1);
}

TEST(QumoeventOperations, EveryServiceNamesTheLibraryQumoEvent)
{
    auto channel = std::make_shared<TRecordingChannel>();
    channel->Answer = [](const QString& operation, TROMessageNode& answer) {
        // Each of the three operations returns another type, so the answer depends on the
        // operation's name: a variant, a boolean and otherwise a text.
        if (operation == QStringLiteral("GetApplicationName"))
            answer.Children.append(ScalarNode(TROMessageNode::TKind::Variant, QStringLiteral("Result"), "QumoEvent"));
        else if (operation == QStringLiteral("DeleteInschrijving"))
            answer.Children.append(ScalarNode(TROMessageNode::TKind::Boolean, QStringLiteral("Result"), true));
        else
            answer.Children.append(ScalarNode(TROMessageNode::TKind::String, QStringLiteral("Result"), ""));
    };
    CoQumoEvent::Create(nullptr, channel)->GetApplicationName();
    // The array may be null; the call still goes out and is recorded.
    CoSvcLeerlingenAantallen::Create(nullptr, channel)->ReportleerlingenAantallen(1, QString(), nullptr);
    EXPECT_TRUE(CoOpleidingen::Create(nullptr, channel)->DeleteInschrijving(3));
    QStringList seen;
    for (const auto& r : channel->Requests)
        seen.append(r.Library + QLatin1Char('/') + r.Service + QLatin1Char('/') + r.Operation);
    // The first part is the library and the second the service. They coincide only for the
    // QumoEvent service itself.
    EXPECT_EQ(seen, (QStringList{"QumoEvent/QumoEvent/GetApplicationName",
                                 "QumoEvent/SvcLeerlingenAantallen/ReportleerlingenAantallen",
                                 "QumoEvent/Opleidingen/DeleteInschrijving"}));
}

TEST(QumoeventOperations, GetEventsWritesItsParametersInOrderWhateverTheFieldOrder)
{
    for (bool strict : {true, false}) {
        auto channel = std::make_shared<TRecordingChannel>();
        channel->Answer = [](const QString&, TROMessageNode& answer) {
            // The answer is always written in strict order. Only the order setting of the proxy's
            // message changes between the two rounds.
            TBaseEvents events;
            events.Add()->SetTitel(QStringLiteral("EHBO"));
            answer.Children.append(TROTreeMessage::ArrayNode(QStringLiteral("Result"), events, true));
        };
        auto message = std::make_shared<TROTreeMessage>();
        message->SetStrictOrder(strict);
        TIntegerArray doelgroepen;
        doelgroepen.Add(4);
        // The service exists only within this statement. The returned events belong to the caller
        // and stay valid after it.
        auto events = CoOpleidingen::Create(message, channel)
                          ->GetEvents(2, QDateTime(QDate(2026, 1, 1), QTime()), QDateTime(QDate(2026, 6, 30), QTime()),
                                      &doelgroepen, nullptr);
        const TROMessageNode& p = channel->Requests.first().Parameters;
        // The field order setting works inside structures, not on parameters, so both rounds
        // expect the same text. The one integer in the first filter is written under the name
        // "Integer"; the second filter is null and leaves just its name.
        EXPECT_EQ(Flatten(p).join(QLatin1Char(',')),
                  "ProjectID,BeginDatum,EindDatum,FilterDoelGroepen{notice:TIntegerArray,Integer},FilterClusters");
        // Dates carry paMember0, other than texts, which carry paMember3.
        EXPECT_EQ(p.Child(QStringLiteral("BeginDatum"))->Attributes, paMember0);
        EXPECT_EQ(p.Child(QStringLiteral("EindDatum"))->Attributes, paMember0);
        ASSERT_NE(events, nullptr);
        ASSERT_EQ(events->Count(), 1);
        EXPECT_EQ(events->Items(0)->Titel(), QStringLiteral("EHBO"));
    }
}

TEST(QumoeventOperations, InOutPersonsAreReadBackAfterTheResult)
{
    auto channel = std::make_shared<TRecordingChannel>();
    channel->Answer = [](const QString& operation, TROMessageNode& answer) {
        if (operation == QStringLiteral("NewInschrijving"))
            answer.Children.append(ScalarNode(TROMessageNode::TKind::Integer, QStringLiteral("Result"), 41));
        else
            answer.Children.append(ScalarNode(TROMessageNode::TKind::Boolean, QStringLiteral("Result"), true));
        // Added after the result, in the order in which the proxy reads them. This happens for
        // every operation, also for one that does not read persons back.
        answer.Children.append(PersonenNode({QStringLiteral("Janssens"), QStringLiteral("Claes")}));
    };
    auto opleidingen = CoOpleidingen::Create(nullptr, channel);
    TInschrijving data;
    data.SetKlantnummer(QStringLiteral("K1"));
    // The operation takes the owning pointer by reference because it reads the array back into it.
    // A pointer to the array obtained before the call should not be used after it.
    auto personen = std::make_unique<TInschrijvingPersonen>();
    personen->Add()->SetNaam(QStringLiteral("Janssens"));

    EXPECT_EQ(opleidingen->NewInschrijving(5, &data, personen), 41);
    // One person went out and two came back, so the caller's array now holds what the server sent.
    ASSERT_EQ(personen->Count(), 2);
    EXPECT_EQ(personen->Items(1)->Naam(), QStringLiteral("Claes"));
    EXPECT_EQ(Flatten(channel->Requests.last().Parameters).first(), QStringLiteral("EventID"));

    // Brings the array back to one person. Without this the count of 2 after the next call would
    // not prove that anything was read.
    personen->Delete(1);
    EXPECT_TRUE(opleidingen->AddToInschrijving(41, personen));
    EXPECT_EQ(personen->Count(), 2);

    // Remove sends the persons and reads nothing back into them.
    TInschrijvingPersonen weg;
    weg.Add()->SetNaam(QStringLiteral("Peeters"));
    // The answer does contain Janssens and Claes, yet the caller's single person is unchanged: the
    // array is passed as a plain pointer and is only sent.
    EXPECT_TRUE(opleidingen->RemoveFromInschrijving(41, &weg));
    EXPECT_EQ(weg.Count(), 1);
    EXPECT_EQ(weg.Items(0)->Naam(), QStringLiteral("Peeters"));
}

TEST(QumoeventOperations, AnAsynchronousProxyCarriesOneCallAtATime)
{
    auto channel = std::make_shared<TRecordingChannel>();
    channel->Answer = [](const QString&, TROMessageNode& answer) {
        answer.Children.append(ScalarNode(TROMessageNode::TKind::Integer, QStringLiteral("Result"), 8));
        answer.Children.append(PersonenNode({QStringLiteral("Maes")}));
    };
    auto proxy = CoOpleidingen_Async::Create(nullptr, channel);
    bool received = false;
    // The handler runs during Invoke already, as this channel answers at once. Having received the
    // answer does not free the proxy: it is busy until the result is retrieved.
    proxy->SetOnAnswerReceived([&] { received = true; });
    TInschrijvingPersonen personen;
    proxy->Invoke_NewInschrijving(1, nullptr, &personen);
    EXPECT_TRUE(proxy->GetBusy());
    EXPECT_TRUE(received);
    // The busy check comes before anything is written or sent, so the answer that is waiting is
    // not lost.
    EXPECT_THROW(proxy->Invoke_DeleteInschrijving(1), EROProxyBusy);
    EXPECT_EQ(channel->Requests.size(), 1); // the refused call sent nothing

    // Filled with two persons on purpose: afterwards there is one, which shows that the received
    // array takes the place of the old content and is not added to it.
    auto back = std::make_unique<TInschrijvingPersonen>();
    back->Add();
    back->Add();
    EXPECT_EQ(proxy->Retrieve_NewInschrijving(back), 8);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_EQ(back->Items(0)->Naam(), QStringLiteral("Maes"));
    // Retrieving the result ends the call, and the proxy can take the next one.
    EXPECT_FALSE(proxy->GetBusy());
}

namespace {

// A counter outside the test, because a plain function cannot capture a local variable the way the
// lambda in the same test does.
int CallbackCalls = 0;
void CountCallback(const TROAsyncRequestPtr&)
{
    ++CallbackCalls;
}

} // namespace

TEST(QumoeventOperations, BeginAndEndWithACallback)
{
    auto channel = std::make_shared<TRecordingChannel>();
    channel->Answer = [](const QString&, TROMessageNode& answer) {
        TProjects projects;
        projects.Add()->SetNaam(QStringLiteral("Nascholing"));
        answer.Children.append(TROTreeMessage::ArrayNode(QStringLiteral("Result"), projects, true));
    };
    auto proxy = CoOpleidingen_AsyncEx::Create(nullptr, channel);
    TROAsyncRequestPtr seen;
    // The callback gets the same request object that Begin returns. With this channel it runs
    // before Begin returns, so it must not rely on the variable request having been set. The 17 is
    // the caller's own value and travels along unchanged.
    auto request = proxy->BeginGetProjects([&](const TROAsyncRequestPtr& r) { seen = r; }, QVariant(17));
    EXPECT_EQ(seen, request);
    EXPECT_EQ(request->UserData().toInt(), 17);
    // The result is read from the request that is passed in, not from the proxy, so End must be
    // given the request of its own Begin.
    auto projects = proxy->EndGetProjects(request);
    ASSERT_NE(projects, nullptr);
    EXPECT_EQ(projects->Items(0)->Naam(), QStringLiteral("Nascholing"));
    // Every request has a message of its own, and the library's namespaces must be set on that one
    // as well.
    EXPECT_EQ(request->Message().DefaultNamespaces(), Qumoevent_intf::DefaultNamespaces());

    // Set to zero here, not only at its definition, so that the test also holds when it is run
    // repeatedly in one process.
    CallbackCalls = 0;
    // The returned request is not kept; the callback has been called all the same.
    proxy->BeginGetProjects(&CountCallback, QVariant());
    EXPECT_EQ(CallbackCalls, 1);
}

TEST(QumoeventOperations, ALostSessionGoesToTheChannelsLoginHandling)
{
    // A message whose answer says the session is gone.
    class TSessionLostMessage : public TROTreeMessage
    {
    public:
        // Fails only when the result is read. Sending therefore succeeds and the error surfaces in
        // Retrieve, not in Invoke.
        bool ReadBoolean(const QString&, TParamAttributes) override
        {
            throw EROSessionNotFound(QStringLiteral("Sessie niet gevonden"));
        }
    };
    class TLoginChannel : public TRecordingChannel
    {
    public:
        // The return value decides what the proxy does with the error: true means that it was
        // dealt with and the call ends with an empty result, false lets the exception through to
        // the caller.
        bool OnLoginNeeded(IROMessage&, const std::exception&) override
        {
            ++LoginCalls;
            return DealtWith;
        }
        int LoginCalls = 0;
        bool DealtWith = false;
    };
    // Runs both outcomes with a new proxy and channel each time, so the count of login calls
    // starts at 0.
    for (bool dealtWith : {false, true}) {
        auto channel = std::make_shared<TLoginChannel>();
        channel->DealtWith = dealtWith;
        auto proxy = std::make_shared<TOpleidingen_AsyncProxy>(std::make_shared<TSessionLostMessage>(), channel);
        proxy->Invoke_DeleteInschrijving(2);
        if (dealtWith)
            EXPECT_FALSE(proxy->Retrieve_DeleteInschrijving()); // the empty result
        else
            EXPECT_THROW(proxy->Retrieve_DeleteInschrijving(), EROSessionNotFound);
        // One question for each lost session: even when the channel says it dealt with the error,
        // the proxy does not try the reading again.
        EXPECT_EQ(channel->LoginCalls, 1);
        // The proxy is released in both cases, also when the exception was passed on; otherwise it
        // would refuse every later call.
        EXPECT_FALSE(proxy->GetBusy());
    }
}

TEST(QumoeventOperations, TheProgramsChannelRefusesEveryCallInDutch)
{
    // Created from an address instead of a channel, the service uses the program's own channel.
    // Creating it succeeds, outside the try block; the refusal comes with the first operation.
    auto service = CoSvcLeerlingenAantallen::Create(QStringLiteral("https://example.invalid"),
                                                    Qumoevent_intf::DefaultNamespaces());
    TLeerlingenAantallenArray aantallen;
    try {
        service->ReportleerlingenAantallen(2026, QStringLiteral("demo"), &aantallen);
        // Reached only when no exception came. FAIL ends the test here, unlike ADD_FAILURE.
        FAIL() << "the call went out";
    } catch (const EQumoError& e) {
        // Compared with the constant of the channel class, so a change of wording needs no change
        // here as long as "niet bereikbaar" stays in it.
        EXPECT_EQ(e.Message(), TUnavailableEventChannel::NotAvailableText);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("niet bereikbaar")));
    }
    // The other services, and the form that takes a TROUri, end in the same refusal, also for
    // operations without parameters.
    EXPECT_THROW(CoOpleidingen::Create(TROUri{QStringLiteral("x")}, QString())->GetProjects(), EQumoError);
    EXPECT_THROW(CoQumoEvent::Create(QString(), QString())->GetUsers(), EQumoError);
}
