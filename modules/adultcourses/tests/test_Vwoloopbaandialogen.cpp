// The small dialogs of the career screens: the curricula choice of a print,
// the module-variant choice (one or several, with the data of an exemption)
// and the exit dialog, as tables of cases on the demo centre's module
// variants.

#include "Dlgvwoselcurricula.h"
#include "Dlgvwoselectmodulevariant.h"
#include "Dlgvwouitstap.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Three lines: one of class 10 in 2025-2026 ending on the first day of
// 2026-2027, one of class 20 in 2026-2027, one of class 10 in 2027-2028.
void Vul(TCurriculumDef& def)
{
    // Three tests lean on these lines: the ids 1, 2 and 3 return in the expected lists, and the
    // dialogs address the same lines by index 0, 1 and 2. Adding, moving or redating a line
    // therefore shifts expectations in all three.
    def.AddCurriculum(1, 10, QDate(2025, 9, 8), QDate(2026, 9, 1), S("NT2 2025"));
    def.AddCurriculum(2, 20, QDate(2026, 9, 7), QDate(2027, 1, 25), S("Spaans 2026"));
    def.AddCurriculum(3, 10, QDate(2027, 9, 6), QDate(2028, 1, 24), S("NT2 2027"));
}

TEST(VwoSelectCurricula, EachChoiceListsItsLinesInTheOrderOfTheDefinition)
{
    const struct
    {
        int Keuze;
        QDate Datum;
        int Klas;
        const char* Lijst;
    } cases[] = {
        {TVWOSelectCurriculaForm::KeuzeKlas, QDate(2026, 10, 1), 10, "1,3"},
        {TVWOSelectCurriculaForm::KeuzeKlas, QDate(2026, 10, 1), 99, ""},
        // The line ending on 1 September belongs to 2026-2027 too.
        {TVWOSelectCurriculaForm::KeuzeSchooljaar, QDate(2026, 10, 1), 10, "1,2"},
        // The extended end: 31 August still belongs to 2026-2027.
        {TVWOSelectCurriculaForm::KeuzeSchooljaar, QDate(2027, 8, 31), 10, "1,2"},
        {TVWOSelectCurriculaForm::KeuzeSchooljaar, QDate(2030, 1, 1), 10, ""},
        {TVWOSelectCurriculaForm::KeuzeDatum, QDate(2026, 9, 1), 10, "1"},
        {TVWOSelectCurriculaForm::KeuzeDatum, QDate(2027, 1, 25), 10, "2"},
        {TVWOSelectCurriculaForm::KeuzeDatum, QDate(2027, 1, 26), 10, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keuze);
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        // A new dialog for each row, so that neither the result nor the list of the row before can
        // pass for the outcome of this one.
        TVWOSelectCurriculaForm dialoog;
        Vul(dialoog.Curricula());
        dialoog.SetKlasID(c.Klas);
        dialoog.SetKlas(S("NT2-A1"));
        dialoog.SetDatum(c.Datum);
        dialoog.SetKeuze(c.Keuze);
        dialoog.show();
        // The button is found by its object name, which makes the name BOK in the form part of
        // what these tests depend on.
        dialoog.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_EQ(dialoog.result(), int(QDialog::Accepted));
        EXPECT_EQ(dialoog.FLijst, S(c.Lijst));
    }
}

TEST(VwoSelectCurricula, TheCaptionsFollowTheDateAndClassAndTheListIsShownFirst)
{
    TVWOSelectCurriculaForm dialoog;
    EXPECT_EQ(dialoog.windowTitle(), S("Selecteer curricula die afgedrukt moeten worden"));
    EXPECT_EQ(dialoog.Keuze(), TVWOSelectCurriculaForm::KeuzeLijst);
    // Before a class is set the caption speaks of "de klas " and ends in a space; SetKlas replaces
    // that ending by "klas" and the name.
    EXPECT_EQ(dialoog.KeuzeKnop(0)->text(), S("Alle curricula van de klas "));
    EXPECT_EQ(dialoog.KeuzeKnop(3)->text(), S("Kiezen uit een lijst"));
    dialoog.SetDatum(QDate(2027, 3, 15));
    dialoog.SetKlas(S("NT2-A1-MA"));
    EXPECT_EQ(dialoog.KeuzeKnop(0)->text(), S("Alle curricula van klas NT2-A1-MA"));
    // A date in March belongs to the school year that began in the calendar year before, hence
    // 2026-2027 for 15 March 2027.
    EXPECT_EQ(dialoog.KeuzeKnop(1)->text(), S("Alle curricula van schooljaar 2026-2027"));
    EXPECT_EQ(dialoog.KeuzeKnop(2)->text(), S("Alle curricula die gevolgd worden op 15/03/2027"));
    Vul(dialoog.Curricula());
    dialoog.show();
    // An assertion, because the items read below would not exist if the list were shorter.
    ASSERT_EQ(dialoog.Lijst()->count(), 3);
    EXPECT_EQ(dialoog.Lijst()->item(1)->text(), S("Spaans 2026"));
    // The first OK shows the list, the second takes the ticked lines.
    dialoog.findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_FALSE(dialoog.LijstPanel()->isHidden());
    // QDialog's result is 0 before it closes, so this shows that the first click did not accept
    // the dialog.
    EXPECT_EQ(dialoog.result(), 0);
    // The last line is ticked before the first, so the expected "1,3" proves that the result
    // follows the list and not the order of ticking.
    dialoog.Lijst()->item(2)->setCheckState(Qt::Checked);
    dialoog.Lijst()->item(0)->setCheckState(Qt::Checked);
    dialoog.findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(dialoog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialoog.FLijst, S("1,3"));
}

TEST(VwoUitstap, ALineCanBeTickedFromItsStartUpToItsEnd)
{
    TVWOUitstapWizardForm dialoog;
    EXPECT_EQ(dialoog.windowTitle(), S("Uitstap wizard"));
    Vul(dialoog.Curricula());
    // Only the second line is of class 20. That is why index 1 gets its tick by itself, while
    // index 0 can be ticked on 1 September 2026 but stays unticked.
    dialoog.SetKlasID(20);
    TQumoClientDataSet redenen;
    // The fields have to be defined before CreateDataSet builds the in-memory table, and only then
    // can the single reason with id 5 be added.
    redenen.FieldDefs().Add(S("P_ID"), TFieldType::ftInteger);
    redenen.FieldDefs().Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 40);
    redenen.CreateDataSet();
    redenen.Append();
    redenen.FieldByName(S("P_ID"))->SetAsInteger(5);
    redenen.FieldByName(S("P_OMSCHRIJVING"))->SetAsString(S("Werk"));
    redenen.Post();
    dialoog.Initialize(&redenen);
    dialoog.show();
    const struct
    {
        QDate Datum;
        bool Aan[3];
        bool Aangevinkt[3];
    } cases[] = {
        // The end date itself keeps the line; the class's own line is ticked.
        {QDate(2027, 1, 25), {false, true, false}, {false, true, false}},
        {QDate(2027, 1, 26), {false, false, false}, {false, false, false}},
        {QDate(2026, 9, 1), {true, false, false}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        dialoog.SetDatum(c.Datum);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(dialoog.IsEnabled(i), c.Aan[i]) << i;
            EXPECT_EQ(dialoog.GetChecked(i), c.Aangevinkt[i]) << i;
        }
    }
    // OK needs a reason, a date and a ticked line.
    dialoog.SetDatum(QDate(2026, 9, 1));
    // The date and the tick are now in place and only the reason is lacking; choosing reason 5
    // then switches OK on, and removing the only tick switches it off again.
    dialoog.SetChecked(0, true);
    EXPECT_FALSE(dialoog.OK()->isEnabled());
    dialoog.Reden()->SetLookupID(5);
    EXPECT_TRUE(dialoog.OK()->isEnabled());
    EXPECT_EQ(dialoog.GetRedenUitstap(), 5);
    dialoog.SetChecked(0, false);
    EXPECT_FALSE(dialoog.OK()->isEnabled());
}

// Fixture for the module-variant dialog: it adds its own rows to the demo data, opens the dialog
// on centre 7701 and reads back the codes that a view shows.
class VwoModuleVariantTest : public TModuleTest
{
protected:
    VwoModuleVariantTest() : TModuleTest("VwoModuleVariantTest") {}

    void PrepareServer() override
    {
        // A cancelled module variant of the NT2 training variant, one whose
        // code has an apostrophe, and the exemption types.
        FServer.Session()->Exec(S("INSERT INTO VWOMODULEVARIANT (VMV_ID, VMV_CODE, VMV_VWOMODULE_FK, VMV_GEANNULEERD) "
                                  "VALUES (95391, 'M1OUD', 97401, '+'), (95392, 'M''2', 97402, '-')"));
        // Both new variants are also linked to a training variant. Without its link M1OUD would be
        // missing from the per-training view anyway, and its absence there would say nothing about
        // cancelled variants.
        FServer.Session()->Exec(S("INSERT INTO VWOMODULEVARINOPLEIDINGSVAR (MIO_ID, MIO_MODULEVARIANT_FK, "
                                  "MIO_OPLEIDINGSVARIANT_FK) VALUES (95391, 95391, 97401), (95392, 95392, 97402)"));
        FServer.Session()->Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING, "
                                  "VWA_AANVANGSDATUM, VWA_EINDDATUM) VALUES "
                                  "(95391, 'VWVG', 'EVC', 'Eerder verworven competenties', '2020-01-01', '2999-12-31')"));
    }

    // The flag chooses between one variant and several. The data module is attached here, before a
    // test sets filters or shows the dialog.
    std::unique_ptr<TVWOSelectModuleVariantForm> Dialoog(bool meerdere)
    {
        auto dialoog = std::make_unique<TVWOSelectModuleVariantForm>(nullptr, meerdere);
        dialoog->InitDataModule(*FDM, 7701);
        return dialoog;
    }

    // Walks the view from the first row to the end and leaves the cursor there, so a test that
    // needs a current row has to locate it afterwards.
    static QStringList Codes(TDataSet* ds)
    {
        QStringList codes;
        for (ds->First(); !ds->Eof(); ds->Next())
            codes << ds->FieldByName(S("VMV_CODE"))->AsString();
        return codes;
    }
};

TEST_F(VwoModuleVariantTest, TheFiltersChooseTheViewAndNeverShowACancelledVariant)
{
    auto dialoog = Dialoog(false);
    dialoog->show();
    EXPECT_EQ(dialoog->windowTitle(), S("Selecteer een modulevariant"));
    const struct
    {
        const char* Module;
        const char* Opleiding;
        bool PerOpleiding;
        // Codes that must be shown; other codes may appear beside them. An empty list is stricter
        // and demands an empty view.
        QStringList In;
        QStringList Uit;
    } cases[] = {
        {"", "", false, {S("M'2"), S("M1A1"), S("M1SP")}, {S("M1OUD")}},
        {"M1", "", false, {S("M1A1"), S("M1SP")}, {S("M'2"), S("M1OUD")}},
        {"spaans", "", false, {S("M'2"), S("M1SP")}, {S("M1A1")}},
        // A training filter shows the per-training view, also with a module filter.
        {"", "richtgraad", true, {S("M1A1"), S("M1SP"), S("M'2")}, {S("M1OUD")}},
        {"M1", "nederlands", true, {S("M1A1")}, {S("M1SP"), S("M1OUD")}},
        // An apostrophe is part of the text looked for, not of the filter.
        {"M'2", "", false, {S("M'2")}, {S("M1A1"), S("M1SP")}},
        {"x') OR ('1'='1", "", false, {}, {S("M1A1"), S("M1SP"), S("M'2")}},
        {"", "zzz", true, {}, {S("M1A1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Module);
        SCOPED_TRACE(c.Opleiding);
        dialoog->ModuleFilter()->setText(S(c.Module));
        dialoog->OpleidingFilter()->setText(S(c.Opleiding));
        // The text of the training filter alone decides the view: "M1" as module keeps the plain
        // one, while "zzz" as training switches over although nothing matches it.
        EXPECT_EQ(dialoog->PerOpleiding(), c.PerOpleiding);
        const QStringList codes = Codes(dialoog->Getoond());
        for (const QString& code : c.In)
            EXPECT_TRUE(codes.contains(code)) << code.toStdString() << " " << dialoog->FilterTekst().toStdString();
        for (const QString& code : c.Uit)
            EXPECT_FALSE(codes.contains(code)) << code.toStdString() << " " << dialoog->FilterTekst().toStdString();
        // With an empty list the loop over the expected codes checks nothing, so the empty view is
        // tested here.
        if (c.In.isEmpty()) {
            EXPECT_TRUE(codes.isEmpty()) << codes.join(u',').toStdString();
        }
        EXPECT_EQ(dialoog->AllesSelecteren()->isEnabled(), !codes.isEmpty());
    }
}

TEST_F(VwoModuleVariantTest, OKChecksTheExemptionOnlyWithMoreThanOneRowTicked)
{
    auto dialoog = Dialoog(true);
    dialoog->show();
    // No rows: nothing to choose.
    dialoog->ModuleFilter()->setText(S("zzz"));
    dialoog->findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een modulevariant te selecteren"));
    dialoog->ModuleFilter()->setText(S("M1A1"));
    // One ticked row behaves as a single choice: no exemption fields, no date check.
    dialoog->SetChecked(0, true);
    EXPECT_FALSE(dialoog->Vrijstelling()->isVisible());
    // An empty date is refused further down when several rows are ticked; here it has to pass,
    // because a single row carries no exemption.
    dialoog->Datum()->SetDate(QDate());
    FDialogs.Clear();
    dialoog->findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted));
    QList<int> ids;
    // The answer is false for one ticked row, yet the list is filled with its id.
    EXPECT_FALSE(dialoog->GetIsMultiSelection(ids));
    EXPECT_EQ(ids.size(), 1);

    auto tweede = Dialoog(true);
    tweede->show();
    tweede->ModuleFilter()->setText(S("M1"));
    tweede->OpleidingFilter()->setText(S("richtgraad 1"));
    tweede->SelecteerAlles(true);
    EXPECT_TRUE(tweede->Vrijstelling()->isVisible());
    const struct
    {
        QDate Datum;
        bool Davinci;
        // Here -1 stands for no exemption type chosen.
        int Type;
        const char* Boodschap;
    } cases[] = {
        {QDate(), false, -1, "Bij een multiselectie moet je een datum opgeven"},
        {QDate::currentDate().addDays(1), true, 95391, "De toekenningsdatum mag niet in de toekomst liggen."},
        {QDate::currentDate(), true, -1,
         "Zowel opleidingsvariant, module, datum en vrijstellingsgrond dienen ingevuld te zijn om een vrijstelling "
         "aan davinci te melden"},
    };
    // The rows follow the order of the checks: no date, then tomorrow with a type filled in, then
    // a valid date without a type. Each refusal leaves the result at 0, so the same dialog can go
    // on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Boodschap);
        FDialogs.Clear();
        tweede->Datum()->SetDate(c.Datum);
        tweede->DavinciMelden()->setChecked(c.Davinci);
        tweede->Type()->SetLookupID(c.Type);
        tweede->findChild<QPushButton*>(S("BOK"))->click();
        ASSERT_EQ(FDialogs.Count(), 1);
        EXPECT_EQ(FDialogs.Last().Text, S(c.Boodschap));
        EXPECT_EQ(tweede->result(), 0);
    }
    FDialogs.Clear();
    // The Davinci tick is still set from the last row; only the type and the reason are added
    // before OK is accepted.
    tweede->Datum()->SetDate(QDate::currentDate());
    tweede->Type()->SetLookupID(95391);
    tweede->Reden()->setText(S("Attest elders"));
    tweede->findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(tweede->result(), int(QDialog::Accepted));
    EXPECT_TRUE(tweede->GetIsMultiSelection(ids));
    EXPECT_TRUE(ids.contains(97401) && ids.contains(97402)) << ids.size();
    EXPECT_TRUE(tweede->GetDavinciMelden());
    EXPECT_EQ(tweede->GetTypeVrijstelling(), 95391);
    EXPECT_EQ(tweede->GetVrijstellingDatum(), QDate::currentDate());
    EXPECT_EQ(tweede->RedenVrijstelling, S("Attest elders"));
}

TEST_F(VwoModuleVariantTest, TheChoiceComesFromTheShownListAndAnUnknownStartIsReported)
{
    auto dialoog = Dialoog(false);
    // Naming a training variant beforehand is enough to open the dialog on the per-training view.
    dialoog->SetOpleiding(S("Spaans"), 97402);
    dialoog->show();
    ASSERT_TRUE(dialoog->PerOpleiding());
    // With a single choice OK takes the current row of the shown view, so moving the cursor is the
    // selection.
    ASSERT_TRUE(dialoog->Getoond()->Locate(S("VMV_CODE"), S("M1SP")));
    dialoog->findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(dialoog->VMV_ID, 97402);
    EXPECT_EQ(dialoog->VMV_CODE, S("M1SP"));
    EXPECT_EQ(dialoog->VOM_CODE, S("SPA-1.1"));
    EXPECT_EQ(dialoog->VOO_ID, 97402);

    auto onbekend = Dialoog(false);
    // This is the cancelled M1OUD. The list does not hold it, so showing the dialog reports the id
    // instead of selecting a row.
    onbekend->SetVMVID(95391);
    onbekend->show();
    EXPECT_EQ(FDialogs.Last().Text, S("Modulevariant met ID 95391 niet gevonden in de lijst!"));
    FDialogs.Clear();
}

} // namespace
