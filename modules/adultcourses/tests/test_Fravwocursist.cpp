// The enrolment wizard's participant page on the demo school's centre, in a
// small screen wired as the wizard wires it: identification through the
// participant search, the job-347 preparation of a found participant, the
// saving of the job row (once inserted, then edited; the flag bits both
// ways), the checks and the editors' reactions.

#include "Fravwocursist.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "Moduletest.h"
#include <QSqlQuery>
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Dlgvwosearchcursist.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int cRaes = 97418;
constexpr int cJob = 347;

class FravwocursistTest : public TModuleTest
{
protected:
    FravwocursistTest() : TModuleTest("FravwocursistTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        FScherm = std::make_unique<TQumoForm>();
        FScherm->SetConnection(FServer.Connection());
        FPagina = std::make_unique<TVWOInsCursistFrame>();
        auto* p = FPagina.get();
        auto* scherm = FScherm.get();
        p->SetConnection(FServer.Connection());
        p->ExecJob = [scherm](int type, int id, const QVariant& data) { return scherm->ExecuteJob(type, id, data); };
        p->PrepJob = [this, scherm](int type, int id, const QVariant& data) {
            FVoorbereid << data;
            scherm->PrepareJob(type, id, data);
            return QString();
        };
        p->ClrJob = [scherm](int type, int id, const QVariant& data) {
            scherm->CleanJob(type, id, data);
            return QString();
        };
        p->OnGetJobid = [scherm] { return scherm->GetJobID(); };
        FJobID = scherm->GetJobID();
        FCursist = scherm->CreateClientDataSet(S("DSPIWCursist"));
        FCursist->ParamByName(S("jobid"))->SetAsInteger(FJobID);
        FCursist->Open();
        p->Cursist = FCursist;
        p->ServerDatum = QDate(2026, 3, 10);
        p->InitFrame();
        p->SetCursistID(-1);
        p->ResetData();
        p->LoadData();
    }

    void TearDown() override
    {
        FPagina.reset();
        FScherm.reset();
        TModuleTest::TearDown();
    }

    // The job's participant rows as the server holds them.
    int Rijen()
    {
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 0").arg(FJobID));
        q.next();
        return q.value(0).toInt();
    }

    QVariant Kolom(const char* kolom)
    {
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT %1 FROM JOBDATA WHERE J_JOBID = %2 AND J_JOBTYPE = 347 AND J_TYPERECORD = 0")
                .arg(S(kolom))
                .arg(FJobID));
        return q.next() ? q.value(0) : QVariant();
    }

    static void Typ(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

    // A new person declared through the search that finds nobody.
    void NieuwePersoon()
    {
        Typ(FPagina->ENaam, S("Vandamme"));
        Typ(FPagina->EVoornaam, S("Lotte"));
        FDialogs.ExpectQuestion(mrYes, S("Er werd geen cursist met deze gegevens gevonden"));
        FPagina->BSearch->click();
        ASSERT_TRUE(FPagina->CursistIdentified());
    }

    std::unique_ptr<TQumoForm> FScherm;
    std::unique_ptr<TVWOInsCursistFrame> FPagina;
    TQumoClientDataSet* FCursist = nullptr;
    QVariantList FVoorbereid;
    int FJobID = -1;
};

TEST_F(FravwocursistTest, TheSearchNeedsABirthDateANumberOrANameOfTwoLetters)
{
    struct Geval
    {
        const char* Naam;
        const char* Voornaam;
        const char* Datum;
        const char* Nummer;
        bool Zoeken;
    };
    const Geval gevallen[] = {
        {"V", "L", "", "", false},           {"Va", "L", "", "", true},     {"V", "Lo", "", "", true},
        {"Vandamme", "", "", "", false},     {"", "", "12/03/1985", "", true},
        {"", "", "", "85031200000", true},   {"", "", "", "8503120000", false},
    };
    EXPECT_EQ(TVWOInsCursistFrame::Titel(), S("Cursist inschrijven stap 1  -  Identificatie cursist"));
    for (const Geval& g : gevallen) {
        FPagina->ENaam->setText(S(g.Naam));
        FPagina->EVoornaam->setText(S(g.Voornaam));
        FPagina->EGeboortedatum->setText(S(g.Datum));
        FPagina->ERijksregisterNr->setText(S(g.Nummer));
        EXPECT_EQ(FPagina->BSearch->isEnabled(), g.Zoeken) << g.Naam << "/" << g.Voornaam << "/" << g.Datum << "/"
                                                          << g.Nummer;
        EXPECT_EQ(FPagina->ASearch->isEnabled(), g.Zoeken);
    }
    // Not identified: no Next, and the other groups are hidden.
    EXPECT_FALSE(FPagina->NextOK());
    EXPECT_FALSE(FPagina->PreviousOK());
    EXPECT_EQ(FPagina->NextCaption(), S("Volgende"));
    EXPECT_TRUE(FPagina->GBContact->isHidden());
}

TEST_F(FravwocursistTest, AFoundParticipantPreparesJob347AndShowsHisRow)
{
    Typ(FPagina->ENaam, S("Raes"));
    Typ(FPagina->EVoornaam, S("Stijn"));
    FPagina->EGeboortedatum->SetDate(QDate(1984, 9, 13));
    Modaldialogs::OnModal<TVWOSearchCursistForm>([](TVWOSearchCursistForm& dialog) {
        dialog.findChild<QRadioButton*>(S("RBBestaand"))->click();
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    FPagina->BSearch->click();
    ASSERT_EQ(FPagina->CursistID(), cRaes);
    EXPECT_TRUE(FPagina->CursistIdentified());
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    ASSERT_EQ(FVoorbereid.size(), 1);
    QStringList waarden;
    for (const QVariant& v : FVoorbereid[0].toList())
        waarden << v.toString();
    EXPECT_EQ(waarden, (QStringList{S("0"), S("0"), S("97418"), S("0"), S("-1"), S("-1"), S("-1"), S("-1"), S("0")}));
    // The server's row, reopened, is on the editors.
    EXPECT_EQ(Rijen(), 1);
    EXPECT_EQ(FCursist->RecordCount(), 1);
    EXPECT_EQ(FCursist->FieldByName(S("J_INTEGER1"))->AsInteger(), cRaes);
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("84091313541"));
    EXPECT_EQ(FPagina->EEmail->text(), S("stijn.raes@cursist.zonnedal.be"));
    EXPECT_EQ(FPagina->CBGeslacht->currentText(), S("Man"));
    EXPECT_FALSE(FPagina->GBContact->isHidden());
    EXPECT_FALSE(FPagina->BSearch->isEnabled());
}

TEST_F(FravwocursistTest, NobodyFoundAndYesMakesANewPersonNoCancels)
{
    Typ(FPagina->ENaam, S("Vandamme"));
    Typ(FPagina->EVoornaam, S("Lotte"));
    FDialogs.ExpectQuestion(mrNo, S("Wenst U de cursist als nieuwe cursist in te voegen ?"));
    FPagina->BSearch->click();
    EXPECT_FALSE(FPagina->CursistIdentified());
    EXPECT_TRUE(FPagina->GBContact->isHidden());
    FDialogs.Clear();
    NieuwePersoon();
    EXPECT_EQ(FPagina->CursistID(), -1);
    EXPECT_FALSE(FPagina->GBContact->isHidden());
    EXPECT_TRUE(FVoorbereid.isEmpty());
}

TEST_F(FravwocursistTest, SaveInsertsTheNewPersonsRowOnceAndWritesTheFlagsBothWays)
{
    NieuwePersoon();
    EXPECT_EQ(Rijen(), 0);
    FPagina->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    FPagina->CBGeslacht->setCurrentIndex(1);
    FPagina->ETelefoon->setText(S("050 11 22 33"));
    FPagina->CBCarpool->setChecked(true);
    FPagina->CBTrajectbegeleidingContacteren->setChecked(true);
    FPagina->cmbToestemmingPub->setCurrentIndex(0);
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 2));
    FPagina->SaveData();
    ASSERT_EQ(Rijen(), 1);
    EXPECT_EQ(FPagina->Inschrijfdatum, QDate(2026, 3, 2));
    EXPECT_TRUE(FPagina->CursistChanged());
    struct Kolomwaarde
    {
        const char* Kolom;
        QVariant Waarde;
    };
    const Kolomwaarde kolommen[] = {
        {"J_INTEGER1", -1},
        {"J_INTEGER2", -1},
        {"J_INTEGER3", -1},
        {"J_TYPERECORD", 0},
        {"J_TEXT2", S("Vandamme")},
        {"J_TEXT1", S("Lotte")},
        {"J_DATE1", S("1990-05-04")},
        {"J_SHORTTEXT1", S("V")},
        {"J_SHORTTEXT2", S("-")},
        {"J_TEXT6", S("050 11 22 33")},
        {"J_TEXT4", QVariant()},
        {"J_INTEGER9", qint64(qint32(quint32((1u << 11) | (1u << 23) | (1u << 31))))},
    };
    for (const Kolomwaarde& k : kolommen)
        EXPECT_EQ(Kolom(k.Kolom).toString(), k.Waarde.toString()) << k.Kolom;

    // The second Save edits the same row; an unticked box clears its bit.
    FPagina->CBCarpool->setChecked(false);
    FPagina->CBPloegen->setChecked(true);
    FPagina->SaveData();
    EXPECT_EQ(Rijen(), 1);
    EXPECT_TRUE(FPagina->CursistChanged());
    EXPECT_EQ(Kolom("J_INTEGER9").toLongLong(), qint64(qint32(quint32((1u << 15) | (1u << 23) | (1u << 31)))));
    // Nothing changed: not changed.
    FPagina->SaveData();
    EXPECT_FALSE(FPagina->CursistChanged());
    EXPECT_EQ(Rijen(), 1);
}

TEST_F(FravwocursistTest, TheChecksStopNextOrOnlyWarnWithTheirTexts)
{
    NieuwePersoon();
    FPagina->DoeControleRR = false;
    struct Geval
    {
        QDate Geboorte;
        QDate Inschrijving;
        QString Fout;
        QStringList Berichten;
    };
    const Geval gevallen[] = {
        {QDate(1990, 5, 4), QDate(2026, 3, 10), QString(), {}},
        {QDate(1990, 5, 4), QDate(2026, 3, 11), S("De inschrijfdatum moet op of voor vandaag liggen"), {}},
        {QDate(2011, 6, 1), QDate(2026, 3, 10), QString(), {S("Cursist is te jong")}},
        {QDate(1920, 1, 1), QDate(2026, 3, 10), QString(), {S("Cursist is te oud")}},
    };
    for (const Geval& g : gevallen) {
        FDialogs.Clear();
        FPagina->EGeboortedatum->SetDate(g.Geboorte);
        FPagina->DEInschrijfdatum->SetDate(g.Inschrijving);
        QString fout;
        try {
            FPagina->CheckData();
        } catch (const Exception& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, g.Fout);
        EXPECT_EQ(FDialogs.Texts(), g.Berichten);
    }
    // An HVN registration: not before its registration date.
    FPagina->CallFromHVN = true;
    FPagina->HVNRecord.HoogsteAanmelddatum = QDate(2026, 3, 5);
    FPagina->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 4));
    FDialogs.Clear();
    try {
        FPagina->CheckData();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("De inschrijfdatum mag niet voor de aanmelddatum (05/03/2026) vallen"));
    }
}

TEST_F(FravwocursistTest, TheBirthDatePrefillsTheNumberAndUnknownMovesItToJanuary)
{
    FPagina->EGeboortedatum->SetDate(QDate(1985, 3, 12));
    FPagina->CBOngekendeGeboortedatum->click();
    EXPECT_EQ(FPagina->EGeboortedatum->Date(), QDate(1985, 1, 1));
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("850000"));
    // Without "Ongekend" the date itself.
    FPagina->CBOngekendeGeboortedatum->click();
    FPagina->ERijksregisterNr->clear();
    FPagina->EGeboortedatum->SetDate(QDate(1985, 3, 12));
    emit FPagina->EGeboortedatum->editingFinished();
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("850312"));
    // A refusal empties the number.
    FPagina->CBRRgeweigerd->click();
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), QString());
}

TEST_F(FravwocursistTest, ANationalNumberIsTrimmedCheckedAndFillsBirthDateAndGender)
{
    // Checked with python-stdnum: 84091313541 is a valid Belgian number.
    Typ(FPagina->ERijksregisterNr, S("  84091313541 "));
    EXPECT_EQ(FPagina->ERijksregisterNr->text(), S("84091313541"));
    EXPECT_EQ(FPagina->EGeboortedatum->Date(), QDate(1984, 9, 13));
    EXPECT_EQ(FPagina->CBGeslacht->currentText(), S("Man"));
    EXPECT_FALSE(FPagina->CBGeslacht->isEnabled());
    EXPECT_EQ(FDialogs.Count(), 0);
    // A wrong check digit is refused with the check's text.
    Typ(FPagina->ERijksregisterNr, S("84091313542"));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_FALSE(FDialogs.Last().Text.isEmpty());
}

TEST_F(FravwocursistTest, AnInvalidIbanKeepsNextDisabledUntilAValidOneIsLeft)
{
    NieuwePersoon();
    FPagina->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    FPagina->DEInschrijfdatum->SetDate(QDate(2026, 3, 2));
    FPagina->cmbToestemmingPub->setCurrentIndex(1);
    EXPECT_TRUE(FPagina->NextOK());
    FDialogs.Clear();
    Typ(FPagina->EBanknummer, S("BE71096123456768"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Checksum voor IBAN BE71096123456768 verkeerd")});
    EXPECT_FALSE(FPagina->NextOK());
    FDialogs.Clear();
    // Checked with python-stdnum: a valid IBAN, written in groups.
    Typ(FPagina->EBanknummer, S("BE71096123456769"));
    EXPECT_EQ(FPagina->EBanknummer->text(), S("BE71 0961 2345 6769"));
    EXPECT_TRUE(FPagina->NextOK());
    EXPECT_EQ(FDialogs.Count(), 0);
}

} // namespace
