// The adult-education participant file on the demo school's centre (CVO
// Zonnedal), opened through the form manager from the participant list
// "Ingeschreven in school" as its link "Fiche" opens it, and driven through
// its widgets: the field rules and the checks before a post, the address
// and diploma rows written beside the participant, the queued Davinci
// consultations, the photo, the cabinet, the notifications, the mail
// hand-off, the preference page and the prints.

#include "Dlgdepartementcalls.h"
#include "Dlgselectbic.h"
#include "Dlgvwocursistnotificaties.h"
#include "Dlgvworaadpleegdavinci.h"
#include "Frmlookupgemeente.h"
#include "Fravwocursist.h"
#include "Fravwoinschrijfwizard.h"
#include "Frmvwoinschrijfwizard.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwofichecursist.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Typing.h"
#include "checks/Bankiban.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "widgets/Notifyevents.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QToolButton>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>

// Both overloads live in Qt's namespace, where GoogleTest finds them by argument lookup. The list
// version joins its items with " | ", so a failed comparison of rows can be read on one line.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// These ids belong to rows of the demo school, and the expected strings in the tests repeat some
// of them as text, such as 7701 in the queued calls. A change here has to be made there too.
constexpr int cCentrum = 7701;   // IS_ID and SC_ID of CVO Zonnedal
constexpr int cProost = 97416;   // the participant with photo, cards and notifications
constexpr int cAydin = 97401;    // a participant with a formatted national number only
constexpr int cDiplomaSO = 97702;
constexpr int cDiplomaVraag = 97703; // "?"
constexpr int cBelgie = 1;       // LN_ID and NA_ID
constexpr int cGent = 1;
constexpr int cLille = 9;        // France, 1900 to 2999
constexpr int cAachen = 10;      // Germany, from 3 October 1990

// Runs the event loop until the condition holds; false after the time.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 15000)
{
    // The condition is tested before the deadline, so a condition that came true during the last
    // round of events still counts, and one that already holds returns at once even with a time of
    // 0.
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Handling events between two tests of the condition is what lets timers, replies and
        // repaints of the window under test go on. A plain sleep would block the very work that is
        // waited for.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Each test runs on a new object of this class, and so with its own empty photo folder. OpenFiche
// is the usual start; Exec changes the database behind the form, and Veld and Bewerk work on the
// form's own dataset.
class VwofichecursistTest : public TModuleTest
{
protected:
    VwofichecursistTest() : TModuleTest("VwofichecursistTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
        // Without a usable temporary folder the photo tests would write elsewhere, so SetUp stops
        // here. The folder must be set before a file is opened.
        ASSERT_TRUE(FFotos.isValid());
        Adminprefs::FotoMap() = FFotos.path() + S("/");
        // The demo data gets one extra diploma with code GEEN. The checks before a post use its
        // id, 98991, as a diploma that needs no country.
        Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
               "(98991, 'VWHD', 'GEEN', 'Geen diploma')"));
    }

    void TearDown() override
    {
        // One test installs an opener that holds a reference to a local list. That list is gone
        // when TearDown runs, so the opener is taken away before anything else happens.
        Desktop::SetOpener(nullptr);
        // The open forms are first copied into guarded pointers. Deleting one form may delete
        // another with it, such as a list that owns its file; the guarded pointer is then null and
        // deleting it does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The file of a participant as the list's link opens it: the list on
    // the centre, on the participant's row.
    TVWOFicheCursistForm* OpenFiche(int leerling)
    {
        // The list is made together with its master browser, because its rows depend on the centre
        // chosen there. EXPECT with an explicit return is used throughout, since ASSERT cannot
        // leave a function that returns a pointer.
        TQumoForm* lijstForm = nullptr;
        Qumodlg::RunAction(
            [&] { lijstForm = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseVWOInstellingCursistenForm")); });
        auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(lijstForm);
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        // The order counts: first the centre in the master, then the participant in the list. The
        // other way round, the change of centre would bring other rows under the cursor.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling));
        // The list's default link is the file.
        const TQumoFormLink* link = lijst->FindFormLink(S("Fiche"));
        EXPECT_NE(link, nullptr);
        if (link == nullptr)
            return nullptr;
        EXPECT_EQ(link->FormClassName, TVWOFicheCursistForm::StaticClassName());
        // The class name comes from the link itself and the list's data source is passed as
        // master, so the file opens on the row where the list stands. The check on LL_ID below
        // proves that it followed.
        auto* fiche = dynamic_cast<TVWOFicheCursistForm*>(
            Mgrdock::NewQumoForm(lijst, link->FormClassName, lijst->MainDataSource()));
        EXPECT_NE(fiche, nullptr);
        if (fiche != nullptr) {
            EXPECT_TRUE(fiche->CDSFiche()->Active());
            EXPECT_EQ(fiche->CDSFiche()->FieldByName(S("LL_ID"))->AsInteger(), leerling);
        }
        return fiche;
    }

    // A parameter row of the database's options, read again by the session.
    void DbParameter(const char* code, const char* omschrijving)
    {
        // The new id is one above the highest in the table. Both texts go into a single arg call,
        // which fills %1 and %2 together, so a percent sign in the first cannot disturb the
        // second.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
               "SELECT MAX(P_ID) + 1, 'DBPAR', '%1', '%2' FROM PARMTAB").arg(S(code), S(omschrijving)));
        // The session keeps the options it has read, so the new row has no effect until this call.
        // Both tests that use the helper call it before they open the file.
        FDM->LoadDBParams();
    }

    static TField* Veld(TVWOFicheCursistForm* fiche, const char* name)
    {
        return fiche->CDSFiche()->FieldByName(S(name));
    }

    // Starts an edit only from the browse state. A row already being edited or inserted is left as
    // it is, so the helper can be called after a widget has started the edit itself.
    static void Bewerk(TVWOFicheCursistForm* fiche)
    {
        if (fiche->CDSFiche()->State() == dsBrowse)
            fiche->CDSFiche()->Edit();
    }

    // Limited to the participant's two Discimus objects and ordered by id, so the rows come back
    // in the order in which they were queued. The staff member is reduced to filled or not; the
    // queueing test compares the id separately.
    QStringList Calls()
    {
        return Rows(S("SELECT WC_CALLTYPE, WC_FLAGS, WC_DISCIMUSID_FK, WC_SCHOOL_FK, WC_CALLSTATUS, WC_CALLFOUTCODE, "
                      "WC_PERSONEEL_FK IS NOT NULL FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK IN (98901, 98902) "
                      "ORDER BY WC_ID"));
    }

    // Creates missing folders first, because saving an image does not make them. The ASSERT leaves
    // only this helper, not the test that called it.
    static void WritePng(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(24, 32, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    QTemporaryDir FFotos;
};

// --- opening ---------------------------------------------------------------------------

TEST_F(VwofichecursistTest, TheListsFicheLinkOpensTheParticipantWithAddressDiplomaAndTheCentre)
{
    // Proost's row has every part the screen shows: address, diploma, national number, bank
    // account. That makes it the check on whether the joined fields arrive beside those of the
    // participant.
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("VWO: Cursist Fiche"));
    EXPECT_EQ(Veld(fiche, "LL_NAAM")->AsString(), S("Proost"));
    EXPECT_EQ(Veld(fiche, "LA_STRAAT")->AsString(), S("Molenstraat"));
    EXPECT_EQ(Veld(fiche, "LA_GEMEENTE_FK")->AsInteger(), cGent);
    EXPECT_EQ(Veld(fiche, "CLL_HOOGSTBEHAALDEDIPLOMA_FK")->AsInteger(), cDiplomaSO);
    // School and centre are asked apart but give the same value here, because the demo centre has
    // 7701 for both its SC_ID and its IS_ID.
    EXPECT_EQ(fiche->SchoolID().toInt(), cCentrum);
    EXPECT_EQ(fiche->InstellingID().toInt(), cCentrum);
    EXPECT_EQ(fiche->PersoonNummer(), S("91010513185"));
    // The IBAN shows in groups of four.
    EXPECT_EQ(fiche->findChild<QLineEdit*>(S("EDBankrekening"))->text(), S("BE68 5390 0754 7034"));
    // The register's editors carry the Davinci colour.
    EXPECT_TRUE(fiche->findChild<QWidget*>(S("EDRijksregisternr"))->styleSheet().contains(S("background-color")));
    EXPECT_FALSE(fiche->findChild<QWidget*>(S("EDRoepnaam"))->styleSheet().contains(S("background-color")));
    // Bit 23 is on the screen, hidden and disabled.
    auto* beeld = fiche->findChild<QCheckBox*>(S("CBToestemmingBeeldmateriaal"));
    ASSERT_NE(beeld, nullptr);
    EXPECT_TRUE(beeld->isHidden());
    EXPECT_FALSE(beeld->isEnabled());
    // VT-Statuut only for the custom build of that customer.
    EXPECT_FALSE(fiche->FindFormLink(S("VT-Statuut"))->Available);
}

// The option has to be in the session before the file opens. This is the counterpart of the
// opening test, where the same link exists but is not available.
TEST_F(VwofichecursistTest, VtStatuutIsOfferedForTheCustomBuildOnly)
{
    DbParameter("MTWRK", "CLASS");
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->FindFormLink(S("VT-Statuut"))->Available);
    for (const char* link : {"Inschrijfwizard", "Identiteitskaart inlezen", "Beheer ID kaarten", "Gebruikers"})
        EXPECT_NE(fiche->FindFormLink(S(link)), nullptr) << link;
}

// --- the field rules -------------------------------------------------------------------

TEST_F(VwofichecursistTest, TheBirthDateAndItsUnknownFlagFollowEachOther)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    struct TCase
    {
        const char* Ongekend; // before; "" for empty
        QDate Datum;
        const char* Verwacht;
    };
    // The flag before, the date entered and the flag expected. "+" survives only when it was
    // already there and the date is 1 January: 1 January 1980 keeps it, 2 March 1980 turns it into
    // "-". An empty flag becomes "-" even on 1 January.
    const TCase cases[] = {
        {"+", QDate(1980, 1, 1), "+"}, // 1 January keeps "+"
        {"+", QDate(1980, 3, 2), "-"},
        {"", QDate(1980, 1, 1), "-"},
        {"-", QDate(1980, 1, 1), "-"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString() + " " + c.Ongekend);
        Bewerk(fiche);
        // The flag is set before the date because each field changes the other. Set last, "+"
        // would move the date to 1 January and the rule that starts from the date would not be
        // tested.
        Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->SetAsString(S(c.Ongekend));
        Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(c.Datum);
        EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->AsString(), S(c.Verwacht));
        // Cancelling puts the stored row back, so no case starts from the values of the one
        // before.
        fiche->CDSFiche()->Cancel();
    }
    // Ticking the flag: an empty date becomes 1 January 9999, another one
    // 1 January of its year.
    Bewerk(fiche);
    auto* ongekend = fiche->findChild<TQumoDBCheckBox*>(S("CBGeboortedatumOngekend"));
    ASSERT_NE(ongekend, nullptr);
    Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(QDate(1991, 5, 7));
    // The click goes through the data-aware box, so the whole path is covered: box to flag, flag
    // to date. 7 May 1991 becomes 1 January 1991, and the year is kept.
    ongekend->click();
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->AsString(), S("+"));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUM")->AsDate(), QDate(1991, 1, 1));
    fiche->CDSFiche()->Cancel();
    Bewerk(fiche);
    // With the date emptied there is no year to keep, so setting the flag gives the fixed date 1
    // January 9999.
    Veld(fiche, "LL_GEBOORTEDATUM")->Clear();
    Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->SetAsString(S("+"));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUM")->AsDate(), QDate(9999, 1, 1));
    fiche->CDSFiche()->Cancel();

    // Too young: a warning, the date stands.
    Bewerk(fiche);
    // The date is counted from today, so the participant is eleven on any day the test runs. The
    // warning does not refuse the value; the date is still in the field afterwards.
    Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(QDate::currentDate().addYears(-11));
    EXPECT_EQ(FDialogs.Last().Text, S("De cursist is te jong"));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUM")->AsDate(), QDate::currentDate().addYears(-11));
    fiche->CDSFiche()->Cancel();
}

// Sets the national and the bis number of one person in both fields. A well-formed number in the
// wrong field must be refused with the text that belongs to that field.
TEST_F(VwofichecursistTest, NationalAndBisNumbersAreCheckedInTheirOwnFieldsUnlessSwitchedOff)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    // 91.01.05-131.85 is a national number; 91.41.05-131.xx its bis form
    // (gender known).
    const QString bis = [] {
        // The last two digits are 97 minus the remainder of the first nine. 914105131 leaves 23,
        // so the check is 74 and the number 91410513174. Remainders of 88 and more give one digit,
        // hence the padding to two.
        const qint64 basis = 914105131LL;
        return QString::number(basis) + QString::number(97 - basis % 97).rightJustified(2, QLatin1Char('0'));
    }();
    struct TCase
    {
        const char* Field;
        QString Nummer;
        const char* Fout; // empty: accepted
    };
    const TCase cases[] = {
        {"LL_RIJKSREGISTERNR", S("91010513185"), ""},
        {"LL_RIJKSREGISTERNR", bis, "Gelieve het bisnummer niet in het veld rijksregisternummer te bewaren"},
        {"LL_BISNUMMER", S("91010513185"), "Gelieve rijksregisternummer niet in het veld bisnummer te bewaren"},
        {"LL_BISNUMMER", bis, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Nummer.toStdString());
        Bewerk(fiche);
        FDialogs.Clear();
        // Records whether the assignment threw. Comparing it with the presence of an expected text
        // catches both mistakes: a wrong number that is accepted and a good one that is refused.
        bool geweigerd = false;
        try {
            Veld(fiche, c.Field)->SetAsString(c.Nummer);
        } catch (const EQumoError& e) {
            geweigerd = true;
            EXPECT_EQ(e.Message(), S(c.Fout));
        }
        EXPECT_EQ(geweigerd, S(c.Fout).length() > 0);
        fiche->CDSFiche()->Cancel();
    }
    // A wrong check digit gives the check's own error.
    Bewerk(fiche);
    // 85 is the right check for 910105131, so 86 is one off. Only some standard exception is asked
    // for, because this error comes from the number check itself and not from the rule about the
    // two fields.
    EXPECT_THROW(Veld(fiche, "LL_RIJKSREGISTERNR")->SetAsString(S("91010513186")), std::exception);
    fiche->CDSFiche()->Cancel();

    // Switched off: neither check runs, and the post goes through.
    fiche->SetSwitches(false, false, false);
    Bewerk(fiche);
    // The two numbers are put in each other's fields on purpose, which the cases above refuse.
    // Reading the table afterwards shows that the post does not refuse them either.
    Veld(fiche, "LL_RIJKSREGISTERNR")->SetAsString(bis);
    Veld(fiche, "LL_BISNUMMER")->SetAsString(S("91010513185"));
    fiche->CDSFiche()->Post();
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = %1").arg(cProost)).toString(), bis);
}

// One click must do three things: start the edit, empty the national number and set bit 16 (65536)
// of the flags. The other bits are not looked at.
TEST_F(VwofichecursistTest, RefusingTheRegisterNumberClearsTheNationalNumber)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    fiche->findChild<QCheckBox*>(S("CBWeigertRR"))->click();
    EXPECT_EQ(fiche->CDSFiche()->State(), dsEdit);
    EXPECT_EQ(Veld(fiche, "LL_RIJKSREGISTERNR")->AsString(), QString());
    EXPECT_NE(Veld(fiche, "LL_FLAGS")->AsInteger() & (1 << 16), 0);
}

TEST_F(VwofichecursistTest, TheResidenceDateIsForForeignersOnly)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    QWidget* verblijf = fiche->findChild<QWidget*>(S("EDVerblijfGeldigTot"));
    EXPECT_FALSE(verblijf->isEnabled());
    Bewerk(fiche);
    // Any nationality other than the Belgian one opens the field. Going back to Belgian must close
    // it and also clear the date of 31 January 2028, so that no hidden value is posted.
    Veld(fiche, "LL_NATIONALITEIT_FK")->SetAsInteger(3);
    EXPECT_TRUE(verblijf->isEnabled());
    Veld(fiche, "LL_VERBLIJFGELDIGTOT")->SetAsDate(QDate(2028, 1, 31));
    Veld(fiche, "LL_NATIONALITEIT_FK")->SetAsInteger(cBelgie);
    EXPECT_FALSE(verblijf->isEnabled());
    EXPECT_TRUE(Veld(fiche, "LL_VERBLIJFGELDIGTOT")->IsNull());
}

// Typed text passes through the editors, while SetAsString and SetText go straight to the field.
// The rules must hold on both roads.
TEST_F(VwofichecursistTest, MailPhoneAndBankAccountAreCleanedAndChecked)
{
    DbParameter("FTEL", "");
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDGsm")), S("0475123456"));
    EXPECT_EQ(Veld(fiche, "LL_GSM")->AsString(), S("0475 12 34 56"));
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDEmail")), S("  ruben@voorbeeld.be "));
    EXPECT_EQ(Veld(fiche, "LL_EMAIL")->AsString(), S("ruben@voorbeeld.be"));
    // A refused address throws and leaves the field as it was, so the earlier, trimmed address is
    // still there on the next line.
    EXPECT_THROW(Veld(fiche, "LL_EMAIL")->SetAsString(S("geen adres")), EQumoError);
    EXPECT_EQ(Veld(fiche, "LL_EMAIL")->AsString(), S("ruben@voorbeeld.be"));
    // The account is kept compact; its bank's BIC follows when known.
    Veld(fiche, "LL_BANKREKENINGBIC")->SetAsString(QString());
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDBankrekening")), S("be71 0961 2345 6769"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENING")->AsString(), S("BE71096123456769"));
    auto* session = dynamic_cast<TQumoAdminDataModule*>(FDM.get());
    // The expected BIC is asked from the session's own bank data instead of being written here, so
    // the test does not depend on which banks that data holds.
    const QString bic = session->GetIBanData()->BIBANToBIC(S("BE71096123456769"));
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENINGBIC")->AsString(), bic);
    // Only the last digit differs from the accepted account, which makes the check digits 71
    // wrong. The post that follows must therefore store the earlier account.
    EXPECT_THROW(Veld(fiche, "LL_BANKREKENING")->SetText(S("BE71 0961 2345 6760")), EQumoError);
    fiche->CDSFiche()->Post();
    EXPECT_EQ(Rows(S("SELECT LL_GSM, LL_EMAIL, LL_BANKREKENING FROM LEERLING WHERE LL_ID = %1").arg(cProost)),
              QStringList{S("0475 12 34 56|ruben@voorbeeld.be|BE71096123456769")});
}

// --- the checks before a post ------------------------------------------------------------

TEST_F(VwofichecursistTest, TheDiplomaCountryAndAForeignBirthPlaceAreCheckedBeforeThePost)
{
    // Aydin is used because her number is stored with dots and dashes. A valid number would switch
    // off the check on the foreign birth place, as the last part of the test shows.
    auto* fiche = OpenFiche(cAydin);
    ASSERT_NE(fiche, nullptr);
    // Her stored number is not compact: no valid number tells who she is.
    struct TCase
    {
        qint64 Diploma;      // -1: none
        qint64 Land;         // -1: none
        int Gemeente;
        QDate Geboren;
        const char* Ongekend;
        const char* Fout;
    };
    // Lille is valid from 1900 to 2999 and accepts 1985. Aachen counts from 3 October 1990, so 12
    // April 1985 is refused and 12 April 1995 accepted; with the flag "+" the date is not compared
    // at all.
    const TCase cases[] = {
        {cDiplomaSO, -1, cGent, QDate(1985, 4, 12), "-", "Land diploma is verplicht."},
        {cDiplomaVraag, -1, cGent, QDate(1985, 4, 12), "-", ""},
        {98991, -1, cGent, QDate(1985, 4, 12), "-", ""}, // "GEEN"
        {cDiplomaSO, cBelgie, cGent, QDate(1985, 4, 12), "-", ""},
        {-1, -1, cLille, QDate(1985, 4, 12), "-", ""},
        {-1, -1, cAachen, QDate(1985, 4, 12), "-", "Ongeldige buitenlandse geboortegemeente voor de opgegeven geboortedatum"},
        {-1, -1, cAachen, QDate(1985, 1, 1), "+", ""}, // the date is unknown
        {-1, -1, cAachen, QDate(1995, 4, 12), "-", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Fout) + " " + std::to_string(c.Gemeente) + " " + std::to_string(c.Diploma));
        fiche->SetSwitches(false, false, false);
        Bewerk(fiche);
        // The formatted number is put back in each case, with the number check off so that the
        // field takes it.
        Veld(fiche, "LL_RIJKSREGISTERNR")->SetAsString(S("85.04.12-100.92"));
        // -1 stands for an empty field and is turned into a real null here; written as a value it
        // would be a reference to a diploma that does not exist.
        if (c.Diploma > 0)
            Veld(fiche, "CLL_HOOGSTBEHAALDEDIPLOMA_FK")->SetAsLargeInt(c.Diploma);
        else
            Veld(fiche, "CLL_HOOGSTBEHAALDEDIPLOMA_FK")->Clear();
        if (c.Land > 0)
            Veld(fiche, "CLL_DIPLOMAUITGEREIKTINLAND_FK")->SetAsLargeInt(c.Land);
        else
            Veld(fiche, "CLL_DIPLOMAUITGEREIKTINLAND_FK")->Clear();
        Veld(fiche, "LL_GEBOORTEGEMEENTE_FK")->SetAsInteger(c.Gemeente);
        // The date goes in before the flag, because a new date can set the flag back to "-". For
        // the case with "+" the date is already 1 January, so the flag leaves it as it is.
        Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(c.Geboren);
        Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->SetAsString(S(c.Ongekend));
        if (S(c.Fout).isEmpty()) {
            EXPECT_NO_THROW(fiche->CDSFiche()->Post());
        } else {
            try {
                fiche->CDSFiche()->Post();
                // ADD_FAILURE records the failure without throwing, so the handler below does not
                // catch it and the remaining cases still run.
                ADD_FAILURE() << "posted";
            } catch (const EQumoError& e) {
                EXPECT_EQ(e.Message(), S(c.Fout));
            }
            // The refused row stays in the edit state as typed.
            EXPECT_EQ(fiche->CDSFiche()->State(), dsEdit);
            EXPECT_EQ(Veld(fiche, "LL_GEBOORTEGEMEENTE_FK")->AsInteger(), c.Gemeente);
            // A refused row has to be given up before the next case. The accepted ones are stored,
            // which does no harm because each case sets every field it depends on.
            fiche->CDSFiche()->Cancel();
        }
    }
    // A valid national number: the foreign place is not checked.
    Bewerk(fiche);
    // The compact number 85041210092 is valid for this birth date: 850412100 leaves 5, and 97
    // minus 5 is 92. The same place and date were refused above without it.
    Veld(fiche, "LL_GEBOORTEDATUM")->SetAsDate(QDate(1985, 4, 12));
    Veld(fiche, "LL_RIJKSREGISTERNR")->SetAsString(S("85041210092"));
    Veld(fiche, "LL_GEBOORTEGEMEENTE_FK")->SetAsInteger(cAachen);
    EXPECT_NO_THROW(fiche->CDSFiche()->Post());
}

// The participant's dataset also carries fields of the address and of the CVO row. One post must
// write them to their own tables, and a later post must find those rows again.
TEST_F(VwofichecursistTest, TheAddressAndTheDiplomaAreWrittenBesideTheParticipant)
{
    auto* fiche = OpenFiche(cAydin);
    ASSERT_NE(fiche, nullptr);
    fiche->SetSwitches(false, false, false);
    Bewerk(fiche);
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDStraat")), S("Kouter"));
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDNummer")), S("7"));
    Veld(fiche, "LA_GEMEENTE_FK")->SetAsInteger(2);
    Veld(fiche, "CLL_HOOGSTBEHAALDEDIPLOMA_FK")->SetAsInteger(cDiplomaSO);
    Veld(fiche, "CLL_DIPLOMAUITGEREIKTINLAND_FK")->SetAsInteger(cBelgie);
    fiche->CDSFiche()->Post();
    // Only the place's id was set. Postal code 9030 and the name Mariakerke must be filled in from
    // it when the row is written, and the address gets type code O.
    EXPECT_EQ(Rows(S("SELECT LA_STRAAT, LA_STRAATNR, LA_GEMEENTE_FK, LA_POSTNUMMER, LA_GEMEENTE, P_CODE "
                     "FROM LEERLINGADRES JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP WHERE LA_LEERLING_FK = %1")
                       .arg(cAydin)),
              QStringList{S("Kouter|7|2|9030|Mariakerke|O")});
    // The column in the table is called CLL_HOOGSTEDIPLOMA_FK, while the form's field is
    // CLL_HOOGSTBEHAALDEDIPLOMA_FK. The country is named differently in the two as well.
    EXPECT_EQ(Rows(S("SELECT CLL_HOOGSTEDIPLOMA_FK, CLL_DIPLOMALAND_FK FROM LEERLINGCVO WHERE CLL_LEERLING_FK = %1")
                       .arg(cAydin)),
              QStringList{S("%1|%2").arg(cDiplomaSO).arg(cBelgie)});
    // A second change updates the same rows.
    Bewerk(fiche);
    Typing::Type(fiche->findChild<QLineEdit*>(S("EDStraat")), S("Veldstraat"));
    fiche->CDSFiche()->Post();
    // The list has to hold exactly one row. An insert in place of an update would show here as a
    // second address.
    EXPECT_EQ(Rows(S("SELECT LA_STRAAT FROM LEERLINGADRES WHERE LA_LEERLING_FK = %1").arg(cAydin)),
              QStringList{S("Veldstraat")});
}

// The defaults are read right after Append, before anything is typed, and the row is cancelled at
// the end so that nothing reaches the table.
TEST_F(VwofichecursistTest, ANewParticipantStartsWithTheDefaults)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    fiche->CDSFiche()->Append();
    EXPECT_EQ(Veld(fiche, "LL_FLAGS")->AsInteger(), 0);
    EXPECT_EQ(Veld(fiche, "LL_GESLACHT")->AsString(), S("M"));
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEDATUMONGEKEND")->AsString(), S("-"));
    EXPECT_EQ(Veld(fiche, "LL_NATIONALITEIT_FK")->AsInteger(), cBelgie);
    // The mother tongue is compared only when the demo data has a row with code "?". Without one
    // there is no default to expect and the check is skipped.
    const QVariant standaard = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'MOET' AND P_CODE = '?'"));
    if (standaard.isValid()) {
        EXPECT_EQ(Veld(fiche, "LL_MOEDERTAAL_FKP")->AsInteger(), standaard.toInt());
    }
    fiche->CDSFiche()->Cancel();
}

// --- queueing Davinci consultations ------------------------------------------------------

TEST_F(VwofichecursistTest, TheThreeConsultationsAreQueuedWithTheirFlagsAndObjects)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    // Finds the staff member who is the centre's contact of type CDISC. The queued calls must
    // carry this person, and an empty result would make the later comparison meaningless, hence
    // the ASSERT.
    const QString personeel = Value(S("SELECT IC_PERSONEEL_FK FROM INSTELLINGCONTACT JOIN INSTELLINGPARMTAB ON "
                                      "IP_ID = IC_TYPE_FKP WHERE IC_INSTELLING_FK = %1 AND IP_CODE = 'CDISC'")
                                        .arg(cCentrum))
                                  .toString();
    ASSERT_FALSE(personeel.isEmpty());
    // The calls are queued in this order, and Calls returns them by ascending id, so the expected
    // rows stand in the same order: 1015, 1016, 1036.
    for (const char* action : {"ARaadpleegGRP", "ARaadpleegUniekPersoon", "ARaadpleegStudiebewijzen"}) {
        FDialogs.Clear();
        Trigger(fiche, action);
        EXPECT_EQ(FDialogs.Last().Text, S("De raadpleging werd met succes in de wachtrij geplaatst.")) << action;
    }
    // The unique person is asked on the object with status -1, the others on
    // the one with status 3; the server sends them later.
    EXPECT_EQ(Calls(), (QStringList{S("1015|1|98902|7701|X|X|1"), S("1016|0|98901|7701|X|X|1"),
                                    S("1036|0|98902|7701|X|X|1")}));
    // DISTINCT over the three calls must leave one row. That shows they share the same contact
    // person and the same user as creator.
    EXPECT_EQ(Rows(S("SELECT DISTINCT WC_PERSONEEL_FK, WC_AANMAAKDOOR FROM WEBSERVICECALL "
                     "WHERE WC_DISCIMUSID_FK IN (98901, 98902)")),
              QStringList{S("%1|%2").arg(personeel).arg(FDM->GetUserID())});
}

// The steps build on each other and nothing is put back between them. Each action is chosen so
// that the rows removed earlier do not stop it with another text.
TEST_F(VwofichecursistTest, EachMissingPieceRefusesTheQueueingWithItsText)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    struct TStap
    {
        const char* Sql;
        const char* Action;
        const char* Fout;
    };
    // After the first step object 98901 is gone, but ARaadpleegGRP works on 98902 and so gets as
    // far as the contact. In the third step the contact and its type are both missing, and the
    // text about the type is given, so the type is looked up first.
    const TStap stappen[] = {
        {"DELETE FROM DISCIMUSID WHERE ID_ID = 98901", "ARaadpleegUniekPersoon",
         "Geen gecreëerd GRP ID gevonden voor de school"},
        {"DELETE FROM INSTELLINGCONTACT WHERE IC_INSTELLING_FK = 7701", "ARaadpleegGRP",
         "Geen personeelslid gevonden voor discimus contactpersoon"},
        {"DELETE FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = 7701 AND IP_CODE = 'CDISC'", "ARaadpleegStudiebewijzen",
         "Geen discimus contactpersoon gevonden"},
    };
    for (const TStap& stap : stappen) {
        SCOPED_TRACE(stap.Fout);
        Exec(S(stap.Sql));
        FDialogs.Clear();
        Trigger(fiche, stap.Action);
        EXPECT_EQ(FDialogs.Last().Text, S(stap.Fout));
        // A refusal must leave no half-made call in the queue, so the list stays empty after every
        // step.
        EXPECT_EQ(Calls(), QStringList());
    }
}

TEST_F(VwofichecursistTest, TheConsultationsNeedASchoolRightsAndForLedAnElevenCharacterNumber)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    for (const char* action : {"ADavinciComm", "ARaadpleegGRP", "ARaadpleegUniekPersoon", "ARaadpleegStudiebewijzen",
                               "ARaadpleegPlaatsingen", "ARaadpleegVrijstellingen", "ARaadpleegLED", "AToonNotificaties"})
        EXPECT_TRUE(Enabled(fiche, action)) << action;
    // The Davinci button holds them under "Persoon" and "Studiebewijzen".
    QStringList menus;
    // An entry with a submenu is named by its title and a plain one by its object name, so a
    // single list checks both the order and the grouping.
    for (QAction* a : fiche->DavinciMenu()->actions())
        menus << (a->menu() ? a->menu()->title() : a->objectName());
    EXPECT_EQ(menus, (QStringList{S("ADavinciComm"), S("AToonNotificaties"), S("Persoon"), S("Studiebewijzen")}));

    // A formatted number has 15 characters: no LED consultation.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '85.04.12-100.92' WHERE LL_ID = %1").arg(cAydin));
    auto* aydin = OpenFiche(cAydin);
    ASSERT_NE(aydin, nullptr);
    // The dots and dashes make the stored number unusable as a person number: the result is empty,
    // and the consultation that needs eleven characters is off.
    EXPECT_EQ(aydin->PersoonNummer(), QString());
    EXPECT_FALSE(Enabled(aydin, "ARaadpleegLED"));
    // The bis number counts when the national number does not.
    aydin->SetSwitches(false, false, false);
    Bewerk(aydin);
    // The month 24 is April plus 20, as a bis number is written when the gender is not known.
    // 852412100 leaves 59, so the check is 38. The formatted number stays in its own field while
    // the bis number is used.
    Veld(aydin, "LL_BISNUMMER")->SetAsString(S("85241210038"));
    aydin->CDSFiche()->Post();
    EXPECT_EQ(aydin->PersoonNummer(), S("85241210038"));
    EXPECT_TRUE(Enabled(aydin, "ARaadpleegLED"));

    // Read rights only: the register actions that need more are off, the
    // overview asks for write rights.
    fiche->SetRightsMask(TQumoDBForm::RightRead);
    fiche->CDSFiche()->Reopen();
    EXPECT_FALSE(Enabled(fiche, "ARaadpleegGRP"));
    EXPECT_FALSE(Enabled(fiche, "ARaadpleegUniekPersoon"));
    EXPECT_TRUE(Enabled(fiche, "ARaadpleegStudiebewijzen"));
    FDialogs.Clear();
    // The overview is not disabled by the missing right. It can be started and then answers with a
    // message, which is why the text is tested here and not the enabled state.
    Trigger(fiche, "ADavinciComm");
    EXPECT_EQ(FDialogs.Last().Text, S("U heeft schrijfrechten nodig voor deze actie"));
}

// --- the photo --------------------------------------------------------------------------

TEST_F(VwofichecursistTest, ThePhotoFollowsTheSwitchesAndStaysInsideThePhotoFolder)
{
    WritePng(FFotos.filePath(S("cursisten/LL_97416.png")));
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    // Off: the placeholder, even with the file there.
    EXPECT_EQ(fiche->FotoBron(), S("placeholder"));
    // The three switches are, in order, the check of the numbers, the photo and the card's
    // picture. FotoBron tells where the picture comes from: "placeholder", "bestand:" with a path,
    // or "kaart:" with a card id.
    fiche->SetSwitches(true, true, false);
    EXPECT_EQ(fiche->FotoBron(), S("bestand:") + QDir::cleanPath(FFotos.filePath(S("cursisten/LL_97416.png"))));

    // A second temporary folder holds a picture that really exists outside the photo folder. Its
    // cases are then refused for the place of the file and not because nothing is there.
    QTemporaryDir buiten;
    WritePng(buiten.filePath(S("elders.png")));
    WritePng(FFotos.filePath(S("eigen.png")));
    struct TCase
    {
        QString Naam;
        bool Getoond;
    };
    // Names may use backslashes, alone in front or between folders, and still count from the photo
    // folder. An absolute path, a path that climbs out with ".." and a missing file all leave the
    // placeholder.
    const TCase cases[] = {
        {S("\\eigen.png"), true},                     // one backslash is the folder's
        {S("cursisten\\LL_97416.png"), true},
        {buiten.filePath(S("elders.png")), false},    // absolute
        {S("../") + QFileInfo(buiten.path()).fileName() + S("/elders.png"), false},
        {S("ontbreekt.png"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam.toStdString());
        Bewerk(fiche);
        // The name is only typed, not posted. The source must follow the field during the edit,
        // and Cancel restores the stored name for the next case.
        Veld(fiche, "LL_FOTO")->SetAsString(c.Naam);
        EXPECT_EQ(fiche->FotoBron().startsWith(S("bestand:")), c.Getoond) << fiche->FotoBron().toStdString();
        fiche->CDSFiche()->Cancel();
    }

    // The card's picture: the card valid longest.
    fiche->SetSwitches(true, true, true);
    EXPECT_EQ(fiche->FotoBron(), S("kaart:98902"));
    // The name of the source alone would not show that the card's image could be decoded, so the
    // label must hold a real picture as well.
    EXPECT_FALSE(fiche->FotoLabel()->pixmap().isNull());
    auto* aydin = OpenFiche(cAydin);
    ASSERT_NE(aydin, nullptr);
    aydin->SetSwitches(true, true, true);
    EXPECT_EQ(aydin->FotoBron(), S("placeholder"));
}

// The photo folder starts empty, so the file found after the download can only have come from the
// cabinet. The upload then sends that same file back, which is why the download comes first.
TEST_F(VwofichecursistTest, TheCabinetCopiesThePhotoBothWaysWithItsMessages)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    fiche->SetSwitches(true, true, false);
    ASSERT_TRUE(Enabled(fiche, "ADownloadFoto"));
    Trigger(fiche, "ADownloadFoto");
    EXPECT_EQ(FDialogs.Last().Text, S("De leerling foto werd met succes uit de kast gekopiëerd"));
    EXPECT_TRUE(QFileInfo::exists(FFotos.filePath(S("cursisten/LL_97416.png"))));
    EXPECT_TRUE(fiche->FotoBron().startsWith(S("bestand:")));
    Trigger(fiche, "AUploadFoto");
    EXPECT_EQ(FDialogs.Last().Text, S("De leerling foto werd met succes naar de kast gekopiëerd"));

    // A participant with a photo name but nothing in the cabinet.
    auto* aydin = OpenFiche(cAydin);
    ASSERT_NE(aydin, nullptr);
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'LL_97401.png' WHERE LL_ID = %1").arg(cAydin));
    // The name was written behind the form's back, so the dataset is reopened before the actions
    // run on it.
    aydin->CDSFiche()->Reopen();
    Trigger(aydin, "ADownloadFoto");
    EXPECT_EQ(FDialogs.Last().Text, S("Er is geen foto beschikbaar voor deze leerling"));
    // Uploading a file that is not there: the manager's error as a warning.
    Trigger(aydin, "AUploadFoto");
    // Only the fixed first line is compared. What follows the line break is the text of the
    // underlying error and is added to the output when the check fails.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Er is een fout opgetreden tijdens het kopiëren van de foto:\r\n")))
        << FDialogs.Last().Text.toStdString();
}

// --- mail, notifications, preferences, eID, prints ------------------------------------------

TEST_F(VwofichecursistTest, BerichtZendenHandsOnlyAMailtoOfTheCheckedAddress)
{
    QStringList geopend;
    // The opener takes the place of the desktop for this test: it notes the address and reports
    // success, so no mail program is started. It refers to the local list, so TearDown removes it.
    Desktop::SetOpener([&geopend](const QString& url) {
        geopend << url;
        return true;
    });
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(Enabled(fiche, "AMail"));
    Trigger(fiche, "AMail");
    EXPECT_EQ(geopend, QStringList{S("mailto:ruben.proost@cursist.zonnedal.be")});
    Exec(S("UPDATE LEERLING SET LL_EMAIL = 'geen adres' WHERE LL_ID = %1").arg(cProost));
    fiche->CDSFiche()->Reopen();
    // The invalid address is written with SQL, because the field itself refuses it. The action
    // looks at the address again after the reopen and has to switch off.
    EXPECT_FALSE(Enabled(fiche, "AMail"));
}

TEST_F(VwofichecursistTest, ANotificationIsTickedAndUntickedAtOnce)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    // The handler must be set before the action, since the modal window blocks Trigger until it
    // closes. The flag proves that the handler ran; without it, a window that does not open would
    // skip all the checks inside and still pass.
    bool getoond = false;
    Modaldialogs::OnModalWindow<TVWOCursistNotificatiesForm>([&](TVWOCursistNotificatiesForm& dialog) {
        getoond = true;
        TQumoClientDataSet* lijst = dialog.CDSNotificaties();
        // Newest first, on the first row.
        QStringList signalen;
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            signalen << lijst->FieldByName(S("VDS_SIGNAALID"))->AsString() + S("=")
                            + lijst->FieldByName(S("VERWERKT"))->AsString();
        EXPECT_EQ(signalen, (QStringList{S("SIG-2026-0102=-"), S("SIG-2026-0101=-"), S("SIG-2025-0077=+")}));
        lijst->First();
        EXPECT_EQ(lijst->FieldByName(S("TWEEDEVOO"))->AsString(), S("Nederlands tweede taal richtgraad 1"));
        EXPECT_EQ(lijst->FieldByName(S("SC_ID"))->AsInteger(), cCentrum);
        EXPECT_EQ(lijst->FieldByName(S("VDS_CREATIETIJDSTIP"))->DisplayLabel(), S("Signaal gecreëerd op"));
        dialog.CBVerwerkt()->click();
        // The box writes straight to the table: VDS_FLAGS is 1 immediately after the click, and
        // the dataset is back in the browse state with no edit left to post.
        EXPECT_EQ(Value(S("SELECT VDS_FLAGS FROM VWODAVINCISIGNAAL WHERE VDS_ID = 98902")).toInt(), 1);
        EXPECT_EQ(lijst->State(), dsBrowse);
        // This row was already handled, so the same click has to go the other way and bring the
        // flags back to 0.
        ASSERT_TRUE(lijst->Locate(S("VDS_ID"), 98903));
        EXPECT_TRUE(dialog.CBVerwerkt()->isChecked());
        dialog.CBVerwerkt()->click();
        EXPECT_EQ(Value(S("SELECT VDS_FLAGS FROM VWODAVINCISIGNAAL WHERE VDS_ID = 98903")).toInt(), 0);
        dialog.close();
    });
    Trigger(fiche, "AToonNotificaties");
    EXPECT_TRUE(getoond);
}

TEST_F(VwofichecursistTest, ThePreferencePageEditsTheThreeSwitchesOfTheFile)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->ControleRijksregisternummer());
    EXPECT_FALSE(fiche->ToonFoto());
    EXPECT_FALSE(fiche->ToonIDFoto());
    const TSettingsFrameClass frameClass = fiche->SettingsFrameClass();
    // The frame is created without a parent, so the unique_ptr owns it and deletes it at the end
    // of the test.
    std::unique_ptr<TSettingsFrame> frame(frameClass.Create(nullptr));
    auto* prefs = dynamic_cast<TVWOFicheCursistPrefsFrame*>(frame.get());
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetTabCaption(), S("VWO Fiche Leerling"));
    // The frame needs the form before Load, because it reads its boxes from that form's switches.
    // Changes stay in the frame, visible through Modified, until Save.
    prefs->SetForm(fiche);
    prefs->Load();
    EXPECT_FALSE(prefs->CBToonIDFoto->isEnabled());
    EXPECT_FALSE(prefs->Modified());
    prefs->CBToonFoto->setChecked(true);
    EXPECT_TRUE(prefs->CBToonIDFoto->isEnabled());
    prefs->CBToonIDFoto->setChecked(true);
    EXPECT_TRUE(prefs->Modified());
    // Taking the photo away must also take away the card's picture, which depends on it. Ticking
    // the photo again does not bring the second tick back, so it is set anew.
    prefs->CBToonFoto->setChecked(false);
    EXPECT_FALSE(prefs->CBToonIDFoto->isChecked());
    prefs->CBToonFoto->setChecked(true);
    prefs->CBToonIDFoto->setChecked(true);
    prefs->CBControleRR->setChecked(false);
    prefs->Save();
    EXPECT_FALSE(fiche->ControleRijksregisternummer());
    EXPECT_TRUE(fiche->ToonIDFoto());
    EXPECT_EQ(fiche->FotoBron(), S("kaart:98902"));

    // Kept in the screen's own section.
    fiche->SaveFormSettings();
    {
        // The file is opened after the settings are saved, because the object works on what it
        // reads when it is made. Each default is the opposite of the expected value, so a missing
        // key fails too.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        const QString section = fiche->SettingsSection();
        EXPECT_FALSE(ini.ReadBool(section, S("ControleRijksregisternummer"), true));
        EXPECT_TRUE(ini.ReadBool(section, S("ToonFoto"), false));
        EXPECT_TRUE(ini.ReadBool(section, S("ToonIDFoto"), false));
    }
}

TEST_F(VwofichecursistTest, TheSwitchesOfTheOldSharedSectionAreTakenOverOnce)
{
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteBool(S("Settings"), S("ToonFoto"), true);
        ini.WriteBool(S("Settings"), S("ControleRijksregisternummer"), false);
        // The values exist only in memory until this call writes them. The block then closes the
        // object, and only after that is the form opened, since it reads its switches while
        // opening.
        ini.UpdateFile();
    }
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->ToonFoto());
    EXPECT_FALSE(fiche->ControleRijksregisternummer());
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // The move has two halves: the key is gone from the shared section and stands in the screen's
    // own. If the old key stayed, it could overrule a later choice of the user.
    EXPECT_FALSE(ini.ValueExists(S("Settings"), S("ToonFoto")));
    EXPECT_TRUE(ini.ReadBool(fiche->SettingsSection(), S("ToonFoto"), false));
}

TEST_F(VwofichecursistTest, TheIdentityCardScreensNotificationReopensTheFile)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    Exec(S("UPDATE LEERLING SET LL_VOORNAAM = 'Rubén' WHERE LL_ID = %1").arg(cProost));
    // The message carries the sending screen's name and the participant's id as text. The new
    // first name went in through SQL, so the field can only show it after the file has read its
    // data again.
    Notifyevents::SendNotifyEvent(1, S("TVWOIDCardForm"), QString::number(cProost));
    EXPECT_EQ(Veld(fiche, "LL_VOORNAAM")->AsString(), S("Rubén"));
}

TEST_F(VwofichecursistTest, TheThreePrintsCarryTheParticipant)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    QStringList params;
    // Called for each print, and each call replaces the list. The parameters checked after the
    // loop are therefore those of the last report, "Medisch attest".
    fiche->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    struct TCase
    {
        const char* Rapport;
        const char* Titel;
    };
    const TCase cases[] = {{"Fiche", "Cursist fiche"}, {"RVA C98", "RVA C98"}, {"Medisch attest", "Medisch attest"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rapport);
        const QString pdf = dir.filePath(S(c.Rapport) + S(".pdf"));
        fiche->ReportExport(S(c.Rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        // Title, name and national number have to be in every report. The street is expected only
        // in "Fiche", which is checked after the loop.
        for (const char* verwacht : {c.Titel, "Proost", "91010513185"})
            EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    }
    EXPECT_TRUE(Pdftext::Text(dir.filePath(S("Fiche.pdf"))).contains(S("Molenstraat")));
    EXPECT_TRUE(params.contains(S("#Copies=1"))) << params.join(u' ').toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=7701")));
    EXPECT_TRUE(params.contains(S("SC_ID=7701")));
}

// --- pickers, links and the windows the file opens ------------------------------------------

TEST_F(VwofichecursistTest, TheBirthPlacePickerListsThePlacesOfTheBirthDate)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    bool getoond = false;
    // The picker must get the participant's birth date, 5 January 1991, so that it can offer the
    // places that existed then. Lille, valid from 1900, is among them.
    Modaldialogs::OnModalWindow<TLookupGemeenteForm>([&](TLookupGemeenteForm& form) {
        getoond = true;
        EXPECT_EQ(form.GetDatum(), QDate(1991, 1, 5));
        EXPECT_TRUE(form.DoFilterNtgGeboorteLanden);
        EXPECT_TRUE(fiche->CDSGemeenten()->Locate(S("GM_ID"), cLille));
        form.SetModalResult(mrOk);
    });
    // Search blocks until the picker closes and returns true when a place was chosen. The file
    // then takes the row on which the shared places dataset stands and goes into the edit state by
    // itself.
    ASSERT_TRUE(fiche->findChild<TQumoLookupEdit*>(S("LEGebGemeente"))->Search());
    EXPECT_TRUE(getoond);
    EXPECT_EQ(Veld(fiche, "LL_GEBOORTEGEMEENTE_FK")->AsInteger(), cLille);
    EXPECT_EQ(fiche->CDSFiche()->State(), dsEdit);
}

// Both buttons write into the dataset without typing. The answer for the input box and the handler
// for the bank window are prepared before the click, because each click waits for its window.
TEST_F(VwofichecursistTest, TheBankButtonsFillTheAccountAndTheBic)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    // An old Belgian number becomes its IBAN.
    FDialogs.ExpectInput(S("539-0075470-34"));
    fiche->findChild<QToolButton*>(S("BIBAN"))->click();
    // The old number keeps its twelve digits, 539007547034, behind the country code and the check
    // digits 68.
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENING")->AsString(), S("BE68539007547034"));
    // The bank picker writes the chosen BIC.
    bool getoond = false;
    QString gekozen;
    Modaldialogs::OnModalWindow<TSelectBICForm>([&](TSelectBICForm& dialog) {
        getoond = true;
        // Row 1 is chosen rather than the first, so a picker that ignores the selection and
        // returns row 0 would be noticed. The BIC is kept to compare after the window has closed.
        ASSERT_GT(dialog.RowCount(), 1);
        dialog.SetRow(1);
        dialog.Choose();
        gekozen = dialog.GetBIC();
    });
    fiche->findChild<QToolButton*>(S("BBIC"))->click();
    EXPECT_TRUE(getoond);
    EXPECT_FALSE(gekozen.isEmpty());
    EXPECT_EQ(Veld(fiche, "LL_BANKREKENINGBIC")->AsString(), gekozen);
}

TEST_F(VwofichecursistTest, ThePhotoPickerNamesAFileOfThePhotoFolderRelatively)
{
    WritePng(FFotos.filePath(S("klas/nieuw.png")));
    QTemporaryDir buiten;
    WritePng(buiten.filePath(S("elders.png")));
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->FotoBasisMap(), Adminprefs::FotoMap());
    Modaldialogs::OnModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(QDir::cleanPath(dialog.directory().absolutePath()), QDir::cleanPath(FFotos.path()));
        dialog.selectFile(FFotos.filePath(S("klas/nieuw.png")));
        // QFileDialog makes accept protected, while it is public in QDialog. The cast reaches it,
        // and being virtual it still runs the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    });
    fiche->findChild<QToolButton*>(S("BFoto"))->click();
    // The folder's path is cut off and the subfolder kept, with a forward slash. The name then
    // stays right when the photo folder is moved as a whole.
    EXPECT_EQ(Veld(fiche, "LL_FOTO")->AsString(), S("klas/nieuw.png"));
    // A file outside the folder is refused.
    Modaldialogs::OnModal<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(buiten.filePath(S("elders.png")));
        static_cast<QDialog&>(dialog).accept();
    });
    // Old messages are dropped so that the last one must come from this second choice. The refusal
    // leaves the earlier photo name in the field.
    FDialogs.Clear();
    fiche->findChild<QToolButton*>(S("BFoto"))->click();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Kies een foto uit de fotomap"))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Veld(fiche, "LL_FOTO")->AsString(), S("klas/nieuw.png"));
}

TEST_F(VwofichecursistTest, TheCommunicationOverviewListsTheParticipantsCallsInTheSchool)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    // Queues one call first, so that the overview has something to list: a single row of type
    // 1015.
    Trigger(fiche, "ARaadpleegGRP");
    bool getoond = false;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& dialog) {
        getoond = true;
        EXPECT_EQ(dialog.Header(), S("Davinci communicatie voor curist Proost Ruben"));
        EXPECT_EQ(dialog.CDSCalls()->ProvName(), S("DSPDavinciLeerling"));
        EXPECT_EQ(dialog.CDSCalls()->RecordCount(), 1);
        EXPECT_EQ(dialog.CDSCalls()->FieldByName(S("WC_CALLTYPE"))->AsInteger(), 1015);
        dialog.close();
    });
    Trigger(fiche, "ADavinciComm");
    // When the window does not open, the failure prints the messages that were shown instead,
    // which usually tells which condition stopped the action.
    EXPECT_TRUE(getoond) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwofichecursistTest, ThePlacementsConsultationGetsThePersonNumberAndTheCentre)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    bool getoond = false;
    Modaldialogs::OnModalWindow<TVWORaadpleegPlaatsingenForm>([&](TVWORaadpleegPlaatsingenForm& dialog) {
        getoond = true;
        // The window receives the person number as the file works it out, which could also be a
        // bis number, together with the ids of centre and participant.
        EXPECT_EQ(dialog.INSZ(), S("91010513185"));
        EXPECT_EQ(dialog.ISID(), cCentrum);
        EXPECT_EQ(dialog.LLID(), cProost);
        // The embedded server reaches no register: the consultation ends.
        EXPECT_TRUE(WaitFor([&dialog] { return dialog.Started() && !dialog.Running(); }));
        dialog.close();
    });
    Trigger(fiche, "ARaadpleegPlaatsingen");
    EXPECT_TRUE(getoond);
    FDialogs.Clear();
}

TEST_F(VwofichecursistTest, TheWizardLinkStartsOnTheParticipantAndTheStatusNamesHim)
{
    auto* fiche = OpenFiche(cProost);
    ASSERT_NE(fiche, nullptr);
    // The status bar has the name alone; the description of the record puts the screen's title in
    // front of it.
    EXPECT_EQ(fiche->StatusText(), S("Proost Ruben"));
    EXPECT_EQ(fiche->RecordDescription(*fiche->CDSFiche()), S("Cursist fiche Proost Ruben"));
    const TQumoFormLink* link = fiche->FindFormLink(S("Inschrijfwizard"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Snapshot);
    EXPECT_FALSE(link->Modal);
    TQumoForm* form = nullptr;
    // Opened by the link's name, as a user would, and not by creating the wizard directly. This
    // tests the handing over of the current participant along with the link.
    Qumodlg::RunAction([&] { form = fiche->OpenFormLink(S("Inschrijfwizard")); });
    auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(form);
    ASSERT_NE(wizard, nullptr);
    // The wizard took the participant on its participant page.
    ASSERT_NE(wizard->FWizard, nullptr);
    // The id is read from the wizard's own participant page, so it shows that the page took the
    // person and not merely that a wizard was opened.
    EXPECT_EQ(wizard->FWizard->InsCursistFrame->CursistID(), cProost);
    FDialogs.Clear();
}

} // namespace
