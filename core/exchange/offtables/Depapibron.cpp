/*
 * Picks the REST client for one importer load, from the driver itself or from the program
 * settings.
 */
#include "exchange/offtables/Depapibron.h"

#include "exchange/deptapi/Deprestclient.h"
#include "exchange/offtables/Offtabellenimporter.h"

IDepApiBron::~IDepApiBron() = default;

std::unique_ptr<TDepTabelAPi> Depapibron::CreateDepApi(TOffTabellenImporter* ADriver)
{
    // The cast also fails on a null driver, which then gets the settings client.
    if (auto* bron = dynamic_cast<IDepApiBron*>(ADriver))
        return bron->CreateDepApi();
    auto api = std::make_unique<TDepTabelAPi>(TDepApiSettings::Load());
    if (ADriver && !ADriver->CAFile().isEmpty())
        api->Client()->SetCAFile(ADriver->CAFile());
    return api;
}
