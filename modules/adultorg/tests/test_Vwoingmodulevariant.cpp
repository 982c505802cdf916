// The organised module variants of a class on the demo school's centre (CVO
// Zonnedal), opened by the link "Modulevarianten" of the class screen: the
// tabs and calculated texts, the defaults of a new variant (the first of a
// class and the next one), the registration moment and its read-only state,
// Davinci readiness, the cancellation questions with job 364 run after the
// save (and a refusal taking the date away), the teacher copied to the
// lessons, the Davinci consult queued, Document 3B, the server jobs as the
// server receives them, the deletion the server refuses and the print.

#include "Frmvwoingmodulevariant.h"
#include "Frmvwoklas.h"
#include "Regadultorg.h"
#include "adultorg/Vwoimvjobs.h"
#include "adultorg/Vwoklasjobs.h"
#include "adultorg/Vworeceptjobs.h"
#include "Dlgvwolesuitrecept.h"
#include "Modaldialogs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QComboBox>
#include <QTimeEdit>

// GoogleTest finds PrintTo through the namespace of the argument type, so the overloads stand
// where Qt declares QString. Without them a failed comparison would list the string as a container
// of characters.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Strings are parted by " | ", so a failure on FDialogs.Texts() or Rows() stays readable. An empty
// list and a list holding one empty string both print as {}.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// Open selects this row in the master browser before it looks for a class.
constexpr int cCentrum = 7701;
// The Dutch class of 2026-2027 and its variant (ready for Davinci, with a
// Davinci id and a past registration moment); the Spanish one.
constexpr int cKlasNT2 = 7703;
// Several SQL texts and expected job strings spell out 97403 and 97404 instead of using the
// constants, so a new id has to be changed there too. Mind that 97403 also occurs as the key of a
// training variant in another table (VKO_INGOPLEIDINGVARIANT_FK).
constexpr int cIMVNT2 = 97403;
constexpr int cKlasSpaans = 7704;
constexpr int cIMVSpaans = 97404;

// The whole cancellation question is one of two openings plus cAflasSlot, and the tests compare it
// exactly, line breaks included. This opening goes with a last value of 0 in the data of job 364,
// the next one with 1.
const QString cAflasVoorStart = S("De aflasdatum valt voor de startdatum van de cursus.\r\nHierdoor zullen alle loopbanen "
                                  "en participaties die gekoppeld zijn aan deze cursus verwijderd worden.");
// Expected for a date after the start, and with the accounting link also for a date before it.
const QString cAflasNaStart = S("Volgende acties zullen automatisch worden uitgevoerd:\r\n-Voor alle loopbanen:\r\n   "
                                "-wordt de einddatum aangepast\r\n   -wordt de status plaatsing op uitgeschreven "
                                "geplaatst\r\n   -wordt de financierbaarheid op neen gezet.");
// Starts with its own line break, so it is glued to either opening without a separator. Its
// closing words are the part that the tests hand to ExpectQuestion.
const QString cAflasSlot = S("\r\nIndien er in de klas enkel afgelaste modulevarianten zitten krijgt de klas een "
                             "afgelast kenmerk.\r\nHet vinkje 'inschrijven mag' wordt dan uitgevinkt.\r\nBent u zeker?");

// Fixture for the tests that need the demo server. PrepareServer wraps the server's job handlers
// so that each call is noted in FJobs, Open walks through the class screen to the variants, and
// the small helpers read either the form's record (Veld) or the stored row (Db). The wrapped
// handlers keep a pointer to the fixture, so they may not run after it is gone.
class VwoingmodulevariantTest : public TModuleTest
{
protected:
    VwoingmodulevariantTest() : TModuleTest("VwoingmodulevariantTest") {}

    // The three registrations must come first: the loop fetches handlers that already exist and
    // puts a wrapped one back under the same number.
    void PrepareServer() override
    {
        Vwoklasjobs::RegisterVwoklasJobs(FServer.Server());
        Vwoimvjobs::RegisterVwoimvJobs(FServer.Server());
        Vworeceptjobs::RegisterVworeceptJobs(FServer.Server());
        // The server's jobs record what they receive; job 364 fails on demand.
        for (int job : {Vwoklasjobs::JobLesdagen, Vwoimvjobs::JobVerwerkenLesmomenten,
                        Vwoimvjobs::JobDoc3BUitLesmomenten, Vwoimvjobs::JobAflassing,
                        Vwoimvjobs::JobAfstandsLestijden, Vworeceptjobs::JobLesmomentenUitRecept}) {
            // The handler is held by value, so whatever else it carries goes back as it was; only
            // Execute is replaced. The old Execute is copied out beforehand, since the new one has
            // to call it.
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            const auto execute = handler.Execute;
            // The job number and the old function are captured by value because both are locals of
            // one loop pass. FJobs and FAflassingFaalt are reached through this, so a test can
            // change the flag after the handler was installed.
            handler.Execute = [this, job, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
                QStringList values;
                for (const QVariant& v : data.toList())
                    values << v.toString();
                // The form is "job:jobID:values": job 352 with id 0 and the data 0 and 97403
                // becomes "352:0:0,97403". It is noted before anything can fail, so a refused or
                // failing call is in the list too.
                FJobs << S("%1:%2:").arg(job).arg(jobID) + values.join(u',');
                // Throws before the real handler starts, so a forced failure leaves the careers
                // untouched.
                if (job == Vwoimvjobs::JobAflassing && FAflassingFaalt)
                    Qumoutils::RaiseServerError(S("Aflassing mislukt"));
                // The real job still runs, which lets the tests check its effect in the database
                // besides the data it was given.
                return execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, handler);
        }
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("adultorg");
    }

    // The class screen on the centre, on the class, and its link.
    TVWOIngModuleVariantForm* Open(int klas)
    {
        // A QPointer turns null when the form is destroyed, for instance while the action is still
        // running; the cast below then gives nullptr instead of a dangling pointer.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasForm")); });
        auto* klassen = dynamic_cast<TVWOKlasForm*>(form.data());
        // An ASSERT macro cannot be used in a function that returns a value. Open therefore notes
        // the failure with the dialog texts and returns nullptr, and the tests put their own
        // ASSERT_NE on the result.
        EXPECT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!klassen)
            return nullptr;
        EXPECT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        // Ids from 98000 up to and including 98599 are sought in the period kpVolgend. The class
        // 98691 that a test below inserts is past that range and is sought in the period the
        // screen opens with.
        if (klas >= 98000 && klas < 98600)
            klassen->SetKlassenperiode(kpVolgend);
        EXPECT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), klas));
        // Kept for checks on the class screen after the link was followed. A second Open in the
        // same test replaces it by the newer screen.
        FKlassen = klassen;
        QPointer<TQumoForm> link;
        // The link works from the current record of the class screen, so the Locate above has to
        // succeed first.
        Qumodlg::RunAction([&] { link = klassen->OpenFormLink(S("Modulevarianten")); });
        auto* imv = dynamic_cast<TVWOIngModuleVariantForm*>(link.data());
        EXPECT_NE(imv, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return imv;
    }

    // Both the object name and the type must match. A control that is not found is reported with
    // its name and comes back as nullptr, which callers that use the result directly do not check.
    template <class T>
    static T* Control(QWidget* form, const char* name)
    {
        auto* control = form->findChild<T*>(S(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // The date fields are reached as QLineEdit as well, so dates are typed as day/month/year:
    // "01/12/2026" is the first of December.
    static void Type(QWidget* form, const char* name, const QString& text)
    {
        auto* edit = Control<QLineEdit>(form, name);
        if (edit)
            Typing::Type(edit, text);
    }

    // Reads the current record of the form's dataset, including edits that are not saved yet. Db
    // below reads the stored row instead; the two differ until a save.
    static QString Veld(TVWOIngModuleVariantForm* imv, const char* name)
    {
        return imv->CDSIngModuleVariant()->FieldByName(S(name))->AsString();
    }

    // Goes to the table past the form, so it proves what was really saved. A null column comes out
    // equal to QString(), which is how the tests see that no cancellation date was stored.
    QString Db(int imv, const char* column)
    {
        return Value(S("SELECT %1 FROM VWOINGMODULEVARIANT WHERE IMV_ID = %2").arg(S(column)).arg(imv)).toString();
    }

    // A career of a participant in the variant.
    void Loopbaan(int id, int imv)
    {
        // MIN borrows the lowest enrolment and makes the SELECT give exactly one row. The end date
        // 2027-01-25 and the flags 8 are the starting values that a later test sees change to
        // 2026-12-15 and 0.
        Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VAN, VL_TOT, VL_FLAGS) "
               "SELECT %1, MIN(VWI_ID), %2, '2026-09-07', '2027-01-25', 8 FROM VWOINSCHRIJVING")
                 .arg(id)
                 .arg(imv));
    }

    // In the order in which the server received the calls. A test that goes through several rounds
    // clears it in between, so that a size of 1 means one call in that round.
    QStringList FJobs;
    // Read by the wrapped handler at each call of job 364, so it works from the moment a test sets
    // it.
    bool FAflassingFaalt = false;
    // Not owned: it turns null when the class screen is closed.
    QPointer<TVWOKlasForm> FKlassen;
};

// Both functions are static, so a plain TEST without server or form is enough.
TEST(VwoingmodulevariantTexts, LessonDaysAndRegistrationMoment)
{
    // The samples fit a bit number of 7 times the part of the day plus the weekday, with Monday as
    // 0: bit 3 is Thursday morning, bit 7 Monday afternoon, bit 14 Monday evening and bit 20
    // Sunday evening. The text goes by weekday and not by bit, so bit 14 comes before bit 3 here.
    EXPECT_EQ(TVWOIngModuleVariantForm::LesdagenAsString((1 << 14) | (1 << 3)), S("Ma AV,Do VM"));
    EXPECT_EQ(TVWOIngModuleVariantForm::LesdagenAsString(0), QString());
    EXPECT_EQ(TVWOIngModuleVariantForm::LesdagenAsString((1 << 0) | (1 << 7) | (1 << 20)), S("Ma VM,Ma NM,Zo AV"));
    // The moment lies about a third into the period. From 1 September, 30 November is 90 days on
    // and 1 December 91, and both give day 30, 1 October; 2 December is 92 days on and gives day
    // 31, 2 October.
    const struct
    {
        QDate Tot;
        QDate Moment;
    } cases[] = {
        {QDate(2026, 11, 30), QDate(2026, 10, 1)},
        {QDate(2026, 12, 1), QDate(2026, 10, 1)},
        {QDate(2026, 12, 2), QDate(2026, 10, 2)},
    };
    // The end date is added to the message because the one check serves all rows of the table.
    for (const auto& c : cases)
        EXPECT_EQ(TVWOIngModuleVariantForm::Registratiemoment(QDate(2026, 9, 1), c.Tot), c.Moment) << c.Tot.toString().toStdString();
}

// Follows the screen from opening to a second opening: calculated texts, tabs, the ticks of the
// lesson days, Document 3B that is open only on its own tab, and a label code without a matching
// label.
TEST_F(VwoingmodulevariantTest, TheClassLinkShowsTheVariantsOfTheClass)
{
    auto* imv = Open(cKlasNT2);
    ASSERT_NE(imv, nullptr);
    EXPECT_EQ(imv->Caption(), S("Struc VWO: Ingerichte modulevarianten"));
    TQumoClientDataSet& ds = *imv->CDSIngModuleVariant();
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(Veld(imv, "IMV_ID"), S("97403"));
    EXPECT_EQ(Veld(imv, "IMV_LESMOMENT"), S("Ma AV,Do VM"));
    EXPECT_EQ(Veld(imv, "IMV_CURSUSNUMMER"), S("0000017C7B"));
    // The expected name comes from the staff table, so the test does not depend on who staff
    // member 3 is in the demo data.
    EXPECT_EQ(Veld(imv, "IMV_LESGEVER"), Value(S("SELECT PS_VOORNAAM || ' ' || PS_NAAM FROM PERSONEEL WHERE PS_ID = 3")).toString());
    EXPECT_EQ(Control<QLabel>(imv, "LVerificatieStatus")->text(), S("Verificatiestatus: GOED"));
    EXPECT_EQ(Control<QLabel>(imv, "LVerificatieDatum")->text(), S("Verificatiedatum: 15/11/2026"));
    EXPECT_FALSE(Control<QLabel>(imv, "LVerificatieStatus")->isHidden());
    EXPECT_EQ(Control<QLabel>(imv, "VELD1")->text(), S("Handboek cursus"));
    EXPECT_EQ(Control<TQumoLookupEdit>(imv, "LUModuleVariant")->Text(), S("Nederlands tweede taal A1 breakthrough"));
    // The module variant of a saved record is fixed; the next test shows that the control opens
    // only during an insert.
    EXPECT_FALSE(Control<TQumoLookupEdit>(imv, "LUModuleVariant")->isEnabled());
    // The lessons hold 6 lesson periods, none at a distance.
    EXPECT_EQ(Veld(imv, "VWLT_ALESMOMENTEN"), S("2"));
    EXPECT_EQ(Veld(imv, "VWLT_ANTAFST"), S("2"));
    QStringList tabs;
    for (int i = 0; i < imv->Pages()->count(); ++i)
        tabs << imv->Pages()->tabText(i);
    // The order matters below: index 4 is used to open the tab of Document 3B.
    EXPECT_EQ(tabs, (QStringList{S("Algemeen"), S("Extra info"), S("Opleidingskompas"), S("Lesdagen"),
                                 S("Lesverdeling/Doc 3B"), S("Vrije velden")}));
    EXPECT_EQ(imv->Pages()->currentIndex(), 0);
    // Monday evening and Thursday morning are ticked on the lesson days.
    EXPECT_TRUE(Control<TQumoDBCheckFlags>(imv, "CBLesdag14")->isChecked());
    // The number in the control's name is the bit in IMV_LESDAGEN, so CBLesdag3 stands for 1 << 3.
    EXPECT_TRUE(Control<TQumoDBCheckFlags>(imv, "CBLesdag3")->isChecked());
    EXPECT_FALSE(Control<TQumoDBCheckFlags>(imv, "CBLesdag0")->isChecked());

    // Document 3B is read only while its tab shows.
    EXPECT_FALSE(imv->CDSDoc3B()->Active());
    // Changing the tab is what opens the dataset; nothing else in this test asks for the data.
    imv->Pages()->setCurrentIndex(4);
    ASSERT_TRUE(imv->CDSDoc3B()->Active());
    EXPECT_EQ(imv->CDSDoc3B()->RecordCount(), 1);
    EXPECT_EQ(imv->CDSDoc3B()->FieldByName(S("VD3_LESGEVER"))->AsString(), Veld(imv, "IMV_LESGEVER"));
    // A new line: the teacher chosen is its titular teacher too.
    imv->CDSDoc3B()->Append();
    // Only the teacher is chosen; the screen has to fill VD3_TITULARIS_FK by itself.
    Control<TQumoLookupEdit>(imv, "LUDoc3BLesgever")->SetLookupID(3);
    EXPECT_EQ(imv->CDSDoc3B()->FieldByName(S("VD3_TITULARIS_FK"))->AsInteger(), 3);
    Type(imv, "EDDoc3BUren", S("12"));
    // The post of the detail line reaches the table at once, without "ABewaren" of the form: one
    // line from the demo data plus this one makes 2.
    imv->CDSDoc3B()->Post();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGMODULEVARDOC3B WHERE VD3_VWOINGMODULEVARIANT_FK = 97403")).toInt(), 2);
    imv->Pages()->setCurrentIndex(0);
    EXPECT_FALSE(imv->CDSDoc3B()->Active());

    // A free-field label the panel does not have.
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
           "VALUES (98699, 7701, 'IMVVC', 'VELD9', 'Onbekend')"));
    // FDialogs keeps its texts until they are cleared. The labels are filled on opening, hence the
    // second Open after the row was inserted.
    FDialogs.Clear();
    auto* opnieuw = Open(cKlasNT2);
    ASSERT_NE(opnieuw, nullptr);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Kon label \"VELD9\" niet vinden."))) << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
}

// Saves a first variant, whose defaults come from the class, and then starts a second one to see
// which values it copies from the first.
TEST_F(VwoingmodulevariantTest, TheFirstVariantOfAClassTakesTheClassAndTheNextTheLastVariant)
{
    // A class of the Dutch training without variants.
    Exec(S("INSERT INTO VWOKLAS (VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_INSTELLING_FK, VWK_VESTIGINGSPLAATS_FK, "
           "VWK_VAN, VWK_TOT, VWK_MAXLEERLINGEN) VALUES (98691, 'NT2-NIEUW', 'Nieuwe klas', 7701, 7701, "
           "'2026-09-01', '2026-11-30', 14)"));
    // Here 97403 is the training variant and not cIMVNT2. The saved record must get it as
    // IMV_INGOPLEIDINGSVARIANT_FK, and it limits the module variants on offer to one.
    Exec(S("INSERT INTO VWOKLASOPLEIDING (VKO_ID, VKO_INGOPLEIDINGVARIANT_FK, VKO_KLAS_FK) VALUES (98691, 97403, 98691)"));
    auto* imv = Open(98691);
    ASSERT_NE(imv, nullptr);
    TQumoClientDataSet& ds = *imv->CDSIngModuleVariant();
    EXPECT_TRUE(ds.IsEmpty());
    auto* moduleVariant = Control<TQumoLookupEdit>(imv, "LUModuleVariant");
    EXPECT_FALSE(moduleVariant->isEnabled());
    Trigger(imv, "ANieuw");
    ASSERT_EQ(ds.State(), dsInsert);
    EXPECT_TRUE(moduleVariant->isEnabled());
    // The starting flags when there is no earlier variant. The second insert below shows 6, the
    // value set in the table, so there the flags are copied and not set again.
    EXPECT_EQ(Veld(imv, "IMV_FLAGS"), S("20"));
    EXPECT_EQ(Veld(imv, "IMV_LESDAGEN"), S("0"));
    // The dates and the maximum of 14 come from the class record inserted above.
    EXPECT_EQ(ds.FieldByName(S("IMV_VAN"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds.FieldByName(S("IMV_LESTOT"))->AsDate(), QDate(2026, 11, 30));
    EXPECT_EQ(Veld(imv, "IMV_MAXLEERLINGEN"), S("14"));
    EXPECT_EQ(ds.FieldByName(S("IMV_REGISTRATIEMOMENT"))->AsDate(), QDate(2026, 10, 1));
    // The registration moment follows the Davinci end while inserting.
    Type(imv, "DEDavinciTot", S("01/12/2026"));
    // One day more, from 30 November to 1 December, leaves the moment where it was; the next day
    // moves it. These are the borders of the table in the first test.
    EXPECT_EQ(ds.FieldByName(S("IMV_REGISTRATIEMOMENT"))->AsDate(), QDate(2026, 10, 1));
    Type(imv, "DEDavinciTot", S("02/12/2026"));
    EXPECT_EQ(ds.FieldByName(S("IMV_REGISTRATIEMOMENT"))->AsDate(), QDate(2026, 10, 2));
    // Only the module variants of the class's training are offered.
    EXPECT_EQ(imv->CDSBevoegdeModuleVarianten()->RecordCount(), 1);
    // Choosing the module variant also fills the description and the commercial name.
    moduleVariant->SetLookupID(97401);
    EXPECT_EQ(Veld(imv, "IMV_OMSCHRIJVING"), S("Nederlands tweede taal A1 breakthrough"));
    EXPECT_EQ(Veld(imv, "IMV_COMMERCIELENAAM"), S("Nederlands tweede taal A1 breakthrough"));
    Type(imv, "EDAfkorting", S("NT2-N1"));
    Control<TQumoParamLookupCombo>(imv, "CBFinancieringsbron")->SetLookupID(98601);
    Control<TQumoLookupEdit>(imv, "LULesplaats")->SetLookupID(98401);
    Control<TQumoLookupEdit>(imv, "LULesgever")->SetLookupID(3);
    Type(imv, "EDVrijVeld2", S("Boek A"));
    // Sets bit 14, stored as 16384.
    Control<TQumoDBCheckFlags>(imv, "CBLesdag14")->click();
    Trigger(imv, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    ASSERT_EQ(ds.State(), dsBrowse);
    EXPECT_FALSE(moduleVariant->isEnabled());
    // The new id is read only after the save, when the dataset is back in browse state.
    const QString eerste = Veld(imv, "IMV_ID");
    EXPECT_EQ(Rows(S("SELECT IMV_VWOKLAS_FK, IMV_INGOPLEIDINGSVARIANT_FK, IMV_FLAGS, IMV_REGISTRATIEMOMENT, IMV_LESDAGEN "
                     "FROM VWOINGMODULEVARIANT WHERE IMV_ID = %1")
                       .arg(eerste)),
              QStringList{S("98691|97403|20|2026-10-02|16384")});

    // The next one copies the last, but neither its abbreviation nor its
    // module variant nor its Davinci id.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_DAVINCIID = 98601, IMV_REGISTRATIEMOMENT = '2026-10-05', "
           "IMV_FLAGS = 6 WHERE IMV_ID = %1").arg(eerste));
    // The row was changed behind the form's back, so the form has to read it again before it can
    // serve as the example for the next variant.
    ds.Reopen();
    Trigger(imv, "ANieuw");
    EXPECT_EQ(Veld(imv, "IMV_FLAGS"), S("6"));
    EXPECT_EQ(Veld(imv, "IMV_LESDAGEN"), S("16384"));
    EXPECT_EQ(ds.FieldByName(S("IMV_TOT"))->AsDate(), QDate(2026, 12, 2));
    // Copied and not calculated: the period from 1 September to 2 December would give 2 October.
    EXPECT_EQ(ds.FieldByName(S("IMV_REGISTRATIEMOMENT"))->AsDate(), QDate(2026, 10, 5));
    EXPECT_EQ(Veld(imv, "IMV_LESPLAATS_FK"), S("98401"));
    EXPECT_EQ(Veld(imv, "IMV_LESGEVER_FK"), S("3"));
    EXPECT_EQ(Veld(imv, "IMV_FINANCIERINGSBRON_FK"), S("98601"));
    EXPECT_EQ(Veld(imv, "IMV_VRIJVELD2"), S("Boek A"));
    EXPECT_EQ(Veld(imv, "IMV_AFKORTING"), QString());
    // Asked with IsNull because the text alone does not tell a null key from an empty one.
    EXPECT_TRUE(ds.FieldByName(S("IMV_VWOMODULEVARIANT_FK"))->IsNull());
    EXPECT_TRUE(ds.FieldByName(S("IMV_DAVINCIID"))->IsNull());
    Trigger(imv, "AAnnuleren");
    EXPECT_FALSE(moduleVariant->isEnabled());
}

// The checks build on each other: a moment on the border is refused on the click and on the save,
// a day later it is accepted, then the record is locked, and last a variant that is not ready is
// calculated by the server.
TEST_F(VwoingmodulevariantTest, DavinciReadinessAndTheRegistrationMoment)
{
    auto* imv = Open(cKlasSpaans);
    ASSERT_NE(imv, nullptr);
    TQumoClientDataSet& ds = *imv->CDSIngModuleVariant();
    ASSERT_EQ(Veld(imv, "IMV_ID").toInt(), cIMVSpaans);
    auto* klaar = Control<TQumoDBCheckBox>(imv, "CBDavinciKlaar");
    EXPECT_TRUE(klaar->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(imv, "DERegistratiemoment")->isReadOnly());
    // Not while editing: the moment stays as it is.
    Type(imv, "DEDavinciTot", S("30/06/2027"));
    // The moment follows the Davinci end only while inserting, as the previous test shows. This
    // record already exists, so a new end date leaves it alone.
    EXPECT_EQ(ds.FieldByName(S("IMV_REGISTRATIEMOMENT"))->AsDate(), QDate(2026, 12, 28));
    // 31 March 2013 is the last date that is refused: the moment has to lie after it, so 1 April
    // is the first that passes. The start dates go back with it to keep both periods in order.
    Type(imv, "DERegistratiemoment", S("31/03/2013"));
    Type(imv, "DEDavinciVan", S("01/03/2013"));
    Type(imv, "DELesVan", S("01/03/2013"));
    klaar->click();
    EXPECT_TRUE(FDialogs.Texts().contains(S("Davinci geldt pas voor cursussen waarvan de registratiedatum valt na "
                                            "31/03/2013")))
        << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
    // The test does not settle whether the click left the tick on. It makes sure of "+" so that
    // the save has to do its own check.
    if (Veld(imv, "IMV_DAVINCIKLAAR") != S("+"))
        ds.FieldByName(S("IMV_DAVINCIKLAAR"))->SetAsString(S("+"));
    FDialogs.Clear();
    Trigger(imv, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Davinci geldt pas voor cursussen waarvan de registratiedatum valt na "
                                              "31/03/2013")});
    FDialogs.Clear();
    // A refused save leaves the record in edit, so the test can correct the date and save again.
    EXPECT_EQ(ds.State(), dsEdit);
    Type(imv, "DERegistratiemoment", S("01/04/2013"));
    Trigger(imv, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Db(cIMVSpaans, "IMV_REGISTRATIEMOMENT"), S("2013-04-01"));
    EXPECT_EQ(Db(cIMVSpaans, "IMV_DAVINCIKLAAR"), S("+"));
    // Once ready and past the moment is read-only and Davinci readiness
    // cannot be taken away.
    EXPECT_TRUE(Control<QLineEdit>(imv, "DERegistratiemoment")->isReadOnly());
    EXPECT_FALSE(klaar->isEnabled());
    // "Bereken registratiemoment" is refused then.
    Trigger(imv, "ABerekenRegistratiemoment");
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Registratiemoment is reeds verstreken en mag dus niet meer aangepast worden")});
    FDialogs.Clear();
    // The refusal came before anything was sent to the server.
    EXPECT_EQ(FJobs, QStringList());

    // The order of the checks: the lesson period, then the Davinci period.
    Type(imv, "DELesTot", S("01/01/2013"));
    Type(imv, "DEDavinciTot", S("01/01/2013"));
    Trigger(imv, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De \"les van\" datum moet voor de \"les tot\" datum liggen.")});
    FDialogs.Clear();
    Type(imv, "DELesTot", S("15/06/2027"));
    Trigger(imv, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De \"Davinci van\" datum moet voor de \"Davinci tot\" datum liggen.")});
    FDialogs.Clear();
    Trigger(imv, "AAnnuleren");

    // A variant not ready: job 316 computes the moment on the server.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_DAVINCIKLAAR = '-', IMV_VAN = '2026-09-01', IMV_TOT = '2026-12-02' "
           "WHERE IMV_ID = 97404"));
    // The update went straight to the table, so the form must read the record again or it would
    // still hold the variant as ready.
    ds.Reopen();
    Trigger(imv, "ABerekenRegistratiemoment");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    ASSERT_EQ(FJobs.size(), 1);
    // Only the start of the data is compared; the value after the 4 is left open.
    EXPECT_TRUE(FJobs.first().startsWith(S("316:-1:97404,1,4,"))) << FJobs.first().toStdString();
    // From 1 September to 2 December is 92 days, so day 31. The next check shows that the form has
    // read the result back without a Reopen by the test.
    EXPECT_EQ(Db(cIMVSpaans, "IMV_REGISTRATIEMOMENT"), S("2026-10-02"));
    EXPECT_EQ(ds.FieldByName(S("IMV_REGISTRATIEMOMENT"))->AsDate(), QDate(2026, 10, 2));
}

// Three rounds on one variant with the same date: answered with no, with yes while the job fails,
// and with yes while it succeeds. Each of the first two must leave the variant without a date, or
// the next round would not start equal.
TEST_F(VwoingmodulevariantTest, ACancellationIsConfirmedAndItsJobRunsAfterTheSave)
{
    Loopbaan(98691, cIMVSpaans);
    auto* imv = Open(cKlasSpaans);
    ASSERT_NE(imv, nullptr);
    TQumoClientDataSet& ds = *imv->CDSIngModuleVariant();
    ASSERT_EQ(Veld(imv, "IMV_ID").toInt(), cIMVSpaans);

    // "Neen": saved without a cancellation date, no job.
    Type(imv, "DEAfgelastOp", S("01/09/2026"));
    // The answer must be ready before the trigger, because the question is asked and answered
    // while the action runs.
    FDialogs.ExpectQuestion(mrNo, S("Bent u zeker?"));
    Trigger(imv, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{cAflasVoorStart + cAflasSlot});
    EXPECT_EQ(FDialogs.Records().first().Buttons, (QStringList{S("Ja"), S("Neen")}));
    FDialogs.Clear();
    EXPECT_EQ(ds.State(), dsBrowse);
    // Answering no drops the date but does not stop the save, so the dataset is in browse state.
    EXPECT_EQ(Db(cIMVSpaans, "IMV_AFGELASTOP"), QString());
    EXPECT_EQ(FJobs, QStringList());

    // A job that fails takes the saved date away again and shows its error.
    FAflassingFaalt = true;
    Type(imv, "DEAfgelastOp", S("01/09/2026"));
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    Trigger(imv, "ABewaren");
    // The question comes first and the error of the job second.
    ASSERT_EQ(FDialogs.Texts().size(), 2);
    EXPECT_TRUE(FDialogs.Texts().at(1).contains(S("Aflassing mislukt"))) << FDialogs.Texts().at(1).toStdString();
    FDialogs.Clear();
    EXPECT_EQ(Db(cIMVSpaans, "IMV_AFGELASTOP"), QString());
    EXPECT_TRUE(ds.FieldByName(S("IMV_AFGELASTOP"))->IsNull());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_ID = 98691")).toInt(), 1);
    FAflassingFaalt = false;
    // The failed call was noted as well and would spoil the count of the next round.
    FJobs.clear();

    // Before the start: mode 0, the careers go; the class is marked.
    Type(imv, "DEAfgelastOp", S("01/09/2026"));
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    Trigger(imv, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{cAflasVoorStart + cAflasSlot});
    FDialogs.Clear();
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_TRUE(FJobs.first().startsWith(S("364:0:97404,"))) << FJobs.first().toStdString();
    // The 0 at the end goes with careers that are removed; the next test expects 1 where they are
    // only ended.
    EXPECT_TRUE(FJobs.first().endsWith(S(",0"))) << FJobs.first().toStdString();
    EXPECT_EQ(Db(cIMVSpaans, "IMV_AFGELASTOP"), S("2026-09-01"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = 97404")).toInt(), 0);
    // Read from the table, since the job changes the class on the server.
    const int flags = Value(S("SELECT VWK_FLAGS FROM VWOKLAS WHERE VWK_ID = 7704")).toInt();
    EXPECT_NE(flags & (1 << 27), 0);
    EXPECT_NE(flags & (1 << 26), 0);
    ASSERT_NE(FKlassen.data(), nullptr);
    // This is the class screen from which the variants were opened. It must show the mark without
    // the test refreshing it.
    EXPECT_TRUE(FKlassen->CDSVWOKlas()->FieldByName(S("VWK_HEEFTAFGELASTEIMV"))->AsBoolean());
    // "Lessen uit recept" is off for a cancelled variant.
    EXPECT_FALSE(Enabled(imv, "ALessenUitRecept"));
}

// Both halves expect the careers to stay and be ended. Each variant gets a career of its own, so
// the first cancellation cannot touch what the second one checks.
TEST_F(VwoingmodulevariantTest, ACancellationAfterTheStartOrWithTheAccountingLinkEndsTheCareers)
{
    Loopbaan(98691, cIMVNT2);
    Loopbaan(98692, cIMVSpaans);
    auto* imv = Open(cKlasNT2);
    ASSERT_NE(imv, nullptr);
    Type(imv, "DEAfgelastOp", S("15/12/2026"));
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    Trigger(imv, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{cAflasNaStart + cAflasSlot});
    FDialogs.Clear();
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_TRUE(FJobs.first().endsWith(S(",1"))) << FJobs.first().toStdString();
    // Before the cancellation this career ended on 2027-01-25 and had flags 8.
    EXPECT_EQ(Rows(S("SELECT VL_TOT, VL_FLAGS FROM VWOLOOPBAAN WHERE VL_ID = 98691")), QStringList{S("2026-12-15|0")});

    // With the accounting link a date before the start asks the same.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT MAX(P_ID) + 1, 'DBPAR', 'KOPPTX', '' "
           "FROM PARMTAB"));
    // The parameter was inserted directly in the table, so it counts only after the parameters are
    // loaded again.
    FDM->LoadDBParams();
    FJobs.clear();
    auto* spaans = Open(cKlasSpaans);
    ASSERT_NE(spaans, nullptr);
    // Without the link this date would bring the question on a date before the start and a last
    // value of 0.
    Type(spaans, "DEAfgelastOp", S("15/08/2026"));
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    Trigger(spaans, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{cAflasNaStart + cAflasSlot});
    FDialogs.Clear();
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_TRUE(FJobs.first().startsWith(S("364:0:97404,"))) << FJobs.first().toStdString();
    EXPECT_TRUE(FJobs.first().endsWith(S(",1"))) << FJobs.first().toStdString();
    // In the previous test the careers were gone after such an early date; with the link the
    // career remains.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_ID = 98692")).toInt(), 1);
}

TEST_F(VwoingmodulevariantTest, TheTeacherGoesToAllOrToTheFutureLessons)
{
    // A lesson after the work date (17/12/2026) without teacher.
    Exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, "
           "VWL_INGMODULEVARIANT_FK) VALUES (98691, 7703, '2027-01-11T00:00:00.000', '2027-01-11T18:30:00.000', "
           "'2027-01-11T21:30:00.000', 30000, 97403)"));
    auto* imv = Open(cKlasNT2);
    ASSERT_NE(imv, nullptr);
    Trigger(imv, "ALesgeverToekomstigeLessen");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // COALESCE shows a lesson without a teacher as 0. The two demo lessons stay at 0, and only the
    // one after the work date gets teacher 3.
    EXPECT_EQ(Rows(S("SELECT VWL_ID, COALESCE(VWL_LESGEVER_FK, 0) FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = 97403 "
                     "ORDER BY VWL_ID")),
              (QStringList{S("7705|0"), S("7706|0"), S("98691|3")}));
    Trigger(imv, "ALesgeverAlleLessen");
    EXPECT_EQ(Rows(S("SELECT VWL_ID, COALESCE(VWL_LESGEVER_FK, 0) FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = 97403 "
                     "ORDER BY VWL_ID")),
              (QStringList{S("7705|3"), S("7706|3"), S("98691|3")}));
    // Without a teacher.
    auto* spaans = Open(cKlasSpaans);
    ASSERT_NE(spaans, nullptr);
    Trigger(spaans, "ALesgeverAlleLessen");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er is geen lesgever ingevuld voor deze modulevariant.")});
    FDialogs.Clear();
}

// One call is queued; then the data behind the contact are removed in two steps, each with its own
// message. The staff link goes first, because without the parameter the lookup would stop earlier
// and the other message would not be seen.
TEST_F(VwoingmodulevariantTest, TheDavinciConsultIsQueued)
{
    auto* imv = Open(cKlasNT2);
    ASSERT_NE(imv, nullptr);
    Trigger(imv, "ARaadpleegIMV");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De raadpleging werd met succes in de wachtrij geplaatst.")});
    FDialogs.Clear();
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, "
                     "WC_SCHOOL_FK, WC_FLAGS FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 98601")),
              QStringList{S("1007|X|X|98601|3|7701|0")});
    // Without the contact's staff member, and without the contact.
    Exec(S("DELETE FROM INSTELLINGCONTACT WHERE IC_ID = 98601"));
    Trigger(imv, "ARaadpleegIMV");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen personeelslid gevonden voor discimus contactpersoon")});
    FDialogs.Clear();
    Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_ID = 98602"));
    Trigger(imv, "ARaadpleegIMV");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen discimus contactpersoon gevonden")});
    FDialogs.Clear();
    // Still the one call from the first consult: the two refused ones queued nothing.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 98601")).toInt(), 1);
    // The Davinci actions need a Davinci id; "Annuleer IMV" also the
    // delete right.
    EXPECT_TRUE(Enabled(imv, "AAnnuleerIMV"));
    EXPECT_TRUE(Enabled(imv, "ADavinciCommunicatie"));
    auto* spaans = Open(cKlasSpaans);
    ASSERT_NE(spaans, nullptr);
    EXPECT_FALSE(Enabled(spaans, "ARaadpleegIMV"));
    EXPECT_FALSE(Enabled(spaans, "ADavinciCommunicatie"));
    EXPECT_FALSE(Enabled(spaans, "AAnnuleerIMV"));
}

// The added lesson is on a Thursday morning, so the lesson days keep their text, and it is the
// only lesson of the variant with a teacher.
TEST_F(VwoingmodulevariantTest, TheLessonJobsGetTheVariant)
{
    // A distance lesson of two lesson periods.
    Exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, VWL_FLAGS, "
           "VWL_INGMODULEVARIANT_FK, VWL_LESGEVER_FK) VALUES (98691, 7703, '2027-01-14T00:00:00.000', "
           "'2027-01-14T09:00:00.000', '2027-01-14T11:00:00.000', 20000, 8, 97403, 3)"));
    auto* imv = Open(cKlasNT2);
    ASSERT_NE(imv, nullptr);
    Trigger(imv, "ALesdagenNagaan");
    // The two hidden entries of the menu, run as their handlers.
    EXPECT_TRUE(Qumodlg::RunAction([imv] { imv->AfstandsmomentenBerekenen(); }));
    EXPECT_TRUE(Qumodlg::RunAction([imv] { imv->Doc3BUitLesmomenten(); }));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The whole list is compared, so the order of the calls counts and no other recorded job may
    // have run.
    EXPECT_EQ(FJobs, (QStringList{S("352:0:0,97403"), S("368:-1:97403"), S("325:-1:97403")}));
    // Monday evening and Thursday morning; two distance periods; one line
    // of Document 3B for the one teacher of the lessons.
    EXPECT_EQ(Veld(imv, "IMV_LESMOMENT"), S("Ma AV,Do VM"));
    // Lesson periods are stored times 10000: two periods are 20000.
    EXPECT_EQ(Db(cIMVNT2, "IMV_LESTIJDENSYNCHRAFSTOND"), S("20000"));
    // The two demo lessons have no teacher and add nothing to the line, which holds just the two
    // periods of teacher 3.
    EXPECT_EQ(Rows(S("SELECT VD3_UREN, VD3_LESGEVER_FK, VD3_TITULARIS_FK FROM VWOINGMODULEVARDOC3B "
                     "WHERE VD3_VWOINGMODULEVARIANT_FK = 97403")),
              QStringList{S("20000|3|3")});
    EXPECT_FALSE(imv->findChild<QAction*>(S("ADoc3BUitLesmomenten"))->isVisible());
    EXPECT_FALSE(imv->findChild<QAction*>(S("AAfstandsmomenten"))->isVisible());
}

TEST_F(VwoingmodulevariantTest, TheRecipeMakesLessonsOfTheVariantOnly)
{
    auto* imv = Open(cKlasSpaans);
    ASSERT_NE(imv, nullptr);
    // Set inside the dialog handler; without it the checks in there could be skipped unnoticed.
    bool getoond = false;
    // Installed before the trigger because the dialog runs inside the action. The handler for the
    // editor is installed in turn before the click on "BNieuw" that opens it.
    Modaldialogs::OnModal<TVWOLesUitReceptDialoog>([&](TVWOLesUitReceptDialoog& dialog) {
        getoond = true;
        // The lesson period of the variant.
        EXPECT_EQ(dialog.GetDatum(1), QDate(2026, 9, 8));
        EXPECT_EQ(dialog.GetDatum(2), QDate(2027, 6, 15));
        Modaldialogs::OnModal<TVWOEditReceptForm>([](TVWOEditReceptForm& editor) {
            // The class's default room and the variant's lesson place.
            EXPECT_EQ(editor.LULokaal()->GetLookupID(), 98402);
            EXPECT_EQ(editor.LULesplaats()->GetLookupID(), 98401);
            // Index 1 is Tuesday, as the dates found below show. From 19:00 to 21:30 is 150
            // minutes, exactly 3 periods of 50.
            editor.CBDag()->setCurrentIndex(1);
            editor.TEVan()->setTime(QTime(19, 0));
            editor.TETot()->setTime(QTime(21, 30));
            Typing::Type(editor.EDLestijden(), S("3"));
            editor.BOK()->click();
        });
        dialog.BNieuw()->click();
        // The span is narrowed from the whole lesson period to 9 to 20 November, which holds two
        // Tuesdays, the 10th and the 17th.
        dialog.SetDatum(1, QDate(2026, 11, 9));
        dialog.SetDatum(2, QDate(2026, 11, 20));
        dialog.BOK()->click();
    });
    Trigger(imv, "ALessenUitRecept");
    EXPECT_TRUE(getoond);
    ASSERT_EQ(FJobs.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(FJobs.first().startsWith(S("313:0:7704,97404,"))) << FJobs.first().toStdString();
    // VWL_DATUM is text with a time behind the date, so "2026-11-20T..." sorts after "2026-11-20".
    // The limit is therefore "before the 21st", which keeps the last day in.
    EXPECT_EQ(Rows(S("SELECT SUBSTR(VWL_DATUM, 1, 10), VWL_INGMODULEVARIANT_FK, VWL_LOKAAL_FK, VWL_LESPLAATS_FK "
                     "FROM VWOLESMOMENT WHERE VWL_KLAS_FK = 7704 AND VWL_DATUM >= '2026-11-09' "
                     "AND VWL_DATUM < '2026-11-21' ORDER BY VWL_DATUM")),
              (QStringList{S("2026-11-10|97404|98402|98401"), S("2026-11-17|97404|98402|98401")}));
    // The list shows the new lessons of the variant.
    EXPECT_EQ(Veld(imv, "IMV_ID").toInt(), cIMVSpaans);
    // Counts the lessons the variant already had as well, hence the number from the table instead
    // of a fixed 2.
    EXPECT_EQ(Veld(imv, "VWLT_ALESMOMENTEN"),
              Value(S("SELECT COUNT(*) FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = 97404")).toString());
    FDialogs.Clear();
}

// The disabled button covers only the screen, so the deletion is also tried through a dataset of
// its own to see the server refuse it.
TEST_F(VwoingmodulevariantTest, AVariantDavinciKnowsIsNotDeleted)
{
    auto* imv = Open(cKlasNT2);
    ASSERT_NE(imv, nullptr);
    EXPECT_FALSE(Enabled(imv, "AVerwijderen"));
    // The server refuses it through any provider of the table.
    TQumoClientDataSet direct(S("DSPVWOINGMODULEVARIANT"));
    direct.RefreshParam(S("VWK_ID"), cKlasNT2);
    ASSERT_TRUE(direct.Locate(S("IMV_ID"), cIMVNT2));
    try {
        direct.Delete();
        FAIL() << "deleted";
    } catch (const EServerError& e) {
        EXPECT_TRUE(e.Message().contains(S(Vwoimvjobs::ModuleVariantMetDavinciRefused))) << e.Message().toStdString();
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGMODULEVARIANT WHERE IMV_ID = 97403")).toInt(), 1);
    // One Davinci does not know goes.
    Exec(S("INSERT INTO VWOINGMODULEVARIANT (IMV_ID, IMV_INGOPLEIDINGSVARIANT_FK, IMV_VWOMODULEVARIANT_FK, "
           "IMV_VWOKLAS_FK, IMV_AFKORTING, IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT) "
           "VALUES (98691, 97403, 97401, 7703, 'WEG', '2026-09-08', '2027-01-15', '2026-09-08', '2027-01-15')"));
    // The row was inserted outside the form; it has to be read and made current before the action
    // can delete it.
    imv->CDSIngModuleVariant()->Reopen();
    ASSERT_TRUE(imv->CDSIngModuleVariant()->Locate(S("IMV_ID"), 98691));
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(imv, "AVerwijderen");
    FDialogs.Clear();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGMODULEVARIANT WHERE IMV_ID = 98691")).toInt(), 0);
}

// Runs the same calls twice over one connection, first with read, insert and edit rights on the
// screen and then with read only. No form is involved, so any refusal comes from the server.
TEST_F(VwoingmodulevariantTest, TheServerChecksTheScreensRightsOnItsJobsAndWrites)
{
    FServer.CreateUser(S("secretaris"), {{S("TVWOIngModuleVariantForm"), urRead | urInsert | urEdit}});
    const auto verbinding = FServer.Login(S("secretaris"));
    ASSERT_NE(verbinding, nullptr);
    // Gives the message of the exception, or an empty text when the call succeeds, so one helper
    // serves both rounds.
    const auto fout = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // The data have the form the screen sends. The list is used again in the second round, where
    // the calls must fail on the rights whatever they carry.
    const QList<std::pair<int, QVariantList>> jobs = {
        {Vwoklasjobs::JobLesdagen, {0, cIMVSpaans}},
        {Vwoimvjobs::JobVerwerkenLesmomenten, {cIMVSpaans, 1, 4, S("2026-12-17")}},
        {Vwoimvjobs::JobDoc3BUitLesmomenten, {cIMVSpaans}},
        {Vwoimvjobs::JobAfstandsLestijden, {cIMVSpaans}},
        {Vwoimvjobs::JobAflassing, {cIMVSpaans, S("2026-09-01"), 0}},
    };
    for (const auto& [job, data] : jobs)
        EXPECT_EQ(fout([&] { verbinding->AppServer()->ExecuteJob(job, 0, data); }), QString()) << job;
    // The variant and the queued Davinci call are written with the screen's
    // rights.
    TQumoClientDataSet variant(S("DSPVWOINGMODULEVARIANT"), verbinding);
    variant.RefreshParam(S("VWK_ID"), cKlasNT2);
    ASSERT_TRUE(variant.Locate(S("IMV_ID"), cIMVNT2));
    EXPECT_EQ(fout([&] {
                  variant.Edit();
                  variant.FieldByName(S("IMV_URL"))->SetAsString(S("https://cvo.example/nt2"));
                  variant.Post();
              }),
              QString());
    EXPECT_EQ(Db(cIMVNT2, "IMV_URL"), S("https://cvo.example/nt2"));
    TQumoClientDataSet call(S("DSPWebservicecallFiche"), verbinding);
    call.SetIDField(S("WC_ID"));
    // Asks for id -1 so that the dataset is opened without an existing call and a new one can be
    // appended.
    call.RefreshParam(S("WC_ID"), -1);
    EXPECT_EQ(fout([&] {
                  call.Append();
                  call.FieldByName(S("WC_CALLTYPE"))->SetAsInteger(1007);
                  call.FieldByName(S("WC_CALLSTATUS"))->SetAsString(S("X"));
                  call.FieldByName(S("WC_CALLFOUTCODE"))->SetAsString(S("X"));
                  call.FieldByName(S("WC_DISCIMUSID_FK"))->SetAsLargeInt(98601);
                  call.FieldByName(S("WC_SCHOOL_FK"))->SetAsInteger(7701);
                  call.Post();
              }),
              QString());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 98601")).toInt(), 1);
    // Reading only: no job and no write.
    FServer.Server().SetUserRights(S("secretaris"), S("TVWOIngModuleVariantForm"), urRead);
    for (const auto& [job, data] : jobs)
        EXPECT_TRUE(fout([&] { verbinding->AppServer()->ExecuteJob(job, 0, data); }).contains(S("Onvoldoende rechten")))
            << job;
    if (variant.State() != dsBrowse)
        variant.Cancel();
    // Edit and Post are both inside the call, so it does not matter at which of them the refusal
    // comes. The Cancel after it gives up an edit that was not written.
    EXPECT_TRUE(fout([&] {
                    variant.Edit();
                    variant.FieldByName(S("IMV_URL"))->SetAsString(S("https://elders.example"));
                    variant.Post();
                }).contains(S("Onvoldoende rechten")));
    if (variant.State() != dsBrowse)
        variant.Cancel();
}

// Exports to a file and reads the text back. The hook OnGetPrintParams shows which parameters the
// report gets.
TEST_F(VwoingmodulevariantTest, TheFichePrintsTheVariantsOfTheClass)
{
    auto* imv = Open(cKlasNT2);
    ASSERT_NE(imv, nullptr);
    ASSERT_EQ(imv->ReportDefs().size(), 1);
    EXPECT_EQ(imv->ReportDefs().first().Name, S("Fiche"));
    EXPECT_EQ(imv->ReportDefs().first().FileName, S("vwoingmodvariantklas.arf"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList params;
    imv->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    imv->ReportExport(S("Fiche"), S("PDF"), dir.filePath(S("fiche.pdf")), false);
    // Taken off again because the function holds a reference to the local list params.
    imv->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("VWK_ID=7703"))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("fiche.pdf")));
    EXPECT_TRUE(tekst.contains(S("NT2A1-26"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Ma AV,Do VM"))) << tekst.toStdString();
    // The abbreviation of the Spanish variant may not appear: the print is limited to the class in
    // VWK_ID.
    EXPECT_FALSE(tekst.contains(S("SPA1-26"))) << tekst.toStdString();
}

} // namespace
