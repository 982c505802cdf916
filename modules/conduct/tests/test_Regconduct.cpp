// The attitude module's one ordered registration: the 14 rows with their
// paths (the official attitudes a plain form under "E&xtra"), the rows the
// module holds now, the whole table in order with stand-in classes, one
// registration however often the module initialises, the plug-in loaded as
// the program loads it; and the filters and print orders of the screens.

#include "Attituderegels.h"
#include "Regconduct.h"
#include "reportfunctions/Schoolcore.Rapportutils.h"
#include "rtl/Literal.h"

#include "Moduletest.h"

#include <QHash>

// googletest finds a PrintTo function through the namespace of the argument's type, so these
// overloads must stand in Qt's namespace, which the macros open when Qt was built with one.
// Without them a failed comparison would not print QString values as readable text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Joins the list with " | " so that a failed comparison of registrations can be read on one line.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

class RegconductTest : public TModuleTest
{
protected:
    RegconductTest() : TModuleTest("RegconductTest") {}

    // "kind|class|path|top menu" of the module's registrations, in order.
    static QStringList Registered()
    {
        // The form manager also holds the forms of other modules, so the rows are picked by module
        // name while their order is kept. A menu path contains bars itself, as in
        // "M|TAttitudeModelForm|Modellen|Attitudemodel|Rapporten", so splitting a row does not
        // always give four parts.
        QStringList rows;
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("conduct"))
                rows << S(def->Kind == TQumoFormKind::fkForm ? "F" : "M") + S("|") + def->ClassName() + S("|")
                            + def->MenuPath + S("|") + def->TopMenu;
        return rows;
    }
};

TEST_F(RegconductTest, TheWholeTableIsRegisteredInItsOrder)
{
    const QList<Regconduct::TRegistratie>& rows = Regconduct::Registraties();
    ASSERT_EQ(rows.size(), 14);
    QHash<QString, TQumoFormClass> standIns;
    for (int i = 0; i < rows.size(); ++i) {
        // The numbers start at 1 and have no gaps, so the row at index 0 is number 1 and the last
        // one is 14.
        EXPECT_EQ(rows[i].Nummer, i + 1);
        standIns.insert(S(rows[i].ClassName),
                        TQumoFormClass{S(rows[i].ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
    }
    Regconduct::RegisterForms(FormManager(), standIns);
    // Rows that end in two bars have neither a path nor a top menu and are opened from other
    // screens. The official attitudes are the one row of kind F; their menu stands in the path
    // itself, and the top menu after the final bar is empty.
    EXPECT_EQ(Registered(),
              (QStringList{S("M|TBrowseAttitudePersoneelForm||"),
                           S("M|TBrowseAttitudeInstellingenForm||"),
                           S("M|TOffAttitudeMotiveringForm||"),
                           S("F|TOffAttitudesForm|E&xtra|&Officiële Tabellen|&Attitudes|"),
                           S("M|TAttitudeModelForm|Modellen|Attitudemodel|Rapporten"),
                           S("M|TBrowseIngerichteAttitudesForm||"),
                           S("M|TIngerichteMotivatiesForm||"),
                           S("M|TIngaveAttitudesForm|Ingave|Attitudes per attitude|Rapporten"),
                           S("M|TIngaveAttitudesLeerlingenForm|Ingave|Attitudes per leerling|Rapporten"),
                           S("M|TBrowseAttitudePersoneelKlassenForm||"),
                           S("M|TAfdrukAttitudeIndividueelForm|Afdrukken|Attituderapport per klas|Rapporten"),
                           S("M|TAfdrukAttitudeInGroepForm|Afdrukken|Attituderapport samenvatting per klas|Rapporten"),
                           S("M|TSelectIngerichteAttitudesForm||"),
                           S("M|TBrowseAttitudeInstellingenKlassenForm||")}));
}

TEST_F(RegconductTest, ThePluginRegistersTheScreensItHoldsOnce)
{
    LoadModule("conduct");
    QStringList classes;
    // Part 1 is the class name. It comes before the path, so the bars inside a path do not disturb
    // it.
    for (const QString& row : Registered())
        classes << row.section(u'|', 1, 1);
    EXPECT_EQ(classes, (QStringList{S("TBrowseAttitudePersoneelForm"), S("TBrowseAttitudeInstellingenForm"),
                                    S("TOffAttitudeMotiveringForm"), S("TOffAttitudesForm"),
                                    S("TAttitudeModelForm"), S("TBrowseIngerichteAttitudesForm"),
                                    S("TIngerichteMotivatiesForm"), S("TIngaveAttitudesForm"),
                                    S("TIngaveAttitudesLeerlingenForm"), S("TBrowseAttitudePersoneelKlassenForm"),
                                    S("TAfdrukAttitudeIndividueelForm"), S("TAfdrukAttitudeInGroepForm"),
                                    S("TSelectIngerichteAttitudesForm"),
                                    S("TBrowseAttitudeInstellingenKlassenForm")}));
    const int count = Registered().size();
    // Loading the plug-in has already initialised the module. A second call must leave the number
    // of registrations as it was, or menu entries would appear twice.
    Regconduct::Initialize(FormManager());
    EXPECT_EQ(Registered().size(), count);
    // The counter rises with each initialisation, even one that registers nothing. The load and
    // the call above make two, and the test allows for more.
    EXPECT_GE(Regconduct::InitializationCount(), 2);
    // Matches the extra Initialize call made in this test.
    Regconduct::Finalize();
}

TEST(Attituderegels, FiltersOnGroupsAndMotivations)
{
    // The strings are compared to the letter, including spaces and brackets. For a group, 0 is an
    // ordinary id and -1 lifts the filter, whereas MotivatieFilter gives an empty filter for 0 as
    // well.
    EXPECT_EQ(Attituderegels::GroepFilter(7), S("OT_GROEP_FKP = 7"));
    EXPECT_EQ(Attituderegels::GroepFilter(0), S("OT_GROEP_FKP = 0"));
    EXPECT_EQ(Attituderegels::GroepFilter(-1), QString());
    EXPECT_EQ(Attituderegels::VeldFilter(S("IA_GROEP_FKP"), 12), S("(IA_GROEP_FKP=12)"));
    EXPECT_EQ(Attituderegels::VeldFilter(S("OT_GROEP_FKP"), -1), QString());
    EXPECT_EQ(Attituderegels::MotivatieFilter(3), S("(OM_OFFATTITUDE_FK=3)"));
    EXPECT_EQ(Attituderegels::MotivatieFilter(0), QString());
    EXPECT_EQ(Attituderegels::MotivatieFilter(-1), QString());
}

TEST(Attituderegels, TheNextPrintOrderFollowsTheHighestOfTheGroup)
{
    // The input is the highest print order found in a group. An empty group yields a null value,
    // which counts like 0 and gives 1; 9 gives 10.
    const struct
    {
        QVariant Hoogste;
        int Volgende;
    } cases[] = {{QVariant(), 1}, {QVariant(0), 1}, {QVariant(1), 2}, {QVariant(9), 10}};
    for (const auto& c : cases)
        EXPECT_EQ(Attituderegels::VolgendeVolgorde(c.Hoogste), c.Volgende) << c.Hoogste.toString().toStdString();
}

TEST(Attituderegels, TheQuotationsAreTheFourOfTheReportCards)
{
    const auto items = Attituderegels::Quoteringen();
    ASSERT_EQ(items.size(), 4);
    // The values run in steps of ten, so index 0 is 10 and index 3 is 40. The texts must equal
    // those of the report cards, so that both show the same words for a quotation.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].second, (i + 1) * 10);
        EXPECT_EQ(items[i].first, TRapportUtils::AttitudeQuotering((i + 1) * 10));
    }
}


TEST(Attituderegels, TheChoiceListsOfMotivationsFollowAttitudeAndQuotation)
{
    EXPECT_EQ(Attituderegels::AttitudeMotivatieFilter(3, QVariant()), S("OM_OFFATTITUDE_FK = 3"));
    // The quotation is an optional second condition: a null value leaves just the attitude, and 20
    // adds the part after AND.
    EXPECT_EQ(Attituderegels::AttitudeMotivatieFilter(3, QVariant(20)), S("OM_OFFATTITUDE_FK = 3 AND OM_QUOTERING = 20"));
    EXPECT_EQ(Attituderegels::QuoteringFilter(QVariant(40)), S("OM_QUOTERING = 40"));
    EXPECT_EQ(Attituderegels::QuoteringFilter(QVariant()), QString());
    EXPECT_EQ(Attituderegels::AttitudePeriodeFilter(), S("PE_ATTITUDE <> ''"));
    // Bit 0x20 alone decides on the plus sign. 0x120 has it next to 0x100 and gives "+", while
    // 0x10 and 0x100 without it give an empty text.
    const struct
    {
        int Opties;
        const char* Vlag;
    } periodes[] = {{0, ""}, {0x20, "+"}, {0x120, "+"}, {0x10, ""}, {0x100, ""}};
    for (const auto& p : periodes)
        EXPECT_EQ(Attituderegels::PeriodeAttitudeVlag(p.Opties), S(p.Vlag)) << p.Opties;
}

TEST(Attituderegels, QuotationTextsAreThoseOfTheFourValuesOnly)
{
    EXPECT_EQ(Attituderegels::QuoteringTekst(QVariant(30)), TRapportUtils::AttitudeQuotering(30));
    // A value between two steps, such as 25, is not rounded to a neighbour, and values outside 10
    // to 40 have no text either.
    for (const QVariant& geen : {QVariant(), QVariant(0), QVariant(25), QVariant(50)})
        EXPECT_EQ(Attituderegels::QuoteringTekst(geen), QString()) << geen.toString().toStdString();
}

TEST(Attituderegels, TheEntryJobsGetSevenValuesAndTheSummaryAMask)
{
    const QDateTime werkdatum(QDate(2026, 12, 17), QTime(8, 0));
    // The five arguments become seven values: the first four keep their places, two zeros follow,
    // and the last argument closes the list. The receiver goes by position, so the order is part
    // of the contract.
    const QVariantList data = Attituderegels::IngaveJobData(5, 9901, 4, werkdatum, 12);
    ASSERT_EQ(data.size(), 7);
    EXPECT_EQ(data, (QVariantList{5, 9901, 4, werkdatum, 0, 0, 12}));
    // The work date must stay a date and time inside the variant and not be turned into text.
    EXPECT_EQ(data.at(3).metaType().id(), QMetaType::QDateTime);
    // The first option counts 1 and the second 2, so the sum tells the four combinations apart:
    // both together give 3.
    EXPECT_EQ(Attituderegels::AfdrukOpties(false, false), 0);
    EXPECT_EQ(Attituderegels::AfdrukOpties(true, false), 1);
    EXPECT_EQ(Attituderegels::AfdrukOpties(false, true), 2);
    EXPECT_EQ(Attituderegels::AfdrukOpties(true, true), 3);
    EXPECT_EQ(Attituderegels::Vlag(true), S("1"));
    EXPECT_EQ(Attituderegels::Vlag(false), S("0"));
    EXPECT_EQ(Attituderegels::KlasPeriodeFilter(906), S("KL_ID = 906"));
}

} // namespace
