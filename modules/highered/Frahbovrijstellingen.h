#pragma once
// The exemptions of an enrolment as the trajectory coordination and the
// enrolment screen show them: a read-only list above the group " Details "
// with the exempted course unit, the type of exemption and the motivation
// of the current exemption. The screen owns the datasets; the frame only
// shows them (read only on the enrolment screen).

#include <QWidget>

class TDataSet;
class TDataSource;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoForm;
class TQumoParamClientDataset;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class THBOVrijstellingenFrame : public QWidget
{
public:
    THBOVrijstellingenFrame(QWidget* parent, TDataSource* vrijstellingen, TDataSet* onderdelen, TDataSet* types,
                            bool readOnly);

    TQumoDBgrid* Grid() const { return FGrid; }
    TQumoLookupEdit* LUOpleidingsonderdeel() const { return FOnderdeel; }
    TQumoLookupEdit* LUTypeVrijstelling() const { return FType; }
    TQumoDBEdit* EDMotivatie() const { return FMotivatie; }

    // The columns of the list: "OLOD Code", "OLOD Omschrijving", the
    // motivation and the type's code and description (after the exemptions
    // open; the provider gives them in this order).
    static void ToonVelden(TDataSet& vrijstellingen);

    // The lists the details choose from, owned by the screen: every course
    // unit (a cached list) and the types of exemption (code table
    // "HBTVS"). The exemptions open them first when they open.
    struct TLijsten
    {
        TQumoCachedClientDataSet* Onderdelen = nullptr;
        TQumoParamClientDataset* Types = nullptr;
    };
    static TLijsten MaakLijsten(TQumoForm& form, TQumoClientDataSet& vrijstellingen);

private:
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FOnderdeel = nullptr;
    TQumoLookupEdit* FType = nullptr;
    TQumoDBEdit* FMotivatie = nullptr;
};
