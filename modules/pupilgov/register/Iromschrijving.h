#pragma once
// The descriptions of capacity levels outside the capacity screen: the
// look-ups a level's type needs (sites, main structures, years, birth
// years, types of special education, pedagogical units, administrative
// groups and their combinations, forms of education), opened for one
// institution, and the text of a capacity row with them.

#include <QString>

#include <functional>

class TDataSet;
class TQumoClientDataSet;

class TIROmschrijvingen
{
public:
    // `maak` makes a dataset of the screen on a provider (its
    // CreateClientDataSet), so the look-ups work on the screen's connection.
    using TMaak = std::function<TQumoClientDataSet*(const QString& provider, const QString& name)>;
    explicit TIROmschrijvingen(const TMaak& maak);

    // The look-ups of one institution; the code tables once.
    void Open(int isID);
    // The institution of a level of type 0 (the row that chose the register).
    void SetInstelling(const QString& code, const QString& naam, bool campus);
    // The description of the capacity row.
    QString Van(const TDataSet& rij) const;

    TQumoClientDataSet* Schooljaren() const { return FSchooljaren; }

private:
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FSites = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FAG = nullptr;
    TQumoClientDataSet* FCombinaties = nullptr;
    TQumoClientDataSet* FHoof = nullptr;
    TQumoClientDataSet* FLeerjaar = nullptr;
    TQumoClientDataSet* FTPBO = nullptr;
    TQumoClientDataSet* FKGOV = nullptr;
    QString FISCode;
    QString FISNaam;
    bool FCampus = false;
};
