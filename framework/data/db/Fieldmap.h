#pragma once
// A map of the fields of one dataset that a model or an exchange file reads
// and writes by name.
//
// A derived map keeps its fields as members and resolves them in InitFields,
// calling its parent's InitFields first. C++ runs a base constructor before
// the derived members exist, so each derived class resolves its own fields at
// the end of its constructor:
//
//     class TLeerlingMap : public TFieldMap
//     {
//     public:
//         explicit TLeerlingMap(TDataSet* dataSet) : TFieldMap(dataSet) { TLeerlingMap::InitFields(); }
//         void InitFields() override
//         {
//             TFieldMap::InitFields();
//             Naam = FieldByName(QStringLiteral("LL_NAAM"));
//             Email = FindField(QStringLiteral("LL_EMAIL"));   // optional column
//         }
//         TField* Naam = nullptr;
//         TField* Email = nullptr;
//     };
//
// InitFields may run again on the same map, after the dataset was opened on
// other columns, say.

#include "qumodata_export.h"

#include <QDate>
#include <QString>
#include <QVariant>

class TDataSet;
class TField;

class QUMODATA_EXPORT TFieldMap
{
public:
    // Raises EQumoError without a dataset.
    explicit TFieldMap(TDataSet* dataSet);
    TFieldMap(const TFieldMap&) = delete;
    TFieldMap& operator=(const TFieldMap&) = delete;
    virtual ~TFieldMap();

    TDataSet* DataSet() const { return FDataSet; }

    virtual void InitFields();

    // The dataset's field; raises EDatabaseError naming the dataset when the
    // column is missing.
    TField* FieldByName(const QString& name) const;
    // nullptr when the column is missing.
    TField* FindField(const QString& name) const;

    // The value of the field in the current record; the default when the
    // column is missing or the value is null.
    QVariant GetFromField(const QString& name, const QVariant& defaultValue) const;
    QString GetFromField(const QString& name, const QString& defaultValue) const;
    QString GetFromField(const QString& name, const char* defaultValue) const;
    int GetFromField(const QString& name, int defaultValue) const;
    qint64 GetFromField(const QString& name, qint64 defaultValue) const;
    double GetFromField(const QString& name, double defaultValue) const;
    bool GetFromField(const QString& name, bool defaultValue) const;
    QDate GetFromField(const QString& name, const QDate& defaultValue) const;

private:
    // nullptr when missing or null.
    TField* ValueField(const QString& name) const;

    TDataSet* FDataSet;
};
