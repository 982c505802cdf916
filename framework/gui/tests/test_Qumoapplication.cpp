// The program's application object is the last safety net: an error that a
// handler lets go (a plain connection of a screen, a timer) is shown and the
// program goes on; nothing else changed.
#include "widgets/Qumoapplication.h"
#include "widgets/Scripteddialogs.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

TEST(QumoApplication, AnErrorAClickLetsGoIsShownAndTheProgramGoesOn)
{
    TScriptedDialogs dialogs;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* failing = new QPushButton(S("Mislukt"), &window);
    auto* working = new QPushButton(S("Lukt"), &window);
    layout->addWidget(failing);
    layout->addWidget(working);
    int value = 5;
    QObject::connect(failing, &QPushButton::clicked, [&value] {
        Qumoutils::RaiseClientError(S("Dat lukt niet."));
        value = 0;
    });
    QObject::connect(working, &QPushButton::clicked, [&value] { ++value; });
    window.show();

    QTest::mouseClick(failing, Qt::LeftButton);
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Last().Text, S("Dat lukt niet."));
    EXPECT_EQ(value, 5);

    QTest::mouseClick(working, Qt::LeftButton);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Verify(), "");
}

// The event loop itself keeps running: errors of queued work are shown in
// turn, EAbort stays silent, an unknown one is an internal fault.
TEST(QumoApplication, TheEventLoopGoesOnAfterErrorsOfQueuedWork)
{
    TScriptedDialogs dialogs;
    QObject context;
    int after = 0;
    QTimer::singleShot(0, &context, [] { Qumoutils::RaiseClientError(S("Eerste fout.")); });
    QTimer::singleShot(0, &context, [] { throw EAbort(S("stil")); });
    QTimer::singleShot(0, &context, [] { throw 42; });
    QTimer::singleShot(0, &context, [&after] { ++after; });
    QTest::qWait(50);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(dialogs.Count(), 2);
    EXPECT_EQ(dialogs.Records().at(0).Text, S("Eerste fout."));
    EXPECT_EQ(dialogs.Records().at(1).Text, S("Interne fout: onbekende uitzondering"));
    EXPECT_EQ(dialogs.Verify(), "");
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configDir;
    qputenv("QUMO_CONFIG_DIR", configDir.path().toLocal8Bit());
    TQumoApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
