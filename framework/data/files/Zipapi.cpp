/*
 * Fills one table of libzip function pointers and hands out the same table to each caller. The
 * first call of Libzip runs Load, which binds the members by their exported names; later calls
 * return the finished table.
 */
#include "files/Zipapi.h"

#include "rtl/Lazylibrary.h"

namespace {

TZipApi Load()
{
    // Static, so the library object outlives Load; the pointers bound from it are used long after
    // this function returns.
    static TLazyLibrary library(QStringLiteral("zip"), 4);
    TZipApi api;
    library.Bind(api.close, "zip_close");
    library.Bind(api.discard, "zip_discard");
    library.Bind(api.error_fini, "zip_error_fini");
    library.Bind(api.error_init, "zip_error_init");
    library.Bind(api.error_init_with_code, "zip_error_init_with_code");
    library.Bind(api.error_strerror, "zip_error_strerror");
    library.Bind(api.fclose, "zip_fclose");
    library.Bind(api.file_add, "zip_file_add");
    library.Bind(api.file_get_error, "zip_file_get_error");
    library.Bind(api.file_get_external_attributes, "zip_file_get_external_attributes");
    library.Bind(api.fopen_index, "zip_fopen_index");
    library.Bind(api.fread, "zip_fread");
    library.Bind(api.get_error, "zip_get_error");
    library.Bind(api.get_num_entries, "zip_get_num_entries");
    library.Bind(api.open, "zip_open");
    library.Bind(api.open_from_source, "zip_open_from_source");
    library.Bind(api.set_file_compression, "zip_set_file_compression");
    library.Bind(api.source_buffer, "zip_source_buffer");
    library.Bind(api.source_buffer_create, "zip_source_buffer_create");
    library.Bind(api.source_close, "zip_source_close");
    library.Bind(api.source_keep, "zip_source_keep");
    library.Bind(api.source_open, "zip_source_open");
    library.Bind(api.source_read, "zip_source_read");
    library.Bind(api.source_stat, "zip_source_stat");
    library.Bind(api.source_free, "zip_source_free");
    library.Bind(api.stat_index, "zip_stat_index");
    library.Bind(api.stat_init, "zip_stat_init");
    return api;
}

} // namespace

const TZipApi& Libzip()
{
    // C++ initialises a local static once, even when threads arrive together. If Load throws, the
    // table stays uninitialised and the next call runs Load again.
    static const TZipApi api = Load();
    return api;
}
