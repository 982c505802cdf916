/*
 * Fills a read-only dialog of two tabs, an error text and a two-column table, and shows just one
 * of them for the attempt it is given. The static entry point creates the dialog, hands it the
 * attempt through SetDetail and runs it modally. SetDetail reads the same description text in both
 * cases; the error code decides whether it is shown whole or cut into rows.
 */
#include "Dlgdepartementcalldetailinfo.h"

#include "Sluitknop.h"
#include "exchange/calllog/Webservicecalls.h"
#include "rtl/Named.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

TWebserviceCallDetailInfoDialog::TWebserviceCallDetailInfoDialog(QWidget* parent)
    : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Verzendingen details"));
    FPages = Named<QTabWidget>(QStringLiteral("PCDetails"), this);
    FFout = Named<QPlainTextEdit>(QStringLiteral("MEFoutmelding"), FPages);
    FFout->setReadOnly(true);
    FPages->addTab(FFout, QStringLiteral("Foutmelding"));
    FRaadpleging = Named<QTableWidget>(QStringLiteral("GRRaadpleging"), 0, 2, FPages);
    FRaadpleging->setHorizontalHeaderLabels({QStringLiteral("Veld"), QStringLiteral("Waarde")});
    FRaadpleging->horizontalHeader()->setStretchLastSection(true);
    FRaadpleging->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FRaadpleging->setColumnWidth(0, 200);
    FPages->addTab(FRaadpleging, QStringLiteral("Raadpleging"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    Sluitknop::Voeg(*this, layout);
    resize(560, 400);
}

TWebserviceCallDetailInfoDialog::~TWebserviceCallDetailInfoDialog() = default;

void TWebserviceCallDetailInfoDialog::ShowDepartementCallDetail(const TWebserviceCallDetail& detail, QWidget* owner)
{
    auto dialog = std::make_unique<TWebserviceCallDetailInfoDialog>(owner);
    // The unique_ptr owns the dialog, so Qt must not delete it on close as well.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->SetDetail(detail);
    dialog->ShowModal();
}

void TWebserviceCallDetailInfoDialog::SetDetail(const TWebserviceCallDetail& detail)
{
    const bool fout = detail.FoutCode() != 0;
    // The indexes follow the order of the addTab calls in the constructor: 0 is the error text, 1
    // the table.
    FPages->setTabVisible(0, fout);
    FPages->setTabVisible(1, !fout);
    if (fout) {
        FFout->setPlainText(detail.FoutOmschrijving());
        FPages->setCurrentIndex(0);
        return;
    }
    // "\r\n" stands first, so a Windows line end counts as one break and adds no empty row.
    static const QRegularExpression regels(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = detail.FoutOmschrijving().split(regels);
    // A text that ends in a line break leaves an empty last part: "A=1\n" splits into "A=1" and
    // "", and gives one row.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    FRaadpleging->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines.at(row);
        const qsizetype is = line.indexOf(QLatin1Char('='));
        // "A=b=c" gives "A" and "b=c"; a line without "=" keeps its text in the value column, with
        // an empty field cell.
        FRaadpleging->setItem(row, 0, new QTableWidgetItem(is < 0 ? QString() : line.left(is)));
        FRaadpleging->setItem(row, 1, new QTableWidgetItem(is < 0 ? line : line.mid(is + 1)));
    }
    FPages->setCurrentIndex(1);
}
