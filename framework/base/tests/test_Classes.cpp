/*
 * Drives the class registry, the property access of Typinfo and the base classes for persistents,
 * components and collections through a handful of small fixture classes. The QUMO blocks bind
 * property names to fields or accessors of those classes; the tests then go in by name and compare
 * with the C++ members, or the other way round. Each test builds its own objects. The class
 * registry is shared between tests, so a test that needs TClsObject in it registers the class
 * itself, which relies on a repeated registration being harmless.
 */
#include "classes/Classes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

enum TClsKleur { ckRood, ckGroen, ckBlauw };

class TClsFont : public TPersistent
{
    QUMO_CLASS(TClsFont)
public:
    QString FName = QStringLiteral("Arial");
    int FSize = 10;
    uint FStyle = 0;

    void Assign(const TPersistent& source) override
    {
        // The cast also accepts a class derived from TClsFont. Any other source falls through to
        // the base call, so the return after the copy is needed to keep a successful assign from
        // ending there too.
        if (auto* f = dynamic_cast<const TClsFont*>(&source)) {
            FName = f->FName;
            FSize = f->FSize;
            FStyle = f->FStyle;
            return;
        }
        TPersistent::Assign(source);
    }
};

class TClsItem : public TCollectionItem
{
    QUMO_CLASS(TClsItem)
public:
    int Nummer() const { return FNummer; }
    void SetNummer(int value) { FNummer = value; }
    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }

    void Assign(const TPersistent& source) override
    {
        // Asks the class info instead of using a cast, then copies property by property. A field
        // that has no entry in the QUMO block would therefore not be copied; here Nummer and Naam
        // cover both fields.
        if (source.InheritsFrom<TClsItem>())
            Typinfo::CopyProperties(*this, source);
        else
            TCollectionItem::Assign(source);
    }

private:
    int FNummer = 0;
    QString FNaam;
};

class TClsObject : public TComponent
{
    QUMO_CLASS(TClsObject)
public:
    using TComponent::TComponent;
    int FGetal = 0;
    qint64 FGroot = 0;
    double FReeel = 0;
    Currency FBedrag;
    QString FTekst;
    bool FVlag = false;
    TClsKleur FKleur = ckRood;
    // A bit mask in which bit n stands for the nth name of the Kleuren property: 5 is bits 0 and
    // 2, so ckRood and ckBlauw.
    uint FKleuren = 0;
    double FDatum = 0;
    QByteArray FData;
    // The font and the collection are held by value and live exactly as long as the object. Their
    // accessors hand out pointers to these members, which a caller must not delete.
    TClsFont FFont;
    TCollectionOf<TClsItem> FItems;
    // Computed on each call and bound without a setter, which makes it the read-only property of
    // the tests.
    int Berekend() const { return FGetal * 2; }
    TClsFont* Font() { return &FFont; }
    TCollectionOf<TClsItem>* Items() { return &FItems; }
};

class TClsDerived : public TClsObject
{
    QUMO_CLASS(TClsDerived)
public:
    using TClsObject::TClsObject;
    QString FExtra;
};

// Counts destructions, to see who frees what.
class TClsCounted : public TComponent
{
    QUMO_CLASS(TClsCounted)
public:
    // The counter is borrowed and must outlive the component, because the destructor writes to it.
    // With null nothing is counted.
    explicit TClsCounted(TComponent* owner = nullptr, int* destroyed = nullptr)
        : TComponent(owner), FDestroyed(destroyed)
    {
    }
    ~TClsCounted() override
    {
        // Runs for a direct delete as well as for a delete by the owner, so one counter shared by
        // several components gives the total of both.
        if (FDestroyed)
            ++*FDestroyed;
    }

private:
    int* FDestroyed;
};

} // namespace

// In these blocks the first member pointer is the getter and the second the setter; naming a field
// twice gives direct read and write access. The names of a set are listed in bit order, so fsBold
// is 1, fsItalic 2 and fsUnderline 4.
QUMO_BEGIN_CLASS(TClsFont, TPersistent)
    .String("Name", &TClsFont::FName, &TClsFont::FName)
    .Int("Size", &TClsFont::FSize, &TClsFont::FSize)
    .Set<uint>("Style", {"fsBold", "fsItalic", "fsUnderline"}, &TClsFont::FStyle, &TClsFont::FStyle)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TClsItem, TCollectionItem)
    .Int("Nummer", &TClsItem::Nummer, &TClsItem::SetNummer, 0)
    .String("Naam", &TClsItem::Naam, &TClsItem::SetNaam)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TClsObject, TComponent)
    .Int("Getal", &TClsObject::FGetal, &TClsObject::FGetal)
    .Int64("Groot", &TClsObject::FGroot, &TClsObject::FGroot)
    .Float("Reeel", &TClsObject::FReeel, &TClsObject::FReeel)
    .Curr("Bedrag", &TClsObject::FBedrag, &TClsObject::FBedrag)
    .String("Tekst", &TClsObject::FTekst, &TClsObject::FTekst)
    .Bool("Vlag", &TClsObject::FVlag, &TClsObject::FVlag, false)
    .Enum<TClsKleur>("Kleur", {"ckRood", "ckGroen", "ckBlauw"}, &TClsObject::FKleur, &TClsObject::FKleur, ckRood)
    .Set<uint>("Kleuren", {"ckRood", "ckGroen", "ckBlauw"}, &TClsObject::FKleuren, &TClsObject::FKleuren)
    .DateTime("Datum", &TClsObject::FDatum, &TClsObject::FDatum)
    .Int("Berekend", &TClsObject::Berekend, nullptr)
    .Object<TClsFont>("Font", &TClsObject::Font)
    .Collection<TCollection>("Items", &TClsObject::Items)
    .Binary("Data", &TClsObject::FData, &TClsObject::FData)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TClsDerived, TClsObject)
    .String("Extra", &TClsDerived::FExtra, &TClsDerived::FExtra)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TClsCounted, TComponent)
QUMO_END_CLASS

namespace {

// Keeps the order in which the class info lists its properties, since the order itself is what the
// caller checks.
QStringList PropNames(const TClassInfo& info)
{
    QStringList names;
    for (const TPropInfo* p : info.Properties())
        names << p->Name;
    return names;
}

TEST(ClassRegistry, FindsRegisteredClassesByNameInAnyCase)
{
    Classes::RegisterClass<TClsObject>();
    Classes::RegisterClass<TClsObject>(); // again: no error
    // Compared by address: a class has one class info object, and the registry must return that
    // very object.
    EXPECT_EQ(Classes::FindClass(QStringLiteral("tclsobject")), &TClsObject::StaticClassInfo());
    EXPECT_EQ(Classes::FindClass(QStringLiteral("TComponent")), &TComponent::StaticClassInfo());
    // An unknown name gives null from FindClass but an exception from GetClass, so only the result
    // of the first has to be checked by callers.
    EXPECT_EQ(Classes::FindClass(QStringLiteral("TClsNergens")), nullptr);
    EXPECT_EQ(&Classes::GetClass(QStringLiteral("TCLSOBJECT")), &TClsObject::StaticClassInfo());
    try {
        Classes::GetClass(QStringLiteral("TClsNergens"));
        // Without this line a GetClass that simply returned would let the test pass.
        FAIL() << "no exception";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Klasse TClsNergens niet gevonden"));
    }
}

TEST(ClassRegistry, RefusesAnotherClassUnderATakenName)
{
    // Same name, other address. The object is local to the test, so a registry that took it would
    // keep a pointer to something that is gone afterwards.
    TClassInfo impostor(QStringLiteral("TClsObject"), &TComponent::StaticClassInfo());
    // Occupies the name first, so that the refusal does not depend on which test ran before.
    Classes::RegisterClass<TClsObject>();
    EXPECT_THROW(Classes::RegisterClass(impostor), EFilerError);
    Classes::UnRegisterClass(impostor); // not the registered one: no effect
    EXPECT_EQ(Classes::FindClass(QStringLiteral("TClsObject")), &TClsObject::StaticClassInfo());
}

TEST(ClassInfo, KnowsItsAncestryAndCreatesInstances)
{
    const TClassInfo& derived = TClsDerived::StaticClassInfo();
    EXPECT_EQ(derived.ClassName(), QStringLiteral("TClsDerived"));
    EXPECT_EQ(derived.Parent(), &TClsObject::StaticClassInfo());
    EXPECT_TRUE(derived.InheritsFrom(TComponent::StaticClassInfo()));
    // The chain runs TClsDerived, TClsObject, TComponent, TPersistent, so this looks several
    // levels up, and by name without regard to case.
    EXPECT_TRUE(derived.InheritsFrom(QStringLiteral("tpersistent")));
    EXPECT_FALSE(TClsObject::StaticClassInfo().InheritsFrom(derived));
    EXPECT_FALSE(derived.InheritsFrom(TCollection::StaticClassInfo()));

    // Create hands over a new object that the caller owns, here deleted through its base type.
    std::unique_ptr<TPersistent> obj(derived.Create());
    EXPECT_EQ(obj->ClassName(), QStringLiteral("TClsDerived"));
    EXPECT_TRUE(obj->InheritsFrom<TClsObject>());
    EXPECT_NE(dynamic_cast<TClsDerived*>(obj.get()), nullptr);
}

TEST(ClassInfo, ListsPropertiesBaseClassesFirstInDeclarationOrder)
{
    // Name and Tag come from TComponent, the next thirteen from TClsObject and Extra from
    // TClsDerived. Moving a line within a QUMO block changes this order and breaks the
    // expectation.
    EXPECT_EQ(PropNames(TClsDerived::StaticClassInfo()),
              QStringList({"Name", "Tag", "Getal", "Groot", "Reeel", "Bedrag", "Tekst", "Vlag", "Kleur", "Kleuren",
                           "Datum", "Berekend", "Font", "Items", "Data", "Extra"}));
    const TPropInfo* p = TClsDerived::StaticClassInfo().FindProperty(QStringLiteral("kLEUR"));
    // Has to stop the test, because the pointer is dereferenced on the next lines.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Kind, TPropKind::Enumeration);
    EXPECT_EQ(p->Names, QStringList({"ckRood", "ckGroen", "ckBlauw"}));
    EXPECT_EQ(TClsDerived::StaticClassInfo().FindProperty(QStringLiteral("Onbekend")), nullptr);
    EXPECT_EQ(TClsObject::StaticClassInfo().FindProperty(QStringLiteral("Font"))->ValueClass,
              &TClsFont::StaticClassInfo());
}

// One row of the table. Inputs of different types may end in the same stored value, so the
// expected value and its text are given apart from the input.
struct ValueCase
{
    const char* prop;
    QVariant in;
    QVariant expected; // as GetPropValue gives it back
    const char* text;  // as GetPropText gives it
};

TEST(PropertyAccess, SetsAndGetsEveryKindFromVariantsAndTexts)
{
    // Some rows convert: $FF is read as hexadecimal 255, and 0,5 is accepted with a comma but
    // given back with a point. Currency counts ten-thousandths, so raw 123456 reads 12.3456. The
    // set [ckGroen, ckBlauw] is bits 1 and 2, 2 + 4 = 6, and loses its space on the way out.
    const ValueCase cases[] = {
        {"Getal", 42, 42, "42"},
        {"Getal", QStringLiteral("-7"), -7, "-7"},
        {"Getal", QStringLiteral("$FF"), 255, "255"},
        {"Getal", 3.0, 3, "3"},
        {"Groot", qint64(5000000000), qint64(5000000000), "5000000000"},
        {"Reeel", 1.25, 1.25, "1.25"},
        {"Reeel", QStringLiteral("0,5"), 0.5, "0.5"},
        {"Bedrag", QVariant::fromValue(Currency::FromRaw(123456)), QVariant::fromValue(Currency::FromRaw(123456)),
         "12.3456"},
        {"Bedrag", QStringLiteral("2.5"), QVariant::fromValue(Currency::FromRaw(25000)), "2.5"},
        {"Bedrag", 3, QVariant::fromValue(Currency::FromRaw(30000)), "3"},
        {"Tekst", QStringLiteral("Zoë"), QStringLiteral("Zoë"), "Zoë"},
        {"Vlag", true, true, "True"},
        {"Vlag", QStringLiteral("false"), false, "False"},
        {"Kleur", 2, 2, "ckBlauw"},
        {"Kleur", QStringLiteral("CKGROEN"), 1, "ckGroen"},
        {"Kleuren", 5u, 5u, "[ckRood,ckBlauw]"},
        {"Kleuren", QStringLiteral("[ckGroen, ckBlauw]"), 6u, "[ckGroen,ckBlauw]"},
        {"Kleuren", QStringList({"ckRood"}), 1u, "[ckRood]"},
        {"Kleuren", QStringLiteral("[]"), 0u, "[]"},
        {"Datum", 45000.5, 45000.5, "45000.5"},
        {"Data", QByteArray("\x01\xFF", 2), QByteArray("\x01\xFF", 2), "01FF"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.prop) + " <- " + c.in.toString().toStdString());
        TClsObject obj;
        const QString prop = QString::fromLatin1(c.prop);
        Typinfo::SetPropValue(obj, prop, c.in);
        const QVariant got = Typinfo::GetPropValue(obj, prop);
        // A currency is taken out of the variant and compared on its raw integer, which is exact.
        if (c.expected.metaType() == QMetaType::fromType<Currency>())
            EXPECT_EQ(got.value<Currency>().Raw(), c.expected.value<Currency>().Raw());
        else
            EXPECT_EQ(got, c.expected);
        const QString text = Typinfo::GetPropText(obj, prop);
        // The expected texts are UTF-8 because of Zoë; the property names are plain ASCII, so
        // Latin-1 does for those.
        EXPECT_EQ(text, QString::fromUtf8(c.text));

        // The text form reads back to the same value.
        TClsObject other;
        // Uses a second object, so that the value already set in the first cannot hide a text that
        // fails to read back.
        Typinfo::SetPropText(other, prop, text);
        EXPECT_EQ(Typinfo::GetPropText(other, prop), text);
    }
}

TEST(PropertyAccess, RejectsUnknownReadOnlyAndUnsuitable)
{
    struct Bad
    {
        const char* prop;
        QVariant value;
    };
    // The limits are just passed: Kleur has the values 0 to 2, so 3 is refused, and three names
    // allow masks up to 7, so 8 is refused. 2.5 fails for an integer, whereas 3.0 is accepted in
    // the test above.
    const Bad cases[] = {
        {"Onbekend", 1},
        {"Berekend", 1},                               // no setter
        {"Font", 1},                                   // an object
        {"Getal", QStringLiteral("twaalf")},
        {"Getal", qint64(3000000000)},                 // beyond int32
        {"Getal", 2.5},
        {"Kleur", QStringLiteral("ckPaars")},
        {"Kleur", 3},
        {"Kleuren", QStringLiteral("[ckRood,ckPaars]")},
        {"Kleuren", 8u},                               // a bit beyond the names
        {"Vlag", QStringLiteral("misschien")},
        {"Reeel", QStringLiteral("1.2.3")},
        {"Bedrag", QStringLiteral("veel")},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.prop);
        TClsObject obj;
        // A recognisable value that must survive: a refused write leaves Getal as it was, also
        // when Getal itself was the target.
        obj.FGetal = 9;
        EXPECT_THROW(Typinfo::SetPropValue(obj, QString::fromLatin1(c.prop), c.value), EPropertyError);
        EXPECT_EQ(obj.FGetal, 9);
    }
    TClsObject obj;
    try {
        Typinfo::GetPropValue(obj, QStringLiteral("Onbekend"));
        FAIL();
    } catch (const EPropertyError& e) {
        // The message has to name both the property and the class, or an error in a large form
        // could not be traced.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Onbekend"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("TClsObject"))) << e.what();
    }
    // G is not a hexadecimal digit, so the text form of binary data is refused.
    EXPECT_THROW(Typinfo::SetPropText(obj, QStringLiteral("Data"), QStringLiteral("0G")), EPropertyError);
    EXPECT_THROW(Typinfo::GetObjectProp(obj, QStringLiteral("Getal")), EPropertyError);
    // The result is the address of the member itself, not of a copy, so changes through it reach
    // the object.
    EXPECT_EQ(Typinfo::GetObjectProp(obj, QStringLiteral("font")), &obj.FFont);
    obj.FGetal = 9;
    EXPECT_EQ(Typinfo::GetPropValue(obj, QStringLiteral("Berekend")), QVariant(18));
}

TEST(PropInfo, WritesWhatDiffersFromTheDefault)
{
    TClsObject obj;
    const TClassInfo& info = obj.ClassInfo();
    // Captures the object by reference, so the same call gives a new answer after the fields
    // change. The name must exist, as the found property is used without a test for null.
    auto isDefault = [&](const char* name) {
        return info.FindProperty(QString::fromLatin1(name))->IsDefaultValue(obj);
    };
    // No default given: an ordinal is always written.
    EXPECT_FALSE(isDefault("Getal"));
    EXPECT_FALSE(isDefault("Kleuren"));
    // With a default, or zero/empty for the other kinds.
    EXPECT_TRUE(isDefault("Vlag"));
    EXPECT_TRUE(isDefault("Kleur"));
    EXPECT_TRUE(isDefault("Tekst"));
    EXPECT_TRUE(isDefault("Reeel"));
    EXPECT_TRUE(isDefault("Bedrag"));
    EXPECT_TRUE(isDefault("Data"));
    EXPECT_TRUE(isDefault("Tag"));
    obj.FVlag = true;
    obj.FKleur = ckGroen;
    // A single space counts as text: the comparison with empty does not trim.
    obj.FTekst = QStringLiteral(" ");
    // Very small values on purpose, here and for the currency, whose raw -1 is -0.0001. The
    // comparison with zero must be exact, without a tolerance that would drop them.
    obj.FReeel = -0.0001;
    obj.FBedrag = Currency::FromRaw(-1);
    obj.SetTag(1);
    for (const char* name : {"Vlag", "Kleur", "Tekst", "Reeel", "Bedrag", "Tag"})
        EXPECT_FALSE(isDefault(name)) << name;
    // Name is never written as a property.
    obj.SetName(QStringLiteral("Obj"));
    EXPECT_FALSE(info.FindProperty(QStringLiteral("Name"))->ShouldWrite(obj));
}

TEST(Persistent, AssignWithoutSupportRaisesThePlatformsError)
{
    TClsFont font;
    TClsItem item;
    try {
        // A font is not a TClsItem, so the override passes it to its base class, and the error
        // comes from there. The message names the source first and the target second.
        item.Assign(font);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TClsFont to a TClsItem"));
    }
    TClsFont copy;
    font.FName = QStringLiteral("Verdana");
    font.FSize = 14;
    copy.Assign(font);
    EXPECT_EQ(copy.FName, QStringLiteral("Verdana"));
    EXPECT_EQ(copy.FSize, 14);
}

TEST(Persistent, CopyPropertiesCopiesNestedObjectsAndCollections)
{
    TClsObject source;
    source.FGetal = 4;
    source.FTekst = QStringLiteral("bron");
    source.FKleuren = 3;
    source.FData = QByteArray("xyz");
    source.FFont.FName = QStringLiteral("Courier");
    // The two items differ in which property is set, so a copy that mixed up items or properties
    // would show.
    source.FItems.Add()->SetNummer(1);
    source.FItems.Add()->SetNaam(QStringLiteral("twee"));
    // The target may be a derived class, because it has all properties of the source; its own
    // Extra is not involved.
    TClsDerived dest;
    // This item must disappear. A count of 2 afterwards shows that the items are replaced, where
    // appending would give 3.
    dest.FItems.Add()->SetNummer(99);
    Typinfo::CopyProperties(dest, source);
    EXPECT_EQ(dest.FGetal, 4);
    EXPECT_EQ(dest.FTekst, QStringLiteral("bron"));
    EXPECT_EQ(dest.FKleuren, 3u);
    EXPECT_EQ(dest.FData, QByteArray("xyz"));
    EXPECT_EQ(dest.FFont.FName, QStringLiteral("Courier"));
    ASSERT_EQ(dest.FItems.Count(), 2);
    EXPECT_EQ(dest.FItems.Items(0)->Nummer(), 1);
    EXPECT_EQ(dest.FItems.Items(1)->Naam(), QStringLiteral("twee"));
    // Not into a class that does not have the source's properties.
    EXPECT_THROW(Typinfo::CopyProperties(source, TClsFont()), EConvertError);
}

TEST(Component, OwnerFreesItsComponentsAndAChildLeavesItsOwner)
{
    int destroyed = 0;
    {
        auto* owner = new TClsCounted(nullptr, &destroyed);
        // The tree is owner with two components, one of which, a, has a child of its own. Deleting
        // a destroys 2 and leaves owner with 1; deleting owner destroys the other 2, which makes
        // 4. If a stayed in the list of its owner it would be freed twice.
        auto* a = new TClsCounted(owner, &destroyed);
        new TClsCounted(owner, &destroyed);
        new TClsCounted(a, &destroyed); // owned by a, freed with it
        EXPECT_EQ(owner->ComponentCount(), 2);
        delete a;
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(owner->ComponentCount(), 1);
        delete owner;
    }
    EXPECT_EQ(destroyed, 4);

    TComponent owner;
    auto* c = new TComponent(&owner);
    // Between this call and InsertComponent below c has no owner, so nobody would free it.
    // Afterwards other does, when it goes out of scope.
    owner.RemoveComponent(c);
    EXPECT_EQ(c->Owner(), nullptr);
    EXPECT_EQ(owner.ComponentCount(), 0);
    TComponent other;
    other.InsertComponent(c);
    EXPECT_EQ(c->Owner(), &other);
    // At this point other already owns c, so the two would own, and free, each other.
    EXPECT_THROW(c->InsertComponent(&other), EComponentError); // a cycle
    EXPECT_THROW(owner.Components(0), EListError);
}

TEST(Component, NamesAreIdentifiersAndUniqueWithinTheOwner)
{
    TComponent owner;
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName(QStringLiteral("Knop1"));
    EXPECT_EQ(owner.FindComponent(QStringLiteral("KNOP1")), a);
    EXPECT_EQ(owner.FindComponent(QStringLiteral("Knop2")), nullptr);
    // An empty name finds nothing, although b has no name yet and would match it.
    EXPECT_EQ(owner.FindComponent(QString()), nullptr);
    try {
        // Uniqueness ignores case, while the message repeats the name as it was asked for.
        b->SetName(QStringLiteral("knop1"));
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A component named knop1 already exists"));
    }
    for (const char* bad : {"1abc", "a b", "é", "a-b", "a.b"})
        EXPECT_THROW(b->SetName(QString::fromUtf8(bad)), EComponentError) << bad;
    // The search for a duplicate must leave out the component itself, or a change of case only
    // would be refused.
    a->SetName(QStringLiteral("KNOP1")); // itself, other case
    b->SetName(QStringLiteral("_Knop_2"));
    b->SetName(QString());
    EXPECT_EQ(b->Name(), QString());

    // A named component cannot join an owner that has the name already.
    auto* stray = new TComponent;
    // By now a is called KNOP1, so this name clashes only when case is ignored.
    stray->SetName(QStringLiteral("Knop1"));
    EXPECT_THROW(owner.InsertComponent(stray), EComponentError);
    // A refused insert leaves the ownership where it was, so the test has to free the component.
    delete stray;
}

TEST(Collection, OwnsItsItemsAndKeepsThemInOrder)
{
    TCollectionOf<TClsItem> coll;
    EXPECT_EQ(&coll.ItemClass(), &TClsItem::StaticClassInfo());
    for (int i = 0; i < 4; ++i)
        coll.Add()->SetNummer(i);
    EXPECT_EQ(coll.Count(), 4);
    EXPECT_EQ(coll.Items(2)->Collection(), &coll);
    EXPECT_EQ(coll.Items(2)->Index(), 2);
    // The items hold 0, 1, 2, 3; without the second one they are 0, 2, 3, which puts 2 at index 1.
    coll.Delete(1);
    EXPECT_EQ(coll.Count(), 3);
    EXPECT_EQ(coll.Items(1)->Nummer(), 2);
    coll.Insert(0)->SetNummer(-1);
    EXPECT_EQ(coll.Items(0)->Nummer(), -1);
    // Inserting made it -1, 0, 2, 3. The new index is the final position, so the list becomes 0,
    // 2, 3, -1.
    coll.Items(0)->SetIndex(3);
    EXPECT_EQ(coll.Items(3)->Nummer(), -1);
    delete coll.Items(0); // an item leaves its collection when freed
    EXPECT_EQ(coll.Count(), 3);
    EXPECT_THROW(coll.Items(3), EListError);
    EXPECT_THROW(coll.Items(-1), EListError);
    EXPECT_THROW(coll.Delete(5), EListError);

    TCollectionOf<TClsItem> other;
    TClsItem* moved = coll.Items(0);
    // The move changes both lists: 2 goes to other and coll keeps 3 and -1. The ID is asked after
    // the move, since the lookup is in the new collection.
    moved->SetCollection(&other);
    EXPECT_EQ(coll.Count(), 2);
    EXPECT_EQ(other.Count(), 1);
    EXPECT_EQ(moved->Collection(), &other);
    EXPECT_EQ(other.FindItemID(moved->ID()), moved);

    coll.Clear();
    EXPECT_EQ(coll.Count(), 0);
    // The item class must descend from TCollectionItem, which a font does not.
    EXPECT_THROW(TCollection(TClsFont::StaticClassInfo()), EListError);
}

TEST(Collection, AssignCopiesItemsThroughTheirAssign)
{
    TCollectionOf<TClsItem> source;
    source.Add()->SetNaam(QStringLiteral("een"));
    source.Add()->SetNummer(2);
    TCollectionOf<TClsItem> dest;
    // Starts with more items than the source, so the target has to shrink from 3 to 2 and not only
    // overwrite.
    dest.Add();
    dest.Add();
    dest.Add();
    dest.Assign(source);
    ASSERT_EQ(dest.Count(), 2);
    EXPECT_EQ(dest.Items(0)->Naam(), QStringLiteral("een"));
    EXPECT_EQ(dest.Items(1)->Nummer(), 2);
    // The items are new objects; sharing them would let two collections free the same item.
    EXPECT_NE(dest.Items(0), source.Items(0));
    EXPECT_THROW(dest.Assign(TClsFont()), EConvertError);
}

} // namespace
