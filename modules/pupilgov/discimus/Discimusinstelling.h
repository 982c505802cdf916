#pragma once
// The institution a Discimus screen works for: the look-up's list of
// institutions with their titles, and the institution of the browser the
// screen was opened from.

class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;

namespace Discimusinstelling {

// Opens the institutions of the look-up and titles their code, number and
// name.
void OpenInstellingen(TQumoClientDataSet& instellingen);

// The source among the browser `master` and its masters that carries the
// institution (IS_ID); raises "Kon de instelling niet bepalen" when none does.
TDataSource* VanBrowser(const TQumoDBForm& form, TDataSource* master);

} // namespace Discimusinstelling
