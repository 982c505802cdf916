#pragma once
// The fixture of a feature module's tests: the demo school on an in-memory
// server with the administrator's session module, the base screens
// registered, the build's plug-in folder (Testpaths::PluginDir of the test
// program) and the scripted dialog handler. The test loads its modules as
// the program does:
//
//     class AttendanceTest : public TModuleTest
//     {
//     protected:
//         AttendanceTest() : TModuleTest("AttendanceTest") {}
//     };
//     TEST_F(AttendanceTest, ...) { LoadModule("attendance"); ... }
//
// Rows the test needs before the session module reads the database go in
// PrepareServer.
//
// Header only: the test program links the libraries it names.

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Regbasescreens.h"
#include "Testserver.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchmanager.h"
#include "Testpaths.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class TModuleTest : public ::testing::Test
{
protected:
    explicit TModuleTest(const char* applicationKey) : FApplicationKey(QString::fromLatin1(applicationKey)) {}

    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(FApplicationKey);
        FServer.MakeDefault();
        PrepareServer();
        Adminprefs::SetDefaultAdminPrefs();
        Adminprefs::VoorkeurInstelling() = -1;
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
        FDM = std::make_unique<TQumoAdminDataModule>(FServer.Connection());
        FDM->StartSession(QString());
        FDM->LoadDBParams();
        FDM->InitInstColorCodes();
        SearchManager().Clear();
        Regbasescreens::RegisterBaseScreens(FormManager());
        FormManager().SetPluginFolder(Testpaths::Path(Testpaths::PluginDir));
    }

    void TearDown() override
    {
        // A screen takes the windows it owns along.
        QList<QPointer<QWidget>> windows;
        for (TQumoForm* form : FormManager().OpenForms())
            windows << form;
        for (QWidget* widget : QApplication::topLevelWidgets())
            windows << widget;
        for (const QPointer<QWidget>& window : std::as_const(windows))
            if (window && dynamic_cast<TQumoForm*>(window.data()))
                delete window.data();
        FMain.reset();
        EXPECT_EQ(FDialogs.Verify(), std::string());
        FormManager().Clear();
        SearchManager().Clear();
        TQumoCachedClientDataSet::ClearCaches();
        FDM.reset();
        Iscolor::ClearColorCodes();
        Datadictionary::Clear();
        Adminprefs::SetDefaultAdminPrefs();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Loads the module from the plug-in folder, as the program does.
    void LoadModule(const char* name)
    {
        TQumoModule& module = FormManager().LoadModule(QString::fromLatin1(name));
        ASSERT_TRUE(module.IsLoaded()) << name << ": " << module.ErrorText().toStdString();
    }

    virtual void PrepareServer() {}

    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    // The rows of a query, each as its values joined by "|".
    QStringList Rows(const QString& sql)
    {
        QStringList rows;
        QSqlQuery q = FServer.Session()->Exec(sql);
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The first column of the first row of a query; null when none.
    QVariant Value(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // A screen opened from the list `listClass` with the list on the row
    // whose `keyField` is `key`, as the list's link opens it.
    template <class T>
    T* OpenFromList(const char* listClass, const char* keyField, const QVariant& key)
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, QString::fromLatin1(listClass)));
        EXPECT_NE(lijst, nullptr) << listClass;
        if (lijst == nullptr)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(QString::fromLatin1(keyField), key));
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(lijst, T::StaticClassName(), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // The screen of class T opened from its entry in the program's menu, as
    // the user picks it (the main window FMain made on first use, and shown
    // when `show`); a failure of the test when the entry or the screen is
    // missing.
    template <class T>
    T* OpenFromMenu(bool show = false)
    {
        if (!FMain) {
            FMain = std::make_unique<TQumoMainForm>();
            FMain->SetConnection(FServer.Connection());
            FMain->ConstructMenu(FormManager().CreateMenuItems());
            if (show) {
                FMain->resize(1200, 800);
                FMain->show();
            }
        }
        QAction* entry = FMain->FindScreenAction(T::StaticClassName());
        EXPECT_NE(entry, nullptr) << T::StaticClassName().toStdString();
        if (!entry)
            return nullptr;
        entry->trigger();
        auto* form = dynamic_cast<T*>(FMain->GetCurrentForm());
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(QLatin1Char('|')).toStdString();
        return form;
    }

    // Triggers the screen's action as a user does; it must be there and enabled.
    static void Trigger(QWidget* form, const char* action)
    {
        auto* a = form->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    }
    static bool Enabled(QWidget* form, const char* action)
    {
        auto* a = form->findChild<QAction*>(QString::fromLatin1(action));
        return a != nullptr && a->isEnabled();
    }

    TScriptedDialogs FDialogs;
    TTestServer FServer;
    QTemporaryDir FConfig;
    std::unique_ptr<TQumoAdminDataModule> FDM;
    std::unique_ptr<TQumoMainForm> FMain; // made by OpenFromMenu

private:
    QString FApplicationKey;
    QString FFormerKey;
};
