// The POM sender accounts on the demo school: the overview and fiche from
// the menu, masked secrets kept sealed by the server and never read back,
// trimming before save, the shared key and the bank-account update for the
// user with id 0 only, and the delivery report of a batch with its print.

#include "Pricelisttest.h"

#include "Frmhoofdgroep.h"
#include "Frmpom.h"
#include "Pdftext.h"
#include "Typing.h"

#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "net/Secrets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Job number that the refusal cases pass to ExecuteJob themselves; the other tests reach the
// server through the buttons of the forms.
constexpr int cJob = 496;
// The full dialog text, compared as a whole after the bank-account update and after the report
// fetch. The refusal cases look only for its opening words inside the exception message.
const QString cNietGekoppeld = S("De POM-dienst is niet gekoppeld aan deze server: er werd niets opgehaald.");

// Overzicht opens the overview on main group 1, and Fiche builds on it to open the account POMBAZ.
// Stored and ProviderValues read beside the forms, the first from the table itself and the second
// through the providers, so a test can compare what was typed with what was kept and what is given
// back. Stored looks at POM_ID 1, which must stay the id of POMBAZ for the two to speak of the
// same account.
class PomaccountsTest : public TPricelistTest
{
protected:
    // Selects the main group in the master browser before handing back the overview, since the
    // listed accounts depend on it. Returns null only when the overview did not open; a missing
    // selection form or main group is recorded as a failure and the overview is still returned.
    ToPomSenderForm* Overzicht()
    {
        auto* overzicht = OpenFromMenu<ToPomSenderForm>();
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* selectie = dynamic_cast<ToHoofdGroepSelForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_NE(selectie, nullptr);
        if (selectie) {
            EXPECT_TRUE(selectie->CDSHoofdgroepen->Locate(S("MG_ID"), 1));
        }
        return overzicht;
    }

    // Null when the overview did not open or the link gives a form of another type, so callers
    // assert on it first. The account is located before the link is opened, because the fiche must
    // open on that row.
    TfPomSenderForm* Fiche()
    {
        ToPomSenderForm* overzicht = Overzicht();
        if (!overzicht)
            return nullptr;
        EXPECT_TRUE(overzicht->CDSPomSenders->Locate(S("POM_CODE"), S("POMBAZ")));
        return dynamic_cast<TfPomSenderForm*>(overzicht->OpenFormLink(S("Fiche")));
    }

    // Every value a provider gives for the account, as text.
    QStringList ProviderValues(const char* provider, const char* param, const QVariant& value)
    {
        // The parameter is set before Open. The rows are then flattened field by field into one
        // list: two rows of three fields give six strings.
        TQumoClientDataSet ds{S(provider)};
        ds.ParamByName(S(param))->SetValue(value);
        ds.Open();
        QStringList values;
        for (ds.First(); !ds.Eof(); ds.Next())
            for (int i = 0; i < ds.FieldCount(); ++i)
                values << ds.Fields(i)->AsString();
        return values;
    }

    // Reads the column straight from the table, so the result is what the save stored and not what
    // the form shows. The column name is put into the SQL text because a query parameter cannot
    // stand for a name. Without a row the result is an empty string.
    QString Stored(const char* column)
    {
        const QStringList rows = Rows(S("SELECT %1 FROM POMSENDER WHERE POM_ID = 1").arg(S(column)));
        return rows.isEmpty() ? QString() : rows.first();
    }

    // The texts pile up until FDialogs.Clear, so comparing with an empty list means no dialog has
    // appeared since the last clear.
    QStringList DialogTexts() const { return FDialogs.Texts(); }
};

TEST_F(PomaccountsTest, TheOverviewListsTheMainGroupsAccountsAndTheFicheShowsItMasked)
{
    ToPomSenderForm* overzicht = Overzicht();
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->Caption(), S("Orderadm art : POM accounts : overzicht"));
    EXPECT_EQ(Column(*overzicht->CDSPomSenders, "POM_CODE"), QStringList{S("POMBAZ")});
    QStringList links;
    for (const TQumoFormLink* link : overzicht->OfferedFormLinks())
        links << link->Name;
    EXPECT_EQ(links, (QStringList{S("Fiche"), S("Rapporten")}));

    auto* fiche = dynamic_cast<TfPomSenderForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Orderadm art : POM-accounts : fiche"));
    // Both echo modes are checked, so that a secret shown openly fails, and so does an ordinary
    // field masked by mistake.
    for (const char* name : {"EDWachtwoord", "EDToegangssleutel", "EDGeheimeSleutel", "EDSharedKey"})
        EXPECT_EQ(C<QLineEdit>(fiche, name)->echoMode(), QLineEdit::Password) << name;
    for (const char* name : {"EDCode", "EDContractnummer", "EDGebruikersnaam", "EDBucket", "EDSenderID"})
        EXPECT_EQ(C<QLineEdit>(fiche, name)->echoMode(), QLineEdit::Normal) << name;
    EXPECT_EQ(C<QLineEdit>(fiche, "EDCode")->text(), S("POMBAZ"));
    EXPECT_EQ(C<QLineEdit>(fiche, "EDSenderID")->text(), S("4711"));
    // The administrator is the user with id 0.
    ASSERT_EQ(fiche->GetUID(), 0);
    // isHidden tells whether the widget itself was hidden, whatever the visibility of its parents.
    EXPECT_FALSE(fiche->EDSharedKey->isHidden());
    EXPECT_FALSE(fiche->GBBijwerken->isHidden());
    EXPECT_EQ(fiche->GBBijwerken->title(), S("Bankrekeningnummers bijwerken op basis van betalingen"));
    const QDate vandaag = QDate::currentDate();
    // The period starts on the first of the current month and ends today: on 17 December it runs
    // from 1 to 17 December, and on the first of a month both dates are equal.
    EXPECT_EQ(fiche->DTBegindatum->date(), QDate(vandaag.year(), vandaag.month(), 1));
    EXPECT_EQ(fiche->DTEinddatum->date(), vandaag);
    EXPECT_TRUE(fiche->BTBijwerken->isEnabled());
}

TEST_F(PomaccountsTest, SecretsAreStoredSealedTrimmedAndNeverReadBack)
{
    TfPomSenderForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "AWijzigen");
    // Ten digits and two spaces make twelve characters, which stays within the thirteen the field
    // takes, so it is the save that must remove the spaces.
    Typing::Type(C<QLineEdit>(fiche, "EDContractnummer"), S("9876543210  "));
    Typing::Type(C<QLineEdit>(fiche, "EDGebruikersnaam"), S(" sintmichiel "));
    Typing::Type(C<QLineEdit>(fiche, "EDWachtwoord"), S("Zeer-Geheim-1 "));
    Typing::Type(C<QLineEdit>(fiche, "EDToegangssleutel"), S("AKIA-TOEGANG"));
    Typing::Type(C<QLineEdit>(fiche, "EDGeheimeSleutel"), S("Bucket-Sleutel-2"));
    Typing::Type(fiche->EDSharedKey, S(" Gedeelde-Sleutel-3 "));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(DialogTexts(), QStringList());

    EXPECT_EQ(Stored("POM_SENDERCONTRACTNUMBER"), S("9876543210"));
    EXPECT_EQ(Stored("POM_USERNAME"), S("sintmichiel"));
    // Each column with the secret as it must come out after trimming; the password and the shared
    // key were typed with spaces around them.
    const struct
    {
        const char* Column;
        const char* Secret;
    } sealed[] = {{"POM_PASSWORD", "Zeer-Geheim-1"},
                  {"POM_BUCKETSECRETACCESSKEY", "Bucket-Sleutel-2"},
                  {"POM_SHAREDKEY", "Gedeelde-Sleutel-3"}};
    for (const auto& s : sealed) {
        SCOPED_TRACE(s.Column);
        const QString stored = Stored(s.Column);
        // The first check proves that the column does not hold the plain text, the second that the
        // trimmed secret was sealed and not something else, such as the mask.
        EXPECT_TRUE(Secrets::IsSealed(stored)) << stored.toStdString();
        EXPECT_EQ(Secrets::Open(stored), S(s.Secret));
    }
    // The fiche shows that a secret is set, not the secret.
    EXPECT_EQ(C<QLineEdit>(fiche, "EDWachtwoord")->text(), S("********"));
    // The mask has eight asterisks for the password of thirteen characters and for this key of
    // eighteen, so it does not give away the length.
    EXPECT_EQ(fiche->EDSharedKey->text(), S("********"));

    // No provider gives a secret back.
    QStringList gelezen = ProviderValues("DSPPomSender", "POM_ID", 1);
    gelezen << ProviderValues("DSPPomSharedKey", "POM_ID", 1) << ProviderValues("DSPPomBatches", "POM_ID", 1)
            << ProviderValues("DSPPomSenders", "MG_ID", 1);
    // An empty list would let the loop below pass without checking a single value.
    ASSERT_FALSE(gelezen.isEmpty());
    // Neither form of a secret may come back: not the plain text, and not the sealed text, which
    // is known by its prefix.
    for (const QString& value : std::as_const(gelezen))
        for (const auto& s : sealed)
            EXPECT_FALSE(value.contains(S(s.Secret)) || value.startsWith(Secrets::Prefix())) << value.toStdString();

    // A change of another field keeps the secrets as they are.
    const QString password = Stored("POM_PASSWORD");
    const QString shared = Stored("POM_SHAREDKEY");
    Trigger(fiche, "AWijzigen");
    Typing::Type(C<QLineEdit>(fiche, "EDBucket"), S("facturen-2027"));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(Stored("POM_BUCKET"), S("facturen-2027"));
    // The sealed text is compared as it stands in the table. Had the save taken the mask in the
    // field for a new password, the column would differ here.
    EXPECT_EQ(Stored("POM_PASSWORD"), password);
    EXPECT_EQ(Stored("POM_SHAREDKEY"), shared);
}

TEST_F(PomaccountsTest, TheContractNumberTakesAtMostThirteenTypedCharacters)
{
    TfPomSenderForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "AWijzigen");
    Typing::Type(C<QLineEdit>(fiche, "EDContractnummer"), S("12345678901234567"));
    // Seventeen characters are typed; the first thirteen stay and the last four are dropped.
    EXPECT_EQ(C<QLineEdit>(fiche, "EDContractnummer")->text(), S("1234567890123"));
    Trigger(fiche, "AAnnuleren");
}

TEST_F(PomaccountsTest, ANewAccountTakesTheMainGroupAndNeedsItsCredentials)
{
    TfPomSenderForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    // The fiche was opened from main group 1, and the new record must take that group without
    // anyone filling it in.
    EXPECT_EQ(fiche->CDSPomSender->FieldByName(S("POM_MAINGROUP_FK"))->AsInteger(), 1);
    Typing::Type(C<QLineEdit>(fiche, "EDCode"), S("POMTWEE"));
    Typing::Type(C<QLineEdit>(fiche, "EDContractnummer"), S("555"));
    Typing::Type(C<QLineEdit>(fiche, "EDGebruikersnaam"), S("tweede"));
    Typing::Type(C<QLineEdit>(fiche, "EDBucket"), S("tweede-bucket"));
    Typing::Type(C<QLineEdit>(fiche, "EDToegangssleutel"), S("AK2"));
    Typing::Type(C<QLineEdit>(fiche, "EDGeheimeSleutel"), S("SK2"));
    Typing::Type(C<QLineEdit>(fiche, "EDSenderID"), S("4712"));
    // Without a password nothing is stored and nothing typed is lost.
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Het wachtwoord van de POM-account is verplicht."));
    // Cleared so that the check after the second save sees only the dialogs of that save.
    FDialogs.Clear();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM POMSENDER WHERE POM_CODE = 'POMTWEE'")), QStringList{S("0")});
    EXPECT_EQ(C<QLineEdit>(fiche, "EDCode")->text(), S("POMTWEE"));
    Typing::Type(C<QLineEdit>(fiche, "EDWachtwoord"), S("pw2"));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(DialogTexts(), QStringList());
    // Rows joins the columns of a record with a bar: sender id 4712, main group 1 and access key
    // AK2. The access key is stored as typed, while the password below has to be opened first.
    EXPECT_EQ(Rows(S("SELECT POM_SENDERID, POM_MAINGROUP_FK, POM_BUCKETACCESSKEYID FROM POMSENDER "
                     "WHERE POM_CODE = 'POMTWEE'")),
              QStringList{S("4712|1|AK2")});
    const QStringList pw = Rows(S("SELECT POM_PASSWORD FROM POMSENDER WHERE POM_CODE = 'POMTWEE'"));
    ASSERT_EQ(pw.size(), 1);
    EXPECT_EQ(Secrets::Open(pw.first()), S("pw2"));
}

TEST_F(PomaccountsTest, TheBankAccountUpdateSaysTheServiceIsNotLinked)
{
    TfPomSenderForm* fiche = Fiche();
    ASSERT_NE(fiche, nullptr);
    fiche->BTBijwerken->click();
    // Exactly one dialog, so a message of success cannot follow the refusal.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, cNietGekoppeld);
    EXPECT_FALSE(DialogTexts().contains(S("De bankrekeningnummers werden bijgewerkt.")));
    // Without a contract number there is nothing to update.
    FDialogs.Clear();
    Trigger(fiche, "AWijzigen");
    Typing::Type(C<QLineEdit>(fiche, "EDContractnummer"), QString());
    // The button follows the field while it is being edited, before any save; cancelling brings
    // back the stored number and with it the button.
    EXPECT_FALSE(fiche->BTBijwerken->isEnabled());
    Trigger(fiche, "AAnnuleren");
    EXPECT_TRUE(fiche->BTBijwerken->isEnabled());
}

TEST_F(PomaccountsTest, AnotherUserSeesNoSharedKeyAndTheServerRefusesHimTheUpdate)
{
    FServer.CreateUser(S("klerk"), {{S("TfPomSenderForm"), 15}, {S("TfPomDeliveryReportForm"), 15}});
    const auto klerk = FServer.Login(S("klerk"));
    // Everything below rests on this: the hidden fields and the refused update depend on the user
    // not having id 0.
    ASSERT_NE(klerk->GetUID(), 0);
    auto* fiche = new TfPomSenderForm;
    // The form is made by hand instead of through the menu, so that it gets the clerk's connection
    // before it is shown. The test therefore deletes it itself at the end.
    fiche->SetConnection(klerk);
    fiche->show();
    EXPECT_TRUE(fiche->EDSharedKey->isHidden());
    EXPECT_TRUE(fiche->LBSharedKey->isHidden());
    EXPECT_TRUE(fiche->GBBijwerken->isHidden());

    // Mode 1 carries a batch and leaves the contract number empty; mode 2 does the reverse.
    const auto jobData = [](const QString& password, int mode) {
        return Serverjobs::CreateJobData({mode == 1 ? S("BATCH-2026-11-001") : QString(), S("sintmichiel"), password,
                                          QDateTime::currentDateTime(), QDate(2026, 12, 1), QDate(2026, 12, 17),
                                          mode == 1 ? QString() : S("1234567890"), S("4711"), mode});
    };
    const struct
    {
        std::shared_ptr<TCustomQumoConnection> Connection;
        QString Password;
        int Mode;
        const char* Message;
    } cases[] = {
        {klerk, QString(), 2, "Alleen de gebruiker met id 0"},
        {klerk, QString(), 1, "De POM-dienst is niet gekoppeld"},
        {FServer.Connection(), QString(), 2, "De POM-dienst is niet gekoppeld"},
        {FServer.Connection(), S("geheim"), 1, "hoort niet in de jobgegevens"},
    };
    // The clerk is stopped in mode 2 for his user id, but in mode 1 he gets as far as the service
    // that is not linked. User 0 gets that far in mode 2 as well, and a password in the job data
    // is refused even for him.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        // Each case draws its own job id on the connection that also runs the job.
        const int job = Serverjobs::GetJobID(*c.Connection);
        try {
            Serverjobs::ExecuteJob(*c.Connection, cJob, job, jobData(c.Password, c.Mode));
            ADD_FAILURE() << "the job ran";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(S(c.Message))) << e.Message().toStdString();
        }
    }

    // The shared key is out of his reach.
    TQumoClientDataSet sleutel{S("DSPPomSharedKey")};
    sleutel.SetConnection(klerk);
    sleutel.ParamByName(S("POM_ID"))->SetValue(1);
    sleutel.Open();
    // The refusal shows as an empty result, not as an exception.
    EXPECT_TRUE(sleutel.IsEmpty());
    delete fiche;
}

TEST_F(PomaccountsTest, TheDeliveryReportFetchesTheChosenBatchAndPrintsItsRows)
{
    ToPomSenderForm* overzicht = Overzicht();
    ASSERT_NE(overzicht, nullptr);
    auto* rapport = dynamic_cast<TfPomDeliveryReportForm*>(overzicht->OpenFormLink(S("Rapporten")));
    ASSERT_NE(rapport, nullptr);
    EXPECT_EQ(rapport->Caption(), S("Orderadm art : POM-accounts : rapporten"));
    ASSERT_GT(rapport->JobID(), 0);
    ASSERT_EQ(rapport->CBBatch->count(), 1);
    EXPECT_EQ(rapport->CBBatch->itemText(0), S("28/11/2026 10:15    BATCH-2026-11-001"));
    // The list holds one batch, but it is not chosen by itself; the button waits for a choice.
    EXPECT_FALSE(rapport->BTOphalen->isEnabled());
    rapport->CBBatch->setCurrentIndex(0);
    ASSERT_TRUE(rapport->BTOphalen->isEnabled());

    // What an earlier fetch left of the job goes first.
    const int job = rapport->JobID();
    // The old row carries the id of this job. The fetch must remove it even though the service
    // then refuses, which is why the data set is expected empty afterwards.
    Exec(S("INSERT INTO POMRAPPORT (PR_ID, PR_JOBID, PR_POMSENDER_FK, PR_DOCUMENT, PR_NAAM) "
           "VALUES (900, %1, 1, 'OUD', 'Oud')").arg(job));
    rapport->BTOphalen->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, cNietGekoppeld);
    FDialogs.Clear();
    EXPECT_TRUE(rapport->CDSRapport->IsEmpty());

    // The rows of a report as the print shows them.
    Exec(S("INSERT INTO POMRAPPORT (PR_ID, PR_JOBID, PR_POMSENDER_FK, PR_DOCUMENT, PR_CHANNEL, PR_STATUS, PR_EMAIL, "
           "PR_DESCRIPTION, PR_PERSON, PR_NAAM, PR_VOORNAAM) VALUES (901, %1, 1, 'F2026-0042', 'EMAIL', 'Afgeleverd', "
           "'ouders@example.org', 'Factuur november', 1, 'Peeters', 'Lotte')").arg(job));
    // The row was inserted behind the back of the data set, which shows it only after reopening.
    // That Peeters stands alone also proves that row 900 is gone from the table.
    rapport->CDSRapport->Reopen();
    EXPECT_EQ(Column(*rapport->CDSRapport, "NAAM"), QStringList{S("Peeters")});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(S("verzendrapport.pdf"));
    QStringList params;
    // The handler writes into a local list by reference, to show that the print is given the id of
    // this job.
    rapport->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    rapport->ReportExport(S("Verzendrapport"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(job))) << params.join(S("\n")).toStdString();
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Verzendrapport"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("job %1").arg(job))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Afgedrukt op ") + QDate::currentDate().toString(S("dd/MM/yyyy"))));
    EXPECT_TRUE(tekst.contains(S("F2026-0042")));
    // The print puts name and first name together, while the data set has them in separate columns
    // of the table.
    EXPECT_TRUE(tekst.contains(S("Peeters Lotte")));

    // Closing cleans the job.
    delete rapport;
    // Row 901 was still there for the print, so a count of 0 comes from closing the form. The job
    // id was copied earlier because the form no longer exists here.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM POMRAPPORT WHERE PR_JOBID = %1").arg(job)), QStringList{S("0")});
}

} // namespace
