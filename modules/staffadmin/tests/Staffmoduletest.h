#pragma once
// What the staff module's tests share: the module loaded as the program
// loads it (by module name from the plug-in folder) on the embedded test
// server's demo school, work date 17 December 2026, the settings in a
// folder of the test's own; at the end every screen is closed (newest
// first: a screen opened from another one goes with it) and the scripted
// dialogs are verified.
//
//     class VormingenTest : public TStaffModuleTest
//     {
//     protected:
//         VormingenTest() : TStaffModuleTest("VormingenTest") {}
//         void PrepareServer() override { ... rows the session must read ... }
//     };

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Regbasescreens.h"
#include "Testserver.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class TStaffModuleTest : public ::testing::Test
{
protected:
    explicit TStaffModuleTest(const char* applicationKey) : FKey(QString::fromUtf8(applicationKey)) {}

    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(FKey);
        FServer.MakeDefault();
        PrepareServer();
        Adminprefs::SetDefaultAdminPrefs();
        Adminprefs::VoorkeurInstelling() = -1;
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
        PreparePrefs();
        FDM = std::make_unique<TQumoAdminDataModule>(FServer.Connection());
        FDM->StartSession(QString());
        FDM->LoadDBParams();
        FDM->InitInstColorCodes();
        Regbasescreens::RegisterBaseScreens(FormManager());
        FormManager().SetPluginFolder(QStringLiteral(QUMO_PLUGIN_DIR));
        TQumoModule& module = FormManager().LoadModule(QStringLiteral("staffadmin"));
        ASSERT_TRUE(module.IsLoaded()) << module.ErrorText().toStdString();
        ModuleLoaded();
    }

    void TearDown() override
    {
        CloseForms();
        EXPECT_EQ(FDialogs.Verify(), std::string());
        FormManager().Clear();
        TQumoCachedClientDataSet::ClearCaches();
        FDM.reset();
        Iscolor::ClearColorCodes();
        Datadictionary::Clear();
        Adminprefs::SetDefaultAdminPrefs();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Rows the test needs before the session reads the database.
    virtual void PrepareServer() {}
    // Preferences beyond the shared ones.
    virtual void PreparePrefs() {}
    // Screens of other modules the test stands in for.
    virtual void ModuleLoaded() {}

    static void CloseForms()
    {
        QList<QPointer<TQumoForm>> forms;
        for (TQumoForm* form : FormManager().OpenForms())
            forms.prepend(form);
        for (const QPointer<TQumoForm>& form : forms)
            delete form.data();
    }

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

    TScriptedDialogs FDialogs;
    TTestServer FServer;
    QTemporaryDir FConfig;
    std::unique_ptr<TQumoAdminDataModule> FDM;

private:
    QString FKey;
    QString FFormerKey;
};
