/*
 * Recognises partial certificates, marks certificates as printed and finds the school of an
 * institution. The printed mark has two routes: one sets a bit in a dataset row on the client, the
 * other hands a whole list of ids to the server in a single command and leaves the rows of the
 * dataset untouched.
 */
#include "Vwocommonclient.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Qumodlg.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Vwocommonclient {

bool IsDeelattest(const QString& attestCode)
{
    const QString code = attestCode.trimmed();
    return code.compare(S("DEELCERT"), Qt::CaseInsensitive) == 0 || code.compare(S("ATTEST"), Qt::CaseInsensitive) == 0;
}

void MarkeerStudiebewijsAfgedrukt(TField* flags)
{
    auto* dataSet = flags ? dynamic_cast<TQumoClientDataSet*>(flags->DataSet()) : nullptr;
    if (!dataSet || flags->FieldName().compare(S("VGT_FLAGS"), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseClientError(S("Interne fout: ongeldig vlagveld"));
    // A null field counts as 0 and the other bits are kept: null becomes 8, and 5 becomes 13.
    const int waarde = flags->IsNull() ? 0 : flags->AsInteger();
    if ((waarde & VlagAfgedrukt) != 0)
        return;
    // Read before Edit(), because afterwards the state no longer tells whether the row was already
    // being edited; posting then would end an edit that the caller still has open.
    const bool bewerkt = dataSet->State() == dsEdit || dataSet->State() == dsInsert;
    if (!bewerkt)
        dataSet->Edit();
    flags->SetAsInteger(waarde | VlagAfgedrukt);
    if (!bewerkt)
        dataSet->Post();
}

void MarkeerStudiebewijsAfgedrukt(const TIDList* ids, TQumoClientDataSet* dataSet)
{
    if (!ids)
        Qumoutils::RaiseClientError(S("Interne fout MarkeerStudiebewijsAfgedrukt: need idlist"));
    if (!dataSet)
        Qumoutils::RaiseClientError(S("Interne fout MarkeerStudiebewijsAfgedrukt: need Qumoclientdataset"));
    if (ids->IsEmpty())
        return;
    QJsonArray lijst;
    for (int id : ids->IDs())
        lijst.append(id);
    try {
        auto connection = dataSet->GetConnection();
        if (!connection)
            Qumoutils::RaiseClientError(S("Geen verbinding met de server"));
        // The ids travel as compact JSON text: 12 and 15 become "[12,15]".
        connection->Server().ExecuteCommand(
            S(AfgedruktCommand), {{S("IDS"), QString::fromUtf8(QJsonDocument(lijst).toJson(QJsonDocument::Compact))}});
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(
            Sysutils::Format(S("Fout bij doorsturen afgedrukte studiebewijzen eigenschap:\r\n%s"), {e.Message()}));
    } catch (const std::exception& e) {
        Qumodlg::ShowMessage(Sysutils::Format(S("Fout bij doorsturen afgedrukte studiebewijzen eigenschap:\r\n%s"),
                                              {QString::fromUtf8(e.what())}));
    }
}

int SchoolVanInstelling(TDataSet& instellingen, int isID, int geen)
{
    // The order of the tests matters: Locate runs only for a positive id on an open list.
    if (isID <= 0 || !instellingen.Active() || !instellingen.Locate(QStringLiteral("IS_ID"), isID))
        return geen;
    // A list without an SC_ID column, or a null in it, gives `geen` just as an unknown institution
    // does.
    const TField* sc = instellingen.FindField(QStringLiteral("SC_ID"));
    return sc && !sc->IsNull() ? sc->AsInteger() : geen;
}

} // namespace Vwocommonclient
