// The organised subjects and subject groups of the arts school on the demo
// school (institution 7702 and the demo rows of its subjects and groups):
// the "Toon enkel..." choice, an official subject organised twice, a member
// of a group refused twice, the two master checks of the members screen,
// the filters of the candidates, job 250 and the print of the subjects.

#include "Dkovakkenregels.h"
#include "artscourses/Dkoklasjobs.h"
#include "Frmdkoingvak.h"
#include "Frmdkovakkengroepen.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The SQL texts and the IS_ID check further down repeat 7702 as a literal, so a change here must
// be made there as well.
constexpr int cKunstacademie = 7702;

// Collects the text of one field by walking the dataset from first row to last. The values stay in
// dataset order, so a comparison with a list checks the sorting as well as the content.
// Filtered-out rows do not appear, and a dataset without rows gives an empty list.
QStringList Kolom(TDataSet& dataSet, const char* veld)
{
    QStringList waarden;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        waarden << dataSet.FieldByName(S(veld))->AsString();
    // The walk leaves the cursor past the last row. Going back to the first gives the steps after
    // it a real current row.
    dataSet.First();
    return waarden;
}

class DkovakkenTest : public TModuleTest
{
protected:
    DkovakkenTest() : TModuleTest("DkovakkenTest") {}

    void SetUp() override
    {
        // The base set-up runs first because the next line already uses FServer. The jobs are
        // registered there for the import button, and the preferred institution is set before the
        // module loads and before a test opens a screen.
        TModuleTest::SetUp();
        Dkoklasjobs::RegisterDkoklasJobs(FServer.Server());
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    // Opens the screen behind a link of the form and returns it as T. A refused link and a screen
    // of another class both give nullptr, so callers check the result and print the dialog texts
    // to tell the two apart.
    template <class T>
    T* OpenLink(TQumoDBForm& form, const char* link)
    {
        // A guarded pointer becomes null if the screen is destroyed while the action still runs,
        // and the cast of null below then simply yields null.
        QPointer<TQumoForm> geopend;
        Qumodlg::RunAction([&] { geopend = form.OpenFormLink(S(link)); });
        return dynamic_cast<T*>(geopend.data());
    }

    // The directory and the PDF in it are removed when the fixture is destroyed, so each test
    // starts with an empty one.
    QTemporaryDir FPdfDir;
};

TEST(Dkovakkenregels, ToonEnkelLooksAtBitZeroOnly)
{
    // Choice 0 shows everything, 1 the rows with bit zero clear and 2 those with it set. Flags 2
    // has another bit set and still counts as active: shown under 1, hidden under 2. Flags 3 has
    // both bits and behaves like 1. A test on "flags not zero" would fail on 2.
    const struct
    {
        int Keuze;
        int Flags;
        bool Toon;
    } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, true}, {1, 2, true}, {1, 1, false},
                 {1, 3, false}, {2, 1, true}, {2, 3, true}, {2, 0, false}, {2, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Dkovakkenregels::ToonRij(c.Keuze, c.Flags), c.Toon) << c.Keuze << " " << c.Flags;
}

TEST(Dkovakkenregels, TheOfficialSubjectFilterStartsAtThreeCharacters)
{
    // The filter that was in force before the typing. One or two characters give it back
    // unchanged, three or more replace it, and an empty text clears it.
    const QString vorig = S("(OV_CODE LIKE '%pia%') OR (OV_OMSCHRIJVING LIKE '%pia%')");
    EXPECT_EQ(Dkovakkenregels::OffVakFilter(QString(), vorig), QString());
    EXPECT_EQ(Dkovakkenregels::OffVakFilter(S("a"), vorig), vorig);
    EXPECT_EQ(Dkovakkenregels::OffVakFilter(S("ab"), vorig), vorig);
    EXPECT_EQ(Dkovakkenregels::OffVakFilter(S("abc"), vorig),
              S("(OV_CODE LIKE '%abc%') OR (OV_OMSCHRIJVING LIKE '%abc%')"));
    // The length is taken from the typed text, where d'a counts three characters. Only then is the
    // quote doubled, as it would otherwise end the SQL literal early.
    EXPECT_EQ(Dkovakkenregels::OffVakFilter(S("d'a"), vorig),
              S("(OV_CODE LIKE '%d''a%') OR (OV_OMSCHRIJVING LIKE '%d''a%')"));
}

TEST(Dkovakkenregels, ACandidateSubjectOfTheNewDecree)
{
    // A candidate's period must include this date, both ends counted: a subject that begins and
    // ends on 1 September 2026 passes, one that begins a day later does not. An empty begin or end
    // leaves that side open. Flag bit zero excludes a subject, while flags 2 does not. The text is
    // sought in code and name regardless of case, and two characters such as "NO" are enough here,
    // unlike in the official subject filter.
    const QDate start(2026, 9, 1);
    const struct
    {
        QDate Begin;
        QDate Einde;
        int Flags;
        const char* Tekst;
        bool Kandidaat;
    } cases[] = {
        {QDate(2018, 9, 1), QDate(), 0, "", true},
        {QDate(), QDate(2030, 8, 31), 0, "", true},
        {QDate(2026, 9, 1), QDate(2026, 9, 1), 0, "", true},
        {QDate(2026, 9, 2), QDate(), 0, "", false},
        {QDate(1990, 9, 1), QDate(2018, 8, 31), 0, "", false},
        {QDate(2018, 9, 1), QDate(), 1, "", false},
        {QDate(2018, 9, 1), QDate(), 2, "pia", true},
        {QDate(2018, 9, 1), QDate(), 0, "NO", true},
        {QDate(2018, 9, 1), QDate(), 0, "dans", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dkovakkenregels::KandidaatND(c.Begin, c.Einde, start, c.Flags, S(c.Tekst), S("PIANO"), S("Piano")),
                  c.Kandidaat)
            << c.Begin.toString().toStdString() << " " << c.Einde.toString().toStdString() << " " << c.Flags << " "
            << c.Tekst;
}

TEST_F(DkovakkenTest, ToonEnkelShowsAllActiveOrInactiveOrganisedSubjects)
{
    auto* form = OpenFromMenu<TDKOIngVakForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc DKO Organisatie Ingerichte vakken overzicht"));
    EXPECT_EQ(form->TabCaption(), S("DKO Ingerichte vakken"));
    // The lists for 1 and 2 share no code and together make up the list for 0: nine active and two
    // inactive subjects give eleven.
    const struct
    {
        int Keuze;
        QStringList Codes;
    } cases[] = {
        {1, {S("BEELD"), S("DANST"), S("DOMOV"), S("GIT-OD"), S("MCU-OD"), S("PIA-OD"), S("PIANO"), S("VIO-OD"),
             S("VOORDR")}},
        {2, {S("ALGMUZ"), S("NOTENL")}},
        {0, {S("ALGMUZ"), S("BEELD"), S("DANST"), S("DOMOV"), S("GIT-OD"), S("MCU-OD"), S("NOTENL"), S("PIA-OD"),
             S("PIANO"), S("VIO-OD"), S("VOORDR")}},
    };
    for (const auto& c : cases) {
        // The choice is the id of the button in its group. A real click is used so that the
        // screen's own handling of the choice runs.
        form->RGToonEnkel()->button(c.Keuze)->click();
        EXPECT_EQ(Kolom(*form->CDSSelectie(), "IV_CODE"), c.Codes) << c.Keuze;
    }
    // The official subjects are those of arts education.
    EXPECT_EQ(Kolom(*form->CDSLijst(), "OV_CODE"),
              (QStringList{S("ALGMUZ"), S("BEELD"), S("DANST"), S("DOMOV"), S("PIANO"), S("VOORDR")}));
}

TEST_F(DkovakkenTest, AnOfficialSubjectIsOrganisedTwiceAndPrinted)
{
    auto* form = OpenFromMenu<TDKOIngVakForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLijst()->Locate(S("OV_CODE"), S("PIANO")));
    Trigger(form, "AAdd");
    // The row is located again so that the second add starts from PIANO wherever the first one
    // left the cursor.
    ASSERT_TRUE(form->CDSLijst()->Locate(S("OV_CODE"), S("PIANO")));
    Trigger(form, "AAdd");
    // Sorting by IV_ID puts the demo row first and the two added rows after it. Three rows with
    // the code PIANO show that a repeated add makes a new organised subject each time, with flags
    // 0.
    EXPECT_EQ(Rows(S("SELECT IV_CODE, IV_NAAMGEBRUIKER, IV_FLAGS FROM INGERICHTVAK WHERE IV_INSTELLING_FK = 7702 "
                     "AND IV_OFFICIEELVAK_FK = 7701 ORDER BY IV_ID")),
              (QStringList{S("PIANO|Piano|0"), S("PIANO|Instrument: piano|0"), S("PIANO|Instrument: piano|0")}));
    // The repeated add must also pass without a question or a warning.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    // The organised subject made inactive on its box.
    auto* niet = form->findChild<QAbstractButton*>(S("CBNietActief"));
    ASSERT_NE(niet, nullptr);
    ASSERT_TRUE(form->CDSSelectie()->Locate(S("IV_CODE"), S("BEELD")));
    // The record is put in edit state before the click and posted after it, so the new flag is
    // read from the database and not just from the box.
    form->EditRecord();
    niet->click();
    ASSERT_TRUE(form->PostRecord());
    // 17601 is the id of the BEELD row located above. Its flags go from bit zero clear to exactly
    // 1, with no other bit touched.
    EXPECT_EQ(Value(S("SELECT IV_FLAGS FROM INGERICHTVAK WHERE IV_ID = 17601")).toInt(), 1);

    QStringList params;
    // The handler copies the parameters into a local by reference, so params has to outlive the
    // export below.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = FPdfDir.filePath(S("oiv.pdf"));
    form->ReportExport(S("Overzicht ingerichte vakken"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("IS_ID=7702"))) << params.join(u',').toStdString();
    // The PDF is read directly after the export call, so the file must be complete when
    // ReportExport returns.
    const QString tekst = Pdftext::Text(pdf);
    for (const char* t : {"Overzicht ingerichte vakken", "Instrument: piano", "Beeldatelier", "VOORDR"})
        EXPECT_TRUE(tekst.contains(S(t))) << t << "\n" << tekst.toStdString();
}

TEST_F(DkovakkenTest, AGroupTakesAnOrganisedSubjectOnce)
{
    auto* groepen = OpenFromMenu<TDKOIngVakkengroepForm>();
    ASSERT_NE(groepen, nullptr);
    // Choice 0 comes last on purpose. If the loop ended on 2, only ATEL would be left and the
    // Locate of MUZWO below would fail.
    const struct
    {
        int Keuze;
        QStringList Codes;
    } cases[] = {{1, {S("MUZWO")}}, {2, {S("ATEL")}}, {0, {S("ATEL"), S("MUZWO")}}};
    for (const auto& c : cases) {
        groepen->RGToonEnkel()->button(c.Keuze)->click();
        EXPECT_EQ(Kolom(*groepen->CDSGroepen(), "DIVG_CODE"), c.Codes) << c.Keuze;
    }
    ASSERT_TRUE(groepen->CDSGroepen()->Locate(S("DIVG_CODE"), S("MUZWO")));
    auto* leden = OpenLink<TDKOIngVakkengroepDetailsForm>(*groepen, "Vakken in groep");
    ASSERT_NE(leden, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(leden->Caption(), S("Struc DKO: Ing Vakkengroep details"));
    EXPECT_EQ(leden->findChild<QLabel*>(S("LSelectieTitel"))->text(), S("Ingerichte vakken voor Muziek en woord"));
    EXPECT_EQ(Kolom(*leden->CDSSelectie(), "IV_CODE"), (QStringList{S("PIANO"), S("VOORDR")}));

    // A subject already in the group cannot be added again.
    ASSERT_TRUE(leden->CDSLijst()->Locate(S("IV_CODE"), S("PIANO")));
    // The state of the actions belongs to the current row, so it is recomputed after each Locate
    // before AAdd is judged or triggered.
    leden->BijwerkenActies();
    EXPECT_FALSE(Enabled(leden, "AAdd"));
    // Calling the method directly goes round the disabled action. It has to refuse the duplicate
    // by itself: the rows read below still hold PIANO once.
    leden->Toevoegen();
    ASSERT_TRUE(leden->CDSLijst()->Locate(S("IV_CODE"), S("BEELD")));
    leden->BijwerkenActies();
    Trigger(leden, "AAdd");
    // 17601 is a group id here and has nothing to do with the organised subject of the same number
    // in the print test.
    EXPECT_EQ(Rows(S("SELECT IV_CODE, DIVD_FLAGS FROM DKOINGVAKKENGROEPDETAIL JOIN INGERICHTVAK ON IV_ID = "
                     "DIVD_INGVAK_FK WHERE DIVD_DKOINGVAKKENGROEP_FK = 17601 ORDER BY IV_CODE")),
              (QStringList{S("BEELD|0"), S("PIANO|0"), S("VOORDR|0")}));

    // The filter looks at code, name and official subject, without case.
    const struct
    {
        const char* Tekst;
        QStringList Codes;
    } filters[] = {{"ATELIER", {S("BEELD"), S("DOMOV")}},
                   {"instrument", {S("PIANO")}},
                   {"",
                    {S("ALGMUZ"), S("BEELD"), S("DANST"), S("DOMOV"), S("GIT-OD"), S("MCU-OD"), S("NOTENL"),
                     S("PIA-OD"), S("PIANO"), S("VIO-OD"), S("VOORDR")}}};
    for (const auto& f : filters) {
        Typing::Type(leden->EFilter(), S(f.Tekst));
        EXPECT_EQ(Kolom(*leden->CDSLijst(), "IV_CODE"), f.Codes) << f.Tekst;
    }
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DkovakkenTest, TheMembersScreenNeedsTheGroupsInstitutionAndDescription)
{
    // Each case leaves out one field the screen needs from its master: first DIVG_INSTELLING_FK,
    // then DIVG_OMSCHRIJVING. The other one is present, so the message tells which check fired.
    const struct
    {
        QStringList Velden;
        const char* Melding;
    } cases[] = {
        {{S("DIVG_ID"), S("DIVG_OMSCHRIJVING")}, "Interne fout: Instelling id niet gevonden"},
        {{S("DIVG_ID"), S("DIVG_INSTELLING_FK")}, "Interne fout: Omschrijvign niet gevonden"},
    };
    for (const auto& c : cases) {
        TQumoClientDataSet master;
        // The description is a string of 80 characters and the other fields are integers, which
        // take size 0.
        for (const QString& veld : c.Velden)
            master.FieldDefs().Add(veld, veld == S("DIVG_OMSCHRIJVING") ? TFieldType::ftString : TFieldType::ftInteger,
                                   veld == S("DIVG_OMSCHRIJVING") ? 80 : 0);
        master.CreateDataSet();
        master.Append();
        master.FieldByName(S("DIVG_ID"))->SetValue(17601);
        master.Post();
        // The source and the dataset are locals of this round. The screen refers to them, so it
        // has to be deleted before the round ends.
        TDataSource bron(&master);
        // Emptied per case, so that Last() below cannot be the message of the previous round.
        FDialogs.Clear();
        QPointer<TQumoForm> form;
        Qumodlg::RunAction(
            [&] { form = Mgrdock::NewQumoForm(nullptr, TDKOIngVakkengroepDetailsForm::StaticClassName(), &bron); });
        ASSERT_GE(FDialogs.Count(), 1) << c.Melding;
        EXPECT_EQ(FDialogs.Last().Text, S(c.Melding));
        // The refused screen may already have destroyed itself, in which case the guarded pointer
        // is null and nothing is deleted twice.
        if (form)
            delete form.data();
    }
    FDialogs.Clear();
}

TEST_F(DkovakkenTest, OfficialGroupsAreImportedAndTheirSubjectsFilteredFromThreeCharacters)
{
    auto* groepen = OpenFromMenu<TDKOVakkenGroepenForm>();
    ASSERT_NE(groepen, nullptr);
    EXPECT_EQ(groepen->Caption(), S("OFF DKO vakkengroepen"));
    EXPECT_EQ(Kolom(*groepen->CDSGroepen(), "DVG_CODE"),
              (QStringList{S("BAK"), S("INSTOD"), S("MCUOD"), S("MUZ")}));

    // Job 250 makes the groups of the department's table, dance included.
    groepen->findChild<QPushButton*>(S("BImporteren"))->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Kolom(*groepen->CDSGroepen(), "DVG_CODE"),
              (QStringList{S("BAK"), S("DANS"), S("INSTOD"), S("MCUOD"), S("MUZ")}));
    // DANS arrives with its member DANST, and the members of the other groups are there once each.
    EXPECT_EQ(Rows(S("SELECT DVG_CODE, OV_CODE FROM DKOVAKKENGROEPDETAIL JOIN DKOVAKKENGROEP ON DVG_ID = "
                     "DVD_DKOVAKKENGROEP_FK JOIN OFFICIEELVAK ON OV_ID = DVD_OFFICIEELVAK_FK ORDER BY DVG_CODE, OV_CODE")),
              (QStringList{S("BAK|BEELD"), S("DANS|DANST"), S("INSTOD|3101"), S("INSTOD|3102"), S("INSTOD|3103"),
                           S("MCUOD|3104"), S("MUZ|ALGMUZ"), S("MUZ|PIANO")}));

    ASSERT_TRUE(groepen->CDSGroepen()->Locate(S("DVG_CODE"), S("DANS")));
    auto* leden = OpenLink<TDKOVakkengroepDetailsForm>(*groepen, "Vakken in groep");
    ASSERT_NE(leden, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Kolom(*leden->CDSSelectie(), "OV_CODE"), QStringList{S("DANST")});
    // The six official subjects on offer. Codes 3101 to 3104, which are members of INSTOD and
    // MCUOD above, are not among them.
    const QStringList alle{S("ALGMUZ"), S("BEELD"), S("DANST"), S("DOMOV"), S("PIANO"), S("VOORDR")};
    // The order matters, as each step starts from the filter the previous one left. "PI" is too
    // short and nothing was in force, so all six stay. "PIA" leaves PIANO, and one character back
    // the short text keeps that filter. The quote in "d'atelier" must give an empty list and no
    // SQL error.
    const struct
    {
        const char* Tekst;
        QStringList Codes;
    } filters[] = {{"PI", alle},
                   {"PIA", {S("PIANO")}},
                   {"<", {S("PIANO")}}, // back to "PI": the filter stays
                   {"atelier", {S("BEELD"), S("DOMOV")}},
                   {"d'atelier", {}},
                   {"", alle}};
    for (const auto& f : filters) {
        // The "<" stands for one backspace and is not typed. QByteArray compares the characters,
        // where == on two char pointers would compare addresses.
        if (QByteArray(f.Tekst) == "<")
            leden->EFilter()->backspace();
        else
            Typing::Type(leden->EFilter(), S(f.Tekst));
        EXPECT_EQ(Kolom(*leden->CDSLijst(), "OV_CODE"), f.Codes) << f.Tekst;
    }
    EXPECT_EQ(leden->EFilter()->text(), QString());
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    // A subject once; add all takes the others.
    ASSERT_TRUE(leden->CDSLijst()->Locate(S("OV_CODE"), S("DANST")));
    leden->BijwerkenActies();
    EXPECT_FALSE(Enabled(leden, "AAdd"));
    // The filter was emptied above, so all six candidates are in the list. DANST is a member
    // already and is passed over: the count is 6, not 7.
    Trigger(leden, "AAddAll");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOVAKKENGROEPDETAIL JOIN DKOVAKKENGROEP ON DVG_ID = "
                      "DVD_DKOVAKKENGROEP_FK WHERE DVG_CODE = 'DANS'"))
                  .toInt(),
              6);
    Trigger(leden, "ADeleteAll");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOVAKKENGROEPDETAIL JOIN DKOVAKKENGROEP ON DVG_ID = "
                      "DVD_DKOVAKKENGROEP_FK WHERE DVG_CODE = 'DANS'"))
                  .toInt(),
              0);
}

} // namespace
