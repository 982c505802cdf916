// The team, characteristics and modules views of a pupil: their rules
// alone, and the views opened from a pupil's careers (a list with her
// pupil and school) on the demo school: Lotte Peeters's team with the
// session's role captions and its print, Marie Claes's characteristics
// and their print, Louise Dubois's modules with their colours and the
// programme filter, and the texts of missing master keys.

#include "Fralloleerlingfiche.h"
#include "Frmllogok.h"
#include "Frmlloleerlingmodules.h"
#include "Frmllopedteam.h"
#include "Llooverzichtregels.h"
#include "Pupilcaretest.h"

#include "Iscolor.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"

#include <QCheckBox>
#include <QTemporaryDir>

using namespace Llooverzichtregels;

namespace {

// AangevinkteKenmerken takes two bit masks and returns the captions of the set bits, those of the
// first mask in front. In the first case 2 is bit 1, homeless, and 524305 is 524288 + 16 + 1, so
// bits 19, 4 and 0: the mother's schooling and the Dutch of father and mother.
TEST(Llooverzichtregels, TheTickedIndicatorsWithTheirPersons)
{
    EXPECT_EQ(Kenmerken().size(), 2 + 16 + 5);
    // Marie Claes: Dutch with mother and father, the mother finished
    // higher secondary education; homeless.
    EXPECT_EQ(AangevinkteKenmerken(2, 524305),
              (QStringList{S("Thuisloos"), S("Moeder: Nederlands"), S("Vader: Nederlands"),
                           S("Moeder: hoger secundair onderwijs afgewerkt")}));
    // Bits 0 and 4 gave the same answer for mother and father, so each person takes four bits: 11
    // is the fourth answer of the third person, 14 the third of the fourth. Bit 16 is the first
    // one on the mother's schooling.
    EXPECT_EQ(AangevinkteKenmerken(4, (1 << 11) | (1 << 14) | (1 << 16)),
              (QStringList{S("Trekkende bevolking"), S("Broer/Zus: Ik kan hierop niet antwoorden"),
                           S("Vrienden: Andere"), S("Moeder: lager onderwijs niet afgewerkt")}));
    // The two captions of the first mask sit at the values 2 and 4, so a 1 there yields nothing.
    EXPECT_TRUE(AangevinkteKenmerken(1, 0).isEmpty());
}

TEST(Llooverzichtregels, AModuleIsFollowedBetweenItsDatesAndColouredByItsState)
{
    // A fixed moment, so that the outcomes below do not depend on the clock of the machine.
    const QDateTime nu(QDate(2026, 12, 15), QTime(10, 0));
    const QDateTime september(QDate(2026, 9, 1), QTime(0, 0));
    const QDateTime juni(QDate(2027, 6, 30), QTime(0, 0));
    EXPECT_TRUE(WordtGevolgd(false, september, juni, nu));
    // The flag wins over the dates: the same period that was followed above no longer is.
    EXPECT_FALSE(WordtGevolgd(true, september, juni, nu));
    // The end lies fifteen days before the moment, and in the next case the begin lies after it;
    // either one is enough to refuse.
    EXPECT_FALSE(WordtGevolgd(false, september, QDateTime(QDate(2026, 11, 30), QTime(0, 0)), nu));
    EXPECT_FALSE(WordtGevolgd(false, QDateTime(QDate(2027, 1, 1), QTime(0, 0)), juni, nu));
    // An open end is the empty date: never followed.
    EXPECT_FALSE(WordtGevolgd(false, september, QDateTime(), nu));

    struct Geval
    {
        bool Geslaagd, Gevolgd, Vrijgesteld;
        QColor Kleur;
    };
    // The colour number keeps red in its low byte: 33023 is 0x0080FF, so red FF, green 80 and blue
    // 00. Read the other way round it would be a blue.
    const QColor lime(0, 255, 0), oranje = Iscolor::ColorToQColor(33023), rood(255, 0, 0);
    EXPECT_EQ(oranje, QColor(0xFF, 0x80, 0x00));
    // Passed or exempt gives lime, and passed does so even while the module is still followed.
    // Only without both does being followed count, for orange; what is left is red.
    for (const Geval& g : {Geval{true, true, false, lime}, Geval{true, false, true, lime}, Geval{false, true, false, oranje},
                           Geval{false, false, true, lime}, Geval{false, false, false, rood}})
        EXPECT_EQ(ModuleKleur(g.Geslaagd, g.Gevolgd, g.Vrijgesteld), g.Kleur)
            << g.Geslaagd << g.Gevolgd << g.Vrijgesteld;
}

class LlooverzichtenTest : public TPupilcareTest
{
protected:
    static constexpr int Marie = 7;
    static constexpr int Louise = 11;

    LlooverzichtenTest() : TPupilcareTest("LlooverzichtenTest") {}

    // The pupil list on the pupil, her careers from it, the view from those.
    template <class T>
    T* Open(int leerling)
    {
        // The list has no master, hence the null pointer. A form of another class, or none at all,
        // makes the cast null.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLeerlingBrowseForm")));
        EXPECT_NE(lijst, nullptr);
        // Googletest's ASSERT macros need a void function, so the helper records the failure and
        // leaves by hand with null, which the tests then catch with their own ASSERT.
        if (lijst == nullptr)
            return nullptr;
        // The cursor must stand on the pupil before the careers open, because they get this list's
        // data source as their master.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling));
        auto* loopbanen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(lijst, S("TLoopbaanForm"), lijst->MainDataSource()));
        EXPECT_NE(loopbanen, nullptr);
        if (loopbanen == nullptr)
            return nullptr;
        // The class name comes from T, so one helper serves the three views. Null goes back to the
        // caller, which prints the dialogs that were shown.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(loopbanen, T::StaticClassName(), loopbanen->MainDataSource()));
        if (form != nullptr)
            form->show();
        return form;
    }

    // Exports the report to a PDF in a temporary folder and returns its text; params receives the
    // print parameters the form hands out on the way.
    QString Afdruk(TQumoDBForm* form, const char* rapport, QStringList& params)
    {
        // The handler holds a reference to the caller's list, so it is taken off again once the
        // export is done; the form lives on after this call.
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("afdruk.pdf"));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        form->OnGetPrintParams = nullptr;
        // The text is read before dir is destroyed, which removes the folder with the PDF in it.
        return Pdftext::Text(pdf);
    }
};

TEST_F(LlooverzichtenTest, TheTeamWithTheSessionsRoleCaptionsAndItsPrint)
{
    auto* form = Open<TLLOPedagogischTeamForm>(Lotte);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->Caption(), S("LLO Pedagogisch team"));
    EXPECT_EQ(form->TabCaption(), S("Pedagogisch team"));
    TQumoClientDataSet& team = *form->Frame()->CDSPedagogischTeam();
    EXPECT_EQ(Waarden(team, "U_NAAMVOLLEDIG"), QStringList{S("Sofie Martens")});
    EXPECT_EQ(team.FieldByName(S("PS_STAMBOEKNUMMER"))->DisplayLabel(), S("Stamnummer"));
    EXPECT_EQ(team.FieldByName(S("PS_GSM"))->DisplayLabel(), S("Gsm"));
    // Role 2 of the session is the class teacher.
    EXPECT_EQ(team.FieldByName(S("FA_ROL2"))->DisplayLabel(), S("Klastitularis"));
    TQumoDBgrid* grid = form->Frame()->Grid();
    // The column is looked up by field name, so the test does not depend on the order of the
    // columns. The grid heads it with the short code, whereas the field itself carries the long
    // caption.
    const int kolom = grid->ColumnByName(S("FA_ROL2"));
    ASSERT_GE(kolom, 0);
    EXPECT_EQ(grid->model()->headerData(kolom, Qt::Horizontal).toString(), S("TIT"));
    // The pupil card on the form has a dataset of its own; it must have followed the same pupil as
    // the team.
    EXPECT_EQ(form->LLOleerlingFicheFr()->CDSLLOLeerlingData()->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Lotte"));

    QStringList params;
    const QString t = Afdruk(form, "Pedagogisch team", params);
    for (const char* s : {"Pedagogisch team", "Lotte Peeters", "Sofie Martens", "LKR, TIT"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
    // The list is searched for whole entries here, so LL_ID=1 would not be satisfied by LL_ID=13.
    for (const char* p : {"LL_ID=1", "SC_ID=1", "WerkDatum=17/12/2026"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
}

TEST_F(LlooverzichtenTest, TheCharacteristicsAsReadOnlyBoxesAndTheirPrint)
{
    // Value 2 sets bit 1 only. It has to be stored before the form is opened, which reads it.
    Exec(S("UPDATE LEERLING SET LL_GOK = 2 WHERE LL_ID = 7"));
    auto* form = Open<TLLOGOKForm>(Marie);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->Caption(), S("LLO Leerlingkenmerken"));
    EXPECT_EQ(form->TabCaption(), S("GOK"));
    // Finds a box by its object name, which ends in the bit number it shows. A missing box fails
    // the test and counts as not ticked, instead of crashing on a null pointer.
    const auto aangevinkt = [form](const char* naam) {
        auto* box = form->findChild<TQumoDBCheckFlags*>(S(naam));
        EXPECT_NE(box, nullptr) << naam;
        return box != nullptr && box->isChecked();
    };
    EXPECT_TRUE(aangevinkt("CBLL_GOK_1"));
    EXPECT_FALSE(aangevinkt("CBLL_GOK_2"));
    // Boxes 0, 4 and 19 are the bits of 524305 from the rule test; box 1 stands for the clear ones
    // in between.
    EXPECT_TRUE(aangevinkt("CBLLK_LEERLINGKENMERKEN_0"));
    EXPECT_TRUE(aangevinkt("CBLLK_LEERLINGKENMERKEN_4"));
    EXPECT_FALSE(aangevinkt("CBLLK_LEERLINGKENMERKEN_1"));
    EXPECT_TRUE(aangevinkt("CBLLK_LEERLINGKENMERKEN_19"));
    // The ampersand marks the shortcut letter and is part of what text() returns, unlike the
    // caption in the print.
    EXPECT_EQ(form->findChild<TQumoDBCheckFlags*>(S("CBLL_GOK_1"))->text(), S("Thuislo&os"));
    EXPECT_FALSE(form->CanEdit());

    QStringList params;
    const QString t = Afdruk(form, "GOK indicatoren", params);
    for (const char* s : {"GOK indicatoren", "Marie Claes", "Thuisloos", "Moeder: Nederlands", "Vader: Nederlands",
                          "Moeder: hoger secundair onderwijs afgewerkt"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
    // The print lists the ticked indicators only, so the caption of the unticked box must be
    // absent.
    EXPECT_FALSE(t.contains(S("Trekkende bevolking")));
    // Joined to one string, since SC_ID= is only the start of an entry and would not be found as a
    // whole one.
    for (const char* p : {"SC_ID=", "WerkDatum=17/12/2026"})
        EXPECT_TRUE(params.join(u',').contains(S(p))) << p << ": " << params.join(u',').toStdString();
}

TEST_F(LlooverzichtenTest, TheModulesColouredByStateAndFilteredByProgramme)
{
    // Louise was exempted from stock management.
    Exec(S("INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) "
           "VALUES (9166001, 31, 7804, '2026-09-01', '2027-06-30', 2)"));
    auto* form = Open<TLLOLeerlingModulesForm>(Louise);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->Caption(), S("LLvolg leerling modules"));
    EXPECT_EQ(form->TabCaption(), S("Modules"));
    TQumoClientDataSet& modules = *form->CDSLeerlingModules();
    EXPECT_EQ(Waarden(modules, "NAAMMODULE"), (QStringList{S("Magazijnbeheer"), S("Voorraadbeheer"), S("Heftruck rijden")}));
    EXPECT_EQ(modules.FieldByName(S("LD_VOLGT"))->DisplayLabel(), S("Wordt gevolgd"));
    EXPECT_EQ(modules.FieldByName(S("LD_EINDDATUM"))->DisplayLabel(), S("Eind module"));
    // Passed and exempt rows are lime whatever the date; the followed one
    // by the rule on the current moment.
    const QColor lime(0, 255, 0);
    // Reads the background the grid's model gives for a row, counted from 0 in display order and
    // independent of the dataset's cursor.
    const auto kleur = [form](int rij) {
        TQumoDBgrid* grid = form->GRModules();
        return grid->model()->data(grid->model()->index(rij, 0), Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(kleur(0), lime);
    EXPECT_EQ(kleur(1), lime);
    // The fields are read from the current record, so the cursor has to move to the last row
    // before its values can be compared with the colour of row 2.
    modules.Last();
    EXPECT_FALSE(modules.FieldByName(S("LD_VRIJGESTELD"))->AsBoolean());
    // The expected colour is computed from the row itself: orange while LD_VOLGT is true, red once
    // the period is over. A fixed colour would make the test depend on the day it runs.
    EXPECT_EQ(kleur(2), ModuleKleur(false, modules.FieldByName(S("LD_VOLGT"))->AsBoolean(), false));
    // Back to the first row, to show that it is lime for being passed, where the second is lime
    // for the exemption.
    modules.First();
    EXPECT_TRUE(modules.FieldByName(S("LD_GESLAAGD"))->AsBoolean());
    EXPECT_EQ(form->LLOleerlingFicheFr()->CDSLLOLeerlingData()->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Louise"));

    // Her programme is the logistics one (her line in its group); the
    // nursing module of another programme is added to show the filter.
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = 78001 WHERE LB_ID = 31"));
    // The period ended in 2021 and the flags are 0, so this row is not passed, exempt or followed
    // and is red on any day the test runs. It comes out as row 0.
    Exec(S("INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) "
           "VALUES (9166101, 31, 7806, '2020-09-01', '2021-06-30', 0)"));
    // The rows were loaded before the insert, so the dataset is opened anew: three modules and the
    // added one make four.
    modules.Close();
    modules.Open();
    EXPECT_EQ(modules.RecordCount(), 4);
    EXPECT_EQ(Waarden(*form->CDSOpleidingen(), "MO_OMSCHRIJVING"), QStringList{S("Logistiek assistent")});
    EXPECT_EQ(kleur(0), QColor(255, 0, 0));
    TQumoClientDataSet& opleidingen = *form->CDSOpleidingen();
    // The programme list is put on the logistics programme before the box is ticked; without that
    // row the filter check would mean nothing.
    ASSERT_TRUE(opleidingen.Locate(S("MO_ID"), 7801));
    form->CBEnkelOpleiding()->setChecked(true);
    EXPECT_EQ(Waarden(modules, "NAAMMODULE"), (QStringList{S("Magazijnbeheer"), S("Voorraadbeheer"), S("Heftruck rijden")}));
    // Unticking brings the fourth row back without the test opening the dataset again.
    form->CBEnkelOpleiding()->setChecked(false);
    EXPECT_EQ(modules.RecordCount(), 4);
}

TEST_F(LlooverzichtenTest, MissingMasterKeysGiveTheirTexts)
{
    // The pupil list has no school, the institution list no pupil.
    struct Geval
    {
        // The list that acts as master, the view opened on it, and the text of the exception that
        // is expected.
        const char* Lijst;
        const char* Klasse;
        const char* Tekst;
    };
    // The modules view occurs twice because it needs both keys: from the pupil list it misses the
    // school, from the institution list the pupil.
    for (const Geval& g : {Geval{"TLLOBrowseInstellingenForm", "TLLOPedagogischTeamForm", "Kon de leerling ID niet bepalen"},
                           Geval{"TLeerlingBrowseForm", "TLLOGOKForm", "Geen SCHOOL-ID gevonden"},
                           Geval{"TLeerlingBrowseForm", "TLLOLeerlingModulesForm", "Geen SCHOOL-ID gevonden"},
                           Geval{"TLLOBrowseInstellingenForm", "TLLOLeerlingModulesForm", "Geen LL-ID gevonden"}}) {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S(g.Lijst)));
        ASSERT_NE(lijst, nullptr) << g.Lijst;
        // Stays empty when nothing is thrown, so a view that opens after all fails the comparison
        // below.
        QString melding;
        try {
            // The form is created directly with the list's data source as master, skipping the
            // careers in between that would supply both keys.
            FormManager().CreateForm(nullptr, S(g.Klasse), lijst->MainDataSource(), FServer.Connection());
        } catch (const Exception& e) {
            melding = e.Message();
        }
        EXPECT_EQ(melding, S(g.Tekst)) << g.Lijst << " " << g.Klasse;
    }
}

} // namespace
