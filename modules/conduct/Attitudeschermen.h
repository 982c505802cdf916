#pragma once
// What the attitude screens share besides their bases: making the
// quotation texts of the signed-in database current before a screen shows
// or lists them.

namespace Attitudeschermen {

// The session module reads the school's quotation texts (once per
// database); nothing happens without a session module.
void CheckAttitudes();

} // namespace Attitudeschermen
