#pragma once
// Shared pieces of the pupil-count tests: a primary-school pupil whose lines
// pass every check, built as a sending screen builds a message, and a stand-in
// course-unit line for the adult-education messages.

#include "Bericht0211.h"
#include "Bericht0250.h"
#include "Zerozuleerlingentelling.h"

#include <QBuffer>
#include <QDate>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable texts in the test output.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace Tellingtest {

constexpr int Instelling = 12345;

// Header, the pupil's lines (filled by the caller), end; the count date and
// main structure set through the header, as the fillers do.
inline TLeerlingTellingBerichtHeader* MaakHeader(TZerozuBericht* bericht, THoofdStructuur hs,
                                                 const QDate& datum)
{
    auto* header = TZendingLijn::Create<TLeerlingTellingBerichtHeader>(bericht->Zending(), bericht);
    header->SetTellingsDatum(datum);
    header->SetHoofdStructuur(hs);
    header->SetContactPersoon(QStringLiteral("Jan Peeters"));
    header->SetZendingsDatum(QDate(2020, 10, 2));
    header->SetZendingsTijd(QTime(9, 30, 0));
    header->SetSoftware(QStringLiteral("Qumoad 5.2.0.113"));
    return header;
}

// A boy of the second primary year in 2020, with a Belgian address.
inline TIdentificatieLijn* MaakLeerling(TZerozuBericht* bericht, THoofdStructuur hs = hs211)
{
    auto* lijn = TZendingLijn::Create<TIdentificatieLijn>(bericht->Zending(), bericht);
    lijn->SetInstellingsNummer(Instelling);
    lijn->SetHoofdStructuur(hs);
    lijn->SetStamboekNummer(101400123);
    lijn->SetIdentificatieNummer(14031500187LL);
    lijn->SetGeboortedatum(QDate(2014, 3, 15));
    lijn->SetGeslacht(QLatin1Char('M'));
    lijn->SetFamilieNaam(QStringLiteral("Peeters"));
    lijn->SetVoorNaam(QStringLiteral("Jan"));
    lijn->SetStraat(QStringLiteral("Kerkstraat"));
    lijn->SetHuisNummer(12);
    lijn->SetPostcode(QStringLiteral("9000"));
    lijn->SetLand(150);
    lijn->SetNationaliteit(150);
    return lijn;
}

// Complete GOK data: Dutch with the mother, nothing else.
inline TBOInschrijvingsLijn* MaakInschrijving(TZerozuBericht* bericht, THoofdStructuur hs = hs211)
{
    auto* lijn = TZendingLijn::Create<TBOInschrijvingsLijn>(bericht->Zending(), bericht);
    lijn->SetInstellingsNummer(Instelling);
    lijn->SetHoofdStructuur(hs);
    lijn->SetStamboekNummer(101400123);
    lijn->SetVestigingsPlaats(1);
    lijn->SetOnderwijsTaal(1);
    lijn->SetHuidigeAdmGroep(15000);
    lijn->SetFinancierBaarheid(1);
    lijn->SetLevensbeschouwing(52);
    lijn->SetTweedeTaal(2);
    lijn->SetVerblijfsRegeling(0);
    lijn->SetDoelGroepLeerling(9);
    lijn->SetAndersTaligeNieuwkomer(0);
    lijn->SetVorigeInstelling(999999);
    lijn->SetThuisloos(ebFalse);
    lijn->SetTrekkendeBevolking(ebFalse);
    lijn->SetGOKBeschikbaar(ebTrue);
    for (int bit = TInschrijvingsLijn::bitEersteSpreektaal; bit <= TInschrijvingsLijn::bitLaatsteSpreektaal;
         ++bit)
        lijn->Setbit(bit, ebFalse);
    lijn->SetSpreektaalMoederNederlands(ebTrue);
    lijn->SetOpleidingsNiveauMoeder(3);
    return lijn;
}

inline void SluitAf(TZerozuBericht* bericht)
{
    TZendingLijn::Create<TBerichtEinde>(bericht->Zending(), bericht);
}

// The shipment of the fixture: one primary count of 1 October 2020.
inline TLeerlingTellingBOBericht* BouwBasisZending(TZerozuZending& zending)
{
    zending.SetInstellingsNummer(Instelling);
    zending.SetReferentieNummer(QStringLiteral("20201002000000001"));
    zending.SetTestZending(true);
    auto* bericht = new TLeerlingTellingBOBericht(&zending);
    MaakHeader(bericht, hs211, QDate(2020, 10, 1));
    MaakLeerling(bericht);
    MaakInschrijving(bericht);
    SluitAf(bericht);
    return bericht;
}

inline QByteArray Bewaar(TZending& zending)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    return buffer.data();
}

inline void Laad(TZending& zending, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    zending.LoadFromStream(buffer);
}

// Stands in for the course-unit record 0140 of adult education: only what
// the messages ask of it.
class TTestCursusEenheidLijn : public TExtraInfoLijn, public ICursusEenheidLijn
{
public:
    using TExtraInfoLijn::TExtraInfoLijn;

    QDate Moment;

    QDate Registratiemoment() const override { return Moment; }
    QString LineType() const override { return QStringLiteral("0140"); }
};

} // namespace Tellingtest
