#pragma once
// What the staff RL tests share: a message with its header, lines made in
// it, the verdict of one line's check and a fixed computer date.

#include "Zerozurl.h"
#include "Zerozurldetail.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Rltest {

// A message of the event code with its header line: count date, main
// structure, destination "PERS01" and register number 12345678901.
inline TRLBericht* NieuwBericht(TRLZending& zending, int code, const QDate& datum, THoofdStructuur hs = hs311)
{
    auto* bericht = new TRLBericht(&zending);
    auto* header = TZendingLijn::Create<TRLBerichtHeader>(&zending, bericht);
    header->SetSoortgebeurtenis(code);
    header->SetTellingsDatum(datum);
    header->SetHoofdStructuur(hs);
    header->SetBestemming(QStringLiteral("PERS01"));
    header->SetStamboekNummer(12345678901LL);
    return bericht;
}

template<class T>
T* Lijn(TRLBericht* bericht)
{
    return TZendingLijn::Create<T>(bericht->Zending(), bericht);
}

// The errors the line's check records.
inline QStringList Fouten(TZendingLijn& lijn)
{
    lijn.Check();
    return lijn.Errors();
}

// Fixes the computer's date for as long as it lives.
class TVasteDatum
{
public:
    explicit TVasteDatum(const QDate& datum)
    {
        Zerozurldetail::SetVandaag([datum] { return datum; });
    }
    ~TVasteDatum() { Zerozurldetail::SetVandaag(nullptr); }
    TVasteDatum(const TVasteDatum&) = delete;
    TVasteDatum& operator=(const TVasteDatum&) = delete;
};

} // namespace Rltest
