// The pupils browse screen: registered by the module's entry point, opened
// by class name, showing the demo school's pupils.

#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "Testserver.h"
#include "widgets/Scripteddialogs.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
#include <QHeaderView>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LeerlingBrowseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FServer.MakeDefault();
        FormManager().SetPluginFolder(QStringLiteral(QUMO_PLUGIN_DIR));
        TQumoModule& module = FormManager().LoadModule(QStringLiteral("pupiladmin"));
        ASSERT_TRUE(module.IsLoaded()) << module.ErrorText().toStdString();
    }

    void TearDown() override
    {
        FormManager().Clear();
        qunsetenv("QUMO_CONFIG_DIR");
    }

    QTemporaryDir FConfig;
    TTestServer FServer;
};

TEST_F(LeerlingBrowseTest, ModuleRegistersTheScreenUnderLeerlingen)
{
    const TQumoFormDef* def = FormManager().FindFormDef(QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Module, QStringLiteral("pupiladmin"));
    EXPECT_EQ(def->TopMenu, QStringLiteral("Leerlingen"));
    EXPECT_EQ(def->MenuPath, QStringLiteral("Leerlingen overzicht"));

    const QList<TQumoMenuItem> menu = FormManager().CreateMenuItems();
    const auto entry = std::find_if(menu.begin(), menu.end(), [](const TQumoMenuItem& item) {
        return item.FormClassName == QStringLiteral("TLeerlingBrowseForm");
    });
    ASSERT_NE(entry, menu.end());
    EXPECT_EQ(entry->Caption, QStringLiteral("Leerlingen overzicht"));
}

TEST_F(LeerlingBrowseTest, ShowsTheDemoPupilsSortedByName)
{
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
    ASSERT_NE(grid, nullptr);

    // The grid shows what the server holds, row for row.
    TQumoClientDataSet all(QStringLiteral("DSPLeerlingen"));
    all.Open();
    ASSERT_EQ(all.RecordCount(), 20);
    QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->rowCount(), 20);

    const int naam = grid->ColumnByName(QStringLiteral("LL_NAAM"));
    const int voornaam = grid->ColumnByName(QStringLiteral("LL_VOORNAAM"));
    ASSERT_GE(naam, 0);
    ASSERT_GE(voornaam, 0);
    EXPECT_EQ(model->headerData(naam, Qt::Horizontal).toString(), QStringLiteral("Naam"));
    int row = 0;
    for (all.First(); !all.Eof(); all.Next(), ++row) {
        EXPECT_EQ(model->index(row, naam).data().toString(), all.FieldByName(QStringLiteral("LL_NAAM"))->AsString())
            << "row " << row;
        EXPECT_EQ(model->index(row, voornaam).data().toString(),
                  all.FieldByName(QStringLiteral("LL_VOORNAAM"))->AsString())
            << "row " << row;
    }

    // The street is that of the pupil's official address.
    const int straat = grid->ColumnByName(QStringLiteral("LA_STRAAT"));
    ASSERT_GE(straat, 0);
    EXPECT_EQ(model->headerData(straat, Qt::Horizontal).toString(), QStringLiteral("Straat"));
    EXPECT_EQ(model->index(0, straat).data().toString(), QStringLiteral("Dorpsstraat"));

    // Technical columns stay out of sight.
    EXPECT_FALSE(grid->ColumnVisible(QStringLiteral("LL_ID")));
    EXPECT_FALSE(grid->ColumnVisible(QStringLiteral("LL_NAAMSORT")));
    EXPECT_TRUE(grid->ColumnVisible(QStringLiteral("KL_CODE")));

    form->close();
    delete form.data();
}

// The pupil file opens the live consultations of the pupil register for the
// current pupil, modal, by class name through the module's registrations.
TEST_F(LeerlingBrowseTest, OpensTheLiveConsultationsForTheCurrentPupil)
{
    for (const auto& [action, className] :
         {std::pair{"ADiscimusLive", "TRaadPleegDiscimusDialog"},
          std::pair{"ADiscimusLiveInternaat", "TRaadPleegDiscimusInternaatDialog"}}) {
        SCOPED_TRACE(action);
        ASSERT_NE(FormManager().FindFormDef(QString::fromLatin1(className)), nullptr);
        QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
        ASSERT_NE(form, nullptr);
        auto* grid = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
        ASSERT_NE(grid, nullptr);
        TDataSet* pupils = grid->DataSet();
        pupils->Last();
        const int pupil = pupils->FieldByName(QStringLiteral("LL_ID"))->AsInteger();
        const QString name = pupils->FieldByName(QStringLiteral("LL_NAAM"))->AsString();

        int recordID = 0;
        int jobID = 0;
        QString caption;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = dynamic_cast<TDiscimusLiveDialogBase*>(widget);
                if (dialog == nullptr || dialog->ClassName() != QString::fromLatin1(className) || !dialog->isVisible())
                    continue;
                recordID = dialog->RecordID();
                jobID = dialog->JobID();
                caption = dialog->Caption();
                dialog->BOK()->click();
            }
        });
        auto* open = form->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(open, nullptr);
        open->trigger();
        EXPECT_EQ(recordID, pupil);
        EXPECT_EQ(jobID, -1);
        EXPECT_TRUE(caption.contains(name)) << caption.toStdString();
        delete form.data();
    }
}

} // namespace
