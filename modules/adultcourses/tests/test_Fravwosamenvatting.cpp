// The enrolment wizard's confirmation page on the demo school's centre, in a
// small screen wired as the wizard wires it: Raes enrols in the cooking
// course (organised module variant 98207) and the NT2 course (98201) of job
// 347, with the payment page's amounts due and payments. The summary tree,
// the module list for educational leave, the kinds of leave written on
// leaving, the invoice box and the extra-forms dialog.

#include "Dlgvwoiwextraformulieren.h"
#include "Fravwobetaling.h"
#include "Fravwosamenvatting.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

// GoogleTest finds PrintTo through argument-dependent lookup, so the overload must stand in the
// namespace of QString itself. The two macros open and close that namespace when Qt was built with
// one and expand to nothing otherwise.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int cRaes = 97418;
constexpr int cKoken = 98201;    // organised training variant
constexpr int cKokenImv = 98207; // its module variant
constexpr int cNT2 = 98202;
// The same number as cKoken, but in another table: this is a module variant, cKoken a training
// variant. All of them are plain ints, so the compiler doesn't notice when the two are swapped in
// a call to Cursus or Bedrag.
constexpr int cNT2Imv = 98201;
constexpr int cGevolgdImv = 97401; // the module of Raes's career 97420
// The three kinds of leave as J_INTEGER8 of a course row holds them after SaveData. This one is
// the default, for a module that is not ticked or not offered.
constexpr int cD = 98204;          // "?"
constexpr int cEDU = 98205;
constexpr int cVORM = 98250;
constexpr int cContant = 97901;

// Expected amounts go through the program's own currency format, so the tests hold under any
// currency setting and need no fixed text such as a euro sign.
QString M(double bedrag) { return Sysutils::Format(S("%m"), {Currency::FromDouble(bedrag)}); }

// Holds one form with the payment and the confirmation page on it, tied together by one job ID. A
// test adds its job rows first, then calls Laden, and then looks at the widgets or at the stored
// rows.
class FravwosamenvattingTest : public TModuleTest
{
protected:
    FravwosamenvattingTest() : TModuleTest("FravwosamenvattingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        FScherm = std::make_unique<TQumoForm>();
        FScherm->SetConnection(FServer.Connection());
        // The ID has to be known before anything else: the prepared job, the dataset parameters
        // and the rows added by Rij all carry it.
        FJobID = FScherm->GetJobID();
        FScherm->PrepareJob(347, FJobID, TQumoForm::CreateJobData({0, 0, cRaes, 0.0, -1, -1, -1, -1, 0}));
        FCursist = FScherm->CreateClientDataSet(S("DSPIWCursist"));
        FCursist->ParamByName(S("jobid"))->SetAsInteger(FJobID);
        FCursist->Open();
        // The courses get their parameter here but stay closed, since the test has yet to add its
        // course rows; Laden opens them. FEerder stays closed too, until a test opens it.
        FInschrijvingen = FScherm->CreateClientDataSet(S("DSPIWVWOCurricula"));
        FInschrijvingen->ParamByName(S("JobID"))->SetAsInteger(FJobID);
        FEerder = FScherm->CreateClientDataSet(S("DSPIWVWOVorigeCurricula"));
        FEerder->ParamByName(S("LL_ID"))->SetAsInteger(cRaes);
        FBetaling = std::make_unique<TVWOBetalingFrame>(FScherm.get());
        FBetaling->SetConnection(FServer.Connection());
        FBetaling->Cursist = FCursist;
        FBetaling->ISID = 7701;
        FPagina = std::make_unique<TVWOBevestigingsFrame>(FScherm.get());
        FPagina->SetConnection(FServer.Connection());
        FPagina->Cursist = FCursist;
        FPagina->Inschrijvingen = FInschrijvingen;
        FPagina->EerderGevolgdeCursussen = FEerder;
        // Both training variants get their row of type 5 in every test, also where the test enrols
        // in only one of them.
        for (int cio : {cKoken, cNT2})
            Rij(5, {{S("J_INTEGER5"), cio}});
    }

    // The pages were constructed on the form and go before it. Left to the destructor they would
    // go in the same order, but only after TModuleTest::TearDown has run.
    void TearDown() override
    {
        FPagina.reset();
        FBetaling.reset();
        FScherm.reset();
        TModuleTest::TearDown();
    }

    // The record type tells what a row stands for: 1 is a course, 3 a payment, 4 an amount due and
    // 5 a training variant of the enrolment.
    void Rij(int type, const TParamValues& velden) { FServer.Session()->InsertJobRow(347, FJobID, type, velden); }

    // A course row; answers its J_ID.
    int Cursus(int cio, int imv, int vlaggen = 0)
    {
        // A value of 4 in vlaggen marks a module without educational leave, as the test of the
        // kinds of leave uses it.
        Rij(1, {{S("J_INTEGER1"), cRaes}, {S("J_INTEGER4"), imv}, {S("J_INTEGER5"), cio}, {S("J_INTEGER15"), vlaggen}});
        // The highest J_ID is the row just added, as long as IDs rise. The query doesn't filter on
        // FJobID, so it counts on no other job adding course rows in between.
        return Value(S("SELECT MAX(J_ID) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_TYPERECORD = 1")).toInt();
    }

    // An amount due of the job.
    void Bedrag(int cursus, int cio, int imv, int soort, double bedrag, const TParamValues& meer = {})
    {
        // The defaults describe one accepted item. J_CURRENCY1 is the amount of the whole row in
        // ten-thousandths: 15 is stored as 150000. A "+" in J_BOOLEAN1 makes the row a refused
        // one, and a "+" in J_BOOLEAN3 brings the remark about the maximum invoice.
        TParamValues velden{{S("J_INTEGER4"), soort},
                            {S("J_INTEGER6"), cursus},
                            {S("J_INTEGER8"), imv},
                            {S("J_INTEGER9"), 1},
                            {S("J_INTEGER10"), cio},
                            {S("J_CURRENCY1"), qint64(bedrag * 10000)},
                            {S("J_BOOLEAN1"), S("-")},
                            {S("J_BOOLEAN2"), S("+")},
                            {S("J_BOOLEAN3"), S("-")}};
        // A field in meer replaces the default of the same name. Merely appending it would leave
        // the column twice in the list, once with each value.
        for (const TParamValue& extra : meer) {
            velden.removeIf([&extra](const TParamValue& v) { return v.Name == extra.Name; });
            velden << extra;
        }
        Rij(4, velden);
    }

    // The pages as the wizard has them when it moves onto the confirmation.
    void Laden()
    {
        // The order matters: the payment page loads first, because its two datasets are handed to
        // the confirmation page, whose LoadData comes last. The courses are closed and opened
        // again so that rows added or updated since the previous call are seen. A test may
        // therefore call this several times. FCursist is not refreshed here.
        FBetaling->InitFrame();
        FBetaling->LoadData();
        FInschrijvingen->Close();
        FInschrijvingen->Open();
        FPagina->TeBetalen = FBetaling->CDSTeBetalen;
        FPagina->Betalingen = FBetaling->CDSBetalingen;
        FPagina->LoadData();
    }

    // The tree's nodes, in order, each as "depth:item|details".
    QStringList Boom() const
    {
        // Parents come before their children, depth first, so the descendants of a node follow it
        // directly; Kinderen depends on that.
        QStringList regels;
        std::function<void(QTreeWidgetItem*, int)> loop = [&](QTreeWidgetItem* item, int diepte) {
            // Both texts go into one arg call, which fills them in a single pass. With separate
            // calls a "%3" inside the item text would be taken for a placeholder.
            regels << S("%1:%2|%3").arg(diepte).arg(item->text(0), item->text(1));
            for (int i = 0; i < item->childCount(); ++i)
                loop(item->child(i), diepte + 1);
        };
        for (int i = 0; i < FPagina->TVSamenvatting->topLevelItemCount(); ++i)
            loop(FPagina->TVSamenvatting->topLevelItem(i), 0);
        return regels;
    }

    // Answers the direct children of the first node that equals knoop, depth prefix included.
    QStringList Kinderen(const QString& knoop) const
    {
        const QStringList boom = Boom();
        QStringList kinderen;
        const qsizetype i = boom.indexOf(knoop);
        // An unknown node gives a list with one telling line instead of an empty list, so a failed
        // comparison shows which node was missing.
        if (i < 0)
            return {S("<geen knoop %1>").arg(knoop)};
        const int diepte = knoop.section(QLatin1Char(':'), 0, 0).toInt();
        for (qsizetype j = i + 1; j < boom.size(); ++j) {
            const int d = boom.at(j).section(QLatin1Char(':'), 0, 0).toInt();
            // For a node at depth 1, lines at depth 2 are taken, those at depth 3 are passed over,
            // and the next line at depth 1 or 0 ends the search.
            if (d <= diepte)
                break;
            if (d == diepte + 1)
                kinderen << boom.at(j);
        }
        return kinderen;
    }

    // J_INTEGER8 of the course rows as stored, in row order.
    QStringList Verlof()
    {
        // Reads the table and not the dataset, so it shows what SaveData really stored. A line is
        // the module variant and the kind of leave, such as "98207|98204", and the lines follow
        // the order in which the test added the courses.
        return Rows(S("SELECT J_INTEGER4, J_INTEGER8 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 "
                      "AND J_TYPERECORD = 1 ORDER BY J_ID")
                        .arg(FJobID));
    }

    // The tick is part of the text, so a test can count ticked modules by filtering on "[x]".
    QStringList Modules() const
    {
        QStringList namen;
        for (int i = 0; i < FPagina->CLBModules->count(); ++i)
            namen << FPagina->CLBModules->item(i)->text()
                         + (FPagina->CLBModules->item(i)->checkState() == Qt::Checked ? S(" [x]") : S(" [ ]"));
        return namen;
    }

    std::unique_ptr<TQumoForm> FScherm;
    std::unique_ptr<TVWOBetalingFrame> FBetaling;
    std::unique_ptr<TVWOBevestigingsFrame> FPagina;
    // The pages work on these same dataset objects, so opening or closing one in a test changes
    // what the page sees. The tests don't delete them.
    TQumoClientDataSet* FCursist = nullptr;
    TQumoClientDataSet* FInschrijvingen = nullptr;
    TQumoClientDataSet* FEerder = nullptr;
    int FJobID = 0;
};

TEST_F(FravwosamenvattingTest, ThePersonalNodesFollowWhatTheParticipantRowHolds)
{
    struct TGeval
    {
        const char* Naam;
        const char* Ongekend;
        const char* Bus;
        const char* Telefoon;
        bool Geboortedatum;
        const char* Straat;
        bool TelefoonRegel;
    };
    const TGeval gevallen[] = {
        {"birth date known, no box, no telephone", "-", "", "", true, "Straat|Kerkstraat 12", false},
        {"birth date unknown, a box and a telephone", "+", "B2", "011 22 33 44", false, "Straat|Kerkstraat 12/B2", true},
    };
    Cursus(cKoken, cKokenImv);
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // Record type 0 is the participant's row of the job.
        Exec(S("UPDATE JOBDATA SET J_SHORTTEXT2 = '%1', J_SHORTTEXT5 = '%2', J_TEXT6 = '%3', "
               "J_LONGTEXT3 = 'Kerkstraat', J_SHORTTEXT4 = '12' WHERE J_JOBID = %4 AND J_TYPERECORD = 0")
                 .arg(S(g.Ongekend), S(g.Bus), S(g.Telefoon))
                 .arg(FJobID));
        // The set has been open since SetUp and would still show the values from before the
        // update.
        FCursist->Close();
        FCursist->Open();
        FPagina->InitFrame();
        Laden();
        const QStringList boom = Boom();
        EXPECT_EQ(FPagina->LTitel->text(), S("Cursist inschrijven stap 4  -  Bevestiging en afdrukken"));
        ASSERT_FALSE(boom.isEmpty());
        EXPECT_EQ(boom.first(), S("0:Cursist |Stijn Raes"));
        // Formatted with the short date setting, so the expected text follows the environment.
        const QString geboren =
            Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(QDate(1984, 9, 13)));
        // The birth date belongs between first name and sex, or is absent altogether; the list is
        // built in the order of the tree.
        QStringList verwacht{S("2:Naam|Raes"), S("2:Voornaam|Stijn")};
        if (g.Geboortedatum)
            verwacht << S("2:Geboortedatum|") + geboren;
        verwacht << S("2:Geslacht|M");
        const QStringList personalia = Kinderen(S("1:Personalia|"));
        ASSERT_GE(personalia.size(), verwacht.size());
        // Only the start is compared in full, because nationality, diploma and work situation
        // follow and are looked up separately below.
        EXPECT_EQ(personalia.mid(0, verwacht.size()), verwacht);
        EXPECT_EQ(personalia.last(), S("2:Adres|"));
        const QString nationaliteit =
            Value(S("SELECT '(' || NA_NISCODE || ') ' || NA_OMSCHRIJVING FROM NATIONALITEIT JOIN LEERLING ON "
                    "LL_NATIONALITEIT_FK = NA_ID WHERE LL_ID = %1")
                      .arg(cRaes))
                .toString();
        EXPECT_TRUE(personalia.contains(S("2:Nationaliteit|") + nationaliteit)) << personalia.join(S("\n")).toStdString();
        EXPECT_TRUE(personalia.contains(S("2:Hoogst behaald diploma|(SO) Diploma secundair onderwijs")));
        EXPECT_TRUE(personalia.contains(S("2:Werksituatie|(WERK) Werkend")));
        const QStringList adres = Kinderen(S("2:Adres|"));
        ASSERT_GE(adres.size(), 2);
        EXPECT_EQ(adres.at(0), S("3:") + S(g.Straat));
        EXPECT_TRUE(adres.at(1).startsWith(S("3:Gemeente|")));
        EXPECT_EQ(adres.size(), g.TelefoonRegel ? 3 : 2);
        if (g.TelefoonRegel) {
            EXPECT_EQ(adres.at(2), S("3:Telefoon|011 22 33 44"));
        }
    }
}

TEST_F(FravwosamenvattingTest, EachCourseShowsItsOwnAmountAndTheTotalLeavesRefusedRowsOut)
{
    const int koken = Cursus(cKoken, cKokenImv);
    const int nt2 = Cursus(cNT2, cNT2Imv);
    // The first course comes to 50 + 15 = 65, as its 8 is refused; the second to 100 + 12 = 112,
    // as its 20 is refused. Together that is 177.
    Bedrag(koken, cKoken, cKokenImv, 0, 50, {{S("J_BOOLEAN3"), S("+")}});
    // Three pieces at 5.00 each. The 15 is already the total of the row and is not multiplied by
    // the quantity again.
    Bedrag(koken, cKoken, cKokenImv, 1, 15, {{S("J_INTEGER9"), 3}, {S("J_CURRENCY3"), qint64(50000)}});
    Bedrag(koken, cKoken, cKokenImv, 1, 8, {{S("J_BOOLEAN1"), S("+")}});
    Bedrag(nt2, cNT2, cNT2Imv, 0, 100);
    Bedrag(nt2, cNT2, cNT2Imv, 1, 12);
    Bedrag(nt2, cNT2, cNT2Imv, 2, 20, {{S("J_BOOLEAN1"), S("+")}});
    Rij(3, {{S("J_INTEGER4"), cContant}, {S("J_INTEGER10"), cKoken}, {S("J_CURRENCY1"), qint64(400000)}});
    Laden();
    EXPECT_EQ(FPagina->TotaalTeBetalen(), Currency::FromDouble(177));
    EXPECT_EQ(FPagina->TotaalBetaald(), Currency::FromDouble(40));
    const QStringList cursussen = Kinderen(S("1:Cursussen|"));
    ASSERT_EQ(cursussen.size(), 2);
    EXPECT_TRUE(cursussen.at(0).startsWith(S("2:Cursus 1|")));
    const QStringList eerste = Kinderen(cursussen.at(0));
    ASSERT_EQ(eerste.size(), 3);
    EXPECT_TRUE(eerste.at(0).startsWith(S("3:Klas|")));
    EXPECT_TRUE(eerste.at(1).startsWith(S("3:Module|")));
    // One row with J_BOOLEAN3 set, the 50, is enough to put the remark behind the amount of the
    // whole course.
    EXPECT_EQ(eerste.at(2), S("3:Te betalen|") + M(65) + S(" (Aangepast voor maximumfactuur)"));
    // value() gives an empty string past the end of the list, so a missing node fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(Kinderen(cursussen.at(1)).value(2), S("3:Te betalen|") + M(112));
    const QStringList bedragen = Kinderen(S("1:Te betalen|") + M(177));
    // Six rows went in and five are listed: only the refused purchase of 8 is left out.
    EXPECT_EQ(bedragen.size(), 5) << bedragen.join(S("\n")).toStdString();
    EXPECT_TRUE(bedragen.value(0).startsWith(S("2:Officieel Inschrijvingsgeld|") + M(50) + S(" (")));
    EXPECT_TRUE(bedragen.contains(S("2:Aankoop materialen|(3 x ") + M(5) + S(") = ") + M(15) + S(" ()")))
        << bedragen.join(S("\n")).toStdString();
    EXPECT_TRUE(bedragen.contains(S("2:Aankoop materialen|") + M(12) + S(" ()")));
    EXPECT_FALSE(bedragen.contains(S("2:Aankoop materialen|") + M(8) + S(" ()")));
    // A refused row of another kind is listed, though not counted.
    EXPECT_TRUE(bedragen.value(4).startsWith(S("2:Extra Inschrijvingsgeld|") + M(20)));
    EXPECT_EQ(Kinderen(S("1:Betaald|") + M(40)), QStringList{S("2:Contant|") + M(40)});
    // Only the root and the courses are open.
    EXPECT_TRUE(FPagina->TVSamenvatting->topLevelItem(0)->isExpanded());
}

TEST_F(FravwosamenvattingTest, TheInvoiceBoxFollowsBit14OfTheInstitution)
{
    Cursus(cKoken, cKokenImv);
    // Bit 14 is 0x4000. The second case adds bit 0, which must make no difference, and the third
    // has only bit 13. The box is set anew on each load, so an earlier round leaves nothing
    // behind.
    for (const auto& [vlaggen, aan] : {std::pair{0x4000, true}, std::pair{0x4001, true}, std::pair{0x2000, false}}) {
        FPagina->ISFlags = vlaggen;
        Laden();
        EXPECT_EQ(FPagina->CBFactuur->isChecked(), aan) << vlaggen;
        FPagina->SaveData();
        EXPECT_EQ(FPagina->PrintFactuur, aan);
    }
}

TEST_F(FravwosamenvattingTest, TheKindOfLeaveFollowsBothBoxes)
{
    Cursus(cKoken, cKokenImv);
    Cursus(cNT2, cNT2Imv);
    Cursus(cKoken, 98202, 4); // no educational leave for this module
    struct TGeval
    {
        bool Educatief;
        bool Ambtenaar;
        int Verwacht;
    };
    // The civil servant's box wins: with both boxes ticked the result is cVORM, and cEDU appears
    // only when the educational box stands alone.
    for (const TGeval& g : {TGeval{false, false, cD}, TGeval{true, false, cEDU}, TGeval{false, true, cVORM},
                            TGeval{true, true, cVORM}}) {
        SCOPED_TRACE(testing::Message() << g.Educatief << g.Ambtenaar);
        FPagina->DefPrintVerlofAanvraag = true;
        Laden();
        // The module without leave is not offered; the box ticked every one.
        EXPECT_EQ(FPagina->CLBModules->count(), 2);
        // The boxes come before the items, so that any ticking they bring about is overruled by
        // the loop below.
        FPagina->CBVerlofAanvraag->setChecked(g.Educatief);
        FPagina->CBVormingsVerlof->setChecked(g.Ambtenaar);
        // Only the NT2 module stays ticked: the cooking module gets the default.
        for (int i = 0; i < FPagina->CLBModules->count(); ++i) {
            // The user data of an item holds its module variant, which is how an item is matched
            // to a course.
            QListWidgetItem* item = FPagina->CLBModules->item(i);
            item->setCheckState(item->data(Qt::UserRole).toInt() == cNT2Imv ? Qt::Checked : Qt::Unchecked);
        }
        FPagina->SaveData();
        // Each round stores all three rows again. For the third round that gives 98207|98204,
        // 98201|98250 and 98202|98204: the module that was not offered gets the default as well.
        EXPECT_EQ(Verlof(), (QStringList{S("%1|%2").arg(cKokenImv).arg(cD), S("%1|%2").arg(cNT2Imv).arg(g.Verwacht),
                                         S("98202|%1").arg(cD)}));
        EXPECT_EQ(FPagina->PrintVerlofAanvraag, g.Educatief);
        EXPECT_EQ(FPagina->VormingsVerlof, g.Ambtenaar);
    }
}

TEST_F(FravwosamenvattingTest, ClickingTheLeaveBoxTicksOrClearsEveryModule)
{
    Cursus(cKoken, cKokenImv);
    Cursus(cNT2, cNT2Imv);
    FPagina->DefPrintVerlofAanvraag = false;
    Laden();
    EXPECT_FALSE(FPagina->CBVerlofAanvraag->isChecked());
    const QString koken = FPagina->CLBModules->item(0)->text();
    EXPECT_TRUE(koken.endsWith(S(")"))) << koken.toStdString(); // with its training variant
    EXPECT_EQ(Modules().filter(S("[x]")).size(), 0);
    // click() and not setChecked(), because Qt emits the clicked signal only for the former.
    FPagina->CBVerlofAanvraag->click();
    EXPECT_EQ(Modules().filter(S("[x]")).size(), 2);
    FPagina->CBVerlofAanvraag->click();
    EXPECT_EQ(Modules().filter(S("[ ]")).size(), 2);
}

TEST_F(FravwosamenvattingTest, AModulePassedWithTrainingLeaveGoesToTheMemo)
{
    // Raes's career now holds a result and training leave for this module. The update comes before
    // FEerder is opened, so the dataset reads the new values.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_EVALUATIERESULTAAT_FK = 97801, VL_EDUCATIEFVERLOF_FK = %1 WHERE VL_ID = 97420")
             .arg(cVORM));
    // The training variant is looked up, so that the course row holds a pair that belongs
    // together.
    const int cio = Value(S("SELECT IMV_INGOPLEIDINGSVARIANT_FK FROM VWOINGMODULEVARIANT WHERE IMV_ID = %1")
                              .arg(cGevolgdImv))
                        .toInt();
    Cursus(cio, cGevolgdImv);
    Cursus(cKoken, cKokenImv);
    FEerder->Open();
    Laden();
    const QString module = Value(S("SELECT VOM_OMSCHRIJVING FROM VWOINGMODULEVARIANT JOIN VWOMODULEVARIANT ON "
                                   "VMV_ID = IMV_VWOMODULEVARIANT_FK JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK "
                                   "WHERE IMV_ID = %1")
                                 .arg(cGevolgdImv))
                               .toString();
    EXPECT_EQ(FPagina->MEerderAangevraagd->toPlainText(), module);
    ASSERT_EQ(FPagina->CLBModules->count(), 1);
    EXPECT_EQ(FPagina->CLBModules->item(0)->data(Qt::UserRole).toInt(), cKokenImv);
    FPagina->SaveData();
    // The module in the memo keeps the default kind, though it is enrolled in again. The cooking
    // module gets cEDU without the test ticking anything.
    EXPECT_EQ(Verlof(), (QStringList{S("%1|%2").arg(cGevolgdImv).arg(cD), S("%1|%2").arg(cKokenImv).arg(cEDU)}));
    // With the earlier courses closed nothing counts as applied for before.
    FEerder->Close();
    Laden();
    EXPECT_EQ(FPagina->CLBModules->count(), 2);
    EXPECT_TRUE(FPagina->MEerderAangevraagd->toPlainText().isEmpty());
}

TEST_F(FravwosamenvattingTest, TheStartStateOfTheOptionsAndAnHvnRegistration)
{
    Cursus(cKoken, cKokenImv);
    FPagina->NRIB = 3;
    FPagina->NREV = 2;
    FPagina->PrintExtra = true;
    FPagina->DefVormingsVerlof = true;
    // These three boxes are ticked beforehand to show that loading clears them; the materials list
    // is ticked too and must still be so afterwards.
    FPagina->CBMedisch->setChecked(true);
    FPagina->CBEID->setChecked(true);
    FPagina->CBKinderbijslag->setChecked(true);
    FPagina->CBMateriaalLijst->setChecked(true);
    Laden();
    EXPECT_EQ(FPagina->SENRIB->value(), 3);
    EXPECT_EQ(FPagina->SENREV->value(), 2);
    EXPECT_TRUE(FPagina->CBExtra->isChecked());
    EXPECT_TRUE(FPagina->BExtraFormulieren->isEnabled());
    EXPECT_TRUE(FPagina->CBVormingsVerlof->isChecked());
    EXPECT_FALSE(FPagina->CBMedisch->isChecked());
    EXPECT_FALSE(FPagina->CBEID->isChecked());
    EXPECT_FALSE(FPagina->CBKinderbijslag->isChecked());
    EXPECT_TRUE(FPagina->CBMateriaalLijst->isChecked());
    EXPECT_TRUE(FPagina->CBInschrijvingsbewijs->isChecked());
    FPagina->CBExtra->setChecked(false);
    EXPECT_FALSE(FPagina->BExtraFormulieren->isEnabled());
    bool geklikt = false;
    FPagina->OnExtraFormulieren = [&geklikt] { geklikt = true; };
    // The box has to be ticked again first: a disabled button ignores click(), and the callback
    // would not run.
    FPagina->CBExtra->setChecked(true);
    FPagina->BExtraFormulieren->click();
    EXPECT_TRUE(geklikt);
    // From HVN the leave box follows the course row the registration filled.
    FPagina->CallFromHVN = true;
    // The default is set against the expected outcome both times: true while the row holds no
    // educational leave, false once it does. A box that still followed the default would fail in
    // both checks.
    FPagina->DefPrintVerlofAanvraag = true;
    Laden();
    EXPECT_FALSE(FPagina->CBVerlofAanvraag->isChecked());
    // Written straight to the table; the page sees it because Laden opens the courses again.
    Exec(S("UPDATE JOBDATA SET J_INTEGER8 = %1 WHERE J_JOBID = %2 AND J_TYPERECORD = 1").arg(cEDU).arg(FJobID));
    FPagina->DefPrintVerlofAanvraag = false;
    Laden();
    EXPECT_TRUE(FPagina->CBVerlofAanvraag->isChecked());
}

TEST_F(FravwosamenvattingTest, AMissingModuleListIsAnInternalFault)
{
    FPagina->DropEducModuleList();
    // Caught by hand so that the message can be compared too; a load that raises nothing reaches
    // ADD_FAILURE.
    try {
        Laden();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: IMV lijst voor educatief verlof niet gemaakt"));
    }
}

TEST_F(FravwosamenvattingTest, TheExtraFormsDialogOffersOnlyVisibleDefinitions)
{
    TVWOIWExtraFormulierenDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Extra formulieren"));
    // The flag behind each name tells whether the definition is visible, so two of the four remain
    // in the list.
    dialog.ExtraReportDefs = {{S("Inschrijvingsbewijs"), false}, {S("MiFare kaart"), true},
                              {S("Factuur"), false}, {S("Verklaring op eer"), true}};
    // The second name is checked but belongs to a hidden definition, so CheckedNames must not give
    // it back.
    dialog.ExtraReportsChecked = {S("Verklaring op eer"), S("Factuur")};
    dialog.Load();
    ASSERT_EQ(dialog.CLBFormulieren->count(), 2);
    EXPECT_EQ(dialog.CLBFormulieren->item(0)->text(), S("MiFare kaart"));
    EXPECT_EQ(dialog.CLBFormulieren->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.CheckedNames(), QStringList{S("Verklaring op eer")});
    dialog.CLBFormulieren->item(0)->setCheckState(Qt::Checked);
    // The names come in the order of the list, not in that of ticking: the first item was ticked
    // last.
    EXPECT_EQ(dialog.CheckedNames(), (QStringList{S("MiFare kaart"), S("Verklaring op eer")}));
}

} // namespace
