// The information items and memos of a career line on the demo school:
// opened as the details "Loopbaaninfo" and "Memo" of the career tab, and
// the memo frame of the deliberation with its fixed-text pick.

#include "Frmloopbaan.h"
#include "Frmloopbaanmemo.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Pdftext.h"
#include "school/Schooljobs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QFile>

namespace {

// Fixture for the tests below. The base class supplies the server, the form manager, the data
// module and the dialog texts that the tests read back.
class LoopbaanMemoTest : public TModuleTest
{
protected:
    LoopbaanMemoTest() : TModuleTest("LoopbaanMemoTest") {}

    // The base set-up comes first, because the two registrations work on the server and form
    // manager it provides.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
    }

    // Ella Vermeulen's career tab on her current line 33.
    TLoopbaanForm* OpenTab()
    {
        // The form is created by its registered class name, so this unit needs no header for it. A
        // GoogleTest ASSERT_ cannot be used in a function that returns a value, hence EXPECT_NE
        // followed by a plain return of nullptr, which callers turn into a fatal failure.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), 13));
        auto* tab = dynamic_cast<TLoopbaanForm*>(lijst->OpenFormLink(S("Loopbaan")));
        EXPECT_NE(tab, nullptr);
        if (tab) {
            // A failed Locate is recorded but the tab is still returned, so the calling test runs
            // on with whatever line is current.
            EXPECT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), 33));
        }
        return tab;
    }
};

TEST_F(LoopbaanMemoTest, AnItemNamesItsTeacherOrItsSubjectWithoutASemicolonWhenAlone)
{
    // Both statements run before the tab opens, so the items are read with the subject already in
    // place.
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
    // The label must have followed the move to item 2 by itself; nothing here asks it to update.
    EXPECT_EQ(info->findChild<QLabel*>(S("LLeraarVak"))->text(), S("[WISK] Wiskunde"));
    ASSERT_TRUE(items.Locate(S("IN_ID"), 1));
    EXPECT_EQ(info->Frame()->LeraarVakOmschrijving(), S("[SMA] Sofie Martens"));
    // Subject and teacher together.
    Exec(S("UPDATE LOOPBAANINFO SET IN_VAK_FK = 9901 WHERE IN_ID = 1"));
    // The update went straight to the database, so the client dataset still holds the old row
    // until it is refreshed. The item is then located again rather than relying on the cursor
    // position.
    items.Refresh();
    ASSERT_TRUE(items.Locate(S("IN_ID"), 1));
    // With both present the subject comes first and "; " separates the two.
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
    // 1 << 17 is 131072. The bitwise OR adds that bit and keeps the institution's other flags.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = IS_FLAGS | %1 WHERE IS_ID = 2").arg(1 << 17));
    TLoopbaanForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    auto* info = dynamic_cast<TLoopbaanInfoForm*>(tab->OpenFormLink(S("Loopbaaninfo")));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Frame()->UseLesverdeling());
    // The page is compared by object name, so reordering the tabs does not affect this check.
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
    // The type is stored as the key of a parameter row, looked up by its code so that the test
    // does not depend on the number.
    ds.FieldByName(S("BM_TYPE_FKP"))
        ->SetValue(Value(S("SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'LBMM' AND IP_CODE = 'ATTEST'")));
    Typing::Type(memos->findChild<QLineEdit*>(S("EBM_OMSCHRIJVING")), S("B-attest"));
    ASSERT_TRUE(memos->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    // Counting in the database proves that the post got past the client dataset. The condition on
    // 33 also shows that the new memo was linked to the current line, which the test never sets
    // itself.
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
    // This callback takes the place of the pick and notes each request. The empty string it
    // returns counts as a cancelled pick.
    frame.KiesTekst = [&gevraagd](int isID, const QString& type) {
        gevraagd << S("%1/%2").arg(isID).arg(type);
        return QString();
    };
    frame.findChild<QPushButton*>(S("BKeuze"))->click();
    EXPECT_EQ(gevraagd, QStringList{S("2/3")});
    // A cancelled pick must not leave the dataset in edit mode, nor change the text in the dataset
    // or in the database.
    EXPECT_EQ(memo.State(), dsBrowse);
    EXPECT_EQ(memo.FieldByName(S("BM_MEMO"))->AsString(), voor);
    EXPECT_EQ(Value(S("SELECT BM_MEMO FROM LOOPBAANMEMO WHERE BM_ID = 1")).toString(), voor);

    // The leading space matters: the text is appended as it is, with no separator added.
    frame.KiesTekst = [](int, const QString&) { return S(" Geslaagd."); };
    frame.findChild<QPushButton*>(S("BKeuze"))->click();
    // The test posts nothing itself, so the click alone must have saved the memo.
    EXPECT_EQ(Value(S("SELECT BM_MEMO FROM LOOPBAANMEMO WHERE BM_ID = 1")).toString(), voor + S(" Geslaagd."));
}

TEST_F(LoopbaanMemoTest, ANewMemoOfTheFrameTakesTheDescriptionTypeAndTheDateOfItsHost)
{
    TLoopbaanForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    TLBMemoFrame frame(tab, tab);
    frame.Initialize(3, tab->DSLoopbaan(), FDM.get(), S("Motivering"), S("ATTEST"));
    // The callback has to be in place before Append, which asks for the date. A fixed date makes
    // it distinguishable from a default of today.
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

namespace {

TEST_F(LoopbaanMemoTest, TheReportsRenderWithTheirParameters)
{
    TLoopbaanForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    QTemporaryDir out;
    auto* memos = dynamic_cast<TLoopbaanMemoForm*>(tab->OpenFormLink(S("Memo")));
    ASSERT_NE(memos, nullptr);
    QStringList params;
    // The list is copied out during each export, so the checks after ReportExport can read it.
    memos->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    for (const char* rapport : {"Loopbaanmemo", "Lijst Loopbaanmemo's", "Lijst Loopbaanmemo's Leerling"}) {
        SCOPED_TRACE(rapport);
        const QString pdf = out.filePath(S("memo.pdf"));
        // The reports in this loop share one file name. Removing the file first keeps an earlier
        // report's PDF from satisfying the check when an export writes nothing.
        QFile::remove(pdf);
        memos->ReportExport(S(rapport), S("PDF"), pdf, false);
        EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Klassenraad december"))) << Pdftext::Text(pdf).toStdString();
        EXPECT_TRUE(params.contains(S("LL_ID=13"))) << params.join(S(",")).toStdString();
    }

    auto* info = dynamic_cast<TLoopbaanInfoForm*>(tab->OpenFormLink(S("Loopbaaninfo")));
    ASSERT_NE(info, nullptr);
    info->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    for (const char* rapport : {"Loopbaaninfo", "Overzicht loopbaaninfo's bij loopbaan"}) {
        SCOPED_TRACE(rapport);
        const QString pdf = out.filePath(S("info.pdf"));
        QFile::remove(pdf);
        info->ReportExport(S(rapport), S("PDF"), pdf, false);
        EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Oudercontact over de planning"))) << Pdftext::Text(pdf).toStdString();
        EXPECT_TRUE(params.contains(S("LL_ID=13"))) << params.join(S(",")).toStdString();
        // The item reports must pass the career line as well as the pupil.
        EXPECT_TRUE(params.contains(S("LB_ID=33"))) << params.join(S(",")).toStdString();
    }
}

} // namespace

namespace {

TEST_F(LoopbaanMemoTest, ThePupilMemoTabLeavesOutTheMemoTypesOfOtherScreens)
{
    // The next free key is computed, so the new type cannot collide with an existing parameter
    // row.
    const QVariant structuur = Value(S("SELECT MAX(P_ID) + 1 FROM PARMTAB"));
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (%1, 'LLMM', 'VRSBSTRUC', 'Structuur')")
             .arg(structuur.toInt()));
    // The memo carries its type twice, as key in LM_TYPE_FKP and as code in LM_TYPE.
    Exec(S("INSERT INTO LEERLINGMEMO (LM_ID, LM_LEERLING_FK, LM_CODE, LM_TYPE_FKP, LM_TYPE, LM_DATUM, LM_OMSCHRIJVING) "
           "VALUES (9901, 13, 'LM9901', %1, 'VRSBSTRUC', '2026-12-01', 'Verslag structuur')")
             .arg(structuur.toInt()));
    // The memo tab hangs under the pupil list and not under the career tab, so OpenTab is of no
    // use here.
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), 13));
    auto* memo = dynamic_cast<TLeerlingMemoForm*>(lijst->OpenFormLink(S("Memo")));
    ASSERT_NE(memo, nullptr);
    TQumoClientDataSet& ds = *memo->CDSMemo();
    ASSERT_TRUE(ds.Active());
    QStringList getoond;
    for (ds.First(); !ds.Eof(); ds.Next())
        getoond << ds.FieldByName(S("LM_OMSCHRIJVING"))->AsString();
    // Comparing the whole list shows that the inserted memo is left out and the pupil's existing
    // one stays.
    EXPECT_EQ(getoond, QStringList{S("Extra tijd bij toetsen")});
    auto* type = memo->findChild<QComboBox*>(S("CBLM_TYPE_FKP"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->findText(S("Structuur")), -1);

    ASSERT_TRUE(memo->InsertRecord());
    EXPECT_EQ(ds.FieldByName(S("LM_DATUM"))->AsDate(), QDate::currentDate());
    const int gezin = type->findText(S("Gezin"));
    ASSERT_GE(gezin, 0);
    type->setCurrentIndex(gezin);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the signal is
    // raised by hand.
    type->activated(gezin);
    EXPECT_EQ(ds.FieldByName(S("LM_TYPE"))->AsString(), S("W_GEZIN"));
    Typing::Type(memo->findChild<QLineEdit*>(S("ELM_OMSCHRIJVING")), S("Nieuw gezin"));
    ASSERT_TRUE(memo->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    // The first column is 1 when the code equals "LM" plus the record's own key, so key 57 needs
    // LM57. The single expected entry also means that exactly one row was stored.
    EXPECT_EQ(Rows(S("SELECT LM_CODE = 'LM' || LM_ID, LM_TYPE FROM LEERLINGMEMO WHERE LM_OMSCHRIJVING = 'Nieuw gezin'")),
              QStringList{S("1|W_GEZIN")});
}

} // namespace
