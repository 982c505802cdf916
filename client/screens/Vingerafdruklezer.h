#pragma once
// Reading two fingerprints of a person into the person's templates, as the
// enrolment wizard and the card definitions do: the scanner chosen once
// (asked, searched, picked when there are several) and kept for the run in
// Adminprefs::FingerScannerID; each template stored, changed or deleted in
// the dataset of the person's templates.

#include "basescreens_export.h"

#include <QString>
#include <QStringList>

class QWidget;
class TDataSet;
class TQumoClientDataSet;

namespace Vingerafdruklezer {

// Loads the scanner library when it is not loaded, then chooses a scanner
// when none is chosen: "Er is nog geen vingerprint lezer gekozen. ..."
// (any answer but yes stops), the search with its status text, the error
// "Geen vingerafdruk lezer gevonden." when none is found, the one found or
// the one the user picks (cancelling stops); the part before "=" of its line.
// False when no scanner is chosen.
BASESCREENS_EXPORT bool KiesScanner(QWidget* owner, QString& scannerID, QStringList& scanners);

// A template of the type (1 or 2) into the templates: a row of that type
// is changed, or deleted when the template is empty; a new row (with the
// person in BMT_SOURCE_FK) only for a template that is not empty.
BASESCREENS_EXPORT void BewaarSjabloon(TDataSet& templates, int templateType, const QString& data, int sourceID);

// Reads both templates from the chosen scanner into the templates and
// applies the changes in one call; false when the scanner gave none.
BASESCREENS_EXPORT bool LeesVingerafdrukken(const QString& scannerID, TQumoClientDataSet& templates, int sourceID);

} // namespace Vingerafdruklezer
