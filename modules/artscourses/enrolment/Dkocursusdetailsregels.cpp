/*
 * Exemption codes, reference ids and the admission flag are turned into the flags, reasons and
 * texts that the course detail editors use. The functions share no state; RefUitLijst alone
 * changes an object it is given.
 */
#include "Dkocursusdetailsregels.h"

#include "db/Db.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"

namespace Dkocursusdetailsregels {

bool GeeftFinancierbaarheid04(const QString& vrijstellingCode)
{
    return vrijstellingCode == S("3");
}

bool RedenTonen(bool toelatingsperiode, const QString& vrijstellingCode)
{
    return toelatingsperiode || vrijstellingCode == S("2") || vrijstellingCode == S("3");
}

TLijnUitkomst NaarLoopbaan(bool toelatingsperiode, int vrijstellingID, const QString& vrijstellingCode,
                           const QString& reden)
{
    TLijnUitkomst uitkomst;
    if (toelatingsperiode)
        uitkomst.Reden = reden;
    // The admission reason is set before this return, so it survives when there is no exemption.
    // Without both, Reden stays empty and AndereAcademie false.
    if (vrijstellingID < 1)
        return uitkomst;
    if (vrijstellingCode == S("2")) {
        uitkomst.Reden = reden;
    } else if (vrijstellingCode == S("3")) {
        uitkomst.Reden = reden;
        uitkomst.AndereAcademie = true;
    }
    return uitkomst;
}

QString ToelatingsperiodeTekst(bool toelatingsperiode)
{
    return toelatingsperiode ? S("Ja") : QString();
}

QString OmschrijvingBovenNul(const TReference& ref)
{
    return ref.ID() > 0 ? ref.Description() : QString();
}

void RefUitLijst(TReference& ref, TDataSet& lijst, qint64 id, qint64 geenID)
{
    if (id <= geenID) {
        ref.Clear();
        return;
    }
    const QVariant code = lijst.Lookup(S("P_ID"), id, S("P_CODE"));
    // The code lookup doubles as the existence test: a missing row and a row with a null code both
    // clear the reference.
    if (!code.isValid() || code.isNull()) {
        ref.Clear();
        return;
    }
    ref.SetID(static_cast<int>(id));
    ref.SetCode(code.toString());
    ref.SetDescription(lijst.Lookup(S("P_ID"), id, S("P_OMSCHRIJVING")).toString());
}

} // namespace Dkocursusdetailsregels
