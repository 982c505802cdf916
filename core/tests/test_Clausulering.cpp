// Clause texts of B attests over small clause datasets.

#include "pupils/Studiebewijzen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

const QStringList AGVelden = {"AG_CODE", "LEERJAARINGRAAD", "GRAAD", "ONDERWIJSVORM", "LEERJAAR", "AG_LEERJAAR_FKP"};
const QStringList OndvVelden = {"GTC_ONDVCODE", "GTC_ONDVOMSCHRIJVING", "GTC_ADMGROEP_FK", "GTC_FLAGS",
                                "GTC_GETUIGSCHRIFT_FK", "GTC_ID", "GTC_ONDERWIJSVORM_FKP", "GTC_VERANDERDDOOR",
                                "GTC_VERANDERDOP", "GTC_FINALITEIT_FKP"};
// The order matters, because the tests cut this list by position. The first eleven names leave out
// both finality fields; the first twelve leave out GTC_FINALITEIT alone.
const QStringList OnderverdelingVelden = {"GTC_AGCODE", "GTC_AGOMSCHRIJVING", "GTC_ONDERWIJSVORM",
                                          "GTC_STUDIERICHTING", "GTC_ADMGROEP_FK", "GTC_FLAGS",
                                          "GTC_GETUIGSCHRIFT_FK", "GTC_ID", "GTC_ONDERWIJSVORM_FKP",
                                          "GTC_VERANDERDDOOR", "GTC_VERANDERDOP", "GTC_FINALITEIT_FKP",
                                          "GTC_FINALITEIT"};
const QStringList FinaVelden = {"GTC_ADMGROEP_FK", "GTC_FINALITEIT_FKP", "GTC_FLAGS", "GTC_GETUIGSCHRIFT_FK",
                                "GTC_ID", "GTC_ONDERWIJSVORM_FKP", "GTC_VERANDERDDOOR", "GTC_VERANDERDOP",
                                "GTC_FINACODE", "GTC_FINAOMSCHRIJVING"};

// The field type follows from the name: names ending in _FK or _FKP, and GTC_ID and GTC_FLAGS,
// become integers, the rest strings of 60. So AG_LEERJAAR_FKP is a number while LEERJAAR is text.
// A new numeric field needs a name that fits this rule or an addition to it.
std::unique_ptr<TDataSet> MaakDataset(const QStringList& velden)
{
    auto ds = std::make_unique<TDataSet>();
    for (const QString& veld : velden) {
        const bool isID = veld.endsWith(QLatin1String("_FK")) || veld.endsWith(QLatin1String("_FKP"))
            || veld == QLatin1String("GTC_ID") || veld == QLatin1String("GTC_FLAGS");
        ds->FieldDefs().Add(veld, isID ? TFieldType::ftInteger : TFieldType::ftString, isID ? 0 : 60);
    }
    ds->CreateDataSet();
    return ds;
}

// Fields that are not named in the list get no value in the new row, so a case states just what
// matters to it.
void VoegToe(TDataSet& ds, const std::vector<std::pair<const char*, QVariant>>& waarden)
{
    ds.Append();
    for (const auto& [veld, waarde] : waarden)
        ds.FieldByName(QLatin1String(veld))->SetValue(waarde);
    ds.Post();
}

// Owns a fresh set of open, empty datasets for each instance. The writer is handed plain pointers
// to them, so this object must outlive the use of the writer; the tests declare it first for that
// reason.
struct TClausuleData
{
    std::unique_ptr<TDataSet> AG = MaakDataset(AGVelden);
    std::unique_ptr<TDataSet> Ondv = MaakDataset(OndvVelden);
    std::unique_ptr<TDataSet> Onderverdelingen = MaakDataset(OnderverdelingVelden);
    // Exceptions have no finality columns, hence the shorter field list.
    std::unique_ptr<TDataSet> Uitzonderingen = MaakDataset(OnderverdelingVelden.mid(0, 11));
    std::unique_ptr<TDataSet> Fina = MaakDataset(FinaVelden);

    void Groep(const QString& code, const QString& leerjaarInGraad, const QString& graad, const QString& vorm)
    {
        VoegToe(*AG, {{"AG_CODE", code}, {"LEERJAARINGRAAD", leerjaarInGraad}, {"GRAAD", graad},
                      {"ONDERWIJSVORM", vorm}});
    }
    // Code and description both matter: a text of forms alone uses the description in lower case
    // ("aso"), while a text that combines forms with other parts uses the code ("alle
    // onderverdelingen X"). The id is what an exception refers to.
    void Onderwijsvorm(const QString& code, const QString& omschrijving, int id)
    {
        VoegToe(*Ondv, {{"GTC_ONDVCODE", code}, {"GTC_ONDVOMSCHRIJVING", omschrijving}, {"GTC_ONDERWIJSVORM_FKP", id}});
    }
    void Onderverdeling(const QString& agcode, const QString& richting, const QString& vorm)
    {
        VoegToe(*Onderverdelingen,
                {{"GTC_AGCODE", agcode}, {"GTC_STUDIERICHTING", richting}, {"GTC_ONDERWIJSVORM", vorm}});
    }
    // vormID ties the exception to the education form added with the same id; vorm is the text
    // shown between brackets after the name.
    void Uitzondering(const QString& richting, const QString& vorm, int vormID)
    {
        VoegToe(*Uitzonderingen, {{"GTC_STUDIERICHTING", richting}, {"GTC_ONDERWIJSVORM", vorm},
                                  {"GTC_ONDERWIJSVORM_FKP", vormID}});
    }
    void Finaliteit(const QString& omschrijving)
    {
        VoegToe(*Fina, {{"GTC_FINAOMSCHRIJVING", omschrijving}});
    }
    // May be called again on the same writer after rows were added or with another school year, as
    // FinalityFlag does.
    void Init(TClausuleringWriter& writer, int schooljaar, int flags = 0)
    {
        writer.Init(-1, AG.get(), Ondv.get(), Onderverdelingen.get(), Uitzonderingen.get(), Fina.get(), schooljaar,
                    flags);
    }
};

// Vul fills the datasets for one case; Tekst and Type are what the writer must then give for that
// school year. Type -1 goes with the cases that yield no clause.
struct TClausuleCase
{
    const char* Naam;
    std::function<void(TClausuleData&)> Vul;
    int Schooljaar;
    QString Tekst;
    int Type;
};

} // namespace

TEST(ClausuleringWriter, TextsAndTypes)
{
    const std::vector<TClausuleCase> cases = {
        {"education forms", [](TClausuleData& d) {
             // Rows of education forms and nothing else: the descriptions are joined in lower
             // case, and the type is 0.
             d.Groep("100", "1", "2", "ASO");
             d.Onderwijsvorm("A", "ASO", 1);
             d.Onderwijsvorm("T", "TSO", 2);
         }, 2019, "aso en tso", 0},
        {"finality alone", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             d.Finaliteit("Doorstroomfinaliteit");
         }, 2021, "de finaliteit: doorstroomfinaliteit", 5},
        {"two finalities alone", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             d.Finaliteit("Doorstroomfinaliteit");
             // The trailing blank is deliberate: it must not end up in the text. A second row also
             // turns "de finaliteit" into the plural.
             d.Finaliteit("Arbeidsmarktfinaliteit ");
         }, 2021, "de finaliteiten: doorstroomfinaliteit en arbeidsmarktfinaliteit", 5},
        {"exceptions", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             d.Onderwijsvorm("X", "x", 1);
             d.Onderwijsvorm("Z", "z", 2);
             // The id 1 hangs these exceptions under X. Z has id 2 and no exceptions, so it is
             // named without "uitgezonderd".
             d.Uitzondering("a", "y", 1);
             d.Uitzondering("B", "y", 1);
             d.Uitzondering("b", "y", 1);  // the same item in another case
             // Id 3 matches neither X nor Z, so c appears nowhere. Of B and b one remains, written
             // as "b".
             d.Uitzondering("c", "y", 3);  // another education form
         }, 2019, "alle onderverdelingen X uitgezonderd a (y) en b (y) en alle onderverdelingen Z", 1},
        {"first year A, education forms", [](TClausuleData& d) {
             d.Groep("6246", "1", "1", "");
             // For this group the text does not name the form: one ASO row gives the second year
             // of the first grade instead of "aso".
             d.Onderwijsvorm("A", "ASO", 1);
         }, 2024, "het tweede leerjaar van de eerste graad", 0},
        {"first year A, 020104", [](TClausuleData& d) {
             d.Groep("16500", "1", "1", "");
             d.Onderverdeling("020101", "Latijn", "ASO");
             // A row with code 020104 selects a fixed, longer list. "R. Steinerpedagogie" and
             // "Yeshiva" come from no row here, and the next case shows the short list that
             // applies without that code.
             d.Onderverdeling("020104", "Moderne", "ASO");
         }, 2024, "Grieks-Latijn, Latijn, Moderne wetenschappen, R. Steinerpedagogie en Yeshiva", 1},
        {"first year A, without 020104", [](TClausuleData& d) {
             d.Groep("6246", "1", "1", "");
             d.Onderverdeling("020101", "Latijn", "ASO");
         }, 2024, "Grieks-Latijn en Latijn", 1},
        {"first year A, no rows", [](TClausuleData& d) { d.Groep("6246", "1", "1", ""); }, 2024, " ", -1},
        {"5 TSO before 2023 without rows", [](TClausuleData& d) {
             d.Groep("200", "1", "3", "TSO");
             // For the first year of the third grade a finality does not count until 2023, so in
             // 2022 this row alone gives an empty text and type -1.
             d.Finaliteit("Doorstroomfinaliteit");
         }, 2022, "", -1},
        {"5 KSO before 2023", [](TClausuleData& d) {
             d.Groep("200", "1", "3", "KSO");
             // Here the form is written in full, "technisch secundair onderwijs", where the first
             // case would give "tso".
             d.Onderwijsvorm("T", "TSO", 2);
         }, 2022, "technisch secundair onderwijs", 0},
        {"5 TSO from 2023", [](TClausuleData& d) {
             d.Groep("200", "1", "3", "TSO");
             d.Onderwijsvorm("T", "TSO", 2);
             // From 2023 this group needs a form row and a finality row together. The sentence is
             // fixed: it speaks of the dubbele finaliteit although the row says
             // Doorstroomfinaliteit. Without the finality row, as in the next case, nothing is
             // produced.
             d.Finaliteit("Doorstroomfinaliteit");
         }, 2023, "de structuuronderdelen: alle structuuronderdelen van de dubbele finaliteit", 1},
        {"5 TSO from 2023 without finalities", [](TClausuleData& d) {
             d.Groep("200", "1", "3", "TSO");
             d.Onderwijsvorm("T", "TSO", 2);
         }, 2023, "", -1},
        {"4 BSO", [](TClausuleData& d) {
             d.Groep("300", "2", "2", "BSO");
             // The second year of the second grade BSO is clausured for the year that follows it,
             // so the text names the first year of the third grade and not the form in the row.
             d.Onderwijsvorm("B", "BSO", 4);
         }, 2019, "het eerste leerjaar van de derde graad B.S.O.", 0},
        {"finality joined with en", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             // Together with a finality the form is named by its code, and the type becomes 1
             // instead of 0 or 5.
             d.Onderwijsvorm("ASO1", "ASO", 1);
             d.Finaliteit("Doorstroomfinaliteit");
         }, 2021, "alle structuuronderdelen van de doorstroomfinaliteit en alle structuuronderdelen ASO1", 1},
        {"finality joined with a comma", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             d.Onderwijsvorm("ASO1", "ASO", 1);
             // With a third part the first separator becomes a comma and "en" moves to the last
             // place, the rule that JoinRule tests by itself.
             d.Onderwijsvorm("TSO1", "TSO", 2);
             d.Finaliteit("Doorstroomfinaliteit");
         }, 2021,
         "alle structuuronderdelen van de doorstroomfinaliteit, alle structuuronderdelen ASO1 en alle "
         "structuuronderdelen TSO1", 1},
        {"education forms as finality-era wording", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             // The first case shows the same kind of row for 2019 without a lead-in; for 2021 the
             // text opens with "de onderwijsvorm:".
             d.Onderwijsvorm("A", "ASO", 1);
         }, 2021, "de onderwijsvorm: aso", 0},
        {"subdivisions before the reform, repeated ones once", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             d.Onderwijsvorm("K", "KSO", 3);
             d.Onderverdeling("1", "Latijn", "ASO");
             // Differs from the row before it in case alone, so it is dropped and the first
             // spelling stays. With the exceptions above, the later spelling is the one that
             // stays.
             d.Onderverdeling("2", "LATIJN", "ASO");
             d.Onderverdeling("3", "Wetenschappen", "ASO");
         }, 2019, "alle onderverdelingen K, Latijn ASO en Wetenschappen ASO", 1},
        {"one structure part", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             // For 2021 the form stands between brackets, "Latijn (ASO)", where 2019 gives "Latijn
             // ASO". A single part takes the singular lead-in "het structuuronderdeel:".
             d.Onderverdeling("1", "Latijn", "ASO");
         }, 2021, "het structuuronderdeel: Latijn (ASO)", 1},
        {"education form and structure parts", [](TClausuleData& d) {
             d.Groep("100", "1", "2", "ASO");
             d.Onderwijsvorm("K", "KSO", 3);
             d.Onderverdeling("1", "Latijn", "ASO");
             // Once a form precedes them, the structure parts are introduced without a colon, as
             // one more item in the sentence.
             d.Onderverdeling("2", "Economie", "TSO");
         }, 2021, "alle structuuronderdelen K en de structuuronderdelen Latijn (ASO) en Economie (TSO)", 1},
    };
    for (const TClausuleCase& c : cases) {
        // Adds the name of the case to a failure message, as the cases share the same two checks.
        SCOPED_TRACE(c.Naam);
        TClausuleData data;
        c.Vul(data);
        TClausuleringWriter writer;
        data.Init(writer, c.Schooljaar);
        // The text is asked for before the type because composing it also updates the writer's
        // state; FinalityFlag shows this for ClausuleringOpFinaliteit.
        EXPECT_EQ(writer.ClausuleringTekst(), c.Tekst);
        EXPECT_EQ(writer.TYpeClausulering(), c.Type);
    }
}

TEST(ClausuleringWriter, JoinRule)
{
    QString tekst;
    // The arguments are the number of items, the position counted from 1 and the text to extend.
    // The last item gets a blank and no word, so a single item does too.
    TClausuleringWriter::AddKommaOfEn(1, 1, tekst, false);
    EXPECT_EQ(tekst, " ");
    const auto join = [](bool flag) {
        QString s;
        const QStringList items = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            // Each item brings its own leading blank, so the joiner adds just what comes after an
            // item. For three items that is a comma after a, " en" after b and a blank after c,
            // and trimmed() takes off both ends.
            s += QLatin1Char(' ') + items.at(i);
            TClausuleringWriter::AddKommaOfEn(3, i + 1, s, flag);
        }
        return s.trimmed();
    };
    EXPECT_EQ(join(false), "a, b en c");
    // With the flag set the last separator is a comma as well, for lists that are continued by
    // something else.
    EXPECT_EQ(join(true), "a, b, c");
}

TEST(ClausuleringWriter, FinalityFlag)
{
    {
        // A group that cannot clause on finalities keeps the flag it was given.
        TClausuleData data;
        data.Groep("200", "1", "3", "TSO");
        TClausuleringWriter writer;
        // Bit 4 of the flags switches the finality clause on; the extra bit 1 checks that the
        // value is tested as a bit and not compared as a whole.
        data.Init(writer, 2022, 4 | 1);
        EXPECT_TRUE(writer.ClausuleringOpFinaliteit());
        writer.ClausuleringTekst();
        EXPECT_TRUE(writer.ClausuleringOpFinaliteit());
    }
    {
        // The finality step overwrites it: no finality rows, no finality clause.
        TClausuleData data;
        data.Groep("100", "1", "2", "ASO");
        data.Onderwijsvorm("A", "ASO", 1);
        TClausuleringWriter writer;
        data.Init(writer, 2021, 4);
        EXPECT_TRUE(writer.ClausuleringOpFinaliteit());
        // Called for its side effect: composing the text replaces the flag passed to Init with
        // what the finality rows say.
        writer.ClausuleringTekst();
        EXPECT_FALSE(writer.ClausuleringOpFinaliteit());

        data.Finaliteit("Doorstroomfinaliteit");
        // A second Init takes the flag from its argument again, so it is false here although a
        // finality row now exists; it turns true when the text is composed.
        data.Init(writer, 2021, 0);
        EXPECT_FALSE(writer.ClausuleringOpFinaliteit());
        writer.ClausuleringTekst();
        EXPECT_TRUE(writer.ClausuleringOpFinaliteit());
    }
}

TEST(ClausuleringWriter, CursorsAndFilterComeBack)
{
    TClausuleData data;
    data.Groep("100", "1", "2", "ASO");
    data.Onderwijsvorm("X", "x", 1);
    data.Onderwijsvorm("Z", "z", 2);
    data.Uitzondering("a", "y", 1);
    data.Uitzondering("b", "y", 2);
    data.Uitzondering("c", "y", 1);
    data.Onderverdeling("9", "Latijn", "ASO");
    // Puts the cursors on known records, 1 here and 2 for the exceptions, so that a writer leaving
    // them at the start or the end of the data would be noticed.
    data.Ondv->First();
    data.Uitzonderingen->First();
    data.Uitzonderingen->Next();
    TClausuleringWriter writer;
    data.Init(writer, 2019);
    // The exceptions are divided over the forms by id: a and c (id 1) go with X, b (id 2) goes
    // with Z. The writer has to narrow down and walk the exceptions for each form, which is what
    // moves the cursor.
    EXPECT_EQ(writer.ClausuleringTekst(),
              "alle onderverdelingen X uitgezonderd a (y) en c (y) en alle onderverdelingen Z uitgezonderd b (y), "
              "Latijn ASO");
    EXPECT_EQ(data.Ondv->RecNo(), 1);
    EXPECT_EQ(data.Uitzonderingen->RecNo(), 2);
    EXPECT_EQ(data.Uitzonderingen->Filter(), QString());
    EXPECT_FALSE(data.Uitzonderingen->Filtered());
    // All three rows must be visible again. A filter left on the first form would show two, and
    // one on the second form would show one.
    EXPECT_EQ(data.Uitzonderingen->RecordCount(), 3);
}

TEST(ClausuleringWriter, InitChecksBeforeChangingAnything)
{
    TClausuleData data;
    data.Groep("6246", "1", "1", "");
    TClausuleringWriter writer;
    // Gives the writer a known state: group 6246, 2024 and the finality flag set. The failing
    // calls below pass other groups, 2021 and flag 0, so a partly executed Init would show in the
    // final checks.
    data.Init(writer, 2024, 4);
    ASSERT_TRUE(writer.Is1A());

    // Returns the message of the error, or "geen fout" when none is thrown, so that an accepted
    // call fails as an ordinary text difference.
    const auto fout = [&](const std::function<void()>& call) -> QString {
        try {
            call();
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return QStringLiteral("geen fout");
    };

    TClausuleData andere;
    andere.Groep("100", "1", "2", "ASO");
    // A null dataset is reported in the same way as a closed one.
    EXPECT_EQ(fout([&] {
                  writer.Init(3, andere.AG.get(), andere.Ondv.get(), nullptr, andere.Uitzonderingen.get(),
                              andere.Fina.get(), 2021, 0);
              }),
              "Actieve Onderverdelingen nodig");
    // Stays closed for the rest of the test, which is why the later calls borrow the finality
    // dataset of derde: otherwise this error would come before the one they look for.
    andere.Fina->Close();
    EXPECT_EQ(fout([&] { andere.Init(writer, 2021, 0); }), "Actieve clausulering finaliteiten nodig");
    TClausuleData derde;

    // Datasets before fields: a closed first dataset wins over a missing field later.
    TDataSet zonderVeld;
    // Twelve of the thirteen names, so just GTC_FINALITEIT is absent. String fields will do,
    // because the call is meant to stop at the absent field.
    for (const QString& v : OnderverdelingVelden.mid(0, 12))
        zonderVeld.FieldDefs().Add(v, TFieldType::ftString, 20);
    zonderVeld.CreateDataSet();
    EXPECT_EQ(fout([&] {
                  writer.Init(3, andere.AG.get(), andere.Ondv.get(), &zonderVeld, andere.Uitzonderingen.get(),
                              derde.Fina.get(), 2021, 0);
              }),
              "Veld GTC_FINALITEIT nodig");
    // The call is the same as the one before, with AG closed as well. The error changes from the
    // field to the dataset, which shows the order of the checks.
    andere.AG->Close();
    EXPECT_EQ(fout([&] {
                  writer.Init(3, andere.AG.get(), andere.Ondv.get(), &zonderVeld, andere.Uitzonderingen.get(),
                              derde.Fina.get(), 2021, 0);
              }),
              "Actieve AgFiche nodig");

    // An open dataset with GRAAD left out, so the field check on the first dataset is the one to
    // fail.
    TDataSet ag;
    for (const QString& v : AGVelden)
        if (v != QLatin1String("GRAAD"))
            ag.FieldDefs().Add(v, TFieldType::ftString, 20);
    ag.CreateDataSet();
    EXPECT_EQ(fout([&] {
                  writer.Init(3, &ag, andere.Ondv.get(), andere.Onderverdelingen.get(), andere.Uitzonderingen.get(),
                              derde.Fina.get(), 2021, 0);
              }),
              "Veld GRAAD nodig");

    // These are still the values of the first, successful Init. Checking has to be finished before
    // anything is stored, or a refused call would leave the writer with a mixture of old and new
    // data.
    EXPECT_TRUE(writer.Is1A());
    EXPECT_FALSE(writer.IsDerdeMiddelbaarVanaf2021());
    EXPECT_TRUE(writer.ClausuleringOpFinaliteit());
    // No text was composed in this test, so the type is still -1.
    EXPECT_EQ(writer.TYpeClausulering(), -1);
    EXPECT_EQ(writer.Schooljaar(), 2024);
}

TEST(ClausuleringWriter, Flags)
{
    // Kan is the expected KanClausulerenOpFinaliteit, Enkel the expected EnkelStandaard. They vary
    // independently: the first row has just Enkel, the third grade in 2023 has both.
    struct TVlagCase
    {
        const char* Code;
        const char* Jaar;
        const char* Graad;
        const char* Vorm;
        int Schooljaar;
        bool Kan;
        bool Enkel;
    };
    // Two pairs of rows sit on either side of a starting year: the second year of the first grade
    // can clause on finalities in 2020 but not in 2019, the first year of the third grade in 2023
    // but not in 2022. The starting year depends on both year and grade.
    const std::vector<TVlagCase> cases = {
        {"6246", "1", "1", "", 2018, false, true},
        {"1", "2", "1", "ASO", 2020, true, false},
        {"1", "2", "1", "ASO", 2019, false, false},
        {"1", "1", "2", "ASO", 2021, true, false},
        {"1", "2", "2", "BSO", 2022, true, false},
        {"1", "1", "3", "ASO", 2023, true, true},
        {"1", "1", "3", "ASO", 2022, false, false},
    };
    for (const TVlagCase& c : cases) {
        // The first three places are filled by the strings and the fourth by the school year, so
        // the first case reads "6246 1/1 2018". The form is not part of it.
        SCOPED_TRACE(QStringLiteral("%1 %2/%3 %4").arg(c.Code, c.Jaar, c.Graad).arg(c.Schooljaar).toStdString());
        TClausuleData data;
        data.Groep(c.Code, c.Jaar, c.Graad, c.Vorm);
        TClausuleringWriter writer;
        data.Init(writer, c.Schooljaar);
        EXPECT_EQ(writer.KanClausulerenOpFinaliteit(), c.Kan);
        EXPECT_EQ(writer.EnkelStandaard(), c.Enkel);
    }
}
