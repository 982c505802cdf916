#pragma once
// The row of a query as the department's record fillers read it: a dataset
// of one record.

#include "db/Db.h"

#include <memory>

class QSqlQuery;

namespace Zendingrij {

// The current row of the query as a dataset of one record: whole numbers as
// large integers, real numbers as floats, dates (and texts that read as an
// ISO date, "yyyy-mm-dd" with or without a time) as dates, anything else as
// text; a null stays null.
std::unique_ptr<TDataSet> RijVan(const QSqlQuery& q);

} // namespace Zendingrij
