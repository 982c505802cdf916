// The check of administrative tasks, opened from the menu "VWO" on the demo
// centre (CVO Zonnedal) for the autumn of 2029 (the training
// "Voorvereisten"), and on Heuvelland for the certificates: each check's
// provider and parameters as the screen hands them to the server and the
// rows it gets back, the free places computed, the certificate filter with
// and without evaluation codes, and Ophalen refused for a range that ends
// before it starts.

#include "Adultcoursestest.h"
#include "Frmvwocontrolescherm.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int cCentrum = 7701;
constexpr int cHeuvelland = 95301;

class VwocontroleschermTest : public TAdultcoursesTest
{
protected:
    VwocontroleschermTest() : TAdultcoursesTest("VwocontroleschermTest") {}

    TVWOControleSchermForm* Open(int instelling, const QDate& van, const QDate& tot)
    {
        auto* form = OpenFromMenu<TVWOControleSchermForm>();
        if (!form)
            return nullptr;
        auto* lookup = form->findChild<TQumoLookupEdit*>(S("LEInstelling"));
        if (lookup->GetLookupID() != instelling)
            lookup->SetLookupID(instelling);
        form->findChild<TQumoDBDateEdit*>(S("DEVan"))->SetDate(van);
        form->findChild<TQumoDBDateEdit*>(S("DETot"))->SetDate(tot);
        return form;
    }

    TVWOControleSchermForm* Herfst() { return Open(cCentrum, QDate(2029, 9, 1), QDate(2030, 1, 31)); }

    // Runs check `controle` and returns its list; the screen back at its start after.
    static TQumoClientDataSet* Controleer(TVWOControleSchermForm* form, int controle)
    {
        if (Enabled(form, "ACancel"))
            form->Leegmaken();
        form->findChild<QComboBox*>(S("CBControle"))->setCurrentIndex(controle);
        Trigger(form, "AOphalen");
        return form->Lijst(controle);
    }

    static QVariant Param(TQumoClientDataSet* lijst, const char* naam)
    {
        return lijst->ParamByName(S(naam))->Value();
    }
};

TEST_F(VwocontroleschermTest, EachCheckGetsItsParametersAndRows)
{
    auto* form = Herfst();
    ASSERT_NE(form, nullptr);
    auto* combo = form->findChild<QComboBox*>(S("CBControle"));
    ASSERT_EQ(combo->count(), 9);
    EXPECT_EQ(combo->itemText(6), S("Lessen met dubbel geboekte lokalen"));

    // 0: with "Open klassen negeren" max is 1; the distance lesson of 17
    // September counts until "Afstands-lesmomenten weglaten" is checked.
    form->findChild<QCheckBox*>(S("CKOpenKlassen"))->setChecked(true);
    TQumoClientDataSet* lessen = Controleer(form, TVWOControleSchermForm::kZonderParticipaties);
    EXPECT_EQ(lessen->ProvName(), S("DSPVWOSelectKlassenZonderParticipaties"));
    EXPECT_EQ(Param(lessen, "max").toInt(), 1);
    EXPECT_EQ(Param(lessen, "min").toInt(), 0);
    EXPECT_EQ(Param(lessen, "ignoreAfstandslessen").toInt(), 1);
    EXPECT_EQ(Param(lessen, "begindatum").toDate(), QDate(2029, 9, 1));
    EXPECT_EQ(Waarden(*lessen, "VWL_ID"), (QStringList{S("92891"), S("92893")}));
    EXPECT_EQ(lessen->FieldByName(S("LOOPBANEN"))->AsInteger(), 2);
    EXPECT_EQ(lessen->FieldByName(S("PARTICIPATIES"))->DisplayLabel(), S("Aantal Participaties"));
    form->findChild<QCheckBox*>(S("CKOpenKlassen"))->setChecked(false);
    form->findChild<QCheckBox*>(S("CKAfstand"))->setChecked(true);
    lessen = Controleer(form, TVWOControleSchermForm::kZonderParticipaties);
    EXPECT_EQ(Param(lessen, "max").toInt(), 1000000);
    EXPECT_EQ(Param(lessen, "ignoreAfstandslessen").toInt(), 0);
    EXPECT_EQ(Waarden(*lessen, "VWL_ID"), (QStringList{S("92891")}));

    // 1 and 2: classes without points, the admission test without a result.
    EXPECT_EQ(Waarden(*Controleer(form, TVWOControleSchermForm::kZonderPunten), "VWK_CODE"),
              (QStringList{S("VVB-DO"), S("VVB-MA"), S("VVC-DI")}));
    TQumoClientDataSet* proef = Controleer(form, TVWOControleSchermForm::kZonderToelatingsproef);
    EXPECT_EQ(Waarden(*proef, "LL_NAAM"), (QStringList{S("Michiels")}));
    EXPECT_EQ(proef->FieldByName(S("VWK_CODE"))->DisplayLabel(), S("Klas code"));

    // 4: 12 in the number box; 20 places and 15 participants leave 5.
    form->findChild<QSpinBox*>(S("SEAantal"))->setValue(12);
    TQumoClientDataSet* weinig = Controleer(form, TVWOControleSchermForm::kAantalCursisten);
    EXPECT_EQ(Param(weinig, "aantal").toInt(), 12);
    EXPECT_FALSE(Waarden(*weinig, "VWK_CODE").contains(S("VVC-DI")));
    EXPECT_TRUE(Waarden(*weinig, "VWK_CODE").contains(S("VVB-MA")));
    form->findChild<QSpinBox*>(S("SEAantal"))->setValue(6);
    TQumoClientDataSet* vrij = Controleer(form, TVWOControleSchermForm::kVrijePlaatsen);
    EXPECT_EQ(Param(vrij, "aantal").toInt(), 6);
    ASSERT_EQ(Waarden(*vrij, "VWK_CODE"), (QStringList{S("VVC-DI")}));
    EXPECT_EQ(vrij->FieldByName(S("VrijePlaatsen"))->AsInteger(), 5);
    EXPECT_EQ(vrij->FieldByName(S("VrijePlaatsen"))->DisplayLabel(), S("Vrije plaatsen"));

    // 6 and 7: room S101 and teacher 3 booked twice on 10 September.
    form->findChild<QCheckBox*>(S("CKAfwijkend"))->setChecked(true);
    TQumoClientDataSet* lokalen = Controleer(form, TVWOControleSchermForm::kDubbeleLokalen);
    EXPECT_EQ(Param(lokalen, "ToonenkelUurAfwijking").toString(), S("+"));
    EXPECT_EQ(Waarden(*lokalen, "LK_CODE"), (QStringList{S("S101")}));
    EXPECT_EQ(Waarden(*lokalen, "KLASCODE2"), (QStringList{S("VVB-DO")}));
    EXPECT_FALSE(form->findChild<QWidget*>(S("PNFilter"))->isVisible() && form->isVisible());
    TQumoClientDataSet* lesgevers = Controleer(form, TVWOControleSchermForm::kDubbeleLesgevers);
    EXPECT_EQ(Waarden(*lesgevers, "KLASCODE1"), (QStringList{S("VVB-MA")}));
    EXPECT_EQ(lesgevers->FieldByName(S("VAN2"))->DisplayLabel(), S("Klas2 lesuur van"));
}

TEST_F(VwocontroleschermTest, ARangeEndingBeforeItStartsKeepsOphalenDisabled)
{
    auto* form = Open(cCentrum, QDate(2029, 9, 1), QDate(2029, 8, 31));
    ASSERT_NE(form, nullptr);
    form->findChild<QComboBox*>(S("CBControle"))->setCurrentIndex(TVWOControleSchermForm::kZonderPunten);
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    form->findChild<TQumoDBDateEdit*>(S("DETot"))->SetDate(QDate(2029, 9, 1));
    EXPECT_TRUE(Enabled(form, "AOphalen"));
    // The label of the range follows the check.
    EXPECT_EQ(form->findChild<QLabel*>(S("LVan"))->text(), S("Klassen &van"));
    form->findChild<QComboBox*>(S("CBControle"))->setCurrentIndex(TVWOControleSchermForm::kVrijePlaatsen);
    EXPECT_EQ(form->findChild<QLabel*>(S("LVan"))->text(), S("Startdatum &van"));
}

TEST_F(VwocontroleschermTest, TheCertificatesCheckFiltersOnTheEvaluationResult)
{
    // Class VVA-2020 ended in June 2020: Michiels passed, Nijs has "?".
    auto* form = Open(cCentrum, QDate(2020, 1, 1), QDate(2020, 6, 30));
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = Controleer(form, TVWOControleSchermForm::kZonderStudiebewijs);
    EXPECT_EQ(form->CertificaatFilter(), S("(VWA_TYPE = 'VWER') AND (VWA_Extra = 'GESLAAGD')"));
    EXPECT_TRUE(Param(lijst, "serverdatum").toDate().isValid());
    const auto klas = [](TDataSet& ds) {
        QStringList namen;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName(S("VWK_CODE"))->AsString() == QLatin1String("VVA-2020"))
                namen << ds.FieldByName(S("LL_NAAM"))->AsString();
        return namen;
    };
    EXPECT_EQ(klas(*lijst), (QStringList{S("Michiels")}));
    form->findChild<QCheckBox*>(S("CKZonderEvaluatiecode"))->setChecked(true);
    lijst = Controleer(form, TVWOControleSchermForm::kZonderStudiebewijs);
    EXPECT_EQ(form->CertificaatFilter(),
              S("(VWA_TYPE = 'VWER') AND ((VWA_Extra = 'GESLAAGD') OR (VWA_Extra = '?'))"));
    EXPECT_EQ(klas(*lijst), (QStringList{S("Michiels"), S("Nijs")}));
    // 8: only the known result waits for the committee's approval.
    EXPECT_EQ(klas(*Controleer(form, TVWOControleSchermForm::kZonderGoedkeuring)), (QStringList{S("Michiels")}));
    lijst = Controleer(form, TVWOControleSchermForm::kZonderStudiebewijs);
    // The training filter joins the base filter.
    auto* opleiding = form->findChild<TQumoLookupEdit*>(S("LEOpleiding"));
    opleiding->SetLookupID(92891);
    EXPECT_EQ(lijst->Filter(), form->CertificaatFilter() + S(" AND VO_ID = 92891"));
    opleiding->SetLookupID(-1);
    EXPECT_EQ(lijst->Filter(), form->CertificaatFilter());
}

} // namespace
