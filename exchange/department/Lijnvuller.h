#pragma once
// Line fillers: components that copy the current rows of up to five datasets
// into one shipment line. A filler binds the fields it needs on its first
// fill (BindFields, through FieldByName) and again after any change of its
// data sources, then converts their values into the line's properties
// (DoVullijn).
//
// A filler asks each of its data sources to tell it when the source is
// freed (Notification then clears the slot), so a freed source is never used.

#include "deptexchange_export.h"

#include "Zerozuzending.h"

#include "classes/Classes.h"
#include "comn/Qumoutils.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

class TDataSource;
class TField;
class TZendingLijn;

// A filler could not do its work: no dataset, or a field none of them has.
class DEPTEXCHANGE_EXPORT ELineVuller : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~ELineVuller() override;
};

class DEPTEXCHANGE_EXPORT TLijnVuller : public TComponent
{
public:
    explicit TLijnVuller(TComponent* owner = nullptr);
    ~TLijnVuller() override;

    static constexpr int DataSourceCount = 5;

    // Slots 1 to 5; nullptr for an empty slot or an index outside them.
    TDataSource* GetDataSource(int index) const;
    // A different data source makes the next fill bind its fields again. An
    // index outside 1 to 5 raises ELineVuller.
    void SetDataSource(int index, TDataSource* dataSource);
    TDataSource* DataSource1() const { return GetDataSource(1); }
    void SetDataSource1(TDataSource* value) { SetDataSource(1, value); }
    TDataSource* DataSource2() const { return GetDataSource(2); }
    void SetDataSource2(TDataSource* value) { SetDataSource(2, value); }
    TDataSource* DataSource3() const { return GetDataSource(3); }
    void SetDataSource3(TDataSource* value) { SetDataSource(3, value); }
    TDataSource* DataSource4() const { return GetDataSource(4); }
    void SetDataSource4(TDataSource* value) { SetDataSource(4, value); }
    TDataSource* DataSource5() const { return GetDataSource(5); }
    void SetDataSource5(TDataSource* value) { SetDataSource(5, value); }

    // Fills the line from the datasets' current rows, binding the fields
    // first when needed.
    void VulLijn(TZendingLijn& lijn);

    // The data source is being freed: every slot holding it is cleared.
    virtual void Notification(TDataSource* dataSource);

protected:
    virtual void DoVullijn(TZendingLijn& lijn) = 0;
    virtual void BindFields() = 0;

    // Raises ELineVuller with "<component name>: <message>".
    [[noreturn]] void Error(const QString& message) const;
    // The field of that name in the first dataset that has it, looking from
    // DataSource5 down to DataSource1; nullptr when none has it.
    TField* FindField(const QString& fieldName) const;
    // As FindField; a field none of the datasets has raises ELineVuller.
    TField* FieldByName(const QString& fieldName) const;

    // Conversions of bound fields. FieldToInt, FieldToInt64 and FieldToFloat
    // give -1 and FieldToDate a null date for a missing field or an empty
    // value; a text that is not a whole number gives -1.
    static int FieldToInt(const TField* field);
    static qint64 FieldToInt64(const TField* field);
    static double FieldToFloat(const TField* field);
    static QDate FieldToDate(const TField* field);
    // These need a field. Code 0 for an empty text.
    static QChar FieldToChar(const TField& field);
    static THoofdStructuur FieldToHS(const TField& field);
    // "+" is true.
    static bool FieldToBool(const TField& field);
    // "+" ebTrue, "-" ebFalse (ebEmpty when minusIsEmpty), else ebEmpty.
    static TZerozuBoolean FieldToZerozuBool(const TField& field);
    static TZerozuBoolean FieldToZerozuBool(const TField& field, bool minusIsEmpty);

    // Whether BindFields ran for the current data sources.
    bool FFieldsBound = false;

private:
    void Watch(int index);
    void Unwatch(int index);

    TDataSource* FDataSources[DataSourceCount + 1] = {};
    int FWatchIds[DataSourceCount + 1] = {};
};

// Fills the shipment header (TZerozuHeader) from SC_INSTELLINGSNUMMER,
// ZE_REFERENTIE and ZE_TEST.
class DEPTEXCHANGE_EXPORT TZerozuZendingHeaderVuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    ~TZerozuZendingHeaderVuller() override;

protected:
    void DoVullijn(TZendingLijn& lijn) override;
    void BindFields() override;

    TField* FInstelling = nullptr;
    TField* FReferentie = nullptr;
    TField* FTestIndicator = nullptr;
};

// Fills a message header (TBerichtHeader) with the main structure, creation
// date and time and the contact; the count date, the destination (unless the
// message kind derives it from the main structure) and the event code are
// the caller's.
class DEPTEXCHANGE_EXPORT TZerozuBerichtHeaderVuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    ~TZerozuBerichtHeaderVuller() override;

protected:
    void DoVullijn(TZendingLijn& lijn) override;
    void BindFields() override;

    TField* FInstelling = nullptr;
    TField* FHoofdStructuur = nullptr;
    TField* FZendingsDatum = nullptr;
    TField* FZendingsTijd = nullptr;
    TField* FContactPersoon = nullptr;
    TField* FContactTelefoon = nullptr;
};
