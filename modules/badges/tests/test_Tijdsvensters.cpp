// The time windows, the classes' windows and the card readers of
// Sint-Michiels on the demo school, opened from their menu entries (or
// their link) beside the institution lists of the absence and structure
// modules: the kind chosen while a window is typed, the "00:00" of a
// detailed window, "&Toekennen" with and without checked classes, the
// readers with their rooms and group captions, and their print.

#include "Frmcardreader.h"
#include "Frmtijdsvenster.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

const auto Column = Datasetkolom::Waarden;
constexpr int cSintMichiels = 2;

class TijdsvenstersTest : public TModuleTest
{
protected:
    TijdsvenstersTest() : TModuleTest("TijdsvenstersTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
        LoadModule("schoolorg");
        LoadModule("badges");
    }

    template <class T>
    T* Open(const char* browser)
    {
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S(browser));
        EXPECT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cSintMichiels));
        return form;
    }
};

TEST_F(TijdsvenstersTest, AWindowTypedIsStoredWithItsKindBeforeTheListSwitches)
{
    auto* form = Open<TTijdsvensterform>("TAfwRegistratiesBrowseInstForm");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* vensters = form->CDSTijdsvenster();
    // Detailed windows at first, with the thirty day columns.
    EXPECT_EQ(form->TypeIndex(), 1);
    EXPECT_EQ(Column(*vensters, "TV_CODE"), (QStringList{S("DAG"), S("LANG")}));
    EXPECT_FALSE(vensters->FieldByName(S("TV_UURBEGIN"))->Visible());
    EXPECT_TRUE(vensters->FieldByName(S("TV_D4VMSTARTLES"))->Visible());
    EXPECT_EQ(vensters->FieldByName(S("TV_D4VMSTARTLES"))->GridCaption(), S("Do VM Start"));
    EXPECT_EQ(vensters->FieldByName(S("TV_D4VMSTARTLES"))->DisplayLabel(), S("D4VM Start"));
    EXPECT_FALSE(form->PNAlgemeen()->isVisibleTo(form));
    EXPECT_TRUE(form->PNDagen()->isVisibleTo(form));
    EXPECT_EQ(vensters->FieldByName(S("TV_D4VMSTARTLES"))->DisplayText(), S("08:25"));

    // A new detailed window, typed while the list shows the detailed ones:
    // the click on "Algemeen" stores it as detailed, with 00:00 in the
    // general hours nobody saw, and only then shows the general windows.
    Trigger(form, "ANieuw");
    Typing::Type(form->EDCode(), S("VROEG"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDOmschrijving")), S("Vroege start"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDD1VMSTARTSCAN")), S("0715"));
    form->Keuze(0)->click();
    EXPECT_EQ(Rows(S("SELECT TV_TYPE, TV_INSTELLING_FK FROM TIJDSVENSTER WHERE TV_CODE = 'VROEG'")),
              (QStringList{S("1|2")}));
    QSqlQuery q = FServer.Session()->Exec(S("SELECT TV_UURBEGIN, TV_UURTELAAT, TV_UUREINDE, TV_D1VMSTARTSCAN "
                                            "FROM TIJDSVENSTER WHERE TV_CODE = 'VROEG'"));
    ASSERT_TRUE(q.next());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(q.value(i).toString().contains(S("00:00:00"))) << i << q.value(i).toString().toStdString();
    EXPECT_TRUE(q.value(3).toString().contains(S("07:15:00"))) << q.value(3).toString().toStdString();
    EXPECT_EQ(form->TypeIndex(), 0);
    EXPECT_EQ(Column(*vensters, "TV_CODE"), (QStringList{S("ALG")}));
    EXPECT_TRUE(vensters->FieldByName(S("TV_UURBEGIN"))->Visible());
    EXPECT_FALSE(vensters->FieldByName(S("TV_D1VMSTARTSCAN"))->Visible());
    EXPECT_TRUE(form->PNAlgemeen()->isVisibleTo(form));
    EXPECT_EQ(vensters->FieldByName(S("TV_UURTELAAT"))->DisplayText(), S("08:25"));

    // A general window needs its three hours; typed, it is stored as general.
    Trigger(form, "ANieuw");
    Typing::Type(form->EDCode(), S("MIDDAG"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDOmschrijving")), S("Middag"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDUURBEGIN")), S("1245"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDUURTELAAT")), S("1315"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDUUREINDE")), S("1600"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT TV_TYPE FROM TIJDSVENSTER WHERE TV_CODE = 'MIDDAG'")), (QStringList{S("0")}));
    EXPECT_EQ(Column(*vensters, "TV_CODE"), (QStringList{S("ALG"), S("MIDDAG")}));
}

TEST_F(TijdsvenstersTest, AssigningGivesTheCurrentClassOrOnlyTheCheckedOnes)
{
    Exec(S("UPDATE KLAS SET KL_TIJDSVENSTER_FK = NULL WHERE KL_ID = 6"));
    auto* vensters = Open<TTijdsvensterform>("TAfwRegistratiesBrowseInstForm");
    ASSERT_NE(vensters, nullptr);
    auto* lijst = dynamic_cast<TQumoDBForm*>(vensters->GetMasterBrowserForm());
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = lijst->OpenFormLink(S("Toekennen aan klas")); });
    auto* form = dynamic_cast<TKlasTijdsvensterForm*>(geopend);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    TQumoClientDataSet* klassen = form->CDSKlasTijdsvenster();
    TQumoClientDataSet* detail = form->CDSSelectTijdsvenster();
    // The classes of the work year 2026-2027, the detailed windows only.
    EXPECT_EQ(form->LESchooljaar()->Text(), S("2026"));
    EXPECT_EQ(Column(*klassen, "KL_CODE"), (QStringList{S("1A"), S("2A")}));
    EXPECT_EQ(Column(*detail, "TV_CODE"), (QStringList{S("DAG"), S("LANG")}));
    EXPECT_EQ(Column(*klassen, "KL_TIJDVENSTER"), (QStringList{QString(), QString()}));
    ASSERT_TRUE(form->BToekennen()->isEnabled());

    // None checked: the current class only.
    ASSERT_TRUE(klassen->Locate(S("KL_CODE"), S("2A")));
    ASSERT_TRUE(detail->Locate(S("TV_CODE"), S("LANG")));
    form->BToekennen()->click();
    EXPECT_EQ(Rows(S("SELECT KL_ID, COALESCE(KL_TIJDSVENSTER_FK, 0) FROM KLAS WHERE KL_ID IN (6, 7) ORDER BY KL_ID")),
              (QStringList{S("6|0"), S("7|2103")}));

    // Checked classes: those only, and their checks go.
    form->Aangevinkt().Add(6);
    ASSERT_TRUE(detail->Locate(S("TV_CODE"), S("DAG")));
    form->BToekennen()->click();
    EXPECT_EQ(Rows(S("SELECT KL_ID, KL_TIJDSVENSTER_FK FROM KLAS WHERE KL_ID IN (6, 7) ORDER BY KL_ID")),
              (QStringList{S("6|2102"), S("7|2103")}));
    EXPECT_TRUE(form->Aangevinkt().IsEmpty());
    EXPECT_EQ(klassen->FieldByName(S("KL_CODE"))->AsString(), S("2A"));
    EXPECT_EQ(Column(*klassen, "KL_TIJDVENSTER"), (QStringList{S("DAG"), S("LANG")}));

    // "A&lle klassen" checks them all; a window dropped on the classes goes
    // to every checked one.
    form->BAlleKlassen()->click();
    EXPECT_EQ(form->Aangevinkt().Count(), 2);
    ASSERT_TRUE(detail->Locate(S("TV_CODE"), S("LANG")));
    form->DropOn(*form->GKlassen(), 0);
    EXPECT_EQ(Rows(S("SELECT KL_TIJDSVENSTER_FK FROM KLAS WHERE KL_ID IN (6, 7) ORDER BY KL_ID")),
              (QStringList{S("2103"), S("2103")}));
    // Classes dropped on a window row: that window, to the current class.
    ASSERT_TRUE(klassen->Locate(S("KL_CODE"), S("1A")));
    form->DropOn(*form->GTijdsvensters(), 0);
    EXPECT_EQ(Rows(S("SELECT KL_TIJDSVENSTER_FK FROM KLAS WHERE KL_ID IN (6, 7) ORDER BY KL_ID")),
              (QStringList{S("2102"), S("2103")}));
}

TEST_F(TijdsvenstersTest, TheReadersWithTheirRoomsGroupsAndPrint)
{
    auto* form = Open<TCardReaderPerISForm>("TISKeuzelijstenForm");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lezers = form->CDSCardReaders();
    EXPECT_EQ(Column(*lezers, "RC_CODE"), (QStringList{S("INKOM"), S("POORT")}));
    EXPECT_EQ(Column(*lezers, "RC_LOKAAL"), (QStringList{S("A101"), S("A102")}));
    EXPECT_EQ(Column(*form->CDSSelectLokaalKamerPerIS(), "LK_CODE"), (QStringList{S("A101"), S("A102")}));
    EXPECT_EQ(lezers->FieldByName(S("RC_READERID"))->GridCaption(), S("ID Kaartlezer"));
    // The check boxes are named after the reader groups.
    EXPECT_EQ(form->Groep(0)->text(), S("&Aanwezigheden / te laat"));
    EXPECT_EQ(form->Groep(1)->text(), S("Refter"));
    EXPECT_EQ(form->Groep(9)->text(), S("Groep 9"));
    ASSERT_TRUE(lezers->Locate(S("RC_CODE"), S("POORT")));
    EXPECT_FALSE(form->Groep(0)->isChecked());
    EXPECT_TRUE(form->Groep(1)->isChecked());

    // A new reader starts as type 0 in no group.
    Trigger(form, "ANieuw");
    EXPECT_EQ(lezers->FieldByName(S("RC_READERTYPE"))->AsInteger(), 0);
    EXPECT_EQ(lezers->FieldByName(S("RC_VLAGGEN"))->AsInteger(), 0);
    Typing::Type(form->findChild<QLineEdit*>(S("EDCode")), S("TURN"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDOmschrijving")), S("Kaartlezer turnzaal"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDReaderID")), S("KL-0103"));
    ASSERT_TRUE(form->LULokaal()->LookupText(S("A102")));
    form->Groep(2)->click();
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT RC_READERTYPE, RC_VLAGGEN, RC_KAMER_FK FROM CARDREADER WHERE RC_CODE = 'TURN'")),
              (QStringList{S("0|4|2")}));

    // "Overzicht": the readers of the institution, printed to PDF.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("lezers.pdf"));
    form->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* woord : {"INKOM", "Kaartlezer poort speelplaats", "KL-0103", "A101"})
        EXPECT_TRUE(tekst.contains(S(woord))) << woord << "\n" << tekst.toStdString();
}

TEST_F(TijdsvenstersTest, AGroupWithoutACheckBoxStopsTheNaming)
{
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'CRGR', 'GROEP12', 'Groep twaalf' FROM PARMTAB"));
    auto* form = Open<TCardReaderPerISForm>("TISKeuzelijstenForm");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Geen control voor groep: GROEP12"))) << FDialogs.Texts().join(u'|').toStdString();
    // GROEP12 sorts after GROEP1: the groups after it keep their design caption.
    EXPECT_EQ(form->Groep(1)->text(), S("Refter"));
    EXPECT_EQ(form->Groep(2)->text(), S("&Aanwezigheden / te laat"));
}

TEST_F(TijdsvenstersTest, TheReadersNeedAnInstitution)
{
    // A list without IS_ID anywhere up its chain: the window choice's.
    std::unique_ptr<TQumoForm> keuze(FormManager().CreateForm(nullptr, S("TSelTijdsvensterform")));
    auto* venster = dynamic_cast<TSelTijdsvensterform*>(keuze.get());
    ASSERT_NE(venster, nullptr);
    venster->SetInstelling(cSintMichiels);
    EXPECT_EQ(Column(*venster->CDSTijden(), "TV_CODE"), (QStringList{S("ALG"), S("DAG"), S("LANG")}));
    EXPECT_EQ(venster->CDSTijden()->FieldByName(S("TV_UUREINDE"))->DisplayText(), S("12:00"));
    QPointer<TQumoForm> gemaakt;
    Qumodlg::RunAction([&] {
        gemaakt = FormManager().CreateForm(nullptr, S("TCardReaderPerISForm"), venster->MainDataSource());
    });
    EXPECT_EQ(FDialogs.Last().Text, S("Geen instellings-ID gevonden"));
    delete gemaakt.data();
}

} // namespace
