#pragma once
// Loads the spreadsheet of a class's points model together with the grades
// collected for the class, from the class's dataset row (provider
// "DSPKlasPuntenEnModel").
//
// The row holds MU_ID (the points model, null when the class has none),
// MU_SPREADSHEET (blob: the model's spreadsheet), MU_OPTIES (the value-2 bit
// marks an older report spreadsheet), KP_ID (the grade record, null when the
// grades were never collected) and KP_PUNTEN (blob: the class grade matrix).
//
//     Repsheet::TReportSpreadSheet oud;
//     TRekenBlad nieuw;
//     if (Basescreens::Rapportutils::LoadModelEnPunten(klasID, *cds, nieuw, oud))
//         ... nieuw computes
//     else
//         ... oud computes
//
// What the class lacks is reported as a client error in plain Dutch. An
// error while loading keeps its own exception class and gets
// _SErrLoadingSpreadSheet or _SErrLoadingPunten put before its message; a
// sheet whose loading failed is left as far as it got.

#include "basescreens_export.h"

class TDataSet;
class TField;
class TRekenBlad;

namespace Repsheet {
class TReportSpreadSheet;
}

namespace Basescreens::Rapportutils {

inline constexpr const char _SErrLoadingSpreadSheet[] = "Fout bij het laden van het rekenblad: ";
inline constexpr const char _SErrLoadingPunten[] = "Fout bij het laden van de klaspunten: ";
inline constexpr const char _SErrNoPuntenModel[] = "Aan deze klas werd geen puntenmodel toegekend.";
inline constexpr const char _SErrNoSpreadSheet[] = "Het puntenmodel van deze klas heeft geen rekenblad.";
inline constexpr const char _SErrNoKlasPunten[] = "De punten voor deze klas werden nog niet verzameld.";
inline constexpr const char _SErrEmptyKlasPunten[] = "De lijst met punten voor deze klas is leeg.";
inline constexpr const char _SErrInvalidKlasID[] = "%d is geen geldig klas ID.";

// Loads the class's spreadsheet and grades from the current row of
// `dataSet`: into `nieuw` (result true) or, when MU_OPTIES has the value-2
// bit set, into `oud` (result false). Either sheet computes afterwards.
// Raises EDatabaseError for a missing field, EQumoError ("Interne fout: ...")
// when MU_SPREADSHEET or KP_PUNTEN is no blob field, and EClientError with
// _SErrInvalidKlasID for an empty dataset, _SErrNoPuntenModel or
// _SErrNoSpreadSheet without a spreadsheet, _SErrNoKlasPunten or
// _SErrEmptyKlasPunten without grades.
BASESCREENS_EXPORT bool LoadModelEnPunten(int klasID, TDataSet& dataSet, TRekenBlad& nieuw,
                                          Repsheet::TReportSpreadSheet& oud);

// The sheet from `spreadsheet`, its grade matrix from `punten`, then its
// stored code; a sheet without stored code, or with code that this
// program's script engine refuses (stored by an earlier engine), is compiled
// from its formulas and the code just compiled is loaded.
BASESCREENS_EXPORT void LoadNewPuntenModel(const TField& spreadsheet, const TField& punten, TRekenBlad& blad);

// The older sheet from `spreadsheet`, its grade matrix from `punten`, then
// compiled.
BASESCREENS_EXPORT void LoadOldPuntenModel(const TField& spreadsheet, const TField& punten,
                                           Repsheet::TReportSpreadSheet& blad);

} // namespace Basescreens::Rapportutils
