/*
 * Pins the constant tables, sets and enumeration helpers of PersonaTypes to literal values, so
 * that an edit to a table row or an enumeration shows up as a failing test. The mask tests walk
 * MaskColumns and ask AllowedBy which notification types one setting value switches on. The set
 * tests compare whole sets, which catches an extra member as well as a missing one. The last tests
 * cover the enumeration names and the bit layout of sets, both of which depend on the order of the
 * members. The tests share no changing state and can run in any order.
 */
#include "persona/PersonaTypes.h"

#include <gtest/gtest.h>

#include <QString>


using namespace PersonaTypes;

namespace {

using Mask = qint32 TPersonaMeldingType::*;

// Pairs a mask with its name so that one loop can put the same checks to each mask in MaskColumns.
struct TMaskColumn
{
    const char* Name;
    // A pointer to member, not a value: it gives a number only when applied to a table row, as in
    // type.*column.Field.
    Mask Field;
};

// The mask loops see only what is listed here, so a mask field added to TPersonaMeldingType stays
// unchecked until it gets a row.
const TMaskColumn MaskColumns[] = {
    {"LiveCallVlag", &TPersonaMeldingType::LiveCallVlag},
    {"PrintAfterCreateVlag", &TPersonaMeldingType::PrintAfterCreateVlag},
    {"PrintAfterSendVlag", &TPersonaMeldingType::PrintAfterSendVlag},
    {"SignAfterCreateVlag", &TPersonaMeldingType::SignAfterCreateVlag},
    {"SignAfterSendVlag", &TPersonaMeldingType::SignAfterSendVlag},
    {"MailAfterCreateVlag", &TPersonaMeldingType::MailAfterCreateVlag},
    {"MailAfterSendVlag", &TPersonaMeldingType::MailAfterSendVlag},
};

// The types an institution setting allows through one mask.
TPersonaMeldingTypeSet AllowedBy(qint32 setting, Mask mask)
{
    TPersonaMeldingTypeSet allowed;
    for (const TPersonaMeldingType& type : cPersonaMeldingTypes) {
        // One shared bit is enough to allow a type, and a type whose mask is 0 is never allowed.
        // On LiveCallVlag, setting 4096 yields only FietsLeaseMelding, while 2048 yields the three
        // benefits in kind.
        if ((setting & type.*mask) != 0)
            allowed.insert(type.MeldingType);
    }
    return allowed;
}

} // namespace

TEST(PersonaTypes, DeleteMethodTextIsCutToTenCharacters)
{
    EXPECT_EQ(cMethod[THTTPMethod::mtDELETE].toString(), QStringLiteral("Verwijdere"));
    // The size is checked apart from the text because the table holds the cut form itself:
    // "Verwijdere" is exactly ten characters, and a caller gets no final "n".
    EXPECT_EQ(cMethod[THTTPMethod::mtDELETE].size(), 10);
    EXPECT_EQ(cMethod[THTTPMethod::mtPOST].toString(), QStringLiteral("Melden"));
    EXPECT_EQ(cMethod[THTTPMethod::mtPUT].toString(), QStringLiteral("Wijzigen"));
    EXPECT_EQ(cMethod[THTTPMethod::mtGET].toString(), QStringLiteral("Ophalen"));
}

TEST(PersonaTypes, BenefitsInKindShareOneBitInEveryMask)
{
    for (const TMaskColumn& column : MaskColumns) {
        SCOPED_TRACE(column.Name);
        // Multimedia stands in for the group: if its bit allows exactly VoordelenMelding, the
        // other members must carry that bit too.
        const qint32 shared = cPersonaMeldingTypes[TPersonaMeldingTypes::MultimediaMelding].*column.Field;
        // With a zero mask AllowedBy would return an empty set, so this tells a missing bit apart
        // from a wrongly shared one.
        EXPECT_NE(shared, 0);
        EXPECT_EQ(AllowedBy(shared, column.Field), VoordelenMelding);
    }
    // The literal values matter as well as the grouping, since an institution setting is a number
    // tested against these bits.
    EXPECT_EQ(cPersonaMeldingTypes[TPersonaMeldingTypes::MultimediaMelding].LiveCallVlag, 2048);
    EXPECT_EQ(cPersonaMeldingTypes[TPersonaMeldingTypes::FietsLeaseMelding].LiveCallVlag, 4096);

    // A setting allowing bicycle lease only does not allow the benefits in kind.
    const TPersonaMeldingTypeSet fiets = AllowedBy(4096, &TPersonaMeldingType::LiveCallVlag);
    EXPECT_EQ(fiets, TPersonaMeldingTypeSet{TPersonaMeldingTypes::FietsLeaseMelding});
}

// Outside the three benefits in kind, every type has a bit of its own (or
// none) in every mask, so one institution setting never switches two types.
TEST(PersonaTypes, OtherTypesHaveBitsOfTheirOwn)
{
    for (const TMaskColumn& column : MaskColumns) {
        SCOPED_TRACE(column.Name);
        for (const TPersonaMeldingType& type : cPersonaMeldingTypes) {
            const qint32 bit = type.*column.Field;
            SCOPED_TRACE(EnumName(type.MeldingType).toStdString());
            // Subtracting one and masking clears the lowest set bit, so only zero or a single bit
            // leaves 0: 256 & 255 is 0, but 384 & 383 is 256.
            EXPECT_EQ(bit & (bit - 1), 0) << "more than one bit";
            // A type without a bit cannot be found through AllowedBy, which returns an empty set
            // for setting 0, so the comparison below would fail for it.
            if (bit == 0)
                continue;
            const TPersonaMeldingTypeSet allowed = AllowedBy(bit, column.Field);
            if (VoordelenMelding.contains(type.MeldingType))
                EXPECT_EQ(allowed, VoordelenMelding);
            else
                EXPECT_EQ(allowed, TPersonaMeldingTypeSet{type.MeldingType});
        }
    }
}

TEST(PersonaTypes, TypesWithoutFollowUpBits)
{
    for (const TMaskColumn& column : MaskColumns) {
        // LiveCallVlag is left out because both types do have a bit there; those values, 256 and
        // 1, are checked after the loop.
        if (column.Field == &TPersonaMeldingType::LiveCallVlag)
            continue;
        SCOPED_TRACE(column.Name);
        EXPECT_EQ(cPersonaMeldingTypes[TPersonaMeldingTypes::UpdateOverlijden].*column.Field, 0);
        EXPECT_EQ(cPersonaMeldingTypes[TPersonaMeldingTypes::GetPersoon].*column.Field, 0);
    }
    EXPECT_EQ(cPersonaMeldingTypes[TPersonaMeldingTypes::UpdateOverlijden].LiveCallVlag, 256);
    EXPECT_EQ(cPersonaMeldingTypes[TPersonaMeldingTypes::GetPersoon].LiveCallVlag, 1);
}

TEST(PersonaTypes, MeldingTypeRows)
{
    const TPersonaMeldingType& igu = cPersonaMeldingTypes[TPersonaMeldingTypes::CreateIGU];
    EXPECT_EQ(igu.Omschrijving.toString(), QStringLiteral("Melden inkomensgarantie-uitkering"));
    EXPECT_TRUE(igu.NeedBegindatum);
    EXPECT_TRUE(igu.SingleToSend);
    // The same type sits on 256 in the print mask and on 128 in the sign mask, so a setting made
    // for one mask cannot be tested against another.
    EXPECT_EQ(igu.PrintAfterCreateVlag, 256);
    EXPECT_EQ(igu.SignAfterCreateVlag, 128);

    const TPersonaMeldingType& mkaart = cPersonaMeldingTypes[TPersonaMeldingTypes::UpdateMKaart];
    EXPECT_EQ(mkaart.Omschrijving.toString(), QStringLiteral("Wijziging M-Kaart"));
    EXPECT_FALSE(mkaart.NeedBegindatum);
    EXPECT_FALSE(mkaart.SingleToSend);

    // Both sets are gathered from the whole table, so a row that gains or loses one of the flags
    // fails even if no test names it.
    TPersonaMeldingTypeSet needStart;
    TPersonaMeldingTypeSet single;
    for (const TPersonaMeldingType& type : cPersonaMeldingTypes) {
        if (type.NeedBegindatum)
            needStart.insert(type.MeldingType);
        if (type.SingleToSend)
            single.insert(type.MeldingType);
    }
    EXPECT_EQ(needStart, (TPersonaMeldingTypeSet{TPersonaMeldingTypes::UpdateBetalingsGegevens,
                                                 TPersonaMeldingTypes::UpdateFiscaleToestand,
                                                 TPersonaMeldingTypes::CreateIGU}));
    // The plus is a set union. CreateIGU is not in MethodMeldingen, so it comes in here through
    // needStart.
    EXPECT_EQ(single, needStart + MethodMeldingen);
}

TEST(PersonaTypes, CanDeleteEveryStatusButSentAndExpired)
{
    // Casting the index relies on the statuses being numbered from 0 without gaps, as does each
    // EnumCount loop in these tests.
    for (int i = 0; i < EnumCount<TPersonaMeldingStatus>; ++i) {
        const auto status = TPersonaMeldingStatus(i);
        const bool expected = status != TPersonaMeldingStatus::Verzonden && status != TPersonaMeldingStatus::Vervalt;
        EXPECT_EQ(PersonaCanDeleteStatus.contains(status), expected) << EnumName(status).toStdString();
    }
    // On these sets <= means "is a subset of", not a comparison of size.
    EXPECT_TRUE(PersonaMeldingFouten <= PersonaCanDeleteStatus);
    EXPECT_TRUE(PersonaSendingStatus <= PersonaCanDeleteStatus);
    // The two groups together must cover the deletable statuses exactly, so a new deletable status
    // has to belong to one of them.
    EXPECT_EQ(PersonaMeldingFouten + PersonaSendingStatus, PersonaCanDeleteStatus);
}

TEST(PersonaTypes, IdTypeSets)
{
    // Every known id is bound either to a person or to an institution.
    EXPECT_EQ((PersoonsGebondenIDS * InstellingsgebondenIDS).count(), 0);
    // Together with the empty intersection above, this makes the two sets a partition: a new id
    // type must go into exactly one of them, and only Onbekend stays outside.
    EXPECT_EQ(PersoonsGebondenIDS + InstellingsgebondenIDS,
              AllMembers<TPersonaIDType>() - TPersonaIDTypes{TPersonaIDType::Onbekend});
    EXPECT_EQ(PersoonsGebondenIDS, PersonaliaIdTypes + TPersonaIDTypes{TPersonaIDType::IGU});
    EXPECT_EQ(AangifteIDTypes, (TPersonaIDTypes{TPersonaIDType::IGU, TPersonaIDType::Plage}));
    // SetNames gives a list, so the order of the names counts here, unlike in the set comparisons
    // above.
    EXPECT_EQ(SetNames(VAaTypes), (QStringList{QStringLiteral("Multimedia"), QStringLiteral("BedrijfsWagen"),
                                             QStringLiteral("Huisbewaarder")}));
    EXPECT_TRUE(VoordelenMelding <= MethodMeldingen);
    EXPECT_FALSE(MethodMeldingen.contains(TPersonaMeldingTypes::CreateIGU));
}

TEST(PersonaTypes, IDDataMethodFollowsThePlatformId)
{
    TPersonaIDData data;
    EXPECT_FALSE(data.Method());
    data.PIDPPersoonPersonaID = QStringLiteral("P-1"); // the person's id does not count
    EXPECT_FALSE(data.Method());
    // A blank and a zero count as ids: the test is whether the text is empty, with no trimming and
    // no reading as a number.
    for (const QString& id : {QStringLiteral("8f2c"), QStringLiteral(" "), QStringLiteral("0")}) {
        data.PIDPersonaID = id;
        EXPECT_TRUE(data.Method()) << id.toStdString();
    }
}

TEST(PersonaTypes, DisplayTexts)
{
    // The position in the list is the ordinal of the status, so a new status needs its text at the
    // same place; at(i) must not be asked for an index past the end.
    const QStringList statuses{"Te verzenden", "Bezig met verzenden", "Verwerkt", "Qumo fout",
                               "Persona fout", "Communicatie fout", "Vervalt"};
    for (int i = 0; i < EnumCount<TPersonaMeldingStatus>; ++i)
        EXPECT_EQ(cPersonaMeldingStatus[TPersonaMeldingStatus(i)].toString(), statuses.at(i));
    const QStringList idStatuses{"GEEN", "OK", "Fout", "Te melden", "Verwijderd"};
    for (int i = 0; i < EnumCount<TPersonaIDStatus>; ++i)
        EXPECT_EQ(cPersonaIDStatus[TPersonaIDStatus(i)].toString(), idStatuses.at(i));

    const TEnv& e2e = cPersonaEnvironments[TEnvironment::envEndToEndProdData];
    EXPECT_EQ(e2e.Omschrijving.toString(), QStringLiteral("End-to-End testomgeving met productiedata"));
    EXPECT_EQ(e2e.Code.toString(), QStringLiteral("E2EPROD"));
    EXPECT_TRUE(e2e.TokenAuthentication);
    // Codes and token flags are collected in table order, so equal positions in the two lists
    // describe one environment: PROD and E2EPROD are the two that use tokens.
    QStringList codes;
    QList<bool> tokens;
    for (const TEnv& env : cPersonaEnvironments) {
        codes.append(env.Code.toString());
        tokens.append(env.TokenAuthentication);
    }
    EXPECT_EQ(codes, (QStringList{"Geen", "PROD", "E2EPROD", "E2ETEST", "Acceptatie"}));
    EXPECT_EQ(tokens, (QList<bool>{false, true, true, false, false}));
}

namespace {

// The name of the member, and the member of the name in any letter case.
template <class E>
void ExpectNamed(E value, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(EnumName(value), name);
    // EnumValue returns an optional; an empty one never equals a value, so an unknown name fails
    // here without a separate has_value check.
    EXPECT_EQ(EnumValue<E>(name), value);
    EXPECT_EQ(EnumValue<E>(name.toLower()), value);
}

// Every member's name leads back to the member.
template <class E>
void ExpectRoundTrip()
{
    // Two members sharing one name would fail here, because a lookup can give back only one of
    // them.
    for (int i = 0; i < EnumCount<E>; ++i)
        EXPECT_EQ(EnumValue<E>(EnumName(E(i))), E(i)) << EnumName(E(i)).toStdString();
}

} // namespace

// The platform's JSON carries enumerations by member name.
TEST(PersonaTypes, EnumerationNamesBothWays)
{
    // One literal name per enumeration is needed beside the round trips below, which would also
    // pass with wrong names as long as both directions agreed.
    ExpectNamed(TPersonaMeldingTypes::FietsLeaseMelding, QStringLiteral("FietsLeaseMelding"));
    ExpectNamed(TPersonaIDType::MKaart, QStringLiteral("MKaart"));
    ExpectNamed(THTTPMethod::mtDELETE, QStringLiteral("mtDELETE"));
    ExpectNamed(TPersonaMeldingStatus::CommunicatieFout, QStringLiteral("CommunicatieFout"));
    ExpectNamed(TPersonaIDStatus::isTeVerzenden, QStringLiteral("isTeVerzenden"));
    ExpectNamed(TPersonaAPIType::apiVoordelen, QStringLiteral("apiVoordelen"));
    ExpectNamed(TEnvironment::envEndToEndTestData, QStringLiteral("envEndToEndTestData"));
    ExpectNamed(TPersonaStatusVoor::svScholengemenschap, QStringLiteral("svScholengemenschap"));
    ExpectNamed(TInformatieBerichtTye::INFORMATIE, QStringLiteral("INFORMATIE"));
    ExpectNamed(Tpartner_beroepsinkomen::BEPERKT_INKOMEN, QStringLiteral("BEPERKT_INKOMEN"));
    ExpectNamed(TGeslacht::X, QStringLiteral("X"));
    ExpectNamed(TMaakPersoonAanvraagStatus::GEREGISTREERD, QStringLiteral("GEREGISTREERD"));
    ExpectNamed(TMeldingenVan::mvInrichtendeMacht, QStringLiteral("mvInrichtendeMacht"));

    ExpectRoundTrip<TPersonaMeldingTypes>();
    ExpectRoundTrip<TPersonaIDType>();
    ExpectRoundTrip<THTTPMethod>();
    ExpectRoundTrip<TPersonaMeldingStatus>();
    ExpectRoundTrip<TPersonaIDStatus>();
    ExpectRoundTrip<TPersonaAPIType>();
    ExpectRoundTrip<TEnvironment>();
    ExpectRoundTrip<TPersonaStatusVoor>();
    ExpectRoundTrip<TInformatieBerichtTye>();
    ExpectRoundTrip<Tpartner_beroepsinkomen>();
    ExpectRoundTrip<TGeslacht>();
    ExpectRoundTrip<TMaakPersoonAanvraagStatus>();
    ExpectRoundTrip<TMeldingenVan>();

    // An unknown or empty name gives an empty optional and not the first member, so callers must
    // check before using the value.
    EXPECT_FALSE(EnumValue<TGeslacht>(u"Y").has_value());
    EXPECT_FALSE(EnumValue<THTTPMethod>(u"").has_value());
    // The reverse case: a number outside the three members has no name and gives an empty string.
    EXPECT_EQ(EnumName(TGeslacht(7)), QString());
    EXPECT_EQ(EnumNames<TPersonaIDStatus>(),
              (QStringList{"isGeen", "isOK", "isFout", "isTeVerzenden", "isDeleted"}));
    EXPECT_EQ(EnumCount<TPersonaMeldingTypes>, 15);
    EXPECT_EQ(EnumCount<TPersonaIDType>, 13);
    EXPECT_EQ(EnumCount<TPersonaStatusVoor>, 6);
}

// Bit i of a set is the member of ordinal i: the layout of the platform's
// stored sets and of the JSON mapper's set properties.
TEST(PersonaTypes, SetMaskLayout)
{
    // 0x45 is binary 1000101, so bits 0, 2 and 6 are set: TeVerzenden, Verzonden and Vervalt.
    // Putting a new member in the middle of an enumeration would shift the later bits and change
    // the meaning of stored masks.
    const TPersonaMeldingStatussen set = TPersonaMeldingStatussen::FromMask(0x45u);
    EXPECT_EQ(SetNames(set), (QStringList{"TeVerzenden", "Verzonden", "Vervalt"}));
    // 0x3B is binary 0111011: bits 2 and 6, Verzonden and Vervalt, are the two missing ones,
    // matching the rule of CanDeleteEveryStatusButSentAndExpired.
    EXPECT_EQ(PersonaCanDeleteStatus.Mask(), 0x3Bu);
    EXPECT_EQ(AllMembers<TPersonaMeldingTypes>().count(), 15);
    EXPECT_EQ(SetNames(AllMembers<TGeslacht>()), (QStringList{"M", "V", "X"}));
}
