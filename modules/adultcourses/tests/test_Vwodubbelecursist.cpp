// The screen of the records that may describe one adult-education
// participant twice, opened as the menu opens it on the demo school: the
// closed list before a choice, each choice's provider and default report,
// "&Hernieuwen", the links to the participant file and its print.

#include "Frmvwodubbelecursist.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "widgets/Dockform.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QRadioButton>
#include <QTemporaryDir>

// GoogleTest looks for PrintTo through the argument's namespace, so the overload sits inside Qt's
// own macros and is found whether or not Qt is built in a namespace. With it a failed comparison
// shows the text itself in quotes.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Every test gets a new fixture object. The forms have to be registered after the base SetUp,
// because the form manager is asked for them by class name and Open depends on that registration.
class VwodubbelecursistTest : public TModuleTest
{
protected:
    VwodubbelecursistTest() : TModuleTest("VwodubbelecursistTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    // Opens the screen by its registered name. EXPECT is used because an ASSERT cannot return from
    // a function that gives back a pointer; the result may therefore be null, and each test
    // asserts on it before use.
    TVWODubbeleCursistForm* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S("TVWODubbeleCursistForm")); });
        auto* dubbel = dynamic_cast<TVWODubbeleCursistForm*>(form);
        EXPECT_NE(dubbel, nullptr);
        return dubbel;
    }

    // Walks the dataset in its own order, so comparing the result checks the sort order as well as
    // the rows. The walk moves the cursor and leaves it at the end.
    static QStringList Namen(TDataSet* d)
    {
        QStringList namen;
        for (d->First(); !d->Eof(); d->Next())
            namen << d->FieldByName(S("BRONLLNAAM"))->AsString() + S(" ") + d->FieldByName(S("BRONLLVOORNAAM"))->AsString();
        return namen;
    }

    // Writes through the server's session, past the form's datasets. An open list keeps its old
    // rows until a choice or "&Hernieuwen" reads it again.
    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }
};

TEST_F(VwodubbelecursistTest, TheListStaysClosedUntilAChoiceAndEachChoiceHasItsReport)
{
    TVWODubbeleCursistForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Dubbele Cursisten"));
    EXPECT_EQ(form->TabCaption(), S("Dubbele Cursisten"));
    EXPECT_FALSE(form->CDSSelectLeerlingDubbel()->Active());
    EXPECT_FALSE(form->AHernieuwen()->isEnabled());
    EXPECT_EQ(form->DefaultReportName(), S("Lijst Cursisten zonder rijksregisternr"));

    // Two participants of the centre share a national number.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = (SELECT L.LL_RIJKSREGISTERNR FROM LEERLING L WHERE L.LL_ID = 97401) WHERE LL_ID = 97402"));
    // The click goes through the radio button, so the button's own connection is tested too. 97402
    // now carries the number of 97401, which makes exactly one pair: Aydin Sofie and Bogaert Tom.
    form->findChild<QRadioButton*>(S("RBZelfdeRR"))->click();
    TQumoClientDataSet* lijst = form->CDSSelectLeerlingDubbel();
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(lijst->ProvName(), S("DSPSelectLeerlingDubbelRR"));
    EXPECT_TRUE(form->AHernieuwen()->isEnabled());
    EXPECT_EQ(form->DefaultReportName(), S("Lijst Cursisten zelfde rijksregisternr"));
    EXPECT_EQ(Namen(lijst), (QStringList{S("Aydin Sofie"), S("Bogaert Tom")}));
    // Renewing reads the last choice's provider again.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = (SELECT L.LL_RIJKSREGISTERNR FROM LEERLING L WHERE L.LL_ID = 97401) WHERE LL_ID = 97403"));
    // 97403 got the shared number after the list was read. The third name, Ceulemans Ines, can
    // only appear if the action really fetches again, while the provider stays that of the last
    // choice.
    form->AHernieuwen()->trigger();
    EXPECT_EQ(lijst->ProvName(), S("DSPSelectLeerlingDubbelRR"));
    EXPECT_EQ(Namen(lijst), (QStringList{S("Aydin Sofie"), S("Bogaert Tom"), S("Ceulemans Ines")}));

    // Same name, first name and birth date; sorted on name, then first name.
    Exec(S("UPDATE LEERLING SET LL_NAAM = 'Aydin', LL_VOORNAAM = 'Sofie', LL_GEBOORTEDATUM = '1985-04-12' "
           "WHERE LL_ID = 97404"));
    // 97404 becomes a copy of 97401 in name, first name and birth date, so the same text is
    // expected twice. The dataset object is the one used before; only its provider changes.
    form->findChild<QRadioButton*>(S("RBZelfdeNaam"))->click();
    EXPECT_EQ(lijst->ProvName(), S("DSPSelectLeerlingDubbelNaam"));
    EXPECT_EQ(form->DefaultReportName(), S("Lijst Cursisten zelfde naam - voornaam - geboortedatum"));
    EXPECT_EQ(Namen(lijst), (QStringList{S("Aydin Sofie"), S("Aydin Sofie")}));

    form->findChild<QRadioButton*>(S("RBZonderRR"))->click();
    EXPECT_EQ(lijst->ProvName(), S("DSPSelectLeerlingDubbelZRR"));
    EXPECT_EQ(form->DefaultReportName(), S("Lijst Cursisten zonder rijksregisternr"));
    // 97402 has a number and must be absent. An empty list would pass that check as well, so the
    // record count below proves that rows were read.
    EXPECT_FALSE(lijst->Locate(S("LL_ID"), 97402));
    EXPECT_GT(lijst->RecordCount(), 0);
}

TEST_F(VwodubbelecursistTest, TheGridShowsItsColumnsAndLeadsToTheParticipantFile)
{
    TVWODubbeleCursistForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Kies takes the number of the choice: 0 is without a number, 1 the same number, 2 the same
    // name. A choice is needed first, since the list is closed until then and has no rows to show.
    form->Kies(0);
    QStringList kolommen;
    for (const QString& veld : form->Grid()->VisibleColumns())
        kolommen << form->CDSSelectLeerlingDubbel()->FieldByName(veld)->GridCaption();
    EXPECT_EQ(kolommen, (QStringList{S("Id"), S("Naam"), S("Voornaam"), S("Gslt."), S("Geboortedatum"),
                                     S("Rijksregisternr.")}));
    const TQumoFormLink* fiche = form->FindFormLink(S("Cursist Fiche"));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->FormClassName, S("TVWOFicheCursistForm"));
    EXPECT_TRUE(fiche->IsDefault);
    EXPECT_FALSE(fiche->ReadOnly);
    const TQumoFormLink* scholen = form->FindFormLink(S("Bezochte scholen"));
    ASSERT_NE(scholen, nullptr);
    EXPECT_EQ(scholen->FormClassName, S("TVWOCursistInuitForm"));
    EXPECT_FALSE(scholen->ReadOnly);
}

// Prepares one recognisable row for each list before any is opened: 97402 shares a number with
// 97401, 97405 becomes a second Aydin Sofie, and 97406 loses its number.
TEST_F(VwodubbelecursistTest, EachListPrintsItsRows)
{
    TVWODubbeleCursistForm* form = Open();
    ASSERT_NE(form, nullptr);
    QTemporaryDir uit;
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = (SELECT L.LL_RIJKSREGISTERNR FROM LEERLING L WHERE L.LL_ID = 97401) WHERE LL_ID = 97402"));
    Exec(S("UPDATE LEERLING SET LL_NAAM = 'Aydin', LL_VOORNAAM = 'Sofie', LL_GEBOORTEDATUM = '1985-04-12' "
           "WHERE LL_ID = 97405"));
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL WHERE LL_ID = 97406"));
    const struct
    {
        int Keuze;
        const char* Rapport;
        const char* Tekst;
    } gevallen[] = {
        {0, "Lijst Cursisten zonder rijksregisternr", "Francken"},
        {1, "Lijst Cursisten zelfde rijksregisternr", "Bogaert"},
        {2, "Lijst Cursisten zelfde naam - voornaam - geboortedatum", "Aydin"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Rapport);
        // Choosing first fills the dataset that the report prints. Each choice writes its own
        // file, 0.pdf to 2.pdf, so a text found cannot come from an earlier print.
        form->Kies(g.Keuze);
        const QString pdf = uit.filePath(S("%1.pdf").arg(g.Keuze));
        form->ReportExport(S(g.Rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S(g.Tekst))) << tekst.toStdString();
    }
}

} // namespace
