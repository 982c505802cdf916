// The childcare fiscal attest on the demo school (care books OPV and OPB of
// main group 2): the book list of job 223 and its three checks, the period
// and amount checks with their pages, the care-parameter day rate, the
// report actions and print parameters, the attests and control lists as
// PDF, the mailing run with a recording transport and the tax file of
// 281.86 fiches with its error list.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Testtools.h"
#include "Typing.h"
#include "attest/Frmopvang.h"
#include "school/Schooljobs.h"
#include "report/Reportoutput.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "widgets/Formmanager.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

// Works the childcare attest form the way a user does and checks its dialogs, job values, PDF
// text, mails and XML file. SetUp loads the modules and stores mail settings, after which Open
// puts the form on main group 2 and swaps the mail transport for one that adds to FMails. Vul
// enters a selection that passes the checks, and a test then changes the one thing it is about.
// Reports run through Pdf, which returns the text of a fresh file in FDir, and JobData shows the
// values the latest run was given.
class OpvangattestTest : public TModuleTest
{
protected:
    OpvangattestTest() : TModuleTest("OpvangattestTest") {}
    // The form's book list comes from a school job, so the test's own server has to know these
    // jobs.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // The mailing needs a host and a sender address. Nothing goes to this host, because Open
        // replaces the transport.
        TSMTPSettings smtp;
        smtp.Host = S("smtp.example.be");
        smtp.SenderAddress = S("secretariaat@example.be");
        Screenmailer::SaveSettings(smtp);
    }

    // The main group is located before the form is shown, and the tests rely on its book list
    // being that of group 2. The result is null after a recorded failure; otherwise the test
    // deletes the form itself.
    TOpvangForm* Open()
    {
        auto* form = dynamic_cast<TOpvangForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TOpvangForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        if (auto* groep = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            EXPECT_TRUE(groep->MainDataSet()->Locate(S("MG_ID"), 2));
        }
        form->show();
        // The lambda keeps a pointer to the fixture and stores a copy of each message, so a mail
        // can still be examined after the run that made it.
        form->Mailer().Transport = [this](const TSMTPSettings&, const TMailMessage& message) { FMails << message; };
        return form;
    }

    // Clears first because typing adds to the present text. Typing is used instead of setText so
    // that the edit's own input rules take part, such as dropping the dots of an enterprise
    // number.
    static void Zet(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        Typing::Type(edit, text);
    }

    // The period 2023, the care characteristic and both care books ticked.
    static void Vul(TOpvangForm* form, bool financieel = true, bool verkoop = true)
    {
        Zet(form->EVanJaar, S("2023"));
        Zet(form->EVanMaand, S("1"));
        Zet(form->ETotJaar, S("2023"));
        Zet(form->ETotMaand, S("12"));
        Zet(form->EPos[0], S("OPV"));
        Zet(form->EOpvang[0], S("Opvang Sint-Michiels"));
        Zet(form->EOpvang[1], S("0207437468"));
        Zet(form->EOpvang[2], S("Kerkplein"));
        Zet(form->EOpvang[3], S("3"));
        Zet(form->EOpvang[4], S("9050"));
        Zet(form->EOpvang[5], S("Gentbrugge"));
        // OPV is the sales book and OPB the financial one. Other books keep their tick as it is.
        // An ASSERT that fails here leaves Vul only, not the test that called it.
        for (auto& [code, aan] : {std::pair{"OPV", verkoop}, std::pair{"OPB", financieel}}) {
            ASSERT_TRUE(form->CDSBoeken->Locate(S("DB_CODE"), S(code))) << code;
            form->CDSBoeken->Edit();
            // Ticks are stored as "+" and "-", and the change counts once the record is posted.
            form->CDSBoeken->FieldByName(S("J_BOOLEAN1"))->SetValue(aan ? S("+") : S("-"));
            form->CDSBoeken->Post();
        }
    }

    // The counter gives each export its own file, so an earlier PDF cannot pass for a new one.
    // When no file appears the text is empty: a check that a name is absent would then hold as
    // well, which is why it needs a check beside it for something that must be present.
    QString Pdf(TOpvangForm* form, const char* rapport)
    {
        const QString file = FDir.filePath(S("%1.pdf").arg(++FTeller));
        form->ReportExport(S(rapport), S("PDF"), file, false);
        return QFile::exists(file) ? Pdftext::Text(file) : QString();
    }

    static QString Param(const QStringList& params, const QString& name)
    {
        for (const QString& p : params)
            if (p.startsWith(name + QLatin1Char('=')))
                return p.mid(name.size() + 1);
        return S("<none>");
    }

    // Grows over all runs within a test, so a test that sends more than once has to clear it in
    // between.
    QList<TMailMessage> FMails;
    QTemporaryDir FDir;
    int FTeller = 0;
};

TEST(OpvangattestRegels, TheMaximumDayRateTextCountsInCents)
{
    // Comma and point both separate the decimals, and digits after the second decimal are cut, not
    // rounded: 15,705 gives 1570. An empty text counts as 0, other signs are skipped, and "1.2.3"
    // is read as 1,23 and gives 123.
    const std::pair<const char*, int> gevallen[] = {{"15,70", 1570}, {"15.7", 1570}, {"15", 1500}, {"16", 1600},
                                                    {"15,705", 1570}, {"", 0},       {"€ 12,5", 1250}, {"1.2.3", 123}};
    for (const auto& [tekst, cent] : gevallen)
        EXPECT_EQ(TOpvangForm::MaxDagtariefInCent(S(tekst)), cent) << tekst;
}

TEST(OpvangattestRegels, TheReportNameGivesTheAction)
{
    // These numbers return at position 39 of the job values. The detailed and grouped lists give 2
    // and 3, the list of days 4 even with the manual flag, the attest 5 or 6, and an unknown name
    // falls back to 1.
    const std::tuple<const char*, bool, int> gevallen[] = {
        {"Controlelijst per kind per artikel gedetailleerd (per klasgroep)", false, 2},
        {"Controlelijst per kind per artikel gegroepeerd (alfabetisch)", false, 3},
        {"Controlelijst dagen opvang per kind (per klasgroep)", true, 4},
        {"Fiscaal attest (alfabetisch)", false, 5},
        {"Fiscaal attest (per klasgroep)", true, 6},
        {"Iets anders", false, 1}};
    for (const auto& [naam, manueel, actie] : gevallen)
        EXPECT_EQ(TOpvangForm::ActieVoorRapport(S(naam), manueel), actie) << naam;
}

TEST(OpvangattestRegels, TheFileNameFollowsTheIncomeYear)
{
    // An empty name gets the standard name in the export folder. A name that follows the pattern
    // keeps its own folder and only changes year, here 2022 into 2023. A name the user made up
    // gives an empty result: there is nothing to propose.
    EXPECT_EQ(TOpvangForm::BestandsnaamVoorstel(QString(), 2023, S("/tmp/export")), S("/tmp/export/kinderopvang-2023.xml"));
    EXPECT_EQ(TOpvangForm::BestandsnaamVoorstel(S("/data/elders/kinderopvang-2022.xml"), 2023, S("/tmp/export")),
              S("/data/elders/kinderopvang-2023.xml"));
    EXPECT_EQ(TOpvangForm::BestandsnaamVoorstel(S("/data/mijnbestand.xml"), 2023, S("/tmp/export")), QString());
}

TEST_F(OpvangattestTest, TheDemoNumbersOfTheAttestsPassTheOutsideChecks)
{
    // The children's and payers' national numbers of the care demo and the
    // care institution's enterprise number the tests use, checked with
    // python3-stdnum.
    QStringList nummers;
    for (const QString& rij : Rows(S("SELECT LL_RIJKSREGISTERNR, LL_RIJKSREGISTERNRLASTENDRAGER FROM LEERLING "
                                     "WHERE LL_ID IN (3, 4, 8) ORDER BY LL_ID")))
        nummers << rij.split(QLatin1Char('|'));
    // Three pupils with two numbers each, their own and the payer's, make six.
    ASSERT_EQ(nummers.size(), 6);
    // With "-c" the first argument after the script is the enterprise number and the rest are
    // national numbers. The script prints the numbers that fail, so empty output means that all of
    // them are valid.
    const QString script = S("import sys\nfrom stdnum.be import nn, vat\n"
                             "bad = [n for n in sys.argv[2:] if not nn.is_valid(n)]\n"
                             "bad += [] if vat.is_valid(sys.argv[1]) else [sys.argv[1]]\n"
                             "print(' '.join(bad))\n");
    QByteArray uit;
    QByteArray fout;
    // The error output of Python is added to the message, so a missing stdnum module can be told
    // from a wrong number.
    ASSERT_TRUE(Testtools::Run(Testtools::Python(), QStringList{S("-c"), script, S("0207437468")} + nummers, uit, &fout))
        << fout.toStdString();
    EXPECT_EQ(QString::fromUtf8(uit).trimmed(), QString());
}

TEST_F(OpvangattestTest, TheBookChecksShowTheirMessagesInTurn)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->JobId(), 0);
    EXPECT_EQ(form->Hoofdgroep(), 2);
    ASSERT_TRUE(form->CDSBoeken->Active());
    QStringList codes;
    for (form->CDSBoeken->First(); !form->CDSBoeken->Eof(); form->CDSBoeken->Next())
        codes << form->CDSBoeken->FieldByName(S("DB_CODE"))->AsString();
    // The order matters as well as the content, because the title further down joins the ticked
    // codes in list order.
    EXPECT_EQ(codes, QStringList({S("BD1"), S("BD2"), S("D3"), S("OPV"), S("BC1"), S("BF1"), S("OPB")}));
    FDialogs.Clear();
    // With nothing ticked all three messages appear in one call: the checks do not stop at the
    // first that fails.
    EXPECT_FALSE(form->TestDetailboek());
    EXPECT_EQ(FDialogs.Texts(), QStringList({S("Gelieve een detailboek te selecteren"),
                                             S("Gelieve minstens één financieel detailboek te selecteren"),
                                             S("Gelieve minstens één detailboek verkopen te selecteren")}));
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgDetailboeken);

    // Ticks OPB but not OPV, which leaves just the message about the sales books.
    Vul(form, true, false);
    FDialogs.Clear();
    EXPECT_FALSE(form->TestDetailboek());
    EXPECT_EQ(FDialogs.Texts(), QStringList({S("Gelieve minstens één detailboek verkopen te selecteren")}));
    Vul(form);
    FDialogs.Clear();
    EXPECT_TRUE(form->TestDetailboek());
    // Both ticked books are named, so a title of "OPV, OPB" also shows that the second Vul ticked
    // OPV again.
    EXPECT_EQ(form->Titel(), S("OPV, OPB"));
    EXPECT_EQ(FDialogs.Count(), 0);
    // The form was created without a parent, so the test has to delete it. That must happen while
    // the fixture still exists, since the transport refers to it.
    delete form;
}

TEST_F(OpvangattestTest, ThePeriodAndAmountChecksStopOnTheirPage)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    // Within the year 2023 month 9 comes after month 8, so the message names both year and month.
    Zet(form->EVanMaand, S("9"));
    Zet(form->ETotMaand, S("8"));
    FDialogs.Clear();
    EXPECT_FALSE(form->TestPeriode());
    EXPECT_EQ(FDialogs.Last().Text, S("'Vanaf' jaar en maand > 'Tot met' jaar en maand"));
    // With 2022 as the last year the years alone are already wrong, and that message takes the
    // place of the one on months.
    Zet(form->ETotJaar, S("2022"));
    EXPECT_FALSE(form->TestPeriode());
    EXPECT_EQ(FDialogs.Last().Text, S("'Vanaf' jaar > 'Tot met' jaar"));
    Zet(form->ETotJaar, S("2023"));
    Zet(form->ETotMaand, S("13"));
    // Moved to another page first, so that landing on the selections page must be the work of
    // Controles.
    form->PCMain->setCurrentIndex(TOpvangForm::pgDetailboeken);
    EXPECT_FALSE(form->Controles());
    EXPECT_EQ(FDialogs.Last().Text, S("Ongeldige maand"));
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgSelecties);
    Zet(form->ETotMaand, S("12"));
    Zet(form->EVanMaand, S("1"));

    // The options form a chain: the average releases the maximum option, and that one releases the
    // maximum amount.
    form->CBGemiddeld->setChecked(true);
    EXPECT_TRUE(form->CBMaximum->isEnabled());
    // 15,80 is 1580 cents against a day rate of 1570, so it is ten cents too high. The message
    // gives the rate with the first day of the period.
    Zet(form->EGemiddeld, S("15,80"));
    EXPECT_FALSE(form->Controles());
    EXPECT_EQ(FDialogs.Last().Text,
              S("Het gemiddeld bedrag per dag mag niet groter zijn dan het maximum dagtarief (15,70 op 01/01/2023)"));
    // A refused amount stays in the edit, so the user can correct it.
    EXPECT_EQ(form->EGemiddeld->text(), S("15,80"));
    Zet(form->EGemiddeld, S("0"));
    EXPECT_FALSE(form->Controles());
    EXPECT_EQ(FDialogs.Last().Text, S("Het gemiddeld bedrag per dag moet groter zijn dan nul"));
    Zet(form->EGemiddeld, S("12,5"));
    // The option is ticked but no maximum has been typed, which makes the amount invalid.
    form->CBMaximum->setChecked(true);
    EXPECT_TRUE(form->EMaximum->isEnabled());
    EXPECT_FALSE(form->Controles());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Ongeldig maximumbedrag ("))) << FDialogs.Last().Text.toStdString();
    // Dropping the average also unticks and disables what depends on it. Controles then passes
    // although the maximum is still not filled in, because it no longer counts.
    form->CBGemiddeld->setChecked(false);
    EXPECT_FALSE(form->CBMaximum->isChecked());
    EXPECT_FALSE(form->EMaximum->isEnabled());
    EXPECT_TRUE(form->Controles());

    // The manual entry needs a child, on its own page.
    form->CBManueel->setCurrentIndex(0);
    // Index 0 turns manual entry on, which brings up its own page and hides the Belcotax page.
    EXPECT_TRUE(form->PCMain->isTabVisible(TOpvangForm::pgManueel));
    EXPECT_FALSE(form->PCMain->isTabVisible(TOpvangForm::pgBelcotax));
    EXPECT_FALSE(form->TestManueel(S("Fiscaal attest (alfabetisch)")));
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een leerling te selecteren op het tabblad 'Manuele ingave...'"));
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgManueel);
    // A control list needs no chosen child, so the same form that was just refused for the attest
    // passes here.
    EXPECT_TRUE(form->TestManueel(S("Controlelijst dagen opvang per kind (alfabetisch)")));
    Zet(form->ECode2, S("4"));
    // The pupil is looked up when editing finishes, which Qt signals on Enter or loss of focus.
    // Typing brings neither, so the signal is sent by hand.
    Q_EMIT form->ECode2->editingFinished();
    EXPECT_EQ(form->Kind(), 4);
    // Both code edits stand for the same child: a code entered in one also appears in the other.
    EXPECT_EQ(form->ECode->text(), S("4"));
    EXPECT_TRUE(form->TestManueel(S("Fiscaal attest (alfabetisch)")));
    form->ECode->clear();
    Q_EMIT form->ECode->editingFinished();
    // Minus one stands for no child and is also the value the job gets at position 36 in that
    // case.
    EXPECT_EQ(form->Kind(), -1);
    delete form;
}

TEST_F(OpvangattestTest, TheEditRulesOfNumbersAndAmounts)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Zet(form->EOpvang[1], S("0207.437.468"));
    EXPECT_EQ(form->EOpvang[1]->text(), S("0207437468"));
    // Without its dots this is twelve digits, and the edit keeps the first ten.
    Zet(form->EAfzender[0], S("0207.437.468.99"));
    EXPECT_EQ(form->EAfzender[0]->text(), S("0207437468"));
    // The governing body's number (a column of ten) is filled without its dots.
    Exec(S("UPDATE INRICHTENDEMACHT SET IM_ONDERNEMINGSNUMMER = '207.437.46' WHERE IM_ID = 1"));
    form->CBUitDatabase->setChecked(true);
    EXPECT_EQ(form->EAfzender[1]->text(), S("Scholengroep Zonnedal vzw"));
    // The ten characters of "207.437.46" hold two dots, which leaves eight digits. They are not
    // padded, and they replace the number typed before the box was ticked.
    EXPECT_EQ(form->EAfzender[0]->text(), S("20743746"));
    // Amounts take digits and "," only.
    for (QLineEdit* edit : {form->EGemiddeld, form->EMaximum}) {
        // The validator is asked directly because typing would just drop a refused key. Anything
        // short of Acceptable counts as refused. The text and position are variables since
        // validate takes them by reference.
        const QValidator* v = edit->validator();
        ASSERT_NE(v, nullptr);
        for (const auto& [tekst, goed] : {std::pair{"12,5", true}, std::pair{"12.5", false}, std::pair{"12a", false}}) {
            QString t = S(tekst);
            int pos = 0;
            EXPECT_EQ(v->validate(t, pos) == QValidator::Acceptable, goed) << tekst;
        }
    }
    delete form;
}

TEST_F(OpvangattestTest, TheMaximumDayRateParameterGoesIntoTheJob)
{
    // Changed before the form is opened, so the new rate is there however early the form reads it.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '16' WHERE P_TYPE = 'OPVG' AND P_CODE = 'MXDT'"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->MaxDagtarief(), S("16"));
    Vul(form);
    // Fills the job values without running a report. Reports read them by position, so adding or
    // moving one shifts the meaning of those after it; the size of 42 guards against that.
    form->VulJobData(S("Fiscaal attest (alfabetisch)"), false);
    const QVariantList& w = form->JobData();
    ASSERT_EQ(w.size(), 42);
    // The rate travels in cents: the text "16" becomes 1600.
    EXPECT_EQ(w.at(11), QVariant(1600));
    EXPECT_EQ(w.at(0), QVariant(2023));
    EXPECT_EQ(w.at(3), QVariant(12));
    // The main group goes along as a 64-bit number, unlike the plain integers around it.
    EXPECT_EQ(w.at(4), QVariant(qint64(2)));
    EXPECT_EQ(w.at(5), QVariant(S("OPV")));
    EXPECT_EQ(w.at(14), QVariant(3));
    EXPECT_EQ(w.at(36), QVariant(-1));
    EXPECT_EQ(w.at(39), QVariant(5));
    // This minus one is text, whereas the one at position 36 is a number.
    EXPECT_EQ(w.at(40), QVariant(S("-1")));
    form->VulJobData(S("Fiscaal attest (alfabetisch)"), true);
    // For the same report the manual flag turns the 3 at position 14 into a 2.
    EXPECT_EQ(form->JobData().at(14), QVariant(2));
    delete form;
}

TEST_F(OpvangattestTest, TheAlphabeticalAttestLeavesTheMailedOnesOut)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    const QString tekst = Pdf(form, "Fiscaal attest (alfabetisch)");
    EXPECT_EQ(form->JobData().at(39), QVariant(5));
    const QStringList params = form->AfdrukParameters(S("Fiscaal attest (alfabetisch)"));
    // The sort order goes to the report as a list of fields: the name alone for the alphabetical
    // attest, the class group in front of it for the other.
    EXPECT_EQ(Param(params, S("J_Text6LL_NaamSort")), S("LL_NaamSort"));
    EXPECT_EQ(Param(params, S("Erkend3")), S("+"));
    EXPECT_EQ(Param(params, S("Erkend1")), S("-"));
    EXPECT_EQ(Param(params, S("Titel2")), S("OPV, OPB"));
    EXPECT_EQ(Param(form->AfdrukParameters(S("Fiscaal attest (per klasgroep)")), S("J_Text6LL_NaamSort")),
              S("J_Text6, LL_NaamSort"));
    // Lars Jacobs: 2 days in March, 40,00 invoiced, 20,00 paid; Arthur
    // Goossens: 1 day in September, paid 25,00 but capped at 15,70.
    for (const char* deel : {"Jacobs Lars", "Jacobs Koen", "Goossens Arthur", "Goossens An", "13/03/2023",
                             "14/03/2023", "20.00", "15.70", "Opvang Sint-Michiels"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
    // Noor's attest goes by mail, so the printed run skips her unless the option below is ticked.
    EXPECT_FALSE(tekst.contains(S("Maes"))) << tekst.toStdString();
    // Comparing the places where the two names occur proves the alphabetical order without pinning
    // the layout.
    EXPECT_LT(tekst.indexOf(S("Goossens Arthur")), tekst.indexOf(S("Jacobs Lars")));

    // Only this option changes between the two exports, so Noor's appearance can be put down to
    // it.
    form->CBOokAfdrukken->setChecked(true);
    const QString alle = Pdf(form, "Fiscaal attest (alfabetisch)");
    EXPECT_TRUE(alle.contains(S("Maes Noor"))) << alle.toStdString();
    // Noor: four days over two quarters, the koek left out.
    EXPECT_TRUE(alle.contains(S("06/03/2023"))) << alle.toStdString();
    EXPECT_TRUE(alle.contains(S("12/09/2023"))) << alle.toStdString();
    delete form;
}

TEST_F(OpvangattestTest, AManualAttestPrintsTheTypedPeriodsOfOneChild)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    form->CBManueel->setCurrentIndex(0);
    form->PCMain->setCurrentIndex(TOpvangForm::pgManueel);
    // Choosing pupil 4 also fills in the name on the page, which shows that the right child was
    // found.
    form->KiesKind(4);
    EXPECT_EQ(form->Kind(), 4);
    EXPECT_EQ(form->EVoornaam2->text(), S("Lars"));
    // Lars's invoiced days lie in March, so a February period in the PDF can only come from this
    // row. The figures agree with each other: 12 days at 10,00 make the 120 received and the
    // total.
    form->DEVan[0]->setDate(QDate(2023, 2, 1));
    form->DETot[0]->setDate(QDate(2023, 2, 28));
    Zet(form->EDagen[0], S("12"));
    Zet(form->EDagtarief[0], S("10,00"));
    Zet(form->EOntvangen[0], S("120"));
    Zet(form->ETotaal, S("120"));
    const QString tekst = Pdf(form, "Fiscaal attest (per klasgroep)");
    // A manual attest runs as action 6 and hands the chosen child to the job, where an automatic
    // one has minus one.
    EXPECT_EQ(form->JobData().at(39), QVariant(6));
    EXPECT_EQ(form->JobData().at(36), QVariant(4));
    for (const char* deel : {"Jacobs Lars", "01/02/2023", "28/02/2023", "12", "120.00"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
    // The other children of the same books must stay out of an attest for a single child.
    EXPECT_FALSE(tekst.contains(S("Goossens"))) << tekst.toStdString();
    delete form;
}

TEST_F(OpvangattestTest, TheControlListsPrintPerChild)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    // Lars's March invoice is paid in part: the lists leave it out until
    // they include the open invoices.
    QString det = Pdf(form, "Controlelijst per kind per artikel gedetailleerd (per klasgroep)");
    EXPECT_EQ(form->JobData().at(39), QVariant(2));
    // Position 13 tells the job whether open invoices are included; it is false until the choice
    // below is made.
    EXPECT_EQ(form->JobData().at(13), QVariant(false));
    for (const char* deel : {"Maes Noor", "Goossens Arthur", "VOOROPV", "NAOPV", "06/03/2023"})
        EXPECT_TRUE(det.contains(S(deel))) << deel << "\n" << det.toStdString();
    EXPECT_FALSE(det.contains(S("Jacobs Lars"))) << det.toStdString();
    EXPECT_FALSE(det.contains(S("13/03/2023"))) << det.toStdString();
    // The biscuit article is on the invoices but is not care, so it may not show up in the list.
    EXPECT_FALSE(det.contains(S("KOEK"))) << det.toStdString();
    // Index 0 is the choice that includes them. Lars and his two March days now join the same
    // list.
    form->CBOpenstaand->setCurrentIndex(0);
    det = Pdf(form, "Controlelijst per kind per artikel gedetailleerd (per klasgroep)");
    EXPECT_EQ(form->JobData().at(13), QVariant(true));
    for (const char* deel : {"Maes Noor", "Jacobs Lars", "Goossens Arthur", "13/03/2023", "14/03/2023"})
        EXPECT_TRUE(det.contains(S(deel))) << deel << "\n" << det.toStdString();
    const QString grp = Pdf(form, "Controlelijst per kind per artikel gegroepeerd (alfabetisch)");
    EXPECT_EQ(form->JobData().at(39), QVariant(3));
    EXPECT_TRUE(grp.contains(S("NAOPV"))) << grp.toStdString();
    const QString dag = Pdf(form, "Controlelijst dagen opvang per kind (per klasgroep)");
    EXPECT_EQ(form->JobData().at(39), QVariant(4));
    // The class group itself must be readable in a list that is ordered by it.
    for (const char* deel : {"Maes Noor", "Jacobs Lars", "Goossens Arthur", "6A"})
        EXPECT_TRUE(dag.contains(S(deel))) << deel << "\n" << dag.toStdString();
    delete form;
}

TEST_F(OpvangattestTest, TheControlListsLeaveTheCareDaysBeyondTheMaximumAgeOutUnlessAsked)
{
    // Noor turns 14 on 1 September 2023: her March days count, her
    // September days lie beyond the maximum age.
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '2009-09-01' WHERE LL_ID = 3"));
    // Opened after the birth date was changed, so the form and its reports work with the new age.
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    // Includes the open invoices, so that age is the one reason left for a day to be missing.
    form->CBOpenstaand->setCurrentIndex(0);
    const QString zonder = Pdf(form, "Controlelijst per kind per artikel gedetailleerd (per klasgroep)");
    // Position 12 tells the job whether days beyond the maximum age are included.
    EXPECT_EQ(form->JobData().at(12), QVariant(false));
    EXPECT_TRUE(zonder.contains(S("06/03/2023"))) << zonder.toStdString();
    EXPECT_FALSE(zonder.contains(S("11/09/2023"))) << zonder.toStdString();
    EXPECT_FALSE(zonder.contains(S("12/09/2023"))) << zonder.toStdString();
    // Arthur's September day is his own: he stays.
    EXPECT_TRUE(zonder.contains(S("18/09/2023"))) << zonder.toStdString();
    // The days per child count Noor's March days only (she comes last).
    QString dagen = Pdf(form, "Controlelijst dagen opvang per kind (alfabetisch)");
    // The text is cut from Noor's name onwards, so the counts of children before her cannot match
    // by accident. Of her four days the two in March remain.
    EXPECT_TRUE(dagen.mid(dagen.indexOf(S("Maes Noor"))).contains(S("2 / 0 / 0 / 0 dagen"))) << dagen.toStdString();

    // Index 0 includes the days beyond the age. September then fills the second count, and "2 / 0
    // / 0 / 0" becomes "2 / 2 / 0 / 0".
    form->CBMaxLeeftijd->setCurrentIndex(0);
    const QString met = Pdf(form, "Controlelijst per kind per artikel gedetailleerd (per klasgroep)");
    EXPECT_EQ(form->JobData().at(12), QVariant(true));
    for (const char* deel : {"06/03/2023", "11/09/2023", "12/09/2023"})
        EXPECT_TRUE(met.contains(S(deel))) << deel << "\n" << met.toStdString();
    dagen = Pdf(form, "Controlelijst dagen opvang per kind (alfabetisch)");
    EXPECT_TRUE(dagen.mid(dagen.indexOf(S("Maes Noor"))).contains(S("2 / 2 / 0 / 0 dagen"))) << dagen.toStdString();
    // The attest itself is not a control list: its periods stay as they were.
    form->CBMaxLeeftijd->setCurrentIndex(1);
    // Needed to see Noor at all, because her attest is otherwise left to the mailing. With the age
    // choice back at index 1 her September day must still be printed.
    form->CBOokAfdrukken->setChecked(true);
    const QString attest = Pdf(form, "Fiscaal attest (alfabetisch)");
    EXPECT_TRUE(attest.contains(S("12/09/2023"))) << attest.toStdString();
    delete form;
}

TEST_F(OpvangattestTest, SendingPutsTheFontSwitchBackAlsoWhenItFails)
{
    // Four runs: the switch on or off beforehand, each with a mailing that succeeds and one that
    // fails.
    for (const bool voordien : {true, false}) {
        for (const bool fout : {false, true}) {
            SCOPED_TRACE(std::string(voordien ? "aan" : "uit") + (fout ? ", mislukt" : ", verzonden"));
            auto* form = Open();
            ASSERT_NE(form, nullptr);
            Vul(form);
            // Preparing fills CDSMail with the mails to send, and the next button ticks all of
            // them. The send button needs at least one tick.
            form->BVoorbereiden->click();
            ASSERT_TRUE(form->CDSMail->Active());
            form->BAlles->click();
            // Set right before sending, so the value that has to return is known.
            Reportoutput::SetExportEmbeddedFonts(voordien);
            // The attest goes as a PDF without embedded fonts.
            QList<bool> tijdensBijlage;
            // The print parameters are collected while the attachment is being made, so this is
            // the moment to read the switch. The list is captured by reference and outlives the
            // form, which is deleted at the end of the same pass.
            form->OnGetPrintParams = [&tijdensBijlage](TQumoForm&, QStringList&) {
                tijdensBijlage << Reportoutput::ExportEmbeddedFonts();
            };
            // Something of the run changes the switch and, the second time, fails.
            form->Mailer().OnConfirmExample = [fout](const QString&, bool, QString&, QStringList&) {
                // Turning the switch during the run means that the old value does not come back by
                // itself: the sending has to remember what it found and write that back.
                Reportoutput::SetExportEmbeddedFonts(!Reportoutput::ExportEmbeddedFonts());
                // The error is raised at the example, before the transport gets a message, which
                // is why no mail at all is expected in that case.
                if (fout)
                    Qumoutils::RaiseClientError(S("Het voorbeeld kon niet getoond worden."));
                return true;
            };
            form->BVerzenden->click();
            EXPECT_EQ(Reportoutput::ExportEmbeddedFonts(), voordien);
            // Asserted, not expected, because reading the first element of an empty list is not
            // allowed.
            ASSERT_FALSE(tijdensBijlage.isEmpty());
            EXPECT_FALSE(tijdensBijlage.first());
            // The busy flag has to drop after a failure too, or the form would still count as
            // sending.
            EXPECT_FALSE(form->Mailer().Sending());
            EXPECT_EQ(FMails.size(), fout ? 0 : 2);
            if (fout) {
                EXPECT_EQ(FDialogs.Last().Text, S("Het voorbeeld kon niet getoond worden."));
            }
            // The list belongs to the fixture, not to the form, and would carry over into the next
            // pass.
            FMails.clear();
            delete form;
        }
    }
    // The switch is shared by the whole program and the last pass leaves it off, so it is turned
    // on again for the tests that follow.
    Reportoutput::SetExportEmbeddedFonts(true);
}

TEST_F(OpvangattestTest, TheMailSendsOneAttestPerTickedRow)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    form->BVoorbereiden->click();
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgOverzicht);
    ASSERT_TRUE(form->CDSMail->Active());
    EXPECT_EQ(form->CDSMail->RecordCount(), 2);
    // Preparing ticks nothing, so there is nothing to send yet.
    EXPECT_FALSE(form->BVerzenden->isEnabled());
    form->BAlles->click();
    EXPECT_TRUE(form->BVerzenden->isEnabled());
    // SelecteerRij works on the current row, so the row has to be located first. Of the two ticked
    // mails only Noor's is left.
    ASSERT_TRUE(form->CDSMail->Locate(S("LL_NAAM"), S("Goossens")));
    form->SelecteerRij(false);
    // Announced before the click, because the question comes up while the click is still being
    // handled.
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    form->BVerzenden->click();
    ASSERT_EQ(FMails.size(), 1);
    const TMailMessage& m = FMails.first();
    // Start and end are checked apart, since the number of the attest stands between them.
    EXPECT_TRUE(m.Subject.startsWith(S("Opvangattest 2023"))) << m.Subject.toStdString();
    EXPECT_TRUE(m.Subject.endsWith(S(" - Maes Noor"))) << m.Subject.toStdString();
    EXPECT_TRUE(m.PlainBody.contains(S("Gelieve in bijlage het opvangattest te vinden voor Maes Noor")));
    ASSERT_EQ(m.To.size(), 1);
    // The address is that of the parent, while subject and text name the child.
    EXPECT_EQ(m.To.first().Address, S("els.maes@example.be"));
    EXPECT_TRUE(m.PlainBody.contains(S("Volgnr van het fiscaal attest: 2023")));
    ASSERT_EQ(m.Attachments.size(), 1);
    EXPECT_TRUE(m.Attachments.first().FileName.startsWith(S("Opvangattest-2023")));
    EXPECT_FALSE(form->Mailer().Sending());
    // After a completed mailing the form returns from the overview to its selections.
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgSelecties);
    delete form;
}

TEST_F(OpvangattestTest, AnEmptyOverviewSaysSo)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    // A characteristic that no article has. Everything else stays valid, so the checks pass and
    // the empty result itself gives the message.
    Zet(form->EPos[0], S("GEEN"));
    form->BVoorbereiden->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen opvangattesten die aan uw selectie voldoen."));
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgSelecties);
    delete form;
}

TEST_F(OpvangattestTest, TheBelcotaxFileAndItsErrors)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    form->SEInkomstenjaar->setValue(2023);
    // Changing the income year proposes a file name by itself.
    EXPECT_TRUE(form->EBestandsnaam->text().endsWith(S("kinderopvang-2023.xml")));
    const QString map = FDir.path();
    Zet(form->EBestandsnaam, map + S("/kinderopvang-2022.xml"));
    // A spin box reports a change only when its value differs. It already stands at 2023, so it
    // goes by way of 2024 to make the form adapt the typed name, which keeps its folder.
    form->SEInkomstenjaar->setValue(2024);
    form->SEInkomstenjaar->setValue(2023);
    EXPECT_EQ(form->EBestandsnaam->text(), map + S("/kinderopvang-2023.xml"));

    // The extension is compared with its case: ".XML" is refused although the rest of the name is
    // right.
    Zet(form->EBestandsnaam, map + S("/kinderopvang-2023.XML"));
    FDialogs.Clear();
    form->BMaakXml->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Bestandsnaam moet .xml extensie hebben"));
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgBelcotax);
    Zet(form->EBestandsnaam, map + S("/kinderopvang-2023.xml"));

    // The sender from the governing body: its contact who signs for it.
    form->CBUitDatabase->setChecked(true);
    EXPECT_EQ(form->EAfzender[1]->text(), S("Scholengroep Zonnedal vzw"));
    // Two spaces stand between surname and first name; the comparison is exact.
    EXPECT_EQ(form->EAfzender[9]->text(), S("Van Damme  Pieter"));
    // Typed after the box was ticked, because ticking fills these fields from the database and
    // would overwrite them.
    Zet(form->EAfzender[0], S("0207437468"));
    Zet(form->EAfzender[7], S("092300002"));
    Zet(form->EAfzender[8], S("pieter.vandamme@zonnedal.be"));
    Zet(form->EAfzender[5], S("9050"));
    Zet(form->EAfzender[6], S("Gentbrugge"));
    Zet(form->EAfzender[2], S("Kerkplein"));
    Zet(form->EAfzender[3], S("1"));
    // Two payers without an address fail their fiche.
    Exec(S("UPDATE LEERLING SET LL_LASTENDRAGERADRES_FK = NULL WHERE LL_ID IN (4, 8)"));
    FDialogs.Clear();
    form->BMaakXml->click();
    // Pupils 4 and 8 cannot get a fiche, but the run goes on and still writes a file for the
    // remaining one.
    ASSERT_FALSE(form->Errors().isEmpty());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Niet alle fiches konden gemaakt worden."))) << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.endsWith(S(" We tonen de fouten op het 'Belcotax XML: errors' tabblad.")));
    EXPECT_TRUE(form->PCMain->isTabVisible(TOpvangForm::pgErrors));
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgErrors);
    EXPECT_EQ(form->LBErrors->count(), form->Errors().size());
    // The name of the error file is derived from the XML file: same folder, same base name, with
    // "_Errors.txt" in place of the extension.
    EXPECT_EQ(form->EErrorBestand->text(), map + S("/kinderopvang-2023_Errors.txt"));
    const QString xml = map + S("/kinderopvang-2023.xml");
    ASSERT_TRUE(QFile::exists(xml));
    // This checks that the XML is well formed, not that it follows a schema. When xmllint cannot
    // be started the result is negative, so a missing tool fails the test as well.
    EXPECT_EQ(QProcess::execute(S("xmllint"), {S("--noout"), xml}), 0);
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhoud = QString::fromUtf8(f.readAll());
    // Case is ignored, so the check does not depend on how the file writes a name.
    EXPECT_TRUE(inhoud.contains(S("MAES"), Qt::CaseInsensitive)) << inhoud.toStdString();
    EXPECT_FALSE(inhoud.contains(S("JACOBS"), Qt::CaseInsensitive)) << form->Errors().join(S("\n")).toStdString();
    EXPECT_FALSE(inhoud.contains(S("GOOSSENS"), Qt::CaseInsensitive)) << form->Errors().join(S("\n")).toStdString();
    // The first run shows the list from its first line, that line selected.
    EXPECT_EQ(form->LBErrors->currentRow(), 0);
    // The item at the top left corner of the view is the first visible line, which shows that the
    // list was not scrolled.
    EXPECT_EQ(form->LBErrors->indexAt(QPoint(0, 0)).row(), 0);
    // The error list reaches the disk through this button; the message alone would not prove it,
    // so the file is looked for too.
    form->BBewaar->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Errorlijst succesvol bewaard"));
    EXPECT_TRUE(QFile::exists(map + S("/kinderopvang-2023_Errors.txt")));
    // The run must clear its own records of type 2 from the job table when it is done.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 223 AND J_TYPERECORD = 2")).toInt(), 0);
    delete form;
}

TEST_F(OpvangattestTest, AnotherRunKeepsTheErrorListsTopAndSelectedLine)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    Zet(form->EBestandsnaam, FDir.filePath(S("kinderopvang-2023.xml")));
    // No sender: the begin records are incomplete; every payer without an
    // address fails its fiche too.
    Exec(S("UPDATE LEERLING SET LL_LASTENDRAGERADRES_FK = NULL WHERE LL_ID IN (3, 4, 8)"));
    form->BMaakXml->click();
    const int regels = form->LBErrors->count();
    ASSERT_GE(regels, 4) << form->Errors().join(S("\n")).toStdString();
    EXPECT_EQ(form->LBErrors->currentRow(), 0);
    // The user scrolls and selects; a second run lands on the same lines.
    form->LBErrors->setFixedHeight(form->LBErrors->sizeHintForRow(0) * 2 + 2 * form->LBErrors->frameWidth());
    // Lets the list take on its new height first, since the range it can scroll over depends on
    // that.
    QCoreApplication::processEvents();
    form->LBErrors->scrollToItem(form->LBErrors->item(2), QAbstractItemView::PositionAtTop);
    form->LBErrors->setCurrentRow(2);
    // Confirms the starting point. Without it, a list that had not scrolled would make the
    // comparison after the second run meaningless.
    ASSERT_EQ(form->LBErrors->indexAt(QPoint(0, 0)).row(), 2);
    // Leaves the error page, so the second run has to bring it back by itself.
    form->PCMain->setCurrentIndex(TOpvangForm::pgBelcotax);
    form->BMaakXml->click();
    EXPECT_EQ(form->LBErrors->count(), regels);
    EXPECT_EQ(form->PCMain->currentIndex(), TOpvangForm::pgErrors);
    EXPECT_EQ(form->LBErrors->currentRow(), 2);
    EXPECT_EQ(form->LBErrors->indexAt(QPoint(0, 0)).row(), 2);
    delete form;
}

} // namespace
