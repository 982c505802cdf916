// Before the September test report of Sint-Michiels (school year 2025, the
// work date in March 2026): the report comments of class 1A with each
// pupil's results as a tree (job 189), opened from the menu and from the
// class list's link, and the check of groups without tests and tests
// without results (job 188).

#include "Frmtoetsrapportcheck.h"
#include "Toetsgroepregels.h"
#include "jobs/Toetsgroepjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Gives one column of a dataset as a list of texts in row order, so a whole column can be compared
// in a single expectation.
const auto Column = Datasetkolom::Waarden;

constexpr int cSintMichiels = 2;
constexpr int cKlas1A = 3;
// The SQL checks in this file repeat 94601 as a literal, so a changed id has to be changed there
// too.
constexpr int cSeptember = 94601;

TEST(Toetsrapportregels, TheTreeHasAnAreaNodePerCodeAndAResultLinePerTest)
{
    using Toetsgroepregels::TResultaatRij;
    const QDate d(2025, 9, 22);
    // The number before the result is the kind of quotation: 0 points in hundredths (1350 is
    // 13,5), 1 a letter by its character code (65 is A), 2 a symbol number. Kind 7 is unknown on
    // purpose.
    const QList<TResultaatRij> rijen = {
        {S("NED"), S("Nederlands"), d, S("Lezen"), S("Toets 1"), 0, 1350, S("Goed gelezen")},
        {S("NED"), S("Nederlands"), d, S("Lezen"), S("Toets 2"), 0, -1, QString()},
        {S("NED"), S("Nederlands"), d, S("Lezen"), S("Toets 3"), 0, QVariant(), QString()},
        {S("WIS"), S("Wiskunde"), d, S("Getallen"), S("Toets 4"), 0, 6500, QString()},
        {S("WIS"), S("Wiskunde"), d, S("Getallen"), S("Toets 5"), 1, 65, QString()},
        {S("WIS"), S("Wiskunde"), d, S("Getallen"), S("Toets 6"), 2, 3, QString()},
        {S("WIS"), S("Wiskunde"), d, S("Getallen"), S("Toets 7"), 7, 1, QString()},
    };
    QStringList knopen;
    // The tree comes as a flat list in display order; the level in front of each text carries the
    // nesting.
    for (const auto& k : Toetsgroepregels::ResultaatBoom(rijen))
        knopen << QString::number(k.Niveau) + S(":") + k.Tekst;
    // Five spaces separate result and date. Toets 2 (-1) and Toets 3 (null) both show six, because
    // their result text is itself one space. Only Toets 1 has a comment, so only it gets a line at
    // level 2. An unknown kind becomes an error text and does not stop the tree.
    EXPECT_EQ(knopen, (QStringList{S("0:Nederlands (NED)"), S("1:13,5     (22/09/2025) Lezen - Toets 1"),
                                   S("2:Goed gelezen"), S("1:      (22/09/2025) Lezen - Toets 2"),
                                   S("1:      (22/09/2025) Lezen - Toets 3"), S("0:Wiskunde (WIS)"),
                                   S("1:65     (22/09/2025) Getallen - Toets 4"),
                                   S("1:A     (22/09/2025) Getallen - Toets 5"),
                                   S("1:[3]     (22/09/2025) Getallen - Toets 6"),
                                   S("1:-Type error-     (22/09/2025) Getallen - Toets 7")}));
    // Every negative result is a space, -1 too.
    for (const int punt : {-1, -2, -100})
        EXPECT_EQ(Toetsgroepregels::ResultaatTekst(0, punt), S(" ")) << punt;
    // Decimals appear only when needed: 1300 is 13, not 13,00. Zero is a real result and must not
    // fall under the blank for negatives.
    EXPECT_EQ(Toetsgroepregels::ResultaatTekst(0, 1300), S("13"));
    EXPECT_EQ(Toetsgroepregels::ResultaatTekst(0, 0), S("0"));
    EXPECT_EQ(Toetsgroepregels::CheckLeerjaren().size(), 15);
    // 99 stands for all grades in the job's parameters; the other entries are read as the number
    // they show, the minus sign included.
    EXPECT_EQ(Toetsgroepregels::CheckLeerjaar(S("Alle leerjaren")), 99);
    EXPECT_EQ(Toetsgroepregels::CheckLeerjaar(S("-3")), -3);
}

// Puts a recorder around the handlers of both jobs and then runs the real ones. A test can thus
// check what the screen sent as well as what the server did with it.
class ToetsrapportcheckTest : public TModuleTest
{
protected:
    ToetsrapportcheckTest() : TModuleTest("ToetsrapportcheckTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
        // The work date is shared state reached through a reference. Setting it here gives each
        // test the same start; a test that needs another date sets it before opening its form.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
        for (const int job : {Toetsgroepjobs::JobCheckToetsen, Toetsgroepjobs::JobRapportCommentaar}) {
            // A copy of the real handler, captured by value below. It has to outlive the
            // registration at the end of the loop, which puts the recorder in its place.
            const TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler opgenomen = echt;
            // A job without a prepare step keeps none, so the recorder does not add a step that
            // the server would otherwise skip.
            if (echt.Prepare)
                opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
                    FVoorbereid << data.toList();
                    echt.Prepare(session, jobID, data);
                };
            opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
                FUitgevoerd << data.toList();
                FJobIDs << jobID;
                return echt.Execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, opgenomen);
        }
    }

    // Writes the tree depth first as level, + for expanded or - for collapsed, and text: "1-A ..."
    // is a collapsed node directly under a top node.
    static QStringList Boom(QTreeWidget* boom)
    {
        QStringList knopen;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(QTreeWidgetItem*, int)> loop = [&](QTreeWidgetItem* item, int niveau) {
            knopen << QString::number(niveau) + (item->isExpanded() ? S("+") : S("-")) + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                loop(item->child(i), niveau + 1);
        };
        for (int i = 0; i < boom->topLevelItemCount(); ++i)
            loop(boom->topLevelItem(i), 0);
        return knopen;
    }

    // Parameter lists in the order of the calls, one entry per run, so the size also tells how
    // often a job ran.
    QList<QVariantList> FVoorbereid;
    QList<QVariantList> FUitgevoerd;
    QList<int> FJobIDs;
};

TEST_F(ToetsrapportcheckTest, TheCommentsOfAClassShowEachPupilsResultsAndAreStored)
{
    auto* form = OpenFromMenu<TToetsRapportCommentaarForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Ingave rapportcommentaar"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TToetsBrowseKlassenForm"));
    // The classes of Sint-Michiels, under the institution list.
    auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm()->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // The institution is positioned first, since the class list below it shows only that
    // institution's classes. If 1A is not found, the failure prints the class ids that were there.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
    ASSERT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("KL_ID"), cKlas1A))
        << Column(*form->MasterBrowserSource()->DataSet(), "KL_ID").join(u',').toStdString();
    form->LUKlas()->SetLookupID(cKlas1A);
    EXPECT_TRUE(form->LUPeriode()->isEnabled());
    form->LUPeriode()->SetLookupID(cSeptember);
    Trigger(form, "AOphalen");
    ASSERT_EQ(FVoorbereid.size(), 1);
    // Only the first three parameters are fixed here: institution, class and period, in that
    // order.
    EXPECT_EQ(FVoorbereid.first().mid(0, 3), (QVariantList{cSintMichiels, cKlas1A, cSeptember}));
    EXPECT_EQ(form->CDSOpmerkingen()->RecordCount(), 4);
    // Once the comments are fetched the class is locked, until "ALeegmaken" frees it again further
    // down.
    EXPECT_FALSE(form->LUKlas()->isEnabled());

    ASSERT_TRUE(form->CDSOpmerkingen()->Locate(S("IU_ID"), 13));
    // The tree follows the current pupil: moving the dataset to another row rebuilds it. Areas
    // start expanded and tests collapsed, so the teacher's remark under a test is hidden at first.
    EXPECT_EQ(Boom(form->TVResultaten()),
              (QStringList{S("0+Nederlands (NED)"), S("1-15,5     (22/09/2025) Lezen - Leestoets september"),
                           S("2-Leest vlot, let op de leestekens."),
                           S("1-A     (25/09/2025) Schrijven - Dictee woorden met ei en ij")}));
    // Ticking the box expands the tests of the tree already shown, and the setting holds when the
    // next pupil's tree is built.
    form->CBToonCommentaar()->setChecked(true);
    EXPECT_EQ(Boom(form->TVResultaten()).at(1), S("1+15,5     (22/09/2025) Lezen - Leestoets september"));
    ASSERT_TRUE(form->CDSOpmerkingen()->Locate(S("IU_ID"), 14));
    EXPECT_EQ(form->CDSOpmerkingen()->FieldByName(S("J_MEMO"))->AsString(), S("Een goede start, blijf zo verder lezen."));
    EXPECT_EQ(Boom(form->TVResultaten()).at(1), S("1+18     (22/09/2025) Lezen - Leestoets september"));

    ASSERT_TRUE(form->CDSOpmerkingen()->Locate(S("IU_ID"), 13));
    form->CDSOpmerkingen()->Edit();
    form->CDSOpmerkingen()->FieldByName(S("J_MEMO"))->SetAsString(S("Noor leest graag."));
    form->CDSOpmerkingen()->Post();
    Trigger(form, "AVerwerken");
    // Posting changed only the client's dataset; "AVerwerken" writes to the table. Four pupils
    // were fetched but two rows exist, as a pupil without a comment gets none. The comment of 14,
    // which was not edited, must survive.
    EXPECT_EQ(Rows(S("SELECT TO_INUIT_FK, TO_OPMERKING FROM TOETSRAPPORTOPMERKING WHERE TO_PERIODE_FK = 94601 "
                     "ORDER BY TO_INUIT_FK")),
              (QStringList{S("13|Noor leest graag."), S("14|Een goede start, blijf zo verder lezen.")}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("commentaren.pdf"));
    form->ReportExport(S("Afdruk commentaren"), S("PDF"), pdf, false);
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Noor leest graag."))) << Pdftext::Text(pdf).toStdString();

    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(form->CDSOpmerkingen()->Active());
    EXPECT_TRUE(form->TVResultaten()->topLevelItemCount() == 0);
    EXPECT_TRUE(form->LUKlas()->isEnabled());

    // The class list's link opens the comments of its class.
    auto* klassen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(klassen, nullptr);
    // The class list still stands on 1A from the Locate above, and that row decides which class
    // the link passes on.
    auto* gelinkt = dynamic_cast<TToetsRapportCommentaarForm*>(klassen->OpenFormLink(S("Rapport commentaar")));
    ASSERT_NE(gelinkt, nullptr);
    EXPECT_EQ(gelinkt->LUKlas()->GetLookupID(), cKlas1A);
}

TEST_F(ToetsrapportcheckTest, TheCheckListsGroupsWithoutTestsAndTestsWithoutResults)
{
    auto* form = OpenFromMenu<TToetsenCheckForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Gegevens toetsenrapport nagaan"));
    form->LUInstelling()->SetLookupID(cSintMichiels);
    Trigger(form, "AOphalenPeriodes");
    // The periods depend on the institution, so they have to be fetched before one can be chosen.
    ASSERT_TRUE(form->LUPeriode()->isEnabled());
    form->LUPeriode()->SetLookupID(cSeptember);
    // The first entry is all grades, sent as 99; the second, used below, is grade -3.
    form->CBLeerjaar()->setCurrentIndex(0);
    Trigger(form, "ANakijken");
    ASSERT_EQ(FUitgevoerd.size(), 1);
    EXPECT_EQ(FUitgevoerd.first().mid(0, 4), (QVariantList{cSintMichiels, cSeptember, 1, 99}));
    // One row per group and area without a test, so 1B appears twice; the next line gives the area
    // of each row.
    EXPECT_EQ(Column(*form->CDSZonderToets(), "TL_OMSCHRIJVING"), (QStringList{S("T Klas 1B"), S("T Klas 1B")}));
    EXPECT_EQ(Column(*form->CDSZonderToets(), "OLG_OMSCHRIJVING"), (QStringList{S("Nederlands"), S("Wiskunde")}));
    EXPECT_EQ(Column(*form->CDSZonderPunten(), "TT_OMSCHRIJVING"), QStringList{S("Getallen tot 20")});
    EXPECT_FALSE(form->LUInstelling()->isEnabled());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("check.pdf"));
    form->ReportExport(S("Check toetsen"), S("PDF"), pdf, false);
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Getallen tot 20"))) << Pdftext::Text(pdf).toStdString();

    // Grade -3 is sent as such; the first job's rows go before the second run.
    const int job = form->JobID();
    Trigger(form, "ALeegmaken");
    form->LUPeriode()->SetLookupID(cSeptember);
    form->CBLeerjaar()->setCurrentIndex(1);
    Trigger(form, "ANakijken");
    // Had the second run not started, the last entry would still hold 99.
    EXPECT_EQ(FUitgevoerd.last().at(3), QVariant(-3));
    EXPECT_EQ(form->JobID(), job);
    EXPECT_TRUE(form->CDSZonderToets()->IsEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 188 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(ToetsrapportcheckTest, AMissingModelSendsNothing)
{
    // Set after SetUp() and before the form opens. This date falls in the next school year, for
    // which no period model is found.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    auto* form = OpenFromMenu<TToetsenCheckForm>();
    ASSERT_NE(form, nullptr);
    form->LUInstelling()->SetLookupID(cSintMichiels);
    Trigger(form, "AOphalenPeriodes");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Periodemodel niet gevonden voor huidig schooljaar!!!\r\nCheck toetsen kan niet gestart worden."));
    EXPECT_FALSE(form->LUPeriode()->isEnabled());
    // Without periods the check cannot be started at all, so the job's recorder stays empty.
    EXPECT_FALSE(Enabled(form, "ANakijken"));
    EXPECT_TRUE(FUitgevoerd.isEmpty());
}

} // namespace
