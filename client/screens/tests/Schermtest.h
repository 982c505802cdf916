#pragma once
// The fixture of the base-screen tests: the demo school on an in-memory
// server, the administrator's session module, the base screens registered
// and the scripted dialog handler; and a way to drive a modal dialog.

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Regbasescreens.h"
#include "Testserver.h"
#include "db/Datadictionary.h"
#include "comn/Mgrapp.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class SchermTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("BasisschermenTest"));
        Server = std::make_unique<TTestServer>();
        Server->MakeDefault();
        Adminprefs::SetDefaultAdminPrefs();
        Adminprefs::VoorkeurInstelling() = -1;
        Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 1), QTime(0, 0));
        DM = std::make_unique<TQumoAdminDataModule>(Server->Connection());
        DM->StartSession(QString());
        DM->LoadDBParams();
        DM->InitInstColorCodes();
        Regbasescreens::RegisterBaseScreens(FormManager());
        FPrevious = Qumodlg::SetDialogHandler(&Dialogs);
    }

    void TearDown() override
    {
        for (const QPointer<TQumoForm>& form : std::as_const(FForms))
            delete form.data();
        EXPECT_EQ(Dialogs.Verify(), std::string());
        Qumodlg::SetDialogHandler(FPrevious);
        FormManager().Clear();
        TQumoCachedClientDataSet::ClearCaches();
        DM.reset();
        Iscolor::ClearColorCodes();
        Datadictionary::Clear();
        Server.reset();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    void Exec(const QString& sql) { Server->Session()->Exec(sql); }

    // The screen's action of that object name (a failure when it has none).
    static QAction* Action(QWidget* form, const char* objectName)
    {
        auto* action = form->findChild<QAction*>(QString::fromLatin1(objectName));
        EXPECT_NE(action, nullptr) << objectName;
        return action;
    }

    // A screen the test opened, deleted when the test ends (when it is
    // still there) whatever the test asserted.
    template <class T>
    T* Keep(T* form)
    {
        FForms << form;
        return form;
    }

    // Runs `drive` on the modal dialog once it shows; the dialog stays
    // open unless `drive` closes it.
    static void WhenModal(std::function<void(QWidget&)> drive)
    {
        QTimer::singleShot(0, [drive] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                ADD_FAILURE() << "no modal dialog showed";
                return;
            }
            drive(*modal);
        });
    }

    std::unique_ptr<TTestServer> Server;
    std::unique_ptr<TQumoAdminDataModule> DM;
    TScriptedDialogs Dialogs;

private:
    QList<QPointer<TQumoForm>> FForms;
    QTemporaryDir FConfig;
    IDialogHandler* FPrevious = nullptr;
    QString FFormerKey;
};
