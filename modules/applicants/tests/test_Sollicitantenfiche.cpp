// The applicant file on the demo school, reached as the secretaries reach
// it: a new applicant from the search of "Personeel|Sollicitanten", an
// existing one from the selection list. Lies Claes (staff member 6, a
// provisional number) has a complete application that meets the
// requirements, Sofie Martens (3) is in service; the cards are in data/eid.

#include "Dlgsollicitantdienstverband.h"
#include "Frmsollicitanten.h"
#include "Frmzoeksollicitanten.h"
#include "rtl/Literal.h"

#include "Dlgselectdeelgemeente.h"
#include "Fraselectgemeente.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Qtprint.h"
#include "Typing.h"
#include "Zoekcriteria.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "docs/Mgrdocument.h"
#include "widgets/Fradocuments.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The PS_ID of the two demo persons; the SQL texts further down write Sofie's 3 out as a literal.
constexpr int cLies = 6;
constexpr int cSofie = 3;

// Each test starts with three modules loaded and a card reader that reads from a file, so no
// device is needed. Zoeken with NieuweSollicitant and Fiche are the two ways to an applicant's
// file; Kaart chooses the card for the next click on the card button. The helpers that open a form
// give null when it did not open, which is why the tests assert on the result before using it.
class SollicitantenficheTest : public TModuleTest
{
protected:
    SollicitantenficheTest() : TModuleTest("SollicitantenficheTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("badges");
        LoadModule("applicants");
        // The fixture keeps its own pointer to the reader, so Kaart can still change the file name
        // after the reader has been handed over. It starts without a card.
        FLezer = std::make_shared<TEIDFileReader>(QString());
        Eidcard::SetReader(FLezer);
    }

    void TearDown() override
    {
        // The reader is set outside the fixture and would otherwise stay set after the test, with
        // the card this test chose last.
        Eidcard::SetReader(nullptr);
        TModuleTest::TearDown();
    }

    void Kaart(const char* naam)
    {
        FLezer->SetFileName(Testpaths::Path(Testpaths::DataDir) + S("/eid/") + S(naam));
    }

    // The search from its menu entry, with the typed name, first name and
    // birth date ("dd/mm/yyyy", empty: none).
    TNieuweSollicitantForm* Zoeken(const QString& naam = QString(), const QString& voornaam = QString(),
                                   const QString& geboren = QString())
    {
        auto* zoek = OpenFromMenu<TNieuweSollicitantForm>();
        if (!zoek)
            return nullptr;
        zoek->ENaam()->setText(naam);
        zoek->EVoornaam()->setText(voornaam);
        // An empty text leaves the date box untouched, so the search then has no birth date to
        // hand over.
        if (!geboren.isEmpty())
            Typing::Type(zoek->Geboorte()->DEGeboorte(), geboren);
        return zoek;
    }

    // "Maak een nieuwe sollicitant" of the search: the new file.
    TSollicitantenFicheForm* NieuweSollicitant(TNieuweSollicitantForm* zoek)
    {
        // The count taken before the action proves that a form was opened; without it, a file that
        // was still open could be taken for the new one.
        const int voor = FormManager().OpenForms().size();
        Trigger(zoek, "ANieuweSollicitant");
        TSollicitantenFicheForm* fiche = nullptr;
        // The loop has no break: with several files open, the last one in the list is returned.
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* f = dynamic_cast<TSollicitantenFicheForm*>(form))
                fiche = f;
        EXPECT_GT(FormManager().OpenForms().size(), voor);
        // The texts of the dialogs are printed with the failure, as a message may tell why no file
        // opened.
        EXPECT_NE(fiche, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return fiche;
    }

    // The file of a person through the selection list of the demo body.
    TSollicitantenFicheForm* Fiche(int psID)
    {
        auto* lijst = OpenFromMenu<TZoekSollicitantenForm>();
        if (!lijst)
            return nullptr;
        // The list must be fetched before Locate can find the person, and Locate must come before
        // the link, which opens the file of the row the list stands on.
        Trigger(lijst, "AOphalen");
        EXPECT_TRUE(lijst->CDSLijst()->Locate(S("PS_ID"), psID));
        TQumoForm* geopend = nullptr;
        // The form comes out through the captured pointer. If nothing was opened it stays null,
        // the cast then gives null as well, and the expectation below reports it.
        Qumodlg::RunAction([&] { geopend = lijst->OpenFormLink(S("Fiche")); });
        auto* fiche = dynamic_cast<TSollicitantenFicheForm*>(geopend);
        EXPECT_NE(fiche, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return fiche;
    }

    static void Pagina(TSollicitantenFicheForm* fiche, TSollicitantenFicheForm::TPagina pagina)
    {
        // This is a request only: the form may go back to the page it was on, as it does while a
        // person is being edited.
        fiche->Paginas()->setCurrentIndex(pagina);
    }

    std::shared_ptr<TEIDFileReader> FLezer;
};

// --- a new applicant ---------------------------------------------------------------------

TEST_F(SollicitantenficheTest, ANewApplicantFromTheSearchGetsHisNumberAndHisFirstApplication)
{
    // Follows one applicant from the search through the first save to his first address. The parts
    // depend on each other: the address can only be added once the person is stored.
    auto* zoek = Zoeken(S("Peeters"), S("An"), S("07/03/1985"));
    ASSERT_NE(zoek, nullptr);
    EXPECT_EQ(zoek->GetMasterBrowserForm()->ClassName(), S("TSollicitantenBrowseIMForm"));
    TSollicitantenFicheForm* fiche = NieuweSollicitant(zoek);
    ASSERT_NE(fiche, nullptr);
    TQumoClientDataSet* persoon = fiche->CDSPersoon();
    ASSERT_EQ(persoon->State(), dsInsert);
    // Asked while the new person is still unsaved, so the highest PS_ID does not count him yet and
    // one more is the number he should get.
    const int volgende = Value(S("SELECT MAX(PS_ID) + 1 FROM PERSONEEL")).toInt();
    // The expected code is built here without PersoneelsCode, so that a mistake there cannot hide
    // itself: hexadecimal, at least four digits, upper case.
    EXPECT_EQ(persoon->FieldByName(S("PS_CODE"))->AsString(), S("$%1").arg(volgende, 4, 16, QLatin1Char('0')).toUpper());
    EXPECT_EQ(persoon->FieldByName(S("PS_NAAM"))->AsString(), S("Peeters"));
    EXPECT_EQ(persoon->FieldByName(S("PS_VOORNAAM"))->AsString(), S("An"));
    EXPECT_EQ(persoon->FieldByName(S("PS_GEBOORTEDATUM"))->AsDate(), QDate(1985, 3, 7));
    // After a leading 0 the provisional number carries the birth date, 850307 for 7 March 1985,
    // and then a sequence number, here 01 as the first one for that date.
    EXPECT_EQ(persoon->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(), S("08503070116"));
    // Zoeken fills in no gender, so this is the preset value. It also decides the salutation of
    // the address further down.
    EXPECT_EQ(persoon->FieldByName(S("PS_GESLACHT"))->AsString(), S("M"));
    EXPECT_EQ(persoon->FieldByName(S("PS_GEBOORTEDATUMONGEKEND"))->AsString(), S("-"));
    // MIN picks one row should more than one be marked as the default.
    EXPECT_EQ(persoon->FieldByName(S("PS_BURGERLIJKESTAAT_FKP"))->AsInteger(),
              Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'BURG' AND P_STANDAARD = '+'")).toInt());
    EXPECT_TRUE(fiche->findChild<QPushButton*>(S("BEIDKaart"))->isEnabled());
    // The page stays while the person is edited.
    Pagina(fiche, TSollicitantenFicheForm::tsSollicitatie);
    EXPECT_EQ(fiche->Paginas()->currentIndex(), TSollicitantenFicheForm::tsPersoon);

    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    const int psID = persoon->FieldByName(S("PS_ID"))->AsInteger();
    // Rows gives one string for each row, with the columns joined by bars. Comparing with a list
    // of one string therefore also proves that there is exactly one row.
    EXPECT_EQ(Rows(S("SELECT PS_NAAMSORT, PS_VOORNAAMSORT, PS_STAMBOEKNUMMER, PS_FLAGS FROM PERSONEEL WHERE PS_ID = %1")
                       .arg(psID)),
              QStringList{S("peeters|an|08503070116|0")});
    // The first application: spontaneous, from the work date for two years.
    EXPECT_EQ(Rows(S("SELECT WL_WERVINGSEXAMEN_FK, WL_DATUMAANMELDING, WL_GELDIGTOT, WL_VOLDOET, WL_FLAGS "
                     "FROM WACHTLIJST WHERE WL_PERSONEEL_FK = %1")
                       .arg(psID)),
              QStringList{S("1|2026-12-17|2028-12-17|-|0")});
    // The application must also be visible in the open file, not just in the database.
    EXPECT_EQ(fiche->CDSSollicitaties()->RecordCount(), 1);
    EXPECT_FALSE(fiche->NieuwePersoon());
    // A new applicant is not in service: his addresses are his own.
    Pagina(fiche, TSollicitantenFicheForm::tsContact);
    ASSERT_TRUE(Enabled(fiche, "ANieuw"));
    Trigger(fiche, "ANieuw");
    TQumoClientDataSet* adres = fiche->CDSAdressen();
    ASSERT_EQ(adres->State(), dsInsert);
    // The name comes before the first name here, the other way round from PersoonTekst.
    EXPECT_EQ(adres->FieldByName(S("PA_NAAM"))->AsString(), S("Peeters An"));
    EXPECT_EQ(adres->FieldByName(S("PA_MAILING"))->AsString(), S("-"));
    // Gender "M" gives salutation code "2", as in AansprekingCode; the field holds the id of that
    // row, not the code.
    EXPECT_EQ(adres->FieldByName(S("PA_AANSPREKING_FKP"))->AsInteger(),
              Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = '2'")).toInt());
    adres->FieldByName(S("PA_STRAAT"))->SetAsString(S("Dorpsstraat"));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONEELADRES WHERE PA_PERSONEEL_FK = %1").arg(psID)).toInt(), 1);
}

TEST_F(SollicitantenficheTest, TheProvisionalNumberOfABirthDate)
{
    struct TGeval
    {
        const char* Bestaand; // a number already given, "" none
        const char* Getypt;   // typed before the birth date, "" none
        const char* Nummer;
    };
    // The three cases: the first number for a date gets 01, a date whose 01 is taken gets 02, and
    // a number the user typed himself stays as it is.
    for (const TGeval& c : {TGeval{"", "", "08503070116"}, TGeval{"08503070116", "", "08503070217"},
                            TGeval{"", "12345678901", "12345678901"}}) {
        SCOPED_TRACE(c.Bestaand);
        // The cases share one database, so the person 900 that an earlier case inserted has to go
        // first.
        Exec(S("DELETE FROM PERSONEEL WHERE PS_ID >= 900"));
        if (*c.Bestaand)
            Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_GEBOORTEDATUM, "
                   "PS_STAMBOEKNUMMER) VALUES (900, '$0900', 'Eerste', 'Eva', 'V', '1985-03-07', '%1')")
                     .arg(S(c.Bestaand)));
        // Only a name goes through the search. The birth date is empty in the new file, and typing
        // it there is what must bring up the number.
        auto* fiche = NieuweSollicitant(Zoeken(S("Nieuw")));
        ASSERT_NE(fiche, nullptr);
        TQumoClientDataSet* persoon = fiche->CDSPersoon();
        EXPECT_TRUE(persoon->FieldByName(S("PS_GEBOORTEDATUM"))->IsNull());
        // The order matters: the number has to be there before the date is typed, to show that the
        // date does not overwrite it.
        if (*c.Getypt)
            persoon->FieldByName(S("PS_STAMBOEKNUMMER"))->SetAsString(S(c.Getypt));
        Typing::Type(fiche->findChild<TQumoDBDateEdit*>(S("DEGeboortedatum")), S("07/03/1985"));
        EXPECT_EQ(persoon->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(), S(c.Nummer));
        // Cancelling keeps the person out of the database, and deleting the form keeps the next
        // round from finding this file among the open ones.
        fiche->CancelRecord();
        delete fiche;
    }
}

TEST_F(SollicitantenficheTest, AHundredthApplicantOnOneBirthDateIsRefused)
{
    // A single person with sequence number 99 is enough for the refusal: the number already given
    // decides, not how many persons share the birth date.
    Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_GEBOORTEDATUM, "
           "PS_STAMBOEKNUMMER) VALUES (900, '$0900', 'Laatste', 'Eva', 'V', '1985-03-07', '08503079955')"));
    auto* fiche = NieuweSollicitant(Zoeken(S("Nieuw")));
    ASSERT_NE(fiche, nullptr);
    Typing::Type(fiche->findChild<TQumoDBDateEdit*>(S("DEGeboortedatum")), S("07/03/1985"));
    EXPECT_TRUE(FDialogs.Texts().contains(S("Er bestaan al 99 voorlopige stamboeknummers voor geboortedatum "
                                            "07/03/1985. Gelieve het stamboeknummer zelf in te vullen.")))
        << FDialogs.Texts().join(u'|').toStdString();
    // The first nine digits run up to and including the sequence number, so this catches a second
    // 99 whatever the last two digits are.
    EXPECT_FALSE(fiche->CDSPersoon()->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString().startsWith(S("085030799")));
    fiche->CancelRecord();
}

// --- rights --------------------------------------------------------------------------------

TEST_F(SollicitantenficheTest, APersonInServiceKeepsHisDataButNotHisApplications)
{
    // The rights differ by page: for someone in service the person and his addresses are locked,
    // while his applications can still be changed.
    auto* fiche = Fiche(cSofie);
    ASSERT_NE(fiche, nullptr);
    EXPECT_FALSE(fiche->NietInDienst());
    EXPECT_FALSE(Enabled(fiche, "AWijzigen"));
    EXPECT_FALSE(Enabled(fiche, "AVerwijderen"));
    EXPECT_TRUE(Enabled(fiche, "ANieuw"));
    // Typing does not put him in the edit state.
    auto* naam = fiche->findChild<TQumoDBEdit*>(S("EDNaam"));
    EXPECT_FALSE(naam->Link().CanModify());
    // The same actions serve all pages and their state follows the page shown, so the page must be
    // switched before asking whether one is enabled.
    Pagina(fiche, TSollicitantenFicheForm::tsContact);
    EXPECT_FALSE(Enabled(fiche, "ANieuw"));
    EXPECT_FALSE(Enabled(fiche, "AWijzigen"));
    Pagina(fiche, TSollicitantenFicheForm::tsSollicitatie);
    ASSERT_TRUE(Enabled(fiche, "AWijzigen"));
    Trigger(fiche, "AWijzigen");
    fiche->CDSSollicitaties()->FieldByName(S("WL_SOLLICITEERTVOOR"))->SetAsString(S("Directie"));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // WL_ID 2 is Sofie's application in the demo data. Reading it from the table proves the change
    // was stored and not just shown.
    EXPECT_EQ(Value(S("SELECT WL_SOLLICITEERTVOOR FROM WACHTLIJST WHERE WL_ID = 2")).toString(), S("Directie"));

    // The server refuses the same, whoever asks.
    TQumoClientDataSet persoon(S("DSPSollicitantPers"), FServer.Connection());
    // A dataset opened directly has none of the form's disabled actions in its way, so the error
    // on Post does not depend on the screen.
    persoon.ParamByName(S("PS_ID"))->SetValue(cSofie);
    persoon.Open();
    persoon.Edit();
    persoon.FieldByName(S("PS_NAAM"))->SetAsString(S("Anders"));
    EXPECT_THROW(persoon.Post(), EQumoError);
    persoon.Cancel();
    TQumoClientDataSet adressen(S("DSPSollicitantPersAdres"), FServer.Connection());
    adressen.SetIDField(S("PA_ID"));
    adressen.ParamByName(S("PS_ID"))->SetValue(cSofie);
    adressen.Open();
    adressen.Append();
    adressen.FieldByName(S("PA_PERSONEEL_FK"))->SetAsInteger(cSofie);
    adressen.FieldByName(S("PA_STRAAT"))->SetAsString(S("Nergensstraat"));
    EXPECT_THROW(adressen.Post(), EQumoError);
    adressen.Cancel();
    // The error alone does not prove that nothing was written, so the stored name is read back.
    EXPECT_EQ(Value(S("SELECT PS_NAAM FROM PERSONEEL WHERE PS_ID = 3")).toString(), S("Martens"));
    // Nor may an applicant be put in service through the file.
    TQumoClientDataSet lies(S("DSPSollicitantPers"), FServer.Connection());
    lies.ParamByName(S("PS_ID"))->SetValue(cLies);
    lies.Open();
    lies.Edit();
    // A provisional number worked out from a birth date begins with 0, this one with 1. Giving
    // Lies such a number would put her in service, so the change must be refused.
    lies.FieldByName(S("PS_STAMBOEKNUMMER"))->SetAsString(S("18412170103"));
    EXPECT_THROW(lies.Post(), EQumoError);
    lies.Cancel();
}

TEST_F(SollicitantenficheTest, TheFlagAndCategoryCaptionsComeFromTheCodeTables)
{
    auto* fiche = Fiche(cLies);
    ASSERT_NE(fiche, nullptr);
    fiche->show();
    EXPECT_EQ(fiche->findChild<QCheckBox*>(S("CBVlag1"))->text(), S("Rijbewijs B"));
    // Flag 3 and category 3 show the general caption instead of a text of their own; the ampersand
    // is Qt's mark for the shortcut letter.
    EXPECT_EQ(fiche->findChild<QCheckBox*>(S("CBVlag3"))->text(), S("Vlag &3"));
    EXPECT_EQ(fiche->findChild<QCheckBox*>(S("CBCategorie1"))->text(), S("Leraar lager onderwijs"));
    EXPECT_EQ(fiche->findChild<QCheckBox*>(S("CBCategorie10"))->text(), S("Administratief medewerker"));
    EXPECT_EQ(fiche->findChild<QCheckBox*>(S("CBCategorie3"))->text(), S("Categorie &3"));
    // Lies's flags: file complete, flag 1, categories 1 and 2.
    EXPECT_TRUE(fiche->findChild<QCheckBox*>(S("CBDossierOK"))->isChecked());
    EXPECT_TRUE(fiche->findChild<QCheckBox*>(S("CBCategorie2"))->isChecked());
    EXPECT_FALSE(fiche->findChild<QCheckBox*>(S("CBCategorie3"))->isChecked());
    // The dataset offers the category bits as text fields too, "+" for a set bit and "-" for a
    // clear one, and these must agree with the boxes.
    EXPECT_EQ(fiche->CDSSollicitaties()->FieldByName(S("Cat1"))->AsString(), S("+"));
    EXPECT_EQ(fiche->CDSSollicitaties()->FieldByName(S("Cat6"))->AsString(), S("-"));
    // "WSC2" is the caption of category 2, the number after the first three characters. The row is
    // changed outside the form, so the new text can only appear if the button makes it read the
    // table again.
    Exec(S("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Kleuterleider' WHERE P_TYPE = 'WSFCC' AND P_CODE = 'WSC2'"));
    fiche->findChild<QPushButton*>(S("BRefreshCaptions"))->click();
    EXPECT_EQ(fiche->findChild<QCheckBox*>(S("CBCategorie2"))->text(), S("Kleuterleider"));
    // The mail actions follow the addresses.
    EXPECT_TRUE(Enabled(fiche, "AMail"));
    EXPECT_FALSE(Enabled(fiche, "AMailPrive"));
}

TEST_F(SollicitantenficheTest, TheDocumentsPageShowsThePersonsCabinet)
{
    auto* fiche = Fiche(cLies);
    ASSERT_NE(fiche, nullptr);
    // The cabinet is not opened with the file but only when its page is first shown, so the
    // inactive state has to be checked before the switch.
    EXPECT_FALSE(fiche->Documenten()->Active());
    Pagina(fiche, TSollicitantenFicheForm::tsDocumenten);
    ASSERT_NE(fiche->Documenten()->Kast(), nullptr);
    EXPECT_EQ(fiche->Documenten()->Kast()->GetCode(), S("PSSOL"));
    EXPECT_EQ(fiche->Documenten()->SourceID(), cLies);
    EXPECT_TRUE(fiche->Documenten()->Active());
    // Closing the person leaves the page.
    fiche->CDSPersoon()->Close();
    EXPECT_EQ(fiche->Paginas()->currentIndex(), TSollicitantenFicheForm::tsPersoon);
}

TEST_F(SollicitantenficheTest, AMalformedMailAddressIsRefused)
{
    auto* fiche = Fiche(cLies);
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "AWijzigen");
    TField* mail = fiche->CDSPersoon()->FieldByName(S("PS_EMAIL"));
    // The check works on setting the field, before any Post, and the refused text does not replace
    // the old value.
    EXPECT_THROW(mail->SetAsString(S("lies@@zonnedal")), EClientError);
    EXPECT_EQ(mail->AsString(), S("lies.claes@zonnedal.be"));
    fiche->CancelRecord();
}

// --- the identity card -------------------------------------------------------------------

TEST_F(SollicitantenficheTest, TheCardFillsTheNewApplicant)
{
    // The search is left empty, so the name and birth date found later can only come from the
    // card.
    auto* fiche = NieuweSollicitant(Zoeken());
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->CDSPersoon()->FieldByName(S("PS_GEBOORTEDATUM"))->IsNull());
    Kaart("jan_aalst.json");
    fiche->findChild<QPushButton*>(S("BEIDKaart"))->click();
    // No message at all means that the birth place, nationality and address of this card were each
    // matched without asking the user.
    EXPECT_EQ(FDialogs.Texts(), QStringList()) << FDialogs.Texts().join(u'|').toStdString();
    const int psID = fiche->CDSPersoon()->FieldByName(S("PS_ID"))->AsInteger();
    // The test never posts the person, so finding him here shows that the click did. The birth
    // date from the card brings up the provisional number just as a typed one does: 1985-03-07
    // gives 08503070116.
    EXPECT_EQ(Rows(S("SELECT PS_NAAM, PS_VOORNAAM, PS_ANDEREVOORNAAM, PS_GEBOORTEDATUM, PS_RIJKSREGISTERNUMMER, "
                     "PS_GESLACHT, PS_GEBOORTEGEMEENTE_FK, PS_NATIONALITEIT_FK, PS_STAMBOEKNUMMER, PS_NAAMSORT "
                     "FROM PERSONEEL WHERE PS_ID = %1")
                       .arg(psID)),
              QStringList{S("Verbeke|Jan|Pieter|1985-03-07|85030712345|M|5|1|08503070116|verbeke")});
    // Saved for the address: his first application is there as well.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WACHTLIJST WHERE WL_PERSONEEL_FK = %1").arg(psID)).toInt(), 1);
    TQumoClientDataSet* adres = fiche->CDSAdressen();
    // The address is filled in but not stored, so the user can still correct it; it reaches the
    // table with the Post below.
    ASSERT_EQ(adres->State(), dsInsert);
    EXPECT_EQ(adres->FieldByName(S("PA_STRAAT"))->AsString(), S("Kerkstraat"));
    EXPECT_EQ(adres->FieldByName(S("PA_STRAATNR"))->AsString(), S("5"));
    EXPECT_EQ(adres->FieldByName(S("PA_STRAATBUS"))->AsString(), S("2"));
    EXPECT_EQ(adres->FieldByName(S("PA_GEMEENTE_FK"))->AsInteger(), 1);
    adres->Post();
    EXPECT_EQ(Rows(S("SELECT PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, PA_GEMEENTE_FK FROM PERSONEELADRES "
                     "WHERE PA_PERSONEEL_FK = %1")
                       .arg(psID)),
              QStringList{S("Kerkstraat|5|2|1")});
}

TEST_F(SollicitantenficheTest, TheCardsBirthPlaceNationalityAndAddressThatDoNotMatchAtOnce)
{
    // Several places called Gent: the user picks Drongen.
    auto* fiche = NieuweSollicitant(Zoeken());
    ASSERT_NE(fiche, nullptr);
    Kaart("eva_gent.json");
    // The dialog exists only while the click is running, so what is checked afterwards is copied
    // out of it in the callback.
    QString titel;
    int rijen = 0;
    // The first function opens the dialog and the second one works in it. The second must close
    // it, as the click does not return before that; the result tells whether the dialog came up at
    // all.
    EXPECT_TRUE(Modaldialogs::WithModal<TSelectDeelgemeenteForm>(
        [&] { fiche->findChild<QPushButton*>(S("BEIDKaart"))->click(); },
        [&](TSelectDeelgemeenteForm& dialoog) {
            titel = dialoog.Titel();
            rijen = dialoog.DS()->DataSet()->RecordCount();
            // The dialog takes the row its dataset stands on, so moving to Drongen is the user's
            // choice and BOK confirms it.
            EXPECT_TRUE(dialoog.DS()->DataSet()->Locate(S("GM_DEELGEMEENTE"), S("Drongen")));
            dialoog.findChild<QPushButton*>(S("BOK"))->click();
        }));
    EXPECT_EQ(titel, S("Er zijn meerdere mogelijkheden voor de geboortegemeente.\r\nGelieve een keuze te maken a.u.b.."));
    EXPECT_EQ(rijen, 4);
    TQumoClientDataSet* persoon = fiche->CDSPersoon();
    EXPECT_EQ(persoon->FieldByName(S("PS_GEBOORTEGEMEENTE_FK"))->AsInteger(), 3);
    // "Belg" is Belgian in any case.
    EXPECT_EQ(persoon->FieldByName(S("PS_NATIONALITEIT_FK"))->AsInteger(), 1);
    // Unlike with the first card the person is not saved yet, so the cancel below leaves nothing
    // in the database.
    EXPECT_EQ(persoon->State(), dsInsert);
    fiche->CancelRecord();
    delete fiche;
    // The messages of the second card are compared as a complete list further on, so those of the
    // first must be gone.
    FDialogs.Clear();

    // A place the database does not know, another nationality and a
    // postcode with two sub-municipalities, of which none is chosen.
    fiche = NieuweSollicitant(Zoeken());
    ASSERT_NE(fiche, nullptr);
    Kaart("nora_brugge.json");
    EXPECT_TRUE(Modaldialogs::WithModal<TSelectDeelgemeenteForm>(
        [&] { fiche->findChild<QPushButton*>(S("BEIDKaart"))->click(); },
        [&](TSelectDeelgemeenteForm& dialoog) {
            titel = dialoog.Titel();
            // Cancelling leaves the municipality of the address undecided, which leads to the last
            // of the three messages below.
            dialoog.findChild<QPushButton*>(S("BAnnuleer"))->click();
        }));
    EXPECT_EQ(titel, S("De combinatie postnummer/fusiegemeente (adres) op de idcard, geeft\r\nmeerdere mogelijkheden "
                       "voor de deelgemeente.\r\nGelieve een keuze te maken a.u.b.."));
    // The order counts as well: first the birth place, then the nationality, then the address.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("De geboortegemeente op de idcard, komt\r\nniet overeen met een gemeente in de databank.\r\n"),
                           S("Geen Belgische nationaliteit.\r\nGelieve de nationaliteit manueel aan te passen.\r\n"
                             "Nationaliteit op id-kaart = Marokkaanse"),
                           S("De combinatie postnummer/fusiegemeente (adres) op de idcard, komt\r\nniet overeen met een "
                             "deelgemeente in de databank.\r\n")}));
    // Both places point to the unknown municipality, for the user to correct.
    const int onbekend = fiche->GemeenteKeuze()->UnknownID();
    // Without this test, a failed lookup of the unknown municipality could go unnoticed, with two
    // meaningless ids comparing as equal.
    ASSERT_GT(onbekend, 0);
    const int psID = fiche->CDSPersoon()->FieldByName(S("PS_ID"))->AsInteger();
    // COALESCE turns an empty nationality into -1: the form leaves it open for the user instead of
    // filling in a guess.
    EXPECT_EQ(Rows(S("SELECT PS_GEBOORTEGEMEENTE_FK, COALESCE(PS_NATIONALITEIT_FK, -1) FROM PERSONEEL WHERE PS_ID = %1")
                       .arg(psID)),
              QStringList{S("%1|-1").arg(onbekend)});
    EXPECT_EQ(fiche->CDSAdressen()->FieldByName(S("PA_GEMEENTE_FK"))->AsInteger(), onbekend);
    EXPECT_EQ(fiche->CDSAdressen()->FieldByName(S("PA_STRAAT"))->AsString(), S("Zeedijk"));
    fiche->CDSAdressen()->Cancel();
}

// --- taking into service -----------------------------------------------------------------

TEST_F(SollicitantenficheTest, AnApplicantIsTakenIntoServiceOnceInEachSchool)
{
    // Eva Nieuwe: a complete application that meets the requirements.
    Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_GEBOORTEDATUM, "
           "PS_STAMBOEKNUMMER) VALUES (900, '$0384', 'Nieuwe', 'Eva', 'V', '1990-05-04', '09005040128')"));
    // WL_FLAGS 1 sets bit 0, the complete file that taking into service asks for. The application
    // runs from 2026-10-01 to 2028-10-01 and so covers the work date, 2026-12-17.
    Exec(S("INSERT INTO WACHTLIJST (WL_ID, WL_PERSONEEL_FK, WL_WERVINGSEXAMEN_FK, WL_DATUMAANMELDING, WL_GELDIGTOT, "
           "WL_VOLDOET, WL_FLAGS) VALUES (900, 900, 1, '2026-10-01', '2028-10-01', '+', 1)"));
    auto* fiche = Fiche(900);
    ASSERT_NE(fiche, nullptr);
    Pagina(fiche, TSollicitantenFicheForm::tsSollicitatie);
    ASSERT_TRUE(Enabled(fiche, "AInDienstNemen"));
    // Takes Eva into service in one school, or backs out of the dialog when ok is false, and
    // checks each time what the dialog shows on opening.
    const auto neem = [&](int school, bool ok) {
        QString persoon;
        bool okAan = false;
        // The handler has to be set before the action is triggered, because the trigger does not
        // return while the dialog is open. The texts it fills by reference live in this function
        // until then.
        Modaldialogs::OnModal<TSollicitantNieuwDienstverbandForm>([&, school, ok](TSollicitantNieuwDienstverbandForm& d) {
            persoon = d.LPersoon()->text();
            // Read before a school is set: OK must be disabled at that point, and the click
            // further down works only after SetInstelling.
            okAan = d.BOk()->isEnabled();
            d.SetInstelling(school);
            if (ok)
                d.BOk()->click();
            else
                d.reject();
        });
        Trigger(fiche, "AInDienstNemen");
        // The code is Eva's 900 in hexadecimal. If the dialog had not appeared, the text would
        // still be empty and fail here.
        EXPECT_EQ(persoon, S("Eva Nieuwe, 04/05/1990 (Code:$0384)"));
        EXPECT_FALSE(okAan);
    };
    neem(1, true);
    neem(2, true);
    // Two different schools give no message. Checking that now ties the single message below to
    // the repeated school.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    neem(1, true);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Deze sollicitant heeft reeds een dienstverband in de gekozen school")});
    // Backing out of the dialog must not add a contract, nor a second message about the school.
    neem(2, false);
    // Four calls leave two rows, one for each school: neither the refused repeat nor the cancelled
    // dialog stored anything. Both contracts start on the work date.
    EXPECT_EQ(Rows(S("SELECT DV_SCHOOL_FK, DV_VAN, DV_TOT, DV_ACTIEF, DV_HOOFDINSTELLING, DV_FLAGS FROM DIENSTVERBAND "
                     "WHERE DV_PERSONEEL_FK = 900 ORDER BY DV_SCHOOL_FK")),
              (QStringList{S("1|2026-12-17|2999-06-30|+|-|0"), S("2|2026-12-17|2999-06-30|+|-|0")}));
    // The applicant's number and application stay as they were.
    EXPECT_EQ(Value(S("SELECT PS_STAMBOEKNUMMER FROM PERSONEEL WHERE PS_ID = 900")).toString(), S("09005040128"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WACHTLIJST WHERE WL_PERSONEEL_FK = 900")).toInt(), 1);
}

TEST_F(SollicitantenficheTest, AnIncompleteFileIsNotTakenIntoService)
{
    // Sofie's application meets the requirements, her file is incomplete.
    auto* fiche = Fiche(cSofie);
    ASSERT_NE(fiche, nullptr);
    // With the requirements met, the incomplete file is what remains to hold the action back.
    EXPECT_EQ(fiche->CDSSollicitaties()->FieldByName(S("WL_VOLDOET"))->AsString(), S("+"));
    EXPECT_FALSE(Enabled(fiche, "AInDienstNemen"));
    Pagina(fiche, TSollicitantenFicheForm::tsSollicitatie);
    Trigger(fiche, "AWijzigen");
    // The click sets bit 0 of WL_FLAGS in the application being edited; it counts once the record
    // is posted.
    fiche->findChild<QCheckBox*>(S("CBDossierOK"))->click();
    ASSERT_TRUE(fiche->PostRecord());
    // The action follows the saved application without the file being opened again. That Sofie is
    // already in service does not block it, as a second contract is refused per school.
    EXPECT_TRUE(Enabled(fiche, "AInDienstNemen"));
}

} // namespace
