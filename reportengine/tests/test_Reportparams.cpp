/*
 * Exercises the report parameter, data source and options classes through their setters, lookups,
 * Assign and stream methods. Round trips write to a byte array with Bytes and read it back with
 * LoadInto; two tests build or patch the bytes by hand, which pins the stored layout as well.
 * Error messages are compared literally, so new wording in the engine fails here. Each test builds
 * its own objects and shares no state with the others.
 */
#include "Reportengine.Appreport.h"

#include "Reporttesthelpers.h"

#include "comn/Qumoutils.h"
#include "comn/Streamcoll.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using Reporttest::Bytes;

// Takes any class whose LoadFromStream accepts a QBuffer; reading starts at the first byte. An
// exception from the load passes through to the caller, which the version test below relies on.
template <class C>
void LoadInto(C& c, const QByteArray& bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    c.LoadFromStream(b);
}

} // namespace

// "Datum" and "DATUM" sit at indexes 0 and 1, and "datum" finds 1: the last match hides earlier
// ones. A miss is -1 or nullptr from the first two lookups, but an exception from ParamByName.
TEST(ReportParams, LookupIsCaseInsensitiveFromTheLast)
{
    TReportParams params;
    params.AddParam()->SetName(QStringLiteral("Datum"));
    params.AddParam()->SetName(QStringLiteral("DATUM"));
    params.AddParam()->SetName(QStringLiteral("Klas"));
    EXPECT_EQ(params.IndexOfParam(QStringLiteral("datum")), 1);
    EXPECT_EQ(params.FindParam(QStringLiteral("datum")), params.Params(1));
    EXPECT_EQ(params.IndexOfParam(QStringLiteral("Graad")), -1);
    EXPECT_EQ(params.FindParam(QStringLiteral("Graad")), nullptr);
    try {
        params.ParamByName(QStringLiteral("Graad"));
        FAIL() << "no error";
    } catch (const EReportFileError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interne Fout: Geen Parameter met naam \"Graad\""));
    }
}

// A real change of type empties the value each time. The lookup name survives the step from search
// to string but not from lookup to integer, and a combo's elements go when it becomes a boolean.
TEST(ReportParams, TypeChangesDropWhatNoLongerApplies)
{
    TReportParam p;
    p.SetParamType(ptSearch);
    p.SetLookupName(QStringLiteral("LEERLING"));
    p.SetValue(QStringLiteral("12"));
    p.SetParamType(ptSearch); // same type: nothing changes
    EXPECT_EQ(p.Value(), QStringLiteral("12"));
    p.SetParamType(ptString);
    EXPECT_EQ(p.LookupName(), QStringLiteral("LEERLING"));
    EXPECT_TRUE(p.Value().isEmpty());

    TReportParam l;
    l.SetParamType(ptLookup);
    l.SetLookupName(QStringLiteral("KLAS"));
    l.SetValue(QStringLiteral("3"));
    l.SetParamType(ptInteger);
    EXPECT_TRUE(l.LookupName().isEmpty());
    EXPECT_TRUE(l.Value().isEmpty());

    TReportParam c;
    c.SetParamType(ptCombo);
    c.SetElements(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    c.SetParamType(ptBoolean);
    EXPECT_EQ(c.Elements().Count(), 0);
}

TEST(ReportParams, AssignCopiesAllButAssigned)
{
    TReportParam src;
    src.SetParamType(ptCombo);
    src.SetName(QStringLiteral("Sortering"));
    src.SetDescription(QStringLiteral("Sorteer op"));
    src.SetValue(QStringLiteral("naam"));
    src.SetLookupName(QStringLiteral("X"));
    src.SetElements(QStringList{QStringLiteral("naam"), QStringLiteral("klas")});
    src.SetFromTemplate(true);
    src.SetAssigned(true);
    // Both starting values are needed. With false, a flag copied from src (true) would show; with
    // true, a flag reset by Assign would show.
    for (bool targetAssigned : {false, true}) {
        TReportParam dst;
        dst.SetAssigned(targetAssigned);
        dst.Assign(src);
        EXPECT_EQ(dst.Assigned(), targetAssigned);
        EXPECT_EQ(dst.ParamType(), ptCombo);
        EXPECT_EQ(dst.Name(), src.Name());
        EXPECT_EQ(dst.Description(), src.Description());
        EXPECT_EQ(dst.Value(), src.Value());
        EXPECT_EQ(dst.LookupName(), src.LookupName());
        EXPECT_EQ(dst.Elements().ToQStringList(), src.Elements().ToQStringList());
        EXPECT_TRUE(dst.FromTemplate());
    }
}

// The whole name has to match, in any case: "CustomField" is only a prefix of "CustomFields" and
// is refused, as are "Custom" and the empty name.
TEST(ReportParams, CustomizationNames)
{
    const struct
    {
        const char* name;
        bool expected;
    } cases[] = {{"CustomFields", true}, {"customtables", true}, {"CUSTOMWHERECLAUSE", true},
                 {"CustomOrderBy", true}, {"CustomField", false}, {"Custom", false}, {"", false}};
    for (const auto& c : cases) {
        TReportParam p;
        p.SetName(QString::fromLatin1(c.name));
        EXPECT_EQ(p.IsCustomization(), c.expected) << c.name;
    }
}

TEST(ReportParams, StreamLeavesOutTemplateParamsAndKeepsUnknownTypes)
{
    TReportParams params;
    TReportParam* a = params.AddParam();
    a->SetName(QStringLiteral("A"));
    a->SetParamType(ptLookup);
    a->SetLookupName(QStringLiteral("KLAS"));
    a->SetValue(QStringLiteral("5"));
    a->SetAssigned(true);
    TReportParam* t = params.AddParam();
    t->SetName(QStringLiteral("UitSjabloon"));
    t->SetFromTemplate(true);
    TReportParam* u = params.AddParam();
    u->SetName(QStringLiteral("Nieuw"));
    // A number the program has no description for, as a later type would be. Loading has to keep
    // it as it is, not turn it into a known type.
    u->SetParamType(static_cast<TParamType>(42));
    u->SetValue(QStringLiteral("x"));

    const QByteArray bytes = Bytes([&](QIODevice& d) { params.SaveToStream(d); });
    TReportParams back;
    LoadInto(back, bytes);
    // Three were added and the middle one came from a template, so "Nieuw" moves from index 2 to
    // index 1.
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Params(0)->Name(), QStringLiteral("A"));
    EXPECT_EQ(back.Params(0)->LookupName(), QStringLiteral("KLAS"));
    EXPECT_FALSE(back.Params(0)->Assigned()); // never stored
    EXPECT_EQ(int(back.Params(1)->ParamType()), 42);
    EXPECT_EQ(back.Params(1)->Value(), QStringLiteral("x"));
    EXPECT_TRUE(Reportengine::Appreport::ReportParamTypeDescription(back.Params(1)->ParamType()).isEmpty());
}

TEST(ReportDatas, NewLookupTypeAndAssign)
{
    TReportDatas datas;
    TReportData* d = datas.AddData();
    EXPECT_TRUE(d->Enabled());
    d->SetName(QStringLiteral("Leerlingen"));
    d->SetDataType(rdtSQL);
    d->SetSource(QStringLiteral("SELECT 1"));
    // Setting the type it already has must keep the source; only the real change to rdtFile below
    // empties it.
    d->SetDataType(rdtSQL);
    EXPECT_EQ(d->Source(), QStringLiteral("SELECT 1"));
    d->SetDataType(rdtFile);
    EXPECT_TRUE(d->Source().isEmpty());

    datas.AddData()->SetName(QStringLiteral("LEERLINGEN"));
    EXPECT_EQ(datas.FindData(QStringLiteral("leerlingen")), datas.Data(1));
    try {
        datas.DataByName(QStringLiteral("Klassen"));
        FAIL() << "no error";
    } catch (const EReportFileError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Onbekende gegevensbron: \"Klassen\""));
    }

    // Serves only as an address to compare; nothing reads the number.
    int runtime = 0;
    TReportData master;
    TReportData src;
    src.SetDataType(rdtFile);
    src.SetName(QStringLiteral("Extra"));
    src.SetSource(QStringLiteral("extra.cds"));
    src.SetMaster(QStringLiteral("Leerlingen"));
    src.SetMasterData(&master);
    src.SetData(&runtime);
    src.SetEnabled(false);
    src.SetSortFields(QStringLiteral("NAAM"));
    src.SetSortDescFields(QStringLiteral("NAAM"));
    src.SetFilterFields(QStringLiteral("KLAS"));
    src.SetFromTemplate(true);
    TReportData dst;
    dst.Assign(src);
    // The pointer to the master is not copied, as it refers to an object beside the source, while
    // the master's name is. The runtime data pointer is copied, so source and copy then share one
    // object.
    EXPECT_EQ(dst.MasterData(), nullptr);
    EXPECT_EQ(dst.Data(), &runtime);
    EXPECT_EQ(dst.Source(), src.Source());
    EXPECT_EQ(dst.Master(), src.Master());
    EXPECT_FALSE(dst.Enabled());
    EXPECT_EQ(dst.FilterFields(), QStringLiteral("KLAS"));
    EXPECT_TRUE(dst.FromTemplate());
}

TEST(ReportDatas, VersionZeroItemsEndAfterTheMaster)
{
    using namespace Streamcoll;
    // The order of these writes is the format: collection version 0, one item, then its type,
    // name, description, source and master. Nothing follows, so the loader has to fill in the
    // later fields itself: enabled, and no sort fields. Reading them from the stream would run
    // past its end.
    const QByteArray bytes = Bytes([](QIODevice& d) {
        ColWriteInteger(d, 0);
        ColWriteInteger(d, 1);
        ColWriteInteger(d, rdtFile);
        ColWriteString(d, QStringLiteral("Oud"));
        ColWriteString(d, QStringLiteral("Omschrijving"));
        ColWriteString(d, QStringLiteral("oud.cds"));
        ColWriteString(d, QString());
    });
    TReportDatas datas;
    LoadInto(datas, bytes);
    ASSERT_EQ(datas.Count(), 1);
    EXPECT_EQ(datas.Data(0)->Source(), QStringLiteral("oud.cds"));
    EXPECT_TRUE(datas.Data(0)->Enabled());
    EXPECT_TRUE(datas.Data(0)->SortFields().isEmpty());

    // A newer collection version is refused with the shared text.
    const QByteArray newer = Bytes([](QIODevice& d) {
        // Version 2 with a count of 0: the version alone must cause the refusal, and the message
        // quotes it.
        ColWriteInteger(d, 2);
        ColWriteInteger(d, 0);
    });
    try {
        LoadInto(datas, newer);
        FAIL() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige gegevensstroom: 2 is geen geldig versienummer."));
    }
    // The item of the first load is still there. A loader that emptied the collection before
    // checking the version would leave 0.
    EXPECT_EQ(datas.Count(), 1);
}

TEST(ReportOptions, StoresKindsAndTextsButNotCode)
{
    TReportOptions o;
    o.SetDataTypes({rdtSimple, rdtFile});
    o.SetName(QStringLiteral("Klaslijst"));
    o.SetAuthor(QStringLiteral("Secretariaat"));
    o.SetVersion(QStringLiteral("1.2"));
    o.SetDescription(QStringLiteral("Lijst per klas é"));
    o.SetCode(QStringLiteral("KL01"));
    o.SetSingleDataSource(true);
    QByteArray bytes = Bytes([&](QIODevice& d) { o.SaveToStream(d); });
    // Two little-endian integers: the options version 1, then the kinds as a bit set, 9 = 1 + 8
    // for the two kinds chosen. The length 8 is given because the text holds zero bytes, at which
    // it would otherwise end.
    EXPECT_EQ(bytes.left(8), QByteArray("\x01\0\0\0\x09\0\0\0", 8));

    // Bits beyond the four kinds are ignored, as is the options version.
    bytes[0] = 7;
    // 0xF9 is 1111 1001 in bits; its low four are still 9, so the same two kinds must come back.
    bytes[4] = char(0xF9);
    TReportOptions back;
    LoadInto(back, bytes);
    EXPECT_EQ(back.DataTypes(), (TReportDataTypes{rdtSimple, rdtFile}));
    EXPECT_EQ(back.Description(), o.Description());
    EXPECT_EQ(back.Version(), QStringLiteral("1.2"));
    // Both were set before saving, so the empty code and the false flag show that the stream does
    // not carry them.
    EXPECT_TRUE(back.Code().isEmpty());
    EXPECT_FALSE(back.SingleDataSource());
}
