// The check of prerequisites of classes: the tree built from job 317's rows
// on its own, and the screen opened from the menu "VWO" on the demo
// centre's training "Voorvereisten" (CVO Zonnedal, 2029-2030): nothing run
// without a ticked class, the classes whose participants meet everything
// hidden while "Toon enkel klassen met ontbrekende voorvereisten" is
// checked, the job data the server receives, the participant links and the
// print.

#include "Adultcoursestest.h"
#include "Frmvwocontrolevoorvereisten.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "Vwovoorvereistenboom.h"

#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QDate>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Vwovoorvereistenboom;

namespace {

constexpr int cCentrum = 7701;
constexpr int cOpleiding = 92891;
constexpr int cVariantBMa = 92892;
constexpr int cVariantBDo = 92893;
constexpr int cMichiels = 97413;
constexpr int cNijs = 97414;

// The tree as lines: two spaces of indent per level.
QStringList Regels(const QList<TKnoop>& knopen, int diepte = 0)
{
    QStringList regels;
    for (const TKnoop& knoop : knopen) {
        regels << QString(diepte * 2, QLatin1Char(' ')) + knoop.Tekst;
        regels << Regels(knoop.Kinderen, diepte + 1);
    }
    return regels;
}

QStringList Regels(QTreeWidget* boom)
{
    QStringList regels;
    const std::function<void(QTreeWidgetItem*, int)> lees = [&](QTreeWidgetItem* item, int diepte) {
        regels << QString(diepte * 2, QLatin1Char(' ')) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            lees(item->child(i), diepte + 1);
    };
    for (int i = 0; i < boom->topLevelItemCount(); ++i)
        lees(boom->topLevelItem(i), 0);
    return regels;
}

QString KlasVan(qint64 variant)
{
    if (variant == 1)
        return KlasTekst(S("K1"), S("Een"));
    if (variant == 2)
        return KlasTekst(S("K2"), S("Twee"));
    return QString();
}

TEST(VwovoorvereistenboomTest, BuildsClassesParticipantsAndTheirPrerequisites)
{
    const QList<TRij> rijen = {
        {SoortNietVoldaan, 1, 10, S("Jan"), S("A")},
        {SoortVoldaan, 1, 10, S("Jan"), S("B")},
        {SoortVoldaan, 1, 11, S("Piet"), S("A")},
        // A class that is not listed: its rows go under the previous class.
        {SoortNietVoldaan, 9, 12, S("Mia"), S("C")},
        {SoortVoldaan, 2, 13, S("Lies"), S("A")},
        {SoortGeenVoorvereisten, 3, -1, QString(), QString()},
        {SoortGeenCursisten, 2, -1, QString(), QString()},
    };
    EXPECT_EQ(Regels(Bouw(rijen, KlasVan, false)),
              (QStringList{S("Klas K1-Module: Een"), S("  Cursist : Jan"), S("    Module A - niet voldaan"),
                           S("    Module B - is voldaan"), S("  Cursist : Piet"), S("    Module A - is voldaan"),
                           S("  Cursist : Mia"), S("    Module C - niet voldaan"), S("Klas K2-Module: Twee"),
                           S("  Cursist : Lies"), S("    Module A - is voldaan"), S("  Geen voorvereisten."),
                           S("Klas K2-Module: Twee"), S("  Geen cursisten ingeschreven.")}));
    // Only what is missing: the classes left without a node go.
    EXPECT_EQ(Regels(Bouw(rijen, KlasVan, true)),
              (QStringList{S("Klas K1-Module: Een"), S("  Cursist : Jan"), S("    Module A - niet voldaan"),
                           S("  Cursist : Mia"), S("    Module C - niet voldaan")}));
}

TEST(VwovoorvereistenboomTest, AHiddenRowDoesNotHandItsParticipantToTheNextOne)
{
    // Piet's met prerequisite is left out; Jan's unmet one after it is
    // still Jan's, under a node of his own.
    const QList<TRij> rijen = {{SoortNietVoldaan, 1, 10, S("Jan"), S("A")},
                               {SoortVoldaan, 1, 11, S("Piet"), S("A")},
                               {SoortNietVoldaan, 1, 12, S("Mia"), S("B")}};
    EXPECT_EQ(Regels(Bouw(rijen, KlasVan, true)),
              (QStringList{S("Klas K1-Module: Een"), S("  Cursist : Jan"), S("    Module A - niet voldaan"),
                           S("  Cursist : Mia"), S("    Module B - niet voldaan")}));
    // Rows before any listed class hang at the top.
    EXPECT_EQ(Regels(Bouw({{SoortNietVoldaan, 7, 10, S("Jan"), S("A")}}, KlasVan, false)),
              (QStringList{S("Cursist : Jan"), S("  Module A - niet voldaan")}));
}

class VwocontrolevoorvereistenTest : public TAdultcoursesTest
{
protected:
    VwocontrolevoorvereistenTest() : TAdultcoursesTest("VwocontrolevoorvereistenTest") {}

    void SetUp() override
    {
        TAdultcoursesTest::SetUp();
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
    }

    // The screen from the menu, on the centre, the autumn of 2029 and the
    // training "Voorvereisten", its classes fetched.
    TVWOControleVoorvereistenInGroepForm* Open()
    {
        auto* form = OpenFromMenu<TVWOControleVoorvereistenInGroepForm>();
        if (!form)
            return nullptr;
        auto* instelling = form->findChild<TQumoLookupEdit*>(S("LEInstelling"));
        if (instelling->GetLookupID() != cCentrum)
            instelling->SetLookupID(cCentrum);
        form->findChild<TQumoDBDateEdit*>(S("DEVan"))->SetDate(QDate(2029, 9, 1));
        form->findChild<TQumoDBDateEdit*>(S("DETot"))->SetDate(QDate(2030, 1, 31));
        EXPECT_FALSE(Enabled(form, "AOphalen"));
        form->findChild<TQumoLookupEdit*>(S("LEOpleiding"))->SetLookupID(cOpleiding);
        Trigger(form, "AOphalen");
        return form;
    }

    static QTreeWidgetItem* Zoek(QTreeWidget* boom, const QString& tekst)
    {
        const QList<QTreeWidgetItem*> items = boom->findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
};

TEST_F(VwocontrolevoorvereistenTest, ChecksTheTickedClassesOnTheServer)
{
    NoteerJob(317, [](const QVariant& v) {
        return v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                              : v.toString().replace(QLatin1Char('\n'), QLatin1Char('/'));
    });
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The classes of the range (not VVA-2029 of the spring), by module and code.
    EXPECT_EQ(Waarden(*form->CDSKlassen(), "VWK_CODE"), (QStringList{S("VVB-DO"), S("VVB-MA"), S("VVC-DI"), S("VVD-WO")}));
    EXPECT_EQ(Waarden(*form->CDSKlassen(), "IMV_Cursuscode").first(), S("0000016add"));

    // Without a ticked class nothing runs.
    Trigger(form, "AControleVoorvereisten");
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_EQ(form->Boom()->topLevelItemCount(), 0);
    EXPECT_EQ(form->JobID(), -1);

    Trigger(form, "ASelectieAlles");
    Trigger(form, "AControleVoorvereisten");
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_EQ(FJobs.first(), S("%1:92893/92892/92894/92895,92893/92892/92894/92895,7701,1,2029-09-01,2030-01-31").arg(job));
    // Only the class with a participant who misses something.
    EXPECT_EQ(Regels(form->Boom()),
              (QStringList{S("Klas VVB-MA-Module: Vervolg B"), S("  Cursist : Nijs Wim (27/04/1968)"),
                           S("    Module VV-A Basis A - niet voldaan"),
                           S("    Module groep VVGR Voorvereisten groep - niet voldaan")}));

    // Unchecked, every class shows; the same job id is used again.
    form->findChild<QCheckBox*>(S("CBEnkelOntbrekend"))->setChecked(false);
    EXPECT_EQ(form->Boom()->topLevelItemCount(), 0);
    Trigger(form, "AControleVoorvereisten");
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(Regels(form->Boom()),
              (QStringList{S("Klas VVB-DO-Module: Vervolg B"), S("  Cursist : Michiels Nele (02/02/1981)"),
                           S("    Module VV-A Basis A - is voldaan"),
                           S("    Module groep VVGR Voorvereisten groep - is voldaan"),
                           S("Klas VVB-MA-Module: Vervolg B"), S("  Cursist : Michiels Nele (02/02/1981)"),
                           S("    Module VV-A Basis A - is voldaan"),
                           S("    Module groep VVGR Voorvereisten groep - is voldaan"),
                           S("  Cursist : Nijs Wim (27/04/1968)"), S("    Module VV-A Basis A - niet voldaan"),
                           S("    Module groep VVGR Voorvereisten groep - niet voldaan"),
                           S("Klas VVC-DI-Module: Los C"), S("  Geen voorvereisten."),
                           S("Klas VVD-WO-Module: Leeg D"), S("  Geen cursisten ingeschreven.")}));
    // The rows carry the participant's identity for the links and the print.
    ASSERT_TRUE(form->CDSResultaat()->Locate(S("J_INTEGER3"), cNijs));
    EXPECT_EQ(form->CDSResultaat()->FieldByName(S("LL_NAAM"))->AsString(), S("Nijs"));
    EXPECT_EQ(form->CDSResultaat()->FieldByName(S("LL_ID"))->AsInteger(), cNijs);
    EXPECT_EQ(form->CDSResultaat()->FieldByName(S("IS_ID"))->AsInteger(), cCentrum);

    // Closing the screen cleans the job's rows.
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 317").arg(job)).toInt(), 0);
}

TEST_F(VwocontrolevoorvereistenTest, ParticipantLinksOpenOnlyWithTheParticipantsClassSelected)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->findChild<QCheckBox*>(S("CBEnkelOntbrekend"))->setChecked(false);
    Trigger(form, "ASelectieAlles");
    Trigger(form, "AControleVoorvereisten");
    QTreeWidget* boom = form->Boom();

    // Michiels under VVB-MA, read from his prerequisite node: his class and him.
    QTreeWidgetItem* klas = Zoek(boom, S("Klas VVB-MA-Module: Vervolg B"));
    ASSERT_NE(klas, nullptr);
    QTreeWidgetItem* michiels = klas->child(0);
    qint64 variant = -1;
    qint64 cursist = -1;
    form->LeesKnoop(michiels->child(0), variant, cursist);
    EXPECT_EQ(variant, cVariantBMa);
    EXPECT_EQ(cursist, cMichiels);

    // A click selects his class in the grid; the link then opens on him.
    boom->setCurrentItem(michiels);
    emit boom->itemClicked(michiels, 0);
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("IMV_ID"))->AsInteger(), cVariantBMa);
    TQumoForm* fiche = form->OpenFormLink(S("Cursist fiche"));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(form->CDSResultaat()->FieldByName(S("J_INTEGER3"))->AsInteger(), cMichiels);
    EXPECT_EQ(form->CDSResultaat()->FieldByName(S("J_INTEGER4"))->AsInteger(), cVariantBMa);
    delete fiche;

    // With another class row selected in the grid, the link is refused.
    ASSERT_TRUE(form->CDSKlassen()->Locate(S("IMV_ID"), cVariantBDo));
    EXPECT_THROW(form->OpenFormLink(S("Cursist fiche")), EAbort);
    // A class node is no participant.
    boom->setCurrentItem(klas);
    emit boom->itemClicked(klas, 0);
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("IMV_ID"))->AsInteger(), cVariantBMa);
    EXPECT_THROW(form->OpenFormLink(S("Cursist fiche")), EAbort);
}

TEST_F(VwocontrolevoorvereistenTest, PrintsTheResultWithItsParameters)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->findChild<QCheckBox*>(S("CBEnkelOntbrekend"))->setChecked(false);
    Trigger(form, "ASelectieAlles");
    Trigger(form, "AControleVoorvereisten");
    ASSERT_TRUE(form->CDSKlassen()->Locate(S("IMV_ID"), cVariantBMa));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("controle.pdf"));
    const QStringList params = PrintParams(form, S("Controle Voorvereisten"), pdf);
    EXPECT_TRUE(params.contains(S("IMV_ID=%1").arg(cVariantBMa)));
    const QString van = form->findChild<TQumoDBDateEdit*>(S("DEVan"))->text();
    EXPECT_TRUE(van.contains(S("2029")));
    EXPECT_TRUE(params.contains(S("vanafdatum=") + van));
    EXPECT_TRUE(params.contains(S("totdatum=") + form->findChild<TQumoDBDateEdit*>(S("DETot"))->text()));
    EXPECT_TRUE(params.contains(S("jobid=%1").arg(form->JobID())));
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Controle voorvereisten"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Nijs Wim"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("groep VVGR Voorvereisten groep"))) << tekst.toStdString();
}

TEST_F(VwocontrolevoorvereistenTest, TheWizardsCheckOfOneParticipantIsUnchanged)
{
    // The wizard's form: participant, variants, institution, 0; its rows
    // carry no class and come in the order of the variants.
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const int job = form->GetJobID();
    form->ExecuteJob(317, job, TQumoForm::CreateJobData({cNijs, S("92894, 92892"), cCentrum, 0}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER4 IS NOT NULL").arg(job)).toInt(), 0);
    // VV-B needs VV-A, which Nijs did not pass (the wizard looks at required
    // modules only), VV-C nothing. The rows come by variant.
    TQumoClientDataSet* rijen = form->CDSResultaat();
    rijen->Close();
    rijen->ParamByName(S("jobid"))->SetValue(job);
    rijen->Open();
    EXPECT_EQ(Waarden(*rijen, "J_INTEGER1"), (QStringList{S("92892"), S("92894")}));
    EXPECT_EQ(Waarden(*rijen, "J_TYPERECORD"), (QStringList{S("1"), S("2")}));
}

} // namespace

namespace {

TEST_F(VwocontrolevoorvereistenTest, EachFormOfTheJobNeedsItsOwnScreensRight)
{
    FServer.CreateUser(S("wizard"), {{S("TVWOInschrijfWizardForm"), 15}});
    FServer.CreateUser(S("controle"), {{S("TVWOControleVoorvereistenInGroepForm"), 1}});
    const QVariant klassen = Serverjobs::CreateJobData(
        {S("92892"), S("92892"), cCentrum, 1, QDate(2029, 9, 1), QDate(2030, 1, 31)});
    const QVariant cursist = Serverjobs::CreateJobData({cNijs, S("92892"), cCentrum, 0});
    const auto fout = [&](const char* gebruiker, const QVariant& data) {
        auto verbinding = FServer.Login(S(gebruiker));
        const int job = Serverjobs::GetJobID(*verbinding);
        return Fout([&] { Serverjobs::ExecuteJob(*verbinding, 317, job, data); });
    };
    EXPECT_TRUE(fout("wizard", klassen).startsWith(S("Onvoldoende rechten")));
    EXPECT_EQ(fout("controle", klassen), QString());
    EXPECT_TRUE(fout("controle", cursist).startsWith(S("Onvoldoende rechten")));
    EXPECT_EQ(fout("wizard", cursist), QString());
}

} // namespace
