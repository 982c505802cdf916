#pragma once
// Writing the rows of a dataset to a file in one of the numbered export
// formats, as a user takes them to another program.
//
//     TExportDataModule module;
//     module.SetUseAnsi(true);
//     module.ExportToCSV(dataSet, fileName, QStringLiteral(";"), true);
//     module.ExportData(dataSet, fileName, QStringLiteral("HTML"), false);
//
// The formats keep their numbers (0-22): settings and export profiles store
// them. Each has a description for the user, an extension and a name (its
// member name without the "ef" prefix). Only the text formats are written:
// CSV, Text, Fixed, HTML, XML and JSON; the others raise a client error
// naming the format (an Access table has a message of its own). Only the
// visible fields are written, in their order, the rows from the first;
// the dataset is left on its last row.

#include "qumodata_export.h"

#include <QString>

class TDataSet;

enum TExportFormat {
    efExcel,      // 0
    efWord,       // 1
    efCSV,        // 2
    efHTML,       // 3
    efText,       // 4
    efFixed,      // 5
    efSYLK,       // 6
    efDIF,        // 7
    efXML,        // 8
    efLaTeX,      // 9
    efDBF,        // 10
    efPDF,        // 11
    efLotus,      // 12
    efAccess,     // 13
    efSQL,        // 14
    efODS,        // 15
    efODT,        // 16
    efXlsx,       // 17
    efDocx,       // 18
    efJSON,       // 19
    efRTF,        // 20
    efQuattroPro, // 21
    efParadox     // 22
};

class QUMODATA_EXPORT TExportDataModule
{
public:
    static constexpr int FormatCount = 23;

    // Description and extension (with its dot) of a format number; empty
    // for a number outside 0-22.
    static QString GetExportDescription(int format);
    static QString GetExportExtension(int format);
    // The member name without "ef" ("CSV"); the number of a name (any case), -1 when unknown.
    static QString GetExportName(int format);
    static int FormatOfName(const QString& name);

    // Text is written in Windows-1252 ("ANSI") instead of UTF-8.
    bool UseAnsi() const { return FUseAnsi; }
    void SetUseAnsi(bool value) { FUseAnsi = value; }
    // The table an Access export writes to.
    const QString& TableName() const { return FTableName; }
    void SetTableName(const QString& name) { FTableName = name; }

    // Character-separated text (RFC 4180): the whole separator text between
    // the fields, a field holding the separator, a quote or a line break
    // between double quotes (quotes doubled), lines ended by CR LF; with
    // header the first line holds the field titles.
    void ExportToCSV(TDataSet& dataSet, const QString& fileName, const QString& separator, bool header);
    // Writes in the format of that name; raises for a format not offered.
    void ExportData(TDataSet& dataSet, const QString& fileName, const QString& formatName, bool header);

private:
    bool FUseAnsi = false;
    QString FTableName;
};
