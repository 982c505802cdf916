// The RL shipment per institution on the demo school, driven through its
// widgets from its menu entry: job 66 as the server records its calls,
// the shipment written, zipped and committed, the refusals (check errors,
// read errors, a folder that cannot be written), the mails, the prints
// and the settings page.

#include "Frarlzendingsettings.h"
#include "Frmrlzending.h"
#include "Rlzendingregels.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "Testtools.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "department/Rlzendingjobs.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// One call of job 66 as the server received it.
struct TJobCall
{
    QString Step;
    QVariantList Data;
};

class RlZendingTest : public TModuleTest
{
protected:
    RlZendingTest() : TModuleTest("RlZendingTest") {}

    // The program's server jobs, job 66 recorded on its way in; after the
    // execute step a test may spoil the stored lines.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        TServerJobHandler real = FServer.Server().JobHandler(Rlzendingjobs::JobRLZending);
        TServerJobHandler recorded = real;
        recorded.Prepare = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("prepare"), data.toList()});
            real.Prepare(s, id, data);
        };
        recorded.Execute = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("execute"), data.toList()});
            TJobResult result = real.Execute(s, id, data);
            if (!FAfterExecute.isEmpty() && !data.toList().value(2).toBool())
                s.Exec(FAfterExecute);
            return result;
        };
        recorded.Clean = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("clean"), data.toList()});
            real.Clean(s, id, data);
        };
        FServer.Server().RegisterJobHandler(Rlzendingjobs::JobRLZending, recorded);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        LoadModule("staffgov");
    }

    // The screen from its menu entry, as the main window opens it.
    TRLZendingForm* OpenFromMenu()
    {
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == S("Zerozu|Nieuwe zending aanmaken|per instelling"))
                className = item.FormClassName;
        EXPECT_EQ(className, S("TRLZendingForm"));
        auto* form = dynamic_cast<TRLZendingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // The screen prepared for Sint-Michiels, without the copy for the
    // community education network.
    TRLZendingForm* Prepared()
    {
        TRLZendingForm* form = OpenFromMenu();
        if (!form)
            return nullptr;
        Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
        Child<QCheckBox>(form, "CBGOZending")->setChecked(false);
        Child<QPushButton>(form, "BMain")->click();
        EXPECT_EQ(Child<QPushButton>(form, "BMain")->text(), S("Aanma&ken"));
        return form;
    }

    static void Create(TRLZendingForm* form) { Child<QPushButton>(form, "BMain")->click(); }

    // Unticks the rows of every staff member but the one named.
    static void OnlyFor(TRLZendingForm* form, const QString& naam)
    {
        TQumoClientDataSet* rows = form->CDSZendingRL();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(rows->FieldByName(S("J_TEXT1"))->AsString() == naam ? S("+")
                                                                                                            : S("-"));
            rows->Post();
        }
        rows->First();
    }

    QString ZipOf(const TRLZendingForm* form) const
    {
        const QFileInfo info(form->ZendingFilename());
        return info.path() + S("/") + info.completeBaseName() + S(".zip");
    }

    QStringList Statuses()
    {
        return Rows(S("SELECT PS_NAAM || ':' || RL_TYPE || ':' || RL_STATUSVERZENDING || ':' || COALESCE(RL_ZENDING, '') "
                      "FROM RLPERPERSONEEL JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK "
                      "WHERE RL_INSTELLING_FK = 2 AND RL_STATUSVERZENDING IN ('X', 'Z') ORDER BY PS_NAAM, RL_TYPE"));
    }

    QList<TJobCall> FCalls;
    QString FAfterExecute;
};

TEST_F(RlZendingTest, FromTheMenuAWarningsOnlyShipmentIsWrittenZippedAndCommitted)
{
    TRLZendingForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Zerozu zending aanmaken"));
    EXPECT_EQ(form->TabCaption(), S("Zerozu zending aanmaken"));
    EXPECT_EQ(form->HelpContext(), 900500);
    // The screen follows the list of Zerozu schools, on Sint-Michiels.
    EXPECT_EQ(form->ISID(), 2);
    EXPECT_TRUE(Child<QPushButton>(form, "BMain")->isEnabled());
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
    EXPECT_EQ(form->InstellingsNR(), S("023456"));
    EXPECT_EQ(QDir::cleanPath(form->ISZerozuMap()), QDir::cleanPath(FConfig.path() + S("/zerozu/SMZ/ZEND")));
    EXPECT_EQ(Child<QLineEdit>(form, "EZerozuMap")->text(), form->ISZerozuMap());
    EXPECT_TRUE(Child<QCheckBox>(form, "CBPiloot")->isHidden());
    // Sint-Michiels asks for a copy on the network; not this time.
    EXPECT_FALSE(Child<QCheckBox>(form, "CBGOZending")->isHidden());
    EXPECT_TRUE(Child<QCheckBox>(form, "CBGOZending")->isChecked());
    Child<QCheckBox>(form, "CBGOZending")->setChecked(false);

    FDialogs.Clear();
    Child<QPushButton>(form, "BMain")->click();
    ASSERT_GT(form->JobID(), 0);
    ASSERT_GT(form->DocID(), 0);
    const QString today = QDate::currentDate().toString(S("yyyyMMdd"));
    const QString nr = S("%1").arg(form->DocID(), 9, 10, QLatin1Char('0'));
    EXPECT_EQ(form->Referentie(), today + nr + S("RLZ"));
    EXPECT_EQ(form->ReferentieNr(), today + nr);
    EXPECT_EQ(QFileInfo(form->ZendingFilename()).fileName(), S("2-") + today + S("-") + nr + S(".RLZ"));
    EXPECT_EQ(Child<QLabel>(form, "LReferentie")->text(), form->Referentie());
    EXPECT_FALSE(Child<QCheckBox>(form, "CBTestZending")->isEnabled());
    // The new job is not cleaned first; the prepare call has the eight values.
    ASSERT_EQ(FCalls.size(), 1);
    EXPECT_EQ(FCalls.at(0).Step, S("prepare"));
    EXPECT_EQ(FCalls.at(0).Data,
              (QVariantList{2, form->DocID(), false, false, form->Referentie(), 0, true,
                            QFileInfo(form->ZendingFilename()).fileName()}));
    // The five RL's of Sint-Michiels waiting for a shipment, ticked, with
    // the staff members' addresses and the mail choice.
    EXPECT_EQ(Rows(S("SELECT J_TEXT1 || ' ' || J_TEXT2 || ':' || J_INTEGER4 || ':' || J_INTEGER5 || ':' || J_BOOLEAN1 "
                     "|| ':' || J_BOOLEAN2 || ':' || J_EXTRALONGTEXT1 || ':' || J_SHORTTEXT2 FROM JOBDATA "
                     "WHERE J_JOBID = %1 AND J_JOBTYPE = 66 ORDER BY J_TEXT1, J_DATE2, J_INTEGER4")
                       .arg(form->JobID())),
              (QStringList{S("Coppens Pieter:11:21016:+:+:pieter.coppens@zonnedal.be:311"),
                           S("Coppens Pieter:16:21026:+:+:pieter.coppens@zonnedal.be:311"),
                           S("Coppens Pieter:10:21014:+:+:pieter.coppens@zonnedal.be:311"),
                           S("Martens Sofie:4:22003:+:+:sofie.martens@zonnedal.be:311"),
                           S("Smets Ann:14:21022:+:+:ann.smets@zonnedal.be:311")}));
    EXPECT_EQ(form->CDSZendingRL()->RecordCount(), 5);

    Create(form);
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(S(" / ")).toStdString();
    EXPECT_EQ(texts.at(0), S("De zending met %1 werd met succes aangemaakt(met 1 waarschuwingen).").arg(form->ReferentieNr()));
    EXPECT_TRUE(form->ZendingWritten());
    EXPECT_FALSE(Child<QPushButton>(form, "BMain")->isEnabled());
    ASSERT_EQ(FCalls.size(), 3);
    EXPECT_EQ(FCalls.at(1).Step, S("execute"));
    EXPECT_FALSE(FCalls.at(1).Data.at(2).toBool());
    EXPECT_EQ(FCalls.at(2).Step, S("execute"));
    EXPECT_TRUE(FCalls.at(2).Data.at(2).toBool()) << "the second run commits";
    EXPECT_EQ(FCalls.at(2).Data.at(4).toString(), form->Referentie());

    // Ann's new bank account warns; her row says so.
    TQumoClientDataSet* rows = form->CDSZendingRL();
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Smets")));
    EXPECT_EQ(rows->FieldByName(S("J_INTEGER7"))->AsInteger(), 1);
    EXPECT_TRUE(rows->FieldByName(S("J_MEMO"))->AsString().startsWith(S("1 waarschuwing(en) in lijn 1: ")))
        << rows->FieldByName(S("J_MEMO"))->AsString().toStdString();
    EXPECT_TRUE(Child<QWidget>(form, "PNFouten")->isVisible());

    // The zipped file holds the shipment of 210-character lines.
    const QString zip = ZipOf(form);
    ASSERT_TRUE(QFile::exists(zip)) << zip.toStdString();
    EXPECT_FALSE(QFile::exists(form->ZendingFilename()));
    QProcess test;
    test.start(S("unzip"), {S("-t"), zip});
    ASSERT_TRUE(test.waitForFinished(30000));
    EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().toStdString();
    QProcess list;
    list.start(S("unzip"), {S("-p"), zip, QFileInfo(form->ZendingFilename()).fileName()});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QByteArray content = list.readAllStandardOutput();
    ASSERT_TRUE(content.endsWith("\r\n"));
    const QList<QByteArray> lines = content.left(content.size() - 2).split('\n');
    // The shipment's header, then per RL its header, its line and its end,
    // each 210 characters and CR LF.
    ASSERT_EQ(lines.size(), 1 + 5 * 3);
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = i + 1 < lines.size() ? lines.at(i) : lines.at(i) + '\r';
        ASSERT_TRUE(line.endsWith('\r')) << i;
        EXPECT_EQ(line.size() - 1, 210) << i;
    }
    EXPECT_TRUE(lines.at(0).startsWith("023456")) << lines.at(0).toStdString();

    // The RL's went out with the reference.
    const QString ref = form->Referentie();
    EXPECT_EQ(Statuses(), (QStringList{S("Coppens:10:Z:") + ref, S("Coppens:11:Z:") + ref, S("Coppens:16:Z:") + ref,
                                       S("Martens:4:Z:") + ref, S("Smets:14:Z:") + ref}));
    // Leaving the screen cleans the job and keeps the written document.
    const int docID = form->DocID();
    delete form;
    EXPECT_EQ(FCalls.last().Step, S("clean"));
    EXPECT_EQ(FCalls.last().Data, (QVariantList{docID, false}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1").arg(docID)).toInt(), 16);
}

} // namespace
