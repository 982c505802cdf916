// The cancellation of study certificates at the demo centre "CVO
// Heuvelland" (work date 17/12/2026), opened from its menu entry: the class
// NT2-A1-MA (97311) whose three certificates have department-id records,
// the second An Peeters's waiting to be reported. The providers switched
// between class and training, "Voorlopig", job 393's nine values per row as
// the server gets them, the job id kept for a second run, the certificate
// left in place with the message, a failing row stopping the run, the
// enabling of the buttons; and the tab of the certificates from other
// schools.

#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwoannulatiestudiebewijzen.h"
#include "Regadultcourses.h"
#include "Studiebewijzenfixture.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "adultorg/Vwodavincistrucjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "db/Serverjobs.h"
#include "comn/Qumoutils.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

using TForm = TVWOAnnulatieStudiebewijzenForm;
using namespace Vwoannulatiestudiebewijzen;

// The centre and the training share the number 95301, yet one is located on IS_ID and the other
// goes into CIO_ID. An assertion on the bare number therefore does not show which of the two was
// passed.
constexpr int cCentrum = 95301;
constexpr int cKlas = 97311;
constexpr int cOpleiding = 95301;
// These are VGT_ID values. The DISCIMUSID records have their own numbers: 97322 belongs to
// certificate 97292 and 97323 to 97293, and the job receives both.
constexpr int cPeeters1 = 97291;
constexpr int cPeeters2 = 97292;
constexpr int cWouters = 97293;

// Compared as a whole, line breaks included. The test joins the dialog texts with "|" first, so
// equality also means that this was the single dialog shown.
constexpr auto cBericht = "Er zijn bepaalde studiebewijzen uit je selectie niet verwijderd\r\nomdat deze klaar stonden "
                          "om te melden bij Davinci.\r\nProbeer voor deze studiebewijzen later opnieuw.";

// Turns a value list into one comma-separated text, so that section() can pick values by position.
// This holds as long as no value contains a comma, and the variant's type is lost: 1011 and "1011"
// read the same.
QString Tekst(const QVariantList& values)
{
    QStringList t;
    for (const QVariant& v : values)
        t << v.toString();
    return t.join(u',');
}

// Runs the form against an embedded server whose cancellation job is wrapped: each call is
// recorded, can be made to fail, and otherwise goes on to the real handler. Tests can so compare
// what the form sent with what the database holds afterwards.
class VwoannulatiestudiebewijzenTest : public TModuleTest
{
protected:
    VwoannulatiestudiebewijzenTest() : TModuleTest("VwoannulatiestudiebewijzenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwodavincistrucjobs::RegisterVwodavincistrucJobs(FServer.Server());
        // The real handler has to be fetched after its registration and before the wrapper takes
        // its place. The lambda keeps its own copy, so it calls the real job and not itself.
        const TServerJobHandler echt = FServer.Server().JobHandler(Vwodavincistrucjobs::JobAnnulatieCalls);
        // Starting from a copy keeps whatever else the handler carries; just Execute is replaced.
        TServerJobHandler opgenomen = echt;
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FJobIDs << jobID;
            FWaarden << data.toList();
            // The call is recorded before this check, so a failing row still counts in FWaarden,
            // while the real job does not run for it and its certificate stays.
            if (FFoutBij > 0 && FWaarden.size() == FFoutBij)
                Qumoutils::RaiseServerError(S("De verbinding met Davinci is verbroken"));
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Vwodavincistrucjobs::JobAnnulatieCalls, opgenomen);
        Regadultcourses::RegisterForms(FormManager());
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(Studiebewijzenfixture::Laad([this](const QString& sql) { Exec(sql); }));
    }

    void TearDown() override
    {
        // The open forms are collected first because deleting one changes the list being walked.
        // Deleting a form may also take another with it; its QPointer then becomes null, and
        // deleting null does nothing. This happens before the base TearDown, while the fixture's
        // server still stands.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Searches the whole widget tree by object name. ASSERT cannot be used in a function that
    // returns a value, so a missing widget is reported by name and null is returned.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    TForm* Open()
    {
        auto* form = OpenFromMenu<TForm>();
        if (!form)
            return nullptr;
        // When the form has a master browser, that list is put on the demo centre too, so that it
        // and the lookup below point to the same school. Without one the cast gives null and the
        // step is skipped.
        if (auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
        return form;
    }

    // Fetches the rows of the class, ending with the list filled and nothing ticked. The class has
    // to be set before AOphalen, which is disabled while neither class nor training is chosen.
    TForm* Opgehaald(bool voorlopig = false)
    {
        TForm* form = Open();
        if (!form)
            return nullptr;
        Child<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(cKlas);
        Child<QCheckBox>(form, "CBVoorlopig")->setChecked(voorlopig);
        Trigger(form, "AOphalen");
        return form;
    }

    // Ticks one row by storing "+" in ID_SELECTED, found by certificate id. The ASSERT leaves this
    // helper only, so the calling test goes on after a row that is not found.
    static void Vink(TForm* form, int vgt)
    {
        TQumoClientDataSet* ds = form->CDSAnnulatie();
        ASSERT_TRUE(ds->Locate(S("ID_DATA_FK"), vgt)) << vgt;
        ds->Edit();
        ds->FieldByName(S("ID_SELECTED"))->SetAsString(S("+"));
        ds->Post();
    }

    // Asks the database and not the form's dataset, which is closed after a run.
    bool Bestaat(int vgt) { return Value(S("SELECT COUNT(*) FROM VWOGETUIGSCHRIFT WHERE VGT_ID = %1").arg(vgt)).toInt() > 0; }

    QList<int> FJobIDs;
    QList<QVariantList> FWaarden;
    // One-based number of the job call that fails, counted over the whole test and not per run; 0
    // lets every call through.
    int FFoutBij = 0;
};

TEST(VwoannulatiestudiebewijzenRules, TheNineValuesStartEmptyAndTakeTheRow)
{
    // The positions are fixed: school, call type 1034, a text, three ids at -1 and three flags at
    // "-". VulRij overwrites positions 3 to 6 in place and leaves the rest.
    QVariantList w = StartWaarden(95301, S("demo"));
    EXPECT_EQ(Tekst(w), S("95301,1034,demo,-1,-1,-1,-,-,-"));
    VulRij(w, 97321, 97321, 1011, true);
    EXPECT_EQ(Tekst(w), S("95301,1034,demo,97321,97321,1011,+,-,-"));
    // The same list is filled again, so the "+" of the previous row has to be put back to "-"
    // explicitly.
    VulRij(w, 97323, 97323, 1011, false);
    EXPECT_EQ(Tekst(w), S("95301,1034,demo,97323,97323,1011,-,-,-"));
    EXPECT_EQ(Voortgang(2, 3), S("Totale voortgang: record 2 van 3"));
    // Both sides of the range are tried: 2 and 6 lie just outside, 3 to 5 inside.
    for (int s : {0, 1, 2, 6})
        EXPECT_FALSE(InDavinci(s)) << s;
    for (int s : {3, 4, 5})
        EXPECT_TRUE(InDavinci(s)) << s;
}

TEST_F(VwoannulatiestudiebewijzenTest, TickedCertificatesAreCancelledAndTheWaitingOneStays)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Annuleren - Verwijderen studiebewijzen"));
    EXPECT_FALSE(Enabled(form, "AOphalen")) << "no class or training";
    EXPECT_FALSE(Enabled(form, "AUitvoeren")) << "no rows";
    EXPECT_FALSE(Enabled(form, "ASelectieAlles"));
    Child<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(cKlas);
    // Class and training exclude each other: choosing one disables the other.
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUOpleiding")->isEnabled());
    Trigger(form, "AOphalen");
    TQumoClientDataSet* rijen = form->CDSAnnulatie();
    EXPECT_EQ(rijen->ProvName(), S("DSPVWOSelectGetuigschriftAnnulatieData"));
    // The parameter runs opposite to the check box: unticked sends 1, ticked sends 0.
    EXPECT_EQ(rijen->ParamByName(S("Voorlopig"))->AsInteger(), 1);
    EXPECT_EQ(rijen->ParamByName(S("SC_ID"))->AsInteger(), 95301);
    ASSERT_EQ(rijen->RecordCount(), 3);
    // The criteria are locked while rows are listed, so the list keeps matching the selection that
    // produced it.
    EXPECT_FALSE(Child<QWidget>(form, "GBSelectie")->isEnabled());
    EXPECT_FALSE(Enabled(form, "AUitvoeren")) << "nothing ticked";
    EXPECT_TRUE(Enabled(form, "ASelectieAlles"));

    // The first row is left unticked: the second carries the "+".
    Vink(form, cPeeters2);
    Vink(form, cWouters);
    Trigger(form, "AUitvoeren");
    ASSERT_EQ(FWaarden.size(), 2);
    // section() from position 3 skips the school, the call type and the text, leaving the row's
    // two ids, 1011 and the flags.
    EXPECT_EQ(Tekst(FWaarden[0]).section(u',', 3), S("97322,97292,1011,+,-,-"));
    EXPECT_EQ(Tekst(FWaarden[1]).section(u',', 3), S("97323,97293,1011,-,-,-"));
    EXPECT_EQ(Tekst(FWaarden[0]).section(u',', 0, 1), S("95301,1034"));
    EXPECT_EQ(FWaarden[0].size(), 9);
    EXPECT_EQ(FDialogs.Texts().join(u'|'), S(cBericht));
    EXPECT_TRUE(Bestaat(cPeeters2)) << "waiting to be reported";
    EXPECT_FALSE(Bestaat(cWouters));
    // The cancelled certificate leaves a call of type 1034 and status 4 on its department record;
    // the refused one, 97322, gets no such call.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 1034 AND WC_DISCIMUSID_FK = 97323")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 97323")).toInt(), 4);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 97322 AND WC_CALLTYPE = 1034")).toInt(), 0);
    // Back at the selection.
    EXPECT_FALSE(rijen->Active());
    EXPECT_TRUE(Child<QWidget>(form, "GBSelectie")->isEnabled());
    EXPECT_TRUE(Child<QProgressBar>(form, "PBVoortgang")->isHidden());
    EXPECT_TRUE(Child<QLabel>(form, "LBQumo")->isHidden());

    // A second run reuses the job id.
    const int job = form->JobID();
    EXPECT_GT(job, 0);
    FDialogs.Clear();
    Trigger(form, "AOphalen");
    ASSERT_EQ(rijen->RecordCount(), 2);
    Vink(form, cPeeters1);
    Trigger(form, "AUitvoeren");
    ASSERT_EQ(FWaarden.size(), 3);
    EXPECT_EQ(Tekst(FWaarden[2]).section(u',', 6, 6), S("+")) << "the first row of this run";
    // One id is recorded per call: two from the first run and one from the second.
    EXPECT_EQ(FJobIDs, (QList<int>{job, job, job}));
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_FALSE(Bestaat(cPeeters1));
}

TEST_F(VwoannulatiestudiebewijzenTest, TheCountersShowTheTickedRowsAndThoseInDavinci)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelectieAlles");
    EXPECT_EQ(form->CDSAnnulatie()->GetCheckedCount(), 3);
    QStringList gezien;
    // Set before the run: the first of the three ticked rows passes and the second call throws.
    FFoutBij = 2;
    // The second row fails: the run stops there, the first stays done.
    Trigger(form, "AUitvoeren");
    // The counters are read by their text, which remains after the run has ended: three ticked
    // rows, two of them counted as being in Davinci.
    EXPECT_EQ(form->LBQumo()->text(), S("3"));
    EXPECT_EQ(form->LBDavinci()->text(), S("2"));
    EXPECT_EQ(FWaarden.size(), 2);
    EXPECT_FALSE(Bestaat(cPeeters1));
    EXPECT_TRUE(Bestaat(cPeeters2));
    EXPECT_TRUE(Bestaat(cWouters));
    EXPECT_TRUE(FDialogs.Texts().join(u'|').contains(S("De verbinding met Davinci is verbroken")))
        << FDialogs.Texts().join(u'|').toStdString();
    // A failed run ends like a successful one, with the rows closed and the selection available
    // again.
    EXPECT_FALSE(form->CDSAnnulatie()->Active());
    EXPECT_TRUE(Enabled(form, "AOphalen"));
}

TEST_F(VwoannulatiestudiebewijzenTest, OnlyProvisionalOnesAndTheTrainingProvider)
{
    // The flag has to be in the database before the form fetches; it makes this certificate the
    // single provisional one.
    Exec(S("UPDATE VWOGETUIGSCHRIFT SET VGT_FLAGS = 1 WHERE VGT_ID = %1").arg(cWouters));
    TForm* form = Opgehaald(true);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rijen = form->CDSAnnulatie();
    EXPECT_EQ(rijen->ParamByName(S("Voorlopig"))->AsInteger(), 0);
    ASSERT_EQ(rijen->RecordCount(), 1);
    EXPECT_EQ(rijen->FieldByName(S("ID_DATA_FK"))->AsInteger(), cWouters);
    Trigger(form, "ALeegmaken");
    // -1 is how a lookup reports that nothing is chosen.
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), -1);

    // The training: class and module variant are cleared and disabled.
    Child<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(cKlas);
    Child<TQumoLookupEdit>(form, "LUOpleiding")->SetLookupID(cOpleiding);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), -1);
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUKlas")->isEnabled());
    Child<QCheckBox>(form, "CBVoorlopig")->setChecked(false);
    Trigger(form, "AOphalen");
    EXPECT_EQ(rijen->ProvName(), S("DSPVWOSelectGSAnnPerOpl"));
    // The period is the school year around the work date: 17/12/2026 falls between 1 September
    // 2026 and 31 August 2027.
    EXPECT_EQ(rijen->ParamByName(S("BeginDatum"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(rijen->ParamByName(S("Einddatum"))->AsDate(), QDate(2027, 8, 31));
    EXPECT_EQ(rijen->ParamByName(S("CIO_ID"))->AsInteger(), cOpleiding);
    // Also the demo's two certificates of Sara Indekeu in NT2-A1-DO.
    EXPECT_EQ(rijen->RecordCount(), 5);
    // Nothing ticked runs nothing.
    form->Uitvoeren();
    EXPECT_TRUE(FWaarden.isEmpty());
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(VwoannulatiestudiebewijzenTest, WithoutTheScreensRightTheServerRefusesTheCancellation)
{
    // This user does have an entry for the form, with the value 1, and is still refused: having an
    // entry is not enough for the job.
    const int user = FServer.CreateUser(S("lezer"), {{S("TVWOAnnulatieStudiebewijzenForm"), 1}});
    ASSERT_GT(user, 0);
    auto connection = FServer.Login(S("lezer"));
    QVariantList w = StartWaarden(cCentrum, QString());
    VulRij(w, 97323, cWouters, 1011, true);
    // The job is called without the form, so the refusal has to come from the server. Any
    // Exception would satisfy this line; the next one checks that the certificate was left alone.
    EXPECT_THROW(Serverjobs::ExecuteJob(*connection, JobAnnulatieCalls, 0, Serverjobs::CreateJobData(w)), Exception);
    EXPECT_TRUE(Bestaat(cWouters));
}

TEST_F(VwoannulatiestudiebewijzenTest, TheOtherSchoolsTabListsTheParticipantsCertificatesElsewhere)
{
    QPointer<TQumoForm> made;
    // An error while the form opens ends up among the recorded dialog texts, which is why the
    // assertion after it prints them.
    Qumodlg::RunAction(
        [&] { made = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseVWOInstellingCursistenForm::StaticClassName()); });
    auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(made.data());
    ASSERT_NE(lijst, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // The list of schools has to stand on the centre before a participant is looked up, as the
    // participants follow their master.
    if (auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm())) {
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    }
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), 97393));
    QPointer<TQumoForm> tab;
    Qumodlg::RunAction([&] { tab = lijst->OpenFormLink(S("Studiebewijzen andere scholen")); });
    auto* form = dynamic_cast<TVWOGetuigschriftAndereScholenForm*>(tab.data());
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Caption(), S("VWO: Cursist studiebewijzen andere scholen"));
    TQumoClientDataSet* rijen = form->CDSAndereScholen();
    ASSERT_TRUE(rijen->Active());
    ASSERT_EQ(rijen->RecordCount(), 1) << "not the certificate of Heuvelland itself";
    EXPECT_EQ(rijen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(), S("131011"));
    EXPECT_EQ(rijen->FieldByName(S("VGT_DIPLOMATEKST"))->AsString(), S("Behaald te Scheldeland"));

    // Without a school in its masters the tab says so.
    TQumoClientDataSet los;
    TDataSource bron(&los);
    FDialogs.Clear();
    QPointer<TQumoForm> zonder;
    Qumodlg::RunAction([&] { zonder = Mgrdock::NewQumoForm(nullptr, S("TVWOGetuigschriftAndereScholenForm"), &bron); });
    EXPECT_TRUE(FDialogs.Texts().join(u'|').contains(S("Kan overzicht met school ID niet vinden")))
        << FDialogs.Texts().join(u'|').toStdString();
}

} // namespace
