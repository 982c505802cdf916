#pragma once
// What the Office 365 screens share: the name of the database the screen's
// user works in (the database name the server jobs and the logs carry),
// and the three client texts of a communication log row.

#include <QString>

class TDataSet;
class TQumoClientDataSet;
class TQumoForm;

namespace O365utils {

// The session's database when the screen works on the session's
// connection, else the first database its own connection reports.
QString DatabaseName(const TQumoForm& form);

// Adds the three client texts of a log dataset ("RequestType", "Brontype",
// "Callstatus") and their labels.
void AddLogTexts(TQumoClientDataSet& log);

} // namespace O365utils
