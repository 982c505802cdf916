// The adult-education official tables: their rules without widgets, and
// the screens through the form manager on the demo school with a few rows
// of their own (a small fixture): module codes, the validity of the
// official courses, the official course of a VWO course, the tariffs of a
// history, the parameters by record type, a link screen and the prints.

#include "Cvoregels.h"
#include "Frmcvoeenheden.h"
#include "Frmcvotabellen.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include <vector>

namespace {

using namespace Cvoregels;

// --- the rules

TEST(CvoregelsTest, ModuleCodesAreNumericAndEightDigitsLong)
{
    // Numeric means digits only: "-12" and "1 2" are refused although they contain a number. A
    // short code is padded with zeros on the left, "12" becoming "00000012", while nine digits are
    // kept as they are and not cut.
    const struct
    {
        const char* Code;
        const char* Opgeslagen; // nullptr: refused
    } cases[] = {
        {"12", "00000012"}, {"00001234", "00001234"}, {"123456789", "123456789"},
        {"A1", nullptr},    {"", nullptr},            {"1 2", nullptr},
        {"-12", nullptr},
    };
    for (const auto& c : cases) {
        if (c.Opgeslagen) {
            EXPECT_EQ(ModuleCode(S(c.Code)), S(c.Opgeslagen)) << c.Code;
            continue;
        }
        try {
            ModuleCode(S(c.Code));
            // Reached only when ModuleCode returns instead of throwing, so a code that is wrongly
            // accepted fails the test.
            ADD_FAILURE() << c.Code;
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(),
                      S("De module code moet numeriek zijn. \"%1\" is geen numerieke code.").arg(S(c.Code)));
        }
    }
}

TEST(CvoregelsTest, TheValidityChoiceLooksAtTheWorkDate)
{
    const QDate werkdatum(2026, 12, 17);
    // Both ends of the period count as valid: a course that ends on 17 December 2026 and one that
    // starts on that day are shown, one that ended a day earlier is not. A null date leaves its
    // side open.
    const struct
    {
        QDate Van;
        QDate Tot;
        bool Geldig;
    } cases[] = {
        {QDate(2015, 9, 1), QDate(), true},
        {QDate(2015, 9, 1), QDate(2026, 12, 17), true},
        {QDate(2026, 12, 17), QDate(2030, 1, 1), true},
        {QDate(2027, 9, 1), QDate(), false},           // starts after the date
        {QDate(2010, 9, 1), QDate(2026, 12, 16), false}, // ended before it
        {QDate(), QDate(), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpleidingZichtbaar(TGeldigheid::gGeldig, c.Van, c.Tot, werkdatum), c.Geldig) << c.Van.toString().toStdString();
        // The choice for courses that are not valid is the exact complement of the valid one, so
        // each course appears under one of the two and under the choice for all.
        EXPECT_EQ(OpleidingZichtbaar(TGeldigheid::gNietGeldig, c.Van, c.Tot, werkdatum), !c.Geldig);
        EXPECT_TRUE(OpleidingZichtbaar(TGeldigheid::gAlle, c.Van, c.Tot, werkdatum));
    }
}

TEST(CvoregelsTest, TariffCodesAreSortedUniqueAndSkipWhatIsNotFound)
{
    // Plays the part of the tariff table. Ids 1 and 3 share a code to show that duplicates
    // collapse, and an id without a row gives a null string, which has to be left out of the
    // result.
    const auto code = [](int id) {
        switch (id) {
        case 1:
            return S("B");
        case 2:
            return S("A");
        case 3:
            return S("B");
        case -1:
            return S("ONBEKEND"); // never asked for a number
        default:
            return QString();
        }
    };
    // The codes found are B, A and B; sorted and without the duplicate they become "A,B".
    EXPECT_EQ(TariefCodes(S("1,2,3"), code), S("A,B"));
    // Spaces around a number do not matter, and 7 has no code: what remains is B and A, again
    // "A,B".
    EXPECT_EQ(TariefCodes(S(" 3 ,7,2"), code), S("A,B"));
    EXPECT_EQ(TariefCodes(S(""), code), QString());
    EXPECT_EQ(TariefCodes(S("7,8"), code), QString());
    // A part that is no number counts as -1.
    EXPECT_EQ(TariefCodes(S("x"), code), S("ONBEKEND"));
}

TEST(CvoregelsTest, OnlyACodeBelow10000NamesAnOfficialCourse)
{
    // The result has four digits, so "123" becomes "0123" and a code that already has them is
    // unchanged. From 10000 on, and for a negative, empty or non-numeric code, the result is empty
    // and no course is looked for.
    const struct
    {
        const char* Code;
        const char* Officieel;
    } cases[] = {{"123", "0123"}, {"0412", "0412"}, {"9999", "9999"}, {"10000", ""},
                 {"12345", ""},   {"A12", ""},      {"", ""},         {"-5", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(OfficieleOpleidingCode(S(c.Code)), S(c.Officieel)) << c.Code;
}

TEST(CvoregelsTest, ARecordTypeDecidesWhatAParameterLetsChange)
{
    // The rights step down with the type: "U" may change in everything, "V" keeps its row but not
    // its texts, "A" and "E" allow only another description, and "O" or an empty type allows
    // nothing.
    const struct
    {
        const char* Type;
        bool Code;
        bool Omschrijving;
        bool Verwijderen;
    } cases[] = {{"U", true, true, true},    {"V", true, true, false},  {"A", false, true, false},
                 {"E", false, true, false},  {"O", false, false, false}, {"", false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParamCodeBewerkbaar(S(c.Type)), c.Code) << c.Type;
        EXPECT_EQ(ParamOmschrijvingBewerkbaar(S(c.Type)), c.Omschrijving) << c.Type;
        EXPECT_EQ(ParamVerwijderbaar(S(c.Type)), c.Verwijderen) << c.Type;
    }
    EXPECT_FALSE(ParamToevoegbaar(S("X")));
    EXPECT_TRUE(ParamToevoegbaar(S("A")));
    // Code and description are joined in lower case with a space between them, so one lower-case
    // search text can match either of them.
    EXPECT_EQ(ParamFilterVeld(S("TSTA"), S("Testtype A")), S("tsta testtype a"));
    // The typed text has to be the start of the code, whatever its case: "vw" fits "VWTT", but
    // "wt" occurs only further on and does not.
    EXPECT_TRUE(ParamCodePast(S("VWTT"), S("vw")));
    EXPECT_FALSE(ParamCodePast(S("VWTT"), S("wt")));
    // User 5 may change a row of type "U" but not one of type "O"; user 0 may change that one as
    // well.
    EXPECT_TRUE(RegelE(S("U"), 5));
    EXPECT_FALSE(RegelE(S("O"), 5));
    EXPECT_TRUE(RegelE(S("O"), 0));
}

// --- the screens

class CvotabellenTest : public TModuleTest
{
protected:
    CvotabellenTest() : TModuleTest("CvotabellenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // One course that is running on the work date, one that starts later and one that has
        // ended, so each validity choice has something to show and something to hide.
        Exec(S("INSERT INTO OSPOFFOPLEIDING (OO_ID, OO_CODE, OO_OMSCHRIJVING, OO_TYPERECORD, OO_BEGINDATUM, "
               "OO_EINDDATUM) VALUES "
               "(331961, '0123', 'Lopende opleiding', 'O', '2015-09-01', '2030-08-31'), "
               "(331962, '0124', 'Toekomstige opleiding', 'O', '2027-09-01', NULL), "
               "(331963, '0125', 'Afgelopen opleiding', 'O', '2010-09-01', '2020-08-31')"));
        // Linked to 95102 to begin with, so the test that types a code can tell a link that was
        // left alone from one that was moved to 331961.
        Exec(S("INSERT INTO VWOOPLEIDING (VO_ID, VO_CODE, VO_TYPERECORD, VO_OMSCHRIJVING, VO_OSPOFFOPLEIDING_FK) "
               "VALUES (331961, '9001', 'O', 'Testopleiding VWO', 95102)"));
        Exec(S("INSERT INTO VWOTARIEF (VTA_ID, VTA_CODE, VTA_NAAM) VALUES (331961, 'TB', 'Tarief B'), "
               "(331962, 'TA', 'Tarief A')"));
        // The first list holds a part that is no number, a duplicate and an id without a tariff,
        // and its codes are not in alphabetical order. The second history has no tariffs at all,
        // to show that the label is emptied.
        Exec(S("INSERT INTO VWOOPLEIDINGHIST (VOH_ID, VOH_VWOOPLEIDING_FK, VOH_TARIEVEN, VOH_GELDIGVAN) VALUES "
               "(331961, 331961, '331961,x,331962,331961,999999', '2019-09-01'), "
               "(331962, 331961, '', '2021-09-01')"));
        Exec(S("INSERT INTO VWOOPLEIDINGSGEBIED (VOG_ID, VOG_CODE, VOG_OMSCHRIJVING) VALUES "
               "(331961, 'OG99', 'Testgebied')"));
        Exec(S("INSERT INTO VWOOPLEIDINGSGEBIEDHIST (OGH_ID, OGH_VWOOPLEIDINGSGEBIED_FK, OGH_TARIEVEN, OGH_GELDIGVAN) "
               "VALUES (331961, 331961, '331962', '2019-09-01')"));
        // The rows of type "DESC" describe the parameter types: their VWA_CODE is the VWA_TYPE of
        // the values below them. TSTA thus has three values of different record types, and TSTX
        // one.
        Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING, VWA_RECORDTYPE) VALUES "
               "(331961, 'DESC', 'TSTA', 'Testtype A', 'A'), (331962, 'DESC', 'TSTX', 'Testtype X', 'X'), "
               "(331963, 'TSTA', 'V1', 'Waarde U', 'U'), (331964, 'TSTA', 'V2', 'Waarde A', 'A'), "
               "(331965, 'TSTA', 'V3', 'Waarde O', 'O'), (331966, 'TSTX', 'X1', 'Waarde X', 'U')"));
        Exec(S("INSERT INTO VWOMODULE (VOM_ID, VOM_CODE, VOM_OMSCHRIJVING, VOM_RECORDTYPE) VALUES "
               "(331961, '00000001', 'Officiële testmodule', 'O')"));
        // Two unit groups of types with and without a quote, a unit with an
        // administrative group.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
               "(331971, 'TPEG', 'K''1', 'Type met aanhalingsteken'), (331972, 'TPEG', 'K1', 'Type zonder')"));
        Exec(S("INSERT INTO EENHEIDGROEP (EG_ID, EG_SCHOOL_FK, EG_CODE, EG_OMSCHRIJVING, EG_TYPE_FKP) VALUES "
               "(331971, 0, 'G1', 'Groep een', 331971), (331972, 0, 'G2', 'Groep twee', 331972)"));
        // Both units belong to administrative group 7801, so a filter on the group alone finds the
        // two and only the name tells them apart.
        Exec(S("INSERT INTO OFFICIEELEENHEID (OE_ID, OE_CODE, OE_NAAM, OE_ADMGROEP_FK, OE_RECORDTYPE) VALUES "
               "(331971, '777001', 'Eenheid met groep', 7801, 'O'), (331972, '777002', 'Tweede eenheid', 7801, 'O')"));
        Exec(S("INSERT INTO OSPVRIJSTELLINGIG (OVI_ID, OVI_CODE, OVI_OMSCHRIJVING, OVI_BEDRAGCURSIST, OVI_BEDRAGFONDS, "
               "OVI_RECORDTYPE) VALUES (331971, 'T1', 'Testvrijstelling', 12.5, 3, 'O')"));
        Exec(S("INSERT INTO VWOOPLEIDINGSVARIANT (VOO_ID, VOO_CODE, VOO_OMSCHRIJVING, VOO_VWOOPLEIDING_FK, "
               "VOO_TYPERECORD) VALUES (331971, 'V9001', 'Testvariant', 331961, 'O')"));
        Exec(S("INSERT INTO VWOSTUDIEGEBIEDOPLEIDING (VSO_ID, VSO_VWOSTUDIEGEBIED_FK, VSO_OSPOFFOPLEIDING_FK) VALUES "
               "(331971, 92901, 331961)"));
        Exec(S("INSERT INTO VWOMODULEOPLEIDING (VMO_ID, VMO_VWOMODULE_FK, VMO_OSPOFFOPLEIDING_FK) VALUES "
               "(331971, 331961, 331961)"));
        LoadModule("officialtables");
        // The plain user gets an entry for each of the two screens that the tests open under his
        // name; what he is refused there then depends on his user id or on the row.
        FServer.CreateUser(S("gewoon"), {{TVWOModulesForm::StaticClassName(), 15},
                                         {TOSPOffOpleidingForm::StaticClassName(), 15}});
    }

    void TearDown() override
    {
        // The owner forms carry connections obtained from the test server, so they are destroyed
        // before the base class takes its own things down.
        FEigenaars.clear();
        TModuleTest::TearDown();
    }

    // The screen on a plain user's connection (the test's administrator
    // has user id 0).
    template <class T>
    T* Gewoon()
    {
        // The bare owner form exists only to carry the plain user's connection to the screen
        // created under it.
        auto eigenaar = std::make_unique<TQumoForm>();
        eigenaar->SetConnection(FServer.Login(S("gewoon")));
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(eigenaar.get(), T::StaticClassName()));
        EXPECT_NE(form, nullptr);
        FEigenaars.push_back(std::move(eigenaar));
        return form;
    }

    // Owners stay here until TearDown, because a test goes on using the form it was given long
    // after the helper has returned.
    std::vector<std::unique_ptr<TQumoForm>> FEigenaars;

    // Types as a user would, key by key in the focused control, so its input handling runs too.
    // The assertion leaves only this helper: a missing control marks the test as failed, but the
    // caller continues.
    template <class T>
    static void Typ(T* form, const char* naam, const char* tekst)
    {
        auto* edit = form->template findChild<QLineEdit*>(S(naam));
        ASSERT_NE(edit, nullptr) << naam;
        edit->setFocus();
        edit->clear();
        Typing::Type(edit, S(tekst));
    }

    // Walks through the rows the data set shows now, so a filter counts. The cursor ends past the
    // last row, and a test that needs a certain row has to call Locate afterwards.
    static QList<int> Ids(TQumoClientDataSet* cds, const char* veld)
    {
        QList<int> ids;
        for (cds->First(); !cds->Eof(); cds->Next())
            ids << cds->FieldByName(S(veld))->AsInteger();
        return ids;
    }
};

TEST_F(CvotabellenTest, EveryScreenOpensFromItsMenu)
{
    // The screens that have at least one row, from the demo school or from SetUp; the two that
    // open empty are handled apart below.
    const QString klassen[] = {TCVOOffEenhedenForm::StaticClassName(),
                               TEenheidGroepForm::StaticClassName(),
                               TOSPOffOpleidingForm::StaticClassName(),
                               TOSPVrijstellingIGForm::StaticClassName(),
                               TVWOStudiegebiedenForm::StaticClassName(),
                               TVWOModulesForm::StaticClassName(),
                               TVWOPleidingStudiegebiedCombinatiesForm::StaticClassName(),
                               TVWOModuleOpleidingCombinatiesForm::StaticClassName(),
                               TVWOZwevendeModulesForm::StaticClassName(),
                               TVWOOffOpleidingsVariantForm::StaticClassName(),
                               TVWOModuleVariantenForm::StaticClassName(),
                               TVWOParamsForm::StaticClassName(),
                               TVWOOpleidingenForm::StaticClassName(),
                               TVWOOffOpleidingsgebiedForm::StaticClassName()};
    OpenFromMenu<TVWOModulesForm>();
    for (const QString& klasse : klassen) {
        SCOPED_TRACE(klasse.toStdString());
        QAction* entry = FMain->FindScreenAction(klasse);
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        auto* form = dynamic_cast<TOffTabelForm*>(FMain->GetCurrentForm());
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->CDSTabel()->IsEmpty());
    }
    // The demo school has no reference periods nor course competences of
    // its own; the screens open empty.
    for (const QString& klasse :
         {TOSPRefertePeriodesForm::StaticClassName(), TVWOOpleidingsBevoegdhedenForm::StaticClassName()}) {
        FMain->FindScreenAction(klasse)->trigger();
        auto* form = dynamic_cast<TOffTabelForm*>(FMain->GetCurrentForm());
        ASSERT_NE(form, nullptr) << klasse.toStdString();
        EXPECT_TRUE(form->CDSTabel()->Active());
    }
    // Joining the messages instead of counting them puts the text of an unexpected dialog in the
    // failure report. The other screen tests end in the same way.
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

TEST_F(CvotabellenTest, AModuleCodeIsStoredWithEightDigitsAndALetterIsRefused)
{
    auto* form = OpenFromMenu<TVWOModulesForm>();
    Trigger(form, "ANieuw");
    Typ(form, "DBEVOM_CODE", "A1");
    Typ(form, "DBEVOM_OMSCHRIJVING", "Nieuwe testmodule");
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("De module code moet numeriek zijn. \"A1\" is geen numerieke code."));
    // The refused row stays in insert state with its description, so below only the code is typed
    // again before the second save.
    EXPECT_EQ(form->CDSTabel()->State(), dsInsert);
    FDialogs.Clear();
    Typ(form, "DBEVOM_CODE", "12");
    Trigger(form, "ABewaren");
    // One string checks four columns at once: the padded code, the type "U" of the school's own
    // row, and the two dates that were never typed and so come from the defaults of a new module.
    EXPECT_EQ(Value(S("SELECT VOM_CODE || '|' || VOM_RECORDTYPE || '|' || VOM_BEGINDATUM || '|' || VOM_EINDDATUM "
                      "FROM VWOMODULE WHERE VOM_OMSCHRIJVING = 'Nieuwe testmodule'"))
                  .toString(),
              S("00000012|U|2010-09-01|4444-12-31"))
        << FDialogs.Texts().join(S("|")).toStdString();
    // An official module is changed by the user with id 0 only, on the
    // screen and on the server.
    ASSERT_TRUE(form->CDSTabel()->Locate(S("VOM_ID"), 331961));
    EXPECT_EQ(form->GetUID(), 0);
    EXPECT_TRUE(form->MagHuidigeWijzigen());
    auto* gewoon = Gewoon<TVWOModulesForm>();
    ASSERT_TRUE(gewoon->CDSTabel()->Locate(S("VOM_ID"), 331961));
    EXPECT_FALSE(gewoon->MagHuidigeWijzigen());
    EXPECT_FALSE(gewoon->findChild<QAction*>(S("AWijzigen"))->isEnabled());
    // The module added above has type "U", so the plain user may change it; the refusal for 331961
    // is a matter of the row and not of the screen.
    ASSERT_TRUE(gewoon->CDSTabel()->Locate(S("VOM_CODE"), S("00000012")));
    EXPECT_TRUE(gewoon->MagHuidigeWijzigen());
    ASSERT_TRUE(gewoon->CDSTabel()->Locate(S("VOM_ID"), 331961));
    // Goes round the disabled action and edits the data set directly, because only then does the
    // change get as far as the server's own refusal.
    gewoon->CDSTabel()->Edit();
    gewoon->CDSTabel()->FieldByName(S("VOM_OMSCHRIJVING"))->SetAsString(S("Gewijzigd"));
    // Post and ApplyUpdates are in one block, as the test does not care which of the two passes
    // the refusal on.
    EXPECT_THROW(
        {
            gewoon->CDSTabel()->Post();
            gewoon->CDSTabel()->ApplyUpdates(0);
        },
        EQumoError);
    // If Post was the one to throw, the row is still being edited. That edit is dropped first,
    // then the changes not yet accepted, so nothing is left to be sent later.
    if (gewoon->CDSTabel()->State() != dsBrowse)
        gewoon->CDSTabel()->Cancel();
    gewoon->CDSTabel()->CancelUpdates();
    EXPECT_EQ(Value(S("SELECT VOM_OMSCHRIJVING FROM VWOMODULE WHERE VOM_ID = 331961")).toString(),
              S("Officiële testmodule"));
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

TEST_F(CvotabellenTest, TheCourseChoiceShowsTheCoursesOfTheWorkDate)
{
    auto* form = OpenFromMenu<TOSPOffOpleidingForm>();
    // Wel lists ids that must be present and Niet ids that must be absent; other courses of the
    // demo school are ignored. The valid courses come last because the screen starts on them: as
    // the first case, the click would change nothing.
    const struct
    {
        TGeldigheid Keuze;
        QList<int> Wel;
        QList<int> Niet;
    } cases[] = {
        {TGeldigheid::gNietGeldig, {331962, 331963}, {331961, 95101}},
        {TGeldigheid::gAlle, {331961, 331962, 331963, 95101}, {}},
        {TGeldigheid::gGeldig, {331961, 95101, 95102}, {331962, 331963}},
    };
    // The screen starts on the courses valid on the work date.
    EXPECT_TRUE(form->Selectie(TGeldigheid::gGeldig)->isChecked());
    EXPECT_FALSE(Ids(form->CDSTabel(), "OO_ID").contains(331962));
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Keuze));
        form->Selectie(c.Keuze)->click();
        // The ids are read again after each click, since the choice decides which rows the data
        // set shows.
        const QList<int> ids = Ids(form->CDSTabel(), "OO_ID");
        for (int id : c.Wel)
            EXPECT_TRUE(ids.contains(id)) << id;
        for (int id : c.Niet)
            EXPECT_FALSE(ids.contains(id)) << id;
    }
    // Only the user with id 0 adds courses.
    EXPECT_TRUE(form->findChild<QAction*>(S("ANieuw"))->isEnabled());
    EXPECT_FALSE(Gewoon<TOSPOffOpleidingForm>()->findChild<QAction*>(S("ANieuw"))->isEnabled());
}

TEST_F(CvotabellenTest, AVwoCourseCodeBelow10000LinksItsOfficialCourse)
{
    auto* form = OpenFromMenu<TVWOOpleidingenForm>();
    ASSERT_TRUE(form->CDSTabel()->Locate(S("VO_ID"), 331961));
    EXPECT_FALSE(form->findChild<QAction*>(S("ANieuw"))->isEnabled());
    EXPECT_FALSE(form->findChild<QAction*>(S("AVerwijderen"))->isEnabled());
    Trigger(form, "AWijzigen");
    // The value 10000 is just too high to name an official course, so the existing link to 95102
    // has to stay. Moving the focus to another control is what hands the typed code to the field.
    Typ(form, "DBEVO_CODE", "10000");
    form->findChild<QLineEdit*>(S("DBEVO_OMSCHRIJVING"))->setFocus();
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("VO_OSPOFFOPLEIDING_FK"))->AsInteger(), 95102);
    // This code becomes "0123", the code of course 331961 from SetUp, and the link moves there
    // before anything is saved.
    Typ(form, "DBEVO_CODE", "123");
    form->findChild<QLineEdit*>(S("DBEVO_OMSCHRIJVING"))->setFocus();
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("VO_OSPOFFOPLEIDING_FK"))->AsInteger(), 331961);
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT VO_OSPOFFOPLEIDING_FK FROM VWOOPLEIDING WHERE VO_ID = 331961")).toInt(), 331961)
        << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(CvotabellenTest, TheHistoryShowsItsTariffCodesAndARowWithoutClearsThem)
{
    auto* form = OpenFromMenu<TVWOOpleidingenForm>();
    ASSERT_TRUE(form->CDSTabel()->Locate(S("VO_ID"), 331961));
    // Traced through the list in SetUp: 331961 gives TB, "x" and 999999 give nothing, 331962 gives
    // TA and the second 331961 is a duplicate. Sorted, the label reads "TA,TB".
    ASSERT_TRUE(form->CDSHistoriek()->Locate(S("VOH_ID"), 331961));
    EXPECT_EQ(form->LTarievenCodes()->text(), S("TA,TB"));
    // Scrolling to the history without tariffs must clear the label; otherwise the codes of the
    // previous row would seem to belong to this one.
    ASSERT_TRUE(form->CDSHistoriek()->Locate(S("VOH_ID"), 331962));
    EXPECT_EQ(form->LTarievenCodes()->text(), QString());

    auto* gebieden = OpenFromMenu<TVWOOffOpleidingsgebiedForm>();
    ASSERT_TRUE(gebieden->CDSTabel()->Locate(S("VOG_ID"), 331961));
    EXPECT_EQ(gebieden->LTarievenCodes()->text(), S("TA"));
    EXPECT_FALSE(gebieden->findChild<QAction*>(S("ANieuw"))->isEnabled());
}

TEST_F(CvotabellenTest, AParameterValueIsEditedAsItsRecordTypeAllows)
{
    auto* form = OpenFromMenu<TVWOParamsForm>();
    ASSERT_TRUE(form->CDSTypes()->Locate(S("VWA_ID"), 331961));
    // Moving to another type passes its code on as the parameter of the values, so the table holds
    // only the values of the current type.
    EXPECT_EQ(form->CDSTabel()->ParamByName(S("Type"))->AsString(), S("TSTA"));
    // The three values differ only in record type, U, A and O, and the controls have to follow
    // each scroll: first everything is open, then only the description, then nothing.
    const struct
    {
        int ID;
        bool Code;
        bool Omschrijving;
        bool Verwijderen;
    } cases[] = {{331963, true, true, true}, {331964, false, true, false}, {331965, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ID);
        ASSERT_TRUE(form->CDSTabel()->Locate(S("VWA_ID"), c.ID));
        EXPECT_EQ(!form->findChild<TQumoDBEdit*>(S("DBEVWA_CODE"))->isReadOnly(), c.Code);
        EXPECT_EQ(!form->findChild<TQumoDBEdit*>(S("DBEVWA_OMSCHRIJVING"))->isReadOnly(), c.Omschrijving);
        EXPECT_EQ(form->findChild<QAction*>(S("AVerwijderen"))->isEnabled(), c.Verwijderen);
    }
    // A new value of the type becomes the school's own.
    EXPECT_TRUE(form->findChild<QAction*>(S("ANieuw"))->isEnabled());
    // The type is not typed anywhere: the new value takes "TSTA" from the current type and gets
    // record type "U", so the school can change it later.
    Trigger(form, "ANieuw");
    Typ(form, "DBEVWA_CODE", "V9");
    Typ(form, "DBEVWA_OMSCHRIJVING", "Nieuwe waarde");
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT VWA_TYPE || '|' || VWA_RECORDTYPE FROM VWOPARAMS WHERE VWA_CODE = 'V9'")).toString(),
              S("TSTA|U"))
        << FDialogs.Texts().join(S("|")).toStdString();
    // A type of record type "X" takes no new values.
    ASSERT_TRUE(form->CDSTypes()->Locate(S("VWA_ID"), 331962));
    EXPECT_EQ(form->CDSTabel()->ParamByName(S("Type"))->AsString(), S("TSTX"));
    EXPECT_FALSE(form->findChild<QAction*>(S("ANieuw"))->isEnabled());
    // Opened on a type: its code as a prefix, without regard to case.
    form->SetInitialcode(S("tstx"));
    EXPECT_EQ(form->CDSTypes()->FieldByName(S("VWA_ID"))->AsInteger(), 331962);
    // "Tst" is the beginning of both TSTA and TSTX. The cursor was on TSTX, so landing on TSTA
    // shows that the search does not simply stay on a row that already fits.
    form->SetInitialcode(S("Tst"));
    EXPECT_EQ(form->CDSTypes()->FieldByName(S("VWA_ID"))->AsInteger(), 331961);
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

TEST_F(CvotabellenTest, AModuleLinksAnOfficialCourseValidFrom2010)
{
    auto* form = OpenFromList<TVWOModuleOpleidingenForm>("TVWOModulesForm", "VOM_ID", 331961);
    ASSERT_NE(form, nullptr);
    // SetUp has already linked course 331961 to this module, so the test takes 331962, which is
    // still free. CDSLijst holds the courses to choose from, CDSSelectie the ones linked.
    ASSERT_TRUE(form->CDSLijst()->Locate(S("OO_ID"), 331962));
    form->AToevoegen()->trigger();
    ASSERT_TRUE(form->CDSSelectie()->Locate(S("VMO_OSPOFFOPLEIDING_FK"), 331962));
    EXPECT_EQ(Value(S("SELECT VMO_VWOMODULE_FK || '|' || VMO_BEGINDATUM || '|' || VMO_EINDDATUM FROM VWOMODULEOPLEIDING "
                      "WHERE VMO_OSPOFFOPLEIDING_FK = 331962"))
                  .toString(),
              S("331961|2010-09-01|4444-12-31"))
        << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(CvotabellenTest, EveryPrintRendersTheRowsOfItsTable)
{
    const struct
    {
        // The text is one that a row of SetUp puts in the table. The parameter screen comes twice,
        // once for each of its two reports.
        QString Klasse;
        const char* Rapport;
        const char* Tekst;
    } cases[] = {
        {TOSPOffOpleidingForm::StaticClassName(), "Overzicht", "Lopende opleiding"},
        {TVWOOpleidingenForm::StaticClassName(), "Overzicht", "Testopleiding VWO"},
        {TVWOOffOpleidingsgebiedForm::StaticClassName(), "Overzicht", "Testgebied"},
        {TVWOParamsForm::StaticClassName(), "Parameters", "Waarde U"},
        {TVWOParamsForm::StaticClassName(), "Parameter", "Waarde A"},
        {TOSPVrijstellingIGForm::StaticClassName(), "Overzicht", "Testvrijstelling"},
        {TVWOOffOpleidingsVariantForm::StaticClassName(), "Overzicht", "Testvariant"},
    };
    OpenFromMenu<TVWOModulesForm>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse.toStdString() + " " + c.Rapport);
        FMain->FindScreenAction(c.Klasse)->trigger();
        auto* form = dynamic_cast<TOffTabelForm*>(FMain->GetCurrentForm());
        ASSERT_NE(form, nullptr);
        // "Waarde U" and "Waarde A" are both values of TSTA, so that type has to be the current
        // one before either report is made.
        if (auto* params = dynamic_cast<TVWOParamsForm*>(form))
            ASSERT_TRUE(params->CDSTypes()->Locate(S("VWA_ID"), 331961));
        const QString bestand = FConfig.filePath(S("afdruk.pdf"));
        // All cases write to the same name; an export that fails must not be judged on the print
        // of the case before it.
        QFile::remove(bestand);
        form->ReportExport(S(c.Rapport), S("PDF"), bestand, false);
        const QString tekst = Pdftext::Text(bestand);
        EXPECT_TRUE(tekst.contains(S(c.Tekst))) << tekst.left(1500).toStdString();
    }
}

TEST_F(CvotabellenTest, APrerequisiteTakesTheRecordTypeOfItsPageAndShowsWhatItNeeds)
{
    auto* form = OpenFromList<TEenheidVoorVereistenForm>("TCVOOffEenhedenForm", "OE_ID", 331971);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LTitel()->text(), S("V&oorvereisten voor eenheid: 777001 - Eenheid met groep"));
    EXPECT_EQ(form->Paginas()->tabText(0), S("Beschikbare &eenheden"));
    EXPECT_EQ(form->Paginas()->tabText(1), S("Beschikbare &groepen"));
    ASSERT_TRUE(form->CDSLijst(0)->Locate(S("OE_ID"), 331972));
    // Adding works on the visible page. The first page holds units and gives record type "0", the
    // second holds groups and gives "1".
    form->AToevoegen()->trigger();
    const QString agCode = Value(S("SELECT AG_CODE FROM ADMGROEP WHERE AG_ID = 7801")).toString();
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("EVV_RECORDTYPE"))->AsString(), S("0"));
    // The group code is not stored in the prerequisite that is read back below; the screen shows
    // it beside the new row at once, before any refresh.
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("EVV_AGCODE"))->AsString(), agCode);
    form->Paginas()->setCurrentIndex(1);
    ASSERT_TRUE(form->CDSLijst(1)->Locate(S("EG_ID"), 331971));
    // Enter on the available groups adds the current one.
    auto* grid = form->findChild<QWidget*>(S("DBGLijst1"));
    ASSERT_NE(grid, nullptr);
    // The key goes straight to the grid, so the test needs no active window. The event is on the
    // stack, which sendEvent allows because it does not take ownership.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grid, &enter);
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("EVV_RECORDTYPE"))->AsString(), S("1"));
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("EVV_TYPE"))->AsString(), S("K'1"));
    // Each line reads as record type, what is required, for which unit, and the school. Unit
    // 331972 and group 331971 are both required for unit 331971.
    EXPECT_EQ(Rows(S("SELECT EVV_RECORDTYPE, EVV_VEREIST_FK, EVV_VOOR_FK, EVV_SCHOOL_FK FROM EENHEIDVOORVEREISTE "
                     "WHERE EVV_VOOR_FK = 331971 ORDER BY EVV_RECORDTYPE")),
              QStringList({S("0|331972|331971|0"), S("1|331971|331971|0")}));
    // Read again, the server shows the same.
    form->CDSSelectie()->Refresh();
    // Until the refresh the shown texts came from the act of adding; now they come from the query.
    // The type with a quote in it has to survive both ways.
    ASSERT_TRUE(form->CDSSelectie()->Locate(S("EVV_RECORDTYPE"), S("1")));
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("EVV_TYPE"))->AsString(), S("K'1"));
    ASSERT_TRUE(form->CDSSelectie()->Locate(S("EVV_RECORDTYPE"), S("0")));
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("EVV_AGCODE"))->AsString(), agCode);
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

TEST_F(CvotabellenTest, PrerequisitesWithoutTheirMasterNameItsId)
{
    // The two messages are compared literally, spelling and spacing included, so a change to
    // either text in the screens has to be made here too.
    const struct
    {
        QString Klasse;
        const char* Param;
        const char* Tekst;
    } cases[] = {
        {TEenheidVoorVereistenForm::StaticClassName(), "OE_ID", "Kon de omschriving van de eenheid (77) niet vinden."},
        {TEenheidGroepVoorVereistenForm::StaticClassName(), "EG_ID",
         "Kon de omschrijving van de eenheid groep(77) niet vinden."},
    };
    for (const auto& c : cases) {
        auto eigenaar = std::make_unique<TQumoForm>();
        eigenaar->SetConnection(FServer.Connection());
        auto* form = dynamic_cast<TEenheidSelectieForm*>(Mgrdock::NewQumoForm(eigenaar.get(), c.Klasse));
        ASSERT_NE(form, nullptr);
        // The screen is created without the list that normally supplies its master. The id 77 has
        // to be set before Open, because opening is what looks the master up and throws when there
        // is none.
        form->CDSSelectie()->ParamByName(S(c.Param))->SetValue(77);
        try {
            form->CDSSelectie()->Open();
            ADD_FAILURE() << c.Tekst;
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), S(c.Tekst));
        }
        FEigenaars.push_back(std::move(eigenaar));
    }
    // With neither code nor name the title falls back on the id; the first argument chooses
    // between the wording for a group and the one for a unit.
    EXPECT_EQ(VoorvereisteTitel(false, QString(), QString(), 12), S("V&oorvereisten voor eenheid met ID 12"));
    EXPECT_EQ(VoorvereisteTitel(true, QString(), QString(), 12), S("V&oorvereisten voor groep met ID 12"));
}

TEST_F(CvotabellenTest, AGroupsPrerequisitesAreOfTypesTwoAndThreeAndItsTypeFilterComparesValues)
{
    auto* form = OpenFromList<TEenheidGroepVoorVereistenForm>("TEenheidGroepForm", "EG_ID", 331972);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LTitel()->text(), S("V&oorvereisten voor groep: G2 - Groep twee"));
    form->Paginas()->setCurrentIndex(1);
    auto* type = form->findChild<QLineEdit*>(S("EType1"));
    auto* filter = form->findChild<QAction*>(S("AFilter1"));
    ASSERT_NE(type, nullptr);
    ASSERT_NE(filter, nullptr);
    // The type is compared as a whole: "K" begins both types but finds neither. A quote in the
    // text is an ordinary character, so "K'1" finds its group and a single quote finds nothing
    // instead of upsetting the filter.
    const struct
    {
        const char* Tekst;
        QList<int> Ids;
    } cases[] = {{"K'1", {331971}}, {"K1", {331972}}, {"K", {}}, {"'", {}}};
    // With the button down, each new text filters the list again at once; no further action is
    // needed between the cases.
    filter->setChecked(true);
    for (const auto& c : cases) {
        type->setText(S(c.Tekst));
        EXPECT_EQ(Ids(form->CDSLijst(1), "EG_ID"), c.Ids) << c.Tekst;
    }
    // Without the button down, every group.
    filter->setChecked(false);
    EXPECT_TRUE(Ids(form->CDSLijst(1), "EG_ID").contains(331971));
    EXPECT_TRUE(Ids(form->CDSLijst(1), "EG_ID").contains(331972));
    ASSERT_TRUE(form->CDSLijst(1)->Locate(S("EG_ID"), 331971));
    // Ids has left the cursor at the end of the list, so the group was located again just before
    // it is added.
    form->AToevoegen()->trigger();
    form->Paginas()->setCurrentIndex(0);
    ASSERT_TRUE(form->CDSLijst(0)->Locate(S("OE_ID"), 331971));
    form->AToevoegen()->trigger();
    // Unit 331971 and group 331971 happen to have the same id, so only the record type keeps them
    // apart: "2" for a unit and "3" for a group, where a unit's own prerequisites use "0" and "1".
    EXPECT_EQ(Rows(S("SELECT EVV_RECORDTYPE, EVV_VEREIST_FK FROM EENHEIDVOORVEREISTE WHERE EVV_VOOR_FK = 331972 "
                     "ORDER BY EVV_RECORDTYPE")),
              QStringList({S("2|331971"), S("3|331971")}));
}

TEST_F(CvotabellenTest, AGroupsUnitsFilterOnGroupAndNameAndEnterRemovesThemAgain)
{
    auto* form = OpenFromList<TEenheidgroepDetailsForm>("TEenheidGroepForm", "EG_ID", 331971);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LTitel()->text(), S("Een&heden in de groep G1 - Groep een"));
    const QString agCode = Value(S("SELECT AG_CODE FROM ADMGROEP WHERE AG_ID = 7801")).toString();
    form->findChild<QAction*>(S("AFilter0"))->setChecked(true);
    form->findChild<QLineEdit*>(S("EAdmGroep0"))->setText(agCode);
    // The whole list is compared, not just the presence of an id: the group code has to bring back
    // exactly these two units, in this order.
    EXPECT_EQ(Ids(form->CDSLijst(0), "OE_ID"), QList<int>({331971, 331972}));
    form->findChild<QLineEdit*>(S("EOmschrijving0"))->setText(S("Tweede"));
    EXPECT_EQ(Ids(form->CDSLijst(0), "OE_ID"), QList<int>({331972}));
    // The filter on the name distinguishes capitals: "tweede" does not find "Tweede eenheid", so
    // the list is empty until the text is put back.
    form->findChild<QLineEdit*>(S("EOmschrijving0"))->setText(S("tweede"));
    EXPECT_EQ(Ids(form->CDSLijst(0), "OE_ID"), QList<int>());
    form->findChild<QLineEdit*>(S("EOmschrijving0"))->setText(S("Tweede"));
    ASSERT_TRUE(form->CDSLijst(0)->Locate(S("OE_ID"), 331972));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form->findChild<QWidget*>(S("DBGLijst0")), &enter);
    EXPECT_EQ(Value(S("SELECT EGD_EENHEID_FK FROM EENHEIDGROEPDETAIL WHERE EGD_EENHEIDGROEP_FK = 331971")).toInt(),
              331972);
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("EGD_EENHEIDCODE"))->AsString(), S("777002"));
    // Enter with a modifier adds nothing; Enter on the group's units
    // removes.
    QKeyEvent shiftEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier);
    // Shift with Enter must leave the link alone; the count of 1 shows that it neither removes the
    // unit nor adds it again. The plain Enter that follows reuses the first event and does remove
    // it.
    QApplication::sendEvent(form->findChild<QWidget*>(S("DBGSelectie")), &shiftEnter);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM EENHEIDGROEPDETAIL WHERE EGD_EENHEIDGROEP_FK = 331971")).toInt(), 1);
    QApplication::sendEvent(form->findChild<QWidget*>(S("DBGSelectie")), &enter);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM EENHEIDGROEPDETAIL WHERE EGD_EENHEIDGROEP_FK = 331971")).toInt(), 0);
}

TEST_F(CvotabellenTest, AUnitsConcordancesKeepOneLinkPerUnitAndTheModuleScreenHasItsHints)
{
    auto* form = OpenFromList<TOffEenheidConcordantieForm>("TCVOOffEenhedenForm", "OE_ID", 331971);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LCode()->text(), S("777001"));
    EXPECT_EQ(form->LNaam()->text(), S("Eenheid met groep"));
    EXPECT_EQ(form->AToevoegen()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(form->AVerwijderen()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(form->AAllesToevoegen()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    EXPECT_EQ(form->AAllesVerwijderen()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    EXPECT_EQ(form->AToevoegen()->toolTip(), S("Voeg geseleceerde eenheid toe aan concordantielijst"));
    ASSERT_TRUE(form->CDSLijst()->Locate(S("OE_ID"), 331972));
    form->AToevoegen()->trigger();
    // The current unit is linked now, so adding it a second time is made impossible by switching
    // the action off.
    EXPECT_FALSE(form->AToevoegen()->isEnabled());
    form->AAllesToevoegen()->trigger();
    const int eenheden = Value(S("SELECT COUNT(*) FROM OFFICIEELEENHEID")).toInt();
    // One link exists already when everything is added. Equal numbers for the distinct targets and
    // for all rows show that it was not doubled, and equality with the number of units shows that
    // none is left out, the unit itself included. The single argument fills both %1 marks.
    EXPECT_EQ(Value(S("SELECT COUNT(DISTINCT OEC_TARGET_FK) || '|' || COUNT(*) FROM OFFEENHEIDCONCORDANTIE "
                      "WHERE OEC_SOURCE_FK = 331971"))
                  .toString(),
              S("%1|%1").arg(eenheden));
    // The print of the concordances names them.
    const QString bestand = FConfig.filePath(S("concordanties.pdf"));
    // Printed while the links still exist; the next step removes them all and would leave nothing
    // to name.
    form->ReportExport(S("Concordanties"), S("PDF"), bestand, false);
    EXPECT_TRUE(Pdftext::Text(bestand).contains(S("Tweede eenheid")));
    form->AAllesVerwijderen()->trigger();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFEENHEIDCONCORDANTIE WHERE OEC_SOURCE_FK = 331971")).toInt(), 0);

    auto* modules = OpenFromList<TVWOModuleConcordantieForm>("TVWOModulesForm", "VOM_ID", 331961);
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(modules->LCode()->text(), S("00000001"));
    // The four hints are compared as one list, so a failure shows them together. They speak of
    // modules, while the screen for units above has a text of its own for the same action.
    EXPECT_EQ(QStringList({modules->AToevoegen()->toolTip(), modules->AVerwijderen()->toolTip(),
                           modules->AAllesToevoegen()->toolTip(), modules->AAllesVerwijderen()->toolTip()}),
              QStringList({S("Voeg geselecteerde module toe aan concordantielijst"),
                           S("Verwijder geselecteerde module uit concordantielijst"),
                           S("Voeg alle modules toe aan concordantielijst"),
                           S("Verwijder alle modules uit concordantielijst")}));
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

} // namespace
