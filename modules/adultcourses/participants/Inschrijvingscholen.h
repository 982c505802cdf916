#pragma once
// The schools of a participant's enrolments (the older module's and adult
// education's "Bezochte scholen"): the texts a row shows for its school and
// what a new enrolment starts with.
//
// For a school of an own adult-education institution its institution
// number, code and user name (the school name when it has none); for
// another school its number and name, no code.

#include <QHash>
#include <QString>
#include <QVariant>

class TDataSet;
class TField;
class TDMQumo;

class TInschrijvingScholen
{
public:
    // The own institutions (SC_ID, IS_CODE, SC_INSTELLINGSNUMMER,
    // IS_NAAMGEBRUIKER, SC_NAAM), read from the first row; the list is
    // left on its first row.
    void LeesInstellingen(TDataSet& instellingen);
    // The other schools (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM), likewise.
    void LeesScholen(TDataSet& scholen);
    // IU_SCHOOLNR, IU_SCHOOLCODE and IU_SCHOOLNAAM of the row's school
    // (IU_SCHOOL_FK); empty without one.
    void BerekenVelden(TDataSet& inschrijving) const;

    // A new enrolment of `leerling` (where none is set) is announced and
    // starts on the work date, ends at the end of the work year and has no
    // flags.
    static void NieuweRij(TDataSet& inschrijving, const QVariant& leerling);
    // Editing and deleting follow the session's pupil edit rule on the
    // enrolment's institution (`instelling`: IS_ID; none: allowed).
    static bool MagBewerken(TDMQumo* sessie, const TField* instelling);

private:
    struct TTekst
    {
        QString Nummer;
        QString Code;
        QString Naam;
    };
    QHash<qint64, TTekst> FEigen;
    QHash<qint64, TTekst> FAndere;
};
