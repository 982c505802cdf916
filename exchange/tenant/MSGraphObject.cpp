/*
 * Lets the framework's JSON mapper write an object from its published properties, of which the id
 * is the only one registered here.
 */
#include "MSGraphObject.h"

QUMO_BEGIN_CLASS(TMSGraphObject, TPersistent)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TMSGraphIDObject, TMSGraphObject)
    .String("id", &TMSGraphIDObject::Fid, &TMSGraphIDObject::Fid)
QUMO_END_CLASS

TMSGraphBase::~TMSGraphBase() = default;
TMSGraphObject::~TMSGraphObject() = default;
TMSGraphIDObject::~TMSGraphIDObject() = default;

QString TMSGraphObject::ToJsonString(const TJsonOptions& AOptions) const
{
    return Jsonmapper::ObjectToJsonString(*this, AOptions);
}

TMSGraphObjectList::TMSGraphObjectList(const TClassInfo& AObjectClass, bool AOwnsobjects)
    : FOwnsObjects(AOwnsobjects)
    , FObjectClass(&AObjectClass)
{
}

TMSGraphObjectList::~TMSGraphObjectList()
{
    // Deletes through the virtual destructor, so derived objects are freed whole. Without
    // ownership the objects must be freed elsewhere.
    if (FOwnsObjects)
        qDeleteAll(FValue);
}
