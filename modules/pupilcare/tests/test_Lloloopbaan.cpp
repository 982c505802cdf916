// The career tree of a pupil: its node texts and clause rule alone, and
// the career view opened from Ella Vermeulen's careers on the demo school
// (her enrolments at the college and the arts academy, a B certificate,
// tasks and a remark, and an earlier enrolment with an A certificate): the groups with their counts, the clauses, the remark box
// read once, the level buttons; and the subsystem's institution list.

#include "Fralloleerlingfiche.h"
#include "Frmlloloopbaan.h"
#include "Lloloopbaanregels.h"
#include "Pupilcaretest.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dockform.h"

#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>

using namespace Lloloopbaanregels;

namespace {

// A table of built texts and their expected form. The comparison uses EXPECT, so one wrong row
// still lets the others report.
TEST(Lloloopbaanregels, NodeTexts)
{
    // Tekst is already computed when the table is built; Verwacht is the plain literal that the
    // loop turns into a QString.
    struct Geval
    {
        QString Tekst;
        const char* Verwacht;
    };
    // With true the part is made of code and name, and the description "Basisschool" is left out.
    // With false, as in the second row, the description is used and code and name may be empty.
    // The result goes into the enrolment rows below.
    const QString basis = InstellingDeel(true, S("BAZ"), S("De Zonnebloem"), S("Basisschool"), S("012345"));
    // The certificate rows fix when brackets appear. An empty percentage, "0" and "0,5" are left
    // out, and a comment of three spaces counts as empty; with neither part there are no brackets
    // at all. In the task rows the space after the description stays even when nothing follows,
    // and the comma before LeraarVak needs a subject in front of it.
    const Geval gevallen[] = {
        {basis, "BAZ - De Zonnebloem (012345)"},
        {InstellingDeel(false, QString(), QString(), S("Basisschool De Zonnebloem"), S("012345")),
         "Basisschool De Zonnebloem (012345)"},
        {InschrijvingTekst(S("01/09/2018"), S("30/06/2024"), basis, S("1800042")),
         "01/09/2018 - 30/06/2024 : BAZ - De Zonnebloem (012345) (Stamboeknr: 1800042)"},
        {InschrijvingTekst(S("01/09/2018"), S("30/06/2024"), basis, QString()),
         "01/09/2018 - 30/06/2024 : BAZ - De Zonnebloem (012345)"},
        {LoopbaanTekst(S("01/09/2025"), S("30/06/2026"), S("Eerste jaar A"), S("1A"), S("1"), S("1")),
         "01/09/2025 - 30/06/2026 : Eerste jaar A (1A, leerjaar 1, graad 1)"},
        {GetuigschriftTekst(S("30/06/2026"), S("Attest A"), S("0"), QString()), "30/06/2026 : Attest A"},
        {GetuigschriftTekst(S("30/06/2026"), S("Attest A"), QString(), S("   ")), "30/06/2026 : Attest A"},
        {GetuigschriftTekst(S("30/06/2026"), S("Attest A"), S("0,5"), QString()), "30/06/2026 : Attest A"},
        {GetuigschriftTekst(S("30/06/2026"), S("Attest A"), S("75"), S("goed")), "30/06/2026 : Attest A (75 %, goed)"},
        {GetuigschriftTekst(S("30/06/2026"), S("Attest A"), S("75"), QString()), "30/06/2026 : Attest A (75 %)"},
        {GetuigschriftTekst(S("30/06/2026"), S("Attest A"), QString(), S("goed")), "30/06/2026 : Attest A (goed)"},
        {TaakTekst(S("15/10/2026"), S("GESPREK"), S("Oudercontact"), false, QString(), false, QString(), QString()),
         "15/10/2026 : (GESPREK) Oudercontact "},
        {TaakTekst(S("15/10/2026"), S("REMEDIE"), S("Breuken"), true, S("Wiskunde"), false, QString(), QString()),
         "15/10/2026 : (REMEDIE) Breuken Vak : Wiskunde"},
        {TaakTekst(S("15/10/2026"), S("REMEDIE"), S("Breuken"), true, S("Wiskunde"), true, S("Els"), S("Claes")),
         "15/10/2026 : (REMEDIE) Breuken Vak : Wiskunde, LeraarVak : Els Claes"},
        {TaakTekst(S("15/10/2026"), S("GESPREK"), S("Oudercontact"), false, QString(), true, S("Els"), S("Claes")),
         "15/10/2026 : (GESPREK) Oudercontact LeraarVak : Els Claes"},
        {OpmerkingTekst(S("10/12/2026"), S("KLASRAAD"), S("Klassenraad")), "10/12/2026 : (KLASRAAD) Klassenraad"},
        {ClausuleringTekst(S("alle TSO")), "Clausulering voor: alle TSO"},
        {GroepTekst(S("Loopbanen"), 2), "Loopbanen (2)"},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(geval.Tekst, S(geval.Verwacht));
}

// The certificate code must be exactly B: "BK" starts with the same letter and still gives
// nothing.
TEST(Lloloopbaanregels, OnlyABCertificateHasClausesUpToTheFirstEmptyOne)
{
    const QStringList rijen{S("eerste"), QString(), S("derde")};
    EXPECT_TRUE(Clausuleringen(S("A"), rijen).isEmpty());
    EXPECT_TRUE(Clausuleringen(S("BK"), rijen).isEmpty());
    // Reading stops at the empty second entry, so "derde" is not reached although it holds text.
    EXPECT_EQ(Clausuleringen(S("B"), rijen), QStringList{S("eerste")});
    EXPECT_EQ(Clausuleringen(S("B"), {S("een"), S("twee")}), (QStringList{S("een"), S("twee")}));
    // Both heights fit 15 per line plus 2: 1 * 15 + 2 = 17 and 3 * 15 + 2 = 47.
    EXPECT_EQ(OpmerkingHoogte(1), 17);
    EXPECT_EQ(OpmerkingHoogte(3), 47);
}

// Fixture that adds a finished enrolment to Ella's history and opens the career view by way of the
// forms it is normally reached from. Its static helpers turn the tree into lists of texts, so a
// failing test can print the whole tree.
class LloloopbaanTest : public TPupilcareTest
{
protected:
    // The LL_ID of Ella. The first insert in SetUp has the same 13 written out in its SQL, so the
    // two must change together.
    static constexpr int Ella = 13;

    LloloopbaanTest() : TPupilcareTest("LloloopbaanTest") {}

    // Before the college Ella went to De Zonnebloem: an enrolment that
    // ended, with its career and an A certificate with a percentage, a
    // comment and a clause it does not show.
    void SetUp() override
    {
        TPupilcareTest::SetUp();
        Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
               "IU_STAMBOEKNUMMER) VALUES (9166001, 13, 1, '2018-09-01', '2024-06-30', '1800042')"));
        // The career hangs on the enrolment through LB_INUIT_FK. It gets no class or year, which
        // is why its node later reads "(, leerjaar , graad )" with the parts empty.
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST) "
               "VALUES (9166001, 9166001, '2023-09-01', '2024-06-30', '+')"));
        // The percentage is stored times 10000, so 750000 shows as 75 %. The clause is filled in
        // on purpose: the attest is an A, so the tree must leave it out. The row points to the
        // career, yet its node appears in a group directly under the enrolment.
        Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_REEKS, "
               "GT_TYPECLAUSULERING, GT_CLAUSULERING, GT_COMMENTAAR, GT_BEHAALDPERCENTAGE, GT_FLAGS) VALUES (9166001, "
               "9166001, 41701, '2024-06-28', 0, -1, 'niet getoond bij een A-attest', 'met onderscheiding', 750000, 0)"));
    }

    // The pupil list on the pupil, her careers from it, the view from those.
    TLLOLoopbaanForm* Open(int leerling)
    {
        // Each form gets the main data source of the one before it: pupil list, careers, career
        // view. That is how the pupil located in the first list reaches the last one.
        auto* loopbanen = OpenOp<TQumoDBForm>(leerling, "TLoopbaanForm");
        // OpenOp has already recorded the failure; returning null lets the ASSERT in the calling
        // test stop it.
        if (loopbanen == nullptr)
            return nullptr;
        auto* form = dynamic_cast<TLLOLoopbaanForm*>(
            Mgrdock::NewQumoForm(loopbanen, TLLOLoopbaanForm::StaticClassName(), loopbanen->MainDataSource()));
        if (form != nullptr) {
            // The form needs a size and must be shown: isVisible() of the remark box is true only
            // when its parents are visible too, and the position check needs rows that are laid
            // out.
            form->resize(1000, 700);
            form->show();
        }
        return form;
    }

    // Opens the pupil list, moves it to the pupil and opens the form named klasse on its data
    // source. The result is null when a form cannot be made or is not a T.
    template <class T>
    T* OpenOp(int leerling, const char* klasse)
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLeerlingBrowseForm")));
        EXPECT_NE(lijst, nullptr);
        // The ASSERT macros of googletest need a function that returns void, so here an EXPECT is
        // followed by a return by hand.
        if (lijst == nullptr)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling));
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(lijst, S(klasse), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr) << klasse;
        return form;
    }

    // The tree as indented lines, every node.
    static QStringList Boom(QTreeWidget* tree)
    {
        QStringList regels;
        // Visits parents before children and indents two spaces per level, so "Loopbanen (1)"
        // under an enrolment gets two spaces and a career in that group four. It is a
        // std::function because the lambda calls itself.
        const std::function<void(QTreeWidgetItem*, int)> bezoek = [&](QTreeWidgetItem* item, int diepte) {
            regels << QString(diepte * 2, QLatin1Char(' ')) + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                bezoek(item->child(i), diepte + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            bezoek(tree->topLevelItem(i), 0);
        return regels;
    }

    // The nodes shown (every ancestor expanded), as their texts.
    static QStringList Zichtbaar(QTreeWidget* tree)
    {
        QStringList regels;
        const std::function<void(QTreeWidgetItem*)> bezoek = [&](QTreeWidgetItem* item) {
            regels << item->text(0);
            // Children of a collapsed node are skipped whatever their own state, so an expanded
            // node below a collapsed one does not count as shown.
            if (item->isExpanded())
                for (int i = 0; i < item->childCount(); ++i)
                    bezoek(item->child(i));
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            bezoek(tree->topLevelItem(i));
        return regels;
    }

    // Gives the first node at any depth whose text starts with the given text, or null. Callers
    // need a beginning long enough to tell the node from others.
    static QTreeWidgetItem* Zoek(QTreeWidget* tree, const QString& begin)
    {
        const QList<QTreeWidgetItem*> items = tree->findItems(begin, Qt::MatchStartsWith | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
};

// Compares the tree against the rows added in SetUp and those of the demo school. Where a node is
// used further on, an ASSERT comes first and prints the tree on failure.
TEST_F(LloloopbaanTest, TheWholeHistoryAsATreeWithCountedGroupsAndTheClausesOfABCertificate)
{
    TLLOLoopbaanForm* form = Open(Ella);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->Caption(), S("LLvolg Loopbaan overzicht"));
    EXPECT_EQ(form->TabCaption(), S("Loopbaan"));
    EXPECT_EQ(form->Group(), S("Leerling"));
    EXPECT_EQ(form->LLOleerlingFicheFr()->CDSLLOLeerlingData()->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Ella"));
    QTreeWidget* tree = form->Frame()->DrillDown()->TVLoopbaan();
    const QStringList boom = Boom(tree);
    // An ASSERT, because the nodes at index 0 and 1 are used without a null check below.
    ASSERT_EQ(tree->topLevelItemCount(), 4) << boom.join(S("\n")).toStdString();
    // The enrolment at the primary school: its career, its A certificate
    // with percentage and comment and without the clause it holds.
    EXPECT_EQ(tree->topLevelItem(0)->text(0),
              S("01/09/2018 - 30/06/2024 : BAZ - De Zonnebloem (012345) (Stamboeknr: 1800042)"));
    EXPECT_EQ(boom.mid(1, 4), (QStringList{S("  Loopbanen (1)"), S("    01/09/2023 - 30/06/2024 :  (, leerjaar , graad )"),
                                           S("  Getuigschriften (1)"),
                                           S("    28/06/2024 : Oriënteringsattest A (75 %, met onderscheiding)")}))
        << boom.join(S("\n")).toStdString();
    // Every enrolment of the pupil, the arts academy's two school years too.
    EXPECT_EQ(form->Frame()->DrillDown()->CDSInuit()->RecordCount(), 4);
    // The college: the B certificate with its clause, the tasks and the
    // remark under the current career, with their counts.
    EXPECT_TRUE(tree->topLevelItem(1)->text(0).startsWith(S("01/09/2025 - 30/06/2999 : SMZ - Sint-Michiels (023456)")));
    QTreeWidgetItem* b = Zoek(tree, S("30/06/2026 : Oriënteringsattest B"));
    ASSERT_NE(b, nullptr) << boom.join(S("\n")).toStdString();
    // The single child is read on the next line, so the count has to stop the test when it is
    // wrong.
    ASSERT_EQ(b->childCount(), 1);
    EXPECT_EQ(b->child(0)->text(0),
              S("Clausulering voor: alle onderverdelingen TSO uitgezonderd elektromechanische technieken (TSO)"));
    // Six spaces mean three levels down: enrolment, group of careers, career, and then this group.
    EXPECT_TRUE(boom.contains(S("      Taken en adviezen (2)"))) << boom.join(S("\n")).toStdString();
    EXPECT_TRUE(boom.contains(S("      Opmerkingen (1)")));
    // The text ends in the space that TaakTekst leaves after the description. Just the start is
    // matched, since the name of the teacher follows it.
    QTreeWidgetItem* taak = Zoek(tree, S("15/10/2026 : (GESPREK) Oudercontact over de planning "));
    ASSERT_NE(taak, nullptr);
    EXPECT_TRUE(taak->text(0).contains(S("LeraarVak : ")));
    // Enrolment nodes keep their institution for the colour.
    EXPECT_EQ(tree->topLevelItem(0)->data(0, TLoopbaanDrillDownFrame::ISIDRol).toInt(), 1);
    EXPECT_EQ(tree->topLevelItem(1)->data(0, TLoopbaanDrillDownFrame::ISIDRol).toInt(), 2);
}

// Groups without rows must be absent, not shown with a count of 0.
TEST_F(LloloopbaanTest, AnEnrolmentWithoutCareersOrCertificatesHasNoGroups)
{
    // No register number is given, so the node must end after the institution. These dates also
    // keep it apart from the pupil's other enrolments when it is searched for.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (9166101, 1, 2, '2024-09-01', '2025-06-30')"));
    TLLOLoopbaanForm* form = Open(Lotte);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    QTreeWidget* tree = form->Frame()->DrillDown()->TVLoopbaan();
    QTreeWidgetItem* leeg = Zoek(tree, S("01/09/2024 - 30/06/2025 : SMZ - Sint-Michiels (023456)"));
    ASSERT_NE(leeg, nullptr) << Boom(tree).join(S("\n")).toStdString();
    // Zoek matched the beginning alone; the full comparison rules out an empty "(Stamboeknr: )" at
    // the end.
    EXPECT_EQ(leeg->text(0), S("01/09/2024 - 30/06/2025 : SMZ - Sint-Michiels (023456)"));
    EXPECT_EQ(leeg->childCount(), 0);
}

// Follows the remark box through showing, hiding and showing again, with the text in the database
// changed in between.
TEST_F(LloloopbaanTest, ARemarkIsReadOnceAndItsBoxFollowsTheNode)
{
    TLLOLoopbaanForm* form = Open(Ella);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    TLoopbaanDrillDownFrame* frame = form->Frame()->DrillDown();
    QTreeWidget* tree = frame->TVLoopbaan();
    // The remark has to be in an opened part of the tree, as visualItemRect gives an empty
    // rectangle for a hidden item and the position below is derived from it.
    frame->ShowTreeviewLevel(0);
    QTreeWidgetItem* opmerking = Zoek(tree, S("10/12/2026 : (KLASRAAD) Klassenraad december"));
    ASSERT_NE(opmerking, nullptr) << Boom(tree).join(S("\n")).toStdString();
    // The signal is sent directly with the node, so the test does not depend on mouse positions.
    emit tree->itemDoubleClicked(opmerking, 0);
    QLabel* box = frame->MemoBox();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), S("Goede start, meer inzet voor wiskunde."));
    // One line of text, so the height OpmerkingHoogte(1) gives.
    EXPECT_EQ(box->height(), 17);
    // The box is placed in the frame while the row is measured in the tree's viewport, so the
    // height of the button panel is added. With a panel of 30 and a row top at 40 the box would be
    // at 30 + 40 + 2 = 72.
    EXPECT_EQ(box->y(), frame->findChild<QWidget*>(S("PNButtons"))->height() + tree->visualItemRect(opmerking).top() + 2);

    // Selecting another node hides it; the second double click shows the
    // text first read, not what the server holds now.
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(box->isVisible());
    // Written straight to the database, past the frame, so the old text in the box below proves
    // that it was kept from the first read.
    Exec(S("UPDATE LOOPBAANMEMO SET BM_MEMO = 'Nieuwe tekst' WHERE BM_ID = 1"));
    emit tree->itemDoubleClicked(opmerking, 0);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), S("Goede start, meer inzet voor wiskunde."));
    // A task is no remark: no box.
    frame->VerbergOpmerking();
    // The box was still showing from the previous double click and was hidden first, so a box seen
    // after this one could only come from the task node.
    emit tree->itemDoubleClicked(Zoek(tree, S("15/10/2026 : (GESPREK)")), 0);
    EXPECT_FALSE(box->isVisible());
}

// The clicks build on each other: each button must bring the tree to its own level from the state
// the one before left.
TEST_F(LloloopbaanTest, TheLevelButtonsOpenTheTreeToTheirLevel)
{
    TLLOLoopbaanForm* form = Open(Ella);
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    TLoopbaanDrillDownFrame* frame = form->Frame()->DrillDown();
    QTreeWidget* tree = frame->TVLoopbaan();
    // The lambda returns void, as ASSERT needs. A missing button ends just this lambda, not the
    // test, so the expectations after the call still run.
    const auto klik = [form](const char* knop) {
        auto* button = form->findChild<QToolButton*>(S(knop));
        ASSERT_NE(button, nullptr) << knop;
        EXPECT_FALSE(button->icon().isNull()) << knop;
        button->click();
    };
    klik("BTAlleNiveaus");
    // Boom indents its lines and Zichtbaar does not, so the leading spaces are stripped before the
    // two are compared. Equal lists mean that no node is hidden.
    EXPECT_EQ(Zichtbaar(tree), Boom(tree).replaceInStrings(QRegularExpression(S("^ +")), QString()));
    klik("BTNiveau1");
    // At the first level the enrolments alone are shown, so the number of lines equals the number
    // of top-level nodes.
    EXPECT_EQ(Zichtbaar(tree).size(), tree->topLevelItemCount());
    klik("BTNiveau3");
    const QStringList niveau3 = Zichtbaar(tree);
    // Three levels: the enrolment, its groups, and the careers and certificates in them. What lies
    // below those, such as the tasks of a career or the clause of a B certificate, stays closed.
    EXPECT_EQ(niveau3.mid(0, 5), (QStringList{tree->topLevelItem(0)->text(0), S("Loopbanen (1)"),
                                              S("01/09/2023 - 30/06/2024 :  (, leerjaar , graad )"),
                                              S("Getuigschriften (1)"),
                                              S("28/06/2024 : Oriënteringsattest A (75 %, met onderscheiding)")}));
    EXPECT_FALSE(niveau3.contains(S("Taken en adviezen (2)")));
    EXPECT_FALSE(Zoek(tree, S("30/06/2026 : Oriënteringsattest B"))->isExpanded());
    // The selection with everything below it.
    tree->setCurrentItem(tree->topLevelItem(1));
    klik("BTSelectie");
    // The remark is four levels below the selected enrolment and was out of reach at the third
    // level, so seeing it shows that the whole branch was opened.
    EXPECT_TRUE(Zichtbaar(tree).contains(S("10/12/2026 : (KLASRAAD) Klassenraad december")));
}

// The form is opened on its own, without a parent or a data source. The check asks for two known
// codes and not for an exact list, so more institutions do not break it.
TEST_F(LloloopbaanTest, TheInstitutionListOfTheFollowUp)
{
    auto* form = dynamic_cast<TLLOBrowseInstellingenForm*>(
        Mgrdock::NewQumoForm(nullptr, TLLOBrowseInstellingenForm::StaticClassName()));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LLvolg Lijst instellingen"));
    const QStringList codes = Waarden(*form->MainDataSet(), "IS_CODE");
    EXPECT_TRUE(codes.contains(S("BAZ")) && codes.contains(S("SMZ"))) << codes.join(S(",")).toStdString();
}

} // namespace
