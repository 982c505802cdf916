#pragma once
// The registration register's server job 360 "Inschrijvingsregister voor
// leerling" (edit right on TInschrijvingsWizardForm).
//
// Prepare, with the enrolment wizard's data [0 institution, 1 registration
// moment, 2 enrolment date, 3 0, 4 register record (-1 for a new one),
// 5 location (-1: the class group's), 6 class group, 7 administrative
// group, 8 pupil, 9 order, 10 class group, 11 indicator pupil ("+"/"-"),
// 12 birth date]: one row of record type 0 per capacity of the institution
// in the register's school year (the school year of the enrolment date as
// the register counts it, Dbchecks::GetIRDatumInSchooljaarFrom) that the
// pupil counts against: a capacity that names an administrative group or a
// location applies only to that group or location. Each row holds
// J_INTEGER1 the capacity, J_EXTRALONGTEXT1 its description, J_INTEGER2 to
// J_INTEGER4 its places (all, for indicator pupils, for the others),
// J_INTEGER5 to J_INTEGER7 the seated pupils (records of priority group 0)
// and J_INTEGER8 to J_INTEGER10 the other registered ones, each split the
// same way, J_INTEGER11 the capacity's flags, J_DATE1 and J_DATE2 its
// declaration of full and the lifting of it, J_INTEGER12 the school year.
// A record counts while it is not refused (no motivation flag) and its
// latest status is not "N" (not realised) or "A" (cancelled); the pupil's
// own record is not counted.
//
// Execute, with the same data and the new register record at [4]: a record
// without status gets its first one, realised ("G") when no motivation flag
// refuses it and no capacity it counts against is full (declared full and
// not lifted, or no place left for its kind of pupil) unless it is enrolled
// over capacity (flag 0x10); else not realised ("N"). With eight values [0
// institution, 1 moment, 2 empty, 3 1, 4 record, 5 13, 6 empty, 7 location]
// the record becomes realised from the server's now on. The same eight
// values with a withdrawal reason at [5] (0 to 8 the ways a registration is
// not realised: "No", "Nv", "Nafw", "Ncap", "Ndu", "Neu", "Nohi", "Npaw",
// "Nscr"; 9 the school's own decision: "U") give the record that status
// from the moment at [1] on, at the site at [7] when it is above 0.
// Seven values [0 institution, 1 moment, 2 empty, 3 1, 4 record, 5 status
// (Admtypes::TIRStatus), 6 "+" when that status is realised, else "-"],
// as the end of a priority period sends them, give the record that status
// from the moment at [1] on.
//
// Job 371 "Mededeling niet gerealiseerd" (read right on
// TIRLeerlingFicheForm), executed with a registration id: one row of
// record type 0 for the notice (see the provider DSPIRMededelingNG); with
// 0 the job's rows are cleaned.
//
// Job 359 "(her)maak registers" (edit right on
// TIRInschrijvingsregisterForm), executed with [0 institution, 1 school
// year]: the registers of the institution's capacities in that year are
// numbered again from 1, in order of priority group (none last), moment of
// registration and registration.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Inschrijvingsregisterjobs {

inline constexpr int JobHermaakRegisters = 359;
inline constexpr int JobInschrijvingsregister = 360;
inline constexpr int JobMededelingNietGerealiseerd = 371;
inline constexpr int JobEindeVoorrangsperiode = 370;
inline constexpr int JobBijwerkenRegisters = 372;
inline constexpr int JobWijzigZittenden = 373;

SERVERJOBS_EXPORT void RegisterInschrijvingsregisterJobs(TEmbeddedServer& server);

} // namespace Inschrijvingsregisterjobs
