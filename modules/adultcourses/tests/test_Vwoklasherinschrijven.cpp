// The class-wise re-enrolment, opened from its menu entry "VWO" |
// "Hulpschermen|Klassikaal|Herinschrijven" under the class-wise institution
// list on the second demo centre CVO Heuvelland (95301). The finished class "SPA-1-ZA" (97101, to
// 20/06/2026) has Dries Jonckheere (cClaes), Jonas Lenaerts (cPeeters) and
// Amber Quintelier (cJacobs) passed and Wim Nijs (cWouters) not; Amber
// already follows "SPA-2-ZA" (97102, from 12/09/2026) and Wim's tariff
// (99711) ended in 2023. Spanish asks 80 lesson periods; the others' tariff
// "18" (97803) asks 1.60 an hour, the standard tariff "210" (97801) 1.50. The work date is 25 June 2026.

#include "Frmbrowsevwoklashulpschermen.h"
#include "Frmvwoklasherinschrijven.h"
#include "Regadultcourses.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "adultcourses/Vwoklasherinschrijvenjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int cHeuvelland = 95301;
constexpr int cBron = 97101;
constexpr int cDoel = 97102;
constexpr int cContant = 97901;
constexpr int cClaes = 97410;
constexpr int cPeeters = 97412;
constexpr int cWouters = 97414;
constexpr int cJacobs = 97417;
constexpr int cTarief210 = 97801;
constexpr int cTarief18 = 97803;

QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    if (v.isNull() || !v.isValid())
        return S("null");
    return v.toString();
}

QString Lijst(const QVariant& data)
{
    QStringList waarden;
    for (const QVariant& v : data.toList())
        waarden << Waarde(v);
    return waarden.join(u',');
}

class VwoklasherinschrijvenTest : public TModuleTest
{
protected:
    VwoklasherinschrijvenTest() : TModuleTest("VwoklasherinschrijvenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 6, 25), QTime(8, 0));
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        Vwoklasherinschrijvenjobs::RegisterVwoklasherinschrijvenJobs(FServer.Server());
        // Jobs 327 and 347 as the server runs them, each call noted first.
        for (int job : {327, 347}) {
            TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler genoteerd = echt;
            genoteerd.Prepare = [this, echt, job](TEmbeddedSession& s, int id, const QVariant& data) {
                FJobs << S("P%1:").arg(job) + Lijst(data);
                echt.Prepare(s, id, data);
            };
            genoteerd.Execute = [this, echt, job](TEmbeddedSession& s, int id, const QVariant& data) {
                FJobs << S("E%1:").arg(job) + Lijst(data);
                FUitgevoerd << id;
                return echt.Execute(s, id, data);
            };
            genoteerd.Clean = [this, echt, job](TEmbeddedSession& s, int id, const QVariant& data) {
                FJobs << S("C%1:%2").arg(job).arg(id);
                if (echt.Clean)
                    echt.Clean(s, id, data);
            };
            FServer.Server().RegisterJobHandler(job, genoteerd);
        }
        Regadultcourses::RegisterForms(FormManager());
    }

    TVWOKlasHerinschrijvenForm* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasHerinschrijvenForm"));
            if (auto* db = dynamic_cast<TQumoDBForm*>(form)) {
                EXPECT_TRUE(db->MasterBrowserSource()
                            && db->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cHeuvelland));
                form->show();
            }
        });
        auto* scherm = dynamic_cast<TVWOKlasHerinschrijvenForm*>(form);
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return scherm;
    }

    // Source class and payment method chosen, the participants fetched.
    TVWOKlasHerinschrijvenForm* Opgehaald()
    {
        TVWOKlasHerinschrijvenForm* scherm = Open();
        if (!scherm)
            return nullptr;
        scherm->LUBronKlas()->SetLookupID(cBron);
        scherm->LUBetaalwijze()->SetLookupID(cContant);
        EXPECT_TRUE(scherm->BHoofd()->isEnabled());
        scherm->BHoofd()->click();
        EXPECT_EQ(scherm->Actie(), TVWOKlasHerinschrijvenForm::aBerekenen);
        return scherm;
    }

    // Everybody ticked, the destination chosen and the fees computed.
    TVWOKlasHerinschrijvenForm* Berekend()
    {
        TVWOKlasHerinschrijvenForm* scherm = Opgehaald();
        if (!scherm)
            return nullptr;
        scherm->findChild<QPushButton*>(S("BAlles"))->click();
        scherm->LUDoelKlas()->SetLookupID(cDoel);
        EXPECT_TRUE(scherm->BHoofd()->isEnabled());
        scherm->BHoofd()->click();
        EXPECT_EQ(scherm->Actie(), TVWOKlasHerinschrijvenForm::aInschrijven);
        return scherm;
    }

    static bool Naar(TVWOKlasHerinschrijvenForm* scherm, int leerling)
    {
        return scherm->CDSRijen()->Locate(S("LL_ID"), leerling);
    }

    static QString Veld(TVWOKlasHerinschrijvenForm* scherm, int leerling, const char* veld)
    {
        if (!Naar(scherm, leerling))
            return S("?");
        return scherm->CDSRijen()->FieldByName(S(veld))->AsString();
    }

    QStringList Met(const QString& begin) const
    {
        QStringList uit;
        for (const QString& j : FJobs)
            if (j.startsWith(begin))
                uit << j;
        return uit;
    }

    QStringList FJobs;
    QList<int> FUitgevoerd;
};

TEST_F(VwoklasherinschrijvenTest, TheMenuEntryOpensUnderTheClassWiseInstitutionsAndAJuneSourceSearchesNextYear)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TVWOKlasHerinschrijvenForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath + u'|' + def->TopMenu, S("Hulpschermen|Klassikaal|Herinschrijven|VWO"));
    TVWOKlasHerinschrijvenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO Hulpschermen: Klassikaal herinschrijven"));
    EXPECT_EQ(scherm->TabCaption(), S("VWO Klas herinschrijven"));
    ASSERT_NE(scherm->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(scherm->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingKlasHulpschermenForm"));
    EXPECT_EQ(scherm->GetMasterBrowserForm()->Caption(), S("VWO Hulpschermen: Lijst instellingen klassikaal"));
    TQumoClientDataSet* bron = scherm->CDSBronKlassen();
    EXPECT_EQ(bron->ParamByName(S("IS_ID"))->AsInteger(), cHeuvelland);
    EXPECT_EQ(bron->ParamByName(S("begindatum"))->AsDate(), QDate(2025, 6, 1));
    EXPECT_EQ(bron->ParamByName(S("einddatum"))->AsDate(), QDate(2026, 8, 31));
    EXPECT_TRUE(bron->Locate(S("VWK_ID"), cBron));
    EXPECT_EQ(scherm->BHoofd()->text(), S("&Ophalen"));
    EXPECT_FALSE(scherm->BHoofd()->isEnabled());

    scherm->LUBronKlas()->SetLookupID(cBron);
    EXPECT_EQ(scherm->ZoekStart(), QDate(2026, 6, 20));
    EXPECT_TRUE(scherm->CBVolgendJaar()->isChecked());
    TQumoClientDataSet* doel = scherm->CDSDoelKlassen();
    EXPECT_EQ(doel->ParamByName(S("Begindatum"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(doel->ParamByName(S("Einddatum"))->AsDate(), QDate(2027, 8, 31));
    EXPECT_FALSE(doel->Filtered());
    EXPECT_TRUE(doel->Locate(S("VWK_ID"), cDoel));
    // Only classes open for enrolment: "SPA-2-WO" is not offered.
    EXPECT_FALSE(doel->Locate(S("VWK_ID"), 97103));
    EXPECT_EQ(doel->RecordCount(), 1);
    // Without the box the list starts at the source's end, filtered on it.
    scherm->CBVolgendJaar()->setChecked(false);
    EXPECT_EQ(doel->ParamByName(S("Begindatum"))->AsDate(), QDate(2026, 6, 20));
    EXPECT_EQ(doel->ParamByName(S("Einddatum"))->AsDate(), QDate(2026, 8, 31));
    EXPECT_TRUE(doel->Filtered());
    EXPECT_EQ(doel->Filter(), S("(VWK_VAN>='20/06/2026')"));
    // "Zoek in alle klassen" starts on 1 September of the work year.
    scherm->CBAlleKlassen()->setChecked(true);
    EXPECT_EQ(scherm->ZoekStart(), QDate(2025, 9, 1));
    EXPECT_FALSE(scherm->CBVolgendJaar()->isChecked());
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(VwoklasherinschrijvenTest, TheFetchListsTheParticipantsWithTheirResultsThroughStepZero)
{
    TVWOKlasHerinschrijvenForm* scherm = Opgehaald();
    ASSERT_NE(scherm, nullptr);
    ASSERT_EQ(Met(S("P327")).size(), 1);
    EXPECT_EQ(Met(S("P327")).value(0), S("P327:97101,97901,-1,0,0,2026-06-25,60"));
    EXPECT_EQ(scherm->BHoofd()->text(), S("Bereken inschrijfgelden"));
    EXPECT_TRUE(scherm->LUBronKlas()->ReadOnly());
    EXPECT_TRUE(scherm->LUBetaalwijze()->ReadOnly());
    EXPECT_FALSE(scherm->LUDoelKlas()->ReadOnly());
    TQumoClientDataSet* rijen = scherm->CDSRijen();
    EXPECT_EQ(rijen->RecordCount(), 4);
    // Sorted on the name.
    rijen->First();
    EXPECT_EQ(rijen->FieldByName(S("LL_NAAM"))->AsString(), S("Jonckheere"));
    struct TVerwacht
    {
        int Leerling;
        const char* Geslaagd;
        const char* Gekozen;
        const char* Scores;
    };
    for (const TVerwacht& v : {TVerwacht{cClaes, "+", "+", "78/100"}, TVerwacht{cPeeters, "+", "+", "64/100"},
                               TVerwacht{cWouters, "-", "-", "41/100"}, TVerwacht{cJacobs, "+", "+", "70/100"}}) {
        EXPECT_EQ(Veld(scherm, v.Leerling, "J_BOOLEAN2"), S(v.Geslaagd)) << v.Leerling;
        EXPECT_EQ(Veld(scherm, v.Leerling, "J_BOOLEAN1"), S(v.Gekozen)) << v.Leerling;
        EXPECT_EQ(Veld(scherm, v.Leerling, "J_LONGTEXT1"), S(v.Scores)) << v.Leerling;
        EXPECT_EQ(Veld(scherm, v.Leerling, "J_INTEGER4"), S("97901")) << v.Leerling;
        EXPECT_NE(Veld(scherm, v.Leerling, "J_INTEGER11"), QString()) << v.Leerling;
    }
    EXPECT_EQ(Veld(scherm, cClaes, "J_CURRENCY1").toDouble(), 78.0);
    EXPECT_EQ(Veld(scherm, cClaes, "IU_STAMBOEKNUMMER"), S("K09101"));
    EXPECT_EQ(Veld(scherm, cWouters, "VTA_NAAM"), S("Volledige vrijstelling"));
    // "Niet geslaagden" ticks the others at the fetch.
    scherm->BLeegmaken()->click();
    scherm->CMBSelecteer()->setCurrentIndex(TVWOKlasHerinschrijvenForm::sNietGeslaagden);
    scherm->LUBronKlas()->SetLookupID(cBron);
    scherm->BHoofd()->click();
    EXPECT_EQ(Met(S("P327")).value(1), S("P327:97101,97901,-1,0,1,2026-06-25,60"));
    EXPECT_EQ(Veld(scherm, cWouters, "J_BOOLEAN1"), S("+"));
    EXPECT_EQ(Veld(scherm, cClaes, "J_BOOLEAN1"), S("-"));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(VwoklasherinschrijvenTest, SelectingPassedWithTheCursorOnTheLastRowWalksEveryRowAndKeepsTheFilter)
{
    TVWOKlasHerinschrijvenForm* scherm = Opgehaald();
    ASSERT_NE(scherm, nullptr);
    scherm->findChild<QPushButton*>(S("BNiets"))->click();
    EXPECT_EQ(Veld(scherm, cClaes, "J_BOOLEAN1"), S("-"));
    // The change went to the server in one apply.
    EXPECT_EQ(scherm->CDSRijen()->ChangeCount(), 0);
    scherm->CMBToon()->setCurrentIndex(TVWOKlasHerinschrijvenForm::tGeslaagden);
    EXPECT_EQ(scherm->CDSRijen()->Filter(), S("(J_BOOLEAN2='+')"));
    EXPECT_EQ(scherm->CDSRijen()->RecordCount(), 3);
    scherm->CDSRijen()->Last();
    const QString laatste = scherm->CDSRijen()->FieldByName(S("LL_NAAM"))->AsString();
    scherm->CMBSelecteer()->setCurrentIndex(TVWOKlasHerinschrijvenForm::sGeslaagden);
    scherm->findChild<QPushButton*>(S("BSelecteer"))->click();
    EXPECT_EQ(scherm->CDSRijen()->FieldByName(S("LL_NAAM"))->AsString(), laatste);
    EXPECT_TRUE(scherm->CDSRijen()->Filtered());
    scherm->CMBToon()->setCurrentIndex(TVWOKlasHerinschrijvenForm::tIedereen);
    for (int ll : {cClaes, cPeeters, cJacobs})
        EXPECT_EQ(Veld(scherm, ll, "J_BOOLEAN1"), S("+")) << ll;
    EXPECT_EQ(Veld(scherm, cWouters, "J_BOOLEAN1"), S("-"));
    scherm->CMBSelecteer()->setCurrentIndex(TVWOKlasHerinschrijvenForm::sNietGeslaagden);
    scherm->findChild<QPushButton*>(S("BSelecteer"))->click();
    EXPECT_EQ(Veld(scherm, cWouters, "J_BOOLEAN1"), S("+"));
    EXPECT_EQ(Veld(scherm, cClaes, "J_BOOLEAN1"), S("-"));
}

TEST_F(VwoklasherinschrijvenTest, TheFeeComputationPreparesOneWizardRunPerTickedRow)
{
    TVWOKlasHerinschrijvenForm* scherm = Berekend();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(Met(S("E327")), (QStringList{S("E327:97101,97901,97102,2,0,2026-06-25,60"),
                                           S("E327:97101,97901,97102,1,0,2026-06-25,60")}));
    EXPECT_EQ(Met(S("P347")), QStringList(4, S("P347:1,0,0,2026-06-25")));
    // 80 x 1.60 on tariff "18"; Wim's exemption costs nothing.
    EXPECT_EQ(Veld(scherm, cClaes, "J_CURRENCY2").toDouble(), 128.0);
    EXPECT_EQ(Veld(scherm, cClaes, "J_CURRENCY3").toDouble(), 128.0);
    EXPECT_EQ(Veld(scherm, cClaes, "J_INTEGER9"), S("80"));
    EXPECT_EQ(Veld(scherm, cWouters, "J_CURRENCY2").toDouble(), 0.0);
    // The wizard run of a row holds the course of the destination.
    const QString wizard = Veld(scherm, cClaes, "J_INTEGER11");
    EXPECT_EQ(Rows(S("SELECT J_INTEGER4, J_INTEGER6, J_DATE1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 "
                     "AND J_TYPERECORD = 1")
                       .arg(wizard)),
              QStringList{S("97102|97803|2026-09-12")});
    EXPECT_EQ(Rows(S("SELECT J_CURRENCY1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 4")
                       .arg(wizard)),
              QStringList{S("1280000")});
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(VwoklasherinschrijvenTest, AnEnrolmentDateAfterTheClassStartAsksFirstAndNeenStops)
{
    TVWOKlasHerinschrijvenForm* scherm = Opgehaald();
    ASSERT_NE(scherm, nullptr);
    scherm->LUDoelKlas()->SetLookupID(cDoel);
    scherm->DEInschrijving()->SetDate(QDate(2026, 9, 20));
    FDialogs.ExpectQuestion(mrNo, S("Inschrijfdatum (20/09/2026) valt na de startdatum van de klas (12/09/2026).\r\n"
                                    "Loopbanen zullen aangemaakt worden met als startdatum de inschrijfdatum.\r\n"
                                    "Bent u zeker?"));
    scherm->BHoofd()->click();
    EXPECT_EQ(FDialogs.Last().Buttons, (QStringList{S("Ja"), S("Neen")}));
    EXPECT_EQ(Met(S("E327")), QStringList());
    EXPECT_EQ(scherm->Actie(), TVWOKlasHerinschrijvenForm::aBerekenen);
    // After the end of the class the computation is not offered.
    scherm->DEInschrijving()->SetDate(QDate(2027, 7, 1));
    scherm->LUDoelKlas()->SetLookupID(cDoel);
    EXPECT_FALSE(scherm->BHoofd()->isEnabled());
}

TEST_F(VwoklasherinschrijvenTest, EnrolmentEnrolsTheOthersAndWritesEachFailureIntoItsRow)
{
    TVWOKlasHerinschrijvenForm* scherm = Berekend();
    ASSERT_NE(scherm, nullptr);
    FJobs.clear();
    FUitgevoerd.clear();
    const int wizardClaes = Veld(scherm, cClaes, "J_INTEGER11").toInt();
    const int wizardPeeters = Veld(scherm, cPeeters, "J_INTEGER11").toInt();
    scherm->BHoofd()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Met(S("E327")), (QStringList{S("E327:97101,97901,97102,4,0,2026-06-25,60"),
                                           S("E327:97101,97901,97102,5,0,2026-06-25,60")}));
    EXPECT_EQ(Met(S("E347")), (QStringList{S("E347:1,0,0"), S("E347:2,0,0"), S("E347:1,0,0"), S("E347:2,0,0")}));
    EXPECT_TRUE(FUitgevoerd.contains(wizardClaes));
    EXPECT_TRUE(FUitgevoerd.contains(wizardPeeters));
    EXPECT_EQ(Veld(scherm, cJacobs, "J_LONGTEXT2"), S("De cursist is al ingeschreven in deze klas."));
    EXPECT_EQ(Veld(scherm, cWouters, "J_LONGTEXT2"), S("Tarief is niet geldig op 12/09/2026"));
    for (int ll : {cClaes, cPeeters}) {
        EXPECT_EQ(Veld(scherm, ll, "J_BOOLEAN4"), S("+")) << ll;
        EXPECT_EQ(Veld(scherm, ll, "J_BOOLEAN1"), S("-")) << ll;
        EXPECT_EQ(Veld(scherm, ll, "J_LONGTEXT2"), QString()) << ll;
        EXPECT_FALSE(Veld(scherm, ll, "J_INTEGER8").isEmpty()) << ll;
    }
    for (int ll : {cJacobs, cWouters}) {
        EXPECT_EQ(Veld(scherm, ll, "J_BOOLEAN4"), S("-")) << ll;
        EXPECT_EQ(Veld(scherm, ll, "J_BOOLEAN1"), S("+")) << ll;
    }
    // The new enrolment of Dries with its career in the destination, its
    // amount due and payment, financeable as the source career was.
    const QString vwi = Veld(scherm, cClaes, "J_INTEGER8");
    EXPECT_EQ(Rows(S("SELECT VWI_LEERLING_FK, VWI_INSCHRIJVINGOP, VWI_VWOINGOPLEIDINGVARIANT_FK = IMV_INGOPLEIDINGSVARIANT_FK "
                     "FROM VWOINSCHRIJVING, VWOINGMODULEVARIANT WHERE VWI_ID = %1 AND IMV_ID = 97102")
                       .arg(vwi)),
              QStringList{S("97410|2026-06-25|1")});
    EXPECT_EQ(Rows(S("SELECT VL_INGMODULEVARIANT_FK, VL_VAN, VL_VWOTARIEF_FK, VL_FLAGS & 8 FROM VWOLOOPBAAN "
                     "WHERE VL_VWOINSCHRIJVING_FK = %1")
                       .arg(vwi)),
              QStringList{S("97102|2026-09-12|97803|8")});
    EXPECT_EQ(Rows(S("SELECT VTB_BEDRAG FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = %1").arg(vwi)),
              QStringList{S("128")});
    EXPECT_EQ(Rows(S("SELECT VWB_BEDRAG, VWB_BETAALWIJZE_FKP FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = %1").arg(vwi)),
              QStringList{S("128|97901")});
    // Errors shown, back to computing for a corrected selection; the
    // colours follow the rows.
    ASSERT_NE(scherm->CDSRijen()->FindField(S("J_LONGTEXT2")), nullptr);
    EXPECT_TRUE(scherm->CDSRijen()->FindField(S("J_LONGTEXT2"))->Visible());
    EXPECT_EQ(scherm->BHoofd()->text(), S("Bereken inschrijfgelden"));
    EXPECT_EQ(scherm->RijKleur(S("-"), S("+"), S("Fout")), scherm->Kleur(TVWOKlasHerinschrijvenForm::kError));
    EXPECT_EQ(scherm->RijKleur(S("+"), S("+"), QString()), scherm->Kleur(TVWOKlasHerinschrijvenForm::kDone));
    EXPECT_EQ(scherm->RijKleur(S("-"), S("+"), QString()), scherm->Kleur(TVWOKlasHerinschrijvenForm::kGeslaagd));
    EXPECT_EQ(scherm->RijKleur(S("-"), S("-"), QString()), scherm->Kleur(TVWOKlasHerinschrijvenForm::kNietGeslaagd));
    EXPECT_EQ(scherm->Kleur(TVWOKlasHerinschrijvenForm::kError), QColor(255, 0, 0));
}

TEST_F(VwoklasherinschrijvenTest, ClearingCleansEveryWizardRunAndTheJob)
{
    TVWOKlasHerinschrijvenForm* scherm = Berekend();
    ASSERT_NE(scherm, nullptr);
    QStringList wizards;
    for (int ll : {cClaes, cPeeters, cWouters, cJacobs})
        wizards << Veld(scherm, ll, "J_INTEGER11");
    const int job = scherm->JobID();
    FJobs.clear();
    scherm->BLeegmaken()->click();
    QStringList verwacht;
    for (const QString& w : std::as_const(wizards))
        verwacht << S("C347:") + w;
    QStringList gekuist = Met(S("C347"));
    std::sort(gekuist.begin(), gekuist.end());
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(gekuist, verwacht);
    EXPECT_EQ(Met(S("C327")), QStringList{S("C327:%1").arg(job)});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID IN (%1, %2)").arg(job).arg(wizards.join(S(", ")))),
              QStringList{S("0")});
    EXPECT_FALSE(scherm->CDSRijen()->Active());
    EXPECT_EQ(scherm->BHoofd()->text(), S("&Ophalen"));
    EXPECT_EQ(scherm->LUBronKlas()->GetLookupID(), -1);
    EXPECT_FALSE(scherm->LUBronKlas()->ReadOnly());
    EXPECT_TRUE(scherm->LUDoelKlas()->ReadOnly());
    // The job id stays for the next fetch.
    EXPECT_EQ(scherm->JobID(), job);
    scherm->LUBronKlas()->SetLookupID(cBron);
    scherm->BHoofd()->click();
    EXPECT_EQ(scherm->JobID(), job);
}

TEST_F(VwoklasherinschrijvenTest, TheDetailsDialogRecomputesTheFeeAndPaidFollowsOnlyWhenItWasTheWhole)
{
    TVWOKlasHerinschrijvenForm* scherm = Opgehaald();
    ASSERT_NE(scherm, nullptr);
    // Before a destination there is only the message.
    ASSERT_TRUE(Naar(scherm, cClaes));
    scherm->DetailsWijzigen();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Gelieve eerst een doel klas te kiezen en de inschrijfgelden te laten berekenen.")});
    FDialogs.Clear();
    scherm->findChild<QPushButton*>(S("BAlles"))->click();
    scherm->LUDoelKlas()->SetLookupID(cDoel);
    scherm->BHoofd()->click();
    ASSERT_TRUE(scherm->BDetails()->isEnabled());

    // Paid equals to pay: both take the new amount, 80 x 1.50.
    ASSERT_TRUE(Naar(scherm, cClaes));
    QString naam;
    Modaldialogs::OnModal<TVWOHerInschrijfDetailsDialog>([&naam](TVWOHerInschrijfDetailsDialog& d) {
        naam = d.EDNaam->text();
        EXPECT_EQ(d.LUTarief->GetLookupID(), cTarief18);
        d.LUTarief->SetLookupID(cTarief210);
        EXPECT_DOUBLE_EQ(d.SETeBetalen->value(), 120.0);
        EXPECT_DOUBLE_EQ(d.SEBetaald->value(), 120.0);
        d.CBBEV->setChecked(true);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    scherm->BDetails()->click();
    EXPECT_EQ(naam, S("Dries Jonckheere"));
    EXPECT_EQ(Veld(scherm, cClaes, "J_CURRENCY2").toDouble(), 120.0);
    EXPECT_EQ(Veld(scherm, cClaes, "J_CURRENCY3").toDouble(), 120.0);
    EXPECT_EQ(Veld(scherm, cClaes, "J_INTEGER5"), S("97801"));
    EXPECT_EQ(Veld(scherm, cClaes, "J_BOOLEAN3"), S("+"));
    ASSERT_TRUE(Naar(scherm, cClaes));
    EXPECT_DOUBLE_EQ(scherm->CDSRijen()->FieldByName(S("J_FLOAT1"))->AsFloat(), 1.5);

    // Paid differs: only to pay changes. Wim's old tariff is not valid on
    // the class start, so "210" is preselected.
    ASSERT_TRUE(Naar(scherm, cWouters));
    Modaldialogs::OnModal<TVWOHerInschrijfDetailsDialog>([](TVWOHerInschrijfDetailsDialog& d) {
        EXPECT_EQ(d.LUTarief->GetLookupID(), cTarief210);
        d.SEBetaald->setValue(30.0);
        d.LUTarief->SetLookupID(cTarief18);
        EXPECT_DOUBLE_EQ(d.SETeBetalen->value(), 128.0);
        EXPECT_DOUBLE_EQ(d.SEBetaald->value(), 30.0);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    scherm->BDetails()->click();
    EXPECT_EQ(Veld(scherm, cWouters, "J_CURRENCY2").toDouble(), 128.0);
    EXPECT_EQ(Veld(scherm, cWouters, "J_CURRENCY3").toDouble(), 30.0);
    EXPECT_FALSE(scherm->CDSTarieven()->Filtered());

    // The corrections reach the wizard run with the enrolment (step 4).
    scherm->BHoofd()->click();
    const QString vwi = Veld(scherm, cClaes, "J_INTEGER8");
    EXPECT_EQ(Rows(S("SELECT VTB_BEDRAG FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = %1").arg(vwi)),
              QStringList{S("120")});
    EXPECT_EQ(Rows(S("SELECT VL_VWOTARIEF_FK FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = %1").arg(vwi)),
              QStringList{S("97801")});
    // Wim on a valid tariff now is enrolled too.
    EXPECT_EQ(Veld(scherm, cWouters, "J_BOOLEAN4"), S("+"));
}

TEST_F(VwoklasherinschrijvenTest, TheBatchPrintsTheProofsFirstAndTheLeaveFormsAsASeparatePile)
{
    TVWOKlasHerinschrijvenForm* scherm = Berekend();
    ASSERT_NE(scherm, nullptr);
    for (int ll : {cClaes, cPeeters}) {
        ASSERT_TRUE(Naar(scherm, ll));
        scherm->CDSRijen()->Edit();
        scherm->CDSRijen()->FieldByName(S("J_BOOLEAN3"))->SetAsString(S("+"));
        scherm->CDSRijen()->Post();
    }
    scherm->BHoofd()->click();
    QStringList afdrukken;
    QStringList params;
    scherm->OnGetPrintParams = [&params](TQumoForm&, QStringList& lijst) { params = lijst; };
    scherm->OnBeforePrint = [&afdrukken, scherm](TQumoForm&, const QString& rapport) {
        afdrukken << rapport + S(":") + scherm->CDSRijen()->FieldByName(S("LL_NAAM"))->AsString();
        return false;
    };
    scherm->CBPrintBEV()->setChecked(true);
    scherm->findChild<QPushButton*>(S("BAfdrukken"))->click();
    EXPECT_EQ(afdrukken, (QStringList{S("Inschrijvingsbewijs:Jonckheere"), S("Aanvraag BEV:Jonckheere"),
                                      S("Inschrijvingsbewijs:Lenaerts"), S("Aanvraag BEV:Lenaerts")}));
    afdrukken.clear();
    scherm->CBBEVApart()->setChecked(true);
    scherm->findChild<QPushButton*>(S("BAfdrukken"))->click();
    EXPECT_EQ(afdrukken, (QStringList{S("Inschrijvingsbewijs:Jonckheere"), S("Inschrijvingsbewijs:Lenaerts"),
                                      S("Aanvraag BEV:Jonckheere"), S("Aanvraag BEV:Lenaerts")}));
    // Only the ticked ones: after the enrolment nobody processed is ticked.
    afdrukken.clear();
    scherm->CBAlleenGeselecteerd()->setChecked(true);
    scherm->findChild<QPushButton*>(S("BAfdrukken"))->click();
    EXPECT_EQ(afdrukken, QStringList());

    // A print outside the batch asks: Cancel prints nothing, No runs the
    // batch, Yes the current row only.
    scherm->CBAlleenGeselecteerd()->setChecked(false);
    scherm->CBPrintBEV()->setChecked(false);
    ASSERT_TRUE(Naar(scherm, cPeeters));
    FDialogs.ExpectQuestion(mrCancel, S("Wenst U de afdruk slechts te maken voor de huidige cursist \"Jonas Lenaerts\" ?"));
    scherm->Print(S("Inschrijvingsbewijs"));
    EXPECT_EQ(afdrukken, QStringList());
    FDialogs.ExpectQuestion(mrNo, S("Om de afdrukken te maken voor alle geselecteerde cursisten"));
    scherm->Print(S("Inschrijvingsbewijs"));
    EXPECT_EQ(afdrukken, (QStringList{S("Inschrijvingsbewijs:Jonckheere"), S("Inschrijvingsbewijs:Lenaerts")}));
    afdrukken.clear();
    ASSERT_TRUE(Naar(scherm, cPeeters));
    FDialogs.ExpectQuestion(mrYes, S("Bij 'Ja' wordt de afdruk alleen voor de huidige cursist gemaakt"));
    scherm->Print(S("Inschrijvingsbewijs"));
    EXPECT_EQ(afdrukken, QStringList{S("Inschrijvingsbewijs:Lenaerts")});

    // The proof of the current row as PDF, with the row's parameters.
    const QString vwi = Veld(scherm, cPeeters, "J_INTEGER8");
    scherm->OnBeforePrint = nullptr;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("bewijs.pdf"));
    FDialogs.ExpectQuestion(mrYes, S("Jonas Lenaerts"));
    scherm->ReportExport(S("Inschrijvingsbewijs"), S("PDF"), pdf, false);
    for (const QString& p : {S("#COPIES=1"), S("isSemester=0"), S("VWI_ID=") + vwi, S("IMV_ID=-1"), S("LL_ID=97412")})
        EXPECT_TRUE(params.contains(p)) << p.toStdString() << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht :
         {"Inschrijvingsbewijs", "Lenaerts Jonas", "056789 Centrum voor Volwassenenonderwijs Heuvelland"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

TEST_F(VwoklasherinschrijvenTest, ThePreferencePageEditsThresholdPaymentMethodAndColours)
{
    TVWOKlasHerinschrijvenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    TVWOKlassikaalHerinschrijvenSettingsFrame frame;
    frame.SetForm(scherm);
    frame.Load();
    EXPECT_EQ(frame.GetTabCaption(), S("Klassikaal herinschrijven"));
    EXPECT_EQ(frame.SEGeslaagd->value(), 60);
    EXPECT_EQ(frame.SEGeslaagd->minimum(), 49);
    EXPECT_EQ(frame.SEGeslaagd->maximum(), 100);
    EXPECT_EQ(frame.Kleuren[TVWOKlasHerinschrijvenForm::kGevolgd], QColor(0, 255, 0));
    EXPECT_FALSE(frame.Modified());
    frame.SEGeslaagd->setValue(70);
    frame.LUBetaalwijze->SetLookupID(cContant);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_EQ(scherm->Drempel(), 70);
    EXPECT_EQ(scherm->StandaardBetaalwijze(), cContant);
    EXPECT_FALSE(frame.Modified());
    // The threshold travels with the fetch.
    scherm->LUBronKlas()->SetLookupID(cBron);
    scherm->LUBetaalwijze()->SetLookupID(cContant);
    scherm->BHoofd()->click();
    EXPECT_EQ(Met(S("P327")).value(0), S("P327:97101,97901,-1,0,0,2026-06-25,70"));
    // With 70 Jonas' 64 still passes: his result is "Geslaagd".
    EXPECT_EQ(Veld(scherm, cPeeters, "J_BOOLEAN2"), S("+"));
}

TEST_F(VwoklasherinschrijvenTest, TheJobRefusesAStepWithoutDestinationAndBadData)
{
    TVWOKlasHerinschrijvenForm* scherm = Opgehaald();
    ASSERT_NE(scherm, nullptr);
    const int job = scherm->JobID();
    EXPECT_THROW(FServer.Session()->ExecuteJob(327, job, TQumoForm::CreateJobData({cBron, cContant, -1, 2, 0,
                                                                                   QDate(2026, 6, 25), 60})),
                 EQumoError);
    EXPECT_THROW(FServer.Session()->ExecuteJob(327, job, TQumoForm::CreateJobData({cBron, cContant})), EQumoError);
    EXPECT_THROW(FServer.Session()->ExecuteJob(327, job, TQumoForm::CreateJobData({cBron, cContant, cDoel, 9, 0,
                                                                                   QDate(2026, 6, 25), 60})),
                 EQumoError);
}

} // namespace

namespace {

TEST_F(VwoklasherinschrijvenTest, TheLeaveFormAndTheOverviewPrintTheRun)
{
    TVWOKlasHerinschrijvenForm* scherm = Berekend();
    ASSERT_NE(scherm, nullptr);
    scherm->BHoofd()->click();
    QTemporaryDir dir;
    // The leave form of Dries' new enrolment: its career in Spanish.
    ASSERT_TRUE(Naar(scherm, cClaes));
    const QString bev = dir.filePath(S("bev.pdf"));
    FDialogs.ExpectQuestion(mrYes, S("Dries Jonckheere"));
    scherm->ReportExport(S("Aanvraag BEV"), S("PDF"), bev, false);
    const QString verlof = Pdftext::Text(bev);
    EXPECT_TRUE(verlof.contains(S("12/09/2026"))) << verlof.toStdString();
    // The overview lists every row with its result and error, no question.
    const QString pdf = dir.filePath(S("overzicht.pdf"));
    scherm->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Overzicht klassikaal herinschrijven", "Jonckheere Dries", "Nijs Wim", "Quintelier Amber",
                                 "De cursist is al ingeschreven in deze klas.", "Tarief is niet geldig op 12/09/2026"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    EXPECT_EQ(FDialogs.PendingAnswers(), 0);
}

TEST_F(VwoklasherinschrijvenTest, TheClassWiseInstitutionListOpensTheReEnrolmentThroughItsLink)
{
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOInstellingKlasHulpschermenForm"), nullptr); });
    auto* lijst = dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(form);
    ASSERT_NE(lijst, nullptr);
    QStringList links;
    for (const TQumoFormLink& link : lijst->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_TRUE(links.contains(S("Herinschrijven=TVWOKlasHerinschrijvenForm"))) << links.join(u',').toStdString();
    EXPECT_TRUE(links.contains(S("Klas herverdelen=TVWOKlasHerverdelenForm"))) << links.join(u',').toStdString();
    // Only the screens a module registered are offered.
    QStringList aangeboden;
    for (const TQumoFormLink* link : lijst->OfferedFormLinks())
        aangeboden << link->Name;
    EXPECT_TRUE(aangeboden.contains(S("Herinschrijven"))) << aangeboden.join(u',').toStdString();
    EXPECT_TRUE(aangeboden.contains(S("Klas herverdelen"))) << aangeboden.join(u',').toStdString();
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cHeuvelland));
    lijst->show();
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = lijst->OpenFormLink(S("Herinschrijven")); });
    auto* scherm = dynamic_cast<TVWOKlasHerinschrijvenForm*>(geopend);
    ASSERT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(scherm->CDSBronKlassen()->Locate(S("VWK_ID"), cBron));
}

} // namespace

namespace {

TEST_F(VwoklasherinschrijvenTest, TheFollowedUnitCheckRunsStepThreeAndAgainOnEveryNewDestination)
{
    TVWOKlasHerinschrijvenForm* scherm = Opgehaald();
    ASSERT_NE(scherm, nullptr);
    EXPECT_FALSE(scherm->BControleGevolgd()->isVisible());
    EXPECT_FALSE(scherm->BControleGevolgd()->isEnabled());
    scherm->LUDoelKlas()->SetLookupID(cDoel);
    EXPECT_EQ(Met(S("E327")), QStringList());
    ASSERT_TRUE(scherm->BControleGevolgd()->isEnabled());
    scherm->BControleGevolgd()->click();
    EXPECT_EQ(Met(S("E327")), QStringList{S("E327:97101,97901,97102,3,0,2026-06-25,60")});
    // Dries passed the module, Amber follows it still.
    EXPECT_EQ(Veld(scherm, cClaes, "J_INTEGER12"), S("1"));
    EXPECT_EQ(Veld(scherm, cJacobs, "J_INTEGER12"), S("1"));
    scherm->LUDoelKlas()->SetLookupID(-1);
    scherm->LUDoelKlas()->SetLookupID(cDoel);
    EXPECT_EQ(Met(S("E327")).size(), 2);
}

// Closing the screen cleans its job-327 run once (the framework's job guard)
// and every row's job-347 run (the screen itself).
TEST_F(VwoklasherinschrijvenTest, ClosingTheScreenCleansTheRunAndEveryWizardRun)
{
    TVWOKlasHerinschrijvenForm* scherm = Berekend();
    ASSERT_NE(scherm, nullptr);
    QStringList wizards;
    for (int ll : {cClaes, cPeeters, cWouters, cJacobs})
        wizards << S("C347:") + Veld(scherm, ll, "J_INTEGER11");
    const int job = scherm->JobID();
    FJobs.clear();
    delete scherm;
    EXPECT_EQ(Met(S("C327")), QStringList{S("C327:%1").arg(job)});
    QStringList gekuist = Met(S("C347"));
    std::sort(gekuist.begin(), gekuist.end());
    std::sort(wizards.begin(), wizards.end());
    EXPECT_EQ(gekuist, wizards);
}

TEST_F(VwoklasherinschrijvenTest, AnotherInstitutionClearsTheRun)
{
    TVWOKlasHerinschrijvenForm* scherm = Opgehaald();
    ASSERT_NE(scherm, nullptr);
    const int job = scherm->JobID();
    FJobs.clear();
    TDataSet* master = scherm->MasterBrowserSource()->DataSet();
    master->First();
    if (master->FieldByName(S("IS_ID"))->AsInteger() == cHeuvelland)
        master->Next();
    ASSERT_NE(master->FieldByName(S("IS_ID"))->AsInteger(), cHeuvelland);
    EXPECT_FALSE(scherm->CDSRijen()->Active());
    EXPECT_TRUE(Met(S("C327")).contains(S("C327:%1").arg(job)));
    EXPECT_EQ(Met(S("C347")).size(), 4);
    EXPECT_EQ(scherm->BHoofd()->text(), S("&Ophalen"));
    EXPECT_FALSE(scherm->CDSBronKlassen()->Locate(S("VWK_ID"), cBron));
}

} // namespace

namespace {

TEST_F(VwoklasherinschrijvenTest, TheParticipantInstitutionListOffersTheAuxiliaryScreensThatExist)
{
    TQumoForm* form = nullptr;
    Qumodlg::RunAction(
        [&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOInstellingCursistHulpschermenForm"), nullptr); });
    auto* lijst = dynamic_cast<TQumoDBForm*>(form);
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("VWO Hulpschermen: Lijst instellingen"));
    QStringList aangeboden;
    for (const TQumoFormLink* link : lijst->OfferedFormLinks())
        aangeboden << link->Name;
    EXPECT_EQ(aangeboden, (QStringList{S("Kasverslag bekijken en invullen"), S("Wachtlijsten"),
                                       S("Verwerken afwezigheden"), S("Toekennen studiebewijzen per opleiding"),
                                       S("Verzamelstaat opleidingscheques"), S("Verificatiescherm")}));
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cHeuvelland));
    lijst->show();
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = lijst->OpenFormLink(S("Wachtlijsten")); });
    ASSERT_NE(geopend, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(geopend->ClassName(), S("TVWOVerwerkWachtlijstForm"));
}

} // namespace
