/*
 * Fills a table of libcurl functions at the first call of Curl() and hands out that same table
 * from then on.
 */
#include "net/Curlapi.h"

#include "rtl/Lazylibrary.h"

namespace {

TCurlApi Load()
{
    // Static, because the bound pointers lead into this library and must outlive this call.
    static TLazyLibrary library(QStringLiteral("curl"), 4);
    TCurlApi api;
    library.Bind(api.global_init, "curl_global_init");
    library.Bind(api.easy_init, "curl_easy_init");
    library.Bind(api.easy_cleanup, "curl_easy_cleanup");
    library.Bind(api.easy_setopt, "curl_easy_setopt");
    library.Bind(api.easy_getinfo, "curl_easy_getinfo");
    library.Bind(api.easy_perform, "curl_easy_perform");
    library.Bind(api.easy_strerror, "curl_easy_strerror");
    library.Bind(api.slist_append, "curl_slist_append");
    library.Bind(api.slist_free_all, "curl_slist_free_all");
    // Once per process, before any handle, as libcurl asks.
    api.global_init(CURL_GLOBAL_DEFAULT);
    return api;
}

} // namespace

const TCurlApi& Curl()
{
    // If Load throws, the next call tries again.
    static const TCurlApi api = Load();
    return api;
}
