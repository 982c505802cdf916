// The staff exchange module on the demo school: its registration table, the
// RL job data per type as the server records it, and the RL wizard driven
// through its widgets (the enabling rules, plage hours, creating with and
// without the preview, the refusals), its settings page and the preview.

#include "Dlgrlpreview.h"
#include "Frmbrowsebasis.h"
#include "Frarlwizardsettings.h"
#include "Frmrlwizard.h"
#include "Regstaffgov.h"
#include "Rllink.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Testpaths.h"
#include "Pdftext.h"
#include "db/Appservercodec.h"
#include "jobs/Dienstonderbrekingjobs.h"
#include "rtl/Currency.h"
#include "staff/Rljobdata.h"
#include "comn/Qumoutils.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Pdfviewer.h"
#include "report/Printmanager.h"
#include "report/Appqumoglue.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// Opens the wizard through the form manager, fills in its widgets as a user would and judges the
// result by the state of ACreate, the texts recorded in FDialogs and the rows the server stored.
// WizardFor brings a wizard to a filled-in state, after which a test adds the fields of its type
// and presses the button. Other tests skip the button and inspect BuildJobData, or hand that data
// to the server session. A handler for the modal preview has to be registered before the click,
// since the click does not return until the dialog is closed. Child reports a missing widget and
// then returns null.
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Leaves the current wizard in the hands of each test. Several tests delete theirs at the end of a
// loop pass, so that the next pass starts with a fresh form.
class RlWizardTest : public TModuleTest
{
protected:
    RlWizardTest() : TModuleTest("RlWizardTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal failure inside the base SetUp does not end this function by itself, and the
        // module must not be loaded on a fixture that was not built.
        if (HasFatalFailure())
            return;
        LoadModule("staffgov");
    }

    // Creates the form without a browser and shows it only if the cast succeeded. On failure the
    // null pointer goes back to the caller, whose ASSERT ends the test.
    TRLWizardForm* OpenWizard()
    {
        auto* form = dynamic_cast<TRLWizardForm*>(Mgrdock::NewQumoForm(nullptr, S("TRLWizardForm")));
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // The text alone counts as a change from code; the signal emitted after it makes the wizard
    // treat the date as entered, with the messages and enabling that follow from it.
    static void Type(TQumoDBDateEdit* edit, const QDate& date)
    {
        edit->setText(date.toString(S("dd/MM/yyyy")));
        emit edit->editingFinished();
    }

    // The wizard with the main structure of the code: in Sint-Michiels
    // (institution 2) for secondary codes, by default for Pieter Coppens (4),
    // else in the primary school (1), by default for Katrien Van Acker (1).
    TRLWizardForm* WizardFor(int type, const QDate& geldig, const char* hoofd = "311", int psID = -1)
    {
        TRLWizardForm* w = OpenWizard();
        if (!w)
            return nullptr;
        // The order of these steps matters. The institution comes first because the lists of main
        // structures and staff depend on it. The date comes after the type because choosing RL 10
        // or RL 13 sets a date of its own, which would overwrite one typed earlier.
        Child<TQumoLookupEdit>(w, "LEInstelling")->SetLookupID(hoofd[0] == '3' ? 2 : 1);
        // The combo box follows the order of OfferedTypes, so the position in that list is its
        // index: RL 10 is at 4, RL 11 at 5 and RL 13 at 6. A type that is not offered gives -1,
        // which leaves the box without a choice.
        Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(int(TRLWizardForm::OfferedTypes().indexOf(type)));
        Type(Child<TQumoDBDateEdit>(w, "DEGeldigheid"), geldig);
        auto* hs = Child<TQumoLookupEdit>(w, "LEHoofdstructuur");
        hs->LookupText(S(hoofd));
        // An explicit psID wins; -1 asks for the default. "311" begins with a 3 and gives member
        // 4, "211" gives member 1, matching the institution chosen above.
        Child<TQumoLookupEdit>(w, "LEPersoneelslid")->SetLookupID(psID != -1 ? psID : hoofd[0] == '3' ? 4 : 1);
        return w;
    }

    // The button's state is the visible outcome of the wizard's enabling rules. Tests ask for it
    // before a click where it matters, because clicking a disabled button does nothing.
    static bool CreateEnabled(TRLWizardForm* w) { return Child<QPushButton>(w, "ACreate")->isEnabled(); }
};

TEST_F(RlWizardTest, TheRegistrationTableKeepsTheModulesRowsInOrder)
{
    const auto& rows = Regstaffgov::Registrations();
    // Checked as fatal, since the fixed positions read below would lie outside a shorter table.
    ASSERT_EQ(rows.size(), 37);
    EXPECT_STREQ(rows.at(1).MenuPath, "Zerozu|Overzicht RL berichten per instelling.");
    EXPECT_STREQ(rows.at(4).MenuPath, "Zerozu|Overzicht mogelijk aan te maken RL berichten.");
    EXPECT_STREQ(rows.at(30).MenuPath, "Persona|Verzenden meldingen|Inrichtende Macht");
    EXPECT_STREQ(rows.at(34).MenuPath, "Persona|Overzicht meldingen|Inrichtende Macht");
    // Counted from zero, position 22 in the class list below is
    // TRaadpleegWebZerozuScheduleConfigDialog, which is registered as a dialog.
    EXPECT_TRUE(rows.at(22).Dialog);
    // Counts the rows with a menu path. 25 of the 37 have one; the other 12 are registered without
    // an entry, as the persona form looked up at the end shows.
    int menus = 0;
    for (const auto& row : rows)
        menus += QString::fromUtf8(row.MenuPath).isEmpty() ? 0 : 1;
    EXPECT_EQ(menus, 25);
    EXPECT_EQ(Regstaffgov::RegisteredClasses(),
              (QStringList{S("TRLPerPersoneelForm"), S("TRLPerInstellingForm"), S("TRLPerInstellingsgroepForm"),
                           S("TRLWizardForm"), S("TRLVerzamelenForm"), S("TRLZendingForm"), S("TRLZendingPerSGForm"), S("TRLDetailsForm"), S("TZerozuBrowseInstellingenForm"), S("TZerozuBrowseInstellingsgroepForm"),
                           S("TPSBrowseWebZerozuInstellingenForm"), S("TZerozuBrowseSGForm"),
                           S("TRLTerugzendingForm"), S("TRLTerugzendingSGForm"),
                           S("TDOMeldenAlleInstellingenForm"),
                           S("TBrowseSchoolListingForm"), S("TImportSchoolListingForm"), S("TSchoolListingDetailsForm"),
                           S("TPersonaPersoneelForm"),
                           S("TPersonaBrowseInstellingenForm"),
                           S("TWebZerozuVersturenPersoneelForm"), S("TWebZerozuVersturenPersoneelPerSGForm"),
                           S("TRaadpleegWebZerozuScheduleConfigDialog"),
                           S("TAanstellingsDocVersturenISForm"), S("TAanstellingsDocVersturenSGForm"),
                           S("TPSBrowseInstellingenSchoollistingForm"), S("TSchoolListingperInstellingForm"),
                           S("TPSPersonaVersturenMeldingenPerISForm"), S("TPSPersonaVersturenMeldingenPerIGForm"),
                           S("TPSPersonaVersturenMeldingenPerSGForm"), S("TPSPersonaVersturenMeldingenPerIMForm"),
                           S("TPersonaOverzichtMeldingenPerISForm"), S("TPersonaOverzichtMeldingenPerIGForm"),
                           S("TPersonaOverzichtMeldingenPerSGForm"), S("TPersonaOverzichtMeldingenPerIMForm"),
                           S("TPersonaPlageMeldingInGroepForm"), S("TUploadZendingForm")}));
    const TQumoFormDef* wizard = FormManager().FindFormDef(S("TRLWizardForm"));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->MenuPath, S("Zerozu|Nieuwe RL aanmaken"));
    EXPECT_EQ(wizard->TopMenu, S("Personeel"));
    const TQumoFormDef* persona = FormManager().FindFormDef(S("TPersonaBrowseInstellingenForm"));
    ASSERT_NE(persona, nullptr);
    EXPECT_TRUE(persona->MenuPath.isEmpty());
    EXPECT_TRUE(persona->TopMenu.isEmpty());
    EXPECT_EQ(TRLWizardForm::EarliestRL11(), QDate(2003, 1, 1));
}

// What the wizard sends per type, as the job reads it after the network
// transport: the number of elements and each element's type.
TEST_F(RlWizardTest, TheJobDataKeepsItsElementTypesPerType)
{
    // Size is kept apart from the length of Types so that a missing element is reported as a wrong
    // count before the elements are compared one by one.
    struct TCase
    {
        int Type;
        int Size;
        QList<int> Types; // metatype per element, 0: unassigned
    };
    const int i8 = QMetaType::SChar, u8 = QMetaType::UChar, u16 = QMetaType::UShort, i32 = QMetaType::Int,
              txt = QMetaType::QString, dt = QMetaType::QDate, bl = QMetaType::Bool;
    const int cur = QMetaType::fromType<Currency>().id();
    // The fifteen elements the types share, by position: 3 is the RL type, 4 the event code, 11
    // the validity date and 14 the shipping status. Element 4 is a placeholder that each case
    // fills in, while element 12 really stays unassigned.
    const QList<int> common{i32, i8, i32, i32, 0, i32, i32, i32, i32, txt, txt, dt, 0, u8, txt};
    // Copies the shared list, sets the type of the event code and appends the elements of the RL
    // type. For RL 2 that makes 15 + 2 = 17 elements with a 32-bit code, for RL 4 it makes 15 + 4
    // = 19 with a 16-bit one.
    const auto with = [&](int code, QList<int> extra) {
        QList<int> t = common;
        t[4] = code;
        return t + extra;
    };
    const TCase cases[] = {
        {1, 15, with(u16, {})},
        {2, 17, with(i32, {i32, bl})},
        {4, 19, with(u16, {i32, bl, bl, bl})},
        {10, 16, with(u16, {i32})},
        {11, 16, with(i32, {dt})},
        {13, 18, with(u16, {u8, cur, u8})},
        {18, 17, with(u16, {bl, i32})},
    };
    for (const TCase& c : cases) {
        TRLWizardForm* w = WizardFor(c.Type, QDate(2024, 3, 1));
        ASSERT_NE(w, nullptr);
        const QVariant sent = TQumoForm::CreateJobData(w->BuildJobData(77));
        // Encoding and decoding show what is left of the element types after transport. A number
        // that arrived wider or narrower than it was sent would have the same value, so the
        // metatypes are compared and not the values.
        const QVariantList data = Appservercodec::DecodeJobData(Appservercodec::EncodeJobData(sent)).toList();
        // Has to be fatal: the loop uses the positions of the received data to read the expected
        // types.
        ASSERT_EQ(data.size(), c.Size) << c.Type;
        for (int i = 0; i < data.size(); ++i)
            EXPECT_EQ(data.at(i).isValid() ? data.at(i).metaType().id() : 0, c.Types.at(i)) << c.Type << " item " << i;
        EXPECT_EQ(data.at(3).toInt(), c.Type);
        w->close();
        delete w;
    }
}

TEST_F(RlWizardTest, RL13NeedsAMultipleOf50OnTheFirstOfTheMonth)
{
    TRLWizardForm* w = WizardFor(13, QDate(2024, 3, 1));
    ASSERT_NE(w, nullptr);
    auto* bedrag = Child<QLineEdit>(w, "EDBedrag");
    // 75 lies between two multiples of 50 and is refused, 100 is twice 50 and passes. The date is
    // already the first of March, so the amount alone decides.
    bedrag->setText(S("75"));
    EXPECT_FALSE(CreateEnabled(w));
    bedrag->setText(S("100"));
    EXPECT_TRUE(CreateEnabled(w));
    // One day later the amount is still valid, so the date disables the button, and the wizard
    // also says why.
    Type(Child<TQumoDBDateEdit>(w, "DEGeldigheid"), QDate(2024, 3, 2));
    EXPECT_FALSE(CreateEnabled(w));
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("de eerste dag van de maand zijn.")));
    // Chosen with a date, the type takes the first of its month; without
    // one, the first of this month.
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(0);
    // Choosing the type again has to be a real change to have an effect, hence the detour through
    // index 0. The typed 2 March then becomes 1 March.
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(6);
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "DEGeldigheid")->Date(), QDate(2024, 3, 1));
    Child<QPushButton>(w, "BWisGeldigheid")->click();
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(0);
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(6);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "DEGeldigheid")->Date(), QDate(today.year(), today.month(), 1));
}

TEST_F(RlWizardTest, RL10AllowsPlageHoursByMainStructureAndDate)
{
    struct TCase
    {
        const char* Hoofd;
        QDate Datum;
        int Uren;
        bool Enabled;
    };
    // The date typed after the type was chosen stays: the rule reads it.
    const TCase cases[] = {{"311", QDate(2011, 8, 31), 2, true},  {"311", QDate(2011, 8, 31), 3, false},
                           {"311", QDate(2011, 9, 1), 1, true},   {"311", QDate(2011, 9, 1), 2, false},
                           {"211", QDate(2011, 9, 1), 3, true}};
    for (const TCase& c : cases) {
        TRLWizardForm* w = WizardFor(10, c.Datum, c.Hoofd);
        ASSERT_NE(w, nullptr);
        // RL 10 puts its own date in the field when it is chosen. If that replaced the typed date,
        // the cases around 1 September 2011 would test a different day.
        ASSERT_EQ(Child<TQumoDBDateEdit>(w, "DEGeldigheid")->Date(), c.Datum);
        // The list starts at one hour, so the index is one less than the number: three hours is
        // index 2.
        Child<QComboBox>(w, "CBPlageUren")->setCurrentIndex(c.Uren - 1);
        EXPECT_EQ(CreateEnabled(w), c.Enabled) << c.Hoofd << " " << c.Uren;
        delete w;
    }
}

TEST_F(RlWizardTest, RL10TakesTheFifteenthOfSeptember)
{
    TRLWizardForm* w = OpenWizard();
    ASSERT_NE(w, nullptr);
    auto* datum = Child<TQumoDBDateEdit>(w, "DEGeldigheid");
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(4);
    // With no date typed, the year comes from the working year in the preferences.
    EXPECT_EQ(datum->Date(), QDate(Adminprefs::WerkJaar(), 9, 15));
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(0);
    Type(datum, QDate(2024, 3, 3));
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(4);
    // A typed date gives its calendar year and not its school year: 3 March 2024 becomes 15
    // September 2024, although that March belongs to the school year that began in 2023.
    EXPECT_EQ(datum->Date(), QDate(2024, 9, 15));
}

TEST_F(RlWizardTest, CreatingWithoutPreviewStoresTheDocumentReadyToShip)
{
    TRLWizardForm* w = WizardFor(8, QDate(2009, 8, 31));
    ASSERT_NE(w, nullptr);
    // Switches the preview off, so the click creates the document at once and no modal handler is
    // needed.
    w->SetDisablePrepare(true);
    int events = 0;
    w->OnNewRL = [&events](TRLWizardForm&) { ++events; };
    Child<QPushButton>(w, "ACreate")->click();
    // The text confirms the creation, but the queries after it check what was stored. The id in
    // them is the one the wizard keeps after creating: type 8 with event code 21006, marked X for
    // shipping.
    EXPECT_EQ(FDialogs.Last().Text, S("De RL 8 werd met succes aangemaakt."));
    EXPECT_EQ(Rows(S("SELECT RL_TYPE, RL_GEBEURTENISCODE, RL_STATUSVERZENDING, RL_STATUS, RL_GELDIGHEIDSDATUM FROM "
                     "RLPERPERSONEEL WHERE RL_ID = %1").arg(w->RLId())),
              QStringList{S("8|21006|X|0|2009-08-31")});
    EXPECT_EQ(Value(S("SELECT DC_OMSCHRIJVING FROM INSTELLINGDOCUMENT WHERE DC_RL_FK = %1").arg(w->RLId())).toString(),
              S("RL 8 - Melding cumul"));
    EXPECT_EQ(events, 1);
    // From 1 September 2009 no cumulation is reported.
    Type(Child<TQumoDBDateEdit>(w, "DEGeldigheid"), QDate(2009, 9, 1));
    // Removes the earlier success text, so that the last dialog can only come from the second
    // click.
    FDialogs.Clear();
    Child<QPushButton>(w, "ACreate")->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Vanaf 1/9/2009 kan geen cumulatie meer worden gemeld."));
    // The refusal must not call OnNewRL, so the counter stays at the one document that was
    // created.
    EXPECT_EQ(events, 1);
}

TEST_F(RlWizardTest, TheTypesOfPersonaAreRefusedFromApril2025)
{
    // The refusal depends on the clock of the machine and not on the validity date, which is in
    // 2024 for all five types.
    if (QDate::currentDate() < QDate(2025, 4, 22))
        GTEST_SKIP() << "the refusal starts on 22 April 2025";
    for (int type : {10, 13, 16, 17, 18}) {
        TRLWizardForm* w = WizardFor(type, QDate(2024, 3, 1), "211");
        ASSERT_NE(w, nullptr);
        // RL 10 and RL 13 get their hours and amount first. Without them the button might stay
        // disabled, and the click would never reach the refusal. Index 0 stands for one hour,
        // within the limit for "211".
        if (type == 10)
            Child<QComboBox>(w, "CBPlageUren")->setCurrentIndex(0);
        if (type == 13)
            Child<QLineEdit>(w, "EDBedrag")->setText(S("100"));
        w->SetDisablePrepare(true);
        FDialogs.Clear();
        Child<QPushButton>(w, "ACreate")->click();
        EXPECT_EQ(FDialogs.Last().Text, S("Dit RL type kan niet meer aangemaakt worden. Gebruik de Persona module")) << type;
        delete w;
    }
}

TEST_F(RlWizardTest, ThePreviewKeepsOrDeletesTheDocument)
{
    // Both outcomes run through the same steps, so the answer given in the preview is the one
    // difference between the two passes.
    for (bool accept : {true, false}) {
        TRLWizardForm* w = WizardFor(1, QDate(2027, 10, 1));
        ASSERT_NE(w, nullptr);
        int events = 0;
        w->OnNewRL = [&events](TRLWizardForm&) { ++events; };
        QString file;
        QString text;
        // Runs while the dialog is open. The text of the PDF has to be read here, because the file
        // is gone once the preview has closed.
        Modaldialogs::OnModal<TRLPreviewDlg>([&](TRLPreviewDlg& dlg) {
            file = dlg.FileName();
            text = Pdftext::Text(file);
            // The window's own close is refused.
            dlg.close();
            EXPECT_TRUE(dlg.isVisible());
            Child<QPushButton>(&dlg, accept ? "BAanmaken" : "BAnnuleren")->click();
        });
        FDialogs.Clear();
        Child<QPushButton>(w, "ACreate")->click();
        EXPECT_FALSE(file.isEmpty());
        EXPECT_FALSE(QFile::exists(file)) << "the preview's file goes with it";
        EXPECT_TRUE(text.contains(S("Coppens"))) << text.toStdString();
        EXPECT_TRUE(FDialogs.Texts().contains(S("Gelieve af te sluiten via 'Aanmaken' of 'Annuleren'")));
        // After a cancel, the id the wizard holds must not lead to a stored document, so the same
        // query serves both outcomes.
        const QStringList stored =
            Rows(S("SELECT RL_STATUSVERZENDING FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(w->RLId()));
        if (accept) {
            EXPECT_EQ(stored, QStringList{S("X")});
            EXPECT_TRUE(FDialogs.Texts().contains(S("De RL 1 werd met succes aangemaakt.")));
            EXPECT_EQ(events, 1);
        } else {
            EXPECT_TRUE(stored.isEmpty());
            EXPECT_FALSE(FDialogs.Texts().contains(S("De RL 1 werd met succes aangemaakt.")));
            EXPECT_EQ(events, 0);
        }
        delete w;
    }
}

TEST_F(RlWizardTest, AFixedStaffMemberOutsideTheInstitutionIsRefused)
{
    TRLWizardForm* w = OpenWizard();
    ASSERT_NE(w, nullptr);
    // The institution is set before the member, because the member is checked against it. Member 5
    // is not in institution 1, and setting him gives the message at once, without a click on the
    // button.
    w->setProperty("ISID", 1);
    FDialogs.Clear();
    w->setProperty("PSID", 5);
    EXPECT_EQ(FDialogs.Last().Text, S("Personeelslid behoort niet tot deze instelling."));
}

TEST_F(RlWizardTest, TheSettingsPageSavesTheStandardValues)
{
    TRLWizardForm* w = WizardFor(1, QDate(2026, 10, 1));
    ASSERT_NE(w, nullptr);
    TRLWizardSettingsFrame frame;
    // The page works on the wizard's own settings: Load shows them and Save writes them back.
    // Loading must not count as a change, or the page would look modified as soon as it opened.
    frame.SetForm(w);
    frame.Load();
    EXPECT_EQ(frame.GetTabCaption(), S("RL Wizard"));
    EXPECT_FALSE(frame.Modified());
    // Unticked: the standard ids stay.
    w->SetDefaultISID(1);
    frame.Load();
    Child<QCheckBox>(&frame, "CBPrintAfterCreate")->setChecked(true);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_TRUE(w->PrintAfterCreate());
    EXPECT_EQ(w->DefaultISID(), 1);
    // The last choice becomes the standard at once.
    Child<QCheckBox>(&frame, "CBUseStandard")->setChecked(true);
    Child<QRadioButton>(&frame, "RBLastStandard")->setChecked(true);
    frame.Save();
    // Now the wizard's current choice is taken. It was filled in with "311", which belongs to
    // institution 2.
    EXPECT_EQ(w->DefaultISID(), 2);
    EXPECT_EQ(w->DefaultHSID(), w->HSID());
    EXPECT_NE(w->DefaultHSID(), -1);
}

// "Gebruik deze waarden": the look-ups are enabled only then; choosing an
// institution in the page reloads the wizard's own lists for it, and saving
// takes the page's ids as the standard values.
TEST_F(RlWizardTest, TheSettingsPageChainsItsLookupsOnTheInstitution)
{
    TRLWizardForm* w = WizardFor(1, QDate(2026, 10, 1));
    ASSERT_NE(w, nullptr);
    TRLWizardSettingsFrame frame;
    frame.SetForm(w);
    frame.Load();
    auto* instelling = Child<TQumoLookupEdit>(&frame, "LEDefaultInstelling");
    EXPECT_FALSE(Child<QWidget>(&frame, "PNStandaardwaarden")->isEnabled());
    // Ticking the standard values is not enough to open the look-ups: with the last choice as
    // standard there is nothing to fill in, so they stay disabled until RBUseValues is chosen.
    Child<QCheckBox>(&frame, "CBUseStandard")->setChecked(true);
    Child<QRadioButton>(&frame, "RBLastStandard")->setChecked(true);
    EXPECT_FALSE(instelling->isEnabled());
    Child<QRadioButton>(&frame, "RBUseValues")->setChecked(true);
    EXPECT_TRUE(instelling->isEnabled());
    instelling->SetLookupID(1);
    EXPECT_EQ(w->CDSHoofdStructuur()->ParamByName(S("IS_ID"))->Value().toInt(), 1);
    EXPECT_EQ(w->CDSContactPersoon()->ParamByName(S("IS_ID"))->Value().toInt(), 1);
    EXPECT_EQ(w->CDSGevolmachtigde()->ParamByName(S("IS_ID"))->Value().toInt(), 1);
    auto* hoofd = Child<TQumoLookupEdit>(&frame, "LEDefaultHoofdstructuur");
    // Looked up after the institution, since "211" has to be found in the list just loaded for
    // institution 1. An id of -1 would mean that the code was not found.
    hoofd->LookupText(S("211"));
    const int hs = int(hoofd->GetLookupID());
    ASSERT_NE(hs, -1);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_FALSE(w->LastAsStandardValue());
    EXPECT_EQ(w->DefaultISID(), 1);
    EXPECT_EQ(w->DefaultHSID(), hs);
    // The page reloaded the wizard's lists for institution 1, yet the institution chosen in the
    // wizard itself must remain 2.
    EXPECT_EQ(w->ISID(), 2) << "the wizard's own choice stays";
}

TEST_F(RlWizardTest, AnInterruptionGivesItsEventCodeAndMovesTheDate)
{
    // Lies Claes' interruptions: 5 "003", 6 "012".
    TRLWizardForm* w = WizardFor(2, QDate(2027, 12, 20), "211", 6);
    ASSERT_NE(w, nullptr);
    auto* lookup = Child<TQumoLookupEdit>(w, "LEDienstonderbreking");
    ASSERT_TRUE(lookup->isEnabled());
    lookup->SetLookupID(5);
    EXPECT_TRUE(CreateEnabled(w));
    // The interruption begins after the validity date: the date follows it.
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "DEGeldigheid")->Date(), QDate(2028, 1, 10));
    QVariantList data = w->BuildJobData(5);
    // The event code is a base plus the interruption's code: 23000 + 3 = 23003 for code "003".
    // Elements 15 and 16 are what RL 2 adds to the shared fifteen, with the interruption's id
    // first.
    EXPECT_EQ(data.at(4), QVariant(23003));
    EXPECT_EQ(data.at(15), QVariant(5));
    EXPECT_EQ(data.at(16), QVariant(false));
    // A supplement lists the codes that may be supplemented, "003" among them.
    Child<QRadioButton>(w, "RBAanvullingDO")->setChecked(true);
    // Switching to a supplement drops the chosen interruption, so one has to be picked again from
    // the shorter list.
    EXPECT_FALSE(CreateEnabled(w));
    lookup->SetLookupID(6);
    EXPECT_EQ(lookup->GetLookupID(), -1) << "code 012 is no supplement";
    lookup->SetLookupID(5);
    data = w->BuildJobData(5);
    // The same interruption now counts from 24000: 24000 + 3 = 24003.
    EXPECT_EQ(data.at(4), QVariant(24003));
    // RL 10 sends 15 September; RL 13 its amount between 2 and 3.
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(4);
    Child<QComboBox>(w, "CBPlageUren")->setCurrentIndex(0);
    // The validity date had moved to 10 January 2028, so RL 10 takes 15 September of that year.
    EXPECT_EQ(w->BuildJobData(5).at(11), QVariant(QDate(2028, 9, 15)));
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(6);
    Child<QLineEdit>(w, "EDBedrag")->setText(S("150"));
    // The amount of 150 sits at position 16, between two small fixed numbers. BuildJobData only
    // assembles the values, so nothing is stored by these calls.
    data = w->BuildJobData(5);
    EXPECT_EQ(data.at(15), QVariant::fromValue<quint8>(2));
    EXPECT_EQ(data.at(16).value<Currency>(), Currency(150));
    EXPECT_EQ(data.at(17), QVariant::fromValue<quint8>(3));
}

TEST_F(RlWizardTest, TheEnablingRulesOfRL4AndRL11)
{
    TRLWizardForm* w = WizardFor(4, QDate(2026, 10, 1));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(CreateEnabled(w)) << "no dismissal code";
    auto* code = Child<TQumoLookupEdit>(w, "LEOntslagCode");
    code->LookupText(S("01"));
    EXPECT_TRUE(CreateEnabled(w));
    // Breaking off the service relation breaks off the assignments too.
    Child<QCheckBox>(w, "CBDienstverbandAfbreken")->click();
    EXPECT_TRUE(Child<QCheckBox>(w, "CBOpdrachtenAfbreken")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(w, "CBOpdrachtenAfbreken")->isEnabled());

    // Index 5 is RL 11. The entry into service is reported first and the out-of-service date is
    // still empty.
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(5);
    auto* datum = Child<TQumoDBDateEdit>(w, "DEGeldigheid");
    auto* uit = Child<TQumoDBDateEdit>(w, "DEUitDienst");
    EXPECT_FALSE(CreateEnabled(w)) << "an entry needs its out-of-service date after the validity";
    // The validity date is 1 October 2026: the day before it is refused and the day after it is
    // accepted.
    Type(uit, QDate(2026, 9, 30));
    EXPECT_FALSE(CreateEnabled(w));
    Type(uit, QDate(2026, 10, 2));
    EXPECT_TRUE(CreateEnabled(w));
    Child<QRadioButton>(w, "RBMeldingUitdiensttreding")->click();
    EXPECT_FALSE(uit->Date().isValid()) << "each radio clears the date";
    // Reporting the end of service needs no separate date, so the cleared field does not hold the
    // button back.
    EXPECT_TRUE(CreateEnabled(w));
    // The last day before EarliestRL11 and that day itself: the limit is included.
    Type(datum, QDate(2002, 12, 31));
    EXPECT_FALSE(CreateEnabled(w));
    Type(datum, QDate(2003, 1, 1));
    EXPECT_TRUE(CreateEnabled(w));
}

TEST_F(RlWizardTest, ComputedPlageHoursAboveTheMaximumNameTheMaximum)
{
    TRLWizardForm* w = WizardFor(10, QDate(2027, 10, 1));
    ASSERT_NE(w, nullptr);
    auto* uren = Child<QComboBox>(w, "CBPlageUren");
    Child<QPushButton>(w, "BBerekenPlageUren")->click();
    // The message names both the computed number and the one it was cut to. The box holds the cut
    // number, so what the user goes on with is within the maximum.
    EXPECT_EQ(FDialogs.Last().Text, S("Berekend aantal plage-uren (4) is te groot, afgerond op 2."));
    EXPECT_EQ(uren->currentText(), S("2"));
}

TEST_F(RlWizardTest, ARL4OutsideTheSchoolYearAsksFirst)
{
    TRLWizardForm* w = WizardFor(4, QDate(2028, 10, 1));
    ASSERT_NE(w, nullptr);
    w->SetDisablePrepare(true);
    Child<TQumoLookupEdit>(w, "LEOntslagCode")->LookupText(S("01"));
    // The question about the school year is asked because assignments will be broken off. With
    // nothing ticked the wizard creates an RL 4 on such a date without asking.
    Child<QCheckBox>(w, "CBOpdrachtenAfbreken")->setChecked(true);
    const QVariant voor = Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL"));
    // The expected answer has to be in place before the click, since the question is asked and
    // answered while the click runs.
    FDialogs.ExpectQuestion(mrNo, S("Datum geldigheid valt buiten het schooljaar van de werkdatum. Is dit correct?"));
    Child<QPushButton>(w, "ACreate")->click();
    // Answering no leaves the number of documents unchanged, so the question comes before anything
    // is stored.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RLPERPERSONEEL")), voor);
    FDialogs.ExpectQuestion(mrYes, S("Is dit correct?"));
    Child<QPushButton>(w, "ACreate")->click();
    // An RL 4 has event code 22003. Its detail row holds the dismissal code, and the flag O says
    // that the assignments were broken off.
    EXPECT_EQ(Rows(S("SELECT RL_TYPE, RL_GEBEURTENISCODE, RLD_CODE, RLD_VLAGGEN FROM RLPERPERSONEEL "
                     "JOIN RLDETAIL ON RLD_RL_FK = RL_ID WHERE RL_ID = %1").arg(w->RLId())),
              QStringList{S("4|22003|01|O")});
}

// An RL 4 breaks off on its validity date what the user ticked: nothing,
// Pieter's assignments in Sint-Michiels, or (which ticks the assignments too)
// his service relation there with its dismissal code. The other members'
// assignments stay. His assignments are of next school year: the wizard asks
// first, as the date lies outside the school year of the work date.
TEST_F(RlWizardTest, AnRL4BreaksOffWhatWasTicked)
{
    struct TCase
    {
        const char* Name;
        QDate Datum;
        bool Opdrachten;
        bool Dienstverband;
    };
    // The cases share one database, so their order and dates matter. The second ends the
    // assignments on 2 November; the third uses 1 October, so that those assignments still count
    // as running and can be cut short again.
    const TCase cases[] = {
        {"nothing ticked", QDate(2027, 11, 2), false, false},
        {"the assignments", QDate(2027, 11, 2), true, false},
        {"the service relation", QDate(2027, 10, 1), false, true},
    };
    // Counts what still runs after a given day, and only through service relations with
    // institution 2. An assignment that ends on the day itself no longer counts, which is how a
    // broken-off one drops out.
    const QString lopend = S("SELECT COUNT(*) FROM OPDRACHT JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
                             "WHERE OP_PERSONEEL_FK = 4 AND DV_INSTELLING_FK = 2 AND OP_EINDDATUM > '%1'");
    const QString andere = S("SELECT OP_ID, OP_EINDDATUM FROM OPDRACHT WHERE OP_PERSONEEL_FK <> 4 ORDER BY OP_ID");
    const QString dienstverband = S("SELECT COALESCE(DV_TOT, ''), COALESCE(DV_ONTSLAGCODE_FKP, -1) FROM DIENSTVERBAND "
                                    "WHERE DV_PERSONEEL_FK = 4 AND DV_INSTELLING_FK = 2");
    // Taken once before the loop, so a change to another member's assignment in an earlier case
    // would still show in a later one.
    const QStringList anderVoor = Rows(andere);
    const QString ontslag = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ONTS' AND P_CODE = '01'")).toString();
    ASSERT_EQ(Value(lopend.arg(S("2027-11-02"))).toInt(), 2) << "the demo's assignments of Pieter";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString iso = c.Datum.toString(Qt::ISODate);
        // Counted again in each pass, as the previous case may have changed the end dates.
        const int voor = Value(lopend.arg(iso)).toInt();
        TRLWizardForm* w = WizardFor(4, c.Datum);
        ASSERT_NE(w, nullptr);
        w->SetDisablePrepare(true);
        Child<TQumoLookupEdit>(w, "LEOntslagCode")->LookupText(S("01"));
        if (c.Opdrachten)
            Child<QCheckBox>(w, "CBOpdrachtenAfbreken")->click();
        if (c.Dienstverband)
            Child<QCheckBox>(w, "CBDienstverbandAfbreken")->click();
        const bool afgebroken = c.Opdrachten || c.Dienstverband;
        // The question is expected only when something is broken off. In the first case none may
        // appear, which the empty result of Verify confirms.
        if (afgebroken)
            FDialogs.ExpectQuestion(mrYes, S("buiten het schooljaar van de werkdatum"));
        FDialogs.Clear();
        Child<QPushButton>(w, "ACreate")->click();
        EXPECT_EQ(FDialogs.Verify(), "");
        EXPECT_EQ(FDialogs.Last().Text, S("De RL 4 werd met succes aangemaakt."));
        // Nothing may run past the day after a break; otherwise the number is as before. For the
        // second case that is 2 before and 0 after.
        EXPECT_EQ(Value(lopend.arg(iso)).toInt(), afgebroken ? 0 : voor);
        if (afgebroken) {
            // Shows that the assignments were ended on the day and not deleted: as many have that
            // end date as were running before.
            EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OPDRACHT WHERE OP_PERSONEEL_FK = 4 AND OP_EINDDATUM = '%1'").arg(iso))
                          .toInt(),
                      voor);
        }
        // An open relation reads "|-1", with no end and no dismissal code. It stays so in the
        // first two cases, although the wizard was given code 01, because the relation itself was
        // not broken off.
        EXPECT_EQ(Rows(dienstverband), QStringList{c.Dienstverband ? iso + S("|") + ontslag : S("|-1")});
        EXPECT_EQ(Rows(andere), anderVoor) << "the other members' assignments stay";
        // O stands for the assignments and D for the service relation. Breaking off the relation
        // gives both, as it takes the assignments with it.
        EXPECT_EQ(Rows(S("SELECT RLD_VLAGGEN FROM RLDETAIL WHERE RLD_RL_FK = %1").arg(w->RLId())),
                  QStringList{c.Dienstverband ? S("OD") : c.Opdrachten ? S("O") : QString()});
        delete w;
    }
}

// An RL 18 that breaks off the benefits ends the member's running benefits
// in kind of the institution on its validity date; without it they stay.
// (The wizard refuses an RL 18 from 22 April 2025: its job data goes to the
// server directly.)
TEST_F(RlWizardTest, AnRL18BreaksOffTheBenefitsInKindWhenTicked)
{
    const QString einde = S("SELECT VAA_EINDDATUM FROM VOORDEELALLEAARD WHERE VAA_ID = 1");
    ASSERT_EQ(Value(einde).toString(), S("2026-12-31"));
    // The pass without the break has to come first, since the other one changes the end date that
    // it expects to find untouched.
    for (bool afbreken : {false, true}) {
        TRLWizardForm* w = WizardFor(18, QDate(2026, 6, 30), "211");
        ASSERT_NE(w, nullptr);
        Child<QCheckBox>(w, "CBVoordelenAfbreken")->setChecked(afbreken);
        // The new document gets its id from the server session beforehand, as the job expects it
        // among its data.
        QVariantList data = w->BuildJobData(int(FServer.Session()->GetNewID(S("DSPRLPerPersoneel"))));
        data[14] = S("X"); // the status the wizard's create step sets
        FServer.Session()->ExecuteJob(493, -1, TQumoForm::CreateJobData(data));
        EXPECT_EQ(Value(einde).toString(), afbreken ? S("2026-06-30") : S("2026-12-31"));
        delete w;
    }
}

TEST_F(RlWizardTest, AnRL1WarnsOfLaterShippedRL1sAndStaffingWithoutInterruption)
{
    TRLWizardForm* w = WizardFor(1, QDate(2027, 10, 1));
    ASSERT_NE(w, nullptr);
    w->SetDisablePrepare(true);
    Child<QPushButton>(w, "ACreate")->click();
    const QStringList texts = FDialogs.Texts();
    // Fatal, because the three texts are then read by position: first the confirmation, then the
    // two warnings. The warnings do not stop the document, which is checked in the database below.
    ASSERT_EQ(texts.size(), 3) << texts.join(S(" / ")).toStdString();
    EXPECT_EQ(texts.at(0), S("De RL 1 werd met succes aangemaakt."));
    EXPECT_EQ(texts.at(1), S("Er bestaan reeds verzonden RL 1-berichten die geldig zijn na 01/10/2027.\r\nDeze RL 1's "
                             "moeten mogelijks opnieuw aangemaakt en mee in de zending opgenomen worden."));
    EXPECT_EQ(texts.at(2), S("Er zijn één of meerdere opdrachten met OOM-code 27 opgenomen waar geen "
                             "dienstonderbreking voor bestaat."));
    // The server reported the assignments of that day, its flags the mailing.
    EXPECT_EQ(Rows(S("SELECT RLD_OPDRACHT_FK FROM RLDETAIL WHERE RLD_RL_FK = %1 ORDER BY RLD_OPDRACHT_FK").arg(w->RLId())),
              (QStringList{S("90"), S("91")}));
    EXPECT_EQ(Value(S("SELECT RL_FLAGS FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(w->RLId())).toInt(), 3);
}

TEST_F(RlWizardTest, TheJobRefusesAnElementOfTheWrongType)
{
    TRLWizardForm* w = WizardFor(1, QDate(2026, 10, 1));
    ASSERT_NE(w, nullptr);
    QVariantList data = w->BuildJobData(int(FServer.Session()->GetNewID(S("DSPRLPerPersoneel"))));
    // A text that holds a number is refused too: the job checks the type of the element and does
    // not convert it. The position in the message is counted from zero.
    data[6] = S("1");
    EXPECT_THROW(
        {
            try {
                FServer.Session()->ExecuteJob(31, -1, TQumoForm::CreateJobData(data));
            } catch (const EQumoError& e) {
                EXPECT_EQ(e.Message(), S("Serverjob 31: element 6 van de jobgegevens moet een geheel getal zijn, niet QString."));
                // Thrown again so that EXPECT_THROW still sees the exception after its message has
                // been checked.
                throw;
            }
        },
        EQumoError);
    // Made valid again, so the second refusal can only come from element 11, where a date is given
    // as text.
    data[6] = 1;
    data[11] = S("2026-10-01");
    EXPECT_THROW(FServer.Session()->ExecuteJob(31, -1, TQumoForm::CreateJobData(data)), EQumoError);
}

TEST_F(RlWizardTest, TheStaffTabsOpenTheWizardOnTheirMember)
{
    // The middle argument is the member, 1. Since the caller fixes that member, the field for it
    // is disabled, while the interruption can still be chosen.
    auto* w = dynamic_cast<TRLWizardForm*>(Rllink::ShowRLForm(2, 1, 2, QDate(2026, 12, 20)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypeRL(), 2);
    EXPECT_EQ(w->ISID(), 2);
    EXPECT_EQ(w->PSID(), 1);
    EXPECT_FALSE(Child<TQumoLookupEdit>(w, "LEPersoneelslid")->isEnabled());
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "DEGeldigheid")->Date(), QDate(2026, 12, 20));
    EXPECT_TRUE(Child<TQumoLookupEdit>(w, "LEDienstonderbreking")->isEnabled());
    // The page with details follows the type, also when the type is set from outside and not
    // through the combo box.
    EXPECT_EQ(Child<QStackedWidget>(w, "PCDetails")->currentWidget()->objectName(), S("TSRL2"));
    // The tabs hand in the main structure of the assignments, a row of the
    // general code table: the wizard takes the institution's own "311".
    w->setProperty("HSID", Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'")).toInt());
    // The two tables have their own ids, so the code "311" is what links them. The result has to
    // be the row of institution 2, not the number that was handed in.
    EXPECT_EQ(w->HSID(), Value(S("SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'HOOF' "
                                 "AND IP_INSTELLING_FK = 2 AND IP_CODE = '311'")).toInt());
    // Opening and filling the wizard from outside must not raise a message.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S(" / ")).toStdString();
}

// In the running program: the interruptions tab of Lies Claes' staff file
// offers the RL 2 of her interruption "012", the wizard opens on her, the
// interruption's begin date and her one institution, and makes the document.
TEST_F(RlWizardTest, TheInterruptionsTabOfTheStaffFileMakesItsRL2InTheWizard)
{
    LoadModule("staffadmin");
    // The list is opened with its browser, as the member is located there and the tab is opened
    // for the current row.
    auto* list = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("LC84A")));
    auto* tab = dynamic_cast<TQumoDBForm*>(list->OpenFormLink(S("Dienstonderbrekingen")));
    ASSERT_NE(tab, nullptr);
    Mgrdock::ShowQumoForm(*tab);
    // The action works on the current interruption, so the row has to be located before it is
    // triggered.
    ASSERT_TRUE(tab->MainDataSet()->Locate(S("DO_ID"), 6));
    auto* melding = tab->findChild<QAction*>(S("AMelding"));
    ASSERT_NE(melding, nullptr);
    melding->trigger();
    EXPECT_EQ(FDialogs.Verify(), "");
    // The action returns no form, so the wizard is looked for among the open ones.
    TRLWizardForm* w = nullptr;
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* wizard = dynamic_cast<TRLWizardForm*>(form))
            w = wizard;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypeRL(), 2);
    EXPECT_EQ(w->PSID(), 6);
    EXPECT_EQ(w->ISID(), 1);
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "DEGeldigheid")->Date(), QDate(2027, 12, 20));
    Child<TQumoLookupEdit>(w, "LEHoofdstructuur")->LookupText(S("211"));
    Child<TQumoLookupEdit>(w, "LEDienstonderbreking")->SetLookupID(6);
    w->SetDisablePrepare(true);
    ASSERT_TRUE(CreateEnabled(w));
    FDialogs.Clear();
    Child<QPushButton>(w, "ACreate")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De RL 2 werd met succes aangemaakt.")});
    // Member 6, event code 23000 + 12 = 23012, interruption 6 and its begin date.
    EXPECT_EQ(Rows(S("SELECT RL_PERSONEEL_FK, RL_GEBEURTENISCODE, RL_DIENSTONDERBREKING_FK, RL_GELDIGHEIDSDATUM "
                     "FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(w->RLId())),
              QStringList{S("6|23012|6|2027-12-20")});
}

TEST_F(RlWizardTest, TheWizardOpensFromItsMenuEntry)
{
    // The expectations inside the loop would pass unnoticed if the entry were missing, so the flag
    // records that it was found.
    bool found = false;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        if (item.FormClassName == S("TRLWizardForm")) {
            found = true;
            EXPECT_EQ(item.TopMenu, S("Personeel"));
            EXPECT_EQ(item.MenuPath, S("Zerozu|Nieuwe RL aanmaken"));
        }
    EXPECT_TRUE(found);
    TRLWizardForm* w = OpenWizard();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), S("PS Zerozu RLWizard"));
    EXPECT_EQ(w->TabCaption(), S("Nieuwe RL aanmaken"));
    EXPECT_EQ(w->HelpContext(), 900300);
    EXPECT_FALSE(CreateEnabled(w));
    // The staff in service of the institution, in the order of their codes.
    Child<TQumoLookupEdit>(w, "LEInstelling")->SetLookupID(2);
    QStringList codes;
    for (w->CDSPersoneelsLid()->First(); !w->CDSPersoneelsLid()->Eof(); w->CDSPersoneelsLid()->Next())
        codes << w->CDSPersoneelsLid()->FieldByName(S("PS_CODE"))->AsString();
    // A list of one would be in order whatever the sorting, so more than one member is needed for
    // the comparison to mean anything.
    EXPECT_GT(codes.size(), 1);
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
}

// The staff administrator's day on the demo school: the wizard from its menu
// entry as the main window opens it, an RL 2 for Lies Claes' interruption
// "003" previewed, accepted and printed, then an RL 1 for Pieter Coppens
// with its warnings.
TEST_F(RlWizardTest, FromTheMenuAnRL2IsPreviewedAcceptedAndPrinted)
{
    QString className;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        if (item.TopMenu == S("Personeel") && item.MenuPath == S("Zerozu|Nieuwe RL aanmaken"))
            className = item.FormClassName;
    ASSERT_EQ(className, S("TRLWizardForm"));
    auto* w = dynamic_cast<TRLWizardForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
    ASSERT_NE(w, nullptr);
    w->show();
    // The preview stays on here, so the document goes through the dialog first and is printed
    // after it has been accepted.
    w->SetPrintAfterCreate(true);
    // Printing is set up before the print manager is asked for.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    ASSERT_NE(pm, nullptr);
    // The options are pushed so that the output file applies to this print only. The matching pop
    // comes directly after the click, before any expectation is checked.
    pm->PushPrintOptions(true);
    const QString printed = FConfig.path() + S("/afdruk.pdf");
    pm->Options().OutputFileName = printed;

    Child<TQumoLookupEdit>(w, "LEInstelling")->SetLookupID(1);
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(1);
    Type(Child<TQumoDBDateEdit>(w, "DEGeldigheid"), QDate(2028, 1, 10));
    Child<TQumoLookupEdit>(w, "LEHoofdstructuur")->LookupText(S("211"));
    Child<TQumoLookupEdit>(w, "LEPersoneelslid")->SetLookupID(6);
    // The interruption is chosen last, as its field opens once the member is known. This one
    // begins on the date typed above.
    auto* onderbreking = Child<TQumoLookupEdit>(w, "LEDienstonderbreking");
    ASSERT_TRUE(onderbreking->isEnabled());
    onderbreking->SetLookupID(5);
    ASSERT_TRUE(CreateEnabled(w));
    QString preview;
    Modaldialogs::OnModal<TRLPreviewDlg>([&](TRLPreviewDlg& dlg) {
        preview = Pdftext::Text(dlg.FileName());
        Child<QPushButton>(&dlg, "BAanmaken")->click();
    });
    FDialogs.Clear();
    Child<QPushButton>(w, "ACreate")->click();
    pm->PopPrintOptions();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De RL 2 werd met succes aangemaakt.")});
    EXPECT_TRUE(preview.contains(S("Claes"))) << preview.toStdString();
    // The shipping status X, the id of the interruption and its code show that the document
    // accepted in the preview is the one that was kept.
    EXPECT_EQ(Rows(S("SELECT RL_TYPE, RL_GEBEURTENISCODE, RL_STATUSVERZENDING, RL_DIENSTONDERBREKING_FK, "
                     "RLD_CODE FROM RLPERPERSONEEL JOIN RLDETAIL ON RLD_RL_FK = RL_ID WHERE RL_ID = %1")
                       .arg(w->RLId())),
              QStringList{S("2|23003|X|5|003")});
    ASSERT_TRUE(QFile::exists(printed));
    const QString text = Pdftext::Text(printed);
    // The layout of an RL 2: the document, then the interruption it reports.
    EXPECT_TRUE(text.contains(S("RL 2 - Melding dienstonderbreking"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Claes"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Gebeurteniscode:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("23003"))) << text.toStdString();
    // The validity date as the document prints it, with the day first: 10 January 2028.
    EXPECT_TRUE(text.contains(S("10/01/2028"))) << text.toStdString();

    // Next an RL 1 for Pieter in Sint-Michiels: it warns of his RL 1 shipped
    // for the year after and of his status 27 assignment without
    // interruption.
    w->SetPrintAfterCreate(false);
    // With preview and printing both off, the second document needs no handler and leaves the
    // printed file alone.
    w->SetDisablePrepare(true);
    // The same wizard is used again. The new institution brings other lists, so the main structure
    // and the member have to be chosen anew.
    Child<TQumoLookupEdit>(w, "LEInstelling")->SetLookupID(2);
    Child<QComboBox>(w, "CBTypeRL")->setCurrentIndex(0);
    Child<TQumoLookupEdit>(w, "LEHoofdstructuur")->LookupText(S("311"));
    Child<TQumoLookupEdit>(w, "LEPersoneelslid")->SetLookupID(4);
    Type(Child<TQumoDBDateEdit>(w, "DEGeldigheid"), QDate(2027, 10, 1));
    FDialogs.Clear();
    Child<QPushButton>(w, "ACreate")->click();
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 3) << texts.join(S(" / ")).toStdString();
    EXPECT_EQ(texts.at(0), S("De RL 1 werd met succes aangemaakt."));
    EXPECT_TRUE(texts.at(1).startsWith(S("Er bestaan reeds verzonden RL 1-berichten die geldig zijn na 01/10/2027.")));
    EXPECT_TRUE(texts.at(2).startsWith(S("Er zijn één of meerdere opdrachten met OOM-code 27")));
    delete w;
}

TEST_F(RlWizardTest, TheKeptSettingsComeBackInTheNextWizard)
{
    TRLWizardForm* w = OpenWizard();
    ASSERT_NE(w, nullptr);
    w->SetUseStandardValues(true);
    w->SetLastAsStandardValue(false);
    w->SetDefaultISID(2);
    w->SetDefaultHSID(7);
    w->SetPrintAfterCreate(true);
    w->SetDisablePrepare(true);
    w->SaveFormSettings();
    // Deleted before the next one opens, so that the values can only come from the saved settings.
    delete w;
    TRLWizardForm* again = OpenWizard();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->UseStandardValues());
    EXPECT_FALSE(again->LastAsStandardValue());
    EXPECT_TRUE(again->PrintAfterCreate());
    // This setting was not touched above and has to come back as off.
    EXPECT_FALSE(again->SignAfterCreate());
    EXPECT_EQ(again->DefaultISID(), 2);
    EXPECT_EQ(again->DefaultHSID(), 7);
    // The caption that goes with a switched-off preview.
    EXPECT_EQ(Child<QPushButton>(again, "ACreate")->text(), S("&Aanmaken"));
    // The standard institution is chosen at the start.
    EXPECT_EQ(again->ISID(), 2);
}

TEST_F(RlWizardTest, TheSigningAnswersNameTheNewDocument)
{
    TRLWizardForm* w = WizardFor(8, QDate(2009, 8, 31));
    ASSERT_NE(w, nullptr);
    w->SetDisablePrepare(true);
    // Signing starts after the document has been created, so the success text comes first and a
    // signing that cannot start does not undo the document.
    w->SetSignAfterCreate(true);
    Child<QPushButton>(w, "ACreate")->click();
    const QStringList texts = FDialogs.Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), S("De RL 8 werd met succes aangemaakt."));
    // The signing stand-in: the service is out of reach.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.at(1).startsWith(S("Digitaal tekenen is niet beschikbaar op dit platform")));
    // These answers are what the signing dialog asks of the wizard: which dialog to open, which
    // document it concerns and for whom. They refer to the document just created, so they are read
    // after the click.
    EXPECT_EQ(w->GetDialogClass(), S("TDocSignPsSingleDlg"));
    EXPECT_EQ(w->GetDocumentSourceId(), w->RLId());
    EXPECT_TRUE(w->GetNeedNewPreviewOnTemplateSwitch());
    EXPECT_EQ(w->GetStafPsID(), -1) << "the signatory of Sint-Michiels has no staff record";
    // Built from the type and the validity date, with the date in ISO form and not in the form
    // used for typing.
    EXPECT_EQ(w->DocumentName(S("RL")), S("RL 8 - Geldigheidsdatum: 2009-08-31"));
    // Pieter Coppens, the member WizardFor fills in for "311".
    EXPECT_EQ(w->GetPersoonID(), 4);
}

} // namespace
