// The pupil search and the sibling search of the arts-school enrolment,
// driven through their widgets on the demo school with the pupils of the
// fixture (tests/data/dko_leerlingen.sql): exact national and bis numbers
// (a leading 0 included), an unknown number, sound-alike and sort-form
// proposals, the name filter, the choice and its refusal, and the sibling
// list by sort form without the pupil being enrolled.

#include "Dkofixture.h"
#include "Dkoleerlingzoeken.h"
#include "Dlgdkobroerzus.h"
#include "Dlgsearchdkoleerling.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "checks/Insz.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int cClaes = 12501;
constexpr int cClaeys = 12502;
constexpr int cMertens = 12503;
constexpr int cJanssens = 12504;
constexpr int cJonas = 12505;
constexpr int cEmma = 12506;
constexpr int cDupre = 12507;

class DkoleerlingzoekenTest : public TModuleTest
{
protected:
    DkoleerlingzoekenTest() : TModuleTest("DkoleerlingzoekenTest") {}

    // The pupils of the fixture beside those of the demo school (which
    // keeps the number of its pupils).
    void SetUp() override
    {
        TModuleTest::SetUp();
        ASSERT_TRUE(Dkofixture::Laad("dko_leerlingen.sql", [this](const QString& sql) { Exec(sql); }));
    }

    struct TZoek
    {
        const char* Voornaam;
        const char* Familienaam;
        QDate Geboortedatum;
        const char* Nummer;
        bool Weigert = false;
    };

    std::unique_ptr<TSearchDKOLeerlingForm> Zoek(const TZoek& zoek, bool* gevonden = nullptr)
    {
        auto dialog = std::make_unique<TSearchDKOLeerlingForm>();
        dialog->InitConnection(FServer.Connection());
        dialog->SetVoornaam(S(zoek.Voornaam));
        dialog->SetFamilienaam(S(zoek.Familienaam));
        dialog->SetGeboorteDatum(zoek.Geboortedatum);
        dialog->SetRijksRegisterNr(S(zoek.Nummer));
        dialog->SetWeigertRR(zoek.Weigert);
        const bool any = dialog->DoSearch();
        if (gevonden)
            *gevonden = any;
        return dialog;
    }

    // The ids of the listed pupils, in order.
    static QList<int> Ids(TSearchDKOLeerlingForm& dialog)
    {
        QList<int> ids;
        TQumoClientDataSet* lijst = dialog.cdsLeerling();
        const int current = lijst->FieldByName(S("LL_ID"))->AsInteger();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            ids << lijst->FieldByName(S("LL_ID"))->AsInteger();
        lijst->Locate(S("LL_ID"), current);
        return ids;
    }

    static int Current(TSearchDKOLeerlingForm& dialog)
    {
        return dialog.cdsLeerling()->FieldByName(S("LL_ID"))->AsInteger();
    }
};

TEST_F(DkoleerlingzoekenTest, TheFixturesPupilsCarryTheSoundAlikeNumbersOfTheirNames)
{
    // The same fold as the search, so the proposals below rest on the
    // fixture's stored numbers.
    for (const QString& row : Rows(S("SELECT LL_NAAM, LL_VOORNAAM, LL_SOUNDEXNAAM, LL_SOUNDEXVOORNAAM FROM LEERLING "
                                     "WHERE LL_ID BETWEEN 12501 AND 12506"))) {
        const QStringList v = row.split(u'|');
        EXPECT_EQ(Admtypes::GetSoundEx(v[0]), v[2].toInt()) << row.toStdString();
        EXPECT_EQ(Admtypes::GetSoundEx(v[1]), v[3].toInt()) << row.toStdString();
    }
}

// What an outside program prints for the arguments; empty when it fails.
QString Uitvoer(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

TEST_F(DkoleerlingzoekenTest, TheFixturesNumbersAndSoundAlikeCodesHoldByOutsideChecks)
{
    // National and bis numbers: their check digits (the rule for births
    // from 2000 included) by python-stdnum, and the birth date of a
    // national number by stdnum too; a bis number's month offset and the
    // sex by the program's own analysis (Debian 12's stdnum has neither).
    const QStringList pupils = Rows(S("SELECT COALESCE(LL_RIJKSREGISTERNR, LL_BISNUMMER), LL_GEBOORTEDATUM, "
                                      "LL_GESLACHT, LL_BISNUMMER IS NOT NULL FROM LEERLING "
                                      "WHERE LL_ID BETWEEN 12501 AND 12507 "
                                      "AND COALESCE(LL_RIJKSREGISTERNR, LL_BISNUMMER) IS NOT NULL"));
    ASSERT_EQ(pupils.size(), 2);
    for (const QString& row : pupils) {
        const QStringList v = row.split(u'|');
        SCOPED_TRACE(v[0].toStdString());
        const bool bis = v[3] == S("1");
        const QString stdnum = Uitvoer(S("/usr/bin/python3"),
                                   {S("-c"), S("import sys, stdnum.be.nn as n; x = sys.argv[1]; "
                                               "print(n.is_valid(x), n.get_birth_date(x) if %1 else '')")
                                                 .arg(bis ? S("False") : S("True")),
                                    v[0]});
        ASSERT_FALSE(stdnum.isEmpty()) << "python3-stdnum";
        const QStringList antwoord = stdnum.split(u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(antwoord.value(0), S("True"));
        if (!bis)
            EXPECT_EQ(antwoord.value(1), v[1]);
        const TInszresult analyse = TINSZ::ControleINSZNummer(v[0]);
        EXPECT_TRUE(analyse.ValidINSZNummer);
        EXPECT_EQ(analyse.IsBis, bis);
        EXPECT_EQ(analyse.GeboorteDatum.toString(Qt::ISODate), v[1]);
        EXPECT_EQ(analyse.Geslacht, v[2]);
    }

    // Sound-alike codes: Perl's Text::Soundex gives the four characters,
    // folded to the stored number.
    for (const QString& row : Rows(S("SELECT LL_NAAM, LL_SOUNDEXNAAM FROM LEERLING WHERE LL_ID BETWEEN 12501 AND 12506 "
                                     "UNION SELECT LL_VOORNAAM, LL_SOUNDEXVOORNAAM FROM LEERLING "
                                     "WHERE LL_ID BETWEEN 12501 AND 12506"))) {
        const QStringList v = row.split(u'|');
        const QString code = Uitvoer(S("perl"), {S("-MText::Soundex"), S("-e"), S("print soundex($ARGV[0])"), v[0]});
        ASSERT_EQ(code.size(), 4) << "Text::Soundex for " << v[0].toStdString();
        const int fold = (((code[0].unicode() - 'A') * 26 + code[1].digitValue()) * 7 + code[2].digitValue()) * 7
                         + code[3].digitValue();
        EXPECT_EQ(fold, v[1].toInt()) << v[0].toStdString() << " " << code.toStdString();
    }
}

TEST_F(DkoleerlingzoekenTest, AnExactNumberKeepsThatPupilAloneAndForbidsANewOne)
{
    const struct
    {
        const char* Nummer;
        QDate Geboortedatum;
        int Leerling;
    } cases[] = {
        // A bis number, born on another day than the one typed.
        {"10460220109", QDate(2011, 1, 1), cJanssens},
        // A national number of a birth in 2008: its leading 0 counts.
        {"08031512432", QDate(2008, 3, 15), cMertens},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nummer);
        bool gevonden = false;
        auto dialog = Zoek({"Arne", "Janssens", c.Geboortedatum, c.Nummer}, &gevonden);
        EXPECT_TRUE(gevonden);
        EXPECT_TRUE(dialog->FoundExact());
        EXPECT_EQ(Ids(*dialog), QList<int>{c.Leerling});
        EXPECT_TRUE(dialog->RBBestaand()->isChecked());
        EXPECT_FALSE(dialog->RBNew()->isChecked());
        EXPECT_TRUE(dialog->AOK()->isEnabled());

        // "Leerling is nieuw" is refused and the choice stays.
        FDialogs.Clear();
        dialog->RBNew()->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er is een cursist gevonden met dit INSZ nummer.\r\n"
                                                  "Er moet gekozen worden voor bestaande cursist")});
        EXPECT_TRUE(dialog->RBBestaand()->isChecked());
        EXPECT_FALSE(dialog->RBNew()->isChecked());
        FDialogs.Clear();
        dialog->AOK()->trigger();
        EXPECT_EQ(dialog->ModalResult(), mrOk);
        EXPECT_EQ(dialog->LeerlingID(), c.Leerling);
    }
}

TEST_F(DkoleerlingzoekenTest, AnUnknownNumberOffersOnlyThePupilsWithoutNumbers)
{
    // Mertens, born on the same day, has another number: not offered.
    auto dialog = Zoek({"Lotte", "Claeys", QDate(2008, 3, 15), "08031599999"});
    EXPECT_FALSE(dialog->FoundExact());
    EXPECT_EQ(dialog->BaseFilter(), S("(LL_RIJKSREGISTERNR IS NULL) AND (LL_BISNUMMER IS NULL)"));
    EXPECT_EQ(Ids(*dialog), (QList<int>{cClaes, cClaeys}));
    // The first pupil whose names sound alike is proposed; "Leerling is
    // nieuw" may be chosen now.
    EXPECT_TRUE(dialog->RBBestaand()->isChecked());
    EXPECT_EQ(Current(*dialog), cClaes);
    dialog->RBNew()->click();
    EXPECT_TRUE(dialog->RBNew()->isChecked());
    dialog->AOK()->trigger();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(dialog->LeerlingID(), -1);
}

TEST_F(DkoleerlingzoekenTest, WithoutANumberAPupilIsProposedBySoundThenBySortForm)
{
    const struct
    {
        TZoek Zoek;
        int Voorstel; // 0: none
        QList<int> Lijst;
    } cases[] = {
        // Spelled differently, sounding alike: the pupil refused his number.
        {{"Lothe", "Klaes", QDate(2008, 3, 15), "", true}, 0, {cClaes, cClaeys, cMertens}},
        {{"Lothe", "Claas", QDate(2008, 3, 15), "", true}, cClaes, {cClaes, cClaeys, cMertens}},
        // Recorded without sound-alike numbers: found by the sort forms.
        {{"Elise", "Dupre", QDate(2009, 11, 20), ""}, cDupre, {cDupre}},
        // A number of another length is no number to compare.
        {{"Élise", "DUPRÉ", QDate(2009, 11, 20), "123"}, cDupre, {cDupre}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zoek.Familienaam);
        auto dialog = Zoek(c.Zoek);
        EXPECT_FALSE(dialog->FoundExact());
        EXPECT_TRUE(dialog->BaseFilter().isEmpty());
        EXPECT_EQ(Ids(*dialog), c.Lijst);
        EXPECT_EQ(dialog->RBBestaand()->isChecked(), c.Voorstel != 0);
        if (c.Voorstel != 0)
            EXPECT_EQ(Current(*dialog), c.Voorstel);
    }
}

TEST_F(DkoleerlingzoekenTest, WithoutAProposalOkWaitsForAChoice)
{
    // No first name: nothing is proposed, nothing is chosen.
    bool gevonden = false;
    auto dialog = Zoek({"", "Claes", QDate(2008, 3, 15), ""}, &gevonden);
    EXPECT_TRUE(gevonden);
    EXPECT_FALSE(dialog->RBBestaand()->isChecked());
    EXPECT_FALSE(dialog->RBNew()->isChecked());
    EXPECT_FALSE(dialog->AOK()->isEnabled());
    EXPECT_FALSE(dialog->BOK()->isEnabled());
    dialog->cdsLeerling()->Locate(S("LL_ID"), cClaeys);
    dialog->RBBestaand()->click();
    EXPECT_TRUE(dialog->AOK()->isEnabled());
    dialog->BOK()->click();
    EXPECT_EQ(dialog->LeerlingID(), cClaeys);
    // Cancel gives no pupil.
    dialog->BAnnuleren()->click();
    EXPECT_EQ(dialog->ModalResult(), mrCancel);
    EXPECT_EQ(dialog->LeerlingID(), -1);
    EXPECT_EQ(dialog->BAnnuleren()->text(), S("&Cancel"));

    // A birth date nobody has: nothing to show.
    auto leeg = Zoek({"Jan", "Nieuw", QDate(2001, 2, 3), ""}, &gevonden);
    EXPECT_FALSE(gevonden);
}

TEST_F(DkoleerlingzoekenTest, TheTypedNameNarrowsTheListLiterallyBesideTheSearchFilter)
{
    auto dialog = Zoek({"Lotte", "Claeys", QDate(2008, 3, 15), "08031599999"});
    QLineEdit* naam = dialog->EZoekNaamVoornaam();
    const struct
    {
        const char* Tekst;
        QList<int> Lijst;
    } cases[] = {
        {"lae", {cClaes, cClaeys}},
        {"LOTT", {cClaes}},
        // Mertens is born that day, but the search's filter still holds.
        {"noor", {}},
        // Not folded, no wildcards: taken as it stands.
        {"Claés", {}},
        {"cl%", {}},
        {"c_aes", {}},
        {"", {cClaes, cClaeys}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tekst);
        naam->setText(S(c.Tekst));
        EXPECT_EQ(Ids(*dialog), c.Lijst);
        EXPECT_EQ(dialog->AOK()->isEnabled(), !c.Lijst.isEmpty());
    }

    // Without a filter of the search, the typed text alone.
    auto alle = Zoek({"Noor", "", QDate(2008, 3, 15), ""});
    alle->EZoekNaamVoornaam()->setText(S("ER"));
    EXPECT_EQ(Ids(*alle), QList<int>{cMertens});
}

TEST_F(DkoleerlingzoekenTest, TheDialogNamesThePupilAndADoubleClickChoosesTheRow)
{
    auto dialog = Zoek({"Lotte", "Claeys", QDate(2008, 3, 15), ""});
    EXPECT_EQ(dialog->Caption(), S("Leerling zoeken"));
    dialog->show();
    EXPECT_EQ(dialog->LSearchLeerling()->text(), S("Leerling: Lotte Claeys (15/03/2008)"));
    dialog->hide();
    dialog->cdsLeerling()->Locate(S("LL_ID"), cMertens);
    dialog->DBGLeerling()->OnDblClick();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(dialog->LeerlingID(), cMertens);
    EXPECT_TRUE(dialog->RBBestaand()->isChecked());
}

TEST_F(DkoleerlingzoekenTest, TheSiblingSearchFindsBySortFormWithoutThePupilBeingEnrolled)
{
    TDKOBroerZusForm dialog;
    dialog.SetDataModule(FDM.get());
    EXPECT_EQ(dialog.Caption(), S("Broer/zus opzoeken"));
    dialog.LLID = cJonas;
    dialog.LLNAAM = S("Verhaegen");
    QLineEdit* zoek = dialog.ESearchBroerZus();
    zoek->setText(S("Wo"));
    EXPECT_FALSE(dialog.AZoek()->isEnabled());
    EXPECT_FALSE(dialog.BZoek()->isEnabled());
    EXPECT_EQ(dialog.GetBroerZusID(), -1);

    // Blanks, accents and capitals do not matter; Jonas himself is not listed.
    zoek->setText(S(" VÉRHAE gen"));
    ASSERT_TRUE(dialog.AZoek()->isEnabled());
    dialog.BZoek()->click();
    TQumoClientDataSet* lijst = dialog.CDSSelectBroerzus();
    ASSERT_EQ(lijst->RecordCount(), 1);
    EXPECT_EQ(dialog.GetBroerZusID(), cEmma);
    EXPECT_EQ(lijst->FieldByName(S("LL_MOEDERNAAM"))->AsString(), S("Hermans"));

    // Enrolling Emma lists Jonas.
    dialog.LLID = cEmma;
    dialog.FillBroerZusParams();
    EXPECT_EQ(dialog.GetBroerZusID(), cJonas);

    zoek->setText(S("Xyzzyqq"));
    dialog.FillBroerZusParams();
    EXPECT_TRUE(lijst->IsEmpty());
    EXPECT_EQ(dialog.GetBroerZusID(), -1);
}

TEST(DkoleerlingzoekenFilter, NumbersAreComparedAsQuotedText)
{
    EXPECT_EQ(Dkoleerlingzoeken::NummerFilter(S("08031512432")),
              S("(LL_RIJKSREGISTERNR='08031512432') OR (LL_BISNUMMER='08031512432')"));
    EXPECT_EQ(Dkoleerlingzoeken::NummerFilter(S("0803151243'")),
              S("(LL_RIJKSREGISTERNR='0803151243''') OR (LL_BISNUMMER='0803151243''')"));
}

} // namespace
