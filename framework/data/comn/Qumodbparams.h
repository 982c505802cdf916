#pragma once
// The options of the open school database. At login the session reads the
// database's parameter rows and hands each to DoParam (code, value and the
// row's number column as text; that column may hold a text that is not a
// number, which the derived record interprets per code). A reload calls
// Reset first.
//
// The base keeps every row, by exact code (letter case counts): a later row
// with the same code replaces the earlier one. Derived records override
// DoParam to set their own fields and call the base first, so GetParam also
// reads codes that no derived record knows.

#include "qumodata_export.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class QUMODATA_EXPORT TQumoDBParams
{
public:
    TQumoDBParams();
    TQumoDBParams(const TQumoDBParams&) = delete;
    TQumoDBParams& operator=(const TQumoDBParams&) = delete;
    virtual ~TQumoDBParams();

    // Forgets every row.
    virtual void Reset();
    virtual void DoParam(const QString& code, const QVariant& value, const QString& extra);

    bool HasParam(const QString& code) const;
    // The value of the row; an invalid QVariant when no row has the code.
    QVariant GetParam(const QString& code) const;
    // The number column of the row as given; empty when no row has the code.
    QString GetParamExtra(const QString& code) const;
    // The codes of the rows, sorted.
    QStringList GetParamCodes() const;

private:
    struct Row
    {
        QVariant Value;
        QString Extra;
    };
    QHash<QString, Row> FRows;
};
