// The class-wise award of study certificates at the demo centre "CVO
// Heuvelland" (work date 17/12/2026), opened from its menu entry under the
// institution list: the class NT2-A1-DO (97301) of 2026-2027 with Tom
// Bogaert and Ines Ceulemans passed (Ceulemans holds a provisional attest
// of the module), Koen Hendrickx passed outside the financing and holding
// the certificate NT2 1 already, Sara Indekeu failed. Job 334's values from
// prepare to clean as the server gets them, the rows it lists and the
// certificates it creates, the selectable rows with and without
// "Voorlopig", the course number search, the print loop with the signer
// and the printed mark, the signing batch reaching the stand-in, the mail
// per participant on a loopback mail server, and the preference page.

#include "Frmbrowsevwoklashulpschermen.h"
#include "Frmvwogetuigschriftingroep.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Dlgqumodocsignbatchsignernodsuser.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Mailpeer.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "adultcourses/Vwogetuiginggroepjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "devices/Docsign.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using TForm = TVWOGetuigschriftInGroepForm;
using namespace Vwogetuigschriftingroep;

// The same numbers recur in different tables: 97301 is a class, a module variant, a certificate
// record and a certificate kind at once. An id therefore means something only together with the
// column it is compared with.
constexpr int cCentrum = 95301;
constexpr int cKlas = 97301;
constexpr int cModVar = 97301;
// Participants are matched by this id in IU_LEERLING_FK of the database and in J_INTEGER1 of the
// listed rows.
constexpr int cBogaert = 97402;
constexpr int cCeulemans = 97403;
constexpr int cHendrickx = 97408;
// Keys of existing records (VGT_ID) that are there before a test starts. The first holds
// Ceulemans's provisional attest, the second Hendrickx's final certificate.
constexpr int cVoorlopigAttest = 97301;
constexpr int cCertificaatHendrickx = 97302;
// Kinds of certificate, as found in VGT_VWOATTEST_FK and in J_INTEGER4 of the rows. They show up
// in the list as the codes CERTNT2, ATTEST and DEELCERT, in that order.
constexpr int cKindCert = 97301;
constexpr int cKindAttest = 97302;
constexpr int cKindDeelcert = 97303;

// Fixture that runs the screen against the embedded server and listens in on three places: the
// steps of job 334, the requests for signing and the printed file. The helpers drive the screen
// through its widgets and actions by object name, so renaming a widget in the form breaks these
// tests at run time and not at compile time.
class VwogetuigschriftInGroepTest : public TModuleTest
{
protected:
    VwogetuigschriftInGroepTest() : TModuleTest("VwogetuigschriftInGroepTest") {}

    // The real job handlers must be registered before they are read back and wrapped, and the
    // wrapped ones registered last, so that the server calls the recording versions.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwogetuiginggroepjobs::RegisterVwogetuiginggroepJobs(FServer.Server());
        // What each step of job 334 got, as the server got it.
        const TServerJobHandler echt =
            FServer.Server().JobHandler(Vwogetuiginggroepjobs::JobGetuigschriftenInGroep);
        // Starts as a copy of the real handler, so that whatever is not replaced below keeps
        // working as it did.
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value because the lambdas outlive SetUp, where it is a
        // local. The step and its values are noted before the real call, so a step that throws is
        // still on record.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare");
            FWaarden << data.toList();
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute");
            FWaarden << data.toList();
            // The result of the real step is passed on, so the screen sees the same answer as
            // without the recording.
            return echt.Execute(session, jobID, data);
        };
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean");
            FWaarden << data.toList();
            echt.Clean(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Vwogetuiginggroepjobs::JobGetuigschriftenInGroep, opgenomen);
        Regadultcourses::RegisterForms(FormManager());
        // The signing requests the batch dialog gets, the stand-in answering.
        Docsign::RegisterBatchDialogClass(S("TQumoDocSignBatchSignerNoDsUserDlg"),
                                          [this](QWidget* owner, const QStringList& batches) {
                                              // Appends the strings of the list one by one, so
                                              // FBatches.size() counts signing requests and not
                                              // dialogs opened.
                                              FBatches << batches;
                                              return std::make_unique<TQumoDocSignBatchSignerNoDsUserDlg>(owner, batches);
                                          });
        Appqumoglue::MaybeInitAppPrint();
        // Printing goes to a PDF in the temporary folder, which lets a test read the printed text
        // back.
        FPrintFile = FDir.filePath(S("printer.pdf"));
        Printmanager::PrintManager()->Options().OutputFileName = FPrintFile;
    }

    // Undoes what SetUp and the tests changed in program-wide state: open forms, the registered
    // dialog class, the print options and the mail settings. Anything left behind would reach the
    // next test in the same process.
    void TearDown() override
    {
        // The forms are gathered first because deleting one changes the list of open forms.
        // QPointer turns null when its form goes along with another one, and deleting null does
        // nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The dialog factory from SetUp holds a pointer to this fixture, which is about to be
        // destroyed. It is replaced by one that captures nothing.
        Docsign::RegisterBatchDialogClass(S("TQumoDocSignBatchSignerNoDsUserDlg"),
                                          [](QWidget* owner, const QStringList& batches) {
                                              return std::make_unique<TQumoDocSignBatchSignerNoDsUserDlg>(owner, batches);
                                          });
        Printmanager::PrintManager()->Options().OutputFileName.clear();
        // Writes default mail settings, so a test that needs the absence of a mail server does not
        // inherit the loopback server of an earlier one.
        Screenmailer::SaveSettings(TSMTPSettings());
        // The base class goes last, the reverse of SetUp, so the forms are gone before its own
        // teardown begins.
        TModuleTest::TearDown();
    }

    // The screen from the program's menu, its master on the centre.
    TForm* Open()
    {
        // An ASSERT needs a function returning void, so this helper returns null on failure and
        // leaves the ASSERT to the test.
        auto* form = OpenFromMenu<TForm>();
        if (!form)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(lijst), nullptr);
        if (lijst) {
            // The current record of the master list decides which institution the screen works
            // for, so it has to be on the centre before a class can be chosen.
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        return form;
    }

    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        // Matches on object name and type together: a widget of that name but of another class
        // also gives null. The failure text then names the widget.
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static QAction* Actie(TForm* form, const char* name) { return Child<QAction>(form, name); }

    static void Trigger(TForm* form, const char* name)
    {
        QAction* a = Actie(form, name);
        // Triggering a disabled QAction does nothing and says nothing, so the state is checked
        // first. The ASSERT leaves just this helper; the test itself runs on after the failure.
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }

    // Chooses the class (and a module variant) as the user does.
    static void KiesKlas(TForm* form, int klas, int modVar = -1)
    {
        // The class is set before the module variant, as the variants on offer belong to the
        // chosen class.
        Child<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(klas);
        // With the default of -1 the lookup is left as it stands and is not emptied. A test that
        // had a variant and now wants none has to set -1 on the lookup itself.
        if (modVar > 0)
            Child<TQumoLookupEdit>(form, "LUModVar")->SetLookupID(modVar);
    }

    // The screen prepared on the class with the options ticked.
    TForm* Voorbereid(bool deel, bool andere, bool voorlopig = false, int modVar = -1)
    {
        // At least one of deel and andere must be true, otherwise the prepare action stays
        // disabled and Trigger fails.
        TForm* form = Open();
        if (!form)
            return nullptr;
        KiesKlas(form, cKlas, modVar);
        // The three boxes are set either way, because the screen opens with some options ticked
        // and remembers options from an earlier session.
        Child<QCheckBox>(form, "CBDeelcert")->setChecked(deel);
        Child<QCheckBox>(form, "CBAndere")->setChecked(andere);
        Child<QCheckBox>(form, "CBVoorlopig")->setChecked(voorlopig);
        Trigger(form, "AVoorbereiden");
        // A message box during prepare would be an unexpected refusal, and its text is shown in
        // the failure. Dialog texts left from earlier steps count too, so clear FDialogs before
        // calling this a second time.
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // "participant|code|ticked|awarded|provisional|mail" per row.
    static QStringList Rijen(TForm* form)
    {
        QStringList rows;
        // The booleans are stored as "+" and "-". For example "Ceulemans Ines|ATTEST|-+++" is a
        // row not ticked, already awarded, provisional, with a mail address. Reading the rows
        // moves the cursor of the form's own dataset, which ends on the first row, so a position
        // found with Ga is lost.
        TQumoClientDataSet* ds = form->CDSRijen();
        for (ds->First(); !ds->Eof(); ds->Next())
            rows << S("%1|%2|%3%4%5%6")
                        .arg(ds->FieldByName(S("J_LONGTEXT2"))->AsString(), ds->FieldByName(S("J_SHORTTEXT1"))->AsString(),
                             ds->FieldByName(S("J_BOOLEAN1"))->AsString(), ds->FieldByName(S("J_BOOLEAN2"))->AsString(),
                             ds->FieldByName(S("J_BOOLEAN3"))->AsString(), ds->FieldByName(S("J_BOOLEAN4"))->AsString());
        ds->First();
        return rows;
    }

    // Looks for the row of one participant and one kind and leaves the dataset standing on it, so
    // the caller can read or edit its fields straight away. When nothing matches, the cursor is at
    // the end.
    static bool Ga(TForm* form, int leerling, int soort)
    {
        TQumoClientDataSet* ds = form->CDSRijen();
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName(S("J_INTEGER1"))->AsInteger() == leerling
                && ds->FieldByName(S("J_INTEGER4"))->AsInteger() == soort)
                return true;
        return false;
    }

    // Ticks the row as the user does in the grid's check column; false when
    // the screen refused.
    bool Vink(TForm* form, int leerling, int soort)
    {
        EXPECT_TRUE(Ga(form, leerling, soort)) << leerling << "/" << soort;
        TQumoClientDataSet* ds = form->CDSRijen();
        // The screen refuses a tick by throwing from the edit of the row. Just the program's own
        // Exception counts as a refusal; anything else goes on to the test framework and fails the
        // test.
        try {
            ds->Edit();
            ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
            ds->Post();
        } catch (const Exception&) {
            return false;
        }
        return true;
    }

    QStringList Getuigschriften(int leerling)
    {
        // Gives "kind:date:flags" per certificate of the participant at this centre, ordered by
        // kind. "97302:2026-12-17:0" is a final attest; flag 1 marks a provisional one.
        return Rows(S("SELECT VGT_VWOATTEST_FK || ':' || VGT_DATUM || ':' || VGT_FLAGS FROM VWOGETUIGSCHRIFT "
                      "JOIN INUIT ON IU_ID = VGT_INUIT_FK WHERE IU_LEERLING_FK = %1 AND IU_SCHOOL_FK = 95301 "
                      "ORDER BY VGT_VWOATTEST_FK, VGT_ID")
                        .arg(leerling));
    }

    QString Export(TForm* form, const QString& report)
    {
        // The counter gives each export its own file, so a test cannot read the text of an earlier
        // export by mistake.
        const QString pdf = FDir.filePath(S("export%1.pdf").arg(++FExports));
        form->ReportExport(report, S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }

    // A loopback mail server as the program's mail server; its mails land
    // in the peer's folder as JSON files.
    bool StartMailServer() { return FMail.Start(S("secretariaat@heuvelland.test"), S("Heuvelland-Geheim-3141")); }

    QList<QJsonObject> Mails(int count) { return FMail.Mails(count); }

    static QStringList Bijlagen(const QJsonObject& mail)
    {
        QStringList names;
        for (const QJsonValue& a : mail.value(S("attachments")).toArray())
            names << a.toObject().value(S("filename")).toString();
        // Sorted, so that a comparison does not depend on the order in which the attachments were
        // added.
        names.sort();
        return names;
    }

    // FStappen and FWaarden are filled in pairs: the values at index n belong to the step at index
    // n.
    QStringList FStappen;
    QList<QVariantList> FWaarden;
    QStringList FBatches;
    // The folder and the PDFs in it are removed when the fixture is destroyed.
    QTemporaryDir FDir;
    QString FPrintFile;
    int FExports = 0;
    TMailPeer FMail;
};

// Brings a job value to one text form. The award date may arrive as a date or as a date with time;
// both end up as 2026-12-17, where a plain toString would keep the time.
QString Tekst(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    return v.toString();
}

// Joins the six job values, for instance "95301,97301,-1,2026-12-17,1,false": centre, class,
// module variant (-1 for none), award date, the options added up to one number, and a boolean.
// Comparing one text shows the whole set at once when a test fails.
QString Tekst(const QVariantList& values)
{
    QStringList t;
    for (const QVariant& v : values)
        t << Tekst(v);
    return t.join(u',');
}

TEST(VwogetuigschriftInGroepRules, TheCourseNumberIsHexadecimalAndTheMailTextKeepsEveryOtherPercent)
{
    const struct
    {
        const char* Tekst;
        qlonglong ID;
    } cases[] = {{"1A", 26}, {"1a", 26}, {" 17C15 ", 97301}, {"0", 0}, {"XYZ", 0}, {"-1", 0}, {"", 0}};
    // The number is read in base 16 in either case, with spaces around it ignored: 1A is 1 * 16 +
    // 10 = 26, and 17C15 is 97301. Text that is no number, a negative one, zero and an empty text
    // give 0, which callers can therefore treat as invalid.
    for (const auto& c : cases)
        EXPECT_EQ(CursusnummerID(S(c.Tekst)), c.ID) << c.Tekst;
    // Just the first "%s" is filled in with the name. A general format function would take "% e"
    // or "%d" for a placeholder and spoil the text the user typed.
    EXPECT_EQ(MailTekst(S("Beste %s,\r\nU haalde 100% en 5%d."), S("Bogaert Tom")),
              S("Beste Bogaert Tom,\r\nU haalde 100% en 5%d."));
    EXPECT_EQ(MailTekst(S("Geen naam, 50%"), S("X")), S("Geen naam, 50%"));
    // A second "%s" stays in the mail as it is.
    EXPECT_EQ(MailTekst(S("%s en %s"), S("X")), S("X en %s"));
}

// Walks the full life of a job: prepare fills the list, execute awards the ticked rows, clean
// empties the list. The six values are compared at each step, because the later steps must act on
// what was prepared and not on what the widgets say by then.
TEST_F(VwogetuigschriftInGroepTest, FromTheMenuAClassIsPreparedAwardedAndCleanedWithTheSameSixValues)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal studiebewijzen toekennen"));
    EXPECT_EQ(Child<QDateEdit>(form, "DEDatum")->date(), QDate(2026, 12, 17));
    // The classes of the school year of the award date.
    EXPECT_EQ(form->CDSKlassen()->ParamByName(S("BeginDatum"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_TRUE(form->CDSKlassen()->Locate(S("VWK_ID"), cKlas));
    EXPECT_FALSE(form->CDSKlassen()->Locate(S("VWK_ID"), 97303)) << "a class of 2025-2026";
    EXPECT_FALSE(Actie(form, "AVoorbereiden")->isEnabled()) << "no class";
    KiesKlas(form, cKlas);
    EXPECT_TRUE(Actie(form, "AVoorbereiden")->isEnabled());
    Child<QCheckBox>(form, "CBDeelcert")->setChecked(false);
    // The class is still chosen here, so it is the lack of both kinds of certificate that disables
    // the action.
    EXPECT_FALSE(Actie(form, "AVoorbereiden")->isEnabled()) << "neither of the first two options";
    Child<QCheckBox>(form, "CBDeelcert")->setChecked(true);
    EXPECT_TRUE(form->CDSModVars()->Locate(S("IMV_ID"), cModVar));

    Trigger(form, "AVoorbereiden");
    EXPECT_EQ(FStappen, QStringList{S("prepare")});
    EXPECT_EQ(Tekst(FWaarden.at(0)), S("95301,97301,-1,2026-12-17,1,false"));
    // The choices are locked while a job is open, since changing them would no longer fit the rows
    // listed.
    EXPECT_FALSE(Child<QGroupBox>(form, "GBSelectie")->isEnabled());
    // The main button follows the state: it offers prepare while there is no job and award once
    // there is a list.
    EXPECT_EQ(Child<QToolButton>(form, "BMain")->defaultAction(), Actie(form, "AToekennen"));
    // Option 1: the partial kinds of the passed lines; Indekeu failed.
    EXPECT_EQ(Rijen(form), (QStringList{S("Bogaert Tom|ATTEST|---+"), S("Bogaert Tom|DEELCERT|---+"),
                                        S("Ceulemans Ines|ATTEST|-+++"), S("Ceulemans Ines|DEELCERT|---+"),
                                        S("Hendrickx Koen|ATTEST|---+"), S("Hendrickx Koen|DEELCERT|---+")}));
    // Names without duplicates: the six rows hold two different certificates.
    EXPECT_EQ(form->Studiebewijzen(), (QStringList{S("Attest"), S("Deelcertificaat")}));
    EXPECT_EQ(Child<QComboBox>(form, "CBStudiebewijs")->count(), 2);

    // "&Studiebewijs": the rows of the chosen name only.
    Child<QComboBox>(form, "CBStudiebewijs")->setCurrentIndex(0);
    Trigger(form, "AStudiebewijs");
    QStringList aangevinkt;
    for (const QString& r : Rijen(form))
        if (r.section(u'|', 2).startsWith(u'+'))
            aangevinkt << r.section(u'|', 0, 1);
    EXPECT_EQ(aangevinkt, (QStringList{S("Bogaert Tom|ATTEST"), S("Ceulemans Ines|ATTEST"), S("Hendrickx Koen|ATTEST")}));
    // Clearing first makes sure the ticks counted afterwards come from selecting all and not from
    // the step before.
    Trigger(form, "ANietsSelecteren");
    Trigger(form, "AAllesSelecteren");
    // Looks for a "+" right after a bar. Just the tick stands there, as the other marks follow
    // another mark and the code starts with a letter. Six is three participants times two kinds.
    EXPECT_EQ(Rijen(form).filter(QRegularExpression(S("\\|\\+"))).size(), 6);

    Trigger(form, "AToekennen");
    EXPECT_EQ(FStappen, (QStringList{S("prepare"), S("execute")}));
    EXPECT_EQ(FWaarden.at(1), FWaarden.at(0));
    EXPECT_EQ(Getuigschriften(cBogaert), (QStringList{S("97302:2026-12-17:0"), S("97303:2026-12-17:0")}));
    // Ceulemans's provisional attest is confirmed on its record.
    EXPECT_EQ(Getuigschriften(cCeulemans), (QStringList{S("97302:2026-12-17:0"), S("97303:2026-12-17:0")}));
    // The existing record lost its provisional flag and no second attest was added: the list above
    // holds two certificates for Ceulemans, not three.
    EXPECT_EQ(Value(S("SELECT VGT_FLAGS FROM VWOGETUIGSCHRIFT WHERE VGT_ID = %1").arg(cVoorlopigAttest)).toInt(), 0);
    EXPECT_TRUE(form->CDSRijen()->ReadOnly());
    EXPECT_FALSE(Actie(form, "AToekennen")->isEnabled()) << "a second award needs Leegmaken first";
    ASSERT_TRUE(Ga(form, cBogaert, cKindAttest));
    // After the award the row carries the key of the certificate created for it; printing, signing
    // and mailing need to find that record.
    EXPECT_GT(form->CDSRijen()->FieldByName(S("J_INTEGER5"))->AsInteger(), 0);

    // Kept before emptying, because the screen drops its job number to -1 and the rows of the job
    // could no longer be looked up.
    const int job = form->JobID();
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(FStappen, (QStringList{S("prepare"), S("execute"), S("clean")}));
    EXPECT_EQ(FWaarden.at(2), FWaarden.at(0));
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_TRUE(Child<QGroupBox>(form, "GBSelectie")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BMain")->defaultAction(), Actie(form, "AVoorbereiden"));
}

TEST_F(VwogetuigschriftInGroepTest, ClosingTheScreenCleansItsJob)
{
    TForm* form = Voorbereid(true, false);
    ASSERT_NE(form, nullptr);
    const int job = form->JobID();
    // Shows that there are rows to clean, without which the zero at the end would prove nothing.
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_TRUE(form->CloseForm());
    // Closing runs the clean step, so an abandoned list does not stay behind in JOBDATA.
    EXPECT_TRUE(FStappen.contains(S("clean")));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(VwogetuigschriftInGroepTest, OtherCertificatesFollowTheirPathsAndAnAwardedOneIsListedOnce)
{
    TForm* form = Voorbereid(false, true);
    ASSERT_NE(form, nullptr);
    // Certificate NT2 1: its first path is module NT2-A1.1 alone.
    EXPECT_EQ(Rijen(form), (QStringList{S("Bogaert Tom|CERTNT2|---+"), S("Ceulemans Ines|CERTNT2|---+"),
                                        S("Hendrickx Koen|CERTNT2|-+-+")}));
    ASSERT_TRUE(Ga(form, cHendrickx, cKindCert));
    // For a certificate awarded earlier, the row already carries the key of the existing record
    // after prepare. That is why Hendrickx has one row marked awarded and not an extra one for a
    // new award.
    EXPECT_EQ(form->CDSRijen()->FieldByName(S("J_INTEGER5"))->AsInteger(), cCertificaatHendrickx);
    EXPECT_EQ(form->CDSRijen()->FieldByName(S("J_TEXT2"))->AsString(), S("CERTIFICAAT"));
    EXPECT_EQ(form->CDSRijen()->FieldByName(S("J_FLOAT1"))->DisplayText(), S("81"));
    EXPECT_EQ(form->Studiebewijzen(), QStringList{S("Certificaat NT2 1")});
}

TEST_F(VwogetuigschriftInGroepTest, WhichRowsMayBeTickedWithAndWithoutVoorlopig)
{
    // Without "Voorlopig" a provisional certificate may be awarded again, a
    // final one not.
    TForm* form = Voorbereid(true, true);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Vink(form, cCeulemans, cKindAttest));
    EXPECT_FALSE(Vink(form, cHendrickx, cKindCert));
    EXPECT_TRUE(Vink(form, cBogaert, cKindCert));
    // The option is taken into the job at prepare, so the job is emptied and prepared again to let
    // the change count.
    Trigger(form, "ALeegmaken");

    // With it, no awarded row at all, provisional or not; the award is
    // provisional.
    Child<QCheckBox>(form, "CBVoorlopig")->setChecked(true);
    Trigger(form, "AVoorbereiden");
    EXPECT_FALSE(Vink(form, cCeulemans, cKindAttest));
    EXPECT_FALSE(Vink(form, cHendrickx, cKindCert));
    EXPECT_TRUE(Vink(form, cBogaert, cKindCert));
    // Selecting all passes over the rows that may not be ticked and raises no error. The
    // provisional attest of Ceulemans is still "-" afterwards.
    Trigger(form, "AAllesSelecteren");
    ASSERT_TRUE(Ga(form, cCeulemans, cKindAttest));
    EXPECT_EQ(form->CDSRijen()->FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));
    Trigger(form, "AToekennen");
    // All three certificates of Bogaert carry flag 1. The certificate had been ticked by hand and
    // the other two by selecting all.
    EXPECT_EQ(Getuigschriften(cBogaert), (QStringList{S("97301:2026-12-17:1"), S("97302:2026-12-17:1"),
                                                      S("97303:2026-12-17:1")}));
    // The provisional attest that could not be ticked is left untouched by the award and keeps its
    // flag.
    EXPECT_EQ(Value(S("SELECT VGT_FLAGS FROM VWOGETUIGSCHRIFT WHERE VGT_ID = %1").arg(cVoorlopigAttest)).toInt(), 1);
    // The options add up: partial certificates alone give 1, and here the other certificates and
    // "Voorlopig" bring the total to 7.
    EXPECT_EQ(Tekst(FWaarden.last()), S("95301,97301,-1,2026-12-17,7,false"));
}

TEST_F(VwogetuigschriftInGroepTest, AnEmptyListWithAModuleVariantStillAwardsTheBoardsApproval)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // NT2-A1-VR has no participants yet.
    KiesKlas(form, 97302, 97302);
    Trigger(form, "AVoorbereiden");
    EXPECT_TRUE(form->CDSRijen()->IsEmpty());
    QAction* toekennen = Actie(form, "AToekennen");
    // With no rows there is no certificate to award, yet the action stays available because the
    // module variant alone gives the award something to do. The hint tells the user so.
    EXPECT_TRUE(toekennen->isEnabled());
    EXPECT_EQ(toekennen->toolTip(), S("enkel vinkje \"Goedkeuring ExamenComissie\" aanzetten"));
    Trigger(form, "ALeegmaken");
    // Without a module variant there is nothing to award.
    KiesKlas(form, 97302);
    // KiesKlas without a variant leaves the lookup alone, so the earlier choice is cleared here by
    // hand.
    Child<TQumoLookupEdit>(form, "LUModVar")->SetLookupID(-1);
    Trigger(form, "AVoorbereiden");
    EXPECT_FALSE(toekennen->isEnabled());
    Trigger(form, "ALeegmaken");
    // A list with rows: no hint.
    KiesKlas(form, cKlas, cModVar);
    Trigger(form, "AVoorbereiden");
    EXPECT_TRUE(toekennen->isEnabled());
    // The same action object serves the whole test, so this also shows that the hint of the empty
    // list was taken away again.
    EXPECT_TRUE(toekennen->statusTip().isEmpty());
    // The award with the module variant approves its passed lines.
    Trigger(form, "AToekennen");
    // Bit 256 marks the approval. No row was ticked, so the three lines are approved through the
    // module variant and not through an awarded certificate.
    EXPECT_EQ(Rows(S("SELECT VL_ID FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = %1 AND (VL_FLAGS & 256) <> 0 "
                     "ORDER BY VL_ID").arg(cModVar)),
              (QStringList{S("97301"), S("97302"), S("97303")}));
}

TEST_F(VwogetuigschriftInGroepTest, TheCourseNumberSearchChoosesTheClassOrSaysWhyNot)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Answers must be lined up before the action runs, because the input box is handled while
    // trigger() is still busy. The second argument is the prompt expected.
    FDialogs.ExpectInput(S("17C15"), S("Cursusnummer:"));
    Trigger(form, "AZoekCursusnummer");
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), cKlas);
    // The number typed is the module variant's key in hexadecimal, 17C15 being 97301. The search
    // fills in the variant together with its class.
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUModVar")->GetLookupID(), cModVar);
    const struct
    {
        const char* Nummer;
        const char* Bericht;
    } cases[] = {{"0", "Ongeldig cursusnummer: 0"},
                 {"XYZ", "Ongeldig cursusnummer: XYZ"},
                 // Variant 26 is no course of the centre.
                 {"1A", "Er zijn voor het geselecteerde schooljaar geen cursussen beschikbaar"},
                 // NT2-A1-DI of 2025-2026: a class outside the school year shown.
                 {"17C17", "Kon cursusnummer 17C17 niet vinden in de getoonde lijst"}};
    for (const auto& c : cases) {
        // Drops the texts of the case before, so that the last text below belongs to this number.
        FDialogs.Clear();
        FDialogs.ExpectInput(S(c.Nummer));
        Actie(form, "AZoekCursusnummer")->trigger();
        // The prompt of the input box is recorded as well, so the message is the last text and not
        // the first.
        EXPECT_EQ(FDialogs.Texts().last(), S(c.Bericht)) << c.Nummer;
    }
    // An empty answer does nothing.
    FDialogs.Clear();
    // Just the prompt is recorded: no message follows, and the class found at the start is still
    // chosen after all the refused numbers.
    FDialogs.ExpectInput(QString());
    Actie(form, "AZoekCursusnummer")->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Cursusnummer:")});
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), cKlas);
}

TEST_F(VwogetuigschriftInGroepTest, ActionThreePrintsTheRowsTickedNowAndActionOneAlsoEarlierAwards)
{
    // The same list is awarded twice with a different follow-up action. Bogaert's certificate is
    // new and Hendrickx's is older, so the number of prints tells the two actions apart.
    const struct
    {
        int Actie;
        QStringList Verwacht;
    } cases[] = {{NaNieuwAfdrukken, {S("Bogaert Tom|CERTNT2")}},
                 {NaAllesAfdrukken, {S("Bogaert Tom|CERTNT2"), S("Hendrickx Koen|CERTNT2")}}};
    for (const auto& c : cases) {
        TForm* form = Voorbereid(false, true);
        ASSERT_NE(form, nullptr);
        QStringList afgedrukt;
        // The print loop stands on the row being printed when this is called, so the row's fields
        // show whose certificate it was. The callback refers to locals of this loop, and the form
        // is deleted before they go out of scope.
        form->OnAfterPrint = [&](TQumoForm&, const QString& report) {
            afgedrukt << form->CDSRijen()->FieldByName(S("J_LONGTEXT2"))->AsString() + S("|")
                             + form->CDSRijen()->FieldByName(S("J_SHORTTEXT1"))->AsString();
            EXPECT_EQ(report, S("Toegekende studiebewijzen"));
        };
        Child<QRadioButton>(form, c.Actie == NaNieuwAfdrukken ? "RBNa3" : "RBNa1")->setChecked(true);
        EXPECT_TRUE(Vink(form, cBogaert, cKindCert));
        Trigger(form, "AToekennen");
        EXPECT_EQ(afgedrukt, c.Verwacht) << c.Actie;
        EXPECT_EQ(form->Afgedrukt().Count(), c.Verwacht.size());
        // The printed mark through the named command, and the signer on the form.
        const int wouters =
            Value(S("SELECT VGT_ID FROM VWOGETUIGSCHRIFT JOIN INUIT ON IU_ID = VGT_INUIT_FK WHERE IU_LEERLING_FK = %1 "
                    "AND VGT_VWOATTEST_FK = %2")
                      .arg(cBogaert)
                      .arg(cKindCert))
                .toInt();
        // Bit 8 is the printed mark, read here from the certificate just created for Bogaert.
        EXPECT_EQ(Value(S("SELECT VGT_FLAGS & 8 FROM VWOGETUIGSCHRIFT WHERE VGT_ID = %1").arg(wouters)).toInt(), 8);
        const QString pdf = Pdftext::Text(FPrintFile);
        EXPECT_TRUE(pdf.contains(S("ondertekenaar 97301"))) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(S("Certificaat NT2 1"))) << pdf.toStdString();
        // The loop sets print options of its own for the duration. An equal number of pushes and
        // pops and an unchanged file name show that they were put back.
        EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);
        EXPECT_EQ(Printmanager::PrintManager()->Options().OutputFileName, FPrintFile);
        delete form;
        // Brings the database back to the start for the next case. With Bogaert's final
        // certificate still there, his row could not be ticked again; the flags of Hendrickx's
        // certificate are reset so that no printed mark remains.
        Exec(S("DELETE FROM VWOGETUIGSCHRIFT WHERE VGT_ID = %1").arg(wouters));
        Exec(S("UPDATE VWOGETUIGSCHRIFT SET VGT_FLAGS = 0 WHERE VGT_ID = %1").arg(cCertificaatHendrickx));
    }
}

TEST_F(VwogetuigschriftInGroepTest, WithoutASignerNothingIsPrintedAndAHandPrintGoesThroughTheLoop)
{
    TForm* form = Voorbereid(false, true);
    ASSERT_NE(form, nullptr);
    Child<QRadioButton>(form, "RBNa1")->setChecked(true);
    int prints = 0;
    form->OnAfterPrint = [&](TQumoForm&, const QString&) { ++prints; };
    // The hand print of "Toegekende studiebewijzen" runs the loop of action 1.
    form->Print(S("Toegekende studiebewijzen"));
    EXPECT_EQ(prints, 1) << "Hendrickx's certificate";
    delete form;
    // Takes away the signers of the centre, then opens a new screen for the second half of the
    // test.
    Exec(S("DELETE FROM INSTELLINGCP WHERE IC_INSTELLING_FK = 95301"));
    // Voorbereid expects an empty dialog log, and the comparison below expects nothing but the
    // message about the signer.
    FDialogs.Clear();
    prints = 0;
    auto* fresh = Voorbereid(false, true);
    ASSERT_NE(fresh, nullptr);
    fresh->OnAfterPrint = [&](TQumoForm&, const QString&) { ++prints; };
    Child<QRadioButton>(fresh, "RBNa1")->setChecked(true);
    EXPECT_TRUE(Vink(fresh, cBogaert, cKindCert));
    Actie(fresh, "AToekennen")->trigger();
    EXPECT_EQ(FDialogs.Texts().join(u'|'), S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    EXPECT_EQ(prints, 0);
}

TEST_F(VwogetuigschriftInGroepTest, TheReportsOfTheScreenPrintTheirRows)
{
    TForm* form = Voorbereid(true, true);
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char* Rapport;
        const char* Titel;
    } cases[] = {{"Overzicht", "Overzicht toe te kennen studiebewijzen"},
                 {"PV per klas", "Proces-verbaal per klas"},
                 {"Deelcertificaatsupplement", "Deelcertificaatsupplement"},
                 {"Aftekenlijst certificaten", "Aftekenlijst certificaten"}};
    // Both kinds of certificate were prepared because each report is checked for "Certificaat NT2
    // 1" as well as for its title, class and a participant.
    for (const auto& c : cases) {
        const QString text = Export(form, S(c.Rapport));
        EXPECT_TRUE(text.contains(S(c.Titel))) << c.Rapport << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(S("Klas NT2-A1-DO"))) << c.Rapport;
        EXPECT_TRUE(text.contains(S("Bogaert Tom"))) << c.Rapport;
        EXPECT_TRUE(text.contains(S("Certificaat NT2 1"))) << c.Rapport;
    }
    EXPECT_TRUE(Export(form, S("Deelcertificaatsupplement")).contains(S("ondertekenaar 97301")));
    // Without a job, no print.
    Trigger(form, "ALeegmaken");
    const QString pdf = FDir.filePath(S("zonderjob.pdf"));
    // After emptying there is no job, and the export ends without leaving a file. A new file name
    // is used, as the numbered ones already exist.
    form->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(VwogetuigschriftInGroepTest, TheSigningActionsHandTheAwardedCertificatesToTheStandIn)
{
    TForm* form = Voorbereid(false, true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDocSignDialogClass(), S("TQumoDocSignBatchSignerNoDsUserDlg"));
    EXPECT_EQ(form->GetDocSignBatchType(), 1);
    EXPECT_EQ(form->GetInstellingIDField()->AsInteger(), cCentrum);
    // Action 2 signs everything awarded in the list, earlier certificates included.
    Child<QRadioButton>(form, "RBNa2")->setChecked(true);
    EXPECT_TRUE(Vink(form, cBogaert, cKindCert));
    FDialogs.Clear();
    Trigger(form, "AToekennen");
    // One request for the code, Hendrickx's earlier certificate and Bogaert's new one.
    ASSERT_EQ(FBatches.size(), 1);
    // A request is a JSON text for one certificate code, with one package per participant: two
    // packages in a single request here.
    const QJsonObject request = QJsonDocument::fromJson(FBatches.at(0).toUtf8()).object();
    EXPECT_EQ(request.value(S("DocumentName")).toString(), S("CERTNT2 - NT2-A1-DO"));
    QStringList pakketten;
    for (const QJsonValue& p : request.value(S("Packages")).toArray())
        pakketten << p.toObject().value(S("PackageName")).toString();
    EXPECT_EQ(pakketten, (QStringList{S("Bogaert Tom - CERTNT2 - Certificaat NT2 1"),
                                      S("Hendrickx Koen - CERTNT2 - Certificaat NT2 1")}));
    // The dialog says once that signing is not available, however many packages the request holds.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(Docsign::NotAvailableText)});

    // Action 4: the new one only; any other action is no selection.
    FBatches.clear();
    form->Ondertekenen(NaNieuwOndertekenen);
    ASSERT_EQ(FBatches.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(FBatches.at(0).toUtf8()).object().value(S("Packages")).toArray().size(), 1);
    // A try block and not EXPECT_THROW, because the message is checked too. ADD_FAILURE records
    // the failure if no exception comes.
    try {
        form->Ondertekenen(NaNieuwAfdrukken);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Ongeldige selectie"));
    }
}

TEST_F(VwogetuigschriftInGroepTest, TwoCertificatesOfOneParticipantGiveOneMailWithTwoAttachments)
{
    ASSERT_TRUE(StartMailServer());
    TForm* form = Voorbereid(true, true);
    ASSERT_NE(form, nullptr);
    form->SetMailen(true);
    // The mend: a "%" the user typed stays text.
    form->SetMailInhoud(S("Beste %s,\r\n\r\nU slaagde voor 100% in de module."));
    EXPECT_TRUE(Vink(form, cBogaert, cKindCert));
    EXPECT_TRUE(Vink(form, cBogaert, cKindAttest));
    EXPECT_TRUE(Vink(form, cCeulemans, cKindDeelcert));
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    // Clears the recorded texts and not the answer lined up just before, so the texts below come
    // from the award alone.
    FDialogs.Clear();
    Trigger(form, "AToekennen");
    const QStringList texts = FDialogs.Texts();
    // Two dialogs: the example mail with its question, then the one whose text starts with "Mail
    // studiebewijzen_" and the institution number.
    ASSERT_EQ(texts.size(), 2) << texts.join(S(" / ")).toStdString();
    // The mails go in the order of the addresses: the example is Ceulemans's.
    EXPECT_TRUE(texts.at(0).contains(S("ines.ceulemans@cursist.zonnedal.be"))) << texts.at(0).toStdString();
    EXPECT_FALSE(form->Instellingsnummer().isEmpty());
    EXPECT_TRUE(texts.at(1).startsWith(S("Mail studiebewijzen_") + form->Instellingsnummer()))
        << texts.at(1).toStdString();
    const QList<QJsonObject> mails = Mails(2);
    ASSERT_EQ(mails.size(), 2);
    // In spite of their names, the first variable holds the mail to Ceulemans and the second the
    // one to Bogaert, as "ines" sorts before "tom".
    const QJsonObject& peeters = mails.at(0);
    const QJsonObject& wouters = mails.at(1);
    EXPECT_TRUE(wouters.value(S("to")).toString().contains(S("tom.bogaert@cursist.zonnedal.be")));
    // One PDF per ticked certificate, named after the certificate and the participant. Both of
    // Bogaert's files travel in the same mail.
    EXPECT_EQ(Bijlagen(wouters), (QStringList{S("Studiebewijs_Attest_Bogaert Tom.pdf"),
                                              S("Studiebewijs_Certificaat NT2 1_Bogaert Tom.pdf")}));
    EXPECT_EQ(Bijlagen(peeters), QStringList{S("Studiebewijs_Deelcertificaat_Ceulemans Ines.pdf")});
    EXPECT_EQ(peeters.value(S("subject")).toString(), S("Studiebewijs - Deelcertificaat - Ceulemans Ines"));
    const QString body = wouters.value(S("plain")).toString();
    EXPECT_TRUE(body.startsWith(S("Beste Bogaert Tom,"))) << body.toStdString();
    EXPECT_TRUE(body.contains(S("U slaagde voor 100% in de module."))) << body.toStdString();
    // The list is back as it was.
    EXPECT_FALSE(form->CDSRijen()->Filtered());
    EXPECT_EQ(form->CDSRijen()->RecordCount(), 9);
}

TEST_F(VwogetuigschriftInGroepTest, AnUnacceptedExampleSendsNothingAndTheListComesBack)
{
    ASSERT_TRUE(StartMailServer());
    TForm* form = Voorbereid(true, false);
    ASSERT_NE(form, nullptr);
    form->SetMailen(true);
    EXPECT_TRUE(Vink(form, cBogaert, cKindAttest));
    EXPECT_TRUE(Vink(form, cCeulemans, cKindDeelcert));
    FDialogs.ExpectQuestion(mrNo, S("Deze mail versturen?"));
    FDialogs.Clear();
    Trigger(form, "AToekennen");
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(S(" / ")).toStdString();
    EXPECT_TRUE(texts.at(1).startsWith(S("Mail studiebewijzen_056789"))) << texts.at(1).toStdString();
    // Waits a limited time for a sign of an incoming mail, so that one sent in spite of the
    // refusal would have the chance to arrive before the folder is checked.
    EXPECT_TRUE(FMail.Peer()->WaitForLine("RECEIVED", 1500).isEmpty());
    EXPECT_TRUE(QDir(FMail.MailDir()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(form->CDSRijen()->Filtered());
    EXPECT_EQ(form->CDSRijen()->RecordCount(), 6);
    // The award itself went through before the question was asked, so the list is read-only even
    // though no mail was sent.
    EXPECT_TRUE(form->CDSRijen()->ReadOnly());
    EXPECT_FALSE(Child<QProgressBar>(form, "PBVoortgang")->isVisible());
}

TEST_F(VwogetuigschriftInGroepTest, TheClassListFollowsTheInstitutionOfTheMaster)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Instellingsnummer(), S("056789"));
    EXPECT_TRUE(form->CDSKlassen()->Locate(S("VWK_ID"), cKlas));
    auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(lijst, nullptr);
    // Moving the master list is enough: the open screen reloads its classes without any action of
    // its own.
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), 7701));
    EXPECT_FALSE(form->CDSKlassen()->Locate(S("VWK_ID"), cKlas));
    EXPECT_TRUE(form->CDSKlassen()->Locate(S("VWK_ID"), 7703)) << "Zonnedal's NT2 class of 2026-2027";
}

TEST_F(VwogetuigschriftInGroepTest, WithoutAMailServerTheMailerSaysSoAndNothingIsMailed)
{
    TForm* form = Voorbereid(true, false);
    ASSERT_NE(form, nullptr);
    form->SetMailen(true);
    EXPECT_TRUE(Vink(form, cBogaert, cKindAttest));
    FDialogs.Clear();
    Trigger(form, "AToekennen");
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(S(" / ")).toStdString();
    // Mailing was switched on but no server is set up, so the explanation of the mailer is the one
    // dialog shown.
    EXPECT_TRUE(texts.at(0).startsWith(S("Elektronisch versturen van Studiebewijzen's kan enkel via:")))
        << texts.at(0).toStdString();
    // The mail comes after the award, and its failure does not take the certificate back.
    EXPECT_EQ(Getuigschriften(cBogaert), QStringList{S("97302:2026-12-17:0")}) << "the award stands";
}

TEST_F(VwogetuigschriftInGroepTest, ThePreferencePageAndTheSettingsKeepTheMailAndTheOptions)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Mailen());
    EXPECT_EQ(form->MailInhoud(), S("Beste,\r\n\r\nGelieve in bijlage de uitgereikte studebewijzen te vinden."));
    TVWOGetuigschriftInGroepSettingsFrame frame;
    frame.SetForm(form);
    EXPECT_EQ(frame.GetTabCaption(), S("Getuigschriften in groep"));
    frame.Load();
    // Loading fills the widgets with the form's values, which may not count as a change by the
    // user.
    EXPECT_FALSE(frame.Modified());
    frame.CBMailen()->setChecked(true);
    EXPECT_TRUE(frame.Modified());
    frame.MInhoud()->setPlainText(QString(300, u'x'));
    // The page cuts the text at 255 characters: 300 typed, 255 kept.
    EXPECT_EQ(frame.MInhoud()->toPlainText().size(), 255);
    frame.MInhoud()->setPlainText(S("Beste %s,\nproficiat."));
    frame.Save();
    EXPECT_TRUE(form->Mailen());
    // The edit box works with a bare line feed; saving turns it into carriage return plus line
    // feed, the form the mail text is kept in.
    EXPECT_EQ(form->MailInhoud(), S("Beste %s,\r\nproficiat."));
    EXPECT_FALSE(frame.Modified());

    Child<QCheckBox>(form, "CBAndere")->setChecked(true);
    Child<QCheckBox>(form, "CBDeelcert")->setChecked(false);
    Child<QRadioButton>(form, "RBNa3")->setChecked(true);
    Child<QCheckBox>(form, "CBFinancierbaar")->setChecked(true);
    // Closing may already have destroyed the form. The pointer is null in that case and the delete
    // does nothing.
    QPointer<TForm> oud = form;
    EXPECT_TRUE(form->CloseForm());
    delete oud.data();
    FStappen.clear();
    TForm* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Mailen());
    EXPECT_EQ(again->MailInhoud(), S("Beste %s,\r\nproficiat."));
    EXPECT_TRUE(Child<QCheckBox>(again, "CBAndere")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(again, "CBDeelcert")->isChecked());
    // The choices made on the first screen were stored when it closed and are read by the new one,
    // the follow-up action among them.
    EXPECT_EQ(again->NaToekennen(), NaNieuwAfdrukken);
    EXPECT_FALSE(Child<QCheckBox>(again, "CBFinancierbaar")->isChecked()) << "not kept";
}

TEST_F(VwogetuigschriftInGroepTest, OnlyFinanceableParticipantsWithTheFourthOption)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlas(form, cKlas);
    Child<QCheckBox>(form, "CBFinancierbaar")->setChecked(true);
    Trigger(form, "AVoorbereiden");
    // Partial certificates count 1 and the financing option 8, together 9.
    EXPECT_EQ(Tekst(FWaarden.at(0)), S("95301,97301,-1,2026-12-17,9,false"));
    // Bogaert and Ceulemans with two kinds each. Without the option the same class gives six rows.
    ASSERT_EQ(Rijen(form).size(), 4);
    for (const QString& rij : Rijen(form))
        EXPECT_FALSE(rij.startsWith(S("Hendrickx"))) << rij.toStdString();
}

TEST_F(VwogetuigschriftInGroepTest, EveryStepOfTheJobNeedsTheScreensRightToChange)
{
    // Two users who differ in their right on the screen alone: level 1 is refused by the job,
    // level 15 is admitted.
    FServer.CreateUser(S("lezer"), {{S("TVWOGetuigschriftInGroepForm"), 1}});
    FServer.CreateUser(S("secretaris"), {{S("TVWOGetuigschriftInGroepForm"), 15}});
    // The same six values the screen sends, so the calls below test the server's own check without
    // the screen in between.
    const QVariant data = Serverjobs::CreateJobData({cCentrum, cKlas, -1, QDate(2026, 12, 17), 1, false});
    const auto lezer = FServer.Login(S("lezer"));
    const int lezersJob = Serverjobs::GetJobID(*lezer);
    EXPECT_THROW(Serverjobs::PrepareJob(*lezer, 334, lezersJob, data), EServerError);
    // The refusal comes before anything is written, so no rows are left under the reader's job
    // number.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(lezersJob)).toInt(), 0);
    const auto secretaris = FServer.Login(S("secretaris"));
    const int job = Serverjobs::GetJobID(*secretaris);
    EXPECT_NO_THROW(Serverjobs::PrepareJob(*secretaris, 334, job, data));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 6);
    // Bad job data is refused.
    EXPECT_THROW(Serverjobs::PrepareJob(*secretaris, 334, job, Serverjobs::CreateJobData({cCentrum, cKlas})),
                 EServerError);
    // Clean gets the values of prepare again, as the screen does, and leaves no rows of the job
    // behind.
    Serverjobs::CleanJob(*secretaris, 334, job, data);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

} // namespace
