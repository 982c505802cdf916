/*
 * Checks how Diddit objects are read from JSON, written to JSON and kept in owning lists, together
 * with the date, text and list helpers around them. Reading tests load a fixture or inline text
 * with SetJSONString and then look at the typed members, or at the exception text that MessageOf
 * catches. Writing tests parse the produced text again with ObjectOf and look at single keys.
 * WireCases builds a set of objects that the last test writes to files, with a list of their
 * names, for a comparison outside this program. Many messages are compared in full, so rewording
 * one in the classes breaks tests here.
 */
#include "exchange/platforms/Diddit.h"
#include "exchange/platforms/Didditcommon.h"

#include "comn/Qumoutils.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"
#include "Testpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A fixture that cannot be opened marks the test as failed but does not stop it. The caller gets
// an empty text, which SetJSONString then refuses as invalid JSON.
QString Fixture(const char* name)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return QString::fromUtf8(file.readAll());
}

// The message of the exception fn raises as E; a failure when it raises
// nothing or something else.
template <class E>
QString MessageOf(const std::function<void()>& fn)
{
    // E is caught first, because the handler for std::exception would also take it if E derives
    // from that class. An exception of neither kind passes on to googletest, which reports it.
    try {
        fn();
    } catch (const E& e) {
        return e.Message();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "other exception: " << e.what();
        return QString();
    }
    // Reached only when fn returned normally, since both handlers return.
    ADD_FAILURE() << "no exception";
    return QString();
}

// Reads the text back with Qt's own parser, so the writer is not checked by the code it belongs
// to. An array or a text that does not parse gives an empty object, so this is meant for classes
// that write a JSON object.
QJsonObject ObjectOf(const TDidditObject& obj)
{
    return QJsonDocument::fromJson(obj.GetJSONString().toUtf8()).object();
}

} // namespace

// --- reading -------------------------------------------------------------------

TEST(DidditRead, GenderWordsInAnyCaseAndOtherTextsFemale)
{
    TPupils pupils;
    pupils.SetJSONString(Fixture("diddit_pupils_gender.json"));
    // In the order of the fixture's array, because the loop pairs both by index. A text that is
    // not the male word ends as gFemale, so that value does not prove that the platform sent the
    // female word.
    const struct {
        const char* uid;
        TGender gender;
    } cases[] = {
        {"p-1", TGender::gMale},   // "GENDER": "Male": key and word in other case
        {"p-2", TGender::gMale},   {"p-3", TGender::gMale},   {"p-4", TGender::gFemale},
        {"p-5", TGender::gFemale}, {"p-6", TGender::gFemale}, {"p-7", TGender::gFemale},
        {"p-8", TGender::gFemale}, // the Dutch word is not the platform's
    };
    // Fatal on purpose: the loop runs over the loaded pupils and indexes cases with the same
    // number, so a longer list would read past the table.
    ASSERT_EQ(pupils.GetCount(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < pupils.GetCount(); ++i) {
        SCOPED_TRACE(cases[i].uid);
        EXPECT_EQ(pupils.GetItem(i)->UID(), QString::fromLatin1(cases[i].uid));
        EXPECT_EQ(pupils.GetItem(i)->gender(), cases[i].gender);
    }
    EXPECT_EQ(pupils.GetItem(0)->first_name(), QStringLiteral("Arne"));
}

// Loads one pupil with its nested parts: the code is a sub-object, the class groups are a list of
// objects and the study groups are a plain list of texts.
TEST(DidditRead, PupilWithCodeClassGroupsAndStudyGroups)
{
    Tpupil pupil;
    pupil.SetJSONString(Fixture("diddit_pupil.json"));
    EXPECT_EQ(pupil.UID(), QStringLiteral("5f1c2a"));
    // The wire holds "is_active" and the object holds its opposite, so an inactive pupil reads as
    // deleted.
    EXPECT_TRUE(pupil.deleted());
    EXPECT_EQ(pupil.pupil_code()->sms_provider_code(), QStringLiteral("OTHER"));
    EXPECT_EQ(pupil.pupil_code()->sms_code(), QStringLiteral("1234"));
    EXPECT_EQ(pupil.ssn(), QStringLiteral("12345678901"));
    EXPECT_EQ(pupil.first_name(), QStringLiteral("Lotte"));
    EXPECT_EQ(pupil.gender(), TGender::gFemale);
    // Dates travel as eight digits without separators, so this one is 20120304 on the wire.
    EXPECT_EQ(pupil.date_of_birth(), QDate(2012, 3, 4));
    ASSERT_EQ(pupil.class_groups()->GetCount(), 2);
    const TPupilClassgroup* open = pupil.class_groups()->GetItem(0);
    EXPECT_EQ(open->registration_number(), 77);
    EXPECT_EQ(open->start_date(), QDate(2024, 9, 1));
    // An open membership has a null end date. Writing keeps to this too and leaves the key out.
    EXPECT_TRUE(open->end_date().isNull());
    const TPupilClassgroup* closed = pupil.class_groups()->GetItem(1);
    EXPECT_EQ(closed->registration_number(), 78); // a number sent as text
    EXPECT_EQ(closed->end_date(), QDate(2024, 6, 30));
    EXPECT_EQ(pupil.study_groups().ToQStringList(), QStringList({"sg-1", "sg-2"}));
}

TEST(DidditRead, UidInCapitalsOnlyForClassGroups)
{
    // Every object takes "uid" as spelled; the class group reads it again in
    // its own walk, where keys match in any case.
    Tclass_group group;
    group.SetJSONString(Fixture("diddit_class_group.json"));
    EXPECT_EQ(group.UID(), QStringLiteral("cg-77"));
    EXPECT_FALSE(group.deleted());
    EXPECT_EQ(group.name(), QStringLiteral("1A"));
    EXPECT_EQ(group.year(), 2024); // from year_start; "year" is "2024-2025" and skipped
    EXPECT_EQ(group.natural_study_year(), 0);
    EXPECT_EQ(group.institute()->institute_code(), 12345);
    EXPECT_EQ(group.institute()->short_name(), QStringLiteral("Sint-Jan"));
    EXPECT_EQ(group.main_structure()->main_structure_code(), QStringLiteral("311"));
    EXPECT_EQ(group.administrative_group()->administrative_group_code(), 17);
    EXPECT_EQ(group.class_suffix(), QStringLiteral("a"));

    Tpupil pupil;
    // The same spelling that works for a class group is passed over for a pupil: the uid stays
    // empty, nothing is raised and the other keys are still read.
    pupil.SetJSONString(QStringLiteral(R"({"UID": "p-9", "first_name": "An"})"));
    EXPECT_EQ(pupil.UID(), QString());
    EXPECT_EQ(pupil.first_name(), QStringLiteral("An"));
}

// The uid is taken only from a JSON text and the active flag only from a JSON true or false.
// Another kind is ignored without an error, where other members would convert it or raise.
TEST(DidditRead, UidAndIsActiveOnlyOfTheirJsonKind)
{
    const struct {
        const char* json;
        const char* uid;
        bool deleted;
    } cases[] = {
        {R"({"uid": "a", "is_active": true})", "a", false},
        {R"({"uid": "a", "is_active": false})", "a", true},
        {R"({"uid": 12, "is_active": "false"})", "old", false},
        {R"({"uid": null, "is_active": 0})", "old", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Tteacher teacher;
        // Gives the object a uid beforehand, so that an ignored value can be told from one that
        // was read as empty. In the third case 12 is no text and "old" stays; "false" in quotes is
        // no boolean, so the teacher is not marked as deleted.
        teacher.SetUID(QStringLiteral("old"));
        teacher.SetJSONString(QString::fromUtf8(c.json));
        EXPECT_EQ(teacher.UID(), QString::fromUtf8(c.uid));
        EXPECT_EQ(teacher.deleted(), c.deleted);
    }
}

// The names come in a nested "names" object but end up as members of the institute itself. An
// unknown key inside that object is an error, and the message gives the class and the key.
TEST(DidditRead, InstituteNamesAndItsUnknownKey)
{
    Tinstitute institute;
    institute.SetJSONString(Fixture("diddit_institute_names.json"));
    EXPECT_EQ(institute.institute_code(), 123456);
    EXPECT_EQ(institute.school_title(), QStringLiteral("Sint-Jozefscollege"));
    EXPECT_EQ(institute.long_name(), QStringLiteral("Sint-Jozefscollege Hasselt"));
    EXPECT_EQ(institute.short_name(), QStringLiteral("SJC"));
    EXPECT_EQ(institute.niscode(), 71022);
    EXPECT_EQ(institute.crab_code(), 0);
    EXPECT_EQ(institute.start_date(), QDate(2000, 9, 1));
    // A null date stands for an institute that has not ended.
    EXPECT_TRUE(institute.end_date().isNull());
    ASSERT_EQ(institute.main_structures()->GetCount(), 2);
    EXPECT_EQ(institute.main_structures()->GetHS(1)->main_structure_code(), QStringLiteral("321"));
    EXPECT_EQ(institute.educational_network()->educational_network_code(), QStringLiteral("VSKO"));

    Tinstitute other;
    EXPECT_EQ(MessageOf<EJSONException>([&] { other.SetJSONString(Fixture("diddit_institute_names_unknown.json")); }),
              QStringLiteral(R"("Tinstitute" : Unknown property in "names": "nickname")"));
    // The pairs before the unknown key were read.
    EXPECT_EQ(other.institute_code(), 123456);
    EXPECT_EQ(other.short_name(), QStringLiteral("SJC"));
    // Reading stops at the exception, so the address was not filled in. After a failed load an
    // object can thus be partly filled, and callers should not take it for either the old or the
    // new state.
    EXPECT_EQ(other.street(), QString());
}

TEST(DidditRead, StudyGroupWithMembers)
{
    TStudy_group group;
    group.SetJSONString(Fixture("diddit_study_group.json"));
    EXPECT_EQ(group.institute()->institute_code(), 654321);
    EXPECT_EQ(group.year(), 2024);
    ASSERT_EQ(group.Pupils()->GetCount(), 2);
    ASSERT_EQ(group.Teachers()->GetCount(), 1);
    EXPECT_EQ(group.Teachers()->GetItem(0)->class_group_uids().ToQStringList(), QStringList({"cg-1", "cg-2"}));
    EXPECT_EQ(group.Teachers()->GetItem(0)->registration_number(), QStringLiteral("11223344"));
    EXPECT_TRUE(group.pupil_uids().IsEmpty()); // not read: they are made from Pupils
    // The uid lists are derived and do not follow Pupils and Teachers by themselves. Code that
    // wants them filled has to convert after loading, as the study group among the wire cases
    // does.
    group.ConvertPupilsToUIDs();
    group.ConvertTeachersToUIDs();
    EXPECT_EQ(group.pupil_uids().ToQStringList(), QStringList({"p-1", "p-2"}));
    EXPECT_EQ(group.teacher_uids().ToQStringList(), QStringList({"t-1"}));
}

// A null means different things for an object and for a list: the object ignores it and keeps its
// members, while the list takes it as no elements and becomes empty. This holds for a whole text
// as well as for a member.
TEST(DidditRead, NullLeavesObjectsAndEmptiesLists)
{
    Tpupil pupil;
    pupil.SetJSONString(Fixture("diddit_pupil.json"));
    // The whole text is null here, so nothing is touched, the lists inside the pupil included.
    pupil.SetJSONString(QStringLiteral("null"));
    EXPECT_EQ(pupil.first_name(), QStringLiteral("Lotte"));
    EXPECT_EQ(pupil.class_groups()->GetCount(), 2);

    // A null member: the sub-object stays, the list empties.
    pupil.SetJSONString(QStringLiteral(R"({"pupil_code": null, "class_groups": null, "study_groups": null})"));
    EXPECT_EQ(pupil.pupil_code()->sms_code(), QStringLiteral("1234"));
    EXPECT_EQ(pupil.class_groups()->GetCount(), 0);
    EXPECT_TRUE(pupil.study_groups().IsEmpty());

    TPupils pupils;
    pupils.SetJSONString(Fixture("diddit_pupils_gender.json"));
    // The same text given to a list removes the eight pupils loaded just before.
    pupils.SetJSONString(QStringLiteral("null"));
    EXPECT_EQ(pupils.GetCount(), 0);
}

TEST(DidditRead, WrongJsonKindRaisesAndKeepsWhatWasLoaded)
{
    // Each case makes its own object, so a refused load cannot influence the next one. The message
    // names the class that refused the value: for a wrong "pupil_code" or "class_groups" that is
    // the nested class and not Tpupil.
    const struct {
        std::function<std::unique_ptr<TDidditObject>()> make;
        const char* json;
        const char* message;
    } cases[] = {
        {[] { return std::make_unique<TPupils>(); }, R"({"uid": "x"})",
         R"("TPupils" : Cannot load from : "TJSONObject")"},
        {[] { return std::make_unique<Tpupil>(); }, "[]", R"("Tpupil" : Cannot load from : "TJSONArray")"},
        {[] { return std::make_unique<Tclass_group>(); }, R"("text")",
         R"("Tclass_group" : Cannot load from : "TJSONString")"},
        {[] { return std::make_unique<Tinstitutes>(); }, "12", R"("Tinstitutes" : Cannot load from : "TJSONNumber")"},
        {[] { return std::make_unique<TDidditCode>(); }, "true", R"("TDidditCode" : Cannot load from : "TJSONTrue")"},
        {[] { return std::make_unique<Tpupil>(); }, R"({"pupil_code": []})",
         R"("TDidditCode" : Cannot load from : "TJSONArray")"},
        {[] { return std::make_unique<Tpupil>(); }, R"({"class_groups": {}})",
         R"("TPupilClassgroups" : Cannot load from : "TJSONObject")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto obj = c.make();
        EXPECT_EQ(MessageOf<EJSONException>([&] { obj->SetJSONString(QString::fromUtf8(c.json)); }),
                  QString::fromUtf8(c.message));
    }

    // The kind of the value is checked before the list is emptied, which is why the eight pupils
    // survive a load that raises.
    TPupils pupils;
    pupils.SetJSONString(Fixture("diddit_pupils_gender.json"));
    EXPECT_THROW(pupils.SetJSONString(QStringLiteral(R"({"uid": "x"})")), EJSONException);
    EXPECT_EQ(pupils.GetCount(), 8);
}

TEST(DidditRead, TypedReadsOfNumbersAndTexts)
{
    // Texts and numbers convert into each other where the value allows it: "123" gives 123 and 5
    // gives "5". An empty text and null both give 0 for a number, so a missing code cannot be told
    // from a code of 0.
    const struct {
        const char* json;
        int code;
        const char* name;
    } good[] = {
        {R"({"institute_code": "123", "short_name": 5})", 123, "5"},
        {R"({"institute_code": "", "short_name": true})", 0, "true"},
        {R"({"institute_code": null, "short_name": null})", 0, ""},
        {R"({"institute_code": -7, "short_name": "Ünïcode €"})", -7, "Ünïcode €"},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.json);
        Tinstitute institute;
        institute.SetJSONString(QString::fromUtf8(c.json));
        EXPECT_EQ(institute.institute_code(), c.code);
        EXPECT_EQ(institute.short_name(), QString::fromUtf8(c.name));
    }
    // Values that would lose something are refused and not rounded or cut: 12.5 has a fraction and
    // 3000000000 is above 2147483647, the largest 32-bit integer. A boolean converts to text but
    // not to a number.
    const struct {
        const char* json;
        const char* message;
    } bad[] = {
        {R"({"institute_code": "abc"})", "Conversion from TJSONString to Integer is not supported"},
        {R"({"institute_code": 12.5})", "Conversion from TJSONNumber to Integer is not supported"},
        {R"({"institute_code": 3000000000})", "Conversion from TJSONNumber to Integer is not supported"},
        {R"({"institute_code": false})", "Conversion from TJSONFalse to Integer is not supported"},
        {R"({"short_name": {"a": 1}})", "Conversion from TJSONObject to string is not supported"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.json);
        Tinstitute institute;
        EXPECT_EQ(MessageOf<EJSONException>([&] { institute.SetJSONString(QString::fromUtf8(c.json)); }),
                  QString::fromUtf8(c.message));
    }
}

// The text is parsed completely before the object is touched, so a syntax error at the very end,
// such as the comma before the closing brace, still leaves the earlier pupil whole.
TEST(DidditRead, TextThatIsNoJsonChangesNothing)
{
    Tpupil pupil;
    pupil.SetJSONString(Fixture("diddit_pupil.json"));
    for (const char* text : {"", "{", R"({"first_name": "X",})", "nonsense"}) {
        SCOPED_TRACE(text);
        const QString message = MessageOf<DidditException>([&] { pupil.SetJSONString(QString::fromUtf8(text)); });
        // Compares only the start, so that the rest of the message can differ per text.
        EXPECT_TRUE(message.startsWith(QStringLiteral("Ongeldige JSON-tekst"))) << message.toStdString();
    }
    EXPECT_EQ(pupil.first_name(), QStringLiteral("Lotte"));
    EXPECT_EQ(pupil.class_groups()->GetCount(), 2);
}

// --- dates and lists --------------------------------------------------------------

TEST(DidditDates, TextsOfEveryLength)
{
    // Length decides first. No characters mean no date, eight are converted, and other lengths are
    // refused. The zero date 18991230 is a real day of the calendar but stands for no date here.
    const struct {
        const char* text;
        QDate date;
    } good[] = {
        {"", QDate()},
        {"20240915", QDate(2024, 9, 15)},
        {"20240229", QDate(2024, 2, 29)},
        {"18991230", QDate()}, // the zero date reads back as no date
        {"00010101", QDate(1, 1, 1)},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Diddit::DidditToDate(QString::fromLatin1(c.text), true), c.date);
    }
    // Seven, nine and ten characters. The flag chooses between raising and answering a null date,
    // and it covers only a wrong length.
    for (const char* text : {"2024091", "202409150", "2024-09-15"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MessageOf<DidditException>([&] { Diddit::DidditToDate(QString::fromLatin1(text), true); }),
                  QStringLiteral("Geen correcte datum: ") + QString::fromLatin1(text));
        EXPECT_TRUE(Diddit::DidditToDate(QString::fromLatin1(text), false).isNull());
    }
    // Eight characters that are no date: the conversion error, flag or not.
    for (const char* text : {"20240231", "2024ab01", "20241301"}) {
        // These have the right length but no valid content: February has no 31st day, "ab" is no
        // month and there is no month 13. Passing false does not suppress this error, so a caller
        // still has to expect it.
        SCOPED_TRACE(text);
        EXPECT_THROW(Diddit::DidditToDate(QString::fromLatin1(text), false), EConvertError);
    }

    EXPECT_EQ(Diddit::DateToDiddit(QDate(2024, 9, 1)), QStringLiteral("20240901"));
    // The year is padded to four digits, without which the result would have seven characters and
    // be refused when read back.
    EXPECT_EQ(Diddit::DateToDiddit(QDate(987, 1, 2)), QStringLiteral("09870102"));
    // The counterpart of the zero date above: no date goes out as 18991230 and comes back as no
    // date.
    EXPECT_EQ(Diddit::DateToDiddit(QDate()), QStringLiteral("18991230"));

    // Loaders raise on a bad length.
    Tpupil pupil;
    EXPECT_EQ(MessageOf<DidditException>(
                  [&] { pupil.SetJSONString(QStringLiteral(R"({"date_of_birth": "2012034"})")); }),
              QStringLiteral("Geen correcte datum: 2012034"));
    Tinstitute institute;
    // A date of the right length that does not exist raises the conversion error from a loader as
    // well. Code that loads institutes therefore has two exception classes to reckon with for
    // dates.
    EXPECT_THROW(institute.SetJSONString(QStringLiteral(R"({"end_date": "20240231"})")), EConvertError);
}

TEST(DidditLists, StringListsToJsonAndBack)
{
    // Holds an empty text and one with quotes, as an empty entry must not be dropped and quotes
    // have to be escaped to keep the array valid.
    TStringList list;
    list.Add(QStringLiteral("a"));
    list.Add(QString());
    list.Add(QStringLiteral("é \"q\""));
    EXPECT_EQ(Diddit::StringlistToJSON(list)->ToJSON(), QStringLiteral(R"(["a","","é \"q\""])"));
    EXPECT_EQ(Diddit::StringlistToJSON(TStringList())->ToJSON(), QStringLiteral("[]"));

    // The list is replaced and not extended: the three texts from above are gone. Simple values
    // come in as their JSON text, null as "null", while an object leaves an empty entry, so
    // positions still match those in the array.
    Diddit::JSONToStringlist(*TJSONValue::Parse(QStringLiteral(R"(["x", 12, true, null, {"a": 1}])")), list);
    EXPECT_EQ(list.ToQStringList(), QStringList({"x", "12", "true", "null", ""}));
    // A value that is no array raises nothing here and just leaves the list empty, unlike the
    // loaders of the object lists.
    Diddit::JSONToStringlist(*TJSONValue::Parse(QStringLiteral(R"({"a": "b"})")), list);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(DidditCommon, TheDidditDatumInSummer)
{
    // A day in August moves forward to 1 September and a day in July moves back to 30 June, both
    // in the same year. So 31 July 2024 becomes 30 June and one day later becomes 1 September.
    // Days outside these two months and the null date stay as they are.
    const struct {
        QDate in;
        QDate out;
    } cases[] = {
        {QDate(2024, 8, 15), QDate(2024, 9, 1)},  {QDate(2024, 8, 1), QDate(2024, 9, 1)},
        {QDate(2024, 8, 31), QDate(2024, 9, 1)},  {QDate(2024, 7, 31), QDate(2024, 6, 30)},
        {QDate(2024, 7, 1), QDate(2024, 6, 30)},  {QDate(2024, 9, 1), QDate(2024, 9, 1)},
        {QDate(2024, 6, 30), QDate(2024, 6, 30)}, {QDate(2025, 1, 5), QDate(2025, 1, 5)},
        {QDate(), QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Didditcommon::TheDidditDatum(c.in), c.out);
    }
    // With a time of day: moved dates lose it, others keep it.
    const QDateTime august(QDate(2024, 8, 15), QTime(14, 30));
    EXPECT_EQ(Didditcommon::TheDidditDatum(august), QDateTime(QDate(2024, 9, 1), QTime(0, 0)));
    // Already on the target day, so nothing is moved and the quarter past nine stays. Setting the
    // time to midnight belongs to the move and is not done for other dates.
    const QDateTime september(QDate(2024, 9, 1), QTime(9, 15));
    EXPECT_EQ(Didditcommon::TheDidditDatum(september), september);
}

TEST(DidditCommon, TypeAndGenderTexts)
{
    EXPECT_EQ(Didditcommon::StrDidditType(TDidditIDType::diLeerling), QStringLiteral("Leerling"));
    EXPECT_EQ(Didditcommon::StrDidditType(TDidditIDType::diPersoneel), QStringLiteral("Personeelslid"));
    EXPECT_EQ(Didditcommon::StrDidditType(TDidditIDType::diKlasgroep), QStringLiteral("Klasgroep"));
    EXPECT_EQ(Didditcommon::StrDidditType(TDidditIDType::diStudiegroep), QStringLiteral("Studiegroep"));
    // The caller picks the table of words: the Dutch one or the one with the words used in the
    // JSON. They are not interchangeable, since reading "man" would give gFemale.
    EXPECT_EQ(Diddit::sGeslacht(Diddit::cGeslachtNederlands, TGender::gMale), QStringLiteral("man"));
    EXPECT_EQ(Diddit::sGeslacht(Diddit::cGeslachtNederlands, TGender::gFemale), QStringLiteral("vrouw"));
    EXPECT_EQ(Diddit::sGeslacht(Diddit::cGeslachtWire, TGender::gMale), QStringLiteral("male"));
    EXPECT_EQ(Diddit::sGeslacht(Diddit::cGeslachtWire, TGender::gFemale), QStringLiteral("female"));
}

// --- per-kind facts ------------------------------------------------------------

TEST(DidditFacts, EndpointsKeysAndDeletion)
{
    // Used both as table entry and as expected message, for the classes that exist only inside
    // another object and cannot be requested by themselves.
    const char* noRest = "Heeft geen REST toegang";
    const struct {
        std::function<std::unique_ptr<TDidditObject>()> make;
        const char* className;
        const char* endpoint; // the exception's text when it raises
        bool raises;
        // These follow raises in the table. For Tinstitute the values false, true, true, false
        // after it mean no school key, a school uid, a uid of its own and no deletion.
        bool schoolKey, schoolUID, needsUID, canDelete;
    } cases[] = {
        {[] { return std::make_unique<Tmain_structure>(); }, "Tmain_structure", "main_structures", false, false, false, true, false},
        {[] { return std::make_unique<Teducational_network>(); }, "Teducational_network", "educational_networks", false, false, false, true, false},
        {[] { return std::make_unique<Tinstitute>(); }, "Tinstitute", "institutes", false, false, true, true, false},
        {[] { return std::make_unique<Tadministrative_group>(); }, "Tadministrative_group", "administrative_groups", false, false, false, true, false},
        {[] { return std::make_unique<TSchool>(); }, "TSchool", "schools", false, false, false, true, false},
        {[] { return std::make_unique<TCurrentSchool>(); }, "TCurrentSchool", "current_school", false, true, false, false, false},
        {[] { return std::make_unique<Tclass_group>(); }, "Tclass_group", "class_groups", false, true, true, true, true},
        {[] { return std::make_unique<Tpupil>(); }, "Tpupil", "pupils", false, true, true, true, true},
        {[] { return std::make_unique<Tteacher>(); }, "Tteacher", "teachers", false, true, true, true, true},
        {[] { return std::make_unique<TStudy_group>(); }, "TStudy_group", "study_groups", false, true, true, true, true},
        {[] { return std::make_unique<TDidditCode>(); }, "TDidditCode", noRest, true, true, true, true, false},
        {[] { return std::make_unique<TPupilClassgroup>(); }, "TPupilClassgroup", noRest, true, true, true, true, false},
        // Lists answer endpoint and school keys as their items do; the rest
        // is the base's.
        {[] { return std::make_unique<Tmain_structures>(); }, "Tmain_structures", "main_structures", false, false, false, true, true},
        {[] { return std::make_unique<Teducational_networks>(); }, "Teducational_networks", "educational_networks", false, false, false, true, true},
        {[] { return std::make_unique<Tinstitutes>(); }, "Tinstitutes", "institutes", false, false, true, true, true},
        {[] { return std::make_unique<Tadministrative_groups>(); }, "Tadministrative_groups", "administrative_groups", false, false, false, true, true},
        {[] { return std::make_unique<TSchools>(); }, "TSchools", "schools", false, false, false, true, true},
        {[] { return std::make_unique<Tclass_groups>(); }, "Tclass_groups", "class_groups", false, true, true, true, true},
        {[] { return std::make_unique<TPupilClassgroups>(); }, "TPupilClassgroups", noRest, true, true, true, true, true},
        {[] { return std::make_unique<TPupils>(); }, "TPupils", "pupils", false, true, true, true, true},
        {[] { return std::make_unique<Tteachers>(); }, "Tteachers", "teachers", false, true, true, true, true},
        {[] { return std::make_unique<TStudy_groups>(); }, "TStudy_groups", "study_groups", false, true, true, true, true},
    };
    // An item and its list can differ in CanDelete: Tinstitute answers false while Tinstitutes
    // gives the base's true. Whether something may be deleted has to be asked of the item.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        const auto obj = c.make();
        EXPECT_EQ(obj->ClassName(), QString::fromLatin1(c.className));
        if (c.raises)
            EXPECT_EQ(MessageOf<DidditException>([&] { (void)obj->EndpointName(); }), QString::fromLatin1(c.endpoint));
        else
            EXPECT_EQ(obj->EndpointName(), QString::fromLatin1(c.endpoint));
        EXPECT_EQ(obj->NeedSchoolKey(), c.schoolKey);
        EXPECT_EQ(obj->NeedSchoolUID(), c.schoolUID);
        EXPECT_EQ(obj->GetNeedsUID(), c.needsUID);
        EXPECT_EQ(obj->CanDelete(), c.canDelete);
        // The virtual constructor makes an object of the same class.
        EXPECT_EQ(obj->Create()->ClassName(), obj->ClassName());
    }
}

// --- objects and lists ---------------------------------------------------------

TEST(DidditObjects, NewCodeAndOwnedSetters)
{
    // A new code already carries the program's own provider, so only a code from elsewhere needs
    // Setsms_provider_code.
    TDidditCode code;
    EXPECT_EQ(code.sms_provider_code(), QStringLiteral("QUMO"));

    Tpupil pupil;
    auto newCode = std::make_unique<TDidditCode>();
    newCode->Setsms_code(QStringLiteral("9"));
    // The setter takes ownership and newCode is empty afterwards. Further changes have to go
    // through pupil_code().
    pupil.Setpupil_code(std::move(newCode));
    EXPECT_EQ(pupil.pupil_code()->sms_code(), QStringLiteral("9"));
    // Null does not leave the pupil without a code: a fresh one takes the place of the old, so
    // pupil_code() can be used without a check. The code "9" is gone with the old object.
    pupil.Setpupil_code(nullptr);
    ASSERT_NE(pupil.pupil_code(), nullptr);
    EXPECT_EQ(pupil.pupil_code()->sms_code(), QString());

    Tclass_group group;
    auto institute = std::make_unique<Tinstitute>();
    institute->Setinstitute_code(42);
    group.Setinstitute(std::move(institute));
    // The institute is a sub-object in memory, but the class group writes its code as a plain key
    // of its own.
    EXPECT_EQ(ObjectOf(group).value(QStringLiteral("institute_code")).toInt(), 42);
}

// The address adds " bus " and the box number only when there is one. The municipality of an
// institute adds the city in brackets when it differs from the town, so 9032 Wondelgem gets
// "(Gent)" and 9000 Gent gets nothing.
TEST(DidditObjects, AddressAndMunicipalityTexts)
{
    const struct {
        const char *street, *number, *bus, *postal, *town, *city;
        const char *adres, *gemeente;
    } cases[] = {
        {"Kerkstraat", "5", "", "9000", "Gent", "Gent", "Kerkstraat 5", "9000 Gent"},
        {"Kerkstraat", "5", "2", "9000", "Gent", "Gent", "Kerkstraat 5 bus 2", "9000 Gent"},
        {"Dorp", "1", "", "9032", "Wondelgem", "Gent", "Dorp 1", "9032 Wondelgem (Gent)"},
        // No city differs from the town too.
        {"Dorp", "1", "A", "9032", "Wondelgem", "", "Dorp 1 bus A", "9032 Wondelgem ()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adres);
        Tinstitute institute;
        institute.Setstreet(QString::fromUtf8(c.street));
        institute.Setnumber(QString::fromUtf8(c.number));
        institute.Setbus(QString::fromUtf8(c.bus));
        institute.Setpostal_code(QString::fromUtf8(c.postal));
        institute.Settown(QString::fromUtf8(c.town));
        institute.Setcity(QString::fromUtf8(c.city));
        EXPECT_EQ(institute.adres(), QString::fromUtf8(c.adres));
        EXPECT_EQ(institute.Gemeente(), QString::fromUtf8(c.gemeente));

        TSchool school;
        school.Setstreet(QString::fromUtf8(c.street));
        school.Sethouse_number(QString::fromUtf8(c.number));
        school.Setbus(QString::fromUtf8(c.bus));
        school.Setpostal_code(QString::fromUtf8(c.postal));
        school.Setcity(QString::fromUtf8(c.city));
        EXPECT_EQ(school.Adres(), QString::fromUtf8(c.adres));
        // A school has no town, so its text is always the postal code and the city. The third case
        // gives "9032 Gent" here, where the institute gives "9032 Wondelgem (Gent)".
        EXPECT_EQ(school.Gemeente(), QString::fromUtf8(c.postal) + QLatin1Char(' ') + QString::fromUtf8(c.city));
    }
}

// The list owns its items, and what leaves it goes to the caller as a unique_ptr. An ignored
// result of Delete or SetItem therefore destroys the object at once.
TEST(DidditArrays, AddDeleteAndSetWithoutFreeing)
{
    TPupils pupils;
    auto first = std::make_unique<Tpupil>();
    first->SetUID(QStringLiteral("a"));
    // The plain pointer is kept before the move, because first is empty afterwards. It only
    // identifies the object and owns nothing.
    Tpupil* a = first.get();
    EXPECT_EQ(pupils.Add(std::move(first)), 0);
    auto second = std::make_unique<Tpupil>();
    second->SetUID(QStringLiteral("b"));
    Tpupil* b = second.get();
    EXPECT_EQ(pupils.Add(std::move(second)), 1);
    // A null is not stored, and -1 tells so. The count stays at two, so readers need not expect a
    // gap from it.
    EXPECT_EQ(pupils.Add(nullptr), -1);
    ASSERT_EQ(pupils.GetCount(), 2);
    EXPECT_EQ(pupils.GetItem(1), b);

    // Taken out, the object is the caller's and still alive.
    std::unique_ptr<TDidditObject> taken = pupils.Delete(a);
    ASSERT_EQ(taken.get(), a);
    EXPECT_EQ(taken->UID(), QStringLiteral("a"));
    EXPECT_EQ(pupils.GetCount(), 1);
    EXPECT_EQ(pupils.GetItem(0), b);
    // An object that is no longer in the list gives null and no error. Comparing with the old
    // pointer is fine here, as taken keeps the object alive.
    EXPECT_EQ(pupils.Delete(a), nullptr);

    // Removing the first item moved the second up, so b is now at index 0.
    std::unique_ptr<TDidditObject> byIndex = pupils.Delete(0);
    EXPECT_EQ(byIndex.get(), b);
    EXPECT_EQ(pupils.GetCount(), 0);

    pupils.Add(std::move(byIndex));
    auto replacement = std::make_unique<Tpupil>();
    Tpupil* c = replacement.get();
    // The displaced object is returned and not destroyed. Holding it in old is what makes the
    // comparison with b below meaningful.
    std::unique_ptr<TDidditObject> old = pupils.SetItem(0, std::move(replacement));
    EXPECT_EQ(old.get(), b);
    EXPECT_EQ(pupils.GetItem(0), c);
    // The qualified name picks the untyped SetItem of the base. The list already holds c, so the
    // answer must be null: returning c as the displaced object would give it two owners.
    EXPECT_EQ(pupils.TDidditArray::SetItem(0, std::unique_ptr<TDidditObject>(c)), nullptr); // itself: kept
    EXPECT_EQ(pupils.GetItem(0), c);

    // An index outside the list raises, both when reading and when deleting, whereas an unknown
    // object passed to Delete does not.
    EXPECT_THROW(pupils.GetItem(1), EQumoError);
    EXPECT_THROW((void)pupils.Delete(-1), EQumoError);
    pupils.ClearList();
    EXPECT_EQ(pupils.GetCount(), 0);

    // The untyped Add takes any object; the typed read answers null for it.
    pupils.Add(std::make_unique<Tteacher>());
    // The typed read checks the class of the stored object, so null here means an item of another
    // kind and not an empty place. The count includes it all the same.
    EXPECT_EQ(pupils.GetItem(0), nullptr);
    EXPECT_NE(pupils.TDidditArray::GetItem(0), nullptr);

    Tmain_structures structures;
    structures.Add(std::make_unique<Tmain_structure>());
    structures.GetHS(0)->Setmain_structure_code(QStringLiteral("311"));
    auto hs = std::make_unique<Tmain_structure>();
    hs->Setmain_structure_code(QStringLiteral("211"));
    // SetHS follows the ownership rule of SetItem and returns the displaced object by its base
    // type. The cast below is valid because a Tmain_structure was put there just before.
    std::unique_ptr<TDidditObject> previous = structures.SetHS(0, std::move(hs));
    EXPECT_EQ(static_cast<Tmain_structure*>(previous.get())->main_structure_code(), QStringLiteral("311"));
    EXPECT_EQ(structures.GetHS(0)->main_structure_code(), QStringLiteral("211"));
}

TEST(DidditArrays, CreateFromJsonRunsTheLoad)
{
    auto value = TJSONValue::Parse(QStringLiteral(R"([{"uid": "t-1", "gender": "male"}, {"uid": "t-2"}])"));
    // The template argument names the class to make. The object then loads itself from the value,
    // which stays with the caller and can be used afterwards, as the check on its class name
    // shows.
    auto teachers = TDidditObject::CreateFromJSON<Tteachers>(*value);
    ASSERT_EQ(teachers->GetCount(), 2);
    EXPECT_EQ(teachers->GetItem(1)->UID(), QStringLiteral("t-2"));
    EXPECT_EQ(value->ClassName(), QStringLiteral("TJSONArray"));

    // An element that fails: the ones before it stay.
    TPupils pupils;
    // Here the value as a whole has the right kind, so loading starts and adds the elements one by
    // one. The second element raises, "ok" is already in the list and the third is not reached.
    // Only a wrong outer kind leaves the earlier content of a list alone.
    EXPECT_THROW(pupils.SetJSONString(QStringLiteral(R"([{"uid": "ok"}, [], {"uid": "never"}])")), EJSONException);
    ASSERT_EQ(pupils.GetCount(), 1);
    EXPECT_EQ(pupils.GetItem(0)->UID(), QStringLiteral("ok"));
}

// --- writing -------------------------------------------------------------------

namespace {

// A named way to make one object. The name becomes the name of the written file, so it has to be
// unique among the cases and has to match what the comparison expects.
struct TWireCase
{
    const char* name;
    std::function<std::unique_ptr<TDidditObject>()> make;
};

// Leaves the end date unset, which is what makes the membership open. It is shared by the list
// case, the pupil case and the test on the missing "end_date".
std::unique_ptr<TPupilClassgroup> OpenMembership()
{
    auto member = std::make_unique<TPupilClassgroup>();
    member->Setregistration_number(77);
    member->Setclass_number(5);
    member->Setclass_group_uid(QStringLiteral("cg-1"));
    member->Setstart_date(QDate(2024, 9, 1));
    return member;
}

// Fills what the class group cases have in common. The institute and main structure exist from the
// start and are filled in place, and an empty structure text leaves that code empty. The uid is
// not set here.
std::unique_ptr<Tclass_group> ClassGroup(int year, const char* structure, const char* code, const char* name)
{
    auto group = std::make_unique<Tclass_group>();
    group->Setyear(year);
    group->institute()->Setinstitute_code(12345);
    group->main_structure()->Setmain_structure_code(QString::fromLatin1(structure));
    group->Setclass_group_code(QString::fromLatin1(code));
    group->Setname(QString::fromLatin1(name));
    return group;
}

// The objects whose JSON the wire fixtures hold.
std::vector<TWireCase> WireCases()
{
    // The texts set as "never-written" and the parts marked as not written are there on purpose:
    // if a writer starts to put them out, the comparison finds them. Changing a value here also
    // changes what the comparison has to expect.
    return {
        {"institute_no_end_date",
         [] {
             // No end date is set, so this case covers the zero date that an institute writes
             // instead of leaving the key out.
             auto i = std::make_unique<Tinstitute>();
             i->Setinstitute_code(123456);
             i->Setschool_title(QStringLiteral("Sint-Jozefscollege"));
             i->Setlong_name(QStringLiteral("Sint-Jozefscollege Hasselt"));
             i->Setshort_name(QStringLiteral("SJC"));
             i->Setniscode(71022);
             i->Setstreet(QStringLiteral("Stationsplein"));
             i->Setnumber(QStringLiteral("12"));
             i->Setpostal_code(QStringLiteral("3500"));
             i->Settown(QStringLiteral("Hasselt"));
             i->Setcity(QStringLiteral("Hasselt"));
             i->Setcountry(QStringLiteral("België"));
             i->Setphone(QStringLiteral("011 22 33 44"));
             i->Setemail(QStringLiteral("info@sjc.be"));
             i->Setwebsite(QStringLiteral("www.sjc.be"));
             i->Setschool_community_number(118);
             i->Setadmin_first_name(QStringLiteral("Els"));
             i->Setadmin_last_name(QStringLiteral("Claes"));
             i->Setstart_date(QDate(2000, 9, 1));
             i->main_structures()->Add(std::make_unique<Tmain_structure>()); // never written
             return i;
         }},
        {"class_group_2024", [] { return ClassGroup(2024, "311", "4711", "1A"); }},
        {"class_group_full",
         [] {
             // Starts from the shared class group with an empty main structure and adds the
             // optional parts, so that this case shows the keys which class_group_2024 lacks.
             auto g = ClassGroup(2023, "", "4712", "2B");
             g->Setdeleted(true);
             g->administrative_group()->Setadministrative_group_code(17);
             g->Setclass_suffix(QStringLiteral("b"));
             g->Setnatural_study_year(2);
             g->SetUID(QStringLiteral("never-written"));
             return g;
         }},
        {"pupil_classgroups",
         [] {
             // Puts an open and a closed membership side by side: in one array the first has no
             // "end_date" and the second has 20240630.
             auto list = std::make_unique<TPupilClassgroups>();
             list->Add(OpenMembership());
             auto closed = std::make_unique<TPupilClassgroup>();
             closed->Setregistration_number(78);
             closed->Setclass_number(6);
             closed->Setclass_group_uid(QStringLiteral("cg-2"));
             closed->Setstart_date(QDate(2023, 9, 1));
             closed->Setend_date(QDate(2024, 6, 30));
             list->Add(std::move(closed));
             return list;
         }},
        {"pupil_deleted",
         [] {
             auto p = std::make_unique<Tpupil>();
             p->SetUID(QStringLiteral("5f1c2a"));
             // A pupil can be deleted, so this shows on the wire as "is_active" false. The main
             // structure below sets the same flag without that effect.
             p->Setdeleted(true);
             p->pupil_code()->Setsms_provider_code(QStringLiteral("OTHER"));
             p->pupil_code()->Setsms_code(QStringLiteral("1234"));
             p->Setssn(QStringLiteral("12345678901"));
             p->Setfirst_name(QStringLiteral("Lotte"));
             p->Setlast_name(QStringLiteral("Peeters"));
             p->Setgender(TGender::gFemale);
             p->Setdate_of_birth(QDate(2012, 3, 4));
             p->Setemail(QStringLiteral("lotte@example.be"));
             p->class_groups()->Add(OpenMembership());
             return p;
         }},
        {"main_structure",
         [] {
             auto m = std::make_unique<Tmain_structure>();
             m->Setmain_structure_code(QStringLiteral("311"));
             m->Setname(QStringLiteral("Secundair"));
             m->Setdeleted(true); // no "is_active" all the same
             return m;
         }},
        {"school",
         [] {
             auto s = std::make_unique<TSchool>();
             s->Setname(QStringLiteral("Sint-Jozefscollege"));
             s->Setcode(QStringLiteral("SJC"));
             s->institutes()->Add(std::make_unique<Tinstitute>());
             return s;
         }},
        {"current_school",
         [] {
             auto s = std::make_unique<TCurrentSchool>();
             s->Setname(QStringLiteral("Sint-Jozefscollege"));
             return s;
         }},
        {"teacher",
         [] {
             auto t = std::make_unique<Tteacher>();
             t->teacher_code()->Setsms_code(QStringLiteral("501"));
             t->Setfirst_name(QStringLiteral("Jan"));
             t->Setlast_name(QStringLiteral("Janssens"));
             t->Setregistration_number(QStringLiteral("11223344"));
             t->class_group_uids().Add(QStringLiteral("cg-1"));
             t->class_group_uids().Add(QStringLiteral("cg-2"));
             t->study_groups().Add(QStringLiteral("never-written"));
             return t;
         }},
        {"study_group",
         [] {
             auto g = std::make_unique<TStudy_group>();
             // Loaded from the fixture because the members come from there. The conversions have
             // to follow the load, as the uid lists are not read from the text.
             g->SetJSONString(Fixture("diddit_study_group.json"));
             g->ConvertPupilsToUIDs();
             g->ConvertTeachersToUIDs();
             return g;
         }},
        {"administrative_group",
         [] {
             auto a = std::make_unique<Tadministrative_group>();
             a->Setyear(2024);
             a->Setadministrative_group_code(17);
             a->Setmain_structure_code(QStringLiteral("311"));
             a->Setlong_name(QStringLiteral("Eerste leerjaar A"));
             a->Setshort_name(QStringLiteral("1A"));
             a->Setgrade(1);
             a->Setstudy_year(1);
             a->Setnatural_study_year(1);
             a->Seteducation_type(QStringLiteral("A"));
             return a;
         }},
        {"educational_network",
         [] {
             auto n = std::make_unique<Teducational_network>();
             n->Seteducational_network_code(QStringLiteral("VSKO"));
             n->Setname(QStringLiteral("Katholiek onderwijs"));
             return n;
         }},
        {"pupils_new",
         [] {
             auto list = std::make_unique<TPupils>();
             // An untouched pupil shows the defaults on the wire, among them the provider that a
             // new code carries.
             list->Add(std::make_unique<Tpupil>());
             return list;
         }},
        {"didditcode",
         [] {
             auto c = std::make_unique<TDidditCode>();
             // Replaces the default provider, so the case shows that a set value is written and
             // not the program's own.
             c->Setsms_provider_code(QStringLiteral("OTHER"));
             c->Setsms_code(QStringLiteral("42"));
             return c;
         }},
    };
}

} // namespace

// An institute writes both dates even when they are unset, as 18991230. This differs from a class
// membership, which leaves out an end date it does not have.
TEST(DidditWrite, InstituteWithoutEndDateWritesTheZeroDate)
{
    Tinstitute institute;
    const QJsonObject json = ObjectOf(institute);
    EXPECT_EQ(json.value(QStringLiteral("end_date")).toString(), QStringLiteral("18991230"));
    EXPECT_EQ(json.value(QStringLiteral("start_date")).toString(), QStringLiteral("18991230"));
    EXPECT_FALSE(json.contains(QStringLiteral("is_active")));
    EXPECT_FALSE(json.contains(QStringLiteral("main_structures")));
}

// One year is written three ways: 2024 becomes the text "2024", the range "2024-2025" and the
// number 2024. Comparing with QJsonValue checks the kind as well, so a number in quotes would not
// pass for "year_start". Reading takes the year from that last key.
TEST(DidditWrite, ClassGroupYearAsTextRangeAndNumber)
{
    const auto group = ClassGroup(2024, "311", "4711", "1A");
    const QJsonObject json = ObjectOf(*group);
    EXPECT_EQ(json.value(QStringLiteral("year_code")), QJsonValue(QStringLiteral("2024")));
    EXPECT_EQ(json.value(QStringLiteral("year")), QJsonValue(QStringLiteral("2024-2025")));
    EXPECT_EQ(json.value(QStringLiteral("year_start")), QJsonValue(2024));
    // The administrative group was not given a code, and the key is then left out instead of being
    // written as 0.
    EXPECT_FALSE(json.contains(QStringLiteral("administrative_group_code")));
    EXPECT_FALSE(json.contains(QStringLiteral("uid")));
}

TEST(DidditWrite, OpenMembershipHasNoEndDateAndDeletionShowsOnlyWhereAllowed)
{
    EXPECT_FALSE(ObjectOf(*OpenMembership()).contains(QStringLiteral("end_date")));

    // The flag is written in both states and not only after a deletion, so an active pupil is
    // stated as such.
    Tpupil pupil;
    pupil.Setdeleted(true);
    EXPECT_EQ(ObjectOf(pupil).value(QStringLiteral("is_active")), QJsonValue(false));
    pupil.Setdeleted(false);
    EXPECT_EQ(ObjectOf(pupil).value(QStringLiteral("is_active")), QJsonValue(true));

    Tmain_structure structure;
    // The flag can be set on a main structure, but its CanDelete answers false and the key stays
    // out.
    structure.Setdeleted(true);
    EXPECT_FALSE(ObjectOf(structure).contains(QStringLiteral("is_active")));

    TSchool school;
    school.Setname(QStringLiteral("X"));
    // A school with a name still gives an empty object, which is valid JSON and no error.
    EXPECT_EQ(school.GetJSONString(), QStringLiteral("{}"));
    EXPECT_EQ(TPupils().AsJSONString(), QStringLiteral("[]"));
}

// Compares the text of the pupil with that of its copy and not with the fixture, so the order of
// keys or the layout in the fixture does not matter. The checks on single members show that the
// values came through and were not lost in both texts alike.
TEST(DidditWrite, ReadThenWriteKeepsThePupil)
{
    Tpupil pupil;
    pupil.SetAsJSONString(Fixture("diddit_pupil.json"));
    Tpupil copy;
    copy.SetAsJSONString(pupil.AsJSONString());
    EXPECT_EQ(copy.AsJSONString(), pupil.AsJSONString());
    EXPECT_EQ(copy.class_groups()->GetItem(1)->end_date(), QDate(2024, 6, 30));
    EXPECT_EQ(copy.deleted(), true);
    EXPECT_EQ(copy.gender(), TGender::gFemale);
}

// Writes every wire case for the independent comparison (see
// check_diddit_json.py); CTest runs it before that comparison.
TEST(DidditWire, WritesEveryCase)
{
    // A fixed place in the build tree, where the comparison looks for the files.
    const QString folder = Testpaths::Path(Testpaths::BinaryDir, "/diddit_wire");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList names;
    for (const TWireCase& c : WireCases()) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // A new object for each case, destroyed at the end of this statement. Only its text is
        // needed further on.
        const QString text = c.make()->GetJSONString();
        // Written whole or not at all: the comparison may run beside this.
        QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // A failed write makes commit return false, so the result of write needs no check of its
        // own. The assertion ends the test, and the list of names is then not renewed.
        ASSERT_TRUE(file.commit());
        names << name;
    }
    // Written after the cases, so the names in it belong to files that are already complete.
    // Writing it earlier could send the comparison to a file that is not there yet.
    QSaveFile manifest(folder + QStringLiteral("/cases.txt"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write((names.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ASSERT_TRUE(manifest.commit());
}
