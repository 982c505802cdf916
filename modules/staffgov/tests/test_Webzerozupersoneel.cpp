// The WebZerozu staff screens opened from their menu entries on the demo
// school (kind of data, processing pages, the creator columns, the links),
// and the dialog of the scheduled WebZerozu consultation (job 456) as the
// scheduled-job list opens it.

#include "Frmwebzerozupersoneel.h"
#include "Regstaffgov.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scheduledjobform.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads the module before each test, since the forms and the job dialog are looked up by class
// name or job number in what has been registered. ScheduleDialogTest builds on it for the same
// reason.
class WebZerozuPersoneelTest : public TModuleTest
{
protected:
    WebZerozuPersoneelTest() : TModuleTest("WebZerozuPersoneelTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        LoadModule("staffgov");
    }

    // The screen of the menu entry, opened as the program opens it.
    template <class T>
    T* OpenFromMenu(const char* menuPath)
    {
        // The menu path and top menu are compared with the definition, then the form is created by
        // class name. Nothing clicks a menu, so a changed menu text fails here while the form may
        // still open.
        const TQumoFormDef* def = FormManager().FindFormDef(T::StaticClassName());
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        EXPECT_EQ(def->MenuPath, S(menuPath));
        EXPECT_EQ(def->TopMenu, S("Personeel"));
        T* form = nullptr;
        Qumodlg::RunAction([&] {
            // A registered class that does not match T gives null. That is reported below and
            // handed to the caller, whose ASSERT ends the test.
            form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()));
            if (form)
                form->show();
        });
        EXPECT_NE(form, nullptr);
        return form;
    }
};

TEST_F(WebZerozuPersoneelTest, TheStaffScreenPerInstitutionSendsStaffDataAndProcessesReturns)
{
    QPointer<TWebZerozuVersturenPersoneelForm> form =
        OpenFromMenu<TWebZerozuVersturenPersoneelForm>("Zerozu|WebZerozu Zendingen|per instelling");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), S("PS WebZerozu personeelszendingen"));
    EXPECT_EQ(form->TabCaption(), S("WebZerozu personeelszendingen"));
    EXPECT_EQ(form->SoortGegevens(), S("PERSONEEL"));
    // The number that goes with "PERSONEEL". The overview query further down must receive the same
    // 0 in its soortgegevens parameter.
    EXPECT_EQ(form->SoortGegInt(), 0);
    EXPECT_TRUE(form->ProcessTerugzendingen());
    EXPECT_EQ(form->AHaalTerugZendingenAf()->text(), S("Haal af en verwerk"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("TPSBrowseWebZerozuInstellingenForm"));
    // The shipments' tick shows an unknown choice greyed and is posted
    // only when its cell is left.
    EXPECT_TRUE(form->GRZending()->Model().CheckTriState());
    EXPECT_TRUE(form->GRZending()->Model().CheckPostOnLeave());
    const TQumoFormLink* link = form->FindFormLink(S("Terugzendingen verwerken"));
    // ASSERT and not EXPECT, because the lines below read through the pointer.
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->FormClassName, S("TRLTerugzendingForm"));
    // The link needs a data source to pass the current record on to the form it opens.
    EXPECT_NE(link->MasterSource, nullptr);

    // Choosing the demo institution reads the overview with staff data,
    // its creator and the (empty) send date under their captions.
    Qumodlg::RunAction([&] { form->LEinstelling()->SetLookupID(1); });
    TQumoClientDataSet* overzicht = form->CDSOverzicht();
    ASSERT_TRUE(overzicht->Active());
    EXPECT_EQ(overzicht->ParamByName(S("soortgegevens"))->AsInteger(), 0);
    // FindField is tested for null before FieldByName is used on the same name, so an absent
    // column shows up as a plain failure.
    ASSERT_NE(overzicht->FindField(S("WEZ_VERZONDENOP")), nullptr);
    EXPECT_EQ(overzicht->FieldByName(S("WEZ_VERZONDENOP"))->DisplayLabel(), S("Datum verzonden"));
    EXPECT_EQ(overzicht->FieldByName(S("U_NAAM"))->DisplayLabel(), S("Aangemaakt door"));
    form->close();
    delete form.data();
}

TEST_F(WebZerozuPersoneelTest, TheCreatorColumnsShowReadOnlyInBothScreens)
{
    QPointer<TWebZerozuVersturenPersoneelForm> form =
        OpenFromMenu<TWebZerozuVersturenPersoneelForm>("Zerozu|WebZerozu Zendingen|per instelling");
    QPointer<TWebZerozuVersturenPersoneelPerSGForm> sg =
        OpenFromMenu<TWebZerozuVersturenPersoneelPerSGForm>("Zerozu|WebZerozu Zendingen|per scholengemeenschap");
    ASSERT_TRUE(form);
    ASSERT_TRUE(sg);
    EXPECT_EQ(sg->Caption(), S("PS WebZerozu personeelszendingen (scholengemeenschap)"));
    EXPECT_EQ(sg->TabCaption(), S("WebZerozu personeelszendingen"));
    EXPECT_EQ(sg->SoortGegInt(), 0);
    EXPECT_TRUE(sg->ProcessTerugzendingen());
    EXPECT_EQ(sg->DefaultBrowserForm(), S("TZerozuBrowseSGForm"));
    const TQumoFormLink* link = sg->FindFormLink(S("Terugzendingen verwerken"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->FormClassName, S("TRLTerugzendingSGForm"));
    // This link stays registered with its target but is hidden on the school community screen.
    EXPECT_TRUE(link->Hidden);

    // The job rows as the server gives them, opened on an empty job.
    for (TWebZerozuVersturenBase* screen : {static_cast<TWebZerozuVersturenBase*>(form.data()),
                                            static_cast<TWebZerozuVersturenBase*>(sg.data())}) {
        // The two screens are handled through their common base, hence the casts to one pointer
        // type in the list. Both data sets of each screen are tried, four rounds in total.
        for (TQumoClientDataSet* dataSet : {screen->CDSZending(), screen->CDSTerugZendingen()}) {
            Qumodlg::RunAction([&] {
                // The parameter has to be set before Open. An id of -1 is meant to match no job,
                // so the columns can be inspected without any rows being needed.
                dataSet->ParamByName(S("JOBID"))->SetValue(-1);
                dataSet->Open();
            });
            ASSERT_TRUE(dataSet->Active());
            TField* field = dataSet->FieldByName(S("AANGEMAAKTDOOR"));
            EXPECT_TRUE(field->Visible());
            EXPECT_TRUE(field->ReadOnly());
            EXPECT_EQ(field->DisplayLabel(), S("Aangemaakt door"));
            // Closed again in each round so that no open data set is left when the screens are
            // closed.
            dataSet->Close();
        }
    }
    form->close();
    sg->close();
    delete form.data();
    delete sg.data();
}

class ScheduleDialogTest : public WebZerozuPersoneelTest
{
protected:
    static TRaadpleegWebZerozuScheduleConfigDialog* Dialog(TQumoScheduledJobForm* form)
    {
        // Gives null when the job list creates another kind of dialog, so callers assert on the
        // result before using it.
        return dynamic_cast<TRaadpleegWebZerozuScheduleConfigDialog*>(form);
    }
};

TEST_F(ScheduleDialogTest, ADialogForAllInstitutionsGivesMinusOneAndOptionTwelve)
{
    // Asked on the class itself, before a job list exists: the dialog belongs to the job number,
    // not to one list.
    ASSERT_TRUE(TScheduledJobList::HasDialog(456));
    TScheduledJobList jobs;
    // The dialog gets no parent, so the unique_ptr is its owner and deletes it at the end of the
    // test.
    std::unique_ptr<TQumoScheduledJobForm> form(jobs.CreateDialog(nullptr, 456));
    auto* dialog = Dialog(form.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption(), S("Raadpleeg WebZerozu zendingen"));
    EXPECT_TRUE(dialog->RBAlle()->isChecked());
    EXPECT_FALSE(dialog->LEInstelling()->isEnabled());
    EXPECT_TRUE(dialog->BOK()->isEnabled());
    EXPECT_EQ(dialog->GetOptions(), 12);
    // The first value is the institution id, with -1 for all institutions, and two empty strings
    // follow. Prepare, execute and clean must give the same list, so each step of the job works on
    // the same choice.
    const QVariantList expected{-1, QString(), QString()};
    EXPECT_EQ(dialog->GetPrepareConfigData().toList(), expected);
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), expected);
    EXPECT_EQ(dialog->GetCleanConfigData().toList(), expected);
}

TEST_F(ScheduleDialogTest, OKWaitsForAnInstitutionWhenOneIsToBeChosen)
{
    TScheduledJobList jobs;
    std::unique_ptr<TQumoScheduledJobForm> form(jobs.CreateDialog(nullptr, 456));
    auto* dialog = Dialog(form.get());
    ASSERT_NE(dialog, nullptr);
    // Choosing one institution switches the look-up on but OK off, because nothing has been picked
    // yet. OK comes back once an id is set.
    dialog->RBEen()->click();
    EXPECT_TRUE(dialog->LEInstelling()->isEnabled());
    EXPECT_FALSE(dialog->BOK()->isEnabled());
    dialog->LEInstelling()->SetLookupID(2);
    EXPECT_TRUE(dialog->BOK()->isEnabled());
    // The label shows number and name of institution 2, while the configuration carries its id.
    EXPECT_EQ(dialog->LBInstelling()->text(), S("023456 Sint-Michiels"));
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), (QVariantList{2, QString(), QString()}));
    // Back to all institutions: the choice is cleared and the look-up off.
    dialog->RBAlle()->click();
    EXPECT_FALSE(dialog->LEInstelling()->isEnabled());
    // The earlier choice of 2 must be gone, not just greyed, or the configuration would still name
    // that institution while all are selected.
    EXPECT_EQ(dialog->GekozenIS(), -1);
    EXPECT_TRUE(dialog->BOK()->isEnabled());
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), (QVariantList{-1, QString(), QString()}));
}

TEST_F(ScheduleDialogTest, AStoredConfigurationReopensWithItsChoice)
{
    const struct
    {
        // Three starting points: a stored institution, a stored -1 and nothing stored. The last
        // two must open alike, with all institutions selected.
        QVariant Stored;
        bool Een;
        int IS;
    } cases[] = {
        {TQumoForm::CreateJobData({1, QString(), QString()}), true, 1},
        {TQumoForm::CreateJobData({-1, QString(), QString()}), false, -1},
        {QVariant(), false, -1},
    };
    for (const auto& c : cases) {
        TScheduledJobList jobs;
        // A null value means SetConfig is not called, so the dialog opens for a job without a
        // configuration.
        if (!c.Stored.isNull())
            jobs.SetConfig(456, c.Stored);
        std::unique_ptr<TQumoScheduledJobForm> form(jobs.CreateDialog(nullptr, 456));
        auto* dialog = Dialog(form.get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->RBEen()->isChecked(), c.Een) << c.IS;
        EXPECT_EQ(dialog->RBAlle()->isChecked(), !c.Een) << c.IS;
        EXPECT_EQ(dialog->GekozenIS(), c.IS);
        EXPECT_EQ(dialog->LEInstelling()->isEnabled(), c.Een);
        // OK is available straight away in each case, also with one institution, since the stored
        // id already counts as a choice.
        EXPECT_TRUE(dialog->BOK()->isEnabled());
        // The label is compared just for the case that has an institution to name.
        if (c.Een) {
            EXPECT_EQ(dialog->LBInstelling()->text(), S("012345 De Zonnebloem"));
        }
    }
}

} // namespace
