// The export of stored queries on the demo school: the parameter list,
// fetching through the server by query id, the files written, the upload's
// location and refusals, and the export profiles of an institution.

#include "Dlgselectexportprofiel.h"
#include "Frmapiexport.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Peerprocess.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Exportdata.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString DateText(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

QString ReadAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

class ApiexportTest : public TModuleTest
{
protected:
    ApiexportTest() : TModuleTest("ApiexportTest") {}

    void TearDown() override
    {
        TModuleTest::TearDown();
        if (TPrintManager* pm = Printmanager::PrintManager())
            pm->SetExportDir(QString());
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        ASSERT_TRUE(FFolder.isValid());
        Appqumoglue::MaybeInitAppPrint();
        Printmanager::PrintManager()->SetExportDir(FFolder.path());
        LoadModule("schoolorg");
    }

    TAPIExportForm* OpenForm()
    {
        auto* form = dynamic_cast<TAPIExportForm*>(FormManager().CreateForm(nullptr, S("TAPIExportForm")));
        // The password of the session lives in the loaded module: no test leaves it to the next.
        if (form)
            form->EFTPPassword()->clear();
        return form;
    }

    static QStringList Params(TAPIExportForm* form)
    {
        QStringList lines;
        for (int row = 0; row < form->LEParams()->rowCount(); ++row)
            lines << form->LEParams()->item(row, 0)->text() + S("=") + form->LEParams()->item(row, 1)->text();
        return lines;
    }

    static void SetParam(TAPIExportForm* form, const QString& name, const QString& value)
    {
        for (int row = 0; row < form->LEParams()->rowCount(); ++row)
            if (form->LEParams()->item(row, 0)->text() == name)
                form->LEParams()->item(row, 1)->setText(value);
    }

    static bool DataTabShown(TAPIExportForm* form)
    {
        for (int i = 0; i < form->PCAPIExport()->count(); ++i)
            if (form->PCAPIExport()->widget(i)->objectName() == S("TSData"))
                return true;
        return false;
    }

    void AddQuery(int id, const char* code, const char* sql, int level = 0)
    {
        Exec(S("INSERT INTO APIQUERY (Q_ID, Q_CODE, Q_OMSCHRIJVING, Q_SQL, Q_NIVEAU) VALUES (%1, '%2', 'Test %2', '%3', %4)")
                 .arg(id)
                 .arg(S(code), S(sql).replace(S("'"), S("''")))
                 .arg(level));
    }

    QTemporaryDir FFolder;
};

TEST_F(ApiexportTest, AQueryWithoutParametersIsFetchedAtOnceForTheChosenInstitution)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBFormat()->count(), 23);
    EXPECT_EQ(form->CBFormat()->currentIndex(), 2);
    EXPECT_FALSE(form->AOphalen()->isEnabled()) << "no institution, no query";
    EXPECT_FALSE(form->Aload()->isEnabled());
    form->LEinstelling()->SetLookupID(1);
    EXPECT_TRUE(form->Aload()->isEnabled());
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    form->LEQuery()->SetLookupID(1);
    EXPECT_TRUE(Params(form).isEmpty()) << "IS_ID is never listed";
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    EXPECT_FALSE(form->AExecute()->isEnabled());
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    ASSERT_TRUE(form->CDSData()->Active());
    EXPECT_TRUE(DataTabShown(form));
    EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
    QStringList codes;
    for (form->CDSData()->First(); !form->CDSData()->Eof(); form->CDSData()->Next())
        codes << form->CDSData()->FieldByName(S("KL_CODE"))->AsString();
    EXPECT_EQ(codes, Rows(S("SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = 1 ORDER BY KL_CODE")));
    EXPECT_FALSE(codes.isEmpty());
    EXPECT_TRUE(form->AExecute()->isEnabled());

    // "Leegmaken" closes the rows and gives the button its first action back.
    form->BOphalen()->click();
    EXPECT_FALSE(form->CDSData()->Active());
    EXPECT_FALSE(DataTabShown(form));
    EXPECT_EQ(form->BOphalen()->text(), S("Op&halen"));
}

TEST_F(ApiexportTest, TheParameterListSkipsTheInstitutionAndComputesTheWorkValuesInAnyCase)
{
    AddQuery(10, "PARAMS",
             "SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = :IS_ID AND :SC_ID > 0 AND :werkdatum IS NOT NULL "
             "AND :BEGINDATUM IS NOT NULL AND :EindDatum IS NOT NULL AND :schooljaar > 0 AND :Code <> '' "
             "AND :WERKDATUM IS NOT NULL");
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(1);
    form->LEQuery()->SetLookupID(10);
    // Work date 17/12/2026: school year 2026, from 1 September to 30 June.
    EXPECT_EQ(Params(form), (QStringList{S("werkdatum=") + DateText(QDate(2026, 12, 17)),
                                          S("BEGINDATUM=") + DateText(QDate(2026, 9, 1)),
                                          S("EindDatum=") + DateText(QDate(2027, 6, 30)), S("schooljaar=2026"),
                                          S("Code=")}));
    EXPECT_FALSE(form->AOphalen()->isEnabled()) << "a listed parameter without value";
    EXPECT_FALSE(form->ASave()->isEnabled());
    SetParam(form, S("Code"), S("x"));
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_TRUE(form->CDSData()->Active());

    // A value that is no date stops the fetch with the conversion's error.
    form->BOphalen()->click();
    SetParam(form, S("Code"), S("x"));
    SetParam(form, S("werkdatum"), S("geen datum"));
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    form->BOphalen()->click();
    EXPECT_FALSE(form->CDSData()->Active());
    EXPECT_EQ(FDialogs.Texts().size(), 1);
}

TEST_F(ApiexportTest, TheFileChoicesMustBeCompleteBeforeFetching)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(1);
    form->LEQuery()->SetLookupID(1);
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    form->CBFile()->setChecked(true);
    form->FEFile()->clear();
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    form->FEFile()->setText(FFolder.filePath(S("uit.csv")));
    EXPECT_TRUE(form->AOphalen()->isEnabled());
    form->CBFTP()->setChecked(true);
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    form->EFTP()->setText(S("ftp.example.org/"));
    EXPECT_TRUE(form->AOphalen()->isEnabled());

    // The header box for formats 2, 4 and 5, the separator for 2 only;
    // the file name takes the format's extension.
    struct Case { int Format; bool Header; bool Separator; const char* Extension; };
    for (const Case& c : {Case{2, true, true, ".csv"}, Case{4, true, false, ".txt"}, Case{5, true, false, ".txt"},
                          Case{3, false, false, ".htm"}, Case{13, false, false, ".mdb"}}) {
        form->CBFormat()->setCurrentIndex(c.Format);
        EXPECT_EQ(!form->CBHeader()->isHidden(), c.Header) << c.Format;
        EXPECT_EQ(!form->Eseparator()->isHidden(), c.Separator) << c.Format;
        EXPECT_EQ(form->FEFile()->text(), FFolder.filePath(S("uit") + S(c.Extension))) << c.Format;
    }
}

TEST_F(ApiexportTest, CsvTakesTheWholeSeparatorOrACommaAndATemporaryFileIsNamedToTheUser)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(1);
    form->LEQuery()->SetLookupID(1);
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSData()->Active());
    const QStringList rows = Rows(S("SELECT KL_CODE || '|' || COALESCE(KL_OMSCHRIJVING, '') FROM KLAS "
                                    "WHERE KL_INSTELLING_FK = 1 ORDER BY KL_CODE"));
    ASSERT_FALSE(rows.isEmpty());
    auto expected = [&](const QString& separator, bool header) {
        QString text;
        if (header)
            text += form->CDSData()->FieldByName(S("KL_CODE"))->DisplayLabel() + separator +
                    form->CDSData()->FieldByName(S("KL_OMSCHRIJVING"))->DisplayLabel() + S("\r\n");
        for (QString row : rows)
            text += row.replace(S("|"), separator) + S("\r\n");
        return text;
    };
    form->CBFile()->setChecked(true);
    struct Case { const char* Separator; const char* Written; bool Header; };
    for (const Case& c : {Case{"", ",", false}, Case{";", ";", true}, Case{"<->", "<->", false}}) {
        form->FEFile()->setText(FFolder.filePath(S("klassen.csv")));
        form->Eseparator()->setText(S(c.Separator));
        form->CBHeader()->setChecked(c.Header);
        form->AExecute()->trigger();
        EXPECT_EQ(ReadAll(FFolder.filePath(S("klassen.csv"))), expected(S(c.Written), c.Header)) << c.Separator;
    }
    EXPECT_EQ(FDialogs.Texts(), QStringList());

    // Neither a file nor an upload: the rows stay in a temporary file whose name the user is told.
    form->CBFile()->setChecked(false);
    form->Eseparator()->setText(S(","));
    form->CBHeader()->setChecked(false);
    form->AExecute()->trigger();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    const QString temp = form->LastExportFile();
    EXPECT_TRUE(temp.startsWith(FFolder.path()));
    EXPECT_TRUE(temp.endsWith(S(".csv")));
    EXPECT_TRUE(FDialogs.Last().Text.contains(QDir::toNativeSeparators(temp)));
    EXPECT_EQ(ReadAll(temp), expected(S(","), false));

    // Format 13 is listed and refused; the grid is left usable on its first row.
    form->CBFile()->setChecked(true);
    form->CBFormat()->setCurrentIndex(13);
    form->CDSData()->Last();
    form->AExecute()->trigger();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Access"))) << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(form->CDSData()->Bof());
}

TEST_F(ApiexportTest, TheUploadLocationGetsItsSchemeAndFileNameAndLosesItsUserInfo)
{
    struct Case { const char* Location; const char* Url; const char* User; const char* Password; };
    for (const Case& c : {Case{"ftp.example.org/in/", "ftp://ftp.example.org/in/klassen.csv", "", ""},
                          Case{"FTP://ftp.example.org/in/x.csv", "FTP://ftp.example.org/in/x.csv", "", ""},
                          Case{"sftp://host/in/", "sftp://host/in/klassen.csv", "", ""},
                          Case{"ftp://jan:geheim@host/in/", "ftp://host/in/klassen.csv", "jan", "geheim"}}) {
        QString user;
        QString password;
        EXPECT_EQ(TAPIExportForm::UploadLocation(S(c.Location), S("/tmp/klassen.csv"), &user, &password), S(c.Url));
        EXPECT_EQ(user, S(c.User)) << c.Location;
        EXPECT_EQ(password, S(c.Password)) << c.Location;
    }
}

TEST_F(ApiexportTest, AnUploadNeedsItsLocationAndLoginAndRemovesTheTemporaryFile)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    QStringList uploads;
    int steps = 0;
    form->OnUpload = [&](const QString& url, const QString& user, const QString& password, const QString& file,
                         const std::function<void()>& step) {
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_FALSE(form->PBFTP()->isHidden());
        step();
        ++steps;
        uploads << url + S(" ") + user + S(" ") + password;
    };
    form->LEinstelling()->SetLookupID(1);
    form->LEQuery()->SetLookupID(1);
    form->BOphalen()->click();
    form->CBFTP()->setChecked(true);
    form->EFTP()->setText(S("  "));
    form->AExecute()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen FTP locatie opgegeven"));
    form->EFTP()->setText(S("ftp.example.org/in/"));
    form->AExecute()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen gebruikersnaam/wachtwoord opgegeven."));
    EXPECT_FALSE(QFile::exists(form->LastExportFile())) << "the temporary file goes also after a failure";
    form->EFTPUser()->setText(S("jan"));
    form->AExecute()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen gebruikersnaam/wachtwoord opgegeven."));
    form->EFTPPassword()->setText(S("geheim"));
    form->AExecute()->trigger();
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_TRUE(uploads[0].startsWith(S("ftp://ftp.example.org/in/QumoExport_"))) << uploads[0].toStdString();
    EXPECT_TRUE(uploads[0].endsWith(S(".csv jan geheim")));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(form->PBFTP()->isHidden());
    EXPECT_FALSE(QFile::exists(form->LastExportFile()));
    EXPECT_EQ(FDialogs.Texts().size(), 3) << "no message about a temporary file after an upload";
}

TEST_F(ApiexportTest, AProfileIsSavedOverwrittenOnlyWhenTheUserSaysSoAndLoadedAgain)
{
    AddQuery(10, "PARAMS",
             "SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = :IS_ID AND :BeginDatum IS NOT NULL AND :Code <> ''");
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(1);
    form->LEQuery()->SetLookupID(10);
    SetParam(form, S("BeginDatum"), S("01/01/2000"));
    SetParam(form, S("Code"), S("K%"));
    form->CBFTP()->setChecked(true);
    form->EFTP()->setText(S("ftp.example.org/in/"));
    form->EFTPUser()->setText(S("jan"));
    form->EFTPPassword()->setText(S("geheim"));
    form->CBFormat()->setCurrentIndex(4);
    ASSERT_TRUE(form->ASave()->isEnabled());

    FDialogs.ExpectInput(S("Mijn export"), S("Geef een naam voor dit exportprofiel"));
    form->ASave()->trigger();
    const QString profielen = S("SELECT IE_OMSCHRIJVING, IE_TYPE_FKP FROM INSTELLINGMEMO WHERE IE_INSTELLING_FK = 1 "
                                "AND IE_TYPE_FKP = 85001 ORDER BY IE_ID");
    EXPECT_EQ(Rows(profielen), QStringList{S("Mijn export|85001")});
    const QString memo = Value(S("SELECT IE_MEMO FROM INSTELLINGMEMO WHERE IE_OMSCHRIJVING = 'Mijn export'")).toString();
    EXPECT_TRUE(memo.contains(S("QID=10"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(S("Format=4")));
    EXPECT_TRUE(memo.contains(S("URL=ftp.example.org/in/")));
    EXPECT_TRUE(memo.contains(S("Param2=Code")));
    EXPECT_TRUE(memo.contains(S("Value2=K%")));
    EXPECT_FALSE(memo.contains(S("geheim"))) << "the password is never stored";
    EXPECT_LT(memo.indexOf(S("[Query]")), memo.indexOf(S("[Params]")));

    // The same name: Cancel stops, No asks again, Yes overwrites.
    form->CBFormat()->setCurrentIndex(3);
    FDialogs.ExpectInput(S("mijn EXPORT"));
    FDialogs.ExpectQuestion(mrCancel, S("bestaat reeds"));
    form->ASave()->trigger();
    FDialogs.ExpectInput(S("Mijn export"));
    FDialogs.ExpectQuestion(mrNo, S("\"Mijn export\""));
    FDialogs.ExpectInputCancel();
    form->ASave()->trigger();
    EXPECT_TRUE(Value(S("SELECT IE_MEMO FROM INSTELLINGMEMO WHERE IE_OMSCHRIJVING = 'Mijn export'"))
                    .toString()
                    .contains(S("Format=4")));
    FDialogs.ExpectInput(S("Mijn export"));
    FDialogs.ExpectQuestion(mrYes);
    form->ASave()->trigger();
    EXPECT_EQ(Rows(profielen).size(), 1);
    EXPECT_TRUE(Value(S("SELECT IE_MEMO FROM INSTELLINGMEMO WHERE IE_OMSCHRIJVING = 'Mijn export'"))
                    .toString()
                    .contains(S("Format=3")));

    // Loading on a fresh screen: the query, the choices and the stored
    // values return; the computed start of the school year stays computed.
    auto* other = OpenForm();
    ASSERT_NE(other, nullptr);
    other->LEinstelling()->SetLookupID(1);
    Modaldialogs::OnModal<TSelectExportProfielForm>([](TSelectExportProfielForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Selecteer een exportprofiel"));
        dialog.accept();
    });
    other->Aload()->trigger();
    EXPECT_EQ(other->QID(), 10);
    EXPECT_EQ(other->CBFormat()->currentIndex(), 3);
    EXPECT_TRUE(other->CBFTP()->isChecked());
    EXPECT_EQ(other->EFTP()->text(), S("ftp.example.org/in/"));
    EXPECT_EQ(other->EFTPUser()->text(), S("jan"));
    EXPECT_EQ(Params(other), (QStringList{S("BeginDatum=") + DateText(QDate(2026, 9, 1)), S("Code=K%")}));
    EXPECT_EQ(FDialogs.Verify(), std::string());
}

TEST_F(ApiexportTest, AnOlderProfileWithUserAndPasswordInItsLocationIsSplit)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->ReadProfile(S("[Query]\r\nQID=1\r\nFTP=1\r\nURL=ftp://piet:oud@host/map/\r\n"));
    EXPECT_EQ(form->EFTP()->text(), S("ftp://host/map/"));
    EXPECT_EQ(form->EFTPUser()->text(), S("piet"));
    EXPECT_EQ(form->EFTPPassword()->text(), S("oud"));
    EXPECT_FALSE(form->ProfileText().contains(S("oud")));
}

TEST_F(ApiexportTest, WithoutTheProfileMemoTypeNothingIsSaved)
{
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'ISMM' AND P_CODE = 'PEXPORT'"));
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(1);
    form->LEQuery()->SetLookupID(1);
    form->ASave()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Kon type PEXPORT niet vinden voor instellingmemo"));
}

TEST_F(ApiexportTest, TheServerRunsOnlyStoredQueriesTheUsersLevelReaches)
{
    AddQuery(11, "HOOG", "SELECT IS_CODE FROM INSTELLING", 5);
    TQumoClientDataSet data(S("DSPAPIQueryData"), FServer.Connection());
    data.Params().Clear();
    data.Params().CreateParam(TFieldType::ftInteger, S("Q_ID"))->SetValue(99);
    EXPECT_THROW(data.Open(), Exception);
    // The administrator reaches every level.
    data.Params().ParamByName(S("Q_ID"))->SetValue(11);
    data.Open();
    EXPECT_FALSE(data.IsEmpty());
    // A query text that writes is refused by the free selects.
    AddQuery(12, "WEG", "DELETE FROM KLAS");
    data.Close();
    data.Params().ParamByName(S("Q_ID"))->SetValue(12);
    EXPECT_THROW(data.Open(), Exception);
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM KLAS")).toInt(), 0);
}

TEST_F(ApiexportTest, TheExportIsUploadedOverTlsToTheLocalFtpPeer)
{
    QTemporaryDir dir;
    TestCertificate cert;
    QString error;
    ASSERT_TRUE(TestCertificate::Make(dir.path(), S("ftp"), cert, &error)) << error.toStdString();
    QDir(dir.path()).mkpath(S("root/in"));
    PeerProcess peer(Testpaths::Path(Testpaths::NetPeers, "/ftp_peer.py"),
                     {S("--root"), dir.filePath(S("root")), S("--user"), S("export"), S("--password"), S("Ftp-Geheim-9"),
                      S("--cert"), cert.CertFile, S("--key"), cert.KeyFile});
    ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
    {
        auto ini = Cliconf::CreateIniFile(QString(), false);
        ini->WriteString(S("APIExport"), S("FTPCAFile"), cert.CertFile);
        ini->UpdateFile();
    }
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(1);
    form->LEQuery()->SetLookupID(1);
    form->BOphalen()->click();
    form->CBFile()->setChecked(true);
    form->FEFile()->setText(FFolder.filePath(S("klassen.csv")));
    form->CBFTP()->setChecked(true);
    form->EFTP()->setText(S("127.0.0.1:%1/in/").arg(peer.Port()));
    form->EFTPUser()->setText(S("export"));

    // A wrong password: the server refuses and the user is told.
    form->EFTPPassword()->setText(S("fout"));
    form->AExecute()->trigger();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(S("root/in/klassen.csv"))));

    form->EFTPPassword()->setText(S("Ftp-Geheim-9"));
    form->AExecute()->trigger();
    EXPECT_EQ(FDialogs.Texts().size(), 1) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath(S("root/in/klassen.csv"))), ReadAll(FFolder.filePath(S("klassen.csv"))));
    EXPECT_FALSE(ReadAll(dir.filePath(S("root/in/klassen.csv"))).isEmpty());
    EXPECT_TRUE(form->PBFTP()->isHidden());
}

TEST_F(ApiexportTest, TheScreenKeepsItsChoicesInItsSettingsWithoutThePassword)
{
    AddQuery(10, "PARAMS", "SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = :IS_ID AND :Code <> ''");
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(1);
    form->LEQuery()->SetLookupID(10);
    SetParam(form, S("Code"), S("K%"));
    form->CBFormat()->setCurrentIndex(19);
    form->CBFTP()->setChecked(true);
    form->EFTP()->setText(S("ftp.example.org/in/"));
    form->EFTPUser()->setText(S("jan"));
    form->EFTPPassword()->setText(S("geheim"));
    form->SaveFormSettings();
    QString stored;
    {
        QFile file(Cliconf::GetSettingsIniFileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        stored = QString::fromUtf8(file.readAll());
    }
    EXPECT_TRUE(stored.contains(S("QID=10"))) << stored.toStdString();
    EXPECT_TRUE(stored.contains(S("Value1=K%")));
    EXPECT_FALSE(stored.contains(S("geheim")));
    form->CloseForm();

    auto* other = OpenForm();
    ASSERT_NE(other, nullptr);
    other->RestoreFormSettings();
    other->LEinstelling()->SetLookupID(1);
    EXPECT_EQ(other->QID(), 10);
    EXPECT_EQ(other->CBFormat()->currentIndex(), 19);
    EXPECT_EQ(other->EFTPUser()->text(), S("jan"));
    EXPECT_EQ(Params(other), QStringList{S("Code=K%")});
}

} // namespace
