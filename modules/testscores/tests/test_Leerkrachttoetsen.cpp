// A teacher's tests on the demo school (Ann Smets at Sint-Michiels, school
// year 2025 with the test model T2025), opened from the menu: the fetch and
// its messages, a new test's defaults, the maximum and desired score, the
// goal cleared with its domain, a blocked test read-only with its result
// entry view only, the prints, and copying tests with its three refusals,
// its information, a failing test and the rows of a copy.

#include "Frmleerkrachttoetsen.h"
#include "Frmtoetsresultaat.h"
#include "Toetsgroepregels.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Returns one field's values over the dataset's rows as text, so an expectation compares a whole
// column, row order included.
const auto Column = Datasetkolom::Waarden;

constexpr int cSintMichiels = 2;
constexpr int cSchooljaar2025 = 1;
// The group and the period share the number 94601, which the demo data also uses for a test, an
// area and a domain. An expectation on that number alone does not tell these keys apart.
constexpr int cGroep1A = 94601;
constexpr int cSeptember = 94601;
constexpr int cOktober = 94602;

// Tests run on the form's own actions and lookups and then look in three places: the form's
// datasets, the texts collected in FDialogs, and the TOETS table read by SQL.
class LeerkrachttoetsenTest : public TModuleTest
{
protected:
    LeerkrachttoetsenTest() : TModuleTest("LeerkrachttoetsenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
    }

    // Chooses institution and school year before triggering the fetch, which is enabled by then.
    // Returns null when the form does not open, so callers assert on it. The expectations inside
    // do not stop the caller: after a failed fetch the form still comes back.
    TLeerkrachtToetsenForm* OpenEnHaalOp(bool tonen = false)
    {
        auto* form = OpenFromMenu<TLeerkrachtToetsenForm>(tonen);
        if (!form)
            return nullptr;
        form->LUInstelling()->SetLookupID(cSintMichiels);
        form->LUSchooljaar()->SetLookupID(cSchooljaar2025);
        EXPECT_TRUE(form->AOphalen()->isEnabled());
        form->AOphalen()->trigger();
        // A refused fetch gives its reason in a dialog, so the collected texts go into the failure
        // message.
        EXPECT_TRUE(form->CDSToetsen()->Active()) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // Counts the whole table, not one group, so comparing before and after shows a copy wherever
    // it landed.
    int Toetsen() { return Value(S("SELECT COUNT(*) FROM TOETS")).toInt(); }

    // Removed with its files when the fixture goes, and googletest makes a new fixture for each
    // test, so the PDFs of one test cannot be read by another.
    QTemporaryDir FDir;
};

TEST_F(LeerkrachttoetsenTest, TheFetchFindsTheModelOfTheYearAndListsTheTests)
{
    auto* form = OpenFromMenu<TLeerkrachtToetsenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Mijn toetsen"));
    form->LUInstelling()->SetLookupID(cSintMichiels);
    // 2026 has no test model at Sint-Michiels.
    form->LUSchooljaar()->SetLookupID(2);
    form->AOphalen()->trigger();
    // The message alone is not enough: the dataset must also stay closed, so that no list is shown
    // for a year without a model.
    EXPECT_EQ(FDialogs.Last().Text,
              S("Periodemodel niet gevonden voor geselecteerd schooljaar!!!\r\nToetsen kunnen niet aangemaakt worden."));
    EXPECT_FALSE(form->CDSToetsen()->Active());

    form->LUSchooljaar()->SetLookupID(cSchooljaar2025);
    form->AOphalen()->trigger();
    ASSERT_TRUE(form->CDSToetsen()->Active());
    // The order counts too: the October test comes last, which the check on the last period code
    // below relies on.
    EXPECT_EQ(Column(*form->CDSToetsen(), "TT_OMSCHRIJVING"),
              (QStringList{S("Leestoets september"), S("Dictee woorden met ei en ij"), S("Getallen tot 20"),
                           S("Leestoets oktober")}));
    EXPECT_EQ(Column(*form->CDSToetsen(), "TT_LEERLINGGROEP").first(), S("T Klas 1A"));
    EXPECT_EQ(Column(*form->CDSToetsen(), "TT_PERIODE").last(), S("OKT"));
    for (TQumoCustomLookupEdit* lookup : {form->LUFilterGroep(), form->LUFilterPeriode(), form->LUFilterLeergebied()})
        EXPECT_TRUE(lookup->isEnabled()) << lookup->objectName().toStdString();
    // The one group is chosen in the filter.
    EXPECT_EQ(form->LUFilterGroep()->GetLookupID(), cGroep1A);

    // The period filter narrows the list; another school year closes it.
    form->LUFilterPeriode()->SetLookupID(cOktober);
    EXPECT_EQ(Column(*form->CDSToetsen(), "TT_OMSCHRIJVING"), QStringList{S("Leestoets oktober")});
    // A lookup ID of -1 means no choice. It takes the period condition off again, and the list
    // goes from one test back to four.
    form->LUFilterPeriode()->SetLookupID(-1);
    EXPECT_EQ(form->CDSToetsen()->RecordCount(), 4);
    // No fetch is triggered here. Changing the year by itself closes the list and disables the
    // group filter, so tests of the old year cannot stay under the new one.
    form->LUSchooljaar()->SetLookupID(2);
    EXPECT_FALSE(form->CDSToetsen()->Active());
    EXPECT_FALSE(form->LUFilterGroep()->isEnabled());
}

TEST_F(LeerkrachttoetsenTest, TheThreeEmptyListsAreNamed)
{
    // A year with a model but without groups, periods or domains.
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_FLAGS) "
           "VALUES (94730, 95301, 'T2026', 'Toetsen', 2)"));
    // The inserted model gets the fetch past the missing-model refusal, so it reaches the checks
    // on the lists.
    auto* form = OpenFromMenu<TLeerkrachtToetsenForm>();
    ASSERT_NE(form, nullptr);
    // Only the institution is set; the fetch uses the school year the form holds at that point.
    form->LUInstelling()->SetLookupID(95301);
    form->AOphalen()->trigger();
    // The full list of texts is compared: the fetch goes on after the first empty list and names
    // all three in this order before it gives up.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Geen leerlinggroepen gevonden!"), S("Geen periodes gevonden!"),
                                             S("Geen domeinen gevonden!")}));
    EXPECT_FALSE(form->CDSToetsen()->Active());
}

TEST_F(LeerkrachttoetsenTest, ANewTestTakesItsDefaultsAndTheScoresFollowEachOther)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* toetsen = form->CDSToetsen();
    // Set before the new test is made, because the new row takes its group and period from the
    // filters. The group filter was already filled by the fetch.
    form->LUFilterPeriode()->SetLookupID(cSeptember);
    Trigger(form, "ANieuw");
    // Asserted, since the defaults below are read from the row while it is still being inserted,
    // before any post.
    ASSERT_EQ(toetsen->State(), dsInsert);
    EXPECT_EQ(toetsen->FieldByName(S("TT_GEWICHT"))->AsInteger(), 1);
    EXPECT_EQ(toetsen->FieldByName(S("TT_INGAVEMAX"))->AsInteger(), 10);
    EXPECT_EQ(toetsen->FieldByName(S("TT_FLAGS"))->AsInteger(), 0);
    // The date comes from the working date of the administration, not from the computer's clock;
    // the stored row further down shows it as 2026-12-17.
    EXPECT_EQ(toetsen->FieldByName(S("TT_DATUM"))->AsDate(), Adminprefs::WerkDatum().date());
    EXPECT_FALSE(toetsen->FieldByName(S("TT_TIJD"))->IsNull());
    EXPECT_EQ(toetsen->FieldByName(S("TT_LEERLINGGROEP_FK"))->AsInteger(), cGroep1A);
    EXPECT_EQ(toetsen->FieldByName(S("TT_PERIODE_FK"))->AsInteger(), cSeptember);

    // Maximum 20 with desired 18, then maximum 15: desired 15.
    toetsen->FieldByName(S("TT_INGAVEMAX"))->SetAsInteger(20);
    // 18 fits under 20 and stays. Lowering the maximum to 15 then pulls the desired score down
    // with it.
    toetsen->FieldByName(S("TT_GEWENSTESCORE"))->SetAsFloat(18);
    toetsen->FieldByName(S("TT_INGAVEMAX"))->SetAsInteger(15);
    EXPECT_DOUBLE_EQ(toetsen->FieldByName(S("TT_GEWENSTESCORE"))->AsFloat(), 15);
    // Desired 10,5 over maximum 10 ends as 10 and 10.
    toetsen->FieldByName(S("TT_INGAVEMAX"))->SetAsInteger(10);
    // Changing the desired score works the other way and may move the maximum. Here 10.5 gives a
    // maximum of 10, and the desired score is then held to that 10.
    toetsen->FieldByName(S("TT_GEWENSTESCORE"))->SetAsFloat(10.5);
    EXPECT_EQ(toetsen->FieldByName(S("TT_INGAVEMAX"))->AsInteger(), 10);
    EXPECT_DOUBLE_EQ(toetsen->FieldByName(S("TT_GEWENSTESCORE"))->AsFloat(), 10);
    // The expected values fit rounding half to even for the maximum, followed by a cap on the
    // desired score. 11.5 gives 12 and stays 11.5; 12.5 also gives 12 and is cut to 12; 8 is under
    // the maximum of 10, so nothing changes.
    const struct
    {
        int Max;
        double Gewenst;
        int NieuwMax;
        double NieuwGewenst;
    } cases[] = {{10, 11.5, 12, 11.5}, {10, 12.5, 12, 12}, {10, 8, 10, 8}};
    for (const auto& c : cases) {
        const auto score = Toetsgroepregels::GewenstGewijzigd({c.Max, c.Gewenst});
        EXPECT_EQ(score.Maximum, c.NieuwMax) << c.Gewenst;
        EXPECT_DOUBLE_EQ(score.Gewenst.toDouble(), c.NieuwGewenst) << c.Gewenst;
    }

    // The domain fills the area; a goal of another domain goes with a warning.
    toetsen->FieldByName(S("TT_OMSCHRIJVING"))->SetAsString(S("Leestoets november"));
    // Only the domain is chosen; the area is expected to follow without being set.
    form->LUDomein()->SetLookupID(94601);
    EXPECT_EQ(toetsen->FieldByName(S("TT_INGLEERGEBIED_FK"))->AsInteger(), 94601);
    form->LUDoel()->SetLookupID(1);
    EXPECT_EQ(toetsen->FieldByName(S("TT_DOELSTELLING_FK"))->AsInteger(), 1);
    // Goal 1 was chosen under domain 94601, so moving to domain 94602 must empty the goal field
    // and not leave a goal that does not fit.
    form->LUDomein()->SetLookupID(94602);
    EXPECT_TRUE(toetsen->FieldByName(S("TT_DOELSTELLING_FK"))->IsNull());
    // The expected text comes from the rules themselves, so this checks that the warning is given,
    // not how it is worded.
    EXPECT_EQ(FDialogs.Last().Text, Toetsgroepregels::DoelstellingVerwijderdTekst());
    // An area of another domain clears the domain.
    form->LUGebied()->SetLookupID(94602);
    EXPECT_TRUE(toetsen->FieldByName(S("TT_INGLEERDOMEIN_FK"))->IsNull());
    // Domain 94602 belonged to area 94601 and was cleared. Domain 94603 fits area 94602, so the
    // area stays, as the stored row shows.
    form->LUDomein()->SetLookupID(94603);
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // Read back by SQL and not from the dataset, so it proves what was stored. The maximum is the
    // 10 left by the score steps above.
    EXPECT_EQ(Rows(S("SELECT TT_GEWICHT, TT_INGAVEMAX, TT_FLAGS, TT_DATUM, TT_LEERLINGGROEP_FK, TT_PERIODE_FK, "
                     "TT_INGLEERGEBIED_FK, TT_INGLEERDOMEIN_FK FROM TOETS WHERE TT_OMSCHRIJVING = 'Leestoets november'")),
              QStringList{S("1|10|0|2026-12-17|94601|94601|94602|94603")});
}

TEST_F(LeerkrachttoetsenTest, ABlockedTestIsReadOnlyAndItsResultsOnlyShown)
{
    // The result entry starts when it shows: the main window is shown.
    auto* form = OpenEnHaalOp(true);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSToetsen()->Locate(S("TT_ID"), 94604));
    // This flag on the row goes with the disabled editors below; test 94601, later on, has them
    // enabled.
    EXPECT_TRUE(form->CDSToetsen()->FieldByName(S("TT_PERIODEOPTIES0"))->AsBoolean());
    // The fixed count keeps the loop from passing on an empty list. An editor added to the form
    // has to be counted here as well.
    ASSERT_EQ(form->Editors().size(), 11);
    for (QWidget* editor : form->Editors())
        EXPECT_FALSE(editor->isEnabled()) << editor->objectName().toStdString();
    // The same action serves both cases, and its text follows the current row: view for a blocked
    // test, entry for an open one.
    EXPECT_EQ(form->AIngave()->text(), S("Bek&ijken punten"));
    Trigger(form, "AIngavePunten");
    TToetsResultaatForm* resultaat = nullptr;
    // The action opens the result form by itself and hands nothing back, so the form is looked up
    // among the open ones by its type.
    for (TQumoForm* open : FormManager().OpenForms())
        if (auto* r = dynamic_cast<TToetsResultaatForm*>(open))
            resultaat = r;
    ASSERT_NE(resultaat, nullptr);
    EXPECT_TRUE(resultaat->PuntenBekijken());
    EXPECT_EQ(resultaat->ToetsID(), 94604);
    EXPECT_EQ(resultaat->AAnnuleren()->text(), S("&Afsluiten"));
    resultaat->AAnnuleren()->trigger();

    ASSERT_TRUE(form->CDSToetsen()->Locate(S("TT_ID"), 94601));
    for (QWidget* editor : form->Editors())
        EXPECT_TRUE(editor->isEnabled()) << editor->objectName().toStdString();
    EXPECT_EQ(form->AIngave()->text(), S("&Ingave punten"));
    Trigger(form, "AIngavePunten");
    resultaat = nullptr;
    // View-only forms are skipped, so the form opened for the blocked test cannot be taken for the
    // new one if it is still listed.
    for (TQumoForm* open : FormManager().OpenForms())
        if (auto* r = dynamic_cast<TToetsResultaatForm*>(open); r && !r->PuntenBekijken())
            resultaat = r;
    ASSERT_NE(resultaat, nullptr);
    EXPECT_EQ(resultaat->ToetsID(), 94601);
    EXPECT_EQ(resultaat->CDSResultaat()->RecordCount(), 4);
    resultaat->AAnnuleren()->trigger();
}

TEST_F(LeerkrachttoetsenTest, ThePrintsListTheTestsAndTheirResults)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    QStringList params;
    // The hook keeps a reference to the local list and overwrites it at each print, so the
    // parameters are checked before the second export runs.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& lines) { params = lines; };
    const QString toetsen = FDir.filePath(S("toetsen.pdf"));
    form->ReportExport(S("Overzicht toetsen"), S("PDF"), toetsen, false);
    const QString tekst = Pdftext::Text(toetsen);
    EXPECT_TRUE(tekst.contains(S("Leestoets september")) && tekst.contains(S("Getallen tot 20"))) << tekst.toStdString();
    // Looked up one by one with contains, so further parameters and their order do not matter. A
    // failure prints the full list.
    for (const QString& p : {S("IS_ID=2"), S("SJ_ID=1"), S("DV_ID=6"), S("MP_ID=94601")})
        EXPECT_TRUE(params.contains(p)) << p.toStdString() << params.join(u'|').toStdString();
    const QString resultaten = FDir.filePath(S("resultaten.pdf"));
    form->ReportExport(S("Resultaat toetsen"), S("PDF"), resultaten, false);
    const QString r = Pdftext::Text(resultaten);
    // The pupil's name is read from the database, so the check does not depend on a name written
    // here.
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING JOIN INUIT ON IU_LEERLING_FK = LL_ID WHERE IU_ID = 13")).toString();
    EXPECT_TRUE(r.contains(naam) && r.contains(S("Leestoets september"))) << r.toStdString();
}

// ---------------------------------------------------------------- copying

class CopyToetsenTest : public LeerkrachttoetsenTest
{
protected:
    void SetUp() override
    {
        // Has to come first: the inserts below need the database that the base set-up makes ready.
        LeerkrachttoetsenTest::SetUp();
        // Target groups of Ann Smets in 2025: grade 1, grade 2 (no areas set
        // up) and grade 3 (Dutch set up, without its domains).
        Exec(S("INSERT INTO TOETSLEERLINGGROEP (TL_ID, TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR, TL_DIENSTVERBAND_FK, "
               "TL_SCHOOLJAAR_FK) VALUES (94731, 'KOPIE', 'Kopie', 1, 6, 1), (94732, 'LJ2', 'Tweede', 2, 6, 1), "
               "(94733, 'LJ3', 'Derde', 3, 6, 1)"));
        Exec(S("INSERT INTO INGLEERGEBIED (ILG_ID, ILG_INSTELLING_FK, ILG_LEERJAAR, ILG_OFFLEERGEBIED_FK, ILG_VOLGORDE) "
               "VALUES (94733, 2, 3, 1, 2)"));
    }

    // The dialog opened from the test list on the Dutch tests of T Klas 1A,
    // fetched, ticked and aimed at the group, period and date.
    void Kopieer(const QList<int>& aangevinkt, int doelGroep, const QDate& datum,
                 const std::function<void(TCopyToetsenDialog&)>& na)
    {
        // The form has to exist first, because the copy dialog is opened by an action of this
        // form.
        auto* form = OpenEnHaalOp();
        ASSERT_NE(form, nullptr);
        form->LUFilterLeergebied()->SetLookupID(94601);
        // Set once the dialog has been handled. Without the check at the end, a dialog that never
        // appeared would leave the expectations unrun and the test green.
        bool gezien = false;
        // The trigger below does not return while the modal dialog is open, so the dialog is
        // worked from this timer, which fires inside the dialog's own event loop. The locals
        // captured by reference stay alive until then.
        QTimer wachter;
        wachter.setInterval(5);
        QObject::connect(&wachter, &QTimer::timeout, [&] {
            // Null when no modal window is up or when it is of another type; the next tick then
            // tries again.
            auto* dialoog = dynamic_cast<TCopyToetsenDialog*>(QApplication::activeModalWidget());
            if (!dialoog)
                return;
            // Stopped before the first step, because a message shown during the steps could run
            // events and start the whole sequence a second time.
            wachter.stop();
            TCopyToetsenDialog& d = *dialoog;
            gezien = true;
            EXPECT_EQ(d.windowTitle(), S("Toets: Toetsen kopiëren"));
            EXPECT_EQ(d.LUInstelling()->GetLookupID(), -1) << "two institutions, none preferred";
            d.LUInstelling()->SetLookupID(cSintMichiels);
            d.LUSchooljaar()->SetLookupID(cSchooljaar2025);
            d.LUGebied()->SetLookupID(94601);
            d.LUGroep()->SetLookupID(cGroep1A);
            EXPECT_TRUE(d.AOphalen()->isEnabled());
            d.AOphalen()->trigger();
            // After the fetch the same action clears the list, so it is triggered just once.
            EXPECT_EQ(d.AOphalen()->text(), S("&Leegmaken"));
            // The test list has four tests; the one of another area is missing here.
            EXPECT_EQ(Column(*d.CDSToetsen(), "TT_ID"), (QStringList{S("94601"), S("94602"), S("94604")}));
            for (int toets : aangevinkt) {
                // Rows are ticked by position, so the ID is first turned into its row number. An
                // ID outside the three listed would give -1.
                const int rij = Column(*d.CDSToetsen(), "TT_ID").indexOf(QString::number(toets));
                d.DBGToetsen()->Model().SetRowChecked(rij, true);
            }
            EXPECT_EQ(d.Aantal(), aangevinkt.size());
            // The target year is 2025 in every case, also for the date of 1 September 2026, which
            // is why that date is refused.
            d.LUDoelSchooljaar()->SetLookupID(cSchooljaar2025);
            d.LUDoelGroep()->SetLookupID(doelGroep);
            d.LUDoelPeriode()->SetLookupID(cSeptember);
            d.EDDoelDatum()->SetDate(datum);
            // Enabled even with nothing ticked, so the refusal of an empty selection comes from
            // the processing itself.
            ASSERT_TRUE(d.AVerwerken()->isEnabled());
            d.AVerwerken()->trigger();
            // Runs after the processing but before the close, so the caller can still read the
            // dialog's fields.
            na(d);
            d.close();
        });
        // Started before the trigger, which blocks until the dialog is closed.
        wachter.start();
        Trigger(form, "AKopieren");
        EXPECT_TRUE(gezien);
    }
};

TEST_F(CopyToetsenTest, EachRefusalStopsBeforeAnythingIsCopied)
{
    const int voor = Toetsen();
    // Each case spoils one input of a copy that would otherwise go through: nothing ticked, a
    // group without the area, a group with the area but not its domain, a date outside the year.
    // So each text belongs to one cause.
    const struct
    {
        QList<int> Aangevinkt;
        int Groep;
        QDate Datum;
        QString Tekst;
    } cases[] = {
        {{}, 94731, QDate(2025, 11, 3), S("Er zijn geen geselecteerde toetsen om te verwerken.")},
        {{94601}, 94732, QDate(2025, 11, 3),
         S("Leergebied Nederlands is niet ingericht in groep LJ2.\rToetsen kunnen niet gekopieerd worden.")},
        {{94601}, 94733, QDate(2025, 11, 3),
         S("Toets met kenmerken: \rGroep: T Klas 1A\rPeriode: SEP\rDatum: 22/09/2025\rOmschrijving: Leestoets "
           "september\rkan niet gekopieerd worden.\rLeerdomein is niet ingericht in groep LJ3.\rVink de toets af en "
           "probeer opnieuw te verwerken.\rEr werden nog geen toetsen gekopieerd.")},
        {{94601}, 94731, QDate(2026, 9, 1), S("Toetsdatum valt niet binnen schooljaar.\rToetsen werden niet gekopieerd.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tekst.toStdString());
        // Messages of the previous case would otherwise still be there, and the last text could be
        // an old one.
        FDialogs.Clear();
        Kopieer(c.Aangevinkt, c.Groep, c.Datum, [&](TCopyToetsenDialog&) {
            EXPECT_EQ(FDialogs.Last().Text, c.Tekst);
        });
        EXPECT_EQ(Toetsen(), voor);
        // Kopieer opens everything again from the menu, so the forms go first and then the main
        // window, and the next case starts afresh.
        for (TQumoForm* open : FormManager().OpenForms())
            delete open;
        FMain.reset();
    }
}

TEST_F(CopyToetsenTest, ACopyMakesTheTestsWithoutDesiredScoreAndTime)
{
    Kopieer({94601, 94602}, 94731, QDate(2025, 11, 3), [&](TCopyToetsenDialog& d) {
        EXPECT_EQ(FDialogs.Last().Text, S("Toetsen met succes gekopieerd."));
        // After a success the target group and period are emptied, so the same copy is not ready
        // to be run again at once.
        EXPECT_EQ(d.LUDoelGroep()->GetLookupID(), -1);
        EXPECT_EQ(d.LUDoelPeriode()->GetLookupID(), -1);
        // The dialog still holds the last test it copied, the second of the two ticked.
        EXPECT_EQ(d.Toets().Omschrijving, S("Dictee woorden met ei en ij"));
    });
    // COALESCE makes empty fields visible as 0 or an empty text. Weight 2 and maximum 20 differ
    // from a new test's defaults of 1 and 10, so they come from the copied test, while group,
    // period and date are the chosen targets.
    EXPECT_EQ(Rows(S("SELECT TT_OMSCHRIJVING, COALESCE(TT_DOELSTELLING_FK, 0), TT_PERIODE_FK, TT_GEWICHT, TT_DATUM, "
                     "COALESCE(TT_TIJD, ''), TT_FLAGS, TT_INGAVEMAX, COALESCE(TT_GEWENSTESCORE, 0), "
                     "TT_INGLEERGEBIED_FK, TT_INGLEERDOMEIN_FK FROM TOETS WHERE TT_LEERLINGGROEP_FK = 94731 ORDER BY TT_ID")),
              (QStringList{S("Leestoets september|1|94601|2|2025-11-03||0|20|0|94601|94601"),
                           S("Dictee woorden met ei en ij|0|94601|1|2025-11-03||0|10|0|94601|94602")}));
}

TEST_F(CopyToetsenTest, AFailingTestIsReportedSkippedAndCounted)
{
    // The server refuses one of the two copies.
    Exec(S("CREATE TRIGGER TOETS_WEIGER BEFORE INSERT ON TOETS WHEN NEW.TT_OMSCHRIJVING = 'Leestoets september' "
           "BEGIN SELECT RAISE(ABORT, 'Deze toets wordt geweigerd'); END"));
    // The refused test comes first in the list, so the stored second one shows that the run goes
    // on after a failure.
    Kopieer({94601, 94602}, 94731, QDate(2025, 11, 3), [&](TCopyToetsenDialog&) {
        EXPECT_TRUE(FDialogs.Texts().join(u'|').contains(S("Deze toets wordt geweigerd")))
            << FDialogs.Texts().join(u'|').toStdString();
        // The count comes last, after the message of the failing test: one copied, one not.
        EXPECT_EQ(FDialogs.Last().Text, Toetsgroepregels::KopieResultaatTekst(1, 1));
    });
    EXPECT_EQ(Rows(S("SELECT TT_OMSCHRIJVING FROM TOETS WHERE TT_LEERLINGGROEP_FK = 94731")),
              QStringList{S("Dictee woorden met ei en ij")});
    EXPECT_EQ(Toetsgroepregels::KopieResultaatTekst(2, 0), S("Toetsen met succes gekopieerd."));
    EXPECT_EQ(Toetsgroepregels::KopieResultaatTekst(1, 1), S("1 toets(en) gekopieerd, 1 toets(en) niet gekopieerd."));
}

TEST(Toetsgroepregels, TheCopyFilterIsWrittenAsTheOriginalDid)
{
    // An ID of -1 leaves its condition out. The texts are compared to the character, so the
    // spacing around AND is fixed as well.
    EXPECT_EQ(Toetsgroepregels::KopieFilter(3, 5, -1, -1), S("(TT_INGLEERGEBIED_FK = 3) AND (TT_LEERLINGGROEP_FK = 5)"));
    EXPECT_EQ(Toetsgroepregels::KopieFilter(3, 5, 7, 9),
              S("(TT_INGLEERGEBIED_FK = 3) AND (TT_LEERLINGGROEP_FK = 5) AND (TT_INGLEERDOMEIN_FK=7)AND (TT_PERIODE_FK=9)"));
    EXPECT_EQ(Toetsgroepregels::ToetsFilter(1, -1, 4), S("TT_LEERLINGGROEP_FK=1 AND TT_INGLEERGEBIED_FK=4"));
    // With nothing chosen the filter is empty and no loose AND is left over.
    EXPECT_EQ(Toetsgroepregels::ToetsFilter(-1, -1, -1), QString());
    // Right-aligned to three characters, the minus sign counted: 1 gets two spaces in front, 10
    // and -3 get one.
    EXPECT_EQ(Toetsgroepregels::LeerjaarKort(1), S("  1"));
    EXPECT_EQ(Toetsgroepregels::LeerjaarKort(10), S(" 10"));
    EXPECT_EQ(Toetsgroepregels::LeerjaarKort(-3), S(" -3"));
    EXPECT_EQ(Toetsgroepregels::PeriodeOmschrijving(S("Oktober"), 1), S("Oktober (geblokkeerd)"));
    // 45 characters plus the 14 of the blocked suffix make 59, which is cut to 50.
    EXPECT_EQ(Toetsgroepregels::PeriodeOmschrijving(QString(45, u'x'), 1).size(), 50);
}

} // namespace
