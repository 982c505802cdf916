// Mailing the appointment documents on the demo school, driven through the
// widgets from the menu entries: job 459 as the server records its calls,
// the mails as the loopback mail server receives them, the copies in the
// staff members' cabinet, the rows marked handled, "Niet meer versturen",
// the choices of the signing loop and the print of the document.

#include "Frmaanstellingsdoc.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Mailpeer.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "Testtools.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "school/Schooljobs.h"
#include "staff/Aanstellingsdocjob.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Finds a control by its object name, so the tests reach widgets the screen offers no accessor
// for; a failed search puts the wanted name in the output.
template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// One step of the job as it reached the server. The tests compare the data of later steps with
// that of the preparation.
struct TJobCall
{
    QString Step;
    QVariantList Data;
};

// Opens the real screens on an embedded server and watches them from outside: the recorded job
// calls, the mail peer, the dialogs and the database. The work date and the custom-work setting
// are shared with the screens, so SetUp fixes both before the module is loaded, and TearDown puts
// the date back.
class AanstellingsDocTest : public TModuleTest
{
protected:
    AanstellingsDocTest() : TModuleTest("AanstellingsDocTest") {}

    // Wraps the job's three steps in recorders. The school jobs must be registered first, because
    // the handler copied here is the one the recorders pass each call on to.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        const int job = Aanstellingsdocjob::JobAanstellingsDoc;
        TServerJobHandler real = FServer.Server().JobHandler(job);
        TServerJobHandler recorded = real;
        // The real handler is captured by value: the lambda outlives this function, and the
        // server's own entry is soon the recorder itself. The call is noted before it is passed
        // on, so a step that fails still counts.
        recorded.Prepare = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("prepare"), data.toList()});
            real.Prepare(s, id, data);
        };
        recorded.Execute = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("execute"), data.toList()});
            return real.Execute(s, id, data);
        };
        recorded.Clean = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("clean"), data.toList()});
            real.Clean(s, id, data);
        };
        FServer.Server().RegisterJobHandler(job, recorded);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal failure in the base only ends the base's SetUp, so without this test the rest
        // would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        FWerkDatum = Adminprefs::WerkDatum();
        // WerkDatum hands out a reference to the shared date, so assigning changes it for the
        // screens too. 10 February 2027 falls in the school year from which the tests expect the
        // period 1 September 2026 to 30 June 2027.
        Adminprefs::WerkDatum() = QDateTime(QDate(2027, 2, 10), QTime());
        SetCustomWork(true);
        LoadModule("staffgov");
    }

    void TearDown() override
    {
        Adminprefs::WerkDatum() = FWerkDatum;
        TModuleTest::TearDown();
    }

    // The database's custom-work setting: its first value, or none.
    void SetCustomWork(bool vendal)
    {
        Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'MTWRK'"));
        if (vendal)
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                   "SELECT MAX(P_ID) + 1, 'DBPAR', 'MTWRK', 'CLASS' FROM PARMTAB"));
        // The row was changed by plain SQL, so the data module has to read its parameters again
        // before a new screen can see the change.
        dynamic_cast<TQumoAdminDataModule*>(DMQumo())->LoadDBParams();
    }

    // Opens a screen the way the menu does: the class name comes from the entry with this path
    // under Personeel, not from T. A path that leads to another class therefore fails on the name,
    // and a form of the wrong type comes back as null.
    template <class T> T* OpenFromMenu(const char* path)
    {
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == S(path))
                className = item.FormClassName;
        EXPECT_EQ(className, T::StaticClassName());
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    TAanstellingsDocVersturenISForm* OpenIS()
    {
        return OpenFromMenu<TAanstellingsDocVersturenISForm>("Zerozu|Aanstellingsdocumenten versturen|per instelling");
    }

    // The institution screen prepared for Sint-Michiels.
    TAanstellingsDocVersturenISForm* Prepared()
    {
        TAanstellingsDocVersturenISForm* form = OpenIS();
        if (!form)
            return nullptr;
        Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
        // A click on a disabled button does nothing, so this check tells a blocked preparation
        // from one that ran and failed.
        EXPECT_TRUE(Child<QPushButton>(form, "BVoorbereiden")->isEnabled());
        Child<QPushButton>(form, "BVoorbereiden")->click();
        EXPECT_GT(form->JobID(), 0);
        return form;
    }

    // Ticks the rows of the staff members with these ids, unticks the rest.
    static void Tick(TAanstellingsDocVersturenForm* form, const QList<int>& staff)
    {
        // The tick is set per staff member, not per row: an id with two RLs gets both rows ticked.
        // Edit and Post frame each row, and the cursor ends on the first.
        TQumoClientDataSet* rows = form->CDSRLMetAanstellingsDoc();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->FieldByName(S("J_BOOLEAN1"))
                ->SetAsString(staff.contains(rows->FieldByName(S("J_INTEGER2"))->AsInteger()) ? S("+") : S("-"));
            rows->Post();
        }
        rows->First();
    }

    // Gives each row as staff id, colon, tick and handled mark: "2:+-" is ticked but not handled.
    // An empty field adds no character, so "5:-" has no tick value. The cursor is left at the end,
    // so a caller that reads fields next has to move it.
    static QStringList Marks(TAanstellingsDocVersturenForm* form)
    {
        QStringList marks;
        TQumoClientDataSet* rows = form->CDSRLMetAanstellingsDoc();
        for (rows->First(); !rows->Eof(); rows->Next())
            marks << rows->FieldByName(S("J_INTEGER2"))->AsString() + S(":") +
                         rows->FieldByName(S("J_BOOLEAN1"))->AsString() + rows->FieldByName(S("J_BOOLEAN2"))->AsString();
        return marks;
    }

    QStringList Sent()
    {
        return Rows(S("SELECT RL_PERSONEEL_FK || ':' || RL_GELDIGHEIDSDATUM FROM RLPERPERSONEEL "
                      "WHERE RL_TYPE = 1 AND RL_AANSTELLINGSDOCVERSTUURD IS NOT NULL ORDER BY RL_PERSONEEL_FK, "
                      "RL_GELDIGHEIDSDATUM"));
    }

    // The PDOC cabinet's documents as staff id, file name, RL id and description, ordered by staff
    // id and then by document id; the tests rely on that order for their indexes.
    QStringList Kast()
    {
        return Rows(S("SELECT D_BRON_FK || ':' || D_ORIGINELENAAM || ':' || D_REFERENTIE1 || ':' || D_OMSCHRIJVING "
                      "FROM DOCUMENTEN JOIN KAST ON K_ID = D_KAST_FK WHERE K_CODE = 'PDOC' ORDER BY D_BRON_FK, D_ID"));
    }

    // A namesake of Bart De Wilde without an e-mail address, with a
    // confirmed RL 1 of his own in Sint-Michiels.
    void AddNamesake()
    {
        Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, "
               "PS_STAMBOEKNUMMER) VALUES (99, 'BDW2', 'De Wilde', 'Bart', 'dewilde', 'bart', '10999999999')"));
        // The validity date lies between the two of staff member 2, so this row sorts between
        // theirs. Marking by name or by neighbouring rows would then show.
        Exec(S("INSERT INTO RLPERPERSONEEL (RL_ID, RL_PERSONEEL_FK, RL_INSTELLING_FK, RL_TYPE, RL_GEBEURTENISCODE, "
               "RL_GELDIGHEIDSDATUM, RL_STATUS, RL_STATUSVERZENDING) VALUES (990, 99, 2, 1, 11001, '2027-02-05', 3, 'B')"));
    }

    bool StartMailServer() { return FMail.Start(S("secretariaat@sintmichiels.test"), S("SintMichiels-Geheim-2718")); }

    QList<QJsonObject> Mails(int count) { return FMail.Mails(count); }

    static QStringList AttachmentNames(const QJsonObject& mail)
    {
        QStringList names;
        for (const QJsonValue& a : mail.value(S("attachments")).toArray())
            names << a.toObject().value(S("filename")).toString();
        return names;
    }

    QDateTime FWerkDatum;
    // Filled by the recorders in order of arrival; after Prepared the first entry is the
    // preparation.
    QList<TJobCall> FCalls;
    TMailPeer FMail;
};

// Walks the conditions for Voorbereiden: a chosen action, a filled end date and the custom-work
// value. Each is changed on its own, so a wrong button state points at one condition.
TEST_F(AanstellingsDocTest, PreparationNeedsAnActionBothDatesAndTheCustomWork)
{
    auto* sg = OpenFromMenu<TAanstellingsDocVersturenSGForm>(
        "Zerozu|Aanstellingsdocumenten versturen|per scholengemeenschap");
    ASSERT_NE(sg, nullptr);
    EXPECT_EQ(sg->Caption(), S("PS Zerozu Aanstellingsdocumenten versturen (Scholengemeenschap)"));
    EXPECT_EQ(sg->TabCaption(), S("Aanstellingsdocumenten versturen"));
    // The period is the school year of the work date.
    EXPECT_EQ(sg->Van(), QDate(2026, 9, 1));
    EXPECT_EQ(sg->Tot(), QDate(2027, 6, 30));
    EXPECT_TRUE(sg->Vorda());
    auto* prepare = Child<QPushButton>(sg, "BVoorbereiden");
    auto* actie = Child<QComboBox>(sg, "CBActie");
    EXPECT_EQ(actie->currentIndex(), -1);
    EXPECT_TRUE(actie->isEnabled()) << "the school group screen leaves the action box as it is";
    EXPECT_FALSE(prepare->isEnabled()) << "no action chosen";
    actie->setCurrentIndex(0);
    EXPECT_TRUE(prepare->isEnabled());
    Child<TQumoDBDateEdit>(sg, "DETot")->SetDate(QDate());
    EXPECT_FALSE(prepare->isEnabled()) << "an empty date";
    Child<TQumoDBDateEdit>(sg, "DETot")->SetDate(QDate(2027, 6, 30));
    EXPECT_TRUE(prepare->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(sg, "BNietMeer")->isHidden());

    // The institution screen cannot sign here: its action is "Mailen", fixed.
    auto* is = OpenIS();
    ASSERT_NE(is, nullptr);
    EXPECT_EQ(is->Caption(), S("PS Zerozu Aanstellingsdocumenten versturen (Instelling)"));
    EXPECT_FALSE(is->AllowDigitalSigning());
    EXPECT_EQ(Child<QComboBox>(is, "CBActie")->currentText(), S("Mailen"));
    EXPECT_FALSE(Child<QComboBox>(is, "CBActie")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(is, "BVoorbereiden")->isEnabled());

    SetCustomWork(false);
    auto* zonder = OpenIS();
    ASSERT_NE(zonder, nullptr);
    EXPECT_FALSE(zonder->Vorda());
    EXPECT_FALSE(Child<QPushButton>(zonder, "BVoorbereiden")->isEnabled()) << "not the first custom-work value";
}

// Follows one job from preparation to cleaning: the data sent, the rows listed, and the controls
// locked while the job exists and freed afterwards.
TEST_F(AanstellingsDocTest, PreparingListsTheConfirmedRL1sAndLeegmakenCleansTheJob)
{
    TAanstellingsDocVersturenISForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(FCalls.size(), 1);
    EXPECT_EQ(FCalls.at(0).Step, S("prepare"));
    const QVariantList data = FCalls.at(0).Data;
    // The size is asserted because the checks below index the list. The second value is the chosen
    // institution and the next two are the screen's period.
    ASSERT_EQ(data.size(), 5);
    EXPECT_EQ(data.at(0).toInt(), -1);
    EXPECT_EQ(data.at(1).toInt(), 2);
    EXPECT_EQ(data.at(2).toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(data.at(3).toDate(), QDate(2027, 6, 30));
    EXPECT_EQ(data.at(4).toInt(), 0);
    EXPECT_EQ(form->JobData().toList(), data) << "kept for the later steps";
    // Sorted on name, first name and validity date.
    EXPECT_EQ(Marks(form), (QStringList{S("2:--"), S("2:--"), S("5:--")}));
    TQumoClientDataSet* rows = form->CDSRLMetAanstellingsDoc();
    // Marks left the cursor at the end, so it goes back before fields are read.
    rows->First();
    EXPECT_EQ(rows->FieldByName(S("PS_EMAIL"))->AsString(), S("bart.dewilde@zonnedal.be"));
    EXPECT_EQ(rows->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(), S("023456"));
    EXPECT_EQ(rows->FieldByName(S("RL_DATUMTERUGZENDING"))->DisplayLabel(), S("Ref. Zending"));
    EXPECT_EQ(rows->FieldByName(S("TERUGZENDING"))->DisplayLabel(), S("Terugzending"));
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEInstelling")->isEnabled());
    EXPECT_FALSE(Child<TQumoDBDateEdit>(form, "DEVan")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(form, "BVoorbereiden")->isEnabled());

    // Select all and none leave an empty tick alone.
    Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = NULL WHERE J_JOBTYPE = 459 AND J_INTEGER2 = 5"));
    // The update went round the dataset, so it is opened again to load the empty tick.
    rows->Close();
    rows->Open();
    Child<QPushButton>(form, "BSelectAll")->click();
    EXPECT_EQ(Marks(form), (QStringList{S("2:+-"), S("2:+-"), S("5:-")}));
    Child<QPushButton>(form, "BSelectNone")->click();
    EXPECT_EQ(Marks(form), (QStringList{S("2:--"), S("2:--"), S("5:-")}));

    // Kept now, since Leegmaken sets the screen's id to -1 and the count below needs the old one.
    const int job = form->JobID();
    Child<QPushButton>(form, "BLeegmaken")->click();
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_FALSE(rows->Active());
    ASSERT_EQ(FCalls.size(), 2);
    EXPECT_EQ(FCalls.at(1).Step, S("clean"));
    EXPECT_EQ(FCalls.at(1).Data, data);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 459 AND J_JOBID = %1").arg(job)), QStringList{S("0")});
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LEInstelling")->isEnabled());
    EXPECT_TRUE(Child<TQumoDBDateEdit>(form, "DEVan")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(form, "BVoorbereiden")->isEnabled());
    EXPECT_FALSE(Child<QComboBox>(form, "CBActie")->isEnabled()) << "signing is not possible here";
}

// Runs the whole mailing with four ticked rows, one of them without an address. Mailing, marking
// and filing each treat that row in their own way: no mail, no mark, but a filed document.
TEST_F(AanstellingsDocTest, MailedRowsAreMarkedByTheirStaffMemberAndFiledInTheCabinet)
{
    ASSERT_TRUE(StartMailServer());
    AddNamesake();
    TAanstellingsDocVersturenISForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(Marks(form).size(), 4);
    Tick(form, {2, 5, 99});
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    FDialogs.Clear();
    Child<QPushButton>(form, "BVersturen")->click();
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(S(" / ")).toStdString();
    EXPECT_TRUE(texts.at(1).startsWith(S("Aanstellingsdocumenten023456\n"))) << texts.at(1).toStdString();

    // Three mails: Bart's two documents and Ann's; the namesake has no
    // address and gets none.
    const QList<QJsonObject> mails = Mails(3);
    ASSERT_EQ(mails.size(), 3);
    // Having three mails does not rule out a fourth, so the peer is given a further wait in which
    // nothing may arrive.
    EXPECT_TRUE(FMail.Peer()->WaitForLine("RECEIVED", 1500).isEmpty());
    QStringList to;
    for (const QJsonObject& mail : mails) {
        to << mail.value(S("to")).toString();
        EXPECT_EQ(mail.value(S("subject")).toString(), S("Jouw aanstellingsdocument"));
        const QString body = mail.value(S("plain")).toString();
        EXPECT_TRUE(body.startsWith(S("Beste collega,"))) << body.toStdString();
        for (const char* line : {"In bijlage vind je je aanstellingsdocument terug.",
                                 "Neem dan contact op met je directeur of je collega van het personeelssecretariaat.",
                                 "Wanneer we binnen 10 werkdagen na ontvangst van deze mail geen reactie van je "
                                 "ontvangen, verklaar je je akkoord.",
                                 "Met vriendelijke groeten,", "Team Personeelsorganisatie"})
            EXPECT_TRUE(body.contains(S(line))) << line;
        EXPECT_EQ(AttachmentNames(mail), QStringList{S("Aanstellingsdocument-023456.pdf")});
    }
    EXPECT_TRUE(to.at(0).contains(S("bart.dewilde@zonnedal.be")));
    EXPECT_TRUE(to.at(1).contains(S("bart.dewilde@zonnedal.be")));
    EXPECT_TRUE(to.at(2).contains(S("ann.smets@zonnedal.be")));

    // Both of Bart's rows and Ann's are handled; the namesake's is not.
    EXPECT_EQ(Marks(form), (QStringList{S("2:++"), S("99:+-"), S("2:++"), S("5:++")}));
    EXPECT_EQ(Sent(), (QStringList{S("2:2027-01-15"), S("2:2027-03-01"), S("5:2027-02-01")}));
    ASSERT_EQ(FCalls.size(), 2);
    EXPECT_EQ(FCalls.at(1).Step, S("execute"));
    EXPECT_EQ(FCalls.at(1).Data, FCalls.at(0).Data);
    // Every ticked row is filed, the one without address too.
    const QString rlBart = Rows(S("SELECT RL_ID FROM RLPERPERSONEEL WHERE RL_TYPE = 1 AND RL_PERSONEEL_FK = 2 AND RL_GELDIGHEIDSDATUM = '2027-01-15' "
                                "ORDER BY RL_GELDIGHEIDSDATUM")).value(0);
    const QStringList kast = Kast();
    ASSERT_EQ(kast.size(), 4) << kast.join(S(" / ")).toStdString();
    EXPECT_EQ(kast.at(0).toStdString(),
              S("2:Aanstellingsdocument-023456-17611030111.pdf:%1:Aanstellingsdocument").arg(rlBart).toStdString());
    // Ordered by staff id, 99 comes last. Its file name ends in the PS_STAMBOEKNUMMER that
    // AddNamesake gave it, where the mailed attachment's name stops at the institution number.
    EXPECT_EQ(kast.at(3), S("99:Aanstellingsdocument-023456-10999999999.pdf:990:Aanstellingsdocument"));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOCUMENTINHOUD JOIN DOCUMENTEN ON D_ID = DI_DOCUMENT_ID "
                     "WHERE D_BRON_FK = 99 AND LENGTH(DI_DATA) > 100")),
              QStringList{S("1")});
}

// Runs the same mailing twice against a document that is already filed, once answering yes and
// once no. Either way one document is left, and its name and description tell which one.
TEST_F(AanstellingsDocTest, AnExistingCabinetDocumentIsReplacedOrKeptByTheAnswer)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer == mrYes ? "replace" : "keep");
        Exec(S("DELETE FROM DOCUMENTEN"));
        // The first round gave the RL a sent date, and a preparation no longer lists such a row;
        // clearing it makes the second round start like the first.
        Exec(S("UPDATE RLPERPERSONEEL SET RL_AANSTELLINGSDOCVERSTUURD = NULL"));
        const QString rl = Rows(S("SELECT RL_ID FROM RLPERPERSONEEL WHERE RL_TYPE = 1 AND RL_PERSONEEL_FK = 5 AND RL_GELDIGHEIDSDATUM = '2027-02-01'")).value(0);
        // The stored name is in capitals while the question shows it in mixed case, so the match
        // has to ignore case.
        Exec(S("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_NAAM, D_ORIGINELENAAM, D_OMSCHRIJVING, "
               "D_REFERENTIE1) SELECT 7001, K_ID, 5, 'oud', 'AANSTELLINGSDOCUMENT-023456-27012210190.PDF', 'oud', '%1' "
               "FROM KAST WHERE K_CODE = 'PDOC'").arg(rl));
        // The copy follows the mail of the row.
        ASSERT_TRUE(StartMailServer());
        TAanstellingsDocVersturenISForm* form = Prepared();
        ASSERT_NE(form, nullptr);
        Tick(form, {5});
        FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
        FDialogs.ExpectQuestion(answer, S("Het document Aanstellingsdocument-023456-27012210190.pdf bestaat reeds in de "
                                          "kast. Wilt u  het vervangen?"));
        Child<QPushButton>(form, "BVersturen")->click();
        EXPECT_EQ(Mails(1).size(), 1);
        const QStringList kast = Kast();
        ASSERT_EQ(kast.size(), 1);
        if (answer == mrYes)
            EXPECT_EQ(kast.at(0), S("5:Aanstellingsdocument-023456-27012210190.pdf:%1:Aanstellingsdocument").arg(rl));
        else
            EXPECT_EQ(kast.at(0), S("5:AANSTELLINGSDOCUMENT-023456-27012210190.PDF:%1:oud").arg(rl));
        form->close();
        FMail.Stop();
    }
}

// Asks first, then marks without mailing: no mail server is started here, yet the row ends up as
// sent in the database.
TEST_F(AanstellingsDocTest, NietMeerVersturenAsksMarksTheTickedRowsAndRecordsThem)
{
    TAanstellingsDocVersturenISForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    Tick(form, {5});
    FDialogs.ExpectQuestion(mrCancel, S("Let op: wanneer deze niet verstuurd moeten worden"));
    Child<QPushButton>(form, "BNietMeer")->click();
    EXPECT_EQ(Marks(form), (QStringList{S("2:--"), S("2:--"), S("5:+-")}));
    EXPECT_EQ(FCalls.size(), 1);
    FDialogs.ExpectQuestion(mrOk, S("kunnen deze later ook niet meer opnieuw verstuurd worden."));
    Child<QPushButton>(form, "BNietMeer")->click();
    EXPECT_EQ(Marks(form), (QStringList{S("2:--"), S("2:--"), S("5:++")}));
    ASSERT_EQ(FCalls.size(), 2);
    EXPECT_EQ(FCalls.at(1).Step, S("execute"));
    EXPECT_EQ(FCalls.at(1).Data, FCalls.at(0).Data);
    EXPECT_EQ(Sent(), QStringList{S("5:2027-02-01")});
    // A new preparation lists what is left.
    Child<QPushButton>(form, "BLeegmaken")->click();
    Child<QPushButton>(form, "BVoorbereiden")->click();
    EXPECT_EQ(Marks(form), (QStringList{S("2:--"), S("2:--")}));
}

// Checks the choices the signing loop asks the screen for, without signing anything.
// GetDoProcessRecord judges the current row, so moving the cursor changes its answer.
TEST_F(AanstellingsDocTest, SigningSkipsTickedRowsWithoutAValidAddress)
{
    Exec(S("UPDATE PERSONEEL SET PS_EMAIL = 'geen-adres' WHERE PS_ID = 5"));
    TAanstellingsDocVersturenISForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    Tick(form, {5, 2});
    TQumoClientDataSet* rows = form->CDSRLMetAanstellingsDoc();
    QStringList chosen;
    // A row takes part when it is ticked and its address is valid. Both rows of staff member 2
    // pass; the row of 5 is ticked too, but "geen-adres" rules it out.
    for (rows->First(); !rows->Eof(); rows->Next())
        chosen << rows->FieldByName(S("J_INTEGER2"))->AsString() + (form->GetDoProcessRecord() ? S("+") : S("-"));
    EXPECT_EQ(chosen, (QStringList{S("2+"), S("2+"), S("5-")}));
    // Now the other half: the first row belongs to 2, has a valid address and is no longer ticked,
    // so it is passed over.
    Tick(form, {5});
    rows->First();
    EXPECT_FALSE(form->GetDoProcessRecord()) << "not ticked";
    EXPECT_EQ(form->GetEmailAdres(), S("bart.dewilde@zonnedal.be"));
    EXPECT_EQ(form->GetLogNaamVoornaam(), S("De Wilde Bart"));
    EXPECT_EQ(form->GetDialogClass(), S("TDocSignPsSingleDlg"));
    EXPECT_EQ(form->DocumentName(QString()), S("Aanstellingsdocument-023456-17611030111.pdf"));
    EXPECT_EQ(form->PackageName(QString()), S("Aanstellingsdocument - Sint-Michiels - De Wilde Bart"));
    EXPECT_EQ(form->GetPersoonID(), 2);
    EXPECT_EQ(form->GetDocumentSourceId(), rows->FieldByName(S("RL_ID"))->AsInteger());
    EXPECT_TRUE(form->GetNeedNewPreviewOnTemplateSwitch());
}

// Exports both reports and reads the text back from the PDF, so an empty or wrong page fails even
// when a file was made.
TEST_F(AanstellingsDocTest, TheAppointmentDocumentAndTheRL1PrintToPDFWithTheirText)
{
    TAanstellingsDocVersturenISForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    QTemporaryDir out;
    for (const QString& report : {TAanstellingsDocVersturenForm::AanstellingsdocumentReport(),
                                  TAanstellingsDocVersturenForm::AfdrukRL1Report()}) {
        SCOPED_TRACE(report.toStdString());
        const QString file = out.filePath(S("afdruk.pdf"));
        // Both reports use one file name; removing the file keeps the second round from reading
        // the first report's text.
        QFile::remove(file);
        form->ReportExport(report, S("PDF"), file, false);
        const QString text = Pdftext::Text(file);
        EXPECT_TRUE(text.contains(report == TAanstellingsDocVersturenForm::AfdrukRL1Report()
                                      ? S("RL 1 - Melding opdrachtenpakket")
                                      : S("Aanstellingsdocument")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(S("De Wilde Bart (17611030111)"))) << text.toStdString();
        EXPECT_TRUE(text.contains(S("Sint-Michiels"))) << text.toStdString();
    }
}

// Shows what is left when filing fails after the first mail: that mail cannot be taken back, so
// its marks are kept, and the run ends before the execute step.
TEST_F(AanstellingsDocTest, WithoutTheCabinetTheRunStopsAfterMarkingWhatWasMailed)
{
    ASSERT_TRUE(StartMailServer());
    // Removes this screen's tie to its cabinets before it opens; the cabinet itself stays.
    Exec(S("DELETE FROM KASTSCHERM WHERE S_SCHERM = 'TAanstellingsDocVersturenISForm'"));
    TAanstellingsDocVersturenISForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    Tick(form, {2, 5});
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    FDialogs.Clear();
    Child<QPushButton>(form, "BVersturen")->click();
    EXPECT_EQ(FDialogs.Texts().value(1), S("De kast PDOC is niet beschikbaar in dit scherm."));
    // Bart's first mail went out: both his rows are marked and kept; no
    // job step follows.
    EXPECT_EQ(Mails(1).size(), 1);
    // One mail marks both rows of staff member 2, because marking goes by staff id; 5 was ticked
    // but not reached.
    EXPECT_EQ(Marks(form), (QStringList{S("2:++"), S("2:++"), S("5:+-")}));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 459 AND J_BOOLEAN2 = '+'")), QStringList{S("2")});
    EXPECT_EQ(FCalls.size(), 1);
    // The marks stand in the job's rows, but the sent date comes with the execute step, so no RL
    // has one yet.
    EXPECT_TRUE(Sent().isEmpty());
}

} // namespace
