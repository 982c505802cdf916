// The detail screens' rules: the C4's forms of three assignments, the C61's
// durations, the certificate's days, the accident's attachment captions
// and what the agreement type decides.

#include "Docdetailrules.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <functional>

#include <gtest/gtest.h>

using namespace Docdetailrules;

namespace {

// The messages of one whole C4 print run: the first report and every one
// produced again until all forms are done.
QStringList C4Afdrukken(TC4Formulieren& formulieren, int rijen)
{
    // The do loop mirrors the report: a form is printed first, and NaAfdruk then says whether
    // another must follow. Hence even zero rows give one message. The limit of ten keeps a counter
    // that never finishes from looping forever.
    const int aantal = C4AantalFormulieren(rijen);
    QStringList berichten;
    do
        berichten << formulieren.VoorAfdruk(aantal);
    while (formulieren.NaAfdruk(aantal) && berichten.size() < 10);
    return berichten;
}

// Runs the action and returns the message of its EClientError. Without an exception it gives a
// marker text, so a missing error cannot be taken for an empty message; exceptions of another type
// pass through and fail the test.
QString ClientFout(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const EClientError& error) {
        return error.Message();
    }
    return S("<geen fout>");
}

} // namespace

TEST(Docdetailrules, HeaderTextsAlignTheCodeInFivePositions)
{
    // A shorter code is filled with spaces on the left, "12" becoming three spaces and 12. A
    // longer one is not cut, and an empty number keeps its separators.
    EXPECT_EQ(PsDescription(S("12"), S("1234567"), S("Jan"), S("Peeters")),
              S("   12 - 1234567 - Jan Peeters"));
    EXPECT_EQ(PsDescription(S("123456"), S(""), S("An"), S("Smet")), S("123456 -  - An Smet"));
    EXPECT_EQ(IsOmschrijving(S("BS1"), S("012345"), S("De Linde")), S("BS1 - 012345 De Linde"));
}

TEST(Docdetailrules, AC4PrintsOneFormPerThreeAssignmentsAndStartsOverAfterwards)
{
    struct TGeval
    {
        int Rijen;
        QStringList Berichten;
    };
    // Three assignments fit on a form and the count is rounded up: 4 rows need 2 forms, 7 need 3.
    // Without rows the total is 0, yet one form is still printed.
    const TGeval gevallen[] = {
        {0, {S("RVA C4-formulier (1 van 0)")}},
        {3, {S("RVA C4-formulier (1 van 1)")}},
        {4, {S("RVA C4-formulier (1 van 2)"), S("RVA C4-formulier (2 van 2)")}},
        {7,
         {S("RVA C4-formulier (1 van 3)"), S("RVA C4-formulier (2 van 3)"), S("RVA C4-formulier (3 van 3)")}},
    };
    for (const TGeval& geval : gevallen) {
        TC4Formulieren formulieren;
        EXPECT_EQ(C4Afdrukken(formulieren, geval.Rijen), geval.Berichten) << geval.Rijen;
        // The counter is back at zero after the last form, which is what lets the same object be
        // used for the next print run.
        EXPECT_EQ(formulieren.Teller(), 0) << geval.Rijen;
        // A second run on the same screen starts at the first form again.
        EXPECT_EQ(C4Afdrukken(formulieren, geval.Rijen), geval.Berichten) << geval.Rijen;
    }
    // A failure while setting the parameters ends the run after that form.
    TC4Formulieren formulieren;
    // After form 1 of 2, NaAfdruk would normally ask for the second one. Fout has to prevent that
    // and reset the counter, or the next run would start halfway.
    formulieren.VoorAfdruk(2);
    formulieren.Fout(2);
    EXPECT_FALSE(formulieren.NaAfdruk(2));
    EXPECT_EQ(formulieren.Teller(), 0);
    EXPECT_EQ(C4FoutTekst(S("EQumoError"), S("kapot")), S("EQumoError error raised, with message: kapot"));
}

TEST(Docdetailrules, C4RowRules)
{
    // The first part is filled up to two digits. Numbers and texts are both accepted, and when
    // either part is missing the result is empty instead of half a date.
    EXPECT_EQ(C4Kwartaal(3, 2024), S("03/2024"));
    EXPECT_EQ(C4Kwartaal(S("12"), S("2025")), S("12/2025"));
    EXPECT_EQ(C4Kwartaal(QVariant(), 2024), QString());
    EXPECT_EQ(C4Kwartaal(3, QVariant()), QString());
    EXPECT_TRUE(C4RszVanTotActief(S("2")));
    // The other choices and an empty field leave the period inactive; the value "2" is the one
    // that turns it on.
    for (const QVariant& v : {QVariant(S("1")), QVariant(S("3")), QVariant(S("4")), QVariant()})
        EXPECT_FALSE(C4RszVanTotActief(v)) << v.toString().toStdString();
    EXPECT_TRUE(C4TermijnOmschrijvingZichtbaar(3));
    EXPECT_FALSE(C4TermijnOmschrijvingZichtbaar(2));
    EXPECT_FALSE(C4TermijnOmschrijvingZichtbaar(QVariant()));
    EXPECT_TRUE(C4IsOndertekenaarType(S("VOLMIM")));
    EXPECT_TRUE(C4IsOndertekenaarType(S("DIR")));
    EXPECT_FALSE(C4IsOndertekenaarType(S("SECR")));
    EXPECT_EQ(C4RszKeuzes().size(), 4);
}

TEST(Docdetailrules, C61DurationsShowHoursAndMinutesAndStoreMinutes)
{
    struct TGeval
    {
        QVariant Minuten;
        const char* Uur;
        const char* Minuut;
    };
    // Hours are the minutes divided by 60 and the remainder is the minutes: 90 gives 1 and 30. A
    // part that is zero is shown blank, so 0 and an empty field look the same. Hours do not roll
    // over into days: 1320 is 22.
    const TGeval gevallen[] = {{0, "", ""},    {90, "1", "30"},      {60, "1", ""},
                               {45, "", "45"}, {QVariant(), "", ""}, {1320, "22", ""}};
    for (const TGeval& geval : gevallen) {
        const TUurMinuut getoond = C61NaarUurMinuut(geval.Minuten);
        EXPECT_EQ(getoond.Uur, S(geval.Uur)) << geval.Minuten.toString().toStdString();
        EXPECT_EQ(getoond.Minuut, S(geval.Minuut)) << geval.Minuten.toString().toStdString();
    }
    // The way back: 1 times 60 plus 30 is 90, and one blank part counts as zero.
    EXPECT_EQ(C61NaarMinuten(S("1"), S("30")), QVariant(qint64(90)));
    EXPECT_EQ(C61NaarMinuten(S(""), S("45")), QVariant(qint64(45)));
    EXPECT_EQ(C61NaarMinuten(S("2"), S("")), QVariant(qint64(120)));
    // When both parts are blank, spaces included, the result is an invalid QVariant, so the field
    // is left empty and does not become 0 minutes.
    EXPECT_FALSE(C61NaarMinuten(S(""), S(" ")).isValid());
    EXPECT_EQ(ClientFout([] { C61NaarMinuten(S("x"), S("")); }),
              S("Geef de uren en minuten als gehele getallen in."));
}

TEST(Docdetailrules, CertificateDaysAndTemplate)
{
    // Both the first and the last day count, so one and the same date gives 1 and 1 to 30
    // September gives 30. Without a start date there is no number at all.
    EXPECT_EQ(DienstattestDagen(QDate(2026, 9, 1), QDate(2026, 9, 1)), QVariant(qint64(1)));
    EXPECT_EQ(DienstattestDagen(QDate(2026, 9, 1), QDate(2026, 9, 30)), QVariant(qint64(30)));
    EXPECT_FALSE(DienstattestDagen(QDate(), QDate(2026, 9, 1)).isValid());
    EXPECT_EQ(DienstattestSjabloon(false), S("Dienstatt.arf"));
    EXPECT_EQ(DienstattestSjabloon(true), S("DienstattSG.arf"));
}

TEST(Docdetailrules, AccidentAttachmentCaptionsFollowTheDocumentDate)
{
    // The captions change between 31 May and 1 June 2008. The test takes the two days on either
    // side of that border; both lists have five captions.
    const QStringList oud = AangifteBijlageOpschriften(QDate(2008, 5, 31));
    ASSERT_EQ(oud.size(), 5);
    EXPECT_EQ(oud.first(), S("Les of werkrooster"));
    EXPECT_EQ(oud.last(), S("Formulier verbintenisverklaring"));
    const QStringList nieuw = AangifteBijlageOpschriften(QDate(2008, 6, 1));
    ASSERT_EQ(nieuw.size(), 5);
    EXPECT_EQ(nieuw.at(2), S("Voor contractuele personeelsleden: arbeidsovereenkomst"));
    EXPECT_EQ(nieuw.last(), S("Als een derde mogelijk aansprakelijk is voor het ongeval: Deel 2"));

    // The list position equals the bit number, as at(4) with Bit 4 shows. Inserting a caption in
    // the middle would shift the meaning of values already stored.
    const QList<TBit> bijlagen = AangifteBits(S("AOA_BIJGEVOEGDEDOCUMENTEN"), QDate(2008, 5, 31));
    ASSERT_EQ(bijlagen.size(), 6);
    EXPECT_EQ(bijlagen.at(0).Opschrift, S("Getuigenverklaring"));
    EXPECT_EQ(bijlagen.at(4).Bit, 4);
    EXPECT_EQ(bijlagen.at(4).Opschrift, S("Reisweg"));
    const QList<TBit> opties = AangifteBits(S("AOA_ONGEVALOPTIES"));
    // Checked with ASSERT, because at(24) below is out of range when the list is shorter.
    ASSERT_EQ(opties.size(), 25);
    EXPECT_EQ(opties.at(24).Opschrift, S("Tijdelijke"));
    EXPECT_EQ(AangifteBits(S("AOA_BESCHERMINGSMIDDELEN")).at(13).Opschrift, S("Valbeveiliging"));
    EXPECT_EQ(AangifteBits(S("AOA_GETUIGENOPTIES")).at(4).Opschrift, S("Proces verbaal opgesteld"));

    // Bit 24 is the last of the 25 options. The shift is done on a 64-bit value, and an empty
    // field counts as no bit set.
    EXPECT_TRUE(BitAan(QVariant(qint64(1) << 24), 24));
    EXPECT_FALSE(BitAan(QVariant(), 0));
    // In binary, 101 with bit 1 set becomes 111, which is 7; clearing bit 0 of 111 leaves 110,
    // which is 6. The other bits stay as they were.
    EXPECT_EQ(ZetBit(QVariant(5), 1, true), 7);
    EXPECT_EQ(ZetBit(QVariant(7), 0, false), 6);
}

TEST(Docdetailrules, TheAgreementTypeDecidesPagesAndFields)
{
    // Codes are matched regardless of case, and a prefix such as "LSC_" does not hide the type
    // behind it.
    EXPECT_EQ(OvereenkomstDetails(S("wrp3")), TOvereenkomstDetails::W);
    EXPECT_EQ(OvereenkomstDetails(S("VRP4")), TOvereenkomstDetails::VL);
    EXPECT_EQ(OvereenkomstDetails(S("LSC_VRP3")), TOvereenkomstDetails::VL);
    // A code that belongs to neither type raises an error instead of falling back on a default
    // page.
    EXPECT_EQ(ClientFout([] { OvereenkomstDetails(S("TBSSO")); }),
              S("De overeenkomst werd niet gevonden in de parametertabel"));

    struct TGeval
    {
        const char* Code;
        // The table below fills these by position, so a flag added here needs a column at the same
        // place in each row.
        bool Extra1, Extra2, Budget, Eenheden, Vervanging, Mandaten, Bekwaamheid;
    };
    // The codes are close but not interchangeable: the B after WRP3 switches on both replacement
    // unit flags, while WRP4 is the one row here that asks for the certificate of competence.
    const TGeval gevallen[] = {
        {"WRP3", false, true, true, false, false, false, false},
        {"WRP3B", false, true, true, true, true, false, false},
        {"VRP6", false, true, false, false, true, true, false},
        {"WTBWSO", true, false, false, false, true, true, false},
        {"WRP4", false, false, false, false, true, true, true},
        {"VRP3", false, false, false, false, true, true, false},
    };
    for (const TGeval& geval : gevallen) {
        const TOvereenkomstVelden v = OvereenkomstVelden(S(geval.Code));
        EXPECT_EQ(v.ExtraPagina1, geval.Extra1) << geval.Code;
        EXPECT_EQ(v.ExtraPagina2, geval.Extra2) << geval.Code;
        EXPECT_EQ(v.DatumWerkingsbudget, geval.Budget) << geval.Code;
        EXPECT_EQ(v.DatumVervangingseenheden, geval.Eenheden) << geval.Code;
        EXPECT_EQ(v.Vervangingseenheden, geval.Vervanging) << geval.Code;
        EXPECT_EQ(v.Mandaten, geval.Mandaten) << geval.Code;
        EXPECT_EQ(v.Bekwaamheidsbewijs, geval.Bekwaamheid) << geval.Code;
    }
    // For VRP6 the captions name the assignment next to the volume, for VRP3 just the volume. The
    // & marks the shortcut key and is part of the compared text.
    EXPECT_EQ(OvereenkomstVelden(S("VRP6")).VolumeOpschrift, S("Opdracht en v&olume (uren)"));
    EXPECT_EQ(OvereenkomstVelden(S("VRP6")).TitularisVolumeOpschrift,
              S("Tit&ularis opdracht en volume (uren)"));
    EXPECT_EQ(OvereenkomstVelden(S("VRP3")).VolumeOpschrift, S("V&olume (uren)"));
}

TEST(Docdetailrules, AgreementTemplatesByCodeAndOwner)
{
    struct TGeval
    {
        const char* Code;
        const char* Instelling;
        const char* Gemeenschap;
    };
    // The W codes have a separate SG template for the second owner, while the other codes here
    // share Overeenkomst.arf. Some codes borrow a template: VRP9 uses that of VRP8. An unknown
    // code gets the general one for both owners.
    const TGeval gevallen[] = {
        {"WRP3", "WRP3.arf", "WRP3SG.arf"},
        {"VRP6", "VRP6.arf", "Overeenkomst.arf"},
        {"VRP9", "VRP8.arf", "Overeenkomst.arf"},
        {"WTBSSO", "WTASO.arf", "WTASOSG.arf"},
        {"WTBBBO", "WTABO.arf", "WTABOSG.arf"},
        {"LSC_VRP3T", "LSC_TijdelijkeSelectie.arf", "Overeenkomst.arf"},
        {"vrp3ankb", "VRP3AnkB.arf", "Overeenkomst.arf"},
        {"XYZ", "Overeenkomst.arf", "Overeenkomst.arf"},
    };
    for (const TGeval& geval : gevallen) {
        EXPECT_EQ(OvereenkomstSjabloon(S(geval.Code), false), S(geval.Instelling)) << geval.Code;
        EXPECT_EQ(OvereenkomstSjabloon(S(geval.Code), true), S(geval.Gemeenschap)) << geval.Code;
    }
    // VRP4 and WRP4 share one supplement template, with SG added for the second owner.
    EXPECT_EQ(BijvoegselSjabloon(S("VRP4"), false), S("RP4Bis.arf"));
    EXPECT_EQ(BijvoegselSjabloon(S("WRP4"), true), S("RP4BisSG.arf"));
    // For a code without a supplement the flag decides how that is told: an empty name with true,
    // an error with false. Callers have to handle both.
    EXPECT_EQ(BijvoegselSjabloon(S("VRP3"), true), QString());
    EXPECT_EQ(ClientFout([] { BijvoegselSjabloon(S("VRP3"), false); }), S("Bijvoegsel niet mogelijk"));

    EXPECT_EQ(AddendumPackageName(S("VZW De Linde"), S("Peeters"), S("Jan")),
              S("Addendum arbeidsovereenkomst - VZW De Linde - Peeters Jan"));
    // An empty institution name leaves its separators in place, so the name keeps its three parts.
    EXPECT_EQ(AddendumPackageName(QString(), S("Peeters"), S("Jan")),
              S("Addendum arbeidsovereenkomst -  - Peeters Jan"));
    EXPECT_EQ(ClientFout([] { DocumentTypeNietOndersteund(S("XYZ")); }),
              S("Document type XYZ niet ondersteund"));
    EXPECT_EQ(ClientFout([] { GeenRapport(); }), S("Interne fout: CurrentReportDef not assigned"));
}

TEST(Docdetailrules, ServiceInterruptionPagesTabsAndTemplate)
{
    // Codes are matched regardless of case here too, as "vlbosm" shows.
    EXPECT_EQ(DOPagina(S("OV")), TDOPagina::Ouderschapsverlof);
    EXPECT_EQ(DOPagina(S("vlbosm")), TDOPagina::Loopbaanonderbreking);
    EXPECT_EQ(DOPagina(S("BDBZ")), TDOPagina::Algemeen2);
    EXPECT_EQ(DOPagina(S("GLBO")), TDOPagina::Algemeen);

    // Turns each tab into its number and caption in one text, so that a single comparison covers
    // the number, the caption and the order.
    const auto tabs = [](const char* code) {
        QStringList result;
        for (const TDOTab& tab : DODetailTabs(S(code)))
            result << QString::number(tab.Soort) + u' ' + tab.Opschrift;
        return result;
    };
    EXPECT_EQ(tabs("GLBO"), QStringList({S("2 Blijft belast met betrekking")}));
    EXPECT_EQ(tabs("ALDFR"), QStringList({S("1 Momenteel belast met betrekking")}));
    // Tab numbers need not be consecutive: this code has 1, 2 and 4. The number is therefore a
    // kind of detail and not a position, and the same kind can have another caption, as tab 2 of
    // VTAO shows.
    EXPECT_EQ(tabs("VVP2K"), QStringList({S("1 Momenteel belast met betrekking"),
                                          S("2 Blijft belast met betrekking"), S("4 Eerder genomen VVP")}));
    EXPECT_EQ(tabs("VTAO"), QStringList({S("1 Momenteel belast met betrekking"), S("2 Verlof TAO voor"),
                                         S("3 Blijft belast met betrekking")}));
    // The tab's number goes into the filter, so each tab shows the detail rows of its own kind.
    EXPECT_EQ(DODetailFilter(4), S("(OKD_TYPEDETAIL=4)"));
    // The two children's panels are separate choices: VVP2K has the first and not the second,
    // ALDFR the reverse.
    EXPECT_TRUE(DOKinderenPaneel(S("VVP2K")));
    EXPECT_TRUE(DOKinderenPaneel(S("AVP2K")));
    EXPECT_FALSE(DOKinderenPaneel(S("ALDFR")));
    EXPECT_TRUE(DOKinderenNamenPaneel(S("ALDFR")));
    EXPECT_FALSE(DOKinderenNamenPaneel(S("VVP2K")));

    // The file name takes the code in lower case with everything but letters and digits dropped:
    // "VVP50+" gives vvp50 and "A_B-1" gives ab1. Codes that differ just in such signs would share
    // a template.
    EXPECT_EQ(DOSjabloon(S("VVP50+")), S("okdo-vvp50.arf"));
    EXPECT_EQ(DOSjabloon(S("ALDFR")), S("okdo-aldfr.arf"));
    EXPECT_EQ(DOSjabloon(S("A_B-1")), S("okdo-ab1.arf"));
    EXPECT_EQ(DOInverseVrijVeld(S("-")), S("+"));
    EXPECT_EQ(DOInverseVrijVeld(S("+")), S("-"));
    // An empty field counts as "+", so the first switch gives "-".
    EXPECT_EQ(DOInverseVrijVeld(QString()), S("-"));
}
