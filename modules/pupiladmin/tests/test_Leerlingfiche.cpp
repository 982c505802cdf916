// The pupil's card and what the module registers around it, on the demo
// school: the registrations in the module's order, the card's birth-date,
// national-number and flag rules, the copy of a changed emergency phone to
// brothers and sisters (job 470), the personal-data status after login and
// its initialisation (job 381), and the Office 365 link.
//
// The national and bis numbers below were checked with python3-stdnum
// (stdnum.be.nn): 14013000111 (Lars Jacobs, 30/01/2014, M), 13091400636 (a
// girl born 14/09/2013) and the bis number 13491400229 (Fien Mertens,
// 14/09/2013, V).

#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "Dlgupdatebroerzus.h"
#include "Frmcheckstatuspersonalia.h"
#include "Frmleerlingfiche.h"
#include "Frmleerlingoverzicht.h"
#include "Frmllinitpersonalia.h"
#include "Leerlingutils.h"
#include "Modaldialogs.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Pdftext.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "Iscolor.h"
#include "Regbasescreens.h"
#include "Testserver.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchcontrol.h"
#include "widgets/Searchmanager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QImage>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh fixture with its own demo server, session and form registrations. The
// application key, the managers, the caches and the preferences belong to the process, so SetUp
// fills them and TearDown empties or restores them. Tests drive a card or dialog through its
// datasets, widgets and actions, then ask the server with OnServer() what was stored. The static
// switches of TLeerlingFicheForm are not handled here: a test that changes one puts it back
// itself.
class LeerlingFicheTest : public ::testing::Test
{
protected:
    // The steps build on each other: the server becomes the default before the data module takes
    // its connection, the session starts before the database parameters are loaded, and the
    // screens are registered last.
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        // Set for the whole process, which is why TearDown unsets it. The directory itself goes
        // when the fixture is destroyed.
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        // The application manager outlives the test, so the key found here is kept and given back
        // in TearDown.
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(S("LeerlingFicheTest"));
        FServer.MakeDefault();
        Adminprefs::SetDefaultAdminPrefs();
        FDM = std::make_unique<TQumoAdminDataModule>(FServer.Connection());
        FDM->StartSession(QString());
        FDM->LoadDBParams();
        // The program registers the base screens before the modules; the
        // module's registration is compiled in, so the screens and the
        // card switches the test reaches are the ones it runs.
        Regbasescreens::RegisterBaseScreens(FormManager());
        // Comes after the base screens, as in the program. The first test compares the resulting
        // order of the module's screens with its table.
        Regpupiladmin::Register(FormManager());
    }

    // Undoes SetUp from the outside in: first the forms that use the datasets, then the
    // registrations and caches, then the data module. The server is a member and goes after all of
    // this.
    void TearDown() override
    {
        // A card goes with the list that owns it.
        QList<QPointer<TQumoForm>> open;
        // Works on a copy of the list, because deleting forms changes which ones are open. With a
        // list and its card open, deleting the list takes the card along. The card's QPointer then
        // reads null and its delete does nothing, where a raw pointer would be deleted twice.
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : open)
            delete form.data();
        // Asked after the forms are deleted, so the check also covers what happens while they
        // close.
        EXPECT_EQ(FDialogs.Verify(), std::string());
        FormManager().Clear();
        SearchManager().Clear();
        // The cached datasets are shared by the process. Left filled, they could hand rows of this
        // test's server to the next test.
        TQumoCachedClientDataSet::ClearCaches();
        // Released by hand, after the forms that use it and while FServer, whose connection it was
        // given, still exists.
        FDM.reset();
        Iscolor::ClearColorCodes();
        Datadictionary::Clear();
        Adminprefs::SetDefaultAdminPrefs();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Reads through the server's own session and not through a card's dataset, so the answer is
    // what was stored and not what a screen holds. It gives the first column of the first row, or
    // an invalid QVariant when there is no row. That reads as 0, as an empty string and as null,
    // so a missing row and a NULL value look alike to the caller.
    QVariant OnServer(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // Goes straight to the server, past the client datasets. Changes a card must show are
    // therefore made before the card is opened.
    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    // Job 470 keeps its working rows in JOBDATA. Zero after a save means that the job has cleaned
    // up, whether the user chose OK, cancelled or saw no dialog.
    int JobRows470() { return OnServer(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 470")).toInt(); }

    // The card of a pupil, opened from a list through the form manager.
    TLeerlingFicheForm* Fiche(const char* listClass, int pupil)
    {
        // The list class decides what the card can know. TLeerlingBrowseForm gives it an
        // institution and TLeerlingOverzichtForm does not, and both the sibling question and the
        // Discimus actions depend on that.
        TQumoForm* list = Mgrdock::NewQumoForm(nullptr, S(listClass));
        auto* browse = dynamic_cast<TQumoDBForm*>(list);
        // EXPECT and not ASSERT, because the ASSERT macros of gtest return without a value and do
        // not compile in a function that returns a pointer.
        EXPECT_NE(browse, nullptr);
        // The list has to stand on the pupil before the card is made, since the card follows the
        // row of the list's data source.
        EXPECT_TRUE(browse->MainDataSet()->Locate(S("LL_ID"), pupil));
        // The list is passed as the owner, so deleting the list deletes the card, and its main
        // data source becomes the card's master.
        TQumoForm* form = Mgrdock::NewQumoForm(list, S("TLeerlingFicheForm"), browse->MainDataSource());
        auto* fiche = dynamic_cast<TLeerlingFicheForm*>(form);
        EXPECT_NE(fiche, nullptr);
        EXPECT_EQ(fiche->CDSLeerlingFiche()->FieldByName(S("LL_ID"))->AsInteger(), pupil);
        return fiche;
    }

    // Runs `action` while `onDialog` gets the sibling dialog once it shows;
    // false when no dialog showed.
    static bool WithBroerZusDialog(const std::function<void()>& action,
                                   const std::function<void(TUpdateBroerZusForm&)>& onDialog)
    {
        // The dialog is modal, so `action` stays inside its save until `onDialog` has closed the
        // dialog. A callback that leaves it open keeps the test waiting.
        return Modaldialogs::WithModal<TUpdateBroerZusForm>(action, onDialog);
    }

    TScriptedDialogs FDialogs;
    // Declared before FDM on purpose: members are destroyed in reverse order, so a data module
    // that is still there goes before the server it is connected to.
    TTestServer FServer;
    // A pointer, so that a test can drop the session and start another one halfway, as the login
    // test does.
    std::unique_ptr<TQumoAdminDataModule> FDM;

private:
    QTemporaryDir FConfig;
    QString FFormerKey;
};

TEST_F(LeerlingFicheTest, RegistersItsScreensInTheModulesOrder)
{
    using Regpupiladmin::Registraties;
    // ASSERT, because the loops below read the table entry by entry.
    ASSERT_EQ(Registraties().size(), 127);
    // The numbers run on without gaps or doubles: index 0 carries 1 and index 126 carries 127. A
    // screen added in the middle means renumbering the ones after it.
    for (int i = 0; i < Registraties().size(); ++i)
        EXPECT_EQ(Registraties()[i].Nummer, i + 1);

    // The module's registrations follow the table.
    int last = 0;
    QStringList order;
    for (const TQumoFormDef* def : FormManager().FormDefs()) {
        // The base screens and those of other modules sit in the same list and do not count for
        // this order.
        if (def->Module != S("pupiladmin"))
            continue;
        // A definition of the module without a table entry falls through silently.
        // TLeerlingBrowseForm is one: it is checked further on, but is not in `order`.
        for (const auto& entry : Registraties())
            if (S(entry.ClassName) == def->ClassName()) {
                // Strictly greater, so a class that is registered twice fails as well as one that
                // is out of place: the second time its number equals `last`.
                EXPECT_GT(entry.Nummer, last) << entry.ClassName;
                last = entry.Nummer;
                order << def->ClassName();
            }
    }
    // Holds 127 names, as many as the table has entries, so an entry that was never registered
    // shows up here as a missing name. The check on rising numbers alone would not notice it.
    EXPECT_EQ(order, (QStringList{"TLLBrowseInstellingenForm", "TLLBrowseVakkenPakketForm", "TLLBrowseVestigingsPlaatsForm",
                                  "TLLBrowseKlassenForm", "TBrowseLeerlingGroepenForm", "TLLBrowseKlassenPerVPForm",
                                  "TLLBrowseKlasgroepenPerKlasForm", "TBrowseLeerlingPerKlasgroepForm", "TLLHulpBrowseISForm",
                                  "TLLHulpBrowseISBasisForm", "TLLStamBrowseISForm", "TLLBrowseInstellingsGroepForm",
                                  "TLLBrowseCampusForm", "TLeerlingOverzichtForm", "TBrowseLeerlingForm",
                                  "TBrowseLeerlingPerVestigingForm", "TLeerlingKlasLijstForm", "TBrowseLeerlingPerVakkenpakketForm",
                                  "TBrowseleerlingenInGroepForm", "TBrowseAlleKlassenForm", "TActieveLeerlingenForm",
                                  "TBrowseLeerlingPerCampusForm", "TBrowseLeerlingPerInstellingsGroepForm", "TOudLeerlingenForm",
                                  "TJarigeLeerlingenPerISForm", "TUsersWebForm", "TLeerlingStudiebewijzenForm",
                                  "TLeerlingGetuigschriftForm", "TLoopbaanMemoForm", "TGroepenVanLeerlingForm", "TLoopbaanInfoForm",
                                  "TLoopbaanVrijVeldForm", "TInUitVrijVeldForm", "TLeerlingFicheForm", "TLeerlingGezinForm",
                                  "TLeerlingAdresForm", "TLeerlingVrijveldForm", "TLeerlingVervoerForm", "TInUitschrijvingForm",
                                  "TLLOffice365Form", "TLLOffice365BeheerForm", "TLoopbaanForm", "TLeerlingMemoForm",
                                  "TLeerlingIQTestForm", "TLeerlingContractForm", "TLeerlingMijnContractForm", "TOvernameAdresForm",
                                  "TOvernameBroerZusForm", "TLBModulesForm", "TLeerlingOnderwijsAanHuisForm", "TLeerlingModulesForm",
                                  "TLeerlingStructuurschemaForm", "TLeerlingkenmerkenForm", "TCheckStatusPersonaliaForm",
                                  "TLeerlingVerslagForm", "TLeerlingGebruikersForm", "TLLDiscimusTuchtmeldingForm",
                                  "TStamboekToekennenForm", "TStamboekControleForm", "TInschrijvingsWizardForm",
                                  "TUitschrijvenInGroepForm", "TInschrijvenInGroepForm", "TLeerlingJaarOverdrachtForm",
                                  "TLeerlingInstJaarOverdrachtForm", "TLeerlingOverdrachtBinnenSchooljaarForm",
                                  "TVerdelingVirtueleInstellingForm", "TPlaatsLeerlingInKlasForm",
                                  "TToewijzingLeerlingVakkenpakketForm", "TLeerlingInleerlingGroepPlaatsenForm",
                                  "TAttestInGroepForm", "TOverzichtStudiebewijzenForm", "TDocsignStudiebewijzenAanbiedenForm",
                                  "TDocsignStudiebewijzenBeheerForm", "TDeliberatieForm", "TDeliberatieModulairForm",
                                  "TAfdrukPVForm", "TDubbeleLeerlingForm", "TNazichtAnderstaligeNieuwkomersForm",
                                  "TAfdrukSteekkaartForm", "TAfdrukRegistratieForm", "TWijzigKlassikaalForm",
                                  "TKlasnummersToekennenForm", "TGezinsOudsteForm", "TFotoLeerlingForm", "TLeerlingFotoForm",
                                  "TLeerlingFotoInKastForm", "TBusritForm", "TKleuterAanwezighedenForm", "TImportLeerlingenForm",
                                  "TImportLeerlingenUitgebreidForm", "TJarigeLeerlingenForm", "TLLExterneDocumentenForm",
                                  "TSearchLeerlingForm", "TLeerlingContactForm", "TLeerlingFicheContactForm", "TDelibBrowseISForm",
                                  "TDelibBrowseKlassenForm", "TDelibLLperKlasForm", "TSearchLeerlingContactForm",
                                  "TSearchLeerlingGezinForm", "TSearchLeerlingAdresForm", "TSearchLoopbaanForm",
                                  "TSearchInUitschrijvingForm", "TSearchLeerlingFicheForm", "TSearchInUitVrijVeldForm",
                                  "TSearchLoopbaanInfoForm", "TSearchLoopbaanVrijeVeldenForm", "TSearchLBModulesForm",
                                  "TSearchLeerlingGetuigschriftForm", "TSearchLoopbaanMemoForm", "TSearchLeerlingGebruikersForm",
                                  "TSearchLeerlingVrijveldForm", "TLeerlingUitDiscimusWizardForm", "TInuitUitDiscimusWizardForm",
                                  "TLoopbaanNieuwForm", "TSelectParameterForm", "TModulairGetuigschriftForm", "TLeerlingLBForm",
                                  "TUpdateBroerZusForm", "TBrowseInstBegeleiderForm", "TLLMijnStagesForm", "TLLNieuweStagesForm",
                                  "TLLStagesBrowseInstellingForm", "TDimonaLeerlingStagesForm", "TBingelControleForm",
                                  "TLLInitPersonaliaForm", "TLeerlingVTStatuutForm"}));

    // What one registration has to give: the kind of screen, its menu path with "|" between the
    // levels, and the top menu below which that path hangs.
    struct TCase
    {
        const char* Class;
        TQumoFormKind Kind;
        const char* Path;
        const char* Top;
    };
    // Covers the different forms of registration. Module screens hang under "Leerlingen", with an
    // empty path when they have no menu item of their own. Dialogs have neither path nor top menu.
    // The one fkForm has no top menu, so its path starts with the main menu itself, "E&xtra".
    const TCase cases[] = {
        {"TLeerlingOverzichtForm", TQumoFormKind::fkModuleForm, "Steekkaarten|Overzicht alle leerlingen", "Leerlingen"},
        {"TLeerlingFicheForm", TQumoFormKind::fkModuleForm, "", "Leerlingen"},
        {"TLLHulpBrowseISForm", TQumoFormKind::fkModuleForm, "", "Leerlingen"},
        {"TSearchLeerlingForm", TQumoFormKind::fkModuleForm, "", "Leerlingen"},
        {"TUpdateBroerZusForm", TQumoFormKind::fkDialog, "", ""},
        {"TSelectParameterForm", TQumoFormKind::fkDialog, "", ""},
        {"TDimonaLeerlingStagesForm", TQumoFormKind::fkModuleForm, "Stages|Dimona", "Leerlingen"},
        {"TLLInitPersonaliaForm", TQumoFormKind::fkForm,
         "E&xtra|&Onderhoud server|Status personalia website ouders initialiseren", ""},
        {"TLeerlingBrowseForm", TQumoFormKind::fkModuleForm, "", "Leerlingen"},
        {"TStamboekToekennenForm", TQumoFormKind::fkModuleForm, "Stamboekregister|Toekennen Stamboeknummers", "Leerlingen"},
        {"TStamboekControleForm", TQumoFormKind::fkModuleForm, "Stamboekregister|Controle Stamboeknummers", "Leerlingen"},
        {"TLLDiscimusTuchtmeldingForm", TQumoFormKind::fkModuleForm, "", "Leerlingen"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Class);
        const TQumoFormDef* def = nullptr;
        // Both the class and the module have to match, so a screen with the same class name from
        // another module cannot pass for this one.
        for (const TQumoFormDef* d : FormManager().FormDefs())
            if (d->ClassName() == S(c.Class) && d->Module == S("pupiladmin"))
                def = d;
        // ASSERT, because the lines below read through the pointer.
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->Kind, c.Kind);
        EXPECT_EQ(def->MenuPath, S(c.Path));
        EXPECT_EQ(def->TopMenu, S(c.Top));
    }

    // The list of all pupils is under "Leerlingen", the initialisation
    // under "E&xtra".
    const QList<TQumoMenuItem> menu = FormManager().CreateMenuItems();
    // Each item becomes "top menu>path". An item without a top menu therefore starts with ">", as
    // the initialisation under "E&xtra" does below.
    QStringList module;
    for (const TQumoMenuItem& item : menu)
        if (item.Module == S("pupiladmin"))
            module << item.TopMenu + S(">") + item.MenuPath;
    EXPECT_TRUE(module.contains(S("Leerlingen>Steekkaarten|Overzicht alle leerlingen")));
    EXPECT_TRUE(module.contains(S(">E&xtra|&Onderhoud server|Status personalia website ouders initialiseren")));

    // The search screen is the module's, in the pupil contexts; the login
    // event is there once.
    ASSERT_EQ(SearchManager().SearchForms().size(), 1);
    const TSearchFormDef& search = SearchManager().SearchForms().first();
    EXPECT_EQ(search.FormClass, S("TSearchLeerlingForm"));
    EXPECT_EQ(search.Caption, S("Leerlingen"));
    EXPECT_EQ(search.Contexts, (QStringList{"Leerling", "Leerlingen", "Loopbaan", "Leerling hulpschermen"}));
    // The names are counted and not merely looked up: an event registered twice would run twice at
    // each login.
    EXPECT_EQ(FormManager().LoginEventNames().count(S("StatusPersonaliaLeerlingen")), 1);
}

TEST_F(LeerlingFicheTest, TheBirthDateWarnsUnderTwoAndAHalfYearsAndFillsAnUnknownDate)
{
    // Opened from the list of all pupils, since the rules for the birth date need no institution.
    TLeerlingFicheForm* fiche = Fiche("TLeerlingOverzichtForm", 4);
    TDataSet* ll = fiche->CDSLeerlingFiche();
    TField* datum = ll->FieldByName(S("LL_GEBOORTEDATUM"));
    const QString waarschuwing = S("Opgelet: Volgens de geboortedatum is deze leerling minder dan 2,5 jaar oud.\r\n"
                                   "Leerlingen jonger dan 2,5 jaar mogen niet worden ingeschreven in een school.");
    ll->Edit();
    // The dialogs are counted from here, so one that came up while the card opened does not
    // disturb the test.
    const int before = FDialogs.Count();
    // The border itself: 2.5 years is 30 months, and a pupil who reaches that age today gets no
    // warning. One month less, in the next step, does. Both dates are taken from today, so the
    // test does not age.
    datum->SetAsDate(QDate::currentDate().addMonths(-30));
    EXPECT_EQ(FDialogs.Count(), before);
    datum->SetAsDate(QDate::currentDate().addMonths(-29));
    // ASSERT, because Last() needs a dialog to read.
    ASSERT_EQ(FDialogs.Count(), before + 1);
    EXPECT_EQ(FDialogs.Last().Text, waarschuwing);
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    // The date stays.
    EXPECT_EQ(datum->AsDate(), QDate::currentDate().addMonths(-29));

    // Ticking "Geboortedatum ongekend": 1 January of the year, or of 9999.
    auto* ongekend = fiche->findChild<TQumoDBCheckBox*>(S("CBGeboortedatumOngekend"));
    // Found by its object name, so renaming the widget on the form breaks this test although the
    // rule still works.
    ASSERT_NE(ongekend, nullptr);
    datum->SetAsDate(QDate(2015, 3, 15));
    EXPECT_EQ(ll->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString(), S("-"));
    // One click changes two fields: the flag goes to "+" and 15/03/2015 becomes 01/01/2015. That
    // the date changes along must not clear the flag again, which is why 1 January is the
    // exception in the next rule.
    ongekend->click();
    EXPECT_EQ(ll->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString(), S("+"));
    EXPECT_EQ(datum->AsDate(), QDate(2015, 1, 1));
    // Another day than 1 January: no longer unknown.
    datum->SetAsDate(QDate(2015, 3, 16));
    EXPECT_EQ(ll->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString(), S("-"));
    // Without a date there is no year to keep, so ticking the box gives 01/01/9999.
    datum->Clear();
    ongekend->click();
    EXPECT_EQ(datum->AsDate(), QDate(9999, 1, 1));
    // Nothing of this reaches the server; the edit is dropped before the fixture closes the card.
    ll->Cancel();
}

TEST_F(LeerlingFicheTest, NationalAndBisNumbersAreCheckedOnlyWithTheSwitch)
{
    TLeerlingFicheForm* fiche = Fiche("TLeerlingOverzichtForm", 5);
    TDataSet* ll = fiche->CDSLeerlingFiche();
    // Writes a value into a field and returns the message with which the card refuses it, or an
    // empty string when it is accepted. Only EClientError counts as a refusal; another exception
    // ends the test.
    const auto refusal = [&](const char* field, const char* value) {
        try {
            ll->FieldByName(S(field))->SetAsString(S(value));
        } catch (const EClientError& e) {
            return e.Message();
        }
        return QString();
    };
    ll->Edit();
    // A bis number is a national number with 40 added to the month (20 when the sex is not known).
    // This one has 49 where the birth month is September, 9 + 40, and by that the card can tell
    // that it is in the wrong field.
    EXPECT_EQ(refusal("LL_RIJKSREGISTERNR", "13491400229"),
              S("Gelieve het bisnummer niet in het veld rijksregisternummer te bewaren"));
    EXPECT_EQ(refusal("LL_BISNUMMER", "13091400636"),
              S("Gelieve rijksregisternummer niet in het veld bisnummer te bewaren"));
    // A refused value leaves no trace: the empty field stays empty and the bis number that was
    // there keeps its value.
    EXPECT_TRUE(ll->FieldByName(S("LL_RIJKSREGISTERNR"))->AsString().isEmpty());
    EXPECT_EQ(ll->FieldByName(S("LL_BISNUMMER"))->AsString(), S("13491400229"));
    // A wrong check number is the check's own error.
    EXPECT_FALSE(refusal("LL_RIJKSREGISTERNR", "13091400637").isEmpty());
    // Each in its own field passes.
    EXPECT_EQ(refusal("LL_RIJKSREGISTERNR", "13091400636"), QString());

    // With the check off, both are taken.
    TLeerlingFicheForm::ControleRijksregnr() = false;
    EXPECT_EQ(refusal("LL_RIJKSREGISTERNR", "13491400229"), QString());
    EXPECT_EQ(refusal("LL_BISNUMMER", "13091400636"), QString());
    // The swapped numbers are dropped while the check is still off; only then is it switched on
    // again.
    ll->Cancel();
    TLeerlingFicheForm::ControleRijksregnr() = true;

    // The number shows masked when the switch says so.
    auto* edit = fiche->findChild<TQumoDBEdit*>(S("EDRijksregisternr"));
    TLeerlingFicheForm::ToonRijksregnr() = false;
    // The screen is brought up to date by hand, because setting the static switch tells an open
    // card nothing.
    fiche->RijksregisterOnleesbaar();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    TLeerlingFicheForm::ToonRijksregnr() = true;
    fiche->RijksregisterOnleesbaar();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
}

TEST_F(LeerlingFicheTest, FlagBitsAndNewPupilDefaultsReachTheServer)
{
    // Lars starts without the electronic-invoice and parents' mail bits the
    // demo school's delivery overviews give him.
    Exec(S("UPDATE LEERLING SET LL_FLAGS = LL_FLAGS & ~(268435456 | 33554432 | 67108864) WHERE LL_ID = 4"));
    // The official nationalities, the Belgian one marked for new pupils.
    Exec(S("INSERT INTO NATIONALITEIT (NA_ID, NA_NISCODE, NA_OMSCHRIJVING, NA_STANDAARD) VALUES "
           "(24001, '00150', 'Belg', '+'), (24002, '00129', 'Nederlander', '-')"));
    TLeerlingFicheForm* fiche = Fiche("TLeerlingOverzichtForm", 4);
    TQumoClientDataSet* ll = fiche->CDSLeerlingFiche();
    ll->Edit();
    // The four boxes share two number fields. The first two work on LL_FLAGS and the last two on
    // LL_FLAGS2, and each click may change no other bit than its own.
    for (const char* name : {"CBSmsOntvanger", "CBElektronischFactuur", "CBVerlengdeMinderjarigheid", "CBGeenVoornaam"})
        fiche->findChild<TQumoDBCheckFlags*>(S(name))->click();
    // No first name: "Onbekend", and the edit is closed.
    EXPECT_EQ(ll->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Onbekend"));
    // With the box ticked the first name is no longer the user's to type, so the edit is disabled
    // as well as filled.
    EXPECT_FALSE(fiche->findChild<TQumoDBEdit*>(S("EDVoornaam"))->isEnabled());
    fiche->RecordAction(S("ABewaren"))->trigger();
    // The whole column is compared and not just the two bits: 524288 + 268435456 = 268959744. A
    // bit too many fails here too.
    EXPECT_EQ(OnServer(S("SELECT LL_FLAGS FROM LEERLING WHERE LL_ID = 4")).toInt(), (1 << 19) | (1 << 28));
    // Bits 4 and 6, so 16 + 64 = 80.
    EXPECT_EQ(OnServer(S("SELECT LL_FLAGS2 FROM LEERLING WHERE LL_ID = 4")).toInt(), (1 << 4) | (1 << 6));
    EXPECT_EQ(OnServer(S("SELECT LL_VOORNAAM FROM LEERLING WHERE LL_ID = 4")).toString(), S("Onbekend"));

    // A new pupil takes the marked entries of the code lists and no flags.
    ll->Insert();
    // The field holds the id of a row in PARMTAB. It is translated into type and code, such as
    // "MOET:NL", so that the test depends on the code lists and not on the ids they were given.
    const auto codeOf = [&](const char* field) {
        return OnServer(S("SELECT P_TYPE || ':' || P_CODE FROM PARMTAB WHERE P_ID = %1")
                            .arg(ll->FieldByName(S(field))->AsInteger()))
            .toString();
    };
    EXPECT_EQ(codeOf("LL_MOEDERTAAL_FKP"), S("MOET:NL"));
    EXPECT_EQ(codeOf("LL_THUISTAAL_FKP"), S("MOET:NL"));
    EXPECT_EQ(codeOf("LL_BURGERLIJKESTAAT_FKP"), S("BURG:1"));
    EXPECT_EQ(codeOf("LL_NOODTELEFOONBIJ_FKP"), S("PLAA:01"));
    EXPECT_EQ(codeOf("LL_HERKOMST_FKP"), S("ETNH:01"));
    // This field stays empty for a new pupil, unlike the five code fields above.
    EXPECT_TRUE(ll->FieldByName(S("LL_LEVENSBESCHOUWING_FKP"))->IsNull());
    // The nationality has a table of its own, so codeOf does not serve here. The NIS code and the
    // mark are read together, to show that it is the marked row.
    EXPECT_EQ(OnServer(S("SELECT NA_NISCODE || ':' || NA_STANDAARD FROM NATIONALITEIT WHERE NA_ID = %1")
                           .arg(ll->FieldByName(S("LL_NATIONALITEIT_FK"))->AsInteger()))
                  .toString(),
              S("00150:+"));
    // The pupil saved just before has bits set in both fields, so zero shows that the new record
    // does not take them over.
    EXPECT_EQ(ll->FieldByName(S("LL_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(ll->FieldByName(S("LL_FLAGS2"))->AsInteger(), 0);
    // The new pupil is never sent to the server.
    ll->Cancel();
}

TEST_F(LeerlingFicheTest, AChangedEmergencyPhoneIsOfferedToTheBrothersAndSistersInTheSchool)
{
    // The name of the field comes twice in the text: with a capital at the start of the first
    // sentence and as given in the question.
    EXPECT_EQ(TUpdateBroerZusForm::Titel(S("noodtelefoon")),
              S("Noodtelefoon werd aangepast. Deze leerling heeft broers of zussen in de school.\r\n"
                "Wilt u noodtelefoon ook aanpassen voor deze leerling(en)?"));

    // Lars Jacobs's card opened from the list of his institution.
    TLeerlingFicheForm* fiche = Fiche("TLeerlingBrowseForm", 4);
    TQumoClientDataSet* ll = fiche->CDSLeerlingFiche();
    // Saves the card with a new number, ticks the sibling in the dialog and closes it with OK or
    // "Annuleren". Returns whether the dialog showed, so a save that asks nothing gives false.
    const auto save = [&](const QString& phone, bool ok) {
        return WithBroerZusDialog(
            [&] {
                ll->Edit();
                ll->FieldByName(S("LL_NOODTELEFOON"))->SetAsString(phone);
                fiche->RecordAction(S("ABewaren"))->trigger();
            },
            [&](TUpdateBroerZusForm& dialog) {
                EXPECT_EQ(dialog.Caption(), S("Broers en zussen van leerling met gewijzigde gegevens"));
                EXPECT_EQ(dialog.LTitel()->text(), TUpdateBroerZusForm::Titel(S("noodtelefoon")));
                // Fien, same father and mother; Elise is in another school.
                TDataSet* rows = dialog.CDSBroerZus();
                // One row: the pupil whose card is saved is not offered, and neither is the
                // sibling in the other school.
                ASSERT_EQ(rows->RecordCount(), 1);
                // The dialog shows the job's rows under their general column names. J_INTEGER1 is
                // the pupil's id, J_TEXT1 and J_TEXT2 are the first name and surname, and
                // J_BOOLEAN2 and J_BOOLEAN3 say that the parents are the same.
                EXPECT_EQ(rows->FieldByName(S("J_INTEGER1"))->AsInteger(), 5);
                EXPECT_EQ(rows->FieldByName(S("J_TEXT2"))->AsString(), S("Mertens"));
                EXPECT_EQ(rows->FieldByName(S("J_TEXT1"))->AsString(), S("Fien"));
                EXPECT_EQ(rows->FieldByName(S("J_BOOLEAN2"))->AsString(), S("+"));
                EXPECT_EQ(rows->FieldByName(S("J_BOOLEAN3"))->AsString(), S("+"));
                rows->Edit();
                // J_BOOLEAN1 is the user's tick. It is set for "Annuleren" too, so that case shows
                // that a tick without OK copies nothing.
                rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
                // Posted before the button is clicked, so that the tick is in the dataset when the
                // dialog closes.
                rows->Post();
                // Either button ends the modal dialog, and with it the save that was waiting for
                // it.
                dialog.findChild<QPushButton*>(ok ? S("BOK") : S("BAnnuleren"))->click();
            });
    };
    // Annuleren: the number stays Fien's own.
    EXPECT_TRUE(save(S("09 111 22 33"), false));
    // The card's own number is stored even when the user cancels: the question is only about the
    // siblings.
    EXPECT_EQ(OnServer(S("SELECT LL_NOODTELEFOON FROM LEERLING WHERE LL_ID = 4")).toString(), S("09 111 22 33"));
    EXPECT_EQ(OnServer(S("SELECT LL_NOODTELEFOON FROM LEERLING WHERE LL_ID = 5")).toString(), S("09 245 67 89"));
    EXPECT_EQ(JobRows470(), 0);
    // OK copies it.
    EXPECT_TRUE(save(S("09 444 55 66"), true));
    EXPECT_EQ(OnServer(S("SELECT LL_NOODTELEFOON FROM LEERLING WHERE LL_ID = 5")).toString(), S("09 444 55 66"));
    // The sibling in the other school keeps the old number, although OK was chosen.
    EXPECT_EQ(OnServer(S("SELECT LL_NOODTELEFOON FROM LEERLING WHERE LL_ID = 9")).toString(), S("03 200 10 20"));
    EXPECT_EQ(JobRows470(), 0);

    // Only whose number it is: the dialog comes too, and OK copies the code.
    const int vader = OnServer(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'PLAA' AND P_CODE = '02'")).toInt();
    // This time the number itself does not change, only the field that says whose it is. That
    // alone has to bring up the question too.
    EXPECT_TRUE(WithBroerZusDialog(
        [&] {
            ll->Edit();
            ll->FieldByName(S("LL_NOODTELEFOONBIJ_FKP"))->SetAsInteger(vader);
            fiche->RecordAction(S("ABewaren"))->trigger();
        },
        [&](TUpdateBroerZusForm& dialog) {
            TDataSet* rows = dialog.CDSBroerZus();
            rows->Edit();
            rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
            rows->Post();
            dialog.findChild<QPushButton*>(S("BOK"))->click();
        }));
    EXPECT_EQ(OnServer(S("SELECT LL_NOODTELEFOONBIJ_FKP FROM LEERLING WHERE LL_ID = 5")).toInt(), vader);
    EXPECT_EQ(JobRows470(), 0);

    // Another field changed: no question.
    EXPECT_FALSE(WithBroerZusDialog(
        [&] {
            ll->Edit();
            ll->FieldByName(S("LL_ROEPNAAM"))->SetAsString(S("Larske"));
            fiche->RecordAction(S("ABewaren"))->trigger();
        },
        [](TUpdateBroerZusForm& dialog) { dialog.close(); }));
    // The mark that the phone has changed must be off after a save, or a later save of some other
    // field would ask again.
    EXPECT_FALSE(fiche->NoodtelefoonGewijzigd());
}

TEST_F(LeerlingFicheTest, ThePhotoComesFromThePhotoFolderOrShowsThePlaceholder)
{
    QTemporaryDir fotos;
    // The name in LL_FOTO is put behind this folder, hence the slash at the end. TearDown sets the
    // preferences back.
    Adminprefs::FotoMap() = fotos.path() + S("/");
    QImage foto(40, 50, QImage::Format_RGB32);
    foto.fill(Qt::blue);
    ASSERT_TRUE(foto.save(fotos.filePath(S("LL_4.jpg"))));
    TLeerlingFicheForm* fiche = Fiche("TLeerlingOverzichtForm", 4);
    TField* naam = fiche->CDSLeerlingFiche()->FieldByName(S("LL_FOTO"));
    // Setting LL_FOTO shows the photo at once, without a save, so an edit that is cancelled later
    // is enough for this test.
    fiche->CDSLeerlingFiche()->Edit();

    // One leading backslash belongs to the folder.
    naam->SetAsString(S("\\LL_4.jpg"));
    EXPECT_TRUE(fiche->FotoGetoond());
    EXPECT_FALSE(fiche->FotoIsPlaceholder());
    // A file that is not there: nothing, or the placeholder, and with the
    // cabinet option the timer that fetches it.
    naam->SetAsString(S("LL_404.jpg"));
    // With the default preferences a missing file shows nothing and starts no timer. The two
    // options set below change that.
    EXPECT_FALSE(fiche->FotoGetoond());
    EXPECT_FALSE(fiche->FotoTimer()->isActive());
    Adminprefs::LLONoFotoTonen() = true;
    Adminprefs::LLOUitKast() = true;
    Adminprefs::LLOTimerInterval() = 7;
    // Called directly, because the preferences have changed and the field has not, so nothing else
    // would draw the photo again.
    fiche->FotoTonen();
    EXPECT_TRUE(fiche->FotoIsPlaceholder());
    EXPECT_TRUE(fiche->FotoTimer()->isActive());
    // The preference is in seconds and the timer in milliseconds: 7 becomes 7000.
    EXPECT_EQ(fiche->FotoTimer()->interval(), 7000);
    // Photos switched off: none, and no timer.
    TLeerlingFicheForm::ToonFoto() = false;
    // The file exists this time, so it is the switch that keeps the photo away. The timer that ran
    // for the missing file has to stop as well.
    naam->SetAsString(S("LL_4.jpg"));
    EXPECT_FALSE(fiche->FotoGetoond());
    EXPECT_FALSE(fiche->FotoTimer()->isActive());
    // A static switch, not one of the preferences that TearDown resets.
    TLeerlingFicheForm::ToonFoto() = true;
    fiche->CDSLeerlingFiche()->Cancel();
}

// The card opened below a list per institution: the institution's row
// (with SC_ID and IS_ID) is the master of the pupil list the card follows.
TEST_F(LeerlingFicheTest, TheDiscimusConsultationsGoOutWithTheirTitlesAndTasks)
{
    // The chain is built by hand: institution, then its pupils, then the card. The card finds the
    // school and the institution by going up from its own master to the master of that one.
    TQumoClientDataSet instellingen(S("DSPBrowseInstelling"), FServer.Connection());
    instellingen.Open();
    ASSERT_TRUE(instellingen.Locate(S("IS_ID"), 1));
    const int school = instellingen.FieldByName(S("SC_ID"))->AsInteger();
    ASSERT_GT(school, 0);
    TDataSource dsInstellingen(&instellingen);
    TQumoClientDataSet leerlingen(S("DSPSelectLeerling"), FServer.Connection());
    leerlingen.Open();
    // Makes the pupil list follow the institution's row. Without this link the card is as badly
    // off as one opened from the list of all pupils, at the end of this test.
    leerlingen.SetMasterSource(&dsInstellingen);
    ASSERT_TRUE(leerlingen.Locate(S("LL_ID"), 4));
    TDataSource dsLeerlingen(&leerlingen);
    // No owner is given, and the card leans on datasets that live on this function's stack. So the
    // test deletes it itself, before they go out of scope.
    auto* fiche = dynamic_cast<TLeerlingFicheForm*>(
        Mgrdock::NewQumoForm(nullptr, S("TLeerlingFicheForm"), &dsLeerlingen));
    ASSERT_NE(fiche, nullptr);
    ASSERT_EQ(fiche->CDSLeerlingFiche()->FieldByName(S("LL_ID"))->AsInteger(), 4);

    // The menu, in order.
    QStringList menu;
    // Entries of a submenu get two spaces in front, so one flat list shows both the order and the
    // level. "Leerlingkenmerken" stands in two submenus and can be told apart by its place only.
    for (QAction* action : fiche->DiscimusMenu()->actions()) {
        menu << action->text();
        if (action->menu() != nullptr)
            for (QAction* sub : action->menu()->actions())
                menu << S("  ") + sub->text();
    }
    EXPECT_EQ(menu, (QStringList{"&Overzicht communicatie", "Raadpleeg eigen registraties", "  Alle gekende info",
                                 "  Ins en insadm", "  Leerlingkenmerken", "  Afwezigheden", "  Studiebewijzen",
                                 "  Tuchtmeldingen", "  Ondersteuning", "Raadpleeg over scholen heen",
                                 "  Leerlingkenmerken", "  Afwezigheden", "  Studiebewijzen", "  Schoolloopbanen",
                                 "Raadpleeg internaatinschrijving", "Leerling uit Discimus verwijderen"}));

    // For each action: the title and class of the dialog it opens and the task number handed to
    // it.
    struct TCase
    {
        const char* Action;
        const char* Titel;
        int Taak;
        const char* Dialog;
    };
    // The tasks come from two enumerations, one for schools and one for the boarding school, so
    // they are kept as int. The class of the dialog says which of the two a number belongs to.
    const TCase cases[] = {
        {"ADumpLeerling", "Alle gekende info voor leerling Jacobs Lars", int(TDiscimusLiveCallTaak::DLCTaakDumpLeerling),
         "TRaadPleegDiscimusDialog"},
        {"ADumpINSADM", "Ins en ins adm voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCTaakRaadpleegInschrijvingAdm), "TRaadPleegDiscimusDialog"},
        {"ARaadpleegLLK", "Leerlingkenmerken voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCTaakraadpleegLeerlingenkenmerkenformulier), "TRaadPleegDiscimusDialog"},
        {"ARaadpleegAWInfo", "Aanwezigheden voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCTaakraadpleegAanwezigheidsInformatie), "TRaadPleegDiscimusDialog"},
        {"ARPSBEigenSchool", "Studiebewijzen eigen school voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegSBEigen), "TRaadPleegDiscimusDialog"},
        {"ARaadpleegTuchtmeldingen", "Tuchtmeldingen eigen school voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCTaakRaadpleegTuchtMelding), "TRaadPleegDiscimusDialog"},
        {"ARaadpleegLLOndersteuning", "Ondersteuning voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCTaakRaadpleegLLOndersteuning), "TRaadPleegDiscimusDialog"},
        {"AZoekLLK", "Zoek leerlingkenmerken Jacobs Lars", int(TDiscimusLiveCallTaak::DLCTaakZoekleerlingkenmerken),
         "TRaadPleegDiscimusDialog"},
        {"ARaadpleegAWINfoOverzicht", "Aanwezigheden overzicht voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCTaakraadpleegAanwezigheidsInfoOverzicht), "TRaadPleegDiscimusDialog"},
        {"ARPSBAlleScholen", "Studiebewijzen alle scholen, voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegSBAlle), "TRaadPleegDiscimusDialog"},
        {"ARaadpleegSchoolloopbanen", "Schoolloopbanen voor leerling Jacobs Lars",
         int(TDiscimusLiveCallTaak::DLCTaakRaadpleegInschrijvingenSchoolloopbaan), "TRaadPleegDiscimusDialog"},
        {"ARPInternaatAlles", "Alle gekende info voor leerling Jacobs Lars",
         int(TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegAlles), "TRaadPleegDiscimusInternaatDialog"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Action);
        QAction* action = fiche->Action(S(c.Action));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        QString dialogClass, titel, insz;
        // None of these starts with a value that is expected later, so an action that opens no
        // dialog fails on the checks below.
        int taak = -1, record = -1, sc = -1, is = -1;
        // Has to be set before the action is triggered, because trigger() returns only when the
        // modal dialog is closed. The timer goes off in the dialog's own event loop, reads its
        // values and clicks OK.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<TDiscimusLiveDialogBase*>(widget); dialog && dialog->isVisible()) {
                    dialogClass = dialog->ClassName();
                    titel = dialog->Caption();
                    taak = dialog->TaakNr();
                    record = dialog->RecordID();
                    sc = dialog->SCID();
                    is = dialog->ISID();
                    insz = dialog->INSZNr();
                    dialog->BOK()->click();
                }
        });
        action->trigger();
        EXPECT_EQ(dialogClass, S(c.Dialog));
        EXPECT_EQ(titel, S(c.Titel));
        EXPECT_EQ(taak, c.Taak);
        // The dialog gets the pupil's id, the school and institution from the chain above, and the
        // pupil's national number.
        EXPECT_EQ(record, 4);
        EXPECT_EQ(sc, school);
        EXPECT_EQ(is, 1);
        EXPECT_EQ(insz, S("14013000111"));
    }
    EXPECT_TRUE(fiche->Action(S("ADiscimusComm"))->isEnabled());
    EXPECT_TRUE(fiche->Action(S("ALLUitDiscimus"))->isEnabled());

    // Reading only: no consultation, no removal.
    fiche->SetRightsMask(TQumoDBForm::RightRead);
    // The actions look at the rights again when the row is refreshed. Setting the mask alone would
    // leave them as they were.
    fiche->CDSLeerlingFiche()->Refresh();
    for (const TCase& c : cases)
        EXPECT_FALSE(fiche->Action(S(c.Action))->isEnabled()) << c.Action;
    EXPECT_FALSE(fiche->Action(S("ALLUitDiscimus"))->isEnabled());
    // Editing without deleting: consultations, but no removal.
    fiche->SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightEdit);
    fiche->CDSLeerlingFiche()->Refresh();
    // Consulting needs the edit right, and removing the pupil from Discimus the delete right on
    // top of it.
    EXPECT_TRUE(fiche->Action(S("ADumpLeerling"))->isEnabled());
    EXPECT_FALSE(fiche->Action(S("ALLUitDiscimus"))->isEnabled());
    // Before `dsLeerlingen` and the datasets behind it are destroyed at the end of the test.
    delete fiche;

    // From the list of all pupils there is no school: nothing is offered,
    // and the overview says where to open the card.
    TLeerlingFicheForm* zonder = Fiche("TLeerlingOverzichtForm", 4);
    for (const TCase& c : cases)
        EXPECT_FALSE(zonder->Action(S(c.Action))->isEnabled()) << c.Action;
    EXPECT_FALSE(zonder->Action(S("ADiscimusComm"))->isEnabled());
    const int before = FDialogs.Count();
    // A disabled QAction ignores trigger(). It is enabled by hand to reach the handler, which
    // looks for the school itself and gives the message when there is none.
    zonder->Action(S("ADiscimusComm"))->setEnabled(true);
    zonder->Action(S("ADiscimusComm"))->trigger();
    ASSERT_EQ(FDialogs.Count(), before + 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Kon de juiste school niet vaststellen, open de leerlingfiche via\r\n"
                                      "Leerlingen > Steekkaarten > Overzicht per instelling."));
}

TEST_F(LeerlingFicheTest, TheBirthMunicipalityShowsAndTakesTheUsersChoice)
{
    TLeerlingFicheForm* fiche = Fiche("TLeerlingOverzichtForm", 4);
    auto* frame = fiche->findChild<TSelectGemeenteFrame*>(S("FraGeboorteGemeente"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LGemeente->text(), S("&Geb.Gemeente"));
    EXPECT_EQ(frame->CEGemeente->GetLookupID(), 1);
    TQumoClientDataSet* ll = fiche->CDSLeerlingFiche();
    // Showing the municipality must not count as a change, or merely opening a card would leave it
    // in edit.
    EXPECT_EQ(ll->State(), TDataSetState::dsBrowse);

    // A postal code typed by the user: the card takes the municipality and
    // its NIS code, and the server keeps it.
    frame->CEPostnummer->Editor()->setText(S("9300"));
    // setText() clears the modified mark and does not emit editingFinished(). Both are done by
    // hand here to pass for a user's typing, as the frame has to tell that from text it sets
    // itself.
    frame->CEPostnummer->Editor()->setModified(true);
    emit frame->CEPostnummer->Editor()->editingFinished();
    // The test never calls Edit(): the frame puts the card in edit when it hands over the user's
    // choice.
    EXPECT_EQ(ll->FieldByName(S("LL_GEBOORTEGEMEENTE_FK"))->AsInteger(), 5);
    // The NIS code is shown beside the key and has to change with it; it is compared with the row
    // on the server.
    EXPECT_EQ(ll->FieldByName(S("GM_NISCODE"))->AsString(),
              OnServer(S("SELECT GM_NISCODE FROM GEMEENTE WHERE GM_ID = 5")).toString());
    fiche->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(OnServer(S("SELECT LL_GEBOORTEGEMEENTE_FK FROM LEERLING WHERE LL_ID = 4")).toInt(), 5);
}

TEST_F(LeerlingFicheTest, TheListOfAllPupilsDescribesItsRowAndOffersTheServedTabs)
{
    auto* list = dynamic_cast<TLeerlingOverzichtForm*>(Mgrdock::NewQumoForm(nullptr, S("TLeerlingOverzichtForm")));
    ASSERT_NE(list, nullptr);
    // The order counts: StatusText() puts the values of these fields after each other with a space
    // between them, and the date as day/month/year.
    EXPECT_EQ(list->StatusFields(), (QStringList{"LL_VOORNAAM", "LL_NAAM", "LL_GEBOORTEDATUM"}));
    ASSERT_TRUE(list->CDSLeerlingen()->Locate(S("LL_ID"), 4));
    EXPECT_EQ(list->StatusText(), S("Lars Jacobs 30/01/2014"));

    // Of the card's tabs, only those a loaded module serves get a button.
    EXPECT_EQ(list->DefaultLink(), S("Hoofd"));
    EXPECT_EQ(list->FormLinks().size(), 11);
    // A button is named "ALink_" followed by the name of the link, spaces included, as the last of
    // these three shows.
    auto* hoofd = list->findChild<QAction*>(S("ALink_Hoofd"));
    ASSERT_NE(hoofd, nullptr);
    EXPECT_NE(list->findChild<QAction*>(S("ALink_Memo")), nullptr);
    EXPECT_NE(list->findChild<QAction*>(S("ALink_Overzicht studiebewijzen")), nullptr);
    hoofd->trigger();
    TLeerlingFicheForm* fiche = nullptr;
    // trigger() returns nothing, so the card it opened is looked up among the open forms.
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* f = dynamic_cast<TLeerlingFicheForm*>(form))
            fiche = f;
    ASSERT_NE(fiche, nullptr);
    // The card opens on the row the list stands on, which was located above.
    EXPECT_EQ(fiche->CDSLeerlingFiche()->FieldByName(S("LL_ID"))->AsInteger(), 4);
}

TEST_F(LeerlingFicheTest, TheRegisterListOpensTheAssignmentOnlyFromTheGrid)
{
    auto* stam = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLLStamBrowseISForm")));
    ASSERT_NE(stam, nullptr);
    EXPECT_EQ(stam->Caption(), S("LL Stamboek overzicht instellingen"));
    QStringList all, offered;
    // All links the screen declares, also those the user gets no button for.
    for (const TQumoFormLink& link : stam->FormLinks())
        all << link.Name + S(">") + link.FormClassName;
    // Only the links with a button. Two reasons leave a link out: it is hidden, or its screen is
    // not registered. Of the four, one is hidden and two are not registered, so one remains.
    for (const TQumoFormLink* link : stam->OfferedFormLinks())
        offered << link->Name;
    EXPECT_EQ(all, (QStringList{"Toekennen Stamboeknummers>TStamboekToekennenForm",
                                "Controle stamboeknummers>TStamboekControleForm", "Stamboekregisters>TStamboekForm",
                                "Stamboekregisters Internaat>TStamboekInternaatForm"}));
    // Hidden and yet the default: this link is reached from the grid and not from a button.
    EXPECT_EQ(stam->DefaultLink(), S("Toekennen Stamboeknummers"));
    QStringList hidden;
    for (const TQumoFormLink& link : stam->FormLinks())
        if (link.Hidden)
            hidden << link.Name;
    EXPECT_EQ(hidden, QStringList{"Toekennen Stamboeknummers"}) << "the grid's default link has no button";
    // The control has a button; the register books are not registered.
    EXPECT_EQ(offered, QStringList{"Controle stamboeknummers"});
}

TEST_F(LeerlingFicheTest, TheCardsPrintsRenderToPdf)
{
    TLeerlingFicheForm* fiche = Fiche("TLeerlingOverzichtForm", 4);
    // ASSERT, so that a change in the number of reports stops the test before the default one is
    // read.
    ASSERT_EQ(fiche->ReportDefs().size(), 2);
    EXPECT_EQ(fiche->DefaultReportDef()->Name, S("Fiche"));
    EXPECT_TRUE(fiche->SaveOnPrint());
    QTemporaryDir out;
    for (const char* report : {"Fiche", "Overzicht adressen"}) {
        SCOPED_TRACE(report);
        // A file for each report, so the second cannot pass on the text of the first.
        const QString file = out.filePath(S(report) + S(".pdf"));
        fiche->ReportExport(S(report), S("PDF"), file, false);
        const QString text = Pdftext::Text(file);
        // Both reports carry the same heading, also the one with the addresses. The surname and
        // national number show that the pupil's data is filled in.
        EXPECT_TRUE(text.contains(S("LL Steekkaart Hoofd"))) << text.toStdString();
        EXPECT_TRUE(text.contains(S("Jacobs"))) << text.toStdString();
        EXPECT_TRUE(text.contains(S("14013000111"))) << text.toStdString();
    }
}

TEST_F(LeerlingFicheTest, NoSiblingsOrNoInstitutionAsksNothing)
{
    // Lotte Peeters has no brothers or sisters: the job is prepared and
    // cleaned, nothing shows.
    TLeerlingFicheForm* lotte = Fiche("TLeerlingBrowseForm", 1);
    EXPECT_FALSE(WithBroerZusDialog(
        [&] {
            lotte->CDSLeerlingFiche()->Edit();
            lotte->CDSLeerlingFiche()->FieldByName(S("LL_NOODTELEFOON"))->SetAsString(S("09 999 99 99"));
            lotte->RecordAction(S("ABewaren"))->trigger();
        },
        [](TUpdateBroerZusForm& dialog) { dialog.close(); }));
    // The save itself goes through as usual when there is nobody to ask about.
    EXPECT_EQ(OnServer(S("SELECT LL_NOODTELEFOON FROM LEERLING WHERE LL_ID = 1")).toString(), S("09 999 99 99"));
    EXPECT_EQ(JobRows470(), 0);

    // From the list of all pupils (no institution) the job never runs, also
    // for Lars, who has a sister in the school.
    TLeerlingFicheForm* lars = Fiche("TLeerlingOverzichtForm", 4);
    EXPECT_FALSE(WithBroerZusDialog(
        [&] {
            lars->CDSLeerlingFiche()->Edit();
            lars->CDSLeerlingFiche()->FieldByName(S("LL_NOODTELEFOON"))->SetAsString(S("09 777 77 77"));
            lars->RecordAction(S("ABewaren"))->trigger();
        },
        [](TUpdateBroerZusForm& dialog) { dialog.close(); }));
    // The sister still has the number of the demo school.
    EXPECT_EQ(OnServer(S("SELECT LL_NOODTELEFOON FROM LEERLING WHERE LL_ID = 5")).toString(), S("09 245 67 89"));
    // The mark goes off here too, although the job did not run.
    EXPECT_FALSE(lars->NoodtelefoonGewijzigd());
}

TEST_F(LeerlingFicheTest, TheStatusScreenShowsTheRequestsAfterLoginWhenAskedAndAllowed)
{
    // First cleared for all pupils, so the counts further on depend only on the two rows set next.
    Exec(S("UPDATE LEERLING SET LL_STATUSPERSONALIA = NULL"));
    Exec(S("UPDATE LEERLING SET LL_STATUSPERSONALIA = 'VRAAG' WHERE LL_ID IN (1, 2)"));
    Adminprefs::VoorkeurInstelling() = 1;
    // The class names of the open forms, taken anew at each call.
    const auto open = [] {
        QStringList names;
        for (const TQumoForm* form : FormManager().OpenForms())
            names << form->ClassName();
        return names;
    };

    // The preference off: nothing.
    Adminprefs::ShowStatusPersonaliaLeerling() = false;
    FormManager().RunLoginEvents();
    EXPECT_TRUE(open().isEmpty());

    // On, but a user without the right on the parents' validation screen.
    Adminprefs::ShowStatusPersonaliaLeerling() = true;
    {
        // This user may open the status screen itself but has no right on the validation screen,
        // and that is the right that counts.
        FServer.CreateUser(S("els"), {{S("TCheckStatusPersonaliaForm"), 1}});
        TQumoAdminDataModule els(FServer.Login(S("els")));
        els.StartSession(QString());
        FormManager().RunLoginEvents();
        EXPECT_TRUE(open().isEmpty());
    }
    // The session of the other user has come and gone in the block above. The data module is made
    // again, so that the login events below run for the first user.
    FDM.reset();
    FDM = std::make_unique<TQumoAdminDataModule>(FServer.Connection());
    FDM->StartSession(QString());

    // Allowed: two requests, none being processed.
    FormManager().RunLoginEvents();
    // ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(open(), QStringList{S("TCheckStatusPersonaliaForm")});
    auto* status = dynamic_cast<TCheckStatusPersonaliaForm*>(FormManager().OpenForms().first());
    EXPECT_EQ(status->Caption(), S("Aantal leerlingen met status LOPEND of VRAAG"));
    EXPECT_EQ(status->LVraag()->text(), S("Aantal aanvragen tot wijziging door ouders: 2"));
    EXPECT_EQ(status->LLopend()->text(), S("Aantal aanvragen in behandeling door het secretariaat: 0"));
    // By now the counts are in the labels, and the dataset that gave them is closed again.
    EXPECT_FALSE(status->CDSLLCountStatusPersonaliaWeb()->Active());

    // "Statussen verwerken" opens the validation screen (when the program
    // has one) and the status screen goes.
    FormManager().RegisterForm(TQumoFormClass{S("TLLValidatieOudersForm"),
                                              [](QWidget* owner) -> TQumoForm* { return new TQumoForm(owner); }},
                               S("test"), QString());
    // The screen may delete itself when it closes. A QPointer then reads null, while `status`
    // would point to nothing.
    QPointer<TCheckStatusPersonaliaForm> guard = status;
    status->findChild<QPushButton*>(S("BStatussenVerwerken"))->click();
    // The work may go through the event queue. The second round handles what the first one has put
    // there.
    QApplication::processEvents();
    QApplication::processEvents();
    // Deleted and merely hidden are both good: what counts is that the user no longer sees it.
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_TRUE(open().contains(S("TLLValidatieOudersForm")));
}

TEST_F(LeerlingFicheTest, InitialisingThePersonalDataStatusNeedsAnInstitution)
{
    Exec(S("UPDATE LEERLING SET LL_STATUSPERSONALIA = NULL WHERE LL_ID IN (1, 2)"));
    auto* form = dynamic_cast<TLLInitPersonaliaForm*>(Mgrdock::NewQumoForm(nullptr, S("TLLInitPersonaliaForm")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Extra Status personalia website ouders initialiseren"));
    // The careful choice is the default: "all pupils" also overwrites requests that are still
    // open, as the end of this test shows.
    EXPECT_TRUE(form->RBNieuwe()->isChecked());
    auto* button = form->findChild<QPushButton*>(S("BInitialiseren"));

    // No institution: -1 goes to the server, which refuses it.
    form->CBInstelling()->setCurrentIndex(-1);
    EXPECT_EQ(form->InstellingID(), -1);
    button->click();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Kies eerst de instelling")));

    // De Zonnebloem, new pupils only: Lars keeps his request.
    form->CBInstelling()->setCurrentIndex(form->CBInstelling()->findData(1));
    button->click();
    EXPECT_EQ(OnServer(S("SELECT LL_STATUSPERSONALIA FROM LEERLING WHERE LL_ID = 1")).toString(), S("INIT"));
    // A status that is already there means that the pupil is not new, so "VRAAG" is left alone.
    EXPECT_EQ(OnServer(S("SELECT LL_STATUSPERSONALIA FROM LEERLING WHERE LL_ID = 4")).toString(), S("VRAAG"));
    // A pupil of the secondary school stays as he was.
    EXPECT_TRUE(OnServer(S("SELECT LL_STATUSPERSONALIA FROM LEERLING WHERE LL_ID = 13")).isNull());
    // All pupils.
    form->RBAlle()->setChecked(true);
    button->click();
    // The same button and institution as before; only the radio button differs, and now "VRAAG"
    // gives way to "INIT".
    EXPECT_EQ(OnServer(S("SELECT LL_STATUSPERSONALIA FROM LEERLING WHERE LL_ID = 4")).toString(), S("INIT"));
}

TEST_F(LeerlingFicheTest, TheOffice365LinkFollowsTheOptionAndTheUsersRights)
{
    auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLeerlingOverzichtForm")));
    ASSERT_NE(form, nullptr);
    // The function under test only adjusts a link that exists, so the link is added first,
    // pointing to the plain screen.
    form->AddFormLink(S("Office 365"), S("Office 365"), S("TLLOffice365Form"));
    Leerling::Utils::SetOffice365Formlink(form, FDM.get());
    // With the option off the link stays in the list but is not available.
    EXPECT_FALSE(form->FindFormLink(S("Office 365"))->Available);

    Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = 4"));
    // The option is read from the loaded parameters, so the change on the server does nothing
    // until they are loaded again.
    FDM->LoadDBParams();
    Leerling::Utils::SetOffice365Formlink(form, FDM.get());
    EXPECT_TRUE(form->FindFormLink(S("Office 365"))->Available);
    // For a user who may manage accounts the link is available and also points to another screen.
    EXPECT_EQ(form->FindFormLink(S("Office 365"))->FormClassName, S("TLLOffice365BeheerForm"));

    // A user who may not manage accounts keeps the plain screen.
    form->FindFormLink(S("Office 365"))->FormClassName = S("TLLOffice365Form");
    FServer.CreateUser(S("jan"), {{S("TLLOffice365Form"), 1}});
    TQumoAdminDataModule jan(FServer.Login(S("jan")));
    jan.StartSession(QString());
    jan.LoadDBParams();
    // The rights come from the data module that is passed in, not from the one the fixture has
    // open.
    Leerling::Utils::SetOffice365Formlink(form, &jan);
    EXPECT_TRUE(form->FindFormLink(S("Office 365"))->Available);
    EXPECT_EQ(form->FindFormLink(S("Office 365"))->FormClassName, S("TLLOffice365Form"));
}

} // namespace

namespace {

TEST_F(LeerlingFicheTest, TheCardWritesWithItsOwnEditRight)
{
    // Works on the dataset under the user's own login, without a form, so a refusal comes from the
    // server and not from a disabled button. Returns the message of the refusal, or an empty
    // string when the post succeeds.
    const auto save = [&](const char* user) {
        TQumoClientDataSet card(S("DSPLeerlingFiche"), FServer.Login(S(user)));
        // The query asks for one pupil, so the parameter has to be there before Open().
        card.ParamByName(S("LL_ID"))->SetValue(4);
        card.Open();
        card.Edit();
        card.FieldByName(S("LL_GSM"))->SetAsString(S("0470 12 34 56"));
        // Only the post is guarded: a user with the read right must be able to open the row and
        // edit it locally.
        try {
            card.Post();
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return QString();
    };
    FServer.CreateUser(S("lezer"), {{S("TLeerlingFicheForm"), 1}});
    // The rights add up as bits: 1 is reading and 4 is editing, so this user has both.
    FServer.CreateUser(S("secretariaat"), {{S("TLeerlingFicheForm"), 1 | 4}});
    EXPECT_TRUE(save("lezer").contains(S("Onvoldoende rechten"))) << save("lezer").toStdString();
    // Checked before the second user saves the same number, or the refusal could not be told from
    // a success.
    EXPECT_TRUE(OnServer(S("SELECT LL_GSM FROM LEERLING WHERE LL_ID = 4")).toString().isEmpty());
    EXPECT_EQ(save("secretariaat"), QString());
    EXPECT_EQ(OnServer(S("SELECT LL_GSM FROM LEERLING WHERE LL_ID = 4")).toString(), S("0470 12 34 56"));

    // Job 470: reading the family needs the card's read right, copying the
    // emergency phone its edit right.
    const auto job = [&](const char* user, bool execute) {
        const auto connection = FServer.Login(S(user));
        // A number of its own for each run, by which the prepared rows can be cleaned again.
        const int jobID = Serverjobs::GetJobID(*connection);
        const QVariant data = Serverjobs::CreateJobData({4, 1, 1});
        try {
            Serverjobs::PrepareJob(*connection, 470, jobID, data);
            if (execute)
                Serverjobs::ExecuteJob(*connection, 470, jobID, data);
        } catch (const EQumoError& e) {
            // The rows are cleaned after a refusal as well. The reader's prepare succeeds and the
            // execute is refused, so by then there may be rows.
            Serverjobs::CleanJob(*connection, 470, jobID);
            return e.Message();
        }
        Serverjobs::CleanJob(*connection, 470, jobID);
        return QString();
    };
    // May open the list of pupils but has no right on the card, so already the prepare step is
    // refused.
    FServer.CreateUser(S("vreemde"), {{S("TLeerlingBrowseForm"), 1}});
    EXPECT_TRUE(job("vreemde", false).contains(S("Onvoldoende rechten")));
    EXPECT_EQ(job("lezer", false), QString());
    EXPECT_TRUE(job("lezer", true).contains(S("Onvoldoende rechten")));
    EXPECT_EQ(job("secretariaat", true), QString());
    // Counts over all the runs above, the refused ones included.
    EXPECT_EQ(JobRows470(), 0);
}

} // namespace

