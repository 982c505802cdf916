// The arts-school enrolment model: stream round trips (also of the values
// version 2 added), a version-1 stream written by an independent writer
// (data/inschrijving/make_fixtures.py), truncated and corrupt streams, and
// the model's rules and queries.

#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

using Dkoinschrijving::TTypeBedrag;

namespace {

// A reference with values derived from a seed, so every one differs.
std::unique_ptr<TReference> Ref(int seed)
{
    // Callers mostly pass `.get()` of the temporary straight to a setter, so the object dies at
    // the end of that statement. This works because the setters copy the reference, which
    // CopiesOnSetAndRefusesOtherSources checks for SetGraad. A setter that kept the pointer would
    // leave the models built here dangling.
    auto ref = std::make_unique<TReference>();
    ref->SetID(seed);
    ref->SetCode(QStringLiteral("C%1").arg(seed));
    // The é makes each description carry a non-ASCII character through the stream, so a text
    // encoding that differs between writer and reader shows up in ExpectRef.
    ref->SetDescription(QStringLiteral("Omschrijving %1 é").arg(seed));
    return ref;
}

// Compares by value, because both sides own separate TReference objects. The checks are non-fatal,
// so one wrong reference reports all its differing parts, and `what` names the property since
// these lines are shared by all callers.
void ExpectRef(const TReference* actual, const TReference& expected, const char* what)
{
    EXPECT_EQ(actual->ID(), expected.ID()) << what;
    EXPECT_EQ(actual->Code(), expected.Code()) << what;
    EXPECT_EQ(actual->Description(), expected.Description()) << what;
}

QByteArray Save(const TStreamCollection& collection)
{
    // The buffer uses its own internal array, so the bytes returned are exactly what SaveToStream
    // wrote, starting with its version number.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    collection.SaveToStream(buffer);
    return buffer.data();
}

void Load(TStreamCollection& collection, const QByteArray& data, bool* atEnd = nullptr)
{
    QBuffer buffer;
    // QBuffer accepts new contents only while it is closed, so setData has to come before open.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // If LoadFromStream throws, the exception passes through and `atEnd` keeps the caller's value.
    // The tests for failing streams therefore wrap this call, and the others start `atEnd` at
    // false.
    collection.LoadFromStream(buffer);
    if (atEnd)
        *atEnd = buffer.atEnd();
}

QByteArray Fixture(const char* name)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/inschrijving/") + QString::fromLatin1(name));
    // A file that can't be opened gives an empty array instead of a failure here. The caller has
    // to assert that the data is not empty, or a missing fixture would look like a stream error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Fills every streamed value of an enrolment with values from the seed.
void VulInschrijving(TDKOInschrijving* ins, int seed)
{
    // Within one enrolment the references run from seed + 1 to seed + 6, so two swapped properties
    // can't compare equal. For seed 1 that is 2 to 7, for seed 2 it is 3 to 8.
    ins->SetID(100 + seed);
    // SetVan can also change the school year when a school year data set is registered with
    // Dbchecks, so it comes before the Schooljaar assignment below. In the other order the
    // assigned reference could be overwritten.
    ins->SetVan(45170.0 + seed);
    // The halves and quarters in these dates are exact in binary, so the comparison can use plain
    // equality on doubles and still notice a lost time part.
    ins->SetTot(45473.5 + seed);
    ins->SetAanmelding(45100.25 + seed);
    ins->SetStamboekNummer(QStringLiteral("S-%1").arg(seed));
    ins->SetInstelling(Ref(seed + 1).get());
    ins->SetSchool(Ref(seed + 2).get());
    ins->SetAndereAcademie(Ref(seed + 3).get());
    ins->SetVestigingsplaats(Ref(seed + 4).get());
    // Domein and Schooljaar are filled through the reference that the enrolment already owns,
    // unlike the properties above, which go through a setter.
    ins->Domein()->Assign(*Ref(seed + 5));
    ins->Schooljaar()->Assign(*Ref(seed + 6));
    ins->SetUpdateDatums(true);
    // Seed 1 gives false and seed 2 gives true, so across the two enrolments of VulLeerling this
    // flag travels with both values.
    ins->SetUpdateFlags(seed % 2 == 0);
    ins->SetInfo(QStringLiteral("info %1").arg(seed));
    ins->SetOpmerking(QStringLiteral("opmerking %1").arg(seed));
    // Keeps the 0x8000 that a new enrolment starts with and adds the seed in the low bits: 0x8001
    // for seed 1, 0x8002 for seed 2.
    ins->Setflags(0x8000 | seed);
    for (int o = 0; o < 2; ++o) {
        TDKOOptie* optie = ins->Opties()->Add();
        // A step of 20 leaves room for the eight references of an option. Seed 1 gives 100 and
        // 120, with references 101 to 108 and 121 to 128.
        const int os = seed * 100 + o * 20;
        optie->SetID(os);
        // The group has to be set before subject lines are added, because SetAdmgroep with a
        // different id empties Loopbanen. Moved below the inner loop, it would leave the option
        // without lines.
        optie->SetAdmgroep(Ref(os + 1).get());
        optie->SetGraad(Ref(os + 2).get());
        optie->SetSectie(Ref(os + 3).get());
        optie->SetLeerjaar(Ref(os + 4).get());
        optie->SetFinancierbaarheid(Ref(os + 5).get());
        optie->SetOnderwijsbehoeften(Ref(os + 6).get());
        optie->SetToelatingsvoorwaarde(Ref(os + 7).get());
        optie->SetOptieParam(Ref(os + 8).get());
        // The two flags get opposite values since SetNietOfficieel(true) clears TweedeOptie. The
        // first option ends as false and true, the second as true and false, so each flag is
        // streamed in both states.
        optie->SetTweedeOptie(o == 1);
        optie->SetNietOfficieel(o == 0);
        for (int l = 0; l < 2; ++l) {
            TDKOLoopbaan* lijn = optie->Loopbanen()->Add();
            const int ls = os * 10 + l * 9;
            lijn->SetID(ls);
            // Bit 30 is set on top of the line's number, so a flags value cut down to fewer than
            // 31 bits would fail the comparison.
            lijn->SetFlags(ls | 0x40000000);
            lijn->SetVan(45170.0 + ls);
            lijn->SetTot(45200.0 + ls);
            lijn->SetKlas(Ref(ls + 1).get());
            lijn->SetLeerkracht(Ref(ls + 2).get());
            lijn->SetOffVak(Ref(ls + 3).get());
            lijn->SetIngVak(Ref(ls + 4).get());
            lijn->SetVestigingsPlaats(Ref(ls + 5).get());
            lijn->SetVrijstelling(Ref(ls + 6).get());
            lijn->OptieRef()->Assign(*Ref(ls + 7));
            lijn->SetNoLeerkracht(l == 1);
            lijn->SetReden(QStringLiteral("reden %1").arg(ls));
            lijn->SetMaxLeraar(ls + 1);
            lijn->SetMaxJury(ls + 2);
            // One negative and one positive number per line pair, for example -1000 and 1009, show
            // that the sign survives the stream.
            lijn->SetDODID(l == 0 ? -ls : ls);
        }
    }
}

// The fatal checks on the counts return from this helper, not from the test, and keep the index
// loops from reading past the end of the shorter list. The remaining checks go on after a
// difference, so one run lists all differing values.
void VergelijkInschrijving(const TDKOInschrijving* a, const TDKOInschrijving* b)
{
    EXPECT_EQ(a->ID(), b->ID());
    EXPECT_EQ(a->Van(), b->Van());
    EXPECT_EQ(a->Tot(), b->Tot());
    EXPECT_EQ(a->Aanmelding(), b->Aanmelding());
    EXPECT_EQ(a->StamboekNummer(), b->StamboekNummer());
    ExpectRef(a->Instelling(), *b->Instelling(), "Instelling");
    ExpectRef(a->School(), *b->School(), "School");
    ExpectRef(a->AndereAcademie(), *b->AndereAcademie(), "AndereAcademie");
    ExpectRef(a->Vestigingsplaats(), *b->Vestigingsplaats(), "Vestigingsplaats");
    ExpectRef(a->Domein(), *b->Domein(), "Domein");
    ExpectRef(a->Schooljaar(), *b->Schooljaar(), "Schooljaar");
    EXPECT_EQ(a->UpdateDatums(), b->UpdateDatums());
    EXPECT_EQ(a->UpdateFlags(), b->UpdateFlags());
    EXPECT_EQ(a->Info(), b->Info());
    EXPECT_EQ(a->Opmerking(), b->Opmerking());
    EXPECT_EQ(a->flags(), b->flags());
    // This has to be fatal, because the loop is bounded by the count of `a` but also reads from
    // `b`.
    ASSERT_EQ(a->Opties()->Count(), b->Opties()->Count());
    for (int o = 0; o < a->Opties()->Count(); ++o) {
        const TDKOOptie* x = a->Opties()->GetOptie(o);
        const TDKOOptie* y = b->Opties()->GetOptie(o);
        EXPECT_EQ(x->ID(), y->ID());
        ExpectRef(x->Admgroep(), *y->Admgroep(), "Admgroep");
        ExpectRef(x->Graad(), *y->Graad(), "Graad");
        ExpectRef(x->Sectie(), *y->Sectie(), "Sectie");
        ExpectRef(x->Leerjaar(), *y->Leerjaar(), "Leerjaar");
        ExpectRef(x->Financierbaarheid(), *y->Financierbaarheid(), "Financierbaarheid");
        ExpectRef(x->Onderwijsbehoeften(), *y->Onderwijsbehoeften(), "Onderwijsbehoeften");
        ExpectRef(x->Toelatingsvoorwaarde(), *y->Toelatingsvoorwaarde(), "Toelatingsvoorwaarde");
        ExpectRef(x->OptieParam(), *y->OptieParam(), "OptieParam");
        EXPECT_EQ(x->TweedeOptie(), y->TweedeOptie());
        EXPECT_EQ(x->NietOfficieel(), y->NietOfficieel());
        // Fatal for the same reason as the option count. A mismatch here also skips the options
        // that follow.
        ASSERT_EQ(x->Loopbanen()->Count(), y->Loopbanen()->Count());
        for (int l = 0; l < x->Loopbanen()->Count(); ++l) {
            const TDKOLoopbaan* p = x->Loopbanen()->GetLoopbaan(l);
            const TDKOLoopbaan* q = y->Loopbanen()->GetLoopbaan(l);
            EXPECT_EQ(p->ID(), q->ID());
            EXPECT_EQ(p->Flags(), q->Flags());
            EXPECT_EQ(p->Van(), q->Van());
            EXPECT_EQ(p->Tot(), q->Tot());
            ExpectRef(p->Klas(), *q->Klas(), "Klas");
            ExpectRef(p->Leerkracht(), *q->Leerkracht(), "Leerkracht");
            ExpectRef(p->OffVak(), *q->OffVak(), "OffVak");
            ExpectRef(p->IngVak(), *q->IngVak(), "IngVak");
            ExpectRef(p->VestigingsPlaats(), *q->VestigingsPlaats(), "VestigingsPlaats");
            ExpectRef(p->Vrijstelling(), *q->Vrijstelling(), "Vrijstelling");
            ExpectRef(p->OptieRef(), *q->OptieRef(), "optie");
            EXPECT_EQ(p->NoLeerkracht(), q->NoLeerkracht());
            EXPECT_EQ(p->Reden(), q->Reden());
            EXPECT_EQ(p->MaxLeraar(), q->MaxLeraar());
            EXPECT_EQ(p->MaxJury(), q->MaxJury());
            EXPECT_EQ(p->DODID(), q->DODID());
        }
    }
}

// A pupil with every streamed value set, two enrolments with options and
// subject lines, amounts, payments and rented instruments.
void VulLeerling(TDKOLeerling* ll)
{
    // TruncatedAndCorruptStreamsRaiseAClearError computes byte offsets from the lengths of the
    // texts set here, from the creator up to the GSM number. Changing the length of one of them
    // means adjusting those sums as well.
    ll->SetID(501);
    ll->SetCreatorID(7);
    ll->SetCreator(S("secretariaat"));
    ll->SetVoorNaam(S("Émile"));
    ll->SetNaam(S("Dubois"));
    ll->SetGeslacht(QLatin1Char('M'));
    // A negative value sets the top bit, so the flags must come back as the same signed number.
    ll->SetFlags(-3);
    ll->SetRijksregisterNr(S("12345678901"));
    ll->SetEmail(S("emile@example.be"));
    ll->SetNummerPlaat(S("1-ABC-123"));
    ll->SetGSM(S("0470123456"));
    // The fraction .75 would be lost if the birth date were streamed as a whole number of days.
    ll->SetGeboorteDatum(40000.75);
    ll->SetGeboorteDatumOngekend(true);
    ll->Adres()->SetID(88);
    ll->Adres()->SetBus(S("b2"));
    ll->Adres()->SetStraat(S("Kerkstraat"));
    ll->Adres()->SetNR(S("12"));
    ll->Adres()->SetTelefoon(S("091234567"));
    // The address holds a reference of its own. The ids 9000 here and 9001 for the birthplace tell
    // the two municipalities apart.
    ll->Adres()->SetGemeente(Ref(9000).get());
    ll->SetFoto(S("foto.jpg"));
    ll->SetBankIBAN(S("BE68539007547034"));
    ll->SetBankBIC(S("GKCCBEBB"));
    ll->SetBisnummer(S("00000000097"));
    ll->SetNationaliteit(Ref(150).get());
    ll->SetGeboorteGemeente(Ref(9001).get());
    ll->SetNoodTelefoonBij(Ref(1).get());
    ll->SetNoodTelefoon(S("0475000000"));
    ll->SetRoepnaam(S("Mil"));
    ll->SetVaderNaam(S("Dubois"));
    ll->SetVaderVoornaam(S("Jan"));
    ll->SetMoederNaam(S("Peeters"));
    ll->SetMoederVoornaam(S("An"));
    ll->SetMBurg(Ref(31).get());
    ll->SetVBurg(Ref(32).get());
    ll->SetMNat(Ref(33).get());
    ll->SetVNat(Ref(34).get());
    ll->SetMBer(Ref(35).get());
    ll->SetVBer(Ref(36).get());
    ll->SetBroerZusID(502);
    ll->SetEmailVader(S("jan@example.be"));
    ll->SetEmailMoeder(S("an@example.be"));
    ll->SetGSMVader(S("0471111111"));
    // The case "one byte short" expects a message with length 10, which is the length of this
    // text. Keep ten characters here or change that message along with it.
    ll->SetGSMMoeder(S("0472222222"));

    // The seeds make the two enrolments differ, so a reader that repeats or swaps them is noticed.
    // VersionTwoCarriesTheValuesVersionOneLost relies on seed 2 being at index 1.
    VulInschrijving(ll->Inschrijvingen()->Add(), 1);
    VulInschrijving(ll->Inschrijvingen()->Add(), 2);

    for (int i = 0; i < 2; ++i) {
        TDKOBedrag* bedrag = ll->Bedragen()->Add();
        bedrag->SetID(900 + i);
        // The raw amounts 1250001 and 1250002 end in single units, so a rounding on the way
        // through the stream becomes visible where a rounder amount could hide it.
        bedrag->SetBedrag(Currency::FromRaw(1250001 + i));
        // The two items take different kinds, so a reader that leaves the kind at one fixed value
        // fails for at least one of them.
        bedrag->SetTypeBedrag(i == 0 ? TTypeBedrag::tbInschrijvingsgeld : TTypeBedrag::tbAndereReden);
        bedrag->SetAttest(Ref(40 + i).get());
        bedrag->SetRedenBedragAndere(Ref(50 + i).get());

        TDKOBetaling* betaling = ll->Betalingen()->Add();
        betaling->SetID(910 + i);
        betaling->SetBedrag(Currency::FromRaw(1000000 + i));
        betaling->Setchequebedrag(Currency::FromRaw(200000 + i));
        betaling->SetWijze(Ref(60 + i).get());
        betaling->SetAantal(i + 1);
        betaling->SetReferentie(QStringLiteral("kas %1").arg(i));
        betaling->SetBetaaldOp(45180.5 + i);

        TDKOHuurInstrument* huur = ll->HuurInstrumenten()->Add();
        huur->SetID(920 + i);
        huur->SetHuurgeld(Currency::FromRaw(450000 + i));
        huur->SetDatuminlevering(45473.0 + i);
        huur->SetSoort(Ref(70 + i).get());
        huur->SetDatumontlening(45170.0 + i);
        // Raw amounts of 1 and 2 are the smallest steps above zero that a Currency can hold.
        huur->SetExtrabedrag(Currency::FromRaw(1 + i));
        huur->SetWaarborg(Currency::FromRaw(500000 + i));
        huur->SetBetaald(i == 1);
        huur->SetInstrument(Ref(80 + i).get());
        huur->SetInstrumentnummer(QStringLiteral("V-%1").arg(i));
        huur->SetHuurinstrumentID(77 + i);
    }
}

// Works through the pupil's own values first and then the four lists. As the count checks are
// fatal, a list of a different length also skips the lists after it, while differing values are
// collected and reported together.
void VergelijkLeerling(const TDKOLeerling* a, const TDKOLeerling* b)
{
    EXPECT_EQ(a->ID(), b->ID());
    EXPECT_EQ(a->CreatorID(), b->CreatorID());
    EXPECT_EQ(a->Creator(), b->Creator());
    EXPECT_EQ(a->VoorNaam(), b->VoorNaam());
    EXPECT_EQ(a->Naam(), b->Naam());
    EXPECT_EQ(a->Geslacht(), b->Geslacht());
    EXPECT_EQ(a->Flags(), b->Flags());
    EXPECT_EQ(a->RijksregisterNr(), b->RijksregisterNr());
    EXPECT_EQ(a->Email(), b->Email());
    EXPECT_EQ(a->NummerPlaat(), b->NummerPlaat());
    EXPECT_EQ(a->GSM(), b->GSM());
    EXPECT_EQ(a->GeboorteDatum(), b->GeboorteDatum());
    EXPECT_EQ(a->GeboorteDatumOngekend(), b->GeboorteDatumOngekend());
    EXPECT_EQ(a->Adres()->ID(), b->Adres()->ID());
    EXPECT_EQ(a->Adres()->Bus(), b->Adres()->Bus());
    EXPECT_EQ(a->Adres()->Straat(), b->Adres()->Straat());
    EXPECT_EQ(a->Adres()->NR(), b->Adres()->NR());
    EXPECT_EQ(a->Adres()->Telefoon(), b->Adres()->Telefoon());
    ExpectRef(a->Adres()->Gemeente(), *b->Adres()->Gemeente(), "Gemeente");
    EXPECT_EQ(a->Foto(), b->Foto());
    EXPECT_EQ(a->BankIBAN(), b->BankIBAN());
    EXPECT_EQ(a->BankBIC(), b->BankBIC());
    EXPECT_EQ(a->Bisnummer(), b->Bisnummer());
    ExpectRef(a->Nationaliteit(), *b->Nationaliteit(), "Nationaliteit");
    ExpectRef(a->GeboorteGemeente(), *b->GeboorteGemeente(), "GeboorteGemeente");
    ExpectRef(a->NoodTelefoonBij(), *b->NoodTelefoonBij(), "NoodTelefoonBij");
    EXPECT_EQ(a->NoodTelefoon(), b->NoodTelefoon());
    EXPECT_EQ(a->Roepnaam(), b->Roepnaam());
    EXPECT_EQ(a->VaderNaam(), b->VaderNaam());
    EXPECT_EQ(a->VaderVoornaam(), b->VaderVoornaam());
    EXPECT_EQ(a->MoederNaam(), b->MoederNaam());
    EXPECT_EQ(a->MoederVoornaam(), b->MoederVoornaam());
    ExpectRef(a->MBurg(), *b->MBurg(), "MBurg");
    ExpectRef(a->VBurg(), *b->VBurg(), "VBurg");
    ExpectRef(a->MNat(), *b->MNat(), "MNat");
    ExpectRef(a->VNat(), *b->VNat(), "VNat");
    ExpectRef(a->MBer(), *b->MBer(), "MBer");
    ExpectRef(a->VBer(), *b->VBer(), "VBer");
    EXPECT_EQ(a->BroerZusID(), b->BroerZusID());
    EXPECT_EQ(a->EmailVader(), b->EmailVader());
    EXPECT_EQ(a->EmailMoeder(), b->EmailMoeder());
    EXPECT_EQ(a->GSMVader(), b->GSMVader());
    EXPECT_EQ(a->GSMMoeder(), b->GSMMoeder());

    ASSERT_EQ(a->Inschrijvingen()->Count(), b->Inschrijvingen()->Count());
    // A fatal failure inside the helper ends the comparison of that enrolment only; the loop goes
    // on with the next one.
    for (int i = 0; i < a->Inschrijvingen()->Count(); ++i)
        VergelijkInschrijving(a->Inschrijvingen()->GetIns(i), b->Inschrijvingen()->GetIns(i));

    ASSERT_EQ(a->Bedragen()->Count(), b->Bedragen()->Count());
    for (int i = 0; i < a->Bedragen()->Count(); ++i) {
        const TDKOBedrag* x = a->Bedragen()->GetBedrag(i);
        const TDKOBedrag* y = b->Bedragen()->GetBedrag(i);
        EXPECT_EQ(x->ID(), y->ID());
        EXPECT_EQ(x->Bedrag(), y->Bedrag());
        EXPECT_EQ(x->TypeBedrag(), y->TypeBedrag());
        ExpectRef(x->Attest(), *y->Attest(), "Attest");
        ExpectRef(x->RedenBedragAndere(), *y->RedenBedragAndere(), "RedenBedragAndere");
    }
    ASSERT_EQ(a->Betalingen()->Count(), b->Betalingen()->Count());
    for (int i = 0; i < a->Betalingen()->Count(); ++i) {
        const TDKOBetaling* x = a->Betalingen()->GetBetaling(i);
        const TDKOBetaling* y = b->Betalingen()->GetBetaling(i);
        EXPECT_EQ(x->ID(), y->ID());
        EXPECT_EQ(x->Bedrag(), y->Bedrag());
        EXPECT_EQ(x->chequebedrag(), y->chequebedrag());
        ExpectRef(x->Wijze(), *y->Wijze(), "Wijze");
        EXPECT_EQ(x->Aantal(), y->Aantal());
        EXPECT_EQ(x->Referentie(), y->Referentie());
        EXPECT_EQ(x->BetaaldOp(), y->BetaaldOp());
    }
    ASSERT_EQ(a->HuurInstrumenten()->Count(), b->HuurInstrumenten()->Count());
    for (int i = 0; i < a->HuurInstrumenten()->Count(); ++i) {
        const TDKOHuurInstrument* x = a->HuurInstrumenten()->GetHuurInstrument(i);
        const TDKOHuurInstrument* y = b->HuurInstrumenten()->GetHuurInstrument(i);
        EXPECT_EQ(x->ID(), y->ID());
        EXPECT_EQ(x->Huurgeld(), y->Huurgeld());
        EXPECT_EQ(x->Datuminlevering(), y->Datuminlevering());
        ExpectRef(x->Soort(), *y->Soort(), "Soort");
        EXPECT_EQ(x->Datumontlening(), y->Datumontlening());
        EXPECT_EQ(x->Extrabedrag(), y->Extrabedrag());
        EXPECT_EQ(x->Waarborg(), y->Waarborg());
        EXPECT_EQ(x->Betaald(), y->Betaald());
        ExpectRef(x->Instrument(), *y->Instrument(), "Instrument");
        EXPECT_EQ(x->Instrumentnummer(), y->Instrumentnummer());
        EXPECT_EQ(x->HuurinstrumentID(), y->HuurinstrumentID());
    }
}

} // namespace

// ---------------------------------------------------------------- streams

TEST(DkoinschrijvingStream, PupilRoundTripKeepsEveryStreamedValue)
{
    // Two checks complement each other. The comparison by property finds a value that neither
    // writer nor reader handles, since it comes back as its default. Saving again finds a value
    // that loads well but is written differently the second time.
    TDKOLeerlingen origineel;
    VulLeerling(origineel.Add());
    const QByteArray data = Save(origineel);

    TDKOLeerlingen gelezen;
    bool atEnd = false;
    Load(gelezen, data, &atEnd);
    EXPECT_TRUE(atEnd) << "loading reads exactly what saving wrote";
    ASSERT_EQ(gelezen.Count(), 1);
    // Both collections are still alive here, which matters because GetLeerling hands out pointers
    // to items inside them.
    VergelijkLeerling(gelezen.GetLeerling(0), origineel.GetLeerling(0));

    // Written again, the stream is byte for byte the same.
    EXPECT_EQ(Save(gelezen), data);
}

// The values version 1 left out used to be lost on the way to the server;
// they travel now.
TEST(DkoinschrijvingStream, VersionTwoCarriesTheValuesVersionOneLost)
{
    TDKOLeerlingen origineel;
    VulLeerling(origineel.Add());
    TDKOLeerlingen gelezen;
    Load(gelezen, Save(origineel));
    const TDKOLeerling* ll = gelezen.GetLeerling(0);
    EXPECT_EQ(ll->EmailVader(), S("jan@example.be"));
    EXPECT_EQ(ll->GSMMoeder(), S("0472222222"));
    // Index 1 is the enrolment filled with seed 2. Its domain is Ref(2 + 5), so id 7, and its
    // school year is Ref(2 + 6), so code C8.
    const TDKOInschrijving* ins = ll->Inschrijvingen()->GetIns(1);
    EXPECT_EQ(ins->Opmerking(), S("opmerking 2"));
    EXPECT_EQ(ins->Domein()->ID(), 7);
    EXPECT_EQ(ins->Schooljaar()->Code(), S("C8"));
    EXPECT_TRUE(ins->Opties()->GetOptie(0)->NietOfficieel());
    EXPECT_TRUE(ins->Opties()->GetOptie(1)->TweedeOptie());
    // The first line of the first option has id (2 * 100) * 10 = 2000 and was given DODID -2000,
    // so a stream that dropped the value would return 0 and fail here.
    EXPECT_LT(ins->Opties()->GetOptie(0)->Loopbanen()->GetLoopbaan(0)->DODID(), 0);
    // The second payment was filled with 45180.5 + 1.
    EXPECT_EQ(ll->Betalingen()->GetBetaling(1)->BetaaldOp(), 45181.5);
}

TEST(DkoinschrijvingStream, VersionOneFixtureReadsTheOldValues)
{
    const QByteArray data = Fixture("dko_leerlingen_v1.bin");
    // Separates a missing or empty fixture file from a real loading problem, because Fixture
    // returns an empty array in both cases.
    ASSERT_FALSE(data.isEmpty());
    TDKOLeerlingen leerlingen;
    bool atEnd = false;
    Load(leerlingen, data, &atEnd);
    // Together with the checks below this proves that the reader follows the version 1 layout to
    // its last byte and does not expect the values added later.
    EXPECT_TRUE(atEnd);
    ASSERT_EQ(leerlingen.Count(), 1);
    const TDKOLeerling* ll = leerlingen.GetLeerling(0);
    EXPECT_EQ(ll->ID(), 501);
    EXPECT_EQ(ll->CreatorID(), 7);
    EXPECT_EQ(ll->VoorNaam(), S("Émile"));
    EXPECT_EQ(ll->Geslacht(), QChar()) << "an empty gender text is no gender";
    EXPECT_EQ(ll->Flags(), 3);
    EXPECT_EQ(ll->GSM(), S("0470123456"));
    EXPECT_EQ(ll->GeboorteDatum(), 40000.0);
    EXPECT_EQ(ll->Adres()->Straat(), S("Kerkstraat"));
    EXPECT_EQ(ll->Adres()->Bus(), S("b2"));
    EXPECT_EQ(ll->Adres()->Gemeente()->Description(), S("Gent"));
    EXPECT_EQ(ll->BankBIC(), S("GKCCBEBB"));
    EXPECT_EQ(ll->Nationaliteit()->ID(), 150);
    EXPECT_EQ(ll->NoodTelefoonBij()->Description(), S("Moeder"));
    EXPECT_EQ(ll->Roepnaam(), S("Mil"));
    EXPECT_EQ(ll->MoederVoornaam(), S("An"));
    EXPECT_EQ(ll->VBer()->Code(), S("BD"));

    ASSERT_EQ(ll->Inschrijvingen()->Count(), 1);
    const TDKOInschrijving* ins = ll->Inschrijvingen()->GetIns(0);
    EXPECT_EQ(ins->ID(), 601);
    EXPECT_EQ(ins->Van(), 45170.0);
    EXPECT_EQ(ins->StamboekNummer(), S("S-77"));
    // An id of -1 is the empty reference. The property still returns an object, so ID() can be
    // called without a null check.
    EXPECT_EQ(ins->School()->ID(), -1);
    EXPECT_EQ(ins->Vestigingsplaats()->Code(), S("V1"));
    EXPECT_TRUE(ins->UpdateDatums());
    EXPECT_EQ(ins->Info(), S("via web"));
    EXPECT_EQ(ins->flags(), 0x8001);
    const TDKOOptie* optie = ins->Opties()->GetOptie(0);
    EXPECT_EQ(optie->Admgroep()->ID(), 42);
    EXPECT_EQ(optie->Sectie()->Code(), S("01"));
    EXPECT_EQ(optie->Leerjaar()->Code(), S("2"));
    EXPECT_EQ(optie->OptieParam()->Description(), S("Piano"));
    const TDKOLoopbaan* lijn = optie->Loopbanen()->GetLoopbaan(0);
    EXPECT_EQ(lijn->ID(), 801);
    // Proef is not a separate value but bit 2 of the flags, as the SubjectLines test shows, so
    // this also checks that the flags were read.
    EXPECT_TRUE(lijn->Proef());
    EXPECT_EQ(lijn->Leerkracht()->Description(), S("Janssens"));
    EXPECT_EQ(lijn->OptieRef()->Code(), S("P5"));
    EXPECT_EQ(lijn->MaxJury(), 3);
    EXPECT_EQ(ll->Bedragen()->TotaalBedrag(), Currency(125));
    EXPECT_EQ(ll->Betalingen()->GetBetaling(0)->Referentie(), S("kas 3"));
    EXPECT_EQ(ll->HuurInstrumenten()->GetHuurInstrument(0)->Waarborg(), Currency(50));
    EXPECT_TRUE(ll->HuurInstrumenten()->GetHuurInstrument(0)->Betaald());

    // What version 1 did not carry keeps its default.
    EXPECT_EQ(ll->EmailVader(), QString());
    // The defaults differ by type: -1 for the id of a reference, an empty text, false, and 0 for a
    // number or date.
    EXPECT_EQ(ins->Domein()->ID(), -1);
    EXPECT_EQ(ins->Opmerking(), QString());
    EXPECT_FALSE(optie->TweedeOptie());
    EXPECT_EQ(lijn->DODID(), 0);
    EXPECT_EQ(ll->Betalingen()->GetBetaling(0)->BetaaldOp(), 0.0);
}

namespace {

// One damaged stream and the error it must give. The message is compared as a prefix, so a case
// can name the exact reason or just the general opening when the reason depends on where the cut
// falls.
struct CorruptCase
{
    // Passed to SCOPED_TRACE, so a failure inside the shared loop says which case it belongs to.
    const char* name;
    QByteArray data;
    const char* message; // start of the error text
};

QByteArray Int32(qint32 value)
{
    // Builds the four bytes with the lowest one first, which is the order of integers in the
    // stream, whatever the machine's own order. The cast to unsigned makes the shift well defined
    // for negative values: -1 becomes FF FF FF FF, and 1000000 (0xF4240) becomes 40 42 0F 00.
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((static_cast<quint32>(value) >> (8 * i)) & 0xff);
    return bytes;
}

} // namespace

TEST(DkoinschrijvingStream, TruncatedAndCorruptStreamsRaiseAClearError)
{
    // The stream starts with the version in bytes 0 to 3 and the number of pupils in bytes 4 to 7.
    // The damaged copies below are all derived from this one valid stream, so each differs from it
    // in one respect.
    TDKOLeerlingen bron;
    VulLeerling(bron.Add());
    const QByteArray goed = Save(bron);

    // Offsets of values in the stream: the pupil's header starts at 8, the
    // gender text after id, creator id and three texts.
    const int geslachtOffset = 8 + 4 + 4 + (4 + 12) + (4 + 5) + (4 + 6);
    // The gender text starts at 8 + 4 + 4 + 16 + 9 + 10 = 51. From there come the gender (5), the
    // flags (4), four texts (15, 20, 13 and 14) and the birth date (8), which puts the Boolean
    // GeboorteDatumOngekend at byte 130. Each text is a length of four bytes plus one byte per
    // character; the É of the first name counts as one.
    const int ongekendOffset = geslachtOffset + (4 + 1) + 4 + (4 + 11) + (4 + 16) + (4 + 9) + (4 + 10) + 8;

    // QByteArray copies share their data until one is written to, so changing this copy leaves
    // `goed` intact for the other cases.
    QByteArray nieuweVersie = goed;
    // Version 3 is one above the version that saving writes. The replacement has the same four
    // bytes, so what follows keeps its place.
    nieuweVersie.replace(0, 4, Int32(3));
    QByteArray negatief = goed;
    negatief.replace(4, 4, Int32(-1));
    QByteArray teveel = goed;
    // The count is a valid positive number but far more than the stream could hold. The expected
    // message names the count itself, so it must be refused as a count and not when the data runs
    // out during the pupils.
    teveel.replace(4, 4, Int32(1000000));
    QByteArray lengte = goed;
    // The largest positive 32-bit length. A reader that adds it to a position in 32 bits would
    // overflow, and one that allocates first would ask for 2 GB.
    lengte.replace(geslachtOffset, 4, Int32(0x7fffffff));
    QByteArray boolean = goed;
    // A Boolean takes one byte, and 7 is neither 0 nor 1. The reader has to refuse it instead of
    // treating it as true.
    boolean[ongekendOffset] = 7;

    // Six bytes hold the version and half of the count. Forty bytes end inside the first name: the
    // header, the two ids and the creator take 32, the length of the name 4, and then four of its
    // five bytes follow. The last cut leaves a final text of ten bytes one byte short, so its
    // length is reported.
    const CorruptCase cases[] = {
        {"empty", QByteArray(), "Ongeldige gegevensstroom: onverwacht einde"},
        {"header only", goed.left(6), "Ongeldige gegevensstroom: onverwacht einde"},
        {"in the pupil", goed.left(40), "Ongeldige gegevensstroom"},
        {"in the enrolments", goed.left(goed.size() / 3), "Ongeldige gegevensstroom"},
        {"one byte short", goed.left(goed.size() - 1), "Ongeldige gegevensstroom: ongeldige lengte 10"},
        {"newer version", nieuweVersie, "Ongeldige gegevensstroom: 3 is geen geldig versienummer."},
        {"negative count", negatief, "Ongeldige gegevensstroom: ongeldig aantal -1"},
        {"count beyond the data", teveel, "Ongeldige gegevensstroom: ongeldig aantal 1000000"},
        {"text length beyond the data", lengte, "Ongeldige gegevensstroom"},
        {"Boolean byte 7", boolean, "Ongeldige gegevensstroom: ongeldige Booleaanse waarde 7"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDKOLeerlingen doel;
        // The target already holds a pupil, so the checks after the load can tell whether a failed
        // load left the old contents alone, emptied the list or added a half-read item.
        doel.Add()->SetID(42);
        try {
            Load(doel, c.data);
            // Reached when Load does not throw. The failure is recorded and the loop still goes on
            // to the checks and the next case.
            ADD_FAILURE() << "no error";
        } catch (const EQumoError& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.message))) << e.Message().toStdString();
        }
        // Fatal, because the next line reads item 0.
        ASSERT_EQ(doel.Count(), 1) << "a collection that fails to load keeps its items";
        EXPECT_EQ(doel.GetLeerling(0)->ID(), 42);
    }

    // Every cut of the stream fails cleanly.
    for (int len = 0; len < goed.size(); len += 7) {
        // The cuts start at the empty stream and stay below the full size, so the complete stream
        // is never among them. Steps of 7 let them fall at shifting positions within the four-byte
        // and eight-byte values.
        TDKOLeerlingen doel;
        EXPECT_THROW(Load(doel, goed.left(len)), EQumoError) << len;
    }
}

TEST(DkoinschrijvingStream, UnknownKindOfAmountIsRefused)
{
    // A list of amounts can be streamed without a pupil and has its own version and count, which
    // keeps the offset of the ordinal short.
    TDKOBedragen bedragen;
    TDKOBedrag* bedrag = bedragen.Add();
    bedrag->SetID(1);
    bedrag->SetTypeBedrag(TTypeBedrag::tbAndereReden);
    // The kind is written as a four-byte ordinal at offset 4 + 4 + 4 + 8 = 20. Replacing it with
    // 6, which the reader must refuse as a kind, leaves the rest of the stream valid.
    QByteArray data = Save(bedragen);
    // version, count, id, currency: the ordinal follows.
    data.replace(4 + 4 + 4 + 8, 4, Int32(6));
    TDKOBedragen doel;
    try {
        Load(doel, data);
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& e) {
        // Compares the whole message, so the value that was refused has to be in it.
        EXPECT_EQ(e.Message(), S("Ongeldige gegevensstroom: ongeldig soort bedrag 6"));
    }
}

// ---------------------------------------------------------------- references and setters

TEST(DkoinschrijvingReference, CopiesOnSetAndRefusesOtherSources)
{
    TReference leeg;
    EXPECT_EQ(leeg.ID(), -1);
    EXPECT_TRUE(leeg.Code().isEmpty());

    TDKOOptie optie;
    const std::unique_ptr<TReference> graad = Ref(10);
    optie.SetGraad(graad.get());
    // Changes the source after it was set. If the option shared the object, its grade would now be
    // 99.
    graad->SetID(99);
    EXPECT_EQ(optie.Graad()->ID(), 10) << "the option keeps its own copy";
    EXPECT_NE(optie.Graad(), graad.get());
    // A null pointer empties the reference the option owns and does not remove it, so Graad() can
    // still be followed afterwards.
    optie.SetGraad(nullptr);
    EXPECT_EQ(optie.Graad()->ID(), -1);
    EXPECT_TRUE(optie.Graad()->Description().isEmpty());

    TEOFVakItem andere;
    try {
        // Assign accepts its source by a general type, so a wrong class is noticed at run time.
        // The error names the source first and then the target.
        leeg.Assign(andere);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), S("Cannot assign a TEOFVakItem to a TReference"));
    }
}

TEST(DkoinschrijvingOptie, AdmgroepWithAnotherIdEmptiesTheSubjectLines)
{
    TDKOOptie optie;
    optie.SetAdmgroep(Ref(42).get());
    optie.Loopbanen()->Add()->SetID(5);
    optie.Loopbanen()->Add()->SetID(6);

    // Same id with a different description. The comparison that decides about emptying looks at
    // the id, but the new description must still be taken over.
    const std::unique_ptr<TReference> zelfde = Ref(42);
    zelfde->SetDescription(S("andere naam"));
    optie.SetAdmgroep(zelfde.get());
    EXPECT_EQ(optie.Loopbanen()->Count(), 2) << "same group";
    EXPECT_EQ(optie.Admgroep()->Description(), S("andere naam"));

    optie.SetAdmgroep(Ref(43).get());
    EXPECT_EQ(optie.Loopbanen()->Count(), 0);
    EXPECT_EQ(optie.Admgroep()->ID(), 43);

    // Adds a line again, since the list is already empty and the next check would otherwise pass
    // without proving anything. Setting null changes the id from 43 to -1, which counts as another
    // group.
    optie.Loopbanen()->Add();
    optie.SetAdmgroep(nullptr);
    EXPECT_EQ(optie.Loopbanen()->Count(), 0) << "no group";
    EXPECT_EQ(optie.Admgroep()->ID(), -1);
}

TEST(DkoinschrijvingOptie, NietOfficieelClearsTweedeOptie)
{
    TDKOOptie optie;
    optie.SetTweedeOptie(true);
    // Setting false leaves TweedeOptie alone; the clearing belongs to the value true. Code that
    // sets both on one option therefore has to mind the order.
    optie.SetNietOfficieel(false);
    EXPECT_TRUE(optie.TweedeOptie());
    optie.SetNietOfficieel(true);
    EXPECT_FALSE(optie.TweedeOptie());
    EXPECT_TRUE(optie.NietOfficieel());
}

TEST(DkoinschrijvingInschrijving, NewEnrolmentAndSchoolYearFromVan)
{
    TDKOInschrijving ins;
    // A new enrolment has 0x8000 set from the start, so its flags are not zero.
    EXPECT_EQ(ins.flags(), 0x8000);
    EXPECT_FALSE(ins.UpdateDatums());
    EXPECT_FALSE(ins.UpdateFlags());
    EXPECT_EQ(ins.Schooljaar()->ID(), -1);

    TDataSet schooljaren;
    schooljaren.FieldDefs().Add(QStringLiteral("SJ_ID"), TFieldType::ftInteger);
    schooljaren.FieldDefs().Add(QStringLiteral("SJ_CODE"), TFieldType::ftString, 10);
    schooljaren.CreateDataSet();
    // Two rows, 11 for 2023 and 12 for 2024. The code is the calendar year in which the school
    // year begins.
    for (const auto& [id, code] : {std::pair{11, "2023"}, std::pair{12, "2024"}}) {
        schooljaren.Append();
        schooljaren.FieldByName(QStringLiteral("SJ_ID"))->SetAsInteger(id);
        schooljaren.FieldByName(QStringLiteral("SJ_CODE"))->SetAsString(QString::fromLatin1(code));
        schooljaren.Post();
    }
    // Registers a pointer to a local data set in state that outlives this test. The data set must
    // stay alive until it is taken out again at the end.
    Dbchecks::SetCDSSchooljaar(&schooljaren);
    // 1 September 2024 falls in the school year that begins in 2024, so the lookup gives id 12.
    ins.SetVan(Sysutils::EncodeDate(2024, 9, 1));
    EXPECT_EQ(ins.Schooljaar()->ID(), 12);
    // The id 500 is in neither row. It marks the reference, so a new lookup by the next SetVan
    // would be visible as 12.
    ins.Schooljaar()->SetID(500);
    ins.SetVan(Sysutils::EncodeDate(2024, 9, 1));
    EXPECT_EQ(ins.Schooljaar()->ID(), 500) << "the same date leaves the school year";
    // March 2024 still belongs to the school year that began in 2023, so the id becomes 11 even
    // though the calendar year is 2024.
    ins.SetVan(Sysutils::EncodeDate(2024, 3, 1));
    EXPECT_EQ(ins.Schooljaar()->ID(), 11);
    // Takes the pointer out before the local data set is destroyed, so later tests that call
    // SetVan do not look into a dead object.
    Dbchecks::SetCDSSchooljaar(nullptr);
}

// ---------------------------------------------------------------- ClearNew

TEST(DkoinschrijvingClearNew, FreesUnstoredItemsAtEachLevel)
{
    // Both 0 and -1 count as not yet stored, so from the ids 5, 0 and -1 just the 5 remains.
    TDKOOptie optie;
    for (int id : {5, 0, -1})
        optie.Loopbanen()->Add()->SetID(id);
    optie.ClearNew();
    ASSERT_EQ(optie.Loopbanen()->Count(), 1);
    EXPECT_EQ(optie.Loopbanen()->GetLoopbaan(0)->ID(), 5);

    TDKOInschrijving ins;
    for (int id : {0, 7, -1}) {
        TDKOOptie* o = ins.Opties()->Add();
        o->SetID(id);
        // Each option gets an unstored line. The one under option 7 must survive, because ClearNew
        // on the enrolment judges the options and leaves the lines of a kept option alone.
        o->Loopbanen()->Add()->SetID(0);
    }
    ins.ClearNew();
    ASSERT_EQ(ins.Opties()->Count(), 1);
    EXPECT_EQ(ins.Opties()->GetOptie(0)->ID(), 7);
    EXPECT_EQ(ins.Opties()->GetOptie(0)->Loopbanen()->Count(), 1) << "kept options are not descended into";

    // The ids 3, -1, 0 and 4 put the unstored items next to each other in the middle. A loop that
    // skips an index after a removal would leave one behind. The kept items also hold their order.
    TDKOInschrijvingen inschrijvingen;
    for (int id : {3, -1, 0, 4})
        inschrijvingen.Add()->SetID(id);
    // The enrolment with id 3 gets an unstored option, which has to be there afterwards: the list
    // removes enrolments and does not call down into the kept ones.
    inschrijvingen.GetIns(0)->Opties()->Add()->SetID(0);
    inschrijvingen.ClearNew();
    ASSERT_EQ(inschrijvingen.Count(), 2);
    EXPECT_EQ(inschrijvingen.GetIns(0)->ID(), 3);
    EXPECT_EQ(inschrijvingen.GetIns(1)->ID(), 4);
    EXPECT_EQ(inschrijvingen.GetIns(0)->Opties()->Count(), 1);
}

TEST(DkoinschrijvingCollections, SetterReplacesTheItemInPlace)
{
    TDKOLoopbanen lijnen;
    for (int id : {1, 2, 3})
        lijnen.Add()->SetID(id);
    auto nieuw = std::make_unique<TDKOLoopbaan>();
    nieuw->SetID(20);
    // The list takes over the new line through the unique_ptr. The old item at index 1 makes way
    // for it, so the count stays 3 and the neighbours keep their places.
    lijnen.SetLoopbaan(1, std::move(nieuw));
    ASSERT_EQ(lijnen.Count(), 3);
    EXPECT_EQ(lijnen.GetLoopbaan(0)->ID(), 1);
    EXPECT_EQ(lijnen.GetLoopbaan(1)->ID(), 20);
    EXPECT_EQ(lijnen.GetLoopbaan(2)->ID(), 3);
    // Index 3 equals the count and is refused. The setter replaces existing items and does not
    // append.
    EXPECT_THROW(lijnen.SetLoopbaan(3, std::make_unique<TDKOLoopbaan>()), EQumoError);
    EXPECT_EQ(lijnen.Count(), 3);
}

// ---------------------------------------------------------------- queries

TEST(DkoinschrijvingQueries, SubjectLines)
{
    TDKOOptie optie;
    const struct
    {
        // The value 10 occurs twice on purpose: the lookup must return the first of them and the
        // count must be 2.
        int dodid;
        bool nietGevolgd;
        const char* vrijstelling;
    } lijnen[] = {{10, false, ""}, {-4, true, "1"}, {10, false, "3"}};
    for (const auto& l : lijnen) {
        TDKOLoopbaan* lijn = optie.Loopbanen()->Add();
        lijn->SetDODID(l.dodid);
        lijn->SetNietGevolgd(l.nietGevolgd);
        lijn->Vrijstelling()->SetCode(QString::fromLatin1(l.vrijstelling));
    }
    EXPECT_EQ(optie.Loopbanen()->GetLoopbaanByDODID(10), optie.Loopbanen()->GetLoopbaan(0));
    // An unknown number gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(optie.Loopbanen()->GetLoopbaanByDODID(11), nullptr);
    EXPECT_TRUE(optie.Loopbanen()->HasKeuzeVakken());
    EXPECT_EQ(optie.AantalLoopbanenVoorDODID(10), 2);
    EXPECT_TRUE(optie.HeeftAanTeMakenVak());
    EXPECT_TRUE(optie.HeeftNietGevolgdVak());
    EXPECT_TRUE(optie.HeeftVakGevolgdInAndereAcademie());

    // An option without lines answers no to all four questions, which shows that the answers above
    // come from the lines.
    TDKOOptie leeg;
    EXPECT_FALSE(leeg.Loopbanen()->HasKeuzeVakken());
    EXPECT_FALSE(leeg.HeeftAanTeMakenVak());
    EXPECT_FALSE(leeg.HeeftNietGevolgdVak());
    EXPECT_FALSE(leeg.HeeftVakGevolgdInAndereAcademie());

    TDKOLoopbaan lijn;
    // Bit 31 is the sign bit of the signed flags, so the expected value is compared after a cast
    // to unsigned. Proef adds bit 2, which gives 0x80000004.
    lijn.SetFlag(31, true);
    lijn.SetProef(true);
    EXPECT_EQ(static_cast<quint32>(lijn.Flags()), 0x80000004u);
    // Clearing bit 31 must leave the Proef bit, so 4 remains.
    lijn.SetFlag(31, false);
    EXPECT_EQ(lijn.Flags(), 4);
    // Bits run from 0 to 31. An index of 32 answers false, where a plain shift by 32 on a 32-bit
    // value would be undefined.
    EXPECT_FALSE(lijn.GetFlag(32));
}

TEST(DkoinschrijvingQueries, HeeftNtOfficieleOpties)
{
    TDKOInschrijving ins;
    EXPECT_FALSE(ins.Opties()->HeefNtOfficieleOpties()) << "no options";
    ins.Opties()->Add()->SetNietOfficieel(true);
    EXPECT_FALSE(ins.Opties()->HeefNtOfficieleOpties()) << "only a non-official option";
    // A new option is official by default. The answer turns true once an official and a
    // non-official option stand side by side; a non-official one alone is not enough.
    ins.Opties()->Add();
    EXPECT_TRUE(ins.Opties()->GetHeeftNtOfficieleOpties()) << "an official option added";
}

TEST(DkoinschrijvingQueries, SpecialisatieGraad4Combinatie)
{
    // In the cases below the answer is true when a grade 4 and a description beginning with
    // "Specialisatie" both occur, in one option or divided over two. Missing either of them gives
    // false.
    struct Optie
    {
        const char* graad;
        const char* richting;
    };
    const struct
    {
        const char* name;
        std::vector<Optie> opties;
        // The option the question is asked about. The same pair of Muziek and Specialisatie pop is
        // asked from both sides, with index 0 and 1.
        int index;
        bool expected;
    } cases[] = {
        {"lone grade 4 specialisation", {{"4", "Specialisatie jazz"}}, 0, true},
        {"lone grade 3", {{"3", "Specialisatie jazz"}}, 0, false},
        {"grade 4 without specialisation alone", {{"4", "Muziek"}}, 0, false},
        {"grade 4 with a specialisation beside it", {{"4", "Muziek"}, {"3", "Specialisatie pop"}}, 0, true},
        {"specialisation beside grade 4", {{"4", "Muziek"}, {"3", "Specialisatie pop"}}, 1, true},
        {"specialisation without grade 4", {{"3", "Muziek"}, {"3", "Specialisatie pop"}}, 1, false},
        {"plain option beside grade 4", {{"4", "Muziek"}, {"3", "Woord"}}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDKOOpties opties;
        for (const Optie& o : c.opties) {
            TDKOOptie* optie = opties.Add();
            // Writes into the reference the option owns, so no separate TReference is needed.
            optie->Graad()->SetCode(QString::fromLatin1(o.graad));
            optie->Studierichting()->SetDescription(QString::fromLatin1(o.richting));
        }
        EXPECT_EQ(opties.IsSpecialisatieGraad4Combinatie(c.index), c.expected);
    }
}

TEST(DkoinschrijvingQueries, TotalsOfAmountsAndPayments)
{
    TDKOBedragen bedragen;
    TDKOBetalingen betalingen;
    EXPECT_EQ(bedragen.TotaalBedrag(), Currency(0));
    EXPECT_EQ(betalingen.TotaalBetaald(), Currency(0));
    // The amounts are exact in binary, so the conversion adds no rounding. The sums are 10.5 +
    // 5.25 - 1 = 14.75 and twice that, 29.5; the negative amount has to be subtracted, not
    // skipped.
    for (double bedrag : {10.5, 5.25, -1.0}) {
        bedragen.Add()->SetBedrag(Currency::FromDouble(bedrag));
        betalingen.Add()->SetBedrag(Currency::FromDouble(bedrag * 2));
    }
    EXPECT_EQ(bedragen.GetTotaal(), Currency::FromDouble(14.75));
    EXPECT_EQ(betalingen.GetTotaal(), Currency::FromDouble(29.5));
}

namespace {

TDKOOptieVorigJaar* VorigJaar(TDKOOptiesVorigJaar& lijst, const char* domein, bool eerste, int aanbod,
                              const char* leerjaar, const char* traject, int nextAG = 0, int nextGraad = 0,
                              int disGraad = 0)
{
    // The list owns the new item and the returned pointer is for changing it afterwards, as long
    // as the list lives. The defaults of 0 stand for no next group, next grade or DIS grade.
    TDKOOptieVorigJaar* optie = lijst.Add();
    optie->PrevAGDomein()->SetCode(QString::fromLatin1(domein));
    optie->SetEersteOptie(eerste);
    optie->SetOpleidingsAanbodID(aanbod);
    optie->PrevAGLeerjaar()->SetCode(QString::fromLatin1(leerjaar));
    optie->DISLeertraject()->SetCode(QString::fromLatin1(traject));
    optie->SetNextAGID(nextAG);
    optie->SetNextAGGraadID(nextGraad);
    optie->DISGraad()->SetID(disGraad);
    return optie;
}

} // namespace

TEST(DkoinschrijvingVorigJaar, Doorstroom)
{
    TDKOOptiesVorigJaar lijst;
    VorigJaar(lijst, "3", true, 12, "3", "4", 0, 0, 66);
    // With a study offer (12) the next year comes from the path: year 3 of 4 leads to year 4. No
    // group is proposed, so DoorstroomAGID stays -1, and the grade 66 comes from DISGraad.
    const TDKODoorstroomWaarden w = lijst.GetDoorstroomEersteOptie(S("3"));
    EXPECT_EQ(w.DoorstroomLJFromStudieAanbod, 4);
    EXPECT_EQ(w.DoorstroomAGID, -1);
    EXPECT_TRUE(lijst.HasDoorstroomEersteOptie(S("3")));
    EXPECT_EQ(lijst.GetDoorstroomgraad(S("3")), 66);

    // An empty domain code answers at once; another domain has nothing.
    const TDKODoorstroomWaarden leeg = lijst.GetDoorstroomEersteOptie(QString());
    EXPECT_EQ(leeg.DoorstroomLJFromStudieAanbod, -1);
    EXPECT_EQ(leeg.DoorstroomAGID, -1);
    EXPECT_FALSE(lijst.HasDoorstroomEersteOptie(QString()));
    EXPECT_EQ(lijst.GetDoorstroomgraad(QString()), -1);
    EXPECT_FALSE(lijst.HasDoorstroomEersteOptie(S("1")));

    // The last year of the path, a group without study offer, a second
    // option that does not count.
    TDKOOptiesVorigJaar andere;
    // Year 4 of a path of 4 has no following year, so this option gives nothing and its grade 66
    // must not be returned. The second option has no study offer and supplies group 88 with grade
    // 9. The third would supply 99 and 10, but is not a first option.
    VorigJaar(andere, "1", true, 12, "4", "4", 0, 0, 66);
    VorigJaar(andere, "1", true, 0, "x", "", 88, 9);
    VorigJaar(andere, "1", false, 0, "1", "", 99, 10);
    const TDKODoorstroomWaarden a = andere.GetDoorstroomEersteOptie(S("1"));
    EXPECT_EQ(a.DoorstroomLJFromStudieAanbod, -1);
    EXPECT_EQ(a.DoorstroomAGID, 88);
    EXPECT_TRUE(andere.HasDoorstroomEersteOptie(S("1")));
    EXPECT_EQ(andere.GetDoorstroomgraad(S("1")), 9);

    // A year that is not a number counts as 11.
    TDKOOptiesVorigJaar tekst;
    VorigJaar(tekst, "2", true, 12, "?", "4");
    // Counted as 11, the year lies beyond the path of 4, so there is nothing to move on to.
    EXPECT_FALSE(tekst.HasDoorstroomEersteOptie(S("2")));
}

TEST(DkoinschrijvingVorigJaar, VoorstelDomeinAndPathYears)
{
    TDKOOptiesVorigJaar geen;
    // No options means no proposal, and -1 says so.
    EXPECT_EQ(geen.VoorstelDomein(), -1);
    TDKOOptiesVorigJaar twee;
    VorigJaar(twee, "1", true, 0, "1", "");
    VorigJaar(twee, "3", true, 0, "1", "");
    // Two first options in different domains, 1 and 3, leave no single domain to propose.
    EXPECT_EQ(twee.VoorstelDomein(), -1);
    TDKOOptiesVorigJaar een;
    VorigJaar(een, "3", true, 0, "1", "");
    VorigJaar(een, "3", false, 0, "2", "");
    // The domain code is returned as a number, so the text "3" becomes 3.
    EXPECT_EQ(een.VoorstelDomein(), 3);

    TDKOOptiesVorigJaar lijst;
    TDKOOptieVorigJaar* laatste = VorigJaar(lijst, "3", true, 1, "4", "4");
    EXPECT_EQ(laatste->AantalJarenOpleiding(), 4);
    EXPECT_TRUE(laatste->WasLaatsteLJ());
    // Changes the year on the existing item. The next call sees 3 of 4, so WasLaatsteLJ works from
    // the current codes and not from a stored answer.
    laatste->PrevAGLeerjaar()->SetCode(S("3"));
    EXPECT_FALSE(laatste->WasLaatsteLJ());
}

TEST(DkoinschrijvingOptieCollection, AddOptieMergesPerParameterAndDomain)
{
    TOptieCollection lijst;
    TOptieItem* a = lijst.AddOptie(5, S("3"), S("02"), false, true, true);
    EXPECT_TRUE(a->nieuw);
    EXPECT_TRUE(a->nietofficieel);
    EXPECT_EQ(a->financierbaarheid, S("02"));
    // The parameter id and the domain together form the key, so this call finds the first item and
    // returns the same pointer. It sets tijdelijk and withdraws nieuw, while the fundability 03 is
    // ignored in favour of the earlier 02.
    EXPECT_EQ(lijst.AddOptie(5, S("3"), S("03"), true, false, false), a);
    EXPECT_TRUE(a->tijdelijk);
    EXPECT_FALSE(a->nieuw);
    EXPECT_EQ(a->financierbaarheid, S("02")) << "an existing item keeps its fundability";
    // The same parameter 5 under domain 1 is a different key, so a second item is added at index
    // 1.
    TOptieItem* b = lijst.AddOptie(5, S("1"), S("02"), false, false, false);
    EXPECT_NE(a, b);
    EXPECT_FALSE(b->nieuw) << "new only when the caller says so too";
    EXPECT_EQ(lijst.Count(), 2);
    EXPECT_EQ(lijst.FindOptie(5, S("1")), b);
    // A search without a match returns null, whereas an index past the end, as in the last check,
    // throws.
    EXPECT_EQ(lijst.FindOptie(6, S("1")), nullptr);
    EXPECT_EQ(lijst.GetOptie(1), b);
    EXPECT_THROW(lijst.GetOptie(2), EQumoError);
}
