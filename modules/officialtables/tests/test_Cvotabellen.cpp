// The adult-education official tables: their rules without widgets, and
// the screens through the form manager on the demo school with a few rows
// of their own (a small fixture): module codes, the validity of the
// official courses, the official course of a VWO course, the tariffs of a
// history, the parameters by record type, a link screen and the prints.

#include "Cvoregels.h"
#include "Frmcvotabellen.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"

#include <QAction>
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
        EXPECT_EQ(OpleidingZichtbaar(TGeldigheid::gNietGeldig, c.Van, c.Tot, werkdatum), !c.Geldig);
        EXPECT_TRUE(OpleidingZichtbaar(TGeldigheid::gAlle, c.Van, c.Tot, werkdatum));
    }
}

TEST(CvoregelsTest, TariffCodesAreSortedUniqueAndSkipWhatIsNotFound)
{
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
    EXPECT_EQ(TariefCodes(S("1,2,3"), code), S("A,B"));
    EXPECT_EQ(TariefCodes(S(" 3 ,7,2"), code), S("A,B"));
    EXPECT_EQ(TariefCodes(S(""), code), QString());
    EXPECT_EQ(TariefCodes(S("7,8"), code), QString());
    // A part that is no number counts as -1.
    EXPECT_EQ(TariefCodes(S("x"), code), S("ONBEKEND"));
}

TEST(CvoregelsTest, OnlyACodeBelow10000NamesAnOfficialCourse)
{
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
    EXPECT_EQ(ParamFilterVeld(S("TSTA"), S("Testtype A")), S("tsta testtype a"));
    EXPECT_TRUE(ParamCodePast(S("VWTT"), S("vw")));
    EXPECT_FALSE(ParamCodePast(S("VWTT"), S("wt")));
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
        Exec(S("INSERT INTO OSPOFFOPLEIDING (OO_ID, OO_CODE, OO_OMSCHRIJVING, OO_TYPERECORD, OO_BEGINDATUM, "
               "OO_EINDDATUM) VALUES "
               "(331961, '0123', 'Lopende opleiding', 'O', '2015-09-01', '2030-08-31'), "
               "(331962, '0124', 'Toekomstige opleiding', 'O', '2027-09-01', NULL), "
               "(331963, '0125', 'Afgelopen opleiding', 'O', '2010-09-01', '2020-08-31')"));
        Exec(S("INSERT INTO VWOOPLEIDING (VO_ID, VO_CODE, VO_TYPERECORD, VO_OMSCHRIJVING, VO_OSPOFFOPLEIDING_FK) "
               "VALUES (331961, '9001', 'O', 'Testopleiding VWO', 95102)"));
        Exec(S("INSERT INTO VWOTARIEF (VTA_ID, VTA_CODE, VTA_NAAM) VALUES (331961, 'TB', 'Tarief B'), "
               "(331962, 'TA', 'Tarief A')"));
        Exec(S("INSERT INTO VWOOPLEIDINGHIST (VOH_ID, VOH_VWOOPLEIDING_FK, VOH_TARIEVEN, VOH_GELDIGVAN) VALUES "
               "(331961, 331961, '331961,x,331962,331961,999999', '2019-09-01'), "
               "(331962, 331961, '', '2021-09-01')"));
        Exec(S("INSERT INTO VWOOPLEIDINGSGEBIED (VOG_ID, VOG_CODE, VOG_OMSCHRIJVING) VALUES "
               "(331961, 'OG99', 'Testgebied')"));
        Exec(S("INSERT INTO VWOOPLEIDINGSGEBIEDHIST (OGH_ID, OGH_VWOOPLEIDINGSGEBIED_FK, OGH_TARIEVEN, OGH_GELDIGVAN) "
               "VALUES (331961, 331961, '331962', '2019-09-01')"));
        Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING, VWA_RECORDTYPE) VALUES "
               "(331961, 'DESC', 'TSTA', 'Testtype A', 'A'), (331962, 'DESC', 'TSTX', 'Testtype X', 'X'), "
               "(331963, 'TSTA', 'V1', 'Waarde U', 'U'), (331964, 'TSTA', 'V2', 'Waarde A', 'A'), "
               "(331965, 'TSTA', 'V3', 'Waarde O', 'O'), (331966, 'TSTX', 'X1', 'Waarde X', 'U')"));
        Exec(S("INSERT INTO VWOMODULE (VOM_ID, VOM_CODE, VOM_OMSCHRIJVING, VOM_RECORDTYPE) VALUES "
               "(331961, '00000001', 'Officiële testmodule', 'O')"));
        LoadModule("officialtables");
        FServer.CreateUser(S("gewoon"), {{TVWOModulesForm::StaticClassName(), 15},
                                         {TOSPOffOpleidingForm::StaticClassName(), 15}});
    }

    void TearDown() override
    {
        FEigenaars.clear();
        TModuleTest::TearDown();
    }

    // The screen on a plain user's connection (the test's administrator
    // has user id 0).
    template <class T>
    T* Gewoon()
    {
        auto eigenaar = std::make_unique<TQumoForm>();
        eigenaar->SetConnection(FServer.Login(S("gewoon")));
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(eigenaar.get(), T::StaticClassName()));
        EXPECT_NE(form, nullptr);
        FEigenaars.push_back(std::move(eigenaar));
        return form;
    }

    std::vector<std::unique_ptr<TQumoForm>> FEigenaars;

    template <class T>
    static void Typ(T* form, const char* naam, const char* tekst)
    {
        auto* edit = form->template findChild<QLineEdit*>(S(naam));
        ASSERT_NE(edit, nullptr) << naam;
        edit->setFocus();
        edit->clear();
        Typing::Type(edit, S(tekst));
    }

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
    const QString klassen[] = {TOSPOffOpleidingForm::StaticClassName(), TVWOStudiegebiedenForm::StaticClassName(),
                               TVWOModulesForm::StaticClassName(),      TVWOParamsForm::StaticClassName(),
                               TVWOOpleidingenForm::StaticClassName(),  TVWOOffOpleidingsgebiedForm::StaticClassName()};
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
    EXPECT_EQ(form->CDSTabel()->State(), dsInsert);
    FDialogs.Clear();
    Typ(form, "DBEVOM_CODE", "12");
    Trigger(form, "ABewaren");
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
    ASSERT_TRUE(gewoon->CDSTabel()->Locate(S("VOM_CODE"), S("00000012")));
    EXPECT_TRUE(gewoon->MagHuidigeWijzigen());
    ASSERT_TRUE(gewoon->CDSTabel()->Locate(S("VOM_ID"), 331961));
    gewoon->CDSTabel()->Edit();
    gewoon->CDSTabel()->FieldByName(S("VOM_OMSCHRIJVING"))->SetAsString(S("Gewijzigd"));
    EXPECT_THROW(
        {
            gewoon->CDSTabel()->Post();
            gewoon->CDSTabel()->ApplyUpdates(0);
        },
        EQumoError);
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
    Typ(form, "DBEVO_CODE", "10000");
    form->findChild<QLineEdit*>(S("DBEVO_OMSCHRIJVING"))->setFocus();
    EXPECT_EQ(form->CDSTabel()->FieldByName(S("VO_OSPOFFOPLEIDING_FK"))->AsInteger(), 95102);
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
    ASSERT_TRUE(form->CDSHistoriek()->Locate(S("VOH_ID"), 331961));
    EXPECT_EQ(form->LTarievenCodes()->text(), S("TA,TB"));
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
    EXPECT_EQ(form->CDSTabel()->ParamByName(S("Type"))->AsString(), S("TSTA"));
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
    form->SetInitialcode(S("Tst"));
    EXPECT_EQ(form->CDSTypes()->FieldByName(S("VWA_ID"))->AsInteger(), 331961);
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

TEST_F(CvotabellenTest, AModuleLinksAnOfficialCourseValidFrom2010)
{
    auto* form = OpenFromList<TVWOModuleOpleidingenForm>("TVWOModulesForm", "VOM_ID", 331961);
    ASSERT_NE(form, nullptr);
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
        QString Klasse;
        const char* Rapport;
        const char* Tekst;
    } cases[] = {
        {TOSPOffOpleidingForm::StaticClassName(), "Overzicht", "Lopende opleiding"},
        {TVWOOpleidingenForm::StaticClassName(), "Overzicht", "Testopleiding VWO"},
        {TVWOOffOpleidingsgebiedForm::StaticClassName(), "Overzicht", "Testgebied"},
        {TVWOParamsForm::StaticClassName(), "Parameters", "Waarde U"},
        {TVWOParamsForm::StaticClassName(), "Parameter", "Waarde A"},
    };
    OpenFromMenu<TVWOModulesForm>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse.toStdString() + " " + c.Rapport);
        FMain->FindScreenAction(c.Klasse)->trigger();
        auto* form = dynamic_cast<TOffTabelForm*>(FMain->GetCurrentForm());
        ASSERT_NE(form, nullptr);
        if (auto* params = dynamic_cast<TVWOParamsForm*>(form))
            ASSERT_TRUE(params->CDSTypes()->Locate(S("VWA_ID"), 331961));
        const QString bestand = FConfig.filePath(S("afdruk.pdf"));
        QFile::remove(bestand);
        form->ReportExport(S(c.Rapport), S("PDF"), bestand, false);
        const QString tekst = Pdftext::Text(bestand);
        EXPECT_TRUE(tekst.contains(S(c.Tekst))) << tekst.left(1500).toStdString();
    }
}

} // namespace
