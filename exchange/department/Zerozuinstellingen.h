#pragma once
// The institutions of a school community for which a sending screen makes a
// shipment each: the database id, the department's institution number and,
// for staff shipments, the institution's code and user name at the
// department.

#include "deptexchange_export.h"

#include "classes/Classes.h"

#include <QString>

class DEPTEXCHANGE_EXPORT TZerozuInstelling : public TCollectionItem
{
    QUMO_CLASS(TZerozuInstelling)
public:
    int ISID() const { return FISID; }
    void SetISID(int value) { FISID = value; }
    const QString& InstellingsNR() const { return FInstellingsNR; }
    void SetInstellingsNR(const QString& value) { FInstellingsNR = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Naamgebruiker() const { return FNaamgebruiker; }
    void SetNaamgebruiker(const QString& value) { FNaamgebruiker = value; }

private:
    int FISID = 0;
    QString FInstellingsNR;
    QString FCode;
    QString FNaamgebruiker;
};

// In the order the items were added.
class DEPTEXCHANGE_EXPORT TZerozuInstellingen : public TCollectionOf<TZerozuInstelling>
{
public:
    TZerozuInstellingen() = default;
    ~TZerozuInstellingen() override;

    // Appends an item and returns it; code and user name stay empty.
    TZerozuInstelling* CreateItem(int aISID, const QString& aInstellingsnr);
    TZerozuInstelling* CreateItem(int aISID, const QString& aInstellingsnr, const QString& aCode,
                                  const QString& aNaamGebruiker);
    // From 0; outside the list raises EListError.
    TZerozuInstelling* GetInstelling(int index) const { return Items(index); }
    // The last item added with the id; nullptr when none has it.
    TZerozuInstelling* FindInstelling(int aISID) const;
};
