/*
 * Exercises two parallel families of lesson lists, TOSP and TVWO, together with their absence
 * codes and absences, against a test server that each test gets fresh from the fixture. The usual
 * path is to fill a list, save it through an open client dataset, and then read the table through
 * a second dataset, so that the checks see stored rows and not the objects that wrote them. Loads
 * replace a list's contents, and saves write both changed moments and pending deletions. Some
 * checks use a plain in-memory dataset instead, where the columns themselves are the point.
 */
#include "pupils/Osplesmoment.h"
#include "pupils/Vwolesmoment.h"

#include "Testserver.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"

#include <gtest/gtest.h>

namespace {

// All dates fall in March 2025, so Day(3) prints as "03/03" in the expected rows.
TDateTime Day(int day)
{
    return Sysutils::EncodeDate(2025, 3, day);
}

TDateTime Hour(int hour)
{
    return Sysutils::EncodeTime(hour, 0, 0, 0);
}

class OspLesmomentTest : public ::testing::Test
{
protected:
    // The datasets are created with a provider name only, so the server has to be the default one
    // before a test body opens any of them.
    void SetUp() override { Server.MakeDefault(); }

    // "date hours vervalt unit lesson" of every stored row, in date order.
    static QStringList OspRows()
    {
        // A dataset of its own is opened on every call, so edits still held in the test's dataset
        // cannot pass for stored rows. Nothing is sorted here: the rows come in the order the
        // provider delivers them. A moment without a unit leaves its place blank, which gives the
        // two spaces in "[V]  #3".
        TQumoClientDataSet probe(QStringLiteral("DSPKlasmomenten"));
        probe.Open();
        QStringList rows;
        for (probe.First(); !probe.Eof(); probe.Next()) {
            rows << QStringLiteral("%1 %2-%3 [%4] %5 #%6")
                        .arg(Sysutils::FormatDateTime(QStringLiteral("dd/mm"), probe.FieldByName(QStringLiteral("KM_DATUM"))->AsDateTime()),
                             Sysutils::FormatDateTime(QStringLiteral("hh"), probe.FieldByName(QStringLiteral("KM_VANUUR"))->AsDateTime()),
                             Sysutils::FormatDateTime(QStringLiteral("hh"), probe.FieldByName(QStringLiteral("KM_TOTUUR"))->AsDateTime()),
                             probe.FieldByName(QStringLiteral("KM_VERVALT"))->AsString(),
                             probe.FieldByName(QStringLiteral("KM_KLASEENHEID_FK"))->AsString(),
                             probe.FieldByName(QStringLiteral("KM_LESMOMENT"))->AsString());
        }
        return rows;
    }

    // Hours are whole numbers, and the duration is simply their difference: 9 to 12 gives 3. A
    // from of 0 stands for "no start time", so this helper cannot express a lesson that starts at
    // midnight. The returned moment already belongs to the list, and callers go on to change it in
    // place.
    static TOSPLesMoment* AddMoment(TOSPLEsMomenten& momenten, int day, int from, int to, int nummer)
    {
        TOSPLesMoment* m = momenten.Add();
        m->SetLesdag(Day(day));
        m->SetVanuur(from ? Hour(from) : 0);
        m->SetTotUur(Hour(to));
        m->SetUren(Currency(to - from));
        m->SetLesmoment(nummer);
        return m;
    }

    TTestServer Server;
};

} // namespace

TEST_F(OspLesmomentTest, NewMomentDefaults)
{
    // Taken before Add(), because the default lesson day comes from the clock and can only be
    // checked against a lower bound.
    const TDateTime before = Sysutils::Now();
    TOSPLEsMomenten momenten;
    const TOSPLesMoment* m = momenten.Add();
    EXPECT_EQ(m->ID(), -1);
    EXPECT_EQ(m->Lesmoment(), 0);
    EXPECT_EQ(m->Trimester(), 0);
    EXPECT_EQ(m->Vervalt(), QLatin1Char(' '));
    EXPECT_EQ(m->KlaseenheidID(), -1);
    EXPECT_EQ(m->Uren(), Currency());
    EXPECT_EQ(m->Vanuur(), 0);
    EXPECT_GE(m->Lesdag(), before);
    TVWOLEsMomenten vwo;
    // This family holds the flag as a boolean, where the other one holds a character with a space
    // for "not set".
    EXPECT_FALSE(vwo.Add()->Vervalt());
    EXPECT_EQ(vwo.GetLesMoment(0)->IngModuleVarID(), -1);
}

TEST_F(OspLesmomentTest, SaveSkipsMomentsWithoutTimesAndNeverWritesTheId)
{
    TQumoClientDataSet ds(QStringLiteral("DSPKlasmomenten"));
    ds.SetIDField(QStringLiteral("KM_ID"));
    ds.Open();
    TOSPLEsMomenten momenten;
    AddMoment(momenten, 3, 9, 12, 1)->SetKlaseenheidID(7);
    AddMoment(momenten, 4, 0, 12, 2);              // no start time: not saved
    TOSPLesMoment* unknown = AddMoment(momenten, 5, 13, 16, 3);
    unknown->SetID(999);                           // no such record: appended with an id of its own
    unknown->SetVervalt(QLatin1Char('V'));
    momenten.SaveToDataSet(&ds);
    // Whatever the save does to the dataset's controls, they must be enabled again once it
    // returns.
    EXPECT_FALSE(ds.ControlsDisabled());
    // The moment of 4 March is missing because it has no start time. The last row has no unit: the
    // default of -1 is written as an empty field, not as a number.
    EXPECT_EQ(OspRows(), (QStringList{"03/03 09-12 [ ] 7 #1", "05/03 13-16 [V]  #3"}));
    EXPECT_FALSE(ds.LocateID(999));
    // The moments took the ids the records got: saving again changes them.
    EXPECT_NE(momenten.GetLesMoment(0)->ID(), -1);
    // The made-up id is replaced by that of the appended record, while the skipped moment keeps -1
    // and so still counts as not stored.
    EXPECT_NE(momenten.GetLesMoment(2)->ID(), 999);
    EXPECT_EQ(momenten.GetLesMoment(1)->ID(), -1);
    momenten.GetLesMoment(0)->SetTotUur(Hour(11));
    momenten.SaveToDataSet(&ds);
    // Still two rows: the second save found the records by the ids taken over in the first one and
    // updated them instead of appending.
    EXPECT_EQ(OspRows(), (QStringList{"03/03 09-11 [ ] 7 #1", "05/03 13-16 [V]  #3"}));

    // Read back: every field, and Equals over all but the id.
    TOSPLEsMomenten reread;
    ds.Reopen();
    reread.LoadFromDataSet(&ds);
    ASSERT_EQ(reread.Count(), 2);
    // Moving the end time does not recompute the duration. It was set to 12 - 9 = 3 and stays 3,
    // although the lesson now runs from 9 to 11.
    EXPECT_EQ(reread.GetLesMoment(0)->Uren(), Currency(3));
    // The indexes differ because the moment without a start time was never stored: stored row 1 is
    // moment 2 of the original list.
    EXPECT_TRUE(reread.GetLesMoment(1)->Equals(momenten.GetLesMoment(2)));
    momenten.GetLesMoment(2)->SetKlaseenheidID(4);
    EXPECT_FALSE(reread.GetLesMoment(1)->Equals(momenten.GetLesMoment(2)));
    // Only the unit was changed, and TimeEquals does not look at it.
    EXPECT_TRUE(reread.GetLesMoment(1)->TimeEquals(*momenten.GetLesMoment(2)));
}

TEST_F(OspLesmomentTest, DeletionsAreSavedOnlyForStoredMoments)
{
    TQumoClientDataSet ds(QStringLiteral("DSPKlasmomenten"));
    ds.SetIDField(QStringLiteral("KM_ID"));
    ds.Open();
    TOSPLEsMomenten momenten;
    // The day doubles as lesson number, so each remaining row shows which moment it came from.
    for (int day = 3; day <= 6; ++day)
        AddMoment(momenten, day, 9, 10, day);
    momenten.SaveToDataSet(&ds);
    // Loading replaces the moments rather than adding to them, so the count is 4 and not 8.
    momenten.LoadFromDataSet(&ds);
    ASSERT_EQ(momenten.Count(), 4);

    // A moment never stored records nothing.
    AddMoment(momenten, 9, 9, 10, 9)->Delete();
    // With nothing to delete there is no id list at all, so callers must test for null before
    // using it.
    EXPECT_EQ(momenten.DeletedIDs(), nullptr);

    // Deletions not saved are forgotten by a load.
    momenten.GetLesMoment(0)->Delete();
    ASSERT_NE(momenten.DeletedIDs(), nullptr);
    momenten.LoadFromDataSet(&ds);
    EXPECT_EQ(momenten.DeletedIDs(), nullptr);
    // The pending deletion went with the load, so this save removes nothing and all four rows
    // remain.
    momenten.SaveToDataSet(&ds);
    EXPECT_EQ(OspRows().size(), 4);

    // The higher index goes first, so that index 1 still means the same moment afterwards. This
    // removes days 6 and 4 and leaves 3 and 5.
    momenten.GetLesMoment(3)->Delete();
    momenten.GetLesMoment(1)->Delete();
    EXPECT_EQ(momenten.DeletedIDs()->Count(), 2);
    EXPECT_EQ(momenten.Count(), 2);
    momenten.SaveToDataSet(&ds);
    // A save uses up the recorded ids, so a following save does not try to delete the same records
    // again.
    EXPECT_EQ(momenten.DeletedIDs(), nullptr);
    EXPECT_EQ(OspRows(), (QStringList{"03/03 09-10 [ ]  #3", "05/03 09-10 [ ]  #5"}));
}

TEST_F(OspLesmomentTest, SortNumbersAssignAndUnitDescriptions)
{
    TOSPLEsMomenten momenten;
    // Two moments share day 9 and two share number 2. The first pair shows whether the sort is
    // stable, the second which moment a look-up by number returns.
    AddMoment(momenten, 9, 9, 10, 1);
    AddMoment(momenten, 3, 9, 10, 2)->SetKlaseenheidID(7);
    AddMoment(momenten, 9, 13, 14, 2);
    AddMoment(momenten, 5, 9, 10, 3);
    momenten.SortLesdag();
    QList<int> order;
    for (int i = 0; i < momenten.Count(); ++i)
        order << momenten.GetLesMoment(i)->Lesmoment();
    EXPECT_EQ(order, (QList<int>{2, 3, 1, 2}));   // equal dates keep their order

    // The last moment with the number.
    EXPECT_EQ(momenten.GetLesmomentFromNummer(2), momenten.GetLesMoment(3));
    EXPECT_EQ(momenten.GetLesmomentFromNummer(8), nullptr);

    TOSPLesMoment* first = momenten.GetLesMoment(0);
    // Without a handler on the list the description falls back to "#" and the id. The handler is
    // looked up at the time of the call, so setting it later also affects moments that already
    // exist.
    EXPECT_EQ(first->KlasEenheid(), QStringLiteral("#7"));
    momenten.OnGetKlasEenheidOmschrijving = [](int id, QString& text) { text = QStringLiteral("Eenheid %1").arg(id); };
    EXPECT_EQ(first->KlasEenheid(), QStringLiteral("Eenheid 7"));
    EXPECT_EQ(first->LesMomenten(), &momenten);

    first->SetID(42);
    TOSPLesMoment* copy = momenten.Add();
    copy->Assign(*first);
    // The id is copied along with the rest, so both moments now refer to record 42.
    EXPECT_EQ(copy->ID(), 42);
    EXPECT_TRUE(copy->Equals(first));
    TVWOLEsMomenten vwo;
    // Assigning across the families throws, while comparing across them merely answers false.
    // Add() has run before the exception, so the list does hold the moment used next.
    EXPECT_THROW(vwo.Add()->Assign(*first), Exception);
    EXPECT_FALSE(vwo.GetLesMoment(0)->Equals(first));
    vwo.OnGetIngModuleVarOmschrijving = [](int, QString& text) { text = QStringLiteral("Module"); };
    EXPECT_EQ(vwo.GetLesMoment(0)->KlasEenheid(), QStringLiteral("Module"));
}

TEST_F(OspLesmomentTest, NewerTableKeepsTheOtherFlagBits)
{
    // The lessons of the demo's adult-education classes are not this list's.
    Server.Session()->Exec(QStringLiteral("DELETE FROM VWOLESMOMENT"));
    TQumoClientDataSet ds(QStringLiteral("DSPVWOLesmomenten"));
    ds.SetIDField(QStringLiteral("VWL_ID"));
    ds.Open();
    for (int day = 3; day <= 4; ++day) {
        ds.Append();
        ds.FieldByName(QStringLiteral("VWL_DATUM"))->SetAsDateTime(Day(day));
        ds.FieldByName(QStringLiteral("VWL_VANUUR"))->SetAsDateTime(Hour(9));
        ds.FieldByName(QStringLiteral("VWL_TOTUUR"))->SetAsDateTime(Hour(12));
        // The cancelled flag is the bit with value 2; 5 has it off and 7 has it on, with bits 1
        // and 4 set in both.
        ds.FieldByName(QStringLiteral("VWL_FLAGS"))->SetAsInteger(day == 3 ? 5 : 7);
        ds.FieldByName(QStringLiteral("VWL_INGMODULEVARIANT_FK"))->SetAsInteger(11);
        ds.Post();
    }
    TVWOLEsMomenten momenten;
    momenten.LoadFromDataSet(&ds);
    ASSERT_EQ(momenten.Count(), 2);
    EXPECT_FALSE(momenten.GetLesMoment(0)->Vervalt());
    EXPECT_TRUE(momenten.GetLesMoment(1)->Vervalt());
    EXPECT_EQ(momenten.GetLesMoment(0)->IngModuleVarID(), 11);
    momenten.GetLesMoment(0)->SetVervalt(true);
    momenten.GetLesMoment(1)->SetVervalt(false);
    momenten.SaveToDataSet(&ds);

    TQumoClientDataSet probe(QStringLiteral("DSPVWOLesmomenten"));
    probe.Open();
    QList<int> flags;
    for (probe.First(); !probe.Eof(); probe.Next())
        flags << probe.FieldByName(QStringLiteral("VWL_FLAGS"))->AsInteger();
    // Setting the flag turns 5 into 5 + 2 = 7, and clearing it turns 7 into 7 - 2 = 5. Writing a
    // bare 2 or 0 instead would lose the other bits.
    EXPECT_EQ(flags, (QList<int>{7, 5}));

    // The module-variant column is optional.
    TDataSet bare;
    for (const char* name : {"VWL_ID", "VWL_FLAGS", "VWL_Trimester"})
        bare.FieldDefs().Add(QLatin1String(name), TFieldType::ftInteger);
    for (const char* name : {"VWL_datum", "VWL_Vanuur", "VWL_TotUur"})
        bare.FieldDefs().Add(QLatin1String(name), TFieldType::ftDateTime);
    bare.FieldDefs().Add(QStringLiteral("VWL_Lesuren"), TFieldType::ftCurrency);
    bare.CreateDataSet();
    bare.Append();
    bare.FieldByName(QStringLiteral("VWL_ID"))->SetAsInteger(1);
    bare.Post();
    // A column that the dataset lacks maps to a null field instead of raising an error, so code
    // using the map has to check these two before reading them.
    TVWOLesMomentFieldmap map(&bare);
    EXPECT_EQ(map.IngModuleVarField(), nullptr);
    EXPECT_EQ(map.LesmomentField(), nullptr);
    TVWOLesMoment moment;
    moment.LoadFromDataset(&bare);
    // The missing column leaves the default of -1. The row's dates and hours are empty too, and
    // the load accepts that.
    EXPECT_EQ(moment.IngModuleVarID(), -1);
    EXPECT_EQ(moment.ID(), 1);
}

// --- absences and codes

TEST_F(OspLesmomentTest, AbsenceCodes)
{
    TQumoClientDataSet ds(QStringLiteral("DSPOnderwijsAfwezigheidsCodes"));
    ds.SetIDField(QStringLiteral("OC_ID"));
    ds.Open();
    struct Row
    {
        const char* code;
        const char* kbi;
        const char* departement;
        int kleur;
        int flags;
    };
    // "b" and "B" differ only in case, so they compete in the look-ups below. The first two rows
    // carry flags 1 and 2, which read as both properties true and both false.
    for (const Row& r : {Row{"A", "Z", "AFW", 255, 1}, Row{"b", "", "", -16777211, 2}, Row{"B", "b2", "DEP", 65280, 3}}) {
        ds.Append();
        ds.FieldByName(QStringLiteral("OC_CODE"))->SetAsString(QLatin1String(r.code));
        ds.FieldByName(QStringLiteral("OC_KBICODE"))->SetAsString(QLatin1String(r.kbi));
        ds.FieldByName(QStringLiteral("OC_VERIFICATIECODE"))->SetAsString(QLatin1String(r.departement));
        ds.FieldByName(QStringLiteral("OC_KLEUR"))->SetAsInteger(r.kleur);
        ds.FieldByName(QStringLiteral("OC_FLAGS"))->SetAsInteger(r.flags);
        ds.Post();
    }
    TOSPAfwezigheidsCodeList codes;
    codes.LoadFromDataset(&ds);
    ASSERT_EQ(codes.Count(), 3);
    EXPECT_TRUE(codes.GetC(0)->Afwezig());
    EXPECT_TRUE(codes.GetC(0)->Ongewettigd());
    EXPECT_FALSE(codes.GetC(1)->Afwezig());
    EXPECT_FALSE(codes.GetC(1)->Ongewettigd());

    // Case does not matter; of "b" and "B" the later one is found.
    EXPECT_EQ(codes.FindCode(QLatin1Char('a')), codes.GetC(0));
    EXPECT_EQ(codes.FindCode(QLatin1Char('b')), codes.GetC(2));
    EXPECT_EQ(codes.FindCode(QLatin1Char('B')), codes.GetC(2));
    EXPECT_FALSE(codes.ValidCode(QLatin1Char('q')));
    EXPECT_EQ(codes.KBICode(QLatin1Char('a')), QLatin1Char('Z'));
    // An unknown code is not an error: it answers 'X' here, an empty department code and the
    // window colour.
    EXPECT_EQ(codes.KBICode(QLatin1Char('q')), QLatin1Char('X'));
    EXPECT_EQ(codes.DepartementCode(QLatin1Char('A')), QStringLiteral("AFW"));
    EXPECT_EQ(codes.DepartementCode(QLatin1Char('q')), QString());
    EXPECT_EQ(codes.CodeColor(QLatin1Char('a')), 255);
    EXPECT_EQ(codes.CodeColor(QLatin1Char('q')), TOSPAfwezigheidsCodeList::WindowColor());

    // Added after the first look-up: not found until the next load.
    TOSPAfwezigheidsCode* added = codes.AddCode();
    added->SetCode(QLatin1Char('Q'));
    EXPECT_EQ(codes.FindCode(QLatin1Char('q')), nullptr);
    ds.Append();
    ds.FieldByName(QStringLiteral("OC_CODE"))->SetAsString(QStringLiteral("Q"));
    ds.Post();
    // The dataset still stands on the row just posted, yet the load reads from the first row. The
    // list then holds the four stored codes, with "Q" at index 3, and the look-up is built anew.
    codes.LoadFromDataset(&ds);
    ASSERT_NE(codes.FindCode(QLatin1Char('q')), nullptr);
    // The stored "Q" has no KBI code, and an empty one gives the same 'X' as an unknown code.
    EXPECT_EQ(codes.KBICode(QLatin1Char('q')), QLatin1Char('X'));

    // A code removed from the list is never answered.
    codes.Delete(3);
    EXPECT_EQ(codes.FindCode(QLatin1Char('q')), nullptr);

    // The newer family reads the same table the same way.
    TVWOAfwezigheidsCodeList vwo;
    vwo.LoadFromDataset(&ds);
    EXPECT_EQ(vwo.FindCode(QLatin1Char('b')), vwo.GetC(2));
    EXPECT_EQ(vwo.FindCode(QLatin1Char('b'))->ClassName(), QStringLiteral("TVWOAfwezigheidsCode"));
}

TEST_F(OspLesmomentTest, AbsencesAndEntryMoments)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("LM"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 5);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("LM"))->SetAsInteger(0);
    ds.Post();

    TOSPAfwezigheden afwezigheden;
    afwezigheden.AddAfwezigheid(1, 1, 10, QLatin1Char('Z'));
    // This overload takes its values from dataset fields. The row holds lesson moment 0 and no
    // code, which become -1 and a space.
    TOSPAfwezigheid* fromFields =
        afwezigheden.AddAfwezigheid(2, 2, ds.FieldByName(QStringLiteral("LM")), ds.FieldByName(QStringLiteral("CODE")));
    EXPECT_EQ(fromFields->LesMoment(), -1);
    EXPECT_EQ(fromFields->Code(), QLatin1Char(' '));
    ds.Edit();
    ds.FieldByName(QStringLiteral("LM"))->SetAsInteger(10);
    ds.FieldByName(QStringLiteral("CODE"))->SetAsString(QStringLiteral("ab"));
    ds.Post();
    fromFields->SetLesMomentField(ds.FieldByName(QStringLiteral("LM")));
    fromFields->SetCodeField(ds.FieldByName(QStringLiteral("CODE")));
    EXPECT_EQ(fromFields->LesMoment(), 10);
    // The field holds "ab", but a code is one character, so only the first is kept.
    EXPECT_EQ(fromFields->Code(), QLatin1Char('a'));
    EXPECT_EQ(afwezigheden.GetAfwezigheidLesmoment(10), fromFields);   // the last one
    EXPECT_EQ(afwezigheden.GetAfwezigheidLesmoment(11), nullptr);

    TOSPIngaveAfwezigheden ingave;
    TOSPLesMoment* m = ingave.Add();
    // Add() is declared to return the base type, but the list creates its own kind of moment,
    // which is what makes the typed getter below usable.
    EXPECT_EQ(m->ClassName(), QStringLiteral("TOSPIngaveAfwezigheidLesmoment"));
    ingave.GetAfwezigLesmoment(0)->SetAfwezigheid(fromFields);
    // The moment hands back the very same absence object, not a copy of it.
    EXPECT_EQ(ingave.GetAfwezigLesmoment(0)->Afwezigheid(), fromFields);

    TVWOIngaveAfwezigheden vwoIngave;
    TVWOAfwezigheden vwoAfwezigheden;
    vwoIngave.Add();
    vwoIngave.GetAfwezigLesmoment(0)->SetAfwezigheid(vwoAfwezigheden.AddAfwezigheid(1, 1, 3, QLatin1Char('Z')));
    // The other family pairs its own types in the same way, so the absence comes back as its TVWO
    // class.
    EXPECT_EQ(vwoIngave.GetAfwezigLesmoment(0)->Afwezigheid()->ClassName(), QStringLiteral("TVWOAfwezigheid"));
}
