// Bound controls read and write a job-data row on the embedded test server.
#include "widgets/Dbcontrols.h"
#include "widgets/Dbspinedit.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Testserver.h"
#include "comn/Qumoutils.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Both rows the fixture appends get this job number, and each reading dataset asks for it through
// the J_JOBID parameter. Rows posted under another number would not come back in FData or in the
// fresh dataset of OnServer.
constexpr int kJob = 4711;

// Keys as the user types them: each character pressed in the widget.
void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        // The event has key code 0 and carries the character as its text, so a widget under test
        // must work from the text, not from a key code. sendEvent delivers straight to the widget
        // and returns once it is handled: no focus or window is needed, and the next character
        // finds the widget already updated.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

void ClearText(QLineEdit* edit)
{
    // With everything selected, one Delete key empties the line. It goes through key handling as a
    // user's edit would, not through a call that sets the text from code.
    edit->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(edit, &del);
}

void LeaveWidget(QWidget* widget)
{
    // The focus-out event is handed directly to the widget, so its leave handling has run by the
    // time this returns and the caller can look at the field at once. The widget need not have had
    // the focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &out);
}

// Each test gets a fresh server with two posted rows of one job and the cursor on the first.
// Members are destroyed in reverse order of declaration, which matters here: FSource goes before
// the FData it points to, FData before FServer, and FDialogs last. Controls are locals of the test
// bodies, so they are gone before any of these.
class DbControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This has to come before the first use of a dataset: FData and the check dataset are
        // given a name but no connection, so they depend on the default server.
        FServer.MakeDefault();
        FData.SetIDField(QStringLiteral("J_ID"));
        // There is no separate Open call; asking for the job's rows is what makes FData ready for
        // the appends below.
        FData.RefreshParam(QStringLiteral("J_JOBID"), kJob);
        // Two rows let a test scroll away and back. J_TEXT1 becomes "rij 1" and "rij 2"; the
        // fields not set here stay null, and several tests start from that null.
        for (int i = 0; i < 2; ++i) {
            FData.Append();
            FData.FieldByName(QStringLiteral("J_JOBID"))->SetAsInteger(kJob);
            FData.FieldByName(QStringLiteral("J_JOBTYPE"))->SetAsInteger(1);
            FData.FieldByName(QStringLiteral("J_TEXT1"))->SetAsString(QStringLiteral("rij %1").arg(i + 1));
            FData.Post();
        }
        // After the loop the cursor stands on the second row, while the tests expect to begin on
        // "rij 1".
        FData.First();
    }

    // The first row as the server has it now.
    QVariant OnServer(const QString& field)
    {
        // A second dataset reads the rows from the server at the moment of the call. An edit that
        // sits in FData without being posted therefore does not show up here.
        TQumoClientDataSet check(QStringLiteral("DSPJobData"));
        check.RefreshParam(QStringLiteral("J_JOBID"), kJob);
        // The row is picked by the J_ID of FData's current record, so a test must have its cursor
        // on the row it wants to check.
        check.LocateID(FData.FieldByName(QStringLiteral("J_ID"))->AsLargeInt(), QStringLiteral("J_ID"));
        // The value is returned as a QVariant of its own, since the check dataset ends with this
        // call.
        return check.FieldByName(field)->Value();
    }

    // Runs after each test, also those that expect no dialog: any text coming back from Verify
    // fails the test and is printed as the reason.
    void TearDown() override { EXPECT_EQ(FDialogs.Verify(), ""); }

    TScriptedDialogs FDialogs;
    TTestServer FServer;
    TQumoClientDataSet FData{QStringLiteral("DSPJobData")};
    TDataSource FSource{&FData};
};

// Follows one text through its three stations: the editor while typing, the field when the editor
// is left, the server after the post. Each station is checked before and after the step that
// should change it.
TEST_F(DbControls, EditShowsTheRowTypingEditsAndThePostReachesTheServer)
{
    TQumoDBEdit edit;
    edit.Bind(&FSource, QStringLiteral("J_TEXT1"));
    EXPECT_EQ(edit.text(), QStringLiteral("rij 1"));
    // The test sets no limit itself; it comes with the binding. J_SHORTTEXT1, used further down,
    // gives 10 in the same way.
    EXPECT_EQ(edit.maxLength(), 50);
    FData.Next();
    EXPECT_EQ(edit.text(), QStringLiteral("rij 2")) << "a scroll shows the new row";
    FData.First();

    // The caret goes to the end without selecting, so the typed "x" is added to "rij 1" and does
    // not replace or precede it.
    edit.end(false);
    TypeText(&edit, QStringLiteral("x"));
    EXPECT_EQ(FData.State(), dsEdit) << "typing puts the dataset in edit";
    EXPECT_EQ(edit.text(), QStringLiteral("rij 1x")) << "entering edit must not undo the keystroke";
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_TEXT1"))->AsString(), QStringLiteral("rij 1"))
        << "texts are written when the edit is left";
    LeaveWidget(&edit);
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_TEXT1"))->AsString(), QStringLiteral("rij 1x"));
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_TEXT1")).toString(), QStringLiteral("rij 1x"));

    // A pending text is written by the post itself, and an empty text is null.
    ClearText(&edit);
    FData.Post();
    EXPECT_TRUE(OnServer(QStringLiteral("J_TEXT1")).isNull());
    EXPECT_EQ(edit.text(), QString());
}

TEST_F(DbControls, CancelShowsTheOriginalValueAgain)
{
    TQumoDBEdit edit;
    edit.Bind(&FSource, QStringLiteral("J_TEXT1"));
    TypeText(&edit, QStringLiteral("zz"));
    LeaveWidget(&edit);
    // The field already holds the changed text, as the edit was left, but the link still gives the
    // value from before the edit. Cancel then has to bring that value back into the editor as well
    // as into the field.
    EXPECT_EQ(edit.Link().OriginalValue().toString(), QStringLiteral("rij 1"));
    FData.Cancel();
    EXPECT_EQ(edit.text(), QStringLiteral("rij 1"));
}

// Four switches are tried one at a time: the link, the field, the dataset and the enabled state of
// the data source. The first three are put back before the next is tried, so the state seen comes
// from one cause.
TEST_F(DbControls, ReadOnlyComesFromControlFieldAndDataset)
{
    TQumoDBEdit edit;
    edit.Bind(&FSource, QStringLiteral("J_TEXT1"));
    EXPECT_FALSE(edit.isReadOnly());

    edit.Link().SetReadOnly(true);
    EXPECT_TRUE(edit.isReadOnly());
    TypeText(&edit, QStringLiteral("a"));
    EXPECT_EQ(FData.State(), dsBrowse) << "a read-only control never edits";
    edit.Link().SetReadOnly(false);

    FData.FieldByName(QStringLiteral("J_TEXT1"))->SetReadOnly(true);
    // The property is changed on the field, outside the link, so the link is told to work out its
    // state again. Its own SetReadOnly above needed no such call.
    edit.Link().Refresh();
    EXPECT_TRUE(edit.isReadOnly());
    FData.FieldByName(QStringLiteral("J_TEXT1"))->SetReadOnly(false);

    FData.SetReadOnly(true);
    edit.Link().Refresh();
    EXPECT_TRUE(edit.isReadOnly());
    FData.SetReadOnly(false);

    // This one is not put back: it is the last step, and the source belongs to a fixture made for
    // this test alone.
    FSource.SetEnabled(false);
    edit.Link().Refresh();
    EXPECT_TRUE(edit.isReadOnly());
}

TEST_F(DbControls, UnknownFieldShowsInvalidAndDoesNotThrow)
{
    TQumoDBEdit edit;
    edit.setObjectName(QStringLiteral("EDFout"));
    // Bind reports an unknown name on the control itself: the invalid flag, the name in the tool
    // tip, red in the style sheet, and read-only so that typing cannot start an edit. As no
    // exception comes, code that wants to know must ask FieldInvalid().
    EXPECT_NO_THROW(edit.Bind(&FSource, QStringLiteral("J_BESTAATNIET")));
    EXPECT_TRUE(edit.Link().FieldInvalid());
    EXPECT_TRUE(edit.toolTip().contains(QStringLiteral("J_BESTAATNIET")));
    EXPECT_TRUE(edit.styleSheet().contains(QStringLiteral("red")));
    EXPECT_TRUE(edit.isReadOnly());
    TypeText(&edit, QStringLiteral("a"));
    EXPECT_EQ(FData.State(), dsBrowse);

    // Binding the same control to a field that exists has to take away every one of these marks
    // and show the value.
    edit.Bind(&FSource, QStringLiteral("J_TEXT1"));
    EXPECT_FALSE(edit.Link().FieldInvalid());
    EXPECT_TRUE(edit.toolTip().isEmpty());
    EXPECT_EQ(edit.text(), QStringLiteral("rij 1"));
}

TEST_F(DbControls, CheckBoxWritesPlusAndMinusOnOneCharacterFields)
{
    TQumoDBCheckBox box;
    // The test chooses no values before the checks below; "+" and "-" come with binding to this
    // field. The Boolean field in the next test gets "True" in the same way.
    box.Bind(&FSource, QStringLiteral("J_BOOLEAN1"));
    EXPECT_EQ(box.ValueChecked(), QStringLiteral("+"));
    EXPECT_EQ(box.ValueUnchecked(), QStringLiteral("-"));
    EXPECT_FALSE(box.isChecked()) << "null shows unchecked";

    // click() toggles the box as a user would. From null the first click gives "+", and the second
    // one below gives "-", not null again. No Edit call is needed, since the box puts the dataset
    // in edit itself.
    box.click();
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_BOOLEAN1"))->AsString(), QStringLiteral("+"));
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_BOOLEAN1")).toString(), QStringLiteral("+"));

    box.click();
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_BOOLEAN1")).toString(), QStringLiteral("-"));

    // Values of its own, and a value that is neither shows unchecked.
    box.SetValueChecked(QStringLiteral("J"));
    box.SetValueUnchecked(QStringLiteral("N"));
    // From here the field is changed by code, so the dataset must be put in edit explicitly. The
    // box follows each assignment at once, before any post, and the Cancel at the end drops the
    // "?".
    FData.Edit();
    FData.FieldByName(QStringLiteral("J_BOOLEAN1"))->SetAsString(QStringLiteral("J"));
    EXPECT_TRUE(box.isChecked());
    FData.FieldByName(QStringLiteral("J_BOOLEAN1"))->SetAsString(QStringLiteral("?"));
    EXPECT_FALSE(box.isChecked());
    FData.Cancel();
}

// Works on a dataset in memory, without the fixture or its server. The one row is posted with B
// still null, so the clicks lead from null to True to False.
TEST(DbControlsLocal, CheckBoxOnBooleanFieldWritesTrueAndFalse)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("B"), TFieldType::ftBoolean);
    ds.CreateDataSet();
    ds.Append();
    ds.Post();
    TDataSource source(&ds);
    TQumoDBCheckBox box;
    box.Bind(&source, QStringLiteral("B"));
    EXPECT_EQ(box.ValueChecked(), QStringLiteral("True"));
    box.click();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("B"))->AsBoolean());
    box.click();
    // Checked apart from the value, so that a null cannot pass for a stored False.
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("B"))->IsNull());
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("B"))->AsBoolean());
}

TEST(DbControlsLocal, SpinEditShowsTheFieldAndKeepsValuesInItsRange)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("W"), TFieldType::ftInteger);
    ds.CreateDataSet();
    ds.Append();
    ds.Post();
    TDataSource source(&ds);
    TQumoDBSpinEdit spin;
    // The range is set before binding, so the null shown by Bind already falls within 0 to 100.
    spin.setRange(0, 100);
    spin.Bind(&source, QStringLiteral("W"));
    // A null field shows the minimum and is not written by showing it.
    EXPECT_EQ(spin.value(), 0);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("W"))->IsNull());
    // 150 lies above the range: the spin box holds it at 100, and 100 is what reaches the field.
    // The change also puts the dataset in edit, which is why Post can follow directly.
    spin.setValue(150);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("W"))->AsInteger(), 100);
    ds.Post();
    ds.Edit();
    // The other direction: a value assigned to the field by code appears in the spin box while the
    // row is still in edit.
    ds.FieldByName(QStringLiteral("W"))->SetValue(40);
    EXPECT_EQ(spin.value(), 40);
}

TEST_F(DbControls, CheckFlagsChangesOnlyItsBit)
{
    FData.Edit();
    // Bits are counted from 0. 0b10101 has bits 0, 2 and 4 set, so the box on bit 1 starts clear
    // and the box on bit 4 ticked.
    FData.FieldByName(QStringLiteral("J_INTEGER1"))->SetAsInteger(0b10101);
    FData.Post();

    TQumoDBCheckFlags bit1;
    bit1.Bind(&FSource, QStringLiteral("J_INTEGER1"), 1);
    TQumoDBCheckFlags bit4;
    bit4.Bind(&FSource, QStringLiteral("J_INTEGER1"), 4);
    EXPECT_FALSE(bit1.isChecked());
    EXPECT_TRUE(bit4.isChecked());

    bit1.click();
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_INTEGER1"))->AsInteger(), 0b10111);
    // Both boxes share one field, so a click must start from the field's present value and not
    // from the one seen at binding. Bit 1 turned 10101 into 10111; clearing bit 4 now gives 00111,
    // with the first box's change kept.
    bit4.click();
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_INTEGER1"))->AsInteger(), 0b00111);
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_INTEGER1")).toInt(), 0b00111);

    // Another row: the boxes follow.
    FData.Next();
    EXPECT_FALSE(bit1.isChecked());
    // The second row never had J_INTEGER1 set. Setting bit 1 on null gives 0b10, as if the field
    // had held 0.
    bit1.click();
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_INTEGER1"))->AsInteger(), 0b10) << "null counts as no bits";
    FData.Cancel();
}

TEST_F(DbControls, ParamLookupComboShowsDescriptionsAndStoresTheId)
{
    TQumoParamLookupCombo combo;
    combo.SetParamType(QStringLiteral("GESLACHT"));
    combo.Bind(&FSource, QStringLiteral("J_INTEGER2"));
    ASSERT_EQ(combo.count(), 4) << "an empty entry and the three codes";
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Vrouwelijk"));
    EXPECT_EQ(combo.GetLookupID(), -1);

    const int index = combo.findText(QStringLiteral("Vrouwelijk"));
    combo.setCurrentIndex(index);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is
    // sent by hand. It is what makes the combo write the id to the field.
    emit combo.activated(index);
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_INTEGER2"))->AsInteger(), 2);
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_INTEGER2")).toInt(), 2);

    FData.Edit();
    FData.FieldByName(QStringLiteral("J_INTEGER2"))->SetAsInteger(3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Onbepaald"));
    FData.FieldByName(QStringLiteral("J_INTEGER2"))->SetAsInteger(99);
    EXPECT_EQ(combo.GetLookupID(), -1) << "an id not in the table shows empty";
    // SetLookupID writes to the field directly, without an activated signal, and also works from
    // the state where the field holds an unknown id.
    combo.SetLookupID(1);
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_INTEGER2"))->AsInteger(), 1);
    combo.setCurrentIndex(0);
    emit combo.activated(0);
    EXPECT_TRUE(FData.FieldByName(QStringLiteral("J_INTEGER2"))->IsNull()) << "the empty entry clears";
    FData.Cancel();
}

TEST_F(DbControls, ParamLookupComboListsOnlyTheRecordTypeAsked)
{
    // Two official codes and one of the school's own.
    FServer.Session()->Exec(QStringLiteral("UPDATE PARMTAB SET P_RECORDTYPE = CASE WHEN P_ID IN (1, 2) THEN 'O' "
                                           "ELSE 'E' END WHERE P_TYPE = 'GESLACHT'"));
    // The update went straight to the table. Rows of this table cached earlier would still carry
    // the old record types, so the cache is emptied before the combo fills its list.
    TQumoCachedClientDataSet::ClearCaches();
    TQumoParamLookupCombo combo;
    combo.SetParamType(QStringLiteral("GESLACHT"));
    combo.SetRecordType(QStringLiteral("O"));
    // Record type "O" leaves ids 1 and 2, and excluding code "M" takes one of those away. With the
    // empty entry that makes two lines.
    combo.SetExcludedCodes({QStringLiteral("M")});
    combo.Bind(&FSource, QStringLiteral("J_INTEGER2"));
    ASSERT_EQ(combo.count(), 2) << "the empty entry and the official codes not excluded";
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Vrouwelijk"));

    // A stored code of another type shows empty and stays in the field.
    FData.Edit();
    // Id 3 got type "E" above: it is in the table but not in this combo's list.
    FData.FieldByName(QStringLiteral("J_INTEGER2"))->SetAsInteger(3);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_INTEGER2"))->AsInteger(), 3);
    FData.Cancel();

    // Both limits are lifted on a combo that is already bound, and its list has to be built again
    // without a new Bind: three codes and the empty entry.
    combo.SetExcludedCodes({});
    combo.SetRecordType(QString());
    EXPECT_EQ(combo.count(), 4) << "no record type lists every row";
    // The cache is static and outlives this fixture, so the rows with changed record types are
    // dropped before another test can meet them.
    TQumoCachedClientDataSet::ClearCaches();
}

TEST_F(DbControls, ComboStoresTextOrIndex)
{
    const QStringList items{QStringLiteral("Eerste"), QStringLiteral("Tweede"), QStringLiteral("Derde")};
    TQumoDBComboBox byText;
    byText.SetItems(items);
    byText.Bind(&FSource, QStringLiteral("J_TEXT2"));
    TQumoDBComboBox byIndex;
    byIndex.SetItems(items);
    // Set before binding, so that J_INTEGER3 is read and written as a position in the list instead
    // of a text.
    byIndex.SetStoreIndex(true);
    byIndex.Bind(&FSource, QStringLiteral("J_INTEGER3"));
    EXPECT_EQ(byText.currentIndex(), -1);

    // Just the signal is sent, without moving the combo first: the value stored follows from the
    // index it carries. Positions count from 0, so 1 stores "Tweede" and 2 stores the number 2.
    emit byText.activated(1);
    emit byIndex.activated(2);
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_TEXT2")).toString(), QStringLiteral("Tweede"));
    EXPECT_EQ(OnServer(QStringLiteral("J_INTEGER3")).toInt(), 2);

    // Leaving the row and coming back makes both combos read their fields again: "Tweede" has to
    // be found back at position 1, and the stored 2 is taken as the position.
    FData.Next();
    FData.First();
    EXPECT_EQ(byText.currentIndex(), 1);
    EXPECT_EQ(byIndex.currentIndex(), 2);
}

TEST_F(DbControls, DateEditReadsWritesAndRefusesNonDates)
{
    TQumoDBDateEdit edit;
    edit.Bind(&FSource, QStringLiteral("J_DATE1"));
    EXPECT_EQ(edit.text(), QString());

    // Day comes before month: "03/02/2026" is 3 February. The same text must come back after the
    // post.
    TypeText(&edit, QStringLiteral("03/02/2026"));
    LeaveWidget(&edit);
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_DATE1"))->AsDate(), QDate(2026, 2, 3));
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_DATE1")).toDate(), QDate(2026, 2, 3));
    EXPECT_EQ(edit.text(), QStringLiteral("03/02/2026"));

    ClearText(&edit);
    // February has no 31st day, so leaving the editor does not write. The field keeps 3 February
    // while the editor keeps the wrong text, and one message tells the user.
    TypeText(&edit, QStringLiteral("31/02/2026"));
    LeaveWidget(&edit);
    EXPECT_EQ(FData.FieldByName(QStringLiteral("J_DATE1"))->AsDate(), QDate(2026, 2, 3)) << "kept";
    EXPECT_EQ(edit.text(), QStringLiteral("31/02/2026")) << "kept in the editor for correction";
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Texts().first().contains(QStringLiteral("31/02/2026")));

    ClearText(&edit);
    LeaveWidget(&edit);
    EXPECT_TRUE(FData.FieldByName(QStringLiteral("J_DATE1"))->IsNull()) << "empty is null";
    FData.Post();
    EXPECT_TRUE(OnServer(QStringLiteral("J_DATE1")).isNull());
}

// A date of the screen's own (no field): typed another way it reads as a
// date when left; a text that is no date is refused with a message and stays
// to be mended. A control whose screen is going says nothing.
TEST_F(DbControls, AnUnboundDateEditReadsAndRefusesAsADateEditor)
{
    TQumoDBDateEdit edit;
    // Without a field there is nothing to write, but leaving still reads the text: "3/2/2026" is
    // put in full form with leading zeros, and Date() gives the same day.
    TypeText(&edit, QStringLiteral("3/2/2026"));
    LeaveWidget(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("03/02/2026"));
    EXPECT_EQ(edit.Date(), QDate(2026, 2, 3));
    EXPECT_EQ(FDialogs.Count(), 0);

    ClearText(&edit);
    TypeText(&edit, QStringLiteral("31/02/2026"));
    LeaveWidget(&edit);
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Texts().first(), QStringLiteral("\"31/02/2026\" is geen geldige datum"));
    EXPECT_EQ(edit.text(), QStringLiteral("31/02/2026")) << "kept for the user to mend";
    EXPECT_FALSE(edit.Date().isValid());

    ClearText(&edit);
    LeaveWidget(&edit);
    EXPECT_EQ(FDialogs.Count(), 1) << "empty is no date, and no fault";

    TypeText(&edit, QStringLiteral("morgen"));
    // Blocked signals stand for a control whose screen is closing. "morgen" is no date and would
    // otherwise bring a second message when the edit is left.
    edit.blockSignals(true);
    LeaveWidget(&edit);
    EXPECT_EQ(FDialogs.Count(), 1) << "a control whose screen goes says nothing";
}

TEST_F(DbControls, MemoWritesWhenLeft)
{
    TQumoDBMemo memo;
    memo.Bind(&FSource, QStringLiteral("J_EXTRALONGTEXT1"));
    // Setting the text from code counts as a change too: the dataset goes into edit at once, while
    // the field gets the text when the memo is left.
    memo.setPlainText(QStringLiteral("regel 1\nregel 2"));
    EXPECT_EQ(FData.State(), dsEdit);
    LeaveWidget(&memo);
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_EXTRALONGTEXT1")).toString(), QStringLiteral("regel 1\nregel 2"));
}

// A value the field refuses when the line is left (its check raises) is said
// and stays in the line for correction; the field keeps its value until a
// good one is written.
TEST_F(DbControls, ARefusedValueStaysInTheLineForCorrection)
{
    TField* field = FData.FieldByName(QStringLiteral("J_SHORTTEXT1"));
    const QString voor = field->AsString();
    // The hook sees the proposed value through the field itself and refuses it by throwing. The
    // edit has to catch that on leaving and show the message, while the field goes back to its
    // earlier value.
    field->OnValidate = [](TField& f) {
        if (f.AsString().startsWith(QLatin1Char('X')))
            throw EClientError(QStringLiteral("Geen X vooraan"));
    };
    TQumoDBEdit edit;
    edit.Bind(&FSource, QStringLiteral("J_SHORTTEXT1"));
    edit.show();
    ClearText(&edit);
    TypeText(&edit, QStringLiteral("XY12"));
    LeaveWidget(&edit);
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, QStringLiteral("Geen X vooraan"));
    EXPECT_EQ(edit.text(), QStringLiteral("XY12"));
    EXPECT_EQ(field->AsString(), voor);
    // Posting the row writes the line again: refused again, nothing lost.
    EXPECT_ANY_THROW(FData.Post());
    EXPECT_EQ(edit.text(), QStringLiteral("XY12"));
    // With the refused text selected, the first typed character replaces it, so "XY12" becomes
    // "Y12" and passes the check.
    edit.selectAll();
    TypeText(&edit, QStringLiteral("Y12"));
    LeaveWidget(&edit);
    EXPECT_EQ(field->AsString(), QStringLiteral("Y12"));
    // Still one dialog: the refusal during Post came to the caller as an exception, not as a
    // second message.
    EXPECT_EQ(FDialogs.Count(), 1);
    field->OnValidate = nullptr;
}

// A line on a text field of fixed size takes what the field holds and says
// when it refuses the rest, typed or pasted: once until the field is left.
TEST_F(DbControls, EditSaysItTakesNoMoreThanItsFieldHolds)
{
    TQumoDBEdit edit;
    edit.Bind(&FSource, QStringLiteral("J_SHORTTEXT1"));
    edit.show();
    ASSERT_EQ(edit.maxLength(), 10);
    edit.setFocus();
    // The text has 12 characters and the field takes 10, so the last two key presses are refused.
    // Together they give one message.
    for (const QChar ch : QStringLiteral("tien tekens!")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(edit.text(), QStringLiteral("tien teken"));
    EXPECT_EQ(FDialogs.Count(), 0);
    // The message is queued while the keys are handled and appears when the event loop runs.
    // Counting before this call still finds none.
    QApplication::processEvents();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, QStringLiteral("Het veld 'J_SHORTTEXT1' kan hoogstens 10 tekens bevatten; de "
                                                   "overige tekens werden niet overgenomen."));
    // Counts as leaving the field, so the next refusal may be reported again.
    emit edit.editingFinished();
    edit.clear();
    // insert() puts in the whole text at once, as a paste does. The first 10 characters, "een veel
    // t", stay, and the rest brings the second message.
    edit.insert(QStringLiteral("een veel te lange tekst"));
    QApplication::processEvents();
    EXPECT_EQ(edit.text(), QStringLiteral("een veel t"));
    EXPECT_EQ(FDialogs.Count(), 2);
    edit.clear();
    edit.insert(QStringLiteral("kort"));
    QApplication::processEvents();
    EXPECT_EQ(FDialogs.Count(), 2) << "what fits says nothing";
}

// A memo on a text field of fixed size takes no more than it holds: the
// rest of a paste is refused with a warning, never cut off unseen.
TEST_F(DbControls, MemoTakesNoMoreThanItsFieldHolds)
{
    TQumoDBMemo memo;
    memo.Bind(&FSource, QStringLiteral("J_SHORTTEXT1"));
    ASSERT_EQ(FData.FieldByName(QStringLiteral("J_SHORTTEXT1"))->Size(), 10);
    // Eleven characters for a field of 10: the final "s" is dropped, and the memo itself shows the
    // shortened text before it is left.
    memo.setPlainText(QStringLiteral("tien tekens"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("tien teken"));
    // Said once the memo's change went through.
    EXPECT_EQ(FDialogs.Count(), 0);
    QApplication::processEvents();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Texts().first(), QStringLiteral("Het veld 'J_SHORTTEXT1' kan hoogstens 10 tekens bevatten; "
                                                       "de overige tekens werden niet overgenomen."));
    LeaveWidget(&memo);
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_SHORTTEXT1")).toString(), QStringLiteral("tien teken"));
    memo.setPlainText(QStringLiteral("kort"));
    EXPECT_EQ(FDialogs.Count(), 1) << "what fits says nothing";
}

TEST(DbControlsLocal, ImageShowsTheBlobAndWritesNewPictures)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("FOTO"), TFieldType::ftBlob);
    ds.CreateDataSet();
    ds.Append();
    ds.Post();
    TDataSource source(&ds);
    TQumoDBImage image;
    image.resize(40, 40);
    image.Bind(&source, QStringLiteral("FOTO"));
    EXPECT_FALSE(image.HasPicture());

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded into a byte array in memory, which gives valid PNG data without a
    // file on disk.
    picture.save(&buffer, "PNG");
    image.SetPicture(png);
    EXPECT_TRUE(image.HasPicture());
    // The field must hold exactly the bytes passed in; a picture decoded and encoded again could
    // differ from them.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("FOTO"))->AsBytes(), png);

    ds.Edit();
    ds.FieldByName(QStringLiteral("FOTO"))->SetAsBytes(QByteArray("geen beeld"));
    EXPECT_FALSE(image.HasPicture()) << "bytes that are no picture show nothing";
    ds.Cancel();
}

TEST_F(DbControls, LookupEditChoosesByTextAndStoresTheId)
{
    // One school year: codes repeat over the years.
    TQumoClientDataSet klassen(QStringLiteral("DSPKlassen"));
    klassen.RefreshParam(QStringLiteral("SJ_ID"), 1);
    ASSERT_FALSE(klassen.IsEmpty());
    // The last class is taken as the target, so in a list of more rows a look-up that simply stays
    // on the first one does not pass.
    klassen.Last();
    const qint64 lastId = klassen.FieldByName(QStringLiteral("KL_ID"))->AsLargeInt();
    const QString lastCode = klassen.FieldByName(QStringLiteral("KL_CODE"))->AsString();

    TQumoLookupEdit edit;
    edit.SetLookupDataSet(&klassen, QStringLiteral("KL_ID"), QStringLiteral("KL_CODE"));
    edit.Bind(&FSource, QStringLiteral("J_INTEGER4"));
    int changes = 0;
    edit.OnChange = [&changes] { ++changes; };
    EXPECT_EQ(edit.GetLookupID(), -1);

    // The code is typed in lower case and must still be found; afterwards the editor shows it as
    // the list spells it.
    edit.Editor()->setText(lastCode.toLower());
    // setText clears the modified flag of a QLineEdit. It is set again so that the text counts as
    // typed by the user when editingFinished comes.
    edit.Editor()->setModified(true);
    emit edit.Editor()->editingFinished();
    EXPECT_EQ(edit.GetLookupID(), lastId);
    EXPECT_EQ(edit.Text(), lastCode);
    EXPECT_EQ(changes, 1);
    FData.Post();
    EXPECT_EQ(OnServer(QStringLiteral("J_INTEGER4")).toLongLong(), lastId);

    // -1 means no choice. It sets the field to null and, being a change, calls OnChange once more.
    edit.SetLookupID(-1);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(FData.FieldByName(QStringLiteral("J_INTEGER4"))->IsNull());
    edit.SetLookupID(987654);
    EXPECT_EQ(edit.GetLookupID(), -1) << "an id not in the look-up chooses nothing";
    FData.Cancel();
    EXPECT_EQ(edit.GetLookupID(), lastId) << "the field's id shows again";

    // With this handler set, Search takes its answer from here: the id comes back through the
    // reference, and true says that a row was chosen.
    edit.OnSearch = [lastId](qint64& id) {
        id = lastId;
        return true;
    };
    EXPECT_TRUE(edit.Search());
    // A text that matches no row clears the choice the search had just made, and the field becomes
    // null with it.
    edit.Editor()->setText(QStringLiteral("bestaat-niet"));
    edit.Editor()->setModified(true);
    emit edit.Editor()->editingFinished();
    EXPECT_EQ(edit.GetLookupID(), -1);
    EXPECT_TRUE(FData.FieldByName(QStringLiteral("J_INTEGER4"))->IsNull());
    FData.Cancel();
}

TEST(DbControlsLocal, SearchControlChoosesOnEnter)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("NAAM"), TFieldType::ftString, 20);
    ds.CreateDataSet();
    const QStringList names{QStringLiteral("Peeters"), QStringLiteral("Janssens"), QStringLiteral("Maes")};
    for (int i = 0; i < names.size(); ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(10 + i);
        ds.FieldByName(QStringLiteral("NAAM"))->SetAsString(names.at(i));
        ds.Post();
    }
    TCustomSearchControl search;
    search.SetLookupDataSet(&ds, QStringLiteral("ID"), QStringLiteral("NAAM"));
    // Part of a name in another case is enough: "jan" finds "Janssens", the second row, whose id
    // is 10 + 1 = 11. The choice is made on returnPressed, not while the text changes.
    search.Editor()->setText(QStringLiteral("jan"));
    emit search.Editor()->returnPressed();
    EXPECT_EQ(search.GetLookupID(), 11);
    EXPECT_EQ(search.Text(), QStringLiteral("Janssens"));
}

TEST(DbControlsLocal, SearchDialogKeepsTheLookupsOwnFilter)
{
    // A code no longer valid is filtered out of the look-up; searching
    // neither offers it nor drops the filter afterwards.
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("NAAM"), TFieldType::ftString, 20);
    ds.CreateDataSet();
    const QStringList names{QStringLiteral("Muziek"), QStringLiteral("Muziek oud"), QStringLiteral("Dans")};
    for (int i = 0; i < names.size(); ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(10 + i);
        ds.FieldByName(QStringLiteral("NAAM"))->SetAsString(names.at(i));
        ds.Post();
    }
    // Hides id 11, "Muziek oud", so the look-up is left with two of its three rows.
    ds.OnFilterRecord = [](TDataSet& d, bool& accept) { accept = d.FieldByName(QStringLiteral("ID"))->AsInteger() != 11; };
    ds.SetFiltered(true);
    TQumoCustomLookupEdit edit;
    edit.SetLookupDataSet(&ds, QStringLiteral("ID"), QStringLiteral("NAAM"));

    QList<int> shown;
    // Search opens a modal dialog and does not return until it closes. The timer is therefore
    // started first; it fires inside the dialog's own event loop, where it can read the grid, type
    // a filter and accept.
    QTimer::singleShot(0, [&shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* grid = dialog->findChild<QTableView*>(QStringLiteral("DBGZoek"));
        auto* filter = dialog->findChild<QLineEdit*>(QStringLiteral("EDZoek"));
        shown << grid->model()->rowCount();
        filter->setText(QStringLiteral("muz"));
        shown << grid->model()->rowCount();
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(edit.Search());
    // Two rows before typing, as the look-up's own filter holds in the dialog too. "muz" then
    // leaves one: "Muziek oud" would match the text but stays filtered out.
    EXPECT_EQ(shown, (QList<int>{2, 1}));
    EXPECT_EQ(edit.GetLookupID(), 10);
    EXPECT_TRUE(ds.Filtered());
    EXPECT_EQ(ds.RecordCount(), 2);
}

} // namespace
