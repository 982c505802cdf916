// The lesson-moment editors of the planner: the dialog's choice, key filter
// and Ok rule, the values read and written, and the items drawn from the
// moments of both kinds.
#include "Dlgosplesmoment.h"
#include "Dlgvwolesmoment.h"

#include "pupils/Osplesmoment.h"
#include "pupils/Vwolesmoment.h"
#include "rtl/Datetime.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A bare time without a day; the item's start and end take their day from Lesdag.
TDateTime Time(int h, int m)
{
    return Sysutils::EncodeTime(h, m, 0, 0);
}

// Sends key presses one by one, since setText would go past the key filter under test. Only the
// event's text carries the character; the key code stays 0. sendEvent delivers at once, so the
// edit's text can be checked directly afterwards.
void Type(QLineEdit* edit, const QString& text)
{
    edit->clear();
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
}

class LesMoment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Momenten.OnGetIngModuleVarOmschrijving = [](int id, QString& text) {
            text = id == 10 ? QStringLiteral("Tien") : id == 9 ? QStringLiteral("Negen") : QString();
        };
        Moment = Momenten.Add();
        Moment->SetLesdag(Sysutils::QDateToDateTime(QDate(2025, 10, 7)));
        Moment->SetTrimester(2);
        Moment->SetVanuur(Time(18, 30));
        Moment->SetTotUur(Time(21, 45));
        Moment->SetUren(Currency::FromDouble(3.25));
        Moment->SetIngModuleVarID(9);
    }

    TVWOLEsMomenten Momenten;
    TVWOLesMoment* Moment = nullptr;
};

} // namespace

TEST_F(LesMoment, TheChoiceIsSortedByIdTextAndHiddenWithOneModule)
{
    TVWOLesMomentDialoog dialog;
    dialog.AddModule(9, QStringLiteral("Negen"));
    dialog.AddModule(10, QStringLiteral("Tien"));
    dialog.RebuildModules();
    ASSERT_EQ(dialog.CBKeuze->count(), 2);
    // The ids are compared as text: "10" comes before "9" because 1 sorts before 9, so Tien is
    // first although 9 was added first.
    EXPECT_EQ(dialog.CBKeuze->itemText(0), QStringLiteral("Tien"));
    EXPECT_EQ(dialog.CBKeuze->itemText(1), QStringLiteral("Negen"));
    EXPECT_EQ(dialog.GetID(0), 10);
    // An index outside the list gives -1, the same value that stands for no module.
    EXPECT_EQ(dialog.GetID(5), -1);
    EXPECT_FALSE(dialog.PKeuze->isHidden());
    dialog.ReadLesMoment(*Moment);
    EXPECT_EQ(dialog.CBKeuze->currentText(), QStringLiteral("Negen"));
    EXPECT_TRUE(dialog.BOk->isEnabled());
    // Two modules: one must be chosen.
    dialog.CBKeuze->setCurrentIndex(-1);
    EXPECT_FALSE(dialog.BOk->isEnabled());

    dialog.ClearModules();
    dialog.AddModule(9, QStringLiteral("Negen"));
    dialog.RebuildModules();
    EXPECT_TRUE(dialog.PKeuze->isHidden());
    Moment->SetIngModuleVarID(-1);
    dialog.ReadLesMoment(*Moment);
    EXPECT_EQ(dialog.CBKeuze->currentIndex(), -1);
    // With one module the choice is hidden, so an empty choice must not block Ok; the user would
    // have no way to fill it.
    EXPECT_TRUE(dialog.BOk->isEnabled());
    dialog.WriteLesmoment(*Moment);
    // The sole module is not filled in on writing: a moment without one stays without.
    EXPECT_EQ(Moment->IngModuleVarID(), -1);
}

TEST_F(LesMoment, HoursFollowTheUsersDecimalSeparatorAndTheKeyFilter)
{
    TVWOLesMomentDialoog dialog;
    // No modules were added, so Ok depends on the other fields alone.
    dialog.RebuildModules();
    dialog.ReadLesMoment(*Moment);
    EXPECT_EQ(dialog.MEVan->text(), QStringLiteral("18:30"));
    EXPECT_EQ(dialog.EUren->text(), QStringLiteral("3,25"));
    EXPECT_EQ(dialog.CBTrimester->currentText(), QStringLiteral("2"));
    // Letters are dropped; digits, "," and "." pass.
    Type(dialog.EUren, QStringLiteral("1a,5x"));
    EXPECT_EQ(dialog.EUren->text(), QStringLiteral("1,5"));
    EXPECT_TRUE(dialog.BOk->isEnabled());
    dialog.WriteLesmoment(*Moment);
    EXPECT_EQ(Moment->Uren(), Currency::FromDouble(1.5));
    // "1.5" passes the filter but is no number with a decimal comma.
    Type(dialog.EUren, QStringLiteral("1.5"));
    EXPECT_EQ(dialog.EUren->text(), QStringLiteral("1.5"));
    EXPECT_FALSE(dialog.BOk->isEnabled());
    // Stored rounded to four decimals.
    Type(dialog.EUren, QStringLiteral("1,234567"));
    dialog.WriteLesmoment(*Moment);
    // Currency counts in ten-thousandths: 1,234567 is 12345.67 of them, rounded to 12346.
    EXPECT_EQ(Moment->Uren().Raw(), 12346);
}

TEST_F(LesMoment, AStartAt0000KeepsOkDisabled)
{
    TVWOLesMomentDialoog dialog;
    dialog.RebuildModules();
    dialog.ReadLesMoment(*Moment);
    EXPECT_TRUE(dialog.BOk->isEnabled());
    // 00:00 counts as not filled in, although it is a valid time. Each field is put right before
    // the next is spoilt, so each refusal has one cause.
    dialog.MEVan->setText(QStringLiteral("00:00"));
    EXPECT_FALSE(dialog.BOk->isEnabled());
    dialog.MEVan->setText(QStringLiteral("08:00"));
    EXPECT_TRUE(dialog.BOk->isEnabled());
    dialog.METot->setText(QStringLiteral("25:00"));
    EXPECT_FALSE(dialog.BOk->isEnabled());
    dialog.METot->setText(QStringLiteral("10:15"));
    dialog.CBTrimester->setCurrentIndex(-1);
    EXPECT_FALSE(dialog.BOk->isEnabled());
}

TEST_F(LesMoment, TheItemOfAnAdultEducationMoment)
{
    TPlannerItem item;
    item.Object = Moment;
    item.Text << QStringLiteral("oud");
    // Works on the item and its moment, with no editor or dialog made. The old line oud is gone
    // afterwards: Text is rebuilt and not added to, so redrawing an item does not pile up lines.
    TVWOLesMomentEditor::SetPlannerItemProps(item);
    EXPECT_EQ(item.Caption, QStringLiteral("18:30 - 21:45"));
    EXPECT_EQ(item.Text, (QStringList{QStringLiteral("<p>Modules: Negen</p>"), QStringLiteral("<p>Lestijden: 3,25</p>")}));
    // The hint repeats the caption and the text as plain lines, without the paragraph tags.
    EXPECT_EQ(item.Hint, QStringLiteral("18:30 - 21:45\nModules: Negen\nLestijden: 3,25"));
    EXPECT_FALSE(item.Hatched);
    EXPECT_EQ(item.ItemStart, QDateTime(QDate(2025, 10, 7), QTime(18, 30)));
    EXPECT_EQ(item.ItemEnd, QDateTime(QDate(2025, 10, 7), QTime(21, 45)));
    Moment->SetVervalt(true);
    // Without a module the Modules line is left out altogether, not shown empty.
    Moment->SetIngModuleVarID(-1);
    TVWOLesMomentEditor::SetPlannerItemProps(item);
    EXPECT_EQ(item.Text, (QStringList{QStringLiteral("<p>Lestijden: 3,25</p>"), QStringLiteral("<p>Valt weg</p>")}));
    EXPECT_TRUE(item.Hatched);
}

TEST_F(LesMoment, ThePlannerOpensTheEditorInOrderAndRedrawsTheItem)
{
    TQumoPlanner planner;
    TVWOLesMomentEditor editor;
    editor.Choices() << QStringLiteral("9=Negen") << QStringLiteral("10=Tien") << QStringLiteral("zonder id");
    planner.SetItemEditor(&editor);
    TPlannerItem* item = planner.AddItem();
    item->Object = Moment;
    TVWOLesMomentEditor::SetPlannerItemProps(*item);
    // Set up before OpenItem because that call runs the dialog and returns only when it is closed.
    // The timer fires inside the dialog's own event loop, and the click on Ok at the end lets
    // OpenItem return.
    QTimer::singleShot(0, [&editor] {
        TVWOLesMomentDialoog* dialog = editor.Dialoog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Les op "));
        // A line without "=" stands for id -1; "-1" sorts first.
        EXPECT_EQ(dialog->CBKeuze->itemText(0), QStringLiteral("zonder id"));
        dialog->CBKeuze->setCurrentIndex(dialog->CBKeuze->findText(QStringLiteral("Tien")));
        dialog->CBVervalt->setChecked(true);
        dialog->BOk->click();
    });
    planner.OpenItem(item);
    EXPECT_EQ(Moment->IngModuleVarID(), 10);
    EXPECT_TRUE(Moment->Vervalt());
    EXPECT_TRUE(item->Hatched);
    // The item shows Tien without another call to SetPlannerItemProps here, so OpenItem redraws
    // it, and does so after the new module is written to the moment.
    EXPECT_EQ(item->Text.first(), QStringLiteral("<p>Modules: Tien</p>"));
}

// Moments of this kind carry a lesson number, a class unit in place of a module, and a
// one-character code in place of the yes/no Vervalt.
TEST(OSPLesMoment, TheOlderDialogAndItem)
{
    TOSPLEsMomenten momenten;
    momenten.OnGetKlasEenheidOmschrijving = [](int id, QString& text) {
        text = id == 4 ? QStringLiteral("Frans 1") : QString();
    };
    TOSPLesMoment* moment = momenten.Add();
    moment->SetLesdag(Sysutils::QDateToDateTime(QDate(2025, 10, 8)));
    moment->SetLesmoment(12);
    moment->SetTrimester(1);
    moment->SetVanuur(Time(9, 0));
    moment->SetTotUur(Time(12, 0));
    moment->SetUren(Currency::FromDouble(3));
    moment->SetKlaseenheidID(4);

    TOSPLesMomentDialoog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lesmoment op "));
    dialog.AddEenheid(4, QStringLiteral("Frans 1"));
    dialog.RebuildEenheden();
    dialog.ReadLesMoment(*moment);
    EXPECT_EQ(dialog.ELesmoment->text(), QStringLiteral("12"));
    EXPECT_EQ(dialog.EVervalt->text(), QString());
    EXPECT_TRUE(dialog.BOk->isEnabled());
    // The lesson's number is required and key-filtered like the hours.
    Type(dialog.ELesmoment, QStringLiteral("x"));
    // Type clears the field first, so a refused x leaves it empty, and an empty number blocks Ok.
    EXPECT_EQ(dialog.ELesmoment->text(), QString());
    EXPECT_FALSE(dialog.BOk->isEnabled());
    Type(dialog.ELesmoment, QStringLiteral("13"));
    EXPECT_TRUE(dialog.BOk->isEnabled());
    dialog.EVervalt->setText(QStringLiteral("Z"));
    dialog.WriteLesmoment(*moment);
    EXPECT_EQ(moment->Lesmoment(), 13);
    EXPECT_EQ(moment->Vervalt(), QLatin1Char('Z'));
    // The only class unit is taken without a choice shown.
    EXPECT_EQ(moment->KlaseenheidID(), 4);
    dialog.EVervalt->clear();
    dialog.WriteLesmoment(*moment);
    // An emptied code is stored as a space, and the item drawn from it below is not hatched.
    EXPECT_EQ(moment->Vervalt(), QLatin1Char(' '));

    TPlannerItem item;
    item.Object = moment;
    TOSPLesMomentEditor::SetPlannerItemProps(item);
    // 13 and not 12, because the dialog has written the number typed above. The hours below are
    // shown with two decimals, 3,00.
    EXPECT_EQ(item.Caption, QStringLiteral("13:  09:00 - 12:00"));
    EXPECT_EQ(item.Text, (QStringList{QStringLiteral("<p>Eenheid: Frans 1</p>"), QStringLiteral("<p>Lesuren: 3,00</p>")}));
    EXPECT_FALSE(item.Hatched);
    // With a code set, the item is hatched and gets a last line naming the code.
    moment->SetVervalt(QLatin1Char('S'));
    TOSPLesMomentEditor::SetPlannerItemProps(item);
    EXPECT_EQ(item.Text.last(), QStringLiteral("<p>Valt weg code: S</p>"));
    EXPECT_TRUE(item.Hatched);
}
