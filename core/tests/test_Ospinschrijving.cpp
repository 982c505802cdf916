// The adult-education enrolment models of both generations: stream round
// trips, an empty admission text from an independent writer
// (data/inschrijving/make_fixtures.py), corrupt streams, ClearNew, the
// totals and look-ups, and what the newer generation does differently.

#include "pupils/Ospinschrijving.h"
#include "pupils/Vwoinschrijving.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "rtl/Rtlerrors.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The seed appears in the id, the code and the description, so a reference that ends up in the
// wrong field shows which one it was. The ë is not ASCII, so text damaged by a wrong encoding
// would show too.
std::unique_ptr<TReference> Ref(int seed)
{
    auto ref = std::make_unique<TReference>();
    ref->SetID(seed);
    ref->SetCode(QStringLiteral("R%1").arg(seed));
    ref->SetDescription(QStringLiteral("Referentie %1 ë").arg(seed));
    return ref;
}

// References are compared by value, because each model holds its own objects and the pointers
// would differ. The label names the field when a check fails.
void ExpectRef(const TReference* actual, const TReference* expected, const char* what)
{
    EXPECT_EQ(actual->ID(), expected->ID()) << what;
    EXPECT_EQ(actual->Code(), expected->Code()) << what;
    EXPECT_EQ(actual->Description(), expected->Description()) << what;
}

QByteArray Save(const TStreamCollection& collection)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    collection.SaveToStream(buffer);
    return buffer.data();
}

// The end of the buffer is looked at only after loading has succeeded: on an exception the
// caller's flag keeps its old value. Unread bytes leave it false.
void Load(TStreamCollection& collection, const QByteArray& data, bool* atEnd = nullptr)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    collection.LoadFromStream(buffer);
    if (atEnd)
        *atEnd = buffer.atEnd();
}

// The model is filled through its trait type, so both generations get the same data. Numbers and
// texts are derived from counters, so that fields swapped between writing and reading are noticed.
template <class Tr>
void VulCursist(Cursistinschrijving::TCursistT<Tr>* c)
{
    using namespace Cursistinschrijving;
    c->SetID(300);
    c->FCreatorID = 4;
    c->FCreator = S("onthaal");
    c->FVoorNaam = S("Zoë");
    c->FNaam = S("Claes");
    c->FGeslacht = QLatin1Char('V');
    c->FFLags = 0x11;
    c->FRijksRegisterNr = S("85073003328");
    c->FEmail = S("zoe@example.be");
    c->FNummerPlaat = S("2-XYZ-987");
    c->FGSM = S("0498765432");
    c->FMatrixID = S("M-77");
    c->FGeboorteDatum = 31258.0;
    c->FAdres->FID = 55;
    c->FAdres->FBus = S("3");
    c->FAdres->FStraat = S("Stationsstraat");
    c->FAdres->FNR = S("101");
    c->FAdres->FTelefoon = S("031112233");
    c->FAdres->FGemeente->Assign(*Ref(2000));
    c->FFoto = S("zoe.jpg");
    // The temporary reference dies at the end of the statement, so the setters used here and below
    // have to copy it and not keep the pointer.
    c->SetSocEcStat(Ref(1).get());
    c->SetNationaliteit(Ref(2).get());
    c->SetOpleidingsNiveau(Ref(3).get());
    c->SetGeboorteGemeente(Ref(4).get());

    for (int p = 0; p < 2; ++p) {
        TInUitT<Tr>* periode = c->FInschrijvingen->Add();
        // The period ids are 10 and 20, which gives curriculum ids 100, 101, 200 and 201 further
        // down. Times ten, they leave room for nine references each, such as 1001 to 1009, without
        // overlap.
        const int ps = 10 * (p + 1);
        periode->SetID(ps);
        periode->FVan = 45170.0 + ps;
        periode->FTot = 45473.0 + ps;
        // The half must be kept: a value stored as a whole number would come back changed. The .25
        // of the enrolment moment below works the same way.
        periode->FAanmelding = 45100.5 + ps;
        periode->FStamboekNummer = QStringLiteral("ST-%1").arg(ps);
        periode->SetInstelling(Ref(ps + 1).get());
        periode->SetSchool(Ref(ps + 2).get());
        for (int k = 0; k < 2; ++k) {
            TCurriculumT<Tr>* cu = periode->FCurricula->Add();
            const int cs = ps * 10 + k;
            cu->SetID(cs);
            // The two rounds take different values, so a letter or flag that is left at its
            // default instead of being read fails in at least one of them.
            cu->FToelatingDoor = k == 0 ? QLatin1Char('D') : QLatin1Char('T');
            cu->FAanvraagKredietUren = k == 1;
            // The raw value counts ten-thousandths, 123.4667 for the first curriculum, so an
            // amount rounded to cents on its way through the stream would differ.
            cu->FZerozuBedrag = Currency::FromRaw(1234567 + cs);
            cu->FScore = Currency::FromRaw(75000 + cs);
            cu->FUrenVrijstelling = cs + 1;
            cu->FFlags = cs + 2;
            cu->FScoreTekst = QStringLiteral("score %1").arg(cs);
            cu->FVan = 45171.0 + cs;
            cu->FTot = 45300.0 + cs;
            cu->SetAdmGroep(Ref(cs * 10 + 1).get());
            cu->SetKlas(Ref(cs * 10 + 2).get());
            cu->SetTraject(Ref(cs * 10 + 3).get());
            cu->SetKlasEenheid(Ref(cs * 10 + 4).get());
            cu->SetVerlofType(Ref(cs * 10 + 5).get());
            cu->SetEenheid(Ref(cs * 10 + 6).get());
            cu->SetVrijstellingIG(Ref(cs * 10 + 7).get());

            TInschrijvingT<Tr>* ins = periode->FIns->Add();
            ins->SetID(cs + 500);
            ins->FInSchrijvingDoor = cs + 3;
            ins->FInSchrijvingOp = 45160.25 + cs;
            ins->FBetaaldJaar = Currency::FromRaw(100000 + cs);
            ins->FBetaaldAlleJaren = Currency::FromRaw(900000 + cs);
            ins->FMaxFactuur = k == 0;
            ins->SetOpl(Ref(cs * 10 + 8).get());
            ins->SetIW(Ref(cs * 10 + 9).get());
            ins->FVV1 = QStringLiteral("vv1 %1").arg(cs);
            ins->FVV2 = QStringLiteral("vv2 %1").arg(cs);
            ins->FVV3 = QStringLiteral("vv3 %1").arg(cs);
            ins->FVV4 = QStringLiteral("vv4 %1").arg(cs);
            ins->FVV5 = QStringLiteral("vv5 %1").arg(cs);
        }
    }
    for (int i = 0; i < 3; ++i) {
        TBedragT<Tr>* b = c->FBedragen->Add();
        b->SetID(700 + i);
        b->FBedrag = Currency::FromRaw(105000 + i);
        b->FAantal = i + 1;
        // Only the kinds 0 to 2 are used, which both generations accept, so either can read the
        // same data. In each round exactly one of the three flags below is true.
        b->FTypeBedrag = static_cast<typename Tr::TTypeBedrag>(i);
        b->FVerplicht = i == 0;
        b->FGeweigerd = i == 1;
        b->FVrijgesteld = i == 2;
        b->SetSource(Ref(800 + i).get());
        b->FMateriaalID = 60 + i;

        TBetalingT<Tr>* p = c->FBetalingen->Add();
        p->SetID(710 + i);
        p->FBedrag = Currency::FromRaw(200000 + i);
        p->SetWijze(Ref(810 + i).get());
    }
}

// Comparing field by field names the one that differs, which the comparison of bytes in RoundTrip
// cannot do. Both sides must be of the same generation.
template <class Tr>
void VergelijkCursist(const Cursistinschrijving::TCursistT<Tr>* a, const Cursistinschrijving::TCursistT<Tr>* b)
{
    EXPECT_EQ(a->ID(), b->ID());
    EXPECT_EQ(a->FCreatorID, b->FCreatorID);
    EXPECT_EQ(a->FCreator, b->FCreator);
    EXPECT_EQ(a->FVoorNaam, b->FVoorNaam);
    EXPECT_EQ(a->FNaam, b->FNaam);
    EXPECT_EQ(a->FGeslacht, b->FGeslacht);
    EXPECT_EQ(a->FFLags, b->FFLags);
    EXPECT_EQ(a->FRijksRegisterNr, b->FRijksRegisterNr);
    EXPECT_EQ(a->FEmail, b->FEmail);
    EXPECT_EQ(a->FNummerPlaat, b->FNummerPlaat);
    EXPECT_EQ(a->FGSM, b->FGSM);
    EXPECT_EQ(a->FMatrixID, b->FMatrixID);
    EXPECT_EQ(a->FGeboorteDatum, b->FGeboorteDatum);
    EXPECT_EQ(a->FAdres->FID, b->FAdres->FID);
    EXPECT_EQ(a->FAdres->FBus, b->FAdres->FBus);
    EXPECT_EQ(a->FAdres->FStraat, b->FAdres->FStraat);
    EXPECT_EQ(a->FAdres->FNR, b->FAdres->FNR);
    EXPECT_EQ(a->FAdres->FTelefoon, b->FAdres->FTelefoon);
    ExpectRef(a->FAdres->FGemeente.get(), b->FAdres->FGemeente.get(), "FGemeente");
    EXPECT_EQ(a->FFoto, b->FFoto);
    ExpectRef(a->FSocEcStat.get(), b->FSocEcStat.get(), "FSocEcStat");
    ExpectRef(a->FNationaliteit.get(), b->FNationaliteit.get(), "FNationaliteit");
    ExpectRef(a->FOpleidingsNiveau.get(), b->FOpleidingsNiveau.get(), "FOpleidingsNiveau");
    ExpectRef(a->FGeboorteGemeente.get(), b->FGeboorteGemeente.get(), "FGeboorteGemeente");

    // The loops use one index for both sides, so the counts must agree first. A failing ASSERT
    // leaves only this function; RoundTrip still goes on to its last check.
    ASSERT_EQ(a->FInschrijvingen->Count(), b->FInschrijvingen->Count());
    for (int p = 0; p < a->FInschrijvingen->Count(); ++p) {
        const auto* x = a->FInschrijvingen->GetInuit(p);
        const auto* y = b->FInschrijvingen->GetInuit(p);
        EXPECT_EQ(x->ID(), y->ID());
        EXPECT_EQ(x->FVan, y->FVan);
        EXPECT_EQ(x->FTot, y->FTot);
        EXPECT_EQ(x->FAanmelding, y->FAanmelding);
        EXPECT_EQ(x->FStamboekNummer, y->FStamboekNummer);
        ExpectRef(x->FInstelling.get(), y->FInstelling.get(), "FInstelling");
        ExpectRef(x->FSchool.get(), y->FSchool.get(), "FSchool");
        ASSERT_EQ(x->FCurricula->Count(), y->FCurricula->Count());
        for (int k = 0; k < x->FCurricula->Count(); ++k) {
            const auto* u = x->FCurricula->GetCurriculum(k);
            const auto* v = y->FCurricula->GetCurriculum(k);
            EXPECT_EQ(u->ID(), v->ID());
            EXPECT_EQ(u->FToelatingDoor, v->FToelatingDoor);
            EXPECT_EQ(u->FAanvraagKredietUren, v->FAanvraagKredietUren);
            EXPECT_EQ(u->FZerozuBedrag, v->FZerozuBedrag);
            EXPECT_EQ(u->FScore, v->FScore);
            EXPECT_EQ(u->FUrenVrijstelling, v->FUrenVrijstelling);
            EXPECT_EQ(u->FFlags, v->FFlags);
            EXPECT_EQ(u->FScoreTekst, v->FScoreTekst);
            EXPECT_EQ(u->FVan, v->FVan);
            EXPECT_EQ(u->FTot, v->FTot);
            ExpectRef(u->FAdmGroep.get(), v->FAdmGroep.get(), "FAdmGroep");
            ExpectRef(u->FKlas.get(), v->FKlas.get(), "FKlas");
            ExpectRef(u->FTraject.get(), v->FTraject.get(), "FTraject");
            ExpectRef(u->FKlasEenheid.get(), v->FKlasEenheid.get(), "FKlasEenheid");
            ExpectRef(u->FVerlofType.get(), v->FVerlofType.get(), "FVerlofType");
            ExpectRef(u->FEenheid.get(), v->FEenheid.get(), "FEenheid");
            ExpectRef(u->FVrijstellingIG.get(), v->FVrijstellingIG.get(), "FVrijstellingIG");
        }
        ASSERT_EQ(x->FIns->Count(), y->FIns->Count());
        for (int k = 0; k < x->FIns->Count(); ++k) {
            const auto* u = x->FIns->GetIns(k);
            const auto* v = y->FIns->GetIns(k);
            EXPECT_EQ(u->ID(), v->ID());
            EXPECT_EQ(u->FInSchrijvingDoor, v->FInSchrijvingDoor);
            EXPECT_EQ(u->FInSchrijvingOp, v->FInSchrijvingOp);
            EXPECT_EQ(u->FBetaaldJaar, v->FBetaaldJaar);
            EXPECT_EQ(u->FBetaaldAlleJaren, v->FBetaaldAlleJaren);
            EXPECT_EQ(u->FMaxFactuur, v->FMaxFactuur);
            ExpectRef(u->FOPL.get(), v->FOPL.get(), "FOPL");
            ExpectRef(u->FIW.get(), v->FIW.get(), "FIW");
            EXPECT_EQ(u->FVV1, v->FVV1);
            EXPECT_EQ(u->FVV2, v->FVV2);
            EXPECT_EQ(u->FVV3, v->FVV3);
            EXPECT_EQ(u->FVV4, v->FVV4);
            EXPECT_EQ(u->FVV5, v->FVV5);
        }
    }
    ASSERT_EQ(a->FBedragen->Count(), b->FBedragen->Count());
    for (int i = 0; i < a->FBedragen->Count(); ++i) {
        const auto* x = a->FBedragen->GetBedrag(i);
        const auto* y = b->FBedragen->GetBedrag(i);
        EXPECT_EQ(x->ID(), y->ID());
        EXPECT_EQ(x->FBedrag, y->FBedrag);
        EXPECT_EQ(x->FAantal, y->FAantal);
        EXPECT_EQ(x->FTypeBedrag, y->FTypeBedrag);
        EXPECT_EQ(x->FVerplicht, y->FVerplicht);
        EXPECT_EQ(x->FGeweigerd, y->FGeweigerd);
        EXPECT_EQ(x->FVrijgesteld, y->FVrijgesteld);
        ExpectRef(x->FSource.get(), y->FSource.get(), "FSource");
        EXPECT_EQ(x->FMateriaalID, y->FMateriaalID);
    }
    ASSERT_EQ(a->FBetalingen->Count(), b->FBetalingen->Count());
    for (int i = 0; i < a->FBetalingen->Count(); ++i) {
        const auto* x = a->FBetalingen->GetBetaling(i);
        const auto* y = b->FBetalingen->GetBetaling(i);
        EXPECT_EQ(x->ID(), y->ID());
        EXPECT_EQ(x->FBedrag, y->FBedrag);
        ExpectRef(x->FWijze.get(), y->FWijze.get(), "FWijze");
    }
}

template <class TCursisten>
void RoundTrip()
{
    TCursisten origineel;
    VulCursist(origineel.Add());
    const QByteArray data = Save(origineel);
    TCursisten gelezen;
    bool atEnd = false;
    Load(gelezen, data, &atEnd);
    EXPECT_TRUE(atEnd) << "loading reads exactly what saving wrote";
    ASSERT_EQ(gelezen.Count(), 1);
    VergelijkCursist(gelezen.GetCursist(0), origineel.GetCursist(0));
    // Saving the loaded copy again must give the same bytes. This also catches a streamed value
    // that is lost in loading but that the comparison above does not look at.
    EXPECT_EQ(Save(gelezen), data);
}

} // namespace

TEST(Ospinschrijving, ParticipantRoundTripKeepsEveryStreamedValue)
{
    RoundTrip<TOSPCursisten>();
}

TEST(Vwoinschrijving, ParticipantRoundTripKeepsEveryStreamedValue)
{
    RoundTrip<TVWOCursisten>();
}

TEST(Ospinschrijving, GenerationsShareTheStreamLayout)
{
    TOSPCursisten osp;
    VulCursist(osp.Add());
    TVWOCursisten vwo;
    // Bytes written by one generation load into the other and come out the same, so a change to
    // the layout has to be made in both. It holds for kinds of amount that both know; the value 8
    // in a later test is refused by the older one.
    Load(vwo, Save(osp));
    EXPECT_EQ(Save(vwo), Save(osp));
}

TEST(Ospinschrijving, EmptyAdmissionTextReadsAsG)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/inschrijving/osp_curricula_leeg.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    TOSPCurricula curricula;
    bool atEnd = false;
    Load(curricula, data, &atEnd);
    EXPECT_TRUE(atEnd);
    ASSERT_EQ(curricula.Count(), 1);
    EXPECT_EQ(curricula.GetCurriculum(0)->ID(), 31);
    // The empty admission text must become the letter G and not a null character. The class
    // further down comes back as a reference object with id -1, not as a null pointer.
    EXPECT_EQ(curricula.GetCurriculum(0)->FToelatingDoor, QLatin1Char('G'));
    EXPECT_EQ(curricula.GetCurriculum(0)->FZerozuBedrag, Currency::FromDouble(12.5));
    EXPECT_EQ(curricula.GetCurriculum(0)->FKlas->ID(), -1);

    TVWOCurricula vwo;
    // The same bytes go through the newer generation, which must apply the same default.
    Load(vwo, data);
    EXPECT_EQ(vwo.GetCurriculum(0)->FToelatingDoor, QLatin1Char('G'));

    // An empty gender reads as no gender.
    TOSPCursisten cursisten;
    VulCursist(cursisten.Add());
    // This overwrites the V set by VulCursist. Unlike the admission letter, the empty gender gets
    // no letter in its place.
    cursisten.GetCursist(0)->FGeslacht = QChar();
    TOSPCursisten gelezen;
    Load(gelezen, Save(cursisten));
    EXPECT_EQ(gelezen.GetCursist(0)->FGeslacht, QChar());
}

TEST(Ospinschrijving, CorruptStreamsRaiseAClearError)
{
    TOSPCursisten bron;
    VulCursist(bron.Add());
    const QByteArray goed = Save(bron);
    // The stream is cut at every fifth length, from empty up to but not including the whole. Each
    // cut must raise an EQumoError, also where it happens to fall between two fields.
    for (int len = 0; len < goed.size(); len += 5) {
        TOSPCursisten doel;
        // This participant with id 9 must survive the failed load, so loading may not give up the
        // old items until the whole stream has been read.
        doel.Add()->SetID(9);
        try {
            Load(doel, goed.left(len));
            ADD_FAILURE() << "no error at " << len;
        } catch (const EQumoError& e) {
            EXPECT_TRUE(e.Message().startsWith(S("Ongeldige gegevensstroom"))) << e.Message().toStdString();
        }
        ASSERT_EQ(doel.Count(), 1);
        EXPECT_EQ(doel.GetCursist(0)->ID(), 9);
    }

    // A kind of amount only the newer generation knows.
    TVWOBedragen vwo;
    // This kind has the value 8. The first load shows that the stream itself is valid; the second
    // must refuse the number instead of casting it to a kind that the older generation does not
    // have.
    vwo.Add()->FTypeBedrag = Vwoinschrijving::TTypeBedrag::tbKortingPlafond;
    const QByteArray data = Save(vwo);
    TVWOBedragen terug;
    Load(terug, data);
    EXPECT_EQ(terug.GetBedrag(0)->FTypeBedrag, Vwoinschrijving::TTypeBedrag::tbKortingPlafond);
    TOSPBedragen osp;
    try {
        Load(osp, data);
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Ongeldige gegevensstroom: ongeldig soort bedrag 8"));
    }
}

// Periods with id 0 are no more stored than those with -1; both are freed.
TEST(Ospinschrijving, ClearNewFreesEveryUnstoredPeriod)
{
    TOSPCursist cursist;
    // Unstored ids stand first and between the kept ones, so removing items while walking the list
    // must not skip a neighbour. The nested lists below hold two unstored entries in a row, which
    // puts the same demand on them.
    for (int id : {-1, 7, 0, 8}) {
        Ospinschrijving::TInUit* periode = cursist.FInschrijvingen->Add();
        periode->SetID(id);
        for (int sub : {3, 0, -1}) {
            periode->FCurricula->Add()->SetID(sub);
            periode->FIns->Add()->SetID(sub);
        }
    }
    // One call works through the whole tree: it removes the periods -1 and 0, and within the kept
    // periods 7 and 8 it leaves only the curriculum and the enrolment with id 3.
    cursist.FInschrijvingen->ClearNew();
    ASSERT_EQ(cursist.FInschrijvingen->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const Ospinschrijving::TInUit* periode = cursist.FInschrijvingen->GetInuit(i);
        EXPECT_EQ(periode->ID(), i == 0 ? 7 : 8);
        ASSERT_EQ(periode->FCurricula->Count(), 1);
        EXPECT_EQ(periode->FCurricula->GetCurriculum(0)->ID(), 3);
        ASSERT_EQ(periode->FIns->Count(), 1);
        EXPECT_EQ(periode->FIns->GetIns(0)->ID(), 3);
    }

    TVWOCurricula curricula;
    // The id -2 is removed as well, so being unstored is not tied to the exact values 0 and -1.
    for (int id : {0, 5, -2})
        curricula.Add()->SetID(id);
    curricula.ClearNew();
    ASSERT_EQ(curricula.Count(), 1);
    EXPECT_EQ(curricula.GetCurriculum(0)->ID(), 5);
}

TEST(Ospinschrijving, TotalsAndLookUps)
{
    TOSPBedragen bedragen;
    TOSPBedrag* cursus = bedragen.Add();
    cursus->FAantal = 2;
    cursus->FBedrag = Currency::FromDouble(10.5);
    TOSPBedrag* geweigerd = bedragen.Add();
    geweigerd->FAantal = 1;
    geweigerd->FBedrag = Currency::FromDouble(5.0);
    geweigerd->FGeweigerd = true;
    // 2 x 10.5 = 21, and the refused 5 is left out. The exempt 3 x 7 added next does not change
    // the total either.
    EXPECT_EQ(bedragen.GetTotaal(), Currency::FromDouble(21.0));
    TOSPBedrag* vrij = bedragen.Add();
    vrij->FAantal = 3;
    vrij->FBedrag = Currency::FromDouble(7.0);
    vrij->FVrijgesteld = true;
    EXPECT_EQ(bedragen.GetTotaal(), Currency::FromDouble(21.0));
    EXPECT_EQ(TOSPBedragen().GetTotaal(), Currency(0));

    TOSPBetalingen betalingen;
    betalingen.Add()->FBedrag = Currency::FromDouble(12.25);
    // A negative payment is counted and lowers the total: 12.25 - 2 = 10.25.
    betalingen.Add()->FBedrag = Currency::FromDouble(-2.0);
    EXPECT_EQ(betalingen.GetTotaal(), Currency::FromDouble(10.25));

    cursus->FMateriaalID = 4;
    vrij->FMateriaalID = 4;
    // The amounts at index 0 and 2 share the material id, and the higher index is returned. The
    // look-up by curriculum further down does the opposite and returns the first match, the amount
    // at index 1.
    EXPECT_EQ(bedragen.IndexOfMateriaalID(4), 2) << "the last one";
    EXPECT_EQ(bedragen.IndexOfMateriaalID(5), -1);

    // The amounts only point to these curricula. They are declared after the amounts and so
    // destroyed before them, which means that an amount may not free or use FCur when it is itself
    // destroyed.
    TOSPCurriculum cu1, cu2, cu3;
    geweigerd->FCur = &cu1;
    vrij->FCur = &cu1;
    cursus->FCur = &cu2;
    EXPECT_EQ(bedragen.GetBedragFromCurriculum(&cu1), geweigerd) << "the first one";
    EXPECT_EQ(bedragen.GetBedragFromCurriculum(&cu3), nullptr);
}

TEST(Ospinschrijving, MatrixDataInvoicingDataAndPlaces)
{
    TOSPCursist cursist;
    EXPECT_FALSE(cursist.GetHaveMatrixData());
    cursist.SetHaveMatrixData(false);
    EXPECT_FALSE(cursist.GetHaveMatrixData()) << "nothing to free";
    cursist.SetHaveMatrixData(true);
    ASSERT_TRUE(cursist.GetHaveMatrixData());
    TOSPMatrixData* matrix = cursist.MatrixData();
    // Places run from 0 to 12. One that was not set gives a reference with id -1 and not null,
    // while 13 raises an error.
    matrix->SetRef(12, Ref(12).get());
    EXPECT_EQ(matrix->GetRef(12)->Code(), S("R12"));
    EXPECT_EQ(matrix->GetRef(0)->ID(), -1);
    EXPECT_THROW(matrix->GetRef(13), EQumoError);
    // Setting true again must not make a new object, or the pointer held here would dangle and the
    // stored reference would be lost.
    cursist.SetHaveMatrixData(true);
    EXPECT_EQ(cursist.MatrixData(), matrix) << "kept when present";
    // This gives up the data, so matrix may not be used from here on.
    cursist.SetHaveMatrixData(false);
    EXPECT_EQ(cursist.MatrixData(), nullptr);

    TVWOInschrijving ins;
    // This has to be asked before GetFactuurData, which creates the data on first use and returns
    // the same object afterwards.
    EXPECT_FALSE(ins.HasFactuurData());
    TFactuurData* factuur = ins.GetFactuurData();
    ASSERT_NE(factuur, nullptr);
    EXPECT_EQ(factuur->FJobID, 0);
    factuur->FJobID = 12;
    EXPECT_EQ(ins.GetFactuurData(), factuur);

    TVestiging vestiging;
    vestiging.SetID(4);
    vestiging.SetCode(S("V4"));
    vestiging.FISID = 123;
    vestiging.FISCode = S("FIS-123");
    // The copy must carry the base reference values as well as the two fields that TVestiging
    // adds. Assigning a plain reference, as done below, touches only the base values.
    const std::unique_ptr<TVestiging> kopie = vestiging.Clone();
    EXPECT_EQ(kopie->ID(), 4);
    EXPECT_EQ(kopie->Code(), S("V4"));
    EXPECT_EQ(kopie->FISID, 123);
    EXPECT_EQ(kopie->FISCode, S("FIS-123"));
    TVestiging uitReferentie;
    uitReferentie.FISID = 9;
    uitReferentie.Assign(*Ref(5));
    EXPECT_EQ(uitReferentie.ID(), 5);
    EXPECT_EQ(uitReferentie.FISID, 9) << "a plain reference brings no register values";

    TOSPBetaling betaling;
    // The payment gets its own copy, so its register value does not depend on the lifetime of
    // vestiging.
    betaling.FVestiging = vestiging.Clone();
    EXPECT_EQ(betaling.FVestiging->FISID, 123);
}

// This becomes false, instead of a compile error, when the type lacks the member, since the
// expression depends on T. That lets the test below assert that the newer curriculum does not have
// it.
template <class T>
constexpr bool HeeftHoofdstructuur = requires(T c) { c.FHoofdstructuur; };

TEST(Vwoinschrijving, NewerGenerationDifferences)
{
    // These checks run when compiling. The number of a kind goes into the stream, as the 8 in the
    // error message of the corrupt stream test shows, so a kind inserted before these would change
    // what saved data means.
    static_assert(static_cast<int>(Vwoinschrijving::TTypeBedrag::tbKortingPlafond) == 8);
    static_assert(static_cast<int>(Ospinschrijving::TTypeBedrag::tbTerugGave) == 3);
    // The generations share their templates but must stay separate types, so that a curriculum or
    // period of one cannot be passed where the other is expected.
    static_assert(!std::is_same_v<TOSPCurriculum, TVWOCurriculum>);
    static_assert(!std::is_same_v<Ospinschrijving::TInUit, Vwoinschrijving::TInUit>);

    TOSPCurriculum osp;
    osp.FHoofdstructuur = 3;
    EXPECT_EQ(osp.FHoofdstructuur, 3);
    static_assert(HeeftHoofdstructuur<TOSPCurriculum>);
    static_assert(!HeeftHoofdstructuur<TVWOCurriculum>);
}
