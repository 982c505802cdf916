/*
 * Supplies the shared pupil-tracking code with adult-education field names and classes, through
 * virtual overrides or, for the field maps and the role collection, through base constructor
 * arguments.
 */
#include "pupils/Mijnvwoleerlingen.h"

EMijnVWOLeerlingInfo::~EMijnVWOLeerlingInfo() = default;

TMijnVWOLeerlingFieldMap::TMijnVWOLeerlingFieldMap(TDataSet* dataSet)
    : TMijnLeerlingFieldMap(dataSet, TMijnLeerlingVelden::VWOLeerlingen())
{
}

TMijnLeerlingVelden TMijnVWOLeerlingenInfo::Velden(const TDataSet*) const
{
    return TMijnLeerlingVelden::VWOLeerlingen();
}

void TMijnVWOLeerlingenInfo::Error(const QString& message) const
{
    throw EMijnVWOLeerlingInfo(message);
}

TMijnLeerling* TMijnVWOLeerlingen::NewLeerling() const
{
    // The casts in TMijnVWOLeerlingen count on this class, so a plain TMijnLeerling must not be
    // returned here.
    return new TMijnVWOLeerling;
}

TMijnLeerlingVelden TMijnVWOLeerlingen::Velden(const TDataSet*) const
{
    return TMijnLeerlingVelden::VWOLeerlingen();
}

QUMO_BEGIN_CLASS(TVWORol, TLVSRol)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TVWORollen, TLVSRollen)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TVWOSecurity, TLVSSecurity)
QUMO_END_CLASS

TVWORolFieldMap::TVWORolFieldMap(TDataSet* dataSet) : TLVSRolFieldMap(dataSet, TLVSVelden::VWO()) {}

// TVWORollen::AddRol casts its result to the item class passed here.
TVWORollen::TVWORollen() : TLVSRollen(TVWORol::StaticClassInfo()) {}

TVWOSecurity::TVWOSecurity(TComponent* owner) : TLVSSecurity(owner) {}
