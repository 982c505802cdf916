// The arts-school pupil selection, driven through its widgets on a small
// screen derived here as the arts-school screens derive it, on the demo's
// arts school (ZKA, institution 7702 of school 7702) with two classes a
// year and three teachers, one of whom left before the work year. Job 229 on the
// server is a handler of the test: it records the job data and stores two
// pupils as the job's rows (birth date in J_DATE1, administrative group in
// J_INTEGER1), which the screen reads through "DSPJobData".

#include "Schermtest.h"
#include "rtl/Literal.h"

#include "Frmbrowseinstelling.h"
#include "Frmdkoleerlingselectiebase.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractButton>
#include <QTabWidget>

#include <functional>

namespace {

constexpr int cJob = TDKOLeerlingSelectieBaseForm::JobDKOLeerlingSelectie;

// The links the next test screen registers, set by the test before it opens.
QList<std::pair<QString, bool>>& LinksToRegister()
{
    // One list for the whole run, handed out by reference. It stays filled from test to test,
    // which is why the fixture's SetUp clears it.
    static QList<std::pair<QString, bool>> links;
    return links;
}

// A small screen on the base form: it names the provider of the rows, adds two links and fills in
// the functions the base leaves to its screens.
class TTestSelectieForm : public TDKOLeerlingSelectieBaseForm
{
    QUMO_FORM_CLASS(TTestSelectieForm)
public:
    explicit TTestSelectieForm(QWidget* parent = nullptr) : TDKOLeerlingSelectieBaseForm(parent)
    {
        CDSSelectie->SetProvName(S("DSPJobData"));
        AddFormLink(S("Leerling"), S("&Leerling"), S("TTestLeerlingForm"));
        AddFormLink(S("Verificatie"), S("&Verificatie"), S("TTestVerificatieForm"));
    }
    int SetupCount = 0;

protected:
    void RegisterFormLinks() override
    {
        for (const auto& [className, readOnly] : std::as_const(LinksToRegister()))
            RegisteredFormlinks().RegisterFormlink(className, readOnly);
    }
    // This function and the next tell the base form which columns of the current row hold the
    // birth date and the group; the age in LL_LEEFTIJD and the text in AGOmschrijving follow from
    // them.
    QDate GetGeboorteDatum() override { return CDSSelectie->FieldByName(S("J_DATE1"))->AsDate(); }
    int GetAGID() override { return CDSSelectie->FieldByName(S("J_INTEGER1"))->AsInteger(); }
    void SetupForm() override { ++SetupCount; }
};

// Fixture on the arts school with a handler for job 229 that answers with two fixed pupils. A
// fetch adds its job id and data to Calls, a clean adds its job id to Cleaned, so a test can check
// what the screen sent as well as what it shows.
class DKOSelectieTest : public SchermTest
{
protected:
    void SetUp() override
    {
        SchermTest::SetUp();
        // Class 7713 has the code of 7711 but belongs to school year 2. It is there to be left
        // out: the class look-up should show PIA-A once.
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING) VALUES "
               "(7711, 7702, 1, 'PIA-A', 'Piano groep A'), (7712, 7702, 1, 'DAN-1', 'Dans eerste graad'), "
               "(7713, 7702, 2, 'PIA-A', 'Piano groep A')"));
        Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM) VALUES "
               "(7702, 'EVB', 'Van Bogaert', 'Eva'), (7703, 'TRE', 'Renard', 'Thomas')"));
        // Van Bogaert's contract has no end and covers the work date, 1 October 2025. Renard's
        // ended on 31 August 2024, so this teacher must not be offered.
        Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, "
               "DV_TOT) VALUES (7702, 7702, 7702, 7702, '2020-09-01', NULL), "
               "(7703, 7703, 7702, 7702, '2003-09-01', '2024-08-31')"));
        LinksToRegister().clear();
        FormManager().RegisterForm(FormClass<TTestSelectieForm>(), S("tests"), QString());
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        handler.Execute = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            Calls.append({jobID, data.toList()});
            // A second fetch runs on the same job id. Without this delete its two rows would come
            // on top of the first two, and the screen would show four.
            session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = 229"), {{S("JOB"), jobID}});
            // The values serve the tests on the result: 7701 is a group organised on the work
            // date, while 7704 in the next row is not.
            session.InsertJobRow(cJob, jobID, 0, {{S("J_TEXT1"), S("Peeters Lotte")},
                                                  {S("J_DATE1"), QDate(2015, 5, 1)},
                                                  {S("J_INTEGER1"), 7701}});
            session.InsertJobRow(cJob, jobID, 0, {{S("J_TEXT1"), S("Maes Noor")},
                                                  {S("J_DATE1"), QDate(2016, 12, 31)},
                                                  {S("J_INTEGER1"), 7704}});
            return TJobResult{};
        };
        // Records the id and leaves the rows in JOBDATA, so the tests look at the call and not at
        // its effect.
        handler.Clean = [this](TEmbeddedSession&, int jobID, const QVariant&) { Cleaned.append(jobID); };
        Server->Server().RegisterJobHandler(cJob, handler);
    }

    // The screen on the arts school.
    TTestSelectieForm* Open()
    {
        auto* form = dynamic_cast<TTestSelectieForm*>(FormManager().CreateForm(nullptr, S("TTestSelectieForm")));
        EXPECT_NE(form, nullptr);
        Keep(form);
        // Choosing the institution is what fills the look-ups that depend on the school, so it
        // comes before a test picks a criterion.
        Lookup(form, "EInstelling")->SetLookupID(7702);
        EXPECT_EQ(form->ISID(), 7702);
        return form;
    }

    static TQumoLookupEdit* Lookup(QWidget* form, const char* name)
    {
        auto* edit = form->findChild<TQumoLookupEdit*>(S(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    static QLineEdit* Edit(QWidget* form, const char* name) { return form->findChild<QLineEdit*>(S(name)); }

    // Ticks the item of the check list whose text begins with the code.
    static void Tick(QWidget* form, const char* list, const char* code)
    {
        auto* widget = form->findChild<QListWidget*>(S(list));
        // The text is compared up to and including ' - ', so that a code does not match a longer
        // one that begins the same: '1' finds '1 - Geen vrijstelling' but would pass over a code
        // '10'. A code without an item leaves the list as it was.
        for (int i = 0; i < widget->count(); ++i)
            if (widget->item(i)->text().startsWith(S(code) + S(" - ")))
                widget->item(i)->setCheckState(Qt::Checked);
    }

    static QStringList Items(QWidget* form, const char* list)
    {
        QStringList items;
        auto* widget = form->findChild<QListWidget*>(S(list));
        for (int i = 0; i < widget->count(); ++i)
            items << widget->item(i)->text();
        return items;
    }

    static QStringList LookupTexts(TQumoLookupEdit* edit)
    {
        QStringList texts;
        TDataSet* list = edit->LookupDataSet();
        // Walks the look-up's own data set, so the texts come in the order of the list and the
        // cursor is at the end afterwards.
        for (list->First(); !list->Eof(); list->Next())
            texts << list->FieldByName(edit->DisplayField())->AsString();
        return texts;
    }

    QList<std::pair<int, QVariantList>> Calls;
    QList<int> Cleaned;
};

TEST_F(DKOSelectieTest, ChoosingTheSchoolFillsTheLookUpsValidOnTheWorkDate)
{
    TTestSelectieForm* form = Open();
    EXPECT_EQ(form->Caption(), S("DKO leerling selectie baseform"));
    EXPECT_EQ(form->TabCaption(), S("Leerling selectie"));
    EXPECT_EQ(form->SCID(), 7702);
    EXPECT_EQ(form->GetSchoolID(), 7702);
    EXPECT_EQ(form->GetISFlags(), 224);
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_FALSE(form->CanInsert()) << "rows are never inserted here";
    auto* pages = form->findChild<QTabWidget*>(S("PCSelectie"));
    EXPECT_FALSE(pages->isTabVisible(1)) << "no result yet";

    // Code rows no longer valid on the work date are left out, and years
    // whose code is no number above 0.
    EXPECT_EQ(LookupTexts(Lookup(form, "EGraad")), (QStringList{"Eerste graad", "Tweede graad", "Derde graad"}));
    EXPECT_EQ(LookupTexts(Lookup(form, "ELeerjaar")),
              (QStringList{"Eerste leerjaar", "Tweede leerjaar", "Derde leerjaar", "Vierde leerjaar"}));
    EXPECT_EQ(LookupTexts(Lookup(form, "EAdmGroep")).size(), 6)
        << "with the training offer's two groups and the second piano year of the re-enrolment";
    EXPECT_EQ(LookupTexts(Lookup(form, "EVak")),
              (QStringList{"Beeldatelier", "Danstechniek", "Domeinoverschrijdend atelier", "Notenleer (vrijstelvak)",
                           "Piano", "Voordracht"}));
    // Beside the demo's dance teacher and Sofie Martens, Thomas Renard's
    // contract ended before.
    EXPECT_EQ(LookupTexts(Lookup(form, "ELeerkracht")),
              (QStringList{"Van Bogaert Eva", "Coppens Pieter", "Martens Sofie"}))
        << "only contracts in the work year";
    EXPECT_EQ(LookupTexts(Lookup(form, "EKlas")), (QStringList{"BEELD-1", "DAN-1", "GIT-1", "PIA-A"}));
    EXPECT_EQ(LookupTexts(Lookup(form, "EVestiging")), (QStringList{"Kunstlaan", "Filiaal Parkwijk"}));
    EXPECT_EQ(Items(form, "CLBVS"), (QStringList{"1 - Geen vrijstelling", "2 - Vrijstelling op basis van attest",
                                                 "3 - Vrijstelling na proef", "4 - Onderwijsbehoeften",
                                                 "5 - Andere reden"}));
    EXPECT_EQ(Items(form, "CLBFin").size(), 6);
    EXPECT_TRUE(Lookup(form, "EGraad")->isEnabled());

    // An institution with nothing organised leaves its look-ups disabled.
    Lookup(form, "EInstelling")->SetLookupID(-1);
    EXPECT_EQ(form->ISID(), -1);
    EXPECT_FALSE(Lookup(form, "EVak")->isEnabled());
    EXPECT_FALSE(Lookup(form, "EVestiging")->isEnabled());
    EXPECT_TRUE(Lookup(form, "EGraad")->isEnabled()) << "the code tables are the same for every school";
}

TEST_F(DKOSelectieTest, WhatMakesTheCriteriaValid)
{
    struct TCase
    {
        const char* Name;
        std::function<void(QWidget*)> Choose;
        bool Valid;
    };
    // The limits are in the pairs: one age is too little and two are enough; financing codes do
    // not count as a criterion by themselves, while a single exemption does.
    const TCase cases[] = {
        {"nothing", [](QWidget*) {}, false},
        {"one age", [](QWidget* f) { Edit(f, "ELeeftijdVan")->setText(S("6")); }, false},
        {"both ages",
         [](QWidget* f) {
             Edit(f, "ELeeftijdVan")->setText(S("6"));
             Edit(f, "ELeeftijdTot")->setText(S("12"));
         },
         true},
        {"a lesson day", [](QWidget* f) { f->findChild<QComboBox*>(S("ELesdag"))->setCurrentIndex(2); }, true},
        {"financing codes alone", [](QWidget* f) { Tick(f, "CLBFin", "01"); }, false},
        {"an exemption", [](QWidget* f) { Tick(f, "CLBVS", "2"); }, true},
        {"a grade", [](QWidget* f) { Lookup(f, "EGraad")->SetLookupID(7712); }, true},
        {"a teacher", [](QWidget* f) { Lookup(f, "ELeerkracht")->SetLookupID(7702); }, true},
        {"a study direction", [](QWidget* f) { Lookup(f, "EStudierichting")->SetLookupID(7752); }, true},
        {"a discount code", [](QWidget* f) { Lookup(f, "EKortingscode")->SetLookupID(7761); }, true},
    };
    for (const TCase& c : cases) {
        // A new screen for each case, so that the choice of one case does not count for the next.
        TTestSelectieForm* form = Open();
        c.Choose(form);
        EXPECT_EQ(form->HasSelectie(), c.Valid) << c.Name;
        // The fetch action, its button and the reset action all follow HasSelectie. A single age
        // therefore leaves the reset disabled too.
        EXPECT_EQ(Action(form, "AOphalen")->isEnabled(), c.Valid) << c.Name;
        EXPECT_EQ(form->findChild<QAbstractButton*>(S("BOphalen"))->isEnabled(), c.Valid) << c.Name;
        EXPECT_EQ(Action(form, "AHerzetten")->isEnabled(), c.Valid) << c.Name;
    }
}

TEST_F(DKOSelectieTest, TheJobDataHoldsEveryCriterionByIndex)
{
    TTestSelectieForm* form = Open();
    Lookup(form, "EGraad")->SetLookupID(7712);
    Lookup(form, "EAdmGroep")->SetLookupID(7701);
    Lookup(form, "ELeerjaar")->SetLookupID(7722);
    Lookup(form, "ESectie")->SetLookupID(7731);
    Lookup(form, "EVestiging")->SetLookupID(7703);
    Lookup(form, "EOptie")->SetLookupID(7741);
    Lookup(form, "EVak")->SetLookupID(7701);
    Lookup(form, "ELeerkracht")->SetLookupID(7702);
    Lookup(form, "EKlas")->SetLookupID(7711);
    Lookup(form, "EDomein")->SetLookupID(7703);
    Lookup(form, "EKortingscode")->SetLookupID(7762);
    Lookup(form, "EStudierichting")->SetLookupID(7752);
    auto* lesdag = form->findChild<QComboBox*>(S("ELesdag"));
    EXPECT_FALSE(Edit(form, "ELesVan")->isEnabled());
    // Index 6 is Sunday and goes out as 7, the index plus one. With no lesson day the index is -1
    // and the job gets -1, not 0.
    lesdag->setCurrentIndex(6);
    EXPECT_EQ(lesdag->currentText(), S("Zondag"));
    EXPECT_TRUE(Edit(form, "ELesVan")->isEnabled()) << "a lesson day opens the lesson hours";
    Edit(form, "ELesVan")->setText(S("18:30"));
    // 25:00 is no time of the day; it is sent as 0.0 at index 15, the same as an hour that was
    // left empty.
    Edit(form, "ELesTot")->setText(S("25:00"));
    Edit(form, "ELeeftijdVan")->setText(S("6"));
    Edit(form, "ELeeftijdTot")->setText(S("12"));
    // Ticked codes are sent as the ids of their rows, joined by commas: '01' and '03' become
    // '7781,7783' at index 16, and exemption '2' becomes '7772' at index 18.
    Tick(form, "CLBFin", "01");
    Tick(form, "CLBFin", "03");
    Tick(form, "CLBVS", "2");
    form->findChild<QCheckBox*>(S("CBLLUniek"))->setChecked(true);
    form->findChild<QCheckBox*>(S("CBClearData"))->setChecked(true);
    EXPECT_EQ(form->GetVPID(), 7703);

    form->findChild<QAbstractButton*>(S("BOphalen"))->click();
    ASSERT_EQ(Calls.size(), 1);
    const QVariantList data = Calls.at(0).second;
    ASSERT_EQ(data.size(), 24);
    // The first fetch gives the screen its job: JobID goes from -1 to a positive number, and the
    // handler gets that same one.
    EXPECT_GT(form->JobID(), 0);
    EXPECT_EQ(Calls.at(0).first, form->JobID());
    // The values have no names, only positions, so the order may not change without the job. Index
    // 4 to 12 are grade, administrative group, year, section, location, option, subject, teacher
    // and class; 21 and 22 are the ages.
    const QVariantList expected{7702, QDate(2025, 10, 1), 1, true, 7712, 7701, 7722, 7731, 7703, 7741, 7701, 7702,
                                7711, 7, Sysutils::EncodeTime(18, 30, 0, 0), 0.0, S("7781,7783"), 7703, S("7772"),
                                -1, 7762, 6, 12, 7752};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(data.at(i), expected.at(i)) << "index " << i;

    // Nothing chosen but the ages, and an age that is no number: every
    // look-up -1, no lesson day, no hours, empty id lists.
    TTestSelectieForm* leeg = Open();
    // 'zes' still enables the fetch, because it is enough that both age fields hold text. The age
    // itself becomes -1 at index 21, while 12 is sent as it is at index 22.
    Edit(leeg, "ELeeftijdVan")->setText(S("zes"));
    Edit(leeg, "ELeeftijdTot")->setText(S("12"));
    Action(leeg, "AOphalen")->trigger();
    ASSERT_EQ(Calls.size(), 2);
    const QVariantList leegData = Calls.at(1).second;
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 19, 20, 21, 23})
        EXPECT_EQ(leegData.at(i).toInt(), -1) << "index " << i;
    EXPECT_EQ(leegData.at(14).toDouble(), 0.0);
    EXPECT_EQ(leegData.at(15).toDouble(), 0.0);
    EXPECT_EQ(leegData.at(16).toString(), QString());
    EXPECT_EQ(leegData.at(18).toString(), QString());
    EXPECT_EQ(leegData.at(22).toInt(), 12);
    EXPECT_EQ(leegData.at(2).toInt(), 0);
    EXPECT_EQ(leegData.at(3).toBool(), false);
}

TEST_F(DKOSelectieTest, TheResultShowsAgeAndGroupAndReusesTheJobId)
{
    struct TCase
    {
        QDate Werkdatum;
        int Leeftijd;
    };
    // Born in 2015: the age on 31 December of the work date's school year.
    for (const TCase& c : {TCase{QDate(2025, 3, 15), 9}, TCase{QDate(2025, 9, 15), 10}}) {
        // 15 March 2025 is in school year 2024-2025, so the age counts on 31 December 2024: 9 for
        // a birth date of 1 May 2015. 15 September 2025 gives 31 December 2025 and age 10. The
        // work date is shared, so it is set before the screen opens.
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime());
        TTestSelectieForm* form = Open();
        Edit(form, "ELeeftijdVan")->setText(S("6"));
        Edit(form, "ELeeftijdTot")->setText(S("12"));
        Action(form, "AOphalen")->trigger();
        auto* pages = form->findChild<QTabWidget*>(S("PCSelectie"));
        EXPECT_TRUE(pages->isTabVisible(1));
        EXPECT_EQ(pages->currentIndex(), 1);
        TQumoClientDataSet* rows = form->CDSSelectie;
        ASSERT_TRUE(rows->Active());
        ASSERT_EQ(rows->RecordCount(), 2);
        rows->First();
        // The handler stores a name, a date and a group; the age, the two ids and the description
        // are added by the screen to the rows it reads.
        EXPECT_EQ(rows->FieldByName(S("LL_LEEFTIJD"))->AsInteger(), c.Leeftijd);
        EXPECT_EQ(rows->FieldByName(S("SC_ID"))->AsInteger(), 7702);
        EXPECT_EQ(rows->FieldByName(S("IS_ID"))->AsInteger(), 7702);
        EXPECT_EQ(rows->FieldByName(S("AGOmschrijving"))->AsString(), S("316301 Muziek - piano, tweede graad"));
        // The old decree's group is not organised on the work date.
        rows->Next();
        // Group 7704 is not among the groups for this work date, so the row stays in the result
        // and gets this text instead of a description.
        EXPECT_EQ(rows->FieldByName(S("AGOmschrijving"))->AsString(),
                  S("(Adm groep niet gevonden in ingerichte adm groepen)"));

        // A second fetch runs the job on the same id.
        const int jobID = form->JobID();
        Action(form, "AOphalen")->trigger();
        EXPECT_EQ(form->JobID(), jobID);
        EXPECT_EQ(Calls.last().first, jobID);
        Calls.clear();
    }
}

TEST_F(DKOSelectieTest, ResetAndClearLeaveTheSchoolAndCleanTheJob)
{
    TTestSelectieForm* form = Open();
    Lookup(form, "EGraad")->SetLookupID(7712);
    Lookup(form, "EKortingscode")->SetLookupID(7761);
    form->findChild<QComboBox*>(S("ELesdag"))->setCurrentIndex(0);
    Edit(form, "ELesVan")->setText(S("17:00"));
    Edit(form, "ELeeftijdVan")->setText(S("8"));
    Action(form, "AHerzetten")->trigger();
    EXPECT_EQ(Lookup(form, "EGraad")->GetLookupID(), -1);
    EXPECT_EQ(Lookup(form, "EGraad")->Text(), QString());
    EXPECT_EQ(Lookup(form, "EKortingscode")->GetLookupID(), -1);
    EXPECT_EQ(form->findChild<QComboBox*>(S("ELesdag"))->currentIndex(), -1);
    // An emptied hour field still holds its colon, so ':' is the blank value here and not an empty
    // text.
    EXPECT_EQ(Edit(form, "ELesVan")->text(), S(":"));
    EXPECT_FALSE(Edit(form, "ELesVan")->isEnabled());
    EXPECT_TRUE(Edit(form, "ELeeftijdVan")->text().isEmpty());
    EXPECT_EQ(Lookup(form, "EInstelling")->GetLookupID(), 7702) << "the school stays";
    EXPECT_FALSE(form->HasSelectie());

    // "&Leegmaken" once there is a result: the criteria reset, the job is
    // cleaned and the result page hides.
    QAction* leegmaken = Action(form, "ALeegmaken");
    // Disabled although the screen has had criteria: this action depends on a result and not on
    // what was chosen.
    EXPECT_FALSE(leegmaken->isEnabled());
    Lookup(form, "EGraad")->SetLookupID(7711);
    Action(form, "AOphalen")->trigger();
    EXPECT_TRUE(leegmaken->isEnabled());
    const int jobID = form->JobID();
    leegmaken->trigger();
    EXPECT_EQ(Cleaned, (QList<int>{jobID}));
    EXPECT_EQ(Lookup(form, "EGraad")->GetLookupID(), -1);
    EXPECT_FALSE(form->findChild<QTabWidget*>(S("PCSelectie"))->isTabVisible(1));
    EXPECT_FALSE(leegmaken->isEnabled());

    // Closing cleans the job again; a screen that never fetched has no job.
    ASSERT_TRUE(form->close());
    // Leegmaken keeps the job id, so closing sends the same id a second time. A Clean handler has
    // to cope with an id that was cleaned before.
    EXPECT_EQ(Cleaned, (QList<int>{jobID, jobID}));
    TTestSelectieForm* ongebruikt = Open();
    ASSERT_TRUE(ongebruikt->close());
    // This screen did not fetch and has no job id, so there is nothing to clean and the count
    // stays at 2.
    EXPECT_EQ(Cleaned.size(), 2);
}

TEST_F(DKOSelectieTest, LinksAreOfferedWhenTheirScreenIsRegistered)
{
    // Has to be filled before Open, as the form takes its links from this list. The lower-case
    // name has to match 'TTestLeerlingForm'; 'TTestVerificatieForm' is left out, which makes that
    // link unavailable.
    LinksToRegister() = {{S("ttestleerlingform"), true}};
    TTestSelectieForm* form = Open();
    const TQumoFormLink* leerling = form->FormLinkByName(S("Leerling"));
    const TQumoFormLink* verificatie = form->FormLinkByName(S("Verificatie"));
    ASSERT_TRUE(leerling && verificatie);
    EXPECT_TRUE(leerling->Available) << "registered in another letter case";
    EXPECT_TRUE(leerling->ReadOnly);
    EXPECT_FALSE(verificatie->Available);

    TRegisteredFormLinks links;
    EXPECT_EQ(links.FindByClassname(QString()), nullptr);
    links.RegisterFormlink(S("TEen"), false);
    TRegisterdFormLink* twee = links.RegisterFormlink(S("TTwee"), true);
    // A name that is already there is added again: the count becomes 3, and the search, which
    // ignores letter case, keeps finding the earlier entry.
    links.RegisterFormlink(S("ttwee"), false);
    EXPECT_EQ(links.FindByClassname(S("TTWEE")), twee) << "the first of that name";
    EXPECT_EQ(links.FindByClassname(S("TDrie")), nullptr);
    EXPECT_EQ(links.Count(), 3);
    // The index starts at 0, so 1 is TTwee and 3 is just past the last of the three entries, which
    // raises EQumoError.
    EXPECT_EQ(links.GetItem(1), twee);
    EXPECT_THROW(links.GetItem(3), EQumoError);
}

TEST_F(DKOSelectieTest, TheSchoolComesFromTheMasterBrowser)
{
    auto* browse = Keep(dynamic_cast<TBrowseInstellingenForm*>(FormManager().CreateForm(nullptr, S("TBrowseInstellingenForm"))));
    ASSERT_NE(browse, nullptr);
    // The browser has to stand on ZKA before the screen is created on its data source, as the
    // screen takes the school from the current row and no look-up is set by hand.
    ASSERT_TRUE(browse->CDSBrowse()->Locate(S("IS_CODE"), S("ZKA")));
    auto* form = Keep(dynamic_cast<TTestSelectieForm*>(
        FormManager().CreateForm(nullptr, S("TTestSelectieForm"), browse->DSBrowse())));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ISID(), 7702);
    EXPECT_EQ(form->SCID(), 7702);
    EXPECT_TRUE(Lookup(form, "EVak")->isEnabled());
    form->show();
    EXPECT_EQ(form->SetupCount, 1) << "set up when shown";
}

// Until the arts-school module registers job 229 the server refuses it.
class DKOSelectieZonderJobTest : public SchermTest
{
};

TEST_F(DKOSelectieZonderJobTest, TheServersRefusalIsShown)
{
    // This fixture adds no handler for job 229 and does not register the screen, so the test does
    // the latter itself.
    FormManager().RegisterForm(FormClass<TTestSelectieForm>(), S("tests"), QString());
    auto* form = Keep(dynamic_cast<TTestSelectieForm*>(FormManager().CreateForm(nullptr, S("TTestSelectieForm"))));
    ASSERT_NE(form, nullptr);
    form->findChild<TQumoLookupEdit*>(S("EInstelling"))->SetLookupID(7702);
    form->findChild<QLineEdit*>(S("ELeeftijdVan"))->setText(S("6"));
    form->findChild<QLineEdit*>(S("ELeeftijdTot"))->setText(S("12"));
    form->findChild<QAction*>(S("AOphalen"))->trigger();
    EXPECT_EQ(Dialogs.Texts(), (QStringList{"Onbekende serverjob 229"}));
    // After a refusal the screen stays as it was before the fetch, with no result page and a
    // closed CDSSelectie, so an empty list cannot pass for a result.
    EXPECT_FALSE(form->findChild<QTabWidget*>(S("PCSelectie"))->isTabVisible(1));
    EXPECT_FALSE(form->CDSSelectie->Active());
}

} // namespace
