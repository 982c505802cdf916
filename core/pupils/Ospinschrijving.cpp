/*
 * Implements copying for TVestiging and instantiates the shared enrolment templates for
 * TOSPTraits, matching the extern declaration in the header.
 */
#include "pupils/Ospinschrijving.h"

#include "pupils/Cursistinschrijving_impl.h"

// ---------------------------------------------------------------- shared by both generations

QUMO_BEGIN_CLASS(TVestiging, TReference)
QUMO_END_CLASS

TVestiging::TVestiging() = default;

TVestiging::~TVestiging() = default;

void TVestiging::Assign(const TPersistent& source)
{
    // A source of another class leaves FISID and FISCode unchanged; TReference::Assign still runs
    // for it.
    if (const auto* other = dynamic_cast<const TVestiging*>(&source)) {
        FISID = other->FISID;
        FISCode = other->FISCode;
    }
    TReference::Assign(source);
}

std::unique_ptr<TVestiging> TVestiging::Clone() const
{
    auto copy = std::make_unique<TVestiging>();
    copy->Assign(*this);
    return copy;
}

CURSISTINSCHRIJVING_INSTANTIEER(Ospinschrijving::TOSPTraits)
