// The enrolment wizard's identity card, chip card, fingerprints, passport
// photo, settings and the documents printed after a run, on the demo school
// with the framework's device stand-ins: an eID card as a JSON file with a
// photo (made by ImageMagick: tests/data/pasfoto_eid.jpg and .png), a list
// of chip ids and a scanner file.

#include "Frainschrijfwizardsettings.h"
#include "Fraiwprintreports.h"
#include "Frmleerlinginschrijfwizard.h"
#include "Modaldialogs.h"
#include "Regpupiladmin.h"
#include "net/Secrets.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dlgiwsearchleerling.h"
#include "Dlgselectdeelgemeente.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "school/Schooljobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "devices/Mifare.h"
#include "devices/Scandllinvk.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Selectitemform.h"
#include "Testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopedValueRollback>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int cSintMichiels = 2;
const QString cData = Testpaths::Path(Testpaths::DataDir);

class InschrijfwizardKaartTest : public TModuleTest
{
protected:
    InschrijfwizardKaartTest() : TModuleTest("InschrijfwizardKaartTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
        Adminprefs::FotoMap() = FDir.filePath(S("Fotos")) + S("/");
        Adminprefs::FingerScannerID().clear();
        const int hs = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'")).toInt();
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_HOOFDSTRUCTUUR_FKP) "
               "VALUES (9501, '311101', 'Groep 311101', 'S', %1)")
                 .arg(hs > 0 ? QString::number(hs) : S("NULL")));
        Exec(S("INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) VALUES (9501, 2, 9501)"));
        // A postal code shared by four sub-municipalities of one merged one.
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_FUSIEGEMEENTE, "
               "GM_NISCODE, GM_POSTCODE, GM_LAND_FK, GM_RECORDTYPE) VALUES "
               "(11, '8020', 'Oostkamp', 'Oostkamp', 'Oostkamp', '31022', '8020', 1, 'O'), "
               "(12, '8020', 'Hertsberge', 'Oostkamp', 'Oostkamp', '31022', '8020', 1, 'O'), "
               "(13, '8020', 'Ruddervoorde', 'Oostkamp', 'Oostkamp', '31022', '8020', 1, 'O'), "
               "(14, '8020', 'Waardamme', 'Oostkamp', 'Oostkamp', '31022', '8020', 1, 'O')"));
    }

    void TearDown() override
    {
        Eidcard::SetReader(nullptr);
        Mifare::SetReader(nullptr);
        Scandllinvk::SetScanner(nullptr);
        Adminprefs::FingerScannerID().clear();
        TModuleTest::TearDown();
    }

    // An eID card as the file reader serves it.
    void Kaart(const QJsonObject& adres, const QString& geboorteplaats = S("mariakerke"),
               const QString& foto = QString())
    {
        QJsonObject id{{S("Surname"), S("Vos")},
                       {S("FirstNames"), S("Jan Pieter Karel")},
                       {S("BirthDate"), S("2014-06-25")},
                       {S("BirthPlace"), geboorteplaats},
                       {S("Gender"), S("M")},
                       {S("NationalNumber"), S("14062533358")},
                       {S("ChipNumber"), S("0a1b2c3d")}};
        QJsonObject kaart{{S("id"), id}};
        if (!adres.isEmpty())
            kaart.insert(S("address"), adres);
        if (!foto.isEmpty()) {
            QFile::remove(FDir.filePath(foto));
            QFile::copy(cData + S("/") + foto, FDir.filePath(foto));
            kaart.insert(S("picture"), foto);
        }
        const QString naam = FDir.filePath(S("kaart.json"));
        QFile file(naam);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(kaart).toJson());
        file.close();
        Eidcard::SetReader(std::make_shared<TEIDFileReader>(naam));
    }

    static QJsonObject Adres(const char* straat, const char* postnummer, const char* gemeente)
    {
        return {{S("StreetAndNumber"), S(straat)}, {S("Zip"), S(postnummer)}, {S("Municipality"), S(gemeente)}};
    }

    TInschrijvingsWizardForm* Open(const char* klasse = "TInschrijvingsWizardForm")
    {
        auto* wizard = dynamic_cast<TInschrijvingsWizardForm*>(Mgrdock::NewQumoForm(nullptr, S(klasse)));
        EXPECT_NE(wizard, nullptr);
        if (wizard != nullptr)
            wizard->show();
        return wizard;
    }

    template <class T>
    static T* Child(QWidget* wizard, const char* name)
    {
        T* child = wizard->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QLineEdit* Edit(QWidget* w, const char* name) { return Child<QLineEdit>(w, name); }

    // The enrolment at Sint-Michiels, the card read, the search.
    void LeesEnZoek(TInschrijvingsWizardForm* w)
    {
        Child<TQumoDBDateEdit>(w, "DEInschrijfdatum")->SetDate(QDate(2026, 10, 1));
        Child<TQumoCustomLookupEdit>(w, "EInstelling")->SetLookupID(cSintMichiels);
        Child<TQumoDBDateEdit>(w, "DEDatumAanmelding")->SetDate(QDate(2026, 9, 20));
        Edit(w, "ETijdstipAanmelding")->setText(S("10:00"));
        Child<QPushButton>(w, "SBCardReader")->click();
        Child<QCheckBox>(w, "CBGeboortedatumOngekend")->setChecked(false);
        Modaldialogs::WithModal<TIWSearchLeerlingDialog>([w] { Child<QPushButton>(w, "BZoeken")->click(); },
                                            [](TIWSearchLeerlingDialog& dialog) { dialog.close(); });
        ASSERT_EQ(w->SearchLeerlingResult(), scNew);
        w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
    }

    QString Volgende(QWidget* w)
    {
        const int voor = FDialogs.Count();
        Child<QAction>(w, "AVolgende")->trigger();
        return FDialogs.Count() == voor ? QString() : FDialogs.Last().Text;
    }

    // A new pupil from the card without address, enrolled and saved.
    QString Run(TInschrijvingsWizardForm* w)
    {
        LeesEnZoek(w);
        EXPECT_EQ(Volgende(w), QString());
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
        EXPECT_EQ(Volgende(w), QString());
        w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(9501);
        EXPECT_EQ(Volgende(w), QString());
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
        Volgende(w);
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAangemaakt);
        return Child<QLabel>(w, "LResultaat")->text();
    }

    int NieuweLL() { return Value(S("SELECT MAX(LL_ID) FROM LEERLING WHERE LL_NAAM = 'Vos'")).toInt(); }

    // The pupil of a run out of the way of the next: another name, number
    // and birth date.
    void Opzij()
    {
        Exec(S("UPDATE LEERLING SET LL_NAAM = 'Vos-oud', LL_RIJKSREGISTERNR = NULL, LL_GEBOORTEDATUM = '2000-01-01' "
               "WHERE LL_NAAM = 'Vos'"));
    }

    QTemporaryDir FDir;
};

// --- the identity card ------------------------------------------------------------

TEST_F(InschrijfwizardKaartTest, TheCardFillsThePersonalDataAndItsBirthPlaceByName)
{
    const struct
    {
        const char* Geboorteplaats;
        int Verwacht; // -1: the municipality set before stays
    } gevallen[] = {{"MARIAKERKE", 2}, {"drongen", 3}, {"Atlantis", -1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Geboorteplaats);
        Kaart(QJsonObject(), S(g.Geboorteplaats));
        auto* w = Open();
        w->SetDoCardID(true);
        w->data()->FieldByName(S("GebGemeente"))->SetAsInteger(5);
        Child<QCheckBox>(w, "CBGeenVoornaam")->setChecked(true);
        Child<QPushButton>(w, "QumoSpeedButton1")->click();
        EXPECT_EQ(Edit(w, "ENaam")->text(), S("Vos"));
        EXPECT_EQ(Edit(w, "EVoornaam")->text(), S("Jan"));
        EXPECT_EQ(Edit(w, "EAndereVoornamen")->text(), S("Pieter Karel"));
        EXPECT_FALSE(Child<QCheckBox>(w, "CBGeenVoornaam")->isChecked());
        EXPECT_EQ(Child<TQumoDBDateEdit>(w, "EGeboortedatum")->Date(), QDate(2014, 6, 25));
        EXPECT_EQ(Child<QComboBox>(w, "EGeslacht")->currentText(), S("M"));
        EXPECT_EQ(Edit(w, "ERijksregisternummer")->text(), S("14062533358"));
        EXPECT_EQ(w->data()->FieldByName(S("GebGemeente"))->AsInteger(), g.Verwacht > 0 ? g.Verwacht : 5);
        EXPECT_EQ(w->EIDKaartnummer(), S("0A1B2C3D"));
        w->close();
    }
}

TEST_F(InschrijfwizardKaartTest, TheCardsAddressFindsItsSubMunicipality)
{
    const QString geen = S("De combinatie postnummer/fusiegemeente op de idcard, komt\r\nniet overeen met een "
                           "deelgemeente in de databank.\r\n");
    const struct
    {
        const char* Naam;
        QJsonObject Adres;
        const char* Kies;     // the sub-municipality chosen among several; "" cancels
        int Gemeente;
        const char* Melding;
    } gevallen[] = {
        {"geen", Adres("Molenstraat 4", "1234", "Nergens"), "", -1, "geen"},
        {"een", Adres("Kerkstraat 12/3", "9300", "aalst"), "", 5, ""},
        {"meerdere, gekozen", Adres("Stationsstraat 7 bus 2", "8020", "Oostkamp"), "Ruddervoorde", 13, ""},
        {"meerdere, geannuleerd", Adres("Stationsstraat 7", "8020", "Oostkamp"), "", -1, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Kaart(g.Adres);
        auto* w = Open();
        LeesEnZoek(w);
        const bool meerdere = QString(S(g.Naam)).startsWith(S("meerdere"));
        QString titel;
        QString melding;
        const bool keuze = Modaldialogs::WithModal<TSelectDeelgemeenteForm>(
            [&] { melding = Volgende(w); },
            [&](TSelectDeelgemeenteForm& dialog) {
                titel = dialog.findChild<QLabel*>(S("LTitel"))->text();
                if (*g.Kies != 0) {
                    dialog.DS()->DataSet()->Locate(S("GM_DEELGEMEENTE"), S(g.Kies));
                    dialog.findChild<QPushButton*>(S("BOK"))->click();
                } else {
                    dialog.findChild<QPushButton*>(S("BAnnuleer"))->click();
                }
            });
        EXPECT_EQ(keuze, meerdere);
        if (meerdere) {
            EXPECT_EQ(titel, S("De combinatie postnummer/fusiegemeente op de idcard, geeft\r\nmeerdere mogelijkheden "
                               "voor de deelgemeente.\r\nGelieve een keuze te maken a.u.b.."));
        }
        EXPECT_EQ(melding, QString(S(g.Melding)) == S("geen") ? geen : QString());
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
        EXPECT_EQ(w->data()->FieldByName(S("gemeente"))->AsInteger(), g.Gemeente);
        w->close();
    }
    // The street line is split into street, number and box.
    Kaart(Adres("Kerkstraat 12/3", "9300", "Aalst"));
    auto* w = Open();
    LeesEnZoek(w);
    ASSERT_EQ(Volgende(w), QString());
    EXPECT_EQ(Edit(w, "EStraat")->text(), S("Kerkstraat"));
    EXPECT_EQ(Edit(w, "ENummer")->text(), S("12"));
    EXPECT_EQ(Edit(w, "EBus")->text(), S("3"));
    w->close();
}

// --- the passport photo -----------------------------------------------------------

TEST_F(InschrijfwizardKaartTest, TheCardPhotoBecomesThePupilsPhotoFile)
{
    for (const char* foto : {"pasfoto_eid.jpg", "pasfoto_eid.png"}) {
        SCOPED_TRACE(foto);
        Kaart(QJsonObject(), S("Gent"), S(foto));
        auto* w = Open();
        w->SetDoPasfoto(true);
        w->SetDoCardID(true);
        const QString resultaat = Run(w);
        EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
        const int ll = NieuweLL();
        const QString naam = S("LL_%1.jpg").arg(ll);
        EXPECT_EQ(Value(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = %1").arg(ll)).toString(), naam);
        QImage gelezen;
        ASSERT_TRUE(gelezen.load(FDir.filePath(S("Fotos/") + naam))) << naam.toStdString();
        EXPECT_EQ(gelezen.size(), QSize(60, 80));
        // The card is linked to the pupil.
        EXPECT_EQ(Value(S("SELECT CE_CARDID FROM CARDDEF WHERE CE_CARDTYPE = 0 AND CE_SOURCE_FK = %1").arg(ll))
                      .toString(),
                  S("0A1B2C3D"));
        w->close();
        Opzij();
        Exec(S("DELETE FROM CARDDEF"));
    }
}

TEST_F(InschrijfwizardKaartTest, TheSummaryAndTheCabinetCopyWithItsWarning)
{
    Kaart(QJsonObject(), S("Gent"), S("pasfoto_eid.jpg"));
    auto* w = Open();
    w->SetDoPasfoto(true);
    w->SetDoFotoNaarKast(true);
    w->SetDoCardID(true);
    LeesEnZoek(w);
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(Volgende(w), QString());
    w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(9501);
    ASSERT_EQ(Volgende(w), QString());
    const QString overzicht = Child<QPlainTextEdit>(w, "Overzicht")->toPlainText();
    EXPECT_TRUE(overzicht.contains(S("Pasfoto overnemen van identiteitskaart\nFoto plaatsen in kast leerling fotos\n"
                                     "Identiteitskaart nummer koppelen aan leerling.")))
        << overzicht.toStdString();
    // The wizard has no photo cabinet: the copy warns and the run goes on.
    Volgende(w);
    EXPECT_TRUE(Child<QLabel>(w, "LResultaat")->text().startsWith(S("Alles is correct verlopen.")));
    bool gewaarschuwd = false;
    for (const QString& tekst : FDialogs.Texts())
        gewaarschuwd = gewaarschuwd || tekst.startsWith(S("Fout bij het plaatsen van foto in kast:\r\n"));
    EXPECT_TRUE(gewaarschuwd) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "Overzicht")->toPlainText().contains(S("Leerling foto naar foto-kast overbrengen.")));
    w->close();

    // With the pupils' photo cabinet offered to the wizard the photo goes in.
    Exec(S("INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING) VALUES "
           "(99, 1, 'TInschrijvingsWizardForm', 'Pasfoto')"));
    Opzij();
    const int documenten = Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 1")).toInt();
    w = Open();
    w->SetDoPasfoto(true);
    w->SetDoFotoNaarKast(true);
    FDialogs.Clear();
    Run(w);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 1 AND D_BRON_FK = %1").arg(NieuweLL())).toInt(), 1)
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 1")).toInt(), documenten + 1);
    w->close();
}

TEST_F(InschrijfwizardKaartTest, APhotoFolderThatCannotBeMadeWritesNoPhoto)
{
    // A file where the folder should be.
    QFile blok(FDir.filePath(S("blok")));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    Adminprefs::FotoMap() = FDir.filePath(S("blok/Fotos")) + S("/");
    Kaart(QJsonObject(), S("Gent"), S("pasfoto_eid.jpg"));
    auto* w = Open();
    w->SetDoPasfoto(true);
    LeesEnZoek(w);
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(Volgende(w), QString());
    w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(9501);
    ASSERT_EQ(Volgende(w), QString());
    const QString overzicht = Child<QPlainTextEdit>(w, "Overzicht")->toPlainText();
    EXPECT_TRUE(overzicht.contains(S("Opgepast! Kon de map met beeldjes \"%1\" niet aanmaken\nAls deze map niet nu "
                                     "aangemaakt wordt kan de pasfoto niet weggeschreven worden.")
                                       .arg(FDir.filePath(S("blok/Fotos")))))
        << overzicht.toStdString();
    Volgende(w);
    EXPECT_EQ(Value(S("SELECT COALESCE(LL_FOTO, '') FROM LEERLING WHERE LL_ID = %1").arg(NieuweLL())).toString(),
              QString());
    w->close();
}

// --- the chip card ----------------------------------------------------------------

TEST_F(InschrijfwizardKaartTest, AChipCardIsLinkedAndPrintedOnlyWhenAsked)
{
    for (const TModalResult antwoord : {mrNo, mrYes}) {
        SCOPED_TRACE(antwoord == mrYes ? "ja" : "neen");
        Opzij();
        auto lezer = std::make_shared<TMiFareListReader>(QStringList{S("04A1B2C3")});
        Mifare::SetReader(lezer);
        Kaart(QJsonObject(), S("Gent"));
        auto* w = Open();
        Run(w);
        auto* knop = Child<QPushButton>(w, "BMiFare");
        ASSERT_TRUE(knop->isEnabled());
        QStringList gedrukt;
        w->OnBeforePrint = [&](TQumoForm&, const QString& naam) {
            gedrukt << naam;
            return false;
        };
        FDialogs.ExpectQuestion(antwoord, S("Het lezen van de MiFare ID is gelukt.\r\nU kan indien U wenst de kaart "
                                            "bedrukken met de leerlinggegevens."));
        knop->click();
        EXPECT_EQ(lezer->Ejected(), antwoord == mrYes ? 0 : 1);
        EXPECT_EQ(lezer->Ended(), 1);
        EXPECT_EQ(Value(S("SELECT CE_CARDID FROM CARDDEF WHERE CE_CARDTYPE = 1 AND CE_SOURCETYPE = 1 AND "
                          "CE_SOURCE_FK = %1")
                            .arg(NieuweLL()))
                      .toString(),
                  S("04A1B2C3"));
        EXPECT_EQ(gedrukt, antwoord == mrYes ? QStringList{S("MiFare kaart")} : QStringList());
        if (Printmanager::PrintManager() != nullptr) {
            EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);
        }
        const QString log = Child<QPlainTextEdit>(w, "MZetes")->toPlainText();
        EXPECT_EQ(log, antwoord == mrYes
                           ? S("Inlezen kaartnummer\nKaart aan leerling koppelen.\nKaart bedrukken.\nKlaar.")
                           : S("Inlezen kaartnummer\nKaart aan leerling koppelen.\nKlaar."));
        // No card left: the reader ejects and reports.
        FDialogs.Clear();
        knop->click();
        EXPECT_TRUE(Child<QPlainTextEdit>(w, "MZetes")->toPlainText().endsWith(S("Kaart uitwerpen na fouten")));
        EXPECT_EQ(FDialogs.Count(), 1);
        w->close();
        Exec(S("DELETE FROM CARDDEF"));
    }
}

TEST_F(InschrijfwizardKaartTest, WithoutAChipReaderTheButtonStaysDisabled)
{
    Kaart(QJsonObject(), S("Gent"));
    auto* w = Open();
    Run(w);
    EXPECT_FALSE(Child<QPushButton>(w, "BMiFare")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(w, "SBScan")->isEnabled());
    w->close();
    // No card reader either: the reading buttons are off.
    Eidcard::SetReader(nullptr);
    w = Open();
    EXPECT_FALSE(Child<QPushButton>(w, "SBCardReader")->isEnabled());
    w->close();
}

// --- fingerprints -----------------------------------------------------------------

TEST_F(InschrijfwizardKaartTest, FingerprintsAreStoredAndAnEmptyTemplateDeletesItsRow)
{
    const QString bestand = FDir.filePath(S("scanner.json"));
    const auto scanner = [&](const QJsonArray& lezers, const QJsonObject& templates) {
        QFile file(bestand);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{S("scanners"), lezers}, {S("templates"), templates}}).toJson());
        file.close();
        Scandllinvk::SetScanner(std::make_shared<TFingerScannerFile>(bestand));
    };
    scanner(QJsonArray{S("S1=Lezer 1")}, QJsonObject{{S("S1"), QJsonArray{S("tmpl-een"), S("tmpl-twee")}}});
    Kaart(QJsonObject(), S("Gent"));
    auto* w = Open();
    Run(w);
    const int ll = NieuweLL();
    auto* scan = Child<QPushButton>(w, "SBScan");
    ASSERT_TRUE(scan->isEnabled());
    FDialogs.ExpectQuestion(mrYes, S("Er is nog geen vingerprint lezer gekozen.\r\nHet zoeken naar vingerprint lezers "
                                     "kan even duren.\r\nWilt U nu naar een vingerafdruk lezer zoeken ?"));
    scan->click();
    EXPECT_EQ(w->ScannerID(), S("S1"));
    EXPECT_EQ(Adminprefs::FingerScannerID(), S("S1"));
    // The server keeps the templates sealed.
    const auto rijen = [this, ll] {
        QStringList uit;
        for (const QString& rij : Rows(S("SELECT BMT_TEMPLATETYPE || ':' || BMT_TEMPLATEDATA FROM LEERLINGBIOMETRIE "
                                         "WHERE BMT_SOURCE_FK = %1 ORDER BY BMT_TEMPLATETYPE")
                                           .arg(ll))) {
            const int dubbelpunt = rij.indexOf(QLatin1Char(':'));
            EXPECT_TRUE(Secrets::IsSealed(rij.mid(dubbelpunt + 1))) << rij.toStdString();
            uit << rij.left(dubbelpunt + 1) + Secrets::Open(rij.mid(dubbelpunt + 1));
        }
        return uit;
    };
    EXPECT_EQ(rijen(), (QStringList{S("1:tmpl-een"), S("2:tmpl-twee")}));
    // The scanner is remembered: no question; an empty second template
    // deletes the stored one.
    scanner(QJsonArray{S("S1=Lezer 1")}, QJsonObject{{S("S1"), QJsonArray{S("tmpl-nieuw"), S("")}}});
    FDialogs.Clear();
    scan->click();
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(rijen(), QStringList{S("1:tmpl-nieuw")});
    w->close();
}

TEST_F(InschrijfwizardKaartTest, TheScannerIsChosenAmongThoseFound)
{
    const QString bestand = FDir.filePath(S("scanner.json"));
    const auto scanner = [&](const QJsonArray& lezers) {
        QFile file(bestand);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{S("scanners"), lezers},
                                             {S("templates"), QJsonObject{{S("S2"), QJsonArray{S("a"), S("b")}}}}})
                       .toJson());
        file.close();
        Scandllinvk::SetScanner(std::make_shared<TFingerScannerFile>(bestand));
    };
    Kaart(QJsonObject(), S("Gent"));
    scanner(QJsonArray());
    auto* w = Open();
    Run(w);
    auto* scan = Child<QPushButton>(w, "SBScan");
    // None found.
    FDialogs.ExpectQuestion(mrYes, S("vingerprint lezer"));
    scan->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen vingerafdruk lezer gevonden."));
    EXPECT_TRUE(w->ScannerID().isEmpty());
    // No: nothing happens.
    FDialogs.ExpectQuestion(mrNo, S("vingerprint lezer"));
    scan->click();
    EXPECT_TRUE(w->ScannerID().isEmpty());
    // Several: the list choice; cancel leaves none, OK takes the chosen.
    scanner(QJsonArray{S("S1=Lezer 1"), S("S2=Lezer 2")});
    FDialogs.ExpectQuestion(mrYes, S("vingerprint lezer"));
    EXPECT_TRUE(Modaldialogs::WithModal<TSelectItemForm>([&] { scan->click(); },
                                            [](TSelectItemForm& dialog) { dialog.BCancel()->click(); }));
    EXPECT_TRUE(w->ScannerID().isEmpty());
    FDialogs.ExpectQuestion(mrYes, S("vingerprint lezer"));
    QStringList lijnen;
    EXPECT_TRUE(Modaldialogs::WithModal<TSelectItemForm>([&] { scan->click(); },
                                            [&](TSelectItemForm& dialog) {
                                                for (int i = 0; i < dialog.Items()->count(); ++i)
                                                    lijnen << dialog.Items()->item(i)->text();
                                                dialog.Items()->setCurrentRow(1);
                                                dialog.BOK()->click();
                                            }));
    EXPECT_EQ(lijnen, (QStringList{S("S1=Lezer 1"), S("S2=Lezer 2")}));
    EXPECT_EQ(w->ScannerID(), S("S2"));
    QStringList sjablonen;
    for (const QString& rij :
         Rows(S("SELECT BMT_TEMPLATEDATA FROM LEERLINGBIOMETRIE WHERE BMT_SOURCE_FK = %1").arg(NieuweLL())))
        sjablonen << Secrets::Open(rij);
    sjablonen.sort();
    EXPECT_EQ(sjablonen, (QStringList{S("a"), S("b")}));
    w->close();
}

// --- settings and printing --------------------------------------------------------

TEST_F(InschrijfwizardKaartTest, ThePreferencePageEditsTheSettingsThatTheIniKeeps)
{
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    TInschrijfWizardSettingsFrame frame;
    frame.SetForm(w);
    frame.Init();
    frame.Load();
    EXPECT_EQ(frame.GetTabCaption(), S("Inschrijf wizard"));
    EXPECT_FALSE(frame.Modified());
    auto* type = Child<QComboBox>(&frame, "CBInitieleKeuzeTypeInschrijving");
    EXPECT_EQ(type->count(), 3);
    EXPECT_EQ(type->currentText(), S("Gewone inschrijving"));
    auto* extra = Child<QListWidget>(&frame, "LBExtraForms");
    ASSERT_EQ(extra->count(), 1);
    EXPECT_EQ(extra->item(0)->text(), S("MiFare kaart"));
    // Each change counts.
    const char* boxen[] = {"CBKnoppenBovenaan", "CBElektronischeFactuur", "CBVorigeLoopbanen", "CBNeemPasfoto",
                           "CBFotoNaarKast", "CBKoppelEID", "cbIRRegister", "CBExtraFormulieren"};
    for (const char* naam : boxen) {
        SCOPED_TRACE(naam);
        auto* box = Child<QCheckBox>(&frame, naam);
        box->toggle();
        EXPECT_TRUE(frame.Modified());
        box->toggle();
        EXPECT_FALSE(frame.Modified());
    }
    type->setCurrentIndex(2);
    EXPECT_TRUE(frame.Modified());
    extra->item(0)->setCheckState(Qt::Checked);
    Child<QCheckBox>(&frame, "CBNeemPasfoto")->setChecked(true);
    Child<QCheckBox>(&frame, "cbAnderstalige")->setChecked(true);
    frame.Save();
    EXPECT_EQ(w->TypeInschrijvingSetting(), 3);
    EXPECT_TRUE(w->DoPasfoto());
    EXPECT_TRUE(w->GetFormulier(7));
    EXPECT_EQ(w->ExtraReports(), QStringList{S("MiFare kaart")});
    frame.Load();
    EXPECT_FALSE(frame.Modified());

    // The ini keeps them for the next wizard.
    w->SaveFormSettings();
    w->close();
    auto* tweede = Open();
    EXPECT_EQ(tweede->TypeInschrijvingSetting(), 3);
    EXPECT_TRUE(tweede->DoPasfoto());
    EXPECT_FALSE(tweede->DoFotoNaarKast());
    EXPECT_TRUE(tweede->GetFormulier(7));
    EXPECT_FALSE(tweede->GetFormulier(1));
    EXPECT_EQ(tweede->ExtraReports(), QStringList{S("MiFare kaart")});
    EXPECT_EQ(Child<QComboBox>(tweede, "CBTypeInschrijving")->currentText(), S("Ziekenhuisschool inschrijving"));
    EXPECT_TRUE(Child<QCheckBox>(tweede, "cbAnderstalige")->isChecked());
    tweede->close();
}

TEST_F(InschrijfwizardKaartTest, TheTickedDocumentsArePrintedAfterARunInTableOrder)
{
    Kaart(QJsonObject(), S("Gent"));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    for (const char* naam : {"cbAnderstalige", "cbInschrijvingsFiche", "cbIRRegister"})
        Child<QCheckBox>(w, naam)->setChecked(true);
    Child<QCheckBox>(w, "CBExtraFormulieren")->setChecked(true);
    Child<QListWidget>(w, "LBExtraForms")->item(0)->setCheckState(Qt::Checked);
    QStringList gedrukt;
    QStringList bestanden;
    QTemporaryDir pdfs;
    bool bezig = false;
    w->OnBeforePrint = [&](TQumoForm& form, const QString& naam) {
        if (bezig)
            return true;
        const QScopedValueRollback<bool> terug(bezig, true);
        gedrukt << naam;
        // Each document as a PDF instead of on paper.
        const QString pdf = pdfs.filePath(QString::number(gedrukt.size()) + S(".pdf"));
        form.ReportExport(naam, S("PDF"), pdf, false);
        bestanden << pdf;
        return false;
    };
    QStringList rapportbestanden;
    w->OnGetReportFileName = [&](TQumoForm&, QString& bestand) { rapportbestanden << bestand; };
    const QString resultaat = Run(w);
    ASSERT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    EXPECT_EQ(gedrukt, (QStringList{S("Inschrijvingsfiche"), S("Inschrijvingsregister fiche"),
                                    S("Verklaring anderstalige nieuwkomer"), S("MiFare kaart")}));
    // Sint-Michiels is a secondary school: the newcomer form of that level.
    EXPECT_TRUE(rapportbestanden.contains(S("verkl_AN.arf"))) << rapportbestanden.join(S(",")).toStdString();
    EXPECT_TRUE(rapportbestanden.contains(S("LLInschFiche.arf")));
    // Without a layout each lists the pupil the run made.
    for (const QString& pdf : bestanden)
        EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Vos"))) << pdf.toStdString();
    w->close();
}

} // namespace
