/*
 * Opens shared libraries by base name and version number, fills a function pointer from zlib, and
 * checks that failures name the library or function in their Dutch message.
 */
#include "rtl/Lazylibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Gives an empty string when Resolve does not throw, so a missing error fails the comparison.
QString MessageOf(TLazyLibrary& library, const char* symbol)
{
    try {
        library.Resolve(symbol);
    } catch (const ELibraryError& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(LazyLibrary, BindsAFunctionOfTheLibraryOnFirstUse)
{
    TLazyLibrary library(QStringLiteral("z"), 1);
    using TVersion = const char* (*)();
    TVersion version = nullptr;
    library.Bind(version, "zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_GT(std::strlen(version()), 0u);
}

TEST(LazyLibrary, AMissingLibraryOrFunctionIsNamed)
{
    TLazyLibrary missing(QStringLiteral("qumo-bestaat-niet"), 7);
    EXPECT_TRUE(MessageOf(missing, "iets").startsWith(
        QStringLiteral("De bibliotheek libqumo-bestaat-niet.so.7 kan niet geladen worden: ")));
    // Asked again, the library is tried again and named again.
    EXPECT_TRUE(MessageOf(missing, "iets").contains(QStringLiteral("libqumo-bestaat-niet.so.7")));

    // Here the library itself loads, so only the function name can be at fault.
    TLazyLibrary zlib(QStringLiteral("z"), 1);
    EXPECT_EQ(MessageOf(zlib, "geenFunctie"),
              QStringLiteral("De functie geenFunctie ontbreekt in de bibliotheek libz.so.1"));
}
