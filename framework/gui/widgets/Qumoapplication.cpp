/*
 * Wraps each event delivery of the application in one try block, so that an exception from a
 * handler is reported here and does not leave notify.
 */
#include "widgets/Qumoapplication.h"

#include "widgets/Qumodlg.h"

#include "db/Db.h"

#include <QMetaObject>
#include <QObject>

#include <exception>

namespace {

// Gives the class name, followed by the object name if there is one: a QPushButton named BOK is
// logged as "QPushButton BOK", and a null receiver as "?".
QString ReceiverName(const QObject* receiver)
{
    if (!receiver)
        return QStringLiteral("?");
    const QString name = receiver->objectName();
    const QString className = QString::fromLatin1(receiver->metaObject()->className());
    return name.isEmpty() ? className : className + QLatin1Char(' ') + name;
}

} // namespace

TQumoApplication::TQumoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TQumoApplication::~TQumoApplication() = default;

bool TQumoApplication::notify(QObject* receiver, QEvent* event)
{
    return Deliver(receiver, [&] { return QApplication::notify(receiver, event); });
}

bool TQumoApplication::Deliver(const QObject* receiver, const std::function<bool()>& delivery)
{
    try {
        return delivery();
    } catch (const EAbort&) {
        // Stops what ran, without a word.
    } catch (const std::exception& e) {
        qWarning("Interne fout: onopgevangen fout bij %s: %s", qUtf8Printable(ReceiverName(receiver)), e.what());
        Qumodlg::ShowException(e);
    } catch (...) {
        qWarning("Interne fout: onopgevangen fout bij %s", qUtf8Printable(ReceiverName(receiver)));
        Qumodlg::QumoError(QStringLiteral("Interne fout: onbekende uitzondering"));
    }
    // Reached only after an exception was caught; a normal delivery has already returned its own
    // result.
    return false;
}
