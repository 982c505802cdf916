// The evaluation sheets of Kunstacademie Zonnedal: the rules of filling in
// (open periods, points against the weight, domains, list filters), the
// sheets filled in from "Mijn evaluatiefiches" through the widgets, the
// period dates of the sheet's own school year, the pupil's other sheets,
// the recalculation of the score, the staff member's list and the print
// of a teacher's sheets (job 303).

#include "Artsassesstest.h"
#include "sheets/Dkoevaluatiefiche.h"
#include "sheets/Fradkoevaluatieresultaat.h"
#include "sheets/Frmdkoevaluatiefiches.h"
#include "sheets/Frmdkoinvullenevaluatiefiche.h"

#include "widgets/Formmanager.h"
#include "Modaldialogs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace Dkoevaluatiefiche;

// ------------------------------------------------------------- the rules

TEST(DkoevaluatieficheRegels, PointsAreCheckedAgainstTheWeight)
{
    struct Geval
    {
        const char* punten;
        const char* gewicht;
        const char* fout;
    };
    // The weight itself is still allowed, so 20 of 20 passes and 20,5 does not. Numbers are typed
    // with a decimal comma. An empty weight counts as 0, and the message then ends after its last
    // space because the weight is put in as text.
    const Geval gevallen[] = {
        {"20", "20", ""},
        {"20,5", "20", "Maximum punten mag niet groter zijn dan 20"},
        {"0", "20", ""},
        {"", "20", ""},
        // Without a weight every positive number is too much.
        {"1", "", "Maximum punten mag niet groter zijn dan "},
        {"0,01", "", "Maximum punten mag niet groter zijn dan "},
        {"0", "", ""},
        // A text that is no number passes as 0 (writing it fails later).
        {"abc", "20", ""},
        {"abc", "", ""},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(PuntenFout(S(geval.punten), S(geval.gewicht)), S(geval.fout)) << geval.punten << " / " << geval.gewicht;
}

TEST(DkoevaluatieficheRegels, APeriodIsOpenFromItsFirstDayUntilTheStartOfItsLast)
{
    // The last date counts as its midnight: 15 March 00:00 is still open and 00:01 is closed, so
    // the day named as the end is no day for filling in.
    const QDate van(2027, 3, 1);
    const QDate tot(2027, 3, 15);
    struct Geval
    {
        QDateTime nu;
        bool open;
    };
    const Geval gevallen[] = {
        {QDateTime(QDate(2027, 2, 28), QTime(23, 59)), false},
        {QDateTime(van, QTime(0, 0)), true},
        {QDateTime(van, QTime(10, 0)), true},
        {QDateTime(QDate(2027, 3, 14), QTime(23, 59)), true},
        {QDateTime(tot, QTime(0, 0)), true},
        {QDateTime(tot, QTime(0, 1)), false},
        {QDateTime(tot, QTime(12, 0)), false},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(PeriodeOpen(geval.nu, van, tot), geval.open) << geval.nu.toString(Qt::ISODate).toStdString();
    // No dates stored: closed.
    EXPECT_FALSE(PeriodeOpen(QDateTime(van, QTime(10, 0)), QDate(), QDate()));
}

TEST(DkoevaluatieficheRegels, DomainsScoreAndFilters)
{
    // 224 is 32 + 64 + 128: three bits set, for the three domains that are on.
    const TDomeinen zonnedal = Domeinen(224);
    EXPECT_FALSE(zonnedal.Beeldend);
    EXPECT_TRUE(zonnedal.Muziek && zonnedal.Woord && zonnedal.Dans);
    // The text -1 stands for no domain chosen. The numbers do not follow the order of the
    // arguments: the fourth gives 2, the second 3 and the third 4.
    EXPECT_EQ(DomeinTekst(false, false, false, false), S("-1"));
    EXPECT_EQ(DomeinTekst(true, false, false, false), S("1"));
    EXPECT_EQ(DomeinTekst(false, false, false, true), S("2"));
    EXPECT_EQ(DomeinTekst(false, true, false, false), S("3"));
    EXPECT_EQ(DomeinTekst(false, false, true, false), S("4"));
    // An id of -1 means nothing chosen and adds no condition. With both at -1 the filter is empty,
    // and AND appears only between two conditions.
    EXPECT_EQ(LijstFilter(-1, -1), QString());
    EXPECT_EQ(LijstFilter(7701, -1), S("(IV_ID=7701)"));
    EXPECT_EQ(LijstFilter(-1, 12), S("(KL_ID=12)"));
    EXPECT_EQ(LijstFilter(7701, 12), S("(IV_ID=7701) AND (KL_ID=12)"));
    // Without points and maximum the text stays empty instead of showing a lone slash.
    EXPECT_EQ(Punten(QVariant(), QVariant()), QString());
    EXPECT_EQ(Punten(15.5, 20), S("15,5/20"));
}

// -------------------------------------------------------------- screens

class FichesTest : public ArtsassessTest
{
protected:
    FichesTest() : ArtsassessTest("DkoFichesTest") {}

    // The first three sheets are in the demo data; the last one is added by PrepareServer. Piano
    // and dance belong to teacher 5, the other two to teacher 3.
    static constexpr int cPianoFiche = 30301;
    static constexpr int cMuziekcultuurFiche = 30302;
    static constexpr int cDansFiche = 30303;
    static constexpr int cVorigJaarFiche = 30391;

    void PrepareServer() override
    {
        // The demo user is teacher 5 of the arts school.
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_ID <> 5"));
        // The other links were cleared first, so after this update teacher 5 is the only staff
        // member tied to a user. MIN keeps the subquery to one value when there are several
        // administrators.
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = (SELECT MIN(GB_ID) FROM GEBRUIKER WHERE GB_ADMIN = '+') "
               "WHERE PS_ID = 5"));
        // The second period is open too; the exam has no dates.
        Exec(S("INSERT INTO DKOPERIODEDATA (DPD_ID, DPD_INSTELLING_FK, DPD_SCHOOLJAAR_FK, DPD_PERIODE_FKP, DPD_VAN, "
               "DPD_TOT) SELECT 30391, 7702, 2, P_ID, '2026-09-01', '2027-06-30' FROM PARMTAB "
               "WHERE P_TYPE = 'DKEP' AND P_CODE = '03'"));
        // A sheet of last year's model, whose first period closed in June.
        Exec(S("INSERT INTO DKOEVALUATIEMODEL (DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, DEM_INSTELLING_FK, "
               "DEM_SCHOOLJAAR_FK) VALUES (30381, 'PIA', 'Piano vorig jaar', 7702, 1)"));
        // The rows go in from parent to child: model, part, criterion and then the sheet that
        // refers to the model.
        Exec(S("INSERT INTO DKOEVALUATIEVAK (DEV_ID, DEV_MODEL_FK, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE) "
               "VALUES (30382, 30381, 'TECH', 'Techniek', 10)"));
        // The period's id is looked up by type and code in PARMTAB, so the insert does not depend
        // on the number it has in the demo data.
        Exec(S("INSERT INTO DKOEVALUATIECRITERIUM (DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, "
               "DEC_VOLGORDE, DEC_TYPE, DEC_GEWICHT, DEC_FLAGS) SELECT 30383, 30382, P_ID, 'HOUD', 'Houding', 10, 0, "
               "20, 2 FROM PARMTAB WHERE P_TYPE = 'DKEP' AND P_CODE = '02'"));
        // The same period 02 gets dates for school year 1, ending on 30 June 2026. The sheet below
        // belongs to that year through its model, which lets the tests tell the sheet's own year
        // from the current one.
        Exec(S("INSERT INTO DKOPERIODEDATA (DPD_ID, DPD_INSTELLING_FK, DPD_SCHOOLJAAR_FK, DPD_PERIODE_FKP, DPD_VAN, "
               "DPD_TOT) SELECT 30392, 7702, 1, P_ID, '2025-09-01', '2026-06-30' FROM PARMTAB "
               "WHERE P_TYPE = 'DKEP' AND P_CODE = '02'"));
        // The sheet is given to teacher 3, so the lists of teacher 5 keep their two sheets.
        Exec(S("INSERT INTO DKOEVALUATIEFICHE (DEF_ID, DEF_INGERICHTVAK_FK, DEF_LEERKRACHT_FK, DEF_MODEL_FK, "
               "DEF_DKOVERIFICATIE_FK) VALUES (30391, 7701, 3, 30381, 14001)"));
    }

    // The fill-in screen of the sheet, opened as the teacher's list opens
    // it (not modally, so the test drives it).
    TDKOInvullenEvaluatieFicheForm* Invullen(TQumoDBForm* lijst, int fiche, bool controlePeriode)
    {
        // The screen is bound to the list's data source, so the list must stand on the sheet
        // before the screen is created.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("DEF_ID"), fiche));
        auto* form = dynamic_cast<TDKOInvullenEvaluatieFicheForm*>(
            Mgrdock::NewQumoForm(lijst, TDKOInvullenEvaluatieFicheForm::StaticClassName(), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        if (form)
            Doe([&] { form->Init(nullptr, controlePeriode); });
        return form;
    }

    // A fill-in screen on a sheet of its own (no list).
    TDKOInvullenEvaluatieFicheForm* Fiche(int fiche, bool controlePeriode = true)
    {
        // No data source is passed here, so there is no current row to take the sheet from.
        auto* form = dynamic_cast<TDKOInvullenEvaluatieFicheForm*>(
            Mgrdock::NewQumoForm(nullptr, TDKOInvullenEvaluatieFicheForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        // The sheet id has to be known before Init, which loads the screen for it.
        form->fraInvullen()->SetFicheID(fiche);
        Doe([&] { form->Init(nullptr, controlePeriode); });
        return form;
    }

    // Choosing a period builds the result controls anew for its criteria. Pointers to controls
    // found earlier must not be used after this call; look them up again with Control.
    static void KiesPeriode(TDKOEvaluatieResultaatFrame* frame, const char* code)
    {
        Doe([&] { frame->setPeriode(S(code)); });
    }

    QStringList Resultaten(int fiche)
    {
        // Each row reads code, period, points and text, with NULL shown as empty. Points fill the
        // third place, a list choice or a memo the fourth, and a criterion without a result has no
        // row at all.
        return Rows(S("SELECT DEC_CODE, P_CODE, COALESCE(CAST(DER_EVALUATIEPUNT AS VARCHAR(20)), ''), "
                      "COALESCE(DER_EVALUATIETEXT, '') FROM DKOEVALUATIERESULTAAT "
                      "JOIN DKOEVALUATIECRITERIUM ON DEC_ID = DER_EVALUATIECRITERIUM_FK "
                      "JOIN PARMTAB ON P_ID = DER_PERIODE_FKP WHERE DER_DKOEVALUATIEFICHE_FK = %1 "
                      "ORDER BY P_CODE, DEC_CODE")
                        .arg(fiche));
    }

    QString Totalen(int fiche)
    {
        // Reads total, maximum, jury total and jury maximum, with a dash for NULL. The numbers
        // come from SQL with a decimal point, unlike the comma in the widgets. The value(0) gives
        // an empty string if the sheet does not exist, so a comparison fails instead of crashing.
        return Rows(S("SELECT COALESCE(CAST(DEF_TOTAAL AS VARCHAR(20)), '-'), COALESCE(CAST(DEF_MAX AS VARCHAR(20)), '-'), "
                      "COALESCE(CAST(DEF_TOTAALJURY AS VARCHAR(20)), '-'), COALESCE(CAST(DEF_MAXJURY AS VARCHAR(20)), '-') "
                      "FROM DKOEVALUATIEFICHE WHERE DEF_ID = %1")
                        .arg(fiche))
            .value(0);
    }

    template <class T>
    static T* Control(TDKOEvaluatieResultaatFrame* frame, const char* naam)
    {
        // Looks for both the type and the name, so a criterion shown with another kind of control
        // is reported as missing too.
        auto* control = frame->findChild<T*>(S(naam));
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }
};

// Follows a teacher through one session: clear, enter and change results, save per period, then
// close with an unsaved change. The stored rows are compared only at the end, so they show the sum
// of all the steps.
TEST_F(FichesTest, MySheetsFilledInThroughTheWidgetsReachTheServer)
{
    auto* lijst = OpenFromMenu<TDKOMijnEvaluatieFichesForm>();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->LUInstelling()->GetLookupID(), cZonnedal);
    ASSERT_EQ(lijst->CDSFiches()->RecordCount(), 2) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_TRUE(lijst->CDSFiches()->Locate(S("DEF_ID"), cPianoFiche));

    // An ASSERT inside the handler leaves only the lambda, and a handler that never ran would fail
    // nothing. The flag proves afterwards that the screen really came up.
    bool getoond = false;
    // The first lambda opens the screen and is held up there while it is modal; the second one
    // works on the open screen in the meantime.
    Modaldialogs::WithModal<TDKOInvullenEvaluatieFicheForm>(
        [&] { Doe([&] { lijst->OpenFormLink(S("Invullen evaluatiefiche")); }); },
        [&](TDKOInvullenEvaluatieFicheForm& form) {
            getoond = true;
            TDKOEvaluatieResultaatFrame* frame = form.fraInvullen();
            EXPECT_EQ(frame->FicheID(), cPianoFiche);
            EXPECT_TRUE(frame->ControlePeriode());
            EXPECT_TRUE(frame->SBHerbereken()->isVisibleTo(&form));
            // No period chosen: every period but the default, read only.
            EXPECT_EQ(frame->Resultaat().Count(), 5);
            for (int i = 0; i < frame->Resultaat().Count(); ++i) {
                QWidget* control = frame->Resultaat().GetItem(i)->Control();
                // Line edits and memos have a read-only state; a combo box has none, so there the
                // control must be disabled.
                if (auto* edit = qobject_cast<QLineEdit*>(control))
                    EXPECT_TRUE(edit->isReadOnly()) << i;
                else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
                    EXPECT_TRUE(memo->isReadOnly()) << i;
                else
                    EXPECT_FALSE(control->isEnabled()) << i;
            }
            KiesPeriode(frame, "02");
            ASSERT_EQ(frame->Resultaat().Count(), 3);
            // The control names combine a prefix for the kind (ED for points, CB for a list, ME
            // for a memo) with the position of the criterion within the shown period, starting at
            // 0.
            auto* houding = Control<QLineEdit>(frame, "EDCriterium0");
            auto* vingers = Control<QLineEdit>(frame, "EDCriterium1");
            auto* inzet = Control<QComboBox>(frame, "CBCriterium2");
            EXPECT_EQ(houding->text(), S("15"));
            EXPECT_EQ(inzet->currentText(), S("G=Goed"));
            EXPECT_FALSE(houding->isReadOnly());
            EXPECT_FALSE(Enabled(&form, "AVerwerken")) << "nothing changed";

            // Three kinds of change in one go: clearing stored points, which must remove the row,
            // entering points where none were, and changing a list choice.
            houding->setText(QString());
            vingers->setText(S("12"));
            inzet->setCurrentIndex(inzet->findText(S("V=Voldoende")));
            ASSERT_TRUE(Enabled(&form, "AVerwerken"));
            Trigger(&form, "AVerwerken");
            // After a successful save the controls match the stored results again, so there is
            // nothing left to process.
            EXPECT_FALSE(Enabled(&form, "AVerwerken"));

            KiesPeriode(frame, "03");
            EXPECT_EQ(frame->Resultaat().Count(), 2) << FDialogs.Texts().join(u'|').toStdString() << frame->PeriodeID();
            auto* opmerkingen = Control<QPlainTextEdit>(frame, "MECriterium1");
            // The memo is used below, so the handler stops here without it, and closes the modal
            // screen first so that it does not stay open.
            if (opmerkingen == nullptr) {
                form.CloseForm();
                return;
            }
            EXPECT_FALSE(opmerkingen->isReadOnly());
            opmerkingen->setPlainText(S("Mooi legato"));
            Trigger(&form, "AVerwerken");
            // Escape clears a list's choice.
            KiesPeriode(frame, "02");
            // The control has to be fetched again because the period changed twice since the first
            // look-up. The text shows that the saved choice was read back.
            inzet = Control<QComboBox>(frame, "CBCriterium2");
            EXPECT_EQ(inzet->currentText(), S("V=Voldoende"));
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers the key at once, so the result can be checked on the next line
            // and the event may live on the stack.
            QCoreApplication::sendEvent(inzet, &escape);
            EXPECT_EQ(inzet->currentIndex(), -1);
            // Closing with the change asks; no keeps the row.
            FDialogs.ExpectQuestion(mrNo, S("gewijzigde gegevens"));
            // The answer to the question is set up beforehand, since CloseForm asks it before
            // returning.
            form.CloseForm();
        });
    ASSERT_TRUE(getoond);
    EXPECT_TRUE(FDialogs.Texts().contains(S(GewijzigdVraag))) << FDialogs.Texts().join(u'|').toStdString();
    // HOUD is gone because its points were cleared. INZET still has V=Voldoende: the choice
    // cleared with Escape was never saved.
    EXPECT_EQ(Resultaten(cPianoFiche), (QStringList{S("INZET|02||V=Voldoende"), S("VING|02|12|"),
                                                    S("OPM|03||Mooi legato")}));
    // The server's totals follow: only the fingers' points count now.
    EXPECT_EQ(Totalen(cPianoFiche), S("12|20|-|-"));
}

// Two kinds of wrong input behave differently. Points above the weight are found before anything
// is written; a text that is no number passes that check and fails only when its own row is
// written.
TEST_F(FichesTest, TheWeightStopsProcessingAndAWrongNumberKeepsTheRowsBeforeIt)
{
    auto* lijst = OpenFromMenu<TDKOMijnEvaluatieFichesForm>();
    ASSERT_NE(lijst, nullptr);
    auto* form = Invullen(lijst, cPianoFiche, true);
    ASSERT_NE(form, nullptr);
    TDKOEvaluatieResultaatFrame* frame = form->fraInvullen();
    KiesPeriode(frame, "02");
    auto* houding = Control<QLineEdit>(frame, "EDCriterium0");
    auto* vingers = Control<QLineEdit>(frame, "EDCriterium1");

    houding->setText(S("20,5"));
    Trigger(form, "AVerwerken");
    EXPECT_EQ(FDialogs.Last().Text, S("Maximum punten mag niet groter zijn dan 20"));
    EXPECT_EQ(Resultaten(cPianoFiche), (QStringList{S("HOUD|02|15|"), S("INZET|02||G=Goed")})) << "nothing stored";

    // HOUD now differs from the stored 15 and comes before the wrong VING, so it must be stored
    // although the processing stops at the next row.
    houding->setText(S("20"));
    vingers->setText(S("veel"));
    Trigger(form, "AVerwerken");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("veel"))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Resultaten(cPianoFiche), (QStringList{S("HOUD|02|20|"), S("INZET|02||G=Goed")}));
    // A pending row left in the data set would be sent along with the next save, so the failed one
    // has to be withdrawn.
    EXPECT_EQ(frame->CDSResultaat()->ChangeCount(), 0) << "the failed row is not left pending";
    EXPECT_TRUE(Enabled(form, "AVerwerken")) << "the wrong number is still there to mend";
    // After the repair only VING still has to be stored; together with the 20 points saved before,
    // that makes 39,5 of 40.
    vingers->setText(S("19,5"));
    Trigger(form, "AVerwerken");
    EXPECT_EQ(Totalen(cPianoFiche), S("39.5|40|-|-")) << Rows(S("SELECT DER_ID, DER_EVALUATIEPUNT FROM DKOEVALUATIERESULTAAT")).join(u' ').toStdString();
    form->CloseForm();
}

// Whether a period can be filled in depends on the dates stored for the school year of the sheet's
// model, and on whether the screen was opened with the period check.
TEST_F(FichesTest, PeriodDatesOfTheSheetsOwnSchoolYearDecide)
{
    auto* lijst = OpenFromMenu<TDKOMijnEvaluatieFichesForm>();
    ASSERT_NE(lijst, nullptr);
    // The exam has no dates: closed; the same period without the check is open.
    for (const bool controle : {true, false}) {
        auto* form = Invullen(lijst, cPianoFiche, controle);
        ASSERT_NE(form, nullptr);
        KiesPeriode(form->fraInvullen(), "04");
        form->CloseForm();
    }
    // Last year's sheet: its first period closed in June 2026, though this
    // year's is open.
    auto* vorig = Fiche(cVorigJaarFiche);
    KiesPeriode(vorig->fraInvullen(), "02");
    // Last year's model has one criterion, HOUD in period 02.
    ASSERT_EQ(vorig->fraInvullen()->Resultaat().Count(), 1);
    EXPECT_TRUE(Control<QLineEdit>(vorig->fraInvullen(), "EDCriterium0")->isReadOnly());
    vorig->CloseForm();
    // The same sheet and period without the check: the fields open although the dates have passed,
    // so the dates alone caused the lock above.
    auto* zonder = Fiche(cVorigJaarFiche, false);
    KiesPeriode(zonder->fraInvullen(), "02");
    EXPECT_FALSE(Control<QLineEdit>(zonder->fraInvullen(), "EDCriterium0")->isReadOnly());
    zonder->CloseForm();
    // A period of this year without dates closes for a sheet of this year.
    Exec(S("DELETE FROM DKOPERIODEDATA WHERE DPD_ID = 30391"));
    // A new screen is opened after the delete so that it works with the changed dates. Period 03
    // was open until then, which the test of the widgets relies on.
    auto* form = Fiche(cPianoFiche);
    KiesPeriode(form->fraInvullen(), "03");
    EXPECT_TRUE(Control<QLineEdit>(form->fraInvullen(), "EDCriterium0")->isReadOnly());
    EXPECT_TRUE(Control<QPlainTextEdit>(form->fraInvullen(), "MECriterium1")->isReadOnly());
    form->CloseForm();
}

TEST_F(FichesTest, OtherSheetsOfThePupilShowWithBit15AndTheScoreIsRecalculated)
{
    // Opened before the flag is set, as the reference: only the tab of the sheet itself.
    auto* zonder = Fiche(cPianoFiche);
    EXPECT_EQ(zonder->PCFiche()->count(), 1);
    EXPECT_EQ(zonder->PCFiche()->tabText(0), S("Invullen"));
    zonder->CloseForm();

    // 32768 is 2 to the power 15. Adding it sets the bit only because it was clear, as the single
    // tab above shows; a second addition would carry into the next bit.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = IS_FLAGS + 32768 WHERE IS_ID = 7702"));
    auto* form = Fiche(cPianoFiche);
    // Ella's music culture sheet (same domain); last year's sheet too.
    ASSERT_EQ(form->PCFiche()->count(), 3);
    // The tabs and frames of the other sheets get their names from the sheet id: _30302 for the
    // tab and fra_30302 for the frame in it.
    auto* tab = form->PCFiche()->findChild<QWidget*>(S("_30302"));
    ASSERT_NE(tab, nullptr);
    const QString leraar = Value(S("SELECT PS_NAAM FROM PERSONEEL WHERE PS_ID = 3")).toString();
    // The tab is labelled with the teacher's name and the subject, joined by a slash.
    EXPECT_EQ(form->PCFiche()->tabText(form->PCFiche()->indexOf(tab)), leraar + S("/Algemene muziekcultuur"));
    auto* ander = tab->findChild<TDKOEvaluatieResultaatFrame*>(S("fra_30302"));
    ASSERT_NE(ander, nullptr);
    EXPECT_TRUE(ander->IsReadOnly());
    KiesPeriode(ander, "02");
    EXPECT_EQ(ander->FicheID(), cMuziekcultuurFiche);
    EXPECT_EQ(ander->CDSHeader()->FieldByName(S("DEF_ID"))->AsInteger(), cMuziekcultuurFiche);
    // Period 02 is open for this year, so it is not the dates that lock the field: another sheet
    // can only be looked at here.
    EXPECT_TRUE(Control<QLineEdit>(ander, "EDCriterium0")->isReadOnly());
    // Changing the sheet's own period rebuilds the tabs.
    KiesPeriode(form->fraInvullen(), "02");
    EXPECT_EQ(form->PCFiche()->count(), 3);

    // Job 291 recomputes the totals and "Score:" shows them.
    Exec(S("UPDATE DKOEVALUATIEFICHE SET DEF_TOTAAL = 1, DEF_MAX = 1 WHERE DEF_ID = 30301"));
    // The totals were made wrong behind the screen's back. Reading the header again shows the
    // stored 1/1, which proves that the later 15/20 comes from the recalculation and not from an
    // old display.
    form->fraInvullen()->HeaderOpnieuw();
    EXPECT_EQ(form->fraInvullen()->ScoreLabel()->text(), S("Score:"));
    EXPECT_EQ(form->fraInvullen()->findChild<QLabel*>(S("LBDEF_PUNTEN"))->text(), S("1/1"));
    // Only HOUD has points, 15 with weight 20; VING has no result and does not add to the maximum.
    Doe([&] { form->fraInvullen()->SBHerbereken()->click(); });
    EXPECT_EQ(form->fraInvullen()->findChild<QLabel*>(S("LBDEF_PUNTEN"))->text(), S("15/20"));
    EXPECT_EQ(Totalen(cPianoFiche), S("15|20|-|-"));
    form->CloseForm();
}

// One button both fetches and clears. While the list is shown, the fields that determined it are
// locked and the filters are open; after clearing it is the other way round.
TEST_F(FichesTest, TheStaffScreenLocksInstitutionAndTeacherWhileItsListShows)
{
    auto* form = OpenFromMenu<TDKOPersoneelEvaluatieFichesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    // The institution is already filled in, so the teacher is the last thing needed to enable the
    // button.
    Doe([&] { form->LULeerkracht()->SetLookupID(5); });
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    Doe([&] { form->BOphalen()->click(); });
    EXPECT_EQ(form->CDSFiches()->RecordCount(), 2);
    EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
    EXPECT_FALSE(form->LUInstelling()->isEnabled());
    EXPECT_FALSE(form->LULeerkracht()->isEnabled());
    EXPECT_TRUE(form->LUVak()->isEnabled() && form->CBAfgewerkt()->isEnabled());

    // A subject filters the list and hides its column.
    Doe([&] { form->LUVak()->SetLookupID(7702); });
    // Here 7702 is the id of a subject, not of the institution with the same number. With one
    // subject chosen, its column would hold the same value in every row and is hidden.
    EXPECT_EQ(form->CDSFiches()->RecordCount(), 1);
    EXPECT_FALSE(form->CDSFiches()->FieldByName(S("IV_NAAMGEBRUIKER"))->Visible());
    // "Afgewerkt" with the first period: the dance sheet's coordination is
    // no "finished once filled in" criterion.
    Doe([&] { form->LUVak()->SetLookupID(-1); });
    Doe([&] { form->CBAfgewerkt()->setChecked(true); });
    EXPECT_TRUE(form->LUPeriode()->isEnabled());
    // The period completes the finished filter, and only then can the list come from the other
    // provider, which supplies DEF_AFGEWERKT.
    Doe([&] { form->LUPeriode()->SetLookupID(Periode("02")); });
    EXPECT_EQ(form->CDSFiches()->ProvName(), S("DSPDKOPersoneelAfgewerkteEvaluatieFiches"));
    EXPECT_TRUE(form->CDSFiches()->FieldByName(S("DEF_AFGEWERKT"))->Visible());
    EXPECT_FALSE(form->CDSFiches()->Lookup(S("DEF_ID"), cDansFiche, S("DEF_AFGEWERKT")).toBool());
    // Unticking goes back to the normal list.
    Doe([&] { form->CBAfgewerkt()->setChecked(false); });
    EXPECT_EQ(form->CDSFiches()->ProvName(), S("DSPDKOPersoneelEvaluatieFiches"));
    EXPECT_FALSE(form->CDSFiches()->FieldByName(S("DEF_AFGEWERKT"))->Visible());

    Doe([&] { form->BOphalen()->click(); });
    // Clearing closes the data set instead of filtering it to nothing.
    EXPECT_FALSE(form->CDSFiches()->Active());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->LUInstelling()->isEnabled() && form->LULeerkracht()->isEnabled());
    // The expression must be false as a whole, so both the subject and the finished box have to be
    // disabled.
    EXPECT_FALSE(form->LUVak()->isEnabled() || form->CBAfgewerkt()->isEnabled());
}

// The job's rows in JOBDATA are followed through the whole life of the screen: prepared when
// fetching, prepared again for a filter, unticked, printed and removed at closing.
TEST_F(FichesTest, APrintWithNothingTickedStillSendsTheJobAndClosingCleansIt)
{
    auto* form = OpenFromMenu<TDKOAfdrukEvaluatieFichesForm>();
    ASSERT_NE(form, nullptr);
    Doe([&] { form->LULeerkracht()->SetLookupID(5); });
    Doe([&] { form->BOphalen()->click(); });
    // -1 means that no job has been prepared. The queries below need a real id, so the test stops
    // here without one.
    ASSERT_NE(form->JobID(), -1);
    EXPECT_EQ(form->BOphalen()->text(), S("Lee&gmaken"));
    EXPECT_EQ(form->CDSFiches()->RecordCount(), 2);
    // The job holds one row per sheet in the list.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 303 AND J_JOBID = %1").arg(form->JobID())).toInt(), 2);
    // The subject prepares the job again for that subject.
    Doe([&] { form->LUVak()->SetLookupID(7701); });
    // JobID is asked again and not remembered, so the check also holds if the preparation took a
    // new id.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 303 AND J_JOBID = %1").arg(form->JobID())).toInt(), 1);
    // Back to all subjects before the ticks are cleared, so that both sheets take part in the
    // print.
    Doe([&] { form->LUVak()->SetLookupID(-1); });
    Trigger(form, "ANietsSelecteren");
    QStringList params;
    const QString tekst = Afdruk(form, "Evaluatiefiches", &params);
    EXPECT_TRUE(params.contains(S("j_jobid=%1").arg(form->JobID()))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("is_id=7702")) && params.contains(S("ps_id=5")));
    // A tick is stored as a plus sign in J_BOOLEAN1. None may be left on the server, which shows
    // that the change on screen was sent before the report was made.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 303 AND J_BOOLEAN1 = '+'")).toInt(), 0)
        << "the ticks went to the server first";
    EXPECT_TRUE(tekst.contains(S("Vermeulen"))) << tekst.toStdString();
    // The id is kept because the form no longer exists when the rows are counted.
    const int job = form->JobID();
    form->CloseForm();
    // The count comes after both closing and deleting the form, so it sees the state once the
    // screen is completely gone.
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(FichesTest, EveryListOpensOnTheDemoSchool)
{
    auto* niet = OpenFromMenu<TDKONietAfgewerkteEvaluatieFichesForm>();
    ASSERT_NE(niet, nullptr);
    // The school year is filled in by the screen itself; only the period is left to choose before
    // the button opens.
    EXPECT_EQ(niet->LUSchooljaar()->GetLookupID(), 2);
    EXPECT_FALSE(niet->BOphalen()->isEnabled());
    Doe([&] { niet->LUPeriode()->SetLookupID(Periode("02")); });
    ASSERT_TRUE(niet->BOphalen()->isEnabled());
    Doe([&] { niet->BOphalen()->click(); });
    // No sheet has a "finished once filled in" criterion of the first period.
    EXPECT_EQ(niet->CDSFiches()->RecordCount(), 3);
    EXPECT_EQ(niet->BOphalen()->text(), S("&Leegmaken"));
    QStringList params;
    const QString tekst = Afdruk(niet, "Overzicht niet afgewerkte evaluatiefiches", &params);
    EXPECT_TRUE(tekst.contains(S("Vermeulen"))) << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("P_ID=%1").arg(Periode("02"))));
    const QString perVak = Afdruk(niet, "Niet afgewerkte evaluatiefiches per LK/Vak", &params);
    EXPECT_TRUE(perVak.contains(S("Danstechniek"))) << perVak.toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=7702")) && params.contains(S("SJ_ID=2")));
    // On this screen clearing the list also resets the chosen period to -1, so the user has to
    // choose again before fetching.
    Doe([&] { niet->BOphalen()->click(); });
    EXPECT_EQ(niet->LUPeriode()->GetLookupID(), -1);
    EXPECT_EQ(niet->BOphalen()->text(), S("&Ophalen"));

    auto* mijn = OpenFromMenu<TDKOMijnEvaluatieFichesForm>();
    ASSERT_NE(mijn, nullptr);
    const QString lijst = Afdruk(mijn, "Leerlingen met evaluatiefiche", &params);
    EXPECT_TRUE(lijst.contains(S("Vermeulen")) && lijst.contains(S("Van den Broeck"))) << lijst.toStdString();
    // No teacher was chosen on this screen: the 5 comes from the staff member tied to the
    // logged-in user in PrepareServer.
    EXPECT_TRUE(params.contains(S("PS_ID=5")) && params.contains(S("IS_ID=7702")));
}

} // namespace

namespace {

// Adds what the pupil's screen needs to the sheets of FichesTest; the fixture is separate so that
// the extra employment does not reach the other tests.
class LeerlingFichesTest : public FichesTest
{
protected:
    void PrepareServer() override
    {
        // The override replaces the base version, so it has to be called explicitly, or last
        // year's sheet and the link to teacher 5 would be missing.
        FichesTest::PrepareServer();
        // Staff member 3 also teaches at the arts school.
        Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) "
               "VALUES (30393, 3, 7702, 7702, '2020-09-01', NULL)"));
    }
};

TEST_F(LeerlingFichesTest, APupilsSheetsFollowTheDomainButtonsAndTheTeacherCanChange)
{
    // The pupil list's row the screen follows: Ella at the arts school.
    TQumoClientDataSet leerling;
    // The field definitions have to be complete before CreateDataSet, which builds the empty data
    // set in memory from them.
    leerling.FieldDefs().Add(S("SC_ID"), TFieldType::ftInteger);
    leerling.FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
    leerling.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    leerling.FieldDefs().Add(S("IS_FLAGS"), TFieldType::ftInteger);
    leerling.CreateDataSet();
    leerling.Append();
    leerling.FieldByName(S("SC_ID"))->SetValue(7702);
    leerling.FieldByName(S("IS_ID"))->SetValue(7702);
    leerling.FieldByName(S("LL_ID"))->SetValue(13);
    // The same 224 as in the rules test: every domain but Beeldend, which decides below which
    // buttons are enabled.
    leerling.FieldByName(S("IS_FLAGS"))->SetValue(224);
    leerling.Post();
    TDataSource bron;
    // The data source only points to the data set and the screen to the data source. Both live on
    // the stack of the test, so the screen has to be gone before the test ends.
    bron.SetDataSet(&leerling);
    auto* form = dynamic_cast<TDKOLeerlingEvaluatieFichesForm*>(
        Mgrdock::NewQumoForm(nullptr, TDKOLeerlingEvaluatieFichesForm::StaticClassName(), &bron));
    ASSERT_NE(form, nullptr);
    // No button is down at first, so the list is not limited to a domain.
    EXPECT_EQ(form->Domein(), S("-1"));
    EXPECT_FALSE(form->DomeinKnop('B')->isEnabled());
    EXPECT_TRUE(form->DomeinKnop('M')->isEnabled() && form->DomeinKnop('W')->isEnabled() &&
                form->DomeinKnop('D')->isEnabled());
    // The list follows the pupil and not the teacher: the sheets of teachers 5 and 3 stand side by
    // side.
    EXPECT_EQ(form->CDSFiches()->RecordCount(), 3) << "this year's two sheets and last year's";
    EXPECT_FALSE(form->CanInsert());
    EXPECT_NE(form->findChild<QLabel*>(S("LBNota"))->text().indexOf(S("dezelfde te zijn")), -1);

    Doe([&] { form->DomeinKnop('D')->click(); });
    EXPECT_EQ(form->Domein(), S("2"));
    EXPECT_EQ(form->CDSFiches()->RecordCount(), 0) << "Ella takes no dance";
    // At most one domain is down.
    Doe([&] { form->DomeinKnop('M')->click(); });
    EXPECT_FALSE(form->DomeinKnop('D')->isChecked());
    EXPECT_EQ(form->Domein(), S("3"));
    EXPECT_EQ(form->CDSFiches()->RecordCount(), 3);

    // Another teacher for the piano sheet.
    ASSERT_TRUE(form->CDSFiches()->Locate(S("DEF_ID"), cPianoFiche));
    // The data set is put in edit state first, so that the teacher chosen in the look-up lands in
    // the located row; Post then stores it. Teacher 3 can be chosen here thanks to the employment
    // added in PrepareServer.
    Doe([&] {
        form->CDSFiches()->Edit();
        form->LULeerkracht()->SetLookupID(3);
        form->CDSFiches()->Post();
    });
    // Asked from the server, because the data set would show the new teacher even if the update
    // had been refused.
    EXPECT_EQ(Value(S("SELECT DEF_LEERKRACHT_FK FROM DKOEVALUATIEFICHE WHERE DEF_ID = 30301")).toInt(), 3)
        << FDialogs.Texts().join(u'|').toStdString();
    QStringList params;
    const QString tekst = Afdruk(form, "Details evaluatiefiche", &params);
    EXPECT_TRUE(tekst.contains(S("Piano"))) << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=7702"))) << params.join(u'|').toStdString();
    form->CloseForm();
    // Deleted before bron and leerling go out of scope, as the screen still refers to them.
    delete form;
}

TEST_F(LeerlingFichesTest, TheFillInScreensPrintsCarryTheSheetAndPeriod)
{
    auto* form = Fiche(cPianoFiche);
    // The period has to be chosen before printing, because the reports take their P_ID from the
    // screen.
    KiesPeriode(form->fraInvullen(), "02");
    // Both reports must show G=Goed: the choice for INZET lies in period 02, the chosen one, so it
    // belongs to the selected period as well as to all periods. Both also receive the same three
    // parameters, the period included.
    for (const char* rapport : {"Resultaten alle periodes", "Resultaten geselecteerde periode"}) {
        QStringList params;
        const QString tekst = Afdruk(form, rapport, &params);
        EXPECT_TRUE(tekst.contains(S("G=Goed"))) << rapport << ": " << tekst.toStdString();
        EXPECT_TRUE(params.contains(S("IS_ID=7702")) && params.contains(S("DEF_ID=30301")) &&
                    params.contains(S("P_ID=%1").arg(Periode("02"))))
            << params.join(u'|').toStdString();
    }
    form->CloseForm();
}

} // namespace
