// The class screen of the adult-education structure on the demo school's
// centre (CVO Zonnedal), opened from its menu under the structure
// institution list: the captions per period and the filters, a new class's
// flags and seats, "Inschrijven mag" refused while a training variant is
// not ready, a location change across Davinci locations, "Klas nooit
// melden" answered both ways, the course-number search, the server jobs as
// the server receives them, the page of the training variants, the
// deletion of a class Davinci knows (refused by the screen and the server),
// the prints and the one-class screen.

#include "Dlgvwoselectingopleiding.h"
#include "Frmvwoklas.h"
#include "Regadultorg.h"
#include "adultorg/Vwoklasjobs.h"
#include "rtl/Literal.h"

#include "Dlgdepartementcalls.h"
#include "Frmdaterange.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

// Argument-dependent lookup finds a PrintTo only in the namespace of its argument's type. These
// two therefore sit in Qt's own namespace, which is the global one unless Qt was built with
// another. Without them GoogleTest would not print a failed comparison as readable text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Prints a whole list on one line, as {7703 | 7704}, so that the expected and the actual rows of a
// failed comparison stand under each other.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// IS_ID of the institution that Open() selects in the institution list. The rows the tests add
// hang on the same number.
constexpr int cCentrum = 7701;
// Bits of VWK_FLAGS. The tests mask with them, so the other bits of a class may have any value: 1
// << 25 is 33554432 and 1 << 11 is 2048.
constexpr int cNooitMelden = 1 << 25;
constexpr int cInschrijvenMag = 1 << 11;

// Each test starts from the screen that Open() returns. It works the screen by object names and
// then compares with the database, with the dialogs caught in FDialogs or with the job lines in
// FJobs.
class VwoklasschermTest : public TModuleTest
{
protected:
    VwoklasschermTest() : TModuleTest("VwoklasschermTest") {}

    // Wraps four of the module's jobs so that they are recorded and still do their work, then adds
    // the rows that several tests lean on.
    void PrepareServer() override
    {
        // Comes before the loop, which asks the server for the handlers registered here.
        Vwoklasjobs::RegisterVwoklasJobs(FServer.Server());
        // The server's jobs record what they receive.
        for (int job : {Vwoklasjobs::JobLokaalNaarLessen, Vwoklasjobs::JobLesdagen, Vwoklasjobs::JobAantalLeerlingen,
                        Vwoklasjobs::JobKlasmemoUitLesmoment}) {
            // This is a copy of the registered handler, and its Execute is kept apart before it is
            // replaced. The wrapper calls that kept function; calling the handler's current
            // Execute instead would make it call itself.
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            const auto execute = handler.Execute;
            // The original function is captured by value because it has to outlive this loop.
            // FJobs is reached through the fixture, so the wrapper may run only while the fixture
            // exists.
            handler.Execute = [this, job, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
                QStringList values;
                for (const QVariant& v : data.toList())
                    values << v.toString();
                // One line per call: the job number, the job id and the values. Job 351 with id -1
                // and the values 0, 7704 and 98402 gives "351:-1:0,7704,98402". Data that is no
                // list leaves nothing after the second colon.
                FJobs << S("%1:%2:").arg(job).arg(jobID) + values.join(u',');
                return execute(session, jobID, data);
            };
            // Registering under the same number puts the wrapper in the place of the handler it
            // was copied from.
            FServer.Server().RegisterJobHandler(job, handler);
        }
        // A location on a Davinci location of its own, and a course whose
        // number is 1A (26).
        Exec(S("INSERT INTO VWOVESTIGINGSPLAATS (VVP_ID, VVP_CODE, VVP_SCHOOL_FK) VALUES (98499, '034567-09', 7701)"));
        // Points to the VWOVESTIGINGSPLAATS row above, so the order of the two inserts matters.
        // The test of the location change moves a class to this location.
        Exec(S("INSERT INTO VESTIGINGSPLAATS (VP_ID, VP_INSTELLING_FK, VP_DISCIMUSNUMMER, VP_CODE, VP_NAAM, "
               "VP_VWOVESTIGINGSPLAATS_FK) VALUES (98499, 7701, '009', '49', 'Buitenpost', 98499)"));
        // Course numbers are typed in hexadecimal: 1A is 1 * 16 + 10 = 26, the IMV_ID given here.
        // The row also gives class 7704 a second module variant beside 97404, which the test of
        // the server jobs counts on.
        Exec(S("INSERT INTO VWOINGMODULEVARIANT (IMV_ID, IMV_INGOPLEIDINGSVARIANT_FK, IMV_VWOMODULEVARIANT_FK, "
               "IMV_VWOKLAS_FK, IMV_AFKORTING, IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT) "
               "VALUES (26, 97404, 97402, 7704, 'SPA1-26B', '2026-09-08', '2027-06-15', '2026-09-08', '2027-06-15')"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("adultorg");
    }

    // The class screen as its menu entry opens it, on the centre.
    TVWOKlasForm* Open()
    {
        // A QPointer turns null when the form is destroyed, so a form that does not survive its
        // own opening gives a null result here and not a dangling pointer.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasForm")); });
        auto* klassen = dynamic_cast<TVWOKlasForm*>(form.data());
        // A fatal assertion is not possible in a method that returns a value. This one only
        // records the failure, with the texts of the dialogs shown, and each caller asserts the
        // pointer itself.
        EXPECT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (klassen && klassen->MasterBrowserSource()) {
            // The class list hangs on the institution selected in the browser, so the right one is
            // selected before a test looks at the classes.
            EXPECT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        }
        return klassen;
    }

    // Collects the VWK_ID values, not the VWK_CODE ones, in the order of the dataset and within
    // its current filter. It moves the cursor and leaves it on the first record, so a test that
    // needs a certain class has to locate it afterwards. An empty dataset gives an empty list.
    static QStringList Codes(TDataSet& ds)
    {
        QStringList codes;
        for (ds.First(); !ds.Eof(); ds.Next())
            codes << ds.FieldByName(S("VWK_ID"))->AsString();
        ds.First();
        return codes;
    }

    // Chooses an entry of the period menu by its object name. An entry that opens a dialog needs
    // its dialog handler set beforehand. The assertion leaves only this method, not the test that
    // called it.
    static void Kies(TVWOKlasForm* klassen, const char* item)
    {
        QAction* action = klassen->PeriodeMenu()->findChild<QAction*>(S(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Looks through all descendants of the form. A control with the right name but another type
    // counts as not found. The failure is recorded with the name, and the null pointer still goes
    // back to the caller.
    template <class T>
    static T* Control(QWidget* form, const char* name)
    {
        auto* control = form->findChild<T*>(S(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Reads the row from the database and not from the screen's dataset, so it shows what was
    // really saved.
    int Flags(int klas)
    {
        return Value(S("SELECT VWK_FLAGS FROM VWOKLAS WHERE VWK_ID = %1").arg(klas)).toInt();
    }

    // The calls of the wrapped jobs in the order the server got them. A line is added before the
    // job itself runs, so a job that fails is listed too.
    QStringList FJobs;
};

// The expected dates take 17/12/2026 as the current day, in a school year that runs from 1
// September to 31 August.
TEST_F(VwoklasschermTest, ThePeriodGivesTheCaptionAndTheClasses)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    auto* label = Control<QLabel>(klassen, "LKlassenPeriode");
    ASSERT_NE(label, nullptr);
    // The texts are compared with their ampersands, so the shortcut letters are checked along with
    // the captions and their order.
    QStringList captions;
    for (QAction* action : klassen->PeriodeMenu()->actions())
        if (!action->isSeparator())
            captions << action->text();
    EXPECT_EQ(captions, (QStringList{S("School&jaar"), S("1&ste semester"), S("2&de semester"), S("&Huidig"),
                                     S("&Periode"), S("&Volgend schooljaar"), S("V&orig schooljaar"),
                                     S("Niet afgelast"), S("Afgelast")}));
    // A period of several days is worded "gedurende periode ... tot ...", a single day "op datum
    // ...". "Volgend" and "Vorig" move the school year by one in either direction.
    const struct
    {
        const char* Item;
        const char* Label;
        QStringList Klassen;
    } cases[] = {
        {"miSchooljaar", "Klassen gedurende periode 01/09/2026 tot 31/08/2027", {S("7703"), S("7704")}},
        {"mi1steSemester", "Klassen gedurende periode 01/09/2026 tot 31/01/2027", {S("7703"), S("7704")}},
        // Until the end of August: the Spanish class only.
        {"mi2deSemester", "Klassen gedurende periode 01/02/2027 tot 31/08/2027", {S("7704")}},
        {"miHuidig", "Klassen op datum 17/12/2026", {S("7703"), S("7704")}},
        {"miVolgend", "Klassen gedurende periode 01/09/2027 tot 31/08/2028",
         {S("98205"), S("98201"), S("98203"), S("98204"), S("98202")}},
        {"miVorig", "Klassen gedurende periode 01/09/2025 tot 31/08/2026", {S("7701"), S("7702")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        Kies(klassen, c.Item);
        EXPECT_EQ(label->text(), S(c.Label));
        QStringList rows = Codes(*klassen->CDSVWOKlas());
        QStringList expected = c.Klassen;
        // Both lists are sorted, so only the set of classes counts here and not the order in which
        // the screen shows them.
        rows.sort();
        expected.sort();
        EXPECT_EQ(rows, expected);
    }
    // A period asked in the dialog; cancelling keeps the one before.
    QString caption;
    // The handler has to be in place before the menu entry is chosen, because the dialog is modal
    // and the choice returns only once it is closed. Begin and end are the same day, which must
    // give the wording for one date.
    Modaldialogs::OnModalWindow<TDateRangeForm>([&](TDateRangeForm& dialog) {
        // Kept for a check after the dialog has closed.
        caption = dialog.Caption();
        Typing::Type(dialog.EDBegindatum(), S("01/01/2027"));
        Typing::Type(dialog.EDEinddatum(), S("01/01/2027"));
        dialog.BOK()->click();
    });
    Kies(klassen, "miPeriode");
    EXPECT_EQ(caption, S("Klassen in periode"));
    EXPECT_EQ(klassen->Klassenperiode(), kpCustom);
    EXPECT_EQ(label->text(), S("Klassen op datum 01/01/2027"));
    Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) { dialog.BAnnuleren()->click(); });
    // Leaves the typed period first. Otherwise the period after cancelling could not be told from
    // the one typed above.
    Kies(klassen, "miSchooljaar");
    Kies(klassen, "miPeriode");
    EXPECT_EQ(klassen->Klassenperiode(), kpSchooljaar);
    // The query's own parameter is checked as well: a cancelled dialog must not have changed the
    // dates with which the classes are fetched.
    EXPECT_EQ(klassen->CDSVWOKlas()->ParamByName(S("EINDDATUM"))->Value().toDate(), QDate(2027, 8, 31));
}

// Saves a typed period, destroys the open forms and opens the screen again, so the values can only
// come from the stored settings.
TEST_F(VwoklasschermTest, ThePeriodIsKeptInTheScreensSettings)
{
    {
        auto* klassen = Open();
        ASSERT_NE(klassen, nullptr);
        Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) {
            Typing::Type(dialog.EDBegindatum(), S("01/10/2026"));
            Typing::Type(dialog.EDEinddatum(), S("31/10/2026"));
            dialog.BOK()->click();
        });
        Kies(klassen, "miPeriode");
        // Called directly, since the forms below are deleted and not closed as a user would close
        // them.
        klassen->SaveFormSettings();
        // The open forms are first copied into guarded pointers. Deleting one form may take others
        // along and changes the list of open forms; a pointer that has become null by then is
        // deleted without effect.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
    }
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    EXPECT_EQ(klassen->Klassenperiode(), kpCustom);
    // Begin, end and caption are all checked, because the kind of period alone does not say which
    // dates were typed.
    EXPECT_EQ(klassen->BeginDatum(), QDate(2026, 10, 1));
    EXPECT_EQ(klassen->CDSVWOKlas()->ParamByName(S("EINDDATUM"))->Value().toDate(), QDate(2026, 10, 31));
    EXPECT_EQ(klassen->findChild<QLabel*>(S("LKlassenPeriode"))->text(),
              S("Klassen gedurende periode 01/10/2026 tot 31/10/2026"));
}

TEST_F(VwoklasschermTest, TheFiltersShowALocationAndTheCancelledClasses)
{
    // 67108864 is 1 << 26, the bit that makes the class count as cancelled. Adding works as long
    // as the bit is not set yet. It is done before the screen opens, so the list is loaded with
    // it.
    Exec(S("UPDATE VWOKLAS SET VWK_FLAGS = VWK_FLAGS + 67108864 WHERE VWK_ID = 7704"));
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    // Both classes lie in the period, so 7704 is missing only because the screen starts with the
    // classes that are not cancelled.
    EXPECT_EQ(Codes(*klassen->CDSVWOKlas()), QStringList{S("7703")});
    Kies(klassen, "miAfgelast");
    EXPECT_EQ(Codes(*klassen->CDSVWOKlas()), QStringList{S("7704")});
    EXPECT_EQ(klassen->AfgelastFilter(), 1);
    // A reopening shows the classes that are not cancelled again.
    Kies(klassen, "mi1steSemester");
    EXPECT_EQ(Codes(*klassen->CDSVWOKlas()), QStringList{S("7703")});
    auto* vestiging = Control<QComboBox>(klassen, "CBVestigingFilter");
    ASSERT_NE(vestiging, nullptr);
    const int molenwijk = vestiging->findData(97401);
    // findData gives -1 for an unknown location, and index 0 is the entry without a location
    // filter. Only an index above 0 is therefore usable here.
    ASSERT_GT(molenwijk, 0);
    vestiging->setCurrentIndex(molenwijk);
    // Qt emits activated only when a user chooses an item, not for setCurrentIndex. The test sends
    // the signal itself, otherwise the filter would not be applied.
    emit vestiging->activated(molenwijk);
    EXPECT_TRUE(Codes(*klassen->CDSVWOKlas()).isEmpty());
    // The location and the cancelled state are joined with AND. Class 7703 lies on location 7701,
    // so nothing is left for 97401.
    EXPECT_EQ(klassen->CDSVWOKlas()->Filter(), S("VWK_VESTIGINGSPLAATS_FK=97401 AND (VWK_AFGELAST = FALSE)"));
    vestiging->setCurrentIndex(0);
    emit vestiging->activated(0);
    // Taking the location away leaves the other half of the filter in force: the cancelled class
    // 7704 stays hidden.
    EXPECT_EQ(Codes(*klassen->CDSVWOKlas()), QStringList{S("7703")});
}

TEST_F(VwoklasschermTest, ANewClassTakesTheInstitutionsSemestersAndTheRoomsSeats)
{
    // Runs once without and once with the value 2 in the institution's flags. With it a new class
    // starts with bit 21 set, which is 2097152; without it with 0.
    for (int isFlags : {0, 2}) {
        SCOPED_TRACE(isFlags);
        // Changed before the screen opens, because the flags come from the institution record that
        // the browser has loaded.
        Exec(S("UPDATE INSTELLING SET IS_FLAGS = %1 WHERE IS_ID = 7701").arg(isFlags));
        auto* klassen = Open();
        ASSERT_NE(klassen, nullptr);
        // Goes to another page first, so that the check below proves that adding a class brings
        // the fiche to the front.
        klassen->Pages()->setCurrentIndex(1);
        Trigger(klassen, "ANieuw");
        // The fiche shows for a new class.
        EXPECT_EQ(klassen->Pages()->currentWidget()->objectName(), S("TSFiche"));
        TDataSet& ds = *klassen->CDSVWOKlas();
        // Read before anything is typed: the flags have to come from the new record itself.
        EXPECT_EQ(ds.FieldByName(S("VWK_FLAGS"))->AsInteger(), isFlags ? 1 << 21 : 0);
        Typing::Type(Control<QLineEdit>(klassen, "EDCode"), S("NT2-A2-WO"));
        Typing::Type(Control<QLineEdit>(klassen, "EDOmschrijving"), S("Nederlands A2 woensdag"));
        Control<TQumoLookupEdit>(klassen, "LUVestiging")->SetLookupID(7701);
        Control<TQumoLookupEdit>(klassen, "LULokaal")->SetLookupID(98402);
        // Nobody typed this number. It has to follow from choosing room 98402.
        EXPECT_EQ(ds.FieldByName(S("VWK_MAXLEERLINGEN"))->AsInteger(), 16);
        Typing::Type(Control<QLineEdit>(klassen, "DEVan"), S("06/01/2027"));
        Typing::Type(Control<QLineEdit>(klassen, "DETot"), S("16/06/2027"));
        Trigger(klassen, "ABewaren");
        EXPECT_EQ(FDialogs.Texts(), QStringList());
        // The institution was not filled in on the screen either and must come from the list the
        // class hangs on. In the second round the row reads 7701|2097152|16|98402.
        EXPECT_EQ(Rows(S("SELECT VWK_INSTELLING_FK, VWK_FLAGS, VWK_MAXLEERLINGEN, VWK_STANDAARDLOKAAL_FK FROM VWOKLAS "
                         "WHERE VWK_CODE = 'NT2-A2-WO'")),
                  QStringList{S("7701|%1|16|98402").arg(isFlags ? 1 << 21 : 0)});
        // The next round adds a class with the same code and expects to find exactly one row.
        Exec(S("DELETE FROM VWOKLAS WHERE VWK_CODE = 'NT2-A2-WO'"));
        // The institution list goes too: the next one reads the flags anew.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
    }
}

// The same box of the same class is clicked twice, with only the state of the linked training
// variant changed in between.
TEST_F(VwoklasschermTest, EnrolingIsRefusedWhileATrainingVariantIsNotReady)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    auto* inschrijven = Control<TQumoDBCheckFlags>(klassen, "CBInschrijvenMag");
    ASSERT_NE(inschrijven, nullptr);
    // Spanish is linked to the training variant that is not ready.
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7704));
    inschrijven->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er zijn nog opleidingen aan de klas gekoppeld die nog niet klaar zijn "
                                              "voor Davinci \rControleer de ingerichte opleidingen")});
    FDialogs.Clear();
    // The refusal must undo the click in both places: the box on the screen and the bit in the
    // record being edited.
    EXPECT_FALSE(inschrijven->isChecked());
    EXPECT_EQ(klassen->CDSVWOKlas()->FieldByName(S("VWK_FLAGS"))->AsInteger() & cInschrijvenMag, 0);
    // Drops the edit that the refused click began, so that the second attempt starts from the
    // stored record.
    Trigger(klassen, "AAnnuleren");
    // Once it is ready, the class may take enrolments.
    Exec(S("UPDATE VWOINGOPLEIDINGSVARIANT SET CIO_DAVINCIKLAAR = '+' WHERE CIO_ID = 97404"));
    // The variant was changed straight in the database while the screen stayed open, so the screen
    // has to look up its state again at this click.
    inschrijven->click();
    EXPECT_TRUE(inschrijven->isChecked());
    Trigger(klassen, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Flags(7704) & cInschrijvenMag, cInschrijvenMag);
}

// The refusal comes when the class is saved, not when the location is chosen. What counts is the
// Davinci location behind the location: 98499 has another one, 97401 the same one as 7701.
TEST_F(VwoklasschermTest, TheLocationStaysOnTheDavinciLocationOfTheLinkedVariants)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7703));
    auto* vestiging = Control<TQumoLookupEdit>(klassen, "LUVestiging");
    vestiging->SetLookupID(98499);
    Trigger(klassen, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Davinci vestigingsplaats nummer mag niet gewijzigd worden\r\nindien er "
                                              "al opleidingen aan de klas gekoppeld zijn.")});
    FDialogs.Clear();
    // After the refusal the record is still being edited and the database still holds 7701. The
    // user can correct the choice, which is what the next step does without starting a new edit.
    EXPECT_EQ(klassen->CDSVWOKlas()->State(), dsEdit);
    EXPECT_EQ(Value(S("SELECT VWK_VESTIGINGSPLAATS_FK FROM VWOKLAS WHERE VWK_ID = 7703")).toInt(), 7701);
    // Molenwijk lies on the same Davinci location.
    vestiging->SetLookupID(97401);
    Trigger(klassen, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Value(S("SELECT VWK_VESTIGINGSPLAATS_FK FROM VWOKLAS WHERE VWK_ID = 7703")).toInt(), 97401);
}

// Goes through one class in three steps: refused with bad dates, saved without the tick, and saved
// with it. The pending edit of the first step carries on into the second.
TEST_F(VwoklasschermTest, NeverReportingIsConfirmedAndOnceSavedStays)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    auto* melden = Control<TQumoDBCheckFlags>(klassen, "CBNooitMelden");
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7704));
    ASSERT_TRUE(melden->isEnabled());
    const QString vraag = S("Klas niet melden kan nadien niet meer afgevinkt worden.\r\nEr zullen voor de cursisten en "
                            "loopbanen nooit gegevens opgestuurd worden.\r\nBent u zeker?");

    // "Neen" takes the tick away, and the dates are still checked.
    melden->click();
    // Puts the begin after the end of the class, so that the save has something to stumble on once
    // the question has been answered.
    Typing::Type(Control<QLineEdit>(klassen, "DEVan"), S("01/07/2027"));
    // The answer has to be ready before the save, which asks the question. The text given here is
    // only the end of the full question.
    FDialogs.ExpectQuestion(mrNo, S("Bent u zeker?"));
    Trigger(klassen, "ABewaren");
    // The order matters: first the question, then the message about the dates. "Neen" therefore
    // does not stop the save but lets it go on without the tick.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{vraag, S("De \"van datum\" moet voor de \"tot datum\" liggen.")}));
    EXPECT_EQ(FDialogs.Records().first().Buttons, (QStringList{S("Ja"), S("Neen")}));
    FDialogs.Clear();
    EXPECT_EQ(klassen->CDSVWOKlas()->FieldByName(S("VWK_FLAGS"))->AsInteger() & cNooitMelden, 0);
    EXPECT_FALSE(melden->isChecked());
    // With good dates and no tick the class is saved without a question.
    Typing::Type(Control<QLineEdit>(klassen, "DEVan"), S("08/09/2026"));
    Trigger(klassen, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The earlier "Neen" has to hold in the saved row as well, not only on the screen.
    EXPECT_EQ(Flags(7704) & cNooitMelden, 0);

    // "Ja" saves it; the box cannot be unticked afterwards.
    melden->click();
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    Trigger(klassen, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{vraag});
    FDialogs.Clear();
    EXPECT_EQ(Flags(7704) & cNooitMelden, cNooitMelden);
    // The lock comes with the saved bit: the box was still free when it was ticked a moment ago.
    EXPECT_FALSE(melden->isEnabled());
    EXPECT_FALSE(Control<QLabel>(klassen, "LNooitMelden")->isEnabled());
    // Another class has its box free.
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7703));
    // The lock belongs to the record and not to the screen, so moving to a class without the bit
    // has to free the box again.
    EXPECT_TRUE(melden->isEnabled());
}

// Typed numbers are hexadecimal IMV_ID values. The search goes from the number to the module
// variant, from there to its class, and then to that class in the list shown.
TEST_F(VwoklasschermTest, TheCourseNumberFindsItsClass)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    auto* zoek = Control<QToolButton>(klassen, "SBZoekCursus");
    ASSERT_NE(zoek, nullptr);
    EXPECT_EQ(zoek->toolTip(), S("Davinci cursuscode zoeken"));
    Kies(klassen, "miHuidig");
    // Gives the answer and the prompt it belongs to. It has to be set before the click, which
    // opens the input dialog.
    FDialogs.ExpectInput(S("1A"), S("Cursusnummer:"));
    zoek->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Cursusnummer:")});
    // 1A is 26, the module variant added by PrepareServer for class 7704, which the list of the
    // current day contains.
    EXPECT_EQ(klassen->CDSVWOKlas()->FieldByName(S("VWK_ID"))->AsInteger(), 7704);
    // The Spanish class is not in the list of the second semester of the
    // year before: the list goes to the school year.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_VWOKLAS_FK = 7703 WHERE IMV_ID = 26"));
    // Variant 26 now belongs to class 7703, while the list of the second semester holds only 7704.
    // The search must widen the period to the school year to reach its class.
    Kies(klassen, "mi2deSemester");
    FDialogs.Clear();
    // Small letters have to give the same number as capitals.
    FDialogs.ExpectInput(S("1a"));
    zoek->click();
    EXPECT_EQ(klassen->Klassenperiode(), kpSchooljaar);
    EXPECT_EQ(klassen->CDSVWOKlas()->FieldByName(S("VWK_ID"))->AsInteger(), 7703);
    // Three ways to fail: 0 is a number but not a valid one, XYZ cannot be read as hexadecimal,
    // and FFFF (65535) is valid but belongs to no course.
    const struct
    {
        const char* Nummer;
        const char* Fout;
    } cases[] = {
        {"0", "Ongeldig cursusnummer: 0"},
        {"XYZ", "Ongeldig cursusnummer: XYZ"},
        {"FFFF", "Er zijn voor het geselecteerde schooljaar geen cursussen beschikbaar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nummer);
        FDialogs.Clear();
        FDialogs.ExpectInput(S(c.Nummer));
        zoek->click();
        EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Cursusnummer:"), S(c.Fout)}));
    }
    // A course of the year before is not in the list of this school year.
    FDialogs.Clear();
    // 17C79 is 97401 in decimal. This number does lead to a course, but its class is not among
    // those shown, hence another message than for FFFF.
    FDialogs.ExpectInput(S("17C79"));
    zoek->click();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Cursusnummer:"), S("Kon cursusnummer 17C79 niet vinden in de getoonde lijst")}));
    // Nothing typed: nothing happens.
    FDialogs.Clear();
    // An empty answer must end the search without a message, so the prompt is the only text
    // recorded.
    FDialogs.ExpectInput(S(""));
    zoek->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Cursusnummer:")});
    FDialogs.Clear();
}

// The actions run one after the other on class 7704. Their effect is read from the database each
// time, and the calls themselves are compared at the end.
TEST_F(VwoklasschermTest, TheLessonActionsRunTheServersJobsOnTheClass)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7704));
    // The calendar entry comes with its screen.
    EXPECT_TRUE(Enabled(klassen, "ALessenUitRecept"));
    EXPECT_FALSE(Enabled(klassen, "AKalender"));
    EXPECT_TRUE(Control<QToolButton>(klassen, "BKlasKopieren")->isEnabled());

    Trigger(klassen, "ALokaalZonderLokaal");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Standaard lokaal is met succes gekopieerd naar de lessen")});
    FDialogs.Clear();
    // Both lessons carry room 98402, the default room that goes along in the job's data.
    EXPECT_EQ(Rows(S("SELECT VWL_ID, VWL_LOKAAL_FK FROM VWOLESMOMENT WHERE VWL_KLAS_FK = 7704 ORDER BY VWL_ID")),
              (QStringList{S("7707|98402"), S("7708|98402")}));
    // One lesson gets another room and one gets none, so that the two room actions give different
    // results: the first may fill only 7708, the second must overwrite 7707 too.
    Exec(S("UPDATE VWOLESMOMENT SET VWL_LOKAAL_FK = 98401 WHERE VWL_ID = 7707"));
    Exec(S("UPDATE VWOLESMOMENT SET VWL_LOKAAL_FK = NULL WHERE VWL_ID = 7708"));
    Trigger(klassen, "ALokaalZonderLokaal");
    EXPECT_EQ(Rows(S("SELECT VWL_ID, VWL_LOKAAL_FK FROM VWOLESMOMENT WHERE VWL_KLAS_FK = 7704 ORDER BY VWL_ID")),
              (QStringList{S("7707|98401"), S("7708|98402")}));
    Trigger(klassen, "ALokaalAlleLessen");
    EXPECT_EQ(Rows(S("SELECT VWL_ID, VWL_LOKAAL_FK FROM VWOLESMOMENT WHERE VWL_KLAS_FK = 7704 ORDER BY VWL_ID")),
              (QStringList{S("7707|98402"), S("7708|98402")}));
    FDialogs.Clear();

    // Tuesday evening lessons: bit 14 + 1.
    Trigger(klassen, "ALesdagenNagaan");
    EXPECT_EQ(Value(S("SELECT IMV_LESDAGEN FROM VWOINGMODULEVARIANT WHERE IMV_ID = 97404")).toInt(), 1 << 15);
    EXPECT_EQ(FDialogs.Texts(), QStringList());

    // Recounts the pupils of both module variants of the class. Variant 26 has none and must show
    // 0. For 97404 the expected number is counted by the query below, which leaves out careers
    // with a stop date or with VL_FLAGS 1.
    Trigger(klassen, "AHerberekenen");
    // Bogaert and Francken: one stopped early, one on the waiting list.
    EXPECT_EQ(Rows(S("SELECT IMV_ID, IMV_AANTALLEERLINGEN FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = 7704 "
                     "ORDER BY IMV_ID")),
              (QStringList{S("26|0"),
                           S("97404|%1").arg(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = 97404 "
                                                     "AND VL_STOPZETTINGSDATUM IS NULL AND VL_FLAGS <> 1")).toInt())}));

    Trigger(klassen, "AMemoLesuren");
    // The comparison is with a list of one row, so a second memo for the class would fail it too.
    EXPECT_EQ(Rows(S("SELECT VKM_SOORT, VKM_MEMO FROM VWOKLASMEMO WHERE VKM_KLAS_FK = 7704")),
              QStringList{S("KAL|Dinsdag 19:00 - 21:30")});

    // The first value of job 351 tells the room actions apart: 0 for lessons without a room, 1 for
    // all lessons. The first action ran twice, hence two equal lines. Job 373 gets the module
    // variants of the class, the others the class itself.
    EXPECT_EQ(FJobs, (QStringList{S("351:-1:0,7704,98402"), S("351:-1:0,7704,98402"), S("351:-1:1,7704,98402"),
                                  S("352:0:1,7704"), S("373:-1:26,97404"), S("328:-1:7704")}));
}

TEST_F(VwoklasschermTest, TheLessonTimeCheckReportsEachModuleVariant)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7703));
    Trigger(klassen, "ALestijdenNagaan");
    // Fatal, because the lines below read the last dialog and need one to exist.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    // Only the beginning is compared: the module's name and the hours filled in against those
    // required, 6 of 108. What follows in the message is left open.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("*** Module NT2A1-26 ***\r\nEr zijn  6,00 uren ingevuld van de 108,00.")))
        << FDialogs.Last().Text.toStdString();
    FDialogs.Clear();
}

// The refusal is tested on two levels: the screen has to switch its action off, and the server has
// to reject a deletion that never passed through the screen.
TEST_F(VwoklasschermTest, AClassDavinciKnowsIsNotDeletedByTheScreenNorByTheServer)
{
    Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_STATUSOBJECT) "
           "VALUES (98490, 7701, 1003, 7705, 3)"));
    // Refers to the DISCIMUSID row inserted just above, which itself hangs on data 7705 and not on
    // the class number 7703.
    Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_DISCIMUSID_FK, WC_SCHOOL_FK) VALUES (98490, 1008, 98490, 7701)"));
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7703));
    EXPECT_FALSE(klassen->MagVerwijderen());
    EXPECT_FALSE(Enabled(klassen, "AVerwijderen"));
    // The call log of the class shows the call of its lesson.
    bool getoond = false;
    // The expectations stand inside the handler and would go unnoticed if the dialog never opened.
    // The flag getoond proves that they ran.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        getoond = true;
        EXPECT_EQ(d.Header(), S("Davinci communicatie voor klas NT2-A1-MA Nederlands tweede taal A1 maandagavond"));
        EXPECT_EQ(d.CDSCalls()->ProvName(), S("DSPDavinciKlas"));
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("VWK_ID"))->Value().toInt(), 7703);
        EXPECT_EQ(d.CDSCalls()->RecordCount(), 1);
        // Ends the modal loop; without a result the action that opened the dialog would not
        // return.
        d.SetModalResult(mrCancel);
    });
    Trigger(klassen, "ADavinciCommunicatie");
    EXPECT_TRUE(getoond);
    // Reset, or the second dialog would pass on the strength of the first.
    getoond = false;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        getoond = true;
        EXPECT_EQ(d.Header(), S("Davinci cursisten communicatie voor klas NT2-A1-MA Nederlands tweede taal A1 maandagavond"));
        // This dialog's query also takes the school as a parameter, next to what limits it to the
        // class.
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("SC_ID"))->Value().toInt(), 7701);
        // The demo's placement of Sofie Aydin in the class, refused by Davinci.
        EXPECT_EQ(d.CDSCalls()->RecordCount(), 1);
        d.SetModalResult(mrCancel);
    });
    Trigger(klassen, "ADavinciCursisten");
    EXPECT_TRUE(getoond);
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7704));
    // The action follows the selected class: 7704 may be deleted while 7703 may not.
    EXPECT_TRUE(Enabled(klassen, "AVerwijderen"));

    // The server refuses it whichever way the deletion comes.
    TQumoClientDataSet direct(S("DSPVWOKlasFiche"));
    // A dataset of its own on the server's connection goes round the screen and its disabled
    // action, so only the server's rule can stop the deletion.
    direct.SetConnection(FServer.Connection());
    direct.ParamByName(S("VWK_ID"))->SetValue(7703);
    direct.Open();
    ASSERT_EQ(direct.RecordCount(), 1);
    try {
        direct.Delete();
        // Reached only when the server lets the deletion through. The catch below checks the text
        // too, so that a refusal for another reason does not count.
        FAIL() << "deleted";
    } catch (const EServerError& e) {
        EXPECT_TRUE(e.Message().contains(S(Vwoklasjobs::KlasMetDavinciRefused))) << e.Message().toStdString();
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLAS WHERE VWK_ID = 7703")).toInt(), 1);

    // A class Davinci does not know goes, with its links.
    Exec(S("INSERT INTO VWOKLAS (VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_INSTELLING_FK, VWK_VESTIGINGSPLAATS_FK, "
           "VWK_VAN, VWK_TOT) VALUES (98491, 'LEEG', 'Lege klas', 7701, 7701, '2026-10-01', '2026-12-20')"));
    // Gives the class a link to a training variant, so the deletion is tried on a class that other
    // rows refer to.
    Exec(S("INSERT INTO VWOKLASOPLEIDING (VKO_ID, VKO_INGOPLEIDINGVARIANT_FK, VKO_KLAS_FK) VALUES (98491, 97403, 98491)"));
    // The class was added after the list had been read, so the list has to be fetched again before
    // it can be located.
    klassen->CDSVWOKlas()->Reopen();
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 98491));
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(klassen, "AVerwijderen");
    FDialogs.Clear();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLAS WHERE VWK_ID = 98491")).toInt(), 0);
}

// Linking and unlinking write to the database at once: the rows are compared right after each
// click, with no save action in between.
TEST_F(VwoklasschermTest, ThePageOfTrainingVariantsLinksThoseOfTheLocation)
{
    // A training variant of 2026-2027 at Zonnedal that the Dutch class is not
    // given for yet.
    Exec(S("INSERT INTO VWOINGOPLEIDINGSVARIANT (CIO_ID, CIO_INSTELLING_FK, CIO_VWOOPLEIDINGSVARIANT_FK, CIO_VAN, CIO_TOT, "
           "CIO_VWOVESTIGINGSPLAATS_FK, CIO_DAVINCIKLAAR) VALUES (98492, 7701, 97402, '2026-09-01', '2027-06-30', 98401, '+')"));
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7703));
    klassen->Pages()->setCurrentIndex(1);
    EXPECT_EQ(klassen->CDSOpleidingen()->RecordCount(), 1);
    // The class is not edited here.
    EXPECT_FALSE(Enabled(klassen, "AWijzigen"));
    QStringList aangeboden;
    // Set before the button is clicked, since the click opens the dialog and returns after OK. The
    // ids offered are collected here and compared afterwards.
    Modaldialogs::OnModal<TVWOSelectIngopleidingForm>([&](TVWOSelectIngopleidingForm& dialog) {
        aangeboden << dialog.windowTitle();
        TQumoClientDataSet& ds = *dialog.CDSOpleidingen();
        for (ds.First(); !ds.Eof(); ds.Next())
            aangeboden << ds.FieldByName(S("CIO_ID"))->AsString();
        ASSERT_TRUE(ds.Locate(S("CIO_ID"), 98492));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    Control<QPushButton>(klassen, "BNieuweOpleiding")->click();
    // Those of the class's period (not those of 2025-2026 nor 2027-2028).
    EXPECT_EQ(aangeboden, (QStringList{S("Selecteer de ingerichte opleiding"), S("97403"), S("97404"), S("98492")}));
    EXPECT_EQ(Rows(S("SELECT VKO_INGOPLEIDINGVARIANT_FK FROM VWOKLASOPLEIDING WHERE VKO_KLAS_FK = 7703 ORDER BY 1")),
              (QStringList{S("97403"), S("98492")}));
    // The same one again is refused.
    Modaldialogs::OnModal<TVWOSelectIngopleidingForm>([&](TVWOSelectIngopleidingForm& dialog) {
        // 97403 is the link the class had from the start. Choosing it again must give a message
        // and no second row.
        ASSERT_TRUE(dialog.CDSOpleidingen()->Locate(S("CIO_ID"), 97403));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    Control<QPushButton>(klassen, "BNieuweOpleiding")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De ingerichte opleiding is reeds gekoppeld aan de klas")});
    FDialogs.Clear();
    ASSERT_TRUE(klassen->CDSOpleidingen()->Locate(S("VKO_INGOPLEIDINGVARIANT_FK"), 98492));
    Control<QPushButton>(klassen, "BVerwijderOpleiding")->click();
    // Unlinking asks no question, unlike the deletion of a class.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Rows(S("SELECT VKO_INGOPLEIDINGVARIANT_FK FROM VWOKLASOPLEIDING WHERE VKO_KLAS_FK = 7703")),
              QStringList{S("97403")});
}

TEST_F(VwoklasschermTest, TheFreeFieldsCarryTheInstitutionsLabels)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    EXPECT_EQ(Control<QLabel>(klassen, "VELD1")->text(), S("Handboek"));
    EXPECT_EQ(Control<QLabel>(klassen, "DAT1")->text(), S("Infoavond"));
    EXPECT_EQ(Control<QLabel>(klassen, "VELD2")->text(), S("Vrij veld 2"));
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7703));
    EXPECT_EQ(Control<QLineEdit>(klassen, "EDVrijVeld1")->text(), S("Nederlands in gang A1"));
    EXPECT_EQ(Control<TQumoLookupEdit>(klassen, "LUOpenKlas")->GetLookupID(), 98401);
    // Removes the open screen, so that the next one reads the labels again and meets the row added
    // below.
    delete klassen;
    // A label of no field is named.
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
           "VALUES (98490, 7701, 'KLVVC', 'VELD9', 'Onbekend')"));
    // Open() is not used here. The message may come while the screen opens or while the
    // institution is selected, so both steps run as actions and only the texts of the dialogs are
    // checked.
    QPointer<TQumoForm> form;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasForm")); });
    if (form && dynamic_cast<TQumoDBForm*>(form.data())->MasterBrowserSource())
        Qumodlg::RunAction([&] {
            dynamic_cast<TQumoDBForm*>(form.data())->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum);
        });
    // Looks for this one message among the others that may have been shown.
    EXPECT_TRUE(FDialogs.Texts().contains(S("Kon label \"VELD9\" niet vinden."))) << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
}

TEST_F(VwoklasschermTest, TheOverviewPrintsTheClassesOfThePeriod)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    QStringList rapporten;
    // Name and file are joined into one text, so a failed comparison shows which report has which
    // file.
    for (const TQumoReportDef& def : klassen->ReportDefs())
        rapporten << def.Name + S("=") + def.FileName;
    EXPECT_EQ(rapporten, (QStringList{S("Overzicht klassen=VWOOverzichtKlassen.arf"),
                                      S("Lesuren Cursist=VWOLesurenCursist.arf")}));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* rapport : {"Overzicht klassen", "Lesuren Cursist"}) {
        SCOPED_TRACE(rapport);
        QStringList params;
        // The hook keeps the parameters that the report is given. It refers to a variable of this
        // round and is therefore taken away again after the export.
        klassen->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        klassen->ReportExport(S(rapport), S("PDF"), dir.filePath(S("klassen.pdf")), false);
        // No location filter is set, which is passed on as -1. The dates are those of the school
        // year, the period with which the screen opened.
        for (const QString& verwacht : {S("IS_ID=7701"), S("VP_ID=-1"), S("Begindatum=01/09/2026"),
                                        S("EindDatum=31/08/2027")})
            EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
        klassen->OnGetPrintParams = nullptr;
        const QString tekst = Pdftext::Text(dir.filePath(S("klassen.pdf")));
        // The text is read back from the PDF, so it is the printed result that has to hold the two
        // classes and leave the third out.
        EXPECT_TRUE(tekst.contains(S("NT2-A1-MA"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("Spaans 1 dinsdagavond"))) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(S("KOOK-ZA"))) << tekst.toStdString();
    }
    // The two lists of the city's own database.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'DBPAR', 'MTWRK', 'CLASS' FROM PARMTAB"));
    // The parameters are held in memory, so the new row counts only after they have been loaded
    // again.
    FDM->LoadDBParams();
    // A second screen is opened after the reload and must offer four reports where the first had
    // two. The added ones come last, at positions 2 and 3.
    auto* vendal = Open();
    ASSERT_NE(vendal, nullptr);
    EXPECT_EQ(vendal->ReportDefs().size(), 4);
    EXPECT_EQ(vendal->ReportDefs().at(2).Name, S("Overzicht klassen controle (class)"));
    EXPECT_EQ(vendal->ReportDefs().at(3).FileName, S("VWOOverzichtKlassen_class_materialen.arf"));
}

// Works with direct connections of two users and without a screen, so the server alone decides.
TEST_F(VwoklasschermTest, TheServerChecksTheScreensRightsOnEveryWriteAndJob)
{
    // The two users differ only in their number for the class screen: with 1 a change must be
    // refused, with 15 it must go through.
    FServer.CreateUser(S("lezer"), {{S("TVWOKlasForm"), 1}});
    FServer.CreateUser(S("secretaris"), {{S("TVWOKlasForm"), 15}});
    // Logs in as the given user and changes the seats of class 7704 from 16 to 12. The exception
    // of a refusal is left to the caller.
    const auto wijzig = [&](const char* user) {
        TQumoClientDataSet ds(S("DSPVWOKlasFiche"));
        ds.SetConnection(FServer.Login(S(user)));
        ds.ParamByName(S("VWK_ID"))->SetValue(7704);
        ds.Open();
        ds.Edit();
        ds.FieldByName(S("VWK_MAXLEERLINGEN"))->SetAsInteger(12);
        ds.Post();
    };
    EXPECT_THROW(wijzig("lezer"), EServerError);
    // Shows that the refused change left nothing behind, which the exception alone does not prove.
    EXPECT_EQ(Value(S("SELECT VWK_MAXLEERLINGEN FROM VWOKLAS WHERE VWK_ID = 7704")).toInt(), 16);
    wijzig("secretaris");
    EXPECT_EQ(Value(S("SELECT VWK_MAXLEERLINGEN FROM VWOKLAS WHERE VWK_ID = 7704")).toInt(), 12);
    // The class's jobs need the right to change classes too.
    EXPECT_THROW(Serverjobs::ExecuteJob(*FServer.Login(S("lezer")), Vwoklasjobs::JobLesdagen, 0, Serverjobs::CreateJobData({1, 7704})),
                 EServerError);
    // The same data as for the refused user, so the difference can lie only in the rights.
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*FServer.Login(S("secretaris")), Vwoklasjobs::JobLesdagen, 0, Serverjobs::CreateJobData({1, 7704})));
}

// The one-class screen gets its class from the data source of the class screen and not from a
// choice of its own.
TEST_F(VwoklasschermTest, TheOneClassScreenShowsTheClassOfItsMaster)
{
    auto* klassen = Open();
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7704));
    QPointer<TQumoForm> form;
    // The data source passed last is the master. It belongs to the class screen, which therefore
    // has to stay open as long as the fiche is used.
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(klassen, S("TVWOFicheKlasForm"), klassen->DSVWOKlas()); });
    auto* fiche = dynamic_cast<TVWOFicheKlasForm*>(form.data());
    ASSERT_NE(fiche, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(fiche->Caption(), S("Struc VWO: Fiche Klas"));
    EXPECT_EQ(fiche->TabCaption(), S("Fiche klas"));
    EXPECT_EQ(Codes(*fiche->CDSVWOKlas()), QStringList{S("7704")});
    // isVisibleTo tells whether the panel would show if the fiche did, so the answer does not
    // depend on the fiche being on the screen.
    EXPECT_FALSE(Control<QWidget>(fiche, "PNTop")->isVisibleTo(fiche));
    // It follows its master.
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7703));
    // Moving the master's cursor is enough: the fiche has to fetch the new class by itself,
    // without being reopened here.
    EXPECT_EQ(Codes(*fiche->CDSVWOKlas()), QStringList{S("7703")});
}

} // namespace
