// A staff member's personalised function on the demo school, opened as the
// user does: the staff list, the service relation's link "Functies", its
// link "Personalisatie Details". The editing rules by the kind and source
// of a line, the filter menu, taking over a colleague's lines (job 276),
// the tree of sections and the settings.

#include "Frmdienstverbandfuncties.h"
#include "Frmpersoneelfunctiepersonalisatie.h"
#include "Personalisatieregels.h"
#include "evaluation/Dienstverbandfunctiejobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const auto Column = Datasetkolom::Waarden;

// Runs the real copy job behind a recorder, so that tests can check both its effect on the
// database and the arguments it was given.
class PersonalisatieTest : public TModuleTest
{
protected:
    PersonalisatieTest() : TModuleTest("PersonalisatieTest") {}

    void PrepareServer() override
    {
        // The real jobs are registered first, because the handler to be wrapped is then fetched by
        // its number and registered again under that same number.
        Dienstverbandfunctiejobs::RegisterDienstverbandfunctieJobs(FServer.Server());
        const TServerJobHandler echt = FServer.Server().JobHandler(Dienstverbandfunctiejobs::JobCopieerPersonalisatie);
        TServerJobHandler opgenomen = echt;
        // The lambda keeps its own copy of the real handler. Looking it up by number while running
        // would find the recorder itself and recurse without end.
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // An entry is the job ID followed by the values of the data, joined by commas. ID -1
            // with the data 170001 and 170002 becomes "-1,170001,170002".
            QStringList waarden{QString::number(jobID)};
            for (const QVariant& waarde : data.toList())
                waarden << waarde.toString();
            FJobs << waarden.join(u',');
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Dienstverbandfunctiejobs::JobCopieerPersonalisatie, opgenomen);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffreview");
    }

    // Sofie Martens' (SMA, relation 4) function 170001, or Pieter Coppens'
    // (PCO, relation 5) 170002.
    TPersoneelFunctiePersonalisatieForm* Open(const char* code, int dvID, int duID)
    {
        // Follows the links one screen at a time. Each list is put on the wanted row before its
        // link is opened, because the next screen shows what belongs to that row. A screen that
        // doesn't open ends the walk with null; a row that isn't found is reported, but the walk
        // goes on.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("PS_CODE"), S(code)));
        auto* dv = dynamic_cast<TQumoDBForm*>(lijst->OpenFormLink(S("Dienstverband")));
        EXPECT_NE(dv, nullptr);
        if (!dv)
            return nullptr;
        Mgrdock::ShowQumoForm(*dv);
        EXPECT_TRUE(dv->MainDataSet()->Locate(S("DV_ID"), dvID));
        auto* functies = dynamic_cast<TDienstverbandFunctiesForm*>(dv->OpenFormLink(S("Functies")));
        EXPECT_NE(functies, nullptr);
        if (!functies)
            return nullptr;
        Mgrdock::ShowQumoForm(*functies);
        EXPECT_TRUE(functies->CDSFuncties()->Locate(S("DU_ID"), duID));
        auto* form = dynamic_cast<TPersoneelFunctiePersonalisatieForm*>(functies->OpenFormLink(S("Personalisatie Details")));
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    static void Menu(TPersoneelFunctiePersonalisatieForm* form, const char* entry)
    {
        // The menu is never really popped up here, so its signal is sent by hand to give the form
        // the chance to bring the actions up to date. The actions are found by object name.
        emit form->FilterMenu()->aboutToShow();
        auto* action = form->FilterMenu()->findChild<QAction*>(S(entry));
        // In a helper this assertion leaves the helper alone; the calling test goes on and fails
        // on its own checks.
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
    }

    QStringList Lijnen(int du)
    {
        // Reads the database directly, so it shows what was saved and not what the screen holds.
        // The line's own key and its function are left out, which makes the lines of two functions
        // comparable. A source of 0 stands for NULL, a line the user added.
        return Rows(S("SELECT DUD_SECTIE_FKP, COALESCE(DUD_SOURCE_FK, 0), DUD_CODE, DUD_TYPERECORD, DUD_FLAGS "
                      "FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_DIENSTVERBANDFUNCTIE_FK = %1 "
                      "ORDER BY DUD_SECTIE_FKP, DUD_VOLGORDE, DUD_CODE")
                        .arg(du));
    }

    // Holds one entry for each run of the copy job, in order of execution.
    QStringList FJobs;
};

TEST(Personalisatieregels, WhatALineMayBeByItsKindAndSource)
{
    using namespace Personalisatieregels;
    // Covers kinds 0 to 3 for a copied line and for the user's own. Kind 1 is basic, 2 extension
    // and 3 specific. A copied line may change its kind from 2 or 3; an own line may do so from
    // any of the four. Whether a line can be evaluated or added depends on the kind alone.
    const struct
    {
        bool Gekopieerd;
        int Aard;
        bool AardWijzigbaar;
        bool Evalueren;
        bool EigenToegestaan;
    } regels[] = {
        {true, 0, false, false, false}, {true, 1, false, true, false}, {true, 2, true, true, true},
        {true, 3, true, true, true},    {false, 0, true, false, false}, {false, 1, true, true, false},
        {false, 2, true, true, true},   {false, 3, true, true, true},
    };
    for (const auto& r : regels) {
        EXPECT_EQ(AardWijzigbaar(r.Gekopieerd, r.Aard), r.AardWijzigbaar) << r.Gekopieerd << r.Aard;
        EXPECT_EQ(EvaluerenMogelijk(r.Aard), r.Evalueren) << r.Aard;
        EXPECT_EQ(EigenAardToegestaan(r.Aard), r.EigenToegestaan) << r.Aard;
    }
    // Saving: kind 0 or not applicable clears "Eva&lueer".
    const struct
    {
        // In the flags, 1 is not applicable and 2 is "Eva&lueer"; other bits pass unchanged. Kind
        // 0 with flags 7 loses the 2 and keeps 5, kind 2 with flags 3 keeps 1 because the line is
        // not applicable, and kind 1 with flags 6 stays 6. Saving never sets the 2 by itself, as
        // kind 3 with 0 shows.
        int Aard;
        int Flags;
        int Bewaard;
    } bewaren[] = {{0, 2, 0}, {1, 2, 2}, {2, 3, 1}, {3, 1, 1}, {3, 0, 0}, {1, 6, 6}, {0, 7, 5}};
    for (const auto& b : bewaren)
        EXPECT_EQ(FlagsBijBewaren(b.Aard, b.Flags), b.Bewaard) << b.Aard << " " << b.Flags;
    // Each sort of line break becomes one space, and the pair \r\n gives one space rather than
    // two. The result is cut at 255 characters.
    EXPECT_EQ(KorteOmschrijving(S("Eerste\r\nTweede\nDerde\rVierde")), S("Eerste Tweede Derde Vierde"));
    EXPECT_EQ(KorteOmschrijving(QString(300, u'x')).size(), 255);
    EXPECT_EQ(AardFilter({2, 3}), S("(DUD_TYPERECORD IN (2,3))"));
    // With no kind chosen there is no condition at all, which shows the lines of all kinds. An
    // empty IN list would not be a valid filter.
    EXPECT_TRUE(AardFilter({}).isEmpty());
}

TEST_F(PersonalisatieTest, TheLinesOfASectionFollowTheRulesOfTheirKindAndSource)
{
    TPersoneelFunctiePersonalisatieForm* form = Open("SMA", 4, 170001);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LFunctie()->text(), S("Leraar secundair onderwijs"));
    EXPECT_EQ(form->LPersoon()->text(), S("Sofie Martens"));
    TQumoClientDataSet* lijnen = form->CDSLijnen();
    ASSERT_TRUE(lijnen->Active());
    // Sections by code: OPDR first.
    EXPECT_EQ(Column(*form->CDSSecties(), "P_CODE"), (QStringList{S("OPDR"), S("PROF"), S("SAMEN")}));
    EXPECT_EQ(form->LUSectie()->GetLookupID(), 154001);
    EXPECT_EQ(Column(*lijnen, "DUD_CODE"), (QStringList{S("VAK"), S("EVAL"), S("STEM")}));
    EXPECT_EQ(Column(*lijnen, "DUD_TYPERECORDTEKST"), (QStringList{S("Basis"), S("Basis"), S("Specifiek")}));

    // A copied line keeps its code, order, description and its basic kind,
    // and is not deleted.
    ASSERT_TRUE(lijnen->Locate(S("DUD_CODE"), S("VAK")));
    // Whether these fields are read-only follows the current row, so the Locate above has to come
    // first.
    for (const char* naam : {"DUD_CODE", "DUD_VOLGORDE", "DUD_OMSCHRIJVING", "DUD_TYPERECORD"})
        EXPECT_TRUE(lijnen->FieldByName(S(naam))->ReadOnly()) << naam;
    EXPECT_FALSE(form->DeleteRecord());
    // The five lines are those of all sections together: three under OPDR and one each under PROF
    // and SAMEN.
    EXPECT_EQ(Lijnen(170001).size(), 5);
    // The user's own line may change everything.
    ASSERT_TRUE(lijnen->Locate(S("DUD_CODE"), S("STEM")));
    for (const char* naam : {"DUD_CODE", "DUD_VOLGORDE", "DUD_OMSCHRIJVING", "DUD_TYPERECORD"})
        EXPECT_FALSE(lijnen->FieldByName(S(naam))->ReadOnly()) << naam;

    // Not applicable clears "Eva&lueer" on saving.
    ASSERT_TRUE(lijnen->Locate(S("DUD_CODE"), S("VAK")));
    EXPECT_TRUE(form->CBEvalueer()->isChecked());
    ASSERT_TRUE(form->EditRecord());
    // The line starts with "Eva&lueer" checked. One click on not applicable must therefore both
    // add the 1 and drop the 2, which leaves 1 in the database.
    form->CBNietVanToepassing()->click();
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    // This 170001 is the key of the line VAK. It happens to equal the key of the function, which
    // lives in another table.
    EXPECT_EQ(Value(S("SELECT DUD_FLAGS FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_ID = 170001")).toInt(), 1);
    EXPECT_FALSE(form->CBEvalueer()->isChecked());

    // A new line: flags 0, refused as "Basis", saved as "Uitbreiding".
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(lijnen->FieldByName(S("DUD_FLAGS"))->AsInteger(), 0);
    EXPECT_FALSE(lijnen->FieldByName(S("DUD_CODE"))->ReadOnly());
    lijnen->FieldByName(S("DUD_CODE"))->SetAsString(S("MENTOR"));
    lijnen->FieldByName(S("DUD_VOLGORDE"))->SetAsInteger(60);
    lijnen->FieldByName(S("DUD_OMSCHRIJVING"))->SetAsString(S("Begeleidt\r\nstarters"));
    // Chosen as "Basis": refused at once, and the line is not saved without
    // a kind.
    EXPECT_THROW(lijnen->FieldByName(S("DUD_TYPERECORD"))->SetAsInteger(1), EClientError);
    EXPECT_TRUE(lijnen->FieldByName(S("DUD_TYPERECORD"))->IsNull());
    FDialogs.Clear();
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Er kunnen alleen uitbreidingstaken en specifieke taken worden toegevoegd"));
    lijnen->FieldByName(S("DUD_TYPERECORD"))->SetAsInteger(2);
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(lijnen->FieldByName(S("DUD_OMSCHRIJVINGKORT"))->AsString(), S("Begeleidt starters"));
    // The new line gets the section shown on the screen, 154001, and no source, which is what
    // marks it as the user's own.
    EXPECT_EQ(Rows(S("SELECT DUD_SECTIE_FKP, DUD_TYPERECORD, DUD_FLAGS, COALESCE(DUD_SOURCE_FK, 0) FROM "
                     "DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_CODE = 'MENTOR'")),
              QStringList{S("154001|2|0|0")});

    // The filter menu: kinds 2 and 3, no lines not applicable, all lines.
    Menu(form, "AAard2");
    Menu(form, "AAard3");
    EXPECT_EQ(lijnen->Filter(), S("(DUD_TYPERECORD IN (2,3))"));
    EXPECT_EQ(Column(*lijnen, "DUD_CODE"), (QStringList{S("STEM"), S("MENTOR")}));
    // The check marks are read after sending the signal again, since the menu may have been
    // changed since it was last shown.
    emit form->FilterMenu()->aboutToShow();
    EXPECT_TRUE(form->FilterMenu()->findChild<QAction*>(S("AAard2"))->isChecked());
    EXPECT_FALSE(form->FilterMenu()->findChild<QAction*>(S("AAard1"))->isChecked());
    Menu(form, "AAlleLijnen");
    EXPECT_EQ(Column(*lijnen, "DUD_CODE"), (QStringList{S("VAK"), S("EVAL"), S("STEM"), S("MENTOR")}));
    // VAK was saved as not applicable above and is the one line that this filter hides.
    Menu(form, "AGeenNVT");
    EXPECT_EQ(Column(*lijnen, "DUD_CODE"), (QStringList{S("EVAL"), S("STEM"), S("MENTOR")}));
    // Showing all lines resets this filter too, not just the kinds.
    Menu(form, "AAlleLijnen");
    EXPECT_FALSE(form->GeenNVT());
    EXPECT_EQ(lijnen->RecordCount(), 4);

    // The user's own line goes without a question.
    ASSERT_TRUE(lijnen->Locate(S("DUD_CODE"), S("MENTOR")));
    FDialogs.Clear();
    EXPECT_TRUE(form->DeleteRecord());
    // No dialog may have appeared, neither a question nor a refusal, in contrast with the copied
    // line above.
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_CODE = 'MENTOR'")), QStringList{S("0")});

    // Another section reloads the lines.
    ASSERT_TRUE(form->LUSectie()->LookupText(S("Samenwerking")));
    EXPECT_EQ(Column(*lijnen, "DUD_CODE"), QStringList{S("VAKGR")});
    // A copied extension line may become specific, not basic.
    EXPECT_FALSE(lijnen->FieldByName(S("DUD_TYPERECORD"))->ReadOnly());
    ASSERT_TRUE(form->EditRecord());
    EXPECT_THROW(lijnen->FieldByName(S("DUD_TYPERECORD"))->SetAsInteger(1), EClientError);
    // VAKGR was copied with kind 2. Its kind is open for change, but basic is refused for a copied
    // line as well, and 3 is accepted.
    lijnen->FieldByName(S("DUD_TYPERECORD"))->SetAsInteger(3);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT DUD_TYPERECORD FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_ID = 170003")).toInt(), 3);
}

TEST_F(PersonalisatieTest, TakingOverAColleaguesPersonalisation)
{
    TPersoneelFunctiePersonalisatieForm* form = Open("PCO", 5, 170002);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->AOvernemen()->isEnabled());
    // The handler must be in place before the action is triggered: the modal dialog holds up the
    // trigger call until it is closed.
    Modaldialogs::OnModal<TCopieerPersFunctiePersonalisatieDialog>([this](TCopieerPersFunctiePersonalisatieDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Overnemen personeel functie personalisatie"));
        // -1 means that no colleague has been chosen yet.
        EXPECT_EQ(dialog.LUPersoneelslid()->GetLookupID(), -1);
        // OK without a colleague keeps the dialog open.
        dialog.BOK()->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een personeelslid te selecteren!!!"));
        // The value looked up is the colleague's function 170001, not a staff number. It arrives
        // in the job as the source, with the open function 170002 as the target.
        dialog.LUPersoneelslid()->SetLookupID(170001);
        EXPECT_TRUE(dialog.LUPersoneelslid()->Text().endsWith(S(" - Martens Sofie")))
            << dialog.LUPersoneelslid()->Text().toStdString();
        dialog.BOK()->click();
    });
    form->AOvernemen()->trigger();
    EXPECT_EQ(FJobs, QStringList{S("-1,170001,170002")});
    // The equality covers section, source, code, kind and flags in order. The count that follows
    // rules out two empty lists that happen to match.
    EXPECT_EQ(Lijnen(170002), Lijnen(170001));
    EXPECT_EQ(Lijnen(170002).size(), 5);
    // The screen must have fetched the lines again by itself; the test does nothing between the
    // dialog and this check.
    EXPECT_EQ(Column(*form->CDSLijnen(), "DUD_CODE"), (QStringList{S("VAK"), S("EVAL"), S("STEM")}));

    // Without colleagues: the warning, nothing copied.
    Exec(S("DELETE FROM DIENSTVERBANDFUNCTIE WHERE DU_ID = 170001"));
    FDialogs.Clear();
    form->AOvernemen()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen personeelsleden met dezelfde functiebeschrijving gevonden.\r\n"
                                      "Overnemen personalisatie wordt afgebroken!"));
    // Still the single run from the first part: the second attempt stopped before it reached the
    // server.
    EXPECT_EQ(FJobs.size(), 1);
}

TEST_F(PersonalisatieTest, ALineChosenInTheTreeBecomesCurrent)
{
    TPersoneelFunctiePersonalisatieForm* form = Open("SMA", 4, 170001);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->AOverzicht()->isEnabled());
    Modaldialogs::OnModal<TPersFunctiePersonalisatieTreeViewDialog>([](TPersFunctiePersonalisatieTreeViewDialog& dialog) {
        QTreeWidget* tree = dialog.TVLijnen();
        // This assertion leaves the handler alone, not the test. The children are read after it
        // because their indexes rely on the three sections being there.
        ASSERT_EQ(tree->topLevelItemCount(), 3);
        QStringList secties;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            secties << tree->topLevelItem(i)->text(0);
        EXPECT_EQ(secties, (QStringList{S("Opdrachten en taken"), S("Professionele ontwikkeling"), S("Samenwerking")}));
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 3);
        // The line is taken from the second section on purpose, while the screen stands on the
        // first. Choosing it must change the section before the line can become current; staying
        // in one section would not show that.
        QTreeWidgetItem* ict = tree->topLevelItem(1)->child(0);
        EXPECT_EQ(ict->text(0), S("ICT Coördineert het ICT-beleid van de school."));
        dialog.Kies(ict);
    });
    form->AOverzicht()->trigger();
    EXPECT_EQ(form->LUSectie()->GetLookupID(), 154003);
    EXPECT_EQ(form->CDSLijnen()->FieldByName(S("DUD_ID"))->AsInteger(), 170004);
}

TEST_F(PersonalisatieTest, ThePersonalisedDescriptionPrintsThePersonsLines)
{
    TPersoneelFunctiePersonalisatieForm* form = Open("SMA", 4, 170001);
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(S("ppers.pdf"));
    form->ReportExport(S("Gepersonaliseerde functiebeschrijving"), S("PDF"), file, false);
    // A missing file gives an empty text, so the checks below fail with a message instead of
    // trying to read it.
    const QString tekst = QFileInfo::exists(file) ? Pdftext::Text(file) : QString();
    EXPECT_TRUE(tekst.contains(S("Gepersonaliseerde functiebeschrijving"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("STEM Begeleidt het STEM-project van de tweede graad."))) << tekst.toStdString();
    // Without the definition's template of the empty description.
    Exec(S("UPDATE FUNCTIEBESCHRIJVING SET FB_FORMULIER = NULL WHERE FB_ID = 154002"));
    EXPECT_THROW(form->ReportExport(S("Lege Functiebeschrijving"), S("PDF"), dir.filePath(S("leeg.pdf")), false),
                 EClientError);
}

TEST_F(PersonalisatieTest, TheFilterAndHeightAreKeptInTheScreensOwnSectionTakenOverFromTheOldOne)
{
    {
        // The old section is written before the screen opens. The block ends the life of this
        // object, so later checks read the file anew.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("Prefs"), S("Filter"), S("3"));
        ini.UpdateFile();
    }
    TPersoneelFunctiePersonalisatieForm* form = Open("SMA", 4, 170001);
    ASSERT_NE(form, nullptr);
    // Kind 3 leaves STEM alone in the first section, which proves that the old setting was applied
    // and not merely moved.
    EXPECT_EQ(Column(*form->CDSLijnen(), "DUD_CODE"), QStringList{S("STEM")});
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadString(S("TPersoneelFunctiePersonalisatieForm.Prefs"), S("Filter"), QString()), S("3"));
        EXPECT_FALSE(ini.ValueExists(S("Prefs"), S("Filter"))) << "moved, not copied";
    }
    Menu(form, "AAard2");
    EXPECT_TRUE(form->CloseForm());
    QCoreApplication::processEvents();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // The kinds are saved in the order in which they were chosen: 3 came from the settings and 2
    // was added by the menu, hence "3,2" and not a sorted list.
    EXPECT_EQ(ini.ReadString(S("TPersoneelFunctiePersonalisatieForm.Prefs"), S("Filter"), QString()), S("3,2"));
    // The height itself depends on the display, so the test asks no more than that a real one was
    // saved.
    EXPECT_GT(ini.ReadInteger(S("TPersoneelFunctiePersonalisatieForm.Prefs"), S("Height"), 0), 0);
}

} // namespace
