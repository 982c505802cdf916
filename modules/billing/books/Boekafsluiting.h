#pragma once
// The locked period of a detail book as the billing screens read it: the
// latest of the rows of "DSPDetailbookClosed" (one per kind of lock); and
// the book's highest document number of a year ("DSPDetLast2").

#include "documents/Documentregels.h"

class TDataSet;
class TQumoClientDataSet;

namespace Boekafsluiting {

// The latest locked period among the rows of the open dataset.
Documentregels::Afsluiting Laatste(TDataSet& slot);

// The same for the book: the dataset is opened on it ("OS_DETAILBOOK_FK")
// and closed again.
Documentregels::Afsluiting VanBoek(TQumoClientDataSet& slot, qint64 boek);

// The highest document of the book in the year, 0 for none: `laatste` is
// opened on the book ("DB_ID") and year ("CD_YEAR") and closed again.
qint64 HoogsteDocument(TQumoClientDataSet& laatste, qint64 boek, int jaar);

} // namespace Boekafsluiting
