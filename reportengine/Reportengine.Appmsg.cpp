/*
 * Builds the table of text names and texts from the header's list and hands out a view of it.
 */
#include "Reportengine.Appmsg.h"

namespace Reportengine::Appmsg {

namespace {

// #name turns the identifier into its spelling, while the bare name refers to the constant in the
// header. `text` is left unused here, so the table points at the same characters that callers use
// directly.
#define REPORTENGINE_APPMSG_ENTRY(name, text) {#name, name},
constexpr TMessageText AllTexts[] = {REPORTENGINE_APPMSG_TEXTS(REPORTENGINE_APPMSG_ENTRY)};
#undef REPORTENGINE_APPMSG_ENTRY

} // namespace

std::span<const TMessageText> Texts()
{
    // The span refers to a static constant array: nothing is copied and it stays valid for the
    // whole run. The order is that of the list, not alphabetical, so a search by name has to walk
    // through it.
    return AllTexts;
}

} // namespace Reportengine::Appmsg
