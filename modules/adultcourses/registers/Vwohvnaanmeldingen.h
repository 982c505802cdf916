#pragma once
// The HVN registration record: the routines that gather the rows of one
// applicant of the outside HVN registration system (one row per module he
// asked for, from "DSPSelectHVNAanmeldingsFiche", "DSPSelectHVNPlaatsingsFiche"
// or "DSPSelectHVNInschrijfFiche") into one THVNRecord for the enrolment
// wizard.
//
// For each element i from 0 up the HVN screens call FillAlgemeen (for i = 0
// only), FillAanmelding and, for placements and enrolments, FillPlaatsing
// and CheckRecord. Null integer columns read as 0, null texts as empty; a
// date that is "0" is a null QDate. The record's latest dates are running
// maxima over the elements filled. The members the HVN screens and the
// wizard set (HVNID, VWKID, AantalRecords, IsPlaatsing, IsInschrijving,
// VLID, JID, Gekoppeld, NieuweIMVID, NieuweCIOID, WijzigdatumIMV) are left
// alone. A missing column raises the dataset's error; nothing else raises.

#include "types/Admtypescodes.h"

#include <QList>
#include <QString>

class TDataSet;

namespace Vwohvnaanmeldingen {

// The empty record: -1 for the institution, school, class, count, pupil,
// nationality, countries and diploma; false; empty texts; no dates; no work
// situations and no elements.
void InitHVNRecord(THVNRecord& record);
// The applicant's members from the dataset's current row.
void FillAlgemeen(THVNRecord& record, TDataSet& dataSet);
// The module members of element `index` (which must exist); raises the
// latest desired start and registration dates.
void FillAanmelding(THVNRecord& record, int index, TDataSet& dataSet);
// The placement members of element `index`, after FillAanmelding (it reads
// the element's flags); raises the latest reservation, assignment and
// enrolment dates.
void FillPlaatsing(THVNRecord& record, int index, TDataSet& dataSet);
// Warns when the placed module of element `index` has no organised module
// variant; the record stays as it is.
void CheckRecord(const THVNRecord& record, int index);
// Prints nothing.
void PrintRecord(const THVNRecord& record);

// The codes of a work-situation text: every blank removed, split at
// commas ("" gives none).
QList<int> WerkSituaties(const QString& text);

} // namespace Vwohvnaanmeldingen
