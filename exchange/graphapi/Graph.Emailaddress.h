/*
 * Keeps an address and a display name as two independent strings, both empty at first and stored
 * exactly as given, without a check on their form.
 */
#pragma once
// An e-mail address with its display name.

#include "cloudapi_export.h"
#include "Graph.Types.h"

class CLOUDAPI_EXPORT TEmailAddress : public TGraphObject
{
    QUMO_CLASS(TEmailAddress)
public:
    TEmailAddress();
    ~TEmailAddress() override;

    const QString& address() const { return Faddress; }
    void Setaddress(const QString& value) { Faddress = value; }
    const QString& name() const { return Fname; }
    void Setname(const QString& value) { Fname = value; }

private:
    QString Faddress;
    QString Fname;
};
