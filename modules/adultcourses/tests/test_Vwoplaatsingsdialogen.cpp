// The choices asked before refusing HVN registrations or setting the
// placement status of HVN placements: when OK may be pressed, the date
// checks and the date label of the stop statuses.

#include "Dlgvwoplaatsingen.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The first id is chosen from the VWPW list of refusal types, the other four from the VWPS list of
// statuses. PrepareServer does not add them, so the test database must already hold them.
constexpr int cGeenAanbod = 94801;
constexpr int cGereserveerd = 94803;
constexpr int cToegewezen = 94804;
constexpr int cNietToegewezen = 94805;
constexpr int cNietIngeschreven = 94807;

// Owns the look-up data behind the dialogs under test. The dialogs are locals of the test bodies,
// so they are gone before the lists they point to.
class VwoplaatsingsdialogenTest : public TModuleTest
{
protected:
    VwoplaatsingsdialogenTest() : TModuleTest("VwoplaatsingsdialogenTest") {}

    void PrepareServer() override
    {
        // The refusal test picks this row by its id to see that a "?" entry keeps OK disabled.
        FServer.Session()->Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
                                  "(99190, 'VWPW', '?', 'Niet ingevuld')"));
    }

    // Opens the parameter list of one type and returns its data source. The fixture keeps
    // ownership, and the unique_ptrs keep the returned pointer valid when a later call makes the
    // vectors grow.
    TDataSource* Lijst(const char* type)
    {
        FLijsten.push_back(std::make_unique<TQumoClientDataSet>(S("DSPSelectVWOParamsForCDS"), FDM->GetConnection()));
        TQumoClientDataSet* lijst = FLijsten.back().get();
        lijst->FetchParams();
        lijst->ParamByName(S("P_TYPE"))->SetValue(QString::fromLatin1(type));
        lijst->Open();
        FBronnen.push_back(std::make_unique<TDataSource>(lijst));
        return FBronnen.back().get();
    }

    // Presses OK; the error it shows, empty when it closed.
    QString OK(TQumoDlg& dialoog, QPushButton* ok)
    {
        // The count before the click tells a new message from one left by an earlier press. A
        // disabled button ignores click(), which gives an empty text too, so callers also check
        // the button or result().
        const int voor = FDialogs.Count();
        ok->click();
        return FDialogs.Count() > voor ? FDialogs.Last().Text : QString();
    }

    std::vector<std::unique_ptr<TQumoClientDataSet>> FLijsten;
    // Declared after FLijsten and so destroyed first: a data source never outlives its dataset.
    std::vector<std::unique_ptr<TDataSource>> FBronnen;
};

} // namespace

TEST_F(VwoplaatsingsdialogenTest, ARefusalNeedsADateAndATypeOtherThanTheDefaultAndNoFutureDate)
{
    TVWOPlaatsingsWeigeringDialoog dialoog;
    dialoog.FDSType = Lijst("VWPW");
    // With the date filled from the start, the type is what holds OK back in the first checks.
    dialoog.FConclusieDatum = QDate::currentDate();
    dialoog.FStandaardType = 94802;
    dialoog.SetAantalAanmeldingen(3);
    dialoog.show();
    EXPECT_EQ(dialoog.Aantal()->text(), S("3"));
    // The look-up lists code and description.
    QStringList kolommen;
    TDataSet* types = dialoog.Type()->LookupDataSet();
    for (int i = 0; i < types->FieldCount(); ++i)
        if (types->Fields(i)->Visible())
            kolommen << types->Fields(i)->FieldName() + S("=") + types->Fields(i)->DisplayLabel();
    EXPECT_EQ(kolommen, (QStringList{S("P_CODE=Code"), S("P_OMSCHRIJVING=Omschrijving")}));
    EXPECT_FALSE(dialoog.BOK()->isEnabled());
    dialoog.Type()->SetLookupID(99190);
    EXPECT_FALSE(dialoog.BOK()->isEnabled()) << "the \"?\" entry";
    dialoog.Type()->SetLookupID(94802);
    EXPECT_FALSE(dialoog.BOK()->isEnabled()) << "the default entry";
    dialoog.Type()->SetLookupID(cGeenAanbod);
    EXPECT_TRUE(dialoog.BOK()->isEnabled());
    Typing::Type(dialoog.Datum(), QString());
    EXPECT_FALSE(dialoog.BOK()->isEnabled()) << "no date";
    // Tomorrow leaves the button enabled; the date is judged at the press.
    Typing::Type(dialoog.Datum(), QDate::currentDate().addDays(1).toString(S("dd/MM/yyyy")));
    EXPECT_EQ(OK(dialoog, dialoog.BOK()), S("Conclusiedatum mag niet in de toekomst vallen"));
    dialoog.FAanmeldDatum = QDate::currentDate();
    Typing::Type(dialoog.Datum(), QDate::currentDate().addDays(-1).toString(S("dd/MM/yyyy")));
    EXPECT_EQ(OK(dialoog, dialoog.BOK()), S("Aanmelddatum mag niet na de conclusiedatum vallen."));
    // Today is both the registration date and the latest date allowed, so both bounds are
    // inclusive.
    Typing::Type(dialoog.Datum(), QDate::currentDate().toString(S("dd/MM/yyyy")));
    EXPECT_EQ(OK(dialoog, dialoog.BOK()), QString());
    EXPECT_EQ(dialoog.result(), 1);
    EXPECT_EQ(dialoog.FTypeWeigering, cGeenAanbod);
    EXPECT_EQ(dialoog.FConclusieDatum, QDate::currentDate());
}

TEST_F(VwoplaatsingsdialogenTest, TheStatusDatesAsTheStatusAsks)
{
    struct TGeval
    {
        int Status;
        int Dagen; // from today; 999: no date
        const char* Label;
        // Empty when the dialog must close without a message.
        const char* Fout;
    };
    const TGeval gevallen[] = {
        {cToegewezen, 999, "Toewijzingsdatum", "Toewijzingsdatum moet ingevuld worden bij status TOEGEWEZEN"},
        {cToegewezen, 1, "Toewijzingsdatum", "Toewijzingsdatum mag niet in de toekomst vallen"},
        {cToegewezen, 0, "Toewijzingsdatum", ""},
        {cNietToegewezen, 999, "Stopzettingsdatum", "Stopzettingsdatum moet ingevuld worden bij status NT_TOEGEWEZEN"},
        {cNietToegewezen, -3, "Stopzettingsdatum", ""},
        {cNietIngeschreven, 999, "Stopzettingsdatum", ""},
        {cGereserveerd, 999, "Toewijzingsdatum", ""},
    };
    for (const TGeval& geval : gevallen) {
        // A new dialog for each case, as an accepted one has closed and keeps its earlier choice.
        TVWOPlaatsingsStatusDialoog dialoog;
        dialoog.FDSStatus = Lijst("VWPS");
        dialoog.FHuidigeStatus = cGereserveerd;
        dialoog.SetAantalPlaatsingen(2);
        dialoog.show();
        dialoog.Status()->SetLookupID(geval.Status);
        EXPECT_EQ(dialoog.DatumLabel()->text(), QString::fromLatin1(geval.Label)) << geval.Status;
        if (geval.Status == cGereserveerd) {
            // The status the placements already have changes nothing.
            EXPECT_FALSE(dialoog.BOK()->isEnabled());
            // OK is disabled here, so there is no press to test and this row's Dagen and Fout are
            // not read.
            continue;
        }
        // This has to stop the test: a click on a disabled button shows no message and would pass
        // for an accepted date.
        ASSERT_TRUE(dialoog.BOK()->isEnabled()) << geval.Status;
        // 999 empties the box, while -3 types the date of three days ago.
        Typing::Type(dialoog.Datum(),
                     geval.Dagen == 999 ? QString() : QDate::currentDate().addDays(geval.Dagen).toString(S("dd/MM/yyyy")));
        EXPECT_EQ(OK(dialoog, dialoog.BOK()), QString::fromLatin1(geval.Fout)) << geval.Status << " " << geval.Dagen;
        if (*geval.Fout == 0) {
            EXPECT_EQ(dialoog.result(), 1);
            EXPECT_EQ(dialoog.FStatus, geval.Status);
        }
    }
}
