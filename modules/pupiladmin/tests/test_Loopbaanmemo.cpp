// The information items and memos of a career line on the demo school:
// opened as the details "Loopbaaninfo" and "Memo" of the career tab, and
// the memo frame of the deliberation with its fixed-text pick.

#include "Frmloopbaan.h"
#include "Frmloopbaanmemo.h"
#include "Regpupiladmin.h"

#include "Moduletest.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

class LoopbaanMemoTest : public TModuleTest
{
protected:
    LoopbaanMemoTest() : TModuleTest("LoopbaanMemoTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
    }

    // Ella Vermeulen's career tab on her current line 33.
    TLoopbaanForm* OpenTab()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), 13));
        auto* tab = dynamic_cast<TLoopbaanForm*>(lijst->OpenFormLink(S("Loopbaan")));
        EXPECT_NE(tab, nullptr);
        if (tab)
            EXPECT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), 33));
        return tab;
    }
};

TEST_F(LoopbaanMemoTest, AnItemNamesItsTeacherOrItsSubjectWithoutASemicolonWhenAlone)
{
    Exec(S("INSERT INTO INGERICHTVAK (IV_ID, IV_INSTELLING_FK, IV_CODE, IV_NAAMGEBRUIKER) VALUES (9901, 2, 'WISK', 'Wiskunde')"));
    Exec(S("UPDATE LOOPBAANINFO SET IN_VAK_FK = 9901 WHERE IN_ID = 2"));
    TLoopbaanForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    auto* info = dynamic_cast<TLoopbaanInfoForm*>(tab->OpenFormLink(S("Loopbaaninfo")));
    ASSERT_NE(info, nullptr);
    TQumoClientDataSet& items = *info->Frame()->CDSLoopbaanInfo();
    ASSERT_TRUE(items.Active());
    EXPECT_EQ(items.RecordCount(), 2);
    ASSERT_TRUE(items.Locate(S("IN_ID"), 2));
    EXPECT_EQ(info->Frame()->LeraarVakOmschrijving(), S("[WISK] Wiskunde"));
    EXPECT_EQ(info->findChild<QLabel*>(S("LLeraarVak"))->text(), S("[WISK] Wiskunde"));
    ASSERT_TRUE(items.Locate(S("IN_ID"), 1));
    EXPECT_EQ(info->Frame()->LeraarVakOmschrijving(), S("[SMA] Sofie Martens"));
    // Subject and teacher together.
    Exec(S("UPDATE LOOPBAANINFO SET IN_VAK_FK = 9901 WHERE IN_ID = 1"));
    items.Refresh();
    ASSERT_TRUE(items.Locate(S("IN_ID"), 1));
    EXPECT_EQ(info->Frame()->LeraarVakOmschrijving(), S("[WISK] Wiskunde; [SMA] Sofie Martens"));
    EXPECT_EQ(info->Frame()->RecordDescription(), S("Vermeulen - Ella - GESPREK - 15/10/2026"));
    // Without the institution's bit 17 the subject and teacher page shows.
    EXPECT_FALSE(info->Frame()->UseLesverdeling());

    // A new item gets today's date.
    ASSERT_TRUE(info->InsertRecord());
    EXPECT_EQ(items.FieldByName(S("IN_DATUM"))->AsDate(), QDate::currentDate());
    info->CancelRecord();
}

TEST_F(LoopbaanMemoTest, AnInstitutionThatDistributesTeachingLoadsOpensOnLesverdeling)
{
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = IS_FLAGS | %1 WHERE IS_ID = 2").arg(1 << 17));
    TLoopbaanForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    auto* info = dynamic_cast<TLoopbaanInfoForm*>(tab->OpenFormLink(S("Loopbaaninfo")));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Frame()->UseLesverdeling());
    EXPECT_EQ(info->findChild<QTabWidget*>(S("PCVakLeerkracht"))->currentWidget()->objectName(), S("TSLesverdeling"));
}

TEST_F(LoopbaanMemoTest, TheMemosOfALineAreListedAndANewOneIsKept)
{
    TLoopbaanForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    auto* memos = dynamic_cast<TLoopbaanMemoForm*>(tab->OpenFormLink(S("Memo")));
    ASSERT_NE(memos, nullptr);
    TQumoClientDataSet& ds = *memos->CDSMemos();
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(memos->RecordDescriptionText(ds), S("Vermeulen - Ella - KLASRAAD - 10/12/2026 - Klassenraad december"));
    ASSERT_TRUE(memos->InsertRecord());
    EXPECT_EQ(ds.FieldByName(S("BM_DATUM"))->AsDate(), QDate::currentDate());
    ds.FieldByName(S("BM_TYPE_FKP"))
        ->SetValue(Value(S("SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'LBMM' AND IP_CODE = 'ATTEST'")));
    Typing::Type(memos->findChild<QLineEdit*>(S("EBM_OMSCHRIJVING")), S("B-attest"));
    ASSERT_TRUE(memos->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAANMEMO WHERE BM_LOOPBAAN_FK = 33 AND BM_OMSCHRIJVING = 'B-attest'")).toInt(), 1);
}

TEST_F(LoopbaanMemoTest, KeuzeAppendsAFixedTextAndACancelledPickLeavesTheMemo)
{
    TLoopbaanForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    TLBMemoFrame frame(tab, tab);
    frame.Initialize(3, tab->DSLoopbaan(), FDM.get(), S("Deliberatie"), S("KLASRAAD"));
    TQumoClientDataSet& memo = *frame.CDSMemo();
    ASSERT_TRUE(memo.Active());
    ASSERT_EQ(memo.RecordCount(), 1);
    const QString voor = memo.FieldByName(S("BM_MEMO"))->AsString();
    QStringList gevraagd;
    frame.KiesTekst = [&gevraagd](int isID, const QString& type) {
        gevraagd << S("%1/%2").arg(isID).arg(type);
        return QString();
    };
    frame.findChild<QPushButton*>(S("BKeuze"))->click();
    EXPECT_EQ(gevraagd, QStringList{S("2/3")});
    EXPECT_EQ(memo.State(), dsBrowse);
    EXPECT_EQ(memo.FieldByName(S("BM_MEMO"))->AsString(), voor);
    EXPECT_EQ(Value(S("SELECT BM_MEMO FROM LOOPBAANMEMO WHERE BM_ID = 1")).toString(), voor);

    frame.KiesTekst = [](int, const QString&) { return S(" Geslaagd."); };
    frame.findChild<QPushButton*>(S("BKeuze"))->click();
    EXPECT_EQ(Value(S("SELECT BM_MEMO FROM LOOPBAANMEMO WHERE BM_ID = 1")).toString(), voor + S(" Geslaagd."));
}

TEST_F(LoopbaanMemoTest, ANewMemoOfTheFrameTakesTheDescriptionTypeAndTheDateOfItsHost)
{
    TLoopbaanForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    TLBMemoFrame frame(tab, tab);
    frame.Initialize(3, tab->DSLoopbaan(), FDM.get(), S("Motivering"), S("ATTEST"));
    frame.OnGetdatum = [](QDate& datum) { datum = QDate(2027, 6, 28); };
    TQumoClientDataSet& memo = *frame.CDSMemo();
    ASSERT_TRUE(memo.IsEmpty());
    memo.Append();
    EXPECT_EQ(memo.FieldByName(S("BM_OMSCHRIJVING"))->AsString(), S("Motivering"));
    EXPECT_EQ(memo.FieldByName(S("BM_DATUM"))->AsDate(), QDate(2027, 6, 28));
    EXPECT_EQ(memo.FieldByName(S("BM_TYPE_FKP"))->Value(),
              Value(S("SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'LBMM' AND IP_CODE = 'ATTEST'")));
    memo.Cancel();
}

} // namespace
