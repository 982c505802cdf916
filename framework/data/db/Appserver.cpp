/*
 * Finds packet columns by name with a linear, case-insensitive search and gives IQumoAppServer its
 * out-of-line defaults.
 */
#include "Appserver.h"

IQumoAppServer::~IQumoAppServer() = default;

int TDataPacket::FieldIndex(const QString& name) const
{
    for (int i = 0; i < Fields.size(); ++i) {
        if (Fields.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void IQumoAppServer::SetSessionExpiredHandler(std::function<void()>) {}
