#include "Afwezigheidscodes.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <sqlite3.h>

namespace Afwezigheidscodes {

namespace {

// qumo_afwezigheidscode_weiger(text): an error with the text for a user's
// write, NULL for the server's own.
void Refuse(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    sqlite3_result_null(context);
    if (argc != 1 || !Editguard::InScope())
        return;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString message = QString::fromUtf8(text ? text : "");
    Editguard::SetRefusal(message);
    sqlite3_result_error(context, message.toUtf8().constData(), -1);
}

} // namespace

void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_afwezigheidscode_weiger", 1, SQLITE_UTF8, nullptr, &Refuse, nullptr,
                               nullptr, nullptr);
}

void InstallTriggers(sqlite3* handle)
{
    const QString sql =
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_ac_officieel_d BEFORE DELETE ON ABSENTIECODE\n"
                       "WHEN OLD.AC_RECORDTYPE = 'O'\n"
                       "BEGIN SELECT qumo_afwezigheidscode_weiger('%1'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_ac_officieel_u BEFORE UPDATE ON ABSENTIECODE\n"
                       "WHEN OLD.AC_RECORDTYPE = 'O' AND (NEW.AC_RECORDTYPE IS NOT OLD.AC_RECORDTYPE\n"
                       "  OR NEW.AC_CODE IS NOT OLD.AC_CODE OR NEW.AC_ZEROZU IS NOT OLD.AC_ZEROZU\n"
                       "  OR NEW.AC_DISCIMUS IS NOT OLD.AC_DISCIMUS OR NEW.AC_KALENDER IS NOT OLD.AC_KALENDER\n"
                       "  OR NEW.AC_LEERLING IS NOT OLD.AC_LEERLING\n"
                       "  OR NEW.AC_VERIFICATIEREGISTER IS NOT OLD.AC_VERIFICATIEREGISTER\n"
                       "  OR NEW.AC_INSTELLING_FK IS NOT OLD.AC_INSTELLING_FK)\n"
                       "BEGIN SELECT qumo_afwezigheidscode_weiger('%2'); END;\n")
            .arg(QString::fromUtf8(DeleteRefused), QString::fromUtf8(ChangeRefused));
    char* error = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString text = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de officiële afwezigheidscodes kan niet "
                                                   "ingesteld worden: %s"),
                                    {text});
    }
}

} // namespace Afwezigheidscodes
