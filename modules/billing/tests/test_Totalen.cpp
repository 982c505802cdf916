// The article, rubric and class totals on the demo school with the
// December deliveries and invoices of school year 2026-2027: the seven
// screens from their menu entries under their book browses, the books and
// the last account period preselected, the groups of job 202, the job data
// and rows of jobs 208, 209 and 215 (each cleaned before the next run and
// when the screen closes), the print parameters and the printed totals.

#include "Moduletest.h"
#include "Pdftext.h"
#include "totals/Frmarttotaalklas.h"
#include "totals/Frmarttotaalrek.h"
#include "totals/Totaalregels.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the totals screens as a user would: a helper opens a screen under its book browse, the
// test sets lookups and combo boxes, and BereidVoor checks the choices and runs the job. What it
// leaves behind is then read back from the job data, the JOBDATA rows, the print parameters and
// the text of an exported PDF, so BereidVoor has to come before those checks. The D1 invoices
// return in jobs 208, 209 and 215, so a change in the demo data moves the expected raw amounts of
// several tests together. The parameter rules are tested last, without a screen.
class TotalenTest : public TModuleTest
{
protected:
    TotalenTest() : TModuleTest("TotalenTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // Creates the screen together with its master browses and shows it. A wrong class name is
    // recorded as a failure and gives nullptr, so callers assert on the result before using it.
    // The caller also has to delete or close the screen.
    template <class T>
    T* Open(const char* klasse)
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(klasse)));
        EXPECT_NE(form, nullptr) << klasse;
        if (!form)
            return nullptr;
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* hoofdgroep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            // Done before show, so the browse already stands on main group 1 when the screen
            // appears and its preselected books are checked.
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        form->show();
        return form;
    }

    // Chooses a lookup row by its text, or clears the lookup with id -1 when the text is empty.
    // The helper returns void because ASSERT_TRUE needs that; a failed assertion leaves this
    // helper but not the calling test.
    static void Kies(TQumoLookupEdit* lookup, const char* text)
    {
        if (*text)
            ASSERT_TRUE(lookup->LookupText(S(text))) << text;
        else
            lookup->SetLookupID(-1);
    }

    // Finds the value in a list of "name=value" strings. The equals sign belongs to the prefix, so
    // "Titel" does not match "Titel2=...". A missing name gives "<geen>", which keeps it apart
    // from a parameter that is present but empty.
    static QString Param(const QStringList& params, const QString& name)
    {
        for (const QString& p : params)
            if (p.startsWith(name + QLatin1Char('=')))
                return p.mid(name.size() + 1);
        return S("<geen>");
    }

    // The rows of the kind (208 by code, the others by class, pupil and article).
    QStringList JobRijen(int jobType, int jobID, const char* velden)
    {
        // The sort order makes the rows comparable with a fixed list. It is appended after the
        // placeholders are filled, and the parentheses around the choice are needed because +
        // binds tighter than the conditional operator.
        return Rows(S("SELECT %1 FROM JOBDATA WHERE J_JOBTYPE = %2 AND J_JOBID = %3 AND J_TYPERECORD = 1 ORDER BY ")
                        .arg(S(velden))
                        .arg(jobType)
                        .arg(jobID)
                    + (jobType == 208 ? S("J_TEXT1") : S("J_LONGTEXT1, J_TEXT2, J_INTEGER2, J_TEXT1")));
    }
    QString PdfTekst(TQumoForm* form, const char* rapport)
    {
        const QString pdf = FDir.filePath(S("totalen.pdf"));
        // The file name is the same for each export, so the old file goes first; otherwise a
        // failed export would be tested against the text of the previous one.
        QFile::remove(pdf);
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }

    // Removed with its contents when the fixture is destroyed, and googletest builds a new fixture
    // for each test, so no PDF passes from one test to another.
    QTemporaryDir FDir;
};

// A filled Leveringen marks a delivery screen in the table, an empty one an invoice screen. The
// per-class screens expect L1 and D1 where the per-account screens expect L2 and D2.
TEST_F(TotalenTest, EachScreenOpensFromItsMenuUnderItsBooksWithTheLastAccountPeriod)
{
    const struct
    {
        const char* Klasse;
        const char* Menu;
        const char* Browse;
        const char* Leveringen;
        const char* Facturen;
        const char* Creditnotas;
    } cases[] = {
        {"TArtTotaalRekAdmLevForm", "Artikeltotalen per rekening op basis van leveringen", "ToArtTotaalRekAdmLevDbkform",
         "L2", "", ""},
        {"TArtTotaalRekAdmLevRubForm", "Rubriektotalen per rekening op basis van leveringen",
         "ToArtTotaalRekAdmLevRubDbkform", "L2", "", ""},
        {"TArtTotaalRekAdmFacForm", "Artikeltotalen per rekening op basis van facturen", "ToArtTotaalRekAdmFacDbkForm", "",
         "D2", "C1"},
        {"TArtTotaalRekAdmFacRubForm", "Rubriektotalen per rekening op basis van facturen",
         "ToArtTotaalRekAdmFacRubDbkForm", "", "D2", "C1"},
        {"TArtTotaalKlasAdmLevForm", "Artikeltotalen per klas op basis van leveringen", "ToArtTotaalKlasAdmLevDbkForm",
         "L1", "", ""},
        {"TArtTotaalKlasAdmFacForm", "Artikeltotalen per klas op basis van facturen", "ToArtTotaalKlasAdmFacDbkForm", "",
         "D1", "C1"},
        {"TArtTotaalKlasAdmFacOpenForm", "Openstaande per klas", "ToArtTotaalKlasAdmFacOpenDbkForm", "", "D1", "C1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse);
        EXPECT_EQ(FormManager().FindFormDef(S(c.Klasse))->MenuPath, S("Afdruk|") + S(c.Menu));
        auto* form = Open<TArtTotaalForm>(c.Klasse);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("Fact : Afdruk-%1 : algemeen").arg(S(c.Menu)));
        EXPECT_EQ(form->Group(), S(c.Menu));
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        ASSERT_NE(boeken, nullptr);
        EXPECT_EQ(boeken->ClassName(), S(c.Browse));
        EXPECT_EQ(boeken->Caption(), S("Fact : Afdruk-%1 : overzicht detailboeken").arg(S(c.Menu)));
        EXPECT_EQ(boeken->TabCaption(), S("Detailboeken"));
        // The browse's last book of each kind, the last account period of
        // the work date's school year.
        EXPECT_EQ(form->LULeveringen->Text(), S(c.Leveringen));
        EXPECT_EQ(form->LUFacturen->Text(), S(c.Facturen));
        EXPECT_EQ(form->LUCreditnotas->Text(), S(c.Creditnotas));
        // isVisibleTo asks whether the field would show if the form did, so the result does not
        // depend on the windows above it. The next check is the reverse: one of the two book
        // lookups is offered, not both.
        EXPECT_EQ(form->LULeveringen->isVisibleTo(form), *c.Leveringen != 0);
        EXPECT_EQ(form->LUFacturen->isVisibleTo(form), *c.Leveringen == 0);
        EXPECT_EQ(form->EDSchooljaar->text(), S("2026"));
        EXPECT_EQ(form->LURekeningperiode->Text(), S("SJ2627"));
        EXPECT_EQ(form->CBSelectieGroepen->currentText(), S("Nee"));
        // The groups tab follows the combo box checked just above: at "Nee" it is hidden, and
        // choosing the other value makes it visible.
        EXPECT_FALSE(form->PCMain->isTabVisible(1));
        EXPECT_TRUE(form->CBHuidige->isChecked());
        // The screen already has its job number on opening; the later tests use it to find their
        // own rows in JOBDATA.
        EXPECT_GT(form->JobId(), 0);
        delete form;
    }
}

TEST_F(TotalenTest, TheInformationLabelsOfTheFourKinds)
{
    const struct
    {
        const char* Klasse;
        const char* Tekst;
    } cases[] = {
        {"TArtTotaalRekAdmLevForm",
         "OPGELET :\r\nU kiest voor Selectie groepen = nee : correcte totalen komen op de afdruk.  \r\n \r\nU kiest voor "
         "Selectie groepen = ja : correcte totalen komen op de afdruk tenzij, in het geval van leerlingen, een datum "
         "levering niet binnen een loopbaan valt. In dat geval wordt de levering niet opgenomen bij de afdruk en zullen "
         "de totalen, indien u alle klasgroepen selecteert, niet overeenstemmen met de afdruk zonder selectie van "
         "klasgroepen."},
        {"TArtTotaalRekAdmFacRubForm",
         "OPGELET :\r\nU kiest voor Selectie groepen = nee : correcte totalen komen op de afdruk.  \r\n \r\nU kiest voor "
         "Selectie groepen = ja : correcte totalen komen op de afdruk tenzij een datum factuur niet binnen een loopbaan "
         "van een leerling valt. In dat geval wordt de factuur niet opgenomen bij de afdruk. In dat geval zullen de "
         "totalen, indien u alle klasgroepen selecteert, niet overeenstemmen met de afdruk zonder selectie van "
         "klasgroepen."},
        {"TArtTotaalKlasAdmLevForm", "OPGELET :\r\n\r\nCorrecte totalen komen op de afdruk tenzij een datum levering "
                                     "niet binnen een loopbaan van een leerling valt. \r\nIn dat geval wordt de levering "
                                     "niet opgenomen bij de afdruk. "},
        {"TArtTotaalKlasAdmFacForm", "OPGELET :\r\n\r\nCorrecte totalen komen op de afdruk tenzij een datum factuur "
                                     "niet binnen een loopbaan van een leerling valt. \r\nIn dat geval wordt de factuur "
                                     "niet opgenomen bij de afdruk. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse);
        auto* form = Open<TArtTotaalForm>(c.Klasse);
        ASSERT_NE(form, nullptr);
        // An exact comparison, so the carriage returns, the double blanks and the blank at the end
        // of a line count as well.
        EXPECT_EQ(form->LBInfo->text(), S(c.Tekst));
        delete form;
    }
}

// With both book lookups empty the per-account screen still runs and covers all books, whereas the
// per-class screen refuses a run without its invoice book.
TEST_F(TotalenTest, WithoutBookThePrintPerAccountPeriodTakesAllBooksWithTwoDecimals)
{
    auto* form = Open<TArtTotaalRekForm>("TArtTotaalRekAdmFacForm");
    ASSERT_NE(form, nullptr);
    // The pupils' invoice book chosen once, then none at all.
    Kies(form->LUFacturen, "D1");
    // The job data below still expects type "L" with no book left. That is the type of D1, not of
    // the staff book D2 that the screen preselects, hence the detour through D1.
    Kies(form->LUFacturen, "");
    Kies(form->LUCreditnotas, "");
    // Index 0 asks for a group selection. Without a book no groups can be loaded, so the run is
    // not narrowed and slot 4 of the job data stays 1.
    form->CBSelectieGroepen->setCurrentIndex(0);
    form->EDDatumAfdruk->setDate(QDate(2026, 12, 20));
    ASSERT_TRUE(form->BereidVoor());
    const QVariantList& w = form->JobData2();
    // Stops the test on another size, because the loop below reads seven positions and at() must
    // stay within the list.
    ASSERT_EQ(w.size(), 7);
    // The two zeros in front are the absent books, 1891 is the id of account period SJ2627 and the
    // date is the one typed in the print date field.
    const QVariantList verwacht{0, 0, 1891, QDate(2026, 12, 20), 1, S("L"), 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w.at(i), verwacht.at(i)) << i;
    const QStringList params = form->AfdrukParameters();
    EXPECT_EQ(Param(params, S("Detailboek")), S("Detailboek : alle"));
    EXPECT_EQ(Param(params, S("FrmPrc")), S("##,###,###,##0.00"));
    EXPECT_EQ(Param(params, S("FrmQty")), S("##,###,###,##0.00"));
    EXPECT_EQ(Param(params, S("FrmAmt")), S("##,###,###,##0.00"));
    EXPECT_EQ(Param(params, S("Datum")), S("20/12/2026"));
    EXPECT_EQ(Param(params, S("Titel")), S("Artikeltotalen facturen van rekening"));
    EXPECT_EQ(Param(params, S("Titel2")), S("Totaal bedrag facturen"));
    EXPECT_EQ(Param(params, S("Titel3")), S("Totaal betaald"));
    EXPECT_EQ(Param(params, S("Rekening")), S("2026 SJ2627"));
    // Every invoice of the account period by article, and what was paid.
    EXPECT_EQ(JobRijen(208, form->JobId(), "J_TEXT1, J_CURRENCY1, J_CURRENCY2"),
              (QStringList{S("WARM|50000|205000"), S("ZOO|20000|246000")}));
    // The paid total is not the sum of the rows: those come to 205000 + 246000 = 451000 raw, of
    // which 287000 was paid (Lotte 205000, Marie 82000, Arthur nothing).
    EXPECT_EQ(form->Betaald(), Currency::FromRaw(287000));
    EXPECT_EQ(Param(params, S("Totaal")), Sysutils::CurrToStr(Currency::FromRaw(287000)));
    delete form;
}

// The rubric rows are the article rows added up. For L1, SOEP 20000|18000 and WARM 60000|246000
// become MAALT 80000|264000, while ZWEM alone makes up UITST 10000|26000.
TEST_F(TotalenTest, TheFourKindsOfJob208AndTheirTotals)
{
    const struct
    {
        const char* Klasse;
        const char* Boek;
        int Actie;
        const char* Titel;
        QStringList Rijen;
        qint64 Totaal;
    } cases[] = {
        {"TArtTotaalRekAdmFacForm", "D1", 1, "Artikeltotalen facturen van rekening",
         {S("WARM|50000|205000"), S("ZOO|20000|246000")}, 287000},
        {"TArtTotaalRekAdmLevForm", "L1", 2, "Artikeltotalen leveringen van rekening",
         {S("SOEP|20000|18000"), S("WARM|60000|246000"), S("ZWEM|10000|26000")}, 82000},
        {"TArtTotaalRekAdmFacRubForm", "D1", 3, "Rubriektotalen facturen van rekening",
         {S("MAALT|50000|205000"), S("UITST|20000|246000")}, 287000},
        {"TArtTotaalRekAdmLevRubForm", "L1", 4, "Rubriektotalen leveringen van rekening",
         {S("MAALT|80000|264000"), S("UITST|10000|26000")}, 82000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse);
        auto* form = Open<TArtTotaalRekForm>(c.Klasse);
        ASSERT_NE(form, nullptr);
        // The screen itself says whether it works on invoices; that decides which lookup takes the
        // book and which total is compared further down.
        const bool facturen = form->Facturen();
        Kies(facturen ? form->LUFacturen : form->LULeveringen, c.Boek);
        // Clears the preselected C1, so that the run covers a single book and the Detailboek
        // parameter names that one alone. With both chosen the per-class screen gives "D1 - C1".
        Kies(form->LUCreditnotas, "");
        ASSERT_TRUE(form->BereidVoor());
        EXPECT_EQ(form->Actie(), c.Actie);
        EXPECT_EQ(form->Titel(), S(c.Titel));
        // Slot 0 carries the book's id, not its code: 2 for D1 and 1 for L1.
        EXPECT_EQ(form->JobData2().at(0).toInt(), facturen ? 2 : 1);
        EXPECT_EQ(form->JobData2().at(4).toInt(), 1);
        EXPECT_EQ(JobRijen(208, form->JobId(), "J_TEXT1, J_CURRENCY1, J_CURRENCY2"), c.Rijen);
        // Invoice screens total what was paid, delivery screens what was invoiced. The 82000 for
        // L1 is therefore less than the 290000 its article rows add up to.
        EXPECT_EQ(facturen ? form->Betaald() : form->Gefactureerd(), Currency::FromRaw(c.Totaal));
        const QStringList params = form->AfdrukParameters();
        EXPECT_EQ(Param(params, S("Detailboek")), S("Detailboek : %1").arg(S(c.Boek)));
        EXPECT_EQ(Param(params, S("Instelling")), S("De Zonnebloem "));
        EXPECT_EQ(Param(params, S("Klas")), S("Klas : alle klassen"));
        // A second print cleans the first one's totals.
        ASSERT_TRUE(form->BereidVoor());
        // The run before this used the same job number, so rows left from it would appear here
        // twice or with doubled amounts.
        EXPECT_EQ(JobRijen(208, form->JobId(), "J_TEXT1, J_CURRENCY1, J_CURRENCY2"), c.Rijen);
        // Kinds 1 and 2 use the article report, 3 and 4 the rubric report. Kind 2 passes because
        // both sides of the comparison are false; kind 4 passes that too and is stopped by the
        // limit of 2.
        const QString tekst = PdfTekst(form, facturen == (c.Actie == 1) && c.Actie <= 2 ? "Artikeltotalen per rekening"
                                                                                          : "Rubriektotalen per rekening");
        EXPECT_TRUE(tekst.contains(S(c.Titel))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("MAALT")) || tekst.contains(S("WARM"))) << tekst.toStdString();
        // Read before closing, because the form may no longer be used after CloseForm.
        const int job = form->JobId();
        EXPECT_TRUE(form->CloseForm());
        // No job type in the condition, so rows of the group job 202 under this number must be
        // gone as well as those of job 208.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    }
}

// The refusals share one message, so a test on the text alone does not tell which rule stopped the
// run; the choices set just before decide that.
TEST_F(TotalenTest, BooksOfTheWrongKindOrTwoIdentificationTypesAreRefused)
{
    auto* form = Open<TArtTotaalRekForm>("TArtTotaalRekAdmFacForm");
    ASSERT_NE(form, nullptr);
    // D2 (staff) with C1 (pupils): two identification types.
    EXPECT_EQ(form->LUFacturen->Text(), S("D2"));
    // Empties the recorded dialogs, so the comparison with a list of one text also proves that a
    // single message was shown.
    FDialogs.Clear();
    EXPECT_FALSE(form->BereidVoor());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(Totaalregels::GegevensInvullen)});
    // No account period.
    Kies(form->LUFacturen, "D1");
    Kies(form->LURekeningperiode, "");
    FDialogs.Clear();
    // Goes through Print instead of BereidVoor, to show that the print command stops at the same
    // check and leaves no rows of job 208.
    form->Print();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(Totaalregels::GegevensInvullen)});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 208").arg(form->JobId())).toInt(), 0);
    delete form;

    auto* klas = Open<TArtTotaalKlasForm>("TArtTotaalKlasAdmFacForm");
    ASSERT_NE(klas, nullptr);
    // C1 is still selected here, yet the run is refused: a credit note book does not replace the
    // invoice book.
    Kies(klas->LUFacturen, "");
    FDialogs.Clear();
    EXPECT_FALSE(klas->BereidVoor());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(Totaalregels::GegevensInvullen)});
    delete klas;
}

// Follows the groups from refusal to use: no book, then D1 with its groups loaded, one group
// ticked and printed, and at last a book of another type that makes the loaded groups invalid.
TEST_F(TotalenTest, TheGroupsNeedABookAndNarrowTheTotalsToTheTickedGroups)
{
    auto* form = Open<TArtTotaalRekForm>("TArtTotaalRekAdmFacForm");
    ASSERT_NE(form, nullptr);
    Kies(form->LUFacturen, "");
    Kies(form->LUCreditnotas, "");
    form->CBSelectieGroepen->setCurrentIndex(0);
    EXPECT_TRUE(form->PCMain->isTabVisible(1));
    FDialogs.Clear();
    // Moving to the tab is what triggers the check. The message comes up and the screen goes back
    // to the first tab, so the groups tab never stays open without groups.
    form->PCMain->setCurrentIndex(1);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(Totaalregels::GroepenZonderBoek)});
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    EXPECT_FALSE(form->Opladen());

    Kies(form->LUFacturen, "D1");
    form->PCMain->setCurrentIndex(1);
    ASSERT_TRUE(form->Opladen());
    // This is the data of the group job 202, kept apart from JobData2, which belongs to the totals
    // job.
    const QVariantList& w = form->JobData();
    EXPECT_EQ(w.at(0).toString(), S("L"));
    EXPECT_EQ(w.at(2).toInt(), 0);
    EXPECT_EQ(w.at(3).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(w.at(4).toBool(), true);
    EXPECT_EQ(w.at(5).toInt(), -1);
    EXPECT_EQ(w.at(7).toInt(), 2);
    // 30 December 1899 is day zero of a Delphi TDateTime.
    EXPECT_EQ(w.at(8).toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(form->LBAantal->text(), S("3"));
    // Tick 1A only: the invoices of Marie and Arthur.
    TDataSet* groepen = form->CDSGroepen;
    ASSERT_TRUE(groepen->Locate(S("IG_CODE"), S("1A")));
    // The tick is set in the client dataset of the screen, and Post keeps it there; the server
    // receives it when BereidVoor runs, as the query on job 202 below confirms.
    groepen->Edit();
    groepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    groepen->Post();
    ASSERT_TRUE(form->BereidVoor());
    // 0 here against 1 in the runs without ticked groups: the job has to limit itself to the
    // marked rows of job 202.
    EXPECT_EQ(form->JobData2().at(4).toInt(), 0);
    // WARM is Marie's 41000 plus Arthur's 82000, together 123000; ZOO is Marie's 123000 alone.
    // Lotte is in 6A and drops out.
    EXPECT_EQ(JobRijen(208, form->JobId(), "J_TEXT1, J_CURRENCY1, J_CURRENCY2"),
              (QStringList{S("WARM|30000|123000"), S("ZOO|10000|123000")}));
    // Marie's payment alone, since Arthur paid nothing; the 205000 that Lotte paid is left out
    // along with her group.
    EXPECT_EQ(form->Betaald(), Currency::FromRaw(82000));
    // The mark reached the server with the print.
    EXPECT_EQ(Rows(S("SELECT J_TEXT1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 202 AND J_BOOLEAN1 = '+'")
                       .arg(form->JobId())),
              QStringList{S("1A")});
    // A book of another identification type drops the groups.
    Kies(form->LUFacturen, "D2");
    EXPECT_FALSE(form->Opladen());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 202").arg(form->JobId())).toInt(),
              0);
    delete form;
}

// Runs job 209 twice: on invoices with amounts and on deliveries with counts. Both land in
// J_CURRENCY1, so the print choice decides what that column means.
TEST_F(TotalenTest, TheArticlesPerClassInCountsOrAmounts)
{
    auto* form = Open<TArtTotaalKlasForm>("TArtTotaalKlasAdmFacForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBNieuwePagina->currentText(), S("Ja"));
    EXPECT_EQ(form->CBAlleLeerlingen->currentText(), S("Ja"));
    EXPECT_EQ(form->CBVolgorde->currentText(), S("Naam"));
    EXPECT_EQ(form->CBAfdruk->currentText(), S("Aantallen"));
    form->CBAlleLeerlingen->setCurrentIndex(1);
    // Switches from "Aantallen" to amounts, which makes slot 9 of the job data 2. The delivery run
    // below leaves the choice alone and expects 1.
    form->CBAfdruk->setCurrentIndex(1);
    ASSERT_TRUE(form->BereidVoor());
    const QVariantList& w = form->JobData2();
    ASSERT_EQ(w.size(), 10);
    // D1 and C1 by id, then the account period and the date. The values are compared as text, so a
    // different integer type in the variant does not matter.
    const QVariantList verwacht{2, 4, 1891, QDate(2026, 12, 17), 1, 0, 1, 0, 1, 2};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(w.at(i).toString(), verwacht.at(i).toString()) << i;
    // Without group selection the groups were built again.
    EXPECT_TRUE(form->Opladen());
    // Split by pupil these are the totals of job 208 for D1: WARM 41000 + 82000 + 82000 = 205000
    // and ZOO 123000 + 123000 = 246000.
    EXPECT_EQ(JobRijen(209, form->JobId(), "J_LONGTEXT1, J_LONGTEXT2, J_TEXT1, J_CURRENCY1"),
              (QStringList{S("1A|Claes Marie|WARM|41000"), S("1A|Claes Marie|ZOO|123000"),
                           S("1A|Goossens Arthur|WARM|82000"), S("6A|Peeters Lotte|WARM|82000"),
                           S("6A|Peeters Lotte|ZOO|123000")}));
    const QStringList params = form->AfdrukParameters();
    EXPECT_EQ(Param(params, S("Detailboek")), S("Detailboek : D1 - C1"));
    EXPECT_EQ(Param(params, S("FrmAmt")), S("###0.00"));
    EXPECT_EQ(Param(params, S("Titel")), S("Artikeltotalen per klas"));
    // Account period first and school year second, the reverse of the per-account screens, which
    // give "2026 SJ2627".
    EXPECT_EQ(Param(params, S("Rekening")), S("SJ2627 2026"));
    const QString tekst = PdfTekst(form, "Artikeltotalen per klas");
    for (const char* deel : {"Artikeltotalen per klas SJ2627 2026", "Claes Marie", "Goossens Arthur", "Peeters Lotte"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();

    // In counts, of the deliveries.
    delete form;
    auto* lev = Open<TArtTotaalKlasForm>("TArtTotaalKlasAdmLevForm");
    ASSERT_NE(lev, nullptr);
    lev->CBAlleLeerlingen->setCurrentIndex(1);
    ASSERT_TRUE(lev->BereidVoor());
    EXPECT_EQ(lev->JobData2().at(0).toInt(), 1);
    // A delivery run has no credit note book, and this screen sends -1 for that.
    EXPECT_EQ(lev->JobData2().at(1).toInt(), -1);
    EXPECT_EQ(lev->JobData2().at(9).toInt(), 1);
    // Counts per pupil that add up to the L1 rows of job 208: WARM 10000 + 20000 + 20000 + 10000 =
    // 60000, SOEP 20000 and ZWEM 10000.
    EXPECT_EQ(JobRijen(209, lev->JobId(), "J_LONGTEXT2, J_TEXT1, J_CURRENCY1"),
              (QStringList{S("Jacobs Lars|WARM|10000"), S("Janssens Wout|SOEP|20000"), S("Janssens Wout|WARM|20000"),
                           S("Janssens Wout|ZWEM|10000"), S("Maes Noor|WARM|20000"), S("Willems Seppe|WARM|10000")}));
    const int job = lev->JobId();
    EXPECT_TRUE(lev->CloseForm());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// Job 215 gives one row for each pupil with something open: invoiced, paid and the difference
// between them. A fully paid pupil has no row and no line in the PDF.
TEST_F(TotalenTest, TheOpenAmountsPerClass)
{
    auto* form = Open<TArtTotaalKlasForm>("TArtTotaalKlasAdmFacOpenForm");
    ASSERT_NE(form, nullptr);
    // The choice between counts and amounts is hidden, because this list consists of amounts.
    EXPECT_FALSE(form->CBAfdruk->isVisibleTo(form));
    form->CBAlleLeerlingen->setCurrentIndex(1);
    ASSERT_TRUE(form->BereidVoor());
    // The open amounts have their own job data, with eleven values. Slot 8 is the target group, -1
    // while none is in use, and the last slot is the school year as text.
    const QVariantList& w = form->JobData3();
    ASSERT_EQ(w.size(), 11);
    const QVariantList verwacht{2, 4, 1891, QDate(2026, 12, 17), 1, 0, 1, 0, -1, 1, S("2026")};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(w.at(i).toString(), verwacht.at(i).toString()) << i;
    // Lotte paid all; Marie half; Arthur nothing.
    EXPECT_EQ(JobRijen(215, form->JobId(), "J_LONGTEXT1, J_LONGTEXT2, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3"),
              (QStringList{S("1A|Claes Marie|164000|82000|82000"), S("1A|Goossens Arthur|82000|0|82000")}));
    const QStringList params = form->AfdrukParameters();
    EXPECT_EQ(Param(params, S("FrmAmt")), S("#,###,##0.00"));
    EXPECT_EQ(Param(params, S("Titel")), S("Openstaande per klas"));
    const QString tekst = PdfTekst(form, "Openstaande per klas");
    for (const char* deel : {"Openstaande per klas", "Claes Marie", "Goossens Arthur"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("Peeters Lotte"))) << tekst.toStdString();

    // Without account period: the school year's (-1), or every one (-2).
    Kies(form->LURekeningperiode, "");
    ASSERT_TRUE(form->BereidVoor());
    // The period lookup is empty but the year field still holds 2026, so the run falls back on the
    // school year.
    EXPECT_EQ(form->RekId(), -1);
    EXPECT_EQ(Param(form->AfdrukParameters(), S("Rekening")), S("2026"));
    form->EDSchooljaar->clear();
    ASSERT_TRUE(form->BereidVoor());
    // With the year cleared too there is nothing left to limit the run by, and -2 stands for all
    // account periods.
    EXPECT_EQ(form->RekId(), -2);
    // A single blank and not an empty string; Param would give "<geen>" if the parameter were
    // missing.
    EXPECT_EQ(Param(form->AfdrukParameters(), S("Rekening")), S(" "));
    delete form;
}

// Book 2 is D1 and book 4 is C1. They get different target groups, 71 and 72, so the number in
// slot 8 shows which of the two books supplied it.
TEST_F(TotalenTest, WithTargetGroupsTheOpenAmountsTakeTheInvoiceBooksElseTheCreditNoteBooks)
{
    Exec(S("UPDATE FACTDOSSIER SET DS_USETARGETGROUPIG = '+'"));
    Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = 71 WHERE DB_ID = 2"));
    Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = 72 WHERE DB_ID = 4"));
    auto* form = Open<TArtTotaalKlasForm>("TArtTotaalKlasAdmFacOpenForm");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->BereidVoor());
    // Both books have a target group here, and that of the invoice book wins.
    EXPECT_EQ(form->JobData3().at(8).toInt(), 71);
    delete form;
    Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = NULL WHERE DB_ID = 2"));
    form = Open<TArtTotaalKlasForm>("TArtTotaalKlasAdmFacOpenForm");
    ASSERT_NE(form, nullptr);
    TDataSet* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet();
    // Closing and opening reads the books again, so the lookups below choose from rows in which D1
    // no longer has target group 71.
    boeken->Close();
    boeken->Open();
    Kies(form->LUFacturen, "D1");
    Kies(form->LUCreditnotas, "C1");
    ASSERT_TRUE(form->BereidVoor());
    EXPECT_EQ(form->JobData3().at(8).toInt(), 72);
    delete form;
}

// Uses TEST without the fixture: these functions work on their arguments alone, so no server or
// screen is needed.
TEST(Totaalregels, TheClassParameterAndTheAccountPeriodOfARun)
{
    using namespace Totaalregels;
    EXPECT_EQ(KlasParameter(false, S("L"), {}), S("Klas : alle klassen"));
    EXPECT_EQ(KlasParameter(false, S("P"), {}), S("Groep : alle"));
    // A pupil's class group without its last five characters.
    EXPECT_EQ(KlasParameter(true, S("L"), {S(" 6A 2026 "), S("1A 2026")}), S("Klas : 6A/1A"));
    // Staff groups are trimmed but not shortened; taking off five characters would leave just "K"
    // of "KEUKEN".
    EXPECT_EQ(KlasParameter(true, S("P"), {S(" KEUKEN "), S("ONDERH")}), S("Groep : KEUKEN/ONDERH"));
    // A selection without any group gives one blank, not the text for all classes.
    EXPECT_EQ(KlasParameter(true, S("L"), {}), S(" "));
    QStringList veel;
    // Each name is padded to two digits and ends in five characters that are cut off again, so
    // "KLAS00xxxxx" becomes "KLAS00".
    for (int i = 0; i < 60; ++i)
        veel << S("KLAS%1xxxxx").arg(i, 2, 10, QLatin1Char('0'));
    const QString lang = KlasParameter(true, S("L"), veel);
    // Uncut, the text would have 7 + 60 * 6 + 59 = 426 characters, so this proves the limit of
    // 254.
    EXPECT_EQ(lang.size(), 254);
    EXPECT_TRUE(lang.startsWith(S("Klas : KLAS00/KLAS01/"))) << lang.toStdString();

    EXPECT_EQ(RekId(true, 1891, S("2026")), 1891);
    EXPECT_EQ(RekId(true, -1, S("2026")), -1);
    // Two digits do not count as a school year, so the result is the same -2 as for a cleared year
    // field.
    EXPECT_EQ(RekId(true, -1, S("26")), -2);
    EXPECT_EQ(RekId(false, -1, S("2026")), -1);
    // The apostrophe in the book code is doubled, so D'1 comes out as D''1.
    EXPECT_EQ(DetailboekParameter(true, S("D'1"), QString(), QString(), true), S("Detailboek : D''1"));
    EXPECT_EQ(DetailboekParameter(true, QString(), S("C1"), QString(), true), S("Detailboek : C1"));
    // This call and the next differ in the last argument alone: it decides whether a run without
    // books reads "alle" or stays blank after the colon.
    EXPECT_EQ(DetailboekParameter(false, QString(), QString(), QString(), true), S("Detailboek : alle"));
    EXPECT_EQ(DetailboekParameter(false, QString(), QString(), QString(), false), S("Detailboek : "));
}

} // namespace
