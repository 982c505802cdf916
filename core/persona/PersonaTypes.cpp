#include "persona/PersonaTypes.h"

namespace {

// Each table row sits under its own member: a row added or moved in the
// wrong place would pair a type with another type's bits.
constexpr bool MeldingTypesInOrder()
{
    for (std::size_t i = 0; i < PersonaTypes::cPersonaMeldingTypes.size(); ++i) {
        if (std::size_t(PersonaTypes::cPersonaMeldingTypes.Items[i].MeldingType) != i)
            return false;
    }
    return true;
}

constexpr bool EnvironmentsInOrder()
{
    for (std::size_t i = 0; i < PersonaTypes::cPersonaEnvironments.size(); ++i) {
        if (std::size_t(PersonaTypes::cPersonaEnvironments.Items[i].Environment) != i)
            return false;
    }
    return true;
}

// The short texts go into fields of ten characters.
template <class E>
constexpr bool FitsShortText(const PersonaTypes::TEnumArray<E, QStringView>& table)
{
    for (QStringView text : table) {
        if (text.size() > 10)
            return false;
    }
    return true;
}

static_assert(MeldingTypesInOrder());
static_assert(EnvironmentsInOrder());
static_assert(FitsShortText(PersonaTypes::cPersonaIDStatus));
static_assert(FitsShortText(PersonaTypes::cMethod));

} // namespace

bool TPersonaIDData::Method() const
{
    return !PIDPersonaID.isEmpty();
}
