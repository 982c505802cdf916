// The lesson-time checks: the planned-hours report per organised module
// variant with its exact texts (the 92 % and 100 % borders, no required
// periods, more distance periods than organised ones), the report of a
// class on the demo school as the server counts its lessons, the duration
// of one lesson and the dates of a lesson.

#include "Vwochecks.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <memory>

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

Currency Uren(double value)
{
    return Currency::FromDouble(value);
}

TEST(Vwochecks, EachVariantGetsTheBlockOfTheFirstRuleThatFits)
{
    const struct
    {
        double Gepland;
        double Vereist;
        const char* Tekst;
        bool Fout;
    } cases[] = {
        {91.99, 100,
         "*** Module NT2 ***\r\nEr zijn 91,99 uren ingevuld van de 100,00.\r\n"
         "Dit is 91,99% van het benodigde aantal, er moeten nog  0,01 uren gepland worden.\r\n"
         "--> Het benodigde aantal uren is niet correct.\r\n",
         true},
        {92, 100,
         "*** Module NT2 ***\r\nEr zijn 92,00 uren ingevuld van de 100,00.\r\nDit is 92,00% van het benodigde aantal.\r\n"
         "--> Het benodigde aantal uren is bereikt.\r\n",
         false},
        {100, 100,
         "*** Module NT2 ***\r\nEr zijn 100,00 uren ingevuld van de 100,00.\r\nDit is 100,00% van het benodigde aantal.\r\n"
         "--> Het benodigde aantal uren is bereikt.\r\n",
         false},
        {100.01, 100,
         "*** Module NT2 ***\r\nEr zijn 100,01 uren ingevuld van de 100,00.\r\n"
         "Dit is 100,01% van het benodigde aantal, er zijn  0,01 uren te veel gepland.\r\n"
         "--> Het benodigde aantal uren is niet correct.\r\n",
         true},
        // No periods left to plan: the closing line runs on.
        {40, 0,
         "*** Module NT2 ***\r\nEr dienen geen lestijden meer ingevuld te worden--> Het benodigde aantal uren is bereikt.\r\n",
         false},
        {5, -10,
         "*** Module NT2 ***\r\nHet aantal lestijden afstand/deliberatie/Individuele Arbeidservaring overschrijdt het "
         "benodigd aantal lestijden.\r\nEr zijn 15,00 uren te veel gepland.\r\n"
         "--> Het benodigde aantal uren is niet correct.\r\n",
         true},
        // Nothing planned of 8: the widths of "%5.2f".
        {0, 8,
         "*** Module NT2 ***\r\nEr zijn  0,00 uren ingevuld van de  8,00.\r\n"
         "Dit is  0,00% van het benodigde aantal, er moeten nog  7,36 uren gepland worden.\r\n"
         "--> Het benodigde aantal uren is niet correct.\r\n",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Gepland);
        const Vwochecks::TLesTijdenBlok blok = Vwochecks::LesTijdenBlok(S("NT2"), Uren(c.Gepland), Uren(c.Vereist));
        EXPECT_EQ(blok.Tekst, S(c.Tekst));
        EXPECT_EQ(blok.Fout, c.Fout);
    }
}

TEST(Vwochecks, ALessonFitsItsSpanWithATenthOfAMinute)
{
    const QDateTime van(QDate(2026, 9, 7), QTime(18, 0));
    const QDateTime tot(QDate(2026, 9, 7), QTime(19, 40));
    EXPECT_NO_THROW(Vwochecks::CheckDuurtijdLes(2, van, tot));
    // Reversed times count the same span.
    EXPECT_NO_THROW(Vwochecks::CheckDuurtijdLes(2, tot, van));
    // 100.1 minutes in 100: within the tolerance; 100.2 not.
    EXPECT_NO_THROW(Vwochecks::CheckDuurtijdLes(100.1 / 50, van, tot));
    EXPECT_THROW(Vwochecks::CheckDuurtijdLes(100.2 / 50, van, tot), EClientError);
    try {
        Vwochecks::CheckDuurtijdLes(2.5, van, tot);
        FAIL() << "2.5 periods in 100 minutes";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Lestijd van de les in minuten (125)\r\nmag niet groter zijn dan minuten tussen eintijd "
                                 "en aanvangstijd (100).\r\nLestijden mag maximaal 2 zijn met deze aanvangstijd en eindtijd."));
    }
    try {
        Vwochecks::CheckDuurtijdLes(1, van, QDateTime(QDate(2026, 9, 7), QTime(18, 25)));
        FAIL() << "1 period in 25 minutes";
    } catch (const EClientError& e) {
        EXPECT_TRUE(e.Message().startsWith(S("Lestijd van de les in minuten (50)\r\n"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(S("(25)"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(S("maximaal 0,5 zijn"))) << e.Message().toStdString();
    }
}

TEST(Vwochecks, ALessonDateLiesWithinTheThreePeriods)
{
    const QDateTime klasVan(QDate(2026, 9, 7), QTime());
    const QDateTime klasTot(QDate(2027, 1, 25), QTime());
    const QDateTime imvVan(QDate(2026, 9, 1), QTime());
    const QDateTime imvTot(QDate(2027, 6, 30), QTime());
    const auto binnen = [&](const QDateTime& dag, const QDateTime& lessenTot = QDateTime(QDate(2027, 6, 30), QTime())) {
        return Vwochecks::CheckDatumsLesmomenten(dag, klasVan, klasTot, imvVan, imvTot, imvVan, lessenTot);
    };
    // The class's last day, and the day after.
    EXPECT_TRUE(binnen(QDateTime(QDate(2027, 1, 25), QTime())));
    EXPECT_FALSE(binnen(QDateTime(QDate(2027, 1, 26), QTime())));
    EXPECT_TRUE(binnen(klasVan));
    EXPECT_FALSE(binnen(QDateTime(QDate(2026, 9, 6), QTime())));
    // Compared as date-times: the evening of the last day lies after it.
    EXPECT_FALSE(binnen(QDateTime(QDate(2027, 1, 25), QTime(18, 0))));
    // An unset end of the lessons fails every date.
    EXPECT_FALSE(binnen(QDateTime(QDate(2026, 10, 5), QTime()), QDateTime()));
}

class VwochecksTest : public TModuleTest
{
protected:
    VwochecksTest() : TModuleTest("VwochecksTest") {}

    void PrepareServer() override
    {
        // A second module variant in the Dutch class of 2026-2027 that needs
        // no lessons: its distance periods cover the organised ones.
        Exec(S("INSERT INTO VWOINGMODULEVARIANT (IMV_ID, IMV_INGOPLEIDINGSVARIANT_FK, IMV_VWOMODULEVARIANT_FK, "
               "IMV_VWOKLAS_FK, IMV_AFKORTING, IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT, IMV_LESTIJDENAFSTANDSONDERWIJS) "
               "VALUES (98490, 97403, 97402, 7703, 'SPA-AFST', '2026-09-07', '2027-01-25', '2026-12-01', '2027-01-25', 80)"));
        // A lesson that lapses counts nothing.
        Exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VWL_LESUREN, "
               "VWL_INGMODULEVARIANT_FK, VWL_FLAGS) VALUES (98490, 7703, '2026-09-21T00:00:00.000', "
               "'2026-09-21T18:30:00.000', '2026-09-21T21:30:00.000', 30000, 97403, 2)"));
    }

    std::unique_ptr<TQumoClientDataSet> Dataset(const char* provider)
    {
        auto ds = std::make_unique<TQumoClientDataSet>(S(provider));
        ds->SetConnection(FServer.Connection());
        return ds;
    }
};

TEST_F(VwochecksTest, TheReportOfAClassHoldsABlockPerVariantSeparatedByAnEmptyLine)
{
    auto ds = Dataset("DSPVWOGetGeplandeKlasLesTijden");
    bool ok = true;
    // Dutch: two lessons of 3 periods of 120 less 12 at a distance.
    const QString rapport = Vwochecks::LesTijdenRapport(*ds, 7703, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(rapport, S("*** Module NT2A1-26 ***\r\nEr zijn  6,00 uren ingevuld van de 108,00.\r\n"
                         "Dit is  5,56% van het benodigde aantal, er moeten nog 93,36 uren gepland worden.\r\n"
                         "--> Het benodigde aantal uren is niet correct.\r\n"
                         "\r\n"
                         "*** Module SPA-AFST ***\r\nEr dienen geen lestijden meer ingevuld te worden"
                         "--> Het benodigde aantal uren is bereikt.\r\n"));
    EXPECT_FALSE(ds->Active());

    // The check shows it in a warning with one button, and fails.
    EXPECT_FALSE(Vwochecks::CheckVWOLesTijden(*ds, 7703));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(FDialogs.Last().Buttons, QStringList{S("OK")});
    EXPECT_EQ(FDialogs.Last().Text, rapport);

    // One module variant of its own: passes, in a plain message.
    auto imv = Dataset("DSPVWOGetGeplandeIngModuleVarLestijden");
    FDialogs.Clear();
    EXPECT_TRUE(Vwochecks::CheckVWOLesTijden(*imv, 98490));
    EXPECT_EQ(FDialogs.Last().Kind, TDialogKind::ShowMessage);
    FDialogs.Clear();
}

TEST_F(VwochecksTest, AClassWithoutModuleVariantsPasses)
{
    auto ds = Dataset("DSPVWOGetGeplandeKlasLesTijden");
    bool ok = false;
    EXPECT_EQ(Vwochecks::LesTijdenRapport(*ds, 99999, ok),
              S("Er zijn geen ingerichte modulevarianten aan de klas gekoppeld."));
    EXPECT_TRUE(ok);
    // A provider that fails leaves the dataset closed.
    auto fout = Dataset("DSPVWOKlasOpleidingen");
    EXPECT_THROW(Vwochecks::LesTijdenRapport(*fout, 7703, ok), std::exception);
    EXPECT_FALSE(fout->Active());
}

} // namespace
