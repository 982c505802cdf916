// The prints and mails of the reminders on the demo school: the question
// about the extra message, job 212 laid out per identification once per
// mailing run, the document reminders prepared by job 200 (with the POM
// registration of a POM invoice book), the transfer-form parameter, the
// PDFs of the six offered reports, and the mailing run with a recording
// transport: one mail per addressee, the book's texts or the defaults, and
// the participants' rows that cannot be mailed.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "reminders/Aanmaningregels.h"
#include "reminders/Frmopenfact.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Screenmailer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Aanmaningregels;

// Shared ground of the print and mail tests. Mails land in FMails through the replaced transport,
// exported PDFs in FDir, and answers to questions are queued in FDialogs before the click or
// export that raises them. Each test deletes the form it opened.
class AanmaningafdrukTest : public TModuleTest
{
protected:
    AanmaningafdrukTest() : TModuleTest("AanmaningafdrukTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        Exec(S("UPDATE LEERLING SET LL_FLAGS = 0, LL_EMAIL = 'lotte@example.be' WHERE LL_ID = 1"));
        Exec(S("UPDATE LEERLING SET LL_FLAGS = 0, LL_EMAIL = 'wout@example.be' WHERE LL_ID = 2"));
        TSMTPSettings smtp;
        smtp.Host = S("smtp.example.be");
        smtp.SenderAddress = S("secretariaat@example.be");
        Screenmailer::SaveSettings(smtp);
    }

    // The screen hangs under the list of books, which itself hangs under the main groups. Group 1
    // is therefore located two levels up, and before show(). The year is typed because the screen
    // starts on 2026 while the open documents belong to 2025. Clearing FDialogs comes last, so
    // messages raised while opening do not count in a test. A failed cast is recorded and gives
    // null, which callers check.
    TOpenFactForm* Open()
    {
        auto* form = dynamic_cast<TOpenFactForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TOpenFactForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        if (auto* groep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        form->show();
        form->EDSchooljaar->clear();
        Typing::Type(form->EDSchooljaar, S("2025"));
        // The lambda keeps a pointer to the fixture, so the form must be gone before the fixture
        // is. It ignores the settings and only stores the message, in the order of sending.
        form->Mailer().Transport = [this](const TSMTPSettings&, const TMailMessage& message) { FMails << message; };
        FDialogs.Clear();
        return form;
    }

    // Each call takes a new file name, 1.pdf, then 2.pdf, so a PDF of an earlier call can't be
    // read by mistake. An export that is refused leaves no file, and the empty text returned then
    // tells the test so.
    QString Pdf(TOpenFactForm* form, const char* rapport)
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

    // Current value of the counter behind the JOBDATA rows. Taken before and after an action, the
    // difference tells how many numbers were drawn, even when the rows themselves are gone again.
    qint64 Generator() { return Value(S("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_JOBDATA'")).toLongLong(); }

    QList<TMailMessage> FMails;
    QTemporaryDir FDir;
    int FTeller = 0;
};

// The first print is answered with No and must leave nothing behind: no PDF, no confirmation and
// no rows. The second is answered with Yes, and the form remembers that, so the IBAN and
// individual prints that follow have no answer queued.
TEST_F(AanmaningafdrukTest, AReminderPerIdentificationAsksOnceAboutTheMissingExtraMessage)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    FDialogs.ExpectQuestion(mrNo, S(
        "Er is geen bijkomende mededeling gekozen in het scherm Algemeen. Verder ?"));
    EXPECT_TRUE(Pdf(form, PerIdentificatie).isEmpty());
    EXPECT_FALSE(form->MeldingConfirmed());
    // Rows of type 2 belong to the print; finding none shows that the refusal came before the job
    // was laid out.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 212 AND J_TYPERECORD = 2")).toInt(), 0);

    FDialogs.ExpectQuestion(mrYes, S("Verder ?"));
    const QString tekst = Pdf(form, PerIdentificatie);
    EXPECT_TRUE(form->MeldingConfirmed());
    EXPECT_EQ(FDialogs.Last().Text, S("Einde afdruk"));
    // Every reminder per identification prints now without asking.
    EXPECT_FALSE(Pdf(form, PerIdentificatieIban).isEmpty());
    EXPECT_FALSE(Pdf(form, PerIdentificatieIndiv).isEmpty());
    // Both queued answers were used, one for each of the first two exports.
    EXPECT_EQ(FDialogs.PendingAnswers(), 0);
    // One reminder per pupil, each with its open documents and its total.
    for (const char* deel : {"Peeters", "Janssens", "2025120001", "2025140003", "2025120002", "De Zonnebloem",
                             "Totaal openstaand", "Overschrijving"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
    const QVariantList& w = form->JobData2();
    // Position 15 is 2 for a print, where the run that fills the result grid passes 1. Position 12
    // further down carries the 24 lines that EDDetaillijnen holds by default.
    EXPECT_EQ(w.at(15), QVariant(2));
    EXPECT_EQ(w.at(5), QVariant(-1));
    EXPECT_EQ(w.at(10), QVariant(-1));
    EXPECT_EQ(w.at(12), QVariant(24));
    delete form;
}

// Opening tab 3 builds the result, so it has to come before the Locate. One credit note is then
// unticked with "-" and posted; both overviews must leave it out while the other documents stay.
TEST_F(AanmaningafdrukTest, TheOverviewsPrintTheTickedOpenDocuments)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->PCMain->setCurrentIndex(3);
    ASSERT_TRUE(form->CDSResultaat->Locate(S("J_INTEGER6"), 2025140002));
    form->CDSResultaat->Edit();
    form->CDSResultaat->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSResultaat->Post();
    for (const char* rapport : {OverzichtDoc, OverzichtIden}) {
        SCOPED_TRACE(rapport);
        const QString tekst = Pdf(form, rapport);
        for (const char* deel : {"Overzicht openstaande facturen", "2025120001", "2025120002", "2025140003",
                                 "Peeters Lotte", "De Zonnebloem", "17/12/2026"})
            EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(S("2025140002"))) << tekst.toStdString();
    }
    // The grid keeps every row.
    EXPECT_EQ(form->CDSResultaat->RecordCount(), 5);
    const QStringList params = form->AfdrukParameters(S(OverzichtDoc));
    // The title per document is put together from the invoice book, the credit book, the school
    // year and the choice of pupils, and ends in a blank. The overview per identification has the
    // bare title only.
    EXPECT_EQ(Param(params, S("Titel")),
              S("Overzicht openstaande facturen - D1 - C1 - 2025 - Alle leerlingen "));
    EXPECT_EQ(Param(form->AfdrukParameters(S(OverzichtIden)), S("Titel")), S("Overzicht openstaande facturen"));
    EXPECT_EQ(Param(params, S("Instelling")), S("De Zonnebloem "));
    EXPECT_EQ(Param(params, S("Datum")), S("17/12/2026"));
    EXPECT_EQ(Param(params, S("db_id")), S("2"));
    EXPECT_EQ(Param(params, S("JOBID")), QString::number(form->JobId()));
    EXPECT_EQ(Param(params, S("FrmAmt")), S("##,###,###,##0.00"));
    delete form;
}

TEST_F(AanmaningafdrukTest, DocumentRemindersArePreparedOnePerTickedRowOfTheirBook)
{
    // SQL reads the doubled quote as one, so the stored name is School 't Zonneke. The parameter
    // Begunstigde checked below has the quote doubled again and a blank added: "School ''t Zonneke
    // ". A book without a creditor gives just the blank.
    Exec(S("UPDATE DETAILBOEK SET DB_CREDITOR = 'School ''t Zonneke' WHERE DB_ID = 2"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->PCMain->setCurrentIndex(3);
    ASSERT_TRUE(form->CDSResultaat->Locate(S("J_INTEGER6"), 2025140003));
    form->CDSResultaat->Edit();
    form->CDSResultaat->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSResultaat->Post();
    // Flattens each prepared row to document:mode:POM, such as "2025120001:3:+". COALESCE is
    // needed because joining a null would make the whole text null; a null and a stored "-"
    // therefore look the same here. The job number is read at each call.
    const auto rijen = [this, form] {
        return Rows(S("SELECT TN_DOCUMENT || ':' || TN_MODE || ':' || COALESCE(TN_POM, '-') FROM FACTAFDRUK "
                      "WHERE TN_JOBID = %1 ORDER BY TN_DOCUMENT")
                        .arg(form->JobId()));
    };
    // D1 sends through POM: each invoice is registered for it too.
    const QString factuur = Pdf(form, HerinneringFactuur);
    EXPECT_EQ(rijen(), (QStringList{S("2025120001:3:+"), S("2025120002:3:+")}));
    EXPECT_EQ(form->JobData3().at(18), QVariant(4));
    EXPECT_EQ(form->TypeDetailboek(), S("5"));
    EXPECT_EQ(form->Formulier(), S("RekIban.arf"));
    for (const char* deel : {"2025120001", "2025120002", "Schoolreis", "Middagmalen"})
        EXPECT_TRUE(factuur.contains(S(deel))) << deel << "\n" << factuur.toStdString();
    QStringList params = form->AfdrukParameters(S(HerinneringFactuur));
    EXPECT_EQ(Param(params, S("Begunstigde")), S("School ''t Zonneke "));
    EXPECT_EQ(Param(params, S("TypeDetailboek")), S("5"));
    EXPECT_EQ(Param(params, S("RapportFilter")), S(" AND 1=1"));
    EXPECT_EQ(Param(params, S("FrmPrc")), S("##,###,###,##0.00"));
    EXPECT_EQ(Param(params, S("Iban")), S("BE68 5390 0754 7034"));

    // The credit notes of C1: the ticked ones, no POM.
    const QString credit = Pdf(form, HerinneringCredit);
    // The invoices of the print before are no longer among the job's rows, and 2025140003 is
    // missing because it was unticked above.
    EXPECT_EQ(rijen(), (QStringList{S("2025140001:3:-"), S("2025140002:3:-")}));
    EXPECT_EQ(form->TypeDetailboek(), S("6"));
    EXPECT_EQ(form->JobData3().at(18), QVariant(3));
    EXPECT_TRUE(credit.contains(S("2025140002"))) << credit.toStdString();
    params = form->AfdrukParameters(S(HerinneringCredit));
    EXPECT_EQ(Param(params, S("Begunstigde")), S(" "));
    EXPECT_EQ(Param(params, S("TypeDetailboek")), S("6"));
    // A book's own reminder form replaces the default.
    Exec(S("UPDATE DETAILBOEK SET DB_RAPPELWRP = 'RekIban.arf' WHERE DB_ID = 4"));
    delete form;
}

// The book's code reaches the reports unchanged, except in PerIdentificatie, which keeps a 4 but
// turns the 3 into 1. So code 3 prints as "1" there and as "3" in PerIdentificatieIban.
TEST_F(AanmaningafdrukTest, TheTransferFormIsPlainForTheReminderWithoutIbanUnlessTheBookSaysFour)
{
    // The update in the loop finds its id by type and code in these rows. A code without a row
    // would make the subselect empty and set DB_TRANSFER_FKP to null.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (99401, 'TRSF', '4', 'IBAN'), "
           "(99402, 'TRSF', '3', 'Ander formulier')"));
    const struct
    {
        const char* Code;
        const char* Rapport;
        const char* Overschrijving;
    } cases[] = {
        {"4", PerIdentificatie, "4"},     {"3", PerIdentificatie, "1"},    {"3", PerIdentificatieIban, "3"},
        {"4", PerIdentificatieIban, "4"}, {"3", PerIdentificatieIndiv, "3"}, {"3", OverzichtDoc, "3"},
    };
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TDataSet* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet();
    // One answer serves all six cases, since the same form is used throughout and keeps the
    // confirmation.
    FDialogs.ExpectQuestion(mrYes, S("Verder ?"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Code) + " " + c.Rapport);
        Exec(S("UPDATE DETAILBOEK SET DB_TRANSFER_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TRSF' AND "
               "P_CODE = '%1') WHERE DB_ID = 2")
                 .arg(S(c.Code)));
        // The update went straight to the database, so the open data set still holds the old row
        // until it is read again. The book is then emptied and chosen anew to make the form take
        // over the fresh values.
        boeken->Close();
        boeken->Open();
        form->LUFactuurboek->SetLookupID(-1);
        ASSERT_TRUE(form->LUFactuurboek->LookupText(S("D1")));
        // The print per identification takes the book's values.
        ASSERT_FALSE(Pdf(form, PerIdentificatie).isEmpty());
        EXPECT_EQ(form->Werkwaarden().Overschrijving, S(c.Code));
        EXPECT_EQ(Param(form->AfdrukParameters(S(c.Rapport)), S("Overschrijving")), S(c.Overschrijving));
        // This compares addresses and not text, so an entry of the table has to use the constant
        // itself and not a literal with the same words.
        EXPECT_EQ(Param(form->AfdrukParameters(S(c.Rapport)), S("J_INTEGER12")),
                  c.Rapport == PerIdentificatieIndiv ? S("0") : S("<none>"));
    }
    delete form;
}

TEST_F(AanmaningafdrukTest, EachAddresseeGetsOneMailOfAllItsOpenDocuments)
{
    // Lotte's last credit note goes to another address of hers.
    Exec(S("UPDATE COMMDOC SET CD_DELIVERYADDRESS_FK = 5 WHERE CD_ID = 6"));
    // The texts have blanks at both ends and placeholders in two spellings on purpose. The subject
    // "Herinnering Janssens Janssens" shows that the ends are trimmed and that upper or lower case
    // makes no difference.
    Exec(S("UPDATE DETAILBOEK SET DB_MAILTITEL_AM = '  Herinnering [:naam iden:] [:NAAM IDEN:]  ', "
           "DB_MAILINHOUD_AM = 'Beste [:Voornaam Iden:] [:voornaam iden:] [:Naam Iden:], zie bijlage.  ' "
           "WHERE DB_ID = 2"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Text that is no number is allowed in this edit: the job falls back to 24 lines, as position
    // 12 shows below, while the edit keeps what was typed.
    form->EDDetaillijnen->setText(S("abc"));
    form->PCMain->setCurrentIndex(3);
    // Read after tab 3 has built the grid, so that the rows of that run are not counted with those
    // of the mailing.
    const qint64 voor = Generator();
    FDialogs.ExpectQuestion(mrYes, S("Verder ?"));
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTMail->click();
    EXPECT_EQ(FDialogs.Verify(), std::string());

    // Expected mails in the order of the grid. Lotte appears twice because 2025140003 now has
    // another delivery address than her other two documents, although the e-mail address is the
    // same. The attachment is named after the first document of its mail.
    const struct
    {
        const char* Adres;
        const char* Onderwerp;
        const char* Voornaam;
        const char* Bijlage;
        const char* Documenten;
    } cases[] = {
        {"wout@example.be", "Herinnering Janssens Janssens", "Wout", "Aanmaning-2025120002.pdf", "2025120002 2025140002"},
        {"lotte@example.be", "Herinnering Peeters Peeters", "Lotte", "Aanmaning-2025120001.pdf", "2025120001 2025140001"},
        {"lotte@example.be", "Herinnering Peeters Peeters", "Lotte", "Aanmaning-2025140003.pdf", "2025140003"},
    };
    ASSERT_EQ(FMails.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Bijlage);
        const TMailMessage& mail = FMails.at(i);
        ASSERT_EQ(mail.To.size(), 1);
        EXPECT_EQ(mail.To.first().Address, S(c.Adres));
        EXPECT_EQ(mail.Subject, S(c.Onderwerp));
        // section() takes the second word of the subject, so "Herinnering Janssens Janssens" gives
        // Janssens and the expected line becomes "Beste Wout Wout Janssens, zie bijlage."
        EXPECT_EQ(mail.PlainBody.trimmed(), S("Beste %1 %1 %2, zie bijlage.").arg(S(c.Voornaam), mail.Subject.section(
                                                                                                  QLatin1Char(' '), 1, 1)));
        ASSERT_EQ(mail.Attachments.size(), 1);
        EXPECT_EQ(mail.Attachments.first().FileName, S(c.Bijlage));
        // Pdftext reads from a path, so the attachment is written out first; closing the file
        // flushes it before it is read.
        const QString pdf = FDir.filePath(S("mail%1.pdf").arg(i));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mail.Attachments.first().Data);
        file.close();
        const QString tekst = Pdftext::Text(pdf);
        for (const QString& document : S(c.Documenten).split(QLatin1Char(' ')))
            EXPECT_TRUE(tekst.contains(document)) << document.toStdString() << "\n" << tekst.toStdString();
        // One document of each mail; those that are not in this mail's own list must be absent,
        // which proves that no addressee sees the documents of another.
        for (const char* ander : {"2025120002", "2025120001", "2025140003"})
            if (!S(c.Documenten).contains(S(ander))) {
                EXPECT_FALSE(tekst.contains(S(ander))) << ander << "\n" << tekst.toStdString();
            }
    }
    // Job 212 laid out the reminders once for the whole run: five rows.
    EXPECT_EQ(Generator() - voor, 5);
    EXPECT_EQ(form->JobData2().at(12), QVariant(24));
    // The result, then the end; no "Einde afdruk" while mailing.
    const QStringList teksten = FDialogs.Texts();
    ASSERT_GE(teksten.size(), 2);
    // The result comes just before the closing message, hence the second text from the end. The
    // size check above keeps that index in range.
    EXPECT_TRUE(teksten.at(teksten.size() - 2).startsWith(S("Aanmaningen_D1"))) << teksten.join(S("|")).toStdString();
    EXPECT_EQ(teksten.last(), S("Einde versturen aanmaningen"));
    EXPECT_FALSE(teksten.contains(S("Einde afdruk")));
    // A mailing run leaves no trace in the form. Unlike a plain print, it also drops the
    // confirmation, so a later print asks its question again.
    EXPECT_FALSE(form->MailenActive());
    EXPECT_FALSE(form->MeldingConfirmed());
    EXPECT_FALSE(form->MailJobInitialized());
    EXPECT_FALSE(form->CDSResultaat->Filtered());
    // The lines per page are kept as typed.
    form->SaveFormSettings();
    delete form;
    // A second form proves that the text comes from the saved settings and not from the edit of
    // the first one.
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDDetaillijnen->text(), S("abc"));
    delete form;
}

TEST_F(AanmaningafdrukTest, WithoutTheBooksTextsTheDefaultSubjectAndLinesGoOut)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Only the credit-note book: its texts are never used.
    form->LUFactuurboek->SetLookupID(-1);
    // With an extra message chosen the question "Verder ?" is not expected, so only the answer
    // about sending is queued.
    ASSERT_TRUE(form->LUMededeling->LookupText(S("VOET")));
    form->PCMain->setCurrentIndex(3);
    // The three credit notes of C1 remain. They make two mails, one for Wout with 2025140002 and
    // one for Lotte with 2025140001 and 2025140003, as the delivery addresses are untouched here.
    ASSERT_EQ(form->CDSResultaat->RecordCount(), 3);
    FDialogs.ExpectQuestion(mrYes, S("versturen"));
    form->BTMail->click();
    ASSERT_EQ(FMails.size(), 2);
    EXPECT_EQ(FMails.first().Subject, S("Aanmaning facturen"));
    // Carriage returns are removed first, so the split works for both kinds of line ends. Only the
    // first six lines are compared, the two empty ones included.
    EXPECT_EQ(QString(FMails.first().PlainBody).remove(QLatin1Char('\r')).split(QLatin1Char('\n')).mid(0, 6),
              (QStringList{S("Beste,"), QString(),
                           S("Bij nazicht van onze boekhouding blijkt dat u onbetaalde facturen heeft, zie details als "
                             "bijlage."),
                           S("Wij verzoeken u dan ook om uw betalingsverplichting te voldoen en onmiddellijk over te "
                             "gaan tot storting op onze rekening."),
                           S("Indien ons schrijven en uw betaling elkaar gekruist hebben, gelieve deze herinnering "
                             "als onbestaande te beschouwen."),
                           QString()}))
        << FMails.first().PlainBody.toStdString();
    // Without an invoice book the id passed on is 0, even though a credit book is chosen.
    EXPECT_EQ(Param(form->AfdrukParameters(S(PerIdentificatie)), S("db_id")), S("0"));
    EXPECT_TRUE(FDialogs.Last().Text == S("Einde versturen aanmaningen"));
    EXPECT_TRUE(FDialogs.Texts().at(FDialogs.Count() - 2).startsWith(S("Aanmaningen_\n")))
        << FDialogs.Texts().join(S("|")).toStdString();
    delete form;
}

// Yes to the first question and No to the second, about sending. No mail goes out, yet the closing
// message still appears and the mailing state and grid filter are cleared as after a full run.
TEST_F(AanmaningafdrukTest, ARefusedExampleStopsTheRun)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->PCMain->setCurrentIndex(3);
    FDialogs.ExpectQuestion(mrYes, S("Verder ?"));
    FDialogs.ExpectQuestion(mrNo, S("versturen"));
    form->BTMail->click();
    EXPECT_TRUE(FMails.isEmpty());
    EXPECT_EQ(FDialogs.Last().Text, S("Einde versturen aanmaningen"));
    EXPECT_FALSE(form->MailenActive());
    EXPECT_FALSE(form->CDSResultaat->Filtered());
    delete form;
}

TEST_F(AanmaningafdrukTest, ParticipantsRowsAreNotMailedButListed)
{
    Exec(S("UPDATE DETAILBOEK SET DB_TYPEIDEN = 'O' WHERE DB_ID IN (2, 4)"));
    Exec(S("UPDATE COMMDOC SET CD_TYPEIDEN = 'O' WHERE CD_DETAILBOOK_FK IN (2, 4)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUFactuurboek->LookupText(S("D1")));
    ASSERT_TRUE(form->LUCreditboek->LookupText(S("C1")));
    EXPECT_EQ(form->SavTypeIden(), S("O"));
    form->PCMain->setCurrentIndex(3);
    ASSERT_EQ(form->CDSResultaat->RecordCount(), 5);
    form->BTMail->click();
    EXPECT_TRUE(FMails.isEmpty());
    const QString resultaat = FDialogs.Texts().at(FDialogs.Count() - 2);
    EXPECT_TRUE(resultaat.startsWith(S("Aanmaningen_D1"))) << resultaat.toStdString();
    // The pupils' addresses from SetUp do not help here, because the documents now have type O.
    // Each row is named with its document and the reason, so the user can follow up by hand.
    EXPECT_TRUE(resultaat.contains(S("Peeters Lotte (document 2025120001): niet verzonden, geen e-mailadres")))
        << resultaat.toStdString();
    EXPECT_TRUE(resultaat.contains(S("Janssens Wout (document 2025120002): niet verzonden"))) << resultaat.toStdString();
    delete form;
}

} // namespace
