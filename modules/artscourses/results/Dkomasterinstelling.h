#pragma once
// The institution and school a certificate screen works on: the institution
// chosen in its look-up (with that institution's school), else the row of
// the institution list it was opened beside.

class TDataSource;
class TField;
class TQumoCustomLookupEdit;
class TQumoDBForm;

class TDkoMasterInstelling
{
public:
    // Looks up IS_ID and SC_ID along the master's chain as the screen
    // searches it; a null master forgets both.
    void Bind(const TQumoDBForm& screen, TDataSource* master);

    // -1 when neither the look-up nor the master gives one.
    int InstellingID(const TQumoCustomLookupEdit& lookup) const;
    int SchoolID(const TQumoCustomLookupEdit& lookup) const;

private:
    TField* FISIDField = nullptr;
    TField* FSCIDField = nullptr;
};
