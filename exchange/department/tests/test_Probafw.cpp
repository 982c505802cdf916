/*
 * Runs the lines of one message kind about absences through their text form, their checks, the
 * choice of line class from type and version, and the fillers that copy dataset rows into them. A
 * fixture makes the message with its header and hands out lines with the key fields set; most
 * check tests begin with a valid line, change it and compare the complete error list. Much depends
 * on the structure: with 211 causes and parties are written blank and empty cause flags pass, with
 * 311 they are errors. The filler tests create bare lines, so that the values seen come from the
 * row.
 */
#include "Bericht0251.h"
#include "Dbzerozull.h"
#include "Probafw.h"
#include "Tellingtestdata.h"

#include "db/Db.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QVariant>

#include <memory>

using namespace Tellingtest;

namespace {

struct TProbAfwOpbouw
{
    TZerozuZending Zending;
    TMeldingProbAfwBericht* Bericht = nullptr;

    explicit TProbAfwOpbouw(THoofdStructuur hs = hs311)
    {
        Zending.SetInstellingsNummer(Instelling);
        Bericht = new TMeldingProbAfwBericht(&Zending);
        MaakHeader(Bericht, hs, QDate(2020, 10, 1));
    }

    // The structure passed here is separate from the constructor's, and both default to 311. A
    // test for a primary pupil has to give 211 twice, or header and line disagree. T needs the
    // three setters used below.
    template<class T>
    T* Lijn(THoofdStructuur hs = hs311)
    {
        auto* lijn = TZendingLijn::Create<T>(&Zending, Bericht);
        lijn->SetInstellingsNummer(Instelling);
        lijn->SetHoofdStructuur(hs);
        lijn->SetStamboekNummer(101400123);
        return lijn;
    }
};

// A current 0230 of code B that passes every check of a secondary pupil.
TOorzakenExternenLijn* VolledigeBLijn(TProbAfwOpbouw& opbouw, THoofdStructuur hs = hs311)
{
    auto* lijn = opbouw.Lijn<TOorzakenExternenLijn>(hs);
    lijn->SetAfwezigCode(QLatin1Char('B'));
    // The three dates belong to the first, the tenth and the thirtieth B code and must ascend; a
    // count of 32 goes with all three being there.
    lijn->SetAantalCodes(32);
    lijn->SetDatumEersteCode(QDate(2020, 9, 10));
    lijn->SetDatumTweedeCode(QDate(2020, 9, 20));
    lijn->SetDatumDerdeCode(QDate(2020, 10, 15));
    // False has to be written for the other flags as well, because an empty flag is an error for a
    // secondary pupil. Cause 4 and party 2 are the ones set, which the layout test finds as J at
    // those places.
    for (int n = 1; n <= 20; ++n)
        lijn->WriteOorzaak(n, n == 4 ? ebTrue : ebFalse);
    for (int n = 1; n <= 25; ++n)
        lijn->WriteBetrokken(n, n == 2 ? ebTrue : ebFalse);
    lijn->SetZorgwekkend(ebTrue);
    return lijn;
}

// Check fills the list, so it has to run before Errors is read. The callers use a new line for
// each case and compare the list including its order.
QStringList Fouten(TZendingLijn& lijn)
{
    lijn.Check();
    return lijn.Errors();
}

} // namespace

TEST(Probafw, PrimaryPupilWritesBlanksForCausesAndParties)
{
    TProbAfwOpbouw opbouw(hs211);
    auto* lijn = VolledigeBLijn(opbouw, hs211);
    // Texts and flags are filled in here, so the blanks expected below come from the structure and
    // not from empty values.
    lijn->SetAndereOorzaken(QStringLiteral("Ziekte"));
    lijn->SetAndereExternen(QStringLiteral("Huisarts"));
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.left(6), QStringLiteral("023004"));
    // Code B, the count 032 in three positions and three dates of ten: 1 + 3 + 30 = 34, so the
    // causes start at index 64. From there to the end, 210 - 64 = 146 positions stay blank.
    EXPECT_EQ(tekst.mid(30, 34), QStringLiteral("B03210.09.202020.09.202015.10.2020"));
    EXPECT_EQ(tekst.mid(64), QString(146, QLatin1Char(' ')));
}

TEST(Probafw, SecondaryPupilWritesFlagsAndAlwaysNForParties18To25)
{
    TProbAfwOpbouw opbouw;
    auto* lijn = VolledigeBLijn(opbouw);
    for (int n = 18; n <= 25; ++n)
        lijn->WriteBetrokken(n, ebTrue);
    lijn->WriteBetrokken(17, ebEmpty);
    lijn->SetAndereExternen(QStringLiteral("Huisarts"));
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.mid(64, 20), QStringLiteral("NNNJNNNNNNNNNNNNNNNN"));
    // Party n stands at index 113 + n: the J is party 2, the space at 130 is party 17 left empty,
    // and parties 18 to 25 read N although they were set to true.
    EXPECT_EQ(tekst.mid(114, 25), QStringLiteral("NJNNNNNNNNNNNNNN NNNNNNNN"));
    EXPECT_EQ(tekst.mid(139, 8), QStringLiteral("Huisarts"));
    EXPECT_EQ(tekst.mid(169, 1), QStringLiteral("J"));
    EXPECT_EQ(tekst.mid(170), QString(40, QLatin1Char(' ')));
    EXPECT_EQ(lijn->GetFieldNames(12), QStringLiteral("Oorzaak 1"));
    EXPECT_EQ(lijn->GetFieldNames(57), QStringLiteral("Betrokken externen 25"));
}

TEST(Probafw, ZorgwekkendIsReadFromPosition170)
{
    TProbAfwOpbouw opbouw;
    QString tekst = VolledigeBLijn(opbouw)->GetLine();
    tekst[114] = QLatin1Char('N'); // party 1
    // Index 169 is position 170 counted from one. The lowercase letter has to be read as true, and
    // it is written back as a capital.
    tekst[169] = QLatin1Char('j');
    auto* lijn = opbouw.Lijn<TOorzakenExternenLijn>();
    lijn->SetAsString(tekst);
    EXPECT_EQ(lijn->GetErrorCount(), 0);
    EXPECT_EQ(lijn->Zorgwekkend(), ebTrue);
    EXPECT_EQ(lijn->ReadBetrokken(1), ebFalse);
    EXPECT_EQ(lijn->ReadBetrokken(2), ebTrue);
    EXPECT_EQ(lijn->ReadOorzaak(4), ebTrue);
    // Outside the arrays: empty, and writing is ignored.
    EXPECT_EQ(lijn->ReadOorzaak(21), ebEmpty);
    EXPECT_EQ(lijn->ReadBetrokken(0), ebEmpty);
    EXPECT_EQ(lijn->ReadExtraInfo(2), ebEmpty);
    // Writes outside the range must leave the line as it was, which the comparison of the whole
    // text shows. The valid numbers are 1 to 20 for causes and 1 to 25 for parties.
    lijn->WriteOorzaak(0, ebTrue);
    lijn->WriteBetrokken(26, ebTrue);
    lijn->WriteExtraInfo(2, ebFalse);
    EXPECT_EQ(lijn->GetLine(), tekst.replace(169, 1, QStringLiteral("J")));
}

TEST(Probafw, RecordTypesDispatchByVersion)
{
    TMeldingProbAfwBericht bericht(nullptr);
    struct Geval
    {
        const char* regel;
        TZendingLijnClass klasse;
    };
    // The first four characters are the record type and the next two the version. When the version
    // cannot be read as a number, 0230 falls to the current class but 0251 to the older one. A
    // type the message does not know, such as 0260, gives an empty class.
    const Geval gevallen[] = {
        {"023002", LijnClass<TOudeOorzakenExternenLijn>()},
        {"023004", LijnClass<TOorzakenExternenLijn>()},
        {"0230xx", LijnClass<TOorzakenExternenLijn>()},
        {"025107", LijnClass<TSOInschrijvingsLijn>()},
        {"025106", LijnClass<TOudeSOInschrijvingsLijn>()},
        {"0251xx", LijnClass<TOudeSOInschrijvingsLijn>()},
        {"023101", LijnClass<TIdBegeleiders>()},
        {"023201", LijnClass<TIdLeerplichtVerantwoordelijke>()},
        {"023301", LijnClass<TIdTweedeLeerplichtVerantwoordelijke>()},
        {"021101", LijnClass<TIdentificatieLijn>()},
        {"025001", LijnClass<TBOInschrijvingsLijn>()},
        {"000503", LijnClass<TLeerlingTellingBerichtHeader>()},
        {"999503", LijnClass<TBerichtEinde>()},
        {"026001", TZendingLijnClass()},
    };
    for (const Geval& geval : gevallen) {
        const QString type = bericht.ExtractLineType(QString::fromLatin1(geval.regel));
        EXPECT_TRUE(bericht.LineTypeClass(type) == geval.klasse) << geval.regel;
    }
    EXPECT_TRUE(Zerozuzending::FindberichtType(10010) == BerichtClass<TMeldingProbAfwBericht>());
    EXPECT_EQ(TSchrappingMeldingProbAfwBericht(nullptr).GetSoortGebeurtenis(), 10016);
}

TEST(Probafw, ChecksOfTheCurrentCausesRecord)
{
    // The function wijzig receives a line that passes and changes it, so the expected messages
    // follow from that change alone; they are compared in order.
    struct Geval
    {
        const char* naam;
        THoofdStructuur hs;
        std::function<void(TOorzakenExternenLijn&)> wijzig;
        QStringList fouten;
    };
    const QString verplicht = QStringLiteral(" is verplicht");
    const Geval gevallen[] = {
        {"volledig", hs311, [](TOorzakenExternenLijn&) {}, {}},
        {"versie", hs311, [](TOorzakenExternenLijn& l) { l.SetVersieNummer(3); },
         {QStringLiteral("Ongeldige waarde voor Versienummer zerozu lijn: 3")}},
        {"geen code", hs211,
         [](TOorzakenExternenLijn& l) {
             // Without code B the dates of the tenth and thirtieth code are errors of their own,
             // so they are cleared to leave the missing code as the one message.
             l.SetAfwezigCode(QChar());
             l.SetDatumTweedeCode(QDate());
             l.SetDatumDerdeCode(QDate());
         },
         {QStringLiteral("Afwezigheidscode is verplicht")}},
        {"T in basis", hs211,
         [](TOorzakenExternenLijn& l) {
             l.SetAfwezigCode(QLatin1Char('T'));
             l.SetDatumTweedeCode(QDate());
             l.SetDatumDerdeCode(QDate());
         },
         {QStringLiteral("Afwezigheidscode \"T\" niet toegestaan")}},
        {"T secundair met data", hs311,
         [](TOorzakenExternenLijn& l) {
             // T is refused for 211 and accepted for 311. The two later dates and cause 5 are
             // filled in and may go with B alone, so three messages follow; party 2 is still set
             // and gives none.
             l.SetAfwezigCode(QLatin1Char('T'));
             l.WriteOorzaak(4, ebFalse);
             l.WriteOorzaak(5, ebTrue);
         },
         {QStringLiteral("Datum 10e B code mag alleen bij afwezigcode B ingevuld worden"),
          QStringLiteral("Datum 30e B code mag alleen bij afwezigcode B ingevuld worden"),
          QStringLiteral("Oorzaak 5 mag alleen bij B codes ingevuld")}},
        {"B zonder aantal en data", hs211,
         [](TOorzakenExternenLijn& l) {
             // A count of 0 counts as not filled in; with code B the count and both later dates
             // are required.
             l.SetAantalCodes(0);
             l.SetDatumTweedeCode(QDate());
             l.SetDatumDerdeCode(QDate());
         },
         {QStringLiteral("Aantal afwezigheidscodes is verplicht"), QStringLiteral("Datum 10e B code is verplicht"),
          QStringLiteral("Datum 30e B code is verplicht")}},
        {"data in verkeerde volgorde", hs211,
         [](TOorzakenExternenLijn& l) {
             // A later date must come after the earlier one, not fall on it: 10 September against
             // 10 September is refused. The third date, 1 September, is compared with the second.
             l.SetDatumTweedeCode(QDate(2020, 9, 10));
             l.SetDatumDerdeCode(QDate(2020, 9, 1));
         },
         {QStringLiteral("Datum 10e B code moet na datum eerste afwezigheidscode vallen"),
          QStringLiteral("Datum 30e B code moet na datum 10e B-code vallen")}},
        {"aantal zonder eerste datum", hs211, [](TOorzakenExternenLijn& l) { l.SetDatumEersteCode(QDate()); },
         {QStringLiteral("Datum eerste afwezigheiddscode is verplicht indien er afwezigheden zijn.")}},
        {"lege vlaggen secundair", hs311,
         [](TOorzakenExternenLijn& l) {
             l.WriteOorzaak(20, ebEmpty);
             l.WriteBetrokken(17, ebEmpty);
             // Party 18 is left empty too and gives no message, in line with parties 18 to 25
             // being written as N even when they are set.
             l.WriteBetrokken(18, ebEmpty);
             l.SetZorgwekkend(ebEmpty);
         },
         {QStringLiteral("Oorzaak 20") + verplicht, QStringLiteral("Betrokken externen 17") + verplicht,
          QStringLiteral("Zorgwekkend") + verplicht}},
        {"lege vlaggen basis", hs211,
         [](TOorzakenExternenLijn& l) {
             l.WriteOorzaak(20, ebEmpty);
             l.SetZorgwekkend(ebEmpty);
         },
         {}},
    };
    for (const Geval& geval : gevallen) {
        TProbAfwOpbouw opbouw(geval.hs);
        MaakLeerling(opbouw.Bericht, geval.hs);
        auto* lijn = VolledigeBLijn(opbouw, geval.hs);
        geval.wijzig(*lijn);
        EXPECT_EQ(Fouten(*lijn), geval.fouten) << geval.naam;
    }
}

TEST(Probafw, ChecksOfTheOlderCausesRecord)
{
    // Sets values that pass the check; causes and parties beyond the first stay unset, which is
    // accepted.
    const auto goed = [](TOudeOorzakenExternenLijn& l) {
        l.SetOorzaak(1, 3);
        l.SetBetrokkenExternen(1, 5);
        l.SetToekomstPerspectieven1(QLatin1Char('J'));
        l.SetToekomstPerspectieven3(QLatin1Char('N'));
        l.SetToekomstPerspectieven4(QLatin1Char('N'));
        l.SetMelding(1);
        l.SetAantalBCode(12);
    };
    struct Geval
    {
        const char* naam;
        std::function<void(TOudeOorzakenExternenLijn&)> wijzig;
        QStringList fouten;
    };
    const Geval gevallen[] = {
        {"goed", [](TOudeOorzakenExternenLijn&) {}, {}},
        {"bereik",
         [](TOudeOorzakenExternenLijn& l) {
             l.SetVersieNummer(4);
             // The limits differ by place: 15 is accepted as the first cause but refused as the
             // third, and 16 is refused even as the first. Parties work the same way with 23 and
             // 24.
             l.SetOorzaak(1, 16);
             l.SetOorzaak(3, 15);
             l.SetBetrokkenExternen(1, 24);
             l.SetBetrokkenExternen(5, 23);
             l.SetMelding(3);
             l.SetAantalBCode(1);
             l.SetToekomstPerspectieven3(QChar());
         },
         {QStringLiteral("Ongeldige waarde voor Versienummer zerozu lijn: 4"),
          QStringLiteral("Ongeldige waarde voor Oorzaak 1: 16"), QStringLiteral("Ongeldige waarde voor Oorzaak 3: 15"),
          QStringLiteral("Ongeldige waarde voor BetrokkenExternen 1: 24"),
          QStringLiteral("Ongeldige waarde voor BetrokkenExternen 5: 23"),
          QStringLiteral("Ongeldige waarde voor toekomstperspectieven 3:  "),
          QStringLiteral("Ongeldige waarde voor melding: 3"),
          QStringLiteral("Ongeldige waarde voor Aantal halve dagen B-Code: 1")}},
        {"oorzaak 15 zonder andere", [](TOudeOorzakenExternenLijn& l) { l.SetOorzaak(1, 15); },
         {QStringLiteral("Andere oorzaken dient ingevuld te worden bij oorzaak 1 = 15")}},
        {"andere zonder 15", [](TOudeOorzakenExternenLijn& l) { l.SetandereOorzaken(QStringLiteral("x")); },
         {QStringLiteral("Andere oorzaken mag alleen ingevuld indien oorzaak 1 = 15")}},
        {"partij 23",
         [](TOudeOorzakenExternenLijn& l) {
             // Party 23 in the first place requires a text in the first place. The third text is
             // refused although it is written in small letters, so the comparison with CLB ignores
             // case.
             l.SetBetrokkenExternen(1, 23);
             l.SetAndereExternen(3, QStringLiteral("clb"));
         },
         {QStringLiteral("Andere externen 1 dient ingevuld indien betrokken externen 1 = 23"),
          QStringLiteral("Andere externen 3 mag niet met CLB opgevuld")}},
        {"andere externen zonder 23", [](TOudeOorzakenExternenLijn& l) { l.SetAndereExternen(2, QStringLiteral("Politie")); },
         {QStringLiteral("Andere externen 2 mag alleen ingevuld indien betrokken externen 1 = 23")}},
    };
    for (const Geval& geval : gevallen) {
        TProbAfwOpbouw opbouw;
        auto* lijn = opbouw.Lijn<TOudeOorzakenExternenLijn>();
        goed(*lijn);
        geval.wijzig(*lijn);
        EXPECT_EQ(Fouten(*lijn), geval.fouten) << geval.naam;
    }

    // Layout: read back the same.
    TProbAfwOpbouw opbouw;
    auto* lijn = opbouw.Lijn<TOudeOorzakenExternenLijn>();
    goed(*lijn);
    lijn->SetAndereExternen(2, QStringLiteral("Politie"));
    lijn->SetToekomstPerspectieven2(QStringLiteral("Werk"));
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.left(6), QStringLiteral("023002"));
    // Five causes of two digits, 03 for the first and 00 for those not set.
    EXPECT_EQ(tekst.mid(30, 10), QStringLiteral("0300000000"));
    EXPECT_EQ(tekst.mid(108, 7), QStringLiteral("Politie"));
    EXPECT_EQ(tekst.mid(164, 5), QStringLiteral("JWerk"));
    // Perspective 1 is at index 164 and the text of perspective 2 takes 30 positions from 165, so
    // perspectives 3 and 4 come at 195 and 196, followed by melding 1 and the count 012.
    EXPECT_EQ(tekst.mid(195, 6), QStringLiteral("NN1012"));
    auto* terug = opbouw.Lijn<TOudeOorzakenExternenLijn>();
    terug->SetAsString(tekst);
    EXPECT_EQ(terug->GetErrorCount(), 0);
    EXPECT_EQ(terug->GetLine(), tekst);
}

TEST(Probafw, ChecksOfCounsellors)
{
    struct Geval
    {
        QString school, telSchool, clb, telClb;
        QDate overleg;
        QStringList fouten;
    };
    const QString t = QStringLiteral("09 123 45 67");
    // An empty field gives the message that it is required, and no second one about its content. A
    // name may have neither comma nor point, so a title has to be written without its point; a
    // name with both gives one message.
    const Geval gevallen[] = {
        {QStringLiteral("Mevr Janssens"), t, QStringLiteral("Dhr Maes"), t, QDate(2020, 10, 5), {}},
        {QString(), QString(), QString(), QString(), QDate(),
         {QStringLiteral("Naam verantwoordelijke leerlingbegeleiding school is verplicht"),
          QStringLiteral("Telefoon verantwoordelijke leerlingbegeleider is verplicht"),
          QStringLiteral("Naam verantwoordelijke leerlingbegeleiding CLB is verplicht"),
          QStringLiteral("Telefoon verantwoordelijke leerlingbegeleider CLB is verplicht"),
          QStringLiteral("Datum overleg is verplicht")}},
        {QStringLiteral("Janssens, A."), t, QStringLiteral("Dhr. Maes"), t, QDate(2020, 10, 5),
         {QStringLiteral("Naam verantwoordelijke leerlingbegeleiding school mag geen komma of punt bevatten"),
          QStringLiteral("Naam verantwoordelijke leerlingbegeleiding CLB mag geen komma of punt bevatten")}},
    };
    for (const Geval& geval : gevallen) {
        TProbAfwOpbouw opbouw;
        auto* lijn = opbouw.Lijn<TIdBegeleiders>();
        lijn->SetNaamVerantwSchool(geval.school);
        lijn->SetTelefoonVerantwSchool(geval.telSchool);
        lijn->SetNaamVerantwCLB(geval.clb);
        lijn->SetTelefoonVerantwCLB(geval.telClb);
        lijn->SetDatumOverleg(geval.overleg);
        EXPECT_EQ(Fouten(*lijn), geval.fouten) << geval.school.toStdString();
        EXPECT_EQ(lijn->GetLine().size(), 210);
    }
}

TEST(Probafw, ChecksOfThePersonsResponsible)
{
    struct Geval
    {
        const char* naam;
        bool tweede;
        // The country decides what is checked. With 150 an empty street or postcode is refused,
        // and with 150 and 129 a postcode must have the country's form; 999 passes without street
        // and postcode, and 212 is refused. For the first person -1 is an error, while for the
        // second it is accepted with the address left empty.
        int land;
        QString straat;
        int nr;
        QString postcode;
        QChar geslacht;
        QStringList fouten;
    };
    const QString straat = QStringLiteral("Kerkstraat");
    const Geval gevallen[] = {
        {"eerste goed", false, 150, straat, 12, QStringLiteral("9000"), QLatin1Char('V'), {}},
        {"eerste leeg adres", false, 150, QString(), -1, QString(), QChar(),
         {QStringLiteral("Huisnummer eerste leerplichtverantwoordelijke mag niet leeg zijn of bevat niet alleen cijfers"),
          QStringLiteral("Straat eerste leerplichtverantwoordelijke mag niet leeg zijn"),
          QStringLiteral("Postcode eerste leerplichtverantwoordelijke mag niet leeg zijn"),
          QStringLiteral("Ongeldige waarde voor geslacht eerste leerplichtverantwoordelijke:  ")}},
        {"eerste verkeerde postcode", false, 129, straat, 3, QStringLiteral("1234ab"), QLatin1Char('M'),
         {QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land")}},
        {"eerste geen land", false, -1, straat, 3, QString(), QLatin1Char('M'),
         {QStringLiteral("Geen adres eerste leerplichtverantwoordelijke gevonden")}},
        {"eerste ander land", false, 212, straat, 3, QString(), QLatin1Char('M'),
         {QStringLiteral("Ongeldige landcode eerste leerplichtverantwoordelijke: 00212")}},
        {"eerste land 999", false, 999, QString(), 3, QString(), QLatin1Char('M'), {}},
        {"tweede zonder land", true, -1, QString(), -1, QString(), QChar(), {}},
        {"tweede met land", true, 150, QString(), -1, QStringLiteral("900"), QLatin1Char('X'),
         {QStringLiteral("Straat tweede leerplichtverantwoordelijke mag niet leeg zijn"),
          QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land"),
          QStringLiteral("Ongeldige waarde voor geslacht tweede leerplichtverantwoordelijke: X")}},
    };
    for (const Geval& geval : gevallen) {
        TProbAfwOpbouw opbouw;
        // Both branches end up as a pointer to the first person's class, from which the second one
        // derives, so the setters are shared while the checks differ.
        TIdLeerplichtVerantwoordelijke* lijn = geval.tweede
                                                   ? opbouw.Lijn<TIdTweedeLeerplichtVerantwoordelijke>()
                                                   : opbouw.Lijn<TIdLeerplichtVerantwoordelijke>();
        lijn->SetNaam(QStringLiteral("Peeters"));
        lijn->SetVoornaam(QStringLiteral("An"));
        lijn->SetLand(geval.land);
        lijn->SetStraat(geval.straat);
        lijn->SetStraatNr(geval.nr);
        lijn->SetPostcode(geval.postcode);
        lijn->SetGeslacht(geval.geslacht);
        EXPECT_EQ(Fouten(*lijn), geval.fouten) << geval.naam;
    }
    TProbAfwOpbouw opbouw;
    auto* eerste = opbouw.Lijn<TIdLeerplichtVerantwoordelijke>();
    EXPECT_EQ(eerste->GetGeslachtCodes(), QStringLiteral("MV"));
    // The space makes an empty value valid for the second person; for the first it is refused.
    EXPECT_EQ(opbouw.Lijn<TIdTweedeLeerplichtVerantwoordelijke>()->GetGeslachtCodes(), QStringLiteral("MV "));
    EXPECT_EQ(eerste->GetFieldNames(7), QStringLiteral("Naam leerplichtverantw."));
    EXPECT_EQ(eerste->GetFieldNames(14), QStringLiteral("Land leerplichtverantw."));
    // A country of 0 or less is written 00999.
    EXPECT_EQ(eerste->GetLine().mid(162, 5), QStringLiteral("00999"));
    EXPECT_EQ(eerste->GetLine().size(), 210);
}

namespace {

// Columns are text of size 60, for dates and numbers too, so the filler has to convert: 20/09/2020
// has to become 20 September 2020. The row is posted before the dataset is returned, and the
// caller owns the dataset.
std::unique_ptr<TDataSet> Rij(const QMap<QString, QVariant>& waarden)
{
    auto dataset = std::make_unique<TDataSet>();
    for (auto it = waarden.begin(); it != waarden.end(); ++it)
        dataset->FieldDefs().Add(it.key(), TFieldType::ftString, 60);
    dataset->CreateDataSet();
    dataset->Append();
    for (auto it = waarden.begin(); it != waarden.end(); ++it) {
        // A null leaves the column empty but present, which differs from leaving the entry out of
        // the map.
        if (!it.value().isNull())
            dataset->FieldByName(it.key())->SetValue(it.value());
    }
    dataset->Post();
    return dataset;
}

QMap<QString, QVariant> Basis(const QString& hs)
{
    return {
        {QStringLiteral("SC_INSTELLINGSNUMMER"), QString::number(Instelling)},
        {QStringLiteral("AG_HOOFDSTRUCTUUR"), hs},
        {QStringLiteral("IU_STAMBOEKNUMMER"), QStringLiteral("101400123")},
        {QStringLiteral("LL_ID"), QStringLiteral("1")},
        {QStringLiteral("IU_ID"), QStringLiteral("2")},
        {QStringLiteral("LB_ID"), QStringLiteral("3")},
    };
}

} // namespace

TEST(Probafw, Filler230TakesCausesAndPartiesFromTheirBits)
{
    auto velden = Basis(QStringLiteral("311"));
    velden.insert(QStringLiteral("LP_AFWEZIGHEIDSCODE"), QStringLiteral("B"));
    velden.insert(QStringLiteral("LP_AantalCodes"), QStringLiteral("31"));
    velden.insert(QStringLiteral("LP_DATUMEERSTECODE"), QStringLiteral("10/09/2020"));
    velden.insert(QStringLiteral("LP_DATUMTWEEDEBCODE"), QStringLiteral("20/09/2020"));
    velden.insert(QStringLiteral("LP_DATUMDERDEBCODE"), QStringLiteral("15/10/2020"));
    // Causes 1 and 20; parties from bits 3 and 26.
    velden.insert(QStringLiteral("LP_OORZAKEN"), QString::number((1 << 1) | (1 << 20)));
    // Cause n is bit n, so causes 1 and 20 give 2 + 1048576 = 1048578. Parties do not follow their
    // bit numbers: bit 3 is party 1 and bit 26 is party 3.
    velden.insert(QStringLiteral("LP_BETROKKENEXTERNEN"), QString::number((1 << 3) | (1 << 26)));
    velden.insert(QStringLiteral("LP_ANDEREOORZAAK"), QStringLiteral("Verhuis"));
    auto dataset = Rij(velden);
    TDataSource bron(dataset.get());
    TRecord230Vuller vuller;
    vuller.SetDataSource1(&bron);
    TProbAfwOpbouw opbouw;
    // Made without the fixture's helper, which would fill in school, structure and register number
    // before the filler does.
    auto* lijn = TZendingLijn::Create<TOorzakenExternenLijn>(&opbouw.Zending, opbouw.Bericht);
    vuller.VulLijn(*lijn);
    EXPECT_EQ(lijn->AfwezigCode(), QLatin1Char('B'));
    EXPECT_EQ(lijn->AantalCodes(), 31);
    EXPECT_EQ(lijn->DatumTweedeCode(), QDate(2020, 9, 20));
    EXPECT_EQ(lijn->ReadOorzaak(1), ebTrue);
    EXPECT_EQ(lijn->ReadOorzaak(2), ebFalse);
    EXPECT_EQ(lijn->ReadOorzaak(20), ebTrue);
    EXPECT_EQ(lijn->ReadBetrokken(1), ebTrue);
    EXPECT_EQ(lijn->ReadBetrokken(2), ebFalse);
    EXPECT_EQ(lijn->ReadBetrokken(3), ebTrue);
    // The row has no column named for this flag; true is expected for 311, and empty for 211
    // below.
    EXPECT_EQ(lijn->Zorgwekkend(), ebTrue);
    EXPECT_EQ(lijn->AndereOorzaken(), QStringLiteral("Verhuis"));
    vuller.SetDataSource1(nullptr);

    // A primary pupil without the optional fields, code other than B: no
    // B-code dates, no flags.
    auto basis = Basis(QStringLiteral("211"));
    basis.insert(QStringLiteral("LP_AFWEZIGHEIDSCODE"), QStringLiteral("T"));
    basis.insert(QStringLiteral("LP_AantalCodes"), QStringLiteral("4"));
    basis.insert(QStringLiteral("LP_DATUMEERSTECODE"), QStringLiteral("10/09/2020"));
    // Both later dates are in the row but must not reach the line, as the check allows them for
    // code B alone.
    basis.insert(QStringLiteral("LP_DATUMTWEEDEBCODE"), QStringLiteral("20/09/2020"));
    basis.insert(QStringLiteral("LP_DATUMDERDEBCODE"), QStringLiteral("15/10/2020"));
    auto dataset2 = Rij(basis);
    TDataSource bron2(dataset2.get());
    TRecord230Vuller vuller2;
    vuller2.SetDataSource1(&bron2);
    auto* lijn2 = TZendingLijn::Create<TOorzakenExternenLijn>(&opbouw.Zending, opbouw.Bericht);
    vuller2.VulLijn(*lijn2);
    EXPECT_FALSE(lijn2->DatumTweedeCode().isValid());
    EXPECT_FALSE(lijn2->DatumDerdeCode().isValid());
    // With 211 the flags stay empty instead of becoming false.
    EXPECT_EQ(lijn2->ReadOorzaak(1), ebEmpty);
    EXPECT_EQ(lijn2->Zorgwekkend(), ebEmpty);
    vuller2.SetDataSource1(nullptr);
}

TEST(Probafw, FillersOfCounsellorsAndPersons)
{
    auto velden = Basis(QStringLiteral("311"));
    velden.insert(QStringLiteral("LP_LLBEGELEIDERNAAM"), QStringLiteral("Mevr Janssens"));
    velden.insert(QStringLiteral("LP_LLBEGELEIDERTELEFOON"), QStringLiteral("09 123 45 67"));
    velden.insert(QStringLiteral("LP_LLBEGELEIDERCLBNAAM"), QStringLiteral("Dhr Maes"));
    velden.insert(QStringLiteral("LP_LLBEGELEIDERCLBTELEFOON"), QStringLiteral("09 765 43 21"));
    velden.insert(QStringLiteral("LP_CLBOVERLEGDATUM"), QStringLiteral("05/10/2020"));
    // The three arrays run in parallel: entry i of both value arrays belongs to column suffix i. A
    // new suffix needs a value in both, and the loop bound of 8 has to follow.
    const QString namen[] = {QStringLiteral("NAAM"), QStringLiteral("VOORNAAM"), QStringLiteral("GESLACHT"),
                             QStringLiteral("STRAAT"), QStringLiteral("HUISNR"), QStringLiteral("BUSNUMMER"),
                             QStringLiteral("POSTCODE"), QStringLiteral("LAND")};
    const QVariant eerste[] = {QStringLiteral("Peeters"), QStringLiteral("An"), QStringLiteral("Vrouw"),
                               QStringLiteral("Kerkstraat"), QStringLiteral("12"), QStringLiteral(" b1 "),
                               QStringLiteral("1234ab"), QStringLiteral("129")};
    const QVariant tweede[] = {QStringLiteral("Maes"), QStringLiteral("Tom"), QVariant(), QStringLiteral("Dorp"),
                               QVariant(), QString(), QStringLiteral("75001"), QStringLiteral("111")};
    for (int i = 0; i < 8; ++i) {
        velden.insert(QStringLiteral("LP_LPVERANTW") + namen[i], eerste[i]);
        velden.insert(QStringLiteral("LP_LPVERANTW") + namen[i] + QStringLiteral("2"), tweede[i]);
    }
    auto dataset = Rij(velden);
    TDataSource bron(dataset.get());
    TProbAfwOpbouw opbouw;

    TRecord231Vuller v231;
    v231.SetDataSource1(&bron);
    auto* begeleiders = TZendingLijn::Create<TIdBegeleiders>(&opbouw.Zending, opbouw.Bericht);
    v231.VulLijn(*begeleiders);
    EXPECT_EQ(begeleiders->NaamVerantwSchool(), QStringLiteral("Mevr Janssens"));
    EXPECT_EQ(begeleiders->TelefoonVerantwCLB(), QStringLiteral("09 765 43 21"));
    EXPECT_EQ(begeleiders->DatumOverleg(), QDate(2020, 10, 5));

    TRecord232Vuller v232;
    v232.SetDataSource1(&bron);
    auto* p1 = TZendingLijn::Create<TIdLeerplichtVerantwoordelijke>(&opbouw.Zending, opbouw.Bericht);
    v232.VulLijn(*p1);
    EXPECT_EQ(p1->Naam(), QStringLiteral("Peeters"));
    EXPECT_EQ(p1->Geslacht(), QLatin1Char('V'));
    EXPECT_EQ(p1->StraatNr(), 12);
    EXPECT_EQ(p1->BusNummer(), QStringLiteral("b1"));
    // For country 129 the filler adds a space and capitals, turning 1234ab into 1234 AB; the check
    // refuses the unformatted text. With country 111 the postcode 75001 is copied as it is.
    EXPECT_EQ(p1->Postcode(), QStringLiteral("1234 AB"));
    EXPECT_EQ(p1->Land(), 129);

    TRecord233Vuller v233;
    v233.SetDataSource1(&bron);
    auto* p2 = TZendingLijn::Create<TIdTweedeLeerplichtVerantwoordelijke>(&opbouw.Zending, opbouw.Bericht);
    v233.VulLijn(*p2);
    EXPECT_EQ(p2->Naam(), QStringLiteral("Maes"));
    // A null column becomes a space, which the second person's check accepts, and a null house
    // number becomes 0, not the -1 that the check cases use.
    EXPECT_EQ(p2->Geslacht(), QLatin1Char(' '));
    EXPECT_EQ(p2->StraatNr(), 0);
    EXPECT_EQ(p2->Postcode(), QStringLiteral("75001"));
    EXPECT_EQ(p2->Land(), 111);
    // The element type is spelled out because the three addresses have different pointer types and
    // no common one can be deduced. The fillers let go of the source while it still exists.
    for (TLijnVuller* v : std::initializer_list<TLijnVuller*>{&v231, &v232, &v233})
        v->SetDataSource1(nullptr);
}
