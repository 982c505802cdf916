/*
 * Gives the Bingel tree its behaviour: code-page conversion of texts, error marks that climb
 * towards the root, and searches over the nested lists. The filler first adds items and sets their
 * back references, because a mark travels upwards through those references. The searches and
 * duplicate checks walk the lists in the order of filling and return pointers to items that the
 * lists still own, so a result is valid only as long as its item stays in the tree.
 */
#include "Bingelstructuren.h"

#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Stringlist.h"
#include "rtl/Win1252.h"

namespace Bingelstructuren {

// Two different characters outside the code page both end up as '?', so texts that differ only
// there compare equal once stored.
QString ToAnsi(const QString& text)
{
    return Win1252::Decode(Win1252::Encode(text));
}

// Has to throw on every path: TBingelLijst::GetItem goes straight on to index its vector after
// this call.
void RaiseIndexError(int index)
{
    Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
}

} // namespace Bingelstructuren

// --- error marks ---------------------------------------------------------------

void TKlasgroep::SetHeeftFout(bool value)
{
    FHeeftFout = value;
    // The climb stops at the first null reference, and setting that reference later does not pass
    // on an earlier mark. Clearing stays local because a sibling may still hold an error.
    if (value && FKlas)
        FKlas->SetHeeftFout(true);
}

void TKlas::SetHeeftFout(bool value)
{
    FHeeftFout = value;
    if (value && FVestigingsplaats)
        FVestigingsplaats->SetHeeftFout(true);
}

void TVestigingsplaats::SetHeeftFout(bool value)
{
    FHeeftFout = value;
    if (value && FInstelling)
        FInstelling->SetHeeftFout(true);
}

void TLoopbaan::SetHeeftFout(bool value)
{
    FHeeftFout = value;
    // The mark goes to the pupil only; the class in KlasItem is not marked.
    if (value && FLeerling)
        FLeerling->SetHeeftFout(true);
}

// --- institution ---------------------------------------------------------------

TInstelling::TInstelling() = default;
TInstelling::~TInstelling() = default;

TKlas* TVestigingsplaats::GetKlas(int aKlasID) const
{
    // Klassen() creates the list when it is absent, so a place without classes gives an empty loop
    // and null.
    const TKlasLijst& klassen = Klassen();
    for (int i = 0; i < klassen.Count(); ++i)
        if (klassen.GetItem(i)->KlasID() == aKlasID)
            return klassen.GetItem(i);
    return nullptr;
}

TKlas* TInstelling::GetKlas(int aKlasID) const
{
    const TVestigingsplaatsLijst& plaatsen = Vestigingsplaatsen();
    for (int i = 0; i < plaatsen.Count(); ++i)
        if (TKlas* klas = plaatsen.GetItem(i)->GetKlas(aKlasID))
            return klas;
    return nullptr;
}

// --- pupils --------------------------------------------------------------------

TIdentificatie::TIdentificatie()
{
    SetIdenGUID(QStringLiteral("#"));
    SetIdenGUIDuitgebreid(QStringLiteral("#"));
    SetThuisloos(QStringLiteral("-"));
}

TIdentificatie::~TIdentificatie() = default;

bool TLoopbaan::Covers(const QDate& date) const
{
    // As day numbers, so that a missing date is day 0 and not "unknown".
    const TDateTime day = Sysutils::QDateToDateTime(date);
    // A missing start date leaves the period open at the front: no start and end 30 June 2024
    // covers 1 September 2023.
    return Sysutils::QDateToDateTime(FDatumVanaf) <= day && day <= Sysutils::QDateToDateTime(FDatumTot);
}

TIdentificatie* TIdentificatieLijst::GetLeerlingByID(int aLeerlingID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->IdenID() == aLeerlingID)
            return GetItem(i);
    return nullptr;
}

void TIdentificatieLijst::GetKlasLijst(TStringList* AStringlist) const
{
    if (!AStringlist)
        return;
    for (int i = 0; i < Count(); ++i) {
        const TLoopbaanLijst& loopbanen = GetItem(i)->Loopbanen();
        for (int j = 0; j < loopbanen.Count(); ++j)
            AStringlist->Add(loopbanen.GetItem(j)->Klas());
    }
}

TIdentificatie* TIdentificatieLijst::CheckDubbeleInsz(const TIdentificatie* aLeerling) const
{
    // "NULL" is what the database gives for a pupil without a number; many
    // pupils share it without being the same person.
    if (!aLeerling || aLeerling->Rijksregister() == QLatin1String("NULL"))
        return nullptr;
    for (int i = 0; i < Count(); ++i) {
        TIdentificatie* other = GetItem(i);
        // Comparing IdenID, not pointers, also skips a second object made for the same pupil
        // record.
        if (other->Rijksregister() == aLeerling->Rijksregister() && other->IdenID() != aLeerling->IdenID())
            return other;
    }
    return nullptr;
}

TLoopbaan* TIdentificatieLijst::CheckDubbeleKlasNummer(const TLoopbaan* aLoopbaan, const QDate& aOpDatum) const
{
    // Class number 0 is the initial value, so careers that were never numbered do not count as
    // duplicates of each other.
    if (!aLoopbaan || !aLoopbaan->Covers(aOpDatum) || aLoopbaan->Klasnummer() == 0)
        return nullptr;
    for (int i = 0; i < Count(); ++i) {
        const TLoopbaanLijst& loopbanen = GetItem(i)->Loopbanen();
        for (int j = 0; j < loopbanen.Count(); ++j) {
            // The pupil's own other careers take part too. With careers 11 and 12 both in class 3A
            // under number 7 on the date, checking 11 returns 12.
            TLoopbaan* other = loopbanen.GetItem(j);
            if (other->Covers(aOpDatum) && other->Klasnummer() == aLoopbaan->Klasnummer()
                && other->Klas() == aLoopbaan->Klas() && other->LB_ID() != aLoopbaan->LB_ID())
                return other;
        }
    }
    return nullptr;
}
