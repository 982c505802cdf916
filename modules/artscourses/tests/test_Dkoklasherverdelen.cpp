// The redistribution of pupils over the classes of an arts school and the
// transfer of classes into another school year: their rules, the screens
// opened from their menu entries on the demo school, server jobs 228 (its
// move) and 231, and the print of the transferred classes.

#include "Dkoklasoverdrachtregels.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoklasherverdelen.h"
#include "Frmdkoklasoverdracht.h"
#include "artscourses/Dkoklasjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QTemporaryDir>

namespace {

// The ids are rows of the demo school, and the SQL texts below repeat 7702 as a plain number, so a
// change here has to be made there too.
constexpr int cKunstacademie = 7702;
constexpr int cPianoZaterdag = 30503;
constexpr int cBeeld = 17601;

TEST(Dkoklasoverdrachtregels, TheYearsPresetByMonthTheFilterAndTheCount)
{
    // The pair turns over somewhere between 15 May and 15 June, not on 1 September: 15 June 2026
    // already gives 2025 to 2026 and 15 September still does, while 15 May 2026 gives 2024 to
    // 2025. January belongs to the school year begun the autumn before, so 10 January 2027 gives
    // 2025 to 2026 as well.
    const struct
    {
        QDate Werkdatum;
        int Van;
        int Naar;
    } cases[] = {{QDate(2026, 6, 15), 2025, 2026},
                 {QDate(2026, 8, 31), 2025, 2026},
                 {QDate(2026, 9, 15), 2025, 2026},
                 {QDate(2026, 5, 15), 2024, 2025},
                 {QDate(2027, 1, 10), 2025, 2026}};
    for (const auto& c : cases) {
        const auto voorstel = Dkoklasoverdrachtregels::Jaarvoorstel(c.Werkdatum);
        EXPECT_EQ(voorstel.Van, c.Van) << c.Werkdatum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(voorstel.Naar, c.Naar) << c.Werkdatum.toString(Qt::ISODate).toStdString();
    }
    // Without codes there is no filter at all, rather than an "in ()" with an empty list.
    EXPECT_EQ(Dkoklasoverdrachtregels::VerbergFilter({}), QString());
    // The quote inside D'ANS is doubled, or it would end the string literal halfway the code.
    EXPECT_EQ(Dkoklasoverdrachtregels::VerbergFilter({S("BEELD-1"), S("D'ANS")}),
              S("not (KL_Code in ('BEELD-1', 'D''ANS'))"));
    EXPECT_EQ(Dkoklasoverdrachtregels::Aantal(0, false), 0);
    // The second argument decides whether anything counts: 1 with false gives 0, 1 with true gives
    // 2.
    EXPECT_EQ(Dkoklasoverdrachtregels::Aantal(1, false), 0);
    EXPECT_EQ(Dkoklasoverdrachtregels::Aantal(1, true), 2);
    // The third value is a sum of option bits: 81 = 1 + 16 + 64, which are teacher, frequency and
    // location in the copy dialog of the class screen. Bit 2, the subject, is off, so a pupil
    // keeps his subject. The course ids travel as one comma-separated text between the target
    // class in front and the source class at the end.
    EXPECT_EQ(Dkoklasoverdrachtregels::HerverdeelData(cBeeld, {14001, 14009}, cPianoZaterdag),
              (QVariantList{cBeeld, S("14001,14009"), 81, cPianoZaterdag}));
}

// Base of both fixtures here: a server that knows the class jobs, the arts school as preferred
// institution and the module loaded, so that a test can open its screen from the menu straight
// away.
class DkoklasherverdelenTest : public TModuleTest
{
protected:
    DkoklasherverdelenTest() : TModuleTest("DkoklasherverdelenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The screens hand their work to the server as jobs, so the handlers have to be registered
        // before a test triggers an action.
        Dkoklasjobs::RegisterDkoklasJobs(FServer.Server());
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The open forms are copied into a list first, because deleting a form changes the
        // manager's own list. The QPointers become null if one deletion takes another form along,
        // and deleting null does nothing. The forms go before the base tears down what they may
        // still use.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Gives one text per pupil, "first name|course id|grade and year". It walks the screen's own
    // dataset and leaves it at the end, not on the row it stood on.
    static QStringList Leerlingen(TDKOKlasHerverdelenForm* form)
    {
        QStringList rijen;
        TDataSet& ds = *form->CDSLeerlingen();
        for (ds.First(); !ds.Eof(); ds.Next())
            rijen << S("%1|%2|%3").arg(ds.FieldByName(S("LL_VOORNAAM"))->AsString(), ds.FieldByName(S("DKV_ID"))->AsString(),
                                       ds.FieldByName(S("AGLEERJAARGRAAD"))->AsString());
        return rijen;
    }
};

TEST_F(DkoklasherverdelenTest, TheTickedPupilsCoursesMoveToTheTargetClassWithItsTeacherFrequencyAndLocation)
{
    auto* form = OpenFromMenu<TDKOKlasHerverdelenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO klas herverdelen"));
    EXPECT_NE(dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
    form->LEInstelling()->SetLookupID(cKunstacademie);
    // The source class can be chosen only after the classes have been fetched; the institution
    // alone is not enough.
    EXPECT_FALSE(form->LEVanKlas()->isEnabled());
    ASSERT_TRUE(form->AKlassenOphalen()->isEnabled());
    form->AKlassenOphalen()->trigger();
    ASSERT_TRUE(form->CDSKlassen()->Active());
    EXPECT_TRUE(form->LEVanKlas()->isEnabled());
    EXPECT_TRUE(form->CDSKlassen()->Locate(S("KL_ID"), cPianoZaterdag));
    form->LEVanKlas()->SetLookupID(cPianoZaterdag);
    ASSERT_TRUE(form->ALeerlingenOphalen()->isEnabled());
    form->ALeerlingenOphalen()->trigger();
    // Reading the pupils switches its own action off again.
    EXPECT_FALSE(form->ALeerlingenOphalen()->isEnabled());
    // Ella's piano, second grade and second year.
    const QStringList ella = Leerlingen(form);
    ASSERT_EQ(ella.size(), 1);
    // Only the name and the course id are fixed here; the grade and year behind them are left
    // open.
    EXPECT_TRUE(ella.first().startsWith(S("Ella|14001|"))) << ella.first().toStdString();
    // Nothing ticked, no target: nothing to do.
    EXPECT_FALSE(form->AHerverdelen()->isEnabled());
    form->LENaarKlas()->SetLookupID(cBeeld);
    // A target without ticked pupils does not enable the move; ticks and target are needed
    // together.
    EXPECT_FALSE(form->AHerverdelen()->isEnabled());
    ASSERT_TRUE(form->ASelAlles()->isEnabled());
    form->ASelAlles()->trigger();
    ASSERT_TRUE(form->AHerverdelen()->isEnabled());
    // Taking the ticks away has to disable the action again, so its state follows the ticks both
    // ways.
    form->ASelNiets()->trigger();
    EXPECT_FALSE(form->AHerverdelen()->isEnabled());
    form->ASelAlles()->trigger();

    // The first four columns stand in the same order as in the class query below, with nulls
    // turned into 0 in both, so the two row texts can be compared. The subject comes fifth.
    const QString lijn = S("SELECT DKB_KLAS_FK, COALESCE(DKB_LEERKRACHT_FK, 0), COALESCE(DKB_FREQUENTIE_FKP, 0), "
                           "DKB_VESTIGINGSPLAATS_FK, DKB_INGERICHTVAK_FK FROM DKOLOOPBAAN WHERE DKB_ID = 14001");
    // Read before the move, since the subject expected afterwards is cut from this row: section 4
    // counts from 0 and so takes the fifth column.
    const QStringList voor = Rows(lijn);
    const QStringList klas = Rows(S("SELECT KL_ID, COALESCE(KL_TITULARIS_FK, 0), COALESCE(KL_FREQUENTIE_FKP, 0), "
                                    "KL_VESTIGINGSPLAATS_FK FROM KLAS WHERE KL_ID = %1").arg(cBeeld));
    form->AHerverdelen()->trigger();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // The target's class, teacher, frequency and location; the subject stays.
    EXPECT_EQ(Rows(lijn), QStringList{klas.first() + S("|") + voor.first().section(u'|', 4)});
    // The pupils of the source class read again: none left.
    EXPECT_TRUE(form->CDSLeerlingen()->Active());
    EXPECT_TRUE(form->CDSLeerlingen()->IsEmpty());
    EXPECT_FALSE(form->AHerverdelen()->isEnabled());

    // A new institution forgets both classes.
    form->LEInstelling()->SetLookupID(-1);
    // An id of -1 stands for no class chosen.
    EXPECT_EQ(form->VanKlasID(), -1);
    EXPECT_EQ(form->NaarKlasID(), -1);
    EXPECT_FALSE(form->CDSKlassen()->Active());
    EXPECT_FALSE(form->LEVanKlas()->isEnabled());
}

TEST_F(DkoklasherverdelenTest, TheServerMovesOnlyWithTheRedistributionsEditRight)
{
    // The user may open the screen but not edit in it. The job is sent past the screen, with the
    // same data the screen would build, so the refusal has to come from the server.
    FServer.CreateUser(S("lezer"), {{S("TDKOKlasHerverdelenForm"), urRead}});
    auto lezer = FServer.Login(S("lezer"));
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, 228, -1,
                                        Serverjobs::CreateJobData(Dkoklasoverdrachtregels::HerverdeelData(
                                            cBeeld, {14001}, cPianoZaterdag))),
                 std::exception);
    // An exception alone does not prove that nothing was written, so the course is looked up in
    // its old class.
    EXPECT_EQ(Value(S("SELECT DKB_KLAS_FK FROM DKOLOOPBAAN WHERE DKB_ID = 14001")).toInt(), cPianoZaterdag);
}

// Adds classes in two school years to the base fixture; in KL_SCHOOLJAAR_FK, 1 is the year 2025
// and 2 is 2026.
class DkoklasoverdrachtTest : public DkoklasherverdelenTest
{
protected:
    void SetUp() override
    {
        DkoklasherverdelenTest::SetUp();
        // The demo's last year has BEELD-1, which this year has too, and
        // GIT-1 with its subject and lesson moment, which it has not; a
        // class with a quote in its code in both years.
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK, "
               "KL_VESTIGINGSPLAATS_FK, KL_DKOFLAGS) VALUES "
               "(32603, 7702, 1, 'D''ANS', 'Dans 2025', 3, 7702, 0), "
               "(32604, 7702, 2, 'D''ANS', 'Dans 2026', 3, 7702, 0)"));
        // The work date decides which years the screen proposes, so it is set before a test opens
        // it.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 7, 1), QTime(9, 0));
    }

    // Lists the codes the source dataset lets through; with its filter on, the classes the target
    // year already has are missing.
    static QStringList Bron(TDKOKlasOverdrachtForm* form)
    {
        QStringList codes;
        TDataSet& ds = *form->CDSVanKlassen();
        for (ds.First(); !ds.Eof(); ds.Next())
            codes << ds.FieldByName(S("KL_CODE"))->AsString();
        return codes;
    }
};

TEST_F(DkoklasoverdrachtTest, TheClassesNotYetInTheTargetYearAreCopiedWithTeachersAndLessonMoments)
{
    auto* form = OpenFromMenu<TDKOKlasOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Overdracht klassen"));
    EXPECT_NE(dynamic_cast<TDKOStructBrowseInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
    form->LEInstelling()->SetLookupID(cKunstacademie);
    // July 2026: from 2025 to 2026.
    EXPECT_EQ(form->LEVanJaar()->Text(), S("2025"));
    EXPECT_EQ(form->LENaarJaar()->Text(), S("2026"));
    ASSERT_TRUE(form->CDSVanKlassen()->Active());
    ASSERT_TRUE(form->CDSNaarKlassen()->Active());
    EXPECT_TRUE(form->Codes().contains(S("D'ANS")));
    // BEELD-1 and D'ANS are both in 2026 and drop out. The quoted code shows that the filter
    // survives a quote on the real dataset too.
    EXPECT_EQ(Bron(form), QStringList{S("GIT-1")});
    EXPECT_FALSE(form->AVerwerken()->isEnabled());

    TQumoClientDataSet& bron = *form->CDSVanKlassen();
    // Ticks a row as the grid would, by editing and posting it. The ASSERT leaves only this
    // lambda, not the test around it.
    const auto vink = [&](const char* code, const char* waarde) {
        ASSERT_TRUE(bron.Locate(S("KL_CODE"), S(code))) << code;
        bron.Edit();
        bron.FieldByName(S("KL_SELECTED"))->SetAsString(S(waarde));
        bron.Post();
    };
    vink("GIT-1", "+");
    EXPECT_EQ(form->Aantal(), 1);
    ASSERT_TRUE(form->AVerwerken()->isEnabled());
    vink("GIT-1", "-");
    EXPECT_EQ(form->Aantal(), 0);
    EXPECT_FALSE(form->AVerwerken()->isEnabled());
    // Clearing when nothing is ticked must leave the count at 0 and not below it.
    form->ANietsSelecteren()->trigger();
    EXPECT_EQ(form->Aantal(), 0);
    form->AAllesSelecteren()->trigger();
    EXPECT_EQ(form->Aantal(), 1);

    form->CBLeerkrachten()->setChecked(true);
    form->CBLesmomenten()->setChecked(true);
    form->AVerwerken()->trigger();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // The year goes as its id 2, not as 2026. The two flags at the end are the boxes for teachers
    // and lesson moments, and the data can still be read after the job has run.
    EXPECT_EQ(form->JobData(), (QVariantList{cKunstacademie, 2, S("32602"), true, true}));
    const QString nieuw = S("SELECT KL_ID FROM KLAS WHERE KL_INSTELLING_FK = 7702 AND KL_SCHOOLJAAR_FK = 2 AND "
                            "KL_CODE = 'GIT-1'");
    // The copy gets an id of its own, so it is found by institution, year and code; a missing row
    // would give 0.
    const int kopie = Value(nieuw).toInt();
    ASSERT_GT(kopie, 0);
    EXPECT_EQ(Rows(S("SELECT KL_OMSCHRIJVING, KL_TITULARIS_FK, KL_VESTIGINGSPLAATS_FK, KL_DKOFLAGS FROM KLAS "
                     "WHERE KL_ID = %1").arg(kopie)),
              QStringList{S("Gitaar eerste graad|3|7702|0")});
    EXPECT_EQ(Rows(S("SELECT KIV_INGVAK_FK FROM KLASINGVAK WHERE KIV_KLAS_FK = %1").arg(kopie)), QStringList{S("7701")});
    EXPECT_EQ(Rows(S("SELECT DKM_DAG FROM DKOKLASMOMENT WHERE DKM_KLAS_FK = %1").arg(kopie)), QStringList{S("5")});
    // Bit 19 marks the source class as transferred, while the copy above starts with flags 0.
    EXPECT_EQ(Value(S("SELECT KL_DKOFLAGS FROM KLAS WHERE KL_ID = 32602")).toInt(), 1 << 19);
    // Unchecked, and the copied class left the choice.
    EXPECT_EQ(form->Aantal(), 0);
    // The code GIT-1 now belongs to the target year as well, so the filter hides the source class.
    EXPECT_TRUE(Bron(form).isEmpty());
    EXPECT_TRUE(form->Codes().contains(S("GIT-1")));

    // The print of the target year.
    QStringList params;
    // The handler takes a copy of the parameters the report is printed with; it writes to a local,
    // which has to live until the export is done.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("klassen.pdf"));
    form->ReportExport(S("Overzicht klassen"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Overzicht klassen", "GIT-1", "Gitaar eerste graad", "BEELD-1", "schooljaar 2"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    for (const char* param : {"is_id=7702", "sj_id=2"})
        EXPECT_TRUE(params.contains(S(param))) << param;
}

TEST_F(DkoklasoverdrachtTest, TheSameYearTwiceAndAClassAlreadyTransferredAreRefused)
{
    auto* form = OpenFromMenu<TDKOKlasOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(cKunstacademie);
    // Counted beforehand, so that a class added by either refused attempt would show.
    const int klassen = Value(S("SELECT COUNT(*) FROM KLAS")).toInt();
    // Forced: BEELD-1 shown and ticked although 2026 has it.
    TQumoClientDataSet& bron = *form->CDSVanKlassen();
    // Without the filter the screen offers a class it normally hides, which is the only way to
    // reach the check behind the action.
    bron.SetFiltered(false);
    ASSERT_TRUE(bron.Locate(S("KL_CODE"), S("BEELD-1")));
    bron.Edit();
    bron.FieldByName(S("KL_SELECTED"))->SetAsString(S("+"));
    bron.Post();
    ASSERT_TRUE(form->AVerwerken()->isEnabled());
    form->AVerwerken()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Klas is reeds overgezet"));
    // Empty job data means the screen stopped before anything was sent; the tick stays, as the
    // count of 1 shows.
    EXPECT_TRUE(form->JobData().isEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLAS")).toInt(), klassen);
    EXPECT_EQ(form->Aantal(), 1);
    // The server refuses it too.
    EXPECT_THROW(FServer.Session()->ExecuteJob(231, -1, QVariantList{cKunstacademie, 2, S("32601"), false, false}),
                 std::exception);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLAS")).toInt(), klassen);

    // The same year twice.
    FDialogs.Clear();
    // Year id 1 is 2025, the source year. The message comes on choosing the year, before any
    // processing is asked for.
    form->LENaarJaar()->SetLookupID(1);
    EXPECT_EQ(FDialogs.Last().Text, S("<Van jaar> moet verschillend zijn van <Naar jaar>"));
    EXPECT_FALSE(form->AVerwerken()->isEnabled());
}

} // namespace
