// The dialogs a class enrolment on the courses page opens: the choice among
// the class's organised training variants and its memos.

#include "Dlgvwoiwklasmemo.h"
#include "Dlgvwoselectopleiding.h"
#include "Fravwocursussen.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Clicks the button of the modal dialog once it shows.
void KlikStraks(const char* button)
{
    QTimer::singleShot(0, [button] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* knop = modal->findChild<QPushButton*>(S(button));
        ASSERT_NE(knop, nullptr) << button;
        knop->click();
    });
}

TOplObjectList& Opleidingen()
{
    static TOplObjectList lijst;
    if (lijst.Count() == 0) {
        lijst.AddOpl(new TOplObject(7705, 97402, S("NT2 Richtgraad 2"), S("NT2R2")));
        lijst.AddOpl(new TOplObject(7703, 97401, S("NT2 Richtgraad 1"), S("NT2R1")));
    }
    return lijst;
}

TEST(Vwoselectopleiding, OneRowPerTrainingVariantAndTheIdUnderTheCursor)
{
    TVWOSelectOpleidingForm dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Selecteer opleiding"));
    EXPECT_EQ(dialog.CIOID(), -1);
    dialog.SLSelectOpleiding = &Opleidingen();
    dialog.fillOpleidingen();
    TQumoClientDataSet* rijen = dialog.CDSOpleidingen();
    ASSERT_EQ(rijen->RecordCount(), 2);
    // The list is sorted on the id.
    EXPECT_EQ(dialog.CIOID(), 7703);
    EXPECT_EQ(rijen->FieldByName(S("Opleiding"))->AsString(), S("NT2 Richtgraad 1"));
    EXPECT_FALSE(rijen->FieldByName(S("Id"))->Visible());
    rijen->Next();
    EXPECT_EQ(dialog.CIOID(), 7705);
    // Filled again: the same rows, not twice.
    dialog.fillOpleidingen();
    EXPECT_EQ(rijen->RecordCount(), 2);
}

TEST(Vwoselectopleiding, TheChoiceIsMinusOneUnlessOk)
{
    KlikStraks("BOK");
    EXPECT_EQ(KiesOpleiding(Opleidingen()), 7703);
    KlikStraks("BAnnuleren");
    EXPECT_EQ(KiesOpleiding(Opleidingen()), -1);
}

TEST(Vwoiwklasmemo, ShowsTheClassCodeAndTheMemoUnderTheCursor)
{
    TVWOIWKlasMemoForm dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Klasmemo's"));
    dialog.SetMemos(S("NT2A1-26"), {{S("Boeken"), S("Breng uw boeken mee.")}, {S("Lokaal"), S("Lokaal B12")}});
    EXPECT_EQ(dialog.findChild<QLabel*>(S("LBKlas"))->text(), S("NT2A1-26"));
    auto* memo = dialog.findChild<QPlainTextEdit*>(S("MMemo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), S("Breng uw boeken mee."));
    TQumoClientDataSet* memos = dialog.CDSVWOIWKlasMemo();
    memos->Next();
    EXPECT_EQ(memo->toPlainText(), S("Lokaal B12"));
    // What is typed is not kept.
    memo->setPlainText(S("iets anders"));
    memos->First();
    EXPECT_EQ(memos->FieldByName(S("VKM_MEMO"))->AsString(), S("Breng uw boeken mee."));
    EXPECT_EQ(memo->toPlainText(), S("Breng uw boeken mee."));
    KlikStraks("BOK");
    ToonKlasMemos(S("NT2A1-26"), {{S("Boeken"), S("Breng uw boeken mee.")}});
}

} // namespace
