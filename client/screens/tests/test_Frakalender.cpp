// The calendar frame and the image frame on a screen made here, on the
// embedded server's demo school: adding and changing items through the item
// dialog, dragging an item, and a picture within and over its size limit.
#include "Frakalender.h"
#include "Fraimage.h"
#include "Frmitemkalender.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Testserver.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Planner.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scripteddialogs.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Modaldialogs::OnModal;

// Drives the calendar frame and the image frame as a user would, then reads the outcome back from
// the embedded server through a separate dataset. Both fixtures put the server's connection on a
// form and create the frame on that form. A modal dialog holds up the call that opens it, so a
// test registers its handler with OnModal first, and the handler fills in and closes the dialog
// while the planner call is still running. Refusals of the image frame are read from the scripted
// dialogs instead.
class Kalender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a default connection the frame has to reach the server through the connection of
        // its form.
        Connection::SetDefault(nullptr);
        Form = std::make_unique<TQumoDBForm>();
        Form->SetConnection(Server.Connection());
        Frame = new TKalenderFrame(Form.get());
        Frame->resize(700, 500);
        Frame->SetTypeID(1);
        Frame->SetSourceID(1);
        Frame->SetTypeKalender(S("KE"));
        Frame->Planner()->SetDate(QDate(2025, 10, 1));
        // The owner, the calendar code and the month are set before init, so that each test starts
        // with the items of institution 1 around October 2025.
        Frame->init();
    }

    // The items of institution 1's calendar on the server.
    std::unique_ptr<TQumoClientDataSet> OnServer()
    {
        // A new dataset for each call: it shows what the server holds, not changes that are still
        // pending in the frame's own dataset.
        auto cds = std::make_unique<TQumoClientDataSet>(S("DSPKalender"), Server.Connection());
        cds->ParamByName(S("TypeID"))->SetAsInteger(1);
        cds->ParamByName(S("SourceID"))->SetAsInteger(1);
        cds->Open();
        return cds;
    }

    // Searches only the items the planner holds now. An item outside the period shown gives
    // nullptr although its row exists on the server.
    TPlannerItem* Item(const QString& caption)
    {
        for (TPlannerItem* item : Frame->Planner()->Items())
            if (item->Caption == caption)
                return item;
        return nullptr;
    }

    TScriptedDialogs Dialogs;
    TTestServer Server;
    // Members are destroyed in reverse order, so the form goes while the server it is connected to
    // still exists.
    std::unique_ptr<TQumoDBForm> Form;
    TKalenderFrame* Frame = nullptr;
};

} // namespace

TEST_F(Kalender, ShowsTheItemsOfTheMonthsShownAndReadsOthersWhenPaging)
{
    TQumoPlanner* planner = Frame->Planner();
    // The planner shows six whole weeks from a Monday. 1 October 2025 is a Wednesday, so they
    // start on Monday 29 September and end 41 days later, on Sunday 9 November.
    EXPECT_EQ(planner->FirstDate(), QDate(2025, 9, 29));
    EXPECT_EQ(planner->LastDate(), QDate(2025, 11, 9));
    ASSERT_NE(Item(S("Sportweek")), nullptr);
    EXPECT_EQ(Item(S("Sportweek"))->Text, QStringList{S("Elke dag een andere sport")});
    // 14 November lies outside the six weeks shown.
    EXPECT_EQ(Item(S("Oudercontact")), nullptr);
    planner->SetDate(QDate(2025, 11, 1));
    EXPECT_NE(Item(S("Oudercontact")), nullptr);
    EXPECT_EQ(Item(S("Sportweek")), nullptr);
    // Paging leaves no item selected, and editing or deleting is only possible with a selection.
    EXPECT_FALSE(Frame->CanEditDelete());
    planner->SelectItem(Item(S("Oudercontact")));
    EXPECT_TRUE(Frame->CanEditDelete());
}

TEST_F(Kalender, AddingAnItemFillsItsOwnerAndTypeAndCancelAddsNothing)
{
    bool unitsShown = false;
    QString caption;
    // The captured variables are filled while InsertOnDay runs, and are checked after it returns.
    OnModal<TItemKalenderForm>([&](TItemKalenderForm& dialog) {
        caption = dialog.windowTitle();
        unitsShown = dialog.UnitsVisible();
        // A new item starts and ends on the day it was inserted on, with no description and one
        // unit.
        EXPECT_EQ(dialog.DEVan->date(), QDate(2025, 10, 15));
        EXPECT_EQ(dialog.DETot->date(), QDate(2025, 10, 15));
        EXPECT_EQ(dialog.EOmschrijving->text(), QString());
        EXPECT_EQ(dialog.SEEenheden->value(), 1);
        dialog.EOmschrijving->setText(S("Toneel"));
        dialog.MOpmerking->setPlainText(S("In de refter"));
        dialog.DETot->setDate(QDate(2025, 10, 16));
        dialog.SEEenheden->setValue(2);
        dialog.BOK->click();
    });
    Frame->Planner()->InsertOnDay(QDate(2025, 10, 15));
    EXPECT_EQ(caption, S("Item toevoegen kalender"));
    EXPECT_TRUE(unitsShown);
    auto rows = OnServer();
    ASSERT_TRUE(rows->Locate(S("KA_OPMERKING"), S("Toneel")));
    EXPECT_EQ(rows->FieldByName(S("KA_OPMERKING2"))->AsString(), S("In de refter"));
    EXPECT_EQ(rows->FieldByName(S("KA_VAN"))->Value().toDateTime(), QDateTime(QDate(2025, 10, 15), QTime(0, 0)));
    // The end is stored as midnight of the last day itself: an item on 15 and 16 October has 16
    // October here, not the 17th.
    EXPECT_EQ(rows->FieldByName(S("KA_TOT"))->Value().toDateTime(), QDateTime(QDate(2025, 10, 16), QTime(0, 0)));
    EXPECT_EQ(rows->FieldByName(S("KA_EENHEDEN"))->AsInteger(), 2);
    // The dialog code above sets neither the source nor the type. They match the ids the fixture
    // gave the frame.
    EXPECT_EQ(rows->FieldByName(S("KA_SOURCE_FK"))->AsInteger(), 1);
    EXPECT_EQ(rows->FieldByName(S("KA_TYPE_FKP"))->AsInteger(), 1);
    EXPECT_NE(Item(S("Toneel")), nullptr);

    // Counted after the first item was saved, so that only the cancelled one could change the
    // number.
    const int count = OnServer()->RecordCount();
    OnModal<TItemKalenderForm>([](TItemKalenderForm& dialog) {
        dialog.EOmschrijving->setText(S("Niet bewaren"));
        dialog.BAnnuleren->click();
    });
    Frame->Planner()->InsertOnDay(QDate(2025, 10, 20));
    EXPECT_EQ(OnServer()->RecordCount(), count);
    // Cancelling also has to end the insert in the frame's dataset. A record left in insert state
    // could still be posted later.
    EXPECT_EQ(Frame->CDSKalender()->State(), dsBrowse);
    EXPECT_EQ(Frame->Planner()->SelectedItem(), nullptr);
}

TEST_F(Kalender, TheUnitsShowForASecondCharacterAEOrU)
{
    // The last three cases are the limits of the rule: "KX" has another second character, "E" has
    // the right letter but in first place, and the empty code has no characters at all.
    struct TCase
    {
        const char* Code;
        bool Units;
    } cases[] = {{"KA", true}, {"KE", true}, {"KU", true}, {"KX", false}, {"E", false}, {"", false}};
    for (const TCase& c : cases) {
        Frame->SetTypeKalender(S(c.Code));
        // Starts as the opposite of what is expected, so a case whose dialog never opens fails
        // instead of passing by chance.
        bool shown = !c.Units;
        OnModal<TItemKalenderForm>([&](TItemKalenderForm& dialog) {
            shown = dialog.UnitsVisible();
            dialog.BAnnuleren->click();
        });
        Frame->Planner()->InsertOnDay(QDate(2025, 10, 21));
        EXPECT_EQ(shown, c.Units) << c.Code;
    }
}

TEST_F(Kalender, ChangingAnItemThroughTheDialogWritesItBack)
{
    TPlannerItem* item = Item(S("Sportweek"));
    ASSERT_NE(item, nullptr);
    QString caption;
    OnModal<TItemKalenderForm>([&](TItemKalenderForm& dialog) {
        caption = dialog.windowTitle();
        EXPECT_EQ(dialog.EOmschrijving->text(), S("Sportweek"));
        EXPECT_EQ(dialog.MOpmerking->toPlainText(), S("Elke dag een andere sport"));
        EXPECT_EQ(dialog.SEEenheden->value(), 5);
        EXPECT_EQ(dialog.DEVan->date(), QDate(2025, 10, 6));
        EXPECT_EQ(dialog.DETot->date(), QDate(2025, 10, 10));
        dialog.EOmschrijving->setText(S("Sportdagen"));
        // The dates still span five days, 6 to 10 October, but the units typed by the user are
        // what must be stored.
        dialog.SEEenheden->setValue(4);
        dialog.BOK->click();
    });
    Frame->Planner()->OpenItem(item);
    EXPECT_EQ(caption, S("Item wijzigen kalender"));
    auto rows = OnServer();
    // Found by its id, since the description has just been changed.
    ASSERT_TRUE(rows->LocateID(2));
    EXPECT_EQ(rows->FieldByName(S("KA_OPMERKING"))->AsString(), S("Sportdagen"));
    EXPECT_EQ(rows->FieldByName(S("KA_EENHEDEN"))->AsInteger(), 4);
}

TEST_F(Kalender, DraggingAnItemToAnotherDayPostsTheNewDatesWithoutADialog)
{
    // The form is shown and its events are handled first, because the mouse positions below come
    // from the rectangles of a planner that has been laid out.
    Form->resize(800, 600);
    Form->show();
    QApplication::processEvents();
    TQumoPlanner* planner = Frame->Planner();
    TPlannerItem* item = Item(S("Sportweek"));
    ASSERT_NE(item, nullptr);
    const QRect from = planner->ItemRect(item);
    ASSERT_FALSE(from.isEmpty());
    // Any dialog now is a fault: it would be closed and the test fail.
    bool dialogShown = false;
    OnModal<QDialog>([&](QDialog& dialog) {
        dialogShown = true;
        dialog.reject();
    });
    const QPoint start = from.center();
    const QPoint target = planner->DayRect(QDate(2025, 10, 8)).center();
    // Press, move and release go straight to the planner. As in real Qt events, the move names no
    // button of its own but has the left one held, and the release names the left one with none
    // held any more.
    QMouseEvent press(QEvent::MouseButtonPress, start, planner->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(planner, &press);
    QMouseEvent move(QEvent::MouseMove, target, planner->mapToGlobal(target), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(planner, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, target, planner->mapToGlobal(target), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(planner, &release);
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    auto rows = OnServer();
    ASSERT_TRUE(rows->LocateID(2));
    // Dropped two days further on (from its first day, 6 October).
    EXPECT_EQ(rows->FieldByName(S("KA_VAN"))->Value().toDateTime().date(), QDate(2025, 10, 8));
    // The length is kept: the start moves from 6 to 8 October, so the end moves from 10 to 12
    // October.
    EXPECT_EQ(rows->FieldByName(S("KA_TOT"))->Value().toDateTime().date(), QDate(2025, 10, 12));
    // After a drag the frame must be ready to show its dialog again, otherwise a later change by
    // the user would go without one.
    EXPECT_TRUE(Frame->ShowDialog());
    // Resizing the item: its end moves, no dialog either.
    planner->ResizeItem(Item(S("Sportweek")), QDateTime(QDate(2025, 10, 14), QTime(0, 0)));
    // Read through a new dataset, since the rows above were fetched before the item was resized.
    EXPECT_EQ(OnServer()->Lookup(S("KA_ID"), 2, S("KA_TOT")).toDateTime().date(), QDate(2025, 10, 14));
    EXPECT_TRUE(Frame->ShowDialog());
    // Gives a dialog that was only queued the chance to appear before the check.
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    // Leave no watcher behind.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
}

// --- the image frame

namespace {

class Afbeelding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Connection::SetDefault(nullptr);
        Form = std::make_unique<TQumoDBForm>();
        Form->SetConnection(Server.Connection());
        Frame = new TFrameImageDB(Form.get());
        Frame->SetMaxSize(1);
    }

    // Writes a file of exactly the given number of bytes. The content is filler and not a real
    // image, as these tests turn on the size. The size is part of the name, so files of different
    // sizes do not overwrite each other.
    QString File(int bytes)
    {
        const QString name = Dir.filePath(QStringLiteral("beeld%1.png").arg(bytes));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
        return name;
    }

    // Reads the picture from the server by owner, kind of owner and kind of image. No record gives
    // an empty array, which is how a deleted picture is recognised.
    QByteArray Stored(int sourceID, TImageType type)
    {
        TQumoClientDataSet cds(S("DSPImage"), Server.Connection());
        cds.ParamByName(S("SourceID"))->SetAsInteger(sourceID);
        cds.ParamByName(S("SourceType"))->SetAsInteger(int(TSourceType::stInstelling));
        cds.ParamByName(S("ImageType"))->SetAsInteger(int(type));
        cds.Open();
        return cds.IsEmpty() ? QByteArray() : cds.FieldByName(S("IM_IMAGE"))->AsBytes();
    }

    QTemporaryDir Dir;
    TScriptedDialogs Dialogs;
    TTestServer Server;
    std::unique_ptr<TQumoDBForm> Form;
    TFrameImageDB* Frame = nullptr;
};

} // namespace

TEST_F(Afbeelding, ShowsTheStoredPictureAndDoesNotReadItAgainForTheSameOwner)
{
    int opened = 0;
    // Counts how often the picture is read. The same owner again must leave the count at 1, and
    // another institution raises it to 2.
    Frame->CDSImage()->AfterOpen = [&opened](TDataSet&) { ++opened; };
    Frame->InitFrame(TSourceType::stInstelling, 1, TImageType::itLogo);
    EXPECT_EQ(Frame->LGrootte->text(), S("Kies een afbeelding (max. grootte 1 kb)."));
    EXPECT_EQ(TFrameImageDB::FileFilter(), S("Image files (*.png *.jpg *.jpeg)"));
    EXPECT_TRUE(Frame->HasPicture());
    EXPECT_EQ(opened, 1);
    Frame->InitFrame(TSourceType::stInstelling, 1, TImageType::itLogo);
    EXPECT_EQ(opened, 1);
    Frame->InitFrame(TSourceType::stInstelling, 2, TImageType::itLogo);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(Frame->HasPicture());
    EXPECT_FALSE(Frame->BVerwijderen->isEnabled());
}

TEST_F(Afbeelding, APictureOfExactlyTheLimitIsSavedAndOneKilobyteMoreRefused)
{
    Frame->InitFrame(TSourceType::stInstelling, 2, TImageType::itLogo);
    // 1024 bytes + 1023 rounds to 2 kb: refused, nothing changes.
    EXPECT_FALSE(Qumodlg::RunAction([&] { Frame->FileChosen(File(2048)); }));
    EXPECT_EQ(Dialogs.Last().Text, S("Afbeelding mag niet groter dan 1 kb zijn."));
    // The refusal comes before the dataset is touched, so there is nothing to save or cancel.
    EXPECT_EQ(Frame->CDSImage()->State(), dsBrowse);
    EXPECT_FALSE(Frame->BBewaren->isEnabled());

    // 1535 bytes are 1.5 kb less a byte: 1 kb.
    Frame->FileChosen(File(1535));
    // Institution 2 has no picture yet, so choosing one starts a new record. Once it is saved, the
    // next choice edits that record instead.
    EXPECT_EQ(Frame->CDSImage()->State(), dsInsert);
    EXPECT_TRUE(Frame->BBewaren->isEnabled());
    EXPECT_TRUE(Frame->BAnnuleren->isEnabled());
    EXPECT_FALSE(Frame->BVerwijderen->isEnabled());
    Frame->BBewaren->click();
    EXPECT_EQ(Frame->ChosenFile(), QString());
    EXPECT_EQ(Stored(2, TImageType::itLogo), QByteArray(1535, 'x'));
    EXPECT_EQ(Frame->CDSImage()->FieldByName(S("IM_VERRANDERDDOOR"))->AsString(), TTestServer::AdminName);
    EXPECT_TRUE(Frame->BVerwijderen->isEnabled());

    // A new picture over the stored one, cancelled: the stored one stays.
    Frame->FileChosen(File(1024));
    EXPECT_EQ(Frame->CDSImage()->State(), dsEdit);
    Frame->BAnnuleren->click();
    // The cancelled file had 1024 bytes, so the length alone shows which of the two pictures is
    // stored.
    EXPECT_EQ(Stored(2, TImageType::itLogo), QByteArray(1535, 'x'));

    Frame->BVerwijderen->click();
    // Deleting reaches the server at once, without a click on BBewaren.
    EXPECT_EQ(Stored(2, TImageType::itLogo), QByteArray());
    EXPECT_FALSE(Frame->HasPicture());
}
