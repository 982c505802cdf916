// The rules of the PERS wizard: the types with their jobs, the job data of
// each type, when "Aanmaken" may be pressed, the dates it proposes and the
// texts of the Pers 16tris mails.

#include "Perswizard.h"
#include "Qtprint.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

using namespace Perswizard;

// The values shared by the types, with only the type left open. They fill slots 0 and 2 to 6 of
// the job data.
TKop Kop(TPersType type)
{
    TKop kop;
    kop.ISID = 1;
    kop.PersID = 900;
    kop.Type = type;
    kop.PSID = 3;
    kop.Gemandateerde = S("Verbruggen Hilde");
    kop.Geldigheid = QDate(2026, 11, 10);
    return kop;
}

// "index=value" of the data, a small integer marked "s".
QStringList Slots(const QVariantList& data)
{
    // Turning the list into text lets one comparison cover position, value and the short type
    // together, and a failure shows the whole list.
    QStringList slotsOf;
    for (int i = 0; i < data.size(); ++i) {
        const QVariant& v = data.at(i);
        // An int -1 becomes "-1" and a short -1 becomes "-1s", so a slot with the wrong integer
        // type fails even when its value is right. Dates are written in ISO form, booleans as true
        // or false.
        const QString value = v.typeId() == QMetaType::Short ? v.toString() + u's'
                              : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                                              : v.toString();
        slotsOf << QString::number(i) + u'=' + value;
    }
    return slotsOf;
}

// Gives the message of an EQumoError, or an empty string when the action ends normally. Another
// kind of exception isn't caught here and fails the test.
QString Fout(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EQumoError& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// The captions are looked up by the ordinal of the type, so a type moved in the enum without its
// caption shows up here.
TEST(PerswizardRules, EveryTypeHasItsCaptionAndJobInOrdinalOrder)
{
    const QStringList& captions = TypeCaptions();
    ASSERT_EQ(captions.size(), 22);
    struct TRij
    {
        TPersType Type;
        const char* Caption;
        int Job;
    };
    using enum TPersType;
    // The captions are compared to the letter, including the space at the end of Pers 3 and the
    // double space in Pers 17. Job 0 stands for a type that has no job.
    const TRij rijen[] = {
        {ptPers1, "Pers 1 - Dienststaat", 43},
        {ptPers3, "Pers 3 - Begin/Einde dienstonderbreking ", 45},
        {ptPers11, "Pers 11- Aanvraag immatriculatie", 53},
        {ptPers16, "Pers 16 - Afwezigheidsattest", 58},
        {ptPers16bis, "Pers 16bis - Aanvraagformulier medische controle", 62},
        {ptPers16tris, "Pers 16tris - Collectieve afdruk afwezigheidsattest", 0},
        {ptPers17, "Pers 17  - ? ", 59},
        {ptPers18, "Pers 18 - Verzamellijst formulieren pers 8", 60},
        {ptPers19, "Pers 19 - ?", 0},
        {ptPers19bis, "Pers 19bis - Verzamellijst tijdelijke reaffectatievrije personeelsleden", 63},
    };
    for (const TRij& rij : rijen) {
        SCOPED_TRACE(rij.Caption);
        EXPECT_EQ(captions.at(int(rij.Type)), S(rij.Caption));
        EXPECT_EQ(JobVanType(rij.Type), rij.Job);
    }
    // Pers 1 to Pers 16 run jobs 43 to 58.
    for (int i = 0; i <= int(ptPers16); ++i)
        EXPECT_EQ(JobVanType(TPersType(i)), 43 + i) << i;
}

TEST(PerswizardRules, TheMandatedPersonIsFirstNameFirstOnlyForPers15)
{
    EXPECT_EQ(GemandateerdeNaam(TPersType::ptPers15, S("Verbruggen"), S("Hilde")), S("Hilde Verbruggen"));
    EXPECT_EQ(GemandateerdeNaam(TPersType::ptPers1, S("Verbruggen"), S("Hilde")), S("Verbruggen Hilde"));
    // Without a name the result is really empty: the space that joins the two parts must not
    // remain.
    EXPECT_EQ(GemandateerdeNaam(TPersType::ptPers4, QString(), QString()), QString());
}

// Slots 0 to 6 are the same for these types; from slot 7 on the meaning of a position depends on
// the type.
TEST(PerswizardRules, TheJobDataHoldTheCommonValuesAndEachTypesOwn)
{
    // The %1 in slot 3 is replaced by the type's ordinal, so Pers 4 gives "3=3s".
    const QStringList kop{S("0=1"), S("1=-1s"), S("2=900"), S("3=%1s"), S("4=3"), S("5=Verbruggen Hilde"),
                          S("6=2026-11-10")};
    const auto verwacht = [&kop](TPersType type, const QStringList& eigen) {
        // Works on a copy, because the placeholder must still be there for the next type.
        QStringList lijst = kop;
        lijst[3] = lijst[3].arg(int(type));
        return lijst + eigen;
    };
    using enum TPersType;
    TDetails d;
    // Pers 1 has nothing of its own, so its data stop after slot 6.
    EXPECT_EQ(Slots(JobData(Kop(ptPers1), d)), verwacht(ptPers1, {}));

    d.DatumVorige = QDate(2026, 9, 1);
    d.Weken = 12;
    d.Hoofdstructuur = 44;
    d.VermeldAdmGroep = true;
    d.VermeldEenheid = true;
    // Slot 11 packs the two flags as in the group forms: 1 for VermeldAdmGroep plus 2 for
    // VermeldEenheid makes 3.
    EXPECT_EQ(Slots(JobData(Kop(ptPers2), d)),
              verwacht(ptPers2, {S("7=2026-09-01"), S("8=12"), S("9=false"), S("10=44"), S("11=3")}));

    // An empty date is 0, no administrative state 0 for Pers 3.
    EXPECT_EQ(Slots(JobData(Kop(ptPers3), TDetails{})), verwacht(ptPers3, {S("7=0"), S("8=0")}));

    // A fresh TDetails, so that nothing set for Pers 2 can slip into these slots.
    TDetails p4;
    p4.BeginPeriode = QDate(2026, 7, 1);
    p4.EindPeriode = QDate(2026, 12, 31);
    p4.TotaalVorige = 5;
    p4.GeenDetails = true;
    // Slot 9 was given no value here and so shows the 0 of an empty date; the total of 5 comes
    // after it in slot 10.
    EXPECT_EQ(Slots(JobData(Kop(ptPers4), p4)),
              verwacht(ptPers4, {S("7=2026-07-01"), S("8=2026-12-31"), S("9=0"), S("10=5"), S("11=true")}));

    TDetails p5;
    p5.Vervanging1 = 4;
    p5.AdmToestand = 17;
    p5.VermeldEenheid = true;
    // Values that weren't chosen are -1, as in slots 9 and 11. Here they are plain ints, whereas
    // the group version sends slots 8 to 10 as shorts. With VermeldEenheid alone slot 12 is 2.
    EXPECT_EQ(Slots(JobData(Kop(ptPers5), p5)),
              verwacht(ptPers5, {S("7=false"), S("8=4"), S("9=-1"), S("10=17"), S("11=-1"), S("12=2")}));

    TDetails p6;
    p6.Wijzigingen = 258;
    EXPECT_EQ(Slots(JobData(Kop(ptPers6), p6)), verwacht(ptPers6, {S("7=258"), S("8=-1")}));

    TDetails p9;
    p9.Ambt = 8;
    p9.DatumOrigineel = QDate(2025, 1, 6);
    // Slots 9 and 11 both hold -1, but only the last is a short.
    EXPECT_EQ(Slots(JobData(Kop(ptPers10), p9)),
              verwacht(ptPers10, {S("7=false"), S("8=8"), S("9=-1"), S("10=2025-01-06"), S("11=-1s")}));

    TDetails p13;
    p13.Ambt = 8;
    EXPECT_EQ(Slots(JobData(Kop(ptPers14), p13)), verwacht(ptPers14, {S("7=false"), S("8=8")}));
    // Pers 12 stops after slot 7, where Pers 14 adds the Ambt in slot 8.
    EXPECT_EQ(Slots(JobData(Kop(ptPers12), TDetails{})), verwacht(ptPers12, {S("7=false")}));

    TDetails p18;
    p18.Startdatum = QDate(2026, 9, 1);
    EXPECT_EQ(Slots(JobData(Kop(ptPers19bis), p18)), verwacht(ptPers19bis, {S("7=false"), S("8=2026-09-01")}));
}

// JobData throws for a type that has no job instead of returning a list that can't be run.
TEST(PerswizardRules, TypesWithoutAJobAreRefused)
{
    for (TPersType type : {TPersType::ptPers19, TPersType::ptPers16tris})
        EXPECT_EQ(Fout([type] { JobData(Kop(type), TDetails{}); }), S("Interne fout : Ongeldig Pers type"))
            << int(type);
    // An ordinal past the last type is an error for KanAanmaken, unlike -1, which simply gives
    // false.
    EXPECT_EQ(Fout([] { KanAanmaken(22, true, true, QDate(2026, 1, 1), TDetails{}); }),
              S("Interne fout : Ongeldig Pers type"));
}

TEST(PerswizardRules, APers16trisRowIsAPers16OfItsStaffMember)
{
    // The row's own form key 950 and staff member 6 replace the 900 and 3 of the header. The type
    // becomes 15, that of Pers 16, and the name and validity date are kept.
    const QStringList slotsOf = Slots(Pers16trisData(Kop(TPersType::ptPers16tris), 950, 6));
    EXPECT_EQ(slotsOf, (QStringList{S("0=1"), S("1=-1s"), S("2=950"), S("3=15s"), S("4=6"), S("5=Verbruggen Hilde"),
                                    S("6=2026-11-10")}));
}

// The button needs the basics plus what the chosen type asks for, so the cases mostly come in
// pairs that differ in one condition.
TEST(PerswizardRules, AanmakenNeedsTheBasicsAndTheTypesDetails)
{
    const QDate datum(2026, 11, 10);
    // Builds a TDetails in one expression: it starts from the defaults and lets the given function
    // set the fields that matter to the case.
    const auto met = [](auto zet) {
        TDetails d;
        zet(d);
        return d;
    };
    struct TGeval
    {
        const char* Naam;
        TPersType Type;
        TDetails Details;
        bool Verwacht;
    };
    using enum TPersType;
    const TGeval gevallen[] = {
        {"pers 1", ptPers1, {}, true},
        {"pers 2 previous after validity", ptPers2, met([](TDetails& d) { d.DatumVorige = QDate(2026, 12, 1); }), false},
        {"pers 2 previous before validity", ptPers2, met([](TDetails& d) { d.DatumVorige = QDate(2026, 10, 1); }), true},
        {"pers 3 without state", ptPers3, met([](TDetails& d) { d.Einddatum = QDate(2026, 12, 1); }), false},
        {"pers 3 complete", ptPers3,
         met([](TDetails& d) {
             // The end date alone was refused in the case before; the administrative state is what
             // completes it.
             d.Einddatum = QDate(2026, 12, 1);
             d.AdmToestand = 5;
         }),
         true},
        {"pers 4 end before begin", ptPers4,
         met([](TDetails& d) {
             d.BeginPeriode = QDate(2026, 3, 5);
             d.EindPeriode = QDate(2026, 3, 3);
         }),
         false},
        {"pers 4 begin before previous", ptPers4,
         met([](TDetails& d) {
             // The period itself is in order, 3 to 5 March. It is refused because it begins before
             // the previous date of 4 March.
             d.BeginPeriode = QDate(2026, 3, 3);
             d.EindPeriode = QDate(2026, 3, 5);
             d.VorigePeriode = QDate(2026, 3, 4);
         }),
         false},
        {"pers 4 complete", ptPers4,
         met([](TDetails& d) {
             // Begin and end on the same day are allowed, so the end only has to be no earlier
             // than the begin.
             d.BeginPeriode = QDate(2026, 3, 3);
             d.EindPeriode = QDate(2026, 3, 3);
         }),
         true},
        {"pers 5 without replacement", ptPers5, met([](TDetails& d) { d.AdmToestand = 5; }), false},
        {"pers 5 skipping details", ptPers5,
         met([](TDetails& d) {
             // Skipping the details makes up for the missing replacement, which was refused in the
             // case before.
             d.AdmToestand = 5;
             d.DetailsOverslaan = true;
         }),
         true},
        {"pers 5 without ATO", ptPers5, met([](TDetails& d) { d.Vervanging1 = 4; }), false},
        {"pers 13 without function", ptPers13, {}, false},
        {"pers 14 with function", ptPers14, met([](TDetails& d) { d.Ambt = 3; }), true},
        {"pers 18 without start", ptPers18, {}, false},
        {"pers 18 no details", ptPers18, met([](TDetails& d) { d.GeenDetails = true; }), true},
        {"pers 19bis with start", ptPers19bis, met([](TDetails& d) { d.Startdatum = QDate(2026, 9, 1); }), true},
        {"pers 19", ptPers19, {}, true},
    };
    // Pers 19 passes here although JobData refuses it, so a true answer doesn't mean that the type
    // has a job.
    for (const TGeval& g : gevallen)
        EXPECT_EQ(KanAanmaken(int(g.Type), true, true, datum, g.Details), g.Verwacht) << g.Naam;
    // The basics, whatever the type.
    EXPECT_FALSE(KanAanmaken(0, false, true, datum, {}));
    // Pers 1 asks for no details, so the one basic value that is missing must be what gives false.
    // An invalid date counts as missing, and -1 as no type chosen.
    EXPECT_FALSE(KanAanmaken(0, true, false, datum, {}));
    EXPECT_FALSE(KanAanmaken(0, true, true, QDate(), {}));
    EXPECT_FALSE(KanAanmaken(-1, true, true, datum, {}));
}

TEST(PerswizardRules, DatesLabelsAndDescriptions)
{
    // The result is 1 September of the same calendar year, not of the running school year: 15
    // March 2025 gives a date that is still to come.
    EXPECT_EQ(Pers7Geldigheid(QDate(2025, 3, 15)), QDate(2025, 9, 1));
    EXPECT_EQ(Pers7Geldigheid(QDate(2025, 11, 15)), QDate(2025, 9, 1));
    for (TPersType type : {TPersType::ptPers7, TPersType::ptPers9, TPersType::ptPers10, TPersType::ptPers16tris,
                           TPersType::ptPers18, TPersType::ptPers19bis})
        EXPECT_EQ(PersoneelLabel(type), S("D&irecteur")) << int(type);
    EXPECT_EQ(PersoneelLabel(TPersType::ptPers8), S("&Personeelslid"));
    EXPECT_TRUE(VermeldMogelijk(S("417")));
    EXPECT_FALSE(VermeldMogelijk(S("311")));
    EXPECT_EQ(PersoneelOmschrijving(S("KVA"), S("10123456789"), S("Katrien"), S("Van Acker")),
              S("KVA 10123456789 Katrien Van Acker"));
    // Joined in full this would be 205 characters: 1 + 1 + 100 + 100 and three spaces. The result
    // is cut off at 120.
    EXPECT_EQ(PersoneelOmschrijving(S("K"), S("1"), QString(100, u'v'), QString(100, u'n')).size(), 120);
}

// The first flag stands for the Pers 16 and the second for the Certimed form. The subject and the
// result name follow the same choice.
TEST(PerswizardRules, TheMailTextsFollowTheChosenDocuments)
{
    EXPECT_EQ(MailTekst(true, true).Onderwerp, S("Pers 16 en Certimed formulier"));
    EXPECT_EQ(MailTekst(true, true).Resultaat, S("Pers16_Certimed"));
    EXPECT_EQ(MailTekst(false, true).Onderwerp, S("Certimed formulier"));
    EXPECT_EQ(MailTekst(false, true).Resultaat, S("Certimed"));
    EXPECT_EQ(MailTekst(true, false).Onderwerp, S("Pers 16"));
    EXPECT_EQ(MailTekst(true, false).Resultaat, S("Pers16"));
    // The spaces around the names are trimmed before joining, so a single space remains between
    // the parts.
    EXPECT_EQ(MailOnderwerp(S("Pers 16"), S("Van Acker "), S(" Katrien")), S("Pers 16 Van Acker Katrien"));
    // The empty strings are part of the body: they give the blank lines after the greeting and
    // after the sentence.
    EXPECT_EQ(MailBody(S("Pers 16"), S("Van Acker"), S("Katrien")),
              (QStringList{S("Beste,"), QString(), S("Gelieve in bijlage Pers 16 te vinden voor Van Acker Katrien"),
                           QString()}));
    // Hyphens separate the parts, while the space within a surname stays as it is.
    EXPECT_EQ(Pers16Bijlage(S("Van Acker"), S("Katrien")), S("Pers16-Van Acker-Katrien.pdf"));
    EXPECT_EQ(CertimedBijlage(S("Van Acker"), S("Katrien")), S("Certimed-Van Acker-Katrien.pdf"));
}

} // namespace
