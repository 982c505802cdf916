// The RL shipment per school group on the demo school's group Zonnedal,
// driven through its widgets from its menu entry: one job 66 prepared per
// institution (a virtual one left out), a file per institution with ticked
// rows, the results in one message, a read error shown with the results so
// far, every prepared document cleaned, the mail and the overview per
// institution.

#include "Frmrlzendingsg.h"
#include "Frmrlzending.h"
#include "Rlzendingregels.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Mailpeer.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "db/Qumoclientdataset.h"
#include "department/Rlzendingjobs.h"
#include "comn/Cliconf.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "school/Schooljobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Drives the school group form through its widgets against an embedded server and checks the
// dialogs, files, PDFs, mails and database rows that result. PrepareServer wraps the handler of
// the shipment job, so each step is noted in FCalls before the real handler does its work. The
// button BMain has two roles: with a group chosen, the first click prepares the documents and the
// second ships the ticked rows, so a test must choose, click, tick and click again. DocList links
// an institution to its document as "institution=document", from which the tests derive file names
// and expected clean calls.
template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    // A missing widget is reported by name here, before the caller uses the null that is returned.
    EXPECT_NE(child, nullptr) << name;
    return child;
}

struct TJobCall
{
    QString Step;
    // The meaning of a position depends on the step. For prepare and execute, 0 is the
    // institution, 1 the document, 3 the test flag and 7 the file name; for clean, 0 is the
    // document and 1 a flag.
    QVariantList Data;
};

class RlZendingSGTest : public TModuleTest
{
protected:
    RlZendingSGTest() : TModuleTest("RlZendingSGTest") {}

    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The group's fourth institution is a virtual one here.
        Exec(S("UPDATE INSTELLING SET IS_FLAGS = IS_FLAGS | 1 WHERE IS_ID = 7702"));
        TServerJobHandler real = FServer.Server().JobHandler(Rlzendingjobs::JobRLZending);
        // Starts as a full copy, so whatever the handler holds besides the three functions
        // replaced below keeps working.
        TServerJobHandler recorded = real;
        // The real handler is captured by value because the local variable is gone by the time a
        // job runs.
        recorded.Prepare = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("prepare"), data.toList()});
            real.Prepare(s, id, data);
        };
        // After the real work a test can have its own SQL run on the same session, with the
        // document number in place of %1. That happens before the result is returned, so whoever
        // reads the stored lines afterwards gets the changed ones. It is skipped unless
        // FAfterExecute is filled, the institution matches and the third value is false.
        recorded.Execute = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("execute"), data.toList()});
            TJobResult result = real.Execute(s, id, data);
            if (!FAfterExecute.isEmpty() && !data.toList().value(2).toBool() &&
                data.toList().value(0).toInt() == FAfterExecuteIS)
                s.Exec(FAfterExecute.arg(data.toList().value(1).toInt()));
            return result;
        };
        recorded.Clean = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("clean"), data.toList()});
            real.Clean(s, id, data);
        };
        // Registered under the same job number, so the form reaches the recording functions
        // without knowing about them.
        FServer.Server().RegisterJobHandler(Rlzendingjobs::JobRLZending, recorded);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal failure in the base class merely leaves that function, so without this check the
        // module would be loaded on a half-built fixture.
        if (HasFatalFailure())
            return;
        // Sends the shipment files to a folder below the fixture's own configuration path; the
        // form adds "SGZ/ZEND" to it for a school group.
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        LoadModule("staffgov");
    }

    // Finds the class name through the menu and creates the form by that name, so a moved menu
    // entry or an unregistered class fails here. The result is null when the form can't be created
    // or has another type, which callers must check.
    TRLZendingPerSGForm* OpenFromMenu()
    {
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") &&
                item.MenuPath == S("Zerozu|Nieuwe zending aanmaken|per scholengemeenschap"))
                className = item.FormClassName;
        EXPECT_EQ(className, S("TRLZendingPerSGForm"));
        auto* form = dynamic_cast<TRLZendingPerSGForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        // GoogleTest allows ASSERT macros in void functions only, so this one reports the failure
        // and leaves the stopping to the caller.
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Brings the form to the point where rows can be ticked: the group is chosen and its documents
    // are prepared, but nothing has been shipped.
    TRLZendingPerSGForm* Prepared()
    {
        TRLZendingPerSGForm* form = OpenFromMenu();
        if (!form)
            return nullptr;
        Child<TQumoLookupEdit>(form, "LEScholengemeenschap")->SetLookupID(1);
        Child<QPushButton>(form, "BMain")->click();
        // The changed caption shows that the next click will create the shipments instead of
        // preparing again.
        EXPECT_EQ(Child<QPushButton>(form, "BMain")->text(), S("Aanma&ken"));
        return form;
    }

    // The user's tick of every row: only those of the staff member named
    // at the institutions given.
    static void Choose(TRLZendingPerSGForm* form, const QList<int>& institutions, const QString& naam = QString())
    {
        TQumoClientDataSet* rows = form->CDSZendingRL();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // An empty name selects all rows of the institutions given; otherwise the name has to
            // match exactly.
            const bool on = institutions.contains(rows->FieldByName(S("J_INTEGER8"))->AsInteger()) &&
                            (naam.isEmpty() || rows->FieldByName(S("J_TEXT1"))->AsString() == naam);
            rows->Edit();
            // Rows that don't match are written as "-", so each call replaces the earlier choice
            // instead of adding to it.
            rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(on ? S("+") : S("-"));
            rows->Post();
        }
        // The loop leaves the cursor past the last row. It goes back to the first, so a test that
        // wants a certain row must locate it again.
        rows->First();
    }

    // Only the last suffix is replaced: "2-20260901-000000042.RLZ" becomes
    // "2-20260901-000000042.zip" in the same folder.
    static QString Zip(const QString& file)
    {
        const QFileInfo info(file);
        return info.path() + S("/") + info.completeBaseName() + S(".zip");
    }

    QList<TJobCall> Calls(const char* step) const
    {
        QList<TJobCall> calls;
        for (const TJobCall& c : FCalls)
            if (c.Step == S(step))
                calls << c;
        return calls;
    }

    // The "=" belongs to the prefix, so 2 can't match an entry for 21. From "7701=42" the first
    // five characters go and "42" is left; an institution without a document gives an empty text.
    QString DocOf(TRLZendingPerSGForm* form, int isID)
    {
        for (const QString& e : form->DocList())
            if (e.startsWith(QString::number(isID) + S("=")))
                return e.mid(QString::number(isID).size() + 1);
        return QString();
    }

    bool StartMailServer() { return FMail.Start(S("secretariaat@zonnedal.test"), S("Zonnedal-Geheim-1414")); }

    QList<QJsonObject> Mails(int count) { return FMail.Mails(count); }

    TMailPeer FMail;
    QList<TJobCall> FCalls;
    // SQL with %1 for the document number; empty means that nothing is run.
    QString FAfterExecute;
    // Must be set together with FAfterExecute: -1 is no institution of these tests, so the SQL
    // alone has no effect.
    int FAfterExecuteIS = -1;
};

TEST_F(RlZendingSGTest, EachInstitutionWithTickedRowsGetsItsOwnFileAndOneMessageSaysSo)
{
    TRLZendingPerSGForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Zerozu zendingen aanmaken per scholengemeenschap"));
    EXPECT_EQ(form->TabCaption(), S("Zerozu zendingen aanmaken per SG"));
    Child<TQumoLookupEdit>(form, "LEScholengemeenschap")->SetLookupID(1);
    EXPECT_EQ(form->SGID(), 1);
    // Both paths are cleaned first, so a doubled or closing slash makes no difference.
    EXPECT_EQ(QDir::cleanPath(form->SGZerozuMap()), QDir::cleanPath(FConfig.path() + S("/zerozu/SGZ/ZEND")));
    // Cleared before the first click, so the single message expected at the end also proves that
    // preparing shows none.
    FDialogs.Clear();
    Child<QPushButton>(form, "BMain")->click();
    // One job for the group; the virtual institution gets no document.
    const QList<TJobCall> prepares = Calls("prepare");
    QList<int> prepared;
    for (const TJobCall& c : prepares) {
        prepared << c.Data.at(0).toInt();
        EXPECT_FALSE(c.Data.at(3).toBool()) << "never a test shipment";
        // The file name is still empty when the document is prepared.
        EXPECT_TRUE(c.Data.at(7).toString().isEmpty());
    }
    EXPECT_FALSE(prepared.contains(7702));
    EXPECT_TRUE(prepared.contains(2));
    EXPECT_TRUE(prepared.contains(7701));
    // The two lists must have as many entries as there were prepare calls, one document and one
    // reference for each institution.
    EXPECT_EQ(form->DocList().size(), prepared.size());
    EXPECT_EQ(form->RefList().size(), prepared.size());
    EXPECT_TRUE(DocOf(form, 7702).isEmpty());
    TQumoClientDataSet* rows = form->CDSZendingRL();
    ASSERT_TRUE(rows->Locate(S("J_INTEGER8"), 7701));
    EXPECT_EQ(rows->FieldByName(S("Instellingsnummer"))->AsString(), S("034567"));
    EXPECT_EQ(rows->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString(), S("CVO Zonnedal"));

    // Sofie at Sint-Michiels and Lies at the CVO.
    Choose(form, {2}, S("Martens"));
    ASSERT_TRUE(rows->Locate(S("J_INTEGER8"), 7701));
    // Ticked by hand after Choose, since Choose clears every row it doesn't select and would undo
    // this tick if it came later.
    rows->Edit();
    rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    rows->Post();
    Child<QPushButton>(form, "BMain")->click();
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(S(" / ")).toStdString();
    const QString today = QDate::currentDate().toString(S("yyyyMMdd"));
    // Pads the document number to nine digits, so 42 gives "000000042"; with the date in front it
    // is the number shown in the message and, with a hyphen between, the end of the file name.
    const auto nr = [&](int isID) { return S("%1").arg(DocOf(form, isID).toInt(), 9, 10, QLatin1Char('0')); };
    // The paragraphs follow each other in one text, 023456 before 034567, each with zero warnings.
    EXPECT_EQ(texts.at(0), TRLZendingPerSGForm::SuccesParagraaf(S("023456"), today + nr(2), 0) +
                               TRLZendingPerSGForm::SuccesParagraaf(S("034567"), today + nr(7701), 0))
        << texts.at(0).toStdString();
    EXPECT_TRUE(texts.at(0).startsWith(S("Instellingsnummer  023456 :\r\nDe zending met ")));
    // Two files, each named by its institution and document.
    ASSERT_EQ(form->WrittenFiles().size(), 2);
    for (int isID : {2, 7701}) {
        const QString file = form->WrittenFiles().value(isID);
        EXPECT_EQ(QFileInfo(file).fileName(), S("%1-%2-%3.RLZ").arg(isID).arg(today, nr(isID)));
        EXPECT_TRUE(QFile::exists(Zip(file))) << Zip(file).toStdString();
    }
    // Only the chosen RL's were shipped, each institution's in its own.
    EXPECT_EQ(Rows(S("SELECT RL_INSTELLING_FK || ':' || PS_NAAM || ':' || RL_STATUSVERZENDING FROM RLPERPERSONEEL "
                     "JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK WHERE RL_INSTELLING_FK IN (2, 7701) "
                     "AND RL_STATUSVERZENDING IN ('X', 'Z') ORDER BY RL_INSTELLING_FK, PS_NAAM, RL_TYPE")),
              (QStringList{S("2:Coppens:X"), S("2:Coppens:X"), S("2:Coppens:X"), S("2:Martens:Z"), S("2:Smets:X"),
                           S("7701:Claes:Z")}));
    // The user's ticks are kept after the run.
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Martens")));
    EXPECT_EQ(rows->FieldByName(S("J_BOOLEAN1"))->AsString(), S("+"));
    // A disabled button ignores clicks, so the same documents can't be shipped a second time from
    // here.
    EXPECT_FALSE(Child<QPushButton>(form, "BMain")->isEnabled());
}

TEST_F(RlZendingSGTest, AnInstitutionWithoutTicksGetsNoFileNoLineAndItsDocumentIsCleaned)
{
    TRLZendingPerSGForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    Choose(form, {7701});
    FDialogs.Clear();
    Child<QPushButton>(form, "BMain")->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_FALSE(FDialogs.Last().Text.contains(S("023456")));
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("034567")));
    EXPECT_EQ(form->WrittenFiles().keys(), QList<int>{7701});
    // The job isn't even executed for an institution without ticks, so its document stays as it
    // was prepared.
    for (const TJobCall& c : Calls("execute"))
        EXPECT_EQ(c.Data.at(0).toInt(), 7701);
    // Read before the form is cleared, because clearing empties DocList and the number would be
    // lost.
    const QString doc2 = DocOf(form, 2);
    ASSERT_FALSE(doc2.isEmpty());
    // "&Leegmaken" cleans every prepared document; the unwritten one goes.
    FCalls.clear();
    Child<QPushButton>(form, "BClear")->click();
    QStringList cleaned;
    // Turns each call into "document:niet" or "document:wel" by its flag. The document that got no
    // file must come with "niet", and the query below then finds its row gone.
    for (const TJobCall& c : Calls("clean"))
        cleaned << S("%1:%2").arg(c.Data.value(0).toInt()).arg(c.Data.value(1).toBool() ? S("niet") : S("wel"));
    EXPECT_TRUE(cleaned.contains(doc2 + S(":niet"))) << cleaned.join(S(",")).toStdString();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT WHERE DC_ID = %1").arg(doc2)), QStringList{S("0")});
    EXPECT_TRUE(form->DocList().isEmpty());
}

TEST_F(RlZendingSGTest, AReadErrorShowsTheResultsOfTheInstitutionsAlreadyShipped)
{
    // The CVO's stored lines come back too short; Sint-Michiels goes first.
    FAfterExecute = S("UPDATE ZEROZUZENDINGLIJN SET EZ_LIJN = substr(EZ_LIJN, 1, 100) WHERE EZ_VOLGNUMMER = 2 "
                      "AND EZ_DOCUMENT_FK = %1");
    FAfterExecuteIS = 7701;
    TRLZendingPerSGForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    Choose(form, {2, 7701});
    FDialogs.Clear();
    Child<QPushButton>(form, "BMain")->click();
    // The error and the results so far share one message; a second dialog would fail here.
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S(" / ")).toStdString();
    const QString text = FDialogs.Last().Text;
    EXPECT_TRUE(text.startsWith(S("Er zijn fouten ontdekt tijdens het aanmaken van de zending\r\nEr wordt geen "
                                  "zendingsbestand aangemaakt.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(S("Instellingsnummer  023456 :\r\nDe zending met "))) << text.toStdString();
    EXPECT_EQ(form->WrittenFiles().keys(), QList<int>{2});
    // Neither RL of the failed institution has status 'Z', which the shipped ones get in the first
    // test.
    EXPECT_EQ(Rows(S("SELECT RL_STATUSVERZENDING FROM RLPERPERSONEEL WHERE RL_INSTELLING_FK = 7701 ORDER BY RL_ID")),
              (QStringList{S("X"), S("V")}));
}

TEST_F(RlZendingSGTest, TheOverviewFromThePrintMenuComesOncePerInstitutionWithTicks)
{
    TRLZendingPerSGForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    Choose(form, {2}, S("Coppens"));
    {
        TQumoClientDataSet* rows = form->CDSZendingRL();
        ASSERT_TRUE(rows->Locate(S("J_INTEGER8"), 7701));
        rows->Edit();
        rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        rows->Post();
    }
    QTemporaryDir out;
    // Answers the save dialog with a path in the temporary folder. The form keeps the folder but
    // gives each file a name of its own, so "gekozen.pdf" doesn't appear in the list below.
    const auto former = Qumodlg::SetSaveFileNameHandler(
        [&](const QString&, const QString&, const QString&) { return out.filePath(S("gekozen.pdf")); });
    form->PrintAction(2, TRLZendingForm::OverzichtReport());
    // The handler refers to the local folder, so the former one must be back before that folder
    // goes out of scope.
    Qumodlg::SetSaveFileNameHandler(former);
    const QStringList files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{S("Overzicht_opgenomen_berichten_023456-.pdf"),
                                  S("Overzicht_opgenomen_berichten_034567-.pdf")}));
    const QString sm = Pdftext::Text(out.filePath(S("Overzicht_opgenomen_berichten_023456-.pdf")));
    EXPECT_TRUE(sm.contains(S("Overzicht opgenomen berichten"))) << sm.toStdString();
    EXPECT_TRUE(sm.contains(S("Coppens"))) << sm.toStdString();
    EXPECT_FALSE(sm.contains(S("Martens"))) << sm.toStdString();
    // The entry reads "2=reference"; dropping two characters leaves the reference that the
    // overview has to print.
    EXPECT_TRUE(sm.contains(form->RefList().filter(S("2=")).value(0).mid(2))) << sm.toStdString();
    // The official print gives one PDF per chosen row, named by the staff
    // member.
    Choose(form, {2}, S("Smets"));
    TQumoClientDataSet* rows = form->CDSZendingRL();
    ASSERT_TRUE(rows->Locate(S("J_INTEGER8"), 7701));
    rows->Edit();
    rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    rows->Post();
    // A second folder keeps the overviews out of the list, so it holds the files of the official
    // print alone.
    QTemporaryDir rl;
    const auto former2 = Qumodlg::SetSaveFileNameHandler(
        [&](const QString&, const QString&, const QString&) { return rl.filePath(S("gekozen.pdf")); });
    form->PrintAction(2, TRLZendingForm::OfficieleAfdrukReport());
    Qumodlg::SetSaveFileNameHandler(former2);
    EXPECT_EQ(QDir(rl.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{S("Officiële_afdruk_van_berichten_in_zending_Claes-Lies-.pdf"),
                           S("Officiële_afdruk_van_berichten_in_zending_Smets-Ann-.pdf")}));
    const QString smets = Pdftext::Text(rl.filePath(S("Officiële_afdruk_van_berichten_in_zending_Smets-Ann-.pdf")));
    EXPECT_TRUE(smets.contains(S("RL 14 - Wijziging IBAN en BIC"))) << smets.toStdString();
}

TEST_F(RlZendingSGTest, EachTickedRowMarkedForMailGetsItsOwnMailWithTheKeptText)
{
    // The mail peer has to be running before the second click, which sends the mails.
    ASSERT_TRUE(StartMailServer());
    TRLZendingPerSGForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    form->SetMailRL(true);
    // The kept text's first two "%s" take the names; "100%d" stays as typed.
    form->SetMailInhoud(S("Dag %s %s,\r\nje RL zit in bijlage (100%d zeker)."));
    Child<TQumoLookupEdit>(form, "LEScholengemeenschap")->SetLookupID(1);
    Child<QPushButton>(form, "BMain")->click();
    Choose(form, {2}, S("Coppens"));
    // Prepares the answer to the question about sending, which comes up during the click; without
    // a yes no mails would be expected.
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    FDialogs.Clear();
    Child<QPushButton>(form, "BMain")->click();
    const QStringList texts = FDialogs.Texts();
    // Three texts for three mails, so there is no dialog for each mail. The print message comes
    // before the result of the shipment.
    ASSERT_EQ(texts.size(), 3) << texts.join(S(" / ")).toStdString();
    EXPECT_TRUE(texts.at(1).startsWith(S("Afdruk RL_023456\n"))) << texts.at(1).toStdString();
    EXPECT_TRUE(texts.at(2).startsWith(S("Instellingsnummer  023456 :")));
    // Pieter's three RL's: three mails, one per row, each with "RL.pdf".
    const QList<QJsonObject> mails = Mails(3);
    ASSERT_EQ(mails.size(), 3);
    for (const QJsonObject& mail : mails) {
        EXPECT_EQ(mail.value(S("subject")).toString(), S("RL - Coppens Pieter"));
        EXPECT_TRUE(mail.value(S("to")).toString().contains(S("pieter.coppens@zonnedal.be")));
        EXPECT_TRUE(mail.value(S("plain")).toString().startsWith(S("Dag Coppens Pieter,")))
            << mail.value(S("plain")).toString().toStdString();
        // "%d" isn't a place for a name and no number is filled in, so it must arrive as it was
        // typed.
        EXPECT_TRUE(mail.value(S("plain")).toString().contains(S("(100%d zeker)")));
        QStringList names;
        for (const QJsonValue& a : mail.value(S("attachments")).toArray())
            names << a.toObject().value(S("filename")).toString();
        EXPECT_EQ(names, QStringList{S("RL.pdf")});
    }
}

} // namespace
