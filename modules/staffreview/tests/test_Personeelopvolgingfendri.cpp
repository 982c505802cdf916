// The Fendri variant of the follow-up of Sofie Martens, opened by class
// name on the staff list of Sint-Michiels: its columns with the marks of
// the evaluator and the staff department, the evaluators of all
// institutions (source 3) chosen on its settings page, and the mail that
// sends nothing.

#include "Frmpersoneelopvolging.h"
#include "Frmpsevaluatieoverzicht.h"
#include "Frmpsevaluatoringroep.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "messaging/Messengers.h"
#include "rtl/Inifiles.h"
#include "widgets/Dockform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

namespace {

// Compares a whole column as one list of strings, so a test fails on a wrong value as well as on a
// missing row or another row order.
const auto Column = Datasetkolom::Waarden;

class PersoneelOpvolgingFendriTest : public TModuleTest
{
protected:
    PersoneelOpvolgingFendriTest() : TModuleTest("PersoneelOpvolgingFendriTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffreview");
    }

    // By class name on the staff list of Sint-Michiels, from the menu.
    TPersoneelOpvolgingFendriForm* Open()
    {
        // Walks the way a user would: from the evaluators screen to its master list of
        // institutions, through that list's default link to the staff list, and from there to the
        // variant. This method returns a value, so it can't use ASSERT macros; it records a
        // failure, returns null, and the caller's ASSERT_NE stops the test.
        auto* evaluatoren = OpenFromMenu<TPSEvaluatorInGroepISForm>();
        auto* instellingen = evaluatoren ? dynamic_cast<TQumoDBForm*>(evaluatoren->GetMasterBrowserForm()) : nullptr;
        EXPECT_TRUE(instellingen && instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        if (!instellingen)
            return nullptr;
        // A QPointer becomes null when its form is deleted, so a list that closes during the
        // action ends in the null check below and not in a dangling pointer.
        QPointer<TQumoForm> lijst;
        Qumodlg::RunAction([&] { lijst = instellingen->OpenDefaultFormLink(); });
        auto* personeel = dynamic_cast<TQumoDBForm*>(lijst.data());
        EXPECT_TRUE(personeel && personeel->MainDataSet()->Locate(S("DV_ID"), 4));
        if (!personeel)
            return nullptr;
        // The staff list is passed as owner and its main data source as master, so the follow-up
        // shows the staff function located just above.
        auto* form = dynamic_cast<TPersoneelOpvolgingFendriForm*>(
            Mgrdock::NewQumoForm(personeel, S("TPersoneelOpvolgingFendriForm"), personeel->MainDataSource()));
        // On failure the texts of the dialogs that came up are printed, joined by bars, which
        // tells why no form was made.
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }
};

} // namespace

TEST_F(PersoneelOpvolgingFendriTest, TheListShowsTheMarksOfEvaluatorAndStaffDepartment)
{
    // The flags are set before the form opens. Each record gets just one of the two bits, so the
    // two mark columns must be each other's opposite, and swapped columns would show.
    Exec(S("UPDATE PERSONEELEVALUATIE SET EV_FLAGS = 4 WHERE EV_ID = 180001"));
    Exec(S("UPDATE PERSONEELEVALUATIE SET EV_FLAGS = 8 WHERE EV_ID = 180002"));
    TPersoneelOpvolgingFendriForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Eval Personeel opvolging (Fendri)"));
    TQumoClientDataSet* gesprekken = form->CDSGesprekken();
    EXPECT_EQ(gesprekken->ProvName(), S("DSPPersoneelOpvolgingFendri"));
    EXPECT_EQ(Column(*gesprekken, "Inordeev"), (QStringList{S("-"), S("+")}));
    EXPECT_EQ(Column(*gesprekken, "inordepers"), (QStringList{S("+"), S("-")}));
    EXPECT_EQ(Column(*gesprekken, "Instellingscode"), (QStringList{S("SMZ"), S("SMZ")}));
    EXPECT_EQ(Column(*gesprekken, "Typeevaluatie"), (QStringList{QString(), S("Tijdelijk")}));
    // Collects the labels in field order and skips hidden fields, so a column that is added,
    // hidden or moved changes the result.
    QStringList zichtbaar;
    for (int i = 0; i < gesprekken->FieldCount(); ++i)
        if (gesprekken->Fields(i)->Visible())
            zichtbaar << gesprekken->Fields(i)->DisplayLabel();
    EXPECT_EQ(zichtbaar, (QStringList{S("Type"), S("Gepland"), S("Werkelijk"), S("Periode van"), S("Periode tot"),
                                      S("Eindbeoordeling"), S("Resultaat"), S("Onderwerp"), S("Functie"),
                                      S("Instelling"), S("Van uur"), S("Tot uur"), S("Type evaluatie"),
                                      S("In orde (evaluator)"), S("In orde (personeelsdienst)")}));
    // The mail is offered but sends nothing.
    int mails = 0;
    // Replaces the transport with a counter, so a mail that did get as far as sending would be
    // counted and not delivered.
    MessengerManager().MailMessengerFactory = [&mails] {
        auto messenger = std::make_unique<TMailMessenger>();
        messenger->Transport = [&mails](const TSMTPSettings&, const QString&, const QString&, const QStringList&) {
            ++mails;
        };
        return messenger;
    };
    bool getoond = false;
    // Queued before the trigger, because a modal dialog would keep trigger() in its own event
    // loop. The timer would then fire inside that loop, note the dialog and reject it, so the test
    // can't hang.
    QTimer::singleShot(0, form, [&getoond] {
        if (auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            getoond = true;
            dialoog->reject();
        }
    });
    ASSERT_TRUE(form->AMail()->isEnabled());
    form->AMail()->trigger();
    // Without a dialog the timer is still waiting. It runs here, while the local flag it refers to
    // still exists.
    QCoreApplication::processEvents();
    // The factory holds a reference to the local counter, so it is emptied before the counter goes
    // out of scope.
    MessengerManager().MailMessengerFactory = nullptr;
    EXPECT_FALSE(getoond);
    EXPECT_EQ(mails, 0);
}

TEST_F(PersoneelOpvolgingFendriTest, SourceThreeTakesTheEvaluatorsOfAllInstitutions)
{
    {
        // The choice must be on disk before the form opens. TMemIniFile keeps changes in memory
        // until UpdateFile, and the section is the class name of the form.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("TPersoneelOpvolgingFendriForm"), S("EvalSource"), 3);
        ini.UpdateFile();
    }
    TPersoneelOpvolgingFendriForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EvaluatorFrom(), TEvaluatorFrom::efAlleInstellingen);
    TQumoClientDataSet* evaluatoren = form->CDSEvaluatoren();
    EXPECT_EQ(evaluatoren->ProvName(), S("DSPFendriSelectEvaluatorenAll"));
    // The staff list was opened from institution 2, so the rows of 95301 and 1 show that the
    // master's institution does not filter this source.
    EXPECT_EQ(Column(*evaluatoren, "IS_ID"), (QStringList{S("2"), S("95301"), S("1")}))
        << "Ann Smets in her two schools, Katrien Van Acker in De Zonnebloem, whatever the master's";
    EXPECT_EQ(evaluatoren->FindParam(S("WERKDATUM")), nullptr) << "the variant's lists know no work date";
    // The page reads the all-institutions button first.
    TPersoneelOpvolgingSettingsFendriFrame frame;
    // The page is tied to the open form before it is initialised and loaded; the checked button
    // must then agree with the source the form reports.
    frame.SetForm(form);
    frame.Init();
    frame.Load();
    EXPECT_TRUE(frame.RBBron(TEvaluatorFrom::efAlleInstellingen)->isChecked());
    EXPECT_EQ(frame.GekozenBron(), TEvaluatorFrom::efAlleInstellingen);
    frame.RBBron(TEvaluatorFrom::efDVInrichtendeMacht)->setChecked(true);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    // Saving reaches the form that is already open: its evaluators now come from the other
    // provider, without the form being opened again.
    EXPECT_EQ(form->CDSEvaluatoren()->ProvName(), S("DSPFendriSelectEvaluatorenIM"));
}
