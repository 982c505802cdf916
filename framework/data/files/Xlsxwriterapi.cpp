/*
 * Binds the libxlsxwriter functions by name into one table of pointers and hands out that table by
 * reference. The first call to XlsxWriter runs Load; later calls return the same table without
 * looking up the names again.
 */
#include "files/Xlsxwriterapi.h"

#include "rtl/Lazylibrary.h"

namespace {

TXlsxWriterApi Load()
{
    static TLazyLibrary library(QStringLiteral("xlsxwriter"), 4);
    TXlsxWriterApi api;
    library.Bind(api.format_set_align, "format_set_align");
    library.Bind(api.format_set_bold, "format_set_bold");
    library.Bind(api.format_set_italic, "format_set_italic");
    library.Bind(api.format_set_num_format, "format_set_num_format");
    library.Bind(api.lxw_strerror, "lxw_strerror");
    library.Bind(api.workbook_add_format, "workbook_add_format");
    library.Bind(api.workbook_add_worksheet, "workbook_add_worksheet");
    library.Bind(api.workbook_close, "workbook_close");
    library.Bind(api.workbook_new_opt, "workbook_new_opt");
    library.Bind(api.workbook_validate_sheet_name, "workbook_validate_sheet_name");
    library.Bind(api.worksheet_set_column, "worksheet_set_column");
    library.Bind(api.worksheet_write_boolean, "worksheet_write_boolean");
    library.Bind(api.worksheet_write_number, "worksheet_write_number");
    library.Bind(api.worksheet_write_string, "worksheet_write_string");
    return api;
}

} // namespace

const TXlsxWriterApi& XlsxWriter()
{
    // When Load throws, the static stays uninitialised and the next call tries again.
    static const TXlsxWriterApi api = Load();
    return api;
}
