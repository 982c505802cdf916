// The free fields of enrolments and career lines on the demo school: opened
// as the details "Vrije velden" of the enrolments tab and the career tab,
// their captions taken from the institution's lists, and the parameter
// lists read again only when they should be.

#include "Frminuit.h"
#include "Frmloopbaan.h"
#include "Frmloopbaanvrijveld.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Iscolor.h"
#include "Moduletest.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The helpers walk the same way a user would: pupil browser, tab, then the details "Vrije velden".
// Captions are rows in the database, so a test adds them before it opens the form.
class LoopbaanVrijVeldTest : public TModuleTest
{
protected:
    LoopbaanVrijVeldTest() : TModuleTest("LoopbaanVrijVeldTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
    }

    // Opens the pupil browser together with its master, the institution browser. The institution
    // is located first because the pupil list is its detail. Null comes back when the browser
    // could not be made; a row that is not found fails the test but still returns the list.
    TQumoDBForm* Lijst(int instelling, int leerling)
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), instelling));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling)) << leerling;
        return lijst;
    }

    // A null at one step is carried through the conditionals to the result, so a caller has to
    // check the returned form before using it.
    TInUitVrijVeldForm* OpenInUit(int instelling, int leerling)
    {
        TQumoDBForm* lijst = Lijst(instelling, leerling);
        auto* tab = lijst ? dynamic_cast<TQumoDBForm*>(lijst->OpenFormLink(S("In-uitschrijvingen"))) : nullptr;
        EXPECT_NE(tab, nullptr);
        auto* vrij = tab ? dynamic_cast<TInUitVrijVeldForm*>(tab->OpenFormLink(S("Vrije velden"))) : nullptr;
        EXPECT_NE(vrij, nullptr);
        return vrij;
    }

    // The career tab is handed out through the last parameter for tests that move to another
    // career line while the details stay open. It is set before the details are opened, and is
    // null when the tab itself did not open.
    TLoopbaanVrijVeldForm* OpenLoopbaan(int instelling, int leerling, TLoopbaanForm** loopbaan = nullptr)
    {
        TQumoDBForm* lijst = Lijst(instelling, leerling);
        auto* tab = lijst ? dynamic_cast<TLoopbaanForm*>(lijst->OpenFormLink(S("Loopbaan"))) : nullptr;
        EXPECT_NE(tab, nullptr);
        if (loopbaan)
            *loopbaan = tab;
        auto* vrij = tab ? dynamic_cast<TLoopbaanVrijVeldForm*>(tab->OpenFormLink(S("Vrije velden"))) : nullptr;
        EXPECT_NE(vrij, nullptr);
        return vrij;
    }

    void Caption(const char* type, const char* code, const char* tekst, int instelling = 2)
    {
        // The new id is one above the highest present, so this relies on the table already holding
        // rows. The first arg call fills %1 with the institution, and the second then fills the
        // lowest places left, %2 to %4, with type, code and text.
        Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
               "SELECT MAX(IP_ID) + 1, %1, '%2', '%3', '%4' FROM INSTELLINGPARMTAB")
                 .arg(instelling)
                 .arg(S(type), S(code), S(tekst)));
    }

    // A label that does not exist gives "<geen LVrijVeld3>" or the like instead of a crash, so the
    // failed comparison itself tells which label is missing.
    static QString Tekst(QWidget* form, const char* naam)
    {
        auto* label = form->findChild<QLabel*>(S(naam));
        return label ? label->text() : S("<geen %1>").arg(S(naam));
    }
};

TEST_F(LoopbaanVrijVeldTest, TheEnrolmentCaptionsNameTextsParametersAndFlags)
{
    // The code chooses the label: VELD3 goes to LVrijVeld3 and PARM2 to LVrijParam2. Flags have a
    // list type of their own, IUFVC.
    Caption("IUVVC", "VELD3", "Fietsnummer");
    Caption("IUVVC", "PARM2", "Studietoelage");
    Caption("IUFVC", "VLAG12", "Bestaat niet");
    auto* vrij = OpenInUit(2, 13);
    ASSERT_NE(vrij, nullptr);
    vrij->show();
    // The flag code without a box must be skipped silently. An unknown text code does raise a
    // dialog, as the next test shows.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S(" | ")).toStdString();
    // "Kluisje" and "Busabonnement" were not added above; they come from the demo data. A field
    // without a caption row keeps its default, such as "Vrij veld 2".
    EXPECT_EQ(Tekst(vrij, "LVrijVeld1"), S("Kluisje"));
    EXPECT_EQ(Tekst(vrij, "LVrijVeld3"), S("Fietsnummer"));
    EXPECT_EQ(Tekst(vrij, "LVrijVeld2"), S("Vrij veld 2"));
    EXPECT_EQ(Tekst(vrij, "LVrijParam2"), S("Studietoelage"));
    EXPECT_EQ(Tekst(vrij, "LVrijParam1"), S("Busabonnement"));
    // Flag 1 is named; code 12 has no box and is passed by.
    EXPECT_EQ(vrij->Vlag(1)->text(), S("Toestemming uitstappen"));
    EXPECT_EQ(vrij->Vlag(2)->text(), S("Vlag &2"));
    // The ampersand marks the shortcut key. For a number of two digits it stands before the last
    // one, so flag 10 answers to 0.
    EXPECT_EQ(vrij->Vlag(10)->text(), S("Vlag 1&0"));

    // A text typed is kept on the enrolment.
    ASSERT_TRUE(vrij->EditRecord());
    Typing::Type(vrij->findChild<QLineEdit*>(S("EIU_VRIJVELD3")), S("F-117"));
    vrij->Vlag(2)->click();
    ASSERT_TRUE(vrij->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    // The flags are stored as bits numbered by the flag itself: ticking flag 2 gives 1 << 2 = 4,
    // not 2.
    EXPECT_EQ(Rows(S("SELECT IU_VRIJVELD3, IU_FLAGS FROM INUIT WHERE IU_ID = 13")), QStringList{S("F-117|4")});
    // The details belong to an enrolment that already exists, so the form edits it and refuses to
    // add a row.
    EXPECT_FALSE(vrij->InsertRecord());
}

TEST_F(LoopbaanVrijVeldTest, ACaptionCodeItCannotPlaceStopsWithItsError)
{
    struct TGeval
    {
        const char* Naam;
        bool Loopbaan;
        const char* Type;
        const char* Code;
        const char* Fout;
    };
    // Two different errors are expected. A code that does not read as VELD or PARM with a number
    // is unknown; VELD11 does read as field 11, but the career form has no label for it, which is
    // reported as an internal error.
    const TGeval gevallen[] = {
        {"neither VELD nor PARM", false, "IUVVC", "KLEUR", "Ongekende label parameter \"KLEUR\" gekregen."},
        {"VELD without a number", false, "IUVVC", "VELDX", "Ongekende label parameter \"VELDX\" gekregen."},
        {"text 11 of a career", true, "LBVVC", "VELD11", "Interne fout, kan label voor parameter \"VELD11\" niet vinden."},
        {"parameter 11 of a career", true, "LBVVC", "PARM11",
         "Interne fout, kan label voor parameter \"PARM11\" niet vinden."},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        Caption(geval.Type, geval.Code, "Iets");
        // Both branches of the conditional need one common type, so the first is cast to QWidget*
        // and the second converts by itself.
        QWidget* vrij = geval.Loopbaan ? static_cast<QWidget*>(OpenLoopbaan(2, 13)) : OpenInUit(2, 13);
        ASSERT_NE(vrij, nullptr);
        vrij->show();
        // The dialog texts pile up over the cases, so the whole list is searched. The four
        // messages differ, which keeps an earlier case from satisfying a later one.
        EXPECT_TRUE(FDialogs.Texts().contains(S(geval.Fout))) << FDialogs.Texts().join(S(" | ")).toStdString();
        Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_CODE = '%1'").arg(S(geval.Code)));
        // The parameter lists are cached on the client. Without clearing them the next case could
        // still meet the code that was just deleted.
        TQumoCachedClientDataSet::ClearCaches();
    }
}

TEST_F(LoopbaanVrijVeldTest, TheCareerCaptionsFollowTheListAndTheListsAreReadOnceUnlessContinuous)
{
    // Marie Claes has a line in each institution: 27 (2026, Sint-Michiels)
    // and 7 (2025, De Zonnebloem).
    Caption("LBVVC", "VELD2", "Stagebegeleider", 2);
    // The same code gets another text in each institution, so the caption shown tells whose list
    // was read last.
    Caption("LBVVC", "VELD2", "Zorgleerkracht", 1);
    TLoopbaanForm* tab = nullptr;
    auto* vrij = OpenLoopbaan(2, 7, &tab);
    ASSERT_NE(vrij, nullptr);
    ASSERT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), 27));
    EXPECT_EQ(vrij->ParamISID(), 2);
    EXPECT_EQ(Tekst(vrij, "LVrijVeld1"), S("Mentor"));
    EXPECT_EQ(Tekst(vrij, "LVrijVeld2"), S("Stagebegeleider"));
    EXPECT_EQ(Tekst(vrij, "LVrijParam1"), S("Traject"));
    // How many reads the opening takes is left open; what follows counts from this number.
    const int gelezen = vrij->ReloadCount();
    EXPECT_GE(gelezen, 1);

    // Another institution's line: remembered, not read.
    ASSERT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), 7));
    EXPECT_EQ(vrij->ParamISID(), 1);
    EXPECT_EQ(vrij->ReloadCount(), gelezen);
    // The form already knows it is at institution 1, yet still shows the caption of institution 2
    // until the lists are read again.
    EXPECT_EQ(Tekst(vrij, "LVrijVeld2"), S("Stagebegeleider"));
    // The refresh button reads them for that institution.
    vrij->findChild<QToolButton*>(S("BVernieuw"))->click();
    EXPECT_EQ(vrij->ReloadCount(), gelezen + 1);
    EXPECT_EQ(Tekst(vrij, "LVrijVeld2"), S("Zorgleerkracht"));

    // Continuous: every change of institution reads them, and the button is
    // off.
    vrij->SetContrinuousParams(true);
    EXPECT_FALSE(vrij->findChild<QToolButton*>(S("BVernieuw"))->isEnabled());
    ASSERT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), 27));
    // One read came from the button and one from this move, so switching to continuous did not
    // read by itself.
    EXPECT_EQ(vrij->ReloadCount(), gelezen + 2);
    EXPECT_EQ(Tekst(vrij, "LVrijVeld2"), S("Stagebegeleider"));
    ASSERT_TRUE(tab->CDSLoopbaan()->Locate(S("LB_ID"), 7));
    EXPECT_EQ(vrij->ReloadCount(), gelezen + 3);
}

} // namespace
