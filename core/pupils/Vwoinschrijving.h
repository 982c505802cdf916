#pragma once
// The adult-education enrolment model of the newer generation of the
// module (classes TVWO...). The model is the one of Ospinschrijving.h,
// described in Cursistinschrijving.h; what differs: nine kinds of amount,
// and curricula without a main structure. Streams are the same.

#include "pupils/Cursistinschrijving.h"

namespace Vwoinschrijving {

// What an amount is for; streamed as its ordinal.
enum class TTypeBedrag : quint8
{
    tbCursus,
    tbMateriaal,
    tbCursusExtra,
    tbTerugGave,
    tbTerugGaveMateriaal,
    tbTerugGaveExtra,
    tbKortingOfficieelInschrijvingsgeld,
    tbAdmKost,
    tbKortingPlafond,
};

struct SCHOOLCORE_EXPORT TVWOTraits
{
    using TTypeBedrag = Vwoinschrijving::TTypeBedrag;
    static constexpr TTypeBedrag LaatsteTypeBedrag = TTypeBedrag::tbKortingPlafond;
    static constexpr bool HeeftHoofdstructuur = false;
};

using TInUit = Cursistinschrijving::TInUitT<TVWOTraits>;
using TInUits = Cursistinschrijving::TInUitsT<TVWOTraits>;

} // namespace Vwoinschrijving

CURSISTINSCHRIJVING_EXTERN(Vwoinschrijving::TVWOTraits)

using TVWOCursist = Cursistinschrijving::TCursistT<Vwoinschrijving::TVWOTraits>;
using TVWOCursisten = Cursistinschrijving::TCursistenT<Vwoinschrijving::TVWOTraits>;
using TVWOCursistAdres = Cursistinschrijving::TCursistAdresT<Vwoinschrijving::TVWOTraits>;
using TVWOMatrixData = Cursistinschrijving::TMatrixDataT<Vwoinschrijving::TVWOTraits>;
using TVWOCurriculum = Cursistinschrijving::TCurriculumT<Vwoinschrijving::TVWOTraits>;
using TVWOCurricula = Cursistinschrijving::TCurriculaT<Vwoinschrijving::TVWOTraits>;
using TVWOInschrijving = Cursistinschrijving::TInschrijvingT<Vwoinschrijving::TVWOTraits>;
using TVWOInschrijvingen = Cursistinschrijving::TInschrijvingenT<Vwoinschrijving::TVWOTraits>;
using TVWOBetaling = Cursistinschrijving::TBetalingT<Vwoinschrijving::TVWOTraits>;
using TVWOBetalingen = Cursistinschrijving::TBetalingenT<Vwoinschrijving::TVWOTraits>;
using TVWOBedrag = Cursistinschrijving::TBedragT<Vwoinschrijving::TVWOTraits>;
using TVWOBedragen = Cursistinschrijving::TBedragenT<Vwoinschrijving::TVWOTraits>;
