// The companies of pupils' contracts, their projects and the school's bus
// rides on the demo school: only active companies in the list, a new
// company's defaults, e-mail checks and phone formats, the captions of the
// free fields, the web and mail buttons, projects of inactive companies,
// and a ride's guide (its text, the choice, Escape).

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbedrijven.h"
#include "Frmbusritfiche.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "checks/Omrekening.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "Datasetkolom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sends the key press straight to the widget, so it needs no focus. sendEvent handles it before
// returning and doesn't take ownership, which is why the event can live on the stack.
void Key(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

// The tests reach a company the way a user does: institution list, company list, then the linked
// fiche. They rely on the two demo companies of institution 2, the active Garage Van Hecke (id 1)
// and the inactive Bakkerij De Korenaar. What was stored is read back by SQL.
class BedrijvenTest : public TModuleTest
{
protected:
    BedrijvenTest() : TModuleTest("BedrijvenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    void TearDown() override
    {
        // The opener set by the web and mail test holds a reference to a local list of that test.
        // It has to go before anything else could call it.
        Desktop::SetOpener(nullptr);
        TModuleTest::TearDown();
    }

    TLijstBedrijvenForm* Lijst(int instelling)
    {
        return OpenFromList<TLijstBedrijvenForm>("TISKeuzelijstenForm", "IS_ID", instelling);
    }

    // Gives null when the list doesn't open or the link yields another kind of form, so callers
    // assert the result.
    TFicheBedrijfForm* Fiche(int instelling, int bedrijf)
    {
        TLijstBedrijvenForm* lijst = Lijst(instelling);
        if (!lijst)
            return nullptr;
        // The list starts with active companies only. Without this an inactive company couldn't be
        // located, and the link would open for whichever row is current.
        lijst->CBActief->setChecked(false);
        EXPECT_TRUE(lijst->CDSBedrijven->Locate(S("BD_ID"), QVariant(bedrijf)));
        return dynamic_cast<TFicheBedrijfForm*>(lijst->OpenFormLink(S("Fiche bedrijf")));
    }

    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* widget = form->findChild<T*>(S(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

// Compares the names in order, first with the filter on and then off. The report is made with the
// filter off, so the inactive company must be in its text and "Actif" must be passed as 0.
TEST_F(BedrijvenTest, TheListShowsOnlyActiveCompaniesUnlessAskedAndPrintsItsParameters)
{
    TLijstBedrijvenForm* lijst = Lijst(2);
    ASSERT_NE(lijst, nullptr);
    EXPECT_TRUE(lijst->CBActief->isChecked());
    EXPECT_EQ(Datasetkolom::Waarden(*lijst->CDSBedrijven, "BD_NAAM"), QStringList{S("Garage Van Hecke")});
    lijst->CBActief->click();
    EXPECT_EQ(Datasetkolom::Waarden(*lijst->CDSBedrijven, "BD_NAAM"), (QStringList{"Bakkerij De Korenaar", "Garage Van Hecke"}));

    QStringList params;
    lijst->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir dir;
    const QString file = dir.filePath(S("bedrijven.pdf"));
    lijst->ReportExport(S("Overzicht bedijven"), S("PDF"), file, false);
    const QString tekst = Pdftext::Text(file);
    EXPECT_TRUE(tekst.contains(S("Bakkerij De Korenaar"))) << tekst.toStdString();
    // The parameters show what the report was asked for: the institution, the state of the filter
    // box and the working date written as day/month/year.
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
    EXPECT_TRUE(params.contains(S("Actief=0")));
    EXPECT_TRUE(params.contains(S("Werkdatum=17/12/2026")));
}

TEST_F(BedrijvenTest, ANewCompanyTakesTheDefaultsAndTheInstitution)
{
    TLijstBedrijvenForm* lijst = Lijst(2);
    ASSERT_NE(lijst, nullptr);
    auto* fiche = dynamic_cast<TFicheBedrijfForm*>(lijst->OpenFormLink(S("Fiche bedrijf")));
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->InsertRecord());
    TDataSet* bedrijf = fiche->CDSBedrijf;
    EXPECT_EQ(bedrijf->FieldByName(S("BD_INSTELLING_FK"))->AsInteger(), 2);
    // The flags value 1 goes together with the ticked box checked next: a new company starts as
    // active.
    EXPECT_EQ(bedrijf->FieldByName(S("BD_FLAGS"))->AsInteger(), 1);
    EXPECT_TRUE(Child<QCheckBox>(fiche, "CBActief")->isChecked());
    // The expected ids are looked up by code, so the test holds whatever numbers the code table
    // gives them.
    EXPECT_EQ(bedrijf->FieldByName(S("BD_NACE_FKP"))->AsLargeInt(),
              Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'NACE' AND P_CODE = '00000'")).toLongLong());
    EXPECT_EQ(bedrijf->FieldByName(S("BD_SECTOR_FKP"))->AsLargeInt(),
              Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'SECC' AND P_CODE = 'AUTO'")).toLongLong());
    fiche->CancelRecord();
}

// Opens the same company twice, without and with the option "FTEL". The fiche is deleted in
// between, so that the second one is built after the option is loaded.
TEST_F(BedrijvenTest, EmailAddressesAreCheckedAndPhonesFollowTheDatabaseOption)
{
    TFicheBedrijfForm* fiche = Fiche(2, 1);
    ASSERT_NE(fiche, nullptr);
    TDataSet* bedrijf = fiche->CDSBedrijf;
    ASSERT_TRUE(fiche->EditRecord());
    for (const char* veld : {"BD_EMAIL", "BD_BEGELEIDERMAIL3", "BD_MENTOREMAIL"}) {
        SCOPED_TRACE(veld);
        // The refusal comes at the assignment, before any post. An empty address is accepted right
        // after it, so the field is not required.
        EXPECT_THROW(bedrijf->FieldByName(S(veld))->SetAsString(S("jan@@garage")), std::exception);
        bedrijf->FieldByName(S(veld))->SetAsString(QString());
        EXPECT_TRUE(bedrijf->FieldByName(S(veld))->AsString().isEmpty());
    }
    // Without the option "FTEL" a number stays as typed.
    Typing::Type(Child<QLineEdit>(fiche, "EDTel"), S("09/230.22.22"));
    EXPECT_EQ(bedrijf->FieldByName(S("BD_TEL"))->AsString(), S("09/230.22.22"));
    ASSERT_TRUE(fiche->PostRecord());
    // COALESCE is needed because joining NULL with || makes the whole result NULL. The phone
    // number followed by a bare "|" means that the e-mail is empty.
    EXPECT_EQ(Value(S("SELECT BD_TEL || '|' || COALESCE(BD_EMAIL, '') FROM BEDRIJF WHERE BD_ID = 1")).toString(),
              S("09/230.22.22|"));
    delete fiche;

    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9902, 'DBPAR', 'FTEL', 'Telefoon')"));
    // The new row takes effect once the parameters are read again, so this comes after the insert
    // and before the fiche opens.
    dynamic_cast<TQumoAdminDataModule*>(DMQumo())->LoadDBParams();
    fiche = Fiche(2, 1);
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->EditRecord());
    for (const char* edit : {"EDGsm", "EDBegeleiderTel4", "EDMentorTel"}) {
        SCOPED_TRACE(edit);
        Typing::Type(Child<QLineEdit>(fiche, edit), S("09/230.22.22"));
        // The expected text is made from the bare digits, while the number was typed with a slash
        // and dots. They match only if the typed punctuation gives way to the standard format.
        EXPECT_EQ(Child<QLineEdit>(fiche, edit)->text(), Omrekening::ChangePhoneFormat(S("092302222")));
    }
    fiche->CancelRecord();
}

// The added code has spaces around it and no label on the fiche. The message shows it trimmed.
TEST_F(BedrijvenTest, FreeFieldCaptionsComeFromTheCodeTableAndAMissingLabelIsReportedOncePerOpening)
{
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9903, 'BDVVC', ' VrijVeld9 ', 'Negen')"));
    TFicheBedrijfForm* fiche = Fiche(2, 1);
    ASSERT_NE(fiche, nullptr);
    fiche->show();
    fiche->hide();
    // Hiding and showing again must not repeat the message: exactly one is expected after both
    // times.
    fiche->show();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon het label niet vinden voor parameter \"VrijVeld9\"")});
    EXPECT_EQ(Child<QLabel>(fiche, "LVrijVeld1")->text(), S("Aantal stageplaatsen"));
    EXPECT_EQ(Child<QLabel>(fiche, "LVrijVeld2")->text(), S("Contract geldig tot"));
    FDialogs.Clear();
    // The button reads the code table again and labels anew.
    Exec(S("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Plaatsen' WHERE P_TYPE = 'BDVVC' AND P_CODE = 'VrijVeld1'"));
    Child<QToolButton>(fiche, "BRefreshCaptions")->click();
    EXPECT_EQ(Child<QLabel>(fiche, "LVrijVeld1")->text(), S("Plaatsen"));
    // The list of messages was cleared before, so this one comes from the button: reading the
    // captions again also reports the missing label again.
    EXPECT_EQ(FDialogs.Count(), 1);
    FDialogs.Clear();
}

TEST_F(BedrijvenTest, TheWebAndMailButtonsOpenOnlyWhatTheyShould)
{
    struct TCase {
        const char* Typed;
        const char* Opened;
    };
    const TCase cases[] = {
        {"www.garagevanhecke.be", "http://www.garagevanhecke.be"},
        {"https://garage.be/stage", "https://garage.be/stage"},
        {"HTTP://GARAGE.BE", "HTTP://GARAGE.BE"},
        {"Https://garage.be", "Https://garage.be"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Bedrijven::WebAdres(S(c.Typed)), S(c.Opened)) << c.Typed;

    QStringList opened;
    // Records the address and reports success, so the test starts no browser or mail program.
    Desktop::SetOpener([&opened](const QString& url) {
        opened << url;
        return true;
    });
    TFicheBedrijfForm* fiche = Fiche(2, 1);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->BMail->isEnabled());
    EXPECT_TRUE(fiche->BWeb->isEnabled());
    fiche->BMail->click();
    fiche->BWeb->click();
    EXPECT_EQ(opened, (QStringList{"mailto:info@garagevanhecke.be", "http://www.garagevanhecke.be"}));
    ASSERT_TRUE(fiche->EditRecord());
    // Emptying the fields switches the buttons off during the edit, before anything is posted. The
    // cancel below keeps the stored address and website.
    fiche->CDSBedrijf->FieldByName(S("BD_EMAIL"))->SetAsString(QString());
    fiche->CDSBedrijf->FieldByName(S("BD_WEBSTEK"))->SetAsString(QString());
    EXPECT_FALSE(fiche->BMail->isEnabled());
    EXPECT_FALSE(fiche->BWeb->isEnabled());
    fiche->CancelRecord();
}

// The lookup has two views of the companies: all of them, so that a project can show an inactive
// one, and the active ones while the user is choosing.
TEST_F(BedrijvenTest, AProjectKeepsShowingItsInactiveCompany)
{
    auto* projecten = OpenFromList<TProjectenForm>("TISKeuzelijstenForm", "IS_ID", 2);
    ASSERT_NE(projecten, nullptr);
    EXPECT_EQ(Datasetkolom::Waarden(*projecten->CDSProjecten, "PJ_BEDRIJF"), QStringList{S("Bakkerij De Korenaar")});
    EXPECT_EQ(projecten->LEBedrijf->Text(), S("Bakkerij De Korenaar"));
    // With the focus in the company field only active companies are offered.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus events go to the editor inside the lookup and are sent by hand, so the test
    // doesn't depend on which window is active.
    QApplication::sendEvent(projecten->LEBedrijf->Editor(), &in);
    EXPECT_EQ(Datasetkolom::Waarden(*projecten->CDSBedrijven, "BD_NAAM"), QStringList{S("Garage Van Hecke")});
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // Leaving the field has to bring back the full list, or the project's inactive company would
    // no longer be found in it.
    QApplication::sendEvent(projecten->LEBedrijf->Editor(), &out);
    EXPECT_EQ(Datasetkolom::Waarden(*projecten->CDSBedrijven, "BD_NAAM"), (QStringList{"Bakkerij De Korenaar", "Garage Van Hecke"}));
    // A new project belongs to the institution.
    ASSERT_TRUE(projecten->InsertRecord());
    projecten->CDSProjecten->FieldByName(S("PJ_OMSCHRIJVING"))->SetAsString(S("Carrosserie"));
    projecten->CDSProjecten->FieldByName(S("PJ_BEDRIJF_FK"))->SetAsInteger(1);
    // The test sets a description and a company but no institution, so the 2 read back below was
    // filled in by the screen.
    ASSERT_TRUE(projecten->PostRecord());
    EXPECT_EQ(Value(S("SELECT PJ_INSTELLING_FK FROM PROJECT WHERE PJ_OMSCHRIJVING = 'Carrosserie'")).toInt(), 2);
}

// The parts build on each other: without a surname nothing is shown, and without a first name the
// number is dropped too. The full text is 27 characters and fits in 50; with size 10 it is cut to
// "Martens So", 7 + 1 + 2 characters.
TEST_F(BedrijvenTest, TheGuideTextLeavesOutWhatIsMissing)
{
    struct TCase {
        const char* Naam;
        const char* Voornaam;
        const char* Stamboek;
        int Size;
        const char* Tekst;
    };
    const TCase cases[] = {
        {"Martens", "Sofie", "10345678901", 50, "Martens Sofie - 10345678901"},
        {"Martens", "", "10345678901", 50, "Martens"},
        {"Martens", "Sofie", "", 50, "Martens Sofie"},
        {"", "Sofie", "10345678901", 50, ""},
        {"Martens", "Sofie", "10345678901", 10, "Martens So"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Busritten::BegeleiderTekst(S(c.Naam), S(c.Voornaam), S(c.Stamboek), c.Size), S(c.Tekst)) << c.Tekst;
}

TEST_F(BedrijvenTest, ARideGetsItsGuideFromTheSelectionAndLosesHimWithEscape)
{
    // Set before the form is made, because the selection dialog takes its first staff member from
    // this institution.
    Adminprefs::VoorkeurInstelling() = 2;
    auto* form = dynamic_cast<TBusritFicheForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBusritFicheForm")));
    ASSERT_NE(form, nullptr);
    TDataSet* rit = form->CDSBusrit;
    // The number is read from the database, so the expected text follows the demo data.
    const QString sofie = S("Martens Sofie - ") + Value(S("SELECT PS_STAMBOEKNUMMER FROM PERSONEEL WHERE PS_ID = 3")).toString();
    EXPECT_EQ(Datasetkolom::Waarden(*rit, "PS_NaamVoornaam"), (QStringList{QString(), sofie}));
    EXPECT_EQ(Datasetkolom::Waarden(*rit, "BR_Vervoersbedrijf"), (QStringList{"", "Busbedrijf De Lijn-Oost"}));

    // Ride R1 has no guide: the selection starts on the first staff member
    // of the preferred institution; another one is chosen.
    ASSERT_TRUE(rit->Locate(S("BR_CODE"), QVariant(S("R1"))));
    EXPECT_TRUE(form->EDBegeleider->text().isEmpty());
    QString eerst;
    // Registered before the button is clicked, since the modal dialog has to be answered during
    // that click. The name first shown is copied out before the choice replaces it.
    Modaldialogs::OnModalWindow<TBusritFicheSelectPSForm>([&eerst](TBusritFicheSelectPSForm& dialog) {
        eerst = dialog.LEBegeleider->Text();
        dialog.LEBegeleider->SetLookupID(4);
        dialog.BOK->click();
    });
    Child<QToolButton>(form, "BBegeleider")->click();
    EXPECT_EQ(eerst, S("ASM"));
    EXPECT_EQ(form->EDBegeleider->text(),
              S("Coppens Pieter - ") + Value(S("SELECT PS_STAMBOEKNUMMER FROM PERSONEEL WHERE PS_ID = 4")).toString());
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT BR_BEGELEIDER_FK FROM BUSRIT WHERE BR_CODE = 'R1'")).toInt(), 4);

    // Typing changes nothing; Escape removes the guide.
    ASSERT_TRUE(rit->Locate(S("BR_CODE"), QVariant(S("R2"))));
    Key(form->EDBegeleider, Qt::Key_X, S("x"));
    EXPECT_EQ(rit->State(), dsBrowse);
    EXPECT_EQ(form->EDBegeleider->text(), sofie);
    Key(form->EDBegeleider, Qt::Key_Escape);
    // Escape itself puts the ride in edit and empties the guide. The change reaches the database
    // with the post below, where the column must be null.
    EXPECT_EQ(rit->State(), dsEdit);
    EXPECT_TRUE(form->EDBegeleider->text().isEmpty());
    ASSERT_TRUE(form->PostRecord());
    EXPECT_TRUE(Value(S("SELECT BR_BEGELEIDER_FK FROM BUSRIT WHERE BR_CODE = 'R2'")).isNull());
}

} // namespace
