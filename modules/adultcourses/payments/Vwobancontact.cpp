/*
 * Reads a terminal's settings from the database, sends one sale to the service at its host and
 * port, and turns the answer into true, false or an error. DoBancontactBetaling works in a fixed
 * order: terminal row, reference, service, terminal lookup, action number, sale. A failed check
 * raises, so no sale is sent unless the checks before it have passed.
 */
#include "Vwobancontact.h"

#include "Tallixterminalservice.h"

#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumostatus.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcBancontact, "qumo.bancontact")

constexpr int cMislukt = 2;
// The one status that makes DoBancontactBetaling return true. The other three named here raise an
// error; another value, such as the 0 used for a missing status, gives false.
constexpr int cBetaald = 3;
constexpr int cNietVerbonden = 4;
constexpr int cBezet = 5;

int GVerkoopTimeout = 120000;

} // namespace

namespace Vwobancontact {

int VerkoopTimeout() { return GVerkoopTimeout; }
void SetVerkoopTimeout(int milliseconds) { GVerkoopTimeout = milliseconds; }

QString BedragTekst(Currency bedrag)
{
    qint64 raw = bedrag.Raw();
    // The sign is split off first: -0,5 has whole part 0, so dividing the negative raw value would
    // lose the minus.
    const bool negatief = raw < 0;
    if (negatief)
        raw = -raw;
    QString tekst = QString::number(raw / Currency::Scale);
    // Padding to four digits keeps the place of the decimals. With a scale of 10000, raw 10500
    // gives 1 and "0500", cut to "05", so "1,05"; unpadded it would read "1,5". A whole amount
    // loses all four zeros and gets no comma.
    QString decimalen = QStringLiteral("%1").arg(raw % Currency::Scale, 4, 10, QLatin1Char('0'));
    while (decimalen.endsWith(QLatin1Char('0')))
        decimalen.chop(1);
    if (!decimalen.isEmpty())
        tekst += QLatin1Char(',') + decimalen;
    return negatief ? QLatin1Char('-') + tekst : tekst;
}

QString MerchantRef(int ogm) { return Omrekening::RemoveSpecChars(Omrekening::MaakOGMNummer(QString::number(ogm))); }

QString Reden(const CSaleResult2& resultaat)
{
    const QString code = resultaat.StatusCode.value_or(QString());
    bool ok = true;
    // A missing or blank code counts as 0 and reaches the default case, which still passes on the
    // ErrorMessage. "1802 " is trimmed and read as 1802.
    const int getal = code.trimmed().isEmpty() ? 0 : code.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    switch (getal) {
    case 112:
        return S("Ongeldig bedrag");
    case 1802:
        return S("Terminal niet klaar");
    case 1803:
        return S("Terminal timeout");
    case 2629:
        return S("Afgebroken door gebruiker");
    case 2631:
        return S("Geweigerd : duplicaat");
    case 4100:
        return S("Te lang gewacht");
    case 7158:
        return S("Netwerkprobleem");
    default:
        return code + S(" ") + resultaat.ErrorMessage.value_or(QString());
    }
}

} // namespace Vwobancontact

bool DoBancontactBetaling(int terminalID, int ogm, TQumoClientDataSet* terminals, TDMQumo* dataModule,
                          Currency bedrag)
{
    using namespace Vwobancontact;
    // 1.
    const TCursorGuard zandloper;
    bool betaald = false;
    try {
        // 2.
        terminals->Close();
        terminals->Open();
        // Must come before the fields are read, as v takes them from the current row.
        if (!terminals->Locate(S("PT_ID"), terminalID))
            Qumoutils::RaiseClientError(S("Kon betaalterminal met id %1 niet vinden").arg(terminalID));
        const auto v = [terminals](const char* n) { return terminals->FieldByName(S(n))->AsString().trimmed(); };
        const QString identifier = v("PT_IDENTIFIER");
        const QString ticket = v("PT_PRINTTICKET");
        const QString host = v("PT_IP");
        const QString port = v("PT_PORT");
        if (identifier.isEmpty())
            Qumoutils::RaiseClientError(S("Er is geen betaalterminal in de databank gevonden."));
        if (host.isEmpty() || port.isEmpty())
            Qumoutils::RaiseClientError(S("Er is geen betaalservice in de databank gevonden."));
        if (ogm < 1)
            Qumoutils::RaiseClientError(S("Er is geen ogm-nummer gevonden."));
        // 3.
        const QString referentie = MerchantRef(ogm);
        // 4.
        TQumoSoapClient transport;
        // transport is declared before service and so destroyed after it, which keeps the pointer
        // passed here valid for as long as service lives.
        const std::unique_ptr<IPaymentTerminal> service = TallixTerminalService::GetIPaymentTerminal(
            false, S("http://") + host + S(":") + port + S("/TallixTerminalService"), &transport);
        if (!service)
            Qumoutils::RaiseClientError(S("Service op %1:%2 niet verbonden...").arg(host, port));
        // Set before ZoekTerminal, so the limit counts for the terminal lookup as well as for the
        // sale.
        transport.Http().SetTimeout(VerkoopTimeout());
        // 5.
        const std::unique_ptr<CTerminal2> terminal = service->ZoekTerminal(identifier);
        if (!terminal || !terminal->Connected.value_or(false))
            Qumoutils::RaiseClientError(S("Terminal %1 niet verbonden...").arg(identifier));
        // 6.
        TQumoClientDataSet saip(S("DSPGetSAIP"), dataModule ? dataModule->GetConnection() : nullptr);
        saip.Open();
        const int actie = saip.FieldByName(S("THEID"))->AsInteger();
        saip.Close();
        // 7.
        const QString tekst = BedragTekst(bedrag);
        // Only a ticket setting of exactly "-" picks the sale without ticket; an empty one picks
        // the sale with ticket.
        const std::unique_ptr<CSaleResult2> resultaat =
            ticket == S("-") ? service->DoSaleSAIP(identifier, referentie, actie, tekst)
                             : service->DoSaleSAIPWithTicket(identifier, referentie, actie, tekst);
        // 8.
        if (resultaat) {
            const int status = resultaat->MyStatus.value_or(0);
            // Logged before the switch, because the refused statuses leave it by an exception.
            qCInfo(lcBancontact).noquote() << "terminal" << identifier << "bedrag" << tekst << "referentie"
                                           << referentie << "status" << status;
            switch (status) {
            case cMislukt:
                Qumoutils::RaiseClientError(S("Transactie mislukt.\n\r") + Reden(*resultaat));
            case cBetaald:
                betaald = true;
                break;
            case cNietVerbonden:
                Qumoutils::RaiseClientError(
                    S("Terminal %1 niet verbonden met service %2 op poort %3").arg(identifier, host, port));
            case cBezet:
                Qumoutils::RaiseClientError(S("Terminal %1 is bezet").arg(identifier));
            default:
                break;
            }
        }
    } catch (const std::exception& e) {
        // 10.
        const auto* fout = dynamic_cast<const Exception*>(&e);
        // Client errors raised inside the try pass here too and get the prefix, so for a missing
        // terminal 7 the text ends in "Kon betaalterminal met id 7 niet vinden". An Exception
        // gives its Message, another std::exception its what() read as UTF-8.
        Qumoutils::RaiseClientError(S("Fout bij betaling: \n\r") + (fout ? fout->Message() : QString::fromUtf8(e.what())));
    }
    return betaald;
}
