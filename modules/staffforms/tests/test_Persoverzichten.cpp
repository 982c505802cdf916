// The PERS overviews and PERS 4 and PERS 5 in group on the demo school:
// the group screens from their menu entries with the period they propose,
// the candidates of an institution and one job per ticked staff member; the
// overview of a staff member from the staff list's link, with a new form
// made through its wizard and the type's screen opened from "Details"; the
// overview per institution with its print.

#include "Frmpersingroep.h"
#include "Frmperslijsten.h"
#include "Frmperswizard.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "staffforms/Persjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Keys in the demo data: the first two are IS_ID values, Katrien's is a PS_ID.
constexpr int Zonnebloem = 1;
constexpr int SintMichiels = 2;
constexpr int Katrien = 1;

// Takes the place of the PERS 1 screen in the "Details" test. It has just the dataset whose PR_ID
// parameter shows which form was asked for.
class TStandInPersForm : public TQumoDBForm
{
public:
    explicit TStandInPersForm(QWidget* parent) : TQumoDBForm(parent)
    {
        CDSPers = CreateClientDataSet(S("DSPPersID"), S("CDSPers"));
        SetMainDataSource(CreateDataSource(CDSPers));
    }
    TQumoClientDataSet* CDSPers = nullptr;
};

// Runs the screens against the embedded server and keeps a record of the PERS jobs they start, so
// a test can check both the data sent and the rows written.
class PersoverzichtenTest : public TModuleTest
{
protected:
    PersoverzichtenTest() : TModuleTest("PersoverzichtenTest") {}

    // The handlers have to be registered before SetUp wraps them, as it builds on the ones it
    // finds.
    void PrepareServer() override { Persjobs::RegisterPersJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffforms");
        // The jobs of PERS 1, PERS 4 and PERS 5, the types made in these tests. Another job would
        // run without being recorded in FJobs.
        for (int job : {43, 46, 47}) {
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            // The handler's own function is copied out first, since the next statement overwrites
            // handler.Execute. The wrapper needs the copy to do the real work.
            const TServerJobHandler::TExecute execute = handler.Execute;
            handler.Execute = [this, job, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
                // Recorded before the job runs, so a job that throws is still in the list.
                FJobs.push_back({job, data.toList()});
                return execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, std::move(handler));
        }
    }

    // Reads the names in the order of the dataset and leaves the cursor at the end. Code that
    // needs a certain row afterwards has to locate it again.
    static QStringList Namen(TDataSet* dataSet)
    {
        QStringList namen;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            namen << dataSet->FieldByName(S("PS_NAAM"))->AsString();
        return namen;
    }

    // Ticks one candidate by name. A name that isn't found ends only this helper, not the calling
    // test, because a fatal assertion returns from the function it stands in.
    static void Vink(TDataSet* dataSet, const char* naam)
    {
        ASSERT_TRUE(dataSet->Locate(S("PS_NAAM"), S(naam))) << naam;
        dataSet->Edit();
        // A "+" in PS_SELECTED is the tick. It has to be posted to become part of the row the
        // screen reads.
        dataSet->FieldByName(S("PS_SELECTED"))->SetAsString(S("+"));
        dataSet->Post();
    }

    // Job number and data list, in the order in which the jobs were started.
    std::vector<std::pair<int, QVariantList>> FJobs;
};

// One screen serves the three cases, so the proposal must follow a new choice of type and not just
// the opening. Before a type is chosen there is no date at all.
TEST_F(PersoverzichtenTest, Pers4InGroupProposesThePeriodOfTheStaffType)
{
    struct TGeval
    {
        QDate Werkdatum;
        const char* Type;
        QDate Begin;
        QDate Eind;
    };
    const TGeval gevallen[] = {
        {QDate(2025, 7, 10), "Vast", QDate(2025, 1, 1), QDate(2025, 6, 30)},
        {QDate(2025, 3, 5), "Tijdelijk", QDate(2025, 1, 1), QDate(2025, 2, 28)},
        // The summer: May and June.
        {QDate(2025, 7, 20), "Tijdelijk", QDate(2025, 5, 1), QDate(2025, 6, 30)},
    };
    auto* scherm = OpenFromMenu<TPers04InGroepForm>();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("PS Pers 4 in groep aanmaken"));
    EXPECT_EQ(scherm->CBTypePersoneel->currentIndex(), -1);
    EXPECT_FALSE(scherm->EDBegindatum->Date().isValid());
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Werkdatum.toString(Qt::ISODate).toStdString());
        // The work date is set before the type is chosen, since choosing the type is what fills in
        // the period.
        Adminprefs::WerkDatum() = QDateTime(g.Werkdatum, QTime(8, 0));
        // The second and third case both use "Tijdelijk". Choosing the text that is already
        // current gives no change signal, so without this reset the third case would keep the
        // period of the second.
        scherm->CBTypePersoneel->setCurrentIndex(-1);
        scherm->CBTypePersoneel->setCurrentText(S(g.Type));
        EXPECT_EQ(scherm->EDBegindatum->Date(), g.Begin);
        EXPECT_EQ(scherm->EDEinddatum->Date(), g.Eind);
    }
}

// The action button works in two steps: the first press prepares the list of candidates, the
// second makes forms for the ticked ones.
TEST_F(PersoverzichtenTest, Pers4InGroupMakesAFormForEveryTickedCandidate)
{
    // Katrien is appointed in Sint-Michiels too.
    Exec(S("UPDATE OPDRACHT SET OP_ADMTOESTAND_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '4') "
           "WHERE OP_ID = 101"));
    // 10 July less 14 days is 26 June, so the proposal for Vast is January to June 2026. The jobs
    // and the rows below must carry that period.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 7, 10), QTime(8, 0));
    auto* scherm = OpenFromMenu<TPers04InGroepForm>();
    ASSERT_NE(scherm, nullptr);
    ASSERT_NE(scherm->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(scherm->GetMasterBrowserForm()->ClassName(), S("TPersBrowseInstellingenForm"));
    // Choosing the institution also settles SCID and the mandated person, whose name ends up in
    // PR_CONTACT.
    scherm->LUInstelling->SetLookupID(SintMichiels);
    EXPECT_EQ(scherm->ISID(), SintMichiels);
    EXPECT_EQ(scherm->SCID(), 2);
    // Sint-Michiels' one mandated person.
    EXPECT_EQ(scherm->CPID(), 4);
    scherm->CBTypePersoneel->setCurrentText(S("Vast"));
    EXPECT_FALSE(scherm->BAlles->isEnabled());
    EXPECT_EQ(scherm->BActie->text(), S("Voorberei&den"));
    scherm->BActie->click();
    // The remaining steps need the candidates. When preparing fails, the dialog texts in the
    // message tell why.
    ASSERT_TRUE(scherm->Voorbereid()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(scherm->BActie->text(), S("Aanma&ken"));
    EXPECT_TRUE(scherm->BAlles->isEnabled());
    EXPECT_EQ(Namen(scherm->CDSKandidaten), (QStringList{S("Coppens"), S("Smets"), S("Van Acker")}));
    Vink(scherm->CDSKandidaten, "Coppens");
    Vink(scherm->CDSKandidaten, "Van Acker");
    // Drops earlier messages, so that the comparison below sees just the result of making the
    // forms.
    FDialogs.Clear();
    scherm->BActie->click();
    // The second number counts the candidates in the list, not the ticked ones: two of the three
    // were ticked.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("PERS 4 records toegevoegd: 2 (van 3)")}));
    ASSERT_EQ(FJobs.size(), 2u);
    EXPECT_EQ(FJobs.at(0).first, 46);
    // Slot 4 is the staff member. Coppens (4) comes before Katrien Van Acker (1), so the jobs
    // follow the order of the list and not that of the keys.
    EXPECT_EQ(FJobs.at(0).second.at(4).toInt(), 4);
    EXPECT_EQ(FJobs.at(1).second.at(4).toInt(), Katrien);
    EXPECT_EQ(FJobs.at(0).second.at(6).toDate(), QDate(2026, 6, 30));
    EXPECT_EQ(scherm->PersIDs().size(), 2);
    // Sorting on PR_ID gives the order of creation, which is why staff member 4 comes first here
    // too.
    EXPECT_EQ(Rows(S("SELECT PR_TYPE, PR_PERSONEEL_FK, PR_CONTACT, PS4_BEGINPERIODE, PS4_EINDPERIODE FROM PERS "
                     "JOIN PERS04 ON PS4_PERS_FK = PR_ID WHERE PR_PERSONEEL_FK IN (1, 4) ORDER BY PR_ID")),
              (QStringList{S("3|4|Verbruggen Hilde|2026-01-01|2026-06-30"),
                           S("3|1|Verbruggen Hilde|2026-01-01|2026-06-30")}));
    // "Selecteer niets", then a changed date closes the list.
    scherm->BNiets->click();
    // Finding no "+" proves that no tick is left, including those of the two forms just made.
    EXPECT_FALSE(scherm->CDSKandidaten->Locate(S("PS_SELECTED"), S("+")));
    // The candidates were gathered for the old period, so a new end date sends the screen back to
    // the first step and they must be prepared again.
    scherm->EDEinddatum->SetDate(QDate(2026, 5, 31));
    EXPECT_FALSE(scherm->Voorbereid());
    EXPECT_EQ(scherm->BActie->text(), S("Voorberei&den"));
}

// Follows the main structure and the check box from the screen through the job data into PERS05.
TEST_F(PersoverzichtenTest, Pers5InGroupTakesTheDateAndTheMainStructure)
{
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) VALUES "
           "(9901, 2, 'HOOF', '417', 'Deeltijds beroepssecundair')"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 11, 10), QTime(8, 0));
    auto* scherm = OpenFromMenu<TPers05InGroepForm>(true);
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->EDDatum->Date(), QDate(2026, 11, 10));
    scherm->LUInstelling->SetLookupID(SintMichiels);
    scherm->LUHoofdstructuur->SetLookupID(9901);
    EXPECT_EQ(scherm->Hoofdstructuur(), 9901);
    // Code 417 is one for which VermeldMogelijk holds. The state is asserted first because
    // setChecked() works on a disabled check box too and would hide a wrong state.
    ASSERT_TRUE(scherm->CBVermeldEenheid->isEnabled());
    scherm->CBVermeldEenheid->setChecked(true);
    scherm->BActie->click();
    ASSERT_TRUE(scherm->Voorbereid());
    EXPECT_EQ(Namen(scherm->CDSKandidaten), (QStringList{S("Martens"), S("Van Acker")}));
    scherm->BAlles->click();
    FDialogs.Clear();
    scherm->BActie->click();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("PERS 5 records toegevoegd: 2 (van 2)")}));
    ASSERT_EQ(FJobs.size(), 2u);
    for (const auto& [job, data] : FJobs) {
        EXPECT_EQ(job, 47);
        EXPECT_EQ(data.at(3).toInt(), 4);
        EXPECT_EQ(data.at(6).toDate(), QDate(2026, 11, 10));
        EXPECT_EQ(data.at(11).toLongLong(), 9901);
        // Only CBVermeldEenheid is ticked, so just the bit of 2 is set. The same 2 must reach
        // PS5_VERMELD.
        EXPECT_EQ(data.at(12).toInt(), 2);
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERS05 WHERE PS5_VERMELD = 2 AND PS5_HOOFDSTRUCTUUR_FKP = 9901")).toInt(), 2);
}

// Starts from an empty overview, so the row counts below come from this test's own forms.
TEST_F(PersoverzichtenTest, APersMadeFromTheStaffMembersOverviewIsItsCurrentRow)
{
    LoadModule("staffadmin");
    auto* overzicht = OpenFromList<TPersPerPersoneelForm>("TPersoneelOverzichtForm", "PS_ID", Katrien);
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->Caption(), S("PS Steekkaart Pers per personeelslid"));
    EXPECT_TRUE(overzicht->CDSBrowse()->IsEmpty());
    EXPECT_EQ(overzicht->CDSBrowse()->NamedFilters().size(), 22);
    auto* wizard = dynamic_cast<TPersWizardForm*>(overzicht->OpenFormLink(S("Nieuwe PERS")));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->PSID(), Katrien);
    // The wizard was opened for one staff member, so that choice is locked. Choosing an
    // institution afterwards must not clear it.
    EXPECT_FALSE(wizard->LUPersoneel->isEnabled());
    wizard->LUInstelling->SetLookupID(Zonnebloem);
    EXPECT_EQ(wizard->LUPersoneel->GetLookupID(), Katrien);
    wizard->SetTypePers(0);
    // Two rounds are needed: with a single row the current row is the new one by itself. After the
    // second form the overview has to move to it.
    for (int i = 0; i < 2; ++i) {
        FDialogs.Clear();
        wizard->BAanmaken->click();
        ASSERT_EQ(FDialogs.Texts(), (QStringList{S("Een Pers 1 werd met succes aangemaakt.")}));
        EXPECT_EQ(overzicht->CDSBrowse()->RecordCount(), i + 1);
        EXPECT_EQ(overzicht->CDSBrowse()->FieldByName(S("PR_ID"))->AsLargeInt(), wizard->PersID());
    }
    // PersType and DetailForm are computed from the ordinal, here 0.
    EXPECT_EQ(overzicht->CDSBrowse()->FieldByName(S("PersType"))->AsString(), S("Pers 1"));
    EXPECT_EQ(overzicht->CDSBrowse()->FieldByName(S("DetailForm"))->AsString(), S("TPers01Form"));
    EXPECT_EQ(overzicht->CDSBrowse()->FieldByName(S("IS_CODE"))->AsString(), S("BAZ"));
    // A type filter leaves the forms of that type.
    overzicht->CDSBrowse()->SetNamedFilterActive(S("Pers 4 - Verzamelstaat ziekte"), true);
    EXPECT_TRUE(overzicht->CDSBrowse()->IsEmpty());
    // The Pers 4 filter isn't switched off first, yet both forms appear. Active type filters
    // therefore don't have to hold together, which no form could satisfy.
    overzicht->CDSBrowse()->SetNamedFilterActive(S("Pers 1 - Dienststaat"), true);
    EXPECT_EQ(overzicht->CDSBrowse()->RecordCount(), 2);
}

TEST_F(PersoverzichtenTest, DetailsOpensTheScreenOfTheFormsTypeAndThePrintListsTheForms)
{
    FormManager().RegisterModuleForm(
        TQumoFormClass{S("TPers01Form"), [](QWidget* owner) { return new TStandInPersForm(owner); }}, S("staffforms"),
        QString(), QString());
    auto* wizard = OpenFromMenu<TPersWizardForm>();
    ASSERT_NE(wizard, nullptr);
    wizard->LUInstelling->SetLookupID(Zonnebloem);
    wizard->LUPersoneel->SetLookupID(Katrien);
    wizard->SetTypePers(0);
    wizard->BAanmaken->click();
    const qint64 persID = wizard->PersID();
    // The key is used to find the row and to check the opened screen, so going on without a form
    // would prove nothing.
    ASSERT_GT(persID, 0);

    auto* overzicht = OpenFromMenu<TPersPerInstellingForm>();
    ASSERT_NE(overzicht, nullptr);
    auto* instellingen = dynamic_cast<TPersBrowseInstellingenForm*>(overzicht->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // The institution is made current in the master browser before its form is looked up in the
    // overview.
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), Zonnebloem));
    ASSERT_TRUE(overzicht->CDSBrowse()->Locate(S("PR_ID"), persID));
    EXPECT_EQ(overzicht->CDSBrowse()->FieldByName(S("DC_OMSCHRIJVING"))->AsString(), S("Pers 1"));
    // The cast gives null both when nothing opens and when a screen of another class does. The
    // dialog texts help to tell these apart.
    auto* scherm = dynamic_cast<TStandInPersForm*>(overzicht->OpenFormLink(S("Details")));
    ASSERT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(scherm->CDSPers->ParamByName(S("PR_ID"))->Value().toLongLong(), persID);

    // The directory and the PDF in it are removed when the test ends, also after a failed
    // assertion.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("oi.pdf"));
    overzicht->ReportExport(S("Overzicht alle PERSen"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Overzicht alle PERSen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Instelling 1")));
    EXPECT_TRUE(tekst.contains(S("Van Acker Katrien")));
}

} // namespace
