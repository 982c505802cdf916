#include "files/Zipapi.h"

#include "rtl/Lazylibrary.h"

namespace {

TZipApi Load()
{
    static TLazyLibrary library(QStringLiteral("zip"), 4);
    TZipApi api;
    library.Bind(api.close, "zip_close");
    library.Bind(api.discard, "zip_discard");
    library.Bind(api.error_fini, "zip_error_fini");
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
    library.Bind(api.set_file_compression, "zip_set_file_compression");
    library.Bind(api.source_buffer, "zip_source_buffer");
    library.Bind(api.source_free, "zip_source_free");
    library.Bind(api.stat_index, "zip_stat_index");
    library.Bind(api.stat_init, "zip_stat_init");
    return api;
}

} // namespace

const TZipApi& Libzip()
{
    static const TZipApi api = Load();
    return api;
}
