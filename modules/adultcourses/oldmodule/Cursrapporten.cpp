/*
 * Resolves a report name through the print manager with this module's embedded layouts as
 * fallback; without a manager the name returns unchanged.
 */
#include "Cursrapporten.h"

#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"

namespace Cursrapporten {

QString Bestand(const QString& fileName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/oldmodule/reports")) : fileName;
}

} // namespace Cursrapporten
