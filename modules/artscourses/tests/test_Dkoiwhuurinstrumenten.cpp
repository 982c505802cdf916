// The rental page of the enrolment wizards on the demo school: Ella, who
// rented a violin last school year, comes back for piano in the new-decree
// wizard opened from its menu entry; only her rental due on 30 June and not
// returned is offered, its extension proposes dates and rent, the same
// instrument cannot be extended twice, the total reaches the payments page
// and the commit stores the rental and closes the old one. The rules
// without widgets.

#include "Dkoiwhuurregels.h"
#include "Dlgdkoiwbetalingoplchk.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Fradkoiwbetalingennd.h"
#include "Fradkoiwhuurinstrumentennd.h"
#include "Fradkoiwinschrijvinglog.h"
#include "Fradkoiwklasnd.h"
#include "Fradkoiwleerjaar.h"
#include "Fradkoiwleerlingnd.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "adultcourses/Cursoudemodulejobs.h"
#include "artscourses/Dkocapaciteitjobs.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;

constexpr int cKunstacademie = 7702;
constexpr int cPianoJaar2 = 17411; // Ella has the first year already
constexpr int cElla = 13;
constexpr int cViool = 14001;

TEST(Dkoiwhuurregels, OnlyRentalsDueOnThirtyJuneAndNotReturnedAreExtended)
{
    const QDate start(2026, 9, 1);
    EXPECT_TRUE(Dkoiwhuurregels::TeVerlengen(QDate(2026, 6, 30), QDate(), start));
    EXPECT_FALSE(Dkoiwhuurregels::TeVerlengen(QDate(2026, 6, 30), QDate(2026, 6, 20), start));
    EXPECT_FALSE(Dkoiwhuurregels::TeVerlengen(QDate(2026, 5, 31), QDate(), start));
    EXPECT_FALSE(Dkoiwhuurregels::TeVerlengen(QDate(2025, 6, 30), QDate(), start));
    EXPECT_FALSE(Dkoiwhuurregels::TeVerlengen(QDate(2026, 6, 30), QDate(), QDate()));

    TDKOHuurInstrumenten huur;
    TDKOHuurInstrument* h = huur.Add();
    h->Instrument()->SetID(5);
    h->SetHuurgeld(Currency(25));
    h->SetWaarborg(Currency(50));
    EXPECT_TRUE(Dkoiwhuurregels::AlVerlengd(huur, 5));
    EXPECT_FALSE(Dkoiwhuurregels::AlVerlengd(huur, 6));
    EXPECT_EQ(Dkoiwhuurregels::Totaal(huur), Currency(75));
}

class DkoiwhuurinstrumentenTest : public TModuleTest
{
protected:
    DkoiwhuurinstrumentenTest() : TModuleTest("DkoiwhuurinstrumentenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Cursoudemodulejobs::RegisterCursoudemoduleJobs(FServer.Server());
        Dkocapaciteitjobs::RegisterDkocapaciteitJobs(FServer.Server());
        // Beside the demo's violin: a cello returned early, a flute due on
        // another day, and an instrument of no institution due on 30 June.
        Exec(S("INSERT INTO DKOINSTRUMENT (DKI_ID, DKI_INSTELLING_FK, DKI_NAAM, DKI_INSTRUMENTNUMMER, DKI_HUURGELD) "
               "VALUES (30791, NULL, 'Altviool', 'A-1', 300000)"));
        Exec(S("INSERT INTO DKOHUURINSTRUMENT (DHI_ID, DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, "
               "DHI_DATUMINLEVERING, DHI_DATUMINGELEVERD, DHI_HUURGELD, DHI_BETAALD) VALUES "
               "(30791, 14011, 14002, '2025-09-01', '2026-06-30', '2026-03-01', 400000, '+'), "
               "(30792, 14011, 14003, '2025-09-01', '2026-05-31', NULL, 300000, '+'), "
               "(30793, 14011, 30791, '2025-09-01', '2026-06-30', NULL, 300000, '+')"));
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_NISCODE, "
               "GM_RECORDTYPE) VALUES (0, '0000', 'Onbekend', 'Onbekend', '00000', 'S')"));
        LoadModule("artscourses");
    }

    void Volgende()
    {
        Wizard().UpdateActions();
        Trigger(FForm, "ANext");
    }

    TDKOInschrijfWizardBaseFrame& Wizard() { return *FForm->Wizard(); }

    // Ella from the wizard's menu entry, piano on page 2, the class and
    // courses pages passed: the rental page.
    TDKOHuurInstrumentenNDFrame* NaarHuur()
    {
        FForm = OpenFromMenu<TDKOInschrijfWizardNDForm>();
        if (!FForm)
            return nullptr;
        FForm->SetleerlingID(cElla);
        FForm->StartWizard();
        // What the demo's record of Ella lacks: her birth place and
        // nationality; her street has no municipality of the list, so it goes.
        auto* p = dynamic_cast<TInsLeerlingNDFrame*>(Wizard().PaginaVan(TRol::rLeerling));
        if (!p)
            return nullptr;
        p->SCGebGemeente->SetLookupID(0);
        p->LENationaliteit->SetLookupID(1);
        p->EStraat->clear();
        Volgende();
        auto* keuze = dynamic_cast<TDKOIWLeerjaarFrame*>(Wizard().PaginaVan(TRol::rKeuze));
        if (!keuze || Wizard().HuidigePagina() != 2) {
            ADD_FAILURE() << "page 2: " << FDialogs.Texts().join(u'|').toStdString();
            return nullptr;
        }
        for (QRadioButton* knop : std::as_const(keuze->RBDomein))
            if (knop->text() == S("Muziek"))
                knop->click();
        keuze->BToonDomeinOpl->click();
        keuze->BShowLeerjaren->click();
        if (!keuze->CDSLeerjaren->Active() || !keuze->CDSLeerjaren->Locate(S("AG_ID"), cPianoJaar2)) {
            ADD_FAILURE() << "piano, second year: " << FDialogs.Texts().join(u'|').toStdString();
            return nullptr;
        }
        Volgende();
        auto* klas = dynamic_cast<TDKOKlasNDFrame*>(Wizard().PaginaVan(TRol::rKlas));
        for (int i = 0; klas && i < 5 && !klas->GetNextOK(); ++i) {
            klas->CDSKlassen->Last();
            klas->UpdateButtons();
            klas->BBevestiging->click();
        }
        Volgende();
        Wizard().Optie()->Onderwijsbehoeften()->SetID(30509);
        Volgende();
        EXPECT_EQ(Wizard().HuidigePagina(), 5) << FDialogs.Texts().join(u'|').toStdString();
        FDialogs.Clear();
        return dynamic_cast<TDKOHuurInstrumentenNDFrame*>(Wizard().PaginaVan(TRol::rHuur));
    }

    QStringList Rij(QTableWidget* grid, int rij)
    {
        QStringList cellen;
        for (int k = 0; k < grid->columnCount(); ++k)
            cellen << (grid->item(rij, k) ? grid->item(rij, k)->text() : QString());
        return cellen;
    }

    TDKOInschrijfWizardNDForm* FForm = nullptr;
};

TEST_F(DkoiwhuurinstrumentenTest, ARentalOfLastYearIsExtendedPaidAndStored)
{
    TDKOHuurInstrumentenNDFrame* p = NaarHuur();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PTitle->text(), S("Leerling inschrijven stap 5  -  Huur instrumenten"));
    EXPECT_EQ(Wizard().BNext->text(), S("Naar betalingen"));
    // The violin due on 30 June and the instrument of no institution; not
    // the returned cello nor the flute due on another day.
    QList<int> aangeboden;
    for (p->CDSHuurInstrumenten->First(); !p->CDSHuurInstrumenten->Eof(); p->CDSHuurInstrumenten->Next())
        aangeboden << p->CDSHuurInstrumenten->FieldByName(S("DHI_ID"))->AsInteger();
    EXPECT_EQ(aangeboden, (QList<int>{14001, 30793}));
    EXPECT_EQ(p->GVerlengdInstrumenten->rowCount(), 1);
    EXPECT_EQ(p->GVerlengdInstrumenten->horizontalHeaderItem(8)->text(), S("Nummer instrument"));

    // Leaving without extensions asks; No stays.
    FDialogs.ExpectQuestion(mrNo, S("Er zijn geen verlengingen ingegeven. Toch verdergaan?"));
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 5);

    // The violin: the proposed dates and rent, no deposit or extra.
    ASSERT_TRUE(p->CDSHuurInstrumenten->Locate(S("DHI_ID"), 14001));
    ASSERT_TRUE(p->BVerlengen->isEnabled());
    EXPECT_FALSE(p->BSave->isEnabled());
    p->BVerlengen->click();
    const QDate start = Sysutils::DateTimeToQDate(Wizard().Inschrijving()->Van());
    EXPECT_EQ(p->EDatumOntlening->Date(), start);
    EXPECT_EQ(p->EDatuminlevering->Date(), QDate(2027, 6, 30));
    EXPECT_EQ(p->EHuurgeld->text(), S("25,00"));
    EXPECT_TRUE(p->EWaarborg->text().isEmpty());
    EXPECT_TRUE(p->CBBetaald->isChecked());
    EXPECT_EQ(p->LSoort->text(), S("Viool"));
    EXPECT_EQ(p->LNaam->text(), S("Viool 3/4"));
    ASSERT_TRUE(p->BSave->isEnabled());
    p->EWaarborg->setText(S("50"));
    p->EExtrabedrag->setText(S("0"));
    p->BSave->click();
    EXPECT_EQ(Rij(p->GVerlengdInstrumenten, 0),
              (QStringList{S("Viool"), S("Viool 3/4"), Sysutils::DateToStr(Sysutils::QDateToDateTime(start)),
                           Sysutils::DateToStr(Sysutils::QDateToDateTime(QDate(2027, 6, 30))), S("25,00"), S("50,00"),
                           S("0,00"), S("Ja"), S("V-034")}));
    EXPECT_EQ(p->getHuurgeld(), Currency(75));
    // The same violin cannot be extended twice.
    EXPECT_FALSE(p->BVerlengen->isEnabled());
    EXPECT_FALSE(p->EHuurgeld->isEnabled());

    // An instrument that is not among the institution's gets no number.
    ASSERT_TRUE(p->CDSHuurInstrumenten->Locate(S("DHI_ID"), 30793));
    ASSERT_TRUE(p->BVerlengen->isEnabled());
    p->BVerlengen->click();
    // No tariff to propose: the rent box keeps its text.
    EXPECT_EQ(p->EHuurgeld->text(), S("25,00"));
    p->EHuurgeld->setText(S("30"));
    p->EWaarborg->clear();
    p->BSave->click();
    EXPECT_EQ(p->getHuurgeld(), Currency(75 + 30));
    const TDKOHuurInstrumenten& huur = *Wizard().CurrentLeerling()->HuurInstrumenten();
    ASSERT_EQ(huur.Count(), 2);
    EXPECT_EQ(huur.GetHuurInstrument(1)->Instrument()->ID(), -1);
    EXPECT_TRUE(huur.GetHuurInstrument(1)->Instrumentnummer().isEmpty());
    EXPECT_EQ(huur.GetHuurInstrument(0)->Instrumentnummer(), S("V-034"));
    EXPECT_EQ(huur.GetHuurInstrument(0)->HuurinstrumentID(), 14001);
    // Removing the second one again.
    p->GVerlengdInstrumenten->setCurrentCell(1, 0);
    p->BVerwijderen->click();
    EXPECT_EQ(huur.Count(), 1);
    EXPECT_EQ(p->getHuurgeld(), Currency(75));

    // The payments page receives the rent.
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 6) << FDialogs.Texts().join(u'|').toStdString();
    auto* b = dynamic_cast<TDKOBetalingenNDFrame*>(Wizard().PaginaVan(TRol::rBetalingen));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->FHuurgeld, Currency(75));
    Modaldialogs::OnModal<TDKOIWbetalingOplChequeDialog>([](TDKOIWbetalingOplChequeDialog& d) {
        d.RB10->click();
        d.EAantal->setValue(1);
        d.ENummer->setText(S("OC-2"));
        d.ButOK->click();
    });
    b->findChild<QPushButton*>(S("BOpleidingscheques"))->click();
    FDialogs.Clear();
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 7) << FDialogs.Texts().join(u'|').toStdString();
    Wizard().BevestigingRol().SetStandaardPrint(false);
    if (auto* cb = Wizard().PaginaVan(TRol::rBevestiging)->findChild<QCheckBox*>(S("CBInschrijfingsfiche")))
        if (cb->isChecked())
            cb->click();
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 8);
    auto* uit = dynamic_cast<TDKOInschrijvingLogNDFrame*>(Wizard().PaginaVan(TRol::rExecute));
    ASSERT_NE(uit, nullptr);
    EXPECT_TRUE(uit->PAllesCorrect->isVisibleTo(uit)) << uit->MLog->toPlainText().toStdString();
    const int ins = Wizard().Inschrijving()->ID();
    EXPECT_EQ(Rows(S("SELECT DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, DHI_DATUMINLEVERING, DHI_HUURGELD, DHI_WAARBORG, "
                     "DHI_EXTRABEDRAG, DHI_BETAALD FROM DKOHUURINSTRUMENT WHERE DHI_INUIT_FK = %1")
                       .arg(ins)),
              QStringList{S("14001|%1|2027-06-30|250000|500000|0|+").arg(start.toString(Qt::ISODate))});
    EXPECT_EQ(Value(S("SELECT DHI_DATUMINGELEVERD FROM DKOHUURINSTRUMENT WHERE DHI_ID = 14001")).toString(),
              start.addDays(-1).toString(Qt::ISODate));
}

} // namespace
