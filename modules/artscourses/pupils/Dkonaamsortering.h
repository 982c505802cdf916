#pragma once
// The name columns of an arts-school pupil list sort on their sort forms.

class QString;

namespace Dkonaamsortering {

// A grid's sort-field handler: LL_NAAM sorts on LL_NAAMSORT and LL_VOORNAAM
// on LL_VOORNAAMSORT (names compare without regard to case); any other
// field stays.
void NaamSortering(QString& fieldName);

} // namespace Dkonaamsortering
