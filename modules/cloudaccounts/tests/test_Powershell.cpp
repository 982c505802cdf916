// The PowerShell export of a tenant's queued commands and the import of
// existing accounts, opened from the "Office 365" menu on the demo school:
// the script byte for byte against files made with iconv (Windows-1252,
// CR LF, the two en dashes) for both sign-ins, values that cannot leave
// their quotes, the moderator box, a failed write, the path of
// powershell.exe, and the import's checks with their log, its refusal for
// non-administrators on the client and the server, and job 443's links.

#include "Frmazureactivedirectories.h"
#include "Frmo365exportpowershell.h"
#include "O365powershellregels.h"

#include "cloud/O365powershelljobs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Win1252.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace O365powershellregels;

// Reads without the Text flag, so CR LF and Windows-1252 bytes arrive unchanged, which the
// comparisons byte for byte depend on. A file that cannot be opened gives an empty array.
QByteArray Lees(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Data(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + S(name);
}

// Shared base of the export and import fixtures: it prepares the server, gives direct access to
// the database and finds widgets by name.
class O365Test : public TModuleTest
{
protected:
    explicit O365Test(const char* key) : TModuleTest(key) {}

    // Adds the school jobs to those the test server knows. The sync flag is raised relative to its
    // present value, so running this statement a second time on the same database would add
    // another 4.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
    }

    // Works on the server's own session, past the datasets of an open form. A change made this way
    // shows in a form only if it is made before the form loads, or after which the form reads
    // again.
    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    template <class T>
    T* Child(QWidget* form, const char* name)
    {
        // A missing widget is reported with its name, but the function has to return a value and
        // so cannot stop the test itself.
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Every test has its own fixture object and so its own empty directory, removed with its
    // contents at the end. The checks that list the directory rely on that empty start.
    QTemporaryDir FDir;
};

// ---------------------------------------------------------------- rules

TEST(O365powershellregels, AValueCannotLeaveItsQuotes)
{
    // Both texts are UTF-16 literals, so the curly quotes do not depend on the encoding the
    // compiler assumes for narrow strings.
    struct TGeval
    {
        const char16_t* Waarde;
        const char16_t* Literal;
    };
    // Inside double quotes PowerShell expands $ and uses the backtick as escape, and it also
    // accepts curly double quotes as string ends. Each of these gets a backtick: a"b becomes
    // "a`"b", and a backtick is doubled. An empty value still gives a pair of quotes, so the
    // argument does not disappear.
    for (const TGeval& c : {TGeval{u"gewoon", u"\"gewoon\""},
                            TGeval{u"a\"b", u"\"a`\"b\""},
                            TGeval{u"$(Remove-Item C:\\)", u"\"`$(Remove-Item C:\\)\""},
                            TGeval{u"back`tick", u"\"back``tick\""},
                            TGeval{u"\u201Cslim\u201D", u"\"`\u201Cslim`\u201D\""},
                            TGeval{u"", u"\"\""}})
        EXPECT_EQ(PsString(QString::fromUtf16(c.Waarde)), QString::fromUtf16(c.Literal));
}

// A script is one line to sign in, two per command (the command and its progress message) and two
// to finish. Two commands thus give 1 + 4 + 2 = 7 lines, and none gives 3.
TEST(O365powershellregels, TheScriptNumbersEveryCommandAndEndsEachLineWithCrLfInWindows1252)
{
    // With a certificate the sign-in fits on one line, which keeps the expected list short. The
    // password sign-in is covered by the file comparison further down.
    TAanmelding cert;
    cert.AppID = S("app");
    cert.CertThumb = S("duim");
    cert.Tenant = S("t.onmicrosoft.com");
    const QStringList lines = ScriptRegels(cert, {S("A"), S("B")});
    // The whole list is compared, so it also fixes the order: a progress message comes after its
    // command, and the sign-out comes before the closing message.
    EXPECT_EQ(lines, (QStringList{S("Connect-ExchangeOnline -CertificateThumbPrint \"duim\" -AppID \"app\" "
                                    "-Organization \"t.onmicrosoft.com\""),
                                  S("A"), S("Write-Output \"Tussentijdse status: lijn 1 van 2 verwerkt\""), S("B"),
                                  S("Write-Output \"Tussentijdse status: lijn 2 van 2 verwerkt\""),
                                  S("Disconnect-ExchangeOnline -Confirm:$false"), S("Write-Output \"Einde verwerking\"")}));
    // The en dash becomes byte 0x96 and the e with acute 0xE9, one byte each where UTF-8 would
    // need three and two. The last line gets its CR LF as well.
    EXPECT_EQ(ScriptBytes({S("\u2013x"), S("\u00e9")}), QByteArray("\x96x\r\n\xe9\r\n"));
    // An empty list still signs in and out.
    EXPECT_EQ(ScriptRegels(cert, {}).size(), 3);
}

// Two rules with different units: a period between two moments, measured in seconds, and a start
// date compared with the server's date in whole days.
TEST(O365powershellregels, ThePeriodsOfTheLogs)
{
    // A fixed end moment in place of the current time, so that the limits can be tested to the
    // second.
    const QDateTime tot(QDate(2026, 12, 31), QTime(0, 0));
    struct TPeriode
    {
        qint64 Seconden;
        bool Mag;
    };
    // Only completed days count: 691199 seconds is 7 full days and a rest and passes, while 691200
    // is exactly 8 days and fails. The negative case puts the start 8 days after the end, which is
    // refused too.
    for (const TPeriode& c : {TPeriode{7 * 86400, true}, TPeriode{8 * 86400 - 1, true}, TPeriode{8 * 86400, false},
                              TPeriode{0, true}, TPeriode{-8 * 86400, false}})
        EXPECT_EQ(PeriodeToegelaten(tot.addSecs(-c.Seconden), tot), c.Mag) << c.Seconden;
    const QDate server(2026, 12, 30);
    // The date may lie up to 7 days before or after the server's date, both ends included.
    for (int dagen = -7; dagen <= 7; ++dagen)
        EXPECT_TRUE(VanafToegelaten(server.addDays(dagen), server)) << dagen;
    EXPECT_FALSE(VanafToegelaten(server.addDays(-8), server));
    // An invalid date is refused, and does not count as "no limit given".
    EXPECT_FALSE(VanafToegelaten(QDate(), server));
}

// The priority is a position in Prioriteiten, and -1 means none chosen.
TEST(O365powershellregels, TicedThreadsWithoutPriorityTakeLowest)
{
    // Threads is ticked and no priority is chosen, so -1 is replaced by 1, the position of
    // "Lowest".
    TConfig425 config{S("QUMO"), true, 3, -1, 1};
    EXPECT_EQ(Config425Waarden(config), (QVariantList{S("QUMO"), true, 3, 1, 1}));
    // Without threads the priority is left alone: -1 stays -1.
    config.Threads = false;
    EXPECT_EQ(Config425Waarden(config), (QVariantList{S("QUMO"), false, 3, -1, 1}));
    config.Threads = true;
    // A chosen priority is kept even with threads ticked; 5 is the position of "Highest".
    config.Prioriteit = 5;
    EXPECT_EQ(Config425Waarden(config).at(3), QVariant(5));
    // The stored number is a position in this list, so inserting or moving a name would change the
    // meaning of priorities already chosen.
    EXPECT_EQ(Prioriteiten(),
              (QStringList{S("Idle"), S("Lowest"), S("Lower"), S("Normal"), S("Higher"), S("Highest"), S("TimeCritical")}));
}

// ---------------------------------------------------------------- the export

class ExportTest : public O365Test
{
protected:
    ExportTest() : O365Test("ExportTest") {}

    // Loads the module before using its menu entry. The form opens together with a master browser
    // of tenants, which decides whose commands are shown.
    TO365ExportPowerShellForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365ExportPowerShellForm>();
    }

    // Builds a path in the test's directory without creating anything, so it also serves for files
    // that must not exist.
    QString Bestand(const char* name) const { return FDir.filePath(S(name)); }

    // Reads the ids of the commands that are shown, after filtering and for the current tenant.
    // The cursor is left at the end of the dataset.
    QStringList Commands(TO365ExportPowerShellForm* form)
    {
        QStringList ids;
        TQumoClientDataSet* ds = form->CDSScript();
        for (ds->First(); !ds->Eof(); ds->Next())
            ids << ds->FieldByName(S("OPS_ID"))->AsString();
        return ids;
    }
};

// The main route of the export: open, see the commands of the first tenant, give a file name and
// export with a password sign-in.
TEST_F(ExportTest, ThePasswordSignInWritesTheTenantsCommandsByteForByte)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The tenants form is the master of the export. Its cursor determines the commands, and here
    // it serves only for choosing: its detail tabs are hidden and its data is read only.
    auto* tenants = dynamic_cast<TAzureActiveDirectoriesForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(tenants, nullptr);
    EXPECT_TRUE(tenants->findChild<QTabWidget*>(S("PCFiche"))->isHidden());
    EXPECT_TRUE(tenants->CDSAzureAD()->ReadOnly());
    EXPECT_EQ(tenants->CDSAzureAD()->FieldByName(S("AAD_ID"))->AsInteger(), 1);
    EXPECT_EQ(Commands(form), (QStringList{S("1"), S("2"), S("3")}));
    EXPECT_EQ(form->CDSScript()->FieldByName(S("OPS_COMMAND"))->DisplayLabel(), S("Commando"));
    EXPECT_FALSE(form->CDSScript()->FieldByName(S("OPS_FLAGS"))->Visible());

    auto* exporteer = Child<QPushButton>(form, "BExporteer");
    // The button waits for a file name, so an export without a destination cannot be started.
    EXPECT_FALSE(exporteer->isEnabled()) << "no file name yet";
    const QString pad = Bestand("demo.ps1");
    Child<QLineEdit>(form, "EDScript")->setText(pad);
    ASSERT_TRUE(exporteer->isEnabled());
    exporteer->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Export bestand aangemaakt op locatie\n") + pad});
    // Compares raw bytes, so a change in encoding, line ends or dashes fails here even if the text
    // looks the same in an editor.
    EXPECT_EQ(Lees(pad), Lees(Data("script_wachtwoord.ps1")));
    // The directory was empty at the start, so any intermediate file of the export would show up
    // next to the script.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{S("demo.ps1")}) << "no temporary file left";
}

// Puts characters with a meaning in PowerShell in both the user name and the password, then checks
// who can get at the stored password.
TEST_F(ExportTest, ThePasswordItselfAndAValueWithQuotesStayInsideTheirQuotes)
{
    // Runs before Open, so the form and its tenant list load the changed values.
    Exec(S("UPDATE AZUREAD SET AAD_POWERSHELLPASSWORD = '01000000d08c9ddf\"$`x', "
           "AAD_POWERSHELLUSER = 'a\"b$c@x.be' WHERE AAD_ID = 1"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const QString pad = Bestand("pw.ps1");
    Child<QLineEdit>(form, "EDScript")->setText(pad);
    // Calls the export directly; the button's own conditions are covered by the test above.
    form->Exporteer();
    const QStringList lines = Win1252::Decode(Lees(pad)).split(S("\r\n"));
    // at() may not go past the end of the list, so the test stops here if the script is too short
    // for the lines read below.
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines.at(1), S("$Username = \"a`\"b`$c@x.be\""));
    // The stored value goes to ConvertTo-SecureString, so the script carries the encrypted form.
    // Its quote, dollar sign and backtick are escaped by the same rule.
    EXPECT_EQ(lines.at(2), S("$Password = \"01000000d08c9ddf`\"`$``x\" | ConvertTo-SecureString"));

    // The password reaches the export alone: no tenant list carries it, and
    // a user without the export's rights cannot read it.
    auto* tenants = dynamic_cast<TAzureActiveDirectoriesForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(tenants, nullptr);
    // FindField returns null for an absent column, so the tenant list does not even send the
    // password to the client.
    EXPECT_EQ(tenants->CDSAzureAD()->FindField(S("AAD_POWERSHELLPASSWORD")), nullptr);
    // This user has rights on the tenants form but none on the export, which separates the right
    // to see tenants from the right to read the sign-in password.
    FServer.CreateUser(S("jan"), {{S("TAzureActiveDirectoriesForm"), 15}});
    const auto jan = FServer.Login(S("jan"));
    // Asks for the records straight from the server, since hiding them on the client alone would
    // not stop such a request.
    EXPECT_THROW(jan->Server().GetRecords(S("DSPO365PowerShellWachtwoord"), {{S("AAD_ID"), 1}}), EQumoError);
}

// The box must act on the grid and the script alike, and keep acting when the dataset is reopened
// or the tenant changes.
TEST_F(ExportTest, TheModeratorBoxLeavesModeratorChangesOutOfGridAndScriptAfterEveryOpening)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* box = Child<QCheckBox>(form, "CBSkipModerator");
    box->setChecked(true);
    // Command 3 is the one that changes a moderator, so it drops out as soon as the box is ticked.
    EXPECT_EQ(Commands(form), (QStringList{S("1"), S("2")}));
    // Closing and opening the dataset must not lose the filter while the box still shows a tick;
    // grid and box would then disagree.
    form->CDSScript()->Close();
    form->CDSScript()->Open();
    EXPECT_EQ(Commands(form), (QStringList{S("1"), S("2")})) << "the filter follows the box again";
    box->setChecked(false);
    EXPECT_EQ(Commands(form), (QStringList{S("1"), S("2"), S("3")}));
    // Ticked again before the tenant changes, so that the second tenant is loaded with the filter
    // already in force.
    box->setChecked(true);

    // The certificate tenant: one of its two commands changes a moderator.
    auto* tenants = dynamic_cast<TAzureActiveDirectoriesForm*>(form->GetMasterBrowserForm());
    // Moving the master's cursor is enough to load the other tenant's commands; the export form
    // itself is not touched.
    ASSERT_TRUE(tenants->CDSAzureAD()->Locate(S("AAD_ID"), 9));
    EXPECT_EQ(Commands(form), QStringList{S("4")});
    const QString pad = Bestand("cert.ps1");
    Child<QLineEdit>(form, "EDScript")->setText(pad);
    Child<QPushButton>(form, "BExporteer")->click();
    // One comparison covers the certificate sign-in and the left-out command, since the reference
    // file holds the filtered script.
    EXPECT_EQ(Lees(pad), Lees(Data("script_certificaat.ps1")));
}

// Two failures: a directory that does not exist, through the form, and an impossible path next to
// an existing script, through the writing function itself.
TEST_F(ExportTest, AFailedWriteLeavesNoFileAndSaysWhy)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The subdirectory is never created, so the file cannot be opened for writing.
    const QString pad = Bestand("ontbreekt/demo.ps1");
    Child<QLineEdit>(form, "EDScript")->setText(pad);
    Child<QPushButton>(form, "BExporteer")->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    // Only the fixed beginning is compared, because the reason after it depends on the system.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Fout bij het aanmaken van het exportbestand: ")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(QFile::exists(pad));
    // Directories are listed too: a failed export may leave neither a partial file nor a newly
    // made folder.
    EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    // An earlier script of that name stays as it was when the new one fails.
    const QString oud = Bestand("oud.ps1");
    {
        // The braces around this block end the life of the QFile, which flushes and closes it
        // before the script is written and read.
        QFile file(oud);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("oud\r\n");
    }
    // Treats the existing file as if it were a directory, a path that cannot be written on any
    // account.
    EXPECT_THROW(SchrijfScript(oud + S("/x"), {S("nieuw")}), EClientError);
    EXPECT_EQ(Lees(oud), QByteArray("oud\r\n"));
}

// Tries paths that each miss one condition. Running needs a script name as well as an existing
// file with exactly the right name.
TEST_F(ExportTest, OnlyAnExistingPowershellExeEnablesTheRun)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The script name is filled in first, so in the loop the button depends on the PowerShell path
    // alone.
    Child<QLineEdit>(form, "EDScript")->setText(Bestand("demo.ps1"));
    auto* uitvoeren = Child<QPushButton>(form, "BUitvoeren");
    // Creates an empty file and returns its path. Empty is enough, as only the name and existence
    // are examined and nothing is run.
    const auto maak = [this](const char* name) {
        QFile file(Bestand(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    };
    struct TPad
    {
        QString Pad;
        bool Aan;
    };
    // In order: no path, a file that does not exist, another program name, an extra extension, and
    // the right name in other capitals. Only the last enables the button, so the name is compared
    // as a whole but without regard to case.
    for (const TPad& c : {TPad{QString(), false}, TPad{Bestand("powershell.exe"), false}, TPad{maak("pwsh.exe"), false},
                          TPad{maak("powershell.exe.txt"), false}, TPad{maak("PowerShell.EXE"), true}}) {
        form->SetPowershellPad(c.Pad);
        EXPECT_EQ(uitvoeren->isEnabled(), c.Aan) << c.Pad.toStdString();
    }
    // Now the path is good and the script name is gone, which must disable the button again.
    Child<QLineEdit>(form, "EDScript")->clear();
    EXPECT_FALSE(uitvoeren->isEnabled()) << "not without a script";
}

// Drives the settings page on its own, in the order it needs: attach the form, load from it, edit,
// save back to it.
TEST_F(ExportTest, ThePreferencePageKeepsThePathOfPowershell)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetPowershellPad(S("C:/Windows/powershell.exe"));
    // Created without a parent, so the unique_ptr is the only owner and deletes the page at the
    // end of the test.
    std::unique_ptr<TSettingsFrame> page(form->SettingsFrameClass().Create(nullptr));
    auto* frame = dynamic_cast<TO365ExportpowerShellSettingsFrame*>(page.get());
    ASSERT_NE(frame, nullptr);
    // Load and Save work on this form, so it has to be set before either is called.
    frame->SetForm(form);
    EXPECT_EQ(frame->GetTabCaption(), S("Powershelll pad"));
    frame->Load();
    EXPECT_EQ(frame->EDPad()->text(), S("C:/Windows/powershell.exe"));
    EXPECT_EQ(frame->EDPad()->placeholderText(), S("Geef hier het pad naar powershell.exe"));
    // Loading fills the edit box but does not count as a change; only a text that differs from the
    // form's path does.
    EXPECT_FALSE(frame->Modified());
    frame->EDPad()->setText(S("D:/ps/powershell.exe"));
    EXPECT_TRUE(frame->Modified());
    // Until Save runs, the new path exists only in the edit box, so Cancel can drop it by not
    // calling this.
    frame->Save();
    EXPECT_EQ(form->PowershellPad(), S("D:/ps/powershell.exe"));
}

// Saves with one form and restores in freshly made ones, so the values have to come from the
// stored settings and not from the first form's memory.
TEST_F(ExportTest, TheSettingsKeepTheScriptThePathAndTheBox)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const QString script = Bestand("demo.ps1");
    const QString exe = Bestand("powershell.exe");
    {
        // The file must really exist, because the second half of this test shows that a path to a
        // missing file is not stored.
        QFile file(exe);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Child<QLineEdit>(form, "EDScript")->setText(script);
    form->SetPowershellPad(exe);
    Child<QCheckBox>(form, "CBSkipModerator")->setChecked(true);
    form->SaveFormSettings();
    // Makes a new form and restores its settings. The unique_ptr goes to the caller, which must
    // keep it alive as long as it uses the cast pointer.
    const auto nieuw = [this] {
        auto made = std::unique_ptr<TQumoForm>(FormManager().CreateForm(nullptr, S("TO365ExportPowerShellForm")));
        made->RestoreFormSettings();
        return made;
    };
    auto tweede = nieuw();
    auto* export2 = dynamic_cast<TO365ExportPowerShellForm*>(tweede.get());
    ASSERT_NE(export2, nullptr);
    EXPECT_EQ(Child<QLineEdit>(export2, "EDScript")->text(), script);
    EXPECT_EQ(export2->PowershellPad(), exe);
    EXPECT_TRUE(Child<QCheckBox>(export2, "CBSkipModerator")->isChecked());

    // An empty name and a path that is gone do not overwrite what was kept.
    Child<QLineEdit>(export2, "EDScript")->clear();
    // This path points to no file, and the script name was just emptied. Both are passed over when
    // saving, so the earlier values survive.
    export2->SetPowershellPad(Bestand("weg/powershell.exe"));
    // The box has no invalid state, so unlike the two paths its new value is always stored.
    Child<QCheckBox>(export2, "CBSkipModerator")->setChecked(false);
    export2->SaveFormSettings();
    auto derde = nieuw();
    auto* export3 = dynamic_cast<TO365ExportPowerShellForm*>(derde.get());
    // The third form shows the mixture: script and path from the first save, the box from the
    // second.
    EXPECT_EQ(Child<QLineEdit>(export3, "EDScript")->text(), script);
    EXPECT_EQ(export3->PowershellPad(), exe);
    EXPECT_FALSE(Child<QCheckBox>(export3, "CBSkipModerator")->isChecked());
}

// The export form takes its sign-in data from the master's current record and must refuse a master
// that lacks those columns.
TEST_F(ExportTest, AMasterWithoutTheSignInFieldsIsRefused)
{
    LoadModule("cloudaccounts");
    // A dataset of domains instead of tenants: it is a working, opened dataset that simply has
    // other fields.
    TQumoClientDataSet domeinen(S("DSPO365SelectADDomains"));
    domeinen.SetConnection(FServer.Connection());
    domeinen.ParamByName(S("AAD_ID"))->SetValue(1);
    domeinen.Open();
    // Declared after the dataset it refers to, so it is destroyed first and never points to a
    // dataset that is gone.
    TDataSource source;
    source.SetDataSet(&domeinen);
    try {
        std::unique_ptr<TQumoForm> form(Mgrdock::NewQumoForm(nullptr, S("TO365ExportPowerShellForm"), &source));
        // Reached only when the form opened without an exception, which would otherwise let the
        // test pass unnoticed.
        ADD_FAILURE() << "opened";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: niet alle benodigde velden werden gevonden"));
    }
}

// ---------------------------------------------------------------- the import

class ImportTest : public O365Test
{
protected:
    ImportTest() : O365Test("ImportTest") {}

    // As for the export, the module is loaded before its menu entry is used.
    TO365ImportUsersForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365ImportUsersForm>();
    }
};

TEST_F(ImportTest, TheFileIsCheckedLineByLineAndOnlyAGoodOneGoesToTheServer)
{
    struct TBestand
    {
        const char* Naam;
        QStringList Log;
        bool Ok;
    };
    const QString start = S("Start checken structuur");
    const QList<TBestand> gevallen{
        {"import_spatie.csv", {start, S("1 records gelezen"), S("lijn 2 bevat geen 5 velden")}, false},
        {"import_hoofding.csv", {start, S("1 records gelezen"), S("Hoofding heeft niet de verwachte structuur")}, false},
        {"import_llps.csv",
         {start, S("1 records gelezen"), S("lijn 2 veld LL_PS bevat niet L of P (huidige waarde: X)")},
         false},
        {"import_adres.csv",
         {start, S("2 records gelezen"),
          S("lijn 2 veld Userprincipalname bevat geen geldig mailadres (huidige waarde: wout.janssens@@leerling)"),
          S("lijn 3 veld Licentie bevat niet J of N (huidige waarde: ja)")},
         false},
        {"import_licentie_leeg.csv",
         {start, S("1 records gelezen"), S("Structuur bestand ok"), S("Starten import job"),
          S("1 gebruikers gekoppeld, 0 lijnen geweigerd"), S("Einde import job")},
         true},
    };
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* bestand = Child<QLineEdit>(form, "EDBestand");
    auto* import = Child<QPushButton>(form, "BImport");
    for (const TBestand& c : gevallen) {
        // Names the file in each failure, since the same checks run for all of them.
        SCOPED_TRACE(c.Naam);
        // Dialogs collect until cleared, while the form's log must start afresh with every import.
        // The exact comparison below also checks the latter.
        FDialogs.Clear();
        bestand->setText(Data(c.Naam));
        ASSERT_TRUE(import->isEnabled());
        import->click();
        EXPECT_EQ(form->Log(), c.Log);
        // The visible memo must show the same lines as the log kept by the form.
        EXPECT_EQ(Child<QPlainTextEdit>(form, "MLog")->toPlainText(), c.Log.join(S("\n")));
        // A dialog appears only on errors; a successful import reports through the log alone.
        EXPECT_EQ(FDialogs.Texts(),
                  c.Ok ? QStringList() : QStringList{S("Fout in de controle van het bestand. Controleer de log.")});
    }
    // The empty licence kept the account's licence bit; the address and the
    // created state are set.
    EXPECT_EQ(Rows(S("SELECT OFF_USERNAME, OFF_DOMAIN, OFF_STATUSOBJECT, OFF_FLAGS, COALESCE(OFF_GUID, '-') "
                     "FROM OFFICEID WHERE OFF_TYPE = 0 AND OFF_SOURCE_FK = 2 AND OFF_OFFICECOMMENTITEIT_FK = 1")),
              QStringList{S("wout.janssens|leerling.zonnedal.be|3|0|-")});
}

// One file with three records, of which two are linked and one is refused, so a bad pupil number
// does not hold back the good lines.
TEST_F(ImportTest, JobImportLinksEachGoodLineAndNamesEachRefusedOne)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Child<QLineEdit>(form, "EDBestand")->setText(Data("import_goed.csv"));
    Child<QPushButton>(form, "BImport")->click();
    // A line refused by the server is not a fault in the file's structure, so no dialog appears.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(form->Log(), (QStringList{S("Start checken structuur"), S("3 records gelezen"), S("Structuur bestand ok"),
                                        S("Starten import job"),
                                        S("lijn 4: leerling 999 bestaat niet\n2 gebruikers gekoppeld, 1 lijnen geweigerd"),
                                        S("Einde import job")}));
    // Wout gets an account in his domain's entity; Katrien's account takes
    // its object id and loses its licence bit.
    EXPECT_EQ(Rows(S("SELECT OFF_TYPE, OFF_SOURCE_FK, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN, OFF_GUID, "
                     "OFF_STATUSOBJECT, OFF_FLAGS, OFF_AZUREAD_FK FROM OFFICEID "
                     "WHERE OFF_GUID IN ('7c9e6679-7425-40de-944b-e07fc1f90ae7', "
                     "'9b2d4f61-3c8e-4a7b-b5d0-1e6f7a8c9d02') ORDER BY OFF_TYPE")),
              (QStringList{S("0|2|1|wout.janssens|leerling.zonnedal.be|7c9e6679-7425-40de-944b-e07fc1f90ae7|3|4|1"),
                           S("1|1|4|katrien.vanacker|zonnedal.be|9b2d4f61-3c8e-4a7b-b5d0-1e6f7a8c9d02|3|0|1")}));
    // Katrien already had an account. The count of 1 shows that the import updated that row
    // instead of adding another.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEID WHERE OFF_TYPE = 1 AND OFF_SOURCE_FK = 1")).toInt(), 1)
        << "the existing account, no second one";
}

// Form rights do not suffice for importing a whole file. The rule is tested through the screen and
// again by calling the job directly.
TEST_F(ImportTest, OnlyAnAdministratorImportsOnTheClientAndOnTheServer)
{
    // This user has the rights on both forms involved but is no administrator, so a refusal cannot
    // be due to a missing form right.
    FServer.CreateUser(S("lies"), {{S("TO365ImportUsersForm"), 15}, {S("TOffice365UserForm"), 15}});
    const auto lies = FServer.Login(S("lies"));
    ASSERT_FALSE(lies->IsAdministrator());
    ASSERT_NE(lies->UserID(), 0);
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The form was opened over the default connection; from here on it works as this user.
    form->SetConnection(lies);
    Child<QLineEdit>(form, "EDBestand")->setText(Data("import_goed.csv"));
    Child<QPushButton>(form, "BImport")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Import mag enkel uitgevoerd worden door beheerder")});
    // An empty log means the refusal came before the file was even checked.
    EXPECT_EQ(form->Log(), QStringList());

    // A complete import text with its header line. The object id between the two semicolons is
    // left empty.
    const QString tekst = S("QumoID;LL_PS;UserPrincipalName;ObjectId;Licentie\n2;L;wout.janssens@leerling.zonnedal.be;;J");
    try {
        // Goes to the job without the form, with false as second argument for a whole file; the
        // single line below passes true.
        lies->Server().ExecuteJobWithResult(O365powershelljobs::JobImportUsers, -1, QVariantList{tekst, false});
        ADD_FAILURE() << "imported";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Import mag enkel uitgevoerd worden door beheerder"));
    }
    // Nothing may be stored by the two refused attempts. This has to be checked before the
    // single-line import, which links the very same pupil.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEID WHERE OFF_TYPE = 0 AND OFF_SOURCE_FK = 2 "
                      "AND OFF_OFFICECOMMENTITEIT_FK = 1")).toInt(),
              0);
    // The account screen's single line stays a matter of its edit right.
    const TJobResult een = lies->Server().ExecuteJobWithResult(
        O365powershelljobs::JobImportUsers, -1, QVariantList{S("2;L;wout.janssens@leerling.zonnedal.be;;J"), true});
    // The same user and the same pupil, now accepted, so the administrator rule applies to whole
    // files and not to the single line.
    EXPECT_EQ(een.Text, S("1 gebruikers gekoppeld, 0 lijnen geweigerd"));
}

// Checks when the import button is available, using empty files: the contents are examined only
// after the click.
TEST_F(ImportTest, OnlyAnExistingCsvFileEnablesTheImport)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->StartMap().isEmpty());
    auto* bestand = Child<QLineEdit>(form, "EDBestand");
    auto* import = Child<QPushButton>(form, "BImport");
    QTemporaryDir dir;
    // Creates an empty file in the temporary directory and returns its path, so existence is not
    // the reason for a refusal.
    const auto maak = [&dir](const char* name) {
        QFile file(dir.filePath(S(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    };
    struct TGeval
    {
        QString Pad;
        bool Aan;
    };
    // "lijst.CSV" exists but is refused, so the extension is compared with its case, unlike the
    // name of powershell.exe in the export. A missing .csv and an existing .txt each fail on one
    // condition.
    for (const TGeval& c : {TGeval{QString(), false}, TGeval{dir.filePath(S("weg.csv")), false},
                            TGeval{maak("lijst.CSV"), false}, TGeval{maak("lijst.txt"), false},
                            TGeval{maak("lijst.csv"), true}}) {
        // Setting the text is what triggers the check; no focus change or other action comes
        // between it and the state of the button.
        bestand->setText(c.Pad);
        EXPECT_EQ(import->isEnabled(), c.Aan) << c.Pad.toStdString();
    }
}

} // namespace
