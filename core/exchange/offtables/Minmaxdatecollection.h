#pragma once
// Per code, the widest date range met so far: the earliest begin and the
// latest end over every record that carries the code. The adult-education
// training import feeds it one row of the department's file after another,
// so a training listed on several rows is stored with one period covering
// all of them.
//
// A null QDateTime stands for "no date" and counts as earlier than every
// date: a row without a begin date lowers the minimum to "none", a row
// without an end date never lowers the maximum.
//
//     TMinMaxDateCollection ranges;
//     const TMinMaxDateItem* item = ranges.ProcessMinMax(code, begin, end);
//     // item->MinDate(), item->MaxDate()

#include "schoolcore_export.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class SCHOOLCORE_EXPORT TMinMaxDateItem
{
public:
    TMinMaxDateItem() = default;
    TMinMaxDateItem(const QString& ACode, const QDateTime& AMinDate, const QDateTime& AMaxDate);

    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QDateTime& MinDate() const { return FMinDate; }
    void SetMinDate(const QDateTime& value) { FMinDate = value; }
    const QDateTime& MaxDate() const { return FMaxDate; }
    void SetMaxDate(const QDateTime& value) { FMaxDate = value; }

private:
    QString FCode;
    QDateTime FMaxDate;
    QDateTime FMinDate;
};

// The items in the order they were added; owns them.
class SCHOOLCORE_EXPORT TMinMaxDateCollection
{
public:
    TMinMaxDateCollection();
    ~TMinMaxDateCollection();
    TMinMaxDateCollection(const TMinMaxDateCollection&) = delete;
    TMinMaxDateCollection& operator=(const TMinMaxDateCollection&) = delete;

    int Count() const { return int(FItems.size()); }
    TMinMaxDateItem* Items(int index) const { return FItems.at(size_t(index)).get(); }
    void Clear() { FItems.clear(); }

    // Appends an item; an existing item of the code is not looked for.
    TMinMaxDateItem* AddMinMax(const QString& ACode, const QDateTime& ABeginDatum, const QDateTime& AEindDatum);
    // The first item whose code equals the code ignoring case; nullptr
    // when none.
    TMinMaxDateItem* GetMinMax(const QString& ACode) const;
    // The item of the code, added when missing, its range widened by the
    // dates; never nullptr.
    TMinMaxDateItem* ProcessMinMax(const QString& ACode, const QDateTime& ABeginDatum, const QDateTime& AEindDatum);

    // Whether a comes before b, a null date before every date.
    static bool Earlier(const QDateTime& a, const QDateTime& b);

private:
    std::vector<std::unique_ptr<TMinMaxDateItem>> FItems;
};
