// The pupils browse screen: registered by the module's entry point, opened
// by class name, showing the demo school's pupils.

#include "Dlgdepartementcalls.h"
#include "Dlgeiddetails.h"
#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "Adminprefs.h"
#include "Frawscdisplaylist.h"
#include "Frmoffice365user.h"
#include "MSGraphTypes.h"
#include "Regbasescreens.h"

#include "Testserver.h"
#include "widgets/Scripteddialogs.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QHeaderView>
#include <QPointer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The grid row of the pupil with that surname; -1 when none.
static int RowOf(TQumoDBgrid* grid, const QString& naam)
{
    // Matching is on the displayed text, exact and case-sensitive, and the first hit wins when
    // pupils share a surname. The result is a row of the grid's model, to be used with that
    // model's index(), and callers have to deal with -1 themselves.
    const int column = grid->ColumnByName(QStringLiteral("LL_NAAM"));
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, column).data().toString() == naam)
            return row;
    return -1;
}

namespace {

// Googletest builds a new fixture for each test, so a test starts with its own server and its own
// empty configuration folder. The form manager is reached through a global function and outlives
// the fixture, which is why it is filled in SetUp and emptied in TearDown.
class LeerlingBrowseTest : public ::testing::Test
{
protected:
    // The order matters: the configuration folder and the default server are in place before the
    // module is loaded and any screen is opened. A failed ASSERT here makes googletest skip the
    // test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FServer.MakeDefault();
        FormManager().SetPluginFolder(Testpaths::Path(Testpaths::PluginDir));
        TQumoModule& module = FormManager().LoadModule(QStringLiteral("pupiladmin"));
        ASSERT_TRUE(module.IsLoaded()) << module.ErrorText().toStdString();
        Regbasescreens::RegisterBaseScreens(FormManager());
    }

    // Runs before the fixture's members are destroyed, so the form manager is cleared while the
    // server and the configuration folder still exist.
    void TearDown() override
    {
        FormManager().Clear();
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Members are destroyed in reverse order: the server goes first, then this object removes the
    // folder from disk.
    QTemporaryDir FConfig;
    TTestServer FServer;
};

TEST_F(LeerlingBrowseTest, ModuleRegistersTheScreenUnderLeerlingen)
{
    // The list is registered without a menu entry: the list of all pupils
    // took its place under "Leerlingen".
    const TQumoFormDef* def = FormManager().FindFormDef(QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Module, QStringLiteral("pupiladmin"));
    EXPECT_EQ(def->TopMenu, QStringLiteral("Leerlingen"));
    // Qt treats a null and an empty string as equal here, so this holds for either form of "no
    // menu path".
    EXPECT_EQ(def->MenuPath, QString());

    const QList<TQumoMenuItem> menu = FormManager().CreateMenuItems();
    const auto entry = std::find_if(menu.begin(), menu.end(), [](const TQumoMenuItem& item) {
        return item.FormClassName == QStringLiteral("TLeerlingOverzichtForm");
    });
    // Fatal on purpose: the lines below dereference the iterator, which is invalid at end().
    ASSERT_NE(entry, menu.end());
    EXPECT_EQ(entry->Caption, QStringLiteral("Overzicht alle leerlingen"));
    EXPECT_EQ(entry->MenuPath, QStringLiteral("Steekkaarten|Overzicht alle leerlingen"));
    // The counterpart of the empty MenuPath above: a definition can be found by class name and
    // still yield no menu item.
    EXPECT_TRUE(std::none_of(menu.begin(), menu.end(), [](const TQumoMenuItem& item) {
        return item.FormClassName == QStringLiteral("TLeerlingBrowseForm");
    }));
}

TEST_F(LeerlingBrowseTest, ShowsTheDemoPupilsSortedByName)
{
    // The QPointer becomes null if the form is destroyed elsewhere, for instance as a result of
    // close(). The closing delete of form.data() then deletes a null pointer, which does nothing,
    // so both outcomes end well.
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
    ASSERT_NE(grid, nullptr);

    // The grid shows what the server holds, row for row.
    TQumoClientDataSet all(QStringLiteral("DSPLeerlingen"));
    // A second dataset on the same server data, separate from the one behind the grid. Moving
    // through it leaves the form's current pupil alone.
    all.Open();
    ASSERT_EQ(all.RecordCount(), 40); // the pupils and the adult-education participants
    QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->rowCount(), 40);

    const int naam = grid->ColumnByName(QStringLiteral("LL_NAAM"));
    const int voornaam = grid->ColumnByName(QStringLiteral("LL_VOORNAAM"));
    ASSERT_GE(naam, 0);
    ASSERT_GE(voornaam, 0);
    EXPECT_EQ(model->headerData(naam, Qt::Horizontal).toString(), QStringLiteral("Naam"));
    int row = 0;
    // The dataset and the row counter advance together, so row n of the grid is compared with
    // record n from the server. The expected order is therefore the order in which the server
    // delivers the records.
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

TEST_F(LeerlingBrowseTest, DetailsEIDShowsTheReadsOfTheCurrentPupil)
{
    TScriptedDialogs dialogs;
    // The program registers the shared dialogs at its start.
    FormManager().RegisterDialog(FormClass<TEIDDetailsForm>(), QStringLiteral("basescreens"));
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(form, nullptr);
    auto* action = form->findChild<QAction*>(QStringLiteral("ADetailsEID"));
    ASSERT_NE(action, nullptr);
    auto* grid = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
    TDataSet* pupils = grid->DataSource()->DataSet();

    // Wout Janssens has two reads: the user clicks his row and the dialog
    // shows the grid of reads.
    form->show();
    const int janssens = RowOf(grid, QStringLiteral("Janssens"));
    ASSERT_GE(janssens, 0);
    // visualRect() gives viewport coordinates and needs a laid-out view, hence the show() above.
    // The centre of the cell is used so that the click falls well inside the row.
    const QPoint cell = grid->visualRect(grid->model()->index(janssens, 1)).center();
    // A click is a press followed by a release. The buttons argument describes the state after the
    // event, so it holds the left button for the press and nothing for the release.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, cell, grid->viewport()->mapToGlobal(cell), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Item views receive their mouse events through the viewport, so sending them to the grid
        // itself would not count as a click on a cell.
        QApplication::sendEvent(grid->viewport(), &click);
    }
    EXPECT_EQ(grid->currentIndex().row(), janssens);
    // The click has to move the dataset along with the grid's highlight, since the action is about
    // the dataset's current pupil. With the wrong record current, the checks below would say
    // nothing about Janssens.
    ASSERT_EQ(pupils->FieldByName(QStringLiteral("LL_ID"))->AsInteger(), 2);
    bool shown = false;
    bool severalReads = false;
    // Must be scheduled before trigger(), which does not return while the modal dialog is open.
    // The zero timer fires inside the dialog's own event loop, inspects it and closes it, and that
    // lets trigger() return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* eid = dynamic_cast<TEIDDetailsForm*>(w); eid && eid->isVisible()) {
                shown = true;
                // isHidden() reports whether the panel itself was explicitly hidden, regardless of
                // its parents. A panel left unhidden is taken as the sign of more than one read.
                severalReads = !eid->PTop->isHidden();
                eid->close();
            }
    });
    action->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(severalReads);

    // Noor Maes has none: a message, no dialog.
    ASSERT_TRUE(pupils->Locate(QStringLiteral("LL_ID"), 3));
    action->trigger();
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("Geen eerder ingelezen gegevens eID-kaart(en) beschikbaar."));
    EXPECT_EQ(dialogs.Verify(), "");

    form->close();
    delete form.data();
}

TEST_F(LeerlingBrowseTest, TheDiscimusActionShowsThePupilsDepartmentCalls)
{
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(form, nullptr);
    auto* browse = form.data();
    auto* action = browse->findChild<QAction*>(QStringLiteral("ADiscimusCommunicatie"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Discimus communicatie"));
    auto* grid = browse->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
    // The user clicks Lotte Peeters's row.
    const int row = RowOf(grid, QStringLiteral("Peeters"));
    // Also catches a surname that was not found: row -1 gives an invalid index, whose text is
    // empty and so differs from "Peeters".
    ASSERT_EQ(grid->model()->index(row, grid->ColumnByName(QStringLiteral("LL_NAAM"))).data().toString(),
              QStringLiteral("Peeters"));
    // Sets the current cell directly, without mouse events, so the form need not be shown.
    grid->setCurrentIndex(grid->model()->index(row, 0));

    bool seen = false;
    // The checks on the dialog run inside this callback, during trigger(). If no dialog appeared
    // they would be skipped without a sound, so "seen" is checked afterwards.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<TDepartementCallsDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            seen = true;
            EXPECT_EQ(dialog->Header(), QStringLiteral("Discimus communicatie voor leerling Peeters Lotte"));
            EXPECT_TRUE(dialog->CallsFrame()->FilterLeerlingKenmerken());
            EXPECT_EQ(dialog->CallsFrame()->GetCount(), 9);
            // The summary groups the calls: the nine of this pupil end up under five top-level
            // items.
            EXPECT_EQ(dialog->CallsFrame()->Summary()->topLevelItemCount(), 5);
            dialog->close();
        }
    });
    action->trigger();
    EXPECT_TRUE(seen);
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
        // Adds the action's name to any failure message, so it is clear which of the two passes
        // failed.
        SCOPED_TRACE(action);
        ASSERT_NE(FormManager().FindFormDef(QString::fromLatin1(className)), nullptr);
        QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
        ASSERT_NE(form, nullptr);
        auto* grid = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"));
        ASSERT_NE(grid, nullptr);
        TDataSet* pupils = grid->DataSet();
        // The expected ID and name are read from the current record before the dialog opens, so
        // the dialog is compared with what was current when the action started.
        pupils->Last();
        const int pupil = pupils->FieldByName(QStringLiteral("LL_ID"))->AsInteger();
        const QString name = pupils->FieldByName(QStringLiteral("LL_NAAM"))->AsString();

        // Neither start value can pass for a result: the job ID is expected to be -1, so a dialog
        // that was never found leaves 0 and fails the check.
        int recordID = 0;
        int jobID = 0;
        QString caption;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = dynamic_cast<TDiscimusLiveDialogBase*>(widget);
                // Both dialogs share the base class, so the cast alone does not tell them apart;
                // the class name does.
                if (dialog == nullptr || dialog->ClassName() != QString::fromLatin1(className) || !dialog->isVisible())
                    continue;
                // The values are copied out while the dialog is open, because it may no longer
                // exist once trigger() returns.
                recordID = dialog->RecordID();
                jobID = dialog->JobID();
                caption = dialog->Caption();
                // Ends the modal loop; without it trigger() would keep waiting.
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

TEST_F(LeerlingBrowseTest, Office365OpensThePupilsAccountInTheEntityOfHisInstitution)
{
    TScriptedDialogs dialogs;
    QList<QVariantList> calls;
    TServerJobHandler graph;
    graph.RightsKey = QStringLiteral("*");
    // Stands in for the real job on the server: it records the arguments of each call and answers
    // with a fixed account, whose nickname is looked for on the screen further down.
    graph.Execute = [&calls](TEmbeddedSession&, int, const QVariant& data) {
        calls << data.toList();
        return TJobResult{QStringLiteral("{\"mailNickname\": \"lotte.peeters\"}"), 1};
    };
    // Registered before the account screen opens, because opening it already makes the call.
    FServer.Server().RegisterJobHandler(419, graph);
    for (const char* name : {"TLLOffice365Form", "TLLOffice365BeheerForm"}) {
        const TQumoFormDef* def = FormManager().FindFormDef(QString::fromLatin1(name));
        ASSERT_NE(def, nullptr) << name;
        EXPECT_EQ(def->Module, QStringLiteral("pupiladmin"));
        EXPECT_TRUE(def->MenuPath.isEmpty());
    }

    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(form, nullptr);
    TDataSet* pupils = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"))->DataSource()->DataSet();
    ASSERT_TRUE(pupils->Locate(QStringLiteral("LL_ID"), 1));
    form->findChild<QAction*>(QStringLiteral("AOffice365"))->trigger();
    QPointer<TOffice365UserForm> account;
    // The account screen is not modal: trigger() returns with it still open, so no timer is needed
    // and it is looked up among the open forms.
    for (TQumoForm* open : FormManager().OpenForms())
        if (open && open->ClassName() == QLatin1String("TLLOffice365Form"))
            account = dynamic_cast<TOffice365UserForm*>(open);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->Caption(), QStringLiteral("LL Office 365 gegevens"));
    EXPECT_EQ(account->OfficeIDType(), TOfficeIDType::oIDLeerling);
    EXPECT_EQ(account->CDSCommunicatieentiteit()->FieldByName(QStringLiteral("OCE_NAAM"))->AsString(),
              QStringLiteral("Leerlingen"));
    EXPECT_TRUE(account->AccountExists());
    // Opening the screen for one pupil costs exactly one call. This is fatal because first() may
    // not be used on an empty list.
    ASSERT_EQ(calls.size(), 1);
    // value(3) is the fourth argument. On a shorter list it yields an invalid QVariant, which
    // converts to 0, so the check fails instead of reading out of range.
    EXPECT_EQ(calls.first().value(3).toInt(), 23);
    EXPECT_EQ(account->findChild<QLabel*>(QStringLiteral("LBNickname"))->text(), QStringLiteral("lotte.peeters"));
    EXPECT_EQ(dialogs.Count(), 0);

    // The next pupil in the list: the account screen follows him.
    ASSERT_TRUE(pupils->Locate(QStringLiteral("LL_ID"), 13));
    EXPECT_EQ(account->CDSCommunicatieentiteit()->FieldByName(QStringLiteral("OCE_NAAM"))->AsString(),
              QStringLiteral("Leerlingen Sint-Michiels"));
    EXPECT_FALSE(account->AccountExists());
    // The account screen goes first, while the browse form whose pupils it follows still exists.
    delete account.data();
    delete form.data();
}

} // namespace

namespace {

// The photo of the current pupil between the photo cabinet and the photo
// folder: Lotte's photo comes out of the cabinet into its class folder;
// Ella's file is not in the folder, which the user is told.
TEST_F(LeerlingBrowseTest, PhotoActionsCopyThePupilsPhotoBetweenCabinetAndFolder)
{
    TScriptedDialogs dialogs;
    QTemporaryDir fotos;
    ASSERT_TRUE(fotos.isValid());
    // Assigns through the returned reference, so this changes a preference shared by the whole
    // program; it is put back at the end of the test. path() has no trailing separator, so one is
    // added.
    Adminprefs::FotoMap() = fotos.path() + QLatin1Char('/');
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(form, nullptr);
    auto* download = form->findChild<QAction*>(QStringLiteral("ADownloadFoto"));
    auto* upload = form->findChild<QAction*>(QStringLiteral("AUploadFoto"));
    ASSERT_NE(download, nullptr);
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(download->text(), QStringLiteral("Foto &van server kopieren"));
    EXPECT_EQ(upload->text(), QStringLiteral("Foto &naar server kopieren"));
    TDataSet* pupils = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"))->DataSource()->DataSet();

    // Noor has no photo file name: nothing to copy.
    ASSERT_TRUE(pupils->Locate(QStringLiteral("LL_ID"), 3));
    // The enabled state has to follow the current record by itself, as nothing has been triggered
    // yet.
    EXPECT_FALSE(download->isEnabled());
    EXPECT_FALSE(upload->isEnabled());

    ASSERT_TRUE(pupils->Locate(QStringLiteral("LL_ID"), 1));
    // Fatal because triggering a disabled action does nothing, and the message checked next would
    // then not come from this copy.
    ASSERT_TRUE(download->isEnabled());
    download->trigger();
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("De leerling foto werd met succes uit de kast gekopiëerd"));
    // The temporary folder starts out empty, so the download must also have created the class
    // folder "6A".
    EXPECT_TRUE(QFileInfo::exists(fotos.path() + QStringLiteral("/6A/LL_1.png")));

    ASSERT_TRUE(pupils->Locate(QStringLiteral("LL_ID"), 13));
    // Enabled because this pupil does have a photo file name; that the file itself is absent only
    // shows when the copy is tried.
    ASSERT_TRUE(upload->isEnabled());
    upload->trigger();
    EXPECT_EQ(dialogs.Last().Type, mtWarning);
    // Only the start of the text is compared, up to the quote that opens the file name, as the
    // temporary folder has another name on each run.
    EXPECT_TRUE(dialogs.Last().Text.startsWith(
        QStringLiteral("Er is een fout opgetreden tijdens het kopiëren van de foto:\r\nEClientError: Het bestand \"")))
        << dialogs.Last().Text.toStdString();
    EXPECT_EQ(dialogs.Verify(), "");
    // Later tests in the same process would otherwise keep a photo folder that is deleted together
    // with "fotos".
    Adminprefs::SetDefaultAdminPrefs();
    form->close();
    delete form.data();
}

} // namespace

// The search of pupils (offered by the main window's search in the pupil
// contexts, without a menu entry of its own), and the overview's own ways
// to a pupil: by name, to a brother or sister, and to the VT status.
TEST_F(LeerlingBrowseTest, TheListFindsAPupilASiblingAndTheVTStatus)
{
    const TQumoFormDef* search = FormManager().FindFormDef(QStringLiteral("TSearchLeerlingForm"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->Module, QStringLiteral("pupiladmin"));
    EXPECT_EQ(search->MenuPath, QString());
    EXPECT_EQ(search->TopMenu, QStringLiteral("Leerlingen"));

    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TLeerlingBrowseForm"));
    ASSERT_NE(form, nullptr);
    auto* pupils = form->findChild<TQumoDBgrid*>(QStringLiteral("GRLeerlingen"))->DataSet();
    // Triggers an action that opens a modal dialog and lets "drive" operate it from inside the
    // dialog's event loop. "drive" must end by closing the dialog, since trigger() returns only
    // then. It is copied into the timer's callback, while "seen" is shared by reference to report
    // back that a dialog really appeared.
    const auto run = [&](const char* action, std::function<void(QWidget&)> drive) {
        bool seen = false;
        QTimer::singleShot(0, [&seen, drive] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = true;
                drive(*modal);
            }
        });
        form->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        EXPECT_TRUE(seen) << action;
    };
    // Reads the dataset anew at each call, so it gives the pupil that is current after the last
    // action.
    const auto current = [&] { return pupils->FieldByName(QStringLiteral("LL_ID"))->AsInteger(); };

    // The name is typed in lower case. Confirming the dialog must move the browse screen's own
    // dataset to the pupil found.
    run("AZoekLeerling", [](QWidget& modal) {
        ASSERT_EQ(modal.objectName(), QStringLiteral("TZoekLeerlingForm"));
        modal.findChild<QLineEdit*>(QStringLiteral("ENaam"))->setText(QStringLiteral("vermeulen"));
        modal.findChild<QPushButton*>(QStringLiteral("BZoeken"))->click();
        modal.findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    EXPECT_EQ(current(), 13);

    // Builds on the previous step: the search left pupil 13 current, and taking over the sibling
    // moves the list from 13 to 6.
    run("ABroerZus", [](QWidget& modal) {
        ASSERT_EQ(modal.objectName(), QStringLiteral("TOvernameBroerZusForm"));
        modal.findChild<QPushButton*>(QStringLiteral("BOverName"))->click();
    });
    EXPECT_EQ(current(), 6);

    // Not sent through "run", because this screen is not modal and stays open after trigger(); it
    // is found among the open forms by its class name.
    form->findChild<QAction*>(QStringLiteral("AVTStatuut"))->trigger();
    TQumoForm* vt = nullptr;
    for (TQumoForm* open : FormManager().OpenForms())
        if (open && open->ClassName() == QLatin1String("TVTStatuutBaseform"))
            vt = open;
    ASSERT_NE(vt, nullptr);
    EXPECT_EQ(vt->Caption(), QStringLiteral("Baseform VT statuut"));
    vt->close();
    form->close();
    delete form.data();
}
