#pragma once
// A read-only dataset over a dBase table (a .dbf file), read through
// shapelib's DBF reader: every field becomes a text field of its name, every
// record a row in file order (deleted records left out). Texts are decoded by
// the code page the file names (its language driver or a .cpg beside it):
// UTF-8 when it says so, else Western European (Windows-1252), also when it
// names none.

#include "db/Db.h"

#include <QString>

class TDbfDataset : public TDataSet
{
public:
    TDbfDataset() = default;

    const QString& TableName() const { return FTableName; }
    // The file read when the dataset opens; closes the dataset.
    void SetTableName(const QString& path);

protected:
    void InternalOpen() override;

private:
    QString FTableName;
};
