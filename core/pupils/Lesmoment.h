#pragma once
// Weekly lesson moments of a timetable (a day, a start and an end time, and
// optionally the subject, teacher, room, class, class group and teaching
// unit), loaded from any dataset whose field names follow the school
// database's conventions, and described in one line per moment for lists
// and prints.
//
//     TLesMomenten momenten;
//     momenten.LoadFromDataset(&ds, loUseIngVak | loUseInitials);
//     label = momenten.GetDescription(doKlas | doVak | doPersoon | doGroupItems);
//
// Ids are -1 for "none". Display texts are joined by one rule: a part equal
// to the whole text so far is left out; otherwise the separator goes between
// two non-empty texts.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "rtl/Datetime.h"

#include <QFlags>
#include <QString>

#include <memory>

class TDataSet;

enum TLMLoadOption : quint16
{
    loNoClear = 0x1,
    loCodesOnly = 0x2,
    loUseInitials = 0x4,
    loUseStamboek = 0x8,
    loUseIngVak = 0x10,
    loUseOffVak = 0x20,
    loUseEenheid = 0x40,
    loUseAdmGroep = 0x80,
    loUsePSCode = 0x100,
};
Q_DECLARE_FLAGS(TLMLoadOptions, TLMLoadOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLMLoadOptions)

enum TLMDescriptionOption : quint8
{
    doPersoon = 0x1,
    doKlas = 0x2,
    doVak = 0x4,
    doLesEenheid = 0x8,
    doKlasGroep = 0x10,
    doLokaal = 0x20,
    doGroupItems = 0x40,
};
Q_DECLARE_FLAGS(TLMDescriptionOptions, TLMDescriptionOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLMDescriptionOptions)

class TLesMomenten;

namespace Lesmoment {

// Appends part to text with the separator, by the joining rule above.
SCHOOLCORE_EXPORT void AddToText(QString& text, const QString& part, const QString& separator);
// "Jan-Pieter karel" gives "J. P. k.".
SCHOOLCORE_EXPORT QString Initials(const QString& firstNames);

} // namespace Lesmoment

class SCHOOLCORE_EXPORT TLesMoment : public TCollectionItem
{
    QUMO_CLASS(TLesMoment)
public:
    TLesMoment() = default;

    TDateTime Van() const { return FVan; }
    void SetVan(TDateTime value) { FVan = value; }
    TDateTime Tot() const { return FTot; }
    void SetTot(TDateTime value) { FTot = value; }
    // 1 Monday to 7 Sunday; any other value: none.
    int Dag() const { return FDag; }
    void SetDag(int value) { FDag = value; }

    int IVID() const { return FIVID; }
    void SetIVID(int value) { FIVID = value; }
    const QString& Vak() const { return FVak; }
    void SetVak(const QString& value) { FVak = value; }
    int PSID() const { return FPSID; }
    void SetPSID(int value) { FPSID = value; }
    const QString& Personeel() const { return FPersoneel; }
    void SetPersoneel(const QString& value) { FPersoneel = value; }
    int LKID() const { return FLKID; }
    void SetLKID(int value) { FLKID = value; }
    const QString& Lokaal() const { return FLokaal; }
    void SetLokaal(const QString& value) { FLokaal = value; }
    int KLID() const { return FKLID; }
    void SetKLID(int value) { FKLID = value; }
    const QString& Klas() const { return FKlas; }
    void SetKlas(const QString& value) { FKlas = value; }
    int KGID() const { return FKGID; }
    void SetKGID(int value) { FKGID = value; }
    const QString& Klasgroep() const { return FKlasgroep; }
    void SetKlasgroep(const QString& value) { FKlasgroep = value; }
    int LEID() const { return FLEID; }
    void SetLEID(int value) { FLEID = value; }
    const QString& LesEenheid() const { return FLesEenheid; }
    void SetLesEenheid(const QString& value) { FLesEenheid = value; }

    // Fills the moment from the dataset's current record, through the
    // fields its collection looked up while it loads (or, outside a load,
    // through the dataset's own fields).
    void LoadFromDataset(TDataSet* dataSet, TLMLoadOptions options);
    QString GetDescription(TLMDescriptionOptions options) const;

    void Assign(const TPersistent& source) override;

private:
    TDateTime FVan = 0;
    TDateTime FTot = 0;
    int FDag = -1;
    int FIVID = -1;
    QString FVak;
    int FPSID = -1;
    QString FPersoneel;
    int FLKID = -1;
    QString FLokaal;
    int FKLID = -1;
    QString FKlas;
    int FKGID = -1;
    QString FKlasgroep;
    int FLEID = -1;
    QString FLesEenheid;
};

class SCHOOLCORE_EXPORT TLesMomenten : public TCollectionOf<TLesMoment>
{
public:
    TLesMomenten();
    ~TLesMomenten() override;

    TLesMoment* GetLesMoment(int index) const { return Items(index); }
    // Copies value into the moment at index.
    void SetLesMoment(int index, const TLesMoment* value);

    // From the dataset's current record to its end, one moment per record;
    // the collection is emptied first unless loNoClear is given.
    void LoadFromDataset(TDataSet* dataSet, TLMLoadOptions options);
    QString GetDescription(TLMDescriptionOptions options) const;

    // Distinct ids other than -1.
    int GetKlasCount() const;
    int GetKlasGroepCount() const;
    int GetleraarCount() const;
    int GetLesEenheidCount() const;
    int GetLokaalCount() const;

    // Every moment with an id other than -1 has the same one (true also
    // when none has).
    bool GetSingleKlas() const;
    bool GetSingleKlasgroep() const;
    bool GetSingleLeraar() const;
    bool GetSingleLesEenheid() const;
    bool GetSingleVak() const;
    bool GetSingleLokaal() const;
    bool SingleKlas() const { return GetSingleKlas(); }
    bool SingleKlasgroep() const { return GetSingleKlasgroep(); }
    bool SingleLeraar() const { return GetSingleLeraar(); }
    bool SingleLesEenheid() const { return GetSingleLesEenheid(); }
    bool SingleVak() const { return GetSingleVak(); }
    bool SingleLokaal() const { return GetSingleLokaal(); }

    // The text of the first moment with an id other than -1; "" when none.
    QString FirstKlas() const;
    QString FirstKlasGroep() const;
    QString FirstLeraar() const;
    QString FirstLesEenheid() const;
    QString FirstVak() const;
    QString FirstLokaal() const;

    struct TFields;
    // The fields looked up for the load in progress; nullptr otherwise.
    const TFields* LoadFields() const { return FFields.get(); }

private:
    std::unique_ptr<TFields> FFields;
};
