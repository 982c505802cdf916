#pragma once
// The adult-education enrolment model of the older generation of the
// module (classes TOSP...). The model itself is shared with the newer
// generation (Vwoinschrijving.h) and described in Cursistinschrijving.h;
// this generation has four kinds of amount and curricula that keep a main
// structure (FHoofdstructuur).

#include "pupils/Cursistinschrijving.h"

namespace Ospinschrijving {

// What an amount is for; streamed as its ordinal.
enum class TTypeBedrag : quint8
{
    tbCursus,
    tbMateriaal,
    tbCursusExtra,
    tbTerugGave,
};

struct SCHOOLCORE_EXPORT TOSPTraits
{
    using TTypeBedrag = Ospinschrijving::TTypeBedrag;
    static constexpr TTypeBedrag LaatsteTypeBedrag = TTypeBedrag::tbTerugGave;
    static constexpr bool HeeftHoofdstructuur = true;
};

using TInUit = Cursistinschrijving::TInUitT<TOSPTraits>;
using TInUits = Cursistinschrijving::TInUitsT<TOSPTraits>;

} // namespace Ospinschrijving

CURSISTINSCHRIJVING_EXTERN(Ospinschrijving::TOSPTraits)

using TOSPCursist = Cursistinschrijving::TCursistT<Ospinschrijving::TOSPTraits>;
using TOSPCursisten = Cursistinschrijving::TCursistenT<Ospinschrijving::TOSPTraits>;
using TOSPCursistAdres = Cursistinschrijving::TCursistAdresT<Ospinschrijving::TOSPTraits>;
using TOSPMatrixData = Cursistinschrijving::TMatrixDataT<Ospinschrijving::TOSPTraits>;
using TOSPCurriculum = Cursistinschrijving::TCurriculumT<Ospinschrijving::TOSPTraits>;
using TOSPCurricula = Cursistinschrijving::TCurriculaT<Ospinschrijving::TOSPTraits>;
using TOSPInschrijving = Cursistinschrijving::TInschrijvingT<Ospinschrijving::TOSPTraits>;
using TOSPInschrijvingen = Cursistinschrijving::TInschrijvingenT<Ospinschrijving::TOSPTraits>;
using TOSPBetaling = Cursistinschrijving::TBetalingT<Ospinschrijving::TOSPTraits>;
using TOSPBetalingen = Cursistinschrijving::TBetalingenT<Ospinschrijving::TOSPTraits>;
using TOSPBedrag = Cursistinschrijving::TBedragT<Ospinschrijving::TOSPTraits>;
using TOSPBedragen = Cursistinschrijving::TBedragenT<Ospinschrijving::TOSPTraits>;
