/*
 * Puts two id containers through their paces: TIDList, which keeps ints with an object pointer
 * beside each, and TIDMapList, which keeps unique keys in order with a value and an object. What
 * adding to a TIDList does depends on its sorted and duplicates settings, so one parameterised
 * test feeds the same ids through the combinations and the later tests set them before filling a
 * list. The rest covers searching, index errors, copying and the comma-separated text form, with
 * attention to a refused change leaving the old contents in place.
 */
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// Distinct addresses to attach, so a test sees which object went where.
int gObjects[8];
// Only the address matters; the ints are never read. Valid for 0 to 7, the size of the array.
void* Obj(int i)
{
    return &gObjects[i];
}

struct AddCase
{
    const char* name;
    bool sorted;
    TDuplicates duplicates;
    QList<int> expectedIndexes; // answers of Add for ids 5, 1, 5, 3
    QList<int> expectedIDs;
    QList<int> expectedObjects; // which added object sits at each place
};

// Lets GoogleTest show the name of the case instead of its raw bytes. It has to share the
// namespace of AddCase to be found.
void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.name;
}

class IdListAdd : public testing::TestWithParam<AddCase>
{
};

// Traced for SortedAccept: 5 goes to place 0, 1 goes before it at 0, the second 5 goes behind the
// first at 2, and 3 lands between at 1. The ids end as 1, 3, 5, 5 with objects 1, 3, 0, 2.
TEST_P(IdListAdd, PlacesIdsAndObjectsAsTheSettingsSay)
{
    const AddCase& c = GetParam();
    TIDList list(4);
    list.SetSorted(c.sorted);
    list.SetDuplicates(c.duplicates);
    const int ids[] = {5, 1, 5, 3};
    QList<int> indexes;
    for (int i = 0; i < 4; ++i)
        indexes.append(list.AddObject(ids[i], Obj(i)));

    EXPECT_EQ(indexes, c.expectedIndexes);
    EXPECT_EQ(list.IDs(), c.expectedIDs);
    // An assertion, because the loop below uses the same index in expectedObjects and would run
    // past its end if the counts differed.
    ASSERT_EQ(list.Count(), c.expectedObjects.size());
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.GetObject(i), Obj(c.expectedObjects.at(i))) << "place " << i;
    // The first of equal ids is found, in either search.
    EXPECT_EQ(list.IndexOf(5), list.IDs().indexOf(5));
    EXPECT_EQ(list.IndexOf(3), list.IDs().indexOf(3));
    EXPECT_EQ(list.IndexOf(4), -1);
    EXPECT_TRUE(list.Contains(1));
    EXPECT_FALSE(list.Contains(0));
}

// With dupIgnore the second 5 is answered with the place of the first, and its object is dropped.
// The lambda turns the names into parts of the test names, so they must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, IdListAdd,
    testing::Values(AddCase{"UnsortedAccept", false, dupAccept, {0, 1, 2, 3}, {5, 1, 5, 3}, {0, 1, 2, 3}},
                    AddCase{"UnsortedIgnore", false, dupIgnore, {0, 1, 0, 2}, {5, 1, 3}, {0, 1, 3}},
                    // Equal ids keep the order they came in.
                    AddCase{"SortedAccept", true, dupAccept, {0, 0, 2, 1}, {1, 3, 5, 5}, {1, 3, 0, 2}},
                    AddCase{"SortedIgnore", true, dupIgnore, {0, 0, 1, 1}, {1, 3, 5}, {1, 3, 0}}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

// Both settings are tried because a sorted list looks for the duplicate in another way than an
// unsorted one.
TEST(IdList, DuplicatesErrorRefusesAndLeavesTheListAsItWas)
{
    for (bool sorted : {false, true}) {
        TIDList list;
        list.SetSorted(sorted);
        list.SetDuplicates(dupError);
        list.Add(5);
        list.Add(1);
        EXPECT_THROW(list.Add(5), EQumoError) << "sorted " << sorted;
        EXPECT_EQ(list.Count(), 2);
    }
}

TEST(IdList, SortingKeepsEachIdWithItsObject)
{
    TIDList list;
    const int ids[] = {5, 1, 5, 3};
    for (int i = 0; i < 4; ++i)
        list.AddObject(ids[i], Obj(i));

    // Sorting a filled list must be stable: the two fives keep their order, so Obj(0) still comes
    // before Obj(2).
    list.SetSorted(true);
    EXPECT_EQ(list.IDs(), (QList<int>{1, 3, 5, 5}));
    EXPECT_EQ(list.GetObject(0), Obj(1));
    EXPECT_EQ(list.GetObject(1), Obj(3));
    EXPECT_EQ(list.GetObject(2), Obj(0));
    EXPECT_EQ(list.GetObject(3), Obj(2));
    EXPECT_EQ(list.Add(4), 2);

    // Switching off keeps the order; new ids go to the end again.
    list.SetSorted(false);
    EXPECT_EQ(list.Add(0), 5);
    EXPECT_EQ(list.IDs(), (QList<int>{1, 3, 4, 5, 5, 0}));
    EXPECT_EQ(list.IndexOf(0), 5);
}

TEST(IdList, BinarySearchAgreesWithALinearOne)
{
    TIDList list(1000);
    list.SetSorted(true);
    std::vector<int> added;
    // The fixed seed gives the same ids on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is not included, which leaves 650 possible ids for 1000 draws.
        // Duplicates are therefore certain.
        const int id = random.bounded(-50, 600);
        list.Add(id);
        added.push_back(id);
    }
    std::sort(added.begin(), added.end());
    ASSERT_EQ(list.IDs(), QList<int>(added.begin(), added.end()));
    // Starts below the smallest possible id and ends above the largest, so misses at both ends are
    // searched for too.
    for (int id = -60; id < 610; ++id) {
        const auto it = std::find(added.begin(), added.end(), id);
        const int expected = it == added.end() ? -1 : static_cast<int>(it - added.begin());
        ASSERT_EQ(list.IndexOf(id), expected) << "id " << id;
        int place = -1;
        EXPECT_EQ(list.Find(id, place), expected >= 0);
        // Find fills in a place even when the id is absent: the one where it would have to be
        // inserted to keep the order. For an id that is present it is the first of the equals.
        EXPECT_EQ(place, static_cast<int>(std::lower_bound(added.begin(), added.end(), id) - added.begin()));
    }
}

// The steps build on each other: 7, 3, 7, 9 becomes 3, 7, 9, then 3, 7, and after SetID and Insert
// 2, 3, 8. The index checks count on those three entries, with 0 to 2 as valid places.
TEST(IdList, RemoveDeleteAndIndexErrors)
{
    TIDList list;
    for (int id : {7, 3, 7, 9})
        list.Add(id);
    EXPECT_EQ(list.Remove(7), 0); // the first of the two
    EXPECT_EQ(list.IDs(), (QList<int>{3, 7, 9}));
    EXPECT_EQ(list.Remove(42), -1);
    list.Delete(2);
    EXPECT_EQ(list.IDs(), (QList<int>{3, 7}));
    list.SetObject(1, Obj(4));
    EXPECT_EQ(list.IndexOfObject(Obj(4)), 1);
    list.SetID(1, 8);
    list.Insert(0, 2, Obj(5));
    EXPECT_EQ(list.IDs(), (QList<int>{2, 3, 8}));
    EXPECT_EQ(list.GetObject(0), Obj(5));

    EXPECT_THROW(list.GetID(-1), EQumoError);
    EXPECT_THROW(list.GetID(3), EQumoError);
    EXPECT_THROW(list.GetObject(3), EQumoError);
    EXPECT_THROW(list.Delete(3), EQumoError);
    EXPECT_THROW(list.Insert(4, 1), EQumoError);

    // A sorted list decides where an id goes.
    list.SetSorted(true);
    EXPECT_THROW(list.Insert(0, 1), EQumoError);
    EXPECT_THROW(list.SetID(0, 1), EQumoError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(IdList, AssignFollowsTheTargetsSettings)
{
    TIDList source;
    const int ids[] = {9, 2, 9, 4};
    for (int i = 0; i < 4; ++i)
        source.AddObject(ids[i], Obj(i));

    TIDList plain;
    plain.Add(100);
    // Assign replaces what was there, so the 100 is gone afterwards.
    plain.Assign(source);
    EXPECT_EQ(plain.IDs(), source.IDs());
    EXPECT_EQ(plain.GetObject(2), Obj(2));

    TIDList distinct;
    distinct.SetSorted(true);
    distinct.SetDuplicates(dupIgnore);
    // The entries pass through the settings of the target, not those of the source, so here they
    // are sorted and the second 9 is left out.
    distinct.Assign(source);
    EXPECT_EQ(distinct.IDs(), (QList<int>{2, 4, 9}));
    EXPECT_EQ(distinct.GetObject(2), Obj(0)); // the first 9 is the one kept

    TIDList strict;
    strict.SetDuplicates(dupError);
    strict.Add(100);
    // The second 9 is refused only after other entries were accepted, yet the old 100 has to be
    // all that is left.
    EXPECT_THROW(strict.Assign(source), EQumoError);
    EXPECT_EQ(strict.IDs(), QList<int>{100});
}

TEST(IdList, TextForm)
{
    struct Case
    {
        const char* text;
        bool sorted;
        TDuplicates duplicates;
        const char* expected;
    };
    // Blanks around an id and empty items between commas are skipped. The largest and smallest int
    // are both accepted.
    const Case cases[] = {
        {"1,5,7", false, dupAccept, "1,5,7"},
        {"", false, dupAccept, ""},
        {" 12 , -3 ,\t40 ", false, dupAccept, "12,-3,40"},
        {"1,,2,", false, dupAccept, "1,2"},
        {"2147483647,-2147483648", false, dupAccept, "2147483647,-2147483648"},
        {"7,1,5,1", true, dupAccept, "1,1,5,7"},
        {"7,1,5,1", false, dupIgnore, "7,1,5"},
    };
    for (const Case& c : cases) {
        TIDList list;
        list.SetSorted(c.sorted);
        list.SetDuplicates(c.duplicates);
        // An entry with an object is put in first to show that SetAsString clears ids and objects
        // alike.
        list.AddObject(99, Obj(0));
        list.SetAsString(QString::fromUtf8(c.text));
        EXPECT_EQ(list.GetAsString(), QString::fromUtf8(c.expected)) << c.text;
        // The empty text leaves no entry, and GetObject(0) would then throw.
        if (list.Count() > 0) {
            EXPECT_EQ(list.GetObject(0), nullptr) << c.text;
        }
    }
}

TEST(IdList, TextThatIsNoIdListIsRefusedAndChangesNothing)
{
    // Some of these start with a valid id, as "1,a" does, so a list changed while reading would
    // show. 2147483648 is one more than an int can hold.
    const char* bad[] = {"1,a", "1;2", "1.5", "1 2", "2147483648", "0x10", "5,--3"};
    for (const char* text : bad) {
        TIDList list;
        list.SetAsString(QStringLiteral("4,8"));
        try {
            list.SetAsString(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ongeldige id-lijst:"))) << e.Message().toStdString();
        }
        EXPECT_EQ(list.GetAsString(), QStringLiteral("4,8")) << text;
    }
}

// Add and AddObject each set one half of an entry and leave the other half of an existing key
// alone: key 20 keeps its value 2 when it gets an object. A new key made by AddObject starts with
// value 0, as 40 shows.
TEST(IdMapList, KeysAreUniqueAndOrdered)
{
    TIDMapList map;
    EXPECT_EQ(map.Add(30, 3), 0);
    EXPECT_EQ(map.Add(10, 1), 0);
    EXPECT_EQ(map.Add(20, 2), 1);
    EXPECT_EQ(map.Add(10, 11), 0); // replaces the value
    EXPECT_EQ(map.AddObject(20, Obj(1)), 1);
    EXPECT_EQ(map.AddObject(40, Obj(2)), 3);

    ASSERT_EQ(map.Count(), 4);
    EXPECT_EQ(map.Keys(0), 10);
    EXPECT_EQ(map.Values(0), 11);
    EXPECT_EQ(map.GetValue(20, -1), 2);
    EXPECT_EQ(map.GetObject(20), Obj(1));
    EXPECT_EQ(map.GetValue(40, -1), 0);
    // The second argument is what comes back for a missing key, which tells it apart from a stored
    // 0.
    EXPECT_EQ(map.GetValue(25, -1), -1);
    EXPECT_EQ(map.GetObject(25), nullptr);
    EXPECT_EQ(map.IndexOf(30), 2);

    EXPECT_EQ(map.Remove(20), 1);
    EXPECT_EQ(map.Remove(20), -1);
    EXPECT_FALSE(map.Contains(20));

    TIDMapList copy;
    copy.Add(1, 1);
    // Assign drops the key 1 that was there, which leaves 10, 30 and 40.
    copy.Assign(map);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.GetValue(30, -1), 3);
    EXPECT_THROW(copy.Keys(3), EQumoError);
}

} // namespace
