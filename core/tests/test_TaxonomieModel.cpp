/*
 * Builds taxonomy objects by hand, without reading a file, and checks the rules the readers lean
 * on. Some tests walk the class information of the two roots: lists are found by node name, and
 * child properties must match the node name of their class. Others fill keys, histories and lists
 * and check the texts, the order, the look-ups and who frees what. Children are linked by raw
 * pointers that their owner takes over, so the tests create them with new and do not delete them.
 * The counter of destroyed types is shared and is set to zero before use.
 */
#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Kbitaxonomie.h"

#include "rtl/Datetime.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

using namespace Taxonomie;
// The taxonomy's tariff, not the adult-education one of the same name.
using Taxonomie::TTarief;

namespace {

// A centre type that counts its destructions.
int destroyedTypes = 0;
class TCountedType : public TCentrumType
{
public:
    // The base destructor is virtual, so a delete through a TCentrumType pointer is counted as
    // well.
    ~TCountedType() override { ++destroyedTypes; }
};

QStringList ListNodeNames(const TTaxonomie& root)
{
    QStringList names;
    for (const TPropInfo* prop : root.ClassInfo().Properties())
        if (prop->Kind == TPropKind::Object && prop->ValueClass
            && prop->ValueClass->InheritsFrom(TTaxonomieList::StaticClassInfo()))
            names << NodeName(*prop->ValueClass);
    return names;
}

// Every class the reader can reach from a root, through list items and
// object properties.
void CollectClasses(const TClassInfo& cls, QSet<const TClassInfo*>& seen, const std::function<void(const TClassInfo&)>& visit)
{
    // Marking a class before going deeper ends circles between classes and makes the visitor see
    // each class once, also when both roots lead to it.
    if (seen.contains(&cls))
        return;
    seen.insert(&cls);
    visit(cls);
    std::unique_ptr<TPersistent> sample;
    // The item class of a list is known only to a list object, through ObjectClass, so a sample is
    // made. A class that cannot be created gives no sample, and just its properties are followed.
    if (cls.CanCreate())
        sample.reset(cls.Create());
    if (sample && sample->InheritsFrom<TTaxonomieList>())
        CollectClasses(*static_cast<TTaxonomieList*>(sample.get())->ObjectClass(), seen, visit);
    if (sample && sample->InheritsFrom<TTaxonomieParentedList>())
        CollectClasses(*static_cast<TTaxonomieParentedList*>(sample.get())->ObjectClass(), seen, visit);
    for (const TPropInfo* prop : cls.Properties())
        if (prop->Kind == TPropKind::Object && prop->ValueClass)
            CollectClasses(*prop->ValueClass, seen, visit);
}

template <class V>
V* AddVersion(TTaxonomieParentedList* list, const QDate& geldigVan)
{
    auto* version = new V;
    version->SetGeldigVan(geldigVan);
    list->Add(version);
    return version;
}

} // namespace

TEST(TaxonomieModel, GetListFindsListsWithoutRegardToCaseAndCreatesNothingForUnknownNames)
{
    TDavinciTaxonomie taxonomie;
    EXPECT_EQ(taxonomie.GetList(QStringLiteral("OnbekendeLijst")), nullptr);
    EXPECT_EQ(taxonomie.ExistingListCount(), 0);

    // Lists come into being when first asked for: three ways of asking for Centra give one object
    // and a count of 1, and Modules then makes it 2.
    TTaxonomieList* lower = taxonomie.GetList(QStringLiteral("centra"));
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower, taxonomie.GetList(QStringLiteral("CENTRA")));
    EXPECT_EQ(lower, taxonomie.Centra());
    EXPECT_EQ(taxonomie.ExistingListCount(), 1);

    // A list property read twice is one object; Clear frees them all.
    EXPECT_EQ(taxonomie.Modules(), taxonomie.Modules());
    EXPECT_EQ(taxonomie.ExistingListCount(), 2);
    taxonomie.Clear();
    EXPECT_EQ(taxonomie.ExistingListCount(), 0);
}

TEST(TaxonomieModel, RootsHoldTheirListsUnderDistinctNodeNames)
{
    struct Case {
        const char* Root;
        std::unique_ptr<TTaxonomie> Taxonomie;
        int Lists;
        QStringList SomeNodes;
    };
    // 74 and 30 count the list properties of the roots; adding or removing a list in a root means
    // changing the number here.
    Case cases[] = {
        {"davinci", std::make_unique<TDavinciTaxonomie>(), 74,
         {"Centra", "CentrumTypes", "VerificatieMotiveringTypes", "OpleidingsVarianten", "BuitenlandsePostCodes"}},
        {"kbi", std::make_unique<TKBITaxonomie>(), 30,
         {"trajectTypes", "SignaalTypes", "signaalOperaties", "Leervaardigheden", "HuisLoketten"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Root);
        const QStringList nodes = ListNodeNames(*c.Taxonomie);
        EXPECT_EQ(nodes.size(), c.Lists);
        QSet<QString> distinct;
        // Look-up ignores case, so two names that differ in case alone would hide one list behind
        // the other; in lower case they fall together and the count drops.
        for (const QString& node : nodes)
            distinct.insert(node.toLower());
        EXPECT_EQ(distinct.size(), c.Lists);
        for (const QString& node : c.SomeNodes)
            EXPECT_TRUE(nodes.contains(node)) << node.toStdString();
        for (const QString& node : nodes)
            EXPECT_NE(c.Taxonomie->GetList(node), nullptr) << node.toStdString();
    }
}

TEST(TaxonomieModel, ItemNodeNamesFollowTheFileSpelling)
{
    // The node name does not follow from the class name by one rule: TKBITrajectType gives
    // "trajectType" with a small letter but TKBISignaalType gives "SignaalType", and
    // TOnderliggendeOpleiding gives a plural. The names must match the XML, so they are fixed here
    // one by one.
    const struct {
        const TClassInfo& Class;
        const char* Node;
    } cases[] = {
        {TCentrumTypes_CentrumType::StaticClassInfo(), "CentrumType"},
        {TVerificatieMotiveringsType::StaticClassInfo(), "VerificatieMotiveringsType"},
        {TCentrum::StaticClassInfo(), "Centrum"},
        {TKBITrajectType::StaticClassInfo(), "trajectType"},
        {TKBISignaalType::StaticClassInfo(), "SignaalType"},
        {Tleervaardigheid::StaticClassInfo(), "leervaardigheid"},
        {TalfabetiseringsNiveau::StaticClassInfo(), "alfabetiseringsNiveau"},
        {TsignaalOperatie::StaticClassInfo(), "signaalOperatie"},
        {THuisLoketType::StaticClassInfo(), "HuisLoketType"},
        {TModuleVariantInOpleidingsVariant::TSleutel::StaticClassInfo(), "sleutel"},
        {TModuleVariantModuleCode::StaticClassInfo(), "module"},
        {TOpleidingCode::StaticClassInfo(), "Code"},
        {TOnderliggendeOpleiding::StaticClassInfo(), "OnderliggendeOpleidingen"},
        {TOpleiding::THistorischeVersie::StaticClassInfo(), "HistorischeVersie"},
        {TTarief::THistorischeGegevens::StaticClassInfo(), "HistorischeGegevens"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NodeName(c.Class), QLatin1String(c.Node)) << c.Class.ClassName().toStdString();
}

// The reader closes a child object when an element of the child's node name
// ends: every object property must therefore name a class whose node name is
// the property's name, or the rest of the item would be read into the child.
TEST(TaxonomieModel, EveryObjectPropertyNamesAClassOfThatNodeName)
{
    QSet<const TClassInfo*> seen;
    int checked = 0;
    const auto visit = [&](const TClassInfo& cls) {
        for (const TPropInfo* prop : cls.OwnProperties()) {
            if (prop->Kind != TPropKind::Object || !prop->ValueClass)
                continue;
            if (prop->ValueClass->InheritsFrom(TTaxonomieList::StaticClassInfo()))
                continue; // the lists of a root
            // Without this count the test would pass if the walk found nothing; the check for more
            // than 60 guards against that.
            ++checked;
            EXPECT_EQ(NodeName(*prop->ValueClass).compare(prop->Name, Qt::CaseInsensitive), 0)
                << cls.ClassName().toStdString() << "." << prop->Name.toStdString() << " holds "
                << prop->ValueClass->ClassName().toStdString();
            EXPECT_TRUE(prop->Setter) << cls.ClassName().toStdString() << "." << prop->Name.toStdString();
        }
    };
    CollectClasses(TDavinciTaxonomie::StaticClassInfo(), seen, visit);
    CollectClasses(TKBITaxonomie::StaticClassInfo(), seen, visit);
    EXPECT_GT(checked, 60);
}

TEST(TaxonomieModel, KeyTexts)
{
    TBuitenlandsePostcodeSleutel postcode;
    postcode.SetPostcode(QStringLiteral("4611"));
    postcode.SetLand(new TLandCode);
    postcode.Land()->Setcode(QStringLiteral("NL"));
    postcode.SetAanvangsDatum(QDate(2020, 1, 5));
    // The parts follow one another without separator: postcode, country code, then the date as
    // day, month and year, so 5 January 2020 becomes 05012020.
    EXPECT_EQ(postcode.SleutelString(), QStringLiteral("4611NL05012020"));

    TVerdiendStudiebewijsType::TSleutel verdiend;
    verdiend.SetStudiebewijsType(new TStudiebewijsTypeCode);
    verdiend.StudiebewijsType()->SetCode(QStringLiteral("SB1"));
    EXPECT_EQ(verdiend.SleutelString(), QStringLiteral("SB1"));
    for (const char* code : {"OV1", "OV2"}) {
        auto* variant = new TOpleidingsVariantCode;
        variant->SetCode(QLatin1String(code));
        verdiend.OpleidingsVarianten()->Add(variant);
    }
    EXPECT_EQ(verdiend.SleutelString(), QStringLiteral("SB1OV1OV2"));
    EXPECT_EQ(verdiend.OpleidingsVarianten()->GetItem(1)->Parent(), verdiend.OpleidingsVarianten());

    TLesplaatsSleutel lesplaats;
    lesplaats.SetCode(QStringLiteral("LP7"));
    EXPECT_EQ(lesplaats.SleutelString(), QStringLiteral("LP7"));
    lesplaats.SetVestigingsPlaats(new TVestigingsplaatsCode);
    lesplaats.VestigingsPlaats()->SetCode(QStringLiteral("VP3"));
    EXPECT_EQ(lesplaats.SleutelString(), QStringLiteral("LP7VP3"));

    THuisLoketType loket;
    loket.SethuisId(QStringLiteral("7"));
    loket.SethuisLoketId(QStringLiteral("71"));
    // huisId is no part of the key: 7 and 71 give "71", not "771".
    EXPECT_EQ(loket.SleutelString(), QStringLiteral("71"));
}

TEST(TaxonomieModel, HistoryIsSortedNewestFirstForModulesAndOldestFirstForTariffs)
{
    TDavinciTaxonomie taxonomie;
    auto* module = new TModule;
    taxonomie.Modules()->Add(module);
    auto* tarief = new TTarief;
    taxonomie.Tarieven()->Add(tarief);
    // The years go in unsorted, so that both orders, 2021 to 2019 and 2019 to 2021, can only come
    // from the sort.
    for (int year : {2019, 2021, 2020}) {
        AddVersion<TModuleHistorischeVersie>(module->HistorischeGegevens(), QDate(year, 9, 1));
        AddVersion<TTarief::THistorischeVersie>(tarief->HistorischeGegevens(), QDate(year, 9, 1));
    }
    taxonomie.Modules()->SortHistoryObjects();
    taxonomie.Tarieven()->SortHistoryObjects();

    // Reads the date by property name, because the common list type does not give the item's own
    // class; the value arrives as a date number and is converted back.
    const auto years = [](TTaxonomieParentedList* list) {
        QList<int> result;
        for (int i = 0; i < list->Count(); ++i)
            result << Sysutils::DateTimeToQDate(
                          Typinfo::GetPropValue(*list->GetItem(i), QStringLiteral("GeldigVan")).toDouble())
                          .year();
        return result;
    };
    EXPECT_EQ(years(module->HistorischeGegevens()), (QList<int>{2021, 2020, 2019}));
    EXPECT_EQ(years(tarief->HistorischeGegevens()), (QList<int>{2019, 2020, 2021}));
    EXPECT_EQ(module->HistoryList(), module->HistorischeGegevens());
    EXPECT_EQ(TLand().HistoryList(), nullptr);
}

TEST(TaxonomieModel, TariffsFromADateOnAndTheValidVersion)
{
    TOpleidingsType type;
    // 2020 has two tariffs, so the cases show that versions are taken last first while the tariffs
    // inside a version keep their order: T4, T2, T3, T1.
    const struct {
        int Year;
        QStringList Tarieven;
    } versions[] = {{2019, {"T1"}}, {2020, {"T2", "T3"}}, {2021, {"T4"}}};
    for (const auto& v : versions) {
        auto* version = AddVersion<TOpleidingsType::THistorischeVersie>(type.HistorischeGegevens(), QDate(v.Year, 1, 1));
        for (const QString& code : v.Tarieven) {
            auto* tarief = new TTariefCode;
            tarief->SetCode(code);
            version->Tarieven()->Add(tarief);
        }
    }

    // The walk starts at the newest version and ends at the first one that began before the date.
    // For 1 June 2020 it takes T4 of 2021 and stops at 1 January 2020.
    const struct {
        QDate Date;
        QStringList Expected;
    } cases[] = {
        {QDate(2022, 1, 1), {}},                         // after every version
        {QDate(2021, 1, 1), {"T4"}},                     // on the last one
        {QDate(2020, 6, 1), {"T4"}},                     // stops at 2020, which lies before
        {QDate(2019, 1, 1), {"T4", "T2", "T3", "T1"}},   // on the first: all, the last first
        {QDate(2018, 1, 1), {"T4", "T2", "T3", "T1"}},   // before the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        // The list starts with an entry to show that the call appends and does not clear.
        QStringList tarieven{QStringLiteral("AL")};
        type.GetTarievenVanafOfNa(&tarieven, c.Date);
        EXPECT_EQ(tarieven, QStringList{QStringLiteral("AL")} + c.Expected);
    }
    type.GetTarievenVanafOfNa(nullptr, QDate(2018, 1, 1)); // no list: nothing happens

    // Valid is the last version that began on or before the date: the start day itself counts, and
    // a date before the first version gives null.
    EXPECT_EQ(type.GetValidHistOnDate(QDate(2020, 6, 1))->GeldigVan(), QDate(2020, 1, 1));
    EXPECT_EQ(type.GetValidHistOnDate(QDate(2021, 1, 1))->GeldigVan(), QDate(2021, 1, 1));
    EXPECT_EQ(type.GetValidHistOnDate(QDate(2018, 12, 31)), nullptr);
}

TEST(TaxonomieModel, LookUpsCompareExactly)
{
    TDavinciTaxonomie taxonomie;
    auto* centrum = new TCentrum;
    centrum->SetSleutel(new TCentrumSleutel);
    centrum->Sleutel()->SetInstellingsNummer(QStringLiteral("126458"));
    // The centre without key stands first, so the look-up has to step over a null Sleutel before
    // it reaches the match.
    taxonomie.Centra()->Add(new TCentrum); // without key
    taxonomie.Centra()->Add(centrum);
    EXPECT_EQ(taxonomie.Centra()->GetCentrum(QStringLiteral("126458")), centrum);
    EXPECT_EQ(taxonomie.Centra()->GetCentrum(QStringLiteral("126459")), nullptr);

    auto* gebied = new TOpleidingsGebied;
    gebied->SetSleutel(new TCodeSleutel);
    gebied->Sleutel()->SetCode(QStringLiteral("abc"));
    taxonomie.OpleidingsGebieden()->Add(gebied);
    EXPECT_EQ(taxonomie.OpleidingsGebieden()->GetByCode(QStringLiteral("abc")), gebied);
    // Codes are compared with case, unlike the list names in GetList.
    EXPECT_EQ(taxonomie.OpleidingsGebieden()->GetByCode(QStringLiteral("ABC")), nullptr);
    EXPECT_EQ(taxonomie.Modules()->GetBySleutel(QStringLiteral("abc")), nullptr);
    EXPECT_EQ(taxonomie.OpleidingsTypes()->GetByCode(QStringLiteral("abc")), nullptr);
}

TEST(TaxonomieModel, SettersFreeWhatTheyReplaceAndOwnersFreeTheirChildren)
{
    destroyedTypes = 0;
    {
        TCentrum centrum;
        centrum.SetType(new TCountedType);
        // A setter that freed the old value without comparing first would leave the centre with a
        // dangling pointer here.
        centrum.SetType(centrum.Type()); // the same object stays
        EXPECT_EQ(destroyedTypes, 0);
        centrum.SetType(new TCountedType);
        EXPECT_EQ(destroyedTypes, 1);
    }
    // One went when it was replaced, the other with the centre at the end of the block.
    EXPECT_EQ(destroyedTypes, 2);

    // Through the reflection, as the reader assigns: the earlier value goes.
    destroyedTypes = 0;
    TCentrum centrum;
    const TPropInfo* type = centrum.ClassInfo().FindProperty(QStringLiteral("type"));
    ASSERT_NE(type, nullptr);
    // QVariant carries a bare address without type. The pointer is cast to TPersistent* first,
    // because a void* may only be turned back into the type it came from.
    type->Setter(centrum, QVariant::fromValue(static_cast<void*>(static_cast<TPersistent*>(new TCountedType))));
    type->Setter(centrum, QVariant::fromValue(static_cast<void*>(static_cast<TPersistent*>(new TCentrumType))));
    EXPECT_EQ(destroyedTypes, 1);
}
