// The WebZerozu sending screens driven as a user would, on the demo school,
// with job handlers on the in-memory server that answer as the department's
// web service would and record the job data the screens send.
#include "Schermtest.h"
#include "rtl/Literal.h"

#include "Frmbrowsewebzerozuinstelling.h"
#include "Frmwebzerozuversturen.h"
#include "Frmwebzerozuversturenpersg.h"
#include "Zerozuinstellingen.h"

#include "comn/Qumoutils.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "Testpaths.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString TestData(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + S(name);
}

// A staff screen: data kind 0, fetched files processed.
class TTestPSWebZerozuForm : public TWebZerozuVersturenForm
{
    // The two flags are set in the constructor, before the form is shown. The first is sent as
    // position 1 of the job data; the second gives the fetch action its caption "Haal af en
    // verwerk" and leads to job 68 after unpacking.
    QUMO_FORM_CLASS(TTestPSWebZerozuForm)
public:
    explicit TTestPSWebZerozuForm(QWidget* parent = nullptr) : TWebZerozuVersturenForm(parent)
    {
        FSoortGegInt = 0;
        FProcessTerugzendingen = true;
    }
};

// A pupil screen: data kind 1, fetched files only unpacked.
class TTestLLWebZerozuForm : public TWebZerozuVersturenForm
{
    QUMO_FORM_CLASS(TTestLLWebZerozuForm)
public:
    explicit TTestLLWebZerozuForm(QWidget* parent = nullptr) : TWebZerozuVersturenForm(parent)
    {
        // The processing flag is left at its default, which the pupil test expects to mean the
        // caption "Haal af" and no call of job 68.
        FSoortGegInt = 1;
    }
};

// The school group counterpart of the staff screen: the same two settings on the base that works
// for several institutions under one job id.
class TTestSGWebZerozuForm : public TWebZerozuVersturenPerSGForm
{
    QUMO_FORM_CLASS(TTestSGWebZerozuForm)
public:
    explicit TTestSGWebZerozuForm(QWidget* parent = nullptr) : TWebZerozuVersturenPerSGForm(parent)
    {
        FSoortGegInt = 0;
        FProcessTerugzendingen = true;
    }
};

// One call of a job handler as the server received it. Step is "prepare", "execute" or "clean",
// and Data is the positional list the screen sent. For "clean" the list is left empty.
struct TCall
{
    int Job = 0;
    int JobID = 0;
    QString Step;
    QVariantList Data;
};

// Shipments job 455 lists: (WEZ_ID, status, file); 105 is refused by the
// service, 106 has no zip.
struct TShipment
{
    int WezID;
    int Status;
    const char* File;
};
// The order matters, because tests select rows by position: row 0 is 103, row 1 is 105 and row 2
// is 106. The statuses differ so that the change to failed can be tried on ones that allow it (-1
// and 7) and one that does not (0).
constexpr TShipment cShipments[] = {{103, -1, "023456-a.rl"}, {105, 7, "023456-b.rl"}, {106, 0, "023456-c.rl"}};
constexpr int cRefusedWez = 105;

// The fixture joins a temporary folder tree, three test screens and fake handlers for jobs 455,
// 456 and 68. A test triggers form actions, the handlers answer and log into Calls, and the test
// then compares the log, the files on disk, the data sets and the dialogs.
class WebZerozuTest : public SchermTest
{
protected:
    // The base set-up runs first because the server and form manager used below come from it.
    // Folders, form classes and handlers must all be in place before a test opens a screen.
    void SetUp() override
    {
        SchermTest::SetUp();
        ASSERT_TRUE(Base.isValid());
        // The setting carries a trailing slash, and Folder() builds the same spelling, so a test
        // can compare a path shown on the screen as plain text.
        Adminprefs::ZerozuMap() = Base.path() + S("/");
        for (const char* folder : {"SMZ/ZEND", "SMZ/ONTVANG", "SMZ/LEESBAAR", "SGZ/ZEND", "SGZ/ONTVANG", "SGZ/LEESBAAR"})
            QDir(Base.path()).mkpath(S(folder));
        FormManager().RegisterForm(FormClass<TTestPSWebZerozuForm>(), S("tests"), QString());
        FormManager().RegisterForm(FormClass<TTestLLWebZerozuForm>(), S("tests"), QString());
        FormManager().RegisterForm(FormClass<TTestSGWebZerozuForm>(), S("tests"), QString());

        TServerJobHandler zendingen;
        zendingen.RightsKey = S("*");
        // Position 0 of the data is the institution and position 2 the call type. Type 0 lists
        // shipments as rows of kind 0; other types list return shipments as rows of kind 3.
        zendingen.Prepare = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            const QVariantList values = data.toList();
            Calls.append({455, jobID, S("prepare"), values});
            const int isID = values.value(0).toInt();
            if (values.value(2).toInt() == 0) {
                // For institutions above 2 the id gets the institution in front, so that rows of
                // several institutions can share one job: 103 stays 103 for institution 2 and
                // becomes 7701 * 1000 + 103 = 7701103 for 7701. The comparison counts as 0 or 1 in
                // the product.
                for (const TShipment& s : cShipments)
                    session.InsertJobRow(455, jobID, 0,
                                         {{S("J_INTEGER1"), s.WezID + isID * 1000 * (isID > 2)},
                                          {S("J_INTEGER2"), s.Status},
                                          {S("J_LONGTEXT1"), S("ZID-%1").arg(s.WezID)},
                                          {S("J_LONGTEXT3"), S(s.File)},
                                          {S("J_INTEGER3"), isID},
                                          {S("J_BOOLEAN1"), S("-")}});
            } else {
                // Each id stands for one outcome of a fetch: LEEG an empty answer, GOED a
                // structured file, LEESBAAR a readable one and KLIMT an archive that must be
                // refused. Tests pick them by this order, so GOED is row 1. The number is derived
                // from the id, and tests repeat the same formula to recognise it.
                for (const char* id : {"LEEG", "GOED", "LEESBAAR", "KLIMT"})
                    session.InsertJobRow(455, jobID, 3,
                                         {{S("J_INTEGER1"), int(qHash(S(id)) % 1000)},
                                          {S("J_LONGTEXT3"), S(id)},
                                          {S("J_TEXT3"), S(id) == S("LEESBAAR") ? S("LEESBAAR") : S("GESTRUCTUREERD")},
                                          {S("J_INTEGER3"), isID},
                                          {S("J_BOOLEAN1"), S("-")}});
            }
        };
        // Serves four actions: an upload (type 0), a fetch (type 3), its confirmation (type 3 with
        // position 11 true) and a status change (type 4). The call is logged before it can fail,
        // so a refused upload counts as sent.
        zendingen.Execute = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            const QVariantList values = data.toList();
            Calls.append({455, jobID, S("execute"), values});
            const int callType = values.value(2).toInt();
            // The remainder strips the institution from the id: 7701105 % 1000 is 105, so the
            // refusal holds for each institution. Limiting it to type 0 lets a status change of
            // 105 succeed. The carriage return in the message is deliberate: the screen has to
            // show it as a space in the MELDING column.
            if (callType == 0 && values.value(5).toInt() % 1000 == cRefusedWez)
                Qumoutils::RaiseServerError(S("Zending geweigerd\rdoor WebZerozu"));
            // A confirmation carries the flag at position 11 and gets an empty result; without the
            // flag the answer is the file text for the return id at position 7.
            if (callType == 3 && !values.value(11).toBool())
                return TJobResult{FetchText(values.value(7).toString()), 0};
            return TJobResult{};
        };
        // Cleaning is logged without data, so a test that compares job data has to leave these
        // entries out.
        zendingen.Clean = [this](TEmbeddedSession&, int jobID, const QVariant&) {
            Calls.append({455, jobID, S("clean"), {}});
        };
        Server->Server().RegisterJobHandler(455, zendingen);

        TServerJobHandler scheduler;
        scheduler.RightsKey = S("*");
        // The status refresh needs no rows back; the test is interested in the institution and
        // signer it sends and in the shared job id.
        scheduler.Execute = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            Calls.append({456, jobID, S("execute"), data.toList()});
            return TJobResult{};
        };
        scheduler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        Server->Server().RegisterJobHandler(456, scheduler);

        TServerJobHandler terugzending;
        terugzending.RightsKey = S("*");
        terugzending.Prepare = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            Calls.append({68, jobID, S("prepare"), data.toList()});
        };
        // Each file is answered with a row of kind 1 that repeats the file name from position 3
        // with a reason. No file therefore counts as processed, which fills the "Niet verwerkt"
        // tab after a fetch on a staff screen.
        terugzending.Execute = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            const QVariantList values = data.toList();
            Calls.append({68, jobID, S("execute"), values});
            session.InsertJobRow(68, jobID, 1,
                                 {{S("J_TEXT5"), values.value(3)}, {S("J_LONGTEXT1"), S("Personeelslid onbekend")}});
            return TJobResult{};
        };
        terugzending.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        Server->Server().RegisterJobHandler(68, terugzending);
    }

    // What the service answers for a return shipment: three parts closed by
    // "*CHECK*", then the zip in Base64.
    QString FetchText(const QString& terugzendingID) const
    {
        QString zip;
        // Two ids share one archive, so a difference in where its files end up comes from the
        // format in the job row and not from the content.
        if (terugzendingID == S("GOED") || terugzendingID == S("LEESBAAR"))
            zip = TestData("terug_gestructureerd.zip");
        else if (terugzendingID == S("KLIMT"))
            zip = TestData("terug_klimt.zip");
        else
            return QString();
        // The file name is built from the third part followed by the second, so for GOED it starts
        // as "TZ:" + "_GOED" before it is made valid and gets ".zip". The first part is filler.
        return S("deel1*CHECK*\r\n") + S("_") + terugzendingID + S("*CHECK*\r\nTZ:*CHECK*\r\n")
               + Webzerozuversturen::ByteArrayToString(Webzerozuversturen::FileToByteArray(zip)) + S("\r\n");
    }

    // Gives copies in the order the calls arrived, so the result stays usable when Calls grows or
    // is cleared afterwards.
    QList<TCall> CallsOf(int job, const char* step) const
    {
        QList<TCall> result;
        for (const TCall& call : Calls)
            if (call.Job == job && call.Step == S(step))
                result << call;
        return result;
    }

    // Opens a sending screen the way a user gets there: the browse screen is placed on the
    // institution first, and its data source is then handed to the new form. The checks are EXPECT
    // because the ASSERT macros need a function that returns void.
    template <class T>
    T* Open(const char* className, int isID = 2)
    {
        auto* browse = Keep(dynamic_cast<TBrowseWebZerozuInstellingenForm*>(
            FormManager().CreateForm(nullptr, S("TBrowseWebZerozuInstellingenForm"))));
        EXPECT_NE(browse, nullptr);
        EXPECT_TRUE(browse->CDSBrowse()->LocateID(isID, S("IS_ID")));
        auto* form = Keep(dynamic_cast<T*>(FormManager().CreateForm(nullptr, S(className), browse->DSBrowse())));
        EXPECT_NE(form, nullptr);
        form->show();
        return form;
    }

    QString Folder(const char* name) const { return Base.path() + S("/") + S(name) + S("/"); }

    // Marks rows by their position from 0. Marks already present stay, so a second call adds to
    // the selection. The cursor ends past the last row, and a test that needs a current row must
    // move it itself.
    static void Select(TQumoClientDataSet* dataSet, std::initializer_list<int> rows)
    {
        int row = 0;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next(), ++row) {
            if (std::find(rows.begin(), rows.end(), row) != rows.end()) {
                dataSet->Edit();
                dataSet->FieldByName(S("SELECTED"))->SetAsString(S("+"));
                dataSet->Post();
            }
        }
    }

    // Reads one field of all rows in data set order, giving an empty list for an empty set. Like
    // Select, it leaves the cursor at the end.
    static QStringList Column(TDataSet* dataSet, const char* field)
    {
        QStringList values;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            values << dataSet->FieldByName(S(field))->AsString();
        return values;
    }

    // Holds the files of one test; QTemporaryDir removes the directory when the fixture is
    // destroyed.
    QTemporaryDir Base;
    QList<TCall> Calls;
};

} // namespace

TEST(WebZerozuRoutines, StripNullenDropsOnlyLeadingZeros)
{
    // Zeros inside and at the end stay, and a text of zeros alone becomes empty rather than "0".
    // The school number in the job data goes through the same rule, "000123" being sent as "123".
    const std::pair<const char*, const char*> cases[] = {
        {"000123", "123"}, {"012030", "12030"}, {"000", ""}, {"", ""}, {"123", "123"}};
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(Webzerozuversturen::StripNullen(S(given)), S(expected)) << given;
}

TEST(WebZerozuRoutines, Base64FoldsAt76WithCrLf)
{
    // base64.encodebytes(bytes(range(256))) with its line feeds as CR LF
    // (and without the final line end).
    QByteArray bytes;
    // The 256 bytes become 344 characters: four lines of 76, which hold 57 bytes each, and a last
    // one of 40 for the remaining 28 bytes. No line end follows the last line.
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    EXPECT_EQ(Webzerozuversturen::ByteArrayToString(bytes),
              S("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4\r\n"
                "OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3Bx\r\n"
                "cnN0dXZ3eHl6e3x9fn+AgYKDhIWGh4iJiouMjY6PkJGSk5SVlpeYmZqbnJ2en6ChoqOkpaanqKmq\r\n"
                "q6ytrq+wsbKztLW2t7i5uru8vb6/wMHCw8TFxsfIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t/g4eLj\r\n"
                "5OXm5+jp6uvs7e7v8PHy8/T19vf4+fr7/P3+/w=="));
    // Decoding has to pass over the line ends that encoding put in, or the round trip would not
    // give the same bytes.
    EXPECT_EQ(Webzerozuversturen::StrToByteArray(Webzerozuversturen::ByteArrayToString(bytes)), bytes);
}

TEST(WebZerozuRoutines, FileOfTwoBlocksIsReadWhole)
{
    QTemporaryDir dir;
    // The sizes lie on a multiple of 1024, one past it and one below it, with the empty file as
    // the extreme, so a reader that drops or pads the last block fails.
    for (const int size : {2048, 2049, 1023, 0}) {
        QByteArray bytes(size, 'x');
        // A changing pattern that starts with a zero byte shows whether content is handled as
        // bytes and not as text that ends at a zero.
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7);
        const QString file = dir.filePath(S("f%1").arg(size));
        Webzerozuversturen::ByteArrayToFile(bytes, file);
        EXPECT_EQ(Webzerozuversturen::FileToByteArray(file), bytes) << size;
    }
}

TEST(WebZerozuRoutines, FetchTextGivesNameAndContent)
{
    // The expected name "c/db" is the third part with the second behind it, passed through the
    // same validity routine here as in the code under test. "QUJD" is Base64 for "ABC".
    const auto fetched = Webzerozuversturen::ParseFetchText(S("a*CHECK*\r\nb*CHECK*\r\nc/d*CHECK*\r\nQUJD\r\n"));
    EXPECT_EQ(fetched.FileName, Qumoutils::MakeValidfileName(S("c/db")) + S(".zip"));
    EXPECT_EQ(Webzerozuversturen::StrToByteArray(fetched.Content), QByteArray("ABC"));
    // An empty answer gives an empty file name and no error. The fetch test relies on such an
    // answer being left unconfirmed.
    EXPECT_TRUE(Webzerozuversturen::ParseFetchText(QString()).FileName.isEmpty());
}

TEST_F(WebZerozuTest, JobDataOfEveryCallKind)
{
    // The number is changed before the screen opens. The form keeps the zeros in SCNr, while the
    // expected job data below has "123".
    Exec(S("UPDATE SCHOOL SET SC_INSTELLINGSNUMMER = '000123' WHERE SC_ID = 2"));
    auto* form = Open<TTestPSWebZerozuForm>("TTestPSWebZerozuForm");
    ASSERT_TRUE(form->Enabled());
    EXPECT_EQ(form->SCNr(), S("000123"));
    const QDate vanaf = form->DEVanaf()->Date();
    EXPECT_EQ(vanaf, QDate::currentDate().addMonths(-2));
    // The job row names "023456-a.rl", but the upload takes the zip with the same base name from
    // the sending folder.
    Webzerozuversturen::ByteArrayToFile("PK-inhoud", Folder("SMZ/ZEND") + S("023456-a.zip"));

    form->AOphalen()->trigger();
    ASSERT_EQ(form->CDSZending()->RecordCount(), 3);
    Select(form->CDSZending(), {0});
    form->ALaadZendingenOp()->trigger();
    const int jobID = form->JobID();
    // Status change on the first row (status -1).
    form->CDSZending()->First();
    form->AWijzigStatus()->trigger();
    // The row's J_ID closes the job data of the status change, so it is read from the row that was
    // current for that action.
    const int jID = form->CDSZending()->FieldByName(S("J_ID"))->AsInteger();

    form->PCData()->setCurrentIndex(2);
    form->AOphalen()->trigger();
    Select(form->CDSTerugZendingen(), {1});
    form->AHaalTerugZendingenAf()->trigger();

    const QString rr = S("81041412345"), naam = S("Van Acker Katrien");
    using L = QVariantList;
    // The lists are positional: institution, data kind, call type, number, from date, shipment id,
    // its service id, return id, and so on. An upload adds the zip as Base64 at position 15; the
    // status change leaves that empty and adds the J_ID at 16. The confirmation drops the return
    // id at 7 and identifies the shipment by its number at 9.
    const QList<std::pair<const char*, QVariantList>> expected = {
        {"prepare", L{2, 0, 0, S("123"), vanaf, -1, S(""), S(""), -1, -1, false, false, false, rr, naam}},
        {"upload", L{2, 0, 0, S("123"), vanaf, 103, S("ZID-103"), S(""), -1, -1, false, false, 0, rr, naam,
                     Webzerozuversturen::ByteArrayToString("PK-inhoud")}},
        {"failed", L{2, 0, 4, S("123"), vanaf, 103, S(""), S(""), -1, -1, false, false, 2, rr, naam, S(""), jID}},
        {"prepare3", L{2, 0, 3, S("123"), vanaf, -1, S(""), S(""), -1, -1, false, false, false, rr, naam}},
        {"fetch", L{2, 0, 3, S("123"), vanaf, -1, S(""), S("GOED"), -1, int(qHash(S("GOED")) % 1000), false, false, 0,
                    rr, naam}},
        {"confirm", L{2, 0, 3, S("123"), vanaf, -1, S(""), S(""), -1, int(qHash(S("GOED")) % 1000), false, true, 0,
                      rr, naam}},
    };
    QList<QVariantList> sent;
    for (const TCall& call : Calls)
        if (call.Job == 455 && call.Step != S("clean"))
            sent << call.Data;
    // Both sizes are checked with ASSERT because the loops index the two lists side by side.
    ASSERT_EQ(sent.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(sent.at(i).size(), expected.at(i).second.size()) << expected.at(i).first;
        for (int p = 0; p < sent.at(i).size(); ++p)
            if (p == 4)
                EXPECT_EQ(sent.at(i).at(p).toDate(), vanaf) << expected.at(i).first;
            else
                EXPECT_EQ(sent.at(i).at(p).toString(), expected.at(i).second.at(p).toString())
                    << expected.at(i).first << " position " << p;
    }
    EXPECT_EQ(CallsOf(455, "prepare").at(0).JobID, jobID);
    Dialogs.Clear();
}

TEST_F(WebZerozuTest, UploadKeepsEveryRowsFailureAfterTheRefresh)
{
    auto* form = Open<TTestPSWebZerozuForm>("TTestPSWebZerozuForm");
    for (const char* name : {"023456-a.zip", "023456-b.zip"})
        Webzerozuversturen::ByteArrayToFile("zip", Folder("SMZ/ZEND") + S(name));
    // With the setting on, the zip of the sent row goes; the refused one stays.
    form->SetVerwijderZipBestand(true);
    form->AOphalen()->trigger();
    form->ASelectAll()->trigger();
    // Three rows are selected and two zips exist: 103 succeeds, 105 is refused by the handler and
    // 106 stops at the missing file. A failure must not keep the later rows from being tried.
    form->ALaadZendingenOp()->trigger();

    ASSERT_EQ(CallsOf(455, "execute").size(), 2) << "the missing zip sends nothing, the others are sent";
    EXPECT_FALSE(QFile::exists(Folder("SMZ/ZEND") + S("023456-a.zip")));
    EXPECT_TRUE(QFile::exists(Folder("SMZ/ZEND") + S("023456-b.zip")));
    // The messages are read after the screen has refreshed its rows, so they must have been
    // carried over to the same rows. The dialog's count of 2 covers the refusal and the missing
    // zip together.
    EXPECT_EQ(Column(form->CDSZending(), "MELDING"),
              (QStringList{S(""), S("Zending geweigerd door WebZerozu"),
                           S("Het zipbestand werd niet gevonden op de aangegeven locatie")}));
    EXPECT_EQ(Dialogs.Texts(), (QStringList{S("2 van de geselecteerde rijen kon(den) niet verwerkt worden; de reden "
                                              "staat in de kolom Melding.")}));
    EXPECT_FALSE(form->BVersturen()->isEnabled());
    Dialogs.Clear();

    // With the setting off, a sent zip stays.
    form->SetVerwijderZipBestand(false);
    form->ALeegmaken()->trigger();
    form->AOphalen()->trigger();
    Select(form->CDSZending(), {1});
    // The first upload deleted this zip, so it is written again. The selection then holds rows 0
    // and 1, since Select does not clear earlier marks.
    Webzerozuversturen::ByteArrayToFile("zip", Folder("SMZ/ZEND") + S("023456-a.zip"));
    Select(form->CDSZending(), {0});
    Calls.clear();
    form->ALaadZendingenOp()->trigger();
    EXPECT_TRUE(QFile::exists(Folder("SMZ/ZEND") + S("023456-a.zip")));
    Dialogs.Clear();
}

TEST_F(WebZerozuTest, FetchUnpacksIntoTheFormatsFolderAndProcessesStructuredNames)
{
    auto* form = Open<TTestPSWebZerozuForm>("TTestPSWebZerozuForm");
    EXPECT_EQ(form->AHaalTerugZendingenAf()->text(), S("Haal af en verwerk"));
    form->PCData()->setCurrentIndex(2);
    form->AOphalen()->trigger();
    ASSERT_EQ(Column(form->CDSTerugZendingen(), "TERUGZENDINGID"),
              (QStringList{S("LEEG"), S("GOED"), S("LEESBAAR"), S("KLIMT")}));
    form->ASelectAll()->trigger();
    form->AHaalTerugZendingenAf()->trigger();

    // The empty answer: no confirmation; the others confirmed except the
    // refused archive.
    int confirmations = 0;
    // A fetch and its confirmation are both type 3 executes and differ by the flag at position 11.
    // Of the four return shipments, GOED and LEESBAAR are confirmed.
    for (const TCall& call : CallsOf(455, "execute"))
        if (call.Data.value(11).toBool()) {
            ++confirmations;
            EXPECT_NE(call.Data.value(9).toInt(), int(qHash(S("LEEG")) % 1000));
        }
    EXPECT_EQ(confirmations, 2);
    EXPECT_TRUE(QFile::exists(Folder("SMZ/ONTVANG") + S("RL0001.txt")));
    EXPECT_TRUE(QFile::exists(Folder("SMZ/ONTVANG") + S("sub/uitleg.txt")));
    EXPECT_TRUE(QFile::exists(Folder("SMZ/LEESBAAR") + S("sub/uitleg.txt")));
    // An entry that climbs one level out of SMZ/ONTVANG would land here, directly in SMZ.
    EXPECT_FALSE(QFile::exists(Folder("SMZ") + S("buiten.txt")));
    EXPECT_TRUE(QDir(Folder("SMZ/ONTVANG")).entryList({S("*.zip")}).isEmpty()) << "the fetched zips are gone";
    const QStringList meldingen = Column(form->CDSTerugZendingen(), "MELDING");
    EXPECT_EQ(meldingen.at(0), S(""));
    EXPECT_EQ(meldingen.at(1), S(""));
    EXPECT_FALSE(meldingen.at(3).isEmpty()) << "the climbing entry is refused";

    // Job 68 saw the structured files only (RL0001.txt twice: the readable
    // copy lies in the structured folder as well, sub/uitleg.txt too).
    const QList<TCall> processed = CallsOf(68, "execute");
    QStringList names;
    for (const TCall& call : processed)
        names << call.Data.value(3).toString();
    EXPECT_TRUE(names.contains(S("RL0001.txt")));
    // Job 68 gets the institution at position 0, a reference at 2 and the file name at 3.
    EXPECT_EQ(processed.at(0).Data.value(0).toInt(), 2);
    EXPECT_EQ(processed.at(0).Data.value(2).toString(), S("REF-2026-00000000012"));
    // The count is asserted before the last dialog is read. As the handler reports each file as
    // not processed, that dialog sends the user to the tab that must now be in front.
    ASSERT_GE(Dialogs.Count(), 2);
    EXPECT_EQ(Dialogs.Last().Text, S("Er zijn geselecteerde terugzendingsbestanden die niet verwerkt zijn.\nJe kan "
                                     "deze raadplegen op het tabblad 'Niet verwerkt'"));
    EXPECT_EQ(form->PCTerugzending()->currentWidget()->objectName(), S("TSNietVerwerkt"));
    EXPECT_FALSE(form->CDSNietVerwerkt()->IsEmpty());
    Dialogs.Clear();
}

TEST_F(WebZerozuTest, PupilScreenOnlyUnpacks)
{
    auto* form = Open<TTestLLWebZerozuForm>("TTestLLWebZerozuForm");
    EXPECT_EQ(form->AHaalTerugZendingenAf()->text(), S("Haal af"));
    form->PCData()->setCurrentIndex(2);
    form->AOphalen()->trigger();
    // Row 1 is GOED, the same archive the staff screen processes, so the absence of job 68 comes
    // from the screen's own setting.
    Select(form->CDSTerugZendingen(), {1});
    form->AHaalTerugZendingenAf()->trigger();
    EXPECT_TRUE(QFile::exists(Folder("SMZ/ONTVANG") + S("RL0001.txt")));
    EXPECT_TRUE(CallsOf(68, "execute").isEmpty());
    EXPECT_EQ(CallsOf(455, "prepare").at(0).Data.value(1).toInt(), 1);
}

TEST_F(WebZerozuTest, OverviewFilterAndStatusChange)
{
    auto* form = Open<TTestPSWebZerozuForm>("TTestPSWebZerozuForm");
    form->DEVanaf()->SetDate(QDate(2026, 9, 1));
    // The signal is emitted by hand to stand for the user leaving the field after typing the date.
    emit form->DEVanaf()->editingFinished();
    form->PCData()->setCurrentIndex(0);
    // With the box for unfinished shipments ticked, status 8 is left out; clearing it brings that
    // row back.
    EXPECT_EQ(Column(form->CDSOverzicht(), "WEZ_STATUSZENDING"), (QStringList{S("-1"), S("7")}));
    form->CBNogNietAfgehandeld()->setChecked(false);
    EXPECT_EQ(Column(form->CDSOverzicht(), "WEZ_STATUSZENDING"), (QStringList{S("-1"), S("7"), S("8")}));

    // Set to failed: statuses 7 and -1 go, 0 is refused in two lines.
    form->PCData()->setCurrentIndex(1);
    form->AOphalen()->trigger();
    // The cursor is moved along with the click: first to row 1 (105, status 7), then to the last
    // row (106, status 0). The second is turned down by the screen itself, so one execute is
    // logged.
    form->CDSZending()->First();
    form->CDSZending()->Next();
    form->GRZending()->ClickButton(1, S("WEZ_ID"));
    form->CDSZending()->Last();
    form->GRZending()->ClickButton(2, S("WEZ_ID"));
    QList<int> changed;
    for (const TCall& call : CallsOf(455, "execute"))
        changed << call.Data.value(5).toInt();
    EXPECT_EQ(changed, (QList<int>{105}));
    EXPECT_EQ(Dialogs.Last().Text,
              S("Wijzigen status naar mislukt kan enkel voor zending met status\nte versturen of fout bij versturen"));
    Dialogs.Clear();
}

TEST_F(WebZerozuTest, NoSignerSwitchesTheActionsOff)
{
    // The signer is removed before the screen is created; opening it is what disables the actions
    // and reports the problem.
    Exec(S("DELETE FROM WEBZEROZUONDERTEKENAAR"));
    auto* form = Open<TTestPSWebZerozuForm>("TTestPSWebZerozuForm");
    EXPECT_FALSE(form->Enabled());
    EXPECT_TRUE(form->PCData()->isHidden());
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    EXPECT_TRUE(Dialogs.Texts().contains(S("Kon geen ondertekenaar bepalen voor WebZerozu.")));
    Dialogs.Clear();
}

TEST_F(WebZerozuTest, SettingsFrameServesBothScreens)
{
    auto* form = Open<TTestPSWebZerozuForm>("TTestPSWebZerozuForm");
    auto* sg = Keep(dynamic_cast<TTestSGWebZerozuForm*>(FormManager().CreateForm(nullptr, S("TTestSGWebZerozuForm"))));
    // The casts give the list one element type; the frame is expected to work through this shared
    // base alone.
    for (TWebZerozuVersturenBase* screen : {static_cast<TWebZerozuVersturenBase*>(form),
                                            static_cast<TWebZerozuVersturenBase*>(sg)}) {
        // The frame is created without a parent, so the unique_ptr owns it and deletes it at the
        // end of each round.
        std::unique_ptr<TSettingsFrame> frame(screen->SettingsFrameClass().Create(nullptr));
        auto* page = dynamic_cast<TWebZerozuVersturenSettingsFrame*>(frame.get());
        ASSERT_NE(page, nullptr);
        page->SetForm(screen);
        EXPECT_EQ(page->GetTabCaption(), S("WebZerozu zendingen"));
        page->Load();
        // This holds in the second round too, after the first screen has saved the setting as on,
        // so the two screens must store it separately.
        EXPECT_FALSE(page->CBVerwijderZipBestand()->isChecked());
        page->CBVerwijderZipBestand()->setChecked(true);
        EXPECT_TRUE(page->Modified());
        page->Save();
        EXPECT_TRUE(screen->VerwijderZipBestand());
        screen->SaveFormSettings();
        // The value is switched off between saving and restoring, so that true afterwards can only
        // come from the stored settings.
        screen->SetVerwijderZipBestand(false);
        screen->RestoreFormSettings();
        EXPECT_TRUE(screen->VerwijderZipBestand()) << screen->ClassName().toStdString();
    }
    Dialogs.Clear();
}

TEST_F(WebZerozuTest, SchoolGroupPreparesEveryZerozuInstitution)
{
    auto* form = Keep(dynamic_cast<TTestSGWebZerozuForm*>(FormManager().CreateForm(nullptr, S("TTestSGWebZerozuForm"))));
    ASSERT_NE(form, nullptr);
    form->show();
    ASSERT_TRUE(form->Enabled()) << Dialogs.Texts().join(S("|")).toStdString() << " uid " << form->GetUID();
    EXPECT_EQ(form->PCData()->currentIndex(), 1);
    form->LEScholengemeenschap()->SetLookupID(1);
    ASSERT_EQ(form->Scholengemeenschap().Count(), 3);
    EXPECT_EQ(form->DEZendingenMap()->text(), Folder("SGZ/ZEND"));

    form->AOphalen()->trigger();
    const QList<TCall> prepared = CallsOf(455, "prepare");
    ASSERT_EQ(prepared.size(), 3);
    QList<int> institutions;
    for (const TCall& call : prepared) {
        institutions << call.Data.value(0).toInt();
        // One fetch prepares each institution separately but gathers the rows under a single job
        // id.
        EXPECT_EQ(call.JobID, prepared.at(0).JobID);
    }
    EXPECT_EQ(institutions, (QList<int>{2, 7701, 7702}));
    EXPECT_EQ(prepared.at(1).Data.value(3).toString(), S("34567"));

    // An upload row of the second institution sends its own id and number.
    Webzerozuversturen::ByteArrayToFile("zip", Folder("SGZ/ZEND") + S("023456-a.zip"));
    // The row is found by the composed id, 7701103, which the prepare handler made for shipment
    // 103 of this institution.
    ASSERT_TRUE(form->CDSZending()->LocateID(7701 * 1000 + 103, S("WEZ_ID")));
    form->CDSZending()->Edit();
    form->CDSZending()->FieldByName(S("SELECTED"))->SetAsString(S("+"));
    form->CDSZending()->Post();
    form->ALaadZendingenOp()->trigger();
    const QList<TCall> uploads = CallsOf(455, "execute");
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads.at(0).Data.value(0).toInt(), 7701);
    EXPECT_EQ(uploads.at(0).Data.value(3).toString(), S("34567"));

    // The status refresh runs once per institution on one job id.
    form->AUpdateExecute();
    const QList<TCall> refreshed = CallsOf(456, "execute");
    ASSERT_EQ(refreshed.size(), 3);
    EXPECT_EQ(refreshed.at(2).Data, (QVariantList{7702, S("81041412345"), S("Van Acker Katrien")}));
    EXPECT_EQ(refreshed.at(0).JobID, refreshed.at(2).JobID);

    // The same group again rereads nothing but lets the job go.
    Exec(S("UPDATE INSTELLING SET IS_ZEROZUSCHOOL = '-' WHERE IS_ID = 7702"));
    form->AOphalen()->trigger();
    // A live job id is required first, otherwise the -1 after the change would not show that the
    // job was released.
    ASSERT_GT(form->JobID(), 0);
    form->LEScholengemeenschapChange();
    EXPECT_EQ(form->Scholengemeenschap().Count(), 3);
    EXPECT_EQ(form->JobID(), -1);
    Dialogs.Clear();
}
