// libFuzzer target over band-report layouts: any bytes are read as a layout
// (XML in any encoding, or a report definition container), and what reads
// is prepared with small bounds and written as PDF. Every step must end in
// its result or a Dutch error (EReportLayoutError, EReportRenderError, an
// EClientError of the PDF writer), never in a crash, a hang or unbounded
// memory. Input that starts with a 0x01 byte is a layout for the designer's
// document instead: read, saved and read back, the saved form must give the
// same engine layout again.

#include "report/Preparedreport.h"
#include "report/Reportdocument.h"
#include "report/Reportlayout.h"
#include "report/Reportrender.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptexec.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPdfWriter>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

void WritePdf(const TPreparedReport& report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    Preparedreport::PaintPages(report, writer, writer.resolution(), QStringLiteral("PDF"));
}

void Render(const QByteArray& bytes)
{
    TReportRenderer renderer;
    renderer.SetScriptBudget(20000);
    renderer.SetPageLimit(8);
    try {
        renderer.LoadLayoutFromData(bytes);
        WritePdf(renderer.Prepare());
    } catch (const Exception&) {
    }
}

void RoundTrip(const QByteArray& bytes)
{
    TReportDocument doc;
    try {
        doc.LoadFromData(bytes);
    } catch (const Exception&) {
        return;
    }
    const QByteArray saved = doc.SaveToData();
    TReportDocument again;
    again.LoadFromData(saved); // our own output must read
    if (again.SaveToData() != saved)
        __builtin_trap(); // and a second round must change nothing
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
    TScriptExec::SetDefaultValueSizeLimit(1 << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.startsWith('\x01'))
        RoundTrip(bytes.mid(1));
    else
        Render(bytes);
    return 0;
}
