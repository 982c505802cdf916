/*
 * Reads a whole dBase file into memory when the dataset opens and hands it over as one packet, so
 * the file is closed again before the rows are used.
 */
#include "Dbfbestand.h"

#include "rtl/Win1252.h"

#include <QFile>

#include <shapefil.h>

#include <memory>

namespace {

// A missing code page counts as empty text and so as not UTF-8, which leads to Windows-1252.
bool IsUtf8(const char* codePage)
{
    const QByteArray page = QByteArray(codePage ? codePage : "").trimmed().toUpper();
    return page == "UTF-8" || page == "UTF8" || page == "65001";
}

} // namespace

void TDbfDataset::SetTableName(const QString& path)
{
    // Closed first, so that rows of the previous file don't stay open under the new name.
    Close();
    FTableName = path;
}

void TDbfDataset::InternalOpen()
{
    if (FTableName.isEmpty())
        throw EDatabaseError(QStringLiteral("Geen bestand opgegeven voor de DBF-dataset"));
    const QByteArray path = QFile::encodeName(FTableName);
    // The handle is closed on each way out, also when an exception is thrown halfway.
    const std::unique_ptr<std::remove_pointer_t<DBFHandle>, void (*)(DBFHandle)> dbf(DBFOpen(path.constData(), "rb"),
                                                                                     &DBFClose);
    if (!dbf)
        throw EDatabaseError(QStringLiteral("Het bestand %1 kan niet geopend worden als DBF-bestand").arg(FTableName));
    const bool utf8 = IsUtf8(DBFGetCodePage(dbf.get()));
    const auto decode = [utf8](const char* text) {
        const QByteArray bytes(text ? text : "");
        return utf8 ? QString::fromUtf8(bytes) : Win1252::Decode(bytes);
    };
    TDataPacket packet;
    const int fields = DBFGetFieldCount(dbf.get());
    for (int i = 0; i < fields; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(dbf.get(), i, name, &width, &decimals);
        TPacketField field;
        field.Name = decode(name).trimmed();
        field.DataType = TFieldType::ftString;
        // At least 1, also for a field the file gives width 0.
        field.Size = qMax(1, width);
        packet.Fields << field;
    }
    const int records = DBFGetRecordCount(dbf.get());
    for (int r = 0; r < records; ++r) {
        if (DBFIsRecordDeleted(dbf.get(), r))
            continue;
        QVariantList row;
        for (int i = 0; i < fields; ++i) {
            // Decoded at once, because shapelib reuses its buffer at the next read. "  AB "
            // becomes "AB"; a value of only spaces becomes null, just like a NULL attribute.
            const QString value =
                DBFIsAttributeNULL(dbf.get(), r, i) ? QString() : decode(DBFReadStringAttribute(dbf.get(), r, i)).trimmed();
            row << (value.isEmpty() ? QVariant() : QVariant(value));
        }
        packet.Rows << row;
    }
    AssignPacket(packet);
}
