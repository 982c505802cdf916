// The evaluators per institution and per governing body on the demo school,
// opened from their menu entries beside their overviews: preparing job 195,
// ticking people, setting and clearing the first or second evaluator, a
// person never his own evaluator on any of his rows, the closing question,
// the candidates by the source of the preference tab, and the print.

#include "Frmpsevaluatieoverzicht.h"
#include "Frmpsevaluatoringroep.h"
#include "evaluation/Evaluatorjobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

const auto Column = Datasetkolom::Waarden;

// The fixture puts a recorder in front of the real handler of the job: each phase is noted in
// FStappen and FJobIDs and then passed on. A test can so compare what the screen asked of the
// server with what ended up in DIENSTVERBAND.
class EvaluatorenTest : public TModuleTest
{
protected:
    EvaluatorenTest() : TModuleTest("EvaluatorenTest") {}

    void PrepareServer() override
    {
        // Katrien Van Acker (1), who may evaluate, has a second relation with
        // De Zonnebloem.
        FServer.Session()->Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, "
                                  "DV_VAN, DV_TOT, DV_FLAGS) VALUES (154010, 1, 1, 1, '2021-09-01', NULL, 1)"));
        // The real handler has to be registered first, since it is read back below, wrapped, and
        // registered again under the same job number.
        Evaluatorjobs::RegisterEvaluatorJobs(FServer.Server());
        // The lambdas hold their own copy of the real handler. Looking it up again by job number
        // when called would find the recorder itself and never end.
        const TServerJobHandler echt = FServer.Server().JobHandler(Evaluatorjobs::JobZettenEvaluatoren);
        TServerJobHandler opgenomen = echt;
        // Joins the job's values with commas, a date in ISO form and a boolean as "true" or
        // "false", for example "0,1,2026-12-17,-1,false". Data that is no list gives an empty
        // text.
        const auto waarden = [](const QVariant& data) {
            QStringList lijst;
            for (const QVariant& waarde : data.toList())
                lijst << (waarde.typeId() == QMetaType::QDate ? waarde.toDate().toString(Qt::ISODate) : waarde.toString());
            return lijst.join(u',');
        };
        // The step is noted before the real handler runs, so it is on record even when that
        // handler throws.
        opgenomen.Prepare = [this, echt, waarden](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare ") + waarden(data);
            FJobIDs << jobID;
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt, waarden](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute ") + waarden(data);
            FJobIDs << jobID;
            return echt.Execute(session, jobID, data);
        };
        // Null data is written out as "null", so that it can be told from an empty text.
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean %1").arg(data.isNull() ? S("null") : data.toString());
            FJobIDs << jobID;
            echt.Clean(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Evaluatorjobs::JobZettenEvaluatoren, opgenomen);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffreview");
    }

    // Ticks or unticks the row of a service relation, as a click in the grid.
    static void Vink(TQumoClientDataSet* rijen, int dvID, bool aan)
    {
        // A failing ASSERT leaves this helper but not the test that called it; the test runs on
        // with the failure recorded.
        ASSERT_TRUE(rijen->Locate(S("J_INTEGER1"), dvID));
        rijen->Edit();
        rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S(aan ? "+" : "-"));
        // Without Post the tick would stay a pending edit of the row, the situation the closing
        // test sets up on purpose.
        rijen->Post();
    }

    // Reads the keys from the table, not from the screen. A missing evaluator becomes -1, so
    // "3|1|-1" is relation 3 with person 1 as first evaluator and no second. The rows come in the
    // order of DV_ID, whatever the order of the argument.
    QStringList Evaluatoren(const char* dvIDs)
    {
        return Rows(S("SELECT DV_ID, COALESCE(DV_EVALUATOR1_FK, -1), COALESCE(DV_EVALUATOR2_FK, -1) FROM DIENSTVERBAND "
                      "WHERE DV_ID IN (%1) ORDER BY DV_ID").arg(S(dvIDs)));
    }

    // Both lists grow over the whole test and run in step: entry n of FJobIDs is the job id of
    // step n.
    QStringList FStappen;
    QList<int> FJobIDs;
};

TEST_F(EvaluatorenTest, PreparingTickingSettingAndClearingPerInstitution)
{
    auto* form = OpenFromMenu<TPSEvaluatorInGroepISForm>();
    ASSERT_NE(form, nullptr);
    auto* instellingen = dynamic_cast<TPSEvaluatieOverzichtISForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(form->LUScope()->LookupText(S("De Zonnebloem")));
    // Source 0: the institution's evaluators, the first one chosen.
    EXPECT_EQ(form->CDSKandidaten()->ProvName(), S("DSPSelectEvaluatorenIS"));
    // One person, two rows: she is a candidate once for each of her relations, 1 and 154010.
    EXPECT_EQ(Column(*form->CDSKandidaten(), "PS_ID"), (QStringList{S("1"), S("1")}));
    EXPECT_TRUE(form->LUEvaluator()->isEnabled());
    EXPECT_EQ(form->LUEvaluator()->GetLookupID(), 1);
    EXPECT_EQ(form->BHoofd()->text(), S("V&oorbereiden"));
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());

    // One button serves both phases, and its caption tells which comes next. The values sent are
    // the kind of scope (0 here, 1 for a governing body), its id, the date, the evaluator and
    // whether the second evaluator is meant. Preparing sends -1 as evaluator although one is
    // already chosen.
    form->BHoofd()->click();
    EXPECT_EQ(FStappen, QStringList{S("prepare 0,1,2026-12-17,-1,false")});
    EXPECT_EQ(form->BHoofd()->text(), S("Evalua&tor instellen"));
    EXPECT_FALSE(form->LUScope()->isEnabled());
    TQumoClientDataSet* rijen = form->CDSRijen();
    // Bart De Wilde's evaluator in the demo school.
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER1"), 3));
    EXPECT_EQ(rijen->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("KVA"));
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER1"), 90));
    EXPECT_EQ(rijen->FieldByName(S("J_LONGTEXT2"))->AsString(), QString());
    // The list is searched for four relations rather than compared as a whole, so other staff of
    // the school may be in it.
    const QStringList dienstverbanden = Column(*rijen, "J_INTEGER1");
    for (const char* dv : {"1", "3", "90", "154010"})
        EXPECT_TRUE(dienstverbanden.contains(S(dv))) << dv;

    // Everyone ticked, Katrien chosen: both her rows are unticked.
    form->BAlles()->click();
    form->BHoofd()->click();
    EXPECT_EQ(FStappen.last(), S("execute 0,1,2026-12-17,1,false"));
    // Relation 3 had this evaluator before the job, so 90, which went from none to 1, is the row
    // that proves the storing. Relations 1 and 154010 are her own and stay at -1.
    EXPECT_EQ(Evaluatoren("1, 3, 90, 154010"),
              (QStringList{S("1|-1|-1"), S("3|1|-1"), S("90|1|-1"), S("154010|-1|-1")}));
    // Beside the key the row keeps the evaluator as text, code and name together. Both columns
    // have to change together, also when clearing.
    EXPECT_EQ(Value(S("SELECT DV_EVALUATOR1 FROM DIENSTVERBAND WHERE DV_ID = 90")).toString(), S("KVA Van Acker Katrien"));
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER1"), 3));
    EXPECT_EQ(rijen->FieldByName(S("J_LONGTEXT2"))->AsString(), S("Van Acker Katrien"));
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER1"), 154010));
    EXPECT_EQ(rijen->FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));

    // Bart De Wilde (3) gets her as second evaluator, then loses her.
    form->BNiets()->click();
    Vink(rijen, 3, true);
    form->CBTweede()->setChecked(true);
    form->BHoofd()->click();
    EXPECT_EQ(Evaluatoren("3"), QStringList{S("3|1|1")});
    // The box for the second evaluator is still checked, so clearing works on that column and the
    // first evaluator stays. The job now gets -1 as evaluator and true for the second.
    form->CBLeegmaken()->setChecked(true);
    form->BHoofd()->click();
    EXPECT_EQ(FStappen.last(), S("execute 0,1,2026-12-17,-1,true"));
    EXPECT_EQ(Evaluatoren("3"), QStringList{S("3|1|-1")});
    EXPECT_TRUE(Value(S("SELECT DV_EVALUATOR2 FROM DIENSTVERBAND WHERE DV_ID = 3")).isNull());

    // The print lists the staff with their evaluators.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("evaluatoren.pdf"));
    QStringList params;
    // The hook has to be set before the export that calls it. It writes to the local list by
    // reference, which is alive during that call.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& lines) { params = lines; };
    form->ReportExport(S("Overzicht evaluatoren"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Overzicht evaluatoren"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("1e: Van Acker Katrien"))) << tekst.toStdString();
    // The print is given the job id, so it has to run while the prepared rows still exist, before
    // the clean below.
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(form->JobID()))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("SC_ID=1")));
    EXPECT_TRUE(params.contains(S("AlleenActieve=-")));

    // "&Leegmaken" discards the rows on the server; the job id stays.
    form->BLeegmaken()->click();
    EXPECT_EQ(FStappen.last(), S("clean null"));
    EXPECT_FALSE(form->CDSRijen()->Active());
    EXPECT_EQ(form->BHoofd()->text(), S("V&oorbereiden"));
    EXPECT_TRUE(form->LUScope()->isEnabled());
    // Compared after the clean, so that preparing, executing and cleaning are all shown to have
    // used one job id. The as_const keeps the loop from detaching the shared list.
    for (int id : std::as_const(FJobIDs))
        EXPECT_EQ(id, form->JobID());
}

TEST_F(EvaluatorenTest, ClosingAfterSelectingAllAsksAndYesStoresTheTicksWithTheOneBeingEdited)
{
    auto* form = OpenFromMenu<TPSEvaluatorInGroepISForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUScope()->LookupText(S("De Zonnebloem")));
    form->BHoofd()->click();
    // Ticking without executing is what leaves unprocessed data behind and brings up the question.
    form->BAlles()->click();
    // Lies Claes (90) is unticked, still being edited when the screen closes.
    TQumoClientDataSet* rijen = form->CDSRijen();
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER1"), 90));
    // There is no Post here on purpose. If closing dropped the open edit, 90 would still count as
    // ticked and end as "90|1|-1".
    rijen->Edit();
    rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    FDialogs.ExpectQuestion(mrYes, S("Er zijn nog niet verwerkte gegevens!\r\nDeze gegevens alsnog verwerken?"));
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Evaluatoren("3, 90"), (QStringList{S("3|1|-1"), S("90|-1|-1")}));
}

TEST_F(EvaluatorenTest, TheSourceOfThePreferencesPicksTheCandidates)
{
    {
        // Until the settings are restored.
        TPSEvaluatorInGroepISForm los;
        EXPECT_EQ(los.CDSKandidaten()->ProvName(), S("DSPSelectHuidigPersoneelInDienst"));
    }

    auto* form = OpenFromMenu<TPSEvaluatorInGroepISForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUScope()->LookupText(S("De Zonnebloem")));
    // Closed here to show below that saving the preferences changes the provider without opening
    // the candidates.
    form->CDSKandidaten()->Close();
    EXPECT_FALSE(form->LUEvaluator()->isEnabled());
    TEvaluatorInGroepSettingsFrame frame;
    // The frame takes its values from the form, so the form is handed over before Load. A fresh
    // Load leaves Modified false, and picking another source sets it.
    frame.SetForm(form);
    frame.Init();
    frame.Load();
    EXPECT_EQ(frame.GetTabCaption(), S("Evaluatoren in groep"));
    EXPECT_TRUE(frame.RBBron(0)->isChecked());
    EXPECT_FALSE(frame.LUInstelling()->isEnabled());
    EXPECT_FALSE(frame.Modified());
    frame.RBBron(1)->setChecked(true);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_EQ(form->Bron(), 1);
    EXPECT_EQ(form->CDSKandidaten()->ProvName(), S("DSPSelectEvaluatorenIM"));
    EXPECT_FALSE(form->CDSKandidaten()->Active());

    // A fixed institution: Sint-Michiels' evaluators for De Zonnebloem.
    Exec(S("UPDATE DIENSTVERBAND SET DV_FLAGS = 1 WHERE DV_ID = 5"));
    // Opened again so that the rows of the newly saved source can be read below.
    form->CDSKandidaten()->Open();
    frame.Load();
    frame.RBBron(2)->setChecked(true);
    EXPECT_TRUE(frame.LUInstelling()->isEnabled());
    ASSERT_TRUE(frame.LUInstelling()->LookupText(S("Sint-Michiels")));
    frame.Save();
    EXPECT_EQ(form->CDSKandidaten()->ProvName(), S("DSPSelectEvaluatorenIS"));
    // The candidates follow the institution fixed in the preferences (2), not the one chosen on
    // the screen.
    EXPECT_EQ(form->CDSKandidaten()->ParamByName(S("IS_ID"))->AsInteger(), 2);
    // Pieter Coppens, and Ann Smets, an evaluator there in the demo school.
    EXPECT_EQ(Column(*form->CDSKandidaten(), "DV_ID"), (QStringList{S("5"), S("6")}));
}

TEST_F(EvaluatorenTest, TheGoverningBodyListsBothSchoolsAndUnticksEveryRowOfTheEvaluator)
{
    Exec(S("UPDATE DIENSTVERBAND SET DV_FLAGS = 1 WHERE DV_ID = 2"));
    auto* form = OpenFromMenu<TPSEvaluatorInGroepIMForm>();
    ASSERT_NE(form, nullptr);
    auto* machten = dynamic_cast<TPSEvaluatieOverzichtIMForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(machten, nullptr);
    EXPECT_EQ(form->CDSKandidaten()->ProvName(), S("DSPSelectEvaluatorenPerIM"));
    // No scope is looked up in this test: the screen opens with governing body 1 already in place.
    EXPECT_EQ(form->CDSKandidaten()->ParamByName(S("IM_ID"))->AsInteger(), 1);
    form->BHoofd()->click();
    EXPECT_EQ(FStappen, QStringList{S("prepare 1,1,2026-12-17,-1,false")});
    TQumoClientDataSet* rijen = form->CDSRijen();
    const QStringList codes = Column(*rijen, "J_SHORTTEXT4");
    EXPECT_TRUE(codes.contains(S("BAZ")));
    EXPECT_TRUE(codes.contains(S("SMZ")));
    form->BAlles()->click();
    form->LUEvaluator()->SetLookupID(1);
    form->BHoofd()->click();
    // Katrien's three relations (two schools) keep their evaluators.
    EXPECT_EQ(Evaluatoren("1, 2, 154010, 4"), (QStringList{S("1|-1|-1"), S("2|-1|-1"), S("4|1|-1"), S("154010|-1|-1")}));
}

TEST_F(EvaluatorenTest, TheSourceIsKeptInTheScreensOwnSectionAndOnlyActiveStaffCanBeShown)
{
    {
        // TMemIniFile works in memory, so UpdateFile has to write the file before the screen opens
        // and reads it.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("Settings"), S("EvalSource"), 2);
        ini.WriteInteger(S("Settings"), S("EvalIS"), 2);
        ini.UpdateFile();
    }
    Exec(S("UPDATE DIENSTVERBAND SET DV_ACTIEF = '-' WHERE DV_ID = 90"));
    auto* form = OpenFromMenu<TPSEvaluatorInGroepISForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Bron(), 2);
    EXPECT_EQ(form->EvaluatorInstelling(), 2);
    {
        // A new object reads the file afresh and so sees what the screen wrote. The default 0
        // differs from the expected 2, so a missing key would fail.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadInteger(S("TPSEvaluatorInGroepISForm"), S("EvalSource"), 0), 2);
        EXPECT_FALSE(ini.ValueExists(S("Settings"), S("EvalSource"))) << "moved, not copied";
        EXPECT_FALSE(ini.ValueExists(S("Settings"), S("EvalIS")));
    }
    ASSERT_TRUE(form->LUScope()->LookupText(S("De Zonnebloem")));
    // De Zonnebloem is chosen as scope, yet the candidates keep to the stored institution 2.
    EXPECT_EQ(form->CDSKandidaten()->ParamByName(S("IS_ID"))->AsInteger(), 2);
    EXPECT_FALSE(form->CBAlleenActief()->isEnabled());
    form->BHoofd()->click();
    ASSERT_TRUE(form->CBAlleenActief()->isEnabled());
    // The inactive relation is in the list at first, so its absence after the check box is the
    // work of the filter and not of preparing.
    EXPECT_TRUE(Column(*form->CDSRijen(), "J_INTEGER1").contains(S("90")));
    form->CBAlleenActief()->setChecked(true);
    EXPECT_FALSE(Column(*form->CDSRijen(), "J_INTEGER1").contains(S("90")));
    EXPECT_TRUE(Column(*form->CDSRijen(), "J_INTEGER1").contains(S("3")));
    form->BLeegmaken()->click();
    EXPECT_FALSE(form->CBAlleenActief()->isChecked());
}

} // namespace
