// The certificate dialogs on the demo school, initialised as the
// certificate frame does and driven through their widgets: the clause
// dialog with its cases, refusals, texts and job 256; the exclusion-list
// dialog with the right to repeat, remediation and job 490; the competence,
// context, qualification and outside-certificate dialogs.

#include "Dlggetuigschriftberoepskwalificatie.h"
#include "Dlggetuigschriftcontext.h"
#include "Dlggetuigschriftspecificatie.h"
#include "Dlgllvreemdestudiebewijzen.h"
#include "Dlgstudiebewijsclausulering.h"
#include "Dlgstudiebewijscompetentie.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "pupils/Studiebewijsjobs.h"
#include "pupils/Studiebewijzen.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "Testpaths.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

// Texts in failure messages as they read.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Demo ids.
constexpr int cIS = 2;
// Ids of administrative groups, passed to the dialogs as the group of the pupil. The group decides
// which tabs, standards and lists the clause dialog offers.
constexpr int cAG1A = 41101;
constexpr int cAG5TSO = 41102;
constexpr int cAG2A = 41103;
// Education forms as GTC_ONDERWIJSVORM_FKP stores them. Rows that name just a finality carry cNVT
// there, so the form is filled in for them too.
constexpr int cASO = 41031;
constexpr int cTSO = 41032;
constexpr int cKSO = 41033;
constexpr int cNVT = 41035;
// Finalities as GTC_FINALITEIT_FKP stores them.
constexpr int cDoorstroom = 41041;
constexpr int cDubbel = 41042;
constexpr int cArbeidsmarkt = 41043;

class StudiebewijsdialogenTest : public TModuleTest
{
protected:
    StudiebewijsdialogenTest() : TModuleTest("StudiebewijsdialogenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The standards are applied by server jobs, so the jobs have to be known to the test
        // server before a dialog asks for one.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The department's tables as the school's import loads them.
        QFile file(Testpaths::Path(Testpaths::DataDir, "/studiebewijzen.sql"));
        // A fatal failure in SetUp makes the framework skip the body of the test, so no test runs
        // on half loaded tables.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Statements end at a semicolon followed by a line break. Lines that start with "--" are
        // dropped before the rest is run, and a piece with nothing left, such as the one after the
        // last semicolon, is skipped.
        for (const QString& statement : QString::fromUtf8(file.readAll()).split(QStringLiteral(";\n"))) {
            QStringList regels;
            for (const QString& regel : statement.split(QLatin1Char('\n')))
                if (!regel.startsWith(QLatin1String("--")))
                    regels << regel;
            if (!regels.join(QString()).trimmed().isEmpty())
                Exec(regels.join(QLatin1Char('\n')));
        }
    }

    // A new B attest of last year's first year A.
    int NieuwGetuigschrift()
    {
        // Raised before use, so the first certificate of a test gets 60001. The fixture is made
        // anew for each test and the numbering starts over with it.
        const int id = ++FVolgende;
        Exec(QStringLiteral("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT) "
                            "VALUES (%1, 16, 41702, '2026-06-30')")
                 .arg(id));
        return id;
    }

    // Inserts a clause row past the dialog, to give it a starting state. Group and finality are
    // SQL text and not numbers, so that a caller can pass NULL for them.
    void Rij(int gtID, int ondv, const QString& ag, const QString& fina, int flags)
    {
        Exec(QStringLiteral("INSERT INTO GETUIGSCHRIFTCLAUSULERING (GTC_ID, GTC_GETUIGSCHRIFT_FK, "
                            "GTC_ONDERWIJSVORM_FKP, GTC_ADMGROEP_FK, GTC_FINALITEIT_FKP, GTC_FLAGS) "
                            "VALUES (%1, %2, %3, %4, %5, %6)")
                 .arg(++FVolgendeRij)
                 .arg(gtID)
                 .arg(ondv)
                 .arg(ag, fina)
                 .arg(flags));
    }

    // Init reads the rows of the certificate and may already apply a standard, so rows a test
    // wants present must be inserted before this call. The dialog is not shown; the tests drive
    // its widgets directly.
    std::unique_ptr<TStudiebewijsClausuleringDialog> Clausulering(int gtID, int agID, int schooljaar = 2026)
    {
        auto dlg = std::make_unique<TStudiebewijsClausuleringDialog>();
        dlg->Init(DMQumo(), S("Clausulering"), QString(), cIS, gtID, agID, -1, schooljaar, 0);
        return dlg;
    }

    // The rows of a query, each as its values joined with "/".
    QStringList Waarden(const QString& sql)
    {
        QStringList rows;
        QSqlQuery q = FServer.Session()->Exec(sql);
        while (q.next()) {
            QStringList values;
            // A database NULL turns into empty text, so its place stays visible between the
            // slashes: form 41031 without group or finality and with flags 0 reads "41031///0".
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << values.join(QLatin1Char('/'));
        }
        return rows;
    }

    // The clause rows on the server as "form/group/finality/flags".
    QStringList Rijen(int gtID)
    {
        // Sorted on GTC_ID, so the tests can compare the rows in the order in which they got their
        // ids.
        return Waarden(QStringLiteral("SELECT GTC_ONDERWIJSVORM_FKP, GTC_ADMGROEP_FK, GTC_FINALITEIT_FKP, GTC_FLAGS "
                                      "FROM GETUIGSCHRIFTCLAUSULERING WHERE GTC_GETUIGSCHRIFT_FK = %1 ORDER BY GTC_ID")
                           .arg(gtID));
    }

    // Moves the cursor to the row the next click works on. The ASSERT leaves this helper and not
    // the test, so a row that is not found shows up as a failure with field and value while the
    // test goes on.
    static void Kies(TDataSet* dataSet, const char* veld, const QVariant& waarde)
    {
        ASSERT_TRUE(dataSet->Locate(S(veld), waarde)) << veld << " " << waarde.toString().toStdString();
    }

    // Finds a child by its object name and its type. A wrong name or type gives null and a failure
    // that names the widget.
    template <class T>
    static T* Widget(QWidget& parent, const char* name)
    {
        auto* result = parent.findChild<T*>(S(name));
        EXPECT_NE(result, nullptr) << name;
        return result;
    }

    // Goes through click(), which Qt ignores on a disabled button. QAbstractButton covers both the
    // push buttons and the tool buttons of these dialogs.
    static void Klik(QWidget& dlg, const char* knop) { Widget<QAbstractButton>(dlg, knop)->click(); }
    // Calls the handler of the grid itself. This passes by the buttons and their enabled state, so
    // it shows whether the handler makes its own checks.
    static void DubbelKlik(QWidget& dlg, const char* grid) { Widget<TQumoDBgrid>(dlg, grid)->OnDblClick(); }

    // Looks the page up by object name and asks the tab bar. The visibility of the page widget
    // would not do, since a page that is not the current one is hidden anyway. An unknown name
    // gives false as well.
    static bool Zichtbaar(QTabWidget* tabs, const char* pagina)
    {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == S(pagina))
                return tabs->isTabVisible(i);
        return false;
    }

    // Both counters start well above the 41xxx ids of the demo data, so new rows do not collide
    // with it. Certificates and clause rows are separate tables and have a counter each.
    int FVolgende = 60000;
    int FVolgendeRij = 60000;
};

// --- clauses ------------------------------------------------------------------

TEST_F(StudiebewijsdialogenTest, EersteLeerjaarAKentEnkelDeStandaard)
{
    const int gt = NieuwGetuigschrift();
    auto dlg = Clausulering(gt, cAG1A);
    EXPECT_TRUE(dlg->EnkelStandaard());
    // The dialog works with the year after that of the group: first year A gives 2.
    EXPECT_EQ(dlg->Leerjaar(), 2);
    EXPECT_EQ(dlg->CDSStandaard()->RecordCount(), 1);
    EXPECT_EQ(dlg->CDSStandaard()->FieldByName(S("TC_CODE"))->AsString(), S("B1A"));
    auto* tabs = Widget<QTabWidget>(*dlg, "PCClausulering");
    EXPECT_EQ(tabs->currentWidget()->objectName(), S("TSStandaard"));
    EXPECT_TRUE(Widget<QPushButton>(*dlg, "BSelecteerStandaard")->isEnabled());
    // With nothing but the standard allowed, all buttons that add or remove rows must be disabled;
    // the double-clicks below test the same rule past the buttons.
    for (const char* knop : {"BVoegONDVToe", "BVerwijderONDV", "BVoegUitzonderingToe", "BVerwijderUitzondering",
                             "BVoegOnderverdelingToe", "BVerwijderOnderverdeling", "BVoegFINAToe", "BVerwijderFINA"})
        EXPECT_FALSE(Widget<QToolButton>(*dlg, knop)->isEnabled()) << knop;
    // Double-clicks do not add or remove either.
    for (const char* grid : {"GRONDV", "GRSelectAdmGroep", "GRSelectAGOnderverdeling", "GRFINA"})
        DubbelKlik(*dlg, grid);
    // This also shows that Init wrote nothing: here the standard waits for the button, unlike in
    // the fifth year TSO.
    EXPECT_EQ(Rijen(gt), QStringList());

    // The standard through job 256.
    Klik(*dlg, "BSelecteerStandaard");
    EXPECT_EQ(Rijen(gt), QStringList{QStringLiteral("%1///0").arg(cASO)});
    // The text belongs to the standard and not to the stored row. The same ASO row gives "de
    // onderwijsvorm: aso" for a group of the second year, as the table of texts further down
    // shows.
    EXPECT_EQ(dlg->FClausuleringTekst, S("het tweede leerjaar van de eerste graad"));
    EXPECT_EQ(Widget<QLabel>(*dlg, "LTekst")->text(), S("de hiernavermelde onderwijsvorm(en)"));
    EXPECT_EQ(tabs->currentWidget()->objectName(), S("TSOnderwijsvormen"));
    // In a dialog that is not locked a chosen row can be taken away; here it must survive the
    // double-click.
    DubbelKlik(*dlg, "GRClausuleringONDV");
    EXPECT_EQ(Rijen(gt).size(), 1);

    // Again: the existing rows are replaced after the question.
    FDialogs.ExpectQuestion(mrNo, S("Er bestaan reeds clausulering details"));
    // The answer is queued before the click because the question is asked during it. After No the
    // old row stays; after Yes it is replaced and not joined by a second one, so both ways end
    // with one row.
    Klik(*dlg, "BSelecteerStandaard");
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    Klik(*dlg, "BSelecteerStandaard");
    EXPECT_EQ(Rijen(gt).size(), 1);
}

TEST_F(StudiebewijsdialogenTest, VijfdeJaarTSO)
{
    // Finalities without education forms stay as they are.
    const int metFinaliteit = NieuwGetuigschrift();
    // A row with just a finality: form cNVT, no group, finality cDubbel, flags 0. Its presence is
    // what keeps Init from applying the standard.
    Rij(metFinaliteit, cNVT, S("NULL"), QString::number(cDubbel), 0);
    auto dlg = Clausulering(metFinaliteit, cAG5TSO);
    EXPECT_TRUE(dlg->FNeedToShow);
    EXPECT_EQ(Rijen(metFinaliteit), QStringList{QStringLiteral("%1//%2/0").arg(cNVT).arg(cDubbel)});
    auto* tabs = Widget<QTabWidget>(*dlg, "PCClausulering");
    // For this group the tab with subdivisions is hidden while the one with finalities stays.
    EXPECT_FALSE(Zichtbaar(tabs, "TSOnderverdelingen"));
    EXPECT_TRUE(Zichtbaar(tabs, "TSFinaliteiten"));

    // Without them the standard "5TSOKSO" is applied and nothing is left to
    // choose.
    const int zonder = NieuwGetuigschrift();
    auto tweede = Clausulering(zonder, cAG5TSO);
    // FNeedToShow tells the caller whether the dialog still has to be opened. Init applied the
    // standard by itself and wrote the single TSO row, so it is false here.
    EXPECT_FALSE(tweede->FNeedToShow);
    EXPECT_EQ(Rijen(zonder), QStringList{QStringLiteral("%1///0").arg(cTSO)});
}

TEST_F(StudiebewijsdialogenTest, RechtOpOverzittenNaarOnderwijsvormen)
{
    const int gt = NieuwGetuigschrift();
    auto dlg = Clausulering(gt, cAG2A);
    EXPECT_FALSE(dlg->EnkelStandaard());
    EXPECT_EQ(Widget<QTabWidget>(*dlg, "PCClausulering")->currentWidget()->objectName(), S("TSStandaard"));
    // Each add works on the current row of the list and takes that form out of it, so the cursor
    // has to be set again for the next one.
    for (int vorm : {cASO, cTSO, cKSO}) {
        Kies(dlg->CDSONDV(), "P_ID", vorm);
        Klik(*dlg, "BVoegONDVToe");
    }
    // The chosen forms leave the list.
    EXPECT_FALSE(dlg->CDSONDV()->Locate(S("P_ID"), cASO));
    EXPECT_EQ(Rijen(gt), (QStringList{QStringLiteral("%1///0").arg(cASO), QStringLiteral("%1///0").arg(cTSO),
                                      QStringLiteral("%1///0").arg(cKSO)}));
    // One exception within TSO: no right to repeat.
    Kies(dlg->CDSSelectAdmGroep(), "AG_ID", 41113);
    Klik(*dlg, "BVoegUitzonderingToe");
    // Flags 1 marks an exception, where a chosen form has flags 0. The row carries the TSO form
    // next to group 41113, which ties the exception to its form.
    EXPECT_EQ(Rijen(gt).last(), QStringLiteral("%1/41113//1").arg(cTSO));
    // A form with an exception cannot be removed.
    Kies(dlg->CDSClausuleringONDV(), "GTC_ONDERWIJSVORM_FKP", cTSO);
    // Taking TSO away would leave its exception without a form, so the dialog refuses and the
    // three forms and one exception remain, four rows in all.
    Klik(*dlg, "BVerwijderONDV");
    EXPECT_EQ(FDialogs.Last().Text, S("Er wordt een uitzondering gebruikt m.b.t. deze studierichting.\r\n"
                                      "De studierichting kan niet verwijderd worden."));
    EXPECT_EQ(Rijen(gt).size(), 4);
    dlg->BOKClick();
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    // BOKClick works out the right to repeat from the present rows. Three forms are chosen, but
    // TSO has an exception, so the right is not given.
    EXPECT_FALSE(dlg->FRechtOpOverzitten);

    // Without the exception all three count.
    Kies(dlg->CDSUitzonderingen(), "GTC_ADMGROEP_FK", 41113);
    // A double-click on the list of exceptions removes the row. The same dialog can then be
    // confirmed again, and the second BOKClick replaces the earlier outcome.
    DubbelKlik(*dlg, "GRUitzonderingen");
    EXPECT_EQ(Rijen(gt).size(), 3);
    dlg->BOKClick();
    EXPECT_TRUE(dlg->FRechtOpOverzitten);
}

TEST_F(StudiebewijsdialogenTest, TweeFinaliteitenGevenRechtOpOverzitten)
{
    const int gt = NieuwGetuigschrift();
    auto dlg = Clausulering(gt, cAG2A);
    // Only finalities with an extra code are offered.
    EXPECT_FALSE(dlg->CDSFINA()->Locate(S("P_ID"), 41044));
    Kies(dlg->CDSFINA(), "P_ID", cDoorstroom);
    Klik(*dlg, "BVoegFINAToe");
    dlg->BOKClick();
    // One finality is not enough for the right to repeat; with the second one, added below by
    // double-click, it is given.
    EXPECT_FALSE(dlg->FRechtOpOverzitten);
    Kies(dlg->CDSFINA(), "P_ID", cArbeidsmarkt);
    DubbelKlik(*dlg, "GRFINA");
    // Finality rows get cNVT as their form, so they read as "41035//41041/0" and "41035//41043/0".
    EXPECT_EQ(Rijen(gt), (QStringList{QStringLiteral("%1//%2/0").arg(cNVT).arg(cDoorstroom),
                                      QStringLiteral("%1//%2/0").arg(cNVT).arg(cArbeidsmarkt)}));
    dlg->BOKClick();
    EXPECT_TRUE(dlg->FRechtOpOverzitten);
    EXPECT_EQ(dlg->FClausuleringTekst, S("de finaliteiten: doorstroomfinaliteit en arbeidsmarktfinaliteit"));
    // With finalities alone the type is 5. In the table of texts further down, forms alone give 0,
    // and exceptions or a mix of form and finality give 1.
    EXPECT_EQ(dlg->Writer().TYpeClausulering(), 5);
    EXPECT_EQ(Widget<QLabel>(*dlg, "LTekst")->text(), S("de hiernavermelde finaliteit(en)"));
}

TEST_F(StudiebewijsdialogenTest, StudierichtingBlokkeertFinaliteitEnOnderwijsvorm)
{
    const int gt = NieuwGetuigschrift();
    auto dlg = Clausulering(gt, cAG2A);
    // The third tab carries this caption for a group of the second year A.
    EXPECT_EQ(Widget<QTabWidget>(*dlg, "PCClausulering")->tabText(2), S("Niet toegelaten tot studierichting(en)"));
    // Only the official groups are offered as study directions.
    EXPECT_FALSE(dlg->CDSSelectAGOnderverdeling()->Locate(S("AG_ID"), 41118));
    Kies(dlg->CDSSelectAGOnderverdeling(), "AG_ID", 41113);
    Klik(*dlg, "BVoegOnderverdelingToe");
    // Choosing a study direction fills in its form and finality too, giving "41032/41113/41042/0".
    // Flags 0 sets it apart from an exception on the same group, which has flags 1 and no
    // finality.
    EXPECT_EQ(Rijen(gt), QStringList{QStringLiteral("%1/41113/%2/0").arg(cTSO).arg(cDubbel)});

    const QString finaliteit =
        S("De finaliteit is reeds in gebruik voor een administratieve groep\r\nbij de studierichtingen.");
    // The row of group 41113 already uses finality cDubbel, so adding that finality as a whole
    // must be refused, by the button and by the double-click alike.
    Kies(dlg->CDSFINA(), "P_ID", cDubbel);
    Klik(*dlg, "BVoegFINAToe");
    EXPECT_EQ(FDialogs.Last().Text, finaliteit);
    // The second refusal has the same text as the first, so the last text alone could not show
    // that a new message came. The count before and after the double-click does.
    const int meldingen = FDialogs.Count();
    DubbelKlik(*dlg, "GRFINA");
    EXPECT_EQ(FDialogs.Count(), meldingen + 1);
    EXPECT_EQ(FDialogs.Last().Text, finaliteit);
    // The same rule for the form: 41113 was stored with TSO, so TSO as a whole is refused as well.
    Kies(dlg->CDSONDV(), "P_ID", cTSO);
    DubbelKlik(*dlg, "GRONDV");
    EXPECT_EQ(FDialogs.Last().Text, S("De onderwijsvorm is reeds in gebruik voor een administratieve groep\r\n"
                                      "bij de studierichtingen."));
    // The three refused attempts left just the row of the study direction.
    EXPECT_EQ(Rijen(gt).size(), 1);
    // A chosen finality leaves its study directions out of the list.
    Kies(dlg->CDSFINA(), "P_ID", cDoorstroom);
    Klik(*dlg, "BVoegFINAToe");
    // Once cDoorstroom is chosen, group 41111 drops out of the list of study directions while
    // 41116 stays on offer. This keeps a finality and a study direction within it from being
    // chosen together.
    EXPECT_FALSE(dlg->CDSSelectAGOnderverdeling()->Locate(S("AG_ID"), 41111));
    EXPECT_TRUE(dlg->CDSSelectAGOnderverdeling()->Locate(S("AG_ID"), 41116));

    // Removing the study direction.
    Kies(dlg->CDSOnderverdelingen(), "GTC_ADMGROEP_FK", 41113);
    Klik(*dlg, "BVerwijderOnderverdeling");
    // Removing the study direction takes its own row only; the finality added after it stays.
    EXPECT_EQ(Rijen(gt), QStringList{QStringLiteral("%1//%2/0").arg(cNVT).arg(cDoorstroom)});
}

TEST_F(StudiebewijsdialogenTest, OKZonderClausuleringVraagtVerwijderen)
{
    const int gt = NieuwGetuigschrift();
    Rij(gt, cASO, S("NULL"), S("NULL"), 0);
    auto dlg = Clausulering(gt, cAG2A);
    Kies(dlg->CDSClausuleringONDV(), "GTC_ONDERWIJSVORM_FKP", cASO);
    Klik(*dlg, "BVerwijderONDV");
    // The row is gone from the server at once, before OK is pressed. That is why OK has to deal
    // with a certificate without clauses.
    EXPECT_EQ(Rijen(gt), QStringList());
    FDialogs.ExpectQuestion(mrNo, S("Hierdoor zal het B-Attest verwijderd worden"));
    Klik(*dlg, "BOK");
    // A modal result of 0 means that the dialog stays open: after No the user can still add a
    // clause.
    EXPECT_EQ(dlg->ModalResult(), 0);
    EXPECT_EQ(FDialogs.Last().Buttons, (QStringList{S("Ja"), S("Nee")}));
    FDialogs.ExpectQuestion(mrYes, S("Een B-Attest zonder clausulering kan niet."));
    Klik(*dlg, "BOK");
    // Even after Yes the dialog ends with mrCancel and not with mrOk, so the caller does not take
    // it for a confirmed clause.
    EXPECT_EQ(dlg->ModalResult(), mrCancel);
}

TEST_F(StudiebewijsdialogenTest, ZoektekstMetAanhalingsteken)
{
    // The doubled quote stores the description as "L'atelier 100%". The group gets the ASO form
    // (41031), year 3 and record type O, so that it can turn up among the exceptions once ASO is
    // chosen.
    Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_LEERJAAR_FKP, "
           "AG_ONDERWIJSVORM_FKP) VALUES (61000, '003777', 'L''atelier 100%', 'O', '2021-09-01', "
           "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGLJ' AND P_CODE = '3'), 41031)"));
    const int gt = NieuwGetuigschrift();
    auto dlg = Clausulering(gt, cAG2A);
    // Without a chosen form no group is offered as an exception.
    EXPECT_TRUE(dlg->CDSSelectAdmGroep()->IsEmpty());
    Kies(dlg->CDSONDV(), "P_ID", cASO);
    Klik(*dlg, "BVoegONDVToe");
    // Choosing ASO opens the list of exceptions to the groups of that form; the new group is one
    // of the four.
    EXPECT_EQ(dlg->CDSSelectAdmGroep()->RecordCount(), 4);
    // The search ignores case, so "l'AT" finds "L'atelier", and the quote is searched for as an
    // ordinary character. A broken query would show as a dialog, hence the check that none came.
    Widget<QLineEdit>(*dlg, "EDZoekenUitzonderingen")->setText(S("l'AT"));
    EXPECT_EQ(FDialogs.Count(), 0);
    ASSERT_EQ(dlg->CDSSelectAdmGroep()->RecordCount(), 1);
    EXPECT_EQ(dlg->CDSSelectAdmGroep()->FieldByName(S("AG_ID"))->AsInteger(), 61000);
    // A single quote on its own is a valid search text too, and matches just the new group.
    Widget<QLineEdit>(*dlg, "EDZoekenUitzonderingen")->setText(S("'"));
    EXPECT_EQ(dlg->CDSSelectAdmGroep()->RecordCount(), 1);
    // The group that is no longer valid shows only on demand.
    Widget<QLineEdit>(*dlg, "EDZoekenUitzonderingen")->clear();
    EXPECT_FALSE(dlg->CDSSelectAdmGroep()->Locate(S("AG_ID"), 41117));
    // The box is ticked at first and hides groups that are no longer valid. Clearing the search
    // text alone does not bring 41117 back; clearing the tick does.
    Widget<QCheckBox>(*dlg, "CBGeldigUitzonderingen")->setChecked(false);
    EXPECT_TRUE(dlg->CDSSelectAdmGroep()->Locate(S("AG_ID"), 41117));
    // Quote and semicolon stay part of the search text. No description holds this text, so the
    // list becomes empty.
    Widget<QLineEdit>(*dlg, "EDZoekenOnderverdelingen")->setText(S("'; DROP"));
    EXPECT_TRUE(dlg->CDSSelectAGOnderverdeling()->IsEmpty());
}

// The clause texts the dialog's rows give, a case per line.
TEST_F(StudiebewijsdialogenTest, ClausuleringTeksten)
{
    // One case: the group of the pupil, the clause rows to insert, and the text, type and label
    // expected for them.
    struct TGeval
    {
        const char* Naam;
        int Groep;
        std::vector<std::tuple<int, int, int, int>> Rijen; // form, group, finality, flags
        const char* Tekst;
        int Type;
        const char* Label;
    };
    // The cases show how the text is built: one form or more changes singular to plural, an
    // exception brings in "uitgezonderd", a finality is named before the form, and subdivisions of
    // the first year are listed by their own names. Without rows the type is -1 and the text a
    // single space.
    const TGeval gevallen[] = {
        {"one form", cAG2A, {{cASO, 0, 0, 0}}, "de onderwijsvorm: aso", 0, "de hiernavermelde onderwijsvorm(en)"},
        {"two forms", cAG2A, {{cASO, 0, 0, 0}, {cTSO, 0, 0, 0}}, "de onderwijsvormen: aso en tso", 0,
         "de hiernavermelde onderwijsvorm(en)"},
        {"form with exception", cAG2A, {{cTSO, 0, 0, 0}, {cTSO, 41113, 0, 1}},
         "alle structuuronderdelen TSO uitgezonderd elektromechanische technieken (TSO)", 1,
         "de hiernavermelde studierichting(en)"},
        {"form and finality", cAG2A, {{cASO, 0, 0, 0}, {cNVT, 0, cArbeidsmarkt, 0}},
         "alle structuuronderdelen van de arbeidsmarktfinaliteit en alle structuuronderdelen ASO", 1,
         "de hiernavermelde studierichting(en) en finaliteit(en)"},
        {"first year A, subdivisions", cAG1A, {{cASO, 41131, 0, 0}, {cASO, 41132, 0, 0}},
         "Grieks-Latijn, Latijn, Moderne wetenschappen, R. Steinerpedagogie en Yeshiva", 1,
         "de hiernavermelde onderverdeling(en)"},
        {"first year A, no rows", cAG1A, {}, " ", -1, ""},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        const int gt = NieuwGetuigschrift();
        // In the table 0 stands for no value. It has to become NULL, because group and finality
        // are references and 0 would point at a row.
        const auto nul = [](int v) { return v == 0 ? S("NULL") : QString::number(v); };
        for (const auto& [vorm, groep, finaliteit, flags] : geval.Rijen)
            Rij(gt, vorm, nul(groep), nul(finaliteit), flags);
        // Opened after the rows are inserted, since Init reads them and builds the text. Each case
        // has its own certificate, so the rows of one case cannot reach the next.
        auto dlg = Clausulering(gt, geval.Groep);
        EXPECT_EQ(dlg->FClausuleringTekst, S(geval.Tekst));
        EXPECT_EQ(dlg->Writer().TYpeClausulering(), geval.Type);
        EXPECT_EQ(Widget<QLabel>(*dlg, "LTekst")->text(), S(geval.Label));
        // The text is checked both in the field the caller reads and in the memo the user sees;
        // the two must agree.
        EXPECT_EQ(Widget<QPlainTextEdit>(*dlg, "MClausulering")->toPlainText(), S(geval.Tekst));
    }
}

TEST_F(StudiebewijsdialogenTest, ZonderInitOfGroep)
{
    TStudiebewijsClausuleringDialog dlg;
    dlg.show();
    // Showing the dialog without Init does not throw: it reports the error and turns the OK button
    // into a cancel button, the one way out.
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: init moet opgeroepen worden"));
    EXPECT_EQ(Widget<QPushButton>(dlg, "BOK")->text(), S("Annuleren"));
    // Closing the window is refused; the button closes.
    EXPECT_FALSE(dlg.close());
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve af te sluiten via de OK knop"));
    Klik(dlg, "BOK");
    EXPECT_EQ(dlg.ModalResult(), mrCancel);
    EXPECT_FALSE(dlg.isVisible());

    // Groups the dialog cannot work with: unknown, a grade that is no
    // number, a grade without a next one.
    Exec(S("UPDATE ADMGROEP SET AG_LEERJAAR_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KGLJ' AND P_CODE = 'V') "
           "WHERE AG_ID = 41117"));
    // The three failures in order: no group has id 99999; 41117 was just given the year code V,
    // which cannot be read as a number; 41121 has a year with no next one to be found.
    const std::pair<int, const char*> fouten[] = {
        {99999, "Interne fout: Administratieve groep met ID 99999 niet gevonden"},
        {41117, "Interne fout bij het bepalen van het leerjaar.\r\nHet leerjaar van de administratieve groep met id "
                "41117 staat niet correct"},
        {41121, "Fout bij de bepaling van de leerjaar ID's"},
    };
    for (const auto& [groep, tekst] : fouten) {
        TStudiebewijsClausuleringDialog fout;
        // A try block instead of EXPECT_THROW, because the message has to be compared too. If Init
        // returns normally, ADD_FAILURE reports the group that should have been refused.
        try {
            fout.Init(DMQumo(), S("x"), QString(), cIS, NieuwGetuigschrift(), groep, -1, 2026, 0);
            ADD_FAILURE() << "no error for " << groep;
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), S(tekst));
        }
    }
}

TEST_F(StudiebewijsdialogenTest, JobsVragenDeRechtenVanHetStudiebewijs)
{
    const int gt = NieuwGetuigschrift();
    // The user has level 1 on the certificate form, which is not enough to run the two jobs that
    // write details.
    FServer.CreateUser(S("lezer"), {{S("TLeerlingGetuigschriftForm"), 1}});
    auto lezer = FServer.Login(S("lezer"));
    // The job is called directly, without a dialog, so it is the server that must refuse. The job
    // data holds the id of the standard first and that of the certificate second.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, Studiebewijsjobs::JobToevoegenClausuleringDetails, -1,
                                            TQumoForm::CreateJobData({41203, gt})));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, Studiebewijsjobs::JobToevoegenSpecificatieDetails, -1,
                                            TQumoForm::CreateJobData({41501, gt})));
    EXPECT_EQ(Rijen(gt), QStringList());
    // An unknown standard leaves the rows as they were.
    Rij(gt, cASO, S("NULL"), S("NULL"), 0);
    // Run with the fixture's own connection, so this failure is about the unknown standard 99999
    // and not about rights. The job replaces existing rows, and an error must not leave the
    // certificate without them.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), Studiebewijsjobs::JobToevoegenClausuleringDetails,
                                            -1, TQumoForm::CreateJobData({99999, gt})));
    EXPECT_EQ(Rijen(gt).size(), 1);
}

// --- exclusion lists -----------------------------------------------------------

class SpecificatieTest : public StudiebewijsdialogenTest
{
protected:
    // Opens the exclusion dialog on a certificate. Init takes verplicht before mogelijk, the other
    // way round from this helper, so two bools swapped here would compile without a warning.
    std::unique_ptr<TGetuigschriftSpecificatieDialog> Specificatie(int gtID, bool mogelijk = true,
                                                                   bool verplicht = false,
                                                                   const QString& remediering = QString())
    {
        auto dlg = std::make_unique<TGetuigschriftSpecificatieDialog>();
        dlg->Init(DMQumo(), S("Specificaties"), gtID, cIS, verplicht, mogelijk, remediering);
        return dlg;
    }

    QStringList SpecificatieRijen(int gtID)
    {
        // Sorted on the ids and not on the order of adding. A basic option on its own reads
        // "41401/"; a package also carries the option it belongs to, as in "41404/41452".
        return Waarden(QStringLiteral("SELECT GTS_BASISOPTIE_FK, GTS_PAKKETBIJBASISOPTIE_FK FROM "
                                      "GETUIGSCHRIFTSPECIFICATIE WHERE GTS_GETUIGSCHRIFT_FK = %1 "
                                      "ORDER BY GTS_BASISOPTIE_FK, GTS_PAKKETBIJBASISOPTIE_FK")
                           .arg(gtID));
    }
};

TEST_F(SpecificatieTest, RechtOpOverzittenTeltDeClusters)
{
    const int gt = NieuwGetuigschrift();
    auto dlg = Specificatie(gt);
    // The cursor is set for each option before the click, because the button adds the current row
    // of the list.
    const auto voegToe = [&](int bo) {
        Kies(dlg->CDSBasisOpties(), "BO_ID", bo);
        Klik(*dlg, "BVoegBasisoptieToe");
    };
    for (int bo : {41401, 41402, 41403, 41404, 41405, 41406, 41421, 41422, 41423})
        voegToe(bo);
    EXPECT_EQ(SpecificatieRijen(gt).size(), 9);
    dlg->BOKClick();
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    // Nine excluded options do not yet give the right to repeat; adding 41407 as the tenth does.
    // The dialog can be confirmed again, and BOKClick then works the outcome out anew.
    EXPECT_FALSE(dlg->FRechtOpOverzitten);
    voegToe(41407);
    dlg->BOKClick();
    EXPECT_TRUE(dlg->FRechtOpOverzitten);
    // The summary follows the rows: by cluster, then description.
    EXPECT_EQ(dlg->FOverzichtGeselecteerdeBasisopties,
              S("Economie en organisatie (2A),Grieks-Latijn (2A),Kunst en creatie (2A),Latijn (2A),"
                "Maatschappij en welzijn (2A),Moderne talen en wetenschappen (2A),STEM-wetenschappen (2A),"
                "Bouwen en wonen (2B),Economie en organisatie (2B),Maatschappij en welzijn (2B)"));
}

TEST_F(SpecificatieTest, WeigeringenEnOverzicht)
{
    // The demo's A attest excludes Grieks-Latijn and a STEM package.
    auto dlg = Specificatie(41802);
    EXPECT_EQ(Widget<QPlainTextEdit>(*dlg, "MOverzicht")->toPlainText(),
              S("Geselecteerde basisopties: Grieks-Latijn (2A)\n"
                "Geselecteerde pakketten: STEM met 6 uur wetenschappen (2A)"));
    // Option 41404 is already in use through its package ST6, so it cannot be excluded as a whole
    // as well.
    Kies(dlg->CDSBasisOpties(), "BO_ID", 41404);
    Klik(*dlg, "BVoegBasisoptieToe");
    EXPECT_EQ(FDialogs.Last().Text, S("De basisoptie is reeds in gebruik bij pakket 'ST6'."));
    Kies(dlg->CDSBasisOpties(), "BO_ID", 41402);
    DubbelKlik(*dlg, "GRBasisOpties");
    // The reverse of the case above: Latijn was just excluded as a whole, so its package 41451 is
    // refused. An option and one of its packages cannot stand side by side, whichever comes first.
    Kies(dlg->CDSPakkettenBijBasisoptie(), "PBO_ID", 41451);
    DubbelKlik(*dlg, "GRPakketten");
    EXPECT_EQ(FDialogs.Last().Text, S("Het pakket is reeds in gebruik bij basisoptie Latijn (2A)."));
    // Two old rows and the added Latijn; both refused choices left no trace.
    EXPECT_EQ(SpecificatieRijen(41802), (QStringList{S("41401/"), S("41402/"), S("41404/41452")}));
    Kies(dlg->CDSGetuigschriftPakket(), "GTS_PAKKETBIJBASISOPTIE_FK", 41452);
    Klik(*dlg, "BVerwijderPakket");
    Kies(dlg->CDSGetuigschriftBasisoptie(), "GTS_BASISOPTIE_FK", 41401);
    Klik(*dlg, "BVerwijderBasisoptie");
    EXPECT_EQ(SpecificatieRijen(41802), QStringList{S("41402/")});

    // Nothing excluded is refused.
    Kies(dlg->CDSGetuigschriftBasisoptie(), "GTS_BASISOPTIE_FK", 41402);
    Klik(*dlg, "BVerwijderBasisoptie");
    Klik(*dlg, "BOK");
    // The dialog was opened with exclusions possible, so OK asks for at least one row and the
    // modal result stays 0. In the test with remediation alone, OK is accepted without any.
    EXPECT_EQ(FDialogs.Last().Text,
              S("Er moeten uitgesloten basisopties en/of pakketten (specificaties) opgegeven worden."));
    EXPECT_EQ(dlg->ModalResult(), 0);
}

TEST_F(SpecificatieTest, EnkelRemediering)
{
    const int gt = NieuwGetuigschrift();
    auto dlg = Specificatie(gt, false, false, S("oud"));
    auto* tabs = Widget<QTabWidget>(*dlg, "PCSpecificaties");
    // The dialog is not shown, so isVisible would be false for any widget. isVisibleTo tells
    // whether the tab bar would appear once the dialog does, which it must not with a single
    // usable page.
    EXPECT_FALSE(tabs->tabBar()->isVisibleTo(dlg.get()));
    EXPECT_EQ(tabs->currentWidget()->objectName(), S("TSRemediering"));
    auto* memo = Widget<QPlainTextEdit>(*dlg, "MRemediering");
    // Remediation is not mandatory here, so its memo is locked, even though the text "oud" was
    // passed.
    EXPECT_FALSE(memo->isEnabled());
    Klik(*dlg, "BOK");
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    EXPECT_FALSE(dlg->FRemedieringIsVerplicht);

    // Mandatory remediation needs its text.
    auto tweede = Specificatie(gt, false, true, S("oud"));
    auto* memo2 = Widget<QPlainTextEdit>(*tweede, "MRemediering");
    EXPECT_EQ(memo2->toPlainText(), S("oud"));
    // Blanks alone count as no text: the dialog refuses and stays open. The text is trimmed on OK
    // as well, as the value read back below shows.
    memo2->setPlainText(S("   "));
    Klik(*tweede, "BOK");
    EXPECT_EQ(FDialogs.Last().Text, S("De uitleg bij de remediëring mag niet leeg zijn."));
    EXPECT_EQ(tweede->ModalResult(), 0);
    memo2->setPlainText(S("  Bijles wiskunde  "));
    Klik(*tweede, "BOK");
    EXPECT_EQ(tweede->ModalResult(), mrOk);
    EXPECT_EQ(tweede->FRemediering, S("Bijles wiskunde"));
    EXPECT_TRUE(tweede->FRemedieringIsVerplicht);
}

TEST_F(SpecificatieTest, StandaardMetRemediering)
{
    auto dlg = Specificatie(41802, true, false, S("oud"));
    // The cursor picks the standard the button applies. This one asks for remediation and names no
    // whole basic option, so what it brings is a package.
    Kies(dlg->CDSStandaardSpecificatie(), "SP_ID", 41502);
    EXPECT_TRUE(dlg->CDSStandaardSpecificatie()->FieldByName(S("SP_REMEDIERING"))->AsBoolean());
    EXPECT_FALSE(dlg->CDSStandaardSpecificatie()->FieldByName(S("SP_BASISOPTIE"))->AsBoolean());
    // Certificate 41802 already has rows in the demo data, so applying a standard first asks
    // whether they may be replaced.
    FDialogs.ExpectQuestion(mrYes, S("Er bestaan reeds specificatiedetails voor deze specificatie."));
    Klik(*dlg, "BSelecteerStandaard");
    // The old rows are gone and the package of the standard is the one row left.
    EXPECT_EQ(SpecificatieRijen(41802), QStringList{S("41402/41451")});
    // The remediation flag of the standard ticks the box, and the old text "oud" is cleared, so
    // that the user has to write a new one.
    EXPECT_TRUE(Widget<QCheckBox>(*dlg, "CBVerplichteRemediering")->isChecked());
    EXPECT_EQ(Widget<QPlainTextEdit>(*dlg, "MRemediering")->toPlainText(), QString());
    EXPECT_EQ(Widget<QTabWidget>(*dlg, "PCSpecificaties")->currentWidget()->objectName(), S("TSSpecificaties"));
    EXPECT_EQ(dlg->FOverzichtGeselecteerdePakketten, S("Latijn met 5 uur wiskunde (2A)"));
}

// --- competences, contexts, qualifications ---------------------------------------

TEST_F(StudiebewijsdialogenTest, Competenties)
{
    // Counted beforehand and compared at the end, because ticking edits and posts rows in the
    // dialog's datasets and that must not reach this table.
    const int teksten = Value(S("SELECT COUNT(*) FROM INSTELLINGTEKST WHERE TC_TYPE = '2'")).toInt();
    TStudiebewijsCompetentieDialog dlg;
    dlg.init(cIS, cAG5TSO, QDate(2026, 6, 30), DMQumo());
    EXPECT_EQ(dlg.GetCompetentieTekst(), QString());
    TDataSet* officieel = dlg.CDSCompetenties();
    ASSERT_EQ(officieel->RecordCount(), 3);
    EXPECT_EQ(officieel->FieldByName(S("BKWCode"))->AsString(), S("BK-0101-1"));
    EXPECT_EQ(officieel->FieldByName(S("Competentie"))->AsString(), S("Competentie 1: Monteert elektrische installaties"));
    // Ticks a row the way the grid does, by setting Selected to "+". The row must be posted, as
    // the text is put together from the stored rows.
    const auto vink = [](TDataSet* ds, const char* veld, const char* waarde) {
        ASSERT_TRUE(ds->Locate(S(veld), S(waarde)));
        ds->Edit();
        ds->FieldByName(S("Selected"))->SetAsString(S("+"));
        ds->Post();
    };
    vink(officieel, "BKD_WAARDE", "Zoekt storingen op");
    vink(dlg.CDSClausuleringen(), "TC_CODE", "VEIL");
    vink(dlg.CDSClausuleringen(), "TC_CODE", "TEAM");
    // The chosen texts of CDSClausuleringen come first, sorted by text: "team" stands before
    // "veilig" although VEIL was ticked first. The official one follows with its own number, 2,
    // although it is the only official one ticked.
    EXPECT_EQ(dlg.GetCompetentieTekst(),
              S("Werkt in team, Werkt veilig volgens de voorschriften, Competentie 2: Zoekt storingen op"));
    // Nothing reaches the server.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGTEKST WHERE TC_TYPE = '2'")).toInt(), teksten);
}

TEST_F(StudiebewijsdialogenTest, Contexten)
{
    TGetuigschriftContextDialog dlg;
    dlg.Init(DMQumo());
    EXPECT_EQ(Widget<QPushButton>(dlg, "BCancel")->text(), S("Annuleren"));
    // The description with the separator in it is one context.
    dlg.SetContexten(S("simulatie, praktijkles"));
    // The whole text is compared with the descriptions before it is cut at a comma, and case is
    // ignored: "simulatie" finds "Simulatie".
    EXPECT_EQ(dlg.MDSelectedContexten()->RecordCount(), 1);
    EXPECT_EQ(dlg.GetContexten(), S("Simulatie, praktijkles"));
    // Searching the contexts moves the cursor, and the user must find the list at its first row
    // again.
    EXPECT_EQ(dlg.CDSContexten()->RecNo(), 1);
    dlg.SetContexten(S("Werkplekcontext, Praktijkles, onbekend"));
    // A second call adds to the selection and does not replace it: the context from the first call
    // is still there between the two new ones. The unknown name is dropped without an error and
    // the result is alphabetical.
    EXPECT_EQ(dlg.GetContexten(), S("Praktijkles, Simulatie, praktijkles, Werkplekcontext"));

    TGetuigschriftContextDialog leeg;
    leeg.Init(DMQumo());
    EXPECT_EQ(leeg.GetContexten(), QString());
    // The header goes from the first row to the last and back.
    leeg.KopKlik();
    // The clicks take turns: the first goes to the last row, the next one back to row 1.
    EXPECT_EQ(leeg.CDSContexten()->RecNo(), leeg.CDSContexten()->RecordCount());
    leeg.KopKlik();
    EXPECT_EQ(leeg.CDSContexten()->RecNo(), 1);
}

TEST_F(StudiebewijsdialogenTest, Kwalificaties)
{
    TGetuigschriftBeroepskwalificatieDialog alle;
    alle.Init(DMQumo(), cAG5TSO, 41803, -1, QDate(2026, 6, 30));
    // Kind -1 imposes nothing, so all four qualifications are listed, and 41601 is already checked
    // when the dialog opens.
    EXPECT_EQ(alle.CDSSelectionKW()->RecordCount(), 4);
    EXPECT_EQ(alle.CheckedIDs(), QList<int>{41601});

    // The partial kind imposed: only partial qualifications, at most one.
    TGetuigschriftBeroepskwalificatieDialog deel;
    deel.Init(DMQumo(), cAG5TSO, 41803, 1, QDate(2026, 6, 30));
    TDataSet* ds = deel.CDSSelectionKW();
    // Imposing kind 1 leaves two of the four rows and no row checked, so a choice has to be made
    // here.
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(deel.CheckedIDs(), QList<int>());
    // Ticks both rows, one more than allowed, while checking that the list holds nothing but kind
    // 1.
    for (ds->First(); !ds->Eof(); ds->Next()) {
        EXPECT_EQ(ds->FieldByName(S("TYPE"))->AsInteger(), 1);
        ds->Edit();
        ds->FieldByName(S("KW_SELECTED"))->SetAsString(S("+"));
        ds->Post();
    }
    Klik(deel, "BOK");
    EXPECT_EQ(FDialogs.Last().Text, S("Er mag maximum één kwalificatie geselecteerd zijn"));
    // The refusal keeps the dialog open with the ticks as they were, so the user can correct the
    // choice.
    EXPECT_EQ(deel.ModalResult(), 0);
    // The refused OK may have moved the cursor, so it is set to the first row again. Unticking
    // that row leaves the second, 41652, as the one choice.
    ds->First();
    ds->Edit();
    ds->FieldByName(S("KW_SELECTED"))->SetAsString(S("-"));
    ds->Post();
    Klik(deel, "BOK");
    EXPECT_EQ(deel.ModalResult(), mrOk);
    EXPECT_EQ(deel.CheckedIDs(), QList<int>{41652});
}

TEST_F(StudiebewijsdialogenTest, VreemdeStudiebewijzen)
{
    TLLVreemdeSBDialog dlg;
    // The caller fills the memo from code. Read-only blocks typing by the user but not
    // setPlainText, so both can hold.
    dlg.MVreemdeSB()->setPlainText(S("2024: getuigschrift eerste graad"));
    EXPECT_EQ(dlg.Caption(), S("Studiebewijzen uit Discimus"));
    EXPECT_TRUE(Widget<QLabel>(dlg, "LUitleg")->text().startsWith(S("Dit is een overzicht van de studiebewijzen")));
    EXPECT_TRUE(dlg.MVreemdeSB()->isReadOnly());
}

} // namespace
