// The import sources of the enrolment wizards' pupil page, on the
// new-decree wizard opened from its menu entry on the demo school: an e-mail
// enrolment file (the fields in order, the mail window reused, a file without
// enrolment refused, a number 0, a birth place not in the list), the
// identity card on the file reader (identity at once, the address after the
// identification, three sub-municipalities and the picker, the first photo
// kept) and a brother or sister whose address and family are copied.

#include "Dlgdkobroerzus.h"
#include "Dlgdkoinschrijfmail.h"
#include "Dlgselectdeelgemeente.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Fradkoiwleerlingnd.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Testpaths.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;

constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;

class DkoiwleerlingimportTest : public TModuleTest
{
protected:
    DkoiwleerlingimportTest() : TModuleTest("DkoiwleerlingimportTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        Qumodlg::SetOpenFileNameHandler(nullptr);
        Eidcard::SetReader(nullptr);
        TModuleTest::TearDown();
    }

    TInsLeerlingNDFrame* Pagina()
    {
        auto* form = OpenFromMenu<TDKOInschrijfWizardNDForm>();
        if (!form)
            return nullptr;
        form->StartWizard();
        FWizard = form->Wizard();
        return dynamic_cast<TInsLeerlingNDFrame*>(FWizard->PaginaVan(TRol::rLeerling));
    }

    QString Mail(const char* naam, const QByteArray& inhoud)
    {
        const QString pad = FDir.filePath(S(naam));
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return pad;
    }

    void Kies(const QString& bestand)
    {
        Qumodlg::SetOpenFileNameHandler([bestand](const QString&, const QString&, const QString&) { return bestand; });
    }

    QTemporaryDir FDir;
    TDKOInschrijfWizardBaseFrame* FWizard = nullptr;
};

const QByteArray cMail = "[Leerling]\nNaam=Nieuwkomer\nVoorNaam=Nina\nGeslacht=V\nRijksregisterNummer=14050500260\n"
                         "GeboorteDatum=05/05/2014\nGeboorteGemeentePostcode=9030\nGeboorteGemeenteNaam=Mariakerke\n"
                         "GSM=0470112233\nEmail=nina@voorbeeld.be\n"
                         "[Adres]\nStraat=Kerkstraat\nNummer=7\nBus=b\nGemeentePostCode=9000\nGemeenteNaam=Gent\n"
                         "Telefoon=091234567\n"
                         "[Commentaar]\nNaamVader=Nieuwkomer\nVoornaamVader=Paul\nGSMVader=0499123456\n"
                         "EmailMoeder=moeder@voorbeeld.be\nGSMMoederSelect=J\nInstrument=Piano\n";

// The sample enrolment the demo ships for the e-mail button is the one above.
TEST_F(DkoiwleerlingimportTest, TheDemoSampleEnrolmentIsTheOneAbove)
{
    QFile voorbeeld(Testpaths::Path(Testpaths::DemoImportDir, "/dko_inschrijving_nina.ini"));
    ASSERT_TRUE(voorbeeld.open(QIODevice::ReadOnly));
    EXPECT_EQ(voorbeeld.readAll(), cMail);
    TInsLeerlingNDFrame* p = Pagina();
    ASSERT_NE(p, nullptr);
    Kies(voorbeeld.fileName());
    p->SBReadMail->click();
    EXPECT_EQ(p->ENaam->text(), S("Nieuwkomer"));
    EXPECT_EQ(p->EVoornaam->text(), S("Nina"));
}

TEST_F(DkoiwleerlingimportTest, AnEmailEnrolmentFillsThePageAndShowsItsWindow)
{
    TInsLeerlingNDFrame* p = Pagina();
    ASSERT_NE(p, nullptr);
    Kies(Mail("nina.ini", cMail));
    p->SBReadMail->click();
    EXPECT_EQ(p->ENaam->text(), S("Nieuwkomer"));
    EXPECT_EQ(p->EVoornaam->text(), S("Nina"));
    EXPECT_EQ(p->CBGeslacht->currentText(), S("Vrouw"));
    EXPECT_EQ(p->ERijksregisterNr->text(), S("14050500260"));
    EXPECT_EQ(p->EGeboortedatum->Date(), QDate(2014, 5, 5));
    // The birth place by its postal number, the address by its own.
    EXPECT_EQ(p->SCGebPostcode->GetLookupID(), 2);
    EXPECT_EQ(p->SCGebGemeente->GetLookupID(), 2);
    EXPECT_EQ(p->EStraat->text(), S("Kerkstraat"));
    EXPECT_EQ(p->ENr->text(), S("7"));
    EXPECT_EQ(p->EBus->text(), S("b"));
    EXPECT_EQ(p->ETelefoon->text(), S("091234567"));
    EXPECT_EQ(p->SCAdresPostCode->GetLookupID(), 1);
    EXPECT_EQ(p->SCAdresGemeente->GetLookupID(), 1);
    EXPECT_EQ(p->EGSM->text(), S("0470112233"));
    EXPECT_EQ(p->EVoornaamVader->text(), S("Paul"));
    EXPECT_EQ(p->EGSMVader->text(), S("0499123456"));
    EXPECT_EQ(p->EEmailMoeder->text(), S("moeder@voorbeeld.be"));
    EXPECT_TRUE(p->CBGSMMoederSelect->isChecked());
    EXPECT_FALSE(p->CBGSMVaderSelect->isChecked());
    EXPECT_EQ(p->EEmail->text(), S("nina@voorbeeld.be"));
    TDKOInschrijfMailForm* venster = p->ExtraData();
    ASSERT_NE(venster, nullptr);
    EXPECT_TRUE(venster->isVisible());
    EXPECT_EQ(venster->ENaam->text(), S("Nieuwkomer"));

    // A second file: number 0 leaves the number as it was, a birth place the
    // list does not know keeps its texts without id; the window is reused.
    QByteArray tweede = cMail;
    tweede.replace("RijksregisterNummer=14050500260", "RijksregisterNummer=0");
    tweede.replace("GeboorteGemeentePostcode=9030\nGeboorteGemeenteNaam=Mariakerke",
                   "GeboorteGemeentePostcode=1234\nGeboorteGemeenteNaam=Nergensdorp");
    tweede.replace("Naam=Nieuwkomer\nVoorNaam", "Naam=Tweede\nVoorNaam");
    Kies(Mail("tweede.ini", tweede));
    p->SBReadMail->click();
    EXPECT_EQ(p->ERijksregisterNr->text(), S("14050500260"));
    EXPECT_EQ(p->SCGebGemeente->GetLookupID(), -1);
    EXPECT_EQ(p->SCGebGemeente->Editor()->text(), S("Nergensdorp"));
    EXPECT_EQ(p->SCGebPostcode->Editor()->text(), S("1234"));
    EXPECT_EQ(p->ExtraData(), venster);
    EXPECT_EQ(venster->ENaam->text(), S("Tweede"));
    EXPECT_FALSE(p->GetNextOK());

    // A file without enrolment: the message, the page unchanged.
    Kies(Mail("leeg.ini", "[Iets]\nNaam=Niemand\n"));
    p->SBReadMail->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Het geselecteerde bestand bevat geen inschrijfgegevens."));
    EXPECT_EQ(p->ENaam->text(), S("Tweede"));
    FDialogs.Clear();
    // Cancelled: nothing.
    Kies(QString());
    p->SBReadMail->click();
    EXPECT_EQ(p->ENaam->text(), S("Tweede"));

    // Closing the window forgets it.
    venster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p->ExtraData(), nullptr);
}

TEST_F(DkoiwleerlingimportTest, TheIdentityCardOnTheFileReader)
{
    // The demo's card of Wout, whose address lies in Koksijde's postal code
    // with its three sub-municipalities.
    Eidcard::SetReader(std::make_shared<TEIDFileReader>(Testpaths::Path(Testpaths::DemoImportDir, "/eid/wout.json")));
    TInsLeerlingNDFrame* p = Pagina();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->GBContact->isHidden());
    p->SBCardReader->click();
    // The identity at once; the birth place by its name in any case.
    EXPECT_EQ(p->ENaam->text(), S("Janssens"));
    EXPECT_EQ(p->EVoornaam->text(), S("Wout"));
    EXPECT_EQ(p->EGeboortedatum->Date(), QDate(2013, 11, 2));
    EXPECT_EQ(p->CBGeslacht->currentText(), S("Man"));
    EXPECT_EQ(p->ERijksregisterNr->text(), S("13110200127"));
    EXPECT_FALSE(p->CBRRgeweigerd->isChecked());
    EXPECT_EQ(p->SCGebGemeente->GetLookupID(), 1);
    EXPECT_EQ(p->SCGebPostcode->GetLookupID(), 1);
    // Not the address before the identification.
    EXPECT_TRUE(p->EStraat->text().isEmpty());
    ASSERT_TRUE(p->PictureSet());
    const QString foto = p->PictureFileName();
    EXPECT_TRUE(foto.endsWith(S(".jpg")));
    EXPECT_TRUE(QFile::exists(foto));

    // The identification shows the contact group: three sub-municipalities,
    // the picker, cancelled: no municipality.
    QString titel;
    Modaldialogs::OnModalWindow<TSelectDeelgemeenteForm>([&titel](TSelectDeelgemeenteForm& f) {
        titel = f.Titel();
        f.close();
    });
    FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
    p->BSearch->click();
    ASSERT_FALSE(p->GBContact->isHidden()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(titel, S("De combinatie postnummer/fusiegemeente op de idcard, geeft\r\nmeerdere mogelijkheden voor de "
                       "deelgemeente.\r\nGelieve een keuze te maken a.u.b.."));
    EXPECT_EQ(p->EStraat->text(), S("Zeelaan"));
    EXPECT_EQ(p->ENr->text(), S("40"));
    EXPECT_EQ(p->EBus->text(), S("2"));
    EXPECT_EQ(p->SCAdresPostCode->GetLookupID(), -1);
    EXPECT_EQ(p->SCAdresGemeente->GetLookupID(), -1);

    // A second read keeps the first photo; the picker chosen with OK.
    Modaldialogs::OnModalWindow<TSelectDeelgemeenteForm>([](TSelectDeelgemeenteForm& f) {
        f.DS()->DataSet()->Locate(S("GM_DEELGEMEENTE"), S("Wulpen"));
        f.SetModalResult(mrOk);
    });
    p->SBCardReader->click();
    EXPECT_EQ(p->PictureFileName(), foto);
    EXPECT_EQ(p->SCAdresPostCode->GetLookupID(), 9103);
    EXPECT_EQ(p->SCAdresGemeente->GetLookupID(), 9103);

    // A postal code and municipality no sub-municipality has: the message,
    // and no municipality; one that has exactly one: that one.
    const struct
    {
        const char* Zip;
        const char* Gemeente;
        int Verwacht;
        bool Melding;
    } cases[] = {{"9999", "Nergens", -1, true}, {"9030", "Gent", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zip);
        QTemporaryDir dir;
        QFile kaart(dir.filePath(S("kaart.json")));
        ASSERT_TRUE(kaart.open(QIODevice::WriteOnly));
        kaart.write(S("{\"id\": {\"Surname\": \"Janssens\", \"FirstNames\": \"Wout\", \"BirthDate\": \"2013-11-02\", "
                      "\"NationalNumber\": \"13110200127\", \"Gender\": \"M\", \"BirthPlace\": \"Gent\"}, "
                      "\"address\": {\"StreetAndNumber\": \"Kerkstraat 1\", \"Zip\": \"%1\", \"Municipality\": \"%2\"}}")
                        .arg(S(c.Zip), S(c.Gemeente))
                        .toUtf8());
        kaart.close();
        Eidcard::SetReader(std::make_shared<TEIDFileReader>(kaart.fileName()));
        FDialogs.Clear();
        p->SBCardReader->click();
        EXPECT_EQ(FDialogs.Texts().contains(S("De combinatie postnummer/fusiegemeente op de idcard, komt\r\nniet overeen "
                                              "met een deelgemeente in de databank.\r\n")),
                  c.Melding)
            << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_EQ(p->SCAdresPostCode->GetLookupID(), c.Verwacht);
        EXPECT_EQ(p->SCAdresGemeente->GetLookupID(), c.Verwacht);
    }
}

TEST_F(DkoiwleerlingimportTest, ABrotherOrSisterGivesAddressAndFamily)
{
    Exec(S("UPDATE LEERLING SET LL_VADERNAAM = 'Vermeulen', LL_VADERVOORNAAM = 'Koen', LL_MOEDERGSM = '0477000013', "
           "LL_VADERNATIONALITEIT_FK = 1, LL_MOEDERNATIONALITEIT_FK = 2 WHERE LL_ID = 13"));
    TInsLeerlingNDFrame* p = Pagina();
    ASSERT_NE(p, nullptr);
    p->EGeboortedatum->SetDate(QDate(2016, 3, 3));
    p->CBRRgeweigerd->setChecked(true);
    FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
    p->BSearch->click();
    p->ENaam->setText(S("Vermeulen"));
    p->EVoornaamVader->setText(S("getypt"));
    p->EStraat->setText(S("getypt"));
    Modaldialogs::OnModalWindow<TDKOBroerZusForm>([](TDKOBroerZusForm& d) {
        d.CDSSelectBroerzus()->Locate(S("LL_ID"), cElla);
        d.SetModalResult(mrOk);
    });
    p->SBBroerZus->click();
    TDKOLeerling* ll = FWizard->CurrentLeerling();
    ASSERT_NE(ll, nullptr);
    EXPECT_EQ(ll->BroerZusID(), cElla);
    // Ella's address and family overwrite what was typed, in the page and
    // in the pupil.
    EXPECT_EQ(p->EStraat->text(), S("Dorpsstraat"));
    EXPECT_EQ(ll->Adres()->Straat(), S("Dorpsstraat"));
    EXPECT_EQ(p->EVoornaamVader->text(), S("Koen"));
    EXPECT_EQ(ll->VaderVoornaam(), S("Koen"));
    EXPECT_EQ(ll->GSMMoeder(), S("0477000013"));
    EXPECT_EQ(ll->VNat()->ID(), 1);
    EXPECT_EQ(ll->MNat()->ID(), 2);
    EXPECT_EQ(ll->VBurg()->ID(), -1);
}

} // namespace
