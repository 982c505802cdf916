#pragma once
// Where the API importers get the department REST client for their load.
//
// An embedding that wants to choose the client (another host, extra trust,
// no waits) makes its driver an IDepApiBron as well; any other driver gives
// a client on the program's settings (TDepApiSettings::Load) that also
// trusts the driver's extra certificate authorities (CAFile).

#include "schoolcore_export.h"

#include <memory>

class TDepTabelAPi;
class TOffTabellenImporter;

class SCHOOLCORE_EXPORT IDepApiBron
{
public:
    virtual ~IDepApiBron();
    // A new client; the caller owns it.
    virtual std::unique_ptr<TDepTabelAPi> CreateDepApi() = 0;
};

namespace Depapibron {

// A new client for one load of an importer of the driver.
SCHOOLCORE_EXPORT std::unique_ptr<TDepTabelAPi> CreateDepApi(TOffTabellenImporter* ADriver);

} // namespace Depapibron
