// The family, addresses and transport tabs of the pupil's card and the list
// of pupils that may have been entered twice, on the demo school: Lars
// Jacobs (4) and Fien Mertens (5) are brother and sister at De Zonnebloem;
// Lars's account is under a direct-debit mandate, Fien's father pays the
// childcare with co-parenting, and Lars takes the school bus.
//
// The IBANs were checked with python3-stdnum (stdnum.iban, stdnum.be.iban):
// BE36734012345681 is valid with BIC KREDBEBB (bank code 734),
// BE57063098765435 valid with BIC GKCCBEBB (bank code 063).

#include "Dlgupdatebroerzus.h"
#include "Frmdubbeleleerling.h"
#include "Frmleerlingadres.h"
#include "Frmleerlinggezin.h"
#include "Frmleerlingvervoer.h"
#include "Modaldialogs.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmovernamebroerzus.h"
#include "Pdftext.h"
#include "Regbasescreens.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "Iscolor.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchmanager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Drives the family, address and transport tabs, the duplicates list and the server job behind the
// sibling dialog against a test server. SetUp makes that server the default, opens a data module
// on its connection and registers the screens; TearDown destroys the open forms first and then
// undoes the process-wide settings and caches. A typical test opens a tab with Tab(), changes it
// through Child(), Choose() or the tab's dataset, and reads the stored row back with OnServer(),
// past the client's own data. Modal dialogs take two callbacks, one that makes the dialog appear
// and one that acts inside it. Questions go through FDialogs and are announced before the action
// that raises them.
class LeerlingGezinTest : public ::testing::Test
{
protected:
    // The order matters: FDM works on FServer's connection, and it has started its session and
    // loaded its parameters before the screens are registered. A fatal assertion here makes
    // GoogleTest skip the test body, while TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        // The key belongs to the process-wide ApplicationManager, so the value found here is kept
        // for TearDown to put back.
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(S("LeerlingGezinTest"));
        FServer.MakeDefault();
        Adminprefs::SetDefaultAdminPrefs();
        FDM = std::make_unique<TQumoAdminDataModule>(FServer.Connection());
        FDM->StartSession(QString());
        FDM->LoadDBParams();
        Regbasescreens::RegisterBaseScreens(FormManager());
        Regpupiladmin::Register(FormManager());
    }

    // Forms go first, while the data module and the server they were opened on still exist. FDM is
    // reset here too, before the fixture's own members, FServer among them, are destroyed.
    void TearDown() override
    {
        // Deleting a form can take child forms with it. Each QPointer turns null when its form is
        // destroyed elsewhere, and deleting null does nothing, so no form is deleted twice. The
        // separate list also keeps the loop independent of what a deletion does to OpenForms().
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : open)
            delete form.data();
        // EXPECT and not ASSERT: an ASSERT would return at once, and the clean-up below would be
        // skipped when a dialog check fails.
        EXPECT_EQ(FDialogs.Verify(), std::string());
        FormManager().Clear();
        SearchManager().Clear();
        TQumoCachedClientDataSet::ClearCaches();
        FDM.reset();
        Iscolor::ClearColorCodes();
        Datadictionary::Clear();
        Adminprefs::SetDefaultAdminPrefs();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Returns the first column of the first row, or an invalid QVariant when the query gives no
    // row. That reads as 0 with toInt() and as true with isNull(), so a check for NULL also passes
    // when the row does not exist; use ids that are known to be there.
    QVariant OnServer(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    // Writes past the forms. A dataset that is already open keeps its old values, which is why
    // tests call Reopen() after changing a row a tab has loaded.
    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }
    // Counts the work rows of job 470, the job that copies changes to brothers and sisters. Zero
    // after a save means nothing was left behind, whether the job ran and was cleaned or never
    // started.
    int JobRows470() { return OnServer(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 470")).toInt(); }
    // Tests look parameters up by type and code so that they do not depend on the P_ID values in
    // the database. An unknown pair gives 0, which then fails in the check or the Choose() that
    // uses it.
    qint64 Code(const char* type, const char* code)
    {
        return OnServer(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toLongLong();
    }

    // A tab of a pupil, opened from a list through the form manager (the
    // list of an institution, TLeerlingBrowseForm, gives the tab an IS_ID).
    template <class T>
    T* Tab(const char* listClass, int pupil)
    {
        // The list is opened and positioned first because the tab is opened on the list's data
        // source: the row located here decides which pupil the tab shows. Each call opens a list
        // of its own, so two tabs in one test can stand on different pupils.
        TQumoForm* list = Mgrdock::NewQumoForm(nullptr, S(listClass));
        auto* browse = dynamic_cast<TQumoDBForm*>(list);
        EXPECT_NE(browse, nullptr);
        EXPECT_TRUE(browse->MainDataSet()->Locate(S("LL_ID"), pupil));
        auto* tab = dynamic_cast<T*>(Mgrdock::NewQumoForm(list, T::StaticClassName(), browse->MainDataSource()));
        EXPECT_NE(tab, nullptr);
        return tab;
    }

    // Searches by object name through the whole widget tree below the form. The class has to fit
    // as well: a control with the right name but another type is reported as not found.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Picks the entry by its stored id, not by its text. Qt sends activated() only for a choice
    // made by the user, not for setCurrentIndex(), so it is emitted by hand to run the handlers of
    // a real choice. The ASSERT leaves only this helper; the calling test goes on after the
    // failure.
    static void Choose(QWidget* form, const char* combo, qint64 id)
    {
        auto* box = Child<QComboBox>(form, combo);
        const int index = box->findData(QVariant(id));
        ASSERT_GE(index, 0) << combo;
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Ticks are data, not widget state: "+" in J_BOOLEAN1 marks a row to be copied. Each row is
    // posted before moving on, so no tick is still pending in an open edit when OK is clicked.
    static void TickAllAndOk(TUpdateBroerZusForm& dialog)
    {
        TDataSet* rows = dialog.CDSBroerZus();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
            rows->Post();
        }
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    }

    // Members are destroyed in reverse order of declaration, so FDM would go before FServer, whose
    // connection it uses. Keep that order when adding members.
    TScriptedDialogs FDialogs;
    TTestServer FServer;
    std::unique_ptr<TQumoAdminDataModule> FDM;

private:
    // QTemporaryDir removes the directory with its contents when the fixture is destroyed, so
    // preferences written during a test do not reach the next one through it.
    QTemporaryDir FConfig;
    QString FFormerKey;
};

// --- family ---------------------------------------------------------------------------

TEST_F(LeerlingGezinTest, ChangeDescriptionsJoinWithCommasAndAFinalEn)
{
    // Each bit of the mask stands for one changed field. 0x110 has two bits set and so gives two
    // names joined by "en"; a single bit gives its name alone.
    EXPECT_EQ(TLeerlingGezinForm::WijzigingOmschrijving(0x110), S("e-mail moeder en beroep vader"));
    EXPECT_EQ(TLeerlingGezinForm::WijzigingOmschrijving(0x8), S("gsm moeder"));
    // The text does not follow the bit order: 0x8, the mother's mobile, is named before 0x2, the
    // father's. With three names the first two are separated by a comma and only the last gets
    // "en".
    EXPECT_EQ(TLeerlingGezinForm::WijzigingOmschrijving(0x8 | 0x2 | 0x2000),
              S("gsm moeder, gsm vader en burgerlijke staat moeder"));
    // 0x3F1E sets ten bits, 0x2 up to 0x10 and 0x100 up to 0x2000, and ten names come out. Bits
    // 0x20 and 0x40 are left out; the job test at the end uses them, as 32 and 64, for addresses.
    EXPECT_EQ(TLeerlingGezinForm::WijzigingOmschrijving(0x3F1E),
              S("gsm moeder, gsm vader, e-mail moeder, e-mail vader, beroep vader, beroep moeder, nationaliteit vader, "
                "nationaliteit moeder, burgerlijke staat vader en burgerlijke staat moeder"));
}

// Covers the whole path of a copy: edits set bits in the mask, the save opens the sibling dialog,
// and OK writes the ticked changes to the sibling's row. The tab stands on pupil 4 throughout,
// while the results are read from pupil 5.
TEST_F(LeerlingGezinTest, AChangedParentIsOfferedToTheSiblingsAndOkCopiesIt)
{
    auto* gezin = Tab<TLeerlingGezinForm>("TLeerlingBrowseForm", 4);
    ASSERT_NE(gezin, nullptr);
    EXPECT_EQ(gezin->Caption(), S("LL Steekkaart Gezin"));
    gezin->show();
    EXPECT_EQ(Child<QGroupBox>(gezin, "GBVader")->title(), FDM->GetVaderCaption());
    EXPECT_EQ(Child<QGroupBox>(gezin, "GBMoeder")->title(), FDM->GetMoederCaption());
    EXPECT_TRUE(Child<QCheckBox>(gezin, "CBVaderOverleden")->toolTip().startsWith(S("Het vinkje \"overleden\" is informatief")));
    const qint64 bediende = Code("BRPO", "012");
    QString titel;
    const bool shown = Modaldialogs::WithModal<TUpdateBroerZusForm>(
        [&] {
            Typing::Type(Child<QLineEdit>(gezin, "EDMoederEmail"), S("katrien@example.be"));
            Choose(gezin, "LCVaderBeroep", bediende);
            // Read before the save, because the save clears the mask. The two edited fields
            // account for the two bits in 0x110.
            EXPECT_EQ(gezin->WijzigingMasker(), 0x110);
            gezin->RecordAction(S("ABewaren"))->trigger();
        },
        [&](TUpdateBroerZusForm& dialog) {
            // Copied out while the dialog is open, so the text can still be compared after
            // WithModal() has returned.
            titel = dialog.LTitel()->text();
            TickAllAndOk(dialog);
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(titel, TUpdateBroerZusForm::Titel(S("e-mail moeder en beroep vader")));
    EXPECT_EQ(OnServer(S("SELECT LL_MOEDEREMAIL FROM LEERLING WHERE LL_ID = 5")).toString(), S("katrien@example.be"));
    EXPECT_EQ(OnServer(S("SELECT LL_VADERBEROEP_FKP FROM LEERLING WHERE LL_ID = 5")).toLongLong(), bediende);
    // Only what changed: Fien's father's e-mail stays her own.
    EXPECT_TRUE(OnServer(S("SELECT LL_VADEREMAIL FROM LEERLING WHERE LL_ID = 5")).isNull());
    // Both traces of the change have to be gone: a bit left in the mask would offer the same
    // fields again at the next save, and leftover job rows would stay in JOBDATA.
    EXPECT_EQ(gezin->WijzigingMasker(), 0);
    EXPECT_EQ(JobRows470(), 0);
}

TEST_F(LeerlingGezinTest, WithoutInstitutionOrSiblingsNoDialogButMarkersAndJobAreCleared)
{
    // From the list of all pupils there is no IS_ID: no job, markers go.
    auto* gezin = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 4);
    ASSERT_NE(gezin, nullptr);
    // WithModal() reports whether the dialog appeared. The second callback is only a way out:
    // should the dialog open after all, it is closed, so the test fails instead of waiting for
    // someone to answer it.
    EXPECT_FALSE(Modaldialogs::WithModal<TUpdateBroerZusForm>(
        [&] {
            Typing::Type(Child<QLineEdit>(gezin, "EDMoederGSM"), S("0477 11 22 33"));
            gezin->RecordAction(S("ABewaren"))->trigger();
        },
        [](TUpdateBroerZusForm& dialog) { dialog.close(); }));
    EXPECT_EQ(gezin->WijzigingMasker(), 0);
    EXPECT_EQ(OnServer(S("SELECT LL_MOEDERGSM FROM LEERLING WHERE LL_ID = 4")).toString(), S("0477 11 22 33"));
    EXPECT_TRUE(OnServer(S("SELECT LL_MOEDERGSM FROM LEERLING WHERE LL_ID = 5")).isNull());

    // Lotte has no brothers or sisters: the job runs, finds no rows and is
    // cleaned.
    auto* lotte = Tab<TLeerlingGezinForm>("TLeerlingBrowseForm", 1);
    EXPECT_FALSE(Modaldialogs::WithModal<TUpdateBroerZusForm>(
        [&] {
            Typing::Type(Child<QLineEdit>(lotte, "EDVaderEmail"), S("vader.peeters@example.be"));
            lotte->RecordAction(S("ABewaren"))->trigger();
        },
        [](TUpdateBroerZusForm& dialog) { dialog.close(); }));
    EXPECT_EQ(OnServer(S("SELECT LL_VADEREMAIL FROM LEERLING WHERE LL_ID = 1")).toString(),
              S("vader.peeters@example.be"));
    EXPECT_EQ(JobRows470(), 0);

    // A cancel clears the markers too.
    lotte->CDSLeerlingGezin()->Edit();
    lotte->CDSLeerlingGezin()->FieldByName(S("LL_VADERGSM"))->SetAsString(S("0478 12 12 12"));
    // The bit is set as soon as the field changes, before any save: 2 is the father's mobile.
    EXPECT_EQ(lotte->WijzigingMasker(), 2);
    lotte->CDSLeerlingGezin()->Cancel();
    EXPECT_EQ(lotte->WijzigingMasker(), 0);
}

// These checks run when a value is assigned to the field, not at the post, so each assignment can
// be tested without saving. The message names the person concerned, which tells the four number
// fields apart.
TEST_F(LeerlingGezinTest, FieldChecksNameTheirPersonAndTidyTheValues)
{
    auto* gezin = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 1);
    TQumoClientDataSet* ll = gezin->CDSLeerlingGezin();
    ll->Edit();
    for (const auto& [field, wie] : {std::pair{"LL_RIJKSREGISTERNRVADER", " vader"},
                                     std::pair{"LL_RIJKSREGISTERNRMOEDER", " moeder"},
                                     std::pair{"LL_RIJKSREGISTERNRVOOGD", " voogd"},
                                     std::pair{"LL_RIJKSREGISTERNRLASTENDRAGER", " lastendrager"}}) {
        SCOPED_TRACE(field);
        try {
            // The last two digits are the check number: 97 minus the rest of the first nine digits
            // divided by 97, with a 2 put in front for births from 2000 on. For 2140130001 the
            // rest is 86, so 97 - 86 = 11. The number ending in 12 is therefore refused, and the
            // one ending in 11 is accepted below.
            ll->FieldByName(S(field))->SetAsString(S("14013000112"));
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(S("Fout rijksregisternummer") + S(wie) + S(": ")))
                << e.what();
        }
    }
    ll->FieldByName(S("LL_RIJKSREGISTERNRVADER"))->SetAsString(S("14013000111"));
    // An e-mail address is recomposed; a bad one is refused.
    ll->FieldByName(S("LL_VOOGDEMAIL"))->SetAsString(S("mailto:Voogd@Example.BE"));
    // The "mailto:" prefix is dropped and the domain goes to lower case, but the part before the @
    // keeps its capital.
    EXPECT_EQ(ll->FieldByName(S("LL_VOOGDEMAIL"))->AsString(), S("Voogd@example.be"));
    EXPECT_ANY_THROW(ll->FieldByName(S("LL_VOOGDEMAIL"))->SetAsString(S("voogd@")));
    EXPECT_ANY_THROW(ll->FieldByName(S("LL_VOOGDGSM"))->SetAsString(S("12")));
    ll->Cancel();
}

// The percentage stored is the payer's own share; the other parent gets the rest up to 100. With
// the father as payer 60 reads as 60 and 40. Once the mother pays, the 30 typed below is hers and
// the father gets 70.
TEST_F(LeerlingGezinTest, CoParentingSplitsThePayersShareAndIsCheckedAtPost)
{
    auto* gezin = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 5);
    TQumoClientDataSet* ll = gezin->CDSLeerlingGezin();
    // The demo: Fien's father pays, 60 %.
    EXPECT_EQ(gezin->LastendragerCode(), S("1"));
    EXPECT_EQ(gezin->LCoouderschap()->text(), S("(vader: 60%; moeder 40%)"));
    EXPECT_FALSE(gezin->LCoouderschap()->isHidden());
    // While a parent pays, the name box is locked and shows that parent's name, so choosing the
    // other parent below changes the text without any typing.
    EXPECT_FALSE(Child<QLineEdit>(gezin, "EDLastendragerNaam")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(gezin, "EDLastendragerNaam")->text(), S("Jacobs"));

    Choose(gezin, "LCLastendragerType", Code("LDTP", "2"));
    EXPECT_EQ(Child<QLineEdit>(gezin, "EDLastendragerNaam")->text(), S("Mertens"));
    Typing::Type(Child<QLineEdit>(gezin, "EDCoouderschapPercentage"), S("30"));
    EXPECT_EQ(gezin->LCoouderschap()->text(), S("(vader: 70%; moeder 30%)"));
    gezin->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(ll->State(), dsBrowse);
    EXPECT_EQ(OnServer(S("SELECT LL_COOUDERSCHAPPERCENTAGE FROM LEERLING WHERE LL_ID = 5")).toInt(), 30);

    // 101 can be typed, but the save refuses it. The record stays in edit mode with the value in
    // it, so the user can correct it; the test has to cancel to go on.
    Typing::Type(Child<QLineEdit>(gezin, "EDCoouderschapPercentage"), S("101"));
    gezin->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Percentage co-ouderschap heeft een ongeldige waarde"));
    EXPECT_EQ(ll->State(), dsEdit);
    ll->Cancel();

    // Unchecking keeps the percentage for when it is checked again.
    auto* coouder = Child<QCheckBox>(gezin, "CBCoouderschap");
    coouder->click();
    EXPECT_TRUE(ll->FieldByName(S("LL_COOUDERSCHAPPERCENTAGE"))->IsNull());
    EXPECT_TRUE(gezin->LCoouderschap()->isHidden());
    coouder->click();
    EXPECT_EQ(ll->FieldByName(S("LL_COOUDERSCHAPPERCENTAGE"))->AsInteger(), 30);
    ll->Cancel();

    // The pair is the father's share and then the mother's. Payer "1" keeps 25 for the father,
    // payer "2" gives it to the mother and 75 to the father. A pair of -1 means there is no split:
    // another kind of payer, no percentage, or a text that is not a number.
    const auto split = &TLeerlingGezinForm::CoouderschapVerdeling;
    // The extra parentheses around the pair are needed: the preprocessor would otherwise take the
    // comma between the braces as a separator of macro arguments.
    EXPECT_EQ(split(S("1"), S("25")), (std::pair{25, 75}));
    EXPECT_EQ(split(S("2"), S("25")), (std::pair{75, 25}));
    EXPECT_EQ(split(S("3"), S("25")), (std::pair{-1, -1}));
    EXPECT_EQ(split(S("1"), S("")), (std::pair{-1, -1}));
    EXPECT_EQ(split(S("1"), S("2x")), (std::pair{-1, -1}));
    EXPECT_EQ(FDialogs.Last().Text, S("Het percentage co-ouderschap van de lastendrager is ongeldig: 2x"));
}

// Type "4" opens the name box and closes co-parenting, and then demands a name at the save. The
// refusal leaves the edit open, so the next choice, "?", changes the same record and the save goes
// through without a name.
TEST_F(LeerlingGezinTest, AnotherPayerNeedsANameANoneDoesNot)
{
    auto* gezin = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 1);
    TQumoClientDataSet* ll = gezin->CDSLeerlingGezin();
    Choose(gezin, "LCLastendragerType", Code("LDTP", "4"));
    EXPECT_TRUE(Child<QLineEdit>(gezin, "EDLastendragerNaam")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(gezin, "CBCoouderschap")->isEnabled());
    gezin->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Naam en/of voornaam lastendrager moeten ingevuld zijn"));
    EXPECT_EQ(ll->State(), dsEdit);
    Choose(gezin, "LCLastendragerType", Code("LDTP", "?"));
    gezin->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(ll->State(), dsBrowse);
    EXPECT_EQ(OnServer(S("SELECT LL_LASTENDRAGERTYPE_FKP FROM LEERLING WHERE LL_ID = 1")).toLongLong(),
              Code("LDTP", "?"));
}

// An account under a mandate can be changed only after BWijzig has been clicked and its question
// answered with yes. The save locks it again and, when the pupil has several mandates, lists them
// so that each can be looked at.
TEST_F(LeerlingGezinTest, AMandatedAccountIsGuardedAndSeveralMandatesAreListedAfterTheSave)
{
    auto* gezin = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 4);
    TQumoClientDataSet* ll = gezin->CDSLeerlingGezin();
    auto* rekening = Child<QLineEdit>(gezin, "EDBankrekening");
    EXPECT_EQ(rekening->text(), S("BE36 7340 1234 5681"));
    EXPECT_FALSE(rekening->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(gezin, "BWijzig")->isHidden());

    // Emptied through the data, the post is refused.
    ll->Edit();
    // Goes through the dataset because the edit box is locked. It shows that the post itself
    // guards the account, and not just the disabled control.
    ll->FieldByName(S("LL_BANKREKENING"))->Clear();
    gezin->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Bankrekening dient ingevuld te blijven omdat er een mandaat Europese domiciliëring is"));
    ll->Cancel();

    // A second mandate of the pupil.
    Exec(S("INSERT INTO SCHULDEISER (SH_ID, SH_IDENTIFICATIE, SH_NAAM) VALUES (2, 'BE98ZZZ0999999999', 'Sportclub')"));
    // Type 'L' with MD_IDEN_FK 4 ties the mandate to pupil 4. It hangs on the new creditor 2, so
    // the list after the save has two lines with different creditors.
    Exec(S("INSERT INTO MANDAAT (MD_ID, MD_SCHULDEISER_FK, MD_TYPEIDEN, MD_IDEN_FK, MD_IDENTIFICATIE) "
           "VALUES (90, 2, 'L', 4, 'SP-0004')"));
    // Has to come before the click: the question is raised and answered while click() is still
    // running.
    FDialogs.ExpectQuestion(mrYes, "verbonden met een mandaat");
    Child<QPushButton>(gezin, "BWijzig")->click();
    EXPECT_TRUE(gezin->WijzigBankrekening());
    EXPECT_TRUE(rekening->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(gezin, "BWijzig")->isHidden());
    Typing::Type(rekening, S("be57 0630 9876 5435"));
    // The field holds the account without spaces and in capitals, however it was typed. The BIC is
    // filled in along with it, from the bank digits 063.
    EXPECT_EQ(ll->FieldByName(S("LL_BANKREKENING"))->AsString(), S("BE57063098765435"));
    EXPECT_EQ(ll->FieldByName(S("LL_BANKREKENINGBIC"))->AsString(), S("GKCCBEBB"));
    gezin->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(OnServer(S("SELECT LL_BANKREKENING FROM LEERLING WHERE LL_ID = 4")).toString(), S("BE57063098765435"));
    EXPECT_EQ(FDialogs.Last().Text,
              S("Er zijn meerdere mandaten voor de leerling. Wil ze nakijken met betrekking tot type invordering en "
                "iban :\r\n\r\nBE12ZZZ0123456789 - ZD-LL-0004 (Oudervereniging Zonnedal)\r\n"
                "BE98ZZZ0999999999 - SP-0004 (Sportclub)\r\n"));
    // Locked again after the save.
    EXPECT_FALSE(gezin->WijzigBankrekening());
    EXPECT_FALSE(rekening->isEnabled());

    // A bad IBAN is refused as it is typed; Escape empties the account.
    auto* lotte = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 1);
    auto* lotteRekening = Child<QLineEdit>(lotte, "EDBankrekening");
    // Only the last digit differs from the valid account. The last two digits of a Belgian account
    // are its first ten modulo 97: 7340123456 leaves 81, so 82 cannot be right. The field stays
    // empty instead of keeping the bad text.
    Typing::Type(lotteRekening, S("BE36734012345682"));
    EXPECT_TRUE(lotte->CDSLeerlingGezin()->FieldByName(S("LL_BANKREKENING"))->IsNull());
    Typing::Type(lotteRekening, S("BE36734012345681"));
    EXPECT_EQ(lotte->CDSLeerlingGezin()->FieldByName(S("LL_BANKREKENINGBIC"))->AsString(), S("KREDBEBB"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent() delivers the key at once and straight to the box, so the window needs no focus
    // and the result can be checked on the next line.
    QApplication::sendEvent(lotteRekening, &escape);
    EXPECT_TRUE(lotte->CDSLeerlingGezin()->FieldByName(S("LL_BANKREKENING"))->IsNull());
    lotte->CDSLeerlingGezin()->Cancel();
}

TEST_F(LeerlingGezinTest, SiblingsPickerCancelLeavesNoRowAndTheFamilyMemoIsDated)
{
    auto* gezin = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 4);
    TQumoClientDataSet* broerZus = gezin->CDSLeerlingBroerZus();
    // Fien (link from Lars) and Elise (link from her side).
    ASSERT_TRUE(broerZus->Active());
    EXPECT_EQ(broerZus->RecordCount(), 2);
    // Adding a brother or sister goes through the picker. After a cancel the dataset has to be
    // back in browse mode with the same count, or an empty link would be waiting to be saved.
    EXPECT_TRUE(Modaldialogs::WithModal<TOvernameBroerZusForm>([&] { gezin->Action(S("AAddBrotherSister"))->trigger(); },
                                                  [](TOvernameBroerZusForm& picker) { picker.BAnnuleren()->click(); }));
    EXPECT_EQ(broerZus->State(), dsBrowse);
    EXPECT_EQ(broerZus->RecordCount(), 2);
    // Chosen in the picker (all pupils), Lotte becomes a sister.
    EXPECT_TRUE(Modaldialogs::WithModal<TOvernameBroerZusForm>([&] { gezin->Action(S("AAddBrotherSister"))->trigger(); },
                                                  [](TOvernameBroerZusForm& picker) {
                                                      // One click on the box widens the list from brothers
                                                      // and sisters to all pupils. Lotte is not related to
                                                      // Lars yet, so she can be found only after it.
                                                      picker.CBBroerZus()->click();
                                                      ASSERT_TRUE(picker.CDSSelectBroerZus()->Locate(S("LL_ID"), 1));
                                                      picker.BOverName()->click();
                                                  }));
    EXPECT_EQ(broerZus->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters"));
    // The picker only fills the new row; the link is stored by this post. It runs from Lars to
    // Lotte, with 4 in BZ_VANLL_FK and 1 in BZ_NAARLL_FK.
    broerZus->Post();
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = 4 AND BZ_NAARLL_FK = 1")).toInt(), 1);
    EXPECT_EQ(broerZus->RecordCount(), 3);

    // Lotte has no memo yet: typing makes the one row.
    auto* lotte = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 1);
    auto* memo = Child<QPlainTextEdit>(lotte, "MEGezinMemo");
    QFocusEvent in(QEvent::FocusIn);
    // The focus events around the text imitate a user who enters the memo and leaves it again. The
    // text is set between them, and the post waits until the focus has gone.
    QApplication::sendEvent(memo, &in);
    memo->setPlainText(S("Ouders gescheiden."));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(memo, &out);
    lotte->CDSGezinMemo()->Post();
    EXPECT_EQ(OnServer(S("SELECT LM_MEMO FROM LEERLINGMEMO WHERE LM_LEERLING_FK = 1 AND LM_CODE = 'W_GEZIN'")).toString(),
              S("Ouders gescheiden."));
    EXPECT_EQ(OnServer(S("SELECT LM_TYPE_FKP FROM LEERLINGMEMO WHERE LM_LEERLING_FK = 1")).toLongLong(),
              Code("LLMM", "W_GEZIN"));
    EXPECT_FALSE(OnServer(S("SELECT LM_DATUM FROM LEERLINGMEMO WHERE LM_LEERLING_FK = 1")).isNull());
    // A pupil has one family memo, so a second row is refused as soon as it is appended.
    EXPECT_ANY_THROW(lotte->CDSGezinMemo()->Append());
}

// The search forms are opened without a list behind them. The cast shows that they are the tabs
// themselves under another class name, so a change to a tab also reaches its search form.
TEST_F(LeerlingGezinTest, TheSearchVariantsAreTheTabsWithTheirOwnCaption)
{
    for (const auto& [klasse, caption] : {std::pair{"TSearchLeerlingGezinForm", "Zoeken Leerling Gezin"},
                                          std::pair{"TSearchLeerlingAdresForm", "Zoeken Leerling Adressen"}}) {
        SCOPED_TRACE(klasse);
        auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S(klasse)));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(caption));
        EXPECT_TRUE(form->DefaultBrowserForm().isEmpty());
        EXPECT_TRUE(dynamic_cast<TLeerlingGezinForm*>(form) != nullptr || dynamic_cast<TLeerlingAdresForm*>(form) != nullptr);
    }
}

// --- addresses ---------------------------------------------------------------------------

TEST_F(LeerlingGezinTest, OneOfficialAddressAndItsLinksToTheParents)
{
    // Lars's official address is row 4; the parents have names, no address.
    auto* adres = Tab<TLeerlingAdresForm>("TLeerlingOverzichtForm", 4);
    ASSERT_NE(adres, nullptr);
    TQumoClientDataSet* la = adres->CDSLeerlingAdressen();
    // The tab keeps the id of the official row. The checks below compare against it, so it has to
    // survive retyping within an edit and still be right after a post.
    EXPECT_EQ(adres->OfficieelAdresID(), 4);
    const qint64 officieel = Code("TPAD", "O");
    const qint64 vader = Code("TPAD", "AP");

    // A second official address is refused.
    la->Append();
    EXPECT_EQ(la->FieldByName(S("LA_MAILING"))->AsString(), S("-"));
    EXPECT_EQ(la->FieldByName(S("LA_LEERLING_FK"))->AsInteger(), 4);
    // The refusal comes when the type is assigned, before the other fields are filled in, and the
    // new row is then dropped with Cancel().
    EXPECT_THROW(la->FieldByName(S("LA_TYPEADRES_FKP"))->SetAsLargeInt(officieel), std::exception);
    la->Cancel();

    // The official row to another type and back within one edit stays it.
    ASSERT_TRUE(la->Locate(S("LA_ID"), 4));
    la->Edit();
    la->FieldByName(S("LA_TYPEADRES_FKP"))->SetAsLargeInt(vader);
    la->FieldByName(S("LA_TYPEADRES_FKP"))->SetAsLargeInt(officieel);
    la->FieldByName(S("LA_NAAM"))->SetAsString(S("Gezin Jacobs"));
    la->FieldByName(S("LA_AANSPREKING_FKP"))->SetAsLargeInt(Code("AANS", "?"));
    la->FieldByName(S("LA_ADRESBIJ_FKP"))->SetAsLargeInt(Code("PLAA", "01"));
    la->FieldByName(S("LA_TELEFOONBIJ_FKP"))->SetAsLargeInt(Code("PLAA", "01"));
    if (la->FieldByName(S("LA_GEMEENTE_FK"))->IsNull())
        la->FieldByName(S("LA_GEMEENTE_FK"))->SetAsInteger(1);
    // Posting the official address links father and mother without a
    // question when they have no address; never the guardian. The father
    // keeps his own (the demo's).
    Exec(S("UPDATE LEERLING SET LL_VOOGDNAAM = 'Voogd' WHERE LL_ID = 4"));
    const int eigen = OnServer(S("SELECT LL_VADERADRES_FK FROM LEERLING WHERE LL_ID = 4")).toInt();
    // Guards the test itself: if the father's own address were row 4 already, finding it unchanged
    // later would not show that the post had left it alone.
    EXPECT_GT(eigen, 4);
    la->Post();
    EXPECT_EQ(adres->OfficieelAdresID(), 4);
    EXPECT_EQ(OnServer(S("SELECT LL_VADERADRES_FK FROM LEERLING WHERE LL_ID = 4")).toInt(), eigen);
    Exec(S("UPDATE LEERLING SET LL_VADERADRES_FK = NULL WHERE LL_ID = 4"));
    // The link was emptied directly on the server, so the family dataset is read again; the next
    // post decides on what that dataset holds.
    adres->CDSLeerlingGezin()->Reopen();
    la->Edit();
    la->FieldByName(S("LA_STRAATNR"))->SetAsString(S("4A"));
    la->Post();
    EXPECT_EQ(OnServer(S("SELECT LL_VADERADRES_FK FROM LEERLING WHERE LL_ID = 4")).toInt(), 4);
    EXPECT_EQ(OnServer(S("SELECT LL_MOEDERADRES_FK FROM LEERLING WHERE LL_ID = 4")).toInt(), 4);
    EXPECT_TRUE(OnServer(S("SELECT LL_VOOGDADRES_FK FROM LEERLING WHERE LL_ID = 4")).isNull());
    EXPECT_EQ(JobRows470(), 0);
}

// An official address links the parents silently, but an address of the father's or mother's own
// type asks first. Retyping or deleting such a row later takes the link away again without a
// question.
TEST_F(LeerlingGezinTest, ParentAddressesAreOfferedRetypedAndDeleted)
{
    auto* adres = Tab<TLeerlingAdresForm>("TLeerlingOverzichtForm", 4);
    TQumoClientDataSet* la = adres->CDSLeerlingAdressen();
    // Appends and posts a complete address of the given type and returns its LA_ID, which the
    // links are compared with. The post raises the question about the family tab, so
    // ExpectQuestion() has to be called before each use.
    const auto nieuw = [&](const char* type, const char* straat) {
        la->Append();
        la->FieldByName(S("LA_TYPEADRES_FKP"))->SetAsLargeInt(Code("TPAD", type));
        la->FieldByName(S("LA_AANSPREKING_FKP"))->SetAsLargeInt(Code("AANS", "?"));
        la->FieldByName(S("LA_NAAM"))->SetAsString(S(straat));
        la->FieldByName(S("LA_STRAAT"))->SetAsString(S(straat));
        la->FieldByName(S("LA_ADRESBIJ_FKP"))->SetAsLargeInt(Code("PLAA", "01"));
        la->FieldByName(S("LA_TELEFOONBIJ_FKP"))->SetAsLargeInt(Code("PLAA", "01"));
        if (la->FieldByName(S("LA_GEMEENTE_FK"))->IsNull())
            la->FieldByName(S("LA_GEMEENTE_FK"))->SetAsInteger(1);
        la->Post();
        return la->FieldByName(S("LA_ID"))->AsInteger();
    };
    FDialogs.ExpectQuestion(mrYes, "adres vader op het tabblad gezin");
    const int vader = nieuw("AP", "Vaderstraat");
    EXPECT_EQ(OnServer(S("SELECT LL_VADERADRES_FK FROM LEERLING WHERE LL_ID = 4")).toInt(), vader);
    FDialogs.ExpectQuestion(mrYes, "adres moeder op het tabblad gezin");
    const int moeder = nieuw("AM", "Moederstraat");
    EXPECT_EQ(OnServer(S("SELECT LL_MOEDERADRES_FK FROM LEERLING WHERE LL_ID = 4")).toInt(), moeder);

    // The father's row retyped to a stay address: the link goes.
    ASSERT_TRUE(la->Locate(S("LA_ID"), vader));
    la->Edit();
    la->FieldByName(S("LA_TYPEADRES_FKP"))->SetAsLargeInt(Code("TPAD", "V"));
    la->Post();
    EXPECT_TRUE(OnServer(S("SELECT LL_VADERADRES_FK FROM LEERLING WHERE LL_ID = 4")).isNull());

    // The mother's row deleted: her link goes first.
    ASSERT_TRUE(la->Locate(S("LA_ID"), moeder));
    la->Delete();
    EXPECT_TRUE(OnServer(S("SELECT LL_MOEDERADRES_FK FROM LEERLING WHERE LL_ID = 4")).isNull());
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_ID = %1").arg(moeder)).toInt(), 0);
}

TEST_F(LeerlingGezinTest, OfficialAddressGoesToTheSiblingsButAGuardiansNever)
{
    auto* adres = Tab<TLeerlingAdresForm>("TLeerlingBrowseForm", 4);
    TQumoClientDataSet* la = adres->CDSLeerlingAdressen();
    // A guardian's address: the question, never the sibling dialog.
    FDialogs.ExpectQuestion(mrNo, "adres voogd");
    // The list of an institution is used here on purpose: it gives the tab an IS_ID, so the
    // sibling dialog could appear. Its absence is then due to the type of the address, not to the
    // way the tab was opened.
    EXPECT_FALSE(Modaldialogs::WithModal<TUpdateBroerZusForm>(
        [&] {
            la->Append();
            la->FieldByName(S("LA_TYPEADRES_FKP"))->SetAsLargeInt(Code("TPAD", "AV"));
            la->FieldByName(S("LA_AANSPREKING_FKP"))->SetAsLargeInt(Code("AANS", "?"));
            la->FieldByName(S("LA_NAAM"))->SetAsString(S("Voogd"));
            la->FieldByName(S("LA_ADRESBIJ_FKP"))->SetAsLargeInt(Code("PLAA", "01"));
            la->FieldByName(S("LA_TELEFOONBIJ_FKP"))->SetAsLargeInt(Code("PLAA", "01"));
            la->FieldByName(S("LA_GEMEENTE_FK"))->SetAsInteger(1);
            la->Post();
        },
        [](TUpdateBroerZusForm& dialog) { dialog.close(); }));
    EXPECT_EQ(JobRows470(), 0);

    // The official address moves: Fien gets it.
    ASSERT_TRUE(la->Locate(S("LA_ID"), 4));
    QString titel;
    EXPECT_TRUE(Modaldialogs::WithModal<TUpdateBroerZusForm>(
        [&] {
            la->Edit();
            la->FieldByName(S("LA_STRAAT"))->SetAsString(S("Nieuwstraat"));
            la->FieldByName(S("LA_STRAATNR"))->SetAsString(S("12"));
            la->FieldByName(S("LA_AANSPREKING_FKP"))->SetAsLargeInt(Code("AANS", "?"));
            la->FieldByName(S("LA_NAAM"))->SetAsString(S("Gezin Jacobs"));
            la->FieldByName(S("LA_ADRESBIJ_FKP"))->SetAsLargeInt(Code("PLAA", "01"));
            la->FieldByName(S("LA_TELEFOONBIJ_FKP"))->SetAsLargeInt(Code("PLAA", "01"));
            if (la->FieldByName(S("LA_GEMEENTE_FK"))->IsNull())
                la->FieldByName(S("LA_GEMEENTE_FK"))->SetAsInteger(1);
            la->Post();
        },
        [&](TUpdateBroerZusForm& dialog) {
            titel = dialog.LTitel()->text();
            TickAllAndOk(dialog);
        }));
    EXPECT_EQ(titel, TUpdateBroerZusForm::Titel(S("officieel adres")));
    // Street and number are joined in SQL, so one comparison covers both. Fien's row is found by
    // its type, not by its id.
    EXPECT_EQ(OnServer(S("SELECT LA_STRAAT || ' ' || LA_STRAATNR FROM LEERLINGADRES WHERE LA_LEERLING_FK = 5 "
                         "AND LA_TYPEADRES_FKP = %1")
                           .arg(Code("TPAD", "O")))
                  .toString(),
              S("Nieuwstraat 12"));
    EXPECT_EQ(JobRows470(), 0);
}

// Taking over fills a new row of the current pupil and leaves it unposted: the dataset is in
// insert mode until the user saves or cancels. With nothing to choose, OK must not even start that
// row.
TEST_F(LeerlingGezinTest, TakeOverCopiesASiblingsAddressAndAnEmptyListChangesNothing)
{
    // Lotte has no brothers or sisters: the list is empty.
    auto* lotte = Tab<TLeerlingAdresForm>("TLeerlingOverzichtForm", 1);
    const int rijen = lotte->CDSLeerlingAdressen()->RecordCount();
    EXPECT_TRUE(Modaldialogs::WithModal<TOvernameAdresForm>([&] { lotte->Action(S("AOvernameAdres"))->trigger(); },
                                              [](TOvernameAdresForm& dialog) {
                                                  EXPECT_TRUE(dialog.CBBroerZus()->isChecked());
                                                  EXPECT_EQ(dialog.CDSSelectLeerlingAdres()->RecordCount(), 0);
                                                  // OK is clicked although there is no row to take.
                                                  // The two checks after the dialog show that neither
                                                  // an open insert nor an extra address results.
                                                  dialog.BOverName()->click();
                                              }));
    EXPECT_EQ(lotte->CDSLeerlingAdressen()->State(), dsBrowse);
    EXPECT_EQ(lotte->CDSLeerlingAdressen()->RecordCount(), rijen);

    // Lars takes Fien's father's address into a new row (her official one
    // he cannot take: he has one).
    Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_NAAM, LA_STRAAT, LA_STRAATNR, "
           "LA_GEMEENTE_FK, LA_GSM) SELECT 900, 5, P_ID, 'Bart Jacobs', 'Vaderstraat', '9', 1, '0475 12 34 56' "
           "FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'AP'"));
    auto* lars = Tab<TLeerlingAdresForm>("TLeerlingOverzichtForm", 4);
    EXPECT_TRUE(Modaldialogs::WithModal<TOvernameAdresForm>([&] { lars->Action(S("AOvernameAdres"))->trigger(); },
                                              [](TOvernameAdresForm& dialog) {
                                                  EXPECT_EQ(dialog.CBVelden()->currentData().toString(), S("Gemeente"));
                                                  ASSERT_TRUE(dialog.CDSSelectLeerlingAdres()->Locate(
                                                      S("LA_ID"), 900));
                                                  dialog.BOverName()->click();
                                              }));
    TQumoClientDataSet* la = lars->CDSLeerlingAdressen();
    EXPECT_EQ(la->State(), dsInsert);
    EXPECT_EQ(la->FieldByName(S("LA_STRAAT"))->AsString(), S("Vaderstraat"));
    la->Cancel();

    // Unchecked, every pupil's addresses are offered.
    EXPECT_TRUE(Modaldialogs::WithModal<TOvernameAdresForm>([&] { lars->Action(S("AOvernameAdres"))->trigger(); },
                                              [&](TOvernameAdresForm& dialog) {
                                                  const int broerZus = dialog.CDSSelectLeerlingAdres()->RecordCount();
                                                  dialog.CBBroerZus()->click();
                                                  // Without the tick the list comes from another
                                                  // provider, the one whose rights are tested at the
                                                  // end, and not from a filter on the rows already
                                                  // loaded.
                                                  EXPECT_EQ(dialog.CDSSelectLeerlingAdres()->ProvName(),
                                                            S("DSPSelectAdressen"));
                                                  EXPECT_GT(dialog.CDSSelectLeerlingAdres()->RecordCount(), broerZus);
                                                  ASSERT_TRUE(dialog.CDSSelectLeerlingAdres()->Locate(S("LA_ID"), 900));
                                                  dialog.BOverName()->click();
                                              }));
    EXPECT_EQ(la->State(), dsInsert);
    EXPECT_EQ(la->FieldByName(S("LA_STRAAT"))->AsString(), S("Vaderstraat"));
    EXPECT_EQ(la->FieldByName(S("LA_STRAATNR"))->AsString(), S("9"));
    EXPECT_EQ(la->FieldByName(S("LA_NAAM"))->AsString(), S("Bart Jacobs"));
    EXPECT_EQ(la->FieldByName(S("LA_GSM"))->AsString(), S("0475 12 34 56"));
    EXPECT_EQ(la->FieldByName(S("LA_TYPEADRES_FKP"))->AsLargeInt(), Code("TPAD", "AP"));
    // The address is copied, type included, but the owner is not: the row came from pupil 5 and
    // has to belong to pupil 4.
    EXPECT_EQ(la->FieldByName(S("LA_LEERLING_FK"))->AsInteger(), 4);
    la->Cancel();
}

TEST_F(LeerlingGezinTest, FreeFieldLabelsTakeTheirCaptions)
{
    auto* adres = Tab<TLeerlingAdresForm>("TLeerlingOverzichtForm", 4);
    // The name is trimmed and compared without regard to case, so " veld1 " finds the label VELD1.
    // A name without a label is an error, not something to skip, and the message repeats it.
    adres->ZetLabels({{S(" veld1 "), S("Huisarts")}});
    EXPECT_EQ(Child<QLabel>(adres, "VELD1")->text(), S("Huisarts"));
    try {
        adres->ZetLabels({{S("VELD9"), S("X")}});
        ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Kon label \"VELD9\" niet vinden."));
    }
}

// The list opens no data until a radio button says what counts as a duplicate. That choice selects
// the rows and also the report that goes with them.
TEST_F(LeerlingGezinTest, TheDuplicatesListStaysClosedUntilAChoice)
{
    auto* form = dynamic_cast<TDubbeleLeerlingForm*>(Mgrdock::NewQumoForm(nullptr, S("TDubbeleLeerlingForm")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen Dubbele leerlingen"));
    EXPECT_FALSE(form->CDSSelectLeerlingDubbel()->Active());
    EXPECT_FALSE(form->AHernieuwen()->isEnabled());

    // Gives pupil 18 the same national number as Lars, pupil 4, so this pair is what the first
    // choice has to find.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '14013000111' WHERE LL_ID = 18"));
    Child<QRadioButton>(form, "RBZelfdeRR")->click();
    ASSERT_TRUE(form->CDSSelectLeerlingDubbel()->Active());
    EXPECT_TRUE(form->AHernieuwen()->isEnabled());
    EXPECT_EQ(form->DefaultReportName(), S("Lijst leerlingen zelfde rijksregisternr"));
    QStringList ids;
    for (TDataSet* ds = form->CDSSelectLeerlingDubbel(); !ds->Eof(); ds->Next())
        ids << ds->FieldByName(S("LL_ID"))->AsString();
    EXPECT_EQ(ids, (QStringList{"4", "18"}));

    Child<QRadioButton>(form, "RBZonderRR")->click();
    EXPECT_EQ(form->DefaultReportName(), S("Lijst leerlingen zonder rijksregisternr"));
    EXPECT_GT(form->CDSSelectLeerlingDubbel()->RecordCount(), 0);
    // Lars has a national number, so he must not be in the list of pupils without one.
    EXPECT_FALSE(form->CDSSelectLeerlingDubbel()->Locate(S("LL_ID"), 4));

    // The name is written with small letters and a trailing space, and the first name in capitals.
    // The pair has to be found all the same, so the comparison ignores case and outer spaces.
    Exec(S("UPDATE LEERLING SET LL_NAAM = 'jacobs ', LL_VOORNAAM = 'LARS', LL_GEBOORTEDATUM = '2014-01-30' "
           "WHERE LL_ID = 18"));
    Child<QRadioButton>(form, "RBZelfdeNaam")->click();
    EXPECT_EQ(form->CDSSelectLeerlingDubbel()->RecordCount(), 2);
    // Refreshing runs the current choice again, so the same two pupils stay in the list.
    form->AHernieuwen()->trigger();
    EXPECT_EQ(form->CDSSelectLeerlingDubbel()->RecordCount(), 2);
}

// --- transport --------------------------------------------------------------------------------

TEST_F(LeerlingGezinTest, DaysOfTheTimesBitsReadAsCodes)
{
    // Mornings Monday, Tuesday and Friday.
    EXPECT_EQ(TLeerlingVervoerForm::Dagen(19, 0), S("MaDi      Vr      "));
    // The second argument is the first bit of the part of the day. Bit 13 less 7 is 6, counted
    // from Monday as 0, so Sunday; the six missing days before it give 18 spaces.
    EXPECT_EQ(TLeerlingVervoerForm::Dagen(1 << 13, 7), S("                  Zo"));
    EXPECT_EQ(TLeerlingVervoerForm::Dagen(0, 0), QString(21, QLatin1Char(' ')));
}

// While the box is on, the other days copy Monday's time and are locked. Turning it on remembers
// the times the days had, and turning it off puts those back.
TEST_F(LeerlingGezinTest, EqualAlightingTimesFollowMondayAndRestoreTheOwnTimes)
{
    auto* vervoer = Tab<TLeerlingVervoerForm>("TLeerlingOverzichtForm", 4);
    ASSERT_NE(vervoer, nullptr);
    TQumoClientDataSet* vr = vervoer->CDSLeerlingVervoer();
    EXPECT_EQ(vr->FieldByName(S("VR_Ochtend"))->AsString(), S("MaDi      Vr      "));
    // Monday 16:00 alone: the box is on.
    EXPECT_TRUE(vervoer->CBAfstapuurGelijk()->isChecked());
    EXPECT_FALSE(Child<QLineEdit>(vervoer, "EDAfstapuurDinsdag")->isEnabled());

    // Tuesday 15:30 of its own: the box is off.
    Exec(S("UPDATE LEERLINGVERVOER SET VR_AFSTAPUURDINSDAG = '15:30' WHERE VR_ID = 1"));
    // The box is not stored but worked out from the times when the record is read, so it goes off
    // only after the reopen.
    vr->Reopen();
    EXPECT_FALSE(vervoer->CBAfstapuurGelijk()->isChecked());
    auto* dinsdag = Child<QLineEdit>(vervoer, "EDAfstapuurDinsdag");
    EXPECT_TRUE(dinsdag->isEnabled());
    Typing::Type(dinsdag, S("15:45"));
    vervoer->CBAfstapuurGelijk()->click();
    EXPECT_EQ(vr->FieldByName(S("VR_AFSTAPUURDINSDAG"))->AsString(), S("16:00"));
    EXPECT_EQ(vr->FieldByName(S("VR_AFSTAPUURVRIJDAG"))->AsString(), S("16:00"));
    // With the box on, a new time for Monday goes straight on to Tuesday. Wednesday has no time
    // before or after and must not get one.
    Typing::Type(Child<QLineEdit>(vervoer, "EDAfstapuur"), S("16:30"));
    EXPECT_EQ(vr->FieldByName(S("VR_AFSTAPUURDINSDAG"))->AsString(), S("16:30"));
    EXPECT_TRUE(vr->FieldByName(S("VR_AFSTAPUURWOENSDAG"))->IsNull());
    vervoer->CBAfstapuurGelijk()->click();
    // What returns is 15:45, the time typed just before the box was ticked, not the 15:30 on the
    // server.
    EXPECT_EQ(vr->FieldByName(S("VR_AFSTAPUURDINSDAG"))->AsString(), S("15:45"));
    EXPECT_TRUE(vr->FieldByName(S("VR_AFSTAPUURDONDERDAG"))->IsNull());
    EXPECT_TRUE(vr->FieldByName(S("VR_AFSTAPUURWOENSDAG"))->IsNull());
    vervoer->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(OnServer(S("SELECT VR_AFSTAPUURDINSDAG FROM LEERLINGVERVOER WHERE VR_ID = 1")).toString(), S("15:45"));
    EXPECT_EQ(OnServer(S("SELECT VR_AFSTAPUUR FROM LEERLINGVERVOER WHERE VR_ID = 1")).toString(), S("16:30"));
}

// The memo belongs to one transport record, not to the pupil as a whole. It takes its date from
// that record's VR_VAN and changes along when the dataset moves to another record.
TEST_F(LeerlingGezinTest, TheSpecialArrangementsMemoFollowsTheStartDate)
{
    auto* vervoer = Tab<TLeerlingVervoerForm>("TLeerlingOverzichtForm", 4);
    TQumoClientDataSet* vr = vervoer->CDSLeerlingVervoer();
    TQumoClientDataSet* memo = vervoer->CDSSpecialeRegeling();
    ASSERT_TRUE(memo->Active());
    ASSERT_EQ(memo->RecordCount(), 1);
    EXPECT_EQ(memo->FieldByName(S("LM_MEMO"))->AsString(), S("Wordt op woensdag door de grootouders opgehaald."));
    vr->Edit();
    vr->FieldByName(S("VR_VAN"))->SetAsDate(QDate(2026, 9, 2));
    vr->Post();
    EXPECT_EQ(OnServer(S("SELECT LM_DATUM FROM LEERLINGMEMO WHERE LM_CODE LIKE 'VR%' AND LM_LEERLING_FK = 4")).toString(),
              S("2026-09-02"));
    EXPECT_EQ(memo->RecordCount(), 1);

    // A new record: the defaults, and a memo for it of its own.
    vr->Append();
    EXPECT_EQ(vr->FieldByName(S("VR_ACTIEF"))->AsString(), S("+"));
    EXPECT_EQ(vr->FieldByName(S("VR_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(vr->FieldByName(S("VR_TIJDSTIPPEN"))->AsInteger(), 0);
    vr->FieldByName(S("VR_VAN"))->SetAsDate(QDate(2027, 1, 1));
    vr->Post();
    // The new record has no memo yet, so the memo dataset is empty although the pupil's older memo
    // still exists. The count of two at the end includes both.
    EXPECT_EQ(memo->RecordCount(), 0);
    memo->Append();
    EXPECT_EQ(memo->FieldByName(S("LM_OMSCHRIJVING"))->AsString(), S("Speciale regelingen"));
    EXPECT_EQ(memo->FieldByName(S("LM_TYPE_FKP"))->AsLargeInt(), Code("LLMM", "SPREG"));
    memo->FieldByName(S("LM_MEMO"))->SetAsString(S("Geen vervoer op vrijdag."));
    memo->Post();
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM LEERLINGMEMO WHERE LM_CODE LIKE 'VR%' AND LM_LEERLING_FK = 4")).toInt(), 2);
}

// --- prints ------------------------------------------------------------------------------------

TEST_F(LeerlingGezinTest, TheTabsPrintsRenderToPdf)
{
    QTemporaryDir out;
    // Exports one report to a file of its own and searches the text taken back out of the PDF. A
    // failure prints all of that text, and the trace names the report.
    const auto print = [&](TQumoDBForm* form, const QString& report, const QString& expected) {
        SCOPED_TRACE(report.toStdString());
        const QString file = out.filePath(report + S(".pdf"));
        form->ReportExport(report, S("PDF"), file, false);
        const QString text = Pdftext::Text(file);
        EXPECT_TRUE(text.contains(expected)) << text.toStdString();
    };
    auto* gezin = Tab<TLeerlingGezinForm>("TLeerlingOverzichtForm", 4);
    print(gezin, S("Fiche van de leerling"), S("Jacobs"));
    print(gezin, S("Overzicht adressen van de leerling"), S("LL Steekkaart Gezin"));
    auto* adres = Tab<TLeerlingAdresForm>("TLeerlingOverzichtForm", 4);
    print(adres, S("Fiche Adres"), S("Dorpsstraat"));
    print(adres, S("Overzich Adressen Leerling"), S("LL Steekkaart Adressen"));
    auto* dubbel = dynamic_cast<TDubbeleLeerlingForm*>(Mgrdock::NewQumoForm(nullptr, S("TDubbeleLeerlingForm")));
    // The duplicates list has no rows until a choice is made, so the button comes before the
    // print.
    Child<QRadioButton>(dubbel, "RBZonderRR")->click();
    print(dubbel, S("Lijst leerlingen zonder rijksregisternr"), S("Aerts"));
}

// --- what the server lets whom do -------------------------------------------------------------

TEST_F(LeerlingGezinTest, TheServerChecksTheTabsRightsOnItsListsAndOnTheCopyToSiblings)
{
    FServer.CreateUser(S("kaart"), {{S("TLeerlingFicheForm"), 1}});
    FServer.CreateUser(S("adressen"), {{S("TLeerlingFicheForm"), 1}, {S("TLeerlingAdresForm"), 1 | 4}});
    FServer.CreateUser(S("gezin"), {{S("TLeerlingFicheForm"), 1}, {S("TLeerlingGezinForm"), 1 | 4}});
    // Every pupil's addresses only for those who may read the addresses tab.
    const auto alleAdressen = [&](const char* user) {
        TQumoClientDataSet lijst(S("DSPSelectAdressen"), FServer.Login(S(user), TTestServer::UserPassword(S(user))));
        try {
            lijst.Open();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_TRUE(alleAdressen("kaart").contains(S("Onvoldoende rechten"))) << alleAdressen("kaart").toStdString();
    EXPECT_EQ(alleAdressen("adressen"), QString());

    // Copying family data needs the family tab's edit right, an address
    // the addresses tab's.
    const auto job = [&](const char* user, const QVariantList& values) {
        const auto connection = FServer.Login(S(user), TTestServer::UserPassword(S(user)));
        const int jobID = Serverjobs::GetJobID(*connection);
        const QVariant data = Serverjobs::CreateJobData(values);
        QString fout;
        try {
            Serverjobs::PrepareJob(*connection, 470, jobID, data);
            Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBTYPE = 470"));
            Serverjobs::ExecuteJob(*connection, 470, jobID, data);
        } catch (const std::exception& e) {
            fout = QString::fromUtf8(e.what());
        }
        // Outside the try block, so the rows also go after a refusal; the count at the end of the
        // test relies on it.
        Serverjobs::CleanJob(*connection, 470, jobID);
        return fout;
    };
    Exec(S("UPDATE LEERLING SET LL_VADERGSM = '0499 99 99 99' WHERE LL_ID = 4"));
    // The first value is the pupil copied from and the third the mask of items; 2 is the father's
    // mobile, changed just above.
    EXPECT_TRUE(job("kaart", {4, 1, 2}).contains(S("Onvoldoende rechten")));
    EXPECT_TRUE(job("adressen", {4, 1, 2}).contains(S("Onvoldoende rechten")));
    EXPECT_EQ(job("gezin", {4, 1, 2}), QString());
    EXPECT_EQ(OnServer(S("SELECT LL_VADERGSM FROM LEERLING WHERE LL_ID = 5")).toString(), S("0499 99 99 99"));
    const qint64 officieel = Code("TPAD", "O");
    // Rights go by item: the user who may copy family data is still refused for 32, the official
    // address. The fourth value is the type of address the item needs.
    EXPECT_TRUE(job("gezin", {4, 1, 32, officieel}).contains(S("Onvoldoende rechten")));
    // An address item without its type, or an item the server does not
    // know, is refused.
    EXPECT_FALSE(job("adressen", {4, 1, 32}).isEmpty());
    // 0x4000 is the next bit above 0x2000, the highest one with a description.
    EXPECT_FALSE(job("gezin", {4, 1, 0x4000}).isEmpty());
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAAT = 'Molenstraat', LA_STRAATNR = '3' WHERE LA_ID = 4"));
    EXPECT_EQ(job("adressen", {4, 1, 32, officieel}), QString());
    // Fien already has an official address, row 5, and that row itself is rewritten.
    EXPECT_EQ(OnServer(S("SELECT LA_STRAAT || ' ' || LA_STRAATNR FROM LEERLINGADRES WHERE LA_ID = 5")).toString(),
              S("Molenstraat 3"));
    // A father's address the sibling lacks is made and linked.
    Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR) "
           "VALUES (901, 4, %1, 'Vaderstraat', '1')")
             .arg(Code("TPAD", "AP")));
    Exec(S("UPDATE LEERLING SET LL_VADERADRES_FK = 901 WHERE LL_ID = 4"));
    EXPECT_EQ(job("adressen", {4, 1, 64, Code("TPAD", "AP")}), QString());
    // The join also asks that the address belongs to pupil 5: the sibling must get a copy of her
    // own, not a link to row 901 of her brother.
    EXPECT_EQ(OnServer(S("SELECT LA_STRAAT FROM LEERLINGADRES JOIN LEERLING ON LL_VADERADRES_FK = LA_ID "
                         "WHERE LL_ID = 5 AND LA_LEERLING_FK = 5"))
                  .toString(),
              S("Vaderstraat"));
    EXPECT_EQ(JobRows470(), 0);
}

} // namespace
