// The pupil page of both enrolment wizards, driven through its widgets on
// the demo school from the wizards' menu entries: the identification
// checks in their order, an existing pupil found through the pupil search
// and loaded in full, a new pupil accepted, what a valid national or bis
// number fills in, the unknown birthday, the address, the decree dates of
// both pages, the proposed enrolment date, the flag boxes and the change
// flag the wizard reads.

#include "Dkoiwleerlingregels.h"
#include "Dlgsearchdkoleerling.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Fradkoiwleerling.h"
#include "Fradkoiwleerlingnd.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;

constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;
// Valid numbers: Ella (girl, 11 May 2012), a boy of 12 March 2014, a bis
// number without sex (month + 20) of 11 May 2012, a number with an unknown
// birthday in 2012.
constexpr auto cRREllaVermeulen = "12051100281";
constexpr auto cRRJongen = "14031200180";
constexpr auto cBisZonderGeslacht = "12251100425";
constexpr auto cOngekend = "12000000483";

// What an outside program prints for the arguments; empty when it fails.
QString Uitvoer(const QStringList& arguments)
{
    QProcess process;
    process.start(S("/usr/bin/python3"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

class DkoiwleerlingTest : public TModuleTest
{
protected:
    DkoiwleerlingTest() : TModuleTest("DkoiwleerlingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The unknown municipality, which a new pupil is born in until told.
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_NISCODE, "
               "GM_RECORDTYPE) VALUES (0, '0000', 'Onbekend', 'Onbekend', '00000', 'S')"));
        LoadModule("artscourses");
    }

    TInsLeerlingNDFrame* OpenND()
    {
        FForm = OpenFromMenu<TDKOInschrijfWizardNDForm>();
        if (!FForm)
            return nullptr;
        FForm->StartWizard();
        return dynamic_cast<TInsLeerlingNDFrame*>(FForm->Wizard()->PaginaVan(TRol::rLeerling));
    }

    static void Zoek(TInsLeerlingNDFrame& p, const char* datum, bool ongekend, const char* rr, bool weigert)
    {
        p.EGeboortedatum->setText(S(datum));
        p.CBGebdatOngekend->setChecked(ongekend);
        p.ERijksregisterNr->setText(S(rr));
        p.CBRRgeweigerd->setChecked(weigert);
    }

    TDKOInschrijfWizardNDForm* FForm = nullptr;
};

TEST(Dkoiwleerlingnummers, TheNumbersOfTheTestsHoldByPythonStdnum)
{
    // Check digits and the birth date of a national number by python-stdnum
    // (the rule for births from 2000 included); the bis number's birth date
    // by the program's own analysis.
    const struct
    {
        const char* Nummer;
        const char* Geboorte;
    } cases[] = {{cRREllaVermeulen, "2012-05-11"}, {cRRJongen, "2014-03-12"}, {cBisZonderGeslacht, ""},
                 {cOngekend, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nummer);
        const QString uit = Uitvoer({S("-c"), S("import sys, stdnum.be.nn as n; x = sys.argv[1]; "
                                                "print(n.is_valid(x), n.get_birth_date(x) if sys.argv[2] else '')"),
                                     S(c.Nummer), S(c.Geboorte)});
        ASSERT_FALSE(uit.isEmpty()) << "python3-stdnum";
        const QStringList antwoord = uit.split(u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(antwoord.value(0), S("True"));
        if (*c.Geboorte)
            EXPECT_EQ(antwoord.value(1), S(c.Geboorte));
    }
    EXPECT_EQ(Dkoiwleerlingregels::HintUitRR(S(cBisZonderGeslacht)).GeboorteDatum, QDate(2012, 5, 11));
    EXPECT_EQ(Dkoiwleerlingregels::HintUitRR(S(cBisZonderGeslacht)).Geslacht, 2);
}

TEST_F(DkoiwleerlingTest, IdentificationIsRefusedWithEachTextInOrder)
{
    TInsLeerlingNDFrame* p = OpenND();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PTitle->text(), S("Leerling inschrijven stap 1  -  Identificatie Leerling"));
    // An unidentified pupil sees the personalia and the enrolment only.
    EXPECT_TRUE(p->GBContact->isHidden());
    EXPECT_TRUE(p->GBAndere->isHidden());
    EXPECT_FALSE(p->GBInschrijving->isHidden());
    EXPECT_TRUE(p->CBRRgeweigerd->isChecked());
    EXPECT_TRUE(p->BSearch->isDefault());
    const struct
    {
        const char* Datum;
        bool Ongekend;
        const char* RR;
        bool Weigert;
        const char* Tekst;
    } cases[] = {
        {"", false, "", true, "Er moet een geboortedatum ingegeven worden"},
        {"", true, "", true,
         "Bij een onbekende geboortedatum moet toch nog een geboortejaar ingegeven worden (1/1 van het jaar)"},
        {"11/05/2012", false, "", false,
         "Het rijksregisternummer moet ingevuld worden of het vinkje Weigert RR mee te delen moet aangevinkt zijn."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tekst);
        Zoek(*p, c.Datum, c.Ongekend, c.RR, c.Weigert);
        // The refusal box follows the number; set it after.
        p->CBRRgeweigerd->setChecked(c.Weigert);
        p->BSearch->click();
        EXPECT_EQ(FDialogs.Last().Text, S(c.Tekst));
        EXPECT_FALSE(p->Geidentificeerd());
    }
    // A number of 10 characters: the check's length message.
    Zoek(*p, "11/05/2012", false, "1205110028", false);
    p->BSearch->click();
    EXPECT_FALSE(p->Geidentificeerd());
    EXPECT_EQ(FDialogs.Last().Text, S("De lengte van het INSZ nummer is niet correct!"));
    EXPECT_TRUE(p->GBContact->isHidden());
}

TEST_F(DkoiwleerlingTest, AnExistingPupilIsFoundThroughTheSearchAndLoadedInFull)
{
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '%1', LL_GSM = '0470 11 22 33', LL_FLAGS = %2, "
           "LL_ROEPNAAM = 'Elly', LL_NOODTELEFOON = '0499 00 00 01' WHERE LL_ID = 13")
             .arg(S(cRREllaVermeulen))
             .arg((1 << 11) | (1 << 19) | (1 << 24)));
    TInsLeerlingNDFrame* p = OpenND();
    ASSERT_NE(p, nullptr);
    Zoek(*p, "11/05/2012", false, cRREllaVermeulen, false);
    // The pupil search answers as its dialog does when the user chooses Ella
    // (the dialog itself is tested with the search).
    QString gezocht;
    p->FSearchLeerling = [this, &gezocht](QObject*, TDKOLeerling* leerling, TSearchLeerlingResult& result) {
        gezocht = leerling->RijksregisterNr() + S("|") + leerling->VoorNaam();
        FForm->CompleteLeerling(cElla, leerling);
        leerling->SetID(cElla);
        result = TSearchLeerlingResult::scFound;
    };
    p->BSearch->click();
    // The identity fields went to the search.
    EXPECT_EQ(gezocht, S(cRREllaVermeulen) + S("|"));
    ASSERT_TRUE(p->Geidentificeerd()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_FALSE(p->GBContact->isHidden());
    EXPECT_FALSE(p->GBAndere->isHidden());
    EXPECT_FALSE(p->BSearch->isDefault());
    TDKOLeerling* ella = FForm->Wizard()->CurrentLeerling();
    EXPECT_EQ(ella->ID(), cElla);
    EXPECT_EQ(p->ENaam->text(), S("Vermeulen"));
    EXPECT_EQ(p->EVoornaam->text(), S("Ella"));
    EXPECT_EQ(p->ERoepnaam->text(), S("Elly"));
    EXPECT_EQ(p->EGSM->text(), S("0470 11 22 33"));
    EXPECT_EQ(p->ENOODTELEFOON->text(), S("0499 00 00 01"));
    EXPECT_EQ(p->CBGeslacht->currentText(), S("Vrouw"));
    EXPECT_TRUE(p->CBCarpool->isChecked());
    EXPECT_TRUE(p->CBGSMLeerlingSelect->isChecked());
    EXPECT_TRUE(p->CBEmailNaarLeerling->isChecked());
    EXPECT_FALSE(p->CBGSMVaderSelect->isChecked());
    EXPECT_EQ(p->ERijksregisterNr->text(), S(cRREllaVermeulen));
    EXPECT_FALSE(p->CBRRgeweigerd->isChecked());

    // Unchecking carpooling and the text messages clears them in the pupil;
    // the change flag is set.
    p->CBCarpool->setChecked(false);
    p->CBGSMLeerlingSelect->setChecked(false);
    p->SaveData();
    EXPECT_EQ(ella->Flags() & ((1 << 11) | (1 << 19) | (1 << 24)), 1 << 24);
    EXPECT_TRUE(p->Changed());
}

TEST_F(DkoiwleerlingTest, ANewPupilIsAcceptedAndTheWizardGoesOn)
{
    TInsLeerlingNDFrame* p = OpenND();
    ASSERT_NE(p, nullptr);
    Zoek(*p, "02/02/2015", false, "", true);
    p->CBRRgeweigerd->setChecked(true);
    FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
    p->BSearch->click();
    ASSERT_TRUE(p->Geidentificeerd()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_FALSE(p->GBContact->isHidden());
    Typing::Type(p->ENaam, S("Nieuwkomer"));
    Typing::Type(p->EVoornaam, S("Nina"));
    // The default nationality is Belgian; the birth place is chosen (the
    // unknown municipality), the postcode follows.
    EXPECT_GT(p->LENationaliteit->GetLookupID(), 0);
    EXPECT_FALSE(p->GetNextOK());
    p->SCGebGemeente->SetLookupID(0);
    EXPECT_EQ(p->SCGebPostcode->GetLookupID(), 0);
    // Street and municipality both empty is accepted.
    EXPECT_TRUE(p->GetNextOK());
    FForm->Wizard()->UpdateActions();
    Trigger(FForm, "ANext");
    EXPECT_EQ(FForm->Wizard()->HuidigePagina(), 2) << FDialogs.Texts().join(u'|').toStdString();
    TDKOLeerling* nina = FForm->Wizard()->CurrentLeerling();
    EXPECT_EQ(nina->Naam(), S("Nieuwkomer"));
    EXPECT_EQ(nina->RijksregisterNr(), QString());
    EXPECT_EQ(nina->Geslacht(), QChar(u'M'));
    EXPECT_EQ(nina->Leeftijd(), 11);
    ASSERT_NE(FForm->Wizard()->Inschrijving(), nullptr);
    EXPECT_EQ(FForm->Wizard()->Inschrijving()->Instelling()->ID(), cKunstacademie);
}

TEST_F(DkoiwleerlingTest, AValidNumberFillsBirthDateUnknownFlagAndSex)
{
    TInsLeerlingNDFrame* p = OpenND();
    ASSERT_NE(p, nullptr);
    const struct
    {
        const char* RR;
        QDate Datum;
        bool Ongekend;
        int Geslacht;
        bool Vergrendeld;
    } cases[] = {
        {cRREllaVermeulen, QDate(2012, 5, 11), false, 1, true},
        {cRRJongen, QDate(2014, 3, 12), false, 0, true},
        {cBisZonderGeslacht, QDate(2012, 5, 11), false, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.RR);
        p->CBGeslacht->setEnabled(true);
        p->CBGeslacht->setCurrentIndex(-1);
        p->EGeboortedatum->SetDate(QDate());
        EXPECT_TRUE(Dkoiwleerlingregels::HintUitRR(S(c.RR)).Geldig);
        Typing::Type(p->ERijksregisterNr, S(c.RR));
        EXPECT_EQ(p->ERijksregisterNr->text(), S(c.RR)) << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_FALSE(p->CBRRgeweigerd->isChecked());
        EXPECT_EQ(p->EGeboortedatum->Date(), c.Datum);
        EXPECT_EQ(p->CBGebdatOngekend->isChecked(), c.Ongekend);
        EXPECT_EQ(p->CBGeslacht->currentIndex(), c.Geslacht);
        EXPECT_EQ(!p->CBGeslacht->isEnabled(), c.Vergrendeld);
    }
    // An unknown birthday in the number.
    const auto hint = Dkoiwleerlingregels::HintUitRR(S(cOngekend));
    EXPECT_TRUE(hint.Geldig);
    EXPECT_TRUE(hint.Ongekend);
    // A wrong check digit is refused when the editor is left, before any of it.
    p->EGeboortedatum->SetDate(QDate());
    Typing::Type(p->ERijksregisterNr, S("12051100282"));
    EXPECT_FALSE(FDialogs.Last().Text.isEmpty());
    EXPECT_FALSE(p->EGeboortedatum->Date().isValid());
    // Checking the refusal empties the number; a number unchecks it.
    p->CBRRgeweigerd->setChecked(true);
    EXPECT_TRUE(p->ERijksregisterNr->text().isEmpty());
    p->ERijksregisterNr->setText(S("1"));
    EXPECT_FALSE(p->CBRRgeweigerd->isChecked());
}

TEST_F(DkoiwleerlingTest, TheFieldRulesOfThePage)
{
    TInsLeerlingNDFrame* p = OpenND();
    ASSERT_NE(p, nullptr);
    // The unknown birthday box: 1 January keeps it, 15 March unchecks it;
    // checking it moves 15 March 2012 to 1 January 2012.
    p->CBGebdatOngekend->setChecked(true);
    p->EGeboortedatum->SetDate(QDate(2012, 1, 1));
    EXPECT_TRUE(p->CBGebdatOngekend->isChecked());
    p->EGeboortedatum->SetDate(QDate(2012, 3, 15));
    EXPECT_FALSE(p->CBGebdatOngekend->isChecked());
    p->CBGebdatOngekend->setChecked(true);
    EXPECT_EQ(p->EGeboortedatum->Date(), QDate(2012, 1, 1));

    // Address completeness.
    const struct
    {
        bool Straat;
        bool Gemeente;
        bool Ok;
    } adressen[] = {{false, false, true}, {true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& a : adressen)
        EXPECT_EQ(Dkoiwleerlingregels::AdresOk(a.Straat, a.Gemeente), a.Ok) << a.Straat << a.Gemeente;
    p->EStraat->setText(S("Kunstlaan"));
    EXPECT_FALSE(p->AdresOk());
    p->EStraat->clear();
    EXPECT_TRUE(p->AdresOk());

    // A number shorter than 7 characters is stored empty.
    EXPECT_EQ(Dkoiwleerlingregels::OpTeSlaanRR(S("123456")), QString());
    EXPECT_EQ(Dkoiwleerlingregels::OpTeSlaanRR(S("1234567")), S("1234567"));

    // The proposed enrolment date.
    EXPECT_EQ(Dkoiwleerlingregels::BepaalDatum(QDate(), QDate(2025, 3, 15)), QDate(2025, 9, 1));
    EXPECT_EQ(Dkoiwleerlingregels::BepaalDatum(QDate(2026, 11, 4), QDate(2025, 3, 15)), QDate(2026, 11, 4));
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 3, 15), QTime(8, 0));
    p->SetStartDatum(QDate());
    EXPECT_EQ(p->InschrijfDatum(), QDate(2025, 9, 1));

    // The decree dates of both pages name the other wizard.
    const struct
    {
        QDate Datum;
        bool Nieuw;
        const char* Tekst;
    } decreet[] = {
        {QDate(2018, 8, 31), true, "Voor inschrijvingen t.e.m. schooljaar 2017 gebruik je de Wizard oud decreet"},
        {QDate(2018, 9, 1), true, ""},
        {QDate(2018, 9, 1), false, "Voor inschrijvingen vanaf schooljaar 2018 gebruik je de Wizard nieuw decreet"},
        {QDate(2018, 8, 31), false, ""},
    };
    for (const auto& d : decreet) {
        SCOPED_TRACE(d.Tekst);
        QString fout;
        try {
            Dkoiwleerlingregels::CheckInschrijvingsDatum(d.Datum, d.Nieuw);
        } catch (const EQumoError& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, S(d.Tekst));
    }
    // The same on the old decree's page, through its CheckData.
    auto* oud = OpenFromMenu<TDKOInschrijfWizardForm>();
    ASSERT_NE(oud, nullptr);
    oud->StartWizard();
    auto* oudePagina = dynamic_cast<TInsLeerlingFrame*>(oud->Wizard()->PaginaVan(TRol::rLeerling));
    ASSERT_NE(oudePagina, nullptr);
    EXPECT_EQ(oudePagina->EDatum()->objectName(), S("EDatum"));
    oudePagina->SetInschrijfDatum(QDate(2018, 9, 1));
    try {
        oudePagina->CheckData();
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Voor inschrijvingen vanaf schooljaar 2018 gebruik je de Wizard nieuw decreet"));
    }
    // The ages of the two decrees.
    EXPECT_EQ(Dkoiwleerlingregels::LeeftijdTekst(QDate(2012, 5, 11), QDate(2026, 12, 17), true),
              S("(14 jaar op 31/12/2026)"));
}

TEST_F(DkoiwleerlingTest, LeavingAContactFieldSetsItsMessageBox)
{
    TInsLeerlingNDFrame* p = OpenND();
    ASSERT_NE(p, nullptr);
    Typing::Type(p->EGSM, S("0470 12 34 56"));
    EXPECT_TRUE(p->CBGSMLeerlingSelect->isChecked());
    Typing::Type(p->EGSM, QString());
    EXPECT_FALSE(p->CBGSMLeerlingSelect->isChecked());
    Typing::Type(p->EGSMMoeder, S("0471 00 00 00"));
    EXPECT_TRUE(p->CBGSMMoederSelect->isChecked());
    // The father's box follows his GSM when any parent's name is left.
    p->EGSMVader->setText(S("0472 00 00 00"));
    Typing::Type(p->ENaamMoeder, S("Peeters"));
    EXPECT_TRUE(p->CBGSMVaderSelect->isChecked());
    Typing::Type(p->EEmailVader, S("koen@voorbeeld.be"));
    EXPECT_TRUE(p->CBEmailNaarVader->isChecked());
    // A wrong address is refused; a good one checks the pupil's box.
    Typing::Type(p->EEmail, S("geen adres"));
    EXPECT_FALSE(FDialogs.Last().Text.isEmpty());
    EXPECT_FALSE(p->CBEmailNaarLeerling->isChecked());
    Typing::Type(p->EEmail, S("ella@voorbeeld.be"));
    EXPECT_TRUE(p->CBEmailNaarLeerling->isChecked());
}

TEST_F(DkoiwleerlingTest, TheChangeFlagCoversEveryWrittenFieldAndSurvivesASecondPass)
{
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '%1' WHERE LL_ID = 13").arg(S(cRREllaVermeulen)));
    const struct
    {
        const char* Naam;
        std::function<void(TInsLeerlingNDFrame&)> Wijzig;
    } cases[] = {
        {"call name", [](TInsLeerlingNDFrame& p) { p.ERoepnaam->setText(S("Elly")); }},
        {"emergency number", [](TInsLeerlingNDFrame& p) { p.ENOODTELEFOON->setText(S("0499 12 34 56")); }},
        {"unknown birthday",
         [](TInsLeerlingNDFrame& p) {
             p.CBGebdatOngekend->setChecked(true);
         }},
        {"nothing", [](TInsLeerlingNDFrame&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        auto* form = dynamic_cast<TDKOInschrijfWizardNDForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, TDKOInschrijfWizardNDForm::StaticClassName()));
        ASSERT_NE(form, nullptr);
        form->SetleerlingID(cElla);
        form->StartWizard();
        auto* p = dynamic_cast<TInsLeerlingNDFrame*>(form->Wizard()->PaginaVan(TRol::rLeerling));
        ASSERT_NE(p, nullptr);
        // A stored pupil given by another screen is identified at once.
        ASSERT_TRUE(p->Geidentificeerd());
        c.Wijzig(*p);
        p->SaveData();
        const bool verwacht = S(c.Naam) != S("nothing");
        EXPECT_EQ(p->Changed(), verwacht);
        // Previous from page 2 and Next again: the flag stays.
        p->SaveData();
        EXPECT_EQ(p->Changed(), verwacht);
        delete form;
    }
}

} // namespace
