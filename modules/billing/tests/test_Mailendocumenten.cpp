// The mailing of a book's invoices on the demo school, driven from its menu
// entry as a user would: prepare, tick, send through a recording transport;
// the refusals before anything is prepared, the red rows of refused
// addresses, the staff variant's address column, the refused example, the
// POM way that this program cannot reach, and closing while mailing.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "Adminprefs.h"
#include "printing/Frmmaildoccsc.h"
#include "printing/Mailregels.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "net/Pomcomm.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Shared fixture. The usual order in a test is MailServer, any changes to the demo rows, Open,
// Kies, and then clicks on the form's own buttons. Mails end up in FMails, so a test reads there
// what would have gone out.
class MailendocumentenTest : public TModuleTest
{
protected:
    MailendocumentenTest() : TModuleTest("MailendocumentenTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // D1 mails: its POM sender has no bucket here.
        Exec(S("UPDATE POMSENDER SET POM_BUCKET = '' WHERE POM_ID = 1"));
        // The two bits make 0x12000000. The updates below write that value over LL_FLAGS as a
        // whole instead of or-ing it in, so whatever other flags the two demo pupils carried are
        // gone during these tests.
        const int flags = 0x10000000 | 0x2000000;
        Exec(S("UPDATE LEERLING SET LL_FLAGS = %1, LL_VADEREMAIL = 'vader.peeters@example.be' WHERE LL_ID = 1")
                 .arg(flags));
        Exec(S("UPDATE LEERLING SET LL_FLAGS = %1, LL_VADEREMAIL = 'vader.janssens@example.be' WHERE LL_ID = 2")
                 .arg(flags));
    }

    // With aan false a default-constructed TSMTPSettings is saved. It replaces the settings of an
    // earlier call, so the same helper sets up a mail server and takes it away again.
    void MailServer(bool aan = true)
    {
        TSMTPSettings smtp;
        if (aan) {
            smtp.Host = S("smtp.example.be");
            smtp.SenderAddress = S("secretariaat@example.be");
        }
        Screenmailer::SaveSettings(smtp);
    }

    // Returns null after recording a failure, because gtest's ASSERT macros cannot be used in a
    // function that returns a value. Callers therefore check the pointer themselves before they go
    // on. The test that gets the form also has to dispose of it.
    TMailDocCSCForm* Open()
    {
        auto* form = dynamic_cast<TMailDocCSCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TMailDocCSCForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        // Walks two browsers up: from the mail screen to its book list, and from there to the list
        // of main groups. That outer list is put on MG_ID 1, the group in which these tests look
        // up D1, D2 and C1.
        if (auto* hoofdgroep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        // Stands in for the SMTP connection: a message is stored and nothing leaves the machine.
        // Tests that must look at something halfway through a mailing put their own lambda here,
        // which then has to append to FMails itself.
        form->Mailer().Transport = [this](const TSMTPSettings&, const TMailMessage& message) {
            FMails << message;
        };
        return form;
    }

    // Fills in the choice: a book by its code and a range of months, with both years fixed at
    // 2025. The defaults cover November and December 2025. A failing ASSERT in here ends this
    // helper but not the calling test, which runs on with a half-filled form.
    static void Kies(TMailDocCSCForm* form, const char* boek, const char* maandVan = "11", const char* maandTot = "12")
    {
        ASSERT_TRUE(form->LUDetailboek->LookupText(S(boek))) << boek;
        // The four pairs must have one type for the initializer list to compile. Deduction turns
        // the literal "2025" into a const char*, the same type as maandVan and maandTot.
        for (auto [edit, text] : {std::pair{form->EDJaarVan, "2025"}, std::pair{form->EDMaandVan, maandVan},
                                  std::pair{form->EDJaarTot, "2025"}, std::pair{form->EDMaandTot, maandTot}}) {
            // Emptied first, so that the typed text replaces what the field already held, such as
            // a choice kept from an earlier opening of the screen.
            edit->clear();
            Typing::Type(edit, S(text));
        }
    }

    // Messages in the order of sending. gtest builds a new fixture object for each test, so the
    // list starts empty every time.
    QList<TMailMessage> FMails;
};

TEST_F(MailendocumentenTest, TheScreenOpensFromItsMenuWithOnlyTheBooksOfElectronicInvoices)
{
    EXPECT_EQ(FormManager().FindFormDef(S("TMailDocCSCForm"))->MenuPath, S("Afdruk|Mailen facturen"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact: Mailen-Facturen"));
    EXPECT_EQ(form->TabCaption(), S("Mailen documenten"));
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->ClassName(), S("ToPrintCommCSCDbkForm"));
    TDataSet* lijst = boeken->MainDataSet();
    QStringList codes;
    // Walks the whole list, so one book without the electronic invoice mark is enough to fail. The
    // two checks after the loop then pin it to known books: D1 is in it and D2 is not.
    for (lijst->First(); !lijst->Eof(); lijst->Next()) {
        codes << lijst->FieldByName(S("DB_CODE"))->AsString();
        EXPECT_EQ(lijst->FieldByName(S("DB_ELECTRONICINVOICE"))->AsString(), S("+"));
    }
    EXPECT_TRUE(codes.contains(S("D1"))) << codes.join(S(",")).toStdString();
    EXPECT_FALSE(codes.contains(S("D2"))) << codes.join(S(",")).toStdString();
    EXPECT_EQ(form->PCMain->tabText(0), S("Selectie"));
    EXPECT_EQ(form->PCMain->tabText(1), S("Overzicht"));
    // Preparing is blocked until a book is chosen; the same button is checked again after Kies.
    EXPECT_FALSE(form->BTVoorbereiden->isEnabled());
    Kies(form, "D1");
    // A book without a POM bucket mails.
    EXPECT_TRUE(form->CBViaMail->isChecked());
    EXPECT_FALSE(form->CBViaPom->isChecked());
    EXPECT_TRUE(form->BTVoorbereiden->isEnabled());
    delete form;
}

TEST_F(MailendocumentenTest, EachTickedInvoiceIsMailedWithTheBooksTemplatesAndItsOwnPdf)
{
    MailServer();
    // The title has blanks around it and the same tag in two spellings. Expected is "Factuur
    // Peeters Peeters": tags match whatever their case, and the subject is trimmed. The body is
    // not trimmed, which is why its two closing blanks are checked further down.
    Exec(S("UPDATE DETAILBOEK SET DB_MAILTITEL = '  Factuur [:naam iden:] [:Naam Iden:]  ', "
           "DB_MAILINHOUD = 'Beste [:AANSPREKING ADRES:] [:Naam Adres:],\r\nfactuur van [:Voornaam Iden:].  ' "
           "WHERE DB_ID = 2"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, "D1");
    form->BTVoorbereiden->click();
    ASSERT_TRUE(form->CDSOverzicht->Active());
    EXPECT_EQ(form->PCMain->currentIndex(), 1);
    EXPECT_EQ(form->CDSOverzicht->RecordCount(), 2);
    // Job 200 prepares a document print of the choice.
    const QVariantList& w = form->JobData();
    // The size is asserted before the loop, because at(i) beyond the end of a shorter list would
    // abort the run instead of failing one test.
    ASSERT_EQ(w.size(), 19);
    // Positions 1 to 5 repeat the choice: DB_ID 2, which is book D1, and then 2025, 11, 2025, 12
    // as Kies typed them.
    const QVariantList verwacht{S("5"), 2,  2025, 11, 2025, 12, 1, 2147483647, -1, 1, 0, 0, -1,
                                Adminprefs::WerkDatum(), QVariant(), 0, -1, QVariant(), 1};
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(w.at(i), verwacht.at(i)) << i;
    // Prepared rows start unticked, so there is nothing to send yet. BTAlles ticks them and
    // thereby enables the button.
    EXPECT_FALSE(form->BTVerzenden->isEnabled());
    form->BTAlles->click();
    EXPECT_TRUE(form->BTVerzenden->isEnabled());
    // The answer has to be ready before the click, since the question is asked and the whole
    // mailing is run inside click(). FMails can be read directly after it.
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTVerzenden->click();

    ASSERT_EQ(FMails.size(), 2);
    // The order of these rows matters: row i is compared with mail i, so they stand in the order
    // of sending.
    const struct
    {
        const char* Adres;
        const char* Onderwerp;
        const char* Document;
        const char* Voornaam;
    } cases[] = {
        {"vader.peeters@example.be", "Factuur Peeters Peeters", "2025120001", "Lotte"},
        {"vader.janssens@example.be", "Factuur Janssens Janssens", "2025120002", "Wout"},
    };
    QTemporaryDir dir;
    for (int i = 0; i < 2; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Document);
        const TMailMessage& mail = FMails.at(i);
        ASSERT_FALSE(mail.To.isEmpty());
        EXPECT_EQ(mail.To.first().Address, S(c.Adres));
        EXPECT_EQ(mail.Subject, S(c.Onderwerp));
        EXPECT_TRUE(mail.PlainBody.startsWith(S("Beste "))) << mail.PlainBody.toStdString();
        EXPECT_TRUE(mail.PlainBody.contains(S("factuur van %1.  ").arg(S(c.Voornaam)))) << mail.PlainBody.toStdString();
        EXPECT_FALSE(mail.PlainBody.contains(S("[:"))) << mail.PlainBody.toStdString();
        ASSERT_EQ(mail.Attachments.size(), 1);
        EXPECT_EQ(mail.Attachments.first().FileName, S("Factuur-%1.pdf").arg(S(c.Document)));
        // The text reader takes a path, so the attachment is first written to the temporary
        // directory. Closing the file before reading it makes sure that the buffered bytes are on
        // disk.
        const QString pdf = dir.filePath(mail.Attachments.first().FileName);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mail.Attachments.first().Data);
        file.close();
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S(c.Document))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S(c.Voornaam))) << tekst.toStdString();
        // 1 - i is the other of the two cases: for i = 0 the PDF with 2025120001 may not mention
        // 2025120002. This catches one PDF of the whole job being attached to both mails. A third
        // case would need another way to index.
        EXPECT_FALSE(tekst.contains(S(cases[1 - i].Document))) << tekst.toStdString();
    }
    // The result, then back to the choice with the job cleaned.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Facturen_D1"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(form->CDSOverzicht->Active());
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(form->JobId())).toInt(), 0);
    delete form;
}

TEST_F(MailendocumentenTest, WithoutTemplatesTheFixedSubjectAndLinesGoOut)
{
    MailServer();
    Exec(S("UPDATE DETAILBOEK SET DB_MAILTITEL = NULL, DB_MAILINHOUD = NULL WHERE DB_ID = 2"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, "D1");
    // An upper limit on the document number. 2025120001 itself is still included and 2025120002
    // falls outside, so one row remains of the two that D1 has in this period.
    form->EDTotDoc->setText(S("2025120001"));
    form->BTVoorbereiden->click();
    ASSERT_EQ(form->CDSOverzicht->RecordCount(), 1);
    form->BTAlles->click();
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTVerzenden->click();
    ASSERT_EQ(FMails.size(), 1);
    EXPECT_EQ(FMails.first().Subject, S("Factuur 2025120001 - Peeters Lotte"));
    const QString body = FMails.first().PlainBody;
    for (const char* deel : {"Beste,", "Gelieve in de bijlage de factuur te vinden voor Peeters Lotte",
                             "Factuurnr: 2025120001"})
        EXPECT_TRUE(body.contains(S(deel))) << deel << "\n" << body.toStdString();
    delete form;
}

TEST_F(MailendocumentenTest, ARefusedExampleSendsNothingAndShowsTheResult)
{
    MailServer();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, "D1");
    form->BTVoorbereiden->click();
    form->BTAlles->click();
    // Answering no ends the run before the transport is called. The screen still finishes as after
    // a real mailing, with the result text for Facturen_D1 and a return to the first tab.
    FDialogs.ExpectQuestion(mrNo, S("versturen"));
    form->BTVerzenden->click();
    EXPECT_TRUE(FMails.isEmpty());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Facturen_D1"))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    delete form;
}

TEST_F(MailendocumentenTest, APreparationIsRefusedBeforeAnythingIsMade)
{
    // Each row breaks one condition and names the start of the message that belongs to it. For
    // example, the first row has a server and a valid month, so its form name is what gets
    // refused.
    const struct
    {
        const char* Geval;
        bool Server;
        const char* Formulier;
        const char* MaandVan;
        const char* Melding;
    } cases[] = {
        {"not an arf form", true, "Factuur.rpt", "11", Mailregels::EnkelArf},
        {"no mail server", false, "", "11", Mailregels::MailerTypes},
        {"bad month", true, "", "13", "Maand niet correct"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Geval);
        // Saved anew in each round, because settings outlive the form: the second case removes the
        // server and the third needs it back.
        MailServer(c.Server);
        Exec(S("UPDATE DETAILBOEK SET DB_NAMEWRP = '%1' WHERE DB_ID = 2").arg(S(c.Formulier)));
        auto* form = Open();
        ASSERT_NE(form, nullptr);
        // The book list shows the book as it is now.
        TDataSet* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet();
        boeken->Close();
        boeken->Open();
        Kies(form, "D1", c.MaandVan, "12");
        // Drops the dialogs of earlier rounds, so that first() below is the first text caused by
        // this click.
        FDialogs.Clear();
        form->BTVoorbereiden->click();
        ASSERT_FALSE(FDialogs.Texts().isEmpty());
        EXPECT_TRUE(FDialogs.Texts().first().startsWith(S(c.Melding))) << FDialogs.Texts().first().toStdString();
        if (!c.Server) {
            EXPECT_TRUE(FDialogs.Texts().first().endsWith(S(Mailregels::MailerInstellen)));
        }
        EXPECT_FALSE(form->CDSOverzicht->Active());
        // -1 means that no job was started, so a refusal leaves no prepared rows behind to clean
        // up.
        EXPECT_EQ(form->JobId(), -1);
        delete form;
    }
}

TEST_F(MailendocumentenTest, NothingSelectedSaysSoAndGoesBackToTheChoice)
{
    MailServer();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Kies types 2025 in both years, so they are overwritten afterwards. The range becomes January
    // to February 2024, in which D1 has no invoices.
    Kies(form, "D1", "1", "2");
    form->EDJaarVan->setText(S("2024"));
    form->EDJaarTot->setText(S("2024"));
    form->BTVoorbereiden->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen facturen die aan uw selectie voldoen."));
    EXPECT_FALSE(form->CDSOverzicht->Active());
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    delete form;
}

TEST_F(MailendocumentenTest, ARefusedAddressIsRedAndStillMailedWhenTicked)
{
    MailServer();
    // The double @ makes the address invalid while leaving it filled in. An empty address is
    // another case: the demo test at the end shows that it is not marked as refused.
    Exec(S("UPDATE LEERLING SET LL_VADEREMAIL = 'vader.janssens@@example' WHERE LL_ID = 2"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, "D1");
    form->BTVoorbereiden->click();
    ASSERT_EQ(form->CDSOverzicht->RecordCount(), 2);
    QStringList geldig;
    // Mind the meaning of TN_MAILGELDIG: 0 stands for a row whose addresses are accepted and 1 for
    // a row with a refused one. Here 2025120001 gives 0, and 2025120002, with the double @, gives
    // 1.
    for (form->CDSOverzicht->First(); !form->CDSOverzicht->Eof(); form->CDSOverzicht->Next())
        geldig << form->CDSOverzicht->FieldByName(S("TN_DOCUMENT"))->AsString() + S("=")
                      + form->CDSOverzicht->FieldByName(S("TN_MAILGELDIG"))->AsString();
    EXPECT_EQ(geldig, (QStringList{S("2025120001=0"), S("2025120002=1")}));
    TQumoDBGridModel& model = form->GROverzicht->Model();
    ASSERT_TRUE(model.OnGetRowColor);
    QList<QColor> kleuren;
    // Asks the model for the background as the grid does when painting, so the colour callback is
    // tested through the model and not called directly. Grid rows follow the order of the data
    // set: row 1 is 2025120002.
    for (int rij = 0; rij < model.rowCount(); ++rij) {
        const QModelIndex index = model.index(rij, 0);
        kleuren << model.data(index, Qt::BackgroundRole).value<QColor>();
    }
    ASSERT_EQ(kleuren.size(), 2);
    EXPECT_NE(kleuren.at(0), QColor(Qt::red));
    EXPECT_EQ(kleuren.at(1), QColor(Qt::red));
    form->BTAlles->click();
    QStringList pom;
    // The job's rows are deleted once the mailing ends, so TN_POM has to be read while it is
    // running. The isEmpty check keeps the state at the first mail, before later mails could
    // change it.
    form->Mailer().Transport = [&](const TSMTPSettings&, const TMailMessage& message) {
        FMails << message;
        if (pom.isEmpty())
            pom = Rows(S("SELECT TN_DOCUMENT, TN_POM FROM FACTAFDRUK WHERE TN_JOBID = %1 ORDER BY TN_DOCUMENT")
                           .arg(form->JobId()));
    };
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTVerzenden->click();
    // The POM step before the mails leaves the refused address out.
    ASSERT_EQ(pom.size(), 2);
    EXPECT_EQ(pom.at(0), S("2025120001|+"));
    EXPECT_NE(pom.at(1), S("2025120002|+"));
    // The mailer tried both; the refused address is in its result.
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("vader.janssens@@example"))) << FDialogs.Last().Text.toStdString();
    delete form;
}

TEST_F(MailendocumentenTest, TheStaffVariantShowsOneAddressColumn)
{
    MailServer();
    // D2 has no electronic invoice mark in the demo data and would be missing from the book list,
    // so it is set before the screen opens.
    Exec(S("UPDATE DETAILBOEK SET DB_ELECTRONICINVOICE = '+' WHERE DB_ID = 3"));
    // One document in book 3, dated November 2025, so that it falls within the default months of
    // Kies and the overview has exactly one row.
    Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
           "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_STATUS, CD_DOMICIL) "
           "VALUES (9101, 3, 2025, 11, 2025130001, '2025-11-28', '2025-12-28', 100000, '202513000101', 1, 1, "
           "'Van Acker', 'VA', 'Jan', 'P', '1', '-')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, "D2");
    form->BTVoorbereiden->click();
    ASSERT_TRUE(form->CDSOverzicht->Active());
    ASSERT_EQ(form->CDSOverzicht->RecordCount(), 1);
    EXPECT_EQ(form->CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT1"))->DisplayLabel(), S("Mailadres personeelslid"));
    EXPECT_TRUE(form->GROverzicht->ColumnVisible(S("TN_MAILRECIPIENT1")));
    EXPECT_FALSE(form->GROverzicht->ColumnVisible(S("TN_MAILRECIPIENT2")));
    EXPECT_FALSE(form->GROverzicht->ColumnVisible(S("TN_MAILRECIPIENT3")));
    // Cancelling deletes the job's rows and leaves the form usable, so the second half of the test
    // can prepare another book on the same screen.
    form->BTAnnuleren->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(form->JobId())).toInt(), 0);

    // A pupils' book shows the three.
    Kies(form, "D1");
    form->BTVoorbereiden->click();
    // Same form, different kind of book: the label and the two hidden columns must come back.
    // Column settings therefore have to be applied at each preparation, in both directions, and
    // not merely switched off for staff.
    EXPECT_EQ(form->CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT1"))->DisplayLabel(), S("Mailadres vader"));
    EXPECT_TRUE(form->GROverzicht->ColumnVisible(S("TN_MAILRECIPIENT2")));
    EXPECT_TRUE(form->GROverzicht->ColumnVisible(S("TN_MAILRECIPIENT3")));
    delete form;
}

TEST_F(MailendocumentenTest, ACreditNoteBookSaysItHasNoCreditNotes)
{
    MailServer();
    Exec(S("UPDATE DETAILBOEK SET DB_ELECTRONICINVOICE = '+' WHERE DB_ID = 4"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // C1 is the book with DB_ID 4, marked just above. January and February 2025 hold nothing for
    // it, and the message must then speak of creditnota's where an invoice book says facturen.
    Kies(form, "C1", "1", "2");
    form->BTVoorbereiden->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen creditnota's die aan uw selectie voldoen."));
    delete form;
}

TEST_F(MailendocumentenTest, TheChoicesAreKeptInTheScreensOwnSection)
{
    MailServer();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, "D1", "9", "12");
    form->CBOpenstaande->setCurrentIndex(2);
    form->BTVoorbereiden->click();
    delete form;
    // A second form, opened after the first is deleted, so 9 and 2 can only come from what was
    // stored.
    auto* opnieuw = Open();
    ASSERT_NE(opnieuw, nullptr);
    EXPECT_EQ(opnieuw->EDMaandVan->text(), S("9"));
    EXPECT_EQ(opnieuw->CBOpenstaande->currentIndex(), 2);
    delete opnieuw;
    // The print keeps its own.
    auto* afdruk = dynamic_cast<TPrintDocCSCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPrintDocCSCForm")));
    ASSERT_NE(afdruk, nullptr);
    afdruk->show();
    // With a section shared between the two screens, the 9 and the 2 chosen above would turn up
    // here.
    EXPECT_EQ(afdruk->EDMaandVan->text(), S("12"));
    EXPECT_EQ(afdruk->CBOpenstaande->currentIndex(), 0);
    delete afdruk;
}

TEST_F(MailendocumentenTest, ABookWithAPomBucketIsRefusedBeforeAnyDocumentIsMade)
{
    MailServer();
    // Puts back what SetUp emptied. It is done before the book is chosen, since choosing the book
    // is what sets the two boxes: POM on and mail off.
    Exec(S("UPDATE POMSENDER SET POM_BUCKET = 'zonnebloem-facturen' WHERE POM_ID = 1"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, "D1");
    EXPECT_TRUE(form->CBViaPom->isChecked());
    EXPECT_FALSE(form->CBViaMail->isChecked());
    form->BTVoorbereiden->click();
    ASSERT_TRUE(form->CDSOverzicht->Active());
    form->BTAlles->click();
    FDialogs.Clear();
    // Preparing and ticking still work for such a book; the refusal comes at this click. Comparing
    // with a list of one text also shows that no other dialog appeared since Clear.
    form->BTVerzenden->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{PomComm::NotAvailableText()});
    EXPECT_TRUE(FMails.isEmpty());
    delete form;
}

TEST_F(MailendocumentenTest, TheScreenDoesNotCloseWhileMailing)
{
    MailServer();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, "D1");
    form->EDTotDoc->setText(S("2025120001"));
    form->BTVoorbereiden->click();
    form->BTAlles->click();
    // Optional, to keep two failures apart: empty means that the transport was never called, false
    // means that closing was tried and refused.
    std::optional<bool> gesloten;
    form->Mailer().Transport = [&](const TSMTPSettings&, const TMailMessage& message) {
        FMails << message;
        // Called from inside the transport, so at this moment the form is in the middle of its
        // mailing.
        gesloten = form->CloseForm();
    };
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTVerzenden->click();
    ASSERT_TRUE(gesloten.has_value());
    EXPECT_FALSE(*gesloten);
    // The refusal lasts no longer than the mailing. This successful close takes the place of the
    // delete with which the other tests end.
    EXPECT_TRUE(form->CloseForm());
}

// The demo school as it is: the general pupils' book A5 mails through its
// POM sender without a bucket; Wout's family has a valid and a refused
// address.
class MailendemoTest : public TModuleTest
{
protected:
    MailendemoTest() : TModuleTest("MailendemoTest") {}
    // Loads the same modules as the other fixture but changes no rows, so addresses, templates and
    // the POM sender are those of the demo data.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }
};

TEST_F(MailendemoTest, TheDemoBookMailsItsInvoicesWithTheRefusedAddressInRed)
{
    TSMTPSettings smtp;
    smtp.Host = S("smtp.example.be");
    smtp.SenderAddress = S("secretariaat@example.be");
    Screenmailer::SaveSettings(smtp);
    auto* form = dynamic_cast<TMailDocCSCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TMailDocCSCForm")));
    ASSERT_NE(form, nullptr);
    form->show();
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())->MainDataSet()->Locate(S("MG_ID"), 0));
    QList<TMailMessage> mails;
    form->Mailer().Transport = [&](const TSMTPSettings&, const TMailMessage& message) { mails << message; };
    ASSERT_TRUE(form->LUDetailboek->LookupText(S("A5")));
    EXPECT_TRUE(form->CBViaMail->isChecked());
    // isVisibleTo asks whether the box itself is hidden within the form, regardless of whether the
    // form is on screen at that moment.
    EXPECT_FALSE(form->CBViaPom->isVisibleTo(form));
    for (auto [edit, text] : {std::pair{form->EDJaarVan, "2025"}, std::pair{form->EDMaandVan, "10"},
                              std::pair{form->EDJaarTot, "2025"}, std::pair{form->EDMaandTot, "12"}}) {
        edit->clear();
        Typing::Type(edit, S(text));
    }
    form->BTVoorbereiden->click();
    ASSERT_TRUE(form->CDSOverzicht->Active());
    QStringList rijen;
    // One text per row: document, first address, second address, mark. Rows without any address
    // get 0, the same as valid ones. 2025300002 gets 1 although its second address is fine, so a
    // single refused address marks the whole row.
    for (form->CDSOverzicht->First(); !form->CDSOverzicht->Eof(); form->CDSOverzicht->Next())
        rijen << form->CDSOverzicht->FieldByName(S("TN_DOCUMENT"))->AsString() + S("|")
                     + form->CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT1"))->AsString() + S("|")
                     + form->CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT2"))->AsString() + S("|")
                     + form->CDSOverzicht->FieldByName(S("TN_MAILGELDIG"))->AsString();
    EXPECT_EQ(rijen, (QStringList{S("2025300001|||0"), S("2025300002|dirk.janssens@@example.be|an.janssens@example.be|1"),
                                  S("2025300003|||0")}));
    // The loop left the data set at its end, so the row must be found again before its TN_ID is
    // read.
    ASSERT_TRUE(form->CDSOverzicht->Locate(S("TN_DOCUMENT"), S("2025300002")));
    // Ticks one of the three rows by its TN_ID, where BTAlles would take them all. The set is
    // changed outside the grid, so the model is then told to refresh.
    form->Gekozen().Add(form->CDSOverzicht->FieldByName(S("TN_ID"))->AsInteger());
    form->GROverzicht->Model().Invalidate();
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTVerzenden->click();
    // The mailer writes one mail per address, in the order father, mother.
    ASSERT_EQ(mails.size(), 2);
    // value(0) gives an empty recipient when To has none, so a missing address fails the
    // comparison instead of aborting the run.
    EXPECT_EQ(mails.at(0).To.value(0).Address, S("dirk.janssens@@example.be"));
    EXPECT_EQ(mails.at(1).To.value(0).Address, S("an.janssens@example.be"));
    EXPECT_EQ(mails.at(1).Subject, S("Factuur Wout Janssens"));
    EXPECT_TRUE(mails.at(1).PlainBody.contains(S("In bijlage vindt u de factuur van Wout."))) << mails.at(1).PlainBody.toStdString();
    ASSERT_EQ(mails.first().Attachments.size(), 1);
    EXPECT_EQ(mails.first().Attachments.first().FileName, S("Factuur-2025300002.pdf"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("demo.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mails.first().Attachments.first().Data);
    file.close();
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("2025300002"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Sportdag"))) << tekst.toStdString();
    delete form;
}

} // namespace
