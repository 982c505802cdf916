// The dialog of the saved configurations of the extended pupil import, on
// the demo school with two users of the secretariat: saving, overwriting
// after the question, renaming and deleting, and the server keeping each
// user's configurations his own.

#include "Dlgimportleerlingenuitgebreidconfig.h"
#include "rtl/Literal.h"
#include "ImportLeerlingenUitgebreid.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Scripteddialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture is built anew for each test, with its own server and two users who hold the same
// rights to the import screen. The dialog and the datasets run on Anna's connection, while results
// are read back from the table itself, so a check does not depend on what a dialog still holds in
// memory.
class ImportConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FAnna = FServer.CreateUser(S("anna"), {{S("TImportLeerlingenUitgebreidForm"), 15}});
        FBert = FServer.CreateUser(S("bert"), {{S("TImportLeerlingenUitgebreidForm"), 15}});
        FAnnaConnection = FServer.Login(S("anna"));
        // Bert's configuration lies in institution 2, the one Dialog() opens for, so only its
        // owner can keep it out of Anna's list. The fixed id 900 lets a test locate it later.
        FServer.Session()->Exec(S("INSERT INTO CSVIMPORTCONFIGURATIE (CSV_ID, CSV_USER_FK, CSV_INSTELLING_FK, "
                                  "CSV_OMSCHRIJVING) VALUES (900, :U, 2, 'Van Bert')"),
                                {{S("U"), FBert}});
    }

    std::unique_ptr<TImportLeerlingenUitgebreidConfig> Dialog(TCSVImportUitgebreidConfig type)
    {
        auto dialog = std::make_unique<TImportLeerlingenUitgebreidConfig>();
        dialog->InitConnection(FAnnaConnection);
        dialog->InitScreen(2, FAnna, type, S("anna"));
        return dialog;
    }

    // Reads the table directly, in order of id, so that expected lists can be compared as a whole.
    // A user without configurations gives an empty list.
    QStringList Omschrijvingen(int user)
    {
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT CSV_OMSCHRIJVING FROM CSVIMPORTCONFIGURATIE WHERE CSV_USER_FK = :U ORDER BY CSV_ID"),
            {{S("U"), user}});
        QStringList result;
        while (q.next())
            result << q.value(0).toString();
        return result;
    }

    TTestServer FServer;
    int FAnna = 0;
    int FBert = 0;
    // Declared after FServer, so it is released before the server is destroyed.
    std::shared_ptr<TCustomQumoConnection> FAnnaConnection;
};

} // namespace

TEST_F(ImportConfigTest, SavesNewAndOverwritesOnlyAfterYes)
{
    TScriptedDialogs dialogs;
    auto dialog = Dialog(tcsuSave);
    EXPECT_EQ(dialog->Caption(), S("Import leerlingen uit CSV: configuraties van user 'anna'"));
    // Bert's configuration is not Anna's to see here.
    EXPECT_TRUE(dialog->CDSImportConfiguratie()->IsEmpty());
    EXPECT_FALSE(dialog->BRename()->isVisibleTo(dialog.get()));

    dialog->BSave()->click();
    // An empty description gives a message and leaves the modal result at 0, so the dialog does
    // not count as finished and can be used again below.
    EXPECT_EQ(dialogs.Texts(), QStringList{S("Omschrijving is verplicht")});
    EXPECT_EQ(dialog->ModalResult(), 0);

    dialog->EOmschrijving()->setText(S("Aanmeldingen"));
    dialog->BSave()->click();
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    const qint64 csvId = dialog->CSV_ID();
    ASSERT_GT(csvId, 0);
    EXPECT_EQ(Omschrijvingen(FAnna), QStringList{S("Aanmeldingen")});

    // The links of the screen go into it; saving again under the same
    // description in other letters asks, and Yes keeps one configuration
    // that holds exactly the links of then.
    QTemporaryDir dir;
    const QString file = dir.filePath(S("a.csv"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("Naam;Voornaam\r\n");
    out.close();
    TCSVImportQumoFields qumo;
    TCSVImportCSVFields csv(1);
    TQumoClientDataSet details(S("DSPCSVImportConfiguratieDetails"), FAnnaConnection);
    TCSVImportLinkFields links(&qumo, &csv, &details);
    // The header has to be read before linking, because Naam and Voornaam are known only as column
    // names of this file.
    csv.ReadCSVFile(file, QLatin1Char(';'), 0);
    ASSERT_EQ(links.LinkFields(S("Naam"), 2), QString());
    links.SaveConfiguration(csvId);

    // No comes first, while the stored link is still the one from Naam. In both rounds the single
    // row keeps its first spelling, "Aanmeldingen", although "AANMELDINGEN" was typed.
    for (const TModalResult answer : {mrNo, mrYes}) {
        auto again = Dialog(tcsuSave);
        again->EOmschrijving()->setText(S("AANMELDINGEN"));
        dialogs.ExpectQuestion(answer, S("Er bestaat al een configuratie met deze omschrijving. Overschrijven?"));
        again->BSave()->click();
        EXPECT_EQ(again->ModalResult(), answer == mrYes ? mrOk : 0);
        EXPECT_EQ(Omschrijvingen(FAnna), QStringList{S("Aanmeldingen")});
        if (answer == mrYes) {
            // After Yes the dialog hands back the id of the existing configuration, so the links
            // saved next land in that one and not in a second.
            EXPECT_EQ(again->CSV_ID(), csvId);
            // The link from Naam is replaced by one from Voornaam. Had saving only added links,
            // the count below would be 2 instead of 1.
            links.DeleteLink(S("Naam"), 2);
            ASSERT_EQ(links.LinkFields(S("Voornaam"), 1), QString());
            links.SaveConfiguration(again->CSV_ID());
        }
    }
    // A new dataset fetches what the server stored, apart from the details that the links worked
    // on.
    TQumoClientDataSet check(S("DSPCSVImportConfiguratieDetails"), FAnnaConnection);
    check.RefreshParam(S("CSV_ID"), csvId);
    ASSERT_EQ(check.RecordCount(), 1);
    EXPECT_EQ(check.FieldByName(S("CSD_CSVFIELDNAME"))->AsString(), S("VOORNAAM"));
    EXPECT_EQ(dialogs.Verify(), "");
}

TEST_F(ImportConfigTest, RenamesOnlyAChangeAndDeletes)
{
    TScriptedDialogs dialogs;
    FServer.Session()->Exec(S("INSERT INTO CSVIMPORTCONFIGURATIE (CSV_ID, CSV_USER_FK, CSV_INSTELLING_FK, "
                              "CSV_OMSCHRIJVING) VALUES (901, :U, 2, 'Van Anna')"),
                            {{S("U"), FAnna}});
    auto dialog = Dialog(tcsuManage);
    EXPECT_EQ(dialog->BSave()->text(), S("Afsluiten"));
    ASSERT_EQ(dialog->CDSImportConfiguratie()->RecordCount(), 1);
    EXPECT_EQ(dialog->EOmschrijving()->text(), S("Van Anna"));
    // The text still equals the stored description, so there is nothing to rename. Typing another
    // one enables the button, and after the rename both are equal again and it goes back to
    // disabled.
    EXPECT_FALSE(dialog->BRename()->isEnabled());
    EXPECT_TRUE(dialog->BDelete()->isEnabled());

    dialog->EOmschrijving()->setText(S("Inschrijvingen"));
    EXPECT_TRUE(dialog->BRename()->isEnabled());
    dialog->BRename()->click();
    EXPECT_FALSE(dialog->BRename()->isEnabled());
    EXPECT_EQ(Omschrijvingen(FAnna), QStringList{S("Inschrijvingen")});

    dialog->BDelete()->click();
    EXPECT_EQ(Omschrijvingen(FAnna), QStringList());
    EXPECT_FALSE(dialog->BDelete()->isEnabled());
    // Neither renaming nor deleting shows a question or a message in this dialog.
    EXPECT_EQ(dialogs.Texts(), QStringList());
}

TEST_F(ImportConfigTest, TheServerRefusesAnotherUsersConfiguration)
{
    // The screen's own list holds every user's configurations of the
    // institution; writing them is refused to anyone but their owner.
    TQumoClientDataSet all(S("DSPCSVImportConfiguratie"), FAnnaConnection);
    all.SetIDField(S("CSV_ID"));
    // The selection goes by institution and not by user, which is why Anna finds row 900 here and
    // sees Bert's name with it.
    all.RefreshParam(S("IS_ID"), 2);
    ASSERT_TRUE(all.Locate(S("CSV_ID"), 900));
    EXPECT_EQ(all.FieldByName(S("U_NAAM"))->AsString(), S("bert"));
    all.Edit();
    all.FieldByName(S("CSV_OMSCHRIJVING"))->SetAsString(S("Van Anna nu"));
    EXPECT_ANY_THROW(all.Post());
    // Drops the refused change, so that the deletion below is tried on an unedited record.
    all.Cancel();
    EXPECT_ANY_THROW(all.Delete());
    // Nor may she save one in Bert's name.
    all.Append();
    // The row names Bert as its owner while the connection is Anna's, and that mismatch is what
    // gets refused.
    all.FieldByName(S("CSV_USER_FK"))->SetAsInteger(FBert);
    all.FieldByName(S("CSV_INSTELLING_FK"))->SetAsInteger(2);
    all.FieldByName(S("CSV_OMSCHRIJVING"))->SetAsString(S("Ondergeschoven"));
    EXPECT_ANY_THROW(all.Post());
    all.Cancel();
    // Read from the table: one row with its old description shows that none of the three refused
    // writes left a trace.
    EXPECT_EQ(Omschrijvingen(FBert), QStringList{S("Van Bert")});
}
