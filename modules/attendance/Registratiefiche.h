#pragma once
// The prints of one pupil's absences share a row of the pupil (for the
// enrolment and institution shown) and, for the two registration sheets,
// the rows server job 80 makes for the enrolment: the sheet and its months.
// The screen creates this where its datasets are made and calls it before
// each print and when it closes.

#include <QList>
#include <QString>
#include <QVariant>

class TDataSet;
class TQumoClientDataSet;
class TQumoDBForm;

class TRegistratiefiche
{
public:
    static constexpr int JobRegistratiefiche = 80;

    // Creates CDSLeerling, CDSRegFiche and CDSRegFicheMaanden on `scherm`.
    explicit TRegistratiefiche(TQumoDBForm& scherm);

    TQumoClientDataSet* Leerling() const { return FLeerling; }
    TQumoClientDataSet* Fiche() const { return FFiche; }
    TQumoClientDataSet* Maanden() const { return FMaanden; }
    // The job of the sheets printed last; -1 when none is held.
    int JobID() const { return FJobID; }
    QList<TDataSet*> DataSets() const;

    // Before printing the layout `naam`: the pupil's row of enrolment
    // `iuID` in institution `isID` (null: -1); for a registration sheet
    // also the job's rows, made anew ("Er is geen inschrijving gekozen."
    // without an enrolment).
    void VoorAfdruk(const QString& naam, const QVariant& iuID, const QVariant& isID);
    // Closes the sheets and cleans the job held.
    void Opruimen();

private:
    TQumoDBForm& FScherm;
    TQumoClientDataSet* FLeerling = nullptr;
    TQumoClientDataSet* FFiche = nullptr;
    TQumoClientDataSet* FMaanden = nullptr;
    int FJobID = -1;
};
