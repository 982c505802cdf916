/*
 * Checks how TQumoadminDBParams is filled from the two places that feed it: parameter rows, passed
 * one at a time to DoParam, and two integer columns of an options row, taken apart bit by bit.
 * Load turns a short list into DoParam calls, and the RowOptions table lets a test look at all row
 * switches together, so that a row that moves the wrong switch is noticed. Reset clears what the
 * rows set, but leaves the synchronisation flags and the staff platform settings alone. A reload
 * is therefore Reset followed by the rows, in that order.
 */
#include "types/Qumoadmindbparams.h"

#include "db/Qumoclientdataset.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include <functional>

namespace {

// The number is kept as text because the column may hold something that is no integer, such as
// "ja", and the tests need to pass exactly that.
struct TRow
{
    const char* Code;
    const char* Value;
    const char* Number;
};

// Hands the rows over in list order and does not call Reset, so a second Load adds to the first.
// OwnSchoolsRowsGiveTheFilterKey uses this to send the same code twice.
void Load(TQumoadminDBParams& params, std::initializer_list<TRow> rows)
{
    for (const TRow& row : rows)
        params.DoParam(QString::fromUtf8(row.Code), QString::fromUtf8(row.Value), QString::fromUtf8(row.Number));
}

// Every option that a parameter row switches on, as a screen reads it.
struct TOption
{
    // Shown when a check fails, and compared with the expected option in
    // PresenceOnlyRowsIgnoreTheirValue, so both spellings must agree.
    const char* Name;
    // Holds a pointer to a const getter; calling it with a record calls that getter on the record.
    std::function<bool(const TQumoadminDBParams&)> Get;
};

// The loops over this table are what proves that other switches stay untouched. A new row switch
// has to be added here as well as in LoadEveryOption, or those loops pass it by.
const TOption RowOptions[] = {
    {"LVSUseNiveau", &TQumoadminDBParams::LVSUseNiveau},
    {"UseArbeidsOngevalPreventie", &TQumoadminDBParams::UseArbeidsOngevalPreventie},
    {"AltijdVorigeInstelling", &TQumoadminDBParams::AltijdVorigeInstelling},
    {"AncienniteitPerPartitie", &TQumoadminDBParams::AncienniteitPerPartitie},
    {"AnalyischeCodeInArtikels", &TQumoadminDBParams::AnalyischeCodeInArtikels},
    {"AnalytischeCodeInRubriek", &TQumoadminDBParams::AnalytischeCodeInRubriek},
    {"PersoneelBewerkAlleenEigenScholen", &TQumoadminDBParams::PersoneelBewerkAlleenEigenScholen},
    {"LeerlingBewerkAlleenEigenScholen", &TQumoadminDBParams::LeerlingBewerkAlleenEigenScholen},
    {"HideLVBSenHerkomst", &TQumoadminDBParams::HideLVBSenHerkomst},
    {"EnableBetaalopdrBetAanduiden", &TQumoadminDBParams::EnableBetaalopdrBetAanduiden},
    {"DoExportTallix", &TQumoadminDBParams::DoExportTallix},
    {"DoFormatTel", &TQumoadminDBParams::DoFormatTel},
    {"PersoneelBezoldigingKomma", &TQumoadminDBParams::PersoneelBezoldigingKomma},
    {"VWOBetalingVPVerplicht", &TQumoadminDBParams::VWOBetalingVPVerplicht},
    {"TestStudiebewijzen", &TQumoadminDBParams::TestStudiebewijzen},
};

// One row of every code that switches an option on.
void LoadEveryOption(TQumoadminDBParams& params)
{
    // Seventeen rows for fifteen switches: "PBZM" sets a text and "MTWRK" a type, and neither has
    // an entry in RowOptions.
    Load(params, {{"LVSNIV", "", "1"},
                  {"AOP", "", "1"},
                  {"ENISIW", "", ""},
                  {"ANCPP", "", ""},
                  {"ANCOART", "", ""},
                  {"ANCORUB", "", ""},
                  {"PSBAES", "PSFILTER", "1"},
                  {"LLBAES", "LLFILTER", "1"},
                  {"LLFICHHIDE", "", ""},
                  {"PSONBOA", "", ""},
                  {"KOPPTX", "", ""},
                  {"FTEL", "", ""},
                  {"PBZM", "3500,00", ""},
                  {"PBZK", "", ""},
                  {"VBVPVP", "", ""},
                  {"STDBW", "", ""},
                  {"MTWRK", "CLASS", ""}});
}

// A one-row options record as the provider of the options row gives it.
class TOptionsRow
{
public:
    // After Post the dataset still stands on the new row, so the fields can be read without moving
    // to it first.
    TOptionsRow(int syncFlags, int options)
    {
        FData.FieldDefs().Add(QStringLiteral("DBP_SYNCFLAG"), TFieldType::ftInteger);
        FData.FieldDefs().Add(QStringLiteral("DBP_OPTIONS"), TFieldType::ftInteger);
        FData.CreateDataSet();
        FData.Append();
        FData.FieldByName(QStringLiteral("DBP_SYNCFLAG"))->SetAsInteger(syncFlags);
        FData.FieldByName(QStringLiteral("DBP_OPTIONS"))->SetAsInteger(options);
        FData.Post();
    }
    // Gives null for an unknown column, which SynchronisationField uses as its absent field. The
    // field belongs to FData, so the row object must outlive its use.
    TField* Field(const QString& name) const { return FData.FindField(name); }

private:
    TQumoClientDataSet FData;
};

} // namespace

TEST(Qumoadmindbparams, NewRecordHoldsItsZeroValues)
{
    TQumoadminDBParams params;
    for (const TOption& option : RowOptions)
        EXPECT_FALSE(option.Get(params)) << option.Name;
    // The first member, until Reset runs.
    EXPECT_EQ(params.Maatwerktype(), TMaatwerktype::mtVendal);
    // The filter keys have their defaults from construction on; no row and no Reset is needed for
    // them.
    EXPECT_EQ(params.LeerlingExtraScholenFilter(), QStringLiteral("LLISID"));
    EXPECT_EQ(params.PersoneelExtraScholenFilter(), QStringLiteral("PSISID"));
    EXPECT_EQ(params.PersoneelBezoldigingMaximum(), QString());
    EXPECT_FALSE(params.PersonaActief());
    EXPECT_EQ(params.PersonaUrl(), TEnvironment::envGeen);

    // Needed before rows are loaded: without it a database that has no "MTWRK" row would report
    // mtVendal, the zero value, instead of mtNone.
    params.Reset();
    EXPECT_EQ(params.Maatwerktype(), TMaatwerktype::mtNone);
}

// The number column of the four numeric codes: "not 0", where a number that
// is no integer counts as 1 ("LVSNIV", "AOP") or -1 ("PSBAES", "LLBAES"),
// so an empty or free text switches the option on. Integers are read as the
// runtime library reads them ("$0", "x0" and "0x0" are hexadecimal zeros), the
// same way the server's edit rule reads these rows.
TEST(Qumoadmindbparams, NumberColumnNotZero)
{
    struct TCase
    {
        const char* Code;
        const char* Number;
        bool Expected;
    };
    // A leading blank is skipped, so " 0" is zero and off, but a trailing blank makes "0 " no
    // integer, so it is on. "+0" and "00" are zero too; "0x10" is 16 and thus on. "99999999999"
    // does not fit in 32 bits, counts as no integer and switches on.
    const TCase cases[] = {
        {"LLBAES", "", true},      {"LLBAES", "0", false},  {"LLBAES", "1", true},   {"LLBAES", "ja", true},
        {"LLBAES", "-1", true},    {"LLBAES", " 0", false}, {"LLBAES", "0 ", true},  {"PSBAES", "", true},
        {"PSBAES", "0", false},    {"PSBAES", "$0", false}, {"PSBAES", "x0", false},  {"LVSNIV", "", true},
        {"LVSNIV", "0", false},    {"LVSNIV", "5", true},   {"LVSNIV", "nee", true}, {"LVSNIV", "+0", false},
        {"AOP", "", true},         {"AOP", "0", false},     {"AOP", "0x10", true},   {"AOP", "00", false},
        {"AOP", "99999999999", true},
    };
    for (const TCase& c : cases) {
        // A new record for each case, because a switch left on by the previous case would hide a
        // row that does nothing.
        TQumoadminDBParams params;
        params.Reset();
        Load(params, {{c.Code, "", c.Number}});
        const QString code = QString::fromUtf8(c.Code);
        // The last branch takes whatever is left, at present only "AOP". Another code in the table
        // needs its own branch here.
        const bool value = code == QLatin1String("LLBAES")   ? params.LeerlingBewerkAlleenEigenScholen()
                           : code == QLatin1String("PSBAES") ? params.PersoneelBewerkAlleenEigenScholen()
                           : code == QLatin1String("LVSNIV") ? params.LVSUseNiveau()
                                                             : params.UseArbeidsOngevalPreventie();
        EXPECT_EQ(value, c.Expected) << c.Code << " with number \"" << c.Number << "\"";
    }
}

TEST(Qumoadmindbparams, OwnSchoolsRowsGiveTheFilterKey)
{
    TQumoadminDBParams params;
    params.Reset();
    // The value column gives the filter key and the number column the switch. The number is empty,
    // which counts as -1, so the switch goes on.
    Load(params, {{"LLBAES", "LLEXTRA", ""}});
    EXPECT_TRUE(params.LeerlingBewerkAlleenEigenScholen());
    EXPECT_EQ(params.LeerlingExtraScholenFilter(), QStringLiteral("LLEXTRA"));
    // No staff row: the staff filter keeps its default key.
    EXPECT_FALSE(params.PersoneelBewerkAlleenEigenScholen());
    EXPECT_EQ(params.PersoneelExtraScholenFilter(), QStringLiteral("PSISID"));

    Load(params, {{"PSBAES", "", "0"}});
    EXPECT_FALSE(params.PersoneelBewerkAlleenEigenScholen());
    EXPECT_EQ(params.GetPSESF(), QStringLiteral("PSISID")); // an empty key is the default key
    // Key and switch are independent: with number 0 the switch stays off, yet the key is taken
    // over.
    Load(params, {{"PSBAES", "PSEXTRA", "0"}});
    EXPECT_EQ(params.GetPSESF(), QStringLiteral("PSEXTRA"));
}

TEST(Qumoadmindbparams, PresenceOnlyRowsIgnoreTheirValue)
{
    // The eleven codes for which the row alone is enough. The four codes that do look at their
    // number are tested in NumberColumnNotZero.
    const struct
    {
        const char* Code;
        const char* Option;
    } cases[] = {{"ENISIW", "AltijdVorigeInstelling"},
                 {"ANCPP", "AncienniteitPerPartitie"},
                 {"ANCOART", "AnalyischeCodeInArtikels"},
                 {"ANCORUB", "AnalytischeCodeInRubriek"},
                 {"LLFICHHIDE", "HideLVBSenHerkomst"},
                 {"PSONBOA", "EnableBetaalopdrBetAanduiden"},
                 {"KOPPTX", "DoExportTallix"},
                 {"FTEL", "DoFormatTel"},
                 {"PBZK", "PersoneelBezoldigingKomma"},
                 {"VBVPVP", "VWOBetalingVPVerplicht"},
                 {"STDBW", "TestStudiebewijzen"}};
    for (const auto& c : cases) {
        TQumoadminDBParams params;
        params.Reset();
        // "0", "N" and "False" do not switch the option off: the row's presence decides.
        Load(params, {{c.Code, "N", "0"}});
        // Exactly one switch may be on, the one named in the case. qstrcmp compares the
        // characters; comparing the two pointers would not be reliable, as equal literals may lie
        // at different places.
        for (const TOption& option : RowOptions)
            EXPECT_EQ(option.Get(params), qstrcmp(option.Name, c.Option) == 0) << c.Code << ": " << option.Name;
    }
}

TEST(Qumoadmindbparams, CodesAreExactAndTheBaseKeepsEveryRow)
{
    TQumoadminDBParams params;
    params.Reset();
    // Lower case and a trailing blank are enough to miss a code, so "lvsniv" and "FTEL " switch
    // nothing on. "PBZM" is matched, but fills only the maximum.
    Load(params, {{"lvsniv", "", "1"}, {"FTEL ", "", ""}, {"ONBEKEND", "waarde", "7"}, {"PBZM", "2500,50", ""}});
    for (const TOption& option : RowOptions)
        EXPECT_FALSE(option.Get(params)) << option.Name;
    EXPECT_EQ(params.PersoneelBezoldigingMaximum(), QStringLiteral("2500,50"));
    // A code without an option of its own is still stored: GetParam returns its value column and
    // GetParamExtra its number column.
    EXPECT_EQ(params.GetParam(QStringLiteral("ONBEKEND")).toString(), QStringLiteral("waarde"));
    EXPECT_EQ(params.GetParamExtra(QStringLiteral("ONBEKEND")), QStringLiteral("7"));
    EXPECT_TRUE(params.HasParam(QStringLiteral("PBZM")));
}

TEST(Qumoadmindbparams, Maatwerktype)
{
    // Upper and lower case are equal here, unlike in the codes themselves. Blanks are not trimmed,
    // and any other text, including an empty one, gives mtNone.
    const struct
    {
        const char* Value;
        TMaatwerktype Expected;
    } cases[] = {{"CLASS", TMaatwerktype::mtVendal},
                 {"class", TMaatwerktype::mtVendal},
                 {"Class", TMaatwerktype::mtVendal},
                 {"KLAS", TMaatwerktype::mtNone},
                 {"CLASS ", TMaatwerktype::mtNone},
                 {"", TMaatwerktype::mtNone}};
    for (const auto& c : cases) {
        // The conversion is checked by itself first and then through a row, so a failure shows
        // which of the two steps is wrong.
        EXPECT_EQ(TQumoadminDBParams::SetMaatwerktype(QString::fromUtf8(c.Value)), c.Expected) << c.Value;
        TQumoadminDBParams params;
        params.Reset();
        Load(params, {{"MTWRK", c.Value, ""}});
        EXPECT_EQ(params.Maatwerktype(), c.Expected) << c.Value;
    }
}

// An option removed from the database is off after the parameters are read
// again (Reset, then the rows that are left).
TEST(Qumoadmindbparams, ReloadWithoutARowTurnsItsOptionOff)
{
    TQumoadminDBParams params;
    params.Reset();
    LoadEveryOption(params);
    // Proves that everything was on before Reset; otherwise the checks for "off" further down
    // would say nothing.
    for (const TOption& option : RowOptions)
        EXPECT_TRUE(option.Get(params)) << option.Name;
    EXPECT_EQ(params.PersoneelBezoldigingMaximum(), QStringLiteral("3500,00"));
    EXPECT_EQ(params.Maatwerktype(), TMaatwerktype::mtVendal);

    params.Reset();
    for (const TOption& option : RowOptions)
        EXPECT_FALSE(option.Get(params)) << option.Name;
    EXPECT_EQ(params.PersoneelBezoldigingMaximum(), QString());
    EXPECT_EQ(params.Maatwerktype(), TMaatwerktype::mtNone);
    // Reset also empties the stored rows of the base, not just the values derived from them.
    EXPECT_FALSE(params.HasParam(QStringLiteral("ENISIW")));

    // The same database without the previous-institution row.
    Load(params, {{"ANCOART", "", ""}});
    EXPECT_FALSE(params.AltijdVorigeInstelling());
    EXPECT_TRUE(params.AnalyischeCodeInArtikels());
}

TEST(Qumoadmindbparams, SynchronisationField)
{
    // 192 is 128 + 64 and gives Bingel and LLinkID; 0x42 is 64 + 2 and gives Smartschool and
    // Bingel, so 64 is the Bingel bit and 128 the LLinkID bit. The lowest three bits, together 7,
    // cover the other three. -1 has every bit set.
    const struct
    {
        int Flags;
        bool Diddit, Smartschool, Office, Bingel, LLinkID;
    } cases[] = {{192, false, false, false, true, true},
                 {7, true, true, true, false, false},
                 {8, false, false, false, false, false}, // the agenda bit has no switch here
                 {0x42, false, true, false, true, false},
                 {-1, true, true, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Flags);
        TOptionsRow row(c.Flags, 0);
        TQumoadminDBParams params;
        params.GetSynchronisations(row.Field(QStringLiteral("DBP_SYNCFLAG")));
        EXPECT_EQ(params.DoDidditSync(), c.Diddit);
        EXPECT_EQ(params.DoSmartschoolSync(), c.Smartschool);
        EXPECT_EQ(params.DoOfficeSync(), c.Office);
        EXPECT_EQ(params.DoBingelSync(), c.Bingel);
        EXPECT_EQ(params.DoLLinkIDSync(), c.LLinkID);
    }

    // An absent field leaves what was read before.
    TOptionsRow row(192, 0);
    TQumoadminDBParams params;
    params.GetSynchronisations(row.Field(QStringLiteral("DBP_SYNCFLAG")));
    // There is no such column, so Field returns null and the call changes nothing.
    params.GetSynchronisations(row.Field(QStringLiteral("DBP_GEENVELD")));
    // Reset belongs to the parameter rows; the flags come from the options row and survive it.
    params.Reset();
    EXPECT_TRUE(params.DoBingelSync());
    EXPECT_TRUE(params.DoLLinkIDSync());
}

TEST(Qumoadmindbparams, OptionsField)
{
    // 0x73 is 64 + 32 + 16 + 2 + 1, the five bits in use. 0x41 is 64 + 1 and gives RingRing and
    // Magda, 0x22 is 32 + 2 and gives ClearLogin and Dimona, and 0x10 alone gives WebZerozu.
    const struct
    {
        int Options;
        bool RingRing, ClearLogin, WebZerozu, Dimona, Magda;
    } cases[] = {{0x73, true, true, true, true, true},
                 {0x0C, false, false, false, false, false}, // bits 2 and 3 have no option
                 {0x10, false, false, true, false, false},
                 {0x41, true, false, false, false, true},
                 {0x22, false, true, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options);
        TOptionsRow row(0, c.Options);
        TQumoadminDBParams params;
        params.GetDBParamsOptions(row.Field(QStringLiteral("DBP_OPTIONS")));
        EXPECT_EQ(params.ShowRingRingClass(), c.RingRing);
        EXPECT_EQ(params.ClearLoginInfoOnlyByAdmin(), c.ClearLogin);
        EXPECT_EQ(params.WebZerozuToProductionURL(), c.WebZerozu);
        EXPECT_EQ(params.DimonaToProductionURL(), c.Dimona);
        EXPECT_EQ(params.MAGDAToProductionURL(), c.Magda);
    }

    TOptionsRow row(0, 0x73);
    TQumoadminDBParams params;
    params.GetDBParamsOptions(row.Field(QStringLiteral("DBP_OPTIONS")));
    // A null field is accepted and keeps the options that were read before, as with the
    // synchronisation flags.
    params.GetDBParamsOptions(nullptr);
    EXPECT_TRUE(params.MAGDAToProductionURL());
}

TEST(Qumoadmindbparams, StaffPlatform)
{
    TQumoadminDBParams params;
    params.SetPersonaActief(true);
    params.SetPersonaUrl(TEnvironment::envAcceptatie);
    // These two settings come in through their setters, not through rows, so rereading the rows
    // must not lose them.
    params.Reset();
    EXPECT_TRUE(params.PersonaActief());
    EXPECT_EQ(params.PersonaUrl(), TEnvironment::envAcceptatie);
    params.SetPersonaActief(false);
    EXPECT_FALSE(params.PersonaActief());
}
