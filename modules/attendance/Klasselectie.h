#pragma once
// The list of classes of an institution that server job 14 builds for a
// date (record type 0, read through "DSPKlasSelector"): the user ticks the
// classes a group job is for; every tick goes to the server at once.

class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoDBgrid;

namespace Klasselectie {

inline constexpr int JobKlasSelectielijst = 14;

// The rows, with the tick, "Klas" and "Klas omschrijving" shown.
TQumoClientDataSet* CreateRows(TQumoDBForm& form);
// The grid "GRKlassen" on the rows, the tick as a check box.
TQumoDBgrid* CreateGrid(QWidget* owner, TDataSource* source);
// (Re)opens the rows of the job.
void Open(TQumoClientDataSet& rows, int jobID);
// Sends a tick still being edited.
void PostPending(TQumoClientDataSet& rows);
bool HasRows(const TQumoClientDataSet& rows);

} // namespace Klasselectie
