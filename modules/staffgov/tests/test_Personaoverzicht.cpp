// The overview of the demo school's Persona notifications, opened from its
// four menu entries and driven through its filter panel: the date checks
// and their messages, the parameters of the selection list, the look-up
// lists of the unit, and the communication errors listed, ticked and
// marked to be sent again through job 509.

#include "Frmpersonaoverzicht.h"
#include "Frmpersonapersoneel.h"
#include "Frmpersonaversturen.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "persona/PersonaJobdata.h"
#include "persona/Personaoverzichtjobs.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A missing widget is reported with its name and returned as null, and the test goes on. Callers
// that depend on it check the pointer themselves.
template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// One call of a step of job 509, as the server received it.
struct TJobCall
{
    // The step is "prepare", "execute" or "clean", the texts that Calls() filters on.
    QString Step;
    int JobID = 0;
    QVariant Data;
};

// Opens the overview through the real menu entries and runs job 509 on the embedded server, with
// its three steps recorded on the way to the real handler.
class PersonaOverzichtTest : public TModuleTest
{
protected:
    PersonaOverzichtTest() : TModuleTest("PersonaOverzichtTest") {}

    // The real handler is read after the school jobs are registered. A copy with three wrapped
    // steps then takes its place under the same job number.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        TServerJobHandler real = FServer.Server().JobHandler(Personaoverzichtjobs::JobPersonaCommFouten);
        TServerJobHandler recorded = real;
        // Each wrapper records first and calls the real step afterwards, so a step that throws is
        // still in the list.
        recorded.Prepare = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("prepare"), id, data});
            real.Prepare(s, id, data);
        };
        recorded.Execute = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("execute"), id, data});
            // The real result is passed on, so the form reacts as it would without the recorder.
            return real.Execute(s, id, data);
        };
        recorded.Clean = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("clean"), id, data});
            real.Clean(s, id, data);
        };
        FServer.Server().RegisterJobHandler(Personaoverzichtjobs::JobPersonaCommFouten, recorded);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Stops here when the base SetUp failed fatally, since its assertion only left that
        // function.
        if (HasFatalFailure())
            return;
        LoadModule("staffgov");
        LoadModule("staffadmin");
    }

    // Finds the form class behind a path in the Personeel menu. The first match wins, and an
    // unknown path gives an empty string, which OpenFromMenu reports.
    QString MenuClass(const QString& path)
    {
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == path)
                return item.FormClassName;
        return QString();
    }

    // Goes from menu path to class name to form, so a wrong menu entry fails here as well. The
    // result is null when the created form does not derive from the common base.
    TPersonaOverzichtMeldingenBaseForm* OpenFromMenu(const char* path = "Persona|Overzicht meldingen|Instelling")
    {
        const QString className = MenuClass(S(path));
        EXPECT_FALSE(className.isEmpty()) << path;
        auto* form =
            dynamic_cast<TPersonaOverzichtMeldingenBaseForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // The institution screen on De Zonnebloem with only the given dates.
    TPersonaOverzichtMeldingenBaseForm* OpenOnZonnebloem(const QDate& aangemaaktVan, const QDate& aangemaaktTot)
    {
        TPersonaOverzichtMeldingenBaseForm* form = OpenFromMenu();
        if (!form)
            return nullptr;
        // Unit 1 replaces the one the browser chose, and the given dates replace the default
        // month, which depends on the day of the run. A null date leaves its field empty.
        Child<TQumoLookupEdit>(form, "LEMeldingenVan")->SetLookupID(1);
        SetDate(form, "deAangemaaktTussenVan", aangemaaktVan);
        SetDate(form, "deAangemaaktTussenTot", aangemaaktTot);
        return form;
    }

    static void SetDate(QWidget* form, const char* name, const QDate& date)
    {
        Child<TQumoDBDateEdit>(form, name)->SetDate(date);
    }

    // Presses a button only if the user could: click() does nothing on a disabled button, and a
    // hidden one would still react. The assertions end this function and not the calling test.
    static void Click(QWidget* form, const char* name)
    {
        auto* b = Child<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        b->click();
    }

    // Sends the focus event straight to the editor, so the test does not depend on the window
    // having the real focus. sendEvent returns after the event is handled, so the list can be read
    // at once.
    static void Enter(TQumoLookupEdit* le)
    {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(le->Editor(), &in);
    }

    // Reads one field of all rows and leaves the cursor on the first row. Any earlier position is
    // lost, so tests call Locate again afterwards.
    static QStringList Column(TQumoClientDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        ds->First();
        return values;
    }

    // Returns copies of the calls of one step in their order, so a result taken earlier does not
    // grow with later calls.
    QList<TJobCall> Calls(const char* step) const
    {
        QList<TJobCall> calls;
        for (const TJobCall& c : FCalls)
            if (c.Step == S(step))
                calls << c;
        return calls;
    }

    // The request travels as JSON text in the first value of the job data. Without values the
    // result is an empty object.
    static QJsonObject Request(const TJobCall& call)
    {
        const QVariantList values = call.Data.toList();
        return values.isEmpty() ? QJsonObject()
                                : QJsonDocument::fromJson(values.at(0).toString().toUtf8()).object();
    }

    // All three steps share this list, so it also keeps their order relative to each other.
    QList<TJobCall> FCalls;
};

TEST_F(PersonaOverzichtTest, TheFourLevelsOpenFromTheirMenuEntries)
{
    // Level is the number that MeldingenVan() must return, from 0 for the institution to 3 for the
    // governing body.
    const struct
    {
        const char* Path;
        const char* Class;
        const char* Caption;
        const char* Label;
        int Level;
    } levels[] = {
        {"Persona|Overzicht meldingen|Instelling", "TPersonaOverzichtMeldingenPerISForm",
         "PS Persona Overzicht meldingen per instelling", "Instelling", 0},
        {"Persona|Overzicht meldingen|Instellingsgroep", "TPersonaOverzichtMeldingenPerIGForm",
         "PS Persona Overzicht meldingen per instellingsgroep", "Instellingsgroep", 1},
        {"Persona|Overzicht meldingen|Scholengemeenschap", "TPersonaOverzichtMeldingenPerSGForm",
         "PS Persona Overzicht meldingen per scholengemeenschap", "Scholengemeenschap", 2},
        {"Persona|Overzicht meldingen|Inrichtende Macht", "TPersonaOverzichtMeldingenPerIMForm",
         "PS Persona Overzicht meldingen per inrichtende macht", "Inrichtende macht", 3},
    };
    for (const auto& l : levels) {
        // All levels run through the same lines, so the path is added to a failure to tell which
        // one it was.
        SCOPED_TRACE(l.Path);
        EXPECT_EQ(MenuClass(S(l.Path)), S(l.Class));
        TPersonaOverzichtMeldingenBaseForm* form = OpenFromMenu(l.Path);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(l.Caption));
        EXPECT_EQ(form->TabCaption(), S("Overzicht meldingen"));
        EXPECT_EQ(int(form->MeldingenVan()), l.Level);
        EXPECT_EQ(Child<QLabel>(form, "LLevel")->text(), S(l.Label));
        // The browser's unit is chosen; the default month is filled in.
        EXPECT_NE(Child<TQumoLookupEdit>(form, "LEMeldingenVan")->GetLookupID(), -1);
        const QDate today = QDate::currentDate();
        // addMonths() stops at the last day of a shorter month: 31 March 2027 gives 28 February,
        // which is exactly 31 days earlier and so still within the limit.
        EXPECT_EQ(Child<TQumoDBDateEdit>(form, "deAangemaaktTussenVan")->Date(), today.addMonths(-1));
        EXPECT_EQ(Child<TQumoDBDateEdit>(form, "deAangemaaktTussenTot")->Date(), today);
        EXPECT_FALSE(Child<QPushButton>(form, "BMarkeren")->isVisible());
        // The default filter passes the checks: the list opens.
        Click(form, "BOphalen");
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_TRUE(form->CDSMeldingen()->Active());
        form->close();
    }
}

TEST_F(PersonaOverzichtTest, TheDateChecksComeInTheirOrderWithTheirHints)
{
    const QDate d(2026, 11, 1);
    const QDate none;
    // A null date is an empty field. Some rows break two rules at once to fix which message wins:
    // with both ranges reversed the created one is reported, but a sent range of 40 days is
    // reported before an incomplete created one. The limit itself is covered from both sides, as
    // 31 days pass and 32 do not.
    const struct
    {
        QDate VVan, VTot, AVan, ATot;
        // An empty message means that the dates are accepted.
        const char* Message;
    } cases[] = {
        {none, none, none, none, "Aangemaakt tussen of verzonden tussen moet een datum bereik hebben"},
        {d, none, none, none, "Er mogen maximaal 31 dagen tussen verzonden van en verzonden tot liggen"},
        {none, d, d, d, "Er mogen maximaal 31 dagen tussen verzonden van en verzonden tot liggen"},
        {d, d.addDays(32), d, d, "Er mogen maximaal 31 dagen tussen verzonden van en verzonden tot liggen"},
        {none, none, d, d.addDays(32), "Er mogen maximaal 31 dagen tussen aangemaakt van en aangemaakt tot liggen"},
        {d, d.addDays(40), none, d, "Er mogen maximaal 31 dagen tussen verzonden van en verzonden tot liggen"},
        {d.addDays(3), d, d.addDays(3), d, "aangemaakt tot moet na aangemaakt van liggen"},
        {d.addDays(3), d, none, none, "verzonden tot moet na verzonden van liggen"},
        {d, d.addDays(31), none, none, ""},
        {none, none, d, d, ""},
        // A month back from any day is at most 31 days.
        {none, none, QDate(2027, 3, 31).addMonths(-1), QDate(2027, 3, 31), ""},
        {none, none, QDate(2026, 12, 31).addMonths(-1), QDate(2026, 12, 31), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPersonaOverzichtMeldingenBaseForm::CheckDates(c.VVan, c.VTot, c.AVan, c.ATot), S(c.Message))
            << c.Message;

    // Through the screen: only "verzonden van" filled stops the fetch with
    // the message and opens nothing.
    TPersonaOverzichtMeldingenBaseForm* form = OpenOnZonnebloem(none, none);
    // Both created dates are empty here, so the one sent date set next is the only date on the
    // screen.
    ASSERT_NE(form, nullptr);
    SetDate(form, "deVerzondenTussenVan", d);
    FDialogs.Clear();
    Click(form, "BOphalen");
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Er mogen maximaal 31 dagen tussen verzonden van en verzonden tot liggen"));
    FDialogs.Clear();
    EXPECT_FALSE(form->CDSMeldingen()->Active());
    // A refused fetch leaves the panel in its filter state: the fields can still be changed and
    // the button still offers to fetch.
    EXPECT_TRUE(Child<TQumoDBDateEdit>(form, "deVerzondenTussenVan")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(form, "BOphalen")->text(), S("&Ophalen"));
}

TEST_F(PersonaOverzichtTest, TheSelectionListTakesTheFilterAndItsWholeLastDay)
{
    TPersonaOverzichtMeldingenBaseForm* form = OpenOnZonnebloem(QDate(2026, 11, 20), QDate(2026, 12, 3));
    ASSERT_NE(form, nullptr);
    Click(form, "BOphalen");
    TQumoClientDataSet* ds = form->CDSMeldingen();
    ASSERT_TRUE(ds->Active());
    // The 3rd of December includes its whole day (11:20).
    EXPECT_EQ(Column(ds, "PEM_ID"), (QStringList{S("135"), S("131"), S("134"), S("133")}));
    // The parameter is the day after the chosen end date, 4 December for 3 December, so that times
    // during the last day fall before it.
    EXPECT_EQ(ds->ParamByName(S("AangemaaktTot"))->AsDate(), QDate(2026, 12, 4));
    EXPECT_TRUE(ds->ParamByName(S("VerzondenVan"))->IsNull());
    // For these filters -1 means that nothing was chosen, while an empty date is passed as null.
    for (const char* p : {"AangemaaktDoor", "VerzondenDoor", "PS_ID", "TypeMelding", "MeldingStatus", "BatchID"})
        EXPECT_EQ(ds->ParamByName(S(p))->AsInteger(), -1) << p;
    ASSERT_TRUE(ds->Locate(S("PEM_ID"), 133));
    EXPECT_EQ(ds->FieldByName(S("Status"))->AsString(), S("Persona fout"));
    // The expected text comes from the sending form's function, so both screens must describe the
    // same notification alike.
    EXPECT_EQ(ds->FieldByName(S("MeldingType"))->AsString(),
              TPersonaVersturenMeldingenBaseForm::MeldingtypeText(7, 1));
    EXPECT_EQ(ds->FieldByName(S("PEM_PERSONAMELDINGBATCH_FK"))->DisplayLabel(), S("Batch ID"));
    // The filters are off while the list is shown; the button clears.
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEMeldingenVan")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(form, "eBatchID")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(form, "BFilterLeegMaken")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(form, "BOphalen")->text(), S("&Leeg maken"));

    // The Details tab shows the current notification.
    auto* pc = Child<QTabWidget>(form, "PCOverzicht");
    // The list still stands on 133 after the Locate above, so the tab has to describe that
    // notification.
    pc->setCurrentIndex(1);
    EXPECT_EQ(Child<QLabel>(form, "LDetails")->text(),
              S("Martens Sofie: ") + TPersonaVersturenMeldingenBaseForm::MeldingtypeText(7, 1));
    pc->setCurrentIndex(0);

    // The same button fetches and clears in turn. The filters are locked while a list is shown, so
    // below a click that clears comes before each change of filter.
    Click(form, "BOphalen");
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(Child<QLineEdit>(form, "eBatchID")->isEnabled());

    // A batch number filters on that batch; the sent "tot" date includes
    // its day (sent at 08:05).
    Child<QLineEdit>(form, "eBatchID")->setText(S("7003"));
    // The created dates still apply, so the batch narrows the four earlier rows to two.
    Click(form, "BOphalen");
    EXPECT_EQ(Column(ds, "PEM_ID"), (QStringList{S("135"), S("134")}));
    Click(form, "BOphalen");
    // The batch number stays filled in as well. With one and the same day as both sent dates, 135
    // drops out and 134 remains.
    SetDate(form, "deVerzondenTussenVan", QDate(2026, 12, 2));
    SetDate(form, "deVerzondenTussenTot", QDate(2026, 12, 2));
    Click(form, "BOphalen");
    EXPECT_EQ(Column(ds, "PEM_ID"), QStringList{S("134")});
    EXPECT_EQ(ds->ParamByName(S("BatchID"))->AsInteger(), 7003);

    // "Filter leeg maken" empties every filter; the unit stays.
    Click(form, "BOphalen");
    // A type is chosen first so that clearing has something to undo in this box. An index of -1
    // means that no item is selected.
    Child<QComboBox>(form, "cbTypeMelding")->setCurrentIndex(3);
    Click(form, "BFilterLeegMaken");
    EXPECT_TRUE(Child<QLineEdit>(form, "eBatchID")->text().isEmpty());
    EXPECT_EQ(Child<QComboBox>(form, "cbTypeMelding")->currentIndex(), -1);
    EXPECT_TRUE(Child<TQumoDBDateEdit>(form, "deAangemaaktTussenVan")->Date().isNull());
    EXPECT_TRUE(Child<TQumoDBDateEdit>(form, "deVerzondenTussenTot")->Date().isNull());
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LEMeldingenVan")->GetLookupID(), 1);
}

TEST_F(PersonaOverzichtTest, TheLookupListsAreTheUnitsAndFilterTheList)
{
    TPersonaOverzichtMeldingenBaseForm* form = OpenOnZonnebloem(QDate(2026, 11, 20), QDate(2026, 12, 3));
    ASSERT_NE(form, nullptr);
    auto* senders = Child<TQumoLookupEdit>(form, "LEVerzondenDoor");
    // Coming into the field is what loads its list, so this has to happen before the dataset is
    // read.
    Enter(senders);
    TQumoClientDataSet* cds = form->CDSSenders();
    ASSERT_NE(cds, nullptr);
    ASSERT_TRUE(cds->Active());
    EXPECT_TRUE(Column(cds, "U_NAAM").contains(S("secretariaat2")));
    EXPECT_EQ(cds->ParamByName(S("SOURCEID"))->AsInteger(), 1);
    // The ID is read back first, so that a choice the field did not take is not mistaken for a
    // filter that does not work.
    senders->SetLookupID(902);
    ASSERT_EQ(senders->GetLookupID(), 902);
    auto* staff = Child<TQumoLookupEdit>(form, "LEPersoneel");
    // The staff list is loaded now, while the filters are unlocked. It stays open through the
    // fetch and the clearing that follow and is read after them.
    Enter(staff);
    Click(form, "BOphalen");
    EXPECT_EQ(Column(form->CDSMeldingen(), "PEM_ID"), (QStringList{S("131"), S("134")}));
    Click(form, "BOphalen");
    // The sender filter is emptied, as 133 was not among the rows of sender 902.
    senders->SetLookupID(-1);
    TQumoClientDataSet* personeel = form->CDSPersoneel();
    ASSERT_TRUE(personeel->Active());
    EXPECT_TRUE(Column(personeel, "PEM_PERSONEEL_FK").contains(S("6")));
    staff->SetLookupID(3);
    // Staff member 3 and this status together leave 133 alone. The result is still in
    // CDSMeldingen, whereas the status for communication errors fills CDSCommFout.
    Child<QComboBox>(form, "cbStatus")->setCurrentIndex(4);
    Click(form, "BOphalen");
    EXPECT_EQ(Column(form->CDSMeldingen(), "PEM_ID"), QStringList{S("133")});

    // The list is read again each time the user comes to it.
    Click(form, "BOphalen");
    auto* makers = Child<TQumoLookupEdit>(form, "LEAangemaaktDoor");
    Enter(makers);
    EXPECT_FALSE(Column(form->CDSCreators(), "U_NAAM").contains(S("smartens")));
    // The notification is dated 4 December, a day after the end of the filter, and its maker must
    // still appear. The list of makers is therefore not limited to the chosen dates.
    Exec(S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_STATUS, "
           "PEM_AANGEMAAKTOP, PEM_AANGEMAAKTDOOR_FK) VALUES (9601, 3, 1, 7, 0, '2026-12-04T10:00:00.000', 901)"));
    Enter(makers);
    EXPECT_TRUE(Column(form->CDSCreators(), "U_NAAM").contains(S("smartens")));
}

TEST_F(PersonaOverzichtTest, CommunicationErrorsAreTickedAndMarkedToBeSentThroughJob509)
{
    TPersonaOverzichtMeldingenBaseForm* form = OpenOnZonnebloem(QDate(2026, 11, 20), QDate(2026, 12, 3));
    ASSERT_NE(form, nullptr);
    // This status sends the fetch through job 509 instead of the plain selection list.
    Child<QComboBox>(form, "cbStatus")->setCurrentIndex(TPersonaOverzichtMeldingenBaseForm::StatusCommunicatieFout);
    Click(form, "BOphalen");
    ASSERT_EQ(Calls("prepare").size(), 1);
    // The request follows the same conventions as the list's parameters: -1 for no batch and null
    // for an empty date.
    const QJsonObject request = Request(Calls("prepare").last());
    EXPECT_EQ(request.value(S("MeldingenVan")).toString(), S("mvInstelling"));
    EXPECT_EQ(request.value(S("MeldingenVanID")).toInt(), 1);
    EXPECT_EQ(request.value(S("MeldingStatus")).toInt(), 5);
    EXPECT_EQ(request.value(S("BatchID")).toInt(), -1);
    EXPECT_TRUE(request.value(S("VerzondenVan")).isNull());
    // Kept to show later that the marking runs on the same job as the one that filled the list.
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    EXPECT_EQ(form->ActiveDataSet(), form->CDSCommFout());
    EXPECT_FALSE(form->CDSMeldingen()->Active());
    EXPECT_EQ(Child<QStackedWidget>(form, "TSOverzicht")->currentWidget(), Child<QWidget>(form, "ViewResend"));
    EXPECT_TRUE(Child<QPushButton>(form, "BMarkeren")->isVisible());
    // The first link follows the list shown.
    EXPECT_EQ(form->FindFormLink(S("Personeel Persona"))->MasterSource->DataSet(), form->CDSCommFout());
    TQumoClientDataSet* ds = form->CDSCommFout();
    EXPECT_EQ(Column(ds, "PEM_ID"), (QStringList{S("135"), S("134")}));
    EXPECT_EQ(Column(ds, "J_BOOLEAN1"), (QStringList{S("-"), S("-")}));
    // Without the method's label here.
    ASSERT_TRUE(ds->Locate(S("PEM_ID"), 134));
    EXPECT_EQ(ds->FieldByName(S("MeldingType"))->AsString(),
              PersonaTypes::cPersonaMeldingTypes[TPersonaMeldingTypes(5)].Omschrijving.toString());
    Click(form, "BSelectieAlles");
    EXPECT_EQ(Column(ds, "J_BOOLEAN1"), (QStringList{S("+"), S("+")}));
    Click(form, "BSelectieNiets");
    // Column left the cursor on the first row, so 134 is looked up again before it is ticked. The
    // edit is deliberately not posted.
    ASSERT_TRUE(ds->Locate(S("PEM_ID"), 134));
    ds->Edit();
    ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    // The pending tick is posted by the marking itself.
    Click(form, "BMarkeren");
    ASSERT_EQ(Calls("execute").size(), 1);
    EXPECT_EQ(Calls("execute").last().JobID, jobID);
    // Only the ticked notification goes back to status 0. Its neighbour in the same job keeps 5.
    EXPECT_EQ(Rows(S("SELECT PEM_ID, PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID IN (134, 135) ORDER BY PEM_ID")),
              (QStringList{S("134|0"), S("135|5")}));
    // Back to the filter state.
    EXPECT_FALSE(ds->Active());
    EXPECT_FALSE(Child<QPushButton>(form, "BMarkeren")->isVisible());
    EXPECT_TRUE(Child<QLineEdit>(form, "eBatchID")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(form, "BOphalen")->text(), S("&Ophalen"));

    // A new list cleans the job first; closing cleans it too.
    Click(form, "BOphalen");
    // 134 no longer has the error status, so the new list holds just 135.
    EXPECT_EQ(Column(ds, "PEM_ID"), QStringList{S("135")});
    EXPECT_FALSE(Calls("clean").isEmpty());
    // The count is compared with the one just before closing, so the cleaning done for the new
    // list is not taken for the one that closing has to do.
    const qsizetype cleans = Calls("clean").size();
    form->close();
    EXPECT_GT(Calls("clean").size(), cleans);
}

TEST_F(PersonaOverzichtTest, TheStaffCardOpensOnTheRowOfTheListShown)
{
    TPersonaOverzichtMeldingenBaseForm* form = OpenOnZonnebloem(QDate(2026, 11, 20), QDate(2026, 12, 3));
    ASSERT_NE(form, nullptr);
    Child<QComboBox>(form, "cbStatus")->setCurrentIndex(TPersonaOverzichtMeldingenBaseForm::StatusCommunicatieFout);
    Click(form, "BOphalen");
    // 135 belongs to staff member 6, the number the card must show.
    ASSERT_TRUE(form->CDSCommFout()->Locate(S("PEM_ID"), 135));
    auto* card = dynamic_cast<TPersonaPersoneelForm*>(form->OpenFormLink(S("Personeel Persona")));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CDSPersona()->FieldByName(S("PS_ID"))->AsInteger(), 6);
}

TEST_F(PersonaOverzichtTest, Job509ChecksTheOverviewRightsOnTheServer)
{
    // One user may only read the institution screen and the other has no rights at all. The jobs
    // are called directly and not through a form, so the refusals have to come from the server.
    FServer.CreateUser(S("lezer"), {{S("TPersonaOverzichtMeldingenPerISForm"), TQumoDBForm::RightRead}});
    FServer.CreateUser(S("zonder"));
    TPersonaOverzichtMeldingenJObdataRequest request;
    request.SetMeldingenVanID(1);
    // The data has the form's layout, with the JSON text as its first value. Only the unit is set,
    // the other filters keep their defaults.
    const QVariant data = Serverjobs::CreateJobData({request.ToJsonString(true)});
    const auto zonder = FServer.Login(S("zonder"));
    const int zonderJob = Serverjobs::GetJobID(*zonder);
    // Without any right even filling the list is refused.
    EXPECT_THROW(Serverjobs::PrepareJob(*zonder, 509, zonderJob, data), Exception);
    const auto lezer = FServer.Login(S("lezer"));
    const int job = Serverjobs::GetJobID(*lezer);
    // The read right is enough to prepare, and the job then holds both communication errors.
    Serverjobs::PrepareJob(*lezer, 509, job, data);
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 509 AND J_JOBID = %1 ORDER BY J_INTEGER1")
                       .arg(job)),
              (QStringList{S("134"), S("135")}));
    // The rows are ticked directly in the table. Without a tick, unchanged statuses at the end
    // would prove nothing, as there would be nothing to mark.
    Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBTYPE = 509 AND J_JOBID = %1").arg(job));
    // Marking needs the edit right.
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, 509, job, QVariant()), Exception);
    // Both still have status 5, so the refusal came before anything was changed.
    EXPECT_EQ(Rows(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID IN (134, 135)")),
              (QStringList{S("5"), S("5")}));
}

} // namespace
